#include "AssertionWatch.h"
#include "DamagedXmlTexts.h"
#include "MainComponentTestAccess.h"
#include "MainWindowFixture.h"
#include "TemporaryFolder.h"
#include "Watchdog.h"
#include "data/util/SettingsFileText.h"
#include "main/OrvaneSettingsFile.h"

#include <gtest/gtest.h>

#include <optional>

#include <sys/stat.h>
#include <unistd.h>
#include <string>

using Access = MainComponentTestAccess;

namespace
{
class MainWindowSettings : public MainWindowFixture
{
};
} // namespace

TEST_F (MainWindowSettings, LivesInTheOrvaneConfigFolderAndReadsWhatIsThere)
{
    const auto file = folders.orvaneConfigFolder().getChildFile ("Orvane.settings");
    {
        juce::PropertiesFile::Options options;
        options.storageFormat = juce::PropertiesFile::storeAsXML;
        juce::PropertiesFile prepared (file, options);
        prepared.setValue ("defaultPage", 3);
        prepared.setValue ("lcdColor", 2);
        ASSERT_TRUE (prepared.save());
    }

    auto& w = build();
    auto& store = Access::settingsStore (w);
    ASSERT_NE (store, nullptr);
    EXPECT_EQ (store->getFile(), file);
    EXPECT_TRUE (store->isValidFile());
    EXPECT_EQ (store->getIntValue ("defaultPage"), 3);
    EXPECT_EQ (store->getIntValue ("lcdColor"), 2);
    EXPECT_FALSE (file.getSiblingFile ("Orvane.settings.bak").exists());
    EXPECT_TRUE (Access::startupLog (w).isEmpty());
}

TEST_F (MainWindowSettings, AnUnreadableFileIsKeptBeforeAnythingWritesTheStore)
{
    const auto file = folders.orvaneConfigFolder().getChildFile ("Orvane.settings");
    ASSERT_TRUE (file.getParentDirectory().createDirectory());
    const juce::String garbage ("<PROPERTIES><VALUE name=\"defaultPage\" val=\"3\"");
    ASSERT_TRUE (file.replaceWithText (garbage));

    AssertionWatch standardError;
    auto& w = build();
    const auto expected = juce::String (
        "STARTUP: settings file unreadable; defaults used; it is kept as Orvane.settings.bak when a setting is first "
        "saved at ");

    EXPECT_EQ (file.getSiblingFile ("Orvane.settings.bak").loadFileAsString(), garbage);
    // The defaults are used, and written back as a first start writes them.
    EXPECT_EQ (Access::settingsStore (w)->getIntValue ("defaultPage"), 5);
    EXPECT_TRUE (Access::startupLog (w).startsWith (expected));
    EXPECT_EQ (Access::startupLog (w).indexOf ("STARTUP:"), Access::startupLog (w).lastIndexOf ("STARTUP:"));
    EXPECT_NE (standardError.text().find (expected.toStdString()), std::string::npos);
}

// A settings file of gigabytes (a sparse one here, costing no disk) is read no
// further than the reader's limit and never copied: the first setting saved
// keeps it as "Orvane.settings.bak", the same file under a second name.
TEST_F (MainWindowSettings, AHugeFileIsKeptUnderASecondNameNeverCopied)
{
    const auto file = folders.orvaneConfigFolder().getChildFile ("Orvane.settings");
    const auto backup = file.getSiblingFile ("Orvane.settings.bak");
    ASSERT_TRUE (file.getParentDirectory().createDirectory());
    ASSERT_TRUE (file.create());
    const auto huge = (off_t) SettingsFileText::maxFileBytes * 4;
    ASSERT_EQ (::truncate (file.getFullPathName().toRawUTF8(), huge), 0);
    struct stat before {};
    ASSERT_EQ (::stat (file.getFullPathName().toRawUTF8(), &before), 0);

    auto& w = build();
    EXPECT_TRUE (Access::startupLog (w).contains ("settings file unreadable; defaults used; it is kept as "
                                                  "Orvane.settings.bak when a setting is first saved"))
        << Access::startupLog (w);
    Access::settingsStore (w)->setValue ("defaultPage", 3);
    struct stat kept {};
    ASSERT_EQ (::stat (backup.getFullPathName().toRawUTF8(), &kept), 0);
    EXPECT_EQ (kept.st_ino, before.st_ino) << "the same file, not a copy";
    EXPECT_EQ (kept.st_size, huge);
    EXPECT_EQ (kept.st_blocks, before.st_blocks);
    EXPECT_LT (file.getSize(), 64 * 1024);
    window.reset();

    // The next start reads the settings written, and keeps nothing more.
    auto& next = build();
    EXPECT_EQ (Access::settingsStore (next)->getIntValue ("defaultPage"), 3);
    EXPECT_TRUE (Access::startupLog (next).isEmpty()) << Access::startupLog (next);
    ASSERT_EQ (::stat (backup.getFullPathName().toRawUTF8(), &kept), 0);
    EXPECT_EQ (kept.st_ino, before.st_ino);
}

