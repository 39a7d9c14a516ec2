/*
 * Saves a program dump in three forms and reports how much of it the decoder understands. The
 * report joins the decoder's controls with the parameter table, which splits the editor's
 * parameters into mapped ones and ones still to decode, and then lists the whole payload as bytes
 * and 16-bit values so that unknown fields can be looked for by number. The dump and payload are
 * written before the report, because the report records whether those writes worked. Specific
 * savers fill in a spec and hand it to the general one, and the stem and bank helpers also serve
 * other capture writers.
 */
#include "data/capture/A6ReferenceCapture.h"

#include "data/util/SafeFile.h"

#include "data/library/A6LibrarianNames.h"
#include "data/params/A6Parameters.h"
#include "data/sysex/A6Sysex.h"
#include "data/util/A6DocumentTime.h"
#include "data/util/OneLineJson.h"

#include <cmath>
#include <set>

namespace A6Capture
{
namespace
{
// Builds a JSON object from key and value pairs in one expression. The returned var shares
// ownership of the object, so callers have nothing to free.
juce::var makeObject (std::initializer_list<std::pair<const char*, juce::var>> properties)
{
    auto* object = new juce::DynamicObject();
    for (const auto& [key, value] : properties)
        object->setProperty (key, value);
    return juce::var (object);
}

// Linear search by id. It returns null for an id the table does not hold, which callers must
// expect; otherwise the pointer refers to the table's own row.
const A6ParameterInfo* findParameterRow (const std::string& id)
{
    for (const auto& row : a6Parameters)
        if (id == row.id)
            return &row;
    return nullptr;
}

// Shared by the mapped and coverage lists, so both describe a range with the same four keys.
void addRangeProperties (juce::DynamicObject& object, const A6ParameterInfo& row)
{
    object.setProperty ("rawMin", row.rawMin);
    object.setProperty ("rawMax", row.rawMax);
    object.setProperty ("displayMin", row.displayMin);
    object.setProperty ("displayMax", row.displayMax);
}

// Reads two bytes, high byte first, and lists each way of interpreting them. The caller must make
// sure that offset + 1 is inside the payload. Bytes 128 and 0 give unsigned 32768, signed -32768,
// 2048 on the full 16-bit scale and 4095 on the other.
juce::var shortValueObject (const std::vector<uint8_t>& payload, size_t offset, bool withChartIndex)
{
    const auto u = (int) payload[offset] * 256 + (int) payload[offset + 1];
    auto* object = new juce::DynamicObject();
    object->setProperty ("offset", (int) offset);
    object->setProperty ("unsigned", u);
    // Two's complement: 65535 becomes -1, and 32767 stays as it is.
    object->setProperty ("signed", u >= 32768 ? u - 65536 : u);
    object->setProperty ("raw4095FromUnsigned16", raw4095FromUnsigned16 (u));
    object->setProperty ("raw4095FromAsicControl", raw4095FromAsicControl (u));
    // Counts words from offset 398: offset 402 gives index 2 and candidate 1642. This needs even
    // offsets, since 399 would get the same index as 398, so only the word list asks for it.
    if (withChartIndex && offset >= 398)
    {
        const auto chartIndex = ((int) offset - 398) / 2;
        object->setProperty ("chartParameterIndex", chartIndex);
        object->setProperty ("genericNrpnCandidate", 1640 + chartIndex);
    }
    return juce::var (object);
}

int roundedOnto4095 (double value)
{
    return juce::jlimit (0, 4095, (int) std::round (value));
}
} // namespace

juce::String bankIdForReport (int selectedBank)
{
    static const char* const ids[] { "USER", "PRESET1", "PRESET2", "MIX (USER)", "MIX (PRESET)" };
    // Clamping keeps the index inside the five names: -1 gives "USER" and 9 gives "MIX (PRESET)".
    return ids[juce::jlimit (0, 4, selectedBank)];
}

// Full scale is 65535, so 32768 works out at about 2047.5 and rounds to 2048.
int raw4095FromUnsigned16 (int unsigned16)
{
    return roundedOnto4095 (unsigned16 * 4095.0 / 65535.0);
}

// Full scale is already reached at 32768. 16384 gives exactly 2047.5, which rounds to 2048, and
// larger inputs such as 40000 are held at 4095.
int raw4095FromAsicControl (int unsigned16)
{
    return roundedOnto4095 (juce::jmin (unsigned16, 32768) * 4095.0 / 32768.0);
}

juce::String makeUniqueCaptureStem (const juce::File& folder, const juce::String& stem,
                                    std::initializer_list<const char*> extensions)
{
    // One existing file is enough to make a stem taken. If only the ".json" is there, the whole
    // new set moves to the next number, and files of two captures never share a stem.
    const auto taken = [&folder, &extensions] (const juce::String& candidate)
    {
        for (const auto* extension : extensions)
            if (folder.getChildFile (candidate + extension).exists())
                return true;
        return false;
    };
    if (! taken (stem))
        return stem;
    // Has no upper limit and ends at the first free number. It only looks and creates nothing, so
    // the caller should write its files soon after.
    for (int n = 2;; ++n)
        if (const auto candidate = stem + "-" + juce::String (n); ! taken (candidate))
            return candidate;
}

// Works in a fixed order: folder, stem, the two binary files, report, log text. Only a missing
// folder ends it early; after that, a failed write is remembered and the rest still runs.
CaptureResult saveProgramReferenceCapture (const juce::MemoryBlock& dump,
                                           const A6ProgramDumpMappings::AppliedProgramControls& controls,
                                           const ProgramReferenceCaptureSpec& spec, const CaptureContext& context)
{
    SafeFile::makeFolder (spec.folder);
    if (spec.folder.getFullPathName().isEmpty() || ! spec.folder.isDirectory())
        return { spec.logPrefix + ": could not create the " + spec.folderDescription + ".\n\n", false };

    const auto payload =
        A6Sysex::unpackProgramDumpPayload (static_cast<const uint8_t*> (dump.getData()), (int) dump.getSize());
    // The name inside the dump is preferred. The label from the window is used only when nothing
    // could be unpacked.
    const auto name =
        payload.empty() ? context.programNameLabel.trim() : juce::String (A6Sysex::readPatchName (payload)).trim();
    // The time comes first, so files sort by capture. These extensions must match the three files
    // named below.
    const auto stem = makeUniqueCaptureStem (spec.folder,
                                             context.now.formatted ("%Y%m%d-%H%M%S") + "-" + spec.stemPrefix
                                                 + A6Librarian::makeLibraryFileStem (name, spec.fallbackStem),
                                             { ".syx", ".unpacked.bin", ".json" });
    const auto rawFile = spec.folder.getChildFile (stem + ".syx");
    const auto unpackedFile = spec.folder.getChildFile (stem + ".unpacked.bin");
    const auto jsonFile = spec.folder.getChildFile (stem + ".json");

    // Both results are kept in variables instead of being chained with &&, so the second file is
    // tried even if the first fails and the report can state each outcome.
    const auto savedRaw = SafeFile::writeData (context.writeFile, rawFile, dump.getData(), dump.getSize());
    const auto savedUnpacked = SafeFile::writeData (context.writeFile, unpackedFile, payload.data(), payload.size());

    auto* report = new juce::DynamicObject();
    // Holds a reference for the whole function, so `report` can still be changed after the first
    // write.
    const juce::var reportVar (report);
    report->setProperty ("schema", spec.schema);
    report->setProperty ("captureFormatVersion", 2);
    report->setProperty ("type", spec.type);
    report->setProperty ("category", spec.category);
    // Step 0 is a real step and a negative index means the capture belongs to none. The NRPN is
    // tested separately, as a step may lack one.
    if (spec.captureStepIndex >= 0)
    {
        report->setProperty ("captureStepIndex", spec.captureStepIndex);
        report->setProperty ("captureStepId", spec.captureStepId);
        report->setProperty ("captureStepGroup", spec.captureStepGroup);
        report->setProperty ("captureStepTarget", spec.captureStepTarget);
        report->setProperty ("captureStepInstruction", spec.captureStepInstruction);
        if (spec.captureStepNrpn >= 0)
            report->setProperty ("captureStepNrpn", spec.captureStepNrpn);
    }
    report->setProperty ("source", "a6-program-edit-buffer");
    report->setProperty ("capturedAt", A6DocumentTime::format (context.now));
    report->setProperty ("name", name);
    report->setProperty ("appBank", bankIdForReport (context.selectedBank));
    report->setProperty ("appBankNumber", context.selectedBank);
    report->setProperty ("appProgram", juce::jlimit (0, 127, context.selectedProgram));
    report->setProperty ("rawSysExFile", rawFile.getFileName());
    report->setProperty ("unpackedFile", unpackedFile.getFileName());
    report->setProperty ("rawByteLength", (int) dump.getSize());
    report->setProperty ("unpackedByteLength", (int) payload.size());

    juce::Array<juce::var> mapped;
    // Filled along with the list and used below to tell which table rows the decoder covered.
    std::set<std::string> mappedIds;
    for (const auto& value : controls.controls)
    {
        auto* entry = new juce::DynamicObject();
        entry->setProperty ("parameterId", juce::String (value.id));
        entry->setProperty ("valueKind", value.isDisplayValue ? "display" : "raw");
        entry->setProperty ("value", value.value);
        entry->setProperty ("captureStatus", "mapped");
        entry->setProperty ("captureSource", "program-dump-decoder");
        // A control whose id is not in the table is still listed, just without NRPN, names and
        // range.
        if (const auto* row = findParameterRow (value.id))
        {
            entry->setProperty ("nrpn", row->nrpn);
            entry->setProperty ("displayName", juce::String (row->name));
            entry->setProperty ("sectionName", juce::String (row->section));
            addRangeProperties (*entry, *row);
        }
        mapped.add (juce::var (entry));
        mappedIds.insert (value.id);
    }

    // Coverage gets an entry for each row of the table, mapped or not; unmapped repeats the
    // uncovered ones with a reason.
    juce::Array<juce::var> coverage, unmapped;
    for (const auto& row : a6Parameters)
    {
        const auto isMapped = mappedIds.count (row.id) > 0;
        auto* entry = new juce::DynamicObject();
        entry->setProperty ("parameterId", juce::String (row.id));
        entry->setProperty ("nrpn", row.nrpn);
        entry->setProperty ("displayName", juce::String (row.name));
        entry->setProperty ("sectionName", juce::String (row.section));
        addRangeProperties (*entry, row);
        entry->setProperty ("captureStatus", isMapped ? "mapped" : "needsDecoder");
        // The same for all rows: it says whether there is a payload at all, not whether this
        // parameter was found in it.
        entry->setProperty ("hasRawCapture", ! payload.empty());
        coverage.add (juce::var (entry));
        if (! isMapped)
            unmapped.add (makeObject ({ { "parameterId", juce::String (row.id) },
                                        { "nrpn", row.nrpn },
                                        { "displayName", juce::String (row.name) },
                                        { "sectionName", juce::String (row.section) },
                                        { "reason", row.nrpn >= 0 ? "raw data captured, semantic decoder not mapped yet"
                                                                  : "editor parameter has no NRPN mapping yet" } }));
    }

    juce::Array<juce::var> modStates;
    for (const auto& state : controls.modPanelStates)
        modStates.add (makeObject ({ { "tabName", juce::String (state.tabName != nullptr ? state.tabName : "") },
                                     { "enabled", state.enabled },
                                     { "sourceCategoryId", state.sourceCategory },
                                     { "sourceTypeId", state.sourceType },
                                     { "destinationId", state.destination },
                                     { "level", juce::jlimit (-100.0, 100.0, state.level) },
                                     { "offset", juce::jlimit (-100.0, 100.0, state.offset) } }));

    // The decoder keeps seven stage slots; the report names the six curves
    // (the sustain slot has none).
    juce::Array<juce::var> curves;
    // Without curve ids the list stays empty, but its key is still written.
    if (controls.hasEnvelopeStageCurveIds)
        for (int e = 0; e < A6ProgramDumpMappings::envelopeCount; ++e)
        {
            const auto& ids = controls.envelopeStageCurveIds[e];
            curves.add (makeObject ({ { "envelope", e + 1 },
                                      { "smooth", ids[0] },
                                      { "attack", ids[1] },
                                      { "decay1", ids[2] },
                                      { "decay2", ids[3] },
                                      { "release1", ids[5] },
                                      { "release2", ids[6] } }));
        }

    // Three views of the same payload. With 5 bytes there are 5 byte entries, 4 overlapping pairs
    // at offsets 0 to 3, and 2 words at offsets 0 and 2; the last byte then appears in no word.
    juce::Array<juce::var> bytes, shorts, words;
    for (size_t i = 0; i < payload.size(); ++i)
        bytes.add (makeObject ({ { "offset", (int) i }, { "unsigned", (int) payload[i] } }));
    // Moving one byte at a time also catches 16-bit fields at odd offsets. Writing the test as i +
    // 1 < size keeps an empty payload from wrapping around, which size() - 1 would do.
    for (size_t i = 0; i + 1 < payload.size(); ++i)
        shorts.add (shortValueObject (payload, i, false));
    for (size_t i = 0; i + 1 < payload.size(); i += 2)
        words.add (shortValueObject (payload, i, true));

    // The arrays are copied into the report, so they must be complete by now; the log text below
    // still reads its counts from the local ones.
    report->setProperty ("mappedParameterValues", mapped);
    report->setProperty ("editorParameterCoverage", coverage);
    report->setProperty ("unmappedEditorParameters", unmapped);
    report->setProperty ("modPanelStates", modStates);
    report->setProperty ("envelopeStageCurveIds", curves);
    report->setProperty ("unpackedByteValues", bytes);
    report->setProperty ("unpackedShortValues", shorts);
    report->setProperty ("unpackedWordValues", words);
    report->setProperty ("savedRaw", savedRaw);
    report->setProperty ("savedUnpacked", savedUnpacked);
    // Set before the outcome is known, because a file can only state its own success in advance.
    report->setProperty ("savedJson", true);
    // Serializes anew on each call, so the second attempt carries the changed flag.
    const auto writeReport = [&]
    {
        const auto json = OneLineJson::write (reportVar);
        return SafeFile::writeData (context.writeFile, jsonFile, json.getData(), json.getSize());
    };
    const auto savedJson = writeReport();
    if (! savedJson)
    {
        // Tries once more with the flag corrected. The result of this attempt is not used: the
        // capture counts as not fully written either way.
        report->setProperty ("savedJson", false);
        writeReport();
    }
    const auto written = savedRaw && savedUnpacked && savedJson;

    juce::String text;
    text << spec.logPrefix << ": saved reference \"" << name << "\" with " << mapped.size()
         << " mapped parameter values, " << unmapped.size() << " editor parameters still needing semantic decoders, "
         << bytes.size() << " raw bytes, " << shorts.size() << " short-window values, and " << words.size()
         << " unpacked word values.\n";
    if (spec.captureStepIndex >= 0)
    {
        text << spec.logPrefix << ": step " << juce::String (spec.captureStepIndex).paddedLeft ('0', 2) << " "
             << spec.captureStepId;
        if (spec.captureStepNrpn >= 0)
            text << " / NRPN " << spec.captureStepNrpn;
        text << "\n";
    }
    text << spec.logPrefix << ": JSON " << jsonFile.getFullPathName() << "\n";
    text << spec.logPrefix << ": Raw SysEx " << rawFile.getFullPathName() << "\n";
    // The paths above are listed even when a write failed, so this line is what tells the reader
    // that a file may be absent.
    if (! written)
        text << spec.logPrefix << ": one or more capture files could not be written.\n";
    // The extra line break leaves a blank line after this capture in the log.
    return { text + "\n", written };
}

CaptureResult saveBassReferenceCapture (const juce::MemoryBlock& dump,
                                        const A6ProgramDumpMappings::AppliedProgramControls& controls,
                                        const juce::File& intakeRoot, const CaptureContext& context)
{
    // The step fields and stem prefix keep their defaults, so the report has no step entries and
    // the file name goes straight from the time to the program name.
    ProgramReferenceCaptureSpec spec;
    spec.folder = intakeRoot.getChildFile ("Bass");
    spec.logPrefix = "BASS INTAKE";
    spec.folderDescription = "bass intake directory";
    spec.schema = "a6.generator-intake.bass.v1";
    spec.type = "generator-reference";
    spec.category = "bass";
    spec.fallbackStem = "bass-reference";
    return saveProgramReferenceCapture (dump, controls, spec, context);
}
} // namespace A6Capture
