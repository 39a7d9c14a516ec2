/*
 * Pins the conversions between raw NRPN values from 0 to 4095 and what a control shows. Display
 * values become raw values, raw values become value texts, and short labels become readable names,
 * checked against literal cases. The last two tests walk the whole catalogue instead: one asks
 * every cell for a text, the other sends stored bytes through curve family, raw value and text and
 * expects the same step back. The grid row travels with the label because the CONFIG row has
 * curves of its own.
 */
#include "data/effects/A6DigitalEffects.h"
#include "data/effects/A6EffectValueCurves.h"
#include "data/effects/A6EffectValueText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

// The file's own scope: its using-directives stay out of the other test files
// compiled with it in one batch.
namespace EffectValueTextTestFile
{

using namespace A6EffectValueText;

namespace
{
// Reads the live catalogue, so a parameter added there is covered by the catalogue-wide tests
// without a new entry here.
std::vector<DigitalEffectParameterMapping> effectTextCatalogue()
{
    std::vector<DigitalEffectParameterMapping> rows;
    ParameterHelp::forEachDigitalEffectParameterMapping ([&] (const auto& m) { rows.push_back (m); });
    return rows;
}

// Takes the row last, with a default of 1 that stands for an ordinary parameter row. A CONFIG cell
// has to pass 0, since the special curves of SEND and OUT apply to that row only.
juce::String rawText (int effect, const char* label, int raw, int nrpn, std::size_t row = 1)
{
    return formatDigitalEffectParameterRawValue (effect, row, label, raw, nrpn);
}
} // namespace

TEST (EffectValueText, DisplayValuesBecomeRawValues)
{
    struct Case
    {
        // The row helps to pick the curve: OUT at 25.0 gives 1000 in row 0 but 1024 in row 1.
        std::size_t row;
        const char* label;
        double display;
        int raw;
    };
    // Several scales meet here. OUT in the CONFIG row spends 40 raw values on each 1.00 and stops
    // at 4000, SEND at 99.95 gives 99.95 * 40.96 = 4093.95 and hence 4094, and DENS at 98 gives 98
    // * 40.95 = 4013.1 and hence 4013. PAN snaps near its centre: 0.3 would lie about 6 raw steps
    // away, yet it gives 2048. Input that is not a number falls back to the centre for PAN and to
    // 0 for the others.
    const Case cases[] = {
        { 0, "SEND", 50.0, 2048 },  { 0, "SEND", 0.0, 0 },      { 0, "SEND", 100.0, 4095 }, { 0, "SEND", 99.95, 4094 },
        { 0, "SEND", -3.0, 0 },     { 0, "OUT", 25.0, 1000 },   { 0, "RM OUT", 101.0, 4000 }, { 0, "PAN", 0.3, 2048 },
        { 0, "PAN", -0.3, 2048 },   { 0, "PAN", -100.0, 0 },    { 0, "PAN", 100.0, 4095 },  { 1, "1PAN", -150.0, 0 },
        { 1, "DENS", 50.0, 2048 },  { 1, "DENS", 98.0, 4013 },  { 1, "DENS", -5.0, 0 },     { 1, "DENS", 250.0, 4095 },
        { 1, "SEND", 50.0, 2048 },  // the send curve is the CONFIG row's only
        { 1, "OUT", 25.0, 1024 },
        // A typed or automated value can be anything: far out of range or not a number.
        { 0, "OUT", 1.0e12, 4000 }, { 0, "OUT", -1.0e12, 0 }, { 0, "OUT", std::nan (""), 0 },
        { 0, "SEND", std::nan (""), 0 }, { 0, "PAN", std::nan (""), 2048 }, { 1, "DENS", std::nan (""), 0 },
        { 1, "DENS", HUGE_VAL, 4095 },
    };
    for (const auto& c : cases)
        EXPECT_EQ (digitalEffectDisplayValueToRaw (c.row, c.label, c.display), c.raw)
            << c.label << " row " << c.row << " display " << c.display;

    // Every raw value survives the trip through the display value a control shows.
    for (const char* label : { "SEND", "DENS", "PAN" })
        for (int raw : { 0, 1, 39, 40, 2047, 2049, 4094, 4095 })
        {
            // Of the listed raw values only 2047 and 2049 lie in this zone; both would come back
            // as 2048.
            if (juce::String (label) == "PAN" && std::abs (raw - 2048) < 12) // the pan centre snaps to 2048
                continue;
            // OUT could not join these labels: its CONFIG curve ends at raw 4000, so 4094 and 4095
            // would not come back.
            EXPECT_EQ (digitalEffectDisplayValueToRaw (0, label, digitalEffectRawToDisplayValue (0, label, raw)), raw)
                << label << " " << raw;
        }
}

// Frequencies use 16 raw values per step, and OFF takes one step at either end. For BASSF, raw
// 4079 is still step 254 and reads 41.3K, while 4080 reads OFF. For LDAMP, raw 0 to 15 is the OFF
// step, and 16 starts the table at 29 Hz.
TEST (EffectValueText, ValueTextsOfKnownParameters)
{
    struct Case
    {
        int effect;
        const char* label;
        int nrpn;
        int raw;
        // Compared in full, so the number of decimals counts too: the longest decay reads 242.42s
        // in effect 0 but 81.530s in effect 2.
        const char* text;
        std::size_t row = 1;
    };
    // One text can come from different scales: 100ms is raw 810 for PDTIME in effect 4 (81 per 10
    // ms), 1600 in effect 3 (16 per ms) and 800 for SPREAD in effect 1 (8 per ms). In the other
    // direction, GATE at raw 0 reads 0, 0%, OFF or 0ms depending on the effect.
    const Case cases[] = {
        { 0, "SEND", 3604, 2048, "50.00", 0 },
        { 0, "SEND", 3604, 4094, "99.95", 0 },
        { 0, "SEND", 3604, 4095, "100.00", 0 },
        { 0, "OUT", 3606, 1000, "25.00", 0 },
        { 8, "RM OUT", 3606, 4095, "100.00", 0 },
        { 3, "DENS", 3613, 2048, "51%" },
        { 3, "DENS", 3613, 4013, "100%" },
        { 0, "DECAY", 3609, 4095, "242.42s" },
        { 0, "DECAY", 3609, 0, "1.33s" },
        { 1, "DECAY", 3609, 2000, "3.41s" },
        { 2, "DECAY", 3609, 4095, "81.530s" },
        { 2, "DECAY", 3609, 0, "1.000s" },
        { 5, "DECAY", 3609, 400, "0.72s" },
        { 6, "DECAY", 3609, 4095, "65.535s" },
        { 10, "DECAY", 3621, 0, "1.97s" },
        { 9, "DECAY", 3621, 0, "1.325s" },
        { 20, "DECAY", 3615, 40, "1.010s" },
        { 0, "BASSF", 3611, 0, "29 Hz" },
        { 0, "BASSF", 3611, 4079, "41.3K" },
        { 0, "BASSF", 3611, 4080, "OFF" },
        { 0, "LDAMP", 3618, 15, "OFF" },
        { 0, "LDAMP", 3618, 16, "29 Hz" },
        { 0, "HDAMP", 3619, 32 * 16, "1.03K" },
        { 12, "LOCUT", 3613, 4080, "OFF" },
        { 12, "HICUT", 3614, 0, "OFF" },
        { 15, "LOCUT", 3615, 4095, "OFF" },
        { 21, "HICUT", 3616, 10, "OFF" },
        { 28, "LOCUT", 3627, 0, "29 Hz" },
        { 25, "LOCUT", 3627, 0, "OFF" },
        { 25, "HICUT", 3628, 4095, "OFF" },
        { 6, "HDAMP", 3619, 0, "OFF" },
        { 11, "DIR", 3615, 0, "REVERSE" },
        { 11, "DIR", 3615, 2048, "FORWARD" },
        { 11, "TIME", 3609, 4095, "600ms" },
        { 16, "TRIG", 3621, 4095, "LR" },
        { 16, "TRIG", 3621, 0, "OFF" },
        { 27, "TRIG", 3630, 4095, "ON" },
        { 20, "SPEED", 3610, 4095, "FAST" },
        { 15, "WAVE", 3619, 0, "SINE" },
        { 12, "RATE", 3616, 160, "0.254Hz" },
        { 12, "RATE", 3616, 16, "0.0254Hz" },
        { 12, "RATE", 3616, 4095, "6.470Hz" },
        { 12, "RATE", 3616, 0, "0.000Hz" },
        { 12, "100MS", 3609, 4050, "54" },
        { 21, "100MS", 3609, 3936, "24" },
        { 21, "1MS", 3611, 3690, "9" },
        { 14, "3TIME", 3621, 4095, "250ms" },
        { 14, "1FDBK", 3612, 2048, "50" },
        { 14, "MFDBK", 3638, 4095, "100" },
        { 12, "FDBK", 3612, 0, "-99" },
        { 12, "FDBK", 3612, 4095, "99" },
        { 14, "1PAN", 3611, 0, "-50" },
        { 19, "1SEMI", 3609, 0, "-12" },
        { 19, "1SEMI", 3609, 4095, "12" },
        { 19, "2FINE", 3616, 2048, "0" },
        { 19, "3LEVEL", 3623, 4095, "99" },
        { 0, "PDTIME", 3615, 4095, "250ms" },
        { 1, "PDTIME", 3615, 4095, "500ms" },
        { 1, "SPREAD", 3621, 800, "100ms" },
        { 4, "PDTIME", 3611, 810, "100ms" },
        { 3, "PDTIME", 3611, 1600, "100ms" },
        { 0, "HOLD", 3625, 4050, "500ms" },
        { 16, "RELEAS", 3623, 4095, "255" },
        { 0, "SWIRL", 3621, 4050, "50" },
        { 5, "SWIRL", 3621, 4095, "99" },
        { 1, "SHAPE", 3622, 4095, "4" },
        { 1, "ELEVEL", 3623, 4000, "100" },
        { 0, "GATE", 3624, 0, "0" },
        { 2, "GATE", 3624, 0, "0%" },
        { 3, "GATE", 3624, 0, "OFF" },
        { 3, "GATE", 3624, 2000, "50%" },
        { 20, "GATE", 3626, 0, "0ms" },
        { 23, "GATE", 3618, 0, "OFF" },
        { 27, "GATE", 3618, 810, "100ms" },
        { 0, "DEPTH", 3622, 4095, "100%" },
        { 12, "DEPTH", 3617, 4095, "250" },
        { 28, "DEPTH", 3632, 1600, "100ms" },
        { 2, "WIDTH", 3622, 4000, "100" },
        { 17, "WIDTH", 3633, 0, "-99" },
        { 20, "HIROT", 3611, 4095, "250" },
        { 22, "LDEPTH", 3610, 4095, "255" },
        { 24, "MIX 1", 3606, 2000, "50%", 0 },
        { 8, "BLEND", 3605, 4095, "100%", 0 },
        { 2, "PAN", 3605, 0, "L100.00", 0 },
        { 2, "PAN", 3605, 4095, "R100.00", 0 },
        // A raw value beside the centre reads as the synth shows it; the
        // pan curve's centre zone is a gesture's, not a held value's.
        { 2, "PAN", 3605, 2040, "L0.39", 0 },
        { 2, "PAN", 3605, 2048, "0.00", 0 },
        { 0, "XYZ", 3620, 2048, "50.0" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (rawText (c.effect, c.label, c.raw, c.nrpn, c.row), c.text)
            << "effect " << c.effect << " " << c.label << " raw " << c.raw;

    // These calls start from a display value, and the text shows the nearby value that a raw step
    // can hold. -0.5 lands 11 steps below the centre, 11 / 2048 or 0.54 percent, while 0.5 lands
    // 10 steps above it, 0.49 percent.
    EXPECT_EQ (formatDigitalEffectParameterValue (2, "PAN", -0.5, 3605), "L0.54");
    EXPECT_EQ (formatDigitalEffectParameterValue (2, "PAN", 0.5, 3605), "R0.49");
}

TEST (EffectValueText, NumberFormatting)
{
    EXPECT_EQ (formatTrimmedDigitalEffectDecimal (3.4), "3.4");
    EXPECT_EQ (formatTrimmedDigitalEffectDecimal (2.0), "2");
    EXPECT_EQ (formatTrimmedDigitalEffectDecimal (242.42), "242.42");
    EXPECT_EQ (formatVerifiedHallFrequency (0.029), "29 Hz");
    // The value is in kHz, and the K form starts only above 1.0, so exactly 1.0 still reads in Hz.
    EXPECT_EQ (formatVerifiedHallFrequency (1.0), "1000 Hz");
    EXPECT_EQ (formatVerifiedHallFrequency (1.65), "1.65K");
    EXPECT_EQ (formatVerifiedHallFrequency (41.3), "41.3K");
    // With the flag set, the value is a signed position and reads C close to zero. Without it, the
    // value is an amount that is clamped to 0 to 100.
    EXPECT_EQ (formatEffectAmountValue (0.4, true), "C");
    EXPECT_EQ (formatEffectAmountValue (-25.0, true), "L 25.0");
    EXPECT_EQ (formatEffectAmountValue (25.0, true), "R 25.0");
    EXPECT_EQ (formatEffectAmountValue (150.0, false), "100.0");
    EXPECT_EQ (formatEffectAmountValue (-1.0, false), "0.0");
}

TEST (EffectValueText, LabelsAreSpelledOut)
{
    // A leading letter or digit is not always a prefix: R means Right in RPDLY but belongs to the
    // word in RATE, and 1 means Part 1 in 1TIME but belongs to the number in 100MS. Blank markers
    // give an empty text, and an unknown label comes back unchanged.
    const std::pair<const char*, const char*> cases[] = {
        { "LRATE", "Left Rate" },
        { "LPDTIM", "Left Pre-delay Time" },
        { "2LEVEL", "Part 2 Level" },
        { "OUT L", "Output Left" },
        { "RM OUT", "Room Output" },
        { "MIX 2", "Mix 2" },
        { "MFDBK", "Master Feedback" },
        { "CFBLPF", "Chorus Feedback Low Pass Filter" },
        { "100MS", "100 Milliseconds" },
        { "LDAMP", "Low Damp" },
        { "RPDLY", "Right Pre-delay" },
        { "RATE", "Rate" },
        { "L-SEND", "Left Send" },
        { "1TIME", "Part 1 Time" },
        { "pre-delay", "Pre-delay" },
        { "----", "" },
        { "OFF", "" },
        { "XYZ", "XYZ" },
    };
    for (const auto& [label, text] : cases)
        EXPECT_EQ (expandDigitalEffectParameterLabel (label), text) << label;

    EXPECT_EQ (getDigitalEffectParameterDisplayName (0, "DECAY", "PARAM1", 3609), "REVERB DECAY TIME");
    // With no matching parameter the label itself is returned, so a caller still has something to
    // show.
    EXPECT_EQ (getDigitalEffectParameterDisplayName (0, "XYZ", "PARAM9", -1), "XYZ");
}

TEST (EffectValueText, LabelPredicates)
{
    for (const char* blank : { "", " ", "-", "--", "---", "----", "off" })
        EXPECT_TRUE (isDigitalEffectBlankParameterName (blank)) << blank;
    // One to four dashes count as blank; five do not.
    EXPECT_FALSE (isDigitalEffectBlankParameterName ("-----"));
    EXPECT_TRUE (isDigitalPanParameterName ("5pan"));
    // PANR is a rate in Hz and not a position, so treating it as a pan would give it left and
    // right texts.
    EXPECT_FALSE (isDigitalPanParameterName ("PANR"));
    // These predicates ignore case, and the send check also ignores outer spaces. The output curve
    // needs row 0, so OUT in row 1 is refused.
    EXPECT_TRUE (usesCapturedDigitalEffectConfigOutputCurve (0, 0, "hl out"));
    EXPECT_FALSE (usesCapturedDigitalEffectConfigOutputCurve (0, 1, "OUT"));
    EXPECT_TRUE (usesDigitalEffectConfigSendCurve (0, 0, " send "));
}

// Every cell of every effect reads something at the bottom, middle and top of its range.
TEST (EffectValueText, EveryCatalogueCellHasValueTexts)
{
    for (const auto& m : effectTextCatalogue())
        for (int raw : { 0, 2048, 4095 })
        {
            const auto text = rawText (m.effectIndex, m.label, raw, m.nrpn, static_cast<std::size_t> (m.rowIndex));
            EXPECT_TRUE (text.isNotEmpty()) << m.effectName << " " << m.label << " raw " << raw;
        }
}

// A stored program byte is the step the synth's screen shows. Converted to raw with its
// curve family, it must read back as that same number in the value text (units aside);
// this ties the two rule lists together cell by cell.
TEST (EffectValueText, StoredBytesReadBackAsTheScreenStep)
{
    // Describes a family in which stored step n is shown as n * scale + offset.
    struct Family
    {
        int maxStep;
        int scale;
        int offset;
    };
    // time-0-500ms has 50 steps of 10 ms, so byte 25 reads 250. time-100-600ms starts at 100, so
    // byte 50 reads 50 * 5 + 100 = 350. bipolar-12 stores its lowest value as 0, so byte 24 reads
    // 12.
    const std::map<juce::String, Family> families {
        { "positive-4", { 4, 1, 0 } },
        { "positive-9", { 9, 1, 0 } },
        { "positive-24", { 24, 1, 0 } },
        { "positive-50", { 50, 1, 0 } },
        { "positive-54", { 54, 1, 0 } },
        { "positive-99", { 99, 1, 0 } },
        { "positive-255", { 255, 1, 0 } },
        { "bipolar-12", { 24, 1, -12 } },
        { "bipolar-50", { 100, 1, -50 } },
        { "bipolar-99", { 198, 1, -99 } },
        { "time-0-250ms", { 250, 1, 0 } },
        { "time-0-500ms", { 50, 10, 0 } },
        { "time-100-600ms", { 100, 5, 100 } },
        { "percent-0-100", { 100, 1, 0 } },
        { "digital-fx-out-0.00-100.00-whole-number-captured", { 100, 1, 0 } },
    };

    int checked = 0;
    for (const auto& m : effectTextCatalogue())
    {
        const auto family = a6DigitalEffectsCurveFamilyForParameter (m.effectIndex, m.label, m.nrpn);
        const auto found = families.find (family);
        // Families without such a linear rule, such as the decay, frequency, rate and selector
        // ones, are left out of the map and skipped here.
        if (found == families.end())
            continue;
        const auto& f = found->second;
        // Tries the first step, the middle and the top, where rounding in either direction would
        // add up to a wrong step. An odd top is halved downwards: 9 gives 4.
        for (int b : { 1, f.maxStep / 2, f.maxStep })
        {
            const auto raw = A6DigitalEffectsProgramDecoder::visibleStateByteToNrpnRaw (family.toStdString(), b);
            // This has to end the test on failure, because the next line dereferences the
            // optional.
            ASSERT_TRUE (raw.has_value());
            const auto text = rawText (m.effectIndex, m.label, *raw, m.nrpn, static_cast<std::size_t> (m.rowIndex));
            // Only sign, digits and point are kept, so 250ms compares as 250 and 50% as 50.
            EXPECT_DOUBLE_EQ (text.retainCharacters ("-0123456789.").getDoubleValue(), b * f.scale + f.offset)
                << m.effectName << " " << m.row << " " << m.label << " (" << family << ") byte " << b << " raw "
                << *raw << " reads " << text;
            ++checked;
        }
    }
    // Guards against a test that passes by checking nothing: if the family names no longer matched
    // the map, the loop would skip every cell. With three bytes per cell, more than 600 checks
    // mean more than 200 cells.
    EXPECT_GT (checked, 600);
}

} // namespace EffectValueTextTestFile
