/*
 * Checks two panels that accompany the layout tool: one that writes a text report about the
 * selected items and one that edits the style of a single item. The layout tests compare exact
 * pixel bounds after rows are shown or hidden. The behaviour tests fill a store with targets,
 * styles and groups, hand the panel a list of ids and read back its text and fields. The
 * properties panel does not write to the store itself but reports a StyleOverride through its
 * callback, so the tests store the result by hand before reading the fields again.
 */
#include "layout/A6LayoutAttributesPanel.h"
#include "layout/A6ParameterPropertiesPanel.h"
#include "layout/LayoutTestSupport.h"

#include <gtest/gtest.h>

namespace
{
using Rect = juce::Rectangle<int>;

// Overrides the visibility that the panel chose for its selection, so that a row layout can be
// tested without a store or an item. Editing children missing from the list are hidden.
void showOnly (A6ParameterPropertiesPanel& panel, std::initializer_list<juce::Component*> shown)
{
    for (auto* child : panel.getEditingChildren())
        child->setVisible (std::find (shown.begin(), shown.end(), child) != shown.end());
    // Showing or hiding a child does not lay out its parent again in JUCE, so the layout is run by
    // hand.
    panel.resized();
}
} // namespace

TEST (LayoutCompanionPanels, AttributesReportFillsWhatTheHeadingLeaves)
{
    A6LayoutAttributesPanel panel;
    panel.setSize (280, 400);
    EXPECT_EQ (panel.headingLabel.getBounds(), Rect (0, 2, 280, 24));
    // The report starts 6 px below the heading, which ends at 26, and stops 2 px above the lower
    // edge: 32 + 366 = 398 of 400.
    EXPECT_EQ (panel.reportBox.getBounds(), Rect (0, 32, 280, 366));
    EXPECT_TRUE (panel.reportBox.isReadOnly());
    EXPECT_TRUE (panel.reportBox.isMultiLine());
    EXPECT_EQ (panel.headingLabel.getText(), juce::String ("PARAMETER ATTRIBUTES"));
}

TEST (LayoutCompanionPanels, PropertiesStackOnlyTheVisibleRows)
{
    A6ParameterPropertiesPanel panel;
    panel.setSize (300, 500);
    EXPECT_FALSE (panel.textField.isVisible()) << "nothing to edit before an item is selected";
    EXPECT_EQ (panel.itemLabel.getText(), juce::String ("No parameter item selected"));

    showOnly (panel, { &panel.textLabel, &panel.textField, &panel.boldButton, &panel.applyButton, &panel.resetButton });
    // Rows start at 80 and the hidden ones take no space. The label is 16 high and the field 26,
    // so the field ends at 96 + 26 = 122, and a gap of 6 puts the buttons at 128.
    EXPECT_EQ (panel.textLabel.getY(), 80);
    EXPECT_EQ (panel.textField.getBounds(), Rect (0, 96, 300, 26));
    // Three buttons share the width with two gaps of 6: (300 - 12) / 3 = 96, which places them at
    // 0, 102 and 204.
    EXPECT_EQ (panel.boldButton.getBounds(), Rect (0, 128, 96, 22));
    EXPECT_EQ (panel.resetButton.getBounds(), Rect (204, 128, 96, 22));
    EXPECT_EQ (panel.hintLabel.getY(), 156);
    // A hidden child gets empty bounds, so nothing remains from an earlier layout.
    EXPECT_EQ (panel.fontSizeField.getBounds(), Rect());

    showOnly (panel, { &panel.textLabel, &panel.textField, &panel.applyButton, &panel.resetButton });
    // Without BOLD the row still keeps the gap that follows it, so APPLY begins at 6 and not at 0.
    EXPECT_EQ (panel.applyButton.getX(), 6);
    EXPECT_EQ (panel.boldButton.getBounds(), Rect());

    // The font row keeps its place for a hidden half; the LCD block follows
    // its scale label.
    showOnly (panel, { &panel.visualSizeLabel, &panel.visualSizeField, &panel.lcdScaleLabel, &panel.lcdScaleField,
                       &panel.lcdShiftYLabel, &panel.lcdShiftYField, &panel.lcdPadXLabel, &panel.lcdPadXField,
                       &panel.lcdPadYLabel, &panel.lcdPadYField });
    // A paired row has two halves of (300 - 6) / 2 = 147, so the right half starts at 153 even
    // when the left one is hidden.
    EXPECT_EQ (panel.visualSizeLabel.getBounds(), Rect (153, 80, 147, 16));
    EXPECT_EQ (panel.visualSizeField.getBounds(), Rect (153, 96, 147, 26));
    EXPECT_EQ (panel.fontSizeLabel.getBounds(), Rect());
    EXPECT_EQ (panel.lcdScaleField.getBounds(), Rect (0, 144, 147, 26));
    EXPECT_EQ (panel.lcdPadYField.getBounds(), Rect (153, 192, 147, 26));
    // The last LCD row ends at 192 + 26 = 218, and the gap makes 224. The button row keeps its 22
    // + 6 = 28 px although no button is shown, which gives 252.
    EXPECT_EQ (panel.hintLabel.getY(), 252);

    panel.setSize (300, 60);
    EXPECT_EQ (panel.lcdPadYField.getHeight(), 0) << "a short panel gives its lower rows no height";
    // Back to the full height, or the snapshot would show the squeezed rows.
    panel.setSize (300, 500);
    writeSnapshot (panel, "layout-properties-panel");
}

