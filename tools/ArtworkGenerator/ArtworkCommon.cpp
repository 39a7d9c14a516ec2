/*
 * Holds the two typefaces used for text and a few drawing helpers that keep no state of their own.
 * loadFonts() has to succeed before plainFont() or boldFont() is used, because both build on
 * file-level faces that start out null. The path helpers return shapes for the caller to fill or
 * stroke, while the glow and shadow helpers paint straight into the given Graphics.
 */
#include "ArtworkCommon.h"

namespace Artwork
{
namespace
{
juce::Typeface::Ptr regularFace;
juce::Typeface::Ptr boldFace;

juce::Typeface::Ptr loadFace (const juce::File& file, juce::String& error)
{
    juce::MemoryBlock data;

    if (!file.loadFileAsData (data) || data.isEmpty())
    {
        error = "Cannot read the font " + file.getFullPathName() + " (install fonts-dejavu-core)";
        return {};
    }

    auto face = juce::Typeface::createSystemTypefaceFor (data.getData(), data.getSize());

    if (face == nullptr)
        error = "Cannot use the font " + file.getFullPathName();

    return face;
}
} // namespace

// Both loads run even if the first one fails, so when both fail the error text is about the bold
// face.
bool loadFonts (juce::String& error)
{
    const juce::File folder ("/usr/share/fonts/truetype/dejavu");
    regularFace = loadFace (folder.getChildFile ("DejaVuSans.ttf"), error);
    boldFace = loadFace (folder.getChildFile ("DejaVuSans-Bold.ttf"), error);
    return regularFace != nullptr && boldFace != nullptr;
}

juce::Font plainFont (float height) { return juce::Font (regularFace).withHeight (height); }

juce::Font boldFont (float height) { return juce::Font (boldFace).withHeight (height); }

void strokeGlow (juce::Graphics& g, const juce::Path& path, juce::Colour colour, float coreWidth, float spread,
                 int steps)
{
    // Widest stroke first, so the narrower and stronger ones build up over it towards the core.
    // With 4 steps, t = 1 gives an opacity factor of 0.02 and t = 0.25 gives 0.5 * 0.75 * 0.75 +
    // 0.02 = 0.30.
    for (int i = steps; i >= 1; --i)
    {
        const auto t = (float) i / (float) steps;
        const auto alpha = 0.5f * (1.0f - t) * (1.0f - t) + 0.02f;
        g.setColour (colour.withMultipliedAlpha (alpha));
        g.strokePath (path, juce::PathStrokeType (coreWidth + spread * t));
    }
}

void innerTopShadow (juce::Graphics& g, const juce::Path& area, juce::Rectangle<float> bounds, float depth,
                     float strength)
{
    // Restores the caller's clip region and fill when the function returns.
    juce::Graphics::ScopedSaveState state (g);
    g.reduceClipRegion (area);
    g.setGradientFill (juce::ColourGradient (juce::Colours::black.withAlpha (strength), 0.0f, bounds.getY(),
                                             juce::Colours::transparentBlack, 0.0f, bounds.getY() + depth, false));
    g.fillRect (bounds);
}

juce::Path circle (juce::Point<float> centre, float radius)
{
    juce::Path p;
    p.addEllipse (centre.x - radius, centre.y - radius, radius * 2.0f, radius * 2.0f);
    return p;
}

juce::Path textPath (const juce::String& text, const juce::Font& font, juce::Rectangle<float> box,
                     juce::Justification justification)
{
    juce::GlyphArrangement glyphs;
    glyphs.addFittedText (font, text, box.getX(), box.getY(), box.getWidth(), box.getHeight(), justification, 1, 1.0f);
    juce::Path p;
    glyphs.createPath (p);
    return p;
}

juce::Path arrow (juce::Point<float> from, juce::Point<float> to, float thickness, float headLength)
{
    juce::Path p;
    p.addArrow (juce::Line<float> (from, to), thickness, headLength * 0.9f, headLength);
    return p;
}
} // namespace Artwork
