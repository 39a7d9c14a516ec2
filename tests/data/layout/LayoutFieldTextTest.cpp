/*
 * Checks how text and numbers are converted for the fields of a layout file: line breaks to and
 * from a written backslash and n, and numbers from whatever a field starts with.
 */
#include "data/layout/LayoutFieldText.h"

#include <gtest/gtest.h>

#include <limits>

TEST (LayoutFieldText, LineBreaksTravelAsBackslashN)
{
    // A carriage return with its line feed becomes one break, so it does not come back from
    // toText.
    EXPECT_EQ (LayoutFieldText::fromText ("two\nlines\r\nthree"), juce::String ("two\\nlines\\nthree"));
    EXPECT_EQ (LayoutFieldText::toText ("two\\nlines"), juce::String ("two\nlines"));
    EXPECT_EQ (LayoutFieldText::toText (""), juce::String());
}

TEST (LayoutFieldText, NumbersAreReadFromTheStartOfTheField)
{
    // Text without leading digits gives 0, and integers out of range stop at the limits of int.
    const std::pair<const char*, int> integers[] = {
        { "", 0 },
        { "5", 5 },
        { "12abc", 12 },
        { "  -40", -40 },
        { "+7", 7 },
        { "abc", 0 },
        { "-", 0 },
        { "4.9", 4 },
        { "99999999999999", std::numeric_limits<int>::max() },
        { "-99999999999999", std::numeric_limits<int>::min() },
    };
    for (const auto& [text, expected] : integers)
        EXPECT_EQ (LayoutFieldText::leadingInteger (text), expected) << text;

    EXPECT_EQ (LayoutFieldText::leadingNumber ("12.5x"), 12.5f);
    EXPECT_EQ (LayoutFieldText::leadingNumber ("."), 0.0f);
    // Unlike the integers, a number too large for a float gives 0.
    EXPECT_EQ (LayoutFieldText::leadingNumber ("1e999"), 0.0f);
    // A layout file is text from outside: an exponent of more digits than an
    // int holds is refused, not handed to JUCE's reader.
    EXPECT_EQ (LayoutFieldText::leadingNumber ("1e99999999999"), 0.0f);
    // The exponent is applied to all the digits: 2e-20 times 1e19 is 0.2.
    EXPECT_EQ (LayoutFieldText::leadingNumber ("0.00000000000000000002e19"), 0.2f);
}
