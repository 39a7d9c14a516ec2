#include "main/MainComponent.h"

#include "data/layout/A6StyleProperties.h"
#include "data/menus/A6MenuRules.h"
#include "data/util/A6Preferences.h"

// Set-up of the frame: layout storage and the children of the top bar, page
// area, sidebar and bottom bar, the top-bar menus and the MIDI and A6
// settings, with the small styling functions the later phases share.
//
// The order in which children are added is the drawing order: a child added
// later is drawn above the ones before it and takes clicks first. The menus'
// controls are added early, under the page area; an open menu is raised above
// it by the relayout, not by this order.

namespace
{
void addAllVisible (juce::Component& parent, std::initializer_list<juce::Component*> children)
{
    for (auto* child : children)
        parent.addAndMakeVisible (child);
}

template <typename Components>
void addEachVisible (juce::Component& parent, Components& children)
{
    for (auto& child : children)
        parent.addAndMakeVisible (child);
}

} // namespace

void MainComponent::setFrameButtonText (juce::Button& button, const juce::String& text)
{
    if (button.getButtonText() != text)
    {
        button.setButtonText (text);
        button.repaint();
    }
}

void MainComponent::setWhiteButtonTexts (juce::Button& button)
{
    button.setColour (juce::TextButton::textColourOffId, juce::Colours::white);
    button.setColour (juce::TextButton::textColourOnId, juce::Colours::white);
}

//==============================================================================
// Layout storage and the three runs of children.

void MainComponent::startLayoutStorageAndAddChildren()
{
    // The overrides are in place before the first relayout registers a target.
    initialiseLayoutStorage();
    setWantsKeyboardFocus (true);
    configureTopBarComboBoxLookAndFeel();
    configurePanelComboLookAndFeel();

    // The MIDI settings popup.
    addAllVisible (*this, { &midiScanButton, &midiOpenInputButton, &midiOpenOutputButton,
                            &midiOpenControllerInputButton, &clearLogButton });
    for (auto* block : { &midiInput, &midiInputChannel, &midiOutput, &midiOutputChannel, &midiControllerInput,
                         &midiControllerChannel, &midiControllerMode })
        addAllVisible (*this, { &block->captionLabel, &block->menu });
    addAllVisible (*this, { &followIncomingToggle, &sendImmediatelyToggle, &midiInMonitorButton, &midiOutMonitorButton,
                            &sendAllButton, &midiConnectionBanner, &midiBehaviorBanner, &midiHoverInfo });

    // The A6 settings popup.
    addAllVisible (*this, { &programSyncButton, &bankSyncButton, &systemSyncButton, &oscEngine.captionLabel,
                            &oscEngine.menu, &filterEngine.captionLabel, &filterEngine.menu, &a6SyncHeader,
                            &a6EngineHeader, &a6GlobalHeader, &a6GlobalPanelInfo, &a6GlobalMidiInfo, &a6HoverInfo });

    // The program settings popup: its thirteen rows, three switches, RESET
    // WARNINGS and its screens.
    for (auto* block :
         { &oscSquareWidthFix, &envelopeTimeResponse, &defaultPageChoice, &digitalFxVisibility, &layoutColorChoice,
           &lcdColorChoice, &lcdScreenTypeChoice, &programFontChoice, &defaultLedColorChoice, &dropdownMenuColorChoice,
           &valueBoxColorChoice, &defaultSidebarTopChoice, &defaultSidebarBottomChoice })
        addAllVisible (*this, { &block->captionLabel, &block->menu });
    for (auto* setting : { &diagnosticModeSetting, &unsavedWarningsSetting, &autoSaveToolsSetting })
        addAllVisible (*this, { &setting->captionLabel, &setting->button });
    addAllVisible (*this,
                   { &resetWarningsButton, &programDefaultsBanner, &programLookAndFeelBanner, &programHoverInfo });

    // The librarian and generation popups.
    addAllVisible (*this, { &librarianInfoDisplay, &librarianHeaderDisplay });
    addEachVisible (*this, librarianSectionBanners);
    addEachVisible (*this, librarianActionButtons);
    addAllVisible (*this, { &generationInfoDisplay });
    addEachVisible (*this, generationCategoryButtons);
    addAllVisible (*this, { &createTagHashFileButton,
                            &captureBassReferenceButton,
                            &captureFilterMapButton,
                            &captureProgramDumpVerificationButton,
                            &captureDumpStepLabel,
                            &captureExpectedParameterLabel,
                            &captureCurrentParameterLabel,
                            &generationOptionLabels[0],
                            &generationAnalogDistortionButton,
                            &generationDigitalEffectsButton,
                            &generationOptionLabels[1],
                            &generationForceMonoButton,
                            &generationForcePolyButton,
                            &generationOptionLabels[2],
                            &generationRangeSlider,
                            &generationRangeLabel,
                            &feedbackTitleLabel,
                            &feedbackSafeButton,
                            &feedbackExperimentalButton,
                            &feedbackBadButton,
                            &feedbackReasonLabel,
                            &feedbackNotBassButton,
                            &feedbackDoesNotPlayButton,
                            &feedbackTooExperimentalButton,
                            &generationStatusLabel,
                            &generationProgressBar });

    // The header, the page area and the overlays of the pages.
    addAllVisible (*this, { &pitchReadoutLabel, &pitchReadoutValueLabel, &topLogo });
    configureTopLogo();
    addAllVisible (*this, { &titleLabel });
    addEachVisible (*this, pageTabButtons);
    addAllVisible (*this,
                   { &lastNrpnLabel, &pageViewport, &modOverlay, &envelopeTriggerOverlay, &envelopeRetriggerOverlay });
}

