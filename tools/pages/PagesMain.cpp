#include "A6MixPayloadBuilder.h"
#include "MainComponentTestAccess.h"
#include "MessagePump.h"
#include "MouseEvents.h"
#include "TemporaryXdgFolders.h"
#include "WindowManagerAtoms.h"
#include "data/layout/A6PageTabs.h"
#include "data/sysex/A6ProgramDumpMappings.h"
#include "data/sysex/A6Sysex.h"
#include "data/util/A6Preferences.h"

#include <functional>
#include <iostream>
#include <string>

// Renders the main window as the standalone app builds it (no MIDI ports, no
// host), one PNG per page tab and one per named state, into
// <output folder>/<nn>-<name>[-<theme>][-<width>x<height>].png. Settings and
// data go to temporary folders that are removed afterwards, so the user's own
// files are never touched.
//
// Usage: orvane_pages [output folder] [--size WxH] [--theme light|red|black] [--lcd yellow|blue|black]
// [--led green|orange|red|white] [name ...];
// names are the page names ("performance", "lfos", "oscillators", "filters",
// "envelopes", "effects") and the states listed below. None renders
// everything. The window is 1280 x 1024 in the light layout colour (CLASSIC
// BLUE) with the YELLOW LCDs and GREEN LEDs unless the options say otherwise; a
// size, theme, LCD or LED colour other than those goes into the file names. The real program
// dump from the synth is applied first, as an incoming dump would be.

namespace
{
using Access = MainComponentTestAccess;

bool hasCallOutBox (juce::Component& parent)
{
    for (auto* child : parent.getChildren())
        if (dynamic_cast<juce::CallOutBox*> (child) != nullptr)
            return true;
    return false;
}

void closeCallOutBoxes (juce::Component& parent)
{
    for (auto* child : parent.getChildren())
        if (auto* box = dynamic_cast<juce::CallOutBox*> (child))
            box->dismiss();
    pumpMessagesUntil ([&] { return ! hasCallOutBox (parent); });
}

// The synth's real answer to an edit-buffer refresh, decoded as the window
// receives it.
bool decodeFixtureProgram (A6ProgramDumpMappings::AppliedProgramControls& program)
{
    juce::MemoryBlock dump;
    const auto file = juce::File (ORVANE_FIXTURES_DIR).getChildFile ("a6-program-user-000-edit-buffer.syx");
    if (! file.loadFileAsData (dump))
        return false;
    return A6ProgramDumpMappings::extractAppliedProgramControls (static_cast<const uint8_t*> (dump.getData()),
                                                                 static_cast<int> (dump.getSize()), program);
}

struct Renderer
{
    MainComponent& window;
    juce::File directory;
    juce::String suffix; // the theme and size when they are not the defaults
    juce::StringArray only;
    juce::StringArray written;
    bool failed = false;

    bool wanted (const juce::String& name) const { return only.isEmpty() || only.contains (name); }

