/*
 * Checks bytes against strict UTF-8. Both scans pass each byte of 0x80 or above to the sequence
 * check, which either gives a length to advance by or names the fault. One scan stops at the first
 * fault, the other replaces the byte and carries on.
 */
#include "data/util/Utf8Check.h"

#include <cstdint>
#include <cstring>

namespace Utf8Check
{
const char* problemWithSequence (const unsigned char* bytes, size_t available, size_t& length)
{
    const auto lead = bytes[0];
    if (lead < 0xc0)
        return "a continuation byte with no lead byte";
    // 0xc0 and 0xc1 could only encode code points below 0x80, which fit in one byte.
    if (lead < 0xc2)
        return "an overlong form";
    if (lead > 0xf4)
        return lead < 0xf8 ? "a code point past U+10FFFF" : "a byte UTF-8 never uses";

    const size_t needed = lead < 0xe0 ? 2 : (lead < 0xf0 ? 3 : 4);
    // Checking every continuation byte here, against `available` first, lets the tests below read
    // bytes[1] without a bounds check.
    for (size_t k = 1; k < needed; ++k)
        if (k >= available || (bytes[k] & 0xc0) != 0x80)
            return "a sequence cut short";

    const auto second = bytes[1];
    if ((lead == 0xe0 && second < 0xa0) || (lead == 0xf0 && second < 0x90))
        return "an overlong form";
    if (lead == 0xed && second >= 0xa0)
        return "a surrogate";
    if (lead == 0xf4 && second >= 0x90)
        return "a code point past U+10FFFF";
    length = needed;
    return nullptr;
}

std::optional<Problem> firstProblem (const char* bytes, size_t size)
{
    const auto* data = reinterpret_cast<const unsigned char*> (bytes);
    for (size_t i = 0; i < size;)
    {
        if (data[i] < 0x80)
        {
            ++i;
            // Eight bytes at a time through ASCII, the most of any text.
            for (std::uint64_t word; i + 8 <= size; i += 8)
            {
                // Copied because data + i may not be aligned for a 64-bit read.
                std::memcpy (&word, data + i, 8);
                // A high bit is set in one of the eight bytes; i stays at the word's start, so the
                // outer loop steps up to it.
                if ((word & 0x8080808080808080ull) != 0)
                    break;
            }
            continue;
        }
        size_t length = 0;
        if (const auto* what = problemWithSequence (data + i, size - i, length))
            return Problem { i, what };
        i += length;
    }
    return std::nullopt;
}

std::string withReplacementCharacters (const char* bytes, size_t size)
{
    const auto* data = reinterpret_cast<const unsigned char*> (bytes);
    std::string text;
    text.reserve (size);
    for (size_t i = 0; i < size;)
    {
        size_t length = 1;
        if (data[i] >= 0x80 && problemWithSequence (data + i, size - i, length) != nullptr)
        {
            text += "\xef\xbf\xbd";
            // Only one byte is passed, so a cut-off E2 82 gives two replacement characters.
            ++i;
            continue;
        }
        text.append (bytes + i, length);
        i += length;
    }
    return text;
}
} // namespace Utf8Check
