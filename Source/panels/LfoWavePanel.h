#pragma once

#include "panels/LfoControlGroup.h"
#include "panels/LfoWaveDisplay.h"
#include "panels/SectionPanel.h"
#include "widgets/A6Widgets.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <functional>

// The wave settings of the synth's three LFOs: wave type, polarization, the
// six amounts RATE, PHASE, LEVEL, DELAY, OFFSET and PWM WIDTH, and per LFO the
// start mode (VOX or TRIGGER), ENABLE and MOD. The menus and amounts edit the
// LFO of the selected LFO page tab (0..2); the three display blocks always
// show all three LFOs, the selected one bright. On the S&H tab (3) no block is
// bright, nothing is loaded into or stored from the shared controls, and the
// user presets button is disabled.
//
// The owner writes `lfoWaveSettings` and the blocks' `startMode`, `enabled`
// and `modActive`, then calls the refresh operations; it switches the tab only
// through `setSelectedLfoTabIndexFromProgramRefresh`. RATE's knob and fader
// hold the raw rate 0..4095 (the one the owner wrote into the record, else the
// one its hertz stand for); its text and display use hertz.
class LfoWavePanel : public juce::Component, public SectionPanelLeds
{
public:
    struct DisplayBlock
    {
        LfoWaveDisplay display;
        A6PanelBadgeLabel titleBadge;
        juce::Label startsOnLabel;
        juce::TextButton startModeButton;
        std::array<juce::ImageComponent, 2> startModeLeds; // [0] VOX, [1] TRIGGER
        std::array<juce::Label, 2> startModeLabels;
        juce::Label enableLabel;
        juce::TextButton enableButton;
        juce::ImageComponent enableLed;
        juce::Label modLabel;
        juce::TextButton modButton;
        juce::ImageComponent modLed;
        int startMode = 0; // 0 starts on VOX, 1 on TRIGGER
        bool enabled = true;
        bool modActive = false;
    };

    using ControlGroup = LfoControlGroup;

    struct LfoWaveSettings
    {
        int waveTypeId = 1; // 1 SQUARE .. 6 NOISE
        int polarityId = 1; // 1 POSITIVE, 2 BI-POLARIZED, 3 NEGATIVE
        double rateHz = 0.0076295;
        double phase = 0.0;
        double level = 100.0;
        double delay = 0.0; // units of 2 ms
        double offset = 0.0;
        double width = 50.0;
        // The raw rate the program holds, where the owner knows it (-1: only
        // the hertz): the knob stands there, so its steps count from it.
        int rateRaw = -1;
    };

    LfoWavePanel();
    ~LfoWavePanel() override;

    std::function<void (int)> onShapeChanged;    // raw wave type
    std::function<void (int)> onPolarityChanged; // raw polarization
    std::function<void (double)> onRateChanged;  // hertz 0.0076295..25
    // RATE as the raw rate its knob stands at; when set, it is called instead
    // of onRateChanged (hertz read back to raw would lose the value held).
    std::function<void (int)> onRateRawChanged;
    std::function<void (double)> onPhaseChanged; // degrees
    std::function<void (double)> onLevelChanged;
    std::function<void (double)> onDelayChanged; // 0, or whole units of 2 ms 1..65535
    std::function<void (double)> onOffsetChanged;
    std::function<void (double)> onWidthChanged;
    std::function<void (int, bool)> onStartModeChanged; // LFO 0..2, true when it now starts on VOX
    std::function<void (int, bool)> onEnableChanged;    // LFO 0..2, new state
    std::function<void (int)> onModClicked;             // LFO 0..2
    std::function<void()> onUserPresetsClicked;

    juce::ComboBox waveTypeBox;
    A6PanelBadgeLabel waveTypeBadge;
    juce::TextButton userPresetsButton;
    juce::Label waveShapeLabel;
    std::array<DisplayBlock, 3> displayBlocks;
    juce::Label polarityLabel;
    juce::ComboBox polarityBox;

    int selectedLfoTabIndex = 0; // 0..3
    bool updatingFromCode = false;
    std::array<LfoWaveSettings, 3> lfoWaveSettings;

    ControlGroup rateGroup;
    ControlGroup phaseGroup;
    ControlGroup levelGroup;
    ControlGroup delayGroup;
    ControlGroup offsetGroup;
    ControlGroup widthGroup;

    // Selects the tab (held to 0..3) after the owner wrote the records: the
    // knobs take the tab's custom ranges, the tab's record is loaded (LFO tabs
    // only) and its block highlighted. Nothing is stored first.
    void setSelectedLfoTabIndexFromProgramRefresh (int tabIndex);
    // The selected tab's record into the shared controls, firing nothing.
    // Nothing happens on the S&H tab.
    void loadSelectedSettings();
    // Blanks the PWM WIDTH text for waves without a width (SINE, RANDOM,
    // NOISE); the width controls stay live.
    void updatePwmWidthAvailability();
    void repaintSelectedControls();
    // The three records into the three displays (held to the displays' ranges).
    void updateWaveDisplay();
    void updateStartModeLeds();
    void updateEnableIcon();
    void updateModIcon();
    // The shared controls into the selected tab's record; nothing while
    // updating or on the S&H tab.
    void storeCurrentSettings();
    void updateGroupValueLabel (ControlGroup& group);
    // The group's value in display units (RATE in hertz).
    double getControlDisplayValue (ControlGroup& group) const;
    void notifyControlGroupChanged (ControlGroup& group);

    void refreshLeds() override;
    void resized() override;

private:
    static void configureTextLabel (juce::Label& label, const juce::String& text);
    void configureControlGroup (ControlGroup& group, const juce::String& caption, double minimum, double maximum,
                                double interval, double defaultValue, int decimals, juce::String suffix);
    void layoutStartModeGroup (juce::Rectangle<int> area, DisplayBlock& block);
    void layoutControlGroup (juce::Rectangle<int> cell, int rowY, int rowHeight, ControlGroup& group);
    void handleGroupEdit (ControlGroup& group, juce::Slider& edited, juce::Slider& twin);
    bool isLfoTabSelected() const noexcept { return selectedLfoTabIndex >= 0 && selectedLfoTabIndex <= 2; }
    std::array<ControlGroup*, 6> allGroups();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LfoWavePanel)
};
