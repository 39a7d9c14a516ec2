#pragma once

#include "data/library/A6LibrarianDocumentReader.h"

#include <juce_core/juce_core.h>

#include <cstddef>

// The bounds of the free texts Orvane puts in its documents, and the check
// that what a writer is about to put on disk is what its reader takes.
//
// Every reader refuses a document past its kind's byte limit, so a writer
// that wrote one would leave a file nobody reads back: the environment, whose
// next start then falls back on an older backup, or a Program or Bank file
// that LOAD refuses. The notes the musician types were the only part of a
// document without a bound of their own (the names Orvane gives follow the
// synth's 16 characters, tags are the fixed 24), so they get one here, chosen
// so that the largest document of each kind, with every text at its bound,
// stays inside its reader's limit (LibraryDocumentTexts tests derive that).
namespace A6DocumentTexts
{
// A note, in characters (code points): the NOTES box and a paste take no
// more, so every note made in Orvane is at most this long (one another
// program wrote longer is kept whole, see NoteInBox). The environment holds 646
// notes (one per slot, one per bank, its own) beside the largest library's
// 91.7 MB; at the writer's worst (every character written as a surrogate
// pair, 12 bytes of JSON) they add 31 MB, and the environment stays below its
// reader's 128 MB. A note of this length shows at once.
inline constexpr int maxNoteCharacters = 4000;

// The most bytes one character of a text takes in the JSON Orvane writes: a
// character past the first plane is two \uXXXX escapes.
inline constexpr size_t maxWrittenBytesPerCharacter = 12;

// What the NOTES box shows of a stored note: the note itself, or, for a
// longer note another program or an earlier build wrote, its first
// maxNoteCharacters. The stored note stays whole (and is written whole)
// until the musician edits the box; an edit stores what the box holds.
struct NoteInBox
{
    juce::String text;
    // The note is longer than the box shows.
    bool cut = false;
    int storedCharacters = 0;
};
NoteInBox noteInBox (const juce::String& stored);

// The notice for a note shown cut (the box's tooltip and the log line);
// empty for one shown whole. `where` names the note ("note of USER 005",
// "environment's note").
juce::String describeCutNote (const NoteInBox& shown, const juce::String& where);

// A text taken into a note from elsewhere in the window (a paste): held to
// maxNoteCharacters. `cutFrom` is the text's own length when it was cut,
// else 0.
juce::String holdToNoteBound (const juce::String& text, int* cutFrom = nullptr);

// The limits of the reader that reads a document of this kind back: the
// environment's for an A6Exchange document, a bank file's for a bank
// document, a Program file's for a program or mix document (LOAD PROGRAM and
// LOAD MIX read both within those), else the environment's, the widest.
const A6Librarian::DocumentLimits& readerLimitsFor (const juce::var& document);

// Why the reader of `document`'s kind would refuse its written text (past
// the byte limit, or past the member and value counts its parser is given),
// for a save's failure line; empty when it takes it.
juce::String whyTheReaderWouldRefuse (const juce::var& document, const juce::MemoryBlock& text);
} // namespace A6DocumentTexts
