/*
 * Keeps user presets as one-line JSON files, one preset per file, in a folder for each list.
 * Loading fills the lists in memory and notes in ownedFiles which file a preset came from, the
 * text this store would write for it and the file's version. The persist methods turn a whole list
 * into texts for writeFolder, which compares them with the owned files, writes what changed and
 * deletes what is gone. A list has to be loaded before it is persisted, since a file that is not
 * owned counts as foreign and is left alone. Reading problems gather in readProblems, while
 * lastWriteFailure and its reason describe the latest failed write.
 */
#include "data/presets/A6UserPresetStore.h"

#include "data/library/A6DocumentFileVersions.h"
#include "data/library/A6ExchangeDocument.h"
#include "data/library/A6LibrarianDocumentReader.h"
#include "data/util/A6Preferences.h"
#include "data/util/FolderWalk.h"
#include "data/util/JsonNumbers.h"
#include "data/util/JsonTextCheck.h"
#include "data/util/OneLineJson.h"
#include "data/util/OutsideFile.h"
#include "data/util/SafeFile.h"

#include <algorithm>
#include <cstring>

namespace A6UserPresetFiles
{
juce::String makeUserPresetFileName (const juce::String& name)
{
    // The cleaning serves the readable part only. The hash below runs over the name as given, so
    // "A/B" and "AB", which both read as "AB" here, still get different file names.
    auto readable = juce::File::createLegalFileName (name.trim());
    // Control characters would make a name no file system shows plainly.
    juce::String printable;
    for (auto p = readable.getCharPointer(); ! p.isEmpty();)
    {
        const auto c = p.getAndAdvance();
        if (c >= 0x20 && c != 0x7f)
            printable += juce::String::charToString (c);
    }
    // Cut after the control characters are gone, so they do not use up any of the 40.
    readable = printable.substring (0, 40);
    if (readable.isEmpty())
        readable = "Preset";

    // Each step multiplies by 101 and adds the character: "Ab" gives 65 * 101 + 98 = 6663.
    // Unsigned overflow wraps, so a name of any length is fine.
    juce::uint64 hash = 0;
    for (auto p = name.getCharPointer(); ! p.isEmpty();)
        hash = hash * 101u + (juce::uint64) p.getAndAdvance();

    juce::String hex;
    // Takes the lowest four bits first and puts each digit in front: 6663 becomes "1a07" and the
    // file name starts with "Ab-1a07". The loop runs once even for 0, so an empty name gives
    // "Preset-0".
    do
    {
        hex = juce::String::charToString ("0123456789abcdef"[hash & 15u]) + hex;
        hash >>= 4;
    } while (hash != 0);

    return readable + "-" + hex + fileExtension;
}

juce::String normalisePresetName (const juce::String& name)
{
    // Trimmed before the cut, so leading blanks do not count towards the length. A blank name
    // comes out empty, which the loaders take as no preset.
    return name.trim().substring (0, maximumNameLength);
}

const juce::StringArray& knownSectionIds()
{
    // The ids are also the folder names under "Sections" and are written into the files, so
    // renaming one here would turn the presets saved under the old id into files of an unknown
    // section.
    static const juce::StringArray ids { "pre-filter-mix",  "filter-2",        "post-filter-mix", "sample-and-hold",
                                         "arpeggiator-settings", "wheel-assign", "portamento",    "dynamics-env1",
                                         "dynamics-env2",   "dynamics-env3",   "wave-type-lfo1",  "wave-type-lfo2",
                                         "wave-type-lfo3" };
    return ids;
}

bool isKnownSectionId (const juce::String& sectionId)
{
    // StringArray::contains compares with case by default, so "Filter-2" is unknown.
    return knownSectionIds().contains (sectionId);
}
} // namespace A6UserPresetFiles

