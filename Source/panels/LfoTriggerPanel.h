#pragma once

#include "data/params/A6ModSources.h"
#include "panels/LfoControlGroup.h"
#include "panels/LfoTriggerDisplay.h"
#include "panels/SectionPanel.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <functional>

// One trigger of the synth: the modulation source that fires it (a category,
// then a source within it), the trigger LEVEL (-100..100), the trigger type
// and, by where the panel is used, a free-run switch (LFO page), an envelope
// trigger mode (each envelope trigger popup) or the arpeggiator's re-trigger
// switch, voice choice and trigger mode. A preview beside the controls shows
// an example curve of the source, the level and where the type would fire.
//
// Built in LFO form with four tab records (LFO 1..3, S&H). The envelope and
// arpeggiator forms are switched on once, right after construction, and never
// back. Children that only one form shows are added in every form and merely
// hidden, so the child list (and the layout ids built from it) is the same
// for all four instances.
class LfoTriggerPanel : public juce::Component, public SectionPanelLeds
{
public:
    using ControlGroup = LfoControlGroup;

    struct LfoTriggerSettings
    {
        int sourceCategoryId = 1;
        int sourceTypeId = 1;
        int triggerTypeId = 1;
        int triggerModeId = 1; // never below 1
        double level = 100.0;
        bool freeRun = false;
    };

    LfoTriggerPanel();
    ~LfoTriggerPanel() override;

    std::function<void (int)> onSourceChanged;         // raw source value
    std::function<void (double)> onLevelChanged;       // -100..100
    std::function<void (int)> onTriggerTypeChanged;    // raw trigger type
    std::function<void (bool)> onFreeRunChanged;       // free run (re-trigger for the arpeggiator)
    std::function<void (int)> onTriggerModeChanged;    // envelope trigger mode id 1..7
    std::function<void (int)> onTriggerVoxChanged;     // raw 0, 2048 or 4095
    std::function<void (int)> onArpTriggerModeChanged; // raw 0 or 4095

    juce::Label sourceCategoryLabel;
    juce::ComboBox sourceCategoryBox;
    juce::Label sourceTypeLabel;
    juce::ComboBox sourceTypeBox;
    ControlGroup levelGroup;
    juce::Label triggerTypeLabel;
    juce::ComboBox triggerTypeBox;
    juce::Label freeRunLabel;
    juce::TextButton freeRunButton;
    juce::ImageComponent freeRunLed;
    juce::ComboBox triggerModeBox;
    juce::Label triggerVoxLabel;
    juce::ComboBox triggerVoxBox;
    juce::Label arpTriggerModeLabel;
    juce::ComboBox arpTriggerModeBox;
    LfoTriggerDisplay triggerDisplay;

    int selectedLfoTabIndex = 0; // 0..3
    bool updatingFromCode = false;
    std::array<LfoTriggerSettings, 4> lfoTriggerSettings;
    bool freeRunEnabled = false;
    bool envelopeTriggerMode = false;
    bool arpeggiatorMode = false;

    // The source menus, in the arpeggiator form while `arpeggiatorMode` is set.
    void populateCategoryMenu();
    void populateTypeMenuForSelectedCategory();
    int getSelectedSourceRawValue() const;
    int getSelectedTriggerTypeRawValue() const;

    void storeCurrentSettings();
    void loadSelectedSettings();
    void updateTriggerDisplay();

    // A tab switch by the user: stores the tab it leaves first.
    void setSelectedLfoTabIndex (int index);
    // After the owner wrote the records: nothing is stored.
    void setSelectedLfoTabIndexFromProgramRefresh (int index);

    void enableEnvelopeTriggerMode();
    void enableArpeggiatorMode();

    void refreshLeds() override;
    void resized() override;
    void layoutLevelGroup (juce::Rectangle<int> area);

private:
    static void configureTextLabel (juce::Label& label, const juce::String& text);
    void populateArpeggiatorTriggerMenus();
    void configureLevelGroup();
    void showLevel();
    void selectTab (int index, bool storeFirst);
    A6ModSources::MenuForm menuForm() const noexcept;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LfoTriggerPanel)
};
