/*
 * Runs free functions of A6LayoutCommands against the override store of a LayoutTestWindow and
 * checks the return value, the store's maps and, where it matters, the components on screen. The
 * tests share the path in which a command writes an override, the registered label follows, and
 * restoreUndoState brings the store back to its last snapshot. The store keeps a single snapshot
 * that restoring uses up, so the order of commands and restores inside a test matters. The last
 * test needs no store: it feeds a table of remembered tool numbers through a pure function.
 */
#include "LayoutTestSupport.h"

#include "layout/A6LayoutCommands.h"

#include <gtest/gtest.h>

// The layout tool's commands on a store with a few labels, without the main
// window: what each records for UNDO and what it changes.

namespace LayoutCommandsTestFile
{
using Rect = juce::Rectangle<int>;

// at() throws when the id has no override, so a missing entry fails the test instead of being
// compared as default bounds.
LayoutRect storedBounds (const A6LayoutOverrideStore& store, const juce::String& id)
{
    return store.boundsOverrides.at (id);
}

// The label is "Cutoff" whatever association id is passed, and that is where the group name
// expected further down comes from. The role matters too, because "Parameter Row" is left out of
// groups.
A6LayoutOverrideStore::TargetMetadata associated (const char* association, const char* role = "Knob")
{
    A6LayoutOverrideStore::TargetMetadata metadata;
    metadata.role = role;
    metadata.associationId = association;
    metadata.associationLabel = "Cutoff";
    return metadata;
}
} // namespace LayoutCommandsTestFile

using namespace LayoutCommandsTestFile;

TEST (LayoutCommands, ADragIsOneUndoStepAndANudgeIsOneEach)
{
    LayoutTestWindow w (false);
    auto& a = w.add ("a", { 10, 10, 40, 20 });
    w.add ("b", { 100, 10, 40, 20 });

    // A drag: the first move records the step, the others none.
    w.store.captureUndoState ("a");
    // The last argument tells setBounds that the undo step is already recorded, so these twenty
    // moves leave the snapshot taken above untouched. The final step gives x = 10 + 20 * 5 = 110
    // and y = 10 + 20 = 30.
    for (int step = 1; step <= 20; ++step)
        A6LayoutCommands::setBounds (w.store, "a", { 10 + step * 5, 10 + step, 40, 20 }, true);
    EXPECT_EQ (a.getBounds(), Rect (110, 30, 40, 20));
    // One restore has to undo the whole drag. Had the moves taken snapshots of their own, the
    // store would still hold the bounds of the nineteenth move.
    ASSERT_TRUE (w.store.restoreUndoState());
    EXPECT_TRUE (w.store.boundsOverrides.empty());

    // Three nudges: UNDO goes back one.
    for (int step = 1; step <= 3; ++step)
        A6LayoutCommands::setBounds (w.store, "a", { 10 + step, 10, 40, 20 }, false);
    // With false, each nudge replaces the snapshot with the state just before it. The third nudge
    // moved x from 12 to 13, so the restore lands on 12.
    ASSERT_TRUE (w.store.restoreUndoState());
    EXPECT_EQ (storedBounds (w.store, "a"), (LayoutRect { 12, 10, 40, 20 }));
    // Twice in a row: nothing left to undo.
    EXPECT_FALSE (w.store.restoreUndoState());
}

TEST (LayoutCommands, ABatchIsOneStepLabelledByThePrimaryOrTheFirstEdit)
{
    LayoutTestWindow w (false);
    auto& a = w.add ("a", { 10, 10, 40, 20 });
    auto& b = w.add ("b", { 100, 10, 40, 20 });
    const std::vector<A6LayoutCommands::BoundsEdit> edits { { "a", { 20, 20, 40, 20 } }, { "b", { 120, 20, 40, 20 } } };

    // The returned id is the label of the step: the primary when one is given, here "b" although
    // "a" comes first in the list.
    EXPECT_EQ (A6LayoutCommands::setBoundsBatch (w.store, edits, "b", false), "b");
    EXPECT_TRUE (w.store.undoSnapshot.has_value());
    EXPECT_EQ (a.getBounds(), Rect (20, 20, 40, 20));
    EXPECT_EQ (b.getBounds(), Rect (120, 20, 40, 20));
    // Both items return with one restore, so the snapshot was taken before the first edit and not
    // between the two.
    ASSERT_TRUE (w.store.restoreUndoState());
    EXPECT_TRUE (w.store.boundsOverrides.empty());

    EXPECT_EQ (A6LayoutCommands::setBoundsBatch (w.store, edits, {}, false), "a");
    EXPECT_TRUE (w.store.undoSnapshot.has_value());
    // An empty batch returns an empty id even though a primary is named, which lets a caller tell
    // that nothing was edited.
    EXPECT_EQ (A6LayoutCommands::setBoundsBatch (w.store, {}, "a", false), "");
}

