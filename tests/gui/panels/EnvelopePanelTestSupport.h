#pragma once

#include "PanelTestSupport.h"
#include "panels/EnvelopePanel.h"

#include <gtest/gtest.h>

#include <vector>

// Every callback of an envelope panel, written down in the order they fire.
struct EnvelopeCallbackLog
{
    std::vector<juce::String> entries;

    // Values as the log writes them: two decimals.
    static juce::String number (double value) { return juce::String (value, 2); }

    explicit EnvelopeCallbackLog (EnvelopePanel& panel)
    {
        const auto note = [this] (juce::String entry) { entries.push_back (std::move (entry)); };
        panel.onTriggerPopupRequested = [note] { note ("trigger"); };
        panel.onRetriggerPopupRequested = [note] { note ("retrigger"); };
        panel.onModLedClicked = [note] (int envelope, int mod)
        { note ("mod " + juce::String (envelope) + " " + juce::String (mod)); };
        panel.onStageTimeChanged = [note] (int stage, double value)
        { note ("time " + juce::String (stage) + " " + number (value)); };
        panel.onStageLevelChanged = [note] (int stage, double value)
        { note ("level " + juce::String (stage) + " " + number (value)); };
        panel.onStageCurveChanged = [note] (int stage, EnvelopeCurveDisplay::Curve curve)
        { note ("curve " + juce::String (stage) + " " + juce::String ((int) curve)); };
        panel.onCurveStageTouched = [note] (int stage) { note ("touched " + juce::String (stage)); };
        panel.onPolarityChanged = [note] (int id) { note ("polarity " + juce::String (id)); };
        panel.onLoopStartChanged = [note] (int id) { note ("loopStart " + juce::String (id)); };
        panel.onLoopEndChanged = [note] (int id) { note ("loopEnd " + juce::String (id)); };
        panel.onLoopCountChanged = [note] (int id) { note ("loopCount " + juce::String (id)); };
        panel.onLoopTypeChanged = [note] (int id) { note ("loopType " + juce::String (id)); };
        panel.onResetChanged = [note] (int id) { note ("reset " + juce::String (id)); };
        panel.onKeyBaseChanged = [note] (int id) { note ("keyBase " + juce::String (id)); };
        panel.onSustainPedalChanged = [note] (bool on) { note (on ? "sustain on" : "sustain off"); };
        panel.onDynamicsChanged = [note] (int group, double value)
        { note ("dynamics " + juce::String (group) + " " + number (value)); };
        panel.onUserPresetsRequested = [note] { note ("presets"); };
    }

    // The entries so far, emptied.
    std::vector<juce::String> take() { return std::exchange (entries, {}); }
};

// A simulated high-resolution clock for the TEST playback.
struct PlaybackClock
{
    double now = 5000.0;

    void attachTo (EnvelopePanel& panel)
    {
        panel.setPlaybackClock ([this] { return now; });
    }

    // Moves the clock on and runs one tick of both displays' timers.
    void tick (EnvelopePanel& panel, double milliseconds)
    {
        now += milliseconds;
        panel.graphDisplay.timerCallback();
        panel.loopPlaybackDisplay.timerCallback();
    }
};

// A combo change as the user makes it.
inline void chooseEnvelopeItem (juce::ComboBox& combo, int id)
{
    combo.setSelectedId (id, juce::sendNotificationSync);
}

// A knob or fader moved by the user.
inline void moveEnvelopeSlider (juce::Slider& slider, double value)
{
    slider.setValue (value, juce::sendNotificationSync);
}

using Entries = std::vector<juce::String>;
