#pragma once

#include "Fixtures.h"
#include "TemporaryFolder.h"
#include "data/library/A6Library.h"
#include "data/library/A6LibraryFolders.h"
#include "data/sysex/A6Sysex.h"

#include <juce_core/juce_core.h>

#include <cstdint>
#include <span>
#include <vector>

// What the librarian tests share: a scratch data folder, Program dumps built
// from the real fixture, and the embedded tag table the plug-in would install.
namespace LibraryTestSupport
{
// A folder of the test's own, removed afterwards. Every file a librarian test
// writes goes below it.
class ScratchFolder : public TemporaryFolder
{
public:
    ScratchFolder() : TemporaryFolder ("orvane-library-test") {}

    A6Librarian::LibraryFolders folders() const { return { root.getChildFile ("Orvane"), {} }; }
};

// The fixture's 2048-byte payload (USER 000, "Brain Activity").
inline std::vector<uint8_t> realPayload()
{
    const auto& dump = Fixtures::realStoredDump();
    return A6Sysex::unpackProgramDumpPayload (dump.data(), (int) dump.size());
}

// The real payload, renamed when a name is given, as a stored dump of a slot.
inline juce::MemoryBlock storedDump (int bank, int program, const char* name = nullptr)
{
    auto payload = realPayload();
    if (name != nullptr)
        A6Sysex::writeProgramName (payload, name);
    const auto bytes = A6Sysex::buildProgramDumpWithHeader (payload, 0, bank, program);
    return { bytes.data(), bytes.size() };
}

inline juce::MemoryBlock editBufferDump()
{
    const auto bytes = A6Sysex::buildProgramDumpWithHeader (realPayload(), 2, 0x10, -1);
    return { bytes.data(), bytes.size() };
}

inline juce::MemoryBlock fixtureBytes()
{
    const auto& dump = Fixtures::realStoredDump();
    return { dump.data(), dump.size() };
}

// The bytes of resources/A6KnownProgramTags.json, as the plug-in embeds them.
inline std::span<const std::uint8_t> embeddedKnownTags()
{
    static const juce::MemoryBlock bytes = []
    {
        juce::MemoryBlock block;
        juce::File (ORVANE_FIXTURES_DIR)
            .getParentDirectory()
            .getParentDirectory()
            .getChildFile ("resources/A6KnownProgramTags.json")
            .loadFileAsData (block);
        return block;
    }();
    return { static_cast<const std::uint8_t*> (bytes.getData()), bytes.getSize() };
}

inline void installEmbeddedKnownTags()
{
    A6Librarian::setKnownProgramTagsResourceProvider (&embeddedKnownTags);
}

// The keys of an object, in their order.
inline juce::StringArray keysOf (const juce::var& object)
{
    juce::StringArray keys;
    if (auto* dynamic = object.getDynamicObject())
        for (const auto& property : dynamic->getProperties())
            keys.add (property.name.toString());
    return keys;
}

inline juce::MemoryBlock readBytes (const juce::File& file)
{
    juce::MemoryBlock block;
    file.loadFileAsData (block);
    return block;
}

// A control-pages state object as the control tools write it, told apart by
// its morph value.
inline juce::var controlPagesState (int morph)
{
    auto* object = new juce::DynamicObject();
    object->setProperty ("version", 1);
    object->setProperty ("morph", morph);
    return juce::var (object);
}

// Fills the bank-read buffer as a finished read of `bank` would.
inline void fileReceivedDump (A6Library& library, int slot, const juce::MemoryBlock& dump, const juce::String& name)
{
    auto copy = dump;
    auto nameCopy = name;
    library.fileBankReadDump (slot, std::move (copy), std::move (nameCopy), true);
}
} // namespace LibraryTestSupport
