#include "layout/A6ParameterPropertiesPanel.h"

#include "layout/A6LayoutEditPanel.h"
#include "layout/LayoutPanelRows.h"

namespace
{
constexpr int rowLabelHeight = 16;
constexpr int rowControlHeight = 26;
constexpr int gap = 6;

void setUpLabel (juce::Label& label, const juce::String& text, juce::Colour colour,
                 juce::Justification justification = juce::Justification::centredLeft)
{
    label.setText (text, juce::dontSendNotification);
    label.setColour (juce::Label::textColourId, colour);
    label.setJustificationType (justification);
}

// A label above its control in a cell; each is placed only while visible, and
// an invisible one keeps empty bounds.
void placeLabelAbove (juce::Component& label, juce::Component& control, juce::Rectangle<int> cell)
{
    const auto top = cell.removeFromTop (juce::jmin (rowLabelHeight, cell.getHeight()));
    if (label.isVisible())
        label.setBounds (top);
    if (control.isVisible())
        control.setBounds (cell.removeFromTop (juce::jmin (rowControlHeight, cell.getHeight())));
}
} // namespace

A6ParameterPropertiesPanel::A6ParameterPropertiesPanel()
{
    setUpLabel (titleLabel, "PARAMETER PROPERTIES", juce::Colours::white);
    titleLabel.setFont (juce::Font (13.0f, juce::Font::bold));
    setUpLabel (itemLabel, "No parameter item selected", juce::Colours::white);
    setUpLabel (roleLabel, {}, juce::Colours::lightgrey);
    for (auto* label : { &titleLabel, &itemLabel, &roleLabel })
        addAndMakeVisible (*label);

    setUpLabel (buttonColourLabel, "BUTTON COLOR", juce::Colours::white);
    buttonColourChooser.setTextWhenNothingSelected ("BUTTON COLOR");
    int itemId = 0;
    for (const auto* name : { "LIGHT GREY", "BLACK", "DARK GREY", "BLACK RECTANGLE", "GREY RECTANGLE" })
        buttonColourChooser.addItem (name, ++itemId);

    setUpLabel (ledColourLabel, "LED COLOR", juce::Colours::white);
    ledColourChooser.setTextWhenNothingSelected ("LED COLOR");
    itemId = 0;
    for (const auto* name : { "GREEN", "RED", "ORANGE", "WHITE" })
        ledColourChooser.addItem (name, ++itemId);

    const std::pair<juce::Label*, const char*> rowLabels[] = {
        { &fontSizeLabel, "FONT SIZE" },      { &visualSizeLabel, "VISUAL SIZE" },
        { &lcdScaleLabel, "LCD SCALE" },      { &lcdPadXLabel, "LCD PAD X" },
        { &lcdPadYLabel, "LCD PAD Y" },       { &lcdShiftYLabel, "LCD SHIFT Y" },
        { &textShiftYLabel, "TEXT SHIFT Y" }, { &textLabel, "TEXT" },
    };
    for (const auto& [label, text] : rowLabels)
        setUpLabel (*label, text, juce::Colours::white);
    configureDecimalField (fontSizeField);
    configureIntegerField (visualSizeField);
    configureDecimalField (lcdScaleField);
    for (auto* field : { &lcdPadXField, &lcdPadYField, &lcdShiftYField, &textShiftYField })
        configureIntegerField (*field);
    configureTextField (textField);

    boldButton.setClickingTogglesState (true);
    setUpLabel (hintLabel, {}, juce::Colours::lightgrey, juce::Justification::topLeft);

    // Until an item is selected there is nothing to edit: only the title, the
    // item label, the role and the hint show.
    for (auto* child : getEditingChildren())
        addChildComponent (child);
    addAndMakeVisible (hintLabel);
}

A6ParameterPropertiesPanel::~A6ParameterPropertiesPanel()
{
    onStyleOverrideChanged = nullptr;
}

std::vector<juce::Component*> A6ParameterPropertiesPanel::getEditingChildren()
{
    return { &buttonColourLabel, &buttonColourChooser, &ledColourLabel,  &ledColourChooser, &fontSizeLabel,
             &fontSizeField,     &visualSizeLabel,     &visualSizeField, &lcdScaleLabel,    &lcdScaleField,
             &lcdPadXLabel,      &lcdPadXField,        &lcdPadYLabel,    &lcdPadYField,     &lcdShiftYLabel,
             &lcdShiftYField,    &textShiftYLabel,     &textShiftYField, &textLabel,        &textField,
             &boldButton,        &applyButton,         &resetButton };
}

void A6ParameterPropertiesPanel::configureDecimalField (juce::TextEditor& field)
{
    A6LayoutEditPanel::configureDecimalField (field);
}

void A6ParameterPropertiesPanel::configureIntegerField (juce::TextEditor& field)
{
    A6LayoutEditPanel::configureField (field);
}

void A6ParameterPropertiesPanel::configureTextField (juce::TextEditor& field)
{
    field.setJustification (juce::Justification::centredLeft);
    field.setSelectAllWhenFocused (true);
}

void A6ParameterPropertiesPanel::resized()
{
    for (auto* child : getEditingChildren())
        child->setBounds ({});

    LayoutPanelRows rows (*this);
    titleLabel.setBounds (rows.takeRow (24));
    rows.skip (gap);
    itemLabel.setBounds (rows.takeRow (22));
    roleLabel.setBounds (rows.takeRow (20));
    rows.skip (gap);

    const auto fullWidthPair = [&] (juce::Label& label, juce::Component& control)
    {
        if (! label.isVisible())
            return;
        placeLabelAbove (label, control, rows.takeRow (rowLabelHeight + rowControlHeight));
        rows.skip (gap);
    };
    const auto twoColumnPairs = [&] (juce::Label& leftLabel, juce::Component& leftControl, juce::Label& rightLabel,
                                     juce::Component& rightControl)
    {
        const auto [left, right] = LayoutPanelRows::twoColumns (rows.takeRow (rowLabelHeight + rowControlHeight));
        placeLabelAbove (leftLabel, leftControl, left);
        placeLabelAbove (rightLabel, rightControl, right);
        rows.skip (gap);
    };

    fullWidthPair (buttonColourLabel, buttonColourChooser);
    fullWidthPair (ledColourLabel, ledColourChooser);
    if (fontSizeLabel.isVisible() || visualSizeLabel.isVisible())
        twoColumnPairs (fontSizeLabel, fontSizeField, visualSizeLabel, visualSizeField);
    if (lcdScaleLabel.isVisible())
    {
        twoColumnPairs (lcdScaleLabel, lcdScaleField, lcdShiftYLabel, lcdShiftYField);
        twoColumnPairs (lcdPadXLabel, lcdPadXField, lcdPadYLabel, lcdPadYField);
    }
    fullWidthPair (textShiftYLabel, textShiftYField);
    fullWidthPair (textLabel, textField);

    // The button row is always there; a hidden button takes no width, but both
    // gaps stay.
    auto buttonRow = rows.takeRow (22);
    const auto column = (buttonRow.getWidth() - 2 * gap) / 3;
    if (boldButton.isVisible())
        boldButton.setBounds (LayoutPanelRows::takeLeft (buttonRow, column));
    LayoutPanelRows::takeLeft (buttonRow, gap);
    if (applyButton.isVisible())
        applyButton.setBounds (LayoutPanelRows::takeLeft (buttonRow, column));
    LayoutPanelRows::takeLeft (buttonRow, gap);
    if (resetButton.isVisible())
        resetButton.setBounds (buttonRow);
    rows.skip (gap);

    hintLabel.setBounds (rows.takeRest());
}
