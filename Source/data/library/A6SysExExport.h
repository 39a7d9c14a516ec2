#pragma once

#include "data/library/A6Library.h"
#include "data/library/A6LibraryFolders.h"
#include "data/sysex/A6EnvelopePayloadWriter.h"

#include <juce_core/juce_core.h>

// The bytes EXPORT SYSEX writes, prepared before its save dialog opens: each
// is exactly what the synth itself sends (stored Program dumps addressed to
// the selected bank and slot), or nothing with the reason why. Message
// thread only; the slot cache is read under its own lock.
namespace A6Librarian
{
struct SysExExportBytes
{
    juce::MemoryBlock bytes; // empty when the export cannot be made
    juce::String reason;     // why, when it is empty
    int envelopeWrites = 0;  // CACHED PROGRAM: the slot's raw dump as one stored dump of that bank and
    // slot, whatever bank, slot or form it was cached with.
    SysExExportBytes prepareCachedProgramSysExExport (const A6Library& library, const LibraryFolders& folders, int bank,
                                                      int slot);

    // CURRENT BANK: the 128 slots' dumps as stored dumps of the bank, slot 0
    // first, one after the other; nothing unless all 128 are valid.
    SysExExportBytes prepareCurrentBankSysExExport (const A6Library& library, const LibraryFolders& folders, int bank);

    // The proposed name of a bank export: the bank's id ("USER.syx"), not its
    // display name.
    juce::String getBankSysExExportFileStem (int bank);

    // EDITOR ENVELOPES: the payload writes made
};

// CACHED PROGRAM: the slot's raw dump as one stored dump of that bank and
// slot, whatever bank, slot or form it was cached with.
SysExExportBytes prepareCachedProgramSysExExport (const A6Library& library, const LibraryFolders& folders, int bank,
                                                  int slot);

// CURRENT BANK: the 128 slots' dumps as stored dumps of the bank, slot 0
// first, one after the other; nothing unless all 128 are valid.
SysExExportBytes prepareCurrentBankSysExExport (const A6Library& library, const LibraryFolders& folders, int bank);

// The proposed name of a bank export: the bank's id ("USER.syx"), not its
// display name.
juce::String getBankSysExExportFileStem (int bank);

// EDITOR ENVELOPES: the slot's raw dump with the editor's three envelopes
// written into it, as one stored dump of that bank and slot.
SysExExportBytes prepareEditorEnvelopeSysExExport (
    const A6Library& library, const LibraryFolders& folders, int bank, int slot,
    const A6EnvelopePayloadWriter::ControlLookup& controls, const A6EnvelopePayloadWriter::CurveSlots& curves,
    bool curvesKnown,
    const A6EnvelopePayloadWriter::WritePermission& permission = A6EnvelopePayloadWriter::codecWritePermission());
} // namespace A6Librarian
