/*
 * Checks the store that keeps each user preset in a file of its own, from the file names through
 * reading and writing to the move out of the old settings key. The load functions fill the store's
 * lists and add a line to readProblems for what they cannot take. The persist functions then bring
 * a folder in line with its list. Much of the testing is about files the store must not lose:
 * damaged ones, foreign ones, and ones saved by another instance in the meantime. A second store
 * on the same root stands in for a restart or for that other instance.
 */
#include "LibraryTestSupport.h"
#include "TemporaryFolder.h"
#include "data/presets/A6UserPresetStore.h"
#include "data/util/A6Preferences.h"
#include "data/util/SafeFile.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <sys/stat.h>

namespace UserPresetStoreTestFile
{
using A6UserPresetFiles::makeUserPresetFileName;

struct UserPresetStoreTest : ::testing::Test
{
    LibraryTestSupport::ScratchFolder scratch;
    // Two levels below the scratch folder and not created here. Tests can thus look at the folder
    // above the root for stray files, and the first write has to make the folders itself.
    juce::File root = scratch.root.getChildFile ("Orvane").getChildFile ("User Presets");
    UserPresetStore store { root };

    static juce::File write (const juce::File& file, const juce::String& text)
    {
        // The folder has to exist before the text can be written, and callers name paths several
        // levels deep. Handing the file back lets a test keep it for later checks.
        file.getParentDirectory().createDirectory();
        file.replaceWithText (text);
        return file;
    }

    juce::StringArray presetFileNames (const juce::File& folder) const
    {
        // Looks at this one folder only and at names that end in .a6preset. Backups and copies
        // kept aside end differently, so they are not counted as presets.
        juce::StringArray names;
        for (const auto& file : folder.findChildFiles (juce::File::findFiles, false, "*.a6preset"))
            names.add (file.getFileName());
        names.sort (false);
        return names;
    }

    // Every file under a folder with its content, to see that nothing changed.
    static juce::StringArray treeListing (const juce::File& folder)
    {
        // Folders are listed too, so a folder created by mistake shows up even when it is empty.
        juce::StringArray lines;
        for (const auto& file : folder.findChildFiles (juce::File::findFilesAndDirectories, true))
            lines.add (file.getFullPathName() + " " + (file.isDirectory() ? "<dir>" : file.loadFileAsString()));
        lines.sort (false);
        return lines;
    }

    static EffectsUserPreset effects (const char* name, int value = 1)
    {
        // A single parameter is enough here. The value tells versions of one preset apart.
        return { name, 1, { { 3604, value } } };
    }
};
} // namespace UserPresetStoreTestFile

using namespace UserPresetStoreTestFile;

