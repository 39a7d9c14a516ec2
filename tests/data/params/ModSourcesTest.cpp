/*
 * Holds the modulation source table a6NormalModSources and the lookups built on it to one another.
 * A source can be given as a name, a category and type pair, a menu item, a raw value, a band
 * start or a source code, and the tests follow each of these back to the same table row. The
 * table's own order and uniqueness are checked too, since the lookups depend on them. Menus come
 * in a standard and an arpeggiator form; they share ids but may differ in raw values, so a raw has
 * to be read in the form it was sent in.
 */
#include "data/params/A6ModRouting.h"
#include "data/params/A6ModSources.h"

#include <gtest/gtest.h>

#include <set>

using A6ModSources::MenuForm;

namespace
{
// Reduces a menu to its texts in order, so that a whole menu can be compared in one expectation.
std::vector<juce::String> texts (const std::vector<A6ModSources::MenuItem>& items)
{
    std::vector<juce::String> result;
    for (const auto& item : items)
        result.push_back (item.text);
    return result;
}
} // namespace

TEST (ModSources, OneTableInTheSynthsOrder)
{
    // insert returns false in second for an entry that is already there, which is how the loop
    // below notices a duplicate pair or name.
    std::set<std::pair<int, int>> pairs;
    std::set<juce::String> names;
    for (std::size_t i = 0; i < a6NormalModSources.size(); ++i)
    {
        const auto& source = a6NormalModSources[i];
        // Integer form of i * 4095 / 79 rounded up: row 6 gives (24570 + 78) / 79 = 312, the start
        // of its band.
        EXPECT_EQ (source.raw, static_cast<int> ((i * 4095 + 78) / 79)) << "row " << i;
        if (i > 0)
        {
            // The synth's raws must rise strictly; two rows with the same one could not be told
            // apart when a raw is read back.
            EXPECT_GT (source.synthRaw, a6NormalModSources[i - 1].synthRaw) << "row " << i;
        }
        // The two raws of a row differ by 2 at most while neighbouring rows are about 52 apart, so
        // either one is nearest to its own row.
        EXPECT_LE (std::abs (source.raw - source.synthRaw), 2) << "row " << i;
        EXPECT_TRUE (pairs.insert ({ source.sourceCategory, source.sourceType }).second) << "row " << i;
        EXPECT_TRUE (names.insert (source.name).second) << "row " << i;
    }
    // The synth's order is not the categories' order.
    EXPECT_STREQ (a6NormalModSources[14].name, "SAMPLE AND HOLD LVL");
    EXPECT_EQ (a6NormalModSources[14].sourceCategory, 5);
    EXPECT_STREQ (a6NormalModSources[71].name, "MIDI CC A");
    EXPECT_EQ (a6NormalModSources[71].sourceType, 3);
    EXPECT_EQ (a6NormalModSources[6].synthRaw, 310); // MOD WHEEL
    EXPECT_EQ (a6NormalModSources[6].raw, 312);
    EXPECT_EQ (a6NormalModSources.back().synthRaw, 4042); // MIDI CC H
}

// Every way a source is named or coded leads back to that same source.
TEST (ModSources, EveryRepresentationReadsBackTheSameSource)
{
    for (int row = 0; row < A6ModSources::sourceCount; ++row)
    {
        const auto& source = a6NormalModSources[static_cast<size_t> (row)];
        const auto ids = std::make_pair (source.sourceCategory, source.sourceType);
        SCOPED_TRACE (source.name);

        // Name and pair.
        EXPECT_EQ (A6ModSources::findSourceNamed (source.name), &source);
        EXPECT_EQ (A6ModSources::findSource (ids.first, ids.second), &source);
        EXPECT_EQ (A6ModRouting::getModSourceText (ids.first, ids.second), source.name);

        // The menus: the source sits in its category's menu under its type id.
        const auto menu = A6ModSources::getTypeMenu (A6ModSources::getCategoryName (ids.first), MenuForm::standard);
        // Type ids count from 1 and double as positions in the standard menu. The size is asserted
        // first because the next line indexes with the id.
        ASSERT_GE (static_cast<int> (menu.size()), ids.second);
        const auto& item = menu[static_cast<size_t> (ids.second - 1)];
        EXPECT_EQ (item.text, source.name);
        EXPECT_EQ (item.id, ids.second);
        EXPECT_EQ (item.raw, source.synthRaw);

        // The synth's own raw, as the trigger and sample-and-hold panels send it.
        const auto sent = A6ModSources::getRawValueForSourceText (source.name, MenuForm::standard);
        EXPECT_EQ (sent, source.synthRaw);
        // The row comes from the nearest synthRaw, so a raw that was sent leads back to exactly
        // the row it was taken from.
        EXPECT_EQ (A6ModSources::getRowForRawValue (sent), row);

        // The band start, as the mod routings send it.
        EXPECT_EQ (getA6NormalModSourceRawValue (ids.first, ids.second), source.raw);
        EXPECT_EQ (getA6NormalModSourceIdsForRawValue (source.raw), ids);
        // The raw is made for an oscillator tab and read for an LFO tab on purpose: both must use
        // the same coding.
        EXPECT_EQ (A6ModRouting::getModSourceIdsForRawValue (
                       "LFO 2 MOD", *A6ModRouting::getModSourceRawValue ("OSC1 MOD1", ids.first, ids.second)),
                   ids);

        // The program dump's source code.
        EXPECT_EQ (A6ModSources::getSynthRawForSourceCode (row + 1), source.synthRaw);

        // The menus' own order and the sample-and-hold mod tab's coding of it.
        const auto index = A6ModRouting::getSourceIndex (ids.first, ids.second);
        ASSERT_TRUE (index.has_value());
        EXPECT_EQ (A6ModRouting::getSourceIdsForIndex (*index), ids);
        // This tab codes the source by its menu index, so the raw must be written and read under
        // the same tab name.
        EXPECT_EQ (A6ModRouting::getModSourceIdsForRawValue (
                       "S&H MOD", *A6ModRouting::getModSourceRawValue ("S&H MOD", ids.first, ids.second)),
                   ids);

        // The arpeggiator's menus, where they offer the source.
        const auto arpeggiatorMenu =
            A6ModSources::getTypeMenu (A6ModSources::getCategoryName (ids.first), MenuForm::arpeggiator);
        // A source the arpeggiator does not offer finds no match here and is passed over without a
        // failure. For an offered one the id stays the standard one, but the raw may be another,
        // so it is read back with the arpeggiator form.
        for (const auto& offered : arpeggiatorMenu)
        {
            if (offered.text != source.name)
                continue;
            EXPECT_EQ (offered.id, ids.second);
            EXPECT_EQ (A6ModSources::getRawValueForSourceText (source.name, MenuForm::arpeggiator), offered.raw);
            EXPECT_EQ (A6ModSources::getRowForRawValue (offered.raw, MenuForm::arpeggiator), row);
        }
    }
}

