#include "data/library/A6DocumentTexts.h"

#include "data/library/A6BankDocument.h"
#include "data/util/OutsideFile.h"

namespace A6DocumentTexts
{
NoteInBox noteInBox (const juce::String& stored)
{
    NoteInBox shown;
    shown.storedCharacters = stored.length();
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
    if (cutFrom != nullptr)
        *cutFrom = length > maxNoteCharacters ? length : 0;
    return length > maxNoteCharacters ? text.substring (0, maxNoteCharacters) : text;
}

const A6Librarian::DocumentLimits& readerLimitsFor (const juce::var& document)
{
    if (document.getProperty ("format", {}).toString() == "A6Exchange")
        return A6Librarian::environmentDocumentLimits;
    if (A6Librarian::isLibrarianBankDocument (document))
        return A6Librarian::bankDocumentLimits;
    const auto schema = document.getProperty ("schema", {}).toString();
    const auto type = document.getProperty ("type", {}).toString();
    if (schema == "a6.program.v1" || schema == "a6.mix.v1" || type == "program" || type == "mix")
        return A6Librarian::programDocumentLimits;
    return A6Librarian::environmentDocumentLimits;
}

juce::String whyTheReaderWouldRefuse (const juce::var& document, size_t size)
{
    const auto limit = readerLimitsFor (document).bytes;
    if (size <= limit)
        return {};
    return "the document would be " + juce::String ((juce::int64) size) + " bytes, larger than the "
           + OutsideFile::describeSize (limit)
           + " Orvane reads of such a file; nothing was written, and the file and its backup are as they were";
}
} // namespace A6DocumentTexts
