/*
 * Checks the conversions between a parameter's raw value, its display value, its text and the
 * position of the knob or slider that shows it. Rows come from the parameter table, with a
 * handmade or altered row where the table has no fitting case. Raw is the common form: widget
 * values and typed text are turned into it or compared through it, and several raw values may
 * share one display value. The later tests cover what a user's action does to a value: the
 * pulse-width catch, button cycles and keyboard steps.
 */
#include "data/params/A6ControlValues.h"

#include "ParameterRows.h"

#include <gtest/gtest.h>

#include <cmath>

// The file's own scope: its using-directives stay out of the other test files
// compiled with it in one batch.
namespace ControlValuesTestFile
{

using namespace A6ControlValues;
using ParameterRows::row;

namespace
{
// A linear bipolar row of half steps; the table has none, and the centre
// rule is about exactly such rows.
A6ParameterInfo halfStepBipolarRow()
{
    // The fields are filled by position, so a change to the order in A6ParameterInfo has to be
    // followed here. The row maps raw 0..4095 to -100..100 in steps of 0.5.
    return { "test.bipolar", "Bipolar", "TEST", 0, 0, 100, 0, 4095, -100.0, 100.0, 0.5, 1, 0, 0, 4095, {}, 0 };
}

bool isContinuous (const A6ParameterInfo& info)
{
    return info.kind == static_cast<int> (A6ParameterKind::continuous);
}
} // namespace

TEST (ControlValues, ABipolarCentreShowsExactlyZeroNeverMinusZero)
{
    const auto bipolar = halfStepBipolarRow();
    // The range has no raw value exactly at its middle: 2047 maps to about -0.024 and 2048 to
    // about +0.024. Both round to zero in steps of 0.5, the first from below, which is where a
    // minus zero would come from.
    for (const auto raw : { 2047, 2048 })
    {
        const auto display = rawToDisplay (bipolar, raw);
        EXPECT_EQ (display, 0.0) << raw;
        // The comparison above cannot tell the two zeros apart, as -0.0 == 0.0 is true, so the
        // sign bit is checked separately.
        EXPECT_FALSE (std::signbit (display)) << raw;
        EXPECT_EQ (getValueText (bipolar, raw), "0.0") << raw;
    }
    EXPECT_EQ (rawToDisplay (bipolar, 0), -100.0);
    EXPECT_EQ (rawToDisplay (bipolar, 4095), 100.0);

    // The real bipolar rows read 0 at their centre too.
    for (const auto* id : { "performance.transpose", "performance.arp.octave", "performance.arp.progressor" })
        for (const auto raw : { 2047, 2048 })
            EXPECT_EQ (getValueText (row (id), raw), "0") << id << " " << raw;

    // No value text of any continuous row shows a negative zero.
    for (const auto& info : a6Parameters)
    {
        if (! isContinuous (info))
            continue;
        // Every seventh raw value is tried, which keeps the walk over the whole table short.
        for (int raw = info.rawMin; raw <= info.rawMax; raw += 7)
        {
            const auto text = getValueText (info, raw);
            // Text such as "OFF" also reads as the number 0, so the leading minus is part of the
            // condition.
            EXPECT_FALSE (text.startsWith ("-") && text.getDoubleValue() == 0.0) << info.id << " " << raw;
        }
    }
}

TEST (ControlValues, ValueTextsByKindAndFamily)
{
    struct Case
    {
        const char* id;
        int raw;
        const char* text;
    };
    const Case cases[] = {
        { "performance.portamento.time", 0, "OFF" },
        { "performance.lowerportamento.time", 0, "OFF" },
        { "performance.lowerportamento.time", 4095, "32.77" },
        { "env1.delaytime", 0, "OFF" },
        { "env2.decay1time", 0, "OFF" },
        // An attack cannot be off: its shortest time is one unit of 2 ms.
        { "env1.attacktime", 0, "2 ms" },
        { "performance.detune", 4095, "100" },
        { "osc1.semitone", 2048, "0" },
        { "osc1.sine", 0, "Off" },
        { "osc1.sine", 1, "On" },
        { "lfo1.enable", 2049, "On" },
        { "osc2.sync", 1, "Hard" },
        { "osc1.saw", 2, "Neg" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (getValueText (row (c.id), c.raw), c.text) << c.id << " " << c.raw;

    // An enum whose raw matches no choice reads "Custom"; so does one with no
    // choices at all.
    auto sync = row ("osc2.sync");
    // With choice 2 moved to raw 7, raw 2 no longer matches a choice. Raw 1, which reads "Hard" in
    // the table's row, turns to "Custom" as well once the count is 0.
    sync.choices[2].raw = 7;
    EXPECT_EQ (getValueText (sync, 2), "Custom");
    sync.choiceCount = 0;
    EXPECT_EQ (getValueText (sync, 1), "Custom");
}

TEST (ControlValues, ParsingTakesOneNumberOnly)
{
    struct Case
    {
        const char* text;
        bool ok;
        double value;
    };
    // Outer spaces, a sign, a leading point and a single percent sign are accepted. Letters, a
    // second point or percent sign, and exponents such as 1e3 make the whole text fail, so no
    // leading number is taken from "5abc".
    const Case cases[] = {
        { "  42 %  ", true, 42.0 }, { "-.5", true, -0.5 },   { "+7", true, 7.0 },   { "3.25", true, 3.25 },
        { "%", false, 0.0 },        { "", false, 0.0 },      { "   ", false, 0.0 }, { "a5", false, 0.0 },
        { "5abc", false, 0.0 },     { "1.2.3", false, 0.0 }, { "5%%", false, 0.0 }, { "1e3", false, 0.0 },
    };
    for (const auto& c : cases)
    {
        // A marker that no case uses as its value: after a failed parse it must still be there,
        // which shows that the output is left untouched.
        double out = -999.0;
        EXPECT_EQ (parseDisplayValueText (c.text, out), c.ok) << c.text;
        EXPECT_EQ (out, c.ok ? c.value : -999.0) << c.text;
    }
}

TEST (ControlValues, EveryContinuousRowKeepsItsDisplayValueThroughARawRoundTrip)
{
    for (const auto& info : a6Parameters)
    {
        if (! isContinuous (info))
            continue;
        int failures = 0;
        // Stops after three failures in a row of the table, so one bad conversion does not flood
        // the log with thousands of lines.
        for (int raw = info.rawMin; raw <= info.rawMax && failures < 3; ++raw)
        {
            const auto display = rawToDisplay (info, raw);
            // The display values are compared and not the raw ones, because raw values that round
            // to the same display value cannot all come back as themselves.
            const auto again = rawToDisplay (info, displayToRaw (info, display));
            if (again != display)
            {
                ++failures;
                ADD_FAILURE() << info.id << " raw " << raw << ": " << display << " came back as " << again;
            }
        }
    }
}

TEST (ControlValues, TravelFollowsTheFamily)
{
    // The semitone knob steps raw value by raw value; its slider moves in
    // semitones. Filter frequencies and envelope times travel raw on both.
    const auto& semitone = row ("osc1.semitone");
    EXPECT_TRUE (usesRawKnobTravel (semitone));
    EXPECT_FALSE (usesRawSliderTravel (semitone));
    for (const auto* id : { "filter1.frequency", "filter2.frequency", "env1.attacktime", "lfo1.delay" })
    {
        EXPECT_TRUE (usesRawKnobTravel (row (id))) << id;
        EXPECT_TRUE (usesRawSliderTravel (row (id))) << id;
    }
    EXPECT_FALSE (usesRawKnobTravel (row ("performance.detune")));

    // The flag picks the knob or the slider. The knob ignores the display ends of -60 and 60 and
    // runs over raw 0..4095 in steps of 1, while the slider takes those ends as they are.
    const auto knob = getTravel (semitone, true, -60.0, 60.0);
    EXPECT_EQ (knob.start, 0.0);
    EXPECT_EQ (knob.end, 4095.0);
    EXPECT_EQ (knob.interval, 1.0);
    const auto slider = getTravel (semitone, false, -60.0, 60.0);
    EXPECT_EQ (slider.start, -60.0);
    EXPECT_EQ (slider.end, 60.0);

    // Both widgets stand for the same raw value wherever they are.
    for (const auto raw : { 0, 1000, 2048, 2600, 4095 })
        EXPECT_EQ (
            rawToDisplay (semitone, getRawForWidgetValue (semitone, knob, getWidgetValueForRaw (semitone, knob, raw))),
            rawToDisplay (semitone,
                          getRawForWidgetValue (semitone, slider, getWidgetValueForRaw (semitone, slider, raw))))
            << raw;

    // A descending row travels over its sorted ends and keeps its direction.
    const auto& bottom = row ("performance.wheel.bottomrange");
    const auto descending = getTravel (bottom, false, bottom.displayMin, bottom.displayMax);
    EXPECT_EQ (descending.start, -48.0);
    EXPECT_EQ (descending.end, 0.0);
    // Sorting the ends does not flip the row: display 0 is still raw 0, and -48 is still raw 4095.
    EXPECT_EQ (getRawForWidgetValue (bottom, descending, 0.0), 0);
    EXPECT_EQ (getRawForWidgetValue (bottom, descending, -48.0), 4095);

    // A widget value outside the travel is held to it.
    const auto narrowed = getTravel (row ("performance.detune"), false, 20.0, 60.0);
    // Raw 4095 shows as 100 in this row, past the narrowed end, so the widget stands at 60. In the
    // other direction 99 is held to 60 before it is turned into raw.
    EXPECT_EQ (getWidgetValueForRaw (row ("performance.detune"), narrowed, 4095), 60.0);
    EXPECT_EQ (getRawForWidgetValue (row ("performance.detune"), narrowed, 99.0),
               displayToRaw (row ("performance.detune"), 60.0));
}

TEST (ControlValues, PulseWidthCatchesOnTheSquareCentreUnlessShiftIsHeld)
{
    const auto& pwm = row ("osc1.pwm");
    // The arguments are the row, the new value, the centre and whether shift is held. A value 2
    // away from the centre, 54 against 52, is still caught, and one 2.5 away is left alone.
    EXPECT_EQ (applyPulseWidthCatch (pwm, 51.0, 52.0, false), 52.0);
    EXPECT_EQ (applyPulseWidthCatch (pwm, 51.0, 52.0, true), 51.0);
    EXPECT_EQ (applyPulseWidthCatch (pwm, 54.0, 52.0, false), 52.0);
    EXPECT_EQ (applyPulseWidthCatch (pwm, 54.5, 52.0, false), 54.5);
    // Too far from the centre to be caught, 120 is still held to the end of the range at 100.
    EXPECT_EQ (applyPulseWidthCatch (pwm, 120.0, 50.0, false), 100.0);
    EXPECT_EQ (applyPulseWidthCatch (row ("osc2.pwm"), 49.0, 50.0, false), 50.0);
    // The catch belongs to the pulse-width rows: with the same numbers, another row keeps its 51.
    EXPECT_EQ (applyPulseWidthCatch (row ("performance.detune"), 51.0, 52.0, false), 51.0);
}

TEST (ControlValues, ButtonCyclesAndDefaults)
{
    EXPECT_EQ (nextSawModeRaw (0), 1);
    EXPECT_EQ (nextSawModeRaw (1), 2);
    EXPECT_EQ (nextSawModeRaw (2), 0);
    // A raw value outside the three modes counts as mode 0, so the next one is 1.
    EXPECT_EQ (nextSawModeRaw (9), 1);

    // The source selector walks codes 0..7 and wraps.
    int raw = 0;
    for (int code = 1; code <= 8; ++code)
    {
        raw = nextSourceCycleRaw (raw);
        // The eighth step leads from code 7 back to code 0, hence the remainder.
        EXPECT_EQ (getSourceCycleCode (raw), code % 8) << code;
    }
    // Eight codes over 0..4095 lie 4095 / 7 = 585 apart, so 2340 = 4 * 585 is code 4. A raw value
    // below the range is held to code 0.
    EXPECT_EQ (getSourceCycleCode (2340), 4);
    EXPECT_EQ (getSourceCycleCode (4095), 7);
    EXPECT_EQ (getSourceCycleCode (-20), 0);

    EXPECT_EQ (getDefaultRaw (row ("osc2.sync")), 0);
    EXPECT_EQ (getDefaultRaw (row ("osc1.sine")), row ("osc1.sine").offRaw);

    // Transpose starts at 0 and monovox at 1 although 50 is passed in, while the pulse width takes
    // the 52 it is given.
    EXPECT_EQ (getStartingDisplayValue (row ("performance.transpose"), 50.0), 0.0);
    EXPECT_EQ (getStartingDisplayValue (row ("performance.detune"), 50.0), 50.0);
    EXPECT_EQ (getStartingDisplayValue (row ("performance.monovox"), 50.0), 1.0);
    EXPECT_EQ (getStartingDisplayValue (row ("osc1.pwm"), 52.0), 52.0);
}

TEST (ControlValues, KeyboardNudgeStepsWithinTheRange)
{
    const auto& detune = row ("performance.detune");
    EXPECT_EQ (getKeyboardNudgeRaw (detune, 100, 1), 101);
    // The sign of the step counts and not its size: -3 moves down by one raw value.
    EXPECT_EQ (getKeyboardNudgeRaw (detune, 100, -3), 99);
    // At an end the result is the unchanged raw value. An empty result is kept for a step of 0,
    // which asks for no move.
    EXPECT_EQ (getKeyboardNudgeRaw (detune, 4095, 1), 4095);
    EXPECT_EQ (getKeyboardNudgeRaw (detune, 0, -1), 0);
    EXPECT_FALSE (getKeyboardNudgeRaw (detune, 100, 0).has_value());

    const auto& sine = row ("osc1.sine");
    EXPECT_EQ (getKeyboardNudgeRaw (sine, sine.offRaw, 1), sine.onRaw);
    EXPECT_EQ (getKeyboardNudgeRaw (sine, sine.onRaw, -1), sine.offRaw);

    const auto& sync = row ("osc2.sync");
    EXPECT_EQ (getKeyboardNudgeRaw (sync, 0, 1), 1);
    // Choices stop at both ends, unlike the saw button above, which wraps from 2 to 0.
    EXPECT_EQ (getKeyboardNudgeRaw (sync, 2, 1), 2);
    EXPECT_EQ (getKeyboardNudgeRaw (sync, 0, -1), 0);
    // A raw matching no choice counts as the first one.
    auto gappy = sync;
    gappy.choices[2].raw = 7;
    // Raw 2 has lost its choice, so the step starts from the first one and lands on the second,
    // whose raw value is 1.
    EXPECT_EQ (getKeyboardNudgeRaw (gappy, 2, 1), 1);
}

} // namespace ControlValuesTestFile
