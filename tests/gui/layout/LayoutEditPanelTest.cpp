/*
 * Drives an A6LayoutEditPanel without a user: fields are filled and handlers called directly, then
 * the edits the panel reports and the state of its controls are compared with expected values.
 * PanelWindow joins the panel to the store of LayoutTestWindow and records the edit callbacks
 * instead of carrying them out. An apply therefore leaves components and stored overrides as the
 * test set them, and a later apply is measured from the same start. The usual order is register,
 * select, fill the fields, then applyFields, because selecting refills the fields and would
 * overwrite typed values.
 */
#include "data/layout/A6StyleProperties.h"
#include "layout/A6LayoutEditPanel.h"
#include "layout/LayoutTestSupport.h"

#include <gtest/gtest.h>

namespace
{
using Rect = juce::Rectangle<int>;
using Edits = std::vector<A6LayoutEditPanel::BoundsEdit>;
using Metadata = A6LayoutOverrideStore::TargetMetadata;

// The store is inherited, so it is constructed before the panel and destroyed after it, which the
// pointer in layoutStore relies on. The callbacks capture this, so an instance has to stay where
// it was built.
struct PanelWindow : LayoutTestWindow
{
    A6LayoutEditPanel panel;
    // Holds edits of a single item, in order of arrival; an edit of several items arrives as one
    // entry in batches instead.
    std::vector<std::pair<juce::String, Rect>> bounds;
    std::vector<Edits> batches;
    std::vector<std::pair<juce::String, A6LayoutOverrideStore::StyleOverride>> styles;

    PanelWindow()
        : LayoutTestWindow (false)
    {
        panel.setSize (300, 700);
        panel.layoutStore = &store;
        panel.onBoundsChanged = [this] (const juce::String& id, Rect r) { bounds.emplace_back (id, r); };
        panel.onBoundsBatchChanged = [this] (const Edits& edits) { batches.push_back (edits); };
        panel.onStyleChanged = [this] (const juce::String& id, A6LayoutOverrideStore::StyleOverride style)
        { styles.emplace_back (id, style); };
    }

    // Registers a label under the id and, when a name is given, registers the same id and
    // component again, which refreshes the target. The metadata was moved into add(), so the
    // second call takes it from the stored target and not from the parameter.
    juce::Label& item (const juce::String& id, Rect r, Metadata metadata = {}, const juce::String& name = {})
    {
        auto& label = add (id, r, std::move (metadata));
        if (name.isNotEmpty())
            store.registerTarget (id, name, label, true, store.findTarget (id)->metadata);
        return label;
    }

    // The false argument keeps the editors from sending a change message, so nothing happens until
    // the test calls applyFields() itself.
    void setFields (const char* x, const char* y, const char* w, const char* h)
    {
        panel.xField.setText (x, false);
        panel.yField.setText (y, false);
        panel.widthField.setText (w, false);
        panel.heightField.setText (h, false);
    }
};

// Switches on the style capabilities that make applyFields() report a style edit next to the
// bounds. With default metadata, as in the first test, no style edit is sent.
Metadata visualMetadata()
{
    Metadata metadata;
    metadata.supportsVisualSize = true;
    metadata.supportsFont = true;
    metadata.supportsText = true;
    metadata.supportsBold = true;
    return metadata;
}
} // namespace

TEST (LayoutEditPanel, FieldsAreReadFromTheirLeadingInteger)
{
    PanelWindow w;
    w.item ("item", { 10, 20, 40, 30 });
    // Ids are trimmed before the lookup, so the padded form still finds the item.
    w.panel.setSelectedTargetId (" item ");
    EXPECT_EQ (w.panel.selectionLabel.getText(), juce::String ("item"));
    EXPECT_EQ (w.panel.xField.getText() + " " + w.panel.yField.getText() + " " + w.panel.widthField.getText() + " "
                   + w.panel.heightField.getText(),
               juce::String ("10 20 40 30"));
    EXPECT_EQ (w.panel.groupLabel.getText(), juce::String ("Group: none"));

    // Text without a leading integer reads as 0, and width and height are then raised to at least
    // 8. So "12abc" gives 12, an empty x gives 0, a width of "5" or "x" gives 8, and a negative x
    // of -40 is kept.
    struct Case
    {
        const char *x, *y, *width, *height;
        Rect expected;
    };
    for (const auto& c :
         { Case { "", "20", "5", "12abc", { 0, 20, 8, 12 } }, Case { "-40", " 7", "x", "64", { -40, 7, 8, 64 } } })
    {
        w.setFields (c.x, c.y, c.width, c.height);
        w.panel.applyFields();
        ASSERT_FALSE (w.bounds.empty());
        EXPECT_EQ (w.bounds.back(), std::pair (juce::String ("item"), c.expected)) << c.x;
    }
    EXPECT_TRUE (w.styles.empty()) << "an item without style capabilities gets no style edit";
}

