#pragma once

#include "data/library/A6DocumentFileVersions.h"

#include <juce_core/juce_core.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

// The user presets of the effects page, of each envelope and of each panel
// section. Every preset is mirrored as one small JSON file ending in
// ".a6preset" under the user-presets root:
//   Effects/                      the effects presets
//   Envelopes/ENV 1 .. ENV 3/     the presets of each envelope
//   Sections/<section id>/        the presets of one section
// The lists in memory are the truth while the window lives; every change is
// followed by the writer of the one folder it touched.

// A named snapshot of the effects page: the digital effect (0..28) and the
// interface values (NRPN, 0..4095) of the analog distortion and the grid.
struct EffectsUserPreset
{
    juce::String name;
    int digitalEffect = 0;
    std::vector<std::pair<int, int>> parameters;
};

// A named snapshot of one envelope: (parameter id, raw value) pairs whose ids
// all start with "env<n>.".
struct EnvelopeUserPreset
{
    juce::String name;
    std::vector<std::pair<juce::String, int>> parameters;
};

// A named snapshot of one panel section: its parameters and the interface
// values (NRPN, value) of its settings that have no parameter row.
struct SectionUserPreset
{
    juce::String name;
    std::vector<std::pair<juce::String, int>> parameters;
    std::vector<std::pair<int, int>> interfaceValues;
};

namespace A6UserPresetFiles
{
inline constexpr const char* fileExtension = ".a6preset";
inline constexpr int maximumNameLength = 24;

// "<readable part>-<hash>.a6preset": the trimmed name without the characters
// no file name may hold (and without control characters), cut to 40
// characters ("Preset" when nothing is left), then the 64-bit hash of the
// name exactly as given, in lower-case hexadecimal. Always one path
// component.
juce::String makeUserPresetFileName (const juce::String& name);

// The preset name rule of every reader and save: trimmed, then cut to its
// first 24 characters.
juce::String normalisePresetName (const juce::String& name);

// The thirteen sections that have presets, in the order of their buttons
// ("pre-filter-mix" .. "portamento"), then "dynamics-env1..3" and
// "wave-type-lfo1..3". A section id that is not one of these never names a
// folder.
const juce::StringArray& knownSectionIds();
bool isKnownSectionId (const juce::String& sectionId);

// The list operations the overlays' commands share.
template <typename Preset>
juce::StringArray namesOf (const std::vector<Preset>& list)
{
    juce::StringArray names;
    for (const auto& preset : list)
        names.add (preset.name);
    return names;
}

// A save: the first preset whose name equals the new one ignoring case is
// replaced in place (taking the new letter case), else the preset is
// appended. Returns its position.
template <typename Preset>
int replaceOrAppendByName (std::vector<Preset>& list, Preset preset)
{
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].name.equalsIgnoreCase (preset.name))
        {
            list[i] = std::move (preset);
            return (int) i;
        }
    list.push_back (std::move (preset));
    return (int) list.size() - 1;
}

// A confirmed delete: removes the first preset of exactly that name and
// returns the position to select afterwards (-1 once the list is empty);
// nothing when no preset has that name any more.
template <typename Preset>
std::optional<int> removeByName (std::vector<Preset>& list, const juce::String& name)
{
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].name == name)
        {
            list.erase (list.begin() + (std::ptrdiff_t) i);
            return list.empty() ? -1 : std::min ((int) i, (int) list.size() - 1);
        }
    return std::nullopt;
}
} // namespace A6UserPresetFiles

class UserPresetStore
{
public:
    // The settings the legacy move reads and removes the legacy key from,
    // and the call that writes them at once.
    using SaveSettings = std::function<void()>;

    explicit UserPresetStore (juce::File rootFolder);

    const juce::File& getRootDirectory() const noexcept { return root; }
    juce::File getEffectsDirectory() const;
    // "Envelopes/ENV <index + 1>"; callers pass 0..2.
    juce::File getEnvelopeUserPresetDirectory (int envelopeIndex) const;
    juce::File getSectionDirectory (const juce::String& sectionId) const;