namespace
{
// A preset file holds a few hundred bytes and a few dozen values; anything
// near these limits is not a preset, and one at them still reads in
// milliseconds.
constexpr A6Librarian::DocumentLimits presetDocumentLimits { (size_t) 1024 * 1024, { 1024, 65536, 1000000 } };

int readInt (const juce::var& object, const char* key)
{
    // A missing or unusable number becomes 0 instead of rejecting the preset, so a partly filled
    // file still loads.
    return JsonNumbers::toInt (object.getProperty (key, {})).value_or (0);
}

juce::var pairArray (const std::vector<std::pair<int, int>>& pairs, const char* firstKey)
{
    juce::Array<juce::var> array;
    for (const auto& [first, value] : pairs)
    {
        auto element = std::make_unique<juce::DynamicObject>();
        element->setProperty (firstKey, first);
        element->setProperty ("value", value);
        // DynamicObject is reference counted and the var takes over the released pointer, so
        // nothing leaks and the caller owns nothing.
        array.add (juce::var (element.release()));
    }
    return array;
}

juce::var idPairArray (const std::vector<std::pair<juce::String, int>>& pairs)
{
    juce::Array<juce::var> array;
    for (const auto& [id, value] : pairs)
    {
        auto element = std::make_unique<juce::DynamicObject>();
        element->setProperty ("id", id);
        element->setProperty ("value", value);
        array.add (juce::var (element.release()));
    }
    return array;
}

// All three toFileText overloads end here. The result is both the content of a file and the text
// writeFolder compares to tell whether a preset has changed.
juce::String oneLine (std::unique_ptr<juce::DynamicObject> object)
{
    return OneLineJson::toString (juce::var (object.release()));
}

// A file written for another kind of preset (its "schema" or "type" says so)
// is not read as this kind.
bool namesAnotherKind (const juce::var& object, const juce::String& kind)
{
    // An absent or empty field says nothing and is accepted. For the kind "effects" the schema has
    // to start with "a6.effects-user-preset.", whatever version follows, so
    // "a6.section-user-preset.v1" belongs to another kind.
    const auto schema = object.getProperty ("schema", {});
    if (schema.isString() && schema.toString().isNotEmpty()
        && ! schema.toString().startsWith ("a6." + kind + "-user-preset."))
        return true;
    const auto type = object.getProperty ("type", {});
    return type.isString() && type.toString().isNotEmpty() && type.toString() != kind;
}

// Serves as the list's key in ownedFiles and, with a dot added, as the prefix of the envelope's
// parameter ids. Index 0 gives "env1".
juce::String envelopeKey (int envelopeIndex)
{
    return "env" + juce::String (envelopeIndex + 1);
}

// The prefix keeps section lists apart from "effects" and "env1" in ownedFiles and lets
// loadSectionUserPresets drop just its own entries.
juce::String sectionKey (const juce::String& sectionId)
{
    return "section:" + sectionId;
}
} // namespace

//==============================================================================
UserPresetStore::UserPresetStore (juce::File rootFolder)
    : root (std::move (rootFolder))
{
}

juce::File UserPresetStore::getEffectsDirectory() const
{
    return root.getChildFile ("Effects");
}

juce::File UserPresetStore::getEnvelopeUserPresetDirectory (int envelopeIndex) const
{
    return root.getChildFile ("Envelopes").getChildFile ("ENV " + juce::String (envelopeIndex + 1));
}

juce::File UserPresetStore::getSectionDirectory (const juce::String& sectionId) const
{
    // The id becomes the folder name as it stands, which is why persistSectionUserPresets checks
    // it against the known ids first.
    return root.getChildFile ("Sections").getChildFile (sectionId);
}

//==============================================================================
juce::String UserPresetStore::toFileText (const EffectsUserPreset& preset)
{
    auto object = std::make_unique<juce::DynamicObject>();
    object->setProperty ("schema", "a6.effects-user-preset.v1");
    object->setProperty ("type", "effects");
    object->setProperty ("name", preset.name);
    object->setProperty ("digitalEffect", preset.digitalEffect);
    object->setProperty ("parameters", pairArray (preset.parameters, "nrpn"));
    return oneLine (std::move (object));
}

