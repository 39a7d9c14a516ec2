/*
 * Checks the rules for loading Program and Mix documents: which Mix documents are accepted, which
 * bank a load lands in, and which Program file best fits a slot. The small functions are fed JSON
 * text and tables of cases. The folder tests write real files and compare ProgramDocumentIndex,
 * which remembers what it read, with findBestMatchByScanning, which starts afresh. The index must
 * be refreshed before it is asked, since its answers come from the last refresh.
 */
#include "LibraryTestSupport.h"
#include "Watchdog.h"
#include "data/library/A6LibrarianLoad.h"

#include <gtest/gtest.h>

#include <unistd.h>

// LOAD PROGRAM and LOAD MIX as rules: the Mix document's checks, the bank a
// load lands in, the log detail, and the matcher's score and folder index.

namespace LibrarianLoadTestFile
{
using namespace A6LibrarianLoad;

juce::var librarianLoadDocument (const juce::String& json)
{
    // Malformed text gives a void var and no error, so a typo in a case looks like a document that
    // is not an object.
    return juce::JSON::parse (json);
}

juce::String mixPayloadBase64 (size_t size, uint8_t first)
{
    std::vector<uint8_t> payload (size, 0);
    // The two guards allow sizes 0 and 1, where one or both of the leading bytes do not exist.
    // Only the first byte can be chosen, so a case can spoil the signature and leave everything
    // else intact.
    if (! payload.empty())
        payload[0] = first;
    if (payload.size() > 1)
        payload[1] = 0x0A;
    return juce::Base64::toBase64 (payload.data(), payload.size());
}

TEST (LibrarianLoad, MixDocumentsAreCheckedInOrder)
{
    const auto good = mixPayloadBase64 (1024, 0xB6);
    const auto withPayload = [] (const juce::String& extra)
    { return "{\"type\":\"mix\",\"mixPayloadEncoding\":\"a6-unpacked-8bit-base64\"," + extra + "}"; };
    struct Case
    {
        const char* what;
        juce::String json;
        juce::String error;
    };
    // The cases follow the order of the checks: each bad document passes the earlier checks and
    // fails at its own. A declared length of 1023, for instance, is refused although the payload
    // really has 1024 bytes. An empty error means accepted, which covers a Mix with no payload at
    // all and an extension in capitals.
    const Case cases[] {
        { "not an object", "[1]", "The selected file is not an Orvane Mix document." },
        { "a program", "{\"type\":\"program\"}", "The selected file is not an Orvane Mix document." },
        { "another schema", "{\"type\":\"mix\",\"schema\":\"a6.mix.v9\"}",
          "The selected Mix file uses an unsupported schema: a6.mix.v9" },
        { "another extension", "{\"type\":\"mix\",\"extension\":\".a6p\"}",
          "The selected Mix document does not identify itself as an .a6m file." },
        { "no encoding", "{\"type\":\"mix\",\"mixPayloadBase64\":\"" + good + "\",\"mixPayloadByteLength\":1024}",
          "The Mix payload uses an unsupported encoding." },
        { "declares 1023", withPayload ("\"mixPayloadBase64\":\"" + good + "\",\"mixPayloadByteLength\":1023"),
          "The Mix payload has an invalid declared byte length." },
        { "not Base64", withPayload ("\"mixPayloadBase64\":\"!!!\",\"mixPayloadByteLength\":1024"),
          "The Mix payload is not valid Base64 data." },
        { "decodes to 1023", withPayload ("\"mixPayloadBase64\":\"" + mixPayloadBase64 (1023, 0xB6)
                                          + "\",\"mixPayloadByteLength\":1024"),
          "The decoded Mix payload is not 1,024 bytes." },
        { "no signature", withPayload ("\"mixPayloadBase64\":\"" + mixPayloadBase64 (1024, 0xA6)
                                       + "\",\"mixPayloadByteLength\":1024"),
          "The decoded Mix payload does not have the expected A6 signature." },
        { "no schema, no extension, no payload", "{\"type\":\"mix\"}", "" },
        { "upper-case extension", "{\"type\":\"mix\",\"extension\":\".A6M\",\"schema\":\"a6.mix.v1\"}", "" },
        { "a whole payload", withPayload ("\"mixPayloadBase64\":\"" + good + "\",\"mixPayloadByteLength\":1024"), "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (checkMixDocument (librarianLoadDocument (c.json)).error, c.error) << c.what;

    const auto loaded = checkMixDocument (
        librarianLoadDocument (withPayload ("\"mixPayloadBase64\":\"" + good + "\",\"mixPayloadByteLength\":1024")));
    ASSERT_EQ (loaded.payload.size(), 1024u);
    EXPECT_EQ (loaded.payload[0], 0xB6);
}

TEST (LibrarianLoad, TheTargetBankAndTheDetailOfTheLogLine)
{
    // A selected Program bank, 0 to 2, wins over the document. With a Mix bank selected the
    // document decides, and bank 0 is the fallback when its number is a Mix bank or missing.
    EXPECT_EQ (targetBank (false, 1, 2), 1) << "the selected Program bank";
    EXPECT_EQ (targetBank (false, 3, 2), 2) << "MIX (USER) selected: the document's bank";
    EXPECT_EQ (targetBank (false, 4, 4), 0) << "a Mix bank number in a Program document";
    EXPECT_EQ (targetBank (false, 4, juce::var()), 0);
    EXPECT_EQ (targetBank (true, 0, 4), 4);
    // Bank 1 cannot hold a Mix, so the load goes to bank 3, the first of the two Mix banks.
    EXPECT_EQ (targetBank (true, 0, 1), 3);

    // The first fact that applies decides the text: a Mix, then a parameter count above zero, then
    // a dump. That is why 233 parameters hide the dump in the second line.
    EXPECT_EQ (loadDetail (true, 233, true), " (complete Mix payload and editor metadata)");
    EXPECT_EQ (loadDetail (false, 233, true), " (233 editor parameters)");
    EXPECT_EQ (loadDetail (false, 0, true), " (mapped local Program dump)");
    EXPECT_EQ (loadDetail (false, 0, false), " (name and tags)");
}

TEST (LibrarianLoad, TheMatcherScoresEveryClue)
{
    // The optional is dereferenced unchecked, so the JSON passed in must be of type program; the
    // Mix further down is tested without this helper for that reason.
    const auto summary = [] (const juce::String& json) { return *summarizeProgramDocument (librarianLoadDocument (json)); };
    struct Case
    {
        const char* what;
        juce::String json;
        bool defaultStem, inSubfolder;
        int score;
    };
    // All cases are scored for bank 1, slot 7. A Program starts at 10; its own bank and slot add
    // 1000, the default stem 100, a dump or filled parameters 10 and a subfolder 5. The raw length
    // adds 80 for 2350 bytes but only 20 for 20000, so 2350 gives 90 in all.
    const Case cases[] {
        { "the name alone", "{\"type\":\"program\",\"name\":\"Bass\"}", false, false, 10 },
        { "its own bank and slot", "{\"type\":\"program\",\"bankNumber\":1,\"program\":7}", false, false, 1010 },
        { "a void program", "{\"type\":\"program\",\"bankNumber\":1,\"program\":null}", false, false, 10 },
        { "another slot", "{\"type\":\"program\",\"bankNumber\":1,\"program\":8}", false, false, 10 },
        { "the default stem", "{\"type\":\"program\"}", true, false, 110 },
        { "a short raw length", "{\"type\":\"program\",\"rawByteLength\":2350}", false, false, 90 },
        { "a long raw length", "{\"type\":\"program\",\"rawByteLength\":20000}", false, false, 30 },
        { "raw length 0", "{\"type\":\"program\",\"rawByteLength\":0}", false, false, 10 },
        { "a dump", "{\"type\":\"program\",\"sysexBase64\":\"AAA=\"}", false, false, 20 },
        { "parameters", "{\"type\":\"program\",\"parameters\":[{}]}", false, false, 20 },
        { "empty parameters", "{\"type\":\"program\",\"parameters\":[]}", false, false, 10 },
        { "a subfolder", "{\"type\":\"program\"}", false, true, 15 },
    };
    for (const auto& c : cases)
        EXPECT_EQ (matchScore (summary (c.json), 1, 7, c.defaultStem, c.inSubfolder), c.score) << c.what;

    EXPECT_FALSE (summarizeProgramDocument (librarianLoadDocument ("{\"type\":\"mix\"}")).has_value());
    // The double space collapses when the key is made, so "Big  Bass" answers to "big bass". The
    // stored key differs on purpose, to show that either one is enough. An empty key matches
    // nothing.
    const auto named = summary ("{\"type\":\"program\",\"name\":\"Big  Bass\",\"normalizedName\":\"other\"}");
    EXPECT_TRUE (matchesSlotName (named, "big bass")) << "by the name's key";
    EXPECT_TRUE (matchesSlotName (named, "other")) << "by the stored key";
    EXPECT_FALSE (matchesSlotName (named, ""));
}

TEST (LibrarianLoad, TheIndexChoosesWhatAFreshScanChoosesAndRereadsOnlyChangedFiles)
{
    LibraryTestSupport::ScratchFolder scratch;
    const auto programs = scratch.root.getChildFile ("Programs");
    programs.getChildFile ("Sub").createDirectory();
    const auto write = [] (const juce::File& file, const juce::String& json)
    { ASSERT_TRUE (file.replaceWithText (json)); };
    write (programs.getChildFile ("a.a6p"), "{\"type\":\"program\",\"name\":\"Deep Bass\"}");
    write (programs.getChildFile ("b.a6p"), "{\"type\":\"program\",\"name\":\"deep  bass\",\"rawByteLength\":2350}");
    write (programs.getChildFile ("broken.a6p"), "{\"type\":");
    write (programs.getChildFile ("Sub/c.a6p"), "{\"type\":\"program\",\"name\":\"Lead\",\"bankNumber\":0,\"program\":3}");

    ProgramDocumentIndex index;
    const auto sameAsScan = [&] (const juce::String& key, int bank, int slot, const juce::String& stem)
    {
        // Refreshing inside the helper means the read counts checked after each call belong to
        // exactly that call.
        index.refresh (programs);
        const auto chosen = index.findBestMatch (key, bank, slot, stem);
        EXPECT_EQ (chosen, findBestMatchByScanning (programs, key, bank, slot, stem)) << key;
        return chosen;
    };

    // Both a.a6p and b.a6p carry this name once case and spaces are evened out. The raw length
    // lifts b.a6p to 90 against 10.
    EXPECT_EQ (sameAsScan ("deep bass", 0, 5, "program-005"), programs.getChildFile ("b.a6p"));
    // The broken file counts among the four. It is remembered too, since the next refresh reads
    // nothing.
    EXPECT_EQ (index.getFilesReadByLastRefresh(), 4);
    EXPECT_EQ (sameAsScan ("lead", 0, 3, "Lead"), programs.getChildFile ("Sub/c.a6p"));
    EXPECT_EQ (index.getFilesReadByLastRefresh(), 0) << "nothing changed";

    // Added, touched and deleted files.
    write (programs.getChildFile ("Deep-Bass.a6p"), "{\"type\":\"program\",\"name\":\"Deep Bass\"}");
    // The new file has the default stem and scores 110, which beats the 90 of b.a6p.
    EXPECT_EQ (sameAsScan ("deep bass", 0, 5, "Deep-Bass"), programs.getChildFile ("Deep-Bass.a6p"));
    EXPECT_EQ (index.getFilesReadByLastRefresh(), 1);

    write (programs.getChildFile ("a.a6p"),
           "{\"type\":\"program\",\"name\":\"Deep Bass\",\"bankNumber\":0,\"program\":5,\"sysexBase64\":\"AA==\"}");
    // Moving the time an hour ahead makes it differ from the one seen earlier, however quickly the
    // test runs. With its own slot and a dump a.a6p now scores 1020.
    programs.getChildFile ("a.a6p").setLastModificationTime (juce::Time::getCurrentTime() + juce::RelativeTime::hours (1));
    EXPECT_EQ (sameAsScan ("deep bass", 0, 5, "Deep-Bass"), programs.getChildFile ("a.a6p"));
    EXPECT_EQ (index.getFilesReadByLastRefresh(), 1);

    ASSERT_TRUE (programs.getChildFile ("a.a6p").deleteFile());
    // The deleted file must drop out of the index, or it would still win with 1020.
    EXPECT_EQ (sameAsScan ("deep bass", 0, 5, "Deep-Bass"), programs.getChildFile ("Deep-Bass.a6p"));
    EXPECT_EQ (sameAsScan ("nothing", 0, 5, "x"), juce::File());
    EXPECT_EQ (sameAsScan ("", 0, 5, "x"), juce::File());
}

// Two links that lead back up ("Bass/up -> ..", "Lead/up -> ..") must not
// send the walk round for ever; a link to a Program document is a document
// like any other, and one to a folder elsewhere is not part of the folder.
TEST (LibrarianLoad, TheIndexFollowsNoLinkToAFolderAndListsLinkedDocuments)
{
    LibraryTestSupport::ScratchFolder scratch;
    const auto programs = scratch.root.getChildFile ("Programs");
    const auto elsewhere = scratch.root.getChildFile ("Elsewhere");
    // create also makes the missing parent folders. An ASSERT in these helpers leaves only the
    // lambda, so the test goes on after a failure.
    const auto write = [] (const juce::File& file, const juce::String& json)
    { ASSERT_TRUE (file.create() && file.replaceWithText (json)); };
    const auto link = [] (const juce::File& at, const juce::String& to)
    { ASSERT_EQ (::symlink (to.toRawUTF8(), at.getFullPathName().toRawUTF8()), 0) << at.getFullPathName(); };
    write (programs.getChildFile ("Bass/Deep.a6p"), "{\"type\":\"program\",\"name\":\"Deep\"}");
    write (programs.getChildFile ("Lead/Saw.a6p"), "{\"type\":\"program\",\"name\":\"Saw\"}");
    write (elsewhere.getChildFile ("Pad.a6p"), "{\"type\":\"program\",\"name\":\"Pad\"}");
    write (elsewhere.getChildFile ("Folder/Far.a6p"), "{\"type\":\"program\",\"name\":\"Far\"}");
    link (programs.getChildFile ("Bass/up"), "..");
    link (programs.getChildFile ("Lead/up"), "..");
    // A relative target is resolved from the folder holding the link, so this one climbs out of
    // Programs into Elsewhere.
    link (programs.getChildFile ("Linked.a6p"), "../Elsewhere/Pad.a6p");
    link (programs.getChildFile ("Far"), elsewhere.getChildFile ("Folder").getFullPathName());

    // The time limit turns a walk that never ends into a failed test instead of a hanging run.
    const auto readByIndex =
        finishesWithin (std::chrono::seconds (60), "A walk of the Programs folder with looping links",
                        [&]
                        {
                            ProgramDocumentIndex index;
                            index.refresh (programs);
                            EXPECT_EQ (index.findBestMatch ("pad", 0, 0, "x"), programs.getChildFile ("Linked.a6p"));
                            EXPECT_EQ (index.findBestMatch ("far", 0, 0, "x"), juce::File());
                            return index.getFilesReadByLastRefresh();
                        });
    // The three are Deep, Saw and the linked Pad. Far lies behind a folder link and is not read,
    // and nothing is read twice through the up links.
    EXPECT_EQ (readByIndex, 3);
    const auto found = finishesWithin (std::chrono::seconds (60), "A search of the Programs folder with looping links",
                                       [&] { return findBestMatchByScanning (programs, "deep", 0, 0, "x"); });
    EXPECT_EQ (found, programs.getChildFile ("Bass/Deep.a6p"));
    // The fresh scan has to keep the same rule about links, otherwise it and the index could
    // choose different files.
    EXPECT_EQ (findBestMatchByScanning (programs, "far", 0, 0, "x"), juce::File());
}
} // namespace LibrarianLoadTestFile
