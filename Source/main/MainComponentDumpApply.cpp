#include "main/MainComponent.h"

#include "data/effects/A6DigitalEffects.h"
#include "data/params/A6InterfaceValueRules.h"
#include "data/sysex/A6Sysex.h"
#include "data/util/SafeFile.h"

// A Program edit buffer the synth sent in answer to a request, and the
// application of a decoded program to the whole window. A received program
// is stored (name, cached dump) only into the slot its request was made for:
// when another slot is selected by the time it arrives, it is shown and
// nothing is stored.

namespace
{
constexpr juce::uint32 renameAnswerLimitMs = 5000;
constexpr int renamedDumpDelayMs = 220;
constexpr size_t storedProgramDumpSize = 2350;

juce::String threeDigits (int value)
{
    return juce::String (juce::jlimit (0, 999, value)).paddedLeft ('0', 3);
}
} // namespace

bool MainComponent::editBufferRequestMatchesSelectedSlot (const ProgramEditBufferDumpHandOff& record) const
{
    return record.requestedBank >= 0 && record.requestedBank == library.selectedBankIndex.load()
           && record.requestedSlot == library.getSelectedProgramSlot();
}

void MainComponent::raiseInterfaceHoldOffAndDropQueue()
{
    midiLink.raiseInterfaceNrpnHoldOff (timeSource.currentTimeMillis() + A6MidiInputRouter::interfaceHoldOffAfterDumpMs);
    midiLink.clearPendingInterfaceNrpns();
}

void MainComponent::handleA6ProgramEditBufferDump (ProgramEditBufferDumpHandOff&& record)
{
    auto workingDump = record.dump;

    if (record.exportRequest.pending)
        saveLibrarianSysexExportFile (juce::File (record.exportRequest.filePath), record.dump,
                                      record.exportRequest.description);

    if (record.requestId >= 0)
    {
        // A digital-effect readback: only the effects page applies it, and it
        // joins with that page. Nothing else of the window changes.
        return;
    }

    const auto ownSlot = editBufferRequestMatchesSelectedSlot (record);
    const auto selectedBank = library.selectedBankIndex.load();
    const auto selectedSlot = library.getSelectedProgramSlot();

    completePendingProgramRename (workingDump);

    if (ownSlot)
    {
        syncSelectedProgramNameFromDump (workingDump);
        if (A6Library::isProgramBank (selectedBank) && ! workingDump.isEmpty())
        {
            const juce::ScopedLock lock (library.programDumpLock);
            library.currentProgramSlotSysEx[(size_t) selectedBank][(size_t) selectedSlot] = workingDump;
            library.currentProgramSlotSysExCached[(size_t) selectedBank][(size_t) selectedSlot] = true;
        }
    }

    raiseInterfaceHoldOffAndDropQueue();
    applyProgramControlsToMappedControls (record.controls);
    raiseInterfaceHoldOffAndDropQueue();

    // The slot's stored values and the environment file are written here
    // (only for its own slot) once the librarian keeps them.
    if (! ownSlot)
        appendLog ("Applied the A6 Program edit buffer to the controls only: it was requested for "
                   + (record.requestedBank >= 0 ? describeProgramSelection (record.requestedBank, record.requestedSlot)
                                                : juce::String ("an unreported slot"))
                   + " but " + describeProgramSelection (selectedBank, selectedSlot) + " is selected now.\n");

    appendLog ("Applied mapped OSC/ENV/LFO/S&H controls from Program edit-buffer sync.\n");
    if (! record.controls.envelopeTrace.empty())
        appendLog ("Program edit-buffer envelope controls:" + juce::String (record.controls.envelopeTrace) + ".\n");
}

void MainComponent::handleA6ProgramEditBufferDumpFailure (ProgramEditBufferDumpHandOff&& record)
{
    if (record.exportRequest.pending)
    {
        saveLibrarianSysexExportFile (juce::File (record.exportRequest.filePath), record.dump,
                                      record.exportRequest.description);
        appendLog ("Export SysEx: saved raw A6 Program edit-buffer response, but mapped controls could not be "
                   "parsed.\n");
    }
    // The readback and the capture savers that wait for a dump join with
    // the effects page and the capture tools.
}