juce::String UserPresetStore::toFileText (const EnvelopeUserPreset& preset, int envelopeIndex)
{
    auto object = std::make_unique<juce::DynamicObject>();
    object->setProperty ("schema", "a6.envelope-user-preset.v1");
    object->setProperty ("type", "envelope");
    // Counted from 1 like the folder names. loadEnvelopeUserPresets does not read it back; it goes
    // by the folder and the parameter id prefix.
    object->setProperty ("envelope", envelopeIndex + 1);
    object->setProperty ("name", preset.name);
    object->setProperty ("parameters", idPairArray (preset.parameters));
    return oneLine (std::move (object));
}

juce::String UserPresetStore::toFileText (const SectionUserPreset& preset, const juce::String& sectionId)
{
    auto object = std::make_unique<juce::DynamicObject>();
    object->setProperty ("schema", "a6.section-user-preset.v1");
    object->setProperty ("type", "section");
    object->setProperty ("section", sectionId);
    object->setProperty ("name", preset.name);
    object->setProperty ("parameters", idPairArray (preset.parameters));
    object->setProperty ("interface", pairArray (preset.interfaceValues, "nrpn"));
    return oneLine (std::move (object));
}

//==============================================================================
std::optional<EffectsUserPreset> UserPresetStore::readEffectsPreset (const juce::var& value)
{
    if (! value.isObject())
        return std::nullopt;

    EffectsUserPreset preset;
    // Only the name is required. Without a "parameters" array the preset still loads, with no
    // pairs.
    preset.name = A6UserPresetFiles::normalisePresetName (value.getProperty ("name", {}).toString());
    if (preset.name.isEmpty())
        return std::nullopt;
    preset.digitalEffect = std::clamp (readInt (value, "digitalEffect"), 0, 28);
    if (const auto* parameters = value.getProperty ("parameters", {}).getArray())
        for (const auto& element : *parameters)
        {
            if (! element.isObject())
                continue;
            const auto nrpn = readInt (element, "nrpn");
            // Drops just this pair; the rest of the preset is kept.
            if (nrpn < 0)
                continue;
            preset.parameters.emplace_back (nrpn, std::clamp (readInt (element, "value"), 0, 4095));
        }
    return preset;
}

// By full path, letters compared as upper case, so the order is the same
// whatever the file system returns.
std::vector<juce::File> UserPresetStore::sortedByPath (const juce::Array<juce::File>& files)
{
    std::vector<juce::File> sorted (files.begin(), files.end());
    std::sort (sorted.begin(), sorted.end(), [] (const juce::File& a, const juce::File& b)
               { return a.getFullPathName().toUpperCase().compare (b.getFullPathName().toUpperCase()) < 0; });
    return sorted;
}

std::vector<juce::File> UserPresetStore::listPresetFiles (const juce::File& folder)
{
    // Looks in the folder itself, not below it, and only at names that end in the preset
    // extension.
    return sortedByPath (
        folder.findChildFiles (juce::File::findFiles, false, juce::String ("*") + A6UserPresetFiles::fileExtension));
}

void UserPresetStore::skip (const juce::File& file, const juce::String& reason)
{
    readProblems.add (reason + ": " + file.getFullPathName());
}

bool UserPresetStore::canList (const juce::File& folder)
{
    // A folder that is simply absent, with no problem reported, gives false and no message, so it
    // reads as an empty list.
    const auto problem = FolderWalk::problemListing (folder);
    if (problem.isEmpty())
        return folder.isDirectory();
    // The loaders ask about the root again and again, the envelope loader up to three times, so
    // the same line is added only once.
    readProblems.addIfNotAlreadyThere ("The user presets folder " + folder.getFullPathName() + " cannot be read: "
                                       + problem + ". The presets kept there are not shown.");
    return false;
}

