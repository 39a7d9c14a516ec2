#include "data/util/OrvanePaths.h"

#include <cstdlib>

namespace OrvanePaths
{
namespace
{
// The system hands over names as UTF-8 bytes. Read as one character a byte
// (what juce::String makes of a plain char*), a folder named in anything but
// ASCII would lead to a sibling of the musician's own folder, and a fresh
// library would be made there.
[[maybe_unused]] juce::String fromEnvironment (const char* variable)
{
    const auto* value = std::getenv (variable);
    return value != nullptr ? juce::String::fromUTF8 (value) : juce::String();
}

[[maybe_unused]] juce::File xdgFolder (const char* variable, const char* fallback)
{
    if (const auto value = fromEnvironment (variable); juce::File::isAbsolutePath (value))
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
    if (const auto value = fromEnvironment ("XDG_DOCUMENTS_DIR"); juce::File::isAbsolutePath (value))
        return juce::File (value);
#endif
    return juce::File::getSpecialLocation (juce::File::userDocumentsDirectory);
}
} // namespace OrvanePaths
