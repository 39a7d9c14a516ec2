/*
 * Plays the part of a synth at the far end of a MIDI cable, on a simulated clock. Bytes for the
 * synth and bytes for the editor both pass through transmitLocked, which applies at most one fault
 * rule and books the result on that direction's wire; the clock later calls takeFromWire or
 * deliver when the last byte has arrived. takeFromWire records a message, changes the simulated
 * memories and may send answers back by the same route. Methods ending in Locked expect stateLock
 * to be held by the caller. Listeners have their own lock, and the optional delivery thread has a
 * third one for its queue.
 */
#include "SimulatedA6.h"

#include "A6GlobalDumpBuilder.h"
#include "A6MixPayloadBuilder.h"
#include "data/library/A6FactorySlotNames.h"
#include "data/sysex/A6Sysex.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr uint8_t headerBytes[] = { 0xF0, 0x00, 0x00, 0x0E, 0x1D };
// Indexes into the per-direction state (wireFreeAtMicros, heldForReorder), named after the end
// that receives.
constexpr int editorSide = 0;
constexpr int synthSide = 1;

int sideOf (SimulatedA6::FaultRule::Direction direction)
{
    return direction == SimulatedA6::FaultRule::Direction::toEditor ? editorSide : synthSide;
}

// At least seven bytes, so that callers may read the opcode at index 5 and the byte at index 6
// without checking the size again. In a message of exactly seven, index 6 is the closing F7.
bool hasA6Header (const SimulatedA6::Bytes& message)
{
    return message.size() >= 7 && std::equal (std::begin (headerBytes), std::end (headerBytes), message.begin())
           && message.back() == 0xF7;
}

// Rounds to the nearest microsecond, so 1.2346 ms becomes 1235. Wire positions are added up in
// whole microseconds, which keeps long runs of messages free of floating-point drift.
juce::int64 toMicros (double milliseconds)
{
    return (juce::int64) std::llround (milliseconds * 1000.0);
}

// Gives the payload that every program slot starts from. A fixture that fails to load leaves the
// block empty and ends in the same fallback as one of the wrong size or with the wrong first two
// bytes.
SimulatedA6::Bytes loadSeedProgramPayload()
{
    juce::MemoryBlock block;
    juce::File (ORVANE_FIXTURES_DIR).getChildFile ("a6-program-user-000.payload.bin").loadFileAsData (block);
    const auto* data = static_cast<const uint8_t*> (block.getData());
    SimulatedA6::Bytes payload (data, data + block.getSize());
    // A missing fixture still gives a valid, if silent, program.
    if (payload.size() != (size_t) A6Sysex::programPayloadSize || payload[0] != 0xA6 || payload[1] != 0x0A)
    {
        // The size is tested first in the condition above, so the two marker bytes are read only
        // from a payload long enough to have them. Here the size is made right before they are
        // written.
        payload.assign ((size_t) A6Sysex::programPayloadSize, 0);
        payload[0] = 0xA6;
        payload[1] = 0x0A;
    }
    return payload;
}

// The factory name, cut to the 16 characters a payload holds.
std::string factoryName (int bank, int slot)
{
    return a6FactorySlotName (bank, slot).substring (0, (int) A6Sysex::nameLength).toStdString();
}
} // namespace

//==============================================================================
SimulatedA6::SimulatedA6 (SimulatedTimeSource& simulatedClock)
    : clock (simulatedClock)
{
    // -1 stands for no bank select waiting on that channel; 0 would be a real bank.
    pendingBankSelect.fill (-1);
    const std::lock_guard lock (stateLock);
    seedState();
}

// The thread is joined first, which also hands its queued chunks to the listeners while the object
// is whole. Callbacks still waiting on the clock hold the shared token instead of this object, and
// find null in it from then on.
SimulatedA6::~SimulatedA6()
{
    stopDeliveryThread();
    alive->store (nullptr);
}

// Fills each slot with a valid payload under its own name, so a dump of any slot can be told from
// the others by name. The caller holds stateLock.
void SimulatedA6::seedState()
{
    const auto seed = loadSeedProgramPayload();
    for (int bank = 0; bank < programBankCount; ++bank)
    {
        for (int slot = 0; slot < slotCount; ++slot)
        {
            auto payload = seed;
            A6Sysex::writeProgramName (payload, factoryName (bank, slot));
            programs[(size_t) bank][(size_t) slot] = std::move (payload);
        }
    }

    // Mix names follow the program banks in the name table: mix bank 0 is looked up as bank
    // programBankCount.
    for (int bank = 0; bank < mixBankCount; ++bank)
        for (int slot = 0; slot < slotCount; ++slot)
            mixes[(size_t) bank][(size_t) slot] =
                A6MixPayloadBuilder().defaultChannels().name (factoryName (programBankCount + bank, slot)).payload();

    // The edit buffer and the current mix are copies. Later edits to them leave the stored slots
    // as they were.
    editBuffer = programs[0][0];
    currentMix = mixes[0][0];
}

