#include "main/MainComponent.h"

#include "data/layout/A6PageTabs.h"
#include "data/library/A6ProgramSelection.h"
#include "data/layout/A6StyleProperties.h"
#include "data/midi/A6SyncProgress.h"
#include "data/util/A6Preferences.h"

#include <span>
#include <tuple>

// Set-up of the pages: PROGRAM SETTINGS with the preferences restored from the
// settings file, the header and page tabs with the start page, the sidebar's
// info labels and tool boxes, the program display of the bottom bar; then the
// images, the right-hand bottom-bar buttons, the MIDI monitor and the progress
// overlays. The parameter controls are built in MainComponentParameters.cpp.

namespace
{
struct ChoiceItem
{
    int id;
    const char* text;
};

// The PROGRAM SETTINGS lists, each in the order its items are added.
constexpr ChoiceItem squareWidthItems[] { { 1, "50% (Normal)" }, { 2, "52% (Fixed)" } };
constexpr ChoiceItem envelopeTimeItems[] { { 1, "LINEAR" }, { 2, "LOGARITHMIC" }, { 3, "LOGARITHMIC+" } };
constexpr ChoiceItem defaultPageItems[] { { 6, "PERFORMANCE" }, { 1, "LFOs" },      { 2, "OSCILLATORS" },
                                          { 3, "FILTERS" },     { 4, "ENVELOPES" }, { 5, "EFFECTS" } };
constexpr ChoiceItem effectVisibilityItems[] { { 1, "REMOVAL" }, { 2, "GREYED OUT" } };
constexpr ChoiceItem layoutColourItems[] { { 1, "CLASSIC BLUE" }, { 2, "LIMITED RED" }, { 3, "VARN BLACK" } };
constexpr ChoiceItem ledColourItems[] { { 1, "GREEN" }, { 2, "ORANGE" }, { 3, "RED" }, { 4, "WHITE" } };
constexpr ChoiceItem screenColourItems[] { { 1, "YELLOW" }, { 2, "BLUE" }, { 3, "BLACK" } };
constexpr ChoiceItem screenTypeItems[] { { 1, "FLAT" }, { 2, "REALISTIC" } };
constexpr ChoiceItem programFontItems[] { { 1, "A6 (ORIGINAL)" }, { 2, "A6 (NORMALIZED)" }, { 3, "COMPUTER FONT" } };

const juce::Colour panelCaptionColour { 0xff161616 };

// DEFAULT PAGE's item id as the tab shown at start: PERFORMANCE (6) is the
// first tab, ids 1..5 are the tabs of the same number; a stored value the
// menu never wrote falls to the nearer end.
int startTabForDefaultPage (int id)
{
    if (id == 6)
        return 0;
    if (id <= 0)
        return 1;
    return id <= 5 ? id : 5;
}

// The three large readouts of the bottom bar open Program Selection when
// clicked (the window's mouse handler).
void setLargeLcdReadout (A6LcdLabel& readout, int horizontalInset, const juce::String& text,
                         const juce::String& tooltip)
{
    readout.setLargeLcdTextInsets (horizontalInset, 3);
    readout.setText (text, juce::dontSendNotification);
    readout.setTooltip (tooltip);
    readout.setMouseCursor (juce::MouseCursor::PointingHandCursor);
}
} // namespace

//==============================================================================
void MainComponent::configureProgramSettingsAndNavigation()
{
    configureProgramSettingsRows();
    configureHeaderAndPageTabs();
    configureSidebarInfoAndToolBoxes();
    configureBottomBarProgramDisplay();
    updateBottomBarProgramFont();
}