TEST (LayoutCommands, FrontAndBackKeepOneLayerEntryAndRestack)
{
    LayoutTestWindow w (false);
    auto& a = w.add ("a", { 0, 0, 40, 20 });
    auto& b = w.add ("b", { 0, 0, 40, 20 });
    auto& c = w.add ("c", { 0, 0, 40, 20 });
    // In JUCE a higher child index is nearer the front, so "greater than" below reads as "drawn
    // above".
    const auto index = [&w] (juce::Component& comp) { return w.window.getIndexOfChildComponent (&comp); };

    // An unknown id must fail before the snapshot is taken; otherwise a command without effect
    // would use up the one UNDO step.
    EXPECT_FALSE (A6LayoutCommands::bringToFront (w.store, "missing"));
    EXPECT_FALSE (w.store.undoSnapshot.has_value());
    EXPECT_TRUE (A6LayoutCommands::bringToFront (w.store, "a"));
    EXPECT_TRUE (A6LayoutCommands::bringToFront (w.store, " a "));
    // The id is trimmed before it is looked up and stored, so " a " moves the existing entry
    // instead of adding a second one.
    EXPECT_EQ (w.store.layerOrder, (std::vector<juce::String> { "a" }));
    EXPECT_GT (index (a), index (c));
    EXPECT_TRUE (A6LayoutCommands::bringToFront (w.store, "b"));
    EXPECT_TRUE (A6LayoutCommands::sendToBack (w.store, "b"));
    // The list runs from back to front. Bringing "b" to the front gives { a, b }, and sending it
    // to the back moves its entry to the start.
    EXPECT_EQ (w.store.layerOrder, (std::vector<juce::String> { "b", "a" }));
    // Below the ordered items, above the unordered ones.
    EXPECT_GT (index (a), index (b));
    // Sending to back still leaves "b" above "c", because "c" has no entry in the layer order and
    // unordered items lie below the ordered ones.
    EXPECT_GT (index (b), index (c));
}

TEST (LayoutCommands, FitPageTakesTheLowestShownItemHeldToLimits)
{
    LayoutTestWindow w (false);
    juce::Component page;
    w.window.addAndMakeVisible (page);
    page.setBounds (0, 0, 800, 2000);
    juce::Component column;
    page.addAndMakeVisible (column);
    column.setBounds (0, 100, 400, 900);
    juce::Label low, hidden, outside;
    column.addAndMakeVisible (low);
    low.setBounds (0, 780, 50, 20); // ends at 900 in the page
    // addChildComponent leaves the label invisible. Its bottom would be 100 + 1500 + 20 = 1620 in
    // the page, so counting it would change the result.
    column.addChildComponent (hidden);
    hidden.setBounds (0, 1500, 50, 20);
    // This label is visible and registered but is a child of the window, not of the page. Its
    // bottom at 5020 must not stretch the page.
    w.window.addAndMakeVisible (outside);
    outside.setBounds (0, 5000, 50, 20);
    w.store.registerTarget ("low", "Low", low, true, {});
    w.store.registerTarget ("hidden", "Hidden", hidden, true, {});
    w.store.registerTarget ("outside", "Outside", outside, true, {});

    const auto lowest = A6LayoutCommands::lowestVisibleBottom (w.store, page);
    EXPECT_EQ (lowest, 900);
    // The fitted height is the lowest bottom plus 8, held between limits: 900 + 8 = 908 is above
    // the minimum of 644, while 630 + 8 = 638 is raised to it. A minimum under 100 still gives
    // 100, and 20000 is the ceiling.
    EXPECT_EQ (A6LayoutCommands::fittedPageHeight (lowest, 644), 908);
    EXPECT_EQ (A6LayoutCommands::fittedPageHeight (630, 644), 644);
    EXPECT_EQ (A6LayoutCommands::fittedPageHeight (0, 50), 100);
    EXPECT_EQ (A6LayoutCommands::fittedPageHeight (30000, 644), 20000);

    A6LayoutCommands::fitPage (w.store, 3, 908);
    // Page heights are keyed by the word "page" followed by the number passed in.
    EXPECT_EQ (w.store.pageHeights.at ("page3"), 908);
    EXPECT_TRUE (w.store.undoSnapshot.has_value());
}

