#pragma once

#include "data/library/A6DocumentFileVersions.h"

#include <juce_core/juce_core.h>

#include <array>
#include <atomic>
#include <cstdint>

// The library in memory: the editor's picture of the synth's five banks of 128
// slots and of the musician's librarian work. It lives once, as one member of
// the main window, and every subsystem reaches it through that member; the
// environment document saves and restores all of it.
//
// Threads: everything here belongs to the message thread except the selected
// bank (an atomic, read by the MIDI input thread when a program change comes
// without a bank select) and what `programDumpLock` guards, which a MIDI
// input thread writes while it files the dumps of a bank read. The document
// writer's thread writes the environment through `documentFileVersions` (it
// guards itself) and `exchangeSaveFailureReported` (an atomic); the saves it
// writes share this library's stored values, control pages and texts, which
// is why a slot's `juce::var` is only ever replaced, never changed in place.
class A6Library
{
public:
    static constexpr int bankCount = 5;
    static constexpr int programBankCount = 3; // USER, PRESET1, PRESET2 hold Program SysEx
    static constexpr int slotCount = 128;
    static constexpr int tagCount = 24;
    static constexpr int wedgePresetCount = 228;

    // The bank ids, by editor bank: also the labels of logs, monitor lines and
    // the bank name display.
    static constexpr std::array<const char*, bankCount> bankIds { "USER", "PRESET1", "PRESET2", "MIX (USER)",
                                                                  "MIX (PRESET)" };

    static bool isProgramBank (int bank) noexcept { return bank >= 0 && bank < programBankCount; }
    static bool isMixBank (int bank) noexcept { return bank >= programBankCount && bank < bankCount; }
    static bool isBank (int bank) noexcept { return bank >= 0 && bank < bankCount; }
    static bool isSlot (int slot) noexcept { return slot >= 0 && slot < slotCount; }

    // A whole, valid A6 Program message: the stored form or the edit-buffer
    // form, correctly framed, and unpacking to a Program payload. The only
    // kind of message the raw cache takes.
    static bool isValidProgramMessage (const void* data, size_t size);

    // Fills the factory names and the fixed tag names; every other member
    // starts empty (Wedge assignments at -1).
    A6Library();

    //==== Selection =========================================================
    // The editor bank 0..4 shown in the bottom bar.
    std::atomic<int> selectedBankIndex { 0 };
    // The selected slot is the group's first slot (0, 10, ..., 120) plus the
    // digit (0..9). Message thread only.
    int selectedProgramGroup = 0;
    int selectedProgramDigit = 0;

    // Group plus digit, held to 0..127.
    int getSelectedProgramSlot() const noexcept;
    // Splits a slot 0..127 (held to that range) into group and digit.
    void setSelectedProgramSlot (int slot) noexcept;
    // The selected bank held to 0..4.
    int getSelectedBank() const noexcept;

    // The slot whose parameter values and control pages the editor holds.
    int liveSlotBank = 0;
    int liveSlotProgram = 0;
    // The live slot follows the selection (bank and slot held to range).
    void setLiveSlotToSelection() noexcept;

    //==== Slots =============================================================
    template <typename T>
    using SlotTable = std::array<std::array<T, slotCount>, bankCount>;

    // The slot's name: a Program name in banks 0..2, a Mix name in 3 and 4.
    SlotTable<juce::String> currentProgramNames;
    // The slot's tags in the order they were stored.
    SlotTable<juce::StringArray> currentProgramTags;
    SlotTable<juce::String> currentProgramNotes;
    // 0..227, or -1 for none.
    SlotTable<int> currentWedgePresetAssignments;
    // The stored parameter-value array, or void; stored only when not empty.
    SlotTable<juce::var> currentProgramSlotParameterValues;
    // The stored control-pages state object, or void.
    SlotTable<juce::var> currentProgramSlotControlPages;
    // The program or mix document the slot was last loaded from or saved to,
    // and whether the slot belongs to its bank's document instead.
    SlotTable<juce::String> currentLibrarianSourceFiles;
    SlotTable<bool> currentLibrarianSourceIsBankFile {};
    // The synth's factory names as the synth stores them (the A6 name rule);
    // never changed after construction.
    SlotTable<juce::String> defaultProgramNames;

    //==== Banks and the environment =========================================
    // The musician's name for the bank; empty shows the bank id.
    std::array<juce::String, bankCount> currentBankDisplayNames;
    std::array<juce::String, bankCount> currentBankNotes;
    std::array<juce::String, bankCount> currentLibrarianBankSourceFiles;
    juce::String currentEnvironmentNotes;
    // Always the fixed tag names, in their order; never read from documents.
    std::array<juce::String, tagCount> programTagNames;
    // The environment file; fixed at start-up.
    juce::File currentExchangeFile;
    // The version of the environment file, and of every other document file
    // and backup, that this library last read or wrote whole: a save keeps a
    // version another program put there aside before it replaces it.
    A6DocumentFileVersions documentFileVersions;
    // A failed environment save has been logged; cleared by the next success,
    // so a failing disk is reported once, not at every change.
    std::atomic<bool> exchangeSaveFailureReported { false };
    // The environment file when the start found it behind a link that led
    // nowhere (else empty): this run's library is a generated one, and is
    // never written there, not even once the musician's file appears.
    juce::File exchangeFileBehindBrokenLink;

