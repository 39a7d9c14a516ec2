/*
 * Turns parameter and interface edits into NRPN messages and requests the current program from the
 * synth. Both value paths end in sendNrpnIfValid, the one place where an NRPN is range-checked and
 * its four messages leave. Table rows go through sendParameterValue; settings addressed by number
 * go through sendInterfaceNrpn, which informs the rest of the window first and may arm a delayed
 * repeat. Sends are recorded in the shared link state only after the bytes have gone out. Delayed
 * work carries a generation number, so that a newer send or request makes older timers do nothing.
 */
#include "data/midi/A6MidiOutputPath.h"

#include "data/control/A6MidiControlTargets.h"
#include "data/params/A6ValueCurves.h"

#include <functional>
#include <string_view>

namespace
{
constexpr const char* noOutputSentence = "No MIDI output is open. Open the A6 MIDI output first.\n";

// The three switches that "Post Filter Sources" stands for, in send order.
struct PostFilterSourceSwitch
{
    const char* name;
    int nrpn;
    // Bit position of this switch in the 0..7 index.
    int shift;
    // Id under which the switch is reported to the host.
    const char* targetId;
};

// Index 5 is binary 101: sine 1 on, sine 2 off, ring mod on.
constexpr std::array<PostFilterSourceSwitch, 3> postFilterSourceSwitches { {
    { "PRE-FILTER SOURCE OSC 1 SINE", 2610, 0, "postfilter.source.osc1sine" },
    { "PRE-FILTER SOURCE OSC 2 SINE", 2611, 1, "postfilter.source.osc2sine" },
    { "PRE-FILTER SOURCE RING MOD", 2612, 2, "postfilter.source.ringmod" },
} };

bool isDigitalEffectParameterNrpn (int nrpn) noexcept
{
    return nrpn >= A6MidiLinkState::firstDigitalEffectNrpn && nrpn <= A6MidiLinkState::lastDigitalEffectNrpn;
}

// Sends must not allocate, and the envelope test takes a juce::String: the
// rows of the table are tested once, anything else each time.
bool isEnvelopeRow (const A6ParameterInfo& info)
{
    // Filled on the first call and only read after that.
    static const auto envelopeRows = []
    {
        std::array<bool, a6ParameterCount> rows {};
        for (size_t i = 0; i < a6ParameterCount; ++i)
            rows[i] = isA6EnvelopeParameterId (a6Parameters[i].id);
        return rows;
    }();

    const auto* row = &info;
    // std::less orders even pointers into unrelated objects, which a plain < does not promise. A
    // copy of a row held elsewhere therefore fails this range test and takes the string test
    // below.
    if (! std::less<> {}(row, a6Parameters.data()) && std::less<> {}(row, a6Parameters.data() + a6ParameterCount))
        return envelopeRows[(size_t) (row - a6Parameters.data())];
    return isA6EnvelopeParameterId (info.id);
}

juce::String describeControllerBytes (int nrpn, int value)
{
    juce::String text;
    text << " cc=[99:" << ((nrpn >> 7) & 0x7F) << " 98:" << (nrpn & 0x7F) << " 6:" << ((value >> 7) & 0x7F)
         << " 38:" << (value & 0x7F) << "]";
    return text;
}
} // namespace

// Only references are kept, so the link state, the time source and the environment must outlive
// this object.
A6MidiOutputPath::A6MidiOutputPath (A6MidiLinkState& linkState, A6TimeSource& timeSource, Environment& env)
    : link (linkState)
    , time (timeSource)
    , environment (env)
{
}

uint8_t A6MidiOutputPath::controllerStatusFor (int channel) noexcept
{
    // Channel 1 gives 0xB0 and channel 16 gives 0xBF; channel 0 is held to 1 and also gives 0xB0.
    return static_cast<uint8_t> (0xB0 | (juce::jlimit (1, 16, channel) - 1));
}

