/*
 * Holds note texts to maxNoteCharacters and checks a document's written text against the limits of
 * its reader. noteInBox records the cut that describeCutNote reports, while holdToNoteBound cuts
 * text for good. whyTheReaderWouldRefuse picks its limits through readerLimitsFor. The functions
 * keep no state.
 */
#include "data/library/A6DocumentTexts.h"

#include "data/library/A6BankDocument.h"
#include "data/util/JsonTextCheck.h"
#include "data/util/OutsideFile.h"

namespace A6DocumentTexts
{
NoteInBox noteInBox (const juce::String& stored)
{
    NoteInBox shown;
    shown.storedCharacters = stored.length();
    // A note of exactly 4000 characters is shown whole; one of 4001 is cut and storedCharacters
    // stays 4001.
    shown.cut = shown.storedCharacters > maxNoteCharacters;
    shown.text = shown.cut ? stored.substring (0, maxNoteCharacters) : stored;
    return shown;
}

juce::String describeCutNote (const NoteInBox& shown, const juce::String& where)
{
    if (! shown.cut)
        return {};
    return juce::String ("The ") + where + " holds " + juce::String (shown.storedCharacters)
           + " characters, more than the " + juce::String (maxNoteCharacters)
           + " a note holds in Orvane: the NOTES box shows its first " + juce::String (maxNoteCharacters)
           + ". The whole note is kept and saved as it is until it is edited here; an edit keeps what the box "
             "shows.";
}

juce::String holdToNoteBound (const juce::String& text, int* cutFrom)
{
    const auto length = text.length();
    // Written in both cases, so a value left from an earlier call cannot pass for a cut.
    if (cutFrom != nullptr)
        *cutFrom = length > maxNoteCharacters ? length : 0;
    return length > maxNoteCharacters ? text.substring (0, maxNoteCharacters) : text;
}

const A6Librarian::DocumentLimits& readerLimitsFor (const juce::var& document)
{
    // The format is tested first, so it outranks any schema or type the document also carries.
    if (document.getProperty ("format", {}).toString() == "A6Exchange")
        return A6Librarian::environmentDocumentLimits;
    if (A6Librarian::isLibrarianBankDocument (document))
        return A6Librarian::bankDocumentLimits;
    const auto schema = document.getProperty ("schema", {}).toString();
    const auto type = document.getProperty ("type", {}).toString();
    // One match is enough: a document with type "mix" and no schema gets the Program limits.
    if (schema == "a6.program.v1" || schema == "a6.mix.v1" || type == "program" || type == "mix")
        return A6Librarian::programDocumentLimits;
    return A6Librarian::environmentDocumentLimits;
}

juce::String whyTheReaderWouldRefuse (const juce::var& document, const juce::MemoryBlock& text)
{
    const auto& limits = readerLimitsFor (document);
    // The message promises untouched files, so a caller has to run this check before it changes
    // anything on disk.
    const auto unchanged = "; nothing was written, and the file and its backup are as they were";
    // The size is tested before the parse check, so a text past the limit is not scanned; one
    // exactly at the limit goes on.
    if (text.getSize() > limits.bytes)
        return "the document would be " + juce::String ((juce::int64) text.getSize()) + " bytes, larger than the "
               + OutsideFile::describeSize (limits.bytes) + " Orvane reads of such a file" + unchanged;
    if (const auto check = JsonTextCheck::check (static_cast<const char*> (text.getData()), text.getSize(),
                                                 limits.json);
        check.problem.isNotEmpty())
        return "Orvane would not read the document back (" + check.problem + ")" + unchanged;
    return {};
}
} // namespace A6DocumentTexts
