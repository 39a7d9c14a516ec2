/*
 * Tests one ChannelRow of the mix settings panel by itself. Data enters through setData, which
 * fills the boxes and switches without reporting and makes the row editable. User choices leave
 * through the row's callbacks, which MixSettingsReports turns into lines of text such as "low 63"
 * in the order they arrive. setDataAvailable greys the row or opens it again without touching the
 * values it shows. Because a new row starts greyed and ignores edits, tests that edit it call
 * setData or setDataAvailable first.
 */
#include "MixSettingsTestSupport.h"

#include <gtest/gtest.h>

using ChannelRow = MixSettingsOverlayPanel::ChannelRow;
using ChannelData = MixSettingsOverlayPanel::ChannelData;

namespace
{
// Builds row data in the synth's own numbering: keys from 0 to 127, MIDI channels from 0, so that
// 9 is shown as 10, and outputs 0 OFF, 1 MAIN and 2 AUX. The values are not limited here, so a
// test can pass ones that are out of range.
ChannelData channel (int low, int high, int midi, int output, bool useKeys = false, bool enabled = false)
{
    ChannelData data;
    data.channelNumber = 3;
    data.programText = "USER 005";
    data.lowKey = low;
    data.highKey = high;
    data.midiChannel = midi;
    data.output = output;
    data.useKeys = useKeys;
    data.enabled = enabled;
    return data;
}
} // namespace

TEST (MixSettingsChannelRow, StartsGreyedOutWithItsDefaultsAndLayoutNames)
{
    // The index counts from zero, while the name and the number shown count from one: 4 gives
    // channel-5.
    ChannelRow row (4);
    EXPECT_EQ (row.getName(), "channel-5");
    // Layout ids are built from these names in this order.
    expectChildManifest (row, {
                                  { "channel-label", "Label" },
                                  { "program-label", "Label" },
                                  { "low-key-label", "Label" },
                                  { "high-key-label", "Label" },
                                  { "midi-channel-label", "Label" },
                                  { "output-label", "Label" },
                                  { "use-keys-label", "Label" },
                                  { "enable-label", "Label" },
                                  { "channel-value", "Label" },
                                  { "program-value", "Label" },
                                  { "low-key", "ComboBox" },
                                  { "high-key", "ComboBox" },
                                  { "midi-channel", "ComboBox" },
                                  { "output", "ComboBox" },
                                  { "use-keys-button", "TextButton" },
                                  { "enable-button", "TextButton" },
                                  { "use-keys-led", "ImageComponent" },
                                  { "enable-led", "ImageComponent" },
                              });

    const juce::StringArray headings { "CHANNEL", "PROGRAM", "LOW", "HIGH", "MIDI CH", "OUTPUT", "USE KEYS", "ENABLE" };
    // The headings must be the first eight children. The cast to a reference throws if one of them
    // is not a Label, which fails the test.
    for (int i = 0; i < headings.size(); ++i)
        EXPECT_EQ (dynamic_cast<juce::Label&> (*row.getChildComponent (i)).getText(), headings[i]);
    EXPECT_EQ (row.channelNumberBox.getText(), "5");
    EXPECT_EQ (row.programBox.getText(), "WAITING FOR MIX DATA");
    EXPECT_EQ (shownItems (row), (std::vector<juce::String> { "C -1", "G9", "1", "MAIN" }));
    EXPECT_EQ (row.midiChannelBox.getNumItems(), 16);
    EXPECT_EQ (row.outputBox.getNumItems(), 3);
    EXPECT_TRUE (row.useKeysButton.getClickingTogglesState());
    EXPECT_TRUE (row.useKeysButton.getButtonText().isEmpty());
    EXPECT_FALSE (row.enableButton.getToggleState());
    EXPECT_FALSE (row.updatingFromCode);
    expectRowEditable (row, false);
}

