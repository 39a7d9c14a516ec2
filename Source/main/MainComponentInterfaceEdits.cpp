#include "main/MainComponent.h"

// One interface value, from the synth, a MIDI-control target, a section
// preset or the generator, shown in the window without sending anything. The
// envelope keys are handled here; every other NRPN goes to the appliers,
// first taker wins.

namespace
{
struct EnvelopeButton
{
    int envelope;
    bool trigger; // the trigger key, else the second key
};

std::optional<EnvelopeButton> findEnvelopeButton (int nrpn)
{
    switch (nrpn)
    {
        case 2706: return EnvelopeButton { 0, true };
        case 2834: return EnvelopeButton { 1, true };
        case 2962: return EnvelopeButton { 2, true };
        case 2711: return EnvelopeButton { 0, false };
        case 2839: return EnvelopeButton { 1, false };
        case 2967: return EnvelopeButton { 2, false };
        default: return std::nullopt;
    }
}

bool isDigitalEffectNrpn (int nrpn)
{
    return nrpn == 3603 || (nrpn >= 3609 && nrpn <= 3638);
}
} // namespace

void MainComponent::applyGeneratedInterfaceEditToUi (int nrpn, int value, bool readbackOnEffectChange)
{
    if (isDigitalEffectNrpn (nrpn))
        clearCurrentWedgePresetAssignment ("digital-effect value changed");

    // The clamped value throughout, so that a negative value counts as 0 on
    // every path, the appliers' included.
    const auto v = juce::jlimit (0, 16383, value);

    if (const auto button = findEnvelopeButton (nrpn))
    {
        selectEnvelopePageAndTabForIncomingButton (button->envelope);
        hideModOverlay();
        if (button->trigger)
            showEnvelopeTriggerOverlay (false, true);
        else
            hideEnvelopeTriggerOverlays();

        if (v == 0 || v == 1)
        {
            if (button->trigger)
            {
                const auto id = "env" + juce::String (button->envelope + 1) + ".triggerenable";
                if (auto* control = findControlById (id))
                {
                    control->setCurrentRawSilently (v == 1 ? 4095 : 0);
                    const auto raw = control->getCurrentRaw();
                    updateMacroMirrorForParameter (control->info, raw);
                    if (selectedParameterId == control->info.id)
                        updateSelectedParameterInfo (control->info, raw, ParameterDetailsControlSource::a6Midi, true);
                }
            }
            updateEnvelopePanel();
            scheduleDeferredEnvelopePanelRefresh();
            return;
        }
        if (v == 16383)
            return;
    }

    if (applyIncomingEngineOptimizerNrpn (nrpn, v) || applyIncomingModNrpn (nrpn, v)
        || applyIncomingPerformanceInterfaceNrpn (nrpn, v) || applyIncomingFilterInterfaceNrpn (nrpn, v))
        return;
    applyIncomingEffectNrpn (nrpn, v, readbackOnEffectChange);
}
