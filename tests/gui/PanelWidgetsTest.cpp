/*
 * Checks three small panel widgets: a section header, an expansion panel and a square-wave
 * display. Layout and path geometry are compared with worked tables that include sizes too small
 * to hold the content, where areas must shrink to zero and not go negative. Painting is checked by
 * counting or reading pixels of snapshots, and clicks by calling the handlers directly, so no
 * message loop is needed.
 */
#include "widgets/A6SquareWaveDisplay.h"
#include "widgets/SectionHeader.h"
#include "MouseEvents.h"
#include "StyleTestSupport.h"
#include "widgets/TopBarExpansionPanel.h"

#include <gtest/gtest.h>

//==============================================================================
TEST (SectionHeaderTest, NarrowAndFlatHeadersCollapseTheirAreasToNothing)
{
    // The title keeps 10 pixels free at each side, so a width of 20 leaves 0 and 300 leaves 280.
    // The banner is inset by 1 all round; at 1 x 1 that would be -1, held at 0.
    EXPECT_EQ (SectionHeader::getTitleArea (20, 30), juce::Rectangle<int> (10, 0, 0, 30));
    EXPECT_EQ (SectionHeader::getTitleArea (300, 30), juce::Rectangle<int> (10, 0, 280, 30));
    EXPECT_EQ (SectionHeader::getBannerArea (100, 2), juce::Rectangle<float> (1, 1, 98, 0));
    EXPECT_EQ (SectionHeader::getBannerArea (1, 1), juce::Rectangle<float> (1, 1, 0, 0));
}

TEST (SectionHeaderTest, PaintsItsColourAndTheOutlineOnlyWhenAsked)
{
    SectionHeader header;
    header.setSize (200, 28);
    header.bannerColour = juce::Colour (0xff8d2c4d);

    // On a header 28 high the banner ends at y 27, so row 26 is its last and the one an outline
    // covers. The banner's green is 0x2c, so a value above 0xa0 can only come from a light
    // outline.
    EXPECT_EQ (snapshot (header).getPixelAt (100, 26).getARGB(), 0xff8d2c4du);
    header.drawOutline = true;
    EXPECT_GT (snapshot (header).getPixelAt (100, 26).getGreen(), 0xa0);
}

TEST (SectionHeaderTest, ReportsEveryReleaseEvenWhenDisabled)
{
    juce::Component parent;
    SectionHeader header;
    parent.addAndMakeVisible (header);
    header.setSize (200, 28);

    header.mouseUp (releaseOn (header)); // no callback: nothing happens

    int clicks = 0;
    header.onClick = [&clicks] { ++clicks; };
    header.mouseUp (releaseOn (header));
    // Disabling the parent disables the header too, yet the release still counts, unlike a click
    // on the envelope curve display.
    parent.setEnabled (false);
    header.mouseUp (releaseOn (header));
    EXPECT_EQ (clicks, 2);
}

//==============================================================================
TEST (ExpansionPanel, LaysOutTitleCloseAndBodyInsideTheCard)
{
    struct Case
    {
        int w, h;
        juce::Rectangle<int> close, title, body;
    };
    // The card keeps 16 pixels free at the sides and 12 at top and bottom. At 400 x 200 the close
    // button starts at 400 - 16 - 64 = 320, and the body at 12 + 28 + 8 = 48 with 200 - 48 - 12 =
    // 140 left. When height runs short the body gives way first, then the gap and the header row.
    const Case cases[] = {
        {400, 200, {320, 12, 64, 28}, {16, 12, 368, 28}, {16, 48, 368, 140}},
        {400, 40, {320, 12, 64, 16}, {16, 12, 368, 16}, {16, 28, 368, 0}},
        {400, 64, {320, 12, 64, 28}, {16, 12, 368, 28}, {16, 48, 368, 4}},
        {60, 20, {16, 12, 28, 0}, {16, 12, 28, 0}, {16, 12, 28, 0}},
        {10, 10, {16, 12, 0, 0}, {16, 12, 0, 0}, {16, 12, 0, 0}},
    };
    // One panel is resized through all the cases, so a layout must not depend on the size before
    // it.
    TopBarExpansionPanel panel;
    for (const auto& c : cases)
    {
        panel.setSize (c.w, c.h);
        EXPECT_EQ (panel.closeButton.getBounds(), c.close) << c.w << "x" << c.h;
        EXPECT_EQ (panel.titleLabel.getBounds(), c.title) << c.w << "x" << c.h;
        EXPECT_EQ (panel.bodyLabel.getBounds(), c.body) << c.w << "x" << c.h;
    }
}

