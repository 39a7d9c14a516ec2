/*
 * Decodes an unpacked A6 program payload into control values, interface values and trace text,
 * with bounds-checked reads at fixed byte offsets. The reader combines two jobs: fetching numbers
 * from the payload and appending scaled results to the record it was given. A failed read sets a
 * flag and yields a placeholder instead of stopping, so the section decoders run straight through
 * and the caller tests the flag once at the end. Both public functions therefore decode into a
 * local record and hand over its contents only after that test passes.
 */
#include "data/params/A6ModSources.h"
#include "data/sysex/A6ProgramDumpMappings.h"

#include "data/params/A6Parameters.h"
#include "data/sysex/A6ProgramDumpReader.h"
#include "data/sysex/A6Sysex.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace A6ProgramDumpMappings
{
// The tab name is a C string pointer, so a defaulted comparison would compare addresses; strcmp
// makes equal text at different addresses count as equal.
bool ModPanelState::operator== (const ModPanelState& other) const
{
    return std::strcmp (tabName, other.tabName) == 0 && enabled == other.enabled &&
           sourceCategory == other.sourceCategory && sourceType == other.sourceType &&
           destination == other.destination && level == other.level && offset == other.offset;
}

// Trace texts take part, so two records with equal values but different stored words in a trace
// are unequal. The control lists are compared in order.
bool AppliedProgramControls::operator== (const AppliedProgramControls& other) const
{
    // The curve codes are compared even when hasEnvelopeStageCurveIds is false on both sides, so
    // codes left in an unflagged record still matter.
    for (int e = 0; e < envelopeCount; ++e)
        for (int s = 0; s < envelopeStageSlotCount; ++s)
            if (envelopeStageCurveIds[e][s] != other.envelopeStageCurveIds[e][s])
                return false;

    return osc1Semitone == other.osc1Semitone && osc1Cents == other.osc1Cents && osc1Fine == other.osc1Fine &&
           controls == other.controls && interfaceValues == other.interfaceValues &&
           modPanelStates == other.modPanelStates && hasEnvelopeStageCurveIds == other.hasEnvelopeStageCurveIds &&
           patchTrace == other.patchTrace && oscillator2Trace == other.oscillator2Trace &&
           performanceTrace == other.performanceTrace && filterTrace == other.filterTrace &&
           envelopeTrace == other.envelopeTrace && lfoTrace == other.lfoTrace && effectsTrace == other.effectsTrace;
}

namespace detail
{
namespace
{
// The leading space separates items, so traces can be joined by plain appending, as
// addEnvelopeControlsFromChart does.
void traceItem (std::ostream& trace, std::string_view id, int value) { trace << ' ' << id << '=' << value; }
} // namespace

int modSourceCodeToRaw (int code)
{
    return A6ModSources::getSynthRawForSourceCode (code);
}

bool ProgramPayloadReader::inside (int offset, int count)
{
    // The sign test must come before the casts: offset -1 with count 1 would wrap round to 0 as
    // size_t and pass the size test.
    if (offset >= 0 && static_cast<size_t> (offset) + static_cast<size_t> (count) <= payload.size())
        return true;
    // Nothing here clears the flag again, so one bad read marks the whole decode as failed,
    // however many later reads succeed.
    failed = true;
    return false;
}

int ProgramPayloadReader::byte (int offset) { return inside (offset, 1) ? payload[static_cast<size_t> (offset)] : 0; }

// Going through uint8_t to int8_t applies the sign: a stored 255 becomes -1 and 128 becomes -128.
int ProgramPayloadReader::signedByte (int offset) { return static_cast<int8_t> (static_cast<uint8_t> (byte (offset))); }

int ProgramPayloadReader::word (int offset)
{
    if (!inside (offset, 2))
        return 0;
    // The high byte comes first: bytes 1 and 2 give 258.
    const auto at = static_cast<size_t> (offset);
    return (payload[at] << 8) | payload[at + 1];
}

int ProgramPayloadReader::signedWord (int offset)
{
    return static_cast<int16_t> (static_cast<uint16_t> (word (offset)));
}

int ProgramPayloadReader::smallValue (int offset)
{
    // Out of range gives -1 here, not the 0 that byte and word return, and also sets the failure
    // flag.
    if (!inside (offset, 2))
        return -1;
    return A6Sysex::readSmallUnsignedShort (payload, static_cast<size_t> (offset));
}

int ProgramPayloadReader::addRaw (std::string_view id, int raw)
{
    // An id without a table row is still recorded, but unclamped. The clamped value is returned so
    // that traces show what was recorded, not what was asked for.
    if (const auto* row = findA6ParameterById (id))
        raw = clampA6ParameterRaw (*row, raw);
    out.controls.push_back ({std::string (id), false, raw});
    return raw;
}

int ProgramPayloadReader::addDisplay (std::string_view id, int value)
{
    if (const auto* row = findA6ParameterById (id))
    {
        // Rounding the limits inwards keeps the clamped integer inside a fractional display range:
        // limits -2.5 and 2.5 allow -2 to 2. Taking min and max first copes with rows whose
        // display runs downwards.
        const auto low = static_cast<int> (std::ceil (std::min (row->displayMin, row->displayMax)));
        const auto high = static_cast<int> (std::floor (std::max (row->displayMin, row->displayMax)));
        value = std::clamp (value, low, high);
    }
    out.controls.push_back ({std::string (id), true, value});
    return value;
}

void ProgramPayloadReader::addInterface (int nrpn, int value, InterfaceValueKind kind, int index)
{
    out.interfaceValues.push_back ({nrpn, value, kind, index});
}

int ProgramPayloadReader::asicValue (int offset)
{
    // A word of 32768 is full scale and larger ones saturate there. 32768 gives 4095, and 8192
    // gives 1023.75 before rounding.
    return roundClamped (std::min (word (offset), 32768) * 4095.0 / 32768.0);
}

int ProgramPayloadReader::asic (std::ostream& trace, std::string_view id, int offset)
{
    const auto w = word (offset);
    const auto v = addRaw (id, asicValue (offset));
    traceItem (trace, id, v);
    trace << "(asic " << w << " offset " << offset << ')';
    return v;
}

int ProgramPayloadReader::unsignedWord (std::ostream& trace, std::string_view id, int offset)
{
    const auto w = word (offset);
    const auto v = addRaw (id, unsignedWordToRaw (w));
    traceItem (trace, id, v);
    trace << "(unsigned " << w << " offset " << offset << ')';
    return v;
}

int ProgramPayloadReader::unsigned14 (std::ostream& trace, std::string_view id, int offset)
{
    const auto w = word (offset);
    // Full scale is 16383 here, so the same word gives about twice the raw value that asicValue
    // would.
    const auto v = addRaw (id, roundClamped (std::min (w, 16383) * 4095.0 / 16383.0));
    traceItem (trace, id, v);
    trace << "(unsigned14 " << w << " offset " << offset << ')';
    return v;
}

int ProgramPayloadReader::signedPercent (std::ostream& trace, std::string_view id, int offset)
{
    const auto s = signedWord (offset);
    // The signed word is a fraction of 32768: 16384 gives 50 percent and -32768 gives -100.
    const auto v = addDisplay (id, roundToIntHalfAwayFromZero (s * 100.0 / 32768.0));
    traceItem (trace, id, v);
    trace << "(signed " << s << " offset " << offset << ')';
    return v;
}

int ProgramPayloadReader::signedDisplay (std::ostream& trace, std::string_view id, int offset)
{
    const auto v = addDisplay (id, signedWord (offset));
    traceItem (trace, id, v);
    trace << "(offset " << offset << ')';
    return v;
}

int ProgramPayloadReader::signedByteDisplay (std::ostream& trace, std::string_view id, int offset)
{
    const auto v = addDisplay (id, signedByte (offset));
    traceItem (trace, id, v);
    trace << "(signed byte offset " << offset << ')';
    return v;
}

int ProgramPayloadReader::unsignedDisplay (std::ostream& trace, std::string_view id, int offset)
{
    const auto v = addDisplay (id, word (offset));
    traceItem (trace, id, v);
    trace << "(offset " << offset << ')';
    return v;
}

int ProgramPayloadReader::byteRange (std::ostream& trace, std::string_view id, int offset, int maximum)
{
    const auto b = byte (offset);
    // The maximum must be above zero because it is the divisor. Stored bytes above it count as
    // full scale, while the trace keeps the stored byte.
    const auto v = addRaw (id, roundClamped (std::min (b, maximum) * 4095.0 / maximum));
    traceItem (trace, id, v);
    trace << "(byte " << b << " offset " << offset << ')';
    return v;
}

int ProgramPayloadReader::bits (std::ostream& trace, std::string_view id, int offset, int shift, int count)
{
    // The count must be at least 1, or the mask used as divisor would be zero. Byte 20 with shift
    // 2 and count 3 gives field 5, and 5 * 4095 / 7 is 2925.
    const auto mask = (1 << count) - 1;
    const auto field = (byte (offset) >> shift) & mask;
    const auto v = addRaw (id, roundClamped (field * 4095.0 / mask));
    traceItem (trace, id, v);
    trace << "(bits " << field << " offset " << offset << ':' << shift << '+' << count << ')';
    return v;
}

void ProgramPayloadReader::invertedEnable (std::ostream& trace, std::string_view id, int nrpn, int offset)
{
    const auto b = byte (offset);
    // The stored sense is reversed: byte 0 means on, and any other value means off. The result
    // goes out by NRPN, and the id appears only in the trace.
    const auto v = flagToRaw (b == 0);
    addInterface (nrpn, v);
    traceItem (trace, id, v);
    trace << "(stored " << b << " offset " << offset << ')';
}
} // namespace detail

bool extractAppliedProgramControls (const uint8_t* message, int length, AppliedProgramControls& out)
{
    // Clearing first means every failing return below leaves the caller with an empty record, not
    // the result of an earlier call.
    out = AppliedProgramControls{};

    const auto payload = A6Sysex::unpackProgramDumpPayload (message, length);
    if (payload.empty())
        return false;

    AppliedProgramControls decoded;
    decoded.controls.reserve (a6Parameters.size());
    decoded.interfaceValues.reserve (64);
    detail::ProgramPayloadReader reader (payload, decoded);

    // These three fields keep the stored numbers unclamped, while the control entries added from
    // them are limited to their rows' display ranges, so the two can differ.
    decoded.osc1Semitone = reader.signedWord (958);
    decoded.osc1Cents = reader.signedWord (960);
    decoded.osc1Fine = reader.signedWord (962);
    reader.addDisplay ("osc1.semitone", decoded.osc1Semitone);
    reader.addDisplay ("osc1.cents", decoded.osc1Cents);
    reader.addDisplay ("osc1.fine", decoded.osc1Fine);

    detail::decodeOscillator1Section (reader);
    detail::decodeOscillator2Section (reader);
    detail::decodePerformanceSection (reader);
    detail::decodeFilterSection (reader);
    detail::decodeEnvelopeSection (reader);
    detail::decodeLfoSection (reader);
    detail::decodeVoiceEffectsSection (reader);

    // Placeholders from failed reads may already be among the decoded values, so this test has to
    // come after the last section and before the move.
    if (reader.hasFailed())
        return false;

    out = std::move (decoded);
    return true;
}

bool addEnvelopeControlsFromChart (const std::vector<uint8_t>& payload, int envelopeIndex, AppliedProgramControls& out)
{
    if (envelopeIndex < 0 || envelopeIndex >= envelopeCount)
        return false;

    // The scratch record keeps a partly decoded envelope away from the caller's data, which may
    // already hold other envelopes.
    AppliedProgramControls decoded;
    detail::ProgramPayloadReader reader (payload, decoded);
    detail::decodeEnvelope (reader, envelopeIndex);
    if (reader.hasFailed())
        return false;

    out.controls.insert (out.controls.end(), decoded.controls.begin(), decoded.controls.end());
    // Only this envelope's row is copied, so codes filled by earlier calls for other envelopes
    // survive. Controls and trace are appended, so a second call for the same envelope adds its
    // entries twice.
    std::copy (std::begin (decoded.envelopeStageCurveIds[envelopeIndex]),
               std::end (decoded.envelopeStageCurveIds[envelopeIndex]),
               std::begin (out.envelopeStageCurveIds[envelopeIndex]));
    out.hasEnvelopeStageCurveIds = true;
    out.envelopeTrace += decoded.envelopeTrace;
    return true;
}
} // namespace A6ProgramDumpMappings