//==============================================================================
void SimulatedA6::addListener (Listener* listener)
{
    // A listener added twice is kept once, so it gets each chunk once and one removeListener call
    // is enough.
    const std::lock_guard lock (listenerLock);
    if (std::find (listeners.begin(), listeners.end(), listener) == listeners.end())
        listeners.push_back (listener);
}

// Listeners are called with listenerLock held, so this waits for a delivery running on another
// thread. Once it returns, the listener is not called again unless it is added again.
void SimulatedA6::removeListener (Listener* listener)
{
    const std::lock_guard lock (listenerLock);
    listeners.erase (std::remove (listeners.begin(), listeners.end(), listener), listeners.end());
}

// One call must carry one whole message: the bytes are not parsed as a stream, so two controller
// messages in one six-byte call would end up in the unknown list. The bytes are copied, and the
// caller's buffer need not outlive the call.
void SimulatedA6::sendToSynth (const uint8_t* data, int size)
{
    if (data == nullptr || size <= 0)
        return;
    const std::lock_guard lock (stateLock);
    transmitLocked (FaultRule::Direction::toSynth, Bytes (data, data + size), clock.nowMs());
}

//==============================================================================
void SimulatedA6::setReactionDelayMs (double milliseconds)
{
    const std::lock_guard lock (stateLock);
    reactionDelayMs = juce::jmax (0.0, milliseconds);
}

// An empty onlyNrpns means that every NRPN is echoed. A replacement value changes what goes back
// to the editor, while the parameter store keeps the value that was received.
void SimulatedA6::setNrpnEcho (bool enabled, std::set<int> onlyNrpns, std::optional<int> replacementValue,
                               double delayMs)
{
    const std::lock_guard lock (stateLock);
    nrpnEchoEnabled = enabled;
    nrpnEchoOnly = std::move (onlyNrpns);
    nrpnEchoValue = replacementValue;
    nrpnEchoDelayMs = juce::jmax (0.0, delayMs);
}

void SimulatedA6::setProgramChangeEcho (bool enabled)
{
    const std::lock_guard lock (stateLock);
    programChangeEchoEnabled = enabled;
}

// Rules are tried in the order they were added. The count becomes the number of uses left: 2
// affects two matching messages, 0 none, and a negative count never runs out.
void SimulatedA6::addFault (const FaultRule& rule)
{
    const std::lock_guard lock (stateLock);
    faultRules.push_back ({ rule, rule.count });
}

void SimulatedA6::clearFaults()
{
    const std::lock_guard lock (stateLock);
    faultRules.clear();
}

std::vector<SimulatedA6::InjectedFault> SimulatedA6::getInjectedFaults() const
{
    const std::lock_guard lock (stateLock);
    return injectedFaults;
}

// Sends messages that a reorder fault kept back and that no later message has pushed out, for
// instance at the end of a test.
void SimulatedA6::releaseHeldMessages()
{
    const std::lock_guard lock (stateLock);
    for (int side : { editorSide, synthSide })
    {
        // Taking the message out empties the slot in the same step, so it cannot be sent a second
        // time by the next transmitLocked.
        if (auto held = std::exchange (heldForReorder[(size_t) side], std::nullopt))
        {
            const auto direction = side == editorSide ? FaultRule::Direction::toEditor : FaultRule::Direction::toSynth;
            // Goes straight to the wire: the message has already been through the fault rules and
            // the sent record, and transmitLocked would apply both again.
            putOnWireLocked (direction, { { *held }, 0.0 }, clock.nowMs());
        }
    }
}

//==============================================================================
void SimulatedA6::sendFrontPanelNrpn (int channel, int nrpn, int value)
{
    const std::lock_guard lock (stateLock);
    // Clamped before it is used as a key, so the stored entry and the channel in the status bytes
    // agree.
    channel = juce::jlimit (1, 16, channel);
    // The four controller messages below are transmitted one by one, so a fault rule can hit just
    // one of them, such as the CC 6 of an NRPN.
    parameterStore[{ channel, nrpn }] = value;
    for (auto& message : makeNrpnMessages (channel, nrpn, value))
        transmitLocked (FaultRule::Direction::toEditor, std::move (message), clock.nowMs());
}

