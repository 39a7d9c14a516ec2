#include "data/midi/A6MidiInputRouter.h"

#include "data/sysex/A6Sysex.h"
#include "data/util/A6LogText.h"

// The SysEx chain of the MIDI input path: which of the synth's dumps is taken
// by which waiting request, and what each hands on. A dump is used only after
// the codec has accepted it; one that arrives with no request waiting for it
// is logged and left alone.

namespace
{
constexpr uint8_t globalDumpOpcode = 0x08;

// Where the Global dump keeps what the editor reads of it.
constexpr size_t mixSelectChannelByte = 14;
constexpr size_t programSelectChannelByte = 15;
constexpr size_t bankSelectTypeByte = 16;
constexpr size_t lastProgramOffset = 15842;
constexpr size_t lastProgramBankOffset = 15844;
constexpr size_t lastMixOffset = 15846;
constexpr size_t lastMixBankOffset = 15848;

// At least 8 bytes, the A6 header, the opcode, and F7 at the end. Length and
// content are the codec's to check.
bool hasA6Header (const uint8_t* bytes, int size, uint8_t opcode) noexcept
{
    return size >= 8 && bytes[0] == 0xF0 && bytes[1] == 0x00 && bytes[2] == 0x00 && bytes[3] == 0x0E
           && bytes[4] == 0x1D && bytes[5] == opcode && bytes[size - 1] == 0xF7;
}

int byteOrUnset (const std::vector<uint8_t>& payload, size_t index) noexcept
{
    return index < payload.size() ? payload[index] : -1;
}

const char* bankReadLabel (int mode) noexcept
{
    switch (mode)
    {
        case A6MidiLinkState::systemSync:
            return "SYSTEM SYNC";
        case A6MidiLinkState::tagHashExport:
            return "TAG HASH EXPORT";
        default:
            return "BANK SYNC";
    }
}
} // namespace

void A6MidiInputRouter::handleSysex (const uint8_t* bytes, int size, Gates gates)
{
    if (hasA6Header (bytes, size, globalDumpOpcode))
    {
        handleGlobalDump (bytes, size);
        return;
    }

    if (link.bankReadInProgress.load() && hasA6Header (bytes, size, A6Sysex::storedProgramOpcode) && size >= 10
        && bytes[6] == library.bankReadBank.load() && bytes[7] < bankReadSlotCount)
    {
        handleBankReadDump (bytes, size);
        return;
    }

    // Taken by exchange, so a second Mix dump is not taken for the same request.
    if (hasA6Header (bytes, size, A6Sysex::mixEditBufferOpcode) && link.mixRequestPending.exchange (false))
    {
        handleMixEditBuffer (bytes, size);
        return;
    }

    // A refresh and the sync's wait are each answered by one edit buffer:
    // both are taken by exchange, the refresh first, so two inputs delivering
    // at once cannot both answer one request.
    if (hasA6Header (bytes, size, A6Sysex::programEditBufferOpcode))
    {
        const auto isRefresh = link.editBufferRefreshPending.exchange (false);
        if (isRefresh || link.a6SyncAwaitingEditBuffer.exchange (false))
        {
            handleProgramEditBuffer (bytes, size, isRefresh);
            return;
        }
    }

    const auto stillWaiting = link.a6SyncAwaitingEditBuffer.load();
    if (gates.logging && (stillWaiting || gates.monitoring))
        queueMonitorLine (A6MonitorLines::makeSyncSysExLogLine (bytes, size, stillWaiting,
                                                                link.a6SyncEditBufferDumpCount.load()));
}

