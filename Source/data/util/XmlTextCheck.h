#pragma once

#include <juce_core/juce_core.h>

#include <cstddef>
#include <limits>

// JUCE's XML parser recurses once per nested element, and it is lenient in
// ways that let a text nest deeper than any count taken from its tags: it
// skips comments and processing instructions wherever it skips white space
// (inside a start tag too, so "<a<?></?>>" opens an element whose tag the
// text seems to close at once), it parses an unknown entity's name as markup
// when it starts with '<', a malformed character reference swallows the
// characters after it (a quote or a '<' included), and a document type
// declaration lets entities expand into more elements. XML from outside (a
// host's saved state, the settings and window-state files, a setting's value)
// is checked here before it reaches the parser, as JsonTextCheck does for
// JSON: the scan follows the parser's own reading and accepts only what that
// reading takes one way, so it counts nesting exactly as the parser will
// descend.
namespace XmlTextCheck
{
inline constexpr int maxNesting = 64;
inline constexpr juce::int64 noEntityWorkLimit = std::numeric_limits<juce::int64>::max();

// Empty when the parser may be given the text: a byte order mark, white
// space, comments and processing instructions, then one root element nested
// no deeper than `nestingLimit` elements that hold content. Refused, with
// the byte it was found at: a document type or other declaration; in a tag
// anything but white space, names of ASCII letters, digits and "_-.:", and
// quoted attribute values (a comment or processing instruction in a tag
// included); a '<' that starts no tag; a '&' that starts no reference to a
// character (one of the five XML names, or "&#" with digits naming a
// Unicode character, in text or in an attribute value); text before the
// root. Text cut short elsewhere (an element, comment, value or tag left
// open at the end) passes: the parser reports it. The scan stops at a zero
// byte, and where the root element ends: the parser reads no further.
// A reader of a file that may be large also gives a bound on the work of the
// references in its attribute values (see attributeEntityWork).
juce::String problemWith (const char* utf8, size_t numBytes, int nestingLimit = maxNesting,
                          juce::int64 attributeEntityWorkLimit = noEntityWorkLimit);

// The same, with the bytes first held to strict UTF-8 (Utf8Check) all the
// way to the end: JUCE's parser steps over as many bytes as a lead byte
// announces without looking at them, so it would not read what the scan read.
juce::String problemWithBytes (const char* bytes, size_t numBytes, int nestingLimit = maxNesting,
                               juce::int64 attributeEntityWorkLimit = noEntityWorkLimit);

// JUCE's parser builds an attribute value piece by piece and appends each
// reference ("&quot;", "&#10;") with a walk over the whole value read so
// far: a value of many references costs the square of its length, and a
// settings file of a few megabytes written that way would hold a start for
// minutes. This is that work: for each reference in an attribute value, the
// bytes of the value before it, as far as the scan above reads the text.
juce::int64 attributeEntityWork (const char* utf8, size_t numBytes);

// The text a reader of a file hands the parser once the bytes passed
// problemWithBytes: after a UTF-8 byte order mark, as JUCE's readers of a
// file take it (JUCE's own String::createStringFromData reads a byte past a
// file that holds the mark alone).
juce::String textToParse (const char* bytes, size_t numBytes);
} // namespace XmlTextCheck
