#include "SdkHostWithSynth.h"
#include "SentNrpns.h"

#include <gtest/gtest.h>

#include <vector>

// A host hands the plug-in's output parameter changes back to its edit
// controller, as VST3 hosts do, and may do so late: after the window has
// taken a newer value from the synth. What comes back that way is the
// plug-in's own value, not a change of the host's: the window, the synth and
// the value on its way to the host stay as they are. A change the host makes
// itself still arrives, even one to a value the plug-in delivered before.
// One instance without an editor, whose values all go to the host as output
// changes, with the synth on its MIDI.
namespace SdkHostHandBackTestFile
{
using namespace SdkHostReading;

const auto resonance = vstIdOf ("a6_filter1_resonance");
constexpr int resonanceNrpn = 2305;
const auto tempo = vstIdOf ("a6_performance_tempo");

struct Hosted : SdkHostWithSynth
{
    int windowHoldsResonance() { return windowRawIn (host.getComponentState(), "filter1.resonance"); }

    bool hostHeardOutput (std::uint32_t id, int raw) const
    {
        for (const auto& call : host.getCalls())
            if (call.kind == SdkHost::Call::Kind::outputChange && call.parameterId == id
                && std::abs (call.value - raw / 4095.0) < 1.0e-6)
                return true;
        return false;
    }

    // The resonance values the plug-in sent the synth since its records were
    // last cleared.
    std::vector<int> resonanceSentToTheSynth() const
    {
        SentNrpns nrpns;
        for (const auto& message : synth.getReceived())
            nrpns.take (message.bytes);
        std::vector<int> values;
        for (const auto& [nrpn, value] : nrpns.get())
            if (nrpn == resonanceNrpn)
                values.push_back (value);
        return values;
    }

    // The synth's tempo knob turned, until the host hears of it: the tick of
    // the plug-in's that took it took whatever the host had handed the
    // plug-in before, and the block that delivered it carried the MIDI that
    // tick sent the synth.
    ::testing::AssertionResult aTickTookWhatCameBefore()
    {
        markerRaw = markerRaw == 1500 ? 1600 : 1500;
        synth.sendFrontPanelNrpn (1, tempoNrpn, markerRaw);
        if (runBlocksUntil ([this] { return hostHeardOutput (tempo, markerRaw); }))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the host never heard the synth's tempo " << markerRaw;
    }

    int markerRaw = 0;
};
} // namespace SdkHostHandBackTestFile

// The synth streams values; the host hands each back only once the window has
// taken the next one, which waits for the next block to reach the host. The
// late value must neither void the newer one on its way nor take the window
// and the synth back to it.
TEST (SdkHostHandBack, AValueHandedBackAfterTheWindowTookANewerOneChangesNothing)
{
    using namespace SdkHostHandBackTestFile;
    Hosted hosted;
    ASSERT_EQ (hosted.host.getLoadError(), "");
    ASSERT_TRUE (hosted.wakeTheWindow()) << "the host's change never reached the synth";
    hosted.synth.clearRecords();
    hosted.host.holdHandBacks (true);

    auto raw = 0;
    for (int value = 0; value < 12; ++value)
    {
        raw = 100 + value * 331;
        SCOPED_TRACE (raw);
        hosted.synth.sendFrontPanelNrpn (1, resonanceNrpn, raw);
        // The block that brings the knob's NRPN in; the window takes it at
        // its next tick, and the host hears of it from the block after.
        hosted.runBlock();
        ASSERT_TRUE (pumpMessagesUntil ([&] { return hosted.windowHoldsResonance() == raw; }, 90000))
            << "the window never took " << raw;
        // The value before this one comes back now.
        hosted.host.handBackWaitingChanges();
        ASSERT_TRUE (hosted.runBlocksUntil ([&] { return hosted.hostHeardOutput (resonance, raw)
                                                         || ! hosted.resonanceSentToTheSynth().empty(); }));
        ASSERT_EQ (hosted.resonanceSentToTheSynth(), std::vector<int> {}) << "a value of the synth's went back to it";
    }

    hosted.host.holdHandBacks (false);
    ASSERT_TRUE (hosted.aTickTookWhatCameBefore());
    EXPECT_EQ (hosted.resonanceSentToTheSynth(), std::vector<int> {});
    EXPECT_EQ (hosted.windowHoldsResonance(), raw);
    EXPECT_EQ (hosted.synth.getParameterValue (1, resonanceNrpn), raw);
    EXPECT_EQ (hosted.hostNames (resonance), raw);
}

// The synth sends 2000, then 3000, each delivered to the host; then the host
// sets 2000 itself (its own control, or its lane with the transport
// rolling), before or after its hand-backs of the two. The host's change
// reaches the window and the synth, and the hand-backs that come after it
// do not undo it. The edit controller tells the two apart by the path the
// host's change also takes (the process call's input); a host that set the
// controller alone to a value still on its way back could not be told apart.
TEST (SdkHostHandBack, TheHostsOwnChangeToAValueThePluginDeliveredArrives)
{
    using namespace SdkHostHandBackTestFile;
    struct Case
    {
        const char* what;
        bool handBacksWait;
        bool rolling;
    };
    const Case cases[] {
        { "the host handed both back before its change", false, false },
        { "both hand-backs still waiting at the host's change", true, false },
        { "both hand-backs still waiting at the host's change, the transport rolling", true, true },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        Hosted hosted;
        ASSERT_EQ (hosted.host.getLoadError(), "");
        ASSERT_TRUE (hosted.wakeTheWindow()) << "the host's change never reached the synth";
        hosted.host.holdHandBacks (c.handBacksWait);
        for (const auto raw : { 2000, 3000 })
        {
            hosted.synth.sendFrontPanelNrpn (1, resonanceNrpn, raw);
            ASSERT_TRUE (hosted.runBlocksUntil ([&] { return hosted.hostHeardOutput (resonance, raw); }));
        }
        hosted.host.runOnUiThread ([] {});
        hosted.synth.clearRecords();

        hosted.host.setTransport (c.rolling);
        hosted.host.setParameterFromHost (resonance, 2000 / 4095.0);
        ASSERT_TRUE (hosted.runBlocksUntil ([&]
                                            { return hosted.windowHoldsResonance() == 2000
                                                     && hosted.synth.getParameterValue (1, resonanceNrpn) == 2000; }))
            << "the host's change never arrived; the window holds " << hosted.windowHoldsResonance();

        hosted.host.holdHandBacks (false);
        ASSERT_TRUE (hosted.aTickTookWhatCameBefore());
        EXPECT_EQ (hosted.resonanceSentToTheSynth(), std::vector<int> { 2000 });
        EXPECT_EQ (hosted.windowHoldsResonance(), 2000);
        EXPECT_EQ (hosted.synth.getParameterValue (1, resonanceNrpn), 2000);
        EXPECT_EQ (hosted.hostNames (resonance), 2000);
    }
}
