/*
 * Turns the byte a program stores for an effect parameter into the 12-bit raw value of its NRPN,
 * in two steps joined by a family name. The family is picked from effect type, normalised label
 * and NRPN; its rules are tried from the top and the first match wins, so narrow rules have to
 * stand above broad ones. The converter compares that name as text, so a family spelled
 * differently in the two places converts to nothing. The override table and the direction text
 * work without the family.
 */
#include "data/effects/A6EffectValueCurves.h"

#include "data/util/TextMatching.h"

#include <algorithm>
#include <array>

namespace
{
using TextMatching::isOneOf;

// The decay curve of a "DECAY" label depends on which reverb of a combined effect the
// NRPN belongs to, so the rule is by effect and NRPN together.
juce::String decayFamily (int t, int n)
{
    // In the parallel effects the first reverb's decay sits at 3609 and the second's at 3621, so
    // effect 10 takes the plate curve here and the hall curve below. An effect missing from the
    // switch is still tried against the later rules.
    if (n == 3609)
    {
        switch (t)
        {
            case 0: return "large-hall-decay";
            case 1: return "hall-reverb-decay";
            case 5: return "ambience-decay";
            case 6: return "large-plate-decay";
            case 7: return "plate-decay";
            case 10: return "plate-decay";
            default: break;
        }
    }
    if (t == 9 && n == 3621)
        return "plate-decay";
    if ((t == 8 || t == 10) && n == 3621)
        return "hall-reverb-decay";
    if (n == 3609 && isOneOf (t, { 2, 3, 4, 8, 9, 23, 25, 26, 27, 28 }))
        return "room-family-decay";
    // Where the room follows another stage of a chain, its decay has a higher NRPN: 3615 for
    // effect 20, and 3627 for 21, 22 and 24.
    if (n == 3615 && t == 20)
        return "room-family-decay";
    if (n == 3627 && isOneOf (t, { 21, 22, 24 }))
        return "room-family-decay";
    return {};
}

int ceilDiv (int numerator, int denominator)
{
    return (numerator + denominator - 1) / denominator;
}

// Scaled steps: 0 stays 0 and every other step rounds up, so a byte written back from
// the raw value lands on the same screen step.
int scaledStep (int b, int maxStep, int divisor)
{
    // With maxStep 198 and divisor 199, step 1 gives 4096 / 199 = 20.6, rounded up to 21. The
    // value text computes 21 x 199 / 4096 = 1 again, while 20 would fall back to 0.
    return b == 0 ? 0 : ceilDiv (std::min (b, maxStep) * 4096, divisor);
}
} // namespace

juce::String a6DigitalEffectsNormalisedCurveLabel (const juce::String& label)
{
    return label.trim().toUpperCase().removeCharacters (" -");
}

