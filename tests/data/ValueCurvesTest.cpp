/*
 * Pins down how raw parameter integers become display numbers and back again. The first tests call
 * the table interpolation and its inverse directly with fixed bounds. The later ones cover the
 * oscillator bands, the envelope time and level rules and the curve kinds that round to
 * hundredths. The last tests go through a6RawToDisplayValue and a6DisplayValueToRaw, which pick a
 * conversion from the parameter row, so a wrong choice there shows up even when each curve is
 * right by itself. Many raws can share one display, so the round trips compare displays and not
 * raws.
 */
#include "data/params/A6ValueCurves.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Looks up a row by id for the tests. ASSERT_NE cannot be used in a function that returns a value,
// so a missing id is recorded as a non-fatal failure and the first table row is returned to keep
// the reference valid. Mismatches that follow such a failure in the same test are a consequence of
// it.
const A6ParameterInfo& parameter (const char* id)
{
    const auto* info = findA6ParameterById (id);
    EXPECT_NE (info, nullptr) << id;
    return info != nullptr ? *info : a6Parameters[0];
}

// A level row without an exact curve kind: the table has none, but the rule must still hold.
constexpr A6ParameterInfo plainLevelRow{
    "env1.testlevel", "Test Level", "", 5, 0, -1, 0, 4095, 0.0, 100.0, 0.01, 2, 0, 0, 4095, {}, 0};

// Fixes the raw range at 0..4095, so a test states just the table, the raw and the displays
// expected at the two ends. N is deduced, which lets tables of different lengths share this
// helper.
template <std::size_t N>
double envelopeOrTable (const std::array<A6GroundTruthPoint, N>& table, int raw, double lo, double hi)
{
    return a6GroundTruthRawToDisplay (table, raw, 0, 4095, lo, hi);
}
} // namespace

//==============================================================================
TEST (CalibrationTables, RawToDisplayInterpolatesBetweenMeasuredPoints)
{
    EXPECT_DOUBLE_EQ (envelopeOrTable (a6Filter1FrequencyCurve, 0, 0.0218, 22.3482), 0.0218);
    // The last point of this table sits at raw 4096, so 4095 falls inside the final segment. The
    // passed bound must come back exactly, not an interpolated neighbour of it.
    EXPECT_DOUBLE_EQ (envelopeOrTable (a6Filter1FrequencyCurve, 4095, 0.0218, 22.3482), 22.3482);
    // Raw 2000 lies 35 steps into a segment 111 wide, from 2.3038 at raw 1965 to 2.8451 at raw
    // 2076, which gives about 2.4745.
    EXPECT_DOUBLE_EQ (envelopeOrTable (a6Filter1FrequencyCurve, 2000, 0.0218, 22.3482),
                      2.3038 + (2.8451 - 2.3038) * 35.0 / 111.0);
    // Bounds may come in either order; raw outside 0..4095 is clamped first.
    EXPECT_DOUBLE_EQ (envelopeOrTable (a6Filter1FrequencyCurve, -5, 22.3482, 0.0218), 0.0218);

    // The envelope table starts with a flat run: 23 raws show 1.0. The comparison is exact because
    // interpolating between equal values must not drift. It also makes the inverse ambiguous at
    // 1.0, which the search test below settles in favour of raw 0.
    for (int raw = 0; raw <= 22; ++raw)
        EXPECT_EQ (envelopeOrTable (envelopeGroundTruthCurve, raw, 1.0, 65535.0), 1.0) << raw;
    EXPECT_EQ (envelopeOrTable (envelopeGroundTruthCurve, 5000, 1.0, 65535.0), 65535.0);

    // The decoder's length table turns back down near its end; interpolation follows table order.
    EXPECT_DOUBLE_EQ (envelopeOrTable (A6ProgramDumpMappings::arpLengthCurve, 4076, 0.0, 100.0),
                      98.9 + (97.61 - 98.9) * 2.0 / 5.0);
    // Here the same two displays come in rising order, 97.61 at raw 4069 and 98.9 at raw 4074, so
    // raw 4071 gives 98.126. The two length tables therefore differ near the top and cannot be
    // swapped for one another.
    EXPECT_DOUBLE_EQ (envelopeOrTable (a6ArpLengthCurve, 4071, 0.0, 100.0), 97.61 + (98.9 - 97.61) * 2.0 / 5.0);
}

