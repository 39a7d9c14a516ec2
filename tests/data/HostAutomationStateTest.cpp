#include "data/params/A6Parameters.h"
#include "data/params/HostAutomationState.h"

#include <gtest/gtest.h>

namespace HostAutomationStateTestFile
{
int rowOf (const char* parameterId)
{
    const auto row = HostAutomation::findRowForParameterId (parameterId);
    EXPECT_GE (row, 0) << parameterId;
    return row;
}

juce::var parameterEntry (const char* id, const juce::var& raw)
{
    auto* entry = new juce::DynamicObject();
    entry->setProperty ("id", id);
    entry->setProperty ("rawValue", raw);
    return juce::var (entry);
}

juce::var objectWith (std::initializer_list<std::pair<const char*, juce::var>> properties)
{
    auto* object = new juce::DynamicObject();
    for (const auto& [key, value] : properties)
        object->setProperty (key, value);
    return juce::var (object);
}

std::vector<int> defaultRaws()
{
    std::vector<int> raws;
    for (const auto& row : hostAutomationTargets)
        raws.push_back (HostAutomationState::defaultRaw (row));
    return raws;
}
} // namespace HostAutomationStateTestFile

using namespace HostAutomationStateTestFile;

TEST (HostAutomationState, ARestoreGivesEveryRowTheDocumentsValueOrItsDefault)
{
    juce::Array<juce::var> parameters;
    parameters.add (parameterEntry ("filter1.resonance", 1000));
    parameters.add (parameterEntry ("osc2.sync", 2));
    parameters.add (parameterEntry ("filter1.keytrack", juce::var()));
    // Each key feeds only its own kind of row.
    parameters.add (parameterEntry ("__interface:3072", 7));
    const auto document = objectWith ({
        { "schema", "orvane.plugin-state.v1" },
        { "parameters", parameters },
        { "targetValues", objectWith ({ { "__mod:OSC1 PWM:destination", 0 },
                                        { "__interface:3072", 1234.6 },
                                        { "__effect:3626:3:5", 77 },
                                        { "__effect:3999:3:5", 5 },
                                        { "filter1.frequency", 5 } }) },
        { "hostValues", objectWith ({ { "a6_fx_grid_r1_c1", 99 },
                                      { "a6_fx_voice_level", 1 },
                                      { "a6_no_such_parameter", 3 } }) },
    });

    const auto raws = HostAutomationState::rawValuesFromEditorState (document);
    ASSERT_EQ (raws.size(), (size_t) hostAutomationTargetCount);

    struct Case
    {
        const char* parameterId;
        int expected;
    };
    const Case cases[] {
        { "a6_filter1_resonance", 1000 },
        { "a6_osc2_sync", 2 },
        { "a6_fx_voice_level", 1235 },
        { "a6_mod_osc1_pwm_destination", 0 },
        { "a6_fx_grid_r3_c6", 77 },
        { "a6_fx_grid_r1_c1", 99 },
        // Named nowhere usable: the default.
        { "a6_filter1_keytrack", 2048 },
        { "a6_filter1_frequency", 0 },
        { "a6_mod_osc1_pwm_level", 2048 },
    };
    for (const auto& c : cases)
        EXPECT_EQ (raws[(size_t) rowOf (c.parameterId)], c.expected) << c.parameterId;

    EXPECT_TRUE (HostAutomationState::rawValuesFromEditorState (juce::var()).empty());
    EXPECT_TRUE (HostAutomationState::rawValuesFromEditorState (juce::Array<juce::var>()).empty());
}

