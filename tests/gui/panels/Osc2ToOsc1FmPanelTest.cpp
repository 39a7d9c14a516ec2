/*
 * Covers a panel with three modulation amounts and a key that chooses which of them are assigned.
 * The stored assign value is matched to one of eight rows, and the row's mask lights the LEDs and
 * also decides which amounts move together. An edit to an amount therefore goes through that mask
 * before knobs, sliders and boxes are updated and the changes reported. With updatingFromCode set,
 * the amounts still update on screen but are not reported, while the assign and MOD keys report as
 * usual.
 */
#include "panels/Osc2ToOsc1FmPanel.h"
#include "PanelTestSupport.h"
#include "StyleTestSupport.h"

#include <gtest/gtest.h>

namespace
{
using Target = Osc2ToOsc1FmPanel::AmountTarget;

// The amounts share one list, tagged by letter, because tests depend on the order in which linked
// amounts are reported and not just on their values. The object is captured by the callbacks and
// must stay in place while they are installed.
struct FmPanelReports
{
    std::vector<std::pair<char, double>> amounts; // 'l', 'e', 'p'
    std::vector<int> assigns;
    int modClicks = 0;

    void listenTo (Osc2ToOsc1FmPanel& panel)
    {
        panel.onLinearFmAmountChanged = [this] (double v) { amounts.emplace_back ('l', v); };
        panel.onExponentialFmAmountChanged = [this] (double v) { amounts.emplace_back ('e', v); };
        panel.onPwmAmountChanged = [this] (double v) { amounts.emplace_back ('p', v); };
        panel.onAssignChanged = [this] (int raw) { assigns.push_back (raw); };
        panel.onModClicked = [this] { ++modClicks; };
    }
};

bool isFmLedLit (const juce::ImageComponent& led, const LedImageSet& images)
{
    // Only the plain "on" image counts as lit. An LED showing an image of another colour would be
    // taken for unlit, so this helper suits LEDs without a colour of their own.
    return led.getImage() == images.on;
}
} // namespace

TEST (Osc2ToOsc1FmPanel, ChildrenKeepTheirNamesTypesAndOrder)
{
    Osc2ToOsc1FmPanel panel;
    panel.setSize (759, 84);
    expectChildManifest (panel, {
                                    { "MOD Button", "TextButton" },
                                    { "MOD LED", "ImageComponent" },
                                    { "MOD Label", "Label" },
                                    { "Assign Button", "TextButton" },
                                    { "Legacy Assign LED Placeholder", "Component" },
                                    { "Assign Label", "Label" },
                                    { "Linear FM Amount Label", "Label" },
                                    { "Exponential FM Amount Label", "Label" },
                                    { "PWM Amount Label", "Label" },
                                    { "Linear FM Amount Knob", "A6CustomRangeSlider" },
                                    { "Exponential FM Amount Knob", "A6CustomRangeSlider" },
                                    { "PWM Amount Knob", "A6CustomRangeSlider" },
                                    { "Linear FM Amount Slider", "Slider" },
                                    { "Exponential FM Amount Slider", "Slider" },
                                    { "PWM Amount Slider", "Slider" },
                                    { "Linear FM Amount Value Box", "Label" },
                                    { "Exponential FM Amount Value Box", "Label" },
                                    { "PWM Amount Value Box", "Label" },
                                    { "Linear FM Assign LED", "ImageComponent" },
                                    { "Exponential FM Assign LED", "ImageComponent" },
                                    { "PWM Assign LED", "ImageComponent" },
                                });
    // The placeholder is hidden and has no area even after a layout, yet it keeps its position in
    // the child order checked above.
    EXPECT_FALSE (panel.legacyAssignLedPlaceholder.isVisible());
    EXPECT_TRUE (panel.legacyAssignLedPlaceholder.getBounds().isEmpty());
    EXPECT_EQ (panel.linearFmValueBox.getText(), "0");
    EXPECT_FALSE (panel.linearFmValueBox.getProperties()[a6ValueBoxPaletteActiveProperty]);
}

