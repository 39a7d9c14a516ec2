/*
 * Drives the edit overlay with made-up mouse events and key presses and checks which bounds it
 * reports. OverlayWindow puts the overlay above the test labels and answers its callbacks: a
 * single edit is recorded and applied to the component, while batches are recorded by the tests
 * that set that callback. A gesture runs through mouseDown, mouseDrag and mouseUp in that order,
 * and the overlay works from the bounds at the press. The remaining tests cover which targets can
 * be shown, picked or selected, and which clicks pass through.
 */
#include "data/layout/A6StyleProperties.h"
#include "layout/A6LayoutEditOverlay.h"
#include "layout/LayoutTestSupport.h"

#include <gtest/gtest.h>

namespace
{
using Rect = juce::Rectangle<int>;

// A window on the desktop with the overlay over it in layout mode. The
// callbacks are answered as the main window does: bounds go to the component
// at once, and every report is recorded.
struct OverlayWindow : LayoutTestWindow
{
    // A member of the derived struct, so it is destroyed before the window and the store in the
    // base, to which it holds a pointer.
    A6LayoutEditOverlay overlay;
    std::vector<std::pair<juce::String, Rect>> reported;
    // Stays empty unless a test sets onBoundsBatchChanged, which the constructor leaves unset.
    std::vector<std::vector<A6LayoutEditOverlay::BoundsEdit>> batches;
    int editsStarted = 0, editsFinished = 0, toggles = 0;

    OverlayWindow()
    {
        window.addAndMakeVisible (overlay);
        overlay.setBounds (window.getLocalBounds());
        // The overlay reads targets, groups and layer order through this pointer, so tests may
        // change the store directly and see the effect on the next call.
        overlay.layoutStore = &store;
        overlay.layoutModeActive = true;
        overlay.onEditStarted = [this] (const juce::String&) { ++editsStarted; };
        overlay.onEditFinished = [this] { ++editsFinished; };
        overlay.onBoundsChanged = [this] (const juce::String& id, Rect bounds)
        {
            // The bounds are recorded before the lookup, so a report is kept even if its id is not
            // in the store.
            reported.emplace_back (id, bounds);
            if (const auto* target = store.findTarget (id))
                target->component->setBounds (bounds);
        };
        overlay.onToggleLayoutMode = [this] { ++toggles; };
    }

    juce::Label& addTarget (const juce::String& id, Rect bounds)
    {
        auto& label = add (id, bounds);
        // A label added later would lie above the overlay, so the overlay is raised again. The
        // false argument keeps it from taking the keyboard focus.
        overlay.toFront (false);
        return label;
    }

    // Names the overlay as both the event's component and its originator, so the points are in
    // overlay coordinates. The last value marks the mouse as moved when the point differs from the
    // press.
    juce::MouseEvent event (juce::Point<int> at, juce::Point<int> downAt, juce::ModifierKeys mods = {})
    {
        const auto now = juce::Time::getCurrentTime();
        return { juce::Desktop::getInstance().getMainMouseSource(),
                 at.toFloat(),
                 mods,
                 0.0f,
                 0.0f,
                 0.0f,
                 0.0f,
                 0.0f,
                 &overlay,
                 &overlay,
                 now,
                 downAt.toFloat(),
                 now,
                 1,
                 at != downAt };
    }

    // Press at `from`, drag through each offset, release at the last one.
    void drag (juce::Point<int> from, std::initializer_list<juce::Point<int>> offsets, juce::ModifierKeys mods = {})
    {
        // Offsets count from the press point, not from the previous offset, so { 30, 0 } followed
        // by { 0, 0 } returns to the start. With an empty list the gesture is a plain click.
        overlay.mouseDown (event (from, from, mods));
        auto last = from;
        for (const auto& offset : offsets)
        {
            last = from + offset;
            overlay.mouseDrag (event (last, from, mods));
        }
        overlay.mouseUp (event (last, from, mods));
    }