// A settings file cut short behind the storage folder SET STORAGE chose: the
// log names the folder lost and the one the library is read from now.
TEST_F (MainWindowSettings, AnUnreadableFileSaysWhereTheLibraryIsReadFromNow)
{
    const auto file = folders.orvaneConfigFolder().getChildFile ("Orvane.settings");
    const auto chosen = folders.root.getChildFile ("Music/A6 Library");
    ASSERT_TRUE (chosen.getChildFile ("Environments").createDirectory());
    ASSERT_TRUE (file.getParentDirectory().createDirectory());
    ASSERT_TRUE (file.replaceWithText ("<PROPERTIES><VALUE name=\"libraryRootDirectory\" val=\""
                                       + chosen.getFullPathName() + "\"/><VALUE name=\"lcdCo"));

    AssertionWatch standardError;
    auto& w = build();
    const auto line = "The storage folder chosen with SET STORAGE, " + chosen.getFullPathName()
                      + ", was lost with the settings file: the library is now read from "
                      + folders.orvaneDataFolder().getFullPathName()
                      + ". Choose the folder again with SET STORAGE to go back to it.\n";
    EXPECT_TRUE (Access::logPane (w).getText().contains (line)) << Access::logPane (w).getText();
    EXPECT_NE (standardError.text().find (line.toStdString()), std::string::npos);
    EXPECT_EQ (Access::library (w).currentExchangeFile,
               folders.orvaneDataFolder().getChildFile ("Environments/Default.a6x"));
}

// The store's own writer puts down what JUCE's properties file writes, byte
// for byte (users' files and ours stay readable by both), and JUCE's writer,
// which trusts a write a full disk cut short, never runs.
TEST (SettingsStoreFile, WritesWhatJucesWriterWritesAndNeverLetsItWrite)
{
    const TemporaryFolder scratch ("orvane-settings-store");
    juce::PropertiesFile::Options options;
    options.storageFormat = juce::PropertiesFile::storeAsXML;
    options.millisecondsBeforeSaving = 0;
    const auto ours = scratch.root.getChildFile ("ours/Orvane.settings");
    const auto juces = scratch.root.getChildFile ("juces/Orvane.settings");

    juce::PropertiesFile reference (juces, options);
    OrvaneSettingsFile store (ours, options);
    for (auto* set : std::initializer_list<juce::PropertySet*> { &reference, &store })
    {
        set->setValue ("defaultPage", 3);
        set->setValue ("libraryRootDirectory", "/home/me/A6 & more <stuff> \"quoted\"");
        set->setValue ("midiControl.ccAssignments", "osc1.freq=cc7,1,7,32\nfilter.cutoff=nrpn,2,3,4\n");
        set->setValue ("notes", juce::String::fromUTF8 ("caf\xc3\xa9 \xe2\x80\x94 line\nnext"));
    }
    ASSERT_TRUE (reference.saveIfNeeded());
    juce::MemoryBlock expected, written;
    ASSERT_TRUE (juces.loadFileAsData (expected));
    ASSERT_TRUE (ours.loadFileAsData (written)) << "every change is written at once";
    EXPECT_EQ (written, expected);
    EXPECT_FALSE (store.needsToBeSaved());

    // Through the base class JUCE's own save writes nothing.
    ASSERT_TRUE (ours.deleteFile());
    store.setValue ("defaultPage", 4);
    ASSERT_TRUE (ours.deleteFile());
    EXPECT_FALSE (static_cast<juce::PropertiesFile&> (store).save());
    EXPECT_FALSE (ours.exists());
    EXPECT_TRUE (store.save());
    EXPECT_EQ (juce::PropertiesFile (ours, options).getIntValue ("defaultPage"), 4);

    // A value that is XML is stored as the text it is, where JUCE's writer
    // makes an element of it; JUCE's reader reads it back the same.
    const juce::String xml ("<a>t<b><c/></b></a>");
    store.setValue ("a6Midi.inputName", xml);
    EXPECT_TRUE (ours.loadFileAsString().contains ("val=\"&lt;a&gt;t&lt;b&gt;&lt;c/&gt;&lt;/b&gt;&lt;/a&gt;\""));
    juce::PropertiesFile::Options readOnly;
    readOnly.doNotSave = true;
    EXPECT_EQ (juce::PropertiesFile (ours, readOnly).getValue ("a6Midi.inputName"), xml);
}

