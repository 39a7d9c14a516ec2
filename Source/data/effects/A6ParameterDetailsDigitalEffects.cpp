/*
 * Builds the details text for one digital-effect cell and works out the range line inside it. The
 * range comes from a cascade of label tests: sends and outputs first, then a table for effects 0
 * and 1, then decay times chosen by effect and NRPN, then a few rules for effects 11 and 19, and
 * finally the general table. The first matching rule wins, so narrow rules have to stay above
 * broad ones. A label that no rule matches ends at a plain amount range, worded differently for
 * pan.
 */
#include "data/effects/A6ParameterDetailsDigitalEffects.h"

#include "data/effects/A6DigitalEffects.h"
#include "data/effects/A6EffectValueText.h"
#include "data/params/A6ParameterDetailsItems.h"
#include "data/util/TextMatching.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace A6ParameterDetails
{
namespace
{
using A6EffectValueText::isDigitalPanParameterName;
using TextMatching::isOneOf;

bool isEffect (int effect, std::initializer_list<int> effects)
{
    return isOneOf (effect, effects);
}

// The prefix is compared with an upper-cased row, so it has to be upper case itself. The rest of
// the row is appended directly, so any blank must be part of spelledOut: "ROOM1" becomes "Room 1",
// while "PARAM1" becomes "PG1".
struct RowPrefix
{
    const char* prefix;
    const char* spelledOut;
};

// The synth's compact row names; the first prefix a row starts with is spelled out.
constexpr std::array<RowPrefix, 12> rowPrefixes { {
    { "PARAM", "PG" },
    { "ROOM", "Room " },
    { "HALL", "Hall " },
    { "PLATE", "Plate " },
    { "DELAY", "Delay " },
    { "FLANG", "Flanger " },
    { "CHORS", "Chorus " },
    { "LEZLE", "Lezlie " },
    { "L-CHRS", "Left Chorus " },
    { "R-CHRS", "Right Chorus " },
    { "L-DLY", "Left Delay " },
    { "R-DLY", "Right Delay " },
} };

//==============================================================================
// Range texts. E is the effect's order index, N the NRPN, K the label's comparison key.
constexpr const char* sendOrOutputRange = "0.00 TO 100.00";
constexpr const char* percentRange = "0% TO 100%";
// This text and the next mirror each other: here OFF lies past the highest frequency, there below
// the lowest. Swapping them would tell the user the filter is off at the wrong end.
constexpr const char* topOffFrequencyRange = "29 HZ TO 41.3K, THEN OFF";
constexpr const char* bottomOffFrequencyRange = "OFF, THEN 29 HZ TO 41.3K";
constexpr const char* byteRange = "0 TO 255";
constexpr const char* shortDelayRange = "0ms TO 250ms";
constexpr const char* longDelayRange = "0ms TO 500ms";
constexpr const char* panRange = "L100.00 TO R100.00";

// The two halls have a screen vocabulary of their own.
juce::String hallRange (int e, const juce::String& k, const juce::String& amount)
{
    // The caller passes only effect 0 or 1, so each choice on e below separates those two.
    if (k == "MIX")
        return percentRange;
    if (k == "DECAY")
        return e == 0 ? "1.33s TO 242.42s" : "1.97s TO 143.98s";
    if (k == "BOOST")
        return byteRange;
    if (isOneOf (k, { "BASSF", "LPF" }))
        return "29 HZ TO 41.3 KHZ, THEN OFF";
    if (isOneOf (k, { "HDAMP", "HIDAMP" }))
        return topOffFrequencyRange;
    if (isOneOf (k, { "LDAMP", "LOWDAMP" }))
        return bottomOffFrequencyRange;
    if (isOneOf (k, { "PDTIME", "PREDELAY" }))
        return e == 0 ? "0 MS TO 250 MS" : "0 MS TO 500 MS";
    if (isOneOf (k, { "HOLD", "RELEAS", "RELEASE", "SPREAD" }))
        return "0 MS TO 500 MS";
    if (k == "SWIRL")
        return "0 TO 50";
    if (k == "SHAPE")
        return "0 TO 4";
    // LEVEL has a rule for effect 1 only; on effect 0 it falls through to the amount text, "0.0 TO
    // 100.0".
    if (k == "ELEVEL" || (k == "LEVEL" && e == 1) || k == "GATE")
        return "0 TO 100";
    if (isOneOf (k, { "DENS", "DIFF", "DEPTH", "PDMIX" }))
        return percentRange;
    return amount;
}

// Each reverb family has its own decay table; which one a DECAY cell uses depends on the
// effect and on the NRPN, since the dual effects carry two reverbs.
const char* decayRange (int e, int n)
{
    // The NRPN tells the two reverbs of one effect apart: effect 10 gives 1.325s to 81.309s for
    // 3609, but 1.97s to 143.98s for 3621.
    if (n == 3609 && e == 5)
        return "0.650s TO 22.364s";
    if (n == 3609 && e == 6)
        return "0.567s TO 65.535s";
    if ((n == 3609 && isEffect (e, { 7, 10 })) || (n == 3621 && e == 9))
        return "1.325s TO 81.309s";
    if (n == 3621 && isEffect (e, { 8, 10 }))
        return "1.97s TO 143.98s";
    if ((n == 3627 && isEffect (e, { 21, 22, 24 })) || (n == 3615 && e == 20)
        || (n == 3609 && isEffect (e, { 2, 3, 4, 8, 9, 23, 25, 26, 27, 28 })))
        return "1.000s TO 81.530s";
    // Null means no table fits; the caller then carries on with the general rules instead of
    // showing a decay time.
    return nullptr;
}

// The keys of the effects past the halls, in the order the synth's screen rules apply.
juce::String effectRange (int e, int n, const juce::String& k, const juce::String& amount)
{
    if (k == "100MS")
        return e == 12 ? "0 TO 54" : "0 TO 24";
    if (k == "10MS" || k == "1MS")
        return "0 TO 9";

    // Effect 14 needs its feedback rules ahead of the general FDBK suffix test, which would give
    // them a negative half. Within the block, MFDBK must precede the suffix test too, or it would
    // stop at 99 instead of 100.
    const auto isMultiTapDelay = e == 14;
    if (isMultiTapDelay)
    {
        if (isOneOf (k, { "1TIME", "2TIME", "3TIME", "4TIME", "5TIME" }))
            return shortDelayRange;
        if (k == "PAN")
            return panRange;
        if (k == "MFDBK")
            return "0 TO 100";
        if (k.endsWith ("FDBK"))
            return "0 TO 99";
    }
    else if (k == "PAN")
    {
        return panRange;
    }

    if (k.endsWith ("FDBK"))
        return "-99 TO 99";
    if (k.endsWith ("RATE") || k == "TREMR" || k == "PANR")
        return "0.000Hz TO 6.470Hz";
    // For these four effects LOCUT and HICUT have their OFF ends the other way round from the
    // general lists below, so this test has to come first.
    if (isEffect (e, { 12, 15, 21, 28 }))
    {
        if (k == "LOCUT")
            return topOffFrequencyRange;
        if (k == "HICUT")
            return bottomOffFrequencyRange;
    }
    if (e == 6 && isOneOf (k, { "HDAMP", "HIDAMP" }))
        return bottomOffFrequencyRange;
    if (isOneOf (k, { "BASSF", "BFREQ", "LPF", "HICUT", "FBLPF", "CFBLPF", "RLPF", "CLPF", "HDAMP", "HIDAMP" }))
        return topOffFrequencyRange;
    // For effect 8, NRPN 3618 gets this range whatever its label, provided no earlier rule has
    // claimed it.
    if ((n == 3618 && e == 8) || isOneOf (k, { "HPF", "LOCUT", "LDAMP", "LOWDAMP", "FBHPF", "CFBHPF" }))
        return bottomOffFrequencyRange;
    if (isOneOf (k, { "PDTIME", "PREDELAY" }))
        return isEffect (e, { 4, 5 }) ? longDelayRange : shortDelayRange;
    if (k.endsWith ("PDTIM") || isOneOf (k, { "PDLYL", "PDLYR", "LPDLY", "RPDLY", "LPDTIM", "RPDTIM" }))
        return shortDelayRange;
    if (isOneOf (k, { "HOLD", "SPREAD", "DELAY" }))
        return longDelayRange;
    if (isOneOf (k, { "RELEAS", "RELEASE" }))
        return isEffect (e, { 16, 23, 24, 27 }) ? byteRange : longDelayRange;
    // LDEPTH and RDEPTH of effects 22 and 26 must be caught here, because the DEPTH suffix rule
    // further down would report 0 to 250.
    if (isOneOf (k, { "BOOST", "LSHELF", "ATTACK" })
        || (isOneOf (k, { "LDEPTH", "RDEPTH" }) && isEffect (e, { 22, 26 })))
        return byteRange;
    if (k == "SHAPE")
        return "0 TO 4";
    if (k.endsWith ("LEVEL"))
        return "0 TO 99";
    if (k == "SWIRL")
        return e == 5 ? "0 TO 99" : "0 TO 50";
    // The unit of GATE depends on the effect: a percentage, a time in 10ms steps, or either of
    // these with an OFF position at the bottom.
    if (k == "GATE")
    {
        if (isEffect (e, { 2, 28 }))
            return percentRange;
        if (isEffect (e, { 20, 22 }))
            return "0ms TO 500ms (10ms STEPS)";
        if (isEffect (e, { 23, 26, 27 }))
            return "OFF, THEN 10ms TO 500ms";
        return "OFF, THEN 1% TO 100%";
    }
    if (k.endsWith ("DEPTH"))
    {
        if (e >= 2 && e <= 7)
            return percentRange;
        return e == 28 ? shortDelayRange : "0 TO 250";
    }
    if (k == "WIDTH")
        return e == 2 ? "0 TO 100" : (e == 17 ? "-99 TO 99" : "0 TO 99");
    // A plain PAN has already returned above, so only longer keys ending in PAN get this range.
    if (k.endsWith ("PAN"))
        return "-50 TO 50";
    if (k == "HIROT")
        return "0 TO 250";
    if (k == "DIR")
        return e == 11 ? "REVERSE OR FORWARD" : "FORWARD OR REVERSE";
    if (k == "MOTOR" || k == "THRU0")
        return "OFF OR ON";
    if (k == "SPEED")
        return "SLOW OR FAST";
    if (k.endsWith ("WAVE"))
        return "SINE OR TRIANGLE";
    if (k == "TRIG")
        return e == 27 ? "OFF OR ON" : "OFF, L, R, OR LR";
    if (isOneOf (k, { "BLEND", "DENS", "DIFF", "PDMIX", "MIX", "MIX1", "MIX2", "TREMD", "PAND" }) || k.contains ("OUT"))
        return percentRange;
    return amount;
}

std::vector<ParameterModTarget> getDigitalEffectModTargets (const juce::String& label)
{
    // Sends are offered three modulation targets and pans a fourth one; other labels yield an
    // empty list.
    if (A6EffectValueText::isDigitalEffectSendParameterName (label))
        return { { "DIGITAL EFFECTS MOD", 1 }, { "DIGITAL EFFECTS MOD", 2 }, { "DIGITAL EFFECTS MOD", 3 } };
    if (isDigitalPanParameterName (label))
        return { { "DIGITAL EFFECTS MOD", 4 } };
    return {};
}
} // namespace

//==============================================================================
juce::String buildDigitalEffectParameterDetailsText (const juce::String& label, const juce::String& rowLabel, int nrpn,
                                                     int raw, const juce::String& valueText, int selectedEffectIndex,
                                                     const DetailsContext& context)
{
    // The clamp keeps the effectNames lookup below in bounds; an index of -1 is described as
    // effect 0. The range line uses the clamped index as well.
    const auto effect = std::clamp (selectedEffectIndex, 0, A6DigitalEffects::numEffects - 1);
    const auto clamped = std::clamp (raw, 0, 4095);
    const auto diagnostic = context.diagnosticMode;

    Items::Writer text;
    text.heading (
        "NAME", A6EffectValueText::getDigitalEffectParameterDisplayName (effect, label, rowLabel, nrpn).toUpperCase());
    // The value text is shown as the caller supplied it, not derived from raw, so the two
    // arguments must describe the same setting.
    text.heading ("VALUE", valueText.toUpperCase() + "\n" + formatParameterRawValueLine (clamped, 0, 4095));
    text.fixedItem ("PAGE: EFFECTS");
    text.fixedItem ("SECTION: DIGITAL EFFECTS");
    text.item ("EFFECT", juce::String (A6DigitalEffects::effectNames[static_cast<std::size_t> (effect)]).toUpperCase());
    text.item ("ROW", expandDigitalEffectRowLabel (rowLabel).toUpperCase());
    text.midiItem (nrpn);
    // Diagnostic mode replaces the control source and modulation lines with one fixed line, and
    // later adds the mapping, copy/paste and ID lines.
    if (diagnostic)
        text.fixedItem ("CONTROL: DIGITAL EFFECT PARAMETER");
    else
        text.controlSourceAndModItems (context, getDigitalEffectModTargets (label));
    text.item ("RANGE", formatDigitalEffectParameterRangeText (effect, nrpn, label));
    // Both paths close the text with lastItem, so an item added for both modes belongs above this
    // test.
    if (! diagnostic)
    {
        text.lastItem ("RAW RANGE", "0 TO 4095");
        return text.toString();
    }
    text.fixedItem ("RAW RANGE: 0 TO 4095");
    text.fixedItem ("MAPPING: INTERFACE NRPN");
    text.fixedItem ("COPY/PASTE: NOT AVAILABLE");
    // A negative NRPN marks a cell without a parameter number and gets a fixed ID; 3609 gives
    // "effects.digital.nrpn.3609".
    text.lastItem ("ID",
                   nrpn < 0 ? juce::String ("effects.digital.unwired") : "effects.digital.nrpn." + juce::String (nrpn));
    return text.toString();
}

juce::String expandDigitalEffectRowLabel (const juce::String& rowLabel)
{
    // Trimming and upper-casing come first so that " room1" still matches; a row without a known
    // prefix is returned in this cleaned form.
    const auto row = rowLabel.trim().toUpperCase();
    for (const auto& entry : rowPrefixes)
        if (row.startsWith (entry.prefix))
            return entry.spelledOut + row.substring (static_cast<int> (std::strlen (entry.prefix)));
    return row;
}

juce::String formatDigitalEffectParameterRangeText (int effectIndex, int nrpn, const juce::String& label)
{
    const auto e = effectIndex;
    // The key drops blanks and hyphens, so "PRE-DELAY" and "PREDELAY" meet the same rule.
    const auto k = A6EffectValueText::normaliseDigitalEffectParameterKey (label);
    const juce::String amount = isDigitalPanParameterName (label) ? "L 100.0 TO R 100.0" : "0.0 TO 100.0";
    const auto isHall = e == 0 || e == 1;

    if (k == "SEND" || label.containsIgnoreCase ("OUT") || (isHall && k == "OUT"))
        return sendOrOutputRange;
    if (isHall)
        return hallRange (e, k, amount);
    // Effects 0 and 1 have returned by now, so this catches negative indices and those past the
    // last effect, which direct callers may pass without the clamp used above.
    if (e < 2 || e >= A6DigitalEffects::numEffects)
        return amount;

    // When decayRange has no entry, control drops through; the later rules do not know DECAY, so
    // it ends as the amount text.
    if (k == "DECAY")
        if (const auto* decay = decayRange (e, nrpn))
            return decay;

    if (e == 11 && k == "TIME")
        return "100ms TO 600ms";
    // Effect 19 has its own SEMI and FINE ranges, which the general table lacks; its remaining
    // labels go on to that table.
    if (e == 19)
    {
        if (k.endsWith ("SEMI"))
            return "-12 TO 12";
        if (k.endsWith ("FINE"))
            return "-50 TO 50";
        if (k.endsWith ("LEVEL"))
            return "0 TO 99";
    }
    return effectRange (e, nrpn, k, amount);
}
} // namespace A6ParameterDetails
