#include "data/control/A6MidiControlTargets.h"
#include "data/effects/A6DigitalEffects.h"
#include "data/effects/A6EffectValueText.h"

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

namespace MidiControlTargetsTestFile
{
// The window as the cascade sees it: one parameter and the selected effect's
// cell (1, 0) with NRPN 3609.
A6MidiControlTargets::TargetLookup midiControlTestLookup()
{
    A6MidiControlTargets::TargetLookup lookup;
    lookup.parameterDisplayName = [] (const juce::String& id) -> std::optional<juce::String>
    {
        if (id == "performance.tempo")
            return juce::String ("Tempo");
        return std::nullopt;
    };
    lookup.effectCell = [] (std::size_t row, std::size_t column) -> std::optional<std::pair<int, juce::String>>
    {
        if (row == 1 && column == 0)
            return std::pair { 3609, juce::String ("Decay Time") };
        return std::nullopt;
    };
    return lookup;
}
} // namespace MidiControlTargetsTestFile

TEST (MidiControlTargets, WhichIdsAreAssignableAndWhatTheyAreCalled)
{
    const auto lookup = MidiControlTargetsTestFile::midiControlTestLookup();
    struct Case
    {
        const char* id;
        bool assignable;
        const char* name;
        int macro = -1;
    };
    const Case cases[] = {
        { "__morph", true, "MORPH KNOB" },
        { "__MORPH", false, "NO ASSIGNABLE PARAMETER SELECTED" },
        { "__macro3", true, "MACRO 3", 2 },
        { "__macro 8", true, "MACRO 8", 7 },
        { "__macro0", false, "NO ASSIGNABLE PARAMETER SELECTED" },
        { "__macro9", false, "NO ASSIGNABLE PARAMETER SELECTED" },
        { "__macro", false, "NO ASSIGNABLE PARAMETER SELECTED" },
        // Digit runs beyond the int range read as its limit, never wrapped.
        { "__macro4294967297", false, "NO ASSIGNABLE PARAMETER SELECTED" },
        { "__interface:4294970899", false, "INTERFACE NRPN 2147483647" },
        { "__effect:4294970905:1:0", false, "NO ASSIGNABLE PARAMETER SELECTED" },
        { "__interface:3074", false, "INTERFACE NRPN 3074" },
        { "__interface:3073", true, "VOICE MIX PAN" },
        { "__interface:3603", true, "DIGITAL EFFECTS SELECTION" },
        { "__interface:-3", false, "NO ASSIGNABLE PARAMETER SELECTED" },
        { "__effect:3609:1:0", true, "DECAY TIME" },
        { "__effect: 3609 : 1 : 0 ", true, "DECAY TIME" },
        { "__effect:3610:1:1", true, "DIGITAL EFFECTS PARAMETER 3610" },
        { "__effect:3610:6:0", false, "NO ASSIGNABLE PARAMETER SELECTED" },
        { "__effect:3610:1:2:3", false, "NO ASSIGNABLE PARAMETER SELECTED" },
        { "__effect:3603:0:0", false, "NO ASSIGNABLE PARAMETER SELECTED" },
        { "__mod:OSC1 MOD1:LEVEL", true, "OSC1 MOD1 LEVEL" },
        { "__mod:osc1 mod1:level", false, "NO ASSIGNABLE PARAMETER SELECTED" },
        { "__mod:NOISE/EXT LEVEL MOD:offset", true, "NOISE/EXTERNAL LEVEL MOD OFFSET" },
        { "__mod:CLOCK MOD:destination", false, "NO ASSIGNABLE PARAMETER SELECTED" },
        { "performance.tempo", true, "TEMPO" },
        { "performance.tempo ", false, "NO ASSIGNABLE PARAMETER SELECTED" },
        { "", false, "NO ASSIGNABLE PARAMETER SELECTED" },
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ (A6MidiControlTargets::isMidiControlAssignableTargetId (c.id, lookup), c.assignable) << c.id;
        EXPECT_EQ (A6MidiControlTargets::getMidiControlTargetDisplayName (c.id, lookup), juce::String (c.name)) << c.id;
        EXPECT_EQ (A6MidiControlTargets::getMacroIndexForMidiControlTargetId (c.id), c.macro) << c.id;
    }

    const auto parsed = A6MidiControlTargets::parseMidiControlEffectTargetId ("__effect: 3609 :1: 0");
    ASSERT_TRUE (parsed.has_value());
    EXPECT_EQ (parsed->nrpn, 3609);
    EXPECT_EQ (parsed->row, 1u);
    EXPECT_EQ (parsed->column, 0u);
}

