#include "panels/SectionPanelLooks.h"

#include "panels/Osc1TuningPanel.h"
#include "panels/Osc1WavesPanel.h"
#include "panels/Osc2ToOsc1FmPanel.h"
#include "panels/OscEnvPitchPanel.h"
#include "panels/OscModulationPanel.h"

namespace
{
void lend (juce::LookAndFeel* look, std::initializer_list<juce::Component*> components)
{
    if (look == nullptr)
        return;
    for (auto* component : components)
        component->setLookAndFeel (look);
}
} // namespace

void applySectionPanelLooks (Osc1TuningPanel& panel, const SectionPanelLooks& looks)
{
    lend (looks.knob, { &panel.semitoneKnob, &panel.centsKnob, &panel.fineKnob });
    lend (looks.fader, { &panel.semitoneSlider, &panel.centsSlider, &panel.fineSlider });
    lend (looks.valueBox,
          { &panel.semitoneValueBox, &panel.a4EqualsValueBox, &panel.centsValueBox, &panel.fineValueBox });
}

void applySectionPanelLooks (Osc1WavesPanel& panel, const SectionPanelLooks& looks)
{
    lend (looks.smallBlackKey, { &panel.squareButton, &panel.sawPositiveButton, &panel.sawNegativeButton,
                                 &panel.triangleButton, &panel.sineButton });
    lend (looks.smallLightGreyKey,
          { &panel.waveModButton, &panel.modButtons[0], &panel.modButtons[1], &panel.modButtons[2] });
    lend (looks.knob, { &panel.widthKnob, &panel.levelKnob });
    lend (looks.valueBox, { &panel.widthValueBox, &panel.levelValueBox });
}

void applySectionPanelLooks (OscEnvPitchPanel& panel, const SectionPanelLooks& looks)
{
    lend (looks.smallDarkGreyKey, { &panel.enableButton });
    lend (looks.knob, { &panel.levelKnob, &panel.offsetKnob });
    lend (looks.fader, { &panel.levelSlider, &panel.offsetSlider });
    lend (looks.valueBox, { &panel.levelValueBox, &panel.offsetValueBox });
}

void applySectionPanelLooks (OscModulationPanel& panel, const SectionPanelLooks& looks)
{
    lend (looks.knob, { &panel.osc1LinearFmKnob, &panel.osc1ExponentialFmKnob, &panel.osc1PwmKnob,
                        &panel.osc2ExponentialFmKnob, &panel.osc2PwmKnob });
    lend (looks.valueBox, { &panel.osc1LinearFmValueBox, &panel.osc1ExponentialFmValueBox, &panel.osc1PwmValueBox,
                            &panel.osc2ExponentialFmValueBox, &panel.osc2PwmValueBox });
}

void applySectionPanelLooks (Osc2ToOsc1FmPanel& panel, const SectionPanelLooks& looks)
{
    lend (looks.smallLightGreyKey, { &panel.modButton, &panel.assignButton });
    lend (looks.knob, { &panel.linearFmKnob, &panel.exponentialFmKnob, &panel.pwmKnob });
    lend (looks.fader, { &panel.linearFmSlider, &panel.exponentialFmSlider, &panel.pwmSlider });
    lend (looks.valueBox, { &panel.linearFmValueBox, &panel.exponentialFmValueBox, &panel.pwmValueBox });
}

void applySectionPanelLooks (ModsPanel& panel, const SectionPanelLooks& looks)
{
    lend (looks.smallLightGreyKey, { &panel.syncButtons[0], &panel.syncButtons[1] });
}
