#include "data/library/A6ExchangeDocument.h"

#include "data/library/A6DocumentTexts.h"
#include "data/library/A6LibrarianDocumentReader.h"
#include "data/library/A6LibrarianNames.h"
#include "data/library/A6TagHashExport.h"
#include "data/util/A6DocumentTime.h"
#include "data/util/A6LogText.h"
#include "data/util/ContentDigest.h"
#include "data/util/OneLineJson.h"
#include "data/util/OutsideFile.h"
#include "data/util/SafeFile.h"

#include <optional>
#include <vector>

#include <sys/stat.h>

namespace A6Librarian
{
namespace
{
namespace Keys
{
const juce::Identifier format ("format"), extension ("extension"), version ("version"), name ("name"),
    description ("description"), createdBy ("createdBy"), programFileExtension ("programFileExtension"),
    mixFileExtension ("mixFileExtension"), bankFileExtension ("bankFileExtension"), notes ("notes"), tags ("tags"),
    banks ("banks"), lastSelection ("lastSelection"), id ("id"), displayName ("displayName"), kind ("kind"),
    slots ("slots"), index ("index"), type ("type"), source ("source"), parameters ("parameters"),
    controlPages ("controlPages"), bank ("bank"), program ("program");
} // namespace Keys

constexpr const char* exchangeFormat = "A6Exchange";
constexpr const char* otherVersionKind = "other-version";

juce::var createExchangeSlotObject (const A6Library& library, int bank, int slot, const LiveControlPages& live)
{
    const auto b = (size_t) bank;
    const auto s = (size_t) slot;
    auto* object = new juce::DynamicObject();
    object->setProperty (Keys::index, slot);
    object->setProperty (Keys::type, A6Library::isProgramBank (bank) ? "program" : "mix");
    object->setProperty (Keys::name, library.currentProgramNames[b][s]);
    object->setProperty (Keys::tags, stringArrayToVar (library.currentProgramTags[b][s]));
    object->setProperty (Keys::notes, library.currentProgramNotes[b][s]);
    object->setProperty (Keys::source, "factory-default");
    addWedgePresetAssignmentToObjectIfAvailable (object, library, bank, slot);
    if (const auto& values = library.currentProgramSlotParameterValues[b][s];
        values.getArray() != nullptr && ! values.getArray()->isEmpty())
        object->setProperty (Keys::parameters, values);
    addProgramSlotRawSysExToObject (object, library, bank, slot, nullptr);
    addControlPagesStateToSlotObjectIfAvailable (object, library, bank, slot, live);
    return juce::var (object);
}

juce::var createExchangeBankObject (const A6Library& library, int bank, const LiveControlPages& live)
{
    auto* object = new juce::DynamicObject();
    const auto displayName = library.getBankDisplayNameForIndex (bank);
    object->setProperty (Keys::id, A6Library::bankIds[(size_t) bank]);
    object->setProperty (Keys::name, displayName);
    object->setProperty (Keys::displayName, displayName);
    object->setProperty (Keys::kind, A6Library::isProgramBank (bank) ? "program-bank" : "mix-bank");
    object->setProperty (Keys::notes, library.currentBankNotes[(size_t) bank]);

    juce::Array<juce::var> slots;
    slots.ensureStorageAllocated (A6Library::slotCount);
    for (int slot = 0; slot < A6Library::slotCount; ++slot)
        slots.add (createExchangeSlotObject (library, bank, slot, live));
    object->setProperty (Keys::slots, slots);
    return juce::var (object);
}

int findBankById (const juce::String& id)
{
    for (int bank = 0; bank < A6Library::bankCount; ++bank)
        if (id == A6Library::bankIds[(size_t) bank])
            return bank;
    return -1;
}

void loadExchangeSlot (A6Library& library, int bank, const juce::DynamicObject& element)
{
    const auto slot = readIntegerField (&element, Keys::index, 0, 0, A6Library::slotCount - 1);
    const auto b = (size_t) bank;
    const auto s = (size_t) slot;

    // The name is taken as written: a name longer than the synth's 16
    // characters is still the musician's.
    if (const auto name = element.getProperty (Keys::name); name.isString() && name.toString().isNotEmpty())
        library.currentProgramNames[b][s] = name.toString();

    juce::StringArray tags;
    if (const auto* items = element.getProperty (Keys::tags).getArray())
        for (const auto& item : *items)
            tags.add (item.toString());
    library.currentProgramTags[b][s] = A6TagHashExport::filterSupportedTags (tags);

    library.currentProgramNotes[b][s] = element.getProperty (Keys::notes).toString();
    storeWedgePresetAssignmentFromObject (library, bank, slot, &element);
    storeProgramSlotParameterValuesFromObject (library, bank, slot, &element);

    if (A6Library::isProgramBank (bank))
    {
        juce::MemoryBlock message;
        if (decodeProgramSlotRawSysEx (&element, slot, message, nullptr))
            library.setProgramSlotRawSysEx (bank, slot, message);
    }

    if (const auto pages = element.getProperty (Keys::controlPages); pages.isObject())
        library.currentProgramSlotControlPages[b][s] = pages;
}

juce::String formatStamp (juce::Time time)
{
    return time.formatted ("%Y%m%d-%H%M%S");
}
} // namespace

//==============================================================================
juce::var createCurrentExchangeDocument (const A6Library& library, const LiveControlPages& live)
{
    auto* document = new juce::DynamicObject();
    document->setProperty (Keys::format, exchangeFormat);
    document->setProperty (Keys::extension, ".a6x");
    document->setProperty (Keys::version, 1);
    document->setProperty (Keys::name, "Orvane Factory Default");
    document->setProperty (Keys::description, "Factory default Orvane environment with starter patch tags.");
    document->setProperty (Keys::createdBy, "Orvane");
    document->setProperty (Keys::programFileExtension, ".a6p");
    document->setProperty (Keys::mixFileExtension, ".a6m");
    document->setProperty (Keys::bankFileExtension, ".a6b");
    document->setProperty (Keys::notes, library.currentEnvironmentNotes);

    juce::Array<juce::var> tags;
    for (const auto& tag : library.programTagNames)
    {
        auto* entry = new juce::DynamicObject();
        entry->setProperty (Keys::name, tag);
        tags.add (juce::var (entry));
    }
    document->setProperty (Keys::tags, tags);

    juce::Array<juce::var> banks;
    for (int bank = 0; bank < A6Library::bankCount; ++bank)
        banks.add (createExchangeBankObject (library, bank, live));
    document->setProperty (Keys::banks, banks);

    auto* selection = new juce::DynamicObject();
    selection->setProperty (Keys::bank, A6Library::bankIds[(size_t) library.getSelectedBank()]);
    selection->setProperty (Keys::program, library.getSelectedProgramSlot());
    document->setProperty (Keys::lastSelection, juce::var (selection));
    return juce::var (document);
}

namespace
{
// Everything a loaded or generated environment starts from: factory names,
// bank ids, nothing stored, the fixed tags, and the live slot at the selection.
void resetLibraryContents (A6Library& library)
{
    library.resetNamesToDefaults();
    library.resetCurrentLibrarianSourceFiles();
    library.resetCurrentProgramTagsToDefaults();
    library.resetCurrentNotesToDefaults();
    library.resetCurrentWedgePresetAssignments();
    library.resetCurrentControlPagesToDefaults();
    library.resetCurrentProgramSlotParameterValuesToDefaults();
    library.resetCurrentProgramSlotSysExToDefaults();
    const auto& fixedTags = A6TagHashExport::getFixedProgramTagNames();
    std::copy (fixedTags.begin(), fixedTags.end(), library.programTagNames.begin());
}
} // namespace

void resetToGeneratedEnvironment (A6Library& library)
{
    library.selectedBankIndex = 0;
    library.setSelectedProgramSlot (0);
    resetLibraryContents (library);
}

bool loadExchangeDocument (A6Library& library, const juce::var& document)
{
    const auto* root = document.getDynamicObject();
    if (root == nullptr || root->getProperty (Keys::format).toString() != exchangeFormat
        || ! root->getProperty (Keys::format).isString())
        return false;
    const auto* banks = root->getProperty (Keys::banks).getArray();
    if (banks == nullptr)
        return false;

    resetLibraryContents (library);

    library.currentEnvironmentNotes = root->getProperty (Keys::notes).toString();

    for (const auto& element : *banks)
    {
        const auto* bankObject = element.getDynamicObject();
        if (bankObject == nullptr)
            continue;
        const auto bank = findBankById (bankObject->getProperty (Keys::id).toString());
        if (bank < 0 || ! bankObject->getProperty (Keys::id).isString())
            continue;

        auto displayName = sanitizeA6AsciiName (bankObject->getProperty (Keys::displayName).toString());
        if (displayName.isEmpty())
            displayName = sanitizeA6AsciiName (bankObject->getProperty (Keys::name).toString());
        if (displayName.isEmpty())
            displayName = A6Library::bankIds[(size_t) bank];
        library.currentBankDisplayNames[(size_t) bank] = displayName;
        library.currentBankNotes[(size_t) bank] = bankObject->getProperty (Keys::notes).toString();

        if (const auto* slots = bankObject->getProperty (Keys::slots).getArray())
            for (const auto& slot : *slots)
                if (const auto* slotObject = slot.getDynamicObject())
                    loadExchangeSlot (library, bank, *slotObject);
    }

    if (const auto* selection = root->getProperty (Keys::lastSelection).getDynamicObject())
    {
        if (const auto bank = findBankById (selection->getProperty (Keys::bank).toString());
            bank >= 0 && selection->getProperty (Keys::bank).isString())
            library.selectedBankIndex = bank;
        library.setSelectedProgramSlot (readIntegerField (selection, Keys::program, 0, 0, A6Library::slotCount - 1));
    }

    library.setLiveSlotToSelection();
    return true;
}

namespace
{
// What a look at a file on disk found before a save replaces it: why it does
// not read as a document of the kind about to replace it (a JSON object of
// the same "format", when the new one names a format), empty when it does;
// and the version of the bytes looked at.
struct Judgement
{
    juce::String problem;
    A6DocumentFileVersions::Version version;
};

// Read once, within the environment's limits: a file of gigabytes, sparse or
// still growing, is refused after at most that many bytes.
Judgement judgeAgainst (const juce::File& file, const juce::var& document)
{
    const auto bytes = OutsideFile::read (file, environmentDocumentLimits.bytes);
    if (! bytes.wasRead())
        return { bytes.problem, {} };
    Judgement judged { {},
                       A6DocumentFileVersions::versionOfWritten (file, bytes.bytes.getData(), bytes.bytes.getSize()) };
    const auto read = parseLibrarianDocument (bytes.bytes.getData(), bytes.bytes.getSize(), environmentDocumentLimits);
    const auto format = document.getProperty (Keys::format, {});
    if (! read.isObject())
        judged.problem = read.problem;
    else if (format.isString() && read.document.getProperty (Keys::format, {}) != format)
        judged.problem = "it is not an " + format.toString() + " document";
    return judged;
}

// "<name>.<kind>-YYYYMMDD-HHMMSS" beside the file, "-2", "-3" ... when taken.
juce::File getCopyFile (const juce::File& file, const juce::String& kind, juce::Time time)
{
    const auto base = file.getFileName() + "." + kind + "-" + formatStamp (time);
    auto copy = file.getSiblingFile (base);
    for (int n = 2; OutsideFile::isThere (copy) || copy.isSymbolicLink(); ++n)
        copy = file.getSiblingFile (base + "-" + juce::String (n));
    return copy;
}

// An earlier "<name>.<kind>-*" copy beside `namedAfter` that holds what
// `source` holds; an empty path when there is none. Copies are told apart
// without comparing their bytes: the same file under a second name, or the
// same size and digest (read only within a document's limit; a larger file
// is kept under one name more rather than read to its end).
juce::File findCopyOf (const juce::File& source, const juce::File& namedAfter, const juce::String& kind)
{
    struct stat sourceStatus {};
    if (::stat (source.getFullPathName().toRawUTF8(), &sourceStatus) != 0)
        return {};
    std::optional<std::uint64_t> sourceDigest;
    const auto digestOf = [] (const juce::File& file) -> std::optional<std::uint64_t>
    {
        const auto read = OutsideFile::read (file, environmentDocumentLimits.bytes);
        if (! read.wasRead())
            return std::nullopt;
        return ContentDigest::of (read.bytes.getData(), read.bytes.getSize());
    };
    const auto pattern = namedAfter.getFileName() + "." + kind + "-*";
    for (const auto& entry :
         juce::RangedDirectoryIterator (namedAfter.getParentDirectory(), false, pattern, juce::File::findFiles))
    {
        struct stat status {};
        if (::stat (entry.getFile().getFullPathName().toRawUTF8(), &status) != 0 || ! S_ISREG (status.st_mode)
            || status.st_size != sourceStatus.st_size)
            continue;
        if (status.st_dev == sourceStatus.st_dev && status.st_ino == sourceStatus.st_ino)
            return entry.getFile();
        if ((juce::uint64) status.st_size > (juce::uint64) environmentDocumentLimits.bytes)
            continue;
        if (! sourceDigest.has_value())
            sourceDigest = digestOf (source);
        if (sourceDigest.has_value() && digestOf (entry.getFile()) == sourceDigest)
            return entry.getFile();
    }
    return {};
}

// Keeps what `source` holds as "<name of namedAfter>.<kind>-<stamp>" beside
// it, unless an earlier copy holds it; nothing is copied (SafeFile::keepAside)
// but, where the file system has no links, a file of at most `copyUpTo` bytes.
// `madeCopy` is the new name, or an empty path; `keptAs` says how it was kept.
juce::Result keepCopyOf (const juce::File& source, const juce::File& namedAfter, const juce::String& kind,
                         juce::Time stamp, const juce::String& whatIsKept, juce::File* madeCopy,
                         SafeFile::KeptAs* keptAs = nullptr, size_t copyUpTo = 0)
{
    if (madeCopy != nullptr)
        *madeCopy = juce::File();
    if (keptAs != nullptr)
        *keptAs = SafeFile::KeptAs::secondName;
    // A FIFO or a device has no bytes to keep, and opening it could wait forever.
    if (const auto notAFile = OutsideFile::whyNotARegularFile (source); notAFile.isNotEmpty())
        return juce::Result::fail ("the file " + source.getFullPathName() + " cannot be used: " + notAFile
                                   + "; it is left where it is");
    if (findCopyOf (source, namedAfter, kind) != juce::File())
        return juce::Result::ok();
    const auto copy = getCopyFile (namedAfter, kind, stamp);
    if (const auto kept = SafeFile::keepAside (source, copy, false, keptAs, copyUpTo); kept.failed())
        return juce::Result::fail (kept.getErrorMessage() + " while keeping " + whatIsKept + " as "
                                   + copy.getFileName());
    if (madeCopy != nullptr)
        *madeCopy = copy;
    return juce::Result::ok();
}

// The same bytes: the same size and digest.
bool sameBytes (const A6DocumentFileVersions::Version& a, const A6DocumentFileVersions::Version& b)
{
    return ! a.isEmpty() && ! b.isEmpty() && a.size == b.size && a.digest == b.digest;
}
} // namespace

juce::String describeUnreadableFileKept (const juce::String& what, const juce::File& file, const juce::String& problem,
                                         const juce::File& copy)
{
    return what + " " + file.getFullPathName() + " could not be read (" + problem + "); it was kept as "
           + copy.getFullPathName() + " before it was replaced.\n";
}

juce::String describeOtherVersionKept (const juce::File& file, const juce::File& copy)
{
    return "The file " + file.getFullPathName()
           + " was changed by another program since Orvane last read or wrote it; that version was kept as "
           + copy.getFullPathName() + " before it was replaced.\n";
}

juce::Result writeDocumentFile (const juce::File& file, const juce::var& document, bool keepBackup,
                                A6DocumentFileVersions* versions, juce::String* said)
{
    juce::String notes;
    // Written from memory, so the version remembered is the digest of
    // exactly these bytes, without reading the file back. A text its reader
    // would refuse replaces nothing: the file and its backup stay readable.
    const auto text = OneLineJson::write (document);
    const auto written = [&]
    {
        if (const auto refused = A6DocumentTexts::whyTheReaderWouldRefuse (document, text);
            refused.isNotEmpty())
            return juce::Result::fail (refused);
        // Something that is not a regular file where the document belongs
        // (a FIFO, a device, a socket) is not replaced, nor opened.
        if (OutsideFile::isThere (file) && ! OutsideFile::isFolder (file))
            if (const auto notAFile = OutsideFile::whyNotARegularFile (file); notAFile.isNotEmpty())
                return juce::Result::fail (notAFile + "; it is left where it is");
        const auto exists = OutsideFile::isRegularFile (file);
        // Read and digested once: the bytes decide, not the file's times.
        const auto remembered =
            versions != nullptr ? versions->rememberedVersionOf (file) : A6DocumentFileVersions::Version();
        const auto knownWhole = exists && A6DocumentFileVersions::holds (file, remembered);
        const auto changedElsewhere = ! remembered.isEmpty() && ! knownWhole && exists;
        auto backUp = keepBackup && exists;
        // What the backup must hold once the save has rotated it: the bytes
        // the save judged.
        auto judged = knownWhole ? remembered : A6DocumentFileVersions::Version();
        juce::File made;
        // Without links a damaged file, and a damaged backup, are moved aside
        // (either may be a sparse file of gigabytes): a failed save puts them
        // back, and what it would have said of them goes unsaid. Their lines
        // follow the other lines of a save that succeeds.
        struct MovedAway
        {
            juce::File from, to;
            juce::String note;
        };
        std::vector<MovedAway> movedAway;
        const auto keptUnreadable =
            [&] (const juce::File& damaged, const juce::String& what, const juce::String& problem)
        {
            auto keptAs = SafeFile::KeptAs::secondName;
            const auto kept = keepUnreadableCopyOf (damaged, &made, &keptAs);
            if (kept.failed() || made == juce::File())
                return kept;
            const auto note = describeUnreadableFileKept (what, damaged, problem, made);
            if (keptAs == SafeFile::KeptAs::movedAway)
                movedAway.push_back ({ damaged, made, note });
            else
                notes << note;
            return kept;
        };
        // Puts back, the last moved first, what a failed save moved aside;
        // the lines for what has to stay aside.
        const auto putBack = [&movedAway]
        {
            juce::String left;
            for (auto moved = movedAway.rbegin(); moved != movedAway.rend(); ++moved)
                if (const auto back = SafeFile::putBack (moved->to, moved->from); back.failed())
                    left << moved->note << "The save failed, and " << moved->to.getFullPathName()
                         << " could not be put back (" << back.getErrorMessage() << ").\n";
            movedAway.clear();
            return left;
        };

        // The backup is the last whole copy: a file that does not read as such
        // a document (cut short, damaged by another program) never replaces
        // it. The file is kept aside instead, and the backup, whole or
        // missing, stays.
        if (exists && ! knownWhole && (backUp || changedElsewhere))
        {
            const auto judgement = judgeAgainst (file, document);
            judged = judgement.version;
            if (judgement.problem.isNotEmpty())
            {
                backUp = false;
                if (const auto kept = keptUnreadable (file, "The file", judgement.problem); kept.failed())
                    return kept;
            }
            // Another program's version (a sync tool's, another instance's):
            // what it wrote is never lost unseen. It is the newest whole
            // version, so it stays at its name until the new one replaces it
            // whole: where the file system has no links it is kept by a copy
            // (it read whole, so it is within the reader's limit), and without
            // room for one, nothing is replaced.
            else if (changedElsewhere)
            {
                auto keptAs = SafeFile::KeptAs::secondName;
                if (const auto kept = keepOtherVersionOf (file, &made, &keptAs); kept.failed())
                    return kept;
                // One that grew past the bound since it was read was moved
                // aside, and goes back as a damaged file does.
                if (made != juce::File() && keptAs == SafeFile::KeptAs::movedAway)
                    movedAway.push_back ({ file, made, describeOtherVersionKept (file, made) });
                else if (made != juce::File())
                    notes << describeOtherVersionKept (file, made);
                // A copy of it as the backup too would take the room twice:
                // the backup stays as it was, one version more.
                if (made != juce::File() && keptAs != SafeFile::KeptAs::secondName)
                    backUp = false;
            }
        }
        // A file moved aside leaves nothing to rotate: the backup stays as it was.
        if (backUp && ! OutsideFile::isThere (file))
            backUp = false;

        // A backup that does not read may still hold most of the library and
        // be the only copy of it there is: kept before the rotation replaces it.
        const auto backup = SafeFile::backupFileFor (file);
        // A backup that is not a regular file is left where it is, and the
        // save goes on without one (the start said what stands there).
        if (backUp && OutsideFile::isThere (backup) && ! OutsideFile::isRegularFile (backup))
            backUp = false;
        if (backUp && OutsideFile::isRegularFile (backup) && ! (versions != nullptr && versions->isUnchanged (backup)))
            if (const auto backupProblem = judgeAgainst (backup, document).problem; backupProblem.isNotEmpty())
            {
                if (const auto kept = keptUnreadable (backup, "The backup", backupProblem); kept.failed())
                {
                    notes << putBack();
                    return kept;
                }
            }

        const auto replaced = SafeFile::replaceWithData (file, text.getData(), text.getSize(), backUp);
        if (replaced.failed())
            notes << putBack();
        else
            for (const auto& moved : movedAway)
                notes << moved.note;
        if (replaced.wasOk() && versions != nullptr)
            versions->remember (file, A6DocumentFileVersions::versionOfWritten (file, text.getData(), text.getSize()));
        if (replaced.wasOk() && backUp)
        {
            // The backup holds what the file held at the rename, which another
            // program may have rewritten since it was judged: judged again,
            // whole. A version that is not the one judged is kept and said.
            const auto rotated = A6DocumentFileVersions::versionOf (backup);
            if (! sameBytes (rotated, judged))
            {
                if (const auto kept = keepCopyOf (backup, file, otherVersionKind, backup.getLastModificationTime(),
                                                  "the other program's version", &made);
                    kept.wasOk() && made != juce::File())
                    notes << describeOtherVersionKept (file, made);
                else if (kept.failed())
                    notes << "The file " << file.getFullPathName()
                          << " was changed by another program while Orvane saved it; that version is in its backup "
                          << backup.getFullPathName() << " (" << kept.getErrorMessage() << ").\n";
            }
            if (versions != nullptr)
                versions->remember (backup, rotated);
        }
        return replaced;
    }();
    if (said != nullptr)
        *said = notes;
    return written;
}

//==============================================================================
juce::Result keepUnreadableCopyOf (const juce::File& file, juce::File* madeCopy, SafeFile::KeptAs* keptAs)
{
    return keepCopyOf (file, file, "unreadable", juce::Time::getCurrentTime(), "the damaged file", madeCopy, keptAs);
}

juce::Result keepOtherVersionOf (const juce::File& file, juce::File* madeCopy, SafeFile::KeptAs* keptAs)
{
    // Stamped with the time the other program wrote it: the name tells the
    // versions apart.
    return keepCopyOf (file, file, otherVersionKind, file.getLastModificationTime(), "the other program's version",
                       madeCopy, keptAs, SafeFile::largestCopiedBackup);
}

namespace
{
// Loads the file's backup when it reads as an environment; false, with the
// library unchanged, otherwise. A backup that does not read is left as it
// is: the first save that replaces it keeps it aside first (cut short, it
// may still hold most of the musician's library). Anything else standing
// where the backup belongs (a FIFO, a socket, a folder) is named and left.
bool loadBackupOf (A6Library& library, const juce::File& exchangeFile, EnvironmentStartup& startup)
{
    const auto backup = SafeFile::backupFileFor (exchangeFile);
    if (! OutsideFile::isThere (backup))
        return false;
    if (const auto notAFile = OutsideFile::whyNotARegularFile (backup); notAFile.isNotEmpty())
    {
        startup.backupProblem = notAFile;
        return false;
    }
    const auto version = A6DocumentFileVersions::versionOf (backup);
    const auto read = readLibrarianDocument (backup, environmentDocumentLimits);
    if (! read.isObject() || ! loadExchangeDocument (library, read.document))
    {
        startup.backupProblem =
            read.problem.isNotEmpty() ? read.problem : "the document is not an A6Exchange environment";
        return false;
    }
    library.documentFileVersions.remember (backup, version);
    startup.loadedBackup = backup;
    startup.backupTime = backup.getLastModificationTime();
    return true;
}

// Writes the missing environment file from the library the start settled on.
// A failure is the start's to report: the saves after it stay quiet until one
// succeeds.
void writeMissingFileAtStart (A6Library& library, const juce::File& exchangeFile, const juce::var& document,
                              EnvironmentStartup& startup)
{
    if (const auto written = writeDocumentFile (exchangeFile, document, false, &library.documentFileVersions);
        written.failed())
    {
        startup.writeFailed = true;
        startup.problem = written.getErrorMessage();
        library.exchangeSaveFailureReported = true;
    }
}
} // namespace

EnvironmentStartup startCurrentExchangeEnvironment (A6Library& library, const juce::File& exchangeFile,
                                                    const LiveControlPages& live)
{
    EnvironmentStartup startup;
    library.currentExchangeFile = exchangeFile;
    library.documentFileVersions.forget (exchangeFile);
    library.exchangeFileBehindBrokenLink = juce::File();

    // Where the link leads is the musician's library, only not there yet: no
    // first start, and nothing written that the sync client or the mounted
    // drive would then meet.
    startup.folderWithheld = SafeFile::withheldFolderOnTheWay (exchangeFile);
    if (const auto broken = startup.folderWithheld.isEmpty() ? SafeFile::brokenLinkOnTheWay (exchangeFile)
                                                             : juce::String();
        broken.isNotEmpty() || startup.folderWithheld.isNotEmpty())
    {
        startup.brokenLink = broken;
        library.exchangeFileBehindBrokenLink = exchangeFile;
        resetToGeneratedEnvironment (library);
        loadExchangeDocument (library, createCurrentExchangeDocument (library, live));
        return startup;
    }

    // The file is the musician's only copy of the library; whatever is wrong
    // with it, it stays as it is: the next save keeps it aside as it replaces
    // it, and the backup, the last whole copy, comes before the generated
    // library.
    const auto there = OutsideFile::isThere (exchangeFile);
    if (OutsideFile::isRegularFile (exchangeFile))
    {
        const auto version = A6DocumentFileVersions::versionOf (exchangeFile);
        const auto read = readLibrarianDocument (exchangeFile, environmentDocumentLimits);
        if (read.isObject() && loadExchangeDocument (library, read.document))
        {
            startup.loaded = true;
            library.documentFileVersions.remember (exchangeFile, version);
            return startup;
        }
        startup.problem = read.problem.isNotEmpty() ? read.problem : "the document is not an A6Exchange environment";
    }
    else if (OutsideFile::isFolder (exchangeFile))
    {
        startup.problem = "a folder stands where the environment file belongs";
    }
    else if (there)
    {
        startup.problem = OutsideFile::whyNotARegularFile (exchangeFile);
    }
    startup.refused = there;

    if (loadBackupOf (library, exchangeFile, startup))
    {
        // A lost file with a whole backup: the backup is the library.
        if (! there)
            writeMissingFileAtStart (library, exchangeFile, createCurrentExchangeDocument (library, live), startup);
        return startup;
    }

    resetToGeneratedEnvironment (library);
    const auto document = createCurrentExchangeDocument (library, live);

    // A first start only when nothing stands where the file or its backup
    // belong: a backup that is there is the musician's, whatever it is.
    if (! there && ! OutsideFile::isThere (SafeFile::backupFileFor (exchangeFile)))
        writeMissingFileAtStart (library, exchangeFile, document, startup);

    loadExchangeDocument (library, document);
    return startup;
}

juce::String describeEnvironmentStartup (const EnvironmentStartup& startup, const juce::File& exchangeFile)
{
    const auto path = A6LogText::shownPath (exchangeFile);
    // A regular file is kept aside by the save that replaces it; a FIFO or a
    // device where a file belongs is never replaced, and stays.
    const auto keptWhenReplaced = [] (const juce::File& file, const juce::String& what)
    {
        return OutsideFile::isRegularFile (file)
                   ? what + " is left as it is, and kept beside it by the save that replaces it"
                   : what + " is left where it is";
    };
    if (startup.folderWithheld.isNotEmpty())
        return "The environment file " + path + " is not read: " + startup.folderWithheld
               + ". The library shown is a generated one, kept in memory.";
    if (startup.brokenLink.isNotEmpty())
        return "The environment file " + path + " is not read: " + startup.brokenLink
               + ". The library shown is a generated one, kept in memory: nothing is written there while Orvane "
                 "runs. Once the link leads to the file, the next start reads it.";
    if (startup.loadedBackup != juce::File())
    {
        const auto backup = "its backup of " + A6DocumentTime::format (startup.backupTime) + " was loaded";
        if (! startup.refused)
            return "The environment file " + path + " was missing; " + backup + ".";
        return "The environment file " + path + " could not be read (" + startup.problem + "); " + backup + "; "
               + keptWhenReplaced (exchangeFile, "the damaged file") + ".";
    }
    // A backup that could not be read either: the editor runs on a new
    // library, and the musician learns where both copies are.
    juce::String backupKept;
    if (startup.backupProblem.isNotEmpty())
        backupKept = " Its backup " + SafeFile::backupFileFor (exchangeFile).getFullPathName() + " could not be read"
                     + (startup.refused ? " either" : "") + " (" + startup.backupProblem + "); "
                     + keptWhenReplaced (SafeFile::backupFileFor (exchangeFile), "it")
                     + "; the editor runs on a new library.";
    if (! startup.refused)
        return backupKept.isEmpty() ? juce::String() : "The environment file " + path + " was missing." + backupKept;
    return "Could not load the environment file " + path + ": " + startup.problem + ". "
           + keptWhenReplaced (exchangeFile, "It") + "." + backupKept;
}

//==============================================================================
std::optional<ExchangeSave> takeExchangeSave (A6Library& library, const LiveControlPages& live,
                                              const juce::File& defaultExchangeFile)
{
    if (library.currentExchangeFile.getFullPathName().isEmpty())
        library.currentExchangeFile = defaultExchangeFile;
    if (library.currentExchangeFile == library.exchangeFileBehindBrokenLink)
        return std::nullopt;
    return ExchangeSave { library.currentExchangeFile, createCurrentExchangeDocument (library, live) };
}

juce::String writeExchangeSave (const ExchangeSave& save, A6DocumentFileVersions& versions,
                                std::atomic<bool>& failureReported)
{
    // The file is read back only when something else may have changed it since
    // this library last read or wrote it: a large library is not parsed at
    // every change.
    juce::String said;
    const auto written = writeDocumentFile (save.file, save.document, true, &versions, &said);
    if (written.wasOk())
    {
        failureReported = false;
        return said;
    }
    if (failureReported.exchange (true))
        return said;
    return said
           + SafeFile::failureLine ("Could not save the environment file: " + save.file.getFullPathName(), written)
           + "\n";
}

juce::String saveCurrentExchangeEnvironment (A6Library& library, const LiveControlPages& live,
                                             const juce::File& defaultExchangeFile)
{
    const auto save = takeExchangeSave (library, live, defaultExchangeFile);
    return save.has_value()
               ? writeExchangeSave (*save, library.documentFileVersions, library.exchangeSaveFailureReported)
               : juce::String();
}

juce::File getEnvironmentBackupFile (const juce::File& environmentsFolder, juce::Time now)
{
    const auto base = "Before A6 Sync " + formatStamp (now);
    auto file = environmentsFolder.getChildFile (base + ".a6x");
    for (int n = 2; file.existsAsFile(); ++n)
        file = environmentsFolder.getChildFile (base + "-" + juce::String (n) + ".a6x");
    return file;
}

juce::File saveCurrentEnvironmentBackup (const A6Library& library, const LiveControlPages& live,
                                         const juce::File& environmentsFolder, juce::Time now)
{
    const auto file = getEnvironmentBackupFile (environmentsFolder, now);
    return writeDocumentFile (file, createCurrentExchangeDocument (library, live), false) ? file : juce::File();
}

int adoptBankReadNames (A6Library& library, int bank)
{
    if (! A6Library::isBank (bank))
        return 0;

    int count = 0;
    const juce::ScopedLock lock (library.programDumpLock);
    for (size_t slot = 0; slot < (size_t) A6Library::slotCount; ++slot)
    {
        if (! library.bankReadReceived[slot] || library.bankReadUnreadable[slot])
            continue;
        const auto received = library.bankReadNames[slot].trim();
        auto& name = library.currentProgramNames[(size_t) bank][slot];
        if (received.isNotEmpty() && ! received.equalsIgnoreCase (name.trim()))
        {
            name = received;
            ++count;
        }
    }
    return count;
}

BankReadComparison compareBankReadNames (const A6Library& library, int bank)
{
    BankReadComparison comparison;
    if (! A6Library::isBank (bank))
        return comparison;

    const juce::ScopedLock lock (library.programDumpLock);
    for (size_t slot = 0; slot < (size_t) A6Library::slotCount; ++slot)
    {
        if (! library.bankReadReceived[slot] || library.bankReadUnreadable[slot])
            continue;
        ++comparison.received;
        if (! library.bankReadNames[slot].trim().equalsIgnoreCase (
                library.currentProgramNames[(size_t) bank][slot].trim()))
            ++comparison.mismatches;
    }
    return comparison;
}
} // namespace A6Librarian
