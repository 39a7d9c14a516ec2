/*
 * Checks the sync progress overlay and the parameter help banner through their members and, where
 * drawing matters, through snapshot pixels. The overlay tests cover title trimming, turning a
 * fraction into a bar width, Escape handling and card placement. The banner tests set names, then
 * compare the stored text, the dot size or whole snapshots.
 */
#include "overlays/ParameterHelpExpandedHeaderBanner.h"
#include "StyleTestSupport.h"
#include "overlays/SyncProgressOverlay.h"

#include <gtest/gtest.h>

#include <limits>

TEST (SyncProgressOverlay, TitleIsTrimmedAndNeverBlank)
{
    SyncProgressOverlay overlay;
    EXPECT_EQ (overlay.progressTitle, "Syncing A6");
    overlay.setTitle ("   ");
    EXPECT_EQ (overlay.progressTitle, "A6 Progress");
    overlay.setTitle ("  Sending bank 2  ");
    EXPECT_EQ (overlay.progressTitle, "Sending bank 2");
}

TEST (SyncProgressOverlay, ProgressIsClampedAndNonNumbersCountAsNothing)
{
    struct Case
    {
        double fraction;
        float filled;
    };
    // The full bar is 382 px wide, so 0.5 gives 191. Infinity reads as empty while 1.7 reads as
    // full, so finiteness has to be tested before clamping; clamping first would turn infinity
    // into a full bar.
    const Case cases[] = {
        { 0.0, 0.0f },
        { 0.5, 191.0f },
        { 1.0, 382.0f },
        { 1.7, 382.0f },
        { -0.2, 0.0f },
        { std::numeric_limits<double>::quiet_NaN(), 0.0f },
        { std::numeric_limits<double>::infinity(), 0.0f },
        { -std::numeric_limits<double>::infinity(), 0.0f },
    };

    SyncProgressOverlay overlay;
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.fraction);
        overlay.setProgress (c.fraction, "Program 12 of 128");
        EXPECT_TRUE (std::isfinite (overlay.progress));
        EXPECT_FLOAT_EQ (overlay.getFilledBarWidth(), c.filled);
    }
    EXPECT_EQ (overlay.statusText, "Program 12 of 128");

    // Owners that write the member directly get the same reading.
    overlay.progress = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FLOAT_EQ (overlay.getFilledBarWidth(), 0.0f);
    overlay.progress = 3.0;
    EXPECT_FLOAT_EQ (overlay.getFilledBarWidth(), 382.0f);
}

TEST (SyncProgressOverlay, EscapeCancelsOnlyWhatCanBeCancelled)
{
    SyncProgressOverlay overlay;
    overlay.setSize (1280, 1024);
    int cancels = 0;
    overlay.onCancel = [&] { ++cancels; };
    const juce::KeyPress escape (juce::KeyPress::escapeKey);

    EXPECT_FALSE (overlay.keyPressed (escape)) << "hidden button: the window gets the key";

    overlay.cancelButton.setVisible (true);
    // A visible but disabled button still consumes Escape, so the window does not get the key, yet
    // nothing is cancelled.
    overlay.cancelButton.setEnabled (false);
    EXPECT_TRUE (overlay.keyPressed (escape));
    EXPECT_EQ (cancels, 0);

    overlay.cancelButton.setEnabled (true);
    EXPECT_FALSE (overlay.keyPressed (juce::KeyPress (juce::KeyPress::escapeKey, juce::ModifierKeys::ctrlModifier, 0)));
    EXPECT_TRUE (overlay.keyPressed (escape));
    // The first Escape disabled the button, so this repeat is swallowed and the count stays at 1.
    EXPECT_TRUE (overlay.keyPressed (escape));
    overlay.cancelButton.triggerClick();
    EXPECT_EQ (cancels, 1);
    EXPECT_FALSE (overlay.cancelButton.isEnabled());

    overlay.cancelButton.setEnabled (true);
    // With the button enabled again, the overlay's own enabled state is what stops cancel().
    overlay.setEnabled (false);
    overlay.cancel();
    EXPECT_EQ (cancels, 1) << "a disabled overlay cancels nothing";
}

TEST (SyncProgressOverlay, CardIsCentredAndClippedNotShrunk)
{
    SyncProgressOverlay overlay;
    overlay.setSize (1280, 1024);
    // The card is 430 by 212: (1280 - 430) / 2 = 425 and (1024 - 212) / 2 = 406.
    EXPECT_EQ (overlay.getCardPosition(), juce::Point<int> (425, 406));
    // Bounds are in overlay coordinates: 425 + (430 - 110) / 2 = 585.
    EXPECT_EQ (overlay.cancelButton.getBounds(), juce::Rectangle<int> (585, 568, 110, 32));

    overlay.setSize (300, 100);
    // (300 - 430) / 2 = -65 and (100 - 212) / 2 = -56; the negative origin shows the card kept its
    // size.
    EXPECT_EQ (overlay.getCardPosition(), juce::Point<int> (-65, -56));
}

TEST (SyncProgressOverlay, BarFillFollowsTheProgress)
{
    SyncProgressOverlay overlay;
    // An overlay as large as the card puts the card at the origin, so the bar starts at x = 24.
    overlay.setSize (430, 212);
    const auto barColourAt = [&] (double fraction, int x)
    {
        overlay.setProgress (fraction, {});
        return snapshot (overlay).getPixelAt (24 + x, 72).getRed();
    };
    const auto lit = juce::Colour (0xffc9d900).getRed();
    // Half of 382 is 191, so offset 100 lies inside the fill and 300 outside it.
    EXPECT_EQ (barColourAt (0.5, 100), lit);
    EXPECT_NE (barColourAt (0.5, 300), lit);
    EXPECT_NE (barColourAt (0.0, 100), lit);
    EXPECT_EQ (barColourAt (1.0, 370), lit);
}

TEST (ParameterHelpBanner, NamesShareOneDotSizeAndAreDrawnInCapitals)
{
    PaletteWindow window;
    ParameterHelpExpandedHeaderBanner banner;
    window.add (banner, { 0, 0, 460, 70 });

    const auto unit = banner.getNameDotSize();
    banner.setParameterName ("A");
    EXPECT_FLOAT_EQ (banner.getNameDotSize(), unit);

    banner.setParameterName ("Osc 1 Frequency");
    const auto mixed = snapshot (banner);
    banner.setParameterName ("OSC 1 FREQUENCY");
    EXPECT_TRUE (samePixels (mixed, snapshot (banner)));

    banner.setParameterName ("");
    // The blank name falls back to TEMPO, so the picture has to change.
    const auto empty = snapshot (banner);
    EXPECT_FALSE (samePixels (empty, mixed));
}

TEST (ParameterHelpBanner, TrimsTheNameAndShowsTempoForNone)
{
    ParameterHelpExpandedHeaderBanner banner;
    banner.setParameterName ("  F1 FREQUENCY \n");
    EXPECT_EQ (banner.parameterName, "F1 FREQUENCY");
    banner.setParameterName (" \t ");
    EXPECT_EQ (banner.parameterName, "TEMPO");
}
