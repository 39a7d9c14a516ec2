/*
 * Tests how a bank document is saved from one library and applied to another. Most tests build the
 * document, either through the real writers or as short JSON text, pass it to loadBank and then
 * compare the library's slots, cache and bank-read state, together with the log lines. Two of them
 * first write the files to a scratch folder and read them back, so the writer and the reader are
 * tested as a pair. The others aim at single rules: which bank is the target, which Program files
 * may be named, how indexes are clamped, and what must stay untouched.
 */
#include "LibraryTestSupport.h"
#include "data/library/A6BankDocument.h"
#include "data/library/A6LibrarianDocumentReader.h"
#include "data/library/A6LibrarianDocuments.h"
#include "data/library/A6SlotObject.h"

#include <gtest/gtest.h>

// The file's own scope: its using-directives stay out of the other test files
// compiled with it in one batch.
namespace BankDocumentTestFile
{

using namespace A6Librarian;
using namespace LibraryTestSupport;

namespace
{
const juce::String bankCapturedAt = "2024-03-05T14:07:09.042+01:00";

// The log is kept beside the result because a load can succeed and still report slots it had to
// ignore.
struct BankLoad
{
    LoadedLibrarianBankInfo info;
    juce::StringArray log;
};

BankLoad loadBank (A6Library& library, const LibraryFolders& folders, const juce::File& file,
                   const juce::var& document)
{
    // Installed on each load, so that a test does not depend on another one having run before it.
    installEmbeddedKnownTags();
    BankLoad load;
    load.info = applyLibrarianBankDocument (library, folders, file, document,
                                            loadKnownProgramTagAssociations (folders.dataFolder), load.log);
    return load;
}

// Written through the librarian's own writer and read back through its own
// reader, as SAVE BANK and LOAD BANK do.
juce::var saveAndRead (const juce::File& file, const juce::var& document)
{
    juce::String line;
    // EXPECT and not ASSERT: an ASSERT needs a function that returns void. After a failure the
    // caller gets whatever was read, and the message is already recorded.
    EXPECT_TRUE (saveLibrarianDocumentToFile (file, document, "Bank", line)) << line;
    const auto read = readLibrarianDocument (file, bankDocumentLimits);
    EXPECT_TRUE (read.isObject()) << read.problem;
    return read.document;
}

// One stored parameter whose value the caller chooses. Passing the slot number makes the arrays
// differ, so a value restored into the wrong slot is noticed.
juce::var parameterArray (int tempo)
{
    const ParameterValue values[] = { { "performance.tempo", tempo, 0, "CLOCK" } };
    return createLibrarianParameterValueArray (values);
}

juce::var parseJson (const juce::String& text)
{
    return juce::JSON::parse (text);
}

bool isCached (const A6Library& library, int bank, int slot)
{
    // The flag belongs to the dump cache, so it is read under the lock of that cache.
    const juce::ScopedLock lock (library.programDumpLock);
    return library.currentProgramSlotSysExCached[(size_t) bank][(size_t) slot];
}

// A program document as Bank Sync writes it, holding `dump`.
void writeProgramDocument (const juce::File& file, const juce::MemoryBlock& dump)
{
    // A failed ASSERT leaves only this helper, not the test that called it; the test goes on with
    // the file missing.
    ASSERT_TRUE (file.getParentDirectory().createDirectory().wasOk());
    juce::String line;
    ASSERT_TRUE (
        saveLibrarianDocumentToFile (file, createBankSyncProgramDocument ("Named", 0, 0, bankCapturedAt, dump), "Program", line));
}
} // namespace

//==============================================================================
// Everything a slot holds comes back, in every slot, whatever the selected
// slot: names, tags (only fixed ones), notes, Wedge assignments, stored
// values, cached dumps and control pages, with the bank's name and notes.
TEST (BankDocument, SavingUserAndLoadingItBackRestoresEverySlot)
{
    ScratchFolder scratch;
    const auto folders = scratch.folders();
    A6Library saved;
    saved.currentBankDisplayNames[0] = "Live Set";
    saved.currentBankNotes[0] = "For the Tuesday gig";
    // The different divisors give the slots different mixtures of filled and empty fields, so an
    // empty field is checked next to full ones and cannot inherit a neighbour's value.
    for (int slot = 0; slot < A6Library::slotCount; ++slot)
    {
        const auto s = (size_t) slot;
        saved.currentProgramNames[0][s] = "Sound " + juce::String (slot);
        saved.currentProgramNotes[0][s] = slot % 3 == 0 ? "note " + juce::String (slot) : juce::String();
        saved.currentProgramTags[0][s] = slot % 4 == 0 ? juce::StringArray { "bass", "pad" } : juce::StringArray();
        // -1 means no assignment. Slot 0 is assigned 0, so a load that took 0 for "none" would
        // fail.
        saved.currentWedgePresetAssignments[0][s] = slot % 5 == 0 ? slot : -1;
        if (slot % 2 == 0)
            saved.currentProgramSlotParameterValues[0][s] = parameterArray (slot);
        if (slot % 7 == 0)
            saved.currentProgramSlotControlPages[0][s] = controlPagesState (slot);
        // Slot 9 is left without a dump on purpose; the library it is loaded into holds one there.
        if (slot != 9)
        {
            ASSERT_TRUE (saved.setProgramSlotRawSysEx (0, slot, storedDump (0, slot, "Sound")));
        }
    }
    // The selected slot is one with stored values, control pages and a dump, so anything written
    // differently for the selection would show.
    saved.setSelectedProgramSlot (14);

    const auto file = folders.dataFolder.getChildFile ("Banks/Live-Set.a6b");
    ASSERT_TRUE (file.getParentDirectory().createDirectory().wasOk());
    const auto document =
        saveAndRead (file, createCurrentLibrarianBankDocument (saved, {}, loadKnownProgramTagAssociations (
                                                                              folders.dataFolder),
                                                                bankCapturedAt));
    // StringArray compares in order, so this pins the sequence of the keys as well as their names.
    // A new key in the document has to be added here too.
    EXPECT_EQ (keysOf (document), juce::StringArray ({ "schema", "type", "extension", "name", "displayName", "bank",
                                                       "bankId", "normalizedName", "bankNumber", "capturedAt",
                                                       "notes", "slots" }));
    // Slot 0 meets all the conditions of the loop above: it has notes, tags, a Wedge preset,
    // parameters, control pages and a dump to write.
    EXPECT_EQ (keysOf (document["slots"][0]),
               juce::StringArray ({ "index", "type", "name", "normalizedName", "tags", "notes", "wedgePreset",
                                    "parameters", "source", "rawByteLength", "sysexBase64", "programPayloadSha256",
                                    "nameNeutralPayloadSha256", "packedPayloadSha256", "rawSysExSha256",
                                    "controlPages" }));

    // The target starts with a name and a dump of its own, so that the test can tell replacing
    // from merging.
    A6Library loaded;
    loaded.currentProgramNames[0][3] = "Was here";
    ASSERT_TRUE (loaded.setProgramSlotRawSysEx (0, 9, storedDump (0, 9, "Old")));
    const auto load = loadBank (loaded, folders, file, document);
    ASSERT_TRUE (load.info.loaded);
    EXPECT_TRUE (load.info.programBank);
    EXPECT_EQ (load.info.bank, 0);
    // All slots but 9.
    EXPECT_EQ (load.info.cachedProgramDumpCount, 127);
    EXPECT_TRUE (load.log.isEmpty()) << load.log.joinIntoString ("");

    EXPECT_EQ (loaded.currentBankDisplayNames[0], "Live Set");
    EXPECT_EQ (loaded.currentBankNotes[0], "For the Tuesday gig");
    for (int slot = 0; slot < A6Library::slotCount; ++slot)
    {
        const auto s = (size_t) slot;
        SCOPED_TRACE (slot);
        EXPECT_EQ (loaded.currentProgramNames[0][s], saved.currentProgramNames[0][s]);
        EXPECT_EQ (loaded.currentProgramNotes[0][s], saved.currentProgramNotes[0][s]);
        EXPECT_EQ (loaded.currentProgramTags[0][s], saved.currentProgramTags[0][s]);
        EXPECT_EQ (loaded.currentWedgePresetAssignments[0][s], saved.currentWedgePresetAssignments[0][s]);
        // Compared as JSON text, because two juce::var objects are equal only if they are the same
        // object, and these were built separately.
        EXPECT_EQ (juce::JSON::toString (loaded.currentProgramSlotParameterValues[0][s]),
                   juce::JSON::toString (saved.currentProgramSlotParameterValues[0][s]));
        EXPECT_EQ (juce::JSON::toString (loaded.currentProgramSlotControlPages[0][s]),
                   juce::JSON::toString (saved.currentProgramSlotControlPages[0][s]));
        juce::MemoryBlock before, after;
        // For slot 9 this is false, and then the loaded library has to say the same; there are no
        // bytes to compare.
        const auto wasCached = saved.getCachedProgramDumpForSlot (0, slot, before);
        EXPECT_EQ (loaded.getCachedProgramDumpForSlot (0, slot, after), wasCached);
        if (wasCached)
        {
            EXPECT_EQ (before, after);
        }
        EXPECT_TRUE (loaded.currentLibrarianSourceIsBankFile[0][s]);
    }
    // Slot 9 had no dump in the document: the bank's old one is gone.
    EXPECT_FALSE (isCached (loaded, 0, 9));
    EXPECT_EQ (loaded.currentLibrarianBankSourceFiles[0], file.getFullPathName());
    // The load also fills the bank-read state: the count covers the dumps restored from the file,
    // as if they had been received.
    EXPECT_EQ (loaded.bankReadReceivedCount.load(), 127);
    EXPECT_TRUE (loaded.isBankReadLibraryData());
    EXPECT_EQ (describeLoadedLibrarianBank (load.info, file),
               "Loaded Bank file into USER: " + file.getFullPathName() + " (127 cached Program dumps)\n");
}

// The bank Bank Sync saves names program files instead of holding dumps; a
// slot whose name collided names none and gets no dump.
TEST (BankDocument, ABankSyncDocumentLoadsItsDumpsThroughTheProgramFilesItNames)
{
    ScratchFolder scratch;
    const auto folders = scratch.folders();
    A6Library synced;
    // Sets up the state of a finished Bank Sync: an emptied buffer that belongs to bank 1, then
    // one received dump per slot.
    synced.clearBankReadBuffer();
    synced.bankReadBank = 1;
    for (int slot = 0; slot < A6Library::slotCount; ++slot)
        fileReceivedDump (synced, slot, storedDump (1, slot, slot == 6 ? "Twin" : nullptr),
                          slot == 6 ? "Twin" : "Sound " + juce::String (slot));
    // Slot 7 is filed a second time, now under the name slot 6 already has. Both would need the
    // same Program file, so only slot 6 keeps one.
    fileReceivedDump (synced, 7, storedDump (1, 7, "Twin"), "Twin");
    saveSyncedProgramBankLibraryFiles (synced, folders, 1, bankCapturedAt);

    const auto file = folders.dataFolder.getChildFile ("Banks/PRESET1.a6b");
    // The saved file is read back from disk, so the names it holds must lead to the Program files
    // written beside it.
    const auto read = readLibrarianDocument (file, bankDocumentLimits);
    ASSERT_TRUE (read.isObject()) << read.problem;

    A6Library loaded;
    // A selected Program bank takes the document, so bank 1 is selected to get the dumps back
    // where they came from.
    loaded.selectedBankIndex = 1;
    const auto load = loadBank (loaded, folders, file, read.document);
    ASSERT_TRUE (load.info.loaded);
    EXPECT_EQ (load.info.bank, 1);
    // The load still succeeds; the one slot without a file only lowers the count.
    EXPECT_EQ (load.info.cachedProgramDumpCount, 127);
    for (int slot = 0; slot < A6Library::slotCount; ++slot)
    {
        juce::MemoryBlock cached;
        EXPECT_EQ (loaded.getCachedProgramDumpForSlot (1, slot, cached), slot != 7) << slot;
        if (slot != 7)
        {
            // The bytes are compared, not just the flag: slot 6 must get its own dump and not the
            // one that slot 7 received under the same name.
            EXPECT_EQ (cached, storedDump (1, slot, slot == 6 ? "Twin" : nullptr)) << slot;
        }
    }
    // The name is held in the bank document itself, so it survives without the dump.
    EXPECT_EQ (loaded.currentProgramNames[1][7], "Twin");
}

// A "programFile" is a bare name looked up in two folders; anything that
// could reach another file is ignored with a line, even where that file
// exists and holds a Program.
TEST (BankDocument, ProgramFilesThatCouldReachOutsideTheirFolderAreIgnored)
{
    ScratchFolder scratch;
    const auto folders = scratch.folders();
    const auto programs = folders.dataFolder.getChildFile ("Programs");
    // The files sit exactly where the names below would lead, and they hold a valid dump. A name
    // that was followed would therefore raise the dump count and not fail quietly for want of a
    // file.
    writeProgramDocument (folders.dataFolder.getChildFile ("x.a6p"), storedDump (0, 0));
    writeProgramDocument (programs.getChildFile ("a/b.a6p"), storedDump (0, 0));
    const auto elsewhere = scratch.root.getChildFile ("Elsewhere/abs.a6p");
    writeProgramDocument (elsewhere, storedDump (0, 0));
    writeProgramDocument (programs.getChildFile ("fine.a6p"), storedDump (0, 0));

    struct Case
    {
        juce::var programFile;
        // Whether the log line is expected. An empty name and a missing property both mean that
        // the slot names no file, which is no reason for a message; a number is a wrong value and
        // gets one.
        bool logged;
    };
    const Case cases[] = { { "../x.a6p", true },
                           { "/etc/passwd", true },
                           { elsewhere.getFullPathName(), true },
                           { "a/b.a6p", true },
                           { "a\\b.a6p", true },
                           { "..", true },
                           { 42, true },
                           { "", false },
                           { juce::var(), false } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.programFile.toString());
        // Not owned by anything until juce::var (slot) takes a counted reference below, so nothing
        // in between may leave the loop.
        auto* slot = new juce::DynamicObject();
        slot->setProperty ("index", 3);
        slot->setProperty ("name", "Three");
        // A void entry leaves the property out altogether, which differs from setting it to an
        // empty string.
        if (! c.programFile.isVoid())
            slot->setProperty ("programFile", c.programFile);
        const auto document = parseJson (R"({"type":"program-bank","slots":[]})");
        // getArray() points into the document's own array, so the slot is added in place although
        // document is const.
        document["slots"].getArray()->add (juce::var (slot));

        A6Library library;
        // No b.a6b is ever written: the document is passed in already parsed, and the file is only
        // a path here.
        const auto load = loadBank (library, folders, folders.dataFolder.getChildFile ("Banks/b.a6b"), document);
        ASSERT_TRUE (load.info.loaded);
        EXPECT_EQ (load.info.cachedProgramDumpCount, 0);
        EXPECT_FALSE (isCached (library, 0, 3));
        // The whole line has to match, including the slot number padded to three digits.
        EXPECT_EQ (load.log.contains ("Bank file slot 003 names an unusable Program file; it was ignored.\n"),
                   c.logged)
            << load.log.joinIntoString ("");
    }

