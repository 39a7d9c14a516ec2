/*
 * Feeds built SysEx files to the import and checks each stage after it. analyseA6SysExImport turns
 * bytes into an analysis: a kind, the good dumps, and the texts for the alert and the log. That
 * analysis then goes either to makeImportedProgram and createImportedProgramDocument, to the
 * single bank document, or to the split into a folder. The helpers build good and broken messages
 * from one real dump, so the expected byte offsets and counts follow from its 2350 bytes. Paths
 * under /music only supply text and names; the tests that touch the disk use a scratch folder.
 */
#include "A6MixPayloadBuilder.h"
#include "LibraryTestSupport.h"
#include "data/library/A6LibrarianDocumentReader.h"
#include "data/library/A6SysExImport.h"
#include "data/sysex/A6ProgramDumpMappings.h"
#include "data/util/SafeFile.h"

#include <gtest/gtest.h>

// IMPORT SYSEX without a window: what a file holds and what it is said to
// hold, the bank document, the known tags, and the split into Program files.

namespace SysExImportTestFile
{
using namespace A6Librarian;
using namespace LibraryTestSupport;

namespace
{
// Handed to each document instead of the current time, so the results do not depend on when the
// tests run.
const juce::String importedAt = "2024-03-05T14:07:09.042+01:00";

const char* const layoutError = "The A6 Program dump does not match the documented byte layout.";
const char* const headerError = "The Program dump does not have the expected Alesis A6 SysEx header.";
const char* const notImportable = "The file contains A6 SysEx data, but not an importable Program dump. It may be a "
                                  "Mix, Global, or unsupported bank file.";

// Any number of messages and loose bytes, in order.
juce::MemoryBlock joined (std::initializer_list<juce::MemoryBlock> parts)
{
    // The order of the parts matters to the tests: the log names a skipped dump by its byte
    // offset, so a bad dump placed after one good dump is expected at 2350.
    juce::MemoryBlock all;
    for (const auto& part : parts)
        all.append (part.getData(), part.getSize());
    return all;
}

juce::MemoryBlock bytesOf (std::initializer_list<int> values)
{
    juce::MemoryBlock block;
    for (const auto v : values)
    {
        // The list holds ints so that values such as 0xF0 can be written plainly; only the low
        // eight bits of each are kept.
        const auto byte = (uint8_t) v;
        block.append (&byte, 1);
    }
    return block;
}

juce::MemoryBlock mixDump()
{
    // The block takes its own copy of the message, which is gone once this function returns.
    const auto message = A6MixPayloadBuilder::editBufferDump (A6MixPayloadBuilder().defaultChannels().payload());
    return { message.data(), message.size() };
}

// A stored dump one byte too long.
juce::MemoryBlock oversizedDump()
{
    auto dump = storedDump (0, 1);
    // The extra byte goes in before the last one, at offset 2349, so F7 still ends the message. At
    // 0x01 it is also a legal data byte, which leaves the length of 2351 as the only thing wrong.
    dump.insert ("\x01", 1, dump.getSize() - 1);
    return dump;
}

// The real payload with its first byte changed: the frame is right, the
// payload is not a Program's.
juce::MemoryBlock foreignPayloadDump()
{
    // The change is made before packing, so the packed bytes are consistent and unpack without
    // trouble. Only the parser can object, and the expected log line says just that.
    auto payload = realPayload();
    payload[0] = 0x55;
    // These 8 header bytes and the closing F7 leave 2341 of a dump's 2350 bytes for the packed
    // payload.
    std::vector<uint8_t> message { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x00, 0x00, 0x09 };
    const auto packed = A6Sysex::packData (payload.data(), (int) payload.size());
    message.insert (message.end(), packed.begin(), packed.end());
    message.push_back (0xF7);
    return { message.data(), message.size() };
}

// Number of editor values the mappings find in the real dump. The summaries are built with it, so
// they need no change when the mappings grow.
int fixtureValueCount()
{
    const auto& dump = Fixtures::realStoredDump();
    A6ProgramDumpMappings::AppliedProgramControls controls;
    // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE (A6ProgramDumpMappings::extractAppliedProgramControls (dump.data(), (int) dump.size(), controls));
    return (int) controls.controls.size();
}

// Uses juce::Base64, the standard encoding. MemoryBlock's own base 64 text has another format and
// would not decode here.
juce::MemoryBlock decodeBase64 (const juce::var& text)
{
    juce::MemoryOutputStream out;
    EXPECT_TRUE (juce::Base64::convertFromBase64 (out, text.toString()));
    return out.getMemoryBlock();
}

// Gives an empty list for anything that is not an array, a property that does not exist included.
juce::StringArray tagsOf (const juce::var& value)
{
    juce::StringArray tags;
    if (const auto* items = value.getArray())
        for (const auto& item : *items)
            tags.add (item.toString());
    return tags;
}

// Builds a one-entry table that ties the dump's payload hash to the given tags. The entry is named
// Known, unlike the Program in the fixture, so a match has to come from the hash and not from the
// name.
A6ProgramTagAssociations::Library tableTagging (const juce::MemoryBlock& dump, const juce::StringArray& tags)
{
    // Raw new is right here: the object is reference counted, and the juce::var made from it below
    // takes it over.
    auto* entry = new juce::DynamicObject();
    entry->setProperty ("name", "Known");
    entry->setProperty ("programPayloadSha256",
                        A6ProgramTagAssociations::computeProgramFingerprints (dump).programPayloadSha256);
    juce::Array<juce::var> tagValues;
    for (const auto& tag : tags)
        tagValues.add (tag);
    entry->setProperty ("tags", tagValues);
    juce::Array<juce::var> programs { juce::var (entry) };
    auto* table = new juce::DynamicObject();
    table->setProperty ("programs", programs);

    A6ProgramTagAssociations::Library library;
    juce::String error;
    // The table goes through JSON text because loadFromJson takes text. A failed load prints its
    // own error.
    EXPECT_TRUE (library.loadFromJson (juce::JSON::toString (juce::var (table)), "test table", error)) << error;
    return library;
}
} // namespace

//==============================================================================
TEST (SysExImport, TheRealDumpIsOneProgramAndItsDocumentCarriesTheFileBytes)
{
    const auto bytes = fixtureBytes();
    const auto analysis = analyseA6SysExImport (bytes, "/music/Brain.syx");

    // Kind 1 is a single Program, 2 a file with several messages of which at least one is a good
    // dump, and 0 a file with nothing to import.
    EXPECT_EQ (analysis.kind, 1);
    EXPECT_EQ (analysis.typeName, "A6 Program");
    EXPECT_EQ (analysis.summary, "SysEx messages found: 1\nProgram name: Brain Activity\nMapped editor values: "
                                     + juce::String (fixtureValueCount()));
    EXPECT_EQ (analysis.getAlertMessage(), "Detected: A6 Program\n\n" + analysis.summary
                                               + "\n\nThe editor will save this as a Program file (.a6p).");
    // The number is the answer a button gives: 1 goes on or saves, 2 splits, 0 cancels.
    EXPECT_EQ (analysis.getAlertButtons(),
               (std::vector<std::pair<juce::String, int>> { { "CONTINUE", 1 }, { "CANCEL", 0 } }));
    EXPECT_TRUE (analysis.logText.isEmpty());
    ASSERT_EQ (analysis.dumps.size(), 1u);
    EXPECT_EQ (analysis.dumps[0].opcode, 0);
    EXPECT_EQ (analysis.dumps[0].bankNumber, 0);
    EXPECT_EQ (analysis.dumps[0].program, 0);

    const A6ProgramTagAssociations::Library noTable;
    const auto source = juce::File ("/music/Brain.syx");
    const auto document =
        createImportedProgramDocument (makeImportedProgram (analysis.dumps[0], source), importedAt, noTable);
    // The document must hold the very bytes of the file, not a dump built again from the parsed
    // values.
    EXPECT_EQ (decodeBase64 (document["sysexBase64"]), bytes);
    EXPECT_EQ (document["dumpType"].toString(), "stored-program");
    EXPECT_EQ ((int) document["bankNumber"], 0);
    EXPECT_EQ ((int) document["program"], 0);
    EXPECT_EQ (document["tags"].size(), 0);
    EXPECT_EQ (document["originalSysexPath"].toString(), source.getFullPathName());

    const auto editBuffer = analyseA6SysExImport (editBufferDump(), "edit.syx");
    ASSERT_EQ (editBuffer.kind, 1);
    const auto editDocument =
        createImportedProgramDocument (makeImportedProgram (editBuffer.dumps[0], source), importedAt, noTable);
    EXPECT_EQ (editDocument["dumpType"].toString(), "program-edit-buffer");
    // An edit buffer has no stored address, so the two properties are left out altogether and not
    // written as 0, which would look like USER's first slot.
    EXPECT_FALSE (editDocument.hasProperty ("bankNumber"));
    EXPECT_FALSE (editDocument.hasProperty ("program"));
}

TEST (SysExImport, AMessyFileGivesWhatIsGoodAndSaysWhatItLeftOut)
{
    const auto fixture = fixtureBytes();
    const auto values = juce::String (fixtureValueCount());
    // Builds the first four lines of a summary for kind 2. Each case adds its own lines about what
    // was skipped or ignored.
    const auto bank = [] (int messages, int programs, const char* first, const char* last)
    {
        return "SysEx messages found: " + juce::String (messages) + "\nPrograms found: " + juce::String (programs)
               + "\nFirst Program: " + first + "\nLast Program: " + last;
    };

    // For kind 0 summaryOrError is the error and log holds only the lines that come before the
    // failure text. For the other kinds they are the whole summary and the whole log.
    struct Case
    {
        const char* name;
        juce::MemoryBlock bytes;
        int kind;
        int messages;
        size_t dumps;
        juce::String summaryOrError;
        juce::String log;
    };
    // Only messages closed by F7 are counted, and their number decides between kinds 1 and 2: the
    // fixture with a Mix dump has one good dump but two messages, so it is kind 2, while the
    // fixture with an unfinished message stays kind 1. The 1000 bytes cut by the next F0 count as
    // one incomplete message, not as loose bytes. When no dump is good, the error is the reason
    // the Program dump was skipped, or the general text if the file held only Mix dumps.
    const Case cases[] = {
        { "the fixture then a Mix dump", joined ({ fixture, mixDump() }), 2, 2, 1,
          bank (2, 1, "Brain Activity", "Brain Activity") + "\nOther SysEx messages skipped: 1", "" },
        { "garbage between messages", joined ({ fixture, bytesOf ({ 0x61, 0x62, 0x63 }), storedDump (0, 1, "Second") }),
          2, 2, 2, bank (2, 2, "Brain Activity", "Second") + "\nBytes outside SysEx messages ignored: 3", "" },
        { "another maker's SysEx",
          joined ({ bytesOf ({ 0xF0, 0x43, 0x10, 0x4C, 0x00, 0x00, 0x7E, 0x00, 0xF7 }), fixture }), 2, 2, 1,
          bank (2, 1, "Brain Activity", "Brain Activity") + "\nOther SysEx messages skipped: 1", "" },
        { "a last message without F7",
          joined ({ fixture, bytesOf ({ 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x00, 0x00, 0x05 }) }), 1, 1, 1,
          "SysEx messages found: 1\nProgram name: Brain Activity\nMapped editor values: " + values
              + "\nIncomplete messages ignored: 1",
          "" },
        { "a dump cut by the next F0", joined ({ juce::MemoryBlock (fixture.getData(), 1000), fixture }), 1, 1, 1,
          "SysEx messages found: 1\nProgram name: Brain Activity\nMapped editor values: " + values
              + "\nIncomplete messages ignored: 1",
          "" },
        { "a 2351-byte dump among good ones",
          joined ({ storedDump (0, 0, "One"), oversizedDump(), storedDump (0, 2, "Three") }), 2, 3, 2,
          bank (3, 2, "One", "Three") + "\nSkipped Program dumps: 1",
          juce::String ("Import SysEx: skipped the Program dump at byte 2350: ") + layoutError + "\n" },
        { "a payload that is no Program's, after a good dump", joined ({ fixture, foreignPayloadDump() }), 2, 2, 1,
          bank (2, 1, "Brain Activity", "Brain Activity") + "\nSkipped Program dumps: 1",
          "Import SysEx: skipped the Program dump at byte 2350: The A6 Program payload could not be parsed.\n" },
        { "two dumps with one program number", joined ({ storedDump (0, 5, "A"), storedDump (1, 5, "B") }), 2, 2, 2,
          bank (2, 2, "A", "B") + "\nNot offered as a bank file: 2 Programs share a slot number.", "" },
        { "an 8-byte Program header", bytesOf ({ 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x00, 0x00, 0xF7 }), 0, 1, 0,
          headerError, juce::String ("Import SysEx: skipped the Program dump at byte 0: ") + headerError + "\n" },
        { "a lone 2351-byte dump", oversizedDump(), 0, 1, 0, layoutError,
          juce::String ("Import SysEx: skipped the Program dump at byte 0: ") + layoutError + "\n" },
        { "only Mix dumps", joined ({ mixDump(), mixDump() }), 0, 2, 0, notImportable, "" },
        { "an empty file", {}, 0, 0, 0, "The file could not be read.", "" },
        { "a text file", juce::MemoryBlock ("hello A6\n", 9), 0, 0, 0,
          "The file does not contain a complete SysEx message.", "" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const auto analysis = analyseA6SysExImport (c.bytes, "/music/messy.syx");
        EXPECT_EQ (analysis.kind, c.kind);
        EXPECT_EQ (analysis.messageCount, c.messages);
        EXPECT_EQ (analysis.dumps.size(), c.dumps);
        if (c.kind == 0)
        {
            EXPECT_EQ (analysis.error, c.summaryOrError);
            const auto failure = "Could not import SysEx file. " + c.summaryOrError + "\n/music/messy.syx\n";
            EXPECT_EQ (analysis.getFailureText(), failure);
            // The failure text ends the log, after any lines about skipped dumps.
            EXPECT_EQ (analysis.logText, c.log + failure);
        }
        else
        {
            EXPECT_EQ (analysis.summary, c.summaryOrError);
            EXPECT_EQ (analysis.logText, c.log);
        }
    }
}

TEST (SysExImport, ProgramsSharingASlotAreOfferedOnlyAsSeparateFiles)
{
    // The banks differ, 0 and 1, but a bank file places a dump by its program number alone, so
    // both would need slot 5.
    const auto shared = analyseA6SysExImport (joined ({ storedDump (0, 5, "A"), storedDump (1, 5, "B") }), "x.syx");
    EXPECT_FALSE (shared.offersBankFile());
    EXPECT_EQ (shared.getAlertButtons(),
               (std::vector<std::pair<juce::String, int>> { { "SPLIT INTO PROGRAMS", 2 }, { "CANCEL", 0 } }));

    const auto distinct = analyseA6SysExImport (joined ({ storedDump (0, 5, "A"), storedDump (0, 6, "B") }), "x.syx");
    EXPECT_TRUE (distinct.offersBankFile());
    EXPECT_EQ (distinct.getAlertButtons(),
               (std::vector<std::pair<juce::String, int>> {
                   { "SAVE BANK FILE", 1 }, { "SPLIT INTO PROGRAMS", 2 }, { "CANCEL", 0 } }));
    EXPECT_TRUE (distinct.getAlertMessage().endsWith (
        "You can save this as one Program Bank file (.a6b), or split it into individual Program files (.a6p)."));

    // More than 128 edit buffers: the ones from position 127 on share the
    // last slot.
    juce::MemoryBlock many;
    for (int i = 0; i < 130; ++i)
        many.append (editBufferDump().getData(), editBufferDump().getSize());
    const auto crowded = analyseA6SysExImport (many, "x.syx");
    // Every Program on a shared slot is counted, the first one too: positions 127, 128 and 129
    // make 3, just as the two dumps on slot 5 make 2 in the case above.
    EXPECT_EQ (crowded.programsSharingSlots, 3);
    // The second argument is the dump's position in the file, which stands in for the program
    // number an edit buffer lacks. Position 129 is held to the last slot, 127.
    EXPECT_EQ (getImportedDumpSlotIndex (crowded.dumps[129], 129), 127);
}

TEST (SysExImport, TheReaderRefusesAFileOverItsCapAndLeavesTheFileAlone)
{
    LibraryTestSupport::ScratchFolder scratch;
    const auto file = scratch.root.getChildFile ("Brain.syx");
    ASSERT_TRUE (file.replaceWithData (fixtureBytes().getData(), fixtureBytes().getSize()));
    // Set to a whole minute well in the past, so that any write by the import would show and a
    // file system that rounds times does not upset the comparison.
    const auto modified = juce::Time (2020, 1, 2, 3, 4);
    ASSERT_TRUE (file.setLastModificationTime (modified));

    // The cap of 2000 lies below the 2350 bytes of the file. The failure text stays short, and
    // only the log adds the two sizes.
    const auto refused = analyseA6SysExImportFile (file, 2000);
    EXPECT_EQ (refused.kind, 0);
    EXPECT_EQ (refused.getFailureText(),
               "Could not import SysEx file. The file could not be read.\n" + file.getFullPathName() + "\n");
    EXPECT_EQ (refused.logText, "Could not import SysEx file. The file could not be read. It holds 2350 bytes; an "
                                "import reads at most 2000.\n"
                                    + file.getFullPathName() + "\n");

    // Without a second argument the default cap applies, and the same file is read. A missing file
    // gives the same short error as one over the cap.
    EXPECT_EQ (analyseA6SysExImportFile (file).kind, 1);
    EXPECT_EQ (analyseA6SysExImportFile (scratch.root.getChildFile ("missing.syx")).error,
               "The file could not be read.");
    EXPECT_EQ (readBytes (file), fixtureBytes());
    EXPECT_EQ (file.getLastModificationTime(), modified);
}

TEST (SysExImport, KnownTagsComeFromTheTableOnlyForAMatchingProgram)
{
    const auto analysis = analyseA6SysExImport (joined ({ fixtureBytes(), storedDump (0, 1, "Other") }), "x.syx");
    ASSERT_EQ (analysis.dumps.size(), 2u);
    // One tag in another case and one unknown tag: the document is expected to hold bass in lower
    // case and to drop zzz.
    const auto table = tableTagging (fixtureBytes(), { "Bass", "mono", "zzz" });
    const auto source = juce::File ("/music/x.syx");

    const auto known =
        createImportedProgramDocument (makeImportedProgram (analysis.dumps[0], source), importedAt, table);
    EXPECT_EQ (tagsOf (known["tags"]), juce::StringArray ({ "bass", "mono" }));
    const auto unknown =
        createImportedProgramDocument (makeImportedProgram (analysis.dumps[1], source), importedAt, table);
    EXPECT_TRUE (tagsOf (unknown["tags"]).isEmpty());

    const auto bank = createImportedA6ProgramBankDocument (analysis, source, table, importedAt);
    // The numbers here are places in the slots array, not slot numbers. The bank document must
    // look up tags for each dump separately.
    EXPECT_EQ (tagsOf (bank["slots"][0]["tags"]), juce::StringArray ({ "bass", "mono" }));
    EXPECT_TRUE (tagsOf (bank["slots"][1]["tags"]).isEmpty());
}

TEST (SysExImport, TheBankDocument)
{
    const auto source = juce::File ("/music/A rather long bank file name.syx");
    const auto analysis = analyseA6SysExImport (joined ({ storedDump (2, 7, "Seven"), editBufferDump() }), "x.syx");
    const A6ProgramTagAssociations::Library noTable;
    const auto document = createImportedA6ProgramBankDocument (analysis, source, noTable, importedAt);

    // StringArray compares in order, so this fixes the order of the properties as well as their
    // names.
    EXPECT_EQ (keysOf (document), juce::StringArray ({ "schema", "type", "extension", "name", "displayName",
                                                       "normalizedName", "source", "importedAt", "originalSysexFile",
                                                       "originalSysexPath", "bankNumber", "notes", "slots" }));
    // The name comes from the source file, not from the path given to the analysis. The display
    // name is cut to 16 characters, which ends it at "ba".
    EXPECT_EQ (document["name"].toString(), "A rather long bank file name");
    EXPECT_EQ (document["displayName"].toString(), "A rather long ba");
    // Taken from the first dump, which is addressed to bank 2. With an edit buffer in front, as at
    // the end of this test, there is no bank to take and -1 is written.
    EXPECT_EQ ((int) document["bankNumber"], 2);
    ASSERT_EQ (document["slots"].size(), 2);
    EXPECT_EQ (keysOf (document["slots"][0]),
               juce::StringArray ({ "index", "type", "name", "normalizedName", "tags", "notes", "rawByteLength",
                                    "sysexBase64", "programPayloadSha256", "nameNeutralPayloadSha256",
                                    "packedPayloadSha256", "rawSysExSha256" }));
    // A stored dump keeps its program number, 7, although it comes first in the file.
    EXPECT_EQ ((int) document["slots"][0]["index"], 7);
    EXPECT_EQ ((int) document["slots"][1]["index"], 1); // its position
    EXPECT_EQ (decodeBase64 (document["slots"][1]["sysexBase64"]), editBufferDump());

    const auto editFirst = analyseA6SysExImport (joined ({ editBufferDump(), storedDump (2, 7) }), "x.syx");
    EXPECT_EQ ((int) createImportedA6ProgramBankDocument (editFirst, source, noTable, importedAt)["bankNumber"], -1);
}

TEST (SysExImport, SplitWritesOneDocumentPerDumpAndNeverReplacesAFile)
{
    ScratchFolder scratch;
    const auto folder = scratch.root.getChildFile ("Programs/imported");
    ASSERT_TRUE (folder.createDirectory());
    // A file that already holds the name the first dump would get.
    const auto existing = folder.getChildFile ("Bass.a6p");
    ASSERT_TRUE (existing.replaceWithText ("mine"));

    const auto source = juce::File ("/music/split.syx");
    // Two equal names, a name with no character fit for a file name, and an edit buffer. With
    // Bass.a6p taken, the first two become Bass-2 and Bass-3, *** falls back to its program number
    // as program-009, and the space in Brain Activity becomes a hyphen.
    const auto analysis = analyseA6SysExImport (
        joined ({ storedDump (0, 3, "Bass"), storedDump (0, 4, "Bass"), storedDump (0, 9, "***"), editBufferDump() }),
        source.getFullPathName());
    const A6ProgramTagAssociations::Library noTable;
    const auto result = saveImportedProgramsIntoFolder (analysis, source, folder, noTable, importedAt);

    EXPECT_EQ (result.saved, 4);
    EXPECT_EQ (existing.loadFileAsString(), "mine");
    for (const auto* name : { "Bass-2.a6p", "Bass-3.a6p", "program-009.a6p", "Brain-Activity.a6p" })
        EXPECT_TRUE (folder.getChildFile (name).existsAsFile()) << name;
    // No backup beside the old file either, so it was not replaced and then put back.
    EXPECT_FALSE (SafeFile::backupFileFor (existing).exists());
    EXPECT_TRUE (result.logText.contains (
        "Saved Imported Program file: " + folder.getChildFile ("Bass-2.a6p").getFullPathName() + "\n"));
    EXPECT_TRUE (result.logText.endsWith ("Split imported Program Bank into 4 Program files in "
                                          + folder.getFullPathName()
                                          + "\nImported SysEx bank non-destructively as individual Program files. "
                                            "Original file was not modified: "
                                          + source.getFullPathName() + "\n"));

    // Edit buffers are numbered by their position.
    const auto buffers = analyseA6SysExImport (joined ({ editBufferDump(), editBufferDump() }), "b.syx");
    // The names are blanked on a copy of the analysis. With nothing usable in "--" and no program
    // number, the position is all that is left to name the files.
    auto renamed = buffers;
    renamed.dumps[0].name = renamed.dumps[1].name = "--";
    // This folder does not exist yet; the split has to create it.
    const auto other = scratch.root.getChildFile ("buffers");
    EXPECT_EQ (saveImportedProgramsIntoFolder (renamed, source, other, noTable, importedAt).saved, 2);
    EXPECT_TRUE (other.getChildFile ("program-000.a6p").existsAsFile());
    EXPECT_TRUE (other.getChildFile ("program-001.a6p").existsAsFile());

    // A plain file sits where the folder should be, so creating it fails. The split must then save
    // nothing and log only that one line.
    const auto blocked = scratch.root.getChildFile ("plain");
    ASSERT_TRUE (blocked.replaceWithText ("x"));
    const auto refused = saveImportedProgramsIntoFolder (analysis, source, blocked, noTable, importedAt);
    EXPECT_EQ (refused.saved, 0);
    EXPECT_EQ (refused.logText, "Could not create Program import folder: " + blocked.getFullPathName() + "\n");
}
} // namespace SysExImportTestFile
