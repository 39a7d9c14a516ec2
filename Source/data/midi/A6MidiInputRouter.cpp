/*
 * Turns one MIDI message at a time into values that other threads pick up. A control change passes
 * the channel filter, then feeds bank-select memory or a per-source NRPN state; when CC 38
 * completes an NRPN, it goes to a special rule, a parameter row or the interface queue, and echoes
 * of the editor's own sends are dropped on the way. A program change takes its bank from the last
 * bank select, is tested against the activation echo and the app's selection guard, and only then
 * becomes a reported selection. Results are left as atomics and queued items in the link state.
 */
#include "data/midi/A6MidiInputRouter.h"

#include "data/params/A6ValueCurves.h"
#include "data/sysex/A6Sysex.h"
#include "data/util/A6LogText.h"

#include <cmath>
#include <string_view>

namespace
{
// An NRPN number is two 7-bit halves, so 128 * 128 numbers exist and the highest is 127 * 128 +
// 127 = 16383.
constexpr int nrpnCount = 16384;

// Built once, on first use from whichever thread gets there first, and never
// changed: the lookups of the NRPN path read it without a lock or a search.
struct ParameterRouting
{
    // Indexed by NRPN number and holding a row of a6Parameters, or -1 where no row uses that
    // number.
    std::array<int16_t, nrpnCount> rowForNrpn {};
    std::array<bool, a6ParameterCount> isEnvelopeRow {};
    int softAmountRow = -1;
    int assignRow = -1;
    int linFmRow = -1;
    int expFmRow = -1;
    int pwmRow = -1;
    int arpLengthRow = -1;

    ParameterRouting()
    {
        // The braces above leave zeros, and 0 is a valid row. Without this fill the "< 0" test
        // below would refuse every row, and unknown NRPNs would all land on row 0.
        rowForNrpn.fill (-1);
        for (size_t row = 0; row < a6Parameters.size(); ++row)
        {
            const auto nrpn = a6Parameters[row].nrpn;
            // Every NRPN belongs to at most one row; the first one wins if
            // the table ever broke that.
            if (nrpn >= 0 && nrpn < nrpnCount && rowForNrpn[(size_t) nrpn] < 0)
                rowForNrpn[(size_t) nrpn] = static_cast<int16_t> (row);
            isEnvelopeRow[row] = isA6EnvelopeParameterId (a6Parameters[row].id);
        }
        softAmountRow = findA6ParameterIndexById ("osc2toosc1.softamount");
        assignRow = findA6ParameterIndexById ("osc2toosc1.assign");
        linFmRow = findA6ParameterIndexById ("osc2toosc1.linfm");
        expFmRow = findA6ParameterIndexById ("osc2toosc1.expfm");
        pwmRow = findA6ParameterIndexById ("osc2toosc1.pwm");
        arpLengthRow = findA6ParameterIndexById ("performance.arp.length");
    }
};

const ParameterRouting& parameterRouting()
{
    // Initialisation of a function-local static is thread-safe in C++: a second thread arriving
    // during construction waits for it to finish.
    static const ParameterRouting routing;
    return routing;
}

bool isTableRow (int row) noexcept
{
    // A failed lookup yields a negative row, so a row is tested here before it is cast to size_t
    // and used as an index; as an unsigned number, -1 would be huge.
    return row >= 0 && row < (int) a6ParameterCount;
}

// Single bits, so that one int can hold any combination of targets: LIN FM with PWM is 1 | 4 = 5.
constexpr int linFmTarget = 1;
constexpr int expFmTarget = 2;
constexpr int pwmTarget = 4;
} // namespace

// The link, library, time source and echo guard are kept as references and must outlive the
// router. The continuations are moved into a const member, so they cannot be replaced later.
A6MidiInputRouter::A6MidiInputRouter (A6MidiLinkState& linkState, A6Library& libraryState, A6TimeSource& timeSource,
                                      const WedgePresetEchoGuard& guard, A6MidiInputContinuations installed)
    : link (linkState)
    , library (libraryState)
    , time (timeSource)
    , wedgePresetEchoGuard (guard)
    , continuations (std::move (installed))
{
    // The first message must not pay for building the table.
    parameterRouting();
}