// JUCE's properties file hands the file straight to its XML parser, which
// recurses once per nested element: the store reads the bytes itself. A
// refused file reads as an unreadable one (the window keeps it before
// anything is written) and stays untouched until the first write replaces it
// through the store's own writer.
TEST (SettingsStoreFile, AFileTheReaderRefusesIsUnreadableAndTheFirstWriteReplacesIt)
{
    const TemporaryFolder scratch ("orvane-settings-store");
    const auto options = OrvaneSettingsFile::options();
    for (const auto& [name, damaged] :
         { std::pair { "nested 100,000 deep", DamagedXmlTexts::settingsNested100000Deep() },
           std::pair { "nested 100,000 deep through instructions in its tags",
                       DamagedXmlTexts::settingsNestedThroughInstructionsInTags() },
           std::pair { "not UTF-8", DamagedXmlTexts::settingsWithInvalidUtf8() } })
    {
        SCOPED_TRACE (name);
        const auto file = scratch.root.getChildFile (juce::Uuid().toString()).getChildFile ("Orvane.settings");
        ASSERT_TRUE (file.getParentDirectory().createDirectory());
        ASSERT_TRUE (file.replaceWithData (damaged.data(), damaged.size()));

        OrvaneSettingsFile store (file, options);
        EXPECT_FALSE (store.isValidFile());
        EXPECT_EQ (store.getFile(), file);
        EXPECT_EQ (store.getAllProperties().size(), 0);
        juce::MemoryBlock bytes;
        ASSERT_TRUE (file.loadFileAsData (bytes));
        EXPECT_EQ (bytes, juce::MemoryBlock (damaged.data(), damaged.size()));

        store.setValue ("defaultPage", 4);
        EXPECT_EQ (file.loadFileAsString(), SettingsFileText::fileText (store.getAllProperties()).toString());
    }
}

