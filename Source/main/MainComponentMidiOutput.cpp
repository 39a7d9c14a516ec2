#include "main/MainComponent.h"

// The one output path: every message for the synth leaves through
// sendMidiMessageNow, to the hardware output when one is open, else to the
// host. The send rules (channel, bytes, clamping, echo records, re-sends,
// the edit-buffer request) are A6MidiOutputPath's; this file hands them the
// window's output, log and neighbours.

void MainComponent::sendMidiMessageNow (const juce::MidiMessage& message)
{
    // One sender only: a second thread could put its messages between the
    // four of an NRPN.
    JUCE_ASSERT_MESSAGE_THREAD

    if (a6MidiOutput == nullptr && sendToHost == nullptr)
        return;

    if (logEnabled.load() && midiLink.midiOutputMonitorEnabled.load())
        queueMonitorLine (makeMidiLogLine ("MIDI Output", message));

    if (a6MidiOutput != nullptr)
        a6MidiOutput->sendMessageNow (message);
    else
        sendToHost (message);
}

bool MainComponent::isMidiOutputAvailable() const
{
    return a6MidiOutput != nullptr || sendToHost != nullptr;
}

void MainComponent::sendNrpn (int channel, int nrpn, int value)
{
    midiOutputPath.sendNrpn (channel, nrpn, value);
}

void MainComponent::sendParameterValue (const A6ParameterInfo& info, int raw)
{
    midiOutputPath.sendParameterValue (info, raw);
}

void MainComponent::sendInterfaceNrpn (const juce::String& name, int nrpn, int value, bool updateDetails,
                                       juce::String valueText, juce::String targetId)
{
    midiOutputPath.sendInterfaceNrpn (name, nrpn, value, updateDetails, std::move (valueText), std::move (targetId));
}

void MainComponent::scheduleDigitalEffectFinalResend (int nrpn, int value)
{
    midiOutputPath.scheduleDigitalEffectFinalResend (nrpn, value);
}

void MainComponent::requestA6ProgramEditBufferRefresh (const juce::String& reason, int requestId, int readbackId)
{
    // The answer belongs to the slot selected now, whatever is selected
    // when it arrives.
    midiLink.recordEditBufferRequestSlot (library.selectedBankIndex.load(), library.getSelectedProgramSlot());
    midiOutputPath.requestA6ProgramEditBufferRefresh (reason, requestId, readbackId);
}

//==============================================================================
bool MainComponentMidiOutputEnvironment::isMidiOutputAvailable() const
{
    return window.isMidiOutputAvailable();
}

void MainComponentMidiOutputEnvironment::sendMidiMessageNow (const uint8_t* bytes, int size)
{
    // Messages this short are kept inside the MidiMessage: no allocation.
    window.sendMidiMessageNow (juce::MidiMessage (bytes, size));
}

bool MainComponentMidiOutputEnvironment::isDiagnosticMode() const
{
    return window.diagnosticMode;
}

void MainComponentMidiOutputEnvironment::appendLogUnchecked (const juce::String& text)
{
    window.appendLogUnchecked (text);
}

bool MainComponentMidiOutputEnvironment::isEmbeddedWedgePresetTransmissionRunning() const
{
    return window.wedgePresetTransfer.isRunning();
}

void MainComponentMidiOutputEnvironment::clearCurrentWedgePresetAssignment (const juce::String& reason)
{
    if (! window.transferringEditorValues)
        window.clearCurrentWedgePresetAssignment (reason);
}

void MainComponentMidiOutputEnvironment::updateInterfaceParameterInfo (const juce::String& name, int nrpn, int raw,
                                                                      int minimum, int maximum,
                                                                      const juce::String& valueText,
                                                                      const juce::String& targetId, bool arm)
{
    window.updateInterfaceParameterInfo (name, nrpn, raw, minimum, maximum, valueText, targetId, arm);
}

void MainComponentMidiOutputEnvironment::updateMacroMirrorForInterfaceParameter (int nrpn, int raw)
{
    window.updateMacroMirrorForInterfaceParameter (nrpn, raw);
}

void MainComponentMidiOutputEnvironment::reportToHost (const juce::String& targetId, int raw)
{
    if (window.reportToHost != nullptr)
        window.reportToHost (targetId, raw);
}

void MainComponentMidiOutputEnvironment::updateEffectMappingCurrentNrpnLabel (const juce::String& name, int nrpn,
                                                                             int value)
{
    window.updateEffectMappingCurrentNrpnLabel (name, nrpn, value);
}
