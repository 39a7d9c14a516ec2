/*
 * Wires and lays out the waveform controls of one oscillator and turns clicks and knob moves into
 * callbacks. Wave keys compute the state they ask for from the state members and leave those
 * members alone, so whoever handles the callback writes the new state back and then calls
 * updateLeds. The two knobs go through static snap functions before they report, and both those
 * paths and the wave keys stay silent while updatingFromCode is set. Presses on the knobs,
 * captions and value boxes arrive separately in mouseDown through mouse listeners. Layout is
 * fixed-size pixel work done from left to right, each section taking its strip from what the
 * previous one left.
 */
#include "panels/Osc1WavesPanel.h"

#include <tuple>

namespace
{
constexpr float osc1WavesCaptionFontHeight = 12.5f;
constexpr float modCaptionFontHeight = 11.5f;
constexpr float osc1WavesValueBoxFontHeight = 18.0f;

// The snap zones, in percent of the knob's travel.
constexpr double widthSnapDistance = 2.0;
constexpr double levelSnapLow = 48.0;
constexpr double levelSnapHigh = 52.0;
constexpr double levelCentre = 50.0;

// Where a knob moved by code counts as already there.
constexpr double knobTolerance = 0.001;
} // namespace

// Both inputs are held to 0..100 first, so a centre of 120 acts as 100 and a value of 98.5 then
// snaps to 100. With the centre at 50, 51.5 and 52.0 give 50 while 52.5 stays 52.5. Shift skips
// the snap but not the limits.
double Osc1WavesPanel::snapSquareWidth (double value, double centre, bool shiftHeld)
{
    const auto v = juce::jlimit (0.0, 100.0, value);
    const auto c = juce::jlimit (0.0, 100.0, centre);
    if (shiftHeld)
        return v;
    return std::abs (v - c) <= widthSnapDistance ? c : v;
}

// Both ends of the zone belong to it: 48.0 and 52.0 give 50, 47.99 passes through. Unlike the
// width version this does not limit the value, so it relies on the knob's own range for that.
double Osc1WavesPanel::snapSquareLevel (double value, bool shiftHeld)
{
    return ! shiftHeld && value >= levelSnapLow && value <= levelSnapHigh ? levelCentre : value;
}

