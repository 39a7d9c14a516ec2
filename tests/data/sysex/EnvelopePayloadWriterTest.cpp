/*
 * Takes the envelope controls decoded from a recorded Program dump, changes some, writes them into
 * a real payload and checks the resulting bytes. EditorEnvelopes plays the editor: it holds raw
 * control values by id and the stage curves, and its write passes both to the writer under test.
 * Tests change raws, or call show for a display value, before write, then compare the payload with
 * an untouched copy or expected hex. The three envelope blocks start at 1272, 1360 and 1448, 88
 * bytes apart.
 */
#include "LibraryTestSupport.h"
#include "data/params/A6ControlValues.h"
#include "data/sysex/A6EnvelopePayloadWriter.h"
#include "data/sysex/A6ProgramDumpMappings.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

// The editor's envelopes written into a real Program payload: the field
// conversions, what stays as it came, and what is refused.

namespace EnvelopePayloadWriterTestFile
{
using namespace A6EnvelopePayloadWriter;

namespace
{
constexpr int envelope1 = 1272;

// The editor's controls: every envelope control of the parameter table, at
// the value the real Program decodes to, unless a test sets another.
struct EditorEnvelopes
{
    EditorEnvelopes()
    {
        const auto& dump = Fixtures::realStoredDump();
        A6ProgramDumpMappings::AppliedProgramControls decoded;
        EXPECT_TRUE (A6ProgramDumpMappings::extractAppliedProgramControls (dump.data(), (int) dump.size(), decoded));
        for (const auto& value : decoded.controls)
        {
            const auto* info = findA6ParameterById (value.id);
            // rfind from position 0 is a prefix test, so the id has to begin with "env". Controls
            // the parameter table does not know are skipped, because lookup dereferences the table
            // entry.
            if (info == nullptr || value.id.rfind ("env", 0) != 0)
                continue;
            raws[value.id] = value.isDisplayValue ? A6ControlValues::displayToRaw (*info, value.value) : value.value;
        }
        for (size_t e = 0; e < curves.size(); ++e)
            for (size_t s = 0; s < curves[e].size(); ++s)
                curves[e][s] = decoded.envelopeStageCurveIds[e][s];
    }

    // A control missing from raws reads as nullopt, which is how a test leaves one out by erasing
    // it. The returned function refers back to this object, which must outlive it.
    ControlLookup lookup() const
    {
        return [this] (const std::string& id) -> std::optional<ControlReading>
        {
            const auto found = raws.find (id);
            if (found == raws.end())
                return std::nullopt;
            return ControlReading { *findA6ParameterById (id), found->second };
        };
    }

    // The raw value at which the control shows `display`.
    void show (const std::string& id, double display)
    {
        const auto& info = *findA6ParameterById (id);
        raws[id] = A6ControlValues::displayToRaw (info, display);
        // Raw values are whole numbers, so the display value may not be met exactly; 0.5 is the
        // allowed gap. A failed ASSERT leaves show but not the calling test.
        ASSERT_NEAR (A6ControlValues::rawToDisplay (info, raws[id]), display, 0.5) << id;
    }

    Result write (std::vector<uint8_t>& payload, const WritePermission& permission = codecWritePermission()) const
    {
        return writeCurrentEditorEnvelopeValuesToProgramPayload (payload, lookup(), curves, curvesKnown, permission);
    }

