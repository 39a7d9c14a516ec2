/*
 * Exercises the delayed auto-save that writes the library's slot and bank properties back into the
 * JSON files those slots and banks came from. A test fills the fixture's library with names, notes
 * and source paths, marks slots or banks in a ToolsAutoSavePending, raises its flag and flushes.
 * It then checks the files on disk, the returned problems and the list of files handed to the
 * writer, which tells a skipped file from a rewritten one. Two further groups need no files: the
 * quiet period with the pending lists, and the notes scopes a bank allows.
 */
#include "LibraryTestSupport.h"
#include "data/library/A6NotesScopes.h"
#include "data/library/A6ToolsAutoSave.h"
#include "data/util/SafeFile.h"

#include <gtest/gtest.h>

namespace ToolsAutoSaveTestFile
{
using namespace A6Librarian;
using namespace LibraryTestSupport;

// GoogleTest builds a new fixture for each TEST_F, so the library and the list of written files
// start afresh and no source path leaks from one test into the next.
struct ToolsAutoSaveTest : ::testing::Test
{
    ScratchFolder scratch;
    A6Library library;
    // Targets in the order the fixture's writer got them. Nothing clears the list, so two flushes
    // in one test add up.
    std::vector<juce::File> written;

    juce::File writeFile (const char* name, const juce::String& text)
    {
        const auto file = scratch.root.getChildFile (name);
        file.replaceWithText (text);
        return file;
    }

    // Parses from disk at each call, so the checks see what really reached the file and not the
    // document given to the writer. Text that does not parse gives a void var, and a lookup by key
    // on it is void too.
    static juce::var read (const juce::File& file) { return juce::JSON::parse (file.loadFileAsString()); }

    // Joins without a separator because each log line ends in its own newline; no problems give an
    // empty string.
    static juce::String logOf (const std::vector<AutoSaveProblem>& problems)
    {
        juce::String text;
        for (const auto& problem : problems)
            text << problem.logLine;
        return text;
    }

    // Passes default-made live pages, for the tests that are not about the tools on screen, and
    // reduces the problems to their log text.
    juce::String flush (ToolsAutoSavePending& pending)
    {
        return logOf (flush (pending, {}));
    }

    // Keeps the problems whole, for tests that also check which file a problem belongs to. The
    // pending object is taken by reference because the flush empties it.
    std::vector<AutoSaveProblem> flush (ToolsAutoSavePending& pending, const LiveControlPages& live)
    {
        return flushPendingToolsAutoSave (pending, library, live,
                                          [this] (const juce::File& file, const juce::var& document)
                                          {
                                              // Recorded before the write is tried, so the list
                                              // shows attempts, whether or not they succeed.
                                              written.push_back (file);
                                              return writeAutoSavedLibrarianDocument (file, document);
                                          });
    }
};
} // namespace ToolsAutoSaveTestFile

using namespace ToolsAutoSaveTestFile;

TEST_F (ToolsAutoSaveTest, AProgramFileGetsTheSlotsPropertiesAndKeepsEverythingElse)
{
    const auto file = writeFile ("Lead.a6p", R"({"schema":"a6.program.v1","name":"Old","parameters":[{"id":"x"}],)"
                                             R"("sysexBase64":"AAAA","notes":"old notes"})");
    library.currentProgramNames[0][5] = "Brain Activity";
    library.currentProgramNotes[0][5] = "warm pad";
    library.currentProgramTags[0][5] = juce::StringArray { "PAD" };
    library.currentLibrarianSourceFiles[0][5] = file.getFullPathName();

    ToolsAutoSavePending pending;
    pending.pending = true;
    pending.addProgramSlot (0, 5);
    // The same slot marked twice has to end in a single write, which the size check on the written
    // list below confirms.
    pending.addProgramSlot (0, 5);
    EXPECT_TRUE (flush (pending).isEmpty());

    ASSERT_EQ (written.size(), 1u);
    const auto document = read (file);
    EXPECT_EQ (document["name"].toString(), "Brain Activity");
    EXPECT_EQ (document["notes"].toString(), "warm pad");
    EXPECT_EQ (document["bank"].toString(), "USER");
    EXPECT_EQ ((int) document["program"], 5);
    EXPECT_EQ (document["tags"][0].toString(), "PAD");
    EXPECT_EQ (document["sysexBase64"].toString(), "AAAA");
    EXPECT_EQ (document["parameters"].size(), 1);
    // Looks at the raw text, since parsing would hide the layout: the whole document has to stand
    // on one line.
    EXPECT_FALSE (file.loadFileAsString().containsChar ('\n'));
    // A flush uses up its request: the flag is down and the slot list is empty, so the same object
    // can be filled again.
    EXPECT_FALSE (pending.pending);
    EXPECT_TRUE (pending.programSlots.empty());
}

