#include "data/util/Sha256.h"

namespace Sha256
{
namespace
{
constexpr std::array<juce::uint32, 64> roundConstants {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

constexpr juce::uint32 rotateRight (juce::uint32 x, int n) noexcept
{
    return (x >> n) | (x << (32 - n));
}

void processBlock (std::array<juce::uint32, 8>& state, const juce::uint8* block) noexcept
{
    std::array<juce::uint32, 64> w {};
    for (size_t i = 0; i < 16; ++i)
        w[i] = ((juce::uint32) block[i * 4] << 24) | ((juce::uint32) block[i * 4 + 1] << 16)
               | ((juce::uint32) block[i * 4 + 2] << 8) | (juce::uint32) block[i * 4 + 3];
    for (size_t i = 16; i < 64; ++i)
    {
        const auto s0 = rotateRight (w[i - 15], 7) ^ rotateRight (w[i - 15], 18) ^ (w[i - 15] >> 3);
        const auto s1 = rotateRight (w[i - 2], 17) ^ rotateRight (w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }

    auto a = state[0], b = state[1], c = state[2], d = state[3];
    auto e = state[4], f = state[5], g = state[6], h = state[7];
    for (size_t i = 0; i < 64; ++i)
    {
        const auto s1 = rotateRight (e, 6) ^ rotateRight (e, 11) ^ rotateRight (e, 25);
        const auto choice = (e & f) ^ (~e & g);
        const auto t1 = h + s1 + choice + roundConstants[i] + w[i];
        const auto s0 = rotateRight (a, 2) ^ rotateRight (a, 13) ^ rotateRight (a, 22);
        const auto majority = (a & b) ^ (a & c) ^ (b & c);
        const auto t2 = s0 + majority;
        h = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
    state[4] += e;
    state[5] += f;
    state[6] += g;
    state[7] += h;
}
} // namespace

std::array<juce::uint8, 32> digest (const void* data, size_t size) noexcept
{
    std::array<juce::uint32, 8> state { 0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                        0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19 };
    const auto* bytes = static_cast<const juce::uint8*> (data);
    size_t done = 0;
    for (; size - done >= 64; done += 64)
        processBlock (state, bytes + done);

    // The tail, the 0x80 marker, zeros and the length in bits, big-endian,
    // in one or two final blocks.
    std::array<juce::uint8, 128> tail {};
    const auto left = size - done;
    if (left > 0)
        std::memcpy (tail.data(), bytes + done, left);
    tail[left] = 0x80;
    const size_t tailLength = left < 56 ? 64 : 128;
    const auto bits = (juce::uint64) size * 8;
    for (size_t i = 0; i < 8; ++i)
        tail[tailLength - 1 - i] = (juce::uint8) (bits >> (8 * i));
    for (size_t offset = 0; offset < tailLength; offset += 64)
        processBlock (state, tail.data() + offset);

    std::array<juce::uint8, 32> result {};
    for (size_t i = 0; i < 8; ++i)
        for (size_t j = 0; j < 4; ++j)
            result[i * 4 + j] = (juce::uint8) (state[i] >> (24 - 8 * j));
    return result;
}

juce::String hexDigest (const void* data, size_t size)
{
    const auto bytes = digest (data, size);
    return juce::String::toHexString (bytes.data(), (int) bytes.size(), 0);
}
} // namespace Sha256
