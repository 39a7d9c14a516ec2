// EnvelopePanel: the ENV tabs, the loop controls, the LEDs and the handlers of
// the panel's own buttons and combo boxes.
#include "panels/EnvelopePanel.h"

#include "data/envelope/A6EnvelopeLoopRules.h"
#include "panels/EnvelopeDisplaySupport.h"
#include "style/A6Palette.h"

namespace
{
using Curve = EnvelopeCurveDisplay::Curve;

const char* const envelopeTitles[EnvelopePanel::envelopeCount] = { "ENV 1 (PITCH)", "ENV 2 (FILTER)", "ENV 3 (AMP)" };
constexpr int amplitudeEnvelope = 2;
constexpr int rockNRollTypeId = 3;
} // namespace

//==============================================================================
void EnvelopePanel::setSelectedEnvelopeTabIndex (int index)
{
    const auto tab = juce::jlimit (0, envelopeCount - 1, index);

    // Custom knob ranges belong to one envelope each.
    for (auto& row : stageRows)
    {
        SectionPanelStyle::switchCustomRangeContext (row.timeKnob, tab);
        SectionPanelStyle::switchCustomRangeContext (row.levelKnob, tab);
    }
    for (auto& group : dynamicsGroups)
        SectionPanelStyle::switchCustomRangeContext (group.knob, tab);

    if (tab != selectedEnvelopeTabIndex)
    {
        clearArmedCurveStage();
        selectedEnvelopeTabIndex = tab;
        if (graphDisplay.highlightedStage >= 0 || graphDisplay.highlightedBoundary >= 0)
        {
            graphDisplay.highlightedStage = -1;
            graphDisplay.highlightedBoundary = -1;
            graphDisplay.repaint();
        }
    }
    restoreEnvelopeTabState (tab);
}

void EnvelopePanel::restoreEnvelopeTabState (int index)
{
    const PanelUpdatingScope scope (updatingFromCode);
    const auto& record = envelopeTabStates[(size_t) juce::jlimit (0, envelopeCount - 1, index)];

    // The level knobs take the shown envelope's ranges before they get its
    // values, so that an ENV 1 level below zero is not clamped by the unipolar
    // ranges of an ENV 3 shown before.
    applyLevelRanges();
    for (size_t i = 0; i < stageRows.size(); ++i)
    {
        auto& row = stageRows[i];
        const auto& stored = record.stages[i];
        row.timeKnob.setValue (stored.time, juce::dontSendNotification);
        row.timeSlider.setValue (stored.time, juce::dontSendNotification);
        row.levelKnob.setValue (stored.level, juce::dontSendNotification);
        row.levelSlider.setValue (row.levelKnob.getValue(), juce::dontSendNotification);
        row.curveDisplay.setCurve ((Curve) stored.curve);
    }

    polarityCombo.setSelectedId (selectedEnvelopeTabIndex == amplitudeEnvelope ? 1 : record.polarityId,
                                 juce::dontSendNotification);
    loopStartCombo.setSelectedId (record.loopStartId, juce::dontSendNotification);
    loopEndCombo.setSelectedId (record.loopEndId, juce::dontSendNotification);
    loopCountCombo.setSelectedId (record.loopCountId, juce::dontSendNotification);
    loopTypeCombo.setSelectedId (record.loopTypeId, juce::dontSendNotification);
    resetCombo.setSelectedId (record.resetId, juce::dontSendNotification);
    keyBaseCombo.setSelectedId (record.keyBaseId, juce::dontSendNotification);
    sustainPedalLedOn = record.sustainPedal;
    for (size_t g = 0; g < dynamicsGroups.size(); ++g)
    {
        dynamicsGroups[g].knob.setValue (record.dynamicsValues[g], juce::dontSendNotification);
        dynamicsGroups[g].slider.setValue (record.dynamicsValues[g], juce::dontSendNotification);
    }

    updateValueLabels();
    updateGraphTitle();
    updateModLedImages();
    showSustainPedalLed();
    updatePolarityAvailability();
    updateLoopControlsAvailability();
    updateLoopEndAvailability();
    updateSmoothAvailability();
    updateLoopStageLeds();
    updateGraph();
}