// Centred and only ever shrunk; a click on the logo reaches the window's own
// mouse handlers (the credits), not those of anything inside it.
void MainComponent::configureTopLogo()
{
    topLogo.setImagePlacement (juce::RectanglePlacement::centred | juce::RectanglePlacement::onlyReduceInSize);
    topLogo.repaint();
    topLogo.setInterceptsMouseClicks (true, false);
    topLogo.removeMouseListener (this);
    topLogo.addMouseListener (this, false);
}

// The DIGITAL FX CONFIG effect box and the two sidebar tool selectors; the
// menus' boxes keep the top-bar look.
void MainComponent::configurePanelComboLookAndFeel()
{
    auto& lf = panelComboLookAndFeel;
    lf.setColour (juce::ComboBox::backgroundColourId, palette.a6TopBarButton);
    lf.setColour (juce::ComboBox::textColourId, juce::Colours::white);
    lf.setColour (juce::ComboBox::outlineColourId, juce::Colours::white.withAlpha ((juce::uint8) 0x6b));
    lf.setColour (juce::ComboBox::arrowColourId, juce::Colours::white);
    lf.setColour (juce::PopupMenu::backgroundColourId, palette.a6TopBarButton);
    lf.setColour (juce::PopupMenu::textColourId, juce::Colours::white);
    lf.setColour (juce::PopupMenu::highlightedBackgroundColourId, palette.a6TopBarButtonActive);
    lf.setColour (juce::PopupMenu::highlightedTextColourId, juce::Colours::white);
}

void MainComponent::addSidebarChildren()
{
    addAllVisible (*this,
                   { &monitorCaptionLabel, &logPane, &copyLogButton, &sidebarTopToolBox, &sidebarBottomToolBox });
    addEachVisible (*this, parameterInfoLabels);
    addAllVisible (*this, { &parameterDetailsDisplay, &parameterHelpDisplay, &parameterHelpExpandButton });

    // The expanded help view was configured, hidden, with the overlays; it
    // stays hidden until EXPAND opens it. The relayout shows each of the
    // others as its tool or state asks.
    for (auto* child : std::initializer_list<juce::Component*> {
             &parameterHelpDismissOverlay, &parameterHelpBanner, &parameterHelpDetailsDisplay,
             &parameterHelpIllustration, &parameterHelpCloseButton })
        addChildComponent (child);
}

