#include "data/control/A6MidiControlModValues.h"

#include <gtest/gtest.h>

namespace MidiControlModValuesTestFile
{
using Field = A6ModRouting::ControlField;
using A6MidiControlTargets::ModRouting;

ModRouting modValuesAt (const char* tab, Field field, int raw)
{
    return A6MidiControlTargets::applyRawToModField (tab, field, raw, ModRouting {});
}
} // namespace MidiControlModValuesTestFile

using namespace MidiControlModValuesTestFile;

TEST (MidiControlModValues, ARawValueSetsOneFieldOfTheRouting)
{
    EXPECT_DOUBLE_EQ (modValuesAt ("OSC1 MOD1", Field::level, 2048).level, 0.0);
    EXPECT_DOUBLE_EQ (modValuesAt ("OSC1 MOD1", Field::level, 0).level, -100.0);
    EXPECT_DOUBLE_EQ (modValuesAt ("OSC1 MOD1", Field::level, 4095).level, 100.0);
    // A 14-bit value from the synth reads as the top of the range.
    EXPECT_DOUBLE_EQ (modValuesAt ("OSC1 MOD1", Field::offset, 16383).offset, 100.0);

    const auto first = modValuesAt ("S&H MOD", Field::source, 0);
    EXPECT_EQ (std::pair (first.sourceCategory, first.sourceType), std::pair (1, 1));
    const auto last = modValuesAt ("S&H MOD", Field::source, 4095);
    EXPECT_EQ (std::pair (last.sourceCategory, last.sourceType), std::pair (12, 21));

    // Four destinations share 0..4095 evenly on the digital effects tab.
    EXPECT_EQ (A6ModRouting::getProportionalModDestinationCount ("DIGITAL EFFECTS MOD"), 4);
    EXPECT_EQ (modValuesAt ("DIGITAL EFFECTS MOD", Field::destination, 2048).destination, 3);

    EXPECT_TRUE (modValuesAt ("CLOCK MOD", Field::enable, 1).enabled);
    EXPECT_FALSE (modValuesAt ("CLOCK MOD", Field::enable, 0).enabled);

    // Only the addressed field moves.
    ModRouting routing { true, 3, 2, 2, 25.0, -40.0 };
    routing = A6MidiControlTargets::applyRawToModField ("OSC1 MOD1", Field::offset, 2048, routing);
    EXPECT_TRUE (routing.enabled);
    EXPECT_EQ (routing.sourceCategory, 3);
    EXPECT_EQ (routing.destination, 2);
    EXPECT_DOUBLE_EQ (routing.level, 25.0);
    EXPECT_DOUBLE_EQ (routing.offset, 0.0);
}

TEST (MidiControlModValues, LevelAndOffsetReadBackAsTheRawThatSetThem)
{
    for (const auto field : { Field::level, Field::offset })
        for (int raw = 0; raw <= 4095; ++raw)
        {
            const auto routing = modValuesAt ("ENV 2 MOD 3", field, raw);
            const auto back = A6MidiControlTargets::getModFieldRawValue ("ENV 2 MOD 3", field, routing);
            ASSERT_TRUE (back.has_value());
            if (*back == raw)
                continue;
            // Another raw is only allowed where it stands for the same hundredths.
            const auto divisor = field == Field::level ? A6ModRouting::levelScaleDivisor
                                                       : A6ModRouting::offsetScaleDivisor;
            ASSERT_EQ (A6ModRouting::getModPercentHundredthsForRawValue (*back, divisor),
                       A6ModRouting::getModPercentHundredthsForRawValue (raw, divisor))
                << raw;
        }
}

TEST (MidiControlModValues, SourcesAndDestinationsReadBackWithTheirTexts)
{
    for (const auto* tab : { "S&H MOD", "OSC1 MOD1", "LFO 2 MOD" })
        for (int raw = 0; raw <= 4095; raw += 5)
        {
            const auto routing = modValuesAt (tab, Field::source, raw);
            const auto back = A6MidiControlTargets::getModFieldRawValue (tab, Field::source, routing);
            ASSERT_TRUE (back.has_value()) << tab << " " << raw;
            const auto again = modValuesAt (tab, Field::source, *back);
            ASSERT_EQ (std::pair (again.sourceCategory, again.sourceType),
                       std::pair (routing.sourceCategory, routing.sourceType))
                << tab << " " << raw;
        }

    const ModRouting routing { true, 12, 21, 3, -12.5, 100.0 };
    const auto text = [&routing] (Field field)
    { return A6MidiControlTargets::getModFieldValueText ("DIGITAL EFFECTS MOD", field, routing); };
    EXPECT_EQ (text (Field::enable), "ON");
    EXPECT_EQ (text (Field::source), A6ModRouting::getModSourceText (12, 21));
    EXPECT_EQ (text (Field::destination), A6ModRouting::getModDestinationTextForId ("DIGITAL EFFECTS MOD", 3));
    EXPECT_EQ (text (Field::level), "-12.50");
    EXPECT_EQ (text (Field::offset), "100.00");
    EXPECT_EQ (A6MidiControlTargets::getModFieldRawValue ("S&H MOD", Field::source, { true, 13, 1, 1, 0, 0 }),
               std::nullopt);
    EXPECT_EQ (A6MidiControlTargets::getModFieldRawValue ("CLOCK MOD", Field::destination, {}), std::nullopt);
    EXPECT_EQ (A6MidiControlTargets::getModFieldRawValue ("CLOCK MOD", Field::enable, { true }), 1);
}

// A host value that no choice of a tab stands for is taken as the nearest
// choice, and the host is told the raw of that choice. Applying that raw again
// must hold still: otherwise the window and the host would hand a value back
// and forth.
TEST (MidiControlModValues, TheRawAFieldReadsBackAsHoldsWhenAppliedAgain)
{
    // Every third raw and the top: each band of the longest list (79 sources)
    // is wider than that.
    std::vector<int> raws;
    for (int raw = 0; raw < 4095; raw += 3)
        raws.push_back (raw);
    raws.push_back (4095);

    for (const auto* name : A6ModRouting::tabNames)
    {
        const juce::String tab (name);
        for (const auto field : { Field::enable, Field::source, Field::destination, Field::level, Field::offset })
            for (const auto raw : raws)
            {
                const auto routing = A6MidiControlTargets::applyRawToModField (tab, field, raw, ModRouting {});
                const auto held = A6MidiControlTargets::getModFieldRawValue (tab, field, routing);
                if (! held.has_value())
                    continue;
                const auto again = A6MidiControlTargets::getModFieldRawValue (
                    tab, field, A6MidiControlTargets::applyRawToModField (tab, field, *held, ModRouting {}));
                ASSERT_EQ (again, held) << tab << " field " << (int) field << " raw " << raw;
            }
    }
}
