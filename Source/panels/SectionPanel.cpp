/*
 * Holds the LED handling and widget styling that the section panels share. The setters store their
 * images or colour and then call the virtual refreshLeds(); the panel's override is expected to
 * come back through showLed(), which picks the image from the members just stored. The style
 * functions keep no state and act only on the widgets passed in.
 */
#include "panels/SectionPanel.h"

#include "style/A6LedImages.h"
#include "style/A6Palette.h"

SectionPanelLeds::~SectionPanelLeds() = default;

juce::Image SectionPanelLeds::getStyledLedOnImage (const juce::ImageComponent& led) const
{
    return getA6StyledLedOnImage (led, defaultLayoutLedColor, ledOnImage, layoutLedRedImage, layoutLedOrangeImage,
                                  layoutLedWhiteImage);
}

void SectionPanelLeds::setLedImages (juce::Image on, juce::Image off)
{
    ledOnImage = std::move (on);
    ledOffImage = std::move (off);
    // An LED component keeps the image it was last given, so new members show only after this
    // refresh, which must follow the assignments.
    refreshLeds();
}

void SectionPanelLeds::setLayoutLedColorImages (juce::Image red, juce::Image orange, juce::Image white)
{
    layoutLedRedImage = std::move (red);
    layoutLedOrangeImage = std::move (orange);
    layoutLedWhiteImage = std::move (white);
    refreshLeds();
}

void SectionPanelLeds::setDefaultLayoutLedColor (const juce::String& colourId)
{
    // Normalising before comparing means that an unknown id counts as green, and causes no refresh
    // when green is already the default.
    const auto normalised = normaliseA6DefaultLedColour (colourId);
    if (normalised == defaultLayoutLedColor)
        return;
    defaultLayoutLedColor = normalised;
    refreshLeds();
}

void SectionPanelLeds::showLed (juce::ImageComponent& led, bool lit) const
{
    // The colour rule applies to lit LEDs only; all unlit ones share one image.
    led.setImage (lit ? getStyledLedOnImage (led) : ledOffImage);
}

namespace SectionPanelStyle
{
void setBoldFont (juce::Label& label, float height)
{
    // juce::FontOptions does not exist in this JUCE; a Font with the bold
    // style flag is the same face.
    const juce::Font bold (height, juce::Font::bold);
    if (label.getFont() != bold)
        label.setFont (bold);
}

void styleCaption (juce::Label& label, const juce::String& text, float fontHeight)
{
    label.setText (text, juce::dontSendNotification);
    label.setColour (juce::Label::textColourId, juce::Colour (captionTextColour));
    label.setJustificationType (juce::Justification::centred);
    setBoldFont (label, fontHeight);
}

void addCaption (juce::Component& panel, juce::Label& label, const juce::String& text, float fontHeight)
{
    panel.addAndMakeVisible (label);
    styleCaption (label, text, fontHeight);
}

void styleValueBox (juce::Label& label, float fontHeight)
{
    label.setJustificationType (juce::Justification::centred);
    setBoldFont (label, fontHeight);
    setA6ValueBoxLabelColours (label, true);
}

void configureSlider (juce::Slider& slider, juce::Slider::SliderStyle style, double minimum, double maximum,
                      double interval)
{
    slider.setRange (minimum, maximum, interval);
    slider.setSliderStyle (style);
    slider.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
    // The fourth argument lets the modifier key swap the drag mode; the other numbers matter only
    // while velocity mode is active.
    slider.setVelocityModeParameters (0.2, 1, 0.05, true, juce::ModifierKeys::shiftModifier);
}

void switchCustomRangeContext (A6CustomRangeSlider& knob, int context)
{
    if (knob.currentContextKey == context)
        return;
    knob.setCustomRangeContext (context);
    // Called last, so the callback finds the knob already in its new context.
    if (knob.onCustomRangeChanged)
        knob.onCustomRangeChanged();
}
} // namespace SectionPanelStyle