TEST (LayoutEditPanel, SeveralItemsAreScaledAsOneSelection)
{
    PanelWindow w;
    w.item ("a", { 10, 10, 20, 20 });
    w.item ("b", { 50, 10, 20, 20 });
    juce::Label fixed;
    w.window.addAndMakeVisible (fixed);
    fixed.setBounds (10, 50, 20, 20);
    // Passing false here, where item() passes true, sets c apart: scaling the selection moves it
    // but leaves its size alone.
    w.store.registerTarget ("c", "C", fixed, false, visualMetadata());

    // The list is cleaned on the way in: " b" is trimmed, the blank entry dropped and the second
    // "a" ignored. That makes c the last id left, and it becomes the primary as none was set
    // before.
    w.panel.setSelectedTargetIds ({ "a", " b", "", "c", "a" });
    EXPECT_EQ (w.panel.selectedTargetIds, (std::vector<juce::String> { "a", "b", "c" }));
    EXPECT_EQ (w.panel.primaryTargetId, juce::String ("c"));
    EXPECT_EQ (w.panel.selectionLabel.getText(), juce::String ("3 selected group"));
    EXPECT_EQ (w.panel.groupLabel.getText(), juce::String ("Group: multiple selection"));
    // The fields show the rectangle around the whole selection: from x 10 to the right edge of b
    // at 70, hence 60.
    EXPECT_EQ (w.panel.widthField.getText(), juce::String ("60"));
    // Style fields are blank and disabled for a multiple selection, even though the primary c
    // supports font, visual size and text.
    for (auto* field : { &w.panel.fontField, &w.panel.visualField, &w.panel.textField })
    {
        EXPECT_TRUE (field->isEmpty());
        EXPECT_FALSE (field->isEnabled());
    }
    EXPECT_TRUE (w.panel.groupButton.isEnabled());
    EXPECT_FALSE (w.panel.swapBoundsButton.isEnabled());

    w.setFields ("10", "10", "120", "120");
    w.panel.applyFields();
    ASSERT_EQ (w.batches.size(), 1u);
    // Going from 60 to 120 is a factor of 2 about the corner at 10, 10. For b, x becomes 10 + (50
    // - 10) * 2 = 90 and the width 40; c moves to y 90 in the same way but stays 20 x 20.
    EXPECT_EQ (w.batches[0],
               (Edits { { "a", { 10, 10, 40, 40 } }, { "b", { 90, 10, 40, 40 } }, { "c", { 10, 90, 20, 20 } } }));
    EXPECT_TRUE (w.styles.empty());

    w.panel.setSelectedTargetIds ({ "b", "c" });
    EXPECT_EQ (w.panel.primaryTargetId, juce::String ("c")) << "the primary stays while selected";
    EXPECT_TRUE (w.panel.swapBoundsButton.isEnabled());
    w.panel.swapBoundsButton.onClick();
    // The scaling above was only recorded, so the swap exchanges the bounds the components had
    // from the start. It needs exactly two items, which is why the button was off for three.
    EXPECT_EQ (w.batches.back(), (Edits { { "b", { 10, 50, 20, 20 } }, { "c", { 50, 10, 20, 20 } } }));
    w.panel.setSelectedTargetIds ({ "a", "b" });
    EXPECT_EQ (w.panel.primaryTargetId, juce::String ("b")) << "else the last selected";
}