juce::String a6DigitalEffectsCurveFamilyForParameter (int t, const juce::String& label, int n)
{
    const auto l = a6DigitalEffectsNormalisedCurveLabel (label);

    // An empty family is no verdict here: the label goes on through the rules below.
    if (l == "DECAY")
        if (auto family = decayFamily (t, n); family.isNotEmpty())
            return family;
    if (t == 11 && l == "TIME")
        return "time-100-600ms";
    if (t == 19)
    {
        if (l.endsWith ("SEMI"))
            return "bipolar-12";
        if (l.endsWith ("FINE"))
            return "bipolar-50";
        if (l.endsWith ("LEVEL"))
            return "positive-99";
    }
    // Effect 12 counts up to 54 and the others up to 24, which the converter spaces 75 and 164 raw
    // apart.
    if (l == "100MS")
        return t == 12 ? "positive-54" : "positive-24";
    if (l == "10MS" || l == "1MS")
        return "positive-9";
    if (t == 14 && isOneOf (l, { "1TIME", "2TIME", "3TIME", "4TIME", "5TIME" }))
        return "time-0-250ms";
    if (l == "PAN")
        return "config-pan";
    if (l == "SEND")
        return "unipolar-percent-0.00-100.00-reused";
    if (l.contains ("OUT"))
        return "digital-fx-out-0.00-100.00-whole-number-captured";
    // Effect 14 has feedback without a sign, so both rules must come before the general FDBK rule,
    // and MFDBK before the ending test it would also satisfy.
    if (t == 14)
    {
        if (l == "MFDBK")
            return "percent-0-100";
        if (l.endsWith ("FDBK"))
            return "positive-99";
    }
    if (l.endsWith ("FDBK"))
        return "bipolar-99";
    if (l.endsWith ("RATE") || l == "TREMR" || l == "PANR")
        return "rate-0-6.470hz";
    if (t == 8 && n == 3618)
        return "frequency-bottom-off";
    // These four effects turn the filter ends round: low cut is off at the top and high cut at the
    // bottom. The general lists further down have it the opposite way and would win if they came
    // first.
    if (isOneOf (t, { 12, 15, 21, 28 }))
    {
        if (l == "LOCUT")
            return "frequency-top-off";
        if (l == "HICUT")
            return "frequency-bottom-off";
    }
    if (isOneOf (l, { "BASSF", "BFREQ", "LPF", "HICUT", "FBLPF", "CFBLPF", "RLPF", "CLPF" }))
        return "frequency-top-off";
    if (l == "HDAMP" || l == "HIDAMP")
        return t == 6 ? "frequency-bottom-off" : "frequency-top-off";
    if (isOneOf (l, { "HPF", "LOCUT", "LDAMP", "LOWDAMP", "FBHPF", "CFBHPF" }))
        return "frequency-bottom-off";
    if (l == "PDTIME" || l == "PREDELAY")
    {
        if (t == 1)
            return "time-0-500ms-fine-capture-required";
        if (t == 4 || t == 5)
            return "time-0-500ms";
        return "time-0-250ms";
    }
    if (l.endsWith ("PDTIM") || isOneOf (l, { "PDLYL", "PDLYR", "LPDLY", "RPDLY", "LPDTIM", "RPDTIM" }))
        return "time-0-250ms";
    if (t == 1 && l == "SPREAD")
        return "time-0-500ms-fine-capture-required";
    if (isOneOf (l, { "HOLD", "SPREAD", "DELAY" }))
        return "time-0-500ms";
    if (l == "RELEAS" || l == "RELEASE")
        return isOneOf (t, { 16, 23, 24, 27 }) ? "positive-255" : "time-0-500ms";
    if (isOneOf (l, { "BOOST", "LSHELF", "ATTACK" }))
        return "positive-255";
    // Both labels also end in DEPTH; without this rule they would get the 0 to 250 ms curve.
    if ((l == "LDEPTH" || l == "RDEPTH") && (t == 22 || t == 26))
        return "positive-255";
    if (l == "SHAPE")
        return "positive-4";
    if (l.endsWith ("LEVEL"))
        return t == 1 ? "percent-0-100" : "positive-99";
    if (l == "SWIRL")
        return t == 5 ? "positive-99" : "positive-50";
    if (l == "GATE")
    {
        if (isOneOf (t, { 20, 22, 23, 26, 27 }))
            return "gated-time-0-500ms";
        return t == 2 ? "percent-0-100" : "gated-percent-0-100";
    }
    if (l.endsWith ("DEPTH"))
        return t < 8 ? "percent-0-100" : "time-0-250ms";
    if (t == 2 && l == "WIDTH")
        return "stereo-room-width-0-100-captured";
    if (l == "WIDTH")
        return t == 17 ? "bipolar-99" : "positive-99";
    if (l.endsWith ("PAN"))
        return "bipolar-50";
    if (l == "HIROT")
        return "time-0-250ms";
    if (l == "TRIG" && t != 27)
        return "text-selector-4";
    if (isOneOf (l, { "DIR", "MOTOR", "SPEED", "THRU0", "TRIG" }) || l.endsWith ("WAVE"))
        return "text-selector-2";
    if (isOneOf (l, { "BLEND", "DENS", "DIFF", "PDMIX", "MIX", "MIX1", "MIX2", "TREMD", "PAND" }))
        return "percent-0-100";
    return {};
}