TEST (ModSources, RawValuesReadAsTheNearestSource)
{
    struct Case
    {
        int raw;
        int category, type;
    };
    // Distance is measured to synthRaw, not to the band starts. Raw 337 shows it: the band starts
    // 312 and 363 have their middle at 337.5, which would still give source 2, 1, yet 2, 2 is
    // expected. Raws below the first or above the last source take that end source.
    const Case cases[] = {
        { -7, 1, 1 },    { 0, 1, 1 },      { 26, 1, 1 },     { 27, 1, 2 },     { 52, 1, 2 },     { 310, 2, 1 },
        { 336, 2, 1 },   { 337, 2, 2 },    { 362, 2, 2 },    { 363, 2, 2 },    { 3938, 11, 8 },  { 3937, 11, 8 },
        { 3912, 11, 7 }, { 4042, 11, 10 }, { 4044, 11, 10 }, { 4095, 11, 10 }, { 5000, 11, 10 },
    };
    for (const auto& c : cases)
        EXPECT_EQ (getA6NormalModSourceIdsForRawValue (c.raw), std::make_pair (c.category, c.type)) << c.raw;

    EXPECT_EQ (A6ModSources::getRowForRawValue (26), 0);
    EXPECT_EQ (A6ModSources::getRowForRawValue (27), 1);
    EXPECT_EQ (A6ModSources::getRowForRawValue (4095), A6ModSources::sourceCount - 1);
    // Halfway between two sources (VOX KEY ON VEL 104, VOX KEY OFF VEL 156) reads as the lower.
    EXPECT_EQ (A6ModSources::getRowForRawValue (130), 2);

    // A pair that names no source gives -1, because 0 is a real raw. LFOS has only three types,
    // and there are twelve categories.
    EXPECT_EQ (getA6NormalModSourceRawValue (3, 4), -1);
    EXPECT_EQ (getA6NormalModSourceRawValue (13, 1), -1);
    // Codes run from 1 to 79; those just outside give 0 instead of reading past the table.
    EXPECT_EQ (A6ModSources::getSynthRawForSourceCode (0), 0);
    EXPECT_EQ (A6ModSources::getSynthRawForSourceCode (80), 0);
}

