/*
 * Passes text straight between callers and JUCE's system clipboard and keeps no copy itself.
 */
#include "plugin/A6SystemTextClipboard.h"

#include <juce_gui_basics/juce_gui_basics.h>

juce::String A6SystemTextClipboard::getText()
{
    return juce::SystemClipboard::getTextFromClipboard();
}

void A6SystemTextClipboard::setText (const juce::String& text)
{
    juce::SystemClipboard::copyTextToClipboard (text);
}
