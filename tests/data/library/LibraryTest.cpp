/*
 * Exercises the in-memory library on one thread: its fresh state, the two places a program dump
 * can be found, the resets and the capture of the live slot. A dump either goes straight into the
 * slot cache, which checks it on entry, or waits in the bank read buffer, where a lookup finds it
 * only after the read has been marked as library data. Each test builds its own library, so no
 * test depends on another. Much of the state is public arrays indexed by bank, then slot, which
 * the tests fill and inspect directly.
 */
#include "LibraryTestSupport.h"
#include "data/library/A6Library.h"
#include "data/library/A6LibrarianNames.h"

#include <gtest/gtest.h>

// The file's own scope: its using-directives stay out of the other test files
// compiled with it in one batch.
namespace LibraryTestFile
{

using namespace LibraryTestSupport;

// Factory names and current names are separate tables: a fresh library fills the first and leaves
// the second empty. An index of -1 stands for no assignment or no bank, since 0 is a valid index.
TEST (Library, StartsWithFactoryNamesFixedTagsAndNoAssignments)
{
    A6Library library;
    EXPECT_EQ (library.defaultProgramNames[0][0], "Astrology Sweep");
    EXPECT_TRUE (library.currentProgramNames[0][0].isEmpty());
    EXPECT_EQ (library.programTagNames[1], "bass");
    EXPECT_EQ (library.currentWedgePresetAssignments[4][127], -1);
    EXPECT_EQ (library.bankReadBank.load(), -1);
}

// The factory names as the synth stores them: the listing's 18-character
// name of USER 025 is cut to 16 and trimmed, so a fresh environment reads
// as a fresh synth does.
TEST (Library, FactoryNamesFollowTheA6NameRule)
{
    A6Library library;
    // The leading quote belongs to the name, which is 12 characters long here. The loop below
    // checks that sanitizing any factory name again changes nothing.
    EXPECT_EQ (library.defaultProgramNames[0][25], "\"Boards, Eh?");
    for (const auto& bank : library.defaultProgramNames)
        for (const auto& name : bank)
            EXPECT_EQ (name, A6Librarian::sanitizeA6AsciiName (name)) << name;
}

// The cache takes only whole, valid Program messages; anything else leaves
// the slot as it was.
TEST (Library, TheRawCacheTakesOnlyValidProgramMessages)
{
    A6Library library;
    const auto good = storedDump (0, 5);
    ASSERT_TRUE (library.setProgramSlotRawSysEx (0, 5, good));

    // Each variant breaks one valid message differently: a byte too many, a data byte with its top
    // bit set, which MIDI does not allow inside SysEx, and a missing last byte.
    auto longer = good;
    longer.append ("\x00", 1);
    auto damaged = good;
    static_cast<uint8_t*> (damaged.getData())[100] = 0x80;
    auto cut = good;
    cut.setSize (good.getSize() - 1);
    // Framed by F0 and F7 but no Program message. The length is passed because the literal
    // contains zero bytes.
    const juce::MemoryBlock mixMessage ("\xF0\x00\x00\x0E\x1D\x06\x00\xF7", 8);

    for (const auto* refused : std::initializer_list<const juce::MemoryBlock*> { &longer, &damaged, &cut, &mixMessage })
        EXPECT_FALSE (library.setProgramSlotRawSysEx (0, 5, *refused));
    EXPECT_FALSE (library.setProgramSlotRawSysEx (0, 5, juce::MemoryBlock()));
    EXPECT_FALSE (library.setProgramSlotRawSysEx (3, 5, good)) << "Mix banks hold no Program SysEx";
    EXPECT_FALSE (library.setProgramSlotRawSysEx (0, 128, good));

    // Slot 5 was filled before the refused calls, so equality here shows that none of them
    // overwrote or emptied it.
    juce::MemoryBlock out;
    ASSERT_TRUE (library.getCachedProgramDumpForSlot (0, 5, out));
    EXPECT_EQ (out, good);
    EXPECT_TRUE (library.setProgramSlotRawSysEx (2, 9, editBufferDump()));
}

TEST (Library, CachedDumpLookupFallsBackToACommittedBankRead)
{
    A6Library library;
    // Filled beforehand so that a failed lookup that wrote to its output would show.
    juce::MemoryBlock out ("keep", 4);
    EXPECT_FALSE (library.getCachedProgramDumpForSlot (3, 0, out));
    EXPECT_EQ (out, juce::MemoryBlock ("keep", 4)) << "out is left as it was";

    library.clearBankReadBuffer();
    // The buffer's dumps count for this bank alone, which is why slot 7 of bank 0 finds nothing
    // below.
    library.bankReadBank = 1;
    fileReceivedDump (library, 7, storedDump (1, 7), "Brain Activity");

    // Received but not committed: not library data yet.
    EXPECT_FALSE (library.getCachedProgramDumpForSlot (1, 7, out));
    library.markBankReadAsLibraryData();
    ASSERT_TRUE (library.getCachedProgramDumpForSlot (1, 7, out));
    EXPECT_EQ (out, storedDump (1, 7));
    EXPECT_FALSE (library.getCachedProgramDumpForSlot (0, 7, out)) << "another bank";
    EXPECT_FALSE (library.getCachedProgramDumpForSlot (1, 8, out)) << "a slot that did not arrive";

    // A new read clears the mark with the buffer.
    library.clearBankReadBuffer();
    // Marking copied nothing into the slot cache, so the dump is gone once the buffer is emptied.
    EXPECT_FALSE (library.isBankReadLibraryData());
    EXPECT_FALSE (library.getCachedProgramDumpForSlot (1, 7, out));
}

TEST (Library, AnUnreadableReceivedDumpIsNeverAnswered)
{
    A6Library library;
    library.bankReadBank = 0;
    auto dump = storedDump (0, 3);
    static_cast<uint8_t*> (dump.getData())[50] = 0x90;
    // Filing reports no refusal for the damaged dump, so even after the mark the lookup must turn
    // it down.
    library.fileBankReadDump (3, std::move (dump), {}, false);
    library.markBankReadAsLibraryData();
    juce::MemoryBlock out;
    EXPECT_FALSE (library.getCachedProgramDumpForSlot (0, 3, out));
}

TEST (Library, ResetsAndTheLiveSlot)
{
    A6Library library;
    library.currentProgramTags[1][2] = { "bass" };
    library.currentProgramNotes[1][2] = "warm";
    library.currentBankNotes[3] = "set";
    library.currentEnvironmentNotes = "gig";
    library.currentLibrarianSourceFiles[0][0] = "/x.a6p";
    library.currentLibrarianSourceIsBankFile[0][0] = true;
    library.currentLibrarianBankSourceFiles[0] = "/x.a6b";
    library.currentProgramSlotParameterValues[2][2] = juce::Array<juce::var> { 1 };
    library.currentProgramSlotControlPages[4][4] = new juce::DynamicObject();
    ASSERT_TRUE (library.setProgramSlotRawSysEx (1, 1, storedDump (1, 1)));

    // The selection adds up to 120 + 9 = 129, past the last slot, so the live slot ends at 127. It
    // is set before the resets, after which the live slot is expected to match it.
    library.selectedBankIndex = 2;
    library.selectedProgramGroup = 120;
    library.selectedProgramDigit = 9;

    library.resetCurrentProgramTagsToDefaults();
    library.resetCurrentNotesToDefaults();
    library.resetCurrentLibrarianSourceFiles();
    library.resetCurrentProgramSlotParameterValuesToDefaults();
    library.resetCurrentControlPagesToDefaults();
    library.resetCurrentProgramSlotSysExToDefaults();

    EXPECT_TRUE (library.currentProgramTags[1][2].isEmpty());
    EXPECT_TRUE (library.currentProgramNotes[1][2].isEmpty());
    EXPECT_TRUE (library.currentBankNotes[3].isEmpty());
    EXPECT_TRUE (library.currentEnvironmentNotes.isEmpty());
    EXPECT_TRUE (library.currentLibrarianSourceFiles[0][0].isEmpty());
    EXPECT_FALSE (library.currentLibrarianSourceIsBankFile[0][0]);
    EXPECT_TRUE (library.currentLibrarianBankSourceFiles[0].isEmpty());
    // Void, not an empty array or object, is the state of a slot that stores nothing.
    EXPECT_TRUE (library.currentProgramSlotParameterValues[2][2].isVoid());
    EXPECT_TRUE (library.currentProgramSlotControlPages[4][4].isVoid());
    // The flag and the bytes are separate fields, and a reset has to clear both.
    EXPECT_FALSE (library.currentProgramSlotSysExCached[1][1]);
    EXPECT_EQ (library.currentProgramSlotSysEx[1][1].getSize(), 0u);
    EXPECT_EQ (library.liveSlotBank, 2);
    EXPECT_EQ (library.liveSlotProgram, 127);
}

TEST (Library, LiveSlotCaptureKeepsStoredStateOutOfEmptyValues)
{
    A6Library library;
    library.liveSlotBank = 1;
    library.liveSlotProgram = 4;
    const juce::var values (juce::Array<juce::var> { juce::var (new juce::DynamicObject()) });
    // JUCE compares objects held in a var by identity, so the new object passed to the second
    // capture would not equal this one if it were stored.
    const juce::var pages (new juce::DynamicObject());

    library.captureLiveSlot (values, pages, false);
    EXPECT_EQ (library.currentProgramSlotParameterValues[1][4], values);
    EXPECT_EQ (library.currentProgramSlotControlPages[1][4], pages);

    // While a control-pages state is applied, and with an editor that has no
    // values, what the slot stores stays.
    library.captureLiveSlot (juce::Array<juce::var>(), juce::var (new juce::DynamicObject()), true);
    EXPECT_EQ (library.currentProgramSlotParameterValues[1][4], values);
    EXPECT_EQ (library.currentProgramSlotControlPages[1][4], pages);
}

} // namespace LibraryTestFile
