/*
 * Pins the rules that turn a stored program byte into a raw NRPN value. Effect, label and NRPN
 * pick the name of a curve family, and that name together with the byte gives the raw value; a
 * short list of known combinations has fixed results that differ from the family's. The expected
 * values sit in constant tables, one per stage, and a failing entry is printed with its inputs.
 * The remaining tests cover the direction text and the sums over the measured decay and frequency
 * tables.
 */
#include "data/effects/A6EffectValueCurves.h"

#include <gtest/gtest.h>

#include <span>

namespace
{
// None of the three inputs settles the family alone. DECAY at 3609 is plate-decay in effect 10 but
// room-family-decay in effect 8, and effect 8 has a second DECAY at 3621 that is
// hall-reverb-decay.
struct FamilyCase
{
    int effect;
    // Case does not matter, and some long spellings are accepted: PRE-DELAY gives the same family
    // as PDTIME, and HI DAMP the same as HDAMP.
    const char* label;
    int nrpn;
    // This name is the key that the byte conversion looks up, so it is compared as exact text. It
    // is empty when no rule applies, and an empty name converts to nothing.
    const char* family;
};

// One or more cases per rule, in rule order, plus the combinations where an earlier rule
// must win over a later one.
constexpr FamilyCase familyCases[] = {
    { 0, "DECAY", 3609, "large-hall-decay" },
    { 1, "DECAY", 3609, "hall-reverb-decay" },
    { 5, "DECAY", 3609, "ambience-decay" },
    { 6, "DECAY", 3609, "large-plate-decay" },
    { 7, "DECAY", 3609, "plate-decay" },
    { 8, "DECAY", 3609, "room-family-decay" },
    { 8, "DECAY", 3621, "hall-reverb-decay" },
    { 9, "DECAY", 3621, "plate-decay" },
    { 10, "DECAY", 3609, "plate-decay" },
    { 10, "DECAY", 3621, "hall-reverb-decay" },
    { 2, "decay", 3609, "room-family-decay" },
    { 28, "DECAY", 3609, "room-family-decay" },
    { 20, "DECAY", 3615, "room-family-decay" },
    { 24, "DECAY", 3627, "room-family-decay" },
    { 20, "DECAY", 3609, "" }, // a DECAY no rule places falls through to nothing
    { 11, "TIME", 3609, "time-100-600ms" },
    { 19, "1SEMI", 3609, "bipolar-12" },
    { 19, "2FINE", 3616, "bipolar-50" },
    { 19, "3LEVEL", 3623, "positive-99" },
    { 12, "100MS", 3609, "positive-54" },
    { 21, "100MS", 3609, "positive-24" },
    { 13, "10MS", 3610, "positive-9" },
    { 25, "1MS", 3623, "positive-9" },
    { 14, "3TIME", 3621, "time-0-250ms" },
    { 2, "PAN", 3605, "config-pan" },
    { 0, "SEND", 3604, "unipolar-percent-0.00-100.00-reused" },
    { 8, "RM OUT", 3606, "digital-fx-out-0.00-100.00-whole-number-captured" },
    { 15, "OUT L", 3608, "digital-fx-out-0.00-100.00-whole-number-captured" },
    { 14, "MFDBK", 3638, "percent-0-100" },
    { 14, "1FDBK", 3612, "positive-99" },
    { 12, "FDBK", 3612, "bipolar-99" },
    { 22, "LFDBK", 3611, "bipolar-99" },
    { 16, "RATE", 3609, "rate-0-6.470hz" },
    { 17, "1RATE", 3609, "rate-0-6.470hz" },
    { 12, "TREMR", 3621, "rate-0-6.470hz" },
    { 12, "PANR", 3624, "rate-0-6.470hz" },
    { 8, "LDAMP", 3618, "frequency-bottom-off" },
    { 8, "HDAMP", 3618, "frequency-bottom-off" }, // NRPN 3618 of effect 8 wins over the label
    { 12, "LOCUT", 3613, "frequency-top-off" },
    { 12, "HICUT", 3614, "frequency-bottom-off" },
    { 15, "HICUT", 3616, "frequency-bottom-off" },
    { 21, "LOCUT", 3615, "frequency-top-off" },
    { 28, "HICUT", 3628, "frequency-bottom-off" },
    { 25, "HICUT", 3628, "frequency-top-off" },
    { 25, "LOCUT", 3627, "frequency-bottom-off" },
    { 0, "BASSF", 3611, "frequency-top-off" },
    { 22, "CFBLPF", 3623, "frequency-top-off" },
    { 6, "HDAMP", 3619, "frequency-bottom-off" },
    { 6, "HI DAMP", 3619, "frequency-bottom-off" },
    { 7, "HDAMP", 3619, "frequency-top-off" },
    { 0, "LDAMP", 3618, "frequency-bottom-off" },
    { 22, "CFBHPF", 3622, "frequency-bottom-off" },
    { 1, "PDTIME", 3615, "time-0-500ms-fine-capture-required" },
    { 1, "PRE-DELAY", 3615, "time-0-500ms-fine-capture-required" },
    { 3, "PDTIME", 3611, "time-0-250ms" },
    { 4, "PDTIME", 3611, "time-0-500ms" },
    { 5, "PDTIME", 3611, "time-0-500ms" },
    { 0, "PDTIME", 3615, "time-0-250ms" },
    { 28, "PDTIME", 3612, "time-0-250ms" },
    { 17, "1PDTIM", 3613, "time-0-250ms" },
    { 16, "PDLYL", 3618, "time-0-250ms" },
    { 26, "RPDTIM", 3630, "time-0-250ms" },
    { 1, "SPREAD", 3621, "time-0-500ms-fine-capture-required" },
    { 3, "SPREAD", 3618, "time-0-500ms" },
    { 0, "HOLD", 3625, "time-0-500ms" },
    { 24, "DELAY", 3621, "time-0-500ms" },
    { 16, "RELEAS", 3623, "positive-255" },
    { 27, "RELEAS", 3632, "positive-255" },
    { 0, "RELEAS", 3626, "time-0-500ms" },
    { 28, "RELEASE", 3620, "time-0-500ms" },
    { 0, "BOOST", 3610, "positive-255" },
    { 6, "LSHELF", 3610, "positive-255" },
    { 16, "ATTACK", 3622, "positive-255" },
    { 22, "LDEPTH", 3610, "positive-255" },
    { 26, "RDEPTH", 3628, "positive-255" },
    { 1, "SHAPE", 3622, "positive-4" },
    { 1, "ELEVEL", 3623, "percent-0-100" },
    { 3, "ELEVEL", 3620, "positive-99" },
    { 17, "2LEVEL", 3634, "positive-99" },
    { 5, "SWIRL", 3621, "positive-99" },
    { 0, "SWIRL", 3621, "positive-50" },
    { 20, "GATE", 3626, "gated-time-0-500ms" },
    { 27, "GATE", 3618, "gated-time-0-500ms" },
    { 2, "GATE", 3624, "percent-0-100" },
    { 0, "GATE", 3624, "gated-percent-0-100" },
    { 0, "DEPTH", 3622, "percent-0-100" },
    { 7, "DEPTH", 3622, "percent-0-100" },
    { 12, "DEPTH", 3617, "time-0-250ms" },
    { 17, "1DEPTH", 3610, "time-0-250ms" },
    { 2, "WIDTH", 3622, "stereo-room-width-0-100-captured" },
    { 17, "WIDTH", 3633, "bipolar-99" },
    { 9, "WIDTH", 3622, "positive-99" },
    { 14, "1PAN", 3611, "bipolar-50" },
    { 19, "4PAN", 3630, "bipolar-50" },
    { 20, "HIROT", 3611, "time-0-250ms" },
    { 16, "TRIG", 3621, "text-selector-4" },
    { 27, "TRIG", 3630, "text-selector-2" },
    { 11, "DIR", 3615, "text-selector-2" },
    { 20, "MOTOR", 3609, "text-selector-2" },
    { 20, "SPEED", 3610, "text-selector-2" },
    { 16, "THRU0", 3612, "text-selector-2" },
    { 15, "WAVE", 3619, "text-selector-2" },
    { 17, "3WAVE", 3624, "text-selector-2" },
    { 8, "BLEND", 3605, "percent-0-100" },
    { 0, "DENS", 3613, "percent-0-100" },
    { 24, "MIX 2", 3607, "percent-0-100" },
    { 12, "PAND", 3625, "percent-0-100" },
    { 0, "XYZ", 3620, "" },
    { 0, "", 3620, "" },
};

struct RawCase
{
    const char* family;
    int storedByte;
    // No value means that the byte cannot be converted, which is different from raw 0. This holds
    // for config-pan and the send percentage, which are family names without a byte conversion,
    // and for names that match no family, such as positive-100.
    std::optional<int> raw;
};

// Some families spend a whole number of raw values on each step: positive-4 uses 820, so byte 3
// gives 2460. For others the result equals byte * 4096 / number of steps, rounded up: bipolar-12
// has 25 steps, so byte 12 gives 1966.08 and hence 1967. Bytes outside the range are clamped: 9
// counts as 4 in positive-4 and gives 3280, and -5 counts as 0 in positive-255.
constexpr RawCase rawCases[] = {
    { "positive-4", 3, 2460 },
    { "positive-4", 9, 3280 },
    { "positive-9", 9, 3690 },
    { "positive-9", 20, 3690 },
    { "positive-24", 24, 3936 },
    { "positive-50", 50, 4050 },
    { "time-0-500ms", 60, 4050 },
    { "gated-time-0-500ms", 1, 81 },
    { "positive-54", 54, 4050 },
    { "positive-54", 99, 4050 },
    { "positive-99", 0, 0 },
    { "positive-99", 1, 41 },
    { "positive-99", 99, 4056 },
    { "positive-99", 200, 4056 },
    { "bipolar-12", 12, 1967 },
    { "bipolar-12", 24, 3933 },
    { "bipolar-50", 50, 2028 },
    { "bipolar-50", 100, 4056 },
    { "bipolar-99", 99, 2038 },
    { "bipolar-99", 198, 4076 },
    { "positive-255", 300, 4080 },
    { "positive-255", -5, 0 },
    { "frequency-top-off", 255, 4080 },
    { "rate-0-6.470hz", 10, 160 },
    { "percent-0-100", 100, 4000 },
    { "percent-0-100", 150, 4000 },
    { "plate-decay", 37, 1480 },
    { "digital-fx-out-0.00-100.00-whole-number-captured", 25, 1000 },
    { "text-selector-2", 0, 0 },
    { "text-selector-2", 1, 2048 },
    { "text-selector-2", 255, 2048 },
    { "text-selector-4", 2, 2048 },
    { "text-selector-4", 7, 3072 },
    { "config-pan", 10, std::nullopt },
    { "unipolar-percent-0.00-100.00-reused", 10, std::nullopt },
    { "", 10, std::nullopt },
    { "positive-100", 10, std::nullopt },
};

struct OverrideCase
{
    int effect;
    const char* label;
    int nrpn;
    int storedByte;
    // Raw 0 is a real override, as for HOLD with byte 80, so a caller has to test for presence and
    // not for a non-zero value.
    std::optional<int> raw;
};

// The last four rows each miss a known combination by one input: byte 49 for 50, NRPN 3613 for
// 3612, effect 27 for 28, and PDMIX with the NRPN of PDTIME. The spelling "pd time" still matches,
// so case and spaces in the label are ignored.
constexpr OverrideCase overrideCases[] = {
    { 28, "PDTIME", 3612, 50, 1600 },
    { 28, "pd time", 3612, 50, 1600 },
    { 28, "PDMIX", 3613, 50, 400 },
    { 28, "DENS", 3615, 0, 2000 },
    { 28, "DIFF", 3616, 0, 2000 },
    { 28, "HOLD", 3619, 80, 0 },
    { 28, "RELEAS", 3620, 100, 0 },
    { 23, "FDBK", 3623, 20, 433 },
    { 23, "FBHPF", 3630, 9, 0 },
    { 28, "PDTIME", 3612, 49, std::nullopt },
    { 28, "PDTIME", 3613, 50, std::nullopt },
    { 27, "PDTIME", 3612, 50, std::nullopt },
    { 28, "PDMIX", 3612, 50, std::nullopt },
};
} // namespace

