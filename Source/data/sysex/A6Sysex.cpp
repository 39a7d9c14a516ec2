/*
 * Converts between framed A6 SysEx messages and plain payload bytes, and reads or writes a few
 * payload fields. An incoming dump must pass the framing check, then the exact opcode and length,
 * then the clear-top-bit check, before it is unpacked and its first two bytes are matched against
 * a signature. An outgoing program has its signature checked first and is then packed straight
 * into the message being built. Whole groups take a word-at-a-time path and the final partial
 * group a byte-by-byte one, and both must give the same bits. No state is kept between calls.
 */
#include "data/sysex/A6Sysex.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace A6Sysex
{
namespace
{
// The opcode follows these five bytes at index 5, and byte 6 is the bank or the edit buffer id.
constexpr std::array<uint8_t, 5> a6Header { 0xF0, 0x00, 0x00, 0x0E, 0x1D };
constexpr uint8_t endOfSysex = 0xF7;
constexpr size_t bytesPerGroup = 7;
constexpr size_t midiBytesPerGroup = 8;

constexpr std::array<uint8_t, 2> programSignature { 0xA6, 0x0A };
constexpr std::array<uint8_t, 2> mixSignature { 0xB6, 0x0A };

// Every message this layer reads is at least header, opcode, one byte and F7.
constexpr int shortestMessage = 8;

// The length test runs before the header comparison and the last-byte read, which keeps both
// inside the message. A pass also means that indexes 5 to 7 exist, which getProgramDumpInfo relies
// on.
bool hasA6Framing (const uint8_t* message, int length)
{
    return message != nullptr && length >= shortestMessage && std::equal (a6Header.begin(), a6Header.end(), message)
           && message[length - 1] == endOfSysex;
}

bool hasSignature (const std::vector<uint8_t>& payload, size_t size, const std::array<uint8_t, 2>& signature)
{
    // The size comparison comes first, so an empty or short payload is never indexed.
    return payload.size() == size && payload[0] == signature[0] && payload[1] == signature[1];
}

// Every byte between the header and F7 is a SysEx data byte, top bit clear.
// One with the top bit set means a status byte cut into the message or it was
// damaged on the way; unpacking would quietly fold the stray bit into the
// neighbouring data byte, and a bank or program number of 128 or more names
// no slot.
constexpr int firstBodyByte = 6;

bool bodyIsSysexData (const uint8_t* message, int length)
{
    uint8_t combined = 0;
    // F7 is left out because its own top bit is set. The opcode at index 5 is not covered either;
    // the unpacking functions and getProgramDumpInfo compare it with exact values.
    for (int i = firstBodyByte; i < length - 1; ++i)
        combined |= message[i];
    return (combined & 0x80) == 0;
}

// The 7 data bytes of a group form one little-endian 56-bit number; MIDI byte
// j carries bits 7j..7j+6 of it. This form serves partial groups and
// big-endian hosts.
void unpackGroup (const uint8_t* midi, size_t midiCount, uint8_t* out)
{
    uint64_t bits = 0;
    for (size_t j = 0; j < midiCount; ++j)
        bits |= static_cast<uint64_t> (midi[j]) << (7 * j);
    // There is one output byte fewer than input bytes. For example, 7F 01 gives the number 0x7F +
    // (1 << 7) = 0xFF, so the single output byte is FF.
    for (size_t k = 0; k + 1 < midiCount; ++k)
        out[k] = static_cast<uint8_t> (bits >> (8 * k));
}

// Writes dataCount + 1 bytes, since the last one takes the leftover high bits. A single FF becomes
// 7F 01.
void packGroup (const uint8_t* data, size_t dataCount, uint8_t* out)
{
    uint64_t bits = 0;
    for (size_t k = 0; k < dataCount; ++k)
        bits |= static_cast<uint64_t> (data[k]) << (8 * k);
    for (size_t j = 0; j <= dataCount; ++j)
        out[j] = static_cast<uint8_t> ((bits >> (7 * j)) & 0x7F);
}

// Whole groups on a little-endian host, eight MIDI bytes at once: closing the
// gaps between pairs of bytes, then pairs of pairs, then the two halves moves
// byte j down by exactly j bits. Whole bytes are shifted, so a stray top bit
// lands where the byte-by-byte form puts it. With room behind the group, one
// 8-byte access replaces a 7-byte one, which the CPU would split and then
// stall on.
uint64_t unpackBits (uint64_t x)
{
    // Each step doubles the width of the packed fields: 7-bit values join into 14 bits, then 28,
    // then 56. Byte 7 is in the upper half every time, so it moves 1 + 2 + 4 = 7 bits.
    x = (x & 0x00FF00FF00FF00FFull) | ((x & 0xFF00FF00FF00FF00ull) >> 1);
    x = (x & 0x0000FFFF0000FFFFull) | ((x & 0xFFFF0000FFFF0000ull) >> 2);
    return (x & 0x00000000FFFFFFFFull) | ((x & 0xFFFFFFFF00000000ull) >> 4);
}

uint64_t packBits (uint64_t x)
{
    // Runs the steps of unpackBits backwards: 56 bits split into two 28-bit halves, then 14-bit
    // quarters, then 7-bit bytes. 0xFF passes the first two steps unchanged, and the last one
    // gives 0x7F | (0x80 << 1) = 0x17F, stored as 7F 01.
    x = (x & 0x000000000FFFFFFFull) | ((x & 0x00FFFFFFF0000000ull) << 4);
    x = (x & 0x00003FFF00003FFFull) | ((x & 0x0FFFC0000FFFC000ull) << 2);
    return (x & 0x007F007F007F007Full) | ((x & 0x3F803F803F803F80ull) << 1);
}

void unpackWholeGroup (const uint8_t* midi, uint8_t* out, bool roomForEightBytes)
{
    if constexpr (std::endian::native == std::endian::little)
    {
        uint64_t x;
        std::memcpy (&x, midi, sizeof (x));
        x = unpackBits (x);
        // The eight-byte store also writes the first byte of the next group's output, so it is
        // allowed only when that byte exists and is written later.
        if (roomForEightBytes)
            std::memcpy (out, &x, sizeof (x));
        else
            std::memcpy (out, &x, bytesPerGroup);
    }
    else
    {
        unpackGroup (midi, midiBytesPerGroup, out);
    }
}

void packWholeGroup (const uint8_t* data, uint8_t* out, bool roomForEightBytes)
{
    if constexpr (std::endian::native == std::endian::little)
    {
        // Starting from zero keeps the eighth byte defined when only seven are copied in.
        uint64_t x = 0;
        if (roomForEightBytes)
            std::memcpy (&x, data, sizeof (x));
        else
            std::memcpy (&x, data, bytesPerGroup);
        // With the eight-byte load, the top byte belongs to the next group and is masked off here.
        x = packBits (x & 0x00FFFFFFFFFFFFFFull);
        std::memcpy (out, &x, sizeof (x));
    }
    else
    {
        packGroup (data, bytesPerGroup, out);
    }
}

size_t unpackedSize (size_t midiCount)
{
    // A lone trailing MIDI byte adds nothing, as it cannot complete a data byte. For a program,
    // 2341 = 292 * 8 + 5 gives 292 * 7 + 4 = 2048.
    const auto tail = midiCount % midiBytesPerGroup;
    return midiCount / midiBytesPerGroup * bytesPerGroup + (tail > 0 ? tail - 1 : 0);
}

size_t packedSize (size_t dataCount)
{
    const auto tail = dataCount % bytesPerGroup;
    return dataCount / bytesPerGroup * midiBytesPerGroup + (tail > 0 ? tail + 1 : 0);
}

void unpackInto (const uint8_t* midi, size_t midiCount, uint8_t* out)
{
    const auto wholeGroups = midiCount / midiBytesPerGroup;
    // A whole group followed by more output may spill its eighth byte: the next group overwrites it.
    const auto outSize = unpackedSize (midiCount);
    // Groups must run in ascending order, because a spilled eighth byte would otherwise overwrite
    // finished output.
    for (size_t g = 0; g < wholeGroups; ++g)
        unpackWholeGroup (midi + g * midiBytesPerGroup, out + g * bytesPerGroup, (g + 1) * bytesPerGroup < outSize);
    if (const auto tail = midiCount % midiBytesPerGroup; tail > 1)
        unpackGroup (midi + wholeGroups * midiBytesPerGroup, tail, out + wholeGroups * bytesPerGroup);
}

void packInto (const uint8_t* data, size_t dataCount, uint8_t* out)
{
    const auto wholeGroups = dataCount / bytesPerGroup;
    // The strict comparison keeps the eight-byte load inside the input. With 14 data bytes, group
    // 0 may read bytes 0 to 7, but group 1 must read exactly 7.
    for (size_t g = 0; g < wholeGroups; ++g)
        packWholeGroup (data + g * bytesPerGroup, out + g * midiBytesPerGroup, (g + 1) * bytesPerGroup < dataCount);
    if (const auto tail = dataCount % bytesPerGroup; tail > 0)
        packGroup (data + wholeGroups * bytesPerGroup, tail, out + wholeGroups * midiBytesPerGroup);
}

// The caller has checked the framing and the length, so the packed bytes lie
// inside the message.
std::vector<uint8_t> unpackFramedPayload (const uint8_t* message, int length, int packedOffset, int packedCount,
                                          int payloadSize, const std::array<uint8_t, 2>& signature)
{
    if (! bodyIsSysexData (message, length))
        return {};

    auto payload = unpackPackedData (message + packedOffset, packedCount);
    if (! hasSignature (payload, static_cast<size_t> (payloadSize), signature))
        return {};
    return payload;
}

bool isPrintable (uint8_t c)
{
    return c >= 0x20 && c <= 0x7E;
}
} // namespace

//==============================================================================
std::vector<uint8_t> unpackPackedData (const uint8_t* data, int length)
{
    // Tested before the cast, since a negative length would turn into a huge size_t.
    if (data == nullptr || length <= 0)
        return {};

    const auto count = static_cast<size_t> (length);
    std::vector<uint8_t> out (unpackedSize (count));
    unpackInto (data, count, out.data());
    return out;
}

std::vector<uint8_t> packData (const uint8_t* data, int length)
{
    if (data == nullptr || length <= 0)
        return {};

    const auto count = static_cast<size_t> (length);
    std::vector<uint8_t> out (packedSize (count));
    packInto (data, count, out.data());
    return out;
}

std::vector<uint8_t> unpackProgramDumpPayload (const uint8_t* message, int length)
{
    if (! hasA6Framing (message, length))
        return {};

    int packedOffset = 0;
    // Opcode and length must agree, which also proves that the packed block fits: 8 leading bytes
    // + 2341 + F7 = 2350, or 7 + 2341 + 1 = 2349 for the edit buffer, which has no program byte.
    if (message[5] == storedProgramOpcode && length == storedProgramMessageSize)
        packedOffset = 8;
    else if (message[5] == programEditBufferOpcode && message[6] == programEditBufferId
             && length == programEditBufferMessageSize)
        packedOffset = 7;
    else
        return {};

    return unpackFramedPayload (message, length, packedOffset, programPackedSize, programPayloadSize, programSignature);
}

std::vector<uint8_t> unpackMixEditBufferPayload (const uint8_t* message, int length)
{
    if (! hasA6Framing (message, length) || length != mixEditBufferMessageSize || message[5] != mixEditBufferOpcode
        || message[6] != 0x00)
        return {};

    return unpackFramedPayload (message, length, 7, mixPackedSize, mixPayloadSize, mixSignature);
}

// Describes the message without unpacking it, so isValid does not cover the payload signature, and
// unpackProgramDumpPayload can still return empty. A wrong length leaves the other fields filled
// in with isValid false; an unknown opcode sets only the opcode.
ProgramDumpInfo getProgramDumpInfo (const uint8_t* message, int length)
{
    ProgramDumpInfo info;
    if (! hasA6Framing (message, length))
        return info;

    info.opcode = message[5];
    if (info.opcode == programEditBufferOpcode)
    {
        info.kind = "program-edit-buffer";
        info.editBufferId = message[6];
        info.packedOffset = 7;
        info.expectedMessageLength = programEditBufferMessageSize;
        info.packedLength = length - 8;
    }
    else if (info.opcode == storedProgramOpcode)
    {
        info.kind = "stored-program";
        info.bank = message[6];
        info.program = message[7];
        info.packedOffset = 8;
        info.expectedMessageLength = storedProgramMessageSize;
        info.packedLength = length - 9;
    }
    else
    {
        return info;
    }

    info.expectedPackedLength = programPackedSize;
    info.isValid = length == info.expectedMessageLength && info.packedLength == programPackedSize
                   && (info.opcode != programEditBufferOpcode || info.editBufferId == programEditBufferId)
                   && bodyIsSysexData (message, length);
    return info;
}

std::vector<uint8_t> buildProgramDumpWithHeader (const std::vector<uint8_t>& payload, int opcode, int byte6,
                                                 int program)
{
    if (! hasSignature (payload, programPayloadSize, programSignature) || opcode < 0 || opcode > 127 || byte6 < 0
        || byte6 > 127 || program >= 128)
        return {};

    // Any opcode other than the stored-program one takes the edit-buffer form. Neither it nor
    // byte6 is compared with the values unpackProgramDumpPayload accepts.
    const auto expectedSize = opcode == storedProgramOpcode ? storedProgramMessageSize : programEditBufferMessageSize;
    const auto withProgramByte = program >= 0;
    // A stored dump without a program number, or an edit buffer with one, is refused.
    if ((expectedSize == storedProgramMessageSize) != withProgramByte)
        return {};

    std::vector<uint8_t> message;
    message.reserve (static_cast<size_t> (expectedSize));
    message.insert (message.end(), a6Header.begin(), a6Header.end());
    message.push_back (static_cast<uint8_t> (opcode));
    message.push_back (static_cast<uint8_t> (byte6));
    if (withProgramByte)
        message.push_back (static_cast<uint8_t> (program));

    const auto packedStart = message.size();
    message.resize (packedStart + static_cast<size_t> (programPackedSize));
    // The 2048 payload bytes pack to exactly the 2341 bytes just added. The pointer is taken after
    // the resize, so it refers to the final storage.
    packInto (payload.data(), payload.size(), message.data() + packedStart);
    message.push_back (endOfSysex);
    return message;
}

int readSmallUnsignedShort (const std::vector<uint8_t>& payload, size_t offset)
{
    // Written as a subtraction so that an offset near SIZE_MAX cannot wrap.
    if (payload.size() < 2 || offset > payload.size() - 2)
        return -1;

    const auto a = payload[offset];
    const auto b = payload[offset + 1];
    // Bytes 00 05 and 05 00 both give 5, and 00 00 gives 0 here. 01 02 and 00 80 give -1.
    if (a == 0 && b < 128)
        return b;
    if (b == 0 && a < 128)
        return a;
    return -1;
}

//==============================================================================
std::string readPatchName (const std::vector<uint8_t>& payload)
{
    // Serves program and mix payloads alike and checks no signature; a short payload just ends the
    // loop early. Unprintable bytes are dropped, so later characters move up.
    std::string name;
    for (size_t i = nameOffset; i < nameOffset + nameLength && i < payload.size(); ++i)
        if (isPrintable (payload[i]))
            name.push_back (static_cast<char> (payload[i]));

    const auto first = name.find_first_not_of (' ');
    if (first == std::string::npos)
        return {};
    return name.substr (first, name.find_last_not_of (' ') - first + 1);
}

std::string readMixName (const std::vector<uint8_t>& payload)
{
    if (! hasSignature (payload, mixPayloadSize, mixSignature))
        return {};
    return readPatchName (payload);
}

bool writeProgramName (std::vector<uint8_t>& payload, const std::string& name)
{
    // All checks come before the first write, so a refused name leaves the payload unchanged.
    if (! hasSignature (payload, programPayloadSize, programSignature) || name.size() > nameLength
        || ! std::all_of (name.begin(), name.end(), [] (char c) { return isPrintable (static_cast<uint8_t> (c)); }))
        return false;

    // The rest of the field is filled with spaces, which readPatchName trims again. Leading spaces
    // in the name are trimmed on reading too.
    for (size_t i = 0; i < nameLength; ++i)
        payload[nameOffset + i] = i < name.size() ? static_cast<uint8_t> (name[i]) : uint8_t { 0x20 };
    return true;
}

bool extractMixChannelData (const std::vector<uint8_t>& payload, int channel, MixChannelData& out)
{
    if (! hasSignature (payload, mixPayloadSize, mixSignature) || channel < 0 || channel >= mixChannelCount)
        return false;

    // Index 48 lies one past the stride, yet stays inside the payload: for channel 15 it is byte
    // 15 * 48 + 48 = 768 of 1024. Values are copied without range checks, and out is untouched on
    // failure.
    const auto* block = payload.data() + mixChannelStride * static_cast<size_t> (channel);
    out.channel = channel;
    out.bank = block[41];
    out.program = block[42];
    out.lowKey = block[43];
    out.highKey = block[44];
    out.output = block[45];
    out.midiChannel = block[48];
    out.useKeys = (block[33] & 0x80) != 0;
    out.enabled = block[40] != 0;
    return true;
}
} // namespace A6Sysex
