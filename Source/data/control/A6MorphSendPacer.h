#pragma once

#include "data/util/A6TimeSource.h"

// The morph knob's pace on the wire. A knob dragged fast changes 60 or more times a
// second, and every step of four slots is 48 bytes of NRPN: more than the synth's
// 3,125 bytes a second. The first change after a quiet moment is applied at once;
// changes that follow within the interval are held, and the newest of them is applied
// by the first pump tick once the interval has passed, so the knob's final position
// always reaches the synth. Every other way the morph is applied (a controller event,
// which comes once per tick, a typed endpoint, FLIP, RANDOM, SHUFFLE, an assignment)
// runs at once and only tells the pacer. Message thread only.
class MorphSendPacer
{
public:
    static constexpr juce::uint32 defaultIntervalMs = 33;

    explicit MorphSendPacer (const A6TimeSource& clock, juce::uint32 intervalMs = defaultIntervalMs);

    // A knob change by the user: true when it is to be applied now (the pacer counts
    // it as applied); false when it is held for a later tick.
    bool knobChanged();
    // The pump's tick: true when a held change is due now (the pacer counts it as
    // applied and holds nothing any more).
    bool takeDueChange();
    // The morph was applied another way just now.
    void noteApplied();
    // Drops a held change (the tool's state was replaced).
    void cancelPending() noexcept { pending = false; }
    bool hasPendingChange() const noexcept { return pending; }

private:
    bool intervalPassed() const;

    const A6TimeSource& clock;
    const juce::uint32 interval;
    bool anyApplied = false;
    juce::uint32 lastAppliedMs = 0;
    bool pending = false;
};
