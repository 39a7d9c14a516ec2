#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// The trigger panel's preview: an example curve typical of the chosen
// modulation source, and the samples of it where a trigger of the chosen type
// and level would fire. The curves are drawn from built-in shapes, not from
// the synth. Kept apart from the drawing so it can be checked without a
// component.
namespace TriggerPreview
{
// The example curves: 0 an LFO's sine, 4 aftertouch, 5 the other sources
// (offset, wheels, pedals, MIDI CCs), 6 pitch wheel, 7 ribbon, 8 velocities,
// 9 key numbers, 10 switches and key down, 11 number of keys on, 12 key
// trigger rate, 13 envelopes, 14 sample and hold, 15 random, 16 sequencer
// levels, 17 tracking generator step, 18 tracking generator level,
// 19 portamento, 20 clock and transport, 21 gates and external triggers.
bool isKnownKind (int kind);
// Kinds outside the list draw as kind 5.
int drawnKind (int kind);

// The curve's value in percent (-100..100) at U (0..1) across the preview.
double curveValue (int kind, double u);

inline constexpr int sampleCount = 221;
// The curve at U = i / 220, i = 0..220.
std::array<double, sampleCount> samples (int kind);

// Trigger type codes: 0 POS, 1 NEG, 2 BI, 3 ABS POS, 4 ABS NEG, 5 ABS BI.
// "POS" ... "ABS BI"; empty for any other code.
const char* triggerTypeLabel (int code);
// The colour of the code's level lines and markers; none for any other code
// (those take the LCD text colour).
std::optional<std::uint32_t> triggerTypeColour (int code);
// 3, 4 and 5 fire on the level and on its negative.
bool isAbsolute (int code);

struct Trigger
{
    int sample; // 1..220
    bool rising;
};
// Where the curve crosses the level in the way the type asks, in sample
// order; a sample fires at most once. A curve that reaches the level exactly
// counts as crossing it. Other codes never fire.
std::vector<Trigger> detectTriggers (const std::array<double, sampleCount>& curve, int triggerTypeCode, double level);

// "LFO 1  |  BI  |  4 TRIG"
juce::String caption (const juce::String& sourceName, int triggerTypeCode, int triggerCount);

// The geometry of a preview of `width` x `height` pixels: the plot runs from
// x 7 over `plotWidth`; the caption fills the top `captionHeight` below y 5;
// a curve value v sits at y = centreY - amplitude * v / 100.
struct Geometry
{
    float plotWidth;
    float captionHeight;
    float centreY;
    float amplitude;

    static Geometry forDisplay (float width, float height);
    float yFor (double percent) const { return centreY - amplitude * (float) percent / 100.0f; }
    float xForSample (int i) const { return 7.0f + (float) i / (float) (sampleCount - 1) * plotWidth; }
};

// The example curve the trigger panel shows for the source its menus show
// (texts compared exactly).
int sourceKindFor (const juce::String& categoryText, const juce::String& sourceText);
} // namespace TriggerPreview
