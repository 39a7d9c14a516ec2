/*
 * Checks the modulation panel: which tabs a tab set shows, what an edit stores and reports, how
 * knobs and faders follow each other, and how the enable state reaches the LED and menus. The
 * fixture records both callbacks, and the tests change a control, then compare the record with the
 * panel's stored settings and visible controls. Changes are sent synchronously or by calling the
 * handler, so results can be read on the next line. An AssertionWatch covers the sequences in
 * which a failed assertion would be the only sign of trouble.
 */
#include "overlays/ModOverlayPanel.h"
#include "AssertionWatch.h"
#include "data/layout/A6StyleProperties.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Holds the arguments of one onModSettingsChanged call. The callback fills it by position, so
// swapping two members of the same type here would mix up category, type and destination without a
// compile error.
struct Report
{
    juce::String tab, field;
    int category, type, destination;
    double level, offset;
};

struct ModOverlay : ::testing::Test
{
    ModOverlayPanel panel;
    std::vector<Report> reports;
    std::vector<std::pair<juce::String, bool>> enables;

    ModOverlay()
    {
        // Sizing comes before the callbacks are attached, so the records hold only what happens
        // after this setup.
        panel.setSize (922, 306);
        panel.onModSettingsChanged = [this] (const juce::String& tab, const juce::String& field, int category, int type,
                                             int destination, double level, double offset) {
            reports.push_back ({ tab, field, category, type, destination, level, offset });
        };
        panel.onModTabEnabledChanged = [this] (const juce::String& tab, bool on) { enables.emplace_back (tab, on); };
    }

    // Lists names in the order of tabButtons, not of the active list. It relies on tabNames and
    // tabButtons sharing their index.
    std::vector<juce::String> visibleTabs() const
    {
        std::vector<juce::String> names;
        for (size_t k = 0; k < panel.tabButtons.size(); ++k)
            if (panel.tabButtons[k].isVisible())
                names.emplace_back (ModOverlayPanel::tabNames[k]);
        return names;
    }

    juce::TextButton& tab (const char* name) { return panel.tabButtons[(size_t) A6ModRouting::getTabIndex (name)]; }

    // juce::Image objects are equal when they share the same pixel data, not when their pixels
    // match. A test must therefore keep the image it hands over and compare with that one; a
    // second solid() of the same colour would not be equal.
    static juce::Image solid (juce::Colour colour)
    {
        juce::Image image (juce::Image::ARGB, 4, 4, true);
        image.clear (image.getBounds(), colour);
        return image;
    }
};
} // namespace

TEST_F (ModOverlay, StartsOnTheOscillatorTabsWithTheFirstSelected)
{
    EXPECT_EQ (panel.titleLabel.getText(), "OSCILLATOR MODS");
    EXPECT_EQ (panel.selectedTabName, "OSC1 MOD1");
    EXPECT_EQ (panel.activeTabCount, 9);
    EXPECT_TRUE (tab ("OSC1 MOD1").getToggleState());
    EXPECT_EQ (panel.categoryBox.getSelectedId(), 1);
    EXPECT_EQ (panel.levelValueLabel.getText(), "0.00");
    EXPECT_TRUE (reports.empty());
}

TEST_F (ModOverlay, TabSetsShowTheirTabsAndKeepOrMoveTheSelection)
{
    // A tab of another set is not selectable before its set is shown.
    panel.setSelectedTab ("LFO 2 MOD");
    EXPECT_EQ (panel.selectedTabName, "OSC1 MOD1");

    panel.setTabSet (ModOverlayPanel::TabSet::lfoMods);
    EXPECT_EQ (panel.titleLabel.getText(), "LFO MODS");
    EXPECT_EQ (panel.selectedTabName, "LFO 1 MOD");
    EXPECT_EQ (visibleTabs(), (std::vector<juce::String> { "LFO 1 MOD", "LFO 2 MOD", "LFO 3 MOD", "S&H MOD" }));

    // The last of the four tabs is chosen on purpose: had the repeated call moved the selection to
    // the first tab, it would show.
    panel.setSelectedTab ("S&H MOD");
    panel.setTabSet (ModOverlayPanel::TabSet::lfoMods);
    EXPECT_EQ (panel.selectedTabName, "S&H MOD");

    // 12 falls back to the nine oscillator tabs under the plain title. S&H MOD is not among them,
    // so the selection moves to the first.
    panel.setTabSet (12);
    EXPECT_EQ (panel.titleLabel.getText(), "MODS");
    EXPECT_EQ (panel.selectedTabName, "OSC1 MOD1");
    EXPECT_EQ (panel.activeTabCount, 9);

    // The active list starts again on every call.
    AssertionWatch watch;
    // round % 14 - 1 runs from -1 to 12, then from -1 to 4, so numbers that fall back are mixed
    // with ordinary sets.
    for (int round = 0; round < 20; ++round)
        panel.setTabSet (round % 14 - 1);
    panel.setTabSet (0);
    EXPECT_EQ (panel.activeTabCount, 9);
    EXPECT_EQ (visibleTabs().size(), 9u);
    EXPECT_FALSE (watch.fired());

    // -1 and 47 are dropped, which leaves 3 and 5.
    panel.setActiveTabIndices ({ 3, -1, 47, 5 });
    EXPECT_EQ (panel.activeTabCount, 2);
}

