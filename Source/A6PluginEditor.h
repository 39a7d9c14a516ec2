#pragma once

#include "A6PluginProcessor.h"

// The host's editor window. It only shows the processor's surface, scaled
// uniformly and centred; closing it never deletes the surface.
class A6PluginEditor : public juce::AudioProcessorEditor
{
public:
    explicit A6PluginEditor (A6PluginProcessor&);
    ~A6PluginEditor() override;

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    A6PluginProcessor& processor;
    juce::Component& surface;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (A6PluginEditor)
};
