#include "DefaultShapedLayout.h"
#include "data/layout/LayoutOverrideModel.h"
#include "data/util/JsonTextCheck.h"

#include <benchmark/benchmark.h>

// Reading a layout of the size of a full default layout (3,099 positions,
// 2,563 styles) from its text into a model, against parsing the same text with
// juce::JSON alone. The reader's own work is the text check and turning the
// parsed entries into overrides; the target is at most 3 x the parse.
namespace
{
const juce::String& documentText()
{
    static const auto text = DefaultShapedLayout::makeText();
    return text;
}

void LayoutDocumentLoad_baseline (benchmark::State& state)
{
    // The figures the layout reader's limits are chosen from.
    const auto counts = JsonTextCheck::check (documentText());
    state.counters["KB"] = (double) documentText().getNumBytesAsUTF8() / 1024.0;
    state.counters["values"] = counts.valuesInTotal;
    state.counters["mostMembers"] = counts.mostMembersInAnObject;
    state.counters["memberLookups"] = (double) counts.memberComparisons;
    for (auto _ : state)
        benchmark::DoNotOptimize (juce::JSON::parse (documentText()));
}

void LayoutDocumentLoad_loadFromText (benchmark::State& state)
{
    for (auto _ : state)
    {
        LayoutOverrideModel model;
        juce::String problem;
        benchmark::DoNotOptimize (
            model.loadFromDocument (LayoutOverrideModel::parseDocumentText (documentText(), problem)));
    }
}
} // namespace

BENCHMARK (LayoutDocumentLoad_baseline)->Name ("LayoutDocumentLoad/baseline")->Unit (benchmark::kMillisecond);
BENCHMARK (LayoutDocumentLoad_loadFromText)->Name ("LayoutDocumentLoad/loadFromText")->Unit (benchmark::kMillisecond);
