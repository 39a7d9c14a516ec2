#include "main/MainComponent.h"

// The input side of the MIDI link: everything the synth, the host and the
// external controller send. A6MidiInputRouter does the work on the input
// threads; the window installs the continuations that bring whole dumps to
// the message thread, and follows the selections the synth reports.

// On a hardware input's thread, or on the message thread for host MIDI (no
// source). The port's role says which input it is, so nothing the message
// thread changes (a port being reopened) is read here.
void MainComponent::handleIncomingMidiMessage (A6MidiInputPort* source, const juce::MidiMessage& message)
{
    const auto origin = source == nullptr                                ? A6MidiInputSource::host
                        : source->getRole() == A6MidiPortRole::controller ? A6MidiInputSource::controllerInput
                                                                          : A6MidiInputSource::synthInput;
    midiInputRouter.handleMidiMessage (origin, message.getRawData(), message.getRawDataSize());
}

//==============================================================================
std::vector<int> MainComponent::findControlIndicesByNrpn (int nrpn)
{
    return A6MidiInputRouter::findControlIndicesByNrpn (nrpn);
}

int MainComponent::mapIncomingRawValueForControl (const A6ParameterInfo& parameter, int raw)
{
    return A6MidiInputRouter::mapIncomingRawValueForControl (parameter, raw);
}

bool MainComponent::queueIncomingOsc2ToOsc1FmSoftAmount (int value, bool highlight)
{
    return midiInputRouter.queueIncomingOsc2ToOsc1FmSoftAmount (value, highlight);
}

juce::String MainComponent::readA6PatchName (const std::vector<uint8_t>& payload)
{
    return A6MidiInputRouter::readA6PatchName (payload);
}

ProgramEditBufferExportRequest MainComponent::consumePendingProgramEditBufferSysexExport()
{
    return midiLink.consumePendingProgramEditBufferSysexExport();
}

juce::String MainComponent::describeProgramSelection (int bank, int program) const
{
    return A6MidiInputRouter::describeProgramSelection (bank, program);
}

bool MainComponent::shouldIgnoreConflictingIncomingProgramSelection (int bank, int program,
                                                                     const juce::String& source)
{
    return midiInputRouter.shouldIgnoreConflictingIncomingProgramSelection (bank, program, source.toRawUTF8());
}

void MainComponent::queueIncomingBankSelection (int channel, int value)
{
    midiInputRouter.queueIncomingBankSelection (channel, value);
}

// Built while the window's members are being built: each continuation holds a
// safe pointer and does nothing once the window is gone.
A6MidiInputContinuations MainComponent::makeMidiInputContinuations()
{
    const juce::Component::SafePointer<MainComponent> window (this);
    A6MidiInputContinuations continuations;
    continuations.mixEditBufferDecoded = [window] (A6MixEditBufferDumpHandOff&& record)
    {
        if (window != nullptr)
            window->handleA6MixEditBufferDump (std::move (record));
    };
    continuations.mixEditBufferFailed = [window]
    {
        if (window != nullptr)
            window->handleA6MixEditBufferDumpFailure();
    };
    continuations.programEditBufferDecoded = [window] (ProgramEditBufferDumpHandOff&& record)
    {
        if (window != nullptr)
            window->handleA6ProgramEditBufferDump (std::move (record));
    };
    continuations.programEditBufferFailed = [window] (ProgramEditBufferDumpHandOff&& record)
    {
        if (window != nullptr)
            window->handleA6ProgramEditBufferDumpFailure (std::move (record));
    };
    // No bank-read continuation: a completed read changes no library data
    // until it commits, and the commit (commitCompletedBankRead) applies the
    // selected slot itself.
    return continuations;
}

