/*
 * Builds the widgets for one parameter row, turns clicks and drags into value changes, and places
 * everything on resize. The row's kind decides which value widgets are created, while its id and
 * page decide its height and layout. Widget callbacks lead to commitRawValue or
 * setDisplayValueFromUser, and those that change a value stay quiet while updatingFromCode is set.
 * The layouts hand out width from what is left, so a narrow control squeezes its cells towards 0
 * instead of giving negative sizes.
 */
#include "widgets/ParameterControl.h"

#include <cstring>

// Structure and layout of the parameter control: construction, the mouse
// and the five layouts.

namespace
{
bool idIs (const A6ParameterInfo& info, const char* id)
{
    return std::strcmp (info.id, id) == 0;
}

bool idStartsWith (const A6ParameterInfo& info, const char* prefix)
{
    // The callers' prefixes end in a dot, so "filter1." does not match an id beginning
    // "filter10.", and "postfilter." is not taken for a filter row.
    return std::strncmp (info.id, prefix, std::strlen (prefix)) == 0;
}

bool isKind (const A6ParameterInfo& info, A6ParameterKind kind)
{
    return info.kind == static_cast<int> (kind);
}

bool isFilterFrequencyRow (const A6ParameterInfo& info)
{
    return idIs (info, "filter1.frequency") || idIs (info, "filter2.frequency");
}

bool isFilterRow (const A6ParameterInfo& info)
{
    return idStartsWith (info, "filter1.") || idStartsWith (info, "filter2.");
}

bool isPreFilterSourceSelector (const A6ParameterInfo& info)
{
    return idIs (info, "postfilter.noiseext");
}

// Sizes below 0 become 0; positions may lie outside the control.
void place (juce::Component& component, int x, int y, int width, int height)
{
    component.setBounds (x, y, juce::jmax (0, width), juce::jmax (0, height));
}

// A widget of `size` centred in a cell of `cellWidth` from x, truncating.
int centredIn (int x, int cellWidth, int size)
{
    // A 22 pixel widget in a 24 pixel cell sits 1 pixel in. In a cell of 10 the offset is -6, so
    // the widget keeps its size and sticks out on both sides.
    return x + (cellWidth - size) / 2;
}

void setBoldFont (juce::Label& label, float height)
{
    const juce::Font font (height, juce::Font::bold);
    // The layouts call this on each resize, so a font that is already right is left alone.
    if (label.getFont() != font)
        label.setFont (font);
}

void styleLed (juce::ImageComponent& led)
{
    led.setImagePlacement (juce::RectanglePlacement::stretchToFit);
}
} // namespace

//==============================================================================
void ParameterControl::ValueSlider::mouseDown (const juce::MouseEvent& event)
{
    // Remembered for the whole gesture: the drag and release must be judged by the press that
    // began it, since the modifier keys may change in between. Otherwise the slider could get a
    // drag or release without its mouseDown.
    popupPress = isA6PopupMenuClick (event.mods);
    if (! popupPress)
        juce::Slider::mouseDown (event);
}

void ParameterControl::ValueSlider::mouseDrag (const juce::MouseEvent& event)
{
    if (! popupPress)
        juce::Slider::mouseDrag (event);
}

void ParameterControl::ValueSlider::mouseUp (const juce::MouseEvent& event)
{
    if (! popupPress)
        juce::Slider::mouseUp (event);
    // Cleared only after the test above, so that the release of a popup press is swallowed too.
    popupPress = false;
}

void ParameterControl::ValueSlider::mouseDoubleClick (const juce::MouseEvent& event)
{
    // Looks at the event itself, because JUCE reports a double click after the mouseUp that has
    // already cleared popupPress.
    if (! isA6PopupMenuClick (event.mods))
        juce::Slider::mouseDoubleClick (event);
}

