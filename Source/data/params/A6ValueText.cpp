/*
 * Turns a parameter row and a raw value into the text the interface shows.
 * formatParameterDisplayValueText asks formatPanelDropdownValueText first, which picks a rule from
 * the id's prefix and suffix; an empty text means that no rule matched and hands the value on to
 * the caller's lookup, then to the row's kind. Numbers and times pass through
 * rawToParameterDisplayValue before they are formatted, while table labels come from the entry
 * with the nearest raw value. No state changes between calls, so their order does not matter, but
 * the raw and label arrays of a table must stay in step.
 */
#include "data/params/A6ValueText.h"

#include "data/params/A6KeyNames.h"
#include "data/params/A6ModRouting.h"
#include "data/params/A6ModSources.h"
#include "data/params/A6SourceSelectors.h"
#include "data/params/A6StepSizes.h"
#include "data/params/A6ValueCurves.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace A6ValueText
{
namespace
{
using A6ValueCurveMath::roundToIntHalfAwayFromZero;

// Ids are tested on every text of every row, so they are read as views of the table's
// C strings instead of juce::Strings.
std::string_view suffixOf (std::string_view id)
{
    // Cuts at the first dot, so "env1.delaytime" gives "delaytime" but
    // "performance.portamento.time" gives "portamento.time". An id without a dot gives an empty
    // suffix, which matches none of the suffix rules.
    const auto dot = id.find ('.');
    return dot == std::string_view::npos ? std::string_view() : id.substr (dot + 1);
}

bool isOneOf (std::string_view text, std::initializer_list<std::string_view> candidates)
{
    return std::find (candidates.begin(), candidates.end(), text) != candidates.end();
}

// These rows read "OFF" at the bottom of their range. The value text tests the raw value for that,
// the range text the display value.
bool isPortamentoTimeId (std::string_view id)
{
    return id == "performance.portamento.time" || id == "performance.lowerportamento.time";
}

// Builds the stem plus '1' to '3' and a dot on the stack and compares it with the start of the id.
// The dot belongs to the comparison, so "env12.shape" is not taken for envelope 1. The stem must
// have at least three characters, since stem[0] to stem[2] are read directly.
int indexFromPrefix (std::string_view id, std::string_view stem)
{
    for (int index = 1; index <= 3; ++index)
    {
        const char prefix[] = { stem[0], stem[1], stem[2], static_cast<char> ('0' + index), '.' };
        if (id.starts_with (std::string_view (prefix, sizeof (prefix))))
            return index;
    }
    return 0;
}

int envelopeIndexOf (std::string_view id)
{
    return indexFromPrefix (id, "env");
}
int lfoIndexOf (std::string_view id)
{
    return indexFromPrefix (id, "lfo");
}

juce::String formatDecimals (double value, int decimals)
{
    // With two decimals -0.004 prints as "-0.00" and loses its sign below, while -0.05 keeps it,
    // because the 5 is not among the characters tested.
    char buffer[64];
    std::snprintf (buffer, sizeof (buffer), "%.*f", decimals, value);
    juce::String text (buffer);
    // A value a hair below zero would otherwise read "-0.00".
    if (text.startsWithChar ('-') && text.containsOnly ("-0."))
        text = text.substring (1);
    return text;
}

// A whole number when the row has no decimals, else exactly that many decimal places.
juce::String formatRowNumber (const A6ParameterInfo& info, double value)
{
    if (info.decimals <= 0)
        return juce::String (roundToIntHalfAwayFromZero (value));
    return formatDecimals (value, info.decimals);
}

// The envelope time ids come from the value model, so one list decides which rows are
// times and which of them a zero switches off.
bool isEnvelopeTimeId (const char* id)
{
    return isA6EnvelopeTimeParameterId (id);
}

// Takes a display value already converted from raw; the id decides whether the stage counts as one
// that zero switches off.
juce::String formatEnvelopeTime (const char* id, double units)
{
    return formatA6TimeDisplayValue (units, isA6EnvelopeOffCapableStageId (id));
}

//==============================================================================
// Label tables, each beside the rule that reads it.
constexpr std::array<const char*, 4> nzextSourceLabels { "WHITE NOISE", "PINK NOISE", "RED NOISE", "OSC 1" };

// The synth sets the post-filter sources with three switches; the selector walks their
// eight combinations in equal steps of the raw range.
constexpr std::array<const char*, 8> postFilterSourceLabels {
    "OFF",
    "OSC 1",
    "OSC 2",
    "OSC 1 + OSC 2",
    "RING MOD",
    "OSC 1 + RING MOD",
    "OSC 2 + RING MOD",
    "OSC 1 + OSC 2 + RING MOD",
};

// The label index is a bit pattern: 1 adds OSC 1, 2 adds OSC 2 and 4 adds RING MOD, so the label
// order carries meaning. Raw 2047 gives 7 * 2047 / 4095 = 3.499, index 3, "OSC 1 + OSC 2"; raw
// 2048 gives 3.501, index 4, "RING MOD".
juce::String postFilterSourceText (int raw)
{
    const auto r = raw < 0 ? 0 : std::min (raw, 4095);
    const auto index = std::clamp (roundToIntHalfAwayFromZero (7.0 * r / 4095.0), 0, 7);
    return postFilterSourceLabels[static_cast<std::size_t> (index)];
}

// Read by nearest value with ties going to the lower entry: raw 400 lies midway between 0 and 800
// and reads SQUARE, 401 reads SAW.
constexpr std::array<int, 6> lfoShapeRawValues { 0, 800, 1600, 2400, 3200, 4095 };
constexpr std::array<const char*, 6> lfoShapeLabels { "SQUARE", "SAW", "TRIANGLE", "SINE", "RANDOM", "NOISE" };

constexpr std::array<int, 3> lfoPolarityRawValues { 0, 2050, 4095 };
constexpr std::array<const char*, 3> lfoPolarityLabels { "NEGATIVE", "BI-POLARIZED", "POSITIVE" };

// Shared by the LFO and the sample-and-hold clock, which differ just in their first label, so a
// changed raw value moves both. Raw 1025 still reads as the local clock, 1026 as the global one.
constexpr std::array<int, 3> syncSourceRawValues { 0, 2050, 4095 };
constexpr std::array<const char*, 3> lfoSyncSourceLabels { "LOCAL LFO CLOCK", "A6 GLOBAL CLOCK", "MIDI CLOCK" };
constexpr std::array<const char*, 3> sampleHoldSyncSourceLabels { "LOCAL S&H CLOCK", "A6 GLOBAL CLOCK", "MIDI CLOCK" };

juce::String triggerTypeText (int raw)
{
    return getClosestMappedText (raw, triggerTypeRawValues, triggerTypeLabels);
}

// Dispatches on the part of the id after "lfo1." to "lfo3.". An unknown suffix returns an empty
// text, which sends the caller on to its other sources; a new label therefore has to be non-empty
// to take effect.
juce::String lfoLabelText (const A6ParameterInfo& info, std::string_view suffix, int raw)
{
    if (suffix == "shape")
        return getClosestMappedText (raw, lfoShapeRawValues, lfoShapeLabels);
    if (suffix == "polarity")
        return getClosestMappedText (raw, lfoPolarityRawValues, lfoPolarityLabels);
    if (suffix == "triggersource")
        return getTriggerSourceTextForRawValue (raw);
    if (suffix == "triggertype")
        return triggerTypeText (raw);
    if (suffix == "syncsource")
        return getClosestMappedText (raw, syncSourceRawValues, lfoSyncSourceLabels);
    if (suffix == "periodsize")
        return getLfoStepSizeText (raw);
    // A two-way split at the middle of the raw range: 2047 reads TRIGGER, 2048 reads VOX.
    if (suffix == "startson")
        return raw >= 2048 ? "VOX" : "TRIGGER";
    // The formatter expects delay units, not raw, so the value goes through the row's display
    // conversion first.
    if (suffix == "delay")
        return formatLfoDelayTextBoxValue (rawToParameterDisplayValue (info, raw));
    return {};
}

// Takes no row, unlike the LFO version, because none of these settings needs a display conversion.
juce::String sampleHoldLabelText (std::string_view suffix, int raw)
{
    if (suffix == "samplesource" || suffix == "triggersource")
        return getTriggerSourceTextForRawValue (raw);
    if (suffix == "triggertype")
        return triggerTypeText (raw);
    if (suffix == "syncsource")
        return getClosestMappedText (raw, syncSourceRawValues, sampleHoldSyncSourceLabels);
    if (suffix == "periodsize")
        return getLfoStepSizeText (raw);
    return {};
}

// The last gap is narrower than the others, so its border is not at an even multiple: 3797 reads
// MOD TRIG, 3798 reads MOD TRIG GATE.
constexpr std::array<int, 7> triggerModeRawValues { 0, 700, 1400, 2100, 2800, 3500, 4095 };
constexpr std::array<const char*, 7> triggerModeLabels {
    "NORMAL 1", "NORMAL 2", "FREERUN", "FR-SUSTAIN", "SUS-REL", "MOD TRIG", "MOD TRIG GATE",
};

// The last two raw values both read SUSTAIN: the synth has two codes for it.
constexpr std::array<int, 6> loopStartRawValues { 0, 829, 1638, 2723, 3276, 4095 };
constexpr std::array<const char*, 6> loopStartLabels { "DELAY", "ATTACK", "DECAY 1", "DECAY 2", "SUSTAIN", "SUSTAIN" };

// The end list starts one stage later than the start list: raw 0 is ATTACK here but DELAY there.
// The two tables cannot be exchanged.
constexpr std::array<int, 6> loopEndRawValues { 0, 822, 1641, 2458, 3265, 4095 };
constexpr std::array<const char*, 6> loopEndLabels {
    "ATTACK", "DECAY 1", "DECAY 2", "SUSTAIN", "RELEASE 1", "RELEASE 2",
};

// The last entry lies well below 4095. Higher raw values still read ROCK N' ROLL, since the
// nearest entry wins and nothing is clamped.
constexpr std::array<int, 3> loopTypeRawValues { 0, 1368, 2673 };
constexpr std::array<const char*, 3> loopTypeLabels { "FORWARD", "REVERSE", "ROCK N' ROLL" };

constexpr std::array<int, 4> envelopeResetRawValues { 0, 1333, 2666, 4095 };
constexpr std::array<const char*, 4> envelopeResetLabels { "NORMAL", "LEGATO", "REASSIGN", "ANALOG" };

// Covers the envelope rows that show a time or a number instead of a label, and returns empty for
// the rest. The two time groups differ in the flag passed on: true marks the stages that a zero
// switches off, false the times that have no off state.
juce::String envelopeUnitText (const A6ParameterInfo& info, std::string_view suffix, int raw)
{
    if (isOneOf (suffix, { "delaytime", "decay1time", "decay2time", "release1time" }))
        return formatA6TimeDisplayValue (rawToParameterDisplayValue (info, raw), true);
    if (isOneOf (suffix, { "attacktime", "release2time", "smoothtime" }))
        return formatA6TimeDisplayValue (rawToParameterDisplayValue (info, raw), false);
    if (isOneOf (suffix, { "attacklevel", "decay2level", "sustainlevel", "release2level", "offsetlevel", "keytrack",
                           "leveltrack", "velocitymod", "releasemod" }))
        return formatRowNumber (info, rawToParameterDisplayValue (info, raw));
    return {};
}

juce::String envelopeLabelText (const A6ParameterInfo& info, std::string_view suffix, int raw)
{
    // Units are tried before labels, and an empty unit text means the suffix is not a time or
    // level. The time text keeps its own letter case here; formatParameterDisplayValueText raises
    // it to upper case later.
    if (auto unit = envelopeUnitText (info, suffix, raw); unit.isNotEmpty())
        return unit;
    if (suffix == "shape" || suffix == "smoothslope")
        return formatEnvelopeCurveTextForRawValue (raw);
    if (suffix == "polarity")
        return raw < 2048 ? "NEGATIVE" : "POSITIVE";
    if (suffix == "triggersource")
        return getTriggerSourceTextForRawValue (raw);
    if (suffix == "triggerpolarity")
        return triggerTypeText (raw);
    if (suffix == "triggermode")
        return getClosestMappedText (raw, triggerModeRawValues, triggerModeLabels);
    if (suffix == "trigselect")
        return raw < 2048 ? "TRIGGER" : "RE-TRIGGER";
    if (suffix == "loopstart")
        return envelopeLoopStartLabelForRawValue (raw);
    if (suffix == "loopend")
        return envelopeLoopEndLabelForRawValue (raw);
    if (suffix == "loopcount")
        return formatEnvelopeLoopCountText (info, raw);
    if (suffix == "looptype")
        return envelopeLoopTypeLabelForRawValue (raw);
    if (suffix == "reset")
        return getClosestMappedText (raw, envelopeResetRawValues, envelopeResetLabels);
    if (suffix == "keybase")
        return formatKeyBaseText (raw);
    return {};
}

//==============================================================================
double linearDisplayValue (const A6ParameterInfo& info, int raw)
{
    // The division below needs a span above zero, so a row with an empty or reversed raw range
    // shows its lower display end.
    if (info.rawMax <= info.rawMin)
        return info.displayMin;

    const auto r = std::clamp (raw, info.rawMin, info.rawMax);
    const auto span = static_cast<double> (info.rawMax - info.rawMin);
    auto v = info.displayMin + (info.displayMax - info.displayMin) * (r - info.rawMin) / span;
    // Rounds to multiples of the step counted from zero; a step of 0 leaves the value on the
    // straight line.
    if (info.displayStep > 0.0)
        v = std::round (v / info.displayStep) * info.displayStep;

    // An even raw range has no centre value, so the two values beside the middle of a linear
    // control show the exact middle of its display range (a pan's centre, a zero offset)
    // where that lies on the display step grid.
    if (info.valueCurveKind == static_cast<int> (A6ValueCurveKind::linear))
    {
        // The doubled distance from the centre, which stays a whole number where the centre itself
        // is not. For raw 0..127 it is 1 at both 63 and 64.
        const auto fromCentre = std::abs (2LL * (r - info.rawMin) - (info.rawMax - info.rawMin));
        const auto middle = (info.displayMin + info.displayMax) / 2.0;
        const auto onGrid = [&]
        {
            // Without a step there is no grid to miss, so the middle always qualifies.
            if (info.displayStep <= 0.0)
                return true;
            const auto steps = (middle - info.displayMin) / info.displayStep;
            return std::abs (steps - std::round (steps)) <= 1.0e-6;
        };
        // Raw 0..127 shown as -100..100 in steps of 1: 63 gives -0.79, rounded to -1, and 64 gives
        // 1; both then become 0. The distance limit keeps the jump within two steps. For a display
        // range of 0..127 the middle 63.5 is off the grid, so 63 and 64 keep their own values.
        if (fromCentre <= 1 && std::abs (v - middle) <= std::max (1.0e-6, 2.0 * info.displayStep) && onGrid())
            v = middle;
    }
    return v;
}
} // namespace

//==============================================================================
juce::String formatParameterDisplayValueText (const A6ParameterInfo& info, int raw,
                                              const ControlTextLookup& controlText)
{
    // The label rules come before the caller's lookup, so a control cannot override the text of a
    // labelled row.
    if (auto label = formatPanelDropdownValueText (info, raw); label.isNotEmpty())
        return label.toUpperCase();

    juce::String text;
    // The lookup is optional, and calling an empty std::function throws.
    if (controlText != nullptr)
        text = controlText (info, raw);
    if (text.isNotEmpty())
        return text.toUpperCase();

    const std::string_view id (info.id);
    switch (static_cast<A6ParameterKind> (info.kind))
    {
        case A6ParameterKind::toggle:
        case A6ParameterKind::latchedButton:
            // Clamped before the comparison, so with a range of 0..127 and an offRaw of 0 a raw
            // value of -5 still reads OFF.
            return clampA6ParameterRaw (info, raw) == info.offRaw ? "OFF" : "ON";
        case A6ParameterKind::momentaryButton:
            return "PRESS";
        case A6ParameterKind::enumButtons:
        {
            // choiceCount is held to the array's size so that the index stays inside it. Choices
            // must match exactly, unlike the label tables, which take the nearest entry; a raw
            // value between two choices reads CUSTOM.
            const auto count = std::clamp (info.choiceCount, 0, static_cast<int> (info.choices.size()));
            for (int i = 0; i < count; ++i)
                if (const auto& choice = info.choices[static_cast<std::size_t> (i)]; choice.raw == raw)
                    return juce::String (choice.label).toUpperCase();
            return "CUSTOM";
        }
        // Leaves the switch for the number and time rules below.
        case A6ParameterKind::continuous:
            break;
    }

    // Computed before the portamento test, but that test looks at the raw value, so display
    // rounding cannot turn a small portamento time into OFF.
    const auto value = rawToParameterDisplayValue (info, raw);
    if (isPortamentoTimeId (id) && raw <= info.rawMin)
        return "OFF";
    if (isEnvelopeTimeId (info.id))
        return formatEnvelopeTime (info.id, value).toUpperCase();
    return formatRowNumber (info, value);
}

juce::String formatPanelDropdownValueText (const A6ParameterInfo& info, int raw)
{
    // The id must not be null, since a string_view built from a C string reads up to its
    // terminator. The view is valid as long as the row's id is.
    const std::string_view id (info.id);
    if (id == "osc.nzext.source")
        return getClosestMappedText (raw, A6SourceSelectors::nzextSourceRaws, nzextSourceLabels);
    if (id == "postfilter.noiseext")
        return postFilterSourceText (raw);

    // The two full ids above are settled first; from here the prefix picks the family and the
    // suffix the setting within it.
    const auto suffix = suffixOf (id);
    if (lfoIndexOf (id) != 0)
        return lfoLabelText (info, suffix, raw);
    if (id.starts_with ("sh."))
        return sampleHoldLabelText (suffix, raw);
    if (envelopeIndexOf (id) != 0)
        return envelopeLabelText (info, suffix, raw);
    return {};
}

double rawToParameterDisplayValue (const A6ParameterInfo& info, int raw)
{
    // The id is tested before the curve kind, so an envelope time converts as a time whatever
    // curve its row names.
    if (isEnvelopeTimeId (info.id))
        return a6EnvelopeTimeRawToDisplayValue (info, raw);
    if (isA6ExactValueCurveKind (info.valueCurveKind))
        return a6ExactValueCurveRawToDisplay (info, raw);

    switch (static_cast<A6ValueCurveKind> (info.valueCurveKind))
    {
        case A6ValueCurveKind::semitoneDeadZone:
            return a6OscSemitoneRawToDisplay (raw);
        case A6ValueCurveKind::oscCentsLowerDisplay:
            return a6OscCentsRawToDisplay (raw);
        case A6ValueCurveKind::oscFineLowerDisplay:
            return a6OscFineRawToDisplay (raw);
        // Takes the linear kind and the kinds without a conversion of their own here. The centre
        // correction in linearDisplayValue applies to the linear kind alone.
        default:
            return linearDisplayValue (info, raw);
    }
}

juce::String getTriggerSourceTextForRawValue (int raw)
{
    const auto [category, type] = getA6NormalModSourceIdsForRawValue (raw);
    return A6ModRouting::getModSourceText (category, type);
}

juce::String getLfoStepSizeText (int raw)
{
    // Copied by length, so the label needs no terminator.
    const auto& label = A6StepSizes::labels()[static_cast<std::size_t> (A6StepSizes::nearestRowForRaw (raw))];
    return juce::String (label.data(), label.size());
}

// Maps raw to the display range without clamping, so raw values beyond the row's ends give counts
// beyond the display range. On a row of raw 0..100 shown as 0..200, raw 30 gives 60. With an empty
// raw range the raw value is itself the count.
juce::String formatEnvelopeLoopCountText (const A6ParameterInfo& info, int raw)
{
    auto count = static_cast<double> (raw);
    if (info.rawMax > info.rawMin)
        count = info.displayMin
                + static_cast<double> (raw - info.rawMin) / (info.rawMax - info.rawMin)
                      * (info.displayMax - info.displayMin);
    // Rounded before the special counts are tested, so 240.5 already reads SUSTAIN and 0.4 reads
    // OFF.
    const auto n = roundToIntHalfAwayFromZero (count);
    if (n <= 0)
        return "OFF";
    if (n == 241)
        return "SUSTAIN";
    if (n > 241)
        return "INFINITE";
    return juce::String (n);
}

juce::String formatKeyBaseText (int raw)
{
    return A6KeyNames::name (raw);
}

juce::String formatLfoDelayTextBoxValue (double displayValue)
{
    // Written as a negated comparison so that NaN reads OFF too instead of reaching the integer
    // conversion.
    if (! (displayValue > 0.0001))
        return "OFF";
    // The lower bound of 1 keeps a small delay from showing 0: 0.3 rounds to 0, becomes 1 unit and
    // reads "2 M". 499 units read "998 M", 500 read "1.00 S".
    const auto units = std::clamp (roundToIntHalfAwayFromZero (displayValue), 1, 65535);
    const auto milliseconds = units * 2;
    if (milliseconds < 1000)
        return juce::String (milliseconds) + " M";
    return formatDecimals (milliseconds / 1000.0, 2) + " S";
}

juce::String formatParameterNrpnText (const A6ParameterInfo& info)
{
    // Tested before the nrpn field, so whatever number this row carries is not shown.
    if (std::string_view (info.id) == "postfilter.noiseext")
        return "NRPN 2610 / 2611 / 2612";
    // Zero is a valid number and prints as "NRPN 0"; negative values alone mean that there is
    // none.
    if (info.nrpn < 0)
        return "NOT WIRED";
    return "NRPN " + juce::String (info.nrpn);
}

juce::String formatParameterRangeDisplayValue (const A6ParameterInfo& info, double displayValue)
{
    const std::string_view id (info.id);
    // A small tolerance stands in for zero because the display value is a double.
    if (displayValue <= 0.0001 && isPortamentoTimeId (id))
        return "OFF";
    if (isEnvelopeTimeId (info.id))
        return formatEnvelopeTime (info.id, displayValue);
    if (info.decimals <= 0)
        return juce::String (roundToIntHalfAwayFromZero (displayValue));
    return formatDecimals (displayValue, std::min (info.decimals, 4));
}

int getEnvelopeIndexFromParameterId (const juce::String& id)
{
    // The view carries the byte length and is used up within the call, so it does not outlive the
    // string.
    return envelopeIndexOf ({ id.toRawUTF8(), id.getNumBytesAsUTF8() });
}

int getLfoIndexFromParameterId (const juce::String& id)
{
    return lfoIndexOf ({ id.toRawUTF8(), id.getNumBytesAsUTF8() });
}

int getEnvelopeIndexFromParameterId (const char* id)
{
    // Null is answered here because a string_view must not be built from it.
    return id != nullptr ? envelopeIndexOf (id) : 0;
}

int getLfoIndexFromParameterId (const char* id)
{
    return id != nullptr ? lfoIndexOf (id) : 0;
}

juce::String formatEnvelopeCurveTextForRawValue (int raw)
{
    // Raw 1593 is 226 from EXP 3 and 227 from LOG 1, so it reads EXP 3; 1594 reads LOG 1.
    return getClosestMappedText (raw, envelopeCurveRawValues, envelopeCurveLabels);
}

juce::String envelopeLoopStartLabelForRawValue (int raw)
{
    // Raw 2999 reads DECAY 2 and 3000 reads SUSTAIN, which then holds up to the top through both
    // of its entries.
    return getClosestMappedText (raw, loopStartRawValues, loopStartLabels);
}

juce::String envelopeLoopEndLabelForRawValue (int raw)
{
    return getClosestMappedText (raw, loopEndRawValues, loopEndLabels);
}

juce::String envelopeLoopTypeLabelForRawValue (int raw)
{
    return getClosestMappedText (raw, loopTypeRawValues, loopTypeLabels);
}
} // namespace A6ValueText