// The rename is consumed by every decoded edit buffer that is not a
// readback, written or not.
void MainComponent::completePendingProgramRename (juce::MemoryBlock& workingDump)
{
    if (! pendingProgramRename.pending)
        return;
    const auto slot = pendingProgramRename.slot;
    const auto name = pendingProgramRename.name;
    const auto requestedAtMs = pendingProgramRename.requestedAtMs;
    pendingProgramRename = {};

    if (timeSource.getMillisecondCounter() - requestedAtMs > renameAnswerLimitMs)
    {
        appendLog ("Skipped Program name send to A6 because the edit-buffer response arrived too late.\n");
        return;
    }
    if (library.selectedBankIndex.load() != 0 || library.getSelectedProgramSlot() != slot)
    {
        appendLog ("Skipped Program name send to A6 because the selected Program changed before the edit buffer "
                   "arrived.\n");
        return;
    }
    // Without a confirmed mode the edit buffer may hold another program;
    // written to a USER slot it would replace a stored program.
    if (! midiLink.a6ModeConfirmed.load())
    {
        appendLog ("Program name was not sent to A6 because the A6 mode is not confirmed.\n");
        return;
    }

    auto payload = A6Sysex::unpackProgramDumpPayload (static_cast<const uint8_t*> (workingDump.getData()),
                                                      (int) workingDump.getSize());
    if (payload.empty() || ! A6Sysex::writeProgramName (payload, name.toStdString()))
    {
        appendLog ("Program name was not sent to A6 because the edit-buffer name bytes could not be updated.\n");
        return;
    }
    const auto stored = A6Sysex::buildProgramDumpWithHeader (payload, 0x00, 0, slot);
    if (stored.size() != storedProgramDumpSize)
    {
        appendLog ("Program name was not sent to A6 because the stored Program SysEx could not be rebuilt.\n");
        return;
    }

    workingDump = juce::MemoryBlock (stored.data(), stored.size());
    {
        const juce::ScopedLock lock (library.programDumpLock);
        library.currentProgramSlotSysEx[0][(size_t) slot] = workingDump;
        library.currentProgramSlotSysExCached[0][(size_t) slot] = true;
    }

    // PROGRAM mode, USER, the slot, and the stored dump once the synth has
    // switched.
    const uint8_t programMode[] { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x0D, 0x00, 0xF7 };
    sendMidiMessageNow (juce::MidiMessage (programMode, (int) sizeof (programMode)));
    const auto channel = juce::jlimit (1, 16, midiLink.programSelectChannel.load());
    sendMidiMessageNow (juce::MidiMessage::controllerEvent (channel, 0, 0));
    sendMidiMessageNow (juce::MidiMessage::controllerEvent (channel, 32, 0));
    sendMidiMessageNow (juce::MidiMessage::programChange (channel, slot));
    timeSource.callAfterDelay (renamedDumpDelayMs,
                               [window = juce::Component::SafePointer<MainComponent> (this), dump = workingDump]
                               {
                                   if (window != nullptr)
                                       window->sendMidiMessageNow (
                                           juce::MidiMessage (dump.getData(), (int) dump.getSize()));
                               });

    appendLog ("Prepared renamed Program dump for A6 USER slot: " + juce::String (A6Library::bankIds[0]) + " " + threeDigits (slot) + " "
               + name + ".\n");
}

void MainComponent::syncSelectedProgramNameFromDump (const juce::MemoryBlock& workingDump)
{
    const auto payload = A6Sysex::unpackProgramDumpPayload (static_cast<const uint8_t*> (workingDump.getData()),
                                                            (int) workingDump.getSize());
    const auto name = juce::String (A6Sysex::readPatchName (payload)).trim();
    if (name.isEmpty())
        return;

    const auto bank = juce::jlimit (0, 4, library.selectedBankIndex.load());
    const auto slot = library.getSelectedProgramSlot();
    auto& stored = library.currentProgramNames[(size_t) bank][(size_t) slot];
    if (name == stored && name == patchNameDisplay.getText().trim() && name == programNameEditor.getText().trim())
        return;

    stored = name;
    patchNameDisplay.setText (name, juce::dontSendNotification);
    programNameEditor.setText (name, false);
    const auto text = threeDigits (slot) + "  " + name;
    if (programSlotButtons[(size_t) slot].getButtonText() != text)
        programSlotButtons[(size_t) slot].setButtonText (text);
    appendLog ("Updated selected Program name from A6 sync: " + juce::String (A6Library::bankIds[(size_t) bank]) + " " + threeDigits (slot)
               + " " + name + ".\n");
}

