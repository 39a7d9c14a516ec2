/*
 * Writes an effect parameter's value as text and converts between a knob position (0..100, pan
 * -100..100) and the 12-bit raw value. Both text entry points share one formatter, which settles
 * SEND and OUT first, then sends effects 0 and 1 to the hall rules and the rest to the general
 * ones. The first matching rule wins, and an unknown label gets a plain amount. The range units
 * parse these texts back into numbers, so a changed text form changes them too. The label rules
 * parallel the curve families for stored bytes, and a change to one usually needs the other.
 */
#include "data/effects/A6EffectValueText.h"

#include "data/util/TextMatching.h"

#include "data/effects/A6EffectValueCurves.h"
#include "data/params/A6ValueCurves.h"
#include "data/help/ParameterHelp.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <span>

namespace
{
namespace curves = A6DigitalEffectsCurveData;

using A6ValueCurveMath::roundToIntHalfAwayFromZero;
using TextMatching::isOneOf;

juce::String fixed (double value, int decimals)
{
    char buffer[64];
    std::snprintf (buffer, sizeof (buffer), "%.*f", decimals, value);
    return buffer;
}

// The synth shows a send in hundredths of a percent.
int sendShownHundredths (int raw)
{
    // The formula gives 9995 for 4094 and 9998 for 4095, so the top value is set to 10000 to read
    // 100.00.
    return raw >= 4095 ? 10000 : roundToIntHalfAwayFromZero (raw * 160000.0 / 65535.0);
}

juce::String number (int value)
{
    return juce::String (value);
}

// The text forms of the value texts; r is always a raw value 0..4095.
juce::String percent (int r) { return number (std::min (r / 40, 100)) + "%"; }
// Integer division makes the steps: 2000 to 2039 read 50. From 4000 up the cap holds 100, where
// 4095 / 40 would give 102.
juce::String level (int r) { return number (std::min (r / 40, 100)); }
juce::String step16 (int r) { return number (r / 16); }
int step16Capped (int r) { return std::min (r / 16, 250); }
juce::String ms16 (int r) { return number (step16Capped (r)) + "ms"; }
juce::String ms10 (int r) { return number ((r / 81) * 10) + "ms"; }
juce::String step81 (int r) { return number (r / 81); }
juce::String step820 (int r) { return number (r / 820); }
juce::String hundred (int r) { return number (r * 100 / 4096); }
// The 199 steps are shifted to run from -99 to 99: raw 0 gives -99, 2048 gives 99 - 99 = 0 and
// 4095 gives 198 - 99 = 99. The next two forms shift 101 and 25 steps in the same way.
juce::String feedback (int r) { return number (r * 199 / 4096 - 99); }
juce::String fine (int r) { return number (r * 101 / 4096 - 50); }
juce::String semitone (int r) { return number (r * 25 / 4096 - 12); }

// Frequency step s = r / 16 of 256; one end of the range reads "OFF" and the other 255
// steps index the measured frequencies.
juce::String topOffFrequency (int r)
{
    const int step = r / 16;
    if (step >= 255)
        return "OFF";
    return A6EffectValueText::formatVerifiedHallFrequency (curves::frequencyKHz[step]);
}

juce::String bottomOffFrequency (int r)
{
    if (r < 16)
        return "OFF";
    // OFF takes step 0, so the table is read one entry lower than in the function above: raw 16
    // shows entry 0 here and entry 1 there.
    return A6EffectValueText::formatVerifiedHallFrequency (curves::frequencyKHz[std::min (r / 16, 255) - 1]);
}

juce::String decay (std::span<const double, 101> table, int r)
{
    return A6EffectValueText::formatTrimmedDigitalEffectDecimal (table[static_cast<size_t> (std::min (r / 40, 100))])
           + "s";
}

// Room decays keep all three decimals, as the synth's screen shows them.
juce::String roomDecay (int r)
{
    return fixed (curves::roomFamilyDecaySeconds[static_cast<size_t> (std::min (r / 40, 100))], 3) + "s";
}

juce::String rate (int r)
{
    // A step adds 0.0254 Hz, but step 255 would give 6.477 and is set to 6.47. One last zero of
    // the four decimals is dropped, so step 50 reads 1.270Hz and the top 6.470Hz.
    const int i = r / 16;
    auto text = fixed (i >= 255 ? 6.47 : i * 0.0254, 4);
    if (text.endsWithChar ('0'))
        text = text.dropLastCharacters (1);
    return text + "Hz";
}

juce::String pan (int r)
{
    // 4095 would compute to 99.95, so full right is set directly. Only 2048 reads as the centre:
    // 2049 is 0.0488 off and already rounds to R0.05.
    if (r >= 4095)
        return "R100.00";
    const double v = std::round ((r - 2048) / 2048.0 * 100.0 * 100.0) / 100.0;
    if (v < 0.0)
        return "L" + fixed (-v, 2);
    if (v > 0.0)
        return "R" + fixed (v, 2);
    return "0.00";
}

juce::String choice (int r, std::initializer_list<const char*> items)
{
    const int n = static_cast<int> (items.size());
    // Dividing by 4095 puts the border of two choices between 2047 and 2048, but lets 4095 itself
    // yield n, which the cap brings back to the last item. The list must not be empty.
    const int index = std::min (r * n / 4095, n - 1);
    return *(items.begin() + index);
}

std::span<const double, 101> decayTable (const double (&table)[101])
{
    return std::span<const double, 101> (table);
}

// Large Hall and Hall Reverb have their own screen vocabulary.
juce::String formatHallValue (int e, const juce::String& key, int r, const juce::String& amount)
{
    if (key == "MIX")
        return percent (r);
    if (key == "DECAY")
        return decay (e == 0 ? decayTable (curves::largeHallDecaySeconds) : decayTable (curves::hallReverbDecaySeconds),
                      r);
    if (key == "BOOST")
        return step16 (r);
    if (isOneOf (key, { "BASSF", "LPF", "HDAMP", "HIDAMP" }))
        return topOffFrequency (r);
    if (key == "LDAMP" || key == "LOWDAMP")
        return bottomOffFrequency (r);
    // Effect 0 counts pre-delay in 1 ms steps up to 250 ms, effect 1 in 2 ms steps up to 500 ms:
    // raw 1600 reads 100ms or 200ms.
    if (key == "PDTIME" || key == "PREDELAY")
        return e == 0 ? ms16 (r) : number (2 * step16Capped (r)) + "ms";
    if (key == "SPREAD")
        return number (2 * step16Capped (r)) + "ms";
    if (isOneOf (key, { "HOLD", "RELEAS", "RELEASE" }))
        return ms10 (r);
    if (key == "SWIRL")
        return step81 (r);
    if (key == "SHAPE")
        return step820 (r);
    if (key == "GATE" || (e == 1 && (key == "ELEVEL" || key == "LEVEL")))
        return level (r);
    if (isOneOf (key, { "DENS", "DIFF", "DEPTH", "PDMIX" }))
        return percent (r);
    return amount;
}

// Uses the same effect and NRPN pairs as decayFamily in the curve rules, without effects 0 and 1,
// whose decays the hall formatter reads. An empty result lets the caller try its other rules.
juce::String decayValue (int e, int nrpn, int r)
{
    if (nrpn == 3609)
    {
        switch (e)
        {
            case 5: return decay (decayTable (curves::ambienceDecaySeconds), r);
            case 6: return decay (decayTable (curves::largePlateDecaySeconds), r);
            case 7: return decay (decayTable (curves::plateDecaySeconds), r);
            case 10: return decay (decayTable (curves::plateDecaySeconds), r);
            default: break;
        }
    }
    if (e == 9 && nrpn == 3621)
        return decay (decayTable (curves::plateDecaySeconds), r);
    if ((e == 8 || e == 10) && nrpn == 3621)
        return decay (decayTable (curves::hallReverbDecaySeconds), r);
    if ((nrpn == 3627 && isOneOf (e, { 21, 22, 24 })) || (nrpn == 3615 && e == 20)
        || (nrpn == 3609 && isOneOf (e, { 2, 3, 4, 8, 9, 23, 25, 26, 27, 28 })))
        return roomDecay (r);
    return {};
}

// Computes both readings of the raw value and lets the effect choose: 2430 is 300 as a time and 60
// as a percentage. Some effects show OFF for step 0, the others 0ms or 0%.
juce::String gate (int e, int r)
{
    const int t = (r / 81) * 10;
    const int p = std::min (r / 40, 100);
    if (e == 20 || e == 22)
        return number (t) + "ms";
    if (isOneOf (e, { 23, 26, 27 }))
        return t == 0 ? juce::String ("OFF") : number (t) + "ms";
    if (e == 2 || e == 28)
        return number (p) + "%";
    return p == 0 ? juce::String ("OFF") : number (p) + "%";
}

juce::String formatEffectValue (int e, const juce::String& key, int r, int nrpn, const juce::String& amount)
{
    if (key == "DECAY")
        if (auto text = decayValue (e, nrpn, r); text.isNotEmpty())
            return text;
    if (e == 11 && key == "TIME")
        return number (std::min (r / 40, 100) * 5 + 100) + "ms";
    if (e == 19)
    {
        if (key.endsWith ("SEMI"))
            return semitone (r);
        if (key.endsWith ("FINE"))
            return fine (r);
        if (key.endsWith ("LEVEL"))
            return hundred (r);
    }
    if (key == "100MS")
        return number (e == 12 ? r / 75 : (r / 4) / 41);
    if (key == "10MS" || key == "1MS")
        return number (r / 410);
    // Effect 14 shows feedback without a sign: the FDBK ending reads 2048 as 50 here and as 0 in
    // the other effects. MFDBK has steps of 40 and must be caught before that ending.
    if (e == 14)
    {
        if (isOneOf (key, { "1TIME", "2TIME", "3TIME", "4TIME", "5TIME" }))
            return ms16 (r);
        if (key == "PAN")
            return pan (r);
        if (key == "MFDBK")
            return level (r);
        if (key.endsWith ("FDBK"))
            return hundred (r);
    }
    else
    {
        if (key == "PAN")
            return pan (r);
        if (key.endsWith ("FDBK"))
            return feedback (r);
    }
    if (key.endsWith ("RATE") || key == "TREMR" || key == "PANR")
        return rate (r);
    // Effect 6 has its high damp off at the bottom, and the four effects of the next rule swap
    // both cuts. These rules must run before the general lists, which would put OFF at the other
    // end.
    if (e == 6 && (key == "HDAMP" || key == "HIDAMP"))
        return bottomOffFrequency (r);
    if (isOneOf (e, { 12, 15, 21, 28 }))
    {
        if (key == "LOCUT")
            return topOffFrequency (r);
        if (key == "HICUT")
            return bottomOffFrequency (r);
    }
    if (isOneOf (key, { "BASSF", "BFREQ", "LPF", "HICUT", "FBLPF", "CFBLPF", "RLPF", "CLPF", "HDAMP", "HIDAMP" }))
        return topOffFrequency (r);
    if ((e == 8 && nrpn == 3618) || isOneOf (key, { "HPF", "LOCUT", "LDAMP", "LOWDAMP", "FBHPF", "CFBHPF" }))
        return bottomOffFrequency (r);
    if (key == "PDTIME" || key == "PREDELAY")
        return (e == 4 || e == 5) ? ms10 (r) : ms16 (r);
    if (key.endsWith ("PDTIM") || isOneOf (key, { "PDLYL", "PDLYR", "LPDLY", "RPDLY", "LPDTIM", "RPDTIM" }))
        return ms16 (r);
    if (isOneOf (key, { "HOLD", "SPREAD", "DELAY" }))
        return ms10 (r);
    if (key == "RELEAS" || key == "RELEASE")
        return isOneOf (e, { 16, 23, 24, 27 }) ? step16 (r) : ms10 (r);
    // LDEPTH and RDEPTH run to 255 in effects 22 and 26; the DEPTH ending below would cap them at
    // 250.
    if (isOneOf (key, { "BOOST", "LSHELF", "ATTACK" }) || ((key == "LDEPTH" || key == "RDEPTH") && (e == 22 || e == 26)))
        return step16 (r);
    if (key == "SHAPE")
        return step820 (r);
    if (key.endsWith ("LEVEL"))
        return hundred (r);
    if (key == "SWIRL")
        return e == 5 ? hundred (r) : step81 (r);
    if (key == "GATE")
        return gate (e, r);
    if (key.endsWith ("DEPTH"))
    {
        if (e >= 2 && e <= 7)
            return percent (r);
        return number (step16Capped (r)) + (e == 28 ? "ms" : "");
    }
    if (key == "WIDTH")
        return e == 2 ? level (r) : (e == 17 ? feedback (r) : hundred (r));
    if (key.endsWith ("PAN"))
        return fine (r);
    if (key == "HIROT")
        return number (step16Capped (r));
    if (key == "DIR")
        return a6DigitalEffectsDirectionDisplayText (e, r);
    if (key == "SPEED")
        return choice (r, { "SLOW", "FAST" });
    if (key.endsWith ("WAVE"))
        return choice (r, { "SINE", "TRIANGLE" });
    if (key == "TRIG" && e != 27)
        return choice (r, { "OFF", "L", "R", "LR" });
    if (key == "MOTOR" || key == "THRU0" || key == "TRIG")
        return choice (r, { "OFF", "ON" });
    if (isOneOf (key, { "BLEND", "DENS", "DIFF", "PDMIX", "MIX", "MIX1", "MIX2", "TREMD", "PAND" }))
        return percent (r);
    return amount;
}

struct LabelWords
{
    const char* key;
    const char* text;
};

// Keys are matched whole, in upper case and without blanks. Hyphens are kept, so PRE-DELAY and
// PREDELAY each need an entry. The array size has to equal the number of entries: a larger one
// would leave null keys for the lookup to compare.
constexpr std::array<LabelWords, 73> labelWords { {
    { "SEND", "Send" },
    { "OUT", "Output" },
    { "OUTL", "Output Left" },
    { "OUTR", "Output Right" },
    { "RMOUT", "Room Output" },
    { "HLOUT", "Hall Output" },
    { "PLOUT", "Plate Output" },
    { "DLOUT", "Delay Output" },
    { "CHOUT", "Chorus Output" },
    { "FLOUT", "Flanger Output" },
    { "MIX", "Mix" },
    { "MIX1", "Mix 1" },
    { "MIX2", "Mix 2" },
    { "BLEND", "Blend" },
    { "PAN", "Pan" },
    { "DECAY", "Decay" },
    { "BOOST", "Boost" },
    { "BASSF", "Bass Frequency" },
    { "BFREQ", "Bass Frequency" },
    { "LPF", "Low Pass Filter" },
    { "RLPF", "Room Low Pass Filter" },
    { "CLPF", "Chorus Low Pass Filter" },
    { "HPF", "High Pass Filter" },
    { "LSHELF", "Low Shelf" },
    { "DENS", "Density" },
    { "DIFF", "Diffusion" },
    { "PDTIME", "Pre-delay" },
    { "PRE-DELAY", "Pre-delay" },
    { "PREDELAY", "Pre-delay" },
    { "PDTIM", "Pre-delay Time" },
    { "PDMIX", "Pre-delay Mix" },
    { "PDLY", "Pre-delay" },
    { "PDLYL", "Left Pre-delay" },
    { "PDLYR", "Right Pre-delay" },
    { "LDAMP", "Low Damp" },
    { "LOWDAMP", "Low Damp" },
    { "HDAMP", "Hi Damp" },
    { "HIDAMP", "Hi Damp" },
    { "SWIRL", "Swirl" },
    { "DEPTH", "Depth" },
    { "GATE", "Gate" },
    { "HOLD", "Hold" },
    { "RELEAS", "Release" },
    { "RELEASE", "Release" },
    { "SPREAD", "Spread" },
    { "SHAPE", "Shape" },
    { "ELEVEL", "Early Reflection Level" },
    { "TIME", "Time" },
    { "DIR", "Direction" },
    { "100MS", "100 Milliseconds" },
    { "10MS", "10 Milliseconds" },
    { "1MS", "1 Millisecond" },
    { "FDBK", "Feedback" },
    { "LOCUT", "Low Cut" },
    { "HICUT", "High Cut" },
    { "RATE", "Rate" },
    { "TREMR", "Tremolo Rate" },
    { "TREMD", "Tremolo Depth" },
    { "PANR", "Pan Rate" },
    { "PAND", "Pan Depth" },
    { "LEVEL", "Level" },
    { "WIDTH", "Width" },
    { "FBHPF", "Feedback High Pass Filter" },
    { "FBLPF", "Feedback Low Pass Filter" },
    { "THRU0", "Through Zero" },
    { "TRIG", "Trigger" },
    { "ATTACK", "Attack" },
    { "WAVE", "Wave" },
    { "SEMI", "Semitone" },
    { "FINE", "Fine Tune" },
    { "MOTOR", "Motor" },
    { "SPEED", "Speed" },
    { "HIROT", "High Rotor" },
} };

// A left or right side letter only counts when something follows it: "LRATE" is the
// left rate, "RATE" itself is not a right "ATE".
bool hasSidePrefix (const juce::String& s, juce::juce_wchar side)
{
    if (s.isEmpty() || s[0] != side)
        return false;
    // The length test asks for at least one letter before the ending. LPF and LDAMP also start
    // with L but have none of these endings, so they keep their first letter.
    for (auto* ending : { "RATE", "DEPTH", "FDBK", "PDTIM", "PDLY" })
        if (s.endsWith (ending) && s.length() > static_cast<int> (std::strlen (ending)))
            return true;
    return false;
}
} // namespace

