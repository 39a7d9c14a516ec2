#include "main/MainComponent.h"

#include "data/menus/A6MenuRules.h"
#include "data/util/A6Preferences.h"

// PROGRAM SETTINGS: every choice applies the moment it changes and is written
// at once, with all the others, through the one writer below. The boxes and
// buttons are the state; the restore and clamp rules are A6Preferences'.

namespace
{
using A6Preferences::SidebarTool;

constexpr int diagnosticSyncOfferDelayMs = 150;

// The text of a box's chosen item, for the log lines.
juce::String chosenText (const juce::ComboBox& box)
{
    return box.getText();
}
} // namespace

void MainComponent::saveDefaultProgramSettings()
{
    if (settingsStore == nullptr)
        return;

    A6Preferences::MenuPreferences p;
    p.oscSquareWidthCenter52 = oscSquareWidthCenter52;
    p.envelopeTimeResponsiveness = envelopeTimeResponse.menu.getSelectedId();
    p.defaultPage = defaultPageChoice.menu.getSelectedId();
    p.defaultSidebarTop = defaultSidebarTopChoice.menu.getSelectedId();
    p.defaultSidebarBottom = defaultSidebarBottomChoice.menu.getSelectedId();
    p.digitalEffectParameterVisibility = digitalFxVisibility.menu.getSelectedId();
    p.layoutColor = layoutColorChoice.menu.getSelectedId();
    p.defaultLedColor = defaultLedColorChoice.menu.getSelectedId();
    p.lcdColor = lcdColorChoice.menu.getSelectedId();
    p.lcdScreenType = lcdScreenTypeChoice.menu.getSelectedId();
    p.dropdownMenuColor = dropdownMenuColorChoice.menu.getSelectedId();
    p.valueBoxColor = valueBoxColorChoice.menu.getSelectedId();
    p.programFont = programFontChoice.menu.getSelectedId();
    p.diagnosticMode = diagnosticMode;
    p.unsavedProgramWarnings = unsavedProgramWarningsEnabled;
    p.autoSaveTools = autoSaveToolsEnabled;
    p.inputListenChannel = midiLink.a6InputListenChannel.load();
    p.outputSendChannel = midiLink.a6OutputSendChannel.load();
    p.controllerListenChannel = controllerListenChannel.load();
    p.controllerDecodeMode = midiControllerMode.menu.getSelectedId();
    A6Preferences::writeMenuPreferences (*settingsStore, p);
    // A failed write is reported by the store itself, once.
    settingsStore->saveIfNeeded();
}

void MainComponent::populateSidebarDefaultBox (juce::ComboBox& box)
{
    box.clear (juce::dontSendNotification);
    box.addItem ("PARAMETER DETAILS", SidebarTool::parameterDetailsTool);
    box.addItem ("MONITOR", SidebarTool::monitorTool);
    box.addItem ("MIDI CONTROL", SidebarTool::midiControlTool);
    box.addItem ("MORPH KNOB", SidebarTool::morphKnobTool);
    box.addItem ("MACROS", SidebarTool::macrosTool);
    box.addItem ("NOTES", SidebarTool::notesTool);
    box.addItem ("PARAMETER HELP", SidebarTool::parameterHelpTool);
    if (diagnosticMode)
    {
        box.addItem ("LAYOUT EDIT", SidebarTool::layoutEditTool);
        box.addItem ("PARAMETER ATTRIBUTES", SidebarTool::parameterAttributesTool);
        box.addItem ("PARAMETER PROPERTIES", SidebarTool::parameterPropertiesTool);
    }
}

// The two sidebar defaults valid and different; the side that changed wins.
void MainComponent::applySidebarDefaultUniqueness (bool topWins)
{
    const auto pair = A6Preferences::resolveSidebarDefaults (defaultSidebarTopChoice.menu.getSelectedId(),
                                                             defaultSidebarBottomChoice.menu.getSelectedId(),
                                                             diagnosticMode, topWins);
    defaultSidebarTopChoice.menu.setSelectedId (pair.top, juce::dontSendNotification);
    defaultSidebarBottomChoice.menu.setSelectedId (pair.bottom, juce::dontSendNotification);
    saveDefaultProgramSettings();
}

//==============================================================================
// The change handlers.

void MainComponent::handleSquareWidthFixChanged()
{
    oscSquareWidthCenter52 = oscSquareWidthFix.menu.getSelectedId() == 2;
    updateOscSquareWidthCenterPreference();
    saveDefaultProgramSettings();
    appendLog ("OSC SQR WIDTH fix changed to " + chosenText (oscSquareWidthFix.menu)
               + "; received Program and MIDI values remain unchanged.\n");
}

void MainComponent::handleEnvelopeTimeResponseChanged()
{
    envelopePanel.setEnvelopeTimeResponsiveness (envelopeTimeResponse.menu.getSelectedId());
    saveDefaultProgramSettings();
    appendLog ("Envelope time responsiveness changed to " + chosenText (envelopeTimeResponse.menu) + ".\n");
}

