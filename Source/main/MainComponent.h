#pragma once

#include "plugin/HostSinks.h"

#include <juce_audio_devices/juce_audio_devices.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

// The whole editor surface: one component designed for a fixed 1280 x 1024
// area. The plug-in shows it scaled inside the host's window; the standalone
// app shows it directly.
class MainComponent : public juce::Component,
                      public a6::HostMidiInputSink
{
public:
    static constexpr int designWidth = 1280;
    static constexpr int designHeight = 1024;

    using HostMidiSend = std::function<void (const juce::MidiMessage&)>;
    using HostReport = std::function<void (const juce::String& targetId, int raw)>;

    MainComponent (bool allowDirectHardwareMidi,
                   HostMidiSend sendToHostFunction,
                   bool scanSavedPortsOnStartup,
                   HostReport reportToHostFunction);
    ~MainComponent() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    //==== Host bridge (MainComponentHost.cpp) ===============================
    void handleHostMidiMessage (const juce::MidiMessage&) override;
    bool applyHostParameterChangeToMidiControlTarget (const juce::String& targetId, int raw);
    void setPanelParameterRawValueAndSend (const juce::String& targetId, int raw);
    juce::var createEditorStateDocument() const;
    bool applyEditorStateDocument (const juce::var&);

    // Set by the editor surface while it applies one host automation change.
    bool applyingHostParameterChange = false;

private:
    //==== Construction and teardown =========================================
    const bool directHardwareMidiAllowed;
    HostMidiSend sendToHost;
    const bool scanSavedPortsOnStart;
    HostReport reportToHost;

    //==== Host bridge =======================================================
    juce::var restoredEditorState;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainComponent)
};