    // The same slot naming a bare file finds it.
    const auto document = parseJson (R"({"type":"program-bank","slots":[{"index":3,"programFile":"fine.a6p"}]})");
    A6Library library;
    EXPECT_EQ (loadBank (library, folders, folders.dataFolder.getChildFile ("Banks/b.a6b"), document)
                   .info.cachedProgramDumpCount,
               1);
    EXPECT_TRUE (isCached (library, 0, 3));
}

// Which bank a document goes to, by its kind, the selection and its own
// "bankNumber"; "kind" stands in for a missing "type".
TEST (BankDocument, TheTargetBankFollowsTheKindTheSelectionAndTheDocumentsBankNumber)
{
    ScratchFolder scratch;
    struct Case
    {
        const char* json;
        int selected;
        int target;
    };
    // In these cases banks 0 to 2 take Program documents and 3 and 4 take mixes. A selected bank
    // of the right kind wins, as in the sixth case, where 1 beats the document's 2. Otherwise
    // "bankNumber" counts if it fits the kind, and failing that the first bank of the kind is
    // used, 0 or 3. 1e300 fits no bank and must not be forced into an integer.
    const Case cases[] = {
        { R"({"type":"mix-bank","bankNumber":4,"slots":[]})", 0, 4 },
        { R"({"type":"mix-bank","bankNumber":1,"slots":[]})", 0, 3 },
        { R"({"type":"mix-bank","slots":[]})", 4, 4 },
        { R"({"type":"program-bank","bankNumber":4,"slots":[]})", 4, 0 },
        { R"({"type":"program-bank","bankNumber":2,"slots":[]})", 3, 2 },
        { R"({"type":"program-bank","bankNumber":2,"slots":[]})", 1, 1 },
        { R"({"kind":"program-bank","bankNumber":1e300,"slots":[]})", 3, 0 },
        { R"({"type":"","kind":"mix-bank","slots":[]})", 1, 3 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.json);
        A6Library library;
        library.selectedBankIndex = c.selected;
        library.setSelectedProgramSlot (77);
        const auto load = loadBank (library, scratch.folders(), scratch.root.getChildFile ("x.a6b"), parseJson (c.json));
        ASSERT_TRUE (load.info.loaded);
        EXPECT_EQ (load.info.bank, c.target);
        // The target bank becomes the selected one, while the slot number stays; the live slot has
        // to follow to the same pair.
        EXPECT_EQ (library.selectedBankIndex.load(), c.target);
        EXPECT_EQ (library.getSelectedProgramSlot(), 77);
        EXPECT_EQ (library.liveSlotBank, c.target);
        EXPECT_EQ (library.liveSlotProgram, 77);
    }
}