    std::vector<EffectsUserPreset> effectsUserPresets;
    std::array<std::vector<EnvelopeUserPreset>, 3> envelopeUserPresets;
    std::map<juce::String, std::vector<SectionUserPreset>> sectionUserPresets;

    //==== Start-up readers, in the order effects, envelopes, sections ======
    // Each starts from an empty list. Files that cannot be read, that belong
    // to another kind or name an unknown section stay on disk untouched and
    // add a line to `readProblems`.
    void loadEffectsUserPresets (juce::PropertySet* settings, const SaveSettings& saveSettings);
    void loadEnvelopeUserPresets();
    void loadSectionUserPresets();
    // One line per skipped file, for the start-up log (no line breaks).
    juce::StringArray readProblems;

    //==== Writers ===========================================================
    // Each rewrites the folder of one list: a preset whose file already holds
    // it is left alone, a changed or new one is written (the previous content
    // kept as "<file>.bak", or, when it no longer reads, kept aside as
    // "<file>.unreadable-<stamp>" with the ".bak" left), and the files of
    // presets that are gone are deleted. Only files this store read or wrote
    // are ever replaced or deleted; one that another program (another
    // instance sharing the folder) replaced or changed since is first kept
    // beside it as "<file>.other-version-<stamp>". Returns false when a file
    // could not be written (nothing is deleted then); `lastWriteFailure`
    // names the file and `lastWriteFailureReason` says why (SafeFile's words).
    bool persistEffectsUserPresets();
    bool persistEnvelopeUserPresets (int envelopeIndex);
    // Refuses a section id that is not one of the thirteen.
    bool persistSectionUserPresets (const juce::String& sectionId);
    juce::File lastWriteFailure;
    juce::String lastWriteFailureReason;
    // A line for the log for each file the writers kept aside, with its line
    // break; the caller empties it.
    juce::StringArray keptAsideLines;

    // The per-object step of the effects reader, also applied to each element
    // of the legacy array: a preset, or nothing for a value that is not an
    // object or has an empty name.
    static std::optional<EffectsUserPreset> readEffectsPreset (const juce::var& value);

    // The JSON text a writer puts into a preset's file, on one line.
    static juce::String toFileText (const EffectsUserPreset& preset);
    static juce::String toFileText (const EnvelopeUserPreset& preset, int envelopeIndex);
    static juce::String toFileText (const SectionUserPreset& preset, const juce::String& sectionId);

private:
    // A file this store read a preset from or wrote one to, with the text it
    // would write for that preset and the file's version then
    // (A6DocumentFileVersions::versionOf).
    struct OwnedFile
    {
        juce::File file;
        juce::String text;
        A6DocumentFileVersions::Version version;
    };

    bool writeFolder (const juce::String& listKey, const juce::File& folder, const juce::StringArray& texts,
                      const juce::StringArray& names);
    static std::vector<juce::File> sortedByPath (const juce::Array<juce::File>& files);
    static std::vector<juce::File> listPresetFiles (const juce::File& folder);
    // The file's JSON object, or nothing (and a line in readProblems) when it
    // cannot be read or its "schema" or "type" names another kind. `version`
    // is the file's version taken before it was read.
    juce::var readPresetFile (const juce::File& file, const juce::String& kind, A6DocumentFileVersions::Version& version);
    void skip (const juce::File& file, const juce::String& reason);
    // The folder is there to be listed; one that cannot be (see
    // FolderWalk::problemListing) adds a line to `readProblems` (once until
    // they are taken) and lists nothing.
    bool canList (const juce::File& folder);

    juce::File root;
    // By list ("effects", "env1".., "section:<id>"): the files that hold its
    // presets. A writer replaces or deletes only these.
    std::map<juce::String, std::vector<OwnedFile>> ownedFiles;
};
