#include "SdkHostWithSynth.h"
#include "data/control/A6MidiControlTargets.h"

#include <gtest/gtest.h>

#include <vector>

// A project keeps the program's interface settings that neither a control nor
// a host parameter holds (the arpeggiator, the clock, the filter routing, the
// engine optimizers): changed on the synth's front panel while the window is
// open, they come back with the project in a host that reopens it (its state
// first, then its saved parameter values), as the window showed them, and the
// host's parameters come back as they were.
namespace SdkHostProgramValuesTestFile
{
using namespace SdkHostReading;

using Hosted = SdkHostWithSynth;

struct Setting
{
    int nrpn, raw;
};
// Each away from where a new window starts, at a value the window sends for
// a setting of its own.
const std::vector<Setting> settings {
    { 1793, 1024 }, { 2228, 1 }, { 2465, 1025 }, { 903, 1365 }, { 3976, 1 }, { 3716, 4095 },
};

juce::String id (const Setting& s)
{
    return A6MidiControlTargets::getMidiControlInterfaceTargetId (s.nrpn);
}
} // namespace SdkHostProgramValuesTestFile

TEST (SdkHostProgramValues, TheInterfaceSettingsNoHostParameterHoldsComeBackWithTheProject)
{
    using namespace SdkHostProgramValuesTestFile;
    Hosted hosted;
    ASSERT_EQ (hosted.host.getLoadError(), "");
    ASSERT_TRUE (hosted.openEditorShown()) << "the editor did not open on the host's run loop";
    for (const auto& s : settings)
        ASSERT_NE (hosted.windowHolds (id (s)), s.raw) << id (s) << " starts there";

    for (const auto& s : settings)
        hosted.synth.sendFrontPanelNrpn (1, s.nrpn, s.raw);
    ASSERT_TRUE (hosted.runBlocksUntil (
        [&]
        {
            for (const auto& s : settings)
                if (hosted.windowHolds (id (s)) != s.raw)
                    return false;
            return true;
        }))
        << "the window did not take the synth's values";
    hosted.runFor (300);

    const auto project = hosted.host.saveProject();
    const auto hostValues = hosted.host.readEveryParameter();
    hosted.host.closeEditor();

    // Reopened, without its window, then with it.
    Hosted reopened;
    ASSERT_EQ (reopened.host.getLoadError(), "");
    reopened.host.openProject (project);
    reopened.runFor (300);
    const auto check = [&] (const char* when)
    {
        for (const auto& s : settings)
            EXPECT_EQ (reopened.windowHolds (id (s)), s.raw) << when << ": " << id (s);
        EXPECT_EQ (reopened.host.readEveryParameter(), hostValues) << when;
    };
    check ("before the editor opens");
    ASSERT_TRUE (reopened.openEditorShown());
    reopened.runFor (500);
    check ("with the editor open");
    reopened.host.closeEditor();
}