TEST (LayoutEditPanel, HeightEditsKeepTheBottomOfBottomAnchoredItems)
{
    PanelWindow w;
    auto& label = w.item ("wave", { 10, 100, 40, 30 });
    label.getProperties().set (LayoutEditorStyleProperties::resizeFromBottom, true);
    w.panel.setSelectedTargetId ("wave");

    // Only the height changes, so the bottom edge at 100 + 30 = 130 is held and y becomes 130 - 50
    // = 80.
    w.setFields ("10", "100", "40", "50");
    w.panel.applyFields();
    EXPECT_EQ (w.bounds.back().second, Rect (10, 80, 40, 50));
    // A y that was edited too is taken as typed, and the bottom may move.
    w.setFields ("10", "90", "40", "50");
    w.panel.applyFields();
    EXPECT_EQ (w.bounds.back().second, Rect (10, 90, 40, 50));
}

TEST (LayoutEditPanel, StyleFieldsBecomeOneStyleEdit)
{
    PanelWindow w;
    auto metadata = visualMetadata();
    metadata.visualSizeLabel = "Knob";
    w.item ("knob", { 10, 10, 40, 40 }, metadata);
    w.panel.setSelectedTargetId ("knob");
    EXPECT_EQ (w.panel.visualLabel.getText(), juce::String ("KNOB"));
    EXPECT_EQ (w.panel.visualField.getText(), juce::String ("40"));
    EXPECT_EQ (w.panel.fontField.getText(), juce::String ("15.0"));

    // One apply on the 40 x 40 knob; width is used for the height as well. An empty optional means
    // the style edit must leave that value unset, not store a zero.
    struct Case
    {
        const char *width, *visual, *font, *text;
        std::optional<int> visualSize;
        std::optional<float> fontSize;
        const char* storedText;
    };
    // A visual size that is blank or still the shown 40 follows the new bounds, so a width of 60
    // gives 60. A different number wins, as 25 does over 60. With the bounds unchanged, a blank
    // field gives no visual size at all. A blank font is unset, while a blank text is stored as an
    // empty text.
    const Case cases[] = {
        { "60", "40", "12.5", "two\\nlines", 60, 12.5f, "two\nlines" },
        { "60", "", "", "", 60, std::nullopt, "" },
        { "60", "25", "14", "x", 25, 14.0f, "x" },
        { "40", "", "14", "x", std::nullopt, 14.0f, "x" },
        { "40", "33", "14", "x", 33, 14.0f, "x" },
    };
    for (const auto& c : cases)
    {
        // Selecting again refills the fields from the item, so no case inherits what the one
        // before it typed.
        w.panel.setSelectedTargetId ("knob");
        w.setFields ("10", "10", c.width, c.width);
        w.panel.visualField.setText (c.visual, false);
        w.panel.fontField.setText (c.font, false);
        w.panel.textField.setText (c.text, false);
        w.panel.boldButton.setToggleState (true, juce::dontSendNotification);
        w.styles.clear();
        w.panel.applyFields();
        ASSERT_EQ (w.styles.size(), 1u) << c.width << " " << c.visual;
        const auto& style = w.styles[0].second;
        EXPECT_EQ (style.visualSize, c.visualSize) << c.width << " " << c.visual;
        EXPECT_EQ (style.fontSize, c.fontSize) << c.font;
        EXPECT_EQ (style.text, juce::String (c.storedText)) << c.text;
        EXPECT_EQ (style.bold, true);
    }

    // The single-line field shows a line break as a backslash and an n, the reverse of what
    // applyFields() does with typed text.
    w.store.styleOverrides["knob"].text = "a\nb";
    w.panel.setSelectedTargetId ("knob");
    EXPECT_EQ (w.panel.textField.getText(), juce::String ("a\\nb"));
}

