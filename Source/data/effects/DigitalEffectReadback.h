#pragma once

#include "data/midi/A6MidiLinkState.h"
#include "data/util/A6TimeSource.h"

#include <juce_core/juce_core.h>

// After the synth switches to another digital effect it loads its own values
// for the effect's parameters, which the editor does not know. A readback
// waits until the synth has switched, asks it for the Program edit buffer and
// lets the answer's effect values be shown; a progress overlay tells each
// step and the result. The answer itself is taken by the MIDI input side and
// applied by the window, which then calls finish.
//
// Message thread only. The request it makes is shared with the MIDI input
// thread through the link's pending request word, which names the effect and
// this readback's serial, so exactly one side claims it: the answer, or this
// readback's own time-out.
class DigitalEffectReadback
{
public:
    static constexpr int firstRequestDelayMs = 320;
    static constexpr int retryDelayMs = 500;
    static constexpr int maximumRetries = 14;
    static constexpr int answerTimeoutMs = 6000;
    static constexpr int hideAfterSuccessMs = 220;
    static constexpr int hideAfterFailureMs = 1500;

    static constexpr const char* selectionChangedLogLine =
        "Ignored an older Digital Effects readback after the effect selection changed.\n";
    static constexpr const char* mismatchMessage = "The returned effect data did not match the selected effect.";

    // What the readback needs of the window: the selection, the output, the
    // request, the log and the overlay.
    class Environment
    {
    public:
        virtual ~Environment() = default;

        virtual int getSelectedDigitalEffectIndex() const = 0;
        // A hardware output is open or the host takes MIDI.
        virtual bool isMidiOutputAvailable() const = 0;
        // Asks the synth for its Program edit buffer on behalf of this
        // readback (the pending request word gets effect and serial).
        virtual void requestProgramEditBuffer (const juce::String& reason, int effectIndex, int readbackId) = 0;
        // Appends a log line when logging is on.
        virtual void appendLog (const juce::String& text) = 0;
        // The readback of the selected effect ended without the synth's
        // values for it: the page shows what the program holds for that
        // effect, or the cells' defaults, never the values of the effect
        // before.
        virtual void showProgramValuesOfEffect (int effectIndex) = 0;

        // The overlay: shown over the whole window, in front, with the
        // keyboard focus; progress and status change it and bring it to
        // front; hiding gives the focus back to the window.
        virtual void showReadbackOverlay (double fraction, const juce::String& status) = 0;
        virtual bool isReadbackOverlayVisible() const = 0;
        virtual void setReadbackOverlayProgress (double fraction, const juce::String& status) = 0;
        virtual void hideReadbackOverlay() = 0;
    };

    DigitalEffectReadback (A6MidiLinkState&, A6TimeSource&, Environment&);

    // Starts a readback of effect 0..28; a running one is superseded.
    void schedule (int effectIndex);
    // The delayed request step; attempt counts from 0.
    void requestWhenReady (int effectIndex, int requestId, int attempt);
    // Shows the result of readback `requestId` and hides the overlay later;
    // a stale id changes nothing.
    void finish (int requestId, bool ok, const juce::String& message);

    int getCurrentRequestId() const noexcept { return link.digitalEffectReadbackContext.load(); }

    // "Large Hall" ... for 0..28, else "Digital Effect".
    static juce::String getEffectName (int effectIndex);

private:
    void timeOut (int effectIndex, int requestId);
    // Ends a current readback that brought no values, after the page took
    // what the program holds for its effect.
    void finishWithoutValues (int effectIndex, int requestId, const juce::String& message);
    bool isCurrent (int requestId) const noexcept { return requestId == getCurrentRequestId(); }

    A6MidiLinkState& link;
    A6TimeSource& time;
    Environment& environment;

    JUCE_DECLARE_WEAK_REFERENCEABLE (DigitalEffectReadback)
    JUCE_DECLARE_NON_COPYABLE (DigitalEffectReadback)
};
