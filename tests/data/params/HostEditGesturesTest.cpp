#include "data/params/HostEditGestures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// One thing that happens to the tracker: a report of a row's value (with or
// without a mouse button down), a wheel turn, a tick or a release (asked
// whether the action is over), or the window closing.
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
    int rowOrMs = 0;
    bool buttonDown = false;
};

Step report (int row, bool buttonDown = false) { return { Step::Kind::report, row, buttonDown }; }
Step wheel (int ms) { return { Step::Kind::wheel, ms }; }
Step tick (int ms, bool buttonDown = false) { return { Step::Kind::tick, ms, buttonDown }; }
Step close() { return { Step::Kind::close }; }

// What the host hears: "+5" a gesture on row 5 begins with the value, "5" a
// value inside the open gesture, "-5" the gesture ends.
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
                add ((gestures.beginsGesture (step.rowOrMs) ? "+" : "") + std::to_string (step.rowOrMs));
                break;
            case Step::Kind::wheel:
                gestures.wheelTurned (step.rowOrMs);
                break;
            case Step::Kind::tick:
                ended = gestures.gesturesToEnd (step.rowOrMs, step.buttonDown);
                break;
            case Step::Kind::close:
                ended = gestures.endAll();
                break;
        }
        for (const auto row : ended)
            add ("-" + std::to_string (row));
    }
    return log;
}
} // namespace

TEST (HostEditGestures, EachUserActionIsOneGesturePerRowAndNoneIsLeftOpen)
{
    const bool down = true;
    struct Case
    {
        const char* action;
        std::vector<Step> steps;
        const char* heard;
    };
    const Case cases[] = {
        { "a drag, from press to release, then a click after it",
          { report (5, down), report (5, down), tick (33, down), report (5, down), report (9, down), tick (66, down),
            tick (70), report (5, down), tick (100) },
          "+5 5 5 +9 -5 -9 +5 -5" },
        { "a typed value, a menu choice or a whole program: one gesture until the next tick",
          { report (1), report (2), report (1), tick (33), report (1), tick (66) },
          "+1 +2 1 -1 -2 +1 -1" },
        { "a wheel turn: its first value comes before the turn is known, and it lasts until the wheel rests",
          { report (3), wheel (0), tick (33), wheel (200), report (3), tick (599), tick (600) },
          "+3 3 -3" },
        { "a press during a wheel turn: the gesture ends at the release, after the wheel has rested",
          { wheel (0), report (4, down), tick (500, down), tick (700) },
          "+4 -4" },
        { "the window closing in the middle of a drag", { report (6, down), report (7, down), close(), tick (40), report (6, down) },
          "+6 +7 -6 -7 +6" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (heard (c.steps), c.heard) << c.action;
}
