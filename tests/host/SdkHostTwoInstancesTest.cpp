#include "SdkHostHeard.h"
#include "SdkHostInstance.h"
#include "X11TestInput.h"

#include <gtest/gtest.h>

#include <future>

// Two instances of the plug-in in one host, which runs both on one UI thread,
// as hosts do, and processes each on an audio thread of its own, each with a
// synth on its MIDI. JUCE's messages run on that UI thread for both instances
// while either one's editor is attached to the host's run loop. An instance
// reports its values as edits only while its own editor is attached; every
// gesture a host hears begin it hears end, once, whichever editor closes
// when, and no gesture begins inside another. Every test runs with a run loop
// per frame and with one loop the host hands every frame (as Ardour does),
// where one editor's going must not take the loop from the other.
namespace SdkHostTwoInstancesTestFile
{
using namespace SdkHostHeard;
using namespace SdkHostReading;

using Instance = SdkHostInstance;
const auto resonance = SdkHostInstance::resonance;

// A mouse button held down on the screen outside both editors (which sit at
// the top left, 1280 x 1024), and released at the latest when this goes.
class ButtonHeldOnTheEmptyScreen
{
public:
    ButtonHeldOnTheEmptyScreen()
        : held (X11TestInput::movePointer (1800, 1150) && X11TestInput::pressButton (1, true))
    {
    }

    ~ButtonHeldOnTheEmptyScreen() { release(); }

    bool isHeld() const noexcept { return held; }

    bool release()
    {
        if (! held)
            return true;
        held = false;
        return X11TestInput::pressButton (1, false);
    }

private:
    bool held;
};
} // namespace SdkHostTwoInstancesTestFile

class SdkHostTwoInstances : public ::testing::TestWithParam<SdkHost::RunLoops>
{
};

INSTANTIATE_TEST_SUITE_P (RunLoops, SdkHostTwoInstances,
                          ::testing::Values (SdkHost::RunLoops::onePerFrame, SdkHost::RunLoops::oneForEveryFrame),
                          [] (const auto& info)
                          { return info.param == SdkHost::RunLoops::onePerFrame ? "OnePerFrame" : "OneForEveryFrame"; });