void SimulatedA6::sendProgramChangeWithBankSelect (int bank, int program)
{
    const std::lock_guard lock (stateLock);
    bank = juce::jlimit (0, programBankCount - 1, bank);
    program = juce::jlimit (0, slotCount - 1, program);
    // Selecting first puts the new program in the edit buffer before the editor hears of it, so a
    // dump requested in reply already shows the new program.
    selectProgramLocked (bank, program);

    // The low four bits hold the channel from zero, and the program change further down reuses
    // them: with programSelectChannel 3 this is B2, and program 5 goes out as C2 05.
    const auto status = static_cast<uint8_t> (0xB0 | (juce::jlimit (1, 16, global.programSelectChannel) - 1));
    const auto now = clock.nowMs();
    // The setting decides which controllers carry the bank: type 1 uses CC 0 alone, type 2 CC 32
    // alone, and any other type sends CC 0 with zero and then the bank in CC 32.
    // handleControllerLocked reads the bank by matching rules.
    if (global.bankSelectType == 1)
    {
        transmitLocked (FaultRule::Direction::toEditor, { status, 0, static_cast<uint8_t> (bank) }, now);
    }
    else if (global.bankSelectType == 2)
    {
        transmitLocked (FaultRule::Direction::toEditor, { status, 32, static_cast<uint8_t> (bank) }, now);
    }
    else
    {
        transmitLocked (FaultRule::Direction::toEditor, { status, 0, 0 }, now);
        transmitLocked (FaultRule::Direction::toEditor, { status, 32, static_cast<uint8_t> (bank) }, now);
    }
    transmitLocked (FaultRule::Direction::toEditor,
                    { static_cast<uint8_t> (0xC0 | (status & 0x0F)), static_cast<uint8_t> (program) }, now);
}

void SimulatedA6::sendEditBuffer()
{
    const std::lock_guard lock (stateLock);
    transmitLocked (FaultRule::Direction::toEditor, makeEditBufferDumpLocked(), clock.nowMs());
}

// The bytes go out as one message and change nothing in the simulated memories. They need not be
// valid MIDI, but fault rules still apply to them.
void SimulatedA6::sendRawBytes (const Bytes& bytes)
{
    if (bytes.empty())
        return;
    const std::lock_guard lock (stateLock);
    transmitLocked (FaultRule::Direction::toEditor, bytes, clock.nowMs());
}

//==============================================================================
SimulatedA6::Bytes SimulatedA6::getStoredProgram (int bank, int slot) const
{
    // Lookups by at() throw std::out_of_range for a bad bank or slot; a negative number turns into
    // a huge size_t and throws too.
    const std::lock_guard lock (stateLock);
    return programs.at ((size_t) bank).at ((size_t) slot);
}

// Only the stored slot changes. If that program is the selected one, the edit buffer keeps its old
// contents until the program is selected again. The payload is stored unchecked.
void SimulatedA6::setStoredProgram (int bank, int slot, const Bytes& payload)
{
    const std::lock_guard lock (stateLock);
    programs.at ((size_t) bank).at ((size_t) slot) = payload;
}

SimulatedA6::Bytes SimulatedA6::getStoredMix (int bank, int slot) const
{
    const std::lock_guard lock (stateLock);
    return mixes.at ((size_t) bank).at ((size_t) slot);
}

void SimulatedA6::setStoredMix (int bank, int slot, const Bytes& payload)
{
    const std::lock_guard lock (stateLock);
    mixes.at ((size_t) bank).at ((size_t) slot) = payload;
}

SimulatedA6::Bytes SimulatedA6::getEditBuffer() const
{
    const std::lock_guard lock (stateLock);
    return editBuffer;
}

void SimulatedA6::setEditBuffer (const Bytes& payload)
{
    const std::lock_guard lock (stateLock);
    editBuffer = payload;
}

SimulatedA6::Bytes SimulatedA6::getCurrentMix() const
{
    const std::lock_guard lock (stateLock);
    return currentMix;
}

// The payload is taken at any size, but patchCurrentMixLocked refuses to edit one that is not
// mixPayloadSize bytes long.
void SimulatedA6::setCurrentMix (const Bytes& payload)
{
    const std::lock_guard lock (stateLock);
    currentMix = payload;
}

SimulatedA6::Mode SimulatedA6::getMode() const
{
    const std::lock_guard lock (stateLock);
    return mode;
}

void SimulatedA6::setMode (Mode newMode)
{
    const std::lock_guard lock (stateLock);
    mode = newMode;
}

int SimulatedA6::getCurrentBank() const
{
    const std::lock_guard lock (stateLock);
    return currentBank;
}

int SimulatedA6::getCurrentProgram() const
{
    const std::lock_guard lock (stateLock);
    return currentProgram;
}

void SimulatedA6::selectProgram (int bank, int program)
{
    const std::lock_guard lock (stateLock);
    selectProgramLocked (juce::jlimit (0, programBankCount - 1, bank), juce::jlimit (0, slotCount - 1, program));
}

// Indexes without bounds checks, so callers clamp or test the numbers first. Whatever edits the
// edit buffer held are replaced by the stored program.
void SimulatedA6::selectProgramLocked (int bank, int program)
{
    currentBank = bank;
    currentProgram = program;
    editBuffer = programs[(size_t) bank][(size_t) program];
}

SimulatedA6::GlobalSettings SimulatedA6::getGlobalSettings() const
{
    const std::lock_guard lock (stateLock);
    return global;
}

void SimulatedA6::setGlobalSettings (const GlobalSettings& settings)
{
    const std::lock_guard lock (stateLock);
    global = settings;
}

// Empty until that NRPN has been set on that channel, from either end. Values are kept per
// channel, so the same number on another channel is a separate entry.
std::optional<int> SimulatedA6::getParameterValue (int channel, int nrpn) const
{
    const std::lock_guard lock (stateLock);
    if (const auto found = parameterStore.find ({ channel, nrpn }); found != parameterStore.end())
        return found->second;
    return std::nullopt;
}

