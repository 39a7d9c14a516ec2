#pragma once

#include <juce_core/juce_core.h>

// Writing programs into the synth's memory.
namespace A6ProgramTransfer
{
constexpr int storedProgramDumpSize = 2350;

// The stored-dump form (opcode 00) of a program dump for bank byte `bank` and
// slot `program`: F0 00 00 0E 1D 00 <bank> <program> <2341 packed bytes> F7.
// Takes a stored dump (2350 bytes) or a program edit buffer (opcode 02 with
// byte 6 = 0x10, 2349 bytes); the input's own bank and program bytes are never
// carried over. Otherwise an empty block, with a one-sentence reason in
// `error` (which is cleared first).
juce::MemoryBlock buildStoredProgramDumpForA6Slot (const juce::MemoryBlock& dump, int bank, int program,
                                                   juce::String& error);
} // namespace A6ProgramTransfer
