#include "SdkHostHeard.h"
#include "SdkHostWithWindow.h"
#include "X11TestInput.h"
#include "data/params/HostEditGestures.h"

#include <gtest/gtest.h>

// A value the user sets in the plug-in's window is an edit to the host: with
// the editor attached to the host's run loop, the host hears beginEdit,
// performEdit and endEdit on its UI thread, one gesture for the user's whole
// action, and the edit controller's value follows. Real input reaches the
// window through the X server (XTEST), as a user's does.
namespace SdkHostEditsTestFile
{
using namespace SdkHostHeard;
using namespace SdkHostReading;

using namespace SdkHostWindow;
using Hosted = SdkHostWithWindow;
const auto level = vstIdOf ("a6_fx_voice_level");
const auto effect = vstIdOf ("a6_fx_digital_effect");

} // namespace SdkHostEditsTestFile

// A drag of VOICE MIX LEVEL from 100 % down, then a wheel turn over it: two
// gestures, each begun once, its values falling or moving step by step, and
// ended once the action is over; every call on the host's UI thread, no value
// doubled by an output change, and the host, window and synth holding one raw
// value in the end. A third drag is cut short by the window closing, which
// leaves no gesture open.
TEST (SdkHostEdits, ADragAndAWheelTurnInTheWindowAreOneGestureEachOnTheHostsUiThread)
{
    using namespace SdkHostEditsTestFile;
    Hosted hosted;
    ASSERT_EQ (hosted.host.getLoadError(), "");
    ASSERT_TRUE (hosted.openEditorOnTheEffectsPage()) << "the editor did not open on the host's run loop";

    ASSERT_TRUE (hosted.dragLevel (levelFullX, -5, 10)) << "the drag never moved the slider";
    ASSERT_TRUE (hosted.runBlocksUntilTheWindow ([&] { return endsHeardFor (hosted.host, level) == 1; }))
        << "the drag's gesture never ended";

    ASSERT_TRUE (hosted.movePointer (levelZeroX + 30, levelY));
    for (const auto up : { true, true, false })
        ASSERT_TRUE (X11TestInput::turnWheel (up));
    ASSERT_TRUE (hosted.runBlocksUntilTheWindow ([&] { return endsHeardFor (hosted.host, level) == 2; }))
        << "the wheel turn's gesture never ended";
    // Any output change of the last value comes with the block whose MIDI
    // takes that value to the synth.
    const auto lastWindowRaw = [&] { return windowRawIn (hosted.host.getComponentState(), "__interface:3072"); };
    ASSERT_TRUE (hosted.runBlocksUntil ([&] { return hosted.synthHolds (levelNrpn) == lastWindowRaw(); }));

    const auto heard = heardFor (hosted.host, level);
    EXPECT_EQ (heard.faults.joinIntoString ("\n"), "");
    EXPECT_EQ (heard.outputChanges, 0) << "an output change doubled the edits";
    ASSERT_EQ (heard.gestures.size(), 2u);
    const auto& drag = heard.gestures[0];
    EXPECT_GE (drag.size(), 10u);
    for (size_t i = 1; i < drag.size(); ++i)
        EXPECT_LT (drag[i], drag[i - 1]) << "step " << i;
    for (const auto ms : heard.lastValueToEndMs)
        EXPECT_GE (ms, HostEditGestures::shortestSpanMs) << "a gesture ended too soon after its last value";
    EXPECT_FALSE (heard.gestures[1].empty()) << "the wheel moved nothing";

    const auto last = heard.gestures[1].empty() ? drag.back() : heard.gestures[1].back();
    EXPECT_NEAR (hosted.host.readParameter (level), last, 1.0e-6) << "the controller's value did not follow";
    EXPECT_EQ (hosted.hostNames (level), lastWindowRaw());
    EXPECT_EQ (hosted.synthHolds (levelNrpn), lastWindowRaw());

    // The window closing in the middle of a drag ends its gesture, on the
    // UI thread, before JUCE's messages leave the host's loop. The slider
    // takes the place pressed, so the drag stays below where the first drag
    // and the wheel left it (x 500, give or take a wheel step): one ending at
    // that place could leave the value as it was.
    const auto before = lastWindowRaw();
    ASSERT_TRUE (hosted.movePointer (levelZeroX + 10, levelY) && X11TestInput::pressButton (1, true)
                 && hosted.movePointer (levelZeroX + 20, levelY));
    ASSERT_TRUE (hosted.runBlocksUntilTheWindow ([&] { return lastWindowRaw() != before; }));
    hosted.host.closeEditor();
    ASSERT_TRUE (X11TestInput::pressButton (1, false));
    const auto closed = heardFor (hosted.host, level);
    EXPECT_EQ (closed.faults.joinIntoString ("\n"), "");
    EXPECT_EQ (closed.gestures.size(), 3u);
}

