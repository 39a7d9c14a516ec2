#pragma once

#include <juce_core/juce_core.h>

#include <cstddef>

// The one way a JSON document file is read (librarian documents, presets,
// layouts): a size cap, the JSON text check of its bytes that keeps JUCE's
// parser safe, then the parser. What comes back is a JSON object or nothing,
// with the reason for the log.
namespace A6Librarian
{
// An environment with stored values in all 640 slots is about 18 MB; a bank
// with 128 slots of values and dumps is well under 8 MB.
inline constexpr size_t environmentDocumentByteLimit = (size_t) 64 * 1024 * 1024;
inline constexpr size_t bankDocumentByteLimit = (size_t) 64 * 1024 * 1024;
inline constexpr size_t programDocumentByteLimit = (size_t) 16 * 1024 * 1024;

struct DocumentReadResult
{
    // A JSON object, or void.
    juce::var document;
    // Why there is none; empty when the document was read.
    juce::String problem;

    bool isObject() const { return document.getDynamicObject() != nullptr; }
};

// Parses UTF-8 bytes (a leading byte-order mark is allowed).
DocumentReadResult parseLibrarianDocument (const void* data, size_t size, size_t byteLimit);

// Reads a file: a missing file, a folder, an unreadable or oversized file is
// refused before any of it is parsed.
DocumentReadResult readLibrarianDocument (const juce::File& file, size_t byteLimit);

// An integer field of a document: the value saturated to the int range
// (NaN, infinities and non-numbers give the fallback), then held to
// minimum..maximum. Every integer a librarian reader takes goes through here.
int readIntegerField (const juce::var& value, int fallback, int minimum, int maximum);
int readIntegerField (const juce::DynamicObject* object, const juce::Identifier& key, int fallback, int minimum,
                      int maximum);
} // namespace A6Librarian
