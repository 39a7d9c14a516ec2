#include "SdkHostHeard.h"
#include "SdkHostWithWindow.h"
#include "X11TestInput.h"

#include <gtest/gtest.h>

// Two instances in one host, on the one run loop it hands every frame, their
// windows at one place on the screen, and the host showing one of them at a
// time (as a host shows the window of the track the user picked and hides
// the other's). A drag begun in A's window that the host hides in the middle
// of the drag ends there: the X server gives the rest of the user's action to
// whatever window is under the pointer, and the release may never reach A's.
// What the pointer then does in B's window edits B, never A: whether the
// button, still held, moves over B and is released there, or is released off
// both windows before a new drag in B. A's host hears no edit after its
// window went, and A's gesture ends.
namespace SdkHostHiddenWindowTestFile
{
using namespace SdkHostWindow;
using namespace SdkHostHeard;
const auto level = SdkHostReading::vstIdOf ("a6_fx_voice_level");
} // namespace SdkHostHiddenWindowTestFile

TEST (SdkHostHiddenWindow, WhatFollowsADragWhoseWindowWasHiddenEditsOnlyTheWindowUnderThePointer)
{
    using namespace SdkHostHiddenWindowTestFile;
    for (const auto releasedOverB : { true, false })
    {
        SCOPED_TRACE (releasedOverB ? "the button, still held, moved over B and released there"
                                    : "the button released off both windows, then a drag in B");
        SdkHostWithWindow a (withRunLoops (SdkHost::RunLoops::oneForEveryFrame));
        SdkHostWithWindow b (a.host);
        ASSERT_EQ (a.host.getLoadError(), "");
        ASSERT_EQ (b.host.getLoadError(), "");
        ASSERT_TRUE (a.openEditorOnTheEffectsPage()) << "A's editor did not open on the host's run loop";
        a.host.showEditorWindow (false);
        ASSERT_TRUE (b.openEditorOnTheEffectsPage()) << "B's editor did not open on the host's run loop";
        b.host.showEditorWindow (false);
        a.host.showEditorWindow (true);

        ASSERT_TRUE (a.movePointer (levelFullX, levelY) && X11TestInput::pressButton (1, true));
        ASSERT_TRUE (a.moveLevelHeld (levelFullX, -5, 3)) << "A's slider never followed the drag";
        a.host.showEditorWindow (false);
        b.host.showEditorWindow (true);
        const auto aWhenHidden = a.windowHolds (levelTarget);
        const auto aCallsWhenHidden = a.host.getCalls().size();
        const auto bBefore = b.windowHolds (levelTarget);

        if (releasedOverB)
        {
            for (int x = levelFullX - 20; x > levelFullX - 40; x -= 5)
            {
                ASSERT_TRUE (b.movePointer (x, levelY));
                for (int block = 0; block < 5; ++block)
                    b.runBlock();
            }
            ASSERT_TRUE (X11TestInput::pressButton (1, false));
        }
        else
        {
            ASSERT_TRUE (b.movePointer (1800, 1150) && X11TestInput::pressButton (1, false));
        }
        ASSERT_TRUE (b.dragLevel (levelZeroX + 10, 5, 4)) << "B's slider never followed the drag in B's window";
        ASSERT_TRUE (b.runBlocksUntilTheWindow ([&] { return endsHeardFor (b.host, level) >= 1; }))
            << "B's drag never reached B's host";
        ASSERT_TRUE (a.runBlocksUntil ([&] { return endsHeardFor (a.host, level) >= 1; })) << "A's drag never ended";

        EXPECT_EQ (a.windowHolds (levelTarget), aWhenHidden) << "A's slider moved after its window was hidden";
        EXPECT_TRUE (a.runBlocksUntil ([&] { return a.synthHolds (levelNrpn) == a.windowHolds (levelTarget); }));
        EXPECT_EQ (a.synthHolds (levelNrpn), aWhenHidden) << "A's synth heard a value after A's window was hidden";
        auto editsAfterHiding = 0;
        const auto aCalls = a.host.getCalls();
        for (auto i = aCallsWhenHidden; i < aCalls.size(); ++i)
            if (aCalls[i].parameterId == level
                && (aCalls[i].kind == SdkHost::Call::Kind::beginEdit || aCalls[i].kind == SdkHost::Call::Kind::performEdit))
                ++editsAfterHiding;
        EXPECT_EQ (editsAfterHiding, 0) << "A's host heard an edit after A's window was hidden";
        EXPECT_EQ (heardFor (a.host, level).faults.joinIntoString ("\n"), "");
        EXPECT_EQ (heardFor (b.host, level).faults.joinIntoString ("\n"), "");
        EXPECT_NE (b.windowHolds (levelTarget), bBefore);
        EXPECT_EQ (heardFor (b.host, level).gestures.size(), 1u) << "B's host heard other than the one drag in B";
        EXPECT_TRUE (b.runBlocksUntil ([&] { return b.synthHolds (levelNrpn) == b.windowHolds (levelTarget); }))
            << "B's synth never heard the drag in B";
    }
}