// The rows in the menu's order. Each list shows the value restored under the
// settings file's rules, set without notification so that nothing is saved or
// logged while the window is built; the flags that other code reads are set
// from the same values.
void MainComponent::configureProgramSettingsRows()
{
    const auto restored = A6Preferences::read (settingsStore.get());
    oscSquareWidthCenter52 = restored.oscSquareWidthCenter52;
    // Before the sidebar lists are filled: it decides whether tools 8..10 exist.
    diagnosticMode = restored.diagnosticMode;
    unsavedProgramWarningsEnabled = restored.unsavedProgramWarnings;
    autoSaveToolsEnabled = restored.autoSaveTools;

    const auto list = [this] (MenuBlock& block, const char* caption, std::span<const ChoiceItem> items, int selectedId,
                              void (MainComponent::*handler)())
    {
        block.captionLabel.setText (caption, juce::dontSendNotification);
        block.captionLabel.setColour (juce::Label::textColourId, juce::Colours::white);
        block.menu.clear (juce::dontSendNotification);
        for (const auto& item : items)
            block.menu.addItem (item.text, item.id);
        block.menu.setSelectedId (selectedId, juce::dontSendNotification);
        block.menu.setLookAndFeel (&topBarComboLookAndFeel);
        block.menu.onChange = [this, handler] { (this->*handler)(); };
    };

    list (oscSquareWidthFix, "SQR WIDTH FIX:", squareWidthItems, restored.oscSquareWidthCenter52 ? 2 : 1,
          &MainComponent::handleSquareWidthFixChanged);
    const juce::String squareWidthTip ("Choose the OSC 1/2 SQR WIDTH visual center, double-click target, and detent.");
    oscSquareWidthFix.menu.setTooltip (squareWidthTip);
    oscSquareWidthFix.captionLabel.setTooltip (squareWidthTip);
    updateOscSquareWidthCenterPreference();

    list (envelopeTimeResponse, "ENVELOPE TIME RESPONSE:", envelopeTimeItems, restored.envelopeTimeResponsiveness,
          &MainComponent::handleEnvelopeTimeResponseChanged);
    envelopePanel.setEnvelopeTimeResponsiveness (envelopeTimeResponse.menu.getSelectedId());

    list (defaultPageChoice, "DEFAULT PAGE:", defaultPageItems, restored.defaultPage,
          &MainComponent::handleDefaultPageChanged);

    // The pair was made valid and different when it was read.
    for (auto [block, caption, id, handler] :
         { std::tuple { &defaultSidebarTopChoice, "SIDEBAR TOP:", restored.defaultSidebarTop,
                        &MainComponent::handleDefaultSidebarTopChanged },
           std::tuple { &defaultSidebarBottomChoice, "SIDEBAR BOTTOM:", restored.defaultSidebarBottom,
                        &MainComponent::handleDefaultSidebarBottomChanged } })
    {
        block->captionLabel.setText (caption, juce::dontSendNotification);
        block->captionLabel.setColour (juce::Label::textColourId, juce::Colours::white);
        populateSidebarDefaultBox (block->menu);
        block->menu.setSelectedId (id, juce::dontSendNotification);
        block->menu.setLookAndFeel (&topBarComboLookAndFeel);
        block->menu.onChange = [this, handler = handler] { (this->*handler)(); };
    }

    list (digitalFxVisibility, "DIGITAL FX PARAMETERS:", effectVisibilityItems,
          restored.digitalEffectParameterVisibility, &MainComponent::handleDigitalFxVisibilityChanged);
    list (layoutColorChoice, "LAYOUT COLOR:", layoutColourItems, restored.layoutColor,
          &MainComponent::handleLayoutColorChanged);
    list (defaultLedColorChoice, "DEFAULT LED COLOR:", ledColourItems, restored.defaultLedColor,
          &MainComponent::handleDefaultLedColorChanged);

    list (lcdColorChoice, "LCD COLOR:", screenColourItems, restored.lcdColor, &MainComponent::handleLcdColorChanged);
    list (lcdScreenTypeChoice, "LCD SCREEN TYPE:", screenTypeItems, restored.lcdScreenType,
          &MainComponent::handleLcdScreenTypeChanged);
    list (valueBoxColorChoice, "VALUE BOX COLOR:", screenColourItems, restored.valueBoxColor,
          &MainComponent::handleValueBoxColorChanged);
    list (dropdownMenuColorChoice, "DROPDOWN COLOR:", screenColourItems, restored.dropdownMenuColor,
          &MainComponent::handleDropdownColorChanged);
    // The three palettes follow the restored choices now, and what is already
    // built is recoloured with them: the screens, value boxes and dropdowns
    // built before and after this point start in the same colours.
    updateLcdAppearanceForLcdColor();
    applyValueBoxColourPreference();
    applyDropdownColourPreference();
    list (programFontChoice, "FONT:", programFontItems, restored.programFont, &MainComponent::handleProgramFontChanged);

    // The sidebar defaults were reset once: store that, and with it every
    // preference, so a first start leaves a complete settings file.
    if (restored.sidebarDefaultsPending && settingsStore != nullptr)
    {
        settingsStore->setValue (A6Preferences::Keys::sidebarDefaultsApplied, true);
        saveDefaultProgramSettings();
    }

    for (auto [setting, caption, handler] :
         { std::tuple { &diagnosticModeSetting, "DIAGNOSTIC MODE:", &MainComponent::handleDiagnosticModeChanged },
           std::tuple { &unsavedWarningsSetting, "UNSAVED WARNINGS:", &MainComponent::handleUnsavedWarningsChanged },
           std::tuple { &autoSaveToolsSetting, "AUTO SAVE TOOLS:", &MainComponent::handleAutoSaveToolsChanged } })
    {
        setting->captionLabel.setText (caption, juce::dontSendNotification);
        setting->captionLabel.setColour (juce::Label::textColourId, juce::Colours::white);
        setting->button.setClickingTogglesState (true);
        setting->button.setLookAndFeel (&topBarButtonLookAndFeel);
        setting->button.onClick = [this, handler = handler] { (this->*handler)(); };
    }
    updateDiagnosticModeButtonState();
    updateUnsavedWarningsButtonState();
    updateAutoSaveToolsButtonState();

    resetWarningsButton.setButtonText ("RESET WARNINGS");
    resetWarningsButton.setLookAndFeel (&topBarButtonLookAndFeel);
    resetWarningsButton.setColour (juce::TextButton::buttonColourId, getLayoutColourButtonColour());
    setWhiteButtonTexts (resetWarningsButton);
    resetWarningsButton.onClick = [this] { handleResetWarningsClicked(); };
}

