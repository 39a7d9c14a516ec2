#pragma once

#include <juce_graphics/juce_graphics.h>

// Shared pieces of the artwork generator: the fonts every image uses and a few
// drawing helpers. Everything here is deterministic: no system font lookup, no
// time, and randomness only from fixed seeds.
namespace Artwork
{
// Loads DejaVu Sans (regular and bold) from the font files themselves, so the
// text does not depend on what fontconfig would pick on a given machine.
bool loadFonts (juce::String& error);
juce::Font plainFont (float height);
juce::Font boldFont (float height);

// A soft halo along a path: strokes of growing width and falling opacity.
void strokeGlow (juce::Graphics& g, const juce::Path& path, juce::Colour colour, float coreWidth, float spread,
                 int steps);

// Dims the top edge of an area that sits lower than its surroundings.
void innerTopShadow (juce::Graphics& g, const juce::Path& area, juce::Rectangle<float> bounds, float depth,
                     float strength);

juce::Path circle (juce::Point<float> centre, float radius);
juce::Path textPath (const juce::String& text, const juce::Font& font, juce::Rectangle<float> box,
                     juce::Justification justification);
juce::Path arrow (juce::Point<float> from, juce::Point<float> to, float thickness, float headLength);

// Every image the generator makes: its file name, exact pixel size, whether it
// is opaque (RGB) or has an alpha channel, and the function that paints it.
struct ImageRecipe
{
    const char* fileName;
    int width;
    int height;
    bool opaque;
    void (*paint) (juce::Image&);
};

const std::vector<ImageRecipe>& panelImages();
const std::vector<ImageRecipe>& helpDiagrams();
} // namespace Artwork
