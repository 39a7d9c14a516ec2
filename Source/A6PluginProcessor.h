#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// The VST3 processor. It makes no sound: its job is to carry MIDI and host
// automation between the host's threads and the editor surface, which it owns
// for its whole life so that closing the host's window loses nothing.
class A6PluginProcessor : public juce::AudioProcessor
{
public:
    A6PluginProcessor();
    ~A6PluginProcessor() override;

    const juce::String getName() const override;
    void prepareToPlay (double sampleRate, int samplesPerBlock) override;
    void releaseResources() override;
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    using AudioProcessor::processBlock;

    double getTailLengthSeconds() const override;
    bool acceptsMidi() const override;
    bool producesMidi() const override;
    bool isMidiEffect() const override;

    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override;

    int getNumPrograms() override;
    int getCurrentProgram() override;
    void setCurrentProgram (int) override;
    const juce::String getProgramName (int) override;
    void changeProgramName (int, const juce::String&) override;

    void getStateInformation (juce::MemoryBlock&) override;
    void setStateInformation (const void*, int) override;

    bool isBusesLayoutSupported (const BusesLayout&) const override;

    // The editor surface with its main window, created on first need.
    juce::Component& getOrCreateEditorSurface();

private:
    std::unique_ptr<juce::Component> editorSurface;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (A6PluginProcessor)
};
