/*
 * Sets randomly drawn parameters on one plug-in instance, saves and destroys it, then compares
 * their texts with those of a second instance restored from that state.
 */
#include "HostStates.h"
#include "LoadPlugin.h"

#include <gtest/gtest.h>
#include <juce_audio_processors/juce_audio_processors.h>

// A host may save a project the moment after it changed parameters of an
// instance whose window does not exist yet: the save holds those values.
TEST (HostEarlySave, AStateSavedAtOnceAfterHostChangesRestoresEachOfThem)
{
    auto plugin = loadPlugin();
    ASSERT_NE (plugin, nullptr);
    const auto parameters = HostStates::automationParametersOf (*plugin);
    ASSERT_GE (parameters.size(), 495u);

    juce::Random random (70);
    std::vector<juce::AudioProcessorParameter*> changed;
    for (int i = 0; i < 100; ++i)
    {
        // The same parameter may be drawn twice; as the texts are read after the loop, both
        // entries expect its last value.
        auto* p = parameters[(size_t) random.nextInt ((int) parameters.size())];
        p->setValueNotifyingHost (random.nextFloat());
        changed.push_back (p);
    }
    const auto expected = HostStates::textsOf (changed);
    // No messages are pumped since the changes, so the save cannot lean on a timer having run.
    const auto saved = HostStates::stateOf (*plugin);
    plugin.reset();

    auto reopened = loadPlugin();
    ASSERT_NE (reopened, nullptr);
    reopened->setStateInformation (saved.getData(), (int) saved.getSize());
    std::vector<juce::AudioProcessorParameter*> restored;
    const auto all = HostStates::automationParametersOf (*reopened);
    // The first instance is gone: its pointers serve only as addresses to find each index, which
    // picks the reopened instance's counterpart.
    for (auto* p : changed)
        restored.push_back (all[(size_t) std::distance (parameters.begin(), std::find (parameters.begin(), parameters.end(), p))]);
    EXPECT_EQ (HostStates::differingLines (HostStates::textsOf (restored), expected), "");
}
