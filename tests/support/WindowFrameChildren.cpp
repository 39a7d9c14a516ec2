/*
 * Attaches a MainComponent's members to the window and its page content and fills in their texts,
 * so that a test gets a component tree it can lay out and draw. Control runs straight down one
 * function: page components go into pageContent, then the top bar, menus, sidebar, bottom bar and
 * popups go into the window itself. JUCE by default puts a new child in front of its earlier
 * siblings, so the order of the calls is also the stacking order. Parents keep plain pointers, and
 * the children remain members of the window.
 */
#include "MainComponentTestAccess.h"

#include "data/layout/A6PageTabs.h"

// The children the frame's construction phases add to the window and its page
// content, in an order close to theirs, with enough text to read a picture.
// Only placement and stacking depend on them here; their looks, handlers and
// restored choices come with those phases.

namespace
{
// Takes the container by reference because the parent keeps the addresses of its elements. With
// `visible` false the visibility flag is left as it is: a JUCE component starts out hidden, so one
// that was never shown stays hidden.
template <typename Components>
void addEach (juce::Component& parent, Components& components, bool visible = true)
{
    for (auto& c : components)
        visible ? parent.addAndMakeVisible (c) : parent.addChildComponent (c);
}

// The members differ in type, so they come as base class pointers, the first one furthest back.
// Adding a component to the parent it already has does not move it, so a repeated entry keeps its
// first place in the stack.
void addAll (juce::Component& parent, std::initializer_list<juce::Component*> components, bool visible = true)
{
    for (auto* c : components)
        visible ? parent.addAndMakeVisible (c) : parent.addChildComponent (c);
}
} // namespace