juce::var UserPresetStore::readPresetFile (const juce::File& file, const juce::String& kind,
                                          A6DocumentFileVersions::Version& version)
{
    // Taken before the content is read. If another program replaces the file in between, the noted
    // version is the older one and keepOtherVersion later sees a difference instead of missing it.
    version = A6DocumentFileVersions::versionOf (file);
    auto read = A6Librarian::readLibrarianDocument (file, presetDocumentLimits);
    if (! read.isObject())
    {
        // A skipped file gets a line in readProblems but no entry in ownedFiles, so writeFolder
        // neither overwrites nor deletes it.
        skip (file, "Skipped user preset file that could not be read");
        return {};
    }
    if (namesAnotherKind (read.document, kind))
    {
        skip (file, "Skipped user preset file of another kind");
        return {};
    }
    return read.document;
}

void UserPresetStore::loadEffectsUserPresets (juce::PropertySet* settings, const SaveSettings& saveSettings)
{
    effectsUserPresets.clear();
    auto& owned = ownedFiles["effects"];
    owned.clear();

    const auto folder = getEffectsDirectory();
    // The root is asked first, so an unreadable root is reported once as itself and the folder
    // below is not tried.
    if (canList (root) && canList (folder))
        for (const auto& file : listPresetFiles (folder))
        {
            A6DocumentFileVersions::Version version;
            const auto object = readPresetFile (file, "effects", version);
            if (! object.isObject())
                continue;
            if (auto preset = readEffectsPreset (object))
            {
                // The text is made from the preset as read, not copied from the file. A file
                // holding 5000 is read as 4095 and still counts as unchanged, so it is left as it
                // is until the preset itself changes.
                owned.push_back ({ file, toFileText (*preset), version });
                effectsUserPresets.push_back (std::move (*preset));
            }
        }

    // The presets an older release kept inside the settings move into files
    // once; the settings keep them until the files are known to hold them.
    if (! effectsUserPresets.empty() || settings == nullptr)
        return;
    const auto legacyText = settings->getValue (A6Preferences::Keys::legacyEffectsUserPresets, {});
    if (legacyText.trim().isEmpty())
        return;
    // The text is checked against the limits for preset files before JSON::parse builds anything
    // from it.
    if (const auto check = JsonTextCheck::check (legacyText, presetDocumentLimits.json); check.problem.isNotEmpty())
    {
        readProblems.add ("The effects user presets kept in the settings could not be read: " + check.problem);
        return;
    }
    const auto legacy = juce::JSON::parse (legacyText);
    if (const auto* elements = legacy.getArray())
        for (const auto& element : *elements)
            if (auto preset = readEffectsPreset (element))
                effectsUserPresets.push_back (std::move (*preset));
    if (effectsUserPresets.empty())
        return;

    // On failure the presets stay in the list for this session and the settings entry is not
    // touched.
    if (! persistEffectsUserPresets())
    {
        readProblems.add (SafeFile::failureLine (
            "Could not move the effects user presets out of the settings; they stay there: "
                + lastWriteFailure.getFullPathName(),
            lastWriteFailureReason));
        return;
    }

    // A second store on the same root reads back what is really on disk. Null settings keep it
    // from entering this move itself. The two lists are compared by their size.
    UserPresetStore check (root);
    check.loadEffectsUserPresets (nullptr, {});
    if (check.effectsUserPresets.size() != effectsUserPresets.size())
    {
        readProblems.add ("The effects user presets moved out of the settings did not read back; they stay there: "
                          + folder.getFullPathName());
        return;
    }
    // The last step on purpose: until here the settings still hold every one of the moved presets.
    settings->removeValue (A6Preferences::Keys::legacyEffectsUserPresets);
    if (saveSettings)
        saveSettings();
}

