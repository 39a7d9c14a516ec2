#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <atomic>
#include <cstdint>

// The library in memory: the editor's picture of the synth's five banks of 128
// slots. It lives once, as one member of the main window, and every subsystem
// reaches it through that member.
//
// This first form holds what the MIDI input side needs: the selection, the
// slot names, the raw Program SysEx cache and the buffer a bank read fills,
// with the one lock that guards the cache and the buffer. The rest of a slot
// (tags, notes, stored values, control pages, source files), the per-bank
// records and the environment join it with the librarian.
//
// Threads: everything here belongs to the message thread except the selected
// bank (an atomic, read by the MIDI input thread when a program change comes
// without a bank select) and what `programDumpLock` guards, which a MIDI
// input thread writes while it files the dumps of a bank read.
class A6Library
{
public:
    static constexpr int bankCount = 5;
    static constexpr int programBankCount = 3; // USER, PRESET1, PRESET2 hold Program SysEx
    static constexpr int slotCount = 128;

    // The bank ids, by editor bank: also the labels of logs, monitor lines and
    // the bank name display.
    static constexpr std::array<const char*, bankCount> bankIds { "USER", "PRESET1", "PRESET2", "MIX (USER)",
                                                                  "MIX (PRESET)" };

    static bool isProgramBank (int bank) noexcept { return bank >= 0 && bank < programBankCount; }
    static bool isMixBank (int bank) noexcept { return bank >= programBankCount && bank < bankCount; }

    A6Library() = default;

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

    //==== Slots =============================================================
    // The slot's name: a Program name in banks 0..2, a Mix name in 3 and 4.
    std::array<std::array<juce::String, slotCount>, bankCount> currentProgramNames;

    //==== Raw Program SysEx cache and bank-read buffer ======================
    // Guards the cache and the bank-read buffer below. Held only to copy,
    // swap or clear them; never while another lock is taken, a callback runs
    // or a file is touched.
    juce::CriticalSection programDumpLock;

    // The last whole Program message seen for each slot of the three Program
    // banks; the flag says the message is valid.
    std::array<std::array<juce::MemoryBlock, slotCount>, programBankCount> currentProgramSlotSysEx;
    std::array<std::array<bool, slotCount>, programBankCount> currentProgramSlotSysExCached {};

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

    // Empties the buffer under the lock (the received flags, names, dumps and
    // unreadable marks) and resets the count. A new read is armed only after
    // this, so no dump of a new read lands in an old buffer.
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

private:
    JUCE_DECLARE_NON_COPYABLE (A6Library)
};