// Slot 3 has a Program file and the bank-file flag, and the flag decides: the new name goes to
// User.a6b while Lone.a6p keeps "Lone". Slot 9 has no source of its own and falls back to the file
// of bank 0.
TEST_F (ToolsAutoSaveTest, ASlotFromABankFileIsWrittenIntoItAndAMissingSlotIsAppended)
{
    // Index 3 stands at array position 0, so a slot has to be found by its "index" key; taking 3
    // as an array position would miss it.
    const auto bankFile = writeFile ("User.a6b", R"({"schema":"a6.bank.v1","slots":[{"index":3,"name":"Three"}]})");
    const auto programFile = writeFile ("Lone.a6p", R"({"schema":"a6.program.v1","name":"Lone"})");
    library.currentLibrarianBankSourceFiles[0] = bankFile.getFullPathName();
    library.currentLibrarianSourceFiles[0][3] = programFile.getFullPathName();
    library.currentLibrarianSourceIsBankFile[0][3] = true;
    library.currentProgramNames[0][3] = "Three Renamed";
    library.currentProgramNames[0][9] = "Nine";
    library.currentBankNotes[0] = "bank notes";

    ToolsAutoSavePending pending;
    pending.pending = true;
    pending.addProgramSlot (0, 3);
    pending.addProgramSlot (0, 9);
    EXPECT_TRUE (flush (pending).isEmpty());

    EXPECT_EQ (read (programFile)["name"].toString(), "Lone");
    const auto document = read (bankFile);
    // The bank's id and notes are written although addBank was not called: marking a slot that
    // lives in a bank file is enough.
    EXPECT_EQ (document["bankId"].toString(), "USER");
    EXPECT_EQ (document["notes"].toString(), "bank notes");
    const auto* slots = document["slots"].getArray();
    // ASSERT ends the test here on a null array, which the lines below would otherwise
    // dereference.
    ASSERT_NE (slots, nullptr);
    ASSERT_EQ (slots->size(), 2);
    EXPECT_EQ ((*slots)[0]["name"].toString(), "Three Renamed");
    // The existing entry keeps its place, and the new one comes after it with its index and type
    // filled in.
    EXPECT_EQ ((int) (*slots)[1]["index"], 9);
    EXPECT_EQ ((*slots)[1]["type"].toString(), "program");
    EXPECT_EQ ((*slots)[1]["name"].toString(), "Nine");
}