// The store reads the file itself now: whatever JUCE's properties file reads
// (its XML form, after a byte order mark or not, and both binary forms), the
// store reads the same, and what JUCE's reader finds unreadable the store
// finds unreadable too.
TEST (SettingsStoreFile, ReadsWhatJucesReaderReads)
{
    const TemporaryFolder scratch ("orvane-settings-store");
    const auto written = [&scratch] (juce::PropertiesFile::StorageFormat format)
    {
        const auto file = scratch.root.getChildFile (juce::Uuid().toString());
        juce::PropertiesFile::Options options;
        options.storageFormat = format;
        juce::PropertiesFile prepared (file, options);
        prepared.setValue ("defaultPage", 3);
        prepared.setValue ("libraryRootDirectory", "/home/me/A6 & more");
        prepared.setValue ("midiControl.ccAssignments", "<ASSIGNMENTS><CC number=\"7\" target=\"a\"/></ASSIGNMENTS>");
        prepared.setValue ("notes", juce::String::fromUTF8 ("caf\xc3\xa9 \xe2\x80\x94 line\nnext"));
        EXPECT_TRUE (prepared.save());
        juce::MemoryBlock bytes;
        EXPECT_TRUE (file.loadFileAsData (bytes));
        return std::string (static_cast<const char*> (bytes.getData()), bytes.getSize());
    };
    struct Case
    {
        const char* name;
        std::optional<std::string> bytes; // none: no file
        bool readable;
    };
    const auto xml = written (juce::PropertiesFile::storeAsXML);
    const Case cases[] {
        { "XML", xml, true },
        { "XML after a byte order mark", "\xef\xbb\xbf" + xml, true },
        { "binary", written (juce::PropertiesFile::storeAsBinary), true },
        { "compressed binary", written (juce::PropertiesFile::storeAsCompressedBinary), true },
        { "cut short", xml.substr (0, xml.size() / 2), false },
        { "another root", "<SETTINGS><VALUE name=\"defaultPage\" val=\"3\"/></SETTINGS>", false },
        { "empty", "", false },
        { "no file", std::nullopt, true },
    };
    const auto options = OrvaneSettingsFile::options();
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const auto file = scratch.root.getChildFile (juce::Uuid().toString());
        if (c.bytes.has_value())
        {
            // replaceWithData deletes the file for no bytes.
            ASSERT_TRUE (c.bytes->empty() ? file.create().wasOk()
                                          : file.replaceWithData (c.bytes->data(), c.bytes->size()));
        }
        juce::PropertiesFile::Options readOnly;
        readOnly.doNotSave = true;
        juce::PropertiesFile reference (file, readOnly);
        OrvaneSettingsFile store (file, options);
        EXPECT_EQ (reference.isValidFile(), c.readable);
        EXPECT_EQ (store.isValidFile(), c.readable);
        EXPECT_EQ (store.getAllProperties().getDescription(), reference.getAllProperties().getDescription());
        EXPECT_EQ (store.getAllProperties().size(), c.readable && c.bytes.has_value() ? 4 : 0);
    }
}

// A FIFO where a file of Orvane's belongs (the environment's backup with the
// environment missing, the settings, the default layout, the tag table, and
// one with a temporary file's name an hour old): opening any of them for
// reading waits for a writer forever, and the window with it. The window
// opens, the log names each one, and each is left where it is: not opened,
// not copied, not written over (a hang fails the whole test program).
TEST_F (MainWindowSettings, FifosWhereFilesBelongAreLeftWhereTheyAreAndTheWindowOpens)
{
    const auto data = folders.orvaneDataFolder();
    const auto settings = folders.orvaneConfigFolder().getChildFile ("Orvane.settings");
    const auto backup = data.getChildFile ("Environments/Default.a6x.bak");
    const auto layout = data.getChildFile ("Layouts/Default.layout.json");
    const auto tags = data.getChildFile ("KnownProgramTags.json");
    const auto temporary = data.getChildFile ("Environments/.Default.a6x.orvane-tmp-0123456789abcdef");
    const juce::File fifos[] { backup, settings, layout, tags, temporary };
    for (const auto& fifo : fifos)
    {
        ASSERT_TRUE (fifo.getParentDirectory().createDirectory());
        ASSERT_EQ (::mkfifo (fifo.getFullPathName().toRawUTF8(), 0644), 0) << fifo.getFullPathName();
    }
    ASSERT_TRUE (temporary.setLastModificationTime (juce::Time::getCurrentTime() - juce::RelativeTime::hours (1)));

    AssertionWatch standardError;
    {
        const HangAlarm alarm (std::chrono::seconds (120), "starting the window with FIFOs where files belong");
        auto& w = build();
        const auto log = Access::logPane (w).getText();
        for (const auto& named : { settings, layout, tags, backup })
            EXPECT_TRUE (log.contains (named.getFullPathName())) << named.getFullPathName() << "\n" << log;
        EXPECT_TRUE (log.contains ("FIFO (a named pipe)")) << log;
        // A preference changed later is not written over the FIFO.
        Access::settingsStore (w)->setValue ("defaultPage", 3);
        window.reset();
    }
    for (const auto& fifo : fifos)
    {
        struct stat status {};
        ASSERT_EQ (::lstat (fifo.getFullPathName().toRawUTF8(), &status), 0) << fifo.getFullPathName();
        EXPECT_TRUE (S_ISFIFO (status.st_mode)) << fifo.getFullPathName();
    }
    EXPECT_FALSE (settings.getSiblingFile ("Orvane.settings.bak").exists());
    // Not a first start over them: with something of the musician's where
    // the backup belongs, no generated environment is written.
    EXPECT_FALSE (data.getChildFile ("Environments/Default.a6x").exists());
}

