/*
 * Checks how factory presets are written once into a user preset folder, and what raw values their
 * tables turn into. The fixture gives each test a scratch folder, a store on it and settings held
 * in memory. Its seed() plays one program start: the store loads what is on disk, then the seeder
 * decides by the version in the settings whether to run. The tests then compare the files, the
 * store's lists, the stored version and the number of settings saves.
 */
#include "LibraryTestSupport.h"
#include "data/params/A6Parameters.h"
#include "data/presets/A6FactoryUserPresets.h"
#include "data/util/A6Preferences.h"

#include <gtest/gtest.h>

namespace FactoryUserPresetsTestFile
{
using namespace A6FactoryUserPresets;

struct FactoryUserPresetsTest : ::testing::Test
{
    // Members are initialised in the order they are declared: root is built from scratch and store
    // from root, so these three must keep their order.
    LibraryTestSupport::ScratchFolder scratch;
    juce::File root = scratch.root.getChildFile ("User Presets");
    UserPresetStore store { root };
    juce::PropertySet settings;
    // Counts calls of the callback handed to the seeder, so a test can tell one save of the
    // settings from none at all.
    int saves = 0;

    // The three loads come before the seeding, so the store's lists already hold the user's own
    // presets when factory ones are added. The kept "warm hall" in a later test relies on this
    // order.
    SeedResult seed()
    {
        store.loadEffectsUserPresets (&settings, {});
        store.loadEnvelopeUserPresets();
        store.loadSectionUserPresets();
        return seedFactoryUserPresetsIfNeeded (store, &settings, [this] { ++saves; });
    }

    int count (const juce::String& folder) const
    {
        return root.getChildFile (folder).getNumberOfChildFiles (juce::File::findFiles, "*.a6preset");
    }

    // Every preset file under the root with its modification time and content.
    juce::StringArray snapshot() const
    {
        // The modification time is part of each line because the content alone would not show a
        // file that was rewritten with the same bytes.
        juce::StringArray lines;
        for (const auto& file : root.findChildFiles (juce::File::findFiles, true))
            lines.add (file.getFullPathName() + " " + juce::String (file.getLastModificationTime().toMilliseconds())
                       + " " + file.loadFileAsString());
        // A directory listing comes in no guaranteed order, so the lines are sorted before two
        // snapshots are compared.
        lines.sort (false);
        return lines;
    }

    // Returns the first match, or -1 when the number is absent. Raw values start at 0, so a
    // missing entry cannot pass for a zero.
    static int valueOf (const std::vector<std::pair<int, int>>& pairs, int nrpn)
    {
        for (const auto& [n, v] : pairs)
            if (n == nrpn)
                return v;
        return -1;
    }

    static int valueOf (const std::vector<std::pair<juce::String, int>>& pairs, const juce::String& id)
    {
        for (const auto& [n, v] : pairs)
            if (n == id)
                return v;
        return -1;
    }
};
} // namespace FactoryUserPresetsTestFile

using namespace FactoryUserPresetsTestFile;

TEST_F (FactoryUserPresetsTest, AFirstStartWritesEightyThreeFilesAndStoresTheVersion)
{
    const auto result = seed();
    EXPECT_TRUE (result.ran);
    EXPECT_TRUE (result.writeFailures.isEmpty());
    EXPECT_EQ (settings.getIntValue (A6Preferences::Keys::factoryPresetSeedVersion), 2);
    EXPECT_EQ (saves, 1);

    EXPECT_EQ (count ("Effects"), 5);
    for (int n = 1; n <= 3; ++n)
    {
        EXPECT_EQ (count ("Envelopes/ENV " + juce::String (n)), 6);
        EXPECT_EQ (count ("Sections/dynamics-env" + juce::String (n)), 4);
        EXPECT_EQ (count ("Sections/wave-type-lfo" + juce::String (n)), 5);
    }
    int others = 0;
    for (const auto* section : { "pre-filter-mix", "filter-2", "post-filter-mix", "sample-and-hold",
                                 "arpeggiator-settings", "wheel-assign", "portamento" })
        others += count (juce::String ("Sections/") + section);
    // The sum behind the total: 5 effects, 3 x 6 envelopes, 3 x 4 dynamics and 3 x 5 waves make
    // 50, and these 33 bring it to 83.
    EXPECT_EQ (others, 33);
    EXPECT_EQ (root.findChildFiles (juce::File::findFiles, true, "*.a6preset").size(), 83);

    // A second start finds the version and writes nothing.
    const auto before = snapshot();
    // This store has loaded nothing, so its lists are empty. The version in the settings alone
    // must stop the second run.
    UserPresetStore again { root };
    EXPECT_FALSE (seedFactoryUserPresetsIfNeeded (again, &settings, {}).ran);
    EXPECT_EQ (snapshot(), before);
}

