#pragma once

#include "data/midi/A6ProgramTransfer.h"
#include "data/midi/A6MidiOutputPath.h"

class MainComponent;

// What the output rules need of the main window: its port, its log and the
// displays an interface send updates (MainComponentMidiOutput.cpp).
class MainComponentMidiOutputEnvironment final : public A6MidiOutputPath::Environment
{
public:
    explicit MainComponentMidiOutputEnvironment (MainComponent& owner)
        : window (owner)
    {
    }

    bool isMidiOutputAvailable() const override;
    void sendMidiMessageNow (const uint8_t* bytes, int size) override;
    bool isDiagnosticMode() const override;
    void appendLogUnchecked (const juce::String& text) override;
    bool isEmbeddedWedgePresetTransmissionRunning() const override;
    void clearCurrentWedgePresetAssignment (const juce::String& reason) override;
    void updateInterfaceParameterInfo (const juce::String& name, int nrpn, int raw, int minimum, int maximum,
                                       const juce::String& valueText, const juce::String& targetId,
                                       bool arm) override;
    void updateMacroMirrorForInterfaceParameter (int nrpn, int raw) override;
    void reportToHost (const juce::String& targetId, int raw) override;
    void updateEffectMappingCurrentNrpnLabel (const juce::String& name, int nrpn, int value) override;

private:
    MainComponent& window;
};

// What the timed Program writes need of the main window: its output and its
// log (MainComponentProgramTransfer.cpp).
class MainComponentProgramTransferEnvironment final : public A6ProgramTransfer::Sequencer::Environment
{
public:
    explicit MainComponentProgramTransferEnvironment (MainComponent& owner)
        : window (owner)
    {
    }

    bool isMidiOutputAvailable() const override;
    void sendMidiMessageNow (const uint8_t* bytes, int size) override;
    void appendLog (const juce::String& text) override;

private:
    MainComponent& window;
};