void MainComponent::configureHeaderAndPageTabs()
{
    for (auto* readout : { &pitchReadoutLabel, &pitchReadoutValueLabel })
    {
        readout->setColour (juce::Label::textColourId, panelCaptionColour);
        readout->setVisible (false);
    }
    titleLabel.setText ("Alesis Andromeda Orvane", juce::dontSendNotification);
    titleLabel.setColour (juce::Label::textColourId, juce::Colours::white);

    for (int tab = 0; tab < A6PageTabs::tabCount; ++tab)
    {
        auto& button = pageTabButtons[(size_t) tab];
        button.setButtonText (A6PageTabs::getTabName (tab));
        button.setClickingTogglesState (false);
        setWhiteButtonTexts (button);
        button.onClick = [this, tab] { selectPageTab (tab); };
    }

    // The page chosen by DEFAULT PAGE, shown without the page change's
    // relayout and log line: nothing is laid out yet.
    selectedPageTab = startTabForDefaultPage (defaultPageChoice.menu.getSelectedId());
    currentPage = A6PageTabs::getPageForTab (selectedPageTab);
    updatePageTabButtons();
    titleLabel.setText ("Alesis Andromeda Orvane - " + juce::String (A6PageTabs::getTabName (selectedPageTab)),
                        juce::dontSendNotification);

    lastNrpnLabel.setText ("Last NRPN: none", juce::dontSendNotification);
    lastNrpnLabel.setJustificationType (juce::Justification::centredLeft);
    lastNrpnLabel.setColour (juce::Label::textColourId, juce::Colours::white.withAlpha ((juce::uint8) 0xd1));
    lastNrpnLabel.setVisible (diagnosticMode);
}

void MainComponent::configureSidebarInfoAndToolBoxes()
{
    parameterInfoLabels[0].setText ("Parameter Info", juce::dontSendNotification);
    parameterInfoLabels[1].setText ("Tempo", juce::dontSendNotification);
    for (auto& label : parameterInfoLabels)
        label.setColour (juce::Label::textColourId, panelCaptionColour);

    for (auto [box, id] : { std::pair { &sidebarTopToolBox, defaultSidebarTopChoice.menu.getSelectedId() },
                            std::pair { &sidebarBottomToolBox, defaultSidebarBottomChoice.menu.getSelectedId() } })
        configureSidebarToolBox (*box, id);
}

