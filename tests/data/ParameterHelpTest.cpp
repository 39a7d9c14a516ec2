/*
 * Checks the help texts and the ways to reach them. Ordinary records are found by their own id,
 * while a digital effect parameter goes from its catalogue row to a family key and then to a text
 * shared by the whole family. A grid cell first has to be turned into a catalogue id from its
 * effect, row name, label and NRPN. The tests cover the tables themselves, both lookups and the
 * text matching, and then make sure that no record reached this way has an empty field.
 */
#include "data/help/ParameterHelp.h"

#include <gtest/gtest.h>

#include <set>

// The file's own scope: its using-directives stay out of the other test files
// compiled with it in one batch.
namespace ParameterHelpTestFile
{

using namespace ParameterHelp;

TEST (ParameterHelp, HelpIdsAreUniqueIgnoringCase)
{
    std::set<juce::String> ids;
    for (const auto& entry : parameterHelpEntries())
    {
        // Ids are lowered before the insert, so two ids that differ only in case count as
        // duplicates.
        EXPECT_TRUE (ids.insert (juce::String (entry.id).toLowerCase()).second) << entry.id;
        EXPECT_STRNE (entry.title, "") << entry.id;
    }
    EXPECT_EQ (ids.size(), 355u);

    // Catalogue ids get their own set: they are checked against each other, not against the ids
    // above.
    std::set<juce::String> catalogueIds;
    for (const auto& row : digitalEffectParameterHelpMappings())
        EXPECT_TRUE (catalogueIds.insert (juce::String (row.helpId).toLowerCase()).second) << row.helpId;
}

TEST (ParameterHelp, EveryCatalogueRowHasAFamilyAndEveryFamilyIsUsed)
{
    std::set<juce::String> used;
    for (const auto& row : digitalEffectParameterHelpMappings())
    {
        const auto family = getDigitalEffectParameterFamilyKey (row);
        EXPECT_TRUE (family.isNotEmpty()) << row.helpId;
        used.insert (family);
        // The lookup takes the catalogue id but returns the family's record, whose id is the
        // prefix followed by the family key.
        const auto* help = findParameterHelpContent (row.helpId);
        ASSERT_NE (help, nullptr) << row.helpId;
        EXPECT_EQ (juce::String (help->id), "effects.digital.family." + family);
    }
    // Equal sizes mean that no family text is left without a catalogue row. Adding a family
    // changes the fixed count below as well.
    EXPECT_EQ (used.size(), digitalEffectParameterFamilyHelpEntries().size());
    EXPECT_EQ (used.size(), 54u);
}

TEST (ParameterHelp, FindsRecordsByIdAndFamily)
{
    struct Case
    {
        const char* helpId;
        const char* title; // nullptr: no record
    };
    // The last part of an id does not settle the family by itself: "dens" means delay density
    // under mono_delay and reverb density under large_hall. Catalogue ids match in any case,
    // whereas "OSC1.CENTS" finds nothing. An id with the right prefix but no catalogue row gives
    // nullptr, as does an empty id.
    const Case cases[] = {
        { "effects.digital.large_hall.1.decay", "REVERB DECAY TIME" },
        { "EFFECTS.DIGITAL.LARGE_HALL.1.DECAY", "REVERB DECAY TIME" },
        { "osc1.cents", "OSC 1 CENTS" },
        { "OSC1.CENTS", nullptr },
        { "effects.digital.nonlinear_reverb.1.time", "NONLINEAR REVERB TIME" },
        { "effects.digital.multi_tap_delay.1.1time", "DELAY TIME" },
        { "effects.digital.flange_to_delay_to_room_multi_3.delay.delay", "DELAY TIME" },
        { "effects.digital.mono_delay.2.dens", "DELAY DENSITY" },
        { "effects.digital.large_hall.1.dens", "REVERB DENSITY" },
        { "effects.digital.stereo_chorus_flanger.1.fdbk", "CHORUS / FLANGE FEEDBACK" },
        { "effects.digital.mono_delay.1.fdbk", "DELAY FEEDBACK" },
        { "effects.digital.multi_tap_delay.1.1fdbk", "DELAY FEEDBACK" },
        { "effects.digital.quad_chorus.1.1fdbk", "CHORUS / FLANGE FEEDBACK" },
        { "effects.digital.stereo_chorus_flanger.3.releas", "FLANGE TRIGGER RELEASE THRESHOLD" },
        { "effects.digital.large_hall.3.releas", "REVERB RELEASE TIME" },
        { "effects.digital.large_hall.3.depth", "REVERB DEPTH" },
        { "effects.digital.mono_delay.2.depth", "MODULATION DEPTH" },
        { "effects.digital.chorus_chorus.config.out_r", "EFFECT OUTPUT LEVEL" },
        { "effects.digital.quad_pitch_shifter.1.1pan", "EFFECT VOICE PAN" },
        { "effects.digital.large_hall.9.nothing", nullptr },
        { "effects.digitalParams", "DIGITAL EFFECTS PARAMETER" },
        { "env2.trigselect", "ENV 2 Trigger Select" },
        { "s&h_mod", "S&H MOD" },
        { "arp_trigger_vox", "Arpeggiator Trigger Voice" },
        { "", nullptr },
    };
    for (const auto& c : cases)
    {
        const auto* help = findParameterHelpContent (c.helpId);
        // The title is read only once a record is known to exist. A missing record is reported as
        // a failure and the loop goes on to the next case.
        if (c.title == nullptr)
            EXPECT_EQ (help, nullptr) << c.helpId;
        else if (help == nullptr)
            ADD_FAILURE() << "no record for " << c.helpId;
        else
            EXPECT_STREQ (help->title, c.title) << c.helpId;
    }
}

TEST (ParameterHelp, FindsTheHelpIdOfAGridParameter)
{
    struct Case
    {
        int effect;
        const char* rowName;
        const char* label;
        int nrpn;
        const char* helpId;
    };
    // Row name and label together are tried first: with NRPN 3627, PARAM1 and DECAY still give
    // room_1.decay. Only when they match nothing does the NRPN decide, as for PARAM9 and XYZ,
    // which end at hall_2.dens. An NRPN of -1 offers no such second chance, so PD TIME on PARAM1
    // finds nothing.
    const Case cases[] = {
        { 18, "CONFIG", "", 3609, "effects.digital.chorus_chorus.config.out_r" },
        { 18, "PARAM1", "RATE", 3609, "effects.digital.chorus_chorus.left_chorus_1.rate" },
        { 0, "PARAM2", "PD TIME", -1, "effects.digital.large_hall.2.pdtime" },
        { 0, "PARAM1", "PD TIME", -1, nullptr },
        { 0, "PARAM2", "PRE-DELAY", 3615, "effects.digital.large_hall.2.pdtime" }, // the NRPN alone decides
        { 8, "PARAM3", "DECAY", -1, "effects.digital.room_plus_hall.hall_1.decay" },
        { 8, "PARAM1", "DECAY", 3627, "effects.digital.room_plus_hall.room_1.decay" }, // row and label before the bare NRPN
        { 8, "PARAM9", "XYZ", 3627, "effects.digital.room_plus_hall.hall_2.dens" },
    };
    for (const auto& c : cases)
    {
        const auto* id = findDigitalEffectParameterHelpId (c.effect, c.rowName, c.label, c.nrpn);
        if (c.helpId == nullptr)
            EXPECT_EQ (id, nullptr) << c.label;
        else
            EXPECT_STREQ (id, c.helpId) << c.label;
    }
}

TEST (ParameterHelp, LookupTextMatching)
{
    // Case and punctuation are ignored and a null pointer counts as empty text, but the whole text
    // must match: "OUT" is not accepted for "OUT L".
    EXPECT_TRUE (helpTextMatches ("out l", "OUT L"));
    EXPECT_TRUE (helpTextMatches ("OUT-L", "OUT L"));
    EXPECT_TRUE (helpTextMatches ("", ""));
    EXPECT_TRUE (helpTextMatches ("", nullptr));
    EXPECT_FALSE (helpTextMatches ("OUT", "OUT L"));
    EXPECT_EQ (normaliseHelpLookupText (" Room > Flange (A) [b] "), "roomflangeab");
}

// Every help record, the 355 by their ids and the 54 family texts through a catalogue cell
// of each family, carries all three prose fields.
TEST (ParameterHelp, EveryRecordHasItsDescriptionTipsAndDetails)
{
    // A failed ASSERT_NE returns from the lambda only, so one missing record does not keep the
    // others from being checked. It also guards the field reads after it.
    const auto expectFilled = [] (const ParameterHelpContent* help, const juce::String& lookedUp)
    {
        ASSERT_NE (help, nullptr) << lookedUp;
        EXPECT_STRNE (help->description, "") << help->id;
        EXPECT_STRNE (help->tips, "") << help->id;
        EXPECT_STRNE (help->details, "") << help->id;
    };
    for (const auto& entry : parameterHelpEntries())
        expectFilled (findParameterHelpContent (entry.id), entry.id);

    // insert is true only for the first row of a family, so each family text is checked once,
    // however many rows share it.
    std::set<juce::String> families;
    for (const auto& row : digitalEffectParameterHelpMappings())
        if (families.insert (getDigitalEffectParameterFamilyKey (row)).second)
            expectFilled (findParameterHelpContent (row.helpId), row.helpId);
    EXPECT_EQ (families.size(), digitalEffectParameterFamilyHelpEntries().size());
}

} // namespace ParameterHelpTestFile
