#include "data/util/Sha256.h"

#include <juce_cryptography/juce_cryptography.h>

#include <cstring>

namespace Sha256
{
std::array<juce::uint8, 32> digest (const void* data, size_t size)
{
    std::array<juce::uint8, 32> bytes {};
    const auto raw = juce::SHA256 (data, size).getRawData();
    std::memcpy (bytes.data(), raw.getData(), std::min (bytes.size(), raw.getSize()));
    return bytes;
}

juce::String hexDigest (const void* data, size_t size)
{
    return juce::SHA256 (data, size).toHexString();
}
} // namespace Sha256