TEST (Osc2ToOsc1FmPanel, AssignStepsThroughTheEightRowsFromWhereverTheStoredValueLies)
{
    struct Case
    {
        int raw, row, mask, next;
    };
    // In the mask, 1 is linear FM, 2 exponential FM and 4 PWM. The rows do not count up in binary:
    // row 3 is PWM alone (4) and row 4 is linear with exponential (3). Values between rows go to
    // the nearest one: 1790 is 254 from 1536 and 260 from 2050, so it is row 3. 769 is 256 from
    // both neighbours and takes the lower row. Values beyond either end use the first or the last
    // row.
    const Case cases[] = {
        { 0, 0, 0, 513 },     { 513, 1, 1, 1025 },  { 1025, 2, 2, 1536 }, { 1536, 3, 4, 2050 }, { 2050, 4, 3, 2561 },
        { 2561, 5, 5, 3073 }, { 3073, 6, 6, 3584 }, { 3584, 7, 7, 0 },    { 769, 1, 1, 1025 },  { 1790, 3, 4, 2050 },
        { 3583, 7, 7, 0 },    { 4095, 7, 7, 0 },    { -40, 0, 0, 513 },
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ (Osc2ToOsc1FmPanel::assignRowForRaw (c.raw), c.row) << c.raw;
        EXPECT_EQ (Osc2ToOsc1FmPanel::assignLedMaskForRaw (c.raw), c.mask) << c.raw;
        EXPECT_EQ (Osc2ToOsc1FmPanel::nextAssignRaw (c.raw), c.next) << c.raw;
    }

    // Which amounts an edit moves: the linked ones when the edited one is
    // among two or more, else the edited one alone.
    const std::tuple<int, Target, int> links[] = {
        { 2050, Target::linearFm, 3 },   { 2050, Target::pwm, 4 }, { 513, Target::linearFm, 1 },
        { 0, Target::exponentialFm, 2 }, { 4095, Target::pwm, 7 }, { 2561, Target::exponentialFm, 2 },
    };
    // 2050 has mask 3, so editing linear FM moves both FM amounts (3), but editing PWM, which is
    // not in it, moves PWM alone (4). 2561 has mask 5 and does not include exponential FM, so that
    // edit gives 2. 513 assigns a single amount and 0 none, so nothing is linked.
    for (const auto& [raw, edited, moved] : links)
        EXPECT_EQ (Osc2ToOsc1FmPanel::linkedAmountMask (raw, edited), moved) << raw;

    const LedImageSet images;
    Osc2ToOsc1FmPanel panel;
    images.giveTo (panel);
    FmPanelReports reports;
    reports.listenTo (panel);
    // Eight clicks from the initial value visit every row once and end at 0 again.
    for (int i = 0; i < 8; ++i)
        click (panel.assignButton);
    EXPECT_EQ (reports.assigns, (std::vector<int> { 513, 1025, 1536, 2050, 2561, 3073, 3584, 0 }));

    // A value between rows first snaps to the row after its nearest one.
    panel.assignValue = 769;
    // Writing assignValue directly does not redraw the LEDs, hence this call. A click on the key
    // does its own redraw.
    panel.updateAssignLeds();
    EXPECT_TRUE (isFmLedLit (panel.linearFmAssignLed, images));
    EXPECT_FALSE (isFmLedLit (panel.exponentialFmAssignLed, images));
    click (panel.assignButton);
    EXPECT_EQ (panel.assignValue, 1025);
    EXPECT_TRUE (isFmLedLit (panel.exponentialFmAssignLed, images));
    EXPECT_FALSE (isFmLedLit (panel.linearFmAssignLed, images));

    panel.assignValue = 1790;
    // 1790 belongs to row 3, so the click goes on to row 4 at 2050 and does not stop at 1536
    // first.
    click (panel.assignButton);
    EXPECT_EQ (panel.assignValue, 2050);

    // The top of the scale is not itself a row value, but it reads as the last row with all three
    // amounts assigned.
    panel.assignValue = 4095;
    panel.updateAssignLeds();
    for (auto* led : { &panel.linearFmAssignLed, &panel.exponentialFmAssignLed, &panel.pwmAssignLed })
        EXPECT_TRUE (isFmLedLit (*led, images));
    reports.assigns.clear();
    // From the last row the key wraps to 0, where nothing is assigned and all three LEDs go dark.
    click (panel.assignButton);
    EXPECT_EQ (panel.assignValue, 0);
    EXPECT_EQ (reports.assigns, (std::vector<int> { 0 }));
    for (auto* led : { &panel.linearFmAssignLed, &panel.exponentialFmAssignLed, &panel.pwmAssignLed })
        EXPECT_TRUE (led->getImage() == images.off);
}

