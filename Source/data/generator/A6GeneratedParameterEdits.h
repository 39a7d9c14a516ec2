#pragma once

#include <juce_core/juce_core.h>

#include <vector>

// The parameter edits of a generated Program: one entry per parameter row id,
// in the order each id was first set. Setting an id again changes its entry
// in place, so a later stage overrides an earlier one without moving it.
namespace A6BassGenerator
{
struct GeneratedParameterEdit
{
    juce::String parameterId;
    int valueKind = 0; // 0 a raw value, any other a display value
    double value = 0.0;

    bool isRaw() const noexcept { return valueKind == 0; }
};

using GeneratedParameterEdits = std::vector<GeneratedParameterEdit>;

// Ids compare exactly (case-sensitive); only the first matching entry changes.
// Neither checks that the id names a row: the application reports those.
void setGeneratedRawParameterEdit (GeneratedParameterEdits& edits, juce::String parameterId, int raw);
void setGeneratedDisplayParameterEdit (GeneratedParameterEdits& edits, juce::String parameterId, double value);
} // namespace A6BassGenerator