std::map<std::pair<int, int>, int> SimulatedA6::getParameterStore() const
{
    const std::lock_guard lock (stateLock);
    return parameterStore;
}

std::vector<SimulatedA6::Message> SimulatedA6::getReceived() const
{
    const std::lock_guard lock (stateLock);
    return received;
}

std::vector<SimulatedA6::Message> SimulatedA6::getUnknown() const
{
    const std::lock_guard lock (stateLock);
    return unknown;
}

std::vector<SimulatedA6::Message> SimulatedA6::getSent() const
{
    const std::lock_guard lock (stateLock);
    return sent;
}

// Empties the logs, the list of injected faults among them. The fault rules themselves stay
// active, with the uses they have left; clearFaults removes those.
void SimulatedA6::clearRecords()
{
    const std::lock_guard lock (stateLock);
    received.clear();
    unknown.clear();
    sent.clear();
    injectedFaults.clear();
}

//==============================================================================
SimulatedA6::Bytes SimulatedA6::makeEditBufferDump() const
{
    const std::lock_guard lock (stateLock);
    return makeEditBufferDumpLocked();
}

// For callers that already hold stateLock, such as the sysex handler; makeEditBufferDump takes the
// lock and then comes here.
SimulatedA6::Bytes SimulatedA6::makeEditBufferDumpLocked() const
{
    return A6Sysex::buildProgramDumpWithHeader (editBuffer, A6Sysex::programEditBufferOpcode,
                                                A6Sysex::programEditBufferId, -1);
}

SimulatedA6::Bytes SimulatedA6::makeStoredProgramDump (int bank, int slot) const
{
    const std::lock_guard lock (stateLock);
    return A6Sysex::buildProgramDumpWithHeader (programs.at ((size_t) bank).at ((size_t) slot), 0, bank, slot);
}

SimulatedA6::Bytes SimulatedA6::makeMixEditBufferDump() const
{
    const std::lock_guard lock (stateLock);
    return A6MixPayloadBuilder::editBufferDump (currentMix);
}

SimulatedA6::Bytes SimulatedA6::makeGlobalDump() const
{
    const std::lock_guard lock (stateLock);
    return makeGlobalDumpLocked();
}

// Joins the settings with the current selection, so a dump made after a program change reports the
// new bank and slot.
SimulatedA6::Bytes SimulatedA6::makeGlobalDumpLocked() const
{
    A6GlobalDumpBuilder builder;
    builder.mixSelectChannel = global.mixSelectChannel;
    builder.programSelectChannel = global.programSelectChannel;
    builder.bankSelectType = global.bankSelectType;
    builder.program = currentProgram;
    builder.programBank = currentBank;
    builder.mix = currentMixSlot;
    builder.mixBank = currentMixBank;
    builder.payloadSize = globalPayloadSize;
    return builder.dump();
}

// Splits number and value into seven-bit halves. On channel 2, NRPN 300 with value 1000 gives B1
// with 99/2, 98/44, 6/7 and 38/104, since 300 = 2 * 128 + 44 and 1000 = 7 * 128 + 104. The order
// matters: handleControllerLocked drops the high data half at CC 99 or 98 and completes the value
// at CC 38.
std::vector<SimulatedA6::Bytes> SimulatedA6::makeNrpnMessages (int channel, int nrpn, int value)
{
    const auto status = static_cast<uint8_t> (0xB0 | (juce::jlimit (1, 16, channel) - 1));
    return {
        { status, 99, static_cast<uint8_t> ((nrpn >> 7) & 0x7F) },
        { status, 98, static_cast<uint8_t> (nrpn & 0x7F) },
        { status, 6, static_cast<uint8_t> ((value >> 7) & 0x7F) },
        { status, 38, static_cast<uint8_t> (value & 0x7F) },
    };
}

//==============================================================================
void SimulatedA6::takeFromWire (const Bytes& message)
{
    // Runs from a clock callback at the moment the last byte arrives. A message that is not
    // understood is in both lists, received and unknown.
    const std::lock_guard lock (stateLock);
    received.push_back ({ clock.nowMs(), message });
    if (! handleMessageLocked (message))
        unknown.push_back ({ clock.nowMs(), message });
}

// False means that the message was not understood and goes to the unknown list. A message that is
// understood but has no effect, such as a program change on another channel, still gives true.
bool SimulatedA6::handleMessageLocked (const Bytes& message)
{
    if (message.empty())
        return false;

    const auto status = message[0];
    const auto channel = (status & 0x0F) + 1;
    if ((status & 0xF0) == 0xB0 && message.size() == 3)
        return handleControllerLocked (channel, message[1], message[2]);
    if ((status & 0xF0) == 0xC0 && message.size() == 2)
        return handleProgramChangeLocked (channel, message[1]);
    if (status == 0xF0)
        return handleSysexLocked (message);
    return false;
}

