/*
 * Decodes control change messages from a controller into assignment events, or into learn
 * candidates while learning is armed. handleControllerMidiMessage filters by status and channel,
 * then the play or learn path tries NRPN/RPN data entry, 14-bit pairs and plain 7-bit CCs as the
 * decode mode allows. Parameter selections, the kind selected last and the MSBs of CC 0 to 31 are
 * remembered per channel, so a result depends on the messages before it. Both paths end in
 * queueMidiControlEvent, which picks the queue.
 */
#include "data/control/A6ControllerMidiControlDecoder.h"

namespace
{
// Relaxed order keeps each load and store whole but sets no order between different atomics:
// seeing a new value in one does not mean that earlier stores to another are visible.
constexpr auto controllerStateOrder = std::memory_order_relaxed;

bool controllerStateHasParameter (const A6MidiLinkState::NrpnState& state)
{
    return state.hasParameter();
}

// Gives the selected parameter as an MSB/LSB pair, or nothing while none is selected, so callers
// need not interpret the stored markers themselves.
std::optional<std::pair<int, int>> controllerStateParameter (const A6MidiLinkState::NrpnState& state)
{
    if (! controllerStateHasParameter (state))
        return std::nullopt;
    return std::pair { state.parameterMsb.load (controllerStateOrder), state.parameterLsb.load (controllerStateOrder) };
}

// Parameter 127/127 is the null parameter: it clears the whole selection.
void selectControllerParameterHalf (A6MidiLinkState::NrpnState& state, bool msb, int value)
{
    (msb ? state.parameterMsb : state.parameterLsb).store (value, controllerStateOrder);
    // Data bytes belong to the old parameter. With both cleared, a CC 38 straight after a new
    // selection cannot combine with the previous parameter's MSB.
    state.dataMsb.store (-1, controllerStateOrder);
    state.dataLsb.store (-1, controllerStateOrder);
    // Checked after either half is stored, so the null parameter is recognised in whichever order
    // its two halves arrive.
    if (state.parameterMsb.load (controllerStateOrder) == 127 && state.parameterLsb.load (controllerStateOrder) == 127)
        state.reset();
}
} // namespace

// The queues, the two settings and the link state are used by reference and must outlive this
// decoder. The settings are loaded as messages arrive, so a change of mode or channel needs no
// call here.
A6ControllerMidiControlDecoder::A6ControllerMidiControlDecoder (A6MidiControlQueues& queuesToFill,
                                                                const A6TimeSource& timeSource,
                                                                const std::atomic<int>& listenChannelToUse,
                                                                const std::atomic<int>& decodeModeToUse,
                                                                const A6MidiLinkState& linkState)
    : queues (queuesToFill),
      time (timeSource),
      listenChannel (listenChannelToUse),
      decodeMode (decodeModeToUse),
      link (linkState)
{
    // -1 marks a controller whose MSB has not been seen; 0 could not, as it is a valid MSB.
    for (auto& channel : fourteenBitCcMsbValues)
        for (auto& msb : channel)
            msb.store (-1);
}

// Forgets all selections, data bytes and MSBs and empties the queues. The synth's own selections
// in link are left alone, as they are only read here.
void A6ControllerMidiControlDecoder::reset()
{
    for (auto& state : controllerNrpnStates)
        state.reset();
    for (auto& state : controllerRpnStates)
        state.reset();
    for (auto& kind : controllerDataEntryKinds)
        kind.store (dataEntryNone, controllerStateOrder);
    for (auto& channel : fourteenBitCcMsbValues)
        for (auto& msb : channel)
            msb.store (-1, controllerStateOrder);
    queues.clear();
}

void A6ControllerMidiControlDecoder::handleControllerMidiMessage (const uint8_t* bytes, int size)
{
    // The first byte must be a control change status, since the channel is taken from it; data
    // bytes sent without their status byte are ignored.
    if (bytes == nullptr || size < 3 || (bytes[0] & 0xF0) != 0xB0)
        return;
    // Channels count from 1 from here on, and the per-channel arrays are indexed with channel - 1:
    // status 0xB2 is channel 3 at index 2.
    const auto channel = (bytes[0] & 0x0F) + 1;
    const auto listen = listenChannel.load();
    // A listen setting outside 1..16 lets every channel through.
    if (listen >= 1 && listen <= 16 && channel != listen)
        return;
    const auto controller = bytes[1] & 0x7F;
    const auto value = bytes[2] & 0x7F;
    if (queues.learnArmed.load())
        runLearnPath (channel, controller, value);
    else
        runPlayPath (channel, controller, value);
}