    // The bank's display name: the musician's name through the A6 name rule,
    // else the bank id. Banks outside 0..4 are held to that range.
    juce::String getBankDisplayNameForIndex (int bank) const;

    //==== Raw Program SysEx cache and bank-read buffer ======================
    // Guards the cache and the bank-read buffer below. Held only to copy,
    // swap or clear them; never while another lock is taken, a callback runs
    // or a file is touched.
    juce::CriticalSection programDumpLock;

    // The last whole Program message seen for each slot of the three Program
    // banks; the flag says the message is valid. Written only through
    // setProgramSlotRawSysEx and the reset.
    std::array<std::array<juce::MemoryBlock, slotCount>, programBankCount> currentProgramSlotSysEx;
    std::array<std::array<bool, slotCount>, programBankCount> currentProgramSlotSysExCached {};

    // The one entry of the cache. Keeps a copy of the message for the slot
    // only when it is a whole, valid Program message (isValidProgramMessage)
    // and the slot is one of banks 0..2; anything else returns false and the
    // slot keeps what it had.
    bool setProgramSlotRawSysEx (int bank, int slot, const juce::MemoryBlock& dump);
    bool setProgramSlotRawSysEx (int bank, int slot, const void* data, size_t size);

    // The slot's message: the cached one, else, when the bank-read buffer is
    // library data (a committed read or a loaded bank document) of this bank,
    // the buffer's valid message for the slot. False for banks 3 and 4 and
    // out-of-range slots, with out left as it was.
    bool getCachedProgramDumpForSlot (int bank, int slot, juce::MemoryBlock& out) const;

    // A bank read's own buffer: what the synth sent for each slot of the bank
    // being read. Nothing here is library data until the read is complete
    // and committed; the cache above is never written while a read runs.
    // `bankReadBank` and the count are atomics because the MIDI input thread
    // tests them before it takes the lock.
    std::atomic<int> bankReadBank { -1 };
    std::atomic<int> bankReadReceivedCount { 0 };
    std::array<bool, slotCount> bankReadReceived {};
    // Empty for a dump that could not be read.
    std::array<juce::String, slotCount> bankReadNames;
    // The whole message as received, F0 to F7, readable or not (for captures).
    std::array<juce::MemoryBlock, slotCount> bankReadDumps;
    // The dump did not pass the codec's checks: its name is unknown and the
    // slot's cached copy, if any, must be kept when the read is committed.
    std::array<bool, slotCount> bankReadUnreadable {};

    // Empties the buffer under the lock (the received flags, names, dumps,
    // unreadable marks and the library-data mark) and resets the count. A new
    // read is armed only after this, so no dump of a new read lands in an old
    // buffer.
    void clearBankReadBuffer();

    // Files one received dump of the bank being read under the lock. The
    // caller has decoded the name outside the lock and moved the message into
    // `dump`. A slot counts once however often it arrives; a repeat replaces
    // the name and the bytes.
    struct FiledDump
    {
        int receivedCount = 0;
        // This dump raised the count (its slot had not arrived before).
        bool newSlot = false;
    };
    FiledDump fileBankReadDump (int slot, juce::MemoryBlock&& dump, juce::String&& name, bool readable);

    // How many of the received slots could not be read.
    int countUnreadableBankReadSlots() const;

    // The buffer now holds library data: a read was committed, or a bank
    // document was loaded into it. Cleared with the buffer.
    void markBankReadAsLibraryData();
    bool isBankReadLibraryData() const;

    // Commits a completed read of a Program bank: every readable received
    // dump replaces its slot's cached copy, slots that could not be read keep
    // theirs, and the buffer becomes library data. The number of slots written.
    int commitBankReadToCache();

    //==== Resets ============================================================
    void resetCurrentLibrarianSourceFiles();
    void resetCurrentProgramTagsToDefaults();
    void resetCurrentNotesToDefaults();
    // Voids every stored control-pages state and moves the live slot to the
    // selection; the live tools themselves are not touched.
    void resetCurrentControlPagesToDefaults();
    void resetCurrentProgramSlotParameterValuesToDefaults();
    void resetCurrentProgramSlotSysExToDefaults();
    // One Program bank's cached messages released and their flags cleared,
    // under the lock; other banks and out-of-range banks are left alone.
    void releaseProgramSlotSysExForBank (int bank);
    void resetCurrentWedgePresetAssignments();
    // Every slot its factory name, every bank its id as display name.
    void resetNamesToDefaults();

    //==== Live-slot capture =================================================
    // Before the environment is written and before the live slot moves: the
    // editor's parameter-value array becomes the live slot's stored values,
    // and its control-pages state object the slot's stored state, unless a
    // control-pages state is being applied at that moment.
    void captureLiveSlot (const juce::var& parameterValues, const juce::var& controlPages,
                          bool applyingControlPagesState);

private:
    // Guarded by programDumpLock.
    bool bankReadIsLibraryData = false;

    JUCE_DECLARE_NON_COPYABLE (A6Library)
};
