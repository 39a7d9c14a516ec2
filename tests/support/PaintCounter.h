#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <utility>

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
    int count() const { return passes; }

private:
    juce::Component& component;
    int passes = 0;
};

// Counts the repaints asked of the component itself (its own repaint calls;
// a repaint of a parent that covers it is not one) at the moment they are
// asked: the count follows the code alone, not when the display gets to
// paint or what else paints meanwhile. The picture is drawn unchanged.
class RepaintRequestCounter final
{
public:
    explicit RepaintRequestCounter (juce::Component& componentToWatch)
        : component (componentToWatch)
    {
        // The component owns its cached image and deletes it when replaced;
        // installing it repaints once, which is not counted.
        component.setCachedComponentImage (new Requests (component, requests));
        requests = 0;
    }

    ~RepaintRequestCounter() { component.setCachedComponentImage (nullptr); }

    int take() { return std::exchange (requests, 0); }

private:
    struct Requests final : juce::CachedComponentImage
    {
        Requests (juce::Component& c, int& n)
            : owner (c)
            , count (n)
        {
        }

        void paint (juce::Graphics& g) override { owner.paintEntireComponent (g, false); }
        // True: the repaint goes ahead as it would without the counter.
        bool invalidateAll() override
        {
            ++count;
            return true;
        }
        bool invalidate (const juce::Rectangle<int>&) override
        {
            ++count;
            return true;
        }
        void releaseResources() override {}

        juce::Component& owner;
        int& count;
    };

    juce::Component& component;
    int requests = 0;
};
