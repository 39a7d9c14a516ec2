/*
 * Runs two panels: one for the linear FM, exponential FM and PWM amounts with their ASSIGN key,
 * and one for the hard and soft sync keys. In the first, a stored raw value picks a row of the
 * assign table, and that row's LED mask decides both which LEDs light and which amounts move
 * together. Knob and fader edits meet in setAmountValue, which moves all affected controls before
 * it reports any of them. Both ASSIGN and the sync keys change the panel's own state and LEDs
 * first and then call out. The static conversions between raw values, rows and selections touch no
 * panel state.
 */
#include "panels/Osc2ToOsc1FmPanel.h"

#include "data/params/A6NearestValue.h"
#include "style/A6Palette.h"

#include <bit>

namespace
{
constexpr float osc2ToOsc1FmCaptionFontHeight = 12.0f;
constexpr float osc2ToOsc1FmValueBoxFontHeight = 18.0f;
constexpr int highestAssignRow = static_cast<int> (Osc2ToOsc1FmPanel::osc2ToOsc1AssignStates.size()) - 1;

// Copies the raw values out of the state table at compile time for the nearest-value search. The
// order is kept, so an index found in this array is also a row of the table.
constexpr std::array<int, Osc2ToOsc1FmPanel::osc2ToOsc1AssignStates.size()> assignRawValues()
{
    std::array<int, Osc2ToOsc1FmPanel::osc2ToOsc1AssignStates.size()> raws {};
    for (size_t i = 0; i < raws.size(); ++i)
        raws[i] = Osc2ToOsc1FmPanel::osc2ToOsc1AssignStates[i].rawValue;
    return raws;
}
constexpr auto assignRaws = assignRawValues();

// The order matters: layout hands out groups from left to right in this order and gives the last
// one whatever is left, so pwm has to stay at the end. Linked edits are also reported in this
// order.
constexpr Osc2ToOsc1FmPanel::AmountTarget amountTargets[] = { Osc2ToOsc1FmPanel::AmountTarget::linearFm,
                                                              Osc2ToOsc1FmPanel::AmountTarget::exponentialFm,
                                                              Osc2ToOsc1FmPanel::AmountTarget::pwm };
} // namespace

//==============================================================================
int Osc2ToOsc1FmPanel::assignRowForRaw (int raw)
{
    // From the last row's value up everything reads as "all three", however
    // far the stored value lies from it.
    if (raw >= osc2ToOsc1AssignStates.back().rawValue)
        return highestAssignRow;
    return a6NearestValueIndex (assignRaws, raw);
}

int Osc2ToOsc1FmPanel::assignLedMaskForRaw (int raw)
{
    return osc2ToOsc1AssignStates[static_cast<size_t> (assignRowForRaw (raw))].ledMask;
}

// Steps from the row the value reads as, not from the value itself, and returns the exact raw
// value of the next row. A stored value lying between two rows is therefore back on a table value
// after one step. The last row wraps to the first.
int Osc2ToOsc1FmPanel::nextAssignRaw (int raw)
{
    const auto next = assignRowForRaw (raw) == highestAssignRow ? 0 : assignRowForRaw (raw) + 1;
    return osc2ToOsc1AssignStates[static_cast<size_t> (next)].rawValue;
}

// Gives the amounts that an edit of one of them moves. If the row lights linear FM and PWM, an
// edit of either moves both, while an edit of exponential FM moves only itself. The edited amount
// is part of the result in both cases.
int Osc2ToOsc1FmPanel::linkedAmountMask (int assignRaw, AmountTarget edited)
{
    const auto mask = assignLedMaskForRaw (assignRaw);
    // std::popcount accepts only unsigned types, hence the cast.
    const auto linked = (mask & assignBit (edited)) != 0 && std::popcount (static_cast<unsigned> (mask)) >= 2;
    return linked ? mask : assignBit (edited);
}

