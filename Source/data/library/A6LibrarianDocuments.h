#pragma once

#include "data/library/A6Library.h"
#include "data/library/A6LibraryFolders.h"
#include "data/library/A6ProgramTagAssociations.h"

#include <juce_core/juce_core.h>

#include <cstdint>
#include <vector>

// Program and mix documents (".a6p", "a6.program.v1"; ".a6m", "a6.mix.v1"),
// the writer every librarian document goes through, the lookup of a slot's
// raw Program dump, the known-program tag table, and the library files saved
// after a bank read. Message thread only.
namespace A6Librarian
{
// The synth's current Mix as last read, with the slot it was read for.
struct MixPayloadCache
{
    const std::vector<uint8_t>* payload = nullptr;
    int bank = -1;
    int slot = -1;

    // 1,024 bytes starting B6 0A, read for this bank and slot.
    bool holdsPayloadFor (int bankToTest, int slotToTest) const;
};

// What the editor shows: the values of its parameter controls and the
// control-pages state of its tools.
struct EditorValues
{
    juce::var parameterValues;
    juce::var controlPages;
};

// The program (mix false) or mix (mix true) document of the selected slot.
// The raw dump comes from getProgramDumpForSlot, the Mix payload from the
// cache only when it holds the selected slot's payload.
juce::var createCurrentLibrarianSlotDocument (const A6Library& library, const LibraryFolders& folders, bool mix,
                                              const EditorValues& editor, const MixPayloadCache& mixPayload,
                                              const juce::String& capturedAt);

// The selected slot's name as a file stem; "program-007" or "mix-007" when
// the name gives none.
juce::String getCurrentLibrarianSlotFileStem (const A6Library& library, bool mix);

// A slot's raw Program dump: the cached message, else the latest sync
// capture's "program-NNN.syx" when its bytes are a whole, valid Program
// message. Banks 0..2 only.
bool getProgramDumpForSlot (const A6Library& library, const LibraryFolders& folders, int bank, int slot,
                            juce::MemoryBlock& out);

// The name inside a raw Program dump, trimmed; empty when it is none.
juce::String getProgramDumpName (const juce::MemoryBlock& dump);

// Writes any librarian document on one line, replacing the file through a
// temporary file and keeping an existing file as "<name>.bak". logLine gets
// "Saved <kind> file: <path>\n" or "Could not save <kind> file: <path>\n",
// after the lines for what the write kept aside (see writeDocumentFile, which
// `versions` is handed to).
bool saveLibrarianDocumentToFile (const juce::File& file, const juce::var& document, const juce::String& kind,
                                  juce::String& logLine, A6DocumentFileVersions* versions = nullptr);

// Writes the document as a new file, never in place of one: at `file` when
// nothing has that name, else at the first numbered name beside it that
// nothing has (see numberedSibling). A name another program takes while the
// document is written is passed over. `written` is the file made, empty when
// none was; logLine reads as saveLibrarianDocumentToFile's, with the file made.
bool saveLibrarianDocumentAsNewFile (const juce::File& file, const juce::var& document, const juce::String& kind,
                                     juce::String& logLine, juce::File& written,
                                     A6DocumentFileVersions* versions = nullptr);

// `file` when nothing has its name (not even a link that leads nowhere), else
// the first numbered name beside it that nothing has; empty when all are taken.
juce::File firstFreeNumberedFile (const juce::File& file);

// The program document of one received Program of a bank read.
juce::var createBankSyncProgramDocument (const juce::String& name, int bank, int program,
                                         const juce::String& capturedAt, const juce::MemoryBlock& dump);

// What the SysEx import knows of one Program it converts.
struct ImportedProgram
{
    juce::String name;
    juce::File sysexFile;
    juce::MemoryBlock dump;
    int mappedParameterCount = 0;
    int bankNumber = -1; // written only when not negative
    int program = -1;    // written only when not negative
};

// The program document of an imported Program. Its "tags" are those the
// known-program table gives its fingerprints, else none.
juce::var createImportedProgramDocument (const ImportedProgram& imported, const juce::String& importedAt,
                                         const A6ProgramTagAssociations::Library& knownTags);

// "<stem><extension>" for n = 1, "<stem>-<n><extension>" after it: the names
// tried, in order, when a file must not replace another.
juce::File numberedSibling (const juce::File& folder, const juce::String& stem, int n, const juce::String& extension);

// How many numbered names are tried before a write is given up: far more
// than a musician's folder holds of one name.
inline constexpr int maxNumberedNames = 10000;

// Writes a program document for every readable received Program of the last
// bank read (its names and dumps are copied under the lock, the files written
// after it) and the bank document that names them, and returns the text the
// caller logs. An existing file is replaced only when it is this bank's own
// earlier Bank Sync document of the same slot (or bank); otherwise the next
// free "<stem>-2" ... is written, and the bank document names the file
// actually written. The files are written with the library's document
// versions: another program's version of one is kept beside it, and said.
juce::String saveSyncedProgramBankLibraryFiles (A6Library& library, const LibraryFolders& folders, int bank,
                                                const juce::String& capturedAt);

//==============================================================================
// Known-program tags

// A fresh table: the data folder's "KnownProgramTags.json" when it can be
// read and parsed, else the embedded copy. Why one was not taken is not shown.
A6ProgramTagAssociations::Library loadKnownProgramTagAssociations (const juce::File& dataFolder);

// What start-up says of the data folder's "KnownProgramTags.json": nothing
// when it reads or is missing. A file a full disk cut short when it was
// first written is written again whole from the embedded copy; any other
// file that cannot be taken is left as it is (the embedded copy serves). The
// line for the log, or an empty text.
juce::String checkKnownProgramTagsAtStartup (const juce::File& dataFolder);

// The supported tags of a program, bank-slot or environment-slot object.
juce::StringArray tagsFromLibrarianDocumentWithKnownProgramTags (const juce::DynamicObject* document, int slot,
                                                                 const A6ProgramTagAssociations::Library& knownTags);
} // namespace A6Librarian
