#include "data/util/ContentDigest.h"

#include <cstring>

namespace ContentDigest
{
namespace
{
constexpr std::uint64_t prime1 = 0x9E3779B185EBCA87ull;
constexpr std::uint64_t prime2 = 0xC2B2AE3D27D4EB4Full;
constexpr std::uint64_t prime3 = 0x165667B19E3779F9ull;
constexpr std::uint64_t prime4 = 0x85EBCA77C2B2AE63ull;
constexpr std::uint64_t prime5 = 0x27D4EB2F165667C5ull;

constexpr std::uint64_t rotateLeft (std::uint64_t x, int n) noexcept
{
    return (x << n) | (x >> (64 - n));
}

// Little-endian, as the function is defined, whatever the machine.
std::uint64_t read64 (const unsigned char* p) noexcept
{
    std::uint64_t value = 0;
    for (int i = 7; i >= 0; --i)
        value = (value << 8) | p[i];
    return value;
}

std::uint64_t read32 (const unsigned char* p) noexcept
{
    return (std::uint64_t) p[0] | ((std::uint64_t) p[1] << 8) | ((std::uint64_t) p[2] << 16)
           | ((std::uint64_t) p[3] << 24);
}

std::uint64_t round (std::uint64_t accumulator, std::uint64_t input) noexcept
{
    accumulator += input * prime2;
    accumulator = rotateLeft (accumulator, 31);
    return accumulator * prime1;
}

std::uint64_t mergeRound (std::uint64_t accumulator, std::uint64_t value) noexcept
{
    accumulator ^= round (0, value);
    return accumulator * prime1 + prime4;
}
} // namespace

std::uint64_t of (const void* data, size_t size) noexcept
{
    const auto* p = static_cast<const unsigned char*> (data);
    const auto* const end = p + size;
    std::uint64_t hash = 0;

    if (size >= 32)
    {
        std::uint64_t v1 = prime1 + prime2, v2 = prime2, v3 = 0, v4 = 0 - prime1;
        for (const auto* const limit = end - 32; p <= limit; p += 32)
        {
            v1 = round (v1, read64 (p));
            v2 = round (v2, read64 (p + 8));
            v3 = round (v3, read64 (p + 16));
            v4 = round (v4, read64 (p + 24));
        }
        hash = rotateLeft (v1, 1) + rotateLeft (v2, 7) + rotateLeft (v3, 12) + rotateLeft (v4, 18);
        hash = mergeRound (hash, v1);
        hash = mergeRound (hash, v2);
        hash = mergeRound (hash, v3);
        hash = mergeRound (hash, v4);
    }
    else
    {
        hash = prime5;
    }

    hash += (std::uint64_t) size;
    for (; end - p >= 8; p += 8)
        hash = rotateLeft (hash ^ round (0, read64 (p)), 27) * prime1 + prime4;
    if (end - p >= 4)
    {
        hash = rotateLeft (hash ^ (read32 (p) * prime1), 23) * prime2 + prime3;
        p += 4;
    }
    for (; p < end; ++p)
        hash = rotateLeft (hash ^ (*p * prime5), 11) * prime1;

    hash ^= hash >> 33;
    hash *= prime2;
    hash ^= hash >> 29;
    hash *= prime3;
    hash ^= hash >> 32;
    return hash;
}
} // namespace ContentDigest
