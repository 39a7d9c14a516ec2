#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <vector>

// The fixed Program tag vocabulary and the tag-hash export document.
//
// The export pairs the tags a musician gave to Programs with two SHA-256
// digests of the Programs' data (one of them blind to the name), so tags can be
// shared without sharing names, notes or sounds.
namespace A6TagHashExport
{
inline constexpr int fixedProgramTagCount = 24;

// The 24 tag names in their canonical order. Tag buttons, documents and the
// export all show and store tags in this order and spelling.
const std::array<juce::String, fixedProgramTagCount>& getFixedProgramTagNames();

// The fixed names (canonical spelling, canonical order, each once) that occur
// in tags, compared ignoring case and surrounding spaces; every other tag is
// dropped. Keeps "favorite" and "custom".
juce::StringArray filterSupportedTags (const juce::StringArray& tags);

// True when the tag, trimmed and lower-cased, is a fixed name other than the
// private ones ("favorite" and "custom").
bool isExportableTag (const juce::String& tag);

// filterSupportedTags without "favorite" and "custom".
juce::StringArray exportableTags (const juce::StringArray& tags);

struct Record
{
    juce::String programPayloadSha256;
    juce::String nameNeutralPayloadSha256;
    juce::StringArray tags;
};

struct Summary
{
    int taggedProgramSlots = 0;
    int exportedProgramRecords = 0;
    int duplicateProgramSlots = 0;
    int skippedUnavailable = 0;
    int skippedMismatched = 0;
};

// Files one tagged slot's Program into records. When a record with the same
// payload digest exists (the same Program in another slot), the slot's
// exportable tags join that record, which keeps the name-neutral digest of its
// first slot, and the result is true (a duplicate slot). Otherwise a record with
// the lower-cased digests and the exportable tags is appended and the result is
// false.
bool addProgramRecord (std::vector<Record>& records, const juce::String& programPayloadSha256,
                       const juce::String& nameNeutralPayloadSha256, const juce::StringArray& tags);

// The "a6.tag-hash-export.v1" document. Records are written in ascending order
// of their payload digest, whatever order they come in; the input is not changed.
juce::var createDocument (const std::vector<Record>& records, const Summary& summary, const juce::String& appVersion,
                          const juce::String& createdAt);

// "A6-Tag-Hashes-<YYYYMMDD-HHMMSS>.json" for the given local time.
juce::String exportFileNameFor (juce::Time time);
} // namespace A6TagHashExport
