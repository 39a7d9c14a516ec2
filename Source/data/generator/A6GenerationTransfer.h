#pragma once

#include <juce_core/juce_core.h>

#include <functional>
#include <vector>

// The paced NRPN transfer of a generated Program: chunks of at most four
// NRPNs, the first 25 ms after the start and each next one 18 ms after the
// previous, then a 140 ms pause before the Program is declared ready. While
// it sends or finalizes the GENERATION menu is busy.
//
// GUI-free: the window hands it a scheduler (its time source, each delayed
// call holding a safe pointer to the window), the send, the output-path
// test, the busy flag and the status line.
struct PendingGenerationNrpnSend
{
    juce::String label; // the interface edit's label or the parameter id; not sent
    int nrpn = 0;
    int value = 0;
};

class A6GenerationTransfer
{
public:
    enum class StatusKind
    {
        sending,  // yellow
        stopped,  // amber: nothing to send, no output, output lost
        ready,    // the done colour
    };

    struct Status
    {
        juce::String text;
        bool busy = false;
        double progress = 0.0;
        StatusKind kind = StatusKind::sending;
    };

    struct Services
    {
        std::function<void (int milliseconds, std::function<void()> work)> callAfterDelay;
        std::function<bool()> isOutputAvailable;
        // One NRPN out on the channel; the caller records it as the last sent.
        std::function<void (int channel, int nrpn, int value)> sendNrpn;
        std::function<bool()> isBusy;
        // Shows the status and sets the busy flag to status.busy.
        std::function<void (const Status&)> showStatus;
        // Called only for text meant for the log; the caller tests logging.
        std::function<void (const juce::String&)> appendLog;
    };

    static constexpr int firstChunkDelayMs = 25;
    static constexpr int nextChunkDelayMs = 18;
    static constexpr int finalizingDelayMs = 140;
    static constexpr int nrpnsPerChunk = 4;

    explicit A6GenerationTransfer (Services services);

    // Installs the queue (dropping any earlier one) and starts sending, or
    // says why nothing is sent.
    void startGenerationNrpnTransfer (juce::String label, std::vector<PendingGenerationNrpnSend> sends, int channel);
    // The transfer's own delayed calls run this.
    void processNextGenerationNrpnTransferChunk();

    enum class State
    {
        idle,
        sending,
        finalizing,
    };
    State getState() const noexcept { return state; }

    const std::vector<PendingGenerationNrpnSend>& getPendingSends() const noexcept { return pendingGenerationNrpnSends; }
    const juce::String& getLabel() const noexcept { return generationTransferLabel; }
    std::size_t getNextSendIndex() const noexcept { return nextGenerationNrpnSendIndex; }
    int getChannel() const noexcept { return generationTransferChannel; }

private:
    void complete (const juce::String& label, std::size_t sentCount);

    Services services;
    State state = State::idle;
    std::vector<PendingGenerationNrpnSend> pendingGenerationNrpnSends;
    juce::String generationTransferLabel;
    std::size_t nextGenerationNrpnSendIndex = 0;
    int generationTransferChannel = 1;
    // Pending delayed calls of an earlier transfer see a newer number and do nothing.
    int transferNumber = 0;
};
