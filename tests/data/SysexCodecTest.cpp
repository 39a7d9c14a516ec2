/*
 * Tests the SysEx codec from the packed bit stream up to whole dumps, then the names, mix channels
 * and write-protected regions inside the unpacked payloads. Seven data bytes travel as eight MIDI
 * bytes, so a 2048-byte program payload packs to 2341 bytes and a 1024-byte mix payload to 1171.
 * The helpers build payloads, frame them and wrap the pointer-and-length calls, and most tests
 * then damage a good message or payload and expect a refusal. Refusals show up as an empty vector,
 * false, -1 or an empty name, depending on the call. The region tests fix which payload bits a
 * writer may change.
 */
#include "data/sysex/A6Sysex.h"
#include "Fixtures.h"

#include <juce_core/juce_core.h>

#include <gtest/gtest.h>

#include <functional>
#include <random>

using Bytes = std::vector<uint8_t>;

using Fixtures::realStoredDump;

namespace
{
// The same seed gives the same bytes within one build, so failures repeat. The standard leaves the
// distribution's algorithm to the library, so no test should hard-code the values it produces.
Bytes randomBytes (size_t count, unsigned seed)
{
    std::mt19937 rng (seed);
    // The distribution is over int because the standard does not allow it to be instantiated with
    // a character-sized type such as uint8_t.
    std::uniform_int_distribution<int> byte (0, 255);
    Bytes out (count);
    for (auto& b : out)
        b = static_cast<uint8_t> (byte (rng));
    return out;
}

Bytes randomProgramPayload (unsigned seed)
{
    // Only the two signature bytes are forced, since the builder refuses a payload without A6 0A.
    // The rest stays random, including bytes with the top bit set, which packing has to carry
    // across.
    auto payload = randomBytes (A6Sysex::programPayloadSize, seed);
    payload[0] = 0xA6;
    payload[1] = 0x0A;
    return payload;
}

Bytes unpack (const Bytes& message)
{
    return A6Sysex::unpackProgramDumpPayload (message.data(), static_cast<int> (message.size()));
}

A6Sysex::ProgramDumpInfo infoOf (const Bytes& message)
{
    return A6Sysex::getProgramDumpInfo (message.data(), static_cast<int> (message.size()));
}

// A mix payload with a name and a few channel bytes set, framed the way the
// synth sends its mix edit buffer.
Bytes sampleMixPayload()
{
    Bytes payload (A6Sysex::mixPayloadSize, 0);
    payload[0] = 0xB6;
    payload[1] = 0x0A;
    // Exactly 16 characters, filling bytes 2 to 17. The outer spaces are there to be trimmed when
    // the name is read.
    const std::string name = " Split Bass Pad ";
    std::copy (name.begin(), name.end(), payload.begin() + 2);
    // The factor 37 is odd, so any 256 consecutive positions receive 256 different values. Byte 18
    // gets 666 & 0xFF, which is 0x9A.
    for (size_t i = 18; i < payload.size(); ++i)
        payload[i] = static_cast<uint8_t> ((i * 37) & 0xFF);
    return payload;
}

Bytes frameMix (const Bytes& payload)
{
    // Seven header bytes precede the packed data, with the opcode at index 5. Together with 1171
    // packed bytes and the closing F7 this makes the 1179 bytes expected of a mix message.
    Bytes message { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x06, 0x00 };
    const auto packed = A6Sysex::packData (payload.data(), static_cast<int> (payload.size()));
    message.insert (message.end(), packed.begin(), packed.end());
    message.push_back (0xF7);
    return message;
}

Bytes unpackMix (const Bytes& message)
{
    return A6Sysex::unpackMixEditBufferPayload (message.data(), static_cast<int> (message.size()));
}
} // namespace

//==============================================================================
TEST (SysexCodec, RealStoredDumpUnpacksAndRepacksByteForByte)
{
    const auto& file = realStoredDump();
    ASSERT_EQ (file.size(), 2350u);

    // 2048 bytes are 292 groups of seven plus four left over: 292 * 8 + 5 = 2341 packed bytes.
    // Eight header bytes and F7 bring the stored dump to 2350.
    const auto payload = unpack (file);
    ASSERT_EQ (payload.size(), 2048u);
    EXPECT_EQ (payload[0], 0xA6);
    EXPECT_EQ (payload[1], 0x0A);
    // The payload holds the name padded with spaces to 16 characters; readPatchName returns it
    // without the padding.
    EXPECT_EQ (std::string (payload.begin() + 2, payload.begin() + 18), "Brain Activity  ");
    EXPECT_EQ (A6Sysex::readPatchName (payload), "Brain Activity");

    // Equality with the original file covers the header, the bit order and the padding of the last
    // group in one check.
    EXPECT_EQ (A6Sysex::buildProgramDumpWithHeader (payload, 0, 0, 0), file);

    const auto info = infoOf (file);
    EXPECT_TRUE (info.isValid);
    EXPECT_EQ (info.opcode, 0);
    EXPECT_EQ (info.bank, 0);
    EXPECT_EQ (info.program, 0);
    // A stored dump has no edit buffer id, so the field stays at -1, just as bank does for an edit
    // buffer dump.
    EXPECT_EQ (info.editBufferId, -1);
    EXPECT_EQ (info.packedOffset, 8);
    EXPECT_EQ (info.packedLength, 2341);
    EXPECT_EQ (info.expectedMessageLength, 2350);
    EXPECT_EQ (info.expectedPackedLength, 2341);
    EXPECT_EQ (info.payloadLength, 2048);
    EXPECT_STREQ (info.kind, "stored-program");
}

