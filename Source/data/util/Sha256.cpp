/*
 * Hashes a memory block through juce::SHA256, either as raw bytes or as text.
 */
#include "data/util/Sha256.h"

#include <juce_cryptography/juce_cryptography.h>

#include <cstring>

namespace Sha256
{
std::array<juce::uint8, 32> digest (const void* data, size_t size) noexcept
{
    const auto raw = juce::SHA256 (data, size).getRawData();
    std::array<juce::uint8, 32> bytes {};
    // Checked in debug builds only; the copy below reads 32 bytes whatever the size.
    jassert (raw.getSize() == bytes.size());
    std::memcpy (bytes.data(), raw.getData(), bytes.size());
    return bytes;
}

juce::String hexDigest (const void* data, size_t size)
{
    return juce::SHA256 (data, size).toHexString();
}
} // namespace Sha256
