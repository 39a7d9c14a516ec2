/*
 * Pins down the shared styling with exact colours, pixels and rectangles. Components go into a
 * PaletteWindow, whose root hands its palette to what lies below it; the colour setters mark a
 * component as a member of a palette group, and a change of scheme reaches the members through
 * refreshA6PaletteMemberColours(). Painting tests compare snapshots, and dimming is measured as
 * black on a flat white screen, where a pixel's red tells the alpha. Other tests read text areas,
 * insets and scan line positions without painting, often at sizes or values where limits apply.
 */
#include "style/A6LookAndFeel.h"
#include "widgets/A6Widgets.h"
#include "StyleTestSupport.h"

#include <gtest/gtest.h>

namespace
{
juce::uint32 argb (juce::Label& label, int colourId) { return label.findColour (colourId).getARGB(); }
} // namespace

//==============================================================================
TEST (Palette, ALabelFollowsOnlyThePaletteItJoinedLast)
{
    PaletteWindow window;
    juce::Label label;
    window.add (label, {0, 0, 100, 20});

    // The later call wins: joining the LCD group also withdraws the label from the value box
    // group, so the value box scheme applied below leaves its background at the LCD colour.
    setA6ValueBoxLabelColours (label, true);
    setA6LcdLabelColours (label, true);
    EXPECT_FALSE (A6StyleProperties::readFlag (label.getProperties(), a6ValueBoxPaletteLabelProperty, true));

    window.palette.applyValueBoxScheme (3);
    refreshA6PaletteMemberColours (window.root);
    EXPECT_EQ (argb (label, juce::Label::backgroundColourId), 0xffc9d900u);

    window.palette.applyLcdScheme (3);
    refreshA6PaletteMemberColours (window.root);
    EXPECT_EQ (argb (label, juce::Label::backgroundColourId), 0xff000000u);
    EXPECT_EQ (argb (label, juce::Label::textColourId), 0xffffffffu);
}

TEST (Palette, RecolouringKeepsEachMembersStateAndLeavesOthersAlone)
{
    PaletteWindow window;
    juce::Label inactive, flaggedOnly, stranger;
    window.add (inactive, {0, 0, 100, 20});
    window.add (flaggedOnly, {0, 20, 100, 20});
    window.add (stranger, {0, 40, 100, 20});

    setA6LcdLabelColours (inactive, false);
    flaggedOnly.getProperties().set (a6LcdPaletteLabelProperty, true); // no active flag: counts as active
    stranger.setColour (juce::Label::backgroundColourId, juce::Colours::red);

    window.palette.applyLcdScheme (2);
    refreshA6PaletteMemberColours (window.root);

    // Scheme 2 has two backgrounds, and the refresh picks the inactive one because the label was
    // marked inactive when it joined.
    EXPECT_EQ (argb (inactive, juce::Label::backgroundColourId), 0xff0a1f4au);
    EXPECT_EQ (argb (flaggedOnly, juce::Label::backgroundColourId), 0xff456af4u);
    EXPECT_EQ (argb (stranger, juce::Label::backgroundColourId), juce::Colours::red.getARGB());
    EXPECT_FALSE (stranger.getProperties().contains (a6LcdPaletteLabelProperty));
}

TEST (Palette, TwoWindowsNeverRestyleEachOther)
{
    PaletteWindow first, second;
    A6LcdLabel inFirst, inSecond;
    first.add (inFirst, {0, 0, 100, 20});
    second.add (inSecond, {0, 0, 100, 20});

    first.palette.applyLcdScheme (2);
    first.palette.a6UseRealisticLcdScreen = false;
    refreshA6PaletteMemberColours (first.root);
    // Refreshing the second window matters: without it, its label would keep the old colours even
    // if both windows shared one palette.
    refreshA6PaletteMemberColours (second.root);

    EXPECT_EQ (argb (inFirst, juce::Label::backgroundColourId), 0xff456af4u);
    EXPECT_EQ (argb (inSecond, juce::Label::backgroundColourId), 0xffc9d900u);
    EXPECT_TRUE (A6Palette::of (inSecond).a6UseRealisticLcdScreen);
    // The classic palette is what components outside a window get, so a change made in one window
    // must not show up in it.
    EXPECT_TRUE (A6Palette::classic().a6UseRealisticLcdScreen);
    EXPECT_EQ (A6Palette::classic().a6LcdActiveBackground.getARGB(), 0xffc9d900u);
}