void UserPresetStore::loadEnvelopeUserPresets()
{
    for (int e = 0; e < 3; ++e)
    {
        auto& list = envelopeUserPresets[(size_t) e];
        list.clear();
        auto& owned = ownedFiles[envelopeKey (e)];
        owned.clear();

        const auto folder = getEnvelopeUserPresetDirectory (e);
        // Goes on to the next envelope, so one missing folder does not hide the presets of the
        // others. The list was cleared above and stays empty.
        if (! canList (root) || ! canList (folder))
            continue;
        const auto prefix = envelopeKey (e) + ".";
        for (const auto& file : listPresetFiles (folder))
        {
            A6DocumentFileVersions::Version version;
            const auto object = readPresetFile (file, "envelope", version);
            if (! object.isObject())
                continue;
            EnvelopeUserPreset preset;
            preset.name = A6UserPresetFiles::normalisePresetName (object.getProperty ("name", {}).toString());
            if (preset.name.isEmpty())
                continue;
            if (const auto* parameters = object.getProperty ("parameters", {}).getArray())
                for (const auto& element : *parameters)
                {
                    if (! element.isObject())
                        continue;
                    const auto id = element.getProperty ("id", {}).toString();
                    // For ENV 2 only ids starting with "env2." are taken, so a file copied over
                    // from another envelope's folder loads with its name but without foreign
                    // parameters.
                    if (id.startsWith (prefix))
                        preset.parameters.emplace_back (id, readInt (element, "value"));
                }
            owned.push_back ({ file, toFileText (preset, e), version });
            list.push_back (std::move (preset));
        }
    }
}

void UserPresetStore::loadSectionUserPresets()
{
    sectionUserPresets.clear();
    // Clears the ownership of section files only; the effects and envelope entries belong to the
    // other loaders. Taking the iterator that erase returns keeps the loop valid.
    for (auto it = ownedFiles.begin(); it != ownedFiles.end();)
        it = it->first.startsWith ("section:") ? ownedFiles.erase (it) : std::next (it);

    const auto sections = root.getChildFile ("Sections");
    if (! canList (root) || ! canList (sections))
        return;

    // Every subfolder is visited, whatever its name, and an unreadable one is reported and passed
    // over without ending the load.
    for (const auto& folder : sortedByPath (sections.findChildFiles (juce::File::findDirectories, false)))
        for (const auto& file : canList (folder) ? listPresetFiles (folder) : std::vector<juce::File>())
        {
            A6DocumentFileVersions::Version version;
            const auto object = readPresetFile (file, "section", version);
            if (! object.isObject())
                continue;
            // The document's own section decides its list; one that is not a
            // section with presets never names a folder, so the file stays.
            const auto sectionId = object.getProperty ("section", {}).toString();
            SectionUserPreset preset;
            preset.name = A6UserPresetFiles::normalisePresetName (object.getProperty ("name", {}).toString());
            if (sectionId.isEmpty() || preset.name.isEmpty())
                continue;
            if (! A6UserPresetFiles::isKnownSectionId (sectionId))
            {
                skip (file, "Skipped user preset file for the unknown section \"" + sectionId + "\"");
                continue;
            }
            if (const auto* parameters = object.getProperty ("parameters", {}).getArray())
                for (const auto& element : *parameters)
                    if (element.isObject())
                        preset.parameters.emplace_back (element.getProperty ("id", {}).toString(),
                                                        readInt (element, "value"));
            if (const auto* values = object.getProperty ("interface", {}).getArray())
                for (const auto& element : *values)
                    if (element.isObject())
                        preset.interfaceValues.emplace_back (readInt (element, "nrpn"), readInt (element, "value"));

            // A file lying in another section's folder is owned by the list its document names. It
            // stays there while unchanged; once the preset changes, writeFolder writes it into the
            // right folder and removes this one.
            ownedFiles[sectionKey (sectionId)].push_back ({ file, toFileText (preset, sectionId), version });
            sectionUserPresets[sectionId].push_back (std::move (preset));
        }
}

//==============================================================================
bool UserPresetStore::persistEffectsUserPresets()
{
    // Two parallel arrays: texts[i] is what goes into the file and names[i] decides what the file
    // is called.
    juce::StringArray texts, names;
    for (const auto& preset : effectsUserPresets)
    {
        texts.add (toFileText (preset));
        names.add (preset.name);
    }
    return writeFolder ("effects", getEffectsDirectory(), texts, names);
}

