/*
 * Builds the gallery pages for the LCD fonts, LCD labels, value boxes, panel badges and the
 * details display. GlyphSheet paints a whole glyph set itself, while the other pages set up the
 * real widgets. sheet.add returns a reference to the concrete widget, so many are changed after
 * the sheet owns them but before gallery.save(). The value box page uses local look objects, which
 * must outlive the labels that point to them.
 */
#include "widgets/A6SettingsLcdTextDisplay.h"
#include "widgets/A6Widgets.h"
#include "Gallery.h"

namespace
{
// Both glyph sets, every character, at a fixed dot size on an LCD screen.
class GlyphSheet : public juce::Component
{
public:
    static constexpr int charactersPerLine = 19;
    static constexpr float unit = 4.0f;
    // A line is 14 dots high plus 6 pixels of space: 14 * 4 + 6 = 62.
    static constexpr int lineHeight = (int) (14 * unit) + 6;

    explicit GlyphSheet (A6LcdLargeFont::Variant variantToShow)
        : fontVariant (variantToShow)
    {
        // The extra two lines are for the sample texts under the glyphs. The division drops a
        // remainder, so the count is exact while charactersPerLine divides glyphCount: 95 glyphs
        // would give 5 + 2 = 7 lines.
        const auto lineCount = A6LcdLargeFont::glyphCount / charactersPerLine + 2;
        // Nine dots for each character cell: 19 * 9 * 4 = 684, plus a margin of 12 on both sides,
        // makes 708. The extra 16 in the height is 8 above and 8 below.
        setSize ((int) (charactersPerLine * 9 * unit) + 24, lineCount * lineHeight + 16);
    }

    void paint (juce::Graphics& g) override
    {
        const auto& palette = A6Palette::of (*this);
        drawA6LcdScreenBackground (g, getLocalBounds().toFloat().reduced (0.5f), palette.a6LcdActiveBackground,
                                   palette.a6LcdActiveText, palette.a6LcdActiveOutline,
                                   palette.a6UseRealisticLcdScreen);

        A6LcdBitmapText::DrawOptions options;
        options.justification = juce::Justification::centredLeft;
        options.litColour = palette.a6LcdActiveText;
        // The cast picks the 0-255 overload of withAlpha; 0x0b is 11 of 255, about 4 %, so unlit
        // dots are only just visible.
        options.unlitColour = palette.a6LcdActiveText.withAlpha ((juce::uint8) 0x0b);
        options.variant = fontVariant;
        options.drawUnlitCells = true;
        options.unlitMinimumUnit = 1.9f;
        // Holds the dot size at the value the component's size was worked out from; lines would no
        // longer fit their cells if the two differed.
        options.fixedUnit = unit;

        auto y = 8;
        // Steps one line of characters at a time. The inner limit stops at glyphCount, so a last
        // line may be shorter.
        for (int first = 0; first < A6LcdLargeFont::glyphCount; first += charactersPerLine)
        {
            juce::String line;
            for (int i = first; i < juce::jmin (first + charactersPerLine, A6LcdLargeFont::glyphCount); ++i)
                line += juce::String::charToString ((juce::juce_wchar) (A6LcdLargeFont::firstCharacter + i));
            // The text area is getWidth() - 24 = 684 wide, exactly 19 cells of 36 pixels.
            A6LcdBitmapText::drawTextLine (g, line, {12, y, getWidth() - 24, lineHeight}, options);
            y += lineHeight;
        }
        // y now stands just below the last glyph line, so the two samples use the two lines
        // reserved in the constructor. They mix digits, signs and letters with descenders.
        A6LcdBitmapText::drawTextLine (g, "Quick fox: 440.0 Hz -12 dB", {12, y, getWidth() - 24, lineHeight}, options);
        A6LcdBitmapText::drawTextLine (g, "jumps (g,p,q,y) @ 100% & $5 = ok",
                                       {12, y + lineHeight, getWidth() - 24, lineHeight}, options);
    }

private:
    A6LcdLargeFont::Variant fontVariant;
};

std::unique_ptr<A6LcdLabel> makeLcdLabel (const juce::String& text, bool bitmap, A6LcdLargeFont::Variant variant)
{
    auto label = std::make_unique<A6LcdLabel>();
    label->setText (text, juce::dontSendNotification);
    label->setUseLargeLcdText (bitmap);
    // Set even when the bitmap text is off, so callers pass a variant for the label font too.
    label->setLargeLcdFontVariant (variant);
    return label;
}

std::unique_ptr<juce::Label> makeValueBox (const juce::String& text, bool active)
{
    auto label = std::make_unique<juce::Label> (juce::String(), text);
    label->setJustificationType (juce::Justification::centred);
    label->setFont (juce::Font (14.0f, juce::Font::bold));
    // Colours are set on the label itself, while the font drawing is left to whichever look the
    // page attaches.
    setA6ValueBoxLabelColours (*label, active);
    return label;
}
} // namespace

