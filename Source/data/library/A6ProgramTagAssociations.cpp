#include "data/library/A6ProgramTagAssociations.h"

#include "data/sysex/A6Sysex.h"
#include "data/library/A6TagHashExport.h"
#include "data/util/JsonTextCheck.h"

#include "data/util/Sha256.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>

namespace A6ProgramTagAssociations
{
namespace
{
// A real entry holds a 16-character name, a few short tags and digests of at
// most a few hundred characters with prefixes and separators.
constexpr int maxTextLength = 256;
constexpr int maxTagLength = 64;
constexpr int maxTagsPerEntry = 64;

constexpr const char* invalidJsonError = "The tag association table is not valid JSON.";
constexpr const char* wrongTopLevelError = "The tag association table must be a JSON object or array.";

juce::String sha256Hex (const void* data, size_t size)
{
    if (data == nullptr || size == 0)
        return {};
    return Sha256::hexDigest (data, size);
}

//==============================================================================
// Reading entries

void report (juce::StringArray* problems, const juce::String& line)
{
    if (problems != nullptr)
        problems->add (line);
}

// Text fields accept a string or a number (a name such as 808 written bare);
// null reads as empty. Lists and objects are a wrong type.
bool readScalarText (const juce::var& value, juce::String& text)
{
    if (value.isVoid() || value.isUndefined())
    {
        text = {};
        return true;
    }
    if (value.isString() || value.isInt() || value.isInt64() || value.isDouble())
    {
        text = value.toString().trim();
        return true;
    }
    return false;
}

bool hasReadableProperty (const juce::DynamicObject* object, const char* key)
{
    return object != nullptr && object->hasProperty (key) && !object->getProperty (key).isMethod();
}

// The trimmed text of the first listed key that the object has, even when that
// text is empty; empty when the object is null or has none of the keys. False
// (with the reason in why) when the value is not text or is too long to be one.
bool getStringProperty (const juce::DynamicObject* object, std::span<const char* const> keys, juce::String& text,
                        juce::String& why)
{
    text = {};
    for (const auto* key : keys)
    {
        if (!hasReadableProperty (object, key))
            continue;

        if (!readScalarText (object->getProperty (key), text))
        {
            why = "\"" + juce::String (key) + "\" is not a text";
            return false;
        }
        if (text.length() > maxTextLength)
        {
            why = "\"" + juce::String (key) + "\" is longer than " + juce::String (maxTextLength) + " characters";
            return false;
        }
        return true;
    }
    return true;
}

const char* firstPresentKey (const juce::DynamicObject* object, std::span<const char* const> keys)
{
    for (const auto* key : keys)
        if (hasReadableProperty (object, key))
            return key;
    return nullptr;
}

bool readTags (const juce::DynamicObject* object, juce::StringArray& tags, juce::String& why)
{
    if (!hasReadableProperty (object, "tags"))
        return true;

    const auto& value = object->getProperty ("tags");

    if (const auto* items = value.getArray())
    {
        if (items->size() > maxTagsPerEntry)
        {
            why = "\"tags\" lists more than " + juce::String (maxTagsPerEntry) + " tags";
            return false;
        }
        for (const auto& item : *items)
        {
            juce::String tag;
            if (!readScalarText (item, tag))
            {
                why = "\"tags\" holds something other than texts";
                return false;
            }
            if (tag.isNotEmpty())
                tags.addIfNotAlreadyThere (tag);
        }
    }
    else if (value.isString())
    {
        auto text = value.toString().trim();
        if (text.isNotEmpty())
        {
            // Hand-written tables separate tags either way; quotes carry no meaning here.
            tags.addTokens (text.replace (";", ","), ",", "");
            tags.trim();
            tags.removeEmptyStrings (true);
        }
        if (tags.size() > maxTagsPerEntry)
        {
            why = "\"tags\" lists more than " + juce::String (maxTagsPerEntry) + " tags";
            return false;
        }
    }
    else if (!value.isVoid())
    {
        why = "\"tags\" is neither a list of texts nor one text";
        return false;
    }

    for (const auto& tag : tags)
    {
        if (tag.length() > maxTagLength)
        {
            why = "a tag is longer than " + juce::String (maxTagLength) + " characters";
            return false;
        }
    }
    return true;
}

// Keys accepted for each field, in order of preference: tables written by hand
// and by other tools name the same thing differently.
constexpr std::array<const char*, 3> nameKeys{"name", "programName", "title"};
constexpr std::array<const char*, 3> sourceKeys{"source", "bank", "collection"};
constexpr std::array<const char*, 3> groupNameKeys{"name", "source", "bank"};
constexpr std::array<const char*, 7> payloadDigestKeys{"programPayloadSha256",
                                                       "programSha256",
                                                       "unpackedProgramSha256",
                                                       "unpackedPayloadSha256",
                                                       "payloadSha256",
                                                       "sha256",
                                                       "hash"};
constexpr std::array<const char*, 2> nameNeutralDigestKeys{"nameNeutralPayloadSha256", "nameNeutralProgramSha256"};
constexpr std::array<const char*, 2> packedDigestKeys{"packedPayloadSha256", "packedProgramSha256"};
constexpr std::array<const char*, 4> rawDigestKeys{"rawSysExSha256", "rawSysexSha256", "rawSha256", "fileSha256"};

struct DigestField
{
    juce::String Library::ProgramEntry::*member;
    std::span<const char* const> keys;
};

constexpr std::array<DigestField, 4> digestFields{{
    {&Library::ProgramEntry::programPayloadSha256, payloadDigestKeys},
    {&Library::ProgramEntry::nameNeutralPayloadSha256, nameNeutralDigestKeys},
    {&Library::ProgramEntry::packedPayloadSha256, packedDigestKeys},
    {&Library::ProgramEntry::rawSysExSha256, rawDigestKeys},
}};

// One entry object; false with the reason in why when it yields no entry.
bool readEntry (const juce::DynamicObject* object, const juce::String& defaultSource, Library::ProgramEntry& entry,
                juce::String& why, juce::StringArray& warnings)
{
    const auto& hashesValue = object->getProperty ("hashes");
    const auto* hashes = hashesValue.getDynamicObject();
    if (hasReadableProperty (object, "hashes") && hashes == nullptr && !hashesValue.isVoid())
    {
        why = "\"hashes\" is not an object";
        return false;
    }

    if (!getStringProperty (object, nameKeys, entry.name, why))
        return false;
    if (!getStringProperty (object, sourceKeys, entry.source, why))
        return false;
    if (entry.source.isEmpty())
        entry.source = defaultSource;

    bool anyDigest = false;
    for (const auto& field : digestFields)
    {
        juce::String text;
        if (!getStringProperty (object, field.keys, text, why))
            return false;
        const auto fromHashes = text.isEmpty();
        if (fromHashes && !getStringProperty (hashes, field.keys, text, why))
            return false;

        auto& digest = entry.*(field.member);
        digest = normaliseSha256Hash (text);
        anyDigest = anyDigest || digest.isNotEmpty();

        if (text.isNotEmpty() && digest.isEmpty())
        {
            const juce::String key (firstPresentKey (fromHashes ? hashes : object, field.keys));
            warnings.add ("\"" + key + "\"" + (fromHashes ? " in \"hashes\"" : "") +
                          " is not a SHA-256 digest of 64 hexadecimal digits and was ignored");
        }
    }

    if (!readTags (object, entry.tags, why))
        return false;

    if (entry.tags.isEmpty())
    {
        why = "it has no tags";
        return false;
    }
    if (!anyDigest)
    {
        why = "it has no SHA-256 digest of 64 hexadecimal digits";
        return false;
    }
    return true;
}

void addProgramEntriesFromArray (std::vector<Library::ProgramEntry>& entries, const juce::Array<juce::var>* items,
                                 const juce::String& defaultSource, const juce::String& tableName,
                                 const juce::String& path, juce::StringArray* problems)
{
    if (items == nullptr)
        return;

    for (int i = 0; i < items->size(); ++i)
    {
        const auto where = tableName + ": " + path + "[" + juce::String (i) + "]";
        const auto* object = items->getReference (i).getDynamicObject();
        if (object == nullptr)
        {
            report (problems, where + " skipped: it is not an object");
            continue;
        }

        Library::ProgramEntry entry;
        juce::String why;
        juce::StringArray warnings;
        if (!readEntry (object, defaultSource, entry, why, warnings))
        {
            report (problems, where + " skipped: " + why);
            continue;
        }
        for (const auto& warning : warnings)
            report (problems, where + ": " + warning);
        entries.push_back (std::move (entry));
    }
}

// The list under key, or nullptr; a key that holds something else is reported.
const juce::Array<juce::var>* getListProperty (const juce::DynamicObject* object, const char* key,
                                               const juce::String& where, juce::StringArray* problems)
{
    if (!hasReadableProperty (object, key))
        return nullptr;

    const auto* items = object->getProperty (key).getArray();
    if (items == nullptr)
        report (problems, where + "\"" + juce::String (key) + "\" is not a list and was ignored");
    return items;
}
} // namespace

//==============================================================================
ProgramFingerprints computeProgramFingerprints (const juce::MemoryBlock& sysex)
{
    return computeProgramFingerprints (sysex.getData(), sysex.getSize());
}

ProgramFingerprints computeProgramFingerprints (const void* data, size_t size)
{
    ProgramFingerprints fingerprints;
    if (data == nullptr || size == 0)
        return fingerprints;

    fingerprints.rawSysExSha256 = sha256Hex (data, size);

    // The packed body keeps an identity even when it no longer unpacks to a payload.
    if (size != (size_t) A6Sysex::storedProgramMessageSize && size != (size_t) A6Sysex::programEditBufferMessageSize)
        return fingerprints;
    const auto* bytes = static_cast<const uint8_t*> (data);
    const auto info = A6Sysex::getProgramDumpInfo (bytes, (int) size);
    if (info.packedOffset < 0 || (int) size != info.expectedMessageLength
        || (info.opcode == A6Sysex::programEditBufferOpcode && info.editBufferId != A6Sysex::programEditBufferId))
        return fingerprints;

    fingerprints.packedPayloadSha256 = sha256Hex (bytes + info.packedOffset, (size_t) info.packedLength);

    auto payload = A6Sysex::unpackProgramDumpPayload (bytes, (int) size);
    if (payload.size() != (size_t) A6Sysex::programPayloadSize || payload[0] != 0xa6 || payload[1] != 0x0a)
        return fingerprints;

    fingerprints.programPayloadSha256 = sha256Hex (payload.data(), payload.size());

    std::fill_n (payload.begin() + (std::ptrdiff_t) A6Sysex::nameOffset, A6Sysex::nameLength, uint8_t (0x20));
    fingerprints.nameNeutralPayloadSha256 = sha256Hex (payload.data(), payload.size());
    return fingerprints;
}

juce::String normaliseSha256Hash (juce::String text)
{
    text = text.trim().toLowerCase();
    if (text.containsChar (':'))
        text = text.fromLastOccurrenceOf (":", false, false);

    const auto digits = text.retainCharacters ("0123456789abcdef");
    return digits.length() == 64 ? digits : juce::String();
}

//==============================================================================
bool Library::loadFromJson (const juce::String& text, const juce::String& sourceName, juce::String& error,
                            juce::StringArray* problems)
{
    // Editors on some systems start UTF-8 files with a byte-order mark, which a
    // text read may keep as its first character.
    const auto json = text.startsWithChar (0xfeff) ? text.substring (1) : text;

    entries.clear();
    error.clear();

    const auto fail = [&] (const juce::String& message, const juce::String& detail)
    {
        entries.clear();
        error = message;
        report (problems, sourceName + ": " + message + (detail.isEmpty() ? juce::String() : " (" + detail + ")"));
        return false;
    };

    const auto numBytes = json.getNumBytesAsUTF8();
    if (numBytes > maxTableBytes)
        return fail (invalidJsonError,
                     "larger than " + juce::String ((juce::int64) (maxTableBytes / (1024 * 1024))) + " MB");

    const auto scan = JsonTextCheck::check (json.toRawUTF8(), numBytes, tableLimits);
    if (scan.problem.isNotEmpty())
        return fail (invalidJsonError, scan.problem);

    if (scan.firstSignificant == 0)
        return fail (invalidJsonError, "the text is empty");

    if (scan.firstSignificant != '{' && scan.firstSignificant != '[')
    {
        // A lone text, number or boolean is JSON, just not a table.
        const auto isScalar = !juce::JSON::fromString (json).isVoid();
        return fail (isScalar ? wrongTopLevelError : invalidJsonError, {});
    }

    juce::var root;
    const auto parsed = juce::JSON::parse (json, root);
    if (parsed.failed())
        return fail (invalidJsonError, parsed.getErrorMessage());

    if (const auto* items = root.getArray())
    {
        addProgramEntriesFromArray (entries, items, sourceName, sourceName, {}, problems);
        return true;
    }

    const auto* table = root.getDynamicObject();
    if (table == nullptr)
        return fail (wrongTopLevelError, {});

    const auto where = sourceName + ": ";
    for (const auto* key : {"programs", "entries", "records"})
        addProgramEntriesFromArray (entries, getListProperty (table, key, where, problems), sourceName, sourceName, key,
                                    problems);

    if (const auto* banks = getListProperty (table, "banks", where, problems))
    {
        for (int i = 0; i < banks->size(); ++i)
        {
            const auto path = "banks[" + juce::String (i) + "]";
            const auto* bank = banks->getReference (i).getDynamicObject();
            if (bank == nullptr)
            {
                report (problems, where + path + " is not an object and was ignored");
                continue;
            }

            juce::String groupName, why;
            if (!getStringProperty (bank, groupNameKeys, groupName, why))
            {
                report (problems, where + path + ": " + why + "; its entries keep the table's name as source");
                groupName = {};
            }
            const auto& groupSource = groupName.isNotEmpty() ? groupName : sourceName;
            for (const auto* key : {"programs", "slots"})
                addProgramEntriesFromArray (entries, getListProperty (bank, key, where + path + ": ", problems),
                                            groupSource, sourceName, path + "." + key, problems);
        }
    }
    return true;
}

bool Library::loadFromJsonData (const void* data, size_t size, const juce::String& sourceName, juce::String& error,
                                juce::StringArray* problems)
{
    entries.clear();
    error.clear();

    const auto fail = [&] (const juce::String& detail)
    {
        error = invalidJsonError;
        report (problems, sourceName + ": " + invalidJsonError + " (" + detail + ")");
        return false;
    };

    if (data == nullptr || size == 0)
        return fail ("the text is empty");
    if (size > maxTableBytes)
        return fail ("larger than " + juce::String ((juce::int64) (maxTableBytes / (1024 * 1024))) + " MB");

    auto* text = static_cast<const char*> (data);
    if (size >= 3 && std::memcmp (text, "\xef\xbb\xbf", 3) == 0)
    {
        text += 3;
        size -= 3;
    }

    // The bytes themselves, NUL bytes and UTF-8 included: decoded text has
    // already lost what was wrong with them.
    if (const auto scan = JsonTextCheck::check (text, size, tableLimits); scan.problem.isNotEmpty())
        return fail (scan.problem);

    return loadFromJson (juce::String::fromUTF8 (text, (int) size), sourceName, error, problems);
}

//==============================================================================
const Library::ProgramEntry* findMatchingEntry (const Library& library, const ProgramFingerprints& fingerprints)
{
    struct DigestPair
    {
        juce::String Library::ProgramEntry::*entryMember;
        juce::String ProgramFingerprints::*programMember;
    };
    static constexpr std::array<DigestPair, 4> strongestFirst{{
        {&Library::ProgramEntry::programPayloadSha256, &ProgramFingerprints::programPayloadSha256},
        {&Library::ProgramEntry::packedPayloadSha256, &ProgramFingerprints::packedPayloadSha256},
        {&Library::ProgramEntry::rawSysExSha256, &ProgramFingerprints::rawSysExSha256},
        {&Library::ProgramEntry::nameNeutralPayloadSha256, &ProgramFingerprints::nameNeutralPayloadSha256},
    }};

    for (const auto& pair : strongestFirst)
    {
        const auto& wanted = fingerprints.*(pair.programMember);
        if (wanted.isEmpty())
            continue;

        for (const auto& entry : library.entries)
            if (entry.*(pair.entryMember) == wanted)
                return &entry;
    }
    return nullptr;
}

juce::StringArray knownTagsFor (const Library& library, const ProgramFingerprints& fingerprints)
{
    if (const auto* entry = findMatchingEntry (library, fingerprints))
        return A6TagHashExport::filterSupportedTags (entry->tags);
    return {};
}

juce::String sanitizeTagName (const juce::String& text)
{
    // The longest fixed name, "strings-choir", has 13 characters: the walk
    // stops only once 13 are kept.
    constexpr int maxKept = 13;
    juce::String result;
    for (auto c : text.toLowerCase())
    {
        if (result.length() >= maxKept)
            break;
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-')
            result += juce::String::charToString (c);
    }
    return result;
}

juce::StringArray tagsFromDocument (const juce::DynamicObject* document, juce::StringArray* problems)
{
    if (!hasReadableProperty (document, "tags"))
        return {};

    const auto& value = document->getProperty ("tags");
    const auto* items = value.getArray();
    if (items == nullptr)
    {
        if (!value.isVoid())
            report (problems, "\"tags\" is not a list of texts; the Program gets no tags from it");
        return {};
    }

    juce::StringArray collected;
    int ignored = 0;
    for (const auto& item : *items)
    {
        if (!item.isString())
        {
            ++ignored;
            continue;
        }
        const auto tag = sanitizeTagName (item.toString());
        if (tag.isNotEmpty())
            collected.addIfNotAlreadyThere (tag);
    }
    if (ignored > 0)
        report (problems,
                "\"tags\" holds " + juce::String (ignored) + " value(s) that are not texts; they were ignored");

    return A6TagHashExport::filterSupportedTags (collected);
}
} // namespace A6ProgramTagAssociations
