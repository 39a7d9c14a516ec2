#pragma once

#include "data/params/A6ParameterDetails.h"

#include <juce_core/juce_core.h>

// The details texts of digital-effect grid cells, in the item layout of the other details
// texts (data/params/A6ParameterDetails.h). Every grid value is a raw value 0..4095.
namespace A6ParameterDetails
{
// NAME, VALUE, PAGE, SECTION, EFFECT, ROW, MIDI, then CURRENT CONTROL, MOD CAPABLE and MOD
// SET (normal) or CONTROL (diagnostic), RANGE, RAW RANGE, and in diagnostic mode MAPPING,
// COPY/PASTE and ID. label is the cell's label as the grid shows it ("PDTIME", "1SEMI"),
// rowLabel "CONFIG", "PARAM1" .. "PARAM5" (or "PARAM 6" for a row the effect lacks),
// selectedEffectIndex the effect's order index (held to 0..28). raw is held to 0..4095;
// valueText is shown as given, in upper case, and may be empty. The VALUE item always
// gives the raw number, even for a switch reading ON or OFF. A normal text ends right
// after the raw range, a diagnostic one after the id.
juce::String buildDigitalEffectParameterDetailsText (const juce::String& label, const juce::String& rowLabel, int nrpn,
                                                     int raw, const juce::String& valueText, int selectedEffectIndex,
                                                     const DetailsContext& context);

// The row name spelled out: "PARAM1" -> "PG1", "CONFIG" stays, "L-DLY2" -> "Left Delay 2".
juce::String expandDigitalEffectRowLabel (const juce::String& rowLabel);

// The RANGE item of a grid cell, with the units and scales of the synth's effects screen:
// "1.33s TO 242.42s", "29 HZ TO 41.3K, THEN OFF", "-12 TO 12", "FORWARD OR REVERSE" ...;
// a cell without a rule of its own reads as an amount ("0.0 TO 100.0", or
// "L 100.0 TO R 100.0" for a pan).
juce::String formatDigitalEffectParameterRangeText (int effectIndex, int nrpn, const juce::String& label);
} // namespace A6ParameterDetails