TEST (SysexCodec, RenamingTheRealDumpTouchesOnlyWritableBytes)
{
    const auto original = unpack (realStoredDump());
    auto renamed = original;
    ASSERT_TRUE (A6Sysex::writeProgramName (renamed, "Brain Rework"));

    // Bank 1 and program 17 differ from the original's 0 and 0. They live in the header only, so
    // the unpacked payload must not change with them.
    const auto sent = A6Sysex::buildProgramDumpWithHeader (renamed, 0, 1, 17);
    ASSERT_EQ (sent.size(), 2350u);
    const auto received = unpack (sent);
    ASSERT_EQ (received, renamed);
    EXPECT_EQ (A6Sysex::readPatchName (received), "Brain Rework");
    for (size_t i = 0; i < original.size(); ++i)
    {
        if (original[i] != received[i])
        {
            // The XOR leaves just the bits that changed, so a byte with some reserved bits may
            // still differ in its free ones.
            EXPECT_TRUE (A6Sysex::canWriteProgramDataBits (i, static_cast<uint8_t> (original[i] ^ received[i])))
                << "byte " << i;
        }
    }
}

TEST (SysexCodec, PackingMatchesTheSynthsBitOrder)
{
    // Bits run from the lowest up: the first data byte is 0x7F plus the low bit of 0x01 moved to
    // bit 7, giving 0xFF. The second takes the low bits of 0x02 from bit 6 up, giving 0x80.
    const Bytes packed { 0x7F, 0x01, 0x02, 0x00 };
    EXPECT_EQ (A6Sysex::unpackPackedData (packed.data(), 4), (Bytes { 0xFF, 0x80, 0x00 }));

    // Fourteen FF bytes fill sixteen MIDI bytes of 0x7F. The fifteenth needs two more, 0x7F for
    // its low seven bits and 0x01 for its top bit, so the result has 18 bytes.
    const Bytes fifteenFF (15, 0xFF);
    auto expected = Bytes (17, 0x7F);
    expected.push_back (0x01);
    EXPECT_EQ (A6Sysex::packData (fifteenFF.data(), 15), expected);

    const Bytes ffThen00 { 0xFF, 0x00 };
    EXPECT_EQ (A6Sysex::packData (ffThen00.data(), 2), (Bytes { 0x7F, 0x01, 0x00 }));

    // Every program dump's packed data starts with the signature A6 0A packed.
    const auto built = A6Sysex::buildProgramDumpWithHeader (randomProgramPayload (3), 0, 0, 0);
    // The low seven bits of A6 are 0x26. Its top bit joins 0A shifted left by one, 0x14, to make
    // 0x15.
    ASSERT_EQ (built.size(), 2350u);
    EXPECT_EQ (built[8], 0x26);
    EXPECT_EQ (built[9], 0x15);
}

// The synth's unpacking written out byte by byte, MIDI bytes unmasked: the
// codec must agree with it even where a stray top bit is folded in.
Bytes referenceUnpack (const Bytes& midi)
{
    Bytes out;
    for (size_t g = 0; g < midi.size(); g += 8)
    {
        // The last group may hold fewer than eight bytes. Without this bound the lambda would read
        // past the end of the vector.
        const auto n = std::min<size_t> (8, midi.size() - g);
        // A short final group reads as if padded with zeros; only its first n - 1 data bytes are kept.
        const auto m = [&] (size_t j) { return j < n ? static_cast<unsigned> (midi[g + j]) : 0u; };
        // Data byte k takes the bits of MIDI byte k from bit k up, and fills the rest from MIDI
        // byte k + 1. Nothing is masked, so a set top bit in one MIDI byte is ORed onto the lowest
        // bit taken from the next: 80 00 gives 0x80.
        const unsigned d[7] = { m (0) | m (1) << 7,      m (1) >> 1 | m (2) << 6, m (2) >> 2 | m (3) << 5,
                                m (3) >> 3 | m (4) << 4, m (4) >> 4 | m (5) << 3, m (5) >> 5 | m (6) << 2,
                                m (6) >> 6 | m (7) << 1 };
        // The test is written k + 1 < n rather than k < n - 1, and a group of one MIDI byte yields
        // nothing.
        for (size_t k = 0; k + 1 < n; ++k)
            out.push_back (static_cast<uint8_t> (d[k]));
    }
    return out;
}