namespace LayoutCompanionPanelsBehaviour
{
// Sets nothing but the role. Each test then turns on the "supports" flags that it needs, since
// these decide which lines and fields appear.
A6LayoutOverrideStore::TargetMetadata reportMetadata (const char* role)
{
    A6LayoutOverrideStore::TargetMetadata metadata;
    metadata.role = role;
    return metadata;
}
} // namespace LayoutCompanionPanelsBehaviour

TEST (LayoutCompanionPanels, TheAttributesReport)
{
    using namespace LayoutCompanionPanelsBehaviour;
    LayoutTestWindow w (false);
    auto knob = reportMetadata ("Knob");
    knob.supportsVisualSize = true;
    knob.visualSizeLabel = "Diameter";
    knob.associationId = "param.cutoff";
    knob.associationLabel = "Cutoff";
    knob.nrpn = 20;
    knob.note = "Turns the cutoff.";
    w.add ("param.cutoff.knob", { 10, 20, 60, 60 }, knob);
    // An empty role is reported as "Layout Target".
    auto button = reportMetadata ("");
    button.supportsButtonStyle = true;
    button.supportsLedColor = true;
    button.supportsText = true;
    button.supportsBold = true;
    button.defaultLedColor = "red";
    w.add ("bottom.store", { 5, 6, 70, 24 }, button);
    auto lcd = reportMetadata ("Display");
    lcd.supportsLcdStyle = true;
    lcd.supportsTextShift = true;
    lcd.supportsFont = true;
    lcd.pageText = "Effects";
    w.add ("other.lcd", { 0, 0, 100, 30 }, lcd);
    // A target without a component reports zero bounds.
    A6LayoutOverrideStore::Target bare;
    // Pushed straight into the list of targets, because add() would create a label to go with it.
    bare.id = "popup.bare";
    bare.displayName = "Bare";
    w.store.targets.push_back (bare);

    // The same style is given to two items on purpose. The knob reports just the size and the
    // button just the text and button style, because a value without its support flag is left out.
    A6LayoutOverrideStore::StyleOverride style;
    style.buttonStyle = "topBar";
    style.text = "TWO\nLINES";
    style.visualSize = 48;
    w.store.styleOverrides["bottom.store"] = style;
    w.store.styleOverrides["param.cutoff.knob"] = style;
    // The member "x" is not registered, yet it counts in "Group members: 2", since the report
    // takes the size of the list.
    w.store.groups.push_back ({ "association.param.cutoff", "Cutoff", { "param.cutoff.knob", "x" }, true });

    struct Case
    {
        std::vector<juce::String> ids;
        juce::String report;
    };
    // An unknown id such as "ghost" counts in the heading but gets no section. The LCD item has no
    // style override, so its numbers are the defaults. An item without page text gets its page
    // from its id, or "Unknown" as for "popup.bare". The line break in a text is written as a
    // backslash and n, which keeps it on one line of the report.
    const Case cases[] = {
        { {}, "No layout item selected." },
        { { "ghost", "param.cutoff.knob" },
          "Selected items: 2\n\nparam.cutoff.knob\nID: param.cutoff.knob\nRole: Knob\nLocation: X 10 / Y 20\n"
          "Size: W 60 / H 60\nDiameter: 48\nTab/Page: Parameter page\nAssociation: Cutoff / param.cutoff\nNRPN: 20\n"
          "Turns the cutoff.\nGroup: Cutoff\nGroup state: Locked\nGroup members: 2" },
        { { "bottom.store" },
          "Selected items: 1\n\nbottom.store\nID: bottom.store\nRole: Layout Target\nLocation: X 5 / Y 6\n"
          "Size: W 70 / H 24\nText: TWO\\nLINES\nBold: no\nButton style: TOP BAR\nLED color: RED\n"
          "Tab/Page: Bottom bar\nGroup: none" },
        { { "other.lcd", "popup.bare" },
          "Selected items: 2\n\nother.lcd\nID: other.lcd\nRole: Display\nLocation: X 0 / Y 0\nSize: W 100 / H 30\n"
          "Font: 15.0\nLCD scale: 0.88\nLCD inset X: 4\nLCD inset Y: 3\nLCD shift Y: 0\nText shift Y: 0\n"
          "Tab/Page: Effects\nGroup: none\n\nBare\nID: popup.bare\nRole: Layout Target\nLocation: X 0 / Y 0\n"
          "Size: W 0 / H 0\nTab/Page: Unknown\nGroup: none" },
    };
    A6LayoutAttributesPanel panel;
    panel.layoutStore = &w.store;
    for (const auto& c : cases)
    {
        // One panel serves all the cases, so a new selection must replace the old report
        // completely.
        panel.setSelectedTargetIds (c.ids);
        EXPECT_EQ (panel.reportBox.getText(), c.report);
    }
    EXPECT_EQ (buildLayoutAttributesReport (nullptr, { "bottom.store" }), "No layout item selected.");

    // The selection rule: trimmed, no blanks, no repeats.
    panel.setSelectedTargetIds ({ "x", " x ", "" });
    // The list keeps "x" although no such target exists. Cleaning the ids and finding their
    // targets are separate steps.
    EXPECT_EQ (panel.selectedTargetIds, (std::vector<juce::String> { "x" }));
}

