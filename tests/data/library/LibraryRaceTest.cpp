#include "LibraryTestSupport.h"
#include "data/library/A6ExchangeDocument.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

// The file's own scope: its using-directives stay out of the other test files
// compiled with it in one batch.
namespace LibraryRaceTestFile
{

using namespace LibraryTestSupport;

// A MIDI input thread files a bank read and a renamed dump into the cache
// while the message thread reads the cache and the buffer, adopts names and
// writes the environment. Run under ThreadSanitizer by scripts/tsan-data.
TEST (LibraryRace, CacheAndBankReadBufferAcrossTwoThreads)
{
    A6Library library;
    library.bankReadBank = 1;
    const auto dump = storedDump (1, 0);
    std::atomic<bool> stop { false };

    std::thread input (
        [&]
        {
            for (int round = 0; ! stop.load(); ++round)
            {
                const auto slot = round % A6Library::slotCount;
                auto copy = dump;
                juce::String name ("Received " + juce::String (round));
                library.fileBankReadDump (slot, std::move (copy), std::move (name), true);
                library.setProgramSlotRawSysEx (1, slot, dump);
                if (slot == A6Library::slotCount - 1)
                    library.clearBankReadBuffer();
            }
        });

    juce::MemoryBlock out;
    int answered = 0;
    for (int round = 0; round < 300; ++round)
    {
        library.markBankReadAsLibraryData();
        for (int slot = 0; slot < A6Library::slotCount; slot += 7)
            answered += library.getCachedProgramDumpForSlot (1, slot, out) ? 1 : 0;
        A6Librarian::adoptBankReadNames (library, 1);
        if (round % 50 == 0)
            juce::ignoreUnused (A6Librarian::createCurrentExchangeDocument (library, {}));
        if (round % 20 == 0)
            library.resetCurrentProgramSlotSysExToDefaults();
    }
    stop = true;
    input.join();

    EXPECT_GT (answered, 0);
    EXPECT_TRUE (out.getSize() == 0 || A6Library::isValidProgramMessage (out.getData(), out.getSize()));
}

} // namespace LibraryRaceTestFile
