/*
 * Keeps a trigger's controls, the settings record of the selected tab and the preview in step. An
 * edit runs through the control's callback, which stores the controls in the record, refreshes
 * what depends on them and then tells the owner, unless updatingFromCode is set. A tab change runs
 * the other way: selectTab loads the record into the controls with notifications off, so nothing
 * is reported back. The type menu is built from the text shown in the category menu, so the
 * category has to be settled before the type. The two arpeggiator menus stand apart from the
 * records and just report their choice.
 */
#include "panels/LfoTriggerPanel.h"

#include "data/layout/A6StyleProperties.h"
#include "data/panels/TriggerPreview.h"
#include "data/params/A6LfoValues.h"
#include "style/A6Palette.h"

namespace
{
constexpr float lfoTriggerCaptionFontHeight = 12.5f;

// Shows the item whose text is exactly `text`; with none, nothing is selected
// and the box shows no text (a text that is no item must not read as one).
void showItemWithText (juce::ComboBox& box, const juce::String& text)
{
    // The match is by text, not by id, so a choice survives a rebuild that numbers the items
    // differently. Of two equal texts the first wins.
    for (int i = 0; i < box.getNumItems(); ++i)
    {
        if (box.getItemText (i) == text)
        {
            box.setSelectedId (box.getItemId (i), juce::dontSendNotification);
            return;
        }
    }
    // Id 0 is JUCE's value for no selection; the arpeggiator branches below test for it to pick a
    // fallback.
    box.setSelectedId (0, juce::dontSendNotification);
}

// Leaves the box with nothing selected: clear drops the old choice and addItem selects nothing, so
// the caller has to pick an item afterwards.
void fill (juce::ComboBox& box, const std::vector<A6ModSources::MenuItem>& items)
{
    box.clear (juce::dontSendNotification);
    for (const auto& item : items)
        box.addItem (item.text, item.id);
}

// For fixed lists: ids run from 1 in list order, as JUCE reserves 0 for no selection, and the
// first item is selected without a callback. A list of two texts gets the ids 1 and 2.
template <std::size_t N>
void fill (juce::ComboBox& box, const std::array<const char*, N>& texts)
{
    box.clear (juce::dontSendNotification);
    for (size_t i = 0; i < N; ++i)
        box.addItem (texts[i], (int) i + 1);
    box.setSelectedId (1, juce::dontSendNotification);
}

// A strip of `width` from the left of `row`: its caption on top, a gap of 2,
// then its menu.
void layoutMenuColumn (juce::Rectangle<int>& row, int width, juce::Label& caption, juce::ComboBox& menu)
{
    // The row is taken by reference and loses the column's width, so calls in sequence place
    // columns from left to right. A column uses 18 + 2 + 30 = 50 of the 54 pixels a row has.
    auto column = row.removeFromLeft (width);
    caption.setBounds (column.removeFromTop (18));
    column.removeFromTop (2);
    menu.setBounds (column.removeFromTop (30));
}
} // namespace