void MainComponent::addBottomBarChildren()
{
    addAllVisible (*this, { &patchNameDisplay, &bankBadge, &bankNameDisplay, &bankLeftButton, &bankRightButton,
                            &programDownButton, &programUpButton, &programGroupBadge });
    addEachVisible (*this, programGroupButtons);
    addEachVisible (*this, programGroupLabels);
    addAllVisible (*this, { &programNumberBadge });
    addEachVisible (*this, programDigitButtons);
    addEachVisible (*this, programDigitLabels);
    addAllVisible (*this, { &numberEntryBadge, &numberDisplay, &mixCaptionLabel, &mixButton, &bottomExpandButton,
                            &mixSettingsButton, &sequencerButton, &trackingButton, &clearKnobsButton, &croutesButton,
                            &programLed, &programLedLabel, &mixLed, &mixLedLabel });
    configureClearKnobsButton();
}

//==============================================================================
// The top-bar menus.

void MainComponent::configureTopBarMenus()
{
    for (auto& button : topBarMenuButtons)
    {
        button.setLookAndFeel (&topBarButtonLookAndFeel);
        addAndMakeVisible (button);
    }

    // Its text and its diagnostic-only visibility come with every relayout.
    layoutModeButton.setClickingTogglesState (false);
    layoutModeButton.setLookAndFeel (&topBarButtonLookAndFeel);
    // JUCE's command modifier is Ctrl here.
    layoutModeButton.setTooltip ("Enter or exit layout mode. Shortcut: Ctrl+L.");
    layoutModeButton.setVisible (false);
    layoutModeButton.onClick = [this] { handleLayoutModeButtonClicked(); };
    addAndMakeVisible (layoutModeButton);

    addAndMakeVisible (topBarDismissOverlay);
    topBarDismissOverlay.setVisible (false);
    // A click beside the open menu also closes MIX SETTINGS and the notices:
    // one click clears every transient panel of the window.
    topBarDismissOverlay.onDismiss = [this]
    {
        closeTopBarMenu();
        closeMixSettingsGroup();
    };

    addAndMakeVisible (topBarExpansionPanel);
    topBarExpansionPanel.setVisible (false);
    topBarExpansionPanel.onClose = [this] { closeTopBarMenu(); };

    for (size_t i = 0; i < topBarMenuButtons.size(); ++i)
    {
        auto& button = topBarMenuButtons[i];
        setFrameButtonText (button, A6MenuTexts::menuFrames[i].buttonText);
        button.setClickingTogglesState (false);
        button.onClick = [this, menu = (int) i] { handleTopBarMenuButtonClicked (menu); };
    }

    // No menu is open: every menu's controls, added visible, start hidden.
    closeTopBarMenu();
}

void MainComponent::handleLayoutModeButtonClicked()
{
    if (! diagnosticMode)
        return;
    if (isLayoutModeOn())
        exitLayoutModeFromDiagnosticButton();
    else
        enterLayoutModeFromDiagnosticButton();
}

//==============================================================================
// MIDI SETTINGS.