// "index" is held to the bank, a later object for a slot wins, the display
// name falls back on the file's name through the A6 name rule, and a mix
// bank never touches the Program cache or the bank-read buffer.
TEST (BankDocument, SlotIndexesNamesAndMixBanks)
{
    ScratchFolder scratch;
    const auto folders = scratch.folders();
    const auto file = scratch.root.getChildFile ("A Very Long Bank File Name.a6b");

    A6Library library;
    // Slot 127 is named by the document and slot 5 is not, so one name has to be replaced and the
    // other kept.
    library.currentProgramNames[0][127] = "Before";
    library.currentProgramNames[0][5] = "Untouched";
    library.currentProgramNotes[0][5] = "kept";
    // 300 is clamped to 127 and -4 to 0. The second object for slot 0 brings notes but an empty
    // name, so "First" stays. The bare 7 is no object and is skipped without stopping the objects
    // after it.
    const auto load = loadBank (library, folders, file,
                                parseJson (R"({"type":"program-bank","name":" ","slots":[
                                    {"index":300,"name":"Last","tags":["BASS","nonsense","bass"]},
                                    {"index":-4,"name":"First"},
                                    {"index":-4,"name":"","notes":"later"},
                                    7,
                                    {"index":8,"wedgePreset":{"program":12}}]})"));
    ASSERT_TRUE (load.info.loaded);
    EXPECT_EQ (library.currentProgramNames[0][127], "Last");
    // Tags are matched without regard to case, unknown ones are dropped, and "BASS" and "bass" end
    // up as one.
    EXPECT_EQ (library.currentProgramTags[0][127], juce::StringArray { "bass" });
    EXPECT_EQ (library.currentProgramNames[0][0], "First");
    EXPECT_EQ (library.currentProgramNotes[0][0], "later");
    EXPECT_EQ (library.currentProgramNames[0][5], "Untouched");
    EXPECT_EQ (library.currentProgramNotes[0][5], "kept");
    EXPECT_EQ (library.currentWedgePresetAssignments[0][8], 12);
    // The name in the document is only a space, so the file's name is used, without its extension
    // and cut to 16 characters.
    EXPECT_EQ (library.currentBankDisplayNames[0], "A Very Long Bank");

    // A mix bank: the cache and the buffer stay as they were.
    A6Library mixes;
    // Gives the cache and the bank-read buffer contents in two different Program banks, so that a
    // mix load touching either of them would be seen.
    ASSERT_TRUE (mixes.setProgramSlotRawSysEx (0, 1, storedDump (0, 1)));
    mixes.clearBankReadBuffer();
    mixes.bankReadBank = 2;
    fileReceivedDump (mixes, 4, storedDump (2, 4), "Received");
    // Slot 9 is not in the document below, yet its assignment has to be cleared, while the stored
    // values of slot 2, equally absent, have to stay.
    mixes.currentWedgePresetAssignments[3][9] = 100;
    mixes.currentProgramSlotParameterValues[3][2] = parameterArray (1);
    // The raw string ends inside an open JSON string; the Base64 text follows and the last literal
    // closes it. The dump is valid, so only the kind of the bank can be the reason that it is not
    // cached.
    const auto mixLoad = loadBank (
        mixes, folders, file,
        parseJson (juce::String (R"({"type":"mix-bank","displayName":"Mixes","slots":[{"index":1,"name":"M","sysexBase64":")")
                   + juce::Base64::toBase64 (storedDump (0, 1).getData(), storedDump (0, 1).getSize()) + "\"}]}"));
    ASSERT_TRUE (mixLoad.info.loaded);
    EXPECT_TRUE (mixLoad.info.mixBank);
    EXPECT_EQ (mixLoad.info.bank, 3);
    EXPECT_EQ (mixLoad.info.cachedProgramDumpCount, 0);
    EXPECT_EQ (mixes.currentProgramNames[3][1], "M");
    EXPECT_EQ (mixes.currentBankDisplayNames[3], "Mixes");
    EXPECT_EQ (mixes.currentWedgePresetAssignments[3][9], -1);
    EXPECT_TRUE (mixes.currentProgramSlotParameterValues[3][2].isArray());
    EXPECT_TRUE (isCached (mixes, 0, 1));
    EXPECT_EQ (mixes.bankReadBank.load(), 2);
    // The one dump filed above, neither reset to 0 nor raised by the load.
    EXPECT_EQ (mixes.bankReadReceivedCount.load(), 1);
}