    // The text character is 0, which is enough for arrow keys. The Command+L test builds its own
    // KeyPress because it passes the letter as well.
    bool key (int keyCode, juce::ModifierKeys mods) { return overlay.keyPressed (juce::KeyPress (keyCode, mods, 0)); }
};

const juce::ModifierKeys overlayCtrl (juce::ModifierKeys::ctrlModifier);
const juce::ModifierKeys shift (juce::ModifierKeys::shiftModifier);
} // namespace

TEST (LayoutEditOverlay, MovingSnapsToANearbyCentreAndShowsItsGuide)
{
    OverlayWindow w;
    w.addTarget ("primary", { 100, 100, 40, 20 });
    w.addTarget ("near", { 105, 150, 40, 20 }); // centre x 125: 5 px right of the primary's
    w.addTarget ("far", { 103, 310, 40, 20 });  // centre x 123, but 190 px below the primary
    w.overlay.selectTarget ("primary");

    w.overlay.mouseDown (w.event ({ 110, 110 }, { 110, 110 }));
    // Three pixels to the right put the primary's centre at 123. That equals the centre of "far",
    // which is too far below to count, while "near" is 2 px away at 125. The snap adds those 2 px,
    // so x becomes 105 instead of 103.
    w.overlay.mouseDrag (w.event ({ 113, 110 }, { 110, 110 }));
    ASSERT_EQ (w.reported.size(), 1u);
    EXPECT_EQ (w.reported[0], std::pair (juce::String ("primary"), Rect (105, 100, 40, 20)));
    ASSERT_EQ (w.overlay.snapGuides.size(), 1u);
    // A vertical guide at x = 125 that spans both items with 18 px to spare: from 100 - 18 = 82 to
    // 170 + 18 = 188.
    EXPECT_EQ (w.overlay.snapGuides[0], (A6LayoutEditOverlay::SnapGuide { true, 125, 82, 188 }));
    w.overlay.mouseUp (w.event ({ 113, 110 }, { 110, 110 }));
    EXPECT_TRUE (w.overlay.snapGuides.empty());
    // The pair of calls frames the gesture, which lets the owner record one undo step for it.
    EXPECT_EQ (w.editsStarted, 1);
    EXPECT_EQ (w.editsFinished, 1);
}

TEST (LayoutEditOverlay, ResizingKeepsAMinimumSizeAndSquaresWithShift)
{
    OverlayWindow w;
    w.addTarget ("box", { 100, 100, 40, 20 });
    w.overlay.selectTarget ("box");
    // Six pixels in from the lower right corner at (140, 120), the middle of the 12 px resize
    // handle. A press elsewhere on the box would move it.
    const juce::Point<int> handle (134, 114);

    // 40 - 35 would leave a width of 5, so the minimum of 8 applies. The height is not touched.
    w.drag (handle, { { -35, 0 } });
    EXPECT_EQ (w.reported.back().second, Rect (100, 100, 8, 20));

    w.addTarget ("square", { 300, 100, 40, 20 });
    w.overlay.selectTarget ("square");
    // Shift makes both sides equal to the longer one, so 40 x 20 becomes 40 x 40. The mouse does
    // not move here, yet the bounds change and are therefore reported.
    w.drag ({ 334, 114 }, { { 0, 0 } }, shift);
    EXPECT_EQ (w.reported.back(), std::pair (juce::String ("square"), Rect (300, 100, 40, 40)));
}

TEST (LayoutEditOverlay, ResizeFromBottomKeepsTheBottomEdge)
{
    OverlayWindow w;
    auto& label = w.addTarget ("wave", { 100, 100, 40, 20 });
    // The flag is read from the component's own properties, so it has to be set on the label and
    // not in the store.
    label.getProperties().set (LayoutEditorStyleProperties::resizeFromBottom, true);
    w.overlay.selectTarget ("wave");
    // With the lower edge fixed, the handle sits in the upper right corner, at y = 100 and not at
    // 108.
    EXPECT_EQ (w.overlay.getResizeHandleBounds (*w.store.findTarget ("wave"), { 100, 100, 40, 20 }),
               Rect (128, 100, 12, 12));

    // Pulling up by 10 lowers y to 90 and raises the height to 30, so the bottom edge stays at
    // 120.
    w.drag ({ 134, 104 }, { { 0, -10 } });
    EXPECT_EQ (w.reported.back().second, Rect (100, 90, 40, 30));
}