void MainComponent::configureMidiSettingsMenu()
{
    setFrameButtonText (midiScanButton, "SCAN MIDI DEVICES");
    midiScanButton.onClick = [this] { handleScanMidiDevicesClicked(); };
    setFrameButtonText (midiOpenInputButton, "OPEN SELECT INPUT");
    midiOpenInputButton.onClick = [this] { handleOpenInputClicked(); };
    setFrameButtonText (midiOpenOutputButton, "OPEN SELECTED OUTPUT");
    midiOpenOutputButton.onClick = [this] { handleOpenOutputClicked(); };
    setFrameButtonText (midiOpenControllerInputButton, "OPEN CONTROLLER INPUT");
    midiOpenControllerInputButton.onClick = [this] { handleOpenControllerInputClicked(); };

    for (auto [button, text] : { std::pair { &clearLogButton, "CLEAR LOG" }, std::pair { &copyLogButton, "COPY LOG" } })
    {
        setFrameButtonText (*button, text);
        button->setColour (juce::TextButton::buttonColourId, palette.a6PanelBlue);
        setWhiteButtonTexts (*button);
    }
    clearLogButton.onClick = [this] { handleClearLogClicked(); };
    copyLogButton.onClick = [this] { handleCopyLogClicked(); };

    for (auto [block, text] :
         { std::pair { &midiInput, "A6 Input" }, std::pair { &midiInputChannel, "CTRL CH:" },
           std::pair { &midiOutput, "A6 Output" }, std::pair { &midiOutputChannel, "CTRL CH:" },
           std::pair { &midiControllerInput, "Controller" }, std::pair { &midiControllerChannel, "CTRL CH:" },
           std::pair { &midiControllerMode, "CTRL MODE" } })
    {
        block->captionLabel.setText (text, juce::dontSendNotification);
        block->captionLabel.setColour (juce::Label::textColourId, juce::Colours::white);
    }

    // The channels and the decode mode are read by the MIDI input threads.
    // Without a settings store every one of them starts at its default.
    const auto stored = A6Preferences::read (settingsStore.get());
    const std::tuple<MenuBlock*, std::atomic<int>*, int> channels[] = {
        { &midiInputChannel, &midiLink.a6InputListenChannel, stored.inputListenChannel },
        { &midiOutputChannel, &midiLink.a6OutputSendChannel, stored.outputSendChannel },
        { &midiControllerChannel, &controllerListenChannel, stored.controllerListenChannel },
    };
    for (const auto& [block, channel, value] : channels)
    {
        auto& box = block->menu;
        populateMidiChannelComboBox (box);
        channel->exchange (value);
        box.setSelectedId (value + 1, juce::dontSendNotification);
        box.onChange = [this, &box, atomic = channel] { handleMidiChannelBoxChanged (box, *atomic); };
    }

    auto& mode = midiControllerMode.menu;
    mode.clear (juce::dontSendNotification);
    for (auto [text, id] : { std::pair { "AUTO", 1 }, std::pair { "7-BIT CC", 2 }, std::pair { "14-BIT CC", 3 },
                             std::pair { "NRPN", 4 }, std::pair { "RPN", 5 } })
        mode.addItem (text, id);
    mode.setLookAndFeel (&topBarComboLookAndFeel);
    controllerDecodeMode.exchange (stored.controllerDecodeMode);
    mode.setSelectedId (stored.controllerDecodeMode, juce::dontSendNotification);
    mode.onChange = [this] { handleControllerDecodeModeChanged(); };

    // Received values follow, and edits leave as they are made, from the
    // start; the pump reads Follow incoming on every tick.
    followIncomingToggle.setButtonText ("Follow incoming");
    followIncomingToggle.setToggleState (true, juce::dontSendNotification);
    sendImmediatelyToggle.setButtonText ("Send immediately");
    sendImmediatelyToggle.setToggleState (true, juce::dontSendNotification);
    sendImmediatelyToggle.onClick = [this] { handleSendImmediatelyClicked(); };

    // The LED beside each monitor switch shows its state.
    for (auto [button, text, input] : { std::tuple { &midiInMonitorButton, "MIDI IN", true },
                                        std::tuple { &midiOutMonitorButton, "MIDI OUT", false } })
    {
        setFrameButtonText (*button, text);
        button->setClickingTogglesState (true);
        button->setToggleState (false, juce::dontSendNotification);
        button->setColour (juce::TextButton::buttonColourId, palette.a6PanelBlue);
        button->setColour (juce::TextButton::buttonOnColourId, palette.a6PanelBlue);
        setWhiteButtonTexts (*button);
        button->onClick = [this, input = input] { handleMidiMonitorSwitchClicked (input); };
    }

    setFrameButtonText (sendAllButton, "Send Shown Values");
    sendAllButton.onClick = [this] { sendShownPageValues(); };
}

