/*
 * Lies over the page in layout mode and turns mouse and key input into selection changes and new
 * bounds for the store's targets. It does not move components itself: bounds go out through the
 * change callbacks, and a drag that changes something is framed by one start and one finish
 * callback. The mouse press records the starting bounds, the drag computes from them, and the
 * release clears the gesture. Picking, snapping and painting share one test of which targets count
 * and work in overlay coordinates, while reported bounds are in the coordinates of each
 * component's parent. Callbacks may rebuild the target list, so ids rather than target pointers
 * are carried across them.
 */
#include "layout/A6LayoutEditOverlay.h"

#include "data/layout/A6StyleProperties.h"

#include <algorithm>
#include <cstdlib>
#include <set>

namespace
{
using Target = A6LayoutOverrideStore::Target;

// The first two hex digits are the opacity. The dim layer has 0x14, which is 20 of 255, so the
// page stays readable beneath it.
const juce::Colour dimColour (0x14000000);
const juce::Colour primaryColour (0xffc9d900);
const juce::Colour selectedColour (0xff7bc8ff);
const juce::Colour unselectedColour (0x85ffffff);
const juce::Colour nameBoxColour (0xe6151515);
const juce::Colour guideColour (0xe6c9d900);

// Pixels added on each side of a target when picking, which makes thin items easier to hit.
constexpr int pickTolerance = 2;
constexpr int guideOverhang = 18;
constexpr int nudgeStep = 1;
constexpr int shiftNudgeStep = 8;

// Centres use whole pixels: half the size, rounded down, from the left or top.
int centreX (juce::Rectangle<int> r)
{
    // A left edge of 10 and a width of 5 give 12. Both elements are rounded the same way, so equal
    // sizes that line up give a distance of 0.
    return r.getX() + r.getWidth() / 2;
}

int centreY (juce::Rectangle<int> r)
{
    return r.getY() + r.getHeight() / 2;
}

bool isLetterL (const juce::KeyPress& key)
{
    // With a command modifier held the text character may not be a plain letter, so the key code
    // is tested as well.
    return juce::CharacterFunctions::toLowerCase (key.getTextCharacter()) == 'l'
           || juce::CharacterFunctions::toLowerCase ((juce::juce_wchar) key.getKeyCode()) == 'l';
}

// The best candidate along one axis: the smallest centre distance under the
// snap distance; ties keep the earlier candidate.
struct AxisSnap
{
    // Signed shift to add to the dragged position; it stays 0 while no candidate has been
    // accepted, so it can be added without a test.
    int offset = 0;
    // Starts at the limit, so a candidate exactly at the snap distance is already too far.
    int distance = A6LayoutEditOverlay::snapDistance;
    std::optional<A6LayoutEditOverlay::SnapGuide> guide;

    void consider (int d, const A6LayoutEditOverlay::SnapGuide& candidateGuide)
    {
        // Strictly smaller, which is what lets the earlier one win a tie. If -4, 4 and 3 arrive in
        // that order and are within the limit, -4 is taken, 4 is refused and 3 replaces it.
        if (std::abs (d) < distance)
        {
            distance = std::abs (d);
            offset = d;
            guide = candidateGuide;
        }
    }
};
} // namespace

// The flag is read from the component's own properties and counts as false when absent. A null
// target is accepted, so the result of a lookup can be passed straight in.
bool layoutTargetResizesFromBottom (const A6LayoutOverrideStore::Target* target)
{
    return target != nullptr && target->component != nullptr
           && A6StyleProperties::readFlag (target->component->getProperties(),
                                           LayoutEditorStyleProperties::resizeFromBottom, false);
}

A6LayoutEditOverlay::A6LayoutEditOverlay()
{
    // Needed for the arrow keys: the mouse handlers grab the focus, and key presses go to the
    // focused component.
    setWantsKeyboardFocus (true);
}

A6LayoutEditOverlay::~A6LayoutEditOverlay() = default;

//==== Which targets count =================================================

juce::Rectangle<int> A6LayoutEditOverlay::getOverlayBounds (const Target& target) const
{
    if (target.component == nullptr)
        return {};
    // Converting from the component's local area, not from its parent's, takes in each offset
    // between the two components however deeply the target is nested.
    return getLocalArea (target.component, target.component->getLocalBounds());
}