//==============================================================================
void A6MidiInputRouter::handleMidiMessage (A6MidiInputSource source, const uint8_t* bytes, int size)
{
    if (bytes == nullptr || size <= 0)
        return;

    // Passed by value down the call chain, so one message is logged consistently even if the user
    // switches logging while it is being handled.
    Gates gates;
    gates.logging = link.logEnabled.load();
    gates.monitoring = gates.logging && link.midiInputMonitorEnabled.load();
    // Queued before any handling, so the raw bytes stand above the decoded lines the same message
    // produces.
    if (gates.monitoring)
        queueMonitorLine (A6MonitorLines::makeMidiLogLine ("MIDI Input", bytes, size));

    // Controller messages end here whether or not a decoder is set. They never reach the NRPN
    // states, bank memory or selections, which belong to the synth and host.
    if (source == A6MidiInputSource::controllerInput)
    {
        if (controllerDecoder != nullptr)
            controllerDecoder->handleControllerMidiMessage (bytes, size);
        return;
    }

    const auto status = bytes[0];
    if (status == 0xF0)
    {
        handleSysex (bytes, size, gates);
        return;
    }

    // Channels are counted from 1 from here on: status 0xB3 gives channel 4. Per-channel arrays
    // therefore use channel - 1.
    const auto channel = (status & 0x0F) + 1;
    switch (status & 0xF0)
    {
        case 0xB0:
            // A truncated message is dropped, because the data bytes are read from the raw
            // pointer. The masks keep both values within 0..127.
            if (size >= 3)
                handleSynthControlChange (source, channel, bytes[1] & 0x7F, bytes[2] & 0x7F, gates);
            break;
        case 0xC0:
            if (size >= 2)
                handleProgramChange (channel, juce::jmin ((int) (bytes[1] & 0x7F), 127), gates);
            break;
        default:
            break;
    }
}

//==============================================================================
void A6MidiInputRouter::handleSynthControlChange (A6MidiInputSource source, int channel, int controller, int value,
                                                  Gates gates)
{
    // Zero or less listens to every channel. The filter covers bank selects too, so one on another
    // channel is not remembered; program changes do not pass through here and are not filtered by
    // it.
    const auto listenChannel = link.a6InputListenChannel.load();
    if (listenChannel > 0 && listenChannel != channel)
        return;

    const auto index = (size_t) (channel - 1);

    if (controller == 0 || controller == 32)
    {
        auto& memory = controller == 0 ? link.receivedBankSelectMsb[index] : link.receivedBankSelectLsb[index];
        memory.store (juce::jmin (value, 127));
        // Raised after the byte is stored, so when bankForProgramChange takes the flag it finds
        // the byte that belongs to it.
        link.bankSelectReceived[index].store (true);

        // A bank select may come as CC 0 and CC 32; only the half that the current type uses is
        // announced. Types 0 and 2 act on CC 32, type 1 on CC 0.
        const auto type = link.bankSelectType.load();
        if (((type == 0 || type == 2) && controller == 32) || (type == 1 && controller == 0))
            queueIncomingBankSelection (channel, value);
    }

    // Host and hardware keep separate states, so two NRPN streams interleaved on the same channel
    // cannot mix their halves.
    auto& state = source == A6MidiInputSource::host ? link.hostNrpnStates[index] : link.a6NrpnStates[index];
    constexpr auto relaxed = std::memory_order_relaxed;

    switch (controller)
    {
        case 99:
        case 98:
        {
            (controller == 99 ? state.parameterMsb : state.parameterLsb).store (value, relaxed);
            // A data half belongs to the parameter it was sent for. Dropping both here keeps an
            // old MSB from being joined to the LSB of a newly chosen parameter.
            state.dataMsb.store (-1, relaxed);
            state.dataLsb.store (-1, relaxed);
            // 127/127 is MIDI's null parameter. It deselects, so data entry that follows is not
            // taken as a value for NRPN 16383.
            if (state.parameterMsb.load (relaxed) == 127 && state.parameterLsb.load (relaxed) == 127)
                state.reset();
            break;
        }
        case 6:
            // CC 6 only remembers the upper half. Nothing is routed until CC 38 arrives, so a
            // sender must send the MSB first and then the LSB.
            if (state.hasParameter())
                state.dataMsb.store (value, relaxed);
            break;
        case 38:
        {
            if (! state.hasParameter())
                break;
            state.dataLsb.store (value, relaxed);
            const auto dataMsb = state.dataMsb.load (relaxed);
            // An LSB with no MSB since the parameter was chosen completes nothing.
            if (dataMsb < 0)
                break;

            // The data MSB stays, so a further CC 38 alone completes the same
            // NRPN again with a new LSB.
            A6DecodedNrpn decoded;
            decoded.complete = true;
            decoded.channel = channel;
            // CC 99 = 15 and CC 98 = 12 give 15 * 128 + 12 = 1932. The value is joined the same
            // way: 5 and 3 give 643.
            decoded.nrpn = state.parameterMsb.load (relaxed) * 128 + state.parameterLsb.load (relaxed);
            decoded.value = dataMsb * 128 + value;
            decoded.dataMsb = dataMsb;
            decoded.dataLsb = value;
            handleCompleteNrpn (decoded, gates);
            break;
        }
        default:
            break;
    }
}