TEST_F (ToolsAutoSaveTest, InvalidAndUnwritableFilesAreReportedAndTheRestIsStillWritten)
{
    // Cut off after the key, so it cannot be parsed as JSON.
    const auto broken = writeFile ("Broken.a6p", "{\"name\": ");
    const auto blocker = writeFile ("blocker", "a plain file");
    // A path below a plain file: nothing can exist there, so reading it fails, and no folder can
    // be made for writing it either.
    const auto unwritable = blocker.getChildFile ("Inner.a6p");
    const auto bankFile = writeFile ("Presets.a6b", R"({"schema":"a6.bank.v1","slots":[]})");
    library.currentLibrarianSourceFiles[0][1] = broken.getFullPathName();
    library.currentLibrarianSourceFiles[0][2] = unwritable.getFullPathName();
    library.currentLibrarianBankSourceFiles[1] = bankFile.getFullPathName();
    library.currentBankNotes[1] = "preset notes";

    // The unwritable file must parse first: it is read before it is written.
    ToolsAutoSavePending pending;
    pending.pending = true;
    pending.addProgramSlot (0, 1);
    pending.addProgramSlot (0, 2);
    pending.addProgramSlot (0, 4); // no file anywhere: nothing written
    pending.addBank (1);
    const auto log = flush (pending);

    // Slots 1 and 2 give one line each, in that order. Slot 4 has no source and leaves no line,
    // and bank 1 is still written after both problems.
    EXPECT_EQ (log,
               "Auto Save Tools skipped invalid Program file: " + broken.getFullPathName() + "\n"
                   + "Auto Save Tools skipped invalid Program file: " + unwritable.getFullPathName() + "\n");
    EXPECT_EQ (broken.loadFileAsString(), "{\"name\": ");
    EXPECT_EQ (read (bankFile)["notes"].toString(), "preset notes");

    // Calls the writer directly for two targets it has to refuse, a path below a plain file and an
    // empty File. The flush above did not get this far with the first one, since it had already
    // failed at reading.
    EXPECT_FALSE (writeAutoSavedLibrarianDocument (unwritable, juce::var (new juce::DynamicObject())));
    EXPECT_FALSE (writeAutoSavedLibrarianDocument (juce::File(), juce::var (new juce::DynamicObject())));
    ToolsAutoSavePending again;
    again.pending = true;
    again.addProgramSlot (0, 7);
    // A mix document is tied to a slot through the same source list, and the log calls it a
    // Program file as well.
    const auto programFile = writeFile ("Seven.a6m", R"({"schema":"a6.mix.v1"})");
    library.currentLibrarianSourceFiles[0][7] = programFile.getFullPathName();
    // A writer that always fails brings up the failure path without a full disk. Its message has
    // to appear after the path in the log line, and the problem has to name the file.
    const auto failed = flushPendingToolsAutoSave (again, library, {},
                                                   [] (const juce::File&, const juce::var&)
                                                   { return juce::Result::fail ("the disk is full"); });
    ASSERT_EQ (failed.size(), 1u);
    EXPECT_EQ (failed[0].file, programFile);
    EXPECT_EQ (failed[0].logLine, "Auto Save Tools could not update Program file: " + programFile.getFullPathName()
                                      + ": the disk is full\n");
}

// A file is read as its bytes: one decoded on a guess, or cut at a NUL byte,
// would be written back as something other than what the user keeps.
TEST_F (ToolsAutoSaveTest, AFileWithANulByteOrBytesThatAreNotUtf8IsSkippedAndKeptAsItIs)
{
    // In Latin-1 the byte 0xe9 is an accented e. In UTF-8 it opens a three-byte sequence, which
    // the quote after it cannot continue, so the file is not valid UTF-8.
    const std::string latin1 = "{\"schema\":\"a6.program.v1\",\"name\":\"Old\",\"notes\":\"caf\xe9\"}";
    const auto program = scratch.root.getChildFile ("Latin1.a6p");
    // Written as bytes with an explicit length: a juce::String in between would store the text as
    // UTF-8 and lose the case under test.
    ASSERT_TRUE (program.replaceWithData (latin1.data(), latin1.size()));
    // The NUL is added as a char because one inside the literal would end it when it is converted
    // from a const char*. The part before it is a complete bank document, so a reader stopping
    // there would accept the file and drop the rest at the next write.
    const std::string withNul = std::string (R"({"schema":"a6.bank.v1","slots":[]})") + '\0' + "{\"more\":1}";
    const auto bank = scratch.root.getChildFile ("Nul.a6b");
    ASSERT_TRUE (bank.replaceWithData (withNul.data(), withNul.size()));
    library.currentLibrarianSourceFiles[0][1] = program.getFullPathName();
    library.currentLibrarianBankSourceFiles[1] = bank.getFullPathName();

    ToolsAutoSavePending pending;
    pending.pending = true;
    pending.addProgramSlot (0, 1);
    pending.addBank (1);
    const auto log = flush (pending);

    // Both files are refused while being read, before the writer is called.
    EXPECT_TRUE (written.empty());
    EXPECT_EQ (log, "Auto Save Tools skipped invalid Program file: " + program.getFullPathName() + "\n"
                        + "Auto Save Tools skipped invalid Bank file: " + bank.getFullPathName() + "\n");
    // Compares bytes and not decoded text, which could hide a change in just these two files.
    // Passing the size keeps what follows the NUL.
    const auto bytesOf = [] (const juce::File& file)
    {
        juce::MemoryBlock bytes;
        EXPECT_TRUE (file.loadFileAsData (bytes));
        return std::string (static_cast<const char*> (bytes.getData()), bytes.getSize());
    };
    EXPECT_EQ (bytesOf (program), latin1);
    EXPECT_EQ (bytesOf (bank), withNul);
}

