#include "MainComponentTestAccess.h"
#include "PluginHostFixture.h"
#include "RecordingSurface.h"
#include "SentNrpns.h"
#include "data/params/A6HostAutomationTargets.h"
#include "data/params/HostAutomationState.h"
#include "data/util/PluginStateChunk.h"

#include <thread>

// No echo anywhere: a value from the host is sent to the synth but not
// reported back; a user's edit is sent once and reported once; what the synth
// echoes of it changes nothing. Run on the whole window inside the processor,
// MIDI in and out through processBlock, the simulated synth on the other end.

namespace
{
using Access = MainComponentTestAccess;
using Nrpns = std::vector<std::pair<int, int>>;

// Every host parameter change the processor announces, by index.
struct ChangeListener : juce::AudioProcessorListener
{
    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float) override
    {
        const juce::ScopedLock lock (guard);
        changes.push_back (index);
    }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}

    std::vector<int> taken()
    {
        const juce::ScopedLock lock (guard);
        return std::exchange (changes, {});
    }

    juce::CriticalSection guard;
    std::vector<int> changes;
};

struct EditEcho : PluginHostFixture
{
    ChangeListener listener;
    juce::RangedAudioParameter* resonanceParameter = nullptr;

    void SetUp() override
    {
        processor.prepareToPlay (48000.0, 512);
        window();
        processor.addListener (&listener);
        resonanceParameter = &parameterWithId (processor, "a6_filter1_resonance");
    }
    void TearDown() override { processor.removeListener (&listener); }

    ParameterControl& resonance() { return *Access::findControlById (window(), "filter1.resonance"); }

    // The NRPNs of the next block's output.
    Nrpns nextBlockNrpns()
    {
        runBlock();
        SentNrpns decoded;
        for (const auto& [sample, bytes] : lastOutput())
            decoded.take (bytes);
        return decoded.get();
    }

    // Enough blocks for the synth to take what was sent and echo it.
    Nrpns runBlocksForEchoes()
    {
        Nrpns all;
        for (int block = 0; block < 20; ++block)
        {
            const auto nrpns = nextBlockNrpns();
            all.insert (all.end(), nrpns.begin(), nrpns.end());
            clock.advanceBy (11.0);
            tick();
        }
        return all;
    }
};
} // namespace

TEST_F (EditEcho, AHostChangeIsSentOnceAndNeverReportedBack)
{
    auto& w = window();
    const auto selectedBefore = Access::selectedParameterId (w);
    ASSERT_FALSE (Access::programHasUnsavedEdits (w));

    std::thread hostThread ([this] { resonanceParameter->setValueNotifyingHost (0.25f); });
    hostThread.join();
    EXPECT_EQ (listener.taken(), std::vector<int> { resonanceParameter->getParameterIndex() });

    tick();
    const auto raw = resonance().getCurrentRaw();
    EXPECT_EQ (raw, HostAutomation::rawFromHostValue (
                        hostAutomationTargets[(size_t) HostAutomation::findRowForTarget ("filter1.resonance")], 0.25f));
    EXPECT_EQ (nextBlockNrpns(), (Nrpns { { resonance().info.nrpn, raw } }));
    EXPECT_TRUE (listener.taken().empty());
    EXPECT_EQ (Access::selectedParameterId (w), selectedBefore);
    EXPECT_TRUE (Access::programHasUnsavedEdits (w));

    synth.setNrpnEcho (true);
    EXPECT_TRUE (runBlocksForEchoes().empty());
    EXPECT_TRUE (listener.taken().empty());
}

TEST_F (EditEcho, AUserEditIsSentOnceAndReportedOnceAndItsEchoChangesNothing)
{
    auto& w = window();
    Access::sendImmediatelyToggle (w).setToggleState (true, juce::dontSendNotification);
    synth.setNrpnEcho (true);

    resonance().knob.setValue (70.0, juce::sendNotificationSync);
    const auto raw = resonance().getCurrentRaw();
    // The host hears of the edit from the next audio block.
    EXPECT_EQ (nextBlockNrpns(), (Nrpns { { resonance().info.nrpn, raw } }));
    EXPECT_EQ (listener.taken(), std::vector<int> { resonanceParameter->getParameterIndex() });

    EXPECT_TRUE (runBlocksForEchoes().empty());
    EXPECT_TRUE (listener.taken().empty());
    EXPECT_EQ (resonance().getCurrentRaw(), raw);
}

