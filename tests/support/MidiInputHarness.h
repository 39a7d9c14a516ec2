/*
 * Feeds bytes to an A6MidiInputRouter and keeps the results where a test can read them. The send
 * functions all end in router.handleMidiMessage. Results are then read from link, as pending
 * parameter values, queued interface values and monitor text, or from received, which the router's
 * continuations fill. Work posted to the simulated clock waits for runPosted, so call that before
 * reading received. RecordingControllerDecoder stands apart: the harness holds none, and a test
 * that wants one supplies it.
 */
#pragma once

#include "SimulatedTimeSource.h"
#include "data/effects/WedgePresetEchoGuard.h"
#include "data/library/A6Library.h"
#include "data/midi/A6MidiInputRouter.h"
#include "data/midi/A6MidiLinkState.h"

#include <mutex>
#include <vector>

// The MIDI input path without a window: the link state, the library, a
// simulated clock and the router, with continuations that record what they
// receive when the clock runs posted work. Messages are handed over as bytes,
// one whole message per call, as a port or the host would.
using Bytes = std::vector<uint8_t>;

// Records what the router hands to the controller decoder.
struct RecordingControllerDecoder : A6ControllerMidiDecoder
{
    struct Candidate
    {
        A6MidiControlAssignment assignment;
        juce::String hint;
    };

    std::atomic<bool> learnArmed { false };
    // Guards both vectors while the decoder writes; a direct read takes no lock, so read them once
    // the sending threads have finished.
    std::mutex lock;
    std::vector<Bytes> controllerMessages;
    std::vector<Candidate> candidates;

    void handleControllerMidiMessage (const uint8_t* bytes, int size) override
    {
        const std::lock_guard guard (lock);
        controllerMessages.emplace_back (bytes, bytes + size);
    }
    bool isMidiLearnArmed() const override { return learnArmed.load(); }
    void queueMidiControlLearnCandidate (const A6MidiControlAssignment& assignment, const juce::String& hint,
                                         bool) override
    {
        const std::lock_guard guard (lock);
        candidates.push_back ({ assignment, hint });
    }
};

struct MidiInputHarness
{
    struct Received
    {
        std::vector<ProgramEditBufferDumpHandOff> decodedEditBuffers;
        std::vector<ProgramEditBufferDumpHandOff> failedEditBuffers;
        std::vector<A6MixEditBufferDumpHandOff> decodedMixes;
        int failedMixes = 0;
        int completedBankReads = 0;
    };

    // Members are built in declaration order. The link takes logEnabled, and the router takes the
    // link, library, clock and guard, so the router stays last.
    std::atomic<bool> logEnabled { false };
    SimulatedTimeSource clock;
    A6MidiLinkState link { logEnabled };
    A6Library library;
    WedgePresetEchoGuard wedgePresetEchoGuard;
    Received received;
    A6MidiInputRouter router { link, library, clock, wedgePresetEchoGuard, makeContinuations() };

    // Runs while router is being initialised, so it only captures this and touches no other
    // member.
    A6MidiInputContinuations makeContinuations()
    {
        A6MidiInputContinuations c;
        c.programEditBufferDecoded = [this] (ProgramEditBufferDumpHandOff&& r)
        { received.decodedEditBuffers.push_back (std::move (r)); };
        c.programEditBufferFailed = [this] (ProgramEditBufferDumpHandOff&& r)
        { received.failedEditBuffers.push_back (std::move (r)); };
        c.mixEditBufferDecoded = [this] (A6MixEditBufferDumpHandOff&& r) { received.decodedMixes.push_back (std::move (r)); };
        c.mixEditBufferFailed = [this] { ++received.failedMixes; };
        c.bankReadCompleted = [this] { ++received.completedBankReads; };
        return c;
    }

    void send (const Bytes& message, A6MidiInputSource source = A6MidiInputSource::synthInput)
    {
        router.handleMidiMessage (source, message.data(), (int) message.size());
    }

    // Short messages one at a time (3 bytes, or 2 for a program change).
    void sendShortMessages (const Bytes& bytes, A6MidiInputSource source = A6MidiInputSource::synthInput)
    {
        for (size_t i = 0; i < bytes.size();)
        {
            // The status nibble gives the length: B0 07 64 C1 05 splits into 3 bytes and 2. Each
            // message needs its own status byte and the last must be complete, or the range would
            // run past the end of bytes.
            const auto length = (bytes[i] & 0xF0) == 0xC0 ? 2u : 3u;
            send (Bytes (bytes.begin() + (long) i, bytes.begin() + (long) (i + length)), source);
            i += length;
        }
    }

    void sendNrpn (int channel, int nrpn, int value, A6MidiInputSource source = A6MidiInputSource::synthInput)
    {
        sendShortMessages (nrpnBytes (channel, nrpn, value), source);
    }

    // Runs the continuations posted so far.
    void runPosted() { clock.runPending(); }

    // The logging switches as the MONITOR tool and the MIDI IN button set them.
    void setMonitoring (bool logging, bool midiInMonitor)
    {
        logEnabled = logging;
        link.midiInputMonitorEnabled = midiInMonitor;
    }

    juce::String takeMonitorText() { return link.monitorLines.takeJoinedLines(); }

    int pendingRaw (const char* id) const
    {
        // The id must name a parameter, as the index is used unchecked. Loading leaves the value
        // pending, so a second read sees it too.
        return link.pendingIncomingRawValues[(size_t) findA6ParameterIndexById (id)].load();
    }
    bool pendingHighlight (const char* id) const
    {
        return link.pendingIncomingHighlightFlags[(size_t) findA6ParameterIndexById (id)].load();
    }

    std::vector<A6MidiLinkState::PendingInterfaceNrpn> interfaceQueue()
    {
        // Copies the queue under the link's lock and leaves it filled.
        const juce::ScopedLock lock (link.pendingInterfaceNrpnLock);
        return link.pendingInterfaceNrpns;
    }

    static Bytes cc (int channel, int controller, int value)
    {
        // Channels count from 1: channel 1 gives B0 and channel 16 gives BF. Controller and value
        // must be 0 to 127.
        return { (uint8_t) (0xB0 | (channel - 1)), (uint8_t) controller, (uint8_t) value };
    }
    static Bytes programChange (int channel, int program)
    {
        return { (uint8_t) (0xC0 | (channel - 1)), (uint8_t) program };
    }
    // Splits both numbers into 7-bit halves, high half first, so each must be 0 to 16383. For nrpn
    // 300 and value 200, controllers 99, 98, 6 and 38 carry 2, 44, 1 and 72.
    static Bytes nrpnBytes (int channel, int nrpn, int value)
    {
        const auto status = (uint8_t) (0xB0 | (channel - 1));
        return { status, 99, (uint8_t) (nrpn >> 7),   status, 98, (uint8_t) (nrpn & 0x7F),
                 status, 6,  (uint8_t) (value >> 7), status, 38, (uint8_t) (value & 0x7F) };
    }
};
