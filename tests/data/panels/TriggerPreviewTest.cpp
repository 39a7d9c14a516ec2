/*
 * Checks the trigger preview from its layout to its drawing data. A source's category and name
 * give a curve kind, the kind gives a row of samples, and the detector walks those samples for
 * crossings of a level in the direction the trigger code asks for. The geometry then maps samples
 * and values to pixels. Unknown kinds and codes are tested along with the known ones, since they
 * have fallbacks of their own.
 */
#include "data/panels/TriggerPreview.h"

#include <gtest/gtest.h>

#include <cmath>

// The file's own scope: its using-directives stay out of the other test files
// compiled with it in one batch.
namespace TriggerPreviewTestFile
{

using namespace TriggerPreview;

TEST (TriggerPreview, GeometryOfTheNominalPreview)
{
    const auto geometry = Geometry::forDisplay (358.0f, 112.0f);
    // A margin of 7 on both sides leaves 358 - 14 = 344. Sample 0 therefore lies at x 7 and sample
    // 220, the last, at 7 + 344 = 351.
    EXPECT_EQ (geometry.plotWidth, 344.0f);
    EXPECT_EQ (geometry.captionHeight, 15.0f);
    EXPECT_FLOAT_EQ (geometry.centreY, 64.5f);
    EXPECT_FLOAT_EQ (geometry.amplitude, 35.7f);
    // 64.5 - 35.7 = 28.8 and 64.5 + 35.7 = 100.2, so the band spans the pixel rows 29 to 100. The
    // value 100 lies on its upper edge.
    EXPECT_EQ (std::round (geometry.centreY - geometry.amplitude), 29.0f);
    EXPECT_EQ (std::round (geometry.centreY + geometry.amplitude), 100.0f);
    EXPECT_FLOAT_EQ (geometry.yFor (100.0), 64.5f - 35.7f);
    EXPECT_EQ (geometry.xForSample (0), 7.0f);
    EXPECT_EQ (geometry.xForSample (220), 351.0f);

    // Narrow or low previews: no plot width, no band.
    const auto narrow = Geometry::forDisplay (14.0f, 112.0f);
    EXPECT_EQ (narrow.plotWidth, 0.0f);
    const auto low = Geometry::forDisplay (358.0f, 27.0f);
    EXPECT_EQ (low.amplitude, 0.0f);
    const auto none = Geometry::forDisplay (0.0f, 0.0f);
    EXPECT_EQ (none.plotWidth, 0.0f);
    EXPECT_EQ (none.captionHeight, 0.0f);
    EXPECT_EQ (none.amplitude, 0.0f);
}

TEST (TriggerPreview, DetectionFiresWhereTheCurveCrossesTheLevel)
{
    struct Case
    {
        int kind, code;
        double level;
        std::vector<int> samples;
        std::vector<bool> rising;
    };
    // Code 0 finds rises, code 1 falls and code 2 both. Kind 0 runs two sine cycles over 220
    // samples, so its zeros lie 55 samples apart: the rises are found at 110 and 220, the falls
    // one sample late at 56 and 166, and the start at 0 does not count. The unknown code 9 finds
    // nothing on the curve and level where code 0 finds two.
    const Case cases[] = {
        { 5, 0, 50.0, { 55, 150 }, { true, true } },
        { 20, 0, 100.0, { 28, 55, 83, 110, 138, 165, 193, 220 }, { true, true, true, true, true, true, true, true } },
        { 0, 2, 0.0, { 56, 110, 166, 220 }, { false, true, false, true } },
        { 13, 1, 30.0, { 179 }, { false } },
        { 5, 9, 50.0, {}, {} },
    };
    for (const auto& c : cases)
    {
        const auto triggers = detectTriggers (samples (c.kind), c.code, c.level);
        std::vector<int> found;
        std::vector<bool> rising;
        for (const auto& trigger : triggers)
        {
            found.push_back (trigger.sample);
            rising.push_back (trigger.rising);
        }
        EXPECT_EQ (found, c.samples) << "kind " << c.kind << " code " << c.code;
        EXPECT_EQ (rising, c.rising) << "kind " << c.kind << " code " << c.code;
    }

    // Absolute types cross +50 and -50 both ways on the two sine cycles.
    EXPECT_EQ (detectTriggers (samples (0), 5, 50.0).size(), 8u);
    EXPECT_EQ (detectTriggers (samples (0), 3, -50.0).size(), 4u);
    EXPECT_EQ (detectTriggers (samples (0), 4, 50.0).size(), 4u);
}

TEST (TriggerPreview, CurvesAndCaption)
{
    // Every kind of the list stays within -100..100; others draw as kind 5.
    for (int kind = -1; kind <= 23; ++kind)
    {
        EXPECT_EQ (isKnownKind (kind), kind == 0 || (kind >= 4 && kind <= 21)) << kind;
        for (const auto value : samples (kind))
        {
            ASSERT_GE (value, -100.0) << kind;
            ASSERT_LE (value, 100.0) << kind;
        }
    }
    EXPECT_EQ (samples (2), samples (5));
    EXPECT_EQ (curveValue (14, 0.0), -70.0);
    EXPECT_EQ (curveValue (14, 1.0), 20.0);
    EXPECT_EQ (curveValue (15, 0.55), 90.0);
    EXPECT_EQ (curveValue (17, 1.0), 100.0);
    EXPECT_EQ (curveValue (12, 0.05), 0.0);
    // Kind 12 is built from onsets that add up: it is still 0 at 0.05 and has reached 45 at 0.10.
    EXPECT_NEAR (curveValue (12, 0.10), 45.0, 1.0e-12);
    EXPECT_EQ (curveValue (12, 0.85), 100.0); // five close onsets pile up past the cap
    EXPECT_NEAR (curveValue (18, 0.0), -80.0, 1.0e-12);

    EXPECT_EQ (caption ("LFO 1", 2, 4), "LFO 1  |  BI  |  4 TRIG");
    // An unknown code gives an empty label, but both separators stay, so the caption keeps its
    // three parts.
    EXPECT_EQ (caption ("", 7, 0), "  |    |  0 TRIG");
    EXPECT_EQ (triggerTypeColour (0), 0xff188a38u);
    EXPECT_EQ (triggerTypeColour (5), 0xff008da2u);
    EXPECT_FALSE (triggerTypeColour (6).has_value());
    EXPECT_STREQ (triggerTypeLabel (3), "ABS POS");
}

TEST (TriggerPreview, SourceKinds)
{
    // The category is looked at before the source name: PITCH WHEEL gets its own kind within its
    // category, and a name that matches nothing special takes kind 5 there. The match is
    // case-sensitive, so "lfos" falls through to kind 5 as the empty category does. Similar names
    // need care: PGM KEY ON VEL, PGM NUMKEYS ON and PGM KEY TRIGGER lead to three different kinds.
    const std::tuple<const char*, const char*, int> cases[] = {
        { "LFOS", "LFO 2", 0 },
        { "ENVELOPES", "", 13 },
        { "RANDOM / S&H", "SAMPLE AND HOLD LVL", 14 },
        { "RANDOM / S&H", "GLOBAL RANDOM", 15 },
        { "TRACKING GENERATOR", "TRACK GEN STEP", 17 },
        { "TRACKING GENERATOR", "TRACK GEN LEVEL", 18 },
        { "SEQUENCER / ARP", "ARP KEY NUMBER", 9 },
        { "SEQUENCER / ARP", "ARP VELOCITY", 8 },
        { "SEQUENCER / ARP", "SEQ LEVEL B", 16 },
        { "PORTAMENTO", "PORTA LEVEL", 19 },
        { "CLOCK / TRANSPORT", "MIDI STOP", 20 },
        { "ENVELOPE STAGE GATES", "ENV 2 END", 21 },
        { "EXTERNAL / MIDI CC", "EXT TRIGGER 2", 21 },
        { "EXTERNAL / MIDI CC", "MIDI CC C", 5 },
        { "KEYBOARD / VOICE", "VOX KEY NUMBER", 9 },
        { "KEYBOARD / VOICE", "VOX KEY OFF VEL", 8 },
        { "KEYBOARD / VOICE", "KEY AFTERTOUCH", 4 },
        { "KEYBOARD / VOICE", "OFFSET ONLY", 5 },
        { "PROGRAM / KEY STATE", "KEY TRIG RATE", 12 },
        { "PROGRAM / KEY STATE", "PGM NUMKEYS ON", 11 },
        { "PROGRAM / KEY STATE", "PGM KEY TRIGGER", 21 },
        { "PROGRAM / KEY STATE", "PGM KEY DOWN", 10 },
        { "PROGRAM / KEY STATE", "PGM KEY ON VEL", 8 },
        { "PERFORMANCE CONTROLS", "PITCH WHEEL", 6 },
        { "PERFORMANCE CONTROLS", "RIBBON LEFT", 7 },
        { "PERFORMANCE CONTROLS", "FOOT SWITCH", 10 },
        { "PERFORMANCE CONTROLS", "MOD WHEEL", 5 },
        { "", "", 5 },
        { "lfos", "LFO 1", 5 },
    };
    for (const auto& [category, source, kind] : cases)
        EXPECT_EQ (sourceKindFor (category, source), kind) << category << " / " << source;
}

} // namespace TriggerPreviewTestFile
