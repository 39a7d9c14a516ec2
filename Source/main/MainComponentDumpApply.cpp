/*
 * Takes the edit-buffer dumps that answer a request and carries them into the window's controls,
 * the library's slot tables and the capture files. A decoded dump takes one of two paths: a
 * readback changes the shown effect's values alone, any other dump may complete a rename, then
 * updates name and raw cache, then sets the mapped controls. Slot tables are written after the
 * controls, because the stored parameter values are built from the window's current state. The
 * selected bank, slot and effect can change between request and answer, so each path compares them
 * with the record before it stores or applies anything that depends on them. A dump that could not
 * be decoded still serves exports and captures with its raw bytes.
 */
#include "main/MainComponent.h"

#include "data/effects/A6DigitalEffectStoredBytes.h"
#include "data/effects/A6DigitalEffects.h"
#include "data/params/A6InterfaceValueRules.h"
#include "data/sysex/A6Sysex.h"
#include "data/util/A6LogText.h"

// A Program edit buffer the synth sent in answer to a request, and the
// application of a decoded program to the whole window. A received program
// is stored (name, cached dump) only into the slot its request was made for:
// when another slot is selected by the time it arrives, it is shown and
// nothing is stored.

namespace
{
// Greatest age of a rename when its dump arrives. Requested at 10000 ms, it is still sent at 15000
// and dropped at 15001.
constexpr juce::uint32 renameAnswerLimitMs = 5000;
// Exact byte count a rebuilt stored dump must have; with any other size the rename is given up
// before anything is sent or cached.
constexpr size_t storedProgramDumpSize = 2350;

// The effect parameters a readback applies besides the stored bytes: the
// CONFIG row and the grid.
constexpr int firstDigitalEffectConfigNrpn = 3604;
// Both ends belong to the range: 3604 and 3638 are applied, 3603 and 3639 are not.
constexpr int lastDigitalEffectGridNrpn = 3638;

// The value of the program's first effect selection, none when it has none.
std::optional<int> findDigitalEffectSelectionValue (const A6ProgramDumpMappings::AppliedProgramControls& program)
{
    // The first match wins. A missing selection is passed on as an empty optional, which the
    // callers hand to the index lookup rather than assuming an effect.
    for (const auto& value : program.interfaceValues)
        if (value.kind == A6ProgramDumpMappings::InterfaceValueKind::nrpnValue
            && value.nrpn == A6DigitalEffects::selectionNrpn)
            return value.value;
    return std::nullopt;
}
} // namespace

// True while the slot the request was made for is still the selected one. A negative requested
// bank means the slot was not reported; it is ruled out first, so it cannot match a selected bank
// index that is negative too.
bool MainComponent::editBufferRequestMatchesSelectedSlot (const ProgramEditBufferDumpHandOff& record) const
{
    return record.requestedBank >= 0 && record.requestedBank == library.selectedBankIndex.load()
           && record.requestedSlot == library.getSelectedProgramSlot();
}

// Keeps interface values that were already on their way from overwriting what a dump sets.
void MainComponent::raiseInterfaceHoldOffAndDropQueue()
{
    // The hold-off comes before the clearing: in the reverse order a value queued between the two
    // calls would survive.
    midiLink.raiseInterfaceNrpnHoldOff (timeSource.currentTimeMillis()
                                        + A6MidiInputRouter::interfaceHoldOffAfterDumpMs);
    midiLink.clearPendingInterfaceNrpns();
}