// A label can change its OFF end between effects: HICUT at 3628 is bottom-off in effect 28 but
// top-off in effect 25. A rule keyed on the label alone would put OFF at the wrong end for one of
// them.
TEST (EffectValueCurves, FamilyFollowsEffectLabelAndNrpn)
{
    for (const auto& c : familyCases)
        EXPECT_EQ (a6DigitalEffectsCurveFamilyForParameter (c.effect, c.label, c.nrpn), juce::String (c.family))
            << "effect " << c.effect << " label " << c.label << " nrpn " << c.nrpn;
}

// The converter sees only the family name and the byte, so parameters that share a family also
// share its scale and its limits.
TEST (EffectValueCurves, StoredByteBecomesRaw)
{
    for (const auto& c : rawCases)
        EXPECT_EQ (A6DigitalEffectsProgramDecoder::visibleStateByteToNrpnRaw (c.family, c.storedByte), c.raw)
            << c.family << " byte " << c.storedByte;
}

TEST (EffectValueCurves, KnownProgramOverridesWinOnlyForTheirExactCombination)
{
    for (const auto& c : overrideCases)
        EXPECT_EQ (a6DigitalEffectsKnownProgramRawOverride (c.effect, c.label, c.nrpn, c.storedByte), c.raw)
            << "effect " << c.effect << " label " << c.label << " nrpn " << c.nrpn << " byte " << c.storedByte;

    // Without the override the family would give 800 for this byte.
    const auto family = a6DigitalEffectsCurveFamilyForParameter (28, "PDTIME", 3612);
    // This family spends 16 raw values on each step, so byte 50 gives 50 * 16 = 800, half of the
    // 1600 in the override table. A decoder has to ask for the override first, because the family
    // answers for this byte as well.
    EXPECT_EQ (A6DigitalEffectsProgramDecoder::visibleStateByteToNrpnRaw (family.toStdString(), 50), 800);
}

