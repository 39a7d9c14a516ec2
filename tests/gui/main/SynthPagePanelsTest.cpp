/*
 * Drives the synth pages' panels in both directions. A gesture calls the callback the window put
 * on a panel; the window stores a raw value in the matching control, reports it to the host and,
 * depending on the immediate-send setting, sends it as an NRPN. The other way, stored or received
 * values are shown by refreshes that must call no callback and send nothing. Traffic collects in
 * sentToHost and reportedToHost, which are cleared before each measured step. The fixture's
 * helpers work on its current window, so build() comes first.
 */
#include "Fixtures.h"
#include "MainComponentTestAccess.h"
#include "MainWindowFixture.h"
#include "SentNrpns.h"
#include "data/control/A6MidiControlTargets.h"
#include "data/params/A6PanelValueRules.h"
#include "data/sysex/A6ProgramDumpMappings.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
using Access = MainComponentTestAccess;
namespace Rules = A6PanelValueRules;

struct SynthPagePanels : MainWindowFixture
{
    // The id must name an existing control: the check only records a failure, because a function
    // that returns a value cannot use ASSERT, and the pointer is dereferenced right after it.
    ParameterControl& control (const juce::String& id)
    {
        auto* found = Access::findControlById (*window, id);
        EXPECT_NE (found, nullptr) << id;
        return *found;
    }

    // Pairs of NRPN number and value in the order sent, so comparing with a whole vector also
    // checks order and count.
    std::vector<std::pair<int, int>> sentNrpns() const { return SentNrpns::in (sentToHost); }

    void setImmediateSend (bool on)
    {
        // Set without notification, so no handler of the toggle runs. The tests rely on the window
        // reading the toggle's state at the time of an edit.
        Access::sendImmediatelyToggle (*window).setToggleState (on, juce::dontSendNotification);
    }

    // Clears both records together: the MIDI sent, and the pairs of parameter id and raw value
    // reported to the host.
    void clearTraffic()
    {
        sentToHost.clear();
        reportedToHost.clear();
    }

    void applyFixtureProgram()
    {
        // The file is read once per test run and shared by the tests; the decoded program is new
        // on each call.
        static const auto bytes = Fixtures::loadBytes ("a6-program-user-000-edit-buffer.syx");
        A6ProgramDumpMappings::AppliedProgramControls decoded;
        ASSERT_TRUE (A6ProgramDumpMappings::extractAppliedProgramControls (bytes.data(), (int) bytes.size(), decoded));
        Access::applyProgramControlsToMappedControls (*window, decoded);
    }

    int raw (const juce::String& id) { return control (id).getCurrentRaw(); }
};

// Replaces every outward callback of the synth-page panels with a counter.
struct PanelCallbackCounter
{
    // The installed lambdas hold this object's address, so it must stay where it is for as long as
    // a panel can call them.
    int calls = 0;

    // Args is deduced from the callback's own signature, so one helper fits callbacks with any
    // parameters. The assignment drops the window's handler: after it a gesture is counted but no
    // longer reaches a parameter.
    template <typename... Args>
    void count (std::function<void (Args...)>& callback)
    {
        callback = [this] (Args...) { ++calls; };
    }

    // A panel callback that is not listed here keeps its real handler. A refresh that fired it
    // would not raise the count, and could only show up as traffic or as a change of the unsaved
    // flag, so new callbacks need a line here.
    void install (MainComponent& w)
    {
        for (auto* tuning : { &Access::osc1TuningPanel (w), &Access::osc2TuningPanel (w) })
        {
            count (tuning->onSemitoneChanged);
            count (tuning->onCentsChanged);
            count (tuning->onFineChanged);
        }
        for (auto* waves : { &Access::osc1WavesPanel (w), &Access::osc2WavesPanel (w) })
        {
            count (waves->onSquareToggled);
            count (waves->onSawChanged);
            count (waves->onTriangleToggled);
            count (waves->onSineToggled);
            count (waves->onWidthChanged);
            count (waves->onLevelChanged);
            count (waves->onModClicked);
        }
        for (auto* envPitch : { &Access::osc1EnvPitchPanel (w), &Access::osc2EnvPitchPanel (w) })
        {
            count (envPitch->onEnableChanged);
            count (envPitch->onLevelChanged);
            count (envPitch->onOffsetChanged);
        }
        auto& modulation = Access::oscModulationPanel (w);
        count (modulation.onSourceChanged);
        count (modulation.onOsc1LinearFmChanged);
        count (modulation.onOsc1ExponentialFmChanged);
        count (modulation.onOsc1PwmChanged);
        count (modulation.onOsc2ExponentialFmChanged);
        count (modulation.onOsc2PwmChanged);
        auto& fm = Access::osc2ToOsc1FmPanel (w);
        count (fm.onModClicked);
        count (fm.onLinearFmAmountChanged);
        count (fm.onExponentialFmAmountChanged);
        count (fm.onPwmAmountChanged);
        count (fm.onAssignChanged);
        count (Access::oscSyncPanel (w).onSyncSelectionChanged);
        auto& wave = Access::lfoWavePanel (w);
        count (wave.onShapeChanged);
        count (wave.onPolarityChanged);
        count (wave.onRateChanged);
        count (wave.onPhaseChanged);
        count (wave.onLevelChanged);
        count (wave.onDelayChanged);
        count (wave.onOffsetChanged);
        count (wave.onWidthChanged);
        count (wave.onStartModeChanged);
        count (wave.onEnableChanged);
        count (wave.onModClicked);
        auto& trigger = Access::lfoTriggerPanel (w);
        count (trigger.onSourceChanged);
        count (trigger.onLevelChanged);
        count (trigger.onTriggerTypeChanged);
        count (trigger.onFreeRunChanged);
        count (Access::lfoSyncPanel (w).onSyncSourceChanged);
        count (Access::lfoSyncPanel (w).onStepSizeChanged);
        auto& sampleHold = Access::lfoSampleHoldPanel (w);
        count (sampleHold.onSourceChanged);
        count (sampleHold.onLevelChanged);
        count (sampleHold.onOffsetChanged);
        count (sampleHold.onRateChanged);
        count (sampleHold.onEnableChanged);
        count (sampleHold.onModClicked);
        auto& envelope = Access::envelopePanel (w);
        count (envelope.onTriggerPopupRequested);
        count (envelope.onRetriggerPopupRequested);
        count (envelope.onModLedClicked);
        count (envelope.onStageTimeChanged);
        count (envelope.onStageLevelChanged);
        count (envelope.onStageCurveChanged);
        count (envelope.onCurveStageTouched);
        count (envelope.onPolarityChanged);
        count (envelope.onLoopStartChanged);
        count (envelope.onLoopEndChanged);
        count (envelope.onLoopCountChanged);
        count (envelope.onLoopTypeChanged);
        count (envelope.onResetChanged);
        count (envelope.onKeyBaseChanged);
        count (envelope.onSustainPedalChanged);
        count (envelope.onDynamicsChanged);
    }
};
} // namespace

