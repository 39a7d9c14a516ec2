/*
 * Decodes the three envelope blocks of a program payload into control values, curve ids and a
 * readable trace. decodeEnvelopeSection runs decodeEnvelope once per envelope, and that function
 * finds each field at a fixed distance from the block's start and names its control with the
 * envelope's prefix. Simple words and bytes go straight through the reader's helpers, while packed
 * bytes are taken apart here and mapped to raw values by the small loop functions. Curve ids are
 * written directly into the record, and each envelope's trace is appended to the record's trace at
 * the end.
 */
#include "data/sysex/A6ProgramDumpReader.h"

#include "data/sysex/A6ProgramEnvelopeBlocks.h"

#include <array>
#include <string>

// The three envelopes: one 88-byte block each. Times stay in the synth's units
// of 2 ms (the receiver converts them); levels, switches and codes become raw.
namespace A6ProgramDumpMappings::detail
{
namespace
{
using A6ProgramEnvelopeBlocks::envelopeBlocks;
using A6ProgramEnvelopeBlocks::envelopePrefixes;
// The block and prefix tables are sized by one constant and the loop below by the other; they must
// agree or the loop would index past the tables or skip an envelope.
static_assert (A6ProgramEnvelopeBlocks::envelopeCount == envelopeCount);

// Codes 0..4 pick a table entry and higher ones give 0: 2 becomes 2458, 9 becomes 0. Just the
// upper end is tested, so the code must not be negative; the caller's 0x0F mask ensures that.
int loopEndToRaw (int code)
{
    static constexpr std::array<int, 5> ends{4095, 3265, 2458, 1641, 822};
    return code < static_cast<int> (ends.size()) ? ends[static_cast<size_t> (code)] : 0;
}

// Takes the whole packed byte, and the division by 16 drops the low four bits that belong to the
// loop end. 95 is the last byte with code 5; from 96 on the result is 3276, the same as for code
// 1.
int loopStartToRaw (int stored)
{
    static constexpr std::array<int, 6> starts{4095, 3276, 2723, 1638, 829, 0};
    return stored <= 95 ? starts[static_cast<size_t> (stored / 16)] : 3276;
}

// The two-bit field can hold 0..3, and 2 and 3 share the last value.
int loopTypeToRaw (int type)
{
    if (type == 0)
        return 0;
    return type == 1 ? 1368 : 2673;
}
} // namespace

// The index must be 0..2, as it is used unchecked for the block, the prefix and the record's curve
// slots.
void decodeEnvelope (ProgramPayloadReader& reader, int envelopeIndex)
{
    const auto block = envelopeBlocks[static_cast<size_t> (envelopeIndex)];
    const std::string prefix = envelopePrefixes[static_cast<size_t> (envelopeIndex)];
    const auto id = [&prefix] (const char* name) { return prefix + name; };
    std::ostringstream trace;

    reader.unsignedDisplay (trace, id ("delaytime"), block + 0);
    reader.unsignedDisplay (trace, id ("attacktime"), block + 2);
    reader.unsignedDisplay (trace, id ("decay1time"), block + 4);
    reader.unsignedDisplay (trace, id ("decay2time"), block + 6);
    reader.unsignedWord (trace, id ("decay2level"), block + 8);
    reader.unsignedWord (trace, id ("sustainlevel"), block + 10);
    reader.unsignedDisplay (trace, id ("release1time"), block + 12);
    reader.unsignedWord (trace, id ("release2level"), block + 14);
    reader.unsignedDisplay (trace, id ("release2time"), block + 16);
    reader.unsignedDisplay (trace, id ("smoothtime"), block + 18);
    reader.unsignedWord (trace, id ("attacklevel"), block + 20);
    reader.signedPercent (trace, id ("offsetlevel"), block + 34);
    reader.signedPercent (trace, id ("keytrack"), block + 40);
    reader.signedPercent (trace, id ("leveltrack"), block + 42);
    reader.signedPercent (trace, id ("velocitymod"), block + 48);
    reader.signedPercent (trace, id ("releasemod"), block + 50);
    // The same byte is read again below as the attack slot of the curve ids.
    reader.byteRange (trace, id ("shape"), block + 55, 9);

    const auto modeOffset = block + 52;
    // Kept for four controls further down: bit 3 polarity, bits 4-5 loop type, bit 6 sustain
    // pedal, bit 7 trigger enable. For 0x98 polarity and enable are on, the pedal is off and the
    // loop type code is 1, giving raw 1368.
    const auto mode = reader.byte (modeOffset);
    const auto polarity = reader.addRaw (id ("polarity"), flagToRaw ((mode & 0x08) != 0));
    trace << ' ' << id ("polarity") << '=' << polarity << "(bit offset " << modeOffset << ":3)";

    // The trigger select bit picks one of two stored trigger sources, levels
    // and polarities.
    const auto triggerOffset = block + 53;
    // Being 0 or 1, the bit serves directly as an index in the offsets below. Set, it leads to
    // source byte 63, level word 38 and polarity bits from bit 4; clear, to byte 62, word 36 and
    // bit 0. The set not chosen is not read here.
    const auto select = (reader.byte (triggerOffset) >> 3) & 1;
    const auto sourceOffset = block + 62 + select;
    const auto sourceCode = reader.byte (sourceOffset);
    const auto source = reader.addRaw (id ("triggersource"), modSourceCodeToRaw (sourceCode));
    trace << ' ' << id ("triggersource") << '=' << source << "(code " << sourceCode << " offset " << sourceOffset
          << ')';

    const auto levelOffset = block + 36 + 2 * select;
    const auto levelWord = reader.signedWord (levelOffset);
    const auto level = reader.addRaw (id ("triggerlevel"), signedWordToRaw (levelWord));
    trace << ' ' << id ("triggerlevel") << '=' << level << "(signed " << levelWord << " offset " << levelOffset << ')';

    // Both polarities share the byte with the select bit, which sits between them at bit 3.
    reader.bits (trace, id ("triggerpolarity"), triggerOffset, 4 * select, 3);

    const auto selected = reader.addRaw (id ("trigselect"), flagToRaw (select != 0));
    trace << ' ' << id ("trigselect") << '=' << selected << "(retrigger bit offset " << triggerOffset << ":3)";

    // The reset control further down comes from this same byte, starting at bit 4.
    reader.bits (trace, id ("triggermode"), block + 61, 0, 4);

    const auto enable = reader.addRaw (id ("triggerenable"), flagToRaw ((mode & 0x80) != 0));
    trace << ' ' << id ("triggerenable") << '=' << enable << "(bit offset " << modeOffset << ":7)";

    reader.byteRange (trace, id ("retriggerstage"), block + 64, 6);

    const auto loopOffset = block + 65;
    // Two codes share this byte, end in the low half and start in the high half. For 0x21 the end
    // code is 1, raw 3265, and the start code is 2, raw 2723.
    const auto loopByte = reader.byte (loopOffset);
    const auto loopEndCode = loopByte & 0x0F;
    const auto loopEnd = reader.addRaw (id ("loopend"), loopEndToRaw (loopEndCode));
    trace << ' ' << id ("loopend") << '=' << loopEnd << "(code " << loopEndCode << " byte offset " << loopOffset
          << ":0-3)";
    const auto loopStart = reader.addRaw (id ("loopstart"), loopStartToRaw (loopByte));
    trace << ' ' << id ("loopstart") << '=' << loopStart << "(code " << loopByte / 16 << " byte offset " << loopOffset
          << ":4-7)";

    const auto countOffset = block + 54;
    // The stored byte is passed on as a display value, unlike the loop codes, which are mapped to
    // raw values first. The key base below is treated the same way.
    const auto loopCount = reader.addDisplay (id ("loopcount"), reader.byte (countOffset));
    trace << ' ' << id ("loopcount") << '=' << loopCount << "(byte offset " << countOffset << ')';

    const auto loopTypeCode = (mode >> 4) & 3;
    const auto loopType = reader.addRaw (id ("looptype"), loopTypeToRaw (loopTypeCode));
    trace << ' ' << id ("looptype") << '=' << loopType << "(code " << loopTypeCode << " bit offset " << modeOffset
          << ":4-5)";

    reader.unsignedWord (trace, id ("smoothslope"), block + 46);
    reader.bits (trace, id ("reset"), block + 61, 4, 2);

    const auto pedal = reader.addRaw (id ("sustainpedal"), flagToRaw ((mode & 0x40) != 0));
    trace << ' ' << id ("sustainpedal") << '=' << pedal << "(bit offset " << modeOffset << ":6)";

    const auto keyBaseOffset = block + 72;
    const auto keyBase = reader.addDisplay (id ("keybase"), reader.byte (keyBaseOffset));
    trace << ' ' << id ("keybase") << '=' << keyBase << "(byte offset " << keyBaseOffset << ')';

    // Slot order is the panel's: smoothing, attack, decay 1, decay 2, sustain
    // (which has no curve), release 1, release 2.
    auto& curves = reader.record().envelopeStageCurveIds[envelopeIndex];
    // The stored order differs from the slot order: bytes 55 to 59 fill slots 1, 2, 3, 5 and 6,
    // and smoothing comes last at byte 60.
    curves[0] = reader.byte (block + 60);
    curves[1] = reader.byte (block + 55);
    curves[2] = reader.byte (block + 56);
    curves[3] = reader.byte (block + 57);
    // Set explicitly so that the slot without a curve still has a defined value.
    curves[4] = 0;
    curves[5] = reader.byte (block + 58);
    curves[6] = reader.byte (block + 59);
    // One flag covers all three envelopes and is already set after the first, so the curve ids are
    // complete only once the section loop has finished.
    reader.record().hasEnvelopeStageCurveIds = true;
    trace << ' ' << prefix << "curves={smooth " << curves[0] << " attack " << curves[1] << " decay1 " << curves[2]
          << " decay2 " << curves[3] << " release1 " << curves[5] << " release2 " << curves[6] << '}';

    // Appended, not assigned, because the three calls share one trace string.
    reader.record().envelopeTrace += trace.str();
}

void decodeEnvelopeSection (ProgramPayloadReader& reader)
{
    for (int e = 0; e < envelopeCount; ++e)
        decodeEnvelope (reader, e);
}
} // namespace A6ProgramDumpMappings::detail
