/*
 * Builds the sample-and-hold controls, keeps each knob and fader pair in step and reports edits
 * through the owner's callbacks. A knob or fader move goes through handleGroupEdit, which settles
 * the value, mirrors it, refreshes the text and then notifies. A menu choice is turned into a raw
 * source value before it is reported. The groups are told apart by address, so the helpers must be
 * given the member groups themselves, not copies.
 */
#include "panels/LfoSampleHoldPanel.h"

#include "data/layout/A6StyleProperties.h"
#include "data/params/A6LfoValues.h"
#include "data/params/A6ModSources.h"
#include "style/A6Palette.h"

namespace
{
// Used for the menu and switch captions, while the control groups take
// LfoControlGroup::captionFontHeight; the two values have to change together to keep the captions
// alike.
constexpr float lfoSampleHoldCaptionFontHeight = 12.5f;
} // namespace

LfoSampleHoldPanel::LfoSampleHoldPanel()
{
    addAndMakeVisible (sourceCategoryLabel);
    configureTextLabel (sourceCategoryLabel, "SOURCE CATEGORY");
    addAndMakeVisible (sourceTypeLabel);
    configureTextLabel (sourceTypeLabel, "SOURCE TYPE");

    for (auto* box : { &sourceCategoryBox, &sourceTypeBox })
    {
        addAndMakeVisible (*box);
        setA6LcdComboBoxColours (*box, true);
    }

    sourceCategoryBox.clear (juce::dontSendNotification);
    for (const auto& item : A6ModSources::getCategoryMenu (A6ModSources::MenuForm::standard))
        sourceCategoryBox.addItem (item.text, item.id);
    sourceCategoryBox.setSelectedId (1, juce::dontSendNotification);
    // Needs the category selected first, since the type menu is looked up from the category's
    // text.
    populateTypeMenuForSelectedCategory();

    sourceCategoryBox.onChange = [this]
    {
        // The refill selects its first source silently, so sourceTypeBox.onChange does not run and
        // this handler makes the report itself.
        populateTypeMenuForSelectedCategory();
        if (onSourceChanged)
            onSourceChanged (getSelectedSourceRawValue());
    };
    sourceTypeBox.onChange = [this]
    {
        if (onSourceChanged)
            onSourceChanged (getSelectedSourceRawValue());
    };

    for (auto [label, text] : { std::pair (&enableLabel, "ENABLE"), std::pair (&modLabel, "MOD") })
    {
        addAndMakeVisible (*label);
        configureTextLabel (*label, text);
        label->setJustificationType (juce::Justification::centredLeft);
    }
    for (auto* button : { &enableButton, &modButton })
    {
        addAndMakeVisible (*button);
        button->setButtonText ({});
    }
    enableButton.onClick = [this]
    {
        sampleHoldEnabled = ! sampleHoldEnabled;
        updateLeds();
        if (onEnableChanged)
            onEnableChanged (sampleHoldEnabled);
    };
    // While onModClicked is set, a click leaves sampleHoldModActive alone: the owner has to write
    // it and call updateLeds.
    modButton.onClick = [this]
    {
        // With the owner listening, the LED follows the owner's routes.
        if (onModClicked)
        {
            onModClicked();
            return;
        }
        sampleHoldModActive = ! sampleHoldModActive;
        updateLeds();
    };
    for (auto* led : { &enableLed, &modLed })
    {
        addAndMakeVisible (*led);
        led->setImagePlacement (juce::RectanglePlacement::stretchToFit);
    }

    for (auto* group : { &offsetGroup, &rateGroup, &levelGroup })
    {
        addAndMakeVisible (group->titleLabel);
        addAndMakeVisible (group->knob);
        addAndMakeVisible (group->slider);
        addAndMakeVisible (group->valueBox);
    }
    configureControlGroup (offsetGroup, "OFFSET", -100.0, 100.0, 0.01, 0.0, 2, {});
    // The 2 decimals format the converted hertz, not the whole raw number on the knob.
    configureControlGroup (rateGroup, "RATE", 0.0, 4095.0, 1.0, 0.0, 2, " Hz");
    configureControlGroup (levelGroup, "LEVEL", -100.0, 100.0, 0.01, 50.0, 2, {});
    levelGroup.valueBox.getProperties().set (LayoutEditorStyleProperties::resizeFromBottom, true);

    updateLeds();
}

