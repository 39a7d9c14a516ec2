/*
 * Drives a complete MainComponent through MainComponentTestAccess and compares what leaves it as
 * pairs of NRPN number and raw value. The window's host callback fills sentToHost, takeSent
 * decodes and empties that list, and takeSentNames does the same for the send names in the log
 * pane. Deferred work waits on a simulated clock, so a queued selection takes effect when a case
 * calls runPending or advanceBy. Because the window outlives a case, SetUp puts back the tool,
 * page, effect and slot preset, and some cases restore by hand what SetUp does not reach.
 */
#include "FakeA6MidiDevices.h"
#include "Fixtures.h"
#include "MainComponentTestAccess.h"
#include "MessagePump.h"
#include "PaintCounter.h"
#include "SentNrpns.h"
#include "SimulatedTimeSource.h"
#include "TemporaryXdgFolders.h"
#include "data/effects/A6DigitalEffects.h"
#include "data/effects/A6EffectValueText.h"
#include "data/sysex/A6ProgramDumpMappings.h"

#include <gtest/gtest.h>

// The EFFECTS page on the whole window: what each gesture sends, what a
// selection does, how values from elsewhere are shown without a send, what a
// click tells the sidebar, and how the relayout keeps the page's dropdowns
// and per-effect layouts. One window serves the suite: building a window is
// the costly part, and each case first puts the page back to its start.

namespace
{
using Access = MainComponentTestAccess;
using EffectsPageNrpns = std::vector<std::pair<int, int>>;

// Owns the window with everything it calls back into. The member order matters: members are built
// from top to bottom and destroyed in reverse.
struct EffectsPageWindow
{
    EffectsPageWindow()
    {
        // Both lambdas capture this, so the struct has to stay at one address while the window
        // lives; the suite holds it through a unique_ptr. The window is made in the constructor
        // body, when the clock, the devices and both lists already exist.
        window = std::make_unique<MainComponent> (
            true, [this] (const juce::MidiMessage& message) { sentToHost.push_back (message); }, false,
            [this] (const juce::String& id, int raw) { reportedToHost.emplace_back (id, raw); },
            A6MidiLinkServices { &midiDevices, &clock });
        // With the window's own timer stopped, the cases decide when waiting work runs by moving
        // the simulated clock.
        window->stopTimer();
        // The sends' names are read from the diagnostic log.
        Access::diagnosticMode (*window) = true;
        Access::showMonitorTool (*window);
    }

    TemporaryXdgFolders folders;
    // Declared before midiDevices, which is initialised with a reference to it.
    SimulatedTimeSource clock;
    FakeA6MidiDevices midiDevices { clock };
    // Grows with each message the window hands to its host callback until takeSent empties it.
    std::vector<juce::MidiMessage> sentToHost;
    std::vector<std::pair<juce::String, int>> reportedToHost;
    // Last member, hence destroyed first, while the clock, the devices and the lists its callbacks
    // write to still exist.
    std::unique_ptr<MainComponent> window;
};

// GoogleTest makes a new fixture object for each case, but w and clock are references into the one
// shared window. They bind when the fixture is constructed, which works because SetUpTestSuite
// runs before the first fixture object is made.
class EffectsPage : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { shared = std::make_unique<EffectsPageWindow>(); }
    static void TearDownTestSuite() { shared.reset(); }

    // The order counts. The sidebar tool is replaced first, since a choice made beside DIGITAL FX
    // CONFIG behaves differently, and the records are emptied last, so that nothing this reset
    // sends or logs is counted against the case.
    void SetUp() override
    {
        // Large Hall under ALL, the tools of a fresh window, nothing waiting.
        Access::rebuildSidebarToolBoxItems (w, Access::sidebarTopToolBox (w), 1);
        Access::showMonitorTool (w);
        Access::selectPageTab (w, 5);
        Access::selectDigitalEffectByOrderIndex (w, 0, false, true);
        Access::fxCategory (w).menu.setSelectedId (1, juce::sendNotificationSync);
        Access::modOverlay (w).setVisible (false);
        // Lets work queued by the previous case or by the selection above run out now instead of
        // in the middle of the case.
        clock.advanceBy (10000);
        w.resized();
        // -1 means that the slot has no Wedge preset. Writing the array does not move the page by
        // itself, so the refresh follows.
        Access::library (w).currentWedgePresetAssignments[0][0] = -1;
        Access::refreshWedgePresetAssignmentForCurrentSelection (w);
        takeSent();
        shared->reportedToHost.clear();
        Access::logPane (w).clear();
    }

    static inline std::unique_ptr<EffectsPageWindow> shared;
    MainComponent& w = *shared->window;
    SimulatedTimeSource& clock = shared->clock;

    // Returns what was sent since the last call and empties the list, so each comparison covers
    // only the steps between two calls.
    EffectsPageNrpns takeSent()
    {
        auto nrpns = SentNrpns::in (shared->sentToHost);
        shared->sentToHost.clear();
        return nrpns;
    }

