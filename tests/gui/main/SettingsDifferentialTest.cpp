#include "SettingsDifferential.h"
#include "TemporaryFolder.h"
#include "data/util/A6Preferences.h"

#include <gtest/gtest.h>

// A fixed slice of the settings differential (scripts/fuzz-settings runs it on
// the fuzzer's choices): settings of random keys and values, written by
// JUCE's properties file in each of its forms and by Orvane's writer, all
// read back as they were, none refused; values that are not UTF-8 among them
// (lone surrogates, code points past U+10FFFF, any byte), written by Orvane's
// writer alone.
namespace SettingsDifferentialTestFile
{
struct RandomChoices
{
    juce::Random random;
    int next (int bound) { return bound <= 1 ? 0 : random.nextInt (bound); }
};
} // namespace SettingsDifferentialTestFile

TEST (SettingsDifferential, EverySettingsFileJucesAndOrvanesWritersWriteReadsBackAsItWas)
{
    const TemporaryFolder scratch ("orvane-settings-differential");
    int xmlAfterText = 0, notUtf8 = 0;
    for (int seed = 0; seed < 48; ++seed)
    {
        SettingsDifferentialTestFile::RandomChoices choices { juce::Random (seed) };
        const auto settings = SettingsDifferential::makeSettings (choices);
        xmlAfterText += settings.crashesJucesReader ? 1 : 0;
        notUtf8 += settings.holdsBytesNotUtf8 ? 1 : 0;
        const auto problem = SettingsDifferential::check (settings, scratch.root);
        EXPECT_TRUE (problem.empty()) << "seed " << seed << ": " << problem;
    }
    EXPECT_GT (xmlAfterText, 0);
    EXPECT_GT (notUtf8, 0);
    EXPECT_LT (notUtf8, 48) << "JUCE's writers are in the differential too";
}

// The settings the window writes, with the legacy presets and a value of a
// megabyte, as the differential writes and reads them.
TEST (SettingsDifferential, TheWindowsOwnSettingsAndTheLegacyPresetsReadBackAsTheyWere)
{
    const TemporaryFolder scratch ("orvane-settings-differential");
    SettingsDifferential::Settings settings;
    for (const auto* key : A6Preferences::Keys::writtenByTheWindow)
        settings.values.set (key, "1");
    settings.values.set (A6Preferences::Keys::a6InputName, "<a>t<b><c/></b></a>");
    settings.crashesJucesReader = true;
    settings.values.set ("notes", juce::String::repeatedString (juce::String::fromUTF8 ("Program bank \x01\t\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80 "), 45000));
    ASSERT_GT (settings.values["notes"].getNumBytesAsUTF8(), (size_t) 1 << 20);
    for (const auto* fixture : { "legacy-presets-50x36-one-line.settings", "legacy-presets-20x36-indented.settings" })
    {
        const auto legacy = SettingsFileText::read (
            juce::File (ORVANE_FIXTURES_DIR).getChildFile ("earlier-build-settings").getChildFile (fixture));
        ASSERT_TRUE (legacy.problem.isEmpty()) << legacy.problem;
        settings.values.set (A6Preferences::Keys::legacyEffectsUserPresets,
                             legacy.properties[A6Preferences::Keys::legacyEffectsUserPresets]);
        const auto problem = SettingsDifferential::check (settings, scratch.root);
        EXPECT_TRUE (problem.empty()) << fixture << ": " << problem;
    }
}