bool UserPresetStore::persistEnvelopeUserPresets (int envelopeIndex)
{
    if (envelopeIndex < 0 || envelopeIndex > 2)
        return false;
    juce::StringArray texts, names;
    for (const auto& preset : envelopeUserPresets[(size_t) envelopeIndex])
    {
        texts.add (toFileText (preset, envelopeIndex));
        names.add (preset.name);
    }
    return writeFolder (envelopeKey (envelopeIndex), getEnvelopeUserPresetDirectory (envelopeIndex), texts, names);
}

bool UserPresetStore::persistSectionUserPresets (const juce::String& sectionId)
{
    // Has to come before sectionUserPresets[sectionId], which would add an empty list for a new
    // key, and before the id is used as a folder name.
    if (! A6UserPresetFiles::isKnownSectionId (sectionId))
    {
        lastWriteFailure = getSectionDirectory ("_unknown section_");
        lastWriteFailureReason = "the section is unknown";
        return false;
    }
    juce::StringArray texts, names;
    for (const auto& preset : sectionUserPresets[sectionId])
    {
        texts.add (toFileText (preset, sectionId));
        names.add (preset.name);
    }
    return writeFolder (sectionKey (sectionId), getSectionDirectory (sectionId), texts, names);
}

bool UserPresetStore::writeFolder (const juce::String& listKey, const juce::File& folder, const juce::StringArray& texts,
                                   const juce::StringArray& names)
{
    // Asks isDirectory again after making the folder, so a reported success without a usable
    // folder also counts as a failure.
    if (! folder.isDirectory() && (folder.createDirectory().failed() || ! folder.isDirectory()))
    {
        lastWriteFailure = folder;
        lastWriteFailureReason = "the folder could not be made";
        return false;
    }

    auto& owned = ownedFiles[listKey];
    // kept[j] means owned file j is accounted for and must not be reused or deleted. placed[i]
    // means preset i already has its file. next gathers what will be owned afterwards.
    std::vector<bool> kept (owned.size(), false);
    std::vector<OwnedFile> next;
    std::vector<bool> placed ((size_t) texts.size(), false);

    // A preset whose file already holds it keeps that file untouched.
    for (int i = 0; i < texts.size(); ++i)
        for (size_t j = 0; j < owned.size(); ++j)
            if (! kept[j] && owned[j].text == texts[i] && owned[j].file.existsAsFile())
            {
                // Marking the file lets two identical presets claim two files instead of sharing
                // one. This pass ends before any write, so a changed preset cannot take the file
                // of an unchanged one.
                kept[j] = true;
                placed[(size_t) i] = true;
                next.push_back (owned[j]);
                break;
            }

    const auto isTaken = [&next] (const juce::File& file)
    {
        return std::any_of (next.begin(), next.end(), [&file] (const OwnedFile& f) { return f.file == file; });
    };
    // -1 stands for a file this list does not own, which must not be overwritten.
    const auto ownedIndex = [&owned] (const juce::File& file) -> int
    {
        for (size_t j = 0; j < owned.size(); ++j)
            if (owned[j].file == file)
                return (int) j;
        return -1;
    };
    // An owned file another program replaced or changed since this store
    // read or wrote it: its version is kept beside it, and said.
    const auto keepOtherVersion = [this] (const OwnedFile& file)
    {
        // Nothing is copied when no version was noted, when no regular file is there, or when the
        // file is still the one this store knows.
        if (file.version.isEmpty() || ! OutsideFile::isRegularFile (file.file)
            || A6DocumentFileVersions::holds (file.file, file.version))
            return juce::Result::ok();
        juce::File made;
        const auto copied = A6Librarian::keepOtherVersionOf (file.file, &made);
        // Reported whenever a copy was made, even if the step as a whole returns a failure.
        if (made != juce::File())
            keptAsideLines.add (A6Librarian::describeOtherVersionKept (file.file, made));
        return copied;
    };

    bool failed = false;
    for (int i = 0; i < texts.size(); ++i)
    {
        if (placed[(size_t) i])
            continue;

        // Its name's file, or "-2", "-3" .. beside it when that one belongs
        // to another preset or to a file this store never read.
        const auto fileName = A6UserPresetFiles::makeUserPresetFileName (names[i]);
        // The extension comes off so the number lands before it: a name whose file is "Ab-1a07"
        // plus extension tries "Ab-1a07-2" next.
        const auto stem = fileName.dropLastCharacters ((int) std::strlen (A6UserPresetFiles::fileExtension));
        juce::File target;
        for (int n = 1; n < 10000 && target == juce::File(); ++n)
        {
            const auto candidate = folder.getChildFile (
                (n == 1 ? stem : stem + "-" + juce::String (n)) + A6UserPresetFiles::fileExtension);
            if (isTaken (candidate))
                continue;
            const auto index = ownedIndex (candidate);
            // An owned file may be reused as long as no preset has claimed it, so a preset with
            // new values but the same name is rewritten in place. A file that is not owned rules
            // its name out just by existing.
            const auto free = index >= 0 ? ! kept[(size_t) index] && ! candidate.isDirectory() : ! candidate.exists();
            if (free)
                target = candidate;
        }

        if (target == juce::File())
        {
            // One failed preset does not stop the others: the loop goes on, and the flag later
            // blocks the deletions.
            failed = true;
            lastWriteFailure = folder.getChildFile (fileName);
            lastWriteFailureReason = "no free file name was found";
            continue;
        }

        const auto index = ownedIndex (target);
        // The backup is the last whole preset: a file damaged since this store
        // read it never replaces it, and is kept aside instead.
        auto keepBackup = OutsideFile::isRegularFile (target);
        auto keptAside = juce::Result::ok();
        // For a new file keepBackup is already false, so the unreadable result of a missing target
        // does not count as damage.
        if (const auto read = A6Librarian::readLibrarianDocument (target, presetDocumentLimits);
            keepBackup && ! read.isObject())
        {
            keepBackup = false;
            juce::File made;
            keptAside = A6Librarian::keepUnreadableCopyOf (target, &made);
            if (made != juce::File())
                keptAsideLines.add (A6Librarian::describeUnreadableFileKept ("The file", target, read.problem, made));
        }
        else if (index >= 0)
        {
            keptAside = keepOtherVersion (owned[(size_t) index]);
        }
        // The copy has to succeed before the target is touched; otherwise the old content would be
        // lost with the write below.
        if (keptAside.failed())
        {
            failed = true;
            lastWriteFailure = target;
            lastWriteFailureReason = keptAside.getErrorMessage();
            continue;
        }
        if (const auto written = SafeFile::replaceWithText (target, texts[i], keepBackup); written.failed())
        {
            failed = true;
            lastWriteFailure = target;
            lastWriteFailureReason = written.getErrorMessage();
            continue;
        }
        // Without this the loop below would take the rewritten file for that of a removed preset
        // and delete it.
        if (index >= 0)
            kept[(size_t) index] = true;
        // The version is read after the write, so the next save recognises the file as this
        // store's own and does not set a copy aside.
        next.push_back ({ target, texts[i], A6DocumentFileVersions::versionOf (target) });
    }

    // The files of presets that are gone; kept when anything failed, so a
    // preset is never left without a file.
    for (size_t j = 0; j < owned.size(); ++j)
    {
        if (kept[j])
            continue;
        // A renamed preset ends here too: its new name gave it a new file, and the old one goes
        // only after that was written. A deletion that fails sets the flag, so the remaining ones
        // are skipped.
        if (! failed && owned[j].file.existsAsFile())
        {
            const auto keptAside = keepOtherVersion (owned[j]);
            if (keptAside.failed() || ! owned[j].file.deleteFile())
            {
                failed = true;
                lastWriteFailure = owned[j].file;
                lastWriteFailureReason = keptAside.failed() ? keptAside.getErrorMessage()
                                                            : "the file of a removed preset could not be deleted";
            }
        }
        // A file that is still there stays owned, so a later save can try to remove it again.
        if (owned[j].file.existsAsFile())
            next.push_back (owned[j]);
    }

    // Taken over after a failure as well, so the files that were written are known and the next
    // save repeats only what is still open.
    owned = std::move (next);
    return ! failed;
}