// The TEXT field shows what the element shows now, not the text it had when
// first registered; moving, resizing or BOLD leave the text to the window
// (or to the override already stored), and only a typed text, an emptied
// field included, becomes a text override.
TEST (LayoutEditPanel, OnlyATypedTextBecomesATextOverride)
{
    PanelWindow w;
    auto& caption = w.item ("caption", { 10, 10, 80, 20 }, visualMetadata());
    caption.setText ("F1 FREQUENCY", juce::dontSendNotification);
    // Runs one full edit and returns the reported style. A null text leaves the field as the
    // selection filled it; an empty string counts as typing, so the two must not be merged.
    const auto edit = [&w] (const char* x, const char* text = nullptr)
    {
        w.panel.setSelectedTargetId ("caption");
        w.setFields (x, "10", "80", "20");
        if (text != nullptr)
            w.panel.textField.setText (text, false);
        w.styles.clear();
        w.panel.applyFields();
        EXPECT_EQ (w.styles.size(), 1u);
        return w.styles.empty() ? A6LayoutOverrideStore::StyleOverride {} : w.styles.back().second;
    };

    w.panel.setSelectedTargetId ("caption");
    EXPECT_EQ (w.panel.textField.getText(), juce::String ("F1 FREQUENCY"));
    EXPECT_FALSE (edit ("30").text.has_value());
    // There is no new selection here, since that would refill the controls and undo the toggle.
    w.panel.boldButton.setToggleState (true, juce::dontSendNotification);
    w.panel.applyFields();
    EXPECT_FALSE (w.styles.back().second.text.has_value());

    EXPECT_EQ (edit ("30", "MY CAPTION").text, juce::String ("MY CAPTION"));
    // This expects an optional that holds an empty string, which is not the same as one without a
    // value.
    EXPECT_EQ (edit ("30", "").text, juce::String());

    // A stored override is shown and kept by an edit that leaves the field.
    w.store.styleOverrides["caption"].text = "KEPT";
    w.panel.setSelectedTargetId ("caption");
    EXPECT_EQ (w.panel.textField.getText(), juce::String ("KEPT"));
    EXPECT_EQ (edit ("40").text, juce::String ("KEPT"));
}

TEST (LayoutEditPanel, TargetChoicesShowRolesAndFollowTheSearch)
{
    PanelWindow w;
    Metadata led, valueBox;
    led.role = "LED";
    valueBox.role = "Value Box";
    w.item ("bottom.mixLed", { 0, 0, 10, 10 }, led, "Mix LED");
    w.item ("param.cutoff.value", { 0, 20, 40, 20 }, valueBox, "Cutoff");
    w.panel.setSelectedTargetId ("param.cutoff.value");

    ASSERT_EQ (w.panel.targetChooser.getNumItems(), 2);
    // The role is appended in capitals, but not for Mix LED, whose name already contains it.
    EXPECT_EQ (w.panel.targetChooser.getItemText (0), juce::String ("Mix LED"));
    EXPECT_EQ (w.panel.targetChooser.getItemText (1), juce::String ("Cutoff  [VALUE BOX]"));
    // Item ids are the row number plus one, because a ComboBox keeps id 0 for "nothing selected".
    EXPECT_EQ (w.panel.targetChooser.getSelectedId(), 2);

    w.panel.searchField.setText ("value BOX", false);
    // The text was set without a notification, so the handler is called by hand to filter the
    // list. The search ignores case and finds the role as well as the name.
    w.panel.searchField.onTextChange();
    ASSERT_EQ (w.panel.targetChooser.getNumItems(), 1);
    // Maps a visible row back to its position in the store's targets: the one remaining row stands
    // for target 1, not 0.
    EXPECT_EQ (w.panel.choiceTargetIndices, std::vector<size_t> { 1 });
    w.panel.searchField.onEscapeKey();
    EXPECT_TRUE (w.panel.searchField.isEmpty());
    EXPECT_EQ (w.panel.targetChooser.getNumItems(), 1) << "the list stays until the next rebuild";

    juce::String chosen;
    w.panel.onTargetSelected = [&] (const juce::String& id) { chosen = id; };
    // Rebuilds the list with the emptied search. Without it the chooser would still hold just the
    // Cutoff row, and id 1 could not mean Mix LED.
    w.panel.refreshTargets();
    w.panel.targetChooser.setSelectedId (1, juce::sendNotificationSync);
    EXPECT_EQ (chosen, juce::String ("bottom.mixLed"));
    EXPECT_EQ (w.panel.primaryTargetId, juce::String ("bottom.mixLed"));
    EXPECT_EQ (w.panel.selectionLabel.getText(), juce::String ("Mix LED"));
}

