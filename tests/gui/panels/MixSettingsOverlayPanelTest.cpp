/*
 * Puts the Mix settings overlay through loading, paging, editing, errors, layout and painting, and
 * compares what its widgets show with what its callbacks report. Sixteen channels share eight
 * rows, so a row stands for channel index page offset + row, with an offset of 0 or 8. Most tests
 * load `sampleChannels`, whose values follow from the index, so each expected text or report can
 * be worked out by hand. Other input starts as raw bytes that go through `decodeMix` before the
 * overlay sees them. `MixSettingsReports` turns each callback into a line of text, so an empty
 * list means that the overlay stayed silent.
 */
#include "MixSettingsTestSupport.h"

#include "AssertionWatch.h"
#include "data/sysex/A6Sysex.h"
#include "panels/SectionPanelLooks.h"

#include <gtest/gtest.h>

using ChannelData = MixSettingsOverlayPanel::ChannelData;
using MixChannels = std::array<ChannelData, MixSettingsOverlayPanel::channelCount>;

namespace
{
// UTF-8 of the en dash, kept apart from the digits that follow it so the
// escape does not run on into them.
const std::string dash = "\xe2\x80\x93";

// Channel c plays program c, keys from 24 + c up an octave, on MIDI channel
// 15 - c; outputs cycle OFF, MAIN, AUX and the switches take turns.
MixChannels sampleChannels()
{
    MixChannels channels;
    // Index 10, for example, gets USER 010, keys 34 to 46 (A#1 to A#2), MIDI channel 5 (shown as
    // 6), output 1 (MAIN), USE KEYS on and enable off. Several tests spell out such results, so a
    // changed formula here means working out their numbers again.
    for (int c = 0; c < MixSettingsOverlayPanel::channelCount; ++c)
    {
        auto& data = channels[(size_t) c];
        data.channelNumber = c + 1;
        data.programText = "USER " + juce::String (c).paddedLeft ('0', 3);
        data.lowKey = 24 + c;
        data.highKey = 36 + c;
        data.midiChannel = 15 - c;
        data.output = c % 3;
        data.useKeys = c % 2 == 0;
        data.enabled = c % 4 < 2;
    }
    return channels;
}

// Reads the texts from the row widgets and not from `channelData`, so a page that was switched but
// not shown is noticed.
std::vector<juce::String> shownChannelNumbers (const MixSettingsOverlayPanel& overlay)
{
    std::vector<juce::String> numbers;
    for (const auto& row : overlay.rows)
        numbers.push_back (row->channelNumberBox.getText());
    return numbers;
}

// Gives one text per row, counting up: `numbersFrom (9)` is "9" to "16", the numbers of the second
// page.
std::vector<juce::String> numbersFrom (int first)
{
    std::vector<juce::String> numbers;
    for (int n = first; n < first + MixSettingsOverlayPanel::rowCount; ++n)
        numbers.push_back (juce::String (n));
    return numbers;
}

void expectEveryRowEditable (const MixSettingsOverlayPanel& overlay, bool editable)
{
    for (const auto& row : overlay.rows)
        expectRowEditable (*row, editable);
}

// The overlay as the main window dresses it: the small black key look on the
// switches and the embedded LED images, under a window palette.
struct DressedOverlay
{
    // The order of the members matters: `looks` is built from the window's palette, and the
    // overlay uses both. Members are destroyed in reverse, so the overlay goes first, while its
    // parent and the looks it draws with still exist.
    PaletteWindow window;
    SectionPanelLookSet looks { window.palette };
    MixSettingsOverlayPanel overlay;

