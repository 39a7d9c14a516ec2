/*
 * Checks how a snapshot of the effects page becomes the values and block names of the signal flow.
 * Each page starts from an effect's own CONFIG labels, and a test then sets single columns by
 * label. The analog flow is returned as a new result, while the digital flow is written into an
 * object the caller keeps, so members from an earlier effect can remain in it. The smaller helpers
 * for matching labels and splitting effect names are tested by themselves.
 */
#include "data/effects/A6DigitalEffects.h"
#include "data/effects/A6SignalFlow.h"

#include <gtest/gtest.h>

// What the routing screens show, computed from a snapshot of the effects page.

namespace SignalFlowTestFile
{
using namespace A6SignalFlow;

// The CONFIG row of an effect as the grid labels it, every value 0.
ConfigRow configOf (int effect)
{
    ConfigRow row;
    for (size_t column = 0; column < row.size(); ++column)
        row[column].label = A6DigitalEffects::getCanonicalDigitalEffectParameterLabel (effect, 0, column);
    return row;
}

// Sets the first column whose label is exactly equal, case included. It returns void because FAIL
// needs that; the failure leaves only this function, and the calling test goes on.
void setValue (ConfigRow& row, const juce::String& label, double value)
{
    for (auto& column : row)
        if (column.label == label)
        {
            column.value = value;
            return;
        }
    FAIL() << "no CONFIG column " << label;
}

// Sets only the CONFIG row and the effect name; the other members keep the defaults of
// PageSnapshot until a test changes them.
PageSnapshot pageWith (int effect)
{
    PageSnapshot page;
    page.config = configOf (effect);
    page.effectName = A6DigitalEffects::effectNames[(size_t) effect];
    return page;
}
} // namespace SignalFlowTestFile

using namespace SignalFlowTestFile;

TEST (SignalFlow, CompactNamesMatchByEqualitySendOutAndContainment)
{
    struct Case
    {
        const char* label;
        const char* name;
        bool matches;
    };
    // Case and outer spaces are ignored, and SEND or OUT may be just a part of the label. An empty
    // name matches an empty label only, although every text contains the empty one.
    const Case cases[] = {
        { "  out l ", "OUT", true },  { "OUT L", "out", true }, { "MIX 1", "MIX", true },  { "", "", true },
        { "DLY SEND", "SEND", true }, { "SEND", "OUT", false }, { "BLEND", "MIX", false }, { "RM OUT", "", false },
        { "PAN", "pan", true },
    };
    for (const auto& c : cases)
        EXPECT_EQ (digitalEffectLabelMatchesCompactName (c.label, c.name), c.matches) << c.label << " / " << c.name;
}

TEST (SignalFlow, BlocksSplitOnTheirSeparatorAndDropEmptyOnes)
{
    EXPECT_EQ (splitDigitalEffectBlocks ("Flange > Delay > Room", ">"),
               juce::StringArray ({ "Flange", "Delay", "Room" }));
    EXPECT_EQ (splitDigitalEffectBlocks ("Room + Hall", "+"), juce::StringArray ({ "Room", "Hall" }));
    EXPECT_EQ (splitDigitalEffectBlocks ("Chorus:Chorus", ":"), juce::StringArray ({ "Chorus", "Chorus" }));
    EXPECT_EQ (splitDigitalEffectBlocks ("Room ++ Hall", "+"), juce::StringArray ({ "Room", "Hall" }));
    // A chain name is cut at its first "/"; one starting with it has no blocks.
    EXPECT_EQ (splitDigitalEffectBlocks ("Lezlie > Room/Wide", ">"), juce::StringArray ({ "Lezlie", "Room" }));
    EXPECT_TRUE (splitDigitalEffectBlocks ("/A > B", ">").isEmpty());
}

// The digital output is the sum of both OUT columns, 40 + 60 = 100. The values 12.5 and -0.5 tell
// the rounding apart from rounding to even, which would give 12 and 0 instead of 13 and -1.
TEST (SignalFlow, TheAnalogFlowRoundsAndSumsEveryOutput)
{
    auto page = pageWith (8); // Room + Hall: SEND, BLEND, RM OUT, HL OUT
    setValue (page.config, "RM OUT", 40.0);
    setValue (page.config, "HL OUT", 60.0);
    setValue (page.config, "SEND", 12.5);
    page.voiceMixLevel = 49.5;
    page.voicePan = -0.5;
    page.voiceProgramOutputChoice = 2;
    // 6 is binary 110: both digital routes are on and main is off, so main must not depend on
    // either of these two bits.
    page.distortionRouteMask = 6;

    const auto flow = computeAnalogFlow (page);
    EXPECT_EQ (flow.digitalOutput, 100);
    EXPECT_EQ (flow.digitalSend, 13) << "halves away from zero";
    EXPECT_EQ (flow.voiceMixLevel, 50);
    EXPECT_EQ (flow.voicePan, -1);
    EXPECT_FALSE (flow.voiceToMain);
    EXPECT_TRUE (flow.voiceToAux);
    EXPECT_FALSE (flow.distortionToMain);
    EXPECT_TRUE (flow.distortionToDigital1);
    EXPECT_TRUE (flow.distortionToDigital2);
}

