#pragma once

#include <juce_core/juce_core.h>

#include <array>

// One character of the dot-matrix LCD font. The cell is 14 dots high; the
// first `height` rows hold exactly `width` characters, '1' lit and '0' dark,
// and the remaining rows are empty texts.
struct A6LcdGlyph
{
    int character;
    int width;
    int height;
    int xOffset;
    int yOffset;
    int advance;
    std::array<const char*, 14> rows;
};

// The two glyph sets of the synth's display font and the measuring and
// line-fitting rules that every LCD readout shares. Drawing lives with the
// look-and-feel; everything here is plain geometry.
namespace A6LcdLargeFont
{
// 1 selects the normalized set; any other value the authentic one.
using Variant = int;
constexpr Variant authentic = 0;
constexpr Variant normalized = 1;

constexpr int cellRows = 14;
constexpr int firstCharacter = 32;
constexpr int glyphCount = 95;

using GlyphTable = std::array<A6LcdGlyph, glyphCount>;

// Printable ASCII, 32 (space) to 126 (tilde), in code order.
extern const GlyphTable normalizedGlyphs;
extern const GlyphTable authenticGlyphs;

constexpr bool isValidGlyph (const A6LcdGlyph& glyph)
{
    if (glyph.width < 1 || glyph.width > 8 || glyph.height < 1 || glyph.height > cellRows || glyph.xOffset < 0 ||
        glyph.xOffset > 1 || glyph.yOffset < 0 || glyph.yOffset + glyph.height > cellRows ||
        glyph.advance < glyph.xOffset + glyph.width || glyph.advance > 9)
        return false;

    for (int row = 0; row < cellRows; ++row)
    {
        const char* text = glyph.rows[(size_t) row];
        int length = 0;
        while (text[length] != 0)
        {
            if (text[length] != '0' && text[length] != '1')
                return false;
            ++length;
        }
        if (length != (row < glyph.height ? glyph.width : 0))
            return false;
    }
    return true;
}

constexpr bool isValidGlyphTable (const GlyphTable& table)
{
    for (int i = 0; i < glyphCount; ++i)
        if (table[(size_t) i].character != firstCharacter + i || !isValidGlyph (table[(size_t) i]))
            return false;
    return true;
}

const GlyphTable& glyphsFor (Variant variant);

// Code points of 128 or more and the control codes have no glyph of their
// own and draw as the space.
const A6LcdGlyph& glyphFor (Variant variant, juce::juce_wchar character);

// Sum of the advances, in dots.
int textWidthInUnits (const juce::String& text, Variant variant);

// `text` itself when it fits `units`; otherwise its longest prefix that does
// (no ellipsis); empty for `units` of 0 or less.
juce::String fitTextToUnits (const juce::String& text, int units, Variant variant);

// How one line is to be fitted into an area (see `layoutLine`).
struct LineFit
{
    int justification = 0; // juce::Justification flags: right 2, centred 4, top 8, bottom 16
    float minimumUnit = 0.0f;
    float verticalOffset = 0.0f;
    float textScale = 1.0f;
    float fixedUnit = 0.0f;
};

// Where a line lands: the (possibly cut) text, its width in dots, the dot size
// and the top-left corner of its 14-row box.
struct LineLayout
{
    juce::String text;
    int totalUnits = 0;
    float unit = 0.0f;
    float x = 0.0f;
    float y = 0.0f;

    bool isEmpty() const noexcept { return totalUnits <= 0; }
};

// Chooses the dot size and position for `text` in the area (x, y, w, h).
// The dot size is the largest that fits the height and width, times the
// text scale; below the minimum dot size the text is cut at the last whole
// character instead of shrinking further. An empty result draws nothing.
LineLayout layoutLine (const juce::String& text, float x, float y, float w, float h, const LineFit& fit,
                       Variant variant);
} // namespace A6LcdLargeFont
