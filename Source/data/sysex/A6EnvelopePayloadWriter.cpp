/*
 * Copies the editor's envelope settings into a Program payload in place, one envelope block after
 * another. A table gives each field its offset and conversion; writeEnvelope walks it, looks up
 * the controls, converts their raw values and hands the results to one EnvelopeBlockWriter, which
 * asks the write permission before storing and notes the label of a refused field. Curve bytes
 * come from the curve slots instead of a table lookup: the caller's, or ones derived from the
 * shape and smoothslope controls. The entry point checks the payload first and finally turns the
 * writer's tallies into the Result.
 */
#include "data/sysex/A6EnvelopePayloadWriter.h"

#include "data/midi/A6PumpRules.h"
#include "data/params/A6ControlValues.h"
#include "data/params/A6ValueCurves.h"
#include "data/sysex/A6Sysex.h"

#include <algorithm>
#include <array>

namespace A6EnvelopePayloadWriter
{
namespace
{
using A6ValueCurveMath::roundToIntHalfAwayFromZero;

// Selects how a raw value becomes stored bits in writeEnvelope. The word kinds fill two bytes, the
// byte kinds one, and the bit and field kinds replace part of a byte. A new kind needs its own
// case in that switch.
enum class Conversion
{
    timeWord,
    levelWord,
    signedPercentWord,
    triggerLevelWord,
    bit,
    // Kept apart from bitField because its three ranges are uneven and the value 3 is never
    // produced.
    loopTypeField,
    bitField,
    loopCountByte,
    // Has no control of its own, so writeEnvelope handles it before the lookup.
    curveByte,
    retriggerStageByte,
    loopStagesByte,
    keyBaseByte,
};

// One field of an envelope block. The trigger level and the trigger polarity
// exist twice, once per trigger; "trigselect" picks which one is written
// (the alternative offset or shift), and the other keeps its value.
struct EnvelopeField
{
    // Counted in bytes from the start of the envelope's block. The table's positional rows depend
    // on the order of these members, and its designated rows must follow the same order.
    int offset;
    Conversion conversion;
    const char* suffix = ""; // the control, after the envelope's prefix
    int shift = 0;           // first bit of a bit or a bit field
    int width = 0;           // bits of a bit field
    // -1 means that the field has one place whichever trigger is selected.
    int alternativeOffset = -1;
    int alternativeShift = -1;
    int curveSlot = -1;            // curve bytes: the panel's stage slot
    const char* label = nullptr;   // curve bytes and loop stages: the failure label
    const char* partner = nullptr; // loop stages: the control of the low nibble
};

// In the order they are written.
constexpr std::array<EnvelopeField, 36> envelopeFields { {
    { 0, Conversion::timeWord, "delaytime" },
    { 2, Conversion::timeWord, "attacktime" },
    { 4, Conversion::timeWord, "decay1time" },
    { 6, Conversion::timeWord, "decay2time" },
    { 8, Conversion::levelWord, "decay2level" },
    { 10, Conversion::levelWord, "sustainlevel" },
    { 12, Conversion::timeWord, "release1time" },
    { 14, Conversion::levelWord, "release2level" },
    { 16, Conversion::timeWord, "release2time" },
    { 18, Conversion::timeWord, "smoothtime" },
    { 20, Conversion::levelWord, "attacklevel" },
    { 34, Conversion::signedPercentWord, "offsetlevel" },
    { .offset = 36, .conversion = Conversion::triggerLevelWord, .suffix = "triggerlevel", .alternativeOffset = 38 },
    { 40, Conversion::signedPercentWord, "keytrack" },
    { 42, Conversion::signedPercentWord, "leveltrack" },
    { 46, Conversion::levelWord, "smoothslope" },
    { 48, Conversion::signedPercentWord, "velocitymod" },
    { 50, Conversion::signedPercentWord, "releasemod" },
    { 52, Conversion::bit, "polarity", 3 },
    { 52, Conversion::loopTypeField, "looptype", 4, 2 },
    { 52, Conversion::bit, "sustainpedal", 6 },
    { 52, Conversion::bit, "triggerenable", 7 },
    { 53, Conversion::bit, "trigselect", 3 },
    { .offset = 53,
      .conversion = Conversion::bitField,
      .suffix = "triggerpolarity",
      .width = 3,
      .alternativeShift = 4 },
    { 54, Conversion::loopCountByte, "loopcount" },
    { .offset = 55, .conversion = Conversion::curveByte, .curveSlot = 1, .label = "attack curve" },
    { .offset = 56, .conversion = Conversion::curveByte, .curveSlot = 2, .label = "decay1 curve" },
    { .offset = 57, .conversion = Conversion::curveByte, .curveSlot = 3, .label = "decay2 curve" },
    { .offset = 58, .conversion = Conversion::curveByte, .curveSlot = 5, .label = "release1 curve" },
    { .offset = 59, .conversion = Conversion::curveByte, .curveSlot = 6, .label = "release2 curve" },
    { .offset = 60, .conversion = Conversion::curveByte, .curveSlot = 0, .label = "smooth curve" },
    { 61, Conversion::bitField, "triggermode", 0, 4 },
    { 61, Conversion::bitField, "reset", 4, 2 },
    { 64, Conversion::retriggerStageByte, "retriggerstage" },
    { .offset = 65,
      .conversion = Conversion::loopStagesByte,
      .suffix = "loopstart",
      .label = "loop stages",
      .partner = "loopend" },
    { 72, Conversion::keyBaseByte, "keybase" },
} };

constexpr int maxCurve = 8;
// Raw 2047 counts as off and 2048 as on. The trigselect bit and the choice of trigger target share
// this limit, so the stored bit and the place written agree.
constexpr int selectThreshold = 2048;

int clampedRaw (int raw)
{
    return std::clamp (raw, 0, A6ValueCurveMath::rawLimit);
}

// Stretches the raw range over the full unsigned word: 0 gives 0, 2048 gives 32776 and 4095 gives
// 65535.
int levelWord (int raw)
{
    return std::clamp (roundToIntHalfAwayFromZero (clampedRaw (raw) * 65535.0 / 4095.0), 0, 65535);
}

// Stores the displayed value itself, rounded, rather than a share of the raw range; anything
// beyond 65535 is held there.
int timeWord (const ControlReading& control)
{
    return std::clamp (roundToIntHalfAwayFromZero (A6ControlValues::rawToDisplay (control.info, control.raw)), 0,
                       65535);
}

// Maps -100..100 percent to a signed word: 50 gives 16384 and -100 gives -32768. 100 would give
// 32768, one more than a signed word holds, so the clamp makes it 32767. Bounding the display
// value before rounding keeps the conversion to int in range.
int signedPercentWord (const ControlReading& control)
{
    const auto display = A6ControlValues::rawToDisplay (control.info, control.raw);
    if (display < -100.0)
        return -32768;
    return std::clamp (roundToIntHalfAwayFromZero (std::min (display, 100.0) * 32768.0 / 100.0), -32768, 32767);
}

// The level word moved down by half its range to make it signed: raw 0 gives -32768, 2048 gives 8
// and 4095 gives 32767.
int triggerLevelWord (int raw)
{
    return std::min (levelWord (raw), 65535) - 32768;
}

// Spreads the raw range over all values the width can hold, rounding to the nearest: with width 4,
// raw 2048 is 7.502 of 15 and becomes 8.
int bitFieldValue (int raw, int width)
{
    const auto maximum = (1 << width) - 1;
    return std::clamp (roundToIntHalfAwayFromZero (clampedRaw (raw) * (double) maximum / 4095.0), 0, maximum);
}

int loopTypeValue (int raw)
{
    const auto r = clampedRaw (raw);
    // 0..683 gives 0, 684..2020 gives 1, and everything from 2021 gives 2.
    return r < 684 ? 0 : (r < 2021 ? 1 : 2);
}

// Counts of 1 to 241 are stored as they are, and anything higher becomes 255, so 242..254 are
// never written.
int loopCountByte (const ControlReading& control)
{
    const auto v = roundToIntHalfAwayFromZero (A6ControlValues::rawToDisplay (control.info, control.raw));
    if (v <= 0)
        return 0;
    if (v <= 241)
        return v;
    return 255;
}

// Packs the start stage into the high nibble (5..1) and the end stage into the low one (5..0);
// both fall as the raw value rises. The two scales have different limits: raw 2100 for both gives
// start 3 and end 2, so 0x32.
int loopStagesByte (int startRaw, int endRaw)
{
    const auto start = clampedRaw (startRaw);
    const auto end = clampedRaw (endRaw);
    const auto high = start < 415 ? 5 : start < 1234 ? 4 : start < 2181 ? 3 : start < 3000 ? 2 : 1;
    const auto low = end < 411 ? 5 : end < 1232 ? 4 : end < 2050 ? 3 : end < 2862 ? 2 : end < 3680 ? 1 : 0;
    return (high << 4) | low;
}

// The writes of one run: they ask before they store, and count or record.
class EnvelopeBlockWriter
{
public:
    // Keeps references to both arguments, so they must outlive the writer.
    EnvelopeBlockWriter (std::vector<uint8_t>& payloadToWrite, const WritePermission& permissionToAsk)
        : payload (payloadToWrite)
        , permission (permissionToAsk)
    {
    }

