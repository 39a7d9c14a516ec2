#pragma once

#include "style/A6Palette.h"
#include "widgets/SectionHeader.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <vector>

// A page of section panels as the main window shows them: children placed by
// hand on a transparent area, owned by it.
class PanelBoard : public juce::Component
{
public:
    template <typename Child>
    Child& place (std::unique_ptr<Child> child, juce::Rectangle<int> bounds)
    {
        auto& placed = *child;
        placed.setBounds (bounds);
        addAndMakeVisible (placed);
        owned.push_back (std::move (child));
        return placed;
    }

private:
    std::vector<std::unique_ptr<juce::Component>> owned;
};

// A section banner in the palette's panel colour.
inline std::unique_ptr<SectionHeader> panelHeader (const juce::String& title, const A6Palette& palette)
{
    auto made = std::make_unique<SectionHeader>();
    made->title = title;
    made->bannerColour = palette.a6PanelBlue;
    return made;
}
