#pragma once

#include "data/params/A6Parameters.h"

#include <juce_core/juce_core.h>

#include <array>
#include <cstddef>
#include <cstdlib>
#include <functional>

// The short texts the window shows for raw values of table parameters: waveform shapes,
// polarities, trigger sources and types, clock sources, step sizes, envelope loop stages,
// loop counts and types, key base notes and noise sources, and the number or time text of
// every other row. The details sidebar, the macro knobs, the morph slots, the MIDI-control
// display, the performance page's readouts and the bass generator all read them here, so
// one value reads the same everywhere. Pure functions over constant tables: any thread.
namespace A6ValueText
{
// The text a parameter's own control shows for a raw value, empty when it has none. The
// window passes its control lookup; without one the rules of the table row alone apply.
using ControlTextLookup = std::function<juce::String (const A6ParameterInfo& info, int raw)>;

//==============================================================================
// The label of the raw value nearest to raw, the earlier (lower) entry on a tie; a raw
// value outside the table's span takes the first or the last label (nothing is clamped).
// A null label gives an empty text.
template <std::size_t N>
juce::String getClosestMappedText (int raw, const std::array<int, N>& rawValues,
                                   const std::array<const char*, N>& labels)
{
    static_assert (N > 0);
    std::size_t best = 0;
    auto bestDistance = std::abs (static_cast<long long> (raw) - rawValues[0]);
    for (std::size_t i = 1; i < N; ++i)
    {
        const auto distance = std::abs (static_cast<long long> (raw) - rawValues[i]);
        if (distance < bestDistance)
        {
            best = i;
            bestDistance = distance;
        }
    }
    return labels[best] != nullptr ? juce::String (labels[best]) : juce::String();
}

//==============================================================================
// The value text of a table parameter, upper case: its label text when it has one (see
// formatPanelDropdownValueText), else its control's text, else the text the row's kind
// and range give ("OFF"/"ON", "PRESS", a choice label or "CUSTOM", a time or a number).
juce::String formatParameterDisplayValueText (const A6ParameterInfo& info, int raw,
                                              const ControlTextLookup& controlText = nullptr);

// The label of a labelled setting (noise sources, LFO and sample-and-hold shapes, sources,
// clocks and step sizes, envelope curves, triggers, loops, reset and key base) or the unit
// text of an envelope time or level; empty for every other parameter.
juce::String formatPanelDropdownValueText (const A6ParameterInfo& info, int raw);

// The display value the texts are built from. Envelope times, the exact percent curves and
// the oscillator tuning bands convert as the synth does; every other row takes the straight
// line between its ends, rounded to its display step, with a centre raw value showing the
// exact middle of the display range. Tempo, rates and frequencies therefore read linearly
// here: the measured curves are the parameter control's business.
double rawToParameterDisplayValue (const A6ParameterInfo& info, int raw);

// The modulation-source name of a trigger or sample source raw value (held to 0..4095).
juce::String getTriggerSourceTextForRawValue (int raw);

// The label of the step size nearest to raw ("QUARTER NOTE", "124 BARS", ...).
juce::String getLfoStepSizeText (int raw);

// "OFF", "1".."240", "SUSTAIN" (241) or "INFINITE" (above 241), from the row's display range.
juce::String formatEnvelopeLoopCountText (const A6ParameterInfo& info, int raw);

// MIDI key number (held to 0..127) as note and octave: "C -1" .. "B -1", then "C0" .. "G9".
juce::String formatKeyBaseText (int raw);

// An LFO delay in units of 2 ms: "OFF", whole milliseconds with " M" below one second,
// else seconds with two decimals and " S" (at most 131.07 S).
juce::String formatLfoDelayTextBoxValue (double displayValue);

// "NRPN <n>", "NOT WIRED" for a row without NRPN; the post-filter source selector, which
// the synth sets with three switches, lists all three.
juce::String formatParameterNrpnText (const A6ParameterInfo& info);

// One end of the row's display range as the RANGE item shows it: "OFF" for a portamento or
// switchable envelope stage at zero, a time for envelope times (lower-case units), else the
// number with at most four decimals.
juce::String formatParameterRangeDisplayValue (const A6ParameterInfo& info, double displayValue);

// 1, 2 or 3 for an id starting "env1." .. "env3." ("lfo1." .. "lfo3."), else 0; exact case.
int getEnvelopeIndexFromParameterId (const juce::String& id);
int getLfoIndexFromParameterId (const juce::String& id);
// The same for a table row's id (no juce::String is built).
int getEnvelopeIndexFromParameterId (const char* id);
int getLfoIndexFromParameterId (const char* id);

//==============================================================================
// The envelope vocabulary by raw value; the decoder's log lines, the envelope loop report
// and the interface texts read the same tables.
juce::String formatEnvelopeCurveTextForRawValue (int raw);
juce::String envelopeLoopStartLabelForRawValue (int raw);
juce::String envelopeLoopEndLabelForRawValue (int raw);
juce::String envelopeLoopTypeLabelForRawValue (int raw);

// The nine envelope curve shapes and the six trigger types (the LFO, sample-and-hold and
// envelope trigger polarity, and the arpeggiator trigger type) by raw value.
inline constexpr std::array<int, 9> envelopeCurveRawValues { 0, 457, 913, 1367, 1820, 2276, 2732, 3187, 3641 };
inline constexpr std::array<const char*, 9> envelopeCurveLabels {
    "LINEAR", "EXP 1", "EXP 2", "EXP 3", "LOG 1", "LOG 2", "LOG 3", "S-CURVE 1", "S-CURVE 2",
};

inline constexpr std::array<int, 6> triggerTypeRawValues { 0, 800, 1600, 2500, 3200, 4095 };
inline constexpr std::array<const char*, 6> triggerTypeLabels {
    "NEGATIVE", "BI-POLAR", "POSITIVE", "ABSOLUTE NEGATIVE", "ABSOLUTE BI-POLAR", "ABSOLUTE POSITIVE",
};
} // namespace A6ValueText