// Each number is split into two 7-bit halves, high half first. NRPN 2610 with value 300 becomes
// 99:20, 98:50, 6:2, 38:44. Larger numbers are masked here, not refused, so the range check has to
// come before this call.
std::array<A6MidiOutputPath::ShortMessage, 4> A6MidiOutputPath::makeNrpnMessages (int channel, int nrpn,
                                                                                  int value) noexcept
{
    const auto status = controllerStatusFor (channel);
    const auto bits = static_cast<unsigned> (nrpn);
    const auto data = static_cast<unsigned> (value);
    return { {
        { status, 99, static_cast<uint8_t> ((bits >> 7) & 0x7F) },
        { status, 98, static_cast<uint8_t> (bits & 0x7F) },
        { status, 6, static_cast<uint8_t> ((data >> 7) & 0x7F) },
        { status, 38, static_cast<uint8_t> (data & 0x7F) },
    } };
}

int A6MidiOutputPath::postFilterSourceIndexForRaw (int raw) noexcept
{
    // round (raw x 7 / 4095), halves up, in integers.
    const auto clamped = juce::jlimit (0, 4095, raw);
    // Adding half the divisor before dividing rounds to the nearest step: 292 gives 8183 / 8190 =
    // 0, 293 gives 8197 / 8190 = 1, and 4095 gives 7.
    return (clamped * 14 + 4095) / 8190;
}

bool A6MidiOutputPath::isLogging() const
{
    return link.logEnabled.load();
}

void A6MidiOutputPath::appendLog (const juce::String& text)
{
    // Keeps the rule that appendLogUnchecked is called only while logging is on. Callers that use
    // it directly test isLogging themselves.
    if (text.isNotEmpty() && isLogging())
        environment.appendLogUnchecked (text);
}

//==============================================================================
void A6MidiOutputPath::sendNrpn (int channel, int nrpn, int value)
{
    sendNrpnIfValid (channel, nrpn, value);
}

// The result tells whether the NRPN was in range, not whether an output took the messages. Callers
// use it to skip their bookkeeping for a number that was refused.
bool A6MidiOutputPath::sendNrpnIfValid (int channel, int nrpn, int value)
{
    if (nrpn < 0 || nrpn > maxNrpn)
    {
        if (environment.isDiagnosticMode())
            appendLog ("Did not send NRPN " + juce::String (nrpn) + ": NRPN numbers run from 0 to 16383.\n");
        return false;
    }

    value = juce::jlimit (0, maxNrpn, value);
    for (const auto& message : makeNrpnMessages (channel, nrpn, value))
        environment.sendMidiMessageNow (message.data(), (int) message.size());

    // Like the lines of its four messages, the summary appears only for an
    // NRPN that went somewhere.
    if (isLogging() && link.midiOutputMonitorEnabled.load() && environment.isMidiOutputAvailable())
    {
        juce::String line ("MIDI Output NRPN: ch=");
        line << channel << " parameter=" << nrpn << " [" << ((nrpn >> 7) & 0x7F) << "*128+" << (nrpn & 0x7F)
             << "] raw=" << value << " [" << ((value >> 7) & 0x7F) << "*128+" << (value & 0x7F) << "]\n";
        link.monitorLines.queueMonitorLine (line);
    }
    return true;
}

//==============================================================================
void A6MidiOutputPath::sendParameterValue (const A6ParameterInfo& info, int raw)
{
    // A negative NRPN marks a row that has no synth parameter behind it.
    if (info.nrpn < 0)
    {
        appendLog (juce::String (info.name) + " is present for layout testing but is not wired to an A6 NRPN yet.\n");
        return;
    }

    if (! environment.isMidiOutputAvailable())
    {
        appendLog (noOutputSentence);
        return;
    }

    // The row's own NRPN is not sent. Each switch takes the full interface path, so the host and
    // the macro mirror hear of the three separately, and the last sent NRPN ends up as 2612.
    if (std::string_view (info.id) == "postfilter.noiseext")
    {
        const auto index = postFilterSourceIndexForRaw (raw);
        for (const auto& source : postFilterSourceSwitches)
            sendInterfaceNrpn (source.name, source.nrpn, (index >> source.shift) & 1, false, {}, source.targetId);
        return;
    }

    const auto channel = link.getSendChannel();
    // The held value, not the raw one, is what gets sent, recorded and logged.
    const auto value = raw < info.rawMin ? info.rawMin : juce::jmin (raw, info.rawMax);
    if (! sendNrpnIfValid (channel, info.nrpn, value))
        return;

    link.lastSentNrpn.store (info.nrpn);
    link.lastSentNrpnValue.store (value);
    if (isEnvelopeRow (info))
        link.recordEnvelopeSend (info.nrpn, time.getMillisecondCounter());

    // Logging is tested before the line is built, so an ordinary send with the log off creates no
    // string here.
    if (environment.isDiagnosticMode() && isLogging())
    {
        juce::String line ("Sent NRPN to A6: ch=");
        line << channel << " parameter=" << info.nrpn << " name=\"" << info.name << "\" value=" << value
             << describeControllerBytes (info.nrpn, value) << "\n";
        environment.appendLogUnchecked (line);
    }
}

