#pragma once

#include <juce_core/juce_core.h>

#include <optional>

// Finding the ports the user opened last time among the ports there are now.
// Identifiers are exact (they are the system's own), names are compared
// ignoring case: an identifier stored on another machine, or after the
// interface moved to another USB socket, no longer exists, but the port's name
// usually still does. Devices are anything with `name` and `identifier`
// strings (juce::MidiDeviceInfo among them).
namespace A6MidiPortMatching
{
// One remembered port, trimmed as read from the settings. "No settings
// store" is an absent StoredEndpoint: nothing then matches.
struct StoredEndpoint
{
    juce::String identifier;
    juce::String name;
};

inline StoredEndpoint makeStoredEndpoint (const juce::String& identifier, const juce::String& name)
{
    return { identifier.trim(), name.trim() };
}

// An endpoint counts as stored when its identifier or its name is not empty.
inline bool hasStoredEndpoint (const std::optional<StoredEndpoint>& stored)
{
    return stored.has_value() && (stored->identifier.isNotEmpty() || stored->name.isNotEmpty());
}

// The stored name, else the stored identifier, else "None".
inline juce::String getStoredEndpointName (const std::optional<StoredEndpoint>& stored)
{
    if (stored.has_value() && stored->name.isNotEmpty())
        return stored->name;
    if (stored.has_value() && stored->identifier.isNotEmpty())
        return stored->identifier;
    return "None";
}

// With a stored identifier only the identifier counts; without one, the name.
template <typename Device>
bool deviceMatchesStoredEndpoint (const Device& device, const std::optional<StoredEndpoint>& stored)
{
    if (! stored.has_value())
        return false;
    if (stored->identifier.isNotEmpty())
        return device.identifier == stored->identifier;
    if (stored->name.isNotEmpty())
        return device.name.equalsIgnoreCase (stored->name);
    return false;
}

// The 1-based position of the stored endpoint among the devices, 0 when it is
// not there. A stored identifier that exists wins over a name match
// elsewhere; one that is gone falls back to the name.
template <typename Devices>
int findStoredDeviceId (const Devices& devices, const std::optional<StoredEndpoint>& stored)
{
    if (! stored.has_value())
        return 0;

    int position = 0;
    if (stored->identifier.isNotEmpty())
    {
        for (const auto& device : devices)
        {
            ++position;
            if (device.identifier == stored->identifier)
                return position;
        }
    }

    if (stored->name.isEmpty())
        return 0;

    position = 0;
    for (const auto& device : devices)
    {
        ++position;
        if (device.name.equalsIgnoreCase (stored->name))
            return position;
    }
    return 0;
}

// What the "Initial A6 Sync" alert says when the open pair differs from the
// pair remembered.
juce::String buildConnectionChangeMessage (const juce::String& previousInputName, const juce::String& currentInputName,
                                           const juce::String& previousOutputName,
                                           const juce::String& currentOutputName);
} // namespace A6MidiPortMatching