TEST_F (ModOverlay, TheTabGridTakesOneOrTwoRows)
{
    struct Case
    {
        int tabSet;
        int firstRow, secondRow;
    };
    // Four tabs fit one row, six split into 3 + 3, and nine into 5 + 4, with the odd tab in the
    // first row.
    const Case cases[] = { { ModOverlayPanel::TabSet::lfoMods, 4, 0 },
                           { ModOverlayPanel::TabSet::preFilterMixMods, 3, 3 },
                           { ModOverlayPanel::TabSet::oscillatorMods, 5, 4 } };
    for (const auto& c : cases)
    {
        panel.setTabSet (c.tabSet);
        // Rows are told apart by y: a button level with the first active one counts to the first
        // row, any other to the second.
        const auto firstY = panel.tabButtons[(size_t) panel.activeTabIndices[0]].getY();
        int first = 0, second = 0;
        for (int i = 0; i < panel.activeTabCount; ++i)
        {
            const auto& button = panel.tabButtons[(size_t) panel.activeTabIndices[(size_t) i]];
            (button.getY() == firstY ? first : second)++;
            EXPECT_GT (button.getWidth(), 0);
        }
        EXPECT_EQ (first, c.firstRow) << c.tabSet;
        EXPECT_EQ (second, c.secondRow) << c.tabSet;
    }
}

TEST_F (ModOverlay, MenuEditsReportTheirFieldAndLoadingReportsNothing)
{
    // sendNotificationSync runs the box's handler before setSelectedId() returns.
    panel.categoryBox.setSelectedId (3, juce::sendNotificationSync);
    ASSERT_EQ (reports.size(), 1u);
    EXPECT_EQ (reports[0].field, "source");
    EXPECT_EQ (reports[0].category, 3);
    // A report carries the whole source setting, so the type comes along although the category was
    // edited.
    EXPECT_EQ (reports[0].type, 1);
    EXPECT_EQ (panel.tabSettings[0].sourceCategory, 3);

    panel.typeBox.setSelectedId (2, juce::sendNotificationSync);
    panel.destinationBox.setSelectedId (2, juce::sendNotificationSync);
    ASSERT_EQ (reports.size(), 3u);
    // Category and type together make up the source and share its field name; the destination has
    // its own.
    EXPECT_EQ (reports[1].field, "source");
    EXPECT_EQ (reports[2].field, "destination");

    // Moving away and back loads what was stored, silently.
    reports.clear();
    panel.setSelectedTab ("OSC1 MOD2");
    panel.setSelectedTab ("OSC1 MOD1");
    EXPECT_TRUE (reports.empty());
    EXPECT_EQ (panel.categoryBox.getSelectedId(), 3);
    EXPECT_EQ (panel.typeBox.getSelectedId(), 2);
    EXPECT_EQ (panel.destinationBox.getSelectedId(), 2);

    // A changed category starts its types from the first.
    panel.categoryBox.setSelectedId (2, juce::sendNotificationSync);
    EXPECT_EQ (panel.typeBox.getSelectedId(), 1);
}

