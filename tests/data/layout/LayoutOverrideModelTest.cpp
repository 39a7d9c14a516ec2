/*
 * Exercises edits made directly on a LayoutOverrideModel in memory: setting and clearing bounds
 * and styles, saved types, groups and presets, one-level undo, id migration and the reset of
 * registrations. The helpers build small targets, groups, styles and a filled model, and
 * FiveCollections copies what undo restores so that states before and after can be compared.
 * Registered targets matter to some calls and not to others: presets and migrated types depend on
 * them, while overrides are stored for unknown ids as well. Editing calls with an undo flag take a
 * snapshot only when something changes.
 */
#include "data/layout/LayoutOverrideModel.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
using Model = LayoutOverrideModel;

// Builds a target without registering it; a test has to put it in model.targets itself. No
// association ids are set, which the blank association case relies on.
Model::Target target (const juce::String& id, const juce::String& type = "label")
{
    Model::Target t;
    t.id = id;
    t.displayName = id;
    t.type = type;
    t.resizable = true;
    return t;
}

// Derives the name from the id, so "g" is called "g name". Members are taken as given, with no
// trimming or minimum count, since this skips the model's own checks.
Model::Group group (const juce::String& id, std::vector<juce::String> members, bool locked = false)
{
    return { id, id + " name", std::move (members), locked };
}

Model::StyleOverride fontStyle (float size)
{
    Model::StyleOverride style;
    style.fontSize = size;
    return style;
}

// A model with something in each of the five collections UNDO restores.
Model populatedModel()
{
    // Fills the collections directly, so no undo snapshot exists yet. No targets or saved types
    // are set either, and tests that need them add their own.
    Model model;
    model.boundsOverrides["a"] = { 1, 2, 30, 40 };
    model.styleOverrides["a"] = fontStyle (12.0f);
    model.pageHeights["page0"] = 700;
    model.layerOrder = { "a", "b" };
    model.groups = { group ("g", { "a", "b" }) };
    return model;
}

// Holds copies, not references, so later edits to the model cannot alter the state being compared.
// The saved types are left out on purpose, as undo does not bring them back.
struct FiveCollections
{
    Model::IdMap<LayoutRect> bounds;
    Model::IdMap<Model::StyleOverride> styles;
    Model::IdMap<int> heights;
    std::vector<juce::String> layers;
    std::vector<Model::Group> groups;

    explicit FiveCollections (const Model& m)
        : bounds (m.boundsOverrides)
        , styles (m.styleOverrides)
        , heights (m.pageHeights)
        , layers (m.layerOrder)
        , groups (m.groups)
    {
    }
    bool operator== (const FiveCollections&) const = default;
};
} // namespace

TEST (LayoutOverrideModel, BoundsOverridesAreClampedAndStoredOnlyWhenTheyChangeSomething)
{
    Model model;
    model.targets.push_back (target ("knob"));
    // Without this flag the target is not marked as having a visual size, and the checks below on
    // carrying it along depend on it.
    model.targets.back().metadata.supportsVisualSize = true;
    const LayoutRect shown { 10, 10, 40, 40 };

    // The third argument asks for an undo snapshot, yet none appears: bounds equal to the shown
    // ones store nothing, so there is nothing to undo.
    model.setOverride ("knob", { 10, 10, 40, 40 }, true, shown);
    EXPECT_FALSE (model.hasOverride ("knob")) << "the element's own bounds are no override";
    EXPECT_FALSE (model.undoSnapshot.has_value());

    // The id is trimmed, x -30000 is held at -20000 and width 0 is raised to 4. The visual size
    // follows the smaller side after clamping, min (4, 50) = 4.
    model.setOverride (" knob ", { -30000, 5, 0, 50 }, false, shown);
    EXPECT_EQ (model.boundsOverrides.at ("knob"), (LayoutRect { -20000, 5, 4, 50 }));
    EXPECT_EQ (model.getStyleOverride ("knob")->visualSize, 4) << "a resize carries the visual size along";

    model.setOverride ("knob", { 0, 0, 300, 500 }, true, shown);
    EXPECT_EQ (model.getStyleOverride ("knob")->visualSize, 240) << "min (300, 500), held at the largest size";
    ASSERT_TRUE (model.undoSnapshot.has_value());
    // The snapshot holds the state from just before this call, which is the rectangle set by the
    // previous one.
    EXPECT_EQ (model.undoSnapshot->boundsOverrides.at ("knob"), (LayoutRect { -20000, 5, 4, 50 }));

    // Set by hand to a value that min (40, 40) would not give, so a wrongly recalculated visual
    // size would show up as 40.
    model.styleOverrides["knob"].visualSize = 33;
    model.setOverride ("knob", { 7, 7, 40, 40 }, false, shown);
    EXPECT_EQ (model.getStyleOverride ("knob")->visualSize, 33) << "a move at the element's own size keeps it";

    model.setOverride ("elsewhere", { 0, 0, 0, 0 }, false, {});
    EXPECT_EQ (model.boundsOverrides.at ("elsewhere"), (LayoutRect { 0, 0, 4, 4 }))
        << "an unregistered id is kept for later";
    model.setOverride ("   ", { 1, 1, 10, 10 }, false, {});
    // Still just "knob" and "elsewhere": an id that is blank after trimming stores nothing.
    EXPECT_EQ (model.boundsOverrides.size(), 2u);
}