void MainComponent::saveLibrarianSysexExportFile (const juce::File& file, const juce::MemoryBlock& data,
                                                  const juce::String& description)
{
    file.getParentDirectory().createDirectory();
    if (SafeFile::replaceWithData (file, data.getData(), data.getSize()))
    {
        appendLog ("Export SysEx: saved " + description + " to " + file.getFullPathName() + ".\n");
        return;
    }
    showA6InfoAlert ("Export Failed", "The SysEx file could not be written:\n" + file.getFullPathName());
}

//==============================================================================
void MainComponent::applyProgramControlsToMappedControls (const A6ProgramDumpMappings::AppliedProgramControls& program)
{
    juce::String squareWaveTrace, envelopeTrace;

    for (const auto& value : program.controls)
    {
        auto* control = findControlById (value.id.c_str());
        if (control == nullptr)
            continue;

        if (value.isDisplayValue)
        {
            control->setRawValueFromDisplayValue ((double) value.value);
        }
        else
        {
            // Widgets are touched only for a value that changes.
            if (clampA6ParameterRaw (control->info, value.value) != control->getCurrentRaw())
                control->setCurrentRawSilently (value.value);
        }

        const juce::String id (value.id);
        const auto entry = " " + id + "=" + juce::String (control->rawToDisplay (control->getCurrentRaw()), 2)
                           + "(raw " + juce::String (control->getCurrentRaw()) + ")";
        if (id == "osc1.pwm" || id == "osc1.env1level" || id == "osc2.pwm" || id == "osc2.env1level")
            squareWaveTrace << entry;
        if (A6PumpRules::movesWhileSettling (value.id))
            envelopeTrace << entry;
    }

    if (diagnosticMode)
    {
        if (squareWaveTrace.isNotEmpty())
            appendLog ("Program dump square wave values:" + squareWaveTrace + "\n");
        if (envelopeTrace.isNotEmpty())
            appendLog ("Program dump envelope loop/curve values:" + envelopeTrace + "\n");
    }

    std::optional<int> selection;
    for (const auto& value : program.interfaceValues)
        if (value.kind == A6ProgramDumpMappings::InterfaceValueKind::nrpnValue
            && value.nrpn == A6DigitalEffects::selectionNrpn)
        {
            selection = value.value;
            break;
        }
    const auto effectIndex = A6InterfaceValueRules::digitalEffectIndexForSelectionValue (selection);

    for (const auto& value : program.interfaceValues)
    {
        if (value.kind == A6ProgramDumpMappings::InterfaceValueKind::digitalEffectParameterByte)
        {
            applyProgramDumpDigitalEffectStoredByte (effectIndex, value.index, value.value);
            continue;
        }
        if (applyIncomingModNrpn (value.nrpn, value.value) || applyIncomingEngineOptimizerNrpn (value.nrpn, value.value)
            || applyIncomingPerformanceInterfaceNrpn (value.nrpn, value.value)
            || applyIncomingFilterInterfaceNrpn (value.nrpn, value.value))
            continue;
        applyIncomingEffectNrpn (value.nrpn, value.value, false);
    }

    for (const auto& state : program.modPanelStates)
    {
        const auto index = A6ModRouting::getTabIndex (state.tabName);
        if (index < 0)
            continue;
        ModOverlayPanel::TabSettings settings = modOverlay.tabSettings[(size_t) index];
        settings.sourceCategory = state.sourceCategory;
        settings.sourceType = state.sourceType;
        settings.destination = state.destination;
        settings.level = state.level;
        settings.offset = state.offset;
        applyModTabSettings (index, settings, state.enabled);
    }
    refreshAllModLedsFromStoredSettings();
    updateFilterRoutingControlsFromStoredValues();

    envelopeStageCurvesKnown = program.hasEnvelopeStageCurveIds;
    if (envelopeStageCurvesKnown)
        for (int e = 0; e < A6PumpRules::envelopeCount; ++e)
            for (int s = 0; s < A6PumpRules::envelopeStageCount; ++s)
                envelopeStageCurves[e][s] = program.envelopeStageCurveIds[e][s];

    // The panels' own refreshes join with their panels; the coalesced ones
    // are scheduled once for the whole program.
    refreshPanelsAfterParameterEdit (true);
    pageContent.repaint();
    scheduleDeferredOscTuningPanelRefresh();
    scheduleDeferredOscWavePanelRefresh();
    scheduleDeferredOscModulationPanelRefresh();
    scheduleDeferredLfoPanelRefresh();
    scheduleDeferredEnvelopePanelRefresh();
    scheduleDeferredFilterPanelRefresh();
    scheduleDeferredPerformancePanelRefresh();
}
