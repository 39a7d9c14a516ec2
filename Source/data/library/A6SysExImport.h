#pragma once

#include "data/library/A6LibrarianDocuments.h"
#include "data/library/A6ProgramTagAssociations.h"

#include <juce_core/juce_core.h>

#include <utility>
#include <vector>

// IMPORT SYSEX without a window: what a ".syx" file holds, the texts the
// import shows about it, and the documents it becomes. An import takes every
// good Program dump a file holds and says what it left out; the ".syx" file
// itself is only ever read. Message thread only.
namespace A6Librarian
{
// Larger files are refused unread: a whole 128-Program bank is 300,800 bytes.
inline constexpr juce::int64 maxSysExImportFileBytes = 64 * 1024 * 1024;

// One Program dump accepted from the file.
struct A6ImportedProgramDump
{
    juce::MemoryBlock sysex; // F0 through F7, as the file holds it
    juce::String name;       // "Imported Program" when the payload names none
    int opcode = -1;         // 0 stored Program, 2 Program edit buffer
    int bankNumber = -1;     // bytes 6 and 7 of a stored dump, else -1
    int program = -1;
    int mappedParameterCount = 0;
};

struct A6SysExImportAnalysis
{
    int kind = 0; // 0 nothing importable, 1 one Program, 2 a Program bank
    juce::String typeName;
    juce::String summary;
    int messageCount = 0; // complete SysEx messages, A6 or not
    std::vector<A6ImportedProgramDump> dumps;

    // What was passed over.
    int skippedProgramDumps = 0;
    int otherMessages = 0;
    int incompleteMessages = 0;
    size_t bytesOutsideMessages = 0;
    // Dumps whose bank-slot index another dump has too: a bank file would
    // keep only the last of them, so none is offered.
    int programsSharingSlots = 0;

    juce::String filePath;
    juce::String error;   // kind 0: why nothing can be imported
    juce::String logText; // the lines the analysis adds to the log
    bool offersBankFile() const { return kind == 2 && programsSharingSlots == 0; }

    // The import alert of a kind 1 or 2 analysis: its message and its
    // buttons (text, result) in order.
    juce::String getAlertMessage() const;
    std::vector<std::pair<juce::String, int>> getAlertButtons() const;
    // The alert of a kind 0 analysis.
    juce::String getFailureText() const;
};

// The analysis of a file's bytes; fileName is how the texts name the file.
A6SysExImportAnalysis analyseA6SysExImport (const juce::MemoryBlock& bytes, const juce::String& fileName);

// Reads the file whole, then analyses it; an empty, unreadable or too large
// file gives "The file could not be read." (the log line says the size).
A6SysExImportAnalysis analyseA6SysExImportFile (const juce::File& file, juce::int64 maxBytes = maxSysExImportFileBytes);

// The bank-slot index of the dump at `position`: its program number, else
// its position, at most 127.
int getImportedDumpSlotIndex (const A6ImportedProgramDump& dump, size_t position);

// The Program document writer's input for one accepted dump.
ImportedProgram makeImportedProgram (const A6ImportedProgramDump& dump, const juce::File& sourceFile);

// The Program bank document of all dumps, slots in file order; each slot's
// tags are the known-program table's for its fingerprints.
juce::var createImportedA6ProgramBankDocument (const A6SysExImportAnalysis& analysis, const juce::File& sourceFile,
                                               const A6ProgramTagAssociations::Library& knownTags,
                                               const juce::String& importedAt);

// SPLIT INTO PROGRAMS: one Program document per dump in `folder`, named
// after the Program, never replacing a file (the next free "-2" name).
struct SplitImportResult
{
    int saved = 0;
    juce::String logText;
};
SplitImportResult saveImportedProgramsIntoFolder (const A6SysExImportAnalysis& analysis, const juce::File& sourceFile,
                                                  const juce::File& folder,
                                                  const A6ProgramTagAssociations::Library& knownTags,
                                                  const juce::String& importedAt,
                                                  A6DocumentFileVersions* versions = nullptr);
} // namespace A6Librarian