//==============================================================================
TEST_F (SynthPagePanels, RefreshesOfTheRealProgramAreSilentAndShowWhatTheRulesGive)
{
    auto& w = build();
    setImmediateSend (true);
    applyFixtureProgram();

    // Installed after the program is applied, so the apply runs with the window's real handlers.
    // The traffic it made is cleared next, and only the refreshes are measured.
    PanelCallbackCounter counter;
    counter.install (w);
    clearTraffic();
    // Only a change matters: the refreshes must leave the flag as the apply left it, whichever way
    // that is.
    const auto unsavedBefore = Access::programHasUnsavedEdits (w);

    // Each envelope is shown in turn, since the panel's controls are filled for the shown tab. The
    // loop ends on tab 2, which the curve displays are compared with further down.
    for (int envelope : { 0, 1, 2 })
    {
        Access::envelopePanel (w).setSelectedEnvelopeTabIndex (envelope);
        Access::updateOscillatorPanels (w);
        Access::updateEnvelopePanel (w);
        Access::updateLfoPanels (w);
        Access::refreshAllModLedsFromStoredSettings (w);
        Access::updateFilterRoutingControlsFromStoredValues (w);
    }
    // The count covers the panels' callbacks; the two empty records cover paths that send or
    // report without going through one.
    EXPECT_EQ (counter.calls, 0);
    EXPECT_TRUE (sentToHost.empty());
    EXPECT_TRUE (reportedToHost.empty());
    EXPECT_EQ (Access::programHasUnsavedEdits (w), unsavedBefore);

    // The envelope states hold what the rules make of the stored values.
    auto& envelopePanel = Access::envelopePanel (w);
    for (int e = 0; e < 3; ++e)
    {
        // Ids count envelopes from 1 and arrays from 0: e = 0 with "loopstart" gives
        // "env1.loopstart".
        const auto id = [e] (const char* name) { return "env" + juce::String (e + 1) + "." + name; };
        const auto& state = envelopePanel.envelopeTabStates[(size_t) e];
        EXPECT_EQ (state.loopStartId, Rules::envelopeLoopStartItem (raw (id ("loopstart"))));
        EXPECT_EQ (state.loopEndId, Rules::envelopeLoopEndItem (raw (id ("loopend"))));
        EXPECT_EQ (state.loopTypeId, Rules::envelopeLoopTypeItem (raw (id ("looptype"))));
        EXPECT_EQ (state.resetId, Rules::envelopeResetItem (raw (id ("reset"))));
        // The loop-count rule takes the display value, unlike the rules above, which take the raw
        // one, so the stored value is converted first.
        auto& count = control (id ("loopcount"));
        EXPECT_EQ (state.loopCountId, Rules::envelopeLoopCountItem (count.rawToDisplay (count.getCurrentRaw())));
        // Stage 1 is the attack. Its time is shown as at least 1, so a stored 0 appears as 1.
        EXPECT_EQ (state.stages[1].time, std::max (1, raw (id ("attacktime"))));
        // Comparing curves means something only once the window has taken them from a program, so
        // the test stops here if it has not.
        ASSERT_TRUE (Access::envelopeStageCurvesKnown (w));
        // Stage 4, the sustain row, is left out. Its level changes no parameter either, as the
        // route table below shows.
        for (int s : { 0, 1, 2, 3, 5, 6 })
            EXPECT_EQ (state.stages[(size_t) s].curve, Access::envelopeStageCurves (w)[e][s]) << e << " " << s;
    }
    // The shown tab's curve displays carry the same curves.
    for (int s : { 0, 1, 2, 3, 5, 6 })
        EXPECT_EQ ((int) envelopePanel.stageRows[(size_t) s].curveDisplay.getCurve(),
                   envelopePanel.envelopeTabStates[2].stages[(size_t) s].curve);

    auto& wave = Access::lfoWavePanel (w);
    for (int i = 0; i < 3; ++i)
    {
        const auto prefix = "lfo" + juce::String (i + 1) + ".";
        EXPECT_EQ (wave.lfoWaveSettings[(size_t) i].waveTypeId, Rules::lfoWaveNumber (raw (prefix + "shape")));
        EXPECT_EQ (wave.lfoWaveSettings[(size_t) i].polarityId, Rules::lfoPolarityItem (raw (prefix + "polarity")));
        // One stored raw value holds the whole trigger source; the rule splits it into the two ids
        // that the category and type menus need.
        const auto [category, type] = Rules::lfoSourceIds (raw (prefix + "triggersource"));
        EXPECT_EQ (Access::lfoTriggerPanel (w).lfoTriggerSettings[(size_t) i].sourceCategoryId, category);
        EXPECT_EQ (Access::lfoTriggerPanel (w).lfoTriggerSettings[(size_t) i].sourceTypeId, type);
    }

    auto& tuning = Access::osc2TuningPanel (w);
    auto& semitone = control ("osc2.semitone");
    EXPECT_EQ (tuning.semitoneValue, semitone.rawToDisplay (semitone.getCurrentRaw()));
    // The knob is compared with the panel's own value as well, because either could be updated
    // without the other.
    EXPECT_EQ (tuning.semitoneKnob.getValue(), tuning.semitoneValue);
    EXPECT_TRUE (Access::osc1PitchReadout (w).getText().startsWith ("OSC 1 estimated A4: "));
    // The inverse of what the sync gestures store: selection -1 is raw 0 and selection 1 is raw 2.
    EXPECT_EQ (Access::oscSyncPanel (w).selectedSync, ModsPanel::selectionForSyncRaw (raw ("osc2.sync")));
}