TEST (ExpansionPanel, CloseHidesThePanelBeforeCallingBack)
{
    TopBarExpansionPanel panel;
    panel.setVisible (true);
    // Starts true so that the test also fails if the callback never runs.
    bool wasVisibleInCallback = true;
    panel.onClose = [&] { wasVisibleInCallback = panel.isVisible(); };

    ASSERT_TRUE (panel.closeButton.onClick != nullptr);
    panel.closeButton.onClick();
    EXPECT_FALSE (panel.isVisible());
    EXPECT_FALSE (wasVisibleInCallback);

    // Closing must hide the panel even when nobody listens.
    panel.onClose = nullptr;
    panel.setVisible (true);
    panel.closeButton.onClick();
    EXPECT_FALSE (panel.isVisible());
}

TEST (ExpansionPanel, BackgroundCoversTheCardCentredAndIsNeverShrunk)
{
    struct Case
    {
        int w, h, imageWidth, imageHeight;
        juce::Rectangle<float> expected;
    };
    // The scale is the largest of 1, card width / image width and card height / image height. For
    // 600 x 100 it is 2, giving 600 x 400 at y = (100 - 400) / 2 = -150. In the last case it is
    // 1.01, and a truncated half of 50 less 50.5 would end the image at 100.5, short of 101.
    const Case cases[] = {
        {100, 50, 300, 200, {-100, -75, 300, 200}},  // smaller card: scale 1, the middle shows
        {101, 51, 300, 200, {-100, -75, 300, 200}},  // half the card's size is truncated
        {600, 100, 300, 200, {0, -150, 600, 400}},   // wider card: scaled up to cover it
        {200, 400, 300, 200, {-200, 0, 600, 400}},   // taller card likewise
        {101, 50, 100, 50, {0, -0.25f, 101, 50.5f}}, // truncating w / 2 would uncover the right edge
    };
    for (const auto& c : cases)
    {
        const auto area = TopBarExpansionPanel::getBackgroundImageArea (c.w, c.h, c.imageWidth, c.imageHeight);
        EXPECT_NEAR (area.getX(), c.expected.getX(), 1e-3) << c.w << "x" << c.h;
        EXPECT_NEAR (area.getY(), c.expected.getY(), 1e-3) << c.w << "x" << c.h;
        EXPECT_NEAR (area.getWidth(), c.expected.getWidth(), 1e-3) << c.w << "x" << c.h;
        EXPECT_NEAR (area.getHeight(), c.expected.getHeight(), 1e-3) << c.w << "x" << c.h;
        EXPECT_LE (area.getX(), 0.0f);
        EXPECT_GE (area.getRight(), (float) c.w);
        EXPECT_GE (area.getBottom(), (float) c.h);
    }
}

TEST (ExpansionPanel, BitmapTitleIsPrintedOnlyWhenAsked)
{
    TopBarExpansionPanel panel;
    panel.setSize (300, 120);
    panel.titleLabel.setText ("Bottom bar", juce::dontSendNotification);
    panel.titleLabel.setColour (juce::Label::textColourId, juce::Colour (0xffff0000));
    // With the label hidden, red pixels in its area can only come from the panel's own title
    // drawing. The label keeps its bounds while hidden.
    panel.titleLabel.setVisible (false);
    const auto titleArea = panel.titleLabel.getBounds();

    EXPECT_EQ (countPixels (snapshot (panel), titleArea, juce::Colour (0xffff0000)), 0);
    panel.drawBitmapTitle = true;
    EXPECT_GT (countPixels (snapshot (panel), titleArea, juce::Colour (0xffff0000)), 20);
}

