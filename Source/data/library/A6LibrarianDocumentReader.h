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
// stored values, the EFFECTS page's, the other interface settings' and every
// mod tab's among them, a cached dump in each of the 384 Program slots, and
// control pages in every slot with a controller assigned to every target) is
// 91.7 MB of JSON: 4,486,630 values, at most 13 members in an object,
// 9,323,800 member lookups (scripts/bench,
// EnvironmentLoad/readAndLoadExchangeDocument); it loaded in 1.4 s in
// Release on a machine busy with other builds (the 73.1 MB it was with the
// parameter controls' and the EFFECTS page's values only in 1.2 s in the
// same conditions). A library without control pages is about two fifths of
// that. JUCE's parser takes about 14 ns a byte of text and 200 ns a value,
// so a start within two seconds leaves room for little more than the largest
// file: a document at all these limits at once (134 MB) loads in less than
// the time of that largest file (EnvironmentLoad/atTheReaderLimits: 0.9 s,
// 0.65 x the largest file's time in the same run). Members, which cost the
// parser most, are held far tighter.
inline constexpr DocumentLimits environmentDocumentLimits { (size_t) 128 * 1024 * 1024, { 1024, 6000000, 32000000 } };
// A bank file holds what 128 of those slots hold: a fifth of the
// environment's figures (18 MB, 900,000 values, 1,900,000 lookups).
inline constexpr DocumentLimits bankDocumentLimits { (size_t) 64 * 1024 * 1024, { 1024, 4000000, 32000000 } };
// A Program file holds one slot: a 640th of the environment, about 145 KB
// and 7,000 values with the largest control pages.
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
