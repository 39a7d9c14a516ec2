#pragma once

#include <optional>
#include <vector>

// Where the host hears the window's edits begin and end. A host records a
// value as the user's edit only inside a gesture (VST3's beginEdit ...
// endEdit: a "touch"), so one user action is one gesture per row it changes:
// a drag from press to release, a wheel turn until the wheel has rested. A
// value outside any such action (a click, a typed value, a menu choice, a
// key, a value from the synth) opens a gesture of its own, unless a wheel
// turn or a press takes it over first: the control a press or a wheel turn
// moves reports its first value before the action is known.
//
// Every gesture stays open for at least shortestSpanMs after its last value,
// whatever the action: a host that writes a touched control on a timer of its
// own (Ardour writes one in Touch at its own pace, not at each value) writes
// nothing of a gesture that ends before its timer comes round. A drag or a
// wheel turn that lasts longer keeps its own end.
//
// A gesture ends by its own action's state: a row whose values came with a
// press stays open while that very press is held; any other ends its
// shortest span after its last value, whatever else is pressed meanwhile (a
// drag begun at once after a click keeps the click's gesture no longer).
// Presses are told apart by a number of their own (0: no press), and the
// caller names only presses in its own window: a press in another window,
// or in another instance's, holds nothing here.
//
// Nothing here calls the host; the caller makes the calls this returns, on
// the thread the host gave, and asks only there: a row returned has left the
// open set, so the host must hear its end at once. Message thread only.
class HostEditGestures
{
public:
    // How long the wheel must rest before its turn has ended.
    static constexpr double wheelRestMs = 400.0;
    // How long a gesture stays open after its last value at least. Ardour
    // 7.3 in Touch wrote a click or a menu choice whose gesture ended less
    // than 34 ms after its value in 8 of 19 tries, and every one that lasted
    // 37 ms or more (82 of 82): its writer comes round about every 35 ms.
    // More than five times that, and still shorter than a wheel's rest.
    static constexpr double shortestSpanMs = 200.0;

    explicit HostEditGestures (int rowCount);

    // A value of the window's for a row goes to the host as an edit: true
    // when the host must hear the row's gesture begin first.
    bool beginsGesture (int row);

    // The host has heard the row's value, at this time, and the press in the
    // window it came with (0: none): its gesture lasts from now on for the
    // shortest span at least, and while that press is held.
    void valueHeard (int row, double nowMs, int press);

    // The wheel turned over the window at this time.
    void wheelTurned (double nowMs);

    // The open gestures that end now, in the order they began, given the
    // press the window holds now (0: none): none while the wheel is not at
    // rest, then each whose last value is the shortest span old, unless a
    // value of it came with the press still held. Asked at a release and at
    // every tick.
    std::vector<int> gesturesToEnd (double nowMs, int pressHeld);

    // Every open gesture, whatever the user is doing: the window goes away.
    std::vector<int> endAll();

    bool anyOpen() const noexcept { return ! openRows.empty(); }

private:
    std::vector<bool> open;
    std::vector<double> lastValueMs;
    // Per open row, the press its values last came with (0: none).
    std::vector<int> pressOfRow;
    std::vector<int> openRows;
    std::optional<double> lastWheelMs;
};