std::optional<int> A6DigitalEffectsProgramDecoder::visibleStateByteToNrpnRaw (std::string_view f, int storedByte)
{
    // The clamp keeps the products below inside 0..4095; the largest, 255 x 16, is 4080.
    const int b = std::clamp (storedByte, 0, 255);
    const auto is = [f] (std::initializer_list<std::string_view> names)
    { return std::find (names.begin(), names.end(), f) != names.end(); };

    // 820 is also the divisor of the value text, so step 3 becomes 2460 and reads 3 again.
    if (f == "positive-4")
        return std::min (b, 4) * 820;
    if (f == "positive-9")
        return std::min (b, 9) * 410;
    if (f == "positive-24")
        return std::min (b, 24) * 164;
    if (is ({ "positive-50", "time-0-500ms", "gated-time-0-500ms" }))
        return std::min (b, 50) * 81;
    if (f == "positive-54")
        return std::min (b, 54) * 75;
    if (f == "positive-99")
        return scaledStep (b, 99, 100);
    if (f == "bipolar-12")
        return scaledStep (b, 24, 25);
    if (f == "bipolar-50")
        return scaledStep (b, 100, 101);
    if (f == "bipolar-99")
        return scaledStep (b, 198, 199);
    if (is ({ "positive-255", "time-0-250ms", "time-0-500ms-fine-capture-required", "rate-0-6.470hz",
              "frequency-top-off", "frequency-bottom-off" }))
        return b * 16;
    if (is ({ "percent-0-100", "gated-percent-0-100", "time-100-600ms", "stereo-room-width-0-100-captured",
              "digital-fx-out-0.00-100.00-whole-number-captured", "large-hall-decay", "hall-reverb-decay",
              "room-family-decay", "ambience-decay", "large-plate-decay", "plate-decay" }))
        return std::min (b, 100) * 40;
    // Any byte but 0 selects the second choice, and 2048 is the lowest raw value whose text reads
    // as that choice.
    if (f == "text-selector-2")
        return b > 0 ? 2048 : 0;
    if (f == "text-selector-4")
        return std::min (b, 3) * 1024;
    return std::nullopt;
}

std::optional<int> a6DigitalEffectsKnownProgramRawOverride (int effectType, const juce::String& label, int nrpn,
                                                           int storedByte)
{
    struct Override
    {
        int effectType;
        const char* label;
        int nrpn;
        int storedByte;
        int raw;
    };
    // The first row gives raw 1600 where the pre-delay family would give 50 x 16 = 800. Effect,
    // label, NRPN and byte must all match, so byte 51 there gets no override.
    static constexpr std::array<Override, 8> overrides { {
        { 28, "PDTIME", 3612, 50, 1600 },
        { 28, "PDMIX", 3613, 50, 400 },
        { 28, "DENS", 3615, 0, 2000 },
        { 28, "DIFF", 3616, 0, 2000 },
        { 28, "HOLD", 3619, 80, 0 },
        { 28, "RELEAS", 3620, 100, 0 },
        { 23, "FDBK", 3623, 20, 433 },
        { 23, "FBHPF", 3630, 9, 0 },
    } };

    const auto key = a6DigitalEffectsNormalisedCurveLabel (label);
    for (const auto& o : overrides)
        if (o.effectType == effectType && o.nrpn == nrpn && o.storedByte == storedByte && key == o.label)
            return o.raw;
    return std::nullopt;
}

juce::String a6DigitalEffectsDirectionDisplayText (int effectType, int raw)
{
    bool reversed = raw >= 2048;
    // Raw 0 therefore reads REVERSE for effect 11 and FORWARD for the others.
    if (effectType == 11)
        reversed = ! reversed;
    return reversed ? "REVERSE" : "FORWARD";
}
