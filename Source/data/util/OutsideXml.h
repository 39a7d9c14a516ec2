#pragma once

#include <juce_core/juce_core.h>

#include <pugixml.hpp>

#include <cstddef>
#include <memory>

// The one door through which Orvane reads XML it did not just write itself:
// the settings and window-state files, a host's saved state. Any program can
// put such a text there, so it is read with pugixml (Debian's libpugixml-dev),
// a parser made for text from anywhere: it builds its tree without recursion
// (a text nested a million elements deep parses on a 64 KB stack), decodes
// character references in one pass, and expands no entity (a document type
// declaration is passed over, never applied; "&name;" stays as it stands).
// Its tree takes at most about 16 bytes for each byte of text (every "<a/>"
// an element), so a reader's byte limit bounds its memory too. JUCE's
// XmlDocument is never given such text: it recurses once per element, loops
// on text after a processing instruction and takes the square of an escaped
// value's length.
namespace OutsideXml
{
struct Document
{
    pugi::xml_document tree;
    // The root element; empty when `problem` says why there is none.
    pugi::xml_node root;
    // A sentence fragment for the log ("its XML does not parse (...)");
    // empty when the text was read.
    juce::String problem;
};

// The bytes as one document: strict UTF-8 (Utf8Check) with no zero byte,
// after a byte order mark or not; one root element, around which only white
// space, comments, processing instructions, the declaration and a document
// type may stand; no element nested deeper than `nestingLimit` (the root is
// at 1), counted on the tree without recursion; every character reference
// naming a Unicode character. Text is read as JUCE's own reader reads what
// JUCE's writer wrote: line ends become "\n" in text and attribute values
// alike, attribute values keep their white space, CDATA reads as text, and
// text of white space only between elements is dropped.
std::unique_ptr<Document> parse (const void* bytes, size_t numBytes, int nestingLimit);

// A string of the tree as text (the tree holds UTF-8 that parse checked).
juce::String toString (const pugi::char_t* text);

// The attribute's value; empty when the element has no such attribute.
juce::String attribute (const pugi::xml_node& element, const char* name);

// The element's name is `tag`, compared without regard to case as JUCE's
// readers of the same files compare it.
bool hasTag (const pugi::xml_node& element, const char* tag);

// The element's first child that JUCE's reader keeps (an element, or text
// that is more than white space); empty when it holds none.
pugi::xml_node firstContent (const pugi::xml_node& element);

// Every text below the element, in document order (JUCE's getAllSubText).
juce::String allText (const pugi::xml_node& element);

// The node (an element, or a text) as one line of text, the way JUCE's reader of a properties
// file gives a value its writer stored as an element (the writer's own
// escaping, no white space between elements), so a value read back from a
// file JUCE's properties file wrote is the value it was given, as far as
// that writer kept it. Written without recursion, and without JUCE's
// one-line writer, which crashes on valid trees (an element after text, a
// long attribute there).
juce::String oneLineText (const pugi::xml_node& node);
} // namespace OutsideXml