bool A6LayoutEditOverlay::shouldShowTarget (const Target& target) const
{
    // While a popup is open only its own elements can be edited.
    if (! popupAreas.empty() && ! target.id.startsWith ("popup."))
        return false;
    // isShowing also looks at the parents, so items on a hidden page are left out even when their
    // own visible flag is set.
    if (target.component == nullptr || ! target.component->isShowing())
        return false;
    const auto bounds = getOverlayBounds (target);
    if (bounds.getWidth() <= 0 || bounds.getHeight() <= 0)
        return false;
    // With a popup open, the id prefix is not enough: the target must also overlap at least one
    // popup area that is not empty.
    return popupAreas.empty()
           || std::any_of (popupAreas.begin(), popupAreas.end(),
                           [&] (juce::Rectangle<int> area) { return ! area.isEmpty() && area.intersects (bounds); });
}

const Target* A6LayoutEditOverlay::findEditableTarget (const juce::String& id) const
{
    if (layoutStore == nullptr || id.isEmpty())
        return nullptr;
    // The pointer leads into the store's target list, so it must not be kept across a callback
    // that may register the targets again.
    const auto* target = layoutStore->findTarget (id);
    return target != nullptr && shouldShowTarget (*target) ? target : nullptr;
}

const Target* A6LayoutEditOverlay::findTargetAt (juce::Point<int> point) const
{
    if (layoutStore == nullptr)
        return nullptr;
    // A target at x 10 with a width of 20 is hit from x 8 to 31.
    const auto hits = [&] (const Target& target)
    { return shouldShowTarget (target) && getOverlayBounds (target).expanded (pickTolerance).contains (point); };

    // Topmost first: the layer order from its last entry, then everything
    // else from the last registered.
    const auto& order = layoutStore->layerOrder;
    for (auto id = order.rbegin(); id != order.rend(); ++id)
        if (const auto* target = layoutStore->findTarget (*id); target != nullptr && hits (*target))
            return target;

    // Targets in the layer order were tested in the first pass, so they are skipped here; the set
    // avoids searching the order again for each target.
    const std::set<juce::String> layered (order.begin(), order.end());
    const auto& targets = layoutStore->targets;
    for (auto target = targets.rbegin(); target != targets.rend(); ++target)
        if (layered.count (target->id) == 0 && hits (*target))
            return &*target;
    return nullptr;
}

// Returning false lets the mouse reach whatever lies beneath, so empty places and the pass-through
// areas stay usable during layout mode.
bool A6LayoutEditOverlay::hitTest (int x, int y)
{
    if (! layoutModeActive)
        return false;
    for (const auto& area : passThroughAreas)
        if (area.contains (x, y))
            return false;
    return findTargetAt ({ x, y }) != nullptr;
}

//==== Selection ===========================================================

bool A6LayoutEditOverlay::isTargetSelected (const juce::String& id) const
{
    return std::find (selectedTargetIds.begin(), selectedTargetIds.end(), id) != selectedTargetIds.end();
}

void A6LayoutEditOverlay::selectTarget (juce::String id)
{
    id = id.trim();
    // An id that cannot be edited at present turns into an empty selection instead of leaving the
    // old one. Without a store the id is taken as it is.
    if (layoutStore != nullptr && id.isNotEmpty() && findEditableTarget (id) == nullptr)
        id = {};

    if (id != primaryTargetId)
    {
        // Primary and list are both set before the callback, so a listener that reads the
        // selection finds the two in agreement.
        primaryTargetId = id;
        selectedTargetIds.clear();
        if (id.isNotEmpty())
            selectedTargetIds.push_back (id);
        if (onSelectionChanged)
            onSelectionChanged (primaryTargetId);
        repaint();
    }
    else if (primaryTargetId.isNotEmpty() && selectedTargetIds.empty())
    {
        // The primary belongs in the list. Here the id is unchanged and just the list was empty,
        // so it is refilled without a callback.
        selectedTargetIds.push_back (primaryTargetId);
    }
}

