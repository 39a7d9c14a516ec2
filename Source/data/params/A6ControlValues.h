#pragma once

#include "data/params/A6Parameters.h"

#include <juce_core/juce_core.h>

#include <optional>

// What a parameter control puts around the value model: rounding to the
// row's display step and the centre snap, the value texts, the travel of its
// knob and slider, reading typed values, and the next value of each button
// gesture. The raw value is the only truth; every display value and text is
// derived from it here, with the row's own display range. A custom display
// range only narrows how far the widgets travel, so nothing here looks at it
// except the widget positions. Pure functions: any thread.
namespace A6ControlValues
{
// The row's display range with its ends in order (a few rows run from their
// high end, such as 0 to -48).
struct DisplayBounds
{
    double lower = 0.0;
    double upper = 0.0;
};
DisplayBounds rowDisplayBounds (const A6ParameterInfo& info);

// The display value of a raw value (clamped to the raw range): the row's
// conversion, rounded to its display step, a bipolar centre shown exactly,
// and held to the row's display range. Never -0.
double rawToDisplay (const A6ParameterInfo& info, int raw);

// The raw value of a display value, within the raw range. The linear family
// always maps over the row's full display range.
int displayToRaw (const A6ParameterInfo& info, double display);

// Whether the slider, respectively the knob, travels in raw steps rather than
// in display units: envelope times, the envelope-time curve and the two
// filter frequencies; the knob also for the oscillator semitones.
bool usesRawSliderTravel (const A6ParameterInfo& info);
bool usesRawKnobTravel (const A6ParameterInfo& info);

// Envelope times and the envelope-time curve, which the range popup edits in
// seconds (one display unit is 2 ms).
bool isEnvelopeTimeControl (const A6ParameterInfo& info);
inline constexpr double secondsPerEnvelopeTimeUnit = 0.002;

// A display value as the value label prints it: "OFF" for a portamento time
// at 0, envelope times as times, else the row's decimals.
juce::String formatDisplayValue (const A6ParameterInfo& info, double display);

// The value label's text for a raw value, by kind: the formatted display
// value, "Off"/"On", the matching choice label (else "Custom"), or "Press".
juce::String getValueText (const A6ParameterInfo& info, int raw);

// Reads one typed number: trimmed, one trailing "%" dropped, then a single
// plain decimal number. Empty text, letters, "1.2.3" or "5abc" give false
// and leave `out` alone.
bool parseDisplayValueText (const juce::String& text, double& out);

//==============================================================================
// Widget travel

// The range a knob or slider travels over for the display range in force
// (its ends in any order): raw travel runs between the raw values of its ends
// in steps of 1, display travel between the ends in display steps. `start` is
// never above `end`.
struct Travel
{
    double start = 0.0;
    double end = 0.0;
    double interval = 0.0;
    bool inRawUnits = false;
};
Travel getTravel (const A6ParameterInfo& info, bool rawTravel, double activeMinimum, double activeMaximum);

// Where a widget with that travel stands for a raw value.
double getWidgetValueForRaw (const A6ParameterInfo& info, const Travel& travel, int raw);

// The raw value a widget gesture with that travel stands for: the value is
// held to the travel, then read as raw or converted.
int getRawForWidgetValue (const A6ParameterInfo& info, const Travel& travel, double value);

//==============================================================================
// Gestures

bool isPulseWidthRow (const A6ParameterInfo& info);
// A pulse-width drag catches on the square-wave centre: within 2 of it the
// value becomes the centre, unless Shift is held. Other rows pass through.
double applyPulseWidthCatch (const A6ParameterInfo& info, double display, double squareWidthCenter, bool shiftHeld);

// The saw-mode cycle button: 1 -> 2 -> 0, anything else -> 1.
int nextSawModeRaw (int raw);

// The post-filter source selector shows a code 0..7 (three switches); its
// cycle button steps 0 -> 1 -> ... -> 7 -> 0.
int getSourceCycleCode (int raw);
int nextSourceCycleRaw (int raw);

// The raw value a row takes when a load gives it no value of its own: the on
// raw of a momentary button, the first choice of an enum row, else the off raw.
int getDefaultRaw (const A6ParameterInfo& info);

// The display value a continuous control starts at: its display minimum, 0
// for a range across zero, 50 for exactly 0..100, the square-wave centre for
// the two pulse widths.
double getStartingDisplayValue (const A6ParameterInfo& info, double squareWidthCenter);

// The raw value a new parameter control holds: a continuous row at its
// starting display value, any other at its default raw.
int getStartingRaw (const A6ParameterInfo& info, double squareWidthCenter);

// The arrow keys' step (direction above or below 0): one raw step for
// continuous rows, the other state of a two-state row, the next or previous
// choice of an enum row, clamped to the raw range. Nothing for direction 0, a
// momentary button or an enum row without choices.
std::optional<int> getKeyboardNudgeRaw (const A6ParameterInfo& info, int currentRaw, int direction);
} // namespace A6ControlValues
