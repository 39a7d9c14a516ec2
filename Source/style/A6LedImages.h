#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Which image a lit LED shows. The player may give any LED a colour of its
// own in the layout editor (the LayoutEditorStyleProperties::ledColor
// property, "green", "red", "orange" or "white"); every other LED follows a
// default colour. The standard lit image is the green one; a coloured image
// that has not been given (or is not valid) falls back to it, so an LED never
// goes dark because one colour's artwork is missing. Every owner of LEDs (the
// section panels, the parameter controls, the main window) picks images
// through these functions.

// The LED's own colour, normalised: one of the four ids, or empty when it has
// none (a missing, misspelt or differently cased property counts as none).
juce::String getA6LedColourOverride (const juce::Component& led);

// A default colour as the owners keep it: one of the four ids, "green" for
// anything else.
juce::String normaliseA6DefaultLedColour (const juce::String& colourId);

// The lit image for a colour id: the red, orange or white image when the id
// names it and it is valid, the standard image otherwise (which may be null).
juce::Image chooseA6LitLedImage (const juce::String& colourId, const juce::Image& standard, const juce::Image& red,
                                 const juce::Image& orange, const juce::Image& white);

// The whole rule for one LED: its own colour, else `defaultColourId`.
juce::Image getA6StyledLedOnImage (const juce::Component& led, const juce::String& defaultColourId,
                                   const juce::Image& standard, const juce::Image& red, const juce::Image& orange,
                                   const juce::Image& white);
