#pragma once

#include "data/params/A6ModRouting.h"

#include <juce_core/juce_core.h>

#include <optional>

// A mod-routing tab's settings seen as the five raw values 0..4095 its
// controls send (enable 0..1), so that a controller, a macro or the host can
// drive one control and read it back. The tab is named exactly as in
// A6ModRouting::tabNames; every conversion is A6ModRouting's.
namespace A6MidiControlTargets
{
// One tab's stored routing, with display units for level and offset.
struct ModRouting
{
    bool enabled = false;
    int sourceCategory = 1;
    int sourceType = 1;
    int destination = 1;
    double level = 0.0;  // -100..100
    double offset = 0.0; // -100..100
};

// The routing after the field took the raw value (held to 0..4095; enable is
// on above 0): the source and destination the raw value selects, the level or
// offset it stands for. Ids stay at least 1, level and offset within -100..100.
ModRouting applyRawToModField (const juce::String& tabName, A6ModRouting::ControlField field, int raw,
                               ModRouting routing);

// The raw value the field's control sends for the routing; nothing for a
// source or destination the tab cannot send.
std::optional<int> getModFieldRawValue (const juce::String& tabName, A6ModRouting::ControlField field,
                                        const ModRouting& routing);

// "ON" or "OFF", the source or destination name, or the level or offset with
// two decimals.
juce::String getModFieldValueText (const juce::String& tabName, A6ModRouting::ControlField field,
                                   const ModRouting& routing);
} // namespace A6MidiControlTargets