    void save (int number, const juce::String& name)
    {
        const auto image = window.createComponentSnapshot (window.getLocalBounds(), true, 1.0f);
        const auto file =
            directory.getChildFile (juce::String (number).paddedLeft ('0', 2) + "-" + name + suffix + ".png");
        file.deleteFile();
        juce::FileOutputStream stream (file);
        juce::PNGImageFormat png;
        if (image.getWidth() != window.getWidth() || image.getHeight() != window.getHeight() || ! stream.openedOk() || ! png.writeImageToStream (image, stream))
        {
            std::cerr << "Could not write " << file.getFullPathName() << "\n";
            failed = true;
            return;
        }
        written.add (file.getFullPathName());
    }
};

// A page's name in the files: the tab's name in lower case.
juce::String pageName (int tab)
{
    return juce::String (A6PageTabs::getTabName (tab)).toLowerCase();
}

// A menu opened with its button; with `hover`, the mouse rests on the first
// control of the menu's help table.
void renderMenu (Renderer& r, int menu, int number, const char* name, bool hover)
{
    Access::selectPageTab (r.window, 1);
    Access::handleTopBarMenuButtonClicked (r.window, menu);
    if (hover)
    {
        auto* control = Access::getProgramSettingsHoverRows (r.window).front().back();
        const auto now = juce::Time::getCurrentTime();
        const juce::MouseEvent enter (juce::Desktop::getInstance().getMainMouseSource(), {}, {}, 0.0f, 0.0f, 0.0f,
                                      0.0f, 0.0f, control, control, now, {}, now, 1, false);
        r.window.mouseEnter (enter);
    }
    pumpMessagesFor (150);
    r.save (number, name);
    Access::closeTopBarMenu (r.window);
}

// A sidebar tool chosen in the upper pane, as its dropdown does it.
void showInUpperPane (MainComponent& window, int tool)
{
    Access::sidebarTopToolBox (window).setSelectedId (tool, juce::sendNotificationSync);
    pumpMessagesFor (100);
}

// A sidebar tool put straight into a pane, also one its dropdown offers only
// in some states (DIGITAL FX CONFIG beside the EFFECTS page); returns the tool
// it replaced.
int putToolInPane (MainComponent& window, juce::ComboBox& pane, int tool)
{
    const auto previousTool = pane.getSelectedId();
    Access::rebuildSidebarToolBoxItems (window, pane, tool);
    window.resized();
    return previousTool;
}

// Layout mode on PERFORMANCE, entered as the LAYOUT button does it, with the
// lower pane's tool and the selection the state shows; left again afterwards.
void renderLayoutMode (Renderer& r, int number, const char* name, int lowerTool, int topBarMenu,
                       const std::function<std::vector<juce::String> (MainComponent&)>& selection)
{
    auto& w = r.window;
    Access::diagnosticModeSetting (w).button.setToggleState (true, juce::dontSendNotification);
    Access::handleDiagnosticModeChanged (w);
    Access::selectPageTab (w, 0);
    auto& bottom = Access::sidebarBottomToolBox (w);
    const auto previousTool = putToolInPane (w, bottom, lowerTool);
    Access::handleLayoutModeButtonClicked (w);
    if (topBarMenu >= 0)
        Access::handleTopBarMenuButtonClicked (w, topBarMenu);
    Access::updateLayoutEditModeState (w);
    auto& overlay = Access::layoutEditOverlay (w);
    const auto ids = selection (w);
    overlay.selectTarget (ids.empty() ? juce::String() : ids.front());
    for (size_t i = 1; i < ids.size(); ++i)
        overlay.selectedTargetIds.push_back (ids[i]);
    if (overlay.onSelectionChanged)
        overlay.onSelectionChanged (overlay.primaryTargetId);
    pumpMessagesFor (200);
    r.save (number, name);
    if (topBarMenu >= 0)
        Access::closeTopBarMenu (w);
    overlay.selectTarget ({});
    Access::handleLayoutModeButtonClicked (w);
    putToolInPane (w, bottom, previousTool);
    Access::diagnosticModeSetting (w).button.setToggleState (false, juce::dontSendNotification);
    Access::handleDiagnosticModeChanged (w);
    pumpMessagesFor (100);
}

// The first shown page button with both colour rows, else any shown page button.
std::vector<juce::String> shownColouredButton (MainComponent& w)
{
    const auto* fallback = static_cast<const LayoutOverrideModel::Target*> (nullptr);
    for (const auto& target : Access::layoutStore (w).targets)
    {
        if (target.component == nullptr || ! target.component->isShowing() || ! target.metadata.supportsButtonStyle
            || ! Access::pageContent (w).isParentOf (target.component)
            || ! Access::layoutEditOverlay (w).shouldShowTarget (target))
            continue;
        if (target.metadata.supportsLedColor)
            return { target.id };
        if (fallback == nullptr)
            fallback = &target;
    }
    return fallback != nullptr ? std::vector<juce::String> { fallback->id } : std::vector<juce::String>();
}

// The first shown layout targets of a kind ("slider", "button") on the page.
std::vector<juce::String> shownPageTargetsOfType (MainComponent& w, const juce::String& type, size_t count)
{
    std::vector<juce::String> ids;
    for (const auto& target : Access::layoutStore (w).targets)
        if (ids.size() < count && target.type == type && target.component != nullptr
            && target.component->isShowing() && Access::pageContent (w).isParentOf (target.component)
            && Access::layoutEditOverlay (w).shouldShowTarget (target))
            ids.push_back (target.id);
    return ids;
}

// The named states: something opened over a page, or a page's other tabs.
// Later additions (alerts) join this list.
struct NamedState
{
    const char* name;
    std::function<void (Renderer&)> render;
};

const NamedState states[] = {
    { "range-popup",
      [] (Renderer& r)
      {
          Access::selectPageTab (r.window, 3);
          auto* control = Access::findControlById (r.window, "filter1.frequency");
          control->showCustomRangePopup (control->knob);
          if (! pumpMessagesUntil ([&] { return hasCallOutBox (r.window); }))
              std::cerr << "The range popup did not open.\n";
          r.save (6, "range-popup");
          closeCallOutBoxes (r.window);
      } },
    { "mod-overlay",
      [] (Renderer& r)
      {
          Access::selectPageTab (r.window, 2);
          Access::toggleModOverlay (r.window, "OSC1 MOD1", ModOverlayPanel::TabSet::oscillatorMods);
          pumpMessagesFor (100);
          r.save (7, "mod-overlay");
          Access::modOverlay (r.window).setVisible (false);
      } },
    { "lfo-tabs",
      [] (Renderer& r)
      {
          Access::selectPageTab (r.window, 1);
          for (int tab = 0; tab < 4; ++tab)
          {
              Access::lfoTabButtons (r.window)[(size_t) tab].triggerClick();
              pumpMessagesFor (300);
              r.save (8 + tab, "lfos-" + juce::String (tab < 3 ? "lfo" + juce::String (tab + 1) : "sh"));
          }
          Access::lfoTabButtons (r.window)[0].triggerClick();
          pumpMessagesFor (100);
      } },
    { "envelope-tabs",
      [] (Renderer& r)
      {
          Access::selectPageTab (r.window, 4);
          for (int tab = 0; tab < 3; ++tab)
          {
              Access::envelopeTabButtons (r.window)[(size_t) tab].triggerClick();
              pumpMessagesFor (300);
              r.save (12 + tab, "envelopes-env" + juce::String (tab + 1));
          }
      } },
    { "mod-overlay-env2",
      [] (Renderer& r)
      {
          Access::selectPageTab (r.window, 4);
          Access::envelopeTabButtons (r.window)[1].triggerClick();
          Access::toggleModOverlay (r.window, "ENV 2 MOD 3", ModOverlayPanel::TabSet::envelope2Mods);
          pumpMessagesFor (300);
          r.save (15, "mod-overlay-env2-mod3");
          Access::modOverlay (r.window).setVisible (false);
          Access::envelopeTabButtons (r.window)[0].triggerClick();
          pumpMessagesFor (100);
      } },
    { "trigger-popup",
      [] (Renderer& r)
      {
          Access::selectPageTab (r.window, 4);
          Access::showEnvelopeTriggerOverlay (r.window, false);
          pumpMessagesFor (300);
          r.save (16, "trigger-popup");
          Access::envelopeTriggerOverlay (r.window).closeButton.triggerClick();
          pumpMessagesFor (100);
      } },
    { "sequencer-panel",
      [] (Renderer& r)
      {
          Access::selectPageTab (r.window, 0);
          auto& panel = Access::sequencerOverlay (r.window);
          panel.setVisible (true);
          r.window.resized();
          panel.toFront (false);
          pumpMessagesFor (100);
          r.save (17, "sequencer-panel");
          panel.closeButton.triggerClick();
          pumpMessagesFor (100);
      } },
    // The five top-bar menus open over the LFOs page, PROGRAM SETTINGS also
    // with the help of the control under the mouse.
    { "menu-a6-settings", [] (Renderer& r) { renderMenu (r, 0, 18, "menu-a6-settings", false); } },
    { "menu-program-settings", [] (Renderer& r) { renderMenu (r, 1, 19, "menu-program-settings", false); } },
    { "menu-program-settings-hover", [] (Renderer& r) { renderMenu (r, 1, 20, "menu-program-settings-hover", true); } },
    { "menu-midi-settings", [] (Renderer& r) { renderMenu (r, 2, 21, "menu-midi-settings", false); } },
    { "menu-librarian", [] (Renderer& r) { renderMenu (r, 3, 22, "menu-librarian", false); } },
    { "menu-generation", [] (Renderer& r) { renderMenu (r, 4, 23, "menu-generation", false); } },
    { "menu-generation-diagnostic",
      [] (Renderer& r)
      {
          // The research tools of diagnostic mode, after TAG REF found no
          // MIDI output to ask the synth through.
          auto& w = r.window;
          Access::diagnosticModeSetting (w).button.setToggleState (true, juce::dontSendNotification);
          Access::handleDiagnosticModeChanged (w);
          Access::selectPageTab (w, 1);
          Access::handleTopBarMenuButtonClicked (w, 4);
          Access::captureCurrentA6ProgramAsBassReference (w);
          pumpMessagesFor (150);
          r.save (50, "menu-generation-diagnostic");
          Access::closeTopBarMenu (w);
          Access::diagnosticModeSetting (w).button.setToggleState (false, juce::dontSendNotification);
          Access::handleDiagnosticModeChanged (w);
      } },
    { "clear-knobs-prompt",
      [] (Renderer& r)
      {
          Access::selectPageTab (r.window, 0);
          Access::showClearCustomKnobRangesPrompt (r.window);
          pumpMessagesFor (100);
          r.save (24, "clear-knobs-prompt");
          if (auto* alert = Access::alertOverlay (r.window).getOpenAlert())
              alert->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey));
          pumpMessagesFor (100);
      } },
    { "midi-control",
      [] (Renderer& r)
      {
          // MIDI CONTROL in the upper pane after a learn, and the last-NRPN
          // line of diagnostic mode.
          auto& w = r.window;
          Access::selectPageTab (w, 3);
          Access::diagnosticModeSetting (w).button.setToggleState (true, juce::dontSendNotification);
          Access::handleDiagnosticModeChanged (w);
          Access::rebuildSidebarToolBoxItems (w, Access::sidebarTopToolBox (w), 7);
          Access::selectedMidiControlTargetId (w) = "filter1.frequency";
          Access::midiControlQueues (w).learnArmed = true;
          Access::midiControlQueues (w).queueLearnCandidate ({ A6MidiControlAssignment::fourteenBitCc, 3, 1, 33 }, {},
                                                            false, 0);
          auto& link = Access::midiLink (w);
          link.lastReceivedNrpnChannel = 1;
          link.lastReceivedNrpn = a6Parameters[(size_t) findA6ParameterIndexById ("filter1.frequency")].nrpn;
          link.lastReceivedNrpnValue = 2222;
          w.timerCallback();
          w.resized();
          pumpMessagesFor (100);
          r.save (25, "midi-control");
      } },
    { "program-selection",
      [] (Renderer& r)
      {
          // The card over the filters page, filtered by "bass": the slots
          // without that tag are grey, the selected USER 000 is lit.
          auto& w = r.window;
          Access::selectPageTab (w, 3);
          auto& library = Access::library (w);
          for (const auto slot : { 0, 3, 17, 18, 33, 64, 65, 100, 127 })
              library.currentProgramTags[0][(size_t) slot] = { "bass" };
          library.currentProgramTags[0][17].add ("dark");
          Access::showProgramSelectionPanel (w);
          auto& bass = Access::tagButtons (w)[1];
          bass.setToggleState (true, juce::dontSendNotification);
          bass.onClick();
          pumpMessagesFor (150);
          r.save (26, "program-selection");
          Access::collapseBottomBarExpansion (w);
          pumpMessagesFor (100);
      } },
    { "rename-overlay",
      [] (Renderer& r)
      {
          auto& w = r.window;
          Access::selectPageTab (w, 3);
          Access::midiLink (w).a6ModeConfirmed = true;
          Access::showCurrentProgramRenamePrompt (w);
          pumpMessagesFor (150);
          r.save (27, "rename-overlay");
          if (auto* overlay = Access::programRenameOverlay (w).get())
              overlay->cancel();
          pumpMessagesUntil ([&] { return Access::programRenameOverlay (w) == nullptr; });
      } },
    { "effects-multi-tap-delay",
      [] (Renderer& r)
      {
          // The effect with every grid row in use, chosen as a received
          // selection would choose it.
          Access::selectPageTab (r.window, 5);
          Access::selectDigitalEffectByOrderIndex (r.window, 14, false, true);
          pumpMessagesFor (300);
          r.save (28, "effects-multi-tap-delay");
      } },
    { "mix-settings",
      [] (Renderer& r)
      {
          // MIX SETTINGS over the performance page, showing a Mix as its read
          // would bring it: four channels split over the keyboard, the first
          // two enabled.
          // The overlay opens on a Mix bank only: MIX (USER), three banks up.
          // The states rendered before this one leave edits the bank keys'
          // unsaved-changes question would stop at.
          auto& w = r.window;
          Access::selectPageTab (w, 0);
          Access::programHasUnsavedEdits (w) = false;
          Access::cycleBank (w, 3);
          pumpMessagesFor (50);
          Access::mixSettingsButton (w).onClick();
          A6MixPayloadBuilder mix;
          mix.defaultChannels().name ("Stage Split");
          for (int channel = 0; channel < 4; ++channel)
          {
              A6Sysex::MixChannelData data;
              data.program = channel * 9;
              data.lowKey = 24 + channel * 24;
              data.highKey = 47 + channel * 24;
              data.output = channel % 2 == 0 ? 1 : 2;
              data.midiChannel = channel;
              data.useKeys = channel < 2;
              data.enabled = channel < 2;
              mix.channel (channel, data);
          }
          Access::cacheA6MixPayloadForSlot (w, mix.payload(), 3, 0,
                                            "CURRENT MIX " + juce::String::fromUTF8 ("\xe2\x80\x9c") + "Stage Split"
                                                + juce::String::fromUTF8 ("\xe2\x80\x9d") + " LOADED");
          pumpMessagesFor (150);
          r.save (40, "mix-settings");
          Access::mixSettingsOverlay (w).closeButton.onClick();
          Access::cycleBank (w, -3);
          pumpMessagesFor (100);
      } },
    { "credits",
      [] (Renderer& r)
      {
          auto& w = r.window;
          Access::selectPageTab (w, 0);
          w.mouseDown (pressOn (Access::topLogo (w), juce::ModifierKeys::leftButtonModifier));
          pumpMessagesFor (100);
          r.save (41, "credits");
          auto& around = Access::creditsDismissOverlay (w);
          around.mouseDown (pressOn (around, juce::ModifierKeys::leftButtonModifier));
          pumpMessagesFor (100);
      } },
    { "help-expanded",
      [] (Renderer& r)
      {
          // PARAMETER HELP in the lower pane on ENV 1's attack level, expanded.
          auto& w = r.window;
          Access::selectPageTab (w, 4);
          auto& bottom = Access::sidebarBottomToolBox (w);
          const auto previousTool = putToolInPane (w, bottom, 6);
          if (auto* control = Access::findControlById (w, "env1.attacklevel"))
              Access::updateSelectedParameterInfo (w, control->info, control->getCurrentRaw(),
                                                   A6ParameterDetails::ParameterDetailsControlSource::app, false);
          w.resized();
          if (! Access::parameterHelpExpandButton (w).isEnabled())
              std::cerr << "ENV 1 ATTACK LEVEL has no help to expand.\n";
          Access::parameterHelpExpandButton (w).onClick();
          pumpMessagesFor (150);
          r.save (42, "help-expanded");
          Access::parameterHelpCloseButton (w).onClick();
          putToolInPane (w, bottom, previousTool);
          pumpMessagesFor (100);
      } },
    { "digital-fx-config",
      [] (Renderer& r)
      {
          // DIGITAL FX CONFIG (a diagnostic-mode tool) in the upper pane
          // beside the EFFECTS page, on the first delay time of Multi Tap Delay.
          auto& w = r.window;
          Access::diagnosticModeSetting (w).button.setToggleState (true, juce::dontSendNotification);
          Access::handleDiagnosticModeChanged (w);
          Access::selectPageTab (w, 5);
          Access::selectDigitalEffectByOrderIndex (w, 14, false, true);
          auto& top = Access::sidebarTopToolBox (w);
          const auto previousTool = putToolInPane (w, top, 11);
          Access::handleEffectParameterMouseSelection (w, &Access::digitalFxSliders (w)[1][0]);
          w.resized();
          pumpMessagesFor (300);
          r.save (43, "digital-fx-config");
          putToolInPane (w, top, previousTool);
          pumpMessagesFor (100);
      } },
    { "bank-sync-differences",
      [] (Renderer& r)
      {
          // A Bank Sync of PRESET2 whose synth renamed three slots: the read's
          // buffer as the synth's 128 dumps leave it, then the pump's
          // comparison with the environment's names.
          auto& w = r.window;
          Access::selectPageTab (w, 0);
          auto& library = Access::library (w);
          juce::MemoryBlock fixture;
          juce::File (ORVANE_FIXTURES_DIR).getChildFile ("a6-program-user-000-edit-buffer.syx").loadFileAsData (fixture);
          auto payload = A6Sysex::unpackProgramDumpPayload (static_cast<const uint8_t*> (fixture.getData()),
                                                            (int) fixture.getSize());
          library.selectedBankIndex = 2;
          Access::refreshLibrarianSelectionDisplay (w);
          library.clearBankReadBuffer();
          library.bankReadBank = 2;
          for (int slot = 0; slot < 128; ++slot)
          {
              const auto renamed = slot == 12 || slot == 57 || slot == 101;
              auto name = renamed ? "Renamed " + juce::String (slot) : library.currentProgramNames[2][(size_t) slot];
              A6Sysex::writeProgramName (payload, name.toStdString());
              const auto bytes = A6Sysex::buildProgramDumpWithHeader (payload, 0, 2, slot);
              library.fileBankReadDump (slot, juce::MemoryBlock (bytes.data(), bytes.size()), std::move (name), true);
          }
          Access::midiLink (w).bankReadMode = (int) A6MidiLinkState::bankSync;
          Access::midiLink (w).bankCompareReady = true;
          w.timerCallback();
          pumpMessagesFor (100);
          r.save (29, "bank-sync-differences");
          if (auto* alert = Access::alertOverlay (w).getOpenAlert())
              alert->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey));
          pumpMessagesFor (100);
          library.clearBankReadBuffer();
          library.selectedBankIndex = 0;
          Access::refreshLibrarianSelectionDisplay (w);
      } },
    // The control tools in the upper pane, each with something to show.
    { "morph-knob",
      [] (Renderer& r)
      {
          auto& w = r.window;
          Access::selectPageTab (w, 3);
          auto& morph = Access::morphState (w);
          morph.slots[0] = { MorphSlot::SourceKind::parameter, "filter1.frequency", {}, -1, false, 600, 3400, 0 };
          morph.slots[1] = { MorphSlot::SourceKind::parameter, "filter1.resonance", {}, -1, false, 4095, 1000, 0 };
          morph.slots[2] = { MorphSlot::SourceKind::interfaceNrpn, {}, "VOICE MIX PAN", 3073, true, 0, 4095, 2048 };
          Access::handleMorphKnobValueChanged (w, false);
          showInUpperPane (w, 3);
          r.save (30, "morph-knob");
          showInUpperPane (w, 1);
      } },
    { "macros",
      [] (Renderer& r)
      {
          auto& w = r.window;
          Access::selectPageTab (w, 3);
          auto& ids = Access::macroTargetIds (w);
          ids[0] = "filter1.frequency";
          ids[1] = "filter1.resonance";
          ids[2] = "__interface:3072";
          ids[6] = "osc1.pwm";
          Access::refreshAllMacroMirrors (w);
          Access::selectMacroControl (w, 0);
          showInUpperPane (w, 4);
          r.save (31, "macros");
          showInUpperPane (w, 1);
      } },
    { "notes",
      [] (Renderer& r)
      {
          auto& w = r.window;
          Access::selectPageTab (w, 3);
          Access::library (w).currentProgramNotes[0][0] =
              "Warm pad for the intro.\nFILTER 1 opens with the mod wheel; keep RESONANCE under 40.";
          showInUpperPane (w, 5);
          r.save (32, "notes");
          showInUpperPane (w, 1);
      } },
    { "section-presets",
      [] (Renderer& r)
      {
          // PORTAMENTO's user presets over the PERFORMANCE page.
          Access::selectPageTab (r.window, 0);
          Access::sectionPresetButtons (r.window)[6].triggerClick();
          pumpMessagesFor (150);
          r.save (33, "section-presets");
          if (auto& overlay = Access::sectionUserPresetOverlay (r.window))
              overlay->closeButton.triggerClick();
          pumpMessagesFor (100);
      } },
    { "generation-bass",
      [] (Renderer& r)
      {
          // GENERATION in diagnostic mode after BASS, without a MIDI output.
          auto& w = r.window;
          Access::selectPageTab (w, 3);
          Access::diagnosticModeSetting (w).button.setToggleState (true, juce::dontSendNotification);
          Access::handleDiagnosticModeChanged (w);
          Access::handleGenerationCategoryClicked (w, 0);
          Access::handleTopBarMenuButtonClicked (w, 4);
          pumpMessagesFor (300);
          r.save (34, "generation-bass");
          Access::closeTopBarMenu (w);
          pumpMessagesFor (100);
          r.save (35, "generation-bass-filters");
      } },
    { "layout-mode",
      [] (Renderer& r)
      {
          // A knob selected: LAYOUT EDIT above, PARAMETER ATTRIBUTES below.
          renderLayoutMode (r, 51, "layout-mode", 9, -1,
                            [] (MainComponent& w) { return shownPageTargetsOfType (w, "slider", 1); });
      } },
    { "layout-properties",
      [] (Renderer& r)
      {
          // A button selected: PARAMETER PROPERTIES below with its colour rows.
          renderLayoutMode (r, 52, "layout-properties", 10, -1,
                            [] (MainComponent& w) { return shownColouredButton (w); });
      } },
    { "layout-two-selected",
      [] (Renderer& r)
      {
          renderLayoutMode (r, 53, "layout-two-selected", 10, -1,
                            [] (MainComponent& w) { return shownPageTargetsOfType (w, "slider", 2); });
      } },
    { "layout-midi-menu",
      [] (Renderer& r)
      {
          // MIDI SETTINGS open: only the menu's items are offered.
          renderLayoutMode (r, 54, "layout-midi-menu", 9, 2, [] (MainComponent&) { return std::vector<juce::String>(); });
      } },
};