    void word (int offset, int value, const juce::String& label)
    {
        // Both bytes must be in range and writable before either is touched, so a refused word
        // never leaves half a value behind. The range tests come first, so the permission is not
        // asked about an offset outside the payload.
        const auto allowed = isProgramPayload() && offset >= 0 && offset <= A6Sysex::programPayloadSize - 2
                             && permission.byteFullyWritable ((size_t) offset)
                             && permission.byteFullyWritable ((size_t) offset + 1);
        if (! record (allowed, label))
            return;
        // Stored high byte first. Negative values keep their two's complement bits: -32768 becomes
        // 0x80 0x00.
        const auto bits = (uint16_t) (value & 0xFFFF);
        payload[(size_t) offset] = (uint8_t) (bits >> 8);
        payload[(size_t) offset + 1] = (uint8_t) (bits & 0xFF);
    }

    void byte (int offset, int value, const juce::String& label)
    {
        const auto allowed = isProgramPayload() && offset >= 0 && offset < A6Sysex::programPayloadSize
                             && permission.byteFullyWritable ((size_t) offset);
        if (record (allowed, label))
            payload[(size_t) offset] = (uint8_t) value;
    }

    void field (int offset, int shift, int width, int value, const juce::String& label)
    {
        const auto mask = (uint8_t) (((1 << width) - 1) << shift);
        // Asks about the masked bits alone, since several fields share bytes 52, 53 and 61 of a
        // block.
        const auto allowed = isProgramPayload() && shift + width <= 8 && offset >= 0
                             && offset < A6Sysex::programPayloadSize && permission.bitsWritable ((size_t) offset, mask);
        if (! record (allowed, label))
            return;
        auto& target = payload[(size_t) offset];
        // Clears the field's bits, then sets the new ones, leaving its neighbours as they were.
        // With shift 4 and width 2 the mask is 0x30, so writing 1 into 0xFF gives 0xDF.
        target = (uint8_t) ((target & ~mask) | ((value << shift) & mask));
    }

