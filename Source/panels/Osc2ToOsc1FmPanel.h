#pragma once

#include "panels/SectionPanel.h"
#include "widgets/A6CustomRangeSlider.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <functional>

// How oscillator 2 modulates oscillator 1: linear FM, exponential FM and the
// pulse width of oscillator 1, each a knob with its twin fader and an LCD
// value box (display values 0..100). ASSIGN steps through eight ways of
// linking the three amounts, shown by one assign LED each: while two or more
// are linked, moving one moves them all and reports them all. MOD opens the
// modulation routing of this path; its LED is the owner's to light.
class Osc2ToOsc1FmPanel : public juce::Component, public SectionPanelLeds
{
public:
    // The three amounts, always in this order.
    enum class AmountTarget
    {
        linearFm = 0,
        exponentialFm = 1,
        pwm = 2,
    };
    static constexpr int assignBit (AmountTarget target) noexcept { return 1 << static_cast<int> (target); }

    // The synth's ASSIGN settings: the raw value it stores and which amounts
    // (by assign bit) each links.
    struct AssignState
    {
        int rawValue;
        int ledMask;
    };
    static constexpr std::array<AssignState, 8> osc2ToOsc1AssignStates { {
        { 0, 0 },    // none
        { 513, 1 },  // linear FM
        { 1025, 2 }, // exponential FM
        { 1536, 4 }, // PWM
        { 2050, 3 }, // linear and exponential FM
        { 2561, 5 }, // linear FM and PWM
        { 3073, 6 }, // exponential FM and PWM
        { 3584, 7 }, // all three
    } };

    // The row a stored raw value stands for: the nearest row (the earlier one
    // on a tie), every value above 3583 the last row, negative values the
    // first.
    static int assignRowForRaw (int raw);
    static int assignLedMaskForRaw (int raw);
    // What an ASSIGN click stores: the raw value of the row after raw's row,
    // the last row wrapping to the first.
    static int nextAssignRaw (int raw);
    // The amounts (by assign bit) that an edit of `edited` moves and reports:
    // every linked amount when `edited` is one of two or more linked, else
    // `edited` alone.
    static int linkedAmountMask (int assignRaw, AmountTarget edited);

    Osc2ToOsc1FmPanel();
    ~Osc2ToOsc1FmPanel() override;

    std::function<void()> onModClicked;
    std::function<void (double)> onLinearFmAmountChanged;
    std::function<void (double)> onExponentialFmAmountChanged;
    std::function<void (double)> onPwmAmountChanged;
    std::function<void (int)> onAssignChanged;

    juce::TextButton modButton;
    juce::ImageComponent modLed;
    juce::Label modLabel;
    A6CustomRangeSlider linearFmKnob;
    juce::Slider linearFmSlider;
    juce::Label linearFmLabel;
    juce::Label linearFmValueBox;
    juce::ImageComponent linearFmAssignLed;
    A6CustomRangeSlider exponentialFmKnob;
    juce::Slider exponentialFmSlider;
    juce::Label exponentialFmLabel;
    juce::Label exponentialFmValueBox;
    juce::ImageComponent exponentialFmAssignLed;
    A6CustomRangeSlider pwmKnob;
    juce::Slider pwmSlider;
    juce::Label pwmLabel;
    juce::Label pwmValueBox;
    juce::ImageComponent pwmAssignLed;
    juce::TextButton assignButton;
    // Kept hidden and never placed: it holds its place among the children,
    // whose order the layout ids count.
    juce::Component legacyAssignLedPlaceholder;
    juce::Label assignLabel;

    bool modLedOn = false; // written by the owner
    int assignValue = 0;   // raw 0..4095, written by the owner and by ASSIGN
    bool updatingFromCode = false;

    // Every user edit of an amount comes here: clamps it to 0..100, shows it
    // on the edited amount (and on every amount linked with it) and reports
    // each shown amount in order, unless the panel is updating. The flag stays
    // set while the callbacks run, so edits they cause report nothing more.
    void setAmountValue (AmountTarget target, double amount);

    // Shows one amount (clamped to 0..100) on a knob, its fader and its value
    // box without firing anything; the box is lit only above 0.5.
    static void setSingleAmountValue (double amount, juce::Slider& knob, juce::Slider& slider, juce::Label& valueBox);

    // The three assign LEDs from `assignValue`.
    void updateAssignLeds();

    // The MOD LED from `modLedOn`, then the assign LEDs.
    void refreshLeds() override;

    void resized() override;

private:
    struct Amount
    {
        A6CustomRangeSlider& knob;
        juce::Slider& slider;
        juce::Label& caption;
        juce::Label& valueBox;
        juce::ImageComponent& assignLed;
        std::function<void (double)>& callback;
    };
    Amount amount (AmountTarget target);

    void configureLabel (juce::Label& label, const juce::String& text);
    void handleAssignClick();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Osc2ToOsc1FmPanel)
};

// The oscillator sync selector: HARD and SOFT, each a button with an LED and a
// caption. At most one is selected; clicking the selected one deselects it.
// It has no updating flag: every click is reported.
class ModsPanel : public juce::Component, public SectionPanelLeds
{
public:
    static constexpr int noSync = -1;
    static constexpr int hardSync = 0;
    static constexpr int softSync = 1;

    // Between a selection and the raw value of "osc2.sync" (0 off, 1 hard,
    // 2 soft). Raw values outside 0..2 read as soft from 3072 on and as hard
    // below, as the synth rounds them.
    static int syncRawForSelection (int selection);
    static int selectionForSyncRaw (int raw);

    ModsPanel();
    ~ModsPanel() override;

    std::function<void (int)> onSyncSelectionChanged;

    std::array<juce::TextButton, 2> syncButtons; // HARD, SOFT
    std::array<juce::ImageComponent, 2> syncLeds;
    std::array<juce::Label, 2> syncLabels;

    int selectedSync = noSync;

    // Lights the LED of the selection; both LEDs are repainted in any case.
    void updateLeds();
    void refreshLeds() override { updateLeds(); }

    // Uses the width only: two columns with an 18-pixel gap.
    void resized() override;

private:
    void handleClick (int slot);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ModsPanel)
};