bool SimulatedA6::handleControllerLocked (int channel, int controller, int value)
{
    // Each channel assembles its own NRPN, so messages interleaved across channels do not mix.
    auto& nrpn = nrpnAssembly[(size_t) channel - 1];
    switch (controller)
    {
        case 99:
            nrpn.parameterMsb = value;
            // A new parameter number discards a waiting high half, which would otherwise be joined
            // to the wrong parameter.
            nrpn.dataMsb = -1;
            return true;
        case 98:
            nrpn.parameterLsb = value;
            nrpn.dataMsb = -1;
            return true;
        case 6:
            nrpn.dataMsb = value;
            return true;
        case 38:
        {
            // The null parameter (127/127) closes the selection; data entry
            // after it changes nothing.
            if (nrpn.parameterMsb < 0 || nrpn.parameterLsb < 0 || nrpn.dataMsb < 0
                || (nrpn.parameterMsb == 127 && nrpn.parameterLsb == 127))
                return true;
            // For example, 2 and 44 give NRPN 300, and data halves 7 and 104 give 1000.
            const auto number = nrpn.parameterMsb * 128 + nrpn.parameterLsb;
            const auto data = nrpn.dataMsb * 128 + value;
            // Each value needs its own CC 6; a second CC 38 alone changes nothing. The parameter
            // number stays selected, so further values may follow without CC 99 and 98.
            nrpn.dataMsb = -1;
            parameterStore[{ channel, number }] = data;

            // The echo goes through transmitLocked like other traffic, so it is logged as sent and
            // can be hit by faults. With a delay, its start is put off by that much from now.
            if (nrpnEchoEnabled && (nrpnEchoOnly.empty() || nrpnEchoOnly.count (number) > 0))
                for (auto& echo : makeNrpnMessages (channel, number, nrpnEchoValue.value_or (data)))
                    transmitLocked (FaultRule::Direction::toEditor, std::move (echo), clock.nowMs() + nrpnEchoDelayMs);
            return true;
        }
        case 0:
            // The controller that the setting does not use is accepted and ignored, so it does not
            // count as unknown. With types other than 1, the CC 0 that accompanies CC 32 has no
            // effect.
            if (global.bankSelectType == 1)
                pendingBankSelect[(size_t) channel - 1] = value;
            return true;
        case 32:
            if (global.bankSelectType != 1)
                pendingBankSelect[(size_t) channel - 1] = value;
            return true;
        default:
            return false;
    }
}

bool SimulatedA6::handleProgramChangeLocked (int channel, int program)
{
    // The pending bank is used up by the next program change on its channel, even when that change
    // is then ignored or refused, so an old bank select cannot reach a later one.
    const auto bankSelect = std::exchange (pendingBankSelect[(size_t) channel - 1], -1);

    if (mode == Mode::program && channel == global.programSelectChannel)
    {
        // Without a bank select the change stays in the current bank. A bank past the last one is
        // refused before anything is changed.
        const auto bank = bankSelect >= 0 ? bankSelect : currentBank;
        if (bank >= programBankCount)
            return false;
        selectProgramLocked (bank, program);
    }
    else if (mode == Mode::mix && channel == global.mixSelectChannel)
    {
        // In mix mode the mix selection alone moves; the current program and the edit buffer stay
        // as they are.
        const auto bank = bankSelect >= 0 ? bankSelect : currentMixBank;
        if (bank >= mixBankCount)
            return false;
        currentMixBank = bank;
        currentMixSlot = program;
        currentMix = mixes[(size_t) bank][(size_t) program];
    }
    else
    {
        // Another channel's business; the synth ignores it.
        return true;
    }

    // Reached only when a program or mix was really selected. The echo uses the channel of the
    // request and carries no bank select.
    if (programChangeEchoEnabled)
        transmitLocked (FaultRule::Direction::toEditor,
                        { static_cast<uint8_t> (0xC0 | (channel - 1)), static_cast<uint8_t> (program) }, clock.nowMs());
    return true;
}

