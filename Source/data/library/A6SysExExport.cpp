#include "data/library/A6SysExExport.h"

#include "data/library/A6LibrarianDocuments.h"
#include "data/sysex/A6Sysex.h"

namespace A6Librarian
{
namespace
{
juce::String notAProgramBankReason (const char* what)
{
    return juce::String ("The current selection is not a Program bank. Select USER, PRESET 1, or PRESET 2 before "
                         "exporting ")
           + what + ".";
}

// A whole Program message of either form: the stored dump or the edit buffer.
bool hasProgramDumpFraming (const juce::MemoryBlock& dump)
{
    const auto* bytes = static_cast<const uint8_t*> (dump.getData());
    const auto size = dump.getSize();
    if (size < 8 || bytes[0] != 0xF0 || bytes[1] != 0x00 || bytes[2] != 0x00 || bytes[3] != 0x0E || bytes[4] != 0x1D
        || bytes[size - 1] != 0xF7)
        return false;
    if (bytes[5] == A6Sysex::storedProgramOpcode)
        return size == (size_t) A6Sysex::storedProgramMessageSize;
    return bytes[5] == A6Sysex::programEditBufferOpcode && bytes[6] == A6Sysex::programEditBufferId
           && size == (size_t) A6Sysex::programEditBufferMessageSize;
}
} // namespace

SysExExportBytes prepareEditorEnvelopeSysExExport (const A6Library& library, const LibraryFolders& folders, int bank,
                                                   int slot, const A6EnvelopePayloadWriter::ControlLookup& controls,
                                                   const A6EnvelopePayloadWriter::CurveSlots& curves, bool curvesKnown,
                                                   const A6EnvelopePayloadWriter::WritePermission& permission)
{
    SysExExportBytes result;
    if (! A6Library::isProgramBank (bank))
    {
        result.reason = notAProgramBankReason ("editor envelope SysEx");
        return result;
    }

    juce::MemoryBlock dump;
    if (! getProgramDumpForSlot (library, folders, bank, slot, dump))
    {
        result.reason = "The current Program does not have a cached A6 Program SysEx dump to use as the export base.\n\n"
                        "Load, import, or sync a Program with A6 SysEx data before exporting editor envelope values.";
        return result;
    }
    if (! hasProgramDumpFraming (dump))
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

    const auto written = A6EnvelopePayloadWriter::writeCurrentEditorEnvelopeValuesToProgramPayload (
        payload, controls, curves, curvesKnown, permission);
    if (! written.ok)
    {
        result.reason = written.error;
        return result;
    }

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