TEST (Osc2ToOsc1FmPanel, LinkedAmountsMoveAndReportTogether)
{
    Osc2ToOsc1FmPanel panel;
    FmPanelReports reports;
    reports.listenTo (panel);

    // The link is taken from this field at the time of the edit, so setting it is enough and no
    // click is needed.
    panel.assignValue = 2050; // linear and exponential FM
    panel.linearFmKnob.setValue (40.0, juce::sendNotificationSync);
    EXPECT_EQ (panel.exponentialFmKnob.getValue(), 40.0);
    EXPECT_EQ (panel.exponentialFmSlider.getValue(), 40.0);
    EXPECT_EQ (panel.linearFmSlider.getValue(), 40.0);
    EXPECT_EQ (panel.pwmKnob.getValue(), 0.0);
    // Each amount that moved is reported once, although its knob and slider both changed.
    EXPECT_EQ (reports.amounts, (std::vector<std::pair<char, double>> { { 'l', 40.0 }, { 'e', 40.0 } }));

    reports.amounts.clear();
    panel.pwmSlider.setValue (25.0, juce::sendNotificationSync); // not in the link
    EXPECT_EQ (panel.pwmKnob.getValue(), 25.0);
    EXPECT_EQ (panel.linearFmKnob.getValue(), 40.0);
    EXPECT_EQ (reports.amounts, (std::vector<std::pair<char, double>> { { 'p', 25.0 } }));

    reports.amounts.clear();
    panel.assignValue = 513; // linear FM alone: nothing to link with
    panel.linearFmKnob.setValue (60.0, juce::sendNotificationSync);
    // Exponential FM keeps the 40 it got while it was linked. Changing the assignment neither
    // resets an amount nor brings it into line with the others.
    EXPECT_EQ (panel.exponentialFmKnob.getValue(), 40.0);
    EXPECT_EQ (reports.amounts, (std::vector<std::pair<char, double>> { { 'l', 60.0 } }));

    reports.amounts.clear();
    panel.assignValue = 4095; // all three
    panel.exponentialFmSlider.setValue (70.0, juce::sendNotificationSync);
    // Reports come in the fixed order linear, exponential, PWM, even though the exponential amount
    // was the one edited.
    EXPECT_EQ (reports.amounts, (std::vector<std::pair<char, double>> { { 'l', 70.0 }, { 'e', 70.0 }, { 'p', 70.0 } }));
    EXPECT_EQ (panel.pwmSlider.getValue(), 70.0);
}