LfoTriggerPanel::LfoTriggerPanel()
{
    for (auto [label, text] :
         { std::pair (&sourceCategoryLabel, "SOURCE CATEGORY"), std::pair (&sourceTypeLabel, "SOURCE TYPE"),
           std::pair (&triggerTypeLabel, "TRIGGER TYPE") })
    {
        addAndMakeVisible (*label);
        configureTextLabel (*label, text);
    }
    for (auto* box : { &sourceCategoryBox, &sourceTypeBox, &triggerTypeBox })
    {
        addAndMakeVisible (*box);
        setA6LcdComboBoxColours (*box, true);
    }

    // Category first: the type menu is looked up by the category text that this call selects.
    populateCategoryMenu();
    populateTypeMenuForSelectedCategory();

    // A new category also changes the source. The type menu is refilled and given a selection
    // without firing its own callback, so the owner hears of the change once, with the raw value
    // of the type now shown.
    sourceCategoryBox.onChange = [this]
    {
        populateTypeMenuForSelectedCategory();
        storeCurrentSettings();
        updateTriggerDisplay();
        if (! updatingFromCode && onSourceChanged)
            onSourceChanged (getSelectedSourceRawValue());
    };
    sourceTypeBox.onChange = [this]
    {
        storeCurrentSettings();
        updateTriggerDisplay();
        if (! updatingFromCode && onSourceChanged)
            onSourceChanged (getSelectedSourceRawValue());
    };

    for (const auto& type : A6LfoValues::triggerTypes)
        triggerTypeBox.addItem (type.text, type.id);
    triggerTypeBox.setSelectedId (1, juce::dontSendNotification);
    triggerTypeBox.onChange = [this]
    {
        storeCurrentSettings();
        updateTriggerDisplay();
        if (! updatingFromCode && onTriggerTypeChanged)
            onTriggerTypeChanged (getSelectedTriggerTypeRawValue());
    };

    addAndMakeVisible (freeRunLabel);
    configureTextLabel (freeRunLabel, "FREERUN");
    freeRunLabel.setJustificationType (juce::Justification::centredLeft);
    addAndMakeVisible (freeRunButton);
    freeRunButton.setButtonText ({});
    // The flag is flipped before the LED and the record are updated, as both read it. The
    // arpeggiator form reuses this switch, flag and callback for its re-trigger function.
    freeRunButton.onClick = [this]
    {
        freeRunEnabled = ! freeRunEnabled;
        refreshLeds();
        storeCurrentSettings();
        if (! updatingFromCode && onFreeRunChanged)
            onFreeRunChanged (freeRunEnabled);
    };
    addAndMakeVisible (freeRunLed);
    freeRunLed.setImagePlacement (juce::RectanglePlacement::stretchToFit);
    refreshLeds();

    addAndMakeVisible (triggerModeBox);
    setA6LcdComboBoxColours (triggerModeBox, true);
    fill (triggerModeBox, A6LfoValues::envelopeTriggerModeTexts);
    triggerModeBox.setVisible (false);
    // The preview does not depend on the mode, so it is not refreshed. The owner gets the menu id
    // itself here, not a raw value.
    triggerModeBox.onChange = [this]
    {
        storeCurrentSettings();
        if (! updatingFromCode && onTriggerModeChanged)
            onTriggerModeChanged (triggerModeBox.getSelectedId());
    };

    addAndMakeVisible (triggerVoxLabel);
    configureTextLabel (triggerVoxLabel, "TRIGGER VOX");
    triggerVoxLabel.setVisible (false);
    addAndMakeVisible (triggerVoxBox);
    setA6LcdComboBoxColours (triggerVoxBox, true);
    triggerVoxBox.setVisible (false);
    addAndMakeVisible (arpTriggerModeLabel);
    configureTextLabel (arpTriggerModeLabel, "TRIGGER MODE");
    arpTriggerModeLabel.setVisible (false);
    addAndMakeVisible (arpTriggerModeBox);
    setA6LcdComboBoxColours (arpTriggerModeBox, true);
    arpTriggerModeBox.setVisible (false);

    populateArpeggiatorTriggerMenus();
    configureLevelGroup();

    addAndMakeVisible (triggerDisplay);

    // Runs after every menu is filled and the level group has its range, because selecting an id
    // has an effect only if the item exists.
    loadSelectedSettings();
    updateTriggerDisplay();
}

LfoTriggerPanel::~LfoTriggerPanel() = default;

void LfoTriggerPanel::configureTextLabel (juce::Label& label, const juce::String& text)
{
    SectionPanelStyle::styleCaption (label, text, lfoTriggerCaptionFontHeight);
}

// The same form must be used to fill the source menus and to look their texts up again, so both go
// through this method. It follows arpeggiatorMode at the time of the call.
A6ModSources::MenuForm LfoTriggerPanel::menuForm() const noexcept
{
    return arpeggiatorMode ? A6ModSources::MenuForm::arpeggiator : A6ModSources::MenuForm::standard;
}