    std::map<std::string, int> raws;
    CurveSlots curves {};
    // When false, the curve bytes come from the shape and smoothslope controls instead of curves.
    bool curvesKnown = true;
};

std::vector<uint8_t> basePayload()
{
    return LibraryTestSupport::realPayload();
}

std::string hex (const std::vector<uint8_t>& payload, int offset, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text +=
            juce::String::toHexString (payload[(size_t) (offset + i)]).paddedLeft ('0', 2).toUpperCase().toStdString()
            + (i + 1 < count ? " " : "");
    return text;
}

// Refuses byte 10 of envelope 1, and every bit of byte 65 of envelope 2 and
// byte 55 of envelope 3: as if they lay in a preserve-only region.
bool refusedForTest (size_t offset)
{
    return offset == envelope1 + 10 || offset == 1360 + 65 || offset == 1448 + 55;
}
// Joined with &&, the test's rule can take permission away but not grant it.
bool byteWritableForTest (size_t offset)
{
    return ! refusedForTest (offset) && A6Sysex::isProgramDataByteFullyWritable (offset);
}
bool bitsWritableForTest (size_t offset, uint8_t mask)
{
    return ! refusedForTest (offset) && A6Sysex::canWriteProgramDataBits (offset, mask);
}
} // namespace

TEST (EnvelopePayloadWriter, FieldConversionsAtTheirEdges)
{
    struct Case
    {
        const char* name;
        std::function<void (EditorEnvelopes&)> set;
        int offset; // within envelope 1
        int count;
        std::string bytes;
    };
    // Raw values run from 0 to 4095. Level fields are 16 bits, high byte first: the signed ones
    // map their ends to 80 00 and 7F FF, while a full sustain level gives FF FF. Loop count 241 is
    // stored as its own value, F1, but 250 becomes FF.
    const Case cases[] = {
        { "offset level +100", [] (EditorEnvelopes& e) { e.show ("env1.offsetlevel", 100.0); }, 34, 2, "7F FF" },
        { "offset level -100", [] (EditorEnvelopes& e) { e.show ("env1.offsetlevel", -100.0); }, 34, 2, "80 00" },
        { "offset level 0", [] (EditorEnvelopes& e) { e.show ("env1.offsetlevel", 0.0); }, 34, 2, "00 00" },
        { "trigger level raw 0",
          [] (EditorEnvelopes& e)
          {
              e.raws["env1.triggerlevel"] = 0;
              // Select 0 sends the level to bytes 36 and 37; 4095 would send it to 38 and 39.
              e.raws["env1.trigselect"] = 0;
          },
          36, 2, "80 00" },
        { "trigger level raw 4095",
          [] (EditorEnvelopes& e)
          {
              e.raws["env1.triggerlevel"] = 4095;
              e.raws["env1.trigselect"] = 0;
          },
          36, 2, "7F FF" },
        { "loop count 241", [] (EditorEnvelopes& e) { e.show ("env1.loopcount", 241.0); }, 54, 1, "F1" },
        { "loop count 250", [] (EditorEnvelopes& e) { e.show ("env1.loopcount", 250.0); }, 54, 1, "FF" },
        { "loop count 0", [] (EditorEnvelopes& e) { e.show ("env1.loopcount", 0.0); }, 54, 1, "00" },
        { "loop start 0 and loop end 4095",
          [] (EditorEnvelopes& e)
          {
              e.raws["env1.loopstart"] = 0;
              // Both loop stages share byte 65: the end, 5, in the upper four bits and the start,
              // 0, in the lower, hence 50.
              e.raws["env1.loopend"] = 4095;
          },
          65, 1, "50" },
        { "sustain level full", [] (EditorEnvelopes& e) { e.raws["env1.sustainlevel"] = 4095; }, 10, 2, "FF FF" },
        { "key base 60", [] (EditorEnvelopes& e) { e.show ("env1.keybase", 60.0); }, 72, 1, "3C" },
        { "retrigger stage full", [] (EditorEnvelopes& e) { e.raws["env1.retriggerstage"] = 4095; }, 64, 1, "06" },
        { "curves unknown: shape raw 3641 is S-CURVE 2",
          [] (EditorEnvelopes& e)
          {
              e.curvesKnown = false;
              // Cleared so that 08 cannot come from the curves. Nine choices across 0 to 4095 lie
              // about 455 apart, so 3641 is number 8.
              e.curves[0].fill (0);
              e.raws["env1.shape"] = 3641;
              // Without a smooth slope, byte 60 takes the shape's curve as well.
              e.raws.erase ("env1.smoothslope");
          },
          55, 6, "08 08 08 08 08 08" },
        { "curves unknown: the smooth curve follows its slope",
          [] (EditorEnvelopes& e)
          {
              e.curvesKnown = false;
              e.raws["env1.shape"] = 457;
              // 913 is choice 2 and lands in byte 60, while the shape's choice 1 fills bytes 55 to
              // 59.
              e.raws["env1.smoothslope"] = 913;
          },
          55, 6, "01 01 01 01 01 02" },
        { "curves known are written as they are, held to 0..8",
          [] (EditorEnvelopes& e) { e.curves[0] = { 3, 1, 2, 9, 0, 4, -2 }; }, 55, 6, "01 02 08 04 00 03" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        EditorEnvelopes editor;
        c.set (editor);
        auto payload = basePayload();
        const auto result = editor.write (payload);
        ASSERT_TRUE (result.ok) << result.error;
        EXPECT_EQ (hex (payload, envelope1 + c.offset, c.count), c.bytes);
    }
}

TEST (EnvelopePayloadWriter, TriggerSelectPicksWhichTriggerLevelAndPolarityAreWritten)
{
    for (const auto select : { 0, 4095 })
    {
        SCOPED_TRACE (select);
        EditorEnvelopes editor;
        editor.raws["env1.trigselect"] = select;
        editor.raws["env1.triggerlevel"] = 0;       // 80 00
        editor.raws["env1.triggerpolarity"] = 4095; // 7
        auto base = basePayload();
        // Clearing the polarity byte lets the test compare all its bits: select 0 leaves 0x07,
        // polarity 7 in bits 0 to 2; select 4095 leaves 0x78, which is 7 in bits 4 to 6 plus bit
        // 3.
        base[envelope1 + 53] = 0x00;
        auto payload = base;
        ASSERT_TRUE (editor.write (payload).ok);

        const auto written = select >= 2048 ? 38 : 36;
        const auto kept = select >= 2048 ? 36 : 38;
        EXPECT_EQ (hex (payload, envelope1 + written, 2), "80 00");
        EXPECT_EQ (hex (payload, envelope1 + kept, 2), hex (base, envelope1 + kept, 2));
        EXPECT_EQ (payload[envelope1 + 53], select >= 2048 ? 0x78 : 0x07);
    }
}

TEST (EnvelopePayloadWriter, OnlyTheTablesBytesChangeAndAMissingControlKeepsItsField)
{
    EditorEnvelopes editor;
    // Maps 0 to 4095 and 4095 to 2048. The results stay in range and in the upper half, so
    // trigselect picks bytes 38 and 39.
    for (auto& [id, raw] : editor.raws)
        raw = 4095 - raw / 2;
    for (auto& slots : editor.curves)
        slots = { 5, 6, 7, 8, 0, 1, 2 };
    editor.raws.erase ("env2.delaytime");
    // Loop start and loop end share a byte, so with the end missing the whole of byte 65 in
    // envelope 3 is expected to stay.
    editor.raws.erase ("env3.loopend");

    const auto base = basePayload();
    auto payload = base;
    const auto result = editor.write (payload);
    ASSERT_TRUE (result.ok) << result.error;
    // Keeps the test from passing because hardly anything was written.
    EXPECT_GT (result.writes, 90);

    std::set<int> writable;
    for (const auto first : { 0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 34, 36, 38, 40, 42, 46, 48, 50 })
        writable.insert ({ first, first + 1 });
    for (const auto single : { 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 64, 65, 72 })
        writable.insert (single);

    int changed = 0;
    for (int offset = 0; offset < A6Sysex::programPayloadSize; ++offset)
    {
        if (payload[(size_t) offset] == base[(size_t) offset])
            continue;
        ++changed;
        // The position repeats every 88 bytes, so the range check is needed too: offset 1536, just
        // past envelope 3, also gives 0, a writable position.
        const auto inBlock = (offset - envelope1) % A6ProgramEnvelopeBlocks::blockSize;
        EXPECT_TRUE (offset >= envelope1 && offset < envelope1 + 3 * A6ProgramEnvelopeBlocks::blockSize
                     && writable.count (inBlock) == 1)
            << "offset " << offset;
    }
    EXPECT_GT (changed, 0);
    EXPECT_EQ (hex (payload, 1360, 2), hex (base, 1360, 2));
    EXPECT_EQ (payload[1448 + 65], base[1448 + 65]);
}

TEST (EnvelopePayloadWriter, RefusedFieldsAreAllNamedAndNotAPayloadIsLeftAlone)
{
    EditorEnvelopes editor;
    auto payload = basePayload();
    const auto base = payload;
    const auto result = editor.write (payload, { &byteWritableForTest, &bitsWritableForTest });
    EXPECT_FALSE (result.ok);
    // The error lists all three refusals, not just the first one met. The loop stages are named as
    // one field because two controls share the byte.
    EXPECT_EQ (result.error, "Some editor envelope values could not be written into the documented A6 Program "
                             "payload:\nenv1.sustainlevel, env2.loop stages, env3.attack curve");
    // Byte 10 alone was refused, yet byte 11 must stay too: a two-byte field is not half written.
    EXPECT_EQ (hex (payload, envelope1 + 10, 2), hex (base, envelope1 + 10, 2));

    // It has the length of a Program payload, so it is refused for failing to decode, before a
    // byte is changed.
    std::vector<uint8_t> notAProgram (2048, 0);
    const auto refused = editor.write (notAProgram);
    EXPECT_FALSE (refused.ok);
    EXPECT_EQ (refused.error,
               "The cached Program payload could not be decoded before applying editor envelope values.");
    EXPECT_EQ (notAProgram, std::vector<uint8_t> (2048, 0));
}
} // namespace EnvelopePayloadWriterTestFile