// A's editor is attached to the host's run loop; B has no editor, but its
// window surface lives (the host's change woke it). Values from B's synth
// reach B's host as output changes from B's audio thread only, whatever the
// user does on the screen and whenever A's editor closes; A's host hears no
// gesture it does not hear end.
TEST_P (SdkHostTwoInstances, AnInstanceWithoutAnEditorCallsItsHostOnlyFromItsAudioThread)
{
    using namespace SdkHostTwoInstancesTestFile;
    struct Case
    {
        const char* what;
        std::function<void (Instance& a, Instance& b)> run;
    };
    const Case cases[] {
        { "a button held on the empty screen, released before A's editor closes",
          [] (Instance& a, Instance& b)
          {
              ButtonHeldOnTheEmptyScreen button;
              ASSERT_TRUE (button.isHeld());
              ASSERT_TRUE (b.synthSendsResonance (3000));
              ASSERT_TRUE (button.release());
              ASSERT_TRUE (b.synthSendsResonance (1000));
              a.host.closeEditor();
              ASSERT_TRUE (b.synthSendsResonance (2000));
          } },
        { "a button held on the empty screen while A's editor closes",
          [] (Instance& a, Instance& b)
          {
              ButtonHeldOnTheEmptyScreen button;
              ASSERT_TRUE (button.isHeld());
              ASSERT_TRUE (b.synthSendsResonance (3000));
              a.host.closeEditor();
              ASSERT_TRUE (button.release());
              ASSERT_TRUE (b.synthSendsResonance (1000));
          } },
        { "B's synth streams 40 values while A's editor closes",
          [] (Instance& a, Instance& b)
          {
              // Each value is taken by a tick of its own, as a knob turned
              // slowly sends them.
              std::future<void> closing;
              for (int value = 0; value < 40; ++value)
              {
                  if (value == 10)
                      closing = std::async (std::launch::async, [&a] { a.host.closeEditor(); });
                  ASSERT_TRUE (b.synthSendsResonance (100 + value * 97));
              }
              closing.get();
          } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        Instance a (withRunLoops (GetParam()));
        Instance b (a.host);
        ASSERT_EQ (a.host.getLoadError(), "");
        ASSERT_EQ (b.host.getLoadError(), "");
        ASSERT_TRUE (b.wakeTheWindow()) << "B's window never took the host's change";
        ASSERT_TRUE (a.host.openEditor()) << "A's editor did not attach to the host's run loop";

        c.run (a, b);
        if (::testing::Test::HasFatalFailure())
            return;

        const auto heardByB = heardFor (b.host);
        EXPECT_EQ (heardByB.faults.joinIntoString ("\n"), "") << b.whatTheHostHeard();
        EXPECT_EQ (heardByB.gestures.size(), 0u) << b.whatTheHostHeard();
        EXPECT_EQ (b.callsAwayFromTheAudioThread(), 0) << b.whatTheHostHeard();
        EXPECT_EQ (heardFor (a.host).faults.joinIntoString ("\n"), "");
    }
}

// Both instances with their editors attached, A's window at the left of the
// screen and B's beside it over A's right half, and a button held on the
// LEVEL slider of the window that closes next, so that its instance's
// gestures stay open (the slider's own and those of its synth's values):
// each editor, closing, ends its own instance's gestures while JUCE's
// messages still run on the host's UI thread, and from then on that instance
// reports from its audio thread only, the other's editor still attached or
// not.
TEST_P (SdkHostTwoInstances, EachEditorClosingEndsItsOwnGesturesInEitherOrder)
{
    using namespace SdkHostTwoInstancesTestFile;
    using Kind = SdkHost::Call::Kind;
    using namespace SdkHostWindow;
    // A place in the top bar that takes no press, in each window.
    constexpr int idleX = 580, idleY = 30;
    const auto openResonanceGestures = [] (const SdkHost& host)
    {
        auto open = 0;
        for (const auto& call : host.getCalls())
            if (call.parameterId == resonance)
                open += call.kind == Kind::beginEdit ? 1 : call.kind == Kind::endEdit ? -1 : 0;
        return open;
    };

    for (const auto aClosesFirst : { true, false })
    {
        SCOPED_TRACE (aClosesFirst ? "A's editor closes first" : "B's editor closes first");
        Instance a (withRunLoops (GetParam()));
        Instance b (a.host);
        ASSERT_EQ (a.host.getLoadError(), "");
        ASSERT_EQ (b.host.getLoadError(), "");
        b.windowX = 640;
        ASSERT_TRUE (a.openEditorOnTheEffectsPage() && b.openEditorOnTheEffectsPage())
            << "an editor did not attach to the host's run loop";

        Instance* order[] { &a, &b };
        if (! aClosesFirst)
            std::swap (order[0], order[1]);
        std::size_t callsWhenClosed[2] {};

        for (const auto i : { 0, 1 })
        {
            auto& closing = *order[i];
            // A click where no control is: JUCE still holds the button of a
            // press whose window has gone down until a release reaches one
            // of its windows, and would take the next press as a move.
            ASSERT_TRUE (closing.movePointer (closing.at (idleX), idleY) && X11TestInput::pressButton (1, true)
                         && X11TestInput::pressButton (1, false));
            const auto levelBefore = closing.windowHolds (levelTarget);
            ASSERT_TRUE (closing.movePointer (closing.at (levelZeroX + 10), levelY) && X11TestInput::pressButton (1, true));
            ASSERT_TRUE (closing.runBlocksUntilTheWindow ([&] { return closing.windowHolds (levelTarget) != levelBefore; }))
                << "the window never took the press";
            ASSERT_TRUE (a.synthSendsResonance (3000 - 1000 * i));
            ASSERT_TRUE (b.synthSendsResonance (3000 - 1000 * i));
            EXPECT_EQ (openResonanceGestures (closing.host), 1) << "the held press kept no gesture open";
            closing.host.closeEditor();
            callsWhenClosed[i] = closing.host.getCalls().size();
            ASSERT_TRUE (X11TestInput::pressButton (1, false));
        }
        ASSERT_TRUE (a.synthSendsResonance (1000));
        ASSERT_TRUE (b.synthSendsResonance (1000));

        for (const auto i : { 0, 1 })
        {
            SCOPED_TRACE (order[i] == &a ? "A" : "B");
            const auto& host = order[i]->host;
            const auto heard = heardFor (host);
            EXPECT_EQ (heard.faults.joinIntoString ("\n"), "") << order[i]->whatTheHostHeard();
            EXPECT_GE (heard.gestures.size(), 1u) << "the host heard no edit while the editor was open";
            const auto afterClosing = heardFor (host, {}, callsWhenClosed[i]);
            EXPECT_EQ (afterClosing.faults.joinIntoString ("\n") + juce::String (afterClosing.gestures.size()), "0")
                << "an edit after the editor closed; " << order[i]->whatTheHostHeard();
            EXPECT_GE (afterClosing.outputChanges, i == 0 ? 2 : 1);
        }
    }
}

// A and B with their editors attached, B in a gesture from its synth's
// value; then A's view goes (removed, or A's instance deleted with it, as a
// host does when the plug-in is taken off its track). B goes on as before:
// its open gesture ends, its timer takes the host's changes to the synth,
// and the next value from its synth reaches its host as an edit, in a
// gesture that ends too.
TEST_P (SdkHostTwoInstances, OneEditorGoingStopsNothingOfTheOther)
{
    using namespace SdkHostTwoInstancesTestFile;
    for (const auto aIsDeleted : { false, true })
    {
        SCOPED_TRACE (aIsDeleted ? "A's instance deleted with its editor" : "A's view removed");
        auto a = std::make_unique<Instance> (withRunLoops (GetParam()));
        Instance b (a->host);
        ASSERT_EQ (a->host.getLoadError(), "");
        ASSERT_EQ (b.host.getLoadError(), "");
        ASSERT_TRUE (a->host.openEditor() && b.host.openEditor()) << "an editor did not attach to the host's run loop";
        ASSERT_TRUE (b.synthSendsResonance (3000));

        if (aIsDeleted)
            a.reset();
        else
            a->host.closeEditor();

        ASSERT_TRUE (b.runBlocksUntil ([&] { return endsHeardFor (b.host, resonance) == 1; }))
            << "B's gesture never ended; " << b.whatTheHostHeard();
        ASSERT_TRUE (b.hostChangeReachesTheSynth (0.6));
        ASSERT_TRUE (b.synthSendsResonance (1000));
        ASSERT_TRUE (b.runBlocksUntil ([&] { return endsHeardFor (b.host, resonance) == 2; }))
            << "B's second gesture never ended; " << b.whatTheHostHeard();

        const auto heard = heardFor (b.host, resonance);
        EXPECT_EQ (heard.faults.joinIntoString ("\n"), "") << b.whatTheHostHeard();
        ASSERT_EQ (heard.gestures.size(), 2u) << b.whatTheHostHeard();
        EXPECT_NEAR (heard.gestures[1].back(), 1000.0 / 4095.0, 1.0e-6);
        EXPECT_EQ (heard.outputChanges, 0) << "B's value reached its host as an output change, not as an edit";
    }
}
