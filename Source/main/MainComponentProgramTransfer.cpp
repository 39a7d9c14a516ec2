/*
 * Offers a transfer once a Program or other document has been loaded, then carries out the answer
 * along one of two routes. The first walks the parameter controls, the EFFECTS page values and the
 * program target values in that order and sends each one immediately. The second readdresses the
 * loaded dump to the selected slot and hands it to programTransfer with its log lines and a
 * callback. Both routes check for an open MIDI output before doing anything else. The environment
 * methods are the way back, through which the transfer code reaches the window's output and log.
 */
#include "main/MainComponent.h"

#include "data/util/A6LogText.h"

// Transfers to the synth after a Program document was loaded: the editor's
// values as NRPNs, or the document's raw dump written into the selected USER
// slot and activated there. The timed steps are A6ProgramTransfer's.

bool MainComponentProgramTransferEnvironment::isMidiOutputAvailable() const
{
    return window.isMidiOutputAvailable();
}

void MainComponentProgramTransferEnvironment::sendMidiMessageNow (const uint8_t* bytes, int size)
{
    // The MidiMessage takes its own copy of the bytes, so the caller's buffer need not outlive
    // this call.
    window.sendMidiMessageNow (juce::MidiMessage (bytes, size));
}

void MainComponentProgramTransferEnvironment::appendLog (const juce::String& text)
{
    window.appendLog (text);
}

juce::MemoryBlock MainComponent::buildStoredProgramDumpForA6Slot (const juce::MemoryBlock& dump, int bank,
                                                                  int program, juce::String& error)
{
    return A6ProgramTransfer::buildStoredProgramDumpForA6Slot (dump, bank, program, error);
}

void MainComponent::scheduleLoadedProgramActivationRefresh (int channel, int bank, int program,
                                                            bool requireUnchangedSelection, juce::String source)
{
    programTransfer.scheduleLoadedProgramActivationRefresh (channel, bank, program, requireUnchangedSelection, source);
}

// Asked after every Program load, with or without a MIDI output: the answer
// says what is missing.
void MainComponent::promptToTransferLoadedDataToA6 (const juce::String& kind, const juce::String&, const juce::String&)
{
    const auto message = "The loaded " + kind
                         + " has been applied to the editor.\n\nWould you like to transfer the current editor values "
                           "to the A6 now?";
    const auto window = juce::Component::SafePointer<MainComponent> (this);

    // Only a Program with a non-empty dump gets the three-way choice; other kinds fall through to
    // the two-button prompt below.
    if (kind == "Program" && ! loadedProgramSysEx.isEmpty())
    {
        showA6Alert ("Transfer Loaded Program",
                     message
                         + "\n\nThis Program file includes a raw A6 Program SysEx dump. You can send that dump to the "
                           "currently selected USER slot, or send the editor's current parameter values.",
                     { { "SEND TO USER SLOT", 1 }, { "SEND EDITOR VALUES", 2 }, { "NOT NOW", 0 } },
                     [window] (int result)
                     {
                         // The answer arrives by callback, and the window may have been deleted by
                         // then; the SafePointer reads as null in that case.
                         if (window == nullptr)
                             return;
                         if (result == 2)
                             window->transferCurrentMidiToA6();
                         else if (result == 1)
                             window->transferLoadedProgramSysExToA6();
                         else
                             window->appendLog ("Loaded Program transfer to A6 skipped.\n");
                     });
        // Without this return the second prompt would be shown as well.
        return;
    }

    // The kind is captured by value because the caller's string may be gone when the answer
    // arrives.
    showA6Alert ("Transfer Loaded " + kind, message, { { "TRANSFER TO A6", 1 }, { "NOT NOW", 0 } },
                 [window, kind] (int result)
                 {
                     if (window == nullptr)
                         return;
                     if (result == 1)
                         window->transferCurrentMidiToA6();
                     else
                         window->appendLog ("Loaded " + kind + " transfer to A6 skipped.\n");
                 });
}

