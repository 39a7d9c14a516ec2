/*
 * Checks that OscEnvPitchPanel shows and reports but keeps no state of its own. The recorder turns
 * the panel's three callbacks into strings in arrival order, so one comparison proves the content,
 * order and number of reports. The tests play the owner: they write envPitchEnabled and
 * updatingFromCode directly and watch how later clicks and value changes are reported.
 */
#include "panels/OscEnvPitchPanel.h"
#include "PanelTestSupport.h"

#include <gtest/gtest.h>

namespace
{
struct OscEnvPitchReports
{
    std::vector<juce::String> events;

    // The callbacks capture this recorder by address, so it must stay in place and alive for as
    // long as the panel can still report.
    void listenTo (OscEnvPitchPanel& panel)
    {
        panel.onEnableChanged = [this] (bool on) { events.push_back ("enable " + juce::String (on ? "on" : "off")); };
        panel.onLevelChanged = [this] (double v) { events.push_back ("level " + juce::String (v)); };
        panel.onOffsetChanged = [this] (double v) { events.push_back ("offset " + juce::String (v)); };
    }
};
} // namespace

TEST (OscEnvPitchPanel, ChildrenKeepTheirNamesTypesAndOrder)
{
    OscEnvPitchPanel panel;
    expectChildManifest (panel, {
                                    { "Enable Button", "TextButton" },
                                    { "Enable Label", "Label" },
                                    { "Env 1 Level Label", "Label" },
                                    { "Offset Label", "Label" },
                                    { "Env 1 Level Value Box", "Label" },
                                    { "Offset Value Box", "Label" },
                                    { "Env 1 Level Knob", "A6CustomRangeSlider" },
                                    { "Env 1 Level Slider", "Slider" },
                                    { "Offset Knob", "A6CustomRangeSlider" },
                                    { "Offset Slider", "Slider" },
                                });
    EXPECT_EQ (panel.levelLabel.getText(), "ENV 1 LEVEL");
    EXPECT_EQ (panel.offsetSlider.getMinimum(), -100.0);
    EXPECT_EQ (panel.offsetSlider.getInterval(), 0.01);
    EXPECT_TRUE (panel.levelValueBox.getText().isEmpty());
}

// A click asks for the opposite of envPitchEnabled and leaves that field alone. With no owner
// storing the answer, the second click therefore asks for "on" again, which is why the list below
// holds "enable on" twice.
TEST (OscEnvPitchPanel, ItOnlyReportsAndLeavesTheRestToItsOwner)
{
    OscEnvPitchPanel panel;
    OscEnvPitchReports reports;
    reports.listenTo (panel);

    click (panel.enableButton);
    click (panel.enableButton);
    EXPECT_FALSE (panel.enableButton.getToggleState());
    EXPECT_FALSE (panel.envPitchEnabled);

    // The slider reports its value, but its knob stays at 0 and the value box stays empty: keeping
    // knob, slider and box in step is the owner's work. The offset pair is tried the other way
    // round, from knob to slider.
    panel.levelSlider.setValue (-12.5, juce::sendNotificationSync);
    EXPECT_EQ (panel.levelKnob.getValue(), 0.0);
    EXPECT_TRUE (panel.levelValueBox.getText().isEmpty());
    panel.offsetKnob.setValue (40.0, juce::sendNotificationSync);
    EXPECT_EQ (panel.offsetSlider.getValue(), 0.0);
    EXPECT_EQ (reports.events, (std::vector<juce::String> { "enable on", "enable on", "level -12.5", "offset 40" }));

    // Once the owner has stored "on", a click asks for off.
    panel.envPitchEnabled = true;
    reports.events.clear();
    click (panel.enableButton);
    EXPECT_EQ (reports.events, (std::vector<juce::String> { "enable off" }));

    reports.events.clear();
    // While this flag is set, the same kinds of input that reported above must stay silent, so an
    // owner can write values into the controls without hearing them back.
    panel.updatingFromCode = true;
    click (panel.enableButton);
    panel.levelKnob.setValue (3.0, juce::sendNotificationSync);
    panel.offsetSlider.setValue (3.0, juce::sendNotificationSync);
    EXPECT_TRUE (reports.events.empty());
}

TEST (OscEnvPitchPanel, LayoutAtTheDefaultSize)
{
    OscEnvPitchPanel panel;
    panel.setSize (453, 84);
    // Each rectangle is x, y, width, height within the panel. The table holds pointers because
    // components cannot be copied.
    const std::pair<juce::Component*, juce::Rectangle<int>> expected[] = {
        { &panel.enableLabel, { 0, 0, 48, 16 } },      { &panel.enableButton, { 12, 21, 24, 24 } },
        { &panel.levelKnob, { 51, 23, 38, 38 } },      { &panel.levelLabel, { 17, 60, 106, 16 } },
        { &panel.levelValueBox, { 192, 29, 54, 26 } }, { &panel.levelSlider, { 90, 23, 97, 38 } },
        { &panel.offsetKnob, { 257, 23, 38, 38 } },    { &panel.offsetValueBox, { 399, 29, 54, 26 } },
        { &panel.offsetSlider, { 296, 23, 98, 38 } },
    };
    for (const auto& [child, bounds] : expected)
        EXPECT_EQ (child->getBounds(), bounds) << child->getName();
}