//==============================================================================
void A6MidiOutputPath::sendInterfaceNrpn (const juce::String& name, int nrpn, int value, bool updateDetails,
                                          juce::String valueText, juce::String targetId)
{
    // Held to range first, so that the sidebar, the macros, the host and the synth all start from
    // the same number.
    value = juce::jlimit (0, maxNrpn, value);
    // Read once, so the preset assignment and the re-send below follow the same answer. A running
    // preset transmission sends digital-effect values itself, and those must neither clear the
    // assignment nor arm repeats.
    const auto wedgeRunning = environment.isEmbeddedWedgePresetTransmissionRunning();

    if (! wedgeRunning
        && (nrpn == digitalEffectSelectionNrpn
            || (nrpn >= firstDigitalEffectGridNrpn && nrpn <= A6MidiLinkState::lastDigitalEffectNrpn)))
        environment.clearCurrentWedgePresetAssignment ("digital-effect value sent");

    if (updateDetails)
        environment.updateInterfaceParameterInfo (name, nrpn, value, 0, maxNrpn, valueText, targetId, true);

    environment.updateMacroMirrorForInterfaceParameter (nrpn, value);

    // Only the host report is capped at 4095: a value of 5000 is reported as 4095 but sent as
    // 5000.
    const auto reported = juce::jmin (value, 4095);
    if (targetId.isNotEmpty())
        environment.reportToHost (targetId, reported);
    else if (nrpn >= 0)
        environment.reportToHost (A6MidiControlTargets::getMidiControlInterfaceTargetId (nrpn), reported);

    // The window and the host have been informed by now, so an edit made without an output still
    // shows there. What follows concerns real sends only.
    if (! environment.isMidiOutputAvailable())
    {
        appendLog (noOutputSentence);
        return;
    }

    const auto channel = link.getSendChannel();
    // This must stay ahead of the scheduling below, or it would also cancel a re-send armed by
    // this same call.
    if (nrpn == digitalEffectSelectionNrpn)
    {
        // A new effect makes every pending settled re-send stale.
        for (auto& generation : link.digitalEffectResendGenerations)
            generation.fetch_add (1);
    }

    if (! sendNrpnIfValid (channel, nrpn, value))
        return;

    if (isDigitalEffectParameterNrpn (nrpn) && ! wedgeRunning)
        scheduleDigitalEffectFinalResend (nrpn, value);

    link.lastSentNrpn.store (nrpn);
    link.lastSentNrpnValue.store (value);
    link.recordInterfaceSend (nrpn, value, time.getMillisecondCounter());

    environment.updateEffectMappingCurrentNrpnLabel (name, nrpn, value);

    if (environment.isDiagnosticMode() && isLogging())
    {
        juce::String line ("Sent interface NRPN to A6: ch=");
        line << channel << " action=\"" << name << "\" parameter=" << nrpn << " value=" << value
             << describeControllerBytes (nrpn, value) << "\n";
        environment.appendLogUnchecked (line);
    }
}

