/*
 * Paints six explanatory diagrams, each in a dark and a white version, and lists them as recipes
 * for the generator's main loop. A diagram function takes the blank image and a colour flag, turns
 * the flag into an Ink, and lays out axes, curves and labels at fixed pixel positions through the
 * small helpers at the top. Curves are written as functions over a 0..1 plot and turned into
 * pixels by curve() or by local px/py lambdas. Later drawing covers earlier drawing, so fills come
 * before the lines that bound them. The fonts must be loaded first, since text() draws with the
 * bold face.
 */
#include "ArtworkCommon.h"

// The help diagrams of the digital effects. Each is drawn twice on a clear
// ground: dark ink for the yellow-green LCD, white ink for the dark screens.
// The help popup shows them about a third of their size, so text and lines
// are drawn large.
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

constexpr float titleSize = 46.0f;
constexpr float labelSize = 40.0f;
constexpr float tickSize = 32.0f;
constexpr float mainStroke = 9.0f;
constexpr float thinStroke = 4.5f;
constexpr float arrowStroke = 6.0f;
constexpr float arrowHead = 26.0f;

// One opaque base colour and two weaker tones of it. The tones differ in alpha alone, so they
// blend with whatever ground the transparent image is later shown on.
struct Ink
{
    Colour line;

    Colour soft() const { return line.withAlpha (0.6f); }
    Colour faint() const { return line.withAlpha (0.16f); }
};

Ink inkFor (bool white) { return {white ? Colour (0xfff4f6f8) : Colour (0xff121710)}; }

void text (Graphics& g, const juce::String& s, Rectangle<float> box, float size, Justification j, Colour colour)
{
    g.setColour (colour);
    g.setFont (boldFont (size));
    g.drawFittedText (s, box.toNearestInt(), j, 1, 1.0f);
}

void title (Graphics& g, const juce::String& s, const Image& image, const Ink& ink)
{
    // The box follows the image width, less 20 px on each side, so a long title needs a wide
    // enough image.
    text (g, s, {20.0f, 8.0f, (float) image.getWidth() - 40.0f, 54.0f}, titleSize, Justification::centredLeft,
          ink.line);
}

void dashed (Graphics& g, Line<float> line, float thickness, Colour colour)
{
    // 18 px drawn, 12 px left out. The count passed to drawDashedLine must match the number of
    // entries here.
    const float pattern[] = {18.0f, 12.0f};
    g.setColour (colour);
    g.drawDashedLine (line, pattern, 2, thickness);
}

// Two arrows that start back to back at the midpoint, so the tips land exactly on a and b. Each
// half has to be longer than arrowHead for a shaft to show.
void doubleArrow (Graphics& g, Point<float> a, Point<float> b, Colour colour)
{
    g.setColour (colour);
    const auto mid = a + (b - a) * 0.5f;
    g.fillPath (arrow (mid, a, arrowStroke, arrowHead));
    g.fillPath (arrow (mid, b, arrowStroke, arrowHead));
}

// Axes with arrow heads and their names: the x name under the right end, the
// y name turned along the left side.
void axes (Graphics& g, Rectangle<float> plot, const Ink& ink, const juce::String& xLabel, const juce::String& yLabel)
{
    // Both arrows start at the plot's bottom left corner and run 20 px past its far edges, which
    // keeps the heads clear of a curve that fills the whole plot.
    g.setColour (ink.line);
    g.fillPath (arrow (plot.getBottomLeft(), plot.getTopLeft().translated (0.0f, -20.0f), arrowStroke, arrowHead));
    g.fillPath (arrow (plot.getBottomLeft(), plot.getBottomRight().translated (20.0f, 0.0f), arrowStroke, arrowHead));

    if (xLabel.isNotEmpty())
        text (g, xLabel, {plot.getRight() - 400.0f, plot.getBottom() + 44.0f, 420.0f, 44.0f}, labelSize,
              Justification::centredRight, ink.line);

    if (yLabel.isNotEmpty())
    {
        // After the turn the 44 px high box covers 14 to 58 px left of the plot, so a plot with a
        // y name needs at least 58 px of room on that side.
        const Point<float> centre (plot.getX() - 36.0f, plot.getCentreY());
        Graphics::ScopedSaveState state (g);
        // The box is laid out level around the same centre and then turned a quarter to the left,
        // so the name reads upwards. The saved state drops the rotation at the end of this block;
        // without it everything drawn afterwards would be turned too.
        g.addTransform (juce::AffineTransform::rotation (-juce::MathConstants<float>::halfPi, centre.x, centre.y));
        text (g, yLabel, Rectangle<float> (plot.getHeight() + 60.0f, 44.0f).withCentre (centre), labelSize,
              Justification::centred, ink.line);
    }
}