// For effect 13 the switch point is pinned from both sides, at 2047 and 2048. Effect 11 reads the
// other way round, so the text cannot be chosen from the raw value without the effect.
TEST (EffectValueCurves, DirectionIsInvertedForNonlinearReverb)
{
    EXPECT_EQ (a6DigitalEffectsDirectionDisplayText (13, 2048), "REVERSE");
    EXPECT_EQ (a6DigitalEffectsDirectionDisplayText (13, 2047), "FORWARD");
    EXPECT_EQ (a6DigitalEffectsDirectionDisplayText (11, 2048), "FORWARD");
    EXPECT_EQ (a6DigitalEffectsDirectionDisplayText (11, 0), "REVERSE");
}

// A value typed wrong, lost or swapped in a measured table changes one of these sums.
TEST (EffectValueCurves, MeasuredTablesMatchTheirChecksums)
{
    struct Checksum
    {
        const char* name;
        // A span views a table in place, so tables of different lengths fit into one list.
        std::span<const double> values;
        std::size_t count;
        double sum;
        // Sum of each value times its position counted from 1. Swapping the neighbours 1.0 and 2.0
        // leaves the plain sum unchanged but moves this one by 1.0.
        double positionWeightedSum;
    };
    namespace data = A6DigitalEffectsCurveData;
    // A decay table has 101 entries for the steps 0 to 100. The frequency table has 255, because
    // one of the 256 byte values reads OFF and needs no frequency.
    const Checksum checksums[] = {
        { "largeHallDecaySeconds", data::largeHallDecaySeconds, 101, 2108.925, 190868.940 },
        { "hallReverbDecaySeconds", data::hallReverbDecaySeconds, 101, 1339.725, 115468.560 },
        { "roomFamilyDecaySeconds", data::roomFamilyDecaySeconds, 101, 812.915, 69083.670 },
        { "ambienceDecaySeconds", data::ambienceDecaySeconds, 101, 277.158, 22067.747 },
        { "largePlateDecaySeconds", data::largePlateDecaySeconds, 101, 253.824, 21290.469 },
        { "plateDecaySeconds", data::plateDecaySeconds, 101, 814.624, 65425.340 },
        { "frequencyKHz", data::frequencyKHz, 255, 1878.363, 358842.403 },
    };
    for (const auto& c : checksums)
    {
        // A wrong length ends the test at once, before the fixed indexes 100 and 254 below could
        // read past the end of a table.
        ASSERT_EQ (c.values.size(), c.count) << c.name;
        double sum = 0.0, weighted = 0.0;
        for (std::size_t i = 0; i < c.values.size(); ++i)
        {
            sum += c.values[i];
            // The weight is i + 1 because a weight of i would multiply the first entry by 0 and
            // hide its position.
            weighted += static_cast<double> (i + 1) * c.values[i];
        }
        // The tolerances leave room for rounding in the long additions, yet stay far below 0.001,
        // the last digit given for the sums.
        EXPECT_NEAR (sum, c.sum, 1e-6) << c.name;
        EXPECT_NEAR (weighted, c.positionWeightedSum, 1e-5) << c.name;
    }
    EXPECT_DOUBLE_EQ (data::largeHallDecaySeconds[100], 242.42);
    EXPECT_DOUBLE_EQ (data::frequencyKHz[0], 0.029);
    EXPECT_DOUBLE_EQ (data::frequencyKHz[254], 41.3);
}
