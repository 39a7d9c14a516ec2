/*
 * Builds the gallery pages for alerts, the user preset overlay, sync progress, the range popup and
 * two small panels. Each function makes its components, brings them into the wanted state, hands
 * them to a GallerySheet and saves that sheet. Callbacks are mostly passed as nullptr, because the
 * pages show states and don't act on a choice. Where a state is normally reached by a user's click
 * or typing, the component's public handler is called by hand. Components held in a local pointer
 * are set up before std::move, which leaves that pointer null.
 */
#include "overlays/A6AlertOverlay.h"
#include "widgets/A6CustomRangeSlider.h"
#include "overlays/CreditsPanel.h"
#include "overlays/EffectsUserPresetOverlay.h"
#include "Gallery.h"
#include "overlays/ParameterHelpExpandedHeaderBanner.h"
#include "overlays/SyncProgressOverlay.h"

namespace
{
constexpr int windowWidth = 760;
constexpr int windowHeight = 400;

std::unique_ptr<A6AlertOverlay> makeAlert (const juce::String& title, const juce::String& message,
                                           std::vector<A6AlertButtonSpec> buttons, bool compact, juce::Colour titleBar)
{
    // The button list is taken by value and moved on, so a caller can write it inline as a braced
    // list.
    return std::make_unique<A6AlertOverlay> (title, message, titleBar, std::move (buttons), nullptr, compact);
}

std::unique_ptr<SyncProgressOverlay> makeProgress (double fraction, const juce::String& status, bool cancellable)
{
    auto overlay = std::make_unique<SyncProgressOverlay>();
    overlay->setTitle ("Sending Bank 2");
    overlay->setProgress (fraction, status);
    // Set for both cases, so the button's visibility doesn't depend on the overlay's own default.
    overlay->cancelButton.setVisible (cancellable);
    return overlay;
}
} // namespace

void renderAlertPage (Gallery& gallery)
{
    const auto blue = A6AlertHost::titleBarColourFor (1, gallery.getPalette());
    GallerySheet sheet (windowWidth);
    sheet.add ("two buttons",
               makeAlert ("UNSAVED CHANGES",
                          "The program has changes that are not saved. Discard them and load the next program?",
                          { { "DISCARD", 1 }, { "CANCEL", 0 } }, false, blue),
               windowWidth, windowHeight);
    // Three buttons with longer captions test how the row shares the same 760 pixel width that the
    // two-button alert has.
    sheet.add ("three buttons",
               makeAlert ("BANK SYNC",
                          "Programs in the editor differ from the ones on the A6. Which copy should be kept?",
                          { { "KEEP EDITOR PROGRAMS", 1 }, { "READ FROM A6", 2 }, { "CANCEL", 0 } }, false,
                          A6AlertHost::titleBarColourFor (2, gallery.getPalette())),
               windowWidth, windowHeight);
    // Narrower than the 760 pixel sheet: the size given to add belongs to the single entry, not to
    // the page.
    sheet.add ("compact, narrow window",
               makeAlert ("SAVED", "Program 012 was written to the A6 and the librarian.", { { "OK", 0 } }, true,
                          A6AlertHost::titleBarColourFor (3, gallery.getPalette())),
               480, 300);
    gallery.save (sheet);
}

// Both states of the user-preset overlay under each LAYOUT COLOR accent.
void renderUserPresetOverlayPage (Gallery& gallery)
{
    constexpr int width = 520, height = 300;
    GallerySheet sheet (width);
    const std::pair<const char*, juce::Colour> accents[] = {
        { "classic blue", gallery.getPalette().a6PanelBlue },
        { "limited red", A6Palette::limitedRedButtonColour },
        { "varn black", juce::Colour (0xff090a0b) },
    };
    // Two entries for each of the three accents, so the page has six pictures. The list and the
    // name entry need separate objects because each is moved into the sheet.
    for (const auto& [theme, accent] : accents)
    {
        auto list = std::make_unique<EffectsUserPresetOverlay> ("PORTAMENTO", accent, nullptr, nullptr, nullptr,
                                                                nullptr, nullptr);
        list->setPresetNames ({ "PORTA OFF", "FAST LEGATO", "SMOOTH GLIDE", "SLOW SLIDE", "FILTER GLIDE" }, 2);
        sheet.add (juce::String ("list, ") + theme, std::move (list), width, height);

        auto entry = std::make_unique<EffectsUserPresetOverlay> ("ENV 2 DYNAMICS", accent, nullptr, nullptr,
                                                                 nullptr, nullptr, nullptr);
        entry->setPresetNames ({ "NEUTRAL" }, 0);
        // Pressing save is what opens the name entry, so this comes before the name field is
        // filled.
        entry->saveButton.onClick();
        // The false argument suppresses the text editor's own change message. The handler is then
        // called directly, so the overlay has reacted to the new name before it goes into the
        // sheet.
        entry->nameField.setText ("SOFT VELOCITY", false);
        entry->nameField.onTextChange();
        sheet.add (juce::String ("name entry, ") + theme, std::move (entry), width, height);
    }
    gallery.save (sheet);
}