TEST (LayoutEditOverlay, ArrowKeysNudgeAndResize)
{
    OverlayWindow w;
    w.addTarget ("thin", { 100, 100, 12, 20 });
    w.overlay.selectTarget ("thin");

    // Control resizes and Shift makes the step 8 px. 12 - 8 = 4 is under the minimum, so the width
    // stops at 8.
    EXPECT_TRUE (w.key (juce::KeyPress::leftKey, overlayCtrl.withFlags (juce::ModifierKeys::shiftModifier)));
    EXPECT_EQ (w.reported.back().second, Rect (100, 100, 8, 20));
    // The width is already at its minimum, yet the key still counts as handled and is not passed
    // on.
    EXPECT_TRUE (w.key (juce::KeyPress::leftKey, overlayCtrl));
    EXPECT_EQ (w.reported.back().second, Rect (100, 100, 8, 20));
    // Without Control the arrow moves the item: y goes from 100 to 108 and the size stays.
    EXPECT_TRUE (w.key (juce::KeyPress::downKey, shift));
    EXPECT_EQ (w.reported.back().second, Rect (100, 108, 8, 20));
    EXPECT_FALSE (w.key ('a', {}));
    EXPECT_EQ (w.editsStarted, 0) << "a nudge is its own undo step";

    // A locked group moves as one batch.
    w.addTarget ("partner", { 200, 100, 20, 20 });
    // Only "thin" is selected. The locked flag at the end is what makes its partner move along.
    w.store.groups = { { "g", "G", { "thin", "partner" }, true } };
    w.overlay.onBoundsBatchChanged = [&] (const std::vector<A6LayoutEditOverlay::BoundsEdit>& edits)
    { w.batches.push_back (edits); };
    EXPECT_TRUE (w.key (juce::KeyPress::rightKey, shift));
    ASSERT_EQ (w.batches.size(), 1u);
    // Both x values grow by 8, from 100 to 108 and from 200 to 208. The batch starts from the
    // current bounds, so "thin" keeps the y of 108 and the width of 8 from the earlier keys.
    EXPECT_EQ (w.batches[0], (std::vector<A6LayoutEditOverlay::BoundsEdit> { { "thin", { 108, 108, 8, 20 } },
                                                                             { "partner", { 208, 100, 20, 20 } } }));

    w.overlay.layoutModeActive = false;
    // With layout mode off the arrows are left to whatever else wants them.
    EXPECT_FALSE (w.key (juce::KeyPress::rightKey, {}));
    EXPECT_TRUE (w.overlay.keyPressed (juce::KeyPress ('l', juce::ModifierKeys::commandModifier, 'l')));
    EXPECT_EQ (w.toggles, 1) << "Command+L works with layout mode off";
}

TEST (LayoutEditOverlay, OpenPopupsLimitEditingToTheirOwnElements)
{
    OverlayWindow w;
    w.addTarget ("popup.inside", { 100, 100, 40, 20 });
    w.addTarget ("popup.outside", { 400, 400, 40, 20 });
    w.addTarget ("param.inside", { 150, 100, 40, 20 });
    // The area covers x 90 to 210 and y 90 to 150. "param.inside" lies within it as well, so
    // position alone does not decide: while a popup is open, the item also has to be one of the
    // popup's own, which its id tells.
    w.overlay.popupAreas = { { 90, 90, 120, 60 } };

    EXPECT_TRUE (w.overlay.shouldShowTarget (*w.store.findTarget ("popup.inside")));
    EXPECT_FALSE (w.overlay.shouldShowTarget (*w.store.findTarget ("popup.outside")));
    EXPECT_FALSE (w.overlay.shouldShowTarget (*w.store.findTarget ("param.inside")));
    EXPECT_EQ (w.overlay.findTargetAt ({ 160, 110 }), nullptr);

    w.overlay.popupAreas.clear();
    // The same point finds the item again, so the limit is worked out from the current popup areas
    // and not stored on the target.
    EXPECT_EQ (w.overlay.findTargetAt ({ 160, 110 })->id, juce::String ("param.inside"));
}