// The program display and its selector keys: the bank arrows, the program
// steps and the PROGRAM GROUP and PROGRAM NUMBER keys.
void MainComponent::configureBottomBarProgramDisplay()
{
    setLargeLcdReadout (patchNameDisplay, 10, "Current Program",
                        "Single-click to open Program Selection. Double-click to rename this USER Program slot.");
    bankBadge.setText ("BANK", juce::dontSendNotification);
    setLargeLcdReadout (bankNameDisplay, 8, library.getBankDisplayNameForIndex (library.selectedBankIndex.load()),
                        "Single-click to open Program Selection.");
    // The keys say which way they step; the texts are the layout targets'
    // defaults, which a layout file may replace.
    programDownButton.setButtonText ("-");
    programUpButton.setButtonText ("+");
    bankLeftButton.setButtonText ("<");
    bankRightButton.setButtonText (">");
    bankLeftButton.setTooltip ("Previous bank (USER steps to MIX (PRESET)); the program number stays.");
    bankRightButton.setTooltip ("Next bank (MIX (PRESET) steps to USER); the program number stays.");
    bankLeftButton.onClick = [this] { cycleBank (-1); };
    bankRightButton.onClick = [this] { cycleBank (1); };
    programDownButton.onClick = [this] { stepProgram (-1); };
    programUpButton.onClick = [this] { stepProgram (1); };

    programGroupBadge.setText ("PROGRAM GROUP", juce::dontSendNotification);
    for (size_t group = 0; group < programGroupButtons.size(); ++group)
    {
        programGroupButtons[group].setClickingTogglesState (false);
        programGroupButtons[group].onClick = [this, group]
        {
            requestProgramSelectionFromApp (
                A6ProgramSelection::slotForGroupKey ((int) group * 10, library.selectedProgramDigit),
                "program group button");
        };
        programGroupLabels[group].setText (juce::String ((int) group * 10), juce::dontSendNotification);
        programGroupLabels[group].setColour (juce::Label::textColourId, juce::Colours::white);
    }
    programNumberBadge.setText ("PROGRAM NUMBER", juce::dontSendNotification);
    for (size_t digit = 0; digit < programDigitButtons.size(); ++digit)
    {
        programDigitButtons[digit].setClickingTogglesState (false);
        programDigitButtons[digit].onClick = [this, digit]
        {
            requestProgramSelectionFromApp (
                A6ProgramSelection::slotForDigitKey (library.selectedProgramGroup, (int) digit),
                "program number button");
        };
        programDigitLabels[digit].setText (juce::String ((int) digit), juce::dontSendNotification);
        programDigitLabels[digit].setColour (juce::Label::textColourId, juce::Colours::white);
    }
    numberEntryBadge.setText ("NUMBER", juce::dontSendNotification);
    setLargeLcdReadout (numberDisplay, 8, "000", "Single-click to open Program Selection.");

    for (auto* readout : { &patchNameDisplay, &bankNameDisplay, &numberDisplay })
    {
        readout->removeMouseListener (this);
        readout->addMouseListener (this, false);
    }
}

//==============================================================================
void MainComponent::configureImagesAndBottomBar()
{
    // The texture, the LED images and the help diagrams are loaded with the
    // members; the logos are loaded here.
    auto& card = bottomBarExpansionPanel;
    card.backgroundImage = images.panelTexture;
    card.titleLabel.setColour (juce::Label::textColourId, panelCaptionColour);
    card.bodyLabel.setColour (juce::Label::textColourId, juce::Colour (0xff303030));
    card.titleLabel.setVisible (false);
    card.repaint();

    images.logos = { loadEmbeddedImage ("OrvaneLogo_png"), loadEmbeddedImage ("OrvaneLogoLimitedRed_png"),
                     loadEmbeddedImage ("OrvaneLogoVarnBlack_png") };
    updateTopBarLogoForLayoutColor();

    handOutLedImages();
    configureBottomBarButtons();
    configureMidiMonitor();
    configureProgressOverlays();

    // The LEDs of the monitor switches draw their image stretched and start
    // hidden. The MONITOR tool shows MIDI IN's and MIDI OUT's beside their
    // switches; no pane offers DIAGNOSTICS, so its LED stays out of the window.
    for (auto* led : { &midiInMonitorLed, &midiOutMonitorLed, &diagnosticsMonitorLed })
    {
        led->setImagePlacement (juce::RectanglePlacement::stretchToFit);
        led->setVisible (false);
    }
    addChildComponent (midiInMonitorLed);
    addChildComponent (midiOutMonitorLed);
    updateMonitorLeds();
}

