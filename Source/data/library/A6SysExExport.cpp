/*
 * Turns the raw Program dumps of library slots into the bytes of a .syx file: one slot, a whole
 * bank, or one slot with the editor's envelope values written in. Each of these first refuses a
 * bank that holds no Programs, then fetches the dump and has it rebuilt as a stored Program dump
 * for the bank and slot asked for. When a step fails, the bytes stay empty and the reason is text
 * for the user. The edits go into a local payload, not into the library.
 */
#include "data/library/A6SysExExport.h"

#include "data/library/A6LibrarianDocuments.h"
#include "data/library/A6LibrarianNames.h"
#include "data/midi/A6ProgramTransfer.h"
#include "data/sysex/A6Sysex.h"

namespace A6Librarian
{
namespace
{
// `what` ends the sentence, as in "before exporting Bank SysEx.", so the one-slot and whole-bank
// exports refuse in the same words.
juce::String notAProgramBankReason (const char* what)
{
    return juce::String ("The current selection is not a Program bank. Select USER, PRESET 1, or PRESET 2 before "
                         "exporting ")
           + what + ".";
}

// The slot's raw dump, or the reason in `result`: a bank of Mixes, or no dump.
bool findSlotDumpToExport (const A6Library& library, const LibraryFolders& folders, int bank, int slot,
                           const char* what, const char* noDumpReason, juce::MemoryBlock& dump,
                           SysExExportBytes& result)
{
    // Tested before the dump is looked for, so a bank of Mixes gets the reason about the selection
    // and not the one about a missing dump.
    if (! A6Library::isProgramBank (bank))
    {
        result.reason = notAProgramBankReason (what);
        return false;
    }
    if (! getProgramDumpForSlot (library, folders, bank, slot, dump))
    {
        result.reason = noDumpReason;
        return false;
    }
    return true;
}

} // namespace

SysExExportBytes prepareCachedProgramSysExExport (const A6Library& library, const LibraryFolders& folders, int bank,
                                                  int slot)
{
    SysExExportBytes result;
    juce::MemoryBlock dump;
    if (! findSlotDumpToExport (library, folders, bank, slot, "Program SysEx",
                                "The current Program does not have a cached A6 Program SysEx dump yet.\n\nLoad, "
                                "import, or sync a Program with A6 SysEx data before exporting .syx.",
                                dump, result))
        return result;

    // The builder writes its own reason straight into the result. The fallback below steps in when
    // it returned nothing and gave no reason, so an empty export still tells the user why.
    result.bytes = A6ProgramTransfer::buildStoredProgramDumpForA6Slot (dump, bank, slot, result.reason);
    if (result.bytes.isEmpty() && result.reason.isEmpty())
        result.reason = "The current Program SysEx dump could not be rebuilt as a stored A6 Program dump.";
    return result;
}

SysExExportBytes prepareCurrentBankSysExExport (const A6Library& library, const LibraryFolders& folders, int bank)
{
    SysExExportBytes result;
    if (! A6Library::isProgramBank (bank))
    {
        result.reason = notAProgramBankReason ("Bank SysEx");
        return result;
    }

    juce::MemoryBlock all;
    int missing = 0;
    int invalid = 0;
    // The loop goes on after a bad slot so that the message can give full totals: with no dump in
    // slots 3 and 9 and a dump in slot 20 that cannot be rebuilt, it reports 2 missing and 1
    // invalid.
    for (int slot = 0; slot < A6Library::slotCount; ++slot)
    {
        juce::MemoryBlock dump;
        if (! getProgramDumpForSlot (library, folders, bank, slot, dump))
        {
            ++missing;
            continue;
        }
        juce::String unused;
        const auto stored = A6ProgramTransfer::buildStoredProgramDumpForA6Slot (dump, bank, slot, unused);
        if (stored.isEmpty())
            ++invalid;
        else
            all.append (stored.getData(), stored.getSize());
    }

    // Never part of a bank: a file with holes would load into the wrong slots.
    if (missing > 0 || invalid > 0)
    {
        result.reason = "The current Bank cannot be exported as SysEx because it does not contain 128 valid A6 "
                        "Program dumps.";
        if (missing > 0)
            result.reason << "\n\nMissing Program dumps: " << missing;
        if (invalid > 0)
            result.reason << "\nInvalid Program dumps: " << invalid;
        result.reason << "\n\nLoad, import, or sync a complete Program bank with A6 SysEx data before exporting .syx.";
        return result;
    }

    if (all.isEmpty())
        result.reason = "The current Bank SysEx export was empty.";
    else
        result.bytes = std::move (all);
    return result;
}

juce::String getBankSysExExportFileStem (int bank)
{
    // The bank is held to the table's range before it is used as an index: -1 gives the first
    // bank's id, and a number past the end gives the last one's.
    return makeLibraryFileStem (A6Library::bankIds[(size_t) juce::jlimit (0, A6Library::bankCount - 1, bank)], "bank");
}

SysExExportBytes prepareEditorEnvelopeSysExExport (const A6Library& library, const LibraryFolders& folders, int bank,
                                                   int slot, const A6EnvelopePayloadWriter::ControlLookup& controls,
                                                   const A6EnvelopePayloadWriter::CurveSlots& curves, bool curvesKnown,
                                                   const A6EnvelopePayloadWriter::WritePermission& permission)
{
    SysExExportBytes result;
    juce::MemoryBlock dump;
    if (! findSlotDumpToExport (library, folders, bank, slot, "editor envelope SysEx",
                                "The current Program does not have a cached A6 Program SysEx dump to use as the "
                                "export base.\n\nLoad, import, or sync a Program with A6 SysEx data before exporting "
                                "editor envelope values.",
                                dump, result))
        return result;
    // The dump serves as the base of the export, so whatever the envelope writer leaves alone in
    // its payload goes out as it was cached.
    if (! A6ProgramTransfer::followsProgramDumpLayout (dump))
    {
        result.reason = "The cached Program SysEx dump does not match the documented A6 Program dump layout.";
        return result;
    }

    auto payload =
        A6Sysex::unpackProgramDumpPayload (static_cast<const uint8_t*> (dump.getData()), (int) dump.getSize());
    if (payload.empty())
    {
        result.reason = "The cached Program SysEx payload could not be unpacked.";
        return result;
    }

    // The writer changes `payload` in place, and the rebuild below packs that same buffer. After
    // an error the function returns without bytes, so a partly written payload is not exported.
    const auto written = A6EnvelopePayloadWriter::writeCurrentEditorEnvelopeValuesToProgramPayload (
        payload, controls, curves, curvesKnown, permission);
    if (! written.ok)
    {
        result.reason = written.error;
        return result;
    }

    // The header is made anew from the bank and slot asked for, so the address the cached dump
    // carried does not matter. The size test refuses a rebuild that came out empty, short or long.
    const auto rebuilt = A6Sysex::buildProgramDumpWithHeader (payload, A6Sysex::storedProgramOpcode, bank, slot);
    if (rebuilt.size() != (size_t) A6Sysex::storedProgramMessageSize)
    {
        result.reason = "The edited envelope payload could not be rebuilt as an A6 stored Program dump.";
        return result;
    }
    result.bytes = juce::MemoryBlock (rebuilt.data(), rebuilt.size());
    result.envelopeWrites = written.writes;
    return result;
}
} // namespace A6Librarian