TEST_F (FactoryUserPresetsTest, AUsersOwnPresetsAreNeverReplaced)
{
    {
        UserPresetStore user { root };
        // The name differs from the factory's WARM HALL only in letter case. File names keep the
        // case, so the clash has to be found by comparing preset names, not files.
        user.effectsUserPresets = { { "warm hall", 4, { { 3604, 1 } } } };
        user.sectionUserPresets["wave-type-lfo2"] = { { "vibrato", { { "lfo2.rate", 7 } }, {} } };
        ASSERT_TRUE (user.persistEffectsUserPresets());
        ASSERT_TRUE (user.persistSectionUserPresets ("wave-type-lfo2"));
    }
    const auto vibratoFile = root.getChildFile ("Sections/wave-type-lfo2")
                                 .getChildFile (A6UserPresetFiles::makeUserPresetFileName ("vibrato"));
    // Written by hand, in another layout than the writer's.
    vibratoFile.replaceWithText ("{ \"section\" : \"wave-type-lfo2\",\n  \"name\" : \"vibrato\", \"parameters\" : "
                                 "[ { \"id\" : \"lfo2.rate\", \"value\" : 7 } ] }\n");
    const auto vibratoText = vibratoFile.loadFileAsString();
    // Version 1 is below the current 2, so the seeding does run here and meets presets that
    // already exist.
    settings.setValue (A6Preferences::Keys::factoryPresetSeedVersion, 1);

    seed();
    EXPECT_EQ (settings.getIntValue (A6Preferences::Keys::factoryPresetSeedVersion), 2);

    // Five, not six: the user's "warm hall" stands in for the factory preset of that name and the
    // other four are added after it.
    ASSERT_EQ (store.effectsUserPresets.size(), 5u);
    EXPECT_EQ (store.effectsUserPresets[0].name, "warm hall");
    EXPECT_EQ (store.effectsUserPresets[0].digitalEffect, 4);

    const auto& waves = store.sectionUserPresets.at ("wave-type-lfo2");
    ASSERT_EQ (waves.size(), 5u);
    EXPECT_EQ (waves[0].name, "vibrato");
    EXPECT_EQ (vibratoFile.loadFileAsString(), vibratoText);
    EXPECT_EQ (count ("Sections/wave-type-lfo2"), 5);
}

TEST_F (FactoryUserPresetsTest, AFailedWriteLeavesTheVersionUnset)
{
    // The root does not exist yet at this point, and the plain file below needs a folder to be
    // written into.
    root.getChildFile ("Sections").getParentDirectory().createDirectory();
    root.getChildFile ("Sections").replaceWithText ("a plain file where the folder belongs");
    const auto result = seed();
    EXPECT_FALSE (result.writeFailures.isEmpty());
    EXPECT_FALSE (settings.containsKey (A6Preferences::Keys::factoryPresetSeedVersion));
    EXPECT_EQ (saves, 0);
    // The failure under Sections does not keep the effects from being written, yet the version
    // stays unset for the whole run.
    EXPECT_EQ (count ("Effects"), 5);
}

TEST_F (FactoryUserPresetsTest, TheTablesTurnIntoTheirRawValues)
{
    const auto effects = makeFactoryEffectsPresets();
    ASSERT_EQ (effects.size(), 5u);
    for (const auto& preset : effects)
    {
        const bool grit = preset.name == "GRIT PLATE";
        EXPECT_EQ (valueOf (preset.parameters, 3336), grit ? 4095 : 0) << preset.name;
        EXPECT_EQ (valueOf (preset.parameters, 3333), grit ? 2039 : 1011) << preset.name;
        if (! grit)
        {
            EXPECT_EQ (valueOf (preset.parameters, 3331), 0);
            EXPECT_EQ (valueOf (preset.parameters, 3332), 0);
        }
    }
    // WARM HALL: SEND 28 % and the first row from 3609 on, halves away from zero.
    EXPECT_EQ (valueOf (effects[0].parameters, 3604), 1147);
    // 50 % of 4095 is 2047.5 and goes up to 2048. In the same way 28 % is 1146.6, giving 1147, and
    // 55 % is 2252.25, giving 2252.
    EXPECT_EQ (valueOf (effects[0].parameters, 3605), 2048);
    EXPECT_EQ (valueOf (effects[0].parameters, 3614), 2252);
    EXPECT_EQ (effects[4].parameters.size(), 16u); // GRIT PLATE's first row has five values
    EXPECT_EQ (percentageToRaw (50), 2048);
    // Percentages outside 0 to 100 are clamped to the ends of the raw range.
    EXPECT_EQ (percentageToRaw (-3), 0);
    EXPECT_EQ (percentageToRaw (150), 4095);

    const auto sections = makeFactorySectionPresets();
    const auto& wheel = sections[5];
    ASSERT_EQ (wheel.first, "wheel-assign");
    // With 0 at raw 0 and -48 at raw 4095, a display value of -2 comes to 4095 * 2 / 48 = 170.6,
    // which rounds to 171.
    EXPECT_EQ (valueOf (wheel.second[0].parameters, "performance.wheel.bottomrange"), 171);
    EXPECT_EQ (factoryRawForDisplayValue ("performance.wheel.bottomrange", 0), 0);
    EXPECT_EQ (factoryRawForDisplayValue ("performance.wheel.bottomrange", -48), 4095);
    EXPECT_EQ (factoryRawForDisplayValue ("no.such.parameter", 12), 0);

    const auto waves = makeFactoryWavePresets (1);
    const auto* enable = findA6ParameterById ("lfo2.enable");
    ASSERT_NE (enable, nullptr);
    // The switch's "on" value must differ from full scale, or the next check could not tell the
    // parameter table's value from a plain 4095.
    ASSERT_NE (enable->onRaw, 4095);
    EXPECT_EQ (valueOf (waves[0].parameters, "lfo2.enable"), enable->onRaw);

    // The argument counts from 0, so 2 stands for the parameters that begin with "env3.".
    const auto envelopes = makeFactoryEnvelopePresets (2);
    ASSERT_EQ (envelopes.size(), 6u);
    EXPECT_EQ (envelopes[0].parameters.size(), 33u);
    for (const auto& [id, raw] : envelopes[0].parameters)
        EXPECT_TRUE (id.startsWith ("env3.")) << id;
    EXPECT_EQ (valueOf (envelopes[0].parameters, "env3.shape"), 1367);
}
