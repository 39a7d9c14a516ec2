#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Counts the paint passes of the component it is set on (as its component
// effect): every pass that repaints any part of it draws it once through the
// effect. The picture itself is drawn unchanged.
class PaintCounter final : public juce::ImageEffectFilter
{
public:
    explicit PaintCounter (juce::Component& componentToWatch)
        : component (componentToWatch)
    {
        component.setComponentEffect (this);
    }

    ~PaintCounter() override { component.setComponentEffect (nullptr); }

    void applyEffect (juce::Image& image, juce::Graphics& g, float scaleFactor, float alpha) override
    {
        ++passes;
        g.setOpacity (alpha);
        g.drawImage (image, image.getBounds().toFloat() / scaleFactor);
    }

    int take() { return std::exchange (passes, 0); }

private:
    juce::Component& component;
    int passes = 0;
};