TEST (Osc2ToOsc1FmPanel, AmountsAreClampedAndTheirBoxesLitAboveOneHalf)
{
    // The value boxes take their background from a palette, so the panel is placed in a window
    // that has one and the colours can be compared with it.
    PaletteWindow window;
    window.palette.applyValueBoxScheme (2);
    Osc2ToOsc1FmPanel panel;
    window.add (panel, { 0, 0, 759, 84 });
    FmPanelReports reports;
    reports.listenTo (panel);

    // Checks that the box's property and its painted background agree, then returns the property.
    // A box that was flagged but not recoloured would fail inside this helper.
    const auto boxIsActive = [&window] (const juce::Label& box)
    {
        const auto active = static_cast<bool> (box.getProperties()[a6ValueBoxPaletteActiveProperty]);
        EXPECT_EQ (box.findColour (juce::Label::backgroundColourId),
                   active ? window.palette.a6ValueBoxActiveBackground : window.palette.a6ValueBoxOffBackground);
        return active;
    };

    panel.setAmountValue (Target::linearFm, 150.0);
    EXPECT_EQ (panel.linearFmKnob.getValue(), 100.0);
    EXPECT_EQ (panel.linearFmSlider.getValue(), 100.0);
    EXPECT_EQ (panel.linearFmValueBox.getText(), "100");
    EXPECT_TRUE (boxIsActive (panel.linearFmValueBox));
    // The report carries the clamped 100, not the 150 passed in, and it is sent once although
    // knob, slider and box were all updated.
    EXPECT_EQ (reports.amounts, (std::vector<std::pair<char, double>> { { 'l', 100.0 } }));

    reports.amounts.clear();
    panel.setAmountValue (Target::linearFm, -5.0);
    EXPECT_EQ (panel.linearFmValueBox.getText(), "0");
    EXPECT_FALSE (boxIsActive (panel.linearFmValueBox));
    // The lower end behaves the same way: -5 is reported as 0, so the owner never receives a value
    // outside the range here.
    EXPECT_EQ (reports.amounts, (std::vector<std::pair<char, double>> { { 'l', 0.0 } }));

    // The limit is exclusive: 0.5 leaves the box inactive and 0.6 activates it. The static form
    // works only on the three controls it is given, so it knows nothing of links or callbacks.
    Osc2ToOsc1FmPanel::setSingleAmountValue (0.5, panel.pwmKnob, panel.pwmSlider, panel.pwmValueBox);
    EXPECT_EQ (panel.pwmValueBox.getText(), "0.5");
    EXPECT_FALSE (boxIsActive (panel.pwmValueBox));
    Osc2ToOsc1FmPanel::setSingleAmountValue (0.6, panel.pwmKnob, panel.pwmSlider, panel.pwmValueBox);
    EXPECT_EQ (panel.pwmValueBox.getText(), "0.6");
    EXPECT_TRUE (boxIsActive (panel.pwmValueBox));
    Osc2ToOsc1FmPanel::setSingleAmountValue (33.5, panel.pwmKnob, panel.pwmSlider, panel.pwmValueBox);
    EXPECT_EQ (panel.pwmValueBox.getText(), "33.5");
    EXPECT_EQ (reports.amounts.size(), 1u); // the static form reports nothing
}

TEST (Osc2ToOsc1FmPanel, WhileUpdatingOnlyAssignAndModStillReport)
{
    Osc2ToOsc1FmPanel panel;
    FmPanelReports reports;
    reports.listenTo (panel);
    panel.updatingFromCode = true;

    // The flag holds back the report only. The slider and the box follow the knob, so the panel
    // shows what the owner wrote.
    panel.linearFmKnob.setValue (30.0, juce::sendNotificationSync);
    EXPECT_EQ (panel.linearFmSlider.getValue(), 30.0);
    EXPECT_EQ (panel.linearFmValueBox.getText(), "30");
    EXPECT_TRUE (reports.amounts.empty());

    // Both keys report despite the flag. An owner that wants to set the assignment quietly has to
    // write assignValue and refresh the LEDs instead of clicking the key.
    click (panel.assignButton);
    click (panel.modButton);
    EXPECT_EQ (reports.assigns, (std::vector<int> { 513 }));
    EXPECT_EQ (reports.modClicks, 1);
    // Neither the edit nor the clicks cleared the flag; it belongs to whoever set it.
    EXPECT_TRUE (panel.updatingFromCode);

    panel.updatingFromCode = false;
    panel.linearFmSlider.setValue (31.0, juce::sendNotificationSync);
    EXPECT_EQ (panel.linearFmKnob.getValue(), 31.0);
    EXPECT_EQ (reports.amounts, (std::vector<std::pair<char, double>> { { 'l', 31.0 } }));
    // Starting from false, the flag is false again after the edit, so the next one will be
    // reported too.
    EXPECT_FALSE (panel.updatingFromCode);
}