void A6ControllerMidiControlDecoder::runPlayPath (int channel, int controller, int value)
{
    switch (decodeMode.load())
    {
        case sevenBitMode:
            queueSevenBitCcMidiControlEvent (channel, controller, value, false);
            break;
        // The result is ignored on purpose of the mode: an MSB is only stored, and a CC from 64 up
        // queues nothing.
        case fourteenBitMode:
            updateFourteenBitCcMidiControlState (channel, controller, value);
            break;
        case nrpnMode:
            updateControllerDataEntryMidiControlState (channel, controller, value, true, false);
            break;
        case rpnMode:
            updateControllerDataEntryMidiControlState (channel, controller, value, false, true);
            break;
        default:
        {
            // Both run: a CC 38 on a selected NRPN is also the LSB of the pair 6/38.
            const auto consumed = updateControllerDataEntryMidiControlState (channel, controller, value, true, true);
            // Has to run even when the message was consumed, because it also stores MSBs. Folding
            // the call into the condition below would let short-circuiting skip that.
            const auto queued = updateFourteenBitCcMidiControlState (channel, controller, value);
            // Keeps data entry and selection controllers from appearing as plain CCs. For other
            // controllers, CC 7 is stored as an MSB and still queued as a 7-bit CC, while a
            // following CC 39 is queued only as the pair 7/39.
            const auto isDataEntryOrSelection = controller == 6 || controller == 38 || (controller >= 98 && controller <= 101);
            if (! consumed && ! queued && ! isDataEntryOrSelection)
                queueSevenBitCcMidiControlEvent (channel, controller, value, false);
            break;
        }
    }
}

void A6ControllerMidiControlDecoder::runLearnPath (int channel, int controller, int value)
{
    // Both kinds are enabled whatever the decode mode, so a complete NRPN or RPN can be learnt in
    // any of them.
    if (updateControllerDataEntryMidiControlState (channel, controller, value, true, true))
        return;
    if (controller >= 98 && controller <= 101)
        return;

    const auto index = (size_t) (channel - 1);
    if (controller == 6 || controller == 38)
    {
        // Reached when the kind selected last gave no event. The first source with a selected
        // parameter wins: the controller's NRPN, then the synth's, then the controller's RPN.
        // Short-circuiting keeps it to one candidate, and with no selection anywhere nothing is
        // learnt.
        if (! queueMidiControlLearnDataEntryEventFromState (A6MidiControlAssignment::nrpn, channel,
                                                            controllerNrpnStates[index], controller, value)
            && ! queueMidiControlLearnDataEntryEventFromState (A6MidiControlAssignment::nrpn, channel,
                                                               link.a6NrpnStates[index], controller, value))
            queueMidiControlLearnDataEntryEventFromState (A6MidiControlAssignment::rpn, channel,
                                                          controllerRpnStates[index], controller, value);
        return;
    }

    switch (decodeMode.load())
    {
        case fourteenBitMode:
            // Only a CC from 64 up is refused here, as it cannot belong to a pair; it is learnt as
            // a 7-bit CC instead.
            if (! queueFourteenBitMidiControlLearnEvent (channel, controller, value))
                queueSevenBitCcMidiControlEvent (channel, controller, value, false);
            break;
        case nrpnMode:
        case rpnMode:
            break;
        // 7-bit mode lands here too, as it has no case of its own. The mode still counts later,
        // since getAssignmentFromEvent passes it on with the event.
        default:
            // A CC below 64 may be one half of a 14-bit pair: its candidate
            // waits briefly for the other half.
            if (! updateFourteenBitCcMidiControlState (channel, controller, value))
                queueSevenBitCcMidiControlEvent (channel, controller, value, controller < 64);
            break;
    }
}

// Returns true when the message was used up: always for an enabled selection controller, and for
// CC 6 or 38 only when an event was queued. NRPN and RPN share those two data controllers, so the
// stored kind decides which selection they belong to.
bool A6ControllerMidiControlDecoder::updateControllerDataEntryMidiControlState (int channel, int controller,
                                                                                int value, bool nrpnEnabled,
                                                                                bool rpnEnabled)
{
    const auto index = (size_t) (channel - 1);
    auto& kind = controllerDataEntryKinds[index];
    if (nrpnEnabled && (controller == 99 || controller == 98))
    {
        selectControllerParameterHalf (controllerNrpnStates[index], controller == 99, value);
        kind.store (dataEntryNrpn, controllerStateOrder);
        return true;
    }
    if (rpnEnabled && (controller == 101 || controller == 100))
    {
        selectControllerParameterHalf (controllerRpnStates[index], controller == 101, value);
        kind.store (dataEntryRpn, controllerStateOrder);
        return true;
    }
    if (controller != 6 && controller != 38)
        return false;
    if (kind.load (controllerStateOrder) == dataEntryNrpn && nrpnEnabled)
        return emitControllerDataEntryMidiControlEvent (channel, A6MidiControlAssignment::nrpn,
                                                        controllerNrpnStates[index], controller, value);
    if (kind.load (controllerStateOrder) == dataEntryRpn && rpnEnabled)
        return emitControllerDataEntryMidiControlEvent (channel, A6MidiControlAssignment::rpn,
                                                        controllerRpnStates[index], controller, value);
    return false;
}