//==============================================================================
namespace
{
// How an edit travels to its control. The test treats only rawAndSend and none differently;
// display, raw and toggle expect the same traffic and record which kind of value the gesture
// carries.
enum class Route
{
    display, // sends only with immediate sending, reports once
    raw,
    toggle,
    rawAndSend, // sends whatever the setting, reports once
    none,       // changes no parameter
};

struct RouteRow
{
    const char* gesture;
    // The window is a parameter because the rows are built before any window exists and run on two
    // of them.
    std::function<void (MainComponent&)> run;
    const char* id;  // the parameter written; nullptr for none
    // -2 expects the control's own onRaw value, and 0 or more an exact raw value. Rows without a
    // parameter carry 0, which is never read.
    int expectedRaw; // -1: whatever the display value gives
};
} // namespace

TEST_F (SynthPagePanels, EveryPanelGestureTakesItsRoute)
{
    // The rows run in this order on one window, so a row meets the values the earlier ones left.
    // They name lfo1 and env1 because a new window has the first LFO and the first envelope
    // selected. The exact numbers pin conversions: sync selection -1 stores 0 and selection 1
    // stores 2, an attack time of 1234.4 stores 1234, and a switch such as free run stores 4095
    // for on.
    const auto rows = std::vector<std::pair<RouteRow, Route>> {
        { { "osc2 semitone", [] (MainComponent& w) { Access::osc2TuningPanel (w).onSemitoneChanged (12.0); },
            "osc2.semitone", -1 },
          Route::display },
        { { "osc1 cents", [] (MainComponent& w) { Access::osc1TuningPanel (w).onCentsChanged (-20.0); }, "osc1.cents",
            -1 },
          Route::display },
        { { "osc1 square", [] (MainComponent& w) { Access::osc1WavesPanel (w).onSquareToggled (true); }, "osc1.square",
            -2 },
          Route::toggle },
        { { "osc2 saw", [] (MainComponent& w) { Access::osc2WavesPanel (w).onSawChanged (2); }, "osc2.saw", 2 },
          Route::raw },
        { { "osc2 width", [] (MainComponent& w) { Access::osc2WavesPanel (w).onWidthChanged (30.0); }, "osc2.pwm", -1 },
          Route::display },
        { { "env pitch enable", [] (MainComponent& w) { Access::osc2EnvPitchPanel (w).onEnableChanged (true); },
            "osc2.env1pitch.enable", -2 },
          Route::toggle },
        { { "env pitch amount", [] (MainComponent& w) { Access::osc1EnvPitchPanel (w).onLevelChanged (40.0); },
            "osc1.env1pitch.amount", -1 },
          Route::display },
        { { "nzext source", [] (MainComponent& w) { Access::oscModulationPanel (w).onSourceChanged (2052); },
            "osc.nzext.source", 2052 },
          Route::raw },
        { { "nzext osc2 pwm", [] (MainComponent& w) { Access::oscModulationPanel (w).onOsc2PwmChanged (25.0); },
            "osc.nzext.osc2pwm", -1 },
          Route::display },
        { { "fm assign", [] (MainComponent& w) { Access::osc2ToOsc1FmPanel (w).onAssignChanged (2048); },
            "osc2toosc1.assign", 2048 },
          Route::raw },
        { { "fm exp", [] (MainComponent& w) { Access::osc2ToOsc1FmPanel (w).onExponentialFmAmountChanged (10.0); },
            "osc2toosc1.expfm", -1 },
          Route::display },
        { { "sync -1", [] (MainComponent& w) { Access::oscSyncPanel (w).onSyncSelectionChanged (-1); }, "osc2.sync",
            0 },
          Route::raw },
        { { "sync soft", [] (MainComponent& w) { Access::oscSyncPanel (w).onSyncSelectionChanged (1); }, "osc2.sync",
            2 },
          Route::raw },
        { { "lfo shape", [] (MainComponent& w) { Access::lfoWavePanel (w).onShapeChanged (1600); }, "lfo1.shape",
            1600 },
          Route::raw },
        { { "lfo rate", [] (MainComponent& w) { Access::lfoWavePanel (w).onRateChanged (2.0); }, "lfo1.rate", -1 },
          Route::display },
        { { "lfo 2 enable", [] (MainComponent& w) { Access::lfoWavePanel (w).onEnableChanged (1, true); },
            "lfo2.enable", -2 },
          Route::toggle },
        { { "lfo trigger type", [] (MainComponent& w) { Access::lfoTriggerPanel (w).onTriggerTypeChanged (800); },
            "lfo1.triggertype", 800 },
          Route::raw },
        { { "lfo free run", [] (MainComponent& w) { Access::lfoTriggerPanel (w).onFreeRunChanged (true); },
            "lfo1.freerun", 4095 },
          Route::raw },
        { { "lfo sync source", [] (MainComponent& w) { Access::lfoSyncPanel (w).onSyncSourceChanged (2050); },
            "lfo1.syncsource", 2050 },
          Route::raw },
        { { "lfo period", [] (MainComponent& w) { Access::lfoSyncPanel (w).onStepSizeChanged (2751); },
            "lfo1.periodsize", 2751 },
          Route::rawAndSend },
        { { "s&h source", [] (MainComponent& w) { Access::lfoSampleHoldPanel (w).onSourceChanged (310); },
            "sh.samplesource", 310 },
          Route::raw },
        { { "s&h rate", [] (MainComponent& w) { Access::lfoSampleHoldPanel (w).onRateChanged (2.56); }, "sh.rate", -1 },
          Route::display },
        { { "s&h enable", [] (MainComponent& w) { Access::lfoSampleHoldPanel (w).onEnableChanged (true); }, "sh.enable",
            -2 },
          Route::toggle },
        { { "env attack time", [] (MainComponent& w) { Access::envelopePanel (w).onStageTimeChanged (1, 1234.4); },
            "env1.attacktime", 1234 },
          Route::raw },
        { { "env delay level is the smoothing time",
            [] (MainComponent& w) { Access::envelopePanel (w).onStageLevelChanged (0, 300.0); }, "env1.smoothtime",
            300 },
          Route::raw },
        { { "env sustain level", [] (MainComponent& w) { Access::envelopePanel (w).onStageLevelChanged (3, 40.0); },
            "env1.sustainlevel", -1 },
          Route::display },
        { { "env sustain row level", [] (MainComponent& w) { Access::envelopePanel (w).onStageLevelChanged (4, 40.0); },
            nullptr, 0 },
          Route::none },
        { { "env polarity", [] (MainComponent& w) { Access::envelopePanel (w).onPolarityChanged (2); }, "env1.polarity",
            0 },
          Route::raw },
        { { "env loop end", [] (MainComponent& w) { Access::envelopePanel (w).onLoopEndChanged (5); }, "env1.loopend",
            3265 },
          Route::raw },
        { { "env loop count infinite", [] (MainComponent& w) { Access::envelopePanel (w).onLoopCountChanged (3); },
            "env1.loopcount", -1 },
          Route::display },
        { { "env reset", [] (MainComponent& w) { Access::envelopePanel (w).onResetChanged (4); }, "env1.reset", 4095 },
          Route::raw },
        { { "env key base", [] (MainComponent& w) { Access::envelopePanel (w).onKeyBaseChanged (61); }, "env1.keybase",
            -1 },
          Route::display },
        { { "env sustain pedal", [] (MainComponent& w) { Access::envelopePanel (w).onSustainPedalChanged (true); },
            "env1.sustainpedal", 4095 },
          Route::raw },
        { { "env velocity mod", [] (MainComponent& w) { Access::envelopePanel (w).onDynamicsChanged (2, -30.0); },
            "env1.velocitymod", -1 },
          Route::display },
        { { "env dynamics 4", [] (MainComponent& w) { Access::envelopePanel (w).onDynamicsChanged (4, 30.0); }, nullptr,
            0 },
          Route::none },
        { { "lfo wave on the s&h tab",
            [] (MainComponent& w)
            {
                // Index 3 is the S&H tab, which has no LFO behind it, so the wave and trigger
                // gestures have no parameter to write. Assigning the index directly skips the tab
                // button's own work.
                Access::selectedLfoIndex (w) = 3;
                Access::lfoWavePanel (w).onRateChanged (3.0);
                Access::lfoTriggerPanel (w).onFreeRunChanged (true);
                // Back to LFO 1, so that a row added after this one still addresses lfo1.
                Access::selectedLfoIndex (w) = 0;
            },
            nullptr, 0 },
          Route::none },
    };

    for (const auto immediate : { true, false })
    {
        // A new window for each setting, so the second pass does not start from values the first
        // one stored.
        auto& w = build();
        setImmediateSend (immediate);
        for (const auto& [row, route] : rows)
        {
            clearTraffic();
            row.run (w);
            const auto label = juce::String (row.gesture) + (immediate ? " (immediate)" : " (held)");

            // These rows must be silent even with immediate sending on. They leave the loop before
            // the control lookup because they have no id.
            if (route == Route::none)
            {
                EXPECT_TRUE (sentNrpns().empty()) << label;
                EXPECT_TRUE (reportedToHost.empty()) << label;
                continue;
            }
            auto& c = control (row.id);
            // For -1 the value itself is not pinned; the checks below still require the sent and
            // the reported value to equal what the control holds.
            if (row.expectedRaw >= 0)
            {
                EXPECT_EQ (c.getCurrentRaw(), row.expectedRaw) << label;
            }
            else if (row.expectedRaw == -2)
            {
                EXPECT_EQ (c.getCurrentRaw(), c.info.onRaw) << label;
            }
            // The LFO period goes out even when sending is held: 2751 is expected in both passes,
            // whereas the LFO rate is expected only in the immediate one.
            const auto sends = route == Route::rawAndSend || immediate;
            const auto expectedSent = sends ? std::vector<std::pair<int, int>> { { c.info.nrpn, c.getCurrentRaw() } }
                                            : std::vector<std::pair<int, int>> {};
            // A tuning edit's final re-send waits on the simulated clock: only the edit counts here.
            EXPECT_EQ (sentNrpns(), expectedSent) << label;
            // The report to the host does not depend on the send setting: exactly one, with the
            // stored raw value, in both passes.
            EXPECT_EQ (reportedToHost, (std::vector<std::pair<juce::String, int>> { { row.id, c.getCurrentRaw() } }))
                << label;
        }
    }
}

