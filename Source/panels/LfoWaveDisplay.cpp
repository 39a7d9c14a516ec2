/*
 * Draws one LFO's wave from the public members, which are gathered into a Settings value and
 * handed to LfoWaveShape for the points. Both paint and makeWavePath derive their plot area from
 * the component's current size, so the trace and the centre line share one scale.
 */
#include "panels/LfoWaveDisplay.h"

#include "style/A6LookAndFeel.h"

LfoWaveDisplay::LfoWaveDisplay() = default;
LfoWaveDisplay::~LfoWaveDisplay() = default;

LfoWaveShape::Settings LfoWaveDisplay::settings() const
{
    // The values are matched by position, so their order has to follow LfoWaveShape::Settings.
    return { waveShape, polarity, rateHz, phaseDegrees, level, offset, width };
}

juce::Path LfoWaveDisplay::makeWavePath() const
{
    juce::Path path;
    const auto points = LfoWaveShape::tracePoints (
        settings(), LfoWaveShape::Plot::forDisplay ((float) getWidth(), (float) getHeight()));
    // No points means no trace; the check also keeps front() from being called on an empty list.
    if (points.empty())
        return path;
    path.startNewSubPath (points.front().x, points.front().y);
    for (size_t i = 1; i < points.size(); ++i)
        path.lineTo (points[i].x, points[i].y);
    return path;
}

void LfoWaveDisplay::paint (juce::Graphics& g)
{
    const auto& palette = A6Palette::of (*this);
    const auto background = active ? palette.a6LcdActiveBackground : palette.a6LcdOffBackground;
    const auto text = active ? palette.a6LcdActiveText : palette.a6LcdOffText;
    const auto outline = active ? palette.a6LcdActiveOutline : palette.a6LcdOffOutline;

    drawA6LcdScreenBackground (
        g, { 1.0f, 1.0f, (float) juce::jmax (0, getWidth() - 2), (float) juce::jmax (0, getHeight() - 2) }, background,
        text, outline, palette.a6UseRealisticLcdScreen);

    const auto plot = LfoWaveShape::Plot::forDisplay ((float) getWidth(), (float) getHeight());

    // Shapes shown as a word end here, without centre line or trace. RANDOM is the longer word and
    // gets the smaller font.
    if (LfoWaveShape::drawsWord (waveShape))
    {
        g.setColour (text);
        g.setFont (juce::Font (waveShape == LfoWaveShape::randomWave ? 17.0f : 20.0f, juce::Font::bold));
        g.drawFittedText (LfoWaveShape::wordFor (waveShape),
                          { 6, 3, juce::jmax (0, juce::roundToInt (plot.width) - 8),
                            juce::jmax (0, juce::roundToInt (plot.height) - 2) },
                          juce::Justification::centred, 1);
        return;
    }

    // A plot with next to no width gets no dashed line.
    if (plot.width >= 0.1f)
    {
        const float dashes[] = { 2.0f, 3.0f };
        g.setColour (text.withAlpha ((juce::uint8) 0x7a));
        g.drawDashedLine ({ 2.0f, plot.centreY, plot.width + 2.0f, plot.centreY }, dashes, 2, 1.2f);
    }

    g.setColour (text);
    g.strokePath (makeWavePath(),
                  juce::PathStrokeType (1.8f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
}