TEST (ModSources, StandardMenus)
{
    const auto categories = A6ModSources::getCategoryMenu (MenuForm::standard);
    ASSERT_EQ (categories.size(), 12u);
    EXPECT_EQ (categories.front().text, "KEYBOARD / VOICE");
    EXPECT_EQ (categories[2].text, "LFOS");
    EXPECT_EQ (categories.back().text, "ENVELOPE STAGE GATES");
    // In the standard form ids have no gaps, so an id is the position plus one. The arpeggiator
    // form breaks this.
    for (size_t i = 0; i < categories.size(); ++i)
        EXPECT_EQ (categories[i].id, static_cast<int> (i) + 1);

    const auto lfos = A6ModSources::getTypeMenu ("LFOS", MenuForm::standard);
    EXPECT_EQ (texts (lfos), (std::vector<juce::String> { "LFO 1", "LFO 2", "LFO 3" }));
    EXPECT_EQ (lfos.front().raw, 569);
    EXPECT_EQ (A6ModSources::getTypeMenu ("ENVELOPE STAGE GATES", MenuForm::standard).size(), 21u);

    // A text that names no category (matching is exact) gives the one item "OFF".
    for (const auto* unknown : { "", "lfos", "LFOS " })
    {
        const auto off = A6ModSources::getTypeMenu (unknown, MenuForm::standard);
        ASSERT_EQ (off.size(), 1u) << unknown;
        EXPECT_EQ (off.front().text, "OFF");
        EXPECT_EQ (off.front().id, 1);
    }

    EXPECT_EQ (A6ModSources::getRawValueForSourceText ("MIDI CC H", MenuForm::standard), 4042);
    // 0 is both the raw of OFFSET ONLY and the answer for a text that names no source, so the
    // result alone does not tell the two apart. Texts are not trimmed: "MOD WHEEL " with its
    // trailing space is not found.
    EXPECT_EQ (A6ModSources::getRawValueForSourceText ("OFFSET ONLY", MenuForm::standard), 0);
    EXPECT_EQ (A6ModSources::getRawValueForSourceText ("OFF", MenuForm::standard), 0);
    EXPECT_EQ (A6ModSources::getRawValueForSourceText ("", MenuForm::standard), 0);
    EXPECT_EQ (A6ModSources::getRawValueForSourceText ("MOD WHEEL ", MenuForm::standard), 0);
    EXPECT_EQ (A6ModSources::getRawValueForSourceText ("GLOBAL RANDOM", MenuForm::standard), 2539);
}

TEST (ModSources, ArpeggiatorMenusKeepTheStandardIds)
{
    // Left-out categories leave gaps in the ids: the third entry has id 5. Code that selects by
    // position instead of by id would pick the wrong category.
    const auto categories = A6ModSources::getCategoryMenu (MenuForm::arpeggiator);
    std::vector<std::pair<juce::String, int>> shown;
    for (const auto& item : categories)
        shown.emplace_back (item.text, item.id);
    EXPECT_EQ (shown, (std::vector<std::pair<juce::String, int>> { { "KEYBOARD / VOICE", 1 },
                                                                   { "PERFORMANCE CONTROLS", 2 },
                                                                   { "RANDOM / S&H", 5 },
                                                                   { "PROGRAM / KEY STATE", 9 },
                                                                   { "CLOCK / TRANSPORT", 10 },
                                                                   { "EXTERNAL / MIDI CC", 11 } }));

    const auto keyboard = A6ModSources::getTypeMenu ("KEYBOARD / VOICE", MenuForm::arpeggiator);
    EXPECT_EQ (texts (keyboard), (std::vector<juce::String> { "OFFSET ONLY", "KEY AFTERTOUCH", "MIDI AFTERTOUCH" }));
    // The gap appears within a category too: the third item here keeps type id 6.
    EXPECT_EQ (keyboard[2].id, 6);

    const auto program = A6ModSources::getTypeMenu ("PROGRAM / KEY STATE", MenuForm::arpeggiator);
    ASSERT_EQ (program.size(), 6u);
    EXPECT_EQ (program[3].text, "PGM KEY OFF VEL");
    EXPECT_EQ (program[3].id, 4);
    EXPECT_EQ (program[3].raw, 1813);
    EXPECT_EQ (program[5].text, "PGM KEY TRIGGER");
    EXPECT_EQ (program[5].id, 7); // "PGM NUMKEYS ON" (6) is standard only

    EXPECT_EQ (A6ModSources::getTypeMenu ("EXTERNAL / MIDI CC", MenuForm::arpeggiator).size(), 10u);
    // A category the arpeggiator does not offer gives an empty menu, unlike the standard form with
    // its single OFF item, so a caller must not take the first item unchecked.
    EXPECT_TRUE (A6ModSources::getTypeMenu ("LFOS", MenuForm::arpeggiator).empty());
    EXPECT_TRUE (A6ModSources::getTypeMenu ("", MenuForm::arpeggiator).empty());

    const auto random = A6ModSources::getTypeMenu ("RANDOM / S&H", MenuForm::arpeggiator);
    ASSERT_EQ (random.size(), 1u);
    EXPECT_EQ (random.front().id, 3);
    EXPECT_EQ (random.front().raw, 1418);
    // The same name has raw 2539 in the standard form, so the form decides which value is sent.
    EXPECT_EQ (A6ModSources::getRawValueForSourceText ("GLOBAL RANDOM", MenuForm::arpeggiator), 1418);
    EXPECT_EQ (A6ModSources::getRawValueForSourceText ("PGM KEY OFF VEL", MenuForm::arpeggiator), 1813);

    // 1418 is GLOBAL RANDOM only where the arpeggiator sent it; elsewhere it is
    // nearest VOICE RANDOM (1399).
    EXPECT_STREQ (A6ModSources::getSourceForRawValue (1418, MenuForm::arpeggiator).name, "GLOBAL RANDOM");
    EXPECT_STREQ (A6ModSources::getSourceForRawValue (1418).name, "VOICE RANDOM");
}
