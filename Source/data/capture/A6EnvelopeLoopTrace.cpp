/*
 * Reports on the loop settings of three envelopes in an unpacked Program payload, either as log
 * text or as files. Both entry points unpack the dump and read fixed offsets through byteAt, which
 * turns a missing byte into -1. The monitor sets the decoded codes beside the editor's own values.
 * The trace writes the dump, the payload and a JSON report under one stem and again as "latest"
 * copies. The latest payload is what the next trace is compared with, so the state between calls
 * lives in the folder and not in memory.
 */
#include "data/capture/A6EnvelopeLoopTrace.h"

#include "data/library/A6LibrarianNames.h"
#include "data/params/A6Parameters.h"
#include "data/params/A6ValueCurves.h"
#include "data/params/A6ValueText.h"
#include "data/sysex/A6Sysex.h"
#include "data/util/OneLineJson.h"
#include "data/util/SafeFile.h"
#include "data/util/OutsideFile.h"

#include <array>

namespace A6Capture
{
namespace
{
struct LoopByteBlock
{
    const char* id;
    // Ends in a dot so that a suffix can be joined directly, as in env1.loopend.
    const char* prefix;
    const char* reportName;
    int number;
    int baseOffset;
};

// The blocks lie end to end, 88 bytes apart: 1272, 1360, 1448. The offsets below are relative to a
// block's base, so the end byte of env1 is 1272 + 65 = 1337 and its type byte is 1272 + 52 = 1324.
constexpr std::array<LoopByteBlock, 3> envelopeLoopByteBlocks { {
    { "env1", "env1.", "ENV1", 1, 1272 },
    { "env2", "env2.", "ENV2", 2, 1360 },
    { "env3", "env3.", "ENV3", 3, 1448 },
} };
constexpr int blockSize = 88;
constexpr int typeByteOffset = 52;
constexpr int countByteOffset = 54;
constexpr int endByteOffset = 65;

// The payload stores loop end codes the other way round from the editor.
const char* const loopEndCodeNames[] { "RELEASE 2", "RELEASE 1", "SUSTAIN", "DECAY 2", "DECAY 1", "ATTACK" };
// Four entries cover all values of the two-bit type code, so it needs no range check; codes 2 and
// 3 share a name.
const char* const loopTypeCodeNames[] { "FORWARD", "REVERSE", "ROCK N' ROLL", "ROCK N' ROLL" };

// A real byte is 0 to 255, so -1 can only mean that the offset lies outside the payload. Callers
// test for it before they mask, shift or print the value.
int byteAt (const std::vector<uint8_t>& payload, int offset)
{
    return offset >= 0 && offset < (int) payload.size() ? (int) payload[(size_t) offset] : -1;
}

// Needs a byte of 0 or more; -1 would be printed as eight hex digits.
juce::String hex (int byte)
{
    return juce::String::formatted ("0x%02X", byte);
}

// The label from the context stands in only when the payload could not be unpacked. A payload with
// a blank name gives an empty string here, while the monitor report falls back further.
juce::String programName (const std::vector<uint8_t>& payload, const CaptureContext& context)
{
    return payload.empty() ? context.programNameLabel.trim() : juce::String (A6Sysex::readPatchName (payload)).trim();
}

// Gives loopend for env2.loopend and an empty string for anything that is not one of the four loop
// settings, which the trace takes as a signal to skip the value.
juce::String loopSuffix (const std::string& id)
{
    const juce::String text (id);
    if (! isA6EnvelopeParameterId (text) || ! text.containsChar ('.'))
        return {};
    const auto suffix = text.fromFirstOccurrenceOf (".", false, false);
    return suffix == "loopstart" || suffix == "loopend" || suffix == "loopcount" || suffix == "looptype"
               ? suffix
               : juce::String();
}

// Offers several readings of one byte side by side. For 0x53 the nibbles are 3 and 5, and the bit
// pairs from the lowest up are 3, 0, 1 and 1. A missing byte still gets an entry, with available
// set to false and no values.
juce::var byteWindowEntry (const std::vector<uint8_t>& payload, int offset, int relative)
{
    auto* entry = new juce::DynamicObject();
    const auto v = byteAt (payload, offset);
    entry->setProperty ("offset", offset);
    entry->setProperty ("relativeOffset", relative);
    entry->setProperty ("available", v >= 0);
    if (v >= 0)
    {
        entry->setProperty ("unsigned", v);
        entry->setProperty ("hex", hex (v));
        entry->setProperty ("lowNibble", v & 15);
        entry->setProperty ("highNibble", v >> 4);
        entry->setProperty ("bits0to1", v & 3);
        entry->setProperty ("bits2to3", (v >> 2) & 3);
        entry->setProperty ("bits4to5", (v >> 4) & 3);
        entry->setProperty ("bits6to7", v >> 6);
        // The 16-bit readings take this byte as the high half, so 0xFF followed by 0xFE is 65534
        // unsigned and -2 signed. They are left out at the payload's last byte. For the last byte
        // of a block the partner is the first byte after that block.
        if (const auto next = byteAt (payload, offset + 1); next >= 0)
        {
            const auto u = v * 256 + next;
            entry->setProperty ("unsignedShort", u);
            entry->setProperty ("signedShort", u >= 32768 ? u - 65536 : u);
            entry->setProperty ("raw4095FromUnsigned16", raw4095FromUnsigned16 (u));
            entry->setProperty ("raw4095FromAsicControl", raw4095FromAsicControl (u));
        }
    }
    // The var shares ownership of the object by reference count, so nothing here deletes it.
    return juce::var (entry);
}

// A missing byte is recorded as -1 with empty hex text, and the codes derived from it are left
// out, so a reader can tell an absent code from code 0.
juce::var documentedBytes (const std::vector<uint8_t>& payload, int base)
{
    const auto b52 = byteAt (payload, base + typeByteOffset);
    const auto b54 = byteAt (payload, base + countByteOffset);
    const auto b65 = byteAt (payload, base + endByteOffset);
    auto* object = new juce::DynamicObject();
    object->setProperty ("byte52", b52);
    object->setProperty ("byte52Hex", b52 >= 0 ? hex (b52) : juce::String());
    object->setProperty ("byte54", b54);
    object->setProperty ("byte54Hex", b54 >= 0 ? hex (b54) : juce::String());
    object->setProperty ("byte65", b65);
    object->setProperty ("byte65Hex", b65 >= 0 ? hex (b65) : juce::String());
    if (b65 >= 0)
    {
        // One byte holds both ends of the loop: 0x42 gives end code 2 and start code 4.
        object->setProperty ("currentDecoderLoopEndCodeLowNibble", b65 & 15);
        object->setProperty ("currentDecoderLoopStartCodeHighNibble", b65 >> 4);
    }
    if (b52 >= 0)
        object->setProperty ("currentDecoderLoopTypeCodeBits4to5", (b52 >> 4) & 3);
    if (b54 >= 0)
        object->setProperty ("currentDecoderLoopCountByte", b54);
    return juce::var (object);
}
} // namespace

juce::String describeEnvelopeLoopControlState (const ControlStateLookup& controls, const juce::String& parameterId,
                                               bool loopType)
{
    // A missing lookup and a lookup that knows no such parameter give the same text.
    const auto state = controls != nullptr ? controls (parameterId) : std::nullopt;
    if (! state.has_value())
        return "editor n/a";
    // The label needs a value within 0 to 4095, but the text prints the raw value as it was held.
    // A raw 5000 is labelled like 4095 and still shows as 5000.
    const auto held = juce::jlimit (0, 4095, state->raw);
    const auto label = loopType ? A6ValueText::envelopeLoopTypeLabelForRawValue (held)
                                : A6ValueText::envelopeLoopEndLabelForRawValue (held);
    return "editor " + label + "(raw " + juce::String (state->raw) + ")";
}

juce::String makeEnvelopeLoopMonitorReport (const juce::MemoryBlock& dump, const juce::String& source,
                                            const CaptureContext& context, const ControlStateLookup& controls)
{
    const auto payload =
        A6Sysex::unpackProgramDumpPayload (static_cast<const uint8_t*> (dump.getData()), (int) dump.getSize());
    if (payload.empty())
        return "ENV LOOP MONITOR: " + source + " could not decode the Program payload.\n";

    // The name falls back from the payload to the context's label and then to a fixed text, so the
    // heading is not left without a name.
    auto name = juce::String (A6Sysex::readPatchName (payload)).trim();
    if (name.isEmpty())
        name = context.programNameLabel.trim();
    if (name.isEmpty())
        name = "unnamed Program";

    juce::String text;
    text << "ENV LOOP MONITOR: " << source << " " << bankIdForReport (context.selectedBank) << " "
         << juce::String (juce::jlimit (0, 127, context.selectedProgram)).paddedLeft ('0', 3) << " " << name << "\n";
    for (const auto& block : envelopeLoopByteBlocks)
    {
        const auto endOffset = block.baseOffset + endByteOffset;
        const auto typeOffset = block.baseOffset + typeByteOffset;
        // Either byte may be -1 when the payload is short, so the line below checks before each
        // use and prints n/a for that part.
        const auto e = byteAt (payload, endOffset);
        const auto t = byteAt (payload, typeOffset);
        const juce::String prefix (block.prefix);
        // The end code is the low nibble and can reach 15, but its table has six names, so 6 to 15
        // print UNKNOWN. An end byte of 0x32 has code 2 and reads SUSTAIN. The type code sits in
        // bits 4 and 5, so a type byte of 0x10 has code 1 and reads REVERSE.
        text << "  " << block.reportName << " END byte " << endOffset << "=" << (e >= 0 ? hex (e) : "n/a") << " code "
             << (e >= 0 ? juce::String (e & 15) : "n/a") << " -> "
             << (e < 0           ? juce::String ("n/a")
                 : (e & 15) <= 5 ? loopEndCodeNames[e & 15]
                                 : "UNKNOWN")
             << ", " << describeEnvelopeLoopControlState (controls, prefix + "loopend", false) << "; TYPE byte "
             << typeOffset << "=" << (t >= 0 ? hex (t) : "n/a") << " code "
             << (t >= 0 ? juce::String ((t >> 4) & 3) : "n/a") << " -> "
             << (t >= 0 ? juce::String (loopTypeCodeNames[(t >> 4) & 3]) : "n/a") << ", "
             << describeEnvelopeLoopControlState (controls, prefix + "looptype", true) << "\n";
    }
    return text;
}

juce::String saveEnvelopeLoopTraceCapture (const juce::MemoryBlock& dump,
                                           const A6ProgramDumpMappings::AppliedProgramControls& decoded,
                                           const juce::String& source, const juce::File& folder,
                                           const EnvelopeTraceContext& context)
{
    SafeFile::makeFolder (folder);
    // Success is judged by whether the folder is there now, which also covers a folder that
    // existed before the call.
    if (folder.getFullPathName().isEmpty() || ! folder.isDirectory())
        return "ENV LOOP TRACE: could not create the envelope loop trace directory.\n";

    // An empty payload does not end the trace as it ends the monitor report. The raw dump is still
    // written, and the report shows a length of 0 and unavailable bytes.
    const auto payload =
        A6Sysex::unpackProgramDumpPayload (static_cast<const uint8_t*> (dump.getData()), (int) dump.getSize());
    const auto name = programName (payload, context.capture);
    // All three extensions are passed along because the dump, payload and report share one stem,
    // which is how they are matched up later.
    const auto stem = makeUniqueCaptureStem (folder,
                                             context.capture.now.formatted ("%Y%m%d-%H%M%S") + "-env-loop-"
                                                 + A6Librarian::makeLibraryFileStem (name, "program"),
                                             { ".syx", ".unpacked.bin", ".json" });
    const auto rawFile = folder.getChildFile (stem + ".syx");
    const auto unpackedFile = folder.getChildFile (stem + ".unpacked.bin");
    const auto jsonFile = folder.getChildFile (stem + ".json");
    const auto latestRaw = folder.getChildFile ("latest.syx");
    const auto latestUnpacked = folder.getChildFile ("latest.unpacked.bin");
    const auto latestJson = folder.getChildFile ("latest.json");

    // Only a payload's worth is read: whatever else sits under that name (a
    // larger file, a FIFO) is not the previous trace's, and is never loaded.
    std::vector<uint8_t> previous;
    // This has to happen before the writes below, which replace latest.unpacked.bin with the new
    // payload; read afterwards, it would show no changes. If nothing could be read, previous stays
    // empty and the comparison is skipped.
    if (const auto read = OutsideFile::read (latestUnpacked, (size_t) A6Sysex::programPayloadSize); read.wasRead())
    {
        const auto* bytes = static_cast<const uint8_t*> (read.bytes.getData());
        previous.assign (bytes, bytes + read.bytes.getSize());
    }

    auto* report = new juce::DynamicObject();
    // The var takes hold of the object at once, so the report pointer stays valid for as long as
    // reportVar exists and is freed with it.
    const juce::var reportVar (report);
    report->setProperty ("schema", "a6.envelope-loop-trace.v1");
    report->setProperty ("captureFormatVersion", 1);
    report->setProperty ("type", "envelope-loop-trace");
    report->setProperty ("source", source);
    report->setProperty ("capturedAt", context.capture.now.formatted ("%Y-%m-%d %H:%M:%S %Z"));
    report->setProperty ("patchName", name);
    report->setProperty ("appBank", bankIdForReport (context.capture.selectedBank));
    report->setProperty ("appBankNumber", context.capture.selectedBank);
    report->setProperty ("appProgram", juce::jlimit (0, 127, context.capture.selectedProgram));
    // The tab index 0 to 2 is clamped and stored as 1 to 3, in line with the number given for each
    // envelope block.
    report->setProperty ("selectedEnvelopeTab", juce::jlimit (0, 2, context.selectedEnvelopeTab) + 1);
    report->setProperty ("rawSysExFile", rawFile.getFileName());
    report->setProperty ("unpackedFile", unpackedFile.getFileName());
    report->setProperty ("rawByteLength", (int) dump.getSize());
    report->setProperty ("unpackedByteLength", (int) payload.size());
    report->setProperty ("previousTraceWasAvailable", ! previous.empty());

    juce::Array<juce::var> mapped;
    for (const auto& value : decoded.controls)
    {
        const auto suffix = loopSuffix (value.id);
        if (suffix.isEmpty())
            continue;
        const juce::String id (value.id);
        auto* entry = new juce::DynamicObject();
        entry->setProperty ("parameterId", id);
        entry->setProperty ("suffix", suffix);
        // Says how to read decoderValue, which may be in display units or raw units depending on
        // the control.
        entry->setProperty ("valueKind", value.isDisplayValue ? "display" : "raw");
        entry->setProperty ("decoderValue", value.value);
        // An id without a row in the parameter table gives a negative index, and its entry then
        // has no nrpn.
        if (const auto row = findA6ParameterIndexById (value.id.c_str()); row >= 0)
            entry->setProperty ("nrpn", a6Parameters[(size_t) row].nrpn);
        // The lookup is asked now, so these are the values the controls hold at this moment. The
        // caller must have applied the decoded values first for the AfterApply names to be true.
        if (const auto state = context.controls != nullptr ? context.controls (id) : std::nullopt)
        {
            entry->setProperty ("controlRawValueAfterApply", state->raw);
            entry->setProperty ("controlDisplayValueAfterApply", state->display);
        }
        mapped.add (juce::var (entry));
    }

    juce::Array<juce::var> blocks, changes;
    for (const auto& block : envelopeLoopByteBlocks)
    {
        juce::Array<juce::var> window;
        // The whole 88-byte block is stored, not just the bytes with a known meaning, so traces
        // can be compared to find what else moves with a setting.
        for (int r = 0; r < blockSize; ++r)
            window.add (byteWindowEntry (payload, block.baseOffset + r, r));
        auto* object = new juce::DynamicObject();
        object->setProperty ("id", block.id);
        object->setProperty ("number", block.number);
        object->setProperty ("baseOffset", block.baseOffset);
        object->setProperty ("documentedDecoderBytes", documentedBytes (payload, block.baseOffset));
        object->setProperty ("byteWindow", window);
        blocks.add (juce::var (object));

        // Without an earlier payload the block itself is still reported, and only its comparison
        // is left out.
        if (previous.empty())
            continue;
        for (int r = 0; r < blockSize; ++r)
        {
            const auto offset = block.baseOffset + r;
            const auto before = byteAt (previous, offset);
            const auto after = byteAt (payload, offset);
            // A byte missing on either side is not counted as a change, so payloads of different
            // lengths are compared only where they overlap. If the end byte of env2 goes from 0x02
            // to 0x03, one change is listed at 1360 + 65 = 1425.
            if (before < 0 || after < 0 || before == after)
                continue;
            auto* change = new juce::DynamicObject();
            change->setProperty ("envelope", block.id);
            change->setProperty ("offset", offset);
            change->setProperty ("relativeOffset", r);
            change->setProperty ("before", before);
            change->setProperty ("beforeHex", hex (before));
            change->setProperty ("after", after);
            change->setProperty ("afterHex", hex (after));
            changes.add (juce::var (change));
        }
    }
    report->setProperty ("mappedLoopValues", mapped);
    report->setProperty ("envelopeBlocks", blocks);
    report->setProperty ("changesFromPreviousTrace", changes);
    report->setProperty ("changeCountFromPreviousTrace", changes.size());

    // Written out only after every property is set, and once for both files, so the stamped report
    // and the latest copy have the same content.
    const auto json = OneLineJson::write (reportVar);
    auto allWritten = true;
    const auto& write = context.capture.writeFile;
    // The write stands to the left of && so that it still runs after an earlier failure. The other
    // way round, one failed file would keep the remaining ones from being tried.
    for (const auto& file : { rawFile, latestRaw })
        allWritten = SafeFile::writeData (write, file, dump.getData(), dump.getSize()) && allWritten;
    for (const auto& file : { unpackedFile, latestUnpacked })
        allWritten = SafeFile::writeData (write, file, payload.data(), payload.size()) && allWritten;
    for (const auto& file : { jsonFile, latestJson })
        allWritten = SafeFile::writeData (write, file, json.getData(), json.getSize()) && allWritten;

    juce::String text;
    text << "ENV LOOP TRACE: saved " << mapped.size() << " mapped loop values and " << changes.size()
         << " envelope-byte changes since the previous trace.\n"
         << "ENV LOOP TRACE: latest JSON " << latestJson.getFullPathName() << "\n";
    // The counts above describe the report that was built, so this extra line is what tells the
    // user that a file is missing on disk.
    if (! allWritten)
        text << "ENV LOOP TRACE: one or more trace files could not be written.\n";
    return text;
}
} // namespace A6Capture
