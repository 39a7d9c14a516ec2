#pragma once

#include <juce_core/juce_core.h>

#include <array>

// The values the LFO page panels show and send, and the menus they choose
// them from: rates in hertz, the delay text, the wave, polarization, sync
// source and trigger type menus with the raw values the synth takes for them.
namespace A6LfoValues
{
//==============================================================================
// LFO rate: raw 0..4095 over the measured rate curve, 0.0076295 Hz to 25 Hz
// (reached at raw 3814 and held to 4095).
inline constexpr double minRateHz = 0.0076295;
inline constexpr double maxRateHz = 25.0;

double rateRawToHz (int raw);
// The raw position of a rate, interpolated and not rounded (the knob's step
// rounds it). Rates are held to the range first, so 25 Hz and anything above
// load as 3814, never 4095; a rate that is not a number loads as 0.
double rateHzToRaw (double hz);

// Sample-and-hold rate: raw 0..4095 over its own curve, 0.02 Hz to 100 Hz.
inline constexpr double minSampleHoldRateHz = 0.02;
inline constexpr double maxSampleHoldRateHz = 100.0;

double sampleHoldRateRawToHz (int raw);
// The raw position of a rate as the main window restores a stored one
// (unrounded; 0.02 Hz or less, or not a number, gives 0).
double sampleHoldRateHzToRaw (double hz);

//==============================================================================
// LFO delay, in units of 2 ms. A knob value of 0.0001 or less is no delay.
bool isDelayOff (double units);
// What the delay callback passes: 0 when off, else the whole units 1..65535.
// (The value text is A6ValueText::formatLfoDelayTextBoxValue.)
double delayUnitsToSend (double units);

//==============================================================================
// The wave type menu: item ids 1..6, the raw value the synth takes, the shape
// code the wave display draws, and whether the wave has a pulse width.
struct WaveType
{
    int id;
    const char* text;
    int raw;
    int shapeCode;
    bool hasWidth;
};
extern const std::array<WaveType, 6> waveTypes;
// An id that is no item (none selected) sends 0 and draws a square.
const WaveType& waveTypeForId (int id);
// SQUARE, SAW and TRIANGLE have a width; so does any text that is no wave name.
bool waveTextHasWidth (const juce::String& text);

// A menu item with the raw value the synth takes for it and the code a
// display draws for it.
struct CodedItem
{
    int id;
    const char* text;
    int raw;
    int displayCode;
};

// The polarization menu: ids 1..3, the display's polarity code 0 positive,
// 1 bipolar, 2 negative.
extern const std::array<CodedItem, 3> polarities;
// Any other id sends 4095 and draws positive.
const CodedItem& polarityForId (int id);

//==============================================================================
// The sync source menu, ids 1..3: the local clock (LFO or S&H), the synth's
// global clock, MIDI clock.
inline constexpr std::array<int, 3> syncSourceRaws { 0, 2050, 4095 };
// Any other id (none selected) sends 0.
int syncSourceRawForId (int id);

//==============================================================================
// The trigger type menu: ids 1..6, the trigger display's codes 0 POS, 1 NEG,
// 2 BI, 3 ABS POS, 4 ABS NEG, 5 ABS BI.
extern const std::array<CodedItem, 6> triggerTypes;
// By the text a menu shows; any other text (no item selected) is POSITIVE.
const CodedItem& triggerTypeForText (const juce::String& text);

// The envelope trigger modes, ids 1..7.
extern const std::array<const char*, 7> envelopeTriggerModeTexts;
// The arpeggiator trigger's voice choice and trigger mode, ids 1..n.
extern const std::array<const char*, 3> arpeggiatorTriggerVoxTexts;
extern const std::array<const char*, 2> arpeggiatorTriggerModeTexts;

// The raw value of item `selectedId` of a menu of `itemCount` items spread
// evenly over 0..4095 (ids below 1 count as the first item, above the last as
// the last; halves round to even): "FIRST" 0, "OLDEST" 2048, "NEWEST" 4095.
// A menu of fewer than two items sends 0.
int evenlySpreadItemRaw (int itemCount, int selectedId);
} // namespace A6LfoValues
