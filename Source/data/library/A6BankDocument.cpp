/*
 * Turns the selected editor bank into a document object, and loads such a document back into one
 * bank of the library. Saving builds an object for each slot and wraps them with the bank's name,
 * number and notes. Loading checks the document, picks the target bank, drops that bank's old
 * program data and then walks the slot array, taking raw dumps from the slot objects or from
 * program files they name. The order in loading matters: the bank is chosen and emptied before the
 * walk, while marking the buffer, moving the live slot and setting the source file follow it.
 */
#include "data/library/A6BankDocument.h"

#include "data/library/A6LibrarianDocumentReader.h"
#include "data/library/A6LibrarianDocuments.h"
#include "data/library/A6LibrarianNames.h"
#include "data/library/A6TagHashExport.h"
#include "data/util/OutsideFile.h"

#include <limits>

namespace A6Librarian
{
namespace
{
namespace BankKeys
{
// Writing and reading use this one set of keys, so a property cannot be spelled differently in the
// two directions.
const juce::Identifier schema ("schema"), type ("type"), kind ("kind"), extension ("extension"), name ("name"),
    displayName ("displayName"), bank ("bank"), bankId ("bankId"), normalizedName ("normalizedName"),
    bankNumber ("bankNumber"), capturedAt ("capturedAt"), notes ("notes"), slots ("slots"), index ("index"),
    tags ("tags"), parameters ("parameters"), controlPages ("controlPages"), programFile ("programFile");
} // namespace BankKeys

juce::var createBankSlotObject (const A6Library& library, int bank, int slot, const LiveControlPages& live,
                                const A6ProgramTagAssociations::Library& knownTags)
{
    const auto b = (size_t) bank;
    const auto s = (size_t) slot;
    const auto& name = library.currentProgramNames[b][s];

    // DynamicObject is reference counted: the var built at the return takes ownership, and the
    // object lives as long as some var refers to it.
    auto* object = new juce::DynamicObject();
    object->setProperty (BankKeys::index, slot);
    object->setProperty (BankKeys::type, A6Library::isProgramBank (bank) ? "program" : "mix");
    object->setProperty (BankKeys::name, name);
    object->setProperty (BankKeys::normalizedName, normalizeLibraryNameKey (name));
    object->setProperty (BankKeys::tags, stringArrayToVar (library.currentProgramTags[b][s]));
    object->setProperty (BankKeys::notes, library.currentProgramNotes[b][s]);
    addWedgePresetAssignmentToObjectIfAvailable (object, library, bank, slot);
    // Missing or empty values leave the property out altogether instead of writing an empty array.
    if (const auto* values = library.currentProgramSlotParameterValues[b][s].getArray();
        values != nullptr && ! values->isEmpty())
        object->setProperty (BankKeys::parameters, library.currentProgramSlotParameterValues[b][s]);
    addProgramSlotRawSysExToObject (object, library, bank, slot, &knownTags);
    addControlPagesStateToSlotObjectIfAvailable (object, library, bank, slot, live);
    return juce::var (object);
}

// The bank a document goes to: the selected one when it is of the document's
// kind, else the document's own when that is, else the kind's first bank.
int chooseTargetBank (const A6Library& library, bool programBank, const juce::DynamicObject& document)
{
    const auto ofKind = [programBank] (int bank)
    { return programBank ? A6Library::isProgramBank (bank) : A6Library::isMixBank (bank); };

    // The index is loaded once, so the bank that is tested is also the bank that is returned.
    if (const auto selected = library.selectedBankIndex.load(); ofKind (selected))
        return selected;
    constexpr auto none = -1;
    // The range passed spans all of int, which leaves it to ofKind to decide whether the number is
    // a fitting bank. A document without the field yields -1.
    if (const auto own = readIntegerField (&document, BankKeys::bankNumber, none, std::numeric_limits<int>::min(),
                                           std::numeric_limits<int>::max());
        ofKind (own))
        return own;
    // The mix banks follow directly after the program banks, so the number of program banks is
    // also the index of the first mix bank.
    return programBank ? 0 : A6Library::programBankCount;
}

juce::String chooseBankDisplayName (const juce::DynamicObject& document, const juce::File& file, int bank)
{
    // The test is made on the sanitized name: a displayName that sanitizes to nothing gives way to
    // name, and that in turn to the file name without its extension.
    for (const auto& candidate : { document.getProperty (BankKeys::displayName).toString(),
                                   document.getProperty (BankKeys::name).toString(), file.getFileNameWithoutExtension() })
        if (const auto name = sanitizeA6AsciiName (candidate, a6NameLength); name.isNotEmpty())
            return name;
    return A6Library::bankIds[(size_t) bank];
}

// The program files a slot object names, in the order they are tried: the
// data folder's "Programs", then the bank file's own folder. Only files that
// exist and are no folder.
juce::Array<juce::File> findNamedProgramFiles (const juce::String& programFile, const LibraryFolders& folders,
                                               const juce::File& bankFile)
{
    juce::Array<juce::File> found;
    for (const auto& folder : { folders.dataFolder.getChildFile ("Programs"), bankFile.getParentDirectory() })
    {
        const auto candidate = folder.getChildFile (programFile);
        // getChildFile resolves relative parts and accepts absolute paths, so comparing the parent
        // makes sure the candidate lies directly in the folder being searched. When the bank file
        // itself lies in "Programs", both rounds find the same file and it is listed twice.
        if (candidate.getParentDirectory() == folder && OutsideFile::isRegularFile (candidate))
            found.add (candidate);
    }
    return found;
}

struct SlotLoad
{
    // Empty when no source held a dump; the caller tests the size before using it.
    juce::MemoryBlock dump;
    bool valuesStored = false;
};

// The slot's dump from its own object, else from the program files it names;
// and, when the object held no values, the first named file's values.
SlotLoad loadProgramSlotData (A6Library& library, int bank, int slot, const juce::DynamicObject& object,
                              const LibraryFolders& folders, const juce::File& bankFile, bool valuesStored,
                              juce::StringArray& log)
{
    SlotLoad load;
    load.valuesStored = valuesStored;
    // A dump in the slot object ends the search here. The named files are then not opened, even
    // when valuesStored is false.
    if (decodeProgramSlotRawSysEx (&object, slot, load.dump, nullptr))
        return load;

    const auto named = object.getProperty (BankKeys::programFile);
    // An absent or empty field is normal for a slot without a program file and passes without a
    // log line.
    if (named.isVoid() || (named.isString() && named.toString().isEmpty()))
        return load;
    // A value that is no string, such as a number, becomes an empty name, which the next check
    // rejects, so it is logged like an unusable name.
    const auto programFile = named.isString() ? named.toString() : juce::String();
    if (! isUsableBankProgramFileName (programFile))
    {
        log.add ("Bank file slot " + formatSlotNumber (slot) + " names an unusable Program file; it was ignored.\n");
        return load;
    }

    // The files are read once and kept, because the dump and the values are searched for
    // separately below. If the first file holds only values and the second only a dump, the slot
    // gets its values from the first and its dump from the second.
    std::vector<juce::var> documents;
    for (const auto& candidate : findNamedProgramFiles (programFile, folders, bankFile))
        if (auto read = readLibrarianDocument (candidate, programDocumentLimits); read.isObject())
            documents.push_back (std::move (read.document));

    for (const auto& document : documents)
        if (decodeProgramSlotRawSysEx (document.getDynamicObject(), slot, load.dump, nullptr))
            break;
    // Starts again at the first document, whichever one supplied the dump. Values that the slot
    // object already stored are not replaced.
    if (! load.valuesStored)
        for (const auto& document : documents)
            if ((load.valuesStored =
                     storeProgramSlotParameterValuesFromObject (library, bank, slot, document.getDynamicObject())))
                break;
    return load;
}
} // namespace

//==============================================================================
juce::var createCurrentLibrarianBankDocument (const A6Library& library, const LiveControlPages& live,
                                              const A6ProgramTagAssociations::Library& knownTags,
                                              const juce::String& capturedAt)
{
    const auto bank = library.getSelectedBank();
    const juce::String bankId (A6Library::bankIds[(size_t) bank]);
    const auto displayName = library.getBankDisplayNameForIndex (bank);

    juce::Array<juce::var> slots;
    slots.ensureStorageAllocated (A6Library::slotCount);
    // Slots are added in ascending order, so here the position in the array equals the "index"
    // property.
    for (int slot = 0; slot < A6Library::slotCount; ++slot)
        slots.add (createBankSlotObject (library, bank, slot, live, knownTags));

    auto* document = new juce::DynamicObject();
    document->setProperty (BankKeys::schema, "a6.bank.v1");
    document->setProperty (BankKeys::type, A6Library::isProgramBank (bank) ? programBankType : mixBankType);
    document->setProperty (BankKeys::extension, ".a6b");
    // The display name is written under two keys, and so is the bank id. On loading,
    // chooseBankDisplayName asks for displayName first, and chooseTargetBank goes by bankNumber,
    // not by the id.
    document->setProperty (BankKeys::name, displayName);
    document->setProperty (BankKeys::displayName, displayName);
    document->setProperty (BankKeys::bank, bankId);
    document->setProperty (BankKeys::bankId, bankId);
    document->setProperty (BankKeys::normalizedName, normalizeLibraryNameKey (displayName));
    document->setProperty (BankKeys::bankNumber, bank);
    document->setProperty (BankKeys::capturedAt, capturedAt);
    document->setProperty (BankKeys::notes, library.currentBankNotes[(size_t) bank]);
    document->setProperty (BankKeys::slots, slots);
    return juce::var (document);
}

juce::String getLibrarianBankDocumentType (const juce::var& document)
{
    const auto* object = document.getDynamicObject();
    if (object == nullptr)
        return {};
    const auto type = object->getProperty (BankKeys::type).toString();
    return type.isNotEmpty() ? type : object->getProperty (BankKeys::kind).toString();
}

bool isLibrarianBankDocument (const juce::var& document)
{
    const auto type = getLibrarianBankDocumentType (document);
    // A missing "slots" yields a void var, which is no array. applyLibrarianBankDocument relies on
    // this test when it dereferences the object and the array without checking them again.
    return (type == programBankType || type == mixBankType) && document.getProperty (BankKeys::slots, {}).isArray();
}

bool isUsableBankProgramFileName (const juce::String& name)
{
    // The name may come from a document written elsewhere, so it has to be a plain file name:
    // "Lead.a6p" and "Lead.A6P" pass, while "sub/Lead.a6p", "~Lead.a6p" and "Lead.txt" do not.
    return name.isNotEmpty() && name != ".." && ! name.containsAnyOf ("/\\") && ! name.containsChar (0)
           && ! juce::File::isAbsolutePath (name) && ! name.startsWithChar ('~')
           && name.endsWithIgnoreCase (".a6p");
}

void setBankSourceFile (A6Library& library, int bank, const juce::File& file)
{
    // A number that is no bank is ignored, which keeps the array accesses below in range.
    if (! A6Library::isBank (bank))
        return;
    const auto b = (size_t) bank;
    library.currentLibrarianBankSourceFiles[b] = file.getFullPathName();
    // The paths of the single slots are emptied together with setting their bank-file flags, so no
    // slot keeps pointing at a program file from before.
    for (auto& source : library.currentLibrarianSourceFiles[b])
        source = {};
    library.currentLibrarianSourceIsBankFile[b].fill (true);
}

LoadedLibrarianBankInfo applyLibrarianBankDocument (A6Library& library, const LibraryFolders& folders,
                                                    const juce::File& file, const juce::var& document,
                                                    const A6ProgramTagAssociations::Library& knownTags,
                                                    juce::StringArray& log)
{
    // The defaults mean "nothing loaded" (bank -1), and a rejected document returns them before
    // the library is touched.
    LoadedLibrarianBankInfo info;
    if (! isLibrarianBankDocument (document))
    {
        log.add ("Could not load Bank file. The selected file is not an Orvane Bank document: "
                 + file.getFullPathName() + "\n");
        return info;
    }

    const auto& object = *document.getDynamicObject();
    const auto programBank = getLibrarianBankDocumentType (document) == programBankType;
    // Has to run before selectedBankIndex is written, because the choice depends on the bank
    // selected until now.
    const auto bank = chooseTargetBank (library, programBank, object);
    const auto b = (size_t) bank;
    library.selectedBankIndex = bank;
    library.currentBankDisplayNames[b] = chooseBankDisplayName (object, file, bank);
    library.currentBankNotes[b] = object.getProperty (BankKeys::notes).toString();

    // Nothing of the bank's previous Programs survives a program bank's load;
    // the buffer takes the document's dumps so that the transfer, the grid
    // and the captures see them as they see a committed read.
    if (programBank)
    {
        // Emptied before it is assigned to the new bank, so dumps of an earlier read are not taken
        // for this bank's. Loading a mix bank skips this block and leaves the buffer alone.
        library.clearBankReadBuffer();
        library.bankReadBank = bank;
        library.releaseProgramSlotSysExForBank (bank);
        for (auto& values : library.currentProgramSlotParameterValues[b])
            values = juce::var();
    }
    // -1 stands for no assignment. This applies to both kinds of bank and comes before the walk,
    // which then sets the assignments the document holds.
    library.currentWedgePresetAssignments[b].fill (-1);

    auto cachedDumps = 0;
    for (const auto& element : *object.getProperty (BankKeys::slots).getArray())
    {
        const auto* slotObject = element.getDynamicObject();
        if (slotObject == nullptr)
            continue;
        // The object's own index decides the slot, not its place in the array, so entries may come
        // in any order. If two name the same slot, the later one is applied over the earlier.
        const auto slot = readIntegerField (slotObject, BankKeys::index, 0, 0, A6Library::slotCount - 1);
        const auto s = (size_t) slot;

        const auto name = slotObject->getProperty (BankKeys::name).toString();
        // An empty name leaves the library's name for the slot as it is.
        if (name.isNotEmpty())
            library.currentProgramNames[b][s] = name;
        library.currentProgramTags[b][s] = A6TagHashExport::filterSupportedTags (
            tagsFromLibrarianDocumentWithKnownProgramTags (slotObject, slot, knownTags));
        library.currentProgramNotes[b][s] = slotObject->getProperty (BankKeys::notes).toString();
        storeWedgePresetAssignmentFromObject (library, bank, slot, slotObject);
        // The result tells loadProgramSlotData whether values may still be looked for in the named
        // program files.
        const auto valuesStored = storeProgramSlotParameterValuesFromObject (library, bank, slot, slotObject);

        if (programBank)
        {
            auto load = loadProgramSlotData (library, bank, slot, *slotObject, folders, file, valuesStored, log);
            // The dump goes to the slot cache first and into the read buffer only if the cache
            // accepts it. The order also matters because the buffer call moves the dump out of
            // load.
            if (load.dump.getSize() > 0 && library.setProgramSlotRawSysEx (bank, slot, load.dump))
            {
                auto bufferName = name.isNotEmpty() ? name : "Program " + formatSlotNumber (slot);
                // The count is assigned, not added up: the receivedCount of the last filed dump is
                // the total, which depends on the buffer having been emptied before the walk.
                cachedDumps = library.fileBankReadDump (slot, std::move (load.dump), std::move (bufferName), true)
                                  .receivedCount;
            }
        }

        if (const auto pages = slotObject->getProperty (BankKeys::controlPages); pages.isObject())
            library.currentProgramSlotControlPages[b][s] = pages;
    }

    // Comes after the walk, when all dumps of the document have been filed.
    if (programBank)
        library.markBankReadAsLibraryData();
    // Needs selectedBankIndex to be set already, since the live slot is derived from the
    // selection.
    library.setLiveSlotToSelection();
    setBankSourceFile (library, bank, file);

    info.loaded = true;
    info.programBank = programBank;
    info.mixBank = ! programBank;
    info.bank = bank;
    // Stays 0 for a mix bank, as only program banks file dumps.
    info.cachedProgramDumpCount = cachedDumps;
    return info;
}

juce::String describeLoadedLibrarianBank (const LoadedLibrarianBankInfo& info, const juce::File& file)
{
    // An info that loaded nothing carries bank -1; the limit turns it into 0 so that the lookup in
    // bankIds stays in range.
    const auto bank = (size_t) juce::jlimit (0, A6Library::bankCount - 1, info.bank);
    juce::String line ("Loaded Bank file into " + juce::String (A6Library::bankIds[bank]) + ": "
                       + file.getFullPathName());
    if (info.cachedProgramDumpCount > 0)
        line << " (" << info.cachedProgramDumpCount << " cached Program dumps)";
    return line + "\n";
}
} // namespace A6Librarian
