/*
 * Builds one gallery page that shows the Mix settings overlay in five states, from empty to
 * failed. exampleMix() supplies the same sixteen channels to each overlay that gets data, so the
 * pictures differ only in page, error or colour. The overlays are driven through the panel's own
 * calls and button handler, after the sheet has taken ownership. What is set before gallery.save()
 * is what the page is meant to show.
 */
#include "Gallery.h"
#include "panels/MixSettingsOverlayPanel.h"
#include "panels/SectionPanelLooks.h"

namespace
{
constexpr int overlayWidth = 1280;
constexpr int overlayHeight = 642;

// A Mix a player might keep: a split bass and lead on the lower channels, a
// layered pad, some channels switched off, every output used.
std::array<MixSettingsOverlayPanel::ChannelData, MixSettingsOverlayPanel::channelCount> exampleMix()
{
    // The rows below are filled by position, so a change in the order of these fields has to be
    // made in the table as well.
    struct Channel
    {
        const char* program;
        int low, high, midi, output;
        bool useKeys, enabled;
    };
    static const Channel channels[] = {
        { "USER 012 \xe2\x80\x94 SUB BASS", 0, 47, 0, 1, true, true },
        { "PRESET1 044 \xe2\x80\x94 SOLAR LEAD", 48, 127, 0, 1, true, true },
        { "PRESET2 101 \xe2\x80\x94 GLASS PAD", 0, 127, 1, 2, false, true },
        { "USER 003", 36, 84, 2, 0, false, false },
        { "CARD 120", 0, 127, 3, 1, false, true },
        { "USER 127 \xe2\x80\x94 DRONE", 24, 35, 4, 2, true, true },
        { "PRESET1 000", 0, 127, 5, 1, false, false },
        { "PRESET2 063 \xe2\x80\x94 BELLS", 72, 108, 6, 2, true, false },
        { "USER 088 \xe2\x80\x94 STRINGS", 0, 127, 8, 1, false, true },
        { "USER 089", 0, 127, 9, 1, false, false },
        { "PRESET1 017 \xe2\x80\x94 BRASS", 53, 96, 10, 2, true, true },
        { "USER 090", 0, 127, 11, 0, false, false },
        { "PRESET2 005 \xe2\x80\x94 CHOIR", 0, 127, 12, 1, false, true },
        { "USER 091", 0, 127, 13, 0, false, false },
        { "CARD 001 \xe2\x80\x94 ARP SEQ", 60, 72, 14, 2, true, true },
        { "USER 092", 0, 127, 15, 1, false, false },
    };
    std::array<MixSettingsOverlayPanel::ChannelData, MixSettingsOverlayPanel::channelCount> data;
    // The loop length comes from channelCount while the table has sixteen rows, so channelCount
    // must not exceed sixteen or the read runs past the table.
    for (size_t c = 0; c < data.size(); ++c)
    {
        const auto& channel = channels[c];
        // Channel numbers start at 1: row 0 becomes channel 1 and row 15 becomes channel 16. The
        // names hold multi-byte dashes, hence fromUTF8.
        data[c] = { static_cast<int> (c) + 1,
                    juce::String::fromUTF8 (channel.program),
                    channel.low,
                    channel.high,
                    channel.midi,
                    channel.output,
                    channel.useKeys,
                    channel.enabled };
    }
    return data;
}
} // namespace

void renderMixSettingsPage (Gallery& gallery)
{
    // What the main window lends the overlay: the small black key on every
    // switch and the standard LED images.
    SectionPanelLookSet looks (gallery.getPalette());
    const auto mixLoaded = juce::String::fromUTF8 ("CURRENT MIX \xe2\x80\x9cSPLIT BASS LEAD\xe2\x80\x9d LOADED");

    GallerySheet sheet (overlayWidth);
    // Returns a reference to the panel the sheet now owns, so callers can go on changing it until
    // the sheet is saved.
    const auto addOverlay = [&] (const juce::String& caption) -> MixSettingsOverlayPanel&
    {
        auto& overlay = sheet.add (caption, std::make_unique<MixSettingsOverlayPanel>(), overlayWidth, overlayHeight);
        overlay.setAccentColour (gallery.getPalette().a6PanelBlue);
        applySectionPanelLooks (overlay, looks.looks());
        for (auto& row : overlay.rows)
            row->setLedImages (looks.ledOn, looks.ledOff);
        return overlay;
    };

    addOverlay ("waiting for data");
    addOverlay ("channels 1-8").setChannelData (exampleMix(), mixLoaded);

    auto& secondPage = addOverlay ("channels 9-16");
    secondPage.setChannelData (exampleMix(), mixLoaded);
    // Runs the button's handler directly, with no mouse event, to turn to channels 9-16.
    secondPage.channelPageButton.onClick();

    auto& failed = addOverlay ("read failed, last data kept");
    // The data goes in before the error, since this state is about an error arriving over channels
    // already shown.
    failed.setChannelData (exampleMix(), mixLoaded);
    failed.showErrorState ("TIMED OUT WAITING FOR THE A6 MIX RESPONSE.");

    auto& red = addOverlay ("red layout colour");
    red.setChannelData (exampleMix(), mixLoaded);
    // Replaces the blue accent that addOverlay has already set.
    red.setAccentColour (juce::Colour (0xff8d2c4d));

    gallery.save (sheet);
    // looks is declared before sheet, so it also outlives the panels that borrow its looks and LED
    // images.
    releaseLooks (sheet);
}