TEST (MixSettingsChannelRow, KeyBoxesListTheSynthsKeyNamesByKeyPlusOne)
{
    juce::ComboBox box;
    ChannelRow::addMidiNotes (box);
    // One item for each MIDI key. Ids are key + 1 because a ComboBox uses id 0 for no selection,
    // so key 0 could not have its own number as id.
    ASSERT_EQ (box.getNumItems(), 128);
    const std::pair<int, const char*> keys[] = {
        { 0, "C -1" }, { 11, "B -1" }, { 12, "C0" }, { 63, "D#4" }, { 127, "G9" }
    };
    // A name is the note key % 12 with the octave key / 12 - 1. For 63 that is note 3, D#, in
    // octave 5 - 1 = 4. The lowest octave alone has a space before its number.
    for (const auto& [key, name] : keys)
    {
        EXPECT_EQ (box.getItemId (key), key + 1);
        EXPECT_EQ (box.getItemText (key), name);
    }
}

TEST (MixSettingsChannelRow, SetDataShowsOutOfRangeValuesClampedAndReportsNothing)
{
    struct Case
    {
        ChannelData data;
        std::vector<juce::String> items;
    };
    // Each value is limited by itself: 300 becomes 127, or G9, and MIDI channel 20 becomes 15,
    // shown as 16. The second case leaves the low key above the high key, so the two are neither
    // swapped nor adjusted to each other.
    const Case cases[] = {
        { channel (-5, 300, 20, 7), { "C -1", "G9", "16", "AUX" } },
        { channel (200, -1, -3, -1), { "G9", "C -1", "1", "OFF" } },
        { channel (36, 59, 9, 1), { "C2", "B3", "10", "MAIN" } },
    };
    ChannelRow row (0);
    MixSettingsReports reports;
    reports.listenTo (row);
    // One row is reused for the three cases, so each call must also replace what the previous one
    // left behind.
    for (const auto& c : cases)
    {
        row.setData (c.data);
        EXPECT_EQ (shownItems (row), c.items);
        EXPECT_EQ (row.channelNumberBox.getText(), "3");
        EXPECT_EQ (row.programBox.getText(), "USER 005");
        EXPECT_FALSE (row.updatingFromCode);
        expectRowEditable (row, true);
    }
    // Filling the boxes from code must not look like a user's choice. Otherwise incoming data
    // would be reported straight back as edits.
    EXPECT_TRUE (reports.lines.empty());
}

TEST (MixSettingsChannelRow, UserChoicesReportTheChosenValue)
{
    ChannelRow row (0);
    // Without this call the row would still be greyed, and the choices below would report nothing.
    row.setData (channel (0, 127, 0, 1));
    MixSettingsReports reports;
    reports.listenTo (row);

    chooseMixItem (row.lowKeyBox, "D#4");
    chooseMixItem (row.highKeyBox, "C -1");
    chooseMixItem (row.midiChannelBox, "16");
    chooseMixItem (row.outputBox, "AUX");
    chooseMixItem (row.outputBox, "OFF");
    // What is reported is the item's value, not its id or text: MIDI channel 16 gives 15. High key
    // 0 below low key 63 is reported as chosen, without correction.
    EXPECT_EQ (reports.lines, (std::vector<std::string> { "low 63", "high 0", "midi 15", "output 2", "output 0" }));
}

TEST (MixSettingsChannelRow, SwitchesLightTheirLedsAndReportEachClick)
{
    const LedImageSet images;
    ChannelRow row (0);
    row.setLedImages (images.on, images.off);
    row.setData (channel (0, 127, 0, 1));
    MixSettingsReports reports;
    reports.listenTo (row);

    clickSwitch (row.useKeysButton);
    EXPECT_TRUE (row.useKeysButton.getToggleState());
    EXPECT_TRUE (row.useKeysLed.getImage() == images.on);
    clickSwitch (row.useKeysButton);
    EXPECT_FALSE (row.useKeysButton.getToggleState());
    EXPECT_TRUE (row.useKeysLed.getImage() == images.off);
    // Clicking one switch must leave the other LED alone, so the USE KEYS LED is checked again as
    // well.
    clickSwitch (row.enableButton);
    EXPECT_TRUE (row.enableLed.getImage() == images.on);
    EXPECT_TRUE (row.useKeysLed.getImage() == images.off);
    EXPECT_EQ (reports.lines, (std::vector<std::string> { "useKeys 1", "useKeys 0", "enable 1" }));

    // The LED follows the click with no one listening.
    row.onEnableChanged = nullptr;
    // The handler is empty now, so the row has to test it before calling; calling an empty
    // std::function would throw.
    clickSwitch (row.enableButton);
    EXPECT_TRUE (row.enableLed.getImage() == images.off);
}

