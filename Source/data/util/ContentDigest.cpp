#include "data/util/ContentDigest.h"

// Inlined from the header: the plug-in then needs no xxHash library where a
// host loads it.
#define XXH_INLINE_ALL
#include <xxhash.h>

namespace ContentDigest
{
std::uint64_t of (const void* data, size_t size) noexcept
{
    return (std::uint64_t) XXH64 (data, size, 0);
}
} // namespace ContentDigest
