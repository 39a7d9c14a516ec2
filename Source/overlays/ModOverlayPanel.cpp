/*
 * Edits modulation routes, one tab at a time, with a single set of widgets shared by the tabs. The
 * widgets show the selected tab, while tabSettings and tabEnabled hold the values per tab.
 * Switching tabs therefore stores the widgets under the old name, rebuilds the menus and loads the
 * new tab's values, in that order. Faders pass their value to the knobs, and the knob handler
 * rounds, displays, stores and reports it. While loadingSettings is true, storing and reporting
 * are off, so that a half-loaded tab cannot overwrite its own values.
 */
#include "overlays/ModOverlayPanel.h"

#include "style/A6LedImages.h"
#include "style/A6Palette.h"

#include <vector>

namespace
{
constexpr juce::uint32 captionColour = 0xff151515;
constexpr juce::uint32 tabButtonColour = 0xff575a58;
// Knob and fader values this close to 0 are 0: a mod route is easily left
// slightly on by a drag otherwise.
constexpr double deadZone = 5.0;

void setUpCaption (juce::Label& label, const juce::String& text, float height)
{
    label.setText (text, juce::dontSendNotification);
    label.setColour (juce::Label::textColourId, juce::Colour (captionColour));
    label.setFont (juce::Font (height, juce::Font::bold));
    label.setJustificationType (juce::Justification::centred);
}

void setUpRotary (juce::Slider& knob)
{
    knob.setRange (-100.0, 100.0, 0.01);
    knob.setValue (0.0, juce::dontSendNotification);
    knob.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    knob.setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
    // This sets how velocity dragging behaves but does not turn it on. Holding Shift during a drag
    // switches to it for fine changes.
    knob.setVelocityModeParameters (0.2, 1, 0.05, true, juce::ModifierKeys::shiftModifier);
}

void setUpFader (juce::Slider& fader)
{
    fader.setRange (-100.0, 100.0, 0.01);
    fader.setValue (0.0, juce::dontSendNotification);
    fader.setSliderStyle (juce::Slider::LinearVertical);
    fader.setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
    fader.setMouseDragSensitivity (160);
    fader.setVelocityModeParameters (0.2, 1, 0.05, true, juce::ModifierKeys::shiftModifier);
}

void selectIdOrFirst (juce::ComboBox& box, int id)
{
    // An id that is not in the menu falls back to 1: asking for 7 in a menu of five items selects
    // the first. An empty menu stays without a selection. No callback runs.
    const auto wanted = id >= 1 && box.indexOfItemId (id) >= 0 ? id : 1;
    if (box.indexOfItemId (wanted) >= 0)
        box.setSelectedId (wanted, juce::dontSendNotification);
}

// Heights and widths are taken from what is left, never below 0.
int take (int& left, int wanted)
{
    // With 20 left and 28 wanted this returns 20 and leaves 0, and later calls then return 0. In a
    // small window the parts laid out last are thus the first to vanish.
    const auto taken = juce::jlimit (0, juce::jmax (0, left), wanted);
    left -= taken;
    return taken;
}

void place (juce::Component& component, int x, int y, int width, int height)
{
    // Just the size is clamped. The position is used as given, even when it lies outside the
    // panel.
    component.setBounds (x, y, juce::jmax (0, width), juce::jmax (0, height));
}
} // namespace

ModOverlayPanel::ModOverlayPanel()
{
    // The tab buttons need their names and colours before setTabSet shows some of them, and
    // setTabSet also fills the menus and loads the first values. The last two calls then bring the
    // texts and colours into line with that tab.
    configureWidgets();
    installCallbacks();
    setTabSet (0);
    updateModValueDisplays();
    updateModEnableState();
}

ModOverlayPanel::~ModOverlayPanel() = default;