//==============================================================================
void A6MidiInputRouter::handleGlobalDump (const uint8_t* bytes, int size)
{
    // The body between the opcode and F7 is read through 7-in-8 unpacking,
    // which takes bytes as they come; a byte with its top bit set means the
    // dump was damaged on the way, and nothing of it is believed.
    const auto* body = bytes + 6;
    const auto bodySize = size - 7;
    auto damaged = false;
    for (int i = 0; i < bodySize; ++i)
        damaged = damaged || body[i] >= 0x80;

    std::vector<uint8_t> payload;
    if (! damaged)
        payload = A6Sysex::unpackPackedData (body, bodySize);

    const auto mixChannel = byteOrUnset (payload, mixSelectChannelByte);
    const auto programChannel = byteOrUnset (payload, programSelectChannelByte);
    const auto bankType = byteOrUnset (payload, bankSelectTypeByte);
    const auto program = A6Sysex::readSmallUnsignedShort (payload, lastProgramOffset);
    const auto programBank = A6Sysex::readSmallUnsignedShort (payload, lastProgramBankOffset);
    const auto mix = A6Sysex::readSmallUnsignedShort (payload, lastMixOffset);
    const auto mixBank = A6Sysex::readSmallUnsignedShort (payload, lastMixBankOffset);

    const auto programModeAsserted = link.a6ProgramModeSelected.exchange (false);
    link.a6SyncAwaitingGlobal.store (false);

    if (mixChannel >= 1 && mixChannel <= 16)
        link.mixSelectChannel.store (mixChannel);
    if (programChannel >= 1 && programChannel <= 16)
        link.programSelectChannel.store (programChannel);
    if (bankType >= 0 && bankType <= 2)
        link.bankSelectType.store (bankType);

    const auto logging = link.logEnabled.load();
    juce::String text;
    if (logging)
    {
        text << "SYNC: received A6 Global dump raw-bytes=" << size << " unpacked-bytes=" << (int) payload.size()
             << "\n";
        if (damaged)
            text << "SYNC: the A6 Global dump holds a byte above 7F, so none of it was read.\n";
        text << "SYNC: A6 MIDI select settings program-channel=" << link.programSelectChannel.load()
             << " mix-channel=" << link.mixSelectChannel.load() << " bank-select-type=" << link.bankSelectType.load()
             << ".\n";
    }

    if (program < 0 || programBank < 0)
    {
        link.a6ProgramModeSelected.store (false);
        link.a6SyncBankReadRequested.store (false);
        link.pendingSelectionStartsBankSync.store (false);
        if (logging)
            text << "SYNC: could not parse Program bank/program from A6 Global offsets 15842/15844.\n";
    }
    else
    {
        const auto bankCompare = link.a6SyncBankReadRequested.exchange (false);
        if (A6Library::isProgramBank (programBank) && programModeAsserted)
        {
            link.publishIncomingSelection ({ programBank, program, bankCompare, false });
            // The sync's edit buffer holds this program: it may be stored
            // only into this slot, whenever the window comes to select it.
            if (link.a6SyncAwaitingEditBuffer.load())
                link.recordEditBufferRequestSlot (programBank, juce::jlimit (0, 127, program));
            if (logging)
                text << "SYNC: PROGRAM mode was explicitly selected. Applying active Program bank=" << programBank
                     << " program=" << A6LogText::threeDigits (program) << " to the editor.\n";
        }
        else
        {
            link.pendingSelectionStartsBankSync.store (false);
            if (logging)
            {
                text << "SYNC: A6 Global reports last selected Program bank=" << programBank
                     << " program=" << A6LogText::threeDigits (program)
                     << ". Ignoring this selector field because PROGRAM mode was not asserted for this request.\n";
                if (bankCompare)
                    text << "SYNC: skipped Program-bank comparison because the active A6 mode is not confirmed.\n";
            }
        }
    }

    if (logging && mix >= 0 && mixBank >= 0)
        text << "SYNC: A6 Global also reports last selected Mix bank=" << mixBank << " mix=" << A6LogText::threeDigits (mix)
             << ".\n";

    if (link.a6SyncAwaitingEditBuffer.load())
        link.a6SyncStage.store (2);

    if (logging)
        queueMonitorLine (text + "\n");
}

//==============================================================================
void A6MidiInputRouter::handleBankReadDump (const uint8_t* bytes, int size)
{
    // Decoded and copied before the lock; under it the buffer only swaps.
    const auto payload = A6Sysex::unpackProgramDumpPayload (bytes, size);
    const auto readable = ! payload.empty();
    auto name = readable ? readA6PatchName (payload) : juce::String();
    juce::MemoryBlock dump (bytes, (size_t) size);

    const auto filed = library.fileBankReadDump (bytes[7], std::move (dump), std::move (name), readable);

    // Only the dump that raised the count to 128 completes the read, so two
    // inputs delivering at once cannot complete it twice.
    if (filed.newSlot && filed.receivedCount == bankReadSlotCount)
        completeBankRead (library.bankReadBank.load());
}

void A6MidiInputRouter::completeBankRead (int bank)
{
    link.bankReadInProgress.store (false);
    const auto mode = link.bankReadMode.load();
    const auto label = describeBank (bank);

    juce::String line;
    switch (mode)
    {
        case A6MidiLinkState::systemSync:
            link.bankCaptureRequested.store (true);
            link.systemSyncBankDone.store (true);
            line = "SYSTEM SYNC: received all 128 Program dumps for " + label + ".\n\n";
            break;
        case A6MidiLinkState::tagHashExport:
            link.tagHashBankDone.store (true);
            line = "TAG HASH EXPORT: received all 128 Program dumps for " + label + ".\n\n";
            break;
        default:
            link.bankCaptureRequested.store (true);
            link.a6SyncStage.store (5);
            link.bankCompareReady.store (true);
            line = "BANK SYNC: received all 128 Program dumps for current bank. Comparing names with the loaded "
                   "environment.\n\n";
            break;
    }
    queueMonitorLine (line);

    if (const auto unreadable = library.countUnreadableBankReadSlots(); unreadable > 0)
        queueMonitorLine (juce::String (bankReadLabel (mode)) + ": " + juce::String (unreadable)
                          + " of 128 Program dumps could not be read; the cached copies of those slots were kept.\n");

    if (continuations.bankReadCompleted != nullptr)
        time.postToMessageThread (continuations.bankReadCompleted);
}

