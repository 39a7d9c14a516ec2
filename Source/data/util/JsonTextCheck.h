#pragma once

#include <juce_core/juce_core.h>

#include <cstddef>
#include <limits>

// JUCE's JSON parser recurses once per nesting level and gathers the digits of
// a number's integer part in a 64-bit integer (before it sees a '.' or an
// exponent, when it reads the whole number again as a double), and those of
// the exponent in an int, without a bound: a hostile or damaged file could
// overflow any of them, so text from outside is checked before it reaches the
// parser. The digits after a '.' are gathered nowhere (the double reader keeps
// the first 18 and skips the rest), so they have no bound: JUCE's own writer
// puts 19 or 20 there for 1e-5 <= |x| < 1e-3.
// It also looks up every new member among those its object already has, so its
// time grows with the square of an object's members: a reader that knows how
// many its documents hold gives limits, and a larger text is refused unparsed.
namespace JsonTextCheck
{
inline constexpr int maxNesting = 64;
// The largest integer part the parser's 64-bit accumulator holds: leading
// zeros add nothing to it, so only the digits after them count. JUCE's writer
// writes every int64 but the lowest this way; -9223372036854775808 would
// overflow the accumulator (it gathers the digits before it negates them),
// and is refused.
inline constexpr const char* largestIntegerPart = "9223372036854775807";
// The parser reads a number's exponent into an int; JUCE's writer writes three
// digits at most.
inline constexpr int maxExponentDigits = 9;

struct Limits
{
    int membersPerObject = std::numeric_limits<int>::max();
    // Members of every object and elements of every list together.
    int valuesInTotal = std::numeric_limits<int>::max();
    // The parser's lookups of a new member among the members before it, over
    // all objects: the work its per-member search does, which the two counts
    // above bound only as their product.
    juce::int64 memberComparisons = std::numeric_limits<juce::int64>::max();
};

struct Result
{
    char firstSignificant = 0; // 0 when the text holds only white space
    juce::String problem;      // empty when the parser may be given the text
    // What the text holds, as far as it was read: the most members of one
    // object, and the members and list elements of all of them.
    int mostMembersInAnObject = 0;
    int valuesInTotal = 0;
    juce::int64 memberComparisons = 0;
};

// Also refuses text after the end of the top-level object or list, a closing
// bracket with nothing open or of the other kind than the one open, a NUL
// byte anywhere, and bytes that are not UTF-8 anywhere (a stray continuation
// byte, an overlong form, a surrogate, a code point past U+10FFFF, a sequence
// cut short): JUCE decodes such bytes on a guess, so the parser would read
// something other than what was checked. A file's bytes are checked as read,
// before they become a juce::String (a leading byte-order mark skipped by the
// reader); a juce::String's own bytes are checked by the second form.
Result check (const char* utf8, size_t numBytes, Limits = {});
Result check (const juce::String& text, Limits = {});
} // namespace JsonTextCheck
