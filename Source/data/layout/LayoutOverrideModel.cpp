/*
 * Stores changes to the bounds and style of layout targets in maps keyed by id, with page heights,
 * layer order and groups beside them. setOverride() and setStyleOverride() trim the id, bring the
 * value into range, return early when nothing would change, and take the undo snapshot before they
 * write. Targets are found through two indexes that hold positions in the target list, with a
 * linear search behind them. Registrations and overrides are cleared separately, so an override
 * can exist for an id that has no target.
 */
#include "data/layout/LayoutOverrideModel.h"

#include <algorithm>
#include <limits>

namespace
{
// Positions may be negative down to -coordinateLimit, while sizes start at minimumOverrideSize, so
// a stored override never has a zero or negative size.
LayoutRect clampOverrideBounds (LayoutRect bounds)
{
    using Model = LayoutOverrideModel;
    return { juce::jlimit (-Model::coordinateLimit, Model::coordinateLimit, bounds.x),
             juce::jlimit (-Model::coordinateLimit, Model::coordinateLimit, bounds.y),
             juce::jlimit (Model::minimumOverrideSize, Model::coordinateLimit, bounds.width),
             juce::jlimit (Model::minimumOverrideSize, Model::coordinateLimit, bounds.height) };
}

// A saved type that is missing or blank matches any target; otherwise it must
// name the target's type, in any letter case.
bool savedTypeAgrees (const LayoutOverrideModel::IdMap<juce::String>& savedTypes,
                      const LayoutOverrideModel::Target& target)
{
    const auto found = savedTypes.find (target.id);
    return found == savedTypes.end() || found->second.isEmpty() || found->second.equalsIgnoreCase (target.type);
}

// Renames one key. An entry already stored under the new id wins, and the old value is then
// dropped.
template <typename Value>
void moveEntry (LayoutOverrideModel::IdMap<Value>& map, const juce::String& from, const juce::String& to)
{
    const auto found = map.find (from);
    if (found == map.end())
        return;
    if (map.find (to) == map.end())
        map.emplace (to, found->second);
    map.erase (found);
}
} // namespace

// A style without any field set counts as no override: setStyleOverride() erases the entry instead
// of storing it.
bool LayoutOverrideModel::StyleOverride::hasAnyField() const noexcept
{
    return fontSize || visualSize || text || bold || buttonStyle || ledColor || lcdTextScale || lcdHorizontalInset
           || lcdVerticalInset || lcdVerticalShift || textVerticalShift;
}

//==== Targets and overrides ===============================================

const LayoutOverrideModel::Target* LayoutOverrideModel::findTarget (const juce::String& id) const
{
    // The index is only a hint: the position must still be inside the list and hold this id,
    // because the list can change without the index following.
    if (const auto indexed = targetIndexById.find (id); indexed != targetIndexById.end())
        if (indexed->second < targets.size() && targets[indexed->second].id == id)
            return &targets[indexed->second];
    // With every target indexed, a miss is final and the linear search can be skipped.
    if (indexHoldsEveryTarget())
        return nullptr;
    const auto found = std::find_if (targets.begin(), targets.end(), [&] (const Target& t) { return t.id == id; });
    return found != targets.end() ? &*found : nullptr;
}

const LayoutOverrideModel::Target* LayoutOverrideModel::findTargetForComponent (const juce::Component* component) const
{
    if (component == nullptr)
        return nullptr;
    if (const auto indexed = targetIndexByComponent.find (component); indexed != targetIndexByComponent.end())
        if (indexed->second < targets.size() && targets[indexed->second].component == component)
            return &targets[indexed->second];
    if (indexHoldsEveryTarget())
        return nullptr;
    const auto found =
        std::find_if (targets.begin(), targets.end(), [&] (const Target& t) { return t.component == component; });
    return found != targets.end() ? &*found : nullptr;
}

// Call this right after appending a target, as it indexes just the last one. emplace() keeps an
// existing entry, so with a duplicate id the earlier target stays the indexed one, the same one a
// search from the front finds.
void LayoutOverrideModel::indexLastTarget()
{
    if (targets.empty())
        return;
    const auto last = targets.size() - 1;
    targetIndexById.emplace (targets[last].id, last);
    if (targets[last].component != nullptr)
        targetIndexByComponent.emplace (targets[last].component, last);
    // Counts on only while nothing else changed the table in between.
    targetsIndexed = targetsIndexed == last ? targets.size() : std::numeric_limits<size_t>::max();
}