//==============================================================================
Osc2ToOsc1FmPanel::Osc2ToOsc1FmPanel()
{
    modButton.setName ("MOD Button");
    modLed.setName ("MOD LED");
    modLabel.setName ("MOD Label");
    linearFmKnob.setName ("Linear FM Amount Knob");
    linearFmSlider.setName ("Linear FM Amount Slider");
    linearFmLabel.setName ("Linear FM Amount Label");
    linearFmValueBox.setName ("Linear FM Amount Value Box");
    linearFmAssignLed.setName ("Linear FM Assign LED");
    exponentialFmKnob.setName ("Exponential FM Amount Knob");
    exponentialFmSlider.setName ("Exponential FM Amount Slider");
    exponentialFmLabel.setName ("Exponential FM Amount Label");
    exponentialFmValueBox.setName ("Exponential FM Amount Value Box");
    exponentialFmAssignLed.setName ("Exponential FM Assign LED");
    pwmKnob.setName ("PWM Amount Knob");
    pwmSlider.setName ("PWM Amount Slider");
    pwmLabel.setName ("PWM Amount Label");
    pwmValueBox.setName ("PWM Amount Value Box");
    pwmAssignLed.setName ("PWM Assign LED");
    assignButton.setName ("Assign Button");
    legacyAssignLedPlaceholder.setName ("Legacy Assign LED Placeholder");
    assignLabel.setName ("Assign Label");

    addAndMakeVisible (modButton);
    modButton.setButtonText ({});
    modButton.onClick = [this]
    {
        if (onModClicked)
            onModClicked();
    };
    addAndMakeVisible (modLed);
    modLed.setImagePlacement (juce::RectanglePlacement::stretchToFit);
    configureLabel (modLabel, "MOD");

    addAndMakeVisible (assignButton);
    assignButton.setButtonText ({});
    assignButton.onClick = [this] { handleAssignClick(); };
    // Added as a child without being made visible, and resized gives it no bounds.
    addChildComponent (legacyAssignLedPlaceholder);
    configureLabel (assignLabel, "ASSIGN");

    configureLabel (linearFmLabel, "LIN FM AMT");
    configureLabel (exponentialFmLabel, "EXP FM AMT");
    configureLabel (pwmLabel, "PWM AMT");

    // Knobs, faders, value boxes and LEDs are added in separate loops, which fixes the order of
    // the children. Where two overlap, the one added later is drawn in front.
    for (auto target : amountTargets)
    {
        auto& knob = amount (target).knob;
        addAndMakeVisible (knob);
        SectionPanelStyle::configureSlider (knob, juce::Slider::RotaryHorizontalVerticalDrag, 0.0, 100.0, 1.0);
    }
    for (auto target : amountTargets)
    {
        auto& slider = amount (target).slider;
        addAndMakeVisible (slider);
        SectionPanelStyle::configureSlider (slider, juce::Slider::LinearHorizontal, 0.0, 100.0, 1.0);
    }

    // Each knob is handed its own fader here, so the pairs must match those that amount returns.
    linearFmKnob.configureCustomRange ("LIN FM AMOUNT", &linearFmSlider);
    exponentialFmKnob.configureCustomRange ("EXP FM AMOUNT", &exponentialFmSlider);
    pwmKnob.configureCustomRange ("PWM AMOUNT", &pwmSlider);

    for (auto target : amountTargets)
    {
        auto& valueBox = amount (target).valueBox;
        addAndMakeVisible (valueBox);
        SectionPanelStyle::styleValueBox (valueBox, osc2ToOsc1FmValueBoxFontHeight);
    }
    for (auto target : amountTargets)
    {
        auto& led = amount (target).assignLed;
        addAndMakeVisible (led);
        led.setImagePlacement (juce::RectanglePlacement::stretchToFit);
    }

    for (auto target : amountTargets)
    {
        auto parts = amount (target);
        // The parts are references to the panel's members, so the captured knob and slider outlive
        // the local struct. The target is captured by value for the same reason: the loop variable
        // is gone when the handler runs.
        parts.knob.onValueChange = [this, target, &knob = parts.knob] { setAmountValue (target, knob.getValue()); };
        parts.slider.onValueChange = [this, target, &slider = parts.slider]
        { setAmountValue (target, slider.getValue()); };
    }

    // Fills the boxes from the knobs' starting values directly, without going through
    // setAmountValue, so nothing is reported during construction.
    for (auto target : amountTargets)
    {
        auto parts = amount (target);
        const auto value = parts.knob.getValue();
        parts.valueBox.setText (juce::String (value), juce::dontSendNotification);
        setA6ValueBoxLabelColours (parts.valueBox, std::abs (value) > 0.5);
    }
}

