#include "ArtworkCommon.h"

// The help diagrams of the digital effects. Each is drawn twice on a clear
// ground: dark ink for the yellow-green LCD, white ink for the dark screens.
namespace Artwork
{
namespace
{
using juce::Colour;
using juce::Graphics;
using juce::Image;
using juce::Justification;
using juce::Line;
using juce::Path;
using juce::Point;
using juce::Rectangle;

struct Ink
{
    Colour line;

    Colour soft() const { return line.withAlpha (0.55f); }
    Colour faint() const { return line.withAlpha (0.16f); }
};

Ink inkFor (bool white) { return {white ? Colour (0xfff4f6f8) : Colour (0xff121710)}; }

void text (Graphics& g, const juce::String& s, Rectangle<float> box, float size, Justification j, Colour colour,
           bool bold = true)
{
    g.setColour (colour);
    g.setFont (bold ? boldFont (size) : plainFont (size));
    g.drawFittedText (s, box.toNearestInt(), j, 1, 1.0f);
}

void dashed (Graphics& g, Line<float> line, float thickness, Colour colour)
{
    const float pattern[] = {12.0f, 9.0f};
    g.setColour (colour);
    g.drawDashedLine (line, pattern, 2, thickness);
}

void doubleArrow (Graphics& g, Point<float> a, Point<float> b, float thickness, Colour colour)
{
    g.setColour (colour);
    const auto mid = a + (b - a) * 0.5f;
    g.fillPath (arrow (mid, a, thickness, 16.0f));
    g.fillPath (arrow (mid, b, thickness, 16.0f));
}

// Axes with arrow heads; returns nothing, the plot area is the caller's.
void axes (Graphics& g, Rectangle<float> plot, const Ink& ink, const juce::String& xLabel, const juce::String& yLabel)
{
    g.setColour (ink.line);
    g.fillPath (arrow (plot.getBottomLeft(), plot.getTopLeft().translated (0.0f, -14.0f), 3.0f, 18.0f));
    g.fillPath (arrow (plot.getBottomLeft(), plot.getBottomRight().translated (14.0f, 0.0f), 3.0f, 18.0f));
    text (g, xLabel, {plot.getRight() - 320.0f, plot.getBottom() + 34.0f, 330.0f, 30.0f}, 24.0f,
          Justification::centredRight, ink.line);

    if (yLabel.isNotEmpty())
    {
        Graphics::ScopedSaveState state (g);
        g.addTransform (juce::AffineTransform::rotation (-juce::MathConstants<float>::halfPi, plot.getX() - 40.0f,
                                                         plot.getCentreY()));
        text (g, yLabel, Rectangle<float> (300.0f, 30.0f).withCentre ({plot.getX() - 40.0f, plot.getCentreY()}), 24.0f,
              Justification::centred, ink.line);
    }
}

// A curve over the plot: x and the returned y both run 0..1 (y = 0 at the bottom).
template <typename Function>
Path curve (Rectangle<float> plot, Function&& y, float from = 0.0f, float to = 1.0f)
{
    Path p;
    constexpr int steps = 600;
    for (int i = 0; i <= steps; ++i)
    {
        const auto x = from + (to - from) * (float) i / (float) steps;
        const Point<float> pt (plot.getX() + x * plot.getWidth(), plot.getBottom() - y (x) * plot.getHeight());
        if (i == 0)
            p.startNewSubPath (pt);
        else
            p.lineTo (pt);
    }
    return p;
}

Path underCurve (const Path& line, Rectangle<float> plot, float baseline)
{
    auto area = line;
    const auto bounds = line.getBounds();
    area.lineTo (bounds.getRight(), baseline);
    area.lineTo (bounds.getX(), baseline);
    area.closeSubPath();
    juce::ignoreUnused (plot);
    return area;
}

void strokeMain (Graphics& g, const Path& p, Colour colour, float thickness = 5.0f)
{
    g.setColour (colour);
    g.strokePath (p, juce::PathStrokeType (thickness, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
}

// Logarithmic frequency axis from 20 Hz to 20 kHz.
float frequencyToX (float hz) { return std::log10 (hz / 20.0f) / 3.0f; }
float xToFrequency (float x) { return 20.0f * std::pow (10.0f, 3.0f * x); }

void frequencyTicks (Graphics& g, Rectangle<float> plot, const Ink& ink)
{
    const std::pair<float, const char*> ticks[] = {
        {20.0f, "20"}, {100.0f, "100"}, {1000.0f, "1k"}, {10000.0f, "10k"}, {20000.0f, "20k"}};
    for (auto [hz, name] : ticks)
    {
        const auto x = plot.getX() + frequencyToX (hz) * plot.getWidth();
        g.setColour (ink.line);
        g.drawLine (x, plot.getBottom(), x, plot.getBottom() + 10.0f, 3.0f);
        text (g, name, {x - 40.0f, plot.getBottom() + 10.0f, 80.0f, 26.0f}, 20.0f, Justification::centred, ink.soft(),
              false);
    }
}

//==============================================================================
void bassBoost (Image& image, bool white)
{
    Graphics g (image);
    const auto ink = inkFor (white);
    const Rectangle<float> plot (110.0f, 86.0f, 1040.0f, 360.0f);
    text (g, "BASS BOOST", {20.0f, 14.0f, 600.0f, 44.0f}, 36.0f, Justification::centredLeft, ink.line);
    axes (g, plot, ink, "FREQUENCY (Hz)", "LEVEL (dB)");
    frequencyTicks (g, plot, ink);

    const auto flat = 0.3f;
    const auto corner = frequencyToX (220.0f);
    auto shelf = [=] (float boost)
    {
        return [=] (float x)
        {
            const auto ratio = xToFrequency (x) / xToFrequency (corner);
            return flat + boost / (1.0f + ratio * ratio);
        };
    };

    dashed (g,
            {plot.getX(), plot.getBottom() - flat * plot.getHeight(), plot.getRight(),
             plot.getBottom() - flat * plot.getHeight()},
            2.5f, ink.soft());
    text (g, "0 dB", {plot.getRight() - 110.0f, plot.getBottom() - flat * plot.getHeight() - 34.0f, 100.0f, 28.0f},
          22.0f, Justification::centredRight, ink.soft());

    for (auto boost : {0.2f, 0.4f})
        strokeMain (g, curve (plot, shelf (boost)), ink.soft(), 2.5f);

    auto main = curve (plot, shelf (0.62f));
    g.setColour (ink.faint());
    g.fillPath (underCurve (main, plot, plot.getBottom() - flat * plot.getHeight()));
    strokeMain (g, main, ink.line);

    // BASS FREQ: where the shelf is half way up.
    const auto cornerX = plot.getX() + corner * plot.getWidth();
    dashed (g, {cornerX, plot.getY(), cornerX, plot.getBottom()}, 3.0f, ink.line);
    text (g, "BASS FREQ", {cornerX + 14.0f, plot.getY() - 4.0f, 260.0f, 32.0f}, 26.0f, Justification::centredLeft,
          ink.line);

    const auto arrowX = plot.getX() + 0.06f * plot.getWidth();
    doubleArrow (g, {arrowX, plot.getBottom() - flat * plot.getHeight() - 4.0f},
                 {arrowX, plot.getBottom() - (flat + 0.6f) * plot.getHeight() + 4.0f}, 4.0f, ink.line);
    text (g, "BOOST", {arrowX + 14.0f, plot.getBottom() - (flat + 0.36f) * plot.getHeight(), 160.0f, 32.0f}, 26.0f,
          Justification::centredLeft, ink.line);
}

//==============================================================================
// Echo spikes: low diffusion keeps the echoes apart, high diffusion smears
// them into a dense wash under the same decay.
void diffusion (Image& image, bool white)
{
    Graphics g (image);
    const auto ink = inkFor (white);
    text (g, "DIFFUSION", {20.0f, 14.0f, 600.0f, 44.0f}, 36.0f, Justification::centredLeft, ink.line);

    const Rectangle<float> plots[] = {{80.0f, 130.0f, 480.0f, 320.0f}, {680.0f, 130.0f, 480.0f, 320.0f}};
    const char* titles[] = {"LOW DIFFUSION", "HIGH DIFFUSION"};

    for (int panel = 0; panel < 2; ++panel)
    {
        const auto plot = plots[panel];
        const bool dense = panel == 1;
        juce::Random random (7 + panel);
        text (g, titles[panel], {plot.getX(), plot.getY() - 52.0f, plot.getWidth(), 34.0f}, 26.0f,
              Justification::centred, ink.line);
        axes (g, plot, ink, "TIME", "");

        auto decay = [] (float x) { return 0.92f * std::exp (-2.6f * x); };
        auto envelope = curve (plot, decay, 0.04f, 0.98f);

        // Diffused echoes merge into a smooth wash of sound under the decay.
        if (dense)
        {
            g.setColour (ink.faint());
            g.fillPath (underCurve (envelope, plot, plot.getBottom()));
        }
        g.setColour (ink.soft());
        g.strokePath (envelope, juce::PathStrokeType (2.0f));

        g.setColour (ink.line);
        const auto count = dense ? 240 : 11;
        for (int i = 0; i < count; ++i)
        {
            const auto jitter = random.nextFloat() - 0.5f;
            const auto x = dense ? 0.04f + 0.94f * ((float) i + 0.8f * jitter + 0.5f) / (float) count
                                 : 0.05f + 0.085f * (float) i + 0.02f * jitter;
            const auto height =
                decay (x) * (dense ? 0.55f + 0.45f * random.nextFloat() : 0.9f + 0.1f * random.nextFloat());
            const auto px = plot.getX() + x * plot.getWidth();
            g.drawLine (px, plot.getBottom(), px, plot.getBottom() - height * plot.getHeight(), dense ? 1.5f : 6.0f);
        }
    }

    g.setColour (ink.line);
    g.fillPath (arrow ({590.0f, 290.0f}, {650.0f, 290.0f}, 5.0f, 22.0f));
}

//==============================================================================
// The impulse response of a room: the direct sound, the early reflections
// (their SPREAD in time, SHAPE of their levels and E LEVEL overall) and the
// diffuse tail.
void earlyReflections (Image& image, bool white)
{
    Graphics g (image);
    const auto ink = inkFor (white);
    const Rectangle<float> plot (90.0f, 120.0f, 1250.0f, 330.0f);
    text (g, "EARLY REFLECTIONS", {20.0f, 14.0f, 700.0f, 44.0f}, 36.0f, Justification::centredLeft, ink.line);
    axes (g, plot, ink, "TIME", "LEVEL");

    auto px = [&] (float x) { return plot.getX() + x * plot.getWidth(); };
    auto py = [&] (float y) { return plot.getBottom() - y * plot.getHeight(); };

    // Direct sound.
    g.setColour (ink.line);
    g.drawLine (px (0.04f), plot.getBottom(), px (0.04f), py (0.95f), 7.0f);
    text (g, "DIRECT", {px (0.04f) - 70.0f, py (0.95f) - 36.0f, 140.0f, 28.0f}, 22.0f, Justification::centred,
          ink.line);

    // Early reflections: twelve taps whose levels follow the shape.
    const auto first = 0.12f;
    const auto last = 0.48f;
    const auto level = 0.62f;
    auto shape = [&] (float x)
    {
        const auto t = (x - first) / (last - first);
        return level * (0.35f + 0.65f * std::sin (juce::MathConstants<float>::pi *
                                                  juce::jlimit (0.0f, 1.0f, t * 0.85f + 0.1f)));
    };
    dashed (g, {px (first), py (level), px (last), py (level)}, 2.0f, ink.soft());
    strokeMain (g, curve (plot, shape, first, last), ink.soft(), 3.0f);
    text (g, "SHAPE", {px (0.5f * (first + last)) - 70.0f, py (level) - 64.0f, 140.0f, 28.0f}, 22.0f,
          Justification::centred, ink.line);

    juce::Random random (1400);
    for (int i = 0; i < 12; ++i)
    {
        const auto x = first + (last - first) * ((float) i / 11.0f) +
                       (i > 0 && i < 11 ? 0.01f * (random.nextFloat() - 0.5f) : 0.0f);
        g.setColour (ink.line);
        g.drawLine (px (x), plot.getBottom(), px (x), py (shape (x) * (0.85f + 0.15f * random.nextFloat())), 5.0f);
    }

    // SPREAD: how far apart in time the reflections lie.
    const auto spreadY = py (0.92f);
    doubleArrow (g, {px (first), spreadY}, {px (last), spreadY}, 3.5f, ink.line);
    g.setColour (ink.line);
    g.drawLine (px (first), spreadY - 14.0f, px (first), spreadY + 14.0f, 2.5f);
    g.drawLine (px (last), spreadY - 14.0f, px (last), spreadY + 14.0f, 2.5f);
    text (g, "SPREAD", {px (0.5f * (first + last)) - 80.0f, spreadY - 42.0f, 160.0f, 30.0f}, 24.0f,
          Justification::centred, ink.line);

    // E LEVEL: the level of the reflections as a whole.
    const auto levelX = px (last + 0.035f);
    doubleArrow (g, {levelX, plot.getBottom() - 3.0f}, {levelX, py (level) + 3.0f}, 3.5f, ink.line);
    text (g, "E LEVEL", {levelX + 12.0f, py (level * 0.5f) - 15.0f, 140.0f, 30.0f}, 24.0f, Justification::centredLeft,
          ink.line);

    // The diffuse reverb tail after the reflections.
    const auto tailStart = 0.6f;
    auto tail = [&] (float x) { return 0.38f * std::exp (-4.0f * (x - tailStart)); };
    g.setColour (ink.line);
    for (int i = 0; i < 160; ++i)
    {
        const auto x = tailStart + 0.38f * random.nextFloat();
        g.drawLine (px (x), plot.getBottom(), px (x), py (tail (x) * (0.3f + 0.7f * random.nextFloat())), 2.0f);
    }
    strokeMain (g, curve (plot, tail, tailStart, 0.98f), ink.soft(), 2.0f);
    text (g, "REVERB TAIL", {px (0.66f), py (0.5f), 260.0f, 30.0f}, 24.0f, Justification::centredLeft, ink.line);
}

//==============================================================================
// Frequency responses of the low-pass and high-pass filters with their cutoff.
void passFilter (Image& image, bool white)
{
    Graphics g (image);
    const auto ink = inkFor (white);
    text (g, "PASS FILTERS", {20.0f, 14.0f, 600.0f, 44.0f}, 36.0f, Justification::centredLeft, ink.line);

    const Rectangle<float> plots[] = {{90.0f, 130.0f, 470.0f, 300.0f}, {700.0f, 130.0f, 470.0f, 300.0f}};
    const char* titles[] = {"LOW-PASS (LPF)", "HIGH-PASS (HPF)"};
    const float cutoffs[] = {0.62f, 0.38f};

    for (int panel = 0; panel < 2; ++panel)
    {
        const auto plot = plots[panel];
        const auto cutoff = cutoffs[panel];
        const bool lowPass = panel == 0;
        text (g, titles[panel], {plot.getX(), plot.getY() - 56.0f, plot.getWidth(), 34.0f}, 26.0f,
              Justification::centred, ink.line);
        axes (g, plot, ink, "FREQUENCY", panel == 0 ? "LEVEL" : "");

        auto response = [=] (float x)
        {
            const auto octaves = (x - cutoff) * 10.0f; // the axis spans ten octaves
            const auto ratio = std::pow (2.0f, lowPass ? octaves : -octaves);
            const auto gain = 1.0f / std::sqrt (1.0f + std::pow (ratio, 4.0f)); // 12 dB per octave
            return juce::jmax (0.0f, 0.8f + 20.0f * std::log10 (gain) / 60.0f);
        };
        auto line = curve (plot, response);
        g.setColour (ink.faint());
        g.fillPath (underCurve (line, plot, plot.getBottom()));
        strokeMain (g, line, ink.line);

        const auto cx = plot.getX() + cutoff * plot.getWidth();
        dashed (g, {cx, plot.getY() - 4.0f, cx, plot.getBottom()}, 3.0f, ink.line);
        text (g, "CUTOFF", {cx - 80.0f, plot.getBottom() + 6.0f, 160.0f, 28.0f}, 22.0f, Justification::centred,
              ink.line);

        const auto passX = lowPass ? plot.getX() + 0.25f * plot.getWidth() : plot.getX() + 0.78f * plot.getWidth();
        const auto stopX = lowPass ? plot.getX() + 0.9f * plot.getWidth() : plot.getX() + 0.1f * plot.getWidth();
        text (g, "PASS", {passX - 70.0f, plot.getY() + 0.04f * plot.getHeight(), 140.0f, 30.0f}, 24.0f,
              Justification::centred, ink.line);
        text (g, "CUT", {stopX - 60.0f, plot.getY() + 0.2f * plot.getHeight(), 120.0f, 30.0f}, 24.0f,
              Justification::centred, ink.soft());
    }
}

//==============================================================================
// A triggered flange: each note restarts a one-shot sweep of the delay time
// that rises over ATTACK and falls back over RELEASE.
void triggeredFlange (Image& image, bool white)
{
    Graphics g (image);
    const auto ink = inkFor (white);
    const Rectangle<float> plot (90.0f, 110.0f, 570.0f, 300.0f);
    text (g, "TRIGGERED FLANGE", {20.0f, 14.0f, 660.0f, 44.0f}, 34.0f, Justification::centredLeft, ink.line);
    axes (g, plot, ink, "TIME", "DELAY TIME");

    const auto trig = 0.08f;
    const auto peak = 0.34f;
    const auto end = 0.9f;
    auto sweep = [=] (float x)
    {
        if (x < trig)
            return 0.08f;
        if (x < peak)
            return 0.08f + 0.8f * std::sin (juce::MathConstants<float>::halfPi * (x - trig) / (peak - trig));
        if (x < end)
            return 0.08f +
                   0.8f * std::exp (-4.0f * (x - peak) / (end - peak)) * (1.0f - (x - peak) / (end - peak) * 0.02f);
        return 0.08f + 0.8f * std::exp (-4.0f);
    };
    auto line = curve (plot, sweep);
    g.setColour (ink.faint());
    g.fillPath (underCurve (line, plot, plot.getBottom()));
    strokeMain (g, line, ink.line);

    auto px = [&] (float x) { return plot.getX() + x * plot.getWidth(); };

    // The trigger: a note starts the sweep.
    const auto tx = px (trig);
    dashed (g, {tx, plot.getY() - 10.0f, tx, plot.getBottom()}, 3.0f, ink.line);
    g.setColour (ink.line);
    g.fillPath (arrow ({tx, plot.getBottom() + 78.0f}, {tx, plot.getBottom() + 6.0f}, 5.0f, 20.0f));
    text (g, "TRIG (NOTE ON)", {tx + 12.0f, plot.getBottom() + 46.0f, 260.0f, 30.0f}, 22.0f, Justification::centredLeft,
          ink.line);

    const auto bracketY = plot.getY() - 18.0f;
    doubleArrow (g, {tx, bracketY}, {px (peak), bracketY}, 3.0f, ink.line);
    doubleArrow (g, {px (peak), bracketY}, {px (end), bracketY}, 3.0f, ink.line);
    text (g, "ATTACK", {tx, bracketY - 36.0f, px (peak) - tx, 30.0f}, 22.0f, Justification::centred, ink.line);
    text (g, "RELEASE", {px (peak), bracketY - 36.0f, px (end) - px (peak), 30.0f}, 22.0f, Justification::centred,
          ink.line);
    dashed (g, {px (peak), bracketY, px (peak), plot.getBottom() - sweep (peak) * plot.getHeight()}, 2.0f, ink.soft());
}

//==============================================================================
// Chorus and flange as a signal flow: the input is mixed with a copy through a
// delay whose time an LFO sweeps (RATE, DEPTH); feeding the delay back into
// itself turns the chorus into a flanger.
void chorusFlange (Image& image, bool white)
{
    Graphics g (image);
    const auto ink = inkFor (white);
    text (g, "CHORUS / FLANGE", {20.0f, 14.0f, 700.0f, 44.0f}, 34.0f, Justification::centredLeft, ink.line);

    auto box = [&] (Rectangle<float> r, const juce::String& label)
    {
        g.setColour (ink.faint());
        g.fillRoundedRectangle (r, 10.0f);
        g.setColour (ink.line);
        g.drawRoundedRectangle (r, 10.0f, 4.0f);
        if (label.isNotEmpty())
            text (g, label, r.reduced (6.0f), 26.0f, Justification::centred, ink.line);
    };
    auto wire = [&] (Point<float> a, Point<float> b, bool withHead)
    {
        g.setColour (ink.line);
        if (withHead)
            g.fillPath (arrow (a, b, 4.0f, 20.0f));
        else
            g.drawLine ({a, b}, 4.0f);
    };

    const auto mainY = 270.0f;
    const Rectangle<float> delay (330.0f, mainY - 50.0f, 210.0f, 100.0f);
    const Point<float> mix (700.0f, mainY);
    const Rectangle<float> lfo (360.0f, 400.0f, 150.0f, 90.0f);

    text (g, "IN", {20.0f, mainY - 20.0f, 70.0f, 40.0f}, 28.0f, Justification::centred, ink.line);
    text (g, "OUT", {800.0f, mainY - 20.0f, 80.0f, 40.0f}, 28.0f, Justification::centred, ink.line);

    const Point<float> split (150.0f, mainY);
    wire ({90.0f, mainY}, split, false);
    g.fillEllipse (Rectangle<float> (14.0f, 14.0f).withCentre (split));

    // Dry path over the top.
    wire (split, {split.x, 120.0f}, false);
    wire ({split.x, 120.0f}, {mix.x, 120.0f}, false);
    wire ({mix.x, 120.0f}, mix.translated (0.0f, -34.0f), true);
    text (g, "DRY", {380.0f, 82.0f, 110.0f, 32.0f}, 24.0f, Justification::centred, ink.soft());

    // Wet path through the delay.
    const Point<float> sum (250.0f, mainY);
    wire (split, sum.translated (-22.0f, 0.0f), true);
    g.setColour (ink.line);
    g.drawEllipse (Rectangle<float> (44.0f, 44.0f).withCentre (sum), 4.0f);
    text (g, "+", Rectangle<float> (44.0f, 44.0f).withCentre (sum), 34.0f, Justification::centred, ink.line);
    wire (sum.translated (22.0f, 0.0f), {delay.getX(), mainY}, true);
    box (delay, "DELAY");
    wire ({delay.getRight(), mainY}, mix.translated (-34.0f, 0.0f), true);

    g.setColour (ink.line);
    g.drawEllipse (Rectangle<float> (68.0f, 68.0f).withCentre (mix), 4.0f);
    text (g, "MIX", Rectangle<float> (68.0f, 68.0f).withCentre (mix), 22.0f, Justification::centred, ink.line);
    wire (mix.translated (34.0f, 0.0f), {800.0f, mainY}, true);

    // Feedback loop: from after the delay back into the summing point.
    const auto tapX = 600.0f;
    const auto loopY = 190.0f;
    g.fillEllipse (Rectangle<float> (14.0f, 14.0f).withCentre ({tapX, mainY}));
    wire ({tapX, mainY}, {tapX, loopY}, false);
    wire ({tapX, loopY}, {sum.x, loopY}, false);
    wire ({sum.x, loopY}, sum.translated (0.0f, -22.0f), true);
    text (g, "FEEDBACK (FLANGE)", {280.0f, loopY - 38.0f, 320.0f, 30.0f}, 22.0f, Justification::centred, ink.line);

    // The LFO sweeping the delay time.
    box (lfo, "");
    Path wave;
    for (int i = 0; i <= 100; ++i)
    {
        const auto t = (float) i / 100.0f;
        const Point<float> pt (lfo.getX() + 18.0f + t * (lfo.getWidth() - 36.0f),
                               lfo.getCentreY() + 14.0f - 18.0f * std::sin (t * juce::MathConstants<float>::twoPi));
        if (i == 0)
            wave.startNewSubPath (pt);
        else
            wave.lineTo (pt);
    }
    strokeMain (g, wave, ink.line, 4.0f);
    text (g, "LFO", {lfo.getX(), lfo.getY() + 2.0f, lfo.getWidth(), 26.0f}, 20.0f, Justification::centred, ink.line);
    wire ({lfo.getCentreX(), lfo.getY()}, {lfo.getCentreX(), delay.getBottom()}, true);
    text (g, "RATE", {lfo.getRight() + 16.0f, lfo.getY() + 4.0f, 200.0f, 30.0f}, 24.0f, Justification::centredLeft,
          ink.line);
    text (g, "DEPTH", {lfo.getRight() + 16.0f, lfo.getY() + 44.0f, 200.0f, 30.0f}, 24.0f, Justification::centredLeft,
          ink.line);
    text (g, "sweeps the delay time", {40.0f, lfo.getY() + 24.0f, 300.0f, 30.0f}, 20.0f, Justification::centredRight,
          ink.soft(), false);
}

void bassBoostPlain (Image& i) { bassBoost (i, false); }
void bassBoostWhite (Image& i) { bassBoost (i, true); }
void diffusionPlain (Image& i) { diffusion (i, false); }
void diffusionWhite (Image& i) { diffusion (i, true); }
void earlyReflectionsPlain (Image& i) { earlyReflections (i, false); }
void earlyReflectionsWhite (Image& i) { earlyReflections (i, true); }
void passFilterPlain (Image& i) { passFilter (i, false); }
void passFilterWhite (Image& i) { passFilter (i, true); }
void triggeredFlangePlain (Image& i) { triggeredFlange (i, false); }
void triggeredFlangeWhite (Image& i) { triggeredFlange (i, true); }
void chorusFlangePlain (Image& i) { chorusFlange (i, false); }
void chorusFlangeWhite (Image& i) { chorusFlange (i, true); }
} // namespace

const std::vector<ImageSpec>& helpDiagrams()
{
    static const std::vector<ImageSpec> images{
        {"ParameterHelpBassBoost.png", 1222, 548, false, bassBoostPlain},
        {"ParameterHelpBassBoostWhite.png", 1222, 548, false, bassBoostWhite},
        {"ParameterHelpDiffusion.png", 1222, 548, false, diffusionPlain},
        {"ParameterHelpDiffusionWhite.png", 1222, 548, false, diffusionWhite},
        {"ParameterHelpEarlyReflections.png", 1400, 548, false, earlyReflectionsPlain},
        {"ParameterHelpEarlyReflectionsWhite.png", 1400, 548, false, earlyReflectionsWhite},
        {"ParameterHelpPassFilter.png", 1222, 548, false, passFilterPlain},
        {"ParameterHelpPassFilterWhite.png", 1222, 548, false, passFilterWhite},
        {"ParameterHelpTriggeredFlange.png", 697, 548, false, triggeredFlangePlain},
        {"ParameterHelpTriggeredFlangeWhite.png", 697, 548, false, triggeredFlangeWhite},
        {"ParameterHelpChorusFlange.png", 894, 533, false, chorusFlangePlain},
        {"ParameterHelpChorusFlangeWhite.png", 894, 533, false, chorusFlangeWhite},
    };
    return images;
}
} // namespace Artwork