Osc1WavesPanel::Osc1WavesPanel()
{
    squareLabel.setName ("SQR Label");
    squareButton.setName ("SQR Button");
    squareLed.setName ("SQR LED");
    waveModButton.setName ("Wave MOD Button");
    waveModLed.setName ("Wave MOD LED");
    waveModLabel.setName ("Wave MOD Label");
    squareWaveDisplay.setName ("Square Wave Display");
    widthKnob.setName ("Width Knob");
    widthLabel.setName ("Width Label");
    widthValueBox.setName ("Width Value Box");
    levelKnob.setName ("Level Knob");
    levelLabel.setName ("Level Label");
    levelValueBox.setName ("Level Value Box");
    sawLabel.setName ("SAW Label");
    sawPositiveButton.setName ("SAW Positive Button");
    sawNegativeButton.setName ("SAW Negative Button");
    sawPositiveLed.setName ("SAW Positive LED");
    sawNegativeLed.setName ("SAW Negative LED");
    sawPositiveLabel.setName ("SAW Positive Label");
    sawNegativeLabel.setName ("SAW Negative Label");
    triangleLabel.setName ("TRI Label");
    triangleButton.setName ("TRI Button");
    triangleLed.setName ("TRI LED");
    sineLabel.setName ("SINE Label");
    sineButton.setName ("SINE Button");
    sineLed.setName ("SINE LED");
    // Names and captions count from 1, while the index that onModClicked reports counts from 0.
    for (size_t i = 0; i < 3; ++i)
    {
        const auto prefix = "MOD " + juce::String (i + 1);
        modButtons[i].setName (prefix + " Button");
        modLeds[i].setName (prefix + " LED");
        modLabels[i].setName (prefix + " Label");
    }

    const std::pair<juce::Label*, const char*> captions[] = {
        { &squareLabel, "SQR" },   { &widthLabel, "WIDTH" },     { &levelLabel, "LEVEL" },
        { &sawLabel, "SAW" },      { &sawPositiveLabel, "POS" }, { &sawNegativeLabel, "NEG" },
        { &triangleLabel, "TRI" }, { &sineLabel, "SINE" },       { &waveModLabel, "MOD" },
    };
    for (const auto& [label, text] : captions)
        SectionPanelStyle::addCaption (*this, *label, text, osc1WavesCaptionFontHeight);

    // The keys carry no text of their own; the words next to them are the separate labels added
    // above.
    for (auto* button :
         { &squareButton, &waveModButton, &sawPositiveButton, &sawNegativeButton, &triangleButton, &sineButton })
    {
        addAndMakeVisible (*button);
        button->setButtonText ({});
    }
    for (auto* led : { &squareLed, &waveModLed, &sawPositiveLed, &sawNegativeLed, &triangleLed, &sineLed })
    {
        addAndMakeVisible (*led);
        led->setImagePlacement (juce::RectanglePlacement::stretchToFit);
    }

    for (size_t i = 0; i < 3; ++i)
    {
        addAndMakeVisible (modButtons[i]);
        modButtons[i].setButtonText ({});
        addAndMakeVisible (modLeds[i]);
        modLeds[i].setImagePlacement (juce::RectanglePlacement::stretchToFit);
        SectionPanelStyle::addCaption (*this, modLabels[i], "MOD " + juce::String (i + 1), modCaptionFontHeight);
        modLabels[i].setJustificationType (juce::Justification::centredLeft);
    }

    addAndMakeVisible (squareWaveDisplay);
    addAndMakeVisible (widthKnob);
    addAndMakeVisible (levelKnob);
    addAndMakeVisible (widthValueBox);
    addAndMakeVisible (levelValueBox);

    SectionPanelStyle::configureSlider (widthKnob, juce::Slider::RotaryHorizontalVerticalDrag, 0.0, 100.0, 0.01);
    SectionPanelStyle::configureSlider (levelKnob, juce::Slider::RotaryHorizontalVerticalDrag, 0.0, 100.0, 0.01);
    // No twin is passed, as these knobs have no fader beside them.
    widthKnob.configureCustomRange ("SQUARE WIDTH", nullptr);
    levelKnob.configureCustomRange ("SQUARE LEVEL", nullptr);

    SectionPanelStyle::styleValueBox (widthValueBox, osc1WavesValueBoxFontHeight);
    SectionPanelStyle::styleValueBox (levelValueBox, osc1WavesValueBoxFontHeight);

    // The panel listens to these children on top of their own mouse handling, so a press can be
    // reported while the knob still starts its drag. The false argument leaves out presses on
    // components nested inside them, for which mouseDown would find no match.
    juce::Component* const pressables[] = { &widthKnob, &widthLabel, &widthValueBox,
                                            &levelKnob, &levelLabel, &levelValueBox };
    for (auto* pressable : pressables)
        pressable->addMouseListener (this, false);

    // The click asks for the opposite of squareOn without changing it. Until the new state is
    // written back, a second click asks for the same thing again.
    squareButton.onClick = [this]
    {
        if (! updatingFromCode && onSquareToggled)
            onSquareToggled (! squareOn);
    };
    // A press on the key that is already active asks for off, and from either other state it asks
    // for positive. With sawState at 2 the request is 1 directly, with no step through 0, because
    // one number holds both polarities.
    sawPositiveButton.onClick = [this]
    {
        if (! updatingFromCode && onSawChanged)
            onSawChanged (sawState == 1 ? 0 : 1);
    };
    sawNegativeButton.onClick = [this]
    {
        if (! updatingFromCode && onSawChanged)
            onSawChanged (sawState == 2 ? 0 : 2);
    };
    triangleButton.onClick = [this]
    {
        if (! updatingFromCode && onTriangleToggled)
            onTriangleToggled (! triangleOn);
    };
    sineButton.onClick = [this]
    {
        if (! updatingFromCode && onSineToggled)
            onSineToggled (! sineOn);
    };
    widthKnob.onValueChange = [this] { handleWidthChange(); };
    levelKnob.onValueChange = [this] { handleLevelChange(); };

    // The MOD keys open the modulation overlay: an action, reported whatever
    // the updating flag says.
    waveModButton.onClick = [this]
    {
        if (onModClicked)
            onModClicked (pulseWidthModIndex);
    };
    // The index is captured by value because the handler runs long after the loop has ended. It
    // stays within 0..2 and so never collides with pulseWidthModIndex.
    for (size_t i = 0; i < 3; ++i)
        modButtons[i].onClick = [this, i]
        {
            if (onModClicked)
                onModClicked (static_cast<int> (i));
        };
}

Osc1WavesPanel::~Osc1WavesPanel() = default;

