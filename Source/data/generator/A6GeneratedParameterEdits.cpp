#include "data/generator/A6GeneratedParameterEdits.h"

namespace A6BassGenerator
{
namespace
{
void setParameterEdit (GeneratedParameterEdits& edits, juce::String parameterId, int valueKind, double value)
{
    for (auto& edit : edits)
    {
        if (edit.parameterId == parameterId)
        {
            edit.valueKind = valueKind;
            edit.value = value;
            return;
        }
    }
    edits.push_back ({ std::move (parameterId), valueKind, value });
}
} // namespace

void setGeneratedRawParameterEdit (GeneratedParameterEdits& edits, juce::String parameterId, int raw)
{
    setParameterEdit (edits, std::move (parameterId), 0, static_cast<double> (raw));
}

void setGeneratedDisplayParameterEdit (GeneratedParameterEdits& edits, juce::String parameterId, double value)
{
    setParameterEdit (edits, std::move (parameterId), 1, value);
}
} // namespace A6BassGenerator
