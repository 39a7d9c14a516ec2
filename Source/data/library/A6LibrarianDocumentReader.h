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
// stored values, the EFFECTS page's among them, a cached dump in each of the
// 384 Program slots, and control pages in every slot with a controller
// assigned to every target) is 73.1 MB of JSON: 3,673,826 values, at most 13
// members in an object, 8,348,442 member lookups (scripts/bench,
// EnvironmentLoad/readAndLoadExchangeDocument); it loaded in 1.3 s in
// Release on a machine busy with other builds (the 70.2 MB it was without
// the EFFECTS page's values in 0.8 s on a quiet one). A library without
// control pages is about a quarter of that. JUCE's parser takes about 14 ns a byte of text and 200 ns a
// value, so a start within two seconds leaves room for less than twice the
// largest file: a document at all these limits at once loads in about the
// time of that largest file (EnvironmentLoad/atTheReaderLimits: 1.1 s on a
// quiet machine, 0.9 x the largest file's time in the same run), a first
// read in a new process of 105 MB of one text in up to 2 s. Members, which
// cost the parser most, are held far tighter.
inline constexpr DocumentLimits environmentDocumentLimits { (size_t) 100 * 1024 * 1024, { 1024, 6000000, 32000000 } };
// A bank file holds what 128 of those slots hold: a fifth of the
// environment's figures (14 MB, 700,000 values, 1,600,000 lookups).
inline constexpr DocumentLimits bankDocumentLimits { (size_t) 64 * 1024 * 1024, { 1024, 4000000, 32000000 } };
// A Program file holds one slot: a 640th of the environment, about 110 KB
// and 5,500 values with the largest control pages.
inline constexpr DocumentLimits programDocumentLimits { (size_t) 16 * 1024 * 1024, { 1024, 1000000, 8000000 } };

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