void ModOverlayPanel::configureWidgets()
{
    titleLabel.setText ("MODS", juce::dontSendNotification);
    titleLabel.setColour (juce::Label::textColourId, juce::Colours::white);
    titleLabel.setFont (juce::Font (22.0f, juce::Font::bold));
    addAndMakeVisible (titleLabel);

    closeButton.setButtonText ("CLOSE");
    closeButton.setColour (juce::TextButton::buttonColourId, accentColour);
    closeButton.setColour (juce::TextButton::textColourOffId, juce::Colours::white);
    addAndMakeVisible (closeButton);

    for (size_t k = 0; k < tabButtons.size(); ++k)
    {
        auto& button = tabButtons[k];
        button.setButtonText (tabNames[k]);
        button.setColour (juce::TextButton::buttonColourId, juce::Colour (tabButtonColour));
        button.setColour (juce::TextButton::buttonOnColourId, accentColour);
        button.setColour (juce::TextButton::textColourOffId, juce::Colours::white);
        button.setColour (juce::TextButton::textColourOnId, juce::Colours::white);
        // Added hidden: setActiveTabIndices decides which buttons show.
        addChildComponent (button);
    }

    setUpCaption (sourceCaptionLabel, "MOD SOURCE", 13.0f);
    setUpCaption (categoryCaptionLabel, "MOD CATEGORY", 13.0f);
    setUpCaption (typeCaptionLabel, "MOD TYPE", 13.0f);
    addAndMakeVisible (sourceCaptionLabel);
    addAndMakeVisible (categoryCaptionLabel);
    addAndMakeVisible (typeCaptionLabel);

    addAndMakeVisible (enableButton);
    enableLed.setImagePlacement (juce::RectanglePlacement::stretchToFit);
    addAndMakeVisible (enableLed);
    setUpCaption (enableLabel, "ENABLE", 12.0f);
    addAndMakeVisible (enableLabel);

    for (auto* box : { &categoryBox, &typeBox })
    {
        setModComboBoxActive (*box, true);
        addAndMakeVisible (*box);
    }

    setUpCaption (levelCaptionLabel, "MOD\nLEVEL", 13.0f);
    addAndMakeVisible (levelCaptionLabel);
    setUpRotary (levelKnob);
    addAndMakeVisible (levelKnob);
    setUpFader (levelSlider);
    addAndMakeVisible (levelSlider);
    addAndMakeVisible (levelValueLabel);

    setUpCaption (offsetCaptionLabel, "MOD\nOFFSET", 13.0f);
    addAndMakeVisible (offsetCaptionLabel);
    setUpRotary (offsetKnob);
    addAndMakeVisible (offsetKnob);
    setUpFader (offsetSlider);
    addAndMakeVisible (offsetSlider);
    addAndMakeVisible (offsetValueLabel);

    setUpCaption (destinationCaptionLabel, "MOD DESTINATION", 13.0f);
    addAndMakeVisible (destinationCaptionLabel);
    setModComboBoxActive (destinationBox, true);
    addAndMakeVisible (destinationBox);

    levelKnob.configureCustomRange ("MOD LEVEL", &levelSlider);
    offsetKnob.configureCustomRange ("MOD OFFSET", &offsetSlider);

    for (auto* label : { &levelValueLabel, &offsetValueLabel })
    {
        label->setJustificationType (juce::Justification::centred);
        label->setFont (juce::Font (18.0f, juce::Font::bold));
        setA6ValueBoxLabelColours (*label, false);
    }
}

