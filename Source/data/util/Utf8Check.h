#pragma once

#include <cstddef>
#include <optional>
#include <string>

// UTF-8 as RFC 3629 has it: only the shortest form of a code point up to
// U+10FFFF, surrogates excepted. JUCE's own test (CharPointer_UTF8::
// isValidString) lets overlong forms and surrogates through and stops at a
// zero byte, and its decoder reads an overlong form of '<' or '"' as the
// character itself, so a check that reads the bytes would not see what a
// parser given the decoded text sees. Text from outside is held to this first.
namespace Utf8Check
{
// For a byte of 0x80 or above at `bytes`: the length of the sequence it
// starts, or what is wrong with it ("an overlong form", "a surrogate", ...)
// with `length` left alone. `available` counts the bytes from there on.
const char* problemWithSequence (const unsigned char* bytes, size_t available, size_t& length);

struct Problem
{
    size_t at = 0; // the sequence's first byte
    const char* what = nullptr;
};

// The first sequence that is not UTF-8; none when all are. A zero byte is
// UTF-8 (U+0000): readers that refuse one say so themselves.
std::optional<Problem> firstProblem (const char* bytes, size_t size);

// The bytes as UTF-8 that every reader takes: each sequence that is UTF-8 as
// it is, each other byte as U+FFFD (how a name of another encoding shows).
std::string withReplacementCharacters (const char* bytes, size_t size);
} // namespace Utf8Check
