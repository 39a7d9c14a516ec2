/*
 * Checks the ranges that makeA6CurvedNormalisableRange builds by bending a base range with a
 * response curve. The tests go from properties shared by all listed curves (fixed ends, invertible
 * travel) to the shape of single curves, then to what is kept from the base and for how long.
 */
#include "data/params/A6KnobResponseCurve.h"

#include <gtest/gtest.h>

namespace
{
constexpr double bisectionTolerance = 1.0e-12;

// The last entry matches none of the curves named before it, so a stray number cast to the enum
// must also give an invertible range.
const A6KnobResponseCurve allCurves[] = {
    A6KnobResponseCurve::linear,           A6KnobResponseCurve::easeIn2,  A6KnobResponseCurve::easeIn3_3,
    A6KnobResponseCurve::easeIn6,          A6KnobResponseCurve::easeOut2, A6KnobResponseCurve::easeOut3_3,
    A6KnobResponseCurve::easeOut6,         A6KnobResponseCurve::cosineS,  A6KnobResponseCurve::arcsineS,
    static_cast<A6KnobResponseCurve> (42),
};
} // namespace

TEST (KnobResponseCurve, EveryCurveKeepsTheEndsAndReturnsValuesToTheirPositions)
{
    // A start other than zero makes a lost offset show up, which a range from 0 would hide.
    const juce::NormalisableRange<double> base (-20.0, 80.0);
    for (const auto curve : allCurves)
    {
        SCOPED_TRACE (static_cast<int> (curve));
        const auto range = makeA6CurvedNormalisableRange (base, curve);
        // The ends must match exactly, while positions between them may drift by 1e-9 on the way
        // there and back.
        EXPECT_EQ (range.convertTo0to1 (-20.0), 0.0);
        EXPECT_EQ (range.convertTo0to1 (80.0), 1.0);
        EXPECT_EQ (range.convertFrom0to1 (0.0), -20.0);
        EXPECT_EQ (range.convertFrom0to1 (1.0), 80.0);
        for (const auto p : {0.1, 0.25, 0.5, 0.75, 0.9})
            EXPECT_NEAR (range.convertTo0to1 (range.convertFrom0to1 (p)), p, 1.0e-9);
    }
}

TEST (KnobResponseCurve, ShapesMoveTheMiddleOfTheTravel)
{
    const juce::NormalisableRange<double> base (0.0, 100.0);
    const auto squared = makeA6CurvedNormalisableRange (base, A6KnobResponseCurve::easeIn2);
    EXPECT_DOUBLE_EQ (squared.convertFrom0to1 (0.5), 25.0);
    EXPECT_NEAR (squared.convertTo0to1 (25.0), 0.5, bisectionTolerance);

    const auto cosine = makeA6CurvedNormalisableRange (base, A6KnobResponseCurve::cosineS);
    const auto arcsine = makeA6CurvedNormalisableRange (base, A6KnobResponseCurve::arcsineS);
    EXPECT_NEAR (cosine.convertFrom0to1 (0.5), 50.0, 1.0e-9);
    EXPECT_NEAR (arcsine.convertFrom0to1 (0.5), 50.0, 1.0e-9);
    // The two S curves bend opposite ways around the shared middle: at a quarter of the travel
    // cosineS gives (1 - cos 45°) / 2, about 14.6 %, below linear's 25, and arcsineS lies above
    // it.
    EXPECT_NEAR (cosine.convertFrom0to1 (0.25), 14.6, 0.05);
    EXPECT_NEAR (arcsine.convertFrom0to1 (0.25), 30.9, 0.05);
    EXPECT_NEAR (arcsine.convertFrom0to1 (0.75), 69.1, 0.05);

    // Half the travel leaves 0.5^6 = 1/64 of the range, so the value is 98.4375.
    EXPECT_NEAR (makeA6CurvedNormalisableRange (base, A6KnobResponseCurve::easeOut6).convertFrom0to1 (0.5),
                 100.0 * (1.0 - 1.0 / 64.0), 1.0e-9);
    // A negative number outside the enum acts as linear: 0.3 gives 30.
    EXPECT_DOUBLE_EQ (makeA6CurvedNormalisableRange (base, static_cast<A6KnobResponseCurve> (-3)).convertFrom0to1 (0.3),
                      30.0);
}

TEST (KnobResponseCurve, CurvedRangeKeepsTheBaseSnappingAndSkew)
{
    juce::NormalisableRange<double> stepped (0.0, 10.0, 1.0);
    const auto curved = makeA6CurvedNormalisableRange (stepped, A6KnobResponseCurve::easeIn3_3);
    // The interval reads 0 although the base steps by 1, so snapping has to come from the base's
    // own rule: 3.4 still lands on 3.
    EXPECT_EQ (curved.interval, 0.0);
    EXPECT_EQ (curved.skew, 1.0);
    EXPECT_EQ (curved.snapToLegalValue (3.4), 3.0);
    EXPECT_EQ (curved.snapToLegalValue (3.6), 4.0);

    juce::NormalisableRange<double> skewed (20.0, 20000.0);
    skewed.setSkewForCentre (1000.0);
    const auto curvedSkew = makeA6CurvedNormalisableRange (skewed, A6KnobResponseCurve::easeIn2);
    // The curve bends the position before the base's skew applies: sqrt(0.5) squared is 0.5, where
    // the skewed base has its centre, 1000.
    EXPECT_NEAR (curvedSkew.convertFrom0to1 (std::sqrt (0.5)), 1000.0, 1.0e-6);

    // The curve 0 result is the base itself, skew and interval included.
    const auto copy = makeA6CurvedNormalisableRange (skewed, A6KnobResponseCurve::linear);
    EXPECT_EQ (copy.skew, skewed.skew);
    EXPECT_EQ (copy.convertFrom0to1 (0.5), skewed.convertFrom0to1 (0.5));
}

TEST (KnobResponseCurve, CurvedRangeOutlivesItsBase)
{
    juce::NormalisableRange<double> curved;
    {
        const juce::NormalisableRange<double> base (0.0, 8.0, 2.0);
        curved = makeA6CurvedNormalisableRange (base, A6KnobResponseCurve::easeOut2);
    }
    // The base is gone here, so the curved range must hold its own copy; a reference to it would
    // dangle. The value is 8 * (1 - 0.5^2) = 6.
    EXPECT_DOUBLE_EQ (curved.convertFrom0to1 (0.5), 6.0);
    EXPECT_EQ (curved.snapToLegalValue (4.9), 4.0);
}
