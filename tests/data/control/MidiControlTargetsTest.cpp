#include "data/control/A6MidiControlTargets.h"

#include <gtest/gtest.h>

using A6ModRouting::ControlField;

TEST (MidiControlTargets, ModIdsResolveToTheTabsNrpns)
{
    const auto level = A6MidiControlTargets::getMidiControlModTarget ("__mod:OSC1 MOD1:LEVEL");
    ASSERT_TRUE (level.has_value());
    EXPECT_EQ (level->nrpn, 1983);
    EXPECT_EQ (level->displayName, "OSC1 MOD1 LEVEL");
    EXPECT_FALSE (A6MidiControlTargets::getMidiControlModTarget ("__mod:osc1 mod1:level").has_value());

    EXPECT_FALSE (A6MidiControlTargets::getMidiControlModTarget ("__mod:CLOCK MOD:destination").has_value());
    const auto source = A6MidiControlTargets::getMidiControlModTarget ("__mod:CLOCK MOD:source");
    ASSERT_TRUE (source.has_value());
    EXPECT_EQ (source->nrpn, 649);
    EXPECT_EQ (source->maxRaw, 4095);

    const auto enable = A6MidiControlTargets::getMidiControlModTarget ("__mod:S&H MOD:enable");
    ASSERT_TRUE (enable.has_value());
    EXPECT_EQ (enable->nrpn, 1421);
    EXPECT_EQ (enable->maxRaw, 1);

    const auto alias = A6MidiControlTargets::getMidiControlModTarget ("__mod:NOISE/EXT LEVEL MOD:offset");
    ASSERT_TRUE (alias.has_value());
    EXPECT_EQ (alias->nrpn, 2220);
    EXPECT_EQ (alias->tabName, "NOISE/EXT LEVEL MOD");
    EXPECT_EQ (alias->displayName, "NOISE/EXTERNAL LEVEL MOD OFFSET");
}

TEST (MidiControlTargets, IdsAreBuiltAndParsedInTheirStoredForms)
{
    EXPECT_EQ (A6MidiControlTargets::getMidiControlModTargetId (" ENV 1 MOD 2 ", ControlField::offset),
               "__mod:ENV 1 MOD 2:offset");
    EXPECT_EQ (A6MidiControlTargets::getMidiControlModTargetId ("ENV 1 MOD 2", static_cast<ControlField> (9)),
               "__mod:ENV 1 MOD 2:tab");
    EXPECT_EQ (A6MidiControlTargets::getMidiControlInterfaceTargetId (3072), "__interface:3072");
    EXPECT_EQ (A6MidiControlTargets::getNrpnForMidiControlInterfaceTargetId ("__interface:3074"), 3074);
    EXPECT_FALSE (A6MidiControlTargets::getNrpnForMidiControlInterfaceTargetId ("__interface:-3").has_value());
    EXPECT_FALSE (A6MidiControlTargets::getNrpnForMidiControlInterfaceTargetId ("__macro1").has_value());

    EXPECT_EQ (A6MidiControlTargets::getMidiControlInterfaceTargetName (3073), "VOICE MIX PAN");
    EXPECT_TRUE (A6MidiControlTargets::getMidiControlInterfaceTargetName (3074).isEmpty());
}

TEST (MidiControlTargets, EveryOverlayTabHasItsNrpns)
{
    for (const auto* tab : A6ModRouting::tabNames)
    {
        const auto spec = A6MidiControlTargets::getModNrpnSpecForTabName (tab);
        ASSERT_TRUE (spec.has_value()) << tab;
        EXPECT_GE (spec->enableNrpn, 0) << tab;
        EXPECT_GE (spec->levelNrpn, 0) << tab;
    }
}

TEST (MidiControlTargets, EffectCellIds)
{
    EXPECT_EQ (A6MidiControlTargets::getMidiControlEffectTargetId (1, 0, 3609), "__effect:3609:1:0");
    for (const auto* id : { "__effect:3609:1:0", "__effect:3604:0:0", "__effect:3638:5:5" })
        EXPECT_TRUE (A6MidiControlTargets::isValidMidiControlEffectTargetId (id)) << id;
    for (const auto* id : { "__effect:3603:0:0", "__effect:3639:5:5", "__effect:3610:6:0", "__effect:3610:1:-1",
                            "__effect:3610:1", "__effect:3610:1:2:3", "__effect:x:1:2", "__interface:3610", "" })
        EXPECT_FALSE (A6MidiControlTargets::isValidMidiControlEffectTargetId (id)) << id;
}
