#pragma once

#include <juce_core/juce_core.h>

#include <optional>

// The rules behind a knob's custom range: reading the bounds a user typed,
// checking them against the knob's normal range, and printing values for the
// range popup. Kept free of widgets so that every rule is tested without a
// display.
namespace A6CustomRangeRules
{
// The messages of a rejected custom range, in the order the checks run.
inline constexpr const char* normalRangeUnavailable = "Normal range is unavailable.";
inline constexpr const char* minimumOutsideNormalRange = "Minimum must be within the normal range.";
inline constexpr const char* maximumOutsideNormalRange = "Maximum must be within the normal range.";
inline constexpr const char* minimumNotBelowMaximum = "Minimum must be less than maximum.";

// The popup's own messages for a field that holds no number.
inline constexpr const char* invalidMinimumText = "ENTER A VALID MINIMUM VALUE.";
inline constexpr const char* invalidMaximumText = "ENTER A VALID MAXIMUM VALUE.";

// Reads one typed bound. Blank text means "no bound" (`out` becomes empty).
// Otherwise the text, trimmed and with one trailing "%" dropped, must be a
// single plain decimal number: an optional sign, digits and at most one
// point. Anything else ("1.2.3", "5-3", "5abc", "1 2", "5%%") is rejected, so
// a typing slip never silently becomes some other value. `out` is only
// written on success.
bool parseOptionalValue (const juce::String& text, std::optional<double>& out);

// As parseOptionalValue, but a field that still shows the normal bound it was
// filled with counts as not given: the printed bound is rounded, and reading
// it back must not turn into a custom bound a hair inside the normal range.
bool parseBoundField (const juce::String& text, const juce::String& shownNormalText, std::optional<double>& out);

// A custom range checked against the normal range from `normalStart` to
// `normalEnd` (in either order: a range written from its high end, such as
// 0 to -48, is read with its bounds sorted).
struct Resolution
{
    juce::String error;              // empty when accepted
    bool clears = false;             // accepted, and nothing custom remains
    std::optional<double> minimum;   // the bounds to store when accepted
    std::optional<double> maximum;
};

// A bound within max(|range| x 1e-9, 1e-7) of the end it would replace is
// dropped; then the minimum, the maximum and their order are checked, in that
// order, so a bad minimum is reported before a bad maximum.
Resolution resolve (double normalStart, double normalEnd, std::optional<double> minimum,
                    std::optional<double> maximum, bool curveIsLinear);

// Checks bounds typed in display units against the normal range shown in
// display units (its two ends in either order). Empty when both are fine.
juce::String checkDisplayBounds (double displayStart, double displayEnd, std::optional<double> minimum,
                                 std::optional<double> maximum);

// Decimals that show every step of a range with this interval: the fewest of
// 0..5 for which interval x 10^d is whole (to 1e-6), else 6; -1 when the
// interval is not a positive finite number.
int decimalsForInterval (double interval);

// `value` with exactly `decimals` decimals; with none, as a whole number.
juce::String formatFixed (double value, int decimals);

// A slider value as the popup prints it: with the interval's decimals; with
// no interval, whole numbers without decimals and others with 3.
juce::String formatValue (double value, double interval);
} // namespace A6CustomRangeRules
