#include "main/MainComponent.h"

MainComponent::MainComponent (bool allowDirectHardwareMidi,
                              HostMidiSend sendToHostFunction,
                              bool scanSavedPortsOnStartup,
                              HostReport reportToHostFunction)
    : directHardwareMidiAllowed (allowDirectHardwareMidi),
      sendToHost (std::move (sendToHostFunction)),
      scanSavedPortsOnStart (allowDirectHardwareMidi && scanSavedPortsOnStartup),
      reportToHost (std::move (reportToHostFunction))
{
    setSize (designWidth, designHeight);
}

MainComponent::~MainComponent() = default;

void MainComponent::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff1d1f22));
}

void MainComponent::resized()
{
}
