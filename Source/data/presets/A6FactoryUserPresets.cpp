/*
 * Turns built-in preset tables into user presets and adds them to the user's store, once per seed
 * version. Each table row passes through a make function, which converts its display values to raw
 * ones and gives back one preset; the seeding step then appends those whose names a list lacks and
 * persists each list it changed. Percentages in the effects rows scale straight to 0 to 4095,
 * while the display values of the other sections are converted by the range of the parameter their
 * id names. The version is recorded last, because it vouches for all the writes before it.
 */
#include "data/presets/A6FactoryUserPresets.h"

#include "data/params/A6ControlValues.h"
#include "data/params/A6Parameters.h"
#include "data/util/A6Preferences.h"
#include "data/util/JsonNumbers.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace A6FactoryUserPresets
{
namespace
{
//==============================================================================
// The factory tables.

struct EffectsRow
{
    const char* name;
    int digitalEffect;
    // Percentages. outB goes to 3606 and outC to both 3607 and 3608, so WARM HALL's 35 and 72
    // become 1433 once and 2948 twice.
    double send, outB, outC;
    std::array<double, 6> firstRow;
    // How many entries of firstRow count: GRIT PLATE uses 5, so its sixth value is padding and
    // gives no parameter. It must not exceed 6, since a span of this length is taken over the
    // array unchecked.
    size_t firstRowCount;
    double distortionSend, distortionOutput;
    int distortionType;
};

// Digital effects: 1 Hall Reverb, 3 Room Reverb, 7 Plate, 12 Mono Delay,
// 16 Stereo Chorus/Flanger.
constexpr std::array<EffectsRow, 5> effectsRows { {
    { "WARM HALL", 1, 28, 35, 72, { 58, 56, 12, 62, 70, 55 }, 6, 0, 0, 1 },
    { "TIGHT ROOM", 3, 22, 24, 70, { 18, 58, 4, 42, 48, 55 }, 6, 0, 0, 1 },
    { "SLAP DELAY", 12, 26, 28, 68, { 1, 35, 0, 12, 30, 65 }, 6, 0, 0, 1 },
    { "WIDE CHORUS", 16, 25, 32, 70, { 12, 22, 4, 0, 68, 50 }, 6, 0, 0, 1 },
    { "GRIT PLATE", 7, 24, 30, 66, { 44, 60, 8, 58, 62, 0 }, 5, 22, 58, 2 },
} };

// Times, levels and velocityMod are display values, shape is raw. The eight doubles are filled by
// position, so two swapped columns would still compile: in BRASS SWELL 76 is decay2Level, 64
// sustainLevel and 850 release1.
struct EnvelopeRow
{
    const char* name;
    double attack, decay1, decay2, decay2Level, sustainLevel, release1, release2, velocityMod;
    int shape;
};

constexpr std::array<EnvelopeRow, 6> envelopeRows { {
    { "PERCUSSIVE", 1, 45, 90, 0, 0, 60, 90, 35, 1367 },
    { "SHORT PLUCK", 1, 120, 260, 22, 0, 180, 260, 28, 913 },
    { "BRASS SWELL", 140, 900, 1600, 76, 64, 850, 1200, 22, 1820 },
    { "WARM PAD", 1200, 2600, 4200, 82, 72, 3400, 4800, 16, 3187 },
    { "SLOW EVOLVE", 4200, 9000, 14000, 70, 54, 8500, 13000, 12, 3641 },
    { "ORGAN GATE", 1, 1, 1, 100, 100, 35, 50, 0, 0 },
} };

// Display values for four fields that an envelope preset sets as well. There three of them are
// fixed at 0 and only velocitymod varies by row.
struct DynamicsRow
{
    const char* name;
    double keyTrack, levelTrack, velocityMod, releaseMod;
};

constexpr std::array<DynamicsRow, 4> dynamicsRows { {
    { "NEUTRAL", 0, 0, 0, 0 },
    { "VELOCITY EXPRESSIVE", 0, 0, 55, 0 },
    { "KEYBOARD TRACKED", 35, 18, 30, 0 },
    { "RELEASE EXPRESSIVE", 0, 0, 25, 45 },
} };

// The columns run rate, level, delay, whereas the finished preset lists delay and phase before
// level. VIBRATO therefore means rate 5.2, level 18 and delay 180.
struct WaveRow
{
    const char* name;
    int shape;
    double rate, level, delay, phase, width;
};

constexpr std::array<WaveRow, 5> waveRows { {
    { "SLOW TRIANGLE", 1600, 0.12, 45, 0, 0, 50 },
    { "GENTLE SINE", 2400, 0.35, 28, 0, 90, 50 },
    { "VIBRATO", 2400, 5.2, 18, 180, 0, 50 },
    { "PULSE MOTION", 0, 2, 65, 0, 0, 25 },
    { "RAMP SWEEP", 800, 0.22, 55, 0, 0, 50 },
} };

// These counts serve the checks below. The seeding loop has a 3 of its own, so another number of
// envelopes or LFOs has to be changed in both places.
constexpr int envelopeCount = 3;
constexpr int lfoCount = 3;
// These stop the build when a table changes length and its check does not. With the 33 section
// presets further down, an empty store receives 5 + 18 + 12 + 15 + 33 = 83 presets.
static_assert (effectsRows.size() == 5);
static_assert (envelopeRows.size() * envelopeCount == 6 * 3);
static_assert (dynamicsRows.size() * envelopeCount == 4 * 3);
static_assert (waveRows.size() * lfoCount == 5 * 3);

// The seven panel sections, each preset as display values, raw values and
// interface values.
struct PreFilterRow
{
    const char* name;
    // Display values. A 0 is written into the preset like any other number, so SINGLE OSC sets the
    // other five inputs to 0 and does not merely leave them out.
    double osc1, osc2, subOsc1, subOsc2, ringMod, noiseExt;
};
constexpr std::array<PreFilterRow, 5> preFilterRows { {
    { "SINGLE OSC", 72, 0, 0, 0, 0, 0 },
    { "DUAL OSC", 62, 48, 0, 0, 0, 0 },
    { "SUB BASS", 58, 0, 42, 0, 0, 0 },
    { "METALLIC RING", 42, 38, 0, 0, 44, 0 },
    { "NOISE TEXTURE", 48, 24, 0, 0, 0, 34 },
} };

// Four display values, each on its own parameter's scale: the 16 and the 5 of BRIGHT LOW PASS
// cannot be compared with each other.
struct Filter2Row
{
    const char* name;
    double frequency, resonance, keyTrack, env2Amount;
};
constexpr std::array<Filter2Row, 5> filter2Rows { {
    { "WARM LOW PASS", 4.5, 8, 28, 22 },
    { "BRIGHT LOW PASS", 16, 5, 42, 12 },
    { "RESONANT SWEEP", 2.4, 58, 30, 62 },
    { "ENV PLUCK", 1.2, 24, 38, 76 },
    { "KEY TRACKED", 3.2, 32, 72, 18 },
} };

// The column order differs from PreFilterRow: subOsc1 comes first and osc1 second. The 34 and 72
// of BAND PASS EDGE are thus subOsc1 and osc2.
struct PostFilterRow
{
    const char* name;
    double subOsc1, osc1, osc2, subOsc2, ringMod;
};
constexpr std::array<PostFilterRow, 5> postFilterRows { {
    { "FILTER1 LOW PASS", 86, 0, 0, 0, 0 },
    { "FILTER2 LOW PASS", 0, 0, 0, 86, 0 },
    { "DUAL FILTER BLEND", 58, 0, 0, 58, 0 },
    { "BAND PASS EDGE", 34, 0, 72, 0, 0 },
    { "DRY FILTER MIX", 45, 0, 0, 0, 52 },
} };

// level, offset and rate are converted through the parameter table. sampleSource and enable are
// raw and only capped, so the 1418 of STEPPED MOTION is stored as it stands.
struct SampleHoldRow
{
    const char* name;
    double level, offset, rate;
    int sampleSource, enable;
};
constexpr std::array<SampleHoldRow, 4> sampleHoldRows { {
    { "SLOW RANDOM", 55, 0, 0.35, 53, 4095 },
    { "SUBTLE DRIFT", 18, 0, 0.08, 53, 4095 },
    { "STEPPED MOTION", 72, 0, 2, 1418, 4095 },
    { "FAST CHAOS", 82, 0, 12, 53, 4095 },
} };

// The doubles are display values of named parameters; the ints are interface values that go into
// the preset by number, neither converted nor capped. LATCHED CHORD gives 1327 to 908 and 4095 to
// each of 899, 905 and 901.
struct ArpRow
{
    const char* name;
    double localBpm, length, octave;
    int type, stepSize, chord, center, latch;
};
constexpr std::array<ArpRow, 5> arpRows { {
    { "UP 16TH", 120, 55, 1, 0, 528, 0, 0, 0 },
    { "DOWN 8TH", 110, 62, 1, 1365, 808, 0, 0, 0 },
    { "UP DOWN 16TH", 126, 48, 2, 2730, 528, 0, 0, 0 },
    { "RANDOM 8TH", 105, 45, 2, 4095, 808, 0, 0, 0 },
    { "LATCHED CHORD", 100, 78, 0, 0, 1327, 4095, 4095, 4095 },
} };

// bottomRange is a signed display value and negative in each row, so STANDARD 2 SEMI runs from -2
// to 2. osc1 and osc2 are 0 or 1, not 4095, and reach 3845 and 3846 unscaled.
struct WheelRow
{
    const char* name;
    double topRange, bottomRange, scale;
    int topCurve, bottomCurve, scaleCurve, osc1, osc2;
};
constexpr std::array<WheelRow, 4> wheelRows { {
    { "STANDARD 2 SEMI", 2, -2, 100, 0, 0, 0, 1, 1 },
    { "WIDE OCTAVE", 12, -12, 100, 0, 0, 457, 1, 1 },
    { "SUBTLE BEND", 1, -1, 65, 457, 457, 0, 1, 1 },
    { "OSC1 ONLY", 7, -5, 80, 913, 913, 457, 1, 0 },
} };

// The ints are interface values on differing scales: where enable is on it is 1, while oscEnable
// and filterEnable use 3072. FAST LEGATO puts 3072 on 3978 and 0 on 3979; FILTER GLIDE does the
// reverse.
struct PortamentoRow
{
    const char* name;
    double time, offset;
    int curve, enable, oscEnable, filterEnable, mode, speed, keyboard;
};
constexpr std::array<PortamentoRow, 5> portamentoRows { {
    { "PORTA OFF", 0, 0, 0, 0, 0, 0, 0, 0, 0 },
    { "FAST LEGATO", 0.08, 0, 913, 1, 3072, 0, 2048, 0, 0 },
    { "SMOOTH GLIDE", 0.55, 0, 3187, 1, 3072, 3072, 0, 0, 0 },
    { "SLOW SLIDE", 2.4, 0, 3641, 1, 3072, 3072, 0, 4095, 0 },
    { "FILTER GLIDE", 0.9, 0, 2276, 1, 0, 3072, 0, 0, 0 },
} };

// 5 + 5 + 5 + 4 + 5 + 4 + 5 rows. A new row needs its array's length and this sum changed
// together.
static_assert (preFilterRows.size() + filter2Rows.size() + postFilterRows.size() + sampleHoldRows.size()
                   + arpRows.size() + wheelRows.size() + portamentoRows.size()
               == 33);

//==============================================================================
int cappedRaw (int raw)
{
    // 16383 is the largest 14-bit number. The parameter's own range is not consulted here, so a
    // raw table value has to lie within it already.
    return std::clamp (raw, 0, 16383);
}

// The results are 1028 apart and end at 4095. A type outside 1 to 3, be it 4, 0 or negative, gets
// 4095.
int distortionTypeRaw (int type)
{
    switch (type)
    {
        case 1:
            return 1011;
        case 2:
            return 2039;
        case 3:
            return 3067;
        default:
            return 4095;
    }
}

template <typename Preset>
bool hasNameIgnoringCase (const std::vector<Preset>& list, const juce::String& name)
{
    // A user's own preset called Warm Hall counts as WARM HALL, so the factory one is then not
    // added beside it.
    return std::any_of (list.begin(), list.end(),
                        [&name] (const Preset& preset) { return preset.name.equalsIgnoreCase (name); });
}

// Appends the presets whose names the list lacks; true when one was added.
template <typename Preset>
bool appendMissing (std::vector<Preset>& list, std::vector<Preset> presets)
{
    // Only names are compared, so a preset already in the list keeps its contents even where the
    // factory's differ. The list grows during the loop, so of two incoming presets with the same
    // name just the first is added.
    bool added = false;
    for (auto& preset : presets)
        if (! hasNameIgnoringCase (list, preset.name))
        {
            list.push_back (std::move (preset));
            added = true;
        }
    return added;
}
} // namespace

//==============================================================================
int factoryRawForDisplayValue (const juce::String& parameterId, double displayValue)
{
    // An id the parameter table does not know gives 0 and no error, so a misspelt id would end up
    // in a preset as a silent 0.
    const auto* info = findA6ParameterById (parameterId.toStdString());
    if (info == nullptr)
        return 0;
    // A range that runs upwards takes the shared conversion. What follows handles only ranges
    // whose displayMin is the larger number.
    if (info->displayMin <= info->displayMax)
        return A6ControlValues::displayToRaw (*info, displayValue);

    // The bounds are swapped because std::clamp needs the lower one first, and here that is
    // displayMax.
    const auto value = std::clamp (displayValue, info->displayMax, info->displayMin);
    // Both differences are zero or negative, so the fraction still runs from 0 at displayMin to 1
    // at displayMax. For a display range of 100 down to 0 over raw 0 to 4095, a value of 25 gives
    // -75 / -100 = 0.75 and so raw 3071. The divisor cannot be 0, since equal bounds have returned
    // above.
    const auto fraction = (value - info->displayMin) / (info->displayMax - info->displayMin);
    return std::clamp ((int) std::round (info->rawMin + (info->rawMax - info->rawMin) * fraction), info->rawMin,
                       info->rawMax);
}

int percentageToRaw (double percent)
{
    // The negated test also catches NaN, which fails every such comparison; a plain percent < 0.0
    // would let it through to the int cast.
    if (! (percent >= 0.0))
        return 0;
    // Rounds to the nearest step: 28 gives 1146.6 and so 1147, and 50 gives 2047.5, which
    // std::round takes up to 2048. Anything over 100 counts as 100.
    return std::clamp ((int) std::round (std::min (percent, 100.0) / 100.0 * 4095.0), 0, 4095);
}

EffectsUserPreset makeFactoryEffectsPreset (const juce::String& name, int digitalEffect, double send, double outB,
                                            double outC, std::span<const double> firstRow, double distortionSend,
                                            double distortionOutput, int distortionType)
{
    EffectsUserPreset preset;
    preset.name = name;
    preset.digitalEffect = digitalEffect;
    auto& p = preset.parameters;
    p.emplace_back (3331, percentageToRaw (distortionSend));
    p.emplace_back (3332, percentageToRaw (distortionOutput));
    p.emplace_back (3333, distortionTypeRaw (distortionType));
    // On or off follows from the send alone: GRIT PLATE's 22 gives 4095, the other rows' 0 gives
    // 0. The output level and the type are stored either way.
    p.emplace_back (3336, distortionSend > 0.0 ? 4095 : 0);
    p.emplace_back (3334, 0);
    p.emplace_back (3335, 0);
    // The CONFIG row: SEND everywhere, PAN where an effect has one, and the
    // OUT level on 3606 (Hall Reverb) or 3607 / 3608 (the others).
    p.emplace_back (3604, percentageToRaw (send));
    p.emplace_back (3605, 2048);
    p.emplace_back (3606, percentageToRaw (outB));
    p.emplace_back (3607, percentageToRaw (outC));
    p.emplace_back (3608, percentageToRaw (outC));
    // The place in firstRow decides the parameter: six values fill 3609 to 3614, and GRIT PLATE's
    // five stop at 3613. Leaving one out in the middle would shift all that follow.
    int nrpn = 3609;
    for (const auto value : firstRow)
        p.emplace_back (nrpn++, percentageToRaw (value));
    return preset;
}

// Names the same fields for each preset. Those without an argument get a fixed value here, so two
// envelope presets never differ in which fields they hold.
EnvelopeUserPreset makeFactoryEnvelopePreset (int envelopeIndex, const juce::String& name, double attack,
                                              double decay1, double decay2, double decay2Level, double sustainLevel,
                                              double release1, double release2, double velocityMod, int shape)
{
    EnvelopeUserPreset preset;
    preset.name = name;
    // The index counts from 0 and the ids from 1: index 0 gives ids such as env1.attacktime.
    const auto prefix = "env" + juce::String (envelopeIndex + 1) + ".";
    const auto display = [&] (const char* field, double value)
    {
        const auto id = prefix + field;
        preset.parameters.emplace_back (id, factoryRawForDisplayValue (id, value));
    };
    // Skips the parameter table: the number is stored as given unless it falls outside 0 to 16383.
    const auto raw = [&] (const char* field, int value) { preset.parameters.emplace_back (prefix + field, cappedRaw (value)); };

    display ("delaytime", 0);
    display ("attacktime", attack);
    display ("decay1time", decay1);
    display ("decay2time", decay2);
    display ("release1time", release1);
    display ("release2time", release2);
    raw ("shape", shape);
    display ("attacklevel", 100);
    display ("decay2level", decay2Level);
    display ("sustainlevel", sustainLevel);
    display ("release2level", 0);
    display ("offsetlevel", 0);
    raw ("polarity", 4095);
    raw ("triggermode", 0);
    raw ("triggersource", 0);
    display ("triggerlevel", 0);
    raw ("triggerpolarity", 0);
    raw ("triggerenable", 0);
    raw ("retriggerstage", 0);
    raw ("trigselect", 0);
    raw ("loopstart", 0);
    raw ("loopend", 0);
    display ("loopcount", 0);
    raw ("looptype", 0);
    display ("smoothtime", 0);
    raw ("smoothslope", 0);
    raw ("reset", 0);
    raw ("sustainpedal", 0);
    display ("keytrack", 0);
    display ("keybase", 60);
    display ("leveltrack", 0);
    display ("velocitymod", velocityMod);
    display ("releasemod", 0);
    return preset;
}

// Holds four ids only, so unlike an envelope preset it says nothing of times, levels or triggers.
SectionUserPreset makeFactoryDynamicsPreset (int envelopeIndex, const juce::String& name, double keyTrack,
                                             double levelTrack, double velocityMod, double releaseMod)
{
    SectionUserPreset preset;
    preset.name = name;
    const auto prefix = "env" + juce::String (envelopeIndex + 1) + ".";
    for (const auto& [field, value] : { std::pair { "keytrack", keyTrack }, std::pair { "leveltrack", levelTrack },
                                        std::pair { "velocitymod", velocityMod },
                                        std::pair { "releasemod", releaseMod } })
        preset.parameters.emplace_back (prefix + field, factoryRawForDisplayValue (prefix + field, value));
    return preset;
}

// shape is a raw value; the five doubles are display values, converted by the range of this LFO's
// own ids.
SectionUserPreset makeFactoryWavePreset (int lfoIndex, const juce::String& name, int shape, double rate, double level,
                                         double delay, double phase, double width)
{
    SectionUserPreset preset;
    preset.name = name;
    const auto prefix = "lfo" + juce::String (lfoIndex + 1) + ".";
    const auto display = [&] (const char* field, double value)
    { preset.parameters.emplace_back (prefix + field, factoryRawForDisplayValue (prefix + field, value)); };
    const auto raw = [&] (const char* field, int value) { preset.parameters.emplace_back (prefix + field, cappedRaw (value)); };

    raw ("shape", shape);
    display ("rate", rate);
    display ("delay", delay);
    display ("phase", phase);
    display ("level", level);
    display ("offset", 0);
    raw ("polarity", 4095);
    display ("wavewidth", width);
    // The enable switch's own "on" value (2049 for the LFOs), not 4095.
    const auto* enable = findA6ParameterById ((prefix + "enable").toStdString());
    // 4095 is used only where the parameter table has no such id.
    raw ("enable", enable != nullptr ? enable->onRaw : 4095);
    raw ("startson", 4095);
    return preset;
}

// Display values are entered first and raw ones after them, so an id given in both lists would
// appear twice in the preset, the raw entry last.
SectionUserPreset makeFactorySectionPreset (const juce::String& name,
                                            std::initializer_list<std::pair<const char*, double>> displayValues,
                                            std::initializer_list<std::pair<const char*, int>> rawValues,
                                            std::initializer_list<std::pair<int, int>> interfaceValues)
{
    SectionUserPreset preset;
    preset.name = name;
    for (const auto& [id, value] : displayValues)
        preset.parameters.emplace_back (id, factoryRawForDisplayValue (id, value));
    for (const auto& [id, value] : rawValues)
        preset.parameters.emplace_back (id, cappedRaw (value));
    // Copied without conversion or cap, so the tables have to hold the final numbers.
    preset.interfaceValues.assign (interfaceValues.begin(), interfaceValues.end());
    return preset;
}

//==============================================================================
std::vector<EffectsUserPreset> makeFactoryEffectsPresets()
{
    std::vector<EffectsUserPreset> presets;
    // The span borrows the row's array, which is constant data and outlives the call, and its
    // length leaves the padding out.
    for (const auto& row : effectsRows)
        presets.push_back (makeFactoryEffectsPreset (row.name, row.digitalEffect, row.send, row.outB, row.outC,
                                                     std::span (row.firstRow.data(), row.firstRowCount),
                                                     row.distortionSend, row.distortionOutput, row.distortionType));
    return presets;
}

// envelopeIndex counts from 0. For an index whose ids the parameter table lacks, each display
// value would come out as 0.
std::vector<EnvelopeUserPreset> makeFactoryEnvelopePresets (int envelopeIndex)
{
    std::vector<EnvelopeUserPreset> presets;
    for (const auto& row : envelopeRows)
        presets.push_back (makeFactoryEnvelopePreset (envelopeIndex, row.name, row.attack, row.decay1, row.decay2,
                                                      row.decay2Level, row.sustainLevel, row.release1, row.release2,
                                                      row.velocityMod, row.shape));
    return presets;
}

std::vector<SectionUserPreset> makeFactoryDynamicsPresets (int envelopeIndex)
{
    std::vector<SectionUserPreset> presets;
    for (const auto& row : dynamicsRows)
        presets.push_back (makeFactoryDynamicsPreset (envelopeIndex, row.name, row.keyTrack, row.levelTrack,
                                                      row.velocityMod, row.releaseMod));
    return presets;
}

std::vector<SectionUserPreset> makeFactoryWavePresets (int lfoIndex)
{
    std::vector<SectionUserPreset> presets;
    for (const auto& row : waveRows)
        presets.push_back (
            makeFactoryWavePreset (lfoIndex, row.name, row.shape, row.rate, row.level, row.delay, row.phase, row.width));
    return presets;
}

// Each id is both the key of a list in the store and the name that list is persisted under, so
// changing one here would seed a different list.
std::vector<std::pair<juce::String, std::vector<SectionUserPreset>>> makeFactorySectionPresets()
{
    std::vector<std::pair<juce::String, std::vector<SectionUserPreset>>> sections;

    // This reference points into the sections vector, and the next emplace_back may move its
    // elements. Each section must therefore be filled completely before the following one is
    // added.
    auto& preFilter = sections.emplace_back ("pre-filter-mix", std::vector<SectionUserPreset> {}).second;
    for (const auto& r : preFilterRows)
        preFilter.push_back (makeFactorySectionPreset (
            r.name,
            { { "prefilter.osc1", r.osc1 }, { "prefilter.osc2", r.osc2 }, { "prefilter.subosc1", r.subOsc1 },
              { "prefilter.subosc2", r.subOsc2 }, { "prefilter.ringmod", r.ringMod },
              { "prefilter.noiseext", r.noiseExt } },
            {}, { { 2228, 0 }, { 2337, 0 }, { 2609, 0 }, { 2465, 1025 }, { 2182, 0 } }));

    auto& filter2 = sections.emplace_back ("filter-2", std::vector<SectionUserPreset> {}).second;
    for (const auto& r : filter2Rows)
        filter2.push_back (makeFactorySectionPreset (r.name,
                                                     { { "filter2.frequency", r.frequency },
                                                       { "filter2.resonance", r.resonance },
                                                       { "filter2.keytrack", r.keyTrack },
                                                       { "filter2.env2amount", r.env2Amount } },
                                                     {}, {}));

    auto& postFilter = sections.emplace_back ("post-filter-mix", std::vector<SectionUserPreset> {}).second;
    // The rows have no column for noiseext, so each preset sets it to raw 0.
    for (const auto& r : postFilterRows)
        postFilter.push_back (makeFactorySectionPreset (
            r.name,
            { { "postfilter.subosc1", r.subOsc1 }, { "postfilter.osc1", r.osc1 }, { "postfilter.osc2", r.osc2 },
              { "postfilter.subosc2", r.subOsc2 }, { "postfilter.ringmod", r.ringMod } },
            { { "postfilter.noiseext", 0 } }, {}));

    auto& sampleHold = sections.emplace_back ("sample-and-hold", std::vector<SectionUserPreset> {}).second;
    for (const auto& r : sampleHoldRows)
        sampleHold.push_back (makeFactorySectionPreset (
            r.name, { { "sh.level", r.level }, { "sh.offset", r.offset }, { "sh.rate", r.rate } },
            { { "sh.samplesource", r.sampleSource }, { "sh.enable", r.enable } }, {}));

    auto& arp = sections.emplace_back ("arpeggiator-settings", std::vector<SectionUserPreset> {}).second;
    // Of the interface values only 903, 908, 899, 905 and 901 vary by row. The others, and the
    // three display values given as 0.0, are the same in all five presets.
    for (const auto& r : arpRows)
        arp.push_back (makeFactorySectionPreset (
            r.name,
            { { "performance.arp.localbpm", r.localBpm }, { "performance.arp.length", r.length },
              { "performance.arp.octave", r.octave }, { "performance.arp.progressor", 0.0 },
              { "performance.arp.progmin", 0.0 }, { "performance.arp.progmax", 0.0 } },
            {},
            { { 903, r.type }, { 907, 0 }, { 908, r.stepSize }, { 899, r.chord }, { 905, r.center },
              { 901, r.latch }, { 897, 4095 }, { 910, 0 }, { 911, 0 }, { 912, 2048 }, { 913, 1600 }, { 914, 0 },
              { 915, 0 }, { 916, 0 } }));

    auto& wheel = sections.emplace_back ("wheel-assign", std::vector<SectionUserPreset> {}).second;
    for (const auto& r : wheelRows)
        wheel.push_back (makeFactorySectionPreset (
            r.name,
            { { "performance.wheel.toprange", r.topRange }, { "performance.wheel.bottomrange", r.bottomRange },
              { "performance.wheel.scale", r.scale } },
            {},
            { { 3842, r.topCurve }, { 3844, r.bottomCurve }, { 4098, r.scaleCurve }, { 3845, r.osc1 },
              { 3846, r.osc2 } }));

    auto& portamento = sections.emplace_back ("portamento", std::vector<SectionUserPreset> {}).second;
    for (const auto& r : portamentoRows)
        portamento.push_back (makeFactorySectionPreset (
            r.name,
            { { "performance.lowerportamento.time", r.time }, { "performance.lowerportamento.offset", r.offset } },
            {},
            { { 3968, r.curve }, { 3976, r.enable }, { 3978, r.oscEnable }, { 3979, r.filterEnable },
              { 3980, r.mode }, { 3981, r.speed }, { 3983, r.keyboard } }));

    return sections;
}

//==============================================================================
SeedResult seedFactoryUserPresetsIfNeeded (UserPresetStore& store, juce::PropertySet* settings,
                                           const std::function<void()>& saveSettings)
{
    SeedResult result;
    const auto* key = A6Preferences::Keys::factoryPresetSeedVersion;
    // Without settings no version can be known, so seeding runs on each call. With them, a factory
    // preset the user has deleted or renamed is not added again while the recorded version is at
    // least the current one; raising currentSeedVersion brings it back.
    if (settings != nullptr && JsonNumbers::leadingInteger (settings->getValue (key)) >= currentSeedVersion)
        return result;
    // Set as soon as the version check is passed, even when each name is already present and
    // nothing gets written.
    result.ran = true;

    const auto written = [&result, &store] (bool ok)
    {
        // The persist call is this function's argument and has finished by now, so the store's
        // last failure belongs to that very write. It has to be copied before the next one runs.
        // Both lists gain an entry together, which keeps a failure and its reason at the same
        // index.
        if (! ok)
        {
            result.writeFailures.add (store.lastWriteFailure);
            result.writeFailureReasons.add (store.lastWriteFailureReason);
        }
    };

    // A list that gained nothing is not written. One that did keeps its new presets in memory even
    // if the write fails.
    if (appendMissing (store.effectsUserPresets, makeFactoryEffectsPresets()))
        written (store.persistEffectsUserPresets());

    for (int i = 0; i < 3; ++i)
    {
        // Pass 0 fills dynamics-env1 and wave-type-lfo1. One loop serves envelopes and LFOs
        // because there are three of each.
        const auto n = juce::String (i + 1);
        if (appendMissing (store.envelopeUserPresets[(size_t) i], makeFactoryEnvelopePresets (i)))
            written (store.persistEnvelopeUserPresets (i));
        if (appendMissing (store.sectionUserPresets["dynamics-env" + n], makeFactoryDynamicsPresets (i)))
            written (store.persistSectionUserPresets ("dynamics-env" + n));
        if (appendMissing (store.sectionUserPresets["wave-type-lfo" + n], makeFactoryWavePresets (i)))
            written (store.persistSectionUserPresets ("wave-type-lfo" + n));
    }

    // The temporary vector lives until the loop ends, so its preset lists can be moved out, while
    // sectionId stays intact for the write.
    for (auto& [sectionId, presets] : makeFactorySectionPresets())
        if (appendMissing (store.sectionUserPresets[sectionId], std::move (presets)))
            written (store.persistSectionUserPresets (sectionId));

    // A failed write is tried again at the next start, which adds only what
    // is missing.
    if (settings != nullptr && result.writeFailures.isEmpty())
    {
        // Set before the save so that the callback finds the new version in the settings. An empty
        // saveSettings is skipped, since calling an empty std::function throws.
        settings->setValue (key, currentSeedVersion);
        if (saveSettings)
            saveSettings();
    }
    return result;
}
} // namespace A6FactoryUserPresets
