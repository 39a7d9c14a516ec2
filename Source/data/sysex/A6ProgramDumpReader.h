#pragma once

#include "data/sysex/A6ProgramDumpMappings.h"
#include "data/params/A6ValueCurves.h"

#include <cmath>
#include <sstream>
#include <string_view>

// Shared by the section decoders of the program dump: checked payload reads,
// the value encodings every section uses, and the trace item they write.
// Not part of the data layer's public surface.
namespace A6ProgramDumpMappings::detail
{
using A6ValueCurveMath::clampRaw;
using A6ValueCurveMath::roundToIntHalfAwayFromZero;

inline int roundClamped (double value) { return clampRaw (roundToIntHalfAwayFromZero (value)); }
inline int flagToRaw (bool set) { return set ? 4095 : 0; }
// A stored word spread over the whole raw range; a signed word's -32768 gives 0.
inline int unsignedWordToRaw (int word) { return roundClamped (word * 4095.0 / 65535.0); }
inline int signedWordToRaw (int word) { return roundClamped ((word + 32768) * 4095.0 / 65535.0); }

// Raw value of a modulation source code 1..79 (0 and larger codes mean none).
int modSourceCodeToRaw (int code);

class ProgramPayloadReader
{
public:
    ProgramPayloadReader (const std::vector<uint8_t>& payloadToRead, AppliedProgramControls& record)
        : payload (payloadToRead)
        , out (record)
    {
    }

    // Every read checks its offset; a read past the end yields 0 and marks the
    // whole decode as failed, so a short payload never gives a partial record.
    int byte (int offset);
    int signedByte (int offset);
    int word (int offset);
    int signedWord (int offset);
    // The "small value" of a two-byte field: 0..127 in either byte, or -1.
    int smallValue (int offset);
    bool hasFailed() const { return failed; }

    // Appends a control value clamped into its row's range; returns what was stored.
    int addRaw (std::string_view id, int raw);
    int addDisplay (std::string_view id, int value);
    void addInterface (int nrpn, int value, InterfaceValueKind kind = InterfaceValueKind::nrpnValue, int index = -1);

    // The shared encodings: each appends one control value and one trace item
    // " id=value(bracket)" to `trace`, and returns the stored value.
    int asic (std::ostream& trace, std::string_view id, int offset);
    int asicValue (int offset); // the asic rule without adding anything
    int unsignedWord (std::ostream& trace, std::string_view id, int offset);
    int unsigned14 (std::ostream& trace, std::string_view id, int offset);
    int signedPercent (std::ostream& trace, std::string_view id, int offset);
    int signedDisplay (std::ostream& trace, std::string_view id, int offset);
    int signedByteDisplay (std::ostream& trace, std::string_view id, int offset);
    int unsignedDisplay (std::ostream& trace, std::string_view id, int offset);
    int byteRange (std::ostream& trace, std::string_view id, int offset, int maximum);
    int bits (std::ostream& trace, std::string_view id, int offset, int shift, int count);
    void invertedEnable (std::ostream& trace, std::string_view id, int nrpn, int offset);

    AppliedProgramControls& record() { return out; }

private:
    bool inside (int offset, int count);

    const std::vector<uint8_t>& payload;
    AppliedProgramControls& out;
    bool failed = false;
};

// The sections, in decoding order; each appends to its own trace text.
void decodeOscillator1Section (ProgramPayloadReader& reader);
void decodeOscillator2Section (ProgramPayloadReader& reader);
void decodePerformanceSection (ProgramPayloadReader& reader);
void decodeFilterSection (ProgramPayloadReader& reader);
void decodeEnvelopeSection (ProgramPayloadReader& reader);
void decodeEnvelope (ProgramPayloadReader& reader, int envelopeIndex);
void decodeLfoSection (ProgramPayloadReader& reader);
void decodeVoiceEffectsSection (ProgramPayloadReader& reader);
} // namespace A6ProgramDumpMappings::detail