TEST (SysexCodec, UnpackingAgreesWithTheByteByByteFormulaForAnyBytes)
{
    // Lengths run from 2 to 51 bytes, so full and partial groups both occur; seed 1 gives 15
    // bytes, one full group and seven over. The bytes keep their top bits, which this low-level
    // call accepts although the whole-dump unpackers refuse them.
    for (unsigned seed = 1; seed <= 20; ++seed)
    {
        const auto midi = randomBytes (seed * 13 % 50 + 2, seed);
        EXPECT_EQ (A6Sysex::unpackPackedData (midi.data(), static_cast<int> (midi.size())), referenceUnpack (midi))
            << midi.size() << " bytes, seed " << seed;
    }
}

TEST (SysexCodec, PartialGroupsAndEmptyInput)
{
    const auto midi = randomBytes (17, 5);
    Bytes sevenBitMidi = midi;
    for (auto& b : sevenBitMidi)
        b &= 0x7F;

    struct Case
    {
        int midiBytes;
        size_t dataBytes;
    };
    // A partial group of n MIDI bytes holds n - 1 data bytes. Nine MIDI bytes therefore give no
    // more than eight do, because the lone ninth cannot complete a byte, while ten give 7 + 1 = 8.
    for (const auto& c :
         { Case { 1, 0 }, Case { 2, 1 }, Case { 8, 7 }, Case { 9, 7 }, Case { 10, 8 }, Case { 17, 14 } })
        EXPECT_EQ (A6Sysex::unpackPackedData (sevenBitMidi.data(), c.midiBytes).size(), c.dataBytes)
            << c.midiBytes << " MIDI bytes";

    // A null pointer, a zero length and a negative length each give an empty result instead of a
    // read. The length is a signed int, so -3 must be caught before it is used as a size.
    EXPECT_TRUE (A6Sysex::unpackPackedData (nullptr, 8).empty());
    EXPECT_TRUE (A6Sysex::unpackPackedData (sevenBitMidi.data(), 0).empty());
    EXPECT_TRUE (A6Sysex::unpackPackedData (sevenBitMidi.data(), -3).empty());
    EXPECT_TRUE (A6Sysex::packData (nullptr, 7).empty());
}

TEST (SysexCodec, PackThenUnpackRestoresEveryLength)
{
    // Thirty bytes cover every remainder modulo 7, including exact multiples, where no extra
    // partial group may be added.
    for (int length = 1; length <= 30; ++length)
    {
        const auto data = randomBytes (static_cast<size_t> (length), static_cast<unsigned> (length));
        const auto packed = A6Sysex::packData (data.data(), length);
        // Ten bytes, for example, need 8 for the full group and 3 + 1 for the remainder, 12 in
        // all.
        EXPECT_EQ (packed.size(), static_cast<size_t> (length / 7 * 8 + (length % 7 > 0 ? length % 7 + 1 : 0)));
        // A byte of 0x80 or above inside a SysEx message would be taken as a MIDI status byte, so
        // packed data must stay below it.
        EXPECT_TRUE (std::all_of (packed.begin(), packed.end(), [] (uint8_t b) { return b < 0x80; }));
        EXPECT_EQ (A6Sysex::unpackPackedData (packed.data(), static_cast<int> (packed.size())), data)
            << length << " bytes";
    }
}

TEST (SysexCodec, RandomPayloadsRoundTripInBothProgramForms)
{
    for (unsigned seed = 1; seed <= 8; ++seed)
    {
        const auto payload = randomProgramPayload (seed);
        // Programs run from 15 to 120 in steps of 15, inside the 0 to 127 that the header byte can
        // carry.
        const auto program = static_cast<int> (seed * 15 % 128);

        const auto stored = A6Sysex::buildProgramDumpWithHeader (payload, 0, 2, program);
        ASSERT_EQ (stored.size(), 2350u);
        EXPECT_EQ (stored[6], 2);
        EXPECT_EQ (stored[7], program);
        EXPECT_EQ (unpack (stored), payload);

        // Opcode 2 with a program of -1 leaves the program byte out. The packed data then starts
        // at index 7 instead of 8, and the message is one byte shorter than a stored dump.
        const auto editBuffer = A6Sysex::buildProgramDumpWithHeader (payload, 2, 0x10, -1);
        ASSERT_EQ (editBuffer.size(), 2349u);
        EXPECT_EQ (unpack (editBuffer), payload);
        const auto info = infoOf (editBuffer);
        EXPECT_TRUE (info.isValid);
        EXPECT_EQ (info.editBufferId, 0x10);
        EXPECT_EQ (info.packedOffset, 7);
        EXPECT_EQ (info.bank, -1);
        EXPECT_STREQ (info.kind, "program-edit-buffer");
    }
}