TEST (LayoutOverrideModel, StyleOverridesAreSanitisedAndAnEmptyOneRemovesTheEntry)
{
    Model model;
    // Removing a style that was never there is no change, so even with undo requested no snapshot
    // is taken.
    model.setStyleOverride ("label", {}, true);
    EXPECT_FALSE (model.hasStyleOverride ("label"));
    EXPECT_FALSE (model.undoSnapshot.has_value());

    auto style = fontStyle (200.0f);
    style.buttonStyle = "largeGrey";
    style.ledColor = "Red";
    // The style is cleaned before it is stored: 200 drops to 48, "largeGrey" becomes
    // "greyRectangle", and the unknown spelling "Red" is left unset.
    model.setStyleOverride (" label", style, false);
    const auto stored = model.getStyleOverride ("label");
    ASSERT_TRUE (stored.has_value());
    EXPECT_EQ (stored->fontSize, 48.0f);
    EXPECT_EQ (stored->buttonStyle, juce::String ("greyRectangle"));
    EXPECT_FALSE (stored->ledColor.has_value());

    // Passes the stored, already cleaned style back. Were the snapshot taken before the
    // comparison, this call would overwrite the single undo level for nothing.
    model.setStyleOverride ("label", *stored, true);
    EXPECT_FALSE (model.undoSnapshot.has_value()) << "an equal style changes nothing";

    // An empty style is how a caller deletes an entry. This time something is removed, so the
    // snapshot must still contain the old style.
    model.setStyleOverride ("label", {}, true);
    EXPECT_FALSE (model.hasStyleOverride ("label"));
    ASSERT_TRUE (model.undoSnapshot.has_value());
    EXPECT_EQ (model.undoSnapshot->styleOverrides.count ("label"), 1u);
}

TEST (LayoutOverrideModel, SavedTypesMatchTheTargetTypeInAnyCase)
{
    Model model;
    const auto label = target ("x", "label");
    // With no saved type there is nothing to contradict the target, so it matches.
    EXPECT_TRUE (model.savedTypeMatchesTarget (label));
    model.savedBoundsTypes["x"] = "LABEL";
    EXPECT_TRUE (model.savedTypeMatchesTarget (label));
    // The bounds type still agrees here; one disagreeing type of the two is enough to fail the
    // match.
    model.savedStyleTypes["x"] = "button";
    EXPECT_FALSE (model.savedTypeMatchesTarget (label));
    // An empty saved type counts as none, so the remaining "LABEL" decides.
    model.savedStyleTypes["x"] = "";
    EXPECT_TRUE (model.savedTypeMatchesTarget (label));
}

TEST (LayoutOverrideModel, ClearOverrideForgetsOneIdExactlyAsGiven)
{
    auto model = populatedModel();
    model.savedBoundsTypes["a"] = "label";
    // Makes the order a, b, a, so the check for a lone "b" proves that both occurrences are
    // removed.
    model.layerOrder.push_back ("a");

    // The setters trim their ids but this call does not, so callers must pass the exact stored id.
    model.clearOverride (" a");
    EXPECT_TRUE (model.hasOverride ("a")) << "no trimming";

    model.clearOverride ("a");
    EXPECT_FALSE (model.hasOverride ("a"));
    EXPECT_FALSE (model.hasStyleOverride ("a"));
    EXPECT_TRUE (model.savedBoundsTypes.empty());
    EXPECT_EQ (model.layerOrder, std::vector<juce::String> { "b" });
    EXPECT_EQ (model.groups.size(), 1u) << "groups and page heights stay";
    EXPECT_EQ (model.pageHeights.size(), 1u);
    // Clearing takes no snapshot of its own; a caller that wants it undoable has to capture the
    // state first.
    EXPECT_FALSE (model.undoSnapshot.has_value());
}

