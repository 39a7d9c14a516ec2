/*
 * Edits the wave settings of the selected LFO and shows the waves of all LFOs side by side. An
 * edit goes from the control to its twin, then into the selected record, from there into the wave
 * displays, and last to the owner. The displays are drawn from the records, not from the controls,
 * so a store has to come before a display refresh. Loading a record runs under updatingFromCode,
 * which turns off both storing and reporting. The start, enable and MOD switches belong to their
 * block and work whichever tab is selected.
 */
#include "panels/LfoWavePanel.h"

#include "data/layout/A6StyleProperties.h"
#include "data/params/A6LfoValues.h"
#include "data/params/A6ValueText.h"
#include "style/A6Palette.h"

#include <cmath>

namespace
{
constexpr float lfoWaveCaptionFontHeight = 12.5f;
// The rate knob and slider work in raw steps from 0 to this value; hertz are derived from them for
// the value box, the record and the display.
constexpr int rateRawMaximum = 4095;

// Without decimals the value is rounded to an integer first, so it prints with no decimal point:
// 89.6 reads "90".
juce::String formatDecimals (double value, int decimals)
{
    return decimals > 0 ? juce::String (value, decimals) : juce::String (juce::roundToInt (value));
}
} // namespace

LfoWavePanel::LfoWavePanel()
{
    addAndMakeVisible (waveTypeBadge);
    configureTextLabel (waveTypeBadge, "WAVE TYPE");
    waveTypeBadge.setColour (juce::Label::textColourId, juce::Colours::white);
    waveTypeBadge.setJustificationType (juce::Justification::centredLeft);
    SectionPanelStyle::setBoldFont (waveTypeBadge, 16.0f);
    waveTypeBadge.textInsetLeft = 10;
    waveTypeBadge.textInsetRight = 10;
    waveTypeBadge.textInsetTop = 1;
    waveTypeBadge.textInsetBottom = 1;

    addAndMakeVisible (userPresetsButton);
    userPresetsButton.getProperties().set (a6LayoutExcludeFromLegacyOrderProperty, true);
    userPresetsButton.setButtonText ({});
    userPresetsButton.setName ("Wave Type User Presets");
    userPresetsButton.setTooltip ("OPEN WAVE TYPE USER PRESETS");
    userPresetsButton.onClick = [this]
    {
        if (onUserPresetsClicked)
            onUserPresetsClicked();
    };

    addAndMakeVisible (waveTypeBox);
    for (const auto& wave : A6LfoValues::waveTypes)
        waveTypeBox.addItem (wave.text, wave.id);
    waveTypeBox.setSelectedId (1, juce::dontSendNotification);
    setA6LcdComboBoxColours (waveTypeBox, true);
    // The record is stored first because updateWaveDisplay reads it. The width box is refreshed as
    // well, since the new wave may have no pulse width to show.
    waveTypeBox.onChange = [this]
    {
        storeCurrentSettings();
        updatePwmWidthAvailability();
        updateWaveDisplay();
        if (! updatingFromCode && onShapeChanged)
            onShapeChanged (A6LfoValues::waveTypeForId (waveTypeBox.getSelectedId()).raw);
    };

    for (int i = 0; i < (int) displayBlocks.size(); ++i)
    {
        auto& block = displayBlocks[(size_t) i];
        addAndMakeVisible (block.display);
        addAndMakeVisible (block.titleBadge);
        configureTextLabel (block.titleBadge, "LFO " + juce::String (i + 1));
        block.titleBadge.setColour (juce::Label::textColourId, juce::Colours::white);
        addAndMakeVisible (block.startsOnLabel);
        configureTextLabel (block.startsOnLabel, "STARTS ON:");
        addAndMakeVisible (block.startModeButton);
        block.startModeButton.setButtonText ({});
        // The block's index is captured by value and the block looked up at click time; the loop's
        // reference is not kept.
        block.startModeButton.onClick = [this, i]
        {
            auto& clicked = displayBlocks[(size_t) i];
            // Alternates between 0 (VOX) and 1 (TRIGGER). The owner gets true for VOX, and the
            // block's index tells it which LFO was clicked.
            clicked.startMode = (clicked.startMode + 1) % 2;
            updateStartModeLeds();
            if (onStartModeChanged)
                onStartModeChanged (i, clicked.startMode == 0);
        };
        const char* startModeTexts[] = { "VOX", "TRIGGER" };
        for (size_t mode = 0; mode < 2; ++mode)
        {
            addAndMakeVisible (block.startModeLeds[mode]);
            block.startModeLeds[mode].setImagePlacement (juce::RectanglePlacement::stretchToFit);
            addAndMakeVisible (block.startModeLabels[mode]);
            configureTextLabel (block.startModeLabels[mode], startModeTexts[mode]);
            block.startModeLabels[mode].setJustificationType (juce::Justification::centredLeft);
        }
        addAndMakeVisible (block.enableLabel);
        configureTextLabel (block.enableLabel, "ENABLE");
        addAndMakeVisible (block.enableButton);
        block.enableButton.setButtonText ({});
        // Enabling works on the block alone: it changes neither the selected tab nor a wave
        // record.
        block.enableButton.onClick = [this, i]
        {
            auto& clicked = displayBlocks[(size_t) i];
            clicked.enabled = ! clicked.enabled;
            updateEnableIcon();
            if (onEnableChanged)
                onEnableChanged (i, clicked.enabled);
        };
        addAndMakeVisible (block.enableLed);
        block.enableLed.setImagePlacement (juce::RectanglePlacement::stretchToFit);
        addAndMakeVisible (block.modLabel);
        configureTextLabel (block.modLabel, "MOD");
        addAndMakeVisible (block.modButton);
        block.modButton.setButtonText ({});
        block.modButton.onClick = [this, i]
        {
            // With the owner listening, the LED follows the owner's routes.
            if (onModClicked)
            {
                onModClicked (i);
                return;
            }
            displayBlocks[(size_t) i].modActive = ! displayBlocks[(size_t) i].modActive;
            updateModIcon();
        };
        addAndMakeVisible (block.modLed);
        block.modLed.setImagePlacement (juce::RectanglePlacement::stretchToFit);
    }

    addAndMakeVisible (polarityLabel);
    configureTextLabel (polarityLabel, "POLARIZATION");
    addAndMakeVisible (polarityBox);
    for (const auto& polarity : A6LfoValues::polarities)
        polarityBox.addItem (polarity.text, polarity.id);
    polarityBox.setSelectedId (1, juce::dontSendNotification);
    setA6LcdComboBoxColours (polarityBox, true);
    // Unlike a wave change this leaves the width box alone, because its availability depends on
    // the wave type.
    polarityBox.onChange = [this]
    {
        storeCurrentSettings();
        updateWaveDisplay();
        if (! updatingFromCode && onPolarityChanged)
            onPolarityChanged (A6LfoValues::polarityForId (polarityBox.getSelectedId()).raw);
    };

    // The groups become children here, before configureControlGroup gives them their ranges and
    // callbacks.
    for (auto* group : allGroups())
    {
        group->addTo (*this);
        setA6ValueBoxLabelColours (group->valueBox, true);
    }

    addAndMakeVisible (waveShapeLabel);
    configureTextLabel (waveShapeLabel, "LFO WAVE SHAPE");
    SectionPanelStyle::setBoldFont (waveShapeLabel, 9.0f);
    waveShapeLabel.setJustificationType (juce::Justification::centred);
    waveShapeLabel.setInterceptsMouseClicks (false, false);

    // Each of these calls ends in updateGroupValueLabel, which stores all controls, including
    // groups not configured yet. The selected record matches the configured controls only after
    // the last call, so loadSelectedSettings has to come later.
    configureControlGroup (rateGroup, "RATE", 0.0, rateRawMaximum, 1.0, 0.0, 2, " Hz");
    configureControlGroup (phaseGroup, "PHASE", 0.0, 360.0, 1.0, 0.0, 0, {});
    configureControlGroup (levelGroup, "LEVEL", 0.0, 100.0, 0.01, 100.0, 2, {});
    levelGroup.valueBox.getProperties().set (LayoutEditorStyleProperties::resizeFromBottom, true);
    // The knob counts delay units; updateGroupValueLabel formats them by a rule of its own, so the
    // decimals and suffix given here are not used for its text.
    configureControlGroup (delayGroup, "DELAY", 0.0, 65535.0, 1.0, 0.0, 0, {});
    configureControlGroup (offsetGroup, "OFFSET", -100.0, 100.0, 0.01, 0.0, 2, {});
    configureControlGroup (widthGroup, "PWM WIDTH", 0.0, 100.0, 0.01, 50.0, 2, {});

    updateStartModeLeds();
    updateEnableIcon();
    updateModIcon();
    for (size_t i = 0; i < displayBlocks.size(); ++i)
    {
        // At the start the first block is the bright one, with its title enabled; later
        // setSelectedLfoTabIndexFromProgramRefresh moves both.
        displayBlocks[i].display.active = i == 0;
        displayBlocks[i].titleBadge.setEnabled (i == 0);
    }
    // Returns at once when no LFO tab is selected, so the two refreshes after it are called
    // separately.
    loadSelectedSettings();
    updatePwmWidthAvailability();
    updateWaveDisplay();
}

