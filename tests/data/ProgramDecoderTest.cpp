/*
 * Checks the decoder that turns an A6 program dump into a record of control values, interface
 * values by NRPN, LFO modulation tabs, envelope curve ids and trace texts. One group of tests uses
 * a real stored dump, whole or deliberately damaged. The others set single bytes or words with
 * ProgramPayloadBuilder, decode the resulting dump and look up what came out by control id or
 * NRPN. Offsets given to the builder are those of the unpacked payload, not of the packed message.
 * The trace texts are compared literally, so wording, order and offsets in them are part of what
 * is tested.
 */
#include "data/params/A6ModSources.h"
#include "data/params/A6Parameters.h"
#include "data/sysex/A6ProgramDumpMappings.h"
#include "data/sysex/A6Sysex.h"
#include "Fixtures.h"
#include "ProgramPayloadBuilder.h"

#include <juce_core/juce_core.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>

// The file's own scope: its using-directives stay out of the other test files
// compiled with it in one batch.
namespace ProgramDecoderTestFile
{

using namespace A6ProgramDumpMappings;
using Bytes = std::vector<uint8_t>;

using Fixtures::realStoredDump;

namespace
{
bool decode (const Bytes& message, AppliedProgramControls& out)
{
    return extractAppliedProgramControls (message.data(), static_cast<int> (message.size()), out);
}

// Uses EXPECT because a fatal ASSERT cannot be used in a function that returns a value. After a
// failed decode the caller still gets a record, and its lookups then fail in turn.
AppliedProgramControls decodeOrFail (const ProgramPayloadBuilder& builder)
{
    AppliedProgramControls out;
    EXPECT_TRUE (decode (builder.storedDump(), out));
    return out;
}

// Returns a copy of the first control with this id, so the result does not depend on the record
// staying alive. A linear search is enough for the few hundred controls of a record.
std::optional<ControlValue> control (const AppliedProgramControls& record, const std::string& id)
{
    for (const auto& c : record.controls)
        if (c.id == id)
            return c;
    return std::nullopt;
}

// A missing control is reported here with its id, and the test goes on with -99999, a number no
// case in these tests expects, so the comparison in the caller fails too.
int valueOf (const AppliedProgramControls& record, const std::string& id)
{
    const auto c = control (record, id);
    EXPECT_TRUE (c.has_value()) << id;
    return c ? c->value : -99999;
}

// Gives nothing when the decoder left the NRPN out, which is a different outcome from a value of
// 0. Tests on skipped codes rely on that difference.
std::optional<int> nrpnValue (const AppliedProgramControls& record, int nrpn)
{
    for (const auto& v : record.interfaceValues)
        if (v.nrpn == nrpn)
            return v.value;
    return std::nullopt;
}

// Points into the shared parameter table, so the result needs no release; an id that is not in the
// table gives nullptr.
const A6ParameterInfo* row (const std::string& id)
{
    for (const auto& info : a6Parameters)
        if (id == info.id)
            return &info;
    return nullptr;
}

// Every control of a decoded record names a table row and lies in its range.
void expectEveryValueInsideItsRow (const AppliedProgramControls& record)
{
    for (const auto& c : record.controls)
    {
        const auto* info = row (c.id);
        // Guards the accesses through info below. An ASSERT leaves only this helper, so the
        // calling test carries on after it.
        ASSERT_NE (info, nullptr) << c.id;
        if (c.isDisplayValue)
        {
            // The lower and upper display bounds are picked with min and max, so a row whose
            // display range runs downwards is checked correctly as well. Raw bounds are compared
            // as they stand.
            EXPECT_GE (c.value, std::min (info->displayMin, info->displayMax)) << c.id;
            EXPECT_LE (c.value, std::max (info->displayMin, info->displayMax)) << c.id;
        }
        else
        {
            EXPECT_GE (c.value, info->rawMin) << c.id;
            EXPECT_LE (c.value, info->rawMax) << c.id;
        }
    }
}
} // namespace

//==============================================================================
// The real dump

TEST (ProgramDecoder, DecodesTheRealDumpIntoAValueForEveryDecodableRow)
{
    // Establishes the length that the edit-buffer and truncation tests rely on when they pass 2350
    // as a number or cut a byte away.
    ASSERT_EQ (realStoredDump().size(), 2350u);
    AppliedProgramControls record;
    ASSERT_TRUE (decode (realStoredDump(), record));

    EXPECT_EQ (record.controls.size(), 227u);
    std::set<std::string> ids;
    // insert reports false for an id already present, so a control that was decoded twice is named
    // in the message.
    for (const auto& c : record.controls)
        EXPECT_TRUE (ids.insert (c.id).second) << "decoded twice: " << c.id;

    // Collects the table rows for which the dump gave no control. The list is compared exactly: a
    // new row without decoding fails the test, and so does a row that starts to be decoded while
    // still listed here.
    std::set<std::string> missing;
    for (const auto& info : a6Parameters)
        if (ids.count (info.id) == 0)
            missing.insert (info.id);
    EXPECT_EQ (missing, (std::set<std::string>{"osc2toosc1.softamount", "osc2toosc1.assign", "osc1.filterfm",
                                               "osc2.filterfm", "filter2.env2amount", "postfilter.subosc1"}));

    expectEveryValueInsideItsRow (record);

    // A few values known from the program itself: a 120 BPM clock (period 250),
    // oscillator 1 an octave down, digital effect 13, S&H sampling voice random.
    EXPECT_EQ (record.osc1Semitone, -12);
    EXPECT_EQ (record.osc1Fine, -4);
    // A stored clock period of 250 means 30000 / 250 = 120 BPM, and the raw tempo for that is
    // 2677. The period test further down uses the same pair.
    EXPECT_EQ (valueOf (record, "performance.tempo"), 2677);
    EXPECT_EQ (valueOf (record, "env2.decay1time"), 380);
    EXPECT_EQ (valueOf (record, "env1.keybase"), 60);
    EXPECT_EQ (valueOf (record, "sh.samplesource"), 1418);
    EXPECT_EQ (nrpnValue (record, 3603), 1901);

    // Stops the test when the count is wrong, since the tabs are indexed directly afterwards.
    ASSERT_EQ (record.modPanelStates.size(), 3u);
    EXPECT_STREQ (record.modPanelStates[0].tabName, "LFO 1 MOD");
    EXPECT_STREQ (record.modPanelStates[2].tabName, "LFO 3 MOD");
    for (const auto& tab : record.modPanelStates)
    {
        EXPECT_GE (tab.destination, 1);
        EXPECT_LE (tab.destination, 6);
        EXPECT_GE (tab.sourceCategory, 1);
        EXPECT_LE (std::abs (tab.level), 100.0);
        EXPECT_LE (std::abs (tab.offset), 100.0);
    }

    // Counts the effect parameter bytes as they appear, which also checks their order: the n-th
    // one must carry index n and NRPN 3609 + n. The thirty of them therefore end at 3638.
    int effectBytes = 0;
    for (const auto& v : record.interfaceValues)
    {
        // The other interface values are on the 12-bit scale 0..4095 and mark their index as
        // unused with -1. Effect parameters are raw bytes and have no such check here.
        if (v.kind != InterfaceValueKind::digitalEffectParameterByte)
        {
            EXPECT_EQ (v.index, -1);
            EXPECT_GE (v.value, 0);
            EXPECT_LE (v.value, 4095);
            continue;
        }
        EXPECT_EQ (v.nrpn, 3609 + effectBytes);
        EXPECT_EQ (v.index, effectBytes);
        ++effectBytes;
    }
    EXPECT_EQ (effectBytes, 30);

    EXPECT_TRUE (record.hasEnvelopeStageCurveIds);
    // Slot 4 of the seven curve slots has no byte of its own in the payload and must stay 0, even
    // with real data. EnvelopeStageCurves shows how the six stored bytes map to the slots.
    for (const auto& curves : record.envelopeStageCurveIds)
        EXPECT_EQ (curves[4], 0);

    for (const auto* trace : {&record.patchTrace, &record.oscillator2Trace, &record.performanceTrace,
                              &record.filterTrace, &record.envelopeTrace, &record.lfoTrace, &record.effectsTrace})
        EXPECT_FALSE (trace->empty());
}

// The same payload is framed again in the edit-buffer form, which is one byte shorter than the
// stored form. Comparing whole records shows that the decoder finds the payload in both and that
// the framing leaves no mark in the result.
TEST (ProgramDecoder, EditBufferFormOfTheRealDumpDecodesIdentically)
{
    const auto payload = A6Sysex::unpackProgramDumpPayload (realStoredDump().data(), 2350);
    const auto editBuffer = A6Sysex::buildProgramDumpWithHeader (payload, 2, 0x10, -1);
    ASSERT_EQ (editBuffer.size(), 2349u);

    AppliedProgramControls stored, edited;
    ASSERT_TRUE (decode (realStoredDump(), stored));
    ASSERT_TRUE (decode (editBuffer, edited));
    EXPECT_TRUE (stored == edited);
}

TEST (ProgramDecoder, CopyOfADecodedRecordOutlivesItsSource)
{
    // Held by pointer so that the source can be destroyed before the copy is read. If the copy
    // kept references into the source, the checks after the reset would read released memory.
    auto source = std::make_unique<AppliedProgramControls>();
    ASSERT_TRUE (decode (realStoredDump(), *source));
    const AppliedProgramControls copy = *source;
    EXPECT_TRUE (copy == *source);

    // The expected id and trace are taken before the reset, because the source cannot be asked any
    // more afterwards.
    const auto firstId = source->controls.front().id;
    const auto trace = source->lfoTrace;
    source.reset();
    EXPECT_EQ (copy.controls.front().id, firstId);
    EXPECT_EQ (copy.lfoTrace, trace);
    EXPECT_EQ (copy.controls.size(), 227u);
}

//==============================================================================
// Messages that are not program dumps

struct BadMessage
{
    const char* name;
    // A function and not a ready message, so the bytes are made when the test runs and not while
    // the static table below is being initialised.
    std::function<Bytes()> make;
};

// Adds nothing to the GoogleTest base class; it exists to carry the parameter and to give the
// suite its name.
class ProgramDecoderRejects : public ::testing::TestWithParam<BadMessage>
{
};

TEST_P (ProgramDecoderRejects, ReturnsFalseAndLeavesTheRecordEmpty)
{
    AppliedProgramControls record;
    ASSERT_TRUE (decode (realStoredDump(), record)); // a full record first, so the reset shows

    const auto message = GetParam().make();
    // The empty message is passed as an explicit null pointer, because data() of an empty vector
    // may or may not be null. Here the case is always null with length 0.
    EXPECT_FALSE (extractAppliedProgramControls (message.empty() ? nullptr : message.data(),
                                                 static_cast<int> (message.size()), record));
    // The record must equal a freshly made one. A caller that reuses a record therefore never sees
    // values of the earlier dump after a failed decode.
    EXPECT_TRUE (record == AppliedProgramControls{});
    EXPECT_TRUE (record.controls.empty());
    EXPECT_TRUE (record.modPanelStates.empty());
    EXPECT_FALSE (record.hasEnvelopeStageCurveIds);
    EXPECT_TRUE (record.envelopeTrace.empty());
}

// Each entry but the first two starts from the real dump and spoils one thing, so the other checks
// would still pass. NineBytes has the start and end bytes and a plausible header, but no payload
// between them.
const BadMessage badMessages[] = {
    {"NoMessage", [] { return Bytes{}; }},
    {"NineBytes", [] { return Bytes{0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x00, 0x00, 0x00, 0xF7}; }},
    {"LastByteNotF7",
     []
     {
         auto m = realStoredDump();
         m.back() = 0x00;
         return m;
     }},
    {"FirstByteNotF0",
     []
     {
         auto m = realStoredDump();
         m.front() = 0x00;
         return m;
     }},
    {"Truncated",
     []
     {
         auto m = realStoredDump();
         // Removes the byte before the last one, so the message still ends in F7 and only its
         // length is wrong. At 2349 bytes it is as long as an edit-buffer dump, yet it keeps the
         // header of a stored one; the length has to be judged together with the opcode.
         m.erase (m.end() - 2);
         return m;
     }},
    {"MixEditBufferOpcode",
     []
     {
         auto m = realStoredDump();
         // Byte 5 is the opcode. Start, end, length and payload are unchanged, so the refusal must
         // come from this byte.
         m[5] = 0x06;
         return m;
     }},
    {"WrongPayloadSignature",
     []
     {
         // Works on the unpacked payload, since a signature byte cannot be changed on its own in
         // the packed form, where data bytes are regrouped into 7-bit bytes.
         auto payload = A6Sysex::unpackProgramDumpPayload (realStoredDump().data(), 2350);
         payload[1] = 0x0B;
         // Framed by hand: the builder refuses a payload without the signature.
         auto m = realStoredDump();
         const auto packed = A6Sysex::packData (payload.data(), static_cast<int> (payload.size()));
         // The packed data starts after the 8 header bytes. Copying over the existing message
         // keeps the real header and the closing F7, so the framing remains valid.
         std::copy (packed.begin(), packed.end(), m.begin() + 8);
         return m;
     }},
};

// The names come from the table. GoogleTest accepts only letters, digits and underscores in them,
// and they must differ from each other.
INSTANTIATE_TEST_SUITE_P (NotAProgramDump, ProgramDecoderRejects, ::testing::ValuesIn (badMessages),
                          [] (const auto& testCase) { return std::string (testCase.param.name); });

//==============================================================================
// The shared encodings, each through a control that uses it

struct EncodingCase
{
    const char* id;
    size_t offset;
    // True stores two bytes at the offset, false only one.
    bool isWord;
    // Given as a signed number where the field is signed; the builder stores its low bits, so a
    // byte of -2 is written in the table as 0xFE.
    int stored;
    // Tells which scale the result is on: display units such as semitones or percent, or the
    // synth's raw 0..4095.
    bool expectDisplay;
    int expected;
    const char* traceItem;
};

class ProgramDecoderEncodings : public ::testing::TestWithParam<EncodingCase>
{
};

// Sets one field and follows it to the control. The traces are joined before the search, so a row
// need not say which section its control belongs to. The effects trace is not among them; those
// encodings have their own tests.
TEST_P (ProgramDecoderEncodings, GiveTheValueAndTheTraceItem)
{
    const auto& c = GetParam();
    ProgramPayloadBuilder builder;
    if (c.isWord)
        builder.word (c.offset, c.stored);
    else
        builder.byte (c.offset, c.stored);
    const auto record = decodeOrFail (builder);

    const auto value = control (record, c.id);
    // Must stop the test, because the optional is dereferenced in the next checks.
    ASSERT_TRUE (value.has_value());
    EXPECT_EQ (value->isDisplayValue, c.expectDisplay);
    EXPECT_EQ (value->value, c.expected);

    const auto allTraces = record.patchTrace + record.oscillator2Trace + record.performanceTrace + record.filterTrace +
                           record.envelopeTrace + record.lfoTrace;
    EXPECT_NE (allTraces.find (c.traceItem), std::string::npos) << c.traceItem;
}

// The name in a trace item shows the scale. "asic" is full at 32767, so 16384 gives 2048 and 65535
// is cut to 4095; "unsigned" is full at 65535, so 32768 gives 2048; "unsigned14" is full at 16383,
// so 8192 gives 2048 and 20000 is cut. "signed" becomes a percentage: -16384 gives -50. For bit
// fields the trace names first bit and width: 0x35 holds 5 in bits 0-3 and 3 in bits 4-5.
const EncodingCase encodingCases[] = {
    {"prefilter.osc1", 94, true, 16384, false, 2048, " prefilter.osc1=2048(asic 16384 offset 94)"},
    {"prefilter.osc1", 94, true, 65535, false, 4095, " prefilter.osc1=4095(asic 65535 offset 94)"},
    {"osc1.pwm", 76, true, 32768, false, 2048, " osc1.pwm=2048(unsigned 32768 offset 76)"},
    {"osc1.env1level", 86, true, 8192, false, 2048, " osc1.env1level=2048(unsigned14 8192 offset 86)"},
    {"osc1.env1level", 86, true, 20000, false, 4095, " osc1.env1level=4095(unsigned14 20000 offset 86)"},
    {"osc1.env1pitch.amount", 596, true, -16384, true, -50, " osc1.env1pitch.amount=-50(signed -16384 offset 596)"},
    {"osc1.env1pitch.offset", 598, true, 32767, true, 100, " osc1.env1pitch.offset=100(signed 32767 offset 598)"},
    {"osc2.semitone", 964, true, -12, true, -12, " osc2.semitone=-12(offset 964)"},
    {"performance.arp.octave", 1755, false, 0xFE, true, -2, " performance.arp.octave=-2(signed byte offset 1755)"},
    {"env1.attacktime", 1274, true, 1234, true, 1234, " env1.attacktime=1234(offset 1274)"},
    {"env1.shape", 1327, false, 3, false, 1365, " env1.shape=1365(byte 3 offset 1327)"},
    {"env1.shape", 1327, false, 12, false, 4095, " env1.shape=4095(byte 12 offset 1327)"},
    {"env1.triggermode", 1333, false, 0x35, false, 1365, " env1.triggermode=1365(bits 5 offset 1333:0+4)"},
    {"env1.reset", 1333, false, 0x35, false, 4095, " env1.reset=4095(bits 3 offset 1333:4+2)"},
    // Values outside a row's range are limited to it before they leave the decoder.
    {"osc1.semitone", 958, true, 100, true, 60, ""},
    {"env2.keybase", 1432, false, 200, true, 127, " env2.keybase=127(byte offset 1432)"},
    {"filter1.keytrack", 1796, true, -16384, true, 0, " filter1.keytrack=0(signed -16384 offset 1796)"},
};

INSTANTIATE_TEST_SUITE_P (Encodings, ProgramDecoderEncodings, ::testing::ValuesIn (encodingCases));

// These flags are stored the other way round: 0 means on and gives 4095, and 1 means off and gives
// 0. Only byte 349 is set here, so NRPN 2318 goes to 0 while 2319 keeps full scale.
TEST (ProgramDecoder, InvertedEnableGivesFullScaleOnlyForAnEmptyFlagByte)
{
    const auto record = decodeOrFail (ProgramPayloadBuilder().byte (349, 0x01));
    EXPECT_EQ (nrpnValue (record, 2319), 4095);
    EXPECT_EQ (nrpnValue (record, 2318), 0);
    EXPECT_NE (record.filterTrace.find (" filter1.mod1.enable=4095(stored 0 offset 333)"
                                        " filter1.mod2.enable=0(stored 1 offset 349)"),
               std::string::npos);
}

//==============================================================================
// Oscillators

TEST (ProgramDecoder, WaveSwitchBytes)
{
    struct Case
    {
        int switches115, sine, triangle, saw;
    };
    // In byte 115, bit 4 is the sine, bit 5 the triangle, and bits 6 and 7 select the saw. Bit 6
    // wins over bit 7: 0xC0 has both and gives 1, 0x80 has only bit 7 and gives 2.
    for (const auto& c : {Case{0xC0, 0, 0, 1}, Case{0x80, 0, 0, 2}, Case{0x30, 1, 1, 0}})
    {
        const auto record = decodeOrFail (ProgramPayloadBuilder().byte (115, c.switches115));
        EXPECT_EQ (valueOf (record, "osc1.sine"), c.sine) << c.switches115;
        EXPECT_EQ (valueOf (record, "osc1.triangle"), c.triangle) << c.switches115;
        EXPECT_EQ (valueOf (record, "osc1.saw"), c.saw) << c.switches115;
    }

    // Oscillator 2 has its switches in byte 114, lower by one or two bits. The sum 0x03 + 0x08 +
    // 0x40 is 75, as the wave-src item repeats. Sync bits of 3 give 2, bit 3 alone sets the sine,
    // bit 6 alone gives saw 2, and a square level of 7 counts as on because it is not zero.
    const auto record = decodeOrFail (ProgramPayloadBuilder()
                                          .byte (114, 0x03 | 0x08 | 0x40)
                                          .byte (111, 0x02)
                                          .byte (113, 0x05)
                                          .word (90, 7)
                                          .word (964, 5));
    EXPECT_EQ (record.oscillator2Trace,
               " osc2.semitone=5(offset 964) osc2.cents=0(offset 966) osc2.fine=0(offset 968)"
               " osc2.sync=2(switch 114:0-1) osc2.sine=1(switch 114:2/3) osc2.triangle=0(switch 114:4)"
               " osc2.saw=2(switch 114:5/6) osc2.square=1(asic 7 offset 90)"
               " osc2.wave-src=[111:2 113:5 114:75 115:0]");
}

// Pins the order in which the section is written, since positions 0 and 3 of the controls are
// checked directly and the trace is checked at both its ends.
TEST (ProgramDecoder, OscillatorOneSectionOrderAndTrace)
{
    const auto record = decodeOrFail (
        ProgramPayloadBuilder().word (958, -3).byte (115, 0x10).word (86, 100).byte (111, 0x03).byte (605, 0x01));
    EXPECT_EQ (record.osc1Semitone, -3);
    ASSERT_GE (record.controls.size(), 4u);
    EXPECT_EQ (record.controls[0], (ControlValue{"osc1.semitone", true, -3}));
    EXPECT_EQ (record.controls[3], (ControlValue{"osc1.sine", false, 1}));
    // This enable reads 4096 and not 4095 when its bit is set, unlike the full-scale switches
    // elsewhere in the record.
    EXPECT_EQ (valueOf (record, "osc1.env1pitch.enable"), 4096);
    EXPECT_EQ (valueOf (record, "osc.nzext.source"), 3075);

    // rfind with position 0 can match only at the very start, so this tests for a prefix without
    // searching the rest of the text.
    EXPECT_EQ (record.patchTrace.rfind (" osc1.sine=1(switch 115:4) osc1.triangle=0(switch 115:5)"
                                        " osc1.saw=0(switch 115:6/7) osc1.square=1(asic 100 offset 86)",
                                        0),
               0u);
    EXPECT_NE (record.patchTrace.find (" osc.nzext.source=3075(bits 111:0-1)"), std::string::npos);
    const std::string ending = " osc1.env1pitch.enable=4096(bit 605:0) osc2.env1pitch.enable=0(bit 621:0)";
    // Keeps the subtraction in the next line from wrapping round when the trace is shorter than
    // the expected ending.
    ASSERT_GE (record.patchTrace.size(), ending.size());
    EXPECT_EQ (record.patchTrace.substr (record.patchTrace.size() - ending.size()), ending);
}

//==============================================================================
// Performance

TEST (ProgramDecoder, TempoAndArpeggiatorPeriods)
{
    struct Case
    {
        size_t offset;
        int period;
        const char* id;
        int raw;
    };
    // The clock periods run against the tempo: the longest, 65535, gives raw 0, and a period of 0
    // gives the maximum without a division by zero. The length is a percentage instead, where 100
    // already gives 4095 and 500 is limited to it.
    const Case cases[] = {
        {1568, 0, "performance.tempo", 4095},         {1568, 60, "performance.tempo", 3654},
        {1568, 65535, "performance.tempo", 0},        {1568, 250, "performance.tempo", 2677},
        {1736, 50, "performance.arp.localbpm", 3416}, {1736, 0, "performance.arp.localbpm", 4095},
        {1746, 100, "performance.arp.length", 4095},  {1746, 0, "performance.arp.length", 0},
        {1746, 500, "performance.arp.length", 4095},
    };
    for (const auto& c : cases)
        EXPECT_EQ (valueOf (decodeOrFail (ProgramPayloadBuilder().word (c.offset, c.period)), c.id), c.raw)
            << c.id << " " << c.period;

    // Between measured points the tempo follows the fitted curve: the raw value
    // found shows a tempo close to the stored one and rises with it.
    const auto slower = valueOf (decodeOrFail (ProgramPayloadBuilder().word (1568, 280)), "performance.tempo");
    // A period of 275 is about 109 BPM and 280 about 107, so the shorter period must give the
    // higher raw value. Both lie below the 120 BPM point at 2677.
    const auto faster = valueOf (decodeOrFail (ProgramPayloadBuilder().word (1568, 275)), "performance.tempo");
    EXPECT_GT (slower, 2469);
    EXPECT_LT (slower, 2677);
    EXPECT_GT (faster, slower);

    // 30000 / 1000 = 30 BPM lies between the points 29.3 (819) and 31.95 (877).
    const auto arp = valueOf (decodeOrFail (ProgramPayloadBuilder().word (1736, 1000)), "performance.arp.localbpm");
    // Linear interpolation between the two neighbouring points: 819 + 58 * 0.7 / 2.65 = 834.3,
    // which rounds to 834.
    EXPECT_EQ (arp, static_cast<int> (std::lround (819 + (877 - 819) * (30 - 29.3) / (31.95 - 29.3))));
}

// Collects the performance fields with odd scales. Several stored numbers are beyond the range on
// purpose, to show the limits: 9000 cents, 20 for the curve, 200 unison voices, and a detune of
// 150.
TEST (ProgramDecoder, PortamentoWheelsAndVoiceCounts)
{
    EXPECT_EQ (valueOf (decodeOrFail (ProgramPayloadBuilder().word (1776, 10)), "performance.portamento.time"), 1);
    EXPECT_EQ (valueOf (decodeOrFail (ProgramPayloadBuilder().word (1776, 0)), "performance.portamento.time"), 0);

    // Byte 0xF6 is signed and means -10. A wheel range of 2400 cents gives 2048, about half of
    // full scale. The low four bits of 0x17 hold 7, and the voice count is one more, 8. The mask
    // 0x02 reaches oscillator 2 and not oscillator 1.
    const auto record = decodeOrFail (ProgramPayloadBuilder()
                                          .word (1776, 32770)
                                          .byte (1785, 0xF6)
                                          .word (1808, 2400)
                                          .word (1810, 9000)
                                          .byte (1812, 0x02)
                                          .byte (1813, 3)
                                          .byte (1814, 20)
                                          .byte (1939, 0x17)
                                          .byte (1941, 200)
                                          .byte (1942, 150));
    EXPECT_EQ (valueOf (record, "performance.lowerportamento.time"), 4095);
    EXPECT_EQ (valueOf (record, "performance.lowerportamento.offset"), -10);
    EXPECT_EQ (valueOf (record, "performance.wheel.toprange"), 2048);
    EXPECT_EQ (valueOf (record, "performance.wheel.bottomrange"), 4095);
    EXPECT_EQ (valueOf (record, "performance.monovox"), 8);
    EXPECT_EQ (valueOf (record, "performance.unisonx"), 16);
    EXPECT_EQ (valueOf (record, "performance.detune"), 100);
    // The dump has no field for transpose; the decoder supplies a neutral 0 so that the control is
    // still present.
    EXPECT_EQ (valueOf (record, "performance.transpose"), 0);
    EXPECT_EQ (nrpnValue (record, 3842), 1367);
    EXPECT_EQ (nrpnValue (record, 3844), 3641);
    EXPECT_EQ (nrpnValue (record, 3845), 0);
    EXPECT_EQ (nrpnValue (record, 3846), 1);

    // The items also show that one stored field can feed two controls: the portamento time and
    // offset are written to both the plain and the lower portamento, with a single source note.
    const auto& t = record.performanceTrace;
    for (const char* item :
         {" performance.portamento.time=4095 performance.lowerportamento.time=4095(milliseconds 32770 offset 1776)",
          " performance.portamento.offset=-10 performance.lowerportamento.offset=-10(signed byte offset 1785)",
          " performance.wheel.scale=0(unsigned 0 offset 1832) performance.wheel.toprange=2048(cents 2400 offset 1808)"
          " performance.wheel.bottomrange=4095(cents 9000 offset 1810)"
          " performance.wheel.topcurve=1367(curve 3 offset 1813)"
          " performance.wheel.bottomcurve=3641(curve 20 offset 1814)"
          " performance.wheel.osc1=0 performance.wheel.osc2=1(mask 2 offset 1812)"
          " performance.modwheel.curve=0(curve 0 offset 1834)",
          " performance.monovox=8(bits 7 offset 1939:0-3) performance.unisonx=16(offset 1941)"
          " performance.detune=100(offset 1942)"
          " performance.transpose=0(global neutral default; not present in Program Data Format)"})
        EXPECT_NE (t.find (item), std::string::npos) << item;
}

//==============================================================================
// Filters

TEST (ProgramDecoder, NoiseSourceFilterInputAndPostFilterMask)
{
    // A source index of 5 selects nothing the control can show, so the NRPN is left out and not
    // set to some default. The trace notes the skip, which keeps the gap explainable.
    const auto skipped = decodeOrFail (ProgramPayloadBuilder().byte (123, 5));
    EXPECT_FALSE (nrpnValue (skipped, 2182).has_value());
    EXPECT_NE (skipped.filterTrace.find (" noiseext.source skipped(source index 5 byte value 5 byte 123)"),
               std::string::npos);

    // Byte 12 is read as source index 4 and byte 6 as input index 2, so these fields are not plain
    // numbers. The ending is compared as one text, which also fixes the order of the last three
    // items.
    const auto record =
        decodeOrFail (ProgramPayloadBuilder().byte (123, 0x0C).byte (124, 0x06).byte (113, 0x0F).word (22, 65535));
    EXPECT_EQ (nrpnValue (record, 2182), 3277);
    EXPECT_EQ (nrpnValue (record, 2465), 2051);
    EXPECT_EQ (valueOf (record, "postfilter.noiseext"), 4095);
    EXPECT_EQ (valueOf (record, "filter1.frequency"), 4095);
    const std::string ending = " filter2.input=2051(input index 2 byte value 6 byte 124)"
                               " noiseext.source=3277(source index 4 byte value 12 byte 123)"
                               " postfilter.noiseext=4095(source mask 7 byte 113)";
    EXPECT_EQ (record.filterTrace.substr (record.filterTrace.size() - ending.size()), ending);
}

//==============================================================================
// LFOs, modulation tabs and sample-and-hold

TEST (ProgramDecoder, LfoRateShapeAndPolarity)
{
    struct Case
    {
        int period;
        int raw;
    };
    // The rate falls as the stored period grows, down to 0 at 65535. A period of 0 gives 3814,
    // which is not full scale. The offset 1116 is the block of LFO 1, and the period is the word
    // 16 bytes into it.
    for (const auto& c : {Case{0, 3814}, Case{65535, 0}, Case{500, 1386}})
        EXPECT_EQ (valueOf (decodeOrFail (ProgramPayloadBuilder().word (1116 + 16, c.period)), "lfo1.rate"), c.raw)
            << c.period;

    // One byte holds two fields: the shape in bits 0-2 and the polarity in bits 3-4. The shape
    // rises by 800 for each step, so 2 gives 1600, and ends at 4095. Polarity 0 gives 2050, 1
    // gives 4095, and both 2 and 3 give 0.
    for (const auto& [shapeByte, shape, polarity] : {std::tuple{6, 4095, 2050}, std::tuple{7 | 0x10, 4095, 0},
                                                     std::tuple{2 | 0x18, 1600, 0}, std::tuple{0x08, 0, 4095}})
    {
        const auto record = decodeOrFail (ProgramPayloadBuilder().byte (1168 + 32, shapeByte));
        EXPECT_EQ (valueOf (record, "lfo2.shape"), shape) << shapeByte;
        EXPECT_EQ (valueOf (record, "lfo2.polarity"), polarity) << shapeByte;
    }

    // Uses the third block, 1220, to show that the same field positions apply after the two blocks
    // of 52 bytes before it. 0x0B is shape 3 with polarity 1. The offset is signed, so -32768
    // becomes raw 0, while the unsigned level of 100 becomes 100 * 4095 / 65535, rounded to 6.
    const auto record = decodeOrFail (ProgramPayloadBuilder()
                                          .word (1220 + 16, 500)
                                          .byte (1220 + 32, 0x0B)
                                          .word (1220 + 12, 65535)
                                          .word (1220 + 30, 32768)
                                          .word (1220 + 20, -32768)
                                          .word (1220 + 14, 100));
    EXPECT_NE (record.lfoTrace.find (" lfo3.rate=1386(period 500 offset 1236) lfo3.shape=2400(mode 3 offset 1252)"
                                     " lfo3.phase=4095(value 65535 offset 1232)"
                                     " lfo3.wavewidth=2048(value 32768 offset 1250)"
                                     " lfo3.offset=0(value -32768 offset 1240) lfo3.polarity=4095(bits 1 offset 1252)"
                                     " lfo3.level=6(value 100 offset 1234)"),
               std::string::npos);
}

TEST (ProgramDecoder, LfoChartWords)
{
    // Chart word of NRPN n at 2n - 1650: LFO 1 trigger type 1030 at 410,
    // period size 1049 at 448, enable 1035 at 420, trigger source 1028 at 406.
    struct Case
    {
        // The offset of the word's high byte; the low byte follows it. The two are given apart
        // because the decoder treats them differently according to which of them is zero.
        size_t offset;
        int hi, lo;
        const char* id;
        int raw;
        const char* traceItem;
    };
    // A trigger type with one zero byte is a menu number from the other byte: 00 07 is 7 and 03 00
    // is 3. With both bytes set, 01 02 is the word 258, scaled to 258 / 8 = 32. The period size
    // takes 52 as it is, but 51 is a compact code that becomes 4059. For the trigger source 05 00
    // is the plain number 1280, 00 05 is 5, and 01 01 gives 0.
    const Case cases[] = {
        {410, 0x00, 0x07, "lfo1.triggertype", 1600, " lfo1.triggertype=1600(menu 7 offset 410)"},
        {410, 0x03, 0x00, "lfo1.triggertype", 0, " lfo1.triggertype=0(menu 3 offset 410)"},
        {410, 0x01, 0x02, "lfo1.triggertype", 32, " lfo1.triggertype=32(asic 258 offset 410)"},
        {448, 0x00, 0x34, "lfo1.periodsize", 52, " lfo1.periodsize=52(raw 52 offset 448)"},
        {448, 0x00, 0x33, "lfo1.periodsize", 4059, " lfo1.periodsize=4059(compact 51 offset 448)"},
        {448, 0xFF, 0xFF, "lfo1.periodsize", 4095, " lfo1.periodsize=4095(raw 65535 offset 448)"},
        {420, 0x80, 0x00, "lfo1.enable", 4095, " lfo1.enable=4095(asic 32768 offset 420)"},
        {406, 0x05, 0x00, "lfo1.triggersource", 1280,
         " lfo1.triggersource=1280(programSource block 1116 chart offset 406)"},
        {406, 0x00, 0x05, "lfo1.triggersource", 5, ""},
        {406, 0x01, 0x01, "lfo1.triggersource", 0, ""},
    };
    for (const auto& c : cases)
    {
        // Each byte is set by itself, so both byte orders of the same number can be written
        // without a word helper deciding for the test.
        const auto record = decodeOrFail (ProgramPayloadBuilder().byte (c.offset, c.hi).byte (c.offset + 1, c.lo));
        EXPECT_EQ (valueOf (record, c.id), c.raw) << c.id << " " << c.hi << " " << c.lo;
        EXPECT_NE (record.lfoTrace.find (c.traceItem), std::string::npos) << c.traceItem;
    }

    // A trigger source code in the block wins over the chart word; code 79 is
    // MIDI CC H, the synth's own 4042.
    const auto record = decodeOrFail (ProgramPayloadBuilder().byte (1116 + 34, 79).byte (406, 0x05));
    // The block's code byte is 34 bytes into the LFO block. The chart word set beside it would
    // give 1280, so 4042 shows which of the two was used.
    EXPECT_EQ (valueOf (record, "lfo1.triggersource"), 4042);
}

TEST (ProgramDecoder, LfoModulationTabs)
{
    struct Case
    {
        // The expected tab selection; both numbers start at 1.
        int code, category, type;
    };
    // Codes 2..6 are the keyboard sources after "offset only".
    for (const auto& c : {Case{0, 1, 1}, Case{80, 1, 1}, Case{1, 1, 1}, Case{2, 1, 2}, Case{6, 1, 6}, Case{29, 2, 6},
                          Case{7, 2, 1}, Case{79, 11, 10}, Case{58, 12, 8}})
    {
        // Works on the second LFO block and reads the second tab. Codes 0 and 80 lie outside the
        // valid 1..79 and end at category 1, type 1, the same selection as code 1, so a tab always
        // has a selectable source.
        const auto record = decodeOrFail (ProgramPayloadBuilder().byte (1168 + 36, c.code));
        ASSERT_EQ (record.modPanelStates.size(), 3u);
        EXPECT_EQ (record.modPanelStates[1].sourceCategory, c.category) << c.code;
        EXPECT_EQ (record.modPanelStates[1].sourceType, c.type) << c.code;
    }

    // The fields sit at fixed distances in each block: level at 24, offset at 28, destination at
    // 33, source at 36 and enable at 37. LFO 2 is left alone to show the resting values.
    const auto record = decodeOrFail (ProgramPayloadBuilder()
                                          .byte (1116 + 36, 29)
                                          .byte (1116 + 33, 3)
                                          .word (1116 + 24, -16384)
                                          .word (1116 + 28, 8192)
                                          .byte (1116 + 37, 1)
                                          .byte (1220 + 33, 9)
                                          .word (1220 + 24, -32768)
                                          .word (1220 + 28, 32767));
    const auto& first = record.modPanelStates[0];
    EXPECT_TRUE (first.enabled);
    EXPECT_EQ (first.destination, 3);
    // Negative and positive levels have different divisors, 32768 and 32767, so that both ends
    // reach 100 exactly: -16384 gives precisely -50, while 8192 gives 25.0008. The block of LFO 3
    // below shows both extremes.
    EXPECT_DOUBLE_EQ (first.level, -50.0);
    EXPECT_DOUBLE_EQ (first.offset, 8192 * 100.0 / 32767.0);
    EXPECT_NE (record.lfoTrace.find (" LFO 1 MOD={enabled 1 sourceCode 29 cat 2 type 6 dest 3 level -50"
                                     " offset 25.0008 block 1116}"),
               std::string::npos);

    const auto& second = record.modPanelStates[1];
    EXPECT_FALSE (second.enabled);
    // The untouched destination still reads 1, since the selection starts there and has no 0.
    EXPECT_EQ (second.destination, 1);
    const auto& third = record.modPanelStates[2];
    // The stored destination is 9 and is limited to 6, the last choice.
    EXPECT_EQ (third.destination, 6);
    EXPECT_DOUBLE_EQ (third.level, -100.0);
    EXPECT_DOUBLE_EQ (third.offset, 100.0);
}

// Runs through the whole code range in both places that use it, the modulation tab and the trigger
// source, so that a gap, a repeat or a shifted entry in the source table is found. Code n belongs
// to table entry n - 1.
TEST (ProgramDecoder, EveryModulationSourceCodeSelectsItsOwnSource)
{
    std::set<std::pair<int, int>> seen;
    for (int code = 1; code <= 79; ++code)
    {
        const auto record = decodeOrFail (ProgramPayloadBuilder().byte (1220 + 36, code));
        // at() throws when the third tab is missing, which fails the test instead of reading past
        // the end.
        const auto& tab = record.modPanelStates.at (2);
        // -1 is the lookup's answer for a category and type that name no source.
        EXPECT_NE (getA6NormalModSourceRawValue (tab.sourceCategory, tab.sourceType), -1) << code;
        EXPECT_TRUE (seen.insert ({tab.sourceCategory, tab.sourceType}).second) << "code " << code << " repeats";

        // A trigger source code becomes the synth's own raw for the source,
        // and that raw reads back as the same source everywhere.
        const auto& source = a6NormalModSources[(size_t) code - 1];
        const auto trigger = decodeOrFail (ProgramPayloadBuilder().byte (1116 + 34, code));
        EXPECT_EQ (valueOf (trigger, "lfo1.triggersource"), source.synthRaw) << source.name;
        // The way back from the raw value matters because two sources with nearly equal raws could
        // be confused: the reverse lookup has to return the pair it started from.
        EXPECT_EQ (getA6NormalModSourceIdsForRawValue (source.synthRaw),
                   (std::pair { source.sourceCategory, source.sourceType }))
            << source.name;
    }
    EXPECT_EQ (seen.size(), 79u);
}

TEST (ProgramDecoder, SampleAndHold)
{
    // The offset has two places. A usable small number at 1278 is taken as a percentage, so 50
    // gives 2048, and the fallback word at 1286 is then ignored; 4096 there would have given 512.
    // The enable comes from the flag word at 1176, whose low byte is 1177.
    const auto record = decodeOrFail (ProgramPayloadBuilder()
                                          .word (1378, 5)
                                          .word (1278, 50)
                                          .word (1286, 4096)
                                          .word (1280, 16384)
                                          .word (1536, 500)
                                          .byte (1177, 0x02));
    EXPECT_EQ (valueOf (record, "sh.samplesource"), 1418);
    EXPECT_EQ (valueOf (record, "sh.offset"), 2048);
    EXPECT_EQ (valueOf (record, "sh.enable"), 4095);
    EXPECT_EQ (valueOf (record, "lfo2.freerun"), 4095);
    // 1 Hz lies between the points 1992 = 0.61 Hz and 2266 = 1.04 Hz.
    EXPECT_EQ (valueOf (record, "sh.rate"), static_cast<int> (std::lround (1992 + 274 * (1.0 - 0.61) / (1.04 - 0.61))));
    EXPECT_NE (record.lfoTrace.find (" sh.samplesource=1418(code 5 offset 1378)"
                                     " sh.offset=2048(small 50 offset 1278 fallback 4096 fallbackOffset 1286)"
                                     " sh.level=2048(value 16384 offset 1280)"),
               std::string::npos);
    EXPECT_NE (record.lfoTrace.find (" sh.enable=4095(flags 2 offset 1176)"), std::string::npos);

    // The bytes 01 01 at 1278 do not form a usable small number. The trace shows this as -1, and
    // the fallback 8192 gives 8192 / 8 = 1024. The sample source word 0x0500 is 1280, not code 5,
    // so its control falls to 0. A period of 0 gives the fastest rate.
    const auto fallback = decodeOrFail (
        ProgramPayloadBuilder().word (1378, 0x0500).byte (1278, 1).byte (1279, 1).word (1286, 8192).word (1536, 0));
    EXPECT_EQ (valueOf (fallback, "sh.samplesource"), 0);
    EXPECT_EQ (valueOf (fallback, "sh.offset"), 1024);
    EXPECT_EQ (valueOf (fallback, "sh.rate"), 4095);
    EXPECT_NE (fallback.lfoTrace.find (" sh.offset=1024(small -1 offset 1278 fallback 8192 fallbackOffset 1286)"),
               std::string::npos);

    // The other end of the rate range, with sample source 6 as a second known code next to 5.
    const auto slowest = decodeOrFail (ProgramPayloadBuilder().word (1536, 65535).word (1378, 6));
    EXPECT_EQ (valueOf (slowest, "sh.rate"), 0);
    EXPECT_EQ (valueOf (slowest, "sh.samplesource"), 2573);
}

//==============================================================================
// Envelopes

TEST (ProgramDecoder, EnvelopeTriggerSelectPicksTheSecondSourceLevelAndPolarity)
{
    // ENV 2: block 1360.
    ProgramPayloadBuilder builder;
    // An envelope stores two sets of trigger source, level and polarity, and bit 3 of byte 53
    // selects one. The sets are filled with clearly different values: sources 2 and 79, levels
    // 0x7FFF and -32768, polarity 7 in bits 0-2 and 2 in bits 4-6.
    builder.word (1360, 777).byte (1432, 64);
    builder.byte (1360 + 62, 2).byte (1360 + 63, 79);
    builder.word (1360 + 36, 0x7FFF).word (1360 + 38, -32768);
    builder.byte (1360 + 53, 0x08 | 0x07 | 0x20);

    // Copies the payload prepared above and clears only the select bit, so the differences from
    // the second decode come from that bit alone. The first set is used: source 53, with level and
    // polarity at full scale.
    const auto clear = decodeOrFail (ProgramPayloadBuilder (builder.payload()).byte (1360 + 53, 0x07 | 0x20));
    EXPECT_EQ (valueOf (clear, "env2.delaytime"), 777);
    EXPECT_EQ (valueOf (clear, "env2.keybase"), 64);
    EXPECT_EQ (valueOf (clear, "env2.triggersource"), 53);
    EXPECT_EQ (valueOf (clear, "env2.triggerlevel"), 4095);
    EXPECT_EQ (valueOf (clear, "env2.triggerpolarity"), 4095);
    EXPECT_EQ (valueOf (clear, "env2.trigselect"), 0);

    // With the bit set the second set is used: code 79 gives 4042, level -32768 gives 0, and
    // polarity 2 gives 1170. The control for the bit itself reports 4095.
    const auto set = decodeOrFail (builder);
    EXPECT_EQ (valueOf (set, "env2.triggersource"), 4042);
    EXPECT_EQ (valueOf (set, "env2.triggerlevel"), 0);
    EXPECT_EQ (valueOf (set, "env2.triggerpolarity"), 1170);
    EXPECT_EQ (valueOf (set, "env2.trigselect"), 4095);
    EXPECT_NE (set.envelopeTrace.find (" env2.triggersource=4042(code 79 offset 1423)"
                                       " env2.triggerlevel=0(signed -32768 offset 1398)"
                                       " env2.triggerpolarity=1170(bits 2 offset 1413:4+3)"
                                       " env2.trigselect=4095(retrigger bit offset 1413:3)"),
               std::string::npos);
}

TEST (ProgramDecoder, EnvelopeLoopAndModeBits)
{
    struct Case
    {
        int loopByte, loopEnd, loopStart;
    };
    // The low four bits are the loop end and the high four the loop start, and each has its own
    // table of raw values. For 0x14 the end is code 4, giving 822, and the start is code 1, giving
    // 3276. The raw does not grow with the code: end 0 gives 4095, and start 0 does too.
    for (const auto& c : {Case{0x5F, 0, 0}, Case{0x60, 4095, 3276}, Case{0x00, 4095, 4095}, Case{0x14, 822, 3276}})
    {
        const auto record = decodeOrFail (ProgramPayloadBuilder().byte (1272 + 65, c.loopByte));
        EXPECT_EQ (valueOf (record, "env1.loopend"), c.loopEnd) << c.loopByte;
        EXPECT_EQ (valueOf (record, "env1.loopstart"), c.loopStart) << c.loopByte;
    }

    // The loop type is in bits 4-5 of byte 52; codes 2 and 3 give the same raw value.
    for (const auto& [bits, raw] : {std::pair{0, 0}, std::pair{1, 1368}, std::pair{2, 2673}, std::pair{3, 2673}})
        EXPECT_EQ (valueOf (decodeOrFail (ProgramPayloadBuilder().byte (1448 + 52, bits << 4)), "env3.looptype"), raw);

    // 0xC8 sets bit 3 for polarity, bit 6 for the sustain pedal and bit 7 for the trigger enable,
    // and 0x30 adds loop type 3. All of them share byte 1324, so a wrong mask would show up in a
    // neighbouring item.
    const auto record =
        decodeOrFail (ProgramPayloadBuilder().byte (1272 + 52, 0xC8 | 0x30).byte (1272 + 65, 0x5F).byte (1272 + 54, 3));
    EXPECT_NE (record.envelopeTrace.find (" env1.polarity=4095(bit offset 1324:3)"), std::string::npos);
    EXPECT_NE (record.envelopeTrace.find (" env1.triggerenable=4095(bit offset 1324:7)"), std::string::npos);
    EXPECT_NE (record.envelopeTrace.find (" env1.loopend=0(code 15 byte offset 1337:0-3)"
                                          " env1.loopstart=0(code 5 byte offset 1337:4-7)"
                                          " env1.loopcount=3(byte offset 1326)"
                                          " env1.looptype=2673(code 3 bit offset 1324:4-5)"),
               std::string::npos);
    EXPECT_NE (record.envelopeTrace.find (" env1.sustainpedal=4095(bit offset 1324:6)"), std::string::npos);
}

TEST (ProgramDecoder, EnvelopeStageCurves)
{
    ProgramPayloadBuilder builder;
    // Writes a different number to each of the six curve bytes, so that a swap of two stages
    // cannot go unnoticed.
    for (int i = 0; i < 6; ++i)
        builder.byte (static_cast<size_t> (1448 + 55 + i), i + 1); // attack 1 .. smoothing 6
    const auto record = decodeOrFail (builder);
    ASSERT_TRUE (record.hasEnvelopeStageCurveIds);
    // Smoothing is stored last but belongs in slot 0, and the other stages follow from slot 1.
    // Slot 4, between decay 2 and release 1, has no stored byte and stays 0.
    const int expected[] = {6, 1, 2, 3, 0, 4, 5};
    for (int slot = 0; slot < envelopeStageSlotCount; ++slot)
        EXPECT_EQ (record.envelopeStageCurveIds[2][slot], expected[slot]) << slot;
    EXPECT_NE (record.envelopeTrace.find (" env3.curves={smooth 6 attack 1 decay1 2 decay2 3 release1 4 release2 5}"),
               std::string::npos);
    EXPECT_NE (record.envelopeTrace.find (" env1.curves={smooth 0 attack 0"), std::string::npos);
}

// Calls the step for a single envelope directly, on an unpacked payload and not on a message.
// Envelopes count from 0, so 2 is ENV 3 with its block at 1448, and it adds 33 controls.
TEST (ProgramDecoder, AddEnvelopeControlsFromChartAppendsOneEnvelope)
{
    AppliedProgramControls record;
    const auto payload = ProgramPayloadBuilder().word (1448, 42).byte (1448 + 55, 2).payload();
    ASSERT_TRUE (addEnvelopeControlsFromChart (payload, 2, record));
    EXPECT_EQ (record.controls.size(), 33u);
    EXPECT_EQ (record.controls.front(), (ControlValue{"env3.delaytime", true, 42}));
    EXPECT_EQ (record.envelopeStageCurveIds[2][1], 2);
    EXPECT_TRUE (record.hasEnvelopeStageCurveIds);
    EXPECT_EQ (record.envelopeTrace.rfind (" env3.delaytime=42(offset 1448)", 0), 0u);

    // A payload that ends inside the envelope block, or an unknown envelope, adds nothing.
    const Bytes shortPayload (payload.begin(), payload.begin() + 1500);
    // The short payload is cut at 1500, after the delay time at 1448 and before the block ends.
    // Nothing may be added even so, which requires the length to be checked before the first
    // control is written. Envelope 3 would be a fourth one.
    AppliedProgramControls untouched;
    EXPECT_FALSE (addEnvelopeControlsFromChart (shortPayload, 2, untouched));
    EXPECT_FALSE (addEnvelopeControlsFromChart (payload, 3, untouched));
    EXPECT_TRUE (untouched == AppliedProgramControls{});
}

//==============================================================================
// Voice, distortion, engines and digital effect

TEST (ProgramDecoder, OutputAndDistortionBits)
{
    struct Case
    {
        int outputByte, voiceOutput, outputMode;
    };
    // Bit 4 of the byte is the voice output, and the low bits are the output mode, 1365 for each
    // step: 1 gives 1365 and 2 gives 2730. Mode 0 is the exception, since it reads 4095 just like
    // mode 3.
    for (const auto& c : {Case{0x13, 4095, 4095}, Case{0x01, 0, 1365}, Case{0x02, 0, 2730}, Case{0x00, 0, 4095}})
    {
        const auto record = decodeOrFail (ProgramPayloadBuilder().byte (1944, c.outputByte));
        EXPECT_EQ (nrpnValue (record, 3077), c.voiceOutput) << c.outputByte;
        EXPECT_EQ (nrpnValue (record, 3078), c.outputMode) << c.outputByte;
    }

    // 0x72 holds two fields: 2 in the low four bits is the distortion type, raw 2039, and 7 above
    // it is the route mask. Its three bits switch on NRPNs 3334, 3335 and 3336 at full scale.
    const auto record = decodeOrFail (ProgramPayloadBuilder().byte (1906, 0x72).byte (1944, 0x13));
    EXPECT_EQ (nrpnValue (record, 3333), 2039);
    EXPECT_EQ (nrpnValue (record, 3336), 4095);
    EXPECT_EQ (nrpnValue (record, 3334), 4095);
    EXPECT_EQ (nrpnValue (record, 3335), 4095);
    // Compares the start of the effects trace, so these items must come first and in this order.
    // The output mode is shown as the stored 3, not as its raw value.
    EXPECT_EQ (record.effectsTrace.rfind (" voicelevel=0(asic 0 offset 660) voicepan=0(unsigned 0 offset 950)"
                                          " voiceoutput=on(byte 19 offset 1944)"
                                          " programoutputmode=3(byte 19 offset 1944)"
                                          " distsend=0(unsigned 0 offset 1896) distoutput=0(unsigned 0 offset 1898)"
                                          " disttypebits=2(byte 114 offset 1906)"
                                          " distroutemask=7(byte 114 offset 1906)",
                                          0),
               0u);
}

TEST (ProgramDecoder, EnginesAndDigitalEffect)
{
    // The low four bits select the oscillator engine and the high four the filter engine. Filter
    // code 4 gives 4095, but oscillator code 5 has no value, so its NRPN is left out while the
    // trace still records the number.
    const auto both = decodeOrFail (ProgramPayloadBuilder().byte (1907, 0x45));
    EXPECT_EQ (nrpnValue (both, 1794), 4095);
    EXPECT_FALSE (nrpnValue (both, 1793).has_value());
    EXPECT_NE (both.effectsTrace.find (" oscengine=5(nibble 5 offset 1907) filterengine=4(nibble 4 offset 1907)"),
               std::string::npos);

    // The same byte the other way round: the filter code 5 is left out and the oscillator code 0
    // remains. One unknown half does not hold back the other.
    const auto high = decodeOrFail (ProgramPayloadBuilder().byte (1907, 0x50));
    EXPECT_EQ (nrpnValue (high, 1793), 0);
    EXPECT_FALSE (nrpnValue (high, 1794).has_value());

    struct Case
    {
        int engineByte, oscillator, filter;
    };
    // Codes 1, 2 and 3 give 1024, 2048 and 3071 for both engines; 0x12 has different codes in its
    // halves, so an exchange of the two would be seen.
    for (const auto& c : {Case{0x01, 1024, 0}, Case{0x12, 2048, 1024}, Case{0x33, 3071, 3071}})
    {
        const auto record = decodeOrFail (ProgramPayloadBuilder().byte (1907, c.engineByte));
        EXPECT_EQ (nrpnValue (record, 1793), c.oscillator);
        EXPECT_EQ (nrpnValue (record, 1794), c.filter);
    }

    // An effect number of 40 is limited to full scale, whereas 14 below lies in the middle at
    // 2048.
    EXPECT_EQ (nrpnValue (decodeOrFail (ProgramPayloadBuilder().byte (1908, 40)), 3603), 4095);
    const auto effect = decodeOrFail (ProgramPayloadBuilder()
                                          .byte (1908, 14)
                                          .byte (1909, 200)
                                          .byte (1910, 7)
                                          .byte (1938, 255)
                                          .word (1900, 65535)
                                          .word (956, 32768));
    EXPECT_EQ (nrpnValue (effect, 3603), 2048);
    EXPECT_EQ (nrpnValue (effect, 3604), 4095);
    EXPECT_EQ (nrpnValue (effect, 3605), 2048);
    // The last of the thirty parameter bytes is at offset 1938 = 1909 + 29, so it has index 29 and
    // NRPN 3609 + 29 = 3638. The value 255 is passed on as stored, not scaled to 4095, and it must
    // be the last entry of the list.
    EXPECT_EQ (effect.interfaceValues.back(),
               (InterfaceValue{3638, 255, InterfaceValueKind::digitalEffectParameterByte, 29}));
    EXPECT_NE (effect.effectsTrace.find (" digitaleffect=14(offset 1908 raw 2048)"
                                         " digitalsend=4095(unsigned 65535 offset 1900)"
                                         " digitalpan=2048(unsigned 32768 offset 956)"
                                         " digitalparams={3609:200,3610:7,3611:0,"),
               std::string::npos);
    // Checks that the parameter list is complete to its closing brace and that nothing follows it
    // in the effects trace.
    const std::string ending = ",3637:0,3638:255}";
    EXPECT_EQ (effect.effectsTrace.substr (effect.effectsTrace.size() - ending.size()), ending);
}

} // namespace ProgramDecoderTestFile
