#pragma once

#include "panels/LfoTriggerPanel.h"

#include <juce_gui_basics/juce_gui_basics.h>

// The TRIGGER and RE-TRIGGER pop-ups of the envelopes page: a trigger panel in
// its envelope form under a title bar with CLOSE. Its edits leave through the
// callbacks below (each skipped while empty); the window turns them into the
// selected envelope's trigger parameters.
class EnvelopeTriggerOverlayPanel : public juce::Component
{
public:
    explicit EnvelopeTriggerOverlayPanel (const juce::String& title);
    ~EnvelopeTriggerOverlayPanel() override = default;

    void paint (juce::Graphics& g) override;
    void resized() override;

    // Passes the three coloured LED images on to the trigger panel.
    void setLayoutLedColorImages (juce::Image red, juce::Image orange, juce::Image white);

    std::function<void()> onClose;
    std::function<void (int raw)> onTriggerSourceChanged;
    std::function<void (double value)> onTriggerLevelChanged;
    std::function<void (int raw)> onTriggerPolarityChanged;
    std::function<void (int mode)> onTriggerModeChanged;

    juce::Label titleLabel;
    juce::TextButton closeButton { "CLOSE" };
    LfoTriggerPanel triggerPanel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EnvelopeTriggerOverlayPanel)
};
