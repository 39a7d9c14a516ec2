/*
 * Steps one window through a table of states and runs the geometry check in each. Every state
 * brings a function to enter it and one to leave it; between the two, messages are pumped, the
 * window is laid out and the faults are collected under the state's name. Since the window is
 * shared, whatever a state switches on must be switched off again before the next. Two more tests
 * turn to layout overrides: one misplaces a control on purpose in the shared window, the other
 * loads a layout file into a window of its own.
 */
#include "MainComponentTestAccess.h"
#include "MainWindowFixture.h"
#include "MessagePump.h"
#include "WindowFitCheck.h"
#include "data/effects/A6DigitalEffects.h"
#include "data/sysex/A6ProgramDumpMappings.h"

#include <gtest/gtest.h>

#include <functional>

// Every page, sub-tab, menu, card, overlay and sidebar tool of the window at
// its design size, with the real program dump applied: nothing outside its
// parent, no two controls on top of each other, every caption whole. One
// window for the whole suite (building one is the dear part); the states are
// stepped through in it.

namespace WindowFitTestFile
{
using Access = MainComponentTestAccess;
using WindowFitCheck::Exception;

// Controls placed on top of each other on purpose ("outside" as the second
// name: a child that may reach past its parent), and captions shortened on
// purpose (no second name).
const std::vector<Exception> fitExceptions = {
    { "editor.envelope.userPresets.?", "editor.envelope.tab.?", "each envelope's presets key sits on its own tab" },
    { "*editor.effects.digital.row.1.slot.?.value", "*editor.effects.digital.config.*.slider",
      "a CONFIG row of just SEND and OUTPUT shows each value box at the end of its wide slider" },
};

// A fixture's window at its design size with the real program dump applied.
MainComponent& prepareFitWindow (MainComponent& w)
{
    w.setSize (MainComponent::designWidth, MainComponent::designHeight);
    juce::MemoryBlock dump;
    A6ProgramDumpMappings::AppliedProgramControls program;
    const auto file = juce::File (ORVANE_FIXTURES_DIR).getChildFile ("a6-program-user-000-edit-buffer.syx");
    // The dump is parsed only if the file could be read. A failure is recorded, but the window is
    // still returned, so the checks then run without the program's values.
    if (file.loadFileAsData (dump)
        && A6ProgramDumpMappings::extractAppliedProgramControls (static_cast<const uint8_t*> (dump.getData()),
                                                                 static_cast<int> (dump.getSize()), program))
        Access::applyProgramControlsToMappedControls (w, program);
    else
        ADD_FAILURE() << "The program dump could not be read";
    return w;
}

// Lays the window out, lets posted work run and only then measures. The state is just the label
// put in front of each fault.
juce::StringArray fitFaultsOf (MainComponent& w, const juce::String& state)
{
    w.resized();
    pumpMessagesFor (30);
    WindowFitCheck::Names names;
    // Maps components to their layout ids, so that a fault can name a control the way the layout
    // files do. Targets without a component have nothing to measure and are skipped.
    for (const auto& target : Access::layoutStore (w).targets)
        if (target.component != nullptr)
            names.layoutIds.emplace (target.component, target.id);
    return WindowFitCheck::check (w, names, fitExceptions, state);
}

// The window outlives the single test, so each test has to hand it on as it found it. Everything
// here is static for that reason: gtest makes a new WindowFit object for every test.
class WindowFit : public ::testing::Test
{
protected:
    // The fixture's window, kept for the whole suite.
    struct SharedWindow : MainWindowFixture
    {
        // The base is a gtest fixture whose TestBody is pure virtual. This empty body lets the
        // struct be created as an ordinary object; it isn't registered as a test.
        void TestBody() override {}
        // Valid only after open, which creates the window dereferenced here.
        MainComponent& get() { return *window; }

        MainComponent& open() { return prepareFitWindow (buildStill()); }
    };

    // Runs once, before the first test of the suite. As the fixture object is made by hand, gtest
    // calls neither SetUp nor TearDown on it; only its constructor and destructor run.
    static void SetUpTestSuite()
    {
        shared = std::make_unique<SharedWindow>();
        shared->open();
    }
    // Destroys the window right after the suite's last test. Left to the static pointer, it would
    // live until the program's exit.
    static void TearDownTestSuite() { shared.reset(); }

    static MainComponent& window() { return shared->get(); }

    static juce::StringArray faultsOf (const juce::String& state) { return fitFaultsOf (window(), state); }

    static void setDiagnosticMode (bool on)
    {
        auto& w = window();
        Access::diagnosticModeSetting (w).button.setToggleState (on, juce::dontSendNotification);
        Access::handleDiagnosticModeChanged (w);
    }