void MainComponent::handOutLedImages()
{
    modOverlay.ledOnImage = layoutLedOnImage;
    modOverlay.ledOffImage = layoutLedOffImage;
    modOverlay.updateModEnableState();
    modOverlay.ledRedImage = layoutRedLedImage;
    modOverlay.updateModEnableState();
    modOverlay.ledOrangeImage = layoutOrangeLedImage;
    modOverlay.updateModEnableState();
    modOverlay.ledWhiteImage = layoutWhiteLedImage;
    modOverlay.updateModEnableState();

    for (auto* overlay : { &envelopeTriggerOverlay, &envelopeRetriggerOverlay })
    {
        overlay->triggerPanel.setLedImages (layoutLedOnImage, layoutLedOffImage);
        overlay->setLayoutLedColorImages (layoutRedLedImage, layoutOrangeLedImage, layoutWhiteLedImage);
    }
    for (auto& row : mixSettingsOverlay.rows)
        row->setLedImages (layoutLedOnImage, layoutLedOffImage);
    programLed.repaint();
    mixLed.repaint();
}

void MainComponent::configureBottomBarButtons()
{
    for (auto [caption, text] : { std::pair { &programLedLabel, "PROGRAM" }, std::pair { &mixLedLabel, "MIX" } })
    {
        caption->setText (text, juce::dontSendNotification);
        caption->setColour (juce::Label::textColourId, panelCaptionColour);
        caption->setFont (juce::Font (15.0f, juce::Font::bold));
    }

    mixCaptionLabel.setText ("Mix", juce::dontSendNotification);
    mixCaptionLabel.setColour (juce::Label::textColourId, juce::Colours::white);
    mixCaptionLabel.setVisible (false);
    mixButton.setButtonText ("Mix");
    mixButton.setClickingTogglesState (true);
    mixButton.setVisible (false);
    mixButton.onClick = [this]
    {
        mixCaptionLabel.setColour (juce::Label::textColourId,
                                   mixButton.getToggleState() ? juce::Colours::lightgreen : juce::Colours::white);
    };

    const auto keys = { std::pair { &bottomExpandButton, "EXPAND" }, std::pair { &mixSettingsButton, "MIX SETTINGS" },
                        std::pair { &croutesButton, "CROUTES" },     std::pair { &sequencerButton, "SEQUENCER" },
                        std::pair { &trackingButton, "TRACKING" },   std::pair { &clearKnobsButton, "CLEAR KNOBS" } };
    for (auto [button, text] : keys)
    {
        button->getProperties().set (LayoutEditorStyleProperties::fontSize, 15.2);
        setFrameButtonText (*button, text);
    }

    bottomExpandButton.onClick = [this]
    {
        if (bottomBarExpansionPanel.isVisible())
            collapseBottomBarExpansion();
        else
            showProgramSelectionPanel();
    };
    mixSettingsButton.onClick = [this] { toggleMixSettingsOverlay(); };
    croutesButton.onClick = [this] { showBottomBarConstructionOverlay (croutesOverlay); };
    sequencerButton.onClick = [this] { showBottomBarConstructionOverlay (sequencerOverlay); };
    trackingButton.onClick = [this] { showBottomBarConstructionOverlay (trackingOverlay); };
    // CLEAR KNOBS was configured, disabled until a custom knob range exists,
    // with the bottom bar's children.
}