//==============================================================================
ParameterControl::ParameterControl (const A6ParameterInfo& row, double squareWidthCenterToUse)
    : info (row)
    , normalDisplayMin (row.displayMin)
    , normalDisplayMax (row.displayMax)
    , activeDisplayMin (A6ControlValues::rowDisplayBounds (row).lower)
    , activeDisplayMax (A6ControlValues::rowDisplayBounds (row).upper)
    , squareWidthCenter (squareWidthCenterToUse)
{
    // The order counts: setUpKindWidgets also installs the slider ranges, so they are in place
    // before the starting value is set at the end. A juce::Slider holds values to its current
    // range.
    setUpHeldScales();
    setUpNameLabel();
    setUpKindWidgets();
    setUpCommonWidgets();
    setImmediateSendMode (false);
    installWidgetCallbacks();

    // The starting value: a continuous control at a neutral display value,
    // every other kind at its default raw.
    setRawValueFromDisplayValue (A6ControlValues::getStartingDisplayValue (info, squareWidthCenter));
}

ParameterControl::~ParameterControl() = default;

void ParameterControl::setUpNameLabel()
{
    addAndMakeVisible (nameLabel);
    nameLabel.setText (info.name, juce::dontSendNotification);
    nameLabel.setJustificationType (juce::Justification::centredLeft);
    nameLabel.setColour (juce::Label::textColourId, textColour);
    nameLabel.setTooltip ("NRPN: " + juce::String (info.nrpn) + "\nID: " + info.id
                          + "\nRaw range: " + juce::String (info.rawMin) + " to " + juce::String (info.rawMax));
}

void ParameterControl::setUpKindWidgets()
{
    // Only the widgets of the row's own kind become children here. The others stay members without
    // a parent, so a layout can give them bounds without making them appear.
    switch (static_cast<A6ParameterKind> (info.kind))
    {
        case A6ParameterKind::continuous:
            for (auto* widget : { &knob, &slider })
            {
                addAndMakeVisible (*widget);
                widget->setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
                // Holding shift during a drag swaps between the normal and the velocity-based
                // mode.
                widget->setVelocityModeParameters (0.2, 1, 0.05, true, juce::ModifierKeys::shiftModifier);
                // Presses on the knob or slider go to that widget, not to this control. Listening
                // to them lets mouseDown below select the row and open the range popup there as
                // well.
                widget->addMouseListener (this, false);
            }
            knob.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
            slider.setSliderStyle (juce::Slider::LinearHorizontal);
            installWidgetRanges();
            break;

        case A6ParameterKind::enumButtons:
            sawModeButton.setButtonText ({});
            // Added hidden, like the LEDs and labels that follow; layoutGeneralRow gives them a
            // place only in sawLedMode.
            addChildComponent (sawModeButton);
            for (auto* led : { &sawPositiveLed, &sawNegativeLed })
            {
                styleLed (*led);
                addChildComponent (*led);
            }
            for (auto [label, text] :
                 { std::pair { &sawPositiveLabel, "POS" }, std::pair { &sawNegativeLabel, "NEG" } })
            {
                label->setText (text, juce::dontSendNotification);
                label->setColour (juce::Label::textColourId, textColour);
                label->setJustificationType (juce::Justification::centredLeft);
                addChildComponent (*label);
            }
            // Held to 0..3, so a row with five choices shows the first three. layoutGeneralRow
            // uses the same limit, and the two must stay in step.
            for (int i = 0; i < juce::jlimit (0, 3, info.choiceCount); ++i)
            {
                auto& button = choiceButtons[(size_t) i];
                button.setButtonText (info.choices[(size_t) i].label);
                button.setColour (juce::TextButton::buttonColourId, buttonColour);
                button.setColour (juce::TextButton::buttonOnColourId, buttonOnColour);
                button.setColour (juce::TextButton::textColourOffId, juce::Colours::white);
                button.setColour (juce::TextButton::textColourOnId, juce::Colours::black);
                addAndMakeVisible (button);
            }
            break;

        case A6ParameterKind::momentaryButton:
            momentaryButton.setButtonText (info.name);
            addAndMakeVisible (momentaryButton);
            break;

        case A6ParameterKind::toggle:
        case A6ParameterKind::latchedButton:
            toggleButton.setButtonText (info.name);
            toggleButton.setColour (juce::ToggleButton::tickColourId, buttonOnColour);
            addAndMakeVisible (toggleButton);
            // The LED and caption start hidden beside the plain toggle button; ledToggleMode
            // selects the layout that places the LED.
            styleLed (toggleLed);
            addChildComponent (toggleLed);
            toggleCaption.setText (info.name, juce::dontSendNotification);
            toggleCaption.setJustificationType (juce::Justification::centredLeft);
            toggleCaption.setColour (juce::Label::textColourId, textColour);
            addChildComponent (toggleCaption);
            break;
    }
}