LfoSampleHoldPanel::~LfoSampleHoldPanel() = default;

void LfoSampleHoldPanel::configureTextLabel (juce::Label& label, const juce::String& text)
{
    SectionPanelStyle::styleCaption (label, text, lfoSampleHoldCaptionFontHeight);
}

// The decimals and suffix must be stored before the first text update at the end. The handlers
// hold `group` by reference, which works because it is a member living as long as its own knob and
// fader.
void LfoSampleHoldPanel::configureControlGroup (ControlGroup& group, const juce::String& caption, double minimum,
                                                double maximum, double interval, double defaultValue, int decimals,
                                                juce::String suffix)
{
    group.configure (caption, minimum, maximum, interval, defaultValue, decimals, std::move (suffix));

    setA6ValueBoxLabelColours (group.valueBox, true);

    group.knob.onValueChange = [this, &group] { handleGroupEdit (group, group.knob, group.slider); };
    group.slider.onValueChange = [this, &group] { handleGroupEdit (group, group.slider, group.knob); };
    updateControlValueLabel (group);
}

void LfoSampleHoldPanel::handleGroupEdit (ControlGroup& group, juce::Slider& edited, juce::Slider& twin)
{
    // On LEVEL, 2.4 becomes 0.0 and so does exactly 3.0, while 3.01 is kept. RATE is exempt
    // because raw 1 to 3 are ordinary settings there.
    auto value = edited.getValue();
    // LEVEL and OFFSET have a dead zone of plus or minus 3 around zero.
    if (&group != &rateGroup && value >= -3.0 && value <= 3.0)
        value = 0.0;
    // True only when the dead zone changed the value. The write is silent, or this handler would
    // run again from inside itself.
    if (std::abs (value - edited.getValue()) > 0.0001)
        edited.setValue (value, juce::dontSendNotification);
    // Must come before the next two calls: both read the knob, which still holds the old value
    // when the fader was the one moved.
    twin.setValue (value, juce::dontSendNotification);
    updateControlValueLabel (group);
    notifyControlGroupChanged (group);
}

double LfoSampleHoldPanel::rateHertz() const
{
    return A6LfoValues::sampleHoldRateRawToHz (
        juce::roundToInt (juce::jlimit (0.0, 4095.0, rateGroup.knob.getValue())));
}

void LfoSampleHoldPanel::populateTypeMenuForSelectedCategory()
{
    sourceTypeBox.clear (juce::dontSendNotification);
    for (const auto& item : A6ModSources::getTypeMenu (sourceCategoryBox.getText(), A6ModSources::MenuForm::standard))
        sourceTypeBox.addItem (item.text, item.id);
    sourceTypeBox.setSelectedId (1, juce::dontSendNotification);
}

// Finds the source by its displayed text, so the MenuForm here has to match the one that filled
// the menu.
int LfoSampleHoldPanel::getSelectedSourceRawValue() const
{
    return A6ModSources::getRawValueForSourceText (sourceTypeBox.getText(), A6ModSources::MenuForm::standard);
}

// LEVEL at its default of 50.0, with 2 decimals and no unit, reads "50.00".
void LfoSampleHoldPanel::updateControlValueLabel (ControlGroup& group)
{
    const auto value = &group == &rateGroup ? rateHertz() : group.knob.getValue();
    group.valueBox.setText (juce::String (value, group.decimals) + group.suffix, juce::dontSendNotification);
}

// Each branch tests the group and its callback together, so a RATE edit without onRateRawChanged
// falls through to the hertz branch, and a group with no callback set reports nothing.
void LfoSampleHoldPanel::notifyControlGroupChanged (ControlGroup& group)
{
    if (&group == &levelGroup && onLevelChanged)
        onLevelChanged (levelGroup.knob.getValue());
    else if (&group == &offsetGroup && onOffsetChanged)
        onOffsetChanged (offsetGroup.knob.getValue());
    else if (&group == &rateGroup && onRateRawChanged)
        onRateRawChanged (juce::roundToInt (juce::jlimit (0.0, 4095.0, rateGroup.knob.getValue())));
    else if (&group == &rateGroup && onRateChanged)
        onRateChanged (rateHertz());
}

// Run this after writing either flag from outside; the flags alone do not change the LEDs.
void LfoSampleHoldPanel::updateLeds()
{
    showLed (enableLed, sampleHoldEnabled);
    showLed (modLed, sampleHoldModActive);
}

