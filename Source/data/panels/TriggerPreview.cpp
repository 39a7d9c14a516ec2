/*
 * Produces an example curve for a modulation source, finds where it crosses a trigger level, and
 * supplies the caption, colours and layout to show it. sourceKindFor maps a source to a kind
 * number, samples runs curveValue over u from 0 to 1, and detectTriggers scans the resulting
 * array. No state is kept, so equal arguments give equal pictures. Kind numbers tie sourceKindFor,
 * isKnownKind and curveValue together, and type codes tie typeLooks, isAbsolute and detectTriggers
 * together; a change to either numbering has to reach all of its users.
 */
#include "data/panels/TriggerPreview.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace TriggerPreview
{
namespace
{
constexpr double pi = 3.141592653589793;

// Smoothstep from a over d.
double smooth (double u, double a, double d)
{
    // The clamp holds the result at 0 before a and at 1 after a + d. The curve is flat at both
    // ends and passes 0.5 halfway.
    const auto s = std::clamp ((u - a) / d, 0.0, 1.0);
    return s * s * (3.0 - 2.0 * s);
}

// A start value, then each (bound, value) from U >= bound on.
double stepped (double u, double start, std::initializer_list<std::pair<double, double>> steps)
{
    // The last bound reached wins, so steps must be listed in ascending order. For kind 8, u = 0.3
    // passes 0.10 and 0.25 and gives 70.
    auto value = start;
    for (const auto& [bound, next] : steps)
        if (u >= bound)
            value = next;
    return value;
}

// Spans include their start and exclude their end, so a pulse from 0.10 to 0.14 is already off at
// 0.14.
bool inAny (double u, std::initializer_list<std::pair<double, double>> spans)
{
    for (const auto& [from, to] : spans)
        if (u >= from && u < to)
            return true;
    return false;
}

template <std::size_t N>
double byIndex (double u, int slots, const std::array<double, N>& values)
{
    // At u = 1 the product equals the slot count, one past the end; the clamp keeps it in the last
    // slot. The slot count passed in should match N, or some values are never reached or the last
    // one is stretched.
    const auto n = std::clamp ((int) std::floor (slots * u), 0, (int) N - 1);
    return values[(size_t) n];
}

double aftertouch (double u)
{
    if (u < 0.12)
        return 0.0;
    if (u < 0.27)
        return 80.0 * smooth (u, 0.12, 0.15);
    if (u < 0.42)
        return 80.0 - 25.0 * smooth (u, 0.27, 0.15);
    // Half a sine period over this span lifts the value from 55 to a peak of 90 at u = 0.50.
    if (u < 0.58)
        return 55.0 + 35.0 * std::sin (pi * (u - 0.42) / 0.16);
    if (u < 0.70)
        return 90.0 * (1.0 - smooth (u, 0.58, 0.12));
    if (u < 0.84)
        return 0.0;
    return 55.0 * smooth (u, 0.84, 0.16);
}

// Each ramp starts from the value the one before ended on: 0 up to 75, back to 0, down to -85 and
// back to 0. Changing one peak means changing it in both ramps that share it.
double pitchWheel (double u)
{
    if (u < 0.15)
        return 0.0;
    if (u < 0.30)
        return 75.0 * smooth (u, 0.15, 0.15);
    if (u < 0.43)
        return 75.0 * (1.0 - smooth (u, 0.30, 0.13));
    if (u < 0.58)
        return -85.0 * smooth (u, 0.43, 0.15);
    if (u < 0.75)
        return -85.0 * (1.0 - smooth (u, 0.58, 0.17));
    return 0.0;
}

// Every onset so far adds 45, which then decays exponentially, so close onsets pile up. At u =
// 0.28 four of them sum to about 86; at 0.85 the sum would be about 113 and is capped at 100.
double keyTriggerRate (double u)
{
    auto sum = 0.0;
    for (const auto onset : { 0.10, 0.16, 0.22, 0.28, 0.48, 0.69, 0.73, 0.77, 0.81, 0.85 })
        if (onset <= u)
            sum += 45.0 * std::exp (-(u - onset) / 0.09);
    return std::min (sum, 100.0);
}

double envelope (double u)
{
    if (u < 0.10)
        return 0.0;
    if (u < 0.25)
        return 95.0 * smooth (u, 0.10, 0.15);
    if (u < 0.42)
        return 95.0 - 35.0 * smooth (u, 0.25, 0.17);
    if (u < 0.70)
        return 60.0;
    if (u < 0.92)
        return 60.0 * (1.0 - smooth (u, 0.70, 0.22));
    return 0.0;
}

// Jumps to 80 and glides to 0, then does the same from -80. The jumps are intended steps in the
// curve, so only the glides use smooth.
double portamento (double u)
{
    if (u < 0.12)
        return 0.0;
    if (u < 0.34)
        return 80.0 * (1.0 - smooth (u, 0.12, 0.22));
    if (u < 0.52)
        return 0.0;
    if (u < 0.74)
        return -80.0 * (1.0 - smooth (u, 0.52, 0.22));
    return 0.0;
}

struct TypeLook
{
    const char* label;
    std::uint32_t colour;
};
// The index is the trigger type code, so the order is fixed by the codes that detectTriggers
// switches on. Colours are written as alpha, red, green, blue.
constexpr std::array<TypeLook, 6> typeLooks { {
    { "POS", 0xff188a38 },
    { "NEG", 0xffc33333 },
    { "BI", 0xff2469c9 },
    { "ABS POS", 0xff8844c8 },
    { "ABS NEG", 0xffd86419 },
    { "ABS BI", 0xff008da2 },
} };

bool isTypeCode (int code)
{
    return code >= 0 && code < (int) typeLooks.size();
}

// The level counts as reached by the later sample only. With level 50, 40 to 50 fires and 50 to 60
// does not, so a curve landing exactly on the level gives one crossing, not two.
bool rises (double p, double c, double level)
{
    return c > p && p < level && level <= c;
}
// Mirror of rises: with level 50, 60 to 50 fires and 50 to 40 does not.
bool falls (double p, double c, double level)
{
    return c < p && p > level && level >= c;
}
} // namespace

bool isKnownKind (int kind)
{
    // Kinds 1 to 3 are not known and, like any other stray number, are drawn as kind 5.
    return kind == 0 || (kind >= 4 && kind <= 21);
}

int drawnKind (int kind)
{
    return isKnownKind (kind) ? kind : 5;
}

double curveValue (int kind, double u)
{
    switch (drawnKind (kind))
    {
        case 0:
        {
            // Two full cycles across the picture: u = 0.125 gives t = 0.25, the first peak of 100.
            const auto t = 2.0 * u - std::floor (2.0 * u);
            return 100.0 * std::sin (2.0 * pi * t);
        }
        case 4:
            return aftertouch (u);
        case 6:
            return pitchWheel (u);
        case 7:
            return stepped (u, 0.0,
                            { { 0.10, -70.0 },
                              { 0.24, -20.0 },
                              { 0.38, 45.0 },
                              { 0.52, 90.0 },
                              { 0.68, 0.0 },
                              { 0.80, 30.0 },
                              { 0.92, 0.0 } });
        case 8:
            return stepped (u, 0.0, { { 0.10, 25.0 }, { 0.25, 70.0 }, { 0.42, 40.0 }, { 0.62, 95.0 }, { 0.82, 55.0 } });
        case 9:
            return stepped (
                u, -60.0,
                { { 0.12, -20.0 }, { 0.24, 5.0 }, { 0.36, 45.0 }, { 0.52, 80.0 }, { 0.68, 20.0 }, { 0.84, -35.0 } });
        case 10:
            return inAny (u, { { 0.08, 0.32 }, { 0.42, 0.64 }, { 0.76, 0.92 } }) ? 90.0 : 0.0;
        case 11:
            return stepped (u, 0.0,
                            { { 0.10, 20.0 },
                              { 0.22, 40.0 },
                              { 0.34, 60.0 },
                              { 0.48, 40.0 },
                              { 0.62, 80.0 },
                              { 0.78, 40.0 },
                              { 0.90, 0.0 } });
        case 12:
            return keyTriggerRate (u);
        case 13:
            return envelope (u);
        case 14:
            // Twelve equal slots: u = 0.5 falls in slot 6 and gives -90.
            return byIndex (u, 12, std::array<double, 12> { -70, 35, 85, -25, 10, 60, -90, 45, -5, 95, -35, 20 });
        case 15:
            return byIndex (u, 10, std::array<double, 10> { 30, -80, 55, 5, -45, 90, -15, 70, -95, 35 });
        case 16:
            return stepped (u, -60.0,
                            { { 0.08, -10.0 },
                              { 0.16, 35.0 },
                              { 0.24, 70.0 },
                              { 0.32, 20.0 },
                              { 0.40, 80.0 },
                              { 0.48, 0.0 },
                              { 0.56, -45.0 },
                              { 0.64, 65.0 },
                              { 0.72, 25.0 },
                              { 0.80, 95.0 },
                              { 0.88, -15.0 },
                              { 0.96, 40.0 } });
        case 17:
            return stepped (u, -80.0,
                            { { 0.14, -55.0 }, { 0.28, -10.0 }, { 0.42, 35.0 }, { 0.70, 75.0 }, { 0.84, 100.0 } });
        case 18:
            // Climbs from -80 to 100; the ripple of up to 12 either way is zero at u = 0 and u =
            // 1, so it leaves the end values alone.
            return 180.0 * smooth (u, 0.05, 0.87) - 80.0 + 12.0 * std::sin (4.0 * pi * u);
        case 19:
            return portamento (u);
        case 20:
            // Eight short pulses, each high for the first 8 percent of its eighth. At u = 1 the
            // fraction is back to 0, so the curve ends high.
            return 8.0 * u - std::floor (8.0 * u) < 0.08 ? 100.0 : 0.0;
        case 21:
            return inAny (u, { { 0.10, 0.14 }, { 0.25, 0.29 }, { 0.47, 0.51 }, { 0.82, 0.86 } }) ? 100.0 : 0.0;
        case 5:
        default:
            return stepped (u, 0.0, { { 0.12, 20.0 }, { 0.25, 65.0 }, { 0.50, 15.0 }, { 0.68, 90.0 }, { 0.86, 35.0 } });
    }
}

std::array<double, sampleCount> samples (int kind)
{
    std::array<double, sampleCount> values {};
    // Dividing by one less than the count puts the first sample at u = 0 and the last at exactly u
    // = 1.
    for (int i = 0; i < sampleCount; ++i)
        values[(size_t) i] = curveValue (kind, i / (double) (sampleCount - 1));
    return values;
}

const char* triggerTypeLabel (int code)
{
    return isTypeCode (code) ? typeLooks[(size_t) code].label : "";
}

std::optional<std::uint32_t> triggerTypeColour (int code)
{
    if (! isTypeCode (code))
        return std::nullopt;
    return typeLooks[(size_t) code].colour;
}

bool isAbsolute (int code)
{
    return code >= 3 && code <= 5;
}

std::vector<Trigger> detectTriggers (const std::array<double, sampleCount>& curve, int code, double level)
{
    std::vector<Trigger> triggers;
    // The absolute types watch both +a and -a, so the sign of the level makes no difference to
    // them.
    const auto a = std::abs (level);
    // Starts at 1 because a crossing needs a previous sample; a curve that merely begins at or
    // above the level gives no trigger there.
    for (int i = 1; i < sampleCount; ++i)
    {
        const auto p = curve[(size_t) i - 1];
        const auto c = curve[(size_t) i];
        const auto risingThroughLevel = rises (p, c, level);
        const auto fallingThroughLevel = falls (p, c, level);
        // Joined with "or", so one step from -70 to 60 at level 50 passes both levels yet gives a
        // single trigger.
        const auto risingAbsolute = rises (p, c, a) || rises (p, c, -a);
        const auto fallingAbsolute = falls (p, c, a) || falls (p, c, -a);

        bool fires = false;
        switch (code)
        {
            case 0:
                fires = risingThroughLevel;
                break;
            case 1:
                fires = fallingThroughLevel;
                break;
            case 2:
                fires = risingThroughLevel || fallingThroughLevel;
                break;
            case 3:
                fires = risingAbsolute;
                break;
            case 4:
                fires = fallingAbsolute;
                break;
            case 5:
                fires = risingAbsolute || fallingAbsolute;
                break;
            default:
                break;
        }
        // The index stored is that of the later sample, the first one at or past the level. An
        // unknown code never fires and gives an empty list.
        if (fires)
            triggers.push_back ({ i, c > p });
    }
    return triggers;
}

juce::String caption (const juce::String& sourceName, int code, int triggerCount)
{
    return sourceName + "  |  " + triggerTypeLabel (code) + "  |  " + juce::String (triggerCount) + " TRIG";
}

Geometry Geometry::forDisplay (float width, float height)
{
    // Space is handed out in order: the caption takes up to 15 pixels, the gap up to 2, and the
    // curve gets the rest. A 200 x 100 display gives a plot width of 186, a band of 73, a centre
    // at 58.5 and an amplitude of 30.66. Each subtraction stops at 0, so a tiny display yields no
    // negative sizes.
    const auto screenWidth = std::max (width - 2.0f, 0.0f);
    const auto screenHeight = std::max (height - 2.0f, 0.0f);
    const auto plotWidth = std::max (screenWidth - 12.0f, 0.0f);
    const auto inner = std::max (screenHeight - 8.0f, 0.0f);
    const auto captionHeight = std::min (inner, 15.0f);
    const auto rest = inner - captionHeight;
    const auto gap = std::min (rest, 2.0f);
    const auto band = rest - gap;
    // 0.42 is below half the band, so a swing of that size about the centre stays inside it.
    return { plotWidth, captionHeight, 5.0f + captionHeight + gap + band / 2.0f, 0.42f * band };
}

// Category and source are compared exactly, including case and spaces. Within a matched category
// the last return covers the sources not named, so a new source there silently takes that curve.
int sourceKindFor (const juce::String& category, const juce::String& source)
{
    if (category == "LFOS")
        return 0;
    if (category == "ENVELOPES")
        return 13;
    if (category == "RANDOM / S&H")
        return source == "SAMPLE AND HOLD LVL" ? 14 : 15;
    if (category == "TRACKING GENERATOR")
        return source == "TRACK GEN STEP" ? 17 : 18;
    if (category == "SEQUENCER / ARP")
    {
        if (source == "ARP KEY NUMBER")
            return 9;
        return source == "ARP VELOCITY" ? 8 : 16;
    }
    if (category == "PORTAMENTO")
        return 19;
    if (category == "CLOCK / TRANSPORT")
        return 20;
    if (category == "ENVELOPE STAGE GATES")
        return 21;
    if (category == "EXTERNAL / MIDI CC")
        return source.startsWith ("EXT TRIGGER") ? 21 : 5;
    if (category == "KEYBOARD / VOICE" || category == "PROGRAM / KEY STATE")
    {
        // The order of these substring tests decides: a name holding both "KEY NUMBER" and "VEL"
        // gives 9, not 8.
        if (source.contains ("KEY NUMBER"))
            return 9;
        if (source.contains ("VEL"))
            return 8;
        if (source.contains ("AFTERTOUCH"))
            return 4;
        if (source == "KEY TRIG RATE")
            return 12;
        if (source == "PGM NUMKEYS ON")
            return 11;
        if (source == "PGM KEY TRIGGER")
            return 21;
        if (source == "PGM KEY DOWN")
            return 10;
        return 5;
    }
    if (category == "PERFORMANCE CONTROLS")
    {
        if (source == "PITCH WHEEL")
            return 6;
        if (source.startsWith ("RIBBON"))
            return 7;
        if (source == "SUSTAIN PEDAL" || source == "FOOT SWITCH")
            return 10;
        return 5;
    }
    // An unlisted category gets kind 5, the same curve that drawnKind falls back to.
    return 5;
}
} // namespace TriggerPreview
