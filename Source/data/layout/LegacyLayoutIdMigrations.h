#pragma once

#include "data/layout/LayoutOverrideModel.h"
#include "data/layout/LayoutTargetIds.h"

#include <array>
#include <vector>

// Layouts saved by earlier versions keep overrides under ids the window no
// longer registers: automatic ids of elements that now have names of their
// own, the CROUTES button's old place in the bottom bar, and the MIDI CONTROL
// captions before they had single and dual variants. These steps run inside
// every registration pass and bring such overrides over to the current ids in
// the store; a later save writes them under the new ids. None records undo.
namespace LegacyLayoutIds
{
struct Rename
{
    const char* legacyId;
    const char* newId;
};

// The tables, in the order they apply (generated source).
extern const std::array<Rename, 33> filtersRenames;
extern const std::array<const char*, 1> filtersCleared;
extern const std::array<Rename, 56> effectsRenames;
extern const std::array<const char*, 3> effectsCleared;
extern const std::array<Rename, 126> performanceCopies;
extern const Rename croutesRename;

// Two x positions closer than this count as lined up.
inline constexpr int midiControlAlignmentTolerance = 5;

// While the FILTERS page is shown: each row moves the older id's overrides to
// the new id (an entry the new id already has wins), then the retired id is
// cleared.
void migrateLegacyFiltersLayoutOverrides (LayoutOverrideModel& model);

// While the EFFECTS page is shown, the same over the effects table. Two pairs
// of rows share a new id; the earlier row's entries win.
void migrateLegacyEffectsLayoutOverrides (LayoutOverrideModel& model);

// On every pass, for the top pane and then the bottom pane: clears the four
// retired single ids, takes the text off the caption variants (a caption's
// text comes from its controller), and clears the four dual items when a
// layout stored their captions crossed over the selectors.
void migrateMidiControlVariantLayoutOverridesIfNeeded (LayoutOverrideModel& model);

// The id's style without its text, every other field kept; a style left
// with no field disappears.
void removeStyleTextOverride (LayoutOverrideModel& model, const juce::String& id);

// The controller caption lines up with the secondary selector and the
// secondary caption with the controller selector, and neither with its own.
bool midiControlCaptionsCrossed (int controllerLabelX, int controllerX, int secondaryLabelX, int secondaryX);

// While the PERFORMANCE page is shown: each row copies the older id's bounds
// and style to the new id where it has none of that kind, and leaves the
// older id's entries in place. Then the CROUTES button takes the overrides of
// its old bottom-bar id the same way, and the old id is cleared.
void migrateLegacyPerformanceLayoutOverrides (LayoutOverrideModel& model);

// Every id the steps retire, as the committed id list writes it: renamed
// rows in table order, then the cleared ids.
std::vector<LayoutTargetIds::RetiredId> retiredIds();
} // namespace LegacyLayoutIds
