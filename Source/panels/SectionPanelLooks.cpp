/*
 * Gives the widgets of each section panel the looks they are drawn with, and builds a set of those
 * looks for surfaces that own theirs. The panel's type picks the overload, which passes groups of
 * widgets to lend. SectionPanelLookSet creates the looks and decodes the LED images in its
 * constructor, then hands out plain pointers to the looks. JUCE widgets do not own their
 * look-and-feel, so the set has to outlive them, or they must be given another look first.
 */
#include "panels/SectionPanelLooks.h"

#include "BinaryData.h"
#include "style/A6EmbeddedImages.h"

#include "panels/EnvelopePanel.h"
#include "panels/LfoSampleHoldPanel.h"
#include "panels/LfoTriggerPanel.h"
#include "panels/LfoWavePanel.h"
#include "panels/MixSettingsOverlayPanel.h"
#include "panels/Osc1TuningPanel.h"
#include "panels/Osc1WavesPanel.h"
#include "panels/Osc2ToOsc1FmPanel.h"
#include "panels/OscEnvPitchPanel.h"
#include "panels/OscModulationPanel.h"
#include "widgets/ParameterControl.h"

namespace
{
// The list holds base pointers, so widgets of different types can share one call.
void lend (juce::LookAndFeel* look, std::initializer_list<juce::Component*> components)
{
    // JUCE takes setLookAndFeel (nullptr) as an order to drop the widget's own look and inherit
    // its parent's. Returning first keeps the present look, so applying an empty SectionPanelLooks
    // does not take off looks lent earlier.
    if (look == nullptr)
        return;
    for (auto* component : components)
        component->setLookAndFeel (look);
}
} // namespace

// The envelope panel's MOD click areas and sustain pedal key are small light
// grey keys, its TEST key a small black one.
void applySectionPanelLooks (EnvelopePanel& panel, const SectionPanelLooks& looks)
{
    lend (looks.smallLightGreyKey,
          { &panel.modButtons[0], &panel.modButtons[1], &panel.modButtons[2], &panel.sustainPedalButton });
    lend (looks.smallBlackKey, { &panel.testButton });
    for (auto& row : panel.stageRows)
    {
        lend (looks.knob, { &row.timeKnob, &row.levelKnob });
        lend (looks.fader, { &row.timeSlider, &row.levelSlider });
        lend (looks.valueBox, { &row.timeValueBox, &row.levelValueBox });
    }
    for (auto& group : panel.dynamicsGroups)
    {
        lend (looks.knob, { &group.knob });
        lend (looks.fader, { &group.slider });
        lend (looks.valueBox, { &group.valueBox });
    }
}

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
    // Five amounts, each with a knob and a value box; a new amount has to go into both lists, or
    // one of its widgets keeps its previous look.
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

void applySectionPanelLooks (MixSettingsOverlayPanel& panel, const SectionPanelLooks& looks)
{
    // The rows are reached through pointers that are not checked, so each entry must point to a
    // row before this runs.
    for (auto& row : panel.rows)
        lend (looks.smallBlackKey, { &row->useKeysButton, &row->enableButton });
}

void applySectionPanelLooks (LfoWavePanel& panel, const SectionPanelLooks& looks)
{
    for (auto& block : panel.displayBlocks)
    {
        lend (looks.smallBlackKey, { &block.startModeButton });
        lend (looks.smallDarkGreyKey, { &block.enableButton });
        lend (looks.smallLightGreyKey, { &block.modButton });
    }
    lend (looks.largeGreyKey, { &panel.userPresetsButton });
    // The list holds addresses because the loop must reach the panel's own groups, not copies. A
    // braced list needs one element type, so a group of another type would need its own lines.
    for (auto* group : { &panel.rateGroup, &panel.phaseGroup, &panel.levelGroup, &panel.delayGroup, &panel.offsetGroup,
                         &panel.widthGroup })
    {
        lend (looks.knob, { &group->knob });
        lend (looks.fader, { &group->slider });
    }
}

void applySectionPanelLooks (LfoTriggerPanel& panel, const SectionPanelLooks& looks)
{
    lend (looks.knob, { &panel.levelGroup.knob });
    lend (looks.fader, { &panel.levelGroup.slider });
    lend (looks.smallLightGreyKey, { &panel.freeRunButton });
}

