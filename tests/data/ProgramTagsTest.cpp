/*
 * Checks program fingerprinting, the known-tag table, tag names and the tag-hash export against
 * fixture dumps and literal expected values. Fixture bytes go through computeProgramFingerprints,
 * which gives up to four SHA-256 strings, and an empty string marks a digest that does not apply.
 * JSON tables go through Library::loadFromJson or loadFromJsonData, and the match tests then look
 * fingerprints up in the loaded entries. The parameterised suites take their rows from constant
 * arrays, so a new case is a new row. The tests share no mutable state and can run in any order.
 */
#include "data/library/A6ProgramTagAssociations.h"
#include "data/sysex/A6Sysex.h"
#include "data/library/A6TagHashExport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using A6ProgramTagAssociations::computeProgramFingerprints;
using A6ProgramTagAssociations::Library;
using A6ProgramTagAssociations::ProgramFingerprints;

// ORVANE_FIXTURES_DIR has to be an absolute path, because juce::File does not accept relative
// ones.
juce::File fixture (const char* name) { return juce::File (ORVANE_FIXTURES_DIR).getChildFile (name); }

// Returns a value, so it can use EXPECT but not ASSERT, which needs a void function. A missing
// file therefore marks the test as failed and the caller carries on with an empty block.
juce::MemoryBlock loadFixture (const char* name)
{
    juce::MemoryBlock block;
    EXPECT_TRUE (fixture (name).loadFileAsData (block)) << name;
    return block;
}

// The SHA-256 values below were computed with hashlib and sha256sum from the
// fixture files that tools/derive_program_fixtures.py writes; none of them
// comes from the code under test.
constexpr const char* storedPayloadSha = "91abab30d050fa37d7c813265dd9658cd58d349cec370ef08e3c83453425f9fc";
// Shared by the stored and the renamed fixture, since this digest ignores the name bytes.
constexpr const char* namelessPayloadSha = "3e9c49d44a4b2561423753393087557ccb14ce33f04ba67e55d8907a7ca19071";
constexpr const char* storedPackedSha = "851deeafc99a0fcebb2cb5f74d963c02cad8841c8f4c43f071a06a2b51490092";
constexpr const char* storedFileSha = "5b8e973b491feed3b15b1de26b9a876166cb38b20b86ef48a6263017bcc8d675";

// One fixture file with its four expected digests as literals, which compare directly with the
// juce::String fields.
struct FingerprintCase
{
    const char* file;
    const char* programPayload;
    const char* nameNeutralPayload;
    const char* packedPayload;
    const char* rawSysEx;
};

// Read the rows as differences from the first one: each later row changes one property of the
// dump, and a digest that stays the same is written with the same constant.
const FingerprintCase fingerprintCases[] = {
    {"a6-program-user-000.syx", storedPayloadSha, namelessPayloadSha, storedPackedSha, storedFileSha},
    // "Brain Activity" renamed to "Renamed Program": only the name-neutral digest stays.
    {"a6-program-user-000-renamed.syx", "1e7398f8a68ad803a70c1b7d96b8101018d811f0127e0d3ffa4f9b346f9a50a4",
     namelessPayloadSha, "437f169613e933234d31ffcaf0364f4cd97b12234bfe8291dc796e82fa42bf06",
     "98a1d34a4be624d90b3a8f8cbbaa019f1f45e87de9c176140bda512748b6f316"},
    // The same packed body framed as the edit buffer: only the whole-message digest moves.
    {"a6-program-user-000-edit-buffer.syx", storedPayloadSha, namelessPayloadSha, storedPackedSha,
     "f5d3e23019ee0177b36baed203434250edd7b7070b813a01e77cf8b3275e91af"},
};

class ProgramFingerprintsOfFixtures : public ::testing::TestWithParam<FingerprintCase>
{
};

TEST_P (ProgramFingerprintsOfFixtures, MatchAnIndependentSha256OfTheNamedBytes)
{
    const auto& expected = GetParam();
    const auto fingerprints = computeProgramFingerprints (loadFixture (expected.file));

    EXPECT_EQ (fingerprints.programPayloadSha256, expected.programPayload);
    EXPECT_EQ (fingerprints.nameNeutralPayloadSha256, expected.nameNeutralPayload);
    EXPECT_EQ (fingerprints.packedPayloadSha256, expected.packedPayload);
    EXPECT_EQ (fingerprints.rawSysExSha256, expected.rawSysEx);
}

// The index is used because GoogleTest allows just letters, digits and underscores in these names,
// and the file names contain hyphens and dots. The rows become Fixture0, Fixture1 and Fixture2.
INSTANTIATE_TEST_SUITE_P (RealDump, ProgramFingerprintsOfFixtures, ::testing::ValuesIn (fingerprintCases),
                          [] (const auto& testInfo) { return "Fixture" + std::to_string (testInfo.index); });