void A6LayoutEditOverlay::pruneSelectionToVisibleTargets()
{
    // Without a store no id can be resolved, so the selection is emptied, and reported just when
    // there was something to empty.
    if (layoutStore == nullptr)
    {
        if (primaryTargetId.isEmpty() && selectedTargetIds.empty())
            return;
        primaryTargetId = {};
        selectedTargetIds.clear();
        if (onSelectionChanged)
            onSelectionChanged (primaryTargetId);
        return;
    }

    std::vector<juce::String> kept;
    for (const auto& id : selectedTargetIds)
        if (findEditableTarget (id) != nullptr)
            kept.push_back (id);

    // The primary stays if it can still be edited, else the first remaining id takes over. With a,
    // b and c selected and a as primary, hiding a leaves b and c with b as primary.
    juce::String primary;
    if (findEditableTarget (primaryTargetId) != nullptr)
    {
        primary = primaryTargetId;
        if (std::find (kept.begin(), kept.end(), primary) == kept.end())
            kept.insert (kept.begin(), primary);
    }
    else if (! kept.empty())
    {
        primary = kept.front();
    }

    // An unchanged selection ends here, so repeated calls do not set off callbacks.
    if (primary == primaryTargetId && kept == selectedTargetIds)
        return;
    primaryTargetId = primary;
    selectedTargetIds = std::move (kept);
    if (onSelectionChanged)
        onSelectionChanged (primaryTargetId);
}

std::vector<juce::String> A6LayoutEditOverlay::lockedGroupIdsOf (const juce::String& id) const
{
    // The store must be set, as there is no test here. The first group holding the id decides: if
    // that one is unlocked the result is empty, even when a later group is locked.
    const auto& groups = layoutStore->groups;
    const auto group = std::find_if (groups.begin(), groups.end(),
                                     [&] (const A6LayoutOverrideStore::Group& g)
                                     { return std::find (g.members.begin(), g.members.end(), id) != g.members.end(); });
    if (group == groups.end() || ! group->locked)
        return {};
    return group->members;
}

//==== Reporting ===========================================================

bool A6LayoutEditOverlay::editBoundsBatch (const std::vector<BoundsEdit>& edits)
{
    if (edits.empty())
        return false;
    // The batch callback has priority, since it lets the listener treat the edits as one step. The
    // single callback is the fallback, called once per edit.
    if (onBoundsBatchChanged)
        onBoundsBatchChanged (edits);
    else if (onBoundsChanged)
        for (const auto& [id, bounds] : edits)
            onBoundsChanged (id, bounds);
    repaint();
    // True means there were edits to report, not that a listener took them; nudge passes it on as
    // the sign that the key was used.
    return true;
}

void A6LayoutEditOverlay::reportSingleBounds (juce::Rectangle<int> bounds)
{
    // Back at the start after an earlier change is still reported, so that an
    // element dragged away and back ends where it began.
    if (bounds == dragStartBounds && ! gestureChangedLayout)
        return;
    // A copy, because the callbacks below may change the selection while the id is still needed.
    const auto id = primaryTargetId;
    if (! gestureChangedLayout)
    {
        // Set before the callback and cleared at the release, so the start is reported once per
        // gesture. A press without movement reports neither start nor finish.
        gestureChangedLayout = true;
        if (onEditStarted)
            onEditStarted (id);
    }
    if (id.isNotEmpty() && onBoundsChanged)
        onBoundsChanged (id, bounds);
    repaint();
}

//==== Mouse ===============================================================