    DressedOverlay()
    {
        window.root.setSize (1280, 642);
        window.add (overlay, { 0, 0, 1280, 642 });
        refreshA6PaletteMemberColours (overlay);
        applySectionPanelLooks (overlay, looks.looks());
        // The rows get the very images kept in `looks`, which lets a test tell later which of the
        // two an LED holds.
        for (auto& row : overlay.rows)
            row->setLedImages (looks.ledOn, looks.ledOff);
    }
};

// The main window's reading of a decoded Mix: all 16 channels, or nothing.
bool decodeMix (const std::vector<uint8_t>& payload, MixChannels& channels)
{
    // Channels are collected in a local array and copied out only after the last one decodes, so a
    // failure halfway leaves the caller's array as it was.
    MixChannels decoded;
    for (int c = 0; c < MixSettingsOverlayPanel::channelCount; ++c)
    {
        A6Sysex::MixChannelData raw;
        if (! A6Sysex::extractMixChannelData (payload, c, raw))
            return false;
        auto& data = decoded[(size_t) c];
        data.channelNumber = c + 1;
        data.programText = "USER " + juce::String (raw.program).paddedLeft ('0', 3);
        data.lowKey = raw.lowKey;
        data.highKey = raw.highKey;
        data.midiChannel = raw.midiChannel;
        data.output = raw.output;
        data.useKeys = raw.useKeys;
        data.enabled = raw.enabled;
    }
    channels = decoded;
    return true;
}

// A Mix payload whose even channels carry bytes no channel setting can hold.
std::vector<uint8_t> mixWithOutOfRangeBytes()
{
    // The highest byte written below is 48 * 15 + 48 = 768, well inside the 1024.
    std::vector<uint8_t> payload (1024, 0);
    payload[0] = 0xB6;
    payload[1] = 0x0A;
    for (int c = 0; c < MixSettingsOverlayPanel::channelCount; ++c)
    {
        // Channels lie 48 bytes apart, but offset 48 is already byte 0 of the next stride. Nothing
        // collides, because the other offsets run from 33 to 45, and channel 0 starts writing at
        // 33, clear of the two header bytes.
        auto* block = payload.data() + 48 * c;
        const auto wild = c % 2 == 0;
        // Offset 42 is the program, 43 and 44 the low and high key, 45 the output and 48 the MIDI
        // channel. The tame values 36, 59, 1 and 3 come out as C2, B3, MAIN and 4.
        block[42] = (uint8_t) c;
        block[43] = wild ? 200 : 36;
        block[44] = wild ? 255 : 59;
        block[45] = wild ? 9 : 1;
        block[48] = wild ? 40 : 3;
        block[33] = wild ? 0xff : 0x7f; // only bit 7 is USE KEYS
        // 0xfe has bit 0 clear, yet the switch is expected to be on for these channels, so the
        // test does not pass if only the lowest bit is read.
        block[40] = wild ? 0xfe : 0;
    }
    return payload;
}
} // namespace

//==============================================================================
TEST (MixSettingsOverlay, StartsWaitingForDataOnTheFirstPage)
{
    // Declared before the overlay so that it already exists while the overlay is being
    // constructed.
    AssertionWatch watch;
    MixSettingsOverlayPanel overlay;

    // Compared as UTF-8 bytes in a std::string, because a juce::String made from a plain char
    // literal expects ASCII and the en dash is not. The label joins `statusText`, two spaces and
    // the channel range, while `statusText` itself stays without the range.
    EXPECT_EQ (overlay.statusLabel.getText().toStdString(),
               "Open Mix Settings to read the current A6 Mix.  CHANNELS 1" + dash + "8");
    EXPECT_EQ (overlay.channelPageButton.getButtonText().toStdString(), "SHIFT 9" + dash + "16");
    EXPECT_EQ (overlay.statusText, "Open Mix Settings to read the current A6 Mix.");
    EXPECT_EQ (overlay.titleLabel.getText(), "MIX SETTINGS");
    EXPECT_EQ (overlay.closeButton.getButtonText(), "CLOSE");
    EXPECT_EQ (overlay.channelPageButton.getName(), "channel-shift");
    EXPECT_EQ (shownChannelNumbers (overlay), numbersFrom (1));
    EXPECT_FALSE (overlay.hasChannelData);
    EXPECT_FALSE (overlay.dataAvailable);
    EXPECT_EQ (overlay.channelPageOffset, 0);
    // The channel numbers are in place before any data arrives, which is how the rows can show 1
    // to 8 while waiting.
    for (int c = 0; c < MixSettingsOverlayPanel::channelCount; ++c)
        EXPECT_EQ (overlay.channelData[(size_t) c].channelNumber, c + 1);
    for (const auto& row : overlay.rows)
        EXPECT_EQ (row->programBox.getText(), "WAITING FOR MIX DATA");
    expectEveryRowEditable (overlay, false);

    // Children in the order layout ids are built from.
    ASSERT_EQ (overlay.getNumChildComponents(), 12);
    EXPECT_EQ (overlay.getChildComponent (0), &overlay.titleLabel);
    EXPECT_EQ (overlay.getChildComponent (1), &overlay.closeButton);
    EXPECT_EQ (overlay.getChildComponent (2), &overlay.channelPageButton);
    for (int r = 0; r < MixSettingsOverlayPanel::rowCount; ++r)
    {
        EXPECT_EQ (overlay.getChildComponent (3 + r), overlay.rows[(size_t) r].get());
        EXPECT_EQ (overlay.rows[(size_t) r]->getName(), "channel-" + juce::String (r + 1));
    }
    EXPECT_EQ (overlay.getChildComponent (11), &overlay.statusLabel);
    EXPECT_FALSE (watch.fired()) << watch.text();
}

