/*
 * Shows the processor's surface at its fixed design size and lets a transform fit it to whatever
 * size the host window has.
 */
#include "A6PluginEditor.h"

#include "MainComponent.h"

A6PluginEditor::A6PluginEditor (A6PluginProcessor& p)
    : AudioProcessorEditor (p), processor (p), surface (p.getOrCreateEditorSurface())
{
    addAndMakeVisible (surface);
    setResizable (true, true);
    setResizeLimits (750, 600, 2560, 2048);
    getConstrainer()->setFixedAspectRatio (1.25);
    // Calls resized(), so it comes after the limits; 1000 by 800 already has the 1.25 ratio.
    setSize (1000, 800);
}

A6PluginEditor::~A6PluginEditor()
{
    // Only detaches the surface, which the processor keeps for its next editor.
    removeChildComponent (&surface);
}

void A6PluginEditor::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);
}

void A6PluginEditor::resized()
{
    // The smaller ratio wins so the whole design fits; a window twice as wide as the design gets
    // scale 1 and a quarter of its width free on either side.
    const auto scale = juce::jmin (getWidth() / (float) MainComponent::designWidth,
                                   getHeight() / (float) MainComponent::designHeight);
    surface.setBounds (0, 0, MainComponent::designWidth, MainComponent::designHeight);
    const auto offsetX = (getWidth() - MainComponent::designWidth * scale) * 0.5f;
    const auto offsetY = (getHeight() - MainComponent::designHeight * scale) * 0.5f;
    surface.setTransform (juce::AffineTransform::scale (scale).translated (offsetX, offsetY));
}
