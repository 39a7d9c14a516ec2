#pragma once

#include "PanelTestSupport.h"
#include "panels/LfoTriggerDisplay.h"
#include "panels/LfoWaveDisplay.h"
#include "widgets/A6Widgets.h"

#include <gtest/gtest.h>

#include <typeinfo>

// The exact class of a child of an LFO page panel, for comparing child lists:
// the LFO panels add LCD value boxes, badges and their displays to the
// classes every panel uses.
inline juce::String lfoChildTypeName (const juce::Component& child)
{
    const auto& type = typeid (child);
    if (type == typeid (A6LcdLabel))
        return "A6LcdLabel";
    if (type == typeid (A6PanelBadgeLabel))
        return "A6PanelBadgeLabel";
    if (type == typeid (LfoWaveDisplay))
        return "LfoWaveDisplay";
    if (type == typeid (LfoTriggerDisplay))
        return "LfoTriggerDisplay";
    return exactTypeName (child);
}

// The types of a panel's children in add order (hidden ones included).
inline std::vector<juce::String> childTypes (const juce::Component& panel)
{
    std::vector<juce::String> types;
    for (auto* child : panel.getChildren())
        types.push_back (lfoChildTypeName (*child));
    return types;
}

inline int childIndex (const juce::Component& panel, const juce::Component& child)
{
    return panel.getIndexOfChildComponent (&child);
}

// A user's change of a menu: selects the item and runs the menu's handler.
inline void chooseLfoItem (juce::ComboBox& box, const juce::String& text)
{
    for (int i = 0; i < box.getNumItems(); ++i)
    {
        if (box.getItemText (i) == text)
        {
            box.setSelectedId (box.getItemId (i), juce::sendNotificationSync);
            return;
        }
    }
    ADD_FAILURE() << "no item " << text;
}

// A user's move of a knob or fader.
inline void moveLfoSlider (juce::Slider& slider, double value)
{
    slider.setValue (value, juce::sendNotificationSync);
}