    // The send names of the interface NRPNs logged since the last call.
    juce::StringArray takeSentNames()
    {
        juce::StringArray names;
        // Keeps the text between action=" and the next quote, so a line with action="VOICE MIX
        // PAN" yields VOICE MIX PAN. Log lines with another beginning are skipped, and the clear
        // below drops them too.
        for (const auto& line : juce::StringArray::fromLines (Access::logPane (w).getText()))
            if (line.startsWith ("Sent interface NRPN"))
                names.add (
                    line.fromFirstOccurrenceOf ("action=\"", false, false).upToFirstOccurrenceOf ("\"", false, false));
        Access::logPane (w).clear();
        return names;
    }

    // JUCE compares two Image objects by the pixel data they share, not pixel by pixel, so this is
    // true only when the LED holds the very image that the layout supplies as its lit state.
    bool ledLit (const juce::ImageComponent& led)
    {
        return led.getImage() == Access::getLayoutLedOnImageForComponent (w, led);
    }

    // Brings an effect up as a starting point: the deferred part of the selection is run and its
    // sends are dropped, so the next takeSent begins with the case's own gesture.
    void select (int effect)
    {
        Access::selectDigitalEffectByOrderIndex (w, effect, false, true);
        clock.runPending();
        takeSent();
    }

    // Item 11 is the DIGITAL FX CONFIG tool. The check on its dropdown confirms that the tool is
    // really showing, because the cases that call this depend on the different behaviour of a
    // selection beside it.
    void showDigitalFxConfigTool()
    {
        Access::rebuildSidebarToolBoxItems (w, Access::sidebarTopToolBox (w), 11);
        w.resized();
        ASSERT_TRUE (Access::fxConfigEffect (w).menu.isVisible());
    }

    // The synchronous notification means the listeners have run when this returns, so the send can
    // be read at once. A JUCE slider set to the value it already has notifies no one, so a caller
    // that expects a send must pass a different value.
    static void turn (juce::Slider& slider, double value) { slider.setValue (value, juce::sendNotificationSync); }

    // Asks the window, so the answer belongs to the effect selected at that moment and has to be
    // fetched again after a selection.
    int cellNrpn (size_t row, size_t column) { return Access::getDigitalEffectCellNrpn (w, row, column); }
};
} // namespace

TEST_F (EffectsPage, AmountControlsSendTheRawOfTheirKnob)
{
    struct Case
    {
        MainComponent::KnobBlock* block;
        double value;
        int nrpn, raw;
        const char* text;
    };
    // Levels scale 0 to 100 onto 0 to 4095 with rounding: 50 gives 2047.5, sent as 2048, and 10
    // gives 409.5, sent as 410. Pan scales -100 to 100, so 30 gives 130 / 200 * 4095 = 2661.75,
    // sent as 2662. Unsnapped, 0.4 and -0.3 would give 2056 and 2041; both are expected at the
    // centre, 2048. The far values between them make each centre row a real change.
    const Case cases[] = {
        { &Access::voiceLevel (w), 0.0, 3072, 0, "0.0" },
        { &Access::voiceLevel (w), 50.0, 3072, 2048, "50.0" },
        { &Access::voiceLevel (w), 100.0, 3072, 4095, "100.0" },
        // Pan comes back to the centre from either side.
        { &Access::voicePan (w), 30.0, 3073, 2662, "R 30.0" },
        { &Access::voicePan (w), 0.4, 3073, 2048, "C" },
        { &Access::voicePan (w), -100.0, 3073, 0, "L 100.0" },
        { &Access::voicePan (w), -0.3, 3073, 2048, "C" },
        { &Access::voicePan (w), 100.0, 3073, 4095, "R 100.0" },
        { &Access::distortionSend (w), 25.0, 3331, 1024, "25.0" },
        { &Access::distortionOutput (w), 10.0, 3332, 410, "10.0" },
    };
    for (const auto& c : cases)
    {
        turn (c.block->knob, c.value);
        EXPECT_EQ (takeSent(), (EffectsPageNrpns { { c.nrpn, c.raw } })) << c.nrpn << " at " << c.value;
        EXPECT_EQ (c.block->valueLabel.getText(), c.text);
        EXPECT_EQ (c.block->slider.getValue(), c.block->knob.getValue());
    }
    EXPECT_EQ (Access::voicePan (w).knob.getValue(), 100.0);
    // The loop reads only the numbers, so the names of its ten sends have gathered in the log and
    // are compared here in one go, in table order.
    EXPECT_EQ (takeSentNames().joinIntoString ("|"), "VOICE MIX LEVEL|VOICE MIX LEVEL|VOICE MIX LEVEL|VOICE MIX PAN|"
                                                     "VOICE MIX PAN|VOICE MIX PAN|VOICE MIX PAN|VOICE MIX PAN|"
                                                     "ANALOG DISTORTION SEND|ANALOG DISTORTION OUTPUT");

    // The slider moves the knob and sends exactly once per change.
    auto& level = Access::voiceLevel (w);
    turn (level.slider, 30.0);
    turn (level.slider, 30.0);
    turn (level.slider, 31.0);
    // The repeated 30.0 changes nothing and adds no send. 30 gives 1228.5, sent as 1229, and 31
    // gives 1269.45, sent as 1269.
    EXPECT_EQ (takeSent(), (EffectsPageNrpns { { 3072, 1229 }, { 3072, 1269 } }));
    EXPECT_EQ (level.knob.getValue(), 31.0);
    // The routing screen follows the knob.
    EXPECT_EQ (Access::analogRoutingDisplay (w).analog.voiceMixLevel, 31);
}

