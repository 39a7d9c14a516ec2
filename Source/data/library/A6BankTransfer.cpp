/*
 * Turns the cached SysEx of an editor bank into a list ready to send to one A6 bank, or into
 * counts that tell why it cannot be sent. collectDumps fills the Collection, and describeRefusal
 * puts its counts into words. The dumps pointer stays null unless both counts are zero.
 */
#include "data/library/A6BankTransfer.h"

#include "data/midi/A6ProgramTransfer.h"

namespace A6BankTransfer
{
juce::String targetLabel (int a6Bank)
{
    switch (a6Bank)
    {
        case 0:
            return "USER (A6 bank byte 0)";
        case 1:
            return "PRESET 1 (A6 bank byte 1)";
        case 2:
            return "PRESET 2 (A6 bank byte 2)";
        default:
            return {};
    }
}

Collection collectDumps (const A6Library& library, int editorBank, int a6Bank)
{
    Collection collection;
    if (! A6Library::isProgramBank (editorBank))
    {
        // Leaves before editorBank is used as an array index, with the whole bank counted as
        // missing.
        collection.missing = dumpCount;
        return collection;
    }

    std::vector<juce::MemoryBlock> dumps;
    dumps.reserve ((size_t) dumpCount);
    for (int slot = 0; slot < dumpCount; ++slot)
    {
        // Declared outside the locked scope, so the dump is rebuilt from this copy after
        // programDumpLock is let go.
        juce::MemoryBlock cached;
        {
            const juce::ScopedLock lock (library.programDumpLock);
            if (library.currentProgramSlotSysExCached[(size_t) editorBank][(size_t) slot])
                cached = library.currentProgramSlotSysEx[(size_t) editorBank][(size_t) slot];
        }
        // The loop goes on past a bad slot to get full counts: 3 empty and 2 refused slots give
        // missing 3, invalid 2.
        if (cached.getSize() == 0)
        {
            ++collection.missing;
            continue;
        }

        juce::String error;
        auto dump = A6ProgramTransfer::buildStoredProgramDumpForA6Slot (cached, a6Bank, slot, error);
        if (dump.getSize() == 0)
            ++collection.invalid;
        else
            dumps.push_back (std::move (dump));
    }

    // A slot either raises a count or adds one dump, so two zero counts mean that entry n is slot
    // n's dump.
    if (collection.missing == 0 && collection.invalid == 0)
        collection.dumps = std::make_shared<const std::vector<juce::MemoryBlock>> (std::move (dumps));
    return collection;
}

juce::String describeRefusal (const Collection& collection)
{
    juce::String message ("The loaded Bank cannot be transferred because it does not contain 128 valid A6 Program "
                          "SysEx dumps.");
    if (collection.missing > 0)
        message << "\n\nMissing Program dumps: " << collection.missing;
    if (collection.invalid > 0)
        message << "\nInvalid Program dumps: " << collection.invalid;
    return message;
}
} // namespace A6BankTransfer