struct Options
{
    juce::String folder = "pages";
    int width = MainComponent::designWidth, height = MainComponent::designHeight;
    int layout = 1; // CLASSIC BLUE, LIMITED RED, VARN BLACK
    int lcd = 1;    // YELLOW, BLUE, BLACK
    int led = 1;    // GREEN, ORANGE, RED, WHITE
    juce::StringArray names;
};

bool parseOptions (int argc, char** argv, Options& options)
{
    bool folderGiven = false;
    for (int i = 1; i < argc; ++i)
    {
        const juce::String argument (argv[i]);
        if ((argument == "--size" || argument == "--theme") && i + 1 >= argc)
            return false;
        if (argument == "--size")
        {
            const juce::String size (argv[++i]);
            options.width = size.upToFirstOccurrenceOf ("x", false, false).getIntValue();
            options.height = size.fromFirstOccurrenceOf ("x", false, false).getIntValue();
            if (options.width < 1 || options.height < 1 || options.width > 4096 || options.height > 4096)
                return false;
        }
        else if (argument == "--theme" && i + 1 < argc)
        {
            options.layout = juce::StringArray ({ "light", "red", "black" }).indexOf (argv[++i]) + 1;
            if (options.layout < 1)
                return false;
        }
        else if (argument == "--led" && i + 1 < argc)
        {
            options.led = juce::StringArray ({ "green", "orange", "red", "white" }).indexOf (argv[++i]) + 1;
            if (options.led < 1)
                return false;
        }
        else if (argument == "--lcd" && i + 1 < argc)
        {
            options.lcd = juce::StringArray ({ "yellow", "blue", "black" }).indexOf (argv[++i]) + 1;
            if (options.lcd < 1)
                return false;
        }
        else if (! folderGiven)
        {
            options.folder = argument;
            folderGiven = true;
        }
        else
            options.names.add (argument);
    }
    return true;
}

