#pragma once

#include "layout/A6LayoutOverrideStore.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <utility>
#include <vector>

// What each layout edit command does to the store, apart from the window:
// the ids it touches, the undo step it records and what it changes. The main
// window adds the relayout, the panel refreshes and the log lines.
namespace A6LayoutCommands
{
using BoundsEdit = std::pair<juce::String, juce::Rectangle<int>>;

// The components of the layer order brought to the front, first to last, so
// the last id ends on top.
void restack (const A6LayoutOverrideStore& store);

// A single edit of the overlay: stored (with undo unless the gesture has its
// step already) and shown on the component at once.
void setBounds (A6LayoutOverrideStore& store, const juce::String& id, juce::Rectangle<int> bounds,
                bool gestureUndoCaptured);

// The undo label of a batch: the primary id, else the first edited id.
juce::String boundsBatchUndoLabel (const std::vector<BoundsEdit>& edits, const juce::String& primaryId);

// Several edits as one undo step; returns the label, empty for no edits.
juce::String setBoundsBatch (A6LayoutOverrideStore& store, const std::vector<BoundsEdit>& edits,
                             const juce::String& primaryId, bool gestureUndoCaptured);

// FRONT and BACK: false (and nothing recorded) for an id no target has.
bool bringToFront (A6LayoutOverrideStore& store, const juce::String& id);
bool sendToBack (A6LayoutOverrideStore& store, const juce::String& id);

// FIT PAGE: the lowest bottom of the shown targets on the page plus 8, at
// least the viewport, held to 100..20000.
int lowestVisibleBottom (const A6LayoutOverrideStore& store, const juce::Component& pageContent);
int fittedPageHeight (int lowestBottom, int viewportHeight);
void fitPage (A6LayoutOverrideStore& store, int pageTabIndex, int height);

// RESET: false for an empty id. RESET ALL keeps targets, presets and the
// selection.
bool resetTarget (A6LayoutOverrideStore& store, const juce::String& id);
void resetAll (A6LayoutOverrideStore& store);

//==== Layout mode ===========================================================
// The sidebar tools remembered when the LAYOUT button entered layout mode.
struct ReturnTools
{
    int top = 1;
    int bottom = 2;
    bool valid = false;
};

// The tools the panes show when the LAYOUT button leaves layout mode: the
// remembered ones where they are still offered, else PARAMETER DETAILS above
// and MONITOR below, never the same tool twice.
std::pair<int, int> toolsAfterLayoutMode (ReturnTools remembered, bool diagnosticMode, bool effectsPage);

//==== Groups ================================================================
struct GroupOutcome
{
    bool changed = false;
    juce::String logLine;
    // The item to select afterwards (association groups only).
    juce::String selectId;
};

// GROUP with two or more selected items. `counterMillis` names the group;
// a name already taken is raised by 1 until it is free.
GroupOutcome createManualGroup (A6LayoutOverrideStore& store, const std::vector<juce::String>& selectedIds,
                                double counterMillis);

// GROUP with at most one selected item: everything sharing its association.
GroupOutcome createAssociationGroup (A6LayoutOverrideStore& store, const juce::String& primaryId);

// LOCK and UNLOCK of the first group holding the id; false when nothing
// changed.
bool setGroupLocked (A6LayoutOverrideStore& store, const juce::String& id, bool locked);

// UNGROUP of the first group holding the id.
bool ungroup (A6LayoutOverrideStore& store, const juce::String& id);
} // namespace A6LayoutCommands