TEST_F (SynthPagePanels, RouteEdgeCases)
{
    auto& w = build();
    setImmediateSend (false);
    // The refreshes the start posted run first.
    clock.runPending();

    // The OSC 2 waves panel's MOD keys name their tabs.
    Access::osc2WavesPanel (w).onModClicked (3);
    // The argument is the number of the MOD key, not a tab index: key 3 opens the PWM tab and key
    // 7 the third MOD tab.
    EXPECT_EQ (Access::modOverlay (w).selectedTabName, "OSC2 PWM");
    Access::osc2WavesPanel (w).onModClicked (7);
    EXPECT_EQ (Access::modOverlay (w).selectedTabName, "OSC2 MOD3");

    // Loop counts by item.
    Access::envelopePanel (w).onLoopCountChanged (250);
    auto& count = control ("env1.loopcount");
    // The menu's item ids are not the counts themselves: item 250 stands for 240 loops, while item
    // 3 is the infinite choice and stores 255.
    EXPECT_EQ (count.rawToDisplay (count.getCurrentRaw()), 240.0);
    Access::envelopePanel (w).onLoopCountChanged (3);
    EXPECT_EQ (count.rawToDisplay (count.getCurrentRaw()), 255.0);

    // The panel's own edit leaves the panel alone while the others refresh;
    // the delay time also posts a deferred envelope refresh.
    Access::selectedEnvelopeIndex (w) = 1;
    Access::envelopePanel (w).onStageTimeChanged (1, 500.0);
    EXPECT_EQ (raw ("env2.attacktime"), 500);
    // The flag marks an edit in progress. It has to be down again when the callback returns, or
    // the panel would go on being treated as the one under edit.
    EXPECT_FALSE (Access::envelopePanelEditActive (w));
    // This can be checked only because runPending above emptied the queue; a refresh left over
    // from the start would look like one posted by the attack time.
    EXPECT_FALSE (Access::deferredPanelRefreshes (w).isPending (A6DeferredRefreshGroups::envelope));
    Access::envelopePanel (w).onStageTimeChanged (0, 80.0);
    EXPECT_EQ (raw ("env2.delaytime"), 80);
    // Stage 0 is the delay. Its edit stores the value at once and leaves a refresh waiting, in
    // contrast to the attack time just before.
    EXPECT_TRUE (Access::deferredPanelRefreshes (w).isPending (A6DeferredRefreshGroups::envelope));
}

