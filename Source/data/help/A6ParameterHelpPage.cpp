#include "data/help/A6ParameterHelpPage.h"

namespace A6ParameterHelpPage
{
juce::String getParameterHelpIdForModTabName (const juce::String& tabName)
{
    const auto name = tabName.trim().toUpperCase();
    if (name == "NOISE/EXTERNAL LEVEL MOD" || name == "NOISE/EXT LEVEL MOD")
        return "noise/ext_level_mod";
    if (name == "FILTER 1 MIX LEVEL MOD" || name == "PRE-FILTER SOURCE MOD")
        return "pre-filter_source_mod";
    return name.toLowerCase().replaceCharacter (' ', '_');
}
} // namespace A6ParameterHelpPage