TEST (ProgramFingerprints, PayloadDigestCoversExactlyTheUnpackedPayload)
{
    juce::MemoryBlock payload;
    ASSERT_TRUE (fixture ("a6-program-user-000.payload.bin").loadFileAsData (payload));
    const auto message = loadFixture ("a6-program-user-000.syx");

    // The codec takes its length as an int, hence the cast from size_t.
    const auto unpacked =
        A6Sysex::unpackProgramDumpPayload (static_cast<const uint8_t*> (message.getData()), (int) message.getSize());
    // Must be an ASSERT: the memcmp below reads payload.getSize() bytes from both buffers and
    // would run past a shorter unpacked one.
    ASSERT_EQ (unpacked.size(), payload.getSize());
    EXPECT_EQ (0, std::memcmp (unpacked.data(), payload.getData(), payload.getSize()));
    EXPECT_EQ (computeProgramFingerprints (message).programPayloadSha256, storedPayloadSha);
}

// Goes through unpack, rename and rebuild instead of a prepared file, so it also shows that the
// codec's own output still fingerprints as a Program dump.
TEST (ProgramFingerprints, RenamingThroughTheCodecKeepsOnlyTheNameNeutralDigest)
{
    const auto message = loadFixture ("a6-program-user-000.syx");
    const auto* bytes = static_cast<const uint8_t*> (message.getData());
    // Not const, because writeProgramName edits the payload in place.
    auto payload = A6Sysex::unpackProgramDumpPayload (bytes, (int) message.getSize());
    ASSERT_TRUE (A6Sysex::writeProgramName (payload, "Brain Activity 2"));
    // Header bytes 6 and 7 are copied from the stored dump, so the rebuilt message keeps them and
    // the rename is the intended difference.
    const auto renamed = A6Sysex::buildProgramDumpWithHeader (payload, 0, bytes[6], bytes[7]);
    ASSERT_EQ (renamed.size(), message.getSize());

    const auto before = computeProgramFingerprints (message);
    const auto after = computeProgramFingerprints (renamed.data(), renamed.size());

    EXPECT_NE (after.programPayloadSha256, before.programPayloadSha256);
    EXPECT_NE (after.packedPayloadSha256, before.packedPayloadSha256);
    EXPECT_NE (after.rawSysExSha256, before.rawSysExSha256);
    EXPECT_EQ (after.nameNeutralPayloadSha256, before.nameNeutralPayloadSha256);
    // Comparing before with after would also pass if both were empty; the literal rules that out.
    EXPECT_EQ (after.nameNeutralPayloadSha256, namelessPayloadSha);
}

// Messages that are no usable Program dump keep whatever digests still apply.
struct DamagedDump
{
    // Becomes the GoogleTest case name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    // A plain function pointer, so the lambdas in the table must not capture. Each one returns a
    // fresh damaged message and leaves the stored block alone.
    std::vector<uint8_t> (*make) (const juce::MemoryBlock& stored);
    // The one expectation that differs between rows; the other three digests are checked the same
    // way for the whole table.
    bool expectPacked;
};

// The real stored dump as a vector; never empty, so the edits below may index it.
std::vector<uint8_t> bytesOf (const juce::MemoryBlock& block)
{
    const auto* data = static_cast<const uint8_t*> (block.getData());
    std::vector<uint8_t> bytes (data, data + block.getSize());
    // If the fixture could not be read, this pads with zeros up to the stored dump's 2350 bytes.
    // The test has already failed in loadFixture by then, but fixed indexes such as 100 stay in
    // range.
    bytes.resize (std::max<size_t> (bytes.size(), 2350));
    return bytes;
}

const DamagedDump damagedDumps[] = {
    {"EditBufferWithWrongByte6",
     [] (const juce::MemoryBlock& stored)
     {
         auto bytes = bytesOf (stored);
         // Removing one header byte moves the body up to index 7, where the edit-buffer form has
         // it. Length and end byte then fit, and byte 6 is left as the fault.
         bytes.erase (bytes.begin() + 7); // 2349 bytes: the edit-buffer length
         bytes[5] = 0x02;
         bytes[6] = 0x11;
         return bytes;
     },
     false},
    {"StoredDumpOneByteLonger",
     [] (const juce::MemoryBlock& stored)
     {
         auto bytes = bytesOf (stored);
         // Inserts before the last byte, so the end byte stays last and the length, now 2351, is
         // what is wrong.
         bytes.insert (bytes.end() - 1, 0x00);
         return bytes;
     },
     false},
    {"StoredDumpOneByteShort",
     [] (const juce::MemoryBlock& stored)
     {
         auto bytes = bytesOf (stored);
         // Removes the last body byte and keeps the end byte. The result has 2349 bytes, the same
         // length as an edit buffer, but still carries the stored dump's header, so length alone
         // must not decide the kind.
         bytes.erase (bytes.end() - 2);
         return bytes;
     },
     false},
    {"MixEditBufferFrame",
     [] (const juce::MemoryBlock&)
     {
         // Built from scratch without the stored dump: a framed message of 1179 bytes with a zero
         // body, whose length and byte 5 differ from a Program dump's.
         std::vector<uint8_t> bytes (1179, 0x00);
         const uint8_t header[] = {0xf0, 0x00, 0x00, 0x0e, 0x1d, 0x06, 0x00};
         std::copy (std::begin (header), std::end (header), bytes.begin());
         bytes.back() = 0xf7;
         return bytes;
     },
     false},
    {"MissingEndByte",
     [] (const juce::MemoryBlock& stored)
     {
         auto bytes = bytesOf (stored);
         // Length and header stay right; the final 0xf7 is replaced by an ordinary data byte.
         bytes[bytes.size() - 1] = 0x7f;
         return bytes;
     },
     false},
    {"ForeignSysEx", [] (const juce::MemoryBlock&) { return std::vector<uint8_t>{0xf0, 0x7e, 0x7f, 0x06, 0x01, 0xf7}; },
     false},
    // Well framed, but the payload no longer starts A6 0A: the wire body still has an identity.
    {"PayloadSignatureBroken",
     [] (const juce::MemoryBlock& stored)
     {
         auto bytes = bytesOf (stored);
         // Byte 8 is the first body byte of a stored dump. Flipping its lowest bit keeps it below
         // 0x80, so it is still a legal SysEx data byte and the damage shows up after unpacking.
         bytes[8] ^= 0x01;
         return bytes;
     },
     true},
    {"StatusByteInBody",
     [] (const juce::MemoryBlock& stored)
     {
         auto bytes = bytesOf (stored);
         // Sets the top bit of a body byte, which SysEx data may not have. The packed digest is
         // still expected, as it is taken over the wire bytes, while both payload digests must
         // stay empty.
         bytes[100] |= 0x80;
         return bytes;
     },
     true},
};