void renderLcdFontPage (Gallery& gallery)
{
    // These temporaries are made only to be measured. The size depends on the class constants and
    // not on the variant, so 0 serves for both sets.
    GallerySheet sheet (GlyphSheet (0).getWidth());
    const auto height = GlyphSheet (0).getHeight();
    sheet.add ("authentic set", std::make_unique<GlyphSheet> (A6LcdLargeFont::authentic), GlyphSheet (0).getWidth(),
               height);
    sheet.add ("normalized set", std::make_unique<GlyphSheet> (A6LcdLargeFont::normalized), GlyphSheet (0).getWidth(),
               height);
    gallery.save (sheet);
}

void renderLcdLabelPage (Gallery& gallery)
{
    GallerySheet sheet (360);
    sheet.add ("bitmap, authentic", makeLcdLabel ("Init Program 001", true, A6LcdLargeFont::authentic), 300, 36);
    sheet.add ("bitmap, normalized", makeLcdLabel ("Init Program 001", true, A6LcdLargeFont::normalized), 300, 36);
    sheet.add ("label font", makeLcdLabel ("Init Program 001", false, A6LcdLargeFont::authentic), 300, 36);
    sheet.add ("small readout", makeLcdLabel ("127", true, A6LcdLargeFont::authentic), 64, 22);
    // The same 24 characters are used twice. At 120 pixels there are 5 for each character and the
    // text shrinks; at 64 there are fewer than 3, and it is cut instead.
    sheet.add ("shrunk to fit", makeLcdLabel ("A VERY LONG PROGRAM NAME", true, A6LcdLargeFont::authentic), 120, 22);
    sheet.add ("cut at a character", makeLcdLabel ("A VERY LONG PROGRAM NAME", true, A6LcdLargeFont::authentic), 64,
               22);

    auto& off = sheet.add ("inactive colours", makeLcdLabel ("OFF", true, A6LcdLargeFont::authentic), 120, 30);
    // Changes the colours only; the label stays enabled, unlike the next one, which keeps its
    // colours and is disabled.
    setA6LcdLabelColours (off, false);
    auto& disabled = sheet.add ("disabled", makeLcdLabel ("DISABLED", true, A6LcdLargeFont::authentic), 160, 30);
    disabled.setEnabled (false);

    // Set up through the local pointer, which is null once the label has moved into the sheet.
    auto header = std::make_unique<A6NormalizedHeaderLabel>();
    header->setText ("Filter Envelope", juce::dontSendNotification);
    header->setColour (juce::Label::textColourId, juce::Colour (0xff161616));
    header->setJustificationType (juce::Justification::centredLeft);
    sheet.add ("normalized header", std::move (header), 300, 24);
    gallery.save (sheet);
}

void renderValueBoxPage (Gallery& gallery)
{
    // The looks are declared before the sheet because locals are destroyed in reverse order.
    // setLookAndFeel doesn't take ownership, so the labels have to go first.
    A6ValueBoxLabelLookAndFeel authentic (gallery.getPalette());
    A6ValueBoxLabelLookAndFeel normalized (gallery.getPalette());
    normalized.fontVariant = A6LcdLargeFont::normalized;
    A6ValueBoxLabelLookAndFeel computerFont (gallery.getPalette());
    computerFont.useBitmapFont = false;

    GallerySheet sheet (200);
    // The first three entries share one text and size, so only the look differs between them.
    sheet.add ("A6 (ORIGINAL)", makeValueBox ("-12.5 dB", true), 96, 24).setLookAndFeel (&authentic);
    sheet.add ("A6 (NORMALIZED)", makeValueBox ("-12.5 dB", true), 96, 24).setLookAndFeel (&normalized);
    sheet.add ("COMPUTER FONT", makeValueBox ("-12.5 dB", true), 96, 24).setLookAndFeel (&computerFont);
    sheet.add ("inactive", makeValueBox ("OFF", false), 96, 24).setLookAndFeel (&authentic);
    auto& disabled = sheet.add ("disabled", makeValueBox ("440 Hz", true), 96, 24);
    disabled.setLookAndFeel (&authentic);
    disabled.setEnabled (false);
    gallery.save (sheet);
    // Called while the three looks still exist.
    releaseLooks (sheet);
}

