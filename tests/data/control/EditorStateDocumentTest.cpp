/*
 * Checks which saved state documents are accepted and which of their members are carried forward.
 * One complete document is parsed from JSON, and withMember derives variants of it with a member
 * replaced, added or removed. The first test passes these to problemWith, where an empty text
 * means the document is accepted and any other text says what is wrong. The second adds unknown
 * and mistyped entries and compares what withKnownMembersOnly keeps as JSON text, so that order
 * counts as well as content.
 */
#include "data/control/EditorStateDocument.h"

#include <gtest/gtest.h>

namespace EditorStateDocumentTestFile
{
// What every version of the window writes, with one parameter and one value
// of each later key.
juce::var completeDocument()
{
    return juce::JSON::parse (R"({
        "schema": "orvane.plugin-state.v1", "version": 1,
        "selectedPageTabIndex": 2, "selectedBankIndex": 0, "selectedProgramIndex": 7,
        "parameters": [ { "id": "performance.tempo", "rawValue": 1228, "page": 0, "section": "CLOCK" } ],
        "targetValues": { "__interface:3072": 4095, "__effect:3609:1:0": 12 },
        "programValues": { "__interface:1793": 1024 },
        "controlPages": { "morph": {} },
        "wedgePreset": { "program": 3 },
        "hostValues": { "a6_fx_grid_r4_c1": 949 }
    })");
}

juce::var withMember (const juce::var& document, const char* key, const juce::var& value)
{
    // A plain copy of a juce::var shares its object with the source, so the edit needs a deep
    // clone. Without it, one case would leave its change in the document the next case starts
    // from.
    auto copy = document.clone();
    // A void value stands for removal. A key that is already present keeps its place when it is
    // set, and a new one goes to the end.
    if (value.isVoid())
        copy.getDynamicObject()->removeProperty (key);
    else
        copy.getDynamicObject()->setProperty (key, value);
    return copy;
}
} // namespace EditorStateDocumentTestFile

using namespace EditorStateDocumentTestFile;

TEST (EditorStateDocument, RefusesADocumentWithoutSchemaAndVersionOrWithAMistypedMember)
{
    const auto complete = completeDocument();
    // Each case below breaks one member, which proves something only if the unbroken document
    // passes.
    ASSERT_TRUE (EditorStateDocument::problemWith (complete).isEmpty()) << EditorStateDocument::problemWith (complete);

    struct Case
    {
        const char* key;
        juce::var value; // void: the member is removed
        const char* problem;
    };
    // Values that merely look right are refused too: "[]" in quotes is a text, not a list, and
    // true is not taken for a number. Entries count from 0, so a fault in the second one is
    // reported as entry 1.
    const Case cases[] {
        { "parameters", juce::var ("[]"), "\"parameters\" member is not a list" },
        { "parameters", juce::JSON::parse ("{}"), "\"parameters\" member is not a list" },
        { "parameters", juce::JSON::parse ("[1]"), "entry 0 of \"parameters\" is not an object" },
        { "parameters", juce::JSON::parse (R"([{"id": "performance.tempo", "rawValue": 1}, {"rawValue": 1}])"),
          "entry 1 of \"parameters\" has no text \"id\"" },
        { "parameters", juce::JSON::parse (R"([{"id": "performance.tempo", "rawValue": "1"}])"),
          "entry 0 of \"parameters\" has no numeric \"rawValue\"" },
        { "controlPages", juce::JSON::parse ("[]"), "\"controlPages\" member is not an object" },
        { "schema", {}, "no \"schema\" member" },
        { "schema", 1, "\"schema\" member is not a text" },
        { "version", {}, "no \"version\" member" },
        { "version", "1", "\"version\" member is not a number" },
        { "selectedPageTabIndex", juce::JSON::parse ("[]"), "\"selectedPageTabIndex\" member is not a number" },
        { "selectedBankIndex", juce::var ("2"), "\"selectedBankIndex\" member is not a number" },
        { "selectedProgramIndex", true, "\"selectedProgramIndex\" member is not a number" },
        { "targetValues", juce::JSON::parse ("[]"), "\"targetValues\" member is not an object" },
        { "hostValues", 5, "\"hostValues\" member is not an object" },
        { "programValues", juce::JSON::parse ("[]"), "\"programValues\" member is not an object" },
    };
    for (const auto& c : cases)
    {
        const auto problem = EditorStateDocument::problemWith (withMember (complete, c.key, c.value));
        EXPECT_TRUE (problem.contains (c.problem)) << c.key << ": " << problem;
    }
    // The whole text is compared here. Both required members are absent, and "schema" is the one
    // reported.
    EXPECT_EQ (EditorStateDocument::problemWith (juce::JSON::parse ("{}")), "it has no \"schema\" member");
    EXPECT_EQ (EditorStateDocument::problemWith (juce::var()), "it is not a JSON object");

    // Every member after "schema" and "version" came with a later version and
    // may be missing, each alone or all together: older projects load.
    auto oldest = complete;
    for (const auto* key : { "selectedPageTabIndex", "selectedBankIndex", "selectedProgramIndex", "parameters",
                             "targetValues", "programValues", "controlPages", "wedgePreset", "hostValues" })
    {
        EXPECT_TRUE (EditorStateDocument::problemWith (withMember (complete, key, {})).isEmpty()) << key;
        oldest = withMember (oldest, key, {});
    }
    // Guards the loop above: a key missing from its list would still show up in this text.
    EXPECT_EQ (juce::JSON::toString (oldest, true), R"({"schema": "orvane.plugin-state.v1", "version": 1})");
    EXPECT_TRUE (EditorStateDocument::problemWith (oldest).isEmpty());
    // A Wedge preset that is not a usable object clears the slot's assignment, as it always has.
    EXPECT_TRUE (EditorStateDocument::problemWith (withMember (complete, "wedgePreset", "none")).isEmpty());
    // An empty list has no entry that could lack an "id" or a "rawValue", so it passes.
    EXPECT_TRUE (EditorStateDocument::problemWith (withMember (complete, "parameters", juce::JSON::parse ("[]"))).isEmpty());
}