TEST_F (EffectsPage, TheOutputRouteTypeAndVoiceKeysStepThroughTheirChoices)
{
    auto& mod = Access::modOverlay (w);
    mod.setVisible (true);
    Access::voiceProgramOutputButton (w).onClick();
    EXPECT_FALSE (mod.isVisible()) << "a click closes the mod overlay first";
    Access::voiceProgramOutputButton (w).onClick();
    Access::voiceProgramOutputButton (w).onClick();
    // The three outputs sit at thirds of 4095: 1365, 2730 and 4095. From the first, three clicks
    // send the second, the third and then the first again, so the wrap goes to 1365 and not to 0,
    // and the key ends where it began.
    EXPECT_EQ (takeSent(), (EffectsPageNrpns { { 3078, 2730 }, { 3078, 4095 }, { 3078, 1365 } }));
    EXPECT_TRUE (ledLit (Access::voiceProgramOutputLeds (w)[0]));
    EXPECT_FALSE (ledLit (Access::voiceProgramOutputLeds (w)[1]));

    // From MAIN only: DFX1, MAIN + DFX1, DFX2 ... all three, none, MAIN.
    EffectsPageNrpns expected;
    for (int mask = 2; mask <= 9; ++mask)
    {
        // Bit 0 is MAIN on NRPN 3336, bit 1 is DFX1 on 3334 and bit 2 is DFX2 on 3335. Masking
        // with 7 turns 8 into 0 and 9 into 1, so the eight clicks run 2, 3, 4, 5, 6, 7, 0, 1.
        const auto m = mask & 7;
        // Each click sends the three routes, changed or not, in this order. For mask 5 that is
        // 3336 at 4095, 3334 at 0 and 3335 at 4095.
        expected.insert (expected.end(),
                         { { 3336, (m & 1) ? 4095 : 0 }, { 3334, (m & 2) ? 4095 : 0 }, { 3335, (m & 4) ? 4095 : 0 } });
        Access::distortionRouteButton (w).onClick();
    }
    EXPECT_EQ (takeSent(), expected);
    EXPECT_EQ (Access::effectDistortionRouteMask (w), 1);
    EXPECT_TRUE (ledLit (Access::distortionRouteLeds (w)[0]));
    EXPECT_FALSE (ledLit (Access::distortionRouteLeds (w)[2]));

    mod.setVisible (true);
    Access::distortionType (w).menu.setSelectedId (4, juce::sendNotificationSync);
    EXPECT_EQ (takeSent(), (EffectsPageNrpns { { 3333, 4095 } }));
    EXPECT_TRUE (mod.isVisible()) << "the type leaves the mod overlay open";
    mod.setVisible (false);

    Access::voiceOutputButton (w).onClick();
    EXPECT_TRUE (ledLit (Access::voiceOutputLed (w)));
    Access::voiceOutputButton (w).onClick();
    EXPECT_FALSE (ledLit (Access::voiceOutputLed (w)));
    // The key is a plain switch: lit sends 4095 and unlit sends 0. Two clicks leave it as it was
    // found.
    EXPECT_EQ (takeSent(), (EffectsPageNrpns { { 3077, 4095 }, { 3077, 0 } }));
}

TEST_F (EffectsPage, GridKnobsSendTheirCellAndTheMirrorsMoveOneKnob)
{
    auto& library = Access::library (w);
    auto& sliders = Access::digitalFxSliders (w);

    // Large Hall's LOW DAMP at row 2, column 3: a parameter row clears the
    // slot's Wedge preset.
    library.currentWedgePresetAssignments[0][0] = 5;
    turn (sliders[2][3], 40.0);
    // 3618 fits a count of six cells a row from 3609 at row 1, column 0: 3609 + 6 + 3. The raw
    // value comes from the shared conversion because LOW DAMP has a scale of its own.
    EXPECT_EQ (takeSent(), (EffectsPageNrpns {
                               { 3618, A6EffectValueText::digitalEffectDisplayValueToRaw (2, "LOW DAMP", 40.0) } }));
    EXPECT_EQ (takeSentNames(), juce::StringArray ({ "DIGITAL EFFECTS PARAMETER" }));
    EXPECT_EQ (library.currentWedgePresetAssignments[0][0], -1);

    // A CONFIG knob sends its catalogue NRPN under its own name.
    turn (sliders[0][0], 20.0);
    const auto sent = takeSent();
    // The size is asserted, not just expected, because the next line indexes the first entry.
    ASSERT_EQ (sent.size(), 1u);
    EXPECT_EQ (sent[0].first, A6DigitalEffects::digitalEffectParameterNrpnForGridPosition (0, 0, 0));
    EXPECT_EQ (takeSentNames(), juce::StringArray ({ "DIGITAL EFFECTS CONFIG PARAMETER" }));

    // A cell without a parameter sends nothing, whoever moves it.
    ASSERT_TRUE (A6EffectValueText::isDigitalEffectBlankParameterName (
        A6DigitalEffects::getCanonicalDigitalEffectParameterLabel (0, 2, 2)));
    // The assertion above proves that this cell is blank for effect 0; without it, the silence
    // expected here could not be put down to the missing parameter.
    turn (sliders[2][2], 70.0);
    EXPECT_TRUE (takeSent().empty());

    // The mirrors move their CONFIG knob, which sends once per movement.
    struct Case
    {
        int effect;
        bool sendSlider;
        const char* label;
    };
    // Which CONFIG knob a mirror moves depends on the effect: the send mirror drives SEND on
    // effect 0 but RM OUT on effect 8, and the output mirror drives OUT or HL OUT.
    const Case cases[] = { { 8, true, "RM OUT" }, { 8, false, "HL OUT" }, { 0, true, "SEND" }, { 0, false, "OUT" } };
    for (const auto& c : cases)
    {
        select (c.effect);
        auto& mirror = c.sendSlider ? Access::fxConfigSendSlider (w) : Access::fxConfigOutputSlider (w);
        // Picks 45 when the mirror already stands at 44, because setting the value it has would
        // send nothing.
        turn (mirror, mirror.getValue() == 44.0 ? 45.0 : 44.0);
        const auto nrpns = takeSent();
        ASSERT_EQ (nrpns.size(), 1u) << c.label;
        // The column is looked up by its label, since it differs between effects. -1 stands for
        // not found and is ruled out before the cast to size_t, where it would become a huge
        // index.
        int column = -1;
        for (size_t i = 0; i < 6; ++i)
            if (A6DigitalEffects::getCanonicalDigitalEffectParameterLabel (c.effect, 0, i) == c.label)
                column = (int) i;
        ASSERT_GE (column, 0) << c.label;
        EXPECT_EQ (nrpns[0].first, cellNrpn (0, (size_t) column)) << c.label;
        EXPECT_EQ (sliders[0][(size_t) column].getValue(), mirror.getValue()) << c.label;
    }
}

