/*
 * Checks OscModulationPanel: its child order across layouts, its source menu, its five amounts and
 * its geometry. A source travels as a menu item id inside the panel and as a raw value outside it,
 * and two static functions convert between them. The tests pin that mapping at its edges and hold
 * it against the host automation table and the parameter details, so that the three cannot drift
 * apart. A recorder collects the callbacks as strings, to show what is reported and what the
 * updating flag holds back.
 */
#include "panels/OscModulationPanel.h"
#include "PanelTestSupport.h"
#include "data/params/A6HostAutomationTargets.h"
#include "data/params/A6ParameterDetails.h"
#include "data/params/A6Parameters.h"

#include <gtest/gtest.h>

namespace
{
struct OscModulationReports
{
    std::vector<juce::String> events;

    void listenTo (OscModulationPanel& panel)
    {
        panel.onSourceChanged = [this] (int raw) { events.push_back ("source " + juce::String (raw)); };
        // Builds one callback per amount that differs only in its prefix. The inner lambda keeps
        // the bare pointer, which is sound for the string literals passed below because they live
        // as long as the program.
        const auto amount = [this] (const char* name)
        { return [this, name] (double v) { events.push_back (juce::String (name) + " " + juce::String (v)); }; };
        panel.onOsc1LinearFmChanged = amount ("osc1 lin");
        panel.onOsc1ExponentialFmChanged = amount ("osc1 exp");
        panel.onOsc1PwmChanged = amount ("osc1 pwm");
        panel.onOsc2ExponentialFmChanged = amount ("osc2 exp");
        panel.onOsc2PwmChanged = amount ("osc2 pwm");
    }
};
} // namespace

TEST (OscModulationPanel, ChildrenKeepTheirNamesTypesAndOrderWithTheCaptionsBroughtToTheFront)
{
    OscModulationPanel panel;
    // The order right after construction, before any layout has run. Entries 11 to 15 are the five
    // amount captions and entry 16 is the source caption, which the rotation below relies on.
    std::vector<ManifestEntry> built = {
        { "Source Dropdown", "ComboBox" },
        { "OSC 1 Linear FM Knob", "A6CustomRangeSlider" },
        { "OSC 1 Exponential FM Knob", "A6CustomRangeSlider" },
        { "OSC 1 PWM Knob", "A6CustomRangeSlider" },
        { "OSC 2 Exponential FM Knob", "A6CustomRangeSlider" },
        { "OSC 2 PWM Knob", "A6CustomRangeSlider" },
        { "OSC 1 Linear FM Value Box", "Label" },
        { "OSC 1 Exponential FM Value Box", "Label" },
        { "OSC 1 PWM Value Box", "Label" },
        { "OSC 2 Exponential FM Value Box", "Label" },
        { "OSC 2 PWM Value Box", "Label" },
        { "OSC 1 Linear FM Label", "Label" },
        { "OSC 1 Exponential FM Label", "Label" },
        { "OSC 1 PWM Label", "Label" },
        { "OSC 2 Exponential FM Label", "Label" },
        { "OSC 2 PWM Label", "Label" },
        { "Source Label", "Label" },
    };
    expectChildManifest (panel, built);

    // Every layout brings the five captions to the front, after SOURCE.
    panel.setSize (922, 78);
    // Moves entry 16 to place 11 and shifts the five captions to 12 to 16, keeping their own
    // order.
    std::rotate (built.begin() + 11, built.begin() + 16, built.end());
    expectChildManifest (panel, built);
    // A second layout must not shuffle anything: bringing the same five forward again in the same
    // order gives the same list.
    panel.setSize (900, 78);
    expectChildManifest (panel, built);

    EXPECT_EQ (panel.sourceComboBox.getSelectedId(), 1);
    EXPECT_EQ (panel.sourceComboBox.getItemText (1), "Pink Noise");
    EXPECT_EQ (panel.osc2PwmLabel.getText(), "OSC 2 PWM");
    EXPECT_EQ (panel.sourceLabel.getFont(), juce::Font (11.0f, juce::Font::bold));
    EXPECT_EQ (panel.osc1PwmValueBox.getText(), "0");
}

TEST (OscModulationPanel, SourceItemsAndRawValuesMapBothWays)
{
    // Ids outside 1 to 4 are clamped: 0 and -3 give the first source's raw value, 9 gives the last
    // one's.
    const std::pair<int, int> toRaw[] = { { 1, 0 }, { 2, 1026 }, { 3, 2052 }, { 4, 3075 },
                                          { 0, 0 }, { -3, 0 },   { 9, 3075 } };
    for (const auto& [id, raw] : toRaw)
        EXPECT_EQ (OscModulationPanel::sourceRawForItemId (id), raw) << id;

    // A raw value goes to the nearest source, and a tie goes to the lower one. Halfway between 0
    // and 1026 is 513, which still gives item 1, while 514 gives item 2; likewise 1539 gives item
    // 2 and 1540 item 3. Values beyond either end take the end item.
    const std::pair<int, int> toItem[] = { { 0, 1 },    { 513, 1 },  { 514, 2 },  { 1539, 2 }, { 1540, 3 },
                                           { 2052, 3 }, { 3075, 4 }, { 4095, 4 }, { -20, 1 } };
    for (const auto& [raw, id] : toItem)
        EXPECT_EQ (OscModulationPanel::sourceItemIdForRaw (raw), id) << raw;

    // Halves round away from zero, so 37.5 becomes 38 and -2.5 becomes -3.
    const std::pair<double, const char*> texts[] = {
        { 37.5, "38" }, { 37.4, "37" }, { 0.0, "0" }, { -2.5, "-3" }, { 100.0, "100" }
    };
    for (const auto& [value, text] : texts)
        EXPECT_EQ (OscModulationPanel::wholeNumberText (value), text) << value;
}

