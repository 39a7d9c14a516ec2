#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <utility>

// How a stored raw or display value of a synth-page parameter becomes the item
// a section panel shows, and how the panel's item becomes the value again. The
// refreshes read one direction, the panel callbacks the other; both go through
// these tables so the two can never drift apart. Items are numbered from 1 in
// menu order; out-of-range raws are held to 0..4095 first.
namespace A6PanelValueRules
{
//==============================================================================
// Envelopes. Tabs 0..2 are ENV 1..3; stages 0 DELAY .. 6 RELEASE 2.
inline constexpr std::array<int, 2> envelopePolarityRaws { 4095, 0 }; // POSITIVE, NEGATIVE
inline constexpr std::array<int, 5> envelopeLoopStartRaws { 0, 829, 1638, 2723, 3276 };
inline constexpr std::array<int, 6> envelopeLoopEndRaws { 0, 822, 1641, 2458, 3265, 4095 };
inline constexpr std::array<int, 3> envelopeLoopTypeRaws { 0, 1368, 2673 };
inline constexpr std::array<int, 4> envelopeResetRaws { 0, 1333, 2666, 4095 };
// "shape" and "smoothslope" by curve number 0 LINEAR .. 8 S-CURVE 2.
inline constexpr std::array<int, 9> envelopeCurveRaws { 0, 457, 913, 1367, 1820, 2276, 2732, 3187, 3641 };

inline constexpr int loopCountSustain = 241;
inline constexpr int loopCountInfinite = 255;

// ENV 3 has no polarity of its own and always shows POSITIVE.
int envelopePolarityItem (int raw, int envelope) noexcept;
int envelopeLoopStartItem (int raw) noexcept;
int envelopeLoopEndItem (int raw) noexcept;
// From the display value: OFF 1, SUSTAIN 2, INFINITE 3, counts 1..240 from 4.
int envelopeLoopCountItem (double display);
int envelopeLoopTypeItem (int raw) noexcept;
int envelopeResetItem (int raw) noexcept;
// Keys 0..127 as items 1..128.
int envelopeKeyBaseItem (double display);
bool envelopeSustainPedalOn (int raw) noexcept;
int envelopeCurveForRaw (int raw) noexcept;

// What a panel item sends; any other item sends the table's "other" value.
int envelopePolarityRaw (int item) noexcept;
int envelopeLoopStartRaw (int item) noexcept;
int envelopeLoopEndRaw (int item) noexcept;
int envelopeLoopTypeRaw (int item) noexcept;
int envelopeResetRaw (int item) noexcept;
int envelopeCurveRaw (int curve) noexcept;
double envelopeLoopCountDisplay (int item) noexcept;
double envelopeKeyBaseDisplay (int item) noexcept;

// The range a stage's stored time is held to: a row that may be zero keeps 0.
double clampEnvelopeStageTime (double raw, bool mayBeZero) noexcept;
// The lowest level a stage shows: the RELEASE 2 offset and every level of
// ENV 1 and ENV 2 but ATTACK are bipolar; the rest start at 0.
double envelopeStageLevelLow (int stage, int envelope) noexcept;

// The parameter field a stage row's time edits; empty for SUSTAIN.
const char* envelopeStageTimeField (int stage) noexcept;
// The field a stage row's level slot edits, and whether it carries a raw time
// (DELAY's smoothing time) rather than a display level; empty for SUSTAIN.
std::pair<const char*, bool> envelopeStageLevelField (int stage) noexcept;
// KEY TRACK, LEVEL TRACK, VELOCITY MOD, RELEASE MOD.
const char* envelopeDynamicsField (int index) noexcept;

//==============================================================================
// LFOs
int lfoWaveNumber (int raw) noexcept;      // 1..6
int lfoPolarityItem (int raw) noexcept;    // 1 POSITIVE, 2 BI-POLAR, 3 NEGATIVE
int lfoTriggerTypeItem (int raw) noexcept; // 1..6 as the trigger type menu
int lfoSyncSourceItem (int raw) noexcept;  // 1..3
int lfoPeriodItem (int raw);               // 1..51 over the step sizes
int lfoStartMode (int raw) noexcept;       // 1 below 2048, else 0
bool lfoFreeRun (int raw) noexcept;
// The source a trigger or sample-and-hold source raw reads as (category, type).
std::pair<int, int> lfoSourceIds (int raw);
// The knob position (raw units) of a sample-and-hold rate in hertz.
double sampleHoldRateKnobRaw (double hz);

//==============================================================================
// Envelope trigger pop-ups: the mode menu's ids 1..7.
inline constexpr std::array<int, 7> envelopeTriggerModeRaws { 0, 700, 1400, 2100, 2800, 3500, 4095 };
int envelopeTriggerModeRaw (int modeId) noexcept;
// The mode a stored raw shows: the nearest mode, the lower on a tie.
int envelopeTriggerModeItem (int raw) noexcept;
inline constexpr int triggerSelectTrigger = 0;
inline constexpr int triggerSelectRetrigger = 4095;

//==============================================================================
// Filter routing selectors and the NZ/EXT source of the oscillator pages.
int filter2InputItem (int raw) noexcept;   // 1..4
int noiseExtSourceItem (int raw) noexcept; // 1..5
int filter2InputRaw (int item) noexcept;   // an item that is none sends 0
int noiseExtSourceRaw (int item) noexcept;

//==============================================================================
// "osc2." for the OSC 2 page (2), "osc1." for any other page.
juce::String oscillatorIdPrefix (int page);

//==============================================================================
// Mod tab names the synth pages open and light.
// 0, 1 or 2 for a name starting "ENV 1 MOD ", "ENV 2 MOD ", "ENV 3 MOD "; else -1.
int getEnvelopeIndexForModTabName (const juce::String& name);
// The route 0..2 after the last space (a text that is no number counts as 0).
int getEnvelopeModIndexForTabName (const juce::String& name);
// "ENV 1 MOD 1" .. "ENV 3 MOD 3", both indices held to 0..2.
juce::String getEnvelopeModTabName (int envelope, int mod);
// The waves panel's MOD buttons: index 3 is the pulse width ("OSC2 PWM"),
// the others the three routes ("OSC1 MOD1"), held to them.
juce::String getWavesModTabName (bool oscillator2, int modIndex);
// The filter page's six MOD LEDs follow "FILTER 1 MOD 1" .. "FILTER 2 MOD 3";
// the 0-based LED of a filter tab name.
int getFilterModLedIndex (const juce::String& name);
} // namespace A6PanelValueRules
