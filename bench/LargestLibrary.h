/*
 * Builds one fully populated A6Library and either lends it out or copies its contents into a
 * caller's library. Generated values, tags and one control pages document go into every slot, and
 * slots in program banks also get a dump made from a fixture file. The pages and the library are
 * function-local statics, so the first call pays for the building and later calls reuse the
 * result.
 */
#pragma once

#include "ControllerPerTarget.h"
#include "data/control/A6ControlPagesDocument.h"
#include "data/library/A6ExchangeDocument.h"
#include "data/library/A6Library.h"
#include "data/library/A6SlotObject.h"
#include "data/params/A6HostAutomationTargets.h"
#include "data/sysex/A6Sysex.h"

#include <memory>

// The largest library Orvane writes: 640 slots with stored values (233 each),
// 384 cached Program dumps, and control pages in every slot with a controller
// assigned to every host automation target and every effect grid cell, all
// four morph slots and both macros set (an environment of about 70 MB).
namespace LargestLibrary
{
inline juce::MemoryBlock storedDump (int bank, int program)
{
    juce::MemoryBlock fixture;
    juce::File (ORVANE_FIXTURES_DIR).getChildFile ("a6-program-user-000.syx").loadFileAsData (fixture);
    // The fixture's payload is unpacked and packed again so that each dump's header carries the
    // bank and program of its own slot.
    const auto payload =
        A6Sysex::unpackProgramDumpPayload (static_cast<const uint8_t*> (fixture.getData()), (int) fixture.getSize());
    const auto dump = A6Sysex::buildProgramDumpWithHeader (payload, 0, bank, program);
    return { dump.data(), dump.size() };
}

// Every target the window can assign a controller to: the host automation
// rows and the 36 cells of the effects grid.
inline juce::var largestControlPages()
{
    static const auto pages = []
    {
        A6ControlPages::State state;
        ControllerPerTarget controllers;
        const auto assignEvery = [&] (const juce::String& id) { controllers.assign (state.midiControl, id); };
        juce::String longestId;
        for (const auto& row : hostAutomationTargets)
        {
            assignEvery (row.targetId);
            // The strict comparison keeps the first of several equally long ids.
            if (juce::String (row.targetId).length() > longestId.length())
                longestId = row.targetId;
        }
        // Cell 8, for example, gives "__effect:1:2:8": row, column, then the running index.
        for (int cell = 0; cell < 36; ++cell)
            assignEvery ("__effect:" + juce::String (cell / 6) + ":" + juce::String (cell % 6) + ":"
                         + juce::String (cell));
        // Has to follow the loop over the rows, since longestId is final only then.
        for (auto& slot : state.morphSlots)
            slot = { MorphSlot::SourceKind::parameter, longestId, {}, -1, false, 4095, 4095, 4095 };
        for (auto& id : state.macroTargetIds)
            id = longestId;
        return A6ControlPages::createDocument (
            state, [] (const juce::String&) { return true; }, [] (const juce::String& id) { return id.toUpperCase(); });
    }();
    // Copies of a juce::var share the object it holds, so an edit made in place through one copy
    // shows in the others.
    return pages;
}

inline A6Library& fullLibrary()
{
    // The pointer is const but the library is not: a caller's change stays for later callers and
    // for copyInto.
    static const auto library = []
    {
        auto full = std::make_unique<A6Library>();
        A6Librarian::resetToGeneratedEnvironment (*full);
        for (int bank = 0; bank < A6Library::bankCount; ++bank)
        {
            for (int slot = 0; slot < A6Library::slotCount; ++slot)
            {
                std::vector<A6Librarian::ParameterValue> values;
                // Bank 1, slot 100, i 200 gives "section0.parameter200" with (977 + 3100 + 1400) %
                // 4096 = 1381. Within a slot the values all differ, as i * 7 stays below 4096.
                for (int i = 0; i < 233; ++i)
                    values.push_back ({ "section" + juce::String (i % 20) + ".parameter" + juce::String (i),
                                        (bank * 977 + slot * 31 + i * 7) % 4096, i % 7,
                                        "SECTION " + juce::String (i % 20) });
                full->currentProgramSlotParameterValues[(size_t) bank][(size_t) slot] =
                    A6Librarian::createLibrarianParameterValueArray (values);
                full->currentProgramTags[(size_t) bank][(size_t) slot] = { "bass", "mono" };
                full->currentProgramSlotControlPages[(size_t) bank][(size_t) slot] = largestControlPages();
                if (A6Library::isProgramBank (bank))
                    full->setProgramSlotRawSysEx (bank, slot, storedDump (bank, slot));
            }
        }
        return full;
    }();
    return *library;
}

// Fills `library` with what fullLibrary holds.
inline void copyInto (A6Library& library)
{
    const auto& full = fullLibrary();
    library.currentProgramSlotParameterValues = full.currentProgramSlotParameterValues;
    library.currentProgramTags = full.currentProgramTags;
    library.currentProgramSlotControlPages = full.currentProgramSlotControlPages;
    // The dumps are built anew through the setter, and each one reads the fixture from disk again,
    // so keep this call out of timed loops.
    for (int bank = 0; bank < A6Library::bankCount; ++bank)
        if (A6Library::isProgramBank (bank))
            for (int slot = 0; slot < A6Library::slotCount; ++slot)
                library.setProgramSlotRawSysEx (bank, slot, storedDump (bank, slot));
}
} // namespace LargestLibrary