TEST (LayoutEditOverlay, PickingPrefersTheLayerOrderThenTheLastRegistered)
{
    OverlayWindow w;
    w.addTarget ("bottom", { 100, 100, 40, 40 });
    w.addTarget ("middle", { 100, 100, 40, 40 });
    w.addTarget ("top", { 100, 100, 40, 40 });
    // The three labels cover the same place and no layer order is set, so the one registered last
    // wins.
    EXPECT_EQ (w.overlay.findTargetAt ({ 120, 120 })->id, juce::String ("top"));
    // An entry in the layer order lifts "bottom" above the two without one. The unknown "ghost" is
    // skipped, although it stands last in the list.
    w.store.layerOrder = { "bottom", "ghost" };
    EXPECT_EQ (w.overlay.findTargetAt ({ 120, 120 })->id, juce::String ("bottom"));
    EXPECT_EQ (w.overlay.findTargetAt ({ 98, 98 })->id, juce::String ("bottom")) << "2 px of slack";
    // The slack widens the box to x = 98 up to but not including 142, so 98 still hits and 142
    // misses.
    EXPECT_EQ (w.overlay.findTargetAt ({ 142, 120 }), nullptr) << "the far edge is exclusive";

    EXPECT_FALSE (w.overlay.hitTest (300, 300)) << "clicks on empty places go through";
    // A pass-through area wins over the target below it, so (115, 115) is let through while (130,
    // 130) on the same item is caught.
    w.overlay.passThroughAreas = { { 110, 110, 10, 10 } };
    EXPECT_FALSE (w.overlay.hitTest (115, 115));
    EXPECT_TRUE (w.overlay.hitTest (130, 130));
    w.overlay.layoutModeActive = false;
    // With layout mode off the overlay catches no clicks here, so the controls below it work as
    // usual.
    EXPECT_FALSE (w.overlay.hitTest (130, 130));
}

TEST (LayoutEditOverlay, ControlClickTogglesTheSelection)
{
    OverlayWindow w;
    // The letter gives the column, so a, b and c start at x = 100, 160 and 220 with gaps of 20
    // between them.
    for (const auto* id : { "a", "b", "c" })
        w.addTarget (id, { 100 + 60 * (id[0] - 'a'), 100, 40, 20 });
    std::vector<juce::String> changes;
    w.overlay.onSelectionChanged = [&] (const juce::String& primary) { changes.push_back (primary); };

    w.overlay.selectTarget ("a");
    w.drag ({ 170, 110 }, {}, overlayCtrl);
    // The press lands on "c" and adds it. The drag by (30, 30) that follows must be ignored, since
    // Control turned the gesture into a selection.
    w.drag ({ 230, 110 }, { { 30, 30 } }, overlayCtrl);
    EXPECT_EQ (w.overlay.selectedTargetIds, (std::vector<juce::String> { "a", "b", "c" }));
    EXPECT_EQ (w.overlay.primaryTargetId, juce::String ("c"));
    EXPECT_TRUE (w.reported.empty()) << "a Control-click gesture moves nothing";

    w.drag ({ 230, 110 }, {}, overlayCtrl);
    EXPECT_EQ (w.overlay.selectedTargetIds, (std::vector<juce::String> { "a", "b" }));
    // Taking out the primary hands the role to the last id that is still selected.
    EXPECT_EQ (w.overlay.primaryTargetId, juce::String ("b"));
    // The callback gets the primary after the change, so the final entry is "b" and not the "c"
    // that was clicked.
    EXPECT_EQ (changes, (std::vector<juce::String> { "a", "b", "c", "b" }));

    // A plain press on a member keeps the selection and moves all of it.
    w.overlay.onBoundsBatchChanged = [&] (const std::vector<A6LayoutEditOverlay::BoundsEdit>& edits)
    { w.batches.push_back (edits); };
    // A press on "a" makes it the primary but leaves "b" selected, so both move down by 50 and
    // arrive in one batch.
    w.drag ({ 110, 110 }, { { 0, 50 } });
    EXPECT_EQ (w.overlay.primaryTargetId, juce::String ("a"));
    ASSERT_EQ (w.batches.size(), 1u);
    EXPECT_EQ (w.batches[0], (std::vector<A6LayoutEditOverlay::BoundsEdit> { { "a", { 100, 150, 40, 20 } },
                                                                             { "b", { 160, 150, 40, 20 } } }));
}