// Paging has to work before a Mix has been read, and it counts as a change of view and not as an
// edit.
TEST (MixSettingsOverlay, PagingWithoutDataShowsTheOtherHalfAndReportsNothing)
{
    MixSettingsOverlayPanel overlay;
    MixSettingsReports reports;
    // The callbacks hold the address of `reports`, so it must stay in place and alive for as long
    // as widgets are being worked.
    reports.listenTo (overlay);

    // Calling the handler directly runs it at once, whereas `triggerClick` would post a message
    // and need a running message loop.
    overlay.channelPageButton.onClick();
    EXPECT_EQ (overlay.channelPageOffset, 8);
    EXPECT_EQ (shownChannelNumbers (overlay), numbersFrom (9));
    EXPECT_TRUE (overlay.statusLabel.getText().toStdString().ends_with ("  CHANNELS 9" + dash + "16"));
    // The button names the page a click leads to, while the status names the page on show, so the
    // two ranges are opposites.
    EXPECT_EQ (overlay.channelPageButton.getButtonText().toStdString(), "SHIFT 1" + dash + "8");
    expectEveryRowEditable (overlay, false);

    overlay.channelPageButton.onClick();
    EXPECT_EQ (overlay.channelPageOffset, 0);
    EXPECT_EQ (shownChannelNumbers (overlay), numbersFrom (1));
    EXPECT_EQ (overlay.channelPageButton.getButtonText().toStdString(), "SHIFT 9" + dash + "16");
    EXPECT_TRUE (reports.lines.empty());
}