// JUCE's compressed settings form with one key that inflates past the
// reader's limit (a few kilobytes on disk): refused before more than the
// limit is held, kept as "Orvane.settings.bak", and the window starts on the
// defaults; the key is never written back, so the file stays small.
TEST_F (MainWindowSettings, ACompressedFileInflatingPastTheLimitIsKeptAndNeverSavedBack)
{
    const auto compressed = DamagedXmlTexts::compressedSettingsOfOneNote (SettingsFileText::maxInflatedBytes + 1);
    const auto file = folders.orvaneConfigFolder().getChildFile ("Orvane.settings");
    ASSERT_TRUE (file.getParentDirectory().createDirectory());
    ASSERT_TRUE (file.replaceWithData (compressed.getData(), compressed.getSize()));
    ASSERT_LT (file.getSize(), 64 * 1024);

    AssertionWatch standardError;
    auto& w = build();
    EXPECT_FALSE (Access::settingsStore (w)->containsKey ("notes"));
    EXPECT_TRUE (Access::logPane (w).getText().contains ("inflates to more than 4352 KB")) << Access::logPane (w).getText();
    window.reset();

    juce::MemoryBlock kept;
    ASSERT_TRUE (file.getSiblingFile ("Orvane.settings.bak").loadFileAsData (kept));
    EXPECT_EQ (kept, compressed);
    EXPECT_LT (file.getSize(), 64 * 1024);
    EXPECT_FALSE (file.loadFileAsString().contains ("notes"));
}

namespace MainComponentSettingsTestFile
{
juce::String withLibraryFolder (const char* fixture, const juce::File& folder)
{
    const auto text = juce::File (ORVANE_FIXTURES_DIR).getChildFile ("earlier-build-settings").getChildFile (fixture)
                          .loadFileAsString();
    return text.replace ("\"/media/musician/A6 Library\"", "\"" + folder.getFullPathName() + "\"");
}
} // namespace MainComponentSettingsTestFile

// A MIDI port named as XML with text before an element, stored by JUCE's
// writer (or an earlier build) as an element: JUCE's one-line reader of it
// crashed every start. The window starts, reads the name as it was, and
// every later save keeps it as that text.
TEST_F (MainWindowSettings, AValueOfXmlStoredAsAnElementReadsAndIsKeptAsItsText)
{
    const auto file = folders.orvaneConfigFolder().getChildFile ("Orvane.settings");
    ASSERT_TRUE (file.getParentDirectory().createDirectory());
    ASSERT_TRUE (file.replaceWithText ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n\n<PROPERTIES>\n"
                                       "  <VALUE name=\"a6Midi.inputName\"><a>t<b><c/></b></a></VALUE>\n"
                                       "  <VALUE name=\"defaultPage\" val=\"3\"/>\n</PROPERTIES>\n"));
    AssertionWatch standardError;
    auto& w = build();
    auto& store = *Access::settingsStore (w);
    EXPECT_TRUE (store.isValidFile()) << store.getReadProblem();
    EXPECT_EQ (store.getValue ("a6Midi.inputName"), "<a>t<b><c/></b></a>");
    EXPECT_EQ (store.getIntValue ("defaultPage"), 3);
    store.setValue ("lcdColor", 2);
    window.reset();
    const auto stored = SettingsFileText::read (file);
    EXPECT_TRUE (stored.problem.isEmpty()) << stored.problem;
    EXPECT_EQ (stored.properties["a6Midi.inputName"], "<a>t<b><c/></b></a>");
    EXPECT_EQ (stored.properties["lcdColor"], "2");
}

