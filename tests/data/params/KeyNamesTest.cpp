/*
 * Checks key names at the octave edges, then holds the full list to the single-key lookup and to
 * having no duplicates.
 */
#include "data/params/A6KeyNames.h"

#include <gtest/gtest.h>

TEST (KeyNames, TheLowestOctaveKeepsItsSpaceAndTheRestCountFromZero)
{
    // The octave is key / 12 - 1: 69 gives 4 with remainder 9, so A4. Keys outside 0 to 127 take
    // the nearest end, so -5 reads as key 0.
    const std::pair<int, const char*> cases[] = {
        { 0, "C -1" }, { 1, "C# -1" }, { 11, "B -1" }, { 12, "C0" },  { 13, "C#0" },  { 60, "C4" },
        { 69, "A4" },  { 119, "B8" },  { 120, "C9" },  { 127, "G9" }, { -5, "C -1" }, { 300, "G9" },
    };
    for (const auto& [key, name] : cases)
        EXPECT_EQ (A6KeyNames::name (key), juce::String (name)) << key;

    const auto& all = A6KeyNames::all();
    ASSERT_EQ (all.size(), A6KeyNames::count);
    for (int key = 0; key < A6KeyNames::count; ++key)
        EXPECT_EQ (all[key], A6KeyNames::name (key));
    // Every name differs: a menu of keys never shows two alike.
    auto unique = all;
    unique.removeDuplicates (false);
    EXPECT_EQ (unique.size(), A6KeyNames::count);
}