TEST_F (EffectsPage, OnlyTheNewestQueuedSelectionIsAppliedAndSent)
{
    auto& library = Access::library (w);
    auto& effectBox = Access::fxEffect (w).menu;
    library.currentWedgePresetAssignments[0][0] = 5;
    // Item ids are the effect index plus one, because JUCE keeps id 0 for no selection. The three
    // choices are made before the clock moves, so each replaces the one still waiting.
    for (const auto effect : { 3, 9, 14 })
        effectBox.setSelectedId (effect + 1, juce::sendNotificationSync);
    // Checked before runPending on purpose: the preset goes as soon as the choice is made, while
    // the send waits for the queue.
    EXPECT_EQ (library.currentWedgePresetAssignments[0][0], -1) << "a sent change clears the Wedge preset";
    clock.runPending();
    // An effect is sent as index * 4095 / 29 rounded up. For 14 that is 1976.9, hence 1977;
    // effects 3 and 9 leave no trace.
    EXPECT_EQ (takeSent(), (EffectsPageNrpns { { 3603, 1977 } }));
    EXPECT_EQ (Access::selectedDigitalEffectIndex (w).load(), 14);
    EXPECT_FALSE (Access::digitalEffectRelayoutPending (w));
    EXPECT_EQ (Access::digitalFxRowLabels (w)[1].getText(),
               A6DigitalEffects::getCanonicalDigitalEffectRowLabel (14, 1));
    EXPECT_TRUE (Access::effectReadbackProgressOverlay (w).isVisible()) << "the readback of the sent effect";

    // Any number of selections before the loop turns lays the window out once.
    const auto pending = clock.getNumPendingEvents();
    // The count is compared with the one taken just before, since other events may already be
    // waiting. Ten requests may add only one.
    for (int i = 0; i < 10; ++i)
        Access::scheduleDigitalEffectSelectionRelayout (w);
    EXPECT_EQ (clock.getNumPendingEvents(), pending + 1);
    clock.runPending();

    // PARALLEL lists its six effects and queues the first of them.
    select (0);
    // Effect 0 is not in PARALLEL, so changing the category has to choose a new effect.
    Access::fxCategory (w).menu.setSelectedId (4, juce::sendNotificationSync);
    std::vector<int> listed;
    for (int i = 0; i < effectBox.getNumItems(); ++i)
        listed.push_back (effectBox.getItemId (i) - 1);
    // The members of a category are not consecutive, so the item ids must carry the effect index;
    // the position in the list would give the wrong effect from the fourth entry on.
    EXPECT_EQ (listed, (std::vector<int> { 8, 9, 10, 25, 26, 27 }));
    EXPECT_EQ (effectBox.getItemText (0), "ROOM + HALL");
    clock.runPending();
    // Adding 28 before the integer division by 29 rounds up: 32788 / 29 gives 1130.
    EXPECT_EQ (takeSent(), (EffectsPageNrpns { { 3603, (8 * 4095 + 28) / 29 } }));
}