    int writes = 0;
    juce::StringArray refused;

private:
    bool isProgramPayload() const
    {
        // The size is compared first, so an empty payload is never indexed.
        return payload.size() == (size_t) A6Sysex::programPayloadSize && payload[0] == 0xA6 && payload[1] == 0x0A;
    }

    // Counts an accepted field once, whether it is a word, a byte or a few bits, and even if the
    // value stored equals the old one.
    bool record (bool allowed, const juce::String& label)
    {
        if (allowed)
            ++writes;
        else
            refused.add (label);
        return allowed;
    }

    std::vector<uint8_t>& payload;
    const WritePermission& permission;
};

// Works on its own copy of the slots. Slot 4 keeps the value passed in, and no table row reads it.
CurveSlots curvesFromShapeControls (const ControlLookup& controls, CurveSlots curves)
{
    for (int e = 0; e < A6ProgramEnvelopeBlocks::envelopeCount; ++e)
    {
        const std::string prefix = A6ProgramEnvelopeBlocks::envelopePrefixes[(size_t) e];
        const auto shapeControl = controls (prefix + "shape");
        const auto smoothControl = controls (prefix + "smoothslope");
        const auto shape = shapeControl ? A6PumpRules::curveForRaw (shapeControl->raw) : 0;
        // Without a smoothslope control the smooth stage takes the shape's curve, which is itself
        // 0 when the shape control is absent.
        const auto smooth = smoothControl ? A6PumpRules::curveForRaw (smoothControl->raw) : shape;
        auto& slots = curves[(size_t) e];
        slots[0] = smooth;
        for (const auto slot : { 1, 2, 3, 5, 6 })
            slots[(size_t) slot] = shape;
    }
    return curves;
}

void writeEnvelope (EnvelopeBlockWriter& writer, int envelope, const ControlLookup& controls,
                    const std::array<int, stageSlotCount>& curves)
{
    const auto block = A6ProgramEnvelopeBlocks::envelopeBlocks[(size_t) envelope];
    const std::string prefix = A6ProgramEnvelopeBlocks::envelopePrefixes[(size_t) envelope];
    const auto trigSelect = controls (prefix + "trigselect");
    // Without a trigselect control the first trigger is the target. The polarity then goes to bits
    // 0..2 of byte 53, else to bits 4..6; bit 3 between them holds trigselect itself.
    const auto secondTrigger = trigSelect && trigSelect->raw >= selectThreshold;

    for (const auto& field : envelopeFields)
    {
        const auto offset =
            block + (secondTrigger && field.alternativeOffset >= 0 ? field.alternativeOffset : field.offset);
        const auto shift = secondTrigger && field.alternativeShift >= 0 ? field.alternativeShift : field.shift;

        // Must come before the lookup: curve rows have an empty suffix, so their id would be the
        // bare prefix.
        if (field.conversion == Conversion::curveByte)
        {
            writer.byte (offset, std::clamp (curves[(size_t) field.curveSlot], 0, maxCurve), prefix + field.label);
            continue;
        }

        const auto id = prefix + field.suffix;
        const auto control = controls (id);
        // A control the editor does not supply leaves its bytes unchanged and is not reported as
        // refused.
        if (! control)
            continue;

        switch (field.conversion)
        {
            case Conversion::timeWord:
                writer.word (offset, timeWord (*control), id);
                break;
            case Conversion::levelWord:
                writer.word (offset, levelWord (control->raw), id);
                break;
            case Conversion::signedPercentWord:
                writer.word (offset, signedPercentWord (*control), id);
                break;
            case Conversion::triggerLevelWord:
                writer.word (offset, triggerLevelWord (control->raw), id);
                break;
            case Conversion::bit:
                writer.field (offset, shift, 1, control->raw >= selectThreshold ? 1 : 0, id);
                break;
            case Conversion::loopTypeField:
                writer.field (offset, shift, 2, loopTypeValue (control->raw), id);
                break;
            case Conversion::bitField:
                writer.field (offset, shift, field.width, bitFieldValue (control->raw, field.width), id);
                break;
            case Conversion::loopCountByte:
                writer.byte (offset, loopCountByte (*control), id);
                break;
            case Conversion::retriggerStageByte:
                // Seven steps, 0..6, rounded to the nearest: raw 2048 gives 3.
                writer.byte (offset,
                             std::clamp (roundToIntHalfAwayFromZero (clampedRaw (control->raw) * 6.0 / 4095.0), 0, 6),
                             id);
                break;
            case Conversion::loopStagesByte:
                // Both halves of the byte come from the editor, or neither.
                if (const auto end = controls (prefix + field.partner))
                    writer.byte (offset, loopStagesByte (control->raw, end->raw), prefix + field.label);
                break;
            case Conversion::keyBaseByte:
                writer.byte (offset,
                             std::clamp (roundToIntHalfAwayFromZero (
                                             A6ControlValues::rawToDisplay (control->info, control->raw)),
                                         0, 127),
                             id);
                break;
            case Conversion::curveByte:
                break;
        }
    }
}
} // namespace

WritePermission codecWritePermission()
{
    // The whole-byte test comes first and the bit-mask test second, matching the member order of
    // WritePermission.
    return { &A6Sysex::isProgramDataByteFullyWritable, &A6Sysex::canWriteProgramDataBits };
}

Result writeCurrentEditorEnvelopeValuesToProgramPayload (std::vector<uint8_t>& payload, const ControlLookup& controls,
                                                         const CurveSlots& curves, bool curvesKnown,
                                                         const WritePermission& permission)
{
    Result result;
    // Checked here as well as in the writer, so that a wrong payload yields one clear error
    // instead of a list of every field.
    if (payload.size() != (size_t) A6Sysex::programPayloadSize || payload[0] != 0xA6 || payload[1] != 0x0A)
    {
        result.error = "The cached Program payload could not be decoded before applying editor envelope values.";
        return result;
    }

    // The curves as they are now; a panel edit during the run changes nothing.
    const auto slots = curvesKnown ? curves : curvesFromShapeControls (controls, curves);

    EnvelopeBlockWriter writer (payload, permission);
    for (int e = 0; e < A6ProgramEnvelopeBlocks::envelopeCount; ++e)
        writeEnvelope (writer, e, controls, slots[(size_t) e]);

    // Set before the refusal check, so a failed result also tells how many fields were stored.
    // Those writes stay in the payload; a refusal does not undo them.
    result.writes = writer.writes;
    if (! writer.refused.isEmpty())
    {
        result.error = "Some editor envelope values could not be written into the documented A6 Program payload:\n"
                       + writer.refused.joinIntoString (", ");
        return result;
    }
    result.ok = true;
    return result;
}
} // namespace A6EnvelopePayloadWriter