TEST (HostAutomationState, ASaveKeepsTheHostsOwnValueOnlyWhereTheEditorNamesNone)
{
    const auto document = objectWith ({
        { "parameters", juce::Array<juce::var> { parameterEntry ("filter1.resonance", 1000) } },
        { "targetValues", objectWith ({ { "__interface:3072", 1234 } }) },
        { "hostValues", objectWith ({ { "a6_fx_grid_r2_c2", 5 } }) },
    });

    auto host = defaultRaws();
    host[(size_t) rowOf ("a6_filter1_resonance")] = 3000; // the editor's value wins
    host[(size_t) rowOf ("a6_fx_voice_level")] = 10;      // the editor's value wins
    host[(size_t) rowOf ("a6_fx_grid_r1_c1")] = 99;       // named by no one: kept
    host[(size_t) rowOf ("a6_lfo1_wave")] = 2400;         // named by no one: kept

    const auto saved = HostAutomationState::withHostValuesForUnnamedRows (document, host);
    auto* hostValues = saved.getProperty ("hostValues", {}).getDynamicObject();
    ASSERT_NE (hostValues, nullptr);
    EXPECT_EQ (hostValues->getProperties().size(), 2) << juce::JSON::toString (saved, true);
    EXPECT_EQ ((int) hostValues->getProperty ("a6_fx_grid_r1_c1"), 99);
    EXPECT_EQ ((int) hostValues->getProperty ("a6_lfo1_wave"), 2400);
    // The original is left as it was.
    EXPECT_EQ ((int) document.getProperty ("hostValues", {}).getProperty ("a6_fx_grid_r2_c2", {}), 5);

    const auto restored = HostAutomationState::rawValuesFromEditorState (saved);
    EXPECT_EQ (restored[(size_t) rowOf ("a6_filter1_resonance")], 1000);
    EXPECT_EQ (restored[(size_t) rowOf ("a6_fx_voice_level")], 1234);
    EXPECT_EQ (restored[(size_t) rowOf ("a6_fx_grid_r1_c1")], 99);
    EXPECT_EQ (restored[(size_t) rowOf ("a6_lfo1_wave")], 2400);
    EXPECT_EQ (restored[(size_t) rowOf ("a6_fx_grid_r2_c2")], 0);

    // A host at its defaults adds nothing, and takes away what was there.
    const auto plain = HostAutomationState::withHostValuesForUnnamedRows (document, defaultRaws());
    EXPECT_FALSE (plain.getDynamicObject()->hasProperty ("hostValues"));
}

// The window applies the document completed with what the host takes for
// the rows it does not name, so both end on one value per row.
TEST (HostAutomationState, TheWindowsCopyNamesEveryRowWithTheValueTheHostTakes)
{
    const auto document = objectWith ({
        { "schema", "orvane.plugin-state.v1" },
        { "parameters", juce::Array<juce::var> { parameterEntry ("filter1.resonance", 1000) } },
        { "targetValues", objectWith ({ { "__interface:3072", 1234 },
                                        { "__interface:3073", juce::var() }, // null in the JSON
                                        { "__effect:3999:3:5", 5 } }) },
        { "hostValues", objectWith ({ { "a6_fx_grid_r1_c1", 99 } }) },
    });
    const auto completed = HostAutomationState::withRestoredValuesForUnnamedRows (document);

    // Every row named now, each with the value a restore gives the host.
    const auto named = HostAutomationState::rawValuesNamedByEditor (completed);
    const auto restored = HostAutomationState::rawValuesFromEditorState (document);
    for (size_t row = 0; row < named.size(); ++row)
    {
        ASSERT_TRUE (named[row].has_value()) << hostAutomationTargets[row].parameterId;
        EXPECT_EQ (*named[row], restored[row]) << hostAutomationTargets[row].parameterId;
    }
    EXPECT_EQ (HostAutomationState::rawValuesFromEditorState (completed), restored);
    EXPECT_EQ ((int) completed["targetValues"]["__interface:3072"], 1234);
    EXPECT_EQ ((int) completed["targetValues"]["__interface:3073"], 2048) << "a value that is no number takes the default";
    EXPECT_EQ ((int) completed["targetValues"]["__effect:3999:3:5"], 5) << "what the window reads is kept";
    EXPECT_EQ (completed["parameters"][0]["rawValue"], juce::var (1000));
    EXPECT_EQ (completed["schema"], juce::var ("orvane.plugin-state.v1"));
    // The original is left as it was.
    EXPECT_EQ (document["parameters"].size(), 1);

    // A document of "schema" and "version" alone: every row at its default.
    const auto oldest = HostAutomationState::withRestoredValuesForUnnamedRows (
        objectWith ({ { "schema", "orvane.plugin-state.v1" }, { "version", 1 } }));
    const auto oldestNamed = HostAutomationState::rawValuesNamedByEditor (oldest);
    const auto defaults = defaultRaws();
    for (size_t row = 0; row < oldestNamed.size(); ++row)
        EXPECT_EQ (oldestNamed[row], std::optional<int> (defaults[row])) << hostAutomationTargets[row].parameterId;
    EXPECT_TRUE (HostAutomationState::withRestoredValuesForUnnamedRows (juce::var()).isVoid());
}

// Without a window, a restore gives a table row the raw the document holds,
// held to the row's range; the window holds a control's value to the
// control's range. The two must be one range, or the host would read another
// value than the window shows once it opens.
TEST (HostAutomationState, EveryTableRowHasItsControlsRange)
{
    for (const auto& row : hostAutomationTargets)
    {
        if (! HostAutomationState::isParameterTableRow (row))
            continue;
        const auto index = findA6ParameterIndexById (row.targetId);
        ASSERT_GE (index, 0) << row.targetId;
        const auto& info = a6Parameters[(size_t) index];
        if (HostAutomation::isChoiceRow (row))
        {
            for (int i = 0; i < row.valueCount; ++i)
                EXPECT_TRUE (row.rawValues[i] >= info.rawMin && row.rawValues[i] <= info.rawMax)
                    << row.parameterId << " choice " << i;
        }
        else
        {
            EXPECT_EQ (row.min, info.rawMin) << row.parameterId;
            EXPECT_EQ (row.max, info.rawMax) << row.parameterId;
        }
    }
}

