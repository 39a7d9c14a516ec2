#include "data/params/HostEditGestures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
// One thing that happens to the tracker at a time on the simulated clock: a
// report of a row's value (with the press in the window it came with, or
// none), a wheel turn, a tick or a release (asked whether the action is over,
// with the press the window holds then), or the window closing.
struct Step
{
    enum class Kind
    {
        report,
        wheel,
        tick,
        close
    };
    Kind kind;
    double ms = 0.0;
    int row = -1;
    int press = 0;
};

Step report (int row, double ms, int press = 0) { return { Step::Kind::report, ms, row, press }; }
Step wheel (double ms) { return { Step::Kind::wheel, ms }; }
Step tick (double ms, int pressHeld = 0) { return { Step::Kind::tick, ms, -1, pressHeld }; }
Step close() { return { Step::Kind::close }; }

// What the host hears: "+5" a gesture on row 5 begins with the value, "5" a
// value inside the open gesture, "-5" the gesture ends; "|" closes each tick
// or close, after the gestures it ended.
std::string heard (const std::vector<Step>& steps)
{
    HostEditGestures gestures (16);
    std::string log;
    const auto add = [&] (const std::string& word) { log += (log.empty() ? "" : " ") + word; };
    for (const auto& step : steps)
    {
        std::vector<int> ended;
        switch (step.kind)
        {
            case Step::Kind::report:
                add ((gestures.beginsGesture (step.row) ? "+" : "") + std::to_string (step.row));
                gestures.valueHeard (step.row, step.ms, step.press);
                break;
            case Step::Kind::wheel:
                gestures.wheelTurned (step.ms);
                break;
            case Step::Kind::tick:
                ended = gestures.gesturesToEnd (step.ms, step.press);
                break;
            case Step::Kind::close:
                ended = gestures.endAll();
                break;
        }
        for (const auto row : ended)
            add ("-" + std::to_string (row));
        if (step.kind == Step::Kind::tick || step.kind == Step::Kind::close)
            add ("|");
    }
    return log;
}
} // namespace

// Every gesture lasts at least the shortest span after its last value; a drag
// or a wheel turn that lasts longer ends with the action, and only a row the
// held press moved waits for its release.
TEST (HostEditGestures, EachUserActionIsOneGesturePerRowThatLastsAtLeastTheShortestSpan)
{
    // The window's press, and the next one.
    const int down = 1, nextDown = 2;
    const auto span = HostEditGestures::shortestSpanMs;
    const auto rest = HostEditGestures::wheelRestMs;
    struct Case
    {
        const char* action;
        std::vector<Step> steps;
        const char* heard;
    };
    const Case cases[] = {
        { "a drag released soon after its last value: each row ends the shortest span after its own last value; a click",
          { report (5, 0, down), report (5, 10, down), tick (33, down), report (5, 40, down), report (9, 50, down),
            tick (66, down), tick (70), tick (39 + span), tick (40 + span), tick (50 + span), report (5, 100 + span, down),
            tick (101 + span), tick (99 + 2 * span), tick (100 + 2 * span) },
          "+5 5 | 5 +9 | | | -5 | -9 | +5 | | -5 |" },
        { "a drag held still past the shortest span ends at its release",
          { report (5, 0, down), tick (2 * span, down), tick (2 * span + 1) },
          "+5 | -5 |" },
        { "a typed value, a menu choice or a whole Program: each row the shortest span after its own last value",
          { report (1, 0), report (2, 10), report (1, 20), tick (33), tick (10 + span), tick (19 + span), tick (20 + span),
            report (1, 30 + span), tick (29 + 2 * span), tick (30 + 2 * span) },
          "+1 +2 1 | -2 | | -1 | +1 | -1 |" },
        { "a wheel turn: its first value comes before the turn is known, and it lasts until the wheel rests",
          { report (3, 0), wheel (0), tick (33), wheel (200), report (3, 200), tick (199 + std::max (rest, span)),
            tick (200 + std::max (rest, span)) },
          "+3 | 3 | -3 |" },
        { "a press during a wheel turn: the gesture ends at the release, after the wheel has rested",
          { wheel (0), report (4, 0, down), tick (rest + span, down), tick (rest + span + 1) },
          "+4 | -4 |" },
        { "a click (its value at the release), then at once a drag of another row: the click ends the shortest span "
          "after its value, the drag at its release",
          { report (1, 0), report (2, 10, down), tick (33, down), report (2, 150, down), tick (199, down), tick (200, down),
            tick (150 + span, down), tick (3 * span, down), tick (3 * span + 1) },
          "+1 +2 | 2 | -1 | | | -2 |" },
        { "a click whose value came with its press, then at once a new press, before any tick saw the release: the "
          "new press holds only what it moved",
          { report (1, 0, down), report (2, 10, nextDown), tick (span, nextDown), tick (3 * span, nextDown),
            report (1, 3 * span, nextDown), tick (4 * span, nextDown), tick (4 * span + 1) },
          "+1 +2 -1 | | +1 | -2 -1 |" },
        { "a press the window holds, in the middle of a drag that a value without a press joins: the drag's press "
          "still holds the row",
          { report (3, 0, down), report (3, 10), tick (10 + span, down), tick (10 + span) },
          "+3 3 | -3 |" },
        { "the window closing in the middle of a drag, or within the shortest span",
          { report (6, 0, down), report (7, 1, down), close(), tick (40), report (6, 41, down), tick (42), close() },
          "+6 +7 -6 -7 | | +6 | -6 |" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (heard (c.steps), c.heard) << c.action;
}