// A callback must carry the channel index, not the row, and zero-based values even where the box
// shows them counted from one.
TEST (MixSettingsOverlay, EditsReportTheShownPagesChannel)
{
    MixSettingsOverlayPanel overlay;
    MixSettingsReports reports;
    reports.listenTo (overlay);
    const auto channels = sampleChannels();
    overlay.setChannelData (channels, "CURRENT MIX LOADED");
    EXPECT_TRUE (overlay.hasChannelData);
    EXPECT_TRUE (overlay.dataAvailable);
    expectEveryRowEditable (overlay, true);
    EXPECT_EQ (overlay.rows[1]->programBox.getText(), "USER 001");

    overlay.channelPageButton.onClick();
    // Row 3 of the second page is index 8 + 3 = 11: keys 35 and 47 (B1 and B2), MIDI channel 15 -
    // 11 = 4 shown as 5, and output 11 % 3 = 2, AUX.
    EXPECT_EQ (overlay.rows[3]->programBox.getText(), "USER 011");
    EXPECT_EQ (shownItems (*overlay.rows[3]), (std::vector<juce::String> { "B1", "B2", "5", "AUX" }));
    chooseMixItem (overlay.rows[3]->midiChannelBox, "5");
    EXPECT_TRUE (reports.lines.empty()); // the channel's own value: nothing changed
    // Going away and back gives two reports, each one less than the item's text: 6 is sent as 5,
    // and 5 as 4.
    chooseMixItem (overlay.rows[3]->midiChannelBox, "6");
    chooseMixItem (overlay.rows[3]->midiChannelBox, "5");
    EXPECT_EQ (reports.lines, (std::vector<std::string> { "midi 11 5", "midi 11 4" }));

    // Each kind of edit, from the first row of each page and the last.
    struct Case
    {
        bool secondPage;
        int row;
        // In the order `editEveryWidget` works the widgets: the four boxes, then USE KEYS, then
        // enable.
        std::vector<std::string> expected;
    };
    // Each box moves one item on and wraps after the last. Index 0 holds MIDI channel 15, so its
    // next is 0; index 8 holds output 2, so its next is 0 as well. The switches report the flipped
    // state: index 7 has both off and so sends 1 twice.
    const Case cases[] = {
        { false, 0, { "low 0 25", "high 0 37", "midi 0 0", "output 0 1", "useKeys 0 0", "enable 0 0" } },
        { false, 7, { "low 7 32", "high 7 44", "midi 7 9", "output 7 2", "useKeys 7 1", "enable 7 1" } },
        { true, 0, { "low 8 33", "high 8 45", "midi 8 8", "output 8 0", "useKeys 8 0", "enable 8 0" } },
        { true, 7, { "low 15 40", "high 15 52", "midi 15 1", "output 15 1", "useKeys 15 1", "enable 15 1" } },
    };
    for (const auto& c : cases)
    {
        overlay.setChannelData (channels, "CURRENT MIX LOADED");
        // Checked after the reload and clicked only if needed, so a case does not depend on the
        // page the previous one ended on.
        if ((overlay.channelPageOffset == 8) != c.secondPage)
            overlay.channelPageButton.onClick();
        reports.lines.clear();
        editEveryWidget (*overlay.rows[(size_t) c.row]);
        EXPECT_EQ (reports.lines, c.expected) << "row " << c.row << (c.secondPage ? " page 2" : " page 1");
    }
}

// `hasChannelData` and `dataAvailable` part ways here: after an error the old values are still
// held and shown, but they can no longer be edited.
TEST (MixSettingsOverlay, ErrorStateKeepsTheValuesGreyedOutOnBothPages)
{
    MixSettingsOverlayPanel overlay;
    MixSettingsReports reports;
    reports.listenTo (overlay);
    overlay.setChannelData (sampleChannels(), "CURRENT MIX LOADED");
    // Taken before the error so that the same row can be compared with itself afterwards.
    const auto firstPage = shownItems (*overlay.rows[2]);

    overlay.showErrorState ("THE A6 MIX RESPONSE COULD NOT BE READ.");
    EXPECT_FALSE (overlay.dataAvailable);
    EXPECT_TRUE (overlay.hasChannelData);
    EXPECT_EQ (overlay.statusLabel.getText().toStdString(),
               "THE A6 MIX RESPONSE COULD NOT BE READ.  CHANNELS 1" + dash + "8");
    EXPECT_EQ (shownItems (*overlay.rows[2]), firstPage);
    EXPECT_EQ (overlay.rows[2]->programBox.getText(), "USER 002");
    expectEveryRowEditable (overlay, false);
    // `setSelectedId` and `setToggleState` also work on disabled widgets, so greying alone would
    // not stop these edits. The silence checked at the end has to come from the overlay or its
    // rows.
    for (const auto& row : overlay.rows)
        editEveryWidget (*row);

    overlay.channelPageButton.onClick();
    EXPECT_EQ (shownChannelNumbers (overlay), numbersFrom (9));
    // Row 2 is now index 10, and its texts come from the loaded channels although the error came
    // before this page was first shown.
    EXPECT_EQ (overlay.rows[2]->programBox.getText(), "USER 010");
    EXPECT_EQ (shownItems (*overlay.rows[2]), (std::vector<juce::String> { "A#1", "A#2", "6", "MAIN" }));
    EXPECT_TRUE (overlay.statusLabel.getText().startsWith ("THE A6 MIX RESPONSE COULD NOT BE READ."));
    expectEveryRowEditable (overlay, false);
    for (const auto& row : overlay.rows)
        editEveryWidget (*row);
    // The message after << is only evaluated when the check fails, that is when there is a line,
    // so `front()` is not called on an empty list.
    EXPECT_TRUE (reports.lines.empty()) << reports.lines.front();
    // Index 10 is even, so USE KEYS was loaded as on. The forced click just flipped it, and this
    // expects the refused click to have been undone, leaving the switch in step with the value
    // held.
    EXPECT_EQ (overlay.rows[2]->useKeysButton.getToggleState(), true);
}