TEST (LayoutEditPanel, AGroupPresetIsShownWhenTheSelectionIsExactlyItsMembers)
{
    PanelWindow w;
    for (const auto* id : { "a", "b", "c" })
        w.item (id, { 0, 0, 10, 10 });
    w.store.registerGroupPreset ("pair", "Pair", { "a", "b" });
    w.store.registerGroupPreset ("trio", "Trio", { "a", "b", "c" });

    // Writes the selection directly, past the clean-up in setSelectedTargetIds(), so the duplicate
    // reaches the comparison. Order and repeats do not matter: b, a, b still matches the pair.
    w.panel.selectedTargetIds = { "b", "a", "b" };
    w.panel.primaryTargetId = "b";
    w.panel.refreshTargets();
    EXPECT_EQ (w.panel.groupPresetChooser.getSelectedId(), 1);
    w.panel.setSelectedTargetIds ({ "c", "b", "a" });
    EXPECT_EQ (w.panel.groupPresetChooser.getSelectedId(), 2);
    // Part of a preset is no match; a and c both belong to the trio, but b is missing.
    w.panel.setSelectedTargetIds ({ "a", "c" });
    EXPECT_EQ (w.panel.groupPresetChooser.getSelectedId(), 0);
    EXPECT_EQ (w.panel.groupPresetChooser.getTextWhenNothingSelected(), juce::String ("GROUP PRESET"));

    std::vector<juce::String> chosen;
    w.panel.onGroupPresetSelected = [&] (const std::vector<juce::String>& members) { chosen = members; };
    // The synchronous notification runs the handler before the call returns, so the results can be
    // checked at once.
    w.panel.groupPresetChooser.setSelectedId (2, juce::sendNotificationSync);
    EXPECT_EQ (chosen, (std::vector<juce::String> { "a", "b", "c" }));
    // The primary was c, which is also in the trio; choosing a preset still moves the primary to
    // its first member.
    EXPECT_EQ (w.panel.primaryTargetId, juce::String ("a"));
}

TEST (LayoutEditPanel, CommandsNeedASelectionAndAStore)
{
    PanelWindow w;
    w.item ("a", { 0, 0, 10, 10 });
    w.panel.refreshTargets();
    for (auto* button : { &w.panel.deselectButton, &w.panel.groupButton, &w.panel.lockButton, &w.panel.unlockButton,
                          &w.panel.ungroupButton, &w.panel.swapBoundsButton })
        EXPECT_FALSE (button->isEnabled()) << button->getButtonText();
    // These two stay enabled without a selection, so the reset handler itself has to check for a
    // primary, as the clicks below show.
    EXPECT_TRUE (w.panel.fitPageButton.isEnabled());
    EXPECT_TRUE (w.panel.resetButton.isEnabled());

    int commands = 0;
    w.panel.onResetTarget = [&] (const juce::String&) { ++commands; };
    w.panel.onBringToFront = [&] (const juce::String&) { ++commands; };
    w.panel.resetButton.onClick();
    w.panel.frontButton.onClick();
    EXPECT_EQ (commands, 0) << "no primary, nothing to act on";

    // A locked group whose member x is not registered; the panel still names the group and offers
    // unlocking.
    w.store.groups = { { "g", "Grid", { "a", "x" }, true } };
    w.panel.setSelectedTargetId ("a");
    EXPECT_EQ (w.panel.groupLabel.getText(), juce::String ("Group: Grid / locked"));
    EXPECT_TRUE (w.panel.unlockButton.isEnabled());
    EXPECT_FALSE (w.panel.lockButton.isEnabled());
    EXPECT_FALSE (w.panel.groupButton.isEnabled()) << "no association to group by";
    w.panel.resetButton.onClick();
    EXPECT_EQ (commands, 1);

    // This panel has no layoutStore, so refreshing the fields has to cope with its absence and
    // turn the page command off.
    A6LayoutEditPanel detached;
    detached.updateFieldsFromSelection();
    EXPECT_FALSE (detached.fitPageButton.isEnabled());
}