LfoWavePanel::~LfoWavePanel() = default;

std::array<LfoWavePanel::ControlGroup*, 6> LfoWavePanel::allGroups()
{
    return { &rateGroup, &phaseGroup, &levelGroup, &delayGroup, &offsetGroup, &widthGroup };
}

void LfoWavePanel::configureTextLabel (juce::Label& label, const juce::String& text)
{
    SectionPanelStyle::styleCaption (label, text, lfoWaveCaptionFontHeight);
}

// Sets up one group and ties its knob and slider together: each callback names the control that
// was moved and the one that has to follow. The callbacks hold a reference to the group, so it
// must be a member of the panel and not a temporary.
void LfoWavePanel::configureControlGroup (ControlGroup& group, const juce::String& caption, double minimum,
                                          double maximum, double interval, double defaultValue, int decimals,
                                          juce::String suffix)
{
    group.configure (caption, minimum, maximum, interval, defaultValue, decimals, std::move (suffix));

    group.knob.onValueChange = [this, &group] { handleGroupEdit (group, group.knob, group.slider); };
    group.slider.onValueChange = [this, &group] { handleGroupEdit (group, group.slider, group.knob); };
    updateGroupValueLabel (group);
}

// The common path for a moved knob or slider. The twin is set before anything else reads the
// value, because label, record and callbacks all use the knob, which is the twin when the slider
// was moved. The owner is told last and finds the record already up to date.
void LfoWavePanel::handleGroupEdit (ControlGroup& group, juce::Slider& edited, juce::Slider& twin)
{
    auto value = edited.getValue();
    // OFFSET has a detent of plus or minus 2 around zero.
    if (&group == &offsetGroup && std::abs (value) <= 2.0 && std::abs (value) > 0.0001)
    {
        value = 0.0;
        edited.setValue (0.0, juce::dontSendNotification);
    }
    // Notifications are off, or the twin's own callback would handle the same edit a second time.
    twin.setValue (value, juce::dontSendNotification);
    updateGroupValueLabel (group);
    notifyControlGroupChanged (group);
}

