#pragma once

#include <cstddef>
#include <cstdint>

// A 64-bit digest of a block of bytes (XXH64, seed 0, from the system's
// xxHash library), to tell whether a file still holds the bytes Orvane last
// read or wrote. It runs at several gigabytes a second, so an environment
// file of 18 MB is digested in a few milliseconds at every save; SHA-256
// (Sha256.h) takes about twenty times as long. Two different contents share a
// digest with a chance of one in 2^64: far beyond what the comparison needs.
// It guards against another program's version being lost unseen, not against
// a forger, who could replace the file outright.
namespace ContentDigest
{
std::uint64_t of (const void* data, size_t size) noexcept;
} // namespace ContentDigest
