#include "SdkHostWithSynth.h"
#include "X11TestInput.h"
#include "data/control/A6MidiControlTargets.h"
#include "data/effects/A6DigitalEffects.h"

#include <gtest/gtest.h>

#include <map>

// The host sets every digital-effect grid and CONFIG parameter while the
// plug-in's window is open on the EFFECTS page, the window lays itself out
// again (a page change there and back, clicked as a user clicks), and the
// project saved then brings every raw value back in a host that reopens it:
// the window holds what the host gave it, not the nearest step of its knobs.
namespace SdkHostEffectsGridTestFile
{
using namespace SdkHostReading;

// The FILTERS tab of the window at its design size at the top left of the
// screen; the EFFECTS tab is SdkHostWindow's.
constexpr int filtersTabX = 870;
constexpr int multiTapDelay = 14;

struct Hosted : SdkHostWithSynth
{
    bool click (int x, int y)
    {
        return X11TestInput::movePointer (x, y) && X11TestInput::pressButton (1, true)
               && X11TestInput::pressButton (1, false);
    }
};

// The 36 grid and CONFIG rows, each with a raw value of its own that lies
// between two of its knob's whole steps.
std::map<const HostAutomationTarget*, int> rawsForTheGrid()
{
    std::map<const HostAutomationTarget*, int> raws;
    auto k = 0;
    for (const auto& row : hostAutomationTargets)
        if (juce::String (row.targetId).startsWith ("__effect:"))
            raws[&row] = 37 + 113 * k++;
    return raws;
}
} // namespace SdkHostEffectsGridTestFile

TEST (SdkHostEffectsGrid, EveryCellTheHostSetsComesBackWithTheProjectAfterARelayout)
{
    using namespace SdkHostEffectsGridTestFile;
    Hosted hosted;
    ASSERT_EQ (hosted.host.getLoadError(), "");
    ASSERT_TRUE (hosted.openEditorOnTheEffectsPage()) << "the editor did not open on the host's run loop";

    // MULTI TAP DELAY (the effect with the most cells), chosen by the host;
    // the synth answers its readback.
    const auto effectRaw = A6DigitalEffects::digitalEffectSelectionRawForIndex (multiTapDelay);
    hosted.host.setParameterFromHost (vstIdOf ("a6_fx_digital_effect"), multiTapDelay / 28.0);
    ASSERT_TRUE (hosted.runBlocksUntil ([&] { return hosted.windowHolds ("__interface:3603") == effectRaw; }));
    hosted.runFor (1500);

    const auto raws = rawsForTheGrid();
    ASSERT_EQ (raws.size(), 36u);
    for (const auto& [row, raw] : raws)
        hosted.host.setParameterFromHost (vstIdOf (row->parameterId), raw / 4095.0);
    // The window has taken them once the synth heard each cell it has.
    const auto windowHasTakenThem = [&]
    {
        for (const auto& [row, raw] : raws)
        {
            const auto held = hosted.windowHolds (row->targetId);
            const auto nrpn = A6MidiControlTargets::parseMidiControlEffectTargetId (row->targetId)->nrpn;
            if (held >= 0 && hosted.synth.getParameterValue (1, nrpn) != held)
                return false;
        }
        return true;
    };
    ASSERT_TRUE (hosted.runBlocksUntil (windowHasTakenThem));

    // A relayout: FILTERS and back to EFFECTS.
    ASSERT_TRUE (hosted.click (filtersTabX, SdkHostWindow::effectsTabY));
    hosted.runFor (500);
    ASSERT_TRUE (hosted.click (SdkHostWindow::effectsTabX, SdkHostWindow::effectsTabY));
    hosted.runFor (500);

    juce::StringArray faults;
    auto cellsTheWindowHas = 0;
    for (const auto& [row, raw] : raws)
    {
        const auto held = hosted.windowHolds (row->targetId);
        cellsTheWindowHas += held >= 0 ? 1 : 0;
        if (held >= 0 && held != raw)
            faults.add (juce::String (row->shortName) + ": the window holds " + juce::String (held) + " of "
                        + juce::String (raw));
        if (hosted.hostNames (row->parameterId) != raw)
            faults.add (juce::String (row->shortName) + ": the host names "
                        + juce::String (hosted.hostNames (row->parameterId)) + " of " + juce::String (raw));
    }
    EXPECT_GE (cellsTheWindowHas, 20) << "MULTI TAP DELAY's cells";
    EXPECT_EQ (faults.joinIntoString ("\n"), "");

    // The project, reopened in another host.
    const auto project = hosted.host.saveProject();
    hosted.host.closeEditor();
    Hosted reopened;
    ASSERT_EQ (reopened.host.getLoadError(), "");
    reopened.host.openProject (project);
    reopened.runFor (500);
    juce::StringArray reopenedFaults;
    for (const auto& [row, raw] : raws)
    {
        if (reopened.hostNames (row->parameterId) != raw)
            reopenedFaults.add (juce::String (row->shortName) + ": the host names "
                                + juce::String (reopened.hostNames (row->parameterId)) + " of " + juce::String (raw));
        if (const auto held = reopened.windowHolds (row->targetId); held >= 0 && held != raw)
            reopenedFaults.add (juce::String (row->shortName) + ": the state holds " + juce::String (held) + " of "
                                + juce::String (raw));
    }
    EXPECT_EQ (reopenedFaults.joinIntoString ("\n"), "");
}
