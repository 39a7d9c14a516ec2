/*
 * Checks how the control pages' state is written to and read back from a JSON document. The tests
 * build a State or a piece of JSON text, send it through the create and read functions, and
 * compare the fields or the exact text that comes out. The helpers stand in for the parameter
 * lookup, the filter of assignable ids and the display names which those functions take as
 * arguments. Readers return an optional, so the tests assert that it holds a value before they
 * look inside.
 */
#include "data/control/A6ControlPagesDocument.h"

#include <gtest/gtest.h>

#include <map>

namespace ControlPagesDocumentTestFile
{
using namespace A6ControlPages;
using Assignment = A6MidiControl::Assignment;

// The morph reader uses the row to limit raw values. An id with no row, such as "future.knob"
// below, keeps its values as written.
const A6ParameterInfo* findRowForDocument (const juce::String& id)
{
    return findA6ParameterById (id.toStdString());
}

// Every id is assignable except those starting "bad".
const IsAssignable assignableForDocument = [] (const juce::String& id)
{ return id.isNotEmpty() && ! id.startsWith ("bad"); };
// Upper case makes a written targetName differ from its targetId, so a test can tell that the name
// came from this callback.
const TargetName nameForDocument = [] (const juce::String& id) { return id.toUpperCase(); };

juce::var parseDocumentJson (const char* json)
{
    return juce::JSON::parse (juce::String (json));
}

// Goes through text rather than handing the var straight to a reader, so the readers meet the
// value types the parser produces. The true flag puts the JSON on one line.
juce::var roundTrip (const juce::var& document)
{
    return juce::JSON::parse (juce::JSON::toString (document, true));
}
} // namespace ControlPagesDocumentTestFile

using namespace ControlPagesDocumentTestFile;

// Comparing the whole text also pins the order of the keys and the number formats: morph and macro
// values carry a decimal point, while raw values are integers.
TEST (ControlPagesDocument, TheDefaultStateRoundTripsAndEveryKeyIsWritten)
{
    State state;
    // The const covers only the var. The object behind it is shared by reference, so setting the
    // version below changes this same document.
    const auto document = roundTrip (createDocument (state, assignableForDocument, nameForDocument));
    EXPECT_EQ (juce::JSON::toString (document, true),
               R"({"version": 1, "morph": {"value": 50.0, "slots": [)"
               R"({"index": 0, "source": "none", "parameterId": "", "interfaceName": "", "interfaceNrpn": -1, )"
               R"("interfaceUsesPanDisplay": false, "lowRaw": 0, "highRaw": 0, "currentRaw": 0}, )"
               R"({"index": 1, "source": "none", "parameterId": "", "interfaceName": "", "interfaceNrpn": -1, )"
               R"("interfaceUsesPanDisplay": false, "lowRaw": 0, "highRaw": 0, "currentRaw": 0}, )"
               R"({"index": 2, "source": "none", "parameterId": "", "interfaceName": "", "interfaceNrpn": -1, )"
               R"("interfaceUsesPanDisplay": false, "lowRaw": 0, "highRaw": 0, "currentRaw": 0}, )"
               R"({"index": 3, "source": "none", "parameterId": "", "interfaceName": "", "interfaceNrpn": -1, )"
               R"("interfaceUsesPanDisplay": false, "lowRaw": 0, "highRaw": 0, "currentRaw": 0}]}, )"
               R"("macros": {"controls": [{"index": 0, "parameterId": "", "value": 0.0}, )"
               R"({"index": 1, "parameterId": "", "value": 0.0}, {"index": 2, "parameterId": "", "value": 0.0}, )"
               R"({"index": 3, "parameterId": "", "value": 0.0}, {"index": 4, "parameterId": "", "value": 0.0}, )"
               R"({"index": 5, "parameterId": "", "value": 0.0}, {"index": 6, "parameterId": "", "value": 0.0}, )"
               R"({"index": 7, "parameterId": "", "value": 0.0}]}, "midiControl": {"assignments": []}})");

    // A later version reads the same way.
    document.getDynamicObject()->setProperty ("version", 7);
    const auto morph = readMorphMember (document["morph"], findRowForDocument);
    ASSERT_TRUE (morph.has_value());
    EXPECT_EQ (morph->value, 50.0);
    // The slots are an optional inside an optional: a morph member can be valid and still carry no
    // slots.
    ASSERT_TRUE (morph->slots.has_value());
    for (const auto& slot : *morph->slots)
        EXPECT_FALSE (slot.isAssigned());
    const auto macros = readMacrosMember (document["macros"]);
    ASSERT_TRUE (macros.has_value());
    EXPECT_EQ (macros->values[7], 0.0);
    const auto assignments = readMidiControlMember (document["midiControl"], assignableForDocument);
    ASSERT_TRUE (assignments.has_value());
    EXPECT_TRUE (assignments->assignments.empty());
}