// Handles a decoded dump. The order is binding: export, readback branch, rename, name and cache,
// controls, slot values, captures.
void MainComponent::handleA6ProgramEditBufferDump (ProgramEditBufferDumpHandOff&& record)
{
    // A rename may replace this copy. The export and the captures use the record's own dump, so
    // they keep the bytes as received.
    auto workingDump = record.dump;

    // Done ahead of the readback branch, which returns early, so an export is written whichever
    // kind of request brought the dump.
    if (record.exportRequest.pending)
        saveLibrarianSysexExportFile (juce::File (record.exportRequest.filePath), record.dump,
                                      record.exportRequest.description);

    // A request id of 0 or more marks a readback and is the index of the effect it was made for.
    // Returning here leaves a waiting rename in place for the next ordinary dump.
    if (record.requestId >= 0)
    {
        applyDigitalEffectReadback (record);
        saveRequestedEditBufferCaptures (record, true);
        return;
    }

    // Taken once, so the cache write and the log line below speak of the same bank and slot.
    const auto ownSlot = editBufferRequestMatchesSelectedSlot (record);
    const auto selectedBank = library.selectedBankIndex.load();
    const auto selectedSlot = library.getSelectedProgramSlot();

    // Must run before the name sync and the cache write. When it succeeds, the working dump
    // carries the new name; run later, the old name would be shown and cached again.
    completePendingProgramRename (workingDump);

    if (ownSlot)
    {
        syncSelectedProgramNameFromDump (workingDump);
        // The bank check protects the array index; the size check keeps an empty block from being
        // marked as cached.
        if (A6Library::isProgramBank (selectedBank) && ! workingDump.isEmpty())
        {
            // Covers the bytes and their flag together, so a reader holding the same lock does not
            // find one without the other.
            const juce::ScopedLock lock (library.programDumpLock);
            library.currentProgramSlotSysEx[(size_t) selectedBank][(size_t) selectedSlot] = workingDump;
            library.currentProgramSlotSysExCached[(size_t) selectedBank][(size_t) selectedSlot] = true;
        }
    }

    // Raised on both sides of the application. The first call shuts out older values before the
    // controls move; the second restarts the period from the end of the work and drops what was
    // queued meanwhile.
    raiseInterfaceHoldOffAndDropQueue();
    applyProgramControlsToMappedControls (record.controls);
    raiseInterfaceHoldOffAndDropQueue();

    if (ownSlot)
    {
        // Has to follow the application: the array is built from the window as it stands now.
        storeSelectedSlotParameterValues();
        saveCurrentExchangeEnvironment();
    }
    else
    {
        appendLog ("Applied the A6 Program edit buffer to the controls only: it was requested for "
                   + (record.requestedBank >= 0 ? describeProgramSelection (record.requestedBank, record.requestedSlot)
                                                : juce::String ("an unreported slot"))
                   + " but " + describeProgramSelection (selectedBank, selectedSlot) + " is selected now.\n");
    }

    appendLog ("Applied mapped OSC/ENV/LFO/S&H controls from Program edit-buffer sync.\n");

    appendLog (makeEnvelopeLoopMonitorReport (workingDump,
                                              record.isRefresh ? "A6 edit-buffer refresh" : "A6 edit-buffer sync"));
    appendLog (saveEnvelopeLoopTraceCapture (
        workingDump, record.controls, record.isRefresh ? "program-edit-buffer-refresh" : "program-edit-buffer-sync"));

    if (! record.controls.envelopeTrace.empty())
        appendLog ("Program edit-buffer envelope controls:" + juce::String (record.controls.envelopeTrace) + ".\n");

    saveRequestedEditBufferCaptures (record, true);
}

// Handles a dump that could not be decoded. There is no early return, so one record can close a
// readback, write an export and save captures in turn.
void MainComponent::handleA6ProgramEditBufferDumpFailure (ProgramEditBufferDumpHandOff&& record)
{
    if (record.requestId >= 0)
    {
        appendLog ("Digital Effects readback received an A6 Program dump that could not be parsed.\n");
        // The request id serves as the effect index here too. The cells fall back to known values
        // before the overlay reports the failure.
        showProgramValuesOfDigitalEffect (record.requestId);
        finishDigitalEffectParameterReadbackOverlay (record.readbackContext, false,
                                                     "The A6 responded, but its effect data could not be read.");
    }
    if (record.exportRequest.pending)
    {
        // An export needs the raw bytes alone, so it is written although decoding failed.
        saveLibrarianSysexExportFile (juce::File (record.exportRequest.filePath), record.dump,
                                      record.exportRequest.description);
        appendLog ("Export SysEx: saved raw A6 Program edit-buffer response, but mapped controls could not be "
                   "parsed.\n");
    }
    // Emptied so that the captures cannot take partly decoded values for real ones.
    record.controls = {};
    saveRequestedEditBufferCaptures (record, false);
}

// Writes to the selected slot, not to the one a record names; both callers here first check that
// the two are the same.
void MainComponent::storeSelectedSlotParameterValues()
{
    const auto bank = library.selectedBankIndex.load();
    // A negative bank cast to size_t would index far outside the table.
    if (! A6Library::isBank (bank))
        return;
    library.currentProgramSlotParameterValues[(size_t) bank][(size_t) library.getSelectedProgramSlot()] =
        createCurrentLibrarianParameterValueArray();
}

