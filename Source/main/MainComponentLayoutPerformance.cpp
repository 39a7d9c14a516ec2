/*
 * Shows the PERFORMANCE page by pairing each group of components with the cell a pure layout
 * computed for it. The place overloads split a cell into the parts of its group, such as caption,
 * knob and value box. layoutPerformancePage first makes the whole page visible, then refreshes its
 * contents and then places the groups; this order matters because placing can hide a slider again.
 * The setter that makes the page visible is also the one hideEveryPageComponent uses to clear it.
 */
#include "main/MainComponent.h"

#include "data/layout/A6PerformancePageLayout.h"

// The PERFORMANCE page: its purpose-made groups, shown and placed. The page
// shows no parameter controls; the groups stand for them.

namespace
{
using namespace A6PerformancePageLayout;

// Decides the slider's visibility as well as the bounds, so it has to run after
// setPerformancePageControlsVisible (true), which switches every listed slider on.
void place (MainComponent::PerformanceAmountGroup& group, const AmountCell& cell)
{
    place (group.captionLabel, cell.caption);
    place (group.knob, cell.knob);
    place (group.valueLcd, cell.valueBox);
    // Only the wide cells have room for the linear slider.
    group.slider.setVisible (cell.sliderShown);
    // A hidden slider gets an empty rectangle, so it does not keep bounds from an earlier layout.
    place (group.slider, cell.sliderShown ? cell.slider : LayoutRect {});
}

void place (MainComponent::MenuBlock& block, const SelectorCell& cell)
{
    place (block.captionLabel, cell.caption);
    place (block.menu, cell.dropdown);
}

void place (MainComponent::LedButtonBlock& block, const SwitchCell& cell)
{
    place (block.button, cell.button);
    place (block.captionLabel, cell.caption);
    place (block.led, cell.led);
}

void place (MainComponent::PerformanceCurveGroup& group, const CurveCell& cell)
{
    place (group.captionLabel, cell.caption);
    place (group.curveDisplay, cell.display);
}
} // namespace

// The lists here have to cover every group that layoutPerformancePage places; one left out would
// be placed but neither shown with the page nor hidden with it. The section preset buttons are not
// listed, since hideEveryPageComponent hides them and placeSectionPresetsButton shows them.
void MainComponent::setPerformancePageControlsVisible (bool visible)
{
    std::vector<juce::Component*> components { &clockHeader, &keyboardHeader,  &portamentoHeader,
                                               &wheelHeader, &arpHeader,       &arpTriggerHeader,
                                               &arpTriggerPanel };
    // Each amount group adds four parts, its slider among them, even where the cell turns out to
    // have no room for one; place corrects that afterwards.
    for (auto* group : { &tempoGroup, &detuneGroup, &unisonXGroup, &monovoxGroup, &transposeGroup,
                         &lowerPortamentoTimeGroup, &lowerPortamentoOffsetGroup, &wheelTopRangeGroup,
                         &wheelBottomRangeGroup, &wheelScaleGroup, &arpLocalBpmGroup, &arpLengthGroup, &arpOctaveGroup,
                         &arpProgressorGroup, &arpProgMinGroup, &arpProgMaxGroup })
        components.insert (components.end(), { &group->captionLabel, &group->knob, &group->slider, &group->valueLcd });
    for (auto* block : { &clockStart, &clockModVox, &polyphony, &keyAssign, &portamentoOscEnable,
                         &portamentoFilterEnable, &portamentoMode, &portamentoSpeed, &portamentoKeyboard, &arpType,
                         &arpSyncSource, &arpStepSize })
        components.insert (components.end(), { &block->captionLabel, &block->menu });
    for (auto* block : { &clockMod, &portamentoEnable, &portamentoMod, &wheelOsc1, &wheelOsc2, &arpChord, &arpCenter,
                         &arpLatch, &arpRun, &arpMod, &arpTrigger })
        components.insert (components.end(), { &block->button, &block->captionLabel, &block->led });
    for (auto* group : { &portamentoCurveGroup, &wheelTopCurveGroup, &wheelBottomCurveGroup, &modWheelCurveGroup })
        components.insert (components.end(), { &group->captionLabel, &group->curveDisplay });

    // The pointers are gathered first so that one loop gives the same state to headers, groups,
    // menus and switches alike.
    for (auto* component : components)
        component->setVisible (visible);

    // The upper portamento's time and offset have no place on the page.
    for (auto* group : { &portamentoTimeGroup, &portamentoOffsetGroup })
        for (juce::Component* part :
             { static_cast<juce::Component*> (&group->captionLabel), static_cast<juce::Component*> (&group->knob),
               static_cast<juce::Component*> (&group->slider), static_cast<juce::Component*> (&group->valueLcd) })
            part->setVisible (false);
}