//==============================================================================
void LfoSampleHoldPanel::resized()
{
    auto area = getLocalBounds();
    auto row1 = area.removeFromTop (52);
    // 1 between the rows (not 2), so RATE's caption ends inside the panel.
    area.removeFromTop (1);
    auto row2 = area.removeFromTop (52);

    // Takes `row` by reference: the 186 column and 12 gap are cut off it, and what is left goes to
    // the control groups.
    const auto layoutMenuColumn = [] (juce::Rectangle<int>& row, juce::Label& caption, juce::ComboBox& menu)
    {
        auto column = row.removeFromLeft (186);
        row.removeFromLeft (12);
        caption.setBounds (column.removeFromTop (18));
        column.removeFromTop (2);
        menu.setBounds (column.removeFromTop (30));
    };

    layoutMenuColumn (row1, sourceCategoryLabel, sourceCategoryBox);
    // In a panel 600 wide, 402 remain after the menu column; LEVEL gets (402 - 12) / 2 = 195, and
    // OFFSET the 195 left after the gap.
    const auto levelCell = row1.removeFromLeft ((row1.getWidth() - 12) / 2);
    row1.removeFromLeft (12);
    layoutControlGroup (levelCell, levelGroup);
    layoutControlGroup (row1, offsetGroup);

    const auto rowTop = row2.getY();
    const auto rowHeight = row2.getHeight();
    layoutMenuColumn (row2, sourceTypeLabel, sourceTypeBox);
    const auto ledArea = row2.removeFromRight (156);
    row2.removeFromRight (12);
    layoutControlGroup (row2, rateGroup);

    // A switch caption is 36 wide for MOD and 58 otherwise; MOD sits a pixel higher.
    const auto x0 = ledArea.getX();
    const auto cy = rowTop + rowHeight / 2;
    // The width follows the caption's text, so renaming a switch also moves its key and LED.
    const auto enableWidth = enableLabel.getText() == "MOD" ? 36 : 58;
    // Captions 3 lower than the middle (not 1 and 0): clear of their keys.
    enableLabel.setBounds (x0, cy + 4, enableWidth, 18);
    enableButton.setBounds (x0 + enableWidth - 19, cy - 20, 24, 24);
    enableLed.setBounds (x0 + enableWidth + 4, cy + 4, 18, 18);

    // ENABLE's LED ends at 58 + 4 + 18 = 80 from x0, so MOD starts 4 beyond it.
    const auto x1 = x0 + 80 + 4;
    const auto modWidth = modLabel.getText() == "MOD" ? 36 : 58;
    modLabel.setBounds (x1, cy + 3, modWidth, 18);
    modButton.setBounds (x1 + modWidth - 19, cy - 21, 24, 24);
    modLed.setBounds (x1 + modWidth + 4, cy + 3, 18, 18);
}

void LfoSampleHoldPanel::layoutControlGroup (juce::Rectangle<int> area, ControlGroup& group)
{
    const auto x = area.getX();
    const auto y = area.getY();
    const auto h = area.getHeight();
    // Chosen by caption text: a group renamed from "RATE" would drop to the 58 box.
    const auto valueWidth = group.titleLabel.getText() == "RATE" ? 76 : 58;

    const auto knobColumn = area.removeFromLeft (44);
    const auto k = knobColumn.getWidth();
    // The knob and slider 7 above the row's middle (not 8) and the caption 17
    // high (not 18): all of them inside the panel.
    group.knob.setBounds (x + (k - 38) / 2, y + (h - 38) / 2 - 7, 38, 38);
    // The caption is centred under the knob: it starts at x - 25 and is 94 wide, so its middle is
    // x + 22, as is the knob's. In a 52 high row it spans 36 to 53, one pixel past the row, which
    // the gap of 1 between the rows takes up.
    group.titleLabel.setBounds (x + (k - 38) / 2 - 28, y + (h - 38) / 2 + 29, 94, 17);

    const auto valueColumn = area.removeFromRight (valueWidth);
    group.valueBox.setBounds (valueColumn.getX() + (valueColumn.getWidth() - valueWidth) / 2, y + (h - 26) / 2,
                              valueWidth, 26);

    area.removeFromRight (6);
    // The fader gets what is left: a 195 wide cell gives 195 - 44 - 58 - 6 = 87.
    group.slider.setBounds (area.getX(), y + (h - 38) / 2 - 7, area.getWidth(), 38);
}