TEST_F (EditEcho, WithoutImmediateSendingAnEditWaitsForSend)
{
    auto& w = window();
    Access::sendImmediatelyToggle (w).setToggleState (false, juce::dontSendNotification);

    resonance().knob.setValue (30.0, juce::sendNotificationSync);
    EXPECT_TRUE (nextBlockNrpns().empty());
    EXPECT_EQ (listener.taken().size(), 1u);

    resonance().sendButton.onClick();
    EXPECT_EQ (nextBlockNrpns(), (Nrpns { { resonance().info.nrpn, resonance().getCurrentRaw() } }));
    EXPECT_TRUE (listener.taken().empty());
}

TEST_F (EditEcho, WithTheHardwareOutputOpenAnEditGoesToTheDeviceNotTheHost)
{
    ASSERT_TRUE (openHardwareOutputToSynth());
    auto& w = window();
    Access::sendImmediatelyToggle (w).setToggleState (true, juce::dontSendNotification);
    devices.clearSentMessages();

    resonance().knob.setValue (55.0, juce::sendNotificationSync);
    EXPECT_TRUE (nextBlockNrpns().empty());
    Nrpns toDevice;
    {
        SentNrpns decoded;
        for (const auto& message : devices.getSentMessages())
            decoded.take (message.bytes);
        toDevice = decoded.get();
    }
    EXPECT_EQ (toDevice, (Nrpns { { resonance().info.nrpn, resonance().getCurrentRaw() } }));
    EXPECT_EQ (listener.taken().size(), 1u);
}

TEST_F (EditEcho, AFrontPanelValueFromTheSynthReachesTheHostAndIsNeverSentBack)
{
    auto& w = window();
    w.stopTimer(); // the pump runs by hand below
    synth.setNrpnEcho (true);

    synth.sendFrontPanelNrpn (1, resonance().info.nrpn, 1234);
    Nrpns sentToSynth;
    for (int block = 0; block < 20; ++block)
    {
        const auto nrpns = nextBlockNrpns();
        sentToSynth.insert (sentToSynth.end(), nrpns.begin(), nrpns.end());
        tick();
        w.timerCallback();
    }

    EXPECT_EQ (resonance().getCurrentRaw(), 1234);
    EXPECT_EQ (listener.taken(), std::vector<int> { resonanceParameter->getParameterIndex() });
    EXPECT_EQ (HostAutomation::rawFromHostValue (
                   hostAutomationTargets[(size_t) HostAutomation::findRowForTarget ("filter1.resonance")],
                   resonanceParameter->getValue()),
               1234);
    EXPECT_TRUE (sentToSynth.empty());
}

TEST_F (EditEcho, OnceTheWindowExistsItsPumpTakesTheHostInputAndAppliesItInTheSameTick)
{
    auto& w = window();
    w.stopTimer(); // the pump runs by hand below
    // One 33 ms timer wakes the message thread, not two.
    EXPECT_FALSE (processor.isTimerRunning());

    synth.sendFrontPanelNrpn (1, resonance().info.nrpn, 1234);
    for (int block = 0; block < 20; ++block)
    {
        runBlock();
        clock.advanceBy (11.0);
    }
    ASSERT_NE (resonance().getCurrentRaw(), 1234);
    w.timerCallback();
    EXPECT_EQ (resonance().getCurrentRaw(), 1234);
    runBlock();
    EXPECT_EQ (listener.taken(), std::vector<int> { resonanceParameter->getParameterIndex() });

    std::thread hostThread ([this] { resonanceParameter->setValueNotifyingHost (0.25f); });
    hostThread.join();
    listener.taken();
    w.timerCallback();
    EXPECT_EQ (resonance().getCurrentRaw(),
               HostAutomation::rawFromHostValue (
                   hostAutomationTargets[(size_t) HostAutomation::findRowForTarget ("filter1.resonance")], 0.25f));
    EXPECT_EQ (nextBlockNrpns(), (Nrpns { { resonance().info.nrpn, resonance().getCurrentRaw() } }));
    EXPECT_TRUE (listener.taken().empty());
}