bool A6ControllerMidiControlDecoder::emitControllerDataEntryMidiControlEvent (int channel, int inputType,
                                                                              NrpnState& state, int controller,
                                                                              int value)
{
    if (! controllerStateHasParameter (state))
        return false;
    int eventValue = 0;
    if (controller == 38)
    {
        // An LSB before any MSB has no value to complete, so nothing is queued and the LSB is not
        // stored.
        if (state.dataMsb.load (controllerStateOrder) < 0)
            return false;
        state.dataLsb.store (juce::jmin (value, 127), controllerStateOrder);
        // The full value is MSB x 128 + LSB. CC 6 with 5 first queues 640, then CC 38 with 3
        // queues 643; a later CC 6 with 6 gives 771, as the 3 is kept.
        eventValue = state.dataMsb.load (controllerStateOrder) * 128 + state.dataLsb.load (controllerStateOrder);
    }
    else
    {
        // An NRPN sent with its MSB only reads as MSB x 128; a later CC 6
        // without a new selection reuses the last LSB.
        state.dataMsb.store (juce::jmin (value, 127), controllerStateOrder);
        eventValue = state.dataMsb.load (controllerStateOrder) * 128
                     + juce::jmax (state.dataLsb.load (controllerStateOrder), 0);
    }
    queueMidiControlEvent (makeEvent (inputType, channel, state.parameterMsb.load (controllerStateOrder),
                                      state.parameterLsb.load (controllerStateOrder),
                                      state.dataMsb.load (controllerStateOrder), eventValue));
    return true;
}

// Returns true only when an event was queued. Storing an MSB returns false, which lets callers
// still treat that message as a 7-bit CC.
bool A6ControllerMidiControlDecoder::updateFourteenBitCcMidiControlState (int channel, int controller, int value)
{
    if (channel < 1 || channel > 16)
        return false;
    auto& memory = fourteenBitCcMsbValues[(size_t) (channel - 1)];
    if (controller < 32)
    {
        memory[(size_t) controller].store (juce::jmin (value, 127), controllerStateOrder);
        return false;
    }
    if (controller >= 64)
        return false;
    // The MSB stays, so further LSBs reuse it.
    const auto msb = memory[(size_t) (controller - 32)].load (controllerStateOrder);
    // Without an MSB the LSB is left to the caller. After CC 1 with 64, CC 33 with 5 finds the MSB
    // at index 1 and queues 64 x 128 + 5 = 8197.
    if (msb < 0)
        return false;
    queueMidiControlEvent (makeEvent (A6MidiControlAssignment::fourteenBitCc, channel, controller - 32, controller,
                                      msb, msb * 128 + juce::jmin (value, 127)));
    return true;
}

void A6ControllerMidiControlDecoder::queueSevenBitCcMidiControlEvent (int channel, int controller, int value,
                                                                      bool mayBeFourteenBitHalf)
{
    // Multiplying by 129 spreads 0..127 over the 14-bit scale the other input types use: 64
    // becomes 8256 and 127 becomes 16383, where 128 would stop at 16256.
    auto event = makeEvent (A6MidiControlAssignment::sevenBitCc, channel, controller, 32, value,
                            juce::jmin (value, 127) * 129);
    event.mayBeFourteenBitHalf = mayBeFourteenBitHalf;
    queueMidiControlEvent (std::move (event));
}

// Builds a candidate without storing the incoming byte. The state is const because it may be the
// synth's selection in link, which this decoder must not change.
bool A6ControllerMidiControlDecoder::queueMidiControlLearnDataEntryEventFromState (int inputType, int channel,
                                                                                   const NrpnState& state,
                                                                                   int controller, int value)
{
    if (! controllerStateHasParameter (state))
        return false;
    // A half not received yet is stored as -1 and counts as 0 here, so unlike in play a CC 38
    // alone is enough: with value 7 it gives 0 x 128 + 7 = 7.
    const auto storedMsb = juce::jlimit (0, 127, state.dataMsb.load (controllerStateOrder));
    const auto storedLsb = juce::jlimit (0, 127, juce::jmax (state.dataLsb.load (controllerStateOrder), 0));
    const auto dataMsb = controller == 6 ? juce::jmin (value, 127) : storedMsb;
    const auto dataLsb = controller == 38 ? juce::jmin (value, 127) : storedLsb;
    queueMidiControlEvent (makeEvent (inputType, channel, state.parameterMsb.load (controllerStateOrder),
                                      state.parameterLsb.load (controllerStateOrder), dataMsb,
                                      dataMsb * 128 + dataLsb));
    return true;
}

