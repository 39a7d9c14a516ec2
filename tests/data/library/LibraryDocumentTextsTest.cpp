#include "FullLibrary.h"
#include "LibraryTestSupport.h"
#include "data/library/A6BankDocument.h"
#include "data/library/A6DocumentTexts.h"
#include "data/library/A6ExchangeDocument.h"
#include "data/library/A6LibrarianDocumentReader.h"
#include "data/library/A6LibrarianDocuments.h"
#include "data/util/JsonTextCheck.h"
#include "data/util/OneLineJson.h"
#include "data/util/OutsideFile.h"
#include "data/util/SafeFile.h"

#include <gtest/gtest.h>

#include <functional>

// What Orvane writes it reads: with every text a document holds at its bound,
// the largest document of each kind stays inside its reader's limits, and a
// save whose text its reader would refuse replaces nothing.
namespace LibraryDocumentTextsTestFile
{
using namespace A6Librarian;
using namespace LibraryTestSupport;

// The worst text of a note for its written size: characters past the first
// plane, each two \uXXXX escapes.
juce::String longestNote()
{
    return juce::String::repeatedString (juce::String::fromUTF8 ("\xf0\x9f\x98\x80"),
                                         A6DocumentTexts::maxNoteCharacters);
}

// The largest library's shape with its first `slotsPerBank` slots filled and,
// in every slot and bank, every text at its bound: the longest notes, names
// of 16 quote characters (two bytes each), every tag, a Wedge assignment.
std::unique_ptr<A6Library> libraryWithLongestTexts (int slotsPerBank)
{
    auto library = FullLibrary::build (slotsPerBank);
    const auto note = longestNote();
    const auto name = juce::String::repeatedString ("\"", 16);
    juce::StringArray everyTag;
    for (const auto& tag : library->programTagNames)
        everyTag.add (tag);
    for (int bank = 0; bank < A6Library::bankCount; ++bank)
    {
        library->currentBankNotes[(size_t) bank] = note;
        library->currentBankDisplayNames[(size_t) bank] = name;
        for (int slot = 0; slot < A6Library::slotCount; ++slot)
        {
            library->currentProgramNotes[(size_t) bank][(size_t) slot] = note;
            library->currentProgramNames[(size_t) bank][(size_t) slot] = name;
            library->currentProgramTags[(size_t) bank][(size_t) slot] = everyTag;
            library->currentWedgePresetAssignments[(size_t) bank][(size_t) slot] = A6Library::wedgePresetCount - 1;
        }
    }
    library->currentEnvironmentNotes = note;
    return library;
}

// What the reader counts of a document's text: its bytes, its values and the
// parser's member lookups, and the most members of one object.
struct Measure
{
    double bytes = 0, values = 0, lookups = 0;
    int membersPerObject = 0;
};

Measure measure (const juce::var& document)
{
    const auto text = OneLineJson::write (document);
    const auto check = JsonTextCheck::check (static_cast<const char*> (text.getData()), text.getSize());
    EXPECT_TRUE (check.problem.isEmpty()) << check.problem;
    return { (double) text.getSize(), (double) check.valuesInTotal, (double) check.memberComparisons,
             check.mostMembersInAnObject };
}

// A document of every slot filled, from one of one and one of two slots per
// bank filled: every filled slot adds what the second one added (its values'
// digits vary a little, so 1% more is allowed for).
Measure extrapolate (const Measure& one, const Measure& two, int slots)
{
    const auto grown = [slots] (double a, double b) { return a + (b - a) * 1.01 * (slots - 1); };
    return { grown (one.bytes, two.bytes), grown (one.values, two.values), grown (one.lookups, two.lookups),
             std::max (one.membersPerObject, two.membersPerObject) };
}

void expectInside (const Measure& largest, const DocumentLimits& limits, double smallestShareOfTheLimit)
{
    EXPECT_LT (largest.bytes, (double) limits.bytes);
    // The figure is that of a full document, not of a sample by mistake.
    EXPECT_GT (largest.bytes, smallestShareOfTheLimit * (double) limits.bytes);
    EXPECT_LT (largest.values, (double) limits.json.valuesInTotal);
    EXPECT_LT (largest.lookups, (double) limits.json.memberComparisons);
    EXPECT_LT (largest.membersPerObject, limits.json.membersPerObject);
}

TEST (LibraryDocumentTexts, TheLargestDocumentOfEachKindWithEveryTextAtItsBoundIsOneItsReaderTakes)
{
    const auto one = libraryWithLongestTexts (1), two = libraryWithLongestTexts (2);
    ScratchFolder scratch;

    {
        SCOPED_TRACE ("environment: 640 slots");
        const auto document = createCurrentExchangeDocument (*one, {});
        EXPECT_EQ (&A6DocumentTexts::readerLimitsFor (document), &environmentDocumentLimits);
        const auto largest = extrapolate (measure (document), measure (createCurrentExchangeDocument (*two, {})),
                                          A6Library::slotCount);
        // The largest library alone is 91.7 MB.
        EXPECT_GT (largest.bytes, 91.7e6 + 646.0 * A6DocumentTexts::maxWrittenBytesPerCharacter
                                             * A6DocumentTexts::maxNoteCharacters);
        expectInside (largest, environmentDocumentLimits, 0.9);
    }
    {
        SCOPED_TRACE ("a Program bank: 128 slots");
        const auto bankOf = [] (const A6Library& library)
        { return createCurrentLibrarianBankDocument (library, {}, {}, "2026-12-29T04:00:00Z"); };
        const auto document = bankOf (*one);
        EXPECT_EQ (&A6DocumentTexts::readerLimitsFor (document), &bankDocumentLimits);
        expectInside (extrapolate (measure (document), measure (bankOf (*two)), A6Library::slotCount),
                      bankDocumentLimits, 0.3);
    }
    for (const auto mix : { false, true })
    {
        SCOPED_TRACE (mix ? "a Mix file" : "a Program file");
        auto& library = *one;
        library.selectedBankIndex = mix ? 3 : 0;
        library.setSelectedProgramSlot (0);
        const std::vector<uint8_t> payload (A6Sysex::mixPayloadSize, 0x0a);
        auto withPayload = payload;
        withPayload[0] = 0xB6;
        const auto document = createCurrentLibrarianSlotDocument (
            library, scratch.folders(), mix,
            { library.currentProgramSlotParameterValues[mix ? 3 : 0][0], FullLibrary::largestControlPages() },
            { &withPayload, mix ? 3 : -1, 0 }, "2026-12-29T04:00:00Z");
        EXPECT_EQ (&A6DocumentTexts::readerLimitsFor (document), &programDocumentLimits);
        const auto written = measure (document);
        EXPECT_GT (written.bytes, (double) A6DocumentTexts::maxWrittenBytesPerCharacter
                                      * A6DocumentTexts::maxNoteCharacters);
        expectInside (written, programDocumentLimits, 0.001);
        // It reads back as the document it is.
        const auto text = OneLineJson::write (document);
        EXPECT_TRUE (parseLibrarianDocument (text.getData(), text.getSize(), programDocumentLimits).isObject());
    }
}

// A note whose written text alone is past `bytes`: control characters,
// written as six bytes each.
juce::String noteLongerThan (size_t bytes)
{
    const auto chunk = juce::String::repeatedString (juce::String::charToString (1), 4096);
    return juce::String::repeatedString (chunk, (int) (bytes / 6 / 4096) + 1);
}

// A note far past the bound (another program's, kept whole when it was
// read) cannot make any save write a file its reader refuses: the save
// fails with the reason, and the file and its backup keep their bytes.
TEST (LibraryDocumentTexts, ASaveItsReaderWouldRefuseReplacesNothing)
{
    struct Case
    {
        const char* kind;
        const DocumentLimits& limits;
        const char* limitText;
        std::function<juce::var (A6Library&, const LibraryFolders&)> document;
    };
    const Case cases[] = {
        { "bank", bankDocumentLimits, "64 MB",
          [] (A6Library& library, const LibraryFolders&)
          { return createCurrentLibrarianBankDocument (library, {}, {}, "2026-12-29T04:00:00Z"); } },
        { "program", programDocumentLimits, "16 MB",
          [] (A6Library& library, const LibraryFolders& folders)
          { return createCurrentLibrarianSlotDocument (library, folders, false, {}, {}, "2026-12-29T04:00:00Z"); } },
        { "mix", programDocumentLimits, "16 MB",
          [] (A6Library& library, const LibraryFolders& folders)
          {
              library.selectedBankIndex = 3;
              return createCurrentLibrarianSlotDocument (library, folders, true, {}, {}, "2026-12-29T04:00:00Z");
          } },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.kind);
        ScratchFolder scratch;
        A6Library library;
        library.currentProgramNotes[0][0] = library.currentProgramNotes[3][0] = noteLongerThan (c.limits.bytes);
        const auto document = c.document (library, scratch.folders());
        ASSERT_EQ (&A6DocumentTexts::readerLimitsFor (document), &c.limits);

        const auto file = scratch.root.getChildFile (juce::String ("Library.") + c.kind);
        const auto backup = SafeFile::backupFileFor (file);
        ASSERT_TRUE (SafeFile::replaceWithText (file, "{\"the\": \"file\"}"));
        ASSERT_TRUE (SafeFile::replaceWithText (backup, "{\"the\": \"backup\"}"));

        juce::String logLine;
        EXPECT_FALSE (saveLibrarianDocumentToFile (file, document, c.kind, logLine, &library.documentFileVersions));
        EXPECT_TRUE (logLine.startsWith ("Could not save " + juce::String (c.kind) + " file: "
                                         + file.getFullPathName() + ": the document would be "))
            << logLine;
        EXPECT_TRUE (logLine.contains ("larger than the " + juce::String (c.limitText) + " Orvane reads")) << logLine;
        EXPECT_EQ (file.loadFileAsString(), "{\"the\": \"file\"}");
        EXPECT_EQ (backup.loadFileAsString(), "{\"the\": \"backup\"}");

        // Nor as a new file beside it.
        juce::File written;
        EXPECT_FALSE (saveLibrarianDocumentAsNewFile (file, document, c.kind, logLine, written));
        EXPECT_EQ (written, juce::File());
        EXPECT_TRUE (logLine.contains ("larger than the " + juce::String (c.limitText) + " Orvane reads")) << logLine;
        EXPECT_EQ (scratch.root.getNumberOfChildFiles (juce::File::findFilesAndDirectories), 2);
    }