TEST_F (EffectsPage, ARebuildNeverSendsAndDigitalFxConfigSelectsWithoutSending)
{
    // Multi Tap Delay's pan cell at -40: leaving the effect narrows the cell's
    // range, and only the selection leaves.
    select (14);
    auto& sliders = Access::digitalFxSliders (w);
    size_t panRow = 0, panColumn = 0;
    // The search starts below the CONFIG row, so a panRow still at 0 afterwards means that the
    // label was not found.
    for (size_t r = 1; r < 6; ++r)
        for (size_t c = 0; c < 6; ++c)
            if (A6DigitalEffects::getCanonicalDigitalEffectParameterLabel (14, r, c) == "1PAN")
                std::tie (panRow, panColumn) = std::make_pair (r, c);
    ASSERT_GT (panRow, 0u);
    // Set silently, so that the one NRPN expected below can come only from the change of effect.
    sliders[panRow][panColumn].setValue (-40.0, juce::dontSendNotification);
    Access::fxEffect (w).menu.setSelectedId (1, juce::sendNotificationSync);
    clock.runPending();
    EXPECT_EQ (takeSent(), (EffectsPageNrpns { { 3603, 0 } }));
    // Gives delayed work time to run, so a send that came late from the rebuild would show up
    // here.
    clock.advanceBy (8000);
    EXPECT_TRUE (takeSent().empty());

    // Beside DIGITAL FX CONFIG a choice is shown, not sent, and the tool's
    // dropdown lists all 29 effects.
    showDigitalFxConfigTool();
    auto& toolBox = Access::fxConfigEffect (w).menu;
    EXPECT_EQ (toolBox.getNumItems(), 29);
    EXPECT_EQ (toolBox.getItemText (28), "ROOM > DELAY");
    Access::fxEffect (w).menu.setSelectedId (2, juce::sendNotificationSync);
    // Id 10 is effect 9, which belongs to PARALLEL. Being the later of the two choices, it is the
    // one that must be selected once the clock has moved.
    toolBox.setSelectedId (10, juce::sendNotificationSync);
    clock.advanceBy (8000);
    EXPECT_TRUE (takeSent().empty());
    EXPECT_EQ (Access::selectedDigitalEffectIndex (w).load(), 9);
    EXPECT_EQ (Access::fxCategory (w).menu.getText(), "PARALLEL") << "the tool's choice moves the filter";
}

TEST_F (EffectsPage, ValuesFromElsewhereAreShownAndNeverSent)
{
    const auto apply = [this] (int nrpn, int value) { return Access::applyIncomingEffectNrpn (w, nrpn, value, true); };

    EXPECT_TRUE (apply (3333, 2553));
    EXPECT_EQ (Access::distortionType (w).menu.getText(), "LIGHT");

    // The selected effect comes back: no readback.
    const auto readbacks = Access::digitalEffectReadback (w).getCurrentRequestId();
    // Raw 0 decodes to effect 0, which SetUp already selected, so the request id must stay where
    // it was.
    EXPECT_TRUE (apply (3603, 0));
    EXPECT_EQ (Access::digitalEffectReadback (w).getCurrentRequestId(), readbacks);

    // SEND and OUT cells by their own curves.
    const auto send = cellNrpn (0, 0);
    // A straight scale over 4095 would show 99.98 here and 0.95 for the 39 below. The expected
    // 99.95 and 0.0 therefore hold only if each cell goes through its own curve.
    EXPECT_TRUE (apply (send, 4094));
    EXPECT_DOUBLE_EQ (Access::digitalFxSliders (w)[0][0].getValue(), 99.95);
    EXPECT_EQ (Access::digitalFxValueLabels (w)[0][0].getText(), "99.95");
    EXPECT_DOUBLE_EQ (Access::fxConfigSendSlider (w).getValue(), 99.95);
    EXPECT_TRUE (apply (cellNrpn (0, 1), 39));
    EXPECT_DOUBLE_EQ (Access::digitalFxSliders (w)[0][1].getValue(), 0.0);

    // One route at a time.
    for (const auto nrpn : { 3336, 3334, 3335 })
        apply (nrpn, 4095);
    // The loop has switched the three routes on, mask 7. Taking away DFX1, bit 1, leaves 5, so the
    // first and third LEDs stay lit.
    EXPECT_TRUE (apply (3334, 0));
    EXPECT_EQ (Access::effectDistortionRouteMask (w), 5);
    EXPECT_TRUE (ledLit (Access::distortionRouteLeds (w)[0]));
    EXPECT_FALSE (ledLit (Access::distortionRouteLeds (w)[1]));
    EXPECT_TRUE (ledLit (Access::distortionRouteLeds (w)[2]));

    // Delay:Delay: 3609 is its CONFIG OUT R and its row 1, column 0; the CONFIG
    // cell takes it.
    select (15);
    ASSERT_EQ (cellNrpn (1, 0), 3609);
    // 6 is one past the last column and stands for not found; the assertion below stops the case
    // before it can be used as an index.
    size_t outR = 6;
    for (size_t c = 0; c < 6; ++c)
        if (A6DigitalEffects::getCanonicalDigitalEffectParameterLabel (15, 0, c) == "OUT R")
            outR = c;
    ASSERT_LT (outR, 6u);
    ASSERT_EQ (cellNrpn (0, outR), 3609);
    ASSERT_LT (outR, 6u);
    // Read before the value arrives, to show afterwards that the row 1 cell with the same NRPN was
    // left alone.
    const auto rowOne = Access::digitalFxSliders (w)[1][0].getValue();
    EXPECT_TRUE (apply (3609, 1200));
    EXPECT_DOUBLE_EQ (Access::digitalFxSliders (w)[0][outR].getValue(), 30.0);
    EXPECT_EQ (Access::digitalFxSliders (w)[1][0].getValue(), rowOne);

    // A received effect changes the page and reads the effect back.
    EXPECT_TRUE (apply (3603, 142));
    // 142 is the raw value of effect 1: 4095 / 29 = 141.2, rounded up.
    EXPECT_EQ (Access::selectedDigitalEffectIndex (w).load(), 1);
    EXPECT_GT (Access::digitalEffectReadback (w).getCurrentRequestId(), readbacks);
    EXPECT_FALSE (apply (1234, 5)) << "not the page's";
    EXPECT_TRUE (takeSent().empty());
    clock.advanceBy (8000); // the readback's request leaves, unanswered
    takeSent();

    // A program of another effect, beside DIGITAL FX CONFIG: the page keeps
    // its effect and its grid.
    A6ProgramDumpMappings::AppliedProgramControls program;
    const auto bytes = Fixtures::loadBytes ("a6-program-user-000-edit-buffer.syx");
    ASSERT_TRUE (A6ProgramDumpMappings::extractAppliedProgramControls (bytes.data(), (int) bytes.size(), program));
    // The effect is selected before the tool opens, so the page stands on effect 2 by the ordinary
    // route and the program is the only thing that could move it.
    select (2);
    showDigitalFxConfigTool();
    // Taken row by row in the same order as the second list, so one comparison covers the whole
    // grid.
    std::vector<double> grid;
    for (auto& row : Access::digitalFxSliders (w))
        for (auto& slider : row)
            grid.push_back (slider.getValue());
    Access::applyProgramControlsToMappedControls (w, program);
    EXPECT_EQ (Access::selectedDigitalEffectIndex (w).load(), 2);
    std::vector<double> after;
    for (auto& row : Access::digitalFxSliders (w))
        for (auto& slider : row)
            after.push_back (slider.getValue());
    EXPECT_EQ (after, grid);
    EXPECT_TRUE (takeSent().empty());
}