// Neither menu has a field in LfoTriggerSettings, so their callbacks store nothing and a tab
// change leaves them as they are.
void LfoTriggerPanel::populateArpeggiatorTriggerMenus()
{
    fill (triggerVoxBox, A6LfoValues::arpeggiatorTriggerVoxTexts);
    fill (arpTriggerModeBox, A6LfoValues::arpeggiatorTriggerModeTexts);
    triggerVoxBox.onChange = [this]
    {
        // The item count goes along with the id because the raw value depends on how many items
        // share the range: the voice menu reports 0, 2048 or 4095, the two-way mode menu 0 or
        // 4095.
        if (! updatingFromCode && onTriggerVoxChanged)
            onTriggerVoxChanged (
                A6LfoValues::evenlySpreadItemRaw (triggerVoxBox.getNumItems(), triggerVoxBox.getSelectedId()));
    };
    arpTriggerModeBox.onChange = [this]
    {
        if (! updatingFromCode && onArpTriggerModeChanged)
            onArpTriggerModeChanged (
                A6LfoValues::evenlySpreadItemRaw (arpTriggerModeBox.getNumItems(), arpTriggerModeBox.getSelectedId()));
    };
}

// The callbacks are attached after the range and default are set, so that this setup cannot run
// them and store a half-built panel.
void LfoTriggerPanel::configureLevelGroup()
{
    levelGroup.addTo (*this);
    configureTextLabel (levelGroup.titleLabel, "LEVEL");
    levelGroup.configureKnobAndFader ("TRIGGER LEVEL", -100.0, 100.0, 1.0, 100.0);

    setA6ValueBoxLabelColours (levelGroup.valueBox, true);
    levelGroup.valueBox.getProperties().set (LayoutEditorStyleProperties::resizeFromBottom, true);

    // Knob and slider mirror each other with notifications off. With them on, the twin's callback
    // would run as well and the owner would be told of one edit twice.
    levelGroup.knob.onValueChange = [this]
    {
        levelGroup.slider.setValue (levelGroup.knob.getValue(), juce::dontSendNotification);
        showLevel();
        storeCurrentSettings();
        updateTriggerDisplay();
        if (! updatingFromCode && onLevelChanged)
            onLevelChanged (levelGroup.knob.getValue());
    };
    levelGroup.slider.onValueChange = [this]
    {
        // The knob has to be set first: showLevel, storeCurrentSettings and updateTriggerDisplay
        // all read the level from the knob, not from the slider.
        levelGroup.knob.setValue (levelGroup.slider.getValue(), juce::dontSendNotification);
        showLevel();
        storeCurrentSettings();
        updateTriggerDisplay();
        if (! updatingFromCode && onLevelChanged)
            onLevelChanged (levelGroup.slider.getValue());
    };
    showLevel();
}

void LfoTriggerPanel::showLevel()
{
    // Whole levels print without decimals: "100", "-37".
    levelGroup.valueBox.setText (juce::String (levelGroup.knob.getValue()), juce::dontSendNotification);
}

//==============================================================================
void LfoTriggerPanel::populateCategoryMenu()
{
    // Read before fill, which clears the box and its text.
    const auto shown = sourceCategoryBox.getText();
    fill (sourceCategoryBox, A6ModSources::getCategoryMenu (menuForm()));
    // The standard form starts again at the first category, and loadSelectedSettings then selects
    // the recorded one. The arpeggiator form keeps the category shown if its menu has the same
    // text and falls back to id 1 otherwise.
    if (! arpeggiatorMode)
    {
        sourceCategoryBox.setSelectedId (1, juce::dontSendNotification);
        return;
    }
    showItemWithText (sourceCategoryBox, shown);
    if (sourceCategoryBox.getSelectedId() == 0)
        sourceCategoryBox.setSelectedId (1, juce::dontSendNotification);
}

