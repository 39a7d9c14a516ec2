#include "data/util/OrvanePaths.h"

#include <cstdlib>

namespace OrvanePaths
{
namespace
{
[[maybe_unused]] juce::File xdgFolder (const char* variable, const char* fallback)
{
    if (const auto* value = std::getenv (variable); value != nullptr && juce::File::isAbsolutePath (value))
        return juce::File (value);
    return juce::File (fallback);
}
} // namespace

juce::File configFolder()
{
#if JUCE_LINUX || JUCE_BSD
    return xdgFolder ("XDG_CONFIG_HOME", "~/.config").getChildFile ("Orvane");
#else
    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory).getChildFile ("Orvane");
#endif
}

juce::File dataFolder()
{
#if JUCE_LINUX || JUCE_BSD
    return xdgFolder ("XDG_DATA_HOME", "~/.local/share").getChildFile ("Orvane");
#else
    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory).getChildFile ("Orvane");
#endif
}

juce::File documentsFolder()
{
#if JUCE_LINUX || JUCE_BSD
    if (const auto* value = std::getenv ("XDG_DOCUMENTS_DIR"); value != nullptr && juce::File::isAbsolutePath (value))
        return juce::File (value);
#endif
    return juce::File::getSpecialLocation (juce::File::userDocumentsDirectory);
}
} // namespace OrvanePaths
