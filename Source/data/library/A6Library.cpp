/*
 * Holds the librarian's state in memory: names, tags, notes, editor values per slot, the
 * selection, the cache of raw Program dumps and the buffer of a bank read. A bank read clears the
 * buffer, files each dump as it arrives, then commits the readable ones to the cache and marks the
 * buffer as library data. A dump lookup asks the cache first and the marked buffer second. Both
 * are guarded by programDumpLock, and blocks that are replaced or cleared are freed only after it
 * is released.
 */
#include "data/library/A6Library.h"

#include "data/library/A6FactorySlotNames.h"
#include "data/library/A6LibrarianNames.h"
#include "data/library/A6TagHashExport.h"
#include "data/sysex/A6Sysex.h"

// The constructor walks the factory names with this class's own counts, so a table of another size
// must stop the build.
static_assert (A6Library::bankCount == a6FactorySlotBankCount && A6Library::slotCount == a6FactorySlotCount);
// The constructor copies the whole fixed tag list into programTagNames, which must have room for
// exactly that many.
static_assert (A6Library::tagCount == A6TagHashExport::fixedProgramTagCount);

// A message passes only when its header reads as a Program dump and its payload unpacks to
// something. Shorter messages than the stored size are not refused for their length alone.
bool A6Library::isValidProgramMessage (const void* data, size_t size)
{
    if (data == nullptr || size == 0 || size > (size_t) A6Sysex::storedProgramMessageSize)
        return false;
    const auto* bytes = static_cast<const uint8_t*> (data);
    // The size limit above also makes these casts to int harmless, as no larger value reaches
    // them.
    return A6Sysex::getProgramDumpInfo (bytes, (int) size).isValid
           && ! A6Sysex::unpackProgramDumpPayload (bytes, (int) size).empty();
}

A6Library::A6Library()
{
    // Through the A6 name rule: the factory listing has a name longer than
    // the synth stores, and a fresh environment must read as the fresh synth
    // does, or the first Bank Sync reports a difference that is not there.
    for (int bank = 0; bank < bankCount; ++bank)
        for (int slot = 0; slot < slotCount; ++slot)
            defaultProgramNames[(size_t) bank][(size_t) slot] =
                A6Librarian::sanitizeA6AsciiName (a6FactorySlotName (bank, slot), A6Librarian::a6NameLength);

    const auto& fixedTags = A6TagHashExport::getFixedProgramTagNames();
    std::copy (fixedTags.begin(), fixedTags.end(), programTagNames.begin());

    resetCurrentWedgePresetAssignments();
}

//==============================================================================
int A6Library::getSelectedProgramSlot() const noexcept
{
    // Group and digit are held separately and their sum can pass the last slot: group 120 with
    // digit 9 gives 127, not 129.
    return juce::jlimit (0, slotCount - 1, selectedProgramGroup + selectedProgramDigit);
}

void A6Library::setSelectedProgramSlot (int slot) noexcept
{
    // Clamped before it is split, so the parts always add up to a real slot: 127 is held as 120
    // and 7, and so is 200.
    const auto held = juce::jlimit (0, slotCount - 1, slot);
    selectedProgramGroup = held - held % 10;
    selectedProgramDigit = held % 10;
}

int A6Library::getSelectedBank() const noexcept
{
    // Clamped on reading, so the result can index the bank tables whatever was stored.
    return juce::jlimit (0, bankCount - 1, selectedBankIndex.load());
}

// The live slot is where captureLiveSlot files the editor's state, and it is separate from the
// selection. After a change of selection, capture first and call this afterwards, or the old
// slot's values are filed under the new one.
void A6Library::setLiveSlotToSelection() noexcept
{
    liveSlotBank = getSelectedBank();
    liveSlotProgram = getSelectedProgramSlot();
}

juce::String A6Library::getBankDisplayNameForIndex (int bank) const
{
    const auto held = (size_t) juce::jlimit (0, bankCount - 1, bank);
    const auto name = A6Librarian::sanitizeA6AsciiName (currentBankDisplayNames[held], A6Librarian::a6NameLength);
    // A name that is blank, or holds nothing the synth accepts, shows the bank's id instead.
    return name.isNotEmpty() ? name : juce::String (bankIds[held]);
}

//==============================================================================
bool A6Library::setProgramSlotRawSysEx (int bank, int slot, const juce::MemoryBlock& dump)
{
    return setProgramSlotRawSysEx (bank, slot, dump.getData(), dump.getSize());
}