// The rate is the one group whose shown value differs from its knob position: the raw step is
// limited to 0..4095, rounded and converted to hertz.
double LfoWavePanel::getControlDisplayValue (ControlGroup& group) const
{
    const auto value = group.knob.getValue();
    if (&group == &rateGroup)
        return A6LfoValues::rateRawToHz (juce::roundToInt (juce::jlimit (0.0, (double) rateRawMaximum, value)));
    return value;
}

// Reports the group's value through the first callback that fits; a group without a listener falls
// through all branches. For the rate, onRateRawChanged takes precedence, and onRateChanged with
// hertz is used only if no raw listener is set.
void LfoWavePanel::notifyControlGroupChanged (ControlGroup& group)
{
    if (updatingFromCode)
        return;
    const auto value = group.knob.getValue();
    if (&group == &rateGroup && onRateRawChanged)
        onRateRawChanged (juce::roundToInt (juce::jlimit (0.0, (double) rateRawMaximum, value)));
    else if (&group == &rateGroup && onRateChanged)
        onRateChanged (getControlDisplayValue (rateGroup));
    else if (&group == &phaseGroup && onPhaseChanged)
        onPhaseChanged (value);
    else if (&group == &levelGroup && onLevelChanged)
        onLevelChanged (value);
    else if (&group == &delayGroup && onDelayChanged)
        onDelayChanged (A6LfoValues::delayUnitsToSend (value));
    else if (&group == &offsetGroup && onOffsetChanged)
        onOffsetChanged (value);
    else if (&group == &widthGroup && onWidthChanged)
        onWidthChanged (value);
}

