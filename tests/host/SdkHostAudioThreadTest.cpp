#include "data/params/A6HostAutomationTargets.h"
#include "data/params/HostAutomationState.h"
#include "SdkHostWithSynth.h"

#include <gtest/gtest.h>
#include <juce_audio_processors/juce_audio_processors.h>

// What the plug-in does on the host's audio thread, in a host built on the
// SDK's interfaces alone: while the transport plays, JUCE's wrapper hands it
// the host's automation there, and there the window's values go to the host.
namespace SdkHostAudioThreadTestFile
{
using namespace SdkHostReading;

struct HostWithSynthOnItsMidi : SdkHostWithSynth
{
    // The raw value the window holds for a row, as the plug-in's state gives it.
    std::optional<int> windowHolds (int row)
    {
        return HostAutomationState::rawValuesNamedByEditor (editorDocumentIn (host.getComponentState()))[(size_t) row];
    }

    // The raw value a host value names for a row, under the digital effect
    // the host selects.
    int namedByHost (int row, double value)
    {
        return namedRaw (hostAutomationTargets[(size_t) row], value, host.readParameter (vstIdOf ("a6_fx_digital_effect")));
    }

    std::size_t allocations = 0;

protected:
    // Its allocations on the audio thread count, unless the synth handed the
    // plug-in SysEx in it: JUCE's wrapper copies each SysEx message of the
    // host's into a MidiMessage of its own, on the heap, before the plug-in
    // sees it.
    void processBlock (juce::MidiBuffer& midi) override
    {
        host.resetAllocationsInProcess();
        auto carriedSysex = false;
        for (const auto metadata : midi)
            carriedSysex = carriedSysex || metadata.getMessage().isSysEx();
        SdkHostWithSynth::processBlock (midi);
        if (! carriedSysex)
            allocations += host.getAllocationsInProcess();
    }
};
} // namespace SdkHostAudioThreadTestFile

// While the transport plays, the host's automation reaches the plug-in on the
// audio thread; no point on a row of any kind, and no value of the window's
// going out to the host, may allocate there.
TEST (SdkHostAudioThread, PlayedAutomationAndTheWindowsReportsAllocateNothing)
{
    using namespace SdkHostAudioThreadTestFile;
    if (! SdkHost::canCountAllocations())
        GTEST_SKIP() << "This build has no sanitizer allocator whose hooks see the plug-in's allocations, so the "
                        "audio thread's allocations cannot be counted here; the sanitizer tree (scripts/test) counts them.";

    HostWithSynthOnItsMidi hosted;
    ASSERT_EQ (hosted.host.getLoadError(), "");
    ASSERT_TRUE (hosted.wakeTheWindow()) << "the host's change never reached the synth";
    hosted.host.setTransport (true, 96.0);

    // A played value, taken by the window: the window only ever hears of a
    // host value from the audio thread while the transport plays.
    const auto play = [&hosted] (const char* parameterId, double value)
    {
        const auto row = HostAutomation::findRowForParameterId (parameterId);
        hosted.host.setParameterFromHost (vstIdOf (parameterId), value);
        if (hosted.runBlocksUntil ([&] { return hosted.windowHolds (row) == hosted.namedByHost (row, value); }))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the window holds " << hosted.windowHolds (row).value_or (-1)
                                             << ", the host names " << hosted.namedByHost (row, value);
    };
    // A value of the synth's, which the window takes and reports to the host.
    const auto report = [&hosted] (const char* parameterId, int nrpn, int raw)
    {
        hosted.host.clearCalls();
        hosted.synth.sendFrontPanelNrpn (1, nrpn, raw);
        if (hosted.runBlocksUntil ([&] { return hosted.hostHeardOf (vstIdOf (parameterId), true); }))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the host never heard of the window's value";
    };

    // Once through both paths first: the first call of a thread into a
    // library may set up what the system keeps per thread.
    ASSERT_TRUE (play ("a6_lfo2_wave", 0.6));
    ASSERT_TRUE (report ("a6_filter1_resonance", 2305, 3000));

    struct Case
    {
        const char* what;
        const char* parameterId;
        double value;
        int nrpn = -1;
    };
    const Case cases[] {
        { "a range", "a6_filter1_resonance", 0.25 },
        { "a choice", "a6_lfo1_wave", 0.4 },
        { "an effect amount in whole percent", "a6_fx_voice_level", 0.37 },
        { "the effect pan", "a6_fx_voice_pan", 0.81 },
        { "a distortion amount", "a6_fx_distortion_send", 0.52 },
        { "the digital effect", "a6_fx_digital_effect", 14.0 / 28.0 },
        { "a grid cell", "a6_fx_grid_r1_c1", 0.7 },
        { "a mod source", "a6_mod_osc1_mod1_source", 0.5 },
        { "a mod destination", "a6_mod_osc1_mod1_destination", 0.45 },
        { "a mod level", "a6_mod_lfo1_mod_level", 0.9 },
        // Rows the host has not played in this roll: the synth's value of a
        // row whose lane plays is not reported.
        { "the window's value of a range", "a6_filter2_resonance", 0.0, 2433 },
        { "the window's value of a choice", "a6_lfo3_wave", 0.0, 1296 },
    };

    juce::StringArray allocating;
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        hosted.allocations = 0;
        if (c.nrpn >= 0)
            ASSERT_TRUE (report (c.parameterId, c.nrpn, 1111));
        else
            ASSERT_TRUE (play (c.parameterId, c.value));
        if (hosted.allocations > 0)
            allocating.add (juce::String (c.what) + ": " + juce::String ((int) hosted.allocations) + " allocations");
    }
    EXPECT_EQ (allocating.joinIntoString ("\n"), "");
}