bool A6Library::setProgramSlotRawSysEx (int bank, int slot, const void* data, size_t size)
{
    // Refused data leaves the slot's earlier dump in place. The validation runs before the lock is
    // taken.
    if (! isProgramBank (bank) || ! isSlot (slot) || ! isValidProgramMessage (data, size))
        return false;

    // Copied before and freed after the lock, so a MIDI input thread waiting
    // for it waits only for the swap.
    juce::MemoryBlock copy (data, size);
    {
        const juce::ScopedLock lock (programDumpLock);
        currentProgramSlotSysEx[(size_t) bank][(size_t) slot].swapWith (copy);
        currentProgramSlotSysExCached[(size_t) bank][(size_t) slot] = true;
    }
    return true;
}

bool A6Library::getCachedProgramDumpForSlot (int bank, int slot, juce::MemoryBlock& out) const
{
    if (! isProgramBank (bank) || ! isSlot (slot))
        return false;

    // One lock covers both sources, so a dump cannot move or be cleared between the two lookups.
    const juce::ScopedLock lock (programDumpLock);
    const auto& cached = currentProgramSlotSysEx[(size_t) bank][(size_t) slot];
    if (currentProgramSlotSysExCached[(size_t) bank][(size_t) slot] && cached.getSize() > 0)
    {
        out = cached;
        return true;
    }

    // The buffer answers only for the bank it was read for, only once it is marked as library
    // data, and only for a slot that arrived readable.
    if (! bankReadIsLibraryData || bank != bankReadBank.load() || ! bankReadReceived[(size_t) slot]
        || bankReadUnreadable[(size_t) slot])
        return false;

    const auto& received = bankReadDumps[(size_t) slot];
    // Tested here because fileBankReadDump stores whatever it is given and only notes the caller's
    // verdict.
    if (! isValidProgramMessage (received.getData(), received.getSize()))
        return false;
    out = received;
    return true;
}

//==============================================================================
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
        // Without this, the dumps of the next read would be served by getCachedProgramDumpForSlot
        // while that read is still running.
        bankReadIsLibraryData = false;
    }
}

