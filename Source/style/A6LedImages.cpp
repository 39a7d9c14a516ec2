/*
 * Settles a colour id first, the LED's own property before the caller's default, and then matches
 * that id against the images supplied. Nothing is kept between calls, so a changed property counts
 * from the next call on.
 */
#include "style/A6LedImages.h"

#include "data/layout/A6StyleProperties.h"

juce::String getA6LedColourOverride (const juce::Component& led)
{
    return LayoutEditorStyleProperties::normaliseLedColorId (
        led.getProperties().getWithDefault (LayoutEditorStyleProperties::ledColor, juce::String()).toString());
}

juce::String normaliseA6DefaultLedColour (const juce::String& colourId)
{
    const auto normalised = LayoutEditorStyleProperties::normaliseLedColorId (colourId);
    return normalised.isEmpty() ? LayoutEditorStyleProperties::ledColorGreen : normalised;
}

juce::Image chooseA6LitLedImage (const juce::String& colourId, const juce::Image& standard, const juce::Image& red,
                                 const juce::Image& orange, const juce::Image& white)
{
    if (colourId == LayoutEditorStyleProperties::ledColorRed && red.isValid())
        return red;
    if (colourId == LayoutEditorStyleProperties::ledColorOrange && orange.isValid())
        return orange;
    if (colourId == LayoutEditorStyleProperties::ledColorWhite && white.isValid())
        return white;
    return standard;
}

juce::Image getA6StyledLedOnImage (const juce::Component& led, const juce::String& defaultColourId,
                                   const juce::Image& standard, const juce::Image& red, const juce::Image& orange,
                                   const juce::Image& white)
{
    // The default is used as it comes, without normalising: an id in another spelling or case
    // matches none of the three coloured names and ends at the standard image, just as green does.
    auto colourId = getA6LedColourOverride (led);
    if (colourId.isEmpty())
        colourId = defaultColourId;
    return chooseA6LitLedImage (colourId, standard, red, orange, white);
}
