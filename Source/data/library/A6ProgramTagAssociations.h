#pragma once

#include <juce_core/juce_core.h>

#include "data/util/JsonTextCheck.h"

#include <cstddef>
#include <vector>

// Content identities of A6 Programs and the table of Programs whose tags are
// known in advance ("KnownProgramTags.json", which the musician may edit).
//
// Nothing here keeps state, so every function may run on any thread.
namespace A6ProgramTagAssociations
{
// Four SHA-256 digests of one Program SysEx message, each 64 lower-case
// hexadecimal digits, or empty where it does not apply. The member names are
// also the JSON keys under which documents carry them.
struct ProgramFingerprints
{
    juce::String programPayloadSha256;     // the unpacked 2048-byte payload
    juce::String nameNeutralPayloadSha256; // the payload with its 16 name bytes set to spaces
    juce::String packedPayloadSha256;      // the 2341 packed bytes as they travel on the wire
    juce::String rawSysExSha256;           // the whole message, F0 through F7
};

// Never fails: a message that is no A6 Program dump still gets rawSysExSha256,
// an empty block gets nothing.
ProgramFingerprints computeProgramFingerprints (const juce::MemoryBlock& sysex);
ProgramFingerprints computeProgramFingerprints (const void* data, size_t size);

// The 64-digit lower-case form of a digest written by hand ("SHA256: AB12 ...",
// groups split by spaces or dashes); empty when the text holds no digest.
juce::String normaliseSha256Hash (juce::String text);

// Tables past these limits are refused whole (the built-in table is used,
// the file left as it is). Orvane writes only its 524-byte starting table; a
// real table lists a few thousand Programs in a "programs" list, each a
// record of a name, a few digests and tags: 10,000 of them are about 3 MB
// and 90,000 values, far below these. A table at all of them at once reads
// in about 0.4 s in Release.
inline constexpr size_t maxTableBytes = 16 * 1024 * 1024;
inline constexpr JsonTextCheck::Limits tableLimits { 4096, 2000000, 16000000 };

struct Library
{
    struct ProgramEntry
    {
        juce::String name;
        juce::String source;
        juce::String programPayloadSha256;
        juce::String nameNeutralPayloadSha256;
        juce::String packedPayloadSha256;
        juce::String rawSysExSha256;
        juce::StringArray tags; // as written, trimmed; never empty
    };

    // Replaces the entries with those of the JSON text. sourceName is the
    // source of entries that name none. On failure the result is false, error
    // says why and no entry is kept. problems receives one line for the log
    // per thing left out: the reason of a failure, each entry dropped (not an
    // object, a wrong type, an oversized value, no tags, no usable digest),
    // each list of the wrong kind and each unusable digest of a kept entry.
    bool loadFromJson (const juce::String& json, const juce::String& sourceName, juce::String& error,
                       juce::StringArray* problems = nullptr);

    // The same for the raw bytes of a UTF-8 file or embedded resource.
    bool loadFromJsonData (const void* data, size_t size, const juce::String& sourceName, juce::String& error,
                           juce::StringArray* problems = nullptr);

    std::vector<ProgramEntry> entries;
};

// The entry that describes the Program with these fingerprints, or nullptr.
// Exact data wins over a renamed copy: entries are tried digest by digest, the
// unpacked payload first (the table's declared primary target), then the
// packed body and the whole message, and only then the name-neutral payload;
// within one digest the first entry in table order wins.
const Library::ProgramEntry* findMatchingEntry (const Library& library, const ProgramFingerprints& fingerprints);

// The fixed tags (canonical spelling and order) of the matching entry; empty
// when no entry matches.
juce::StringArray knownTagsFor (const Library& library, const ProgramFingerprints& fingerprints);

// The tag-name rule: lower case; only a-z, 0-9, '_' and '-' kept; at most 13
// characters, so the longest fixed name ("strings-choir") passes whole.
juce::String sanitizeTagName (const juce::String& text);

// The supported tags of a program, bank-slot or environment-slot object: its
// "tags" array through the tag-name rule, then only the fixed names, in their
// canonical order. Anything other than a list of texts gives no tag and a line
// in problems.
juce::StringArray tagsFromDocument (const juce::DynamicObject* document, juce::StringArray* problems = nullptr);
} // namespace A6ProgramTagAssociations