A6Library::FiledDump A6Library::fileBankReadDump (int slot, juce::MemoryBlock&& dump, juce::String&& name,
                                                  bool readable)
{
    jassert (slot >= 0 && slot < slotCount);
    // The assertion speaks only in debug builds; the clamp keeps the index inside the arrays in
    // all builds.
    const auto index = static_cast<size_t> (juce::jlimit (0, slotCount - 1, slot));

    FiledDump filed;
    {
        const juce::ScopedLock lock (programDumpLock);
        // Swapped, not copied: the replaced bytes leave with `dump` and are
        // freed by the caller's scope, after the lock.
        bankReadDumps[index].swapWith (dump);
        bankReadNames[index].swapWith (name);
        // Set on every arrival, so a readable repeat clears the mark an unreadable first dump
        // left.
        bankReadUnreadable[index] = ! readable;

        // A repeated slot takes the newer dump but is not counted again. If slot 5 arrives twice
        // at the start of a read, the first call reports a new slot and a count of 1, the second
        // no new slot and still 1.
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

void A6Library::markBankReadAsLibraryData()
{
    const juce::ScopedLock lock (programDumpLock);
    bankReadIsLibraryData = true;
}

bool A6Library::isBankReadLibraryData() const
{
    const juce::ScopedLock lock (programDumpLock);
    return bankReadIsLibraryData;
}

int A6Library::commitBankReadToCache()
{
    const auto bank = bankReadBank.load();
    // For any other bank nothing is cached and the buffer is not marked.
    if (! isProgramBank (bank))
        return 0;

    // Copied out first, so the validation of each dump in setProgramSlotRawSysEx does not hold up
    // a thread that files dumps. Slots that are missing or unreadable keep an empty block here.
    std::array<juce::MemoryBlock, slotCount> dumps;
    {
        const juce::ScopedLock lock (programDumpLock);
        for (size_t slot = 0; slot < dumps.size(); ++slot)
            if (bankReadReceived[slot] && ! bankReadUnreadable[slot])
                dumps[slot] = bankReadDumps[slot];
    }

    int written = 0;
    // Empty blocks are skipped, so those slots keep the dump they had in the cache. With 128
    // received and 3 unreadable, at most 125 are written.
    for (int slot = 0; slot < slotCount; ++slot)
        if (dumps[(size_t) slot].getSize() > 0 && setProgramSlotRawSysEx (bank, slot, dumps[(size_t) slot]))
            ++written;
    // Marked after the cache is filled, and even when nothing was written.
    markBankReadAsLibraryData();
    return written;
}

//==============================================================================
void A6Library::resetCurrentLibrarianSourceFiles()
{
    for (auto& bank : currentLibrarianSourceFiles)
        for (auto& file : bank)
            file = {};
    for (auto& bank : currentLibrarianSourceIsBankFile)
        bank.fill (false);
    for (auto& file : currentLibrarianBankSourceFiles)
        file = {};
}

void A6Library::resetCurrentProgramTagsToDefaults()
{
    for (auto& bank : currentProgramTags)
        for (auto& tags : bank)
            tags.clear();
}

void A6Library::resetCurrentNotesToDefaults()
{
    for (auto& bank : currentProgramNotes)
        for (auto& notes : bank)
            notes = {};
    for (auto& notes : currentBankNotes)
        notes = {};
    currentEnvironmentNotes = {};
}

void A6Library::resetCurrentControlPagesToDefaults()
{
    for (auto& bank : currentProgramSlotControlPages)
        for (auto& state : bank)
            state = juce::var();
    // The live slot moves as well, so the next capture is filed under the slot selected now.
    setLiveSlotToSelection();
}

void A6Library::resetCurrentProgramSlotParameterValuesToDefaults()
{
    for (auto& bank : currentProgramSlotParameterValues)
        for (auto& values : bank)
            values = juce::var();
}

void A6Library::resetCurrentProgramSlotSysExToDefaults()
{
    std::array<std::array<juce::MemoryBlock, slotCount>, programBankCount> released;
    {
        const juce::ScopedLock lock (programDumpLock);
        for (size_t bank = 0; bank < released.size(); ++bank)
        {
            for (size_t slot = 0; slot < (size_t) slotCount; ++slot)
                released[bank][slot].swapWith (currentProgramSlotSysEx[bank][slot]);
            // Block and flag are cleared under the same lock, as the lookup tests both.
            currentProgramSlotSysExCached[bank].fill (false);
        }
    }
}

void A6Library::releaseProgramSlotSysExForBank (int bank)
{
    if (! isProgramBank (bank))
        return;
    // Freed after the lock, like every release of the cache.
    std::array<juce::MemoryBlock, slotCount> released;
    {
        const juce::ScopedLock lock (programDumpLock);
        for (size_t slot = 0; slot < (size_t) slotCount; ++slot)
            released[slot].swapWith (currentProgramSlotSysEx[(size_t) bank][slot]);
        currentProgramSlotSysExCached[(size_t) bank].fill (false);
    }
}

void A6Library::resetCurrentWedgePresetAssignments()
{
    for (auto& bank : currentWedgePresetAssignments)
        bank.fill (-1);
}

void A6Library::resetNamesToDefaults()
{
    // Taken from the names the constructor passed through the A6 name rule. Tags, notes and slot
    // data have resets of their own.
    currentProgramNames = defaultProgramNames;
    for (size_t bank = 0; bank < (size_t) bankCount; ++bank)
        currentBankDisplayNames[bank] = bankIds[bank];
}

//==============================================================================
void A6Library::captureLiveSlot (const juce::var& parameterValues, const juce::var& controlPages,
                                 bool applyingControlPagesState)
{
    // Without a valid live slot there is nowhere to file the state, and nothing is stored.
    if (! isBank (liveSlotBank) || ! isSlot (liveSlotProgram))
        return;

    auto& values = currentProgramSlotParameterValues[(size_t) liveSlotBank][(size_t) liveSlotProgram];
    // Stored only when not empty: an empty array would stand for values the
    // editor does not have.
    if (const auto* array = parameterValues.getArray(); array != nullptr && ! array->isEmpty())
        values = parameterValues;

    // While a control-pages state is being applied, the slot keeps the one it has; the parameter
    // values above are stored regardless. A var holding a DynamicObject copies only the reference,
    // so slot and caller then share that object.
    if (! applyingControlPagesState && controlPages.isObject())
        currentProgramSlotControlPages[(size_t) liveSlotBank][(size_t) liveSlotProgram] = controlPages;
}