void A6LayoutEditOverlay::mouseDown (const juce::MouseEvent& event)
{
    // Cleared first, so an early return below leaves the following drag without effect. It is set
    // again at the very end, when the starting bounds are complete.
    gestureCanEdit = false;
    if (layoutStore == nullptr)
        return;
    dragStartItems.clear();
    gestureChangedLayout = false;

    const auto position = event.position.roundToInt();
    const auto* hit = findTargetAt (position);
    if (hit == nullptr)
        return;
    // Copied because the selection callbacks may register the targets again, after which the
    // pointer from the hit test could be stale.
    const auto id = hit->id.trim();

    // Ctrl toggles the item in the selection and returns before editing is enabled, so a drag
    // after a Ctrl press moves nothing.
    if (event.mods.isCtrlDown())
    {
        if (findEditableTarget (id) == nullptr)
            return;
        if (! isTargetSelected (id))
        {
            selectedTargetIds.push_back (id);
            primaryTargetId = id;
        }
        else
        {
            selectedTargetIds.erase (std::remove (selectedTargetIds.begin(), selectedTargetIds.end(), id),
                                     selectedTargetIds.end());
            // When the primary is taken out, the most recently added of the remaining ids becomes
            // primary, or none if the list is empty.
            if (primaryTargetId == id)
                primaryTargetId = selectedTargetIds.empty() ? juce::String() : selectedTargetIds.back();
        }
        if (onSelectionChanged)
            onSelectionChanged (primaryTargetId);
        repaint();
        grabKeyboardFocus();
        return;
    }

    // Pressing an item of a multiple selection keeps the selection so it can be dragged as a
    // whole; pressing any other target reduces the selection to that one.
    const bool moveWholeSelection = selectedTargetIds.size() > 1 && isTargetSelected (id);
    if (moveWholeSelection)
    {
        primaryTargetId = id;
        if (onSelectionChanged)
            onSelectionChanged (primaryTargetId);
        repaint();
    }
    else
    {
        selectTarget (id);
    }

    // The callbacks above may have registered every target again.
    const auto* target = layoutStore->findTarget (id);
    if (target == nullptr || target->component == nullptr)
        return;
    // Two starting rectangles are kept: this one in the parent's coordinates for reporting, the
    // next in overlay coordinates for the handle and for snapping.
    dragStartBounds = target->component->getBounds();
    dragStartOverlayBounds = target->component->isShowing() ? getOverlayBounds (*target) : juce::Rectangle<int>();
    resizingTarget = target->resizable && getResizeHandleBounds (*target, dragStartOverlayBounds).contains (position);

    // Starting bounds of companions are recorded for a move alone. A multiple selection takes
    // precedence over the locked group, which is asked for when a single item is dragged.
    if (! resizingTarget)
    {
        if (moveWholeSelection)
        {
            for (const auto& selected : selectedTargetIds)
                if (const auto* t = layoutStore->findTarget (selected); t != nullptr && t->component != nullptr)
                    dragStartItems.emplace_back (selected, t->component->getBounds());
        }
        else
        {
            for (const auto* member : layoutStore->getLockedGroupTargetsForTarget (primaryTargetId))
                dragStartItems.emplace_back (member->id, member->component->getBounds());
        }
    }
    gestureCanEdit = true;
    grabKeyboardFocus();
}

void A6LayoutEditOverlay::mouseDrag (const juce::MouseEvent& event)
{
    // Tested on each event, because the primary can become hidden or lose its place in the
    // selection during the drag.
    if (! gestureCanEdit || findEditableTarget (primaryTargetId) == nullptr)
        return;
    // Measured from the press and not from the last event, so rounding does not add up and a move
    // back to the press point gives an offset of 0.
    const auto offset = (event.position - event.mouseDownPosition).roundToInt();
    if (resizingTarget)
        dragResize (offset, event.mods.isShiftDown());
    else
        dragMove (offset);
}

void A6LayoutEditOverlay::dragResize (juce::Point<int> offset, bool square)
{
    // Only the primary is resized, whatever else is selected or grouped.
    const bool fromBottom = layoutTargetResizesFromBottom (layoutStore->findTarget (primaryTargetId));
    // Dragging up gives a negative y, which has to add height when the top edge is the moving one.
    const auto dy = fromBottom ? -offset.y : offset.y;
    auto width = juce::jmax (minimumEditSize, dragStartBounds.getWidth() + offset.x);
    auto height = juce::jmax (minimumEditSize, dragStartBounds.getHeight() + dy);
    // The larger side sets both, so the minimum size still holds for the square.
    if (square)
        width = height = juce::jmax (width, height);
    // Computed from the final height, so the bottom stays put even when the minimum or the square
    // rule changed it. With the bottom at 100 and a height of 40, dragging up by 10 gives height
    // 50 and y 50.
    const auto y = fromBottom ? dragStartBounds.getBottom() - height : dragStartBounds.getY();

    snapGuides.clear();
    reportSingleBounds ({ dragStartBounds.getX(), y, width, height });
}

