#pragma once

#include "PanelTestSupport.h"
#include "StyleTestSupport.h"
#include "panels/MixSettingsOverlayPanel.h"
#include "style/A6Palette.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <string>
#include <vector>

// Picks the item showing `text`, as a user choosing it from the list does.
inline void chooseMixItem (juce::ComboBox& box, const juce::String& text)
{
    for (int i = 0; i < box.getNumItems(); ++i)
        if (box.getItemText (i) == text)
        {
            box.setSelectedId (box.getItemId (i), juce::sendNotificationSync);
            return;
        }
    ADD_FAILURE() << box.getName() << " has no item " << text;
}

// A click on a switch that toggles on click: JUCE flips the state and the
// flip fires the click handler, synchronously.
inline void clickSwitch (juce::Button& button)
{
    button.setToggleState (! button.getToggleState(), juce::sendNotificationSync);
}

// Everything a row or the overlay reports, one line per call, in order.
struct MixSettingsReports
{
    std::vector<std::string> lines;

    void add (const char* kind, int value) { lines.push_back (std::string (kind) + " " + std::to_string (value)); }
    void add (const char* kind, int channel, int value)
    {
        lines.push_back (std::string (kind) + " " + std::to_string (channel) + " " + std::to_string (value));
    }

    void listenTo (MixSettingsOverlayPanel::ChannelRow& row)
    {
        row.onLowKeyChanged = [this] (int v) { add ("low", v); };
        row.onHighKeyChanged = [this] (int v) { add ("high", v); };
        row.onMidiChannelChanged = [this] (int v) { add ("midi", v); };
        row.onOutputChanged = [this] (int v) { add ("output", v); };
        row.onUseKeysChanged = [this] (bool v) { add ("useKeys", v ? 1 : 0); };
        row.onEnableChanged = [this] (bool v) { add ("enable", v ? 1 : 0); };
    }

    void listenTo (MixSettingsOverlayPanel& overlay)
    {
        overlay.onLowKeyChanged = [this] (int c, int v) { add ("low", c, v); };
        overlay.onHighKeyChanged = [this] (int c, int v) { add ("high", c, v); };
        overlay.onMidiChannelChanged = [this] (int c, int v) { add ("midi", c, v); };
        overlay.onOutputChanged = [this] (int c, int v) { add ("output", c, v); };
        overlay.onUseKeysChanged = [this] (int c, bool v) { add ("useKeys", c, v ? 1 : 0); };
        overlay.onEnableChanged = [this] (int c, bool v) { add ("enable", c, v ? 1 : 0); };
    }
};

// Moves the box to the item after the one it shows (the first after the
// last), as a user stepping through the list does.
inline void chooseNext (juce::ComboBox& box)
{
    box.setSelectedId (box.getSelectedId() % box.getNumItems() + 1, juce::sendNotificationSync);
}

// Every edit a user (or code reaching a greyed row) can make on one row: each
// box one item on, both switches flipped.
inline void editEveryWidget (MixSettingsOverlayPanel::ChannelRow& row)
{
    for (auto* box : { &row.lowKeyBox, &row.highKeyBox, &row.midiChannelBox, &row.outputBox })
        chooseNext (*box);
    clickSwitch (row.useKeysButton);
    clickSwitch (row.enableButton);
}

// Whether the row's widgets take edits and wear the matching palettes.
inline void expectRowEditable (const MixSettingsOverlayPanel::ChannelRow& row, bool editable)
{
    const auto& palette = A6Palette::of (row);
    for (const auto* box : { &row.lowKeyBox, &row.highKeyBox, &row.midiChannelBox, &row.outputBox })
    {
        EXPECT_EQ (box->isEnabled(), editable) << row.getName() << " " << box->getName();
        EXPECT_EQ (box->findColour (juce::ComboBox::backgroundColourId),
                   editable ? palette.a6DropdownActiveBackground : palette.a6DropdownOffBackground)
            << row.getName() << " " << box->getName();
        EXPECT_EQ ((bool) box->getProperties()[a6DropdownPaletteActiveProperty], editable);
    }
    EXPECT_EQ (row.useKeysButton.isEnabled(), editable) << row.getName();
    EXPECT_EQ (row.enableButton.isEnabled(), editable) << row.getName();
    EXPECT_EQ (row.programBox.findColour (juce::Label::backgroundColourId),
               editable ? palette.a6ValueBoxActiveBackground : palette.a6ValueBoxOffBackground)
        << row.getName();
    EXPECT_EQ ((bool) row.programBox.getProperties()[a6ValueBoxPaletteActiveProperty], editable);
    EXPECT_EQ (row.dataAvailable, editable) << row.getName();
}

// What a row shows in its four boxes, as their texts: low, high, MIDI channel, output.
inline std::vector<juce::String> shownItems (const MixSettingsOverlayPanel::ChannelRow& row)
{
    return { row.lowKeyBox.getText(), row.highKeyBox.getText(), row.midiChannelBox.getText(), row.outputBox.getText() };
}
