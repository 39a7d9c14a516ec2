/*
 * Takes a .syx file apart and decides what can be made of it: one Program, a bank of Programs, or
 * nothing. The analysis scans the bytes into messages, checks each Program dump by itself and
 * gathers the accepted ones in file order, with counts of what was passed over and the texts and
 * buttons for the user's choice. The later steps work from that analysis alone: one builds a
 * single bank document, the other saves each dump as its own Program file. Both take the dumps'
 * own copies of the bytes, so the source file is not read again.
 */
#include "data/library/A6SysExImport.h"

#include "data/library/A6LibrarianNames.h"
#include "data/library/A6SlotObject.h"
#include "data/sysex/A6ProgramDumpMappings.h"
#include "data/sysex/A6Sysex.h"
#include "data/util/OutsideFile.h"
#include "data/util/SafeFile.h"

#include <map>

namespace A6Librarian
{
namespace
{
// Enough for the checks and reads below, which go up to byte 7 and to the closing byte, to stay
// inside the message.
constexpr int minimumProgramDumpBytes = 10;
constexpr int lastSlotIndex = 127;

// Used when no dump was accepted and none was refused with a reason of its own, that is, when the
// complete messages are all of other kinds.
const char* const notImportableText = "The file contains A6 SysEx data, but not an importable Program dump. It may be "
                                      "a Mix, Global, or unsupported bank file.";

// Why a message the scan marked as a Program dump is not one; empty when it
// is accepted, and then `out` holds it.
juce::String acceptImportedProgramDump (const uint8_t* message, size_t length, A6ImportedProgramDump& out)
{
    const auto size = (int) length;
    // The length is tested first, and the || chain stops there for a short message, so the header
    // bytes and the last byte are read only when they exist.
    if (size < minimumProgramDumpBytes || message[0] != 0xF0 || message[1] != 0x00 || message[2] != 0x00
        || message[3] != 0x0E || message[4] != 0x1D || message[length - 1] != 0xF7)
        return "The Program dump does not have the expected Alesis A6 SysEx header.";

    const auto info = A6Sysex::getProgramDumpInfo (message, size);
    if (! info.isValid)
        return "The A6 Program dump does not match the documented byte layout.";

    // The extracted controls serve as a test that the payload can be parsed; of their contents
    // only the count is kept, for the summary.
    A6ProgramDumpMappings::AppliedProgramControls controls;
    if (! A6ProgramDumpMappings::extractAppliedProgramControls (message, size, controls))
        return "The A6 Program payload could not be parsed.";

    const auto name = juce::String (A6Sysex::readPatchName (A6Sysex::unpackProgramDumpPayload (message, size))).trim();
    // `out` is filled only after the last check, so a refused dump leaves it untouched. The block
    // is a copy and outlives the buffer the message came from.
    out.sysex = juce::MemoryBlock (message, length);
    out.name = name.isNotEmpty() ? name : juce::String ("Imported Program");
    out.opcode = info.opcode;
    // Bytes 6 and 7 are taken as bank and program only in a stored dump. For any other opcode both
    // become -1, which later makes the dump's position in the file stand in for its slot.
    out.bankNumber = info.opcode == A6Sysex::storedProgramOpcode ? message[6] : -1;
    out.program = info.opcode == A6Sysex::storedProgramOpcode ? message[7] : -1;
    out.mappedParameterCount = (int) controls.controls.size();
    return {};
}

// Counts every Program in a shared slot, not just the surplus ones: slots 5, 5, 5 and 9 give 3. A
// dump without a number counts under its position, so it can clash with a numbered one.
int countProgramsSharingSlots (const std::vector<A6ImportedProgramDump>& dumps)
{
    std::map<int, int> perSlot;
    for (size_t j = 0; j < dumps.size(); ++j)
        ++perSlot[getImportedDumpSlotIndex (dumps[j], j)];
    int sharing = 0;
    for (const auto& [slot, count] : perSlot)
        if (count > 1)
            sharing += count;
    return sharing;
}

juce::String describeWhatWasPassedOver (const A6SysExImportAnalysis& analysis)
{
    // Each part starts with its own line break because the text is appended to a finished summary;
    // when nothing was passed over, it adds nothing.
    juce::String text;
    if (analysis.skippedProgramDumps > 0)
        text << "\nSkipped Program dumps: " << analysis.skippedProgramDumps;
    if (analysis.otherMessages > 0)
        text << "\nOther SysEx messages skipped: " << analysis.otherMessages;
    if (analysis.incompleteMessages > 0)
        text << "\nIncomplete messages ignored: " << analysis.incompleteMessages;
    if (analysis.bytesOutsideMessages > 0)
        text << "\nBytes outside SysEx messages ignored: " << (juce::int64) analysis.bytesOutsideMessages;
    if (analysis.programsSharingSlots > 0)
        text << "\nNot offered as a bank file: " << analysis.programsSharingSlots << " Programs share a slot number.";
    return text;
}

A6SysExImportAnalysis failedImport (A6SysExImportAnalysis analysis, const juce::String& error)
{
    // The error has to be set before getFailureText is called, since that text is built from it.
    // The log is appended to, so the lines about skipped dumps stay ahead of the final failure.
    analysis.kind = 0;
    analysis.error = error;
    analysis.logText << analysis.getFailureText();
    return analysis;
}

} // namespace

//==============================================================================
juce::String A6SysExImportAnalysis::getAlertMessage() const
{
    juce::String instruction;
    if (kind == 1)
        instruction = "The editor will save this as a Program file (.a6p).";
    else if (offersBankFile())
        instruction = "You can save this as one Program Bank file (.a6b), or split it into individual Program files "
                      "(.a6p).";
    else
        instruction = "You can split it into individual Program files (.a6p).";
    return "Detected: " + typeName + "\n\n" + summary + "\n\n" + instruction;
}

std::vector<std::pair<juce::String, int>> A6SysExImportAnalysis::getAlertButtons() const
{
    // The cases are tested in the same order as in getAlertMessage, so the buttons fit the
    // instruction. A split returns 2 in both lists, and 1 means the single file, Program or bank.
    if (kind == 1)
        return { { "CONTINUE", 1 }, { "CANCEL", 0 } };
    if (offersBankFile())
        return { { "SAVE BANK FILE", 1 }, { "SPLIT INTO PROGRAMS", 2 }, { "CANCEL", 0 } };
    return { { "SPLIT INTO PROGRAMS", 2 }, { "CANCEL", 0 } };
}

juce::String A6SysExImportAnalysis::getFailureText() const
{
    return "Could not import SysEx file. " + error + "\n" + filePath + "\n";
}

A6SysExImportAnalysis analyseA6SysExImport (const juce::MemoryBlock& bytes, const juce::String& fileName)
{
    A6SysExImportAnalysis analysis;
    analysis.filePath = fileName;
    if (bytes.isEmpty())
        return failedImport (std::move (analysis), "The file could not be read.");

    A6SysExScanReport report;
    const auto messages = scanA6SysExMessages (bytes, &report);
    // Counts complete messages of every kind, not only Program dumps; the choice between one
    // Program and a bank below depends on that.
    analysis.messageCount = (int) messages.size();
    analysis.incompleteMessages = report.incompleteMessages;
    analysis.bytesOutsideMessages = report.bytesOutsideMessages;
    if (messages.empty())
        return failedImport (std::move (analysis), "The file does not contain a complete SysEx message.");

    // A bad dump costs only itself: the first one's reason is kept for a file
    // in which nothing else can be taken either.
    juce::String firstSkipReason;
    const auto* data = static_cast<const uint8_t*> (bytes.getData());
    for (const auto& message : messages)
    {
        if (! message.isProgramDump)
        {
            ++analysis.otherMessages;
            continue;
        }
        A6ImportedProgramDump dump;
        const auto reason = acceptImportedProgramDump (data + message.offset, message.length, dump);
        if (reason.isNotEmpty())
        {
            ++analysis.skippedProgramDumps;
            if (firstSkipReason.isEmpty())
                firstSkipReason = reason;
            analysis.logText << "Import SysEx: skipped the Program dump at byte " << (juce::int64) message.offset
                             << ": " << reason << "\n";
            continue;
        }
        analysis.dumps.push_back (std::move (dump));
    }

    // A refused dump's reason wins over the general text: a file with one Mix and one damaged
    // Program dump reports what was wrong with the dump.
    if (analysis.dumps.empty())
        return failedImport (std::move (analysis),
                             firstSkipReason.isNotEmpty() ? firstSkipReason : juce::String (notImportableText));

    const auto& first = analysis.dumps.front();
    // A single Program needs to be the only complete message. One good dump beside a Mix or a
    // refused dump is handled as a bank with one Program, so that the summary can show what was
    // left out.
    if (analysis.dumps.size() == 1 && analysis.messageCount == 1)
    {
        analysis.kind = 1;
        analysis.typeName = "A6 Program";
        analysis.summary << "SysEx messages found: 1\nProgram name: " << first.name
                         << "\nMapped editor values: " << first.mappedParameterCount;
    }
    else
    {
        analysis.kind = 2;
        analysis.typeName = "A6 Program Bank";
        analysis.programsSharingSlots = countProgramsSharingSlots (analysis.dumps);
        analysis.summary << "SysEx messages found: " << analysis.messageCount
                         << "\nPrograms found: " << (int) analysis.dumps.size() << "\nFirst Program: " << first.name
                         << "\nLast Program: " << analysis.dumps.back().name;
    }
    analysis.summary << describeWhatWasPassedOver (analysis);
    return analysis;
}

A6SysExImportAnalysis analyseA6SysExImportFile (const juce::File& file, juce::int64 maxBytes)
{
    // A negative limit becomes 0 before the cast, as it would otherwise turn into a huge unsigned
    // size and lift the limit.
    const auto read = OutsideFile::read (file, (size_t) juce::jmax ((juce::int64) 0, maxBytes));
    // A missing file is not refused here but goes on to the analysis, where an empty block gives
    // the same error. The other failures get their own log text, with the size or the problem,
    // while the user sees the short error.
    if (! read.wasRead() && read.outcome != OutsideFile::Outcome::missing)
    {
        A6SysExImportAnalysis refused;
        refused.filePath = file.getFullPathName();
        refused.error = "The file could not be read.";
        refused.logText << "Could not import SysEx file. The file could not be read. ";
        if (read.outcome == OutsideFile::Outcome::tooLarge)
            refused.logText << "It holds " << file.getSize() << " bytes; an import reads at most " << maxBytes << ".\n";
        else
            refused.logText << "It cannot be used: " << read.problem << ".\n";
        refused.logText << refused.filePath << "\n";
        return refused;
    }
    return analyseA6SysExImport (read.bytes, file.getFullPathName());
}

int getImportedDumpSlotIndex (const A6ImportedProgramDump& dump, size_t position)
{
    // A stored dump keeps its own number, and any other takes its place in the file: the fourth
    // dump gets slot 3. Both are held to 127, so unnumbered dumps past the 128th all land on slot
    // 127 and count as sharing it. The position is limited before the cast to int.
    return dump.program >= 0 ? juce::jmin (lastSlotIndex, dump.program)
                             : (int) juce::jmin (position, (size_t) lastSlotIndex);
}

ImportedProgram makeImportedProgram (const A6ImportedProgramDump& dump, const juce::File& sourceFile)
{
    ImportedProgram imported;
    imported.name = dump.name.trim();
    imported.sysexFile = sourceFile;
    imported.dump = dump.sysex;
    imported.mappedParameterCount = dump.mappedParameterCount;
    imported.bankNumber = dump.bankNumber;
    imported.program = dump.program;
    return imported;
}

juce::var createImportedA6ProgramBankDocument (const A6SysExImportAnalysis& analysis, const juce::File& sourceFile,
                                               const A6ProgramTagAssociations::Library& knownTags,
                                               const juce::String& importedAt)
{
    const auto name = sourceFile.getFileNameWithoutExtension();

    juce::Array<juce::var> slots;
    for (size_t j = 0; j < analysis.dumps.size(); ++j)
    {
        const auto& dump = analysis.dumps[j];
        auto* slot = new juce::DynamicObject();
        // The same index that countProgramsSharingSlots uses, so its count holds for this
        // document. Slots are written in file order and are not sorted by index.
        slot->setProperty ("index", getImportedDumpSlotIndex (dump, j));
        slot->setProperty ("type", "program");
        slot->setProperty ("name", dump.name);
        slot->setProperty ("normalizedName", normalizeLibraryNameKey (dump.name));
        const auto fingerprints = A6ProgramTagAssociations::computeProgramFingerprints (dump.sysex);
        slot->setProperty ("tags", stringArrayToVar (A6ProgramTagAssociations::knownTagsFor (knownTags, fingerprints)));
        slot->setProperty ("notes", juce::String());
        addRawSysExProperties (slot, dump.sysex);
        addProgramFingerprintProperties (slot, dump.sysex);
        // The var takes shared ownership of the new object, so nothing here deletes it; the
        // document is handed over in the same way at the end.
        slots.add (juce::var (slot));
    }

    auto* document = new juce::DynamicObject();
    document->setProperty ("schema", "a6.bank.v1");
    document->setProperty ("type", "program-bank");
    document->setProperty ("extension", ".a6b");
    document->setProperty ("name", name);
    document->setProperty ("displayName", sanitizeA6AsciiName (name));
    document->setProperty ("normalizedName", normalizeLibraryNameKey (name));
    document->setProperty ("source", "orvane-sysex-import");
    document->setProperty ("importedAt", importedAt);
    document->setProperty ("originalSysexFile", sourceFile.getFileName());
    document->setProperty ("originalSysexPath", sourceFile.getFullPathName());
    // The first dump speaks for the whole bank; the number is -1 when that dump is not a stored
    // one.
    document->setProperty ("bankNumber", analysis.dumps.empty() ? -1 : analysis.dumps.front().bankNumber);
    document->setProperty ("notes", juce::String());
    document->setProperty ("slots", slots);
    return juce::var (document);
}

SplitImportResult saveImportedProgramsIntoFolder (const A6SysExImportAnalysis& analysis, const juce::File& sourceFile,
                                                  const juce::File& folder,
                                                  const A6ProgramTagAssociations::Library& knownTags,
                                                  const juce::String& importedAt, A6DocumentFileVersions* versions)
{
    SplitImportResult result;
    if (analysis.dumps.empty())
        return result;

    SafeFile::makeFolder (folder);
    // Success is judged by whether the folder now exists, which also covers one that was there
    // before.
    if (! folder.isDirectory())
    {
        result.logText << "Could not create Program import folder: " << folder.getFullPathName() << "\n";
        return result;
    }

    for (size_t j = 0; j < analysis.dumps.size(); ++j)
    {
        const auto& dump = analysis.dumps[j];
        // The dump's own number or, without one, its position counted from 0, here not held to 127
        // as a slot index is.
        const auto number = formatSlotNumber (dump.program >= 0 ? dump.program : (int) j);
        const auto stem = makeLibraryFileStem (dump.name, "program-" + number);
        juce::String line;
        juce::File written;
        if (saveLibrarianDocumentAsNewFile (
                folder.getChildFile (stem + ".a6p"),
                createImportedProgramDocument (makeImportedProgram (dump, sourceFile), importedAt, knownTags),
                "Imported Program", line, written, versions))
            ++result.saved;
        // Logged whether or not the save worked. A failed file does not stop the loop, so `saved`
        // can end below the number of dumps.
        result.logText << line;
    }

    result.logText << "Split imported Program Bank into " << result.saved << " Program files in "
                   << folder.getFullPathName() << "\n";
    if (result.saved > 0)
        result.logText << "Imported SysEx bank non-destructively as individual Program files. Original file was not "
                          "modified: "
                       << sourceFile.getFullPathName() << "\n";
    return result;
}
} // namespace A6Librarian