void A6MidiInputRouter::handleCompleteNrpn (const A6DecodedNrpn& decoded, Gates gates)
{
    const auto highlight = link.diagnosticHighlightEnabled.load();
    const auto& routing = parameterRouting();
    const auto row = findParameterRowForNrpn (decoded.nrpn);

    // Learning only offers a candidate. The NRPN is not consumed and still goes through the
    // routing below.
    if (controllerDecoder != nullptr && controllerDecoder->isMidiLearnArmed())
    {
        A6MidiControlAssignment assignment;
        assignment.inputType = A6MidiControlAssignment::nrpn;
        assignment.channel = decoded.channel;
        // The number is split back into its two controller halves: 902 becomes 7 and 6.
        assignment.controller = decoded.nrpn >> 7;
        assignment.controllerLsb = decoded.nrpn & 127;
        const auto hint = isTableRow (row) ? juce::String (a6Parameters[(size_t) row].id) : juce::String();
        controllerDecoder->queueMidiControlLearnCandidate (assignment, hint, false);
    }

    // Tested before the row lookup is used, because this NRPN can write several rows, while the
    // table gives one row per number.
    if (decoded.nrpn == osc2ToOsc1FmSoftAmountNrpn)
    {
        const auto mapped = queueIncomingOsc2ToOsc1FmSoftAmount (decoded.value, highlight);
        publishLastReceivedNrpn (decoded, mapped);
        logDecodedNrpn (decoded, gates);
        return;
    }

    // The arpeggiator length arrives often while the arpeggiator runs, so it
    // is neither echo-tested nor logged.
    if (decoded.nrpn == arpLengthNrpn)
    {
        if (isTableRow (routing.arpLengthRow))
            storeIncomingRawValue (routing.arpLengthRow, decoded.value, highlight);
        publishLastReceivedNrpn (decoded, true);
        return;
    }

    // An NRPN without a row is not discarded; it is treated as an interface value.
    if (isTableRow (row))
        routeTableParameter (row, decoded, highlight, gates);
    else
        routeInterfaceValue (decoded, gates);
}

void A6MidiInputRouter::routeTableParameter (int row, const A6DecodedNrpn& decoded, bool highlight, Gates gates)
{
    // The synth repeats an envelope value the editor just sent, sometimes
    // with another value; within the send's window it is the editor's own.
    if (parameterRouting().isEnvelopeRow[(size_t) row]
        && link.isEnvelopeEcho (decoded.nrpn, time.getMillisecondCounter()))
    {
        // An echo still counts as the last received NRPN, but it is neither stored nor logged, so
        // the control keeps the editor's value.
        publishLastReceivedNrpn (decoded, true);
        return;
    }

    storeIncomingRawValue (row, decoded.value, highlight);
    publishLastReceivedNrpn (decoded, true);
    logDecodedNrpn (decoded, gates);
}

