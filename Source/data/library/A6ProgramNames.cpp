/*
 * Holds two ways of treating a typed name, and the rewrite of a dump. The prompt's path,
 * validateRename through getValidatedName, rejects an unfit name and says why; the commit's path,
 * the two resolve functions, sanitizes the text and falls back to an older name. renameProgramDump
 * unpacks a dump, changes the name, checks the changed bits and packs it again.
 */
#include "A6ProgramNames.h"

#include "data/library/A6LibrarianNames.h"
#include "data/sysex/A6Sysex.h"

namespace A6ProgramNames
{
const juce::String& printableAsciiCharacters()
{
    // Built once, at the first call, and kept until the program ends, so the returned reference
    // stays valid.
    static const auto characters = []
    {
        juce::String text;
        for (juce::juce_wchar c = 0x20; c <= 0x7e; ++c)
            text += c;
        return text;
    }();
    return characters;
}

juce::String getValidatedName (const juce::String& text, int maxLength, const juce::String& allowed)
{
    // Trimming comes before the length test, so outer spaces do not count towards the limit.
    const auto trimmed = text.trim();
    if (trimmed.isEmpty() || trimmed.length() > maxLength)
        return {};
    for (auto p = trimmed.getCharPointer(); ! p.isEmpty(); ++p)
    {
        const auto c = *p;
        if (c < 0x20 || c > 0x7e || ! allowed.containsChar (c))
            return {};
    }
    return trimmed;
}

RenameValidation validateRename (const juce::String& text, const juce::String& currentName, int maxLength,
                                 const juce::String& allowed)
{
    RenameValidation result;
    result.validName = getValidatedName (text, maxLength, allowed);
    // The comparison respects case, so "Lead" to "lead" counts as a new name.
    result.isNew = result.validName.isNotEmpty() && result.validName != currentName.trim();
    // Empty text is tested first because it also leaves validName empty and would otherwise get
    // the message for an invalid name.
    if (text.trim().isEmpty())
        result.message = "Enter 1 to " + juce::String (maxLength) + " printable characters.";
    else if (result.validName.isEmpty())
        result.message = "That name is not valid for an A6 Program.";
    else if (result.isNew)
        result.message = "Name is valid.";
    else
        result.message = "Enter a name different from the current name.";
    return result;
}

juce::String resolveCommittedProgramName (const juce::String& typed, const juce::String& oldName, int slot)
{
    auto name = A6Librarian::sanitizeA6AsciiName (typed);
    const auto old = oldName.trim();
    if (name.isEmpty())
        name = old.isNotEmpty() ? old.substring (0, maximumNameLength)
                                : "Program " + A6Librarian::formatSlotNumber (juce::jlimit (0, 127, slot));
    // The second trim is for a cut that lands just after a space: fifteen letters, a space and
    // more text are cut to 16 characters, then trimmed to 15.
    return name.substring (0, maximumNameLength).trim();
}

juce::String resolveCommittedBankName (const juce::String& typed, const juce::String& shownName,
                                       const juce::String& bankId)
{
    auto name = A6Librarian::sanitizeA6AsciiName (typed);
    if (name.isEmpty())
        name = shownName.isNotEmpty() ? shownName.substring (0, maximumNameLength) : bankId;
    return name.substring (0, maximumNameLength).trim();
}

juce::MemoryBlock renameProgramDump (const juce::MemoryBlock& dump, const juce::String& newName)
{
    const auto* bytes = static_cast<const uint8_t*> (dump.getData());
    const auto size = (int) dump.getSize();
    const auto original = A6Sysex::unpackProgramDumpPayload (bytes, size);
    auto renamed = original;
    if (original.empty() || ! A6Sysex::writeProgramName (renamed, newName.toStdString()))
        return {};

    for (size_t i = 0; i < original.size(); ++i)
    {
        // XOR leaves a 1 for each bit that differs: 0x41 renamed to 0x43 gives 0x02, and only
        // those bits need permission. The loop relies on both payloads having the same size.
        const auto changed = (uint8_t) (original[i] ^ renamed[i]);
        if (changed != 0 && ! A6Sysex::canWriteProgramDataBits (i, changed))
            return {};
    }

    // The unpack accepted only the two whole forms, so byte 5 names the form.
    const auto stored = bytes[5] == 0x00;
    const auto rebuilt = stored ? A6Sysex::buildProgramDumpWithHeader (renamed, 0x00, bytes[6], bytes[7])
                                : A6Sysex::buildProgramDumpWithHeader (renamed, 0x02, 0x10, -1);
    return rebuilt.empty() ? juce::MemoryBlock() : juce::MemoryBlock (rebuilt.data(), rebuilt.size());
}
} // namespace A6ProgramNames
