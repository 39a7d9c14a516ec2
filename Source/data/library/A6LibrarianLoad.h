#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>
#include <optional>
#include <vector>

// LOAD PROGRAM and LOAD MIX as rules: what a Mix document must hold, which
// bank a loaded document lands in, the detail of the log line, and the
// matcher that finds a Program document on disk for a slot without data of
// its own. Pure functions and one index of the "Programs" folder.
namespace A6LibrarianLoad
{
//==== Mix documents ===========================================================
struct MixDocumentCheck
{
    // Empty when the document loads; else the sentence for the log.
    juce::String error;
    // The 1,024-byte Mix payload; empty for an editor-only Mix.
    std::vector<uint8_t> payload;
};
MixDocumentCheck checkMixDocument (const juce::var& document);

// An object whose "type" is exactly "program".
bool isProgramDocument (const juce::var& document);

//==== Target and log ==========================================================
// The selected bank when it is of the document's kind (0..2 Program, 3..4
// Mix), else the document's "bankNumber" when it is, else USER or MIX (USER).
int targetBank (bool mix, int selectedBank, const juce::var& documentBankNumber);

// " (complete Mix payload and editor metadata)", " (<n> editor parameters)",
// " (mapped local Program dump)" or " (name and tags)".
juce::String loadDetail (bool mixWithPayload, int appliedParameters, bool mappedDump);

//==== The matcher =============================================================
// What the matcher keeps of one Program document.
struct ProgramDocumentSummary
{
    juce::String nameKey;     // "normalizedName", else the key of "name"
    juce::String nameOnlyKey; // the key of "name"
    std::optional<int> bankNumber;
    std::optional<int> program;
    juce::int64 rawByteLength = 0;
    bool hasDump = false;
    bool hasParameters = false;
};
// None unless the document is a Program document.
std::optional<ProgramDocumentSummary> summarizeProgramDocument (const juce::var& document);

bool matchesSlotName (const ProgramDocumentSummary& summary, const juce::String& slotKey);

// The score of a matching document for the slot: 10 for the name, 1000 for
// its own bank and slot, 100 for the slot's default file stem, 80 or 20 by
// its raw length, 10 for a dump, 10 for parameters, 5 below a subfolder.
int matchScore (const ProgramDocumentSummary& summary, int bank, int slot, bool fileStemIsDefault,
                bool inSubfolder);

// The Program documents of a "Programs" folder and its subfolders (no link
// to a folder is followed; a link to a document counts), in the folder
// listing's order, read once: a refresh lists the folder again and
// reads only the files that are new or whose time or size changed; files
// that cannot be read are remembered as such until they change.
class ProgramDocumentIndex
{
public:
    void refresh (const juce::File& programsFolder);

    // The best document for the slot (the first listed among equal scores);
    // a file with an empty path when none matches. `refresh` first.
    juce::File findBestMatch (const juce::String& slotKey, int bank, int slot, const juce::String& defaultStem) const;

    // How many files the last refresh had to read.
    int getFilesReadByLastRefresh() const noexcept { return filesReadByLastRefresh; }

    struct Entry
    {
        juce::File file;
        juce::Time modified;
        juce::int64 size = 0;
        bool inSubfolder = false;
        std::optional<ProgramDocumentSummary> summary;
    };

private:
    juce::File folder;
    std::vector<Entry> entries;
    int filesReadByLastRefresh = 0;
};

// The same choice without an index: every document read now.
juce::File findBestMatchByScanning (const juce::File& programsFolder, const juce::String& slotKey, int bank, int slot,
                                    const juce::String& defaultStem);
} // namespace A6LibrarianLoad
