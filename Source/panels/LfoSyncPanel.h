#pragma once

#include "data/params/A6StepSizes.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <functional>

// How the LFO of the selected LFO page tab is clocked: the sync source (its
// own clock, the synth's global clock or MIDI clock) and the step size, a note
// length or a number of bars. The four tabs (LFO 1..3, S&H) share the panel
// and keep a pair of choices each; on the S&H tab the local clock reads
// "LOCAL S&H CLOCK".
//
// The owner drives the tab: it sets `selectedLfoTabIndex`, calls
// `populateSyncSourceMenu` and selects the tab's record in the two menus
// without notification, all inside the updating flag.
class LfoSyncPanel : public juce::Component
{
public:
    struct LfoSyncSettings
    {
        int syncSourceId = 1;
        int stepSizeId = A6StepSizes::quarterNoteId;
    };

    LfoSyncPanel();
    ~LfoSyncPanel() override;

    std::function<void (int)> onSyncSourceChanged; // raw 0, 2050 or 4095
    std::function<void (int)> onStepSizeChanged;   // raw step size 0..4059

    juce::Label syncSourceLabel;
    juce::ComboBox syncSourceBox;
    juce::Label stepSizeLabel;
    juce::ComboBox stepSizeBox;

    int selectedLfoTabIndex = 0; // 0..3
    bool updatingFromCode = false;
    std::array<LfoSyncSettings, 4> lfoSyncSettings;

    // Rebuilds the sync source menu for the selected tab, keeping the
    // selected id (1 when none of the three was selected).
    void populateSyncSourceMenu();

    void resized() override;

private:
    static void configureTextLabel (juce::Label& label, const juce::String& text);
    void storeSelectedIds();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LfoSyncPanel)
};
