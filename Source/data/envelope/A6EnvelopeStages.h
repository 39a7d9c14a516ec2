#pragma once

#include <juce_core/juce_core.h>

#include <array>

// The seven stages of an envelope as the envelope displays draw them, and the
// shape a stage travels between its two levels.
//
// Stage index: 0 DELAY, 1 ATTACK, 2 D1, 3 D2, 4 SUSTAIN, 5 R1, 6 R2.
// Boundary index 0..7: boundary 0 is the start of DELAY and boundary k + 1 the
// end of stage k, so boundaries 4 and 5 enclose the sustain plateau and
// boundary 7 is the end of R2.

// The nine stage shapes. The same values, in the same order, as
// A6KnobResponseCurve; stored in presets and programs by number, so values are
// only ever appended.
enum class A6EnvelopeCurve : int
{
    linear = 0,
    exp1,
    exp2,
    exp3,
    log1,
    log2,
    log3,
    sCurve1,
    sCurve2,
};

inline constexpr int a6EnvelopeCurveCount = 9;
inline constexpr int a6EnvelopeStageCount = 7;
inline constexpr int a6EnvelopeBoundaryCount = 8;

// The shaped fraction e (t) of a stage travelled to fraction t (clamped to
// 0..1), in single precision as the displays draw it. A value outside the nine
// is linear. S-CURVE 2 is asin (1.94 (t - 0.5)) / pi + 0.5, which stops short
// of 0 and 1 at the stage's ends.
float a6EnvelopeCurveShape (A6EnvelopeCurve curve, float t);

// One stage as both envelope displays draw it.
struct A6EnvelopeStageState
{
    juce::String name;  // drawn below the stage
    double time = 40.0; // envelope time units (2 ms each); 0 is a stage switched off
    double level = 0.0; // the level reached at the end of the stage, -100..100
    A6EnvelopeCurve curve = A6EnvelopeCurve::linear;
    bool hasLevel = true; // the stage has a level control
};

using A6EnvelopeStageStates = std::array<A6EnvelopeStageState, a6EnvelopeStageCount>;

// The loop as both displays read it (the panel's combo boxes mapped to stages).
struct A6EnvelopeLoop
{
    bool enabled = false;    // a loop count other than OFF
    int start = -1;          // first looped stage, 0..4
    int end = -1;            // last looped stage, 1..5
    int count = 1;           // loop count item: 1 OFF, 2 SUSTAIN, 3 INFINITE, n >= 4 is n - 3 passes
    int type = 1;            // 1 FORWARD, 2 REVERSE, 3 ROCK N' ROLL
    double smoothTime = 1.0; // the return of a loop pass, envelope time units
    int smoothCurve = 0;     // the shape of that return

    // Passes a held gate runs through: n - 3 (at most 240) for a counted loop,
    // a million for SUSTAIN and INFINITE, none otherwise.
    int gateRepetitions() const noexcept;
    bool runsWithoutEnd() const noexcept { return count == 2 || count == 3; }
};

namespace A6EnvelopeLoopType
{
inline constexpr int forward = 1;
inline constexpr int reverse = 2;
inline constexpr int rockNRoll = 3;
} // namespace A6EnvelopeLoopType