// Only an offset of 8 means the second page. Other values must not leak into the shown numbers or
// into the reported channel, where 1000 + 7 would lie far outside the 16 channels.
TEST (MixSettingsOverlay, AStrayPageOffsetCountsAsTheFirstPage)
{
    MixSettingsOverlayPanel overlay;
    MixSettingsReports reports;
    reports.listenTo (overlay);
    overlay.setChannelData (sampleChannels(), "CURRENT MIX LOADED");

    for (const auto stray : { 5, -8, 16, 1000 })
    {
        // Set straight on the member, since the shift button only leads to 0 or 8. The rows follow
        // once the page is applied.
        overlay.channelPageOffset = stray;
        overlay.applyCurrentChannelPage();
        EXPECT_EQ (shownChannelNumbers (overlay), numbersFrom (1)) << stray;
        EXPECT_TRUE (overlay.statusLabel.getText().toStdString().ends_with ("CHANNELS 1" + dash + "8")) << stray;
        reports.lines.clear();
        // C4 is key 60. Choosing it reports again on each pass because applying the page first
        // puts the loaded key, 24 + 7 = 31, back in the box; an unchanged choice would send
        // nothing.
        chooseMixItem (overlay.rows[7]->lowKeyBox, "C4");
        EXPECT_EQ (reports.lines, (std::vector<std::string> { "low 7 60" })) << stray;
    }
    // The offset is still 1000 here. As it counts as the first page, one click leads to the
    // second.
    overlay.channelPageButton.onClick();
    EXPECT_EQ (overlay.channelPageOffset, 8);
    EXPECT_EQ (shownChannelNumbers (overlay), numbersFrom (9));
}

TEST (MixSettingsOverlay, CloseButtonAsksTheOwnerToClose)
{
    MixSettingsOverlayPanel overlay;
    // Calling an empty std::function throws, so this passes only if the button has a handler and
    // that handler copes with an unset `onClose`.
    overlay.closeButton.onClick(); // nobody listening yet
    int closes = 0;
    overlay.onClose = [&closes] { ++closes; };
    overlay.closeButton.onClick();
    EXPECT_EQ (closes, 1);
}

// A new overlay must already wear its default accent, and setting an accent must reach both header
// and footer buttons.
TEST (MixSettingsOverlay, AccentColoursTheButtonsOnlyWhenItChanges)
{
    MixSettingsOverlayPanel overlay;
    for (auto* button : { &overlay.closeButton, &overlay.channelPageButton })
    {
        EXPECT_EQ (button->findColour (juce::TextButton::buttonColourId), juce::Colour (0xff17457d));
        EXPECT_EQ (button->findColour (juce::TextButton::buttonOnColourId), juce::Colour (0xff17457d).brighter (0.18f));
        EXPECT_EQ (button->findColour (juce::TextButton::textColourOffId), juce::Colours::white);
    }

    // The same colour again leaves everything as it is, even a colour set by hand.
    overlay.closeButton.setColour (juce::TextButton::buttonColourId, juce::Colours::green);
    // The green survives only if an equal accent is skipped before any button is coloured.
    overlay.setAccentColour (juce::Colour (0xff17457d));
    EXPECT_EQ (overlay.closeButton.findColour (juce::TextButton::buttonColourId), juce::Colours::green);

    overlay.setAccentColour (juce::Colour (0xff8d2c4d));
    EXPECT_EQ (overlay.accentColour, juce::Colour (0xff8d2c4d));
    for (auto* button : { &overlay.closeButton, &overlay.channelPageButton })
    {
        EXPECT_EQ (button->findColour (juce::TextButton::buttonColourId), juce::Colour (0xff8d2c4d));
        // This is the new accent after `brighter (0.18f)`, which moves each part towards 255 by
        // keeping 1 / 1.18 of the distance. For red, 0x8d is 141, and 255 - 114 / 1.18 gives 158,
        // or 0x9e.
        EXPECT_EQ (button->findColour (juce::TextButton::buttonOnColourId), juce::Colour (0xff9e4c68));
        EXPECT_EQ (button->findColour (juce::TextButton::textColourOnId), juce::Colours::white);
    }
}

