/*
 * Holds the fixed Program tag names and turns tagged Programs into the tag-hash JSON document. Tag
 * lists are matched against the fixed names ignoring case and outer spaces, then stripped of the
 * private names. The caller owns the record vector and fills it through addProgramRecord, which
 * merges Programs with equal payload digests; createDocument then sorts a copy of it. Nothing here
 * touches a file, and the only shared state is the constant name table.
 */
#include "data/library/A6TagHashExport.h"

#include <algorithm>

namespace A6TagHashExport
{
namespace
{
// Stored in environment, program and bank documents and in exported files:
// the spelling and order never change.
constexpr std::array<const char*, fixedProgramTagCount> fixedProgramTagNameTexts{
    "favorite",      "bass",       "lead",    "pad",        "pluck", "bell",    "brass", "keys",
    "strings-choir", "atmosphere", "seq-arp", "percussion", "fx",    "ambient", "arp",   "bright",
    "dark",          "drone",      "layer",   "mono",       "noise", "poly",    "split", "custom",
};
static_assert (fixedProgramTagNameTexts.size() == 24);

// Tags that stay on this machine: a favourite mark and a catch-all say nothing
// about a sound that another musician could use.
constexpr std::array<const char*, 2> privateTagNames{"favorite", "custom"};

// Trims and ignores case like the other tag tests here, so " Favorite " counts as private too.
bool isPrivateTag (const juce::String& tag)
{
    const auto trimmed = tag.trim();
    return std::any_of (privateTagNames.begin(), privateTagNames.end(),
                        [&] (const char* name) { return trimmed.equalsIgnoreCase (name); });
}

juce::var stringArrayToVar (const juce::StringArray& strings)
{
    juce::Array<juce::var> items;
    items.ensureStorageAllocated (strings.size());
    for (const auto& text : strings)
        items.add (text);
    return items;
}
} // namespace

const std::array<juce::String, fixedProgramTagCount>& getFixedProgramTagNames()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const auto names = []
    {
        std::array<juce::String, fixedProgramTagCount> result;
        for (size_t i = 0; i < result.size(); ++i)
            result[i] = fixedProgramTagNameTexts[i];
        return result;
    }();
    return names;
}

juce::StringArray filterSupportedTags (const juce::StringArray& tags)
{
    juce::StringArray result;
    // Walking the fixed names instead of the input is what gives the canonical order and each name
    // once: "PAD ", "techno", "bass", "pad" comes out as "bass", "pad".
    for (const auto& name : getFixedProgramTagNames())
    {
        const auto present = std::any_of (tags.begin(), tags.end(),
                                          [&] (const juce::String& tag) { return tag.trim().equalsIgnoreCase (name); });
        if (present)
            result.add (name);
    }
    return result;
}

bool isExportableTag (const juce::String& tag)
{
    if (isPrivateTag (tag))
        return false;

    // The fixed names are all lower case, so an exact search with the lower-cased key is enough.
    const auto key = tag.trim().toLowerCase();
    const auto& names = getFixedProgramTagNames();
    return std::find (names.begin(), names.end(), key) != names.end();
}

juce::StringArray exportableTags (const juce::StringArray& tags)
{
    auto result = filterSupportedTags (tags);
    // Runs from the end because remove shifts later items down; going forward would skip the item
    // after a removed one.
    for (int i = result.size(); --i >= 0;)
        if (isPrivateTag (result[i]))
            result.remove (i);
    return result;
}