void ParameterControl::setUpCommonWidgets()
{
    addAndMakeVisible (valueLabel);
    valueLabel.setJustificationType (juce::Justification::centredRight);
    valueLabel.setColour (juce::Label::textColourId, textColour);
    setBoldFont (valueLabel, 13.5f);

    addAndMakeVisible (sendButton);

    modButton.setButtonText ({});
    // The MOD widgets exist on every row but start hidden. resized hides them again, and
    // layoutFilterModCluster is what brings them up.
    addChildComponent (modButton);
    modCaption.setText ("MOD", juce::dontSendNotification);
    modCaption.setColour (juce::Label::textColourId, textColour);
    modCaption.setJustificationType (juce::Justification::centred);
    setBoldFont (modCaption, 12.0f);
    addChildComponent (modCaption);
    styleLed (modLed);
    addChildComponent (modLed);

    sourceCycleButton.setButtonText ({});
    addChildComponent (sourceCycleButton);
    for (auto& led : sourceLeds)
    {
        styleLed (led);
        addChildComponent (led);
    }
    const std::array<const char*, 3> sourceTexts { "OSC 1 SINE", "OSC 2 SINE", "RING MOD" };
    // Index i means the same source in the LEDs, the labels, the texts and the offset tables of
    // layoutPreFilterSourceSelector.
    for (size_t i = 0; i < sourceLabels.size(); ++i)
    {
        auto& label = sourceLabels[i];
        label.setText (sourceTexts[i], juce::dontSendNotification);
        label.setColour (juce::Label::textColourId, textColour);
        setBoldFont (label, 11.0f);
        label.setJustificationType (juce::Justification::centredLeft);
        addChildComponent (label);
    }
}

void ParameterControl::installWidgetCallbacks()
{
    // Setting a widget from code can fire its callback as well. The flag keeps such an update from
    // being taken for a user edit and committed again. The second argument is true for the knob
    // and false for the slider.
    knob.onValueChange = [this]
    {
        if (! updatingFromCode)
            setDisplayValueFromUser (knob.getValue(), true);
    };
    slider.onValueChange = [this]
    {
        if (! updatingFromCode)
            setDisplayValueFromUser (slider.getValue(), false);
    };
    toggleButton.onClick = [this]
    {
        // JUCE has flipped the toggle before onClick runs, so the state read here is the new one.
        if (! updatingFromCode)
            commitRawValue (toggleButton.getToggleState() ? info.onRaw : info.offRaw);
    };
    for (size_t i = 0; i < choiceButtons.size(); ++i)
        choiceButtons[i].onClick = [this, i]
        {
            // The callback is installed on each button, also those without a choice, so the index
            // is checked before the choice is read.
            if (! updatingFromCode && (int) i < info.choiceCount)
                commitRawValue (info.choices[i].raw);
        };
    sawModeButton.onClick = [this]
    {
        // The button holds no state of its own; the next value is worked out from the current raw
        // value, so each click moves one step on.
        if (! updatingFromCode)
            commitRawValue (A6ControlValues::nextSawModeRaw (getCurrentRaw()));
    };
    momentaryButton.onClick = [this]
    {
        // A click commits the on value only; the release has no callback that commits the off
        // value.
        if (! updatingFromCode)
            commitRawValue (info.onRaw);
    };
    modButton.onClick = [this]
    {
        // Changes no value itself, so it needs no updatingFromCode check; the owner decides what
        // the click does.
        if (onModButtonClicked)
            onModButtonClicked (info);
    };
    sourceCycleButton.onClick = [this]
    {
        if (! updatingFromCode)
            commitRawValue (A6ControlValues::nextSourceCycleRaw (getCurrentRaw()));
    };
    sendButton.onClick = [this] { sendCurrentValue(); };
}