TEST_F (EffectsPage, AClickTellsTheSidebarWhatItTouched)
{
    // A cell's knob, value box and name select one parameter.
    std::vector<juce::String> seen;
    // The three parts have different types, and the casts to their common base let them share one
    // list.
    for (juce::Component* part : { static_cast<juce::Component*> (&Access::digitalFxSliders (w)[1][0]),
                                   static_cast<juce::Component*> (&Access::digitalFxValueLabels (w)[1][0]),
                                   static_cast<juce::Component*> (&Access::digitalFxNameLabels (w)[1][0]) })
    {
        Access::handleEffectParameterMouseSelection (w, part);
        // The target, the help id and the details text are joined, so a single comparison shows
        // that the parts agree on all three.
        seen.push_back (Access::selectedMidiControlTargetId (w) + "|" + Access::selectedHelpId (w) + "|"
                        + Access::parameterDetailsDisplay (w).getText());
    }
    EXPECT_EQ (seen[0], seen[1]);
    EXPECT_EQ (seen[0], seen[2]);
    // The target id spells out NRPN, row and column: 3609, row 1, column 0.
    EXPECT_TRUE (seen[0].startsWith ("__effect:3609:1:0|"));

    // What the details show of the clicked control.
    const auto shown = [this] (juce::Component& clicked)
    {
        Access::handleEffectParameterMouseSelection (w, &clicked);
        return Access::parameterDetailsDisplay (w).getText();
    };
    const auto wedge = shown (Access::wedgePreset (w).menu);
    EXPECT_TRUE (wedge.containsIgnoreCase ("No Wedge preset assigned")) << wedge;
    for (const auto& [effect, raw] : { std::pair { 0, 0 }, std::pair { 1, 142 }, std::pair { 28, 3954 } })
    {
        select (effect);
        // The space after the number is part of the search, so 142 could not be satisfied by a
        // longer number such as 1420.
        EXPECT_TRUE (shown (Access::fxEffect (w).menu).contains ("RAW VALUE: " + juce::String (raw) + " ")) << effect;
    }
    Access::voicePan (w).knob.setValue (-0.3, juce::dontSendNotification);
    // The details apply the same centring as a send: -0.3 reads as 2048, although the knob was set
    // without a notification.
    EXPECT_TRUE (shown (Access::voicePan (w).knob).contains ("RAW VALUE: 2048 "));
    EXPECT_TRUE (shown (Access::voiceProgramOutputLeds (w)[2]).contains ("VOICE MIX OUTPUT"));
    EXPECT_TRUE (takeSent().empty());

    // DIGITAL FX CONFIG's screen.
    select (0);
    // Makes an analog control the last one touched. The status text must then ask for a digital
    // parameter instead of describing the voice level.
    Access::updateInterfaceParameterInfo (w, "VOICE MIX LEVEL", 3072, 0, 0, 4095, juce::String(), juce::String(), true);
    EXPECT_TRUE (Access::buildDigitalFxConfigStatusText (w).endsWith ("SELECT A DIGITAL FX PARAMETER"));
    showDigitalFxConfigTool();
    Access::handleEffectParameterMouseSelection (w, &Access::digitalFxSliders (w)[1][0]);
    const auto text = Access::fxParameterInfoDisplay (w).getText();
    EXPECT_TRUE (text.startsWith ("EFFECT:\nLARGE HALL\n\nSELECTED PARAMETER:\n")) << text;
    EXPECT_EQ (text, Access::buildDigitalFxConfigStatusText (w)) << "the screen follows the clicked cell";
    EXPECT_TRUE (text.contains ("HELP ID:\neffects.digital")) << text;
}