TEST (ToolsAutoSaveRules, TheQuietPeriodAndThePendingLists)
{
    // The limit is 750 and counts as passed when reached: 1749 - 1000 = 749 is too early, 1750 -
    // 1000 = 750 is enough.
    EXPECT_FALSE (hasQuietPeriodPassed (1749, 1000));
    EXPECT_TRUE (hasQuietPeriodPassed (1750, 1000));
    // The start lies 16 before the 32-bit counter wraps, so 100 + 16 = 116 have gone by here and
    // 800 + 16 = 816 in the next line. Unsigned subtraction gives these numbers across the wrap;
    // comparing the two times by size would not.
    EXPECT_FALSE (hasQuietPeriodPassed (100, 0xFFFFFFF0u));
    EXPECT_TRUE (hasQuietPeriodPassed (800, 0xFFFFFFF0u));

    ToolsAutoSavePending pending;
    // Indices out of range are dropped on entry, not at the flush: (9, 300) and bank -2 leave no
    // trace, while (4, 127) and bank 0 are kept.
    pending.addProgramSlot (9, 300);
    pending.addProgramSlot (4, 127);
    pending.addBank (-2);
    pending.addBank (0);
    ASSERT_EQ (pending.programSlots.size(), 1u);
    EXPECT_EQ (pending.programSlots[0], std::make_pair (4, 127));
    EXPECT_EQ (pending.banks.size(), 1u);
}

TEST_F (ToolsAutoSaveTest, OnlyTheEditorsOwnDocumentsAreRewrittenAndThePreviousFileIsKept)
{
    // A file of another program, a program file without schema and a bank file
    // without "slots": each is skipped and stays byte for byte as it was.
    const char* foreignText = R"({"schema":"other.tool.v3","name":"Theirs","sysexBase64":"8AAADh0="})";
    const auto foreign = writeFile ("Theirs.a6p", foreignText);
    const auto schemaless = writeFile ("Old.a6p", R"({"name":"Old"})");
    const auto slotless = writeFile ("Loose.a6b", R"({"schema":"a6.bank.v1","name":"Loose"})");
    library.currentLibrarianSourceFiles[0][1] = foreign.getFullPathName();
    library.currentLibrarianSourceFiles[0][2] = schemaless.getFullPathName();
    library.currentLibrarianBankSourceFiles[2] = slotless.getFullPathName();

    ToolsAutoSavePending pending;
    pending.pending = true;
    pending.addProgramSlot (0, 1);
    pending.addProgramSlot (0, 2);
    // The file of bank 2 is asked for twice, through slot (2, 0) and through the bank itself. Each
    // request is refused and reported, which makes the third and fourth problem.
    pending.addProgramSlot (2, 0);
    pending.addBank (2);
    const auto problems = flush (pending, {});
    ASSERT_EQ (problems.size(), 4u);
    EXPECT_EQ (problems[0].file, foreign);
    EXPECT_EQ (problems[1].file, schemaless);
    EXPECT_EQ (problems[2].logLine, "Auto Save Tools skipped invalid Bank file: " + slotless.getFullPathName() + "\n");
    EXPECT_EQ (problems[3].file, slotless);
    EXPECT_TRUE (written.empty());
    EXPECT_EQ (foreign.loadFileAsString(), foreignText);

    // A rewrite keeps every other key as it was, the raw SysEx byte for byte, and
    // the previous file as "<name>.bak".
    const auto sysex = juce::String ("8AAADh0BAgMEBQYHCAkKCwwNDg8QERITFBUWFxgZGhscHR4fICEiIyQlJicoKSorLC0uLzA=");
    // The text lacks its closing brace, so both the file below and the comparison with the backup
    // have to add it.
    const auto previous = R"({"schema":"a6.program.v1","name":"Mine","sysexBase64":")" + sysex
                          + R"(","wedgePreset":{"program":3},"notes":"")";
    const auto mine = writeFile ("Mine.a6p", previous + "}");
    library.currentLibrarianSourceFiles[0][3] = mine.getFullPathName();
    library.currentProgramNotes[0][3] = "after";
    // The flush above lowered the flag, so a new request on the same object raises it again.
    pending.pending = true;
    pending.addProgramSlot (0, 3);
    EXPECT_TRUE (flush (pending, {}).empty());
    const auto rewritten = mine.loadFileAsString();
    // The rewrite puts a space after the colon that the source did not have: values are kept byte
    // for byte, the layout is not.
    EXPECT_TRUE (rewritten.contains (R"("sysexBase64": ")" + sysex + "\"")) << rewritten;
    EXPECT_EQ (read (mine)["notes"].toString(), "after");
    EXPECT_EQ ((int) read (mine)["wedgePreset"]["program"], 3);
    EXPECT_EQ (mine.getSiblingFile ("Mine.a6p.bak").loadFileAsString(), previous + "}");
}