TEST_F (SynthPagePanels, AGestureStaysShownAfterLeavingAndRevisitingItsPage)
{
    auto& w = build();
    Access::selectPageTab (w, 2);
    Access::osc2TuningPanel (w).onSemitoneChanged (7.0);
    // Index 2 is LFO 3. triggerClick only posts the click, so the messages are pumped before the
    // level is set; otherwise the level would go to the LFO selected before.
    Access::lfoTabButtons (w)[2].triggerClick();
    pump (20);
    Access::lfoWavePanel (w).onLevelChanged (33.0);
    Access::envelopeTabButtons (w)[1].triggerClick();
    pump (20);
    Access::envelopePanel (w).onLoopEndChanged (2);

    // Another program's worth of panel state elsewhere, then back.
    Access::osc2TuningPanel (w).semitoneValue = 0.0;
    // These writes change only the panels' own copies. The parameters still hold 7 semitones,
    // level 33 and loop end item 2, and the revisits must bring those back over the altered
    // copies.
    Access::lfoWavePanel (w).lfoWaveSettings[2].level = 0.0;
    Access::envelopePanel (w).envelopeTabStates[1].loopEndId = 1;
    // Page 2 is the one already open, so another page is selected in between to make the next call
    // a real return.
    Access::selectPageTab (w, 3);
    Access::selectPageTab (w, 2);
    EXPECT_EQ (Access::osc2TuningPanel (w).semitoneValue, 7.0);
    EXPECT_EQ (Access::osc2TuningPanel (w).semitoneKnob.getValue(), 7.0);
    Access::selectPageTab (w, 1);
    // The level was stored as a whole raw number, so it comes back within a small rounding error;
    // the semitone and the menu item come back exactly.
    EXPECT_NEAR (Access::lfoWavePanel (w).lfoWaveSettings[2].level, 33.0, 0.05);
    Access::selectPageTab (w, 4);
    EXPECT_EQ (Access::envelopePanel (w).envelopeTabStates[1].loopEndId, 2);
    // The envelope tab chosen before leaving is still the selected one, not just its values.
    EXPECT_EQ (Access::envelopePanel (w).selectedEnvelopeTabIndex, 1);
}

TEST_F (SynthPagePanels, AStageShapeStoresReportsOnceAndSendsOnlyWhenImmediate)
{
    for (const auto immediate : { true, false })
    {
        auto& w = build();
        setImmediateSend (immediate);
        Access::selectedEnvelopeIndex (w) = 2;
        // Gives the stage's time a known value, 0, for the send expected below. It comes before
        // clearTraffic so that its own traffic is not counted.
        Access::setPanelParameterRawValue (w, "env3.decay1time", 0);
        clearTraffic();

        auto& envelope = Access::envelopePanel (w);
        // Stage 2 is decay 1. The curve is kept in the window's table under envelope and stage,
        // and the parameter env3.shape takes the raw value that stands for it.
        envelope.onStageCurveChanged (2, EnvelopeCurveDisplay::Curve (8));
        EXPECT_EQ (Access::envelopeStageCurves (w)[2][2], 8);
        auto& shape = control ("env3.shape");
        EXPECT_EQ (shape.getCurrentRaw(), 3641);
        // Checked before the stage is touched, so this covers the curve change alone: one report,
        // for the shape.
        EXPECT_EQ (reportedToHost, (std::vector<std::pair<juce::String, int>> { { "env3.shape", 3641 } }));
        envelope.onCurveStageTouched (2);

        // After both calls the shape has gone out first and the touched stage's time second, with
        // its stored 0. With sending held neither goes out, though the shape is stored and
        // reported all the same.
        const auto expected = immediate
                                  ? std::vector<std::pair<int, int>> { { shape.info.nrpn, 3641 },
                                                                       { control ("env3.decay1time").info.nrpn, 0 } }
                                  : std::vector<std::pair<int, int>> {};
        EXPECT_EQ (sentNrpns(), expected) << immediate;

        // A curve on the DELAY row is the smoothing slope.
        envelope.onStageCurveChanged (0, EnvelopeCurveDisplay::Curve (2));
        // The DELAY row's curve has a parameter of its own, so the shape must still read 3641
        // afterwards.
        EXPECT_EQ (raw ("env3.smoothslope"), 913);
        EXPECT_EQ (shape.getCurrentRaw(), 3641);
    }
}