// Anything that is not a bank document changes nothing and says so.
TEST (BankDocument, ADocumentThatIsNoBankIsRefused)
{
    ScratchFolder scratch;
    const auto file = scratch.root.getChildFile ("odd.a6b");
    // A wrong type, no slots, slots that are an object and not an array, and two documents that
    // are not objects at all.
    for (const auto* json : { R"({"type":"program","slots":[]})", R"({"type":"program-bank"})",
                              R"({"type":"program-bank","slots":{}})", R"([1,2])", R"("program-bank")" })
    {
        SCOPED_TRACE (json);
        A6Library library;
        // Bank 2 is where a valid Program document would go, so its name, its dump and its empty
        // source path are what a half-finished load would change.
        library.selectedBankIndex = 2;
        library.currentProgramNames[2][0] = "Mine";
        ASSERT_TRUE (library.setProgramSlotRawSysEx (2, 0, storedDump (2, 0)));
        const auto load = loadBank (library, scratch.folders(), file, parseJson (json));
        EXPECT_FALSE (load.info.loaded);
        EXPECT_EQ (load.info.bank, -1);
        // The log has to hold exactly this one line, so a refusal may not add messages about
        // slots.
        EXPECT_EQ (load.log, juce::StringArray ("Could not load Bank file. The selected file is not an Orvane Bank "
                                                "document: "
                                                + file.getFullPathName() + "\n"));
        EXPECT_EQ (library.currentProgramNames[2][0], "Mine");
        EXPECT_TRUE (isCached (library, 2, 0));
        EXPECT_TRUE (library.currentLibrarianBankSourceFiles[2].isEmpty());
    }
}

} // namespace BankDocumentTestFile