// Snaps the width and pulls the knob along, then reports. With the centre at 50, a knob moved to
// 51.2 goes to 50 and 50 is reported. The knob is corrected even when no callback is set, and
// before the callback runs, so a handler that reads the knob finds it already moved.
void Osc1WavesPanel::handleWidthChange()
{
    if (updatingFromCode)
        return;
    // An empty isShiftDown counts as Shift not held; calling it without the test would throw.
    const auto width = snapSquareWidth (widthKnob.getValue(), squareWidthCentre, isShiftDown && isShiftDown());
    // Moving the knob without a notification keeps this handler from being entered again. The
    // tolerance skips the write when the difference is only floating-point noise.
    if (std::abs (width - widthKnob.getValue()) > knobTolerance)
        widthKnob.setValue (width, juce::dontSendNotification);
    if (onWidthChanged)
        onWidthChanged (width);
}

void Osc1WavesPanel::handleLevelChange()
{
    if (updatingFromCode || ! onLevelChanged)
        return;
    // The knob stays where the player left it; only the report snaps.
    onLevelChanged (snapSquareLevel (levelKnob.getValue(), isShiftDown && isShiftDown()));
}

// Writing a state member does not change its LED by itself, so this has to run after each change.
// Both saw LEDs come from the one sawState and can't be lit together; any value other than 1 or 2
// leaves both dark.
void Osc1WavesPanel::updateLeds()
{
    showLed (squareLed, squareOn);
    showLed (waveModLed, waveModLedOn);
    showLed (sawPositiveLed, sawState == 1);
    showLed (sawNegativeLed, sawState == 2);
    showLed (triangleLed, triangleOn);
    showLed (sineLed, sineOn);
    for (size_t i = 0; i < 3; ++i)
        showLed (modLeds[i], modLedOn[i]);
}

// Runs for the registered children as well as for presses on the panel's own background, so
// originalComponent decides which it was. A press on anything else matches neither group and is
// ignored. There is no updatingFromCode test here, as a press comes from the user.
void Osc1WavesPanel::mouseDown (const juce::MouseEvent& event)
{
    const auto* pressed = event.originalComponent;
    if (pressed == &widthKnob || pressed == &widthLabel || pressed == &widthValueBox)
    {
        if (onWidthClicked)
            onWidthClicked();
    }
    else if (pressed == &levelKnob || pressed == &levelLabel || pressed == &levelValueBox)
    {
        if (onLevelClicked)
            onLevelClicked();
    }
}