void A6MidiOutputPath::scheduleDigitalEffectFinalResend (int nrpn, int value)
{
    if (! isDigitalEffectParameterNrpn (nrpn))
        return;

    // The range check above keeps this index from going negative.
    const auto index = (size_t) (nrpn - A6MidiLinkState::firstDigitalEffectNrpn);
    // fetch_add returns the old count, so adding one gives this call's own generation. Three quick
    // moves of one parameter from 0 take 1, 2 and 3, and only the timer holding 3 still matches
    // when it fires.
    const auto generation = link.digitalEffectResendGenerations[index].fetch_add (1) + 1;

    time.callAfterDelay (settledResendDelayMs,
                         [self = juce::WeakReference<A6MidiOutputPath> (this), nrpn, value, index, generation]
                         {
                             // The weak reference gives null when the path was destroyed during
                             // the delay.
                             auto* path = self.get();
                             if (path == nullptr
                                 || path->link.digitalEffectResendGenerations[index].load() != generation
                                 || path->environment.isEmbeddedWedgePresetTransmissionRunning()
                                 || ! path->environment.isMidiOutputAvailable())
                                 return;

                             // Goes straight to the low-level send, since sendInterfaceNrpn would
                             // arm another repeat each time. The channel is read now, so a channel
                             // changed during the delay is respected.
                             if (! path->sendNrpnIfValid (path->link.getSendChannel(), nrpn, value))
                                 return;
                             path->link.lastSentNrpn.store (nrpn);
                             path->link.lastSentNrpnValue.store (value);
                             path->link.recordInterfaceSend (nrpn, value, path->time.getMillisecondCounter());

                             if (path->environment.isDiagnosticMode())
                                 path->appendLog ("Re-sent settled Digital Effects NRPN: parameter="
                                                  + juce::String (nrpn) + " value=" + juce::String (value) + "\n");
                         });
}

//==============================================================================
void A6MidiOutputPath::requestA6ProgramEditBufferRefresh (const juce::String& reason, int requestId, int readbackId)
{
    // Without an output no request is marked pending and no time-out is armed; the request id is
    // put back to -1.
    if (! environment.isMidiOutputAvailable())
    {
        link.setPendingEditBufferRequestId (-1);
        appendLog ("No MIDI output is open. Cannot refresh the current A6 Program edit buffer.\n");
        return;
    }

    link.setPendingEditBufferRequestId (requestId, readbackId);

    // A plain refresh also starts the settle count and the hold-off, and drops interface values
    // still queued. A readback, with an id of 0 or more, leaves all three alone.
    if (requestId < 0)
    {
        link.programChangeSettleTicks.store (editBufferSettleTicks);
        link.raiseInterfaceNrpnHoldOff (time.currentTimeMillis() + interfaceHoldOffMs);
        link.clearPendingInterfaceNrpns();
    }

    // Raised before the request leaves, so that no answer can arrive while the flag is still down.
    link.editBufferRefreshPending.store (true);
    environment.sendMidiMessageNow (programEditBufferRequest.data(), (int) programEditBufferRequest.size());
    appendLog ("Requested A6 Program edit buffer " + reason + ".\n");

    armEditBufferSafetyTimeout (reason, requestId, readbackId);
}

void A6MidiOutputPath::armEditBufferSafetyTimeout (const juce::String& reason, int requestId, int readbackId)
{
    // A newer request takes a new generation, which leaves the timers of earlier ones without
    // effect.
    const auto generation = link.editBufferRequestGeneration.fetch_add (1) + 1;

    time.callAfterDelay (editBufferSafetyTimeoutMs,
                         [self = juce::WeakReference<A6MidiOutputPath> (this), generation, requestId, readbackId, reason]
                         {
                             auto* path = self.get();
                             if (path == nullptr || path->link.editBufferRequestGeneration.load() != generation)
                                 return;

                             // The exchange succeeds only if the flag is still up, and lowers it
                             // in the same step. If the request has already ended, nothing is
                             // cleared or logged.
                             auto pending = true;
                             if (! path->link.editBufferRefreshPending.compare_exchange_strong (pending, false))
                                 return;

                             path->link.clearPendingEditBufferRequestIdIf (requestId, readbackId);
                             path->appendLog ("Timed out waiting for the A6 Program edit buffer " + reason + ".\n");
                         });
}