// The settings of a build that kept its effects presets inside them, with a
// SET STORAGE folder that holds the library: the file reads whole, the
// library stays where it was chosen (no second library in the data folder),
// and every preset moves into a file of its own, the key leaving the
// settings once they are there. A bound on escaped characters in front of
// JUCE's parser refused these files whole.
class EarlierBuildSettings : public MainWindowFixture, public ::testing::WithParamInterface<std::pair<const char*, int>>
{
};

TEST_P (EarlierBuildSettings, KeepTheirStorageFolderAndMoveEveryPresetIntoAFile)
{
    const auto [fixture, presetCount] = GetParam();
    const auto chosen = folders.root.getChildFile ("Music/A6 Library");
    // A library of its own in the chosen folder, as a start made it (once
    // for all the cases of the process).
    static juce::MemoryBlock library;
    if (library.isEmpty())
    {
        build();
        window.reset();
        ASSERT_TRUE (folders.orvaneDataFolder().getChildFile ("Environments/Default.a6x").loadFileAsData (library));
        ASSERT_TRUE (folders.orvaneDataFolder().deleteRecursively());
    }
    ASSERT_TRUE (chosen.getChildFile ("Environments").createDirectory());
    ASSERT_TRUE (chosen.getChildFile ("Environments/Default.a6x").replaceWithData (library.getData(), library.getSize()));
    const auto file = folders.orvaneConfigFolder().getChildFile ("Orvane.settings");
    ASSERT_TRUE (file.getParentDirectory().createDirectory());
    const auto text = MainComponentSettingsTestFile::withLibraryFolder (fixture, chosen);
    ASSERT_TRUE (text.contains (chosen.getFullPathName()));
    ASSERT_TRUE (file.replaceWithText (text));
    const auto legacy = juce::JSON::parse (SettingsFileText::read (file).properties["effects.userPresets"]);
    ASSERT_EQ (legacy.size(), presetCount);

    auto& w = build();
    EXPECT_TRUE (Access::settingsStore (w)->isValidFile()) << Access::settingsStore (w)->getReadProblem();
    EXPECT_EQ (Access::library (w).currentExchangeFile, chosen.getChildFile ("Environments/Default.a6x"));
    EXPECT_FALSE (folders.orvaneDataFolder().getChildFile ("Environments").exists());
    const auto& presets = Access::userPresets (w).effectsUserPresets;
    ASSERT_GE ((int) presets.size(), presetCount);
    for (int i = 0; i < presetCount; ++i)
        EXPECT_EQ (presets[(size_t) i].name, legacy[i]["name"].toString()) << i;
    EXPECT_EQ ((int) presets[0].parameters.size(), legacy[0]["parameters"].size());
    const auto files = folders.orvaneDataFolder().getChildFile ("User Presets/Effects")
                           .findChildFiles (juce::File::findFiles, false, "*.a6preset");
    EXPECT_GE (files.size(), presetCount);
    window.reset();

    const auto stored = SettingsFileText::read (file);
    EXPECT_TRUE (stored.problem.isEmpty()) << stored.problem;
    EXPECT_FALSE (stored.properties.containsKey ("effects.userPresets"));
    EXPECT_EQ (stored.properties["libraryRootDirectory"], chosen.getFullPathName());
    EXPECT_FALSE (file.getSiblingFile ("Orvane.settings.bak").exists());
}

