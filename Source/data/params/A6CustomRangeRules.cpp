/*
 * Reads typed bounds into optionals, checks them against a normal range and prints values back as
 * text. An empty optional means "the normal end applies" throughout, so the parsers, resolve and
 * checkDisplayBounds agree on what a missing bound is. resolve answers through its Resolution: an
 * error, the clears flag, or the bounds to keep. The printing side chooses its decimals from the
 * interval first and then formats. No state is kept between calls.
 */
#include "data/params/A6CustomRangeRules.h"

#include "data/util/JsonNumbers.h"

#include <cmath>

namespace A6CustomRangeRules
{
namespace
{
bool isPlainDecimalNumber (const juce::String& text)
{
    auto p = text.getCharPointer();
    if (*p == '+' || *p == '-')
        ++p;

    int digits = 0;
    int points = 0;
    for (; ! p.isEmpty(); ++p)
    {
        const auto c = *p;
        if (c >= '0' && c <= '9')
            ++digits;
        else if (c == '.' && points == 0)
            ++points;
        else
            return false;
    }
    // A lone sign or point has no digit and fails here; "5." and ".5" pass this test.
    return digits > 0;
}

bool withinTolerance (double a, double b, double tolerance)
{
    return std::abs (a - b) <= tolerance;
}
} // namespace

bool parseOptionalValue (const juce::String& text, std::optional<double>& out)
{
    auto trimmed = text.trim();
    if (trimmed.isEmpty())
    {
        out.reset();
        return true;
    }

    // The blank test has already run, so a lone "%" ends up as empty text and is rejected for want
    // of digits instead of being read as "no bound".
    if (trimmed.endsWithChar ('%'))
        trimmed = trimmed.dropLastCharacters (1).trimEnd();

    if (! isPlainDecimalNumber (trimmed))
        return false;

    const auto value = JsonNumbers::leadingNumber (trimmed);
    if (! value.has_value())
        return false;

    out = *value;
    return true;
}

bool parseBoundField (const juce::String& text, const juce::String& shownNormalText, std::optional<double>& out)
{
    if (text.trim() == shownNormalText.trim() && shownNormalText.trim().isNotEmpty())
    {
        out.reset();
        return true;
    }
    return parseOptionalValue (text, out);
}

Resolution resolve (double normalStart, double normalEnd, std::optional<double> minimum,
                    std::optional<double> maximum, bool curveIsLinear)
{
    Resolution result;
    if (! std::isfinite (normalStart) || ! std::isfinite (normalEnd) || normalStart == normalEnd)
    {
        result.error = normalRangeUnavailable;
        return result;
    }

    const auto lo = juce::jmin (normalStart, normalEnd);
    const auto hi = juce::jmax (normalStart, normalEnd);

    if (! minimum.has_value() && ! maximum.has_value() && curveIsLinear)
    {
        result.clears = true;
        return result;
    }

    // The floor matters for narrow ranges: 0 to 4095 gives 4.095e-6, while 0 to 1 would give 1e-9
    // and takes 1e-7.
    const auto tolerance = juce::jmax (std::abs (hi - lo) * 1.0e-9, 1.0e-7);
    // Dropping near-end bounds must come before the range checks: with a low end of 0, a minimum
    // of -5e-8 is taken as the normal end, not reported as outside. NaN never compares as near, so
    // it stays and meets the isfinite test.
    if (minimum.has_value() && withinTolerance (*minimum, lo, tolerance))
        minimum.reset();
    if (maximum.has_value() && withinTolerance (*maximum, hi, tolerance))
        maximum.reset();

    if (minimum.has_value() && (! std::isfinite (*minimum) || *minimum < lo || *minimum > hi))
    {
        result.error = minimumOutsideNormalRange;
        return result;
    }

    // Repeated because the step above may have emptied both bounds. With a curve that is not
    // linear the code goes on and accepts with empty bounds and clears left false, so the curve
    // still counts as custom.
    if (! minimum.has_value() && ! maximum.has_value() && curveIsLinear)
    {
        result.clears = true;
        return result;
    }

    if (maximum.has_value() && (! std::isfinite (*maximum) || *maximum < lo || *maximum > hi))
    {
        result.error = maximumOutsideNormalRange;
        return result;
    }

    // A missing bound takes part as its normal end, so a minimum typed exactly at the high end
    // passes the range check but fails here. Equal bounds are rejected too.
    if (maximum.value_or (hi) <= minimum.value_or (lo))
    {
        result.error = minimumNotBelowMaximum;
        return result;
    }

    result.minimum = minimum;
    result.maximum = maximum;
    return result;
}

juce::String checkDisplayBounds (double displayStart, double displayEnd, std::optional<double> minimum,
                                 std::optional<double> maximum)
{
    const auto lower = juce::jmin (displayStart, displayEnd);
    const auto upper = juce::jmax (displayStart, displayEnd);
    // NaN makes both comparisons false, so it needs the explicit isfinite test.
    const auto outside = [lower, upper] (double v) { return ! std::isfinite (v) || v < lower || v > upper; };

    if (minimum.has_value() && outside (*minimum))
        return minimumOutsideNormalRange;
    if (maximum.has_value() && outside (*maximum))
        return maximumOutsideNormalRange;
    return {};
}

juce::String formatFixed (double value, int decimals)
{
    // The framework prints a double with no decimals in its shortest form,
    // which turns large values into exponent notation the popup cannot read
    // back; whole numbers are printed as integers instead.
    if (decimals <= 0 && std::isfinite (value) && std::abs (value) < 1.0e15)
        return juce::String ((juce::int64) std::llround (value));

    // A value that rounds to zero is printed without a minus sign: the
    // popup shows "-0.0" as a bound otherwise.
    const auto scale = std::pow (10.0, juce::jmax (decimals, 1));
    // With one decimal, -0.04 scales to -0.4 and rounds to -0.0, which equals 0.0, so the sign is
    // removed.
    if (std::isfinite (value) && std::round (value * scale) == 0.0)
        value = 0.0;
    return juce::String (value, juce::jmax (decimals, 1));
}

int decimalsForInterval (double interval)
{
    if (! std::isfinite (interval) || interval <= 0.0)
        return -1;

    auto scaled = interval;
    for (int decimals = 0; decimals <= 5; ++decimals)
    {
        // An interval of 0.25 is tried as 0.25, 2.5 and 25, which gives 2 decimals. The tolerance
        // absorbs the binary error that repeated multiplication leaves.
        if (withinTolerance (scaled, std::round (scaled), 1.0e-6))
            return decimals;
        scaled *= 10.0;
    }
    return 6;
}

juce::String formatValue (double value, double interval)
{
    const auto decimals = decimalsForInterval (interval);
    if (decimals >= 0)
        return formatFixed (value, decimals);

    if (std::isfinite (value) && withinTolerance (value, std::round (value), 1.0e-6))
        return juce::String ((juce::int64) std::llround (value));
    return juce::String (value, 3);
}
} // namespace A6CustomRangeRules
