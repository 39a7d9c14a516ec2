#include "A6ProgramTransfer.h"

#include "data/sysex/A6Sysex.h"

namespace A6ProgramTransfer
{
namespace
{
constexpr int editBufferDumpSize = 2349;

bool followsProgramDumpLayout (const uint8_t* bytes, size_t size)
{
    if (size < 8 || bytes[0] != 0xF0 || bytes[1] != 0x00 || bytes[2] != 0x00 || bytes[3] != 0x0E
        || bytes[4] != 0x1D || bytes[size - 1] != 0xF7)
        return false;

    if (bytes[5] == 0x00)
        return size == static_cast<size_t> (storedProgramDumpSize);
    return bytes[5] == 0x02 && bytes[6] == 0x10 && size == static_cast<size_t> (editBufferDumpSize);
}
} // namespace

juce::MemoryBlock buildStoredProgramDumpForA6Slot (const juce::MemoryBlock& dump, int bank, int program,
                                                   juce::String& error)
{
    error.clear();
    if (program < 0 || program > 127)
    {
        error = "The selected Program number is outside the A6 Program range.";
        return {};
    }

    const auto* bytes = static_cast<const uint8_t*> (dump.getData());
    const auto size = dump.getSize();
    if (! followsProgramDumpLayout (bytes, size))
    {
        error = "The Program SysEx dump does not match the documented A6 Program dump layout.";
        return {};
    }

    const auto payload = A6Sysex::unpackProgramDumpPayload (bytes, static_cast<int> (size));
    if (payload.empty())
    {
        error = "The Program SysEx payload could not be unpacked.";
        return {};
    }

    const auto rebuilt = A6Sysex::buildProgramDumpWithHeader (payload, 0x00, bank, program);
    if (rebuilt.size() != static_cast<size_t> (storedProgramDumpSize))
    {
        error = "The Program SysEx payload could not be rebuilt as an A6 stored Program dump.";
        return {};
    }
    return { rebuilt.data(), rebuilt.size() };
}
} // namespace A6ProgramTransfer