TEST (Palette, IsFoundAboveAComponentWithAForeignLook)
{
    PaletteWindow window;
    juce::LookAndFeel_V4 foreign;
    juce::Component panel;
    juce::Label label;
    window.add (panel, {0, 0, 200, 100});
    panel.addAndMakeVisible (label);
    // The label's own look carries no palette, so the search has to go on to the parents instead
    // of stopping at the nearest look.
    label.setLookAndFeel (&foreign);

    EXPECT_EQ (&A6Palette::of (label), &window.palette);

    juce::Label loose;
    EXPECT_EQ (&A6Palette::of (loose), &A6Palette::classic());
    label.setLookAndFeel (nullptr);
}

TEST (Palette, DropdownAndTextEditorColours)
{
    PaletteWindow window;
    juce::ComboBox box;
    juce::TextEditor editor;
    window.add (box, {0, 0, 100, 20});
    window.add (editor, {0, 20, 100, 20});

    setA6LcdComboBoxColours (box, false);
    EXPECT_EQ (box.findColour (juce::ComboBox::backgroundColourId).getARGB(), 0xff4f7a45u);
    EXPECT_EQ (box.findColour (juce::ComboBox::arrowColourId).getARGB(), 0xff242624u);
    EXPECT_EQ (box.findColour (juce::PopupMenu::highlightedBackgroundColourId).getARGB(), 0xff2f312fu);
    EXPECT_EQ (box.findColour (juce::PopupMenu::highlightedTextColourId).getARGB(), 0xff242624u);
    EXPECT_FALSE (A6StyleProperties::readFlag (box.getProperties(), a6DropdownPaletteActiveProperty, true));

    setA6LcdTextEditorColours (editor, true);
    // The active outline 0xff354000 brightened by 0.25: c -> 255 - 0.8 (255 - c).
    EXPECT_EQ (editor.findColour (juce::TextEditor::focusedOutlineColourId).getARGB(), 0xff5d6633u);
    setA6LcdTextEditorColours (editor, false);
    EXPECT_EQ (editor.findColour (juce::TextEditor::focusedOutlineColourId).getARGB(), 0xff2f312fu);
}

//==============================================================================
TEST (LcdScreen, DarkBackgroundsTakeTheStrongerGlass)
{
    // Brightness is the largest channel divided by 255, so the blue 456af4 counts as bright
    // through its f4, while 0a1f4a reaches just 0x4a / 255, about 0.29.
    EXPECT_FALSE (A6LcdScreen::usesDarkBackgroundConstants (juce::Colour (0xffc9d900))); // brightness 0.85
    EXPECT_FALSE (A6LcdScreen::usesDarkBackgroundConstants (juce::Colour (0xff456af4))); // 0.96
    EXPECT_TRUE (A6LcdScreen::usesDarkBackgroundConstants (juce::Colour (0xff000000)));
    EXPECT_TRUE (A6LcdScreen::usesDarkBackgroundConstants (juce::Colour (0xff0a1f4a)));
}

TEST (LcdScreen, ScanLinesEveryThreePixelsClearOfTheRim)
{
    // The first line lies 1.5 below the top and the next ones 3 apart: 10 + 1.5 = 11.5, while 14.5
    // would be past the bottom at 14. With a height of 2.5, the line at 11.5 would be just 1 away
    // from the bottom, which is too close.
    EXPECT_EQ (A6LcdScreen::scanLinePositions (10.0f, 4.0f), (std::vector<float>{11.5f}));
    EXPECT_TRUE (A6LcdScreen::scanLinePositions (10.0f, 2.5f).empty());
    EXPECT_EQ (A6LcdScreen::scanLinePositions (0.0f, 10.0f), (std::vector<float>{1.5f, 4.5f, 7.5f}));
}

