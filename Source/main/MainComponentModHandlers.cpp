/*
 * Carries edits from two kinds of pop-up out to the synth and loads the trigger pop-ups from the
 * stored controls. Mod tab edits look up an NRPN spec by tab name, mark the program edited and
 * leave through sendInterfaceNrpn. Envelope trigger edits pass through applyEnvelopeTriggerEdit,
 * which writes trigselect before the edited field. The two trigger pop-ups share one wiring and
 * one close routine, and showing one hides the other. A button arriving from the synth can also
 * move the window to the matching envelope tab.
 */
#include "main/MainComponent.h"

#include "data/control/A6MidiControlTargets.h"
#include "data/params/A6ModRouting.h"
#include "data/params/A6PanelValueRules.h"

#include <algorithm>
#include <tuple>

// Edits in the mod overlay leave as the interface NRPNs of their mod tab; the
// envelope trigger pop-ups set the selected envelope's trigger parameters.
// The overlay's own stored routing is never written here.

namespace PanelRules = A6PanelValueRules;

void MainComponent::handleModTabEnabledChanged (const juce::String& tab, bool enabled)
{
    // The LED and the details display follow the toggle before the lookup, so they stay right even
    // for a tab that has no enable NRPN to send.
    updateModSourceLed (tab, enabled);
    refreshParameterDetailsDisplayForCurrentMode();
    const auto spec = A6MidiControlTargets::getModNrpnSpecForTabName (tab);
    // Here a negative enableNrpn counts like a missing spec: the program isn't marked edited and
    // nothing is sent.
    if (! spec.has_value() || spec->enableNrpn < 0)
        return;
    markProgramEdited();
    sendInterfaceNrpn (juce::String (spec->tabName) + " ENABLE", spec->enableNrpn, enabled ? spec->enableOnValue : 0,
                       true, enabled ? "ON" : "OFF",
                       A6MidiControlTargets::getMidiControlModTargetId (tab, A6ModRouting::ControlField::enable));
}

// The field text picks which argument counts: "source" reads category and type, "destination"
// reads destination, "level" and "offset" read their own value. The others are ignored, and an
// unknown field sends nothing. Level and offset show two decimals, so 0.5 is reported as "0.50"
// while the raw value is converted separately.
void MainComponent::handleModSettingsChanged (const juce::String& tab, const juce::String& field, int category,
                                              int type, int destination, double level, double offset)
{
    using Field = A6ModRouting::ControlField;
    const auto spec = A6MidiControlTargets::getModNrpnSpecForTabName (tab);
    if (! spec.has_value())
        return;
    refreshParameterDetailsDisplayForCurrentMode();

    // The edited mark sits inside the send step, so a source or destination that has no raw value
    // leaves the program unmarked. The reference captures hold because send is called only before
    // this method returns.
    const auto send = [this, &tab, &spec] (const char* suffix, int nrpn, int value, const juce::String& text, Field f)
    {
        markProgramEdited();
        sendInterfaceNrpn (juce::String (spec->tabName) + suffix, nrpn, value, true, text,
                           A6MidiControlTargets::getMidiControlModTargetId (tab, f));
    };

    if (field == "source")
    {
        if (const auto raw = A6ModRouting::getModSourceRawValue (tab, category, type))
            send (" SOURCE", spec->sourceNrpn, *raw, A6ModRouting::getModSourceText (category, type), Field::source);
    }
    else if (field == "destination")
    {
        // A destination needs both an NRPN and a raw value that aren't negative; if either is
        // missing, the edit ends here without a send.
        const auto raw = A6ModRouting::getModDestinationRawValue (tab, destination);
        if (spec->destinationNrpn >= 0 && raw >= 0)
            send (" DESTINATION", spec->destinationNrpn, raw,
                  A6ModRouting::getModDestinationTextForId (tab, destination), Field::destination);
    }
    else if (field == "level")
        send (" LEVEL", spec->levelNrpn, A6ModRouting::getModLevelRawValue (level), juce::String (level, 2),
              Field::level);
    else if (field == "offset")
        send (" OFFSET", spec->offsetNrpn, A6ModRouting::getModOffsetRawValue (offset), juce::String (offset, 2),
              Field::offset);
}

//==============================================================================
void MainComponent::configureEnvelopeTriggerOverlay()
{
    for (auto* overlay : { &envelopeTriggerOverlay, &envelopeRetriggerOverlay })
    {
        // Each callback captures this flag by value, because the loop variable is gone by the time
        // a user edits the pop-up.
        const auto retrigger = overlay == &envelopeRetriggerOverlay;
        addChildComponent (*overlay);
        overlay->setVisible (false);
        // setLookAndFeel keeps only a pointer, so the look-and-feel objects must stay alive for as
        // long as the knob and slider use them.
        overlay->triggerPanel.levelGroup.knob.setLookAndFeel (&imageKnobLookAndFeel);
        overlay->triggerPanel.levelGroup.slider.setLookAndFeel (&imageSliderLookAndFeel);
        overlay->triggerPanel.setLedImages (layoutLedOnImage, layoutLedOffImage);
        overlay->setLayoutLedColorImages (layoutRedLedImage, layoutOrangeLedImage, layoutWhiteLedImage);

        overlay->onClose = [this] { hideEnvelopeTriggerOverlays(); };
        overlay->onTriggerSourceChanged = [this, retrigger] (int raw)
        {
            applyEnvelopeTriggerEdit (retrigger, "triggersource",
                                      [this, raw] (const juce::String& id)
                                      { setPanelParameterRawValue (id.toRawUTF8(), raw); });
        };
        overlay->onTriggerLevelChanged = [this, retrigger] (double value)
        {
            // The level arrives in display units and is handed to the control to convert, while
            // source, polarity and mode are written as raw values.
            applyEnvelopeTriggerEdit (retrigger, "triggerlevel",
                                      [this, value] (const juce::String& id)
                                      {
                                          // If no control has this id the level is dropped,
                                          // although trigselect has been written by then.
                                          if (auto* control = findControlById (id))
                                              control->setDisplayValueFromPanelUser (value);
                                      });
        };
        overlay->onTriggerPolarityChanged = [this, retrigger] (int raw)
        {
            applyEnvelopeTriggerEdit (retrigger, "triggerpolarity",
                                      [this, raw] (const juce::String& id)
                                      { setPanelParameterRawValue (id.toRawUTF8(), raw); });
        };
        overlay->onTriggerModeChanged = [this, retrigger] (int mode)
        {
            applyEnvelopeTriggerEdit (
                retrigger, "triggermode",
                [this, mode] (const juce::String& id)
                { setPanelParameterRawValue (id.toRawUTF8(), PanelRules::envelopeTriggerModeRaw (mode)); });
        };
    }
}

