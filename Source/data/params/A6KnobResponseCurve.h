#pragma once

#include <juce_core/juce_core.h>

// How a knob's travel maps onto its value range: the curved shapes spend the first (or
// last, or both ends of the) travel on a small part of the range. Stored in layouts and
// presets by number, so values are only ever appended. Any other number acts as linear.
enum class A6KnobResponseCurve : int
{
    linear = 0,
    easeIn2 = 1,    // p^2
    easeIn3_3 = 2,  // p^3.3
    easeIn6 = 3,    // p^6
    easeOut2 = 4,   // 1 - (1 - p)^2
    easeOut3_3 = 5, // 1 - (1 - p)^3.3
    easeOut6 = 6,   // 1 - (1 - p)^6
    cosineS = 7,    // slow at both ends
    arcsineS = 8,   // steep at both ends, flat in the middle
};

// The shaped proportion f (p) of a knob proportion p in 0..1; f (0) = 0, f (1) = 1.
double a6KnobResponseCurveShape (A6KnobResponseCurve curve, double proportion);

// A copy of `base` whose slider positions follow `curve`. Values, their snapping and the
// range's ends stay those of `base` (its skew and remap functions still apply beneath the
// curve). The result carries its own copies and shares nothing with `base`.
juce::NormalisableRange<double> makeA6CurvedNormalisableRange (const juce::NormalisableRange<double>& base,
                                                               A6KnobResponseCurve curve);