//==============================================================================
TEST (LcdBitmapText, EveryGlyphOfBothSetsDrawsItsDotsInsideItsCell)
{
    // A whole-number unit keeps dot edges on pixel edges, so pixels can be counted exactly. The
    // margin gives stray dots somewhere to show up.
    constexpr int unit = 2, margin = 8;
    for (auto variant : {A6LcdLargeFont::authentic, A6LcdLargeFont::normalized})
    {
        for (int code = A6LcdLargeFont::firstCharacter;
             code < A6LcdLargeFont::firstCharacter + A6LcdLargeFont::glyphCount; ++code)
        {
            const auto& glyph = A6LcdLargeFont::glyphFor (variant, (juce::juce_wchar) code);
            const juce::Rectangle<int> cell (margin, margin, glyph.advance * unit, A6LcdLargeFont::cellRows * unit);

            // Cleared to transparent, so alpha above 0 later means that the pixel was drawn on.
            juce::Image image (juce::Image::ARGB, cell.getRight() + margin, cell.getBottom() + margin, true);
            {
                juce::Graphics g (image);
                A6LcdBitmapText::DrawOptions options;
                options.justification = juce::Justification::topLeft;
                options.litColour = juce::Colours::black;
                options.variant = variant;
                options.fixedUnit = (float) unit;
                A6LcdBitmapText::drawTextLine (g, juce::String::charToString ((juce::juce_wchar) code), cell, options);
            }

            int litDots = 0;
            for (int row = 0; row < glyph.height; ++row)
                for (const char* dot = glyph.rows[(size_t) row]; *dot != 0; ++dot)
                    litDots += *dot == '1' ? 1 : 0;

            int painted = 0, outside = 0;
            for (int y = 0; y < image.getHeight(); ++y)
                for (int x = 0; x < image.getWidth(); ++x)
                    if (image.getPixelAt (x, y).getAlpha() > 0)
                    {
                        ++painted;
                        outside += cell.contains (x, y) ? 0 : 1;
                    }

            EXPECT_EQ (outside, 0) << "variant " << variant << " char " << (char) code;
            // One dot covers 2 * 2 = 4 pixels, so a glyph with 10 dots must paint 40. Fewer would
            // mean lost or overlapping dots, more would mean extra marks such as an unlit grid.
            EXPECT_EQ (painted, litDots * unit * unit) << "variant " << variant << " char " << (char) code;
        }
    }
}

//==============================================================================
TEST (LcdLabel, WithoutBitmapTextOnAFlatScreenPaintsLikeAPlainLabel)
{
    PaletteWindow window;
    window.palette.a6UseRealisticLcdScreen = false;
    A6LcdLabel lcd;
    juce::Label plain;
    for (juce::Label* label : {(juce::Label*) &lcd, &plain})
    {
        // The labels share the same bounds, but a snapshot paints one component by itself, so
        // neither covers the other.
        window.add (*label, {0, 0, 160, 30});
        label->setText ("PROGRAM", juce::dontSendNotification);
        label->setFont (lcd.getFont());
        label->setJustificationType (lcd.getJustificationType());
        setA6LcdLabelColours (*label, true);
    }
    EXPECT_TRUE (samePixels (snapshot (lcd), snapshot (plain)));

    window.palette.a6UseRealisticLcdScreen = true;
    EXPECT_FALSE (samePixels (snapshot (lcd), snapshot (plain)));
}

TEST (LcdLabel, DisabledTextDimsTheDotsButNotTheUnlitGrid)
{
    PaletteWindow window;
    window.palette.a6UseRealisticLcdScreen = false;
    A6LcdLabel label;
    window.add (label, {0, 0, 400, 60});
    label.setText ("88", juce::dontSendNotification);
    label.setUseLargeLcdText (true);
    paintBlackOnWhite (label);

    EXPECT_EQ (darkestRed (snapshot (label), label.getLocalBounds().reduced (2)), 0);
    label.setEnabled (false);
    // The grid leaves 255 - 11 = 244, and a dot of alpha 97 over it gives 244 * 158 / 255, about
    // 151.
    const auto dimmed = snapshot (label);
    // Lit dots at alpha 0.38 (97) over the unlit grid, which keeps alpha 11.
    EXPECT_NEAR (darkestRed (dimmed, label.getLocalBounds().reduced (2)), blackOverWhite (97, 11), 1);
    EXPECT_TRUE (hasRed (dimmed, blackOverWhite (11)));
}

