/*
 * Rewrites override entries of a LayoutOverrideModel in place, so that what is stored under older
 * ids ends up under current ones or goes away. The filters and effects steps walk a rename table
 * and then a list of ids to clear, the performance step copies instead of moving, and the MIDI
 * control step decides by stored x positions. The functions share no state but the model handed
 * in. retiredIds reads the same tables and suffix lists that drive the steps, so a row added to
 * one of them is reported as well.
 */
#include "data/layout/LegacyLayoutIdMigrations.h"

#include <cstdlib>
#include <optional>

namespace LegacyLayoutIds
{
namespace
{
// Bounds and style are separate entries; an id that holds just one of them still has to be
// cleared.
bool hasAnyLegacyOverride (const LayoutOverrideModel& model, const juce::String& id)
{
    return model.hasOverride (id) || model.hasStyleOverride (id);
}

std::optional<LayoutRect> storedBoundsOf (const LayoutOverrideModel& model, const juce::String& id)
{
    if (const auto found = model.boundsOverrides.find (id); found != model.boundsOverrides.end())
        return found->second;
    return std::nullopt;
}

// Copies each kind of entry the new id lacks. The bounds are written as they
// are stored: going through a resize would give a knob or LED a visual size
// of its own, which would in turn keep the older id's style from being copied.
void copyLegacyOverrides (LayoutOverrideModel& model, const juce::String& legacyId, const juce::String& newId)
{
    // Each kind is tested by itself: a new id that has bounds but no style keeps its bounds and
    // still takes the older style.
    if (! model.hasOverride (newId))
        if (const auto bounds = storedBoundsOf (model, legacyId))
            model.boundsOverrides[newId] = *bounds;
    if (! model.hasStyleOverride (newId))
        if (const auto style = model.getStyleOverride (legacyId))
            model.setStyleOverride (newId, *style, false);
}

// The clears run after the whole rename table, so an id present in both would go through its
// rename before it is dropped.
template <size_t renameCount, size_t clearedCount>
void moveThenClear (LayoutOverrideModel& model, const std::array<Rename, renameCount>& renames,
                    const std::array<const char*, clearedCount>& cleared)
{
    for (const auto& row : renames)
        model.migrateOverrideId (row.legacyId, row.newId);
    for (const auto* id : cleared)
        model.clearOverride (id);
}

const char* const midiControlPaneKeys[] = { "top", "bottom" };
const char* const retiredMidiControlSuffixes[] = { "controllerLabel", "controller", "secondaryLabel", "secondary" };
const char* const midiControlCaptionSuffixes[] = { "controllerLabel.single", "controllerLabel.dual",
                                                   "secondaryLabel.dual" };
// The order is part of the contract: entries 0 to 3 are passed by position to
// midiControlCaptionsCrossed.
const char* const midiControlDualSuffixes[] = { "controllerLabel.dual", "controller.dual", "secondaryLabel.dual",
                                                "secondary.dual" };

// "top" gives "sidebar.top.midiControl.", to which a suffix such as "controller.dual" is appended.
juce::String midiControlPrefix (const char* paneKey)
{
    return "sidebar." + juce::String (paneKey) + ".midiControl.";
}
} // namespace

void migrateLegacyFiltersLayoutOverrides (LayoutOverrideModel& model)
{
    moveThenClear (model, filtersRenames, filtersCleared);
}

void migrateLegacyEffectsLayoutOverrides (LayoutOverrideModel& model)
{
    moveThenClear (model, effectsRenames, effectsCleared);
}

void removeStyleTextOverride (LayoutOverrideModel& model, const juce::String& id)
{
    auto style = model.getStyleOverride (id);
    // Without a text nothing is written, so repeated passes leave the style alone.
    if (! style || ! style->text)
        return;
    style->text.reset();
    model.setStyleOverride (id, *style, false);
}

bool midiControlCaptionsCrossed (int controllerLabelX, int controllerX, int secondaryLabelX, int secondaryX)
{
    // The comparison is strict: 4 apart is lined up, 5 is not. Captions at 10 and 110 over
    // selectors at 110 and 10 are crossed; four items at the same x are not, because each caption
    // then also lines up with its own selector.
    const auto lined = [] (int a, int b) { return std::abs (a - b) < midiControlAlignmentTolerance; };
    return ! lined (controllerLabelX, controllerX) && lined (controllerLabelX, secondaryX)
           && ! lined (secondaryLabelX, secondaryX) && lined (secondaryLabelX, controllerX);
}

void migrateMidiControlVariantLayoutOverridesIfNeeded (LayoutOverrideModel& model)
{
    for (const auto* paneKey : midiControlPaneKeys)
    {
        const auto prefix = midiControlPrefix (paneKey);
        for (const auto* suffix : retiredMidiControlSuffixes)
            if (hasAnyLegacyOverride (model, prefix + suffix))
                model.clearOverride (prefix + suffix);

        for (const auto* suffix : midiControlCaptionSuffixes)
            removeStyleTextOverride (model, prefix + suffix);

        std::array<int, 4> xs {};
        auto complete = true;
        for (size_t i = 0; i < xs.size() && complete; ++i)
        {
            const auto bounds = storedBoundsOf (model, prefix + midiControlDualSuffixes[i]);
            complete = bounds.has_value();
            // The 0 only fills the gap; with a bound missing, complete is false and xs is not
            // evaluated.
            xs[i] = bounds ? bounds->x : 0;
        }
        if (! complete || ! midiControlCaptionsCrossed (xs[0], xs[1], xs[2], xs[3]))
            continue;
        for (const auto* suffix : midiControlDualSuffixes)
            if (hasAnyLegacyOverride (model, prefix + suffix))
                model.clearOverride (prefix + suffix);
    }
}

void migrateLegacyPerformanceLayoutOverrides (LayoutOverrideModel& model)
{
    // Copied, not moved: RESET of such an element does not stick while the
    // layout still holds the older id, RESET ALL does.
    for (const auto& row : performanceCopies)
        copyLegacyOverrides (model, row.legacyId, row.newId);

    // The copy has to come before the clear, which removes its source.
    copyLegacyOverrides (model, croutesRename.legacyId, croutesRename.newId);
    if (hasAnyLegacyOverride (model, croutesRename.legacyId))
        model.clearOverride (croutesRename.legacyId);
}

std::vector<LayoutTargetIds::RetiredId> retiredIds()
{
    using Kind = LayoutTargetIds::RetiredId::Kind;
    // Cleared ids follow the renames of their own table, and the MIDI ids (2 panes times 4
    // suffixes) come last. With the declared table sizes that makes 33 + 1 + 56 + 3 + 126 + 1 + 8
    // = 228 rows.
    std::vector<LayoutTargetIds::RetiredId> rows;
    const auto renamed = [&rows] (const auto& table)
    {
        for (const auto& row : table)
            rows.push_back ({ row.legacyId, row.newId, Kind::renamed });
    };
    const auto cleared = [&rows] (const auto& ids)
    {
        for (const auto* id : ids)
            rows.push_back ({ id, {}, Kind::cleared });
    };
    renamed (filtersRenames);
    cleared (filtersCleared);
    renamed (effectsRenames);
    cleared (effectsCleared);
    renamed (performanceCopies);
    rows.push_back ({ croutesRename.legacyId, croutesRename.newId, Kind::renamed });
    for (const auto* paneKey : midiControlPaneKeys)
        for (const auto* suffix : retiredMidiControlSuffixes)
            rows.push_back ({ midiControlPrefix (paneKey) + suffix, {}, Kind::cleared });
    return rows;
}
} // namespace LegacyLayoutIds