TEST (CalibrationTables, EveryTableHitsItsMeasuredPoints)
{
    // Each table is a std::array type of its own size, so rows cannot hold the tables directly. A
    // plain function pointer hides that difference; the lambdas convert to it because they capture
    // nothing.
    struct SpotCheck
    {
        const char* name;
        double (*rawToDisplay) (int);
        int raw;
        double display;
    };
    // Besides points inside the tables, the rows cover the ends and flat stretches: local bpm
    // already shows its upper bound of 600 at raw 3416, and the s&h rate still shows its lower
    // bound at raw 150.
    const SpotCheck checks[] = {
        {"filter 2", [] (int r) { return envelopeOrTable (a6Filter2FrequencyCurve, r, 0.0218, 44.696); }, 1671, 1.9936},
        {"filter 2 top", [] (int r) { return envelopeOrTable (a6Filter2FrequencyCurve, r, 0.0218, 44.696); }, 4095,
         44.696},
        {"tempo", [] (int r) { return envelopeOrTable (A6ProgramDumpMappings::tempoCurve, r, 0.458, 500.0); }, 2190,
         80.0},
        {"local bpm", [] (int r) { return envelopeOrTable (A6ProgramDumpMappings::arpLocalBpmCurve, r, 0.46, 600.0); },
         3416, 600.0},
        {"local bpm low",
         [] (int r) { return envelopeOrTable (A6ProgramDumpMappings::arpLocalBpmCurve, r, 0.46, 600.0); }, 1109, 43.54},
        {"arp length", [] (int r) { return envelopeOrTable (a6ArpLengthCurve, r, 0.0, 100.0); }, 3791, 68.35},
        {"envelope", [] (int r) { return envelopeOrTable (envelopeGroundTruthCurve, r, 1.0, 65535.0); }, 2469, 3265.0},
        {"lfo rate", [] (int r) { return envelopeOrTable (lfoRateCurve, r, 0.0076295, 25.0); }, 2751, 4.0},
        {"lfo rate bottom", [] (int r) { return envelopeOrTable (lfoRateCurve, r, 0.0076295, 25.0); }, 0, 0.0076295},
        {"s&h rate", [] (int r) { return envelopeOrTable (sampleHoldRateCurve, r, 0.02, 100.0); }, 3824, 50.0},
        {"s&h rate flat start", [] (int r) { return envelopeOrTable (sampleHoldRateCurve, r, 0.02, 100.0); }, 150,
         0.02},
    };
    for (const auto& check : checks)
        EXPECT_DOUBLE_EQ (check.rawToDisplay (check.raw), check.display) << check.name;

    // Interpolation divides by the raw distance between neighbouring points, so two equal raws
    // would make a segment of zero width. Displays are deliberately left unchecked, since a table
    // may be flat or fall in places. The first point must be raw 0 so that the low end of the
    // range is covered.
    const auto risesStrictly = [] (const auto& table)
    {
        for (std::size_t i = 1; i < table.size(); ++i)
            if (table[i].raw <= table[i - 1].raw)
                return false;
        return table.front().raw == 0;
    };
    EXPECT_TRUE (risesStrictly (a6Filter1FrequencyCurve));
    EXPECT_TRUE (risesStrictly (a6Filter2FrequencyCurve));
    EXPECT_TRUE (risesStrictly (A6ProgramDumpMappings::tempoCurve));
    EXPECT_TRUE (risesStrictly (A6ProgramDumpMappings::arpLocalBpmCurve));
    EXPECT_TRUE (risesStrictly (a6ArpLengthCurve));
    EXPECT_TRUE (risesStrictly (A6ProgramDumpMappings::arpLengthCurve));
    EXPECT_TRUE (risesStrictly (envelopeGroundTruthCurve));
    EXPECT_TRUE (risesStrictly (lfoRateCurve));
    EXPECT_TRUE (risesStrictly (sampleHoldRateCurve));
    // One step beyond the highest raw a parameter can hold. A search that returned this point's
    // raw unclamped would leave the range, which the inverse test checks with a display close to
    // the top.
    EXPECT_EQ (a6Filter1FrequencyCurve.back().raw, 4096);
}

