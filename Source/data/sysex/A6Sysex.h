#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The A6's program and mix dump messages: framing, 7-in-8 packing, the few
// payload fields the codec owns, and which program payload bytes an editor may
// change. Pure functions of constant data: the MIDI input thread and the
// message thread call them at the same time. Failure is an empty vector, an
// empty string, false or -1; nothing throws or logs.
namespace A6Sysex
{
constexpr int programPayloadSize = 2048;
constexpr int mixPayloadSize = 1024;
constexpr int programPackedSize = 2341;
constexpr int mixPackedSize = 1171;
constexpr int storedProgramMessageSize = 2350;
constexpr int programEditBufferMessageSize = 2349;
constexpr int mixEditBufferMessageSize = 1179;

constexpr uint8_t storedProgramOpcode = 0x00;
constexpr uint8_t programEditBufferOpcode = 0x02;
constexpr uint8_t mixEditBufferOpcode = 0x06;
constexpr uint8_t programEditBufferId = 0x10;

// What a raw SysEx message is as a program dump. Fields the message does not
// get far enough to set keep their defaults.
struct ProgramDumpInfo
{
    bool isValid = false;
    int opcode = -1;
    int bank = -1;
    int program = -1;
    int editBufferId = -1;
    int packedOffset = -1;
    int packedLength = 0;
    int expectedMessageLength = 0;
    int expectedPackedLength = 0;
    int payloadLength = programPayloadSize;
    const char* kind = "";
};

// One of the 16 channels of a mix payload.
struct MixChannelData
{
    int channel = 0;
    int bank = 0;
    int program = 0;
    int lowKey = 0;
    int highKey = 0;
    int output = 0;
    int midiChannel = 0;
    bool useKeys = false;
    bool enabled = false;
};

// A run of program payload bytes that a writer must leave as the synth sent
// them: values the synth computes itself, or bytes the format reserves.
struct ProgramDataRegion
{
    size_t offset = 0;
    size_t length = 0;
    const char* description = "";
    bool reserved = false;
    bool preserve = true;
};

// Bits of one program payload byte that must keep their received value.
struct ProgramDataReservedBits
{
    size_t offset = 0;
    uint8_t mask = 0;
    const char* description = "";
};

//==============================================================================
// Messages and packing

// 7-in-8 unpacking: every 8 MIDI bytes carry 7 data bytes, least significant
// bits first; a final group of k bytes gives k - 1. The MIDI bytes are taken
// as they are, top bit included.
std::vector<uint8_t> unpackPackedData (const uint8_t* data, int length);

// The inverse: every 7 data bytes become 8 MIDI bytes with the top bit clear;
// a final group of n bytes becomes n + 1.
std::vector<uint8_t> packData (const uint8_t* data, int length);

// The 2048-byte program payload of a stored program dump (opcode 00) or a
// program edit buffer (opcode 02, byte 6 = 0x10), or empty.
std::vector<uint8_t> unpackProgramDumpPayload (const uint8_t* message, int length);

// The 1024-byte mix payload of a mix edit buffer (opcode 06), or empty.
std::vector<uint8_t> unpackMixEditBufferPayload (const uint8_t* message, int length);

ProgramDumpInfo getProgramDumpInfo (const uint8_t* message, int length);

// Packs a program payload and frames it: opcode 0 with a bank and a program
// number gives a stored program dump, an edit-buffer opcode with its byte 6
// and a program below 0 gives the edit-buffer form. Empty on any mismatch.
std::vector<uint8_t> buildProgramDumpWithHeader (const std::vector<uint8_t>& payload, int opcode, int byte6,
                                                 int program);

// A two-byte field holding 0..127 in either byte order; -1 otherwise or when
// the field does not lie inside the payload.
int readSmallUnsignedShort (const std::vector<uint8_t>& payload, size_t offset);

//==============================================================================
// Payload fields

constexpr size_t nameOffset = 2;
constexpr size_t nameLength = 16;
constexpr int mixChannelCount = 16;
constexpr size_t mixChannelStride = 48;

std::string readPatchName (const std::vector<uint8_t>& payload);
std::string readMixName (const std::vector<uint8_t>& payload);
bool writeProgramName (std::vector<uint8_t>& payload, const std::string& name);
bool extractMixChannelData (const std::vector<uint8_t>& payload, int channel, MixChannelData& out);

//==============================================================================
// Writable regions of the program payload

const std::vector<ProgramDataRegion>& getProgramDataPreserveOnlyRegions();
const std::vector<ProgramDataReservedBits>& getProgramDataReservedBitMasks();
bool canWriteProgramDataBits (size_t offset, uint8_t mask);
bool isProgramDataByteFullyWritable (size_t offset);
} // namespace A6Sysex