//==============================================================================
// A6 SETTINGS, the button styling pass, and the popups' headers and screens.

void MainComponent::configureA6SettingsMenu()
{
    // PROGRAM SYNC reads the edit buffer; BANK SYNC and SYSTEM SYNC read
    // whole Program banks.
    for (auto [button, text, tooltip] :
         { std::tuple { &programSyncButton, "PROGRAM SYNC", A6MenuTexts::programSyncTooltip },
           std::tuple { &bankSyncButton, "BANK SYNC", A6MenuTexts::bankSyncTooltip },
           std::tuple { &systemSyncButton, "SYSTEM SYNC", A6MenuTexts::systemSyncTooltip } })
    {
        setFrameButtonText (*button, text);
        button->setTooltip (tooltip);
        button->setVisible (false);
        button->setColour (juce::TextButton::buttonColourId, palette.a6PanelBlue);
        button->setColour (juce::TextButton::textColourOffId, juce::Colours::white);
    }
    programSyncButton.onClick = [this] { requestA6Sync (false); };
    bankSyncButton.onClick = [this] { requestA6BankSyncWithWarning(); };
    systemSyncButton.onClick = [this] { requestA6SystemSyncWithWarning(); };

    // The parameter controls, built later, take their pulse-width centre from it.
    oscSquareWidthCenter52 = A6Preferences::read (settingsStore.get()).oscSquareWidthCenter52;

    const std::tuple<MenuBlock*, const char*, const std::array<const char*, 5>*, const char*, int, const char*>
        engines[] = {
            { &oscEngine, "OSC ENGINE:", &A6MenuTexts::oscEngineItems,
              "Select the per-Program oscillator Engine Optimizer.", A6MenuRules::oscEngineNrpn, "OSC ENGINE" },
            { &filterEngine, "FILTER ENGINE:", &A6MenuTexts::filterEngineItems,
              "Select the per-Program filter Engine Optimizer.", A6MenuRules::filterEngineNrpn, "FILTER ENGINE" },
        };
    for (const auto& [block, caption, items, tooltip, nrpn, name] : engines)
    {
        styleEngineCaptionLabel (block->captionLabel, caption);
        auto& box = block->menu;
        box.clear (juce::dontSendNotification);
        for (size_t i = 0; i < items->size(); ++i)
            box.addItem ((*items)[i], (int) i + 1);
        box.setSelectedId (1, juce::dontSendNotification);
        box.setTooltip (tooltip);
        box.setVisible (false);
        box.setLookAndFeel (&topBarComboLookAndFeel);
        box.onChange = [this, &box, nrpn = nrpn, engineName = juce::String (name)]
        { handleEngineOptimizerChanged (box, nrpn, engineName); };
    }

    // LAYOUT COLOR has no items yet, so these take the CLASSIC BLUE accent;
    // the stored theme reaches them at the end of the start-up.
    for (auto* button :
         { &midiScanButton, &midiOpenInputButton, &midiOpenOutputButton, &midiOpenControllerInputButton, &sendAllButton,
           &programSyncButton, &bankSyncButton, &systemSyncButton, &clearLogButton, &copyLogButton, &bottomExpandButton,
           &mixSettingsButton, &croutesButton, &sequencerButton, &trackingButton, &clearKnobsButton })
        applyTopBarMenuButtonStyle (*button);

    for (auto [header, text] :
         { std::pair { &a6SyncHeader, "SYNC SETTINGS" }, std::pair { &a6EngineHeader, "ENGINE SETTINGS" },
           std::pair { &a6GlobalHeader, "GLOBAL SETTINGS" } })
    {
        header->setText (text, juce::dontSendNotification);
        if (header->getJustificationType() != juce::Justification (juce::Justification::centred))
        {
            header->setJustificationType (juce::Justification::centred);
            header->repaint();
        }
    }

    struct Screen
    {
        A6SettingsLcdTextDisplay* display;
        float fontHeight;
        juce::Justification justification;
        int option;
        juce::String text;
    };
    const auto topLeft = juce::Justification (juce::Justification::topLeft);
    const auto centred = juce::Justification (juce::Justification::centred);
    const Screen screens[] = {
        { &a6GlobalPanelInfo, 12.0f, topLeft, 24, A6MenuTexts::panelTabChecklist() },
        { &a6GlobalMidiInfo, 12.0f, topLeft, 24, A6MenuTexts::midiTabChecklist() },
        { &a6HoverInfo, 12.0f, topLeft, 14, A6MenuTexts::restingText (A6MenuTexts::Menu::a6Settings) },
        { &midiConnectionBanner, 13.0f, centred, 1, "CONNECTION" },
        { &midiBehaviorBanner, 13.0f, centred, 1, "BEHAVIOR" },
        { &midiHoverInfo, 12.5f, topLeft, 8, A6MenuTexts::restingText (A6MenuTexts::Menu::midiSettings) },
        { &programDefaultsBanner, 13.0f, centred, 1, "DEFAULTS" },
        { &programLookAndFeelBanner, 13.0f, centred, 1, "LOOK AND FEEL" },
        { &programHoverInfo, 12.5f, topLeft, 8, A6MenuTexts::restingText (A6MenuTexts::Menu::programSettings) },
    };
    for (const auto& screen : screens)
    {
        screen.display->setTextStyle (screen.fontHeight, screen.justification, screen.option);
        screen.display->setText (screen.text, juce::dontSendNotification);
    }
}