// Needs the category box to show its final text. The standard form selects type 1; the arpeggiator
// form tries to keep the type shown. The preview is refreshed here because the source may have
// changed without any callback.
void LfoTriggerPanel::populateTypeMenuForSelectedCategory()
{
    const auto shown = sourceTypeBox.getText();
    fill (sourceTypeBox, A6ModSources::getTypeMenu (sourceCategoryBox.getText(), menuForm()));
    if (! arpeggiatorMode)
    {
        sourceTypeBox.setSelectedId (1, juce::dontSendNotification);
    }
    else
    {
        showItemWithText (sourceTypeBox, shown);
        // The fallback asks the menu for its first item's id instead of assuming 1, and an empty
        // menu stays without a selection.
        if (sourceTypeBox.getSelectedId() == 0 && sourceTypeBox.getNumItems() > 0)
            sourceTypeBox.setSelectedId (sourceTypeBox.getItemId (0), juce::dontSendNotification);
    }
    updateTriggerDisplay();
}

// Looked up from the text shown and the current menu form; the item id plays no part in the raw
// value.
int LfoTriggerPanel::getSelectedSourceRawValue() const
{
    return A6ModSources::getRawValueForSourceText (sourceTypeBox.getText(), menuForm());
}

int LfoTriggerPanel::getSelectedTriggerTypeRawValue() const
{
    return A6LfoValues::triggerTypeForText (triggerTypeBox.getText()).raw;
}

// Copies all controls of the record at once, whichever of them changed, so each callback can call
// it after its edit.
void LfoTriggerPanel::storeCurrentSettings()
{
    // During a load the controls are a mix of the old tab and the new one, and storing them would
    // spoil the record being read.
    if (updatingFromCode)
        return;
    // The index is a public member, so it is held to the four records before it is used.
    auto& record = lfoTriggerSettings[(size_t) juce::jlimit (0, 3, selectedLfoTabIndex)];
    record.sourceCategoryId = sourceCategoryBox.getSelectedId();
    record.sourceTypeId = sourceTypeBox.getSelectedId();
    record.triggerTypeId = triggerTypeBox.getSelectedId();
    record.level = levelGroup.knob.getValue();
    record.freeRun = freeRunEnabled;
    // A box with nothing selected returns id 0, which is kept out of the record by storing 1.
    record.triggerModeId = juce::jmax (1, triggerModeBox.getSelectedId());
}

// Fills the controls from the selected tab's record under updatingFromCode and with notifications
// off, so neither the record nor the owner sees the load as an edit.
void LfoTriggerPanel::loadSelectedSettings()
{
    PanelUpdatingScope scope (updatingFromCode);
    const auto& record = lfoTriggerSettings[(size_t) juce::jlimit (0, 3, selectedLfoTabIndex)];

    // This order matters. Filling the type menu needs the new category and makes a selection of
    // its own, so the recorded type is selected last. With category 2 and type 3 recorded, the box
    // passes through the menu's own choice before it lands on 3.
    sourceCategoryBox.setSelectedId (record.sourceCategoryId, juce::dontSendNotification);
    populateTypeMenuForSelectedCategory();
    sourceTypeBox.setSelectedId (record.sourceTypeId, juce::dontSendNotification);
    triggerTypeBox.setSelectedId (record.triggerTypeId, juce::dontSendNotification);

    levelGroup.knob.setValue (record.level, juce::dontSendNotification);
    levelGroup.slider.setValue (record.level, juce::dontSendNotification);

    freeRunEnabled = record.freeRun;
    triggerModeBox.setSelectedId (record.triggerModeId, juce::dontSendNotification);

    showLevel();
    refreshLeds();
    updateTriggerDisplay();
}

// Reads the controls and not the record, so it has to run after they are set. The type text gives
// the display code, while category and source text together choose the example curve.
void LfoTriggerPanel::updateTriggerDisplay()
{
    const auto sourceText = sourceTypeBox.getText();
    triggerDisplay.triggerTypeCode = A6LfoValues::triggerTypeForText (triggerTypeBox.getText()).displayCode;
    triggerDisplay.sourceKind = TriggerPreview::sourceKindFor (sourceCategoryBox.getText(), sourceText);
    triggerDisplay.sourceName = sourceText;
    triggerDisplay.triggerLevel = juce::jlimit (-100.0, 100.0, levelGroup.knob.getValue());
    triggerDisplay.repaint();
}