// The expected numbers fix the margins: 22 beside rows and footer, 44 beside the title and close
// button, 18 below the footer.
TEST (MixSettingsOverlay, LaysOutHeaderRowsAndFooterDownTheHeight)
{
    MixSettingsOverlayPanel overlay;
    overlay.setSize (1280, 642);
    EXPECT_EQ (overlay.titleLabel.getBounds(), juce::Rectangle<int> (44, 0, 240, 50));
    EXPECT_EQ (overlay.closeButton.getBounds(), juce::Rectangle<int> (1150, 9, 86, 32));
    // Each row is 60 high with a gap of 6, so the last one starts at 68 + 66 * 7 = 530 and ends at
    // 590, above the footer at 598.
    for (int r = 0; r < MixSettingsOverlayPanel::rowCount; ++r)
        EXPECT_EQ (overlay.rows[(size_t) r]->getBounds(), juce::Rectangle<int> (22, 68 + 66 * r, 1236, 60)) << r;
    EXPECT_EQ (overlay.channelPageButton.getBounds(), juce::Rectangle<int> (1130, 598, 128, 26));
    EXPECT_EQ (overlay.statusLabel.getBounds(), juce::Rectangle<int> (22, 598, 1098, 26));

    // Too low for everything: the body (314 high) fills from the top.
    overlay.setSize (1280, 400);
    // The body is 400 - 68 - 18 = 314 high. Four rows with their gaps use 264, the fifth gets the
    // remaining 50 at y = 68 + 264 = 332, and what follows gets no height.
    const int heights[] = { 60, 60, 60, 60, 50, 0, 0, 0 };
    for (int r = 0; r < MixSettingsOverlayPanel::rowCount; ++r)
        EXPECT_EQ (overlay.rows[(size_t) r]->getHeight(), heights[r]) << r;
    EXPECT_EQ (overlay.rows[4]->getY(), 332);
    EXPECT_EQ (overlay.channelPageButton.getHeight(), 0);
    EXPECT_EQ (overlay.statusLabel.getHeight(), 0);

    // A header squeezed below the button's height centres it upwards.
    overlay.setSize (200, 20);
    // The button keeps its size of 86 by 32 around the centre (156, 10): x is 156 - 43 = 113 and y
    // is 10 - 16 = -6.
    EXPECT_EQ (overlay.closeButton.getBounds(), juce::Rectangle<int> (113, -6, 86, 32));
    EXPECT_EQ (overlay.rows[0]->getHeight(), 0);
}

//==============================================================================
TEST (MixSettingsOverlayBadInput, OutOfRangeMixBytesShowClampedAndNeverLeaveAgain)
{
    MixSettingsOverlayPanel overlay;
    MixSettingsReports reports;
    reports.listenTo (overlay);

    MixChannels channels;
    ASSERT_TRUE (decodeMix (mixWithOutOfRangeBytes(), channels));
    EXPECT_EQ (channels[0].lowKey, 200); // the decoder hands the bytes on as they are
    overlay.setChannelData (channels, "CURRENT MIX LOADED");

    // Index 0 is a wild channel: keys 200 and 255 both show as 127 (G9), MIDI channel 40 as 15
    // (text 16) and output 9 as 2 (AUX).
    EXPECT_EQ (shownItems (*overlay.rows[0]), (std::vector<juce::String> { "G9", "G9", "16", "AUX" }));
    EXPECT_EQ (shownItems (*overlay.rows[1]), (std::vector<juce::String> { "C2", "B3", "4", "MAIN" }));
    EXPECT_TRUE (overlay.rows[0]->useKeysButton.getToggleState());
    EXPECT_TRUE (overlay.rows[0]->enableButton.getToggleState());
    EXPECT_FALSE (overlay.rows[1]->useKeysButton.getToggleState());
    // Clamping happens for display only. Loading must not report the corrected values as if the
    // user had edited them.
    EXPECT_TRUE (reports.lines.empty());

    // One edit on a wild row reports that one setting, in range; the other
    // wild bytes are not sent back.
    chooseMixItem (overlay.rows[0]->lowKeyBox, "C4");
    clickSwitch (overlay.rows[0]->enableButton);
    overlay.channelPageButton.onClick();
    // Row 2 of the second page is index 10, another wild channel, whose output 9 was shown as AUX.
    chooseMixItem (overlay.rows[2]->outputBox, "OFF");
    EXPECT_EQ (reports.lines, (std::vector<std::string> { "low 0 60", "enable 0 0", "output 10 0" }));
}

