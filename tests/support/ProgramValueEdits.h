/*
 * Builds lists of labelled actions, each of which changes a value in a window through the control
 * that shows it. interfaceSettingEdits returns a fixed table, and modTabEdits generates its list
 * from the tabs in A6ModRouting. Building a list touches no window: an action looks up its control
 * through MainComponentTestAccess when it is called. Menus and sliders notify synchronously and
 * buttons have their onClick called directly, so those handlers have run when the action returns.
 */
#pragma once

#include "MainComponentTestAccess.h"

#include "data/params/A6ModRouting.h"

#include <algorithm>
#include <functional>
#include <vector>

// The program's values that neither a parameter control nor the EFFECTS page
// holds, each changed as the musician changes it in the window: every
// interface setting a Program holds (the PERFORMANCE and FILTERS pages', the
// engine optimizers) and every field of every mod tab.
namespace ProgramValueEdits
{
using Access = MainComponentTestAccess;

struct Edit
{
    juce::String what;
    // Holds no window, so one list can be run on several windows in turn.
    std::function<void (MainComponent&)> act;
};

// Another item than the one shown.
inline void chooseAnother (juce::ComboBox& box)
{
    const auto items = box.getNumItems();
    // With no second item there is nothing else to choose, so the box stays as it is and sends no
    // notification.
    if (items < 2)
        return;
    // Wraps from the last item to the first: of 4 items, index 3 leads to 0. With nothing selected
    // the index is -1, which counts as 0 here, so item 1 is chosen.
    const auto next = (std::max (0, box.getSelectedItemIndex()) + 1) % items;
    box.setSelectedItemIndex (next, juce::sendNotificationSync);
}

inline void turn (juce::Slider& slider, double value)
{
    // An absolute value, unlike the step in chooseAnother. JUCE limits it to the slider's range
    // and notifies only on a change, so a slider already at this value stays silent.
    slider.setValue (value, juce::sendNotificationSync);
}

// Every interface setting a Program holds, each changed as the musician
// changes it.
inline std::vector<Edit> interfaceSettingEdits()
{
    // Wraps a getter into an action. The getter is a plain function pointer captured by copy, so
    // the action stays valid after this function returns. Calling onClick directly skips JUCE's
    // own click handling, such as flipping a toggle state, and it must be set, as calling an empty
    // std::function throws.
    const auto click = [] (juce::Button& (*button) (MainComponent&) )
    { return [button] (MainComponent& w) { button (w).onClick(); }; };
    // The same wrapping for a menu. The choice is relative to the one shown: on a two-item menu,
    // running the action twice goes from index 0 to 1 and back to 0.
    const auto choose = [] (juce::ComboBox& (*box) (MainComponent&) )
    { return [box] (MainComponent& w) { chooseAnother (box (w)); }; };
    // The getters spell out their reference return type because a lambda would otherwise deduce a
    // value and not convert to the pointer type the helpers take.
    return {
        { "PITCH WHEEL TOP CURVE", [] (MainComponent& w) { Access::wheelTopCurveGroup (w).curveDisplay.onClick(); } },
        { "PITCH WHEEL BOTTOM CURVE",
          [] (MainComponent& w) { Access::wheelBottomCurveGroup (w).curveDisplay.onClick(); } },
        { "MOD WHEEL CURVE", [] (MainComponent& w) { Access::modWheelCurveGroup (w).curveDisplay.onClick(); } },
        { "PITCH WHEEL OSC 1",
          click ([] (MainComponent& w) -> juce::Button& { return Access::wheelOsc1 (w).button; }) },
        { "PITCH WHEEL OSC 2",
          click ([] (MainComponent& w) -> juce::Button& { return Access::wheelOsc2 (w).button; }) },
        { "PORTAMENTO CURVE", [] (MainComponent& w) { Access::portamentoCurveGroup (w).curveDisplay.onClick(); } },
        { "PORTAMENTO ENABLE",
          click ([] (MainComponent& w) -> juce::Button& { return Access::portamentoEnable (w).button; }) },
        { "PORTAMENTO OSC ENABLE",
          choose ([] (MainComponent& w) -> juce::ComboBox& { return Access::portamentoOscEnable (w).menu; }) },
        { "PORTAMENTO FILTER ENABLE",
          choose ([] (MainComponent& w) -> juce::ComboBox& { return Access::portamentoFilterEnable (w).menu; }) },
        { "PORTAMENTO MODE",
          choose ([] (MainComponent& w) -> juce::ComboBox& { return Access::portamentoMode (w).menu; }) },
        { "PORTAMENTO SPEED",
          choose ([] (MainComponent& w) -> juce::ComboBox& { return Access::portamentoSpeed (w).menu; }) },
        { "PORTAMENTO KEYBOARD",
          choose ([] (MainComponent& w) -> juce::ComboBox& { return Access::portamentoKeyboard (w).menu; }) },
        { "ARP TYPE", choose ([] (MainComponent& w) -> juce::ComboBox& { return Access::arpType (w).menu; }) },
        { "ARP SYNC SOURCE",
          choose ([] (MainComponent& w) -> juce::ComboBox& { return Access::arpSyncSource (w).menu; }) },
        { "ARP STEP SIZE", choose ([] (MainComponent& w) -> juce::ComboBox& { return Access::arpStepSize (w).menu; }) },
        { "ARP CHORD", click ([] (MainComponent& w) -> juce::Button& { return Access::arpChord (w).button; }) },
        { "ARP CENTER", click ([] (MainComponent& w) -> juce::Button& { return Access::arpCenter (w).button; }) },
        { "ARP LATCH", click ([] (MainComponent& w) -> juce::Button& { return Access::arpLatch (w).button; }) },
        { "ARP RUN", click ([] (MainComponent& w) -> juce::Button& { return Access::arpRun (w).button; }) },
        { "ARP TRIGGER ENABLE",
          click ([] (MainComponent& w) -> juce::Button& { return Access::arpTrigger (w).button; }) },
        { "ARP TRIGGER SOURCE TYPE",
          choose ([] (MainComponent& w) -> juce::ComboBox& { return Access::arpTriggerPanel (w).sourceCategoryBox; }) },
        { "ARP TRIGGER LEVEL", [] (MainComponent& w) { turn (Access::arpTriggerPanel (w).levelGroup.knob, -35.0); } },
        { "ARP TRIGGER TYPE",
          choose ([] (MainComponent& w) -> juce::ComboBox& { return Access::arpTriggerPanel (w).triggerTypeBox; }) },
        { "ARP RE-TRIGGER",
          click ([] (MainComponent& w) -> juce::Button& { return Access::arpTriggerPanel (w).freeRunButton; }) },
        { "ARP TRIGGER VOX",
          choose ([] (MainComponent& w) -> juce::ComboBox& { return Access::arpTriggerPanel (w).triggerVoxBox; }) },
        { "ARP TRIGGER MODE",
          choose ([] (MainComponent& w) -> juce::ComboBox& { return Access::arpTriggerPanel (w).arpTriggerModeBox; }) },
        { "FILTER FEEDBACK",
          click ([] (MainComponent& w) -> juce::Button& { return Access::filterFeedbackButton (w); }) },
        { "FILTER BYPASS", click ([] (MainComponent& w) -> juce::Button& { return Access::filterBypassButton (w); }) },
        { "BP INVERT", click ([] (MainComponent& w) -> juce::Button& { return Access::bpInvertButton (w); }) },
        { "FILTER 2 INPUT",
          choose ([] (MainComponent& w) -> juce::ComboBox& { return Access::filter2Input (w).menu; }) },
        { "NOISE/EXT SOURCE",
          choose ([] (MainComponent& w) -> juce::ComboBox& { return Access::noiseExtSource (w).menu; }) },
        { "CLOCK START", choose ([] (MainComponent& w) -> juce::ComboBox& { return Access::clockStart (w).menu; }) },
        { "CLOCK MOD VOX", choose ([] (MainComponent& w) -> juce::ComboBox& { return Access::clockModVox (w).menu; }) },
        { "KEYBOARD POLYPHONY",
          choose ([] (MainComponent& w) -> juce::ComboBox& { return Access::polyphony (w).menu; }) },
        { "KEYBOARD ASSIGN", choose ([] (MainComponent& w) -> juce::ComboBox& { return Access::keyAssign (w).menu; }) },
        { "OSC ENGINE", choose ([] (MainComponent& w) -> juce::ComboBox& { return Access::oscEngine (w).menu; }) },
        { "FILTER ENGINE",
          choose ([] (MainComponent& w) -> juce::ComboBox& { return Access::filterEngine (w).menu; }) },
    };
}

// Every field of every mod tab, changed in the mod overlay: the enable, a
// source of another category, another destination where the tab has more
// than one, a level and an offset.
inline std::vector<Edit> modTabEdits()
{
    std::vector<Edit> edits;
    for (int set = 0; set < A6ModRouting::tabSetCount; ++set)
    {
        // A set covers a run of tab indices: firstTab 4 with tabCount 3 would give tabs 4, 5 and
        // 6.
        const auto info = A6ModRouting::getTabSet (set);
        for (int tab = info.firstTab; tab < info.firstTab + info.tabCount; ++tab)
        {
            const juce::String name (A6ModRouting::tabNames[(size_t) tab]);
            // The tabs share one overlay and its controls, so each action opens its own tab first
            // and does not rely on the edit before it. name and set are captured by copy because
            // the actions run after the loop has ended.
            const auto open = [name, set] (MainComponent& w)
            {
                auto& overlay = Access::modOverlay (w);
                // The call toggles, so it is skipped when this tab is already showing. Visibility
                // is tested too, since the name alone does not tell whether the overlay is on
                // screen.
                if (! overlay.isVisible() || overlay.selectedTabName != name)
                    Access::toggleModOverlay (w, name, (ModOverlayPanel::TabSet) set);
                // This lambda returns by value, so the wrapper carries the reference out; hence
                // the get() in each action.
                return std::ref (overlay);
            };
            edits.push_back (
                { name + " ENABLE", [open] (MainComponent& w) { open (w).get().enableButton.onClick(); } });
            edits.push_back (
                { name + " SOURCE", [open] (MainComponent& w) { chooseAnother (open (w).get().categoryBox); } });
            // chooseAnother does nothing on a single item, so a tab with one destination gets no
            // entry rather than one without effect.
            if (A6ModRouting::getModDestinationMenuTexts (name).size() > 1)
                edits.push_back ({ name + " DESTINATION",
                                   [open] (MainComponent& w) { chooseAnother (open (w).get().destinationBox); } });
            // Level and offset get different values, so one landing in the other's place would
            // show.
            edits.push_back ({ name + " LEVEL", [open] (MainComponent& w) { turn (open (w).get().levelKnob, 37.0); } });
            edits.push_back (
                { name + " OFFSET", [open] (MainComponent& w) { turn (open (w).get().offsetKnob, -21.0); } });
        }
    }
    return edits;
}
} // namespace ProgramValueEdits
