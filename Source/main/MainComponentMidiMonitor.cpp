#include "main/MainComponent.h"

// The MIDI monitor's lines. Producers on any thread queue them; the pump moves
// them into the log. The formatters are A6MonitorLines'.

void MainComponent::queueMonitorLine (const juce::String& line)
{
    midiLink.monitorLines.queueMonitorLine (line);
}

juce::String MainComponent::makeMidiLogLine (const char* prefix, const juce::MidiMessage& message) const
{
    return A6MonitorLines::makeMidiLogLine (prefix, message.getRawData(), message.getRawDataSize());
}

juce::String MainComponent::makeSyncSysExLogLine (const juce::MidiMessage& message, bool syncWaiting) const
{
    return A6MonitorLines::makeSyncSysExLogLine (message.getRawData(), message.getRawDataSize(), syncWaiting,
                                                 midiLink.a6SyncEditBufferDumpCount.load());
}

juce::String MainComponent::makeDecodedNrpnLogLine (const DecodedNrpn& decoded) const
{
    return A6MonitorLines::makeDecodedNrpnLogLine (decoded, midiLink.lastSentNrpn.load(),
                                                   midiLink.lastSentNrpnValue.load(),
                                                   selectedDigitalEffectIndex.load());
}

// A digital-effect NRPN is named after the selected effect's parameter.
juce::String MainComponent::getDiagnosticNameForNrpn (int nrpn, int value) const
{
    return A6MonitorLines::getDiagnosticNameForNrpn (nrpn, value, selectedDigitalEffectIndex.load());
}