void Osc1WavesPanel::resized()
{
    const auto height = getHeight();
    const auto header = juce::jmin (height, 15);
    auto area = getLocalBounds();

    // Left column: SQR key and LED, then the pulse-width MOD key, LED and caption.
    auto left = area.removeFromLeft (54);
    const auto columnWidth = left.getWidth();
    // Each call cuts its row off the top of left, so the order of the calls below is the order on
    // screen. The column starts at x 0, which is why no left.getX() is added. A shift of 18 moves
    // an LED from the middle to the lower right of its key: x is (54 - 18) / 2 + 18 = 36, against
    // 15..39 for the key.
    const auto placeInRow = [&left, columnWidth] (juce::Component& child, int rowHeight, int size, int shift)
    {
        const auto row = left.removeFromTop (rowHeight);
        child.setBounds ((columnWidth - size) / 2 + shift, row.getY() + (row.getHeight() - size) / 2, size, size);
    };
    squareLabel.setBounds (left.removeFromTop (header));
    placeInRow (squareButton, 28, 24, 0);
    placeInRow (squareLed, 24, 18, 18);
    placeInRow (waveModButton, 26, 24, 0);
    placeInRow (waveModLed, 20, 18, 18);
    waveModLabel.setBounds (left.removeFromTop (16));

    area.removeFromLeft (2);

    // Square section: the picture, then WIDTH over LEVEL.
    const auto remaining = area.getWidth();
    // Leaves 250 pixels for the saw, triangle and sine sections, but takes at least 190 itself and
    // never more than there is. A panel 500 wide has 444 remaining, so this section gets 194. At
    // 400 wide it gets 190 of 344, and the 154 left are less than the 84 + 42 + 42 the others ask
    // for, so the sine section shrinks to 28.
    auto square = area.removeFromLeft (juce::jmin (remaining, juce::jmax (190, remaining - 250)));
    const auto displayColumn = square.removeFromLeft (74);
    squareWaveDisplay.setBounds (displayColumn.getX() + (displayColumn.getWidth() - 72) / 2, (height - 72) / 2, 72, 72);
    square.removeFromLeft (2);
    const auto knobColumn = square.removeFromLeft (42);
    const auto valueColumn = square.removeFromLeft (54);
    // Knob and value box are centred in the band, and the caption hangs below the knob, 10 pixels
    // wider on each side. In a 56 pixel band at y 0 the knob covers 14..42 and the caption 42..58,
    // which ends exactly where the second band begins after its gap of 2.
    const auto placeBand = [&knobColumn, &valueColumn] (int y, int bandHeight, juce::Slider& knob, juce::Label& caption,
                                                        juce::Label& valueBox)
    {
        const auto knobBounds = juce::Rectangle<int> (knobColumn.getX(), y, knobColumn.getWidth(), bandHeight)
                                    .withSizeKeepingCentre (28, 28);
        knob.setBounds (knobBounds);
        caption.setBounds (knobBounds.getX() - 10, knobBounds.getBottom(), knobBounds.getWidth() + 20, 16);
        valueBox.setBounds (juce::Rectangle<int> (valueColumn.getX(), y, valueColumn.getWidth(), bandHeight)
                                .withSizeKeepingCentre (54, 26));
    };
    const auto topBand = juce::jmin (height, 56);
    placeBand (0, topBand, widthKnob, widthLabel, widthValueBox);
    // Limiting the gap to the height that is left keeps the second band's height from going
    // negative. At a panel height of 57 the gap is 1 and the band height 0.
    const auto bandGap = juce::jmin (height - topBand, 2);
    placeBand (topBand + bandGap, juce::jmin (height - topBand - bandGap, 56), levelKnob, levelLabel, levelValueBox);

    // Saw section: POS and NEG columns, keys shifted left, LEDs right.
    const auto buttonRow = juce::jmin (height - header, 26);
    const auto buttonY = header + (buttonRow - 24) / 2;
    const auto ledRowY = header + buttonRow;
    const auto ledRow = juce::jmin (height - header - buttonRow, 20);
    const auto ledY = ledRowY + (ledRow - 18) / 2;

    auto saw = area.removeFromLeft (84);
    const auto positive = saw.removeFromLeft (42);
    const auto negative = saw.removeFromLeft (42);
    sawPositiveButton.setBounds (positive.getX() + (positive.getWidth() - 24) / 2 - 12, buttonY, 24, 24);
    sawNegativeButton.setBounds (negative.getX() + (negative.getWidth() - 24) / 2 - 12, buttonY, 24, 24);
    // Spans from the left edge of POS to the right edge of NEG, so both keys must be placed first.
    sawLabel.setBounds (sawPositiveButton.getX(), 0, sawNegativeButton.getRight() - sawPositiveButton.getX(), header);
    sawPositiveLed.setBounds (positive.getX() + (positive.getWidth() - 18) / 2 + 6, ledY, 18, 18);
    sawNegativeLed.setBounds (negative.getX() + (negative.getWidth() - 18) / 2 + 6, ledY, 18, 18);
    sawPositiveLabel.setBounds (sawPositiveLed.getX() - 28, ledRowY, 28, 18);
    sawNegativeLabel.setBounds (sawNegativeLed.getX() + 16, ledRowY, 30, 18);

    // The order of the entries is the order on screen, since each takes the next 42 pixels. The
    // first entry spells out the tuple type, from which the type of the list is deduced.
    for (auto [caption, button, led] : { std::tuple<juce::Label*, juce::Button*, juce::ImageComponent*> {
                                             &triangleLabel, &triangleButton, &triangleLed },
                                         { &sineLabel, &sineButton, &sineLed } })
    {
        const auto section = area.removeFromLeft (42);
        caption->setBounds (section.getX(), 0, section.getWidth(), header);
        button->setBounds (section.getX() + (section.getWidth() - 24) / 2, buttonY, 24, 24);
        led->setBounds (section.getX() + (section.getWidth() - 18) / 2 + 18, ledY, 18, 18);
    }

    // Everything below belongs to the numbered keys, so other layout has to stay above this
    // return. Setting the flag moves nothing until resized runs again.
    if (! showNumberedModButtons)
        return;
    const auto modY = header + buttonRow + ledRow + 14;
    // The outer two keys line up with the POS and SINE keys and the middle one sits halfway, so
    // those bounds must already be set. With the saw section at x 250 the centres are 259, 328 and
    // 397.
    const auto first = sawPositiveButton.getBounds().getCentreX();
    const auto last = sineButton.getBounds().getCentreX();
    const int centres[] = { first, (first + last) / 2, last };
    for (size_t i = 0; i < 3; ++i)
    {
        modButtons[i].setBounds (centres[i] - 12, modY, 24, 24);
        modLabels[i].setBounds (centres[i] + 12, modY, 46, 18);
        modLeds[i].setBounds (centres[i] + 9, modY + 23, 18, 18);
    }
}
