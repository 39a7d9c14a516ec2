#pragma once

#include <juce_core/juce_core.h>

#include <array>

// One host automation parameter: what the host shows and stores, and which
// target of the main window it drives. A row with labels is a choice row whose
// choices map to the listed raw values; any other row is an integer range.
// Everything the host's audio thread needs of a row is here, as constants.
struct HostAutomationTarget
{
    const char* parameterId;
    const char* targetId;
    const char* shortName;
    int min;
    int max;
    int defaultValue;
    const char* const* valueLabels;
    const int* rawValues;
    int valueCount;
    // A host value halfway between two raw values names the upper one, not
    // the even one as JUCE's integer parameters take it: the effects page's
    // amounts, whose host parameters declared whole percent in earlier
    // builds. A host's lane written then holds k / 100, which named the raw
    // value the knob sent for k percent (30 % is 1228.5, sent as 1229).
    bool halvesRoundUp = false;
};

inline constexpr int hostAutomationTargetCount = 495;

extern const std::array<HostAutomationTarget, hostAutomationTargetCount> hostAutomationTargets;

// Conversions between a row's raw values and the host's normalised values.
namespace HostAutomation
{
bool isChoiceRow (const HostAutomationTarget&);

// The choice whose raw value is nearest to raw; the lowest index on a tie.
int nearestChoiceIndex (const HostAutomationTarget&, int raw);

// The default of the host parameter: the raw default itself for a range, the
// index of the nearest choice for a choice row.
int defaultHostValue (const HostAutomationTarget&);
// The same for a start value other than the row's own default: the host
// value a host parameter declares when the window starts at raw.
int hostValueForStart (const HostAutomationTarget&, int raw);

// The raw value the row's control holds when it is given raw: raw itself
// (held to the row's range) for a control that holds every value (the
// effects page's amounts and grid cells among them), else the one the
// control takes instead: the nearest choice, the source or destination a
// mod tab selects. selectedEffect (the order index of the
// digital effect the host selects) is what a grid cell's value was once
// read under; no row's value depends on it now.
int heldRaw (const HostAutomationTarget&, int raw, int selectedEffect = 0);

// A host value (clamped to 0..1, NaN read as 0) as the raw value it selects:
// exactly the value the host parameter itself reads, taken to the value the
// row's control holds, so the host's text, the window, the saved state and
// the synth always name the same raw value.
int rawFromHostValue (const HostAutomationTarget&, float normalised, int selectedEffect = 0);
// The host parameter's own reading of a host value, before it is taken to
// the value the control holds: the raw value of its choice, or of its
// position in the range. Cheap and allocation-free, for the audio thread.
int stepRawFromHostValue (const HostAutomationTarget&, float normalised);
// The whole raw value a range row's host parameter takes for a position
// scaled into its range (min..max): the nearest, a half to the even
// neighbour as JUCE rounds, or upwards on a row whose halves round up. The
// host parameter itself rounds with this, so its text and the window agree.
float snapToRangeStep (const HostAutomationTarget&, float scaled);

// The normalised host value that stands for raw (the nearest choice of a
// row that has them). Read back, it names the value the row's control
// holds for raw.
float hostValueFromRaw (const HostAutomationTarget&, int raw);

// The row that selects the digital effect.
int effectSelectionRow();

// The digital effect (order index) the host's value of the effect
// selection row selects.
int selectedEffectForHostValue (float normalised);

// The first row whose target id equals targetId exactly, or -1.
int findRowForTarget (const juce::String& targetId);

// The first row whose host parameter id equals parameterId, or -1.
int findRowForParameterId (const juce::String& parameterId);
} // namespace HostAutomation