class FingerprintsOfDamagedDumps : public ::testing::TestWithParam<DamagedDump>
{
};

// Rejection is graded: any non-empty message has a whole-message digest, a sound frame adds the
// packed digest, and the two payload digests need a body that decodes to a Program.
TEST_P (FingerprintsOfDamagedDumps, KeepOnlyTheDigestsThatStillApply)
{
    const auto bytes = GetParam().make (loadFixture ("a6-program-user-000.syx"));
    const auto fingerprints = computeProgramFingerprints (bytes.data(), bytes.size());

    EXPECT_EQ (fingerprints.rawSysExSha256.length(), 64);
    // Guards the table itself: a make function that returned the dump unchanged would give exactly
    // this digest.
    EXPECT_NE (fingerprints.rawSysExSha256, storedFileSha);
    EXPECT_EQ (fingerprints.packedPayloadSha256.isNotEmpty(), GetParam().expectPacked);
    EXPECT_TRUE (fingerprints.programPayloadSha256.isEmpty());
    EXPECT_TRUE (fingerprints.nameNeutralPayloadSha256.isEmpty());
}

INSTANTIATE_TEST_SUITE_P (Messages, FingerprintsOfDamagedDumps, ::testing::ValuesIn (damagedDumps),
                          [] (const auto& testInfo) { return std::string (testInfo.param.name); });