bool SimulatedA6::handleSysexLocked (const Bytes& message)
{
    if (! hasA6Header (message))
        return false;

    const auto opcode = message[5];
    const auto byte6 = message[6];
    // A request is eight bytes: five of header, the opcode, one argument and the closing F7. A
    // longer message with the same opcode is not answered as a request.
    const auto isRequest = message.size() == 8;

    if (opcode == 0x03 && isRequest && byte6 == A6Sysex::programEditBufferId)
    {
        answerLocked (makeEditBufferDumpLocked());
        return true;
    }
    if (opcode == 0x0A && isRequest && byte6 < programBankCount)
    {
        // A bank request is answered with one dump per slot, in slot order, each a message of its
        // own that a fault rule can pick out.
        for (int slot = 0; slot < slotCount; ++slot)
            answerLocked (A6Sysex::buildProgramDumpWithHeader (programs[byte6][(size_t) slot], 0, byte6, slot));
        return true;
    }
    if (opcode == 0x07 && isRequest && byte6 == 0)
    {
        answerLocked (A6MixPayloadBuilder::editBufferDump (currentMix));
        return true;
    }
    if (opcode == 0x09 && isRequest && byte6 == 0)
    {
        answerLocked (makeGlobalDumpLocked());
        return true;
    }
    if (opcode == 0x0D && isRequest && byte6 <= 1)
    {
        mode = byte6 == 0 ? Mode::program : Mode::mix;
        return true;
    }
    if (opcode == A6Sysex::storedProgramOpcode && message.size() >= 8)
    {
        // An empty result is treated as a dump that could not be unpacked: the slot keeps its old
        // payload and the message counts as unknown.
        auto payload = A6Sysex::unpackProgramDumpPayload (message.data(), (int) message.size());
        const auto bank = (int) message[6];
        const auto slot = (int) message[7];
        if (payload.empty() || bank >= programBankCount || slot >= slotCount)
            return false;
        // Writes to the stored slot only. The edit buffer does not follow, even when this slot is
        // selected.
        programs[(size_t) bank][(size_t) slot] = std::move (payload);
        return true;
    }
    // The exact length lets patchCurrentMixLocked read up to index 10 without checks; index 11 is
    // the F7.
    if (opcode == 0x0E && byte6 == 0x01 && message.size() == 12)
        return patchCurrentMixLocked (message);

    return false;
}

bool SimulatedA6::patchCurrentMixLocked (const Bytes& message)
{
    const auto parameter = (int) message[7];
    // Byte 8 is shared: the channel sits above its low three bits, which are the top of a 17-bit
    // value. 2F 7F 7F means channel 5 and the value 131071.
    const auto channel = message[8] >> 3;
    auto value = ((message[8] & 0x07) << 14) | (message[9] << 7) | message[10];
    // Bit 16 is the sign in two's complement, so 131071 becomes 131071 - 131072 = -1.
    if ((value & 0x10000) != 0)
        value -= 0x20000;

    // Checked before any write, since the offsets below assume a payload of full size. The channel
    // can exceed 15 if byte 8 arrives with its top bit set: 80 hex gives 16.
    if (currentMix.size() != (size_t) A6Sysex::mixPayloadSize || channel > 15)
        return false;

    const auto base = (size_t) channel * A6Sysex::mixChannelStride;
    // Values outside a byte stop at its ends: -1 is stored as 0 and 300 as 255.
    const auto byteValue = static_cast<uint8_t> (juce::jlimit (0, 255, value));
    switch (parameter)
    {
        case 7:
            currentMix[base + 44] = byteValue;
            return true;
        case 8:
            currentMix[base + 43] = byteValue;
            return true;
        case 14:
            currentMix[base + 45] = byteValue;
            return true;
        case 18:
            currentMix[base + 48] = byteValue;
            return true;
        case 21: // selects the channel page that USE KEYS lives on; nothing stored
            return true;
        case 29:
            // This parameter is a single flag in the top bit; the low seven bits belong to
            // something else and are kept. A byte of 45 hex becomes C5 for any value but zero.
            currentMix[base + 33] = static_cast<uint8_t> ((currentMix[base + 33] & 0x7F) | (value != 0 ? 0x80 : 0));
            return true;
        case 30:
            currentMix[base + 40] = byteValue;
            return true;
        default:
            return false;
    }
}

//==============================================================================
void SimulatedA6::transmitLocked (FaultRule::Direction direction, Bytes message, double earliestStartMs)
{
    // The one way onto the wire for new messages in either direction. The order of steps decides
    // what a reorder fault does: if A is held and B comes next, B goes out first and A right after
    // it. A goes out even if B is dropped.
    const auto side = (size_t) sideOf (direction);
    auto held = false;
    auto units = applyFaultsLocked (direction, message, held);

    // Logs the message as the synth meant to send it, before faults. What really went out is in
    // the injected fault's record.
    if (direction == FaultRule::Direction::toEditor)
        sent.push_back ({ clock.nowMs(), message });

    if (held)
    {
        // Two held messages in a row: the earlier one goes out now and the new one takes its
        // place, so at most one message per direction is ever held. The units are not sent here;
        // they serve the fault record.
        if (auto earlier = std::exchange (heldForReorder[side], message))
            putOnWireLocked (direction, { { *earlier }, 0.0 }, earliestStartMs);
        return;
    }

    for (const auto& unit : units)
        putOnWireLocked (direction, unit, earliestStartMs);

    if (auto earlier = std::exchange (heldForReorder[side], std::nullopt))
        putOnWireLocked (direction, { { *earlier }, 0.0 }, earliestStartMs);
}