//==============================================================================
void ParameterControl::mouseDown (const juce::MouseEvent& event)
{
    // Children count as well, so a press on a component nested in the knob or slider belongs to
    // that widget.
    const auto isWithin = [] (const juce::Component* component, const juce::Component& widget)
    { return component != nullptr && (component == &widget || widget.isParentOf (component)); };

    if (isA6PopupMenuClick (event.mods))
    {
        for (auto* widget : { static_cast<juce::Component*> (&knob), static_cast<juce::Component*> (&slider) })
            if (isWithin (event.eventComponent, *widget) || isWithin (event.originalComponent, *widget))
            {
                // A popup click on the knob or slider opens the range popup and does not select
                // the row. Anywhere else in the row it falls through and selects like a plain
                // click.
                showCustomRangePopup (*widget);
                return;
            }
    }

    if (onSelected)
        onSelected (info, getCurrentRaw());
}

int ParameterControl::getPreferredHeight() const
{
    if (isPreFilterMixLevelControl() || isPreFilterSourceSelector (info))
        return 77;
    // Must come before the general filter test: the frequency ids start with the same prefixes and
    // would otherwise get 46, too low for their 62 pixel knob.
    if (isFilterFrequencyRow (info))
        return 78;
    if (isFilterRow (info))
        return 46;
    return isKind (info, A6ParameterKind::continuous) ? 56 : 40;
}

bool ParameterControl::isPreFilterMixLevelControl() const
{
    if (info.page != 3 || ! isKind (info, A6ParameterKind::continuous))
        return false;
    // The source selector's id starts with "postfilter." too, so it has to be ruled out by name.
    return idStartsWith (info, "prefilter.")
           || (idStartsWith (info, "postfilter.") && ! isPreFilterSourceSelector (info));
}

void ParameterControl::layoutWideBoldControlLabel (juce::Rectangle<int> knobBounds, int labelWidth, float fontSize)
{
    // Centred under the knob where the control has room on its left; else
    // from the control's left edge, so the caption is never cut.
    const auto width = juce::jmax (0, labelWidth);
    // A knob at x 8, 62 wide, has its centre at 39. A caption of 124 would start at -23, so it is
    // placed at 0 and aligned left instead.
    const auto centredX = knobBounds.getX() + knobBounds.getWidth() / 2 - width / 2;
    const auto y = knobBounds.getBottom() + 1;
    // The height is what remains below the knob, at most 16 and never negative, so the caption
    // ends inside the control.
    place (nameLabel, juce::jmax (0, centredX), y, juce::jmin (width, getWidth()), juce::jlimit (0, 16, getHeight() - y));
    nameLabel.setJustificationType (centredX < 0 ? juce::Justification::centredLeft : juce::Justification::centred);
    setBoldFont (nameLabel, fontSize);
    nameLabel.toFront (false);
}

void ParameterControl::layoutFilterModCluster (int x, int y)
{
    modButton.setButtonText ({});
    modCaption.setText ("MOD", juce::dontSendNotification);
    modCaption.setColour (juce::Label::textColourId, textColour);
    modCaption.setJustificationType (juce::Justification::centredLeft);
    setBoldFont (modCaption, 12.0f);

    // The cluster is 82 wide and 24 high: the button, a 4 pixel gap, the caption, another 4 and
    // the LED, which is set 3 pixels down to centre its 18 in the 24.
    place (modButton, x, y, 24, 24);
    place (modCaption, x + 28, y, 32, 24);
    place (modLed, x + 64, y + 3, 18, 18);
    for (auto* component : { static_cast<juce::Component*> (&modButton), static_cast<juce::Component*> (&modCaption),
                             static_cast<juce::Component*> (&modLed) })
    {
        // resized has just hidden these three, so they must be shown again each time.
        component->setVisible (true);
        component->toFront (false);
    }
}

