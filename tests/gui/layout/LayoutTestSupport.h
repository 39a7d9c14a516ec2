#pragma once

#include "WindowSnapshots.h"
#include "layout/A6LayoutOverrideStore.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <vector>

// A top-level window on the desktop with labels registered in a layout store:
// the overlay only edits targets that are really showing, which needs a peer.
struct LayoutTestWindow
{
    juce::Component window;
    A6LayoutOverrideStore store;
    std::vector<std::unique_ptr<juce::Label>> labels;

    explicit LayoutTestWindow (bool onDesktop = true)
    {
        window.setSize (800, 600);
        if (onDesktop)
        {
            window.addToDesktop (0);
            window.setVisible (true);
        }
    }

    ~LayoutTestWindow()
    {
        if (window.isOnDesktop())
            window.removeFromDesktop();
    }

    juce::Label& add (const juce::String& id, juce::Rectangle<int> bounds,
                      A6LayoutOverrideStore::TargetMetadata metadata = {})
    {
        labels.push_back (std::make_unique<juce::Label> (id, id));
        auto& label = *labels.back();
        window.addAndMakeVisible (label);
        label.setBounds (bounds);
        store.registerTarget (id, id, label, true, std::move (metadata));
        return label;
    }
};

// Writes the component's picture, at twice its size over the main window's
// background, into the build folder for review.
inline void writeSnapshot (juce::Component& component, const juce::String& name)
{
    constexpr int scale = 2;
    juce::Image image (juce::Image::ARGB, component.getWidth() * scale, component.getHeight() * scale, true);
    {
        juce::Graphics g (image);
        g.fillAll (juce::Colour (0xff1d1f22));
        g.addTransform (juce::AffineTransform::scale ((float) scale));
        component.paintEntireComponent (g, true);
    }
    const auto file = juce::File (ORVANE_SNAPSHOT_OUTPUT_DIR).getChildFile (name + ".png");
    EXPECT_TRUE (writeSnapshotPngFile (file, image)) << file.getFullPathName();
}
