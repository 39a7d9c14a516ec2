#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <optional>

// What a row whose control holds whole steps only declares to the host
// instead of every raw value: whole percent, or whole steps either side of
// the centre for a pan. No row declares them now: the effects page's amounts
// hold every raw value they are given, as their host parameters do.
enum class HostAmountKind
{
    none,
    percent,
    pan
};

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
    HostAmountKind amountKind = HostAmountKind::none;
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
// index of the nearest choice for a choice row, the nearest step for a row
// that declares steps.
int defaultHostValue (const HostAutomationTarget&);
// The same for a start value other than the row's own default: the host
// value a host parameter declares when the window starts at raw.
int hostValueForStart (const HostAutomationTarget&, int raw);

// The whole steps first..last a row's control holds, for a row whose host
// parameter declares them: an amount in whole percent (0..100) or a pan in
// whole steps either side of the centre (-100..100).
// Step s stands for the raw value the control sends for it; the host's lane
// then holds only values the window can show.
struct DeclaredSteps
{
    int first = 0;
    int last = 0;
};
std::optional<DeclaredSteps> declaredSteps (const HostAutomationTarget&);
int rawForStep (const HostAutomationTarget&, int step);
// The declared step the control shows for raw (its amount, to the nearest
// whole step).
int stepForRaw (const HostAutomationTarget&, int raw);

// The raw value the row's control holds when it is given raw: raw itself
// (held to the row's range) for a control that holds every value (the
// effects page's amounts and grid cells among them), else the one the
// control takes instead: the nearest choice or step, the source or
// destination a mod tab selects. selectedEffect (the order index of the
// digital effect the host selects) is what a grid cell's value was once
// read under; no row's value depends on it now.
int heldRaw (const HostAutomationTarget&, int raw, int selectedEffect = 0);

// A host value (clamped to 0..1, NaN read as 0) as the raw value it selects:
// exactly the value the host parameter itself reads, taken to the value the
// row's control holds, so the host's text, the window, the saved state and
// the synth always name the same raw value.
int rawFromHostValue (const HostAutomationTarget&, float normalised, int selectedEffect = 0);
// The host parameter's own reading of a host value, before it is taken to
// the value the control holds: the raw value of its choice or step, or of
// its position in the range. Cheap and allocation-free, for the audio thread.
int stepRawFromHostValue (const HostAutomationTarget&, float normalised);

// The normalised host value that stands for raw (the nearest choice or step
// of a row that has them). Read back, it names the value the row's control
// holds for raw.
float hostValueFromRaw (const HostAutomationTarget&, int raw);

// The row that selects the digital effect: a grid cell's value names the
// raw value it holds in the effect that row selects.
int effectSelectionRow();

// The digital effect (order index) the host's value of the effect
// selection row selects, and the one a raw value of that row selects.
int selectedEffectForHostValue (float normalised);
int selectedEffectForRaw (int raw);

// The first row whose target id equals targetId exactly, or -1.
int findRowForTarget (const juce::String& targetId);

// The first row whose host parameter id equals parameterId, or -1.
int findRowForParameterId (const juce::String& parameterId);
} // namespace HostAutomation