//==============================================================================
void ParameterControl::resized()
{
    // Start from a clean slate: whatever only some layouts use is hidden first, and the chosen
    // layout shows what it needs.
    for (auto* component :
         { static_cast<juce::Component*> (&modButton), static_cast<juce::Component*> (&modCaption),
           static_cast<juce::Component*> (&modLed), static_cast<juce::Component*> (&sourceCycleButton) })
        component->setVisible (false);
    for (auto& led : sourceLeds)
        led.setVisible (false);
    for (auto& label : sourceLabels)
        label.setVisible (false);

    // The tests run from the narrowest to the widest. A frequency row is also a filter row, so it
    // must be caught first.
    if (isPreFilterSourceSelector (info))
        layoutPreFilterSourceSelector();
    else if (isPreFilterMixLevelControl())
        layoutPreFilterMixLevel();
    else if (isFilterFrequencyRow (info))
        layoutFilterFrequency();
    else if (isFilterRow (info))
        layoutFilterRow();
    else
        layoutGeneralRow();
}

void ParameterControl::layoutPreFilterSourceSelector()
{
    const auto w = getWidth();
    const auto h = getHeight();
    // Empty bounds take these widgets out of sight without touching their visible flags.
    for (auto* component : { static_cast<juce::Component*> (&sendButton), static_cast<juce::Component*> (&valueLabel),
                             static_cast<juce::Component*> (&knob), static_cast<juce::Component*> (&slider) })
        component->setBounds ({});

    nameLabel.setText ("PRE-FILTER\nSOURCE", juce::dontSendNotification);
    nameLabel.setColour (juce::Label::textColourId, textColour);
    nameLabel.setJustificationType (juce::Justification::centred);
    setBoldFont (nameLabel, 12.0f);

    // With 200 x 77 the cell is 76 wide, the button lies at (36, 11) and the caption at (10, 36).
    // Both are centred on x = 48.
    const auto a = juce::jmin (w, 76);
    place (sourceCycleButton, a / 2 - 2, (h - 55) / 2, 24, 24);
    sourceCycleButton.setVisible (true);
    place (nameLabel, 10, sourceCycleButton.getBottom() + 1, a, 30);

    // Continuing with 200 x 77: b is 2, c 122 and d 14, which puts the LEDs at x 88 and the labels
    // at x 106 with a width of 82.
    const auto b = juce::jmin (w - a, 2);
    const auto c = w - a - b;
    const auto d = juce::jmin (c, 14);
    const auto ledX = a + b - (14 - d) / 2 + 10;
    const auto middle = h / 2;
    const auto e = juce::jmin (c, 100) - d;
    const auto g = juce::jmin (e, 4);
    const auto labelX = a + b + d + g + 10;
    const auto labelWidth = juce::jmin (e - g, 82);

    // Rows are 18 pixels apart around the middle. The LEDs start 2 pixels lower than the labels,
    // which centres 14 in 18.
    const std::array<int, 3> ledOffsets { -25, -7, 11 };
    const std::array<int, 3> labelOffsets { -27, -9, 9 };
    for (size_t i = 0; i < sourceLeds.size(); ++i)
    {
        place (sourceLeds[i], ledX, middle + ledOffsets[i], 14, 14);
        place (sourceLabels[i], labelX, middle + labelOffsets[i], labelWidth, 18);
        sourceLeds[i].setVisible (true);
        sourceLabels[i].setVisible (true);
    }

    layoutFilterModCluster (w - 110, h - 25);
}

void ParameterControl::layoutPreFilterMixLevel()
{
    const auto w = getWidth();
    const auto h = getHeight();
    sendButton.setBounds ({});

    const auto u = juce::jmin (w, 64);
    const auto knobX = (u - 38) / 2;
    // Keeps 18 pixels at the bottom for the caption. At the preferred height of 77 this leaves 59,
    // so the knob runs from y 10 to 48.
    const auto v = h < 19 ? 0 : h - 18;
    const auto knobY = (v - 38) / 2;
    place (knob, knobX, knobY, 38, 38);

    // Starts 10 pixels above the bottom strip, which is y 49 at height 77, just under the knob.
    place (nameLabel, knobX, v - 10, 106, juce::jmin (h - v, 18));
    nameLabel.setJustificationType (juce::Justification::centredLeft);
    setBoldFont (nameLabel, 12.5f);
    nameLabel.toFront (false);

    const auto e = juce::jmin (w - u, 2);
    const auto b = w - u - e;
    const auto c = juce::jmin (b, 58);
    // 6 above and 6 below make the 26 pixel label centred on the 38 pixel knob.
    place (valueLabel, w - c, knobY + 6, c, 26);

    // At height 77 the cluster runs from y 53 to 77, the very bottom. In a control 200 wide it
    // starts at x 98 while the caption reaches 119, so it has to be raised after the caption to
    // stay on top.
    layoutFilterModCluster (w - c + c / 2 - 73, knobY + 43);
    // The slider gets what lies between the knob cell and the value, less a gap of up to 6: with a
    // width of 300 that is 234 - 58 - 6 = 170.
    place (slider, u + e, knobY, b - c - juce::jmin (b - c, 6), 38);
}

