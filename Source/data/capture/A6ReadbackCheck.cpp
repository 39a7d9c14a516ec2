/*
 * Builds a table that sets what a decoded program dump holds for the assigned cells of an effect's
 * grid beside what the editor shows, and saves it with the dump itself. One pass over the grid
 * does the work: a cell is resolved to its target, matched against the decoder's interface values,
 * a stored byte is expanded through the parameter's curve, and the result goes into a JSON entry
 * and a CSV line together. The selected effect travels in two forms, unclamped for the special
 * cases and clamped for table lookups. Files are written once the table is complete.
 */
#include "data/capture/A6ReadbackCheck.h"

#include "data/effects/A6DigitalEffects.h"
#include "data/effects/A6EffectValueCurves.h"
#include "data/sysex/A6Sysex.h"
#include "data/util/A6DocumentTime.h"
#include "data/util/OneLineJson.h"
#include "data/util/SafeFile.h"

namespace A6Capture
{
namespace
{
// Used for both rows and columns, so a report holds at most 36 entries.
constexpr int gridSize = 6;

// Gives an index that is valid for effectNames whatever was stored as the selection; -1 becomes 0
// and a number past the end becomes the last effect.
int clampEffect (int selected)
{
    return juce::jlimit (0, A6DigitalEffects::numEffects - 1, selected);
}

// The slug becomes part of folder and file names, so it is cut down to lower-case letters and
// digits. Spaces and punctuation are dropped, not replaced: a name such as "Big Room 2" would give
// "bigroom2". If nothing remains, the number stands in, as in "effect7".
juce::String slugFor (int selected)
{
    // Takes in negative selections too, in step with clampEffect, which sends them to 0.
    if (selected < 1)
        return "large-hall";
    if (selected == 1)
        return "hall-reverb";
    const auto e = clampEffect (selected);
    auto slug = juce::String (A6DigitalEffects::effectNames[(size_t) e])
                    .toLowerCase()
                    .retainCharacters ("abcdefghijklmnopqrstuvwxyz0123456789");
    return slug.isEmpty() ? "effect" + juce::String (e) : slug;
}

// Wraps a field in quotes and doubles the quotes inside it, so a comma or quote in a label cannot
// shift the columns: 5" tap becomes "5"" tap".
juce::String csvText (const juce::String& text)
{
    return "\"" + text.replace ("\"", "\"\"") + "\"";
}

// The stored byte's cell is the one the effect's stored order gives it, not
// the one its NRPN would name.
bool storedByteBelongsToCell (int effect, int storedIndex, int row, int column)
{
    // A stored slot without a mapping belongs to no cell, so its byte matches nothing here.
    const auto* mapping = A6DigitalEffects::getDigitalEffectProgramStoredParameterMapping (effect, storedIndex);
    return mapping != nullptr && mapping->rowIndex == row && mapping->column == column;
}

// Turns a stored byte into an NRPN raw value. The steps run from general to specific and a later
// one replaces an earlier result: first the curve family, then the fixed DECAY case, then the
// known override. The order therefore decides which value wins. -1 means that none of them knew
// the byte.
int expandStoredByte (int selected, int effect, const juce::String& family, const juce::String& label, int nrpn,
                      int storedByte)
{
    std::optional<int> raw;
    // Byte 50 of this family bypasses the general decoder and gives 2760, unless an override below
    // replaces it.
    if (family == "large-plate-decay" && storedByte == 50)
        raw = 2760;
    else
        raw = A6DigitalEffectsProgramDecoder::visibleStateByteToNrpnRaw (family.toStdString(), storedByte);
    // Tests the unclamped selection, while the override lookup below takes the clamped effect.
    if (selected == 8 && nrpn == 3621 && label.equalsIgnoreCase ("DECAY") && storedByte == 61)
        raw = 2520;
    if (const auto known = a6DigitalEffectsKnownProgramRawOverride (effect, label, nrpn, storedByte))
        raw = known;
    return raw.value_or (-1);
}
} // namespace

juce::File getDigitalEffectReadbackCheckFolder (const juce::File& runsRoot, int selectedEffect)
{
    if (selectedEffect < 1)
        return runsRoot.getChildFile ("LargeHallReadbackChecks");
    if (selectedEffect == 1)
        return runsRoot.getChildFile ("HallReverbReadbackChecks");
    // The number is padded to two digits, so selection 3 gives a folder starting with "03-" and
    // the folders sort in effect order. It comes from the clamped selection, so a number past the
    // end shares the last effect's folder.
    return runsRoot.getChildFile ("DigitalEffectReadbackChecks")
        .getChildFile (juce::String (clampEffect (selectedEffect)).paddedLeft ('0', 2) + "-"
                       + slugFor (selectedEffect));
}

juce::String saveDigitalEffectReadbackCheck (const A6ProgramDumpMappings::AppliedProgramControls& controls,
                                             const juce::MemoryBlock& dump, const juce::File& runsRoot,
                                             const ReadbackCheckContext& context)
{
    const auto selected = context.selectedEffect;
    const auto effect = clampEffect (selected);
    const juce::String effectName (A6DigitalEffects::effectNames[(size_t) effect]);
    const auto slug = slugFor (selected);
    const auto title = effectName.toUpperCase() + " CHECK";

    const auto folder = getDigitalEffectReadbackCheckFolder (runsRoot, selected);
    SafeFile::makeFolder (folder);
    // Success is judged by whether the folder exists now, which also covers one left from an
    // earlier check.
    if (folder.getFullPathName().isEmpty() || ! folder.isDirectory())
        return title + ": could not create the comparison folder.\n";

    // The extensions must name the files writeSet produces; one left out here would not be looked
    // for when a free stem is chosen.
    const auto base = makeUniqueCaptureStem (folder, context.capture.now.formatted ("%Y%m%d-%H%M%S") + "-" + slug + "-readback",
                                             { ".json", ".csv", ".syx", ".unpacked.bin" });
    // This stem has no time in it, so a later check of the same effect uses the same four names.
    const auto latest = "latest-" + slug + "-readback";
    const auto payload =
        A6Sysex::unpackProgramDumpPayload (static_cast<const uint8_t*> (dump.getData()), (int) dump.getSize());

    auto* document = new juce::DynamicObject();
    // The var holds a reference to the object from here on, which keeps `document` usable to the
    // end and releases it on return.
    const juce::var documentVar (document);
    document->setProperty ("schema", "a6.digital-effects-readback-check.v1");
    document->setProperty ("capturedAt", A6DocumentTime::format (context.capture.now));
    document->setProperty ("effectOrderIndex", effect);
    document->setProperty ("effectName", effectName);
    // The bank name is clamped but the number beside it is not: a stored bank of 7 reads "MIX
    // (PRESET)" with number 7.
    document->setProperty ("appBank", bankIdForReport (context.capture.selectedBank));
    document->setProperty ("appBankNumber", context.capture.selectedBank);
    document->setProperty ("appProgram", juce::jlimit (0, 127, context.capture.selectedProgram));
    document->setProperty ("patchName", context.capture.programNameLabel.trim());
    document->setProperty ("purpose", "Compare each editor value reconstructed from the A6 Program dump with the value "
                                      "shown on the A6 display. The complete response is retained for correcting slot "
                                      "routing and value conversion.");

    // These 14 columns must stay in the order in which the row below is streamed.
    juce::String csv ("checkIndex,screen,parameter,nrpn,receivedStatus,sourceKind,storedSlot,sourceValue,expandedRaw,"
                      "editorRaw,editorDisplay,a6Display,match,imagePath\n");
    juce::Array<juce::var> rows;
    for (int row = 0; row < gridSize; ++row)
        for (int column = 0; column < gridSize; ++column)
        {
            // An empty std::function throws when called, so it is tested first.
            const auto shown = context.grid != nullptr ? context.grid (row, column) : std::nullopt;
            // The lookup also takes the cell's raw value; without a grid it gets 0.
            const auto target = A6DigitalEffects::getMidiControlEffectTarget (effect, (size_t) row, (size_t) column,
                                                                              shown.has_value() ? shown->raw : 0);
            // Unassigned cells are left out before numbering, so checkIndex has no gaps.
            if (! target.has_value() || target->nrpn < 0)
                continue;

            const A6ProgramDumpMappings::InterfaceValue* match = nullptr;
            for (const auto& value : controls.interfaceValues)
            {
                const auto isStoredByte =
                    value.kind == A6ProgramDumpMappings::InterfaceValueKind::digitalEffectParameterByte;
                // The first value that fits wins. Stored bytes are matched by slot and other kinds
                // by NRPN.
                if (isStoredByte ? storedByteBelongsToCell (effect, value.index, row, column)
                                 : value.nrpn == target->nrpn)
                {
                    match = &value;
                    break;
                }
            }
            const auto storedByte =
                match != nullptr
                && match->kind == A6ProgramDumpMappings::InterfaceValueKind::digitalEffectParameterByte;
            const auto family = a6DigitalEffectsCurveFamilyForParameter (effect, target->parameterLabel, target->nrpn);
            // sourceValue and expandedRaw differ only for stored bytes. A value that arrives as
            // raw 1234 gives 1234 in both, and a cell without a match gives -1 in both. A received
            // byte that cannot be expanded also gives -1 here, so receivedStatus is what tells the
            // two apart.
            const auto expanded = match == nullptr ? -1
                                  : storedByte     ? expandStoredByte (selected, effect, family, target->parameterLabel,
                                                                       target->nrpn, match->value)
                                                   : match->value;
            const auto screen = A6DigitalEffects::getCanonicalDigitalEffectRowLabel (effect, (size_t) row);
            // Read before the entry is added, so numbering starts at 1.
            const auto checkIndex = rows.size() + 1;
            const juce::String receivedStatus (match != nullptr ? "received" : "not-present-in-decoded-program-dump");
            const juce::String sourceKind (match == nullptr ? "missing" : storedByte ? "stored-byte" : "raw-4095");
            const auto storedSlot = storedByte ? match->index : -1;
            const auto sourceValue = match != nullptr ? match->value : -1;
            // Clamping keeps -1 free to mean that no grid cell was available.
            const auto editorRaw = shown.has_value() ? juce::jlimit (0, 4095, shown->raw) : -1;
            const auto editorDisplay = shown.has_value() ? shown->displayText.trim() : juce::String();

            auto* entry = new juce::DynamicObject();
            entry->setProperty ("checkIndex", checkIndex);
            entry->setProperty ("screen", screen);
            entry->setProperty ("row", row);
            entry->setProperty ("column", column);
            entry->setProperty ("parameter", target->parameterLabel);
            entry->setProperty ("nrpn", target->nrpn);
            entry->setProperty ("receivedStatus", receivedStatus);
            entry->setProperty ("sourceKind", sourceKind);
            entry->setProperty ("storedSlot", storedSlot);
            entry->setProperty ("sourceValue", sourceValue);
            entry->setProperty ("curveFamily", family);
            entry->setProperty ("expandedRaw", expanded);
            entry->setProperty ("editorRawAfterApply", editorRaw);
            entry->setProperty ("editorDisplay", editorDisplay);
            entry->setProperty ("a6Display", "");
            entry->setProperty ("match", "");
            entry->setProperty ("imagePath", "");
            rows.add (juce::var (entry));

            // Eleven values are streamed, and the closing commas supply the three empty columns.
            csv << checkIndex << "," << csvText (screen) << "," << csvText (target->parameterLabel) << ","
                << target->nrpn << "," << csvText (receivedStatus) << "," << csvText (sourceKind) << "," << storedSlot
                << "," << sourceValue << "," << expanded << "," << editorRaw << "," << csvText (editorDisplay)
                << ",,,\n";
        }

    document->setProperty ("parameterCount", rows.size());
    document->setProperty ("parameters", rows);
    document->setProperty ("rawSysExFile", base + ".syx");
    document->setProperty ("unpackedFile", base + ".unpacked.bin");
    // Serialized once, after the last property is set. Both sets get this same text, so the latest
    // JSON also names the time-stamped dump and payload.
    const auto json = OneLineJson::write (documentVar);

    // The report comes after the files it names, the time-stamped set before
    // the latest one; the first write that fails stops the rest, and what was
    // written stays.
    const auto& write = context.capture.writeFile;
    const auto writeSet = [&] (const juce::String& stem)
    {
        return SafeFile::writeData (write, folder.getChildFile (stem + ".syx"), dump.getData(), dump.getSize())
               && SafeFile::writeData (write, folder.getChildFile (stem + ".unpacked.bin"), payload.data(),
                                       payload.size())
               && SafeFile::writeText (write, folder.getChildFile (stem + ".csv"), csv)
               && SafeFile::writeData (write, folder.getChildFile (stem + ".json"), json.getData(), json.getSize());
    };
    const auto written = writeSet (base) && writeSet (latest);
    if (! written)
        return title + ": one or more comparison files could not be saved.\n";
    // The count covers every listed cell, including those the dump held no value for.
    return title + ": saved " + juce::String (rows.size()) + " received/editor values for comparison.\n" + title + ": "
           + folder.getChildFile (base + ".json").getFullPathName() + "\n";
}
} // namespace A6Capture
