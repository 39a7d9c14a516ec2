#pragma once

#include <optional>
#include <vector>

// Where the host hears the window's edits begin and end. A host records a
// value as the user's edit only inside a gesture (VST3's beginEdit ...
// endEdit: a "touch"), so one user action is one gesture per row it changes:
// a drag from press to release, a wheel turn until the wheel has rested. A
// value outside any such action (a typed value, a menu choice, a key, a value
// from the synth) opens a gesture that ends at the next tick, unless a wheel
// turn or a press takes it over first: the control a press or a wheel turn
// moves reports its first value before the action is known. Nothing here
// calls the host; the caller makes the calls this returns, on the thread the
// host gave, and asks only there: a row returned has left the open set, so
// the host must hear its end at once. Message thread only.
class HostEditGestures
{
public:
    // How long the wheel must rest before its turn has ended.
    static constexpr double wheelRestMs = 400.0;

    explicit HostEditGestures (int rowCount);

    // A value of the window's for a row goes to the host as an edit: true
    // when the host must hear the row's gesture begin first.
    bool beginsGesture (int row);

    // The wheel turned over the window at this time.
    void wheelTurned (double nowMs);

    // Every open gesture, in the order they began, once the user's action is
    // over (no mouse button down and the wheel at rest); none while it lasts.
    // Asked at a release and at every tick.
    std::vector<int> gesturesToEnd (double nowMs, bool mouseButtonDown);

    // Every open gesture, whatever the user is doing: the window goes away.
    std::vector<int> endAll();

    bool anyOpen() const noexcept { return ! openRows.empty(); }

private:
    std::vector<bool> open;
    std::vector<int> openRows;
    std::optional<double> lastWheelMs;
};
