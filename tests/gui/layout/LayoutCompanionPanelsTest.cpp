#include "layout/A6LayoutAttributesPanel.h"
#include "layout/A6ParameterPropertiesPanel.h"
#include "layout/LayoutTestSupport.h"

#include <gtest/gtest.h>

namespace
{
using Rect = juce::Rectangle<int>;

void showOnly (A6ParameterPropertiesPanel& panel, std::initializer_list<juce::Component*> shown)
{
    for (auto* child : panel.getEditingChildren())
        child->setVisible (std::find (shown.begin(), shown.end(), child) != shown.end());
    panel.resized();
}
} // namespace

TEST (LayoutCompanionPanels, AttributesReportFillsWhatTheHeadingLeaves)
{
    A6LayoutAttributesPanel panel;
    panel.setSize (280, 400);
    EXPECT_EQ (panel.headingLabel.getBounds(), Rect (0, 2, 280, 24));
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
    EXPECT_EQ (panel.textLabel.getY(), 80);
    EXPECT_EQ (panel.textField.getBounds(), Rect (0, 96, 300, 26));
    EXPECT_EQ (panel.boldButton.getBounds(), Rect (0, 128, 96, 22));
    EXPECT_EQ (panel.resetButton.getBounds(), Rect (204, 128, 96, 22));
    EXPECT_EQ (panel.hintLabel.getY(), 156);
    EXPECT_EQ (panel.fontSizeField.getBounds(), Rect());

    showOnly (panel, { &panel.textLabel, &panel.textField, &panel.applyButton, &panel.resetButton });
    EXPECT_EQ (panel.applyButton.getX(), 6);
    EXPECT_EQ (panel.boldButton.getBounds(), Rect());

    // The font row keeps its place for a hidden half; the LCD block follows
    // its scale label.
    showOnly (panel, { &panel.visualSizeLabel, &panel.visualSizeField, &panel.lcdScaleLabel, &panel.lcdScaleField,
                       &panel.lcdShiftYLabel, &panel.lcdShiftYField, &panel.lcdPadXLabel, &panel.lcdPadXField,
                       &panel.lcdPadYLabel, &panel.lcdPadYField });
    EXPECT_EQ (panel.visualSizeLabel.getBounds(), Rect (153, 80, 147, 16));
    EXPECT_EQ (panel.visualSizeField.getBounds(), Rect (153, 96, 147, 26));
    EXPECT_EQ (panel.fontSizeLabel.getBounds(), Rect());
    EXPECT_EQ (panel.lcdScaleField.getBounds(), Rect (0, 144, 147, 26));
    EXPECT_EQ (panel.lcdPadYField.getBounds(), Rect (153, 192, 147, 26));
    EXPECT_EQ (panel.hintLabel.getY(), 252);

    panel.setSize (300, 60);
    EXPECT_EQ (panel.lcdPadYField.getHeight(), 0) << "a short panel gives its lower rows no height";
    panel.setSize (300, 500);
    writeSnapshot (panel, "layout-properties-panel");
}
