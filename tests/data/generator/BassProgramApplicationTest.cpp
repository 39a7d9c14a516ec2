/*
 * Runs applyGeneratedBassProgram against an in-memory set of controls and compares three results:
 * the values left in the controls, the queue, and the report and snapshot. Two tests feed it real
 * output of generateBassProgram with a fixed seed, so their expected text and counts depend on the
 * generator as well. The other two use a small hand-built program whose edits are out of range,
 * unknown or already in place. Each test builds its own controls and context, so no state passes
 * from one to the next.
 */
#include "data/generator/A6BassProgramApplication.h"
#include "data/params/A6ValueCurves.h"
#include "data/util/A6DocumentTime.h"

#include <gtest/gtest.h>

#include <map>

// Applying a generated Program: the report, the controls it changes without sending,
// the queue the transfer sends, and the record the feedback buttons save.

namespace BassProgramApplicationTestFile
{
using namespace A6BassGenerator;

// Controls over the real parameter rows, each with the range it travels now.
class RecordingControls : public GeneratedProgramControls
{
public:
    struct State
    {
        // Points into a6Parameters and owns nothing. The constructor's loop binds by reference so
        // that this is the address of the table's row, not of a loop copy.
        const A6ParameterInfo* row;
        int raw;
        // Starts as the row's full display range. A test may narrow it to stand for a custom
        // range, keeping activeMin no greater than activeMax because jlimit needs ordered bounds.
        double activeMin, activeMax;
    };

    RecordingControls()
    {
        // Every control starts at its raw minimum. A row may give its display limits in descending
        // order, so min and max sort them before they serve as clamp bounds.
        for (const auto& row : a6Parameters)
            states.push_back ({ &row, row.rawMin, std::min (row.displayMin, row.displayMax),
                                std::max (row.displayMin, row.displayMax) });
    }

    Control findControl (const juce::String& parameterId) override
    {
        // Checked before the table, so a test can make an id miss whatever rows exist.
        if (parameterId == missingId)
            return {};
        for (std::size_t i = 0; i < states.size(); ++i)
            if (parameterId == states[i].row->id)
                return { (int) i, states[i].row };
        return {};
    }

    int getCurrentRaw (int index) override { return states[(std::size_t) index].raw; }

    void setDisplayValue (int index, double display) override
    {
        // The clamp happens in display units, before conversion to raw. With a range of 20 to 80,
        // a display value of 95 is stored as the raw value for 80, so the caller can't know the
        // final number from its own edit.
        auto& state = states[(std::size_t) index];
        state.raw = a6DisplayValueToRaw (*state.row, juce::jlimit (state.activeMin, state.activeMax, display));
        ++displayWrites;
    }

    void setRawSilently (int index, int raw) override
    {
        states[(std::size_t) index].raw = raw;
        // Logs the id even if the value is the same, which lets a test tell a skipped write from
        // one that changed nothing.
        rawWrites.push_back (states[(std::size_t) index].row->id);
    }

    void applyInterfaceEdit (int nrpn, int value) override { interfaceValues.emplace_back (nrpn, value); }

    // Needs an id that findControl can resolve, since a miss isn't checked here. The reference
    // stays valid because states doesn't grow after construction.
    State& stateOf (const char* id) { return states[(std::size_t) findControl (id).index]; }

