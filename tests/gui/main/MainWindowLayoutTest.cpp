/*
 * Builds the main window component, runs its relayout and compares the resulting bounds,
 * visibility, child order and painted pixels with literal numbers. State is mostly set through the
 * test access class, straight on the component's members, so a test calls resized() before it
 * reads geometry that depends on such a change; changes of window size or page tab are followed by
 * no explicit call. The expected rectangles hang together: the page area's left edge 334, right
 * edge 1256 and bottom 862 recur in several tests, so moving one frame breaks more than one of
 * them.
 */
#include "MainComponentTestAccess.h"
#include "MainWindowFixture.h"

#include <gtest/gtest.h>

#include <numeric>
#include <span>

// The relayout in a window of 1280 x 1024 (unless a case says otherwise),
// with the children the frame's construction phases will add.

namespace
{
using Access = MainComponentTestAccess;
using R = juce::Rectangle<int>;

// The helpers keep one order: state first, relayout second, reading last. A test that reads bounds
// before the relayout may still see the previous layout.
class MainWindowLayout : public MainWindowFixture
{
protected:
    MainComponent& buildLaidOut()
    {
        // Taken by reference and handed on by reference, so the tests change the built component
        // itself and not a copy.
        auto& w = build();
        w.resized();
        return w;
    }

    // The index and the panel's visibility are both in place before resized(), so a single
    // relayout finds the menu fully open. With index 2 that takes the panel from 190 to 370 high.
    void openMenu (MainComponent& w, int index)
    {
        Access::activeTopBarMenuIndex (w) = index;
        Access::topBarExpansionPanel (w).setVisible (true);
        w.resized();
    }

    static void selectTab (MainComponent& w, int tab) { Access::selectPageTab (w, tab); }

