/*
 * Checks the conversions of a time knob's raw value, 0 to 4095, to units of 2 ms, to seconds, to
 * text and back. One flag runs through them: where zero is allowed raw 0 is OFF, elsewhere it is
 * read as raw 1, the shortest time. The last test covers how the knob's travel is spread over the
 * raws.
 */
#include "data/envelope/A6EnvelopeTimes.h"
#include "data/params/A6ValueCurves.h"

#include <gtest/gtest.h>

namespace times = A6EnvelopeTimes;

TEST (EnvelopeTimes, StageTimeTexts)
{
    struct Case
    {
        double raw;
        bool zeroAllowed;
        const char* text;
    };
    const Case cases[] = {
        { 0.0, true, "OFF" },          { 0.0001, true, "OFF" },      // the knob's own zero
        { 0.0, false, "2 ms" },        { 1.0, false, "2 ms" },       // raw 0 reads as raw 1, one unit
        { 0.00011, true, "2 ms" },     { 22.0, true, "2 ms" },       // flat start of the table
        { 1497.0, true, "1.00 s" },    { 1497.0, false, "1.00 s" },  // exactly 500 units
        { 1496.0, true, "998 ms" },    { 4095.0, true, "131.07 s" }, // the longest time
        { 5000.0, false, "131.07 s" }, { -3.0, false, "2 ms" },      // out of range, clamped
        { 1496.6, true, "1.00 s" },                                  // rounded to raw 1497 first
    };
    for (const auto& c : cases)
        EXPECT_EQ (times::formatKnobValue (c.raw, c.zeroAllowed), c.text) << c.raw << " " << c.zeroAllowed;
}

TEST (EnvelopeTimes, UnitTextsWorkOnFractionalUnits)
{
    // 499.8 units are 0.9996 s: still milliseconds, rounded to 1000. The value
    // model's time text rounds to whole units first and reads 1.00 s.
    EXPECT_EQ (times::formatUnits (499.8), "1000 ms");
    EXPECT_EQ (formatA6TimeDisplayValue (499.8, false), "1.00 s");
    EXPECT_EQ (times::formatUnits (320.0), "640 ms");
    EXPECT_EQ (times::formatUnits (750.0), "1.50 s");
    // Less than one unit still reads as one, and more than 65535 units as the longest time.
    EXPECT_EQ (times::formatUnits (0.4), "2 ms");
    EXPECT_EQ (times::formatUnits (70000.0), "131.07 s");
}

TEST (EnvelopeTimes, KnobValuesToUnitsAndRaws)
{
    EXPECT_EQ (times::knobValueToUnits (4095.0, false), 65535.0);
    EXPECT_EQ (times::knobValueToUnits (1.0, false), 1.0);
    EXPECT_EQ (times::knobValueToUnits (0.0, false), 1.0); // ATTACK: raw 0 read as raw 1
    EXPECT_EQ (times::knobValueToUnits (0.0, true), 0.0);
    EXPECT_EQ (times::knobValueToUnits (1497.4, true), 500.0);
    // Raw 2000 lies 67 of 137 raws past a point of 1175 units, so the result is interpolated,
    // about 1343.72, and not rounded to a whole unit.
    EXPECT_NEAR (times::knobValueToUnits (2000.0, true), 1175.0 + 345.0 * 67.0 / 137.0, 1e-9);
    EXPECT_EQ (times::knobValueToUnits (9999.0, true), 65535.0);

    EXPECT_EQ (times::knobValueToRaw (0.0, true), 0);
    EXPECT_EQ (times::knobValueToRaw (0.0, false), 1);
    // Rounded to 0 first, then raised to 1 because this knob has no OFF.
    EXPECT_EQ (times::knobValueToRaw (0.4, false), 1);
    EXPECT_EQ (times::knobValueToRaw (2047.5, true), 2048);
    EXPECT_EQ (times::knobValueToRaw (4100.0, true), 4095);
}

TEST (EnvelopeTimes, CustomRangeSecondsKeepOffOnlyWhereTheKnobHasIt)
{
    EXPECT_EQ (times::knobValueToSeconds (0.0, true), 0.0);
    EXPECT_NEAR (times::knobValueToSeconds (0.0, false), 0.002, 1e-12);
    EXPECT_NEAR (times::knobValueToSeconds (1497.0, true), 1.0, 1e-12);
    EXPECT_NEAR (times::knobValueToSeconds (4095.0, false), 131.07, 1e-9);

    EXPECT_EQ (times::secondsToKnobValue (0.0, true), 0.0);
    EXPECT_EQ (times::secondsToKnobValue (0.0001, true), 0.0);
    // Two milliseconds is the shortest time that is not off, on every knob.
    EXPECT_EQ (times::secondsToKnobValue (0.002, true), 1.0);
    EXPECT_EQ (times::secondsToKnobValue (0.002, false), 1.0);
    EXPECT_EQ (times::secondsToKnobValue (0.0, false), 1.0);
    EXPECT_EQ (times::secondsToKnobValue (1.0, false), 1497.0);
    EXPECT_EQ (times::secondsToKnobValue (200.0, true), 4095.0);
    // These raws leave out the flat start beyond 1: a raw such as 22 also stands for 2 ms and
    // would come back as 1.
    for (const double raw : { 1.0, 33.0, 1497.0, 2601.0, 4095.0 })
        EXPECT_EQ (times::secondsToKnobValue (times::knobValueToSeconds (raw, true), true), raw) << raw;
}

// Half travel lands on 512 for responsiveness 2 and on 128 for 3 with either minimum, which is why
// the skew needs the minimum too. Responsiveness 1 is linear, so its middle is the range's own:
// 2047.5 from 0, (1 + 4095) / 2 = 2048 from 1. A 7 acts like 3.
TEST (EnvelopeTimes, ResponsivenessPutsItsRawAtHalfTravel)
{
    struct Case
    {
        int responsiveness;
        double minimum, middle;
    };
    const Case cases[] = {
        { 1, 0.0, 2047.5 }, { 1, 1.0, 2048.0 }, { 2, 0.0, 512.0 }, { 2, 1.0, 512.0 },
        { 3, 0.0, 128.0 },  { 3, 1.0, 128.0 },  { 7, 1.0, 128.0 },
    };
    for (const auto& c : cases)
    {
        const juce::NormalisableRange<double> range (c.minimum, 4095.0, 0.0,
                                                     times::responsivenessSkew (c.responsiveness, c.minimum));
        EXPECT_NEAR (range.convertFrom0to1 (0.5), c.middle, 1e-9) << c.responsiveness << " " << c.minimum;
    }
    EXPECT_EQ (times::responsivenessSkew (1, 0.0), 1.0);
}