//==============================================================================
TEST_F (SynthPagePanels, ModOverlayEditsLeaveAsTheirTabsInterfaceNrpns)
{
    auto& w = build();
    // One edit as the overlay hands it over: the complete settings of a tab, with field naming the
    // one that changed. Only that field may be sent.
    struct Case
    {
        const char* tab;
        const char* field;
        int category, type, destination;
        double level, offset;
        // The values expected in the traffic; an empty list means the edit must send nothing.
        std::vector<int> values;
    };
    // The same category and type, 1 and 6, give different raw values on different tabs: S&H MOD
    // has its own table and sends 260, while LFO 1 MOD uses the general one asked here.
    const auto lfoSource = getA6NormalModSourceRawValue (1, 6);
    // The level rows fit 2048 + level * 20.48, limited to 4095: -100 gives 0, 50 gives 3072, and
    // 100 would give 4096 and is held at 4095. CLOCK MOD sends nothing for a destination, and
    // neither does an unknown field or an unknown tab.
    const Case cases[] = {
        { "S&H MOD", "source", 1, 6, 1, 0, 0, { 260 } },    { "LFO 1 MOD", "source", 1, 6, 1, 0, 0, { lfoSource } },
        { "CLOCK MOD", "destination", 1, 1, 2, 0, 0, {} },  { "OSC1 MOD1", "destination", 1, 1, 4, 0, 0, { 1365 } },
        { "OSC1 MOD1", "level", 1, 1, 1, -100, 0, { 0 } },  { "OSC1 MOD1", "level", 1, 1, 1, 0, 0, { 2048 } },
        { "OSC1 MOD1", "level", 1, 1, 1, 50, 0, { 3072 } }, { "OSC1 MOD1", "level", 1, 1, 1, 100, 0, { 4095 } },
        { "OSC1 MOD1", "colour", 1, 1, 1, 100, 0, {} },     { "NO SUCH TAB", "level", 1, 1, 1, 100, 0, {} },
    };
    for (const auto& c : cases)
    {
        clearTraffic();
        Access::handleModSettingsChanged (w, c.tab, c.field, c.category, c.type, c.destination, c.level, c.offset);
        std::vector<int> values;
        // Only the values are kept, so this table does not check which NRPN carried them; the
        // enable checks below compare numbers too.
        for (const auto& [nrpn, value] : sentNrpns())
            values.push_back (value);
        EXPECT_EQ (values, c.values) << c.tab << " " << c.field;
    }

    // The host hears the tab's target ids; the destination's text is its own.
    clearTraffic();
    Access::handleModSettingsChanged (w, "OSC1 MOD1", "destination", 1, 1, 4, 0.0, 0.0);
    // Stops the test here if the report is absent, since the next line indexes the list.
    ASSERT_EQ (reportedToHost.size(), 1u);
    // The id is built from a fixed prefix, the tab's name and the field, because a mod setting has
    // no parameter control whose id could be used.
    EXPECT_EQ (reportedToHost[0].first, "__mod:OSC1 MOD1:destination");
    EXPECT_EQ (A6ModRouting::getModDestinationTextForId ("OSC1 MOD1", 4), "OSC2 TO OSC1 PWM AMOUNT");

    // Enable: the record's on value or 0, and the LEDs follow even without a record.
    const auto spec = A6MidiControlTargets::getModNrpnSpecForTabName ("OSC1 MOD1");
    clearTraffic();
    Access::handleModTabEnabledChanged (w, "OSC1 MOD1", true);
    EXPECT_EQ (sentNrpns(), (std::vector<std::pair<int, int>> { { spec->enableNrpn, spec->enableOnValue } }));
    // back() must not be called on an empty vector. Only the last report is compared, so others
    // may come before it.
    ASSERT_FALSE (reportedToHost.empty());
    EXPECT_EQ (reportedToHost.back().first, "__mod:OSC1 MOD1:enable");
    EXPECT_TRUE (Access::osc1WavesPanel (w).modLedOn[0]);
    clearTraffic();
    Access::handleModTabEnabledChanged (w, "OSC1 MOD1", false);
    EXPECT_EQ (sentNrpns(), (std::vector<std::pair<int, int>> { { spec->enableNrpn, 0 } }));
    // Off has to clear the LED as well as send 0; a LED that was only ever switched on would pass
    // the check above.
    EXPECT_FALSE (Access::osc1WavesPanel (w).modLedOn[0]);
    clearTraffic();
    Access::handleModTabEnabledChanged (w, "NO SUCH TAB", true);
    EXPECT_TRUE (sentNrpns().empty());
}

TEST_F (SynthPagePanels, TriggerPopUpsSelectTheirTriggerBeforeTheField)
{
    auto& w = build();
    setImmediateSend (false);
    // Index 1 is ENV 2. Both pop-ups write to the selected envelope, which is why the ids below
    // begin with env2.
    Access::selectedEnvelopeIndex (w) = 1;
    auto& retrigger = Access::envelopeRetriggerOverlay (w);
    auto& trigger = Access::envelopeTriggerOverlay (w);

    // Both triggers of an envelope share the same fields, and trigselect says which one a field
    // belongs to: 4095 for the retrigger, 0 for the trigger. Each pop-up therefore writes its own
    // selection along with the field.
    retrigger.triggerPanel.onTriggerModeChanged (3);
    EXPECT_EQ (raw ("env2.trigselect"), 4095);
    EXPECT_EQ (raw ("env2.triggermode"), 1400);
    // Mode 1 is the first item and stores 0; mode 8 ends on the same 0.
    for (int mode : { 1, 8 })
    {
        trigger.triggerPanel.onTriggerModeChanged (mode);
        EXPECT_EQ (raw ("env2.trigselect"), 0);
        EXPECT_EQ (raw ("env2.triggermode"), 0);
    }

    reportedToHost.clear();
    retrigger.triggerPanel.onLevelChanged (50.0);
    ASSERT_EQ (reportedToHost.size(), 2u);
    // The selection must come first: sent after the level, it would leave the level with whichever
    // trigger was selected before.
    EXPECT_EQ (reportedToHost[0], (std::pair<juce::String, int> { "env2.trigselect", 4095 }));
    EXPECT_EQ (reportedToHost[1].first, "env2.triggerlevel");

    // Showing one pop-up hides the other and shows the envelope's stored
    // trigger; CLOSE hides both.
    Access::setPanelParameterRawValue (w, "env2.triggersource", 310);
    Access::setPanelParameterRawValue (w, "env2.triggermode", 2100);
    Access::showEnvelopeTriggerOverlay (w, false);
    EXPECT_TRUE (trigger.isVisible());
    // The pop-up reuses the LFO trigger panel, so its fields speak of LFO tabs; here the index
    // stands for the envelope, 1 being ENV 2. The stored 310 reads as MOD WHEEL and the stored
    // 2100 as mode 4.
    EXPECT_EQ (trigger.triggerPanel.selectedLfoTabIndex, 1);
    EXPECT_EQ (trigger.triggerPanel.sourceTypeBox.getText(), "MOD WHEEL");
    EXPECT_EQ (trigger.triggerPanel.lfoTriggerSettings[1].triggerModeId, 4);
    Access::showEnvelopeTriggerOverlay (w, true);
    EXPECT_FALSE (trigger.isVisible());
    EXPECT_TRUE (retrigger.isVisible());
    retrigger.closeButton.triggerClick();
    // The click is delivered as a message, so the pop-up is still open until the messages have
    // been pumped.
    pump (20);
    EXPECT_FALSE (retrigger.isVisible());

    // A pop-up without callbacks ignores edits and CLOSE.
    EnvelopeTriggerOverlayPanel bare ("TRIGGER");
    bare.triggerPanel.onSourceChanged (310);
    bare.triggerPanel.onTriggerModeChanged (2);
    bare.closeButton.triggerClick();
    pump (20);
    // Reaching this line is the result: calling an empty std::function would have thrown
    // std::bad_function_call.
    SUCCEED();
}

