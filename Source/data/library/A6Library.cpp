#include "data/library/A6Library.h"

int A6Library::getSelectedProgramSlot() const noexcept
{
    return juce::jlimit (0, slotCount - 1, selectedProgramGroup + selectedProgramDigit);
}

void A6Library::setSelectedProgramSlot (int slot) noexcept
{
    const auto held = juce::jlimit (0, slotCount - 1, slot);
    selectedProgramGroup = held - held % 10;
    selectedProgramDigit = held % 10;
}

void A6Library::clearBankReadBuffer()
{
    // The old dumps are released after the lock: freeing 128 blocks is not
    // work to do while a MIDI input thread may be waiting for it.
    std::array<juce::MemoryBlock, slotCount> released;
    {
        const juce::ScopedLock lock (programDumpLock);
        bankReadReceived.fill (false);
        bankReadUnreadable.fill (false);
        for (auto& name : bankReadNames)
            name = {};
        for (size_t slot = 0; slot < bankReadDumps.size(); ++slot)
            released[slot].swapWith (bankReadDumps[slot]);
        bankReadReceivedCount.store (0);
    }
}

A6Library::FiledDump A6Library::fileBankReadDump (int slot, juce::MemoryBlock&& dump, juce::String&& name,
                                                  bool readable)
{
    jassert (slot >= 0 && slot < slotCount);
    const auto index = static_cast<size_t> (juce::jlimit (0, slotCount - 1, slot));

    FiledDump filed;
    {
        const juce::ScopedLock lock (programDumpLock);
        // Swapped, not copied: the replaced bytes leave with `dump` and are
        // freed by the caller's scope, after the lock.
        bankReadDumps[index].swapWith (dump);
        bankReadNames[index].swapWith (name);
        bankReadUnreadable[index] = ! readable;

        filed.newSlot = ! bankReadReceived[index];
        if (filed.newSlot)
        {
            bankReadReceived[index] = true;
            filed.receivedCount = bankReadReceivedCount.fetch_add (1) + 1;
        }
        else
        {
            filed.receivedCount = bankReadReceivedCount.load();
        }
    }
    return filed;
}

int A6Library::countUnreadableBankReadSlots() const
{
    const juce::ScopedLock lock (programDumpLock);
    int count = 0;
    for (size_t slot = 0; slot < bankReadReceived.size(); ++slot)
        if (bankReadReceived[slot] && bankReadUnreadable[slot])
            ++count;
    return count;
}
