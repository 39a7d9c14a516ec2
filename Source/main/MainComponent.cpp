#include "main/MainComponent.h"

#include "BinaryData.h"
#include "style/A6EmbeddedImages.h"


// Construction runs in two stretches. The members build themselves in
// declaration order from their default member initialisers; the body below
// then runs the set-up phases in a fixed order, each a private function
// defined in the file of the area it sets up. Later work fills a phase's body
// and never touches this sequence.
MainComponent::MainComponent (bool allowDirectHardwareMidi, HostMidiSend sendToHostFunction,
                              bool scanSavedPortsOnStartup, HostReport reportToHostFunction, MidiLinkServices services)
    : midiLinkServices (services)
    , directHardwareMidiAllowed (allowDirectHardwareMidi)
    , sendToHost (std::move (sendToHostFunction))
    , scanSavedPortsOnStart (allowDirectHardwareMidi && scanSavedPortsOnStartup)
    , reportToHost (std::move (reportToHostFunction))
{
    // The window's own palette reaches every descendant without a look of its own.
    setLookAndFeel (&paletteLookAndFeel);
    for (auto* screen : getSettingsScreens())
        setA6LcdLabelColours (*screen, true, palette);

    // What the settings, preset and layout readers find wrong reaches the log
    // before the monitor's phase sets the pane up; a single-line editor would
    // turn their line breaks into spaces.
    logPane.setMultiLine (true);

    openSettingsStore();
    loadUserPresetsAtStartup();
    startLayoutStorageAndAddChildren();
    configureOverlayCallbacks();
    addSidebarChildren();
    configureDigitalFxConfigPane();
    configureToolPanes();
    addBottomBarChildren();
    configureTopBarMenus();
    configureProgramSelectionPopup();
    configureMidiSettingsMenu();
    configureA6SettingsMenu();
    configureLibrarianAndGenerationMenus();
    configureProgramSettingsAndNavigation();
    configureImagesAndBottomBar();
    configureHoverTargetsAndLayoutTool();
    buildParameterControls();
    completeStartup();
}

// Stops every source of callbacks first, then takes the window's looks off the
// components that use them; the members then go in reverse declaration order.
// Nothing is saved here: settings are written when they change.
MainComponent::~MainComponent()
{
    stopTimer();
    // No MIDI input thread may call into a window whose members are going.
    if (a6MidiInput != nullptr)
        a6MidiInput->stop();
    if (controllerMidiInput != nullptr)
        controllerMidiInput->stop();
    // Typed notes and tool changes still waiting out their quiet period are
    // written now; nothing else is saved at shutdown.
    savePendingToolStateBeforeClosing();
    // Every environment save asked for is written before the window goes.
    waitForPendingExchangeSaves();
    topLogo.removeMouseListener (this);

    for (auto* component : getLookAndFeelDetachOrder())
        component->setLookAndFeel (nullptr);
    clearValueBoxLabelLookAndFeels (*this);
    resetA6ButtonLookAndFeel();
    setLookAndFeel (nullptr);
    // The surface's components are destroyed after this body and the members:
    // take them off the window while it is still whole, so that none reaches
    // back into it on the way out.
    removeAllChildren();

    a6MidiInput.reset();
    controllerMidiInput.reset();
    a6MidiOutput.reset();
}

std::vector<A6SettingsLcdTextDisplay*> MainComponent::getSettingsScreens()
{
    std::vector<A6SettingsLcdTextDisplay*> screens {
        &midiConnectionBanner,        &midiBehaviorBanner,       &midiHoverInfo,
        &a6GlobalPanelInfo,           &a6GlobalMidiInfo,         &a6HoverInfo,
        &programDefaultsBanner,       &programLookAndFeelBanner, &programHoverInfo,
        &fxParameterInfoDisplay,      &parameterDetailsDisplay,  &parameterHelpDisplay,
        &parameterHelpDetailsDisplay, &midiControlTargetDisplay, &midiControlNrpnDisplay,
        &macroInfoDisplay,            &generationInfoDisplay,    &librarianInfoDisplay,
        &librarianHeaderDisplay,
    };
    for (auto& display : morphSlotDisplays)
        screens.push_back (&display);
    for (auto& banner : librarianSectionBanners)
        screens.push_back (&banner);
    return screens;
}