// The live slot 4 and the selected slot 5 differ, as when the selection has moved on while the
// tools on screen still belong to the earlier slot. The live state has to follow the live slot;
// going by the selection would store it in the wrong one.
TEST_F (ToolsAutoSaveTest, TheLiveControlPagesGoToTheLiveSlotOnly)
{
    const auto bankFile = writeFile ("User.a6b", R"({"schema":"a6.bank.v1","slots":[]})");
    library.currentLibrarianBankSourceFiles[0] = bankFile.getFullPathName();
    library.liveSlotBank = 0;
    library.liveSlotProgram = 4;
    library.setSelectedProgramSlot (5);
    // DynamicObject is reference counted and the var made from it below takes hold of it, so it is
    // not deleted by hand.
    auto* liveState = new juce::DynamicObject();
    liveState->setProperty ("version", 1);
    const LiveControlPages live { juce::var (liveState), true };

    ToolsAutoSavePending pending;
    pending.pending = true;
    pending.addProgramSlot (0, 4);
    pending.addProgramSlot (0, 5);
    EXPECT_TRUE (flush (pending, live).empty());
    const auto slots = read (bankFile)["slots"];
    // The file starts with an empty slot list, so both slots are appended, 4 at position 0 and 5
    // at position 1.
    ASSERT_EQ (slots.size(), 2);
    EXPECT_EQ ((int) slots[0]["controlPages"]["version"], 1) << "slot 4 owns the tools on screen";
    EXPECT_TRUE (slots[1]["controlPages"].isVoid()) << "the newly selected slot 5 has none stored";
}