TEST_F (SynthPagePanels, AnIncomingEnvelopeButtonAndTheEnvTabsMoveTheModOverlayAlong)
{
    auto& w = build();
    // -1 names no envelope and ends on the last one, index 2. The window's index, the open page
    // and the panel's tab are kept separately, so all three are checked.
    Access::selectEnvelopePageAndTabForIncomingButton (w, -1);
    EXPECT_EQ (Access::selectedEnvelopeIndex (w), 2);
    EXPECT_EQ (Access::selectedPageTab (w), 4);
    EXPECT_EQ (Access::envelopePanel (w).selectedEnvelopeTabIndex, 2);

    Access::envelopeTabButtons (w)[0].triggerClick();
    pump (20);
    EXPECT_EQ (Access::selectedEnvelopeIndex (w), 0);
    // Opened on the second mod of ENV 1. Changing the envelope must keep the mod number and swap
    // only the envelope, which gives ENV 3 MOD 2.
    Access::toggleModOverlay (w, "ENV 1 MOD 2", ModOverlayPanel::TabSet::envelope1Mods);
    Access::envelopeTabButtons (w)[2].triggerClick();
    pump (20);
    auto& overlay = Access::modOverlay (w);
    EXPECT_TRUE (overlay.isVisible());
    EXPECT_EQ (overlay.selectedTabName, "ENV 3 MOD 2");
    EXPECT_EQ (overlay.currentTabSet, 7);
}

TEST_F (SynthPagePanels, ConstructionPanelsLayOutAndRepaintOnlyForANewAccent)
{
    ConstructionOverlayPanel panel ("SEQUENCER", "SEQUENCER FUNCTIONS UNDER CONSTRUCTION");
    // Too small for the whole layout on purpose: the title takes 50 of the 60 pixels of height,
    // and the message ends at height 0 instead of a negative one.
    panel.setBounds (0, 0, 100, 60);
    EXPECT_EQ (panel.titleLabel.getHeight(), 50);
    EXPECT_EQ (panel.titleLabel.getWidth(), 12);
    EXPECT_EQ (panel.messageLabel.getHeight(), 0);

    const auto colour = panel.accentColour;
    // Setting the accent the panel already has must leave the close button with the colours it was
    // given at construction, the on colour being the accent brightened by 0.18.
    panel.setAccentColour (colour);
    EXPECT_EQ (panel.closeButton.findColour (juce::TextButton::buttonOnColourId), colour.brighter (0.18f));
    panel.setAccentColour (juce::Colour (0xff8d2c4d));
    EXPECT_EQ (panel.accentColour, juce::Colour (0xff8d2c4d));
    EXPECT_EQ (panel.closeButton.findColour (juce::TextButton::buttonColourId), juce::Colour (0xff8d2c4d));
}

//==============================================================================
TEST_F (SynthPagePanels, ModLedsFollowTheirTabs)
{
    auto& w = build();
    auto& leds = Access::filterModLeds (w);
    // LED 3 belongs to the first mod of FILTER 2. LED 0 is read as well, to see that the update
    // did not light the front of the row.
    Access::updateModSourceLed (w, "FILTER 2 MOD 1", true);
    EXPECT_EQ (leds[3].getImage(), Access::getLayoutLedOnImageForComponent (w, leds[3]));
    EXPECT_EQ (leds[0].getImage(), Access::layoutLedOffImage (w));

    // Two spellings of the noise tab lead to the same control. The tab called PRE-FILTER SOURCE
    // MOD lights the control under postfilter, so the id cannot be derived from the tab's name.
    for (const auto& [tab, id] : { std::pair { "NOISE/EXT LEVEL MOD", "prefilter.noiseext" },
                                   std::pair { "NOISE/EXTERNAL LEVEL MOD", "prefilter.noiseext" },
                                   std::pair { "PRE-FILTER SOURCE MOD", "postfilter.noiseext" } })
    {
        auto& c = control (id);
        Access::updateModSourceLed (w, tab, true);
        EXPECT_TRUE (c.modLedLit) << tab;
        Access::updateModSourceLed (w, tab, false);
        EXPECT_FALSE (c.modLedLit) << tab;
    }

    auto& envelope = Access::envelopePanel (w);
    envelope.setSelectedEnvelopeTabIndex (0);
    // The panel has one row of LEDs for all three envelopes. An update for an envelope that is not
    // shown is therefore only remembered, and the image has to stay as it is.
    const auto ledImage = envelope.modLeds[2].getImage();
    Access::updateModSourceLed (w, "ENV 2 MOD 3", true);
    EXPECT_TRUE (envelope.envelopeModActive[1][2]);
    EXPECT_EQ (envelope.modLeds[2].getImage(), ledImage); // ENV 1 is shown
    envelope.setSelectedEnvelopeTabIndex (1);
    // The same call again, now with ENV 2 on screen: this time the image has to change too.
    Access::updateModSourceLed (w, "ENV 2 MOD 3", true);
    EXPECT_NE (envelope.modLeds[2].getImage(), ledImage);

    Access::updateModSourceLed (w, "CLOCK MOD", true);
    EXPECT_TRUE (Access::clockModActive (w));

    // A tab no LED belongs to changes nothing.
    const auto before = Access::modOverlay (w).tabEnabled;
    Access::updateModSourceLed (w, "SEQUENCER MOD", true);
    EXPECT_EQ (Access::modOverlay (w).tabEnabled, before);

    // FILTER BYPASS lights orange under the default LED colours.
    EXPECT_EQ (Access::getLayoutLedOnImageForComponent (w, Access::filterBypassLed (w)),
               Access::layoutOrangeLedImage (w));
}

