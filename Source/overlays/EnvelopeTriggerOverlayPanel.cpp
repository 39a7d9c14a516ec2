/*
 * Puts a trigger panel under a title bar and relays its edits to the owner. The constructor
 * switches the inner panel to its envelope form and connects its callbacks to the ones declared
 * here. The values pass through unchanged and nothing is stored on the way.
 */
#include "overlays/EnvelopeTriggerOverlayPanel.h"

#include "style/A6Palette.h"

#include <algorithm>

EnvelopeTriggerOverlayPanel::EnvelopeTriggerOverlayPanel (const juce::String& title)
{
    titleLabel.setText (title, juce::dontSendNotification);
    titleLabel.setColour (juce::Label::textColourId, juce::Colours::white);
    titleLabel.setFont (juce::Font (22.0f, juce::Font::bold));
    addAndMakeVisible (titleLabel);

    closeButton.setColour (juce::TextButton::buttonColourId, A6Palette().a6PanelBlue);
    closeButton.setColour (juce::TextButton::textColourOffId, juce::Colours::white);
    closeButton.onClick = [this]
    {
        // Tested at the moment of the click, so the owner may set or replace the callback at any
        // time after construction.
        if (onClose)
            onClose();
    };
    addAndMakeVisible (closeButton);

    addAndMakeVisible (triggerPanel);
    triggerPanel.enableEnvelopeTriggerMode();

    // The free-run switch and the arpeggiator's menus are hidden in this form
    // and report nothing.
    triggerPanel.onSourceChanged = [this] (int raw)
    {
        if (onTriggerSourceChanged)
            onTriggerSourceChanged (raw);
    };
    triggerPanel.onLevelChanged = [this] (double value)
    {
        if (onTriggerLevelChanged)
            onTriggerLevelChanged (value);
    };
    // What the inner panel reports as its trigger type leaves here as the polarity.
    triggerPanel.onTriggerTypeChanged = [this] (int raw)
    {
        if (onTriggerPolarityChanged)
            onTriggerPolarityChanged (raw);
    };
    triggerPanel.onTriggerModeChanged = [this] (int mode)
    {
        if (onTriggerModeChanged)
            onTriggerModeChanged (mode);
    };
}

void EnvelopeTriggerOverlayPanel::setLayoutLedColorImages (juce::Image red, juce::Image orange, juce::Image white)
{
    triggerPanel.setLayoutLedColorImages (std::move (red), std::move (orange), std::move (white));
}

void EnvelopeTriggerOverlayPanel::paint (juce::Graphics& g)
{
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();
    g.setColour (juce::Colour (0xdd111111));
    g.fillRoundedRectangle (getLocalBounds().toFloat(), 8.0f);
    g.setColour (A6Palette().a6PanelBlue);
    // The bar is 30 high, from 6 to 36, once the panel is at least 42 high. Below that it shrinks,
    // and the clamps stop its size from going negative.
    g.fillRoundedRectangle (8.0f, 6.0f, std::max (0.0f, w - 16.0f), std::max (0.0f, std::min (h, 42.0f) - 12.0f), 6.0f);
    g.setColour (juce::Colour (0xffc9c9c5));
    g.fillRoundedRectangle (8.0f, 48.0f, std::max (0.0f, w - 16.0f), std::max (0.0f, std::max (h - 46.0f, 0.0f) - 4.0f),
                            6.0f);
}

void EnvelopeTriggerOverlayPanel::resized()
{
    // Space is handed out from the top and each share is cut to what is left. At 400 by 300 the
    // title is 290 wide and the trigger panel covers y 58 to 284.
    const auto cw = std::max (0, getWidth() - 32);
    auto ch = std::max (0, getHeight() - 20);
    const auto hh = std::min (28, ch);
    ch -= hh;
    const auto closeWidth = std::min (78, cw);
    titleLabel.setBounds (16, 7, cw - closeWidth, hh);
    // The button stays 78 wide even when less room is left, and then overhangs evenly on both
    // sides. At a width of 92 there is room for 60, so it starts at 7 instead of 16.
    closeButton.setBounds (16 + cw - closeWidth - (78 - closeWidth) / 2, 7 + (hh - 22) / 2, 78, 22);
    const auto gap = std::min (14, ch);
    ch -= gap;
    triggerPanel.setBounds (22, hh + gap + 16, std::max (0, getWidth() - 44), std::max (0, ch - 12));
}
