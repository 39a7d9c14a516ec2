/*
 * Carries a tag hash export from the library's tagged slots to a saved file and its closing
 * message. planExport comes first and fixes the candidates and the banks to read; once the caller
 * has done those reads, collectRecords looks up each dump again and builds the records and
 * counters. Both use checkDump, so a dump that spares a bank read in the plan is judged by the
 * same test when collected. State travels only through arguments and results.
 */
#include "data/library/A6TagHashExportRun.h"

#include "data/library/A6LibrarianDocuments.h"
#include "data/library/A6LibrarianNames.h"
#include "data/library/A6ProgramTagAssociations.h"
#include "data/util/OneLineJson.h"
#include "data/util/SafeFile.h"

namespace A6TagHashExport
{
namespace
{
// The slot's dump can be exported as it is: it fingerprints and carries the
// name the library gives the slot.
enum class DumpState
{
    unavailable,
    mismatched,
    usable,
};

DumpState checkDump (const juce::MemoryBlock& dump, const juce::String& slotName,
                     A6ProgramTagAssociations::ProgramFingerprints& fingerprints)
{
    // Filled in whatever the result, but callers use the fingerprints only after usable.
    fingerprints = A6ProgramTagAssociations::computeProgramFingerprints (dump);
    if (fingerprints.programPayloadSha256.isEmpty() || fingerprints.nameNeutralPayloadSha256.isEmpty())
        return DumpState::unavailable;
    const auto libraryKey = A6Librarian::normalizeLibraryNameKey (slotName);
    const auto dumpKey = A6Librarian::normalizeLibraryNameKey (A6Librarian::getProgramDumpName (dump));
    // Two empty keys would compare equal, so a nameless slot and a nameless dump need the empty
    // tests to count as mismatched.
    if (libraryKey.isEmpty() || dumpKey.isEmpty() || libraryKey != dumpKey)
        return DumpState::mismatched;
    return DumpState::usable;
}
} // namespace

Plan planExport (const A6Library& library, const DumpLookup& dumps)
{
    Plan plan;
    for (int bank = 0; bank < A6Library::programBankCount; ++bank)
    {
        // One slot without a usable dump is enough to have the whole bank read. The slot loop
        // still runs to its end, because the later slots must become candidates too.
        auto needsRead = false;
        for (int slot = 0; slot < A6Library::slotCount; ++slot)
        {
            const auto tags = exportableTags (library.currentProgramTags[(size_t) bank][(size_t) slot]);
            if (tags.isEmpty())
                continue;
            const auto& name = library.currentProgramNames[(size_t) bank][(size_t) slot];
            plan.candidates.push_back ({ bank, slot, name, tags });

            juce::MemoryBlock dump;
            A6ProgramTagAssociations::ProgramFingerprints fingerprints;
            if (! dumps (bank, slot, dump) || checkDump (dump, name, fingerprints) != DumpState::usable)
                needsRead = true;
        }
        if (needsRead)
            plan.banks.push_back (bank);
    }
    return plan;
}

Outcome collectRecords (const std::vector<TagHashExportCandidate>& candidates, const DumpLookup& dumps)
{
    Outcome outcome;
    // Each candidate ends in exactly one counter: with 10 candidates, 1 unavailable, 2 mismatched
    // and 2 duplicates, 5 records remain.
    outcome.summary.taggedProgramSlots = (int) candidates.size();
    for (const auto& candidate : candidates)
    {
        juce::MemoryBlock dump;
        if (! dumps (candidate.bank, candidate.program, dump))
        {
            ++outcome.summary.skippedUnavailable;
            continue;
        }
        A6ProgramTagAssociations::ProgramFingerprints fingerprints;
        // The dump is compared with the name stored in the plan, not with the library's present
        // one. Inside this switch, continue moves on to the next candidate, while break goes on to
        // add the record.
        switch (checkDump (dump, candidate.name, fingerprints))
        {
            case DumpState::unavailable:
                ++outcome.summary.skippedUnavailable;
                continue;
            case DumpState::mismatched:
                ++outcome.summary.skippedMismatched;
                continue;
            case DumpState::usable:
                break;
        }
        if (addProgramRecord (outcome.records, fingerprints.programPayloadSha256, fingerprints.nameNeutralPayloadSha256,
                              candidate.tags))
            ++outcome.summary.duplicateProgramSlots;
    }
    outcome.summary.exportedProgramRecords = (int) outcome.records.size();
    return outcome;
}

juce::Result writeExportFile (const juce::File& file, const juce::var& document)
{
    // The folder is only checked here, not created, so the caller makes it beforehand.
    if (! file.getParentDirectory().isDirectory())
        return juce::Result::fail ("its folder could not be made");
    const auto text = OneLineJson::write (document);
    return SafeFile::replaceWithData (file, text.getData(), text.getSize());
}

juce::String describeSavedExport (const Summary& summary, bool cancelled, const juce::File& file)
{
    return juce::String (cancelled ? "The collection was cancelled, and the available results were saved."
                                   : "The tag hash file was created successfully.")
           + "\n\nExported unique Programs: " + juce::String (summary.exportedProgramRecords)
           + "\nDuplicate Program slots merged: " + juce::String (summary.duplicateProgramSlots)
           + "\nSkipped because complete data was unavailable: " + juce::String (summary.skippedUnavailable)
           + "\nSkipped because the Program did not match its librarian slot: "
           + juce::String (summary.skippedMismatched) + "\n\n" + file.getFullPathName();
}
} // namespace A6TagHashExport