void A6MidiInputRouter::routeInterfaceValue (const A6DecodedNrpn& decoded, Gates gates)
{
    // The tests run left to right and stop at the first that holds. Besides echoes, values are
    // dropped while a program change settles, while an edit buffer refresh is pending, and until
    // the hold-off that a decoded dump raises has run out.
    const auto dropped = link.isInterfaceEcho (decoded.nrpn, decoded.value, time.getMillisecondCounter())
                         || wedgePresetEchoGuard.shouldSuppressEcho (decoded.nrpn, decoded.value,
                                                                     time.currentTimeMillis())
                         || link.programChangeSettleTicks.load() > 0 || link.editBufferRefreshPending.load()
                         || time.currentTimeMillis() < link.interfaceNrpnHoldOffUntilMs.load();
    if (! dropped)
        link.queuePendingInterfaceNrpn (decoded.nrpn, decoded.value);

    // Published even when dropped, and marked as not mapped, since no parameter row took it. The
    // log line below is written only for values that were queued.
    publishLastReceivedNrpn (decoded, false);
    if (! dropped)
        logDecodedNrpn (decoded, gates);
}

void A6MidiInputRouter::publishLastReceivedNrpn (const A6DecodedNrpn& decoded, bool mapped) noexcept
{
    link.lastReceivedNrpnChannel.store (decoded.channel);
    link.lastReceivedNrpn.store (decoded.nrpn);
    link.lastReceivedNrpnValue.store (decoded.value);
    link.lastReceivedNrpnMapped.store (mapped);
}

// Each row has one pending slot, so a burst of values for one control leaves only the newest. The
// row must already have passed isTableRow, because it is used as an index unchecked.
void A6MidiInputRouter::storeIncomingRawValue (int row, int value, bool highlight) noexcept
{
    const auto index = (size_t) row;
    link.pendingIncomingRawValues[index].exchange (mapIncomingRawValueForControl (a6Parameters[index], value));
    if (highlight)
        link.pendingIncomingHighlightFlags[index].exchange (true);
}

void A6MidiInputRouter::logDecodedNrpn (const A6DecodedNrpn& decoded, Gates gates)
{
    // Callers pass every NRPN without testing the gate themselves. Returning here comes before any
    // text is built, which keeps the path free of string work while the monitor is off.
    if (! gates.monitoring)
        return;
    queueMonitorLine (A6MonitorLines::makeDecodedNrpnLogLine (
        decoded, link.lastSentNrpn.load(), link.lastSentNrpnValue.load(),
        selectedDigitalEffect != nullptr ? selectedDigitalEffect->load() : -1));
}

//==============================================================================
int A6MidiInputRouter::findParameterRowForNrpn (int nrpn) noexcept
{
    // The callers include public lookups with arbitrary numbers, so the range is checked before
    // the array is indexed.
    if (nrpn < 0 || nrpn >= nrpnCount)
        return -1;
    return parameterRouting().rowForNrpn[(size_t) nrpn];
}

std::vector<int> A6MidiInputRouter::findControlIndicesByNrpn (int nrpn)
{
    std::vector<int> indices;
    if (const auto row = findParameterRowForNrpn (nrpn); row >= 0)
        indices.push_back (row);
    return indices;
}

int A6MidiInputRouter::mapIncomingRawValueForControl (const A6ParameterInfo& parameter, int raw) noexcept
{
    // A string_view must not be built from a null pointer, so a missing id becomes empty text and
    // falls through to the unchanged raw value.
    const std::string_view id (parameter.id != nullptr ? parameter.id : "");
    const auto minimum = parameter.rawMin;
    const auto maximum = parameter.rawMax;

    // jlimit needs its lower bound first; ordering the two limits keeps that true for a row whose
    // rawMin is above its rawMax.
    if (id == "performance.arp.length")
        return juce::jlimit (juce::jmin (minimum, maximum), juce::jmax (minimum, maximum), raw);

    if (id.starts_with ("env") && id.ends_with (".keybase"))
    {
        // A value already inside the row's range is taken as it is, so small values are never
        // scaled: for a 0..127 row, 100 stays 100.
        if (raw <= maximum)
            return juce::jmax (raw, minimum);

        // The synth sent a full-scale value for a 0..127 row.
        const auto scale = raw < 4096 ? 4095 : 16383;
        const auto x = juce::jlimit (0, scale, raw);
        // Multiplied as double before dividing, then rounded. For a 0..127 row, raw 2048 uses
        // scale 4095: 127 * 2048 / 4095 = 63.5 and a little, giving 64. Raw 8192 uses 16383 and
        // also gives 64.
        const auto scaled = (int) std::lround ((double) (maximum - minimum) * x / scale + minimum);
        return juce::jlimit (minimum, maximum, scaled);
    }

    // Other rows get the value unchanged, without being held to rawMin..rawMax.
    return raw;
}