void EnvelopePanel::updateGraphTitle()
{
    graphDisplay.title = envelopeTitles[(size_t) juce::jlimit (0, envelopeCount - 1, selectedEnvelopeTabIndex)];
    graphDisplay.repaint();
}

// ENV 3 has no polarity of its own: it always shows POSITIVE, disabled.
void EnvelopePanel::updatePolarityAvailability()
{
    const auto enabled = selectedEnvelopeTabIndex != amplitudeEnvelope;
    if (! enabled)
        polarityCombo.setSelectedId (1, juce::dontSendNotification);
    polarityCombo.setEnabled (enabled);
    setA6LcdComboBoxColours (polarityCombo, enabled);
    polarityCombo.setAlpha (1.0f);
}

// A ROCK N' ROLL loop has no return, so the smooth time and curve do nothing.
void EnvelopePanel::updateSmoothAvailability()
{
    const auto enabled = loopTypeCombo.getSelectedId() != rockNRollTypeId;
    auto& delay = stageRows[0];
    for (auto* widget : std::initializer_list<juce::Component*> {
             &delay.levelLabel, &delay.levelKnob, &delay.levelSlider, &delay.levelValueBox, &delay.curveDisplay })
        widget->setEnabled (enabled);
    delay.curveDisplay.setClickable (enabled);
    delay.curveDisplay.setInterceptsMouseClicks (enabled, false);
    delay.curveDisplay.repaint();
    setA6ValueBoxLabelColours (delay.levelValueBox, enabled);
    delay.curveDisplay.repaint();
}

void EnvelopePanel::updateLoopControlsAvailability()
{
    for (auto* widget : std::initializer_list<juce::Component*> { &loopEndLabel, &loopEndCombo, &loopCountLabel,
                                                                  &loopCountCombo, &loopTypeLabel, &loopTypeCombo })
        widget->setEnabled (true);
    for (auto* combo : { &loopEndCombo, &loopCountCombo, &loopTypeCombo })
    {
        setA6LcdComboBoxColours (*combo, true);
        combo->setAlpha (1.0f);
    }
    updateLoopPlaybackDisplay();
}

// The loop end items that may follow the loop start. A loop start change made
// by the user replaces a loop end that comes before it; inside an updating
// scope a stored invalid end stays selected.
void EnvelopePanel::updateLoopEndAvailability()
{
    const auto startId = loopStartCombo.getSelectedId();
    for (int endId = 1; endId <= A6EnvelopeLoopRules::loopEndItemCount; ++endId)
        loopEndCombo.setItemEnabled (endId, A6EnvelopeLoopRules::isLoopEndEnabled (startId, endId));
    if (updatingFromCode)
        return;

    const auto corrected = A6EnvelopeLoopRules::correctedLoopEnd (startId, loopEndCombo.getSelectedId());
    if (! corrected.has_value())
        return;
    loopEndCombo.setSelectedId (*corrected, juce::dontSendNotification);
    shownRecord().loopEndId = *corrected;
    if (onLoopEndChanged)
        onLoopEndChanged (*corrected);
}

void EnvelopePanel::updateLoopStageLeds()
{
    const auto lit = A6EnvelopeLoopRules::loopStageLeds (loopStartCombo.getSelectedId(), loopEndCombo.getSelectedId(),
                                                         loopCountCombo.getSelectedId());
    for (size_t i = 0; i < stageRows.size(); ++i)
        showLed (stageRows[i].loopLed, lit[i]);
}

void EnvelopePanel::updateModLedImages()
{
    const auto& active = envelopeModActive[juce::jlimit (0, envelopeCount - 1, selectedEnvelopeTabIndex)];
    for (size_t k = 0; k < modLeds.size(); ++k)
        showLed (modLeds[k], active[k]);
}

void EnvelopePanel::showSustainPedalLed()
{
    showLed (sustainPedalLed, sustainPedalLedOn);
}

void EnvelopePanel::refreshLeds()
{
    updateModLedImages();
    showSustainPedalLed();
    updateLoopStageLeds();
}