//==============================================================================
void A6MidiInputRouter::handleMixEditBuffer (const uint8_t* bytes, int size)
{
    auto payload = A6Sysex::unpackMixEditBufferPayload (bytes, size);
    const auto bank = link.mixRequestBank.load();
    const auto slot = link.mixRequestSlot.load();

    if (payload.size() != (size_t) A6Sysex::mixPayloadSize || payload[0] != 0xB6 || payload[1] != 0x0A)
    {
        if (continuations.mixEditBufferFailed != nullptr)
            time.postToMessageThread (continuations.mixEditBufferFailed);
        return;
    }

    A6MixEditBufferDumpHandOff record;
    record.name = juce::String::fromUTF8 (A6Sysex::readMixName (payload).c_str()).trim();
    record.payload = std::move (payload);
    record.bank = bank;
    record.slot = slot;
    post (continuations.mixEditBufferDecoded, std::move (record));
}

//==============================================================================
void A6MidiInputRouter::handleProgramEditBuffer (const uint8_t* bytes, int size, bool isRefresh)
{
    ProgramEditBufferDumpHandOff record;
    record.isRefresh = isRefresh;
    auto isReadback = false;
    if (isRefresh)
    {
        // The readback's serial comes with the request it took, never read
        // afresh: a newer readback may have started meanwhile.
        const auto taken = link.takePendingEditBufferRequestId();
        record.requestId = taken.effectIndex;
        isReadback = record.requestId >= 0;
        record.readbackContext = isReadback ? taken.readbackId : -1;
    }

    record.bassReferenceCapture = link.pendingBassReferenceCapture.exchange (false);
    record.effectMappingCapture = link.pendingEffectMappingCapture.exchange (false);
    record.filterMappingCapture = link.pendingFilterMappingCapture.exchange (false);
    record.exportRequest = link.consumePendingProgramEditBufferSysexExport();
    record.requestedBank = link.editBufferRequestBank.exchange (-1);
    record.requestedSlot = link.editBufferRequestSlot.exchange (-1);

    // The request flag itself was taken before this was called.
    if (! isRefresh)
    {
        link.a6SyncEditBufferDumpCount.fetch_add (1);
        link.a6SyncStage.store (link.bankReadInProgress.load() ? 4 : 5);
    }

    record.dump = juce::MemoryBlock (bytes, (size_t) size);
    const auto decoded = A6ProgramDumpMappings::extractAppliedProgramControls (bytes, size, record.controls);
    const auto logging = link.logEnabled.load();

    if (decoded)
    {
        // Interface values that arrived before this dump must not overwrite it.
        if (record.requestId < 0)
        {
            link.raiseInterfaceNrpnHoldOff (time.currentTimeMillis() + interfaceHoldOffAfterDumpMs);
            link.clearPendingInterfaceNrpns();
        }

        if (logging)
        {
            juce::String line = isRefresh ? "REFRESH" : "SYNC";
            line << (isReadback ? ": received Program edit buffer; queued Digital Effects parameter readback"
                                : ": received Program edit buffer; queued mapped OSC/ENV/LFO/S&H UI refresh");
            if (record.bassReferenceCapture)
                line << " and bass reference capture";
            if (record.effectMappingCapture)
                line << " and FX map capture";
            if (record.filterMappingCapture)
                line << " and filter map capture";
            if (record.exportRequest.pending)
                line << " and SysEx export";
            queueMonitorLine (line + ".\n");
        }

        post (continuations.programEditBufferDecoded, std::move (record));
        return;
    }

    if (logging)
        queueMonitorLine ("SYNC: received Program edit buffer, but the mapped controls could not be parsed.\n");

    // Only what waits for this answer needs to hear that it failed.
    if (record.bassReferenceCapture || record.effectMappingCapture || record.filterMappingCapture || isReadback
        || record.exportRequest.pending)
    {
        record.isRefresh = false;
        post (continuations.programEditBufferFailed, std::move (record));
    }
}
