#include "data/control/HostStartValues.h"

#include "data/params/A6ControlValues.h"
#include "data/params/A6HostAutomationTargets.h"
#include "data/params/A6Parameters.h"
#include "data/params/HostAutomationState.h"

namespace HostStartValues
{
A6MidiControlTargets::InterfaceSnapshot effectsPageAtStart()
{
    A6MidiControlTargets::InterfaceSnapshot page;
    page.voiceMixLevel = 100.0;
    page.voiceMixPan = 0.0;
    page.voiceOutputOn = false;
    page.voiceMixOutputRoute = 1;
    page.analogDistortionSend = 0.0;
    page.analogDistortionOutput = 100.0;
    page.analogDistortionTypeId = 1;
    page.analogDistortionRouteBits = 1;
    page.selectedDigitalEffect = 0;
    return page;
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