// A host that bypasses the plug-in still calls process; what the window's
// values become meanwhile reaches the host there, as it does unbypassed. The
// window's own MIDI waits for the bypass to end: a bypassed editor leaves the
// synth alone, and then brings it to the values the window and host hold.
TEST (SdkHostBypass, TheWindowsValuesReachTheHostWhileBypassedAndItsMidiWaitsForTheEnd)
{
    using namespace SdkHostAudioThreadTestFile;
    HostWithSynthOnItsMidi hosted;
    ASSERT_EQ (hosted.host.getLoadError(), "");
    ASSERT_TRUE (hosted.wakeTheWindow());

    std::uint32_t bypass = 0;
    for (const auto& p : hosted.host.getParameters())
        if (p.isBypass)
            bypass = p.id;
    ASSERT_NE (bypass, 0u) << "the plug-in declares no bypass parameter";
    std::vector<int> gridCells;
    for (int row = 0; row < hostAutomationTargetCount; ++row)
        if (juce::String (hostAutomationTargets[(size_t) row].targetId).startsWith ("__effect:"))
            gridCells.push_back (row);
    const auto idOf = [] (int row) { return vstIdOf (hostAutomationTargets[(size_t) row].parameterId); };

    // Values in the cells of the effect shown now, taken by the window.
    juce::Random random (5);
    for (const auto row : gridCells)
        hosted.host.setParameterFromHost (idOf (row), random.nextFloat());
    const auto windowHoldsTheHostsCells = [&]
    {
        const auto held = HostAutomationState::rawValuesNamedByEditor (editorDocumentIn (hosted.host.getComponentState()));
        for (const auto row : gridCells)
            if (held[(size_t) row].has_value()
                && *held[(size_t) row] != hosted.namedByHost (row, hosted.host.readParameter (idOf (row))))
                return false;
        return true;
    };
    ASSERT_TRUE (hosted.runBlocksUntil (windowHoldsTheHostsCells));

    hosted.host.setParameterFromHost (bypass, 1.0);
    hosted.runBlock();
    hosted.host.clearCalls();

    // Another digital effect gives the grid that effect's cells, which the
    // window reports.
    constexpr auto effectIndex = 22;
    const auto effectRaw = (int) std::ceil (effectIndex * 4095.0 / 29.0);
    hosted.host.setParameterFromHost (vstIdOf ("a6_fx_digital_effect"), effectIndex / 28.0);
    EXPECT_TRUE (hosted.runBlocksUntil ([&]
                                        {
                                            for (const auto row : gridCells)
                                                if (hosted.hostHeardOf (idOf (row), true))
                                                    return true;
                                            return false;
                                        }))
        << "the window's new grid cells never reached the host while it bypassed the plug-in";
    EXPECT_NE (hosted.synth.getParameterValue (1, 3603), effectRaw) << "the synth heard the window while bypassed";

    hosted.host.setParameterFromHost (bypass, 0.0);
    EXPECT_TRUE (hosted.runBlocksUntil ([&] { return hosted.synth.getParameterValue (1, 3603) == effectRaw; }));
}