// Does more than set the text: it also stores the controls and, for groups that affect the
// picture, refreshes the displays. That makes it the one call needed after a group's value has
// changed.
void LfoWavePanel::updateGroupValueLabel (ControlGroup& group)
{
    // The width's text depends on the wave type as well, so updatePwmWidthAvailability writes it.
    if (&group == &widthGroup)
    {
        storeCurrentSettings();
        updatePwmWidthAvailability();
        updateWaveDisplay();
        return;
    }
    // The delay has its own text format, and its box takes the off colours when there is no delay.
    // The displays are not refreshed, as the picture takes no account of the delay.
    if (&group == &delayGroup)
    {
        const auto units = delayGroup.knob.getValue();
        delayGroup.valueBox.setText (A6ValueText::formatLfoDelayTextBoxValue (units), juce::dontSendNotification);
        setA6ValueBoxLabelColours (delayGroup.valueBox, ! A6LfoValues::isDelayOff (units));
        storeCurrentSettings();
        return;
    }
    group.valueBox.setText (formatDecimals (getControlDisplayValue (group), group.decimals) + group.suffix,
                            juce::dontSendNotification);
    // Stored before the refresh, or the displays would still draw the previous value.
    storeCurrentSettings();
    updateWaveDisplay();
}

// Shows the width where the wave has one, and otherwise an empty box in the off colours. The knob
// and slider keep their value in both cases, so it reappears when a wave with a width is chosen
// again. The wave is judged by the text shown in the menu, so that selection has to be made first.
void LfoWavePanel::updatePwmWidthAvailability()
{
    auto& box = widthGroup.valueBox;
    if (! A6LfoValues::waveTextHasWidth (waveTypeBox.getText()))
    {
        box.setText ({}, juce::dontSendNotification);
        setA6ValueBoxLabelColours (box, false);
        return;
    }
    box.setText (formatDecimals (widthGroup.knob.getValue(), widthGroup.decimals) + widthGroup.suffix,
                 juce::dontSendNotification);
    setA6ValueBoxLabelColours (box, true);
}

void LfoWavePanel::repaintSelectedControls()
{
    waveTypeBox.repaint();
    polarityBox.repaint();
    for (auto* group : allGroups())
    {
        group->knob.repaint();
        group->slider.repaint();
        group->valueBox.repaint();
    }
    repaint();
}