TEST (ControlPagesDocument, AFullStateRoundTrips)
{
    State state;
    state.morphValue = 37;
    // The values stand in this order: source, parameter id, interface name, interface NRPN, pan
    // display, low, high, current.
    state.morphSlots[0] = { MorphSlot::SourceKind::parameter, "filter1.frequency", {}, -1, false, 10, 4000, 99 };
    // Low lies above high on purpose. A reversed range must come back as 4095 to 0, neither sorted
    // nor reset.
    state.morphSlots[3] = { MorphSlot::SourceKind::interfaceNrpn, {}, "VOICE MIX PAN", 3073, true, 4095, 0, 2048 };
    state.macroTargetIds[1] = "__interface:3072";
    state.macroValues[1] = 62.5;
    // An assignment lists input type, channel, controller and controller LSB. Channel 3 is shown
    // as "CH 3", while the 0 on the next line means any channel and is shown as "ALL".
    A6MidiControl::assign (state.midiControl, "__morph", { Assignment::fourteenBitCc, 3, 1, 33 });
    A6MidiControl::assign (state.midiControl, "filter1.frequency", { Assignment::nrpn, 0, 2, 5 });
    EXPECT_TRUE (holdsAnyAssignment (state));

    const auto document = roundTrip (createDocument (state, assignableForDocument, nameForDocument));
    const auto morph = readMorphMember (document["morph"], findRowForDocument);
    ASSERT_TRUE (morph.has_value() && morph->slots.has_value());
    EXPECT_EQ (morph->value, 37.0);
    const auto& slots = *morph->slots;
    EXPECT_TRUE (slots[0].isParameterSlotOf ("filter1.frequency"));
    EXPECT_EQ (slots[0].lowRaw, 10);
    EXPECT_EQ (slots[0].highRaw, 4000);
    EXPECT_EQ (slots[0].currentRaw, 99);
    EXPECT_TRUE (slots[3].isInterfaceSlot());
    EXPECT_EQ (slots[3].interfaceName, "VOICE MIX PAN");
    EXPECT_TRUE (slots[3].interfaceUsesPanDisplay);
    EXPECT_EQ (slots[3].lowRaw, 4095);

    const auto macros = readMacrosMember (document["macros"]);
    ASSERT_TRUE (macros.has_value());
    EXPECT_EQ (macros->targetIds[1], "__interface:3072");
    EXPECT_EQ (macros->values[1], 62.5);

    const auto read = readMidiControlMember (document["midiControl"], assignableForDocument);
    ASSERT_TRUE (read.has_value());
    EXPECT_EQ (A6MidiControl::formatAssignmentText (read->assignments.at ("__morph")), "CC 14-BIT CH 3 1 / 33");
    EXPECT_EQ (A6MidiControl::formatAssignmentText (read->assignments.at ("filter1.frequency")), "NRPN ALL 2 / 5");
    // The name is worked out when writing: "__morph" passes through nameForDocument and becomes
    // "__MORPH".
    EXPECT_EQ (document["midiControl"]["assignments"][0]["targetName"].toString(), "__MORPH");
    // The cc key repeats the controller number even for an NRPN, here the 2 of 2 / 5.
    EXPECT_EQ ((int) document["midiControl"]["assignments"][1]["cc"], 2);
}

