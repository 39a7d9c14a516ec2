#include "LibraryTestSupport.h"
#include "data/library/A6BankTransfer.h"

#include <gtest/gtest.h>

// The file's own scope: its using-directives stay out of the other test files
// compiled with it in one batch.
namespace BankTransferTestFile
{

using namespace LibraryTestSupport;

namespace
{
void cacheBank (A6Library& library, int bank)
{
    for (int slot = 0; slot < A6Library::slotCount; ++slot)
        ASSERT_TRUE (library.setProgramSlotRawSysEx (bank, slot, storedDump (bank, slot)));
}
} // namespace

// PRESET1's Programs sent into USER: every dump re-addressed to bank 0 and
// its own slot, the payload unchanged. An edit buffer in a slot is sent as
// that slot's stored dump.
TEST (BankTransfer, ABankIsCollectedReAddressedToTheTargetBank)
{
    A6Library library;
    cacheBank (library, 1);
    ASSERT_TRUE (library.setProgramSlotRawSysEx (1, 40, editBufferDump()));

    const auto collection = A6BankTransfer::collectDumps (library, 1, 0);
    ASSERT_TRUE (collection.isComplete());
    ASSERT_EQ (collection.dumps->size(), 128u);
    for (int slot = 0; slot < 128; ++slot)
        EXPECT_EQ ((*collection.dumps)[(size_t) slot], storedDump (0, slot)) << slot;
    EXPECT_EQ (A6BankTransfer::targetLabel (0), "USER (A6 bank byte 0)");
    EXPECT_EQ (A6BankTransfer::targetLabel (2), "PRESET 2 (A6 bank byte 2)");
}

// All 128 or nothing, with both counts.
TEST (BankTransfer, AnIncompleteBankIsRefusedWithItsCounts)
{
    A6Library library;
    cacheBank (library, 0);
    {
        // A slot that lost its dump, and one whose cached bytes went bad
        // behind the cache's own checks.
        const juce::ScopedLock lock (library.programDumpLock);
        library.currentProgramSlotSysExCached[0][3] = false;
        static_cast<uint8_t*> (library.currentProgramSlotSysEx[0][9].getData())[5] = 0x01;
    }
    const auto collection = A6BankTransfer::collectDumps (library, 0, 2);
    EXPECT_FALSE (collection.isComplete());
    EXPECT_EQ (collection.dumps, nullptr);
    EXPECT_EQ (collection.missing, 1);
    EXPECT_EQ (collection.invalid, 1);
    EXPECT_EQ (A6BankTransfer::describeRefusal (collection),
               "The loaded Bank cannot be transferred because it does not contain 128 valid A6 Program SysEx "
               "dumps.\n\nMissing Program dumps: 1\nInvalid Program dumps: 1");

    const auto mixes = A6BankTransfer::collectDumps (library, 3, 0);
    EXPECT_EQ (mixes.missing, 128);
    EXPECT_EQ (A6BankTransfer::describeRefusal (mixes),
               "The loaded Bank cannot be transferred because it does not contain 128 valid A6 Program SysEx "
               "dumps.\n\nMissing Program dumps: 128");
}

// The pace and the progress lines: the last dump leaves 114.4 s after the
// start, and nine lines report progress.
TEST (BankTransfer, ThePacedPlan)
{
    EXPECT_EQ (A6BankTransfer::dumpDueMs (0), 100);
    EXPECT_EQ (A6BankTransfer::dumpDueMs (127), 114400);
    int lines = 0;
    for (int sent = 1; sent <= 128; ++sent)
        lines += A6BankTransfer::logsProgressAfter (sent, 128) ? 1 : 0;
    EXPECT_EQ (lines, 9);
}

} // namespace BankTransferTestFile
