#include "layout/A6LayoutAttributesPanel.h"

#include "layout/LayoutPanelRows.h"

A6LayoutAttributesPanel::A6LayoutAttributesPanel()
{
    headingLabel.setText ("PARAMETER ATTRIBUTES", juce::dontSendNotification);
    headingLabel.setFont (juce::Font (13.0f, juce::Font::bold));
    headingLabel.setColour (juce::Label::textColourId, juce::Colours::white);
    headingLabel.setJustificationType (juce::Justification::centredLeft);
    addAndMakeVisible (headingLabel);

    reportBox.setMultiLine (true);
    reportBox.setReadOnly (true);
    reportBox.setCaretVisible (false);
    reportBox.setScrollbarsShown (true);
    reportBox.setFont (juce::Font (13.0f));
    reportBox.setColour (juce::TextEditor::backgroundColourId, juce::Colours::black.withAlpha ((juce::uint8) 0x59));
    reportBox.setColour (juce::TextEditor::textColourId, juce::Colours::lightgrey);
    reportBox.setColour (juce::TextEditor::outlineColourId, juce::Colours::white.withAlpha ((juce::uint8) 0x33));
    addAndMakeVisible (reportBox);
}

A6LayoutAttributesPanel::~A6LayoutAttributesPanel() = default;

void A6LayoutAttributesPanel::resized()
{
    LayoutPanelRows rows (*this);
    headingLabel.setBounds (rows.takeRow (24));
    rows.skip (6);
    reportBox.setBounds (rows.takeRest());
}