// The host's choices, the panel's menu and the parameter details name each of
// the four sources alike (the details in capitals), at the same raw values.
TEST (OscModulationPanel, HostChoicesMenuItemsAndDetailsNameTheSameFourSources)
{
    OscModulationPanel panel;
    const auto hostRow = HostAutomation::findRowForTarget ("osc.nzext.source");
    // Must stop the test here: a negative row cast to size_t would become a huge index in the next
    // line.
    ASSERT_GE (hostRow, 0);
    const auto& host = hostAutomationTargets[static_cast<size_t> (hostRow)];
    const auto* info = findA6ParameterById ("osc.nzext.source");
    ASSERT_NE (info, nullptr);
    // Both counts are asserted before the loop, which reads four entries from the host row and
    // from the menu.
    ASSERT_EQ (host.valueCount, 4);
    ASSERT_EQ (panel.sourceComboBox.getNumItems(), 4);

    for (int i = 0; i < 4; ++i)
    {
        const auto menuText = panel.sourceComboBox.getItemText (i);
        const auto raw = OscModulationPanel::sourceRawForItemId (panel.sourceComboBox.getItemId (i));
        EXPECT_EQ (juce::String (host.valueLabels[i]), menuText) << "host choice " << i;
        EXPECT_EQ (host.rawValues[i], raw) << menuText;
        const auto details = A6ParameterDetails::buildParameterDetailsText (*info, raw, {});
        // The line breaks on both sides make the name match as a whole line, as in "VALUE:", "PINK
        // NOISE", so a longer name that merely starts alike would fail.
        EXPECT_TRUE (details.contains ("VALUE:\n" + menuText.toUpperCase() + "\n")) << details;
    }
}

TEST (OscModulationPanel, PicksAndAmountsReportUnlessUpdatingButTheBoxesAlwaysFollow)
{
    OscModulationPanel panel;
    OscModulationReports reports;
    reports.listenTo (panel);

    // The menu starts on item 1 and a combo box notifies only when its selection changes, so each
    // pick differs from the one before. Id 0 clears the selection and is reported as raw 0, the
    // same as the first source.
    panel.sourceComboBox.setSelectedId (3, juce::sendNotificationSync);
    panel.sourceComboBox.setSelectedId (4, juce::sendNotificationSync);
    panel.sourceComboBox.setSelectedId (0, juce::sendNotificationSync);
    panel.osc1PwmKnob.setValue (37.0, juce::sendNotificationSync);
    EXPECT_EQ (panel.osc1PwmValueBox.getText(), "37");
    EXPECT_EQ (reports.events, (std::vector<juce::String> { "source 2052", "source 3075", "source 0", "osc1 pwm 37" }));

    reports.events.clear();
    // The flag silences the reports only. The value box must still follow its knob, or a refresh
    // from code would leave old numbers on show.
    panel.updatingFromCode = true;
    panel.sourceComboBox.setSelectedId (2, juce::sendNotificationSync);
    panel.osc2ExponentialFmKnob.setValue (64.0, juce::sendNotificationSync);
    EXPECT_EQ (panel.osc2ExponentialFmValueBox.getText(), "64");
    EXPECT_TRUE (reports.events.empty());
}

TEST (OscModulationPanel, LayoutAtTheDefaultSizeAndWhenLowerThanAKnob)
{
    OscModulationPanel panel;
    panel.setSize (922, 78);
    EXPECT_EQ (panel.sourceComboBox.getBounds(), juce::Rectangle<int> (0, 14, 150, 28));
    EXPECT_EQ (panel.sourceLabel.getBounds(), juce::Rectangle<int> (0, 44, 150, 18));
    // Cells of (754 - 40) / 5 = 142 from x 168, 10 apart.
    EXPECT_EQ (panel.osc1LinearFmKnob.getBounds(), juce::Rectangle<int> (193, 2, 42, 42));
    EXPECT_EQ (panel.osc1LinearFmValueBox.getBounds(), juce::Rectangle<int> (239, 14, 46, 24));
    EXPECT_EQ (panel.osc1LinearFmLabel.getBounds(), juce::Rectangle<int> (193, 47, 92, 18));
    // The fifth cell lies four steps of 142 + 10 further right.
    EXPECT_EQ (panel.osc2PwmKnob.getX(), 193 + 4 * 152);

    // The panel is now 12 lower than the 42 high knob. Knob and box, centred on the row, move up
    // by half of that, to -4 and 8, while the caption moves up by the full 12, from 47 to 35.
    panel.setSize (922, 30);
    EXPECT_EQ (panel.osc1PwmKnob.getY(), 2 - 6);
    EXPECT_EQ (panel.osc1PwmValueBox.getY(), 14 - 6);
    EXPECT_EQ (panel.osc1PwmLabel.getY(), 35);
}