// Copies every record into the display of the same index, the unselected ones too. Values are
// limited on the way into the display, and the record keeps what it holds.
void LfoWavePanel::updateWaveDisplay()
{
    for (size_t i = 0; i < displayBlocks.size(); ++i)
    {
        const auto& record = lfoWaveSettings[i];
        auto& display = displayBlocks[i].display;
        display.waveShape = A6LfoValues::waveTypeForId (record.waveTypeId).shapeCode;
        display.polarity = A6LfoValues::polarityForId (record.polarityId).displayCode;
        display.rateHz = juce::jlimit (A6LfoValues::minRateHz, A6LfoValues::maxRateHz, record.rateHz);
        // std::fmod keeps the sign of its first argument, so a negative remainder is moved up one
        // turn: -90 becomes 270, 450 becomes 90 and 360 becomes 0.
        auto phase = std::fmod (record.phase, 360.0);
        if (phase < 0.0)
            phase += 360.0;
        display.phaseDegrees = phase;
        display.level = juce::jlimit (0.0, 100.0, record.level);
        display.offset = juce::jlimit (-100.0, 100.0, record.offset);
        // The control goes from 0 to 100, but the picture stops at 1 and 99, so that neither part
        // of a pulse cycle shrinks to nothing.
        display.width = juce::jlimit (1.0, 99.0, record.width);
        display.repaint();
    }
}

// Moves the selected record into the controls. Notifications are off and updatingFromCode is set,
// so the helpers called here refresh texts and displays without writing the record back or telling
// the owner. Values the controls limit or round therefore stay as given in the record until the
// next edit.
void LfoWavePanel::loadSelectedSettings()
{
    // A negative index is no record either.
    if (! isLfoTabSelected())
        return;

    PanelUpdatingScope scope (updatingFromCode);
    const auto& record = lfoWaveSettings[(size_t) selectedLfoTabIndex];
    // The wave type is selected before the width box is refreshed further down, since that refresh
    // reads the menu's text.
    waveTypeBox.setSelectedId (record.waveTypeId, juce::dontSendNotification);
    polarityBox.setSelectedId (record.polarityId, juce::dontSendNotification);

    // The raw rate held, where the owner gave it: the hertz of the top rates
    // read back to a lower raw value than the one held.
    const auto rateRaw = record.rateRaw >= 0 ? (double) juce::jlimit (0, rateRawMaximum, record.rateRaw)
                                             : A6LfoValues::rateHzToRaw (record.rateHz);
    rateGroup.knob.setValue (rateRaw, juce::dontSendNotification);
    rateGroup.slider.setValue (rateRaw, juce::dontSendNotification);
    const std::pair<ControlGroup*, double> amounts[] = {
        { &phaseGroup, record.phase },   { &levelGroup, record.level }, { &delayGroup, record.delay },
        { &offsetGroup, record.offset }, { &widthGroup, record.width },
    };
    for (const auto& [group, value] : amounts)
    {
        group->knob.setValue (value, juce::dontSendNotification);
        group->slider.setValue (value, juce::dontSendNotification);
    }

    // The width is left out because its branch in updateGroupValueLabel does just what the three
    // calls after this loop do.
    for (auto* group : { &rateGroup, &phaseGroup, &levelGroup, &delayGroup, &offsetGroup })
        updateGroupValueLabel (*group);
    storeCurrentSettings();
    updatePwmWidthAvailability();
    updateWaveDisplay();
}

// Writes all controls into the selected record, read from the knobs, so a moved slider must have
// been copied to its knob before. Does nothing during a load or when the selected tab has no wave
// record.
void LfoWavePanel::storeCurrentSettings()
{
    if (updatingFromCode || ! isLfoTabSelected())
        return;
    auto& record = lfoWaveSettings[(size_t) selectedLfoTabIndex];
    record.waveTypeId = waveTypeBox.getSelectedId();
    record.polarityId = polarityBox.getSelectedId();
    // Hertz and raw step both come from the one knob position, so they agree after an edit. The
    // next load prefers the raw step.
    record.rateHz = getControlDisplayValue (rateGroup);
    record.rateRaw = juce::roundToInt (juce::jlimit (0.0, (double) rateRawMaximum, rateGroup.knob.getValue()));
    record.phase = phaseGroup.knob.getValue();
    record.level = levelGroup.knob.getValue();
    record.delay = delayGroup.knob.getValue();
    record.offset = offsetGroup.knob.getValue();
    record.width = widthGroup.knob.getValue();
}

