/*
 * Tests the two halves of a tag-hash export and the writing of its file. planExport picks the
 * tagged slots of a library and the banks that must still be read from the synth; collectRecords
 * then turns candidates and their dumps into unique records and counters. Both get dumps through a
 * lookup function, which DumpTable serves from a map, so no synth is needed.
 */
#include "LibraryTestSupport.h"
#include "data/library/A6TagHashExportRun.h"

#include <gtest/gtest.h>

#include <map>

// Planning and collecting a tag-hash export: which slots and banks it needs,
// and the records and counters its file is made of.

namespace TagHashExportRunTestFile
{
using LibraryTestSupport::storedDump;

// Stands in for the dump cache, keyed by bank and slot.
struct DumpTable
{
    std::map<std::pair<int, int>, juce::MemoryBlock> dumps;

    A6TagHashExport::DumpLookup lookup() const
    {
        // Holds a pointer to this table and not a copy, so the table must outlive the lookup. A
        // slot without a dump returns false and leaves out as it was.
        return [this] (int bank, int slot, juce::MemoryBlock& out)
        {
            const auto found = dumps.find ({ bank, slot });
            if (found == dumps.end())
                return false;
            out = found->second;
            return true;
        };
    }
};

TEST (TagHashExportRun, OnlyExportableTagsMakeCandidatesAndOnlyBanksWithoutUsableDumpsAreRead)
{
    // Slot 4 of USER has tags but none that can be exported, so it makes no candidate. The name
    // with two spaces must match the dump's WARM PAD, which means case and repeated spaces do not
    // count.
    A6Library library;
    library.currentProgramTags[0][3] = { "Pad" };
    library.currentProgramNames[0][3] = "Warm  pad";
    library.currentProgramTags[0][4] = { "favorite", "CUSTOM" };
    library.currentProgramTags[1][10] = { "keys", "not a tag" };
    library.currentProgramNames[1][10] = "Keys";
    library.currentProgramTags[2][0] = { "bass" };
    library.currentProgramNames[2][0] = "Renamed";

    DumpTable table;
    table.dumps[{ 0, 3 }] = storedDump (0, 3, "WARM PAD");
    table.dumps[{ 2, 0 }] = storedDump (2, 0, "Old Name");

    const auto plan = A6TagHashExport::planExport (library, table.lookup());
    ASSERT_EQ (plan.candidates.size(), 3u);
    EXPECT_EQ (plan.candidates[1].bank, 1);
    EXPECT_EQ (plan.candidates[1].tags, juce::StringArray ({ "keys" }));
    // USER's dump matches its name; PRESET1 has none; PRESET2 carries another name.
    EXPECT_EQ (plan.banks, (std::vector<int> { 1, 2 }));

    // Dumps alone make no candidates: the table still has two, but this library has no tags.
    EXPECT_TRUE (A6TagHashExport::planExport (A6Library(), table.lookup()).candidates.empty());
}

TEST (TagHashExportRun, TheSameProgramInTwoSlotsIsOneRecordAndMissingOrMismatchedSlotsAreCounted)
{
    // One candidate for each outcome. The first two share a payload and merge, slot 11 has no
    // dump, and slot 5 holds Brain Activity under another name, so the four slots split into 1
    // record, 1 duplicate, 1 unavailable and 1 mismatched.
    const std::vector<TagHashExportCandidate> candidates {
        { 0, 3, "Brain Activity", { "pad" } },
        { 1, 10, "brain activity", { "keys" } },
        { 1, 11, "Missing", { "lead" } },
        { 2, 5, "Another Name", { "bass" } },
    };
    DumpTable table;
    table.dumps[{ 0, 3 }] = storedDump (0, 3);
    table.dumps[{ 1, 10 }] = storedDump (1, 10);
    table.dumps[{ 2, 5 }] = storedDump (2, 5);

    const auto outcome = A6TagHashExport::collectRecords (candidates, table.lookup());
    ASSERT_EQ (outcome.records.size(), 1u);
    EXPECT_EQ (outcome.records[0].tags, juce::StringArray ({ "pad", "keys" }));
    // A SHA-256 hash written as hex has 64 digits.
    EXPECT_EQ (outcome.records[0].programPayloadSha256.length(), 64);
    EXPECT_EQ (outcome.summary.taggedProgramSlots, 4);
    EXPECT_EQ (outcome.summary.exportedProgramRecords, 1);
    EXPECT_EQ (outcome.summary.duplicateProgramSlots, 1);
    EXPECT_EQ (outcome.summary.skippedUnavailable, 1);
    EXPECT_EQ (outcome.summary.skippedMismatched, 1);

    const auto text = A6TagHashExport::describeSavedExport (outcome.summary, true, juce::File ("/tmp/x.json"));
    EXPECT_TRUE (text.startsWith ("The collection was cancelled, and the available results were saved.\n\n"
                                  "Exported unique Programs: 1\nDuplicate Program slots merged: 1\n"));
    EXPECT_TRUE (text.endsWith ("did not match its librarian slot: 1\n\n/tmp/x.json"));
}

TEST (TagHashExportRun, TheFileIsWrittenOnOneLineOnlyIntoAnExistingFolder)
{
    LibraryTestSupport::ScratchFolder scratch;
    const auto document = A6TagHashExport::createDocument ({}, {}, "0.11.0", "now");
    const auto file = scratch.root.getChildFile ("A6-Tag-Hashes-1.json");
    ASSERT_TRUE (A6TagHashExport::writeExportFile (file, document));
    EXPECT_EQ (juce::JSON::parse (file.loadFileAsString())["schema"].toString(), "a6.tag-hash-export.v1");
    // Trimmed first, so a line break at the end of the file is allowed.
    EXPECT_FALSE (file.loadFileAsString().trim().containsChar ('\n'));
    // The missing parent folder must not be created; the write fails instead.
    EXPECT_FALSE (A6TagHashExport::writeExportFile (scratch.root.getChildFile ("missing/x.json"), document));
}
} // namespace TagHashExportRunTestFile
