#pragma once

#include <juce_core/juce_core.h>

// How the layout tool's one-line text fields carry values: a line break of a
// style text is shown as the two characters backslash and n, and numbers are
// read from the start of what was typed, so "12abc" is 12 and text that starts
// with no number is 0.
namespace LayoutFieldText
{
juce::String fromText (const juce::String& text);
juce::String toText (const juce::String& field);

// Leading spaces, an optional sign and digits; held inside the int range.
int leadingInteger (const juce::String& field);

// The decimal number the text starts with, 0 when none; never infinite or NaN.
float leadingNumber (const juce::String& field);
} // namespace LayoutFieldText