TEST (SysexCodec, BuildRefusesWhatCannotBeAProgramDump)
{
    const auto payload = randomProgramPayload (11);
    // Each variant breaks one thing in an otherwise acceptable payload, so a refusal can be traced
    // to that change.
    auto wrongSignature = payload;
    wrongSignature[1] = 0x0B;
    auto tooLong = payload;
    tooLong.push_back (0);
    const Bytes empty;

    struct Case
    {
        const char* name;
        // A reference avoids copying the payload for each row; the named locals above must outlive
        // the table.
        const Bytes& payload;
        int opcode, byte6, program;
    };
    // The last two rows tie the program to the opcode: a stored dump needs one, and an edit buffer
    // dump must not have one. Header values outside 0 to 127 are refused rather than masked.
    const Case cases[] = {
        { "empty payload", empty, 0, 0, 0 },
        { "2049-byte payload", tooLong, 0, 0, 0 },
        { "payload signature A6 0B", wrongSignature, 0, 0, 0 },
        { "negative opcode", payload, -1, 0, 0 },
        { "opcode 128", payload, 128, 0, 0 },
        { "negative byte 6", payload, 0, -1, 0 },
        { "byte 6 of 128", payload, 0, 128, 0 },
        { "program 128", payload, 0, 0, 128 },
        { "stored dump without a program", payload, 0, 0, -1 },
        { "edit buffer with a program", payload, 2, 0x10, 5 },
    };
    for (const auto& c : cases)
        EXPECT_TRUE (A6Sysex::buildProgramDumpWithHeader (c.payload, c.opcode, c.byte6, c.program).empty()) << c.name;
}

//==============================================================================
namespace
{
struct BadProgramDump
{
    // Also serves as the test's name suffix, where GoogleTest allows no spaces or punctuation,
    // hence the joined words.
    const char* name;
    bool fromEditBuffer;
    // Applied to a well-formed message, so it can rely on the usual length and index layout.
    std::function<void (Bytes&)> damage;
    bool infoStillValid; // the dump information does not look at the payload signature
};

class ProgramDumpRejects : public ::testing::TestWithParam<BadProgramDump>
{
};

// Erasing at end() - 2 removes the last packed byte and keeps F7, so the length alone is wrong. In
// a stored dump the packed bytes run from index 8 to 2348, and the top-bit rows include that last
// one. Writing 0x25 at index 8 turns the signature into A5 0A, which shows only after unpacking,
// so the dump information still calls the message valid.
const BadProgramDump badProgramDumps[] = {
    { "tooShortForAHeader", false, [] (Bytes& m) { m.resize (7); }, false },
    { "wrongStartByte", false, [] (Bytes& m) { m[0] = 0xF1; }, false },
    { "wrongManufacturer", false, [] (Bytes& m) { m[3] = 0x0F; }, false },
    { "wrongModel", false, [] (Bytes& m) { m[4] = 0x1C; }, false },
    { "noEndOfSysex", false, [] (Bytes& m) { m.back() = 0x00; }, false },
    { "unknownOpcode", false, [] (Bytes& m) { m[5] = 0x08; }, false },
    { "storedDumpOneByteShort", false, [] (Bytes& m) { m.erase (m.end() - 2); }, false },
    { "storedDumpOneByteLong", false, [] (Bytes& m) { m.insert (m.end() - 1, 0x00); }, false },
    { "storedDumpUsingEditBufferOpcode", false, [] (Bytes& m) { m[5] = 0x02; }, false },
    { "editBufferIdNot0x10", true, [] (Bytes& m) { m[6] = 0x11; }, false },
    { "editBufferOneByteLong", true, [] (Bytes& m) { m.insert (m.end() - 1, 0x00); }, false },
    { "editBufferUsingStoredOpcode", true, [] (Bytes& m) { m[5] = 0x00; }, false },
    { "payloadSignatureNotA60A", false, [] (Bytes& m) { m[8] = 0x25; }, true },
    { "bankByteWithTopBit", false, [] (Bytes& m) { m[6] = 0x89; }, false },
    { "programByteWithTopBit", false, [] (Bytes& m) { m[7] |= 0x80; }, false },
    { "storedPackedByteWithTopBit", false, [] (Bytes& m) { m[1000] |= 0x80; }, false },
    { "lastPackedByteWithTopBit", false, [] (Bytes& m) { m[2348] |= 0x80; }, false },
    { "editBufferPackedByteWithTopBit", true, [] (Bytes& m) { m[7] |= 0x80; }, false },
};
} // namespace

TEST_P (ProgramDumpRejects, GivesNoPayload)
{
    const auto payload = randomProgramPayload (21);
    auto message = GetParam().fromEditBuffer ? A6Sysex::buildProgramDumpWithHeader (payload, 2, 0x10, -1)
                                             : A6Sysex::buildProgramDumpWithHeader (payload, 0, 1, 9);
    // Confirms the message is good before it is damaged; otherwise an empty result below could
    // have another cause.
    ASSERT_EQ (unpack (message), payload);
    GetParam().damage (message);

    EXPECT_TRUE (unpack (message).empty());
    EXPECT_EQ (infoOf (message).isValid, GetParam().infoStillValid);
}

