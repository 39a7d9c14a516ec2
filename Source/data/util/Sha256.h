#pragma once

#include <juce_core/juce_core.h>

// SHA-256 of a block of bytes, for the program fingerprints and the tag
// table's hashes (computed by juce_cryptography).
namespace Sha256
{
// The 32-byte digest.
std::array<juce::uint8, 32> digest (const void* data, size_t size) noexcept;
// The digest as 64 lower-case hexadecimal digits.
juce::String hexDigest (const void* data, size_t size);
} // namespace Sha256
