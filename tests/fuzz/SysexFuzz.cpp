#include "data/sysex/A6Sysex.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

// Feeds arbitrary bytes to everything that reads SysEx from outside: MIDI
// input, imported .syx files and library documents. Besides the sanitizers'
// checks it traps when the codec contradicts itself.
namespace
{
void require (bool condition)
{
    if (! condition)
        std::abort();
}

using Bytes = std::vector<uint8_t>;

// Packing again reproduces the message, except the unused high bits of the
// last packed byte: a final group of n data bytes leaves 7 - n of them spare
// (4 spare bits after a program's 4 final bytes, 5 after a mix's 2).
bool repacksToTheSameMessage (const Bytes& rebuilt, const uint8_t* original, size_t size, uint8_t lastByteBits)
{
    if (rebuilt.size() != size || size < 2)
        return false;
    const auto last = size - 2;
    return std::memcmp (rebuilt.data(), original, last) == 0 && rebuilt[last] == (original[last] & lastByteBits)
           && rebuilt.back() == original[size - 1];
}

void checkRawMessage (const uint8_t* data, int size)
{
    const auto info = A6Sysex::getProgramDumpInfo (data, size);
    const auto payload = A6Sysex::unpackProgramDumpPayload (data, size);
    A6Sysex::unpackPackedData (data, size);
    require (payload.empty() || info.isValid);

    if (! payload.empty())
    {
        require (payload.size() == 2048 && payload[0] == 0xA6 && payload[1] == 0x0A);
        const auto rebuilt =
            A6Sysex::buildProgramDumpWithHeader (payload, info.opcode, info.opcode == 0 ? info.bank : info.editBufferId,
                                                 info.opcode == 0 ? info.program : -1);
        require (repacksToTheSameMessage (rebuilt, data, static_cast<size_t> (size), 0x0F));
        require (A6Sysex::readPatchName (payload).size() <= 16);
    }

    const auto mix = A6Sysex::unpackMixEditBufferPayload (data, size);
    if (! mix.empty())
    {
        require (mix.size() == 1024 && mix[0] == 0xB6 && mix[1] == 0x0A);
        Bytes rebuilt (data, data + 7);
        const auto packed = A6Sysex::packData (mix.data(), 1024);
        rebuilt.insert (rebuilt.end(), packed.begin(), packed.end());
        rebuilt.push_back (0xF7);
        require (repacksToTheSameMessage (rebuilt, data, static_cast<size_t> (size), 0x03));
        require (A6Sysex::readMixName (mix).size() <= 16);
    }
}

// The same bytes taken as an unpacked payload, as the readers get it from a
// library document that may have been edited by hand.
void checkPayloadReaders (const uint8_t* data, size_t size)
{
    const Bytes payload (data, data + size);
    const auto name = A6Sysex::readPatchName (payload);
    require (name.size() <= 16);
    A6Sysex::readMixName (payload);

    const size_t offset = size >= 2 ? (static_cast<size_t> (data[0]) << 8 | data[1]) : size;
    A6Sysex::readSmallUnsignedShort (payload, offset);
    A6Sysex::readSmallUnsignedShort (payload, offset * 4096);

    A6Sysex::MixChannelData channel;
    for (const int index : { -1, 0, 15, 16, size > 0 ? static_cast<int8_t> (data[0]) : 0 })
        A6Sysex::extractMixChannelData (payload, index, channel);

    auto renamed = payload;
    const std::string newName (reinterpret_cast<const char*> (data), std::min<size_t> (size, 17));
    if (A6Sysex::writeProgramName (renamed, newName))
        require (A6Sysex::readPatchName (renamed).size() <= newName.size());
    else
        require (renamed == payload);
}

// Forces the bytes into a well-formed program and mix dump so that the deep
// paths run on every input, not only on the rare one that frames itself.
void checkFramedRoundTrips (const uint8_t* data, size_t size)
{
    Bytes program (2048, 0);
    std::memcpy (program.data() + 2, data, std::min<size_t> (size, 2046));
    program[0] = 0xA6;
    program[1] = 0x0A;
    const auto bank = size > 0 ? data[0] & 0x7F : 0;
    const auto stored = A6Sysex::buildProgramDumpWithHeader (program, 0, bank, bank);
    require (A6Sysex::unpackProgramDumpPayload (stored.data(), static_cast<int> (stored.size())) == program);
    require (A6Sysex::getProgramDumpInfo (stored.data(), static_cast<int> (stored.size())).isValid);

    Bytes mix (1024, 0);
    std::memcpy (mix.data() + 2, data, std::min<size_t> (size, 1022));
    mix[0] = 0xB6;
    mix[1] = 0x0A;
    Bytes message { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x06, 0x00 };
    const auto packed = A6Sysex::packData (mix.data(), 1024);
    message.insert (message.end(), packed.begin(), packed.end());
    message.push_back (0xF7);
    require (A6Sysex::unpackMixEditBufferPayload (message.data(), static_cast<int> (message.size())) == mix);
    A6Sysex::MixChannelData channel;
    for (int c = 0; c < 16; ++c)
        require (A6Sysex::extractMixChannelData (mix, c, channel));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    if (size > 1 << 20)
        return 0;

    checkRawMessage (data, static_cast<int> (size));
    checkPayloadReaders (data, size);
    checkFramedRoundTrips (data, size);
    return 0;
}