TEST_F (SynthPagePanels, FilterRoutingSwitchesAndSelectorsSendWhileRefreshesStaySilent)
{
    auto& w = build();
    auto& bypass = Access::filterBypassButton (w);
    bypass.triggerClick();
    pump (20);
    bypass.triggerClick();
    pump (20);
    // Two clicks give on and then off, with plain 1 and 0 as values, not 4095. The traffic was not
    // cleared beforehand, so this also shows that building the window sent no NRPN.
    EXPECT_EQ (sentNrpns(), (std::vector<std::pair<int, int>> { { 2337, 1 }, { 2337, 0 } }));
    EXPECT_FALSE (Access::filterBypassOn (w));
    EXPECT_EQ (Access::filterBypassLed (w).getImage(), Access::layoutLedOffImage (w));

    clearTraffic();
    auto& noise = Access::noiseExtSource (w).menu;
    // Sent synchronously, so the menu's handler has run when the call returns and nothing needs
    // pumping.
    noise.setSelectedId (3, juce::sendNotificationSync);
    EXPECT_EQ (sentNrpns(), (std::vector<std::pair<int, int>> { { 2182, 1639 } }));
    EXPECT_EQ (Access::noiseExtSourceRaw (w), 1639);

    clearTraffic();
    // The stored values are changed behind the menus, as a program would, and the refresh has to
    // find their items: 1539 is item 3 of the filter input, 410 item 1 of the noise source.
    Access::filter2InputRaw (w) = 1539;
    Access::noiseExtSourceRaw (w) = 410;
    Access::updateFilterRoutingControlsFromStoredValues (w);
    EXPECT_EQ (Access::filter2Input (w).menu.getSelectedId(), 3);
    EXPECT_EQ (noise.getSelectedId(), 1);
    EXPECT_TRUE (sentNrpns().empty());
    // The refresh must not write back: a menu that notified while being set would send its item's
    // value and store it again.
    EXPECT_EQ (Access::noiseExtSourceRaw (w), 410);
}

TEST_F (SynthPagePanels, SetUpAttachesEverythingHiddenInTheLayoutColour)
{
    auto& w = build();
    // A component that was never added to the page content would have another parent or none, and
    // could not appear on its page.
    for (auto* component : Access::synthPageComponents (w))
        EXPECT_EQ (component->getParentComponent(), &Access::pageContent (w));
    // The window opens on the oscillator pages: nothing of the other synth pages shows.
    for (auto* component : { static_cast<juce::Component*> (&Access::envelopePanel (w)),
                             static_cast<juce::Component*> (&Access::lfoWavePanel (w)),
                             static_cast<juce::Component*> (&Access::filterBypassButton (w)) })
        EXPECT_FALSE (component->isVisible());

    auto& layout = Access::layoutColorChoice (w).menu;
    // An id can be selected only if the menu has it, so those not yet there are added under
    // placeholder names; the styling goes by the id, not the text.
    for (int item = 1; item <= 3; ++item)
        if (layout.indexOfItemId (item) < 0)
            layout.addItem ("COLOUR " + juce::String (item), item);

    // Selected without notification and styled by the explicit call, so the styling under test
    // runs once and at a known point.
    layout.setSelectedId (2, juce::dontSendNotification);
    Access::styleSectionPanelsForLayoutColour (w);
    // The first eleven banners are the synth pages' own.
    const auto headers = Access::sectionHeaders (w);
    for (size_t i = 0; i < 11; ++i)
        EXPECT_EQ (headers[i]->bannerColour, juce::Colour (0xff8d2c4d)) << headers[i]->title;
    EXPECT_EQ (Access::envelopePresetButtons (w)[0].findColour (juce::TextButton::buttonOnColourId),
               juce::Colour (0xff8d2c4d).brighter (0.18f));

    layout.setSelectedId (3, juce::dontSendNotification);
    Access::styleSectionPanelsForLayoutColour (w);
    EXPECT_EQ (Access::sectionHeaders (w)[3]->bannerColour, juce::Colour (0xff090a0b));
    // The dark layout has its own on colour and does not use the brightened accent: 0xff090a0b
    // brightened by 0.18 would come out near 0xff2e2f30.
    EXPECT_EQ (Access::envelopePresetButtons (w)[2].findColour (juce::TextButton::buttonOnColourId),
               juce::Colour (0xff202326));
    EXPECT_EQ (Access::envelopePanel (w).graphDisplay.findColour (juce::Label::textColourId), juce::Colours::white);

    EXPECT_EQ (Access::lfoTabButtons (w)[3].getButtonText(), "S&H");
    EXPECT_EQ (Access::envelopeTabButtons (w)[1].getButtonText(), "ENV 2 (FILTER)");
}

TEST_F (SynthPagePanels, ValuesFromTheSynthShowWithoutEcho)
{
    auto& w = build();
    // Immediate sending is the case that matters here: with it off, a value shown by mistake as a
    // user's edit might not be sent, and the echo check at the end would prove little.
    setImmediateSend (true);
    applyFixtureProgram();
    clearTraffic();

    // A mod enable from the synth lights its LED and stores the routing.
    const auto spec = A6MidiControlTargets::getModNrpnSpecForTabName ("LFO 2 MOD");
    const auto index = A6ModRouting::getTabIndex ("LFO 2 MOD");
    // The loaded program decides whether this mod is on. Sending the opposite makes the change
    // visible either way.
    const auto wasOn = Access::modOverlay (w).tabEnabled[(size_t) index];
    Access::applyGeneratedInterfaceEditToUi (w, spec->enableNrpn, wasOn ? 0 : 1, false);
    EXPECT_EQ (Access::modOverlay (w).tabEnabled[(size_t) index], ! wasOn);
    // Blocks count from 0, so block 1 is LFO 2.
    EXPECT_EQ (Access::lfoWavePanel (w).displayBlocks[1].modActive, ! wasOn);

    // A filter switch from the synth shows and stays put.
    Access::applyGeneratedInterfaceEditToUi (w, 2337, 1, false);
    // 2337 is the number the bypass button itself sends when clicked. Here it arrives instead, and
    // both the stored state and the button have to follow.
    EXPECT_TRUE (Access::filterBypassOn (w));
    EXPECT_TRUE (Access::filterBypassButton (w).getToggleState());

    // Covers both edits, since nothing was cleared in between: what came from the synth must not
    // be sent back to it.
    EXPECT_TRUE (sentNrpns().empty());
}
