#pragma once

#include "plugin/HostSinks.h"
#include "main/MainComponent.h"

// The editor surface: holds the main window, designed for 1280 x 1024, and
// shows it uniformly scaled and centred at whatever size it is given. It is
// also the one object through which the processor hands host MIDI, host
// automation and editor-state documents to the main window.
class OrvaneScaledHost : public juce::Component,
                         public a6::HostMidiInputSink,
                         public a6::HostParameterInputSink,
                         public a6::HostInputPumpSink,
                         public a6::EditorStateSink,
                         public a6::EditorStateChangeCounter
{
public:
    OrvaneScaledHost (bool allowDirectHardwareMidi,
                      MainComponent::HostMidiSend sendToHostFunction,
                      bool scanSavedPortsOnStartup,
                      a6::HostReport reportToHostFunction,
                      A6MidiLinkServices midiLinkServices = {});
    ~OrvaneScaledHost() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    void handleHostMidiMessage (const juce::MidiMessage&) override;
    void handleHostParameterChange (const juce::String& targetId, int raw) override;
    void runBeforeEachPumpTick (std::function<void()>) override;
    juce::var createEditorStateDocument() const override;
    bool applyEditorStateDocument (const juce::var&) override;
    juce::uint64 getEditorStateChangeCount() const override;

    void layoutEditor();

    struct Placement
    {
        float scale;
        int x;
        int y;
    };

    // Where the design surface goes inside a width x height area.
    static Placement placementFor (int width, int height);

    MainComponent& getMainComponent() noexcept { return mainComponent; }

private:
    MainComponent::HostReport withOrigin (a6::HostReport);

    MainComponent mainComponent;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OrvaneScaledHost)
};