INSTANTIATE_TEST_SUITE_P (DamagedDumps, ProgramDumpRejects, ::testing::ValuesIn (badProgramDumps),
                          [] (const auto& testInfo) { return std::string (testInfo.param.name); });

TEST (SysexCodec, NullOrEmptyMessagesAreNotDumps)
{
    // The lengths are the right ones for each kind of dump, so a length check alone would not stop
    // the null pointer from being read.
    EXPECT_TRUE (A6Sysex::unpackProgramDumpPayload (nullptr, 2350).empty());
    EXPECT_TRUE (A6Sysex::unpackMixEditBufferPayload (nullptr, 1179).empty());
    const auto info = A6Sysex::getProgramDumpInfo (nullptr, 2350);
    EXPECT_FALSE (info.isValid);
    EXPECT_EQ (info.opcode, -1);
    EXPECT_TRUE (A6Sysex::unpackProgramDumpPayload (realStoredDump().data(), 0).empty());
}

TEST (SysexCodec, DumpInfoKeepsDefaultsWhereTheMessageStops)
{
    // An unknown opcode is still reported, but nothing that depends on the kind of dump is filled
    // in. The payload length reads 2048 regardless, so it says nothing about validity.
    auto unknown = realStoredDump();
    unknown[5] = 0x08;
    const auto info = infoOf (unknown);
    EXPECT_EQ (info.opcode, 8);
    EXPECT_STREQ (info.kind, "");
    EXPECT_FALSE (info.isValid);
    EXPECT_EQ (info.bank, -1);
    EXPECT_EQ (info.program, -1);
    EXPECT_EQ (info.editBufferId, -1);
    EXPECT_EQ (info.packedOffset, -1);
    EXPECT_EQ (info.packedLength, 0);
    EXPECT_EQ (info.expectedMessageLength, 0);
    EXPECT_EQ (info.expectedPackedLength, 0);
    EXPECT_EQ (info.payloadLength, 2048);

    auto shortStored = realStoredDump();
    shortStored.erase (shortStored.end() - 2);
    // The packed length is measured from the message at hand, 2340 here, and not copied from the
    // expected 2341.
    EXPECT_EQ (infoOf (shortStored).packedLength, 2340);

    // Fields are filled in even when the id is wrong, so callers have to check isValid before
    // trusting the offsets and lengths.
    auto wrongEditBuffer = A6Sysex::buildProgramDumpWithHeader (randomProgramPayload (4), 2, 0x10, -1);
    wrongEditBuffer[6] = 0x11;
    const auto editInfo = infoOf (wrongEditBuffer);
    EXPECT_EQ (editInfo.opcode, 2);
    EXPECT_EQ (editInfo.editBufferId, 0x11);
    EXPECT_EQ (editInfo.packedLength, 2341);
    EXPECT_FALSE (editInfo.isValid);
}

//==============================================================================
TEST (SysexCodec, MixEditBufferRoundTripsAndRejectsDamage)
{
    const auto payload = sampleMixPayload();
    const auto message = frameMix (payload);
    ASSERT_EQ (message.size(), 1179u);
    ASSERT_EQ (unpackMix (message), payload);
    EXPECT_EQ (A6Sysex::readMixName (unpackMix (message)), "Split Bass Pad");

    // A mix edit buffer is never a program dump.
    EXPECT_TRUE (unpack (message).empty());
    EXPECT_FALSE (infoOf (message).isValid);

    struct Case
    {
        const char* name;
        std::function<void (Bytes&)> damage;
    };
    // Index 7 is the first packed byte. Flipping its lowest bit turns 0x36 into 0x37, so the
    // signature unpacks as B7 0A while the framing stays correct.
    const Case cases[] = {
        { "wrong manufacturer", [] (Bytes& m) { m[2] = 0x01; } },
        { "wrong opcode", [] (Bytes& m) { m[5] = 0x07; } },
        { "byte 6 not 00", [] (Bytes& m) { m[6] = 0x01; } },
        { "one byte short", [] (Bytes& m) { m.erase (m.end() - 2); } },
        { "one byte long", [] (Bytes& m) { m.insert (m.end() - 1, 0x00); } },
        { "no end of SysEx", [] (Bytes& m) { m.back() = 0x7F; } },
        { "packed byte with top bit", [] (Bytes& m) { m[500] |= 0x80; } },
        { "payload signature not B6 0A", [] (Bytes& m) { m[7] ^= 0x01; } },
        { "too short for a header", [] (Bytes& m) { m.resize (7); } },
    };
    for (const auto& c : cases)
    {
        // Each case damages a fresh copy; otherwise the changes would pile up and hide which one
        // caused the refusal.
        auto damaged = message;
        c.damage (damaged);
        EXPECT_TRUE (unpackMix (damaged).empty()) << c.name;
    }
}