//==============================================================================
void LfoTriggerPanel::selectTab (int index, bool storeFirst)
{
    const auto tab = juce::jlimit (0, 3, index);
    // Choosing the tab already selected stores nothing and just reloads its record.
    if (storeFirst && tab != selectedLfoTabIndex)
        storeCurrentSettings();
    // Placed between the store and the load, so the old level is read in the old tab's context and
    // the new level is set in the new one.
    SectionPanelStyle::switchCustomRangeContext (levelGroup.knob, tab);
    selectedLfoTabIndex = tab;
    loadSelectedSettings();
}

void LfoTriggerPanel::setSelectedLfoTabIndex (int index)
{
    selectTab (index, true);
}

void LfoTriggerPanel::setSelectedLfoTabIndexFromProgramRefresh (int index)
{
    // The controls still show the values from before the refresh; storing them now would overwrite
    // what the owner has just written.
    selectTab (index, false);
}

// The free-run caption stays visible and becomes the heading of the mode menu, so it is centred
// while its button and LED are hidden.
void LfoTriggerPanel::enableEnvelopeTriggerMode()
{
    if (envelopeTriggerMode)
        return;
    envelopeTriggerMode = true;
    freeRunLabel.setJustificationType (juce::Justification::centred);
    freeRunButton.setVisible (false);
    freeRunLed.setVisible (false);
    triggerModeBox.setVisible (true);
    // Called by hand because JUCE calls resized on a change of size, and here just the arrangement
    // changes.
    resized();
}

void LfoTriggerPanel::enableArpeggiatorMode()
{
    if (arpeggiatorMode)
        return;
    // Set before the menus are rebuilt, since menuForm reads it to choose their contents.
    arpeggiatorMode = true;
    populateCategoryMenu();
    populateTypeMenuForSelectedCategory();
    freeRunLabel.setText ("RE-TRIG", juce::dontSendNotification);
    freeRunLabel.setJustificationType (juce::Justification::centred);
    for (juce::Component* shown : { (juce::Component*) &triggerVoxLabel, (juce::Component*) &triggerVoxBox,
                                    (juce::Component*) &arpTriggerModeLabel, (juce::Component*) &arpTriggerModeBox })
        shown->setVisible (true);
    // The arpeggiator form sets the level with the knob alone; layoutLevelGroup gives the hidden
    // slider empty bounds.
    levelGroup.slider.setVisible (false);
    freeRunButton.setVisible (true);
    freeRunLed.setVisible (true);
    triggerModeBox.setVisible (false);
    resized();
}

void LfoTriggerPanel::refreshLeds()
{
    showLed (freeRunLed, freeRunEnabled);
}

