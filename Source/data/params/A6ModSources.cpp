/*
 * Translates between category/type pairs, source names, menu items and raw values by scanning the
 * constant table a6NormalModSources. Menu texts go from a category name to its id and then to that
 * category's rows; a raw value is turned into a row first, and the pair or synth raw is read from
 * that row. The arpeggiator form follows the same paths but filters the categories and types and
 * swaps in raw overrides by source name. Source pointers and references handed out point into the
 * table itself, so callers never own them.
 */
#include "data/params/A6ModSources.h"

#include "data/params/A6ModSourcesTable.h"

#include <algorithm>
#include <cstdlib>

int getA6NormalModSourceRawValue (int sourceCategory, int sourceType)
{
    const auto* source = A6ModSources::findSource (sourceCategory, sourceType);
    return source != nullptr ? source->raw : -1;
}

std::pair<int, int> getA6NormalModSourceIdsForRawValue (int raw)
{
    const auto& source = A6ModSources::getSourceForRawValue (raw);
    return { source.sourceCategory, source.sourceType };
}

namespace A6ModSources
{
namespace
{
const A6ModSourcesTable::ArpeggiatorCategory* findArpeggiatorCategory (int category)
{
    for (const auto& entry : A6ModSourcesTable::arpeggiatorCategories)
        if (entry.category == category)
            return &entry;
    return nullptr;
}

// Only the first typeCount slots of the fixed-size array are real entries, so the search must stop
// there and not at the array's end.
bool arpeggiatorOffers (const A6ModSourcesTable::ArpeggiatorCategory& entry, int type)
{
    const auto* first = entry.types.data();
    return std::find (first, first + entry.typeCount, type) != first + entry.typeCount;
}

// Matches exactly, including case. Ids start at 1, which leaves 0 free to mean "no such category".
int categoryIdForName (const juce::String& text)
{
    for (int i = 0; i < categoryCount; ++i)
        if (text == A6ModSourcesTable::categoryNames[static_cast<size_t> (i)])
            return i + 1;
    return 0;
}

// Overrides are tied to a source by name, so an override's spelling must equal the table's. The
// juce::String makes this a comparison of characters; two bare char pointers would compare
// addresses.
int rawIn (const A6NormalModSource& source, MenuForm form)
{
    if (form == MenuForm::arpeggiator)
        for (const auto& entry : A6ModSourcesTable::arpeggiatorRawOverrides)
            if (juce::String (entry.name) == source.name)
                return entry.raw;
    return source.synthRaw;
}
} // namespace

juce::String getCategoryName (int category)
{
    if (category < 1 || category > categoryCount)
        return {};
    return A6ModSourcesTable::categoryNames[static_cast<size_t> (category - 1)];
}

int getTypeCount (int category)
{
    // getTypeMenu uses this count as the highest type id, so the types of a category must run from
    // 1 without gaps or its last sources would drop out of the menu.
    return static_cast<int> (std::count_if (a6NormalModSources.begin(), a6NormalModSources.end(),
                                            [category] (const auto& source)
                                            { return source.sourceCategory == category; }));
}

std::vector<MenuItem> getCategoryMenu (MenuForm form)
{
    std::vector<MenuItem> items;
    if (form == MenuForm::arpeggiator)
    {
        for (const auto& entry : A6ModSourcesTable::arpeggiatorCategories)
            items.push_back ({ getCategoryName (entry.category), entry.category, 0 });
        return items;
    }
    for (int category = 1; category <= categoryCount; ++category)
        items.push_back ({ getCategoryName (category), category, 0 });
    return items;
}

std::vector<MenuItem> getTypeMenu (const juce::String& categoryText, MenuForm form)
{
    std::vector<MenuItem> items;
    const auto category = categoryIdForName (categoryText);
    const auto* arpeggiatorEntry = form == MenuForm::arpeggiator ? findArpeggiatorCategory (category) : nullptr;
    if (category == 0 || (form == MenuForm::arpeggiator && arpeggiatorEntry == nullptr))
    {
        if (form == MenuForm::standard)
            items.push_back ({ "OFF", 1, 0 });
        return items;
    }
    for (int type = 1; type <= getTypeCount (category); ++type)
    {
        // Skipped types leave gaps in the ids: if types 1 and 3 are offered, the items carry ids 1
        // and 3, so findSource still resolves them.
        if (arpeggiatorEntry != nullptr && ! arpeggiatorOffers (*arpeggiatorEntry, type))
            continue;
        if (const auto* source = findSource (category, type))
            items.push_back ({ source->name, type, rawIn (*source, form) });
    }
    return items;
}

int getRawValueForSourceText (const juce::String& sourceText, MenuForm form)
{
    const auto* source = findSourceNamed (sourceText);
    return source != nullptr ? rawIn (*source, form) : 0;
}

const A6NormalModSource* findSource (int sourceCategory, int sourceType)
{
    for (const auto& source : a6NormalModSources)
        if (source.sourceCategory == sourceCategory && source.sourceType == sourceType)
            return &source;
    return nullptr;
}

const A6NormalModSource* findSourceNamed (const juce::String& name)
{
    for (const auto& source : a6NormalModSources)
        if (name == source.name)
            return &source;
    return nullptr;
}

int getRowForRawValue (int raw, MenuForm form)
{
    // Overrides are tested first and must match exactly, because the nearest synth raw may belong
    // to another source. An override whose name is in no row falls through to the nearest search.
    if (form == MenuForm::arpeggiator)
        for (const auto& entry : A6ModSourcesTable::arpeggiatorRawOverrides)
            if (entry.raw == raw)
                if (const auto* source = findSourceNamed (entry.name))
                    return static_cast<int> (source - a6NormalModSources.data());

    const auto value = std::clamp (raw, 0, 4095);
    int best = 0;
    // The strict comparison keeps the earlier row on a tie: with neighbours at 10 and 20, raw 15
    // stays on 10.
    for (int row = 1; row < sourceCount; ++row)
        if (std::abs (a6NormalModSources[static_cast<size_t> (row)].synthRaw - value)
            < std::abs (a6NormalModSources[static_cast<size_t> (best)].synthRaw - value))
            best = row;
    return best;
}

const A6NormalModSource& getSourceForRawValue (int raw, MenuForm form)
{
    // The row is always a valid index, since the search starts at 0 and moves only to existing
    // rows; no failure case is needed.
    return a6NormalModSources[static_cast<size_t> (getRowForRawValue (raw, form))];
}

int getSynthRawForSourceCode (int code)
{
    if (code < 1 || code > sourceCount)
        return 0;
    return a6NormalModSources[static_cast<size_t> (code - 1)].synthRaw;
}
} // namespace A6ModSources