void ParameterControl::layoutFilterFrequency()
{
    const auto w = getWidth();
    const auto h = getHeight();
    sendButton.setBounds ({});

    const auto u = juce::jmin (w, 78);
    // At the top (not centred 3 px up), so its caption ends inside the row.
    place (knob, (u - 62) / 2, juce::jmax (0, h - 62 - 17), 62, 62);
    // Uses the knob's final bounds, so the knob must be placed first. At height 78 the caption
    // starts at y 63 and gets the last 15 pixels.
    layoutWideBoldControlLabel (knob.getBounds(), 124, 12.5f);

    const auto c = juce::jmin (w - u, 1);
    const auto r = w - u - c;
    const auto a = juce::jmin (r, 64);
    // The label keeps its 64 pixels even when its cell is narrower: with 40 left it is centred on
    // them and sticks out 12 on each side.
    place (valueLabel, w - a - (64 - a) / 2, (h - 26) / 2, 64, 26);
    // At width 400 the slider runs from 79 to 331, 5 pixels short of the value at 336. It shares
    // the knob's top and height, so the two line up.
    place (slider, u + c, knob.getY(), r - a - juce::jmin (r - a, 5), 62);
}

void ParameterControl::layoutFilterRow()
{
    const auto w = getWidth();
    const auto h = getHeight();
    sendButton.setBounds ({});

    const auto u = juce::jmin (w, 40);
    // High enough (not centred 2 px up) for its caption to end inside the row.
    place (knob, (u - 28) / 2, juce::jmax (0, h - 28 - 17), 28, 28);
    // At the preferred height of 46 the knob lies from y 1 to 29 and the caption from 30 to 46,
    // filling the row exactly.
    layoutWideBoldControlLabel (knob.getBounds(), 116, 12.0f);

    // As in the frequency row, but without a gap after the knob cell: width 300 gives a slider of
    // 198 from x 40.
    const auto a = juce::jmin (w - u, 58);
    place (valueLabel, w - a - (58 - a) / 2, (h - 26) / 2, 58, 26);
    const auto r = w - u - a;
    place (slider, u, knob.getY(), r - juce::jmin (r, 4), 28);
}