TEST (MixSettingsChannelRow, DataAvailabilityEnablesTheEditorsAndSwitchesTheirPalettes)
{
    // Under a window with a palette of its own, so the active and off colours
    // of the dropdown and value-box palettes all differ.
    PaletteWindow window;
    // The schemes are set before the row joins the window, so the row meets these colours from the
    // start.
    window.palette.applyDropdownScheme (2);
    window.palette.applyValueBoxScheme (3);
    ChannelRow row (0);
    window.add (row, { 0, 0, 758, 60 });

    // Both directions are run twice, so a palette that is set once and never put back would be
    // noticed.
    for (const auto available : { false, true, false, true })
    {
        row.setDataAvailable (available);
        expectRowEditable (row, available);
    }
    // Headings, the channel number and the LEDs are the row's own print.
    EXPECT_TRUE (row.channelHeading.isEnabled());
    EXPECT_TRUE (row.channelNumberBox.isEnabled());
    EXPECT_TRUE (row.useKeysLed.isEnabled());
}

TEST (MixSettingsChannelRow, NewLedImagesShowAtOnceAsTheSwitchesStand)
{
    const LedImageSet first;
    ChannelRow row (0);
    // The switches are set before any image exists. USE KEYS is on and ENABLE is off, so the
    // images given later must land differently on the two LEDs.
    row.setData (channel (0, 127, 0, 1, true, false));
    EXPECT_FALSE (row.useKeysLed.getImage().isValid()); // no images given yet

    row.setLedImages (first.on, first.off);
    EXPECT_TRUE (row.useKeysLed.getImage() == first.on);
    EXPECT_TRUE (row.enableLed.getImage() == first.off);

    const auto litAgain = LedImageSet::plain (juce::Colours::yellow);
    const auto unlitAgain = LedImageSet::plain (juce::Colours::grey);
    // The new images have to replace the old ones without a click or new data, and the switch
    // states must stay as they are.
    row.setLedImages (litAgain, unlitAgain);
    EXPECT_TRUE (row.useKeysLed.getImage() == litAgain);
    EXPECT_TRUE (row.enableLed.getImage() == unlitAgain);
    EXPECT_TRUE (row.useKeysButton.getToggleState());
    EXPECT_FALSE (row.enableButton.getToggleState());
}

TEST (MixSettingsChannelRow, LaysOutFromTheRightEdgeAndNeverNarrowerThanItsMinimum)
{
    struct Case
    {
        int width;
        int layoutWidth;
        int programWidth;
    };
    // The program box takes what the fixed columns leave, the layout width minus 598: 1236 gives
    // 638 and 758 gives 160. Below 758 the layout stops shrinking, so at width 500 the right-hand
    // columns lie beyond the row's edge.
    const Case cases[] = { { 1236, 1236, 638 }, { 758, 758, 160 }, { 500, 758, 160 }, { 0, 758, 160 } };
    ChannelRow row (0);
    for (const auto& c : cases)
    {
        row.setSize (c.width, 60);
        const auto w = c.layoutWidth;
        // The box ends 10 pixels before the low key box in both layouts: 75 + 638 = 713 against
        // 1236 - 513 = 723, and 235 against 245.
        EXPECT_EQ (row.programBox.getBounds(), juce::Rectangle<int> (75, 24, c.programWidth, 32)) << c.width;
        EXPECT_EQ (row.programHeading.getBounds(), juce::Rectangle<int> (75, 3, c.programWidth, 18)) << c.width;
        EXPECT_EQ (row.channelNumberBox.getBounds(), juce::Rectangle<int> (8, 24, 57, 32));
        EXPECT_EQ (row.lowKeyBox.getBounds(), juce::Rectangle<int> (w - 513, 24, 87, 32)) << c.width;
        EXPECT_EQ (row.highKeyHeading.getBounds(), juce::Rectangle<int> (w - 415, 3, 87, 18)) << c.width;
        EXPECT_EQ (row.midiChannelBox.getBounds(), juce::Rectangle<int> (w - 317, 24, 72, 32)) << c.width;
        EXPECT_EQ (row.outputBox.getBounds(), juce::Rectangle<int> (w - 234, 24, 80, 32)) << c.width;
        EXPECT_EQ (row.useKeysHeading.getBounds(), juce::Rectangle<int> (w - 148, 3, 60, 18)) << c.width;
        EXPECT_EQ (row.useKeysButton.getBounds(), juce::Rectangle<int> (w - 130, 27, 24, 24)) << c.width;
        // Button and LED share their bottom edge: 27 + 24 and 35 + 16 are both 51.
        EXPECT_EQ (row.useKeysLed.getBounds(), juce::Rectangle<int> (w - 104, 35, 16, 16)) << c.width;
        EXPECT_EQ (row.enableHeading.getBounds(), juce::Rectangle<int> (w - 83, 3, 60, 18)) << c.width;
        EXPECT_EQ (row.enableButton.getBounds(), juce::Rectangle<int> (w - 65, 27, 24, 24)) << c.width;
        EXPECT_EQ (row.enableLed.getBounds(), juce::Rectangle<int> (w - 39, 35, 16, 16)) << c.width;
    }
}

