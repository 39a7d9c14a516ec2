#pragma once

#include "style/A6ButtonLookAndFeels.h"
#include "style/A6KnobLookAndFeels.h"
#include "style/A6LookAndFeel.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class MixSettingsOverlayPanel;
class EnvelopePanel;
class Osc1TuningPanel;
class Osc1WavesPanel;
class OscEnvPitchPanel;
class OscModulationPanel;
class Osc2ToOsc1FmPanel;
class ModsPanel;
class LfoWavePanel;
class LfoTriggerPanel;
class LfoSampleHoldPanel;
class SectionPanelLeds;
struct ParameterControlLooks;

// The look-and-feels a window lends its section panels: the image knob and
// fader, the LCD value box, the three small panel keys and the large grey key
// of the user-preset buttons. The window owns them and must take them off (or
// outlive the panels) before deleting them.
// A null look leaves those widgets as they are.
struct SectionPanelLooks
{
    juce::LookAndFeel* knob = nullptr;
    juce::LookAndFeel* fader = nullptr;
    juce::LookAndFeel* valueBox = nullptr;
    juce::LookAndFeel* smallBlackKey = nullptr;
    juce::LookAndFeel* smallLightGreyKey = nullptr;
    juce::LookAndFeel* smallDarkGreyKey = nullptr;
    juce::LookAndFeel* largeGreyKey = nullptr;
};

// Which widget of each panel takes which look: knobs the knob, twin faders the
// fader, value boxes the value box; the wave keys are small black keys, the
// MOD, ASSIGN and sync keys small light grey ones, ENABLE a small dark grey one.
// On the LFO page the STARTS ON keys are small black, the wave panel's ENABLE
// small dark grey, every other key small light grey; the LCD value boxes there
// draw themselves and take no look.
void applySectionPanelLooks (EnvelopePanel& panel, const SectionPanelLooks& looks);
void applySectionPanelLooks (Osc1TuningPanel& panel, const SectionPanelLooks& looks);
void applySectionPanelLooks (Osc1WavesPanel& panel, const SectionPanelLooks& looks);
void applySectionPanelLooks (OscEnvPitchPanel& panel, const SectionPanelLooks& looks);
void applySectionPanelLooks (OscModulationPanel& panel, const SectionPanelLooks& looks);
void applySectionPanelLooks (Osc2ToOsc1FmPanel& panel, const SectionPanelLooks& looks);
void applySectionPanelLooks (ModsPanel& panel, const SectionPanelLooks& looks);
// Each channel row's USE KEYS and ENABLE are small black keys.
void applySectionPanelLooks (MixSettingsOverlayPanel& panel, const SectionPanelLooks& looks);
void applySectionPanelLooks (LfoWavePanel& panel, const SectionPanelLooks& looks);
void applySectionPanelLooks (LfoTriggerPanel& panel, const SectionPanelLooks& looks);
void applySectionPanelLooks (LfoSampleHoldPanel& panel, const SectionPanelLooks& looks);

// The same looks and the embedded LED images, owned: for a surface that shows
// the panels outside the main window (the widget gallery, tests), which holds
// its own as members. Declare it before the panels that borrow from it.
struct SectionPanelLookSet
{
    explicit SectionPanelLookSet (const A6Palette& palette);
    ~SectionPanelLookSet();

    SectionPanelLooks looks();
    // The same looks and LED images for a parameter control, with the value
    // boxes of filter rows in the palette's colours and the blue layout colour.
    ParameterControlLooks parameterControlLooks (const A6Palette& palette);

    // The main window's hand-over: the lit and unlit images, then the colours.
    void giveLeds (SectionPanelLeds& panel) const;

    A6ImageKnobLookAndFeel knob;
    A6ImageSliderLookAndFeel fader;
    A6ValueBoxLabelLookAndFeel valueBox;
    std::unique_ptr<A6PanelButtonLookAndFeel> smallBlackKey;
    std::unique_ptr<A6PanelButtonLookAndFeel> smallLightGreyKey;
    std::unique_ptr<A6PanelButtonLookAndFeel> smallDarkGreyKey;
    std::unique_ptr<A6PanelButtonLookAndFeel> largeGreyKey;
    juce::Image ledOn, ledOff, ledRed, ledOrange, ledWhite;

    JUCE_DECLARE_NON_COPYABLE (SectionPanelLookSet)
};
