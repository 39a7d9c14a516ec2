/*
 * Builds the JSON documents for single Programs, Mixes and synced banks, and chooses the files
 * they are written to. One saver takes the first free numbered name, another writes the exact file
 * asked for, and the bank sync looks for its own earlier file before it takes a new name. The sync
 * copies the library's read results under a lock, then writes the Program files and last the bank
 * file that lists them. Failures come back as text for the log. The remaining functions load and
 * check the known-tag table, with the built-in copy as the fallback.
 */
#include "data/library/A6LibrarianDocuments.h"

#include "data/library/A6DocumentTexts.h"
#include "data/library/A6ExchangeDocument.h"
#include "data/library/A6LibrarianDocumentReader.h"
#include "data/library/A6LibrarianNames.h"
#include "data/library/A6SlotObject.h"
#include "data/sysex/A6Sysex.h"
#include "data/util/CutShortFiles.h"
#include "data/util/OneLineJson.h"
#include "data/util/OutsideFile.h"
#include "data/util/SafeFile.h"

#include <vector>

namespace A6Librarian
{
namespace
{
// A capture file is one Program message; anything much larger is not one.
constexpr size_t maxCaptureFileBytes = 64 * 1024;

// Both written into the sync's Program documents and compared when a later sync looks for its own
// files. With another value here, files from earlier syncs would count as foreign and the next
// sync would write numbered siblings beside them.
constexpr const char* bankSyncSource = "a6-bank-sync";

juce::var bytesToBase64Var (const void* data, size_t size)
{
    return juce::Base64::toBase64 (data, size);
}

// A file the sync may write: free, or its own earlier document.
template <typename IsOwnDocument>
juce::File chooseSyncedFile (const juce::File& folder, const juce::String& stem, const juce::String& extension,
                             IsOwnDocument isOwnDocument)
{
    // With a foreign Bass.a6p in the folder and no Bass-2.a6p, the second turn returns Bass-2.a6p.
    // When every number is used up the result is an empty File, which callers recognise by its
    // empty path.
    for (int n = 1; n <= maxNumberedNames; ++n)
    {
        const auto candidate = numberedSibling (folder, stem, n, extension);
        if (! candidate.exists())
            return candidate;
        // Whatever is not a regular file, does not parse or belongs to someone else counts as a
        // taken name, and the search moves on to the next number. The bank limits serve for
        // Program files as well, since they are the wider of the two.
        if (OutsideFile::isRegularFile (candidate))
            if (const auto read = readLibrarianDocument (candidate, bankDocumentLimits);
                read.isObject() && isOwnDocument (*read.document.getDynamicObject()))
                return candidate;
    }
    return {};
}

bool isBankSyncProgramDocumentOf (const juce::DynamicObject& document, int bank, int slot)
{
    // A missing or non-numeric field reads as -1, which equals no real bank or slot. With 0 as the
    // fallback, a document without numbers would pass for bank 0, slot 0 and be overwritten. It is
    // passed as the minimum as well, because the fallback is held to the range.
    constexpr auto outside = -1;
    return document.getProperty ("source").toString() == bankSyncSource
           && readIntegerField (&document, "bankNumber", outside, outside, 127) == bank
           && readIntegerField (&document, "program", outside, outside, 127) == slot;
}

bool isBankSyncBankDocumentOf (const juce::DynamicObject& document, const juce::String& bankId)
{
    // The sync writes its bank documents without an "extension" property, so a document that has
    // one came from elsewhere and is left alone, even with the same bank id. Adding that property
    // to the sync's bank document would stop it from finding its own file.
    return document.getProperty ("bankId").isString() && document.getProperty ("bankId").toString() == bankId
           && ! document.hasProperty ("extension");
}

// One slot's name and dump, copied out of the library so that they can be written to disk after
// the lock is released.
struct ReceivedProgram
{
    int slot = 0;
    juce::String name;
    juce::MemoryBlock dump;
};
} // namespace

//==============================================================================
juce::File numberedSibling (const juce::File& folder, const juce::String& stem, int n, const juce::String& extension)
{
    // The first name is the bare stem: "Bass" with ".a6p" gives Bass.a6p for n = 1 and Bass-2.a6p
    // for n = 2. The extension brings its own dot.
    return folder.getChildFile ((n == 1 ? stem : stem + "-" + juce::String (n)) + extension);
}

bool MixPayloadCache::holdsPayloadFor (int bankToTest, int slotToTest) const
{
    // The cache holds the payload of one slot at a time, so bank and slot must both match, or a
    // Mix would be saved with another slot's data. The null and size tests have to stay ahead of
    // the two byte comparisons, which index the payload.
    return payload != nullptr && bank == bankToTest && slot == slotToTest
           && payload->size() == (size_t) A6Sysex::mixPayloadSize && (*payload)[0] == 0xB6 && (*payload)[1] == 0x0A;
}

// Describes the selected slot from the library's names, notes and tags plus the editor's values.
// `mix` decides the schema and which raw data is looked for: a Program's dump or a Mix's cached
// payload. When that data is not at hand its properties are left out and the document is still
// returned.
juce::var createCurrentLibrarianSlotDocument (const A6Library& library, const LibraryFolders& folders, bool mix,
                                              const EditorValues& editor, const MixPayloadCache& mixPayload,
                                              const juce::String& capturedAt)
{
    const auto bank = library.getSelectedBank();
    const auto slot = library.getSelectedProgramSlot();
    const auto& name = library.currentProgramNames[(size_t) bank][(size_t) slot];

    // Held by a plain pointer until the return wraps it in a var, which then owns it by reference
    // count. An early return added in between would leak it.
    auto* document = new juce::DynamicObject();
    document->setProperty ("schema", mix ? "a6.mix.v1" : "a6.program.v1");
    document->setProperty ("type", mix ? "mix" : "program");
    document->setProperty ("extension", mix ? ".a6m" : ".a6p");
    document->setProperty ("name", name);
    document->setProperty ("normalizedName", normalizeLibraryNameKey (name));
    document->setProperty ("source", "orvane-librarian");
    document->setProperty ("bank", A6Library::bankIds[(size_t) bank]);
    document->setProperty ("bankNumber", bank);
    document->setProperty ("program", slot);
    document->setProperty ("capturedAt", capturedAt);
    document->setProperty ("notes", library.currentProgramNotes[(size_t) bank][(size_t) slot]);
    document->setProperty ("tags", stringArrayToVar (library.currentProgramTags[(size_t) bank][(size_t) slot]));
    // A reader finds an array here in either case, empty when the editor has no values; control
    // pages, by contrast, are left out when there are none.
    document->setProperty ("parameters", editor.parameterValues.isArray() ? editor.parameterValues
                                                                          : juce::var (juce::Array<juce::var>()));
    if (editor.controlPages.isObject())
        document->setProperty ("controlPages", editor.controlPages);
    addWedgePresetAssignmentToObjectIfAvailable (document, library, bank, slot);

    if (! mix)
    {
        juce::MemoryBlock dump;
        if (getProgramDumpForSlot (library, folders, bank, slot, dump) && dump.getSize() > 0)
        {
            addRawSysExProperties (document, dump);
            addProgramFingerprintProperties (document, dump);
        }
    }
    else if (A6Library::isMixBank (bank) && mixPayload.holdsPayloadFor (bank, slot))
    {
        // The payload is stored exactly as cached, with its encoding and length beside it.
        document->setProperty ("mixPayloadEncoding", "a6-unpacked-8bit-base64");
        document->setProperty ("mixPayloadByteLength", (int) mixPayload.payload->size());
        document->setProperty ("mixPayloadBase64",
                               bytesToBase64Var (mixPayload.payload->data(), mixPayload.payload->size()));
    }
    return juce::var (document);
}

juce::String getCurrentLibrarianSlotFileStem (const A6Library& library, bool mix)
{
    const auto bank = library.getSelectedBank();
    const auto slot = library.getSelectedProgramSlot();
    return makeLibraryFileStem (library.currentProgramNames[(size_t) bank][(size_t) slot],
                                juce::String (mix ? "mix-" : "program-") + formatSlotNumber (slot));
}

// Looks in the library's cache first and falls back to the bank's latest capture on disk. Mix
// banks and slots out of range give false before either is tried. A true result from the capture
// means the bytes have passed the Program message check.
bool getProgramDumpForSlot (const A6Library& library, const LibraryFolders& folders, int bank, int slot,
                            juce::MemoryBlock& out)
{
    if (! A6Library::isProgramBank (bank) || ! A6Library::isSlot (slot))
        return false;
    if (library.getCachedProgramDumpForSlot (bank, slot, out))
        return true;

    // The latest capture is written by the sync, but it is a file on disk that
    // anything may have changed: only a whole, valid Program message counts.
    const auto capture = getLatestProgramBankCaptureDirectory (folders, bank)
                             .getChildFile ("program-" + formatSlotNumber (slot) + ".syx");
    // Not const, so that the bytes can be moved into `out` below instead of copied.
    auto read = OutsideFile::read (capture, maxCaptureFileBytes);
    if (! read.wasRead() || ! A6Library::isValidProgramMessage (read.bytes.getData(), read.bytes.getSize()))
        return false;
    out = std::move (read.bytes);
    return true;
}

// Reads the name out of the dump itself, not from the library. A dump that unpacks to nothing
// gives an empty name, and the spaces around a name are trimmed.
juce::String getProgramDumpName (const juce::MemoryBlock& dump)
{
    const auto payload =
        A6Sysex::unpackProgramDumpPayload (static_cast<const uint8_t*> (dump.getData()), (int) dump.getSize());
    if (payload.empty())
        return {};
    return juce::String (A6Sysex::readPatchName (payload)).trim();
}

namespace
{
// A link that leads nowhere has its name as much as a file does.
bool somethingHasTheName (const juce::File& file)
{
    // exists() follows a link to its target, so without the second test a dangling link would look
    // like a free name.
    return file.exists() || file.isSymbolicLink();
}

// Splits the file into folder, stem and extension, so n = 1 gives the file itself and n = 2 turns
// Bass.a6p into Bass-2.a6p in the same folder.
juce::File numberedSiblingOf (const juce::File& file, int n)
{
    return numberedSibling (file.getParentDirectory(), file.getFileNameWithoutExtension(), n,
                            file.getFileExtension());
}
} // namespace

// Reserves nothing: the name is free only at the moment of the call, and something else may take
// it before it is used. An empty File means that every number was taken.
juce::File firstFreeNumberedFile (const juce::File& file)
{
    for (int n = 1; n <= maxNumberedNames; ++n)
        if (const auto candidate = numberedSiblingOf (file, n); ! somethingHasTheName (candidate))
            return candidate;
    return {};
}

// Writes the document under the first numbered name that can be newly created, so no existing file
// is replaced. `written` receives the name actually used, which can differ from `file`, and
// `logLine` is filled on success and on failure.
bool saveLibrarianDocumentAsNewFile (const juce::File& file, const juce::var& document, const juce::String& kind,
                                     juce::String& logLine, juce::File& written, A6DocumentFileVersions* versions)
{
    // Cleared first, so that a failed save does not leave the caller with a path from an earlier
    // one.
    written = juce::File();
    const auto text = OneLineJson::write (document);

    // A text its reader would refuse is no file at all.
    const auto refused = A6DocumentTexts::whyTheReaderWouldRefuse (document, text);
    // Starts as a failure because the loop may never reach a write: a refused text skips it
    // altogether, and with every name taken each turn goes on to the next. The reason set here is
    // then the one that is logged.
    auto result = juce::Result::fail (refused.isNotEmpty() ? refused : "every numbered name beside it is taken");
    for (int n = 1; n <= maxNumberedNames && refused.isEmpty(); ++n)
    {
        const auto candidate = numberedSiblingOf (file, n);
        if (somethingHasTheName (candidate))
            continue;
        result = SafeFile::createWithData (candidate, text.getData(), text.getSize());
        // The name can be taken between the test above and the creation. That is no error; the
        // next number is tried.
        if (SafeFile::failedAsAlreadyThere (result))
            continue;
        if (result.wasOk())
        {
            written = candidate;
            if (versions != nullptr)
                versions->remember (candidate, A6DocumentFileVersions::versionOfWritten (candidate, text.getData(),
                                                                                        text.getSize()));
        }
        // Success ends the search, and so does any failure other than a taken name, which another
        // number is not expected to cure.
        break;
    }
    // A failure names the file that was asked for, since `written` is still empty then.
    logLine = (result.wasOk() ? "Saved " + kind + " file: " + written.getFullPathName()
                              : SafeFile::failureLine ("Could not save " + kind + " file: " + file.getFullPathName(),
                                                       result))
              + "\n";
    return result.wasOk();
}

// Keeps to the exact name given, without trying numbered siblings. Whatever writeDocumentFile has
// to say goes ahead of the result in `logLine`.
bool saveLibrarianDocumentToFile (const juce::File& file, const juce::var& document, const juce::String& kind,
                                  juce::String& logLine, A6DocumentFileVersions* versions)
{
    juce::String said;
    const auto saved = writeDocumentFile (file, document, true, versions, &said);
    logLine = said
              + (saved ? "Saved " + kind + " file: " + file.getFullPathName()
                       : SafeFile::failureLine ("Could not save " + kind + " file: " + file.getFullPathName(), saved))
              + "\n";
    return saved.wasOk();
}

//==============================================================================
juce::var createBankSyncProgramDocument (const juce::String& name, int bank, int program,
                                         const juce::String& capturedAt, const juce::MemoryBlock& dump)
{
    // The source, bankNumber and program set below are what isBankSyncProgramDocumentOf compares.
    // They must change together with it, or the next sync will not recognise this document as its
    // own.
    auto* document = new juce::DynamicObject();
    document->setProperty ("schema", "a6.program.v1");
    document->setProperty ("type", "program");
    document->setProperty ("name", name);
    document->setProperty ("normalizedName", normalizeLibraryNameKey (name));
    document->setProperty ("source", bankSyncSource);
    // The clamp keeps the id lookup inside the table; bankNumber stores the bank as it was passed.
    document->setProperty ("bank", A6Library::bankIds[(size_t) juce::jlimit (0, A6Library::bankCount - 1, bank)]);
    document->setProperty ("bankNumber", bank);
    document->setProperty ("program", program);
    document->setProperty ("capturedAt", capturedAt);
    addRawSysExProperties (document, dump);
    return juce::var (document);
}

// Builds the document for a Program taken from a SysEx file. It keeps where the dump came from,
// and its tags are those the known-tag table holds for the dump's fingerprints, so an unknown
// Program starts with none.
juce::var createImportedProgramDocument (const ImportedProgram& imported, const juce::String& importedAt,
                                         const A6ProgramTagAssociations::Library& knownTags)
{
    const auto info = A6Sysex::getProgramDumpInfo (static_cast<const uint8_t*> (imported.dump.getData()),
                                                   (int) imported.dump.getSize());
    // A dump without a name takes that of its file: Strings.syx gives "Strings".
    const auto name = imported.name.isNotEmpty() ? imported.name : imported.sysexFile.getFileNameWithoutExtension();

    auto* document = new juce::DynamicObject();
    document->setProperty ("schema", "a6.program.v1");
    document->setProperty ("type", "program");
    document->setProperty ("extension", ".a6p");
    document->setProperty ("name", name);
    document->setProperty ("normalizedName", normalizeLibraryNameKey (name));
    document->setProperty ("source", "orvane-sysex-import");
    document->setProperty ("importedAt", importedAt);
    document->setProperty ("originalSysexFile", imported.sysexFile.getFileName());
    document->setProperty ("originalSysexPath", imported.sysexFile.getFullPathName());
    document->setProperty ("a6ProgramDumpOpcode", info.opcode);
    // Only two labels exist: any opcode other than the stored-program one is filed as an edit
    // buffer.
    document->setProperty ("dumpType",
                           info.opcode == A6Sysex::storedProgramOpcode ? "stored-program" : "program-edit-buffer");
    document->setProperty ("mappedParameterCount", imported.mappedParameterCount);
    const auto fingerprints = A6ProgramTagAssociations::computeProgramFingerprints (imported.dump);
    document->setProperty ("tags", stringArrayToVar (A6ProgramTagAssociations::knownTagsFor (knownTags, fingerprints)));
    document->setProperty ("notes", juce::String());
    // A negative bank or program means that the import has no such number. The property is then
    // left out instead of being stored as -1.
    if (imported.bankNumber >= 0)
        document->setProperty ("bankNumber", imported.bankNumber);
    if (imported.program >= 0)
        document->setProperty ("program", imported.program);
    addRawSysExProperties (document, imported.dump);
    addProgramFingerprintProperties (document, imported.dump);
    return juce::var (document);
}

//==============================================================================
juce::String saveSyncedProgramBankLibraryFiles (A6Library& library, const LibraryFolders& folders, int bank,
                                                const juce::String& capturedAt)
{
    // Only Program banks are filed; for any other bank the empty text tells the caller that there
    // is nothing to log.
    if (! A6Library::isProgramBank (bank))
        return {};

    // The Programs and Banks folders are written to below, so this comes before any file is
    // chosen.
    ensureOrvaneLibraryDirectories (folders);
    const juce::String bankId = A6Library::bankIds[(size_t) bank];
    const auto displayName = library.getBankDisplayNameForIndex (bank);

    // Copied under the lock; no file is touched while a MIDI input thread may
    // be waiting for it. A dump that could not be read is no Program to
    // file: its slot keeps what the library had and gets no slot object.
    std::vector<ReceivedProgram> received;
    {
        const juce::ScopedLock lock (library.programDumpLock);
        for (int slot = 0; slot < A6Library::slotCount; ++slot)
            if (library.bankReadReceived[(size_t) slot] && ! library.bankReadUnreadable[(size_t) slot])
                received.push_back (
                    { slot, library.bankReadNames[(size_t) slot], library.bankReadDumps[(size_t) slot] });
    }

    const auto programsFolder = folders.dataFolder.getChildFile ("Programs");
    juce::StringArray seenKeys;
    juce::String failures;
    int saved = 0;
    int skipped = 0;
    juce::Array<juce::var> slots;

    for (const auto& program : received)
    {
        const auto name = program.name.trim();
        const auto key = normalizeLibraryNameKey (name);

        auto* slotObject = new juce::DynamicObject();
        slotObject->setProperty ("index", program.slot);
        slotObject->setProperty ("name", name);

        // The first slot with a name wins, in slot order and after normalizing. If slots 3 and 40
        // are both called "Bass", slot 3 gets the file and slot 40 only an entry with an empty
        // programFile and nameCollision set. A name that normalizes to nothing takes the same path
        // and is counted as skipped too.
        if (key.isEmpty() || seenKeys.contains (key, true))
        {
            ++skipped;
            slotObject->setProperty ("programFile", juce::String());
            slotObject->setProperty ("nameCollision", true);
        }
        else
        {
            seenKeys.add (key);
            const auto stem = makeLibraryFileStem (name, "program-" + formatSlotNumber (program.slot));
            // A repeated sync finds the document it wrote for this bank and slot and updates it.
            // One from another bank or slot under the same stem is kept, and this Program gets the
            // next number.
            const auto file = chooseSyncedFile (programsFolder, stem, ".a6p",
                                                [bank, &program] (const juce::DynamicObject& document)
                                                { return isBankSyncProgramDocumentOf (document, bank, program.slot); });
            juce::String said;
            // Stands as the reason when no file could be chosen and the write below is passed
            // over.
            auto written = juce::Result::fail ("no free file name was found");
            if (file.getFullPathName().isNotEmpty())
                written = writeDocumentFile (
                    file, createBankSyncProgramDocument (name, bank, program.slot, capturedAt, program.dump), true,
                    &library.documentFileVersions, &said);
            // Kept even when the write succeeds, so that what it reported still reaches the log.
            failures << said;
            if (written)
                ++saved;
            else
                failures << SafeFile::failureLine (
                    "SYNC: could not save Program file: "
                        + (file.getFullPathName().isNotEmpty()
                               ? file.getFullPathName()
                               : programsFolder.getChildFile (stem + ".a6p").getFullPathName()),
                    written)
                         << "\n";
            // Holds the bare file name, not a path, and stays empty after a failed write so that
            // the bank never lists a file that was not saved. With nameCollision false, such an
            // entry can be told from a skipped duplicate.
            slotObject->setProperty ("programFile", written ? file.getFileName() : juce::String());
            slotObject->setProperty ("nameCollision", false);
        }
        slots.add (juce::var (slotObject));
    }

    // Comes after the Program files because each slot entry records how its own write went. It is
    // written even if no slot was received, with an empty slots array.
    auto* bankDocument = new juce::DynamicObject();
    bankDocument->setProperty ("schema", "a6.bank.v1");
    bankDocument->setProperty ("type", "program-bank");
    bankDocument->setProperty ("name", displayName);
    bankDocument->setProperty ("displayName", displayName);
    bankDocument->setProperty ("bank", bankId);
    bankDocument->setProperty ("bankId", bankId);
    bankDocument->setProperty ("normalizedName", normalizeLibraryNameKey (displayName));
    bankDocument->setProperty ("bankNumber", bank);
    bankDocument->setProperty ("capturedAt", capturedAt);
    bankDocument->setProperty ("slots", slots);

    const auto bankFile = chooseSyncedFile (
        folders.dataFolder.getChildFile ("Banks"), makeLibraryFileStem (displayName, "program-bank"), ".a6b",
        [&bankId] (const juce::DynamicObject& document) { return isBankSyncBankDocumentOf (document, bankId); });
    juce::String bankSaid;
    const auto bankSaved =
        bankFile.getFullPathName().isNotEmpty()
            ? writeDocumentFile (bankFile, juce::var (bankDocument), true, &library.documentFileVersions, &bankSaid)
            : juce::Result::fail ("no free file name was found");

    // Failures come first, then the totals. Three received Programs, two of them with the same
    // name, give "saved 2 Program files and skipped 1 duplicate incoming Program names". A failed
    // write is in neither number and shows only by its own line.
    juce::String text;
    text << failures << bankSaid << "SYNC: saved " << saved << " Program files";
    if (skipped > 0)
        text << " and skipped " << skipped << " duplicate incoming Program names";
    text << ".\n";
    if (bankSaved)
        text << "SYNC: saved Program bank file: " << bankFile.getFullPathName() << "\n\n";
    else
        text << SafeFile::failureLine ("SYNC: could not save Program bank file", bankSaved) << ".\n\n";
    return text;
}

//==============================================================================
namespace
{
// The table file into `table`; false with the reason in `error` when it
// cannot be taken.
bool readKnownProgramTagsFile (const juce::File& file, A6ProgramTagAssociations::Library& table, juce::String& error)
{
    const auto read = OutsideFile::read (file, A6ProgramTagAssociations::maxTableBytes);
    if (! read.wasRead())
    {
        error = "The tag association table could not be read (" + read.problem + ").";
        return false;
    }
    // An empty file can be read without error, so it needs a reason of its own before the bytes go
    // to the JSON loader.
    if (read.bytes.isEmpty())
    {
        error = "The tag association table is empty or could not be read.";
        return false;
    }
    return table.loadFromJsonData (read.bytes.getData(), read.bytes.getSize(), file.getFileName(), error);
}
} // namespace

// Prefers the table in the data folder and uses the built-in one when that file is absent, not a
// regular file or refused. The reason for a refusal is not passed on here;
// checkKnownProgramTagsAtStartup is what reports it.
A6ProgramTagAssociations::Library loadKnownProgramTagAssociations (const juce::File& dataFolder)
{
    A6ProgramTagAssociations::Library table;
    juce::String error;

    if (const auto file = dataFolder.getChildFile (knownProgramTagsFileName);
        OutsideFile::isRegularFile (file) && readKnownProgramTagsFile (file, table, error))
        return table;

    const auto embedded = getEmbeddedKnownProgramTags();
    table.loadFromJsonData (embedded.data(), embedded.size(), "bundled KnownProgramTags.json", error);
    return table;
}

// Gives the log text about the tag table in the data folder, empty when the file is absent or
// loads without trouble. Only a file found to be cut short is rewritten, from the built-in table;
// one that fails in another way is reported and left alone.
juce::String checkKnownProgramTagsAtStartup (const juce::File& dataFolder)
{
    const auto file = dataFolder.getChildFile (knownProgramTagsFileName);
    // A FIFO, a socket or a folder where the table belongs is the user's (or
    // another program's): named below, never opened nor replaced.
    if (! OutsideFile::isThere (file))
        return {};

    const auto embedded = getEmbeddedKnownProgramTags();
    // Has to come before the trial load: a cut-short table would fail there as well and be
    // reported as left as it is, with no attempt to restore it.
    if (const auto repair = CutShortFiles::rewriteIfCutShort (file, embedded.data(), embedded.size(), "The tag table");
        repair.wasCutShort)
        return repair.line + (repair.rewritten ? ".\n" : ". The built-in table is used.\n");

    // Loaded only to see whether it can be, then dropped.
    A6ProgramTagAssociations::Library table;
    juce::String error;
    if (readKnownProgramTagsFile (file, table, error))
        return {};
    // The reasons set above end in a full stop, which is trimmed so that the sentence does not end
    // in two.
    return "Could not read the tag table " + file.getFullPathName() + ": " + error.trimCharactersAtEnd (".")
           + ". The built-in table is used; the file is left as it is.\n";
}

juce::StringArray tagsFromLibrarianDocumentWithKnownProgramTags (const juce::DynamicObject* document, int slot,
                                                                 const A6ProgramTagAssociations::Library& knownTags)
{
    // How a Program that matches a table entry would take that entry's tags
    // is not settled; the table and the slot are taken for it and unused.
    juce::ignoreUnused (slot, knownTags);
    return A6ProgramTagAssociations::tagsFromDocument (document);
}
} // namespace A6Librarian