// Nothing is stored for the tab being left: each edit has already been stored when it was made,
// and after a program refresh the controls would hold outdated values. Indexes outside 0..3 are
// moved to the nearest end, so -1 selects 0 and 7 selects 3.
void LfoWavePanel::setSelectedLfoTabIndexFromProgramRefresh (int tabIndex)
{
    const auto tab = juce::jlimit (0, 3, tabIndex);
    // The knobs change to the new tab's context before its values are loaded into them.
    for (auto* group : allGroups())
        SectionPanelStyle::switchCustomRangeContext (group->knob, tab);

    // Set before the load, which uses it to find the record.
    selectedLfoTabIndex = tab;
    userPresetsButton.setEnabled (tab < 3);
    // Tab 3 has no wave record to load: the controls keep the last LFO's values, the preset button
    // is disabled and no display is bright.
    if (tab <= 2)
    {
        loadSelectedSettings();
        updatePwmWidthAvailability();
        repaintSelectedControls();
    }

    for (int i = 0; i < (int) displayBlocks.size(); ++i)
    {
        auto& block = displayBlocks[(size_t) i];
        // Repaints just the displays whose state changes, at most the one left and the one
        // entered.
        if (block.display.active != (tab == i))
        {
            block.display.active = tab == i;
            block.display.repaint();
        }
        block.titleBadge.setEnabled (tab == i);
    }
}

// Lights one LED of each pair: the first for start mode 0, the second for 1.
void LfoWavePanel::updateStartModeLeds()
{
    for (auto& block : displayBlocks)
    {
        showLed (block.startModeLeds[0], block.startMode == 0);
        showLed (block.startModeLeds[1], block.startMode == 1);
    }
}

void LfoWavePanel::updateEnableIcon()
{
    for (auto& block : displayBlocks)
        showLed (block.enableLed, block.enabled);
}

void LfoWavePanel::updateModIcon()
{
    for (auto& block : displayBlocks)
        showLed (block.modLed, block.modActive);
}

void LfoWavePanel::refreshLeds()
{
    updateStartModeLeds();
    updateEnableIcon();
    updateModIcon();
}