void A6LayoutEditOverlay::dragMove (juce::Point<int> offset)
{
    snapGuides.clear();
    // The position before snapping. Measuring from here lets the element come free again once the
    // mouse leaves the snap distance.
    const auto moved = dragStartOverlayBounds + offset;
    const auto locked = lockedGroupIdsOf (primaryTargetId);
    const auto overlayHeight = getHeight(), overlayWidth = getWidth();

    // Snap the centre to the nearest centre of a nearby element, in each axis
    // on its own; the primary's locked group moves with it and does not count.
    AxisSnap snapX, snapY;
    for (const auto& target : layoutStore->targets)
    {
        if (target.id == primaryTargetId || std::find (locked.begin(), locked.end(), target.id) != locked.end()
            || ! shouldShowTarget (target))
            continue;
        const auto other = getOverlayBounds (target);

        // Horizontal centres are compared when the two elements overlap vertically or their gap is
        // at most snapReach, so far away elements do not attract.
        if (moved.getBottom() >= other.getY() - snapReach && other.getBottom() >= moved.getY() - snapReach)
            snapX.consider (
                centreX (other) - centreX (moved),
                { true, centreX (other),
                  juce::jlimit (0, overlayHeight, juce::jmin (moved.getY(), other.getY()) - guideOverhang),
                  juce::jlimit (0, overlayHeight, juce::jmax (moved.getBottom(), other.getBottom()) + guideOverhang) });
        if (moved.getRight() >= other.getX() - snapReach && other.getRight() >= moved.getX() - snapReach)
            snapY.consider (
                centreY (other) - centreY (moved),
                { false, centreY (other),
                  juce::jlimit (0, overlayWidth, juce::jmin (moved.getX(), other.getX()) - guideOverhang),
                  juce::jlimit (0, overlayWidth, juce::jmax (moved.getRight(), other.getRight()) + guideOverhang) });
    }
    for (const auto* axis : { &snapX, &snapY })
        if (axis->guide)
            snapGuides.push_back (*axis->guide);

    // With a start of 100, an offset of 13 and a snap of -3, the element lands at 110.
    const auto position = dragStartBounds.getPosition() + offset + juce::Point<int> (snapX.offset, snapY.offset);
    if (dragStartItems.size() < 2)
    {
        reportSingleBounds (dragStartBounds.withPosition (position));
        return;
    }

    // The shift includes the snap of the primary and is applied to each recorded item, so the
    // distances between them stay as they were.
    const auto shift = position - dragStartBounds.getPosition();
    // The batch follows the rule of reportSingleBounds: no movement is ignored until something has
    // changed, after which a return to the start is reported too.
    if (shift.isOrigin() && ! gestureChangedLayout)
        return;
    std::vector<BoundsEdit> edits;
    for (const auto& [id, bounds] : dragStartItems)
        edits.emplace_back (id, bounds + shift);
    if (! gestureChangedLayout)
    {
        gestureChangedLayout = true;
        if (onEditStarted)
            onEditStarted (primaryTargetId);
    }
    editBoundsBatch (edits);
}

void A6LayoutEditOverlay::mouseUp (const juce::MouseEvent&)
{
    resizingTarget = false;
    gestureCanEdit = false;
    dragStartItems.clear();
    snapGuides.clear();
    // The flag is read and cleared before the callback, so the finish is sent once and matches the
    // start.
    const bool changed = std::exchange (gestureChangedLayout, false);
    if (changed && onEditFinished)
        onEditFinished();
    repaint();
}

juce::Rectangle<int> A6LayoutEditOverlay::getResizeHandleBounds (const Target& target,
                                                                 juce::Rectangle<int> bounds) const
{
    // The handle sits on the edge that moves.
    const auto y = layoutTargetResizesFromBottom (&target) ? bounds.getY() : bounds.getBottom() - resizeHandleSize;
    // The handle lies inside the target's right edge, so a press on it also hits the target.
    return { bounds.getRight() - resizeHandleSize, y, resizeHandleSize, resizeHandleSize };
}

//==== Keys ================================================================

bool A6LayoutEditOverlay::keyPressed (const juce::KeyPress& key)
{
    // Handled before the layout mode test, so the shortcut can also switch the mode on.
    if (key.getModifiers().isCommandDown() && isLetterL (key))
    {
        if (onToggleLayoutMode)
            onToggleLayoutMode();
        return true;
    }
    // Returning false leaves the key to other handlers.
    if (! layoutModeActive)
        return false;
    return nudge (key);
}

