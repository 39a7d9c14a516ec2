#pragma once

#include <array>
#include <string_view>

// The synthesizer parameters that get a control of their own, in control order.
// Documents store raw values under `id` and the synth addresses them by `nrpn`,
// so rows are only ever appended: reordering or renaming breaks stored programs,
// host automation and saved layouts.

// Values of A6ParameterInfo::kind. Stored as a plain int because the details
// page must still show a value outside this list (as "UNKNOWN").
enum class A6ParameterKind : int
{
    continuous = 0,
    toggle = 1,
    enumButtons = 2,
    latchedButton = 3, // behaves exactly like toggle
    momentaryButton = 4,
};

// Values of A6ParameterInfo::valueCurveKind: how a raw value becomes a display value.
enum class A6ValueCurveKind : int
{
    linear = 0,
    semitoneDeadZone = 1,
    oscCentsLowerDisplay = 2,
    oscFineLowerDisplay = 3,
    a6UnipolarPercent = 4,
    a6BipolarPercent = 5,
    a6ModLevel = 6,
    a6EnvelopeTime = 7,
    env3AttackLevel = 8,
    tempo = 9,
    tempoFit = 10,
    arpLength = 11,
    unisonX = 12,
    portamentoTime = 13,
    sampleHoldRate = 14,
    lfoRate = 15,
    filterFrequency = 16,
    filterResonance = 17,
};

struct A6ParameterChoice
{
    const char* label;
    int raw;
};

struct A6ParameterInfo
{
    const char* id;
    const char* name;
    const char* section;
    int page;
    int kind;
    int nrpn; // -1: not wired to the synth yet
    int rawMin;
    int rawMax;
    double displayMin; // belongs to rawMin; may be above displayMax
    double displayMax;
    double displayStep;
    int decimals;
    int valueCurveKind;
    int offRaw;
    int onRaw;
    std::array<A6ParameterChoice, 3> choices;
    int choiceCount;
};

inline constexpr std::size_t a6ParameterCount = 233;

extern const std::array<A6ParameterInfo, a6ParameterCount> a6Parameters;

// "CONTINUOUS" .. "MOMENTARY BUTTON", "UNKNOWN" for any other value.
const char* a6ParameterKindLabel (int kind);
// "LINEAR" .. "FILTER RESONANCE", "UNKNOWN" for any other value.
const char* a6ValueCurveKindLabel (int valueCurveKind);

// Row index, or -1 when no row has that id / NRPN. NRPN -1 never matches.
int findA6ParameterIndexById (std::string_view id);
int findA6ParameterIndexByNrpn (int nrpn);
// The row itself, or nullptr.
const A6ParameterInfo* findA6ParameterById (std::string_view id);
const A6ParameterInfo* findA6ParameterByNrpn (int nrpn);

// Two-state rows: the raw value (clamped to the raw range) equal to offRaw reads as off.
bool isA6ParameterRawOn (const A6ParameterInfo& info, int raw);
int clampA6ParameterRaw (const A6ParameterInfo& info, int raw);
