#pragma once

#include <juce_core/juce_core.h>

#include <cstddef>
#include <functional>
#include <optional>

// The vocabulary of the digital-effect parameters: the synth labels them compactly
// ("PDTIME", "1FDBK", "RM OUT") and carries every value as an NRPN raw value 0..4095 whose
// meaning depends on the label and the effect. The effects page edits them as display
// values (0..100, or -100..100 for pan). These functions turn one into the other and
// write the value texts and parameter names the page shows.
//
// effectIndex is the selected effect's order index 0..28; row and column address the
// effect's grid (row 0 is the CONFIG row).
namespace A6EffectValueText
{
// Trimmed, upper case, without blanks and '-': "RM OUT" -> "RMOUT", "PRE-DELAY" -> "PREDELAY".
juce::String normaliseDigitalEffectParameterKey (const juce::String& label);

bool isDigitalEffectBlankParameterName (const juce::String& label);
bool isDigitalPanParameterName (const juce::String& label);
// A send level ("SEND", "DLY SEND" ...): the label, trimmed and upper case, contains "SEND".
bool isDigitalEffectSendParameterName (const juce::String& label);
bool usesCapturedDigitalEffectConfigOutputCurve (int effectIndex, std::size_t row, const juce::String& label);
bool usesDigitalEffectConfigSendCurve (int effectIndex, std::size_t row, const juce::String& label);

int digitalEffectDisplayValueToRaw (std::size_t row, const juce::String& label, double displayValue);
// The display value a control shows for a raw value: the inverse of the conversion above.
double digitalEffectRawToDisplayValue (std::size_t row, const juce::String& label, int raw);

// The step a grid cell's knob moves in: hundredths for a CONFIG send, 0.4 for
// the pre-delay and spread of Hall Reverb, whole units otherwise.
double digitalEffectKnobStep (int effectIndex, std::size_t row, const juce::String& label);

juce::String formatDigitalEffectParameterValue (int effectIndex, const juce::String& label, double displayValue,
                                                int nrpn);
// The value text of a raw value, as the synth's screen shows it: the rules above read the
// raw value itself; only a label no rule knows is written as the amount the raw value
// stands for in this row (0..100, or -100..100 for pan).
juce::String formatDigitalEffectParameterRawValue (int effectIndex, std::size_t row, const juce::String& label,
                                                   int raw, int nrpn);

juce::String formatTrimmedDigitalEffectDecimal (double value, int decimals = 3);
juce::String formatVerifiedHallFrequency (double kHz);
juce::String formatEffectAmountValue (double value, bool isPan);
// An amount's value box for the raw value its knob holds.
juce::String formatEffectAmountRawValue (int raw, bool isPan);
// An amount of the voice mix or the analog distortion (0..100, pan
// -100..100, a pan within half a unit of the centre counting as centred) as
// the raw value it leaves as, halves rounded away from zero.
int effectAmountToRaw (double value, bool isPan);
// The amount a raw value stands for, before a knob takes it to its step.
double effectAmountFromRaw (int raw, bool isPan);

// A cell's value text as a number in the text's own units, for the places that edit
// or print it as one (the custom range popup): "3" 3, "125ms" 125, "-12" -12, "L50.00"
// -50, "R50.00" 50, "29 HZ" 29, "41.3K" 41300 (hertz), "1.856s" 1.856; none for a text
// without a number in front ("OFF", "FORWARD").
struct ValueTextNumber
{
    double value = 0.0;
    // The decimals the text writes (none for a kilohertz text, read in hertz).
    int decimals = 0;
    // The unit after the number, in capitals ("MS", "S", "%", "HZ"); empty for none or
    // for a text that goes on otherwise ("1/4").
    juce::String unit;
};
std::optional<ValueTextNumber> readDigitalEffectValueTextNumber (const juce::String& text);

// A cell's knob positions (the display values 0..100, or -100..100 for a pan) in the
// cell's own values and units, for a custom range typed and shown as the cell reads: a
// position is the number its raw value's text shows (a text without one, such as OFF,
// the nearest raw value's that has one), a number the position of the raw value whose
// text shows the nearest number (the lowest such raw on a tie). None for a cell whose
// texts at both ends have no number.
struct CellRangeUnits
{
    std::function<double (double position)> positionToNumber;
    std::function<double (double number)> numberToPosition;
    int decimals = 0;
    juce::String unit;
};
std::optional<CellRangeUnits> getDigitalEffectCellRangeUnits (int effectIndex, std::size_t row,
                                                              const juce::String& label, int nrpn);

juce::String expandDigitalEffectParameterLabel (const juce::String& label);
// The help title of the parameter when it has one, else the spelled-out label.
juce::String getDigitalEffectParameterDisplayName (int effectIndex, const juce::String& label,
                                                   const juce::String& rowLabel, int nrpn);
} // namespace A6EffectValueText