void ModOverlayPanel::installCallbacks()
{
    categoryBox.onChange = [this]
    {
        // The type menu depends on the category, so it is rebuilt first. The rebuild tries to keep
        // the old type id, but the same number means another source in a new category, so the next
        // line goes back to type 1.
        populateModTypeMenuForSelectedCategory();
        typeBox.setSelectedId (1, juce::dontSendNotification);
        // Stored before reporting, so tabSettings is already up to date when the owner's callback
        // runs.
        storeSelectedModSettings();
        // Category and type together name one source, so a change of either is reported as
        // "source".
        notifyModSettingsChanged ("source");
        updateModEnableState();
    };
    typeBox.onChange = [this]
    {
        storeSelectedModSettings();
        notifyModSettingsChanged ("source");
    };
    destinationBox.onChange = [this]
    {
        storeSelectedModSettings();
        notifyModSettingsChanged ("destination");
    };

    const auto faderMoved = [] (juce::Slider& fader, juce::Slider& knob)
    {
        // The fader does not store anything itself. It hands its value to the knob, and when that
        // changes the knob, handleKnobMoved runs before setValue returns. That handler writes back
        // to the fader silently, so the two do not call each other in a loop.
        auto value = fader.getValue();
        if (std::abs (value) <= deadZone)
            value = 0.0;
        knob.setValue (value, juce::sendNotificationSync);
    };
    levelSlider.onValueChange = [this, faderMoved] { faderMoved (levelSlider, levelKnob); };
    offsetSlider.onValueChange = [this, faderMoved] { faderMoved (offsetSlider, offsetKnob); };
    levelKnob.onValueChange = [this] { handleKnobMoved (levelKnob, levelSlider, levelValueLabel, true); };
    offsetKnob.onValueChange = [this] { handleKnobMoved (offsetKnob, offsetSlider, offsetValueLabel, false); };

    // The index is captured by value, since the loop variable is gone by the time a button is
    // clicked.
    for (size_t k = 0; k < tabButtons.size(); ++k)
        tabButtons[k].onClick = [this, k] { setSelectedTab (tabNames[k]); };

    enableButton.onClick = [this]
    {
        // The switch belongs to the selected tab, so other tabs keep their own state. Without a
        // valid tab there is no entry to flip.
        const auto index = getSelectedTabIndex();
        if (index < 0)
            return;
        tabEnabled[(size_t) index] = ! tabEnabled[(size_t) index];
        // The LED and the menu colours are brought up to date before the owner hears of the
        // change.
        updateModEnableState();
        if (onModTabEnabledChanged)
            onModTabEnabledChanged (selectedTabName, tabEnabled[(size_t) index]);
    };
    closeButton.onClick = [this]
    {
        if (onClose)
            onClose();
    };
}

void ModOverlayPanel::handleKnobMoved (A6CustomRangeSlider& knob, juce::Slider& fader, juce::Label& valueLabel,
                                       bool isLevel)
{
    auto value = knob.getValue();
    // The limit itself counts as zero: 4.2 and -5.0 both become 0, while 5.3 goes on to the
    // rounding below.
    if (std::abs (value) <= deadZone)
        value = 0.0;

    // The synth keeps levels and offsets as raw values with their own
    // scales: show and store the percentage the synth will actually hold.
    const auto snapped =
        isLevel ? A6ModRouting::getModLevelPercentForRawValue (A6ModRouting::getModLevelRawValue (value))
                : A6ModRouting::getModOffsetPercentForRawValue (A6ModRouting::getModOffsetRawValue (value));
    // Written back without notification, as a normal setValue would enter this handler again. The
    // small tolerance avoids rewriting the knob for mere floating point differences.
    if (std::abs (snapped - knob.getValue()) > 0.001)
        knob.setValue (snapped, juce::dontSendNotification);

    valueLabel.setText (formatPercent (snapped), juce::dontSendNotification);
    fader.setValue (snapped, juce::dontSendNotification);
    // Storing and reporting both read the knob, so they have to come after it has been corrected
    // to the rounded value.
    storeSelectedModSettings();
    notifyModSettingsChanged (isLevel ? "level" : "offset");
    colourValueLabels();
}

void ModOverlayPanel::colourValueLabels()
{
    // The index is tested before tabEnabled is read, so an unknown tab name shows the values as
    // disabled.
    const auto index = getSelectedTabIndex();
    const auto enabled = index >= 0 && tabEnabled[(size_t) index];
    setA6ValueBoxLabelColours (levelValueLabel, enabled);
    setA6ValueBoxLabelColours (offsetValueLabel, enabled);
}

