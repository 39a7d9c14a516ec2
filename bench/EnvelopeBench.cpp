#include "panels/EnvelopePanel.h"

#include <benchmark/benchmark.h>

// The envelope page's drawing. A loop playback paint draws at most ten passes
// however long the loop runs, so counts of 240 and INFINITE should cost about
// what ten passes cost (target: at most 1.2 x). One step of an ATTACK time
// drag (value boxes, display update, both displays painted) should cost
// little more than painting the two displays (target: at most 1.5 x).
namespace
{
constexpr int width = 500;
constexpr int height = 156;

void fillStages (std::array<A6EnvelopeStageState, a6EnvelopeStageCount>& stages)
{
    const double times[] = { 10, 40, 90, 120, 0, 160, 220 };
    const double levels[] = { 0, 100, 70, 45, 0, 18, 0 };
    for (size_t k = 0; k < stages.size(); ++k)
    {
        stages[k].time = times[k];
        stages[k].level = levels[k];
        stages[k].curve = (A6EnvelopeCurve) (k % 9);
    }
}

void paintLoopDisplay (benchmark::State& state, int loopCount)
{
    LoopPlaybackDisplay display;
    display.setSize (width, height);
    fillStages (display.stageStates);
    display.loopEnabled = true;
    display.loopStart = 1;
    display.loopEnd = 4;
    display.loopCount = loopCount;
    display.smoothTime = 12.0;
    display.playbackMode = 1;
    display.gatePosition = 300.0;

    juce::Image image (juce::Image::ARGB, width, height, true);
    {
        // Fonts and glyphs are cached on first use; keep that out of the timing.
        juce::Graphics g (image);
        display.paint (g);
    }
    for (auto _ : state)
    {
        juce::Graphics g (image);
        display.paint (g);
        benchmark::DoNotOptimize (image.getPixelAt (width / 2, height / 2));
    }
}

void LoopPlaybackPaint_baseline (benchmark::State& state)
{
    paintLoopDisplay (state, 13);
}
void LoopPlaybackPaint_count240 (benchmark::State& state)
{
    paintLoopDisplay (state, 243);
}
void LoopPlaybackPaint_infinite (benchmark::State& state)
{
    paintLoopDisplay (state, 3);
}

struct PanelOnPage
{
    PanelOnPage()
    {
        panel.setSize (1000, 622);
        panel.loopCountCombo.setSelectedId (8, juce::sendNotificationSync);
        panel.loopStartCombo.setSelectedId (2, juce::sendNotificationSync);
        paintDisplays();
    }

    void paintDisplays()
    {
        juce::Graphics g (graphImage);
        panel.graphDisplay.paint (g);
        juce::Graphics h (loopImage);
        panel.loopPlaybackDisplay.paint (h);
        benchmark::DoNotOptimize (graphImage.getPixelAt (10, 10));
        benchmark::DoNotOptimize (loopImage.getPixelAt (10, 10));
    }

    EnvelopePanel panel;
    juce::Image graphImage { juce::Image::ARGB, 454, height, true };
    juce::Image loopImage { juce::Image::ARGB, 454, height, true };
};

void AttackDragStep_baseline (benchmark::State& state)
{
    PanelOnPage page;
    for (auto _ : state)
        page.paintDisplays();
}

void AttackDragStep_handlerStep (benchmark::State& state)
{
    PanelOnPage page;
    auto& knob = page.panel.stageRows[1].timeKnob;
    double raw = 400.0;
    for (auto _ : state)
    {
        raw = raw >= 1400.0 ? 400.0 : raw + 7.0;
        knob.setValue (raw, juce::sendNotificationSync);
        page.paintDisplays();
    }
}
} // namespace

BENCHMARK (LoopPlaybackPaint_baseline)->Name ("LoopPlaybackPaint/baseline");
BENCHMARK (LoopPlaybackPaint_count240)->Name ("LoopPlaybackPaint/count240");
BENCHMARK (LoopPlaybackPaint_infinite)->Name ("LoopPlaybackPaint/infinite");
BENCHMARK (AttackDragStep_baseline)->Name ("AttackDragStep/baseline");
BENCHMARK (AttackDragStep_handlerStep)->Name ("AttackDragStep/handlerStep");