// The callbacks supply only how to write; the parameter id is built here at the time of the edit.
// The same pop-up therefore serves whichever envelope is current, and nothing needs rewiring when
// the tab changes.
void MainComponent::applyEnvelopeTriggerEdit (bool retrigger, const juce::String& field,
                                              std::function<void (const juce::String&)> write)
{
    // The envelope's trigger section switches to the pop-up's trigger first.
    setPanelParameterRawValue (envelopeParameterId ("trigselect", -1).toRawUTF8(),
                               retrigger ? PanelRules::triggerSelectRetrigger : PanelRules::triggerSelectTrigger);
    write (envelopeParameterId (field, -1));
}

void MainComponent::hideEnvelopeTriggerOverlays()
{
    // Both are hidden whichever one asked to close, so the caller needn't know which is open.
    envelopeTriggerOverlay.setVisible (false);
    envelopeRetriggerOverlay.setVisible (false);
    resized();
}

void MainComponent::showEnvelopeTriggerOverlay (bool retrigger, bool openedBySynth)
{
    auto& shown = retrigger ? envelopeRetriggerOverlay : envelopeTriggerOverlay;
    auto& other = retrigger ? envelopeTriggerOverlay : envelopeRetriggerOverlay;
    other.setVisible (false);
    // The clamped index also selects the settings entry below, so it must stay within 0 to 2: -1
    // becomes 0 and 5 becomes 2.
    const auto envelope = std::clamp (selectedEnvelopeIndex, 0, 2);
    shown.triggerPanel.setSelectedLfoTabIndex (envelope);

    // The pop-up opens on the envelope's stored trigger, not on whatever its
    // panel showed last.
    const auto stored = [this] (const char* field) { return findControlById (envelopeParameterId (field, -1)); };
    // This is a reference, so the writes below land in the panel's own settings, which
    // loadSelectedSettings then shows. A field whose control isn't found keeps its earlier
    // setting.
    auto& settings = shown.triggerPanel.lfoTriggerSettings[(size_t) envelope];
    if (auto* source = stored ("triggersource"))
        std::tie (settings.sourceCategoryId, settings.sourceTypeId) =
            PanelRules::lfoSourceIds (source->getCurrentRaw());
    if (auto* level = stored ("triggerlevel"))
        settings.level = level->rawToDisplay (level->getCurrentRaw());
    if (auto* polarity = stored ("triggerpolarity"))
        settings.triggerTypeId = PanelRules::lfoTriggerTypeItem (polarity->getCurrentRaw());
    if (auto* mode = stored ("triggermode"))
        settings.triggerModeId = PanelRules::envelopeTriggerModeItem (mode->getCurrentRaw());
    {
        // The flag is held only while the panel loads, marking these changes as coming from code
        // and not from the user.
        const PanelUpdatingScope updating (shown.triggerPanel.updatingFromCode);
        shown.triggerPanel.loadSelectedSettings();
    }
    const auto select = retrigger ? PanelRules::triggerSelectRetrigger : PanelRules::triggerSelectTrigger;
    const auto selectId = envelopeParameterId ("trigselect", -1);
    // A pop-up opened by the user selects its trigger like any panel edit. One opened by the synth
    // only stores the selection in the control.
    if (! openedBySynth)
        setPanelParameterRawValue (selectId.toRawUTF8(), select);
    else if (auto* control = findControlById (selectId))
        control->setCurrentRawSilently (select);
    shown.setVisible (true);
    resized();
    // Passing false raises the pop-up without taking the keyboard focus.
    shown.toFront (false);
}

void MainComponent::selectEnvelopePageAndTabForIncomingButton (int envelope)
{
    if (selectedPageTab != 4)
        selectPageTab (4);
    // A negative number selects the last envelope and larger ones are capped: -1 gives 2, 0 gives
    // 0 and 7 gives 2.
    const auto e = envelope < 0 ? 2 : std::min (envelope, 2);
    // When the envelope is already selected, only the tabs of the two pop-ups are brought into
    // line; the page isn't shown again and no refresh is scheduled.
    if (e == selectedEnvelopeIndex)
    {
        envelopeTriggerOverlay.triggerPanel.setSelectedLfoTabIndex (e);
        envelopeRetriggerOverlay.triggerPanel.setSelectedLfoTabIndex (e);
        return;
    }
    showEnvelopeTab (e);
    scheduleDeferredEnvelopePanelRefresh();
}
