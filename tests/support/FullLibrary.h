#pragma once

#include "ControllerPerTarget.h"
#include "data/control/A6ControlPagesDocument.h"
#include "data/control/A6MidiControlTargets.h"
#include "data/library/A6ExchangeDocument.h"
#include "data/library/A6Library.h"
#include "data/library/A6SlotObject.h"
#include "data/params/A6HostAutomationTargets.h"
#include "data/params/A6ModRouting.h"
#include "data/presets/A6UserPresetCollection.h"
#include "data/sysex/A6Sysex.h"

#include <juce_core/juce_core.h>

#include <algorithm>
#include <memory>
#include <vector>

// The largest library Orvane writes, the benchmarks' and the tests' alike: in
// every slot 233 stored values, the EFFECTS page's 47 (its 11 settings and
// all 36 cells of a grid), the 37 other interface settings and every field of
// every mod tab, two tags and control pages with a controller
// assigned to every host automation target and every effect grid cell, all
// four morph slots and both macros set, and in each Program bank the real
// Program dump (ORVANE_FIXTURES_DIR). A test fills a few slots of each bank
// for a library of the same shape that a sanitizer build writes in moments.
namespace FullLibrary
{
inline juce::MemoryBlock storedDump (int bank, int program)
{
    juce::MemoryBlock fixture;
    juce::File (ORVANE_FIXTURES_DIR).getChildFile ("a6-program-user-000.syx").loadFileAsData (fixture);
    const auto payload =
        A6Sysex::unpackProgramDumpPayload (static_cast<const uint8_t*> (fixture.getData()), (int) fixture.getSize());
    const auto dump = A6Sysex::buildProgramDumpWithHeader (payload, 0, bank, program);
    return { dump.data(), dump.size() };
}

// Every field of every mod tab that has an NRPN for it.
inline const juce::StringArray& modFieldIds()
{
    static const auto ids = []
    {
        juce::StringArray all;
        for (const auto* tab : A6ModRouting::tabNames)
            for (int field = 1; field <= 5; ++field)
                if (const auto id = A6MidiControlTargets::getMidiControlModTargetId (
                        tab, static_cast<A6ModRouting::ControlField> (field));
                    A6MidiControlTargets::getMidiControlModTarget (id).has_value())
                    all.add (id);
        return all;
    }();
    return ids;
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
            if (juce::String (row.targetId).length() > longestId.length())
                longestId = row.targetId;
        }
        for (int cell = 0; cell < 36; ++cell)
            assignEvery ("__effect:" + juce::String (cell / 6) + ":" + juce::String (cell % 6) + ":"
                         + juce::String (cell));
        for (auto& slot : state.morphSlots)
            slot = { MorphSlot::SourceKind::parameter, longestId, {}, -1, false, 4095, 4095, 4095 };
        for (auto& id : state.macroTargetIds)
            id = longestId;
        return A6ControlPages::createDocument (
            state, [] (const juce::String&) { return true; }, [] (const juce::String& id) { return id.toUpperCase(); });
    }();
    return pages;
}

// The first `slotsPerBank` slots of every bank filled; the others as the
// generated environment leaves them.
inline std::unique_ptr<A6Library> build (int slotsPerBank = A6Library::slotCount)
{
    auto full = std::make_unique<A6Library>();
    A6Librarian::resetToGeneratedEnvironment (*full);
    for (int bank = 0; bank < A6Library::bankCount; ++bank)
    {
        for (int slot = 0; slot < std::min (slotsPerBank, A6Library::slotCount); ++slot)
        {
            std::vector<A6Librarian::ParameterValue> values;
            for (int i = 0; i < 233; ++i)
                values.push_back ({ "section" + juce::String (i % 20) + ".parameter" + juce::String (i),
                                    (bank * 977 + slot * 31 + i * 7) % 4096, i % 7,
                                    "SECTION " + juce::String (i % 20) });
            for (const auto nrpn : { 3072, 3073, 3077, 3078, 3331, 3332, 3333, 3336, 3334, 3335, 3603 })
                values.push_back ({ "__interface:" + juce::String (nrpn), (bank * 977 + slot * 31 + nrpn) % 4096, 6,
                                    "ANALOG DISTORTION" });
            for (int cell = 0; cell < 36; ++cell)
                values.push_back ({ A6MidiControlTargets::getMidiControlEffectTargetId (
                                        (size_t) (cell / 6), (size_t) (cell % 6),
                                        3603 + 6 * (cell / 6) + cell % 6 + (cell < 6 ? 1 : 0)),
                                    (bank * 977 + slot * 31 + cell * 13) % 4096, 6, "DIGITAL EFFECTS" });
            for (const auto& setting : A6UserPresetCollection::programInterfaceSettings())
                values.push_back ({ "__interface:" + juce::String (setting.nrpn),
                                    (bank * 977 + slot * 31 + setting.nrpn) % 4096, 0,
                                    "PITCH WHEEL & MOD WHEEL ASSIGN" });
            for (const auto& id : modFieldIds())
                values.push_back ({ id, (bank * 977 + slot * 31 + id.length()) % 4096, 5, "FILTER 1 MIX LEVEL MOD" });
            full->currentProgramSlotParameterValues[(size_t) bank][(size_t) slot] =
                A6Librarian::createLibrarianParameterValueArray (values);
            full->currentProgramTags[(size_t) bank][(size_t) slot] = { "bass", "mono" };
            full->currentProgramSlotControlPages[(size_t) bank][(size_t) slot] = largestControlPages();
            if (A6Library::isProgramBank (bank))
                full->setProgramSlotRawSysEx (bank, slot, storedDump (bank, slot));
        }
    }
    return full;
}
} // namespace FullLibrary