// The indexes hold positions and component pointers that belong to the old list, so they are
// emptied together with it. Overrides are kept and apply again to targets registered later under
// the same ids.
void LayoutOverrideModel::clearRegistrations()
{
    targets.clear();
    targetIndexById.clear();
    targetIndexByComponent.clear();
    targetsIndexed = 0;
    groupPresets.clear();
    refusedDuplicateIdCount = 0;
    refusedSecondIdCount = 0;
    registrationDiagnostics.clear();
}

// Both the bounds type and the style type have to agree; an id with neither saved passes.
bool LayoutOverrideModel::savedTypeMatchesTarget (const Target& target) const
{
    return savedTypeAgrees (savedBoundsTypes, target) && savedTypeAgrees (savedStyleTypes, target);
}

// The lookup is exact, while the setters store trimmed ids, so pass the id already trimmed.
bool LayoutOverrideModel::hasOverride (const juce::String& id) const
{
    return boundsOverrides.find (id) != boundsOverrides.end();
}

bool LayoutOverrideModel::hasStyleOverride (const juce::String& id) const
{
    return styleOverrides.find (id) != styleOverrides.end();
}

std::optional<LayoutOverrideModel::StyleOverride> LayoutOverrideModel::getStyleOverride (const juce::String& id) const
{
    if (const auto found = styleOverrides.find (id); found != styleOverrides.end())
        return found->second;
    return std::nullopt;
}

void LayoutOverrideModel::setOverride (const juce::String& id, LayoutRect bounds, bool recordUndo,
                                       LayoutRect componentBounds)
{
    const auto key = id.trim();
    if (key.isEmpty())
        return;

    const auto clamped = clampOverrideBounds (bounds);
    const auto stored = boundsOverrides.find (key);
    // Without a stored override the comparison is with the component's present bounds, so setting
    // an element to where it already is creates no entry and no undo step.
    const auto current = stored != boundsOverrides.end() ? stored->second : componentBounds;
    if (clamped == current)
        return;

    if (recordUndo)
        captureUndoState (key);
    boundsOverrides[key] = clamped;

    // A resize of an element whose drawing has a visual size (a knob, an LED)
    // carries that size along, so the drawing follows its box.
    const auto* target = findTarget (key);
    if (target == nullptr || ! target->metadata.supportsVisualSize)
        return;
    // A pure move leaves the visual size alone.
    if (clamped.width == componentBounds.width && clamped.height == componentBounds.height)
        return;
    // Starting from the stored style keeps its other fields. The shorter side is used so the
    // drawing fits the box: 40 x 30 gives 30.
    auto style = getStyleOverride (key).value_or (StyleOverride {});
    style.visualSize = juce::jmin (clamped.width, clamped.height);
    styleOverrides[key] = sanitiseStyle (style);
}

// Unlike setOverride(), this stores the bounds even when they equal the present ones, takes no
// undo snapshot and records the target's type. A blank id stores nothing but still returns the
// clamped bounds.
LayoutRect LayoutOverrideModel::captureBounds (const juce::String& id, LayoutRect bounds)
{
    const auto key = id.trim();
    const auto clamped = clampOverrideBounds (bounds);
    if (key.isEmpty())
        return clamped;
    boundsOverrides[key] = clamped;
    if (const auto* target = findTarget (key))
        savedBoundsTypes[key] = target->type;
    return clamped;
}

void LayoutOverrideModel::setStyleOverride (const juce::String& id, StyleOverride style, bool recordUndo)
{
    const auto key = id.trim();
    if (key.isEmpty())
        return;

    const auto sanitised = sanitiseStyle (std::move (style));
    const auto stored = styleOverrides.find (key);
    // Nothing changes when an empty style meets no entry, or when the stored style is equal after
    // sanitising. Comparing the sanitised value keeps an out-of-range input from counting as a
    // change.
    if (stored == styleOverrides.end() ? ! sanitised.hasAnyField() : stored->second == sanitised)
        return;

    if (recordUndo)
        captureUndoState (key);
    if (sanitised.hasAnyField())
        styleOverrides[key] = sanitised;
    else
        styleOverrides.erase (key);
}

// Group membership is left as it is; only clearAllOverrides() empties the groups.
void LayoutOverrideModel::clearOverride (const juce::String& id)
{
    boundsOverrides.erase (id);
    savedBoundsTypes.erase (id);
    styleOverrides.erase (id);
    savedStyleTypes.erase (id);
    removeLayerOrderEntry (id);
}

// Registrations and the undo snapshot survive, so a state captured beforehand can still be
// restored.
void LayoutOverrideModel::clearAllOverrides()
{
    boundsOverrides.clear();
    savedBoundsTypes.clear();
    styleOverrides.clear();
    savedStyleTypes.clear();
    pageHeights.clear();
    layerOrder.clear();
    groups.clear();
}

//==== Groups, layer order, undo and id migration ==========================

