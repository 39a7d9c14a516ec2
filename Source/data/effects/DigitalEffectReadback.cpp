/*
 * Runs a readback as a chain of delayed callbacks: schedule opens the overlay, requestWhenReady
 * polls until the link is free and then sends the request, and either the window's call to finish
 * or timeOut ends it. Callbacks carry the id they were scheduled with, and a newer schedule makes
 * that id stale, so no timer has to be cancelled. Endings without values for the selected effect
 * go through finishWithoutValues, which updates the page before the overlay reports the result.
 */
#include "data/effects/DigitalEffectReadback.h"

#include "data/effects/A6DigitalEffects.h"

DigitalEffectReadback::DigitalEffectReadback (A6MidiLinkState& linkState, A6TimeSource& timeSource,
                                              Environment& environmentToUse)
    : link (linkState)
    , time (timeSource)
    , environment (environmentToUse)
{
}

juce::String DigitalEffectReadback::getEffectName (int effectIndex)
{
    if (effectIndex < 0 || effectIndex >= A6DigitalEffects::numEffects)
        return "Digital Effect";
    return A6DigitalEffects::effectNames[(size_t) effectIndex];
}

void DigitalEffectReadback::schedule (int effectIndex)
{
    // fetch_add returns the old count, so adding 1 gives the value now stored: from 7 the new id
    // is 8, and callbacks still holding 7 fail isCurrent.
    const auto requestId = link.digitalEffectReadbackContext.fetch_add (1) + 1;
    environment.showReadbackOverlay (0.12, "Waiting for the A6 to load " + getEffectName (effectIndex) + "...");

    // The weak reference lets the timer fire after this object is gone without touching it.
    time.callAfterDelay (firstRequestDelayMs,
                         [self = juce::WeakReference<DigitalEffectReadback> (this), effectIndex, requestId]
                         {
                             if (auto* readback = self.get())
                                 readback->requestWhenReady (effectIndex, requestId, 0);
                         });
}

void DigitalEffectReadback::requestWhenReady (int effectIndex, int requestId, int attempt)
{
    // A superseded readback leaves silently here, before it can log or write into the overlay that
    // now belongs to the newer one.
    if (! isCurrent (requestId))
        return;

    // The selection moved on without a readback of its own (a received or
    // loaded effect, the DIGITAL FX CONFIG tool): this one ends as the
    // completion ends an answer for another effect, so its overlay goes.
    if (juce::jlimit (0, A6DigitalEffects::numEffects - 1, environment.getSelectedDigitalEffectIndex()) != effectIndex)
    {
        environment.appendLog (selectionChangedLogLine);
        finish (requestId, false, mismatchMessage);
        return;
    }

    if (link.editBufferRefreshPending.load())
    {
        // Attempts 0 to 13 each book another try 500 ms later and attempt 14 gives up, about 7 s
        // after the first check.
        if (attempt >= maximumRetries)
        {
            environment.appendLog (
                "Digital Effects readback was skipped because another A6 Program read is still active.\n");
            finishWithoutValues (effectIndex, requestId,
                                 "Could not read the effect because another A6 data request is still active.");
            return;
        }
        if (environment.isReadbackOverlayVisible())
            environment.setReadbackOverlayProgress (0.28, "Waiting for another A6 data request to finish...");
        time.callAfterDelay (retryDelayMs,
                             [self = juce::WeakReference<DigitalEffectReadback> (this), effectIndex, requestId, attempt]
                             {
                                 if (auto* readback = self.get())
                                     readback->requestWhenReady (effectIndex, requestId, attempt + 1);
                             });
        return;
    }

    if (! environment.isMidiOutputAvailable())
    {
        environment.appendLog ("Digital Effects readback could not start because no A6 MIDI output is open.\n");
        finishWithoutValues (effectIndex, requestId, "No A6 MIDI output is open. Effect values were not loaded.");
        return;
    }

    if (environment.isReadbackOverlayVisible())
        environment.setReadbackOverlayProgress (0.52, "Requesting the current parameter values from the A6...");
    environment.requestProgramEditBuffer ("to read the selected Digital Effects parameters", effectIndex, requestId);

    // An arriving answer does not stop this timer; timeOut then finds the pending id already
    // claimed and returns.
    time.callAfterDelay (answerTimeoutMs,
                         [self = juce::WeakReference<DigitalEffectReadback> (this), effectIndex, requestId]
                         {
                             if (auto* readback = self.get())
                                 readback->timeOut (effectIndex, requestId);
                         });
}

void DigitalEffectReadback::timeOut (int effectIndex, int requestId)
{
    // Only this readback's own request: the answer may have taken it, or a
    // newer request (a newer readback of the same effect included) replaced it.
    if (! link.clearPendingEditBufferRequestIdIf (effectIndex, requestId))
        return;
    // Reached only once this readback has claimed its own request. The flag is cleared before the
    // isCurrent check because a superseded readback must still free the link for the newer one,
    // which may be retrying on it.
    link.editBufferRefreshPending.store (false);

    if (! isCurrent (requestId))
        return;
    environment.appendLog ("Digital Effects readback timed out waiting for the A6 Program edit buffer.\n");
    finishWithoutValues (effectIndex, requestId, "Timed out waiting for effect data from the A6.");
}

void DigitalEffectReadback::finishWithoutValues (int effectIndex, int requestId, const juce::String& message)
{
    // The selection is clamped as in requestWhenReady, so -1 counts as effect 0. If it has moved
    // on, the page is left alone but finish still runs.
    if (isCurrent (requestId)
        && juce::jlimit (0, A6DigitalEffects::numEffects - 1, environment.getSelectedDigitalEffectIndex())
               == effectIndex)
        environment.showProgramValuesOfEffect (effectIndex);
    finish (requestId, false, message);
}

void DigitalEffectReadback::finish (int requestId, bool ok, const juce::String& message)
{
    if (! isCurrent (requestId) || ! environment.isReadbackOverlayVisible())
        return;
    environment.setReadbackOverlayProgress (ok ? 1.0 : 0.72, message);

    time.callAfterDelay (ok ? hideAfterSuccessMs : hideAfterFailureMs,
                         [self = juce::WeakReference<DigitalEffectReadback> (this), requestId]
                         {
                             // The id is tested again when the timer fires: a new readback may
                             // have started within the 220 or 1500 ms, and its overlay must stay
                             // up.
                             if (auto* readback = self.get(); readback != nullptr && readback->isCurrent (requestId))
                                 readback->environment.hideReadbackOverlay();
                         });
}
