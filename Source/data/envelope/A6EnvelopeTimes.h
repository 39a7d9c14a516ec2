#pragma once

#include <juce_core/juce_core.h>

// How the envelope panel reads and writes its stage times. A time knob holds
// the raw stage time 0..4095; the envelope time table turns it into units of
// 2 ms. Rows that can switch their stage off let the knob reach 0 ("OFF");
// the others start at raw 1.
namespace A6EnvelopeTimes
{
// Below this a knob value counts as 0.
inline constexpr double zeroThreshold = 0.0001;
inline constexpr double secondsPerUnit = 0.002;

// The raw time a knob value stands for: 0 on a zero-allowed knob at (or
// below) zeroThreshold, else the value rounded into 1..4095. A raw 0 on a
// knob without an off position therefore reads as raw 1.
int knobValueToRaw (double knobValue, bool zeroTimeAllowed);

// The stage time in units that a knob value stands for: 0 for a stage that
// is off, else the table read at knobValueToRaw, 1..65535. The smooth time is
// read the same way, with zero not allowed.
double knobValueToUnits (double knobValue, bool zeroTimeAllowed);

// The text of a time in (possibly fractional) units: whole milliseconds
// below one second ("640 ms"; anything below 1 unit reads 2 ms), else seconds
// with two decimals ("1.50 s", "131.07 s"). The units are not rounded first,
// so 499.8 units (0.9996 s) read "1000 ms".
juce::String formatUnits (double units);

// The text of a knob value: "OFF" where zero is allowed and the knob is at
// 0, else formatUnits of its stage time.
juce::String formatKnobValue (double knobValue, bool zeroTimeAllowed);

// The seconds a custom-range popup shows for a knob value, and the knob value
// for typed seconds. Zero stays zero only where the knob can reach it; every
// other time is at least raw 1, the shortest stage that is not off (the time
// table gives raw 0 for one unit, which on these knobs is OFF or below the
// range).
double knobValueToSeconds (double knobValue, bool zeroTimeAllowed);
double secondsToKnobValue (double seconds, bool zeroTimeAllowed);

// The time response of the knobs: 1 LINEAR, 2 LOGARITHMIC (raw 512 at half
// travel), anything else LOGARITHMIC+ (raw 128 at half travel). The skew
// factor of a range minimum..4095, never symmetric.
double responsivenessSkew (int responsiveness, double minimum);
} // namespace A6EnvelopeTimes