//==============================================================================
TEST (SquareWaveDisplay, ShapeIsHeldToPercentagesAndIgnoresTinyChanges)
{
    A6SquareWaveDisplay display;
    display.setWaveShape (150.0, -10.0);
    EXPECT_EQ (display.getPulseWidthPercent(), 100.0);
    EXPECT_EQ (display.getLevelPercent(), 0.0);

    display.setWaveShape (40.0, 60.0);
    // A change of 0.0005 is dropped and the old value stays, while 0.002 in the level alone is
    // enough to be taken.
    display.setWaveShape (40.0005, 60.0);
    EXPECT_EQ (display.getPulseWidthPercent(), 40.0);
    display.setWaveShape (40.0, 60.002);
    EXPECT_EQ (display.getLevelPercent(), 60.002);
}

TEST (SquareWaveDisplay, TraceDrawsTwoPulsesCutAtTheRightEnd)
{
    using P = juce::Point<float>;
    struct Case
    {
        const char* name;
        int w, h;
        double width, level;
        std::vector<P> expected;
    };
    // The trace runs from x 1 to 99, with pulses starting at 9 and at 9 + 98 / 2 = 58. A width of
    // 50% is 24.5 pixels, so the first pulse ends at 33.5. The low line is 8 above the bottom, at
    // 52, and full level reaches y 8, so 50% gives 52 - 22 = 30. At full width the second pulse
    // would end at 107 and is cut at 99. The point count stays 10 even when points coincide.
    const Case cases[] = {
        {"half width, half level",
         100,
         60,
         50,
         50,
         {P (1, 52), P (9, 52), P (9, 30), P (33.5f, 30), P (33.5f, 52), P (58, 52), P (58, 30), P (82.5f, 30),
          P (82.5f, 52), P (99, 52)}},
        {"zero width: needles at 9 and 9 + p",
         100,
         60,
         0,
         100,
         {P (1, 52), P (9, 52), P (9, 8), P (9, 8), P (9, 52), P (58, 52), P (58, 8), P (58, 8), P (58, 52),
          P (99, 52)}},
        {"full width: second pulse cut at xe",
         100,
         60,
         100,
         100,
         {P (1, 52), P (9, 52), P (9, 8), P (58, 8), P (58, 52), P (58, 52), P (58, 8), P (99, 8), P (99, 52),
          P (99, 52)}},
        {"zero level: flat at the low line",
         100,
         60,
         30,
         0,
         {P (1, 52), P (9, 52), P (9, 52), P (23.7f, 52), P (23.7f, 52), P (58, 52), P (58, 52), P (72.7f, 52),
          P (72.7f, 52), P (99, 52)}},
        {"16 high: no room, flat at y 8",
         100,
         16,
         50,
         100,
         {P (1, 8), P (9, 8), P (9, 8), P (33.5f, 8), P (33.5f, 8), P (58, 8), P (58, 8), P (82.5f, 8), P (82.5f, 8),
          P (99, 8)}},
    };
    for (const auto& c : cases)
    {
        const auto points = vertices (A6SquareWaveDisplay::makeWavePath (c.w, c.h, c.width, c.level));
        // The loop indexes both lists together, so a different count has to stop the test here.
        ASSERT_EQ (points.size(), c.expected.size()) << c.name;
        for (size_t i = 0; i < points.size(); ++i)
        {
            EXPECT_NEAR (points[i].x, c.expected[i].x, 1e-3) << c.name << " point " << i;
            EXPECT_NEAR (points[i].y, c.expected[i].y, 1e-3) << c.name << " point " << i;
        }
    }
}

TEST (SquareWaveDisplay, SwitchedOffShowsOnlyTheUnlitScreen)
{
    PaletteWindow window;
    A6SquareWaveDisplay display;
    window.add (display, {0, 0, 100, 60});

    display.setWaveShape (20.0, 90.0);
    // Two very different shapes must give identical pictures while the display is off, so neither
    // can leave a trace on the unlit screen.
    const auto off = snapshot (display);
    display.setWaveShape (70.0, 10.0);
    EXPECT_TRUE (samePixels (off, snapshot (display)));
    EXPECT_EQ (countPixels (off, display.getLocalBounds(), window.palette.a6LcdActiveText), 0);

    display.setWaveActive (true);
    EXPECT_GT (countPixels (snapshot (display), display.getLocalBounds(), window.palette.a6LcdActiveText), 30);
}