//==============================================================================
int ModOverlayPanel::getSelectedTabIndex() const
{
    return A6ModRouting::getTabIndex (selectedTabName);
}

bool ModOverlayPanel::isActiveTab (const juce::String& tabName) const
{
    // Entries of activeTabIndices from activeTabCount on are left over from earlier sets, so the
    // search must stop there.
    for (int i = 0; i < activeTabCount; ++i)
        if (tabName == tabNames[(size_t) activeTabIndices[(size_t) i]])
            return true;
    return false;
}

void ModOverlayPanel::setTabSet (int tabSet)
{
    currentTabSet = tabSet;
    const auto set = A6ModRouting::getTabSet (tabSet);
    std::vector<int> indices;
    // A set is a run of neighbouring tabs: a first tab of 4 and a count of 3 give 4, 5 and 6.
    for (int i = 0; i < set.tabCount; ++i)
        indices.push_back (set.firstTab + i);
    // Must come before the isActiveTab test below, which would otherwise judge the selection by
    // the previous set.
    setActiveTabIndices (std::span<const int> (indices));
    titleLabel.setText (set.title, juce::dontSendNotification);

    // A tab that is also in the new set stays selected; otherwise the set's first tab takes over.
    // Selecting the same tab again is not wasted, as it also refreshes the button states.
    if (isActiveTab (selectedTabName))
        setSelectedTab (selectedTabName);
    else if (activeTabCount > 0)
        setSelectedTab (tabNames[(size_t) activeTabIndices[0]]);

    // The number of tabs can change the grid's rows while the panel's size stays the same, so the
    // layout is redone by hand. Before the panel has a size there is nothing to lay out.
    if (getWidth() > 0 && getHeight() > 0)
        resized();
}

void ModOverlayPanel::setActiveTabIndices (std::initializer_list<int> indices)
{
    // The span just points into the caller's list. That is enough because the other overload
    // copies the indices before it returns.
    setActiveTabIndices (std::span<const int> (indices.begin(), indices.size()));
}

void ModOverlayPanel::setActiveTabIndices (std::span<const int> indices)
{
    // Hidden first, so that buttons of the previous set do not stay visible beside the new ones.
    for (auto& button : tabButtons)
        button.setVisible (false);

    // Starts again from an empty list: repeated calls never run past the end.
    activeTabCount = 0;
    for (const auto index : indices)
    {
        // Unusable indices are skipped without an error. Later code may thus use the stored ones
        // to index tabButtons and tabNames without a range check.
        if (index < 0 || index >= tabCount || activeTabCount >= tabCount)
            continue;
        activeTabIndices[(size_t) activeTabCount++] = index;
        tabButtons[(size_t) index].setVisible (true);
    }
}

void ModOverlayPanel::setSelectedTab (const juce::String& tabName)
{
    // A name outside the current set is ignored and the present selection stays.
    if (! isActiveTab (tabName))
        return;

    // Has to run while selectedTabName still holds the old tab. After the assignment below, the
    // old tab's widget values would be written into the new tab's settings.
    storeSelectedModSettings();
    selectedTabName = tabName;
    populateTestMenusForSelectedTab();
    loadSelectedModSettings();

    for (size_t k = 0; k < tabButtons.size(); ++k)
    {
        auto& button = tabButtons[k];
        // Set without notification, so marking the button does not count as a click and select the
        // tab again.
        button.setToggleState (button.isVisible() && tabName == tabNames[k], juce::dontSendNotification);
    }
    updateModEnableState();
}

void ModOverlayPanel::populateTestMenusForSelectedTab()
{
    categoryBox.clear (juce::dontSendNotification);
    for (int category = 1; category <= A6ModRouting::sourceCategoryCount; ++category)
        categoryBox.addItem (A6ModRouting::getSourceCategoryName (category), category);
    // Clearing the box dropped its selection, so the first category is chosen here. The type menu
    // filled next reads the category's text and needs one to be selected.
    if (categoryBox.getSelectedId() == 0)
        categoryBox.setSelectedId (1, juce::dontSendNotification);

    populateModTypeMenuForSelectedCategory();
    populateModDestinationMenuForSelectedTab();
}