TEST (SysexCodec, SmallUnsignedShortReadsEitherByteOrder)
{
    struct Case
    {
        uint8_t a, b;
        int expected;
    };
    // One byte must be zero and the other at most 127, and the other is then the value, whichever
    // side it is on. 01 01 has no zero byte and 00 80 is too large, so both give -1.
    for (const auto& c :
         { Case { 0x00, 0x05, 5 }, Case { 0x05, 0x00, 5 }, Case { 0x00, 0x00, 0 }, Case { 0x00, 0x7F, 127 },
           Case { 0x00, 0x80, -1 }, Case { 0x01, 0x01, -1 }, Case { 0x80, 0x00, -1 } })
    {
        // The leading 0x42 is filler at index 0, so a reader that ignored the offset would fail.
        const Bytes payload { 0x42, c.a, c.b };
        EXPECT_EQ (A6Sysex::readSmallUnsignedShort (payload, 1), c.expected) << int (c.a) << " " << int (c.b);
    }

    const Bytes three { 0x00, 0x00, 0x00 };
    // Two bytes are needed, so the last index is already out of range. With SIZE_MAX, offset + 1
    // wraps to 0, and a bounds check written that way would let it through.
    EXPECT_EQ (A6Sysex::readSmallUnsignedShort (three, 2), -1);
    EXPECT_EQ (A6Sysex::readSmallUnsignedShort (three, 3), -1);
    EXPECT_EQ (A6Sysex::readSmallUnsignedShort (three, SIZE_MAX), -1);
    EXPECT_EQ (A6Sysex::readSmallUnsignedShort (Bytes {}, 0), -1);
}