int A6MidiInputRouter::getOsc2ToOsc1FmTargets (int assign) noexcept
{
    // No ASSIGN value means no targets, so only the soft amount is written.
    if (assign < 0)
        return 0;
    if (assign >= 3584)
        return linFmTarget | expFmTarget | pwmTarget;

    struct Point
    {
        int raw;
        int targets;
    };
    static constexpr std::array<Point, 7> lowerPoints { {
        { 0, 0 },
        { 513, linFmTarget },
        { 1025, expFmTarget },
        { 1536, pwmTarget },
        { 2050, linFmTarget | expFmTarget },
        { 2561, linFmTarget | pwmTarget },
        { 3073, expFmTarget | pwmTarget },
    } };

    // Nearest point, the lower on a tie; 3584 wins only when strictly nearer.
    auto best = lowerPoints[0];
    // The strict comparison keeps the earlier point on a tie: 769 is 256 away from both 513 and
    // 1025 and stays with LIN FM.
    for (const auto& point : lowerPoints)
        if (std::abs (assign - point.raw) < std::abs (assign - best.raw))
            best = point;
    // 3328 is 255 from 3073 and 256 from 3584, so it keeps EXP FM and PWM; 3329 reverses the
    // distances and selects all three.
    if (std::abs (assign - 3584) < std::abs (assign - best.raw))
        return linFmTarget | expFmTarget | pwmTarget;
    return best.targets;
}

bool A6MidiInputRouter::queueIncomingOsc2ToOsc1FmSoftAmount (int value, bool highlight) noexcept
{
    const auto& routing = parameterRouting();
    // The soft amount is written whatever ASSIGN says. It goes straight to the pending slot, so
    // its highlight flag is not raised here.
    if (isTableRow (routing.softAmountRow))
        link.pendingIncomingRawValues[(size_t) routing.softAmountRow].exchange (
            mapIncomingRawValueForControl (a6Parameters[(size_t) routing.softAmountRow], value));

    const auto assign = assignCurrentRaw != nullptr && isTableRow (routing.assignRow)
                            ? assignCurrentRaw->load (std::memory_order_relaxed)
                            : -1;
    const auto targets = getOsc2ToOsc1FmTargets (assign);

    // With ASSIGN at 2050 the targets are 1 | 2, so the LIN FM and EXP FM rows both get the value
    // and PWM is left alone. Each row maps the value for itself.
    for (const auto& [target, row] : { std::pair { linFmTarget, routing.linFmRow },
                                       std::pair { expFmTarget, routing.expFmRow },
                                       std::pair { pwmTarget, routing.pwmRow } })
        if ((targets & target) != 0 && isTableRow (row))
            storeIncomingRawValue (row, value, highlight);

    return true;
}

//==============================================================================
juce::String A6MidiInputRouter::describeProgramSelection (int bank, int program)
{
    // The bank is checked before bankIds is indexed; any other number, negative ones included, is
    // written out as text.
    const auto label = A6Library::isProgramBank (bank) || A6Library::isMixBank (bank)
                           ? juce::String (A6Library::bankIds[(size_t) bank])
                           : "bank " + juce::String (bank);
    return label + " " + A6LogText::threeDigits (juce::jlimit (0, 127, program));
}

juce::String A6MidiInputRouter::describeBank (int bank)
{
    const auto text = describeProgramSelection (bank, 0);
    // Cutting at the last space removes only the program number, so a label that has spaces
    // survives: "bank 7 000" becomes "bank 7".
    return text.substring (0, text.lastIndexOfChar (' '));
}

bool A6MidiInputRouter::shouldIgnoreConflictingIncomingProgramSelection (int bank, int program,
                                                                         const char* source) const
{
    if (! link.appSelectionGuardActive.load() || time.currentTimeMillis() >= link.appSelectionGuardDeadlineMs.load())
        return false;

    const auto guardedBank = link.appSelectionGuardBank.load();
    const auto guardedProgram = link.appSelectionGuardProgram.load();
    // A guard without a full bank and program has nothing to contradict, and a selection equal to
    // the guarded one is no conflict.
    if (guardedBank < 0 || guardedProgram < 0 || (bank == guardedBank && program == guardedProgram))
        return false;

    if (link.logEnabled.load())
        link.monitorLines.queueMonitorLine ("Ignored incoming " + juce::String (source) + " selection "
                                            + describeProgramSelection (bank, program) + " because the app just selected "
                                            + describeProgramSelection (guardedBank, guardedProgram) + ".\n");
    return true;
}