bool A6ControllerMidiControlDecoder::queueFourteenBitMidiControlLearnEvent (int channel, int controller, int value)
{
    if (channel < 1 || channel > 16 || controller >= 64)
        return false;
    auto& memory = fourteenBitCcMsbValues[(size_t) (channel - 1)];
    if (controller < 32)
    {
        const auto msb = juce::jmin (value, 127);
        memory[(size_t) controller].store (msb, controllerStateOrder);
        // Unlike in play, the MSB alone yields an event at once: CC 7 with 100 names the pair 7/39
        // with value 12800.
        queueMidiControlEvent (makeEvent (A6MidiControlAssignment::fourteenBitCc, channel, controller,
                                          controller + 32, msb, msb * 128));
        return true;
    }
    // An MSB not seen yet is raised from -1 to 0, so CC 39 with 5 still names the pair 7/39, with
    // value 5.
    const auto msb = juce::jlimit (0, 127, memory[(size_t) (controller - 32)].load (controllerStateOrder));
    queueMidiControlEvent (makeEvent (A6MidiControlAssignment::fourteenBitCc, channel, controller - 32, controller,
                                      msb, msb * 128 + juce::jmin (value, 127)));
    return true;
}

void A6ControllerMidiControlDecoder::queueMidiControlEvent (A6MidiControl::PendingEvent event)
{
    // The one place that chooses between learning and playing, which is why both paths can share
    // the decoding methods. The flag is loaded again, so its value now counts, not the one that
    // chose the path.
    if (queues.learnArmed.load())
        queueMidiControlLearnCandidate (getAssignmentFromEvent (event), {}, event.mayBeFourteenBitHalf);
    else
        queues.queueEvent (event);
}

void A6ControllerMidiControlDecoder::queueMidiControlLearnCandidate (const A6MidiControlAssignment& assignment,
                                                                     const juce::String& targetHint,
                                                                     bool mayBeFourteenBitHalf)
{
    queues.queueLearnCandidate (assignment, targetHint, mayBeFourteenBitHalf, time.getMillisecondCounter());
}

// For NRPN and RPN, controller and controllerLsb hold the parameter's two halves; for the CC types
// they hold controller numbers. The event is stamped with the current time.
A6MidiControl::PendingEvent A6ControllerMidiControlDecoder::makeEvent (int inputType, int channel, int controller,
                                                                       int controllerLsb, int dataMsb,
                                                                       int value) const
{
    return A6MidiControl::makeEvent (inputType, channel, controller, controllerLsb, dataMsb, value,
                                     time.getMillisecondCounter());
}

// Lends the decoder's memory to the shared conversion through callbacks that read the atomics when
// called. They capture this, so the context must not be kept beyond the decoder's life.
A6MidiControl::Assignment
    A6ControllerMidiControlDecoder::getAssignmentFromEvent (const A6MidiControl::PendingEvent& event) const
{
    A6MidiControl::DecoderContext context;
    // Holds the mode to 1..5, so the conversion never sees a setting outside that range.
    context.decodeMode = juce::jlimit (1, 5, decodeMode.load());
    context.msbSeen = [this] (int channel, int msb)
    {
        // The range checks come first because the indexing relies on them. The callbacks below
        // index by channel - 1 directly and need a channel from 1 to 16.
        return channel >= 1 && channel <= 16 && msb >= 0 && msb < 32
               && fourteenBitCcMsbValues[(size_t) (channel - 1)][(size_t) msb].load (controllerStateOrder) >= 0;
    };
    context.dataEntryKind = [this] (int channel)
    { return controllerDataEntryKinds[(size_t) (channel - 1)].load (controllerStateOrder); };
    context.controllerNrpnParameter = [this] (int channel)
    { return controllerStateParameter (controllerNrpnStates[(size_t) (channel - 1)]); };
    context.controllerRpnParameter = [this] (int channel)
    { return controllerStateParameter (controllerRpnStates[(size_t) (channel - 1)]); };
    // Reads the synth's own selection, which the learn path also uses when the controller has sent
    // none.
    context.synthNrpnParameter = [this] (int channel)
    { return controllerStateParameter (link.a6NrpnStates[(size_t) (channel - 1)]); };
    return A6MidiControl::getAssignmentFromEvent (event, context);
}
