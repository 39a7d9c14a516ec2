#include "data/util/Sha256.h"

#include <nettle/sha2.h>

namespace Sha256
{
std::array<juce::uint8, 32> digest (const void* data, size_t size) noexcept
{
    static_assert (SHA256_DIGEST_SIZE == 32);
    sha256_ctx context;
    sha256_init (&context);
    sha256_update (&context, size, static_cast<const uint8_t*> (data));
    std::array<juce::uint8, 32> bytes {};
    sha256_digest (&context, bytes.size(), bytes.data());
    return bytes;
}

juce::String hexDigest (const void* data, size_t size)
{
    const auto bytes = digest (data, size);
    return juce::String::toHexString (bytes.data(), (int) bytes.size(), 0);
}
} // namespace Sha256