// A readback touches nothing but the effect's own values: no rename, no
// names, no raw cache, no hold-off, no other control.
void MainComponent::applyDigitalEffectReadback (const ProgramEditBufferDumpHandOff& record)
{
    // Limited to the valid effects because it also indexes the effect names further down.
    const auto selected = juce::jlimit (0, A6DigitalEffects::numEffects - 1, selectedDigitalEffectIndex.load());
    const auto mismatch = DigitalEffectReadback::mismatchMessage;
    // First check: the page must still show the effect that was asked for. If not, its cells
    // belong to another effect and are left alone.
    if (selected != record.requestId)
    {
        appendLog (DigitalEffectReadback::selectionChangedLogLine);
        finishDigitalEffectParameterReadbackOverlay (record.readbackContext, false, mismatch);
        return;
    }

    // Second check: the program in the dump must use that effect as well, since a stored byte's
    // meaning depends on the effect. A request for effect 5 answered by a program reporting 7
    // applies nothing.
    const auto reported =
        A6InterfaceValueRules::digitalEffectIndexForSelectionValue (findDigitalEffectSelectionValue (record.controls));
    if (reported != record.requestId)
    {
        appendLog ("Digital Effects readback was not applied: expected algorithm " + juce::String (record.requestId)
                   + ", but the A6 Program dump reported " + juce::String (reported) + ".\n");
        // Unlike after the first check, the page still shows the requested effect, so its cells
        // can be filled from the slot's program.
        showProgramValuesOfDigitalEffect (record.requestId);
        finishDigitalEffectParameterReadbackOverlay (record.readbackContext, false, mismatch);
        return;
    }

    const auto count = applyDigitalEffectValuesOfProgram (record.requestId, record.controls);

    // The page has its values by now in either case; this decides whether they are also kept for
    // the slot.
    if (editBufferRequestMatchesSelectedSlot (record))
    {
        storeSelectedSlotParameterValues();
        saveCurrentExchangeEnvironment();
    }
    appendLog ("Read " + juce::String (count) + " visible Digital Effects controls from the A6 for "
               + juce::String (A6DigitalEffects::effectNames[(size_t) selected]) + ".\n");
    appendLog (saveDigitalEffectReadbackCheck (record.controls, record.dump));
    finishDigitalEffectParameterReadbackOverlay (record.readbackContext, true, "Effect parameters loaded from the A6.");
}

// Returns how many values the two apply functions accepted, which need not be how many cells
// changed.
int MainComponent::applyDigitalEffectValuesOfProgram (int effectIndex,
                                                      const A6ProgramDumpMappings::AppliedProgramControls& program)
{
    auto count = 0;
    for (const auto& value : program.interfaceValues)
    {
        // Stored bytes go by their index within the effect, whatever their number. Other values
        // must lie in the CONFIG and grid range, so the readback cannot reach another page's
        // controls.
        if (value.kind == A6ProgramDumpMappings::InterfaceValueKind::digitalEffectParameterByte)
            count += applyProgramDumpDigitalEffectStoredByte (effectIndex, value.index, value.value) ? 1 : 0;
        else if (value.nrpn >= firstDigitalEffectConfigNrpn && value.nrpn <= lastDigitalEffectGridNrpn)
            count += applyIncomingEffectNrpn (value.nrpn, value.value, false) ? 1 : 0;
    }
    updateSignalFlowDisplayValues();
    return count;
}