void renderProgressPage (Gallery& gallery)
{
    GallerySheet sheet (520);
    // The fraction and the status text are independent, so they have to be kept in step by hand:
    // 64 of 128 programs is 0.5.
    sheet.add ("0 %", makeProgress (0.0, "Starting sync...", false), 520, 260);
    sheet.add ("50 %, cancellable", makeProgress (0.5, "Program 64 of 128", true), 520, 260);
    sheet.add ("100 %", makeProgress (1.0, "Bank 2 sent: 128 programs.", false), 520, 260);
    gallery.save (sheet);
}

void renderRangePopupPage (Gallery& gallery)
{
    GallerySheet sheet (CustomRangePopup::popupWidth);
    const auto accent = gallery.getPalette().a6PanelBlue;

    // Both optional values are empty for the normal range. The next popup fills them with 0.500
    // and 4.000, which lie inside its limits of 0.000 and 30.000.
    auto plain = std::make_unique<CustomRangePopup> ("CUTOFF RANGE", "0", "164", "82", std::nullopt, std::nullopt, "",
                                                     A6KnobResponseCurve::linear, nullptr, nullptr);
    plain->setAccentColour (accent);
    sheet.add ("normal range", std::move (plain), CustomRangePopup::popupWidth, CustomRangePopup::popupHeight);

    auto custom = std::make_unique<CustomRangePopup> ("ENV 1 ATTACK RANGE", "0.000", "30.000", "1.250",
                                                      juce::String ("0.500"), juce::String ("4.000"), "seconds",
                                                      A6KnobResponseCurve::arcsineS, nullptr, nullptr);
    custom->setAccentColour (accent);
    sheet.add ("custom range and curve", std::move (custom), CustomRangePopup::popupWidth,
               CustomRangePopup::popupHeight);

    // The callback returns its message whatever it is given, so the refusal doesn't come from
    // comparing the numbers. The minimum of 120 and maximum of 40 typed below are there to make
    // the picture agree with the message.
    auto rejected = std::make_unique<CustomRangePopup> (
        "CUTOFF RANGE", "0", "164", "82", std::nullopt, std::nullopt, "", A6KnobResponseCurve::easeIn2,
        [] (auto, auto, auto) { return juce::String ("Minimum must be less than maximum."); }, nullptr);
    rejected->setAccentColour (accent);
    rejected->minimumEditor.setText ("120");
    rejected->maximumEditor.setText ("40");
    // Has to follow the two setText calls, as it applies what the editors hold at that moment. The
    // popup is still owned by the local pointer here and goes to the sheet afterwards.
    rejected->applyAndDismiss();
    sheet.add ("rejected", std::move (rejected), CustomRangePopup::popupWidth, CustomRangePopup::popupHeight);
    gallery.save (sheet);
}

void renderSmallPanelsPage (Gallery& gallery)
{
    GallerySheet sheet (460);
    sheet.add ("credits", std::make_unique<CreditsPanel>(), 420, 150);

    auto banner = std::make_unique<ParameterHelpExpandedHeaderBanner>();
    banner->setParameterName ("Osc 1 Frequency");
    sheet.add ("help banner", std::move (banner), 460, 70);

    // A second banner is needed because the first now belongs to the sheet; only this one switches
    // the white name on.
    auto white = std::make_unique<ParameterHelpExpandedHeaderBanner>();
    white->setParameterName ("Tempo");
    white->setUseWhiteName (true);
    sheet.add ("help banner, white name", std::move (white), 460, 70);
    gallery.save (sheet);
}