//==============================================================================
// The styling functions of the set-up.

void MainComponent::addLayoutTextCaption (juce::Label& label, const juce::String& text)
{
    label.setText (text, juce::dontSendNotification);
    label.setJustificationType (juce::Justification::centred);
    label.setFont (juce::Font (10.5f, juce::Font::bold));
    // The colour themes recolour such captions.
    label.getProperties().set (a6LayoutTextLabelProperty, true);
    label.setColour (juce::Label::textColourId, palette.layoutTextColour().withAlpha (1.0f));
    label.setVisible (false);
    addChildComponent (label);
}

void MainComponent::populateMidiChannelComboBox (juce::ComboBox& box)
{
    box.clear (juce::dontSendNotification);
    box.addItem ("OMNI", 1);
    for (int channel = 1; channel <= 16; ++channel)
        box.addItem ("CH " + juce::String (channel), channel + 1);
    box.setLookAndFeel (&topBarComboLookAndFeel);
}

void MainComponent::styleEngineCaptionLabel (juce::Label& label, const char* text)
{
    label.setText (juce::String::fromUTF8 (text), juce::dontSendNotification);
    label.setFont (juce::Font (12.0f, juce::Font::bold));
    label.setJustificationType (juce::Justification::centredRight);
    label.setColour (juce::Label::textColourId, juce::Colours::white);
    label.setVisible (false);
}

void MainComponent::styleTopBarMenuButton (juce::TextButton& button, const juce::String& text)
{
    setFrameButtonText (button, text);
    button.setClickingTogglesState (false);
    applyTopBarMenuButtonStyle (button);
    button.setVisible (false);
}

void MainComponent::styleMenuCaptionLabel (juce::Label& label, const juce::String& text)
{
    label.setText (text, juce::dontSendNotification);
    label.setFont (juce::Font (12.0f, juce::Font::bold));
    label.setJustificationType (juce::Justification::centred);
    label.setColour (juce::Label::textColourId, juce::Colours::white);
    label.setVisible (false);
}

void MainComponent::applyTopBarMenuButtonStyle (juce::TextButton& button)
{
    const auto [colour, onColour] = getLayoutAccentColours();
    button.setLookAndFeel (&topBarButtonLookAndFeel);
    button.setColour (juce::TextButton::buttonColourId, colour);
    button.setColour (juce::TextButton::buttonOnColourId, onColour);
    setWhiteButtonTexts (button);
}