TEST_F (EffectsPage, ASelectedCellTargetFollowsAnIncomingValue)
{
    auto& details = Access::parameterDetailsDisplay (w);
    Access::handleEffectParameterMouseSelection (w, &Access::digitalFxSliders (w)[1][0]);
    ASSERT_TRUE (Access::selectedMidiControlTargetId (w).startsWith ("__effect:"));
    const auto before = details.getText();
    // The cell was clicked before the value arrived, so the details have to be refreshed by the
    // arrival itself; no second click follows.
    Access::applyIncomingEffectNrpn (w, cellNrpn (1, 0), 3000, false);
    EXPECT_NE (details.getText(), before);
    EXPECT_TRUE (details.getText().contains ("RAW VALUE: 3000 ")) << details.getText();

    // An effects interface target rebuilds from the page: the level knob
    // stands at its whole step, and holds the value it was given.
    Access::handleEffectParameterMouseSelection (w, &Access::voiceLevel (w).knob);
    Access::applyIncomingEffectNrpn (w, 3072, 1000, false);
    // 1000 / 4095 is 24.42 percent, and the knob settles on 24. Calculated back from the knob, the
    // raw value would be 983, so the details can show 1000 only if the received value is kept.
    EXPECT_EQ (Access::voiceLevel (w).knob.getValue(), 24.0);
    EXPECT_TRUE (details.getText().contains ("RAW VALUE: 1000 ")) << details.getText();
    EXPECT_TRUE (takeSent().empty());
}

TEST_F (EffectsPage, ModTabsLightTheirLedsAndTheRelayoutKeepsTheDropdowns)
{
    for (auto [tab, block] : { std::pair { "VOICE MIX MOD", &Access::voiceMod (w) },
                               std::pair { "ANALOG DISTORTION MOD", &Access::distortionMod (w) },
                               std::pair { "DIGITAL EFFECTS MOD", &Access::digitalFxMod (w) } })
    {
        Access::handleModTabEnabledChanged (w, tab, true);
        EXPECT_TRUE (ledLit (block->led)) << tab;
        Access::handleModTabEnabledChanged (w, tab, false);
        EXPECT_FALSE (ledLit (block->led)) << tab;
    }
    // Drops whatever the tabs sent, so the empty check further down speaks for the relayout alone.
    takeSent();

    // The relayout shows the selection's category, effect and Wedge preset again.
    select (8);
    Access::library (w).currentWedgePresetAssignments[0][0] = 34;
    // The three dropdowns are put out of step silently, so the right texts after resized can only
    // come from the relayout reading the selection again.
    Access::fxCategory (w).menu.setSelectedId (2, juce::dontSendNotification);
    Access::fxEffect (w).menu.setSelectedId (0, juce::dontSendNotification);
    Access::wedgePreset (w).menu.setSelectedId (0, juce::dontSendNotification);
    w.resized();
    EXPECT_EQ (Access::fxCategory (w).menu.getText(), "PARALLEL");
    EXPECT_EQ (Access::fxEffect (w).menu.getSelectedId(), 9);
    // Preset ids are the index plus one, as with the effects: 34 is shown as id 35.
    EXPECT_EQ (Access::wedgePreset (w).menu.getSelectedId(), 35);
    EXPECT_EQ (Access::currentWedgePresetIndex (w), 34);
    EXPECT_TRUE (takeSent().empty());

    // A loaded environment brings the slot's preset.
    const auto document = Access::createCurrentExchangeDocument (w);
    Access::library (w).currentWedgePresetAssignments[0][0] = -1;
    Access::refreshWedgePresetAssignmentForCurrentSelection (w);
    EXPECT_EQ (Access::currentWedgePresetIndex (w), -1);
    ASSERT_TRUE (Access::loadExchangeDocument (w, document));
    EXPECT_EQ (Access::currentWedgePresetIndex (w), 34);
    EXPECT_EQ (Access::wedgePreset (w).menu.getSelectedId(), 35);

    // Selecting another slot shows its preset; coming back, the first one's.
    auto& library = Access::library (w);
    // The second index is the program slot. A different preset in slot 3 makes it visible which
    // slot the page is reading.
    library.currentWedgePresetAssignments[0][3] = 124;
    library.setSelectedProgramSlot (3);
    Access::updateSelectedProgramDisplay (w, false);
    EXPECT_EQ (Access::currentWedgePresetIndex (w), 124);
    EXPECT_EQ (Access::wedgePreset (w).menu.getSelectedId(), 125);
    library.setSelectedProgramSlot (0);
    Access::updateSelectedProgramDisplay (w, false);
    EXPECT_EQ (Access::currentWedgePresetIndex (w), 34);
    // SetUp clears only the first slot's preset, so this one is put back here for the cases that
    // follow.
    library.currentWedgePresetAssignments[0][3] = -1;
    // The selection's settling time runs on the pump, which is not running.
    Access::midiLink (w).programChangeSettleTicks = 0;
}