// Groups, presets, the layer order, the undo snapshot and id migration, one
// case each.
TEST (LayoutOverrideModel, GroupsUndoAndMigration)
{
    struct Case
    {
        const char* name;
        // Each case is a void function, so a failed ASSERT returns from that case alone and the
        // ones after it still run.
        std::function<void()> run;
    };
    const Case cases[] = {
        { "two captures keep only the second",
          []
          {
              auto model = populatedModel();
              model.captureUndoState ("a");
              model.boundsOverrides["a"] = { 9, 9, 9, 9 };
              // Remembers the state with the 9s, which the second capture stores over the first.
              const FiveCollections second (model);
              model.captureUndoState ("a");
              model.boundsOverrides["a"] = { 8, 8, 8, 8 };
              // A blank id must not capture. If it did, the restore would bring back the 8s
              // instead of the 9s.
              model.captureUndoState ("   ");
              ASSERT_TRUE (model.restoreUndoState());
              EXPECT_TRUE (FiveCollections (model) == second);
              // A restore uses up the snapshot, so a second one has nothing to return to and
              // reports false.
              EXPECT_FALSE (model.restoreUndoState()) << "one level, no redo";
          } },
        { "undo after reset all restores the five collections but not the saved types",
          []
          {
              auto model = populatedModel();
              model.savedBoundsTypes["a"] = "label";
              const FiveCollections before (model);
              model.captureUndoState ("__all");
              model.clearAllOverrides();
              ASSERT_TRUE (model.restoreUndoState());
              EXPECT_TRUE (FiveCollections (model) == before);
              // The saved type was cleared with the rest and stays cleared, so an undone reset
              // returns the rectangles without their recorded types.
              EXPECT_TRUE (model.savedBoundsTypes.empty());
              EXPECT_FALSE (model.undoSnapshot.has_value());
          } },
        { "a preset keeps distinct registered members and needs two",
          []
          {
              Model model;
              model.targets = { target ("a"), target ("b") };
              // After trimming, "a" and " a " are one member and "ghost" is not registered. One
              // member is left, fewer than the two a preset needs.
              model.registerGroupPreset ("p", "Pair", { "a", " a ", "ghost" });
              EXPECT_TRUE (model.groupPresets.empty());
              // The blank name falls back to the trimmed id "p". Members keep the order of their
              // first appearance, so b, "", a, b becomes b, a.
              model.registerGroupPreset (" p ", "", { "b", "", "a", "b" });
              ASSERT_EQ (model.groupPresets.size(), 1u);
              EXPECT_EQ (model.groupPresets[0].name, juce::String ("p"));
              EXPECT_EQ (model.groupPresets[0].members, (std::vector<juce::String> { "b", "a" }));
              model.registerGroupPreset ("   ", "Blank", { "a", "b" });
              EXPECT_EQ (model.groupPresets.size(), 1u);
          } },
        { "a preset registered twice keeps its place with the second call's contents",
          []
          {
              Model model;
              model.targets = { target ("a"), target ("b"), target ("c") };
              model.registerGroupPreset ("first", "First", { "a", "b" });
              model.registerGroupPreset ("second", "Second", { "b", "c" });
              // The name and the members are replaced as a whole, not merged, and the preset keeps
              // its first position instead of moving to the end.
              model.registerGroupPreset ("first", "Renamed", { "c", "a" });
              ASSERT_EQ (model.groupPresets.size(), 2u);
              EXPECT_EQ (model.groupPresets[0].id, juce::String ("first"));
              EXPECT_EQ (model.groupPresets[0].name, juce::String ("Renamed"));
              EXPECT_EQ (model.groupPresets[0].members, (std::vector<juce::String> { "c", "a" }));
          } },
        { "migration keeps the new id's rectangle and renames layers and members",
          []
          {
              Model model;
              // Registered before the migration because the saved types are taken from this
              // target: the old "label" is not carried over, and both types end up as "slider".
              model.targets = { target ("new", "slider") };
              model.boundsOverrides["old"] = { 1, 1, 10, 10 };
              model.boundsOverrides["new"] = { 2, 2, 20, 20 };
              model.savedBoundsTypes["old"] = "label";
              model.styleOverrides["old"] = fontStyle (9.0f);
              model.layerOrder = { "old", "new" };
              model.groups = { group ("g", { "x", "old" }) };
              model.migrateOverrideId (" old", "new ");
              // Where both ids have bounds, the new id's win and the old ones are discarded. The
              // style moves across because the new id had none.
              EXPECT_EQ (model.boundsOverrides.at ("new"), (LayoutRect { 2, 2, 20, 20 }));
              EXPECT_FALSE (model.hasOverride ("old"));
              EXPECT_EQ (model.getStyleOverride ("new"), fontStyle (9.0f));
              EXPECT_EQ (model.savedBoundsTypes.at ("new"), juce::String ("slider"));
              EXPECT_EQ (model.savedStyleTypes.at ("new"), juce::String ("slider"));
              EXPECT_EQ (model.savedBoundsTypes.count ("old"), 0u);
              // Renaming does not merge entries, so an order that held both ids now holds "new"
              // twice.
              EXPECT_EQ (model.layerOrder, (std::vector<juce::String> { "new", "new" }));
              EXPECT_EQ (model.groups[0].members, (std::vector<juce::String> { "x", "new" }));
              EXPECT_FALSE (model.undoSnapshot.has_value());
          } },
        { "migration between blank or equal ids does nothing",
          []
          {
              auto model = populatedModel();
              const FiveCollections before (model);
              // The ids are compared after trimming, so " a " is "a" itself. Moving an id onto
              // itself could otherwise erase its entries.
              model.migrateOverrideId ("a", " a ");
              model.migrateOverrideId ("", "b");
              EXPECT_TRUE (FiveCollections (model) == before);
          } },
        { "removing the groups touching a member removes each of them",
          []
          {
              Model model;
              model.groups = { group ("g1", { "a", "b" }), group ("g2", { "c", "d" }), group ("g3", { "b", "e" }) };
              // An empty member list touches no group, so nothing goes. The next call with "b"
              // removes both g1 and g3, not just the first match.
              model.removeGroupsTouchingMembers ({});
              EXPECT_EQ (model.groups.size(), 3u);
              model.removeGroupsTouchingMembers ({ "b" });
              ASSERT_EQ (model.groups.size(), 1u);
              EXPECT_EQ (model.groups[0].id, juce::String ("g2"));
          } },
        { "association by own or extra id, never by a blank one",
          []
          {
              auto t = target ("t");
              t.metadata.associationId = " cutoff ";
              t.metadata.extraAssociationIds = { "env1 " };
              // Stored and requested ids are both trimmed, so " cutoff " matches "cutoff" and
              // "env1 " matches " env1".
              EXPECT_TRUE (layoutTargetHasAssociation (t, "cutoff"));
              EXPECT_TRUE (layoutTargetHasAssociation (t, " env1"));
              EXPECT_FALSE (layoutTargetHasAssociation (t, "resonance"));
              auto blank = target ("blank");
              // The request trims to an empty id. Comparing it with a target that has no
              // association would otherwise count as a match.
              EXPECT_FALSE (layoutTargetHasAssociation (blank, "  "));
          } },
        { "the layer order forgets every occurrence of an id",
          []
          {
              Model model;
              model.layerOrder = { "a", "b", "a", "c" };
              model.removeLayerOrderEntry ("a");
              EXPECT_EQ (model.layerOrder, (std::vector<juce::String> { "b", "c" }));
          } },
    };
    for (const auto& c : cases)
    {
        // Adds the case name to failures inside run, which would otherwise show only a line in a
        // lambda.
        SCOPED_TRACE (c.name);
        c.run();
    }
}

TEST (LayoutOverrideModel, RegistrationPassStartsWithNoTargetsPresetsOrDiagnostics)
{
    auto model = populatedModel();
    model.targets = { target ("a"), target ("b") };
    model.registerGroupPreset ("p", "P", { "a", "b" });
    // The count and the diagnostic are set by hand so the reset has something to clear; left at
    // zero and empty, the checks would pass even if it ignored them.
    model.refusedDuplicateIdCount = 2;
    model.registrationDiagnostics.add ("DUPLICATE ID: a");

    model.clearRegistrations();
    EXPECT_TRUE (model.targets.empty());
    EXPECT_TRUE (model.groupPresets.empty());
    EXPECT_EQ (model.refusedDuplicateIdCount, 0);
    EXPECT_TRUE (model.registrationDiagnostics.isEmpty());
    EXPECT_TRUE (model.hasOverride ("a")) << "overrides outlive registrations";
    EXPECT_EQ (model.groups.size(), 1u);
}