void MainComponent::configureMidiMonitor()
{
    monitorCaptionLabel.setText ("MIDI monitor", juce::dontSendNotification);
    monitorCaptionLabel.setJustificationType (juce::Justification::centredLeft);
    monitorCaptionLabel.setColour (juce::Label::textColourId, juce::Colours::white);

    logPane.setMultiLine (true);
    logPane.setReadOnly (true);
    logPane.setScrollbarsShown (true);
    logPane.setCaretVisible (false);
    logPane.setFont (juce::Font (14.0f, juce::Font::bold));
    logPane.applyFontToAllText (juce::Font (14.0f, juce::Font::bold));
    logPane.setScrollToShowCursor (true);
    setA6LcdTextEditorColours (logPane, true, palette);

    for (auto* filter : { &midiInMonitorButton, &midiOutMonitorButton, &diagnosticsMonitorButton })
        filter->setColour (juce::ToggleButton::textColourId, juce::Colours::white);
}

void MainComponent::configureProgressOverlays()
{
    const std::pair<SyncProgressOverlay*, const char*> overlays[] {
        { &syncProgressOverlay, "Syncing A6" },
        { &bankTransferProgressOverlay, "Sending Bank to A6" },
        { &wedgeTransferProgressOverlay, "Sending Wedge Preset" },
        { &effectReadbackProgressOverlay, "Getting Effect Data" },
    };
    for (auto [overlay, title] : overlays)
    {
        addChildComponent (*overlay);
        overlay->setVisible (false);
        overlay->setTitle (title);
    }

    syncProgressOverlay.onCancel = [this] { cancelRunningSyncByUser(); };
    // A loaded bank's transfer shows its CANCEL when it starts; Wedge presets
    // and effect read-backs run to their end.
    bankTransferProgressOverlay.onCancel = [this] { cancelLoadedProgramBankTransfer(); };
    for (auto* overlay :
         { &bankTransferProgressOverlay, &wedgeTransferProgressOverlay, &effectReadbackProgressOverlay })
    {
        overlay->cancelButton.setEnabled (false);
        overlay->cancelButton.setVisible (false);
    }
}

// Every request the running transfer still waits for is forgotten, and what
// the bank read received so far is dropped: nothing of a cancelled read
// reaches the library.
void MainComponent::cancelRunningSyncByUser()
{
    const auto mode = midiLink.bankReadMode.load();
    const auto received = library.bankReadReceivedCount.load();

    midiLink.a6SyncBankReadRequested = false;
    midiLink.a6SyncEditBufferDumpCount = 0;
    midiLink.a6SyncAwaitingGlobal = false;
    midiLink.a6SyncAwaitingEditBuffer = false;
    midiLink.a6ProgramModeSelected = false;
    midiLink.a6SyncOverlayActive = false;
    midiLink.a6SyncStage = 0;
    midiLink.pendingSelectionStartsBankSync = false;
    midiLink.pendingSelectionRefreshesEditBuffer = false;
    midiLink.bankReadInProgress = false;
    midiLink.bankReadMode = 0;
    midiLink.bankCaptureRequested = false;
    midiLink.systemSyncBankDone = false;
    midiLink.tagHashBankDone = false;
    midiLink.bankCompareReady = false;
    midiLink.systemSyncActive = false;
    midiLink.systemSyncStep = 0;
    library.clearBankReadBuffer();
    library.bankReadBank = -1;

    syncProgressOverlay.setVisible (false);
    syncProgressOverlay.cancelButton.setVisible (false);
    if (isShowing())
        grabKeyboardFocus();
    appendLog (A6SyncProgress::cancelledByUserLine (mode, received));
    // A cancelled tag-hash export still writes what it has collected.
    if (tagHashExportActive)
        finishTagHashFileExport (true);
    else
        updateGenerationCategoryButtonInteractivity();
}

//==============================================================================
void MainComponent::hideBottomBarPopups()
{
    collapseBottomBarExpansion();
    hideModOverlay();
    hideEnvelopeTriggerOverlays();
    hideMixSettingsAndNotices();
}

void MainComponent::showBottomBarConstructionOverlay (ConstructionOverlayPanel& notice)
{
    hideBottomBarPopups();
    notice.setVisible (true);
    resized();
    notice.toFront (false);
}
