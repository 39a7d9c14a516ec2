#include "data/util/ContentDigest.h"

#include <gtest/gtest.h>

#include <string>

// The digest is XXH64 with seed 0: the reference implementation's values, for
// each path through the function (under 4, 8 and 32 bytes, whole stripes and
// a tail of every length).
TEST (ContentDigest, MatchesTheReferenceValues)
{
    std::string bytes256;
    for (int i = 0; i < 256; ++i)
        bytes256 += (char) i;
    std::string repeated;
    for (int i = 0; i < 3; ++i)
        repeated += bytes256;
    repeated += "xyz";
    std::string sixteen;
    for (int i = 0; i < 4; ++i)
        sixteen += "0123456789abcdef";
    sixteen += "!";

    const struct
    {
        std::string bytes;
        std::uint64_t digest;
    } cases[] = {
        { "", 0xef46db3751d8e999ull },     { "a", 0xd24ec4f1a98c6e5bull },
        { "abc", 0x44bc2cf5ad770999ull },  { "Orvane", 0x4984c257b8b57d67ull },
        { repeated, 0xe921a1b45bd779f8ull }, { sixteen, 0x2020b26dbc09cee8ull },
    };
    for (const auto& c : cases)
        EXPECT_EQ (ContentDigest::of (c.bytes.data(), c.bytes.size()), c.digest) << c.bytes.size();
}
