/*
 * Feeds a queue of NRPN values to the output in small timed steps, driven by delayed calls that
 * the object schedules for itself. A start installs the queue and schedules the first chunk; a
 * chunk sends its values and schedules either the next chunk or the final pause, after which the
 * transfer reports ready. The busy flag lives outside: showStatus sets it and isBusy reads it
 * back, so clearing it elsewhere stops the sending. Each delayed call carries the transfer number
 * it was scheduled under and does nothing once a newer transfer has started.
 */
#include "data/generator/A6GenerationTransfer.h"

#include <algorithm>

A6GenerationTransfer::A6GenerationTransfer (Services servicesToUse) : services (std::move (servicesToUse)) {}

void A6GenerationTransfer::startGenerationNrpnTransfer (juce::String label,
                                                        std::vector<PendingGenerationNrpnSend> sends, int channel)
{
    pendingGenerationNrpnSends = std::move (sends);
    generationTransferLabel = std::move (label);
    nextGenerationNrpnSendIndex = 0;
    generationTransferChannel = std::min (channel, 16);
    // Raised before the early returns below, so even a start that sends nothing cancels the
    // delayed calls of the transfer it replaces.
    ++transferNumber;
    state = State::idle;

    if (pendingGenerationNrpnSends.empty())
    {
        services.showStatus ({ generationTransferLabel + " generator did not produce sendable NRPNs.", false, 1.0,
                               StatusKind::stopped });
        return;
    }
    if (! services.isOutputAvailable())
    {
        // The queue stays installed unsent; the next transfer replaces it.
        services.showStatus ({ generationTransferLabel + " applied to the editor; MIDI output is not open.", false,
                               1.0, StatusKind::stopped });
        return;
    }

    state = State::sending;
    // Has to come before the first chunk runs: this status sets the busy flag, and a chunk that
    // finds the flag clear ends the transfer.
    services.showStatus ({ generationTransferLabel + " sending NRPNs 0/"
                               + juce::String ((int) pendingGenerationNrpnSends.size()) + "...",
                           true, 0.0, StatusKind::sending });
    services.callAfterDelay (firstChunkDelayMs,
                             [this, number = transferNumber]
                             {
                                 if (number == transferNumber)
                                     processNextGenerationNrpnTransferChunk();
                             });
}

void A6GenerationTransfer::processNextGenerationNrpnTransferChunk()
{
    // Whatever cleared the busy flag ended the transfer, with its queue unsent.
    if (state != State::sending)
        return;
    if (! services.isBusy())
    {
        // Ends without a status or log line, and leaves the queue and its index as they were.
        state = State::idle;
        return;
    }

    const auto size = pendingGenerationNrpnSends.size();
    if (! services.isOutputAvailable())
    {
        // Taken before the queue and index are reset: 10 values with 4 sent report 6 remaining.
        const auto remaining = size - nextGenerationNrpnSendIndex;
        pendingGenerationNrpnSends.clear();
        nextGenerationNrpnSendIndex = 0;
        state = State::idle;
        services.showStatus ({ generationTransferLabel + " transfer stopped; MIDI output closed with "
                                   + juce::String ((int) remaining) + " NRPNs remaining.",
                               false, 1.0, StatusKind::stopped });
        services.appendLog ("PROGRAM GENERATOR: transfer stopped because MIDI output closed.\n\n");
        return;
    }

    for (int i = 0; i < nrpnsPerChunk && nextGenerationNrpnSendIndex < size; ++i, ++nextGenerationNrpnSendIndex)
    {
        const auto& send = pendingGenerationNrpnSends[nextGenerationNrpnSendIndex];
        services.sendNrpn (generationTransferChannel, send.nrpn, send.value);
    }

    const auto number = transferNumber;
    // With 10 values the chunks end at index 4, 8 and 10. The first two show progress 0.4 and 0.8
    // and schedule another chunk; the third falls through to finalizing.
    if (nextGenerationNrpnSendIndex < size)
    {
        services.showStatus ({ generationTransferLabel + " sending NRPNs "
                                   + juce::String ((int) nextGenerationNrpnSendIndex) + "/" + juce::String ((int) size)
                                   + "...",
                               true, std::min (1.0, (double) nextGenerationNrpnSendIndex / (double) size),
                               StatusKind::sending });
        services.callAfterDelay (nextChunkDelayMs,
                                 [this, number]
                                 {
                                     if (number == transferNumber)
                                         processNextGenerationNrpnTransferChunk();
                                 });
        return;
    }

    const auto sentCount = size;
    pendingGenerationNrpnSends.clear();
    nextGenerationNrpnSendIndex = 0;
    state = State::finalizing;
    services.showStatus ({ generationTransferLabel + " finalizing...", true, 1.0, StatusKind::sending });
    // The callback carries its own copies of the label and count, because the queue is already
    // empty when it runs.
    services.callAfterDelay (finalizingDelayMs,
                             [this, number, label = generationTransferLabel, sentCount]
                             {
                                 if (number == transferNumber)
                                     complete (label, sentCount);
                             });
}

void A6GenerationTransfer::complete (const juce::String& label, std::size_t sentCount)
{
    state = State::idle;
    services.showStatus ({ label + " ready to play.", false, 1.0, StatusKind::ready });
    services.appendLog (label + " GENERATOR transfer complete: sent " + juce::String ((int) sentCount)
                        + " NRPN values. Ready to play.\n\n");
}