// An effect whose values never came: its own cells show what the slot's
// program holds for it (when that program has this effect), else their
// defaults; the send and the pan, which the program keeps outside the
// effect's block, stay what the page holds for the program. Each cell is
// shown once, with its final value.
void MainComponent::showProgramValuesOfDigitalEffect (int effectIndex)
{
    // Cell positions mean something else in another effect, so nothing is shown once the page has
    // moved on.
    if (effectIndex != juce::jlimit (0, A6DigitalEffects::numEffects - 1, selectedDigitalEffectIndex.load()))
        return;

    struct Shown
    {
        int raw = 0;
        juce::String measuredText;
    };
    // Filled in layers, the later replacing the earlier: start values, then the slot's stored
    // bytes, then the values kept outside the effect's block.
    std::array<std::array<Shown, 6>, 6> cells {};
    for (size_t row = 0; row < cells.size(); ++row)
        for (size_t column = 0; column < cells[row].size(); ++column)
            cells[row][column].raw = HostStartValues::gridCellStartRaw (row, column);

    juce::MemoryBlock dump;
    A6ProgramDumpMappings::AppliedProgramControls program;
    // The order of these conditions matters: the first fills the dump, the second decodes it into
    // the program, the third reads that program's effect. If one fails, the start values remain.
    if (getProgramDumpForSlot (library.selectedBankIndex.load(), library.getSelectedProgramSlot(), dump)
        && A6ProgramDumpMappings::extractAppliedProgramControls (static_cast<const uint8_t*> (dump.getData()),
                                                                 (int) dump.getSize(), program)
        && A6InterfaceValueRules::digitalEffectIndexForSelectionValue (findDigitalEffectSelectionValue (program))
               == effectIndex)
        for (const auto& value : program.interfaceValues)
        {
            if (value.kind != A6ProgramDumpMappings::InterfaceValueKind::digitalEffectParameterByte)
                continue;
            const auto decoded = A6DigitalEffectStoredBytes::decode (effectIndex, value.index, value.value);
            // Row and column must each be 0 to 5; a decoded cell at row -1 or 6 would write
            // outside the array.
            if (decoded.outcome == A6DigitalEffectStoredBytes::Outcome::applied && decoded.cell.row >= 0
                && decoded.cell.row < 6 && decoded.cell.column >= 0 && decoded.cell.column < 6)
                cells[(size_t) decoded.cell.row][(size_t) decoded.cell.column] = { decoded.cell.raw,
                                                                                   decoded.cell.valueTextOverride };
        }

    for (size_t row = 0; row < digitalFxSliders.size(); ++row)
        for (size_t column = 0; column < digitalFxSliders[row].size(); ++column)
        {
            // Grid positions with no control target are not part of what can be shown and are
            // skipped.
            if (! getMidiControlEffectTarget (row, column).has_value())
                continue;
            const auto nrpn = getDigitalEffectCellNrpn (row, column);
            // If the page holds 40 for such a value, 40 replaces the cell's raw; if it holds none,
            // the raw from the layers above stays. The measured text is dropped in both cases.
            if (DigitalEffectProgramValues::isProgramValue (nrpn))
                cells[row][column] = { digitalEffectProgramValues.find (nrpn).value_or (cells[row][column].raw), {} };
            showIncomingEffectCellValue (row, column, cells[row][column].raw, cells[row][column].measuredText);
        }
    updateSignalFlowDisplayValues();
}

// A capture whose files are not all on disk says so on the status line, in
// the refusal colour, whatever the checklist's state.
void MainComponent::saveRequestedEditBufferCaptures (const ProgramEditBufferDumpHandOff& record, bool decoded)
{
    const auto amber = juce::Colour (0xffe7a35a);
    // Chooses among three outcomes. A failed write wins over everything; after a good write,
    // `decoded` picks between the full message and the raw-only one.
    const auto show = [this, decoded, amber] (bool written, const juce::String& failed, const juce::String& done,
                                              const juce::String& rawOnly)
    {
        if (! written)
            showGenerationStatus (failed, false, 1.0, amber);
        else
            showGenerationStatus (decoded ? done : rawOnly, false, 1.0,
                                  decoded ? palette.a6LcdActiveBackground : amber);
    };

    // The three captures are independent checks, not alternatives: a record carrying several flags
    // saves each of them.
    if (record.bassReferenceCapture)
    {
        if (! decoded)
            appendLog ("BASS INTAKE: Program edit buffer was saved, but mapped controls could not be parsed.\n");
        const auto result = saveBassReferenceCapture (record.dump, record.controls);
        appendLog (result.text);
        show (result.written, "BASS reference capture could not be saved.", "BASS reference captured.",
              "BASS reference captured with raw data only.");
    }
    if (record.effectMappingCapture)
    {
        if (! decoded)
            appendLog ("FX MAP: Program edit buffer was saved, but mapped controls could not be parsed.\n");
        const auto result = saveEffectMappingVerificationCapture (record.dump, record.controls);
        appendLog (result.text);
        // Read after the save, so it sees the step index the save leaves. With 10 steps, index 9
        // still has one to go and index 10 is complete.
        const auto remaining = effectMappingCaptureStepIndex < (int) getEffectMappingCaptureSteps().size();
        // At the end of the checklist both texts are the same; the colour alone then tells a
        // decoded capture from a raw one.
        show (result.written, "FX map capture could not be saved.",
              remaining ? "FX map capture saved. Next step ready." : "FX map checklist complete.",
              remaining ? "FX map capture saved with raw data only." : "FX map checklist complete.");
    }
    if (record.filterMappingCapture)
    {
        if (! decoded)
            appendLog ("FILTER MAP: Program edit buffer was saved, but mapped controls could not be parsed.\n");
        const auto result = saveFilterMappingVerificationCapture (record.dump, record.controls);
        appendLog (result.text);
        const auto remaining = filterMappingCaptureStepIndex < (int) getFilterMappingCaptureSteps().size();
        show (result.written, "Filter map capture could not be saved.",
              remaining ? "Filter map capture saved. Next step ready." : "Filter map checklist complete.",
              remaining ? "Filter map capture saved with raw data only." : "Filter map checklist complete.");
    }
}

