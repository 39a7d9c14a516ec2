#include "Gallery.h"
#include "panels/EnvelopePanel.h"
#include "panels/SectionPanelLooks.h"

namespace
{
// DELAY 20 ms, a fast attack to the top, two decays to a 45 sustain and a
// slow two-step release: a shape with every kind of stage.
void fillStages (std::array<A6EnvelopeStageState, a6EnvelopeStageCount>& stages)
{
    const double times[] = { 10, 40, 90, 120, 0, 160, 220 };
    const double levels[] = { 0, 100, 70, 45, 0, 18, 0 };
    const A6EnvelopeCurve curves[] = { A6EnvelopeCurve::exp3, A6EnvelopeCurve::linear, A6EnvelopeCurve::exp2,
                                       A6EnvelopeCurve::log2, A6EnvelopeCurve::linear, A6EnvelopeCurve::linear,
                                       A6EnvelopeCurve::log2 };
    const char* names[] = { "DELAY", "ATTACK", "D1", "D2", "SUSTAIN", "R1", "R2" };
    for (size_t k = 0; k < stages.size(); ++k)
        stages[k] = { names[k], times[k], levels[k], curves[k], true };
}

template <typename Display>
void setLoop (Display& display, int start, int end, int count, int type)
{
    display.loopEnabled = count != 1;
    display.loopStart = start;
    display.loopEnd = end;
    display.loopCount = count;
    display.loopType = type;
    display.smoothTime = 12.0;
}

// The graph and the loop display side by side, as the panel shows them.
class DisplayPair : public juce::Component
{
public:
    DisplayPair()
    {
        addAndMakeVisible (graph);
        addAndMakeVisible (loop);
        fillStages (graph.stageStates);
        fillStages (loop.stageStates);
        setSize (2 * displayWidth + 20, displayHeight);
        graph.setBounds (0, 0, displayWidth, displayHeight);
        loop.setBounds (displayWidth + 20, 0, displayWidth, displayHeight);
    }

    void setLoop (int start, int end, int count, int type)
    {
        ::setLoop (graph, start, end, count, type);
        ::setLoop (loop, start, end, count, type);
    }

    static constexpr int displayWidth = 454;
    static constexpr int displayHeight = 156;
    EnvelopeGraphDisplay graph;
    LoopPlaybackDisplay loop;
};

// The panel as the main window dresses it: looks, LED images and the
// program's own times.
EnvelopePanel& addPanel (GallerySheet& sheet, SectionPanelLookSet& looks, juce::Colour marker,
                         const juce::String& caption)
{
    auto panel = std::make_unique<EnvelopePanel>();
    panel->graphDisplay.markerColour = marker;
    panel->loopPlaybackDisplay.markerColour = marker;
    applySectionPanelLooks (*panel, looks.looks());
    looks.giveLeds (*panel);
    return sheet.add (caption, std::move (panel), 1000, 622);
}

DisplayPair& addPair (GallerySheet& sheet, juce::Colour marker, const juce::String& caption)
{
    auto pair = std::make_unique<DisplayPair>();
    pair->graph.markerColour = marker;
    pair->loop.markerColour = marker;
    const auto width = pair->getWidth(), height = pair->getHeight();
    return sheet.add (caption, std::move (pair), width, height);
}
} // namespace

void renderEnvelopePanelPage (Gallery& gallery)
{
    SectionPanelLookSet looks (gallery.getPalette());
    GallerySheet sheet (1000);
    // The window draws the markers white on the monochrome screens.
    const auto marker = gallery.getVariant().lcdScheme >= 3 ? juce::Colours::white : juce::Colour (0xff050505);

    addPanel (sheet, looks, marker, "ENV 1 after construction");

    auto& forward = addPair (sheet, marker, "FORWARD, ATTACK to SUSTAIN, count 5, D1 dragged");
    forward.setLoop (1, 4, 8, 1);
    forward.graph.highlightedStage = 2;

    auto& reverse = addPair (sheet, marker, "REVERSE, count 240");
    reverse.setLoop (1, 3, 243, 2);
    reverse.graph.highlightedBoundary = 3;

    auto& rock = addPair (sheet, marker, "ROCK N' ROLL, DECAY 1 to RELEASE 1, INFINITE");
    rock.setLoop (2, 5, 3, 3);

    addPair (sheet, marker, "loop count OFF");

    // The playback point half way through the gate, on a clock the page
    // drives itself.
    auto& playing = addPair (sheet, marker, "TEST held 160 ms, FORWARD INFINITE");
    playing.setLoop (1, 3, 3, 1);
    double now = 1000.0;
    playing.graph.clock = [&now] { return now; };
    playing.loop.clock = [&now] { return now; };
    playing.graph.playbackMode = playing.loop.playbackMode = 1;
    playing.graph.lastTickMs = playing.loop.lastTickMs = now;
    for (int tick = 0; tick < 10; ++tick)
    {
        now += 16.0;
        playing.graph.timerCallback();
        playing.loop.timerCallback();
    }
    playing.graph.stopTimer();
    playing.loop.stopTimer();

    // ENV 3 with a ROCK N' ROLL loop: polarity fixed to POSITIVE, the smooth
    // controls off, the loop LEDs lit.
    auto& env3 = addPanel (sheet, looks, marker, "ENV 3, ROCK N' ROLL from DECAY 1 to RELEASE 1, INFINITE");
    env3.setSelectedEnvelopeTabIndex (2);
    env3.loopStartCombo.setSelectedId (3, juce::sendNotificationSync);
    env3.loopEndCombo.setSelectedId (5, juce::sendNotificationSync);
    env3.loopTypeCombo.setSelectedId (3, juce::sendNotificationSync);
    env3.loopCountCombo.setSelectedId (3, juce::sendNotificationSync);
    env3.stageRows[2].timeKnob.setValue (1300.0, juce::sendNotificationSync);
    env3.stageRows[5].timeKnob.setValue (1500.0, juce::sendNotificationSync);

    gallery.save (sheet);
    releaseLooks (sheet);
}
