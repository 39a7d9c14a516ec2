/*
 * Decodes the three LFOs, their modulation tabs and the sample-and-hold generator into control
 * values, tab states and one shared trace. decodeLfoSection walks a layout table that tells
 * decodeLfo where each LFO's settings sit, then decodes sample and hold from fixed offsets. Small
 * helpers handle the recurring chart words: switches, trigger types and period sizes, the last two
 * accepting either a compact code or a full value. Rates are stored as periods, so they are
 * inverted and limited before conversion.
 */
#include "data/params/A6LfoValues.h"
#include "data/params/A6ModSources.h"
#include "data/params/A6StepSizes.h"
#include "data/params/A6ValueCurves.h"
#include "data/sysex/A6ProgramDumpReader.h"

#include <algorithm>
#include <array>
#include <string>

// The three LFOs with their modulation tabs, and the sample-and-hold generator.
// Some of their settings live in the LFO blocks (1116..1271); the rest are in
// the chart of NRPN words, where NRPN n sits at payload offset 2n - 1650.
namespace A6ProgramDumpMappings::detail
{
namespace
{
// NRPN 1035 gives 2 * 1035 - 1650 = 420. Numbers below 825 would give a negative offset.
constexpr int chartOffset (int nrpn)
{
    return 2 * nrpn - 1650;
}

// Where one LFO's settings are found. Fields ending in Nrpn go through chartOffset, whereas block,
// syncSourceOffset and delayOffset are payload offsets already; mixing the two kinds would read
// the wrong word.
struct LfoLayout
{
    const char* prefix;
    const char* tabName;
    int block;
    int enableNrpn;
    int triggerSourceNrpn;
    int triggerTypeNrpn;
    int startsOnNrpn;
    int periodSizeNrpn;
    int syncSourceOffset;
    int delayOffset;
};

// From one LFO to the next the NRPNs rise by 128, the direct chart offsets by 256 and the blocks
// by 52, which gives a quick check on an edited row.
constexpr std::array<LfoLayout, 3> lfoLayouts { {
    { "lfo1.", "LFO 1 MOD", 1116, 1035, 1028, 1030, 1031, 1049, 446, 432 },
    { "lfo2.", "LFO 2 MOD", 1168, 1163, 1156, 1158, 1159, 1177, 702, 688 },
    { "lfo3.", "LFO 3 MOD", 1220, 1291, 1284, 1286, 1287, 1305, 958, 944 },
} };

// Menus 0 and 1 and those above 6 all give 1600. A negative menu would pass the size test and
// index out of range, so triggerType filters it out first.
int triggerTypeMenuToRaw (int menu)
{
    static constexpr std::array<int, 7> types { 1600, 1600, 800, 0, 4095, 3200, 2500 };
    return menu < static_cast<int> (types.size()) ? types[static_cast<size_t> (menu)] : 1600;
}

std::string join (const char* prefix, const char* name)
{
    return std::string (prefix) + name;
}

// A word other than 0 counts as on, so 1 and 4095 both switch the control on. The starts-on
// setting is decoded by the same rule.
void chartEnable (ProgramPayloadReader& reader, std::ostream& trace, const std::string& id, int nrpn)
{
    const auto offset = chartOffset (nrpn);
    const auto w = reader.word (offset);
    const auto v = reader.addRaw (id, flagToRaw (w != 0));
    trace << ' ' << id << '=' << v << "(asic " << w << " offset " << offset << ')';
}

void triggerType (ProgramPayloadReader& reader, std::ostream& trace, const std::string& id, int nrpn)
{
    const auto offset = chartOffset (nrpn);
    const auto menu = reader.smallValue (offset);
    // A negative result means the word holds no menu code; it is then decoded as an ordinary ASIC
    // value.
    if (menu < 0)
    {
        reader.asic (trace, id, offset);
        return;
    }
    const auto v = reader.addRaw (id, triggerTypeMenuToRaw (menu));
    trace << ' ' << id << '=' << v << "(menu " << menu << " offset " << offset << ')';
}

// Accepts two storage forms: a compact row number counted from 1, or a raw word.
void periodSize (ProgramPayloadReader& reader, std::ostream& trace, const std::string& id, int nrpn)
{
    const auto offset = chartOffset (nrpn);
    const auto compact = reader.smallValue (offset);
    // Compact 3 selects row 2. Zero has no row, so it goes down the raw path together with numbers
    // above the row count.
    if (compact >= 1 && compact <= A6StepSizes::count)
    {
        const auto v = reader.addRaw (id, A6StepSizes::rawForRow (compact - 1));
        trace << ' ' << id << '=' << v << "(compact " << compact << " offset " << offset << ')';
        return;
    }
    // A whole stored word; it can exceed the row's range and is clamped there.
    const auto w = reader.word (offset);
    const auto v = reader.addRaw (id, w);
    trace << ' ' << id << '=' << v << "(raw " << w << " offset " << offset << ')';
}

// Separate divisors make both ends exact: -32768 gives -100 and 32767 gives 100. With a single
// divisor one end would miss or overshoot.
double modPercent (int stored)
{
    return stored < 0 ? stored * 100.0 / 32768.0 : stored * 100.0 / 32767.0;
}

void decodeLfo (ProgramPayloadReader& reader, std::ostream& trace, const LfoLayout& lfo)
{
    const auto b = lfo.block;
    const auto id = [&lfo] (const char* name) { return join (lfo.prefix, name); };

    chartEnable (reader, trace, id ("enable"), lfo.enableNrpn);

    // A code in the block wins; the chart word is the fallback for programs
    // that leave the block's code unset.
    const auto sourceChart = chartOffset (lfo.triggerSourceNrpn);
    const auto code = reader.byte (b + 34);
    auto sourceRaw = 0;
    // Three steps: a block code of 1..79, else the chart word limited to 4095, else 0 when
    // smallValue rejects the chart word.
    if (code >= 1 && code <= 79)
        sourceRaw = modSourceCodeToRaw (code);
    else if (reader.smallValue (sourceChart) >= 0)
        sourceRaw = std::min (reader.word (sourceChart), 4095);
    const auto source = reader.addRaw (id ("triggersource"), sourceRaw);
    trace << ' ' << id ("triggersource") << '=' << source << "(programSource block " << b << " chart offset "
          << sourceChart << ')';

    triggerType (reader, trace, id ("triggertype"), lfo.triggerTypeNrpn);
    chartEnable (reader, trace, id ("startson"), lfo.startsOnNrpn);

    // High byte first, so mask 0x02 tests bit 1 of the byte at b + 9. For LFO 2 that is byte 1177,
    // which the sample-and-hold enable reads as well.
    const auto flags = reader.byte (b + 8) * 256 + reader.byte (b + 9);
    const auto freeRun = reader.addRaw (id ("freerun"), flagToRaw ((flags & 0x02) != 0));
    trace << ' ' << id ("freerun") << '=' << freeRun << "(flags " << flags << " offset " << b + 8 << ')';

    reader.asic (trace, id ("syncsource"), lfo.syncSourceOffset);
    periodSize (reader, trace, id ("periodsize"), lfo.periodSizeNrpn);
    reader.asic (trace, id ("delay"), lfo.delayOffset);

    const auto triggerLevelWord = reader.signedWord (b + 22);
    const auto triggerLevel = reader.addRaw (id ("triggerlevel"), signedWordToRaw (triggerLevelWord));
    trace << ' ' << id ("triggerlevel") << '=' << triggerLevel << "(value " << triggerLevelWord << " offset " << b + 22
          << ')';

    // Wave state. The rate is stored as a period: 500 / period Hz.
    const auto period = reader.word (b + 16);
    // Period 0 is given the top rate instead of a division by zero. Period 250 gives 2 Hz, periods
    // under 20 are held at 25 Hz, and the lower limit matches the longest period, 500 / 65535.
    const auto hz = std::clamp (period == 0 ? 25.0 : 500.0 / period, 0.0076295, 25.0);
    const auto rate = reader.addRaw (id ("rate"), roundClamped (A6LfoValues::rateHzToRaw (hz)));

    static constexpr std::array<int, 6> shapes { 0, 800, 1600, 2400, 3200, 4095 };
    // Four entries cover each value of the two-bit code, so no range check is needed; codes 2 and
    // 3 give the same raw value.
    static constexpr std::array<int, 4> polarities { 2050, 4095, 0, 0 };
    const auto shapeByte = reader.byte (b + 32);
    // Shape sits in bits 0-2 and polarity in bits 3-4. For 0x0A the shape mode is 2, raw 1600, and
    // the polarity code is 1, raw 4095.
    const auto shapeMode = shapeByte & 7;
    const auto polarityCode = (shapeByte >> 3) & 3;
    const auto phaseWord = reader.word (b + 12);
    const auto widthWord = reader.word (b + 30);
    // Read as signed, unlike phase, width and level, because the offset can lie on either side of
    // zero; its raw conversion must be the signed one too.
    const auto offsetWord = reader.signedWord (b + 20);
    const auto levelWord = reader.word (b + 14);

    // Three bits can hold 0..7 but there are six shapes, so modes 6 and 7 end up on the last one.
    const auto shape = reader.addRaw (id ("shape"), shapes[static_cast<size_t> (std::min (shapeMode, 5))]);
    const auto phase = reader.addRaw (id ("phase"), unsignedWordToRaw (phaseWord));
    const auto width = reader.addRaw (id ("wavewidth"), unsignedWordToRaw (widthWord));
    const auto offset = reader.addRaw (id ("offset"), signedWordToRaw (offsetWord));
    const auto polarity = reader.addRaw (id ("polarity"), polarities[static_cast<size_t> (polarityCode)]);
    const auto level = reader.addRaw (id ("level"), unsignedWordToRaw (levelWord));

    trace << ' ' << id ("rate") << '=' << rate << "(period " << period << " offset " << b + 16 << ')' << ' '
          << id ("shape") << '=' << shape << "(mode " << shapeMode << " offset " << b + 32 << ')' << ' ' << id ("phase")
          << '=' << phase << "(value " << phaseWord << " offset " << b + 12 << ')' << ' ' << id ("wavewidth") << '='
          << width << "(value " << widthWord << " offset " << b + 30 << ')' << ' ' << id ("offset") << '=' << offset
          << "(value " << offsetWord << " offset " << b + 20 << ')' << ' ' << id ("polarity") << '=' << polarity
          << "(bits " << polarityCode << " offset " << b + 32 << ')' << ' ' << id ("level") << '=' << level << "(value "
          << levelWord << " offset " << b + 14 << ')';

    ModPanelState tab;
    tab.tabName = lfo.tabName;
    const auto sourceCode = reader.byte (b + 36);
    // Codes 1..79 follow the synth's source order; any other code means none.
    const auto sourceRow = sourceCode >= 1 && sourceCode <= 79 ? sourceCode - 1 : 0;
    // Code 12 reads row 11. Codes 0 and 80 both read row 0, the row code 1 uses, so the table
    // needs at least 79 rows.
    const auto& tabSource = a6NormalModSources[static_cast<size_t> (sourceRow)];
    tab.sourceCategory = tabSource.sourceCategory;
    tab.sourceType = tabSource.sourceType;
    const auto destination = reader.byte (b + 33);
    // Keeps the destination within 1..6: a stored 0 becomes 1 and a stored 9 becomes 6.
    tab.destination = destination == 0 ? 1 : std::min (destination, 6);
    tab.level = modPercent (reader.signedWord (b + 24));
    tab.offset = modPercent (reader.signedWord (b + 28));
    tab.enabled = reader.byte (b + 37) != 0;
    // Appended once per LFO, so the tabs enter the list in LFO order. The list is not cleared
    // here.
    reader.record().modPanelStates.push_back (tab);
    trace << ' ' << tab.tabName << "={enabled " << tab.enabled << " sourceCode " << sourceCode << " cat "
          << tab.sourceCategory << " type " << tab.sourceType << " dest " << tab.destination << " level " << tab.level
          << " offset " << tab.offset << " block " << b << '}';
}

// Works like an LFO without a layout row: there is one generator, so its offsets are written out.
void decodeSampleAndHold (ProgramPayloadReader& reader, std::ostream& trace)
{
    // The sample source is stored as a menu code, not as a source raw value.
    const auto sourceCode = reader.word (1378);
    const auto sampleSource = reader.addRaw ("sh.samplesource", sourceCode == 5 ? 1418 : (sourceCode == 6 ? 2573 : 0));

    // The compact offset wins when there is one; the word at 1286 is used otherwise. fallbackWord
    // is read in both cases, but just for the trace.
    const auto smallOffset = reader.smallValue (1278);
    const auto fallbackWord = reader.word (1286);
    auto offsetRaw = 0;
    if (smallOffset >= 0)
    {
        // 50 is the centre, and 29 steps from it make 45.7 percent. A stored 79 therefore gives
        // 45.7, which maps to 145.7 / 200 * 4095, about raw 2983; 50 gives the middle of the raw
        // range.
        const auto percent = std::clamp ((smallOffset - 50) * 45.7 / 29.0, -100.0, 100.0);
        offsetRaw = roundClamped ((percent + 100.0) / 200.0 * 4095.0);
    }
    else
    {
        offsetRaw = reader.asicValue (1286);
    }
    const auto offset = reader.addRaw ("sh.offset", offsetRaw);

    const auto levelWord = reader.word (1280);
    const auto level = reader.addRaw ("sh.level", reader.asicValue (1280));

    const auto period = reader.word (1536);
    // The same inversion as for the LFOs but with its own limits and its own raw conversion:
    // period 0 and periods up to 5 give 100 Hz, and very long ones stop at 0.02 Hz.
    const auto hz = std::clamp (period == 0 ? 100.0 : 500.0 / period, 0.02, 100.0);
    const auto rate = reader.addRaw ("sh.rate", roundClamped (A6LfoValues::sampleHoldRateHzToRaw (hz)));

    trace << " sh.samplesource=" << sampleSource << "(code " << sourceCode << " offset 1378)"
          << " sh.offset=" << offset << "(small " << smallOffset << " offset 1278 fallback " << fallbackWord
          << " fallbackOffset 1286)"
          << " sh.level=" << level << "(value " << levelWord << " offset 1280)"
          << " sh.rate=" << rate << "(period " << period << " offset 1536)";

    // The same bit as LFO 2's free-run.
    const auto flags = reader.word (1176);
    // Byte 1177 is the low half of the flags word, which is itself read for the trace. After
    // decoding, this control and lfo2.freerun agree, and changing the stored bit affects both.
    const auto enable = reader.addRaw ("sh.enable", flagToRaw ((reader.byte (1177) & 0x02) != 0));
    trace << " sh.enable=" << enable << "(flags " << flags << " offset 1176)";

    reader.asic (trace, "sh.triggersource", 1182);
    reader.asic (trace, "sh.triggerlevel", 1184);
    // This argument is an NRPN, not an offset like those of its neighbours: 1418 becomes offset
    // 1186, right after the trigger level at 1184. The period size below works likewise, 1430
    // becoming 1210.
    triggerType (reader, trace, "sh.triggertype", 1418);
    reader.asic (trace, "sh.syncsource", 1208);
    periodSize (reader, trace, "sh.periodsize", 1430);
}
} // namespace

void decodeLfoSection (ProgramPayloadReader& reader)
{
    std::ostringstream trace;
    for (const auto& lfo : lfoLayouts)
        decodeLfo (reader, trace, lfo);
    decodeSampleAndHold (reader, trace);
    // Assigned, not appended, because one stream has gathered the text of all three LFOs and of
    // sample and hold; an earlier trace in the record is replaced.
    reader.record().lfoTrace = trace.str();
}
} // namespace A6ProgramDumpMappings::detail