Osc2ToOsc1FmPanel::~Osc2ToOsc1FmPanel() = default;

// Bundles references to the controls and the callback of one amount, so the loops can treat all
// three alike. Linear FM leaves the switch and is returned at the end, which gives every path a
// result.
Osc2ToOsc1FmPanel::Amount Osc2ToOsc1FmPanel::amount (AmountTarget target)
{
    switch (target)
    {
        case AmountTarget::exponentialFm:
            return { exponentialFmKnob,     exponentialFmSlider,    exponentialFmLabel,
                     exponentialFmValueBox, exponentialFmAssignLed, onExponentialFmAmountChanged };
        case AmountTarget::pwm:
            return { pwmKnob, pwmSlider, pwmLabel, pwmValueBox, pwmAssignLed, onPwmAmountChanged };
        case AmountTarget::linearFm:
            break;
    }
    return {
        linearFmKnob, linearFmSlider, linearFmLabel, linearFmValueBox, linearFmAssignLed, onLinearFmAmountChanged
    };
}

void Osc2ToOsc1FmPanel::configureLabel (juce::Label& label, const juce::String& text)
{
    SectionPanelStyle::addCaption (*this, label, text, osc2ToOsc1FmCaptionFontHeight);
}

// Linked amounts take the same value and keep no offset between them. With linear FM and PWM
// linked, dragging linear FM to 40 puts both at 40, whatever PWM showed before, and then calls
// both callbacks with 40. An input of 120 is shown and reported as 100.
void Osc2ToOsc1FmPanel::setAmountValue (AmountTarget target, double value)
{
    const PanelUpdatingScope updating (updatingFromCode);
    const auto clamped = juce::jlimit (0.0, 100.0, value);
    // Worked out once, before any callback runs, so a callback that changes assignValue does not
    // alter which amounts this edit reports.
    const auto moved = linkedAmountMask (assignValue, target);
    const auto moves = [moved] (AmountTarget other) { return (moved & assignBit (other)) != 0; };

    for (auto other : amountTargets)
        if (moves (other))
        {
            auto parts = amount (other);
            setSingleAmountValue (clamped, parts.knob, parts.slider, parts.valueBox);
        }

    // If the flag was already up on entry, the change came from code: the controls have followed,
    // but nothing is reported.
    if (updating.wasAlreadyUpdating())
        return;
    // A second loop, so that the first callback already finds every linked control at its new
    // value. An empty callback is skipped and the others still run.
    for (auto other : amountTargets)
        if (moves (other))
            if (auto& callback = amount (other).callback)
                callback (clamped);
}

void Osc2ToOsc1FmPanel::setSingleAmountValue (double value, juce::Slider& knob, juce::Slider& slider,
                                              juce::Label& valueBox)
{
    const auto clamped = juce::jlimit (0.0, 100.0, value);
    // Both controls are set without notification; otherwise each would call setAmountValue again
    // through its onValueChange.
    knob.setValue (clamped, juce::dontSendNotification);
    slider.setValue (clamped, juce::dontSendNotification);
    // General notation: "100", "0", and a fraction such as "33.5" kept.
    valueBox.setText (juce::String (clamped), juce::dontSendNotification);
    setA6ValueBoxLabelColours (valueBox, value > 0.5);
}

void Osc2ToOsc1FmPanel::updateAssignLeds()
{
    const auto mask = assignLedMaskForRaw (assignValue);
    for (auto target : amountTargets)
        showLed (amount (target).assignLed, (mask & assignBit (target)) != 0);
}