// The rename is consumed by every decoded edit buffer that is not a
// readback, written or not.
void MainComponent::completePendingProgramRename (juce::MemoryBlock& workingDump)
{
    // On success this replaces the caller's dump with the renamed one; on every other way out the
    // caller keeps the bytes it passed in.
    if (! pendingProgramRename.pending)
        return;
    const auto slot = pendingProgramRename.slot;
    const auto name = pendingProgramRename.name;
    const auto requestedAtMs = pendingProgramRename.requestedAtMs;
    // Cleared before the checks, so no early return can leave an old name behind for a later dump.
    pendingProgramRename = {};

    if (timeSource.getMillisecondCounter() - requestedAtMs > renameAnswerLimitMs)
    {
        appendLog ("Skipped Program name send to A6 because the edit-buffer response arrived too late.\n");
        return;
    }
    // A rename belongs to bank 0 and to the slot it was typed for. Sent after a change of
    // selection, it would put this buffer's program into that slot.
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

    // The name is changed in the unpacked payload, from which a complete dump is then built again.
    auto payload = A6Sysex::unpackProgramDumpPayload (static_cast<const uint8_t*> (workingDump.getData()),
                                                      (int) workingDump.getSize());
    if (payload.empty() || ! A6Sysex::writeProgramName (payload, name.toStdString()))
    {
        appendLog ("Program name was not sent to A6 because the edit-buffer name bytes could not be updated.\n");
        return;
    }
    // The rebuilt dump is addressed to bank 0 and the renamed slot.
    const auto stored = A6Sysex::buildProgramDumpWithHeader (payload, 0x00, 0, slot);
    if (stored.size() != storedProgramDumpSize)
    {
        appendLog ("Program name was not sent to A6 because the stored Program SysEx could not be rebuilt.\n");
        return;
    }

    // Reached after the last check, so the caller's copy, the library's raw bytes and the dump
    // that is sent all agree.
    workingDump = juce::MemoryBlock (stored.data(), stored.size());
    library.setProgramSlotRawSysEx (0, slot, workingDump);
    sendRenamedUserProgramDumpToA6 (slot, workingDump, name);
    appendLog ("Prepared renamed Program dump for A6 USER slot: " + juce::String (A6Library::bankIds[0]) + " "
               + A6LogText::threeDigits (slot) + " " + name + ".\n");
}

void MainComponent::syncSelectedProgramNameFromDump (const juce::MemoryBlock& workingDump)
{
    const auto payload = A6Sysex::unpackProgramDumpPayload (static_cast<const uint8_t*> (workingDump.getData()),
                                                            (int) workingDump.getSize());
    // A blank or unreadable name leaves the stored one standing.
    const auto name = juce::String (A6Sysex::readPatchName (payload)).trim();
    if (name.isEmpty())
        return;

    const auto bank = juce::jlimit (0, 4, library.selectedBankIndex.load());
    const auto slot = library.getSelectedProgramSlot();
    // A reference, so the assignment below changes the library's table directly.
    auto& stored = library.currentProgramNames[(size_t) bank][(size_t) slot];
    // All three places must agree before the update is skipped. With "Bass" stored but "Bass 2" in
    // the editor, the editor is set back to "Bass".
    if (name == stored && name == patchNameDisplay.getText().trim() && name == programNameEditor.getText().trim())
        return;

    stored = name;
    setCurrentProgramNameEditorsText (name, false);
    refreshProgramSelectionButtons();
    appendLog ("Updated selected Program name from A6 sync: " + juce::String (A6Library::bankIds[(size_t) bank]) + " "
               + A6LogText::threeDigits (slot) + " " + name + ".\n");
}