// A curve over the plot: x and the returned y both run 0..1 (y = 0 at the bottom).
template <typename Function>
Path curve (Rectangle<float> plot, Function&& y, float from = 0.0f, float to = 1.0f)
{
    // Samples y at 601 evenly spaced points from the first x to the last, both included. With 0.04
    // and 0.98, the middle sample (i = 300) lies at x = 0.51. Values are not clamped, so a
    // function that returns more than 1 draws above the plot.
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

Path underCurve (const Path& line, float baseline)
{
    // Works on a copy, so the caller can still stroke the open line. The path is carried on from
    // its last point, which means the line must run from left to right, as those from curve() do;
    // otherwise the closing edges would cross the shape.
    auto area = line;
    const auto bounds = line.getBounds();
    area.lineTo (bounds.getRight(), baseline);
    area.lineTo (bounds.getX(), baseline);
    area.closeSubPath();
    return area;
}

void stroke (Graphics& g, const Path& p, Colour colour, float thickness)
{
    g.setColour (colour);
    // Curved joints and round ends keep the many short segments of a sampled curve from showing
    // corners.
    g.strokePath (p, juce::PathStrokeType (thickness, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
}

//==============================================================================
// A low shelf: the boost lifts everything below BASS FREQ.
float frequencyToX (float hz) { return std::log10 (hz / 20.0f) / 3.0f; } // 20 Hz .. 20 kHz
// The inverse of frequencyToX(). The axis covers three decades, so x = 0.5 is 20 * 10^1.5, about
// 632 Hz. A change of range has to be made in both functions.
float xToFrequency (float x) { return 20.0f * std::pow (10.0f, 3.0f * x); }

void bassBoost (Image& image, bool white)
{
    Graphics g (image);
    const auto ink = inkFor (white);
    const Rectangle<float> plot (140.0f, 96.0f, 1030.0f, 324.0f);
    title (g, "BASS BOOST", image, ink);
    axes (g, plot, ink, "FREQUENCY", "LEVEL");

    // On the log axis these land at x = 0, 0.23, 0.57 and 0.90.
    const std::pair<float, const char*> ticks[] = {{20.0f, "20"}, {100.0f, "100"}, {1000.0f, "1k"}, {10000.0f, "10k"}};
    for (auto [hz, name] : ticks)
    {
        const auto x = plot.getX() + frequencyToX (hz) * plot.getWidth();
        g.setColour (ink.line);
        g.drawLine (x, plot.getBottom(), x, plot.getBottom() + 14.0f, thinStroke);
        text (g, name, {x - 60.0f, plot.getBottom() + 14.0f, 120.0f, 36.0f}, tickSize, Justification::centred,
              ink.soft());
    }

    // The 0 dB line sits a quarter of the way up. With the largest boost of 0.66 the curve stays
    // below 0.91, inside the plot.
    const auto flat = 0.25f;
    const auto flatY = plot.getBottom() - flat * plot.getHeight();
    const auto corner = frequencyToX (220.0f);
    auto shelf = [=] (float boost)
    {
        // The inner function captures by value because it is used after shelf() has returned and
        // its boost argument is gone. At the corner the ratio is 1, so half the boost remains:
        // 0.25 + 0.66 / 2 = 0.58. Far below the corner the full boost is approached, far above it
        // the curve returns to flat.
        return [=] (float x)
        {
            const auto ratio = xToFrequency (x) / xToFrequency (corner);
            return flat + boost / (1.0f + ratio * ratio);
        };
    };

    dashed (g, {plot.getX(), flatY, plot.getRight(), flatY}, thinStroke, ink.soft());
    text (g, "0 dB", {plot.getRight() - 160.0f, flatY - 50.0f, 150.0f, 44.0f}, labelSize, Justification::centredRight,
          ink.soft());

    // One third and two thirds of the main boost, drawn first so that the main curve lies over
    // them.
    for (auto boost : {0.22f, 0.44f})
        stroke (g, curve (plot, shelf (boost)), ink.soft(), thinStroke);

    auto main = curve (plot, shelf (0.66f));
    g.setColour (ink.faint());
    // The fill is closed along the 0 dB line instead of the axis, so it shows just the part added
    // by the boost.
    g.fillPath (underCurve (main, flatY));
    stroke (g, main, ink.line, mainStroke);

    const auto cornerX = plot.getX() + corner * plot.getWidth();
    dashed (g, {cornerX, plot.getY() - 10.0f, cornerX, plot.getBottom()}, arrowStroke, ink.line);
    text (g, "BASS FREQ", {cornerX + 18.0f, plot.getY() - 14.0f, 320.0f, 48.0f}, labelSize, Justification::centredLeft,
          ink.line);

    const auto arrowX = plot.getX() + 0.07f * plot.getWidth();
    // The height of the full boost, which the curve does not quite reach at x = 0.07: it runs
    // between 4 and 5 px lower there. The 12 px offset below keeps the arrow tip under the thick
    // stroke.
    const auto topY = plot.getBottom() - (flat + 0.66f) * plot.getHeight();
    doubleArrow (g, {arrowX, flatY - 6.0f}, {arrowX, topY + 12.0f}, ink.line);
    text (g, "BOOST", {arrowX + 20.0f, (flatY + topY) * 0.5f - 4.0f, 200.0f, 48.0f}, labelSize,
          Justification::centredLeft, ink.line);
}

//==============================================================================
// Echo spikes: low diffusion keeps the echoes apart, high diffusion smears
// them into a dense wash under the same decay.
void diffusion (Image& image, bool white)
{
    Graphics g (image);
    const auto ink = inkFor (white);
    title (g, "DIFFUSION", image, ink);

    // The two panels leave a gap from x = 540 to 690, which the arrow at the end of the function
    // uses.
    const Rectangle<float> plots[] = {{70.0f, 160.0f, 470.0f, 270.0f}, {690.0f, 160.0f, 470.0f, 270.0f}};
    const char* titles[] = {"LOW", "HIGH"};

    for (int panel = 0; panel < 2; ++panel)
    {
        const auto plot = plots[panel];
        const bool dense = panel == 1;
        // Fixed seeds, 7 and 8, give the dark and the white image the same echoes and make every
        // run repeat them. Adding or removing a nextFloat() call shifts all the later values in
        // that panel.
        juce::Random random (7 + panel);
        text (g, titles[panel], {plot.getX(), plot.getY() - 80.0f, plot.getWidth(), 48.0f}, labelSize,
              Justification::centred, ink.line);
        axes (g, plot, ink, "TIME", "");

        auto decay = [] (float x) { return 0.92f * std::exp (-2.6f * x); };
        // The envelope spans the same x range as the dense echoes, 0.04 to 0.98, so the wash and
        // the lines end together.
        auto envelope = curve (plot, decay, 0.04f, 0.98f);

        // Diffused echoes merge into a smooth wash of sound under the decay.
        if (dense)
        {
            g.setColour (ink.faint());
            g.fillPath (underCurve (envelope, plot.getBottom()));
        }
        stroke (g, envelope, ink.soft(), thinStroke);

        g.setColour (ink.line);
        const auto count = dense ? 130 : 9;
        for (int i = 0; i < count; ++i)
        {
            const auto jitter = random.nextFloat() - 0.5f;
            // Jitter runs from -0.5 to just under 0.5. A dense echo therefore stays between 0.1
            // and 0.9 of its own slot, about 3.4 px wide, and the echoes keep their order. The
            // sparse ones stand 0.105 apart, about 49 px, and move by at most 0.01.
            const auto x = dense ? 0.04f + 0.94f * ((float) i + 0.8f * jitter + 0.5f) / (float) count
                                 : 0.05f + 0.105f * (float) i + 0.02f * jitter;
            // The random factor never exceeds 1, so no echo rises above the envelope. Dense echoes
            // vary between 55 and 100 percent of it, sparse ones between 90 and 100.
            const auto height =
                decay (x) * (dense ? 0.55f + 0.45f * random.nextFloat() : 0.9f + 0.1f * random.nextFloat());
            const auto px = plot.getX() + x * plot.getWidth();
            g.drawLine (px, plot.getBottom(), px, plot.getBottom() - height * plot.getHeight(), dense ? 3.0f : 10.0f);
        }
    }

    g.setColour (ink.line);
    g.fillPath (arrow ({572.0f, 295.0f}, {655.0f, 295.0f}, 8.0f, 30.0f));
}

//==============================================================================
// The impulse response of a room: the direct sound, the early reflections
// (their SPREAD in time, the SHAPE of their levels and their overall LEVEL)
// and the diffuse tail.
void earlyReflections (Image& image, bool white)
{
    Graphics g (image);
    const auto ink = inkFor (white);
    const Rectangle<float> plot (110.0f, 150.0f, 1250.0f, 280.0f);
    title (g, "EARLY REFLECTIONS", image, ink);
    axes (g, plot, ink, "TIME", "");

    // Plot coordinates to pixels, with y counted upwards from the axis. The lambdas refer to the
    // local plot and must not outlive this function.
    auto px = [&] (float x) { return plot.getX() + x * plot.getWidth(); };
    auto py = [&] (float y) { return plot.getBottom() - y * plot.getHeight(); };

    g.setColour (ink.line);
    g.drawLine (px (0.08f), plot.getBottom(), px (0.08f), py (0.9f), 12.0f);
    text (g, "DIRECT", {px (0.08f) - 100.0f, py (0.9f) - 52.0f, 200.0f, 46.0f}, labelSize, Justification::centred,
          ink.line);

    // Early reflections: ten taps whose levels follow the shape.
    const auto first = 0.15f;
    const auto last = 0.5f;
    const auto level = 0.66f;
    auto shape = [&] (float x)
    {
        // t runs from 0 at the first tap to 1 at the last. The sine's argument then goes from 0.1
        // to 0.95 of pi, so the taps start at about 0.36, reach the full 0.66 just before the
        // middle and end near 0.30.
        const auto t = (x - first) / (last - first);
        return level * (0.35f + 0.65f * std::sin (juce::MathConstants<float>::pi *
                                                  juce::jlimit (0.0f, 1.0f, t * 0.85f + 0.1f)));
    };
    dashed (g, {px (first), py (level), px (last), py (level)}, thinStroke, ink.soft());
    stroke (g, curve (plot, shape, first, last), ink.soft(), thinStroke);

    // A single generator feeds both the taps and the tail further down, so a change to the number
    // of draws in the tap loop also changes the tail.
    juce::Random random (1400);
    g.setColour (ink.line);
    for (int i = 0; i < 10; ++i)
    {
        // The first and last taps get no jitter, because the SPREAD arrow and its end marks are
        // drawn at exactly these two places. The others move by up to 0.005, well under the tap
        // distance of 0.039.
        const auto x =
            first + (last - first) * ((float) i / 9.0f) + (i > 0 && i < 9 ? 0.01f * (random.nextFloat() - 0.5f) : 0.0f);
        g.drawLine (px (x), plot.getBottom(), px (x), py (shape (x) * (0.85f + 0.15f * random.nextFloat())), 9.0f);
    }
    text (g, "SHAPE", {px (0.5f * (first + last)) - 120.0f, py (level) - 52.0f, 240.0f, 46.0f}, labelSize,
          Justification::centred, ink.line);

    // SPREAD: how far apart in time the reflections lie.
    const auto spreadY = py (1.02f);
    doubleArrow (g, {px (first), spreadY}, {px (last), spreadY}, ink.line);
    g.drawLine (px (first), spreadY - 18.0f, px (first), spreadY + 18.0f, thinStroke);
    g.drawLine (px (last), spreadY - 18.0f, px (last), spreadY + 18.0f, thinStroke);
    text (g, "SPREAD", {px (0.5f * (first + last)) - 130.0f, spreadY - 62.0f, 260.0f, 46.0f}, labelSize,
          Justification::centred, ink.line);

    // LEVEL: the level of the reflections as a whole.
    const auto levelX = px (last + 0.04f);
    doubleArrow (g, {levelX, plot.getBottom() - 4.0f}, {levelX, py (level) + 4.0f}, ink.line);
    text (g, "LEVEL", {levelX + 16.0f, py (level * 0.55f) - 23.0f, 200.0f, 46.0f}, labelSize,
          Justification::centredLeft, ink.line);

    // The diffuse reverb tail after the reflections.
    const auto tailStart = 0.68f;
    auto tail = [&] (float x) { return 0.36f * std::exp (-4.0f * (x - tailStart)); };
    g.setColour (ink.line);
    for (int i = 0; i < 90; ++i)
    {
        // One line in each of 90 equal slots, at a random place within it. The slots run from 0.68
        // to 0.98, the same range as the outline drawn after the loop.
        const auto x = tailStart + 0.3f * ((float) i + random.nextFloat()) / 90.0f;
        g.drawLine (px (x), plot.getBottom(), px (x), py (tail (x) * (0.4f + 0.6f * random.nextFloat())), 3.0f);
    }
    stroke (g, curve (plot, tail, tailStart, 0.98f), ink.soft(), thinStroke);
    text (g, "TAIL", {px (tailStart), py (0.36f) - 56.0f, 200.0f, 46.0f}, labelSize, Justification::centredLeft,
          ink.line);
}

//==============================================================================
// Frequency responses of the low-pass and high-pass filters with their cutoff.
void passFilter (Image& image, bool white)
{
    Graphics g (image);
    const auto ink = inkFor (white);
    title (g, "PASS FILTERS", image, ink);

    // These three arrays are read with the same panel index: 0 is the low-pass and 1 the
    // high-pass.
    const Rectangle<float> plots[] = {{100.0f, 170.0f, 460.0f, 250.0f}, {720.0f, 170.0f, 460.0f, 250.0f}};
    const char* titles[] = {"LOW-PASS", "HIGH-PASS"};
    const float cutoffs[] = {0.6f, 0.4f};

    for (int panel = 0; panel < 2; ++panel)
    {
        const auto plot = plots[panel];
        const auto cutoff = cutoffs[panel];
        const bool lowPass = panel == 0;
        text (g, titles[panel], {plot.getX(), plot.getY() - 96.0f, plot.getWidth(), 48.0f}, labelSize,
              Justification::centred, ink.line);
        axes (g, plot, ink, "FREQUENCY", "");

        // 12 dB per octave beyond the cutoff; the axis spans ten octaves and
        // the plot 60 dB.
        auto response = [=] (float x)
        {
            // A step of 0.1 in x is one octave, counted from the cutoff.
            const auto octaves = (x - cutoff) * 10.0f;
            // Flipping the sign mirrors the curve: the ratio grows above the cutoff for the
            // low-pass and below it for the high-pass.
            const auto ratio = std::pow (2.0f, lowPass ? octaves : -octaves);
            // At the cutoff the ratio is 1 and the gain 0.707, or -3 dB. One octave beyond it, the
            // gain is 1 / sqrt (17), about -12.3 dB.
            const auto gain = 1.0f / std::sqrt (1.0f + std::pow (ratio, 4.0f));
            // 0 dB lies at 0.8 of the height, so the curve meets the axis at -48 dB and is held
            // there. At the right end of the low-pass, four octaves out, the gain is about -48.2
            // dB and would otherwise fall just below the axis.
            return juce::jmax (0.0f, 0.8f + 20.0f * std::log10 (gain) / 60.0f);
        };
        auto line = curve (plot, response);
        g.setColour (ink.faint());
        g.fillPath (underCurve (line, plot.getBottom()));
        stroke (g, line, ink.line, mainStroke);

        const auto cx = plot.getX() + cutoff * plot.getWidth();
        dashed (g, {cx, plot.getY() - 40.0f, cx, plot.getBottom()}, arrowStroke, ink.line);
        // Sits in the strip between the axis and the FREQUENCY name, which starts 44 px below the
        // plot.
        text (g, "CUTOFF", {cx - 130.0f, plot.getBottom() + 6.0f, 260.0f, 44.0f}, 34.0f, Justification::centred,
              ink.line);

        // PASS is placed under the flat part of the curve, inside the fill, and CUT over the
        // falling part, so both sides swap with the filter type.
        const auto passX = plot.getX() + (lowPass ? 0.24f : 0.78f) * plot.getWidth();
        const auto cutX = plot.getX() + (lowPass ? 0.86f : 0.14f) * plot.getWidth();
        text (g, "PASS", {passX - 90.0f, plot.getY() + 0.3f * plot.getHeight(), 180.0f, 46.0f}, labelSize,
              Justification::centred, ink.line);
        text (g, "CUT", {cutX - 70.0f, plot.getY() + 0.12f * plot.getHeight(), 140.0f, 46.0f}, labelSize,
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
    const Rectangle<float> plot (100.0f, 170.0f, 560.0f, 240.0f);
    title (g, "TRIGGERED FLANGE", image, ink);
    axes (g, plot, ink, "TIME", "DELAY");

    const auto trig = 0.08f;
    const auto peak = 0.36f;
    const auto end = 0.92f;
    // Three pieces that meet without a jump: rest at 0.08, a quarter sine up to 0.92 at the peak,
    // then an exponential fall. The 0.08 used here is a height; that it equals trig, a time, has
    // no meaning for the code.
    auto sweep = [=] (float x)
    {
        if (x < trig)
            return 0.08f;
        if (x < peak)
            return 0.08f + 0.84f * std::sin (juce::MathConstants<float>::halfPi * (x - trig) / (peak - trig));
        // The limit holds the curve at its last value beyond the end: 0.08 + 0.84 * exp (-4),
        // about 0.095. It comes close to the rest level without reaching it.
        return 0.08f + 0.84f * std::exp (-4.0f * juce::jmin (1.0f, (x - peak) / (end - peak)));
    };
    auto line = curve (plot, sweep);
    g.setColour (ink.faint());
    g.fillPath (underCurve (line, plot.getBottom()));
    stroke (g, line, ink.line, mainStroke);

    auto px = [&] (float x) { return plot.getX() + x * plot.getWidth(); };

    // The trigger: a note starts the sweep.
    const auto tx = px (trig);
    dashed (g, {tx, plot.getY() - 40.0f, tx, plot.getBottom()}, thinStroke, ink.line);
    g.setColour (ink.line);
    // Points upwards from below the axis and stops 8 px short of it.
    g.fillPath (arrow ({tx, plot.getBottom() + 110.0f}, {tx, plot.getBottom() + 8.0f}, 8.0f, 30.0f));
    text (g, "TRIG", {tx + 18.0f, plot.getBottom() + 58.0f, 200.0f, 46.0f}, labelSize, Justification::centredLeft,
          ink.line);

    const auto bracketY = plot.getY() - 30.0f;
    // The two arrows share the point at the peak, so moving peak shifts time from one phase to the
    // other.
    doubleArrow (g, {tx, bracketY}, {px (peak), bracketY}, ink.line);
    doubleArrow (g, {px (peak), bracketY}, {px (end), bracketY}, ink.line);
    // The attack bracket is about 157 px wide. Its box gets 20 px more on each side because text()
    // shortens a word that does not fit.
    text (g, "ATTACK", {tx - 20.0f, bracketY - 58.0f, px (peak) - tx + 40.0f, 46.0f}, 34.0f, Justification::centred,
          ink.line);
    text (g, "RELEASE", {px (peak), bracketY - 58.0f, px (end) - px (peak), 46.0f}, 34.0f, Justification::centred,
          ink.line);
    // The lower end comes from sweep() itself, so the line still meets the curve when the levels
    // change.
    dashed (g, {px (peak), bracketY, px (peak), plot.getBottom() - sweep (peak) * plot.getHeight()}, thinStroke,
            ink.soft());
}

//==============================================================================
// Chorus and flange as a signal flow: the input is mixed with a copy through a
// delay whose time an LFO sweeps (RATE, DEPTH); feeding the delay back into
// itself turns the chorus into a flanger.
void chorusFlange (Image& image, bool white)
{
    Graphics g (image);
    const auto ink = inkFor (white);
    title (g, "CHORUS / FLANGE", image, ink);

    // Draws one straight piece of a connection. Bends are made of several calls, with a head on
    // the last piece to show the direction of flow.
    auto wire = [&] (Point<float> a, Point<float> b, bool withHead)
    {
        g.setColour (ink.line);
        if (withHead)
            g.fillPath (arrow (a, b, arrowStroke, arrowHead));
        else
            g.drawLine ({a, b}, arrowStroke);
    };
    auto node = [&] (Point<float> p)
    {
        g.setColour (ink.line);
        g.fillEllipse (Rectangle<float> (20.0f, 20.0f).withCentre (p));
    };

    // Three rows carry the drawing: the main line, the feedback loop above it and the dry path on
    // top. Blocks and circles are centred on the main line, so moving mainY takes them along,
    // while the LFO box has its own fixed position.
    const auto mainY = 290.0f;
    const auto dryY = 100.0f;
    const auto loopY = 200.0f;
    const Rectangle<float> delay (300.0f, mainY - 55.0f, 230.0f, 110.0f);
    const Point<float> split (120.0f, mainY);
    const Point<float> sum (220.0f, mainY);
    const Point<float> tap (600.0f, mainY);
    const Point<float> mix (700.0f, mainY);
    // Wires to and from the circles are shortened by these radii, so that arrow tips end on the
    // outline instead of in the centre.
    const auto sumRadius = 28.0f;
    const auto mixRadius = 46.0f;
    const Rectangle<float> lfo (330.0f, 410.0f, 170.0f, 105.0f);

    text (g, "IN", {0.0f, mainY - 24.0f, 70.0f, 48.0f}, labelSize, Justification::centred, ink.line);
    wire ({68.0f, mainY}, split, false);
    node (split);

    // Dry path over the top.
    wire (split, {split.x, dryY}, false);
    // Left to right along the top row; the next piece then drops to the upper edge of the mix
    // circle at y = 290 - 46 = 244.
    wire ({split.x, dryY}, {mix.x, dryY}, false);
    wire ({mix.x, dryY}, mix.translated (0.0f, -mixRadius), true);
    text (g, "DRY", {mix.x + 14.0f, dryY - 4.0f, 120.0f, 48.0f}, labelSize, Justification::centredLeft, ink.soft());

    // Wet path through the delay.
    wire (split, sum.translated (-sumRadius, 0.0f), true);
    g.setColour (ink.line);
    g.drawEllipse (Rectangle<float> (sumRadius * 2.0f, sumRadius * 2.0f).withCentre (sum), arrowStroke);
    text (g, "+", Rectangle<float> (sumRadius * 2.0f, sumRadius * 2.0f).withCentre (sum), 48.0f, Justification::centred,
          ink.line);
    wire (sum.translated (sumRadius, 0.0f), {delay.getX(), mainY}, true);

    // Fill, outline, then name: in another order the tint would lie over the line or the text.
    g.setColour (ink.faint());
    g.fillRoundedRectangle (delay, 12.0f);
    g.setColour (ink.line);
    g.drawRoundedRectangle (delay, 12.0f, arrowStroke);
    text (g, "DELAY", delay, labelSize, Justification::centred, ink.line);

    // This wire passes straight through the tap point at x = 600, and the dot drawn on it marks
    // where the feedback branches off.
    wire ({delay.getRight(), mainY}, mix.translated (-mixRadius, 0.0f), true);
    node (tap);
    g.setColour (ink.line);
    g.drawEllipse (Rectangle<float> (mixRadius * 2.0f, mixRadius * 2.0f).withCentre (mix), arrowStroke);
    text (g, "MIX", Rectangle<float> (mixRadius * 2.0f, mixRadius * 2.0f).withCentre (mix), 30.0f,
          Justification::centred, ink.line);
    wire (mix.translated (mixRadius, 0.0f), {790.0f, mainY}, true);
    text (g, "OUT", {792.0f, mainY - 24.0f, 100.0f, 48.0f}, 36.0f, Justification::centred, ink.line);

    // Feedback loop: from after the delay back into the summing point.
    wire (tap, {tap.x, loopY}, false);
    // Runs from right to left, against the main signal, and then down into the top of the summing
    // circle.
    wire ({tap.x, loopY}, {sum.x, loopY}, false);
    wire ({sum.x, loopY}, sum.translated (0.0f, -sumRadius), true);
    text (g, "FEEDBACK", {sum.x + 20.0f, loopY - 50.0f, tap.x - sum.x - 40.0f, 46.0f}, 36.0f, Justification::centred,
          ink.line);

    // The LFO sweeping the delay time.
    g.setColour (ink.faint());
    g.fillRoundedRectangle (lfo, 12.0f);
    g.setColour (ink.line);
    g.drawRoundedRectangle (lfo, 12.0f, arrowStroke);
    // One full sine cycle in 101 points, with 22 px left free at each side of the box. The sine is
    // subtracted because pixel y grows downwards, so the wave rises first. Its 28 px swing fits
    // the box, which has about 52 px above and below its centre.
    Path wave;
    for (int i = 0; i <= 100; ++i)
    {
        const auto t = (float) i / 100.0f;
        const Point<float> pt (lfo.getX() + 22.0f + t * (lfo.getWidth() - 44.0f),
                               lfo.getCentreY() - 28.0f * std::sin (t * juce::MathConstants<float>::twoPi));
        if (i == 0)
            wave.startNewSubPath (pt);
        else
            wave.lineTo (pt);
    }
    stroke (g, wave, ink.line, arrowStroke);
    text (g, "LFO", {lfo.getX() - 130.0f, lfo.getCentreY() - 24.0f, 110.0f, 48.0f}, labelSize,
          Justification::centredRight, ink.line);
    // The LFO box and the delay box have the same centre, x = 415, so the arrow is vertical and
    // hits the middle of the delay. Keep the two aligned when either one is moved or resized.
    wire ({lfo.getCentreX(), lfo.getY()}, {lfo.getCentreX(), delay.getBottom()}, true);
    text (g, "RATE", {lfo.getRight() + 20.0f, lfo.getY() - 2.0f, 220.0f, 46.0f}, 36.0f, Justification::centredLeft,
          ink.line);
    text (g, "DEPTH", {lfo.getRight() + 20.0f, lfo.getY() + 52.0f, 220.0f, 46.0f}, 36.0f, Justification::centredLeft,
          ink.line);
}

// ImageRecipe stores a plain function pointer that takes just the image, so the colour flag is
// fixed here by one small function for each version.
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

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference or its address.
const std::vector<ImageRecipe>& helpDiagrams()
{
    // The diagrams use fixed pixel positions, so a new size here also needs new coordinates in the
    // drawing function: the second filter plot, for example, ends at x = 1180 of 1222. False
    // selects an image with an alpha channel, which leaves the ground clear. The names matter as
    // well, since the contact sheet picks a light or dark ground from the ParameterHelp prefix and
    // the word White.
    static const std::vector<ImageRecipe> images{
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