TEST (LcdLabel, LayoutPropertiesOverrideTheTextGeometryWithinLimits)
{
    A6LcdLabel label;
    label.setSize (100, 30);
    // The default insets are 4 and 3: 100 - 2 * 4 = 92 and 30 - 2 * 3 = 24.
    EXPECT_EQ (label.getLargeLcdTextArea(), juce::Rectangle<int> (4, 3, 92, 24));
    EXPECT_FLOAT_EQ (label.getLargeLcdTextScale(), 0.88f);

    auto& properties = label.getProperties();
    properties.set (LayoutEditorStyleProperties::lcdVerticalShift, 40);
    properties.set (LayoutEditorStyleProperties::lcdHorizontalInset, -3);
    // The shift of 40 is held at 12, so the top is 3 + 12 = 15. The inset of -3 counts as 0, which
    // gives the full width. The height stays at 24, as the shift moves the area without shrinking
    // it.
    EXPECT_EQ (label.getLargeLcdTextArea(), juce::Rectangle<int> (0, 15, 100, 24));

    // A scale has to be above 0; text that is no number fares like 0, and the default of 0.88
    // applies.
    for (const juce::var& scale : {juce::var (0), juce::var ("none"), juce::var (-1.0)})
    {
        properties.set (LayoutEditorStyleProperties::lcdTextScale, scale);
        EXPECT_FLOAT_EQ (label.getLargeLcdTextScale(), 0.88f);
    }
    properties.set (LayoutEditorStyleProperties::lcdTextScale, "0.5");
    EXPECT_FLOAT_EQ (label.getLargeLcdTextScale(), 0.5f);

    properties.clear();
    // With the default inset back, 10 - 2 * 4 leaves 2, while 6 - 2 * 4 below would be -2 and is
    // held at 0.
    label.setSize (10, 30);
    EXPECT_EQ (label.getLargeLcdTextArea().getWidth(), 2);
    label.setSize (6, 30);
    EXPECT_EQ (label.getLargeLcdTextArea().getWidth(), 0);
}

TEST (LcdLabel, InsetsAndShiftArePublishedAsTheElementsDefaults)
{
    A6LcdLabel label;
    // A negative inset is stored and published as 0, whereas the shift below may be negative,
    // because it moves the text up.
    label.setLargeLcdTextInsets (-5, 2);
    EXPECT_EQ (label.getLargeLcdTextHorizontalInset(), 0);
    EXPECT_EQ (label.getLargeLcdTextVerticalInset(), 2);
    EXPECT_EQ (
        A6StyleProperties::readInt (label.getProperties(), LayoutEditorStyleProperties::defaultLcdHorizontalInset), 0);
    EXPECT_EQ (A6StyleProperties::readInt (label.getProperties(), LayoutEditorStyleProperties::defaultLcdVerticalInset),
               2);

    label.setLargeLcdTextVerticalShift (0); // unchanged: nothing published
    EXPECT_FALSE (label.getProperties().contains (LayoutEditorStyleProperties::defaultLcdVerticalShift));
    label.setLargeLcdTextVerticalShift (-2);
    EXPECT_EQ (A6StyleProperties::readInt (label.getProperties(), LayoutEditorStyleProperties::defaultLcdVerticalShift),
               -2);
}

//==============================================================================
TEST (ValueBoxLook, DimsDisabledTextInBothFontModes)
{
    PaletteWindow window;
    window.palette.a6UseRealisticLcdScreen = false;
    A6ValueBoxLabelLookAndFeel look (window.palette);
    juce::Label box ({}, "88");
    window.add (box, {0, 0, 200, 60});
    box.setLookAndFeel (&look);
    // Big bold strokes have fully covered pixels, so even smooth-edged text comes close to black.
    box.setFont (juce::Font (30.0f, juce::Font::bold));
    paintBlackOnWhite (box);

    for (bool bitmap : {true, false})
    {
        look.useBitmapFont = bitmap;
        box.setEnabled (true);
        EXPECT_LT (darkestRed (snapshot (box), box.getLocalBounds().reduced (2)), 40) << bitmap;
        box.setEnabled (false);
        // With dots the result is about 151, as the grid darkens the white first; ordinary text
        // has no grid, so it is 255 - 97 = 158.
        EXPECT_NEAR (darkestRed (snapshot (box), box.getLocalBounds().reduced (2)),
                     blackOverWhite (97, bitmap ? 11 : 0), 2)
            << bitmap;
    }
    box.setLookAndFeel (nullptr);
}