//==============================================================================
void MainComponent::applyPendingA6GlobalProgramSelection()
{
    const auto report = midiLink.takeIncomingSelection();
    const auto selectedBank = library.selectedBankIndex.load();
    const auto selectedSlot = library.getSelectedProgramSlot();

    switch (midiInputRouter.decideReportedSelection (report, selectedBank, selectedSlot))
    {
        case A6MidiInputRouter::ReportedSelectionDecision::nothing:
            return;

        case A6MidiInputRouter::ReportedSelectionDecision::bankOutsideSelector:
            appendLog ("SYNC: A6 reported program bank " + juce::String (report.bank)
                       + ", but this app does not have that bank in the selector yet.\n\n");
            releaseBankButtons();
            return;

        case A6MidiInputRouter::ReportedSelectionDecision::differsFromSelectedSlot:
            appendLog ("SYNC: ignored incoming A6 selector update "
                       + describeProgramSelection (report.bank, report.program)
                       + " because the app-selected bottom-bar program is "
                       + describeProgramSelection (selectedBank, selectedSlot) + ".\n");
            releaseBankButtons();
            return;

        case A6MidiInputRouter::ReportedSelectionDecision::conflictsWithAppSelection:
            releaseBankButtons();
            return;

        case A6MidiInputRouter::ReportedSelectionDecision::follow:
            break;
    }

    const auto program = juce::jmin (report.program, 127);
    confirmUnsavedProgramChangeIfNeeded (
        report.bank, program,
        [window = juce::Component::SafePointer<MainComponent> (this), report, program]
        {
            if (window != nullptr)
                window->followReportedA6ProgramSelection (report.bank, program, report.startsBankSync,
                                                          report.refreshesEditBuffer);
        });
}

void MainComponent::confirmUnsavedProgramChangeIfNeeded (int bank, int program, std::function<void()> continuation)
{
    const auto changesSlot = bank != library.selectedBankIndex.load()
                             || juce::jmin (program, 127) != library.getSelectedProgramSlot();
    if (! unsavedProgramWarningsEnabled || ! programHasUnsavedEdits || ! changesSlot)
    {
        continuation();
        return;
    }

    // A second request while the question is open is dropped.
    if (unsavedChangePromptOpen)
        return;

    unsavedChangePromptOpen = true;
    showA6Alert ("Unsaved Program Changes",
                 "The changes made to this program have not been saved on your local machine yet.  Do you want to "
                 "proceed?",
                 { { "YES", 1 }, { "NO", 0 } },
                 [window = juce::Component::SafePointer<MainComponent> (this),
                  proceed = std::move (continuation)] (int result)
                 {
                     if (window == nullptr)
                         return;
                     window->unsavedChangePromptOpen = false;
                     if (result == 1)
                         proceed();
                     else
                         window->appendLog ("Program change cancelled; current program has unsaved local edits.\n");
                 });
}

// The window moves to the slot the synth plays: nothing is sent back. A
// report from a program change asks for the slot's data again (and, while the
// MIDI monitor shows, for the synth's edit buffer); a report that starts a
// Bank Sync asks for the bank.
void MainComponent::followReportedA6ProgramSelection (int bank, int program, bool startsBankSync,
                                                      bool refreshesEditBuffer)
{
    const auto slot = juce::jlimit (0, 127, program);
    if (bank != library.selectedBankIndex.load() || slot != library.getSelectedProgramSlot())
        programHasUnsavedEdits = false;

    midiLink.a6ModeConfirmed = true;
    library.selectedBankIndex = bank;
    bankNameDisplay.setText (A6Library::bankIds[(size_t) library.getSelectedBank()], juce::dontSendNotification);
    library.setSelectedProgramSlot (slot);
    updateSelectedProgramDisplay (false);
    updateProgramMixLeds();
    releaseBankButtons();
    appendLog ("SYNC: matched app to A6 Global state: " + describeProgramSelection (bank, slot) + ".\n\n");

    if (startsBankSync && A6Library::isProgramBank (bank))
        requestA6ProgramBankForEnvironmentCheck (bank, A6MidiLinkState::bankSync);
    // The display refresh above has put the slot's Program on the controls.
    if (! refreshesEditBuffer)
        return;
    if (A6Library::isMixBank (bank))
    {
        appendLog ("Skipped A6 Program edit-buffer refresh for " + describeProgramSelection (bank, slot)
                   + ": Mix banks do not use the Program edit-buffer refresh.\n");
        return;
    }
    scheduleProgramEditBufferRefreshIfNeeded (bank, slot, "incoming bank/program selection");
}

void MainComponent::releaseBankButtons()
{
    for (auto* button : { &bankLeftButton, &bankRightButton })
    {
        button->setEnabled (true);
        button->toFront (false);
    }
}
