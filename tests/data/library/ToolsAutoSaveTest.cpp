#include "LibraryTestSupport.h"
#include "data/library/A6ToolsAutoSave.h"

#include <gtest/gtest.h>

namespace ToolsAutoSaveTestFile
{
using namespace A6Librarian;
using namespace LibraryTestSupport;

struct ToolsAutoSaveTest : ::testing::Test
{
    ScratchFolder scratch;
    A6Library library;
    std::vector<juce::File> written;

    juce::File writeFile (const char* name, const juce::String& text)
    {
        const auto file = scratch.root.getChildFile (name);
        file.replaceWithText (text);
        return file;
    }

    static juce::var read (const juce::File& file) { return juce::JSON::parse (file.loadFileAsString()); }

    juce::StringArray flush (ToolsAutoSavePending& pending)
    {
        return flushPendingToolsAutoSave (pending, library, {},
                                          [this] (const juce::File& file, const juce::var& document)
                                          {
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
    EXPECT_FALSE (file.loadFileAsString().containsChar ('\n'));
    EXPECT_FALSE (pending.pending);
    EXPECT_TRUE (pending.programSlots.empty());
}

TEST_F (ToolsAutoSaveTest, ASlotFromABankFileIsWrittenIntoItAndAMissingSlotIsAppended)
{
    const auto bankFile = writeFile ("User.a6b", R"({"schema":"a6.bank.v1","slots":[{"index":3,"name":"Three"}]})");
    const auto programFile = writeFile ("Lone.a6p", R"({"name":"Lone"})");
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
    EXPECT_EQ (document["bankId"].toString(), "USER");
    EXPECT_EQ (document["notes"].toString(), "bank notes");
    const auto* slots = document["slots"].getArray();
    ASSERT_NE (slots, nullptr);
    ASSERT_EQ (slots->size(), 2);
    EXPECT_EQ ((*slots)[0]["name"].toString(), "Three Renamed");
    EXPECT_EQ ((int) (*slots)[1]["index"], 9);
    EXPECT_EQ ((*slots)[1]["type"].toString(), "program");
    EXPECT_EQ ((*slots)[1]["name"].toString(), "Nine");
}

TEST_F (ToolsAutoSaveTest, InvalidAndUnwritableFilesAreReportedAndTheRestIsStillWritten)
{
    const auto broken = writeFile ("Broken.a6p", "{\"name\": ");
    const auto blocker = writeFile ("blocker", "a plain file");
    const auto unwritable = blocker.getChildFile ("Inner.a6p");
    const auto bankFile = writeFile ("Presets.a6b", R"({"slots":[]})");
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

    EXPECT_EQ (log.joinIntoString (""),
               "Auto Save Tools skipped invalid Program file: " + broken.getFullPathName() + "\n"
                   + "Auto Save Tools skipped invalid Program file: " + unwritable.getFullPathName() + "\n");
    EXPECT_EQ (broken.loadFileAsString(), "{\"name\": ");
    EXPECT_EQ (read (bankFile)["notes"].toString(), "preset notes");

    EXPECT_FALSE (writeAutoSavedLibrarianDocument (unwritable, juce::var (new juce::DynamicObject())));
    EXPECT_FALSE (writeAutoSavedLibrarianDocument (juce::File(), juce::var (new juce::DynamicObject())));
    ToolsAutoSavePending again;
    again.pending = true;
    again.addProgramSlot (0, 7);
    library.currentLibrarianSourceFiles[0][7] = bankFile.getFullPathName();
    const auto failed = flushPendingToolsAutoSave (again, library, {},
                                                   [] (const juce::File&, const juce::var&) { return false; });
    EXPECT_EQ (failed.joinIntoString (""),
               "Auto Save Tools could not update Program file: " + bankFile.getFullPathName() + "\n");
}

TEST (ToolsAutoSaveRules, TheQuietPeriodAndThePendingLists)
{
    EXPECT_FALSE (hasQuietPeriodPassed (1749, 1000));
    EXPECT_TRUE (hasQuietPeriodPassed (1750, 1000));
    EXPECT_FALSE (hasQuietPeriodPassed (100, 0xFFFFFFF0u));
    EXPECT_TRUE (hasQuietPeriodPassed (800, 0xFFFFFFF0u));

    ToolsAutoSavePending pending;
    pending.addProgramSlot (9, 300);
    pending.addProgramSlot (4, 127);
    pending.addBank (-2);
    pending.addBank (0);
    ASSERT_EQ (pending.programSlots.size(), 1u);
    EXPECT_EQ (pending.programSlots[0], std::make_pair (4, 127));
    EXPECT_EQ (pending.banks.size(), 1u);
}
