/*
 * Saves snapshots of a bank read into scratch folders and reads the resulting files back, so the
 * checks rest on what reached the disk as well as on return values. Snapshots carry dumps built
 * from a bank, a slot and a name, which lets a check rebuild the bytes it expects. Other tests
 * call the report builders directly on hand-made payloads, make the manifest write fail through an
 * injected writer, and commit a bank read into the library's cache.
 */
#include "LibraryTestSupport.h"
#include "data/library/A6ProgramBankCapture.h"

#include <gtest/gtest.h>

// The SYNC CAPTURE writer: three files per received slot and a manifest,
// each written whole; a folder that cannot be made writes nothing.

namespace ProgramBankCaptureTestFile
{
using namespace A6ProgramBankCapture;
using LibraryTestSupport::ScratchFolder;
using LibraryTestSupport::storedDump;

// A missing or malformed file parses to a void var. Looking up a key in that gives void again, so
// the comparisons fail normally; indexing by number has no such fallback, hence the size assertion
// before the slots are indexed.
juce::var readCaptureJson (const juce::File& file)
{
    return juce::JSON::parse (file.loadFileAsString());
}

BankReadSnapshot snapshotOfWholeBank (int bank)
{
    BankReadSnapshot snapshot;
    for (int slot = 0; slot < A6Library::slotCount; ++slot)
    {
        snapshot.received[(size_t) slot] = true;
        snapshot.names[(size_t) slot] = "Slot " + juce::String (slot);
        snapshot.dumps[(size_t) slot] = storedDump (bank, slot, ("Slot " + juce::String (slot)).toRawUTF8());
    }
    return snapshot;
}

TEST (ProgramBankCapture, AWholeBankGivesThreeFilesPerSlotAndAManifestInSlotOrder)
{
    ScratchFolder scratch;
    const auto folder = scratch.root.getChildFile ("LatestProgramBank/bank-00");
    ASSERT_TRUE (saveToDirectory (snapshotOfWholeBank (0), 0, folder, "2026-12-16T20:00:00.000Z"));

    // 128 slots with three files each make 384; the manifest does not match the pattern and is not
    // counted.
    EXPECT_EQ (folder.findChildFiles (juce::File::findFiles, false, "program-*").size(), 128 * 3);
    const auto raw = folder.getChildFile ("program-127.syx");
    juce::MemoryBlock written;
    ASSERT_TRUE (raw.loadFileAsData (written));
    EXPECT_EQ (written, storedDump (0, 127, "Slot 127"));
    EXPECT_EQ (folder.getChildFile ("program-000.unpacked.bin").getSize(), 2048);

    const auto manifest = readCaptureJson (folder.getChildFile ("manifest.json"));
    EXPECT_EQ (manifest["schema"].toString(), "a6.sync-capture.v1");
    EXPECT_EQ (manifest["bankName"].toString(), "USER");
    EXPECT_EQ ((int) manifest["savedPrograms"], 128);
    ASSERT_EQ (manifest["slots"].size(), 128);
    EXPECT_EQ ((int) manifest["slots"][127]["program"], 127);
    EXPECT_EQ (manifest["slots"][5]["jsonFile"].toString(), "program-005.json");
    EXPECT_TRUE ((bool) manifest["slots"][5]["savedUnpacked"]);
    // One line, as every capture document.
    EXPECT_FALSE (folder.getChildFile ("manifest.json").loadFileAsString().trim().containsChar ('\n'));

    const auto report = readCaptureJson (folder.getChildFile ("program-003.json"));
    EXPECT_EQ (report["schema"].toString(), "a6.program-capture.v1");
    EXPECT_EQ (report["name"].toString(), "Slot 3");
    EXPECT_EQ ((int) report["unpackedByteLength"], 2048);
    EXPECT_EQ (report["actualAsicControlValues"].size(), 44);
    EXPECT_EQ (report["actualAsicSwitchBytes"].size(), 8);
    EXPECT_EQ (report["chartCandidates"].size(), 20);
    EXPECT_EQ (report["chartCandidates"][14]["name"].toString(), "PRE_FILT NOISE_POT");
    EXPECT_EQ ((int) report["chartCandidates"][14]["offset"], 1210);
    EXPECT_EQ ((int) report["chartCandidates"][14]["parameterIndex"], 406);
}

TEST (ProgramBankCapture, WordsAndBytesAreReadAsTheirDiagnosticObjects)
{
    std::vector<uint8_t> payload (2048, 0);
    // Words are read high byte first: 0x80 at 18 and 0x00 at 19 make 0x8000, which is 32768
    // unsigned, -32768 as a signed 16-bit value and 100 percent of 32768.
    payload[18] = 0x80;
    payload[108] = 0x0A;
    const auto word = createUShortDiagnosticObject (payload, 18);
    EXPECT_EQ ((int) word["unsigned"], 32768);
    EXPECT_EQ ((int) word["signed"], -32768);
    EXPECT_DOUBLE_EQ ((double) word["percentOf32768"], 100.0);
    // A word at 2047 would need byte 2048, one past the end, so the result is 0 instead of a read
    // outside the payload.
    EXPECT_EQ ((int) createUShortDiagnosticObject (payload, 2047)["unsigned"], 0);

    // Bank 7 lies beyond the last bank, 4: the name is held to that bank's, while bankNumber keeps
    // the 7 it was given.
    const auto report = createProgramReport (7, 1, "x", 2350, payload);
    EXPECT_EQ (report["bankName"].toString(), "MIX (PRESET)");
    EXPECT_EQ ((int) report["bankNumber"], 7);
    const auto& first = report["actualAsicSwitchBytes"][0];
    EXPECT_EQ ((int) first["offset"], 108);
    EXPECT_EQ ((int) first["unsigned"], 10);
    EXPECT_EQ (first["hex"].toString(), "0x0A");

    juce::Array<juce::var> candidates;
    addChartCandidate (candidates, payload, "negative", -1);
    // Parameter 406 maps to offset 1210, as the whole-bank report shows, which is outside these
    // 1000 bytes, so nothing is added.
    addChartCandidate (candidates, std::vector<uint8_t> (1000), "outside", 406);
    EXPECT_TRUE (candidates.isEmpty());
}

TEST (ProgramBankCapture, ADumpThatDoesNotUnpackStillKeepsItsBytesAndAnUnwritableFolderWritesNothing)
{
    ScratchFolder scratch;
    BankReadSnapshot snapshot;
    snapshot.received[4] = true;
    snapshot.names[4] = "Broken";
    // Right length and right F0/F7 frame, but filler where the header belongs: the dump cannot be
    // unpacked, yet its raw bytes are still saved.
    std::vector<uint8_t> broken (2350, 0x11);
    broken.front() = 0xF0;
    broken.back() = 0xF7;
    snapshot.dumps[4] = juce::MemoryBlock (broken.data(), broken.size());
    snapshot.received[9] = true; // received with no bytes: nothing to write

    const auto folder = scratch.root.getChildFile ("capture");
    ASSERT_TRUE (saveToDirectory (snapshot, 1, folder, "now"));
    EXPECT_EQ (folder.getChildFile ("program-004.syx").getSize(), 2350);
    // getSize also gives 0 for a file that is missing, so existence is checked separately.
    EXPECT_TRUE (folder.getChildFile ("program-004.unpacked.bin").existsAsFile());
    EXPECT_EQ (folder.getChildFile ("program-004.unpacked.bin").getSize(), 0);
    const auto report = readCaptureJson (folder.getChildFile ("program-004.json"));
    EXPECT_EQ ((int) report["unpackedByteLength"], 0);
    EXPECT_EQ (report["chartCandidates"].size(), 0);
    EXPECT_FALSE (folder.getChildFile ("program-009.syx").exists());
    const auto manifest = readCaptureJson (folder.getChildFile ("manifest.json"));
    // Slot 9 is flagged as received but has no bytes, so only slot 4 counts.
    EXPECT_EQ ((int) manifest["savedPrograms"], 1);
    EXPECT_EQ (manifest["bankName"].toString(), "PRESET1");

    // A plain file where the folder should be.
    const auto taken = scratch.root.getChildFile ("taken");
    ASSERT_TRUE (taken.replaceWithText ("not a folder"));
    EXPECT_FALSE (saveToDirectory (snapshot, 1, taken, "now"));
    EXPECT_FALSE (saveToDirectory (snapshot, 1, juce::File(), "now"));
    EXPECT_EQ (taken.loadFileAsString(), "not a folder");

    // juce::Time counts months from 0, so 11 is December and appears as 12 in the name.
    EXPECT_EQ (getTimestampedCaptureDirectory (scratch.root, 0, juce::Time (2026, 11, 16, 20, 1, 2)).getFileName(),
               "ProgramBank-USER-20261216-200102");
}

// While a capture replaces an earlier one, no manifest vouches for files
// that are not all there: the old one goes first, the new one comes last.
TEST (ProgramBankCapture, AManifestThatCannotBeWrittenLeavesNoneBehind)
{
    ScratchFolder scratch;
    const auto folder = scratch.root.getChildFile ("LatestProgramBank/bank-00");
    ASSERT_TRUE (saveToDirectory (snapshotOfWholeBank (0), 0, folder, "earlier"));
    ASSERT_TRUE (folder.getChildFile ("manifest.json").existsAsFile());

    std::vector<juce::String> order;
    // Writes the program files normally but refuses the manifest without touching the target.
    // Recording the name before anything else lets the length of the list tell which write is
    // under way, so a length of 1 marks the first.
    const SafeFile::DataWriter failingManifest = [&] (const juce::File& target, const void* data, size_t size)
    {
        order.push_back (target.getFileName());
        if (order.size() == 1)
        {
            EXPECT_FALSE (folder.getChildFile ("manifest.json").exists()) << "the old manifest outlived the first write";
        }
        return target.getFileName() != "manifest.json" && SafeFile::replaceWithData (target, data, size);
    };
    EXPECT_FALSE (saveToDirectory (snapshotOfWholeBank (0), 0, folder, "later", failingManifest));
    EXPECT_FALSE (folder.getChildFile ("manifest.json").exists());
    // 128 x 3 program files and one manifest attempt make 385 writes. Asserting the count also
    // keeps front and back from being called on an empty list.
    ASSERT_EQ (order.size(), 128u * 3 + 1);
    EXPECT_EQ (order.front(), "program-000.syx");
    EXPECT_EQ (order.back(), "manifest.json");
}

TEST (ProgramBankCapture, ACommittedReadReplacesTheCachedCopiesButKeepsUnreadableSlots)
{
    A6Library library;
    library.setProgramSlotRawSysEx (1, 2, storedDump (1, 2, "Old Two"));
    library.setProgramSlotRawSysEx (1, 3, storedDump (1, 3, "Old Three"));
    library.clearBankReadBuffer();
    library.bankReadBank = 1;
    library.fileBankReadDump (2, storedDump (1, 2, "New Two"), "New Two", true);
    // Ten zero bytes filed as unreadable: the commit has to leave slot 3's cached dump alone and
    // return 1, for slot 2 only.
    library.fileBankReadDump (3, juce::MemoryBlock (10, true), {}, false);

    EXPECT_EQ (library.commitBankReadToCache(), 1);
    juce::MemoryBlock cached;
    ASSERT_TRUE (library.getCachedProgramDumpForSlot (1, 2, cached));
    EXPECT_EQ (cached, storedDump (1, 2, "New Two"));
    ASSERT_TRUE (library.getCachedProgramDumpForSlot (1, 3, cached));
    EXPECT_EQ (cached, storedDump (1, 3, "Old Three"));
    EXPECT_TRUE (library.isBankReadLibraryData());
}
} // namespace ProgramBankCaptureTestFile
