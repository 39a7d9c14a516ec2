/*
 * Checks how sidebar panes and popups enter their components in a layout store, and which of them
 * are left out. The first two cases call the registering classes directly on a small stub window
 * with labels, where a single property such as visibility, size or parent can be varied. The last
 * case uses a real main window and goes through tools and popups in sequence, laying out and
 * reading the store after a change. Its steps build on each other, because what one step opens
 * must be closed before a later one expects it gone.
 */
#include "MainComponentTestAccess.h"
#include "MainWindowFixture.h"
#include "layout/A6LayoutPaneTargets.h"

#include <gtest/gtest.h>

// The sidebar panes' and the popups' layout targets: the steps on a few
// components, then the window's own tables on one window.

namespace
{
using Access = MainComponentTestAccess;
using PaneItemKind = A6SidebarItemKind;

// Reads the whole list, in registration order, so its result can be compared directly with an
// expected sequence.
std::vector<juce::String> paneTargetIdsStartingWith (const A6LayoutOverrideStore& store, const juce::String& prefix)
{
    std::vector<juce::String> ids;
    for (const auto& target : store.targets)
        if (target.id.startsWith (prefix))
            ids.push_back (target.id);
    return ids;
}

// Returns null when no preset has the id, which the cases use to show that none was made. A found
// pointer holds only until the presets change again.
const A6LayoutOverrideStore::GroupPreset* findPaneGroupPreset (const A6LayoutOverrideStore& store, const juce::String& id)
{
    for (const auto& preset : store.groupPresets)
        if (preset.id == id)
            return &preset;
    return nullptr;
}

// A window with labelled children, each shown and laid out unless told.
struct PaneTargetsWindowStub
{
    // The second component is a parent outside the window, for labels that must not count as part
    // of it.
    juce::Component window, elsewhere;
    std::vector<std::unique_ptr<juce::Label>> labels;
    A6LayoutOverrideStore store;
    // Works on the store above, so the store has to be declared before it.
    A6LayoutTargetRegistrar registrar { store, {} };

    juce::Label& add (bool visible = true, juce::Rectangle<int> bounds = { 0, 0, 40, 20 })
    {
        auto& label = *labels.emplace_back (std::make_unique<juce::Label>());
        // Added without being shown, so the flag on the next line alone decides visibility. Empty
        // bounds stand for a label that was never placed.
        window.addChildComponent (label);
        label.setVisible (visible);
        label.setBounds (bounds);
        return label;
    }
};
} // namespace

// Five items go in and two come out: one is hidden, one has no size and one sits under another
// parent.
TEST (LayoutPaneTargets, APaneRegistersItsShownItemsAndOffersThemAsOnePreset)
{
    PaneTargetsWindowStub w;
    auto& a = w.add();
    auto& hidden = w.add (false);
    auto& unplaced = w.add (true, {});
    auto& b = w.add();
    // Shown and given a size like the accepted labels, so only its parent can be the reason it is
    // left out.
    juce::Label inside;
    w.elsewhere.addAndMakeVisible (inside);
    inside.setBounds (0, 0, 40, 20);
    const std::vector<A6SidebarPaneItem> items { { "x.a", "A", PaneItemKind::label, &a },
                                                 { "x.hidden", "Hidden", PaneItemKind::label, &hidden },
                                                 { "x.unplaced", "Unplaced", PaneItemKind::label, &unplaced },
                                                 { "x.inside", "Inside", PaneItemKind::label, &inside },
                                                 { "x.b", "B", PaneItemKind::liveLabel, &b } };

    A6SidebarPaneTargets panes (w.registrar, w.window);
    // The id is made of "sidebar.", the pane and the item's own id: "top" and "x.a" give
    // "sidebar.top.x.a". The display name joins the pane's title and the item's in the same way.
    panes.registerSidebarPaneTargets (5, "top", "Top Sidebar", "NOTES", items);
    // The same tool in the other pane finds every component held.
    panes.registerSidebarPaneTargets (5, "bottom", "Bottom Sidebar", "NOTES", items);

    // No "sidebar.bottom." id appears: the second call got the same items but found both usable
    // components already taken.
    EXPECT_EQ (paneTargetIdsStartingWith (w.store, "sidebar."), (std::vector<juce::String> { "sidebar.top.x.a", "sidebar.top.x.b" }));
    EXPECT_EQ (w.store.findTarget ("sidebar.top.x.a")->displayName, juce::String ("Top Sidebar A"));
    EXPECT_TRUE (w.store.findTarget ("sidebar.top.x.a")->metadata.supportsText);
    // A live label's text is set by the program, so unlike the plain label it offers no text
    // editing.
    EXPECT_FALSE (w.store.findTarget ("sidebar.top.x.b")->metadata.supportsText);
    // The second call registered nothing and so added no empty preset either.
    ASSERT_EQ (w.store.groupPresets.size(), 1u);
    EXPECT_EQ (w.store.groupPresets[0].id, juce::String ("sidebar.top.5"));
    EXPECT_EQ (w.store.groupPresets[0].name, juce::String ("Top Sidebar NOTES"));
    EXPECT_EQ (w.store.groupPresets[0].members,
               (std::vector<juce::String> { "sidebar.top.x.a", "sidebar.top.x.b" }));
    // Components that are already held are skipped before registration, so the second call doesn't
    // count as a refusal.
    EXPECT_EQ (w.store.refusedDuplicateIdCount + w.store.refusedSecondIdCount, 0);

    // The layout tools, no selection and unknown tools register nothing.
    for (const auto tool : { 0, 8, 9, 10, 11, 12 })
    {
        // A fresh window and store for each tool, so nothing from an earlier round can affect the
        // result. The label is shown and sized, which leaves the tool number as the only reason to
        // register nothing.
        PaneTargetsWindowStub other;
        auto& label = other.add();
        A6SidebarPaneTargets otherPanes (other.registrar, other.window);
        otherPanes.registerSidebarPaneTargets (tool, "top", "Top Sidebar", "TOOL",
                                               { { "x.a", "A", PaneItemKind::label, &label } });
        EXPECT_TRUE (other.store.targets.empty()) << tool;
        EXPECT_TRUE (other.store.groupPresets.empty()) << tool;
    }
}