// A lane that holds a value between two of a control's steps, as a host plays
// it: the same value handed over again every cycle. The host hears nothing
// back, the synth gets the value once however long the lane holds, and the
// host, the window, the saved state and the synth hold one raw value.
TEST_F (EditEcho, ALaneHeldBetweenAControlsStepsSendsOneNrpnAndLeavesOneValue)
{
    struct Case
    {
        const char* parameterId;
        float laneValue;
    };
    std::vector<Case> cases {
        { "a6_fx_voice_level", 0.333f },       // 1363.6: the knob holds whole percent
        { "a6_fx_voice_level", 0.3f },         // 1228.5: halves round one way everywhere
        { "a6_fx_voice_pan", 0.333f },         // whole steps either side of the centre
        { "a6_fx_distortion_send", 0.777f },   //
        { "a6_fx_distortion_output", 0.5013f }, //
        { "a6_mod_osc1_mod1_source", 0.4321f }, // a source list
        { "a6_mod_osc1_mod1_destination", 0.43f },
        { "a6_mod_osc1_pwm_destination", 0.43f }, // one destination only
        { "a6_mod_filter1_mod1_level", 0.7501f },
    };
    // Every grid cell the selected effect has, at its own step.
    for (const auto& row : hostAutomationTargets)
        if (juce::String (row.targetId).startsWith ("__effect:") && window().getHostTargetCurrentRawValue (row.targetId))
            cases.push_back ({ row.parameterId, 0.333f });
    ASSERT_GT (cases.size(), 15u);

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.parameterId);
        auto& parameter = parameterWithId (processor, c.parameterId);
        const auto index = parameter.getParameterIndex();
        const auto& row = hostAutomationTargets[(size_t) index];
        ASSERT_TRUE (window().getHostTargetCurrentRawValue (row.targetId).has_value());
        nextBlockNrpns();
        listener.taken();

        constexpr int cycles = 40;
        Nrpns sent;
        for (int cycle = 0; cycle < cycles; ++cycle)
        {
            parameter.setValueNotifyingHost (c.laneValue);
            const auto nrpns = nextBlockNrpns();
            sent.insert (sent.end(), nrpns.begin(), nrpns.end());
            clock.advanceBy (33.0);
            tick();
        }
        const auto last = nextBlockNrpns();
        sent.insert (sent.end(), last.begin(), last.end());

        EXPECT_EQ (listener.taken(), std::vector<int> ((size_t) cycles, index)) << "the plug-in set the lane's value";
        // A digital-effect value is sent again once, when it has settled, as
        // every edit of one is; nothing else repeats.
        const auto isEffectCell = juce::String (row.targetId).startsWith ("__effect:");
        ASSERT_FALSE (sent.empty());
        EXPECT_EQ (sent, Nrpns (isEffectCell ? 2u : 1u, sent.front()));
        const auto [nrpn, toSynth] = sent.front();
        const auto hostRaw = HostAutomation::rawFromHostValue (row, parameter.getValue());
        const auto shown = window().getHostTargetCurrentRawValue (row.targetId);

        juce::MemoryBlock state;
        processor.getStateInformation (state);
        const auto decoded = PluginStateChunk::decode (state.getData(), state.getSize());
        ASSERT_TRUE (decoded.restored.has_value());
        const auto saved =
            HostAutomationState::rawValuesNamedByEditor (decoded.restored->editorStateDocument)[(size_t) index];

        EXPECT_EQ (shown, hostRaw);
        EXPECT_EQ (saved, hostRaw);
        EXPECT_EQ (toSynth, hostRaw);
        EXPECT_EQ (synth.getParameterValue (1, nrpn), hostRaw);
    }
}
