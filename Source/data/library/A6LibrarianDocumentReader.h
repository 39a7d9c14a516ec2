#pragma once

#include <juce_core/juce_core.h>

#include "data/util/JsonTextCheck.h"

#include <cstddef>

// The one way a JSON document file is read (librarian documents, presets,
// layouts): through OutsideFile (only a regular file, opened without
// blocking, up to its kind's byte limit), the JSON text check of its bytes
// within its kind's limits, then the parser. What comes back is a JSON object
// or nothing, with the reason for the log.
namespace A6Librarian
{
// What a document of one kind may hold. The parser's time grows with the
// square of an object's members, so each kind says how many members and
// values its largest document holds, and how many lookups of a member its
// objects take together (JsonTextCheck::Limits); a document past any limit
// is refused unparsed.
struct DocumentLimits
{
    size_t bytes = 0;
    JsonTextCheck::Limits json;
};

// The largest environment Orvane writes (every one of the 640 slots with
// stored values, a cached dump in each of the 384 Program slots, control
// pages with an assignment for every target in each slot) is 23.4 MB of
// JSON, 1,610,581 values, at most 1,181 members in an object and 3,160,405
// member lookups. The limits are 3 to 20 times that; at them a start still
// reads the file in well under two seconds (scripts/bench, ReaderLimits).
inline constexpr DocumentLimits environmentDocumentLimits { (size_t) 64 * 1024 * 1024, { 16384, 6000000, 64000000 } };
// A bank file holds what 128 of those slots hold: 1 / 5 of the environment.
inline constexpr DocumentLimits bankDocumentLimits { (size_t) 64 * 1024 * 1024, { 16384, 6000000, 64000000 } };
// A Program file holds one slot: about 40 KB, 2,600 values (a slot with
// control pages for every target: 110 KB, 10,000 values).
inline constexpr DocumentLimits programDocumentLimits { (size_t) 16 * 1024 * 1024, { 16384, 1000000, 32000000 } };
struct DocumentReadResult
{
    // A JSON object, or void.
    juce::var document;
    // Why there is none; empty when the document was read.
    juce::String problem;
    // The file itself was refused before anything of it was checked: not
    // there, not a regular file, past the byte limit or unreadable.
    bool fileRefused = false;

    bool isObject() const { return document.getDynamicObject() != nullptr; }
};

// Parses UTF-8 bytes (a leading byte-order mark is allowed).
DocumentReadResult parseLibrarianDocument (const void* data, size_t size, const DocumentLimits& limits);

// Reads a file through OutsideFile: a missing file, a FIFO, a device, a
// folder, an unreadable or oversized file is refused before any of it is
// parsed, and `problem` says which.
DocumentReadResult readLibrarianDocument (const juce::File& file, const DocumentLimits& limits);

// An integer field of a document: the value saturated to the int range
// (NaN, infinities and non-numbers give the fallback), then held to
// minimum..maximum. Every integer a librarian reader takes goes through here.
int readIntegerField (const juce::var& value, int fallback, int minimum, int maximum);
int readIntegerField (const juce::DynamicObject* object, const juce::Identifier& key, int fallback, int minimum,
                      int maximum);
} // namespace A6Librarian
