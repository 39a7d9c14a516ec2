/*
 * Turns the window's current values into the numbers a user preset or a Program stores, and
 * answers which of those numbers a load may take back. Parameters are matched to a section by
 * their id, while interface values are worked out from page state and paired with NRPNs. The code
 * keeps no state beyond constant tables. Those tables and the collecting functions spell out the
 * same NRPNs separately and in the same order, so a setting added to one has to be added to the
 * other. A Program's values are the four section collections followed by six settings of its own.
 */
#include "data/presets/A6UserPresetCollection.h"

#include "data/effects/A6DigitalEffects.h"
#include "data/effects/A6EffectValueText.h"
#include "data/menus/A6MenuRules.h"
#include "data/params/A6LfoValues.h"
#include "data/params/A6PerformanceRules.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace A6UserPresetCollection
{
namespace
{
// Compares whole strings with their case, so "Rate" does not match "rate" and a longer text does
// not match by its beginning.
bool isOneOf (const juce::String& text, std::initializer_list<const char*> candidates)
{
    return std::any_of (candidates.begin(), candidates.end(), [&text] (const char* c) { return text == c; });
}

// "<prefix><n>.<field>" with n the text after the last "<stem>" of the section id.
bool matchesNumberedField (const juce::String& sectionId, const char* stem, const char* prefix,
                           const juce::String& parameterId, std::initializer_list<const char*> fields)
{
    // For "dynamics-env2" and the stem "env", n is "2" and head is "env2.", so "env2.keytrack"
    // leaves "keytrack" to be found in fields. The dot keeps a number from matching a longer one
    // that starts with it.
    const auto n = sectionId.fromLastOccurrenceOf (stem, false, false);
    const auto head = juce::String (prefix) + n + ".";
    // A section id that ends right after the stem has no number and holds nothing; without that
    // test "env.keytrack" would be accepted for it.
    return n.isNotEmpty() && parameterId.startsWith (head) && isOneOf (parameterId.substring (head.length()), fields);
}

// Off is 0 everywhere, but on depends on the NRPN: the arpeggiator switches hold 4095, the filter,
// wheel and portamento switches 1. That is why the caller passes it.
int onOff (bool on, int onValue)
{
    return on ? onValue : 0;
}

// sectionPresetMayHoldInterfaceNrpn checks against these lists, so an NRPN that only
// collectSectionInterfaceValues knew would be saved and then turned down on load.
constexpr std::array<int, 5> preFilterNrpns { 2228, 2337, 2609, 2465, 2182 };
constexpr std::array<int, 5> wheelNrpns { 3842, 3844, 4098, 3845, 3846 };
constexpr std::array<int, 7> portamentoNrpns { 3968, 3976, 3978, 3979, 3980, 3981, 3983 };
constexpr std::array<int, 14> arpeggiatorNrpns { 903, 907, 908, 899, 905, 901, 897, 910, 911, 912, 913, 914, 915, 916 };
} // namespace

bool sectionHoldsParameter (const juce::String& sectionId, const juce::String& parameterId)
{
    // The dynamics and wave-type sections exist once per envelope or LFO, so they are recognised
    // by their beginning and the number is taken from the id; the others are compared whole.
    if (sectionId.startsWith ("dynamics-env"))
        return matchesNumberedField (sectionId, "env", "env", parameterId,
                                     { "keytrack", "leveltrack", "velocitymod", "releasemod" });
    if (sectionId.startsWith ("wave-type-lfo"))
        return matchesNumberedField (sectionId, "lfo", "lfo", parameterId,
                                     { "shape", "rate", "delay", "phase", "level", "offset", "polarity", "wavewidth",
                                       "enable", "startson" });
    if (sectionId == "pre-filter-mix")
        return parameterId.startsWith ("prefilter.");
    if (sectionId == "filter-2")
        return parameterId.startsWith ("filter2.");
    if (sectionId == "post-filter-mix")
        return parameterId.startsWith ("postfilter.");
    // Listed one by one, so a further "sh." parameter would not join the section by its prefix, as
    // it would in the sections that test startsWith.
    if (sectionId == "sample-and-hold")
        return isOneOf (parameterId, { "sh.samplesource", "sh.level", "sh.offset", "sh.rate", "sh.enable" });
    if (sectionId == "arpeggiator-settings")
        return parameterId.startsWith ("performance.arp.");
    if (sectionId == "wheel-assign")
        return parameterId.startsWith ("performance.wheel.");
    if (sectionId == "portamento")
        return parameterId.startsWith ("performance.lowerportamento.");
    return false;
}

std::vector<std::pair<juce::String, int>> collectSectionParameters (const juce::String& sectionId,
                                                                    const ParameterSnapshot& snapshot)
{
    std::vector<std::pair<juce::String, int>> pairs;
    for (const auto& pair : snapshot)
        if (sectionHoldsParameter (sectionId, pair.first))
            pairs.push_back (pair);
    return pairs;
}

std::vector<std::pair<juce::String, int>> collectEnvelopeParameters (int envelopeIndex,
                                                                     const ParameterSnapshot& snapshot)
{
    // Index 0 gives "env1.". The prefix also covers the fields that "dynamics-env1" claims, such
    // as "env1.keytrack", so an envelope preset carries those as well.
    const auto prefix = "env" + juce::String (envelopeIndex + 1) + ".";
    std::vector<std::pair<juce::String, int>> pairs;
    for (const auto& pair : snapshot)
        if (pair.first.startsWith (prefix))
            pairs.push_back (pair);
    return pairs;
}

// The spans point into constexpr arrays with static lifetime, so a caller may keep one.
std::span<const int> sectionInterfaceNrpns (const juce::String& sectionId)
{
    if (sectionId == "pre-filter-mix")
        return preFilterNrpns;
    if (sectionId == "wheel-assign")
        return wheelNrpns;
    if (sectionId == "portamento")
        return portamentoNrpns;
    if (sectionId == "arpeggiator-settings")
        return arpeggiatorNrpns;
    return {};
}

std::vector<std::pair<int, int>> collectSectionInterfaceValues (const juce::String& sectionId,
                                                                const SectionInterfaceState& s)
{
    namespace Rules = A6PerformanceRules;
    // 0..16383 is what fits in 14 bits, the most an NRPN's two data bytes can carry.
    const auto wide = [] (int raw) { return std::clamp (raw, 0, 16383); };

    if (sectionId == "pre-filter-mix")
        return { { 2228, onOff (s.filterFeedbackOn, 1) },
                 { 2337, onOff (s.filterBypassOn, 1) },
                 { 2609, onOff (s.bandpassInvertOn, 1) },
                 { 2465, wide (s.filter2InputRaw) },
                 { 2182, wide (s.noiseExtSourceRaw) } };
    if (sectionId == "wheel-assign")
        return { { 3842, Rules::curveValue (s.wheelTopCurve) },
                 { 3844, Rules::curveValue (s.wheelBottomCurve) },
                 { 4098, Rules::curveValue (s.modWheelCurve) },
                 { 3845, onOff (s.pitchWheelOsc1On, 1) },
                 { 3846, onOff (s.pitchWheelOsc2On, 1) } };
    if (sectionId == "portamento")
        return { { 3968, Rules::curveValue (s.portamentoCurve) },
                 { 3976, onOff (s.portamentoEnabled, 1) },
                 { 3978, Rules::targetValue (s.portamentoOscEnableId) },
                 { 3979, Rules::targetValue (s.portamentoFilterEnableId) },
                 { 3980, Rules::indexSpreadValue (s.portamentoModeItems, s.portamentoModeIndex) },
                 { 3981, Rules::idTwoValue (s.portamentoSpeedId) },
                 { 3983, Rules::indexSpreadValue (s.portamentoKeyboardItems, s.portamentoKeyboardIndex) } };
    if (sectionId == "arpeggiator-settings")
        return { { 903, Rules::indexSpreadValue (s.arpTypeItems, s.arpTypeIndex) },
                 { 907, Rules::indexSpreadValue (s.arpSyncSourceItems, s.arpSyncSourceIndex) },
                 { 908, wide (Rules::stepSizeValue (s.arpStepSizeId)) },
                 { 899, onOff (s.arpChordOn, 4095) },
                 { 905, onOff (s.arpCenterOn, 4095) },
                 { 901, onOff (s.arpLatchOn, 4095) },
                 { 897, onOff (s.arpRunOn, 4095) },
                 { 910, onOff (s.arpTriggerEnabled, 4095) },
                 { 911, wide (s.arpTriggerSourceRaw) },
                 { 912, Rules::arpTriggerLevelValue (s.arpTriggerLevel) },
                 { 913, s.arpTriggerTypeRaw },
                 { 914, onOff (s.arpRetrigger, 4095) },
                 { 915, A6LfoValues::evenlySpreadItemRaw (s.arpTriggerVoxItems, s.arpTriggerVoxId) },
                 { 916, A6LfoValues::evenlySpreadItemRaw (s.arpTriggerModeItems, s.arpTriggerModeId) } };
    return {};
}

namespace
{
// The first 31 rows repeat the four section lists (5 + 7 + 14 + 5) and the last six are the
// Program's own. Their order has to stay that of collectProgramInterfaceValues, which builds its
// pairs without reading this table.
constexpr std::array<ProgramInterfaceSetting, 37> programSettings { {
    { 3842, "PITCH WHEEL TOP CURVE" },
    { 3844, "PITCH WHEEL BOTTOM CURVE" },
    { 4098, "MOD WHEEL CURVE" },
    { 3845, "PITCH WHEEL OSC 1" },
    { 3846, "PITCH WHEEL OSC 2" },
    { 3968, "PORTAMENTO CURVE" },
    { 3976, "PORTAMENTO ENABLE" },
    { 3978, "PORTAMENTO OSC ENABLE" },
    { 3979, "PORTAMENTO FILTER ENABLE" },
    { 3980, "PORTAMENTO MODE" },
    { 3981, "PORTAMENTO SPEED" },
    { 3983, "PORTAMENTO KEYBOARD" },
    { 903, "ARP TYPE" },
    { 907, "ARP SYNC SOURCE" },
    { 908, "ARP STEP SIZE" },
    { 899, "ARP CHORD" },
    { 905, "ARP CENTER" },
    { 901, "ARP LATCH" },
    { 897, "ARP RUN" },
    { 910, "ARP TRIGGER ENABLE" },
    { 911, "ARP TRIGGER SOURCE TYPE" },
    { 912, "ARP TRIGGER LEVEL" },
    { 913, "ARP TRIGGER TYPE" },
    { 914, "ARP RE-TRIGGER" },
    { 915, "ARP TRIGGER VOX" },
    { 916, "ARP TRIGGER MODE" },
    { 2228, "FILTER FEEDBACK" },
    { 2337, "FILTER BYPASS" },
    { 2609, "BP INVERT" },
    { 2465, "FILTER 2 INPUT" },
    { 2182, "NOISE/EXT SOURCE" },
    { 652, "CLOCK START" },
    { 643, "CLOCK MOD VOX" },
    { 3716, "KEYBOARD POLYPHONY" },
    { 3718, "KEYBOARD ASSIGN" },
    { A6MenuRules::oscEngineNrpn, "OSC ENGINE" },
    { A6MenuRules::filterEngineNrpn, "FILTER ENGINE" },
} };
} // namespace

std::span<const ProgramInterfaceSetting> programInterfaceSettings()
{
    return programSettings;
}

bool programMayHoldInterfaceNrpn (int nrpn)
{
    // An NRPN that collectProgramInterfaceValues writes but the table lacks would be saved in a
    // Program and refused here.
    return std::any_of (programSettings.begin(), programSettings.end(),
                        [nrpn] (const ProgramInterfaceSetting& setting) { return setting.nrpn == nrpn; });
}

std::vector<std::pair<int, int>> collectProgramInterfaceValues (const ProgramInterfaceState& state)
{
    namespace Rules = A6PerformanceRules;
    std::vector<std::pair<int, int>> pairs;
    pairs.reserve (programSettings.size());
    // This is the section order of programSettings, not that of the branches in
    // collectSectionInterfaceValues. A misspelt id would add no pairs and raise no error.
    for (const auto* section : { "wheel-assign", "portamento", "arpeggiator-settings", "pre-filter-mix" })
        for (const auto& pair : collectSectionInterfaceValues (section, state.sections))
            pairs.push_back (pair);
    pairs.emplace_back (652, Rules::idTwoValue (state.clockStartId));
    pairs.emplace_back (643, Rules::indexSpreadValue (state.clockModVoxItems, state.clockModVoxIndex));
    pairs.emplace_back (3716, Rules::idTwoValue (state.polyphonyId));
    pairs.emplace_back (3718, Rules::keyboardAssignValue (state.keyAssignId));
    // engineOptimizerValue takes the index before the item count, the reverse of indexSpreadValue
    // above; all are ints, so a swap would still compile.
    pairs.emplace_back (A6MenuRules::oscEngineNrpn,
                        A6MenuRules::engineOptimizerValue (state.oscEngineIndex, state.oscEngineItems));
    pairs.emplace_back (A6MenuRules::filterEngineNrpn,
                        A6MenuRules::engineOptimizerValue (state.filterEngineIndex, state.filterEngineItems));
    return pairs;
}

EffectsUserPreset collectEffectsPreset (const juce::String& name, const EffectsPageState& state)
{
    // The same limits readEffectsPreset applies, so a collected value reads back unchanged.
    const auto heldRaw = [] (int raw) { return std::clamp (raw, 0, 4095); };
    static constexpr std::array<int, 4> distortionTypeRaws { 1011, 2039, 3067, 4095 };

    EffectsUserPreset preset;
    preset.name = name;
    // Clamped before the grid is walked, because the CONFIG row's NRPNs are looked up by this
    // number.
    preset.digitalEffect = std::clamp (state.digitalEffect, 0, 28);
    auto& p = preset.parameters;
    p.emplace_back (3331, heldRaw (state.distortionSendRaw));
    p.emplace_back (3332, heldRaw (state.distortionOutputRaw));
    // Menu ids start at 1: id 1 gives 1011 and id 3 gives 3067. Id 0, a JUCE menu's "nothing
    // selected", becomes the first type, and an id above 4 the last.
    p.emplace_back (3333, distortionTypeRaws[(size_t) std::clamp (state.distortionTypeId - 1, 0, 3)]);
    // The bits do not follow the NRPN order: route bits 5 (1 + 4) set 3336 and 3335 to 4095 and
    // leave 3334 at 0.
    p.emplace_back (3336, onOff ((state.distortionRouteBits & 1) != 0, 4095));
    p.emplace_back (3334, onOff ((state.distortionRouteBits & 2) != 0, 4095));
    p.emplace_back (3335, onOff ((state.distortionRouteBits & 4) != 0, 4095));

    // Sorted on a copy, as the state is const. The cells may arrive in any order, and the saved
    // pairs then depend only on grid position.
    auto cells = state.cells;
    std::stable_sort (cells.begin(), cells.end(), [] (const EffectsGridCell& a, const EffectsGridCell& b)
                      { return a.row != b.row ? a.row < b.row : a.column < b.column; });
    for (const auto& cell : cells)
    {
        // Row and column are unsigned, so testing the upper end is enough. The formula below needs
        // it: row 1, column 6 would give 3615, which is the NRPN of row 2, column 0.
        if (cell.row > 5 || cell.column > 5 || A6EffectValueText::isDigitalEffectBlankParameterName (cell.label))
            continue;
        const auto label = cell.label.trim();
        // Row 2, column 3 gives 3603 + 12 + 3 = 3618, and rows 1 to 5 cover 3609..3638. The CONFIG
        // row is looked up by label instead; the formula would start it at 3603, which
        // effectsPresetMayHoldNrpn refuses.
        const auto nrpn = cell.row == 0
                              ? A6DigitalEffects::digitalEffectConfigParameterNrpnForName (preset.digitalEffect, label,
                                                                                         cell.column)
                              : 3603 + 6 * (int) cell.row + (int) cell.column;
        p.emplace_back (nrpn, heldRaw (cell.raw));
    }
    return preset;
}

bool effectsPresetMayHoldNrpn (int nrpn)
{
    // 3638 is row 5, column 5, the last NRPN the grid formula can give.
    return (nrpn >= 3331 && nrpn <= 3336) || (nrpn >= 3604 && nrpn <= 3638);
}

bool sectionPresetMayHoldInterfaceNrpn (const juce::String& sectionId, int nrpn)
{
    const auto nrpns = sectionInterfaceNrpns (sectionId);
    // A section without interface values, or an unknown one, has an empty span and so refuses
    // every NRPN.
    return std::find (nrpns.begin(), nrpns.end(), nrpn) != nrpns.end();
}
} // namespace A6UserPresetCollection
