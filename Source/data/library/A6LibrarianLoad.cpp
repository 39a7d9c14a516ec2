/*
 * Checks parsed Program and Mix documents, picks the bank a loaded document lands in, and finds
 * the Program document on disk that best suits a slot. Matching has two stages: a file is first
 * reduced to a small summary, then BestMatch tests the summary's name and scores it. The index and
 * the plain scan share the listing, the summary reader and BestMatch, so over the same files they
 * choose alike. The index keeps its summaries between refreshes, and its search touches no file,
 * so it sees the folder as the last refresh left it.
 */
#include "A6LibrarianLoad.h"

#include "data/library/A6LibrarianDocumentReader.h"
#include "data/library/A6LibrarianNames.h"
#include "data/util/FolderWalk.h"

#include <unordered_map>

namespace A6LibrarianLoad
{
namespace
{
// Built once at file scope, because making an Identifier from text looks it up in JUCE's shared
// string pool.
const juce::Identifier typeKey ("type"), schemaKey ("schema"), extensionKey ("extension"),
    mixPayloadKey ("mixPayloadBase64"), mixEncodingKey ("mixPayloadEncoding"), mixLengthKey ("mixPayloadByteLength"),
    bankNumberKey ("bankNumber"), programKey ("program"), rawLengthKey ("rawByteLength"), sysexKey ("sysexBase64"),
    parametersKey ("parameters"), nameKey ("name"), normalizedNameKey ("normalizedName");

// One constant serves the declared length, the decoded length and the number of bytes copied, so
// the three cannot drift apart.
constexpr size_t mixPayloadSize = 1024;

// A key that is absent, null or undefined gives no value at all, and an empty optional never
// equals a bank or slot number in matchScore. The whole int range is let through; whether the
// number is a real bank is not judged here.
std::optional<int> readOptionalInteger (const juce::DynamicObject& object, const juce::Identifier& key)
{
    if (! object.hasProperty (key))
        return std::nullopt;
    const auto& value = object.getProperty (key);
    if (value.isVoid() || value.isUndefined())
        return std::nullopt;
    return A6Librarian::readIntegerField (value, -1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

// The folder's Program documents in the listing's order, with the time and
// size the listing itself reports (no further look at each file).
std::vector<FolderWalk::Entry> listProgramDocuments (const juce::File& folder)
{
    return FolderWalk::filesBelow (folder, "*.a6p");
}

// An unreadable file and a readable document of another type both give no summary, so callers pass
// over them in the same way.
std::optional<ProgramDocumentSummary> readSummary (const juce::File& file)
{
    const auto read = A6Librarian::readLibrarianDocument (file, A6Librarian::programDocumentLimits);
    return read.isObject() ? summarizeProgramDocument (read.document) : std::nullopt;
}

struct BestMatch
{
    juce::File file;
    // Below the lowest score matchScore can give (10), so the first document with the right name
    // is taken whatever else it lacks.
    int score = -1;

    void consider (const ProgramDocumentSummary& summary, const juce::File& candidate, bool inSubfolder,
                   const juce::String& slotKey, int bank, int slot, const juce::String& defaultStem)
    {
        // The name is a gate, not a score: a document with the right bank and slot but another
        // name is never chosen.
        if (! matchesSlotName (summary, slotKey))
            return;
        const auto stemIsDefault = candidate.getFileNameWithoutExtension().equalsIgnoreCase (defaultStem);
        const auto candidateScore = matchScore (summary, bank, slot, stemIsDefault, inSubfolder);
        // Strictly greater, so among equal scores the first one listed stays. The choice therefore
        // depends on the order of the listing.
        if (candidateScore > score)
        {
            score = candidateScore;
            file = candidate;
        }
    }
};
} // namespace

// The tests run from the outside in and the first that fails sets the error and returns. The
// payload is filled only after the last test, so a document with an error never carries bytes.
// Callers must look at the error first, because an empty payload alone also describes a valid
// editor-only Mix.
MixDocumentCheck checkMixDocument (const juce::var& document)
{
    MixDocumentCheck check;
    const auto* object = document.getDynamicObject();
    if (object == nullptr || object->getProperty (typeKey).toString() != "mix" || ! object->getProperty (typeKey).isString())
    {
        check.error = "The selected file is not an Orvane Mix document.";
        return check;
    }

    const auto schema = object->getProperty (schemaKey).toString();
    // A missing or empty schema passes; only one that names something else is refused. The
    // extension below is treated the same way, ignoring case.
    if (schema.isNotEmpty() && schema != "a6.mix.v1")
    {
        check.error = "The selected Mix file uses an unsupported schema: " + schema;
        return check;
    }
    const auto extension = object->getProperty (extensionKey).toString();
    if (extension.isNotEmpty() && ! extension.equalsIgnoreCase (".a6m"))
    {
        check.error = "The selected Mix document does not identify itself as an .a6m file.";
        return check;
    }

    const auto base64 = object->getProperty (mixPayloadKey).toString();
    // Without payload text the document is accepted as it is, and its encoding and length fields
    // are not looked at.
    if (base64.isEmpty())
        return check;

    if (object->getProperty (mixEncodingKey).toString() != "a6-unpacked-8bit-base64")
    {
        check.error = "The Mix payload uses an unsupported encoding.";
        return check;
    }
    // Tested before decoding, so a document that declares another length is refused without the
    // work of decoding it.
    if (A6Librarian::readIntegerField (object->getProperty (mixLengthKey), -1, std::numeric_limits<int>::min(),
                                       std::numeric_limits<int>::max())
        != (int) mixPayloadSize)
    {
        check.error = "The Mix payload has an invalid declared byte length.";
        return check;
    }

    juce::MemoryOutputStream decoded;
    if (! juce::Base64::convertFromBase64 (decoded, base64))
    {
        check.error = "The Mix payload is not valid Base64 data.";
        return check;
    }
    // The declared length says nothing certain about the data, so the decoded size is tested too.
    // The signature test and the fixed-size copy below rely on it.
    if (decoded.getDataSize() != mixPayloadSize)
    {
        check.error = "The decoded Mix payload is not 1,024 bytes.";
        return check;
    }
    const auto* bytes = static_cast<const uint8_t*> (decoded.getData());
    if (bytes[0] != 0xB6 || bytes[1] != 0x0A)
    {
        check.error = "The decoded Mix payload does not have the expected A6 signature.";
        return check;
    }
    check.payload.assign (bytes, bytes + mixPayloadSize);
    return check;
}

bool isProgramDocument (const juce::var& document)
{
    const auto* object = document.getDynamicObject();
    return object != nullptr && object->getProperty (typeKey).isString()
           && object->getProperty (typeKey).toString() == "program";
}

// For a Mix with bank 1 selected, a document bank of 4 gives 4, while a document bank of 2 is of
// the wrong kind and gives 3.
int targetBank (bool mix, int selectedBank, const juce::var& documentBankNumber)
{
    const auto ofKind = [mix] (int bank) { return mix ? (bank == 3 || bank == 4) : (bank >= 0 && bank <= 2); };
    if (ofKind (selectedBank))
        return selectedBank;
    if (! documentBankNumber.isVoid() && ! documentBankNumber.isUndefined())
    {
        const auto bank = A6Librarian::readIntegerField (documentBankNumber, -1, -1, 5);
        if (ofKind (bank))
            return bank;
    }
    return mix ? 3 : 0;
}

// The order is the precedence: the first fact that holds is the one reported. A mapped dump that
// also applied 12 parameters reads " (12 editor parameters)".
juce::String loadDetail (bool mixWithPayload, int appliedParameters, bool mappedDump)
{
    if (mixWithPayload)
        return " (complete Mix payload and editor metadata)";
    if (appliedParameters > 0)
        return " (" + juce::String (appliedParameters) + " editor parameters)";
    if (mappedDump)
        return " (mapped local Program dump)";
    return " (name and tags)";
}

std::optional<ProgramDocumentSummary> summarizeProgramDocument (const juce::var& document)
{
    if (! isProgramDocument (document))
        return std::nullopt;
    const auto& object = *document.getDynamicObject();

    ProgramDocumentSummary summary;
    summary.nameOnlyKey = A6Librarian::normalizeLibraryNameKey (object.getProperty (nameKey).toString());
    // Taken as stored, without normalizing it again. A stored key in another form can still be
    // matched through nameOnlyKey.
    summary.nameKey = object.getProperty (normalizedNameKey).toString();
    if (summary.nameKey.isEmpty())
        summary.nameKey = summary.nameOnlyKey;
    summary.bankNumber = readOptionalInteger (object, bankNumberKey);
    summary.program = readOptionalInteger (object, programKey);
    // Without the field the length stays 0, which earns no size points in matchScore.
    if (object.hasProperty (rawLengthKey))
        summary.rawByteLength = A6Librarian::readIntegerField (object.getProperty (rawLengthKey), 0, 0,
                                                               std::numeric_limits<int>::max());
    // Only the presence of text is tested; the dump is not decoded here.
    summary.hasDump = object.getProperty (sysexKey).toString().isNotEmpty();
    const auto* parameters = object.getProperty (parametersKey).getArray();
    summary.hasParameters = parameters != nullptr && ! parameters->isEmpty();
    return summary;
}

// An empty slot key matches nothing; otherwise an unnamed slot would match every unnamed document.
// Either key is enough.
bool matchesSlotName (const ProgramDocumentSummary& summary, const juce::String& slotKey)
{
    return slotKey.isNotEmpty() && (summary.nameKey == slotKey || summary.nameOnlyKey == slotKey);
}

// The weights make the document's own bank and slot decisive: with the name they give 1010, while
// everything else together reaches 10 + 100 + 80 + 10 + 10 + 5 = 215.
int matchScore (const ProgramDocumentSummary& summary, int bank, int slot, bool fileStemIsDefault, bool inSubfolder)
{
    auto score = 10;
    if (summary.bankNumber == bank && summary.program == slot)
        score += 1000;
    if (fileStemIsDefault)
        score += 100;
    // A length of 19999 earns 80 and 20000 earns 20; zero or a negative length earns nothing.
    if (summary.rawByteLength >= 1 && summary.rawByteLength <= 19999)
        score += 80;
    else if (summary.rawByteLength >= 20000)
        score += 20;
    if (summary.hasDump)
        score += 10;
    if (summary.hasParameters)
        score += 10;
    if (inSubfolder)
        score += 5;
    return score;
}

//==============================================================================
void ProgramDocumentIndex::refresh (const juce::File& programsFolder)
{
    std::unordered_map<juce::String, Entry> previous;
    // Compared before the member is overwritten below. Summaries are carried over only within the
    // same folder; after a change of folder everything is read afresh.
    if (programsFolder == folder)
        for (auto& entry : entries)
            previous.emplace (entry.file.getFullPathName(), std::move (entry));
    folder = programsFolder;
    entries.clear();
    filesReadByLastRefresh = 0;

    for (const auto& listed : listProgramDocuments (programsFolder))
    {
        Entry entry;
        entry.file = listed.file;
        entry.modified = listed.modified;
        entry.size = listed.size;
        // True at any depth below the folder, false only for files directly in it.
        entry.inSubfolder = listed.file.getParentDirectory() != programsFolder;

        const auto known = previous.find (listed.file.getFullPathName());
        // Path, time and size must all agree before an old summary is reused. That includes an
        // empty one, so a file without a summary is not read again either.
        if (known != previous.end() && known->second.modified == entry.modified && known->second.size == entry.size)
        {
            entry.summary = std::move (known->second.summary);
        }
        else
        {
            entry.summary = readSummary (listed.file);
            ++filesReadByLastRefresh;
        }
        entries.push_back (std::move (entry));
    }
}

juce::File ProgramDocumentIndex::findBestMatch (const juce::String& slotKey, int bank, int slot,
                                                const juce::String& defaultStem) const
{
    BestMatch best;
    for (const auto& entry : entries)
        if (entry.summary.has_value())
            best.consider (*entry.summary, entry.file, entry.inSubfolder, slotKey, bank, slot, defaultStem);
    return best.file;
}

juce::File findBestMatchByScanning (const juce::File& programsFolder, const juce::String& slotKey, int bank, int slot,
                                    const juce::String& defaultStem)
{
    // Reads every listed document on each call and keeps nothing, unlike the index.
    BestMatch best;
    for (const auto& listed : listProgramDocuments (programsFolder))
        if (const auto summary = readSummary (listed.file))
            best.consider (*summary, listed.file, listed.file.getParentDirectory() != programsFolder, slotKey, bank,
                           slot, defaultStem);
    return best.file;
}
} // namespace A6LibrarianLoad