//==============================================================================
void LfoWavePanel::resized()
{
    const auto width = juce::jmax (0, getWidth());
    // The rows and gaps below add up to 24 + 2 + 64 + 6 + 70 + 8 + 112 = 286, so with 2 free at
    // top and bottom the panel needs a height of 290. With less, removeFromTop hands out what is
    // left and the lowest rows shrink first.
    juce::Rectangle<int> area (0, 2, width, juce::jmax (0, getHeight() - 4));

    const auto header = area.removeFromTop (24);
    waveTypeBadge.setBounds (header);
    userPresetsButton.setBounds (juce::jmax (header.getX(), header.getRight() - 48),
                                 header.getY() + header.getHeight() / 2 - 10, 44, 20);
    // The button lies on top of the title badge, which fills the whole header, so it has to stay
    // in front to be seen and clicked. The argument false leaves the keyboard focus where it is.
    userPresetsButton.toFront (false);

    area.removeFromTop (2);
    auto row1 = area.removeFromTop (64);
    area.removeFromTop (6);
    auto row2 = area.removeFromTop (70);
    area.removeFromTop (8);
    auto blocksRow = area.removeFromTop (112);

    {
        const auto rowY = row1.getY();
        const auto rowHeight = row1.getHeight();
        // Two halves with 18 between them: a width of 918 gives 450 each. The left half holds the
        // wave menu (150), a gap of 10 and the rate; the right half is shared by phase and level,
        // 219 each with a gap of 12.
        auto left = row1.removeFromLeft ((width - 18) / 2);
        row1.removeFromLeft (18);
        auto right = row1;

        const auto waveColumn = left.removeFromLeft (150);
        waveTypeBox.setBounds (waveColumn.getX(), rowY + (rowHeight - 30) / 2 - 5, waveColumn.getWidth(), 30);
        waveShapeLabel.setBounds (waveColumn.getX(), rowY + (rowHeight - 30) / 2 + 26, waveColumn.getWidth(), 12);
        left.removeFromLeft (10);
        layoutControlGroup (left, rowY, rowHeight, rateGroup);

        const auto phaseCell = right.removeFromLeft ((right.getWidth() - 12) / 2);
        right.removeFromLeft (12);
        layoutControlGroup (phaseCell, rowY, rowHeight, phaseGroup);
        layoutControlGroup (right, rowY, rowHeight, levelGroup);
    }

    {
        const auto rowY = row2.getY();
        const auto rowHeight = row2.getHeight();
        const auto polarityColumn = row2.removeFromLeft (152);
        row2.removeFromLeft (8);
        polarityLabel.setBounds (polarityColumn.getX(), rowY, 152, juce::jmin (18, rowHeight));
        polarityBox.setBounds (polarityColumn.getX(), rowY + 18, 152, juce::jmin (30, rowHeight - 18));

        // Three equal cells with two gaps of 12; pixels lost in the division go to the later
        // cells. At a width of 918, 758 remain after the polarization column, which gives 244, 245
        // and 245.
        const auto delayCell = row2.removeFromLeft ((row2.getWidth() - 24) / 3);
        row2.removeFromLeft (12);
        const auto offsetCell = row2.removeFromLeft ((row2.getWidth() - 12) / 2);
        row2.removeFromLeft (12);
        layoutControlGroup (delayCell, rowY, rowHeight, delayGroup);
        layoutControlGroup (offsetCell, rowY, rowHeight, offsetGroup);
        layoutControlGroup (row2, rowY, rowHeight, widthGroup);
    }

    const auto rowY = blocksRow.getY();
    const auto rowHeight = blocksRow.getHeight();
    for (size_t i = 0; i < displayBlocks.size(); ++i)
    {
        auto& block = displayBlocks[i];
        // The last column takes whatever is left, so rounding leaves no gap at the right edge: a
        // width of 918 gives 303, 303 and 304.
        auto column = i + 1 < displayBlocks.size() ? blocksRow.removeFromLeft ((width - 8) / 3) : blocksRow;
        if (i + 1 < displayBlocks.size())
            blocksRow.removeFromLeft (4);

        const auto displayWidth = juce::jmin (150, column.getWidth());
        block.display.setBounds (column.getX(), rowY, displayWidth, juce::jmin (86, rowHeight));
        // Must be placed before layoutStartModeGroup runs, which measures the lower switches from
        // this badge's bottom edge.
        block.titleBadge.setBounds (column.getX(), rowY + 86, displayWidth,
                                    juce::jmax (0, juce::jmin (16, rowHeight - 86)));
        column.removeFromLeft (displayWidth);
        column.removeFromLeft (4);
        layoutStartModeGroup ({ column.getX(), rowY, column.getWidth(), rowHeight }, block);
    }
}