TEST (LayoutCompanionPanels, ThePropertiesPanelEditsOneItemThroughItsCallback)
{
    using namespace LayoutCompanionPanelsBehaviour;
    LayoutTestWindow w (false);
    // The metadata names a default button style but no LED colour, so the green seen further down
    // is the panel's own fallback.
    auto button = reportMetadata ("Button");
    button.supportsButtonStyle = true;
    button.supportsLedColor = true;
    button.supportsText = true;
    button.supportsFont = true;
    button.supportsVisualSize = true;
    button.supportsLcdStyle = true;
    button.defaultButtonStyle = "black";
    w.add ("bottom.store", { 5, 6, 70, 24 }, button);
    w.add ("plain", { 0, 0, 10, 10 }, reportMetadata ("Spacer"));

    A6ParameterPropertiesPanel panel;
    panel.setSize (300, 600);
    panel.layoutStore = &w.store;
    // Collects what the panel reports, in order, without putting it into the store. The sizes
    // checked below count the calls made so far.
    std::vector<std::pair<juce::String, A6LayoutOverrideStore::StyleOverride>> reported;
    panel.onStyleOverrideChanged = [&] (const juce::String& id, A6LayoutOverrideStore::StyleOverride style)
    { reported.emplace_back (id, style); };

    // Empty, two items, an item with nothing to edit.
    panel.setSelectedTargetIds ({});
    EXPECT_EQ (panel.itemLabel.getText(), "No parameter item selected");
    panel.setSelectedTargetIds ({ "bottom.store", "plain" });
    EXPECT_EQ (panel.itemLabel.getText(), "2 selected items");
    EXPECT_EQ (panel.hintLabel.getText(), "Properties edit one item at a time.");
    EXPECT_FALSE (panel.applyButton.isVisible() || panel.resetButton.isVisible());
    panel.setSelectedTargetIds ({ "plain" });
    EXPECT_EQ (panel.hintLabel.getText(), "No editable properties for this item.");
    EXPECT_FALSE (panel.applyButton.isVisible());
    panel.resetProperties();
    ASSERT_EQ (reported.size(), 1u) << "RESET calls back even with no editable flags";
    // RESET reports an empty override, meaning that the item has no style of its own any more.
    EXPECT_FALSE (reported.back().second.hasAnyField());

    // A TOP BAR style selects no BUTTON COLOR (the metadata default is not
    // consulted); APPLY keeps the style; a negative inset shows empty.
    A6LayoutOverrideStore::StyleOverride stored;
    stored.buttonStyle = "topBar";
    stored.fontSize = 12.0f;
    stored.lcdHorizontalInset = -2;
    w.store.styleOverrides["bottom.store"] = stored;
    panel.setSelectedTargetIds ({ " bottom.store " });
    EXPECT_EQ (panel.itemLabel.getText(), "bottom.store");
    EXPECT_EQ (panel.buttonColourChooser.getSelectedId(), 0);
    EXPECT_EQ (panel.buttonColourChooser.getTextWhenNothingSelected(), "BUTTON COLOR");
    // Neither the stored style nor the metadata gives an LED colour, so the first entry is
    // selected. APPLY then writes it out as "green".
    EXPECT_EQ (panel.ledColourChooser.getSelectedId(), 1);
    EXPECT_EQ (panel.fontSizeField.getText(), "12.0");
    EXPECT_EQ (panel.lcdPadXField.getText(), "");
    EXPECT_TRUE (panel.applyButton.isVisible());

    // A line break round trip; a cleared font size; a field without digits is empty.
    panel.textField.setText ("TWO\\nLINES", false);
    // The false argument keeps the editor from sending a change message, so the new texts take
    // effect through applyProperties alone.
    panel.fontSizeField.setText ("", false);
    panel.visualSizeField.setText ("-", false);
    panel.lcdScaleField.setText (".", false);
    panel.applyProperties();
    ASSERT_EQ (reported.size(), 2u);
    // A reference into the vector. It must not be used after the next report, which may move the
    // elements; copying it into the store further down is its last use.
    const auto& applied = reported.back().second;
    EXPECT_EQ (reported.back().first, "bottom.store");
    // The chooser shows no selection for "topBar", so APPLY has to take the style from the stored
    // override or it would be lost.
    EXPECT_EQ (applied.buttonStyle, std::optional<juce::String> ("topBar"));
    EXPECT_EQ (applied.text, std::optional<juce::String> ("TWO\nLINES"));
    EXPECT_FALSE (applied.fontSize.has_value());
    EXPECT_FALSE (applied.visualSize.has_value());
    EXPECT_FALSE (applied.lcdTextScale.has_value());
    EXPECT_EQ (applied.ledColor, std::optional<juce::String> ("green"));
    // Plays the part of the callback's owner: the fields are filled from the store, so the
    // reported style must be there before the refresh.
    w.store.styleOverrides["bottom.store"] = applied;
    panel.updateFieldsFromSelection();
    EXPECT_EQ (panel.textField.getText(), "TWO\\nLINES");

    // Choosing a colour commits at once; filling the fields does not.
    panel.buttonColourChooser.setSelectedId (4, juce::sendNotificationSync);
    ASSERT_EQ (reported.size(), 3u);
    // Entry 4 of the chooser stands for "blackRectangle". The notification was synchronous, so the
    // report has already arrived here.
    EXPECT_EQ (reported.back().second.buttonStyle, std::optional<juce::String> ("blackRectangle"));
    // Filling the choosers must not notify, or showing an item would count as an edit and be
    // reported.
    panel.updateFieldsFromSelection();
    EXPECT_EQ (reported.size(), 3u);

    // The TEXT field shows the element's text of now; an APPLY that leaves
    // it writes no text, and the stored text stays.
    w.store.styleOverrides.erase ("bottom.store");
    // The first label belongs to "bottom.store", the first item added. With the override erased,
    // its own text is what the field has to show.
    w.labels.front()->setText ("CLEAR", juce::dontSendNotification);
    panel.updateFieldsFromSelection();
    EXPECT_EQ (panel.textField.getText(), "CLEAR");
    panel.fontSizeField.setText ("13", false);
    panel.applyProperties();
    // The field still equals the text of the element, so no text override is written. Changing the
    // font size alone must not freeze the current text into the style.
    EXPECT_FALSE (reported.back().second.text.has_value());
    EXPECT_EQ (reported.back().second.fontSize, 13.0f);
    A6LayoutOverrideStore::StyleOverride twoLines;
    twoLines.text = "TWO\nLINES";
    w.store.styleOverrides["bottom.store"] = twoLines;
    panel.updateFieldsFromSelection();
    panel.applyProperties();
    // Here the text comes from a stored override, so the untouched field must hand back the same
    // two lines and not drop them.
    EXPECT_EQ (reported.back().second.text, twoLines.text);
}
