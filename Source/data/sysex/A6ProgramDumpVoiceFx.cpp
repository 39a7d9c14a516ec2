#include "data/sysex/A6ProgramDumpReader.h"

#include <algorithm>

// The effects page settings that have no parameter-table row: voice level and
// pan, output routing, analog distortion, the engine choices and the digital
// effect. All of them travel as NRPN values.
namespace A6ProgramDumpMappings::detail
{
namespace
{
constexpr int digitalEffectParameterCount = 30;
constexpr int firstDigitalEffectParameterNrpn = 3609;

int unsignedInterface (ProgramPayloadReader& reader, std::ostream& trace, const char* name, int nrpn, int offset)
{
    const auto w = reader.word (offset);
    const auto v = unsignedWordToRaw (w);
    reader.addInterface (nrpn, v);
    trace << ' ' << name << '=' << v << "(unsigned " << w << " offset " << offset << ')';
    return v;
}
} // namespace

void decodeVoiceEffectsSection (ProgramPayloadReader& reader)
{
    std::ostringstream trace;

    const auto levelWord = reader.word (660);
    const auto voiceLevel = reader.asicValue (660);
    reader.addInterface (3072, voiceLevel);
    trace << " voicelevel=" << voiceLevel << "(asic " << levelWord << " offset 660)";

    unsignedInterface (reader, trace, "voicepan", 3073, 950);

    const auto outputByte = reader.byte (1944);
    const auto voiceOutput = (outputByte & 0x10) != 0;
    reader.addInterface (3077, flagToRaw (voiceOutput));
    trace << " voiceoutput=" << (voiceOutput ? "on" : "off") << "(byte " << outputByte << " offset 1944)";

    const auto outputMode = outputByte & 3;
    reader.addInterface (3078, outputMode == 1 ? 1365 : (outputMode == 2 ? 2730 : 4095));
    trace << " programoutputmode=" << outputMode << "(byte " << outputByte << " offset 1944)";

    unsignedInterface (reader, trace, "distsend", 3331, 1896);
    unsignedInterface (reader, trace, "distoutput", 3332, 1898);

    const auto distortionByte = reader.byte (1906);
    const auto distortionType = distortionByte & 3;
    reader.addInterface (3333, 4095 - distortionType * 1028);
    reader.addInterface (3336, flagToRaw ((distortionByte & 0x10) != 0));
    reader.addInterface (3334, flagToRaw ((distortionByte & 0x20) != 0));
    reader.addInterface (3335, flagToRaw ((distortionByte & 0x40) != 0));
    trace << " disttypebits=" << distortionType << "(byte " << distortionByte << " offset 1906)"
          << " distroutemask=" << ((distortionByte >> 4) & 7) << "(byte " << distortionByte << " offset 1906)";

    // Engine values above the five the synth knows are left out rather than
    // guessed; byte values 64..79 count as filter engine 4.
    const auto engineByte = reader.byte (1907);
    const auto oscillatorEngine = engineByte & 0x0F;
    if (oscillatorEngine <= 4)
        reader.addInterface (1793, roundClamped (oscillatorEngine * 4095 * 0.25));
    trace << " oscengine=" << oscillatorEngine << "(nibble " << oscillatorEngine << " offset 1907)";

    if (engineByte <= 79)
    {
        const auto filterEngine = engineByte < 64 ? engineByte >> 4 : 4;
        reader.addInterface (1794, roundClamped (filterEngine * 4095 * 0.25));
    }
    trace << " filterengine=" << (engineByte >> 4) << "(nibble " << (engineByte >> 4) << " offset 1907)";

    const auto effectNumber = reader.byte (1908);
    const auto effectRaw = roundClamped (std::min (effectNumber, 28) * 4095.0 / 28.0);
    reader.addInterface (3603, effectRaw);
    trace << " digitaleffect=" << effectNumber << "(offset 1908 raw " << effectRaw << ')';

    unsignedInterface (reader, trace, "digitalsend", 3604, 1900);
    unsignedInterface (reader, trace, "digitalpan", 3605, 956);

    // The bytes stay in the effect's stored form: only the receiver knows the
    // effect's curve family that turns them into NRPN values.
    trace << " digitalparams={";
    for (int i = 0; i < digitalEffectParameterCount; ++i)
    {
        const auto nrpn = firstDigitalEffectParameterNrpn + i;
        const auto stored = reader.byte (1909 + i);
        reader.addInterface (nrpn, stored, InterfaceValueKind::digitalEffectParameterByte, i);
        trace << (i > 0 ? "," : "") << nrpn << ':' << stored;
    }
    trace << '}';

    reader.record().effectsTrace = trace.str();
}
} // namespace A6ProgramDumpMappings::detail
