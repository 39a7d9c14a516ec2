#pragma once

#include "data/effects/A6EffectValueCurveTables.h"

#include <juce_core/juce_core.h>

#include <optional>
#include <string_view>

// A program dump stores each digital-effect parameter as the step the synth's effects
// screen shows (one byte), while the parameter's NRPN carries a 12-bit raw value. These
// functions name the curve family that links the two for a parameter and convert a
// stored byte to the raw value the effects page should show.
//
// The family is chosen from the effect type (0..28), the parameter's catalogue label and
// its NRPN; an empty family means the byte has no known curve and is left alone.

// The label as the family rules compare it: trimmed, upper case, without blanks or '-'.
juce::String a6DigitalEffectsNormalisedCurveLabel (const juce::String& label);

juce::String a6DigitalEffectsCurveFamilyForParameter (int effectType, const juce::String& label, int nrpn);

namespace A6DigitalEffectsProgramDecoder
{
// No value for an empty or unknown family, and for "config-pan" and
// "unipolar-percent-0.00-100.00-reused", whose bytes are not a screen step.
std::optional<int> visibleStateByteToNrpnRaw (std::string_view family, int storedByte);
} // namespace A6DigitalEffectsProgramDecoder

// A few stored bytes of known programs read differently on the synth than their family
// predicts; for those exact combinations this gives the raw value to use instead.
std::optional<int> a6DigitalEffectsKnownProgramRawOverride (int effectType, const juce::String& label, int nrpn,
                                                           int storedByte);

// "FORWARD" or "REVERSE" for a direction parameter; the Nonlinear Reverb (type 11) reads
// its switch the other way round.
juce::String a6DigitalEffectsDirectionDisplayText (int effectType, int raw);