void ParameterControl::layoutGeneralRow()
{
    const auto w = getWidth();
    const auto h = getHeight();
    const auto compact = w < 560;

    // The limits join without a jump: 324 / 3 is 108, the smallest name width, and a third stops
    // growing at 150 from a width of 450. The value width below does the same with 296 / 4 = 74.
    const auto nameWidth = compact ? (w < 324 ? 108 : juce::jmin (w / 3, 150)) : 210;
    auto valueWidth = compact ? (w < 296 ? 74 : juce::jmin (w / 4, 108)) : 175;
    const auto gap = compact ? 5 : 8;

    place (nameLabel, 0, 0, juce::jmin (w, nameWidth), h);
    auto x = juce::jmin (w, nameWidth);
    const auto nameGap = juce::jmin (w - x, gap);
    // From here on x is the left edge of the free space and b its width. The send button and value
    // are taken off the right end, and the kind's own widgets get the rest.
    auto b = w - x - nameGap;
    x += nameGap;

    const auto sendWidth = juce::jmin (b, compact ? 56 : 70);
    place (sendButton, w - sendWidth, 0, sendWidth, h);
    // The gap is limited to what is left, so b cannot fall below 0. At width 600 it goes from 382
    // to 304.
    b = b - sendWidth - juce::jmin (b - sendWidth, gap);

    valueWidth = juce::jmin (b, valueWidth);
    // Right-aligned in the free space: at width 600 it runs from 347 to 522, 8 pixels before the
    // send button at 530. That leaves b at 121 for the widgets below.
    place (valueLabel, x + b - valueWidth, 0, valueWidth, h);
    b = b - valueWidth - juce::jmin (b - valueWidth, gap);

    switch (static_cast<A6ParameterKind> (info.kind))
    {
        case A6ParameterKind::continuous:
        {
            const auto cell = juce::jmin (b, compact ? 44 : 56);
            const auto limit = compact ? 3 : 4;
            // At most a third of the cell on each side, so a tiny cell still leaves some knob: a
            // cell of 6 gives an inset of 2 and a knob 2 wide.
            const auto inset = juce::jmin (cell / 3, limit);
            const auto verticalInset = juce::jmin (h / 3, limit);
            place (knob, x + inset, verticalInset, juce::jmax (cell - 2 * inset, 0),
                   juce::jmax (h - 2 * verticalInset, 0));
            const auto knobGap = juce::jmin (b - cell, gap);
            // With b = 121 the cell takes 56 and the gap 8, which leaves a slider of 57.
            place (slider, x + cell + knobGap, 0, b - cell - knobGap, h);
            break;
        }

        case A6ParameterKind::toggle:
        case A6ParameterKind::latchedButton:
            if (! ledToggleMode)
            {
                place (toggleButton, x, 0, juce::jmin (b, compact ? 96 : 110), h);
            }
            else
            {
                // Both sizes leave room for the button, gap and LED cells together: 24 + 8 + 22 =
                // 54 of 62, or 24 + 5 + 22 = 51 of 56 when compact.
                b = juce::jmin (b, compact ? 56 : 62);
                const auto cell = juce::jmin (b, 24);
                place (toggleButton, centredIn (x, cell, 22), (h - 22) / 2, 22, 22);
                const auto ledGap = juce::jmin (b - cell, gap);
                const auto ledCell = juce::jmin (b - cell - ledGap, 22);
                place (toggleLed, centredIn (x + cell + ledGap, ledCell, 20), (h - 20) / 2, 20, 20);
            }
            break;

        case A6ParameterKind::enumButtons:
            if (! sawLedMode)
            {
                // Width goes to the buttons from left to right. With 121 free the first gets 76,
                // the second the 37 left after the gap, and the third 0.
                auto left = b;
                for (int i = 0; i < juce::jlimit (0, 3, info.choiceCount); ++i)
                {
                    const auto width = juce::jmin (left, compact ? 60 : 76);
                    place (choiceButtons[(size_t) i], x, 0, width, h);
                    x += width;
                    left -= width;
                    const auto buttonGap = juce::jmin (left, gap);
                    x += buttonGap;
                    left -= buttonGap;
                }
            }
            else
            {
                auto left = juce::jmin (b, compact ? 150 : 170);
                // Hands out at most what is left and lowers it, so the calls must follow the order
                // of the widgets on screen.
                const auto take = [&left] (int wanted)
                {
                    const auto taken = juce::jmin (left, wanted);
                    left -= taken;
                    return taken;
                };

                // In full width the cells and gaps add up to 152 of 170, and to 138 of 150 when
                // compact. With less room the last labels shrink to 0 first, while the button and
                // LEDs keep their fixed sizes.
                auto cell = take (24);
                place (sawModeButton, centredIn (x, cell, 22), (h - 22) / 2, 22, 22);
                x += cell + take (gap);

                cell = take (22);
                place (sawPositiveLed, centredIn (x, cell, 20), (h - 20) / 2, 20, 20);
                x += cell;
                auto labelWidth = take (compact ? 30 : 34);
                place (sawPositiveLabel, x, 0, labelWidth, h);
                x += labelWidth + take (gap);

                cell = take (22);
                place (sawNegativeLed, centredIn (x, cell, 20), (h - 20) / 2, 20, 20);
                x += cell;
                labelWidth = take (compact ? 30 : 34);
                place (sawNegativeLabel, x, 0, labelWidth, h);
            }
            break;

        case A6ParameterKind::momentaryButton:
            place (momentaryButton, x, 0, juce::jmin (b, compact ? 120 : 150), h);
            break;
    }
}