// Damaged fields are repaired or skipped one by one, and the rest of the member is still read.
// Only a member of the wrong overall shape gives no result, as the last three checks show.
TEST (ControlPagesDocument, MorphReaderEdgeCases)
{
    const std::pair<const char*, std::function<void (const A6ControlPages::MorphMember&)>> cases[] = {
        { R"({"value": 140})",
          [] (const MorphMember& m)
          {
              // 140 is limited to the top of the morph range, 100.
              EXPECT_EQ (m.value, 100.0);
              EXPECT_FALSE (m.slots.has_value()) << "no slots: the slots stay as they are";
          } },
        { R"({"slots": {}})",
          [] (const MorphMember& m)
          {
              // With no value key the morph falls back to 50, the same as a default State. An
              // object in place of the slots array counts as no slots at all.
              EXPECT_EQ (m.value, 50.0);
              EXPECT_FALSE (m.slots.has_value());
          } },
        { R"({"slots": [{"index": 2, "source": "interfaceNrpn", "interfaceNrpn": -1, "highRaw": 5}]})",
          [] (const MorphMember& m) { EXPECT_FALSE ((*m.slots)[2].isAssigned()); } },
        { R"({"slots": [{"index": 2, "source": "interfaceNrpn", "interfaceNrpn": 3072, "highRaw": 5000}]})",
          [] (const MorphMember& m)
          {
              EXPECT_TRUE ((*m.slots)[2].isInterfaceSlot());
              // Interface values have no parameter row to limit them, yet 5000 is still cut to
              // 4095.
              EXPECT_EQ ((*m.slots)[2].highRaw, 4095);
              EXPECT_EQ ((*m.slots)[2].currentRaw, 0) << "currentRaw falls back to lowRaw";
          } },
        { R"({"slots": [{"index": 0, "source": "parameter", "parameterId": " future.knob ", "lowRaw": -5, "highRaw": 99999},)"
          R"( {"index": 1, "source": "parameter", "parameterId": "env1.keybase", "lowRaw": -5, "highRaw": 99999}]})",
          [] (const MorphMember& m)
          {
              const auto& s = *m.slots;
              // The spaces around the id in the JSON are trimmed before it is stored.
              EXPECT_TRUE (s[0].isParameterSlotOf ("future.knob"));
              EXPECT_EQ (s[0].lowRaw, -5) << "an unknown parameter keeps its values";
              EXPECT_EQ (s[0].highRaw, 99999);
              // This id has a row, so the same -5 and 99999 that slot 0 kept are limited to 0 and
              // 127.
              EXPECT_EQ (s[1].lowRaw, 0);
              EXPECT_EQ (s[1].highRaw, 127);
          } },
        { R"({"slots": [{"index": 1, "source": "interfaceNrpn", "interfaceNrpn": 3331},)"
          R"( {"index": 1.4, "source": "parameter", "parameterId": "osc1.pwm"}, 17, "x",)"
          R"( {"index": 1e300, "source": "parameter", "parameterId": "osc2.pwm"},)"
          R"( {"index": "3", "source": "PARAMETER", "parameterId": "osc2.pwm"}]})",
          [] (const MorphMember& m)
          {
              const auto& s = *m.slots;
              // Index 1.4 rounds to 1, so this element replaces the interface slot read before it.
              // The 17, the "x" and the index 1e300, which no int can hold, are passed over
              // without stopping the loop.
              EXPECT_TRUE (s[1].isParameterSlotOf ("osc1.pwm")) << "the later element wins";
              EXPECT_FALSE (s[0].isAssigned()) << "a slot not mentioned is empty";
              EXPECT_FALSE (s[3].isAssigned()) << "the source is matched exactly";
          } },
        { R"({"value": "33 percent", "slots": [{"index": "0", "source": "interfaceNrpn", "interfaceNrpn": "3072",)"
          R"( "interfaceName": 12, "lowRaw": 2.5, "highRaw": -2.5}]})",
          [] (const MorphMember& m)
          {
              // Text is read by its leading number, so "33 percent" gives 33. The quoted index and
              // NRPN are accepted in the same way.
              EXPECT_EQ (m.value, 33.0);
              const auto& s = (*m.slots)[0];
              EXPECT_EQ (s.interfaceName, "12") << "a number read as text";
              EXPECT_EQ (s.lowRaw, 3) << "halves away from zero";
              // -2.5 rounds to -3 first and is then raised to the lower limit, 0.
              EXPECT_EQ (s.highRaw, 0);
          } },
    };
    for (const auto& [json, check] : cases)
    {
        const auto member = readMorphMember (parseDocumentJson (json), findRowForDocument);
        ASSERT_TRUE (member.has_value()) << json;
        // The checks run inside lambdas, so a failure there would not say which document was being
        // read. The trace adds the JSON to the message.
        SCOPED_TRACE (json);
        check (*member);
    }
    EXPECT_FALSE (readMorphMember (juce::var ("morph"), findRowForDocument).has_value());
    EXPECT_FALSE (readMacrosMember (parseDocumentJson (R"({"controls": 5})")).has_value());
    EXPECT_FALSE (readMidiControlMember (parseDocumentJson ("[]"), assignableForDocument).has_value());
}