void ModOverlayPanel::populateModTypeMenuForSelectedCategory()
{
    // Read before the box is cleared, as clearing it also loses the selected id.
    const auto remembered = typeBox.getSelectedId();
    typeBox.clear (juce::dontSendNotification);

    int category = 0;
    // The category is found by its displayed text, not by its id. Text that matches no category
    // leaves 0, and the type menu then holds a single OFF entry with id 1.
    for (int c = 1; c <= A6ModRouting::sourceCategoryCount; ++c)
        if (categoryBox.getText() == A6ModRouting::getSourceCategoryName (c))
            category = c;

    if (category == 0)
        typeBox.addItem ("OFF", 1);
    else
        for (int type = 1; type <= A6ModRouting::getSourceTypeCount (category); ++type)
            typeBox.addItem (A6ModRouting::getModSourceText (category, type), type);

    // If type 5 was selected and the new category has three types, this selects type 1.
    selectIdOrFirst (typeBox, remembered);
}

void ModOverlayPanel::populateModDestinationMenuForSelectedTab()
{
    destinationBox.clear (juce::dontSendNotification);
    const auto texts = A6ModRouting::getModDestinationMenuTexts (selectedTabName);
    // Ids start at 1, as 0 means no selection in a ComboBox. The id is also what is stored and
    // reported as the destination.
    for (int i = 0; i < texts.size(); ++i)
        destinationBox.addItem (texts[i], i + 1);
    // A provisional choice, so the menu is not blank. loadSelectedModSettings replaces it with the
    // tab's stored destination.
    if (destinationBox.getSelectedId() == 0)
        selectIdOrFirst (destinationBox, 1);
}

void ModOverlayPanel::loadSelectedModSettings()
{
    const auto index = getSelectedTabIndex();
    if (index < 0)
        return;

    // Restores the flag when the method ends, by whichever path.
    const juce::ScopedValueSetter<bool> loading (loadingSettings, true);
    const auto& settings = tabSettings[(size_t) index];
    // The order matters: the type menu is built from the selected category, so the stored type can
    // be selected only after both steps.
    selectIdOrFirst (categoryBox, settings.sourceCategory);
    populateModTypeMenuForSelectedCategory();
    selectIdOrFirst (typeBox, settings.sourceType);
    populateModDestinationMenuForSelectedTab();
    selectIdOrFirst (destinationBox, settings.destination);

    // Set silently, so loading a tab does not pass through the dead zone and rounding or report an
    // edit the user did not make.
    levelKnob.setValue (settings.level, juce::dontSendNotification);
    levelSlider.setValue (settings.level, juce::dontSendNotification);
    offsetKnob.setValue (settings.offset, juce::dontSendNotification);
    offsetSlider.setValue (settings.offset, juce::dontSendNotification);
    updateModValueDisplays();
}

void ModOverlayPanel::storeSelectedModSettings()
{
    const auto index = getSelectedTabIndex();
    if (loadingSettings || index < 0)
        return;

    auto& settings = tabSettings[(size_t) index];
    // An id of 0 means the box has no selection, as while the menus are still unfilled. The tab
    // then keeps its stored choice instead of receiving an invalid one.
    if (categoryBox.getSelectedId() >= 1)
        settings.sourceCategory = categoryBox.getSelectedId();
    if (typeBox.getSelectedId() >= 1)
        settings.sourceType = typeBox.getSelectedId();
    if (destinationBox.getSelectedId() >= 1)
        settings.destination = destinationBox.getSelectedId();
    // The knobs are the source for both amounts. The faders merely follow them and may briefly
    // hold a value that has not been rounded yet.
    settings.level = levelKnob.getValue();
    settings.offset = offsetKnob.getValue();
}

