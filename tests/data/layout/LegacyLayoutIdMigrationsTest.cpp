/*
 * Runs the steps that carry saved layout overrides from retired ids to their current ones, and
 * checks the bounds, styles, layer order and groups they leave in the model. The first two tests
 * tie those steps to the committed id list: its rows must equal the table in the code, and each
 * row is then played through the step that handles it. The later tests cover conflicts, repeated
 * passes and partial data for one step at a time. Every test seeds its own model, so no state
 * passes between them.
 */
#include "data/layout/LegacyLayoutIdMigrations.h"

#include <gtest/gtest.h>

namespace LegacyLayoutIdMigrationsTestFile
{
using Model = LayoutOverrideModel;
using Kind = LayoutTargetIds::RetiredId::Kind;

// Four different numbers, so a swapped or lost field shows up when the rectangle is compared after
// a move.
const LayoutRect legacyBounds { 10, 20, 30, 40 };

// Only these two fields are set; the tests compare whole styles, so a step that filled in another
// field would fail them.
Model::StyleOverride fontAndText (float size, const char* text)
{
    Model::StyleOverride style;
    style.fontSize = size;
    style.text = juce::String (text);
    return style;
}

// An id without bounds gives nullopt, so comparing the result with a rectangle fails as a normal
// expectation instead of reading a missing entry.
std::optional<LayoutRect> boundsOf (const Model& model, const juce::String& id)
{
    if (const auto found = model.boundsOverrides.find (id); found != model.boundsOverrides.end())
        return found->second;
    return std::nullopt;
}

// Bounds and style are separate entries under the same id, and a step has to handle both. Tests
// that need just one of them call the setter directly.
void seed (Model& model, const juce::String& id, LayoutRect bounds, const Model::StyleOverride& style)
{
    model.setOverride (id, bounds, false, {});
    model.setStyleOverride (id, style, false);
}

// Parse errors are reported as a failure of the calling test, but the list is still returned and
// that test runs on.
LayoutTargetIds::IdList committedIdList()
{
    const juce::File listFile (juce::String (ORVANE_FIXTURES_DIR) + "/layout-target-ids.txt");
    juce::StringArray errors;
    auto list = LayoutTargetIds::parseIdList (listFile.loadFileAsString(), errors);
    EXPECT_TRUE (errors.isEmpty()) << errors.joinIntoString ("\n");
    return list;
}

// The step of the registration pass that retires the id, run as the pass runs
// it on the page that id needs.
enum class Step
{
    filters,
    effects,
    midiControl,
    performance,
};

// The dot at the end of each prefix keeps page3 from also matching a page30. Whatever matches no
// prefix goes to the performance step, which is how bottom.croutes gets there along with the
// editor.auto.page0 ids. A retired id handled by another step needs a branch here, or the row test
// below runs the wrong step for it.
Step stepRetiring (const juce::String& oldId)
{
    if (oldId.startsWith ("editor.auto.page3."))
        return Step::filters;
    if (oldId.startsWith ("editor.auto.page5."))
        return Step::effects;
    if (oldId.startsWith ("sidebar."))
        return Step::midiControl;
    return Step::performance;
}

// A step works on the whole model, not on one id, so the tests choose what it finds by what they
// seed.
void runStep (Model& model, Step step)
{
    switch (step)
    {
        case Step::filters: LegacyLayoutIds::migrateLegacyFiltersLayoutOverrides (model); break;
        case Step::effects: LegacyLayoutIds::migrateLegacyEffectsLayoutOverrides (model); break;
        case Step::midiControl: LegacyLayoutIds::migrateMidiControlVariantLayoutOverridesIfNeeded (model); break;
        case Step::performance: LegacyLayoutIds::migrateLegacyPerformanceLayoutOverrides (model); break;
    }
}

// Both lists are compared through this text, which makes a failing row readable. An unresolved row
// would print its newId like a renamed one; the row test rejects that kind separately.
juce::String describe (const LayoutTargetIds::RetiredId& row)
{
    return row.oldId + " -> " + (row.kind == Kind::cleared ? juce::String ("cleared") : row.newId);
}

TEST (LegacyLayoutIdMigrations, TheCommittedRetiredSectionHoldsEveryRowOfTheSteps)
{
    const auto committed = committedIdList().retired;
    const auto steps = LegacyLayoutIds::retiredIds();
    // The count is fixed on purpose of comparison with both sides: a new retired id needs a row in
    // the code, a row in the committed list and a new number here.
    ASSERT_EQ (steps.size(), 228u);
    // The loop below indexes both lists by the same position, so unequal sizes must end the test
    // first. Row order counts as well as content.
    ASSERT_EQ (committed.size(), steps.size());
    for (size_t i = 0; i < steps.size(); ++i)
        EXPECT_EQ (describe (committed[i]), describe (steps[i])) << "retired row " << i + 1;
}

TEST (LegacyLayoutIdMigrations, EveryRetiredLineEndsMovedCopiedOrGone)
{
    const auto style = fontAndText (13.0f, "OLD");
    // The loop binds to a member of the returned list, which keeps the whole temporary alive until
    // the loop ends. Reaching the rows through a function that returns a reference would not.
    for (const auto& row : committedIdList().retired)
    {
        SCOPED_TRACE (describe (row).toStdString());
        ASSERT_NE (row.kind, Kind::unresolved);
        // A fresh model for each row keeps rows that share a new id from meeting; with one common
        // model the first would block the second.
        Model model;
        seed (model, row.oldId, legacyBounds, style);
        runStep (model, stepRetiring (row.oldId));

        // Older performance ids are copied and stay in the layout; every
        // other retired id loses its entries.
        const auto copied = row.oldId.startsWith ("editor.auto.page0.");
        EXPECT_EQ (model.hasOverride (row.oldId), copied);
        EXPECT_EQ (model.hasStyleOverride (row.oldId), copied);
        // A cleared row has no new id, so the check that the old entries are gone is all there is
        // to test.
        if (row.kind == Kind::cleared)
            continue;
        EXPECT_EQ (boundsOf (model, row.newId), legacyBounds);
        EXPECT_EQ (model.getStyleOverride (row.newId), style);
    }
}

TEST (LegacyLayoutIdMigrations, FiltersAndEffectsKeepWhatTheNewIdAlreadyHasAndTheEarlierSharedRowWins)
{
    Model model;
    // This id leads to the button seeded on the next line, so both the old and the new id have
    // bounds and a style. The new id's values must survive and the old entries must still go.
    seed (model, "editor.auto.page3.30", legacyBounds, fontAndText (11.0f, "OLD"));
    seed (model, "editor.filters.mod.1.button", { 1, 2, 50, 60 }, fontAndText (9.0f, "NEW"));
    // Here the new id has nothing yet. The layer order and the group name the old id too and must
    // follow the rename, or they would point at an id that no longer exists.
    model.setOverride ("editor.auto.page3.31", legacyBounds, false, {});
    model.layerOrder = { "editor.auto.page3.31" };
    model.groups.push_back ({ "g", "G", { "editor.auto.page3.31", "x" }, false });
    LegacyLayoutIds::migrateLegacyFiltersLayoutOverrides (model);
    EXPECT_EQ (boundsOf (model, "editor.filters.mod.1.button"), (LayoutRect { 1, 2, 50, 60 }));
    EXPECT_EQ (model.getStyleOverride ("editor.filters.mod.1.button"), fontAndText (9.0f, "NEW"));
    EXPECT_FALSE (model.hasOverride ("editor.auto.page3.30"));
    EXPECT_FALSE (model.hasStyleOverride ("editor.auto.page3.30"));
    EXPECT_EQ (model.layerOrder, std::vector<juce::String> { "editor.filters.mod.1.label" });
    EXPECT_EQ (model.groups[0].members[0], juce::String ("editor.filters.mod.1.label"));

    // 235 and 237 both lead to the analog routing switch: 235's bounds win,
    // 237's are dropped; with 237 alone, its bounds arrive.
    Model effects;
    // Each x repeats the number in its id, so the expected rectangle tells which row supplied the
    // bounds.
    effects.setOverride ("editor.auto.page5.235", { 235, 0, 20, 20 }, false, {});
    effects.setOverride ("editor.auto.page5.237", { 237, 0, 20, 20 }, false, {});
    effects.setOverride ("editor.auto.page5.238", { 238, 0, 20, 20 }, false, {});
    LegacyLayoutIds::migrateLegacyEffectsLayoutOverrides (effects);
    EXPECT_EQ (boundsOf (effects, "editor.effects.routing.analog"), (LayoutRect { 235, 0, 20, 20 }));
    EXPECT_EQ (boundsOf (effects, "editor.effects.routing.digital"), (LayoutRect { 238, 0, 20, 20 }));
    EXPECT_FALSE (effects.hasOverride ("editor.auto.page5.237"));

    // A second pass finds nothing further to do.
    const auto before = effects.boundsOverrides;
    LegacyLayoutIds::migrateLegacyEffectsLayoutOverrides (effects);
    EXPECT_EQ (effects.boundsOverrides, before);
}

TEST (LegacyLayoutIdMigrations, CrossedMidiControlCaptionsFallBackToTheirPlaces)
{
    // Caption x, then whether the four dual items are cleared: the selectors
    // sit at 120 and 203, the secondary caption at 122.
    const std::pair<int, bool> cases[] = { { 200, true }, { 199, true }, { 198, false }, { 120, false } };
    // The captions are crossed when each sits at the other one's selector. The secondary caption
    // at 122 is 2 away from the first selector in every case, so the first caption decides: 199 is
    // 4 away from 203 and counts, 198 is 5 away and does not.
    for (const auto& [captionX, crossed] : cases)
    {
        SCOPED_TRACE (captionX);
        EXPECT_EQ (LegacyLayoutIds::midiControlCaptionsCrossed (captionX, 120, 122, 203), crossed);
        for (const auto* pane : { "top", "bottom" })
        {
            const auto prefix = "sidebar." + juce::String (pane) + ".midiControl.";
            Model model;
            model.setOverride (prefix + "controllerLabel.dual", { captionX, 10, 60, 16 }, false, {});
            model.setOverride (prefix + "controller.dual", { 120, 10, 60, 16 }, false, {});
            model.setOverride (prefix + "secondaryLabel.dual", { 122, 40, 60, 16 }, false, {});
            // The style is there to show that clearing a dual item takes its style along with its
            // bounds.
            seed (model, prefix + "secondary.dual", { 203, 40, 60, 16 }, fontAndText (10.0f, "ignored"));
            // The single variant lies outside the crossing check and must keep its bounds even
            // when the dual items are cleared.
            model.setOverride (prefix + "controllerLabel.single", { 5, 5, 60, 16 }, false, {});
            LegacyLayoutIds::migrateMidiControlVariantLayoutOverridesIfNeeded (model);
            for (const auto* suffix : { "controllerLabel.dual", "controller.dual", "secondaryLabel.dual" })
                EXPECT_EQ (model.hasOverride (prefix + suffix), ! crossed) << suffix;
            EXPECT_EQ (model.hasStyleOverride (prefix + "secondary.dual"), ! crossed);
            EXPECT_TRUE (model.hasOverride (prefix + "controllerLabel.single"));
        }
    }

    // Without all four bounds nothing counts as crossed.
    Model partial;
    partial.setOverride ("sidebar.top.midiControl.controllerLabel.dual", { 200, 10, 60, 16 }, false, {});
    partial.setOverride ("sidebar.top.midiControl.controller.dual", { 120, 10, 60, 16 }, false, {});
    partial.setOverride ("sidebar.top.midiControl.secondaryLabel.dual", { 122, 40, 60, 16 }, false, {});
    // The fourth item has a style but no bounds, so its position is unknown and the three stored
    // bounds must stay, although 200 would count as crossed beside a selector at 203.
    partial.setStyleOverride ("sidebar.top.midiControl.secondary.dual", fontAndText (10.0f, "x"), false);
    LegacyLayoutIds::migrateMidiControlVariantLayoutOverridesIfNeeded (partial);
    EXPECT_EQ (partial.boundsOverrides.size(), 3u);
}

TEST (LegacyLayoutIdMigrations, MidiControlCaptionsLoseTheirTextAndKeepTheRest)
{
    Model model;
    model.setStyleOverride ("sidebar.top.midiControl.controllerLabel.dual", fontAndText (14.0f, "CC"), false);
    // With its text removed this style has nothing left, so the whole entry is expected to
    // disappear, not to remain as an empty one.
    Model::StyleOverride textOnly;
    textOnly.text = juce::String ("SEC");
    model.setStyleOverride ("sidebar.bottom.midiControl.secondaryLabel.dual", textOnly, false);
    model.setStyleOverride ("sidebar.bottom.midiControl.controllerLabel.single", textOnly, false);
    // A selector's style is not a caption's: its text stays.
    model.setStyleOverride ("sidebar.top.midiControl.controller.dual", textOnly, false);
    // This id without a .dual or .single ending is retired: its bounds go, and so does its place
    // in the layer order.
    model.setOverride ("sidebar.bottom.midiControl.controller", legacyBounds, false, {});
    model.layerOrder = { "sidebar.bottom.midiControl.controller" };

    LegacyLayoutIds::migrateMidiControlVariantLayoutOverridesIfNeeded (model);

    const auto kept = model.getStyleOverride ("sidebar.top.midiControl.controllerLabel.dual");
    // Fatal, because the next lines read through the optional.
    ASSERT_TRUE (kept.has_value());
    EXPECT_EQ (kept->fontSize, 14.0f);
    EXPECT_FALSE (kept->text.has_value());
    EXPECT_FALSE (model.hasStyleOverride ("sidebar.bottom.midiControl.secondaryLabel.dual"));
    EXPECT_FALSE (model.hasStyleOverride ("sidebar.bottom.midiControl.controllerLabel.single"));
    EXPECT_EQ (model.getStyleOverride ("sidebar.top.midiControl.controller.dual"), textOnly);
    EXPECT_FALSE (model.hasOverride ("sidebar.bottom.midiControl.controller"));
    EXPECT_TRUE (model.layerOrder.empty());
}

TEST (LegacyLayoutIdMigrations, PerformanceCopiesFillOnlyWhatTheNewIdLacksAndComeBackAfterAReset)
{
    Model model;
    // This id leads to the clock header, which has no entries yet, so both bounds and style are
    // copied.
    seed (model, "editor.auto.page0.237", legacyBounds, fontAndText (12.0f, "CLOCK"));
    model.setOverride ("editor.auto.page0.243", legacyBounds, false, {});
    // The target of 243 already has bounds, so the copy must leave them alone.
    model.setOverride ("editor.performance.clock.tempo.knob", { 5, 5, 44, 44 }, false, {});
    LegacyLayoutIds::migrateLegacyPerformanceLayoutOverrides (model);

    EXPECT_EQ (boundsOf (model, "editor.performance.clock.header"), legacyBounds);
    EXPECT_EQ (model.getStyleOverride ("editor.performance.clock.header"), fontAndText (12.0f, "CLOCK"));
    EXPECT_EQ (boundsOf (model, "editor.auto.page0.237"), legacyBounds);
    EXPECT_EQ (boundsOf (model, "editor.performance.clock.tempo.knob"), (LayoutRect { 5, 5, 44, 44 }));
    // The bounds are copied as stored: no visual size comes with them.
    EXPECT_FALSE (model.hasStyleOverride ("editor.performance.clock.tempo.knob"));

    // RESET of the new id does not stick while the older id is kept.
    model.clearOverride ("editor.performance.clock.header");
    LegacyLayoutIds::migrateLegacyPerformanceLayoutOverrides (model);
    EXPECT_EQ (boundsOf (model, "editor.performance.clock.header"), legacyBounds);
}

// Unlike the editor.auto.page0 ids, which stay after copying, bottom.croutes is removed in both
// cases. Only the use of its bounds depends on the button: they move if the button has none and
// are dropped if it has its own.
TEST (LegacyLayoutIdMigrations, CroutesLeavesTheBottomBarWhetherOrNotTheButtonHasBoundsOfItsOwn)
{
    Model moved;
    seed (moved, "bottom.croutes", legacyBounds, fontAndText (10.0f, "CROUTES"));
    LegacyLayoutIds::migrateLegacyPerformanceLayoutOverrides (moved);
    EXPECT_EQ (boundsOf (moved, "editor.performance.croutes.button"), legacyBounds);
    EXPECT_EQ (moved.getStyleOverride ("editor.performance.croutes.button"), fontAndText (10.0f, "CROUTES"));
    EXPECT_FALSE (moved.hasOverride ("bottom.croutes"));
    EXPECT_FALSE (moved.hasStyleOverride ("bottom.croutes"));

    Model own;
    own.setOverride ("bottom.croutes", legacyBounds, false, {});
    own.setOverride ("editor.performance.croutes.button", { 900, 8, 70, 22 }, false, {});
    LegacyLayoutIds::migrateLegacyPerformanceLayoutOverrides (own);
    EXPECT_EQ (boundsOf (own, "editor.performance.croutes.button"), (LayoutRect { 900, 8, 70, 22 }));
    EXPECT_FALSE (own.hasOverride ("bottom.croutes"));
}
} // namespace LegacyLayoutIdMigrationsTestFile
