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

// Until the layout storage opens and layout mode is wired, the layout editor
// holds no override and shows nothing; only the relayout registers targets.
TEST_F (MainWindowLayoutEditing, LayoutEditorStartsEmpty)
{
    auto& w = build();
    const auto& store = Access::layoutStore (w);
    EXPECT_EQ (store.layoutFile, juce::File());
    EXPECT_TRUE (store.boundsOverrides.empty());
    EXPECT_TRUE (store.styleOverrides.empty());
    EXPECT_TRUE (store.pageHeights.empty());
    EXPECT_TRUE (store.groups.empty());
    EXPECT_FALSE (store.undoSnapshot.has_value());

    const auto& overlay = Access::layoutEditOverlay (w);
    EXPECT_EQ (overlay.layoutStore, nullptr);
    EXPECT_FALSE (overlay.layoutModeActive);
    EXPECT_TRUE (overlay.selectedTargetIds.empty());
    EXPECT_FALSE (overlay.onSelectionChanged || overlay.onEditStarted || overlay.onEditFinished
                  || overlay.onBoundsChanged || overlay.onBoundsBatchChanged || overlay.onToggleLayoutMode);

    EXPECT_EQ (Access::layoutEditPanel (w).layoutStore, nullptr);
    EXPECT_EQ (Access::layoutEditPanel (w).currentPage, A6LayoutEditPanel::selectPage);
    EXPECT_EQ (Access::layoutAttributesPanel (w).layoutStore, nullptr);
    EXPECT_EQ (Access::parameterPropertiesPanel (w).layoutStore, nullptr);

    EXPECT_TRUE (Access::layoutFilePath (w).isEmpty());
    EXPECT_FALSE (Access::layoutDragUndoCaptured (w));
    EXPECT_EQ (Access::savedSidebarTopTool (w), 1);
    EXPECT_EQ (Access::savedSidebarBottomTool (w), 2);
    EXPECT_FALSE (Access::layoutModeFromDiagnostic (w));
}