TEST (ProgramFingerprints, AnyBytesGetTheirWholeMessageDigestAndNothingGetsNothing)
{
    // FIPS 180-2 test vector.
    const auto abc = computeProgramFingerprints (juce::MemoryBlock ("abc", 3));
    EXPECT_EQ (abc.rawSysExSha256, "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_TRUE (abc.packedPayloadSha256.isEmpty());

    // No input gives empty strings, not the well-known SHA-256 of zero bytes, so empty can keep
    // meaning "no digest".
    const auto none = computeProgramFingerprints (juce::MemoryBlock());
    EXPECT_TRUE (none.rawSysExSha256.isEmpty());
    EXPECT_TRUE (none.programPayloadSha256.isEmpty());
    EXPECT_TRUE (none.nameNeutralPayloadSha256.isEmpty());
    EXPECT_TRUE (none.packedPayloadSha256.isEmpty());
}

//==============================================================================
TEST (NormaliseSha256Hash, AcceptsHandWrittenFormsOnlyWithSixtyFourDigits)
{
    const juce::String digest = storedPayloadSha;
    juce::String grouped;
    // Cuts the digest into eight groups of eight, each followed by a separator: a space after
    // groups starting at 0, 16, 32 and 48, a hyphen after the others. The last group starts at 56,
    // so the text also ends in a hyphen.
    for (int i = 0; i < 64; i += 8)
        grouped << digest.substring (i, i + 8) << (i % 16 == 0 ? " " : "-");

    struct Case
    {
        juce::String text;
        juce::String expected;
    };
    // The prefix has to go before digits are counted, because "sha-256" itself holds the hex
    // characters a, 2, 5 and 6. After clean-up exactly 64 digits must remain: 63 or 65 give an
    // empty string, with no padding or cutting, and so does placeholder text.
    const Case cases[] = {
        {"SHA256:" + digest.toUpperCase(), digest},
        {"  sha-256: " + digest + "  ", digest},
        {grouped, digest},
        {digest.dropLastCharacters (1), {}},
        {digest + "0", {}},
        {"replace-with-64-character-sha256", {}},
        {{}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ (A6ProgramTagAssociations::normaliseSha256Hash (c.text), c.expected) << c.text;
}

//==============================================================================
const juce::String digestA (juce::String::repeatedString ("a1", 32));
const juce::String digestB (juce::String::repeatedString ("b2", 32));

// Loads a table that is expected to be accepted. The name passed here is what entries without a
// source of their own get as source, and it also starts each problem line, so the literals in the
// tests below depend on it. Pass problems to look at entries dropped along the way; a dropped
// entry does not make the load fail.
Library loadTable (const juce::String& json, juce::StringArray* problems = nullptr)
{
    Library library;
    juce::String error;
    EXPECT_TRUE (library.loadFromJson (json, "KnownProgramTags.json", error, problems)) << error;
    EXPECT_TRUE (error.isEmpty());
    return library;
}

TEST (KnownProgramTable, ReadsEveryKeyFormTheFormatAllows)
{
    // The raw string is closed and reopened around each digest. Unknown values for "schema" and
    // "version" are accepted.
    const auto library = loadTable (R"({
        "schema": "anything", "version": 7,
        "programs": [
            { "name": "  Brain Activity ", "programSha256": "SHA256:)" +
                                    digestA.toUpperCase() + R"(",
              "tags": "pad; dark ,  ,bright" },
            { "name": "", "title": "ignored", "hash": "", "hashes": { "sha256": ")" +
                                    digestB + R"(" },
              "tags": ["bass", "bass", " Mono "] }
        ],
        "banks": [
            { "name": "Factory USER",
              "programs": [ { "rawSha256": ")" +
                                    digestA + R"(", "tags": ["lead"] } ],
              "slots": [ { "source": "own", "fileSha256": ")" +
                                    digestB + R"(", "tags": ["keys"] } ] },
            { "slots": [ { "packedProgramSha256": ")" +
                                    digestB + R"(", "tags": ["fx"] } ] }
        ]
    })");

    // The order is fixed: the top-level programs first, then bank by bank, with a bank's
    // "programs" before its "slots". That gives 2 + 1 + 1 + 1 entries, and the indexes below rely
    // on it.
    ASSERT_EQ (library.entries.size(), 5u);
    const auto& first = library.entries[0];
    EXPECT_EQ (first.name, "Brain Activity");
    EXPECT_EQ (first.source, "KnownProgramTags.json");
    EXPECT_EQ (first.programPayloadSha256, digestA);
    // A tag string is split at commas and semicolons, each piece is trimmed, and the blank piece
    // between two commas is dropped.
    EXPECT_EQ (first.tags, juce::StringArray ({"pad", "dark", "bright"}));

    const auto& second = library.entries[1];
    EXPECT_TRUE (second.name.isEmpty()); // "name" present, even empty, wins over "title"
    // The empty "hash" does not count as a digest, so the one inside "hashes" is used.
    EXPECT_EQ (second.programPayloadSha256, digestB);
    // Duplicates go and blanks are trimmed, but "Mono" keeps its capital: loading does not yet
    // apply the fixed vocabulary.
    EXPECT_EQ (second.tags, juce::StringArray ({"bass", "Mono"}));

    // Source falls back in steps: the entry's own "source", then the bank's name, then the table
    // name. Entries 2, 3 and 4 show one step each.
    EXPECT_EQ (library.entries[2].source, "Factory USER");
    EXPECT_EQ (library.entries[2].rawSysExSha256, digestA);
    EXPECT_EQ (library.entries[3].source, "own");
    EXPECT_EQ (library.entries[4].source, "KnownProgramTags.json");
    EXPECT_EQ (library.entries[4].packedPayloadSha256, digestB);
}

TEST (KnownProgramTable, BareArrayLoadsAndEmptyListIsAnEmptyTable)
{
    EXPECT_EQ (loadTable ("[{\"sha256\": \"" + digestA + "\", \"tags\": \"pad\"}]").entries.size(), 1u);
    EXPECT_TRUE (loadTable ("{\"programs\": []}").entries.empty());
    // A leading U+FEFF, the byte order mark, is skipped instead of breaking the parse.
    EXPECT_TRUE (loadTable (juce::String::charToString (0xfeff) + "{\"programs\": []}").entries.empty());
}

// Damaged or hostile tables: refused whole, with the message the caller falls
// back on and a line for the log, never a crash and never half a table.
struct RefusedTable
{
    // Used as the GoogleTest case name, so letters and digits without spaces.
    const char* name;
    juce::String json;
    const char* error;
};

const juce::String invalidJson ("The tag association table is not valid JSON.");
const juce::String wrongTopLevel ("The tag association table must be a JSON object or array.");

// DeepNesting is well-formed JSON, but 200000 levels could exhaust the stack of a recursive
// parser, so depth must be limited before that. HugeNumber has 30 digits, more than a 64-bit
// integer holds, and is refused even though the value of "version" is otherwise ignored.
// TrailingText is a complete table followed by a second value. Number and Text parse, but get the
// other message because they are neither object nor array.
const RefusedTable refusedTables[] = {
    {"Empty", "  \n", "The tag association table is not valid JSON."},
    {"Unterminated", "{\"programs\": [", "The tag association table is not valid JSON."},
    {"TrailingText", "{\"programs\": []} {}", "The tag association table is not valid JSON."},
    {"Number", "5", "The tag association table must be a JSON object or array."},
    {"Text", "\"programs\"", "The tag association table must be a JSON object or array."},
    {"DeepNesting", juce::String::repeatedString ("[", 200000) + juce::String::repeatedString ("]", 200000),
     "The tag association table is not valid JSON."},
    {"HugeNumber", "{\"version\": 123456789012345678901234567890, \"programs\": []}",
     "The tag association table is not valid JSON."},
};

class KnownProgramTableRefuses : public ::testing::TestWithParam<RefusedTable>
{
};

TEST_P (KnownProgramTableRefuses, WithAClearMessageAndNoEntries)
{
    Library library;
    // Seeds an old entry, so the test fails if a refused load leaves earlier contents behind. The
    // values follow the member order: name, source, four digests, tags.
    library.entries.push_back ({"stale", "old", digestA, {}, {}, {}, {"pad"}});
    juce::String error;
    juce::StringArray problems;

    EXPECT_FALSE (library.loadFromJson (GetParam().json, "KnownProgramTags.json", error, &problems));
    EXPECT_EQ (error, GetParam().error);
    EXPECT_TRUE (library.entries.empty());
    ASSERT_EQ (problems.size(), 1);
    // Checks just the start, which leaves room for parser detail after the message.
    EXPECT_TRUE (problems[0].startsWith ("KnownProgramTags.json: " + error)) << problems[0];
}

INSTANTIATE_TEST_SUITE_P (Tables, KnownProgramTableRefuses, ::testing::ValuesIn (refusedTables),
                          [] (const auto& testInfo) { return std::string (testInfo.param.name); });

TEST (KnownProgramTable, DropsEachMalformedEntryWithALogLineAndKeepsTheRest)
{
    const auto good = "{\"sha256\": \"" + digestA + "\", \"tags\": [\"pad\"]}";
    // Wraps a fragment in an entry whose digest is valid, so the fragment is the reason for its
    // rejection.
    const auto withDigest = [] (const juce::String& rest) { return "{\"sha256\": \"" + digestB + "\", " + rest + "}"; };

    // Each item is malformed in one way, and one fault drops the whole entry: a single nested list
    // among good tags is enough. The sizes lie beyond the accepted limits: a name of 300
    // characters, a tag of 65, and a list of 65 tags, refused although its repeats of "pad" would
    // reduce to one. The last two items have no usable digest at all.
    const juce::StringArray badEntries{
        "\"not an object\"",
        withDigest ("\"tags\": 5"),
        withDigest ("\"tags\": {\"pad\": true}"),
        withDigest ("\"tags\": [\"pad\", [\"bass\"]]"),
        withDigest ("\"tags\": []"),
        withDigest ("\"name\": [\"Pad\"], \"tags\": [\"pad\"]"),
        withDigest ("\"name\": \"" + juce::String::repeatedString ("x", 300) + "\", \"tags\": [\"pad\"]"),
        withDigest ("\"tags\": [\"" + juce::String::repeatedString ("y", 65) + "\"]"),
        withDigest ("\"tags\": \"" + juce::String::repeatedString ("pad,", 65) + "\""),
        withDigest ("\"hashes\": [1, 2], \"tags\": [\"pad\"]"),
        "{\"sha256\": \"" + digestB.dropLastCharacters (1) + "\", \"tags\": [\"pad\"]}",
        "{\"sha256\": {\"value\": \"" + digestB + "\"}, \"tags\": [\"pad\"]}",
    };

    juce::StringArray problems;
    const auto library =
        loadTable ("{\"programs\": [" + good + "," + badEntries.joinIntoString (",") + "," + good + "]}", &problems);

    // The two good entries are identical and both stay, so loading does not merge duplicates.
    EXPECT_EQ (library.entries.size(), 2u);
    // One line per dropped entry, neither more nor fewer; a rejected digest must not add a second
    // line of its own.
    EXPECT_EQ (problems.size(), badEntries.size()) << problems.joinIntoString ("\n");
    juce::StringArray skipped;
    for (const auto& line : problems)
        if (line.contains (" skipped: "))
            skipped.add (line);
    EXPECT_EQ (skipped.size(), badEntries.size()) << problems.joinIntoString ("\n");
    // The first good entry takes index 0, so bad entry i sits at programs[i + 1]: the twelve bad
    // ones are reported as programs[1] to programs[12]. Indexes refer to the JSON list, not to the
    // entries kept.
    for (int i = 0; i < skipped.size(); ++i)
        EXPECT_TRUE (skipped[i].startsWith ("KnownProgramTags.json: programs[" + juce::String (i + 1) + "] skipped: "))
            << skipped[i];
}

// One good digest is enough to keep an entry. The bad one is left empty, so it cannot take part in
// matching.
TEST (KnownProgramTable, KeepsAnEntryWithOneUnusableDigestAndSaysWhichKey)
{
    juce::StringArray problems;
    const auto library = loadTable ("[{\"sha256\": \"" + digestA +
                                        "\", \"hashes\": {\"packedProgramSha256\": \"abc\"}, \"tags\": \"pad\"}]",
                                    &problems);

    ASSERT_EQ (library.entries.size(), 1u);
    EXPECT_TRUE (library.entries[0].packedPayloadSha256.isEmpty());
    ASSERT_EQ (problems.size(), 1);
    // The table is a bare array, so the position reads "[0]" and not "programs[0]".
    EXPECT_EQ (problems[0],
               "KnownProgramTags.json: [0]: \"packedProgramSha256\" in \"hashes\" is not a SHA-256 digest of "
               "64 hexadecimal digits and was ignored");
}

TEST (KnownProgramTable, ReportsListsOfTheWrongKindAndIgnoresThem)
{
    juce::StringArray problems;
    const auto library = loadTable ("{\"programs\": {}, \"banks\": [7, {\"name\": {}, \"slots\": [{\"sha256\": \"" +
                                        digestA + "\", \"tags\": \"pad\"}]}]}",
                                    &problems);

    ASSERT_EQ (library.entries.size(), 1u);
    EXPECT_EQ (library.entries[0].source, "KnownProgramTags.json");
    // Three values have the wrong kind: "programs" is an object, the first bank is a number, and
    // the second bank's name is an object. The slot in that second bank still loads, with the
    // table name as its source.
    EXPECT_EQ (problems.size(), 3) << problems.joinIntoString ("\n");
}

TEST (KnownProgramTable, RawBytesAreReadAsUtf8)
{
    // Starts with the three UTF-8 byte order mark bytes, and spells the accented letter as its two
    // raw bytes.
    const auto json =
        "\xef\xbb\xbf[{\"sha256\": \"" + digestA.toStdString() + "\", \"name\": \"Caf\xc3\xa9\", \"tags\": \"pad\"}]";
    Library library;
    juce::String error;
    ASSERT_TRUE (library.loadFromJsonData (json.data(), json.size(), "KnownProgramTags.json", error));
    ASSERT_EQ (library.entries.size(), 1u);
    EXPECT_EQ (library.entries[0].name, juce::String::fromUTF8 ("Caf\xc3\xa9"));

    // The bytes 0xff and 0xfe occur nowhere in valid UTF-8.
    const std::string notUtf8 = "[{\"name\": \"\xff\xfe\"}]";
    // The explicit length of 18 keeps the NUL and the bracket after it. Without it the string
    // would end at the NUL and leave a valid 16-byte table, which is also what a parser that stops
    // at NUL would see.
    const std::string withNul ("{\"programs\": []}\0[", 18);
    // An overlong ')': decoded leniently it would read as "Caf)".
    const std::string overlong = "[{\"sha256\": \"" + digestA.toStdString() + "\", \"name\": \"Caf\xc0\xa9\"}]";
    for (const auto& bytes : {notUtf8, withNul, overlong, std::string()})
    {
        EXPECT_FALSE (library.loadFromJsonData (bytes.data(), bytes.size(), "KnownProgramTags.json", error));
        EXPECT_EQ (error, invalidJson);
        // The library still holds the entry from the successful load when the loop starts, so the
        // first pass also proves that a failed load clears it.
        EXPECT_TRUE (library.entries.empty());
    }
}

TEST (KnownProgramTable, EmbeddedCopyIsTheEmptyTemplate)
{
    // The plug-in embeds this file; the data layer reads the same bytes here.
    const auto file = juce::File (ORVANE_FIXTURES_DIR)
                          .getParentDirectory()
                          .getParentDirectory()
                          .getChildFile ("resources/A6KnownProgramTags.json");
    juce::MemoryBlock bytes;
    ASSERT_TRUE (file.loadFileAsData (bytes)) << file.getFullPathName();
    // Pins the exact size, so any edit that changes the length, even converted line endings, needs
    // this number updated.
    EXPECT_EQ (bytes.getSize(), 524u);

    Library library;
    juce::String error;
    juce::StringArray problems;
    ASSERT_TRUE (
        library.loadFromJsonData (bytes.getData(), bytes.getSize(), "bundled KnownProgramTags.json", error, &problems));
    // The file does have an "exampleProgram" object, but outside "programs", so it must not become
    // an entry.
    EXPECT_TRUE (library.entries.empty());
    EXPECT_TRUE (problems.isEmpty()) << problems.joinIntoString ("\n");

    const auto root = juce::JSON::parse (bytes.toString());
    const juce::StringArray expectedKeys{"schema",      "version",  "hashAlgorithm", "primaryHashTarget",
                                         "description", "programs", "exampleProgram"};
    juce::StringArray keys;
    for (const auto& property : root.getDynamicObject()->getProperties())
        keys.add (property.name.toString());
    // StringArray equality depends on order, and JUCE keeps properties in the order they were
    // parsed, so this fixes the key order as well as the set of keys.
    EXPECT_EQ (keys, expectedKeys);
    EXPECT_EQ (root["schema"].toString(), "a6.program-tag-associations.v1");
    EXPECT_EQ (root["primaryHashTarget"].toString(), "unpacked-program-payload");
}

//==============================================================================
TEST (KnownProgramMatch, ExactDataWinsOverARenamedCopy)
{
    const auto stored = computeProgramFingerprints (loadFixture ("a6-program-user-000.syx"));
    const auto renamed = computeProgramFingerprints (loadFixture ("a6-program-user-000-renamed.syx"));

    const auto library =
        loadTable ("[{\"name\": \"any name\", \"nameNeutralPayloadSha256\": \"" + juce::String (namelessPayloadSha) +
                   "\", \"tags\": \"pad, Dark, warm\"},"
                   "{\"name\": \"exact\", \"sha256\": \"" +
                   juce::String (storedPayloadSha) + "\", \"tags\": [\"bass\"]}]");

    // The stored dump fits both entries, and the name-neutral one comes first in the list. Getting
    // "exact" shows that a payload match wins over list position.
    const auto* exact = A6ProgramTagAssociations::findMatchingEntry (library, stored);
    ASSERT_NE (exact, nullptr);
    EXPECT_EQ (exact->name, "exact");

    const auto* copy = A6ProgramTagAssociations::findMatchingEntry (library, renamed);
    ASSERT_NE (copy, nullptr);
    EXPECT_EQ (copy->name, "any name");
    // Tags pass the fixed vocabulary on the way out: "Dark" becomes "dark" and "warm", which is
    // not in it, disappears.
    EXPECT_EQ (A6ProgramTagAssociations::knownTagsFor (library, renamed), juce::StringArray ({"pad", "dark"}));

    // Both sides have empty digests here, for instance the first entry's payload digest. Two empty
    // strings must not count as a match, or unreadable data would pick up tags.
    EXPECT_EQ (A6ProgramTagAssociations::findMatchingEntry (library, ProgramFingerprints{}), nullptr);
    EXPECT_TRUE (
        A6ProgramTagAssociations::knownTagsFor (library, computeProgramFingerprints (juce::MemoryBlock ("abc", 3)))
            .isEmpty());
}

//==============================================================================
TEST (TagNames, SanitizeTagNameFollowsTheTagNameRule)
{
    struct Case
    {
        juce::String text;
        juce::String expected;
    };
    // The text is lower-cased, characters outside ASCII letters, digits, underscore and hyphen are
    // dropped, and the rest is cut to 13. "My Pad & Strings_2-b" first becomes "mypadstrings_2-b"
    // and then "mypadstrings_". Dropping comes before cutting, and accented letters vanish without
    // a replacement. The literal is split before "ber" because the hex escape would otherwise
    // swallow the letters b and e.
    const Case cases[] = {
        {"Dark & Big_1-A", "darkbig_1-a"},
        {"My Pad & Strings_2-b", "mypadstrings_"},
        {"strings-choir", "strings-choir"},
        {"abcdefghijklmnopqrst", "abcdefghijklm"},
        {"abcdefghijklm!!!!!!n", "abcdefghijklm"},
        {"  BASS  ", "bass"},
        {juce::String::fromUTF8 ("\xc3\x84rger \xc3\xbc"
                                 "ber \xc3\x96l"),
         "rgerberl"},
        {"&&& !!!", ""},
        {{}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ (A6ProgramTagAssociations::sanitizeTagName (c.text), c.expected) << c.text;
}

TEST (TagNames, FixedVocabularyHasTwentyFourNamesInCanonicalOrder)
{
    const auto& names = A6TagHashExport::getFixedProgramTagNames();
    // The same object must come back on each call, so callers may hold on to the reference.
    EXPECT_EQ (&names, &A6TagHashExport::getFixedProgramTagNames());
    EXPECT_EQ (names.front(), "favorite");
    // Position matters, because filtered lists are returned in this order and not in the order of
    // the input.
    EXPECT_EQ (names[8], "strings-choir");
    EXPECT_EQ (names[14], "arp");
    EXPECT_EQ (names.back(), "custom");
    // Each fixed name must survive sanitising unchanged, or a cleaned-up tag could not be
    // recognised. "strings-choir" just fits with its 13 characters.
    for (const auto& name : names)
        EXPECT_EQ (A6ProgramTagAssociations::sanitizeTagName (name), name);
}

TEST (TagNames, SupportedAndExportableTags)
{
    using A6TagHashExport::filterSupportedTags;
    // Case and outer blanks are ignored, the second "bass" is merged, "warm" is dropped, and the
    // result follows the vocabulary order.
    EXPECT_EQ (filterSupportedTags ({"pad", "Bass", "warm", "bass", "FAVORITE", " Keys ", "custom"}),
               juce::StringArray ({"favorite", "bass", "pad", "keys", "custom"}));
    EXPECT_TRUE (filterSupportedTags ({}).isEmpty());

    // Export goes one step further and also drops "favorite" and "custom", although both are
    // supported tags.
    EXPECT_EQ (A6TagHashExport::exportableTags ({"custom", "Lead", "favorite", "noise"}),
               juce::StringArray ({"lead", "noise"}));

    struct Case
    {
        const char* tag;
        bool exportable;
    };
    // The whole name must match once trimmed and lower-cased; a prefix such as "bas" does not
    // count.
    const Case cases[] = {{"bass", true},      {" BASS ", true},   {"strings-choir", true},
                          {"favorite", false}, {"Custom ", false}, {"warm", false},
                          {"", false},         {"bas", false}};
    for (const auto& c : cases)
        EXPECT_EQ (A6TagHashExport::isExportableTag (c.tag), c.exportable) << c.tag;
}

TEST (TagNames, DocumentTagsKeepOnlyFixedNamesInCanonicalOrder)
{
    using A6ProgramTagAssociations::tagsFromDocument;
    const auto parse = [] (const char* json) { return juce::JSON::parse (juce::String (json)); };

    // Kept in a variable because getDynamicObject returns a raw pointer that is valid while the
    // parsed value lives. Sanitising removes blanks, so "Strings Choir" turns into "stringschoir"
    // and is lost for want of its hyphen, while "SEQ-ARP!" cleans up to a fixed name.
    const auto listed = parse (R"({"tags": ["pad", "Bass", "warm pads", "bass", "Strings Choir", "SEQ-ARP!"]})");
    EXPECT_EQ (tagsFromDocument (listed.getDynamicObject()), juce::StringArray ({"bass", "pad", "seq-arp"}));

    juce::StringArray problems;
    EXPECT_TRUE (tagsFromDocument (parse (R"({"name": "x"})").getDynamicObject(), &problems).isEmpty());
    EXPECT_TRUE (tagsFromDocument (nullptr, &problems).isEmpty());
    // A document without "tags", or no document at all, is an ordinary case and is not reported.
    EXPECT_TRUE (problems.isEmpty());

    EXPECT_TRUE (tagsFromDocument (parse (R"({"tags": "pad, bass"})").getDynamicObject(), &problems).isEmpty());
    EXPECT_EQ (tagsFromDocument (parse (R"({"tags": [{"pad": 1}, 5, "lead"]})").getDynamicObject(), &problems),
               juce::StringArray ({"lead"}));
    // Three values are wrong, the string and two list elements, yet there are two lines, so do not
    // read the count as one line per bad value.
    EXPECT_EQ (problems.size(), 2);
}

//==============================================================================
TEST (TagHashExport, SameProgramInTwoSlotsBecomesOneRecord)
{
    std::vector<A6TagHashExport::Record> records;
    // Returns true when the payload digest was already recorded and the call merged into that
    // record. The upper-case digest is normalised first; otherwise the next call would add a
    // second record.
    EXPECT_FALSE (A6TagHashExport::addProgramRecord (records, digestA.toUpperCase(), digestB, {"keys", "favorite"}));
    EXPECT_TRUE (A6TagHashExport::addProgramRecord (records, digestA, digestA, {"Bass ", "warm", "custom"}));
    EXPECT_TRUE (A6TagHashExport::addProgramRecord (records, digestA, digestA, {"PAD", "keys"}));
    EXPECT_FALSE (A6TagHashExport::addProgramRecord (records, digestB, digestB, {"BASS"}));

    ASSERT_EQ (records.size(), 2u);
    EXPECT_EQ (records[0].programPayloadSha256, digestA);
    EXPECT_EQ (records[0].nameNeutralPayloadSha256, digestB); // the first slot's
    // The first slot gives "keys", the second adds "bass", the third adds "pad" and repeats
    // "keys". The merged list is put back into vocabulary order, without the unsupported or
    // excluded tags.
    EXPECT_EQ (records[0].tags, juce::StringArray ({"bass", "pad", "keys"}));
    EXPECT_EQ (records[1].tags, juce::StringArray ({"bass"}));
}

TEST (TagHashExport, DocumentHasTheFixedShapeAndSortedRecords)
{
    // Given in descending digest order, with tags out of order and one excluded tag, so that
    // sorting and filtering have something to do.
    const std::vector<A6TagHashExport::Record> records{
        {digestB, digestA, {"keys", "pad", "favorite"}},
        {digestA, digestB, {"bass"}},
    };
    // The two counters not set here must come out as 0 in the document.
    A6TagHashExport::Summary summary;
    summary.taggedProgramSlots = 3;
    summary.exportedProgramRecords = 2;
    summary.skippedMismatched = 1;

    const auto document = A6TagHashExport::createDocument (records, summary, "0.11.0", "2025-03-07T14:05:09.123+01:00");
    EXPECT_EQ (records[0].programPayloadSha256, digestB); // input untouched

    // Writes everything on one line, so the comparison is exact down to key order and spacing. In
    // the expected text, the part with "(0x20)" uses the ~ delimiter because a closing parenthesis
    // followed by a quote would end a plain raw string.
    const auto json = juce::JSON::toString (document, true);
    const juce::String expected =
        R"({"schema": "a6.tag-hash-export.v1", "version": 1, "createdBy": "Orvane", "appVersion": "0.11.0", )"
        R"("createdAt": "2025-03-07T14:05:09.123+01:00", "hashAlgorithm": "sha256", "hashSpecVersion": 1, )"
        R"("primaryHashTarget": "unpacked-program-payload", )"
        R"("secondaryHashTarget": "unpacked-program-payload-name-neutral", "nameNeutralByteRange": "2-17", )"
        R"~("nameNeutralReplacement": "ASCII space (0x20)", )~"
        R"("eligibleTags": ["bass", "lead", "pad", "pluck", "bell", "brass", "keys", "strings-choir", "atmosphere", )"
        R"("seq-arp", "percussion", "fx", "ambient", "arp", "bright", "dark", "drone", "layer", "mono", "noise", )"
        R"("poly", "split"], "excludedTags": ["favorite", "custom"], )"
        R"("records": [{"programPayloadSha256": ")" +
        digestA + R"(", "nameNeutralPayloadSha256": ")" + digestB + R"(", "tags": ["bass"]}, )" +
        R"({"programPayloadSha256": ")" + digestB + R"(", "nameNeutralPayloadSha256": ")" + digestA +
        R"(", "tags": ["pad", "keys"]}], )"
        R"("summary": {"taggedProgramSlots": 3, "exportedProgramRecords": 2, "duplicateProgramSlots": 0, )"
        R"("skippedUnavailable": 0, "skippedMismatched": 1}})";
    EXPECT_EQ (json, expected);
}

TEST (TagHashExport, FileNameCarriesTheLocalTime)
{
    // juce::Time counts months from 0, so 2 is March, which appears as 03 in the name. The final
    // true means local time, so the result does not depend on the machine's time zone; the 123
    // milliseconds are left out.
    const juce::Time time (2025, 2, 7, 14, 5, 9, 123, true);
    EXPECT_EQ (A6TagHashExport::exportFileNameFor (time), "A6-Tag-Hashes-20250307-140509.json");
}
} // namespace