// DEFAULT PAGE and the two sidebar defaults act at the next start only.
void MainComponent::handleDefaultPageChanged()
{
    saveDefaultProgramSettings();
}

void MainComponent::handleDefaultSidebarTopChanged()
{
    applySidebarDefaultUniqueness (true);
}

void MainComponent::handleDefaultSidebarBottomChanged()
{
    applySidebarDefaultUniqueness (false);
}

void MainComponent::handleDigitalFxVisibilityChanged()
{
    saveDefaultProgramSettings();
    updateEffectParameterRows();
    resized();
}

// The theme appliers (accent, logo, panel text) come with the colour themes.
void MainComponent::handleLayoutColorChanged()
{
    saveDefaultProgramSettings();
    updateLayoutAppearanceForLayoutColor();
    configureTopBarComboBoxLookAndFeel();
    updateTopBarLogoForLayoutColor();
    appendLog ("Layout color changed to " + chosenText (layoutColorChoice.menu) + ".\n");
}

void MainComponent::handleDefaultLedColorChanged()
{
    saveDefaultProgramSettings();
    refreshLayoutLedImages (false);
    appendLog ("Default LED color changed to " + chosenText (defaultLedColorChoice.menu) + ".\n");
}

void MainComponent::handleLcdColorChanged()
{
    saveDefaultProgramSettings();
    updateLcdAppearanceForLcdColor();
}

void MainComponent::handleLcdScreenTypeChanged()
{
    saveDefaultProgramSettings();
    updateLcdAppearanceForLcdColor();
}

void MainComponent::handleValueBoxColorChanged()
{
    saveDefaultProgramSettings();
    applyValueBoxColourPreference();
}

void MainComponent::handleDropdownColorChanged()
{
    saveDefaultProgramSettings();
    applyDropdownColourPreference();
    repaint();
}

void MainComponent::handleProgramFontChanged()
{
    saveDefaultProgramSettings();
    updateBottomBarProgramFont();
}

void MainComponent::handleDiagnosticModeChanged()
{
    const auto wasOn = diagnosticMode;
    diagnosticMode = diagnosticModeSetting.button.getToggleState();
    updateDiagnosticModeButtonState();

    // The LAYOUT EDIT and PARAMETER tools come and go with the mode.
    const auto top = defaultSidebarTopChoice.menu.getSelectedId();
    const auto bottom = defaultSidebarBottomChoice.menu.getSelectedId();
    populateSidebarDefaultBox (defaultSidebarTopChoice.menu);
    populateSidebarDefaultBox (defaultSidebarBottomChoice.menu);
    defaultSidebarTopChoice.menu.setSelectedId (
        A6Preferences::isValidDefaultSidebarTool (top, diagnosticMode) ? top : int (SidebarTool::parameterDetailsTool),
        juce::dontSendNotification);
    defaultSidebarBottomChoice.menu.setSelectedId (
        A6Preferences::isValidDefaultSidebarTool (bottom, diagnosticMode) ? bottom : int (SidebarTool::monitorTool),
        juce::dontSendNotification);
    applySidebarDefaultUniqueness (true);

    updateSidebarToolAvailability();
    setLogEnabled (eitherSidebarToolIs (SidebarTool::monitorTool));
    updateLayoutEditModeState();
    saveDefaultProgramSettings();
    resized();
    handleDiagnosticModeTransition (wasOn);
}

void MainComponent::handleUnsavedWarningsChanged()
{
    unsavedProgramWarningsEnabled = unsavedWarningsSetting.button.getToggleState();
    updateUnsavedWarningsButtonState();
    saveDefaultProgramSettings();
}

// Switched off, queued tool changes are dropped, never written; switched on,
// the selected slot is queued at once.
void MainComponent::handleAutoSaveToolsChanged()
{
    autoSaveToolsEnabled = autoSaveToolsSetting.button.getToggleState();
    updateAutoSaveToolsButtonState();
    saveDefaultProgramSettings();
    if (autoSaveToolsEnabled)
        queueCurrentProgramToolsAutoSave ("auto-save tools enabled");
    else
        toolsAutoSave.clear();
}

void MainComponent::handleResetWarningsClicked()
{
    if (settingsStore == nullptr)
        return;
    settingsStore->removeValue (A6Preferences::Keys::bankSyncWarningDismissed);
    settingsStore->saveIfNeeded();
    appendLog ("Warnings reset. Previously dismissed warning messages will be shown again.\n");
}

//==============================================================================
// The ON / OFF buttons.

void MainComponent::updateOnOffButton (juce::TextButton& button, bool on)
{
    const juce::String text (on ? "ON" : "OFF");
    if (button.getButtonText() != text)
    {
        button.setButtonText (text);
        button.repaint();
    }
    showSwitchButtonState (button, on);
}