// Covers the walk through a popup's tree, the popups that must stay out, and the choice between
// given metadata and the component's own.
TEST (LayoutPaneTargets, APopupTreeRegistersItsDescendantsEvenWhenThePanelIsHeld)
{
    PaneTargetsWindowStub w;
    juce::Component panel;
    w.window.addAndMakeVisible (panel);
    panel.setBounds (0, 0, 200, 100);
    juce::TextButton close;
    close.setButtonText ("CLOSE");
    panel.addAndMakeVisible (close);
    close.setBounds (0, 0, 40, 20);
    // An earlier step holds the panel under its own id.
    w.registrar.registerLayoutTarget ("page.panel", "Panel", panel, true, {});

    A6PopupTargets popups (w.registrar, w.window);
    popups.registerPopupTargetTree (panel, "popup.mod", "Mod Popup");
    // The panel keeps the id it got first; the walk passes over it but still goes on to its
    // children.
    EXPECT_EQ (w.store.findTargetForComponent (&panel)->id, juce::String ("page.panel"));
    ASSERT_NE (w.store.findTarget ("popup.mod.button"), nullptr);
    // The child's id comes from the popup's prefix and the kind of component, while its display
    // name uses the button's text.
    EXPECT_EQ (w.store.findTarget ("popup.mod.button")->displayName, juce::String ("Mod Popup - CLOSE Button"));
    EXPECT_EQ (w.store.refusedSecondIdCount, 0);

    // Hidden or of no size: nothing, neither the panel nor inside it.
    for (const auto& [visible, bounds] :
         { std::pair { false, juce::Rectangle<int> (0, 0, 200, 100) }, std::pair { true, juce::Rectangle<int> (0, 0, 200, 0) } })
    {
        // The two rounds differ in one property each: the first is sized but hidden, the second is
        // shown but has height 0.
        PaneTargetsWindowStub other;
        juce::Component closed;
        other.window.addChildComponent (closed);
        closed.setVisible (visible);
        closed.setBounds (bounds);
        // The button inside is visible and has a size, so its closed parent alone keeps it out.
        juce::TextButton inner ("X");
        closed.addAndMakeVisible (inner);
        inner.setBounds (0, 0, 10, 10);
        A6PopupTargets otherPopups (other.registrar, other.window);
        otherPopups.registerPopupTargetTree (closed, "popup.credits", "Credits Popup");
        EXPECT_TRUE (other.store.targets.empty());
    }

    // Explicit metadata is kept; without it the component's own.
    auto& label = w.add();
    auto live = sidebarItemMetadata (PaneItemKind::liveLabel);
    // Given a role that can be recognised afterwards, to show that exactly this metadata reaches
    // the store.
    live.role = "Text";
    popups.registerPopupTarget ("popup.x.live", "Live", label, true, live);
    EXPECT_EQ (w.store.findTarget ("popup.x.live")->metadata.role, juce::String ("Text"));
    // The component is an ordinary label, whose own metadata would allow text, as the next one
    // shows; the given metadata takes precedence.
    EXPECT_FALSE (w.store.findTarget ("popup.x.live")->metadata.supportsText);
    auto& plain = w.add();
    popups.registerPopupTarget ("popup.x.plain", "Plain", plain, true);
    EXPECT_TRUE (w.store.findTarget ("popup.x.plain")->metadata.supportsText);
}