void MainComponent::layoutPerformancePage (juce::Rectangle<int>& area)
{
    // layoutParameterArea has just made the controls of page 0 visible, apart from the arpeggiator
    // bridge ones, so they are switched off again here.
    for (auto& control : parameterControls)
        if (control->info.page == 0)
            control->setVisible (false);
    // Has to come before the place calls: run after them, it would bring back the sliders that
    // narrow cells had hidden.
    setPerformancePageControlsVisible (true);
    updatePerformancePagePanels();

    auto rest = toLayoutRect (area);
    const auto p = A6PerformancePageLayout::layoutPage (rest);
    // Hands the unused rest back to the caller, as the other page methods do.
    area = toRectangle (rest);

    place (clockHeader, p.clockBanner);
    place (keyboardHeader, p.keyboardBanner);
    place (tempoGroup, p.tempo);
    place (clockStart, p.clockStart);
    place (clockModVox, p.clockModVox);
    place (clockMod, p.clockMod);
    place (detuneGroup, p.detune);
    place (unisonXGroup, p.unisonX);
    place (polyphony, p.polyphony);
    place (monovoxGroup, p.monovox);
    place (keyAssign, p.keyAssign);
    place (transposeGroup, p.transpose);

    place (arpHeader, p.arpeggiatorBanner);
    // Reads the banner's bounds, so it has to follow the call that places arpHeader; the wheel and
    // portamento banners further down keep the same order.
    placeSectionPresetsButton (sectionPresetButtons[4], arpHeader.getBounds());
    place (arpSyncSource, p.arpSync);
    place (arpLocalBpmGroup, p.arpLocalBpm);
    place (arpLengthGroup, p.arpLength);
    place (arpOctaveGroup, p.arpOctave);
    place (arpLatch, p.arpLatch);
    place (arpRun, p.arpRun);
    place (arpStepSize, p.arpStep);
    place (arpCenter, p.arpCenter);
    place (arpType, p.arpType);
    place (arpChord, p.arpChord);
    place (arpProgressorGroup, p.arpProgressor);
    place (arpProgMinGroup, p.arpProgMin);
    place (arpProgMaxGroup, p.arpProgMax);
    place (arpMod, p.arpMod);
    place (arpTrigger, p.arpTrigger);
    place (arpTriggerHeader, p.arpTriggerBanner);
    place (arpTriggerPanel, p.arpTriggerPanel);

    place (wheelHeader, p.wheelBanner);
    place (portamentoHeader, p.portamentoBanner);
    placeSectionPresetsButton (sectionPresetButtons[5], wheelHeader.getBounds());
    placeSectionPresetsButton (sectionPresetButtons[6], portamentoHeader.getBounds());
    // CROUTES on the wheel section's banner, left of its presets button (84
    // wide): its fixed place (672, 743, 92 x 24) covered SCALE's value box.
    const auto wheelBanner = getLocalArea (&pageContent, wheelHeader.getBounds());
    // The banner's bounds are in pageContent's coordinates and were converted to this component's
    // before use here. For a banner with its right edge at 1000 and its centre at y 300, the
    // button gets x 860 and y 288. It then ends at 944, which leaves 56 pixels for the presets
    // button and the gap, and its height of 24 is centred on the banner.
    croutesButton.setBounds (wheelBanner.getRight() - 48 - 8 - 84, wheelBanner.getCentreY() - 12, 84, 24);
    place (wheelTopRangeGroup, p.wheelTopRange);
    place (wheelBottomRangeGroup, p.wheelBottomRange);
    place (wheelScaleGroup, p.wheelScale);
    place (wheelTopCurveGroup, p.wheelTopCurve);
    place (wheelBottomCurveGroup, p.wheelBottomCurve);
    place (modWheelCurveGroup, p.modWheelCurve);
    place (wheelOsc1, p.wheelOsc1);
    place (wheelOsc2, p.wheelOsc2);
    place (portamentoEnable, p.portamentoEnable);
    // Only the lower time and offset groups are placed; the setter keeps the upper pair hidden
    // whichever value it is given.
    place (lowerPortamentoTimeGroup, p.lowerPortamentoTime);
    place (portamentoSpeed, p.portamentoSpeed);
    place (portamentoMode, p.portamentoMode);
    place (portamentoCurveGroup, p.portamentoCurve);
    place (portamentoOscEnable, p.portamentoOscEnable);
    place (portamentoFilterEnable, p.portamentoFilterEnable);
    place (portamentoKeyboard, p.portamentoKeyboard);
    place (lowerPortamentoOffsetGroup, p.lowerPortamentoOffset);
    place (portamentoMod, p.portamentoMod);
}
