/*
 * Keeps a pulse wave's on/off state, width and level, and draws them as a two-cycle trace on an
 * LCD screen. The setters store a value and ask for a repaint only when it changes. Painting
 * builds the trace anew from the stored values and the current size, so a resize needs no extra
 * bookkeeping.
 */
#include "widgets/A6SquareWaveDisplay.h"

#include "style/A6LookAndFeel.h"

#include <cmath>

A6SquareWaveDisplay::~A6SquareWaveDisplay() = default;

void A6SquareWaveDisplay::setWaveActive (bool shouldBeActive)
{
    if (waveActive == shouldBeActive)
        return;
    waveActive = shouldBeActive;
    repaint();
}

void A6SquareWaveDisplay::setWaveShape (double widthPercent, double newLevelPercent)
{
    widthPercent = juce::jlimit (0.0, 100.0, widthPercent);
    newLevelPercent = juce::jlimit (0.0, 100.0, newLevelPercent);
    // Both sides are already held to 0..100, so going from 100 to 120 counts as no change.
    if (std::abs (widthPercent - pulseWidthPercent) < 0.001 && std::abs (newLevelPercent - levelPercent) < 0.001)
        return;
    pulseWidthPercent = widthPercent;
    levelPercent = newLevelPercent;
    repaint();
}

juce::Path A6SquareWaveDisplay::makeWavePath (int width, int height, double widthPercent, double levelPercent)
{
    const auto screenWidth = (float) juce::jmax (0, width - 2);
    const auto screenHeight = (float) juce::jmax (0, height - 2);
    // 8 pixels of screen above the trace and 6 below it.
    const auto usableHeight = juce::jmax (0.0f, screenHeight - 14.0f);
    const auto low = 8.0f + usableHeight;
    // At a height of 100 the usable height is 84 and low is 92, so a level of 50 puts the top at
    // 50. Level 0 gives a flat line at low.
    const auto high = low - (float) (levelPercent / 100.0) * usableHeight;
    const auto period = screenWidth / 2.0f;
    const auto pulse = (float) (widthPercent / 100.0) * period;
    const auto right = 1.0f + screenWidth;
    const auto start = 9.0f;
    // The wave starts 8 pixels inside the left edge, so a wide second pulse could pass the right
    // one: at width 202 and 95 percent it would fall at 204 and is held to 201.
    const auto secondFall = juce::jmin (right, start + period + pulse);

    juce::Path path;
    path.startNewSubPath (1.0f, low);
    path.lineTo (start, low);
    path.lineTo (start, high);
    path.lineTo (start + pulse, high);
    path.lineTo (start + pulse, low);
    path.lineTo (start + period, low);
    path.lineTo (start + period, high);
    path.lineTo (secondFall, high);
    path.lineTo (secondFall, low);
    path.lineTo (right, low);
    return path;
}

void A6SquareWaveDisplay::paint (juce::Graphics& g)
{
    const auto& palette = A6Palette::of (*this);
    const juce::Rectangle<float> screen (1.0f, 1.0f, (float) juce::jmax (0, getWidth() - 2),
                                         (float) juce::jmax (0, getHeight() - 2));
    if (waveActive)
        drawA6LcdScreenBackground (g, screen, palette.a6LcdActiveBackground, palette.a6LcdActiveText,
                                   palette.a6LcdActiveOutline, palette.a6UseRealisticLcdScreen);
    else
        drawA6LcdScreenBackground (g, screen, palette.a6LcdOffBackground, palette.a6LcdOffText, palette.a6LcdOffOutline,
                                   palette.a6UseRealisticLcdScreen);
    if (!waveActive)
        return;

    g.setColour (palette.a6LcdActiveText);
    g.strokePath (makeWavePath (getWidth(), getHeight(), pulseWidthPercent, levelPercent),
                  juce::PathStrokeType (2.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
}