TEST (ControlPagesDocument, MidiControlReaderAndWriterEdgeCases)
{
    // Wraps the elements in an assignments array and returns each target with its formatted text.
    // Comparing whole maps also catches a target that should have been dropped.
    const auto read = [] (const char* elements)
    {
        const auto member = readMidiControlMember (
            parseDocumentJson ((juce::String (R"({"assignments": [)") + elements + "]}").toRawUTF8()),
            assignableForDocument);
        EXPECT_TRUE (member.has_value());
        std::map<juce::String, juce::String> texts;
        for (const auto& [id, a] : member->assignments)
            texts[id] = A6MidiControl::formatAssignmentText (a);
        return texts;
    };

    // Missing keys have defaults: no inputType means a 7-bit CC, no channel means any, and cc
    // stands in for controller. A missing controllerLsb reads as 32, but a negative one becomes
    // controller + 32, so 5 gives 37. Channels are limited to 0 to 16 and controllers to 127 at
    // the top.
    const std::pair<const char*, std::map<juce::String, juce::String>> cases[] = {
        { R"({"targetId": "a", "inputType": "NRPN 14-bit", "controller": 1, "controllerLsb": 2})",
          { { "a", "NRPN ALL 1 / 2" } } },
        { R"({"targetId": "a", "inputType": "rpn", "controller": 1, "controllerLsb": 2})", { { "a", "RPN ALL 1 / 2" } } },
        { R"({"targetId": "a", "inputType": "CC 14-BIT", "controller": 1})", { { "a", "CC 14-BIT ALL 1 / 32" } } },
        { R"({"targetId": "a", "inputType": "fourteen", "controller": 5, "controllerLsb": -1})",
          { { "a", "CC 14-BIT ALL 5 / 37" } } },
        { R"({"targetId": "a", "cc": 7})", { { "a", "CC 7-BIT ALL 7" } } },
        { R"({"targetId": "a", "controller": 7, "channel": 20})", { { "a", "CC 7-BIT CH 16 7" } } },
        { R"({"targetId": "a", "controller": 7, "channel": -3})", { { "a", "CC 7-BIT ALL 7" } } },
        { R"({"targetId": "a", "controller": 700})", { { "a", "CC 7-BIT ALL 127" } } },
        // The same controller on any channel: only the later target keeps it.
        { R"({"targetId": "a", "controller": 7}, {"targetId": "b", "controller": 7})", { { "b", "CC 7-BIT ALL 7" } } },
        // On two different channels both stay.
        { R"({"targetId": "a", "controller": 7, "channel": 3}, {"targetId": "b", "controller": 7, "channel": 4})",
          { { "a", "CC 7-BIT CH 3 7" }, { "b", "CC 7-BIT CH 4 7" } } },
        // Dropped: a negative or missing controller, an unassignable id, a non-object.
        { R"({"targetId": "a", "controller": -1}, {"targetId": "c"}, {"targetId": "bad", "controller": 3}, 4)", {} },
        { R"({"targetId": " a ", "controller": "9 steps"})", { { "a", "CC 7-BIT ALL 9" } } },
    };
    for (const auto& [elements, expected] : cases)
        EXPECT_EQ (read (elements), expected) << elements;

    // The writer: assignable targets only, a legacy CC as a 7-bit CC on any channel,
    // and never a target without a controller.
    A6MidiControl::AssignmentStore store;
    // Of these four entries only "legacy" is written. "bad.target" fails the filter, and "z" and
    // "none" have negative controllers. The legacy 300 is limited to 127.
    store.assignments["bad.target"] = { Assignment::sevenBitCc, 0, 5, 32 };
    store.assignments["z"] = { Assignment::sevenBitCc, 0, -1, 32 };
    store.legacyCcAssignments["legacy"] = 300;
    store.legacyCcAssignments["none"] = -4;
    const auto written = roundTrip (createMidiControlMember (store, assignableForDocument, nameForDocument));
    // getArray gives null when the var is not an array, hence the check before the size is read.
    const auto* elements = written["assignments"].getArray();
    ASSERT_NE (elements, nullptr);
    ASSERT_EQ (elements->size(), 1);
    EXPECT_EQ (juce::JSON::toString ((*elements)[0], true),
               R"({"targetId": "legacy", "targetName": "LEGACY", "inputType": "7bitCc", "channel": 0, )"
               R"("controller": 127, "controllerLsb": 32, "cc": 127})");
}

