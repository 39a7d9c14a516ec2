#pragma once

#include "data/effects/A6SignalFlow.h"
#include "widgets/A6Widgets.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

// A passive LCD picture of where the sound goes on the EFFECTS page: either
// the signal flow of the voice through the analog distortion and the digital
// effects ("ANALOG EFFECTS"), or the flow diagram of the selected digital
// effect ("DIGITAL EFFECTS"). It draws its public members and nothing else:
// the window writes them (the signal-flow update) and repaints it. Every
// position derives from the view's own bounds. Its screen comes from the LCD
// palette of its window, its value boxes from the value-box palette.
class RoutingLcdDisplay : public A6LcdLabel
{
public:
    RoutingLcdDisplay();
    ~RoutingLcdDisplay() override;

    void paint (juce::Graphics& g) override;

    // Which picture, if any; with neither the view shows its label text.
    bool showsSignalFlow = false;
    bool showsDigitalEffects = false;

    // The FONT preference: value boxes in the bitmap LCD font, and its glyph
    // set (A6LcdLargeFont::Variant: 1 normalized, else the synth's own).
    bool useBitmapLcdFont = true;
    int lcdFontVariant = 0;

    // The signal flow's values, and the digital-effect diagram's: its layout
    // (all four layout flags false: Single or Stereo, with a PAN box when
    // panAvailable), values and names.
    A6SignalFlow::AnalogFlow analog;
    A6SignalFlow::DigitalFlow digital;

    // Each takes a computed flow and repaints the view only when something
    // it shows changed.
    void showAnalogFlow (const A6SignalFlow::AnalogFlow& flow);
    void showDigitalFlow (const A6SignalFlow::DigitalFlow& flow);

    // "C" for 0, "R 25", "L 40".
    static juce::String formatPanValueText (int pan);
    // The caption of a Parallel output box: "RM OUT" reads RM over OUTPUT.
    static juce::String formatParallelOutputLabel (const juce::String& label);

    // The drawing steps, in the view's own coordinates.
    juce::Rectangle<float> drawValueBox (juce::Graphics& g, juce::Rectangle<float> box, const juce::String& caption,
                                         const juce::String& value, bool active);
    juce::Rectangle<float> drawProcessBox (juce::Graphics& g, juce::Rectangle<float> box, const juce::String& text,
                                           bool active);
    void drawArrow (juce::Graphics& g, float x1, float y1, float tipX, float tipY, bool solid, bool active);
    void drawSignalLine (juce::Graphics& g, const std::vector<juce::Point<float>>& points, bool arrowAtEnd, bool active,
                         bool solid);
    void drawCenteredOutputLabel (juce::Graphics& g, const juce::String& text, float x, float y, float width,
                                  bool active);
    void drawMainOutputReadout (juce::Graphics& g, float x, float y, int value, bool active);
    void drawDigitalEffectsFlow (juce::Graphics& g, juce::Rectangle<int> area);

private:
    void drawSignalFlow (juce::Graphics& g);
    juce::Colour lineColour (bool active) const;
    void drawJunction (juce::Graphics& g, float cx, float cy);
    void drawPlainLine (juce::Graphics& g, float x1, float y1, float x2, float y2);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RoutingLcdDisplay)
};