// The row table of both pages at the width of a sidebar pane, and pictures of
// them for review.
TEST (LayoutEditPanel, PagesFollowTheRowTable)
{
    PanelWindow w;
    w.item ("param.cutoff.knob", { 10, 10, 40, 40 }, visualMetadata(), "Cutoff Knob");
    w.panel.setSelectedTargetId ("param.cutoff.knob");
    auto& p = w.panel;
    p.resized();

    // An empty rectangle stands for a control that belongs to the other page and takes no space on
    // this one.
    struct Placed
    {
        const juce::Component* child;
        Rect bounds;
    };
    // Columns are 6 apart and share the width of 300: two of (300 - 6) / 2 = 147, or three of (300
    // - 12) / 3 = 96. Rows are 4 apart, so a 22 high button row repeats every 26.
    for (const auto& e :
         { Placed { &p.searchField, { 0, 2, 300, 24 } }, Placed { &p.targetChooser, { 0, 30, 300, 28 } },
           Placed { &p.groupPresetChooser, { 0, 62, 300, 26 } }, Placed { &p.selectTab, { 0, 92, 147, 22 } },
           Placed { &p.sizeTab, { 153, 92, 147, 22 } }, Placed { &p.fitPageButton, { 0, 118, 300, 22 } },
           Placed { &p.swapBoundsButton, { 0, 274, 300, 22 } }, Placed { &p.deselectButton, { 0, 300, 96, 22 } },
           Placed { &p.undoButton, { 102, 300, 96, 22 } }, Placed { &p.saveButton, { 204, 300, 96, 22 } },
           Placed { &p.resetAllButton, { 153, 352, 147, 22 } }, Placed { &p.xField, {} },
           Placed { &p.applyButton, {} } })
        EXPECT_EQ (e.child->getBounds(), e.bounds) << e.child->getName() << " " << e.child->getBounds().toString();
    EXPECT_TRUE (p.selectTab.getToggleState());
    EXPECT_FALSE (p.applyButton.isVisible());
    writeSnapshot (p, "layout-edit-panel-select");

    p.sizeTab.onClick();
    EXPECT_EQ (p.currentPage, A6LayoutEditPanel::sizePage);
    // The preset chooser is left out here, which moves the tabs up by its 26 plus the gap of 4,
    // from 92 to 62. Four columns get (300 - 18) / 4 = 70 after rounding down, so the last one
    // ends at 298. Each caption sits directly on its field without a gap.
    for (const auto& e :
         { Placed { &p.selectTab, { 0, 62, 147, 22 } }, Placed { &p.selectionLabel, { 0, 88, 300, 22 } },
           Placed { &p.xLabel, { 0, 114, 70, 14 } }, Placed { &p.xField, { 0, 128, 70, 28 } },
           Placed { &p.heightField, { 228, 128, 70, 28 } }, Placed { &p.fontField, { 0, 174, 147, 28 } },
           Placed { &p.visualLabel, { 153, 160, 147, 14 } }, Placed { &p.textLabel, { 0, 206, 300, 14 } },
           Placed { &p.textField, { 0, 220, 222, 28 } }, Placed { &p.boldButton, { 228, 220, 72, 28 } },
           Placed { &p.applyButton, { 0, 252, 96, 22 } }, Placed { &p.revertButton, { 204, 278, 96, 22 } },
           Placed { &p.selectButton, { 0, 304, 96, 22 } }, Placed { &p.resetButton, { 204, 304, 96, 22 } },
           Placed { &p.groupPresetChooser, {} }, Placed { &p.fitPageButton, {} } })
        EXPECT_EQ (e.child->getBounds(), e.bounds) << e.child->getBounds().toString();
    EXPECT_TRUE (p.sizeTab.getToggleState());
    EXPECT_EQ (p.sizeTab.findColour (juce::TextButton::buttonColourId), juce::Colour (0xff30343a));
    EXPECT_EQ (p.selectTab.findColour (juce::TextButton::buttonColourId), juce::Colour (0xff16181b));
    EXPECT_FALSE (p.frontButton.isVisible());
    writeSnapshot (p, "layout-edit-panel-size");

    p.setSize (300, 100);
    EXPECT_EQ (p.selectButton.getHeight(), 0) << "a short panel gives its lower rows no height";
}

TEST (LayoutEditPanel, TheSelectPageClosesUpToFitASidebarPane)
{
    // At full row height the page ends at 374, too tall for 300, so button rows shrink from 22 to
    // 18. The last resize checks that they grow back once there is room.
    A6LayoutEditPanel p;
    p.setCurrentPage (A6LayoutEditPanel::selectPage);
    p.setSize (264, 300);
    EXPECT_EQ (p.resetAllButton.getHeight(), 18);
    EXPECT_LE (p.resetAllButton.getBottom(), 300);
    EXPECT_EQ (p.revertButton.getHeight(), 18);
    p.setSize (264, 700);
    EXPECT_EQ (p.resetAllButton.getHeight(), 22);
}
