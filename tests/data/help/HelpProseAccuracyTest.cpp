#include "HelpProseFacts.h"

#include <gtest/gtest.h>

#include <map>

// The file's own scope: its using-directives stay out of the other test files
// compiled with it in one batch.
namespace HelpProseAccuracyTestFile
{

using namespace HelpProseFacts;

namespace
{
// Built once: the facts sweep the value texts of every labelled setting.
const std::vector<Record>& records()
{
    static const auto built = buildRecords();
    return built;
}
} // namespace

// Every help record agrees with the facts of the window: the details name the range or the
// labels the sidebar shows, every figure with a unit is one of the record's facts, and no
// record names a help id or another record's NRPN.
TEST (HelpProseAccuracy, EveryRecordKeepsTheRules)
{
    ASSERT_EQ (records().size(), 409u);
    for (const auto& record : records())
    {
        ASSERT_NE (record.help, nullptr);
        for (const auto& broken : checkRecord (record))
            ADD_FAILURE() << record.help->id << ": " << broken;
    }
}

// Each record finds facts of its own kind: 231 table parameters, 77 interface values, the
// 47 mod tabs and the 54 families, so no record slips through without rules.
TEST (HelpProseAccuracy, EveryRecordHasFactsOfItsKind)
{
    std::map<RecordKind, int> counts;
    for (const auto& record : records())
    {
        ++counts[record.kind];
        EXPECT_TRUE (record.hasFacts) << record.help->id;
        const bool hasRule = ! record.requiredTexts.isEmpty() || ! record.requiredLabels.isEmpty()
                             || ! record.requiredOneOf.isEmpty() || record.kind == RecordKind::interfaceValue;
        EXPECT_TRUE (hasRule) << record.help->id;
    }
    EXPECT_EQ (counts[RecordKind::parameter], 231);
    EXPECT_EQ (counts[RecordKind::interfaceValue], 77);
    EXPECT_EQ (counts[RecordKind::modTab], 47);
    EXPECT_EQ (counts[RecordKind::family], 54);
}

// The rules themselves: a record that drops its range, quotes an invented figure, names a
// help id or a foreign NRPN, or gives a family an effect it does not have is caught.
TEST (HelpProseAccuracy, TheRulesCatchWhatTheyAreFor)
{
    const auto find = [] (const char* id)
    {
        for (const auto& record : records())
            if (juce::String (record.help->id) == id)
                return record;
        ADD_FAILURE() << "no record " << id;
        return Record {};
    };
    const auto brokenWith = [] (Record record, const char* details)
    {
        if (record.help == nullptr)
            return juce::String ("no record");
        auto help = *record.help;
        help.details = details;
        record.help = &help;
        return checkRecord (record).joinIntoString ("\n");
    };
    const auto attack = find ("env1.attacktime");
    EXPECT_TRUE (attack.requiredTexts.contains ("2 ms TO 131.07 s"));
    EXPECT_TRUE (brokenWith (attack, "The attack takes its time. It may last up to 90 s on NRPN 2689.")
                     .contains ("do not contain \"2 ms TO 131.07 s\""));
    EXPECT_TRUE (brokenWith (attack, "2 MS   to 131.07 S, and up to 90 s.").contains ("writes 90 with a unit"));
    EXPECT_TRUE (brokenWith (attack, "2 ms TO 131.07 s, like env2.attacktime.").contains ("names the help id"));
    EXPECT_TRUE (brokenWith (attack, "2 ms TO 131.07 s on NRPN 2817.").contains ("names NRPN 2817"));
    EXPECT_EQ (brokenWith (attack, "Range 2 MS   to 131.07 S on NRPN 2689."), "");

    const auto decay = find ("effects.digital.family.reverb_decay_time");
    EXPECT_TRUE (decay.requiredOneOf.contains ("1.33s TO 242.42s"));
    EXPECT_TRUE (decay.requiredOneOf.contains ("1.000s TO 81.530s"));
    EXPECT_TRUE (brokenWith (decay, "Large Hall reads 1.33s TO 242.42s; Mono Delay has none.")
                     .contains ("names the effect \"Mono Delay\""));
    EXPECT_EQ (brokenWith (decay, "Large Plate reads 0.567s TO 65.535s."), "");

    const auto mod = find ("osc1_mod1");
    EXPECT_EQ (mod.requiredTexts.size(), 9);
    EXPECT_TRUE (mod.requiredTexts.contains ("NZEXT to OSC1 Exponential FM"));

    const auto shape = find ("lfo2.shape");
    EXPECT_EQ (shape.requiredLabels, juce::StringArray ({ "SQUARE", "SAW", "TRIANGLE", "SINE", "RANDOM", "NOISE" }));
    EXPECT_EQ (find ("lfo2.periodsize").requiredLabels, juce::StringArray ({ "32ND TRIPLET", "124 BARS" }));
    EXPECT_EQ (find ("osc2.square").requiredLabels, juce::StringArray ({ "OFF", "ON" }));
    EXPECT_EQ (find ("arp_trigger_vox").requiredLabels, juce::StringArray ({ "FIRST", "OLDEST", "NEWEST" }));
    EXPECT_TRUE (find ("effects.voicePan").requiredTexts.contains ("L 100.0 TO R 100.0"));
}

} // namespace HelpProseAccuracyTestFile