void MainComponentTestAccess::addFrameChildren (MainComponent& w)
{
    // Children added to `page` get bounds relative to it and are clipped to it. pageContent itself
    // is not attached to the window here.
    auto& page = w.pageContent;

    // Page components.
    addAll (page, { &w.osc1TuningPanel, &w.osc2TuningPanel, &w.osc1WavesPanel, &w.osc2WavesPanel,
                    &w.osc1EnvPitchPanel, &w.osc2EnvPitchPanel, &w.osc2ToOsc1FmHeader, &w.osc2ToOsc1FmPanel,
                    &w.oscSyncHeader, &w.oscSyncPanel, &w.oscModulationHeader, &w.oscModulationPanel,
                    &w.oscSquareWaveDisplay, &w.filtersHeader, &w.filter1Header, &w.filter2Header,
                    &w.postFilterMixHeader, &w.filterFeedbackLabel, &w.filterFeedbackButton, &w.filterFeedbackLed,
                    &w.filterBypassLabel, &w.filterBypassButton, &w.filterBypassLed, &w.bpInvertLabel,
                    &w.bpInvertButton, &w.bpInvertLed, &w.filter2Input.captionLabel, &w.filter2Input.menu,
                    &w.noiseExtSource.captionLabel, &w.noiseExtSource.menu, &w.lfoWaveHeader, &w.lfoTriggerHeader,
                    &w.lfoSyncHeader, &w.sampleHoldHeader, &w.lfoWavePanel, &w.lfoTriggerPanel, &w.lfoSyncPanel,
                    &w.lfoSampleHoldPanel, &w.envelopePanel },
            false);
    for (auto* list : { &w.oscResendButtons, &w.lfoTabButtons })
        addEach (page, *list, false);
    addEach (page, w.envelopeTabButtons, false);
    addEach (page, w.envelopePresetButtons, false);
    addEach (page, w.sectionPresetButtons, false);
    addEach (page, w.filterModButtons, false);
    addEach (page, w.filterModLabels, false);
    addEach (page, w.filterModLeds, false);

    // The performance and effects pages' members are added by their own
    // configuration.

    // Top bar.
    addAll (w, { &w.topLogo, &w.titleLabel, &w.lastNrpnLabel });
    // addAll has just made both labels visible, so these two calls have to follow it: one label
    // stays shown only in diagnostic mode, the other is attached but hidden.
    w.lastNrpnLabel.setVisible (w.diagnosticMode);
    w.titleLabel.setVisible (false);
    // Added before the menu and tab buttons, so those lie in front of the overlay. The panel lies
    // above the overlay, and the menu controls added further down lie above both.
    addAll (w, { &w.topBarDismissOverlay, &w.topBarExpansionPanel }, false);
    addEach (w, w.topBarMenuButtons);
    w.addChildComponent (w.layoutModeButton);
    addEach (w, w.pageTabButtons);
    const char* const menuNames[] = { "A6 SETTINGS", "PROGRAM SETTINGS", "MIDI SETTINGS", "LIBRARIAN", "GENERATION" };
    // The button count drives the loop, so menuNames needs an entry for each button: index 0 gives
    // A6 SETTINGS, index 4 GENERATION.
    for (size_t i = 0; i < w.topBarMenuButtons.size(); ++i)
        w.topBarMenuButtons[i].setButtonText (menuNames[i]);
    // Here the tab count drives the loop, so pageTabButtons must hold at least tabCount buttons.
    for (int tab = 0; tab < A6PageTabs::tabCount; ++tab)
        w.pageTabButtons[(size_t) tab].setButtonText (A6PageTabs::getTabName (tab));
    const char* const lfoTabs[] = { "LFO 1", "LFO 2", "LFO 3", "SAMPLE & HOLD" };
    for (size_t i = 0; i < w.lfoTabButtons.size(); ++i)
        w.lfoTabButtons[i].setButtonText (lfoTabs[i]);
    for (size_t i = 0; i < w.envelopeTabButtons.size(); ++i)
        w.envelopeTabButtons[i].setButtonText ("ENV " + juce::String (i + 1));

    // The five menus' controls, hidden until their menu opens, with the
    // captions and button texts a picture needs.
    for (int menu = 0; menu < 5; ++menu)
        for (auto* c : w.getTopBarMenuControls (menu))
            w.addChildComponent (c);
    // These stack above the menus' controls, except for one that a menu's list has already added,
    // which stays where it was.
    for (auto* c : w.getGenerationResearchControls())
        w.addChildComponent (c);
    // Only captions are set; the blocks' menus get no entries or selection here. CTRL CH: appears
    // three times, so the text alone does not identify a block.
    const std::pair<MainComponent::MenuBlock*, const char*> captions[] = {
        { &w.oscSquareWidthFix, "SQR WIDTH FIX:" },
        { &w.envelopeTimeResponse, "ENVELOPE TIME RESPONSE:" },
        { &w.defaultPageChoice, "DEFAULT PAGE:" },
        { &w.defaultSidebarTopChoice, "SIDEBAR TOP:" },
        { &w.defaultSidebarBottomChoice, "SIDEBAR BOTTOM:" },
        { &w.digitalFxVisibility, "DIGITAL FX PARAMETERS:" },
        { &w.layoutColorChoice, "LAYOUT COLOR:" },
        { &w.defaultLedColorChoice, "DEFAULT LED COLOR:" },
        { &w.lcdColorChoice, "LCD COLOR:" },
        { &w.lcdScreenTypeChoice, "LCD SCREEN TYPE:" },
        { &w.valueBoxColorChoice, "VALUE BOX COLOR:" },
        { &w.dropdownMenuColorChoice, "DROPDOWN COLOR:" },
        { &w.programFontChoice, "FONT:" },
        { &w.midiInput, "A6 Input" },
        { &w.midiInputChannel, "CTRL CH:" },
        { &w.midiOutput, "A6 Output" },
        { &w.midiOutputChannel, "CTRL CH:" },
        { &w.midiControllerInput, "Controller" },
        { &w.midiControllerChannel, "CTRL CH:" },
        { &w.midiControllerMode, "CTRL MODE" },
        { &w.oscEngine, "OSC ENGINE:" },
        { &w.filterEngine, "FILTER ENGINE:" },
    };
    // The pairs are const, but their pointers lead to mutable members. dontSendNotification keeps
    // label listeners from reacting as if the caption had been edited.
    for (const auto& [block, caption] : captions)
        block->captionLabel.setText (caption, juce::dontSendNotification);
    const std::pair<MainComponent::LabelledButton*, const char*> switches[] = {
        { &w.diagnosticModeSetting, "DIAGNOSTIC MODE:" },
        { &w.unsavedWarningsSetting, "UNSAVED WARNINGS:" },
        { &w.autoSaveToolsSetting, "AUTO SAVE TOOLS:" },
    };
    for (const auto& [setting, caption] : switches)
    {
        setting->captionLabel.setText (caption, juce::dontSendNotification);
        // The button reads OFF whatever value the setting holds, since no setting is read here.
        setting->button.setButtonText ("OFF");
    }
    // setButtonText belongs to juce::Button, so different kinds of button can share this table.
    const std::pair<juce::Button*, const char*> buttons[] = {
        { &w.resetWarningsButton, "RESET WARNINGS" },  { &w.midiScanButton, "SCAN MIDI DEVICES" },
        { &w.midiOpenInputButton, "OPEN SELECT INPUT" }, { &w.midiOpenOutputButton, "OPEN SELECTED OUTPUT" },
        { &w.midiOpenControllerInputButton, "OPEN CONTROLLER INPUT" }, { &w.followIncomingToggle, "Follow incoming" },
        { &w.sendImmediatelyToggle, "Send immediately" }, { &w.sendAllButton, "Send Shown Values" },
        { &w.programSyncButton, "PROGRAM SYNC" },      { &w.bankSyncButton, "BANK SYNC" },
        { &w.systemSyncButton, "SYSTEM SYNC" },        { &w.createTagHashFileButton, "CREATE TAG HASH FILE" },
        { &w.generationAnalogDistortionButton, "ANALOG DIST" }, { &w.generationDigitalEffectsButton, "DIGITAL FX" },
        { &w.generationForceMonoButton, "MONO" },      { &w.generationForcePolyButton, "POLY" },
    };
    for (const auto& [button, text] : buttons)
        button->setButtonText (text);
    const char* const librarianButtons[] = { "SAVE PROGRAM", "LOAD PROGRAM", "SAVE MIX", "LOAD MIX", "SAVE BANK",
                                             "LOAD BANK", "SAVE ENVIRONMENT", "LOAD ENVIRONMENT", "IMPORT SYSEX",
                                             "EXPORT SYSEX", "SET STORAGE" };
    // Eleven texts are matched by position: index 0 is SAVE PROGRAM, index 10 SET STORAGE. If the
    // buttons are reordered, the texts must follow, or captions land on the wrong action.
    for (size_t i = 0; i < w.librarianActionButtons.size(); ++i)
        w.librarianActionButtons[i].setButtonText (librarianButtons[i]);
    for (size_t i = 0; i < w.generationCategoryButtons.size(); ++i)
        w.generationCategoryButtons[i].setButtonText (A6MenuTexts::generationCategoryNames[i]);
    // The table stores only character pointers, so the texts the two checklist functions return
    // must still exist when the loop below reads them.
    const std::pair<juce::Label*, const char*> labels[] = {
        { &w.a6SyncHeader, "SYNC SETTINGS" },         { &w.a6EngineHeader, "ENGINE SETTINGS" },
        { &w.a6GlobalHeader, "GLOBAL SETTINGS" },     { &w.programDefaultsBanner, "DEFAULTS" },
        { &w.programLookAndFeelBanner, "LOOK AND FEEL" }, { &w.midiConnectionBanner, "CONNECTION" },
        { &w.midiBehaviorBanner, "BEHAVIOR" },        { &w.librarianHeaderDisplay, "ORVANE FILES" },
        { &w.generationOptionLabels[0], "RANDOMIZE" }, { &w.generationOptionLabels[1], "VOICE MODE" },
        { &w.generationOptionLabels[2], "SAFE" },     { &w.generationRangeLabel, "EXPERIMENTAL" },
        { &w.a6GlobalPanelInfo, A6MenuTexts::panelTabChecklist() },
        { &w.a6GlobalMidiInfo, A6MenuTexts::midiTabChecklist() },
    };
    for (const auto& [label, text] : labels)
        label->setText (text, juce::dontSendNotification);
    const char* const sections[] = { "SETUP", "PROGRAMS", "MIXES", "BANKS", "ENVIRONMENT" };
    for (size_t i = 0; i < w.librarianSectionBanners.size(); ++i)
        w.librarianSectionBanners[i].setText (sections[i], juce::dontSendNotification);

    // Sidebar: both tool selectors with their tools, the details above the monitor.
    addAll (w, { &w.sidebarTopToolBox, &w.sidebarBottomToolBox });
    addAll (w, { &w.topSidebarPlaceholderLabel, &w.bottomSidebarPlaceholderLabel, &w.parameterDetailsDisplay,
                 &w.parameterHelpDisplay, &w.parameterHelpExpandButton, &w.logPane, &w.midiInMonitorButton,
                 &w.midiInMonitorLed, &w.midiOutMonitorButton, &w.midiOutMonitorLed, &w.copyLogButton,
                 &w.clearLogButton },
            false);
    // The items come from the window's own routine instead of a list typed here, so a picture
    // follows a change to the tools. The second argument differs between the boxes, so each
    // pairing must be kept.
    w.rebuildSidebarToolBoxItems (w.sidebarTopToolBox, 1);
    w.rebuildSidebarToolBoxItems (w.sidebarBottomToolBox, 2);
    w.midiInMonitorButton.setButtonText ("MIDI IN");
    w.midiOutMonitorButton.setButtonText ("MIDI OUT");
    w.copyLogButton.setButtonText ("COPY");
    w.clearLogButton.setButtonText ("CLEAR");

    // Bottom bar and the page overlays.
    addAll (w, { &w.patchNameDisplay, &w.bankBadge, &w.bankNameDisplay, &w.bankLeftButton, &w.bankRightButton,
                 &w.programDownButton, &w.programUpButton, &w.programGroupBadge, &w.programNumberBadge,
                 &w.numberEntryBadge, &w.numberDisplay, &w.bottomExpandButton, &w.mixSettingsButton,
                 &w.sequencerButton, &w.trackingButton, &w.clearKnobsButton, &w.programLed, &w.programLedLabel,
                 &w.mixLed, &w.mixLedLabel, &w.croutesButton });
    addEach (w, w.programGroupButtons);
    addEach (w, w.programGroupLabels);
    addEach (w, w.programDigitButtons);
    addEach (w, w.programDigitLabels);
    // Added after the bottom bar, so they cover its buttons where they overlap. The dismiss
    // overlay lies above the mix button and its caption, and the settings overlay above the
    // dismiss overlay.
    addAll (w, { &w.mixButton, &w.mixCaptionLabel, &w.mixSettingsDismissOverlay, &w.mixSettingsOverlay }, false);
    w.bottomExpandButton.setButtonText ("EXPAND");
    w.mixSettingsButton.setButtonText ("MIX SETTINGS");
    w.sequencerButton.setButtonText ("SEQUENCER");
    w.trackingButton.setButtonText ("TRACKING");
    w.clearKnobsButton.setButtonText ("CLEAR KNOBS");
    w.croutesButton.setButtonText ("CROUTES");
    w.bankLeftButton.setButtonText ("<");
    w.bankRightButton.setButtonText (">");
    w.programUpButton.setButtonText ("UP");
    w.programDownButton.setButtonText ("DOWN");
    w.bankBadge.setText ("BANK", juce::dontSendNotification);
    w.programGroupBadge.setText ("PROGRAM GROUP", juce::dontSendNotification);
    w.programNumberBadge.setText ("PROGRAM NUMBER", juce::dontSendNotification);
    w.numberEntryBadge.setText ("NUMBER", juce::dontSendNotification);
    w.numberDisplay.setText ("000", juce::dontSendNotification);
    w.bankNameDisplay.setText ("USER", juce::dontSendNotification);
    // Reads the first default name, so the library must hold it before this call.
    w.patchNameDisplay.setText (w.library.defaultProgramNames[0][0], juce::dontSendNotification);
    w.programLedLabel.setText ("PROGRAM", juce::dontSendNotification);
    w.mixLedLabel.setText ("MIX", juce::dontSendNotification);
    // Groups step by ten, padded to three digits: index 0 gives 000 and index 3 gives 030. The
    // buttons set the count, so there must be a label for each of them.
    for (size_t i = 0; i < w.programGroupButtons.size(); ++i)
        w.programGroupLabels[i].setText (juce::String ((int) i * 10).paddedLeft ('0', 3), juce::dontSendNotification);
    for (size_t i = 0; i < w.programDigitButtons.size(); ++i)
        w.programDigitLabels[i].setText (juce::String ((int) i), juce::dontSendNotification);

    // Popups over everything.
    addAll (w, { &w.parameterHelpDismissOverlay, &w.parameterHelpBanner, &w.parameterHelpDetailsDisplay, &w.parameterHelpIllustration,
                 &w.parameterHelpCloseButton, &w.creditsDismissOverlay, &w.creditsPanel },
            false);
}