bool A6LayoutEditOverlay::nudge (const juce::KeyPress& key)
{
    // An editable target has a component, so the pointer needs no further null test here.
    const auto* primary = findEditableTarget (primaryTargetId);
    if (primary == nullptr || primary->component->getWidth() <= 0 || primary->component->getHeight() <= 0)
        return false;

    const auto step = key.getModifiers().isShiftDown() ? shiftNudgeStep : nudgeStep;
    const auto code = key.getKeyCode();
    juce::Point<int> direction;
    if (code == juce::KeyPress::upKey)
        direction = { 0, -1 };
    else if (code == juce::KeyPress::downKey)
        direction = { 0, 1 };
    else if (code == juce::KeyPress::leftKey)
        direction = { -1, 0 };
    else if (code == juce::KeyPress::rightKey)
        direction = { 1, 0 };
    else
        return false;

    const auto id = primaryTargetId;
    auto bounds = primary->component->getBounds();

    // With Command held the arrows resize the primary alone, by 1 pixel or by 8 with Shift, even
    // when more items are selected or grouped.
    if (key.getModifiers().isCommandDown())
    {
        // Up and Left shrink, Down and Right grow; an element that resizes
        // from its bottom keeps its bottom edge where it is.
        const auto height = juce::jmax (minimumEditSize, bounds.getHeight() + direction.y * step);
        const auto width = juce::jmax (minimumEditSize, bounds.getWidth() + direction.x * step);
        // This must come before setSize, as getBottom still needs the old height. With y 50 and
        // height 50, one press of Up gives height 49 and y 51, so the bottom stays at 100.
        if (layoutTargetResizesFromBottom (primary))
            bounds.setY (bounds.getBottom() - height);
        bounds.setSize (width, height);
        if (onBoundsChanged)
            onBoundsChanged (id, bounds);
        repaint();
        return true;
    }

    const auto delta = direction * step;
    std::vector<BoundsEdit> edits;
    // Same precedence as in a drag: the multiple selection first, then the locked group, then the
    // single item.
    if (selectedTargetIds.size() > 1 && isTargetSelected (id))
    {
        for (const auto& selected : selectedTargetIds)
            if (const auto* t = layoutStore->findTarget (selected); t != nullptr && t->component != nullptr)
                edits.emplace_back (selected, t->component->getBounds() + delta);
        return editBoundsBatch (edits);
    }
    if (const auto members = layoutStore->getLockedGroupTargetsForTarget (id); members.size() >= 2)
    {
        for (const auto* member : members)
            edits.emplace_back (member->id, member->component->getBounds() + delta);
        return editBoundsBatch (edits);
    }
    if (onBoundsChanged)
        onBoundsChanged (id, bounds + delta);
    repaint();
    return true;
}

//==== Painting ============================================================

void A6LayoutEditOverlay::paint (juce::Graphics& g)
{
    if (! layoutModeActive || layoutStore == nullptr)
        return;
    g.fillAll (dimColour);

    // Remembered in the loop and decorated after it, so the name box and handle are drawn over the
    // outlines of other targets.
    const Target* primary = nullptr;
    for (const auto& target : layoutStore->targets)
    {
        if (! shouldShowTarget (target))
            continue;
        const bool isPrimary = primaryTargetId.isNotEmpty() && target.id == primaryTargetId;
        if (isPrimary && primary == nullptr)
            primary = &target;
        const bool isSelected = isPrimary || isTargetSelected (target.id);
        g.setColour (isPrimary ? primaryColour : isSelected ? selectedColour : unselectedColour);
        g.drawRect (getOverlayBounds (target).toFloat(), isSelected ? 2.0f : 1.0f);
    }

    if (primary != nullptr)
    {
        const auto bounds = getOverlayBounds (*primary);
        // Estimated at 7 pixels per character without measuring the font. Twenty characters give
        // 158; the limits keep the box between 92 and 220 wide, and longer names are fitted into
        // it.
        const auto nameWidth = juce::jlimit (74, 202, 7 * primary->displayName.length()) + 18;
        // The box normally sits above the target with a gap of 2 pixels. If the target starts less
        // than 22 pixels from the top, the box moves inside it and stays in view.
        const juce::Rectangle<int> nameBox (bounds.getX(), bounds.getY() < 22 ? bounds.getY() + 2 : bounds.getY() - 20,
                                            nameWidth, 18);
        g.setColour (nameBoxColour);
        g.fillRect (nameBox);
        g.setColour (juce::Colours::white);
        g.setFont (juce::Font (12.0f, juce::Font::bold));
        g.drawFittedText (primary->displayName, nameBox.reduced (6, 0), juce::Justification::centredLeft, 1);
        if (primary->resizable)
        {
            g.setColour (primaryColour);
            g.fillRect (getResizeHandleBounds (*primary, bounds));
        }
    }

    const float dashes[] = { 5.0f, 4.0f };
    g.setColour (guideColour);
    for (const auto& guide : snapGuides)
    {
        // Both ends were limited to the overlay, so a guide lying outside it can have no length
        // left.
        if (guide.start >= guide.end)
            continue;
        const auto at = (float) guide.position;
        const auto line = guide.vertical ? juce::Line<float> (at, (float) guide.start, at, (float) guide.end)
                                         : juce::Line<float> ((float) guide.start, at, (float) guide.end, at);
        // Dashes of 5 pixels with gaps of 4; the 2 is the number of entries in the array and must
        // change with it.
        g.drawDashedLine (line, dashes, 2, 1.5f);
    }
}
