#pragma once

#include <juce_core/juce_core.h>

// The rules of renaming a Program or a bank: what a typed name turns into,
// what the rename prompt accepts and says, and the rewrite of a cached dump
// under a new name. Pure functions.
namespace A6ProgramNames
{
constexpr int maximumNameLength = 16;

// The 95 printable ASCII characters, space to tilde, in ascending order.
const juce::String& printableAsciiCharacters();

// The typed name trimmed, or empty when that is empty, longer than
// `maxLength`, or holds a character outside 0x20..0x7E or `allowed`.
juce::String getValidatedName (const juce::String& text, int maxLength, const juce::String& allowed);

struct RenameValidation
{
    juce::String validName;
    // A valid name that differs from the current one: RENAME is enabled.
    bool isNew = false;
    juce::String message;
};
RenameValidation validateRename (const juce::String& text, const juce::String& currentName, int maxLength,
                                 const juce::String& allowed);

// The name a Program commit stores: the typed name through the A6 name rule;
// an empty one keeps the old name, or names a slot that had none
// "Program NNN".
juce::String resolveCommittedProgramName (const juce::String& typed, const juce::String& oldName, int slot);

// The name a bank commit stores: the typed name through the A6 name rule, or
// the name shown (the bank id when that is empty) for an empty one.
juce::String resolveCommittedBankName (const juce::String& typed, const juce::String& shownName,
                                       const juce::String& bankId);

// A Program message (stored or edit-buffer form) rewritten with `newName` in
// its name bytes and its own header kept. Empty when the message is not a
// whole Program message, the name cannot be written, or the rewrite would
// change a bit the synth's format does not let the editor write.
juce::MemoryBlock renameProgramDump (const juce::MemoryBlock& dump, const juce::String& newName);
} // namespace A6ProgramNames