    // Past the values its parser is given, not its bytes.
    {
        ScratchFolder scratch;
        A6Library library;
        auto document = createCurrentLibrarianSlotDocument (library, scratch.folders(), false, {}, {}, "");
        juce::Array<juce::var> values;
        values.insertMultiple (0, 0, programDocumentLimits.json.valuesInTotal);
        document.getDynamicObject()->setProperty ("parameters", values);
        const auto file = scratch.root.getChildFile ("Values.a6p");
        juce::String logLine;
        EXPECT_FALSE (saveLibrarianDocumentToFile (file, document, "Program", logLine));
        EXPECT_TRUE (logLine.contains (": Orvane would not read the document back (")) << logLine;
        EXPECT_FALSE (OutsideFile::isThere (file));
    }

    // The environment's save (the writer's) says why, and the next start
    // still finds the file it wrote last.
    ScratchFolder scratch;
    A6Library library;
    const auto file = getDefaultExchangeFile (scratch.folders());
    ASSERT_TRUE (saveCurrentExchangeEnvironment (library, {}, file).isEmpty());
    library.currentEnvironmentNotes = "kept";
    ASSERT_TRUE (saveCurrentExchangeEnvironment (library, {}, file).isEmpty());
    const auto before = file.loadFileAsString(), backupBefore = SafeFile::backupFileFor (file).loadFileAsString();
    library.currentEnvironmentNotes = noteLongerThan (environmentDocumentLimits.bytes);
    const auto said = saveCurrentExchangeEnvironment (library, {}, file);
    EXPECT_TRUE (said.startsWith ("Could not save the environment file: " + file.getFullPathName()
                                  + ": the document would be "))
        << said;
    EXPECT_TRUE (said.contains ("larger than the 128 MB Orvane reads")) << said;
    EXPECT_TRUE (file.loadFileAsString() == before);
    EXPECT_TRUE (SafeFile::backupFileFor (file).loadFileAsString() == backupBefore);
    A6Library started;
    const auto startup = startCurrentExchangeEnvironment (started, file, {});
    EXPECT_TRUE (startup.loaded) << startup.problem;
    EXPECT_EQ (started.currentEnvironmentNotes, "kept");
}
} // namespace LibraryDocumentTextsTestFile