    static inline std::unique_ptr<SharedWindow> shared;
};

// One stop of the tour. The name labels the faults found there, enter brings the window into the
// state and leave takes back what would disturb the next one. Both must hold a function, since
// calling an empty std::function throws.
struct FitState
{
    juce::String name;
    std::function<void (MainComponent&)> enter, leave;
};

// Builds the list without touching a window. Each enter selects its page itself, so a state
// doesn't depend on where the one before it ended. The lambdas run after this function has
// returned and so capture their indices by value.
std::vector<FitState> fitStates()
{
    std::vector<FitState> states;
    const auto nothing = [] (MainComponent&) {};
    // The position is the page's index, which the states below use as a bare number: 1 is LFOS, 3
    // FILTERS, 4 ENVELOPES and 5 EFFECTS.
    const char* pages[] = { "PERFORMANCE", "LFOS", "OSCILLATORS", "FILTERS", "ENVELOPES", "EFFECTS" };
    for (int tab = 0; tab < 6; ++tab)
        states.push_back ({ pages[tab], [tab] (MainComponent& w) { Access::selectPageTab (w, tab); }, nothing });
    for (int lfo = 0; lfo < 4; ++lfo)
        states.push_back ({ "LFOS tab " + juce::String (lfo + 1),
                            [lfo] (MainComponent& w)
                            {
                                Access::selectPageTab (w, 1);
                                // triggerClick posts the click instead of running it, so the tab
                                // changes only when the test pumps messages. The click posted by a
                                // leave is handled in the next state's pump, still ahead of any
                                // click that state posts itself.
                                Access::lfoTabButtons (w)[(size_t) lfo].triggerClick();
                            },
                            [] (MainComponent& w) { Access::lfoTabButtons (w)[0].triggerClick(); } });
    for (int envelope = 0; envelope < 3; ++envelope)
        states.push_back ({ "ENVELOPES tab " + juce::String (envelope + 1),
                            [envelope] (MainComponent& w)
                            {
                                Access::selectPageTab (w, 4);
                                Access::envelopeTabButtons (w)[(size_t) envelope].triggerClick();
                            },
                            [] (MainComponent& w) { Access::envelopeTabButtons (w)[0].triggerClick(); } });

    // The first effect of each category.
    juce::StringArray categories;
    // Runs over the effect indices 0 to 28.
    for (int index = 0; index < 29; ++index)
    {
        const auto category = A6DigitalEffects::getA6DigitalEffectCategoryForOrderIndex (index);
        // Takes an index only if its category is new and not empty. If indices 0 to 3 shared a
        // category, 0 alone would give a state.
        if (category.isEmpty() || categories.contains (category))
            continue;
        categories.add (category);
        states.push_back ({ "EFFECTS with " + category + " effect " + juce::String (index),
                            [index] (MainComponent& w)
                            {
                                Access::selectPageTab (w, 5);
                                Access::selectDigitalEffectByOrderIndex (w, index, false, true);
                            },
                            nothing });
    }

    // The position is the index the menu handler takes. GENERATION, number 4, is opened a second
    // time below in diagnostic mode.
    const char* menus[] = { "A6 SETTINGS", "PROGRAM SETTINGS", "MIDI SETTINGS", "LIBRARIAN", "GENERATION" };
    for (int menu = 0; menu < 5; ++menu)
        states.push_back ({ juce::String ("menu ") + menus[menu],
                            [menu] (MainComponent& w)
                            {
                                Access::selectPageTab (w, 1);
                                Access::handleTopBarMenuButtonClicked (w, menu);
                            },
                            [] (MainComponent& w) { Access::closeTopBarMenu (w); } });

    states.push_back ({ "menu GENERATION in diagnostic mode",
                        [] (MainComponent& w)
                        {
                            // Setting the toggle without a notification runs no callback, so the
                            // handler is called by hand. Both come before the menu is opened, so
                            // that it opens with the mode already on.
                            Access::diagnosticModeSetting (w).button.setToggleState (true, juce::dontSendNotification);
                            Access::handleDiagnosticModeChanged (w);
                            Access::selectPageTab (w, 1);
                            Access::handleTopBarMenuButtonClicked (w, 4);
                        },
                        [] (MainComponent& w)
                        {
                            // Undone in reverse: the menu is closed while the mode it was opened
                            // in still holds.
                            Access::closeTopBarMenu (w);
                            Access::diagnosticModeSetting (w).button.setToggleState (false, juce::dontSendNotification);
                            Access::handleDiagnosticModeChanged (w);
                        } });
    states.push_back ({ "Program Selection card",
                        [] (MainComponent& w)
                        {
                            Access::selectPageTab (w, 3);
                            Access::showProgramSelectionPanel (w);
                        },
                        [] (MainComponent& w) { Access::collapseBottomBarExpansion (w); } });
    // On a Mix bank: a Program bank closes the overlay at once.
    states.push_back ({ "MIX SETTINGS overlay",
                        [] (MainComponent& w)
                        {
                            Access::selectPageTab (w, 0);
                            // The bank is written straight into the library, so the LEDs are
                            // updated by hand before the button is pressed.
                            Access::library (w).selectedBankIndex = 3;
                            Access::updateProgramMixLeds (w);
                            Access::mixSettingsButton (w).onClick();
                            // Without this check a closed overlay would go unnoticed, and the
                            // state would pass by measuring the plain page.
                            if (! Access::mixSettingsOverlay (w).isVisible())
                                ADD_FAILURE() << "MIX SETTINGS did not open";
                        },
                        [] (MainComponent& w)
                        {
                            // The overlay is closed by its own button before the bank goes back to
                            // 0.
                            Access::mixSettingsOverlay (w).closeButton.onClick();
                            Access::library (w).selectedBankIndex = 0;
                            Access::updateProgramMixLeds (w);
                        } });

    // Each sidebar tool in the upper pane; the diagnostic ones in diagnostic
    // mode, DIGITAL FX CONFIG beside the EFFECTS page.
    const std::pair<int, const char*> tools[] = { { 1, "PARAMETER DETAILS" }, { 2, "MONITOR" },
                                                  { 7, "MIDI CONTROL" },      { 3, "MORPH KNOB" },
                                                  { 4, "MACROS" },            { 5, "NOTES" },
                                                  { 6, "PARAMETER HELP" },    { 8, "LAYOUT EDIT" },
                                                  { 9, "PARAMETER ATTRIBUTES" }, { 10, "PARAMETER PROPERTIES" },
                                                  { 11, "DIGITAL FX CONFIG" } };
    // The number is the tool's item id and not its place in the list: MIDI CONTROL comes third but
    // has id 7.
    for (const auto& entry : tools)
    {
        // A plain variable, not a structured binding: the lambdas capture it.
        const int tool = entry.first;
        states.push_back ({ juce::String ("sidebar ") + entry.second,
                            [tool] (MainComponent& w)
                            {
                                Access::selectPageTab (w, tool == 11 ? 5 : 3);
                                // The ids from 8 up need diagnostic mode, which is switched on
                                // before the boxes are filled.
                                if (tool >= 8)
                                {
                                    Access::diagnosticModeSetting (w).button.setToggleState (true, juce::dontSendNotification);
                                    Access::handleDiagnosticModeChanged (w);
                                }
                                // For tool 11 the lower box is rebuilt too, with 8. That is why
                                // leave sets that box back to 2 for this tool alone.
                                if (tool == 11)
                                    Access::rebuildSidebarToolBoxItems (w, Access::sidebarBottomToolBox (w), 8);
                                // The items are rebuilt before the selection, as a box can show
                                // only an id it has an item for. The synchronous notification then
                                // switches the pane before enter returns.
                                Access::rebuildSidebarToolBoxItems (w, Access::sidebarTopToolBox (w), tool);
                                Access::sidebarTopToolBox (w).setSelectedId (tool, juce::sendNotificationSync);
                            },
                            [tool] (MainComponent& w)
                            {
                                // Goes back to tool 1 while diagnostic mode is still on, so that a
                                // diagnostic tool is no longer selected when the mode ends.
                                Access::sidebarTopToolBox (w).setSelectedId (1, juce::sendNotificationSync);
                                if (tool == 11)
                                    Access::sidebarBottomToolBox (w).setSelectedId (2, juce::sendNotificationSync);
                                if (tool >= 8)
                                {
                                    Access::diagnosticModeSetting (w).button.setToggleState (false, juce::dontSendNotification);
                                    Access::handleDiagnosticModeChanged (w);
                                }
                            } });
    }
    return states;
}

TEST_F (WindowFit, EveryStateShowsEveryControlWholeAndClear)
{
    auto& w = window();
    // Faults are gathered over all states and judged once at the end. One run then lists every
    // fault, and no early exit can skip a leave.
    juce::StringArray faults;
    for (const auto& state : fitStates())
    {
        state.enter (w);
        // Lets the clicks posted by enter take effect before anything is measured.
        pumpMessagesFor (50);
        faults.addArray (faultsOf (state.name));
        state.leave (w);
    }
    EXPECT_TRUE (faults.isEmpty()) << faults.size() << " faults:\n" << faults.joinIntoString ("\n");
}

// A control moved onto its neighbour by a layout override is found, by its
// layout target id.
TEST_F (WindowFit, AControlMisplacedByALayoutOverrideIsNamed)
{
    auto& w = window();
    Access::selectPageTab (w, 0);
    auto& store = Access::layoutStore (w);
    const auto* tracking = store.findTarget ("bottom.tracking");
    const auto* clear = store.findTarget ("bottom.clearKnobs");
    ASSERT_NE (tracking, nullptr);
    ASSERT_NE (clear, nullptr);
    // The page must be free of faults beforehand, so that whatever is found after the move comes
    // from the move.
    ASSERT_TRUE (faultsOf ("before").isEmpty());

    // Gives tracking the bounds of its neighbour shifted by 6 to the right, so the two overlap
    // almost completely. The new bounds are measured after the relayout in faultsOf.
    store.setOverride ("bottom.tracking", clear->component->getBounds().translated (6, 0), false);
    const auto faults = faultsOf ("moved");
    // Taken back before the checks: a failing ASSERT leaves the test at once, and the shared
    // window would stay misplaced for any test after it.
    store.clearOverride ("bottom.tracking");
    w.resized();

    ASSERT_FALSE (faults.isEmpty());
    // The space after the id keeps a longer id with the same beginning from matching.
    EXPECT_TRUE (faults.joinIntoString ("\n").contains ("moved: bottom.tracking ")) << faults.joinIntoString ("\n");
    EXPECT_TRUE (faultsOf ("after").isEmpty());
}

// A layout file that places one knob of the PERFORMANCE page (what SAVE there
// writes) moves nothing else: the corrections written for older layouts find
// none of the neighbours they were written against, so the effects page's
// selectors and the bottom bar keep the window's own placement.
struct WindowFitAfterLayoutLoad : MainWindowFixture
{
};

// Works in its own window because the loaded override would otherwise stay in the shared one. The
// placement of five controls is noted as text before the load and compared with the same text
// afterwards.
TEST_F (WindowFitAfterLayoutLoad, AOneKnobLayoutLeavesTheEffectsPageAndTheBottomBarClear)
{
    auto& w = prepareFitWindow (buildStill());
    auto& store = Access::layoutStore (w);
    const char* const untouched[] = { "bottom.tracking", "bottom.clearKnobs",
                                      "editor.effects.digital.wedgePreset.label",
                                      "editor.effects.digital.wedgePreset.dropdown",
                                      "editor.effects.digital.category.dropdown" };
    // Selects the page and lays it out on each call, so both readings are taken under the same
    // conditions. Each line starts with the id, which shows in a failed comparison which control
    // moved.
    const auto boundsOnEffectsPage = [&]
    {
        Access::selectPageTab (w, 5);
        w.resized();
        juce::StringArray bounds;
        for (const auto* id : untouched)
            if (const auto* target = store.findTarget (id); target != nullptr && target->component != nullptr)
                bounds.add (juce::String (id) + " " + target->component->getBounds().toString());
        return bounds;
    };
    const auto before = boundsOnEffectsPage();
    // An id that isn't found adds no line. Without this check, ids missing both times would
    // compare as equal and prove nothing.
    ASSERT_EQ (before.size(), (int) std::size (untouched));

    Access::selectPageTab (w, 0);
    w.resized();
    const auto* tempo = store.findTarget ("editor.performance.clock.tempo.knob");
    ASSERT_NE (tempo, nullptr);
    // The file will give the knob the bounds it already has. Even the knob stays where it is, so
    // any movement found later comes from the loading itself.
    const auto r = tempo->component->getBounds();
    const auto file = folders.orvaneDataFolder().getChildFile ("Layouts/Default.layout.json");
    ASSERT_TRUE (file.replaceWithText (
        R"({"format":"A6LayoutOverrides","version":6,"targets":[{"id":"editor.performance.clock.tempo.knob","x":)"
        + juce::String (r.getX()) + R"(,"y":)" + juce::String (r.getY()) + R"(,"width":)" + juce::String (r.getWidth())
        + R"(,"height":)" + juce::String (r.getHeight()) + "}]}"));
    // Makes the window take its overrides from the file just written. Exactly one override
    // afterwards shows that the file was read and that nothing else was added to it.
    Access::revertLayoutOverrides (w);
    EXPECT_EQ (store.boundsOverrides.size(), 1u);

    const auto faults = fitFaultsOf (w, "PERFORMANCE after the load");
    EXPECT_TRUE (faults.isEmpty()) << faults.joinIntoString ("\n");
    EXPECT_EQ (boundsOnEffectsPage().joinIntoString ("\n"), before.joinIntoString ("\n"));
    // Relies on the line above, where boundsOnEffectsPage left the window on the EFFECTS page; the
    // first check still measured PERFORMANCE.
    const auto effectsFaults = fitFaultsOf (w, "EFFECTS after the load");
    EXPECT_TRUE (effectsFaults.isEmpty()) << effectsFaults.joinIntoString ("\n");
}
} // namespace WindowFitTestFile
