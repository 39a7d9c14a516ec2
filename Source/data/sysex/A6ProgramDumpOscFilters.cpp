/*
 * Decodes the oscillator, modulation, mixer and filter settings by reading fixed payload offsets
 * and adding one control or interface value per setting. The three section functions do not use
 * each other's results; they share just the reader, which collects values and remembers failed
 * reads. Each section builds its trace in a local stream and stores it in its own field of the
 * record at the end. Selector bytes are masked before they index a table, so the mask widths and
 * table sizes have to agree.
 */
#include "data/params/A6SourceSelectors.h"
#include "data/sysex/A6ProgramDumpReader.h"

#include <array>

// Oscillators 1 and 2, their modulation and the filters. Most of these come
// from the ASIC control words the synth computes for a program's initial
// condition (bytes 18..105) and from the wave switch bytes 111..115.
namespace A6ProgramDumpMappings::detail
{
namespace
{
// Bit 0 alone decides: a byte of 2 reads as off. The returned value has passed through addRaw's
// clamp, so the row's own limit has to admit 4096.
int envelopeToPitchEnable (ProgramPayloadReader& reader, const char* id, int offset)
{
    // The enable rows run to 4096 so that "on" stays distinct from a full-scale 4095.
    return reader.addRaw (id, (reader.byte (offset) & 0x01) != 0 ? 4096 : 0);
}

// A wave that the synth can invert: the first bit selects the positive wave,
// the second the negative one; the positive one wins when both are set.
int twoBitWave (int switches, int positiveBit, int negativeBit)
{
    // With bits 6 and 7, switch bytes 0x40 and 0xC0 both give 1, 0x80 gives 2, and neither bit
    // gives 0.
    if ((switches & (1 << positiveBit)) != 0)
        return 1;
    return (switches & (1 << negativeBit)) != 0 ? 2 : 0;
}
} // namespace

void decodeOscillator1Section (ProgramPayloadReader& reader)
{
    std::ostringstream trace;
    // One switch byte carries sine, triangle and both saw polarities for oscillator 1; oscillator
    // 2 uses byte 114 with a different bit layout.
    const auto switches = reader.byte (115);
    const auto squareWord = reader.word (86);

    const auto sine = reader.addRaw ("osc1.sine", (switches >> 4) & 1);
    const auto triangle = reader.addRaw ("osc1.triangle", (switches >> 5) & 1);
    const auto saw = reader.addRaw ("osc1.saw", twoBitWave (switches, 6, 7));
    // The square wave is taken from its level word, not from a switch bit: any nonzero level
    // counts as on. The same word 86 is decoded again below as osc1.env1level.
    const auto square = reader.addRaw ("osc1.square", squareWord != 0 ? 1 : 0);
    trace << " osc1.sine=" << sine << "(switch 115:4)"
          << " osc1.triangle=" << triangle << "(switch 115:5)"
          << " osc1.saw=" << saw << "(switch 115:6/7)"
          << " osc1.square=" << square << "(asic " << squareWord << " offset 86)";

    reader.asic (trace, "prefilter.osc1", 94);
    reader.asic (trace, "prefilter.subosc1", 84);
    reader.asic (trace, "prefilter.ringmod", 96);
    reader.asic (trace, "prefilter.noiseext", 18);
    reader.asic (trace, "prefilter.osc2", 98);
    reader.asic (trace, "prefilter.subosc2", 88);

    // The mask keeps the index within 0 to 3, so the table needs at least four entries. A read
    // past the payload returns 0 and still gives a valid index.
    const auto source = reader.addRaw ("osc.nzext.source",
                                       A6SourceSelectors::nzextSourceRaws[static_cast<size_t> (reader.byte (111) & 3)]);
    trace << " osc.nzext.source=" << source << "(bits 111:0-1)";

    // Words 20, 42 and 60 each feed two controls, one under osc2toosc1 and one under osc.nzext.
    // Both are filled whichever source was selected above, so a changed offset has to be changed
    // in both places.
    reader.asic (trace, "osc2toosc1.linfm", 20);
    reader.asic (trace, "osc2toosc1.expfm", 42);
    reader.asic (trace, "osc2toosc1.pwm", 60);
    reader.asic (trace, "osc.nzext.osc1linfm", 20);
    reader.asic (trace, "osc.nzext.osc1expfm", 42);
    reader.asic (trace, "osc.nzext.osc1pwm", 60);
    reader.asic (trace, "osc.nzext.osc2expfm", 62);
    reader.asic (trace, "osc.nzext.osc2pwm", 64);
    reader.unsignedWord (trace, "osc1.pwm", 76);
    reader.unsignedWord (trace, "osc2.pwm", 78);
    // These level words reach full scale at 16383, unlike the ASIC words above: 16383 gives 4095
    // here but only about 2047 through asic.
    reader.unsigned14 (trace, "osc1.env1level", 86);
    reader.unsigned14 (trace, "osc2.env1level", 90);

    // The enable helper writes no trace, so its result is kept and traced after the amounts. Trace
    // order therefore differs from the order of the control entries.
    const auto osc1PitchEnable = envelopeToPitchEnable (reader, "osc1.env1pitch.enable", 605);
    reader.signedPercent (trace, "osc1.env1pitch.amount", 596);
    reader.signedPercent (trace, "osc1.env1pitch.offset", 598);
    const auto osc2PitchEnable = envelopeToPitchEnable (reader, "osc2.env1pitch.enable", 621);
    reader.signedPercent (trace, "osc2.env1pitch.amount", 612);
    reader.signedPercent (trace, "osc2.env1pitch.offset", 614);
    trace << " osc1.env1pitch.enable=" << osc1PitchEnable << "(bit 605:0)"
          << " osc2.env1pitch.enable=" << osc2PitchEnable << "(bit 621:0)";

    reader.record().patchTrace = trace.str();
}

void decodeOscillator2Section (ProgramPayloadReader& reader)
{
    std::ostringstream trace;
    reader.signedDisplay (trace, "osc2.semitone", 964);
    reader.signedDisplay (trace, "osc2.cents", 966);
    reader.signedDisplay (trace, "osc2.fine", 968);

    const auto switches = reader.byte (114);
    const auto squareWord = reader.word (90);
    const auto syncBits = switches & 3;
    // Two bits hold four codes but the control has three positions: 0 and 1 pass through, while 2
    // and 3 both become 2.
    const auto sync = reader.addRaw ("osc2.sync", syncBits < 2 ? syncBits : 2);
    // Either of bits 2 and 3 turns the sine on, and the control does not tell them apart, unlike
    // the saw with its two polarities.
    const auto sine = reader.addRaw ("osc2.sine", (switches & 0x0C) != 0 ? 1 : 0);
    const auto triangle = reader.addRaw ("osc2.triangle", (switches >> 4) & 1);
    const auto saw = reader.addRaw ("osc2.saw", twoBitWave (switches, 5, 6));
    // As for oscillator 1, a nonzero level word means on; word 90 also supplies osc2.env1level in
    // the oscillator 1 section.
    const auto square = reader.addRaw ("osc2.square", squareWord != 0 ? 1 : 0);

    trace << " osc2.sync=" << sync << "(switch 114:0-1)"
          << " osc2.sine=" << sine << "(switch 114:2/3)"
          << " osc2.triangle=" << triangle << "(switch 114:4)"
          << " osc2.saw=" << saw << "(switch 114:5/6)"
          << " osc2.square=" << square << "(asic " << squareWord << " offset 90)"
          << " osc2.wave-src=[111:" << reader.byte (111) << " 113:" << reader.byte (113) << " 114:" << switches
          << " 115:" << reader.byte (115) << ']';

    reader.record().oscillator2Trace = trace.str();
}

void decodeFilterSection (ProgramPayloadReader& reader)
{
    std::ostringstream trace;
    reader.unsignedWord (trace, "filter1.frequency", 22);
    reader.unsignedWord (trace, "filter2.frequency", 24);
    reader.asic (trace, "filter1.resonance", 26);
    reader.asic (trace, "filter2.resonance", 28);
    reader.asic (trace, "filter1.env2amount", 30);
    // Key tracking is signed, so it is recorded in display percent, whereas the frequencies and
    // resonances above are recorded as raw values.
    reader.signedPercent (trace, "filter1.keytrack", 1796);
    reader.signedPercent (trace, "filter2.keytrack", 1798);
    reader.asic (trace, "postfilter.osc2", 32);
    reader.asic (trace, "postfilter.subosc2", 34);
    reader.asic (trace, "postfilter.osc1", 36);
    reader.asic (trace, "postfilter.ringmod", 92);

    // The flag bytes of mod route blocks 13..24: a route whose flags are all
    // clear is the one the panel shows as enabled.
    struct ModEnable
    {
        // Used for the trace text only; the recorded value is addressed by the NRPN.
        const char* id;
        int nrpn;
        int offset;
    };
    // The flag offsets rise by 16 from row to row, but the NRPNs do not follow one direction: they
    // fall within each filter group and rise within the postfilter group. Both columns are
    // therefore written out instead of computed.
    static constexpr std::array<ModEnable, 12> modEnables{{
        {"filter1.mod1.enable", 2319, 333},
        {"filter1.mod2.enable", 2318, 349},
        {"filter1.mod3.enable", 2317, 365},
        {"filter2.mod1.enable", 2447, 381},
        {"filter2.mod2.enable", 2446, 397},
        {"filter2.mod3.enable", 2445, 413},
        {"postfilter.f1lp.mod.enable", 2579, 429},
        {"postfilter.f1hp.mod.enable", 2580, 445},
        {"postfilter.f1bp.mod.enable", 2581, 461},
        {"postfilter.prefilter.mod.enable", 2582, 477},
        {"postfilter.f2lp.mod.enable", 2583, 493},
        {"postfilter.source.mod.enable", 2584, 509},
    }};
    for (const auto& enable : modEnables)
        reader.invertedEnable (trace, enable.id, enable.nrpn, enable.offset);

    // The full byte is kept for the trace, while two bits select the input: a stored 6 gives index
    // 2. The table needs at least four entries.
    const auto inputByte = reader.byte (124);
    const auto input = inputByte & 3;
    const auto inputValue = A6SourceSelectors::filter2InputRaws[static_cast<size_t> (input)];
    reader.addInterface (2465, inputValue);
    trace << " filter2.input=" << inputValue << "(input index " << input << " byte value " << inputByte << " byte 124)";

    const auto sourceByte = reader.byte (123);
    const auto source = sourceByte & 7;
    // Three bits can hold 0 to 7, but only 0 to 4 are looked up. A stored 13 gives index 5, so no
    // value is added for NRPN 2182 and the trace says it was skipped.
    if (source > 4)
    {
        trace << " noiseext.source skipped";
    }
    else
    {
        const auto sourceValue = A6SourceSelectors::noiseExtSourceRaws[static_cast<size_t> (source)];
        reader.addInterface (2182, sourceValue);
        trace << " noiseext.source=" << sourceValue;
    }
    // Completes the trace item begun in either branch above, so a skipped source still shows the
    // byte that caused it.
    trace << "(source index " << source << " byte value " << sourceByte << " byte 123)";

    // All eight values of the three-bit mask are looked up, so this table needs at least eight
    // entries. Unlike the two selectors above, the result is recorded as a control with a
    // parameter id.
    const auto mask = reader.byte (113) & 7;
    const auto noise =
        reader.addRaw ("postfilter.noiseext", A6SourceSelectors::postFilterSourceRaws[static_cast<size_t> (mask)]);
    trace << " postfilter.noiseext=" << noise << "(source mask " << mask << " byte 113)";

    reader.record().filterTrace = trace.str();
}
} // namespace A6ProgramDumpMappings::detail