    // A registered target of the current page, shown inside the page content.
    static juce::String firstPageTarget (MainComponent& w)
    {
        // The first match in registration order wins, and it depends on the tab selected at the
        // time, so call this after selectTab(). The null test comes first because the later
        // conditions dereference the component.
        for (const auto& target : Access::layoutStore (w).targets)
            if (target.component != nullptr && target.component->isVisible()
                && Access::pageContent (w).isParentOf (target.component))
                return target.id;
        // ADD_FAILURE marks the test as failed and lets it run on. FAIL cannot stand here, because
        // it returns without a value and this function has to return a string.
        ADD_FAILURE() << "no page target";
        return {};
    }
};

TEST_F (MainWindowLayout, FramesFollowTheWindowSize)
{
    auto& w = buildLaidOut();
    EXPECT_EQ (Access::getLayoutFrames (w).pageInner, R (334, 146, 922, 716));
    // Twice the width at the same height: the height limits the scale to 1.0, and the design box
    // is centred, (2560 - 1280) / 2 = 640 from the left. setSize() with a new size triggers the
    // relayout by itself.
    w.setSize (2560, 1024);
    const auto wide = Access::getLayoutFrames (w);
    EXPECT_EQ (wide.designBox, R (640, 0, 1280, 1024));
    EXPECT_DOUBLE_EQ (wide.scale, 1.0);
    w.setSize (640, 512);
    EXPECT_DOUBLE_EQ (Access::getLayoutFrames (w).scale, 0.5);
    // 56 pixels at scale 0.5 stand for 112 in design units.
    EXPECT_EQ (Access::getLayoutFrames (w).topBar.getHeight(), 56);
}

TEST_F (MainWindowLayout, TopBarMenuButtonsAndTheDiagnosticLayoutButton)
{
    auto& w = buildLaidOut();
    // Buttons are 199 wide at a pitch of 205, which leaves gaps of 6; the last one ends at 235 + 4
    // * 205 + 199 = 1254.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ (Access::topBarMenuButtons (w)[(size_t) i].getBounds(), R (235 + i * 205, 64, 199, 34)) << i;
    EXPECT_TRUE (Access::lastNrpnLabel (w).getBounds().isEmpty());
    EXPECT_FALSE (Access::layoutModeButton (w).isVisible());

    Access::diagnosticMode (w) = true;
    w.resized();
    // The extra button ends at 1118 + 138 = 1256, the page area's right edge. It takes its room
    // from the five menu buttons, which is why their width drops from 199 to 170 below.
    EXPECT_EQ (Access::layoutModeButton (w).getBounds(), R (1118, 64, 138, 34));
    EXPECT_TRUE (Access::layoutModeButton (w).isVisible());
    EXPECT_EQ (Access::layoutModeButton (w).getButtonText(), "LAYOUT");
    EXPECT_EQ (Access::lastNrpnLabel (w).getBounds(), R (235, 22, 1021, 30));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ (Access::topBarMenuButtons (w)[(size_t) i].getWidth(), 170) << i;
}

TEST_F (MainWindowLayout, WithNoMenuOpenThePanelKeeps190AndTheDismissOverlayHasNoArea)
{
    auto& w = buildLaidOut();
    EXPECT_EQ (Access::activeTopBarMenuIndex (w), -1);
    EXPECT_EQ (Access::topBarExpansionPanel (w).getBounds(), R (12, 116, 1256, 190));
    EXPECT_FALSE (Access::topBarDismissOverlay (w).isVisible());
    EXPECT_TRUE (Access::topBarDismissOverlay (w).getBounds().isEmpty());

    openMenu (w, 2);
    EXPECT_EQ (Access::topBarExpansionPanel (w).getHeight(), 370);
    EXPECT_EQ (Access::topBarDismissOverlay (w).getBounds(), w.getLocalBounds());
    // The menu buttons stay above the panel and the click catcher.
    const auto& children = w.getChildren();
    // JUCE keeps children from back to front, so a higher index means closer to the viewer.
    const auto indexOf = [&] (juce::Component& c) { return children.indexOf (&c); };
    EXPECT_GT (indexOf (Access::topBarExpansionPanel (w)), indexOf (Access::topBarDismissOverlay (w)));
    EXPECT_GT (indexOf (Access::topBarMenuButtons (w)[0]), indexOf (Access::topBarExpansionPanel (w)));
}

TEST_F (MainWindowLayout, PageAreaOverlaysAndBottomBarAtTheDesignSize)
{
    auto& w = buildLaidOut();
    // The tabs take y 146 to 182 and the viewport starts 8 below them; 190 + 672 = 862 is the
    // bottom of the page frame.
    EXPECT_EQ (Access::pageViewport (w).getBounds(), R (334, 190, 922, 672));
    EXPECT_EQ (Access::pageTabButtons (w)[5].getBounds(), R (334 + 5 * 154, 146, 148, 36));
    EXPECT_EQ (Access::mixSettingsOverlay (w).getBounds(), R (334, 220, 922, 642));
    // The open bottom panel ends at 136 + 758 = 894, exactly where the first row of bottom bar
    // controls begins.
    EXPECT_EQ (Access::bottomBarExpansionPanel (w).getBounds(), R (12, 136, 1256, 758));
    EXPECT_EQ (Access::patchNameDisplay (w).getBounds(), R (391, 894, 368, 30));
    EXPECT_EQ (Access::sequencerButton (w).getBounds(), R (899, 894, 112, 30));
    // The start layout places nothing, so no older layout's correction moves
    // TRACKING and CLEAR KNOBS.
    EXPECT_EQ (Access::trackingButton (w).getBounds(), R (899, 931, 112, 30));
    EXPECT_EQ (Access::clearKnobsButton (w).getBounds(), R (899, 965, 112, 30));
    // The mod overlay sits on the page's bottom and grows with its tab rows.
    auto& mod = Access::modOverlay (w);
    // 6 and 10 tabs share a height while 11 adds 40, so both sides of a row break are covered. The
    // first element has to name std::pair, since the list's element type is deduced from it and a
    // bare { 6, 306 } has none.
    for (const auto& [tabs, height] : { std::pair { 2, 268 }, { 6, 306 }, { 10, 306 }, { 11, 346 } })
    {
        std::vector<int> indices ((size_t) tabs);
        std::iota (indices.begin(), indices.end(), 0);
        mod.setActiveTabIndices (std::span<const int> (indices));
        w.resized();
        // With the bottom fixed at 862, a taller overlay moves its top up: 2 tabs give y 594, 11
        // tabs give y 516.
        EXPECT_EQ (mod.getBounds(), R (334, 862 - height, 922, height)) << tabs;
    }

    // CROUTES belongs to the performance page only, on its wheel section's
    // banner.
    selectTab (w, 0);
    EXPECT_EQ (Access::croutesButton (w).getBounds(), R (647, 692, 84, 24));
    EXPECT_TRUE (Access::croutesButton (w).isVisible());
    selectTab (w, 3);
    EXPECT_FALSE (Access::croutesButton (w).isVisible());
}

TEST_F (MainWindowLayout, EveryMenuPlacesItsInfoDisplayAndControlsWhetherOpenOrNot)
{
    auto& w = buildLaidOut();
    openMenu (w, 1);
    // Just menu 1 is open, yet the info displays of the different menus are expected in the same
    // column. A layout that skipped closed menus would leave stale bounds here.
    for (auto* info : { &Access::a6HoverInfo (w), &Access::programHoverInfo (w), &Access::midiHoverInfo (w),
                        &Access::librarianInfoDisplay (w), &Access::generationInfoDisplay (w) })
    {
        EXPECT_EQ (info->getX(), 946);
        EXPECT_EQ (info->getWidth(), 306);
        EXPECT_EQ (info->getY(), 170);
    }
    // Columns repeat every 306 pixels, and the info displays at 946 continue the series. The 206
    // wide box is centred under its 288 wide caption: (288 - 206) / 2 = 41, so 28 becomes 69.
    const int cellX[] = { 28, 334, 640 };
    const int boxX[] = { 69, 375, 681 };
    MainComponent::MenuBlock* row1[] = { &Access::defaultPageChoice (w), &Access::defaultSidebarTopChoice (w),
                                         &Access::defaultSidebarBottomChoice (w) };
    for (int c = 0; c < 3; ++c)
    {
        EXPECT_EQ (row1[c]->captionLabel.getBounds(), R (cellX[c], 205, 288, 13));
        EXPECT_EQ (row1[c]->menu.getBounds(), R (boxX[c], 221, 206, 28));
        // Exact comparison works because 11.5 has an exact float representation.
        EXPECT_EQ (row1[c]->captionLabel.getFont().getHeight(), 11.5f);
    }
    EXPECT_EQ (Access::librarianSectionBanners (w)[0].getWidth(), 210);
    EXPECT_EQ (Access::librarianActionButtons (w)[0].getWidth(), 332);
    EXPECT_EQ (Access::librarianActionButtons (w)[8].getBounds().getX(), 252); // IMPORT SYSEX, first row left
    for (auto& button : Access::generationCategoryButtons (w))
        EXPECT_EQ (button.getWidth(), 143);
}

TEST_F (MainWindowLayout, PageContentHeightsAndTheirOverrides)
{
    auto& w = buildLaidOut();
    // By page tab; the embedded default layout gives PERFORMANCE its 644.
    const int expected[] = { 644, 620, 670, 629, 668, 590 };
    for (int tab = 0; tab < 6; ++tab)
    {
        // The second argument acts as a lower bound on the result, so 0 lets the page's own height
        // through.
        selectTab (w, tab);
        EXPECT_EQ (Access::getCurrentPageContentHeight (w, 0), expected[tab]) << tab;
    }

    auto& heights = Access::layoutStore (w).pageHeights;
    heights["page3"] = 500;
    selectTab (w, 3);
    // The larger of override and lower bound wins: 500 against 644 gives 644, 500 against 400
    // gives 500. The override itself may be smaller than the page's usual 629.
    EXPECT_EQ (Access::getCurrentPageContentHeight (w, 644), 644);
    EXPECT_EQ (Access::getCurrentPageContentHeight (w, 400), 500);

    // The key follows the tab: "page2" is the OSCILLATORS tab. The content
    // takes the override while a page target lies below the view.
    heights["page2"] = 900;
    selectTab (w, 2);
    EXPECT_EQ (Access::getCurrentPageContentHeight (w, 0), 900);
    const auto lowTarget = firstPageTarget (w);
    // The target ends at 840 + 20 = 860, well below the 672 high view, so the content really needs
    // the extra height.
    Access::layoutStore (w).setOverride (lowTarget, juce::Rectangle<int> (10, 840, 40, 20), false);
    w.resized();
    EXPECT_EQ (Access::pageContent (w).getHeight(), 900);
}

TEST_F (MainWindowLayout, TheScrollBarOnlyForMoreThanEightPixelsAndAScrolledViewSnapsBack)
{
    auto& w = buildLaidOut();
    auto& viewport = Access::pageViewport (w);
    // The page's own targets decide after the overrides: a page height within
    // 16 pixels of the view gives the view's height, so the bar shows once a
    // target lies below the view, and with it back inside the view snaps back.
    selectTab (w, 1);
    const auto lowTarget = firstPageTarget (w);
    auto& store = Access::layoutStore (w);
    // The target's bottom lands 40 pixels below the view, far past the limit of eight.
    store.setOverride (lowTarget, juce::Rectangle<int> (10, viewport.getHeight() + 20, 40, 20), false);
    w.resized();
    EXPECT_TRUE (viewport.isVerticalScrollBarShown());
    viewport.setViewPosition (0, 9);
    // Proves the scroll took effect. JUCE limits the position to the content's range, so without
    // this check the later return to 0 could pass on a view that had never moved.
    EXPECT_EQ (viewport.getViewPositionY(), 9);

    store.clearOverride (lowTarget);
    w.resized();
    EXPECT_FALSE (viewport.isVerticalScrollBarShown());
    EXPECT_FALSE (viewport.isHorizontalScrollBarShown());
    EXPECT_EQ (viewport.getViewPositionY(), 0);
}

TEST_F (MainWindowLayout, PagesShowTheirOwnComponentsOnly)
{
    auto& w = buildLaidOut();
    const auto visibleControls = [&]
    {
        int n = 0;
        // isVisible() reads the control's own flag and ignores its parents, so a count of 0 means
        // the flags themselves were cleared, not that a parent is hidden.
        for (auto& control : Access::parameterControls (w))
            n += control->isVisible() ? 1 : 0;
        return n;
    };

    for (int envelope = 0; envelope < 3; ++envelope)
    {
        // The envelope is chosen before the tab, so the page is set up with the new index; the
        // result must not depend on which of the three is selected.
        Access::selectedEnvelopeIndex (w) = envelope;
        selectTab (w, 4);
        EXPECT_EQ (visibleControls(), 0) << envelope;
        EXPECT_TRUE (Access::envelopePanel (w).isVisible());
    }

    selectTab (w, 3);
    EXPECT_EQ (visibleControls(), 20);
    EXPECT_EQ (Access::findControlById (w, "prefilter.osc2")->getBounds(), R (312, 28, 298, 77));
    EXPECT_FALSE (Access::envelopePanel (w).isVisible());

    selectTab (w, 2);
    EXPECT_EQ (visibleControls(), 0);
    // The two headers share the page width: 759 plus a gap of 12 gives 771, and 771 + 151 = 922.
    EXPECT_EQ (Access::osc2ToOsc1FmHeader (w).getBounds(), R (0, 336, 759, 30));
    EXPECT_EQ (Access::oscSyncHeader (w).getBounds(), R (771, 336, 151, 30));
    EXPECT_TRUE (Access::osc2TuningPanel (w).isVisible());

    selectTab (w, 0);
    EXPECT_EQ (visibleControls(), 0);
    // The value display is aligned to the right in a cell of 240 starting at 469: x is 635 and its
    // right edge 709.
    EXPECT_EQ (Access::detuneGroup (w).valueLcd.getBounds(), R (469 + 240 - 74, 51, 74, 28));
    EXPECT_FALSE (Access::portamentoTimeGroup (w).knob.isVisible());
    EXPECT_TRUE (Access::arpHeader (w).isVisible());
    EXPECT_EQ (Access::sectionPresetButtons (w)[4].getBounds(), R (874, 172, 44, 20));

    // Switching from the oscillators to the filters page reuses the first banner.
    selectTab (w, 2);
    EXPECT_EQ (Access::builtSectionHeaders (w).front()->title, "OSC 1 TUNING");
    selectTab (w, 3);
    EXPECT_EQ (Access::builtSectionHeaders (w).front()->title, "PRE-FILTER MIX");
}

TEST_F (MainWindowLayout, EffectsGridCollapsesOrKeepsRowsAndPlacesItsWideConfigCells)
{
    auto& w = buildLaidOut();
    auto& visibility = Access::digitalFxVisibility (w).menu;
    // JUCE's ComboBox selects nothing for an id it has no item for, so selecting id 2 further down
    // needs these entries. A menu that is already filled stays as it is.
    if (visibility.getNumItems() == 0)
    {
        visibility.addItem ("REMOVAL", 1);
        visibility.addItem ("GREYED OUT", 2);
    }
    auto& rows = Access::digitalFxRowLabels (w);

    // Large Hall: rows 5 and 6 have no parameter; SEND and OUT only.
    Access::selectedDigitalEffectIndex (w) = 0;
    selectTab (w, 5);
    EXPECT_FALSE (rows[4].isVisible());
    EXPECT_TRUE (rows[4].getBounds().isEmpty());
    // Rows keep a pitch of 44, so the fourth row, index 3, sits at 444.
    EXPECT_EQ (rows[3].getY(), 312 + 3 * 44);
    EXPECT_EQ (Access::fxConfigSendSlider (w).getBounds(), R (162, 317, 185, 34));
    EXPECT_TRUE (Access::fxConfigOutputSlider (w).isVisible());
    EXPECT_EQ (Access::digitalFxNameLabels (w)[0][1].getBounds(), R (389, 304, 185, 13));
    EXPECT_TRUE (Access::digitalFxSliders (w)[0][0].getBounds().isEmpty());

    // The second mode keeps the places of rows without a parameter: index 4 was empty before and
    // now sits at 488. The row label returns, but the name labels of that row stay hidden.
    visibility.setSelectedId (2, juce::dontSendNotification);
    w.resized();
    for (size_t r = 0; r < 6; ++r)
        EXPECT_EQ (rows[r].getY(), 312 + (int) r * 44) << r;
    EXPECT_FALSE (Access::digitalFxNameLabels (w)[4][0].isVisible());

    // Room + Hall: both outputs wide, the send slider on the first.
    Access::selectedDigitalEffectIndex (w) = 8;
    w.resized();
    // Two cells of 174 with a gap of 6 start at 252 and 432, and each slider begins 30 inside its
    // cell.
    EXPECT_EQ (Access::digitalFxNameLabels (w)[0][2].getBounds(), R (252, 312, 174, 13));
    EXPECT_EQ (Access::fxConfigSendSlider (w).getX(), 252 + 30);
    EXPECT_EQ (Access::fxConfigOutputSlider (w).getX(), 432 + 30);
    EXPECT_EQ (Access::digitalFxCellBounds (w)[1][2], R (252, 312, 174, 13));
}

TEST_F (MainWindowLayout, SwitchingMonitorOffInTheLastPaneDropsTheQueuedMonitorLines)
{
    auto& w = buildLaidOut();
    auto& bottom = Access::sidebarBottomToolBox (w);
    EXPECT_EQ (bottom.getSelectedId(), 2);
    EXPECT_TRUE (Access::logEnabled (w).load());

    Access::queueMonitorLine (w, "MIDI IN: 90 3C 64\n");
    EXPECT_EQ (Access::midiLink (w).monitorLines.size(), 1);
    // With dontSendNotification no change callback runs, so it is the relayout that must notice
    // the new tool, switch logging off and empty the queue.
    bottom.setSelectedId (5, juce::dontSendNotification);
    w.resized();
    EXPECT_FALSE (Access::logEnabled (w).load());
    EXPECT_EQ (Access::midiLink (w).monitorLines.size(), 0);

    // MONITOR in the top pane keeps logging on.
    Access::sidebarTopToolBox (w).setSelectedId (2, juce::dontSendNotification);
    // The bottom pane still holds id 5, so the top pane alone is enough to switch logging back on.
    w.resized();
    EXPECT_TRUE (Access::logEnabled (w).load());
}

TEST_F (MainWindowLayout, AnAlertOpenedOverAnOpenMenuIsOnTopAndFocusedAfterTheNextRelayout)
{
    auto& w = buildLaidOut();
    // JUCE gives keyboard focus just to components that are showing, which takes a desktop window
    // and visibility. Without these two lines the focus check at the end could not pass.
    w.addToDesktop (0);
    w.setVisible (true);
    openMenu (w, 1);
    Access::showA6Alert (w, "Title", "Message", std::vector<A6AlertButtonSpec> { { "OK", 1 } },
                         std::function<void (int)> {}, false);
    // This relayout also arranges the open menu's panel, click catcher and buttons near the front,
    // so the alert has to be raised after them to remain the last child.
    w.resized();

    auto* alert = Access::alertOverlay (w).getOpenAlert();
    // ASSERT and not EXPECT, because the following lines dereference the pointer.
    ASSERT_NE (alert, nullptr);
    EXPECT_EQ (w.getChildren().getLast(), alert);
    EXPECT_EQ (alert->getBounds(), w.getLocalBounds());
    EXPECT_TRUE (alert->hasKeyboardFocus (true));
    w.removeFromDesktop();
}

TEST_F (MainWindowLayout, TheHelpPopupHidesWhenThePageIsTooSmallAndComesBack)
{
    auto& w = buildLaidOut();
    Access::sidebarBottomToolBox (w).setSelectedId (6, juce::dontSendNotification);
    // An open view on a page with details (the pane's layout rebuilds the page).
    Access::parameterHelpLookup (w) = [] (const juce::String& id) -> const ParameterHelpContent*
    {
        static const ParameterHelpContent record { "filter1.frequency", "Frequency", "Cutoff.", "Sweep it.",
                                                   "The cutoff of filter 1." };
        return id == record.id ? &record : nullptr;
    };
    Access::selectedHelpId (w) = "filter1.frequency";
    Access::helpExpanded (w) = true;
    w.resized();
    EXPECT_TRUE (Access::parameterHelpExpandButton (w).isVisible());
    EXPECT_TRUE (Access::parameterHelpBanner (w).isVisible());
    EXPECT_EQ (Access::parameterHelpBanner (w).getWidth(), 440);
    EXPECT_EQ (Access::parameterHelpDetailsDisplay (w).getY(), Access::parameterHelpBanner (w).getBottom());

    // A quarter of the design size leaves the page less than 196 high.
    w.setSize (320, 256);
    EXPECT_TRUE (Access::parameterHelpExpandButton (w).isVisible());
    EXPECT_FALSE (Access::parameterHelpBanner (w).isVisible());
    EXPECT_TRUE (Access::parameterHelpBanner (w).getBounds().isEmpty());
    EXPECT_TRUE (Access::helpExpanded (w));

    w.setSize (1280, 1024);
    EXPECT_TRUE (Access::parameterHelpBanner (w).isVisible());
}

TEST_F (MainWindowLayout, OverridesCannotHideTheLastNrpnLineOrShrinkAMeaningfulGridLabel)
{
    auto& w = buildLaidOut();
    Access::diagnosticMode (w) = true;
    w.resized();
    auto& store = Access::layoutStore (w);
    // This rectangle spans x 40 to 340 and so reaches into the area left of 235. The relayout
    // replaces it on the label and also in the store, which the second check confirms.
    store.boundsOverrides["top.lastNrpn"] = { 40, 30, 300, 30 };
    w.resized();
    EXPECT_EQ (Access::lastNrpnLabel (w).getBounds(), R (235, 22, 1021, 30));
    // The extra parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    EXPECT_EQ (store.boundsOverrides["top.lastNrpn"], (LayoutRect { 235, 22, 1021, 30 }));

    // An override clear of the logo stays.
    store.boundsOverrides["top.lastNrpn"] = { 600, 40, 300, 30 };
    w.resized();
    EXPECT_EQ (Access::lastNrpnLabel (w).getBounds(), R (600, 40, 300, 30));

    // Large Hall's DECAY label (row 2, slot 1) under its own effect's prefix.
    Access::selectedDigitalEffectIndex (w) = 0;
    selectTab (w, 5);
    auto& decay = Access::digitalFxNameLabels (w)[1][0];
    // A copy of the bounds from before the override, to compare with after the relayout.
    const auto placed = decay.getBounds();
    // Rows and slots count from 1 in the key and from 0 in the array. The 4 x 4 override must be
    // refused, while the usable one for slot 2 must apply; that second one shows that keys of this
    // form are read at all, so the refusal is not just an unknown key.
    store.boundsOverrides["effects.digital.effect.00.editor.effects.digital.row.2.slot.1.name"] = { 10, 10, 4, 4 };
    store.boundsOverrides["effects.digital.effect.00.editor.effects.digital.row.2.slot.2.name"] = { 500, 10, 60, 20 };
    w.resized();
    EXPECT_EQ (decay.getBounds(), placed);
    EXPECT_EQ (Access::digitalFxNameLabels (w)[1][1].getBounds(), R (500, 10, 60, 20));
}

TEST_F (MainWindowLayout, PaintingFillsTheFramesAndKeepsTheTextureOutOfTheBlackTheme)
{
    auto& w = buildLaidOut();
    // The window's own painting, without its children on top.
    const auto painted = [&]
    {
        // An RGB image has no alpha, so the pixels read back are opaque and can be compared with
        // opaque colours directly.
        juce::Image image (juce::Image::RGB, w.getWidth(), w.getHeight(), true);
        juce::Graphics g (image);
        w.paint (g);
        return image;
    };
    const auto countDiffering = [] (const juce::Image& image, int x0, int x1, int y, juce::Colour flat)
    {
        int n = 0;
        for (int x = x0; x < x1; ++x)
            n += image.getPixelAt (x, y) != flat ? 1 : 0;
        return n;
    };

    const auto light = painted();
    // Outside the frames: the window's own dark grey.
    EXPECT_EQ (light.getPixelAt (4, 500), juce::Colour (0xff181818));
    // The strip between the sidebar panes.
    EXPECT_EQ (light.getPixelAt (150, 503), juce::Colour (0xff181818));
    // The page, a sidebar pane and the bottom bar show the texture, not the flat panel colour.
    const juce::Colour panel (0xffc9c9c5);
    // Lower limits and not exact counts: 800 pixels are sampled here and more than 100 must
    // differ, so the check does not hang on the texture's exact pixels.
    EXPECT_GT (countDiffering (light, 400, 1200, 560, panel), 100);
    EXPECT_GT (countDiffering (light, 40, 280, 300, panel), 30);
    EXPECT_GT (countDiffering (light, 40, 1240, 1000, panel), 100);

    auto& layoutColour = Access::layoutColorChoice (w).menu;
    // Adds just the ids that are missing, so that selecting id 3 works whether or not the menu has
    // been filled.
    for (int id = 1; id <= 3; ++id)
        if (layoutColour.indexOfItemId (id) < 0)
            layoutColour.addItem ("theme " + juce::String (id), id);
    layoutColour.setSelectedId (3, juce::dontSendNotification);
    const auto black = painted();
    // Here the count must be exactly 0, since one textured pixel would show in the black theme.
    // The rows sample the page, both sidebar panes, above and below the strip at 503, and the
    // bottom bar.
    EXPECT_EQ (countDiffering (black, 400, 1200, 560, juce::Colours::black), 0);
    EXPECT_EQ (countDiffering (black, 40, 280, 300, juce::Colours::black), 0);
    EXPECT_EQ (countDiffering (black, 40, 280, 600, juce::Colours::black), 0);
    EXPECT_EQ (countDiffering (black, 40, 1240, 1000, juce::Colours::black), 0);
}
} // namespace
