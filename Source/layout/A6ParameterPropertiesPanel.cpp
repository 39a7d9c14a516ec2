/*
 * Shows the style of one selected layout item as editable rows and hands each change on as a
 * complete style through onStyleOverrideChanged; the panel itself never writes to the store. A new
 * selection goes through setSelectedTargetIds into updateFieldsFromSelection, which reads the
 * target and its stored style, shows the rows its capability flags allow, fills them and calls
 * resized to restack them. Applying and resetting both start from the stored style and touch only
 * the fields behind those flags, so the rest of an override survives. While updatingFields is set,
 * applyProperties does nothing. Without a layoutStore the panel stays in its "no item" state.
 */
#include "layout/A6ParameterPropertiesPanel.h"

#include "layout/A6LayoutEditPanel.h"
#include "data/layout/A6StyleProperties.h"
#include "data/layout/LayoutFieldText.h"
#include "layout/A6LayoutAttributesPanel.h"
#include "layout/LayoutPanelRows.h"

namespace
{
// A label with its control takes a row of 16 + 26 = 42 pixels, and gap separates the rows as well
// as the three buttons.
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
    // The label's strip is cut off even when the label is hidden, so a control keeps its height
    // next to a neighbouring column. In a short cell the label is served first: 20 pixels give the
    // label 16 and the control 4.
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
    // Ids count from 1 because a ComboBox uses 0 for "nothing selected". The order of these names
    // must match propertiesButtonStyles, where id n stands for entry n - 1.
    int itemId = 0;
    for (const auto* name : { "LIGHT GREY", "BLACK", "DARK GREY", "BLACK RECTANGLE", "GREY RECTANGLE" })
        buttonColourChooser.addItem (name, ++itemId);

    setUpLabel (ledColourLabel, "LED COLOR", juce::Colours::white);
    ledColourChooser.setTextWhenNothingSelected ("LED COLOR");
    // Counts from 1 again; the order must match both propertiesLedColours and the name-to-id
    // choice in updateFieldsFromSelection.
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

    // The choosers and the BOLD toggle apply at once, without the APPLY button. Whichever control
    // starts it, applyProperties reads all the supported rows, not just the one that changed.
    buttonColourChooser.onChange = [this] { if (! updatingFields) applyProperties(); };
    ledColourChooser.onChange = [this] { if (! updatingFields) applyProperties(); };
    boldButton.onClick = [this] { if (! updatingFields) applyProperties(); };
    applyButton.onClick = [this] { applyProperties(); };
    resetButton.onClick = [this] { resetProperties(); };
    // Leaving a field applies as well as Return, even when nothing was typed in it.
    for (auto* field : getFields())
    {
        field->onReturnKey = [this] { applyProperties(); };
        field->onFocusLost = [this] { applyProperties(); };
    }
    // layoutStore is still null here, so this first refresh sets the texts of the "no item" state
    // and hides the editing controls.
    updateFieldsFromSelection();
}

A6ParameterPropertiesPanel::~A6ParameterPropertiesPanel()
{
    // The child controls are destroyed after this body. With the callback emptied, an apply or
    // reset set off by one of them during teardown reports nothing to the owner.
    onStyleOverrideChanged = nullptr;
}

// The constructor adds the controls from this list, resized clears their bounds and
// updateFieldsFromSelection hides them. A new editing control must be listed here, or it is never
// added to the panel and never hidden with the others.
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
    // Focus selects the whole text, so the first key typed replaces it.
    field.setSelectAllWhenFocused (true);
}