// Runs each undecodable payload on a fresh overlay and on one that already holds a Mix, since only
// the second has old values that an edit could send.
TEST (MixSettingsOverlayBadInput, AMixThatDoesNotDecodeGreysTheRowsAndSilencesThem)
{
    struct Case
    {
        const char* name;
        std::vector<uint8_t> payload;
    };
    auto truncated = mixWithOutOfRangeBytes();
    // The bytes set by the helper end at 768, so they are still present at this length; only the
    // total size is wrong.
    truncated.resize (1000);
    auto program = mixWithOutOfRangeBytes();
    program[1] = 0x0B; // not a Mix
    const Case cases[] = { { "truncated", truncated }, { "not a Mix", program }, { "empty", {} } };

    for (const auto& c : cases)
    {
        for (const auto hadData : { false, true })
        {
            MixSettingsOverlayPanel overlay;
            MixSettingsReports reports;
            reports.listenTo (overlay);
            if (hadData)
                overlay.setChannelData (sampleChannels(), "CURRENT MIX LOADED");

            MixChannels channels;
            ASSERT_FALSE (decodeMix (c.payload, channels)) << c.name;
            overlay.showErrorState ("THE A6 MIX RESPONSE COULD NOT BE READ.");

            expectEveryRowEditable (overlay, false);
            // With earlier data the old program stays on show; without it the waiting text
            // remains, even after an error.
            EXPECT_EQ (overlay.rows[0]->programBox.getText(), hadData ? "USER 000" : "WAITING FOR MIX DATA");
            for (const auto& row : overlay.rows)
                editEveryWidget (*row);
            // Both pages are tried, because turning the page fills the rows anew and must not make
            // them editable again.
            overlay.channelPageButton.onClick();
            for (const auto& row : overlay.rows)
                editEveryWidget (*row);
            EXPECT_TRUE (reports.lines.empty()) << c.name << ": " << reports.lines.front();
        }
    }
}

// The status text contains characters outside ASCII, which must reach the label intact and without
// setting off an assertion.
TEST (MixSettingsOverlayBadInput, AStatusWithTypographicQuotesShowsUnchanged)
{
    AssertionWatch watch;
    MixSettingsOverlayPanel overlay;
    // The literal is split before "Dark" because a hex escape takes in as many hex digits as
    // follow, and both D and a are hex digits.
    const auto status = juce::String::fromUTF8 ("CURRENT MIX \xe2\x80\x9c"
                                                "Dark Strings \xc3\xa9t\xc3\xa9\xe2\x80\x9d LOADED");
    overlay.setChannelData (sampleChannels(), status);
    EXPECT_EQ (overlay.statusLabel.getText().toStdString(),
               "CURRENT MIX \xe2\x80\x9c"
               "Dark Strings \xc3\xa9t\xc3\xa9\xe2\x80\x9d LOADED  CHANNELS 1"
                   + dash + "8");

    // Changing `statusText` alone does not touch the label; `refreshChannelPageText` puts the two
    // parts together again.
    overlay.statusText = juce::String::fromUTF8 ("READING CURRENT MIX FROM A6...");
    overlay.refreshChannelPageText();
    EXPECT_EQ (overlay.statusLabel.getText().toStdString(), "READING CURRENT MIX FROM A6...  CHANNELS 1" + dash + "8");
    EXPECT_FALSE (watch.fired()) << watch.text();
}

