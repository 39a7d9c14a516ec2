/*
 * Works out the raw values host rows start from without needing a window. windowStartRaws walks
 * the rows in table order, chooses between the row's default, the parameter's own start and the
 * effects-page snapshot, and passes the choice through the host value conversion. The grid table
 * is separate: it is built from the row defaults on the first call and only read after that.
 */
#include "data/control/HostStartValues.h"

#include "data/params/A6ControlValues.h"
#include "data/params/A6HostAutomationTargets.h"
#include "data/params/A6Parameters.h"
#include "data/params/HostAutomationState.h"

#include <array>

namespace HostStartValues
{
A6MidiControlTargets::InterfaceSnapshot effectsPageAtStart()
{
    A6MidiControlTargets::InterfaceSnapshot page;
    page.voiceMixLevelRaw = 4095;
    page.voiceMixPanRaw = 2048;
    page.voiceOutputOn = false;
    page.voiceMixOutputRoute = 1;
    page.analogDistortionSendRaw = 0;
    page.analogDistortionOutputRaw = 4095;
    page.analogDistortionTypeId = 1;
    page.analogDistortionRouteBits = 1;
    page.selectedDigitalEffect = 0;
    return page;
}

int gridCellStartRaw (std::size_t row, std::size_t column)
{
    if (row >= 6 || column >= 6)
        return 0;
    // The rows name the grid by place: "a6_fx_config_1" .. "a6_fx_config_6",
    // "a6_fx_grid_r1_c1" .. "a6_fx_grid_r5_c6".
    static const auto raws = []
    {
        std::array<std::array<int, 6>, 6> table {};
        for (size_t r = 0; r < 6; ++r)
            for (size_t c = 0; c < 6; ++c)
            {
                // Ids count from 1 where the indices count from 0: r = 0, c = 2 gives
                // "a6_fx_config_3", and r = 2, c = 3 gives "a6_fx_grid_r2_c4".
                const auto id = r == 0 ? "a6_fx_config_" + juce::String (c + 1)
                                       : "a6_fx_grid_r" + juce::String (r) + "_c" + juce::String (c + 1);
                const auto index = HostAutomation::findRowForParameterId (id);
                // A negative index means no host row has that id; the cell then starts at 0
                // instead of indexing the table.
                table[r][c] = index >= 0 ? HostAutomationState::defaultRaw (hostAutomationTargets[(size_t) index]) : 0;
            }
        return table;
    }();
    return raws[row][column];
}

std::vector<int> windowStartRaws (double squareWidthCentre)
{
    const auto page = effectsPageAtStart();
    std::vector<int> raws;
    raws.reserve ((size_t) hostAutomationTargetCount);
    for (const auto& row : hostAutomationTargets)
    {
        const juce::String targetId (row.targetId);
        auto raw = HostAutomationState::defaultRaw (row);
        // A table parameter is tried first. An interface row takes the snapshot's value only when
        // the page yields a target for its NRPN; otherwise the default set above stands.
        if (const auto* info = findA6ParameterById (row.targetId); info != nullptr)
            raw = A6ControlValues::getStartingRaw (*info, squareWidthCentre);
        else if (const auto nrpn = A6MidiControlTargets::getNrpnForMidiControlInterfaceTargetId (targetId))
            if (const auto target = A6MidiControlTargets::getMidiControlInterfaceTarget (*nrpn, page))
                raw = target->currentRaw;
        // What the host parameter holds for that raw value (a choice row
        // holds its nearest choice).
        raws.push_back (HostAutomation::rawFromHostValue (row, HostAutomation::hostValueFromRaw (row, raw)));
    }
    return raws;
}
} // namespace HostStartValues
