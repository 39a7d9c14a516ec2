/*
 * Pins down the LFO conversions of A6LfoValues: raw to Hz and back for the two rate curves, delay
 * units to text and sent value, and menu ids or texts to raw values. The curve tests go both ways,
 * since a flat stretch gives several raws the same rate and the way back has to settle on one of
 * them. Out-of-range and NaN inputs are part of the tables, because the functions answer them with
 * a limit or a default item.
 */
#include "data/params/A6LfoValues.h"
#include "data/params/A6ValueCurves.h"
#include "data/params/A6ValueText.h"

#include <gtest/gtest.h>

#include <limits>

// The file's own scope: its using-directives stay out of the other test files
// compiled with it in one batch.
namespace LfoValuesTestFile
{

using namespace A6LfoValues;

TEST (LfoValues, RateRunsOverTheMeasuredCurveBothWays)
{
    EXPECT_DOUBLE_EQ (rateRawToHz (0), 0.0076295);
    EXPECT_DOUBLE_EQ (rateRawToHz (3814), 25.0);
    EXPECT_DOUBLE_EQ (rateRawToHz (4095), 25.0);
    // Raws outside the curve take the rate of its nearest end.
    EXPECT_DOUBLE_EQ (rateRawToHz (-3), 0.0076295);
    EXPECT_DOUBLE_EQ (rateRawToHz (2751), 4.0);

    // 25 Hz is reached at 3814; the nearest-raw search of the value model would
    // load it at the end of the flat run instead.
    EXPECT_DOUBLE_EQ (rateHzToRaw (25.0), 3814.0);
    // A rate above the curve's top gives the start of the flat run, not its end at 4095.
    EXPECT_DOUBLE_EQ (rateHzToRaw (400.0), 3814.0);
    EXPECT_EQ (a6GroundTruthDisplayToRaw (lfoRateCurve, 25.0, 0, 4095, 0.0076295, 25.0), 4095);
    EXPECT_DOUBLE_EQ (rateHzToRaw (0.0), 0.0);
    EXPECT_DOUBLE_EQ (rateHzToRaw (0.0076295), 0.0);
    // NaN fails ordinary range comparisons, so it needs its own expectation: it gives raw 0.
    EXPECT_DOUBLE_EQ (rateHzToRaw (std::numeric_limits<double>::quiet_NaN()), 0.0);
    // 1 Hz lies between (999, 0.6258) and (1394, 1.0081), unrounded.
    EXPECT_NEAR (rateHzToRaw (1.0), 999.0 + 395.0 * (1.0 - 0.6258) / (1.0081 - 0.6258), 1.0e-9);
    for (const auto& point : lfoRateCurve)
    {
        // Points past 3814 also read 25 Hz and would come back as 3814, so only the part up to
        // there can round trip.
        if (point.raw <= 3814)
        {
            // The way back divides and multiplies doubles, hence a tolerance instead of an exact
            // match.
            EXPECT_NEAR (rateHzToRaw (rateRawToHz (point.raw)), point.raw, 1.0e-6) << point.raw;
        }
    }
}

TEST (LfoValues, SampleHoldRate)
{
    EXPECT_DOUBLE_EQ (sampleHoldRateRawToHz (0), 0.02);
    EXPECT_DOUBLE_EQ (sampleHoldRateRawToHz (100), 0.02);
    // Raw 2000 lies 8 of 274 steps past the point at 1992, so the rate is 0.61 + 0.43 * 8 / 274,
    // about 0.6226 Hz.
    EXPECT_NEAR (sampleHoldRateRawToHz (2000), 0.61 + 0.43 * 8.0 / 274.0, 1.0e-12);
    EXPECT_DOUBLE_EQ (sampleHoldRateRawToHz (3168), 6.58);
    EXPECT_DOUBLE_EQ (sampleHoldRateRawToHz (4095), 100.0);

    EXPECT_DOUBLE_EQ (sampleHoldRateHzToRaw (100.0), 4095.0);
    // Raws 0 and 100 both read 0.02 Hz; the way back picks 0, the low end of that flat stretch.
    EXPECT_DOUBLE_EQ (sampleHoldRateHzToRaw (0.02), 0.0);
    EXPECT_DOUBLE_EQ (sampleHoldRateHzToRaw (0.025), 328.5);
    EXPECT_DOUBLE_EQ (sampleHoldRateHzToRaw (6.58), 3168.0);
    EXPECT_DOUBLE_EQ (sampleHoldRateHzToRaw (std::numeric_limits<double>::quiet_NaN()), 0.0);
}

TEST (LfoValues, DelayTextsAndSentUnits)
{
    struct Case
    {
        double units;
        const char* text;
        double sent;
    };
    // One unit is 2 ms, so 499 units show as 998 M and 500 change over to 1.00 S. Values just
    // above zero such as 0.0001 still count as off, but 0.4 is raised to 1, so a delay shown as on
    // is not sent as 0. The top is 65535 units, or 131.07 S.
    const Case cases[] = {
        { 0.0, "OFF", 0.0 },
        { 0.0001, "OFF", 0.0 },
        { -4.0, "OFF", 0.0 },
        { 0.4, "2 M", 1.0 },
        { 1.0, "2 M", 1.0 },
        { 499.0, "998 M", 499.0 },
        { 499.4, "998 M", 499.0 },
        { 500.0, "1.00 S", 500.0 },
        { 65535.0, "131.07 S", 65535.0 },
        { 90000.0, "131.07 S", 65535.0 },
        { std::numeric_limits<double>::quiet_NaN(), "OFF", 0.0 },
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ (A6ValueText::formatLfoDelayTextBoxValue (c.units), c.text) << c.units;
        EXPECT_EQ (delayUnitsToSend (c.units), c.sent) << c.units;
        // Off and a sent 0 must go together; otherwise the text and the sent value would
        // contradict each other.
        EXPECT_EQ (isDelayOff (c.units), c.sent == 0.0) << c.units;
    }
}

TEST (LfoValues, MenusAndTheirRawValues)
{
    EXPECT_EQ (waveTypeForId (2).raw, 800);
    EXPECT_EQ (waveTypeForId (6).shapeCode, 5);
    // Ids outside the menu, here 0 and 7, fall back to a default item instead of indexing past the
    // table.
    EXPECT_EQ (waveTypeForId (0).raw, 0);
    EXPECT_EQ (waveTypeForId (7).shapeCode, 0);
    EXPECT_TRUE (waveTextHasWidth ("SQUARE"));
    EXPECT_TRUE (waveTextHasWidth ("TRIANGLE"));
    EXPECT_FALSE (waveTextHasWidth ("SINE"));
    EXPECT_FALSE (waveTextHasWidth ("NOISE"));
    EXPECT_TRUE (waveTextHasWidth (""));

    EXPECT_EQ (polarityForId (2).raw, 2050);
    EXPECT_EQ (polarityForId (3).displayCode, 2);
    // The polarity fallback is raw 4095, not 0, with display code 0.
    EXPECT_EQ (polarityForId (0).raw, 4095);
    EXPECT_EQ (polarityForId (0).displayCode, 0);

    EXPECT_EQ (syncSourceRawForId (1), 0);
    EXPECT_EQ (syncSourceRawForId (2), 2050);
    EXPECT_EQ (syncSourceRawForId (3), 4095);
    EXPECT_EQ (syncSourceRawForId (0), 0);

    // Neither the raws nor the display codes follow the order of the rows, so one cannot be worked
    // out from the other. The text match is exact: lower-case "positive" gets its values only
    // through the fallback to POSITIVE.
    const std::tuple<const char*, int, int> types[] = {
        { "POSITIVE", 1600, 0 },
        { "BI-POLAR", 800, 2 },
        { "NEGATIVE", 0, 1 },
        { "ABSOLUTE POSITIVE", 4095, 3 },
        { "ABSOLUTE BI-POLAR", 3200, 5 },
        { "ABSOLUTE NEGATIVE", 2500, 4 },
        { "", 1600, 0 },
        { "positive", 1600, 0 },
    };
    for (const auto& [text, raw, code] : types)
    {
        EXPECT_EQ (triggerTypeForText (text).raw, raw) << text;
        EXPECT_EQ (triggerTypeForText (text).displayCode, code) << text;
    }
}

TEST (LfoValues, ItemsSpreadEvenlyOverTheRawRange)
{
    // The raw is (id - 1) * 4095 / (count - 1): 5 items, id 2 give 1023.75, so 1024. Ids are held
    // within 1 to count, and menus of one or no item give 0, where the division would have no
    // meaning.
    const std::tuple<int, int, int> cases[] = {
        { 3, 1, 0 },    { 3, 2, 2048 }, { 3, 3, 4095 }, { 2, 1, 0 },    { 2, 2, 4095 },  { 3, 0, 0 }, { 3, -4, 0 },
        { 3, 9, 4095 }, { 1, 1, 0 },    { 0, 1, 0 },    { 5, 2, 1024 }, { 11, 4, 1228 }, // 1228.5: halves go to the
                                                                                         // even neighbour
    };
    for (const auto& [count, id, raw] : cases)
        EXPECT_EQ (evenlySpreadItemRaw (count, id), raw) << count << " items, id " << id;
}

} // namespace LfoValuesTestFile