void Osc2ToOsc1FmPanel::refreshLeds()
{
    showLed (modLed, modLedOn);
    updateAssignLeds();
}

// The stored value and the LEDs change before the report, so the callback sees the new state. The
// amounts stay as they are: newly linked ones become equal only at the next edit of one of them.
void Osc2ToOsc1FmPanel::handleAssignClick()
{
    assignValue = nextAssignRaw (assignValue);
    updateAssignLeds();
    // ASSIGN reports whatever the updating flag says.
    if (onAssignChanged)
        onAssignChanged (assignValue);
}

void Osc2ToOsc1FmPanel::resized()
{
    const auto width = getWidth();
    const auto rowHeight = juce::jmin (getHeight(), 42);
    auto area = getLocalBounds();

    const auto leftColumn = area.removeFromLeft (48).getWidth();
    // The key covers x 12..36 and y 8..32 at full column width. The LED is centred on it and then
    // moved by 18 both ways, to 33 and 29, so it overlaps the key's lower right corner.
    const juce::Rectangle<int> modButtonBounds (leftColumn / 2 - 12, 8, 24, 24);
    modButton.setBounds (modButtonBounds);
    modLed.setBounds (modButtonBounds.withSizeKeepingCentre (18, 18).translated (18, 18));
    modLabel.setBounds (modButtonBounds.getX() - 8, 45, modButtonBounds.getWidth() + 16, 18);

    area.removeFromLeft (8);
    const auto rightColumn = area.removeFromRight (60).getWidth();
    area.removeFromRight (8);
    // Two gaps of 8 come off before the division. A panel 600 wide leaves 476 here, so each group
    // gets 460 / 3 = 153.
    const auto groupWidth = juce::jmax (0, (area.getWidth() - 16) / 3);

    for (auto target : amountTargets)
    {
        // PWM takes all that remains, including the pixels lost in the division: 476 - 2 * (153 +
        // 8) = 154.
        auto group = target == AmountTarget::pwm ? area : area.removeFromLeft (groupWidth);
        if (target != AmountTarget::pwm)
            area.removeFromLeft (8);
        auto parts = amount (target);

        const auto x = group.getX(), g = group.getWidth();
        const auto knobStrip = juce::jmin (36, g);
        parts.knob.setBounds (x + (knobStrip - 34) / 2, (rowHeight - 34) / 2, 34, 34);
        auto rest = group.withTrimmedLeft (knobStrip);
        const auto valueStrip = rest.removeFromRight (54);
        parts.valueBox.setBounds (valueStrip.getX() + (valueStrip.getWidth() - 54) / 2, (rowHeight - 26) / 2, 54, 26);
        rest.removeFromRight (3);
        // The fader gets what the knob strip, the value box and the gap leave over. In a group of
        // 153 that is 153 - 36 - 54 - 3 = 60.
        parts.slider.setBounds (rest.getX(), (rowHeight - 34) / 2, rest.getWidth(), 34);

        // Caption and assign LED share one strip centred under the group. Of its 86 pixels the LED
        // takes 13 and the gap 3, which leaves 70 for the text.
        const auto captionWidth = juce::jmin (86, g);
        auto caption = juce::Rectangle<int> (x + g / 2 - captionWidth / 2, 45, captionWidth, 18);
        const auto ledStrip = caption.removeFromRight (13);
        parts.assignLed.setBounds (ledStrip.getX() + (ledStrip.getWidth() - 13) / 2, 47, 13, 13);
        caption.removeFromRight (3);
        parts.caption.setBounds (caption);
    }

    const juce::Rectangle<int> assignBounds (width - rightColumn + rightColumn / 2 - 12, 8, 24, 24);
    assignButton.setBounds (assignBounds);
    // Centred under its key unless that would reach past the panel's edge.
    const auto assignWidth = assignBounds.getWidth() + 44;
    // With the full 60 pixel column the key starts at width - 42, so a centred caption would run
    // from width - 64 to width + 4. The limit moves it to width - 68, flush with the edge.
    assignLabel.setBounds (juce::jmin (assignBounds.getX() - 22, getWidth() - assignWidth), 45, assignWidth, 18);
}

