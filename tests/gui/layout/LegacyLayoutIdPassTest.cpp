#include "MainWindowFixture.h"
#include "MainComponentTestAccess.h"

// The registration pass brings overrides kept under older ids to the current
// ones: each table only while its page is shown, the MIDI CONTROL ids on every
// page. The steps themselves are tested on the model alone.
class LegacyLayoutIdPass : public MainWindowFixture
{
protected:
    using Access = MainComponentTestAccess;

    static std::optional<LayoutRect> boundsOf (const A6LayoutOverrideStore& store, const char* id)
    {
        if (const auto found = store.boundsOverrides.find (id); found != store.boundsOverrides.end())
            return found->second;
        return std::nullopt;
    }
};

TEST_F (LegacyLayoutIdPass, EachTableRunsOnItsOwnPage)
{
    auto& w = buildStill();
    w.setSize (1280, 1024);
    auto& store = Access::layoutStore (w);
    const LayoutRect filters { 11, 12, 40, 20 }, effects { 21, 22, 40, 20 }, performance { 31, 32, 40, 20 },
        croutes { 41, 42, 60, 22 };
    store.setOverride ("editor.auto.page3.27", toRectangle (filters), false);
    A6LayoutOverrideStore::StyleOverride style;
    style.fontSize = 15.0f;
    store.setStyleOverride ("editor.auto.page3.27", style, false);
    store.setOverride ("editor.auto.page5.235", toRectangle (effects), false);
    store.setOverride ("editor.auto.page0.237", toRectangle (performance), false);
    store.setOverride ("bottom.croutes", toRectangle (croutes), false);
    store.setOverride ("sidebar.bottom.midiControl.controller", { 1, 2, 30, 30 }, false);

    // LFOs: only the retired MIDI CONTROL id goes.
    Access::selectPageTab (w, 1);
    w.resized();
    EXPECT_FALSE (store.hasOverride ("sidebar.bottom.midiControl.controller"));
    EXPECT_EQ (boundsOf (store, "editor.auto.page3.27"), filters);
    EXPECT_EQ (boundsOf (store, "editor.auto.page5.235"), effects);
    EXPECT_EQ (boundsOf (store, "editor.auto.page0.237"), performance);
    EXPECT_EQ (boundsOf (store, "bottom.croutes"), croutes);

    Access::selectPageTab (w, 3);
    w.resized();
    EXPECT_EQ (boundsOf (store, "editor.filters.filter1.header"), filters);
    EXPECT_EQ (store.getStyleOverride ("editor.filters.filter1.header"), style);
    EXPECT_FALSE (store.hasOverride ("editor.auto.page3.27"));
    EXPECT_FALSE (store.hasStyleOverride ("editor.auto.page3.27"));
    EXPECT_EQ (boundsOf (store, "editor.auto.page5.235"), effects);

    Access::selectPageTab (w, 5);
    w.resized();
    EXPECT_EQ (boundsOf (store, "editor.effects.routing.analog"), effects);
    EXPECT_FALSE (store.hasOverride ("editor.auto.page5.235"));
    EXPECT_EQ (boundsOf (store, "bottom.croutes"), croutes);

    // PERFORMANCE copies its older ids and moves the CROUTES button's.
    Access::selectPageTab (w, 0);
    w.resized();
    EXPECT_EQ (boundsOf (store, "editor.performance.clock.header"), performance);
    EXPECT_EQ (boundsOf (store, "editor.auto.page0.237"), performance);
    EXPECT_EQ (boundsOf (store, "editor.performance.croutes.button"), croutes);
    EXPECT_FALSE (store.hasOverride ("bottom.croutes"));
}