// The result depends on which controls are visible, so this has to run after every visibility
// change and not only when the size changes.
void A6ParameterPropertiesPanel::resized()
{
    // The code below places visible controls only; without this step a control hidden since the
    // last layout would keep its old bounds.
    for (auto* child : getEditingChildren())
        child->setBounds ({});

    LayoutPanelRows rows (*this);
    titleLabel.setBounds (rows.takeRow (24));
    rows.skip (gap);
    itemLabel.setBounds (rows.takeRow (22));
    roleLabel.setBounds (rows.takeRow (20));
    rows.skip (gap);

    // A hidden label returns before a row is taken, so the rows below move up. The label speaks
    // for its control too, because the refresh shows and hides both together.
    const auto fullWidthPair = [&] (juce::Label& label, juce::Component& control)
    {
        if (! label.isVisible())
            return;
        placeLabelAbove (label, control, rows.takeRow (rowLabelHeight + rowControlHeight));
        rows.skip (gap);
    };
    // Takes its row without looking at visibility, so callers check that first. If just one of the
    // two pairs is visible it stays in its own column: a visual size without a font size sits on
    // the right, with the left half empty.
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
    // One flag switches all the LCD controls, so this label answers for both rows.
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
    // At a width of 300 a column is (300 - 12) / 3 = 96. RESET takes whatever is left instead of a
    // column, which absorbs the rounding; with BOLD hidden it gets 300 - 6 - 96 - 6 = 192. Below a
    // width of 12 the column can turn negative, which takeLeft limits to 0.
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

// The constructor attaches Return and focus loss to these editors. One that is not listed would be
// read only when something else starts an apply.
std::vector<juce::TextEditor*> A6ParameterPropertiesPanel::getFields()
{
    return { &fontSizeField,  &visualSizeField, &lcdScaleField,   &lcdPadXField,
             &lcdPadYField,   &lcdShiftYField,  &textShiftYField, &textField };
}

namespace
{
using Ids = LayoutEditorStyleProperties;
// Entry i belongs to chooser id i + 1, both when showing and when applying. Holding addresses
// instead of copies keeps this table independent of the order in which static strings are
// constructed.
const juce::String* const propertiesButtonStyles[] = { &Ids::buttonStyleLightGrey, &Ids::buttonStyleBlack,
                                                       &Ids::buttonStyleDarkGrey, &Ids::buttonStyleBlackRectangle,
                                                       &Ids::buttonStyleGreyRectangle };
// The same pairing for the LED chooser: entry i belongs to id i + 1.
const juce::String* const propertiesLedColours[] = { &Ids::ledColorGreen, &Ids::ledColorRed, &Ids::ledColorOrange,
                                                     &Ids::ledColorWhite };

// A field with no digit at all ("-", ".") is empty: storing 0 would shrink
// the element to the store's least size.
bool propertiesFieldIsEmpty (const juce::TextEditor& field)
{
    return ! field.getText().containsAnyOf ("0123456789");
}

// Clearing a field and applying removes that override, and the next refresh shows the target's
// default again. With "12.5" in the font size field the property is set from that text; with "" or
// "-" it is reset.
template <typename Value, typename Reader>
void readPropertiesField (const juce::TextEditor& field, std::optional<Value>& property, Reader read)
{
    if (propertiesFieldIsEmpty (field))
        property.reset();
    else
        property = read (field.getText().trim());
}
} // namespace

void A6ParameterPropertiesPanel::setSelectedTargetIds (std::vector<juce::String> ids)
{
    selectedTargetIds = cleanLayoutSelection (ids);
    // The primary id has to be set before the refresh below, which looks up both the target and
    // its stored style by it.
    primaryTargetId = selectedTargetIds.empty() ? juce::String() : selectedTargetIds.front();
    updateFieldsFromSelection();
}

// Ends in one of three states: several items, no item, or one item with its rows filled. An id the
// store does not know is treated like an empty selection. Each path ends with resized, because
// each may change what is visible.
void A6ParameterPropertiesPanel::updateFieldsFromSelection()
{
    // The scoped setter puts the old value back on the early returns too. A plain flag left set on
    // one of them would make every later apply do nothing.
    const juce::ScopedValueSetter<bool> updating (updatingFields, true);
    const auto hideEditing = [this] {
        for (auto* child : getEditingChildren())
            child->setVisible (false);
    };

    const auto* target = layoutStore != nullptr && selectedTargetIds.size() == 1 ? layoutStore->findTarget (primaryTargetId)
                                                                               : nullptr;
    if (layoutStore != nullptr && selectedTargetIds.size() >= 2)
    {
        itemLabel.setText (juce::String ((int) selectedTargetIds.size()) + " selected items", juce::dontSendNotification);
        roleLabel.setText ("Multiple selection", juce::dontSendNotification);
        hintLabel.setText ("Properties edit one item at a time.", juce::dontSendNotification);
        hideEditing();
        resized();
        return;
    }
    if (target == nullptr)
    {
        itemLabel.setText ("No parameter item selected", juce::dontSendNotification);
        roleLabel.setText ({}, juce::dontSendNotification);
        hintLabel.setText ({}, juce::dontSendNotification);
        hideEditing();
        resized();
        return;
    }

    const auto& meta = target->metadata;
    const auto style = getStoredStyle();
    itemLabel.setText (target->displayName, juce::dontSendNotification);
    roleLabel.setText (meta.role.isNotEmpty() ? meta.role : juce::String ("Layout Target"), juce::dontSendNotification);

    const auto show = [] (bool shown, std::initializer_list<juce::Component*> parts) {
        for (auto* part : parts)
        {
            part->setVisible (shown);
            part->setEnabled (shown);
        }
    };
    show (meta.supportsButtonStyle, { &buttonColourLabel, &buttonColourChooser });
    show (meta.supportsLedColor, { &ledColourLabel, &ledColourChooser });
    show (meta.supportsFont, { &fontSizeLabel, &fontSizeField });
    show (meta.supportsVisualSize, { &visualSizeLabel, &visualSizeField });
    show (meta.supportsLcdStyle, { &lcdScaleLabel, &lcdScaleField, &lcdPadXLabel, &lcdPadXField, &lcdPadYLabel,
                                   &lcdPadYField, &lcdShiftYLabel, &lcdShiftYField });
    show (meta.supportsTextShift, { &textShiftYLabel, &textShiftYField });
    show (meta.supportsText, { &textLabel, &textField });
    show (meta.supportsBold, { &boldButton });
    const auto anyFlag = meta.supportsButtonStyle || meta.supportsLedColor || meta.supportsFont
                         || meta.supportsVisualSize || meta.supportsLcdStyle || meta.supportsTextShift
                         || meta.supportsText || meta.supportsBold;
    show (anyFlag, { &applyButton, &resetButton });
    hintLabel.setText (anyFlag ? juce::String() : juce::String ("No editable properties for this item."),
                       juce::dontSendNotification);

    // Only a style of the five offered looks selects an item.
    int buttonItem = 0;
    // An item without a stored button style is looked up under the default style id.
    const auto buttonStyle = Ids::normaliseButtonStyleId (style.buttonStyle.value_or (Ids::buttonStyleDefault));
    for (int i = 0; i < 5; ++i)
        if (buttonStyle == *propertiesButtonStyles[i])
            buttonItem = i + 1;
    // Id 0 leaves the chooser on its placeholder text. applyProperties accepts only 1 to 5, so a
    // stored style outside the five looks is kept until the user picks one.
    buttonColourChooser.setSelectedId (meta.supportsButtonStyle ? buttonItem : 0, juce::dontSendNotification);

    const auto ledName = effectiveLayoutLedColourName (*target, style);
    // The numbers are the chooser ids, and a name other than the three tested falls back to 1,
    // GREEN.
    const int ledItem = ledName == "RED" ? 2 : ledName == "ORANGE" ? 3 : ledName == "WHITE" ? 4 : 1;
    ledColourChooser.setSelectedId (meta.supportsLedColor ? ledItem : 0, juce::dontSendNotification);

    // A field the item does not support is emptied, so no text of the previously selected item
    // stays in it.
    const auto set = [] (juce::TextEditor& field, bool shown, const juce::String& text) {
        field.setText (shown ? text : juce::String(), juce::dontSendNotification);
    };
    // A stored value wins over the target's default, and a size of 0 or less counts as unknown and
    // shows an empty field. Applying reads this text back, so one decimal is the precision kept:
    // 12.34 is shown, and then stored, as 12.3.
    const auto fontSize = style.fontSize.value_or (target->defaultFontSize);
    set (fontSizeField, meta.supportsFont, fontSize > 0.0f ? juce::String (fontSize, 1) : juce::String());
    visualSizeLabel.setText (meta.visualSizeLabel.isNotEmpty() ? meta.visualSizeLabel.toUpperCase()
                                                               : juce::String ("VISUAL SIZE"),
                             juce::dontSendNotification);
    const auto visualSize = style.visualSize.value_or (target->defaultVisualSize);
    set (visualSizeField, meta.supportsVisualSize, visualSize >= 1 ? juce::String (visualSize) : juce::String());
    const auto scale = style.lcdTextScale.value_or (target->defaultLcdTextScale);
    set (lcdScaleField, meta.supportsLcdStyle, scale > 0.0f ? juce::String (scale, 2) : juce::String());
    // An inset of 0 is a real value and is shown; only a negative one means there is none. The
    // shifts below may have either sign, so they have no such marker and are shown whatever their
    // value.
    const auto padX = style.lcdHorizontalInset.value_or (target->defaultLcdHorizontalInset);
    const auto padY = style.lcdVerticalInset.value_or (target->defaultLcdVerticalInset);
    set (lcdPadXField, meta.supportsLcdStyle, padX >= 0 ? juce::String (padX) : juce::String());
    set (lcdPadYField, meta.supportsLcdStyle, padY >= 0 ? juce::String (padY) : juce::String());
    set (lcdShiftYField, meta.supportsLcdStyle,
         juce::String (style.lcdVerticalShift.value_or (target->defaultLcdVerticalShift)));
    set (textShiftYField, meta.supportsTextShift,
         juce::String (style.textVerticalShift.value_or (target->defaultTextVerticalShift)));
    // Kept in the same field form the editor receives, because applyProperties compares the two
    // strings to tell whether the user typed.
    textFieldShownText = meta.supportsText ? LayoutFieldText::fromText (layoutTargetShownText (*target, style))
                                           : juce::String();
    set (textField, meta.supportsText, textFieldShownText);
    boldButton.setToggleState (meta.supportsBold && style.bold.value_or (target->defaultBold),
                               juce::dontSendNotification);
    resized();
}

// Looks at primaryTargetId alone, so with several items selected it still returns the first one.
const A6LayoutOverrideStore::Target* A6ParameterPropertiesPanel::getEditedTarget() const
{
    return layoutStore != nullptr && primaryTargetId.isNotEmpty() ? layoutStore->findTarget (primaryTargetId) : nullptr;
}

// Needs a non-null layoutStore; callers make sure of that by finding a target first. An item
// without an override yields a style with no field set.
A6LayoutOverrideStore::StyleOverride A6ParameterPropertiesPanel::getStoredStyle() const
{
    return layoutStore->getStyleOverride (primaryTargetId).value_or (A6LayoutOverrideStore::StyleOverride {});
}

void A6ParameterPropertiesPanel::applyProperties()
{
    const auto* target = updatingFields ? nullptr : getEditedTarget();
    if (target == nullptr)
        return;
    const auto& meta = target->metadata;
    // Starting from the stored style keeps the values this item has no row for; a style built from
    // the fields alone would drop them.
    auto style = getStoredStyle();

    if (meta.supportsButtonStyle)
        if (const auto item = buttonColourChooser.getSelectedId(); item >= 1 && item <= 5)
            style.buttonStyle = *propertiesButtonStyles[item - 1];
    if (meta.supportsLedColor)
        if (const auto item = ledColourChooser.getSelectedId(); item >= 1 && item <= 4)
            style.ledColor = *propertiesLedColours[item - 1];
    const auto number = [] (const juce::String& text) { return LayoutFieldText::leadingNumber (text); };
    const auto integer = [] (const juce::String& text) { return LayoutFieldText::leadingInteger (text); };
    // The number fields are not compared with what was shown, so a default standing in a field
    // becomes a stored value on apply.
    if (meta.supportsFont)
        readPropertiesField (fontSizeField, style.fontSize, number);
    if (meta.supportsVisualSize)
        readPropertiesField (visualSizeField, style.visualSize, integer);
    if (meta.supportsLcdStyle)
    {
        readPropertiesField (lcdScaleField, style.lcdTextScale, number);
        readPropertiesField (lcdPadXField, style.lcdHorizontalInset, integer);
        readPropertiesField (lcdPadYField, style.lcdVerticalInset, integer);
        readPropertiesField (lcdShiftYField, style.lcdVerticalShift, integer);
    }
    if (meta.supportsTextShift)
        readPropertiesField (textShiftYField, style.textVerticalShift, integer);
    // Only a text the user typed becomes a text override: the field shows
    // the element's own text, which the window may change at any time.
    if (meta.supportsText && textField.getText() != textFieldShownText)
        style.text = LayoutFieldText::toText (textField.getText());
    // Stored in both states, since an explicit false is needed to override a target that is bold
    // by default.
    if (meta.supportsBold)
        style.bold = boldButton.getToggleState();

    const auto anyFlag = meta.supportsButtonStyle || meta.supportsLedColor || meta.supportsFont
                         || meta.supportsVisualSize || meta.supportsLcdStyle || meta.supportsTextShift
                         || meta.supportsText || meta.supportsBold;
    // An item with no editable property reports nothing, even if an apply is started for it.
    if (anyFlag && onStyleOverrideChanged)
        onStyleOverrideChanged (primaryTargetId, style);
}

// Clears just the fields behind the item's flags and passes on the remaining style, which may be
// empty. The controls are not refilled here: they show the defaults only after
// updateFieldsFromSelection runs again.
void A6ParameterPropertiesPanel::resetProperties()
{
    const auto* target = getEditedTarget();
    if (target == nullptr)
        return;
    const auto& meta = target->metadata;
    auto style = getStoredStyle();
    if (meta.supportsButtonStyle)
        style.buttonStyle.reset();
    if (meta.supportsLedColor)
        style.ledColor.reset();
    if (meta.supportsFont)
        style.fontSize.reset();
    if (meta.supportsVisualSize)
        style.visualSize.reset();
    if (meta.supportsLcdStyle)
    {
        style.lcdTextScale.reset();
        style.lcdHorizontalInset.reset();
        style.lcdVerticalInset.reset();
        style.lcdVerticalShift.reset();
    }
    if (meta.supportsTextShift)
        style.textVerticalShift.reset();
    if (meta.supportsText)
        style.text.reset();
    if (meta.supportsBold)
        style.bold.reset();
    if (onStyleOverrideChanged)
        onStyleOverrideChanged (primaryTargetId, style);
}

void A6ParameterPropertiesPanel::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);
}