TEST (LayoutCommands, ResetAllThenUndoBringsEverythingBack)
{
    LayoutTestWindow w (false);
    w.add ("a", { 0, 0, 40, 20 });
    w.add ("b", { 0, 0, 40, 20 });
    // The setup writes straight into the store, without commands, so no undo snapshot exists
    // before the first reset.
    w.store.boundsOverrides["a"] = LayoutRect { 1, 2, 30, 40 };
    A6LayoutOverrideStore::StyleOverride bold;
    bold.bold = true;
    w.store.styleOverrides["b"] = bold;
    w.store.pageHeights["page0"] = 700;
    w.store.layerOrder = { "a" };
    w.store.groups.push_back ({ "manual.1", "Custom Group 1", { "a", "b" }, true });
    // make_tuple copies the five containers, so later commands cannot alter the state that the
    // final comparison uses.
    const auto before = std::make_tuple (w.store.boundsOverrides, w.store.styleOverrides, w.store.pageHeights,
                                         w.store.layerOrder, w.store.groups);

    // RESET of a grouped item keeps the group.
    EXPECT_FALSE (A6LayoutCommands::resetTarget (w.store, " "));
    EXPECT_TRUE (A6LayoutCommands::resetTarget (w.store, "a"));
    EXPECT_FALSE (w.store.hasOverride ("a"));
    EXPECT_EQ (w.store.groups.size(), 1u);
    // Puts the override of "a" back, so that resetAll starts from the same state that was saved in
    // the tuple.
    ASSERT_TRUE (w.store.restoreUndoState());

    A6LayoutCommands::resetAll (w.store);
    EXPECT_TRUE (w.store.boundsOverrides.empty() && w.store.styleOverrides.empty() && w.store.pageHeights.empty()
                 && w.store.layerOrder.empty() && w.store.groups.empty());
    // Targets describe what is on screen and are not edits, so a full reset leaves them
    // registered.
    EXPECT_EQ (w.store.targets.size(), 2u);
    ASSERT_TRUE (w.store.restoreUndoState());
    EXPECT_EQ (std::make_tuple (w.store.boundsOverrides, w.store.styleOverrides, w.store.pageHeights,
                                w.store.layerOrder, w.store.groups),
               before);
}

TEST (LayoutCommands, ManualGroups)
{
    LayoutTestWindow w (false);
    // Group members have to be registered targets, so the four ids are added first.
    for (const auto* id : { "a", "b", "c", "d" })
        w.add (id, { 0, 0, 40, 20 });

    // An unregistered member leaves fewer than two.
    auto outcome = A6LayoutCommands::createManualGroup (w.store, { "a", "ghost" }, 1234.5);
    EXPECT_FALSE (outcome.changed);
    EXPECT_EQ (outcome.logLine, "No manual layout group could be created from the current selection.\n");
    EXPECT_TRUE (w.store.groups.empty());

    w.store.groups.push_back ({ "manual.1", "Custom Group 1", { "c", "d" }, false });
    w.store.groups.push_back ({ "manual.2", "Custom Group 2", { "x", "y" }, false });
    // The list is trimmed and repeats are dropped, which leaves a, b and c. Item "c" already sits
    // in "manual.1"; the size is still two after the new group is appended, so one of the old
    // groups has gone.
    outcome = A6LayoutCommands::createManualGroup (w.store, { "a", " b ", "c", "a" }, 1234.5);
    EXPECT_TRUE (outcome.changed);
    ASSERT_EQ (w.store.groups.size(), 2u);
    EXPECT_EQ (w.store.groups[1].members, (std::vector<juce::String> { "a", "b", "c" }));
    EXPECT_EQ (w.store.groups[1].name, "Custom Group 2");
    // The id is built from the counter passed in, 1234.5 becoming 12345. Passing the time as an
    // argument keeps the result predictable.
    EXPECT_EQ (w.store.groups[1].id, "manual.12345");
    EXPECT_FALSE (w.store.groups[1].locked);
    EXPECT_TRUE (w.store.undoSnapshot.has_value());

    // The same counter again: the number moves on past the taken ones.
    w.store.groups = { { "manual.12345", "Custom Group 1", { "p", "q" }, false },
                       { "manual.12346", "Custom Group 2", { "r", "s" }, false } };
    A6LayoutCommands::createManualGroup (w.store, { "a", "d" }, 1234.5);
    // Both 12345 and 12346 are in use, so the search stops at 12347. Ids have to stay unique,
    // while names may repeat.
    EXPECT_EQ (w.store.groups.back().id, "manual.12347");
}