// The components whose own look-and-feel the teardown resets, in order. A
// component that never had a look of its own is left alone (setLookAndFeel
// with nullptr then changes nothing and notifies nobody).
std::vector<juce::Component*> MainComponent::getLookAndFeelDetachOrder()
{
    std::vector<juce::Component*> order;
    const auto add = [&order] (auto& components)
    {
        for (auto& c : components)
            order.push_back (&c);
    };

    add (topBarMenuButtons);
    order.push_back (&layoutModeButton);
    order.push_back (&oscResendButtons[0]);
    order.push_back (&oscResendButtons[2]);
    order.push_back (&generationRangeSlider);
    add (midiControlBoxes);
    order.insert (order.end(), { &diagnosticModeSetting.button, &unsavedWarningsSetting.button,
                                 &autoSaveToolsSetting.button, &resetWarningsButton });
    order.push_back (&editTagsButton);
    add (tagButtons);
    order.insert (order.end(), { &bottomExpandButton, &mixSettingsButton, &croutesButton, &sequencerButton,
                                 &trackingButton, &clearKnobsButton });
    order.push_back (&effectsPresetButton);
    add (envelopePresetButtons);
    add (sectionPresetButtons);
    order.push_back (&envelopePanel.userPresetsButton);
    order.push_back (&lfoWavePanel.userPresetsButton);
    add (librarianActionButtons);
    add (generationCategoryButtons);
    order.insert (order.end(),
                  { &createTagHashFileButton, &captureBassReferenceButton, &captureFilterMapButton,
                    &captureProgramDumpVerificationButton, &generationAnalogDistortionButton,
                    &generationDigitalEffectsButton, &generationForceMonoButton, &generationForcePolyButton,
                    &feedbackSafeButton, &feedbackExperimentalButton, &feedbackBadButton, &feedbackNotBassButton,
                    &feedbackDoesNotPlayButton, &feedbackTooExperimentalButton });
    // The help pane's EXPAND and the expanded help's CLOSE.
    order.insert (order.end(), { &parameterHelpExpandButton, &parameterHelpCloseButton });
    return order;
}

// Depth first, each component before its children. A label that merely
// inherits the value-box look has no look of its own to reset, so only the
// labels that were given it themselves are detached and notified.
void MainComponent::clearValueBoxLabelLookAndFeels (juce::Component& root)
{
    if (auto* label = dynamic_cast<juce::Label*> (&root))
        if (&label->getLookAndFeel() == &valueBoxLabelLookAndFeel)
            label->setLookAndFeel (nullptr);

    for (auto* child : root.getChildren())
        clearValueBoxLabelLookAndFeels (*child);
}

void MainComponent::resetA6ButtonLookAndFeel()
{
    for (auto* button : { &bankLeftButton, &bankRightButton, &programDownButton, &programUpButton, &mixButton })
        button->setLookAndFeel (nullptr);
    for (auto& button : programGroupButtons)
        button.setLookAndFeel (nullptr);
    for (auto& button : programDigitButtons)
        button.setLookAndFeel (nullptr);
}

const std::array<std::string_view, A6StepSizes::count>& MainComponent::getA6StepSizeLabels()
{
    return A6StepSizes::labels();
}

const std::array<int, A6StepSizes::count>& MainComponent::getA6StepSizeRawValues()
{
    return A6StepSizes::rawValues();
}

juce::Image MainComponentSurface::loadEmbeddedImage (const char* resourceName)
{
    int size = 0;
    const auto* data = BinaryData::getNamedResource (resourceName, size);
    return size > 0 ? decodeA6EmbeddedImage (data, (size_t) size) : juce::Image();
}

