#pragma once

#include "data/library/A6Library.h"
#include "data/library/A6SlotObject.h"

#include <juce_core/juce_core.h>

#include <functional>
#include <utility>
#include <vector>

// Tools auto-save: with AUTO SAVE TOOLS on, changes of notes and of the
// control tools are written back into the Program and Bank files their slots
// and banks came from, once the changes have been quiet for a while. Only the
// slot's own properties are rewritten; everything else in a file (values,
// raw SysEx, other slots) stays as it was. Message thread only.
namespace A6Librarian
{
// The changes waiting for the quiet period to end.
struct ToolsAutoSavePending
{
    bool pending = false;
    // The environment notes changed; the environment document holds them.
    bool environmentNotesPending = false;
    // The millisecond counter at the last change.
    juce::uint32 lastChangeMs = 0;
    // Distinct (bank, slot) pairs and banks, in the order of their first change.
    std::vector<std::pair<int, int>> programSlots;
    std::vector<int> banks;

    // The pair held to banks 0..4 and slots 0..127, added once.
    void addProgramSlot (int bank, int slot);
    void addBank (int bank);
    void clear();
};

// A quiet period of 750 ms has passed since `sinceMs` (the counter may wrap).
inline constexpr juce::uint32 toolsAutoSaveQuietMs = 750;
bool hasQuietPeriodPassed (juce::uint32 nowMs, juce::uint32 sinceMs) noexcept;

// The slot's identity, notes, tags and control pages, written into a slot
// object or a Program document: "name", "normalizedName", "bank",
// "bankNumber", "program", "notes", "tags", then "controlPages". Nothing for a
// bank or slot out of range.
void setLibrarianSlotToolProperties (juce::DynamicObject* object, const A6Library& library, int bank, int slot,
                                     const LiveControlPages& live);

// A librarian file as a JSON object; void when it cannot be read, fails the
// JSON text check, does not parse or is not an object.
juce::var readLibrarianDocumentObject (const juce::File& file);

// A Bank document brought up to date for one slot: the bank's names, id,
// number and notes, and the slot's element of "slots" (appended when
// missing) given the slot's properties.
void updateBankDocumentForSlot (juce::DynamicObject* document, const A6Library& library, int bank, int slot,
                                const LiveControlPages& live);
// A Bank document given the bank's names, number and notes.
void updateBankDocumentNotes (juce::DynamicObject* document, const A6Library& library, int bank);

// Writes one rewritten document as one line of JSON replacing the file, the
// previous file kept as "<name>.bak"; a failure, with its reason, for an
// empty path or a failed write. With the library's document versions, a file
// another program changed since the library read or wrote it is kept beside
// it first, and `said` gets the line for the log (see writeDocumentFile).
// Tests hand in their own writer.
using AutoSaveWriter = std::function<juce::Result (const juce::File&, const juce::var&)>;
juce::Result writeAutoSavedLibrarianDocument (const juce::File& file, const juce::var& document,
                                              A6DocumentFileVersions* versions = nullptr, juce::String* said = nullptr);

// Only what this editor wrote is rewritten: a Program or Mix file by its
// "schema", a Bank file by its "schema" and its "slots" array. Anything else
// is left as it is.
bool isRewritableSlotDocument (const juce::var& document);
bool isRewritableBankDocument (const juce::var& document);

// A file the flush skipped or could not write, with its log line.
struct AutoSaveProblem
{
    juce::File file;
    juce::String logLine;
};

// Writes every pending change into its file and clears the pending state;
// returns the files skipped or not written, in order.
std::vector<AutoSaveProblem> flushPendingToolsAutoSave (ToolsAutoSavePending& pending, const A6Library& library,
                                                        const LiveControlPages& live, const AutoSaveWriter& writer);
} // namespace A6Librarian
