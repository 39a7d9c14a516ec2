#pragma once

#include <juce_core/juce_core.h>

// The sidebar's help page: which help record explains what the user touched.
namespace A6ParameterHelpPage
{
// The help id of a mod tab: the name trimmed, in lower case, blanks as "_" ("OSC1 MOD1"
// -> "osc1_mod1", "S&H MOD" -> "s&h_mod"). The noise/external level tab and the filter 1
// mix level tab share their help with their older names, "NOISE/EXT LEVEL MOD" and
// "PRE-FILTER SOURCE MOD".
juce::String getParameterHelpIdForModTabName (const juce::String& tabName);
} // namespace A6ParameterHelpPage
