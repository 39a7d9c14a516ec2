#include "MainComponentTestAccess.h"
#include "MainWindowFixture.h"

#include <gtest/gtest.h>

using Access = MainComponentTestAccess;

namespace
{
class MainWindowLayoutEditing : public MainWindowFixture
{
};
} // namespace

// The layout storage opens at start with the embedded default layout and the
// corrections every load makes; the layout tools are wired and hidden.
TEST_F (MainWindowLayoutEditing, LayoutEditorStartsFromTheDefaultLayoutFile)
{
    auto& w = build();
    const auto& store = Access::layoutStore (w);
    const auto defaultFile = folders.orvaneDataFolder().getChildFile ("Layouts/Default.layout.json");
    EXPECT_TRUE (defaultFile.existsAsFile());
    EXPECT_EQ (store.layoutFile, defaultFile);
    // The default places nothing, so no older layout's correction applies.
    EXPECT_TRUE (store.boundsOverrides.empty());
    EXPECT_TRUE (store.styleOverrides.empty());
    EXPECT_EQ (store.pageHeights, (A6LayoutOverrideStore::IdMap<int> { { "page0", 644 } }));
    ASSERT_EQ (store.groups.size(), 1u);
    EXPECT_EQ (store.groups[0].members.size(), 115u);
    EXPECT_FALSE (store.undoSnapshot.has_value());

    // The four tools are the window's hidden children on its layout store,
    // with every callback of the overlay installed.
    const auto& overlay = Access::layoutEditOverlay (w);
    EXPECT_FALSE (overlay.layoutModeActive);
    EXPECT_TRUE (overlay.selectedTargetIds.empty());
    EXPECT_TRUE (overlay.onSelectionChanged && overlay.onEditStarted && overlay.onEditFinished
                 && overlay.onBoundsChanged && overlay.onBoundsBatchChanged);
    EXPECT_TRUE (overlay.onToggleLayoutMode);
    EXPECT_EQ (Access::layoutEditPanel (w).currentPage, A6LayoutEditPanel::selectPage);
    for (juce::Component* tool : std::initializer_list<juce::Component*> {
             &Access::layoutEditOverlay (w), &Access::layoutEditPanel (w), &Access::layoutAttributesPanel (w),
             &Access::parameterPropertiesPanel (w) })
    {
        EXPECT_EQ (tool->getParentComponent(), &w);
        EXPECT_FALSE (tool->isVisible());
    }
    EXPECT_EQ (overlay.layoutStore, &store);
    EXPECT_EQ (Access::layoutEditPanel (w).layoutStore, &store);
    EXPECT_EQ (Access::layoutAttributesPanel (w).layoutStore, &store);
    EXPECT_EQ (Access::parameterPropertiesPanel (w).layoutStore, &store);

    EXPECT_EQ (Access::layoutFilePath (w), defaultFile.getFullPathName());
    EXPECT_FALSE (Access::layoutGestureUndoCaptured (w));
    EXPECT_EQ (Access::layoutModeReturnTopTool (w), 1);
    EXPECT_EQ (Access::layoutModeReturnBottomTool (w), 2);
    EXPECT_FALSE (Access::layoutModeReturnToolsValid (w));
}

// The newest layout file that loads is the start layout; one that is no
// layout document is passed over, and the default file is never rewritten
// once it exists.
TEST_F (MainWindowLayoutEditing, TheNewestLayoutFileThatLoadsIsTheStartLayout)
{
    const auto layouts = folders.orvaneDataFolder().getChildFile ("Layouts");
    ASSERT_TRUE (layouts.createDirectory());
    const auto now = juce::Time::getCurrentTime();
    const auto write = [&] (const char* name, const juce::String& text, int ageSeconds)
    {
        const auto file = layouts.getChildFile (name);
        EXPECT_TRUE (file.replaceWithText (text));
        EXPECT_TRUE (file.setLastModificationTime (now - juce::RelativeTime::seconds (ageSeconds)));
        return file;
    };
    const auto defaultFile =
        write ("Default.layout.json", R"({"format":"A6LayoutOverrides","version":6,"targets":[]})", 300);
    const auto mine = write (
        "Mine.layout.json",
        R"({"format":"A6LayoutOverrides","version":6,"targets":[],"pageHeights":[{"id":"page3","height":700}]})", 200);
    write ("Broken.LAYOUT.json", "{ not json", 100);
    write ("Other.layout.json", R"({"format":"Other","version":6,"targets":[]})", 50);

    auto& w = build();
    const auto& store = Access::layoutStore (w);
    EXPECT_EQ (store.layoutFile, mine);
    EXPECT_EQ (Access::layoutFilePath (w), mine.getFullPathName());
    EXPECT_EQ (store.pageHeights, (A6LayoutOverrideStore::IdMap<int> { { "page3", 700 } }));
    EXPECT_EQ (defaultFile.loadFileAsString(), R"({"format":"A6LayoutOverrides","version":6,"targets":[]})");
}
