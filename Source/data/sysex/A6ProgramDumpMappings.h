#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Turns one A6 program dump into a value for every control it can recover.
// The decoder keeps no state and logs nothing: the MIDI input thread and the
// message thread call it at the same time. Each section leaves a trace text
// (" id=value(where it came from)") that the window logs when a dump is applied.
namespace A6ProgramDumpMappings
{
// A raw NRPN value is sent unchanged; a digital-effect byte is still in the
// effect's stored form and the receiver converts it with the effect's curve.
// Stored as numbers in logs and documents: append only.
enum class InterfaceValueKind : int
{
    nrpnValue = 0,
    digitalEffectParameterByte = 1,
};

struct ControlValue
{
    std::string id;              // an a6Parameters id
    bool isDisplayValue = false; // true: in display units, the receiver converts to raw
    int value = 0;

    bool operator== (const ControlValue&) const = default;
};

// A panel setting that has no parameter-table row and is addressed by NRPN only.
struct InterfaceValue
{
    int nrpn = 0;
    int value = 0;
    InterfaceValueKind kind = InterfaceValueKind::nrpnValue;
    int index = -1; // digital-effect parameter slot 0..29 for digitalEffectParameterByte

    bool operator== (const InterfaceValue&) const = default;
};

// One LFO modulation tab ("LFO 1 MOD" .. "LFO 3 MOD").
struct ModPanelState
{
    const char* tabName = "";
    bool enabled = false;
    int sourceCategory = 0; // numbering of a6NormalModSources
    int sourceType = 0;
    int destination = 0; // 1..6
    double level = 0.0;  // percent, -100..100
    double offset = 0.0; // percent, -100..100

    bool operator== (const ModPanelState& other) const;
};

inline constexpr int envelopeCount = 3;
inline constexpr int envelopeStageSlotCount = 7; // smoothing, attack, decay 1, decay 2, sustain, release 1, release 2

struct AppliedProgramControls
{
    int osc1Semitone = 0;
    int osc1Cents = 0;
    int osc1Fine = 0;
    std::vector<ControlValue> controls;
    std::vector<InterfaceValue> interfaceValues;
    std::vector<ModPanelState> modPanelStates;
    int envelopeStageCurveIds[envelopeCount][envelopeStageSlotCount]{};
    bool hasEnvelopeStageCurveIds = false;
    std::string patchTrace;
    std::string oscillator2Trace;
    std::string performanceTrace;
    std::string filterTrace;
    std::string envelopeTrace;
    std::string lfoTrace;
    std::string effectsTrace;

    bool operator== (const AppliedProgramControls& other) const;
};

// Decodes a stored program dump or a program edit buffer. On false (not a
// well-formed program dump) `out` is left empty, never half-filled.
bool extractAppliedProgramControls (const uint8_t* message, int length, AppliedProgramControls& out);

// Decodes envelope `envelopeIndex` (0..2) of a 2048-byte program payload: appends
// its 33 control values, fills its stage curve codes and appends its items to
// `out.envelopeTrace`. False, with nothing added, when the payload is too short
// for the envelope or the index is out of range.
bool addEnvelopeControlsFromChart (const std::vector<uint8_t>& payload, int envelopeIndex, AppliedProgramControls& out);
} // namespace A6ProgramDumpMappings
