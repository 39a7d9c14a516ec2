/*
 * Answers the host's questions about a silent stereo plug-in and hands its editors one long-lived
 * surface.
 */
#include "A6PluginProcessor.h"

#include "A6PluginEditor.h"
#include "MainComponent.h"

A6PluginProcessor::A6PluginProcessor()
    : AudioProcessor (BusesProperties().withOutput ("Output", juce::AudioChannelSet::stereo(), true))
{
}

A6PluginProcessor::~A6PluginProcessor() = default;

const juce::String A6PluginProcessor::getName() const { return "Orvane"; }
void A6PluginProcessor::prepareToPlay (double, int) {}
void A6PluginProcessor::releaseResources() {}

void A6PluginProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    juce::ScopedNoDenormals noDenormals;
    // The host's buffer may hold old samples, so silence has to be written. The MIDI buffer is not
    // touched.
    buffer.clear();
}

double A6PluginProcessor::getTailLengthSeconds() const { return 0.0; }
bool A6PluginProcessor::acceptsMidi() const { return true; }
bool A6PluginProcessor::producesMidi() const { return true; }
bool A6PluginProcessor::isMidiEffect() const { return false; }

// The caller takes ownership of the editor, while the surface it shows stays with this processor.
juce::AudioProcessorEditor* A6PluginProcessor::createEditor() { return new A6PluginEditor (*this); }
bool A6PluginProcessor::hasEditor() const { return true; }

// One program is reported, not zero, because some hosts cope badly with an empty program list.
int A6PluginProcessor::getNumPrograms() { return 1; }
int A6PluginProcessor::getCurrentProgram() { return 0; }
void A6PluginProcessor::setCurrentProgram (int) {}
const juce::String A6PluginProcessor::getProgramName (int) { return {}; }
void A6PluginProcessor::changeProgramName (int, const juce::String&) {}

void A6PluginProcessor::getStateInformation (juce::MemoryBlock&) {}
void A6PluginProcessor::setStateInformation (const void*, int) {}

bool A6PluginProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    // A disabled output is accepted too, since there is no sound to lose.
    const auto out = layouts.getMainOutputChannelSet();
    return out == juce::AudioChannelSet::mono() || out == juce::AudioChannelSet::stereo() || out.isDisabled();
}

juce::Component& A6PluginProcessor::getOrCreateEditorSurface()
{
    // Built on the first request and reused afterwards, so a reopened editor shows the same
    // component with its state intact.
    if (editorSurface == nullptr)
        editorSurface = std::make_unique<MainComponent> (true, nullptr, false, nullptr);
    return *editorSurface;
}

// The entry point JUCE's plug-in wrapper calls for a new instance, which the wrapper then owns.
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new A6PluginProcessor();
}
