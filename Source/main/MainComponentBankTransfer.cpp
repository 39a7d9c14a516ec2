/*
 * Takes a bank that is loaded in the editor and sends its dumps to one of the synth's banks, one
 * dump per delayed callback. The prompt picks the target, the start method refuses or collects the
 * whole list and sends the mode select, and the send step then re-arms itself with the next index
 * until the list is used up. Completion and errors pass through one finishing method, while a
 * cancel closes the overlay itself. Sending, finishing and hiding all compare their generation
 * with the same counter, which has to move before the callbacks of a new transfer are scheduled.
 */
#include "main/MainComponent.h"

#include "data/library/A6BankTransfer.h"

// Sending a loaded Program bank to the synth, paced on the time source. Every
// step carries the generation it was started with and does nothing once that
// has moved on, so a cancel or a newer transfer only moves the counter.

void MainComponent::promptToTransferLoadedBankToA6 (const LoadedLibrarianBankInfo& info)
{
    // The answer can arrive after the window is gone, so the callback holds a SafePointer and a
    // copy of info.bank instead of the reference. Results 1 to 3 become synth banks 0 to 2: PRESET
    // 1 answers 2 and targets bank 1.
    showA6Alert ("Transfer Loaded Bank",
                 "Bank File Loaded.  Would you like to transfer this bank to the Andromeda?  (Loading may take a "
                 "couple of minutes).",
                 { { "USER", 1 }, { "PRESET 1", 2 }, { "PRESET 2", 3 }, { "CANCEL", 0 } },
                 [window = juce::Component::SafePointer<MainComponent> (this), editorBank = info.bank] (int result)
                 {
                     if (window == nullptr)
                         return;
                     // The bank stays loaded in the editor whatever the answer.
                     if (result >= 1 && result <= 3)
                         window->startLoadedProgramBankTransferToA6 (editorBank, result - 1,
                                                                     A6BankTransfer::targetLabel (result - 1));
                     else
                         window->appendLog ("Loaded Bank transfer to A6 skipped.\n");
                 });
}

// editorBank is where the dumps are read and a6Bank where they are written; the two may differ.
// Both refusals return before the counter moves, so a refused start leaves a transfer that is
// already running undisturbed.
void MainComponent::startLoadedProgramBankTransferToA6 (int editorBank, int a6Bank, const juce::String& targetLabel)
{
    if (! isMidiOutputAvailable())
    {
        appendLog ("No MIDI output is open. Open the A6 MIDI output before transferring a loaded Bank.\n");
        return;
    }

    // All 128 or nothing: a refused bank sends not even the mode select.
    const auto collection = A6BankTransfer::collectDumps (library, editorBank, a6Bank);
    if (! collection.isComplete())
    {
        const auto message = A6BankTransfer::describeRefusal (collection);
        appendLog ("Loaded Bank transfer to A6 cancelled: " + message + "\n");
        showA6Alert ("Transfer Loaded Bank", message, { { "OK", 0 } }, nullptr);
        return;
    }

    const auto generation = ++bankTransferGeneration;
    // Channel and slot are read once and carried through every step, so a new selection during the
    // transfer does not change what the closing activation refresh receives. The limit turns a
    // stored 0 into channel 1 and 17 into 16.
    const auto channel = juce::jlimit (1, 16, midiLink.programSelectChannel.load());
    const auto returnSlot = library.getSelectedProgramSlot();

    sendMidiMessageNow (
        juce::MidiMessage (A6BankTransfer::programModeSelect, (int) sizeof (A6BankTransfer::programModeSelect)));

    auto& overlay = bankTransferProgressOverlay;
    overlay.setTitle ("Sending Bank to A6");
    // Finishing or cancelling an earlier transfer leaves the button hidden and disabled, so both
    // states are restored for each start.
    overlay.cancelButton.setVisible (true);
    overlay.cancelButton.setEnabled (true);
    overlay.resized();
    overlay.setProgress (0.0, "Preparing 128 Program dumps for " + targetLabel + "...");
    overlay.setBounds (getLocalBounds());
    overlay.setVisible (true);
    overlay.toFront (false);
    // JUCE expects a component to be on screen when it takes the keyboard focus.
    if (overlay.isShowing())
        overlay.grabKeyboardFocus();

    appendLog ("Starting loaded Bank transfer to A6 " + targetLabel
               + ": 128 Program dumps. Keep A6 SysEx receive enabled; transfer will take about two minutes.\n");

    // The list is captured by value because collection is a local that no longer exists when the
    // callback runs. The delay also separates the mode select from the first dump.
    timeSource.callAfterDelay (A6BankTransfer::firstDumpDelayMs,
                               [window = juce::Component::SafePointer<MainComponent> (this),
                                dumps = collection.dumps, generation, a6Bank, returnSlot, channel, targetLabel]
                               {
                                   if (window != nullptr)
                                       window->sendProgramBankTransferMessage (dumps, 0, generation, a6Bank,
                                                                               returnSlot, channel, targetLabel);
                               });
}