void LayoutOverrideModel::captureUndoState (const juce::String& label)
{
    if (label.trim().isEmpty())
        return;
    // There is one level of undo: each capture replaces the previous one. The label only decides
    // whether to capture and is not stored.
    undoSnapshot = StateSnapshot { boundsOverrides, styleOverrides, pageHeights, layerOrder, groups };
}

bool LayoutOverrideModel::restoreUndoState()
{
    if (! undoSnapshot)
        return false;
    auto snapshot = std::move (*undoSnapshot);
    // The snapshot is used up here, so a second call in a row returns false and changes nothing.
    undoSnapshot.reset();
    boundsOverrides = std::move (snapshot.boundsOverrides);
    styleOverrides = std::move (snapshot.styleOverrides);
    pageHeights = std::move (snapshot.pageHeights);
    layerOrder = std::move (snapshot.layerOrder);
    groups = std::move (snapshot.groups);
    return true;
}

void LayoutOverrideModel::removeLayerOrderEntry (const juce::String& id)
{
    layerOrder.erase (std::remove (layerOrder.begin(), layerOrder.end(), id), layerOrder.end());
}

// One shared member is enough to drop a whole group: ids { b } removes { a, b, c }, and a and c
// end up ungrouped.
void LayoutOverrideModel::removeGroupsTouchingMembers (const std::vector<juce::String>& ids)
{
    const auto touches = [&] (const Group& group)
    {
        return std::any_of (group.members.begin(), group.members.end(),
                            [&] (const juce::String& member)
                            { return std::find (ids.begin(), ids.end(), member) != ids.end(); });
    };
    groups.erase (std::remove_if (groups.begin(), groups.end(), touches), groups.end());
}

// Register the targets first, because members without a target are dropped here. With a and b
// registered, { "a", " a ", "b" } keeps a and b.
void LayoutOverrideModel::registerGroupPreset (juce::String id, juce::String name, std::vector<juce::String> members)
{
    id = id.trim();
    if (id.isEmpty())
        return;

    std::vector<juce::String> kept;
    for (const auto& member : members)
    {
        const auto trimmed = member.trim();
        if (trimmed.isNotEmpty() && findTarget (trimmed) != nullptr
            && std::find (kept.begin(), kept.end(), trimmed) == kept.end())
            kept.push_back (trimmed);
    }
    // { "a", "a" } keeps one member and registers nothing; a preset already stored under this id
    // then stays unchanged.
    if (kept.size() < 2)
        return;

    GroupPreset preset { id, name.isNotEmpty() ? name : id, std::move (kept) };
    const auto existing = std::find_if (groupPresets.begin(), groupPresets.end(),
                                        [&] (const GroupPreset& p) { return p.id == preset.id; });
    // Replacing in place keeps the preset's position in the list.
    if (existing != groupPresets.end())
        *existing = std::move (preset);
    else
        groupPresets.push_back (std::move (preset));
}

// Moves everything stored for an element when its id changes, including its places in the layer
// order and in groups. Equal or blank ids do nothing.
void LayoutOverrideModel::migrateOverrideId (const juce::String& oldId, const juce::String& newId)
{
    const auto from = oldId.trim();
    const auto to = newId.trim();
    if (from.isEmpty() || to.isEmpty() || from == to)
        return;

    moveEntry (boundsOverrides, from, to);
    moveEntry (savedBoundsTypes, from, to);
    moveEntry (styleOverrides, from, to);
    moveEntry (savedStyleTypes, from, to);

    std::replace (layerOrder.begin(), layerOrder.end(), from, to);
    for (auto& group : groups)
        std::replace (group.members.begin(), group.members.end(), from, to);

    // The overrides now belong to the element registered under the new id,
    // whatever kind of element the old id was saved for.
    if (const auto* target = findTarget (to))
    {
        // The type is written only beside an existing override, and after the moves, so it
        // replaces the type carried over from the old id. Without a registered target the carried
        // type stays.
        if (hasOverride (to))
            savedBoundsTypes[to] = target->type;
        if (hasStyleOverride (to))
            savedStyleTypes[to] = target->type;
    }
}

bool layoutTargetHasAssociation (const LayoutOverrideModel::Target& target, const juce::String& associationId)
{
    const auto wanted = associationId.trim();
    // A blank id must not match, or every target with a blank association would be found by it.
    if (wanted.isEmpty())
        return false;
    if (target.metadata.associationId.trim() == wanted)
        return true;
    const auto& extra = target.metadata.extraAssociationIds;
    // The comparison is case-sensitive, unlike the one for saved types, and ignores surrounding
    // spaces on both sides.
    return std::any_of (extra.begin(), extra.end(), [&] (const juce::String& id) { return id.trim() == wanted; });
}