//==============================================================================
void MainComponent::applyProgramControlsToMappedControls (const A6ProgramDumpMappings::AppliedProgramControls& program)
{
    juce::String squareWaveTrace, envelopeTrace;

    for (const auto& value : program.controls)
    {
        // An id with no control in this window is passed over; the rest of the program still
        // applies.
        auto* control = findControlById (value.id.c_str());
        if (control == nullptr)
            continue;

        // Display values go through the control's own conversion; the others are raw already.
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
        // Built after the value is set, so the trace shows what the control holds, which can
        // differ from what the dump carried.
        const auto entry = " " + id + "=" + juce::String (control->rawToDisplay (control->getCurrentRaw()), 2) + "(raw "
                           + juce::String (control->getCurrentRaw()) + ")";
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

    // The program's own effect, not the page's: it decides how the stored bytes are read and
    // whether the grid values below belong to the page.
    const auto effectIndex =
        A6InterfaceValueRules::digitalEffectIndexForSelectionValue (findDigitalEffectSelectionValue (program));

    for (const auto& value : program.interfaceValues)
    {
        if (value.kind == A6ProgramDumpMappings::InterfaceValueKind::digitalEffectParameterByte)
        {
            applyProgramDumpDigitalEffectStoredByte (effectIndex, value.index, value.value);
            continue;
        }
        // The first handler that accepts a value ends the chain. What none of them takes goes on
        // to the effect handler at the end of the loop.
        if (applyIncomingModNrpn (value.nrpn, value.value) || applyIncomingEngineOptimizerNrpn (value.nrpn, value.value)
            || applyIncomingPerformanceInterfaceNrpn (value.nrpn, value.value)
            || applyIncomingFilterInterfaceNrpn (value.nrpn, value.value))
            continue;
        // A program of another effect than the page keeps (beside DIGITAL FX
        // CONFIG) leaves the page's grid alone: its values mean other cells.
        if (value.nrpn >= firstDigitalEffectConfigNrpn && value.nrpn <= lastDigitalEffectGridNrpn
            && effectIndex != selectedDigitalEffectIndex.load())
            continue;
        applyIncomingEffectNrpn (value.nrpn, value.value, false);
    }

    for (const auto& state : program.modPanelStates)
    {
        const auto index = A6ModRouting::getTabIndex (state.tabName);
        // A name that is not one of the overlay's tabs has no settings to fill, so it updates its
        // source light alone.
        if (index < 0)
        {
            updateModSourceLed (state.tabName, state.enabled);
            continue;
        }
        // Starts from the tab's present settings, so fields the dump does not carry keep their
        // values; the changed copy is applied in one call.
        ModOverlayPanel::TabSettings settings = modOverlay.tabSettings[(size_t) index];
        settings.sourceCategory = state.sourceCategory;
        settings.sourceType = state.sourceType;
        settings.destination = state.destination;
        settings.level = state.level;
        settings.offset = state.offset;
        applyModTabSettings (index, settings, state.enabled);
    }
    // Goes false for a program without curve ids. The array then still holds the previous
    // program's curves, so the flag has to be read before it.
    envelopeStageCurvesKnown = program.hasEnvelopeStageCurveIds;
    if (envelopeStageCurvesKnown)
        for (int e = 0; e < A6PumpRules::envelopeCount; ++e)
            for (int s = 0; s < A6PumpRules::envelopeStageCount; ++s)
                envelopeStageCurves[e][s] = program.envelopeStageCurveIds[e][s];

    // Every panel once, for the whole program.
    updateSignalFlowDisplayValues();
    // The refreshes come after all the loops because they work from the stored values; run
    // earlier, they could show a mixture of two programs.
    updateOscillatorPanels();
    updateEnvelopePanel();
    updateLfoPanels();
    updatePerformancePagePanels();
    updateFilterRoutingControlsFromStoredValues();
    refreshAllModLedsFromStoredSettings();
    refreshAllMacroMirrors();
    pageContent.repaint();
    scheduleDeferredOscTuningPanelRefresh();
    scheduleDeferredOscWavePanelRefresh();
    scheduleDeferredOscModulationPanelRefresh();
    scheduleDeferredLfoPanelRefresh();
    scheduleDeferredEnvelopePanelRefresh();
    scheduleDeferredFilterPanelRefresh();
    scheduleDeferredPerformancePanelRefresh();
}