TEST (LayoutEditOverlay, GesturesThatChangeNothingReportNothing)
{
    OverlayWindow w;
    w.addTarget ("alone", { 100, 100, 40, 20 });
    w.overlay.selectTarget ("alone");

    w.drag ({ 110, 110 }, { { 0, 0 }, { 0, 0 } });
    EXPECT_TRUE (w.reported.empty());
    // The start is not reported at the press but with the first real change. A click without
    // movement would otherwise replace the last undo step with an empty one.
    EXPECT_EQ (w.editsStarted, 0);
    EXPECT_EQ (w.editsFinished, 0);
    EXPECT_FALSE (w.overlay.editBoundsBatch ({}));

    // Dragged away and back again, the element ends where it began.
    w.drag ({ 110, 110 }, { { 30, 0 }, { 0, 0 } });
    ASSERT_FALSE (w.reported.empty());
    // The component has moved in the meantime, so the return to the start must be reported too, or
    // it would stay 30 px to the right.
    EXPECT_EQ (w.reported.back().second, Rect (100, 100, 40, 20));
    // The whole way out and back belongs to one gesture, so it starts and finishes once.
    EXPECT_EQ (w.editsStarted, 1);
    EXPECT_EQ (w.editsFinished, 1);
}

TEST (LayoutEditOverlay, SelectionIsPrunedToShownTargets)
{
    OverlayWindow w;
    w.addTarget ("a", { 100, 100, 40, 20 });
    auto& b = w.addTarget ("b", { 200, 100, 40, 20 });
    // Written directly into the fields, because selectTarget would not accept an unknown id.
    w.overlay.selectedTargetIds = { "a", "ghost", "b" };
    w.overlay.primaryTargetId = "b";
    b.setVisible (false);
    w.overlay.pruneSelectionToVisibleTargets();
    EXPECT_EQ (w.overlay.selectedTargetIds, std::vector<juce::String> { "a" });
    // The primary was hidden and dropped from the list, so the role passes to an item that
    // remains.
    EXPECT_EQ (w.overlay.primaryTargetId, juce::String ("a"));

    w.overlay.selectTarget ("b");
    // Trying to select it also clears the earlier primary "a", so no item is left as the target of
    // the next key press.
    EXPECT_EQ (w.overlay.primaryTargetId, juce::String()) << "a hidden target cannot be selected";
}

// For review: outlines, the primary's name box and handle, and a snap guide.
TEST (LayoutEditOverlay, SnapshotForReview)
{
    OverlayWindow w;
    w.window.setSize (400, 260);
    // The overlay does not follow the window's size by itself, so it is fitted again after the
    // change.
    w.overlay.setBounds (w.window.getLocalBounds());
    w.addTarget ("param.cutoff.knob", { 100, 100, 60, 60 });
    w.addTarget ("param.cutoff.value", { 96, 170, 68, 22 });
    w.addTarget ("param.resonance.knob", { 240, 100, 60, 60 });
    w.addTarget ("param.resonance.value", { 236, 170, 68, 22 });
    w.overlay.selectTarget ("param.cutoff.knob");
    w.overlay.selectedTargetIds.push_back ("param.resonance.knob");
    // The point lies inside the knob but away from its handle in the lower right corner, so the
    // drag will move it and not resize it.
    w.overlay.mouseDown (w.event ({ 120, 120 }, { 120, 120 }));
    // With no callback to apply the bounds, the labels stay where they were added while the
    // overlay still works out its guides.
    w.overlay.onBoundsChanged = nullptr;
    // The gesture is left without a mouseUp on purpose: a release clears the guides, and the
    // picture is meant to show them.
    w.overlay.mouseDrag (w.event ({ 123, 150 }, { 120, 120 }));
    ASSERT_FALSE (w.overlay.snapGuides.empty());
    writeSnapshot (w.window, "layout-overlay");
}