TEST (ControlPagesDocument, OnlyBindingsCountAsAnAssignment)
{
    // This state has values everywhere but no binding: a moved morph and macro, a legacy CC, a
    // parameter slot with an empty id and an interface slot with NRPN -1.
    State state;
    state.morphValue = 10;
    state.macroValues[3] = 90;
    state.midiControl.legacyCcAssignments["x"] = 7;
    state.morphSlots[1] = { MorphSlot::SourceKind::parameter, "", {}, -1, false, 0, 1, 0 };
    state.morphSlots[2] = { MorphSlot::SourceKind::interfaceNrpn, {}, "X", -1, false, 0, 1, 0 };
    EXPECT_FALSE (holdsAnyAssignment (state));

    // Each variant is a fresh copy of the unbound state, so the one binding added to it must be
    // what turns the answer to true.
    auto withSlot = state;
    withSlot.morphSlots[0] = { MorphSlot::SourceKind::parameter, "osc1.pwm", {}, -1, false, 0, 1, 0 };
    EXPECT_TRUE (holdsAnyAssignment (withSlot)) << "a parameter slot alone is an assignment";
    auto withMacro = state;
    // The last macro is used, so a search that stopped early would miss it.
    withMacro.macroTargetIds[7] = "__morph";
    EXPECT_TRUE (holdsAnyAssignment (withMacro));
    auto withController = state;
    withController.midiControl.assignments["osc1.pwm"] = { Assignment::sevenBitCc, 0, 1, 32 };
    EXPECT_TRUE (holdsAnyAssignment (withController));
}
