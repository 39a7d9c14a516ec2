#pragma once

#include <juce_core/juce_core.h>

#include <cstddef>

// JUCE's XML parser builds an attribute value piece by piece, and appends
// each entity reference ("&quot;", "&#10;") with a walk over the whole value
// read so far: a value of many entities costs the square of its length. A
// settings file of a few megabytes written that way holds a start for
// minutes. The work is counted here from the bytes, before a parser sees
// them, so a reader can refuse a text whose attribute values would take
// longer to read than anything Orvane writes.
namespace XmlTextCheck
{
// The bytes the parser walks for the entity references in attribute values:
// for each reference, the bytes of its value before it. Follows the parser's
// reading of start tags, comments, CDATA sections and processing
// instructions; the scan stops at a zero byte, where the parser stops too.
juce::int64 attributeEntityWork (const char* utf8, size_t numBytes);

// Empty when attributeEntityWork is within `workLimit`; else why the text is
// refused, for the log.
juce::String problemWithAttributeEntities (const char* utf8, size_t numBytes, juce::int64 workLimit);
} // namespace XmlTextCheck