void SimulatedA6::putOnWireLocked (FaultRule::Direction direction, const WireUnit& unit, double earliestStartMs)
{
    const auto side = (size_t) sideOf (direction);
    // Starts at the latest of the requested time, the end of the previous message in this
    // direction, and now. The two directions never wait for each other.
    auto position =
        juce::jmax (toMicros (earliestStartMs + unit.extraDelayMs), wireFreeAtMicros[side], clock.nowMicros());

    if (direction == FaultRule::Direction::toSynth)
    {
        // The synth takes whole messages off its own input.
        Bytes whole;
        for (const auto& chunk : unit.chunks)
            whole.insert (whole.end(), chunk.begin(), chunk.end());
        position += (juce::int64) whole.size() * microsPerByte;
        // The callback holds copies of the token and the bytes instead of this object, so it can
        // outlive the simulator and then does nothing.
        clock.scheduleAt (position,
                          [token = alive, whole]
                          {
                              if (auto* synth = token->load())
                                  synth->takeFromWire (whole);
                          });
    }
    else
    {
        for (const auto& chunk : unit.chunks)
        {
            // A chunk arrives when its last byte does: three bytes arrive 3 * microsPerByte after
            // their start. Chunks of one unit follow each other without a gap.
            position += (juce::int64) chunk.size() * microsPerByte;
            // The wire time travels with the chunk, so listeners are told when it arrived even if
            // the delivery thread gets to it later.
            clock.scheduleAt (position,
                              [token = alive, chunk, timeMs = (double) position / 1000.0]
                              {
                                  if (auto* synth = token->load())
                                      synth->deliver (chunk, timeMs);
                              });
        }
    }
    // Any delay is included, so later messages queue up behind a delayed one. A delay fault
    // postpones traffic but never changes its order.
    wireFreeAtMicros[side] = position;
}

bool SimulatedA6::ruleSelects (const FaultRule& rule, const Bytes& message) const
{
    switch (rule.select)
    {
        case FaultRule::Select::nextMessages:
            return true;
        case FaultRule::Select::sysexOpcode:
            // The closing F7 is not required, so a cut-off message sent with sendRawBytes is still
            // selected by its opcode.
            return message.size() >= 6 && std::equal (std::begin (headerBytes), std::end (headerBytes), message.begin())
                   && message[5] == rule.opcode;
        case FaultRule::Select::nrpns:
            // Counts single controller messages: one whole NRPN uses up four of a rule's count.
            return message.size() == 3 && (message[0] & 0xF0) == 0xB0
                   && (message[1] == 99 || message[1] == 98 || message[1] == 6 || message[1] == 38);
        case FaultRule::Select::programChanges:
            return message.size() == 2 && (message[0] & 0xF0) == 0xC0;
        case FaultRule::Select::storedProgram:
            // Compares the slot alone, so the same slot in any bank matches.
            return message.size() >= 8 && std::equal (std::begin (headerBytes), std::end (headerBytes), message.begin())
                   && message[5] == 0x00 && message[7] == rule.slot;
    }
    return false;
}

std::vector<SimulatedA6::WireUnit> SimulatedA6::applyFaultsLocked (FaultRule::Direction direction, const Bytes& message,
                                                                   bool& held)
{
    held = false;
    for (auto& active : faultRules)
    {
        const auto& rule = active.rule;
        // The first usable rule that matches takes the message and the loop ends there. Later
        // rules neither see it nor lose a use.
        if (active.remaining == 0 || rule.direction != direction || ! ruleSelects (rule, message))
            continue;
        if (active.remaining > 0)
            --active.remaining;

        std::vector<WireUnit> units;
        switch (rule.action)
        {
            case FaultRule::Action::drop:
                break;
            case FaultRule::Action::truncate:
            {
                // A truncateTo beyond the end leaves the message whole. With closeWithF7, ten
                // bytes cut to four become five; cut to zero, a lone F7 goes out, and without
                // closeWithF7 nothing does.
                Bytes cut (message.begin(), message.begin() + juce::jlimit (0, (int) message.size(), rule.truncateTo));
                if (rule.closeWithF7 && (cut.empty() || cut.back() != 0xF7))
                    cut.push_back (0xF7);
                if (! cut.empty())
                    units.push_back ({ { cut }, 0.0 });
                break;
            }
            case FaultRule::Action::corrupt:
            {
                auto changed = message;
                // An index outside the message leaves the bytes as they are, yet the rule still
                // loses a use and the fault is recorded.
                if (juce::isPositiveAndBelow (rule.byteIndex, (int) changed.size()))
                {
                    auto& byte = changed[(size_t) rule.byteIndex];
                    byte = rule.setTopBit ? static_cast<uint8_t> (byte | 0x80)
                                          : static_cast<uint8_t> (rule.newValue & 0x7F);
                }
                units.push_back ({ { changed }, 0.0 });
                break;
            }
            case FaultRule::Action::delay:
                units.push_back ({ { message }, rule.delayMs });
                break;
            case FaultRule::Action::reorder:
                held = true;
                // Not sent from here: held tells transmitLocked to keep the message back, and the
                // unit only fills the record below.
                units.push_back ({ { message }, 0.0 });
                break;
            case FaultRule::Action::duplicate:
                units.push_back ({ { message }, 0.0 });
                units.push_back ({ { message }, 0.0 });
                break;
            case FaultRule::Action::split:
            {
                WireUnit unit;
                size_t start = 0;
                for (const auto size : rule.chunkSizes)
                {
                    if (start >= message.size())
                        break;
                    // A size of zero or less counts as one, so each step moves forward. Sizes 3
                    // and 0 on eight bytes give chunks of 3 and 1, and the remaining 4 follow as
                    // the last chunk.
                    const auto end = juce::jmin (message.size(), start + (size_t) juce::jmax (1, size));
                    unit.chunks.emplace_back (message.begin() + (long) start, message.begin() + (long) end);
                    start = end;
                }
                if (start < message.size())
                    unit.chunks.emplace_back (message.begin() + (long) start, message.end());
                // F8 is the MIDI clock byte, which may stand between the bytes of any other
                // message. It needs a second chunk; in a message left in one piece there is no
                // inside to put it in.
                if (rule.realtimeByteInside && unit.chunks.size() > 1)
                    unit.chunks[1].insert (unit.chunks[1].begin(), 0xF8);
                units.push_back (std::move (unit));
                break;
            }
            case FaultRule::Action::interrupt:
            {
                auto interrupted = message;
                // Keeps the inserted status after the first byte and before the last one. A
                // message of one byte has no such place and gets it at the end.
                const auto at = juce::jlimit (1, juce::jmax (1, (int) interrupted.size() - 1), rule.byteIndex);
                interrupted.insert (interrupted.begin() + at, rule.interruptStatus);
                units.push_back ({ { interrupted }, 0.0 });
                break;
            }
        }

        InjectedFault record { direction, rule.action, clock.nowMs(), message, {} };
        // One entry per unit, with its chunks joined: a dropped message has none, a duplicated one
        // has two, and a split one has a single entry that does not show the cuts.
        for (const auto& unit : units)
        {
            Bytes run;
            for (const auto& chunk : unit.chunks)
                run.insert (run.end(), chunk.begin(), chunk.end());
            record.delivered.push_back (std::move (run));
        }
        injectedFaults.push_back (std::move (record));
        return units;
    }
    return { { { message }, 0.0 } };
}