TEST (MidiControlTargets, InterfaceTargetsReadTheirValuesFromTheSnapshot)
{
    A6MidiControlTargets::InterfaceSnapshot snapshot;
    snapshot.oscEngine = { 3, 1, "VCO" };
    snapshot.filterEngine = { 1, 0, "ONLY" };
    // The amounts' raw values as held, whatever step they fall between.
    snapshot.voiceMixLevelRaw = 2048;
    snapshot.voiceMixPanRaw = 2047;
    snapshot.voiceOutputOn = true;
    snapshot.voiceMixOutputRoute = 2;
    snapshot.analogDistortionSendRaw = 4095;
    snapshot.analogDistortionOutputRaw = 505;
    snapshot.analogDistortionTypeId = 9;
    snapshot.analogDistortionTypeText = "KILLER";
    snapshot.analogDistortionRouteBits = 2;
    snapshot.selectedDigitalEffect = 28;
    snapshot.selectedDigitalEffectName = "Room > Delay";

    struct Case
    {
        int nrpn;
        int raw;
        const char* text;
    };
    const Case cases[] = {
        { 1793, 2048, "VCO" },           { 1794, 0, "ONLY" },       { 3072, 2048, "50.0" },
        { 3073, 2047, "C" },             { 3077, 4095, "ON" },      { 3078, 2730, "AUX" },
        { 3331, 4095, "100.0" },         { 3332, 505, "12.3" },     { 3333, 4095, "KILLER" },
        { 3334, 4095, "ON" },            { 3335, 0, "OFF" },        { 3336, 0, "OFF" },
        { 3603, 3954, "Room > Delay" },
    };
    for (const auto& c : cases)
    {
        const auto target = A6MidiControlTargets::getMidiControlInterfaceTarget (c.nrpn, snapshot);
        ASSERT_TRUE (target.has_value()) << c.nrpn;
        EXPECT_EQ (target->currentRaw, c.raw) << c.nrpn;
        EXPECT_EQ (target->valueText, juce::String (c.text)) << c.nrpn;
        EXPECT_EQ (target->minRaw, 0);
        EXPECT_EQ (target->maxRaw, 4095);
        EXPECT_EQ (target->usesPanDisplay, c.nrpn == 3073) << c.nrpn;
    }
    for (const auto nrpn : { 3074, 3075, 3076, 0, -1 })
        EXPECT_FALSE (A6MidiControlTargets::getMidiControlInterfaceTarget (nrpn, snapshot).has_value()) << nrpn;

    snapshot.selectedDigitalEffect = 1;
    EXPECT_EQ (A6MidiControlTargets::getMidiControlInterfaceTarget (3603, snapshot)->currentRaw, 142);
    snapshot.voiceMixPanRaw = -7;
    EXPECT_EQ (A6MidiControlTargets::getMidiControlInterfaceTarget (3073, snapshot)->currentRaw, 0);
}

TEST (MidiControlTargets, TheEffectSelectionRawAndItsEffectAgreeBothWays)
{
    for (int raw = 0; raw <= 4095; ++raw)
    {
        const auto effect = A6DigitalEffects::digitalEffectIndexForSelectionRaw (raw);
        ASSERT_EQ (effect, juce::jmin (28, 29 * raw / 4095)) << raw;
        // The raw sent for an effect is the first raw that reads as it.
        const auto sent = A6DigitalEffects::digitalEffectSelectionRawForIndex (effect);
        ASSERT_LE (sent, raw) << raw;
        ASSERT_EQ (A6DigitalEffects::digitalEffectIndexForSelectionRaw (sent), effect) << raw;
        if (sent > 0)
        {
            ASSERT_EQ (A6DigitalEffects::digitalEffectIndexForSelectionRaw (sent - 1), effect - 1) << raw;
        }
    }
    EXPECT_EQ (A6DigitalEffects::digitalEffectIndexForSelectionRaw (141), 0);
    EXPECT_EQ (A6DigitalEffects::digitalEffectIndexForSelectionRaw (142), 1);
    EXPECT_EQ (A6DigitalEffects::digitalEffectIndexForSelectionRaw (16383), 28);
}

TEST (MidiControlTargets, AGridCellShowsAControllersRawOnItsOwnCurve)
{
    using A6EffectValueText::digitalEffectRawToDisplayValue;
    struct Case
    {
        const char* what;
        std::size_t row;
        const char* label;
        int raw;
        double display;
    };
    const Case cases[] = {
        { "output curve", 0, "OUT", 4095, 100.0 },
        { "output curve, floor of raw / 40", 0, "RM OUT", 399, 9.0 },
        { "send curve at the top", 0, "SEND", 4095, 100.0 },
        { "send curve below it", 0, "SEND", 2048, 50.0 },
        { "send curve, hundredths", 0, "SEND", 1, 0.02 },
        { "pan", 1, "1PAN", 0, -100.0 },
        { "pan centre", 1, "PAN", 4095, 100.0 },
        { "plain cell", 1, "DECAY", 4095, 100.0 },
        { "plain cell middle", 1, "DECAY", 2048, 2048.0 / 4095.0 * 100.0 },
        { "an OUT label off the CONFIG row is plain", 1, "OUT", 2048, 2048.0 / 4095.0 * 100.0 },
    };
    for (const auto& c : cases)
        EXPECT_NEAR (digitalEffectRawToDisplayValue (c.row, c.label, c.raw), c.display, 1e-9) << c.what;
}