void A6MidiInputRouter::queueIncomingBankSelection (int channel, int value)
{
    int bank = -1;
    // The Program channel is tested first, so if both selections share one channel the value is
    // read as a Program bank.
    if (channel == link.programSelectChannel.load())
    {
        if (value < 0 || value > 2)
            return;
        bank = value;
    }
    else if (channel == link.mixSelectChannel.load())
    {
        if (value < 0 || value > 1)
            return;
        // Mix banks follow the three Program banks in the selector: values 0 and 1 become banks 3
        // and 4.
        bank = value + 3;
    }
    else
    {
        return;
    }

    const auto monitoring = link.logEnabled.load() && link.midiInputMonitorEnabled.load();
    // Choosing a different bank on the synth while the guard holds ends the guard, so the program
    // change that follows is not judged against the app's older selection. The same bank leaves it
    // standing.
    if (link.appSelectionGuardActive.load() && time.currentTimeMillis() < link.appSelectionGuardDeadlineMs.load()
        && bank != link.appSelectionGuardBank.load())
    {
        if (monitoring)
            queueMonitorLine ("Accepted incoming A6 Bank Select as a hardware selection override.\n");
        link.clearAppSelectionGuard();
    }

    // Only the log is written here. The bank byte was stored by handleSynthControlChange and takes
    // effect when handleProgramChange asks for it.
    if (monitoring)
        queueMonitorLine ("Received A6 Bank Select: ch=" + juce::String (channel) + " bank=" + juce::String (value)
                          + " -> " + A6Library::bankIds[(size_t) bank]
                          + ". Waiting for Program Change before moving the bottom-bar selector.\n");
}

//==============================================================================
int A6MidiInputRouter::bankForProgramChange (int channel) noexcept
{
    const auto index = (size_t) (channel - 1);
    const auto selectedBank = library.selectedBankIndex.load();
    // The exchange uses up the bank select, so it counts for one program change. A later one
    // without a new bank select stays in the selected bank.
    if (! link.bankSelectReceived[index].exchange (false))
        return selectedBank;

    int raw = -1;
    switch (link.bankSelectType.load())
    {
        case 1:
            raw = link.receivedBankSelectMsb[index].load();
            break;
        case 2:
            raw = link.receivedBankSelectLsb[index].load();
            break;
        default:
        {
            // For the remaining types the LSB wins if there is one, and the MSB is only the
            // fallback.
            const auto lsb = link.receivedBankSelectLsb[index].load();
            raw = lsb >= 0 ? lsb : link.receivedBankSelectMsb[index].load();
            break;
        }
    }

    if (raw < 0)
        return selectedBank;
    if (channel == link.programSelectChannel.load())
        return raw <= 2 ? raw : selectedBank;
    // The caller has already ruled out other channels, so this is the Mix channel: 1 gives bank 4,
    // while 2 is out of range and keeps the selected bank.
    return raw <= 1 ? raw + 3 : selectedBank;
}