TEST_F (EffectsPage, TheSharedGridsOverridesSeedTheEffectOutsideLayoutModeOnly)
{
    auto& store = Access::layoutStore (w);
    // The shared key counts rows from 1, so row.1 is the first entry of the row labels. The
    // per-effect key is the same text behind a prefix with the two-digit effect index, 00 for
    // Large Hall.
    const juce::String base = "editor.effects.digital.row.1.label";
    const auto perEffect = "effects.digital.effect.00." + base;
    store.boundsOverrides[base] = { 40, 300, 70, 20 };

    // Layout mode works on the shared grid: nothing is seeded.
    Access::rebuildSidebarToolBoxItems (w, Access::sidebarTopToolBox (w), 8);
    w.resized();
    EXPECT_EQ (store.boundsOverrides.count (perEffect), 0u);
    EXPECT_EQ (Access::digitalFxRowLabels (w)[0].getBounds(), juce::Rectangle<int> (40, 300, 70, 20));

    Access::rebuildSidebarToolBoxItems (w, Access::sidebarTopToolBox (w), 1);
    w.resized();
    // Once layout mode is left, the next layout copies the shared bounds under the effect's own
    // key, and the label keeps its place.
    ASSERT_EQ (store.boundsOverrides.count (perEffect), 1u);
    EXPECT_EQ (Access::digitalFxRowLabels (w)[0].getBounds(), juce::Rectangle<int> (40, 300, 70, 20));

    // Both entries go, since the copy would outlive the shared one and move the label in later
    // cases. The layout after that puts the label back.
    store.boundsOverrides.erase (base);
    store.boundsOverrides.erase (perEffect);
    w.resized();
}

// The repaints are counted as the screens ask for them: paint passes on a
// display also come from whatever else the window repaints meanwhile, late
// on a loaded machine.
TEST_F (EffectsPage, FontReachesTheRoutingScreensWhichRepaintOnlyOnAChange)
{
    auto& font = Access::programFontChoice (w).menu;
    if (font.getNumItems() == 0)
        font.addItemList ({ "A6 (ORIGINAL)", "A6 (NORMALIZED)", "COMPUTER FONT" }, 1);
    auto& analog = Access::analogRoutingDisplay (w);
    auto& digital = Access::digitalRoutingDisplay (w);
    ASSERT_TRUE (analog.isVisible() && digital.isVisible());
    // Sets a known starting font, so that the switch to id 3 below is a real change whatever font
    // the window had.
    font.setSelectedId (1, juce::dontSendNotification);
    Access::updateValueBoxFontSettings (w);

    // Created after the starting font is in place, so the repaints of that first update are not
    // counted.
    RepaintRequestCounter analogRequests (analog), digitalRequests (digital);
    font.setSelectedId (3, juce::dontSendNotification);
    Access::updateValueBoxFontSettings (w);
    EXPECT_EQ (analogRequests.take(), 1);
    EXPECT_EQ (digitalRequests.take(), 1);
    EXPECT_FALSE (analog.useBitmapLcdFont);
    EXPECT_FALSE (digital.useBitmapLcdFont);

    Access::updateValueBoxFontSettings (w);
    // The same font is applied a second time, and neither screen may ask for a repaint.
    EXPECT_EQ (analogRequests.take(), 0);
    EXPECT_EQ (digitalRequests.take(), 0);

    font.setSelectedId (2, juce::dontSendNotification);
    Access::updateValueBoxFontSettings (w);
    EXPECT_EQ (analogRequests.take(), 1);
    EXPECT_TRUE (digital.useBitmapLcdFont);
    EXPECT_EQ (digital.lcdFontVariant, 1);
}

TEST_F (EffectsPage, TheMonitorNamesTheSelectedEffectsParameters)
{
    Access::midiLink (w).midiInputMonitorEnabled = true;
    const auto deliver = [this] (int nrpn, int value)
    {
        // An NRPN travels as four controllers with seven bits each: 99 and 98 carry the number, 6
        // and 38 the value. 3618 splits into 28 and 34, and 1000 into 7 and 104. The number has to
        // come first, because the data controllers apply to the parameter selected before them.
        for (const auto& [controller, data] : { std::pair { 99, nrpn >> 7 }, std::pair { 98, nrpn & 127 },
                                                std::pair { 6, value >> 7 }, std::pair { 38, value & 127 } })
            w.handleHostMidiMessage (juce::MidiMessage::controllerEvent (1, controller, data));
        // Monitor lines are queued when a message arrives, so they are moved to the log here
        // before a case reads it.
        Access::appendQueuedMonitorLinesToLog (w);
    };

    deliver (3618, 1000);
    const auto name = A6DigitalEffects::getDigitalEffectDiagnosticNameForNrpn (0, 3618);
    // With an empty name the search below would look for empty quotes and say nothing about the
    // naming.
    ASSERT_TRUE (name.isNotEmpty());
    EXPECT_TRUE (Access::logPane (w).getText().contains ("parameter=3618 name=\"" + name + "\""))
        << Access::logPane (w).getText();

    // Another effect names the same NRPN after its own cell.
    select (14);
    // Clears the line logged for Large Hall, so that only the new delivery can satisfy the check.
    Access::logPane (w).clear();
    deliver (3618, 1000);
    EXPECT_TRUE (Access::logPane (w).getText().contains (
        "name=\"" + A6DigitalEffects::getDigitalEffectDiagnosticNameForNrpn (14, 3618) + "\""));
    // The monitor is off for the other cases, and SetUp does not reset it.
    Access::midiLink (w).midiInputMonitorEnabled = false;
    takeSent();
}
