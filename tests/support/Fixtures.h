#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>
#include <vector>

// Real messages from the synth, read from the repository's fixtures folder.
namespace Fixtures
{
// Empty when the file cannot be read, which fails every test that uses it.
inline std::vector<uint8_t> loadBytes (const char* name)
{
    juce::MemoryBlock block;
    if (! juce::File (ORVANE_FIXTURES_DIR).getChildFile (name).loadFileAsData (block))
        return {};
    const auto* data = static_cast<const uint8_t*> (block.getData());
    return { data, data + block.getSize() };
}

// A stored program dump of user bank program 0.
inline const std::vector<uint8_t>& realStoredDump()
{
    static const auto dump = loadBytes ("a6-program-user-000.syx");
    return dump;
}
} // namespace Fixtures
