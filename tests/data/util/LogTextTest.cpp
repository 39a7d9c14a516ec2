/*
 * Covers how a growing log text is cut back. A cheap running count decides whether the text is
 * worth measuring; trim then measures it, returns a shorter replacement only above 50,000
 * characters, and reports the true count either way. A replacement is a marker line followed by at
 * most the last 32,000 characters, starting at a whole line where possible.
 */
#include "data/util/A6LogText.h"

#include <gtest/gtest.h>

namespace
{
// The line break counts toward lineLength, so the text is exactly lineCount * lineLength
// characters long.
juce::String repeatedLines (int lineCount, int lineLength)
{
    juce::String line = juce::String::repeatedString ("x", lineLength - 1) + "\n";
    return juce::String::repeatedString (line, lineCount);
}
} // namespace

TEST (LogText, OnlyACountAboveTheThresholdMeasuresTheText)
{
    EXPECT_FALSE (A6LogText::countPassesThreshold (50000));
    EXPECT_TRUE (A6LogText::countPassesThreshold (50001));
}

TEST (LogText, ExactlyTheThresholdIsKeptWhole)
{
    const auto text = repeatedLines (500, 100);
    ASSERT_EQ (text.length(), 50000);
    const auto trim = A6LogText::trim (text);
    EXPECT_FALSE (trim.replacement.has_value());
    EXPECT_EQ (trim.characterCount, 50000);
}

TEST (LogText, OneCharacterMoreCutsToTheMarkerAndWholeLines)
{
    const auto text = repeatedLines (500, 100) + "y";
    const auto trim = A6LogText::trim (text);
    ASSERT_TRUE (trim.replacement.has_value());
    const auto& kept = *trim.replacement;

    // The cut start (50,001 - 32,000 = 18,001) lies inside line 181; the kept
    // text begins with line 182, a complete line.
    EXPECT_TRUE (kept.startsWith ("[older diagnostic log discarded]\nxxxx"));
    const auto afterMarker = kept.fromFirstOccurrenceOf ("\n", false, false);
    EXPECT_EQ (afterMarker, text.substring (18100));
    EXPECT_EQ (trim.characterCount, kept.length());
    EXPECT_EQ (trim.characterCount, 33 + 31901);
}

TEST (LogText, ALineLongerThanTheKeptTailIsCutInTheMiddle)
{
    // The cut start, 60,000 - 32,000 = 28,000, lies past the last line break at 19,999, so there
    // is no later line to begin with.
    const auto text = repeatedLines (20, 1000) + juce::String::repeatedString ("z", 40000);
    ASSERT_EQ (text.length(), 60000);
    const auto trim = A6LogText::trim (text);
    ASSERT_TRUE (trim.replacement.has_value());
    EXPECT_EQ (*trim.replacement,
               juce::String (A6LogText::discardedMarker) + juce::String::repeatedString ("z", 32000));
    EXPECT_EQ (trim.characterCount, 33 + 32000);
}

TEST (LogText, ALineBreakAsTheLastCharacterIsNoPlaceToCut)
{
    // The only line break is the final character. Cutting after it would keep nothing but the
    // marker, so the tail stays at its full 32,000.
    const auto text = juce::String::repeatedString ("w", 50000) + "\n";
    const auto trim = A6LogText::trim (text);
    ASSERT_TRUE (trim.replacement.has_value());
    EXPECT_EQ (trim.replacement->length(), 33 + 32000);
    EXPECT_TRUE (trim.replacement->endsWith ("w\n"));
}

TEST (LogText, AnOverestimatedCountOnlyResynchronises)
{
    const auto text = repeatedLines (10, 50);
    const auto trim = A6LogText::trim (text);
    EXPECT_FALSE (trim.replacement.has_value());
    // The measured length comes back even without a cut, so a caller can correct its running
    // count.
    EXPECT_EQ (trim.characterCount, 500);
}

TEST (LogText, LengthsAreCharactersNotBytes)
{
    // 30,000 two-byte characters are 60,000 bytes but only 30,000 characters.
    const auto accented = juce::String::repeatedString (juce::String (juce::CharPointer_UTF8 ("\xc3\xa9")), 30000);
    ASSERT_EQ (accented.getNumBytesAsUTF8(), (size_t) 60000);
    EXPECT_FALSE (A6LogText::trim (accented).replacement.has_value());

    // 52,000 characters in two-character lines: the cut start, 20,000, is itself the start of a
    // line.
    const auto longer = juce::String::repeatedString (juce::String (juce::CharPointer_UTF8 ("\xc3\xa9\n")), 26000);
    const auto trim = A6LogText::trim (longer);
    ASSERT_TRUE (trim.replacement.has_value());
    EXPECT_EQ (trim.characterCount, trim.replacement->length());
    EXPECT_LE (trim.characterCount, 33 + 32000);
}
