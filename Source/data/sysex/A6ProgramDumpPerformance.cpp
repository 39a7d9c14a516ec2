/*
 * Converts the stored performance settings into panel values, which for tempi, arpeggiator gate
 * and portamento means inverting a display curve. Periods become BPM first and then raw values, by
 * measured points where one matches and by a fit or interpolation between them. The helpers are
 * pure functions of their arguments and return a raw value. The section function does the reading,
 * records the results through the reader and writes stored and converted numbers side by side into
 * one trace.
 */
#include "data/params/A6PanelValueRules.h"
#include "data/sysex/A6ProgramDumpReader.h"
#include "data/params/A6ValueCurves.h"

#include <algorithm>
#include <array>

// The performance page: clock and arpeggiator tempi (stored as periods), the
// arpeggiator, portamento, wheels and the keyboard mode.
namespace A6ProgramDumpMappings::detail
{
namespace
{
constexpr double tempoMinimumBpm = 0.458;
constexpr double tempoMaximumBpm = 500.0;
constexpr int tempoMaximumRaw = 3654; // the first raw value at which the synth shows 500 BPM

// The synth's tempo display as a rational fit over the raw range; used between
// the measured points of tempoCurve.
double tempoFit (int raw)
{
    // From raw 3654 upwards the fit is bypassed, so the upper end of the search in
    // tempoPeriodToRaw is exactly 500 BPM.
    if (raw > tempoMaximumRaw - 1)
        return tempoMaximumBpm;

    const auto x = raw / 4095.0;
    const auto p = ((((((-4908.241148 * x + 12736.85839) * x - 13041.55239) * x + 6577.46708) * x - 1742.439173) * x +
                     293.2258767) *
                        x +
                    0.8063299242);
    // The denominator is tested before the division because a value near zero would make the
    // quotient meaningless. At raw 0 it is 1, so the result is the numerator's constant, about
    // 0.806 BPM.
    const auto q = ((0.8887999599 * x - 1.787418531) * x - 0.2156774653) * x + 1.0;
    if (std::abs (q) < 1.0e-6)
        return tempoMaximumBpm;
    return std::max (std::min (p / q, tempoMaximumBpm), tempoMinimumBpm);
}

int tempoPeriodToRaw (int period)
{
    // Zero has no tempo and would divide by zero below, so it is mapped to the top raw value.
    if (period == 0)
        return 4095;

    // A period of 250 gives 120 BPM. Periods of 60 or less end at 500 BPM, and the longest word,
    // 65535, comes to about 0.4578 and is lifted to 0.458.
    const auto bpm = std::clamp (30000.0 / period, tempoMinimumBpm, tempoMaximumBpm);
    const auto& curve = A6ProgramDumpMappings::tempoCurve;
    // The last point (4095) repeats 500 BPM; 500 must give the first raw value that shows it.
    for (size_t i = 0; i + 1 < curve.size(); ++i)
        if (std::abs (curve[i].display - bpm) <= 0.0005)
            return curve[i].raw;

    // Bisects for the lowest raw value whose fitted tempo reaches the target, which relies on the
    // fit rising with raw. The 3655 candidates need at most 12 halvings, so the limit of 16 steps
    // does not cut the search short.
    int low = 0;
    int high = tempoMaximumRaw;
    for (int step = 0; step < 16 && low < high; ++step)
    {
        const auto mid = (low + high) / 2;
        if (bpm > tempoFit (mid))
            low = mid + 1;
        else
            high = mid;
    }

    // The search ends at or above the target, so the raw value just below may be closer. On a tie
    // the upper one is kept, and at 0 both candidates are the same.
    const auto nearest = std::clamp (low, 0, tempoMaximumRaw);
    const auto below = std::max (nearest - 1, 0);
    return std::abs (tempoFit (below) - bpm) < std::abs (tempoFit (nearest) - bpm) ? below : nearest;
}

// Exact measured point first, then the first neighbouring pair that encloses
// the value. The decoder's arpeggiator length table is not monotonic near its
// end, so enclosure is tested in both directions.
template <typename Table>
int exactThenSegment (const Table& curve, double value, double lowest)
{
    // Points are tried in table order, so the first of several with the same display value wins.
    for (const auto& point : curve)
        if (std::abs (point.display - value) <= 0.0005)
            return point.raw;

    // Tested after the exact points, so a table point lying at the lowest value still supplies its
    // own raw value.
    if (value <= lowest)
        return 0;

    for (size_t i = 1; i < curve.size(); ++i)
    {
        const auto& a = curve[i - 1];
        const auto& b = curve[i];
        // A flat pair would divide by zero in the interpolation.
        if (std::abs (b.display - a.display) < 1.0e-6)
            continue;
        // Linear between the two points: for raw 100 at 10 and raw 200 at 20, a value of 15 gives
        // 150. The formula also holds when the display values fall along the pair.
        if (value >= std::min (a.display, b.display) && value <= std::max (a.display, b.display))
            return roundClamped (a.raw + (b.raw - a.raw) * (value - a.display) / (b.display - a.display));
    }
    // Reached when the value is above the lowest but no pair encloses it; it then counts as full
    // scale.
    return 4095;
}

int portamentoMillisecondsToRaw (int milliseconds)
{
    // Zero needs its own case: the logarithm below is floored at 10 ms, so 1 to 10 ms all give raw
    // 1 and 0 would too.
    if (milliseconds == 0)
        return 0;
    // Logarithmic from raw 1 at 10 ms to 4095 at 32.77 s; 8.0946... is ln 3277.
    const auto seconds = std::min (milliseconds / 1000.0, 32.77);
    // For 100 ms the ratio is 10, and ln 10 / 8.0947 * 4094 + 1 is about 1165.6 before rounding.
    // Times from 32770 ms upwards give 4095.
    return roundClamped (std::log (std::max (seconds, 0.01) / 0.01) / 8.094683648698815 * 4094.0 + 1.0);
}

int wheelCurveValue (int stored)
{
    // Clamping comes before the conversion, so a stored byte above 8 is treated as curve 8.
    return A6PanelValueRules::envelopeCurveRaw (std::clamp (stored, 0, 8));
}

// 4800 cents, four octaves, is full scale: 1200 cents gives 1023.75 before rounding.
int wheelRangeToRaw (int cents) { return roundClamped (std::min (cents, 4800) * 4095.0 / 4800.0); }
} // namespace

void decodePerformanceSection (ProgramPayloadReader& reader)
{
    std::ostringstream trace;

    const auto clockPeriod = reader.word (1568);
    const auto tempo = reader.addRaw ("performance.tempo", tempoPeriodToRaw (clockPeriod));
    trace << " performance.tempo=" << tempo << "(period " << clockPeriod << " offset 1568)";

    const auto arpPeriod = reader.word (1736);
    // Preset for a stored period of 0, which must not reach the division. Other periods use a
    // wider range than the clock tempo: 50 gives 600 BPM here, where the clock would stop at 500.
    auto arpRaw = 4095;
    if (arpPeriod != 0)
        arpRaw = exactThenSegment (A6ProgramDumpMappings::arpLocalBpmCurve,
                                   std::clamp (30000.0 / arpPeriod, 0.46, 600.0), 0.46);
    const auto arpTempo = reader.addRaw ("performance.arp.localbpm", arpRaw);
    trace << " performance.arp.localbpm=" << arpTempo << "(period " << arpPeriod << " offset 1736)";

    // The gate is capped at 100 before the table lookup, and the trace shows the capped number,
    // not the stored one.
    const auto gate = std::min (reader.word (1746), 100);
    const auto length =
        reader.addRaw ("performance.arp.length", exactThenSegment (A6ProgramDumpMappings::arpLengthCurve, gate, 0.0));
    trace << " performance.arp.length=" << length << "(gate " << gate << " offset 1746)";

    reader.signedByteDisplay (trace, "performance.arp.progressor", 1751);
    reader.signedByteDisplay (trace, "performance.arp.progmax", 1752);
    reader.signedByteDisplay (trace, "performance.arp.progmin", 1753);
    reader.signedByteDisplay (trace, "performance.arp.octave", 1755);

    // The program stores one portamento; the upper and lower controls both show it.
    const auto milliseconds = reader.word (1776);
    // Converted once, but each addRaw call clamps to its own row, so the two returned values are
    // traced separately.
    const auto portamento = portamentoMillisecondsToRaw (milliseconds);
    const auto upperTime = reader.addRaw ("performance.portamento.time", portamento);
    const auto lowerTime = reader.addRaw ("performance.lowerportamento.time", portamento);
    trace << " performance.portamento.time=" << upperTime << " performance.lowerportamento.time=" << lowerTime
          << "(milliseconds " << milliseconds << " offset 1776)";

    // One signed byte sets both offsets; 0xF6, for example, gives -10 before the display limits
    // apply.
    const auto portamentoOffset = reader.signedByte (1785);
    const auto upperOffset = reader.addDisplay ("performance.portamento.offset", portamentoOffset);
    const auto lowerOffset = reader.addDisplay ("performance.lowerportamento.offset", portamentoOffset);
    trace << " performance.portamento.offset=" << upperOffset << " performance.lowerportamento.offset=" << lowerOffset
          << "(signed byte offset 1785)";

    const auto topCents = reader.word (1808);
    const auto bottomCents = reader.word (1810);
    const auto topRange = reader.addRaw ("performance.wheel.toprange", wheelRangeToRaw (topCents));
    const auto bottomRange = reader.addRaw ("performance.wheel.bottomrange", wheelRangeToRaw (bottomCents));
    reader.unsignedWord (trace, "performance.wheel.scale", 1832);

    // The stored curve bytes are kept apart from the converted values so the trace can show a byte
    // that was clamped.
    const auto topCurveByte = reader.byte (1813);
    const auto bottomCurveByte = reader.byte (1814);
    const auto maskByte = reader.byte (1812);
    const auto modWheelCurveByte = reader.byte (1834);
    const auto topCurve = wheelCurveValue (topCurveByte);
    const auto bottomCurve = wheelCurveValue (bottomCurveByte);
    // Bits 0 and 1 are independent: a mask of 2 leaves oscillator 1 off and oscillator 2 on. They
    // are sent as plain 0 or 1, without the flagToRaw step used for the inverted route enables.
    const auto wheelToOsc1 = maskByte & 1;
    const auto wheelToOsc2 = (maskByte >> 1) & 1;
    const auto modWheelCurve = wheelCurveValue (modWheelCurveByte);
    reader.addInterface (3842, topCurve);
    reader.addInterface (3844, bottomCurve);
    reader.addInterface (3845, wheelToOsc1);
    reader.addInterface (3846, wheelToOsc2);
    reader.addInterface (4098, modWheelCurve);
    trace << " performance.wheel.toprange=" << topRange << "(cents " << topCents << " offset 1808)"
          << " performance.wheel.bottomrange=" << bottomRange << "(cents " << bottomCents << " offset 1810)"
          << " performance.wheel.topcurve=" << topCurve << "(curve " << topCurveByte << " offset 1813)"
          << " performance.wheel.bottomcurve=" << bottomCurve << "(curve " << bottomCurveByte << " offset 1814)"
          << " performance.wheel.osc1=" << wheelToOsc1 << " performance.wheel.osc2=" << wheelToOsc2 << "(mask "
          << maskByte << " offset 1812)"
          << " performance.modwheel.curve=" << modWheelCurve << "(curve " << modWheelCurveByte << " offset 1834)";

    // The low four bits hold the count less one, so 0 to 15 become 1 to 16; the upper bits are
    // ignored.
    const auto voiceBits = reader.byte (1939) & 0x0F;
    const auto monovox = reader.addDisplay ("performance.monovox", voiceBits + 1);
    trace << " performance.monovox=" << monovox << "(bits " << voiceBits << " offset 1939:0-3)";

    // Only the upper end is limited here; a stored 0 is left to the display range check in
    // addDisplay.
    const auto unison = reader.addDisplay ("performance.unisonx", std::min (reader.byte (1941), 16));
    trace << " performance.unisonx=" << unison << "(offset 1941)";

    const auto detune = reader.addDisplay ("performance.detune", std::min (reader.byte (1942), 100));
    trace << " performance.detune=" << detune << "(offset 1942)";

    // Transpose is a global setting of the synth; a program never carries one.
    reader.addDisplay ("performance.transpose", 0);
    // The zero is recorded like any other control, so a decoded program carries a transpose entry
    // even though no byte was read for it.
    trace << " performance.transpose=0(global neutral default; not present in Program Data Format)";

    reader.record().performanceTrace = trace.str();
}
} // namespace A6ProgramDumpMappings::detail