TEST (Osc2ToOsc1FmPanel, LedRefreshShowsTheModLedAndTheAssignLedsInTheirColours)
{
    const LedImageSet images;
    Osc2ToOsc1FmPanel panel;
    panel.pwmAssignLed.getProperties().set (LayoutEditorStyleProperties::ledColor, "red");
    panel.modLedOn = true;
    panel.assignValue = 2561; // linear FM and PWM
    // The state was set beforehand, and handing over the images redraws the MOD and assign LEDs
    // without a further call.
    panel.setLedImages (images.on, images.off);

    EXPECT_TRUE (panel.modLed.getImage() == images.on);
    EXPECT_TRUE (panel.linearFmAssignLed.getImage() == images.on);
    EXPECT_TRUE (panel.exponentialFmAssignLed.getImage() == images.off);
    EXPECT_TRUE (panel.pwmAssignLed.getImage() == images.on); // no red image given yet

    // Supplying the colour images also redraws. Only the LED marked "red" changes; linear FM has
    // no colour of its own and keeps the plain image.
    panel.setLayoutLedColorImages (images.red, images.orange, images.white);
    EXPECT_TRUE (panel.pwmAssignLed.getImage() == images.red);
    EXPECT_TRUE (panel.linearFmAssignLed.getImage() == images.on);

    panel.assignValue = 2050; // PWM unassigned: unlit whatever its colour
    panel.modLedOn = false;
    // Both fields were written directly, so the LEDs still show the old state until this call,
    // which covers the MOD LED as well as the assign LEDs.
    panel.refreshLeds();
    EXPECT_TRUE (panel.pwmAssignLed.getImage() == images.off);
    EXPECT_TRUE (panel.modLed.getImage() == images.off);
    EXPECT_TRUE (panel.exponentialFmAssignLed.getImage() == images.on);
}

TEST (Osc2ToOsc1FmPanel, LayoutAtTheDefaultSize)
{
    Osc2ToOsc1FmPanel panel;
    panel.setSize (759, 84);
    EXPECT_EQ (panel.modButton.getBounds(), juce::Rectangle<int> (12, 8, 24, 24));
    EXPECT_EQ (panel.modLed.getBounds(), juce::Rectangle<int> (33, 29, 18, 18));
    EXPECT_EQ (panel.modLabel.getBounds(), juce::Rectangle<int> (4, 45, 40, 18));
    // Groups of 206 from x 56, gaps of 8; the last takes the rest (207).
    EXPECT_EQ (panel.linearFmKnob.getBounds(), juce::Rectangle<int> (57, 4, 34, 34));
    EXPECT_EQ (panel.linearFmValueBox.getBounds(), juce::Rectangle<int> (208, 8, 54, 26));
    EXPECT_EQ (panel.linearFmSlider.getBounds(), juce::Rectangle<int> (92, 4, 113, 34));
    // Label, a gap of 3 and LED are 70 + 3 + 13 = 86 wide together and centred in the group: 56 +
    // (206 - 86) / 2 = 116.
    EXPECT_EQ (panel.linearFmLabel.getBounds(), juce::Rectangle<int> (116, 45, 70, 18));
    EXPECT_EQ (panel.linearFmAssignLed.getBounds(), juce::Rectangle<int> (189, 47, 13, 13));
    // The groups start at 56, 270 and 484, each one 206 + 8 after the last, and every knob is
    // inset by 1.
    EXPECT_EQ (panel.exponentialFmKnob.getX(), 271);
    EXPECT_EQ (panel.pwmKnob.getX(), 485);
    // The assign column takes the last 68 pixels, 759 - 68 = 691. Between 56 and 691 there are 635
    // pixels; less two gaps of 8 that is 619, or three times 206 with 1 left over for the last
    // group.
    EXPECT_EQ (panel.pwmValueBox.getRight(), 691);
    EXPECT_EQ (panel.assignButton.getBounds(), juce::Rectangle<int> (717, 8, 24, 24));
    EXPECT_EQ (panel.assignLabel.getBounds(), juce::Rectangle<int> (691, 45, 68, 18));
}