// Sends the dump at index, then either closes the transfer or schedules index + 1. With 128 dumps,
// index 127 makes next 128, so progress reaches 1.0 and no further callback is armed.
void MainComponent::sendProgramBankTransferMessage (A6BankTransfer::DumpList dumps, int index, int generation,
                                                    int a6Bank, int returnSlot, int channel, juce::String targetLabel)
{
    // A stale step leaves without a log line or an overlay change, since the overlay may already
    // belong to a newer transfer.
    if (dumps == nullptr || generation != bankTransferGeneration.load())
        return;

    // The output can close between two steps, so it is tested before each dump and not just at the
    // start.
    if (! isMidiOutputAvailable())
    {
        appendLog ("Loaded Bank transfer to A6 stopped because the MIDI output was closed.\n");
        finishLoadedProgramBankTransferProgress (generation, false, "Transfer stopped: the MIDI output was closed.");
        return;
    }

    const auto count = (int) dumps->size();
    // Steps are scheduled only while next is below count, so the ordinary end is handled after the
    // send below. This branch answers a start index outside the list, which includes index 0 of an
    // empty list.
    if (index < 0 || index >= count)
    {
        appendLog ("Loaded Bank transfer to A6 " + targetLabel + " complete: sent " + juce::String (count)
                   + " Program dumps.\n");
        scheduleLoadedProgramActivationRefresh (channel, a6Bank, returnSlot, false, "loaded Bank");
        finishLoadedProgramBankTransferProgress (generation, true,
                                                 "Bank transfer complete: sent " + juce::String (count) + " of "
                                                     + juce::String (count) + " Programs.");
        return;
    }

    const auto& dump = (*dumps)[(size_t) index];
    if (dump.getSize() == 0)
    {
        appendLog ("Loaded Bank transfer to A6 stopped because a Program dump was empty.\n");
        finishLoadedProgramBankTransferProgress (generation, false, "Transfer stopped: a Program dump was empty.");
        return;
    }

    sendMidiMessageNow (juce::MidiMessage (dump.getData(), (int) dump.getSize()));
    const auto next = index + 1;

    // Sending does not depend on the overlay being visible. After 32 of 128 dumps the bar stands
    // at 0.25.
    if (bankTransferProgressOverlay.isVisible())
        bankTransferProgressOverlay.setProgress (juce::jmin (1.0, (double) next / (double) count),
                                                 "Sending Program " + juce::String (next) + " of "
                                                     + juce::String (count) + " to " + targetLabel + "...");

    if (A6BankTransfer::logsProgressAfter (next, count))
        appendLog ("Loaded Bank transfer to A6 " + targetLabel + ": sent " + juce::String (next) + "/"
                   + juce::String (count) + " Program dumps.\n");

    // Testing here reports completion right after the last dump instead of one more interval
    // later.
    if (next >= count)
    {
        appendLog ("Loaded Bank transfer to A6 " + targetLabel + " complete.\n");
        scheduleLoadedProgramActivationRefresh (channel, a6Bank, returnSlot, false, "loaded Bank");
        finishLoadedProgramBankTransferProgress (generation, true,
                                                 "Bank transfer complete: sent " + juce::String (next) + " of "
                                                     + juce::String (count) + " Programs.");
        return;
    }

    // The next callback is armed only after this dump was sent, so a transfer has one pending step
    // at a time and the dumps keep their order.
    timeSource.callAfterDelay (A6BankTransfer::dumpIntervalMs,
                               [window = juce::Component::SafePointer<MainComponent> (this), dumps, next,
                                generation, a6Bank, returnSlot, channel, targetLabel]
                               {
                                   if (window != nullptr)
                                       window->sendProgramBankTransferMessage (dumps, next, generation, a6Bank,
                                                                               returnSlot, channel, targetLabel);
                               });
}

// Leaves the counter unchanged, so the hide callback armed below still matches unless a new
// transfer or a cancel comes first.
void MainComponent::finishLoadedProgramBankTransferProgress (int generation, bool succeeded, const juce::String& text)
{
    if (generation != bankTransferGeneration.load())
        return;

    auto& overlay = bankTransferProgressOverlay;
    overlay.cancelButton.setVisible (false);
    overlay.cancelButton.setEnabled (false);
    overlay.resized();
    overlay.setProgress (succeeded ? 1.0 : 0.0, text);
    hideBankTransferOverlayLater (generation,
                                  succeeded ? A6BankTransfer::completedHideDelayMs : A6BankTransfer::stoppedHideDelayMs);
}

// Dumps already sent stay written; nothing more is sent, and no activation
// refresh follows.
void MainComponent::cancelLoadedProgramBankTransfer()
{
    auto& overlay = bankTransferProgressOverlay;
    if (! overlay.isVisible())
        return;

    // The increment makes the pending send step stale. The new value goes to the hide callback,
    // because the old one would no longer match and the overlay would stay up.
    const auto generation = ++bankTransferGeneration;
    overlay.cancelButton.setVisible (false);
    overlay.cancelButton.setEnabled (false);
    overlay.resized();
    overlay.setProgress (0.0, "Bank transfer cancelled.");
    appendLog ("Loaded Bank transfer to A6 cancelled by user.\n");
    hideBankTransferOverlayLater (generation, A6BankTransfer::cancelledHideDelayMs);
}

// The delay keeps the closing text readable. If generation 5 ends and 6 starts before the delay is
// over, the callback finds 6 instead of 5 and leaves the new transfer's overlay alone.
void MainComponent::hideBankTransferOverlayLater (int generation, int delayMs)
{
    timeSource.callAfterDelay (delayMs,
                               [window = juce::Component::SafePointer<MainComponent> (this), generation]
                               {
                                   if (window != nullptr && window->bankTransferGeneration.load() == generation)
                                       window->bankTransferProgressOverlay.setVisible (false);
                               });
}
