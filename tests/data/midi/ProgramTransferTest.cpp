#include "Fixtures.h"
#include "data/midi/A6ProgramTransfer.h"
#include "data/sysex/A6Sysex.h"

#include <gtest/gtest.h>

// Re-addressing a program dump to a bank and slot of the synth, and the
// reasons a dump is refused.

namespace
{
juce::MemoryBlock programTransferBlock (const std::vector<uint8_t>& bytes) { return { bytes.data(), bytes.size() }; }

std::vector<uint8_t> programTransferBytes (const juce::MemoryBlock& block)
{
    const auto* data = static_cast<const uint8_t*> (block.getData());
    return { data, data + block.getSize() };
}

TEST (ProgramTransfer, AStoredOrEditBufferDumpIsReaddressedWithItsPayloadUnchanged)
{
    const auto stored = Fixtures::realStoredDump();
    const auto editBuffer = Fixtures::loadBytes ("a6-program-user-000-edit-buffer.syx");
    ASSERT_EQ (stored.size(), 2350u);
    ASSERT_EQ (editBuffer.size(), 2349u);
    const auto payload = Fixtures::loadBytes ("a6-program-user-000.payload.bin");
    ASSERT_EQ (payload.size(), 2048u);

    struct Case
    {
        const char* what;
        std::vector<uint8_t> input;
        int bank, program;
    };
    const std::vector<Case> cases {
        { "USER 000 back to itself", stored, 0, 0 },
        { "USER 000 to PRESET2 040", stored, 2, 40 },
        { "the edit buffer to USER 010", editBuffer, 0, 10 },
        { "the edit buffer to USER 127", editBuffer, 0, 127 },
    };
    for (const auto& c : cases)
    {
        juce::String error = "stale";
        const auto built = programTransferBytes (
            A6ProgramTransfer::buildStoredProgramDumpForA6Slot (programTransferBlock (c.input), c.bank, c.program, error));
        ASSERT_EQ (built.size(), 2350u) << c.what;
        EXPECT_TRUE (error.isEmpty()) << c.what;
        EXPECT_EQ ((std::vector<uint8_t> (built.begin(), built.begin() + 8)),
                   (std::vector<uint8_t> { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x00, static_cast<uint8_t> (c.bank),
                                           static_cast<uint8_t> (c.program) }))
            << c.what;
        EXPECT_EQ (built.back(), 0xF7) << c.what;
        EXPECT_EQ (A6Sysex::unpackProgramDumpPayload (built.data(), static_cast<int> (built.size())), payload) << c.what;
    }

    juce::String error;
    EXPECT_EQ (programTransferBytes (
                   A6ProgramTransfer::buildStoredProgramDumpForA6Slot (programTransferBlock (stored), 0, 0, error)),
               stored)
        << "the synth's own dump comes back byte for byte";
}

TEST (ProgramTransfer, ADumpThatCannotBeReaddressedGivesItsReason)
{
    const auto stored = Fixtures::realStoredDump();
    ASSERT_EQ (stored.size(), 2350u);

    auto longer = stored;
    longer.insert (longer.end() - 1, 0x00);
    auto editBufferOpcodeWithStoredSize = stored;
    editBufferOpcodeWithStoredSize[5] = 0x02;
    auto brokenSignature = stored;
    brokenSignature[8] = 0x7F;
    auto noEnd = stored;
    noEnd.back() = 0x00;

    const juce::String range = "The selected Program number is outside the A6 Program range.";
    const juce::String layout = "The Program SysEx dump does not match the documented A6 Program dump layout.";
    const juce::String unpack = "The Program SysEx payload could not be unpacked.";
    const juce::String rebuild = "The Program SysEx payload could not be rebuilt as an A6 stored Program dump.";

    struct Case
    {
        const char* what;
        std::vector<uint8_t> input;
        int bank, program;
        juce::String error;
    };
    const std::vector<Case> cases {
        { "program 128", stored, 0, 128, range },
        { "program -1", stored, 0, -1, range },
        { "2351 bytes", longer, 0, 3, layout },
        { "edit-buffer opcode at the stored size", editBufferOpcodeWithStoredSize, 0, 3, layout },
        { "no F7 at the end", noEnd, 0, 3, layout },
        { "empty", {}, 0, 3, layout },
        { "seven bytes", { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x00, 0xF7 }, 0, 3, layout },
        { "a payload without the program signature", brokenSignature, 0, 3, unpack },
        { "bank byte 200", stored, 200, 3, rebuild },
    };
    for (const auto& c : cases)
    {
        juce::String error;
        const auto built =
            A6ProgramTransfer::buildStoredProgramDumpForA6Slot (programTransferBlock (c.input), c.bank, c.program, error);
        EXPECT_EQ (built.getSize(), 0u) << c.what;
        EXPECT_EQ (error, c.error) << c.what;
    }
}
} // namespace
