#pragma once

#include <juce_core/juce_core.h>

#include <array>

// One host automation parameter: what the host shows and stores, and which
// target of the main window it drives. A row with labels is a choice row whose
// choices map to the listed raw values; any other row is an integer range.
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

// A host value (clamped to 0..1, NaN read as 0) as the raw value it selects:
// exactly the value the host parameter itself reads, so the host's text and
// the window always name the same raw value.
int rawFromHostValue (const HostAutomationTarget&, float normalised);

// The normalised host value that stands for raw.
float hostValueFromRaw (const HostAutomationTarget&, int raw);

// The first row whose target id equals targetId exactly, or -1.
int findRowForTarget (const juce::String& targetId);

// The first row whose host parameter id equals parameterId, or -1.
int findRowForParameterId (const juce::String& parameterId);
} // namespace HostAutomation