void applySectionPanelLooks (LfoSampleHoldPanel& panel, const SectionPanelLooks& looks)
{
    for (auto* group : { &panel.offsetGroup, &panel.rateGroup, &panel.levelGroup })
    {
        lend (looks.knob, { &group->knob });
        lend (looks.fader, { &group->slider });
    }
    lend (looks.smallLightGreyKey, { &panel.enableButton, &panel.modButton });
}

namespace
{
// The size counts the bytes of the embedded file, not its pixels. BinaryData declares it as int,
// hence the cast.
juce::Image embeddedImage (const void* data, int size)
{
    return decodeA6EmbeddedImage (data, static_cast<size_t> (size));
}
} // namespace

// The knob and fader are absent from the list because their default constructors are enough. The
// images are decoded once here, and later hand-overs reuse them.
SectionPanelLookSet::SectionPanelLookSet (const A6Palette& palette)
    : valueBox (palette)
    , smallBlackKey (A6PanelButtonLookAndFeel::create (A6PanelButtonLookAndFeel::KeyStyle::smallBlack))
    , smallLightGreyKey (A6PanelButtonLookAndFeel::create (A6PanelButtonLookAndFeel::KeyStyle::smallLightGrey))
    , smallDarkGreyKey (A6PanelButtonLookAndFeel::create (A6PanelButtonLookAndFeel::KeyStyle::smallDarkGrey))
    , largeGreyKey (A6PanelButtonLookAndFeel::create (A6PanelButtonLookAndFeel::KeyStyle::largeGrey))
    , ledOn (embeddedImage (BinaryData::A6LEDOn_png, BinaryData::A6LEDOn_pngSize))
    , ledOff (embeddedImage (BinaryData::A6LEDOff_png, BinaryData::A6LEDOff_pngSize))
    , ledRed (embeddedImage (BinaryData::A6LEDRed_png, BinaryData::A6LEDRed_pngSize))
    , ledOrange (embeddedImage (BinaryData::A6LEDOrange_png, BinaryData::A6LEDOrange_pngSize))
    , ledWhite (embeddedImage (BinaryData::A6LEDWhite_png, BinaryData::A6LEDWhite_pngSize))
{
}

// Members go in reverse order of declaration, the images first and the knob look last. JUCE
// asserts in debug builds when a look-and-feel is deleted while a component still uses it.
SectionPanelLookSet::~SectionPanelLookSet() = default;

SectionPanelLooks SectionPanelLookSet::looks()
{
    // The values fill SectionPanelLooks by position, so they must keep the order of its fields.
    // All seven are the same pointer type, so two swapped keys would still compile and only show
    // as wrongly drawn widgets.
    return { &knob,
             &fader,
             &valueBox,
             smallBlackKey.get(),
             smallLightGreyKey.get(),
             smallDarkGreyKey.get(),
             largeGreyKey.get() };
}

ParameterControlLooks SectionPanelLookSet::parameterControlLooks (const A6Palette& palette)
{
    ParameterControlLooks lent;
    lent.layoutColour = palette.a6PanelBlue;
    // Keeps the address of the caller's palette, not a copy, so that palette must live as long as
    // the result is used.
    lent.palette = &palette;
    lent.knob = &knob;
    lent.slider = &fader;
    lent.smallDarkGreyKey = smallDarkGreyKey.get();
    lent.smallBlackKey = smallBlackKey.get();
    lent.smallLightGreyKey = smallLightGreyKey.get();
    // A juce::Image is a reference-counted handle, so these copies share the decoded pixels and
    // stay valid after the set is gone.
    lent.ledOn = ledOn;
    lent.ledOff = ledOff;
    lent.ledRed = ledRed;
    lent.ledOrange = ledOrange;
    lent.ledWhite = ledWhite;
    return lent;
}

void SectionPanelLookSet::giveLeds (SectionPanelLeds& panel) const
{
    // All five images have one type, so the compiler cannot catch a wrong order here.
    panel.setLedImages (ledOn, ledOff);
    panel.setLayoutLedColorImages (ledRed, ledOrange, ledWhite);
}
