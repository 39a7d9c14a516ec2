/*
 * Builds the main window, lets it register its layout targets, and holds the result against a
 * committed list of ids and against itself. One test walks the window, gathers the ids in the walk
 * object and compares them with the parsed list. The other works on the store behind the window:
 * resized() runs the registration again, and the store's targets, overrides and refusal counts are
 * read afterwards. Both set the window to 1280 by 1024 before they read anything.
 */
#include "LayoutTargetIdWalk.h"
#include "MainWindowFixture.h"

#include <cstdlib>

// The registered ids are the keys of the users' layout files: the committed
// list must be what the window registers, and an id leaves it only through a
// retired row. scripts/layout-target-ids runs this test to print or rewrite
// the list (through ORVANE_LAYOUT_TARGET_IDS_OUT).
class LayoutTargetIdContract : public MainWindowFixture
{
};

TEST_F (LayoutTargetIdContract, TheWindowRegistersExactlyTheCommittedIds)
{
    auto& shown = buildStill();
    shown.setSize (1280, 1024);
    LayoutTargetIdWalk walk;
    walk.walk (shown);
    EXPECT_TRUE (walk.refusals.isEmpty()) << walk.refusals.joinIntoString ("\n");
    EXPECT_TRUE (walk.silentPopups.isEmpty()) << walk.silentPopups.joinIntoString ("\n");

    const juce::File listFile (juce::String (ORVANE_FIXTURES_DIR) + "/layout-target-ids.txt");
    juce::StringArray errors;
    const auto committed = LayoutTargetIds::parseIdList (listFile.loadFileAsString(), errors);
    EXPECT_TRUE (errors.isEmpty()) << errors.joinIntoString ("\n");

    // An empty variable counts as unset; the test then compares and writes nothing.
    if (const auto* out = std::getenv ("ORVANE_LAYOUT_TARGET_IDS_OUT"); out != nullptr && *out != 0)
    {
        // Written before the comparison below, so a run that fails on a difference has still
        // produced the new list. The last arguments ask for UTF-8 without a byte order mark and
        // for plain line feeds.
        ASSERT_TRUE (juce::File (out).replaceWithText (
            LayoutTargetIds::formatIdList (LayoutTargetIds::updated (committed, walk.ids)), false, false, "\n"));
    }

    // Compared with the list as it was read, not as updated, so an update run still reports what
    // changed.
    const auto changes = LayoutTargetIds::compare (committed, walk.ids);
    EXPECT_TRUE (changes.matches()) << changes.describe()
                                    << "Rewrite the list with scripts/layout-target-ids --update.";

    int bottomIds = 0;
    for (const auto& id : walk.ids)
        bottomIds += id.startsWith ("bottom.") ? 1 : 0;
    EXPECT_EQ (bottomIds, 66);
}

TEST_F (LayoutTargetIdContract, TwoPassesGiveTheSameTableAndLeaveOverridesAlone)
{
    auto& shown = buildStill();
    shown.setSize (1280, 1024);
    auto& store = MainComponentTestAccess::layoutStore (shown);
    for (const auto tab : { 0, 3, 5 })
    {
        MainComponentTestAccess::selectPageTab (shown, tab);
        shown.resized();
        store.setOverride ("bottom.programUp", juce::Rectangle<int> (900, 980, 40, 30), false);
        // A row joins four fields, and the rows keep the store's order, so a changed order fails
        // as well as a changed name, role or default style.
        const auto snapshot = [&store]
        {
            juce::StringArray rows;
            for (const auto& target : store.targets)
                rows.add (target.id + "|" + target.displayName + "|" + target.metadata.role + "|"
                          + target.metadata.defaultButtonStyle);
            return rows;
        };
        shown.resized();
        const auto first = snapshot();
        // A copy, taken once the first pass has seen the new override; the second pass must leave
        // the map equal to it.
        const auto overrides = store.boundsOverrides;
        shown.resized();
        EXPECT_EQ (snapshot(), first);
        EXPECT_EQ (store.boundsOverrides, overrides);
        EXPECT_EQ (store.refusedDuplicateIdCount + store.refusedSecondIdCount, 0)
            << store.registrationDiagnostics.joinIntoString ("\n");

        // The bottom bar: 66 targets on every page, named by its captions.
        int bottom = 0;
        for (const auto& target : store.targets)
            bottom += target.id.startsWith ("bottom.") ? 1 : 0;
        EXPECT_EQ (bottom, 66);
        // The number in an id is not the caption: button.1 reads 00 and value.13 reads 120.
        EXPECT_EQ (store.findTarget ("bottom.programGroup.button.1")->displayName,
                   juce::String ("Program Group 00 Button"));
        EXPECT_EQ (store.findTarget ("bottom.programGroup.value.13")->displayName,
                   juce::String ("Program Group 120 Value"));
        EXPECT_EQ (store.findTarget ("bottom.programNumber.button.0")->displayName,
                   juce::String ("Program Number 0 Button"));
        EXPECT_TRUE (store.findTarget ("bottom.patchName")->metadata.supportsLcdStyle);
        EXPECT_FALSE (store.findTarget ("bottom.patchName")->metadata.supportsText);
        EXPECT_EQ (store.findTarget ("top.menu.1")->metadata.defaultButtonStyle, juce::String ("topBar"));
        EXPECT_FALSE (store.findTarget ("top.lastNrpn")->metadata.supportsText);
        const auto presetSize = [&store] (const char* id)
        {
            for (const auto& preset : store.groupPresets)
                if (preset.id == id)
                    return preset.members.size();
            // An unknown preset counts as 0 members, so it fails the size checks below.
            return size_t {};
        };
        EXPECT_EQ (presetSize ("bottom.bank"), 4u);
        EXPECT_EQ (presetSize ("bottom.programGroup"), 27u);
        EXPECT_EQ (presetSize ("bottom.programNumber"), 23u);
        EXPECT_EQ (presetSize ("bottom.programBrowser"), 10u);
    }
}