namespace A6EffectValueText
{
// Has to give the same key as a6DigitalEffectsNormalisedCurveLabel, because the byte rules and the
// text rules both select by it. L-RATE becomes LRATE and PRE-DELAY becomes PREDELAY.
juce::String normaliseDigitalEffectParameterKey (const juce::String& label)
{
    return label.trim().toUpperCase().removeCharacters (" -");
}

bool isDigitalEffectBlankParameterName (const juce::String& label)
{
    const auto t = label.trim();
    return t.isEmpty() || t == "-" || t == "--" || t == "---" || t == "----" || t.equalsIgnoreCase ("OFF");
}

bool isDigitalPanParameterName (const juce::String& label)
{
    return isOneOf (normaliseDigitalEffectParameterKey (label), { "PAN", "1PAN", "2PAN", "3PAN", "4PAN", "5PAN" });
}

bool isDigitalEffectSendParameterName (const juce::String& label)
{
    return label.trim().toUpperCase().contains ("SEND");
}

bool usesCapturedDigitalEffectConfigOutputCurve (int, std::size_t row, const juce::String& label)
{
    return row == 0 && normaliseDigitalEffectParameterKey (label).contains ("OUT");
}

bool usesDigitalEffectConfigSendCurve (int, std::size_t row, const juce::String& label)
{
    return row == 0 && normaliseDigitalEffectParameterKey (label) == "SEND";
}

int digitalEffectDisplayValueToRaw (std::size_t row, const juce::String& label, double displayValue)
{
    // Not-a-number would pass through the clamps below unchanged, so it counts as 0.
    const auto v = std::isnan (displayValue) ? 0.0 : displayValue;
    if (usesCapturedDigitalEffectConfigOutputCurve (0, row, label))
        return std::clamp (roundToIntHalfAwayFromZero (v), 0, 100) * 40;

    if (usesDigitalEffectConfigSendCurve (0, row, label))
    {
        // Look for the raw whose shown hundredths come nearest the wanted value.
        const double t = std::clamp (v, 0.0, 100.0) * 100.0;
        const int wanted = roundToIntHalfAwayFromZero (t);
        if (wanted <= 0)
            return 0;
        if (wanted > 9999)
            return 4095;
        // Inverts the display formula for a first guess and then compares neighbours, because the
        // jump to 10000 at the top breaks the formula. For 99.97 the guess is 4095 with an error
        // of 3, but 4094 shows 9995 with an error of 2 and wins.
        const int g = roundToIntHalfAwayFromZero (t * 65535.0 / 160000.0);
        const int r0 = std::clamp (g, 0, 4095);
        int best = r0;
        int bestError = std::abs ((g > 4094 ? 10000 : sendShownHundredths (r0)) - wanted);
        for (int c = std::max (std::min (g, 4095), 4) - 4; c <= std::min (r0, 4091) + 4; ++c)
        {
            const int error = std::abs (sendShownHundredths (c) - wanted);
            if (error < bestError)
            {
                best = c;
                bestError = error;
            }
        }
        return best;
    }

    if (isDigitalPanParameterName (label))
    {
        const double m = std::abs (v) < 0.5 ? 0.0 : std::clamp (v, -100.0, 100.0);
        return std::clamp (roundToIntHalfAwayFromZero ((m + 100.0) / 200.0 * 4095.0), 0, 4095);
    }

    const double m = std::clamp (v, 0.0, 100.0);
    return std::clamp (roundToIntHalfAwayFromZero (m / 100.0 * 4095.0), 0, 4095);
}

// Reverses the function above, though a round trip can move the raw value: pan raws 2038 to 2057
// come back as 2048, and an output of 2039 gives 50, which turns into 2000.
double digitalEffectRawToDisplayValue (std::size_t row, const juce::String& label, int raw)
{
    const int c = std::clamp (raw, 0, 4095);
    if (usesCapturedDigitalEffectConfigOutputCurve (0, row, label))
        return std::min (c / 40, 100);
    if (usesDigitalEffectConfigSendCurve (0, row, label))
        return sendShownHundredths (c) / 100.0;
    if (isDigitalPanParameterName (label))
        return c / 4095.0 * 200.0 - 100.0;
    return c / 4095.0 * 100.0;
}

double digitalEffectKnobStep (int effectIndex, std::size_t row, const juce::String& label)
{
    const auto key = normaliseDigitalEffectParameterKey (label);
    if (row == 0)
        return key == "SEND" ? 0.01 : 1.0;
    // These two run over 250 steps of 2 ms; 100 / 250 = 0.4 moves the raw value by about 16, which
    // is one step.
    if (effectIndex == 1 && (key == "PREDELAY" || key == "SPREAD"))
        return 0.4;
    return 1.0;
}

namespace
{
// The text the synth's screen gives raw value r; `amount` is the text of a
// label no rule knows.
juce::String formatValueOfRaw (int effectIndex, const juce::String& label, int r, int nrpn, const juce::String& amount)
{
    const int e = std::clamp (effectIndex, 0, 28);
    const auto key = normaliseDigitalEffectParameterKey (label);
    // SEND and OUT are settled before the effect is looked at, so they read alike in every effect
    // and in any row.
    if (key == "SEND")
        return fixed (sendShownHundredths (r) / 100.0, 2);
    if (label.containsIgnoreCase ("OUT"))
        return fixed (std::min (r / 40, 100), 2);
    if (e <= 1)
        return formatHallValue (e, key, r, amount);
    return formatEffectValue (e, key, r, nrpn, amount);
}
} // namespace

// The position becomes a raw value first, so the text shows the step that value falls on: 50 on a
// linear percent parameter lands near raw 2048 and reads 51%.
juce::String formatDigitalEffectParameterValue (int effectIndex, const juce::String& label, double v, int nrpn)
{
    // Row 0: the CONFIG curves apply to any label that asks for them.
    return formatValueOfRaw (effectIndex, label, digitalEffectDisplayValueToRaw (0, label, v), nrpn,
                             formatEffectAmountValue (v, isDigitalPanParameterName (label)));
}

juce::String formatDigitalEffectParameterRawValue (int effectIndex, std::size_t row, const juce::String& label,
                                                   int raw, int nrpn)
{
    const auto r = std::clamp (raw, 0, 4095);
    return formatValueOfRaw (
        effectIndex, label, r, nrpn,
        formatEffectAmountValue (digitalEffectRawToDisplayValue (row, label, r), isDigitalPanParameterName (label)));
}

juce::String formatTrimmedDigitalEffectDecimal (double value, int)
{
    auto text = fixed (value, 3);
    // Stopping at the point protects the zeros of the whole part: 100.000 becomes 100. and then
    // 100, while 2.500 becomes 2.5.
    while (text.endsWithChar ('0'))
        text = text.dropLastCharacters (1);
    if (text.endsWithChar ('.'))
        text = text.dropLastCharacters (1);
    return text;
}

juce::String formatVerifiedHallFrequency (double kHz)
{
    // Exactly 1.0 still reads in hertz, as 1000 Hz, while 1.25 reads 1.25K. The number reader
    // below uses the K to scale back.
    if (kHz <= 1.0)
        return number (roundToIntHalfAwayFromZero (kHz * 1000.0)) + " Hz";
    return formatTrimmedDigitalEffectDecimal (kHz) + "K";
}

juce::String formatEffectAmountValue (double value, bool isPan)
{
    if (! isPan)
        return fixed (std::clamp (value, 0.0, 100.0), 1);
    // Raw 2048 lies at about 0.02 on this scale, not at 0, so it is the half-unit band that makes
    // it read C.
    if (std::abs (value) < 0.5)
        return "C";
    return (value > 0.0 ? "R " : "L ") + fixed (std::abs (value), 1);
}

juce::String formatEffectAmountRawValue (int raw, bool isPan)
{
    return formatEffectAmountValue (effectAmountFromRaw (raw, isPan), isPan);
}

double effectAmountFromRaw (int raw, bool isPan)
{
    const auto r = std::clamp (raw, 0, 4095);
    return isPan ? r / 4095.0 * 200.0 - 100.0 : r / 4095.0 * 100.0;
}

int effectAmountToRaw (double value, bool isPan)
{
    // The pan centre computes to 2047.5 and rounds to 2048. Values within half a unit of 0, which
    // the text shows as C, are pulled to it first.
    const auto raw = isPan ? std::round ((std::clamp (std::abs (value) < 0.5 ? 0.0 : value, -100.0, 100.0) + 100.0)
                                         / 200.0 * 4095.0)
                           : std::round (std::clamp (value, 0.0, 100.0) / 100.0 * 4095.0);
    return std::clamp ((int) raw, 0, 4095);
}

juce::String expandDigitalEffectParameterLabel (const juce::String& label)
{
    auto s = label.trim().toUpperCase();
    if (isDigitalEffectBlankParameterName (s))
        return {};

    // Up to two prefixes add up: the hyphenated side first, then one case of the chain below, so
    // L-1PAN gives Left Part 1 Pan.
    juce::String prefix;
    if (s.startsWith ("L-"))
    {
        prefix = "Left ";
        s = s.substring (2);
    }
    else if (s.startsWith ("R-"))
    {
        prefix = "Right ";
        s = s.substring (2);
    }

    // The three delay units start with a digit that is not a part number, so they stay whole,
    // while 1TIME becomes Part 1 Time. The emptiness test covers a label that was only L- or R-.
    if (s.isNotEmpty() && juce::CharacterFunctions::isDigit (s[0]) && ! isOneOf (s, { "100MS", "10MS", "1MS" }))
    {
        prefix << "Part " << juce::String::charToString (s[0]) << " ";
        s = s.substring (1);
    }
    else if (hasSidePrefix (s, 'L'))
    {
        prefix << "Left ";
        s = s.substring (1);
    }
    else if (hasSidePrefix (s, 'R'))
    {
        prefix << "Right ";
        s = s.substring (1);
    }
    else if (isOneOf (s, { "CLPF", "CFBHPF", "CFBLPF" }))
    {
        prefix << "Chorus ";
        s = s.substring (1);
    }
    else if (s == "MFDBK")
    {
        prefix << "Master ";
        s = "FDBK";
    }

    s = s.removeCharacters (" ");
    for (const auto& entry : labelWords)
        if (s == entry.key)
            return prefix + entry.text;
    return prefix + s;
}

juce::String getDigitalEffectParameterDisplayName (int effectIndex, const juce::String& label,
                                                   const juce::String& rowLabel, int nrpn)
{
    const auto* helpId =
        ParameterHelp::findDigitalEffectParameterHelpId (std::clamp (effectIndex, 0, 28), rowLabel, label, nrpn);
    // A null or empty id, missing help and a blank title all end in the expanded label below.
    if (helpId != nullptr && *helpId != 0)
        if (const auto* help = ParameterHelp::findParameterHelpContent (helpId); help != nullptr && help->title != nullptr)
            if (const auto title = juce::String (help->title).trim(); title.isNotEmpty())
                return title;
    return expandDigitalEffectParameterLabel (label);
}
// Reads back the number, decimals and unit of a value text: L25.50 gives -25.5 with 2 decimals,
// and 50% gives 50 with the unit %. Texts such as OFF or LR hold no number and give no value.
std::optional<ValueTextNumber> readDigitalEffectValueTextNumber (const juce::String& text)
{
    auto t = text.trim().toUpperCase();
    auto sign = 1.0;
    // A pan reads L (left, below the centre) or R before its amount.
    if ((t.startsWithChar ('L') || t.startsWithChar ('R')) && t.length() > 1
        && juce::CharacterFunctions::isDigit (t[1]))
    {
        sign = t.startsWithChar ('L') ? -1.0 : 1.0;
        t = t.substring (1);
    }
    const auto number = t.initialSectionContainingOnly ("+-0123456789.");
    if (! number.containsAnyOf ("0123456789"))
        return std::nullopt;

    ValueTextNumber read;
    read.value = sign * number.getDoubleValue();
    read.decimals = number.containsChar ('.') ? number.fromFirstOccurrenceOf (".", false, false).length() : 0;
    const auto rest = t.substring (number.length()).trim();
    // Kilohertz become hertz so that 800 Hz and 1.25K lie on one scale. The formatter writes three
    // decimals at most, so the product is a whole number and needs none.
    if (rest.startsWithChar ('K'))
    {
        read.value *= 1000.0;
        read.decimals = 0;
        read.unit = "HZ";
    }
    else if (rest.containsOnly ("ABCDEFGHIJKLMNOPQRSTUVWXYZ%"))
        read.unit = rest;
    return read;
}

// Builds the two conversions between a knob position and the number its text shows, by reading the
// formatted texts instead of repeating the curves. A cell whose two ends both read as words, such
// as OFF and ON, gets no units.
std::optional<CellRangeUnits> getDigitalEffectCellRangeUnits (int effectIndex, std::size_t row,
                                                              const juce::String& label, int nrpn)
{
    // Captures by value, because the conversions returned below still use it after this call has
    // ended.
    const auto textNumber = [effectIndex, row, label, nrpn] (int raw)
    { return readDigitalEffectValueTextNumber (formatDigitalEffectParameterRawValue (effectIndex, row, label, raw, nrpn)); };
    const auto low = textNumber (0);
    const auto high = textNumber (4095);
    if (! low.has_value() && ! high.has_value())
        return std::nullopt;

    // The number each raw value's text shows, read when the popup first
    // needs them (a typed bound searches them all).
    struct Numbers
    {
        std::array<std::optional<double>, 4096> atRaw;
        bool read = false;
    };
    // Both returned conversions hold this table, so it is filled once for the two and lives as
    // long as either.
    const auto numbers = std::make_shared<Numbers>();
    const auto numberAt = [numbers, textNumber] (int raw)
    {
        if (! numbers->read)
        {
            for (int r = 0; r <= 4095; ++r)
                if (const auto shown = textNumber (r))
                    numbers->atRaw[(size_t) r] = shown->value;
            numbers->read = true;
        }
        // A raw value whose text is a word takes the nearest one with a number, trying the lower
        // side first: where raw 0 to 15 read OFF, raw 0 gets the number of raw 16. The early
        // return above ensures that raw 0 or 4095 has a number, so the search succeeds for any raw
        // in range.
        for (int distance = 0; distance <= 4095; ++distance)
            for (const auto r : { raw - distance, raw + distance })
                if (r >= 0 && r <= 4095 && numbers->atRaw[(size_t) r].has_value())
                    return std::pair { r, *numbers->atRaw[(size_t) r] };
        return std::pair { raw, 0.0 };
    };

    CellRangeUnits units;
    units.positionToNumber = [row, label, numberAt] (double position)
    { return numberAt (digitalEffectDisplayValueToRaw (row, label, position)).second; };
    units.numberToPosition = [row, label, numberAt, numbers] (double number)
    {
        // Called only to fill the table, which the loop below reads directly.
        numberAt (0);
        // The strict comparison keeps the lowest of equally near raw values: 50 on a percent cell
        // matches 2000 to 2039 and takes 2000, so the position becomes about 48.8.
        auto best = -1;
        for (int raw = 0; raw <= 4095; ++raw)
            if (const auto& shown = numbers->atRaw[(size_t) raw];
                shown.has_value()
                && (best < 0 || std::abs (*shown - number) < std::abs (*numbers->atRaw[(size_t) best] - number)))
                best = raw;
        return digitalEffectRawToDisplayValue (row, label, juce::jmax (0, best));
    };
    units.decimals = juce::jmax (low.has_value() ? low->decimals : 0, high.has_value() ? high->decimals : 0);
    // The low end supplies the unit when the top reads OFF, as it does for a low pass filter.
    units.unit = high.has_value() && high->unit.isNotEmpty() ? high->unit : (low.has_value() ? low->unit : juce::String());
    return units;
}
} // namespace A6EffectValueText