INSTANTIATE_TEST_SUITE_P (LegacyEffectsPresets, EarlierBuildSettings,
                          ::testing::Values (std::pair { "legacy-presets-50x36-one-line.settings", 50 },
                                             std::pair { "legacy-presets-20x36-indented.settings", 20 },
                                             std::pair { "legacy-presets-100-factory-one-line.settings", 100 },
                                             std::pair { "legacy-presets-40-factory-indented.settings", 40 }));

// A folder chosen with SET STORAGE whose name is not UTF-8 (an old Latin-1
// name whose bytes JUCE reads as a lone surrogate): the settings file the
// window writes reads at the next start, which finds the folder and the
// library saved there. Its file once named a character that is none, and the
// next start refused it whole and lost the folder.
TEST_F (MainWindowSettings, AStorageFolderNamedInAnotherEncodingIsFoundAtTheNextStart)
{
    const std::string name ("Library-\xed\xa0\x80");
    const auto chosen = folders.root.getChildFile (
        juce::String (juce::CharPointer_UTF8 (name.data()), juce::CharPointer_UTF8 (name.data() + name.size())));
    ASSERT_TRUE (chosen.createDirectory());
    ASSERT_TRUE (chosen.isDirectory()) << "the file system holds the name's bytes as they are";
    {
        auto& w = build();
        Access::applyLibrarianStorageLocation (w, chosen);
        EXPECT_EQ (Access::library (w).currentExchangeFile, chosen.getChildFile ("Environments/Default.a6x"));
        window.reset();
    }
    ASSERT_TRUE (chosen.getChildFile ("Environments/Default.a6x").existsAsFile());

    auto& w = build();
    EXPECT_TRUE (Access::settingsStore (w)->isValidFile()) << Access::settingsStore (w)->getReadProblem();
    EXPECT_EQ (std::string (Access::settingsStore (w)->getValue ("libraryRootDirectory").toRawUTF8()),
               std::string (chosen.getFullPathName().toRawUTF8()));
    EXPECT_EQ (Access::library (w).currentExchangeFile, chosen.getChildFile ("Environments/Default.a6x"));
    EXPECT_TRUE (Access::startupLog (w).isEmpty()) << Access::startupLog (w);
    EXPECT_FALSE (folders.orvaneConfigFolder().getChildFile ("Orvane.settings.bak").exists());
}

// JUCE's compressed form inflating to 4 MB less 1,000 bytes: it reads, and the
// window's own values (written at once at a first start) and every later
// change are saved. The reader's limit and the writer's differed: the file
// read, and every save after the first failed.
TEST_F (MainWindowSettings, ACompressedFileJustInsideTheLimitReadsAndEverySaveAfterWorks)
{
    const auto compressed = DamagedXmlTexts::compressedSettingsOfOneNote (SettingsFileText::maxStoredBytes - 1000 - 11);
    const auto file = folders.orvaneConfigFolder().getChildFile ("Orvane.settings");
    ASSERT_TRUE (file.getParentDirectory().createDirectory());
    ASSERT_TRUE (file.replaceWithData (compressed.getData(), compressed.getSize()));

    AssertionWatch standardError;
    auto& w = build();
    auto& store = *Access::settingsStore (w);
    EXPECT_TRUE (store.isValidFile()) << store.getReadProblem();
    EXPECT_EQ (store.getValue ("notes").length(), (int) SettingsFileText::maxStoredBytes - 1011);
    for (const auto& [key, value] : { std::pair { "defaultPage", "2" }, std::pair { "a6Midi.inputName", "A6 MIDI 1" },
                                      std::pair { "libraryRootDirectory", "" } })
    {
        store.setValue (key, value);
        EXPECT_FALSE (store.needsToBeSaved()) << key;
    }
    const auto log = Access::logPane (w).getText();
    EXPECT_FALSE (log.contains ("Could not save the settings file")) << log;
    window.reset();
    const auto stored = SettingsFileText::read (file);
    EXPECT_TRUE (stored.problem.isEmpty()) << stored.problem;
    EXPECT_EQ (stored.properties["defaultPage"], "2");
    EXPECT_EQ (stored.properties["notes"].length(), (int) SettingsFileText::maxStoredBytes - 1011);
}
