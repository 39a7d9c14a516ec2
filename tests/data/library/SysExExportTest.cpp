/*
 * Checks what the SysEx export hands out: either the bytes to save, or an empty block and the
 * reason shown instead. The tests fill a library's Program cache through setProgramSlotRawSysEx or
 * by writing to its arrays under programDumpLock, then call a prepare function and compare the
 * result with storedDump for the same bank and slot. Banks 0 to 2 are Program banks; 3 and 4 serve
 * as Mix banks and must be refused.
 */
#include "LibraryTestSupport.h"
#include "data/library/A6SysExExport.h"

#include <gtest/gtest.h>

// The bytes EXPORT SYSEX prepares: exactly the synth's stored dumps, or the
// reason there are none.

namespace SysExExportTestFile
{
using namespace A6Librarian;
using namespace LibraryTestSupport;

namespace
{
const char* const notValidBank = "The current Bank cannot be exported as SysEx because it does not contain 128 valid "
                                 "A6 Program dumps.";
const char* const completeBankAdvice =
    "\n\nLoad, import, or sync a complete Program bank with A6 SysEx data before exporting .syx.";

// What only a damaged message would leave in the cache: the MIDI input side
// files what it receives without asking the cache's own entry.
void cacheDamagedDump (A6Library& library, int bank, int slot)
{
    // SysEx data bytes must stay below 0x80, so 0x90 at offset 100 spoils the payload while the
    // length, the header and the closing F7 stay right. The expected reason is therefore the one
    // about unpacking.
    auto damaged = storedDump (bank, slot);
    static_cast<uint8_t*> (damaged.getData())[100] = 0x90;
    const juce::ScopedLock lock (library.programDumpLock);
    library.currentProgramSlotSysEx[(size_t) bank][(size_t) slot] = damaged;
    // Bytes and flag are set together under the lock. Without the flag the slot would count as
    // missing, not as invalid.
    library.currentProgramSlotSysExCached[(size_t) bank][(size_t) slot] = true;
}

// Returns void because ASSERT_TRUE leaves the function with a plain return.
void cacheWholeBank (A6Library& library, int bank)
{
    for (int slot = 0; slot < A6Library::slotCount; ++slot)
        ASSERT_TRUE (library.setProgramSlotRawSysEx (bank, slot, storedDump (bank, slot)));
}

// Answers every lookup with no reading. The envelope cases below are refused for their bank or
// their base dump, so no control value shows in what they expect.
A6EnvelopePayloadWriter::ControlLookup noControls()
{
    return [] (const std::string&) -> std::optional<A6EnvelopePayloadWriter::ControlReading> { return std::nullopt; };
}
} // namespace

TEST (SysExExport, TheReasonWhenThereIsNothingToExport)
{
    ScratchFolder scratch;
    const auto folders = scratch.folders();
    A6Library library;

    A6Library withoutTwo;
    cacheWholeBank (withoutTwo, 1);
    {
        // Only the flags are cleared while the bytes stay, so the expected count of 2 shows that
        // the flag decides what is missing.
        const juce::ScopedLock lock (withoutTwo.programDumpLock);
        withoutTwo.currentProgramSlotSysExCached[1][3] = false;
        withoutTwo.currentProgramSlotSysExCached[1][90] = false;
    }
    A6Library oneDamaged;
    cacheWholeBank (oneDamaged, 2);
    cacheDamagedDump (oneDamaged, 2, 64);
    A6Library damagedSlot;
    cacheDamagedDump (damagedSlot, 0, 4);

    const A6EnvelopePayloadWriter::CurveSlots curves {};
    struct Case
    {
        const char* name;
        SysExExportBytes prepared;
        juce::String reason;
    };
    // Every prepare call runs while this table is built, so the libraries above must be in their
    // final state by now. A bank's reason names only the counts that are not zero: two cleared
    // flags give a Missing line alone, one damaged dump an Invalid line alone.
    const Case cases[] = {
        { "a Program from a Mix bank", prepareCachedProgramSysExExport (library, folders, 3, 0),
          "The current selection is not a Program bank. Select USER, PRESET 1, or PRESET 2 before exporting Program "
          "SysEx." },
        { "a Mix bank", prepareCurrentBankSysExExport (library, folders, 4),
          "The current selection is not a Program bank. Select USER, PRESET 1, or PRESET 2 before exporting Bank "
          "SysEx." },
        { "envelopes from a Mix bank",
          prepareEditorEnvelopeSysExExport (library, folders, 3, 0, noControls(), curves, true),
          "The current selection is not a Program bank. Select USER, PRESET 1, or PRESET 2 before exporting editor "
          "envelope SysEx." },
        { "no dump", prepareCachedProgramSysExExport (library, folders, 0, 4),
          "The current Program does not have a cached A6 Program SysEx dump yet.\n\nLoad, import, or sync a Program "
          "with A6 SysEx data before exporting .syx." },
        { "no envelope base", prepareEditorEnvelopeSysExExport (library, folders, 0, 4, noControls(), curves, true),
          "The current Program does not have a cached A6 Program SysEx dump to use as the export base.\n\nLoad, "
          "import, or sync a Program with A6 SysEx data before exporting editor envelope values." },
        { "a damaged dump", prepareCachedProgramSysExExport (damagedSlot, folders, 0, 4),
          "The Program SysEx payload could not be unpacked." },
        { "a damaged envelope base",
          prepareEditorEnvelopeSysExExport (damagedSlot, folders, 0, 4, noControls(), curves, true),
          "The cached Program SysEx payload could not be unpacked." },
        { "a bank with two missing", prepareCurrentBankSysExExport (withoutTwo, folders, 1),
          juce::String (notValidBank) + "\n\nMissing Program dumps: 2" + completeBankAdvice },
        { "a bank with one damaged", prepareCurrentBankSysExExport (oneDamaged, folders, 2),
          juce::String (notValidBank) + "\nInvalid Program dumps: 1" + completeBankAdvice },
        { "an empty bank", prepareCurrentBankSysExExport (library, folders, 0),
          juce::String (notValidBank) + "\n\nMissing Program dumps: 128" + completeBankAdvice },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // A refusal must carry no bytes, so that a caller cannot save part of an export.
        EXPECT_TRUE (c.prepared.bytes.isEmpty());
        EXPECT_EQ (c.prepared.reason, c.reason);
    }
}

TEST (SysExExport, ACachedDumpLeavesAsTheSelectedSlotsStoredDump)
{
    ScratchFolder scratch;
    A6Library library;
    // An edit buffer dump has no slot of its own, and the second dump is addressed to bank 0, slot
    // 99. Both must leave with the address they were cached under.
    ASSERT_TRUE (library.setProgramSlotRawSysEx (1, 17, editBufferDump()));
    ASSERT_TRUE (library.setProgramSlotRawSysEx (2, 5, storedDump (0, 99)));

    const auto fromEditBuffer = prepareCachedProgramSysExExport (library, scratch.folders(), 1, 17);
    EXPECT_TRUE (fromEditBuffer.reason.isEmpty());
    EXPECT_EQ (fromEditBuffer.bytes, storedDump (1, 17));
    EXPECT_EQ (prepareCachedProgramSysExExport (library, scratch.folders(), 2, 5).bytes, storedDump (2, 5));
}

TEST (SysExExport, AWholeBankIs128StoredDumpsInSlotOrder)
{
    ScratchFolder scratch;
    A6Library library;
    cacheWholeBank (library, 0);
    // A slot cached from elsewhere is readdressed like the others.
    ASSERT_TRUE (library.setProgramSlotRawSysEx (0, 40, editBufferDump()));

    const auto prepared = prepareCurrentBankSysExExport (library, scratch.folders(), 0);
    // 128 dumps of 2350 bytes make 300800, with nothing before, between or after them.
    ASSERT_EQ (prepared.bytes.getSize(), 300800u);
    juce::MemoryBlock expected;
    for (int slot = 0; slot < 128; ++slot)
        expected.append (storedDump (0, slot).getData(), 2350);
    EXPECT_EQ (prepared.bytes, expected);

    // The stems have no space, unlike the names in the messages: PRESET1 here, PRESET 1 there.
    EXPECT_EQ (getBankSysExExportFileStem (0), "USER");
    EXPECT_EQ (getBankSysExExportFileStem (1), "PRESET1");
    EXPECT_EQ (getBankSysExExportFileStem (2), "PRESET2");
}
} // namespace SysExExportTestFile
