#include "data/util/ContentDigest.h"

#include <xxhash.h>

namespace ContentDigest
{
std::uint64_t of (const void* data, size_t size) noexcept
{
    return (std::uint64_t) XXH64 (data, size, 0);
}
} // namespace ContentDigest
