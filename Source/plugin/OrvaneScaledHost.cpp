#include "plugin/OrvaneScaledHost.h"

#include <cmath>

OrvaneScaledHost::OrvaneScaledHost (bool allowDirectHardwareMidi,
                                    MainComponent::HostMidiSend sendToHostFunction,
                                    bool scanSavedPortsOnStartup,
                                    a6::HostReport reportToHostFunction,
                                    A6MidiLinkServices midiLinkServices)
    : mainComponent (allowDirectHardwareMidi, std::move (sendToHostFunction), scanSavedPortsOnStartup,
                     withOrigin (std::move (reportToHostFunction)), midiLinkServices)
{
    setSize (MainComponent::designWidth, MainComponent::designHeight);
    addAndMakeVisible (mainComponent);
    layoutEditor();
}

OrvaneScaledHost::~OrvaneScaledHost() = default;

// The window tells the host of a value while the window applies what the
// synth sent, or while it does anything else.
MainComponent::HostReport OrvaneScaledHost::withOrigin (a6::HostReport report)
{
    if (report == nullptr)
        return {};
    return [this, report = std::move (report)] (const juce::String& targetId, int raw)
    {
        report (targetId, raw,
                mainComponent.applyingValuesFromTheSynth ? a6::HostReportOrigin::synth : a6::HostReportOrigin::window);
    };
}

void OrvaneScaledHost::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff181818));
}

void OrvaneScaledHost::resized()
{
    layoutEditor();
}

OrvaneScaledHost::Placement OrvaneScaledHost::placementFor (int width, int height)
{
    if (width <= 0 || height <= 0)
        return { 1.0f, 0, 0 };

    constexpr double aspect = (double) MainComponent::designWidth / MainComponent::designHeight;
    const auto w = (double) width, h = (double) height;
    double scale;
    int fittedWidth, fittedHeight;
    if (w / h >= aspect)
    {
        scale = h / MainComponent::designHeight;
        fittedWidth = juce::jlimit (1, width, (int) std::round (aspect * h));
        fittedHeight = height;
    }
    else
    {
        scale = w / MainComponent::designWidth;
        fittedWidth = width;
        fittedHeight = juce::jlimit (1, height, (int) std::round (w / aspect));
    }
    return { (float) juce::jmax (0.01, scale), width / 2 - fittedWidth / 2, height / 2 - fittedHeight / 2 };
}

void OrvaneScaledHost::layoutEditor()
{
    const auto placement = placementFor (getWidth(), getHeight());
    mainComponent.setTransform ({});
    mainComponent.setBounds (0, 0, MainComponent::designWidth, MainComponent::designHeight);
    mainComponent.setTransform (juce::AffineTransform::scale (placement.scale)
                                    .translated ((float) placement.x, (float) placement.y));
}

void OrvaneScaledHost::handleHostMidiMessage (const juce::MidiMessage& message)
{
    mainComponent.handleHostMidiMessage (message);
}

void OrvaneScaledHost::handleHostParameterChange (const juce::String& targetId, int raw)
{
    // While the flag is up the main window leaves the details sidebar where
    // the user put it and reports nothing of the value back: the host's value
    // already names the value the target holds (the processor takes it to the
    // target's step), and a report would fight the host's lane.
    const juce::ScopedValueSetter<bool> applying (mainComponent.applyingHostParameterChange, true);
    if (! mainComponent.applyHostParameterChangeToMidiControlTarget (targetId, raw))
        mainComponent.setPanelParameterRawValueAndSend (targetId, raw);
}

void OrvaneScaledHost::runBeforeEachPumpTick (std::function<void()> step)
{
    mainComponent.beforeEachPumpTick = std::move (step);
}

juce::var OrvaneScaledHost::createEditorStateDocument() const
{
    return mainComponent.createEditorStateDocument();
}

bool OrvaneScaledHost::applyEditorStateDocument (const juce::var& document)
{
    return mainComponent.applyEditorStateDocument (document);
}

juce::uint64 OrvaneScaledHost::getEditorStateChangeCount() const
{
    return mainComponent.getEditorStateChangeCount();
}
