#include "data/library/A6SlotObject.h"

#include "data/effects/A6WedgePresets.h"
#include "data/library/A6LibrarianDocumentReader.h"

#include <array>
#include <limits>

namespace A6Librarian
{
namespace
{
constexpr std::array<const char*, 7> pageNames { "PERFORMANCE", "OSC 1",     "OSC 2",  "PRE-FILTER MIX",
                                                 "LFOs",        "ENVELOPES", "EFFECTS" };

// The oscillator values a selected slot's stored array must not overwrite:
// they follow the wave shape the synth reports, not the library.
bool isOscillatorShapeValue (const juce::String& id)
{
    return id == "osc1.pwm" || id == "osc1.env1level" || id == "osc2.pwm" || id == "osc2.env1level";
}

void report (juce::StringArray* lines, const char* text)
{
    if (lines != nullptr)
        lines->add (text);
}
} // namespace

//==============================================================================
juce::String getParameterPageName (int page)
{
    return page >= 0 && page < (int) pageNames.size() ? juce::String (pageNames[(size_t) page]) : juce::String();
}

juce::var createLibrarianParameterValueArray (std::span<const ParameterValue> values)
{
    static const juce::Identifier idKey ("id"), rawValueKey ("rawValue"), pageKey ("page"), sectionKey ("section");

    juce::Array<juce::var> entries;
    entries.ensureStorageAllocated ((int) values.size());
    for (const auto& value : values)
    {
        auto* entry = new juce::DynamicObject();
        entry->setProperty (idKey, value.id);
        entry->setProperty (rawValueKey, value.rawValue);
        entry->setProperty (pageKey, getParameterPageName (value.page));
        entry->setProperty (sectionKey, value.section);
        entries.add (juce::var (entry));
    }
    return entries;
}

int applyLibrarianParameterValueArray (const juce::Array<juce::var>* values, bool skipOscillatorShapeValues,
                                       ParameterControlAccess& controls)
{
    if (values == nullptr)
        return 0;

    static const juce::Identifier idKey ("id"), rawValueKey ("rawValue");
    int applied = 0;
    for (const auto& entry : *values)
    {
        const auto* object = entry.getDynamicObject();
        if (object == nullptr)
            continue;

        const auto id = object->getProperty (idKey).toString();
        if (skipOscillatorShapeValues && isOscillatorShapeValue (id))
            continue;

        const auto control = controls.findControlById (id);
        if (control < 0)
            continue;

        const auto minimum = controls.getRawMinimum (control);
        const auto maximum = juce::jmax (minimum, controls.getRawMaximum (control));
        const auto raw = readIntegerField (object->getProperty (rawValueKey), 0, minimum, maximum);
        if (raw != controls.getCurrentRaw (control))
            controls.setCurrentRawWithoutCallbacks (control, raw);
        ++applied;
    }
    return applied;
}

std::vector<std::pair<juce::String, int>> readTargetValuesOfParameterValueArray (const juce::Array<juce::var>* values)
{
    std::vector<std::pair<juce::String, int>> targets;
    if (values == nullptr)
        return targets;
    static const juce::Identifier idKey ("id"), rawValueKey ("rawValue");
    for (const auto& entry : *values)
        if (const auto* object = entry.getDynamicObject())
            if (const auto id = object->getProperty (idKey).toString(); id.startsWith ("__"))
                targets.emplace_back (id, readIntegerField (object->getProperty (rawValueKey), 0, 0, 4095));
    return targets;
}

//==============================================================================
juce::var createWedgePresetAssignmentObject (int program)
{
    auto* object = new juce::DynamicObject();
    object->setProperty ("schema", "a6.wedge-preset-assignment.v1");
    object->setProperty ("group", "Alesis Wedge");
    object->setProperty ("program", program);
    object->setProperty ("name", A6WedgePresets::getWedgeProgramName (program));
    return juce::var (object);
}

void addWedgePresetAssignmentToObjectIfAvailable (juce::DynamicObject* slotObject, const A6Library& library, int bank,
                                                  int slot)
{
    if (slotObject == nullptr || ! A6Library::isBank (bank) || ! A6Library::isSlot (slot))
        return;
    const auto program = library.currentWedgePresetAssignments[(size_t) bank][(size_t) slot];
    if (program >= 0 && program < A6Library::wedgePresetCount)
        slotObject->setProperty ("wedgePreset", createWedgePresetAssignmentObject (program));
}

void addProgramFingerprintProperties (juce::DynamicObject* object, const juce::MemoryBlock& dump)
{
    if (object == nullptr)
        return;
    const auto prints = A6ProgramTagAssociations::computeProgramFingerprints (dump);
    const std::pair<const char*, const juce::String*> keys[] = {
        { "programPayloadSha256", &prints.programPayloadSha256 },
        { "nameNeutralPayloadSha256", &prints.nameNeutralPayloadSha256 },
        { "packedPayloadSha256", &prints.packedPayloadSha256 },
        { "rawSysExSha256", &prints.rawSysExSha256 },
    };
    for (const auto& [key, value] : keys)
        if (value->isNotEmpty())
            object->setProperty (key, *value);
}

void addRawSysExProperties (juce::DynamicObject* object, const juce::MemoryBlock& dump)
{
    if (object == nullptr)
        return;
    object->setProperty ("rawByteLength", (int) dump.getSize());
    object->setProperty ("sysexBase64", juce::Base64::toBase64 (dump.getData(), dump.getSize()));
}

void addProgramSlotRawSysExToObject (juce::DynamicObject* slotObject, const A6Library& library, int bank, int slot,
                                     const A6ProgramTagAssociations::Library* knownTags)
{
    juce::MemoryBlock dump;
    if (slotObject == nullptr || ! library.getCachedProgramDumpForSlot (bank, slot, dump))
        return;

    slotObject->setProperty ("source", "cached-program-sysex");
    addRawSysExProperties (slotObject, dump);
    if (knownTags != nullptr)
        addProgramFingerprintProperties (slotObject, dump);
}

void addControlPagesStateToSlotObjectIfAvailable (juce::DynamicObject* slotObject, const A6Library& library, int bank,
                                                  int slot, const LiveControlPages& live)
{
    if (slotObject == nullptr || ! A6Library::isBank (bank) || ! A6Library::isSlot (slot))
        return;

    const auto& stored = library.currentProgramSlotControlPages[(size_t) bank][(size_t) slot];
    // The tools on screen belong to the live slot, which trails the selection
    // while a selection change is under way. Without a live state object the
    // slot writes what it stores rather than losing it.
    const auto isLive = bank == library.liveSlotBank && slot == library.liveSlotProgram;
    const auto takesLive = isLive && live.state.isObject() && (live.holdsAnyAssignment || stored.isObject());
    const auto& value = takesLive ? live.state : stored;
    if (value.isObject())
        slotObject->setProperty ("controlPages", value);
}

//==============================================================================
bool storeProgramSlotParameterValuesFromObject (A6Library& library, int bank, int slot,
                                                const juce::DynamicObject* object)
{
    if (object == nullptr || ! A6Library::isBank (bank) || ! A6Library::isSlot (slot))
        return false;
    const auto values = object->getProperty ("parameters");
    const auto* array = values.getArray();
    if (array == nullptr || array->isEmpty())
        return false;
    library.currentProgramSlotParameterValues[(size_t) bank][(size_t) slot] = values;
    return true;
}

bool storeWedgePresetAssignmentFromObject (A6Library& library, int bank, int slot, const juce::DynamicObject* object)
{
    auto assignment = -1;
    if (object != nullptr)
        if (const auto* preset = object->getProperty ("wedgePreset").getDynamicObject();
            preset != nullptr && preset->hasProperty ("program"))
            assignment = readIntegerField (preset->getProperty ("program"), -1, std::numeric_limits<int>::min(),
                                           std::numeric_limits<int>::max());

    const auto valid = assignment >= 0 && assignment < A6Library::wedgePresetCount;
    if (A6Library::isBank (bank) && A6Library::isSlot (slot))
        library.currentWedgePresetAssignments[(size_t) bank][(size_t) slot] = valid ? assignment : -1;
    return valid;
}

//==============================================================================
std::vector<A6SysExMessageSlice> scanA6SysExMessages (const void* data, size_t size, A6SysExScanReport* report)
{
    std::vector<A6SysExMessageSlice> slices;
    A6SysExScanReport passedOver;
    const auto* bytes = static_cast<const uint8_t*> (data);
    if (bytes == nullptr)
        size = 0;

    size_t position = 0;
    while (position < size)
    {
        size_t start = position;
        while (start < size && bytes[start] != 0xF0)
            ++start;
        passedOver.bytesOutsideMessages += start - position;
        if (start >= size)
            break;

        size_t end = start + 1;
        while (end < size && bytes[end] != 0xF7 && bytes[end] != 0xF0)
            ++end;

        if (end >= size || bytes[end] == 0xF0)
        {
            // Cut short: by the end of the data, or by the next message's F0,
            // which starts the next round.
            ++passedOver.incompleteMessages;
            position = end;
            continue;
        }

        A6SysExMessageSlice slice;
        slice.offset = start;
        slice.length = end - start + 1;
        const auto* message = bytes + start;
        if (slice.length >= 7)
            slice.byte6 = message[6];
        if (slice.length >= 8)
        {
            slice.byte7 = message[7];
            slice.isA6 = message[1] == 0x00 && message[2] == 0x00 && message[3] == 0x0E && message[4] == 0x1D;
            if (slice.isA6)
            {
                slice.opcode = message[5];
                slice.isProgramDump = slice.opcode == 0x00 || slice.opcode == 0x02;
            }
        }
        slices.push_back (slice);
        position = end + 1;
    }

    if (report != nullptr)
        *report = passedOver;
    return slices;
}

std::vector<A6SysExMessageSlice> scanA6SysExMessages (const juce::MemoryBlock& data, A6SysExScanReport* report)
{
    return scanA6SysExMessages (data.getData(), data.getSize(), report);
}

bool decodeProgramSlotRawSysEx (const juce::DynamicObject* object, int preferredProgram, juce::MemoryBlock& out,
                                juce::StringArray* reportLines)
{
    out.reset();
    if (object == nullptr)
        return false;

    const auto text = object->getProperty ("sysexBase64").toString();
    if (text.isEmpty())
        return false;

    juce::MemoryOutputStream decodedStream;
    if (! juce::Base64::convertFromBase64 (decodedStream, text))
    {
        report (reportLines, "Could not decode Program SysEx data from the selected .a6p file.\n");
        return false;
    }
    const auto decoded = decodedStream.getMemoryBlock();
    const auto* bytes = static_cast<const uint8_t*> (decoded.getData());

    const A6SysExMessageSlice* chosen = nullptr;
    const A6SysExMessageSlice* firstValid = nullptr;
    const auto slices = scanA6SysExMessages (decoded);
    for (const auto& slice : slices)
    {
        if (! slice.isProgramDump || ! A6Library::isValidProgramMessage (bytes + slice.offset, slice.length))
            continue;
        if (firstValid == nullptr)
            firstValid = &slice;
        // Only a stored dump carries a program number; byte 7 of an edit
        // buffer is packed data.
        if (preferredProgram >= 0 && slice.opcode == 0x00 && slice.byte7 == preferredProgram)
        {
            chosen = &slice;
            break;
        }
        if (preferredProgram < 0)
            break;
    }
    if (chosen == nullptr)
        chosen = firstValid;

    if (chosen == nullptr)
    {
        report (reportLines, "The selected .a6p file does not contain an A6 Program SysEx dump.\n");
        return false;
    }

    out.replaceAll (bytes + chosen->offset, chosen->length);
    if (chosen->length != decoded.getSize())
        report (reportLines,
                "The selected .a6p file contains multiple SysEx messages; using one Program dump for the loaded "
                "slot.\n");
    return out.getSize() > 0;
}
} // namespace A6Librarian
