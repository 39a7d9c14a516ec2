/*
 * Builds the pieces of text used in layout target ids and titles, and maintains a list of known
 * ids with rows for retired ones. parseIdList turns the list's text into an IdList, compare holds
 * it against the ids registered now, and updated produces the list that formatIdList writes out
 * again. Parser and formatter must agree on the row syntax. The functions keep no state between
 * calls.
 */
#include "data/layout/LayoutTargetIds.h"

#include <algorithm>
#include <cstring>
#include <set>

namespace LayoutTargetIds
{
namespace
{
// ASCII only on purpose of slug's result: an accented letter counts as a separator, so "Café 2"
// gives "caf-2".
bool isAsciiLetterOrDigit (juce::juce_wchar c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Orders by UTF-8 bytes, the same order LayoutOverrideModel::IdOrder gives its maps.
bool byteLess (const juce::String& a, const juce::String& b)
{
    return std::strcmp (a.toRawUTF8(), b.toRawUTF8()) < 0;
}

// The trailing blank is part of the keyword, so an id such as "retired.x" isn't taken for a row.
const juce::String retiredKeyword ("retired ");
const juce::String arrow (" -> ");
} // namespace

// Lowers letters and joins runs of other characters into one hyphen: "LFO 1 / Rate" becomes
// "lfo-1-rate". Different names can give the same slug; keeping ids unique is up to the caller.
juce::String slug (const juce::String& name)
{
    juce::String result;
    auto pendingSeparator = false;
    for (auto p = name.getCharPointer(); ! p.isEmpty(); ++p)
    {
        const auto c = *p;
        if (! isAsciiLetterOrDigit (c))
        {
            // The hyphen is only remembered here and written once another letter or digit follows,
            // so none appears at the start or after the last word.
            pendingSeparator = result.isNotEmpty();
            continue;
        }
        if (pendingSeparator)
            result << '-';
        pendingSeparator = false;
        result << juce::CharacterFunctions::toLowerCase (c);
    }
    if (result.isEmpty())
        return "component";
    return result.substring (0, 48);
}

juce::String pageKey (int pageTabIndex)
{
    return "page" + juce::String (pageTabIndex);
}

// A blank label falls back to "CONFIG" for row 1 and to "PARAM 2" for row 2.
juce::String digitalFxRowTitle (int row, const juce::String& labelText)
{
    const auto trimmed = labelText.trim();
    if (trimmed.isNotEmpty())
        return trimmed;
    return row == 1 ? juce::String ("CONFIG") : "PARAM " + juce::String (row);
}

juce::String digitalFxSlotTitle (int slot, const juce::String& nameText)
{
    const auto trimmed = nameText.trim();
    // Up to four dashes, or OFF in any case, stand for an empty slot: "--" in slot 3 gives "Slot
    // 3", while five dashes are kept as a name.
    const auto placeholder = trimmed.isEmpty() || (trimmed.containsOnly ("-") && trimmed.length() <= 4)
                             || trimmed.equalsIgnoreCase ("OFF");
    return placeholder ? "Slot " + juce::String (slot) : trimmed;
}

juce::String digitalFxEffectPrefix (int effectOrderIndex)
{
    // An index outside 0 to 28 is clamped, so 40 gives the prefix for 28. Two digits, as in
    // "effects.digital.effect.03.", make the sorted order follow the index.
    return "effects.digital.effect." + juce::String (juce::jlimit (0, 28, effectOrderIndex)).paddedLeft ('0', 2)
           + ".";
}

juce::String programGroupCaption (int row)
{
    return row == 0 ? juce::String ("00") : juce::String (row * 10);
}

// Sorting first puts equal ids side by side, so comparing with the last one kept is enough to
// remove duplicates.
juce::StringArray sortedIds (juce::StringArray ids)
{
    ids.removeEmptyStrings();
    std::sort (ids.begin(), ids.end(), byteLess);
    juce::StringArray unique;
    for (const auto& id : ids)
        if (unique.isEmpty() || unique[unique.size() - 1] != id)
            unique.add (id);
    return unique;
}

// A bad line is reported with its number, counted from 1, and skipped, and parsing goes on. Errors
// are appended to what the array already holds; ids come back sorted, retired rows in file order.
IdList parseIdList (const juce::String& text, juce::StringArray& errors)
{
    IdList list;
    juce::StringArray ids;
    const auto lines = juce::StringArray::fromLines (text);
    for (int i = 0; i < lines.size(); ++i)
    {
        const auto line = lines[i].trim();
        if (line.isEmpty() || line.startsWithChar ('#'))
            continue;
        if (line.startsWith (retiredKeyword))
        {
            const auto rest = line.substring (retiredKeyword.length());
            const auto oldId = rest.upToFirstOccurrenceOf (arrow, false, false).trim();
            const auto target = rest.fromFirstOccurrenceOf (arrow, false, false).trim();
            // The line was trimmed, so "retired a ->" has lost the blank after its arrow and is
            // refused here.
            if (! rest.contains (arrow) || oldId.isEmpty() || oldId.containsChar (' ') || target.isEmpty()
                || target.containsChar (' '))
            {
                errors.add ("line " + juce::String (i + 1) + ": not a retired row: " + line);
                continue;
            }
            // newId stays empty unless the row is a rename. "cleared" and "?" are reserved words
            // and can't serve as new ids.
            RetiredId row { oldId, {}, RetiredId::Kind::renamed };
            if (target == "cleared")
                row.kind = RetiredId::Kind::cleared;
            else if (target == "?")
                row.kind = RetiredId::Kind::unresolved;
            else
                row.newId = target;
            list.retired.push_back (row);
            continue;
        }
        if (line.containsAnyOf (" \t"))
        {
            errors.add ("line " + juce::String (i + 1) + ": an id holds no spaces: " + line);
            continue;
        }
        ids.add (line);
    }
    list.ids = sortedIds (ids);
    return list;
}

// The output can be read back by parseIdList: headings start with '#', and each kind is spelled as
// the parser expects.
juce::String formatIdList (const IdList& list)
{
    juce::String text;
    text << "# Every layout target id the main window registers, sorted. These ids are\n"
            "# the keys of the users' layout files: rewrite with scripts/layout-target-ids\n"
            "# --update, and retire an id only with a row saying where its overrides go.\n";
    for (const auto& id : list.ids)
        text << id << '\n';
    if (! list.retired.empty())
        text << "\n# Retired ids: retired <old> -> <new id>, or -> cleared.\n";
    for (const auto& row : list.retired)
    {
        text << retiredKeyword << row.oldId << arrow;
        switch (row.kind)
        {
            case RetiredId::Kind::renamed: text << row.newId; break;
            case RetiredId::Kind::cleared: text << "cleared"; break;
            case RetiredId::Kind::unresolved: text << "?"; break;
        }
        text << '\n';
    }
    return text;
}

bool Changes::matches() const
{
    // A removed id counts as a difference even when it has a retired row, until it leaves the id
    // list. removedWithoutRow is a subset of removed and needs no test of its own.
    return added.isEmpty() && removed.isEmpty() && unresolved.isEmpty() && retiredButRegistered.isEmpty();
}

// Empty sections print nothing, so equal lists give an empty text. An id removed without a row
// appears under both headings.
juce::String Changes::describe() const
{
    juce::String text;
    const auto section = [&text] (const char* title, const juce::StringArray& ids)
    {
        if (ids.isEmpty())
            return;
        text << title << " (" << ids.size() << "):\n";
        for (const auto& id : ids)
            text << "  " << id << '\n';
    };
    section ("added ids", added);
    section ("removed ids", removed);
    section ("removed without a retired row: add \"retired <old> -> <new>\" (or \"-> cleared\") and a rename",
             removedWithoutRow);
    section ("retired rows still \"-> ?\": name the new id and add the rename", unresolved);
    section ("retired ids registered again", retiredButRegistered);
    return text;
}

Changes compare (const IdList& committed, const juce::StringArray& registered)
{
    const auto now = sortedIds (registered);
    const std::set<juce::String> nowSet (now.begin(), now.end());
    const std::set<juce::String> listed (committed.ids.begin(), committed.ids.end());
    std::set<juce::String> retiredIds;
    for (const auto& row : committed.retired)
        retiredIds.insert (row.oldId);

    Changes changes;
    for (const auto& id : now)
        if (listed.count (id) == 0)
            changes.added.add (id);
    for (const auto& id : committed.ids)
        if (nowSet.count (id) == 0)
        {
            changes.removed.add (id);
            if (retiredIds.count (id) == 0)
                changes.removedWithoutRow.add (id);
        }
    // One row can land in both lists: still unresolved, and registered again.
    for (const auto& row : committed.retired)
    {
        if (row.kind == RetiredId::Kind::unresolved)
            changes.unresolved.add (row.oldId);
        if (nowSet.count (row.oldId) != 0)
            changes.retiredButRegistered.add (row.oldId);
    }
    return changes;
}

// With a and b committed and b and c registered, the result lists b and c and gains the row
// "retired a -> ?". That row keeps matches() false until someone settles it. Existing rows are
// carried over unchanged.
IdList updated (const IdList& committed, const juce::StringArray& registered)
{
    IdList list;
    list.ids = sortedIds (registered);
    list.retired = committed.retired;
    const auto changes = compare (committed, registered);
    for (const auto& id : changes.removedWithoutRow)
        list.retired.push_back ({ id, {}, RetiredId::Kind::unresolved });
    return list;
}
} // namespace LayoutTargetIds
