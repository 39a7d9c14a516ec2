/*
 * Builds Program, Mix and bank documents from an A6Library filled with fixture dumps, then checks
 * their keys, their bytes and the files written for them. The sync tests share one path:
 * fullBankNames gives 128 distinct names, a test changes a few, fillBankRead files them as a
 * finished bank read, and saveSyncedProgramBankLibraryFiles writes a file per Program plus a bank
 * file that read loads back. Each test works in its own ScratchFolder, so nothing carries over
 * from one to the next. Much of the checking concerns files that are already there, which a save
 * must back up, reuse or step around.
 */
#include "LibraryTestSupport.h"
#include "data/library/A6ExchangeDocument.h"
#include "data/library/A6LibrarianDocumentReader.h"
#include "data/library/A6LibrarianDocuments.h"
#include "data/library/A6SlotObject.h"
#include "data/util/SafeFile.h"

#include <gtest/gtest.h>
#include "data/util/Sha256.h"

#include <unistd.h>

// The file's own scope: its using-directives stay out of the other test files
// compiled with it in one batch.
namespace LibrarianDocumentsTestFile
{

using namespace A6Librarian;
using namespace LibraryTestSupport;

namespace
{
// Passed in rather than taken from the clock, so two syncs of the same bank can be compared as
// equal text.
const juce::String capturedAt = "2024-03-05T14:07:09.042+01:00";

EditorValues editorValues()
{
    const ParameterValue values[] = { { "performance.tempo", 120, 0, "CLOCK" } };
    // Nothing owns this object until juce::var (pages) takes a reference to it in the return
    // statement; from then on the reference count decides its life.
    auto* pages = new juce::DynamicObject();
    pages->setProperty ("version", 1);
    return { createLibrarianParameterValueArray (values), juce::var (pages) };
}

juce::var read (const juce::File& file)
{
    // The check does not stop the test. After a failed read the caller gets whatever document the
    // result holds, and its own expectations then fail with the path and the problem already in
    // the log.
    const auto result = readLibrarianDocument (file, bankDocumentLimits);
    EXPECT_TRUE (result.isObject()) << file.getFullPathName() << ": " << result.problem;
    return result.document;
}

juce::MemoryBlock decodeBase64 (const juce::var& text)
{
    // convertFromBase64 writes the decoded bytes to the stream and returns false for malformed
    // text, so a bad string is reported here and not only as a mismatch of bytes at the caller.
    juce::MemoryOutputStream out;
    EXPECT_TRUE (juce::Base64::convertFromBase64 (out, text.toString()));
    return out.getMemoryBlock();
}

// A finished, committed read of a bank with the given names (slot = index),
// each slot holding the real Program renamed.
void fillBankRead (A6Library& library, int bank, const std::vector<juce::String>& names)
{
    // The order matters for a second call on the same library, as in the test with two banks: the
    // old read is cleared first, the bank number is set before dumps are filed under it, and the
    // read is marked as library data after the last dump.
    library.clearBankReadBuffer();
    library.bankReadBank = bank;
    for (size_t slot = 0; slot < names.size(); ++slot)
        fileReceivedDump (library, (int) slot, storedDump (bank, (int) slot), names[slot]);
    library.markBankReadAsLibraryData();
}

std::vector<juce::String> fullBankNames()
{
    // The names run from "Program 0" to "Program 127" without a repeat, so a collision in a test
    // comes from the entries that test changed.
    std::vector<juce::String> names;
    for (int slot = 0; slot < 128; ++slot)
        names.push_back ("Program " + juce::String (slot));
    return names;
}
} // namespace

//==============================================================================
TEST (LibrarianDocuments, ProgramAndMixDocumentKeyOrders)
{
    ScratchFolder scratch;
    A6Library library;
    library.selectedBankIndex = 0;
    library.setSelectedProgramSlot (7);
    // The padding and the capitals are there for normalizedName, which has to come out as "big
    // bass".
    library.currentProgramNames[0][7] = "  Big Bass ";
    library.currentProgramTags[0][7] = { "bass" };

    // With neither a dump nor a wedge preset in the slot, the document ends at controlPages. Keys
    // for missing data are left out, not written empty.
    const auto withoutDump =
        createCurrentLibrarianSlotDocument (library, scratch.folders(), false, editorValues(), {}, capturedAt);
    EXPECT_EQ (keysOf (withoutDump), juce::StringArray ({ "schema", "type", "extension", "name", "normalizedName",
                                                          "source", "bank", "bankNumber", "program", "capturedAt",
                                                          "notes", "tags", "parameters", "controlPages" }));
    EXPECT_EQ (withoutDump["normalizedName"].toString(), "big bass");
    EXPECT_EQ (withoutDump["source"].toString(), "orvane-librarian");

    // These two lines add the data for seven more keys, which follow the fourteen above in a fixed
    // order. The dump is asserted because the digests and the Base64 text below depend on it.
    library.currentWedgePresetAssignments[0][7] = 3;
    ASSERT_TRUE (library.setProgramSlotRawSysEx (0, 7, fixtureBytes()));
    const auto program =
        createCurrentLibrarianSlotDocument (library, scratch.folders(), false, editorValues(), {}, capturedAt);
    EXPECT_EQ (keysOf (program), juce::StringArray ({ "schema",
                                                      "type",
                                                      "extension",
                                                      "name",
                                                      "normalizedName",
                                                      "source",
                                                      "bank",
                                                      "bankNumber",
                                                      "program",
                                                      "capturedAt",
                                                      "notes",
                                                      "tags",
                                                      "parameters",
                                                      "controlPages",
                                                      "wedgePreset",
                                                      "rawByteLength",
                                                      "sysexBase64",
                                                      "programPayloadSha256",
                                                      "nameNeutralPayloadSha256",
                                                      "packedPayloadSha256",
                                                      "rawSysExSha256" }));
    // The fixture's bytes and digests.
    EXPECT_EQ (decodeBase64 (program["sysexBase64"]), fixtureBytes());
    EXPECT_EQ ((int) program["rawByteLength"], 2350);
    // Comparing against freshly computed fingerprints shows that each digest sits under its own
    // key. The raw digest is taken here directly, over all the bytes of the fixture.
    const auto prints = A6ProgramTagAssociations::computeProgramFingerprints (fixtureBytes());
    EXPECT_EQ (program["programPayloadSha256"].toString(), prints.programPayloadSha256);
    EXPECT_EQ (program["nameNeutralPayloadSha256"].toString(), prints.nameNeutralPayloadSha256);
    EXPECT_EQ (program["packedPayloadSha256"].toString(), prints.packedPayloadSha256);
    EXPECT_EQ (program["rawSysExSha256"].toString(),
               Sha256::hexDigest (fixtureBytes().getData(), fixtureBytes().getSize()));

    // A Mix: the payload keys only with the selected slot's payload cached.
    library.selectedBankIndex = 3;
    // A payload of 1024 bytes starting with the two values that checkMixDocument accepts as a
    // signature in the load tests; the rest stays zero.
    std::vector<uint8_t> payload (1024, 0);
    payload[0] = 0xB6;
    payload[1] = 0x0A;
    const auto mixKeys =
        juce::StringArray ({ "schema", "type", "extension", "name", "normalizedName", "source", "bank", "bankNumber",
                             "program", "capturedAt", "notes", "tags", "parameters", "controlPages" });
    // The cached payload is labelled bank 3, slot 8, while slot 7 is still selected from the start
    // of the test. It belongs to another Mix, so the document is built without it instead of
    // carrying the wrong sound.
    auto otherSlot = createCurrentLibrarianSlotDocument (library, scratch.folders(), true, editorValues(),
                                                         { &payload, 3, 8 }, capturedAt);
    EXPECT_EQ (keysOf (otherSlot), mixKeys);
    // The same payload labelled with the selected slot adds exactly three keys at the end, and the
    // bytes come back unchanged from Base64.
    const auto mix = createCurrentLibrarianSlotDocument (library, scratch.folders(), true, editorValues(),
                                                         { &payload, 3, 7 }, capturedAt);
    auto withPayload = mixKeys;
    withPayload.addArray ({ "mixPayloadEncoding", "mixPayloadByteLength", "mixPayloadBase64" });
    EXPECT_EQ (keysOf (mix), withPayload);
    EXPECT_EQ (mix["schema"].toString(), "a6.mix.v1");
    EXPECT_EQ (mix["bank"].toString(), "MIX (USER)");
    EXPECT_EQ ((int) mix["mixPayloadByteLength"], 1024);
    EXPECT_EQ (decodeBase64 (mix["mixPayloadBase64"]), juce::MemoryBlock (payload.data(), payload.size()));
}

TEST (LibrarianDocuments, FileStemsOfTheSelectedSlot)
{
    A6Library library;
    library.setSelectedProgramSlot (7);
    // None of these characters can stay in a file name, so the stem falls back to the kind and the
    // slot padded to three digits: slot 7 gives "program-007" or "mix-007". A usable name such as
    // the one below keeps its letters and turns the space into a hyphen.
    library.currentProgramNames[0][7] = "#%&";
    EXPECT_EQ (getCurrentLibrarianSlotFileStem (library, false), "program-007");
    EXPECT_EQ (getCurrentLibrarianSlotFileStem (library, true), "mix-007");
    library.setSelectedProgramSlot (120);
    library.currentProgramNames[0][120] = "Wide Strings";
    EXPECT_EQ (getCurrentLibrarianSlotFileStem (library, false), "Wide-Strings");
}

TEST (LibrarianDocuments, AProgramDumpFromTheLatestCaptureMustBeValid)
{
    ScratchFolder scratch;
    const auto folders = scratch.folders();
    A6Library library;
    // Only the path is made here. The lookup that follows must fail, since the slot is neither
    // cached nor captured yet.
    const auto capture = getLatestProgramBankCaptureDirectory (folders, 1).getChildFile ("program-004.syx");
    juce::MemoryBlock out;
    EXPECT_FALSE (getProgramDumpForSlot (library, folders, 1, 4, out));

    // With the cache still empty for bank 1, slot 4, the dump found next can only come from this
    // file.
    ASSERT_TRUE (SafeFile::replaceWithData (capture, storedDump (1, 4).getData(), storedDump (1, 4).getSize()));
    ASSERT_TRUE (getProgramDumpForSlot (library, folders, 1, 4, out));
    EXPECT_EQ (out, storedDump (1, 4));
    EXPECT_EQ (getProgramDumpName (out), "Brain Activity");

    // A capture file that was cut or damaged is not a dump.
    auto cut = storedDump (1, 4);
    // The name reader has to refuse the shortened dump as well, so it returns an empty string and
    // not a name picked out of partial data.
    cut.setSize (1000);
    ASSERT_TRUE (SafeFile::replaceWithData (capture, cut.getData(), cut.getSize()));
    EXPECT_FALSE (getProgramDumpForSlot (library, folders, 1, 4, out));
    EXPECT_TRUE (getProgramDumpName (cut).isEmpty());

    // The cache comes first; Mix banks have no dumps.
    ASSERT_TRUE (library.setProgramSlotRawSysEx (1, 4, storedDump (1, 4, "Cached")));
    // The damaged capture is still on disk at this point, so success shows that the cached dump is
    // used without the file having to be valid.
    ASSERT_TRUE (getProgramDumpForSlot (library, folders, 1, 4, out));
    EXPECT_EQ (getProgramDumpName (out), "Cached");
    EXPECT_FALSE (getProgramDumpForSlot (library, folders, 3, 4, out));
}

TEST (LibrarianDocuments, SavingADocumentKeepsThePreviousFile)
{
    ScratchFolder scratch;
    // Neither Programs nor Sub exists yet; the save has to make the folders on the way to the
    // file.
    const auto file = scratch.root.getChildFile ("Programs/Sub/Pad.a6p");
    juce::String line;
    ASSERT_TRUE (saveLibrarianDocumentToFile (file, juce::var (new juce::DynamicObject()), "Program", line));
    EXPECT_EQ (line, "Saved Program file: " + file.getFullPathName() + "\n");
    EXPECT_EQ (file.loadFileAsString(), "{}");

    // The raw pointer is handed to a juce::var in the call below, which takes over its lifetime.
    auto* second = new juce::DynamicObject();
    second->setProperty ("name", "Pad");
    ASSERT_TRUE (saveLibrarianDocumentToFile (file, juce::var (second), "Program", line));
    EXPECT_EQ (file.loadFileAsString(), "{\"name\": \"Pad\"}");
    // The second save moves the first content, the empty object, to the backup file. What was in
    // the document before the latest save can thus be recovered.
    EXPECT_EQ (SafeFile::backupFileFor (file).loadFileAsString(), "{}");

    // A plain file where a folder is needed makes the save fail on any machine, without relying on
    // permissions.
    const auto blocked = scratch.root.getChildFile ("plain");
    ASSERT_TRUE (blocked.replaceWithText ("x"));
    EXPECT_FALSE (saveLibrarianDocumentToFile (blocked.getChildFile ("Mix.a6m"), juce::var(), "Mix", line));
    EXPECT_TRUE (line.startsWith ("Could not save Mix file: "));
}

// A new document takes the first numbered name nothing has, a link that
// leads nowhere counting as taken, and every file it passes keeps its bytes.
TEST (LibrarianDocuments, ANewDocumentIsWrittenBesideEveryFileThatHasItsName)
{
    ScratchFolder scratch;
    const auto file = scratch.root.getChildFile ("Programs/Brain.a6p");
    ASSERT_TRUE (file.getParentDirectory().createDirectory());
    ASSERT_TRUE (file.replaceWithText ("tagged"));
    // The link points at nothing, so a test for existence that follows links would call the name
    // free. The number 2 must still be skipped, which is why the next line expects 3.
    ASSERT_EQ (::symlink ("/nowhere/Brain-2.a6p", file.getSiblingFile ("Brain-2.a6p").getFullPathName().toRawUTF8()),
               0);
    EXPECT_EQ (firstFreeNumberedFile (file), file.getSiblingFile ("Brain-3.a6p"));

    // Records the state of each file written through it, so that a later save can tell a file left
    // alone from one changed by something else.
    A6DocumentFileVersions versions;
    auto* document = new juce::DynamicObject();
    document->setProperty ("name", "Brain Activity");
    juce::String line;
    juce::File written;
    ASSERT_TRUE (saveLibrarianDocumentAsNewFile (file, juce::var (document), "Imported Program", line, written,
                                                 &versions));
    EXPECT_EQ (written, file.getSiblingFile ("Brain-3.a6p"));
    EXPECT_EQ (line, "Saved Imported Program file: " + written.getFullPathName() + "\n");
    EXPECT_EQ (written.loadFileAsString(), "{\"name\": \"Brain Activity\"}");
    EXPECT_EQ (file.loadFileAsString(), "tagged");
    // Nothing was replaced, so no backup may appear beside the old document.
    EXPECT_FALSE (SafeFile::backupFileFor (file).exists());
    EXPECT_TRUE (versions.isUnchanged (written)) << "a later save of the file knows it as Orvane's";

    // A free name is written as it is; a folder that cannot be made says so.
    const auto free = scratch.root.getChildFile ("Banks/New.a6b");
    // The versions argument is left out here; writing a new file does not require it.
    ASSERT_TRUE (saveLibrarianDocumentAsNewFile (free, juce::var (new juce::DynamicObject()), "Bank", line, written));
    EXPECT_EQ (written, free);
    const auto blocked = scratch.root.getChildFile ("plain");
    ASSERT_TRUE (blocked.replaceWithText ("x"));
    EXPECT_FALSE (saveLibrarianDocumentAsNewFile (blocked.getChildFile ("Mix.a6m"), juce::var(), "Mix", line, written));
    // The variable still held New.a6b from the call before, so a failed save must reset it.
    // Otherwise a caller could take the earlier file for the one just written.
    EXPECT_EQ (written, juce::File());
    EXPECT_TRUE (line.startsWith ("Could not save Mix file: " + blocked.getChildFile ("Mix.a6m").getFullPathName()
                                  + ": "))
        << line;
}

TEST (LibrarianDocuments, BankSyncAndImportedProgramDocuments)
{
    // A synced document is leaner than one saved from the selected slot: it carries no extension,
    // notes, tags, parameters or digests, only the identity of the slot and its dump.
    const auto synced = createBankSyncProgramDocument ("Bass", 1, 42, capturedAt, storedDump (1, 42));
    EXPECT_EQ (keysOf (synced),
               juce::StringArray ({ "schema", "type", "name", "normalizedName", "source", "bank", "bankNumber",
                                    "program", "capturedAt", "rawByteLength", "sysexBase64" }));
    EXPECT_EQ (synced["bank"].toString(), "PRESET1");

    // The file need not exist, as the dump is supplied separately. The path provides the original
    // file name and location, and its stem "Lead" is the name the document ends up with.
    ImportedProgram imported;
    imported.sysexFile = juce::File ("/music/dumps/Lead.syx");
    imported.dump = editBufferDump();
    imported.mappedParameterCount = 200;
    const A6ProgramTagAssociations::Library noKnownTags;
    const auto document = createImportedProgramDocument (imported, capturedAt, noKnownTags);
    EXPECT_EQ (keysOf (document), juce::StringArray ({ "schema",
                                                       "type",
                                                       "extension",
                                                       "name",
                                                       "normalizedName",
                                                       "source",
                                                       "importedAt",
                                                       "originalSysexFile",
                                                       "originalSysexPath",
                                                       "a6ProgramDumpOpcode",
                                                       "dumpType",
                                                       "mappedParameterCount",
                                                       "tags",
                                                       "notes",
                                                       "rawByteLength",
                                                       "sysexBase64",
                                                       "programPayloadSha256",
                                                       "nameNeutralPayloadSha256",
                                                       "packedPayloadSha256",
                                                       "rawSysExSha256" }));
    EXPECT_EQ (document["name"].toString(), "Lead");
    EXPECT_EQ (document["dumpType"].toString(), "program-edit-buffer");
    // An imported edit buffer has no slot, so the list above has no bank or program key. Once both
    // are set they come in after notes, at positions 14 and 15, and push rawByteLength to 16. Bank
    // 0 is a real bank and must not be treated as unset.
    imported.bankNumber = 0;
    imported.program = 12;
    const auto numbered = createImportedProgramDocument (imported, capturedAt, noKnownTags);
    EXPECT_EQ (keysOf (numbered)[14], "bankNumber");
    EXPECT_EQ (keysOf (numbered)[15], "program");
}

//==============================================================================
TEST (SyncedBankFiles, DuplicateEmptyAndStemlessNames)
{
    ScratchFolder scratch;
    const auto folders = scratch.folders();
    A6Library library;
    // Slots 5 and 9 differ only in case and a trailing space, so they share one normalized name.
    // Slot 10 has no name at all, and slot 42 has a name that leaves nothing for a file stem.
    auto names = fullBankNames();
    names[5] = "Bass";
    names[9] = "bass ";
    names[10] = "";
    names[42] = "***";
    fillBankRead (library, 0, names);

    const auto text = saveSyncedProgramBankLibraryFiles (library, folders, 0, capturedAt);
    const auto bankFile = folders.dataFolder.getChildFile ("Banks/USER.a6b");
    // The count is 128 slots less slot 9, a repeat of slot 5, and slot 10, whose empty name is
    // counted with the duplicates. Slot 42 is saved under its fallback stem.
    EXPECT_EQ (text, "SYNC: saved 126 Program files and skipped 2 duplicate incoming Program names.\n"
                     "SYNC: saved Program bank file: "
                         + bankFile.getFullPathName() + "\n\n");

    const auto bank = read (bankFile);
    EXPECT_EQ (keysOf (bank), juce::StringArray ({ "schema", "type", "name", "displayName", "bank", "bankId",
                                                   "normalizedName", "bankNumber", "capturedAt", "slots" }));
    const auto& slots = bank["slots"];
    // Skipped Programs keep their slot object, so the bank still describes all 128 positions; an
    // empty programFile together with nameCollision tells why there is no file.
    ASSERT_EQ (slots.size(), 128);
    EXPECT_EQ (keysOf (slots[5]), juce::StringArray ({ "index", "name", "programFile", "nameCollision" }));
    EXPECT_EQ (slots[5]["programFile"].toString(), "Bass.a6p");
    EXPECT_EQ (slots[9]["programFile"].toString(), "");
    EXPECT_TRUE ((bool) slots[9]["nameCollision"]);
    // The shown name is trimmed but keeps its own case; only the comparison ignores case.
    EXPECT_EQ (slots[9]["name"].toString(), "bass");
    EXPECT_TRUE ((bool) slots[10]["nameCollision"]);
    EXPECT_EQ (slots[42]["programFile"].toString(), "program-042.a6p");

    const auto program = read (folders.dataFolder.getChildFile ("Programs/Bass.a6p"));
    EXPECT_EQ (program["source"].toString(), "a6-bank-sync");
    EXPECT_EQ ((int) program["program"], 5);
    // The dump goes into the file as it was received. The name "Bass" lives in the document, and
    // the bytes are not rewritten to match it.
    EXPECT_EQ (decodeBase64 (program["sysexBase64"]), storedDump (0, 5));

    // Syncing again rewrites the same files, keeping the previous ones.
    EXPECT_EQ (saveSyncedProgramBankLibraryFiles (library, folders, 0, capturedAt), text);
    // A Bass-2 here would mean the sync had taken its own file from the first run for somebody
    // else's.
    EXPECT_FALSE (folders.dataFolder.getChildFile ("Programs/Bass-2.a6p").exists());
    EXPECT_TRUE (SafeFile::backupFileFor (folders.dataFolder.getChildFile ("Programs/Bass.a6p")).existsAsFile());
}

// A dump that could not be read is no Program: no file, no slot object, no
// duplicate counted.
TEST (SyncedBankFiles, AnUnreadableDumpGetsNoFileAndNoSlotObject)
{
    ScratchFolder scratch;
    const auto folders = scratch.folders();
    A6Library library;
    fillBankRead (library, 0, fullBankNames());
    auto damaged = storedDump (0, 17);
    juce::String noName;
    // The bytes are those of an ordinary dump; it is the final false that files the slot as
    // unreadable, replacing the entry fillBankRead put there. An empty name alone would not do
    // this, as such a slot still gets an object marked as a collision.
    library.fileBankReadDump (17, std::move (damaged), std::move (noName), false);

    EXPECT_TRUE (saveSyncedProgramBankLibraryFiles (library, folders, 0, capturedAt)
                     .startsWith ("SYNC: saved 127 Program files.\n"));
    const auto slots = read (folders.dataFolder.getChildFile ("Banks/USER.a6b"))["slots"];
    // With slot 17 left out the array is one shorter, so from there on the position no longer
    // equals the slot: element 17 describes slot 18. Readers of a bank file must go by index.
    ASSERT_EQ (slots.size(), 127);
    for (const auto& slot : *slots.getArray())
        EXPECT_NE ((int) slot["index"], 17);
    EXPECT_FALSE (folders.dataFolder.getChildFile ("Programs/Program-17.a6p").exists());
}

TEST (SyncedBankFiles, TheMusiciansOwnDocumentsSurvive)
{
    ScratchFolder scratch;
    const auto folders = scratch.folders();
    const auto programs = folders.dataFolder.getChildFile ("Programs");
    // Same name and schema as a synced Program, but a different source from the "a6-bank-sync" a
    // sync writes, which marks it as not the sync's to replace.
    const juce::String own = "{\"schema\":\"a6.program.v1\",\"name\":\"Bass\",\"source\":\"orvane-librarian\"}";
    ASSERT_TRUE (SafeFile::replaceWithText (programs.getChildFile ("Bass.a6p"), own));
    // Text that cannot be parsed cannot be recognised as the sync's own work either, so it is kept
    // and a numbered name is used beside it.
    ASSERT_TRUE (SafeFile::replaceWithText (programs.getChildFile ("Garbage.a6p"), "garbage"));
    const auto banks = folders.dataFolder.getChildFile ("Banks");
    // The extension key sets this bank apart from a synced one, whose keys do not include it.
    const juce::String savedBank = "{\"schema\":\"a6.bank.v1\",\"extension\":\".a6b\",\"bankId\":\"USER\"}";
    ASSERT_TRUE (SafeFile::replaceWithText (banks.getChildFile ("USER.a6b"), savedBank));

    A6Library library;
    auto names = fullBankNames();
    names[3] = "Bass";
    names[4] = "Garbage";
    fillBankRead (library, 0, names);
    const auto text = saveSyncedProgramBankLibraryFiles (library, folders, 0, capturedAt);

    EXPECT_EQ (programs.getChildFile ("Bass.a6p").loadFileAsString(), own);
    EXPECT_EQ (programs.getChildFile ("Garbage.a6p").loadFileAsString(), "garbage");
    EXPECT_EQ (banks.getChildFile ("USER.a6b").loadFileAsString(), savedBank);
    EXPECT_TRUE (text.contains (banks.getChildFile ("USER-2.a6b").getFullPathName())) << text;
    const auto bank = read (banks.getChildFile ("USER-2.a6b"));
    // The bank file must point at the numbered files actually written. With the plain names, slots
    // 3 and 4 would lead to the musician's document and to the garbage.
    EXPECT_EQ (bank["slots"][3]["programFile"].toString(), "Bass-2.a6p");
    EXPECT_EQ (bank["slots"][4]["programFile"].toString(), "Garbage-2.a6p");
    EXPECT_EQ ((int) read (programs.getChildFile ("Bass-2.a6p"))["program"], 3);
}

TEST (SyncedBankFiles, TheSameNameInTwoBanksGivesTwoFiles)
{
    ScratchFolder scratch;
    const auto folders = scratch.folders();
    A6Library library;
    auto names = fullBankNames();
    names[0] = "Bass";
    fillBankRead (library, 0, names);
    saveSyncedProgramBankLibraryFiles (library, folders, 0, capturedAt);
    // The second fill replaces the first in the same library, so bank 0 now exists only as files
    // on disk. All 128 names clash with those files, not just "Bass".
    fillBankRead (library, 1, names);
    saveSyncedProgramBankLibraryFiles (library, folders, 1, capturedAt);

    const auto user = read (folders.dataFolder.getChildFile ("Banks/USER.a6b"));
    const auto preset = read (folders.dataFolder.getChildFile ("Banks/PRESET1.a6b"));
    EXPECT_EQ (user["slots"][0]["programFile"].toString(), "Bass.a6p");
    // Bass.a6p says it belongs to bank 0, so bank 1 may not rewrite it and moves on to the next
    // number.
    EXPECT_EQ (preset["slots"][0]["programFile"].toString(), "Bass-2.a6p");
    const auto programs = folders.dataFolder.getChildFile ("Programs");
    EXPECT_EQ ((int) read (programs.getChildFile ("Bass.a6p"))["bankNumber"], 0);
    EXPECT_EQ ((int) read (programs.getChildFile ("Bass-2.a6p"))["bankNumber"], 1);

    // Both banks synced again still find their own files.
    saveSyncedProgramBankLibraryFiles (library, folders, 1, capturedAt);
    // The sync has to pass Bass.a6p, which belongs to bank 0, and then recognise Bass-2.a6p as its
    // own. Stopping at the first clash would add a new file on every sync.
    EXPECT_FALSE (programs.getChildFile ("Bass-3.a6p").exists());
}

TEST (SyncedBankFiles, AWriteThatFailsLeavesProgramFileEmpty)
{
    ScratchFolder scratch;
    const auto folders = scratch.folders();
    // A folder where the program document belongs: its write fails.
    ASSERT_TRUE (folders.dataFolder.getChildFile ("Programs/Bass.a6p").createDirectory());

    A6Library library;
    auto names = fullBankNames();
    names[2] = "Bass";
    fillBankRead (library, 0, names);
    const auto text = saveSyncedProgramBankLibraryFiles (library, folders, 0, capturedAt);

    // The folder is not a document of this sync, so the next name is taken.
    const auto bank = read (folders.dataFolder.getChildFile ("Banks/USER.a6b"));
    EXPECT_EQ (bank["slots"][2]["programFile"].toString(), "Bass-2.a6p");

    // With the data folder's Programs blocked entirely, every write fails.
    ScratchFolder blockedScratch;
    const auto blocked = blockedScratch.folders();
    ASSERT_TRUE (SafeFile::replaceWithText (blocked.dataFolder.getChildFile ("Programs"), "a file"));
    // The same bank read is saved a second time, into another data folder; saving does not use it
    // up.
    const auto failed = saveSyncedProgramBankLibraryFiles (library, blocked, 0, capturedAt);
    EXPECT_TRUE (failed.contains ("SYNC: could not save Program file: "
                                  + blocked.dataFolder.getChildFile ("Programs/Bass.a6p").getFullPathName()
                                  + ": a file stands where its folder belongs\n"))
        << failed;
    EXPECT_TRUE (failed.contains ("SYNC: saved 0 Program files.\n"));
    // The bank file goes to Banks, which is not blocked, so it is still written when no Program
    // could be.
    const auto blockedBank = read (blocked.dataFolder.getChildFile ("Banks/USER.a6b"));
    EXPECT_EQ (blockedBank["slots"][2]["programFile"].toString(), "");
    // A failed write and a duplicate both leave programFile empty. The collision flag stays false
    // here, which keeps the two cases apart.
    EXPECT_FALSE ((bool) blockedBank["slots"][2]["nameCollision"]);
    juce::ignoreUnused (text);
}

//==============================================================================
TEST (KnownProgramTags, TheUsersTableElseTheEmbeddedCopy)
{
    // Has to run before the first load, because that load finds no table in the data folder and
    // falls back to the embedded one.
    installEmbeddedKnownTags();
    ScratchFolder scratch;
    const auto data = scratch.folders().dataFolder;
    // 32 times two characters gives 64, the length of a SHA-256 digest in hexadecimal.
    const auto hash = juce::String::repeatedString ("ab", 32);

    EXPECT_TRUE (loadKnownProgramTagAssociations (data).entries.empty()) << "no file: the empty embedded table";

    const auto table = data.getChildFile ("KnownProgramTags.json");
    ASSERT_TRUE (SafeFile::replaceWithText (table, "{\"programs\":[{\"name\":\"Mine\",\"sha256\":\"" + hash
                                                       + "\",\"tags\":[\"bass\"]}]}"));
    const auto users = loadKnownProgramTagAssociations (data);
    ASSERT_EQ (users.entries.size(), 1u);
    // The source names the table an entry came from, which proves that the user's file was used.
    EXPECT_EQ (users.entries[0].source, "KnownProgramTags.json");

    // This is valid JSON but not an object with programs in it, so the file counts as unusable and
    // the empty embedded table is used again.
    ASSERT_TRUE (SafeFile::replaceWithText (table, "5"));
    EXPECT_TRUE (loadKnownProgramTagAssociations (data).entries.empty());
}

TEST (KnownProgramTags, TagsOfADocument)
{
    // The table is empty, so any tag in the result comes from the document itself.
    const A6ProgramTagAssociations::Library table;
    juce::DynamicObject::Ptr document (new juce::DynamicObject());
    // The unknown tag is dropped, the two spellings of bass merge into one, and the result does
    // not follow the order in the document.
    document->setProperty ("tags", juce::Array<juce::var> { "pad", "Bass", "nonsense", "bass" });
    EXPECT_EQ (tagsFromLibrarianDocumentWithKnownProgramTags (document.get(), 0, table),
               juce::StringArray ({ "bass", "pad" }));
    // Tags given as a bare string instead of an array count as no tags. A null document, tried
    // last, is accepted and gives none either.
    document->setProperty ("tags", "bass");
    EXPECT_TRUE (tagsFromLibrarianDocumentWithKnownProgramTags (document.get(), 0, table).isEmpty());
    EXPECT_TRUE (tagsFromLibrarianDocumentWithKnownProgramTags (nullptr, 0, table).isEmpty());
}

} // namespace LibrarianDocumentsTestFile