void ModOverlayPanel::notifyModSettingsChanged (const juce::String& field)
{
    if (loadingSettings || ! onModSettingsChanged)
        return;
    // The full set of values goes out with each report. The field name, "source", "destination",
    // "level" or "offset", tells which part was edited.
    onModSettingsChanged (selectedTabName, field, categoryBox.getSelectedId(), typeBox.getSelectedId(),
                          destinationBox.getSelectedId(), levelKnob.getValue(), offsetKnob.getValue());
}

void ModOverlayPanel::updateModEnableState()
{
    const auto index = getSelectedTabIndex();
    const auto enabled = index >= 0 && tabEnabled[(size_t) index];
    if (enabled)
    {
        // A colour set for this LED wins over the panel's default, which is used when the override
        // is empty.
        auto colourId = getA6LedColourOverride (enableLed);
        if (colourId.isEmpty())
            colourId = defaultLedColourId;
        enableLed.setImage (chooseA6LitLedImage (colourId, ledOnImage, ledRedImage, ledOrangeImage, ledWhiteImage));
    }
    else
    {
        enableLed.setImage (ledOffImage);
    }

    // A disabled tab just looks dimmed. Its menus, knobs and faders still work, so a route can be
    // set up before it is switched on.
    for (auto* box : { &categoryBox, &typeBox, &destinationBox })
        setModComboBoxActive (*box, enabled);
    setA6ValueBoxLabelColours (levelValueLabel, enabled);
    setA6ValueBoxLabelColours (offsetValueLabel, enabled);
}

juce::String ModOverlayPanel::formatPercent (double value)
{
    // The second test also avoids a minus sign on zero: -0.004 would otherwise print as "-0.00".
    // Infinite and NaN values are shown as zero too.
    if (! std::isfinite (value) || std::abs (value) < 0.005)
        return "0.00";
    return juce::String (value, 2);
}

void ModOverlayPanel::updateModValueDisplays()
{
    levelValueLabel.setText (formatPercent (levelKnob.getValue()), juce::dontSendNotification);
    offsetValueLabel.setText (formatPercent (offsetKnob.getValue()), juce::dontSendNotification);
}

void ModOverlayPanel::setModComboBoxActive (juce::ComboBox& box, bool active)
{
    box.setColour (juce::ComboBox::backgroundColourId, juce::Colour (active ? 0xffc9d900 : 0xff5f625d));
    box.setColour (juce::ComboBox::textColourId, juce::Colour (active ? 0xff1a2200 : 0xff242624));
    box.setColour (juce::ComboBox::outlineColourId, juce::Colour (active ? 0xff354000 : 0xff2f312f));
    box.setColour (juce::ComboBox::arrowColourId, juce::Colour (active ? 0xff1a2200 : 0xff242624));
}

void ModOverlayPanel::setAccentColour (juce::Colour colour)
{
    // An unchanged colour costs no repaint.
    if (colour == accentColour)
        return;
    accentColour = colour;
    closeButton.setColour (juce::TextButton::buttonColourId, colour);
    // The buttons hold their own copies of the colour, whereas paint reads accentColour directly
    // for the title bar.
    for (auto& button : tabButtons)
        button.setColour (juce::TextButton::buttonOnColourId, colour);
    repaint();
}

//==============================================================================
void ModOverlayPanel::paint (juce::Graphics& g)
{
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();
    g.setColour (juce::Colour (0xdd111111));
    g.fillRoundedRectangle (0.0f, 0.0f, w, h, 8.0f);

    g.setColour (accentColour);
    // From 42 pixels of height on, the bar is 30 high. At a height of 30 it is 18, and the outer
    // clamp holds it at 0 when the panel is lower than 12.
    g.fillRoundedRectangle (8.0f, 6.0f, juce::jmax (0.0f, w - 16.0f), juce::jmax (0.0f, juce::jmin (h, 42.0f) - 12.0f),
                            6.0f);

    g.setColour (juce::Colour (0xffc9c9c5));
    // At a height of 300 the body runs from 48 to 298, which leaves a dark edge of 2 below it. In
    // a very low panel its height stops at 0.
    g.fillRoundedRectangle (8.0f, 48.0f, juce::jmax (0.0f, w - 16.0f),
                            juce::jmax (0.0f, juce::jmax (h - 46.0f, 0.0f) - 4.0f), 6.0f);
}

