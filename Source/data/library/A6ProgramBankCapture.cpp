/*
 * Turns a finished bank read into a folder of files, in two stages. takeBankReadSnapshot copies
 * the library's buffer under its lock, and saveToDirectory then works from that copy alone, slot
 * by slot: raw dump, unpacked payload, JSON report, and at the end the manifest that lists them.
 * The report is read from the payload at fixed byte offsets, and its builders check the payload's
 * length first, so a short or empty payload gives fewer entries rather than a failure.
 */
#include "data/library/A6ProgramBankCapture.h"

#include "data/library/A6LibrarianNames.h"
#include "data/sysex/A6Sysex.h"
#include "data/util/OneLineJson.h"
#include "data/util/SafeFile.h"

namespace A6ProgramBankCapture
{
namespace
{
// addChartCandidate turns the index into a byte offset: 297 gives 398 + 2 * 297 = 992, and the
// highest, 411, gives 1220, so the payload must hold at least 1222 bytes for the whole table to
// appear in a report.
struct ChartCandidate
{
    const char* name;
    int parameterIndex;
};

// The payload words that chart the oscillator buttons and the pre-filter
// mixer, where the synth keeps values the NRPN tables do not show.
constexpr ChartCandidate chartCandidates[] {
    { "OSC_1 BUTTON_SIN", 297 },      { "OSC_1 BUTTON_TRI", 298 },       { "OSC_1 BUTTON_SAW", 299 },
    { "OSC_1 BUTTON_SQR", 300 },      { "OSC_1 POT_SIN", 301 },          { "OSC_1 POT_TRI", 302 },
    { "OSC_1 POT_SAW", 303 },         { "OSC_1 POT_SQR", 304 },          { "PRE_FILT OSC1LEVEL", 399 },
    { "PRE_FILT OSC2LEVEL", 400 },    { "PRE_FILT SUBOSC1LEVEL", 401 },  { "PRE_FILT SUBOSC2LEVEL", 402 },
    { "PRE_FILT RINGMODLEVEL", 403 }, { "PRE_FILT NOISEEXTLEVEL", 404 }, { "PRE_FILT NOISE_POT", 406 },
    { "PRE_FILT OSC1_POT", 407 },     { "PRE_FILT OSC1SUB_POT", 408 },   { "PRE_FILT OSC2_POT", 409 },
    { "PRE_FILT OSC2SUB_POT", 410 },  { "PRE_FILT RINGMOD_POT", 411 },
};

// These offsets count bytes in the unpacked payload, not in the raw dump, and both ends are
// included: 18 to 104 in steps of two is 44 words, 108 to 115 is eight single bytes.
constexpr int firstWordOffset = 18;
constexpr int lastWordOffset = 104;
constexpr int firstSwitchByteOffset = 108;
constexpr int lastSwitchByteOffset = 115;
constexpr int chartBaseOffset = 398;

// Padding to three digits keeps the files in slot order when sorted by name: slot 7 gives
// "program-007".
juce::String slotStem (int slot)
{
    return "program-" + juce::String (slot).paddedLeft ('0', 3);
}

// Both bytes of the word must be inside: with 20 bytes, offset 18 passes and 19 does not. The sign
// test has to come first, since -1 cast to size_t and increased by one wraps to 0 and would pass.
bool wordInside (const std::vector<uint8_t>& payload, int offset)
{
    return offset >= 0 && (size_t) offset + 1 < payload.size();
}

// Reads without a bounds check, so the caller must have compared the offset with the payload's
// size. The returned var holds the reference that keeps the object alive. A value of 10 is written
// as "0x0A".
juce::var createByteObject (const std::vector<uint8_t>& payload, int offset)
{
    const auto value = (int) payload[(size_t) offset];
    auto* object = new juce::DynamicObject();
    object->setProperty ("offset", offset);
    object->setProperty ("unsigned", value);
    object->setProperty ("hex", "0x" + juce::String::toHexString (value).toUpperCase().paddedLeft ('0', 2));
    return juce::var (object);
}

bool writeJson (const SafeFile::DataWriter& write, const juce::File& file, const juce::var& document)
{
    const auto text = OneLineJson::write (document);
    return SafeFile::writeData (write, file, text.getData(), text.getSize());
}

// The size test comes first, so the fixed positions and the last byte are read only when they
// exist. A dump in another form fails here and is kept raw, without being unpacked.
bool looksLikeStoredProgramDump (const juce::MemoryBlock& dump)
{
    const auto* bytes = static_cast<const uint8_t*> (dump.getData());
    const auto size = dump.getSize();
    return size >= 10 && bytes[0] == 0xF0 && bytes[5] == A6Sysex::storedProgramOpcode && bytes[size - 1] == 0xF7;
}
} // namespace

BankReadSnapshot takeBankReadSnapshot (const A6Library& library)
{
    BankReadSnapshot snapshot;
    // One hold of the lock covers all three arrays, so flags, names and dumps are copied together
    // with no other holder of the lock in between.
    const juce::ScopedLock lock (library.programDumpLock);
    snapshot.received = library.bankReadReceived;
    snapshot.names = library.bankReadNames;
    snapshot.dumps = library.bankReadDumps;
    return snapshot;
}

juce::var createUShortDiagnosticObject (const std::vector<uint8_t>& payload, int offset)
{
    int value = 0;
    // The high byte comes first: 0x01 0x02 is 1 * 256 + 2 = 258. Outside the payload the value
    // stays 0, so a caller that must tell a missing word from a real zero checks wordInside
    // itself.
    if (wordInside (payload, offset))
        value = payload[(size_t) offset] * 256 + payload[(size_t) offset + 1];

    auto* object = new juce::DynamicObject();
    object->setProperty ("offset", offset);
    object->setProperty ("unsigned", value);
    // Two's complement reading of the same 16 bits: 32767 stays, 32768 becomes -32768 and 65535
    // becomes -1. The percentage below uses the unsigned value, so it runs from 0 to just under
    // 200.
    object->setProperty ("signed", value >= 32768 ? value - 65536 : value);
    object->setProperty ("percentOf32768", value * 100.0 / 32768.0);
    return juce::var (object);
}

void addChartCandidate (juce::Array<juce::var>& candidates, const std::vector<uint8_t>& payload,
                        const juce::String& name, int parameterIndex)
{
    const auto offset = chartBaseOffset + 2 * parameterIndex;
    // The negative test is needed beside the bounds check: index -1 gives offset 396, which lies
    // inside a long payload but before the first parameter.
    if (parameterIndex < 0 || ! wordInside (payload, offset))
        return;
    auto candidate = createUShortDiagnosticObject (payload, offset);
    // The var and getDynamicObject refer to one shared object, so properties set here are part of
    // what is added to the list.
    candidate.getDynamicObject()->setProperty ("name", name);
    candidate.getDynamicObject()->setProperty ("parameterIndex", parameterIndex);
    candidates.add (candidate);
}

juce::String bankNameFor (int bank)
{
    // The bank is brought into range before it indexes bankIds: -1 takes the last id, and so does
    // any number past the end.
    const auto index = bank < 0 ? A6Library::bankCount - 1 : juce::jmin (bank, A6Library::bankCount - 1);
    return A6Library::bankIds[(size_t) index];
}

// The two file names must match those saveToDirectory writes; both come from slotStem. The bank
// number is stored as given, while the bank name comes from the number held in range.
juce::var createProgramReport (int bank, int slot, const juce::String& name, size_t rawByteLength,
                               const std::vector<uint8_t>& payload)
{
    const auto stem = slotStem (slot);
    auto* report = new juce::DynamicObject();
    report->setProperty ("schema", "a6.program-capture.v1");
    report->setProperty ("bankNumber", bank);
    report->setProperty ("bankName", bankNameFor (bank));
    report->setProperty ("program", slot);
    report->setProperty ("name", name);
    report->setProperty ("rawSysExFile", stem + ".syx");
    report->setProperty ("unpackedFile", stem + ".unpacked.bin");
    report->setProperty ("rawByteLength", (juce::int64) rawByteLength);
    report->setProperty ("unpackedByteLength", (juce::int64) payload.size());

    juce::Array<juce::var> words, switches, candidates;
    // Words past the end are left out here, because createUShortDiagnosticObject would report them
    // as zeros that look like readings.
    for (int offset = firstWordOffset; offset <= lastWordOffset; offset += 2)
        if (wordInside (payload, offset))
            words.add (createUShortDiagnosticObject (payload, offset));
    for (int offset = firstSwitchByteOffset; offset <= lastSwitchByteOffset; ++offset)
        if ((size_t) offset < payload.size())
            switches.add (createByteObject (payload, offset));
    for (const auto& candidate : chartCandidates)
        addChartCandidate (candidates, payload, candidate.name, candidate.parameterIndex);

    report->setProperty ("actualAsicControlValues", words);
    report->setProperty ("actualAsicSwitchBytes", switches);
    report->setProperty ("chartCandidates", candidates);
    return juce::var (report);
}

juce::File getTimestampedCaptureDirectory (const juce::File& capturesRoot, int bank, juce::Time time)
{
    // A negative bank is raised to 0 before the id is looked up. This only builds the path;
    // saveToDirectory creates the folder.
    const auto stem = A6Librarian::makeLibraryFileStem (bankNameFor (juce::jmax (0, bank)),
                                                        "bank-" + juce::String (juce::jmax (0, bank)));
    return capturesRoot.getChildFile ("ProgramBank-" + stem + "-" + time.formatted ("%Y%m%d-%H%M%S"));
}

bool saveToDirectory (const BankReadSnapshot& snapshot, int bank, const juce::File& folder,
                      const juce::String& capturedAt, const SafeFile::DataWriter& write)
{
    // The empty path is refused before anything touches the disk, and the folder must really be
    // there after its creation, so a false from here means nothing was written or removed.
    if (folder.getFullPathName().isEmpty() || SafeFile::makeFolder (folder).failed() || ! folder.isDirectory())
        return false;

    // An earlier capture's manifest would vouch for files this one replaces:
    // it goes before the first of them, and the new one comes last.
    if (const auto manifest = folder.getChildFile ("manifest.json"); manifest.exists() && ! manifest.deleteFile())
        return false;

    juce::Array<juce::var> slots;
    int savedPrograms = 0;
    for (int slot = 0; slot < A6Library::slotCount; ++slot)
    {
        const auto& dump = snapshot.dumps[(size_t) slot];
        // A slot needs both its flag and some bytes. A skipped slot gets no files and no manifest
        // entry, so the "slots" array can be shorter than the bank, and each entry carries its own
        // program number.
        if (! snapshot.received[(size_t) slot] || dump.getSize() == 0)
            continue;

        const auto stem = slotStem (slot);
        const auto& name = snapshot.names[(size_t) slot];
        // The raw bytes are written before unpacking is tried, so a dump that cannot be unpacked
        // is still kept as it arrived.
        const auto savedRaw =
            SafeFile::writeData (write, folder.getChildFile (stem + ".syx"), dump.getData(), dump.getSize());

        // Stays empty when the dump is not in stored form; the report then shows an unpacked
        // length of 0 and empty lists.
        std::vector<uint8_t> payload;
        if (looksLikeStoredProgramDump (dump))
            payload =
                A6Sysex::unpackProgramDumpPayload (static_cast<const uint8_t*> (dump.getData()), (int) dump.getSize());
        const auto savedUnpacked = SafeFile::writeData (write, folder.getChildFile (stem + ".unpacked.bin"),
                                                        payload.data(), payload.size());
        const auto savedJson = writeJson (write, folder.getChildFile (stem + ".json"),
                                          createProgramReport (bank, slot, name, dump.getSize(), payload));

        // The entry records the outcome of each write separately, and a failure does not stop the
        // loop, so the remaining slots are still captured.
        auto* entry = new juce::DynamicObject();
        entry->setProperty ("program", slot);
        entry->setProperty ("name", name);
        entry->setProperty ("rawSysExFile", stem + ".syx");
        entry->setProperty ("unpackedFile", stem + ".unpacked.bin");
        entry->setProperty ("jsonFile", stem + ".json");
        entry->setProperty ("savedRaw", savedRaw);
        entry->setProperty ("savedUnpacked", savedUnpacked);
        entry->setProperty ("savedJson", savedJson);
        slots.add (juce::var (entry));
        // Counts only complete sets: a slot with its raw file written but its report failed is
        // listed above yet not counted.
        if (savedRaw && savedUnpacked && savedJson)
            ++savedPrograms;
    }

    auto* manifest = new juce::DynamicObject();
    manifest->setProperty ("schema", "a6.sync-capture.v1");
    manifest->setProperty ("capturedAt", capturedAt);
    manifest->setProperty ("bankNumber", bank);
    manifest->setProperty ("bankName", bankNameFor (bank));
    manifest->setProperty ("savedPrograms", savedPrograms);
    manifest->setProperty ("slots", slots);
    return writeJson (write, folder.getChildFile ("manifest.json"), juce::var (manifest));
}
} // namespace A6ProgramBankCapture