// A click on a button and a value from the synth each open a gesture that
// ends no sooner than the shortest span after the host heard its value: a
// host that writes a touched control on a timer of its own (Ardour's Touch)
// writes nothing of a gesture over before the timer comes round. Ended in
// the same mouse-up, or at the next tick, neither was written.
TEST (SdkHostEdits, AClickAndAValueFromTheSynthLastTheShortestSpanAfterTheirValue)
{
    using namespace SdkHostEditsTestFile;
    Hosted hosted;
    ASSERT_EQ (hosted.host.getLoadError(), "");
    ASSERT_TRUE (hosted.openEditorOnTheEffectsPage()) << "the editor did not open on the host's run loop";
    const auto output = vstIdOf ("a6_fx_voice_output");
    const auto resonance = vstIdOf ("a6_filter1_resonance");

    const auto outputBefore = hosted.windowHolds ("__interface:3078");
    ASSERT_TRUE (hosted.movePointer (outputX, outputY) && X11TestInput::pressButton (1, true)
                 && X11TestInput::pressButton (1, false));
    ASSERT_TRUE (hosted.runBlocksUntilTheWindow ([&] { return endsHeardFor (hosted.host, output) == 1; }))
        << "the click's gesture never ended";
    EXPECT_NE (hosted.windowHolds ("__interface:3078"), outputBefore) << "the click did not change OUTPUT";

    hosted.synth.sendFrontPanelNrpn (1, 2305, 3000);
    ASSERT_TRUE (hosted.runBlocksUntil ([&] { return endsHeardFor (hosted.host, resonance) == 1; }))
        << "the synth's value never reached the host as an edit";

    for (const auto id : { output, resonance })
    {
        SCOPED_TRACE (id == output ? "the click on OUTPUT" : "the synth's value");
        const auto heard = heardFor (hosted.host, id);
        EXPECT_EQ (heard.faults.joinIntoString ("\n"), "");
        ASSERT_EQ (heard.gestures.size(), 1u);
        EXPECT_FALSE (heard.gestures[0].empty());
        EXPECT_GE (heard.lastValueToEndMs[0], HostEditGestures::shortestSpanMs);
    }
}

// A click on OUTPUT, then at once a drag of LEVEL: the click's gesture ends
// the shortest span after its value while the drag is still held, and the
// drag's at its release. A host in Touch writes the click's value for as
// long as its gesture lasts, over what its lane held. The same when the click
// is in another instance's window (B's, beside A's, in one host and on one
// run loop, as Ardour runs them): JUCE's mouse state is one for every
// instance in the process, and A's press holds nothing of B's.
TEST (SdkHostEdits, AClickThenADragAtOnceEndsTheClicksGestureOnTime)
{
    using namespace SdkHostEditsTestFile;
    const auto output = vstIdOf ("a6_fx_voice_output");
    const auto oneRunLoop = withRunLoops (SdkHost::RunLoops::oneForEveryFrame);

    for (const auto inAnotherInstance : { false, true })
    {
        SCOPED_TRACE (inAnotherInstance ? "the click in B's window, the drag in A's" : "the click and the drag in one window");
        Hosted a (oneRunLoop);
        ASSERT_EQ (a.host.getLoadError(), "");
        ASSERT_TRUE (a.openEditorOnTheEffectsPage()) << "A's editor did not open on the host's run loop";
        std::unique_ptr<Hosted> b;
        auto* clicked = &a;
        if (inAnotherInstance)
        {
            // B's window covers A's right half; A's LEVEL stays in sight.
            b = std::make_unique<Hosted> (a.host);
            b->windowX = 640;
            ASSERT_EQ (b->host.getLoadError(), "");
            ASSERT_TRUE (b->openEditorOnTheEffectsPage()) << "B's editor did not open on the host's run loop";
            clicked = b.get();
        }

        ASSERT_TRUE (clicked->movePointer (clicked->at (outputX), outputY) && X11TestInput::pressButton (1, true)
                     && X11TestInput::pressButton (1, false));
        ASSERT_TRUE (a.movePointer (levelFullX, levelY) && X11TestInput::pressButton (1, true));
        ASSERT_TRUE (a.moveLevelHeld (levelFullX, -5, 4)) << "the drag never moved LEVEL";
        // A's blocks run while the button is held; the pointer stays on A's
        // LEVEL, which a move up or down does not change.
        const auto clickEnded = a.runBlocksUntilTheWindow ([&] { return endsHeardFor (clicked->host, output) == 1; });
        const auto dragEndsWhileHeld = endsHeardFor (a.host, level);
        ASSERT_TRUE (X11TestInput::pressButton (1, false));
        EXPECT_TRUE (clickEnded) << "the click's gesture stayed open while the drag was held";
        EXPECT_EQ (dragEndsWhileHeld, 0) << "the drag's gesture ended before its release";
        ASSERT_TRUE (a.runBlocksUntilTheWindow ([&] { return endsHeardFor (a.host, level) == 1; }))
            << "the drag's gesture never ended";

        const auto click = heardFor (clicked->host, output);
        EXPECT_EQ (click.faults.joinIntoString ("\n"), "");
        ASSERT_EQ (click.gestures.size(), 1u);
        EXPECT_FALSE (click.gestures[0].empty()) << "the click changed nothing";
        EXPECT_GE (click.lastValueToEndMs[0], HostEditGestures::shortestSpanMs);
        const auto drag = heardFor (a.host, level);
        EXPECT_EQ (drag.faults.joinIntoString ("\n"), "");
        ASSERT_EQ (drag.gestures.size(), 1u);
        EXPECT_GE (drag.gestures[0].size(), 4u);
        if (b != nullptr)
        {
            EXPECT_EQ (heardFor (a.host, output).gestures.size(), 0u) << "B's click reached A's host";
            EXPECT_EQ (heardFor (b->host, level).gestures.size(), 0u) << "A's drag reached B's host";
        }
    }
}

