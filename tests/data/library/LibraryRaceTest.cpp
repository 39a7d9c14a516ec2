#include "LibraryTestSupport.h"
#include "SimulatedA6.h"
#include "SynthToRouterDelivery.h"
#include "SimulatedTimeSource.h"
#include "data/effects/WedgePresetEchoGuard.h"
#include "data/library/A6ExchangeDocument.h"
#include "data/midi/A6MidiInputRouter.h"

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
// The reader starts once the first dump is filed and cached, so its first
// round finds slot 0 however the two threads are scheduled.
TEST (LibraryRace, CacheAndBankReadBufferAcrossTwoThreads)
{
    A6Library library;
    library.bankReadBank = 1;
    const auto dump = storedDump (1, 0);
    std::atomic<bool> stop { false };
    std::atomic<int> filedRounds { 0 };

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
                ++filedRounds;
            }
        });

    while (filedRounds.load() == 0)
        std::this_thread::yield();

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

// The synth answers bank requests on its own delivery thread, as a hardware
// input does, while the message thread starts reads over running ones,
// commits what has arrived and clears the buffer. Whatever the interleaving,
// the cache holds only whole Program messages, and a read left to run on its
// own completes with all 128 and commits them.
TEST (LibraryRace, BankReadsStartedCommittedAndClearedWhileTheSynthDelivers)
{
    std::atomic<bool> logEnabled { false };
    SimulatedTimeSource clock;
    A6MidiLinkState link (logEnabled);
    A6Library library;
    WedgePresetEchoGuard wedgeGuard;
    A6MidiInputRouter router (link, library, clock, wedgeGuard, {});

    SynthToRouterDelivery delivery (router);

    SimulatedA6 synth (clock);
    synth.addListener (&delivery);
    synth.startDeliveryThread();
    const std::vector<uint8_t> request { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x0A, 0x01, 0xF7 };

    juce::MemoryBlock out;
    for (int round = 0; round < 3; ++round)
    {
        router.beginBankRead (1, A6MidiLinkState::bankSync);
        synth.sendToSynth (request);
        for (int step = 0; step < 400; ++step)
        {
            clock.advanceBy (250.0);
            switch (step % 5)
            {
                case 0:
                    library.commitBankReadToCache();
                    break;
                case 1:
                    library.clearBankReadBuffer();
                    break;
                case 2:
                    router.beginBankRead (1, A6MidiLinkState::bankSync);
                    break;
                case 3:
                    for (int slot = 0; slot < A6Library::slotCount; slot += 9)
                    {
                        if (library.getCachedProgramDumpForSlot (1, slot, out))
                        {
                            EXPECT_TRUE (A6Library::isValidProgramMessage (out.getData(), out.getSize()));
                        }
                    }
                    break;
                default:
                    library.releaseProgramSlotSysExForBank (1);
                    break;
            }
        }
        synth.waitUntilDelivered();
    }

    // One read left alone.
    library.resetCurrentProgramSlotSysExToDefaults();
    router.beginBankRead (1, A6MidiLinkState::bankSync);
    synth.sendToSynth (request);
    for (int step = 0; step < 400; ++step)
        clock.advanceBy (250.0);
    synth.waitUntilDelivered();
    EXPECT_EQ (library.bankReadReceivedCount.load(), 128);
    EXPECT_FALSE (link.bankReadInProgress.load());
    EXPECT_EQ (library.commitBankReadToCache(), 128);
    EXPECT_TRUE (library.getCachedProgramDumpForSlot (1, 127, out));
}

} // namespace LibraryRaceTestFile