// The cell supplies the horizontal space, while rowY and rowHeight set the vertical position. A
// cell 219 wide leaves the slider 219 - 44 - 72 - 6 = 97.
void LfoWavePanel::layoutControlGroup (juce::Rectangle<int> cell, int rowY, int rowHeight, ControlGroup& group)
{
    const auto knobColumn = cell.removeFromLeft (44);
    const juce::Rectangle<int> knob (knobColumn.getX() + (knobColumn.getWidth() - 38) / 2,
                                     rowY + (rowHeight - 38) / 2 - 4, 38, 38);
    group.knob.setBounds (knob);
    group.titleLabel.setBounds (knob.getX() - 28, knob.getY() + 37, 94, 18);

    // Taken before removeFromRight, which moves the cell's right edge.
    const auto cellRight = cell.getRight();
    const auto valueColumn = cell.removeFromRight (72);
    const auto v = valueColumn.getWidth();
    // The box keeps its width of 72 even when the column is narrower and is then centred on it:
    // with a column of 60 it starts 60 + 6 = 66 left of the cell's edge.
    group.valueBox.setBounds (cellRight - v - (72 - v) / 2, rowY + (rowHeight - 26) / 2, 72, 26);

    cell.removeFromRight (6);
    group.slider.setBounds (knobColumn.getRight(), knob.getY(), cell.getWidth(), 38);
}

// Places the switches beside one display: start mode at the top, ENABLE and MOD at the bottom. The
// upper part is measured from the area's top, the lower part from the title badge's bottom.
void LfoWavePanel::layoutStartModeGroup (juce::Rectangle<int> area, DisplayBlock& block)
{
    const auto x = area.getX();
    const auto y = area.getY();

    block.startsOnLabel.setBounds (x, y, 70, juce::jmin (20, area.getHeight()));
    block.startModeButton.setBounds (x + 23, block.startsOnLabel.getBottom() + 4, 24, 24);

    // The LEDs sit in an 18-wide column after the caption, the VOX and
    // TRIGGER captions take the rest; a narrow area squeezes them from the right.
    auto rest = area;
    rest.removeFromLeft (70);
    const auto ledColumn = rest.removeFromLeft (18);
    rest.removeFromLeft (1);
    // A full column gives an offset of 0; one squeezed to 10 moves the 18-wide LED 4 to the left,
    // which keeps it centred on the column.
    const auto ledX = ledColumn.getX() - (18 - ledColumn.getWidth()) / 2;

    block.startModeLeds[0].setBounds (ledX, y + 1, 18, 18);
    block.startModeLabels[0].setBounds (rest.getX(), y, rest.getWidth(), 20);
    block.startModeLeds[1].setBounds (ledX, y + 21, 18, 18);
    block.startModeLabels[1].setBounds (rest.getX(), y + 20, rest.getWidth(), 20);

    // At full height the badge ends 102 below the row's top, so the captions and LEDs span 84 to
    // 102 and the buttons 60 to 84, directly above them.
    const auto b = block.titleBadge.getBottom();
    block.enableLabel.setJustificationType (juce::Justification::centredLeft);
    block.enableLabel.setBounds (x, b - 18, 56, 18);
    // 42 above the bottom (not 39): clear of its caption.
    block.enableButton.setBounds (x + 29, b - 42, 24, 24);
    block.enableLed.setBounds (x + 52, b - 18, 18, 18);

    // The MOD switch lines up with the end of the word TRIGGER above it.
    const auto& trigger = block.startModeLabels[1];
    juce::GlyphArrangement glyphs;
    glyphs.addLineOfText (trigger.getFont(), trigger.getText(), 0.0f, 0.0f);
    // The count of -1 takes in all glyphs from the first one, and true includes whitespace.
    // Rounding up keeps a fraction of a pixel from being cut off the word.
    const auto textWidth = (int) std::ceil (glyphs.getBoundingBox (0, -1, true).getWidth());
    // All three MOD parts are placed from this x, so another font or text for the TRIGGER caption
    // moves them together.
    const auto e = trigger.getX() + textWidth;
    block.modLabel.setJustificationType (juce::Justification::centredLeft);
    block.modLabel.setBounds (e - 64, b - 18, 36, 18);
    block.modButton.setBounds (e - 47, b - 42, 24, 24);
    block.modLed.setBounds (e - 24, b - 18, 18, 18);
}