//==============================================================================
void LfoTriggerPanel::resized()
{
    juce::Rectangle<int> area (0, 4, juce::jmax (0, getWidth()), juce::jmax (0, getHeight() - 8));

    // The envelope form widens the level group for its wider mode menu; the
    // arpeggiator form narrows it to make room for its own menus.
    const auto c = envelopeTriggerMode ? 168 : 122;
    // The width is the sum of the columns and gaps below, so a change to one of them has to be
    // made here too. LFO form: 122 + 404 = 526 = 186 + 16 + 190 + 12 + 122. Envelope form: 168 +
    // 404 = 572. Arpeggiator form, first row: 186 + 16 + 118 + 8 + 88 + 8 + 142 = 566.
    auto left = area.removeFromLeft (arpeggiatorMode ? 566 : c + 404);
    area.removeFromLeft (arpeggiatorMode ? 8 : 16);
    // As high as both rows and their gap: 54 + 4 + 54 = 112.
    triggerDisplay.setBounds (area.removeFromTop (112));

    auto row1 = left.removeFromTop (54);
    left.removeFromTop (4);
    auto row2 = left.removeFromTop (54);

    layoutMenuColumn (row1, 186, sourceCategoryLabel, sourceCategoryBox);
    row1.removeFromLeft (16);
    layoutLevelGroup (row1.removeFromLeft (arpeggiatorMode ? 118 : c + 202));
    layoutMenuColumn (row2, 186, sourceTypeLabel, sourceTypeBox);
    row2.removeFromLeft (16);
    layoutMenuColumn (row2, arpeggiatorMode ? 214 : 190, triggerTypeLabel, triggerTypeBox);

    if (arpeggiatorMode)
    {
        row1.removeFromLeft (8);
        auto switches = row1.removeFromLeft (88);
        row1.removeFromLeft (8);
        layoutMenuColumn (row1, 142, arpTriggerModeLabel, arpTriggerModeBox);

        // The re-trigger switch: the key centred in the top 28, its caption
        // and LED in an 84-wide strip below, both nudged left and down.
        const auto keyStrip = switches.removeFromTop (28);
        freeRunButton.setBounds (keyStrip.getX() + (keyStrip.getWidth() - 24) / 2 - 10,
                                 keyStrip.getY() + (keyStrip.getHeight() - 24) / 2 + 8, 24, 24);
        const auto captionStrip = switches.removeFromTop (18);
        // The nudge puts the strip (88 - 84) / 2 - 10 = -8 from the switch column's left edge,
        // which uses up the gap of 8 after the level group. The caption takes 62 and the LED 18,
        // with 4 between them.
        juce::Rectangle<int> captionBox (captionStrip.getX() + (captionStrip.getWidth() - 84) / 2 - 10,
                                         captionStrip.getY() + (captionStrip.getHeight() - 18) / 2 + 8, 84, 18);
        freeRunLabel.setBounds (captionBox.removeFromLeft (62));
        freeRunLed.setBounds (captionBox.removeFromRight (18));

        row2.removeFromLeft (8);
        layoutMenuColumn (row2, 142, triggerVoxLabel, triggerVoxBox);
        return;
    }

    row2.removeFromLeft (12);
    if (envelopeTriggerMode)
    {
        layoutMenuColumn (row2, 168, freeRunLabel, triggerModeBox);
        return;
    }
    // With a row height of 54, half is 27: the button spans 7 to 31 below the row's top and the
    // LED 28 to 46, down and to the right of it.
    const auto x = row2.getX();
    const auto y = row2.getY();
    const auto halfHeight = row2.getHeight() / 2;
    freeRunLabel.setBounds (x, y, 62, 18);
    freeRunButton.setBounds (x + 67, y + halfHeight - 20, 24, 24);
    freeRunLed.setBounds (x + 90, y + halfHeight + 1, 18, 18);
}

// Knob at the left, value box at the right and the slider filling what is between. At the LFO
// form's 324 pixels the slider gets 324 - 44 - 72 - 6 = 202.
void LfoTriggerPanel::layoutLevelGroup (juce::Rectangle<int> area)
{
    const auto x = area.getX();
    const auto y = area.getY();
    const auto h = area.getHeight();

    const auto knobColumn = area.removeFromLeft (44);
    const juce::Rectangle<int> knob (x + (knobColumn.getWidth() - 38) / 2, y + (h - 38) / 2, 38, 38);
    levelGroup.knob.setBounds (knob);
    // Centred under the knob: the caption is 94 wide and the knob 38, so it starts (94 - 38) / 2 =
    // 28 to the left.
    levelGroup.titleLabel.setBounds (knob.getX() - 28, knob.getY() + 37, 94, 18);

    const auto valueY = y + (h - 26) / 2;
    if (arpeggiatorMode)
    {
        area.removeFromLeft (4);
        const auto valueColumn = area.removeFromLeft (52);
        levelGroup.valueBox.setBounds (valueColumn.getX() + (valueColumn.getWidth() - 52) / 2, valueY, 52, 26);
        levelGroup.slider.setBounds ({});
        return;
    }
    const auto valueColumn = area.removeFromRight (72);
    levelGroup.valueBox.setBounds (valueColumn.getX() + (valueColumn.getWidth() - 72) / 2, valueY, 72, 26);
    area.removeFromRight (6);
    levelGroup.slider.setBounds (area.getX(), knob.getY(), area.getWidth(), 38);
}
