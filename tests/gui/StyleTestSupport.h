#pragma once

#include "style/A6Palette.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

// A stand-in for a main window: a root component that hands its own palette
// to everything placed under it.
struct PaletteWindow
{
    A6Palette palette;
    A6PaletteLookAndFeel lookAndFeel{palette};
    juce::Component root;

    PaletteWindow()
    {
        root.setLookAndFeel (&lookAndFeel);
        root.setSize (800, 600);
    }
    ~PaletteWindow() { root.setLookAndFeel (nullptr); }

    void add (juce::Component& child, juce::Rectangle<int> bounds)
    {
        root.addAndMakeVisible (child);
        child.setBounds (bounds);
    }
};

// The points a path was built from, in order.
inline std::vector<juce::Point<float>> vertices (const juce::Path& path)
{
    std::vector<juce::Point<float>> points;
    for (juce::Path::Iterator it (path); it.next();)
        points.emplace_back (it.x1, it.y1);
    return points;
}

inline juce::Image snapshot (juce::Component& component)
{
    return component.createComponentSnapshot (component.getLocalBounds(), true, 1.0f);
}

// How many pixels in the area have exactly that colour.
inline int countPixels (const juce::Image& image, juce::Rectangle<int> area, juce::Colour colour)
{
    int count = 0;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (image.getPixelAt (x, y).getARGB() == colour.getARGB())
                ++count;
    return count;
}

inline bool samePixels (const juce::Image& a, const juce::Image& b)
{
    if (a.getBounds() != b.getBounds())
        return false;
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (a.getPixelAt (x, y).getARGB() != b.getPixelAt (x, y).getARGB())
                return false;
    return true;
}

// The smallest red channel in the area: how dark the darkest dot drawn in
// black over white came out.
inline int darkestRed (const juce::Image& image, juce::Rectangle<int> area)
{
    int darkest = 255;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            darkest = juce::jmin (darkest, (int) image.getPixelAt (x, y).getRed());
    return darkest;
}

inline bool hasRed (const juce::Image& image, int red)
{
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (std::abs ((int) image.getPixelAt (x, y).getRed() - red) <= 1)
                return true;
    return false;
}

// The red of a black dot of `alpha` drawn over white, optionally over the
// unlit dot grid of `gridAlpha` first.
inline int blackOverWhite (int alpha, int gridAlpha = 0)
{
    return juce::roundToInt (255.0 * (1.0 - gridAlpha / 255.0) * (1.0 - alpha / 255.0));
}

// Black text on a white screen, so that a dot's alpha reads as its darkness.
inline void paintBlackOnWhite (juce::Label& label)
{
    label.setColour (juce::Label::backgroundColourId, juce::Colours::white);
    label.setColour (juce::Label::outlineColourId, juce::Colours::white);
    label.setColour (juce::Label::textColourId, juce::Colours::black);
}
