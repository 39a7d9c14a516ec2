#pragma once

#include "layout/A6LayoutOverrideStore.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <utility>
#include <vector>

// The transparent surface of layout mode, laid over the whole main window: it
// outlines every element that can be edited now, picks the one under the
// mouse, keeps a selection with one primary element, moves the selection with
// snapping to nearby centres, resizes the primary with a handle and nudges or
// resizes with the arrow keys. It never writes the store: every change leaves
// through the callbacks, and the main window stores it, applies it and pushes
// the selection back.
//
// Any callback may lead to a new registration pass, which rebuilds the
// store's targets; the overlay therefore holds target ids across callbacks,
// never pointers to targets.
class A6LayoutEditOverlay : public juce::Component
{
public:
    using BoundsEdit = std::pair<juce::String, juce::Rectangle<int>>;

    struct SnapGuide
    {
        bool vertical = false; // a vertical line at x = position, else a horizontal one at y = position
        int position = 0;
        int start = 0;
        int end = 0;

        bool operator== (const SnapGuide&) const = default;
    };

    A6LayoutEditOverlay();
    ~A6LayoutEditOverlay() override;

    std::function<void (const juce::String& primaryId)> onSelectionChanged;
    std::function<void (const juce::String& label)> onEditStarted;
    std::function<void()> onEditFinished;
    std::function<void (const juce::String& id, juce::Rectangle<int> bounds)> onBoundsChanged;
    std::function<void (const std::vector<BoundsEdit>& edits)> onBoundsBatchChanged;
    std::function<void()> onToggleLayoutMode;

    A6LayoutOverrideStore* layoutStore = nullptr;
    bool layoutModeActive = false;
    bool resizingTarget = false;
    bool gestureChangedLayout = false;
    juce::String primaryTargetId;
    std::vector<juce::String> selectedTargetIds;
    juce::Rectangle<int> dragStartBounds;
    juce::Rectangle<int> dragStartOverlayBounds;
    std::vector<BoundsEdit> dragStartItems;
    std::vector<juce::Rectangle<int>> passThroughAreas;
    std::vector<juce::Rectangle<int>> popupAreas;
    std::vector<SnapGuide> snapGuides;

    bool shouldShowTarget (const A6LayoutOverrideStore::Target& target) const;

    // The topmost shown target whose outline, grown by 2 pixels, holds the
    // point; valid only until the store's targets change.
    const A6LayoutOverrideStore::Target* findTargetAt (juce::Point<int> point) const;

    void selectTarget (juce::String id);
    bool isTargetSelected (const juce::String& id) const;
    void pruneSelectionToVisibleTargets();
    bool editBoundsBatch (const std::vector<BoundsEdit>& edits);
    juce::Rectangle<int> getResizeHandleBounds (const A6LayoutOverrideStore::Target& target,
                                                juce::Rectangle<int> bounds) const;

    // The target's component in this overlay's coordinates.
    juce::Rectangle<int> getOverlayBounds (const A6LayoutOverrideStore::Target& target) const;

    void mouseDown (const juce::MouseEvent& event) override;
    void mouseDrag (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;
    bool hitTest (int x, int y) override;
    void paint (juce::Graphics& g) override;
    bool keyPressed (const juce::KeyPress& key) override;

    static constexpr int resizeHandleSize = 12;
    static constexpr int minimumEditSize = 8;
    static constexpr int snapDistance = 8;
    static constexpr int snapReach = 180;

private:
    // A registered, shown target with a showing component, or null.
    const A6LayoutOverrideStore::Target* findEditableTarget (const juce::String& id) const;
    std::vector<juce::String> lockedGroupIdsOf (const juce::String& id) const;
    void reportSingleBounds (juce::Rectangle<int> bounds);
    void dragMove (juce::Point<int> offset);
    void dragResize (juce::Point<int> offset, bool square);
    bool nudge (const juce::KeyPress& key);

    // False after a press that found nothing to edit or toggled the
    // selection: a drag before the release then moves nothing.
    bool gestureCanEdit = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (A6LayoutEditOverlay)
};

// True when the target's component keeps its bottom edge fixed as it is
// resized (the "layoutEditorResizeFromBottom" property).
bool layoutTargetResizesFromBottom (const A6LayoutOverrideStore::Target* target);