//==============================================================================
void SimulatedA6::deliver (const Bytes& chunk, double timeMs)
{
    {
        // The lock covers only the queue and is released before listeners run on the direct path.
        // stateLock is not taken in this method either, so a listener can answer through
        // sendToSynth.
        const std::lock_guard lock (deliveryLock);
        if (deliveryThreadRunning)
        {
            deliveryQueue.emplace_back (chunk, timeMs);
            deliveryChanged.notify_all();
            return;
        }
    }

    // Without the delivery thread, listeners run on whichever thread the clock runs its callbacks
    // on, before this returns.
    const std::lock_guard lock (listenerLock);
    for (auto* listener : listeners)
        listener->receiveWireBytes (chunk.data(), (int) chunk.size(), timeMs);
}

void SimulatedA6::startDeliveryThread()
{
    {
        const std::lock_guard lock (deliveryLock);
        if (deliveryThreadRunning)
            return;
        // Set before the thread exists, because a loop that finds this false and the queue empty
        // ends at once. A second start while running does nothing.
        deliveryThreadRunning = true;
    }
    deliveryThread = std::thread ([this] { deliveryLoop(); });
}

void SimulatedA6::stopDeliveryThread()
{
    {
        const std::lock_guard lock (deliveryLock);
        if (! deliveryThreadRunning)
            return;
        deliveryThreadRunning = false;
        deliveryChanged.notify_all();
    }
    // Joined outside the lock, since the loop needs deliveryLock to hand over the last chunks and
    // finish.
    deliveryThread.join();
}

// Covers chunks that have reached the queue. Those still due on the clock are not waited for, so
// the clock has to be advanced first.
void SimulatedA6::waitUntilDelivered()
{
    std::unique_lock lock (deliveryLock);
    // An empty queue is not enough: the loop removes a chunk before the listeners get it, and
    // deliveryBusy covers that time.
    deliveryChanged.wait (lock, [this] { return deliveryQueue.empty() && ! deliveryBusy; });
}

void SimulatedA6::deliveryLoop()
{
    std::unique_lock lock (deliveryLock);
    for (;;)
    {
        deliveryChanged.wait (lock, [this] { return ! deliveryThreadRunning || ! deliveryQueue.empty(); });
        // The queue is looked at before the stop flag, so chunks queued before the stop are still
        // delivered before the thread ends.
        if (deliveryQueue.empty())
        {
            if (! deliveryThreadRunning)
                return;
            continue;
        }

        auto [chunk, timeMs] = std::move (deliveryQueue.front());
        deliveryQueue.pop_front();
        deliveryBusy = true;
        // Released while listeners run, so the clock's thread can go on queueing chunks meanwhile.
        // deliveryBusy was set before this, which leaves no moment when a waiting caller could
        // take the work as done.
        lock.unlock();
        {
            const std::lock_guard listenerGuard (listenerLock);
            for (auto* listener : listeners)
                listener->receiveWireBytes (chunk.data(), (int) chunk.size(), timeMs);
        }
        lock.lock();
        deliveryBusy = false;
        deliveryChanged.notify_all();
    }
}