// The theme is chosen as a user would have chosen it: stored in the settings
// before the window starts, which then applies it itself.
bool selectAppearance (const TemporaryXdgFolders& folders, const Options& options)
{
    namespace Keys = A6Preferences::Keys;
    juce::PropertiesFile::Options settingsOptions;
    settingsOptions.storageFormat = juce::PropertiesFile::storeAsXML;
    juce::PropertiesFile settings (folders.orvaneConfigFolder().getChildFile ("Orvane.settings"), settingsOptions);
    settings.setValue (Keys::layoutColor, options.layout);
    settings.setValue (Keys::defaultLedColor, options.led);
    for (const auto* key : { Keys::lcdColor, Keys::valueBoxColor, Keys::dropdownMenuColor })
        settings.setValue (key, options.lcd);
    settings.setValue (Keys::programFont, 1);
    return settings.save();
}
} // namespace

int main (int argc, char** argv)
{
    Options options;
    if (! parseOptions (argc, argv, options))
    {
        std::cerr << "Usage: orvane_pages [output folder] [--size WxH] [--theme light|red|black] "
                     "[--lcd yellow|blue|black] [--led green|orange|red|white] [name ...]\n";
        return 2;
    }

    const TemporaryXdgFolders folders;
    // Before JUCE opens the display, so the window can open on a bare X server.
    ensureWindowManagerAtoms();
    juce::ScopedJuceInitialiser_GUI gui;
    if (! selectAppearance (folders, options))
    {
        std::cerr << "Cannot write the settings of the chosen theme.\n";
        return 1;
    }

    const auto directory = juce::File::getCurrentWorkingDirectory().getChildFile (options.folder);
    if (! directory.createDirectory())
    {
        std::cerr << "Cannot create " << directory.getFullPathName() << "\n";
        return 1;
    }

    A6ProgramDumpMappings::AppliedProgramControls program;
    if (! decodeFixtureProgram (program))
    {
        std::cerr << "The program dump a6-program-user-000-edit-buffer.syx could not be read or decoded.\n";
        return 1;
    }

    int status = 0;
    {
        MainComponent window (true, nullptr, false, nullptr);
        window.setSize (options.width, options.height);
        Access::applyProgramControlsToMappedControls (window, program);
        // On screen, as in the app: the range popup takes the keyboard focus.
        window.addToDesktop (0);
        window.setVisible (true);

        juce::String suffix;
        if (options.layout != 1)
            suffix << (options.layout == 2 ? "-red" : "-black");
        if (options.lcd != 1)
            suffix << (options.lcd == 2 ? "-lcdblue" : "-lcdblack");
        if (options.led != 1)
            suffix << "-led" << juce::StringArray ({ "orange", "red", "white" })[options.led - 2];
        if (options.width != MainComponent::designWidth || options.height != MainComponent::designHeight)
            suffix << "-" << options.width << "x" << options.height;
        Renderer renderer { window, directory, suffix, options.names, {}, false };

        for (int tab = 0; tab < A6PageTabs::tabCount; ++tab)
        {
            if (! renderer.wanted (pageName (tab)))
                continue;
            Access::selectPageTab (window, tab);
            // The deferred panel refreshes, the oscillator waves' last one at 240 ms.
            pumpMessagesFor (300);
            renderer.save (tab, pageName (tab));
        }
        for (const auto& state : states)
            if (renderer.wanted (state.name))
                state.render (renderer);

        for (const auto& file : renderer.written)
            std::cout << file << "\n";
        if (renderer.failed || renderer.written.isEmpty())
            status = 1;
        window.removeFromDesktop();
    }
    // Delayed work the window posted (the last deferred refreshes) still
    // runs, finds the window gone and ends, as in the app's running loop.
    pumpMessagesFor (400);
    return status;
}
