#pragma once

#include "data/params/A6ModRouting.h"
#include "widgets/A6CustomRangeSlider.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <functional>
#include <initializer_list>
#include <span>

// The pop-up in which the user sets the synth's modulation routing: the tab
// buttons of one tab set, and for the selected tab its source (category and
// type), destination, level and offset (a knob with a linked fader each) and
// an enable switch with its LED.
//
// It keeps the settings of all 47 tabs, so switching tabs or sets loses
// nothing, and reports every user edit through its callbacks; it never sends
// anything itself. The window writes `tabSettings` and `tabEnabled` directly
// when a program or a mod message changes them; after writing the selected
// tab's entry it calls populateTestMenusForSelectedTab, loadSelectedModSettings
// and updateModEnableState, in that order, and after changing the LED images
// or the default LED colour, updateModEnableState. Message thread only.
class ModOverlayPanel : public juce::Component
{
public:
    static inline const std::array<const char*, A6ModRouting::tabCount>& tabNames = A6ModRouting::tabNames;
    using TabSet = A6ModRouting::TabSet;
    using ControlField = A6ModRouting::ControlField;
    static constexpr int tabCount = A6ModRouting::tabCount;

    // One tab's routing: menu item ids (1-based) and percentages.
    struct TabSettings
    {
        int sourceCategory = 1;
        int sourceType = 1;
        int destination = 1;
        double level = 0.0;
        double offset = 0.0;
    };

    ModOverlayPanel();
    ~ModOverlayPanel() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    // Shows a set's tabs under its title (any other value: the oscillator
    // tabs under "MODS") and keeps the selected tab when the set has it.
    void setTabSet (int tabSet);
    // A tab of the active set; other names are ignored.
    void setSelectedTab (const juce::String& tabName);
    // Shows the listed tabs (0..46; other values are skipped), in order.
    void setActiveTabIndices (std::initializer_list<int> indices);
    void setActiveTabIndices (std::span<const int> indices);

    void populateTestMenusForSelectedTab();
    void populateModTypeMenuForSelectedCategory();
    void populateModDestinationMenuForSelectedTab();
    void loadSelectedModSettings();
    void storeSelectedModSettings();
    void updateModEnableState();
    void updateModValueDisplays();
    void notifyModSettingsChanged (const juce::String& field);

    static void setModComboBoxActive (juce::ComboBox& box, bool active);
    void setAccentColour (juce::Colour colour);

    // The index of the selected tab in tabNames, or -1.
    int getSelectedTabIndex() const;
    // "0.00" for magnitudes below 0.005, else two decimals.
    static juce::String formatPercent (double value);

    std::function<void()> onClose;
    std::function<void (const juce::String& tab, bool enabled)> onModTabEnabledChanged;
    std::function<void (const juce::String& tab, const juce::String& field, int category, int type, int destination,
                        double level, double offset)>
        onModSettingsChanged;

    juce::Label titleLabel;
    juce::TextButton closeButton;
    std::array<juce::TextButton, tabCount> tabButtons;
    juce::Label sourceCaptionLabel;
    juce::Label categoryCaptionLabel;
    juce::Label typeCaptionLabel;
    juce::TextButton enableButton;
    juce::ImageComponent enableLed;
    juce::Label enableLabel;
    juce::ComboBox categoryBox;
    juce::ComboBox typeBox;
    juce::Label levelCaptionLabel;
    A6CustomRangeSlider levelKnob;
    juce::Slider levelSlider;
    juce::Label levelValueLabel;
    juce::Label offsetCaptionLabel;
    A6CustomRangeSlider offsetKnob;
    juce::Slider offsetSlider;
    juce::Label offsetValueLabel;
    juce::Label destinationCaptionLabel;
    juce::ComboBox destinationBox;
    juce::Image ledOnImage, ledOffImage, ledRedImage, ledOrangeImage, ledWhiteImage;
    juce::String selectedTabName;
    int currentTabSet = 0;
    std::array<int, tabCount> activeTabIndices {};
    int activeTabCount = 0;
    std::array<bool, tabCount> tabEnabled {};
    std::array<TabSettings, tabCount> tabSettings {};
    juce::Colour accentColour { 0xff17457d };
    bool loadingSettings = false;
    juce::String defaultLedColourId { "green" };

private:
    void configureWidgets();
    void installCallbacks();
    bool isActiveTab (const juce::String& tabName) const;
    // The knob handlers: the dead zone around 0, then the nearest value the
    // synth can hold for that field.
    void handleKnobMoved (A6CustomRangeSlider& knob, juce::Slider& fader, juce::Label& valueLabel, bool isLevel);
    void colourValueLabels();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ModOverlayPanel)
};