//==============================================================================
int ModsPanel::syncRawForSelection (int selection)
{
    return selection == hardSync ? 1 : selection == softSync ? 2 : 0;
}

// The raw values 0, 1 and 2 survive a round trip through syncRawForSelection; others do not. A raw
// value of 3000 reads as hard and would be written back as 1.
int ModsPanel::selectionForSyncRaw (int raw)
{
    if (raw <= 0)
        return noSync;
    if (raw == 1)
        return hardSync;
    if (raw == 2)
        return softSync;
    // Reached only from 3 upwards. The tests for 1 and 2 must come first, as this line alone would
    // read 2 as hard.
    return raw >= 3072 ? softSync : hardSync;
}

ModsPanel::ModsPanel()
{
    static constexpr const char* slotWords[] = { "HARD", "SOFT" };
    for (int slot = 0; slot < 2; ++slot)
    {
        const juce::String word (slotWords[slot]);
        auto& button = syncButtons[static_cast<size_t> (slot)];
        auto& led = syncLeds[static_cast<size_t> (slot)];
        auto& caption = syncLabels[static_cast<size_t> (slot)];

        button.setName (word + " Sync Button");
        led.setName (word + " Sync LED");
        caption.setName (word + " Sync Label");

        addAndMakeVisible (button);
        button.setButtonText ({});
        button.setColour (juce::TextButton::textColourOffId, juce::Colour (SectionPanelStyle::captionTextColour));
        button.setColour (juce::TextButton::textColourOnId, juce::Colour (SectionPanelStyle::captionTextColour));
        button.onClick = [this, slot] { handleClick (slot); };

        addAndMakeVisible (led);
        led.setImagePlacement (juce::RectanglePlacement::stretchToFit);

        SectionPanelStyle::addCaption (*this, caption, word, 12.0f);
    }
    // Gives both LEDs their image for the starting selection, before any click.
    updateLeds();
}

ModsPanel::~ModsPanel() = default;

// A click on the selected slot clears the selection, and a click on the other one switches
// straight to it. One number holds the selection, so both can never be on. The callback receives
// the selection, not the raw value.
void ModsPanel::handleClick (int slot)
{
    selectedSync = selectedSync == slot ? noSync : slot;
    updateLeds();
    if (onSyncSelectionChanged)
        onSyncSelectionChanged (selectedSync);
}

void ModsPanel::updateLeds()
{
    for (int slot = 0; slot < 2; ++slot)
    {
        auto& led = syncLeds[static_cast<size_t> (slot)];
        showLed (led, selectedSync == slot);
        led.repaint();
    }
}

void ModsPanel::resized()
{
    const auto width = getWidth();
    // Goes negative on a panel narrower than 18, which is why both widths below are limited to 0
    // or more. At a width of 10 the columns are empty and the centres are 0 and 10.
    const auto columnWidth = (width - 18) / 2;
    const auto hardWidth = juce::jmax (0, juce::jmin (width, columnWidth));
    auto rest = width - hardWidth;
    const auto gap = juce::jmin (rest, 18);
    rest -= gap;
    const auto softX = hardWidth + gap;
    const auto softWidth = juce::jmax (0, juce::jmin (rest, columnWidth));

    // At a width of 138 each column is 60 wide and the centres are 30 and 108. Keys, LEDs and
    // captions have fixed sizes around these centres, so a narrower panel moves them closer
    // together without shrinking them.
    const int centres[] = { hardWidth / 2, softX + softWidth / 2 };
    for (size_t slot = 0; slot < 2; ++slot)
    {
        const auto m = centres[slot];
        syncButtons[slot].setBounds (m - 12, 8, 24, 24);
        syncLeds[slot].setBounds (m + 9, 29, 18, 18);
        syncLabels[slot].setBounds (m - 20, 45, 40, 18);
    }
}