TEST (MixSettingsChannelRow, ABoxWithNoItemSelectedReportsNothing)
{
    ChannelRow row (0);
    row.setData (channel (10, 20, 3, 2));
    MixSettingsReports reports;
    reports.listenTo (row);
    // The four boxes start with a valid selection, so clearing it is a real change and does
    // trigger a notification.
    for (auto* box : { &row.lowKeyBox, &row.highKeyBox, &row.midiChannelBox, &row.outputBox })
    {
        // Id 0 means no selection. Taking 1 from it as for a real item would report the value -1.
        // The synchronous notification runs the handler before the call returns, so the check
        // after the loop sees any report.
        box->setSelectedId (0, juce::sendNotificationSync);
        box->setSelectedId (999, juce::sendNotificationSync); // no such item
        // Text that matches no item leaves the box without a selected id, so it counts as no
        // choice too.
        box->setText ("typed", juce::sendNotificationSync);
    }
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE (reports.lines.empty()) << reports.lines.front();

    // The next real choice reports again.
    chooseMixItem (row.lowKeyBox, "C4");
    // The boxes were left showing typed text, and a valid choice must still get through. C4 is key
    // 60, as 60 / 12 - 1 = 4.
    EXPECT_EQ (reports.lines, (std::vector<std::string> { "low 60" }));
}

TEST (MixSettingsChannelRow, AGreyedRowIgnoresEditsAndKeepsShowingItsData)
{
    const LedImageSet images;
    ChannelRow row (0);
    row.setLedImages (images.on, images.off);
    MixSettingsReports reports;
    reports.listenTo (row);

    // Before any data, and with data that has gone stale.
    for (const auto withData : { false, true })
    {
        // The first pass uses the row as constructed; the second gives it data and then withdraws
        // the availability, which must not clear what is shown.
        if (withData)
        {
            row.setData (channel (36, 59, 9, 1, true, false));
            row.setDataAvailable (false);
        }
        const auto before = shownItems (row);
        // Tries to change each editor by code, with notifications. Greying alone does not stop
        // such changes, so the row has to put back the old selection and stay silent.
        editEveryWidget (row);
        EXPECT_EQ (shownItems (row), before);
        // The data in the second pass has USE KEYS on, so the expected state equals withData.
        EXPECT_EQ (row.useKeysButton.getToggleState(), withData);
        EXPECT_FALSE (row.enableButton.getToggleState());
        EXPECT_TRUE (row.enableLed.getImage() == images.off);
    }
    EXPECT_TRUE (reports.lines.empty()) << reports.lines.front();

    // No new setData follows, so the edits start from the kept values, one step each: low key 36
    // becomes 37, high key 59 becomes 60, MIDI 9 becomes 10 and MAIN becomes AUX, while the
    // switches flip. This proves that the refused edits left nothing behind.
    row.setDataAvailable (true);
    editEveryWidget (row);
    EXPECT_EQ (reports.lines,
               (std::vector<std::string> { "low 37", "high 60", "midi 10", "output 2", "useKeys 0", "enable 1" }));
}
