#pragma once

#include "panels/SectionPanel.h"
#include "widgets/A6CustomRangeSlider.h"
#include "widgets/A6SquareWaveDisplay.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <functional>

// The waveforms of one oscillator: SQR, SAW (positive or negative), TRI and
// SINE keys with LEDs, the square wave's WIDTH and LEVEL knobs with value
// boxes and a small picture of it, a MOD key for its pulse-width modulation
// and three numbered MOD keys for the oscillator's modulation slots. The
// owner keeps two, one per oscillator.
//
// The wave keys only ask: a click reports the state it requests and changes
// nothing here. The keys' LEDs follow the state the owner writes back.
class Osc1WavesPanel : public juce::Component, public SectionPanelLeds
{
public:
    // What onModClicked reports for the pulse-width MOD key; the numbered
    // keys report 0..2.
    static constexpr int pulseWidthModIndex = 3;

    // The width a knob position reports: within 2 of the centre it snaps to
    // the centre (both held to 0..100), unless Shift is held.
    static double snapSquareWidth (double value, double centre, bool shiftHeld);
    // The level a knob position reports: 48..52 reads as 50 unless Shift is
    // held.
    static double snapSquareLevel (double value, bool shiftHeld);

    Osc1WavesPanel();
    ~Osc1WavesPanel() override;

    std::function<void()> onWidthClicked; // a press on the width knob, caption or box
    std::function<void()> onLevelClicked; // the same for level
    std::function<void (bool)> onSquareToggled;
    std::function<void (int)> onSawChanged; // 0 off, 1 positive, 2 negative
    std::function<void (bool)> onTriangleToggled;
    std::function<void (bool)> onSineToggled;
    std::function<void (double)> onWidthChanged; // 0..100 after the snap
    std::function<void (double)> onLevelChanged; // 0..100 after the snap
    std::function<void (int)> onModClicked;      // 0..2 numbered MOD keys, 3 pulse-width MOD

    juce::Label squareLabel;
    juce::TextButton squareButton;
    juce::ImageComponent squareLed;
    juce::TextButton waveModButton;
    juce::ImageComponent waveModLed;
    juce::Label waveModLabel;
    A6SquareWaveDisplay squareWaveDisplay;
    A6CustomRangeSlider widthKnob;
    juce::Label widthLabel;
    juce::Label widthValueBox;
    A6CustomRangeSlider levelKnob;
    juce::Label levelLabel;
    juce::Label levelValueBox;
    juce::Label sawLabel;
    juce::TextButton sawPositiveButton;
    juce::TextButton sawNegativeButton;
    juce::ImageComponent sawPositiveLed;
    juce::ImageComponent sawNegativeLed;
    juce::Label sawPositiveLabel;
    juce::Label sawNegativeLabel;
    juce::Label triangleLabel;
    juce::TextButton triangleButton;
    juce::ImageComponent triangleLed;
    juce::Label sineLabel;
    juce::TextButton sineButton;
    juce::ImageComponent sineLed;
    std::array<juce::TextButton, 3> modButtons;
    std::array<juce::ImageComponent, 3> modLeds;
    std::array<juce::Label, 3> modLabels;

    bool updatingFromCode = false;
    bool squareOn = false;
    int sawState = 0; // 0 off, 1 positive, 2 negative
    bool triangleOn = false;
    bool sineOn = false;
    // The numbered MOD set is placed only once the owner sets this; until
    // then its nine children keep whatever bounds they had.
    bool showNumberedModButtons = false;
    std::array<bool, 3> modLedOn {};
    bool waveModLedOn = false;
    double squareWidthCentre = 50.0; // where the width knob snaps to
    double widthValue = 50.0;
    double levelValue = 50.0;

    // Whether Shift is held right now; tests replace it (a headless run sees
    // no modifier keys).
    std::function<bool()> isShiftDown = [] { return juce::ModifierKeys::getCurrentModifiersRealtime().isShiftDown(); };

    // Shows every LED from the state members.
    void updateLeds();
    void refreshLeds() override { updateLeds(); }

    void mouseDown (const juce::MouseEvent& event) override;
    void resized() override;

private:
    void handleWidthChange();
    void handleLevelChange();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Osc1WavesPanel)
};
