#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>

// The row layout the layout tool's panels share: rows are taken from the top
// of the panel's area (0, 2, width, height - 4), and a row, column or gap
// larger than what is left takes only what is left, so a short panel gives its
// lower rows no height instead of overlapping them.
class LayoutPanelRows
{
public:
    static constexpr int columnGap = 6;

    explicit LayoutPanelRows (const juce::Component& panel)
        : left (0, 2, juce::jmax (0, panel.getWidth()), juce::jmax (0, panel.getHeight() - 4))
    {
    }

    juce::Rectangle<int> takeRow (int height)
    {
        return left.removeFromTop (juce::jlimit (0, left.getHeight(), height));
    }
    void skip (int gap) { left.removeFromTop (juce::jlimit (0, left.getHeight(), gap)); }
    juce::Rectangle<int> takeRest() { return left.removeFromTop (left.getHeight()); }

    static juce::Rectangle<int> takeLeft (juce::Rectangle<int>& row, int width)
    {
        return row.removeFromLeft (juce::jlimit (0, row.getWidth(), width));
    }

    static std::array<juce::Rectangle<int>, 2> twoColumns (juce::Rectangle<int> row)
    {
        const auto first = takeLeft (row, juce::jmin ((row.getWidth() - columnGap) / 2, row.getWidth()));
        takeLeft (row, columnGap);
        return { first, row };
    }

    static std::array<juce::Rectangle<int>, 3> threeColumns (juce::Rectangle<int> row)
    {
        const auto column = (row.getWidth() - 2 * columnGap) / 3;
        const auto first = takeLeft (row, column);
        takeLeft (row, columnGap);
        const auto second = takeLeft (row, column);
        takeLeft (row, columnGap);
        return { first, second, row };
    }

    static std::array<juce::Rectangle<int>, 4> fourColumns (juce::Rectangle<int> row)
    {
        const auto column = (row.getWidth() - 3 * columnGap) / 4;
        std::array<juce::Rectangle<int>, 4> columns;
        for (size_t i = 0; i < columns.size(); ++i)
        {
            if (i > 0)
                takeLeft (row, columnGap);
            columns[i] = takeLeft (row, column);
        }
        return columns;
    }

private:
    juce::Rectangle<int> left;
};