// One window: the panes' tables and the popups' tables as the pass runs them.
class LayoutPaneTargetsWindow : public MainWindowFixture
{
};

// One long sequence on a single window: macros and parameter details, both MIDI control variants,
// everything closed, the MIDI settings menu, and the program grid.
TEST_F (LayoutPaneTargetsWindow, PanesAndPopupsRegisterWhatIsOpen)
{
    auto& w = buildStill();
    w.setSize (1280, 1024);
    Access::diagnosticMode (w) = true;
    // Kept as a reference for the whole case and read again after each pass. Pointers to targets
    // and presets are looked up anew instead.
    auto& store = Access::layoutStore (w);
    auto& top = Access::sidebarTopToolBox (w);
    auto& bottom = Access::sidebarBottomToolBox (w);
    // Reads the counters at the time of the call, so the same check serves after each step.
    const auto noRefusals = [&store] { return store.refusedDuplicateIdCount + store.refusedSecondIdCount == 0; };

    // MACROS above PARAMETER DETAILS: the macros' preset in the tool's order;
    // the details' one target makes no preset.
    Access::rebuildSidebarToolBoxItems (w, top, 4);
    Access::rebuildSidebarToolBoxItems (w, bottom, 1);
    // Filling the tool boxes doesn't renew the targets by itself; this layout does, for both panes
    // at once.
    w.resized();
    const auto* macros = findPaneGroupPreset (store, "sidebar.top.4");
    ASSERT_NE (macros, nullptr);
    EXPECT_EQ (macros->name, juce::String ("Top Sidebar MACROS"));
    std::vector<juce::String> order;
    for (const auto* suffix : { "assignModeLed", "assignMode", "edit", "info" })
        order.push_back ("sidebar.top.macros." + juce::String (suffix));
    // Four single items, then a control and a label for each of the eight macros: 4 + 8 x 2 = 20
    // members, with the control before its label.
    for (int n = 1; n <= 8; ++n)
    {
        order.push_back ("sidebar.top.macros.control." + juce::String (n));
        order.push_back ("sidebar.top.macros.label." + juce::String (n));
    }
    EXPECT_EQ (macros->members, order);
    EXPECT_EQ (store.findTarget ("sidebar.top.macros.control.3")->displayName,
               juce::String ("Top Sidebar Macro 3 Control"));
    EXPECT_EQ (store.findTarget ("sidebar.top.macros.assignModeLed")->metadata.role, juce::String ("LED"));
    EXPECT_TRUE (store.findTarget ("sidebar.top.macros.assignModeLed")->metadata.supportsLedColor);
    EXPECT_EQ (paneTargetIdsStartingWith (store, "sidebar.bottom."),
               (std::vector<juce::String> { "sidebar.bottom.parameterDetails.display" }));
    // A lone target gets no preset, although the pane did register it.
    EXPECT_EQ (findPaneGroupPreset (store, "sidebar.bottom.1"), nullptr);
    EXPECT_TRUE (noRefusals());

    // MIDI CONTROL: the controller caption and box take the single ids with a
    // one-number input type, the dual ids (with the second controller) with
    // a two-number type; the other variant's ids are absent.
    Access::rebuildSidebarToolBoxItems (w, top, 7);
    Access::selectMidiControlTarget (w, "filter1.frequency");
    auto& captions = Access::midiControlCaptionLabels (w);
    auto& boxes = Access::midiControlBoxes (w);
    // One input type with the id suffixes that must be found and those that must be missing.
    struct Variant
    {
        int inputType;
        std::vector<juce::String> present, absent;
    };
    // The dual entry comes second, so its round also proves that the single ids from the round
    // before are gone.
    const Variant variants[] = {
        { 1,
          { "controllerLabel.single", "controller.single" },
          { "controllerLabel.dual", "controller.dual", "secondaryLabel.dual", "secondary.dual" } },
        { 2,
          { "controllerLabel.dual", "controller.dual", "secondaryLabel.dual", "secondary.dual" },
          { "controllerLabel.single", "controller.single" } },
    };
    for (const auto& variant : variants)
    {
        SCOPED_TRACE (variant.inputType);
        // The synchronous notification runs the box's change handler before this call returns, so
        // the layout on the next line already sees the new type.
        boxes[0].setSelectedId (variant.inputType, juce::sendNotificationSync);
        w.resized();
        for (const auto& suffix : variant.present)
            EXPECT_NE (store.findTarget ("sidebar.top.midiControl." + suffix), nullptr) << suffix;
        for (const auto& suffix : variant.absent)
            EXPECT_EQ (store.findTarget ("sidebar.top.midiControl." + suffix), nullptr) << suffix;
        const auto variantName = variant.inputType == 1 ? juce::String ("single") : juce::String ("dual");
        const auto* caption = store.findTarget ("sidebar.top.midiControl.controllerLabel." + variantName);
        ASSERT_NE (caption, nullptr);
        // Both variants point to the same caption and the same box, at index 2; only the ids
        // change with the input type.
        EXPECT_EQ (caption->component, &captions[2]);
        EXPECT_FALSE (caption->metadata.supportsText);
        EXPECT_EQ (store.findTarget ("sidebar.top.midiControl.controller." + variantName)->component, &boxes[2]);
        // Nine members are common to both types, so the preset has 2 + 9 = 11 with the single type
        // and 4 + 9 = 13 with the dual one.
        EXPECT_EQ (findPaneGroupPreset (store, "sidebar.top.7")->members.size(), variant.present.size() + 9);
        EXPECT_TRUE (noRefusals());
    }
    // The loop ended on the dual type, so its targets are the ones still in the store.
    EXPECT_EQ (store.findTarget ("sidebar.top.midiControl.controllerLabel.dual")->displayName,
               juce::String ("Top Sidebar MIDI Control Controller Label (Dual)"));
    EXPECT_EQ (store.findTarget ("sidebar.top.midiControl.secondary.dual")->displayName,
               juce::String ("Top Sidebar MIDI Control Secondary Controller Box"));
    // The button's handler is called directly, without simulating a click.
    Access::midiControlClearButton (w).onClick();
    Access::rebuildSidebarToolBoxItems (w, top, 1);
    Access::rebuildSidebarToolBoxItems (w, bottom, 2);

    // Every popup closed: no popup target at all.
    w.resized();
    // The baseline for the steps below: popup ids found later must come from the popup that was
    // opened.
    EXPECT_TRUE (paneTargetIdsStartingWith (store, "popup.").empty());

    // MIDI SETTINGS: the panel, what is inside it, and exactly its 24 controls.
    Access::handleTopBarMenuButtonClicked (w, 2);
    w.resized();
    EXPECT_NE (store.findTarget ("popup.topBar"), nullptr);
    EXPECT_EQ (paneTargetIdsStartingWith (store, "popup.topBar.midi.").size(), 24u);
    // The other menus and popups have prefixes of their own, and none of them may register while
    // this menu is open.
    for (const auto* other : { "popup.topBar.a6.", "popup.topBar.program.", "popup.topBar.librarian.",
                               "popup.topBar.generation.", "popup.programSelection.", "popup.parameterHelp." })
        EXPECT_TRUE (paneTargetIdsStartingWith (store, other).empty()) << other;
    EXPECT_EQ (store.findTarget ("popup.topBar.midi.followIncoming")->displayName,
               juce::String ("MIDI Settings Follow Incoming Toggle"));
    EXPECT_EQ (store.findTarget ("popup.topBar.midi.input")->metadata.role, juce::String ("Dropdown"));
    // Closed before the next popup opens, so the menu isn't left open beside the program grid.
    Access::closeTopBarMenu (w);

    // The program grid: registered only while its card shows.
    Access::showProgramSelectionPanel (w);
    // Read without a layout call in between: showing the panel has already renewed the targets.
    EXPECT_EQ (paneTargetIdsStartingWith (store, "popup.programSelection.button.").size(), 128u);
    EXPECT_EQ (paneTargetIdsStartingWith (store, "popup.programSelection.tag.").size(), 24u);
    // The numbers in the ids begin at 1, so with 128 buttons the last id ends in 128.
    const auto* last = store.findTarget ("popup.programSelection.button.128");
    ASSERT_NE (last, nullptr);
    EXPECT_EQ (last->displayName, juce::String ("Program Selection Button 128"));
    // The buttons' and the bank's captions can't be edited as layout text, even though the bank
    // name has the role "Text".
    EXPECT_FALSE (last->metadata.supportsText);
    EXPECT_EQ (store.findTarget ("popup.programSelection.bankName")->metadata.role, juce::String ("Text"));
    EXPECT_FALSE (store.findTarget ("popup.programSelection.bankName")->metadata.supportsText);
    // This LED is registered as an image, unlike the macros' assign LED, whose role is "LED".
    EXPECT_EQ (store.findTarget ("popup.programSelection.editTagsLed")->metadata.role, juce::String ("Image"));
    EXPECT_TRUE (noRefusals());
    Access::collapseBottomBarExpansion (w);
    // After the collapse a layout is needed for the store to drop the grid's targets.
    w.resized();
    EXPECT_TRUE (paneTargetIdsStartingWith (store, "popup.").empty());
}