TEST (LayoutCommands, AssociationGroupsLocksAndUngroup)
{
    LayoutTestWindow w (false);
    w.add ("row", { 0, 0, 200, 40 }, associated ("param.cutoff", "Parameter Row"));
    w.add ("label", { 0, 0, 40, 20 }, associated ("param.cutoff", "Label"));
    w.add ("knob", { 0, 0, 40, 40 }, associated ("param.cutoff"));
    w.add ("lonely", { 0, 0, 40, 20 }, associated ("param.other"));
    auto extra = associated ("param.x");
    // The main association of "value" is another one; this extra id is what brings it into the
    // cutoff group.
    extra.extraAssociationIds = { "param.cutoff" };
    w.add ("value", { 0, 0, 40, 20 }, extra);

    // No other item shares "param.other", and one member is not enough for a group.
    auto outcome = A6LayoutCommands::createAssociationGroup (w.store, "lonely");
    EXPECT_FALSE (outcome.changed);
    EXPECT_EQ (outcome.logLine, "No associated layout group could be created for this item.\n");

    // The row item is not a member; grouping on it selects the first member.
    outcome = A6LayoutCommands::createAssociationGroup (w.store, "row");
    ASSERT_TRUE (outcome.changed);
    ASSERT_EQ (w.store.groups.size(), 1u);
    // The id comes from the association itself, so grouping the same association again finds the
    // existing group instead of adding another.
    EXPECT_EQ (w.store.groups[0].id, "association.param.cutoff");
    EXPECT_EQ (w.store.groups[0].name, "Cutoff");
    // Members are listed in the order in which they were registered.
    EXPECT_EQ (w.store.groups[0].members, (std::vector<juce::String> { "label", "knob", "value" }));
    EXPECT_EQ (outcome.selectId, "label");

    // Locked, then rebuilt: still locked. LOCK twice changes nothing.
    EXPECT_TRUE (A6LayoutCommands::setGroupLocked (w.store, "knob", true));
    // The return value says whether something changed, so a second LOCK and an item without a
    // group both give false.
    EXPECT_FALSE (A6LayoutCommands::setGroupLocked (w.store, "knob", true));
    EXPECT_FALSE (A6LayoutCommands::setGroupLocked (w.store, "lonely", true));
    // Rebuilding replaces the group under the same id and carries its lock over. "knob" is a
    // member, so the selection stays on it.
    outcome = A6LayoutCommands::createAssociationGroup (w.store, "knob");
    EXPECT_EQ (outcome.selectId, "knob");
    ASSERT_EQ (w.store.groups.size(), 1u);
    EXPECT_TRUE (w.store.groups[0].locked);

    // UNGROUP removes the first of two groups holding the id.
    w.store.groups.push_back ({ "manual.5", "Custom Group 2", { "knob", "lonely" }, false });
    EXPECT_TRUE (A6LayoutCommands::ungroup (w.store, "knob"));
    ASSERT_EQ (w.store.groups.size(), 1u);
    EXPECT_EQ (w.store.groups[0].id, "manual.5");
    // "label" was a member of the removed association group and is not in the remaining one, so
    // there is nothing left to ungroup.
    EXPECT_FALSE (A6LayoutCommands::ungroup (w.store, "label"));
}

TEST (LayoutCommands, LeavingLayoutModeGivesBackToolsThatAreStillOffered)
{
    using A6LayoutCommands::ReturnTools;
    struct Case
    {
        // Top tool, bottom tool, and whether anything was remembered. Without the flag the numbers
        // are ignored, as the first row shows with 5 and 7.
        ReturnTools remembered;
        bool diagnostic, effectsPage;
        std::pair<int, int> expected;
    };
    // Top and bottom are checked separately: { 4, 8 } keeps the 4 and replaces the 8 with 2. The
    // defaults are 1 for the top and 2 for the bottom. Both places may not show the same tool, so
    // { 2, 2 } keeps the top and moves the bottom to 1.
    const Case cases[] = {
        { { 5, 7, false }, true, false, { 1, 2 } },  // nothing remembered
        { { 2, 2, true }, true, false, { 2, 1 } },
        { { 1, 1, true }, true, false, { 1, 2 } },
        { { 11, 2, true }, true, false, { 1, 2 } },  // DIGITAL FX CONFIG off the effects page
        { { 11, 2, true }, true, true, { 11, 2 } },
        { { 4, 8, true }, true, false, { 4, 2 } },
        { { 9, 10, true }, false, false, { 1, 2 } }, // the diagnostic tools without diagnostic mode
        { { 0, 12, true }, true, false, { 1, 2 } },
        { { 3, 6, true }, true, false, { 3, 6 } },
    };
    for (const auto& c : cases)
        EXPECT_EQ (A6LayoutCommands::toolsAfterLayoutMode (c.remembered, c.diagnostic, c.effectsPage), c.expected)
            << c.remembered.top << " " << c.remembered.bottom;
}
