#pragma once

#include "panels/EnvelopePanel.h"
#include "StyleTestSupport.h"
#include "WindowSnapshots.h"
#include "data/layout/A6StyleProperties.h"
#include "panels/SectionPanel.h"
#include "panels/SectionPanelLooks.h"
#include "widgets/A6CustomRangeSlider.h"
#include "widgets/A6SquareWaveDisplay.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <typeinfo>
#include <vector>

// One image per LED role, each with its own pixel data, so that an LED's
// getImage() tells exactly which one it was given.
struct LedImageSet
{
    static juce::Image plain (juce::Colour colour)
    {
        juce::Image image (juce::Image::ARGB, 2, 2, true);
        image.clear (image.getBounds(), colour);
        return image;
    }

    juce::Image on = plain (juce::Colours::green);
    juce::Image off = plain (juce::Colours::black);
    juce::Image red = plain (juce::Colours::red);
    juce::Image orange = plain (juce::Colours::orange);
    juce::Image white = plain (juce::Colours::white);

    // The hand-over of the main window: the lit and unlit pair, then the colours.
    void giveTo (SectionPanelLeds& panel) const
    {
        panel.setLedImages (on, off);
        panel.setLayoutLedColorImages (red, orange, white);
    }
};

// The class of a child exactly as constructed, for comparing child lists.
inline juce::String exactTypeName (const juce::Component& child)
{
    const auto& type = typeid (child);
    if (type == typeid (A6CustomRangeSlider))
        return "A6CustomRangeSlider";
    if (type == typeid (juce::Slider))
        return "Slider";
    if (type == typeid (juce::TextButton))
        return "TextButton";
    if (type == typeid (juce::ImageComponent))
        return "ImageComponent";
    if (type == typeid (juce::Label))
        return "Label";
    if (type == typeid (juce::ComboBox))
        return "ComboBox";
    if (type == typeid (A6LcdLabel))
        return "A6LcdLabel";
    if (type == typeid (SectionHeader))
        return "SectionHeader";
    if (type == typeid (EnvelopeCurveDisplay))
        return "EnvelopeCurveDisplay";
    if (type == typeid (EnvelopeGraphDisplay))
        return "EnvelopeGraphDisplay";
    if (type == typeid (LoopPlaybackDisplay))
        return "LoopPlaybackDisplay";
    if (type == typeid (A6SquareWaveDisplay))
        return "A6SquareWaveDisplay";
    if (type == typeid (juce::Component))
        return "Component";
    return juce::String ("unexpected ") + type.name();
}

struct ManifestEntry
{
    const char* name;
    const char* type;
};

// Compares a panel's children, in order, with their expected names and types:
// layout ids are built from exactly these.
inline void expectChildManifest (const juce::Component& panel, const std::vector<ManifestEntry>& expected)
{
    ASSERT_EQ (panel.getNumChildComponents(), static_cast<int> (expected.size()));
    for (int i = 0; i < panel.getNumChildComponents(); ++i)
    {
        const auto& child = *panel.getChildComponent (i);
        const auto& wanted = expected[static_cast<size_t> (i)];
        EXPECT_EQ (child.getName(), juce::String (wanted.name)) << "child " << i;
        EXPECT_EQ (exactTypeName (child), juce::String (wanted.type)) << "child " << i << " " << wanted.name;
    }
}

// A left-button press on `child`, as a panel that listens to it receives it.
inline juce::MouseEvent pressOn (juce::Component& child)
{
    const auto now = juce::Time::getCurrentTime();
    return { juce::Desktop::getInstance().getMainMouseSource(),
             {},
             juce::ModifierKeys::leftButtonModifier,
             0.0f,
             0.0f,
             0.0f,
             0.0f,
             0.0f,
             &child,
             &child,
             now,
             {},
             now,
             1,
             false };
}

// Clicks a button: runs the click handler the panel installed, synchronously.
inline void click (juce::Button& button)
{
    ASSERT_TRUE (button.onClick != nullptr) << button.getName();
    button.onClick();
}

// Writes `image` as <name>.png into ORVANE_SNAPSHOT_DIR when that is set.
inline void writeSnapshotIfAsked (const juce::Image& image, const juce::String& name)
{
    const auto folder = juce::SystemStats::getEnvironmentVariable ("ORVANE_SNAPSHOT_DIR", {});
    if (folder.isEmpty())
        return;
    const auto file = juce::File (folder).getChildFile (name + ".png");
    EXPECT_TRUE (writeSnapshotPngFile (file, image)) << file.getFullPathName();
}

// A window with the main window's looks and the embedded LED images, on which
// panels are painted for the pictures of their states.
struct PanelStage
{
    PaletteWindow window;
    SectionPanelLookSet looks { window.palette };
    LedImageSet leds { looks.ledOn, looks.ledOff, looks.ledRed, looks.ledOrange, looks.ledWhite };

    // Paints `panel` on the light panel colour and writes it as <name>.png.
    juce::Image paint (juce::Component& panel, juce::Rectangle<int> bounds, const juce::String& name)
    {
        struct Backdrop : juce::Component
        {
            void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (0xffd9dbdc)); }
        } backdrop;
        window.add (backdrop, bounds.withZeroOrigin().expanded (8).withPosition (0, 0));
        backdrop.addAndMakeVisible (panel);
        panel.setBounds (bounds.withPosition (8, 8));
        refreshA6PaletteMemberColours (backdrop);
        const auto image = snapshot (backdrop);
        writeSnapshotIfAsked (image, name);
        backdrop.removeChildComponent (&panel);
        return image;
    }
};

inline bool valueBoxIsActive (const juce::Label& box)
{
    return box.getProperties()[a6ValueBoxPaletteActiveProperty];
}
