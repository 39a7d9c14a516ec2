/*
 * Carries out the layout edit commands on the override store and, for bounds and stacking, brings
 * the affected components in line with what was stored. A command first checks its input, then
 * captures the undo state, then changes the store, so a refused command leaves no undo step and a
 * recorded one holds the state before the change. The single bounds edit leaves its undo capture
 * to the store's setOverride, while a batch captures once for the whole list. Stacking lives in
 * the store's layer order, and restack replays that order onto the components. Page height and
 * group commands change just the store here, so the caller has to lay out and refresh afterwards.
 */
#include "layout/A6LayoutCommands.h"

#include <algorithm>

namespace A6LayoutCommands
{
namespace
{
// The stored override shown on the component, when the override belongs to
// that kind of component.
void showStoredBounds (const A6LayoutOverrideStore& store, const juce::String& id)
{
    // A target can be registered without a component, and an override may have been saved for
    // another kind of component; in both cases the component keeps its present bounds.
    const auto* target = store.findTarget (id.trim());
    if (target == nullptr || target->component == nullptr || ! store.savedTypeMatchesTarget (*target))
        return;
    // The bounds are read back from the store rather than taken from the caller, so the component
    // shows what was really stored.
    if (const auto stored = store.boundsOverrides.find (target->id); stored != store.boundsOverrides.end())
        target->component->setBounds (toRectangle (stored->second));
}

// The digit run plus one, however long it is.
juce::String incrementDecimalDigits (juce::String digits)
{
    // Works on text from the last digit, so no integer type limits the length. A 9 becomes 0 and
    // carries left: "199" turns into "190", then "100", then "200".
    for (auto i = digits.length() - 1; i >= 0; --i)
    {
        const auto digit = digits[i];
        if (digit != '9')
            return digits.substring (0, i) + juce::String::charToString ((juce::juce_wchar) (digit + 1))
                   + digits.substring (i + 1);
        digits = digits.substring (0, i) + "0" + digits.substring (i + 1);
    }
    // Reached when each digit was a 9, or there were none: "99" has become "00" here and returns
    // "100", and empty input returns "1".
    return "1" + digits;
}

bool containsId (const std::vector<juce::String>& ids, const juce::String& id)
{
    return std::find (ids.begin(), ids.end(), id) != ids.end();
}

std::vector<LayoutOverrideModel::Group>::iterator firstGroupHolding (A6LayoutOverrideStore& store,
                                                                     const juce::String& id)
{
    // Ids are compared exactly, without trimming, and the first match in list order wins. The
    // result is end() when no group holds the id, so callers compare before they dereference.
    return std::find_if (store.groups.begin(), store.groups.end(),
                         [&id] (const auto& group) { return containsId (group.members, id); });
}

bool restackById (A6LayoutOverrideStore& store, const juce::String& rawId, bool toFront)
{
    const auto id = rawId.trim();
    // Unlike a reset, a stacking change needs a registered target, so ids of absent items do not
    // enter the layer order this way.
    if (id.isEmpty() || store.findTarget (id) == nullptr)
        return false;
    store.captureUndoState (id);
    // The old entry goes first so that the id is listed once. With the order a, b, c, moving b to
    // the front gives a, c, b and moving it to the back gives b, a, c.
    store.removeLayerOrderEntry (id);
    if (toFront)
        store.layerOrder.push_back (id);
    else
        store.layerOrder.insert (store.layerOrder.begin(), id);
    // The whole order is replayed, because an item sent to the back gets below the other listed
    // ones by their being raised after it.
    restack (store);
    return true;
}
} // namespace

void restack (const A6LayoutOverrideStore& store)
{
    // Each raise puts a component above its siblings, so the loop order decides the result. Ids
    // without a target or component are skipped and stay in the order. The false argument leaves
    // keyboard focus where it is.
    for (const auto& id : store.layerOrder)
        if (const auto* target = store.findTarget (id); target != nullptr && target->component != nullptr)
            target->component->toFront (false);
}

void setBounds (A6LayoutOverrideStore& store, const juce::String& id, juce::Rectangle<int> bounds,
                bool gestureUndoCaptured)
{
    // When the gesture has its undo step already, asking for another one here would split one drag
    // into many steps.
    store.setOverride (id, bounds, ! gestureUndoCaptured);
    const auto* target = store.findTarget (id.trim());
    if (target == nullptr || target->component == nullptr || ! store.savedTypeMatchesTarget (*target))
        return;
    showStoredBounds (store, id);
    // Setting the bounds does not alter the stacking, which is replayed here so the shown order
    // agrees with the stored one after an edit.
    restack (store);
}

juce::String boundsBatchUndoLabel (const std::vector<BoundsEdit>& edits, const juce::String& primaryId)
{
    if (primaryId.isNotEmpty())
        return primaryId;
    return edits.empty() ? juce::String() : edits.front().first;
}

juce::String setBoundsBatch (A6LayoutOverrideStore& store, const std::vector<BoundsEdit>& edits,
                             const juce::String& primaryId, bool gestureUndoCaptured)
{
    if (edits.empty())
        return {};
    const auto label = boundsBatchUndoLabel (edits, primaryId);
    if (! gestureUndoCaptured)
        store.captureUndoState (label);
    // Undo is off for the single edits because the step was captured above. The edits are stored
    // first and shown in a second pass, so the components change after the store holds the
    // complete batch.
    for (const auto& [id, bounds] : edits)
        store.setOverride (id, bounds, false);
    for (const auto& edit : edits)
        showStoredBounds (store, edit.first);
    restack (store);
    return label;
}

bool bringToFront (A6LayoutOverrideStore& store, const juce::String& id)
{
    return restackById (store, id, true);
}

bool sendToBack (A6LayoutOverrideStore& store, const juce::String& id)
{
    return restackById (store, id, false);
}

int lowestVisibleBottom (const A6LayoutOverrideStore& store, const juce::Component& pageContent)
{
    int lowest = 0;
    for (const auto& target : store.targets)
    {
        const auto* component = target.component;
        // isVisible tests the component's own flag, not its parents'. The parent is needed below
        // for the conversion, and the last test drops targets that lie on other pages.
        if (component == nullptr || ! component->isVisible() || component->getParentComponent() == nullptr
            || (component != &pageContent && ! pageContent.isParentOf (component)))
            continue;
        // A position is relative to the direct parent, so it is converted from there. An item at y
        // 20 in a parent at y 100 of the page, 30 high, has its bottom at 150.
        const auto topLeft = pageContent.getLocalPoint (component->getParentComponent(), component->getPosition());
        lowest = juce::jmax (lowest, topLeft.y + component->getHeight());
    }
    return lowest;
}

int fittedPageHeight (int lowestBottom, int viewportHeight)
{
    // A lowest bottom of 700 in a viewport of 600 gives 708; a lowest bottom of 400 gives 600, so
    // a short page still fills the viewport.
    return juce::jlimit (LayoutOverrideModel::minimumPageHeight, LayoutOverrideModel::coordinateLimit,
                         juce::jmax (lowestBottom + 8, viewportHeight));
}

void fitPage (A6LayoutOverrideStore& store, int pageTabIndex, int height)
{
    const auto key = "page" + juce::String (pageTabIndex);
    store.captureUndoState (key);
    // The height is limited again because callers may pass one that did not come from
    // fittedPageHeight.
    store.pageHeights[key] = juce::jlimit (LayoutOverrideModel::minimumPageHeight, LayoutOverrideModel::coordinateLimit,
                                           height);
}

bool resetTarget (A6LayoutOverrideStore& store, const juce::String& id)
{
    // An id of nothing but blanks counts as empty. The id need not belong to a registered target,
    // so an override whose item is absent can be reset too.
    if (id.trim().isEmpty())
        return false;
    store.captureUndoState (id);
    store.clearOverride (id);
    return true;
}

void resetAll (A6LayoutOverrideStore& store)
{
    // "__all" is an undo label here, not the id of a target.
    store.captureUndoState ("__all");
    store.clearAllOverrides();
}

std::pair<int, int> toolsAfterLayoutMode (ReturnTools remembered, bool diagnosticMode, bool effectsPage)
{
    // Tools outside 1 to 11 are refused, 9 and 10 need diagnostic mode, and 11 needs the effects
    // page.
    const auto unavailable = [&] (int tool) {
        return tool < 1 || tool > 11 || ((tool == 9 || tool == 10) && ! diagnosticMode) || (tool == 11 && ! effectsPage);
    };
    auto top = remembered.valid ? remembered.top : 1;
    auto bottom = remembered.valid ? remembered.bottom : 2;
    if (top == 8 || unavailable (top))
        top = 1;
    if (bottom == 8 || unavailable (bottom))
        bottom = 2;
    // The upper pane keeps its tool and the lower one gives way. Remembered tools 2 and 8 first
    // become 2 and 2, then 2 and 1.
    if (top == bottom)
        bottom = top == 2 ? 1 : 2;
    return { top, bottom };
}

//==============================================================================
GroupOutcome createManualGroup (A6LayoutOverrideStore& store, const std::vector<juce::String>& selectedIds,
                                double counterMillis)
{
    std::vector<juce::String> members;
    // Selected ids are trimmed, and unknown or repeated ones dropped, before counting: "a", " a "
    // and "b" make two members if a and b are registered.
    for (const auto& raw : selectedIds)
    {
        const auto id = raw.trim();
        if (id.isNotEmpty() && store.findTarget (id) != nullptr && ! containsId (members, id))
            members.push_back (id);
    }
    if (members.size() < 2)
        return { false, "No manual layout group could be created from the current selection.\n", {} };

    // Captured before the old groups are removed, so one undo step covers both the removal and the
    // new group.
    store.captureUndoState (members.front());
    store.removeGroupsTouchingMembers (members);

    // The counter restarts with the computer while groups are kept in files,
    // so a number already in use is moved on rather than merged with it.
    auto digits = juce::String (counterMillis).retainCharacters ("0123456789");
    const auto taken = [&store] (const juce::String& groupId) {
        return std::any_of (store.groups.begin(), store.groups.end(),
                            [&groupId] (const auto& group) { return group.id == groupId; });
    };
    while (taken ("manual." + digits))
        digits = incrementDecimalDigits (digits);

    LayoutOverrideModel::Group group;
    group.id = "manual." + digits;
    // The number is the count of groups left after the removal plus one, so names may repeat; it
    // is the id that is kept unique.
    group.name = "Custom Group " + juce::String ((int) store.groups.size() + 1);
    group.members = members;
    store.groups.push_back (std::move (group));
    return { true, "Manual layout group created. Press LOCK to move it as one unit, and SAVE to keep it.\n", {} };
}

GroupOutcome createAssociationGroup (A6LayoutOverrideStore& store, const juce::String& primaryId)
{
    const GroupOutcome none { false, "No associated layout group could be created for this item.\n", {} };
    const auto* chosen = store.findTarget (primaryId);
    if (chosen == nullptr)
        return none;
    const auto association = chosen->metadata.associationId.trim();
    if (association.isEmpty())
        return none;

    // Parameter rows are left out at first. They are taken in just when fewer than two other items
    // share the association, since a group needs two members.
    const auto collect = [&] (bool skipRows) {
        std::vector<juce::String> ids;
        for (const auto& target : store.targets)
            if (target.component != nullptr && layoutTargetHasAssociation (target, association)
                && ! (skipRows && target.metadata.role.equalsIgnoreCase ("Parameter Row")))
                ids.push_back (target.id);
        return ids;
    };
    auto members = collect (true);
    if (members.size() < 2)
        members = collect (false);
    if (members.size() < 2)
        return none;

    // Copies: the group list changes below.
    const auto rawAssociation = chosen->metadata.associationId;
    const auto name = chosen->metadata.associationLabel.isNotEmpty() ? chosen->metadata.associationLabel
                                                                      : chosen->displayName;
    store.captureUndoState (primaryId);
    const auto groupId = "association." + association;
    const auto existing = std::find_if (store.groups.begin(), store.groups.end(),
                                        [&groupId] (const auto& group) { return group.id == groupId; });
    // Read before the removal, which can take this group out and invalidate the iterator. Building
    // the same association group again therefore keeps its lock.
    const auto locked = existing != store.groups.end() && existing->locked;
    store.removeGroupsTouchingMembers (members);
    store.groups.push_back ({ groupId, name, members, locked });

    // A row item is not in its own group: its first member is selected.
    auto select = primaryId;
    const auto ownGroupId = "association." + rawAssociation;
    for (const auto& group : store.groups)
        if (group.id == ownGroupId)
        {
            if (! group.members.empty() && ! containsId (group.members, primaryId))
                select = group.members.front();
            break;
        }
    return { true, "Layout group created. Press LOCK to move it as one unit, and SAVE to keep it.\n", select };
}

bool setGroupLocked (A6LayoutOverrideStore& store, const juce::String& id, bool locked)
{
    const auto group = firstGroupHolding (store, id);
    if (group == store.groups.end() || group->locked == locked)
        return false;
    // The index is kept in place of the iterator, so the write does not depend on an iterator
    // staying valid across the undo capture.
    const auto index = std::distance (store.groups.begin(), group);
    store.captureUndoState (id);
    store.groups[(size_t) index].locked = locked;
    return true;
}

bool ungroup (A6LayoutOverrideStore& store, const juce::String& id)
{
    const auto group = firstGroupHolding (store, id);
    if (group == store.groups.end())
        return false;
    // Just this one group is removed; a later group that also holds the id stays.
    const auto index = std::distance (store.groups.begin(), group);
    store.captureUndoState (id);
    store.groups.erase (store.groups.begin() + index);
    return true;
}
} // namespace A6LayoutCommands
