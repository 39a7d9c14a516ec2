#include "BoundSocket.h"
#include "FileSizeLimit.h"
#include "FuseDriveCalls.h"
#include "LibraryOnADrive.h"
#include "LibraryTestSupport.h"
#include "Watchdog.h"
#include "data/library/A6ExchangeDocument.h"
#include "data/library/A6LibrarianDocumentReader.h"
#include "data/library/A6LibrarianDocuments.h"
#include "data/util/A6DocumentTime.h"
#include "data/util/OutsideFile.h"
#include "data/util/SafeFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// The file's own scope: its using-directives stay out of the other test files
// compiled with it in one batch.
namespace ExchangeDocumentTestFile
{

using namespace A6Librarian;
using namespace LibraryTestSupport;

namespace
{
juce::var parameterArray (int seed)
{
    std::vector<ParameterValue> values;
    for (int i = 0; i < 233; ++i)
        values.push_back ({ "param." + juce::String (i), (seed + i) % 4096, i % 7, "SECTION" });
    return createLibrarianParameterValueArray (values);
}

// A library with something in every kind of member.
void fillLibrary (A6Library& library)
{
    resetToGeneratedEnvironment (library);
    library.currentEnvironmentNotes = "Tour set";
    for (int bank = 0; bank < A6Library::bankCount; ++bank)
    {
        library.currentBankDisplayNames[(size_t) bank] = "Bank " + juce::String (bank);
        library.currentBankNotes[(size_t) bank] = "notes of bank " + juce::String (bank);
        for (int slot = 0; slot < A6Library::slotCount; slot += 9)
        {
            const auto b = (size_t) bank;
            const auto s = (size_t) slot;
            library.currentProgramNames[b][s] = "Name " + juce::String (bank * 1000 + slot);
            library.currentProgramTags[b][s] = { "bass", "pad" };
            library.currentProgramNotes[b][s] = juce::String::fromUTF8 ("notes \xe2\x80\x94 ") + juce::String (slot);
            library.currentWedgePresetAssignments[b][s] = (bank * 37 + slot) % 228;
            library.currentProgramSlotParameterValues[b][s] = parameterArray (slot);
            library.currentProgramSlotControlPages[b][s] = controlPagesState (slot);
            if (A6Library::isProgramBank (bank))
                library.setProgramSlotRawSysEx (bank, slot, storedDump (bank, slot, "Cached"));
        }
    }
    library.selectedBankIndex = 2;
    library.setSelectedProgramSlot (77);
}

juce::String toJson (const juce::var& document)
{
    return juce::JSON::toString (document, true);
}

// The environment of a library, as text: two libraries with equal text are equal.
juce::String environmentText (const A6Library& library)
{
    return toJson (createCurrentExchangeDocument (library, {}));
}

// Equal texts, or the place where they first differ.
::testing::AssertionResult sameText (const juce::String& first, const juce::String& second)
{
    const auto a = first.toStdString();
    const auto b = second.toStdString();
    if (a == b)
        return ::testing::AssertionSuccess();
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    const auto from = i > 80 ? i - 80 : 0;
    return ::testing::AssertionFailure() << "first difference at " << i << ":\n  " << a.substr (from, 160) << "\n  "
                                         << b.substr (from, 160);
}

juce::var exchangeDocumentWith (std::function<void (juce::DynamicObject&)> edit)
{
    A6Library library;
    auto document = createCurrentExchangeDocument (library, {});
    edit (*document.getDynamicObject());
    return document;
}
} // namespace

//==============================================================================
TEST (ExchangeDocument, KeyOrderOfTheDocumentBanksAndSlots)
{
    A6Library library;
    library.currentWedgePresetAssignments[0][3] = 5;
    library.currentProgramSlotParameterValues[0][3] = parameterArray (1);
    ASSERT_TRUE (library.setProgramSlotRawSysEx (0, 3, fixtureBytes()));
    library.currentProgramSlotControlPages[0][3] = controlPagesState (2);

    const auto document = createCurrentExchangeDocument (library, {});
    EXPECT_EQ (keysOf (document),
               juce::StringArray ({ "format", "extension", "version", "name", "description", "createdBy",
                                    "programFileExtension", "mixFileExtension", "bankFileExtension", "notes", "tags",
                                    "banks", "lastSelection" }));
    EXPECT_EQ (document["tags"].size(), 24);
    EXPECT_EQ (document["tags"][1]["name"].toString(), "bass");
    ASSERT_EQ (document["banks"].size(), 5);
    EXPECT_EQ (keysOf (document["banks"][3]),
               juce::StringArray ({ "id", "name", "displayName", "kind", "notes", "slots" }));
    EXPECT_EQ (document["banks"][3]["kind"].toString(), "mix-bank");
    EXPECT_EQ (document["banks"][3]["slots"].size(), 128);

    struct Case
    {
        int bank, slot;
        juce::StringArray keys;
    };
    const Case cases[] = {
        { 0, 0, { "index", "type", "name", "tags", "notes", "source" } },
        // "source" keeps its sixth place when it changes to the cached form.
        { 0,
          3,
          { "index", "type", "name", "tags", "notes", "source", "wedgePreset", "parameters", "rawByteLength",
            "sysexBase64", "controlPages" } },
    };
    for (const auto& c : cases)
        EXPECT_EQ (keysOf (document["banks"][c.bank]["slots"][c.slot]), c.keys) << c.bank << "/" << c.slot;
    EXPECT_EQ (document["banks"][0]["slots"][3]["source"].toString(), "cached-program-sysex");
    EXPECT_EQ (document["banks"][4]["slots"][0]["type"].toString(), "mix");
    EXPECT_EQ (document["lastSelection"]["bank"].toString(), "USER");
}

TEST (ExchangeDocument, AFullLibrarySavedAndLoadedComesBackEqual)
{
    ScratchFolder scratch;
    A6Library saved;
    fillLibrary (saved);
    const auto file = getDefaultExchangeFile (scratch.folders());
    EXPECT_TRUE (saveCurrentExchangeEnvironment (saved, {}, file).isEmpty());

    // One line, no final line break.
    const auto text = file.loadFileAsString();
    EXPECT_FALSE (text.containsChar ('\n'));

    const auto read = readLibrarianDocument (file, environmentDocumentLimits);
    ASSERT_TRUE (read.isObject()) << read.problem;
    A6Library loaded;
    ASSERT_TRUE (loadExchangeDocument (loaded, read.document));
    EXPECT_TRUE (sameText (environmentText (loaded), environmentText (saved)));
    EXPECT_EQ (loaded.liveSlotBank, 2);
    EXPECT_EQ (loaded.liveSlotProgram, 77);
    juce::MemoryBlock dump;
    ASSERT_TRUE (loaded.getCachedProgramDumpForSlot (1, 9, dump));
    EXPECT_EQ (dump, storedDump (1, 9, "Cached"));
}

TEST (ExchangeDocument, TheLoadersRulesForBanksSlotsAndSelection)
{
    A6Library library;
    library.currentProgramNames[0][0] = "before";
    library.currentProgramNames[0][1] = "before";

    const auto thirty = juce::String ("ABCDEFGHIJKLMNOPQRSTUVWXYZ1234");
    const auto document = exchangeDocumentWith (
        [&] (juce::DynamicObject& root)
        {
            auto* banks = root.getProperty ("banks").getArray();
            (*banks)[1].getDynamicObject()->setProperty ("id", "preset1"); // ids are case-sensitive
            (*banks)[1].getDynamicObject()->setProperty ("displayName", "Ignored");
            auto* user = (*banks)[0].getDynamicObject();
            user->setProperty ("displayName", "   ");
            user->setProperty ("name", juce::String::fromUTF8 ("  My \xc3\xa9"
                                                               "Bank\t"));

            juce::Array<juce::var> slots;
            auto* first = new juce::DynamicObject();
            first->setProperty ("index", 4);
            first->setProperty ("name", thirty);
            first->setProperty ("tags", juce::Array<juce::var> { "lead" });
            slots.add (juce::var (first));
            auto* nameless = new juce::DynamicObject();
            nameless->setProperty ("name", "");
            slots.add (juce::var (nameless)); // no index: slot 0, keeps the factory name
            auto* huge = new juce::DynamicObject();
            huge->setProperty ("index", 1e300);
            huge->setProperty ("name", "Last");
            slots.add (juce::var (huge));
            auto* later = new juce::DynamicObject();
            later->setProperty ("index", 4);
            later->setProperty ("notes", "second object for slot 4");
            later->setProperty ("tags", juce::Array<juce::var> { "PAD", "unknown", "bass", "Pad" });
            slots.add (juce::var (later));
            slots.add ("not an object");
            user->setProperty ("slots", slots);

            auto* mixSlot = new juce::DynamicObject();
            mixSlot->setProperty ("index", 2);
            mixSlot->setProperty ("sysexBase64",
                                  juce::Base64::toBase64 (fixtureBytes().getData(), fixtureBytes().getSize()));
            (*banks)[3].getDynamicObject()->setProperty ("slots", juce::Array<juce::var> { juce::var (mixSlot) });

            auto* selection = new juce::DynamicObject();
            selection->setProperty ("bank", "PRESET2");
            selection->setProperty ("program", 137);
            root.setProperty ("lastSelection", juce::var (selection));
        });

    ASSERT_TRUE (loadExchangeDocument (library, document));
    EXPECT_EQ (library.currentBankDisplayNames[0], "My Bank");
    EXPECT_EQ (library.currentBankDisplayNames[1], "PRESET1");
    EXPECT_EQ (library.currentProgramNames[0][4], thirty) << "no name rule on load";
    EXPECT_EQ (library.currentProgramTags[0][4], juce::StringArray ({ "bass", "pad" }));
    EXPECT_EQ (library.currentProgramNotes[0][4], "second object for slot 4");
    EXPECT_EQ (library.currentProgramNames[0][0], library.defaultProgramNames[0][0]);
    EXPECT_EQ (library.currentProgramNames[0][127], "Last") << "an index of 1e300 is held to 127";
    EXPECT_EQ (library.currentProgramNames[0][1], library.defaultProgramNames[0][1]);
    EXPECT_TRUE (library.currentProgramSlotSysEx[0][2].isEmpty());
    EXPECT_EQ (library.selectedBankIndex.load(), 2);
    EXPECT_EQ (library.selectedProgramGroup, 120);
    EXPECT_EQ (library.selectedProgramDigit, 7);
    EXPECT_EQ (library.liveSlotBank, 2);
    EXPECT_EQ (library.liveSlotProgram, 127);
}

TEST (ExchangeDocument, RejectedDocumentsChangeNothing)
{
    A6Library library;
    fillLibrary (library);
    const auto before = environmentText (library);

    const juce::var rejected[] = {
        juce::var(),
        juce::var ("A6Exchange"),
        exchangeDocumentWith ([] (juce::DynamicObject& root) { root.setProperty ("format", "a6exchange"); }),
        exchangeDocumentWith ([] (juce::DynamicObject& root) { root.removeProperty ("banks"); }),
        exchangeDocumentWith ([] (juce::DynamicObject& root) { root.setProperty ("banks", "USER"); }),
    };
    for (const auto& document : rejected)
        EXPECT_FALSE (loadExchangeDocument (library, document)) << toJson (document).substring (0, 80);
    EXPECT_TRUE (sameText (environmentText (library), before));

    // An empty bank list is accepted: the factory environment.
    ASSERT_TRUE (loadExchangeDocument (
        library, exchangeDocumentWith ([] (juce::DynamicObject& root)
                                       { root.setProperty ("banks", juce::Array<juce::var>()); })));
    EXPECT_EQ (library.currentProgramNames[0][0], "Astrology Sweep");
    EXPECT_EQ (library.currentBankDisplayNames[3], "MIX (USER)");
    EXPECT_TRUE (library.currentEnvironmentNotes.isEmpty());
    EXPECT_EQ (library.currentWedgePresetAssignments[0][0], -1);
    EXPECT_FALSE (library.currentProgramSlotSysExCached[0][0]);
}

TEST (ExchangeDocument, HostileFilesAreRefusedWithAReason)
{
    ScratchFolder scratch;
    const auto file = scratch.root.getChildFile ("Hostile.a6x");

    const auto nested = juce::String::repeatedString ("[", 10000) + juce::String::repeatedString ("]", 10000);
    struct Case
    {
        const char* name;
        juce::String text;
        const char* reason;
    };
    const Case cases[] = {
        { "nesting", "{\"format\":\"A6Exchange\",\"banks\":" + nested + "}", "nested more than" },
        { "text after the end", "{\"format\":\"A6Exchange\",\"banks\":[]} {}", "after the end" },
        { "not an object", "[1,2,3]", "not a JSON object" },
        { "empty", "", "empty" },
        { "garbage", "garbage", "not a JSON object" },
        { "long number", "{\"a\":1234567890123456789012}", "integer part larger than" },
        { "unclosed", "{\"format\":\"A6Exchange\",\"banks\":[", "could not be parsed" },
    };
    for (const auto& c : cases)
    {
        ASSERT_TRUE (SafeFile::replaceWithText (file, c.text));
        const auto read = readLibrarianDocument (file, environmentDocumentLimits);
        EXPECT_FALSE (read.isObject()) << c.name;
        EXPECT_TRUE (read.problem.contains (c.reason)) << c.name << ": " << read.problem;
    }

    // Larger than the cap: refused before a byte is read.
    ASSERT_TRUE (SafeFile::replaceWithText (file, "{\"format\":\"A6Exchange\",\"banks\":[]}"));
    std::filesystem::resize_file (file.getFullPathName().toStdString(),
                                  (std::uintmax_t) environmentDocumentLimits.bytes + 1);
    const auto big = readLibrarianDocument (file, environmentDocumentLimits);
    EXPECT_FALSE (big.isObject());
    EXPECT_TRUE (big.problem.contains ("larger than 128 MB")) << big.problem;

    const DocumentLimits small { 1024, {} };
    const char bytes[] = "{\"notes\":\"\xff\xfe\"}";
    EXPECT_TRUE (parseLibrarianDocument (bytes, sizeof (bytes) - 1, small).problem.contains ("UTF-8"));
    const char nul[] = { '{', '}', 0, '{' };
    EXPECT_TRUE (parseLibrarianDocument (nul, sizeof (nul), small).problem.contains ("NUL"));
    EXPECT_TRUE (
        readLibrarianDocument (scratch.root.getChildFile ("missing.a6x"), small).problem.contains ("does not exist"));
    EXPECT_TRUE (readLibrarianDocument (scratch.root, small).problem.contains ("a folder, not a regular file"));
    // A byte-order mark is allowed.
    EXPECT_TRUE (parseLibrarianDocument ("\xef\xbb\xbf{}", 5, small).isObject());
}

TEST (ExchangeDocument, IntegerFieldsNeverConvertOutOfRange)
{
    EXPECT_EQ (readIntegerField (juce::var (1e300), 0, 0, 127), 127);
    EXPECT_EQ (readIntegerField (juce::var (-1e300), 0, 0, 127), 0);
    EXPECT_EQ (readIntegerField (juce::var (std::numeric_limits<double>::quiet_NaN()), 5, 0, 127), 5);
    EXPECT_EQ (readIntegerField (juce::var (std::numeric_limits<double>::infinity()), 5, 0, 127), 5);
    EXPECT_EQ (readIntegerField (juce::var(), 9, 0, 127), 9);
    EXPECT_EQ (readIntegerField (juce::var (64.9), 0, 0, 127), 64);
    EXPECT_EQ (readIntegerField (nullptr, "index", 300, 0, 127), 127);
}

//==============================================================================
TEST (ExchangeDocument, StartingWithNoFileWritesTheGeneratedEnvironment)
{
    ScratchFolder scratch;
    const auto file = getDefaultExchangeFile (scratch.folders());
    A6Library library;
    library.selectedBankIndex = 3;

    const auto startup = startCurrentExchangeEnvironment (library, file, {});
    EXPECT_FALSE (startup.loaded);
    EXPECT_FALSE (startup.refused);
    EXPECT_FALSE (startup.writeFailed);
    EXPECT_EQ (library.currentExchangeFile, file);
    EXPECT_EQ (library.selectedBankIndex.load(), 0);

    const auto read = readLibrarianDocument (file, environmentDocumentLimits);
    ASSERT_TRUE (read.isObject());
    EXPECT_EQ (read.document["format"].toString(), "A6Exchange");
    EXPECT_EQ (read.document["banks"][0]["slots"][0]["name"].toString(), "Astrology Sweep");

    // The next start reads it back.
    A6Library again;
    EXPECT_TRUE (startCurrentExchangeEnvironment (again, file, {}).loaded);
}

// A refused environment costs the start nothing: it is left as it is, never
// copied, and the first save that replaces it keeps it beside it under a
// second name. A later file of the same bytes is not kept twice.
TEST (ExchangeDocument, AnUnreadableEnvironmentIsLeftAsItIsAndKeptByTheSaveThatReplacesIt)
{
    ScratchFolder scratch;
    const auto file = getDefaultExchangeFile (scratch.folders());
    const auto copies = [&]
    { return file.getParentDirectory().findChildFiles (juce::File::findFiles, false, "Default.a6x.unreadable-*"); };
    const auto holding = [&] (const juce::String& text)
    {
        const auto all = copies();
        return std::count_if (all.begin(), all.end(),
                              [&] (const juce::File& f) { return f.loadFileAsString() == text; });
    };
    const juce::String lowerCaseFormat ("{\"format\":\"a6exchange\",\"banks\":[]}");
    const struct
    {
        const char* text;
        const char* problem; // empty: any
        int copiesAfter;
    } starts[] = {
        { "garbage", "", 1 },
        { lowerCaseFormat.toRawUTF8(), "the document is not an A6Exchange environment", 2 },
        // The same bytes as a copy kept before: told apart by size and digest.
        { "garbage", "", 2 },
    };
    for (const auto& start : starts)
    {
        SCOPED_TRACE (start.text);
        ASSERT_TRUE (SafeFile::replaceWithText (file, start.text));
        const auto before = copies().size();
        A6Library library;
        const auto startup = startCurrentExchangeEnvironment (library, file, {});
        EXPECT_TRUE (startup.refused);
        EXPECT_TRUE (juce::String (start.problem).isEmpty() ? startup.problem.isNotEmpty()
                                                            : startup.problem == start.problem)
            << startup.problem;
        EXPECT_EQ (copies().size(), before) << "the start copies nothing";
        EXPECT_EQ (file.loadFileAsString(), start.text) << "the start itself writes nothing there";
        EXPECT_EQ (describeEnvironmentStartup (startup, file),
                   "Could not load the environment file " + file.getFullPathName() + ": " + startup.problem
                       + ". It is left as it is, and kept beside it by the save that replaces it.");
        EXPECT_EQ (library.currentProgramNames[0][0], "Astrology Sweep");

        // The next librarian change writes the environment; the damaged file
        // is kept beside it, once.
        library.currentProgramNames[0][0] = "Changed";
        const auto said = saveCurrentExchangeEnvironment (library, {}, file);
        EXPECT_EQ (
            readLibrarianDocument (file, environmentDocumentLimits).document["banks"][0]["slots"][0]["name"].toString(),
            "Changed");
        EXPECT_EQ (copies().size(), start.copiesAfter);
        EXPECT_EQ (holding (start.text), 1);
        EXPECT_EQ (said.isEmpty(), copies().size() == before) << said;
        EXPECT_FALSE (SafeFile::backupFileFor (file).exists()) << "a damaged file is never made the backup";
    }
}

// A damaged environment beside a whole backup: the start loads the backup and
// says so, and no later save puts the damaged file (or a library that never
// was the musician's) in the backup's place.
TEST (ExchangeDocument, ADamagedEnvironmentStartsOnItsWholeBackupAndNeverCostsIt)
{
    ScratchFolder scratch;
    const auto file = getDefaultExchangeFile (scratch.folders());
    const auto backup = SafeFile::backupFileFor (file);
    A6Library mine;
    fillLibrary (mine);
    ASSERT_TRUE (writeDocumentFile (backup, createCurrentExchangeDocument (mine, {}), false));
    const auto whole = backup.loadFileAsString();
    ASSERT_GT (whole.length(), 8192);
    ASSERT_TRUE (SafeFile::replaceWithText (file, whole.substring (0, 4096)));
    const auto backupTime = juce::Time (2026, 2, 1, 9, 30, 0, 0);
    ASSERT_TRUE (backup.setLastModificationTime (backupTime));

    A6Library library;
    const auto startup = startCurrentExchangeEnvironment (library, file, {});
    EXPECT_FALSE (startup.loaded);
    EXPECT_TRUE (sameText (environmentText (library), environmentText (mine)));
    EXPECT_EQ (file.loadFileAsString(), whole.substring (0, 4096));
    EXPECT_EQ (describeEnvironmentStartup (startup, file),
               "The environment file " + file.getFullPathName() + " could not be read (" + startup.problem
                   + "); its backup of " + A6DocumentTime::format (backupTime)
                   + " was loaded; the damaged file is left as it is, and kept beside it by the save that replaces "
                     "it.");

    // Each save leaves a backup that is a whole library of the musician's.
    for (const auto* name : { "First change", "Second change", "Third change" })
    {
        SCOPED_TRACE (name);
        library.currentProgramNames[0][0] = name;
        const auto said = saveCurrentExchangeEnvironment (library, {}, file);
        EXPECT_EQ (said.isEmpty(), juce::String (name) != "First change") << said;
        const auto read = readLibrarianDocument (backup, environmentDocumentLimits);
        ASSERT_TRUE (read.isObject()) << read.problem;
        A6Library kept;
        ASSERT_TRUE (loadExchangeDocument (kept, read.document));
        EXPECT_EQ (kept.currentEnvironmentNotes, "Tour set");
        EXPECT_EQ (kept.currentProgramNames[1][9], "Name 1009");
    }
    EXPECT_EQ (readLibrarianDocument (backup, environmentDocumentLimits)
                   .document["banks"][0]["slots"][0]["name"]
                   .toString(),
               "Second change");
    const auto kept =
        file.getParentDirectory().findChildFiles (juce::File::findFiles, false, "Default.a6x.unreadable-*");
    ASSERT_EQ (kept.size(), 1);
    EXPECT_EQ (kept[0].loadFileAsString(), whole.substring (0, 4096));

    // The next start finds the saved library.
    A6Library next;
    EXPECT_TRUE (startCurrentExchangeEnvironment (next, file, {}).loaded);
    EXPECT_EQ (next.currentProgramNames[0][0], "Third change");
}

// A stray closing bracket is damage like any other: the start leaves the file
// as it is and loads the backup, every time.
TEST (ExchangeDocument, AStrayClosingBracketStartsOnTheBackup)
{
    ScratchFolder scratch;
    const auto file = getDefaultExchangeFile (scratch.folders());
    A6Library mine;
    fillLibrary (mine);
    ASSERT_TRUE (writeDocumentFile (SafeFile::backupFileFor (file), createCurrentExchangeDocument (mine, {}), false));
    ASSERT_TRUE (SafeFile::replaceWithText (file, "}\n{"));

    for (const auto* start : { "first start", "second start" })
    {
        SCOPED_TRACE (start);
        A6Library library;
        const auto startup = startCurrentExchangeEnvironment (library, file, {});
        EXPECT_TRUE (startup.refused);
        EXPECT_TRUE (startup.problem.contains ("closes nothing")) << startup.problem;
        EXPECT_EQ (startup.loadedBackup, SafeFile::backupFileFor (file));
        EXPECT_TRUE (describeEnvironmentStartup (startup, file).contains ("was loaded"));
        EXPECT_TRUE (sameText (environmentText (library), environmentText (mine)));
    }
    EXPECT_EQ (file.loadFileAsString(), "}\n{");
}

// A file another program damaged while the editor ran, or one a start could
// not read with no backup to fall back on, is never made the backup either:
// its bytes are kept once beside it.
TEST (ExchangeDocument, ASaveOverADamagedFileKeepsItAsideAndLeavesTheBackup)
{
    ScratchFolder scratch;
    const auto file = getDefaultExchangeFile (scratch.folders());
    const auto backup = SafeFile::backupFileFor (file);
    A6Library library;
    fillLibrary (library);
    library.currentExchangeFile = file;
    ASSERT_TRUE (saveCurrentExchangeEnvironment (library, {}, file).isEmpty());
    ASSERT_TRUE (saveCurrentExchangeEnvironment (library, {}, file).isEmpty());
    const auto whole = backup.loadFileAsString();

    for (const auto* damage :
         { "{\"format\": \"A6Exchange\", \"banks\": [", "{\"format\": \"A6Layout\", \"banks\": []}", "" })
    {
        SCOPED_TRACE (damage);
        ASSERT_TRUE (SafeFile::replaceWithText (file, damage));
        const auto said = saveCurrentExchangeEnvironment (library, {}, file);
        EXPECT_EQ (backup.loadFileAsString(), whole);
        EXPECT_TRUE (readLibrarianDocument (file, environmentDocumentLimits).isObject());
        const auto copies =
            file.getParentDirectory().findChildFiles (juce::File::findFiles, false, "Default.a6x.unreadable-*");
        const auto copy = std::find_if (copies.begin(), copies.end(),
                                        [damage] (const juce::File& c) { return c.loadFileAsString() == damage; });
        ASSERT_NE (copy, copies.end());
        EXPECT_TRUE (said.startsWith ("The file " + file.getFullPathName() + " could not be read (")
                     && said.contains ("kept as " + copy->getFullPathName()))
            << said;
    }

    // The same holds for the librarian's other documents.
    const auto program = scratch.root.getChildFile ("Programs/Lead.a6p");
    const juce::var document = juce::JSON::parse (R"({"schema":"a6.program.v1","name":"Lead"})");
    ASSERT_TRUE (writeDocumentFile (program, document, true));
    ASSERT_TRUE (writeDocumentFile (program, document, true));
    ASSERT_TRUE (SafeFile::replaceWithText (program, "{\"schema\":"));
    ASSERT_TRUE (writeDocumentFile (program, document, true));
    EXPECT_TRUE (readLibrarianDocument (SafeFile::backupFileFor (program), programDocumentLimits).isObject());
    EXPECT_EQ (program.getParentDirectory().getNumberOfChildFiles (juce::File::findFiles, "Lead.a6p.unreadable-*"), 1);
}

// A backup that does not read (cut by a full disk or a sync tool, still
// holding most of the musician's names and tags) may be the last copy of the
// library there is: it is kept once by the save that replaces it, and a start
// that could read neither the file nor its backup says so and where both are.
TEST (ExchangeDocument, ABackupThatDoesNotReadIsKeptBeforeAnythingReplacesIt)
{
    enum class File
    {
        missing,
        cut,
        whole
    };
    for (const auto state : { File::missing, File::cut, File::whole })
    {
        SCOPED_TRACE ((int) state);
        ScratchFolder scratch;
        const auto file = getDefaultExchangeFile (scratch.folders());
        const auto backup = SafeFile::backupFileFor (file);
        A6Library mine;
        fillLibrary (mine);
        ASSERT_TRUE (writeDocumentFile (file, createCurrentExchangeDocument (mine, {}), false));
        const auto whole = file.loadFileAsString();
        const auto cut = whole.substring (0, whole.length() * 5 / 6);
        ASSERT_TRUE (SafeFile::replaceWithText (backup, cut));
        if (state == File::missing)
        {
            ASSERT_TRUE (file.deleteFile());
        }
        if (state == File::cut)
        {
            ASSERT_TRUE (SafeFile::replaceWithText (file, whole.substring (0, whole.length() / 2)));
        }
        const auto copiesOfTheBackup = [&] {
            return file.getParentDirectory().findChildFiles (juce::File::findFiles, false,
                                                             "Default.a6x.bak.unreadable-*");
        };

        A6Library library;
        const auto startup = startCurrentExchangeEnvironment (library, file, {});
        const auto report = describeEnvironmentStartup (startup, file);
        EXPECT_TRUE (copiesOfTheBackup().isEmpty()) << "the start copies nothing";
        EXPECT_EQ (backup.loadFileAsString(), cut);
        if (state == File::whole)
        {
            EXPECT_TRUE (startup.loaded);
            EXPECT_TRUE (report.isEmpty());
        }
        else
        {
            EXPECT_TRUE (report.contains ("Its backup " + backup.getFullPathName() + " could not be read")
                         && report.contains ("it is left as it is, and kept beside it by the save that replaces it"))
                << report;
            if (state == File::cut)
                EXPECT_TRUE (report.startsWith ("Could not load the environment file " + file.getFullPathName()))
                    << report;
            else
                EXPECT_TRUE (report.contains (file.getFullPathName() + " was missing")) << report;
            EXPECT_EQ (file.existsAsFile(), state == File::cut) << "no first start beside a backup";
        }

        // Changes replace the backup; it is kept aside once, by the save that
        // first replaces it, and said.
        juce::String said;
        for (const auto* name : { "First change", "Second change", "Third change" })
        {
            library.currentProgramNames[0][0] = name;
            said << saveCurrentExchangeEnvironment (library, {}, file);
        }
        const auto copies = copiesOfTheBackup();
        ASSERT_EQ (copies.size(), 1);
        EXPECT_EQ (copies[0].loadFileAsString(), cut);
        EXPECT_TRUE (readLibrarianDocument (backup, environmentDocumentLimits).isObject());
        EXPECT_TRUE (said.contains ("The backup " + backup.getFullPathName() + " could not be read")
                     && said.contains (copies[0].getFullPathName()))
            << said;
    }
}

namespace
{
// Another program's save: the new text is written beside the file and
// renamed over it, as sync tools and editors do.
void replaceByRename (const juce::File& file, const juce::String& text)
{
    const auto beside = file.getSiblingFile ("sync-download.tmp");
    ASSERT_TRUE (beside.replaceWithText (text));
    ASSERT_EQ (std::rename (beside.getFullPathName().toRawUTF8(), file.getFullPathName().toRawUTF8()), 0);
}

// Another program's edit in place: the same file, truncated and written again.
void rewriteInPlace (const juce::File& file, const juce::String& text)
{
    std::ofstream out (file.getFullPathName().toStdString(), std::ios::binary | std::ios::trunc);
    out << text.toStdString();
    ASSERT_TRUE (out.good());
}
} // namespace

// While the editor runs, another program's version of the library takes the
// file's place: a sync tool bringing a laptop's edits, the plug-in in a host
// or a second instance saving the same data folder, an edit in place. The next
// save keeps that version beside the file, says so, and replaces it; saves of
// the library's own file keep nothing aside and say nothing.
TEST (ExchangeDocument, AnotherProgramsVersionIsKeptBesideTheFileBeforeASaveReplacesIt)
{
    ScratchFolder scratch;
    const auto file = getDefaultExchangeFile (scratch.folders());
    A6Library library;
    startCurrentExchangeEnvironment (library, file, {});
    const auto otherVersions = [&]
    { return file.getParentDirectory().findChildFiles (juce::File::findFiles, false, "Default.a6x.other-version-*"); };
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE (saveCurrentExchangeEnvironment (library, {}, file).isEmpty());
    ASSERT_TRUE (otherVersions().isEmpty());

    A6Library laptop;
    fillLibrary (laptop);
    laptop.currentProgramNames[0][0] = "Laptop edit";
    const auto saveOfASecondInstance = [&]
    {
        A6Library instance;
        ASSERT_TRUE (startCurrentExchangeEnvironment (instance, file, {}).loaded);
        instance.currentProgramNames[0][0] = "Other instance";
        ASSERT_TRUE (saveCurrentExchangeEnvironment (instance, {}, file).isEmpty());
    };

    const struct
    {
        const char* name;
        std::function<void()> change;
    } changes[] = {
        { "a sync tool's rename",
          [&] { replaceByRename (file, toJson (createCurrentExchangeDocument (laptop, {}))); } },
        { "a second instance's save", saveOfASecondInstance },
        { "an edit in place",
          [&] { rewriteInPlace (file, R"({"format":"A6Exchange","banks":[],"notes":"by hand"})"); } },
    };
    for (size_t i = 0; i < std::size (changes); ++i)
    {
        SCOPED_TRACE (changes[i].name);
        changes[i].change();
        const auto theirs = file.loadFileAsString();
        library.currentProgramNames[0][1] = "Mine " + juce::String ((int) i);

        const auto said = saveCurrentExchangeEnvironment (library, {}, file);
        const auto kept = otherVersions();
        ASSERT_EQ ((size_t) kept.size(), i + 1);
        const auto copy = std::find_if (kept.begin(), kept.end(),
                                        [&] (const juce::File& f) { return f.loadFileAsString() == theirs; });
        ASSERT_NE (copy, kept.end());
        EXPECT_TRUE (said.contains (file.getFullPathName()) && said.contains (copy->getFullPathName())) << said;
        EXPECT_FALSE (SafeFile::isTemporaryFileName (copy->getFileName())) << "the start-up sweep leaves it";
        EXPECT_EQ (readLibrarianDocument (file, environmentDocumentLimits)
                       .document["banks"][0]["slots"][1]["name"]
                       .toString(),
                   "Mine " + juce::String ((int) i));

        EXPECT_TRUE (saveCurrentExchangeEnvironment (library, {}, file).isEmpty());
        EXPECT_EQ ((size_t) otherVersions().size(), i + 1);
    }
}

// A library on a USB stick or a FUSE mount (FAT, exFAT): no hard links, no
// rename flags, no modes. A first start, ten saves, a damaged library and
// another program's version all save, keep every version and leave a backup,
// as on any disk. (tests/data/library/LibraryOnFuseDriveTest.cpp runs the
// same on real FUSE images.)
TEST (ExchangeDocument, ALibraryOnAFuseDriveSavesAndKeepsEveryVersion)
{
    const FuseDriveCalls::System systems[] = {
        { "a disk with links, rename flags and modes", {} },
        { "FAT through fusefat", FuseDriveCalls::withoutModes (ENOSYS) },
        { "FAT or exFAT refusing a mode", FuseDriveCalls::withoutModes (EPERM) },
    };
    for (const auto& system : systems)
    {
        SCOPED_TRACE (system.what);
        ScratchFolder scratch;
        const SafeFile::ScopedSystemCalls standIns (system.calls);
        LibraryOnADrive::savesAndKeepsEveryVersion (scratch.folders());
    }
}

// Without hard links (FAT, exFAT) another program's version is kept by a
// copy, the file staying at its name until the save replaces it: the save
// rotates no second copy of it, and the backup stays the untouched one, not
// another version. It is kept as it is, said once, and stays the backup.
TEST (ExchangeDocument, WithoutLinksAnotherProgramsVersionIsKeptOnceAndTheBackupStays)
{
    for (const auto& system : FuseDriveCalls::drivesWithoutLinks())
    {
        SCOPED_TRACE (system.what);
        ScratchFolder scratch;
        const SafeFile::ScopedSystemCalls standIns (system.calls);
        const auto file = getDefaultExchangeFile (scratch.folders());
        const auto backup = SafeFile::backupFileFor (file);
        A6Library library;
        startCurrentExchangeEnvironment (library, file, {});
        library.currentProgramNames[0][0] = "Mine";
        ASSERT_EQ (saveCurrentExchangeEnvironment (library, {}, file), "");
        const auto backupBefore = backup.loadFileAsString();
        ASSERT_TRUE (backupBefore.isNotEmpty());

        const juce::String theirs (R"({"format":"A6Exchange","banks":[],"notes":"another program's"})");
        rewriteInPlace (file, theirs);
        library.currentProgramTags[0][0] = { "bass" };
        const auto said = saveCurrentExchangeEnvironment (library, {}, file);
        const auto kept =
            file.getParentDirectory().findChildFiles (juce::File::findFiles, false, "Default.a6x.other-version-*");
        ASSERT_EQ (kept.size(), 1) << said;
        EXPECT_EQ (kept[0].loadFileAsString(), theirs);
        EXPECT_EQ (said, describeOtherVersionKept (file, kept[0]));
        EXPECT_EQ (backup.loadFileAsString(), backupBefore);
        EXPECT_EQ (readLibrarianDocument (file, environmentDocumentLimits).document["banks"][0]["slots"][0]["name"],
                   "Mine");

        library.currentProgramNames[0][0] = "Mine again";
        EXPECT_EQ (saveCurrentExchangeEnvironment (library, {}, file), "");
        EXPECT_EQ (LibraryOnADrive::slotNameIn (backup, 0), "Mine");
        EXPECT_EQ (file.getParentDirectory()
                       .findChildFiles (juce::File::findFiles, false, "Default.a6x.other-version-*")
                       .size(),
                   1);
    }
}

// Another program's version, then a save that fails or is killed at any of
// its steps, or one on a nearly full disk: the next start loads the newest
// whole version from the file's own name, and every other version is kept,
// on a drive with links or without.
TEST (ExchangeDocument, ASaveStoppedAfterAnotherProgramsVersionLeavesTheNewestAtItsName)
{
    auto systems = FuseDriveCalls::drivesWithoutLinks();
    systems.insert (systems.begin(), { "links", {} });
    for (const auto& system : systems)
    {
        SCOPED_TRACE (system.what);
        ScratchFolder scratch;
        LibraryOnADrive::keepsTheNewestVersionWhateverStepASaveStopsAt (scratch.folders(), system.calls);

        for (const rlim_t free : { 4 * 1024, 40 * 1024 })
        {
            SCOPED_TRACE (free);
            const auto file = getDefaultExchangeFile (scratch.folders());
            A6Library library;
            juce::String said;
            {
                const SafeFile::ScopedSystemCalls standIns (system.calls);
                LibraryOnADrive::theirVersionAfterASave (library, file, true);
                ASSERT_GT (file.getSize(), (juce::int64) free * 2) << "a library the drive has room for";
                said = runWithFileSizeLimit (
                    free, [&] { return saveCurrentExchangeEnvironment (library, {}, file).toStdString(); });
            }
            EXPECT_TRUE (
                said.contains ("Could not save the environment file: " + file.getFullPathName() + ": file too large"))
                << said;
            LibraryOnADrive::expectTheNewestVersionAtItsName (file, said);
            EXPECT_EQ (LibraryOnADrive::slotNameIn (file, 0), LibraryOnADrive::theirName);
        }
    }
}

// Without links a damaged file is kept by renaming it aside (it may be a
// sparse file of gigabytes, never copied): a save that then fails puts it
// back, and says nothing of keeping it.
TEST (ExchangeDocument, WithoutLinksAFailedSaveOverADamagedFilePutsItBack)
{
    for (const auto& system : FuseDriveCalls::drivesWithoutLinks())
    {
        SCOPED_TRACE (system.what);
        ScratchFolder scratch;
        const SafeFile::ScopedSystemCalls standIns (system.calls);
        const auto file = getDefaultExchangeFile (scratch.folders());
        A6Library library;
        startCurrentExchangeEnvironment (library, file, {});
        fillLibrary (library);
        library.currentExchangeFile = file;
        ASSERT_EQ (saveCurrentExchangeEnvironment (library, {}, file), "");
        const auto whole = file.loadFileAsString();
        const auto damaged = whole.substring (0, whole.length() / 2);
        rewriteInPlace (file, damaged);
        const auto namesBefore = LibraryOnADrive::everyNameIn (file.getParentDirectory());

        library.currentProgramNames[0][0] = "Mine";
        const juce::String said = runWithFileSizeLimit (
            4 * 1024, [&] { return saveCurrentExchangeEnvironment (library, {}, file).toStdString(); });
        EXPECT_EQ (said, "Could not save the environment file: " + file.getFullPathName() + ": file too large\n");
        EXPECT_TRUE (file.loadFileAsString() == damaged) << "the damaged file is not at its name";
        EXPECT_EQ (LibraryOnADrive::everyNameIn (file.getParentDirectory()).joinIntoString (" "),
                   namesBefore.joinIntoString (" "));
    }
}

// Another program's version is kept under a second name of the same file (a
// hard link), and the save's backup is that file too: the backup's mode is
// then the kept version's, which keeps its own, whatever mode the backup had.
TEST (ExchangeDocument, AVersionKeptBesideTheFileKeepsItsOwnMode)
{
    ScratchFolder scratch;
    const auto file = getDefaultExchangeFile (scratch.folders());
    const auto backup = SafeFile::backupFileFor (file);
    const auto modeOf = [] (const juce::File& f)
    {
        struct stat status {};
        return ::stat (f.getFullPathName().toRawUTF8(), &status) == 0 ? status.st_mode & 07777 : (mode_t) 0;
    };
    A6Library library;
    startCurrentExchangeEnvironment (library, file, {});
    ASSERT_EQ (saveCurrentExchangeEnvironment (library, {}, file), "");
    ASSERT_EQ (::chmod (file.getFullPathName().toRawUTF8(), 0644), 0);
    ASSERT_EQ (::chmod (backup.getFullPathName().toRawUTF8(), 0600), 0);

    rewriteInPlace (file, R"({"format":"A6Exchange","banks":[],"notes":"another program's"})");
    library.currentProgramNames[0][0] = "Mine";
    const auto said = saveCurrentExchangeEnvironment (library, {}, file);
    const auto kept =
        file.getParentDirectory().findChildFiles (juce::File::findFiles, false, "Default.a6x.other-version-*");
    ASSERT_EQ (kept.size(), 1) << said;
    EXPECT_EQ (modeOf (kept[0]), (mode_t) 0644);
    EXPECT_EQ (modeOf (file), (mode_t) 0644);
    EXPECT_EQ (modeOf (backup), (mode_t) 0644) << "the backup is the kept version";
}

// The bytes decide whether the file on disk is another program's version, not
// its times: a sync tool that rewrites the file in place and restores its
// time (FAT keeps times to 2 s) brings another version, kept and said; a touch,
// or the same bytes renamed over the file, bring none, and nothing is kept.
TEST (ExchangeDocument, AnotherProgramsVersionIsJudgedByTheBytes)
{
    ScratchFolder scratch;
    const auto file = getDefaultExchangeFile (scratch.folders());
    A6Library library;
    fillLibrary (library);
    library.currentExchangeFile = file;
    ASSERT_TRUE (saveCurrentExchangeEnvironment (library, {}, file).isEmpty());
    const auto otherVersions = [&]
    { return file.getParentDirectory().findChildFiles (juce::File::findFiles, false, "Default.a6x.other-version-*"); };
    const auto statusOf = [&]
    {
        struct stat status {};
        EXPECT_EQ (::stat (file.getFullPathName().toRawUTF8(), &status), 0);
        return status;
    };

    // The same size, the same inode, the same modification time to the nanosecond.
    {
        const auto before = statusOf();
        auto theirs = file.loadFileAsString();
        ASSERT_TRUE (theirs.contains ("\"Name 0\""));
        theirs = theirs.replace ("\"Name 0\"", "\"Nome 0\"");
        rewriteInPlace (file, theirs);
        const struct timespec times[2] = { before.st_atim, before.st_mtim };
        ASSERT_EQ (::utimensat (AT_FDCWD, file.getFullPathName().toRawUTF8(), times, 0), 0);
        const auto after = statusOf();
        ASSERT_EQ (after.st_ino, before.st_ino);
        ASSERT_EQ (after.st_size, before.st_size);
        ASSERT_EQ (after.st_mtim.tv_sec, before.st_mtim.tv_sec);
        ASSERT_EQ (after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);

        library.currentProgramNames[0][1] = "Mine";
        const auto said = saveCurrentExchangeEnvironment (library, {}, file);
        const auto kept = otherVersions();
        ASSERT_EQ (kept.size(), 1);
        EXPECT_EQ (kept[0].loadFileAsString(), theirs);
        EXPECT_TRUE (said.contains ("was changed by another program") && said.contains (kept[0].getFullPathName()))
            << said;
        ASSERT_TRUE (kept[0].deleteFile());
    }

    const struct
    {
        const char* name;
        std::function<void()> change;
    } sameBytes[] = {
        { "touch", [&] { ASSERT_EQ (::utimensat (AT_FDCWD, file.getFullPathName().toRawUTF8(), nullptr, 0), 0); } },
        { "a time set back", [&] { ASSERT_TRUE (file.setLastModificationTime (juce::Time (2001, 0, 1, 0, 0))); } },
        { "the same bytes renamed over it", [&] { replaceByRename (file, file.loadFileAsString()); } },
        { "the same bytes written in place", [&] { rewriteInPlace (file, file.loadFileAsString()); } },
    };
    for (const auto& change : sameBytes)
    {
        SCOPED_TRACE (change.name);
        const auto before = statusOf();
        change.change();
        const auto after = statusOf();
        ASSERT_TRUE (after.st_ino != before.st_ino || after.st_mtim.tv_sec != before.st_mtim.tv_sec
                     || after.st_mtim.tv_nsec != before.st_mtim.tv_nsec || after.st_ctim.tv_nsec != before.st_ctim.tv_nsec
                     || after.st_ctim.tv_sec != before.st_ctim.tv_sec);
        library.currentProgramNames[0][1] = juce::String ("Mine after ") + change.name;
        EXPECT_EQ (saveCurrentExchangeEnvironment (library, {}, file), "");
        EXPECT_TRUE (otherVersions().isEmpty());
        EXPECT_TRUE (file.loadFileAsString().contains (juce::String ("Mine after ") + change.name));
    }
}

// A librarian change on a disk with 4, 32 or 64 KB free: the environment and
// its backup stay whole, the next start reads the environment, and the line
// for the log says what failed and why.
TEST (ExchangeDocument, ALibrarianChangeOnANearlyFullDiskKeepsTheEnvironmentWhole)
{
    for (const rlim_t free : { 4 * 1024, 32 * 1024, 64 * 1024 })
    {
        SCOPED_TRACE (free);
        ScratchFolder scratch;
        const auto file = getDefaultExchangeFile (scratch.folders());
        A6Library library;
        fillLibrary (library);
        library.currentExchangeFile = file;
        ASSERT_TRUE (saveCurrentExchangeEnvironment (library, {}, file).isEmpty());
        library.currentProgramNames[0][0] = "Second";
        ASSERT_TRUE (saveCurrentExchangeEnvironment (library, {}, file).isEmpty());
        const auto stored = file.loadFileAsString();
        const auto backup = SafeFile::backupFileFor (file).loadFileAsString();
        ASSERT_GT (stored.length(), 72 * 1024);

        library.currentProgramNames[0][0] = "Third";
        const auto line = runWithFileSizeLimit (
            free, [&] { return saveCurrentExchangeEnvironment (library, {}, file).toStdString(); });

        // The backup takes no room: it is the replaced file itself.
        EXPECT_EQ (line, "Could not save the environment file: " + file.getFullPathName() + ": file too large\n");
        EXPECT_EQ (file.loadFileAsString(), stored);
        EXPECT_EQ (SafeFile::backupFileFor (file).loadFileAsString(), backup);
        A6Library next;
        EXPECT_TRUE (startCurrentExchangeEnvironment (next, file, {}).loaded);
        EXPECT_EQ (next.currentProgramNames[0][0], "Second");
    }
}

// A first start on a nearly full disk writes no environment rather than a
// cut one (which the next start would refuse); the next start writes it whole.
TEST (ExchangeDocument, AFirstStartOnANearlyFullDiskWritesNoCutEnvironment)
{
    for (const rlim_t free : { 4 * 1024, 32 * 1024 })
    {
        SCOPED_TRACE (free);
        ScratchFolder scratch;
        const auto file = getDefaultExchangeFile (scratch.folders());
        const auto problem = runWithFileSizeLimit (
            free,
            [&]
            {
                A6Library library;
                const auto startup = startCurrentExchangeEnvironment (library, file, {});
                return startup.writeFailed ? startup.problem.toStdString() : std::string ("written");
            });
        EXPECT_EQ (problem, "file too large");
        EXPECT_FALSE (file.exists());
        EXPECT_EQ (file.getParentDirectory().getNumberOfChildFiles (juce::File::findFiles), 0);

        A6Library library;
        const auto next = startCurrentExchangeEnvironment (library, file, {});
        EXPECT_FALSE (next.writeFailed);
        EXPECT_TRUE (readLibrarianDocument (file, environmentDocumentLimits).isObject());
    }
}

TEST (ExchangeDocument, AFailedSaveKeepsThePreviousFileAndIsReportedOnce)
{
    ScratchFolder scratch;
    A6Library library;
    const auto good = scratch.root.getChildFile ("Environments/Default.a6x");
    EXPECT_TRUE (saveCurrentExchangeEnvironment (library, {}, good).isEmpty());
    const auto before = good.loadFileAsString();

    // A plain file where the folder should be: every write below it fails.
    const auto blocker = scratch.root.getChildFile ("Blocked");
    ASSERT_TRUE (blocker.replaceWithText ("not a folder"));
    library.currentExchangeFile = blocker.getChildFile ("Default.a6x");
    const auto expected = "Could not save the environment file: " + library.currentExchangeFile.getFullPathName()
                          + ": a file stands where its folder belongs\n";
    EXPECT_EQ (saveCurrentExchangeEnvironment (library, {}, good), expected);
    EXPECT_TRUE (saveCurrentExchangeEnvironment (library, {}, good).isEmpty()) << "reported once";

    library.currentExchangeFile = good;
    library.currentProgramNames[1][1] = "Saved";
    EXPECT_TRUE (saveCurrentExchangeEnvironment (library, {}, good).isEmpty());
    EXPECT_EQ (SafeFile::backupFileFor (good).loadFileAsString(), before);
    library.currentExchangeFile = blocker.getChildFile ("Default.a6x");
    EXPECT_EQ (saveCurrentExchangeEnvironment (library, {}, good), expected) << "reported again after a success";
}

// A first start whose environment cannot be written says so once: the start
// reports it, and the saves that fail the same way after it stay quiet until
// one succeeds.
TEST (ExchangeDocument, AFirstWriteThatFailsIsReportedOnce)
{
    ScratchFolder scratch;
    // A plain file where the folder should be: every write below it fails.
    const auto blocker = scratch.root.getChildFile ("Blocked");
    ASSERT_TRUE (blocker.replaceWithText ("not a folder"));
    const auto file = blocker.getChildFile ("Default.a6x");

    A6Library library;
    const auto startup = startCurrentExchangeEnvironment (library, file, {});
    ASSERT_TRUE (startup.writeFailed);
    EXPECT_EQ (startup.problem, "a file stands where its folder belongs");
    library.currentProgramNames[0][0] = "Changed";
    EXPECT_EQ (saveCurrentExchangeEnvironment (library, {}, file), "") << "the start has said it";
    EXPECT_EQ (saveCurrentExchangeEnvironment (library, {}, file), "");

    // Once a save succeeds, the next failure is news again.
    ASSERT_TRUE (blocker.deleteFile());
    EXPECT_EQ (saveCurrentExchangeEnvironment (library, {}, file), "");
    ASSERT_TRUE (file.getParentDirectory().deleteRecursively() && blocker.replaceWithText ("not a folder"));
    EXPECT_NE (saveCurrentExchangeEnvironment (library, {}, file), "");
}

// "Default.a6x" a link into a sync folder or onto a drive that is not mounted
// yet, or a link that goes round in circles: no first start. The window gets
// the generated library to look at, in memory only; nothing is created or
// written behind the link, not at the start, not by a change, and not once
// the file appears while the program runs (a generated library would replace
// the musician's). The next start reads the file.
TEST (ExchangeDocument, AnEnvironmentBehindALinkThatLeadsNowhereIsNoFirstStart)
{
    struct Case
    {
        const char* what;
        const char* to; // the link's text, from the "Environments" folder
        const char* reason;
        const char* appears; // where the musician's file appears later, below the scratch folder; "" for none
    };
    const Case cases[] = {
        { "a drive not mounted yet", "../../Sync/Orvane/Default.a6x",
          "it is a link to @/Sync/Orvane/Default.a6x, which is not there", "Sync/Orvane/Default.a6x" },
        { "a file the sync client took away", "../../Sync/Default.a6x",
          "it is a link to @/Sync/Default.a6x, which is not there", "Sync/Default.a6x" },
        { "a loop", "Default.a6x", "it is a link that goes round in circles (too many levels of symbolic links)", "" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        ScratchFolder scratch;
        const auto at = [&] (juce::String text) { return text.replace ("@", scratch.root.getFullPathName()); };
        const auto file = getDefaultExchangeFile (scratch.folders());
        const auto sync = scratch.root.getChildFile ("Sync");
        ASSERT_TRUE (file.getParentDirectory().createDirectory() && sync.createDirectory());
        ASSERT_EQ (::symlink (c.to, file.getFullPathName().toRawUTF8()), 0);

        A6Library library;
        library.selectedBankIndex = 3;
        const auto startup = startCurrentExchangeEnvironment (library, file, {});
        EXPECT_FALSE (startup.loaded);
        EXPECT_FALSE (startup.refused);
        EXPECT_FALSE (startup.writeFailed);
        EXPECT_EQ (startup.brokenLink, at (c.reason));
        EXPECT_EQ (library.currentProgramNames[0][0], "Astrology Sweep");
        EXPECT_EQ (library.selectedBankIndex.load(), 0);
        EXPECT_EQ (describeEnvironmentStartup (startup, file),
                   "The environment file " + file.getFullPathName() + " is not read: " + at (c.reason)
                       + ". The library shown is a generated one, kept in memory: nothing is written there while "
                         "Orvane runs. Once the link leads to the file, the next start reads it.");

        // The start said it all; no change writes there.
        library.currentProgramNames[0][0] = "Changed";
        EXPECT_EQ (saveCurrentExchangeEnvironment (library, {}, file), "");
        EXPECT_EQ (sync.getNumberOfChildFiles (juce::File::findFilesAndDirectories), 0);
        EXPECT_EQ (file.getParentDirectory().getNumberOfChildFiles (juce::File::findFilesAndDirectories), 1);

        if (juce::String (c.appears).isEmpty())
            continue;
        // The drive is mounted: the musician's library is there, and stays as it is.
        A6Library mine;
        fillLibrary (mine);
        const auto appeared = scratch.root.getChildFile (c.appears);
        ASSERT_TRUE (writeDocumentFile (appeared, createCurrentExchangeDocument (mine, {}), false));
        const auto theirs = appeared.loadFileAsString();
        EXPECT_EQ (saveCurrentExchangeEnvironment (library, {}, file), "");
        EXPECT_TRUE (sameText (appeared.loadFileAsString(), theirs));
        EXPECT_FALSE (SafeFile::backupFileFor (file).exists());

        A6Library next;
        EXPECT_TRUE (startCurrentExchangeEnvironment (next, file, {}).loaded);
        EXPECT_TRUE (sameText (environmentText (next), environmentText (mine)));
    }
}

// A FIFO where the environment or its backup belongs: opening it would wait
// for a writer forever, and the start with it. It is refused, named in the
// log and left where it is; the start is no first start over it, and no save
// writes over it (a FIFO backup is not rotated into: the save goes on
// without one).
TEST (ExchangeDocument, AFifoWhereTheEnvironmentOrItsBackupBelongsIsLeftWhereItIs)
{
    struct Case
    {
        const char* what;
        bool fifoFile;    // else the file is missing
        bool fifoBackup;  // else there is no backup
        const char* said; // in the start's line
    };
    const Case cases[] = {
        { "the file is a FIFO", true, false,
          "Could not load the environment file @: it is a FIFO (a named pipe), not a regular file. It is left where "
          "it is." },
        { "the backup is a FIFO, the file missing", false, true,
          "The environment file @ was missing. Its backup @.bak could not be read (it is a FIFO (a named pipe), not "
          "a regular file); it is left where it is; the editor runs on a new library." },
        { "both are FIFOs", true, true, "Its backup @.bak could not be read either (it is a FIFO" },
    };
    const auto isFifo = [] (const juce::File& f)
    {
        struct stat status {};
        return ::lstat (f.getFullPathName().toRawUTF8(), &status) == 0 && S_ISFIFO (status.st_mode);
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        ScratchFolder scratch;
        const auto file = getDefaultExchangeFile (scratch.folders());
        const auto backup = SafeFile::backupFileFor (file);
        ASSERT_TRUE (file.getParentDirectory().createDirectory());
        if (c.fifoFile)
        {
            ASSERT_EQ (::mkfifo (file.getFullPathName().toRawUTF8(), 0644), 0);
        }
        if (c.fifoBackup)
        {
            ASSERT_EQ (::mkfifo (backup.getFullPathName().toRawUTF8(), 0644), 0);
        }

        A6Library library;
        const auto startup = finishesWithin (std::chrono::seconds (20), c.what,
                                             [&] { return startCurrentExchangeEnvironment (library, file, {}); });
        EXPECT_FALSE (startup.loaded);
        EXPECT_FALSE (startup.writeFailed);
        EXPECT_TRUE (describeEnvironmentStartup (startup, file)
                         .contains (juce::String (c.said).replace ("@", file.getFullPathName())))
            << describeEnvironmentStartup (startup, file);
        EXPECT_EQ (library.currentProgramNames[0][0], "Astrology Sweep");

        // Later saves: never over a FIFO; a missing file is written, without a backup.
        library.currentProgramNames[0][0] = "Changed";
        const auto said = finishesWithin (std::chrono::seconds (20), c.what,
                                          [&] { return saveCurrentExchangeEnvironment (library, {}, file); });
        if (c.fifoFile)
        {
            EXPECT_TRUE (isFifo (file));
            EXPECT_TRUE (said.contains ("a FIFO (a named pipe), not a regular file")) << said;
        }
        else
        {
            EXPECT_TRUE (said.isEmpty()) << said;
            EXPECT_TRUE (readLibrarianDocument (file, environmentDocumentLimits).isObject());
        }
        EXPECT_EQ (isFifo (backup), c.fifoBackup);
        // Nothing was copied aside from a FIFO.
        EXPECT_EQ (file.getParentDirectory().getNumberOfChildFiles (juce::File::findFilesAndDirectories),
                   c.fifoBackup ? 2 : 1);
    }
}

namespace
{
struct FileIdentity
{
    ino_t inode = 0;
    blkcnt_t blocks = 0;
    off_t size = 0;
};

FileIdentity identityOf (const juce::File& file)
{
    struct stat status {};
    if (::stat (file.getFullPathName().toRawUTF8(), &status) != 0)
        return {};
    return { status.st_ino, status.st_blocks, status.st_size };
}

// A sparse file of that many bytes: gigabytes that take no room on the disk,
// as `truncate -s` makes them.
void makeSparseFile (const juce::File& file, juce::int64 size)
{
    ASSERT_TRUE (file.getParentDirectory().createDirectory());
    ASSERT_TRUE (file.create());
    ASSERT_EQ (::truncate (file.getFullPathName().toRawUTF8(), (off_t) size), 0);
}

juce::StringArray namesIn (const juce::File& folder)
{
    juce::StringArray names;
    for (const auto& f : folder.findChildFiles (juce::File::findFilesAndDirectories, false, "*"))
        names.add (f.getFileName());
    names.sort (false);
    return names;
}
} // namespace

// A file of gigabytes where the environment or its backup belongs (a sparse
// one, or one still growing) is never copied: the start reads at most the
// environment's limit of it and leaves it where it is, and the save that
// replaces it keeps it under a second name, the same file, at once. Twice the
// limit stands for any size here: the test costs no disk either way.
TEST (ExchangeDocument, AHugeFileWhereTheEnvironmentBelongsIsKeptUnderASecondNameNeverCopied)
{
    const auto huge = (juce::int64) environmentDocumentLimits.bytes * 2;
    enum class Where
    {
        fileAtStart,
        backupAloneAtStart,
        renamedOverTheFileWhileRunning
    };
    for (const auto where : { Where::fileAtStart, Where::backupAloneAtStart, Where::renamedOverTheFileWhileRunning })
    {
        SCOPED_TRACE ((int) where);
        ScratchFolder scratch;
        const auto file = getDefaultExchangeFile (scratch.folders());
        const auto backup = SafeFile::backupFileFor (file);
        const auto folder = file.getParentDirectory();
        A6Library mine;
        fillLibrary (mine);
        if (where == Where::fileAtStart)
        {
            ASSERT_TRUE (writeDocumentFile (backup, createCurrentExchangeDocument (mine, {}), false));
            makeSparseFile (file, huge);
        }
        if (where == Where::backupAloneAtStart)
            makeSparseFile (backup, huge);
        const auto hugeFile = where == Where::backupAloneAtStart ? backup : file;
        const auto before = namesIn (folder);

        A6Library library;
        const auto startup = startCurrentExchangeEnvironment (library, file, {});
        if (where != Where::renamedOverTheFileWhileRunning)
        {
            EXPECT_EQ (namesIn (folder), before) << "the start copies and writes nothing";
        }
        const auto report = describeEnvironmentStartup (startup, file);
        if (where == Where::fileAtStart)
        {
            EXPECT_TRUE (startup.refused);
            EXPECT_EQ (startup.loadedBackup, backup);
            EXPECT_TRUE (sameText (environmentText (library), environmentText (mine)));
        }
        if (where == Where::backupAloneAtStart)
        {
            EXPECT_TRUE (
                report.contains ("Its backup " + backup.getFullPathName() + " could not be read (it is larger than"))
                << report;
        }

        if (where == Where::renamedOverTheFileWhileRunning)
        {
            ASSERT_TRUE (saveCurrentExchangeEnvironment (library, {}, file).isEmpty());
            const auto beside = folder.getChildFile ("sync-download.tmp");
            makeSparseFile (beside, huge);
            ASSERT_EQ (std::rename (beside.getFullPathName().toRawUTF8(), file.getFullPathName().toRawUTF8()), 0);
        }
        const auto kept = identityOf (hugeFile);
        ASSERT_EQ (kept.size, (off_t) huge);

        // Librarian changes: the huge file is kept aside once, by the save
        // that replaces it, as the same file under a second name.
        juce::String said;
        for (const auto* name : { "First change", "Second change", "Third change" })
        {
            library.currentProgramNames[0][0] = name;
            said << saveCurrentExchangeEnvironment (library, {}, file);
        }
        const auto copies =
            folder.findChildFiles (juce::File::findFiles, false, hugeFile.getFileName() + ".unreadable-*");
        ASSERT_EQ (copies.size(), 1) << namesIn (folder).joinIntoString (" ");
        const auto copy = identityOf (copies[0]);
        EXPECT_EQ (copy.inode, kept.inode) << "the same file, not a copy";
        EXPECT_EQ (copy.blocks, kept.blocks) << "still sparse";
        EXPECT_TRUE (said.contains (hugeFile.getFullPathName() + " could not be read (it is larger than 128 MB")
                     && said.contains ("it was kept as " + copies[0].getFullPathName()))
            << said;
        EXPECT_EQ (
            readLibrarianDocument (file, environmentDocumentLimits).document["banks"][0]["slots"][0]["name"].toString(),
            "Third change");
        EXPECT_TRUE (readLibrarianDocument (backup, environmentDocumentLimits).isObject());
        for (const auto& f : folder.findChildFiles (juce::File::findFiles, false, "*"))
            EXPECT_LT ((juce::int64) identityOf (f).blocks * 512, (juce::int64) 64 * 1024 * 1024)
                << f.getFileName() << " holds a dense copy";
    }
}

// Another program rewrites the environment in place, with the same size, after
// a save judged it and before the save's rename: the backup the save rotates
// holds that version, and is judged again for what it holds. The version is
// kept beside the file and said, and no later save drops it.
TEST (ExchangeDocument, AVersionWrittenWhileASaveRotatesTheBackupIsKeptAndSaid)
{
    ScratchFolder scratch;
    const auto file = getDefaultExchangeFile (scratch.folders());
    A6Library library;
    fillLibrary (library);
    library.currentExchangeFile = file;
    ASSERT_TRUE (saveCurrentExchangeEnvironment (library, {}, file).isEmpty());
    ASSERT_TRUE (saveCurrentExchangeEnvironment (library, {}, file).isEmpty());
    const auto otherVersions = [&]
    { return file.getParentDirectory().findChildFiles (juce::File::findFiles, false, "Default.a6x.other-version-*"); };

    auto theirs = file.loadFileAsString();
    ASSERT_TRUE (theirs.contains ("\"Name 0\""));
    theirs = theirs.replace ("\"Name 0\"", "\"Nome 0\"");
    ASSERT_EQ (theirs.getNumBytesAsUTF8(), file.getSize());
    // The moment the save makes its temporary file it has judged the file on
    // disk, and its rename is still to come.
    auto raced = false;
    SafeFile::SystemCalls calls;
    calls.lockTemporaryFile = [&] (int fd)
    {
        if (! std::exchange (raced, true))
            rewriteInPlace (file, theirs);
        return ::flock (fd, LOCK_EX);
    };
    juce::String said;
    {
        const SafeFile::ScopedSystemCalls standIns (calls);
        library.currentProgramNames[0][1] = "Mine";
        said = saveCurrentExchangeEnvironment (library, {}, file);
    }
    ASSERT_TRUE (raced);
    const auto kept = otherVersions();
    ASSERT_EQ (kept.size(), 1);
    EXPECT_EQ (kept[0].loadFileAsString(), theirs);
    EXPECT_TRUE (said.contains ("was changed by another program") && said.contains (kept[0].getFullPathName())) << said;
    EXPECT_TRUE (file.loadFileAsString().contains ("\"Mine\""));

    for (const auto* name : { "Next", "And the next" })
    {
        library.currentProgramNames[0][1] = name;
        EXPECT_EQ (saveCurrentExchangeEnvironment (library, {}, file), "");
    }
    ASSERT_EQ (otherVersions().size(), 1);
    EXPECT_EQ (otherVersions()[0].loadFileAsString(), theirs);
}

// A socket (which JUCE takes for a folder) or a folder where the backup
// belongs, the file missing: named in the log, left where it is, and no first
// start: no generated environment is written over the musician's absence.
TEST (ExchangeDocument, ASocketOrAFolderWhereTheBackupBelongsIsNamedAndIsNoFirstStart)
{
    for (const auto* kind : { "socket", "folder" })
    {
        SCOPED_TRACE (kind);
        ScratchFolder scratch;
        const auto file = getDefaultExchangeFile (scratch.folders());
        const auto backup = SafeFile::backupFileFor (file);
        ASSERT_TRUE (file.getParentDirectory().createDirectory());
        std::optional<BoundSocket> socket;
        if (juce::String (kind) == "socket")
        {
            socket.emplace (backup);
            ASSERT_TRUE (socket->isBound());
        }
        else
        {
            ASSERT_TRUE (backup.createDirectory());
        }

        A6Library library;
        const auto startup = startCurrentExchangeEnvironment (library, file, {});
        EXPECT_FALSE (startup.loaded || startup.writeFailed);
        EXPECT_EQ (describeEnvironmentStartup (startup, file),
                   "The environment file " + file.getFullPathName() + " was missing. Its backup "
                       + backup.getFullPathName() + " could not be read (it is a " + kind
                       + ", not a regular file); it is left where it is; the editor runs on a new library.");
        EXPECT_FALSE (OutsideFile::isThere (file)) << "no first start";
        EXPECT_EQ (library.currentProgramNames[0][0], "Astrology Sweep");

        // A librarian change is the musician's own: saved, with the backup left as it is.
        for (const auto* name : { "Changed", "Changed again" })
        {
            library.currentProgramNames[0][0] = name;
            EXPECT_EQ (saveCurrentExchangeEnvironment (library, {}, file), "");
        }
        EXPECT_TRUE (readLibrarianDocument (file, environmentDocumentLimits).isObject());
        EXPECT_EQ (OutsideFile::isFolder (backup), juce::String (kind) == "folder");
        EXPECT_TRUE (OutsideFile::isThere (backup));
    }
}

// The parser looks up every member among those its object already has: a
// document within the byte limit could hold it for minutes (2,700,000
// members take hours). Past any of the environment's limits the file is
// refused unparsed, kept and named; at the members-per-object limit it reads.
TEST (ExchangeDocument, AnEnvironmentPastItsMemberLimitsIsRefusedUnparsed)
{
    const auto withMembers = [] (int count, int perObject)
    {
        juce::MemoryOutputStream text;
        text << "{\"format\":\"A6Exchange\",\"banks\":[]";
        for (int i = 0; i < count; ++i)
        {
            if (i % perObject == 0)
                text << ",\"o" << i << "\":{\"m\":0";
            text << ",\"m" << i << "\":0";
            if (i % perObject == perObject - 1 || i == count - 1)
                text << "}";
        }
        text << "}";
        return text.toString();
    };
    const auto& limits = environmentDocumentLimits.json;
    struct Case
    {
        const char* what;
        juce::String text;
        const char* problem; // "" when it reads
    };
    const auto lookupsOfOneFullObject = (juce::int64) limits.membersPerObject * (limits.membersPerObject - 1) / 2;
    const auto fullObjectsWithin = (int) (limits.memberComparisons / lookupsOfOneFullObject);
    const Case cases[] = {
        { "one object at the limit", withMembers (limits.membersPerObject - 1, limits.membersPerObject), "" },
        { "one object past it", withMembers (limits.membersPerObject, limits.membersPerObject),
          "an object has more than 1024 members" },
        // Objects of as many members as one may hold (its first and the others).
        { "objects together past the lookups",
          withMembers ((limits.membersPerObject - 1) * (fullObjectsWithin + 1), limits.membersPerObject - 1),
          "more members together than can be read quickly" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        ScratchFolder scratch;
        const auto file = getDefaultExchangeFile (scratch.folders());
        ASSERT_TRUE (SafeFile::replaceWithText (file, c.text));
        A6Library library;
        const auto startup = startCurrentExchangeEnvironment (library, file, {});
        if (*c.problem == 0)
        {
            EXPECT_TRUE (startup.loaded) << startup.problem;
            continue;
        }
        EXPECT_TRUE (startup.refused);
        EXPECT_TRUE (startup.problem.contains (c.problem)) << startup.problem;
        EXPECT_TRUE (sameText (file.loadFileAsString(), c.text));
    }
}

TEST (ExchangeDocument, BackupsInTheSameSecond)
{
    ScratchFolder scratch;
    A6Library library;
    const auto folder = getEnvironmentsDirectory (scratch.folders());
    const auto now = juce::Time (2024, 10, 1, 9, 30, 5, 0, true);

    const auto first = saveCurrentEnvironmentBackup (library, {}, folder, now);
    const auto second = saveCurrentEnvironmentBackup (library, {}, folder, now);
    EXPECT_EQ (first.getFileName(), "Before A6 Sync 20241101-093005.a6x");
    EXPECT_EQ (second.getFileName(), "Before A6 Sync 20241101-093005-2.a6x");
    EXPECT_TRUE (readLibrarianDocument (second, environmentDocumentLimits).isObject());
    EXPECT_TRUE (library.currentExchangeFile.getFullPathName().isEmpty());

    const auto blocked = scratch.root.getChildFile ("plain");
    ASSERT_TRUE (blocked.replaceWithText ("x"));
    EXPECT_TRUE (saveCurrentEnvironmentBackup (library, {}, blocked, now).getFullPathName().isEmpty());
}

TEST (ExchangeDocument, AdoptingReceivedNames)
{
    A6Library library;
    library.currentProgramNames[0][0] = "Brain Activity";
    library.currentProgramNames[0][1] = "Old";
    library.bankReadBank = 0;
    fileReceivedDump (library, 0, storedDump (0, 0), " brain activity ");
    fileReceivedDump (library, 1, storedDump (0, 1), " New ");
    fileReceivedDump (library, 2, storedDump (0, 2), "   ");

    EXPECT_EQ (adoptBankReadNames (library, 0), 1);
    EXPECT_EQ (library.currentProgramNames[0][0], "Brain Activity") << "a difference of case only is kept";
    EXPECT_EQ (library.currentProgramNames[0][1], "New");
    EXPECT_TRUE (library.currentProgramNames[0][2].isEmpty());
    EXPECT_EQ (adoptBankReadNames (library, 0), 0);
    EXPECT_EQ (adoptBankReadNames (library, 9), 0);
}

// Names compared as the prompt counts them: trimmed, ignoring case, inner
// spacing kept; slots that did not arrive and dumps that could not be read
// are in neither count.
TEST (ExchangeDocument, ComparingReceivedNames)
{
    A6Library library;
    library.bankReadBank = 2;
    const char* names[][2] = { { "Pad", " pad " },    { "Big Bass", "Big  Bass" }, { "Named", "" },
                               { "Same", "Same" },    { "Lead", "Lead 2" } };
    for (int slot = 0; slot < 5; ++slot)
    {
        library.currentProgramNames[2][(size_t) slot] = names[slot][0];
        fileReceivedDump (library, slot, storedDump (2, slot), names[slot][1]);
    }
    auto unreadable = storedDump (2, 6);
    juce::String noName;
    library.currentProgramNames[2][6] = "Kept";
    library.fileBankReadDump (6, std::move (unreadable), std::move (noName), false);

    const auto comparison = compareBankReadNames (library, 2);
    EXPECT_EQ (comparison.received, 5);
    EXPECT_EQ (comparison.mismatches, 3);

    EXPECT_EQ (adoptBankReadNames (library, 2), 2);
    EXPECT_EQ (library.currentProgramNames[2][1], "Big  Bass");
    EXPECT_EQ (library.currentProgramNames[2][2], "Named");
    EXPECT_EQ (library.currentProgramNames[2][6], "Kept");
}

} // namespace ExchangeDocumentTestFile