TEST_F (ModOverlay, KnobsSnapToWhatTheSynthCanHold)
{
    struct Case
    {
        double turned;
        double shown;
        const char* text;
    };
    // The dead zone includes its ends, so 5.0 and -5.0 both give 0. Just outside it, 5.01 lands on
    // the nearest value that can be held, shown as 5.03, and 12.51 goes back to 12.5.
    const Case cases[] = { { 5.0, 0.0, "0.00" },         { -5.0, 0.0, "0.00" },   { 5.01, 5.03, "5.03" },
                           { 12.51, 12.5, "12.50" },     { -0.001, 0.0, "0.00" }, { 100.0, 100.0, "100.00" },
                           { -100.0, -100.0, "-100.00" } };
    // The rows run in order on one panel. -0.001 follows 12.5, so reaching 0 there is a real move,
    // and its text must carry no minus sign.
    for (const auto& c : cases)
    {
        panel.levelKnob.setValue (c.turned, juce::sendNotificationSync);
        // The narrow tolerance means that the knob itself holds the snapped number; rounding the
        // label alone would not pass.
        EXPECT_NEAR (panel.levelKnob.getValue(), c.shown, 1.0e-9) << c.turned;
        EXPECT_EQ (panel.levelValueLabel.getText(), c.text) << c.turned;
        EXPECT_NEAR (panel.levelSlider.getValue(), c.shown, 1.0e-9) << c.turned;
    }
    EXPECT_EQ (A6ModRouting::getModLevelRawValue (12.5), 2304);
    EXPECT_EQ (reports.back().field, "level");

    // The fader's dead zone reaches the knob too.
    panel.offsetKnob.setValue (30.0, juce::sendNotificationSync);
    // The knob stands at 30 before this, so finding it at 0 shows that the fader moved it.
    panel.offsetSlider.setValue (4.9, juce::sendNotificationSync);
    EXPECT_EQ (panel.offsetKnob.getValue(), 0.0);
    EXPECT_EQ (panel.offsetValueLabel.getText(), "0.00");
    EXPECT_EQ (reports.back().field, "offset");
    EXPECT_EQ (panel.tabSettings[0].offset, 0.0);
}

TEST_F (ModOverlay, TheEnableSwitchLightsItsLedInItsColourAndTheMenusFollow)
{
    const auto green = solid (juce::Colours::green);
    const auto off = solid (juce::Colours::black);
    const auto red = solid (juce::Colours::red);
    panel.ledOnImage = green;
    panel.ledOffImage = off;
    panel.ledRedImage = red;
    // The images were assigned directly to members, so this call makes the LED choose again from
    // the new ones.
    panel.updateModEnableState();
    EXPECT_EQ (panel.enableLed.getImage(), off);
    EXPECT_EQ (panel.categoryBox.findColour (juce::ComboBox::backgroundColourId), juce::Colour (0xff5f625d));

    // One call of the handler turns the tab on, and a second one further down turns it off again.
    panel.enableButton.onClick();
    ASSERT_EQ (enables.size(), 1u);
    EXPECT_EQ (enables[0], std::make_pair (juce::String ("OSC1 MOD1"), true));
    EXPECT_EQ (panel.enableLed.getImage(), green);
    EXPECT_EQ (panel.categoryBox.findColour (juce::ComboBox::backgroundColourId), juce::Colour (0xffc9d900));

    // An orange LED without an orange image is green; a red one is red.
    panel.enableLed.getProperties().set (LayoutEditorStyleProperties::ledColor, "orange");
    panel.updateModEnableState();
    EXPECT_EQ (panel.enableLed.getImage(), green);
    panel.defaultLedColourId = "red";
    // With the property gone, defaultLedColourId decides the colour.
    panel.enableLed.getProperties().remove (LayoutEditorStyleProperties::ledColor);
    panel.updateModEnableState();
    EXPECT_EQ (panel.enableLed.getImage(), red);

    // A disabled tab's menus still work and report.
    panel.enableButton.onClick();
    panel.typeBox.setSelectedId (2, juce::sendNotificationSync);
    EXPECT_EQ (reports.back().field, "source");
}

TEST_F (ModOverlay, AccentColourAndTeardownWithLinkedKnobs)
{
    panel.setAccentColour (juce::Colour (0xff8d2c4d));
    EXPECT_EQ (panel.closeButton.findColour (juce::TextButton::buttonColourId), juce::Colour (0xff8d2c4d));
    EXPECT_EQ (tab ("OSC2 PWM").findColour (juce::TextButton::buttonOnColourId), juce::Colour (0xff8d2c4d));

    // The watch is created before the second panel, so it covers its construction, the range
    // change on a linked knob and its destruction.
    AssertionWatch watch;
    auto other = std::make_unique<ModOverlayPanel>();
    other->levelKnob.setCustomRange (-50.0, 50.0, A6KnobResponseCurve::linear);
    other.reset();
    EXPECT_FALSE (watch.fired());
}
