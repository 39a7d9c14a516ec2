#include "layout/A6LayoutOverrideStore.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

// One relayout's worth of layout overrides: 3,000 registered labels, each
// placed by code and then moved to its bounds override, 2,500 of them with a
// style override (font size, text, LCD settings), against the same two
// setBounds calls per label alone. applyOverrides runs on every relayout; the
// target is at most 5 x the baseline.
namespace
{
constexpr int labelCount = 3000;
constexpr int styledCount = 2500;

struct Surface
{
    juce::Component parent;
    std::vector<std::unique_ptr<juce::Label>> labels;
    A6LayoutOverrideStore store;

    Surface()
    {
        parent.setSize (1280, 1024);
        A6LayoutOverrideStore::TargetMetadata metadata;
        metadata.supportsFont = metadata.supportsText = metadata.supportsBold = true;
        metadata.supportsLcdStyle = metadata.supportsVisualSize = true;
        for (int i = 0; i < labelCount; ++i)
        {
            auto& label =
                *labels.emplace_back (std::make_unique<juce::Label> (juce::String(), "Label " + juce::String (i)));
            parent.addAndMakeVisible (label);
            label.setBounds (codeBounds (i));
            // As after loading a layout: the overrides are in place when the
            // targets register, which stamps their saved types.
            const auto id = "editor.auto.page0." + juce::String (i);
            store.boundsOverrides[id] = toLayoutRect (overrideBounds (i));
            if (i < styledCount)
            {
                A6LayoutOverrideStore::StyleOverride style;
                style.fontSize = 11.0f + (float) (i % 5);
                style.text = "ITEM " + juce::String (i);
                style.lcdTextScale = 0.84f;
                style.lcdHorizontalInset = 5;
                store.setStyleOverride (id, style, false);
            }
            store.registerTarget (id, "Label", label, true, metadata);
        }
    }

    static juce::Rectangle<int> codeBounds (int i) { return { (i * 37) % 1200, (i * 53) % 1000, 60, 20 }; }
    static juce::Rectangle<int> overrideBounds (int i) { return codeBounds (i).translated (3, 2); }

    void placeByCode()
    {
        for (size_t i = 0; i < labels.size(); ++i)
            labels[i]->setBounds (codeBounds ((int) i));
    }
};

void LayoutApplyOverrides_baseline (benchmark::State& state)
{
    Surface surface;
    for (auto _ : state)
    {
        surface.placeByCode();
        for (size_t i = 0; i < surface.labels.size(); ++i)
            surface.labels[i]->setBounds (Surface::overrideBounds ((int) i));
    }
}

void LayoutApplyOverrides_applyOverrides (benchmark::State& state)
{
    Surface surface;
    // The styles' first application (new texts, fonts) happens once in the
    // window's life; every later relayout finds them in place.
    surface.store.applyOverrides();
    for (auto _ : state)
    {
        surface.placeByCode();
        surface.store.applyOverrides();
    }
}
} // namespace

BENCHMARK (LayoutApplyOverrides_baseline)->Name ("LayoutApplyOverrides/baseline")->Unit (benchmark::kMillisecond);
BENCHMARK (LayoutApplyOverrides_applyOverrides)
    ->Name ("LayoutApplyOverrides/applyOverrides")
    ->Unit (benchmark::kMillisecond);
