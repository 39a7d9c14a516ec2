/*
 * Draws a preview of a source curve with its trigger level and a marker at each detected trigger.
 * Curve, trigger points and caption are worked out afresh from the current fields and component
 * size on each call, with nothing cached. A changed field therefore shows at the next repaint, and
 * the curve and its markers share one geometry, so they stay aligned at any size.
 */
#include "panels/LfoTriggerDisplay.h"

#include "data/panels/TriggerPreview.h"
#include "style/A6LookAndFeel.h"

#include <cmath>

namespace
{
TriggerPreview::Geometry geometryOf (const juce::Component& display)
{
    return TriggerPreview::Geometry::forDisplay ((float) display.getWidth(), (float) display.getHeight());
}
} // namespace

LfoTriggerDisplay::LfoTriggerDisplay() = default;
LfoTriggerDisplay::~LfoTriggerDisplay() = default;

// Detection works on sample indices and levels; each hit is then mapped to display coordinates,
// keeping its direction for the chevron.
std::vector<LfoTriggerDisplay::TriggerPoint> LfoTriggerDisplay::findTriggerPoints() const
{
    const auto geometry = geometryOf (*this);
    const auto curve = TriggerPreview::samples (sourceKind);
    std::vector<TriggerPoint> points;
    for (const auto& trigger : TriggerPreview::detectTriggers (curve, triggerTypeCode, triggerLevel))
        points.push_back (
            { geometry.xForSample (trigger.sample), geometry.yFor (curve[(size_t) trigger.sample]), trigger.rising });
    return points;
}

juce::Path LfoTriggerDisplay::makeCurvePath() const
{
    const auto geometry = geometryOf (*this);
    const auto curve = TriggerPreview::samples (sourceKind);
    juce::Path path;
    path.startNewSubPath (geometry.xForSample (0), geometry.yFor (curve[0]));
    for (int i = 1; i < TriggerPreview::sampleCount; ++i)
        path.lineTo (geometry.xForSample (i), geometry.yFor (curve[(size_t) i]));
    return path;
}

// Runs the whole detection just to count the hits; paint builds the same caption from the points
// it already has.
juce::String LfoTriggerDisplay::getCaptionText() const
{
    const auto count = (int) findTriggerPoints().size();
    return TriggerPreview::caption (sourceName, triggerTypeCode, count);
}

void LfoTriggerDisplay::paint (juce::Graphics& g)
{
    const auto& palette = A6Palette::of (*this);
    const auto text = palette.a6LcdActiveText;
    const auto geometry = geometryOf (*this);
    const auto plotWidth = geometry.plotWidth;
    const auto y0 = geometry.centreY;
    const auto amplitude = geometry.amplitude;

    // The screen is inset by 1 on each side, and the size is held at 0 or more for a component
    // under 2 pixels wide or high.
    drawA6LcdScreenBackground (
        g, { 1.0f, 1.0f, juce::jmax ((float) getWidth() - 2.0f, 0.0f), juce::jmax ((float) getHeight() - 2.0f, 0.0f) },
        palette.a6LcdActiveBackground, text, palette.a6LcdActiveOutline, palette.a6UseRealisticLcdScreen);

    const auto curve = makeCurvePath();
    const auto points = findTriggerPoints();

    g.setColour (text);
    g.setFont (juce::Font (10.5f, juce::Font::bold));
    g.drawFittedText (TriggerPreview::caption (sourceName, triggerTypeCode, (int) points.size()),
                      { 7, 5, juce::roundToInt (plotWidth), juce::roundToInt (geometry.captionHeight) },
                      juce::Justification::centredLeft, 1, 0.0f);

    if (plotWidth > 0.0f)
    {
        // Faint guide lines at the heights of levels +100 and -100.
        g.setColour (text.withAlpha ((juce::uint8) 0x38));
        g.fillRect (juce::Rectangle<float> (7.0f, (float) juce::roundToInt (y0 + amplitude), plotWidth, 1.0f));
        g.fillRect (juce::Rectangle<float> (7.0f, (float) juce::roundToInt (y0 - amplitude), plotWidth, 1.0f));
    }

    // `dashes` must hold two lengths, drawn and skipped, as the count of 2 is fixed here.
    const auto dashedLine = [&] (float y, const float* dashes, float thickness)
    {
        if (plotWidth >= 0.1f)
            g.drawDashedLine ({ 7.0f, y, 7.0f + plotWidth, y }, dashes, 2, thickness);
    };

    const float centreDashes[] = { 2.0f, 3.0f };
    g.setColour (text.withAlpha ((juce::uint8) 0x6b));
    dashedLine (y0, centreDashes, 1.2f);

    // A type without a colour of its own takes the LCD text colour.
    const auto typeColour =
        juce::Colour (TriggerPreview::triggerTypeColour (triggerTypeCode).value_or (text.getARGB()));
    const float levelDashes[] = { 5.0f, 4.0f };
    g.setColour (typeColour.withAlpha ((juce::uint8) 0xdb));
    if (TriggerPreview::isAbsolute (triggerTypeCode))
    {
        // An absolute type gets a line on both sides of the centre: level -40 with amplitude 50
        // gives an offset of 20, so lines at y0 - 20 and y0 + 20.
        const auto offset = amplitude * (float) std::abs (triggerLevel) / 100.0f;
        dashedLine (y0 - offset, levelDashes, 1.4f);
        dashedLine (y0 + offset, levelDashes, 1.4f);
    }
    else
    {
        // Subtracted because y grows downwards: with amplitude 50, level 40 lies 20 above the
        // centre and -40 lies 20 below.
        dashedLine (y0 - amplitude * (float) triggerLevel / 100.0f, levelDashes, 1.4f);
    }

    g.setColour (text);
    g.strokePath (curve, juce::PathStrokeType (1.8f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));

    // Markers come last so that they cover the curve: a pale halo 10 across, then a solid dot of
    // 5.4.
    for (const auto& point : points)
    {
        g.setColour (typeColour.withAlpha ((juce::uint8) 0x47));
        g.fillEllipse (point.x - 5.0f, point.y - 5.0f, 10.0f, 10.0f);
        g.setColour (typeColour);
        g.fillEllipse (point.x - 2.7f, point.y - 2.7f, 5.4f, 5.4f);

        // A rising trigger has its chevron below the dot, pointing up; a falling one has it above,
        // pointing down. For a rising point at (50, 30) the stroke runs (45, 38), (50, 33), (55,
        // 38).
        const auto tip = point.rising ? 3.0f : -3.0f;
        const auto arms = point.rising ? 8.0f : -8.0f;
        juce::Path chevron;
        chevron.startNewSubPath (point.x - 5.0f, point.y + arms);
        chevron.lineTo (point.x, point.y + tip);
        chevron.lineTo (point.x + 5.0f, point.y + arms);
        g.strokePath (chevron,
                      juce::PathStrokeType (1.1f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
    }
}