TEST (CalibrationTables, DisplayToRawFindsTheNearestRaw)
{
    struct Case
    {
        const char* name;
        int (*displayToRaw) (double);
        double display;
        int raw;
    };
    // These lambdas must stay free of captures, otherwise they no longer convert to the function
    // pointer in Case.
    const auto tempo = [] (double v)
    { return a6GroundTruthDisplayToRaw (A6ProgramDumpMappings::tempoCurve, v, 0, 4095, 0.458, 500.0); };
    const auto envelope = [] (double v)
    { return a6GroundTruthDisplayToRaw (envelopeGroundTruthCurve, v, 0, 4095, 1.0, 65535.0); };
    const auto length = [] (double v) { return a6GroundTruthDisplayToRaw (a6ArpLengthCurve, v, 0, 4095, 0.0, 100.0); };
    // Displays outside the bounds go to the nearest end, and a NaN gives raw 0 instead of reaching
    // an integer conversion, which would be undefined. Between points the answer is a whole raw: a
    // tempo of 119 lands on 2667, ten below the exact point for 120.
    const Case cases[] = {
        {"envelope lower bound, not the end of the flat run", envelope, 1.0, 0},
        {"envelope upper bound", envelope, 65535.0, 4095},
        {"envelope exact point", envelope, 500.0, 1497},
        {"length zero", length, 0.0, 0},
        {"length exact point", length, 0.01, 82},
        {"length top", length, 100.0, 4095},
        {"tempo exact point", tempo, 120.0, 2677},
        {"tempo between points", tempo, 119.0, 2667},
        {"tempo above bounds", tempo, 1000.0, 4095},
        {"tempo below bounds", tempo, 0.0, 0},
        {"tempo not a number", tempo, std::nan (""), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ (c.displayToRaw (c.display), c.raw) << c.name;

    // Filter 1 ends at raw 4096; no search result may leave 0..4095.
    EXPECT_EQ (a6GroundTruthDisplayToRaw (a6Filter1FrequencyCurve, 22.3, 0, 4095, 0.0218, 22.3482), 3742);
}

//==============================================================================
TEST (OscillatorTuning, RawBandsHaveDeadZones)
{
    struct Case
    {
        double (*rawToDisplay) (int);
        int raw;
        double display;
    };
    // The rows come in pairs that straddle a band edge. Semitone bands are 32 raws wide, but 0
    // covers 80 of them, 2024..2103. Counting up from 2104, the band for 60 starts at 2104 + 59 *
    // 32 = 3992. Cents and fine use bands of 16, with 64 and 112 raws for their zero.
    const Case cases[] = {
        {a6OscSemitoneRawToDisplay, 2023, -1}, {a6OscSemitoneRawToDisplay, 2024, 0},
        {a6OscSemitoneRawToDisplay, 2103, 0},  {a6OscSemitoneRawToDisplay, 2104, 1},
        {a6OscSemitoneRawToDisplay, 135, -60}, {a6OscSemitoneRawToDisplay, 136, -59},
        {a6OscSemitoneRawToDisplay, 3991, 59}, {a6OscSemitoneRawToDisplay, 3992, 60},
        {a6OscSemitoneRawToDisplay, -9, -60},  {a6OscSemitoneRawToDisplay, 9999, 60},
        {a6OscCentsRawToDisplay, 439, -100},   {a6OscCentsRawToDisplay, 440, -99},
        {a6OscCentsRawToDisplay, 2023, -1},    {a6OscCentsRawToDisplay, 2024, 0},
        {a6OscCentsRawToDisplay, 2087, 0},     {a6OscCentsRawToDisplay, 2088, 1},
        {a6OscCentsRawToDisplay, 3671, 99},    {a6OscCentsRawToDisplay, 3672, 100},
        {a6OscFineRawToDisplay, 415, -100},    {a6OscFineRawToDisplay, 416, -99},
        {a6OscFineRawToDisplay, 1999, -1},     {a6OscFineRawToDisplay, 2000, 0},
        {a6OscFineRawToDisplay, 2111, 0},      {a6OscFineRawToDisplay, 2112, 1},
        {a6OscFineRawToDisplay, 3695, 99},     {a6OscFineRawToDisplay, 3696, 100},
    };
    for (const auto& c : cases)
        EXPECT_EQ (c.rawToDisplay (c.raw), c.display) << "raw " << c.raw;
}

// Aiming for the middle keeps the result away from the band edges, where one raw step would change
// the display. The two ends and zero are exceptions: -60 and 60 semitones give raw 0 and 4095, and
// zero gives 2048, the centre of the raw range and not of its band.
TEST (OscillatorTuning, DisplayToRawPicksTheMiddleOfTheBand)
{
    struct Case
    {
        int (*displayToRaw) (double);
        double display;
        int raw;
    };
    // Semitone 1 covers 2104..2135, and of its two middle raws the lower one, 2119, is taken.
    // Halves round away from zero, so 0.5 becomes 1 and -0.5 becomes -1. For fine tuning a NaN
    // gives 2048, which shows 0, and not the bottom of the range.
    const Case cases[] = {
        {a6OscSemitoneDisplayToRaw, -60, 0},     {a6OscSemitoneDisplayToRaw, 0, 2048},
        {a6OscSemitoneDisplayToRaw, 1, 2119},    {a6OscSemitoneDisplayToRaw, 59, 3975},
        {a6OscSemitoneDisplayToRaw, 60, 4095},   {a6OscSemitoneDisplayToRaw, 0.5, 2119},
        {a6OscSemitoneDisplayToRaw, -0.5, 2007}, {a6OscCentsDisplayToRaw, -99, 447},
        {a6OscCentsDisplayToRaw, -1, 2015},      {a6OscCentsDisplayToRaw, 1, 2095},
        {a6OscCentsDisplayToRaw, 99, 3663},      {a6OscFineDisplayToRaw, -99, 423},
        {a6OscFineDisplayToRaw, -1, 1991},       {a6OscFineDisplayToRaw, 1, 2119},
        {a6OscFineDisplayToRaw, 99, 3687},       {a6OscFineDisplayToRaw, std::nan (""), 2048},
    };
    for (const auto& c : cases)
        EXPECT_EQ (c.displayToRaw (c.display), c.raw) << "display " << c.display;
}

// Holds because the raw chosen for a display lies inside that display's own band. The opposite
// direction does not hold for raws: 2024 shows 0 semitones, and 0 converts back to 2048.
TEST (OscillatorTuning, EveryWholeDisplayValueSurvivesTheRoundTrip)
{
    for (int n = -60; n <= 60; ++n)
        EXPECT_EQ (a6OscSemitoneRawToDisplay (a6OscSemitoneDisplayToRaw (n)), n);
    for (int n = -100; n <= 100; ++n)
    {
        EXPECT_EQ (a6OscCentsRawToDisplay (a6OscCentsDisplayToRaw (n)), n);
        EXPECT_EQ (a6OscFineRawToDisplay (a6OscFineDisplayToRaw (n)), n);
    }
}

//==============================================================================
TEST (EnvelopeValues, IdsAreRecognisedBySuffix)
{
    EXPECT_TRUE (isA6EnvelopeTimeParameterId ("env1.attacktime"));
    EXPECT_FALSE (isA6EnvelopeLevelParameterId ("env1.attacktime"));
    EXPECT_TRUE (isA6EnvelopeLevelParameterId ("env1.attacklevel"));
    // keybase belongs to an envelope but is neither a time nor a level, so the general check has
    // to accept ids that both specific checks reject.
    EXPECT_TRUE (isA6EnvelopeParameterId ("env1.keybase"));
    EXPECT_FALSE (isA6EnvelopeTimeParameterId ("env1.keybase"));
    EXPECT_FALSE (isA6EnvelopeLevelParameterId ("env1.keybase"));
    EXPECT_FALSE (isA6EnvelopeTimeParameterId ("lfo1.delay"));
    EXPECT_FALSE (isA6EnvelopeParameterId ("lfo1.delay"));
    // The match is case-sensitive.
    EXPECT_FALSE (isA6EnvelopeTimeParameterId ("ENV1.attacktime"));

    // Counting the matches keeps the loop from passing when the check recognises no row at all.
    // Adding or removing an envelope time row means updating the expected 21.
    int timeRows = 0;
    for (const auto& info : a6Parameters)
    {
        if (!isA6EnvelopeTimeParameterId (info.id))
            continue;
        ++timeRows;
        EXPECT_EQ (info.rawMax, 4095) << info.id;
        EXPECT_EQ (info.displayMax, 65535.0) << info.id;
        EXPECT_EQ (info.valueCurveKind, 0) << info.id;
    }
    EXPECT_EQ (timeRows, 21);
}

TEST (EnvelopeValues, TimesConvertThroughTheTableAndOffStages)
{
    // The bare table function knows no off state: its lowest display is 1 unit, so 0.0 is clamped
    // to that and shares raw 0 with 1.0.
    EXPECT_EQ (a6EnvelopeTimeUnitsToRaw (0.0), 0);
    EXPECT_EQ (a6EnvelopeTimeUnitsToRaw (1.0), 0);
    EXPECT_EQ (a6EnvelopeTimeUnitsToRaw (500.0), 1497);
    EXPECT_EQ (a6EnvelopeTimeUnitsToRaw (65535.0), 4095);

    // The two stages differ at raw 0: delay shows 0, meaning off, while attack shows the shortest
    // time of 1 unit. At the top they agree.
    const auto& delay = parameter ("env1.delaytime");
    const auto& attack = parameter ("env1.attacktime");
    EXPECT_EQ (a6EnvelopeTimeRawToDisplayValue (delay, 0), 0.0);
    EXPECT_EQ (a6EnvelopeTimeRawToDisplayValue (attack, 0), 1.0);
    EXPECT_EQ (a6EnvelopeTimeRawToDisplayValue (delay, 4095), 65535.0);
    EXPECT_EQ (a6EnvelopeTimeRawToDisplayValue (attack, 4095), 65535.0);

    EXPECT_EQ (a6EnvelopeTimeDisplayValueToRaw (parameter ("env2.release1time"), 0.0), 0);
    EXPECT_EQ (a6EnvelopeTimeDisplayValueToRaw (parameter ("env2.release2time"), 0.0), 0);
    EXPECT_EQ (a6EnvelopeTimeDisplayValueToRaw (parameter ("env2.release2time"), 500.0), 1497);

    // The shortest time is 1 unit, which the table places at raw 0; on a stage whose raw 0
    // means off it must land on the first raw above off instead.
    EXPECT_EQ (a6EnvelopeTimeDisplayValueToRaw (delay, 1.0), 1);
    // A display between off and the shortest time still counts as a time, so 0.5 must not switch
    // the stage off.
    EXPECT_EQ (a6EnvelopeTimeDisplayValueToRaw (delay, 0.5), 1);
    EXPECT_EQ (a6EnvelopeTimeDisplayValueToRaw (attack, 1.0), 0);
    // The LFO delay takes the exact-curve path, yet has to follow the same rule for its off
    // position.
    EXPECT_EQ (a6ExactValueCurveDisplayToRaw (parameter ("lfo2.delay"), 1.0), 1);
}

// One unit is 2 ms, so 499 units read 998 ms, and 499.5 units, 999 ms, are already written as
// seconds. The flag says whether zero reads OFF; without it zero is raised to 1 unit. Input above
// 65535 units is clamped, hence 131.07 s for 70000.
TEST (EnvelopeValues, TimesAreWrittenInMillisecondsOrSeconds)
{
    EXPECT_EQ (formatA6TimeDisplayValue (0.0, true), "OFF");
    EXPECT_EQ (formatA6TimeDisplayValue (0.0, false), "2 ms");
    EXPECT_EQ (formatA6TimeDisplayValue (499.0, true), "998 ms");
    EXPECT_EQ (formatA6TimeDisplayValue (499.5, true), "1.00 s");
    EXPECT_EQ (formatA6TimeDisplayValue (1234.0, true), "2.47 s");
    EXPECT_EQ (formatA6TimeDisplayValue (70000.0, true), "131.07 s");
}

// A level is the time curve shifted and scaled to 0..100: subtract 1 from the time units and
// divide by 65534. Raw 1497 stands for 500 units, so it shows 100 * 499 / 65534, about 0.76, and
// the inverse must lead back to 1497.
TEST (EnvelopeValues, LevelsWithoutAnExactCurveFollowTheTimeTable)
{
    EXPECT_EQ (a6EnvelopeLevelRawToDisplayValue (plainLevelRow, 0), 0.0);
    EXPECT_EQ (a6EnvelopeLevelRawToDisplayValue (plainLevelRow, 4095), 100.0);
    EXPECT_DOUBLE_EQ (a6EnvelopeLevelRawToDisplayValue (plainLevelRow, 1497), 100.0 * 499.0 / 65534.0);
    EXPECT_EQ (a6EnvelopeLevelDisplayValueToRaw (plainLevelRow, 0.0), 0);
    EXPECT_EQ (a6EnvelopeLevelDisplayValueToRaw (plainLevelRow, 100.0), 4095);
    EXPECT_EQ (a6EnvelopeLevelDisplayValueToRaw (plainLevelRow, 100.0 * 499.0 / 65534.0), 1497);

    // A row of range 0..127 is rescaled onto the table's 0..4095 and back.
    auto narrow = plainLevelRow;
    narrow.rawMax = 127;
    EXPECT_EQ (a6EnvelopeLevelRawToDisplayValue (narrow, 127), 100.0);
    EXPECT_EQ (a6EnvelopeLevelDisplayValueToRaw (narrow, 100.0), 127);
    EXPECT_EQ (a6EnvelopeLevelDisplayValueToRaw (narrow, 250.0), 127);

    // With rawMin equal to rawMax, rescaling would divide by zero. Both directions must instead
    // answer with the low end of the row, whatever the input.
    auto empty = plainLevelRow;
    empty.rawMax = empty.rawMin;
    EXPECT_EQ (a6EnvelopeLevelRawToDisplayValue (empty, 99), 0.0);
    EXPECT_EQ (a6EnvelopeLevelDisplayValueToRaw (empty, 50.0), 0);
}

//==============================================================================
namespace
{
// Builds a row whose curve kind is the only thing of interest. The range stays raw 0..4095 and
// display 0..100, yet the bipolar kind is expected to reach -100 and the envelope time kind 500,
// so those curves take their scale from the kind and not from the row's display limits.
A6ParameterInfo rowWithKind (A6ValueCurveKind kind, const char* id = "test.value")
{
    auto info = plainLevelRow;
    info.id = id;
    info.valueCurveKind = static_cast<int> (kind);
    info.displayMin = 0.0;
    return info;
}
} // namespace

TEST (ExactValueCurves, RawToDisplayMatchesTheSynthsHundredths)
{
    struct Case
    {
        A6ValueCurveKind kind;
        int raw;
        double display;
    };
    // Unipolar divides by 4096 and rounds to hundredths: raw 1 is 0.0244 and shows 0.02, raw 4094
    // shows 99.95. Raw 4095 would round to 99.98 but is pinned to 100. Bipolar counts from 2048 in
    // steps of 100 / 2048, with the same pin at the top. The env3 attack level reaches 100 at 4094
    // already, so its last two raws look alike.
    const Case cases[] = {
        {A6ValueCurveKind::a6UnipolarPercent, 0, 0},       {A6ValueCurveKind::a6UnipolarPercent, 1, 0.02},
        {A6ValueCurveKind::a6UnipolarPercent, 2048, 50},   {A6ValueCurveKind::a6UnipolarPercent, 4094, 99.95},
        {A6ValueCurveKind::a6UnipolarPercent, 4095, 100},  {A6ValueCurveKind::a6BipolarPercent, 0, -100},
        {A6ValueCurveKind::a6BipolarPercent, 2047, -0.05}, {A6ValueCurveKind::a6BipolarPercent, 2048, 0},
        {A6ValueCurveKind::a6BipolarPercent, 2049, 0.05},  {A6ValueCurveKind::a6BipolarPercent, 4094, 99.9},
        {A6ValueCurveKind::a6BipolarPercent, 4095, 100},   {A6ValueCurveKind::a6ModLevel, 4094, 99.91},
        {A6ValueCurveKind::env3AttackLevel, 2047, 50},     {A6ValueCurveKind::env3AttackLevel, 4094, 100},
        {A6ValueCurveKind::env3AttackLevel, 4095, 100},    {A6ValueCurveKind::filterResonance, 0, 0},
        {A6ValueCurveKind::filterResonance, 1, 0.05},      {A6ValueCurveKind::filterResonance, 4095, 100},
        {A6ValueCurveKind::a6EnvelopeTime, 0, 0},          {A6ValueCurveKind::a6EnvelopeTime, 1, 1},
        {A6ValueCurveKind::a6EnvelopeTime, 1497, 500},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ (a6ExactValueCurveRawToDisplay (rowWithKind (c.kind), c.raw), c.display)
            << "kind " << static_cast<int> (c.kind) << " raw " << c.raw;

    // The linear kind has no exact curve, so these functions fall back to the row's minimum in
    // either direction. The unusual minimums -3.0 and 7 show that the answer is read from the row
    // and is not a constant zero.
    auto linear = rowWithKind (A6ValueCurveKind::linear);
    linear.displayMin = -3.0;
    linear.rawMin = 7;
    EXPECT_EQ (a6ExactValueCurveRawToDisplay (linear, 100), -3.0);
    EXPECT_EQ (a6ExactValueCurveDisplayToRaw (linear, 50.0), 7);
}

TEST (ExactValueCurves, DisplayToRawFindsTheRawShowingThoseHundredths)
{
    struct Case
    {
        A6ValueCurveKind kind;
        double display;
        int raw;
    };
    // The raw whose display lies closest wins. Unipolar 99.99 is 0.04 away from raw 4094 and 0.01
    // away from raw 4095, so it gives 4095. Bipolar 0.01 stays at 2048 because the next raw shows
    // 0.05.
    const Case cases[] = {
        {A6ValueCurveKind::a6UnipolarPercent, 50, 2048},
        {A6ValueCurveKind::a6UnipolarPercent, 99.99, 4095},
        {A6ValueCurveKind::a6UnipolarPercent, -5, 0},
        {A6ValueCurveKind::a6BipolarPercent, -50, 1024},
        {A6ValueCurveKind::a6BipolarPercent, 0, 2048},
        {A6ValueCurveKind::a6BipolarPercent, 0.01, 2048},
        {A6ValueCurveKind::a6BipolarPercent, 50, 3072},
        {A6ValueCurveKind::a6BipolarPercent, -100, 0},
        {A6ValueCurveKind::env3AttackLevel, 50, 2047},
        {A6ValueCurveKind::filterResonance, 0.05, 1},
        {A6ValueCurveKind::filterResonance, 50, 2047},
        {A6ValueCurveKind::filterResonance, 100, 4095},
        {A6ValueCurveKind::a6EnvelopeTime, 0, 0},
        {A6ValueCurveKind::a6EnvelopeTime, 500, 1497},
        {A6ValueCurveKind::a6UnipolarPercent, std::nan (""), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ (a6ExactValueCurveDisplayToRaw (rowWithKind (c.kind), c.display), c.raw)
            << "kind " << static_cast<int> (c.kind) << " display " << c.display;

    const auto& lfoDelay = parameter ("lfo1.delay");
    EXPECT_EQ (a6ExactValueCurveRawToDisplay (lfoDelay, 0), 0.0);
    EXPECT_EQ (a6ExactValueCurveRawToDisplay (lfoDelay, 1), 1.0);
    EXPECT_EQ (a6ExactValueCurveDisplayToRaw (lfoDelay, 0.0), 0);
    EXPECT_EQ (a6ExactValueCurveDisplayToRaw (lfoDelay, 500.0), 1497);
}

//==============================================================================
TEST (ParameterConversions, RowsChooseTheirConversion)
{
    // This row runs backwards: the display falls from 0 to -48 as the raw rises. Clamping has to
    // respect that, so -100 ends at raw 4095 and 10 at raw 0. The halfway value -24 works out at
    // 2047.5 and rounds up to 2048.
    const auto& bottomRange = parameter ("performance.wheel.bottomrange");
    EXPECT_EQ (a6RawToDisplayValue (bottomRange, 0), 0.0);
    EXPECT_EQ (a6RawToDisplayValue (bottomRange, 4095), -48.0);
    EXPECT_EQ (a6DisplayValueToRaw (bottomRange, -24.0), 2048);
    EXPECT_EQ (a6DisplayValueToRaw (bottomRange, -100.0), 4095);
    EXPECT_EQ (a6DisplayValueToRaw (bottomRange, 10.0), 0);

    EXPECT_DOUBLE_EQ (a6RawToDisplayValue (parameter ("filter1.frequency"), 2000),
                      2.3038 + (2.8451 - 2.3038) * 35.0 / 111.0);
    // The numbers repeat those of the direct table, band and envelope tests on purpose: here they
    // show that the row alone leads to the right curve and the right bounds.
    EXPECT_EQ (a6DisplayValueToRaw (parameter ("performance.tempo"), 120.0), 2677);
    EXPECT_EQ (a6DisplayValueToRaw (parameter ("performance.arp.length"), 0.01), 82);
    EXPECT_DOUBLE_EQ (a6RawToDisplayValue (parameter ("performance.arp.localbpm"), 3416), 600.0);
    EXPECT_EQ (a6RawToDisplayValue (parameter ("osc1.semitone"), 2119), 1.0);
    EXPECT_EQ (a6RawToDisplayValue (parameter ("osc2.cents"), 2015), -1.0);
    EXPECT_EQ (a6RawToDisplayValue (parameter ("env1.delaytime"), 0), 0.0);
    EXPECT_EQ (a6RawToDisplayValue (parameter ("env3.attacklevel"), 2047), 50.0);
    EXPECT_EQ (a6RawToDisplayValue (parameter ("filter2.resonance"), 1), 0.05);
    EXPECT_EQ (a6RawToDisplayValue (parameter ("performance.monovox"), 4095), 16.0);

    // Raw values outside the row's range are clamped before conversion.
    EXPECT_EQ (a6RawToDisplayValue (parameter ("env1.keybase"), 4000), 127.0);
    EXPECT_EQ (a6DisplayValueToRaw (parameter ("env1.keybase"), 500.0), 127);
    EXPECT_EQ (a6DisplayValueToRaw (parameter ("osc1.saw"), 7.0), 2);
}

// For every row and every raw value (outside the row's range too), display -> raw -> display
// comes back to the same display, and no conversion leaves the row's raw range.
TEST (ParameterConversions, DisplayValuesSurviveTheRoundTripForEveryRow)
{
    for (const auto& info : a6Parameters)
    {
        // Counted per row, so a broken curve reports at most three mismatches and the remaining
        // rows are still checked.
        int failures = 0;
        for (int raw = -1; raw <= 4096 && failures < 3; ++raw)
        {
            const auto display = a6RawToDisplayValue (info, raw);
            // back may differ from raw when several raws share a display; an attack time at raw 10
            // shows 1 unit and returns as raw 0. That is why the check converts once more and
            // compares displays.
            const auto back = a6DisplayValueToRaw (info, display);
            // Unlike a display mismatch, a raw outside the row's range ends the whole test at
            // once.
            ASSERT_GE (back, info.rawMin) << info.id;
            ASSERT_LE (back, info.rawMax) << info.id;
            const auto again = a6RawToDisplayValue (info, back);
            // The tolerance absorbs floating-point noise from interpolation and is far smaller
            // than the hundredths the exact curves show.
            if (std::abs (again - display) > 1.0e-9)
            {
                ++failures;
                ADD_FAILURE() << info.id << " raw " << raw << " shows " << display << " but " << back << " shows "
                              << again;
            }
        }
    }
}