    std::vector<State> states;
    juce::String missingId;
    int displayWrites = 0;
    std::vector<juce::String> rawWrites;
    std::vector<std::pair<int, int>> interfaceValues;
};

ApplicationContext contextAt (juce::Time now, bool outputAvailable = true)
{
    ApplicationContext context;
    context.channel = 1;
    context.outputAvailable = outputAvailable;
    context.now = now;
    // The surrounding spaces are deliberate: the snapshot test expects the name without them.
    context.programName = "  Init Program ";
    context.bankIndex = 1;
    context.programSlot = 12;
    return context;
}

// JUCE counts months from zero, so the 2 means March. A fixed time keeps the generation id and
// timestamp repeatable.
const juce::Time generationTime (2024, 2, 5, 14, 7, 9, 42, true);

TEST (BassProgramApplication, TheQueueHoldsEveryInterfaceEditThenEveryParameterEditAndTheReportSaysSo)
{
    const auto program = generateBassProgram ({}, 1700000000000LL);
    RecordingControls controls;
    const auto applied = applyGeneratedBassProgram (program, contextAt (generationTime, false), controls);

    // An ASSERT, because the loops below index the queue by the program's edit counts and would
    // run past its end if it were shorter.
    ASSERT_EQ (applied.queue.size(), program.interfaceEdits.size() + program.parameterEdits.size());
    for (std::size_t i = 0; i < program.interfaceEdits.size(); ++i)
    {
        EXPECT_EQ (applied.queue[i].label, program.interfaceEdits[i].label);
        EXPECT_EQ (applied.queue[i].nrpn, program.interfaceEdits[i].nrpn);
        // Compared with the queued value, not the program's own, because a value may be clamped on
        // the way.
        EXPECT_EQ (controls.interfaceValues[i], std::make_pair (program.interfaceEdits[i].nrpn, applied.queue[i].value));
    }
    for (std::size_t i = 0; i < program.parameterEdits.size(); ++i)
    {
        const auto& queued = applied.queue[program.interfaceEdits.size() + i];
        const auto& edit = program.parameterEdits[i];
        EXPECT_EQ (queued.label, edit.parameterId);
        auto& state = controls.stateOf (edit.parameterId.toRawUTF8());
        EXPECT_EQ (queued.nrpn, state.row->nrpn);
        // The state is read after the whole program has been applied, so this holds only while no
        // later edit gives the same parameter a different value.
        EXPECT_EQ (queued.value, state.raw) << edit.parameterId;
    }
    EXPECT_EQ (applied.applied, (int) applied.queue.size());
    EXPECT_EQ (applied.skipped, 0);
    EXPECT_TRUE (applied.programEdited);

    // The whole text is compared, so a change to the recipe, the edit counts or the wording fails
    // here. The totals add up as 145 parameter edits plus 114 interface edits, 259 in all, and
    // they stay 259 with the output closed.
    EXPECT_EQ (applied.report,
               "BASS GENERATOR seed=1700000000000 recipe=learned_moving_modulated_bass (learned moving/modulated bass "
               "with gentle routed motion)\n"
               "  MIDI output is not open; UI values will be applied but NRPNs will not be sent.\n"
               "  channel=1 experimental=0.00 edgeAudition=no voiceMode=poly voicePreference=either unison=0 "
               "analogDistortion=EASY digitalEffect=off preTotal=61.6 postTotal=69.1 parameterEdits=145 "
               "interfaceEdits=114\n"
               "BASS GENERATOR guardrails:\n"
               "  enabled gentle LFO1 movement on filter/PWM\n"
               "  audible pre-filter source repaired\n"
               "BASS GENERATOR complete: applied 259 NRPN values to the editor. Queued 259 sendable NRPN values for the "
               "A6 transfer.\n\n");
}

TEST (BassProgramApplication, TheRecordDescribesTheGenerationAndItsSlot)
{
    auto options = BassGenerationOptions();
    options.voiceModePreference = 1;
    options.digitalEffectsAllowed = false;
    options.experimentalAmount = 0.5;
    const auto program = generateBassProgram (options, 1700000000000LL);
    RecordingControls controls;
    auto context = contextAt (generationTime);
    context.channel = 9;
    context.bankIndex = 7;
    // Beyond the last slot on purpose: 200 is expected back as 127.
    context.programSlot = 200;
    const auto snapshot = applyGeneratedBassProgram (program, context, controls).snapshot;

    EXPECT_TRUE (snapshot.valid);
    EXPECT_EQ (snapshot.category, "bass");
    EXPECT_EQ (snapshot.categoryLabel, "BASS");
    // The id spells the recipe with hyphens, while recipeId keeps its underscores.
    EXPECT_EQ (snapshot.generationId,
               generationTime.formatted ("%Y%m%d-%H%M%S") + "-learned-moving-modulated-bass-seed-1700000000000");
    EXPECT_EQ (snapshot.generatedAt, A6DocumentTime::format (generationTime));
    EXPECT_EQ (snapshot.seed, "1700000000000");
    EXPECT_EQ (snapshot.recipeId, program.recipeId);
    EXPECT_EQ (snapshot.appProgramName, "Init Program");
    EXPECT_EQ (snapshot.appBank, "MIX (PRESET)");
    EXPECT_EQ (snapshot.appBankNumber, 7);
    EXPECT_EQ (snapshot.appProgram, 127);
    EXPECT_EQ (snapshot.channel, 9);
    EXPECT_EQ (snapshot.voiceModePreference, "mono");
    EXPECT_EQ (snapshot.voiceModeUsed, "mono");
    EXPECT_EQ (snapshot.experimentalAmount, 0.5);
    EXPECT_EQ (snapshot.parameterEditCount, (int) program.parameterEdits.size());
    EXPECT_EQ (snapshot.interfaceEditCount, (int) program.interfaceEdits.size());
    EXPECT_EQ (snapshot.sendableNrpnCount, snapshot.parameterEditCount + snapshot.interfaceEditCount);
    EXPECT_FALSE (snapshot.digitalEffectsAvailable);
    EXPECT_FALSE (snapshot.digitalEffectsUsed);
    EXPECT_EQ (snapshot.digitalEffectName, "OFF");
    EXPECT_TRUE (snapshot.analogDistortionAvailable);
    EXPECT_EQ (snapshot.guardrailNotes.size(), program.notes.size());

    // Every export object carries its row's description.
    auto& first = *snapshot.generatedParameterEdits[0].getDynamicObject();
    const char* keys[] { "parameterId", "valueKind", "value",      "nrpn",      "displayName",
                         "sectionName", "rawMin",    "rawMax",     "displayMin", "displayMax" };
    // Stops the test before the loop if the count differs. The loop compares by position, so the
    // order of the keys matters as well as their names.
    ASSERT_EQ (first.getProperties().size(), 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ (first.getProperties().getName (i).toString(), keys[i]);
    EXPECT_EQ (first.getProperty ("parameterId").toString(), "lfo1.enable");
    EXPECT_EQ (first.getProperty ("valueKind").toString(), "raw");
    // Position 13 relies on the order in which the generator emits its interface edits.
    auto& voiceMix = *snapshot.generatedInterfaceEdits[13].getDynamicObject();
    EXPECT_EQ (voiceMix.getProperty ("label").toString(), "VOICE MIX LEVEL");
    EXPECT_EQ (voiceMix.getProperties().size(), 3);
}

// One edit for each case: an interface value above the limit, a raw value above its row, a display
// value above the narrowed range, an unknown id, and a value the control already holds. The tests
// look results up by position, so keep the order.
BassProgram handMadeProgram()
{
    BassProgram program;
    program.seed = 5;
    program.recipeId = "learned_sub_bass";
    program.recipeDescription = "learned sub bass with a reinforced low fundamental";
    program.voiceModeText = "poly";
    program.voicePreferenceText = "either";
    program.interfaceEdits = { { "VOICE MIX LEVEL", 3072, 20000 } };
    setGeneratedRawParameterEdit (program.parameterEdits, "lfo1.level", 5000);
    setGeneratedDisplayParameterEdit (program.parameterEdits, "filter1.resonance", 95.0);
    setGeneratedDisplayParameterEdit (program.parameterEdits, "no.such.parameter", 1.0);
    setGeneratedRawParameterEdit (program.parameterEdits, "osc1.square", 0);
    return program;
}

TEST (BassProgramApplication, ValuesAreClampedForTheControlsAndTheQueueButExportedAsGenerated)
{
    const auto program = handMadeProgram();
    RecordingControls controls;
    auto& resonance = controls.stateOf ("filter1.resonance");
    // Narrowed before the program is applied, so that the 95 meets this range and not the row's
    // own.
    resonance.activeMin = 20.0;
    resonance.activeMax = 80.0;
    const auto applied = applyGeneratedBassProgram (program, contextAt (generationTime), controls);

    // 20000 reaches the window and the queue as 16383.
    EXPECT_EQ (controls.interfaceValues, (std::vector<std::pair<int, int>> { { 3072, 16383 } }));
    EXPECT_EQ (applied.queue[0].value, 16383);
    // The export keeps the number as generated, so it differs from the queued one whenever a clamp
    // took effect.
    EXPECT_EQ ((int) applied.snapshot.generatedInterfaceEdits[0].getProperty ("rawValue", {}), 20000);

    // A raw 5000 is held to the row's 4095; a display 95 to the custom range's 80.
    EXPECT_EQ (controls.stateOf ("lfo1.level").raw, 4095);
    EXPECT_EQ (applied.queue[1].value, 4095);
    EXPECT_EQ ((double) applied.snapshot.generatedParameterEdits[0].getProperty ("value", {}), 5000.0);
    const auto rawOf80 = a6DisplayValueToRaw (*resonance.row, 80.0);
    EXPECT_EQ (resonance.raw, rawOf80);
    EXPECT_EQ (applied.queue[2].value, rawOf80);
    EXPECT_EQ ((double) applied.snapshot.generatedParameterEdits[1].getProperty ("value", {}), 95.0);

    // The square wave already holds 0: nothing is written, yet it is queued.
    EXPECT_EQ (controls.rawWrites, (std::vector<juce::String> { "lfo1.level" }));
    EXPECT_EQ (applied.queue.back().label, "osc1.square");
    EXPECT_EQ (applied.queue.back().value, 0);

    // The missing id is reported, counted and exported with its first three keys only.
    EXPECT_TRUE (applied.report.contains ("\n  SKIP missing parameter no.such.parameter\n"));
    // Four is the one interface edit plus three of the four parameter edits; the unknown id is the
    // one skipped.
    EXPECT_TRUE (applied.report.endsWith ("BASS GENERATOR complete: applied 4 NRPN values to the editor, skipped 1 "
                                          "unmapped/missing values. Queued 4 sendable NRPN values for the A6 "
                                          "transfer.\n\n"));
    EXPECT_EQ (applied.snapshot.skippedCount, 1);
    EXPECT_EQ (applied.snapshot.sendableNrpnCount, 4);
    // The skipped edit keeps its place in the export, third, although it has no entry in the
    // queue.
    EXPECT_EQ (applied.snapshot.generatedParameterEdits[2].getDynamicObject()->getProperties().size(), 3);
}

TEST (BassProgramApplication, AProgramWhoseEditsAllMissReportsButMarksNothingEdited)
{
    auto program = handMadeProgram();
    program.parameterEdits.clear();
    setGeneratedRawParameterEdit (program.parameterEdits, "x", 1);
    RecordingControls controls;
    controls.missingId = "x";
    const auto applied = applyGeneratedBassProgram (program, contextAt (generationTime), controls);
    // The interface edit is still applied and queued, as the next check shows, but on its own it
    // doesn't mark the program as edited.
    EXPECT_FALSE (applied.programEdited);
    EXPECT_EQ (applied.queue.size(), 1u);
    // Without an output the header says so; without notes there is no guardrail heading.
    EXPECT_FALSE (applied.report.contains ("guardrails"));
    EXPECT_FALSE (applied.report.contains ("MIDI output is not open"));
}
} // namespace BassProgramApplicationTestFile