TEST (EditorStateDocument, CarriesForwardOnlyWhatThePlugInReadsInTheDocumentsOwnOrder)
{
    auto document = withMember (completeDocument(), "fromANewerVersion", juce::JSON::parse (R"({"a": [1, 2, 3]})"));
    // The pointer leads to the object inside the document, so setting properties through it
    // changes the document itself.
    auto* targets = document["targetValues"].getDynamicObject();
    // Of these four additions, just "performance.tempo" is in the expected result: the ids with
    // 9999 and 3700 are dropped, and so is the entry whose value is a text.
    targets->setProperty ("__interface:9999", 1);
    targets->setProperty ("__effect:3700:1:0", 1);
    targets->setProperty ("performance.tempo", 1);
    targets->setProperty ("__mod:OSC1 MOD1:level", "not a number");
    // A program value a host row holds is the host's to restore, by whatever
    // spelling of its id.
    auto* programValues = document["programValues"].getDynamicObject();
    // All seven are dropped here, although "performance.tempo" and "__effect:3609:1:0" are kept
    // under "targetValues": an id can be valid in one member and not in the other.
    for (const auto* id : { "__interface:3603", "__interface:9999", "__mod:ARP MOD:level", "__mod:ARP MOD:LEVEL",
                            "__mod:NO SUCH TAB:level", "performance.tempo", "__effect:3609:1:0" })
        programValues->setProperty (id, 1);
    programValues->setProperty ("__interface:2228", "not a number");
    programValues->setProperty ("__interface:2465", 1025);
    auto* hostValues = document["hostValues"].getDynamicObject();
    // A thousand unknown ids must all go, while the known one set after them must still come
    // through.
    for (int i = 0; i < 1000; ++i)
        hostValues->setProperty ("a6_unknown_" + juce::String (i), i);
    hostValues->setProperty ("a6_performance_tempo", 17);

    const auto kept = EditorStateDocument::withKnownMembersOnly (document);
    EXPECT_EQ (juce::JSON::toString (kept, true),
               juce::JSON::toString (juce::JSON::parse (R"({
        "schema": "orvane.plugin-state.v1", "version": 1,
        "selectedPageTabIndex": 2, "selectedBankIndex": 0, "selectedProgramIndex": 7,
        "parameters": [ { "id": "performance.tempo", "rawValue": 1228, "page": 0, "section": "CLOCK" } ],
        "targetValues": { "__interface:3072": 4095, "__effect:3609:1:0": 12, "performance.tempo": 1 },
        "programValues": { "__interface:1793": 1024, "__interface:2465": 1025 },
        "controlPages": { "morph": {} },
        "wedgePreset": { "program": 3 },
        "hostValues": { "a6_fx_grid_r4_c1": 949, "a6_performance_tempo": 17 }
    })"), true));

    // What the window writes comes through as it was.
    const auto complete = completeDocument();
    EXPECT_EQ (juce::JSON::toString (EditorStateDocument::withKnownMembersOnly (complete)), juce::JSON::toString (complete));
}