TEST (UserPresetFileNames, FollowTheNameRuleAndStayOnePathComponent)
{
    const struct
    {
        juce::String name;
        juce::String expected;
    } cases[] = {
        { "", "Preset-0.a6preset" },
        { "???", "Preset-9e781.a6preset" },
        { "WARM HALL", "WARM HALL-d2c07af50868ce0.a6preset" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (makeUserPresetFileName (c.name), c.expected) << c.name;

    const auto fifty = juce::String::repeatedString ("ABCDEFGHIJ", 5);
    // The readable part stops at 40 characters and the dash follows at once.
    EXPECT_TRUE (makeUserPresetFileName (fifty).startsWith (fifty.substring (0, 40) + "-"));
    EXPECT_FALSE (makeUserPresetFileName (fifty).startsWith (fifty.substring (0, 41)));

    // Surrounding spaces change only the hash; letter case changes the file.
    const auto plain = makeUserPresetFileName ("WARM HALL");
    // The readable part is trimmed, while the hash is taken from the name as given. Names that
    // look alike after trimming still get files of their own.
    const auto spaced = makeUserPresetFileName (" WARM HALL ");
    EXPECT_EQ (plain.upToLastOccurrenceOf ("-", false, false), spaced.upToLastOccurrenceOf ("-", false, false));
    EXPECT_NE (plain, spaced);
    EXPECT_NE (plain, makeUserPresetFileName ("warm hall"));

    // A non-ASCII letter is one character and hashes as its code point.
    EXPECT_EQ (makeUserPresetFileName (juce::String::fromUTF8 ("\xc3\xa9")), juce::String::fromUTF8 ("\xc3\xa9-e9.a6preset"));

    const TemporaryFolder scratch { "orvane-preset-names" };
    const auto folder = scratch.root.getChildFile ("presets");
    // Names with path separators, a parent folder, an absolute path or control characters. Each
    // must end up as one plain name inside the folder.
    const juce::String hostile[] = { "../x", "a/b", "a\\b", "/abs/name", "..", juce::String::charToString (0),
                                     "tab\there\nnewline" + juce::String::charToString (0x7f) };
    for (const auto& name : hostile)
    {
        const auto fileName = makeUserPresetFileName (name);
        // getChildFile resolves ".." and absolute paths, so a name that led elsewhere would show
        // here as another parent folder.
        EXPECT_EQ (folder.getChildFile (fileName).getParentDirectory(), folder) << name;
        EXPECT_TRUE (fileName.endsWith (".a6preset"));
        for (auto p = fileName.getCharPointer(); ! p.isEmpty();)
        {
            // Steps through whole characters, not bytes, so a letter of several bytes is tested
            // once by its code point.
            const auto c = p.getAndAdvance();
            EXPECT_TRUE (c >= 0x20 && c != 0x7f && c != '/' && c != '\\') << name;
        }
    }
}

TEST_F (UserPresetStoreTest, ReadersApplyTheirRulesPerKind)
{
    // One file with several odd entries: a negative NRPN, a value above the range, a bare number
    // and an entry without an NRPN. It also has no schema, which does not keep it from being read.
    write (root.getChildFile ("Effects/a.a6preset"),
           R"({"name":"  Effect  ","digitalEffect":40,"parameters":[{"nrpn":-1,"value":100},{"nrpn":3609,"value":5000},)"
           R"(7,{"value":9000}]})");
    write (root.getChildFile ("Effects/b.a6preset"),
           R"({"name":"ABCDEFGHIJKLMNOPQRSTUVWXYZ1234","digitalEffect":-5})");
    // Holds parameters of two envelopes but lies in the folder of the second.
    write (root.getChildFile ("Envelopes/ENV 2/e.a6preset"),
           R"({"name":"Env","parameters":[{"id":"env1.attacktime","value":1},{"id":"env2.attacktime","value":99999}]})");
    write (root.getChildFile ("Sections/portamento/p.a6preset"),
           R"({"section":"portamento","name":"Glide","parameters":[{"id":"x","value":9999}],"interface":[{"nrpn":3976,"value":1}]})");
    // An empty section and, in the next file, a blank name: both files are left out without a line
    // in readProblems, as the last check of this test shows.
    write (root.getChildFile ("Sections/portamento/empty-section.a6preset"), R"({"section":"","name":"X"})");
    write (root.getChildFile ("Sections/portamento/blank-name.a6preset"), R"({"section":"portamento","name":"   "})");

    store.loadEffectsUserPresets (nullptr, {});
    store.loadEnvelopeUserPresets();
    store.loadSectionUserPresets();

    ASSERT_EQ (store.effectsUserPresets.size(), 2u);
    const auto& first = store.effectsUserPresets[0];
    EXPECT_EQ (first.name, "Effect");
    // The effect number is limited to 0 to 28, so 40 becomes 28 and the -5 of the other file
    // becomes 0.
    EXPECT_EQ (first.digitalEffect, 28);
    // The negative NRPN and the bare 7 are dropped. 5000 is cut to 4095, and the entry without an
    // NRPN is kept under number 0.
    EXPECT_EQ (first.parameters, (std::vector<std::pair<int, int>> { { 3609, 4095 }, { 0, 4095 } }));
    // Names are cut to 24 characters. This preset comes second although its name sorts before
    // "Effect", so the list is not ordered by name.
    EXPECT_EQ (store.effectsUserPresets[1].name, "ABCDEFGHIJKLMNOPQRSTUVWX");
    EXPECT_EQ (store.effectsUserPresets[1].digitalEffect, 0);

    ASSERT_EQ (store.envelopeUserPresets[1].size(), 1u);
    // Only ids of the folder's own envelope are kept. Their values are not clamped on reading,
    // unlike those of effects: 99999 stays as it is.
    EXPECT_EQ (store.envelopeUserPresets[1][0].parameters,
               (std::vector<std::pair<juce::String, int>> { { "env2.attacktime", 99999 } }));
    EXPECT_TRUE (store.envelopeUserPresets[0].empty());

    ASSERT_EQ (store.sectionUserPresets.size(), 1u);
    const auto& glide = store.sectionUserPresets.at ("portamento");
    ASSERT_EQ (glide.size(), 1u);
    // Section parameters are taken over as written, even with an id the parameter table may not
    // know.
    EXPECT_EQ (glide[0].parameters, (std::vector<std::pair<juce::String, int>> { { "x", 9999 } }));
    EXPECT_EQ (glide[0].interfaceValues, (std::vector<std::pair<int, int>> { { 3976, 1 } }));
    EXPECT_TRUE (store.readProblems.isEmpty());
}

TEST_F (UserPresetStoreTest, FilesThatCannotBeTakenAreReportedAndStay)
{
    // Four reasons to refuse a file: JSON that breaks off, a schema of another preset kind, a
    // section with a path in it, and a section name with a trailing space. The last shows that the
    // name has to match its folder exactly.
    const auto damaged = write (root.getChildFile ("Effects/damaged.a6preset"), "{\"name\": \"half");
    const auto foreign =
        write (root.getChildFile ("Effects/env.a6preset"), R"({"schema":"a6.envelope-user-preset.v1","name":"E"})");
    const auto evil = write (root.getChildFile ("Sections/portamento/evil.a6preset"),
                             R"({"section":"../evil","name":"Evil","parameters":[]})");
    const auto spaced = write (root.getChildFile ("Sections/portamento/spaced.a6preset"),
                               R"({"section":"portamento ","name":"Spaced"})");
    // The folder above the root is compared, so a file written one level too high would be noticed
    // as well.
    const auto outside = scratch.root.getChildFile ("Orvane");
    const auto before = treeListing (outside);

    store.loadEffectsUserPresets (nullptr, {});
    store.loadSectionUserPresets();
    EXPECT_TRUE (store.effectsUserPresets.empty());
    EXPECT_TRUE (store.sectionUserPresets.empty());
    // Problems from both loads add up in one list: two under Effects and two under Sections.
    ASSERT_EQ (store.readProblems.size(), 4);
    EXPECT_EQ (store.readProblems[0], "Skipped user preset file that could not be read: " + damaged.getFullPathName());
    EXPECT_TRUE (store.readProblems.joinIntoString ("\n").contains (evil.getFullPathName()));

    // Nothing names a folder outside the tree, and a write touches none of them.
    EXPECT_FALSE (store.persistSectionUserPresets ("../evil"));
    // The list for this section is empty, so there is nothing to write. The refused files do not
    // belong to the store and must not be deleted as leftovers.
    EXPECT_TRUE (store.persistSectionUserPresets ("portamento"));
    EXPECT_TRUE (store.persistEffectsUserPresets());
    EXPECT_EQ (treeListing (outside), before);
    for (const auto& file : { damaged, foreign, evil, spaced })
        EXPECT_TRUE (file.existsAsFile());
}

TEST_F (UserPresetStoreTest, WritersReplaceOnlyWhatTheyOwn)
{
    const auto folder = root.getChildFile ("Effects");
    // A damaged file sitting where the new preset's file would go.
    const auto damaged = write (folder.getChildFile (makeUserPresetFileName ("HALL")), "not json");
    store.loadEffectsUserPresets (nullptr, {});

    // Two presets share the name HALL, and the file that name leads to is already taken by the
    // damaged one. Both need another file name, and neither may push the other out.
    store.effectsUserPresets = { effects ("HALL"), effects ("HALL", 2), effects ("ROOM") };
    ASSERT_TRUE (store.persistEffectsUserPresets());
    EXPECT_EQ (damaged.loadFileAsString(), "not json");
    EXPECT_EQ (presetFileNames (folder).size(), 4); // damaged + three presets

    // After a restart the same three load, and a delete removes one file.
    UserPresetStore reread { root };
    reread.loadEffectsUserPresets (nullptr, {});
    ASSERT_EQ (reread.effectsUserPresets.size(), 3u);
    const auto roomFile = folder.getChildFile (makeUserPresetFileName ("ROOM"));
    const auto roomText = roomFile.loadFileAsString();
    // Removes one of the two HALL presets. Only its file may go, and ROOM, which did not change,
    // must keep its exact text.
    reread.effectsUserPresets.erase (reread.effectsUserPresets.begin());
    ASSERT_TRUE (reread.persistEffectsUserPresets());
    EXPECT_EQ (presetFileNames (folder).size(), 3);
    EXPECT_EQ (roomFile.loadFileAsString(), roomText);
    EXPECT_EQ (damaged.loadFileAsString(), "not json");

    // A changed preset is rewritten with its earlier content kept aside.
    reread.effectsUserPresets.back().parameters = { { 3604, 9 } };
    ASSERT_TRUE (reread.persistEffectsUserPresets());
    EXPECT_EQ (SafeFile::backupFileFor (roomFile).loadFileAsString(), roomText);
    // Accepts the value with or without a space after the colon, so the check does not hang on the
    // writer's spacing.
    EXPECT_TRUE (roomFile.loadFileAsString().contains ("\"value\": 9") || roomFile.loadFileAsString().contains ("\"value\":9"));

    // An empty list deletes the presets' files but nothing else.
    reread.effectsUserPresets.clear();
    write (folder.getChildFile ("notes.txt"), "mine");
    ASSERT_TRUE (reread.persistEffectsUserPresets());
    EXPECT_EQ (presetFileNames (folder), juce::StringArray { damaged.getFileName() });
    // A file the store neither read nor wrote survives even when the list is emptied.
    EXPECT_TRUE (folder.getChildFile ("notes.txt").existsAsFile());
}

// A preset file another program damaged after the store read it: the next
// write keeps its bytes aside and leaves the backup, the last whole preset.
TEST_F (UserPresetStoreTest, AFileDamagedSinceItWasReadNeverReplacesTheBackup)
{
    const auto folder = root.getChildFile ("Effects");
    const auto file = folder.getChildFile (makeUserPresetFileName ("ROOM"));
    store.effectsUserPresets = { effects ("ROOM") };
    ASSERT_TRUE (store.persistEffectsUserPresets());
    store.effectsUserPresets.back().parameters = { { 3604, 5 } };
    // The second write makes the backup: the file then holds the value 5 and the backup the first
    // version with 1.
    ASSERT_TRUE (store.persistEffectsUserPresets());
    const auto backup = SafeFile::backupFileFor (file).loadFileAsString();
    // A missing file loads as empty text. Without this check two empty texts could match below and
    // prove nothing.
    ASSERT_TRUE (backup.contains ("3604")) << backup;

    write (file, "{\"cut");
    store.effectsUserPresets.back().parameters = { { 3604, 9 } };
    ASSERT_TRUE (store.persistEffectsUserPresets());
    // The cut-off text must not move into the backup, which would cost the last readable version.
    // It goes into a separate copy instead.
    EXPECT_EQ (SafeFile::backupFileFor (file).loadFileAsString(), backup);
    const auto copies = folder.findChildFiles (juce::File::findFiles, false, file.getFileName() + ".unreadable-*");
    ASSERT_EQ (copies.size(), 1);
    EXPECT_EQ (copies[0].loadFileAsString(), "{\"cut");
    EXPECT_EQ (presetFileNames (folder), juce::StringArray { file.getFileName() });
}

// The plug-in in a host and the app (or two instances) share the presets: a
// preset file the other one saved since this store read or wrote it is kept
// beside it before this store replaces or deletes it.
TEST_F (UserPresetStoreTest, AnotherInstancesVersionOfAPresetIsKeptBeforeItIsReplacedOrDeleted)
{
    const auto folder = root.getChildFile ("Effects");
    const auto room = folder.getChildFile (makeUserPresetFileName ("ROOM"));
    store.effectsUserPresets = { effects ("ROOM"), effects ("HALL") };
    ASSERT_TRUE (store.persistEffectsUserPresets());
    // Finds a preset by name, since its place in the list may differ between the two stores. The
    // name must be present, because the result of the search is used unchecked. The reference
    // points into the list and is no longer valid once a preset is erased.
    const auto presetOf = [] (UserPresetStore& s, const char* name) -> EffectsUserPreset&
    {
        return *std::find_if (s.effectsUserPresets.begin(), s.effectsUserPresets.end(),
                              [name] (const EffectsUserPreset& p) { return p.name == name; });
    };
    const auto otherVersions = [&]
    { return folder.findChildFiles (juce::File::findFiles, false, "*.other-version-*"); };

    // Replacing has to come first, because the second pass takes ROOM out of the store for good.
    for (const auto deleting : { false, true })
    {
        SCOPED_TRACE (deleting ? "deleting" : "replacing");
        // Created anew in each pass, so it starts from what the store wrote last. Its own save
        // then replaces a file it knows, and the one foreign change is the one the store meets.
        UserPresetStore instance { root };
        instance.loadEffectsUserPresets (nullptr, {});
        presetOf (instance, "ROOM").parameters = { { 3604, deleting ? 8 : 7 } };
        ASSERT_TRUE (instance.persistEffectsUserPresets());
        const auto theirs = room.loadFileAsString();

        if (deleting)
            store.effectsUserPresets.erase (store.effectsUserPresets.begin()
                                            + (&presetOf (store, "ROOM") - store.effectsUserPresets.data()));
        else
            presetOf (store, "ROOM").parameters = { { 3604, 9 } };
        ASSERT_TRUE (store.persistEffectsUserPresets());
        const auto kept = otherVersions();
        // Copies add up over the passes: the first leaves one and the second adds another without
        // replacing it.
        ASSERT_EQ (kept.size(), deleting ? 2 : 1);
        const auto copy = std::find_if (kept.begin(), kept.end(),
                                        [&] (const juce::File& f) { return f.loadFileAsString() == theirs; });
        // The order of the copies is not fixed, so the right one is found by its content, the
        // exact text the other instance saved.
        ASSERT_NE (copy, kept.end());
        EXPECT_EQ (room.existsAsFile(), ! deleting);
        ASSERT_EQ (store.keptAsideLines.size(), 1);
        EXPECT_TRUE (store.keptAsideLines[0].contains ("changed by another program")
                     && store.keptAsideLines[0].contains (copy->getFullPathName()))
            << store.keptAsideLines[0];
        // Cleared so that the next pass again expects exactly one line.
        store.keptAsideLines.clear();
    }

    // The store's own files are never kept aside.
    presetOf (store, "HALL").parameters = { { 3604, 3 } };
    ASSERT_TRUE (store.persistEffectsUserPresets());
    EXPECT_EQ (otherVersions().size(), 2);
    EXPECT_TRUE (store.keptAsideLines.isEmpty());
}

TEST_F (UserPresetStoreTest, AWriteThatCannotSucceedReportsIt)
{
    write (root.getChildFile ("Effects"), "a plain file where the folder belongs");
    store.effectsUserPresets = { effects ("HALL") };
    EXPECT_FALSE (store.persistEffectsUserPresets());
    // The reported path is the folder that could not be used, not the file of the preset.
    EXPECT_EQ (store.lastWriteFailure, root.getChildFile ("Effects"));
}

TEST_F (UserPresetStoreTest, TheLegacyMoveDropsTheKeyOnlyOnceTheFilesHoldThePresets)
{
    // Four entries, of which two count: TWO has only a name and is still taken, while the blank
    // name and the bare 7 are dropped.
    const juce::String legacy = R"([{"name":"ONE","digitalEffect":2,"parameters":[{"nrpn":3604,"value":10}]},)"
                                R"({"name":"TWO"},{"name":"  "},7])";
    const auto* key = A6Preferences::Keys::legacyEffectsUserPresets;

    {
        juce::PropertySet settings;
        settings.setValue (key, legacy);
        // The folder exists but is empty. The move depends on preset files being there, not on the
        // folder.
        root.getChildFile ("Effects").createDirectory();
        int saves = 0;
        store.loadEffectsUserPresets (&settings, [&saves] { ++saves; });
        EXPECT_EQ (store.effectsUserPresets.size(), 2u);
        EXPECT_EQ (presetFileNames (root.getChildFile ("Effects")).size(), 2);
        // The key goes and the settings are saved once, after both presets have their files.
        EXPECT_FALSE (settings.containsKey (key));
        EXPECT_EQ (saves, 1);
    }
    {
        // With a preset file present the settings value is not read.
        juce::PropertySet settings;
        settings.setValue (key, legacy);
        // Relies on the files the block above left in the same root, so the order of these blocks
        // matters.
        UserPresetStore again { root };
        again.loadEffectsUserPresets (&settings, {});
        EXPECT_EQ (again.effectsUserPresets.size(), 2u);
        EXPECT_TRUE (settings.containsKey (key));
    }
    {
        // The folder cannot be made: the presets stay in memory and in the settings.
        const auto otherRoot = scratch.root.getChildFile ("other");
        write (otherRoot.getChildFile ("Effects"), "plain file");
        juce::PropertySet settings;
        settings.setValue (key, legacy);
        UserPresetStore blocked { otherRoot };
        blocked.loadEffectsUserPresets (&settings, {});
        // Nothing could be written, so the key is the only lasting copy of these presets and has
        // to stay.
        EXPECT_EQ (blocked.effectsUserPresets.size(), 2u);
        EXPECT_TRUE (settings.containsKey (key));
        // The file where the folder belongs is said, and so is the move that failed.
        ASSERT_EQ (blocked.readProblems.size(), 2);
        EXPECT_TRUE (blocked.readProblems[0].contains ("it is a file, not a folder"));
    }
}

TEST_F (UserPresetStoreTest, SectionAndEnvelopeFilesRoundTrip)
{
    // Index 2 is the third envelope, so the id must begin with "env3." to survive the reload,
    // which drops ids of other envelopes.
    store.envelopeUserPresets[2] = { { "PAD", { { "env3.attacktime", 100 } } } };
    store.sectionUserPresets["portamento"] = { { "GLIDE", { { "performance.lowerportamento.time", 12 } }, {} } };
    ASSERT_TRUE (store.persistEnvelopeUserPresets (2));
    ASSERT_TRUE (store.persistSectionUserPresets ("portamento"));

    const auto text = root.getChildFile ("Sections/portamento").getChildFile (makeUserPresetFileName ("GLIDE")).loadFileAsString();
    // The order of the keys and the spacing are part of what is checked here, not only the
    // content.
    EXPECT_TRUE (text.startsWith ("{\"schema\": \"a6.section-user-preset.v1\", \"type\": \"section\", \"section\": \"portamento\""))
        << text;
    // An empty list is written out, and the whole file stays on one line.
    EXPECT_TRUE (text.contains ("\"interface\": []"));
    EXPECT_FALSE (text.containsChar ('\n'));

    UserPresetStore reread { root };
    reread.loadEnvelopeUserPresets();
    reread.loadSectionUserPresets();
    ASSERT_EQ (reread.envelopeUserPresets[2].size(), 1u);
    // Compared with the first store's lists, so whatever was saved must come back the same.
    EXPECT_EQ (reread.envelopeUserPresets[2][0].parameters, store.envelopeUserPresets[2][0].parameters);
    EXPECT_EQ (reread.sectionUserPresets.at ("portamento")[0].parameters,
               store.sectionUserPresets.at ("portamento")[0].parameters);
}

// A preset folder that lists as empty because something else stands in its
// place is said, not taken for a folder without presets. Tests run as root,
// which any folder lets in, so a file and a FIFO stand in for a folder the
// system refuses to list.
TEST_F (UserPresetStoreTest, AFolderThatCannotBeListedIsSaid)
{
    ASSERT_TRUE (root.getParentDirectory().createDirectory().wasOk());
    ASSERT_TRUE (root.replaceWithText ("not a folder"));
    store.loadEffectsUserPresets (nullptr, {});
    store.loadEnvelopeUserPresets();
    store.loadSectionUserPresets();
    // All three loads meet the same file in place of the root, yet it is reported once and by the
    // root's own path.
    ASSERT_EQ (store.readProblems.size(), 1) << store.readProblems.joinIntoString ("\n");
    EXPECT_EQ (store.readProblems[0], "The user presets folder " + root.getFullPathName()
                                          + " cannot be read: it is a file, not a folder. The presets kept there are "
                                            "not shown.");
    EXPECT_EQ (root.loadFileAsString(), "not a folder");

    // The loads add to this list, so the line from the first half must go before the second half
    // is counted.
    store.readProblems.clear();
    // The plain file has to make way before folders can be created under the same path.
    ASSERT_TRUE (root.deleteFile());
    ASSERT_TRUE (store.getEnvelopeUserPresetDirectory (1).getParentDirectory().createDirectory().wasOk());
    // Only the folder of the second envelope is replaced. Opening a FIFO to read waits until
    // something writes to it, so the store has to see what it is without opening it.
    ASSERT_EQ (::mkfifo (store.getEnvelopeUserPresetDirectory (1).getFullPathName().toRawUTF8(), 0600), 0);
    store.loadEffectsUserPresets (nullptr, {});
    store.loadEnvelopeUserPresets();
    store.loadSectionUserPresets();
    // One line only: the Effects and Sections folders do not exist here either, but a missing
    // folder is no problem to report.
    ASSERT_EQ (store.readProblems.size(), 1) << store.readProblems.joinIntoString ("\n");
    EXPECT_TRUE (store.readProblems[0].contains ("it is a FIFO (a named pipe), not a folder"));
    EXPECT_TRUE (store.readProblems[0].contains (store.getEnvelopeUserPresetDirectory (1).getFullPathName()));
}