TEST (ValueBoxLook, OutOfRangeLayoutPropertiesActLikeTheirLimits)
{
    PaletteWindow window;
    A6ValueBoxLabelLookAndFeel look (window.palette);
    juce::Label box ({}, "-12 dB");
    window.add (box, {0, 0, 120, 40});
    box.setLookAndFeel (&look);

    // A void value leaves the properties empty and gives the default picture to compare with.
    // Clearing first keeps the property of one call from affecting the next.
    auto imageWith = [&box] (const juce::Identifier& id, juce::var value)
    {
        box.getProperties().clear();
        if (!value.isVoid())
            box.getProperties().set (id, value);
        return snapshot (box);
    };
    EXPECT_TRUE (samePixels (imageWith (LayoutEditorStyleProperties::lcdVerticalShift, 20),
                             imageWith (LayoutEditorStyleProperties::lcdVerticalShift, 12)));
    // Shows that the shift has an effect; without this, the check above would pass even if the
    // property were ignored.
    EXPECT_FALSE (samePixels (imageWith (LayoutEditorStyleProperties::lcdVerticalShift, 12),
                              imageWith (LayoutEditorStyleProperties::lcdVerticalShift, {})));
    EXPECT_TRUE (samePixels (imageWith (LayoutEditorStyleProperties::lcdTextScale, 0),
                             imageWith (LayoutEditorStyleProperties::lcdTextScale, {})));
    box.setLookAndFeel (nullptr);
}

//==============================================================================
TEST (PanelBadge, TakesClicksOnlyWithACallbackAndWhileEnabled)
{
    juce::Component behind;
    A6PanelBadgeLabel badge;
    behind.setSize (100, 40);
    behind.setVisible (true);
    behind.addAndMakeVisible (badge);
    badge.setBounds (10, 10, 60, 20);

    EXPECT_EQ (behind.getComponentAt (20, 20), &behind); // click goes through

    int clicks = 0;
    badge.setOnClick ([&clicks] { ++clicks; });
    EXPECT_EQ (behind.getComponentAt (20, 20), &badge);

    const juce::MouseEvent release (juce::Desktop::getInstance().getMainMouseSource(), {}, {}, 0.0f, 0.0f, 0.0f, 0.0f,
                                    0.0f, &badge, &badge, juce::Time::getCurrentTime(), {},
                                    juce::Time::getCurrentTime(), 1, false);
    badge.mouseUp (release);
    EXPECT_EQ (clicks, 1);

    // Disabling the parent also disables the badge, since isEnabled() takes the parents into
    // account, so the count stays at 1.
    behind.setEnabled (false);
    badge.mouseUp (release);
    EXPECT_EQ (clicks, 1);

    badge.setOnClick (nullptr);
    // Enabled again, so that the missing callback is the reason why the click passes through.
    behind.setEnabled (true);
    EXPECT_EQ (behind.getComponentAt (20, 20), &behind);
}

TEST (PanelBadge, TextAreaTakesTheInsetsAndAClampedShift)
{
    A6PanelBadgeLabel badge;
    badge.setSize (60, 20);
    badge.textInsetLeft = 6;
    badge.textInsetRight = 6;
    badge.textVerticalShift = -1;
    // The width is 60 - 6 - 6 = 48. One pixel is kept free above and below, so the height is 18,
    // and the shift of -1 moves the top from 1 to 0.
    EXPECT_EQ (badge.getTextArea(), juce::Rectangle<int> (6, 0, 48, 18));

    badge.getProperties().set (LayoutEditorStyleProperties::textVerticalShift, 30);
    // The property takes the place of the field's -1 and is held at 12, so the top is 1 + 12 = 13.
    EXPECT_EQ (badge.getTextArea().getY(), 13);

    badge.setSize (4, 1);
    // 4 - 12 and 1 - 2 are both negative and are held at 0.
    EXPECT_EQ (badge.getTextArea().getWidth(), 0);
    EXPECT_EQ (badge.getTextArea().getHeight(), 0);
}

TEST (NormalizedHeader, DrawsItsTextInCapitals)
{
    // Both headers get the same size and colour, so the case of the text is the one difference
    // that could show.
    A6NormalizedHeaderLabel lower, upper;
    for (auto* header : {&lower, &upper})
    {
        header->setSize (200, 30);
        header->setColour (juce::Label::textColourId, juce::Colours::black);
    }
    lower.setText ("Filter env", juce::dontSendNotification);
    upper.setText ("FILTER ENV", juce::dontSendNotification);
    const auto image = snapshot (lower);
    EXPECT_TRUE (samePixels (image, snapshot (upper)));
    EXPECT_LT (darkestRed (image, image.getBounds()), 255);
}