void A6MidiInputRouter::handleProgramChange (int channel, int program, Gates gates)
{
    // Tested before bankForProgramChange, which uses up the channel's bank select.
    if (channel != link.programSelectChannel.load() && channel != link.mixSelectChannel.load())
    {
        if (gates.monitoring)
            queueMonitorLine ("Ignored Program Change on ch=" + juce::String (channel) + " program="
                              + A6LogText::threeDigits (program)
                              + " because it does not match the A6 Program or Mix select channel.\n");
        return;
    }

    const auto bank = bankForProgramChange (channel);
    const auto now = time.currentTimeMillis();

    // The two program changes of a loaded-program activation come back.
    if (const auto deadline = link.activationEchoDeadlineMs.load(); deadline > 0)
    {
        if (now >= deadline)
        {
            link.clearActivationEcho();
        }
        else if (link.activationEchoBank.load() == bank
                 && (program == link.activationEchoProgramA.load() || program == link.activationEchoProgramB.load()))
        {
            if (gates.monitoring)
                queueMonitorLine ("Ignored echoed A6 Program Change from loaded Program activation refresh: "
                                  + describeProgramSelection (bank, program) + ".\n");
            // Program B ends the wait. Program A leaves it open, so the B that is still to come is
            // recognised as well.
            if (program == link.activationEchoProgramB.load())
                link.clearActivationEcho();
            link.clearIncomingSelection();
            return;
        }
    }

    if (link.appSelectionGuardActive.load() && now < link.appSelectionGuardDeadlineMs.load())
    {
        const auto guardedBank = link.appSelectionGuardBank.load();
        const auto guardedProgram = link.appSelectionGuardProgram.load();
        // The guard serves one program change: the first to arrive before the deadline clears it,
        // whether it matches and is dropped as the echo or differs and is accepted as a choice
        // made on the synth.
        link.clearAppSelectionGuard();
        if (bank == guardedBank && program == guardedProgram)
        {
            if (gates.monitoring)
                queueMonitorLine ("Ignored echoed A6 Program Change for app-selected "
                                  + describeProgramSelection (bank, program) + ".\n");
            return;
        }
        if (gates.monitoring)
            queueMonitorLine ("Accepted incoming A6 Program Change as a hardware selection override: "
                              + describeProgramSelection (bank, program) + ".\n");
    }
    link.clearAppSelectionGuard();

    if (shouldIgnoreConflictingIncomingProgramSelection (bank, program, "A6 Program Change"))
    {
        link.clearIncomingSelection();
        return;
    }

    const auto programBank = A6Library::isProgramBank (bank);
    // The last field is true only for a Program bank; as the log text below says, a Mix bank
    // requests no Program dump.
    link.publishIncomingSelection ({ bank, program, false, programBank });

    if (gates.logging)
    {
        juce::String line = "Queued app Program selection from incoming A6 Program Change: ch=" + juce::String (channel)
                            + " bank=" + juce::String (bank) + " program=" + A6LogText::threeDigits (program);
        if (programBank)
            line << ".\n";
        else
            line << ". No Program dump will be requested because "
                 << (bank >= 0 ? "Mix banks do not use the Program edit-buffer refresh"
                               : "this bank is not eligible for automatic Program edit-buffer refresh")
                 << ".\n";
        queueMonitorLine (line);
    }
}

A6MidiInputRouter::ReportedSelectionDecision
A6MidiInputRouter::decideReportedSelection (const A6MidiLinkState::ReportedSelection& report, int selectedBank,
                                            int selectedSlot) const
{
    if (report.bank < 0 || report.program < 0)
        return ReportedSelectionDecision::nothing;
    if (report.bank >= A6Library::bankCount)
        return ReportedSelectionDecision::bankOutsideSelector;

    // While the guard holds, a report must match two things: the slot the caller passes as
    // selected, tested first, and the selection stored in the guard, tested after it.
    const auto guardHolds = link.appSelectionGuardActive.load()
                            && time.currentTimeMillis() < link.appSelectionGuardDeadlineMs.load();
    if (guardHolds && (report.bank != selectedBank || report.program != juce::jlimit (0, 127, selectedSlot)))
        return ReportedSelectionDecision::differsFromSelectedSlot;

    if (shouldIgnoreConflictingIncomingProgramSelection (report.bank, report.program, "queued A6"))
        return ReportedSelectionDecision::conflictsWithAppSelection;

    return ReportedSelectionDecision::follow;
}

//==============================================================================
void A6MidiInputRouter::beginBankRead (int bank, int mode)
{
    library.clearBankReadBuffer();
    library.bankReadBank.store (bank);
    library.bankReadReceivedCount.store (0);
    link.bankReadMode.store (mode);
    // Raised last because handleSysex files stored Programs only while this flag is set. Raised
    // earlier, a dump on an input thread could be filed into the old buffer or counted before the
    // reset.
    link.bankReadInProgress.store (true);
}

juce::String A6MidiInputRouter::readA6PatchName (const std::vector<uint8_t>& payload)
{
    return juce::String::fromUTF8 (A6Sysex::readPatchName (payload).c_str());
}
