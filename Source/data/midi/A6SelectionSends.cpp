/*
 * Builds the MIDI messages that select a Program or Mix, and keeps the guard by which the editor
 * holds on to its own selection. selectionTarget turns an editor bank into the mode, channel and
 * bank value that sendSelection takes. The guard lives in the link state: armAppSelectionGuard
 * writes it and appOwnedSelectionToRestore only reads it, so here it ends by its deadline, not by
 * being cleared.
 */
#include "A6SelectionSends.h"

namespace A6SelectionSends
{
namespace
{
uint8_t channelNibble (int channel) noexcept
{
    // Channels count from 1 for callers and from 0 in the status byte: channel 10 gives 9, so its
    // bank select starts with B9. The limit keeps a bad channel out of the upper four bits, which
    // hold the message type.
    return (uint8_t) (juce::jlimit (1, 16, channel) - 1);
}
} // namespace

std::array<uint8_t, 8> modeSelect (bool mix) noexcept
{
    return { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x0D, (uint8_t) (mix ? 0x01 : 0x00), 0xF7 };
}

std::vector<std::array<uint8_t, 3>> bankSelect (int channel, int bank, int bankSelectType)
{
    const auto status = (uint8_t) (0xB0 | channelNibble (channel));
    const auto value = (uint8_t) juce::jlimit (0, 127, bank);
    if (bankSelectType == 1)
        return { { status, 0x00, value } };
    if (bankSelectType == 2)
        return { { status, 0x20, value } };
    return { { status, 0x00, 0x00 }, { status, 0x20, value } };
}

std::array<uint8_t, 2> programChange (int channel, int program) noexcept
{
    // The program wraps where the bank is clamped: program 128 becomes 0, bank 128 becomes 127.
    return { (uint8_t) (0xC0 | channelNibble (channel)), (uint8_t) (program & 0x7F) };
}

void sendSelection (const SendFunction& send, bool mix, int channel, int bankValue, int bankSelectType, int program)
{
    const auto mode = modeSelect (mix);
    send (mode.data(), (int) mode.size());
    for (const auto& message : bankSelect (channel, bankValue, bankSelectType))
        send (message.data(), (int) message.size());
    const auto change = programChange (channel, program);
    send (change.data(), (int) change.size());
}

SelectionTarget selectionTarget (int editorBank, int programSelectChannel, int mixSelectChannel) noexcept
{
    const auto mix = editorBank >= 3;
    return { mix, juce::jlimit (1, 16, mix ? mixSelectChannel : programSelectChannel),
             mix ? editorBank - 3 : editorBank };
}

void armAppSelectionGuard (A6MidiLinkState& link, int bank, int program, juce::int64 nowMs) noexcept
{
    link.clearIncomingSelection();
    link.appSelectionGuardActive.store (true);
    link.appSelectionGuardBank.store (bank);
    link.appSelectionGuardProgram.store (program);
    link.appSelectionGuardDeadlineMs.store (nowMs + appSelectionGuardMs);
}

std::optional<Selection> appOwnedSelectionToRestore (const A6MidiLinkState& link, int selectedBank,
                                                     int selectedSlot, juce::int64 nowMs) noexcept
{
    const auto bank = link.appSelectionGuardBank.load();
    const auto program = link.appSelectionGuardProgram.load();
    // The deadline itself counts as expired: armed at 1000, the guard holds up to 8999.
    if (! link.appSelectionGuardActive.load() || link.appSelectionGuardDeadlineMs.load() <= nowMs || bank < 0
        || bank > 4 || program < 0 || program > 127)
        return std::nullopt;
    if (bank == selectedBank && program == selectedSlot)
        return std::nullopt;
    return Selection { bank, program };
}
} // namespace A6SelectionSends