void MainComponent::showSwitchButtonState (juce::TextButton& button, bool on)
{
    button.setToggleState (on, juce::dontSendNotification);
    button.setColour (juce::TextButton::buttonColourId, on ? palette.a6TopBarButtonActive : palette.a6TopBarButton);
    button.setAlpha (on ? 1.0f : 0.72f);
}

void MainComponent::updateDiagnosticModeButtonState()
{
    updateOnOffButton (diagnosticModeSetting.button, diagnosticMode);
    // The last-NRPN line shows only in diagnostic mode.
    lastNrpnLabel.setVisible (diagnosticMode);
    updateLayoutModeButtonState();
}

void MainComponent::updateUnsavedWarningsButtonState()
{
    updateOnOffButton (unsavedWarningsSetting.button, unsavedProgramWarningsEnabled);
}

void MainComponent::updateAutoSaveToolsButtonState()
{
    updateOnOffButton (autoSaveToolsSetting.button, autoSaveToolsEnabled);
}

// Leaving diagnostic mode forgets that the synth was ever put in PROGRAM mode:
// the initial sync is offered again shortly after.
void MainComponent::handleDiagnosticModeTransition (bool wasOn)
{
    const auto switchedOff = wasOn && ! diagnosticMode;
    if (switchedOff)
    {
        midiLink.a6ModeConfirmed = false;
        startupSyncPromptShown = false;
    }
    // Diagnostic mode shows names and allows renames without a sync.
    refreshProgramSelectionMetadataEditors (true);
    updateProgramMixLeds();
    if (! switchedOff)
        return;

    appendLog ("Diagnostic mode disabled. Initial A6 sync is required to establish Program mode and bank state.\n");
    timeSource.callAfterDelay (diagnosticSyncOfferDelayMs,
                               [window = juce::Component::SafePointer<MainComponent> (this)]
                               {
                                   if (window != nullptr)
                                       window->maybeShowStartupSyncPrompt();
                               });
}

//==============================================================================
// Appliers.

// Only the mapping of the width controls moves; no stored or received value
// changes.
void MainComponent::updateOscSquareWidthCenterPreference()
{
    const auto centre = oscSquareWidthCenter52 ? 52.0 : 50.0;
    oscSquareWidthFix.menu.setSelectedId (oscSquareWidthCenter52 ? 2 : 1, juce::dontSendNotification);

    for (auto* panel : { &osc1WavesPanel, &osc2WavesPanel })
    {
        panel->squareWidthCentre = centre;
        auto& knob = panel->widthKnob;
        const auto range = knob.getRange();
        knob.setSkewFactor (A6MenuRules::widthKnobSkewForCentre (centre, range.getStart(), range.getEnd()), false);
        knob.setDoubleClickReturnValue (true, centre);
        knob.repaint();
    }

    for (const auto& control : parameterControls)
    {
        const juce::String id (control->info.id);
        if (id != "osc1.pwm" && id != "osc2.pwm")
            continue;
        control->squareWidthCenter = juce::jlimit (control->activeDisplayMin, control->activeDisplayMax, centre);
        control->applyResolvedDisplayRange (false);
    }
}

// The three large readouts of the bottom bar: the LCD bitmap font (original
// or normalized glyphs) or the computer font.
void MainComponent::updateBottomBarProgramFont()
{
    const auto id = programFontChoice.menu.getSelectedId();
    const auto bitmap = id < 3;
    const auto variant = id == 2 ? A6LcdLargeFont::normalized : A6LcdLargeFont::authentic;
    for (auto* readout : { &patchNameDisplay, &bankNameDisplay, &numberDisplay })
    {
        if (readout->getUseLargeLcdText() != bitmap || readout->getLargeLcdFontVariant() != variant)
        {
            readout->setUseLargeLcdText (bitmap);
            readout->setLargeLcdFontVariant (variant);
            readout->repaint();
        }
        readout->setLargeLcdTextVerticalShift (readout->getLargeLcdTextVerticalShift());
    }
    for (auto* screen :
         { &parameterDetailsDisplay, &parameterHelpDisplay, &parameterHelpDetailsDisplay, &midiControlTargetDisplay })
    {
        screen->setLcdFontVariant (variant);
        screen->repaint();
    }
    // The value boxes and the effects routing screens follow FONT as well.
    updateValueBoxFontSettings();
    refreshValueBoxPaletteComponents (*this);
    repaint();
}

// The three logos are loaded with the images; a missing one leaves the default.
void MainComponent::updateTopBarLogoForLayoutColor()
{
    const auto id = getLayoutColourId();
    auto logo = images.logos[0];
    if (id == 2 && images.logos[1].isValid())
        logo = images.logos[1];
    else if (id >= 3 && images.logos[2].isValid())
        logo = images.logos[2];
    // Until the images are loaded there is no logo to change to.
    if (logo.isValid() && logo != topLogo.getImage())
    {
        topLogo.setImage (logo);
        topLogo.repaint();
    }
    if (getWidth() > 0 && getHeight() > 0)
    {
        resized();
        repaint();
    }
}
