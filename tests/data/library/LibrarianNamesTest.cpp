#include "data/library/A6LibrarianNames.h"
#include "data/library/A6Library.h"

#include <gtest/gtest.h>

// The file's own scope: its using-directives stay out of the other test files
// compiled with it in one batch.
namespace LibrarianNamesTestFile
{

using namespace A6Librarian;

namespace
{
juce::String utf8 (const char* text)
{
    return juce::String::fromUTF8 (text);
}
} // namespace

TEST (LibrarianNames, TheA6NameRule)
{
    struct Case
    {
        juce::String name;
        juce::String expected;
    };
    const Case cases[] = {
        { "  Fat\tBass\r\n", "Fat Bass" },
        { "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOP" },
        // Non-ASCII letters are dropped, not replaced.
        { utf8 ("Gr\xc3\xb6\xc3\x9f"
                "e"),
          "Gre" },
        // The first 16 kept characters end in spaces: trimmed, shorter than 16.
        { "Strings         Pad", "Strings" },
        { "\xc3\xa9\xc3\xa9", "" },
        { " \t ", "" },
        // Line breaks count as spaces before the limit is applied.
        { "Pad\nOne", "Pad One" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (sanitizeA6AsciiName (c.name, 16), c.expected) << c.name;
    // The synth's limit holds whatever the caller asks.
    EXPECT_EQ (sanitizeA6AsciiName ("ABCDEFGHIJKLMNOPQRST", 40), "ABCDEFGHIJKLMNOP");
}

TEST (LibrarianNames, TheNameKey)
{
    EXPECT_EQ (normalizeLibraryNameKey ("\tMy  PAD\n"), "my pad");
    EXPECT_EQ (normalizeLibraryNameKey ("  Big   Bass "), "big bass");
    EXPECT_EQ (normalizeLibraryNameKey (" \t\r\n"), "");
    EXPECT_EQ (normalizeLibraryNameKey ("Warm \t\r\n Pad"), "warm pad");
}

TEST (LibrarianNames, FileStems)
{
    const auto letters = [] (int count, char first)
    {
        juce::String text;
        for (int i = 0; i < count; ++i)
            text += (juce::juce_wchar) (first + i % 26);
        return text;
    };
    const auto forty = letters (40, 'a');
    const auto ten = letters (10, 'A');

    struct Case
    {
        juce::String name;
        juce::String fallback;
        juce::String expected;
    };
    const Case cases[] = {
        { "  Big Bass (2)  ", "program-001", "Big-Bass-2" },
        { " - ", "program-001", "program-001" },
        { "", "mix-007", "mix-007" },
        { letters (60, 'a'), "x", letters (48, 'a') },
        // The limit counts every dash appended before runs are folded.
        { forty + "   " + ten, "x", forty + "-" + ten.substring (0, 5) },
        { forty + "          " + ten, "x", forty },
        { utf8 ("\xc3\xa9t\xc3\xa9"), "program-042", "t" },
        { utf8 ("\xc3\xa9\xc3\xa8"), "program-042", "program-042" },
        // Nothing of a path survives: no dots, no separators.
        { "../../etc/passwd", "program-000", "etcpasswd" },
        { "..", "program-000", "program-000" },
        { "a__b--c", "x", "a-b-c" },
        // The fallback is not filtered.
        { "!!!", "fall back!", "fall back!" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (makeLibraryFileStem (c.name, c.fallback), c.expected) << c.name;
}

TEST (LibrarianNames, BankDisplayNames)
{
    A6Library library;
    EXPECT_EQ (library.getBankDisplayNameForIndex (0), "USER");
    library.currentBankDisplayNames[4] = "  Live  Set\t";
    EXPECT_EQ (library.getBankDisplayNameForIndex (7), "Live  Set");
    EXPECT_EQ (library.getBankDisplayNameForIndex (-3), "USER");
    library.currentBankDisplayNames[2] = "    ";
    EXPECT_EQ (library.getBankDisplayNameForIndex (2), "PRESET2");
}

TEST (LibrarianNames, TagListsAndSlotNumbers)
{
    const auto list = stringArrayToVar (juce::StringArray { "bass", "mono" });
    ASSERT_TRUE (list.isArray());
    ASSERT_EQ (list.size(), 2);
    EXPECT_EQ (list[1].toString(), "mono");
    EXPECT_EQ (stringArrayToVar ({}).size(), 0);
    EXPECT_EQ (formatSlotNumber (7), "007");
    EXPECT_EQ (formatSlotNumber (120), "120");
}

} // namespace LibrarianNamesTestFile