void MainComponent::transferCurrentMidiToA6()
{
    if (! isMidiOutputAvailable())
    {
        appendLog ("No MIDI output is open. Open the A6 MIDI output before transferring current MIDI values.\n");
        return;
    }

    auto count = 0;
    for (const auto& control : parameterControls)
    {
        // A negative nrpn marks a control that has no NRPN to send; it is left out of the logged
        // count too.
        if (control == nullptr || control->info.nrpn < 0)
            continue;
        sendParameterValue (control->info, control->getCurrentRaw());
        ++count;
    }
    // The EFFECTS page's values go as its own gestures send them, the effect
    // before the cells that belong to it.
    const juce::ScopedValueSetter<bool> transferring (transferringEditorValues, true);
    // The flag set above stays true until this method returns, so it covers the interface and mod
    // loop as well, but not the parameter loop before it.
    auto effectsPageCount = 0;
    auto values = getEffectsPageValues();
    // The partition is stable, so the cells keep their relative order: cell A, selection, cell B
    // becomes selection, cell A, cell B.
    std::stable_partition (values.begin(), values.end(),
                           [] (const EffectsPageValue& value)
                           { return value.nrpn == A6DigitalEffects::selectionNrpn; });
    for (const auto& value : values)
    {
        const auto name = ! value.isGridCell ? value.name
                          : value.row == 0   ? juce::String ("DIGITAL EFFECTS CONFIG PARAMETER")
                                             : juce::String ("DIGITAL EFFECTS PARAMETER");
        sendInterfaceNrpn (name, value.nrpn, value.raw, false, {}, {});
        ++effectsPageCount;
    }
    // Then the other interface settings and the mod tabs, as their own
    // controls send them.
    auto interfaceCount = 0, modCount = 0;
    // Keep the order of this list: it gives each mod tab's enable after its source, which matters
    // where the two share an NRPN.
    for (const auto& value : getProgramTargetValues())
    {
        // Only a mod field passes its target id; an interface setting passes an empty string.
        sendInterfaceNrpn (value.name, value.nrpn, value.raw, false, {},
                           value.isModField ? value.targetId : juce::String());
        ++(value.isModField ? modCount : interfaceCount);
    }
    appendLog ("Transferred current MIDI editor values to A6: " + juce::String (count) + " parameters, "
               + juce::String (effectsPageCount) + " EFFECTS page values, " + juce::String (interfaceCount)
               + " interface settings and " + juce::String (modCount) + " mod routing values.\n");
}

// Four checks run in turn: output, dump, USER bank, rebuilt dump. Each failure logs its reason and
// returns, so no slot is selected and nothing is sent until all have passed.
void MainComponent::transferLoadedProgramSysExToA6()
{
    if (! isMidiOutputAvailable())
    {
        appendLog ("No MIDI output is open. Open the A6 MIDI output before sending the loaded Program dump.\n");
        return;
    }
    if (loadedProgramSysEx.getSize() < 2)
    {
        appendLog ("No loaded Program SysEx dump is available to send to the A6.\n");
        return;
    }
    // Bank index 0 is USER, which is also the bank given to the rebuild below.
    if (library.selectedBankIndex.load() != 0)
    {
        const juce::String sentence ("Select the USER bank before sending a loaded Program SysEx dump. The A6 can "
                                     "receive stored Program dumps into USER locations; this transfer uses the "
                                     "currently selected USER Program number.");
        appendLog (sentence + "\n");
        showA6Alert ("Transfer Loaded Program", sentence, { { "OK", 0 } }, nullptr);
        return;
    }

    const auto slot = library.getSelectedProgramSlot();
    juce::String error;
    // An empty result means the rebuild was refused, and error then holds the text to show. The
    // loaded dump itself stays unchanged here and is replaced only in onSent.
    auto dump = buildStoredProgramDumpForA6Slot (loadedProgramSysEx, 0, slot, error);
    if (dump.isEmpty())
    {
        appendLog ("Loaded Program SysEx dump was not sent: " + error + "\n");
        showA6Alert ("Transfer Loaded Program", error, { { "OK", 0 } }, nullptr);
        return;
    }

    const auto number = A6LogText::threeDigits (slot);
    A6ProgramTransfer::Sequencer::UserSlotWrite write;
    write.slot = slot;
    write.dump = std::move (dump);
    // The stored channel is forced into 1 to 16, so 0 becomes 1 and 17 becomes 16.
    write.channel = juce::jlimit (1, 16, midiLink.programSelectChannel.load());
    write.selectedLine = "Selected A6 USER " + number + " before sending loaded Program SysEx dump.\n";
    write.outputClosedLine = "Loaded Program SysEx dump was not sent because the MIDI output was closed.\n";
    write.invalidLine = "Loaded Program SysEx dump was not sent because the rebuilt transfer message is invalid.\n";
    write.sentLine = "Sent loaded Program SysEx dump to A6 USER " + number
                     + ": 2350 bytes, opcode 00, bank 0. A delayed Program Change refresh will reload the "
                       "transferred slot on the A6.\n";
    write.refreshSource = "loaded Program";
    // What the synth holds now is what a later SEND TO USER SLOT would send.
    write.onSent = [this] (const juce::MemoryBlock& sent) { loadedProgramSysEx = sent; };
    // Fill in every field before this call, since the move gives the whole request away. Slot and
    // channel were read above, so a later change of selection does not alter the request.
    programTransfer.selectUserSlotAndWriteDump (std::move (write));
}
