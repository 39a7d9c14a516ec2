#pragma once

#include "data/library/A6Library.h"
#include "data/library/A6LibraryFolders.h"
#include "data/library/A6ProgramTagAssociations.h"
#include "data/library/A6SlotObject.h"

#include <juce_core/juce_core.h>

// Bank documents (".a6b", "a6.bank.v1"): one editor bank of 128 slots with
// the bank's name and notes. SAVE BANK writes them from the library, and
// LOAD BANK reads any of them (SAVE BANK's own, the banks saved after a Bank
// Sync, which name program files instead of holding dumps, and the banks of
// a SysEx import) back into one editor bank. Message thread only; the cache
// and the bank-read buffer are touched under their lock.
namespace A6Librarian
{
inline constexpr const char* programBankType = "program-bank";
inline constexpr const char* mixBankType = "mix-bank";

// What loading a bank document did.
struct LoadedLibrarianBankInfo
{
    bool loaded = false;
    bool programBank = false;
    bool mixBank = false;
    // The editor bank 0..4 that took the document; -1 when nothing loaded.
    int bank = -1;
    // Slots whose raw Program dump came from the document.
    int cachedProgramDumpCount = 0;
};

// The selected bank (held to 0..4) as a document: 128 slot objects with
// their names, tags, notes, Wedge assignments, stored values, cached dumps
// with their fingerprints, and control pages (`live` for the selected slot).
// The tag table only asks for the fingerprints.
juce::var createCurrentLibrarianBankDocument (const A6Library& library, const LiveControlPages& live,
                                              const A6ProgramTagAssociations::Library& knownTags,
                                              const juce::String& capturedAt);

// The document's kind: "type", else "kind" when "type" is empty; empty when
// the value is not an object.
juce::String getLibrarianBankDocumentType (const juce::var& document);

// A program-bank or mix-bank document with a "slots" array.
bool isLibrarianBankDocument (const juce::var& document);

// A "programFile" a bank document may name: a bare file name ending ".a6p",
// nothing that could reach outside the folder it is looked up in.
bool isUsableBankProgramFileName (const juce::String& name);

// Replaces the content of one editor bank with a parsed document read from
// `file`. The target is the selected bank when its kind matches, else the
// document's "bankNumber" when that is of the matching kind, else USER or
// MIX (USER); it becomes the selected bank, and the live slot follows the
// selection. A program bank's cached dumps, stored values and bank-read
// buffer are replaced by what the document holds or names (its "programFile"
// entries are read from the data folder's "Programs", then from the bank
// file's own folder); the buffer then counts as library data. The bank and
// its slots take `file` as their source. What the loader has to say on the
// way goes to `log`; a document that is no bank document changes nothing but
// says so there.
LoadedLibrarianBankInfo applyLibrarianBankDocument (A6Library& library, const LibraryFolders& folders,
                                                    const juce::File& file, const juce::var& document,
                                                    const A6ProgramTagAssociations::Library& knownTags,
                                                    juce::StringArray& log);

// "Loaded Bank file into <bank id>: <path>", with the count of cached dumps
// when there are any.
juce::String describeLoadedLibrarianBank (const LoadedLibrarianBankInfo& info, const juce::File& file);

// After a bank document was saved or loaded: the bank's source is that file,
// and its slots belong to it rather than to program files of their own.
void setBankSourceFile (A6Library& library, int bank, const juce::File& file);
} // namespace A6Librarian
