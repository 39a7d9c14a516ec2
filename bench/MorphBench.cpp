#include "data/control/A6MorphSlots.h"
#include "data/midi/A6MidiOutputPath.h"

#include <benchmark/benchmark.h>

#include <vector>

// A morph sweep: every RANDOM candidate four slots at a time, over their whole ranges,
// the knob from 0 to 100 and back. Each step plans the slots the knob changes and builds
// the NRPN messages of those slots. The baseline builds the same messages alone, from
// values computed beforehand, so the ratio is what the morph's own work adds to sending.
namespace
{
using namespace A6MorphSlots;

std::vector<std::array<MorphSlot, slotCount>> morphSweepGroups()
{
    std::vector<MorphSlot> slots;
    for (const auto& info : a6Parameters)
        if (isRandomParameterCandidate (info))
            slots.push_back ({ MorphSlot::SourceKind::parameter, info.id, {}, -1, false, info.rawMin, info.rawMax,
                               info.rawMin });
    for (const auto& [name, nrpn, pan] : { std::tuple { "VOICE MIX LEVEL", 3072, false },
                                           std::tuple { "VOICE MIX PAN", 3073, true },
                                           std::tuple { "ANALOG DISTORTION SEND", 3331, false },
                                           std::tuple { "ANALOG DISTORTION OUTPUT", 3332, false } })
        slots.push_back ({ MorphSlot::SourceKind::interfaceNrpn, {}, name, nrpn, pan, 0, 4095, 0 });

    std::vector<std::array<MorphSlot, slotCount>> groups;
    for (size_t first = 0; first < slots.size(); first += slotCount)
    {
        std::array<MorphSlot, slotCount> group {};
        for (size_t i = 0; i < (size_t) slotCount && first + i < slots.size(); ++i)
            group[i] = slots[first + i];
        groups.push_back (group);
    }
    return groups;
}

std::vector<double> morphSweepPositions()
{
    std::vector<double> positions;
    for (int k = 0; k <= 100; ++k)
        positions.push_back (k);
    for (int k = 99; k >= 0; --k)
        positions.push_back (k);
    return positions;
}

// The window's controls, as far as the morph asks: a value per parameter row.
struct SweepTargets
{
    std::array<int, a6ParameterCount> raws {};

    TargetLookup lookup()
    {
        TargetLookup l;
        l.findParameter = [] (const juce::String& id) { return findA6ParameterById (id.toStdString()); };
        l.parameterRaw = [this] (const juce::String& id)
        { return raws[(size_t) findA6ParameterIndexById (id.toStdString())]; };
        l.effectCellMatches = [] (int, const juce::String&) { return false; };
        return l;
    }
};

// One sweep of one group: plan each step, build its messages, and let the targets take
// the values as the window's controls would.
template <typename Sink>
void sweepGroup (std::array<MorphSlot, slotCount> slots, SweepTargets& controls, const std::vector<double>& positions,
                 Sink&& sink)
{
    auto targets = resolveSlotTargets (slots, controls.lookup());
    for (const auto position : positions)
    {
        const auto plan = planApplication (slots, targets, position);
        for (int c = 0; c < plan.count; ++c)
        {
            const auto& change = plan.changes[(size_t) c];
            auto& target = targets[(size_t) change.slot];
            target.valueInForce = change.raw;
            slots[(size_t) change.slot].currentRaw = change.raw;
            sink (target.nrpn, change.raw);
        }
    }
}

void MorphSweep_baseline (benchmark::State& state)
{
    // The same messages, from the values the sweep computes.
    std::vector<std::pair<int, int>> sends;
    SweepTargets controls;
    for (const auto& group : morphSweepGroups())
        sweepGroup (group, controls, morphSweepPositions(), [&sends] (int nrpn, int raw) { sends.emplace_back (nrpn, raw); });

    for (auto _ : state)
        for (const auto& [nrpn, raw] : sends)
            benchmark::DoNotOptimize (A6MidiOutputPath::makeNrpnMessages (1, nrpn, raw));
    state.counters["messages"] = (double) sends.size();
}

void MorphSweep_planAndSend (benchmark::State& state)
{
    const auto groups = morphSweepGroups();
    const auto positions = morphSweepPositions();
    for (auto _ : state)
    {
        SweepTargets controls;
        for (const auto& group : groups)
            sweepGroup (group, controls, positions,
                        [] (int nrpn, int raw) { benchmark::DoNotOptimize (A6MidiOutputPath::makeNrpnMessages (1, nrpn, raw)); });
    }
    state.counters["steps"] = (double) (groups.size() * positions.size());
}
} // namespace

BENCHMARK (MorphSweep_baseline)->Name ("MorphSweep/baseline");
BENCHMARK (MorphSweep_planAndSend)->Name ("MorphSweep/planAndSend");
