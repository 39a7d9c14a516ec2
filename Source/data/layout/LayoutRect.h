#pragma once

// A rectangle in design pixels (x, y, width, height), the unit of every bounds
// override. The data layer sees juce_core only, where juce::Rectangle does not
// exist; the layout classes of the plug-in convert at their edge.
struct LayoutRect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int getRight() const noexcept { return x + width; }
    int getBottom() const noexcept { return y + height; }

    bool operator== (const LayoutRect&) const = default;
};
