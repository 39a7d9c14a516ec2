/*
 * Checks the text rules behind layout target ids: how names turn into id parts, how the id list is
 * read and written, and how that list is compared with the registered ids. The list cases chain
 * their calls, so parsed text goes to the comparison, then to the update, and the updated list
 * goes back to the comparison. The other cases are single calls checked against fixed strings.
 */
#include "data/layout/LayoutTargetIds.h"

#include <gtest/gtest.h>

TEST (LayoutTargetIds, SlugsKeepAsciiLettersAndDigitsJoinedBySingleDashes)
{
    // Every run of other characters becomes one dash, and dashes at either end are dropped, so "
    // ENV 1 / AMOUNT..." gives env-1-amount. Accented letters separate too: in the first UTF-8
    // name the é and the space after it share one dash. A name with nothing left falls back to
    // "component", and the sixty-letter name comes back cut short.
    const std::pair<juce::String, const char*> cases[] = {
        { "Filter Bypass", "filter-bypass" },
        { "  ENV 1 / AMOUNT...", "env-1-amount" },
        { "---", "component" },
        { "", "component" },
        { "a_b.c", "a-b-c" },
        { "LFO-2 (Sync)", "lfo-2-sync" },
        { juce::CharPointer_UTF8 ("Caf\xc3\xa9 Cr\xc3\xa8me"), "caf-cr-me" },
        { juce::CharPointer_UTF8 ("\xc3\x89t\xc3\xa9"), "t" },
        { juce::String::repeatedString ("ab", 30), "abababababababababababababababababababababababab" },
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ (LayoutTargetIds::slug (name), juce::String (expected)) << name;
}

TEST (LayoutTargetIds, PageKeysAndGroupCaptions)
{
    EXPECT_EQ (LayoutTargetIds::pageKey (2), juce::String ("page2"));
    EXPECT_EQ (LayoutTargetIds::pageKey (5), juce::String ("page5"));
    // The caption is the number's digits with a 0 appended as text. Multiplying by ten would agree
    // for 1 and 12 but give "0" instead of "00" for group 0.
    EXPECT_EQ (LayoutTargetIds::programGroupCaption (0), juce::String ("00"));
    EXPECT_EQ (LayoutTargetIds::programGroupCaption (1), juce::String ("10"));
    EXPECT_EQ (LayoutTargetIds::programGroupCaption (12), juce::String ("120"));
}

TEST (LayoutTargetIds, TheListReadsBackAsWritten)
{
    juce::StringArray errors;
    const auto list = LayoutTargetIds::parseIdList ("# comment\n"
                                                    "top.menu.2\n"
                                                    "bottom.mixLed\n"
                                                    "top.menu.10\n"
                                                    "\n"
                                                    "retired editor.auto.page3.5 -> editor.page3.image\n"
                                                    "retired bottom.croutes -> cleared\n"
                                                    "retired old.one -> ?\n"
                                                    "two words\n"
                                                    "retired broken\n",
                                                    errors);
    // Ids come back sorted as text, neither in file order nor by number: top.menu.10 stands before
    // top.menu.2 because the character 1 sorts before 2.
    EXPECT_EQ (list.ids, juce::StringArray ({ "bottom.mixLed", "top.menu.10", "top.menu.2" }));
    // Fatal, because the next checks index the rows. Retired rows keep the order of the text.
    ASSERT_EQ (list.retired.size(), 3u);
    EXPECT_EQ (list.retired[0].newId, juce::String ("editor.page3.image"));
    EXPECT_EQ (list.retired[1].kind, LayoutTargetIds::RetiredId::Kind::cleared);
    EXPECT_EQ (list.retired[2].kind, LayoutTargetIds::RetiredId::Kind::unresolved);
    // The errors are "two words" and "retired broken". The comment and the blank line are skipped
    // silently, and reading goes on after a bad line.
    EXPECT_EQ (errors.size(), 2) << errors.joinIntoString ("\n");

    juce::StringArray noErrors;
    const auto again = LayoutTargetIds::parseIdList (LayoutTargetIds::formatIdList (list), noErrors);
    EXPECT_TRUE (noErrors.isEmpty());
    EXPECT_EQ (again.ids, list.ids);
    // Comparing the written text also covers the retired rows, which the id comparison above
    // leaves out.
    EXPECT_EQ (LayoutTargetIds::formatIdList (again), LayoutTargetIds::formatIdList (list));
}

TEST (LayoutTargetIds, AnIdLeavesTheListOnlyThroughARetiredRow)
{
    juce::StringArray errors;
    const auto committed = LayoutTargetIds::parseIdList ("a.one\na.two\nb.kept\n"
                                                         "retired a.two -> a.three\n",
                                                         errors);
    // a.one and a.two leave, a.three arrives: a.two has its row, a.one none.
    const juce::StringArray registered { "b.kept", "a.three", "b.kept", "" };
    // The second b.kept and the empty id in the registered list must not show up as additions.
    const auto changes = LayoutTargetIds::compare (committed, registered);
    EXPECT_FALSE (changes.matches());
    EXPECT_EQ (changes.added, juce::StringArray ({ "a.three" }));
    // Both missing ids are listed here, with or without a row; the next list narrows them to those
    // whose row is missing.
    EXPECT_EQ (changes.removed, juce::StringArray ({ "a.one", "a.two" }));
    EXPECT_EQ (changes.removedWithoutRow, juce::StringArray ({ "a.one" }));
    EXPECT_TRUE (changes.describe().contains ("retired <old> -> <new>"));

    // The update writes the unnamed rename as "-> ?", which still fails...
    const auto rewritten = LayoutTargetIds::updated (committed, registered);
    // The updated ids are the registered ones, sorted, with the duplicate and the empty entry
    // gone.
    EXPECT_EQ (rewritten.ids, juce::StringArray ({ "a.three", "b.kept" }));
    const auto pending = LayoutTargetIds::compare (rewritten, registered);
    EXPECT_EQ (pending.unresolved, juce::StringArray ({ "a.one" }));
    EXPECT_FALSE (pending.matches());

    // ...until the row names where the overrides go.
    auto resolved = rewritten;
    // The row for a.one is the last one, since the update adds it after the existing a.two row.
    // Cleared settles a row without naming a new id.
    resolved.retired.back().kind = LayoutTargetIds::RetiredId::Kind::cleared;
    EXPECT_TRUE (LayoutTargetIds::compare (resolved, registered).matches());

    // A retired id that comes back would take the renamed overrides' key.
    const auto returning = LayoutTargetIds::compare (resolved, juce::StringArray { "a.three", "b.kept", "a.two" });
    EXPECT_EQ (returning.retiredButRegistered, juce::StringArray ({ "a.two" }));
    EXPECT_FALSE (returning.matches());
}

TEST (LayoutTargetIds, DigitalFxGridNamesFollowTheirLabelsAndPlaceholdersGiveSlotNumbers)
{
    // One label with both titles expected from it, because rows and slots treat the same text
    // differently.
    struct TitleCase
    {
        int number;
        const char* text;
        const char* rowTitle;
        const char* slotTitle;
    };
    // Both titles trim the label. A blank one gives the row CONFIG for number 1 and PARAM n
    // otherwise, while the slot gets its number. A row shows "-", "----" and "off" as they are,
    // but for a slot these are placeholders. Off matches in either case and only as the whole
    // label, so "OFF 2" and "OFFSET" stay, as do five dashes.
    const TitleCase cases[] = {
        { 1, "", "CONFIG", "Slot 1" },          { 4, "  ", "PARAM 4", "Slot 4" },
        { 2, " SEND ", "SEND", "SEND" },        { 6, "-", "-", "Slot 6" },
        { 3, "----", "----", "Slot 3" },        { 3, "-----", "-----", "-----" },
        { 5, "off", "off", "Slot 5" },          { 5, " Off ", "Off", "Slot 5" },
        { 2, "OFF 2", "OFF 2", "OFF 2" },       { 2, "OFFSET", "OFFSET", "OFFSET" },
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ (LayoutTargetIds::digitalFxRowTitle (c.number, c.text), juce::String (c.rowTitle)) << c.text;
        EXPECT_EQ (LayoutTargetIds::digitalFxSlotTitle (c.number, c.text), juce::String (c.slotTitle)) << c.text;
    }

    // Each effect's own prefix; an index out of range takes the nearest end.
    EXPECT_EQ (LayoutTargetIds::digitalFxEffectPrefix (7), juce::String ("effects.digital.effect.07."));
    EXPECT_EQ (LayoutTargetIds::digitalFxEffectPrefix (28), juce::String ("effects.digital.effect.28."));
    EXPECT_EQ (LayoutTargetIds::digitalFxEffectPrefix (29), juce::String ("effects.digital.effect.28."));
    EXPECT_EQ (LayoutTargetIds::digitalFxEffectPrefix (-1), juce::String ("effects.digital.effect.00."));
}