// The response is a property of the knobs, not of the records: it reshapes
// the time controls of all three envelopes at once, keeping their raw values.
void EnvelopePanel::setEnvelopeTimeResponsiveness (int mode)
{
    const auto clamped = juce::jlimit (1, 3, mode);
    if (clamped == envelopeTimeResponsiveness)
        return;
    envelopeTimeResponsiveness = clamped;

    const auto reshape = [this] (A6CustomRangeSlider& knob, juce::Slider& slider, double minimum)
    {
        const auto value = knob.getValue();
        configureEnvelopeTimeSlider (knob, minimum, true);
        configureEnvelopeTimeSlider (slider, minimum, false);
        knob.refreshCustomRangeNormalRanges();
        knob.setValue (value, juce::dontSendNotification);
        slider.setValue (value, juce::dontSendNotification);
    };
    for (auto& row : stageRows)
        if (row.hasTime)
            reshape (row.timeKnob, row.timeSlider, row.zeroTimeAllowed ? 0.0 : 1.0);
    if (stageRows[0].levelIsSmoothTime)
        reshape (stageRows[0].levelKnob, stageRows[0].levelSlider, 1.0);
}

//==============================================================================
// A combo edit goes out as the item id the combo shows at that moment (on
// ENV 3 the polarity combo's, not the stored POSITIVE), unless the panel is
// being rewritten.
void EnvelopePanel::reportSelection (const juce::ComboBox& combo, const std::function<void (int)>& callback) const
{
    if (! updatingFromCode && callback)
        callback (combo.getSelectedId());
}

void EnvelopePanel::handleModClick (int modIndex)
{
    // Fires even while the panel is updating; its receiver indexes
    // per-envelope arrays, so the envelope goes out clamped.
    if (onModLedClicked)
        onModLedClicked (juce::jlimit (0, envelopeCount - 1, selectedEnvelopeTabIndex), modIndex);
}

void EnvelopePanel::handlePolarityChange()
{
    shownRecord().polarityId = selectedEnvelopeTabIndex == amplitudeEnvelope ? 1 : polarityCombo.getSelectedId();
    updateGraph();
    reportSelection (polarityCombo, onPolarityChanged);
}

void EnvelopePanel::handleLoopStartChange()
{
    shownRecord().loopStartId = loopStartCombo.getSelectedId();
    updateLoopControlsAvailability();
    updateSmoothAvailability();
    updateLoopEndAvailability();
    updateLoopStageLeds();
    updateGraph();
    reportSelection (loopStartCombo, onLoopStartChanged);
}

void EnvelopePanel::handleLoopEndChange()
{
    shownRecord().loopEndId = loopEndCombo.getSelectedId();
    updateLoopStageLeds();
    updateGraph();
    reportSelection (loopEndCombo, onLoopEndChanged);
}

void EnvelopePanel::handleLoopCountChange()
{
    shownRecord().loopCountId = loopCountCombo.getSelectedId();
    updateLoopStageLeds();
    updateGraph();
    reportSelection (loopCountCombo, onLoopCountChanged);
}

void EnvelopePanel::handleLoopTypeChange()
{
    shownRecord().loopTypeId = loopTypeCombo.getSelectedId();
    updateSmoothAvailability();
    updateGraph();
    reportSelection (loopTypeCombo, onLoopTypeChanged);
}

void EnvelopePanel::handleResetChange()
{
    shownRecord().resetId = resetCombo.getSelectedId();
    reportSelection (resetCombo, onResetChanged);
}

void EnvelopePanel::handleKeyBaseChange()
{
    shownRecord().keyBaseId = keyBaseCombo.getSelectedId();
    reportSelection (keyBaseCombo, onKeyBaseChanged);
}

void EnvelopePanel::handleSustainPedalClick()
{
    sustainPedalLedOn = ! sustainPedalLedOn;
    shownRecord().sustainPedal = sustainPedalLedOn;
    showSustainPedalLed();
    if (! updatingFromCode && onSustainPedalChanged)
        onSustainPedalChanged (sustainPedalLedOn);
}

// Held down, TEST plays the envelope in both displays; released, their
// release. One reading of the clock serves both.
void EnvelopePanel::handleTestButtonStateChange()
{
    const auto now = graphDisplay.clock();
    const auto down = testButton.getState() == juce::Button::buttonDown;
    EnvelopePlayback::setGate (graphDisplay, down, now);
    EnvelopePlayback::setGate (loopPlaybackDisplay, down, now);
}
