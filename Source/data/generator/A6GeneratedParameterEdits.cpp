#include "data/generator/A6GeneratedParameterEdits.h"

#include <cstring>

namespace A6BassGenerator
{
namespace
{
void setParameterEdit (GeneratedParameterEdits& edits, juce::String parameterId, int valueKind, double value)
{
    // Byte equality of the UTF-8 texts is exact, case-sensitive equality, and much
    // cheaper than comparing code points one by one over a list of 150 entries.
    const auto* id = parameterId.getCharPointer().getAddress();
    for (auto* edit = edits.data(), *end = edit + edits.size(); edit != end; ++edit)
    {
        if (std::strcmp (edit->parameterId.getCharPointer().getAddress(), id) == 0)
        {
            edit->valueKind = valueKind;
            edit->value = value;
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
