/*
 * Measures text in the units of a fixed glyph table and works out how one line sits in a box:
 * which characters fit, how large a unit is drawn, and where the text starts. layoutLine settles
 * the unit first, cuts the text if that unit makes it too wide, and positions what is left. The
 * same variant must be used throughout, since the glyph advances come from its table.
 */
#include "data/layout/A6LcdLargeFont.h"

#include <algorithm>
#include <cmath>

namespace A6LcdLargeFont
{
namespace
{
// Justification flags as juce::Justification spells them; the data layer
// sees juce_core only.
constexpr int justifyRight = 2;
constexpr int justifyHorizontallyCentred = 4;
constexpr int justifyTop = 8;
constexpr int justifyBottom = 16;

// Replaces a fixed or minimum unit that is smaller, including a minimum of zero or less.
constexpr float smallestUnit = 0.1f;
} // namespace

const GlyphTable& glyphsFor (Variant variant) { return variant == normalized ? normalizedGlyphs : authenticGlyphs; }

const A6LcdGlyph& glyphFor (Variant variant, juce::juce_wchar character)
{
    const auto& table = glyphsFor (variant);
    const auto code = static_cast<int> (character);
    // Characters outside the table borrow its first glyph, so they still have a width and the
    // index stays in range.
    if (code < firstCharacter || code >= firstCharacter + glyphCount)
        return table.front();
    return table[(size_t) (code - firstCharacter)];
}

int textWidthInUnits (const juce::String& text, Variant variant)
{
    int total = 0;
    for (auto p = text.getCharPointer(); !p.isEmpty(); ++p)
        total += glyphFor (variant, *p).advance;
    return total;
}

juce::String fitTextToUnits (const juce::String& text, int units, Variant variant)
{
    if (units <= 0)
        return {};
    if (textWidthInUnits (text, variant) <= units)
        return text;

    int used = 0;
    int characters = 0;
    for (auto p = text.getCharPointer(); !p.isEmpty(); ++p)
    {
        used += glyphFor (variant, *p).advance;
        // With advances of 6, 6 and 6 and room for 13 units, the third character brings the sum to
        // 18 and two are kept.
        if (used > units)
            break;
        ++characters;
    }
    return text.substring (0, characters);
}

LineLayout layoutLine (const juce::String& text, float x, float y, float w, float h, const LineFit& fit,
                       Variant variant)
{
    LineLayout layout;
    if (text.isEmpty() || w <= 0.0f || h <= 0.0f)
        return layout;

    layout.text = text;
    layout.totalUnits = textWidthInUnits (text, variant);
    if (layout.totalUnits <= 0)
        return {};

    const auto heightUnit = h / (float) cellRows;
    auto cutTo = [&] (float unit)
    {
        layout.text = fitTextToUnits (text, (int) std::floor (w / unit), variant);
        layout.totalUnits = textWidthInUnits (layout.text, variant);
    };

    bool applyFloor = true;
    float candidate = 0.0f;
    if (fit.fixedUnit > 0.0f)
    {
        candidate = fit.fixedUnit < smallestUnit ? smallestUnit : std::min (heightUnit, fit.fixedUnit);
        if (candidate * (float) layout.totalUnits > w)
        {
            // The text is cut to the fixed unit rather than shrunk: 80 units at 2.0 in a width of
            // 100 are cut to 50. The floor is then skipped, as a larger unit would overflow again.
            cutTo (candidate);
            applyFloor = false;
        }
    }
    else
    {
        const auto scale = std::clamp (fit.textScale, 0.25f, 1.0f);
        candidate = scale * std::min (w / (float) layout.totalUnits, heightUnit);
    }

    layout.unit = candidate;
    if (applyFloor)
    {
        const auto floorUnit = fit.minimumUnit < smallestUnit ? smallestUnit : std::min (heightUnit, fit.minimumUnit);
        if (floorUnit > candidate)
        {
            layout.unit = floorUnit;
            // A larger unit leaves room for fewer units of text, so the fit is taken again; text
            // that still fits is kept whole.
            cutTo (floorUnit);
        }
    }

    // A box narrower than the first glyph leaves no text, and the result is an empty layout.
    if (layout.totalUnits <= 0)
        return {};

    const auto textWidth = (float) layout.totalUnits * layout.unit;
    const auto textHeight = (float) cellRows * layout.unit;

    if ((fit.justification & justifyRight) != 0)
        layout.x = (x + w) - textWidth;
    else if ((fit.justification & justifyHorizontallyCentred) != 0)
        layout.x = x + (w - textWidth) / 2.0f;
    else
        layout.x = x;

    if ((fit.justification & justifyBottom) != 0)
        layout.y = (y + h) - textHeight;
    else if ((fit.justification & justifyTop) != 0)
        layout.y = y;
    else
    {
        // The offset applies to centred text only and cannot push it out of the box: for y 10,
        // height 20 and text 12 high, the centre is 14, and an offset of 6 gives 18, not 20.
        const auto centred = y + (h - textHeight) / 2.0f + fit.verticalOffset;
        layout.y = centred < y ? y : std::min (centred, (y + h) - textHeight);
    }
    return layout;
}
} // namespace A6LcdLargeFont