void ModOverlayPanel::resized()
{
    // Leaves a margin of 16 on both sides. From here on, ch is the height not yet given away, and
    // each take lowers it.
    const auto cw = juce::jmax (0, getWidth() - 32);
    auto ch = juce::jmax (0, getHeight() - 20);

    // 1. Header.
    const auto hh = take (ch, 28);
    const auto closeRoom = juce::jmin (78, cw);
    place (titleLabel, 16, 7, cw - closeRoom, hh);
    // The button keeps its 78 pixels when there is less room and is shifted left by half of what
    // is missing, so that it overhangs evenly.
    place (closeButton, 16 + cw - closeRoom - (78 - closeRoom) / 2, 7 + (hh - 22) / 2, 78, 22);

    // 2. and 3. The tab grid: one row, or two (three and three for six tabs).
    const auto gap = take (ch, 12);
    const auto gridTop = 10 + hh + gap;
    const auto n = activeTabCount;
    const auto perFirstRow = n == 6 ? 3 : 5;
    // Rounds up to rows of five: seven tabs give (7 + 4) / 5 = 2 rows, with five and two. The
    // lower limit of 1 keeps room for one row even without tabs.
    const auto rows = n == 6 ? 2 : juce::jmax (1, (n + 4) / 5);
    // Rows are 30 high with 6 between them, and the last gap is taken off again: 30 for one row,
    // 66 for two.
    const auto gridHeight = take (ch, 36 * rows - 6);

    auto gridLeft = gridHeight;
    auto rowY = gridTop;
    const auto firstRowCount = juce::jmin (perFirstRow, n);
    int placed = 0;
    // The loop runs for two rows even if there is one. The second then has a count of 0, which
    // also guards the division by rowCount below.
    for (const auto rowCount : { firstRowCount, n - firstRowCount })
    {
        const auto rowHeight = take (gridLeft, 30);
        if (rowCount > 0)
        {
            // With a width of 600 and five tabs, (600 - 24) / 5 gives buttons of 115 pixels. The
            // pixel lost in the division stays free at the right.
            const auto nominal = (cw - 6 * (rowCount - 1)) / rowCount;
            auto x = 16;
            auto widthLeft = cw;
            for (int i = 0; i < rowCount; ++i)
            {
                // The counter runs on from the first row into the second, so the tabs appear in
                // the order of activeTabIndices.
                auto& button = tabButtons[(size_t) activeTabIndices[(size_t) placed++]];
                const auto width = take (widthLeft, nominal);
                place (button, x, rowY, width, rowHeight);
                x += width + take (widthLeft, 6);
            }
        }
        rowY += rowHeight + take (gridLeft, 6);
    }

    // 4. The lower area.
    const auto e = take (ch, 2);
    // At full size with one row of tabs this is 50 + 30 + 2 = 82. The remaining parts are placed
    // from here.
    const auto y0 = gridTop + gridHeight + e;

    // 5. The enable switch, at the right.
    place (enableLabel, cw - 100, y0 - 2, 68, 30);
    // Placed from the right: the content starts at 16, so its right edge lies at cw + 16, and
    // these offsets hold the switch there at any width.
    place (enableButton, cw - 20, y0 + 1, 24, 24);
    place (enableLed, cw + 1, y0 + 22, 18, 18);

    // 6. Columns.
    auto widthLeft = cw;
    auto x = 16;
    const auto sourceX = x;
    // The first three columns get a quarter of the width, up to a limit, and the destination gets
    // the rest. A width of 1000 gives 230, 210, 210 and, after three gaps of 14, 308. A width of
    // 600 gives 150 three times and 108.
    const auto sourceWidth = take (widthLeft, juce::jmin (cw / 4, 230));
    x += sourceWidth + take (widthLeft, 14);
    const auto levelX = x;
    const auto levelWidth = take (widthLeft, juce::jmin (cw / 4, 210));
    x += levelWidth + take (widthLeft, 14);
    const auto offsetX = x;
    const auto offsetWidth = take (widthLeft, juce::jmin (cw / 4, 210));
    x += offsetWidth + take (widthLeft, 14);
    const auto destinationX = x;
    const auto destinationWidth = widthLeft;

    // 7. Source column.
    {
        auto blockLeft = juce::jmin (ch, 104);
        // Starts the block 32 above the middle but keeps its 104 pixels inside the area. With y0
        // at 82, a height of 200 gives 150, while a height of 100 gives 82. The inner jmax stops
        // the upper limit from falling below the lower one, which jlimit does not allow.
        auto y = juce::jlimit (y0, juce::jmax (y0, y0 + ch - 104), y0 + ch / 2 - 32);
        const auto stack = [&] (juce::Component* component, int height)
        {
            const auto taken = take (blockLeft, height);
            // A null component stands for an empty gap, which uses up height like a widget but
            // places nothing.
            if (component != nullptr)
                place (*component, sourceX, y, sourceWidth, taken);
            y += taken;
        };
        stack (&categoryCaptionLabel, 16);
        stack (nullptr, 2);
        stack (&categoryBox, 30);
        stack (nullptr, 8);
        stack (&typeCaptionLabel, 16);
        stack (nullptr, 2);
        stack (&typeBox, 30);
        stack (nullptr, 2);
        stack (&sourceCaptionLabel, 22);
    }

    // 8. Level and offset columns.
    const auto middle = y0 + juce::jmax (ch - 8, 0) / 2;
    const auto layOutAmount = [&] (int columnX, int columnWidth, juce::Component& knob, juce::Component& fader,
                                   juce::Component& valueLabel, juce::Component& caption)
    {
        // Sizes and offsets are fixed and just the centre follows the column. The group reaches
        // from c - 98 to c + 95, which fits a column of 210. The knob and its caption share the
        // centre c - 64.
        const auto c = columnX + columnWidth / 2;
        place (knob, c - 92, middle - 24, 56, 56);
        // The one height here that follows the window: 188 for a ch of 200. It does not drop below
        // 56, so the fader can still be used in a low panel.
        place (fader, c - 23, y0 + 6, 46, juce::jmax (ch - 8, 60) - 4);
        place (valueLabel, c + 37, middle - 10, 58, 28);
        place (caption, c - 98, middle + 34, 68, 34);
    };
    layOutAmount (levelX, levelWidth, levelKnob, levelSlider, levelValueLabel, levelCaptionLabel);
    layOutAmount (offsetX, offsetWidth, offsetKnob, offsetSlider, offsetValueLabel, offsetCaptionLabel);

    // 9. Destination column.
    {
        auto blockLeft = juce::jmin (ch, 56);
        // The same clamping as in the source column, for a block of 56: the box of 30, a gap of 4
        // and the caption of 22. With y0 at 82 and a ch of 200 it starts at 174.
        auto y = juce::jlimit (y0, juce::jmax (y0, y0 + ch - 56), y0 + ch / 2 - 8);
        const auto boxHeight = take (blockLeft, 30);
        place (destinationBox, destinationX, y, destinationWidth, boxHeight);
        y += boxHeight + take (blockLeft, 4);
        // The caption comes last and gets what the box and the gap have left, so it is the first
        // to shrink when the height is short.
        place (destinationCaptionLabel, destinationX, y, destinationWidth, take (blockLeft, 22));
    }
}