// Scopes 0 and 1 exclude each other: banks 0 and 2 allow 0, banks 3 and 4 allow 1. Scopes 2 and 3
// are open to the four banks listed and are not corrected. For bank 3, scope 0 therefore becomes
// 1.
TEST (NotesScopes, ProgramAndMixFollowTheKindOfBank)
{
    // For each bank: scope 0..3 enabled, and what 0, 1 and an unknown scope become.
    const std::tuple<int, std::array<bool, 4>, std::array<int, 3>> cases[] = {
        { 0, { true, false, true, true }, { 0, 0, 0 } },
        { 2, { true, false, true, true }, { 0, 0, 0 } },
        { 3, { false, true, true, true }, { 1, 1, 1 } },
        { 4, { false, true, true, true }, { 1, 1, 1 } },
    };
    for (const auto& [bank, enabled, corrected] : cases)
    {
        for (int scope = 0; scope < 4; ++scope)
            EXPECT_EQ (A6NotesScopes::isScopeEnabled (scope, bank), enabled[(size_t) scope]) << bank << " " << scope;
        EXPECT_EQ (A6NotesScopes::correctScopeForBank (0, bank), corrected[0]);
        EXPECT_EQ (A6NotesScopes::correctScopeForBank (1, bank), corrected[1]);
        // Scope 9 does not exist and falls back to the one of 0 and 1 that the bank allows, so it
        // gives 0 for bank 2 and 1 for bank 4.
        EXPECT_EQ (A6NotesScopes::correctScopeForBank (9, bank), corrected[2]);
        EXPECT_EQ (A6NotesScopes::correctScopeForBank (2, bank), 2);
        EXPECT_EQ (A6NotesScopes::correctScopeForBank (3, bank), 3);
    }
    EXPECT_FALSE (A6NotesScopes::isScopeEnabled (4, 0));
}

// A Program file loaded into a slot, then replaced by another program (a sync
// tool, another instance): the update keeps that version beside the file and
// says so before it replaces it; the auto-save's own rewrites say nothing.
TEST_F (ToolsAutoSaveTest, AFileAnotherProgramReplacedIsKeptBeforeTheUpdateReplacesIt)
{
    const auto file = writeFile ("Lead.a6p", R"({"schema":"a6.program.v1","name":"Lead"})");
    library.currentLibrarianSourceFiles[0][5] = file.getFullPathName();
    library.documentFileVersions.remember (file); // as the load does
    // Searches the folder at each call, so a call after a flush sees the copies that flush made.
    // The wildcard covers the part of the name chosen by the update.
    const auto otherVersions = [&]
    { return file.getParentDirectory().findChildFiles (juce::File::findFiles, false, "Lead.a6p.other-version-*"); };
    // Holds the messages of the latest flushSlot call, which clears it first; empty means that
    // this flush was silent.
    juce::String said;
    const auto flushSlot = [&] (const char* notes)
    {
        library.currentProgramNotes[0][5] = notes;
        ToolsAutoSavePending pending;
        pending.pending = true;
        pending.addProgramSlot (0, 5);
        said.clear();
        return logOf (flushPendingToolsAutoSave (pending, library, {},
                                                 [&] (const juce::File& target, const juce::var& document)
                                                 {
                                                     juce::String line;
                                                     // The version store lets the writer tell whether the
                                                     // file on disk is still the one last loaded or
                                                     // saved. Its message comes back through line, apart
                                                     // from the problems: keeping another version is
                                                     // announced but is not a failure.
                                                     const auto result = writeAutoSavedLibrarianDocument (
                                                         target, document, &library.documentFileVersions, &line);
                                                     said << line;
                                                     return result;
                                                 }));
    };

    ASSERT_TRUE (flushSlot ("first").isEmpty());
    EXPECT_TRUE (said.isEmpty());
    const juce::String theirs = R"({"schema":"a6.program.v1","name":"Lead","notes":"from the laptop"})";
    // Replaces the file without telling documentFileVersions, which is what makes it count as a
    // change by another program.
    ASSERT_TRUE (SafeFile::replaceWithText (file, theirs));

    ASSERT_TRUE (flushSlot ("second").isEmpty());
    ASSERT_EQ (otherVersions().size(), 1);
    EXPECT_EQ (otherVersions()[0].loadFileAsString(), theirs);
    EXPECT_TRUE (said.contains (otherVersions()[0].getFullPathName())) << said;
    EXPECT_EQ (read (file)["notes"].toString(), "second");

    // The second flush has to leave its own result as the known version. The third then finds the
    // file as expected, says nothing and makes no further copy, so the count stays at 1.
    ASSERT_TRUE (flushSlot ("third").isEmpty());
    EXPECT_TRUE (said.isEmpty());
    EXPECT_EQ (otherVersions().size(), 1);
}