// A host that passes no output list to process(), saves what the edit
// controller reads beside the plug-in's state and sets those values again
// after the state when it reopens the project: a value the window took over
// one the host had set survives that round, whether the user dragged it in
// the window or turned it on the synth while no window was open.
TEST (SdkHostEdits, AHostThatSavesTheControllersValuesReopensOnTheWindowsValues)
{
    using namespace SdkHostEditsTestFile;
    SdkHost::Options noOutputList;
    noOutputList.outputParameterChanges = false;

    struct Case
    {
        const char* what;
        const char* parameterId;
        const char* targetId;
        int nrpn;
        double hostSets;
        std::function<bool (Hosted&)> change;
    };
    const Case cases[] = {
        { "a drag in the window", "a6_fx_voice_level", "__interface:3072", levelNrpn, 0.0,
          [] (Hosted& hosted) { return hosted.openEditorOnTheEffectsPage() && hosted.dragLevel (levelZeroX, 5, 8); } },
        { "a knob turned on the synth, no window open", "a6_filter1_resonance", "filter1.resonance", 2305, 0.1,
          [] (Hosted& hosted)
          {
              hosted.synth.sendFrontPanelNrpn (1, 2305, 3000);
              return hosted.runBlocksUntil (
                  [&] { return windowRawIn (hosted.host.getComponentState(), "filter1.resonance") == 3000; });
          } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        const auto id = vstIdOf (c.parameterId);
        SdkHost::Project project;
        auto windowRaw = -1;
        {
            Hosted hosted (noOutputList);
            ASSERT_EQ (hosted.host.getLoadError(), "");
            hosted.host.setParameterFromHost (id, c.hostSets);
            const auto hostSetRaw = hosted.hostNames (id);
            ASSERT_TRUE (hosted.runBlocksUntil ([&] { return hosted.synthHolds (c.nrpn) == hostSetRaw; }));

            ASSERT_TRUE (c.change (hosted));
            ASSERT_TRUE (hosted.runBlocksUntil (
                [&] { return windowRawIn (hosted.host.getComponentState(), c.targetId) == hosted.synthHolds (c.nrpn); }));
            windowRaw = hosted.synthHolds (c.nrpn);
            ASSERT_NE (windowRaw, hostSetRaw);
            project = hosted.host.saveProject();
        }

        Hosted reopened (noOutputList);
        ASSERT_EQ (reopened.host.getLoadError(), "");
        reopened.host.openProject (project);
        // A later change of the host's own, heard by the synth: the window has
        // taken the values set before it by then.
        reopened.host.setParameterFromHost (vstIdOf ("a6_performance_tempo"), 0.3);
        ASSERT_TRUE (reopened.runBlocksUntil ([&] { return std::abs (reopened.synthHolds (640) - 1228) <= 1; }));
        EXPECT_EQ (windowRawIn (reopened.host.getComponentState(), c.targetId), windowRaw);
        EXPECT_EQ (reopened.hostNames (id), windowRaw);
    }
}

// With the editor open, a value the synth sends is an edit the host records,
// as it records a knob turned on a control surface. While the transport rolls
// and the host plays a row's lane, the synth's value of that row is shown
// in the window but not reported at all (neither as an edit nor as an output
// change), so the lane is never written with what it played; the user's own
// drag over a playing lane is still an edit, which a host in Touch or Latch
// records. Once the transport stands, the synth's value of the row is an
// edit again.
TEST (SdkHostEdits, TheSynthsValueOfARowWhoseLaneTheHostPlaysIsNeverReported)
{
    using namespace SdkHostEditsTestFile;
    Hosted hosted;
    ASSERT_EQ (hosted.host.getLoadError(), "");
    ASSERT_TRUE (hosted.openEditorOnTheEffectsPage()) << "the editor did not open on the host's run loop";
    const auto resonance = vstIdOf ("a6_filter1_resonance");
    const auto otherResonance = vstIdOf ("a6_filter2_resonance");
    const auto windowHoldsResonance = [&] { return windowRawIn (hosted.host.getComponentState(), "filter1.resonance"); };

    hosted.host.setTransport (true);
    hosted.runBlock();
    for (int point = 0; point < 5; ++point)
    {
        SCOPED_TRACE (point);
        // The lane's point, which the window takes, then the synth's value of
        // the same row, which the window shows.
        hosted.host.setParameterFromHost (resonance, 0.2 + 0.15 * point);
        ASSERT_TRUE (hosted.runBlocksUntil ([&] { return windowHoldsResonance() == hosted.hostNames (resonance); }));
        const auto fromTheSynth = 3900 - 450 * point;
        hosted.synth.sendFrontPanelNrpn (1, 2305, fromTheSynth);
        ASSERT_TRUE (hosted.runBlocksUntil ([&] { return windowHoldsResonance() == fromTheSynth; }));
    }

    // A row the host does not play: the synth's value is an edit.
    hosted.synth.sendFrontPanelNrpn (1, 2433, 2500);
    ASSERT_TRUE (hosted.runBlocksUntil ([&] { return endsHeardFor (hosted.host, otherResonance) == 1; }));

    // The user drags LEVEL, whose lane the host plays too.
    hosted.host.setParameterFromHost (level, 1.0);
    ASSERT_TRUE (hosted.runBlocksUntil ([&] { return hosted.windowHolds (levelTarget) == hosted.hostNames (level); }));
    ASSERT_TRUE (hosted.dragLevel (levelFullX, -5, 4)) << "the drag never moved the slider";
    ASSERT_TRUE (hosted.runBlocksUntilTheWindow ([&] { return endsHeardFor (hosted.host, level) == 1; }))
        << "the drag over the playing lane never reached the host";

    const auto duringTheRoll = heardFor (hosted.host, resonance);
    EXPECT_EQ (duringTheRoll.gestures.size(), 0u) << "the synth's value was written over the playing lane";
    EXPECT_EQ (duringTheRoll.outputChanges, 0) << "the synth's value was written over the playing lane";

    hosted.host.setTransport (false);
    hosted.runBlock();
    const auto callsInTheRoll = hosted.host.getCalls().size();
    const auto endsInTheRoll = endsHeardFor (hosted.host, resonance);
    hosted.synth.sendFrontPanelNrpn (1, 2305, 1234);
    ASSERT_TRUE (hosted.runBlocksUntil ([&] { return endsHeardFor (hosted.host, resonance) > endsInTheRoll; }))
        << "the synth's value was not an edit once the transport stood";

    const auto heard = heardFor (hosted.host);
    EXPECT_EQ (heard.faults.joinIntoString ("\n"), "");
    const auto afterTheRoll = heardFor (hosted.host, resonance, callsInTheRoll);
    ASSERT_EQ (afterTheRoll.gestures.size(), 1u);
    EXPECT_NEAR (afterTheRoll.gestures[0].back(), 1234.0 / 4095.0, 1.0e-6);
    EXPECT_EQ (heardFor (hosted.host, otherResonance).gestures.size(), 1u);
    EXPECT_GE (heardFor (hosted.host, level).gestures.size(), 1u);
}