// The same flow object goes through all the updates on purpose, since the test is about what each
// one overwrites and what it leaves.
TEST (SignalFlow, EachConfigurationWritesItsOwnMembersOnly)
{
    DigitalFlow flow;

    auto parallel = pageWith (8);
    setValue (parallel.config, "RM OUT", 40.0);
    setValue (parallel.config, "HL OUT", 60.0);
    setValue (parallel.config, "BLEND", 30.0);
    updateDigitalFlow (parallel, flow);
    EXPECT_TRUE (flow.parallelLayout);
    EXPECT_EQ (flow.block1Name, "ROOM");
    EXPECT_EQ (flow.block2Name, "HALL");
    EXPECT_EQ (flow.output1Label, "RM OUT");
    EXPECT_EQ (flow.output1Level, 40);
    EXPECT_EQ (flow.output2Label, "HL OUT");
    EXPECT_EQ (flow.output2Level, 60);
    EXPECT_EQ (flow.blendValue, 30);

    // Without OUT labels the outputs read OUT 1 and OUT 2 at 0.
    auto unlabelled = parallel;
    // Only the labels change and the columns still hold 40 and 60. A level of 0 thus shows that
    // the outputs are found by label and not by position.
    for (auto& column : unlabelled.config)
        if (column.label.contains ("OUT"))
            column.label = "LEVEL";
    updateDigitalFlow (unlabelled, flow);
    EXPECT_EQ (flow.output1Label, "OUT 1");
    EXPECT_EQ (flow.output2Label, "OUT 2");
    EXPECT_EQ (flow.output1Level, 0);

    // Large Hall clears the layout; the parallel names stay, undrawn.
    updateDigitalFlow (pageWith (0), flow);
    EXPECT_FALSE (flow.parallelLayout || flow.dualMonoLayout || flow.multiChainLayout || flow.tripleChainLayout);
    EXPECT_EQ (flow.effectTitle, "LARGE HALL");
    EXPECT_EQ (flow.block1Name, "ROOM");

    updateDigitalFlow (pageWith (24), flow); // Flange > Delay > Room
    EXPECT_TRUE (flow.tripleChainLayout);
    EXPECT_EQ (flow.block1Name + "/" + flow.block2Name + "/" + flow.block3Name, "FLANGE/DELAY/ROOM");

    // Coming from a triple chain, the update has to lower that flag as well as raise its own, or
    // two layouts would be set at once.
    updateDigitalFlow (pageWith (22), flow); // Chorus > Room
    EXPECT_TRUE (flow.multiChainLayout);
    EXPECT_FALSE (flow.tripleChainLayout);
    EXPECT_EQ (flow.block2Name, "ROOM");

    updateDigitalFlow (pageWith (15), flow); // Delay:Delay
    EXPECT_TRUE (flow.dualMonoLayout);
    EXPECT_EQ (flow.block1Name, "DELAY");

    EXPECT_EQ (getConfigurationForEffectName ("stereo room"), Configuration::stereo);
    EXPECT_EQ (getConfigurationForEffectName ("Large Hall"), Configuration::single);
}

TEST (SignalFlow, ThePanBoxFollowsTheEffectsConfigPan)
{
    auto withPan = 0, withoutPan = 0;
    for (int effect = 0; effect < A6DigitalEffects::numEffects; ++effect)
    {
        DigitalFlow flow;
        auto page = pageWith (effect);
        // The slot reports the label it found, and setValue needs exactly that label to hit the
        // same column.
        const auto pan = findDigitalEffectConfigSlot (page.config, { "PAN" }, 0);
        if (pan.found)
            setValue (page.config, pan.label, -40.0);
        updateDigitalFlow (page, flow);
        EXPECT_EQ (flow.panAvailable, pan.found) << effect;
        EXPECT_EQ (flow.panValue, pan.found ? -40 : 0) << effect;
        // The conditional yields one of the two counters itself, so the increment lands on the
        // matching one. The checks after the loop then make sure that effects of both kinds were
        // met.
        ++(pan.found ? withPan : withoutPan);
    }
    EXPECT_GT (withPan, 0);
    EXPECT_GT (withoutPan, 0);
}
