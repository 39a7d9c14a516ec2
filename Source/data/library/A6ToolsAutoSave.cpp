/*
 * Writes changed names, notes, tags and control pages back into the Program, Mix and Bank files
 * that the library's slots came from. Changes gather in ToolsAutoSavePending as slot and bank
 * indices, without their values; flushPendingToolsAutoSave takes the values from the library when
 * it runs. For each entry it reads the file again, checks its schema, updates the tool properties
 * in the parsed object and hands that to the writer. Problems are collected as log entries and do
 * not stop the remaining entries.
 */
#include "data/library/A6ToolsAutoSave.h"

#include "data/library/A6ExchangeDocument.h"
#include "data/library/A6LibrarianDocumentReader.h"
#include "data/library/A6LibrarianNames.h"
#include "data/util/SafeFile.h"

#include <algorithm>

namespace A6Librarian
{
// Records the slot but does not set pending, without which a flush does nothing. Indices are
// clamped because the flush uses them on the library's arrays unchecked: bank -1 is stored as bank
// 0.
void ToolsAutoSavePending::addProgramSlot (int bank, int slot)
{
    const std::pair entry { juce::jlimit (0, A6Library::bankCount - 1, bank),
                            juce::jlimit (0, A6Library::slotCount - 1, slot) };
    // Each slot is kept once, so repeated edits before a flush cost a single rewrite.
    if (std::find (programSlots.begin(), programSlots.end(), entry) == programSlots.end())
        programSlots.push_back (entry);
}

void ToolsAutoSavePending::addBank (int bank)
{
    const auto entry = juce::jlimit (0, A6Library::bankCount - 1, bank);
    if (std::find (banks.begin(), banks.end(), entry) == banks.end())
        banks.push_back (entry);
}

void ToolsAutoSavePending::clear()
{
    // The environment notes flag goes too, although the flush does not act on it; a caller that
    // needs it reads it before flushing.
    pending = false;
    environmentNotesPending = false;
    programSlots.clear();
    banks.clear();
}

bool hasQuietPeriodPassed (juce::uint32 nowMs, juce::uint32 sinceMs) noexcept
{
    // Unsigned subtraction stays right when the millisecond counter wraps: since 4294967290 and
    // now 10 gives 16 ms elapsed. Comparing now with since plus the period would fail there.
    return nowMs - sinceMs >= toolsAutoSaveQuietMs;
}

void setLibrarianSlotToolProperties (juce::DynamicObject* object, const A6Library& library, int bank, int slot,
                                     const LiveControlPages& live)
{
    // Out-of-range indices leave the object unchanged here, whereas the bank document functions
    // clamp the bank.
    if (object == nullptr || ! A6Library::isBank (bank) || ! A6Library::isSlot (slot))
        return;
    const auto b = (size_t) bank;
    const auto s = (size_t) slot;
    const auto& name = library.currentProgramNames[b][s];
    // setProperty replaces just the named values, so whatever else the slot object holds, such as
    // its sound data, stays as it was read.
    object->setProperty ("name", name);
    object->setProperty ("normalizedName", normalizeLibraryNameKey (name));
    object->setProperty ("bank", A6Library::bankIds[b]);
    object->setProperty ("bankNumber", bank);
    object->setProperty ("program", slot);
    object->setProperty ("notes", library.currentProgramNotes[b][s]);
    object->setProperty ("tags", stringArrayToVar (library.currentProgramTags[b][s]));
    addControlPagesStateToSlotObjectIfAvailable (object, library, bank, slot, live);
}

juce::var readLibrarianDocumentObject (const juce::File& file)
{
    // As its bytes: a file decoded on a guess, or cut at a NUL byte, would be
    // written back as something other than what the user keeps.
    return readLibrarianDocument (file, bankDocumentLimits).document;
}

// The document must not be null. Its slots are left alone, which makes this the update for a
// change to the bank's own notes.
void updateBankDocumentNotes (juce::DynamicObject* document, const A6Library& library, int bank)
{
    const auto b = juce::jlimit (0, A6Library::bankCount - 1, bank);
    const auto displayName = library.getBankDisplayNameForIndex (b);
    document->setProperty ("name", displayName);
    document->setProperty ("displayName", displayName);
    document->setProperty ("bankNumber", b);
    document->setProperty ("notes", library.currentBankNotes[(size_t) b]);
}

void updateBankDocumentForSlot (juce::DynamicObject* document, const A6Library& library, int bank, int slot,
                                const LiveControlPages& live)
{
    const auto b = juce::jlimit (0, A6Library::bankCount - 1, bank);
    const auto displayName = library.getBankDisplayNameForIndex (b);
    document->setProperty ("name", displayName);
    document->setProperty ("displayName", displayName);
    document->setProperty ("bank", A6Library::bankIds[(size_t) b]);
    document->setProperty ("bankId", A6Library::bankIds[(size_t) b]);
    document->setProperty ("bankNumber", b);
    document->setProperty ("notes", library.currentBankNotes[(size_t) b]);

    if (! document->getProperty ("slots").isArray())
        document->setProperty ("slots", juce::Array<juce::var>());
    // This points at the array inside the document, so edits through it change the document
    // itself. The step above makes sure that there is an array.
    auto* slots = document->getProperty ("slots").getArray();

    juce::DynamicObject* element = nullptr;
    // Slots are found by their stored index, not by position, so a file with gaps or another order
    // still works. The first match is used.
    for (auto& entry : *slots)
        if (auto* object = entry.getDynamicObject(); object != nullptr && (int) object->getProperty ("index") == slot)
        {
            element = object;
            break;
        }
    if (element == nullptr)
    {
        auto* added = new juce::DynamicObject();
        added->setProperty ("index", slot);
        added->setProperty ("type", A6Library::isProgramBank (b) ? "program" : "mix");
        // The var in the array now owns the new object, which keeps the element pointer valid for
        // the update below.
        slots->add (juce::var (added));
        element = added;
    }
    setLibrarianSlotToolProperties (element, library, b, slot, live);
}

juce::Result writeAutoSavedLibrarianDocument (const juce::File& file, const juce::var& document,
                                              A6DocumentFileVersions* versions, juce::String* said)
{
    // A default File has an empty path, which is refused before the writer sees it.
    if (file.getFullPathName().isEmpty())
        return juce::Result::fail ("no file was named");
    return writeDocumentFile (file, document, true, versions, said);
}

bool isRewritableSlotDocument (const juce::var& document)
{
    // On anything but an object this yields an empty var, which fails the string test, so a
    // document that could not be read is refused as well.
    const auto schema = document.getProperty ("schema", {});
    return document.isObject() && schema.isString()
           && (schema.toString() == "a6.program.v1" || schema.toString() == "a6.mix.v1");
}

// The slots array is required, so a flush never reaches the branch of updateBankDocumentForSlot
// that creates one.
bool isRewritableBankDocument (const juce::var& document)
{
    const auto schema = document.getProperty ("schema", {});
    return document.isObject() && schema.isString() && schema.toString() == "a6.bank.v1"
           && document.getProperty ("slots", {}).isArray();
}

std::vector<AutoSaveProblem> flushPendingToolsAutoSave (ToolsAutoSavePending& pending, const A6Library& library,
                                                        const LiveControlPages& live, const AutoSaveWriter& writer)
{
    std::vector<AutoSaveProblem> log;
    if (! pending.pending)
        return log;

    // The lists are copied and the pending state cleared before the first write, so entries added
    // while the writer runs wait for the next flush. A failed write is therefore logged but not
    // queued again.
    const auto programSlots = pending.programSlots;
    const auto banks = pending.banks;
    pending.clear();

    const auto write = [&] (const juce::File& file, const juce::var& document, const char* kind)
    {
        if (const auto written = writer (file, document); written.failed())
            log.push_back ({ file, SafeFile::failureLine ("Auto Save Tools could not update " + juce::String (kind)
                                                              + ": " + file.getFullPathName(),
                                                          written)
                                       + "\n" });
    };
    // Source files are recorded as absolute paths; anything else names no file.
    const auto absoluteOrEmpty = [] (const juce::String& path)
    { return juce::File::isAbsolutePath (path.trim()) ? path.trim() : juce::String(); };
    const auto bankFileOf = [&] (int bank) { return absoluteOrEmpty (library.currentLibrarianBankSourceFiles[(size_t) bank]); };
    // Reads the file afresh for each slot. With two changed slots in one bank, the second read
    // contains the first slot's update; a copy read earlier would undo it.
    const auto rewriteBankFile = [&] (int bank, int slot)
    {
        const juce::File file (bankFileOf (bank));
        auto document = readLibrarianDocumentObject (file);
        if (! isRewritableBankDocument (document))
        {
            // A file of another kind or without slots is reported and left untouched.
            log.push_back ({ file, "Auto Save Tools skipped invalid Bank file: " + file.getFullPathName() + "\n" });
            return;
        }
        updateBankDocumentForSlot (document.getDynamicObject(), library, bank, slot, live);
        write (file, document, "Bank file");
    };

    for (const auto& [bank, slot] : programSlots)
    {
        const auto b = (size_t) bank;
        const auto s = (size_t) slot;
        const auto programFile = absoluteOrEmpty (library.currentLibrarianSourceFiles[b][s]);
        const auto hasBankFile = bankFileOf (bank).isNotEmpty();

        // The bank file wins when the slot was loaded from it. Otherwise the slot's own file is
        // used, and the bank file serves only when there is none. A slot with neither path is
        // passed over without a log entry.
        if (library.currentLibrarianSourceIsBankFile[b][s] && hasBankFile)
        {
            rewriteBankFile (bank, slot);
        }
        else if (programFile.isNotEmpty())
        {
            const juce::File file (programFile);
            auto document = readLibrarianDocumentObject (file);
            if (! isRewritableSlotDocument (document))
            {
                log.push_back (
                    { file, "Auto Save Tools skipped invalid Program file: " + file.getFullPathName() + "\n" });
                continue;
            }
            // The object is shared with document, so the write below sees these changes.
            setLibrarianSlotToolProperties (document.getDynamicObject(), library, bank, slot, live);
            write (file, document, "Program file");
        }
        else if (hasBankFile)
        {
            rewriteBankFile (bank, slot);
        }
    }

    // Runs after the slots, so for a bank in both lists this read already includes the slot
    // updates written above.
    for (const auto bank : banks)
    {
        if (bankFileOf (bank).isEmpty())
            continue;
        const juce::File file (bankFileOf (bank));
        auto document = readLibrarianDocumentObject (file);
        if (! isRewritableBankDocument (document))
        {
            log.push_back ({ file, "Auto Save Tools skipped invalid Bank file: " + file.getFullPathName() + "\n" });
            continue;
        }
        updateBankDocumentNotes (document.getDynamicObject(), library, bank);
        write (file, document, "Bank file");
    }
    return log;
}
} // namespace A6Librarian