//==============================================================================
// The overlay at its design size in each state the player meets, painted into
// images (written to ORVANE_SNAPSHOT_DIR when set).
TEST (MixSettingsOverlaySnapshots, EachStatePaintsWhatItHolds)
{
    DressedOverlay dressed;
    auto& overlay = dressed.overlay;
    // Each call paints a new snapshot, so the colour is current. The point lies between the title,
    // which ends at x = 284, and the close button at 1150, so it hits bare header.
    const auto headerColour = [&overlay] { return snapshot (overlay).getPixelAt (700, 25); };
    // At x = 1 the point is left of the rows, which start at 22, so it shows the overlay's own
    // frame.
    const auto frameColour = [&overlay] { return snapshot (overlay).getPixelAt (1, 320); };

    auto image = snapshot (overlay);
    writeSnapshotIfAsked (image, "mix-settings-waiting");
    EXPECT_EQ (image.getPixelAt (700, 25), juce::Colour (0xff17457d));
    expectEveryRowEditable (overlay, false);
    // Comparing two juce::Image objects asks whether they share the same pixel data, not whether
    // they look alike. It works because the rows were given these very images.
    for (const auto& row : overlay.rows)
        EXPECT_TRUE (row->useKeysLed.getImage() == dressed.looks.ledOff
                     && row->enableLed.getImage() == dressed.looks.ledOff);

    const auto channels = sampleChannels();
    overlay.setChannelData (channels, juce::String::fromUTF8 ("CURRENT MIX \xe2\x80\x9cSPLIT BASS\xe2\x80\x9d LOADED"));
    writeSnapshotIfAsked (snapshot (overlay), "mix-settings-page-1");
    expectEveryRowEditable (overlay, true);
    for (int r = 0; r < MixSettingsOverlayPanel::rowCount; ++r)
    {
        const auto& row = *overlay.rows[(size_t) r];
        EXPECT_TRUE (row.useKeysLed.getImage()
                     == (channels[(size_t) r].useKeys ? dressed.looks.ledOn : dressed.looks.ledOff));
        EXPECT_TRUE (row.enableLed.getImage()
                     == (channels[(size_t) r].enabled ? dressed.looks.ledOn : dressed.looks.ledOff));
    }

    overlay.channelPageButton.onClick();
    writeSnapshotIfAsked (snapshot (overlay), "mix-settings-page-2");
    EXPECT_EQ (overlay.rows[0]->channelNumberBox.getText(), "9");
    // Row 1 is index 9 on this page: odd, so USE KEYS is off, and 9 % 4 = 1, so enable is on. The
    // two LEDs therefore cannot be mixed up unnoticed.
    EXPECT_TRUE (overlay.rows[1]->useKeysLed.getImage() == dressed.looks.ledOff); // channel 10
    EXPECT_TRUE (overlay.rows[1]->enableLed.getImage() == dressed.looks.ledOn);
    expectEveryRowEditable (overlay, true);

    overlay.showErrorState ("TIMED OUT WAITING FOR THE A6 MIX RESPONSE.");
    writeSnapshotIfAsked (snapshot (overlay), "mix-settings-error");
    expectEveryRowEditable (overlay, false);
    EXPECT_TRUE (overlay.rows[1]->enableLed.getImage() == dressed.looks.ledOn); // stale, but still shown

    // A greyed box paints its off colours: the middle of a box's screen.
    const auto box = overlay.rows[0]->outputBox.getBounds() + overlay.rows[0]->getPosition();
    const auto greyedBox = snapshot (overlay).getPixelAt (box.getX() + 6, box.getCentreY());
    overlay.setChannelData (channels, "CURRENT MIX LOADED");
    // The same point is read again once the data is back; only the difference is checked, so the
    // test does not depend on exact palette colours.
    EXPECT_NE (snapshot (overlay).getPixelAt (box.getX() + 6, box.getCentreY()), greyedBox);

    EXPECT_EQ (frameColour(), juce::Colour (0xff17457d));
    // Header and frame are painted by the overlay itself, so this checks that a new accent reaches
    // the painting as well as the buttons.
    overlay.setAccentColour (juce::Colour (0xff8d2c4d));
    writeSnapshotIfAsked (snapshot (overlay), "mix-settings-red-accent");
    EXPECT_EQ (headerColour(), juce::Colour (0xff8d2c4d));
    EXPECT_EQ (frameColour(), juce::Colour (0xff8d2c4d));
}