void renderBadgePage (Gallery& gallery)
{
    GallerySheet sheet (160);
    // Returns the concrete badge type, which is what lets the lines below reach badgeColour and
    // setOnClick on the result of add.
    auto makeBadge = [] (const juce::String& text)
    {
        auto badge = std::make_unique<A6PanelBadgeLabel>();
        badge->setText (text, juce::dontSendNotification);
        return badge;
    };
    sheet.add ("classic blue", makeBadge ("LFO 1"), 64, 20);
    sheet.add ("limited red", makeBadge ("WAVE"), 64, 20).badgeColour = A6Palette::limitedRedButtonColour;
    sheet.add ("dark theme", makeBadge ("SYNC"), 64, 20).badgeColour = juce::Colour (0xff090a0b);
    // The handler does nothing; it is there because having one is what sets this badge apart.
    sheet.add ("clickable", makeBadge ("EDIT"), 64, 20).setOnClick ([] {});
    sheet.add ("disabled", makeBadge ("S&H"), 64, 20).setEnabled (false);
    gallery.save (sheet);
}

void renderDetailsLcdPage (Gallery& gallery)
{
    GallerySheet sheet (300);

    auto& details = sheet.add ("details layout", std::make_unique<A6SettingsLcdTextDisplay>(), 280, 250);
    details.setTextStyle (12.5f, juce::Justification::topLeft, 14);
    details.setParameterDetailsLayout (true);
    // The text below still holds ID and COPY/PASTE lines, so this switch has something to act on.
    details.setShowCopyPasteAndIdLines (false);
    details.setEmphasiseLinesAfterRawValue (true);
    // Headings and values are separated by line breaks within one string, so the text's line
    // structure has to suit the layout chosen above.
    details.setText ("NAME:\nFILTER 1 CUTOFF\n\nVALUE:\n1.25 kHz\nRAW VALUE: 2048 / 4095\n"
                     "PAGE: FILTERS\nID: filter1.cutoff\nCOPY/PASTE: 2048\n"
                     "The corner frequency of the first filter; the envelope and key tracking move it from here.",
                     juce::dontSendNotification);

    auto& help = sheet.add ("help layout", std::make_unique<A6SettingsLcdTextDisplay>(), 280, 230);
    help.setTextStyle (13.0f, juce::Justification::topLeft, 18);
    // This layout has its own headings, PARAMETER NAME, DESCRIPTION and TIPS, and is shown with
    // the normalized glyphs.
    help.setParameterHelpLayout (true);
    help.setTextPadding (12, 10);
    help.setLcdFontVariant (A6LcdLargeFont::normalized);
    help.setText ("PARAMETER NAME:\nLFO 1 RATE\nDESCRIPTION:\nHow fast the first LFO cycles, from very slow sweeps "
                  "to audio-rate wobble.\nTIPS:\nSync it to the tempo for rhythmic filter movement.",
                  juce::dontSendNotification);

    auto& expanded = sheet.add ("expanded layout", std::make_unique<A6SettingsLcdTextDisplay>(), 280, 180);
    expanded.setTextStyle (14.5f, juce::Justification::topLeft, 28);
    // The blank line in this text splits the description into two paragraphs under one heading.
    expanded.setExpandedDetailsLayout (true);
    expanded.setTextPadding (12, 10);
    expanded.setText ("DETAILS:\nThe envelope repeats its attack and decay while the loop is on.\n\n"
                      "Loop points follow the segment order.",
                      juce::dontSendNotification);

    // No layout is switched on here, so this shows the display with only a text style.
    auto& plain = sheet.add ("plain text", std::make_unique<A6SettingsLcdTextDisplay>(), 280, 60);
    plain.setTextStyle (12.0f, juce::Justification::topLeft, 3);
    plain.setText ("MIDI CONTROL: CC 74 on channel 1 drives FILTER 1 CUTOFF.", juce::dontSendNotification);

    auto& disabled = sheet.add ("disabled details", std::make_unique<A6SettingsLcdTextDisplay>(), 280, 120);
    // No setTextStyle call, so this one shows the display's own default style in the disabled
    // state.
    disabled.setParameterDetailsLayout (true);
    disabled.setText ("NAME:\nOSC 1 LEVEL\nVALUE:\n87", juce::dontSendNotification);
    disabled.setEnabled (false);
    gallery.save (sheet);
}