// A save with no window to ask: the host's values are written into the
// document in the places the window reads them, and a document that already
// gives every value as the host holds it is saved back as it is.
TEST (HostAutomationState, ASaveWithoutAWindowHoldsEveryHostValueWhereTheWindowReadsIt)
{
    auto raws = defaultRaws();
    raws[(size_t) rowOf ("a6_filter1_resonance")] = 3000;
    raws[(size_t) rowOf ("a6_fx_voice_level")] = 1351;
    raws[(size_t) rowOf ("a6_fx_grid_r5_c6")] = 1024;

    // Nothing restored: every row is named.
    const auto fresh = HostAutomationState::withHostRaws ({}, raws);
    EXPECT_EQ (fresh["schema"].toString(), HostAutomationState::documentSchema);
    EXPECT_EQ (HostAutomationState::rawValuesFromEditorState (fresh), raws);
    auto named = 0;
    for (const auto& raw : HostAutomationState::rawValuesNamedByEditor (fresh))
        named += raw.has_value() ? 1 : 0;
    EXPECT_EQ (named, hostAutomationTargetCount);

    // A restored document: the host's later changes replace the values it
    // gives, its other members and entries stay.
    const auto restored = objectWith ({ { "schema", "orvane.plugin-state.v1" },
                                        { "version", 1 },
                                        { "controlPages", objectWith ({}) },
                                        { "parameters", juce::Array<juce::var> { parameterEntry ("filter1.resonance", 10),
                                                                                 parameterEntry ("performance.tempo", 0) } },
                                        { "hostValues", objectWith ({ { "a6_fx_grid_r5_c6", 7 } }) } });
    const auto saved = HostAutomationState::withHostRaws (restored, raws);
    EXPECT_EQ (HostAutomationState::rawValuesFromEditorState (saved), raws);
    EXPECT_EQ (saved["parameters"].size(), 2);
    EXPECT_EQ ((int) saved["parameters"][0]["rawValue"], 3000);
    EXPECT_EQ ((int) saved["targetValues"]["__interface:3072"], 1351);
    EXPECT_EQ ((int) saved["targetValues"]["__effect:3638:5:5"], 1024);
    EXPECT_FALSE (saved.hasProperty ("hostValues")) << "a row named in targetValues needs no host value";
    EXPECT_TRUE (saved["controlPages"].isObject());
    EXPECT_EQ ((int) restored["parameters"][0]["rawValue"], 10) << "the restored document itself is never changed";

    // Saved back with nothing changed: the very same document.
    EXPECT_EQ (HostAutomationState::withHostRaws (saved, raws).getDynamicObject(), saved.getDynamicObject());
}

// A grid cell holds the host's value as given whichever effect the host
// selects (a raw value between the knob's whole percent among them), and
// keeps it in "hostValues": a save without a window gives the restored
// document back as it is.
TEST (HostAutomationState, ASaveWithoutAWindowHoldsGridCellsAsTheHostGaveThem)
{
    const auto cellRow = (size_t) rowOf ("a6_fx_grid_r1_c6");
    const auto effectRow = (size_t) rowOf ("a6_fx_digital_effect");
    const auto& cell = hostAutomationTargets[cellRow];
    const auto& effects = hostAutomationTargets[effectRow];
    ASSERT_TRUE (HostAutomation::isChoiceRow (effects));
    const auto raw = 1230;
    const auto effect = 13;
    for (int e = 0; e < effects.valueCount; ++e)
        ASSERT_EQ (HostAutomation::heldRaw (cell, raw, e), raw) << "effect " << e;

    auto raws = defaultRaws();
    raws[effectRow] = effects.rawValues[effect];
    raws[cellRow] = raw;
    ASSERT_EQ (HostAutomation::selectedEffectForHostValue (HostAutomation::hostValueFromRaw (effects, raws[effectRow])),
               effect);
    const auto restored = objectWith ({ { "schema", "orvane.plugin-state.v1" },
                                        { "version", 1 },
                                        { "targetValues", objectWith ({ { effects.targetId, raws[effectRow] } }) },
                                        { "hostValues", objectWith ({ { cell.parameterId, raw } }) } });
    ASSERT_EQ (HostAutomationState::rawValuesFromEditorState (restored), raws);
    const auto saved = HostAutomationState::withHostRaws (restored, raws);
    EXPECT_EQ (saved.getDynamicObject(), restored.getDynamicObject())
        << juce::JSON::toString (saved["targetValues"], true);
}