//==============================================================================
TEST (SysexCodec, PatchNamesKeepPrintableBytesAndTrimOuterSpaces)
{
    struct Case
    {
        const char* name;
        Bytes nameBytes;
        const char* expected;
    };
    // Bytes outside 0x20 to 0x7E are dropped and the rest close up, so 'A' 'B' 00 'C' reads "ABC".
    // Only spaces at the ends are trimmed.
    const Case cases[] = {
        { "inner spaces stay",
          { ' ', ' ', 'B', 'A', 'S', 'S', ' ', ' ', 'L', 'E', 'A', 'D', ' ', ' ', ' ', ' ' },
          "BASS  LEAD" },
        { "unprintable bytes dropped",
          { 'A', 'B', 0x00, 'C', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ' },
          "ABC" },
        { "high byte dropped",
          { 'A', 0x80, 'B', 0x7F, 'C', 0x1F, ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ' },
          "ABC" },
        { "all spaces", Bytes (16, ' '), "" },
        { "full sixteen",
          { '~', 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm', 'n', '!' },
          "~abcdefghijklmn!" },
    };
    for (const auto& c : cases)
    {
        // The filler 0x55 is the letter U, so reading past the 16 name bytes would add visible
        // letters to the result.
        Bytes payload (2048, 0x55);
        payload[0] = 0xA6;
        payload[1] = 0x0A;
        std::copy (c.nameBytes.begin(), c.nameBytes.end(), payload.begin() + 2);
        EXPECT_EQ (A6Sysex::readPatchName (payload), c.expected) << c.name;
    }

    // Size and signature are not checked: a short vector gives what it holds.
    EXPECT_EQ (A6Sysex::readPatchName (Bytes { 0, 0, 'H', 'i', ' ' }), "Hi");
    EXPECT_EQ (A6Sysex::readPatchName (Bytes { 0xA6, 0x0A }), "");
    EXPECT_EQ (A6Sysex::readPatchName (Bytes {}), "");
}

TEST (SysexCodec, MixNamesNeedAMixPayload)
{
    const auto mix = sampleMixPayload();
    EXPECT_EQ (A6Sysex::readMixName (mix), "Split Bass Pad");
    // Both payload kinds keep the name in bytes 2 to 17. readPatchName does not look at the
    // signature, whereas readMixName returns an empty name for a program payload or a mix that is
    // one byte short.
    EXPECT_EQ (A6Sysex::readPatchName (mix), "Split Bass Pad");

    const auto program = unpack (realStoredDump());
    EXPECT_EQ (A6Sysex::readMixName (program), "");

    auto shortMix = mix;
    shortMix.pop_back();
    EXPECT_EQ (A6Sysex::readMixName (shortMix), "");
}

TEST (SysexCodec, WriteProgramNamePadsOrRefusesWholly)
{
    auto payload = unpack (realStoredDump());
    ASSERT_TRUE (A6Sysex::writeProgramName (payload, "PAD"));
    EXPECT_EQ (std::string (payload.begin() + 2, payload.begin() + 18), "PAD             ");

    // Sixteen characters is the longest name accepted. The leading space is written as given;
    // trimming happens only on reading.
    ASSERT_TRUE (A6Sysex::writeProgramName (payload, " Wide Strings 16"));
    EXPECT_EQ (std::string (payload.begin() + 2, payload.begin() + 18), " Wide Strings 16");

    const auto before = payload;
    auto mix = sampleMixPayload();
    const auto mixBefore = mix;
    Bytes shortPayload { 0xA6, 0x0A, 'X' };
    // The first name has 17 characters, the second a control character and the third bytes above
    // 0x7F. A refused name is not shortened or filtered, and the payload stays untouched.
    for (const auto* refused : { "Seventeen chars!!", "Tab\there", "Caf\xc3\xa9" })
    {
        EXPECT_FALSE (A6Sysex::writeProgramName (payload, refused)) << refused;
        EXPECT_EQ (payload, before);
    }
    EXPECT_FALSE (A6Sysex::writeProgramName (mix, "PAD"));
    EXPECT_EQ (mix, mixBefore);
    EXPECT_FALSE (A6Sysex::writeProgramName (shortPayload, "PAD"));
    EXPECT_EQ (shortPayload, (Bytes { 0xA6, 0x0A, 'X' }));

    // An empty name is accepted and clears the old one.
    ASSERT_TRUE (A6Sysex::writeProgramName (payload, ""));
    EXPECT_EQ (A6Sysex::readPatchName (payload), "");
}

TEST (SysexCodec, MixChannelFieldsComeFromTheChannelsBlock)
{
    auto payload = sampleMixPayload();
    // Clears the sample pattern after the name, so any nonzero field below must come from the
    // bytes set here.
    std::fill (payload.begin() + 18, payload.end(), 0);
    payload[720 + 33] = 0x80;
    payload[720 + 40] = 0x05;
    payload[720 + 41] = 3;
    payload[720 + 42] = 127;
    payload[720 + 43] = 36;
    payload[720 + 44] = 59;
    payload[720 + 45] = 2;
    payload[720 + 48] = 15;

    A6Sysex::MixChannelData last;
    // 15 is the last valid channel, so this also checks the far end of the channel data.
    ASSERT_TRUE (A6Sysex::extractMixChannelData (payload, 15, last));
    EXPECT_EQ (last.channel, 15);
    EXPECT_EQ (last.bank, 3);
    EXPECT_EQ (last.program, 127);
    EXPECT_EQ (last.lowKey, 36);
    EXPECT_EQ (last.highKey, 59);
    EXPECT_EQ (last.output, 2);
    EXPECT_EQ (last.midiChannel, 15);
    EXPECT_TRUE (last.useKeys);
    EXPECT_TRUE (last.enabled);

    // 0x7F sets every bit except the top one, so code testing this byte for nonzero would still
    // see a flag. The record is reused, so the false values must really be written over the
    // earlier true ones.
    payload[720 + 33] = 0x7F;
    payload[720 + 40] = 0x00;
    ASSERT_TRUE (A6Sysex::extractMixChannelData (payload, 15, last));
    EXPECT_FALSE (last.useKeys);
    EXPECT_FALSE (last.enabled);

    // Channel 14's block ends where channel 15's begins: none of the bytes set above is its own.
    A6Sysex::MixChannelData previous;
    ASSERT_TRUE (A6Sysex::extractMixChannelData (payload, 14, previous));
    EXPECT_EQ (previous.channel, 14);
    EXPECT_EQ (previous.midiChannel, 0);
    EXPECT_EQ (previous.bank, 0);
}

TEST (SysexCodec, MixChannelRefusalsLeaveTheRecordAlone)
{
    const auto payload = sampleMixPayload();
    auto wrongSignature = payload;
    wrongSignature[0] = 0xA6;
    auto tooLong = payload;
    tooLong.push_back (0);
    const Bytes empty;

    struct Case
    {
        const char* name;
        const Bytes& payload;
        int channel;
    };
    // 1 << 30 would overflow an int once multiplied by a block size of two or more, so the channel
    // range has to be checked before any offset is computed.
    const Case cases[] = {
        { "program signature", wrongSignature, 0 },
        { "1025 bytes", tooLong, 0 },
        { "empty", empty, 0 },
        { "channel -1", payload, -1 },
        { "channel 16", payload, 16 },
        { "huge channel", payload, 1 << 30 },
    };
    for (const auto& c : cases)
    {
        A6Sysex::MixChannelData out;
        // 99 and 77 are not values the call would leave by accident, so they reveal a record that
        // was partly filled before the refusal.
        out.channel = 99;
        out.bank = 77;
        EXPECT_FALSE (A6Sysex::extractMixChannelData (c.payload, c.channel, out)) << c.name;
        EXPECT_EQ (out.channel, 99) << c.name;
        EXPECT_EQ (out.bank, 77) << c.name;
    }
}

//==============================================================================
TEST (ProgramDataRegions, TablesHoldEveryRegionAndMaskInOrder)
{
    const auto& regions = A6Sysex::getProgramDataPreserveOnlyRegions();
    ASSERT_EQ (regions.size(), 67u);
    EXPECT_EQ (regions.front().offset, 18u);
    EXPECT_EQ (regions.front().length, 88u);
    EXPECT_FALSE (regions.front().reserved);
    EXPECT_STREQ (regions[3].description, "Mod route reserved bytes");
    EXPECT_EQ (regions[3].offset, 126u);
    // Region 38 covers 686 to 691 and region 39 starts at 692. Touching regions stay separate
    // entries, which is why the order check below accepts equal bounds.
    EXPECT_EQ (regions[38].offset, 686u);
    EXPECT_EQ (regions[38].length, 6u);
    EXPECT_EQ (regions[39].offset, 692u);
    // The last region ends exactly at the payload size: 1950 + 98 = 2048.
    EXPECT_EQ (regions.back().offset, 1950u);
    EXPECT_EQ (regions.back().length, 98u);

    const auto& masks = A6Sysex::getProgramDataReservedBitMasks();
    ASSERT_EQ (masks.size(), 52u);
    EXPECT_EQ (masks[0].offset, 125u);
    EXPECT_EQ (masks[35].offset, 685u);
    EXPECT_EQ (masks[36].offset, 1105u);
    EXPECT_EQ (masks.back().offset, 1939u);
    EXPECT_EQ (masks.back().mask, 0x10);

    // Regions run in payload order without overlap, every one marked
    // preserve-only, and no mask names a byte a region already keeps whole.
    for (size_t i = 0; i < regions.size(); ++i)
    {
        EXPECT_TRUE (regions[i].preserve);
        EXPECT_GT (regions[i].length, 0u);
        if (i > 0)
        {
            EXPECT_GE (regions[i].offset, regions[i - 1].offset + regions[i - 1].length) << "region " << i;
        }
    }
    EXPECT_LE (regions.back().offset + regions.back().length, 2048u);
    for (const auto& m : masks)
    {
        EXPECT_NE (m.mask, 0);
        // If a region covered the byte, even its unreserved bits would be refused. A mask of 0xFF
        // is let through because its complement is 0, and a request for no bits is itself refused.
        EXPECT_TRUE (A6Sysex::canWriteProgramDataBits (m.offset, static_cast<uint8_t> (~m.mask)) || m.mask == 0xFF)
            << "mask at " << m.offset;
    }
}

TEST (ProgramDataRegions, WritersMayChangeOnlyUnreservedBits)
{
    struct Case
    {
        size_t offset;
        uint8_t mask;
        bool allowed;
    };
    // Neighbouring rows probe the edges: 131 is kept while 132 is free, and 691 is the last byte
    // of its region. At 125 the low two bits may change but 0x04 may not. Offsets from 2048 up,
    // including SIZE_MAX, are refused rather than looked up.
    const Case cases[] = {
        { 125, 0x03, true },  { 125, 0x04, false },  { 1748, 0x7B, true },      { 1748, 0x80, false },
        { 1939, 0xEF, true }, { 1939, 0x10, false }, { 1906, 0x73, true },      { 1906, 0x08, false },
        { 2, 0x00, false },   { 2048, 0x01, false }, { SIZE_MAX, 0x01, false }, { 18, 0x01, false },
        { 131, 0x01, false }, { 132, 0x01, true },   { 691, 0x01, false },      { 2047, 0x01, false },
    };
    for (const auto& c : cases)
        EXPECT_EQ (A6Sysex::canWriteProgramDataBits (c.offset, c.mask), c.allowed)
            << "offset " << c.offset << " mask " << int (c.mask);

    // Running to 2099 also compares the two calls beyond the payload's end, where both must
    // refuse.
    for (size_t offset = 0; offset < 2100; ++offset)
        EXPECT_EQ (A6Sysex::isProgramDataByteFullyWritable (offset), A6Sysex::canWriteProgramDataBits (offset, 0xFF))
            << offset;
}

TEST (ProgramDataRegions, FullyWritableBytes)
{
    auto writable = [] (size_t offset) { return A6Sysex::isProgramDataByteFullyWritable (offset); };
    // Bytes 2 to 17 are the program name, which has to be writable for renaming to work.
    for (size_t offset = 2; offset <= 17; ++offset)
        EXPECT_TRUE (writable (offset)) << offset;
    for (size_t offset = 116; offset <= 124; ++offset)
        EXPECT_TRUE (writable (offset)) << offset;
    for (size_t offset = 1950; offset <= 2047; ++offset)
        EXPECT_FALSE (writable (offset)) << offset;
    // 105 is the last byte of the first region, 18 + 88 - 1. 125, 1748 and 1939 have some free
    // bits, but one reserved bit is enough to make a byte not fully writable.
    for (const size_t offset : { 18, 105, 106, 107, 125, 1947, 1939, 1748, 2048 })
        EXPECT_FALSE (writable (offset)) << offset;
    for (const size_t offset : { 1946, 1948, 1949, 1940 })
        EXPECT_TRUE (writable (offset)) << offset;
}