bool addProgramRecord (std::vector<Record>& records, const juce::String& programPayloadSha256,
                       const juce::String& nameNeutralPayloadSha256, const juce::StringArray& tags)
{
    // Records are matched by exact comparison, so digests must enter the list in lower case. A
    // record added by other means with upper-case digits would not be found, and its Program would
    // be listed twice.
    const auto payloadKey = programPayloadSha256.toLowerCase();
    const auto existing =
        std::find_if (records.begin(), records.end(),
                      [&] (const Record& record) { return record.programPayloadSha256 == payloadKey; });

    if (existing != records.end())
    {
        auto merged = existing->tags;
        for (const auto& tag : tags)
            if (isExportableTag (tag))
                merged.addIfNotAlreadyThere (tag.trim().toLowerCase());
        // Merging appends at the end, so this pass restores the fixed order: a record with "pad"
        // joined by a slot with "Bass" and "custom" first holds "pad", "bass" and then "bass",
        // "pad".
        existing->tags = exportableTags (merged);
        return true;
    }

    // A record is added even when no exportable tag remains, so a caller that wants only tagged
    // Programs filters before calling.
    records.push_back ({payloadKey, nameNeutralPayloadSha256.toLowerCase(), exportableTags (tags)});
    return false;
}

juce::var createDocument (const std::vector<Record>& records, const Summary& summary, const juce::String& appVersion,
                          const juce::String& createdAt)
{
    auto sorted = records;
    std::stable_sort (sorted.begin(), sorted.end(),
                      [] (const Record& a, const Record& b)
                      { return a.programPayloadSha256.compare (b.programPayloadSha256) < 0; });

    juce::StringArray eligible;
    for (const auto& name : getFixedProgramTagNames())
        if (!isPrivateTag (name))
            eligible.add (name);

    juce::StringArray excluded;
    for (const auto* name : privateTagNames)
        excluded.add (name);

    juce::Array<juce::var> recordItems;
    recordItems.ensureStorageAllocated ((int) sorted.size());
    for (const auto& record : sorted)
    {
        auto item = std::make_unique<juce::DynamicObject>();
        item->setProperty ("programPayloadSha256", record.programPayloadSha256);
        item->setProperty ("nameNeutralPayloadSha256", record.nameNeutralPayloadSha256);
        // Filtered again so that a Record filled without addProgramRecord cannot carry a private
        // or unknown tag into the document.
        item->setProperty ("tags", stringArrayToVar (exportableTags (record.tags)));
        recordItems.add (juce::var (item.release()));
    }

    auto counters = std::make_unique<juce::DynamicObject>();
    // The counters are copied as given and not checked against the records; the caller keeps the
    // two in step.
    counters->setProperty ("taggedProgramSlots", summary.taggedProgramSlots);
    counters->setProperty ("exportedProgramRecords", summary.exportedProgramRecords);
    counters->setProperty ("duplicateProgramSlots", summary.duplicateProgramSlots);
    counters->setProperty ("skippedUnavailable", summary.skippedUnavailable);
    counters->setProperty ("skippedMismatched", summary.skippedMismatched);

    auto document = std::make_unique<juce::DynamicObject>();
    document->setProperty ("schema", "a6.tag-hash-export.v1");
    document->setProperty ("version", 1);
    document->setProperty ("createdBy", "Orvane");
    document->setProperty ("appVersion", appVersion);
    document->setProperty ("createdAt", createdAt);
    document->setProperty ("hashAlgorithm", "sha256");
    document->setProperty ("hashSpecVersion", 1);
    document->setProperty ("primaryHashTarget", "unpacked-program-payload");
    document->setProperty ("secondaryHashTarget", "unpacked-program-payload-name-neutral");
    document->setProperty ("nameNeutralByteRange", "2-17");
    document->setProperty ("nameNeutralReplacement", "ASCII space (0x20)");
    document->setProperty ("eligibleTags", stringArrayToVar (eligible));
    document->setProperty ("excludedTags", stringArrayToVar (excluded));
    document->setProperty ("records", recordItems);
    document->setProperty ("summary", juce::var (counters.release()));
    return juce::var (document.release());
}

juce::String exportFileNameFor (juce::Time time)
{
    // Fixed-width fields from year down to second make the names sort by time. Two calls within
    // the same second give the same name.
    return "A6-Tag-Hashes-" + time.formatted ("%Y%m%d-%H%M%S") + ".json";
}
} // namespace A6TagHashExport
