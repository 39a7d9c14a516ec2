/*
 * Connects the synth-page controls to the window's parameter edits, section by section:
 * oscillators, LFOs, filters, envelopes. Small local lambdas build the callbacks, and these look
 * up their parameter when a gesture arrives, so the shared LFO panels follow whichever tab
 * selectedLfoIndex names at that moment. Values travel in three forms, display units, raw numbers
 * and on/off, while the filter routing controls keep their state in window members and send an
 * NRPN themselves. Selecting a tab stores a clamped index first and then updates the panels that
 * read it. The callbacks hold this and references to member panels, so those objects must live as
 * long as the callbacks can fire.
 */
#include "main/MainComponent.h"

#include "data/help/A6ParameterHelpPage.h"
#include "data/layout/A6StyleProperties.h"
#include "data/params/A6PanelValueRules.h"

#include <algorithm>

// The synth-page panels join the page content here, hidden until the page
// layout shows them, take the window's looks, and get their callbacks: every
// gesture reaches its parameter through one of the window's edit routes.

namespace PanelRules = A6PanelValueRules;

namespace
{
// addChildComponent() leaves the child's visible flag as it is, so a child that was already marked
// visible would show at once without the explicit setVisible (false).
void attachHidden (juce::Component& parent, juce::Component& child)
{
    parent.addChildComponent (child);
    child.setVisible (false);
}

// Several callers pass an empty text to keep the key itself blank; the filter switches and mod
// buttons carry their caption in a separate label instead.
void setTextWhenDifferent (juce::Button& button, const juce::String& text)
{
    if (button.getButtonText() != text)
        button.setButtonText (text);
}

// A JUCE component keeps a plain pointer to its look, so both looks must outlive the group or be
// cleared from it before they are destroyed.
void styleControlGroup (LfoControlGroup& group, juce::LookAndFeel& knobLook, juce::LookAndFeel& faderLook)
{
    group.knob.setLookAndFeel (&knobLook);
    group.slider.setLookAndFeel (&faderLook);
}

// A panel's knob or fader in display units moved to `value`. Its steps count
// from the raw value the parameter holds (the refresh shows the knob and its
// fader, which share its steps, at getPanelDisplayPosition()), so the same
// steps back give that value again; a value the panel caught on its centre or
// zero is that value itself.
void setFromPanelWidget (ParameterControl& control, double value, const juce::Slider& widget, bool caught = false)
{
    // The widget pointer is what ties the value to the widget's steps; null leaves the value to
    // stand by itself. A knob snapped to 0.0 with caught set therefore asks for 0.0, not for some
    // number of steps away from the old raw value.
    control.setDisplayValueFromPanelUser (value, caught ? nullptr : &widget);
}
} // namespace

// Children added later sit in front of earlier ones, so the order of these calls is also the
// stacking order, with the two pitch readouts last. The filter headers and the readouts are
// attached here because no section method does it; the oscillator and LFO headers are attached
// beside their panels.
void MainComponent::configureRecoveredPanelComponents()
{
    configureOscillatorPanels();
    configureLfoPanels();
    for (auto* header : { &filtersHeader, &filter1Header, &filter2Header, &postFilterMixHeader })
        attachHidden (pageContent, *header);
    configureFilterRoutingControls();
    configureEnvelopePanel();
    styleSectionPanelsForLayoutColour();
    attachHidden (pageContent, osc1PitchReadout);
    attachHidden (pageContent, osc2PitchReadout);
}

// Sets colours and repaints but attaches nothing and assigns no callbacks, so it can run again
// when the layout colour changes. The header list is written out by hand: a new section header has
// to be added to it to follow the colour.
void MainComponent::styleSectionPanelsForLayoutColour()
{
    const auto colour = getLayoutColourButtonColour();
    for (auto* header : { &oscModulationHeader, &osc2ToOsc1FmHeader, &oscSyncHeader, &lfoWaveHeader, &lfoTriggerHeader,
                          &lfoSyncHeader, &sampleHoldHeader, &filtersHeader, &filter1Header, &filter2Header,
                          &postFilterMixHeader, &envelopePanel.dynamicsHeader })
    {
        // bannerColour is a plain field, and assigning it draws nothing, hence the repaint that
        // follows.
        header->bannerColour = colour;
        header->repaint();
    }
    // The badge colours are plain fields too. One repaint of the whole panel after the loop covers
    // the badges inside it.
    lfoWavePanel.waveTypeBadge.badgeColour = colour;
    for (auto& block : lfoWavePanel.displayBlocks)
        block.titleBadge.badgeColour = colour;
    lfoWavePanel.repaint();

    // Ids outside 1 to 3 are pulled to the nearest end before the display colour is chosen: 0
    // becomes 1 and gives the near-black text, 7 becomes 3 and gives white.
    const auto layoutId = std::clamp (getLayoutColourId(), 1, 3);
    const auto onColour = getLayoutAccentColours().second;
    for (auto& button : envelopePresetButtons)
    {
        button.setColour (juce::TextButton::buttonColourId, colour);
        button.setColour (juce::TextButton::buttonOnColourId, onColour);
    }
    const auto displayColour = layoutId >= 3 ? juce::Colours::white : juce::Colour (0xff050505);
    // The casts give both displays one pointer type, which the braced list needs. The colour is
    // kept under the Label text id and compared first, so a display that already has it is not
    // repainted.
    for (auto* display : { static_cast<juce::Component*> (&envelopePanel.graphDisplay),
                           static_cast<juce::Component*> (&envelopePanel.loopPlaybackDisplay) })
    {
        if (display->findColour (juce::Label::textColourId) != displayColour)
        {
            display->setColour (juce::Label::textColourId, displayColour);
            display->repaint();
        }
    }
    sequencerOverlay.setAccentColour (colour);
    trackingOverlay.setAccentColour (colour);
    croutesOverlay.setAccentColour (colour);
}

//==============================================================================
void MainComponent::configureOscillatorPanels()
{
    // Takes knobs and faders as two lists because each kind gets its own look; a panel without
    // faders passes an empty second list.
    const auto styleKnobs =
        [this] (std::initializer_list<juce::Slider*> knobs, std::initializer_list<juce::Slider*> faders)
    {
        for (auto* knob : knobs)
            knob->setLookAndFeel (&imageKnobLookAndFeel);
        for (auto* fader : faders)
            fader->setLookAndFeel (&imageSliderLookAndFeel);
    };
    // `caught` tells a value the panel caught on a centre from one its steps reached.
    const auto display = [this] (const juce::String& id, const juce::Slider& widget,
                                 std::function<bool (double)> caught = {})
    {
        // The id and the test are copied into the callback, but the widget is held by reference
        // and must be a member that outlives it. The control is looked up on each gesture, and
        // without one the gesture is dropped. An empty test function counts as false, so the &&
        // stops before calling it; calling an empty std::function would throw.
        return [this, id, &widget, caught] (double value)
        {
            if (auto* control = findControlById (id))
                setFromPanelWidget (*control, value, widget, caught && caught (value));
        };
    };
    // The callback owns its copy of the id, so the pointer from toRawUTF8() stays valid throughout
    // the call.
    const auto raw = [this] (const juce::String& id)
    { return [this, id] (int value) { setPanelParameterRawValue (id.toRawUTF8(), value); }; };
    const auto toggle = [this] (const juce::String& id)
    { return [this, id] (bool on) { setPanelToggleParameterValue (id, on); }; };

    // Each panel kind has its own loop over both pages, so both tuning panels are attached before
    // the wave panels, and those before the pitch envelope panels. The parameter names are the
    // same for both pages; the prefix alone tells the oscillators apart.
    for (int page : { 1, 2 })
    {
        const auto prefix = PanelRules::oscillatorIdPrefix (page);
        auto& tuning = page == 1 ? osc1TuningPanel : osc2TuningPanel;
        attachHidden (pageContent, tuning);
        styleKnobs ({ &tuning.semitoneKnob, &tuning.centsKnob, &tuning.fineKnob },
                    { &tuning.semitoneSlider, &tuning.centsSlider, &tuning.fineSlider });
        tuning.onSemitoneChanged = display (prefix + "semitone", tuning.semitoneKnob);
        tuning.onCentsChanged = display (prefix + "cents", tuning.centsKnob);
        tuning.onFineChanged = display (prefix + "fine", tuning.fineKnob);
    }
    for (int page : { 1, 2 })
    {
        const auto prefix = PanelRules::oscillatorIdPrefix (page);
        // This is a reference to a member panel, so the callbacks below that capture it by
        // reference still reach the panel after the loop has ended. A local copy here would leave
        // them dangling.
        auto& waves = page == 1 ? osc1WavesPanel : osc2WavesPanel;
        attachHidden (pageContent, waves);
        // The looks are taken as raw pointers at this moment, so the table must be filled before
        // the panels are configured: setLookAndFeel (nullptr) would make a button inherit its
        // parent's look instead.
        for (auto* button : { &waves.squareButton, &waves.sawPositiveButton, &waves.sawNegativeButton,
                              &waves.triangleButton, &waves.sineButton })
            button->setLookAndFeel (panelButtonLookAndFeels[3].get());
        for (auto* button : { &waves.waveModButton, &waves.modButtons[0], &waves.modButtons[1], &waves.modButtons[2] })
            button->setLookAndFeel (panelButtonLookAndFeels[4].get());
        styleKnobs ({ &waves.widthKnob, &waves.levelKnob }, {});
        waves.setLedImages (layoutLedOnImage, layoutLedOffImage);
        waves.setLayoutLedColorImages (layoutRedLedImage, layoutOrangeLedImage, layoutWhiteLedImage);
        waves.showNumberedModButtons = true;
        // The button count drives the loop, so modLeds and modLabels need at least as many entries
        // as modButtons.
        for (size_t i = 0; i < waves.modButtons.size(); ++i)
            for (auto* child : { static_cast<juce::Component*> (&waves.modButtons[i]),
                                 static_cast<juce::Component*> (&waves.modLeds[i]),
                                 static_cast<juce::Component*> (&waves.modLabels[i]) })
                child->setVisible (true);
        waves.onSquareToggled = toggle (prefix + "square");
        waves.onSawChanged = raw (prefix + "saw");
        waves.onTriangleToggled = toggle (prefix + "triangle");
        waves.onSineToggled = toggle (prefix + "sine");
        // WIDTH is caught on the square's centre, LEVEL reports its centre
        // while the knob stays where the player left it.
        waves.onWidthChanged = display (prefix + "pwm", waves.widthKnob,
                                        [&waves] (double value) { return value == waves.squareWidthCentre; });
        // The test compares the reported value with the knob's own position. If the panel reports
        // 0 while the knob stands at 3, they differ and 0 is taken as it is; if both are 3, the
        // value counts as ordinary knob steps. The comparison is exact, so a panel that rounded
        // its report would make every move look caught.
        waves.onLevelChanged = display (prefix + "env1level", waves.levelKnob,
                                        [&waves] (double value) { return value != waves.levelKnob.getValue(); });
        // The tab name is worked out at the click from the page captured for this panel and the
        // index of the button pressed; page 2 selects the second oscillator's tabs.
        waves.onModClicked = [this, page] (int index) {
            toggleModOverlay (PanelRules::getWavesModTabName (page == 2, index),
                              ModOverlayPanel::TabSet::oscillatorMods);
        };
    }
    for (int page : { 1, 2 })
    {
        // The prefix already ends in a dot here, so the names below are appended without one.
        const auto prefix = PanelRules::oscillatorIdPrefix (page) + "env1pitch.";
        auto& envPitch = page == 1 ? osc1EnvPitchPanel : osc2EnvPitchPanel;
        attachHidden (pageContent, envPitch);
        envPitch.enableButton.setLookAndFeel (panelButtonLookAndFeels[2].get());
        styleKnobs ({ &envPitch.levelKnob, &envPitch.offsetKnob }, { &envPitch.levelSlider, &envPitch.offsetSlider });
        envPitch.onEnableChanged = toggle (prefix + "enable");
        envPitch.onLevelChanged = display (prefix + "amount", envPitch.levelKnob);
        envPitch.onOffsetChanged = display (prefix + "offset", envPitch.offsetKnob);
    }

    attachHidden (pageContent, oscModulationHeader);
    attachHidden (pageContent, oscModulationPanel);
    auto& modulation = oscModulationPanel;
    styleKnobs ({ &modulation.osc1LinearFmKnob, &modulation.osc1ExponentialFmKnob, &modulation.osc1PwmKnob,
                  &modulation.osc2ExponentialFmKnob, &modulation.osc2PwmKnob },
                {});
    for (auto* box :
         { &modulation.osc1LinearFmValueBox, &modulation.osc1ExponentialFmValueBox, &modulation.osc1PwmValueBox,
           &modulation.osc2ExponentialFmValueBox, &modulation.osc2PwmValueBox })
        box->setLookAndFeel (&valueBoxLabelLookAndFeel);
    // This panel serves both oscillators at once, so its ids are written out in full and not built
    // from a page prefix.
    modulation.onSourceChanged = raw ("osc.nzext.source");
    modulation.onOsc1LinearFmChanged = display ("osc.nzext.osc1linfm", modulation.osc1LinearFmKnob);
    modulation.onOsc1ExponentialFmChanged = display ("osc.nzext.osc1expfm", modulation.osc1ExponentialFmKnob);
    modulation.onOsc1PwmChanged = display ("osc.nzext.osc1pwm", modulation.osc1PwmKnob);
    modulation.onOsc2ExponentialFmChanged = display ("osc.nzext.osc2expfm", modulation.osc2ExponentialFmKnob);
    modulation.onOsc2PwmChanged = display ("osc.nzext.osc2pwm", modulation.osc2PwmKnob);

    attachHidden (pageContent, osc2ToOsc1FmHeader);
    attachHidden (pageContent, osc2ToOsc1FmPanel);
    auto& fm = osc2ToOsc1FmPanel;
    fm.modButton.setLookAndFeel (panelButtonLookAndFeels[4].get());
    fm.assignButton.setLookAndFeel (panelButtonLookAndFeels[4].get());
    styleKnobs ({ &fm.linearFmKnob, &fm.exponentialFmKnob, &fm.pwmKnob },
                { &fm.linearFmSlider, &fm.exponentialFmSlider, &fm.pwmSlider });
    fm.setLedImages (layoutLedOnImage, layoutLedOffImage);
    fm.setLayoutLedColorImages (layoutRedLedImage, layoutOrangeLedImage, layoutWhiteLedImage);
    fm.onModClicked = [this] { toggleModOverlay ("OSC1 OSC2FM", ModOverlayPanel::TabSet::oscillatorMods); };
    fm.onLinearFmAmountChanged = display ("osc2toosc1.linfm", fm.linearFmKnob);
    fm.onExponentialFmAmountChanged = display ("osc2toosc1.expfm", fm.exponentialFmKnob);
    fm.onPwmAmountChanged = display ("osc2toosc1.pwm", fm.pwmKnob);
    fm.onAssignChanged = raw ("osc2toosc1.assign");

    attachHidden (pageContent, oscSyncHeader);
    attachHidden (pageContent, oscSyncPanel);
    for (auto& button : oscSyncPanel.syncButtons)
        button.setLookAndFeel (panelButtonLookAndFeels[4].get());
    oscSyncPanel.setLedImages (layoutLedOnImage, layoutLedOffImage);
    oscSyncPanel.setLayoutLedColorImages (layoutRedLedImage, layoutOrangeLedImage, layoutWhiteLedImage);
    // The panel reports a selection, not a parameter value; ModsPanel's rule turns it into the raw
    // value, which keeps the mapping in one place.
    oscSyncPanel.onSyncSelectionChanged = [this] (int selection)
    { setPanelParameterRawValue ("osc2.sync", ModsPanel::syncRawForSelection (selection)); };
}

//==============================================================================
void MainComponent::selectLfoTab (int lfo)
{
    // The index is stored before anything else because the calls below read it. Values 0 to 2 are
    // the LFOs and 3 is the S&H tab; the clamp keeps later array lookups in range, so 7 becomes 3
    // and -1 becomes 0.
    selectedLfoIndex = std::clamp (lfo, 0, 3);
    updateLfoTabButtons();
    showLfoTabOnPanels();
    updateLfoPanels();
    // The layout runs once the panels hold the new tab, and a further refresh is left for later.
    resized();
    scheduleDeferredLfoPanelRefresh();
}

// Brings the wave, trigger and sync panels to the stored tab without editing a parameter. It
// relies on selectedLfoIndex being 0 to 3, since that index goes straight into lfoSyncSettings.
void MainComponent::showLfoTabOnPanels()
{
    lfoWavePanel.setSelectedLfoTabIndexFromProgramRefresh (selectedLfoIndex);
    lfoTriggerPanel.setSelectedLfoTabIndexFromProgramRefresh (selectedLfoIndex);
    {
        auto& sync = lfoSyncPanel;
        sync.selectedLfoTabIndex = selectedLfoIndex;
        // The scope object lives to the end of this block, so its flag covers the menu rebuild as
        // well as both selections below.
        const PanelUpdatingScope updating (sync.updatingFromCode);
        // The source list is filled for the new tab before an id is selected, because a combo box
        // finds the text to show by looking the id up in its items.
        sync.populateSyncSourceMenu();
        const auto& settings = sync.lfoSyncSettings[(size_t) selectedLfoIndex];
        sync.syncSourceBox.setSelectedId (settings.syncSourceId, juce::dontSendNotification);
        sync.stepSizeBox.setSelectedId (settings.stepSizeId, juce::dontSendNotification);
    }
}

void MainComponent::configureLfoPanels()
{
    // The texts are read by button index, so lfoTabButtons may not have more entries than this
    // array.
    static constexpr std::array<const char*, 4> lfoTabTexts { "LFO 1", "LFO 2", "LFO 3", "S&H" };
    for (size_t i = 0; i < lfoTabButtons.size(); ++i)
    {
        auto& button = lfoTabButtons[i];
        attachHidden (pageContent, button);
        setTextWhenDifferent (button, lfoTabTexts[i]);
        // A click does not flip the button's own state. It runs selectLfoTab(), which updates the
        // tab buttons from the stored index, so clicking the current tab again cannot switch it
        // off.
        button.setClickingTogglesState (false);
        button.setColour (juce::TextButton::textColourOffId, juce::Colours::white);
        button.onClick = [this, i] { selectLfoTab ((int) i); };
    }

    // The tab-following callbacks name the shown LFO, or the S&H section on its tab.
    const auto tabId = [this] (const char* name)
    { return selectedLfoIndex == 3 ? "sh." + juce::String (name) : lfoParameterId (selectedLfoIndex, name); };
    // `group`: the knob in display units that moved (none for a rate in
    // hertz, whose knob holds raw rates); `zeroIsCaught`: the group's detent
    // or dead zone around zero gives zero itself.
    const auto display = [this] (std::function<juce::String()> id, const LfoControlGroup* group,
                                 bool zeroIsCaught = false)
    {
        // The id arrives as a function and is evaluated on each gesture, not while wiring. With
        // tab 3 shown, "triggerlevel" becomes "sh.triggerlevel"; with another tab the same
        // callback asks lfoParameterId() for that LFO's id.
        return [this, id, group, zeroIsCaught] (double value)
        {
            const auto parameter = id();
            // An empty id means there is nothing to edit on this tab, so the gesture ends before
            // any lookup.
            if (parameter.isEmpty())
                return;
            if (auto* control = findControlById (parameter))
            {
                // Without a group there is no knob whose steps match the value, so it is passed
                // alone. With a group, zero counts as caught when the caller asked for that and
                // the value is exactly 0.0.
                if (group != nullptr)
                    setFromPanelWidget (*control, value, group->knob, zeroIsCaught && value == 0.0);
                else
                    control->setDisplayValueFromPanelUser (value);
            }
        };
    };
    // The raw counterpart of the lambda above: the same late id and the same empty check, but
    // whole numbers that need no widget.
    const auto raw = [this] (std::function<juce::String()> id)
    {
        return [this, id] (int value)
        {
            const auto parameter = id();
            if (parameter.isNotEmpty())
                setPanelParameterRawValue (parameter.toRawUTF8(), value);
        };
    };
    // Asks lfoParameterId() directly and has no "sh." branch, so it suits controls that belong to
    // the LFOs; callbacks that must also work on the S&H tab use followingId. The name is kept as
    // a bare pointer, so pass string literals, not the text of a temporary string.
    const auto waveId = [this] (const char* name)
    { return [this, name] { return lfoParameterId (selectedLfoIndex, name); }; };
    const auto fixedId = [] (const char* id) { return [id] { return juce::String (id); }; };
    // tabId is a local of this method and is copied into the returned function; a reference to it
    // would be dead by the time a callback runs.
    const auto followingId = [tabId] (const char* name) { return [tabId, name] { return tabId (name); }; };

    auto& wave = lfoWavePanel;
    attachHidden (pageContent, lfoWaveHeader);
    attachHidden (pageContent, wave);
    for (auto& block : wave.displayBlocks)
    {
        block.startModeButton.setLookAndFeel (panelButtonLookAndFeels[3].get());
        block.enableButton.setLookAndFeel (panelButtonLookAndFeels[2].get());
        block.modButton.setLookAndFeel (panelButtonLookAndFeels[4].get());
    }
    for (auto* group :
         { &wave.rateGroup, &wave.phaseGroup, &wave.levelGroup, &wave.delayGroup, &wave.offsetGroup, &wave.widthGroup })
        styleControlGroup (*group, imageKnobLookAndFeel, imageSliderLookAndFeel);
    wave.setLedImages (layoutLedOnImage, layoutLedOffImage);
    wave.setLayoutLedColorImages (layoutRedLedImage, layoutOrangeLedImage, layoutWhiteLedImage);
    wave.onShapeChanged = raw (waveId ("shape"));
    wave.onPolarityChanged = raw (waveId ("polarity"));
    // The rate has two routes: a display value without a knob here, and the raw value through the
    // next callback. Both end at the same parameter.
    wave.onRateChanged = display (waveId ("rate"), nullptr);
    wave.onRateRawChanged = raw (waveId ("rate"));
    wave.onPhaseChanged = display (waveId ("phase"), &wave.phaseGroup);
    wave.onLevelChanged = display (waveId ("level"), &wave.levelGroup);
    wave.onDelayChanged = display (waveId ("delay"), &wave.delayGroup);
    // The last argument turns on the exact zero. Among the wave groups the offset alone has it,
    // while the S&H panel below uses it for level and offset.
    wave.onOffsetChanged = display (waveId ("offset"), &wave.offsetGroup, true);
    wave.onWidthChanged = display (waveId ("wavewidth"), &wave.widthGroup);
    // Start mode and enable take the LFO number from the panel and not from selectedLfoIndex, so
    // they act on the LFO the panel names even when another tab is selected.
    wave.onStartModeChanged = [this] (int lfo, bool on)
    { setPanelToggleParameterValue (lfoParameterId (lfo, "startson"), on); };
    wave.onEnableChanged = [this] (int lfo, bool on)
    { setPanelToggleParameterValue (lfoParameterId (lfo, "enable"), on); };
    wave.onModClicked = [this] (int lfo)
    {
        static constexpr std::array<const char*, 4> tabs { "LFO 1 MOD", "LFO 2 MOD", "LFO 3 MOD", "S&H MOD" };
        // The clamp keeps the lookup inside the four names: 3 opens "S&H MOD", and anything below
        // 0 falls back to "LFO 1 MOD".
        toggleModOverlay (tabs[(size_t) std::clamp (lfo, 0, 3)], ModOverlayPanel::TabSet::lfoMods);
    };

    auto& trigger = lfoTriggerPanel;
    attachHidden (pageContent, lfoTriggerHeader);
    attachHidden (pageContent, trigger);
    styleControlGroup (trigger.levelGroup, imageKnobLookAndFeel, imageSliderLookAndFeel);
    trigger.freeRunButton.setLookAndFeel (panelButtonLookAndFeels[4].get());
    trigger.setLedImages (layoutLedOnImage, layoutLedOffImage);
    trigger.setLayoutLedColorImages (layoutRedLedImage, layoutOrangeLedImage, layoutWhiteLedImage);
    trigger.onSourceChanged = raw (followingId ("triggersource"));
    trigger.onLevelChanged = display (followingId ("triggerlevel"), &trigger.levelGroup);
    trigger.onTriggerTypeChanged = raw (followingId ("triggertype"));
    trigger.onFreeRunChanged = [this] (bool on)
    {
        // Free run asks lfoParameterId() without the "sh." form used by the other trigger
        // callbacks, and an empty id makes the click do nothing. On is written as raw 4095 and off
        // as 0.
        const auto id = lfoParameterId (selectedLfoIndex, "freerun");
        if (id.isNotEmpty())
            setPanelParameterRawValue (id.toRawUTF8(), on ? 4095 : 0);
    };

    attachHidden (pageContent, lfoSyncHeader);
    attachHidden (pageContent, lfoSyncPanel);
    lfoSyncPanel.onSyncSourceChanged = raw (followingId ("syncsource"));
    // The step size uses the setPanelParameterRawValueAndSend() route, unlike the sync source
    // above it, which goes through the raw lambda. Keep the two apart when merging similar-looking
    // callbacks.
    lfoSyncPanel.onStepSizeChanged = [this, tabId] (int value)
    {
        const auto id = tabId ("periodsize");
        if (id.isNotEmpty())
            setPanelParameterRawValueAndSend (id, value);
    };

    auto& sampleHold = lfoSampleHoldPanel;
    attachHidden (pageContent, sampleHoldHeader);
    attachHidden (pageContent, sampleHold);
    for (auto* group : { &sampleHold.levelGroup, &sampleHold.offsetGroup, &sampleHold.rateGroup })
        styleControlGroup (*group, imageKnobLookAndFeel, imageSliderLookAndFeel);
    sampleHold.setLedImages (layoutLedOnImage, layoutLedOffImage);
    sampleHold.setLayoutLedColorImages (layoutRedLedImage, layoutOrangeLedImage, layoutWhiteLedImage);
    // The S&H panel edits the "sh." parameters whichever tab is selected, so its ids are fixed and
    // not tab-following.
    sampleHold.onSourceChanged = raw (fixedId ("sh.samplesource"));
    sampleHold.onLevelChanged = display (fixedId ("sh.level"), &sampleHold.levelGroup, true);
    sampleHold.onOffsetChanged = display (fixedId ("sh.offset"), &sampleHold.offsetGroup, true);
    sampleHold.onRateChanged = display (fixedId ("sh.rate"), nullptr);
    sampleHold.onRateRawChanged = raw (fixedId ("sh.rate"));
    sampleHold.onEnableChanged = [this] (bool on) { setPanelToggleParameterValue ("sh.enable", on); };
    sampleHold.onModClicked = [this]
    { toggleModOverlay (A6ModRouting::sampleHoldTabName, ModOverlayPanel::TabSet::lfoMods); };
}

//==============================================================================
void MainComponent::configureFilterRoutingControls()
{
    // Labels are siblings of their controls on the page, not children of them, so each one is
    // attached and hidden separately.
    const auto caption = [this] (juce::Label& label, const juce::String& text, juce::Justification justification)
    {
        attachHidden (pageContent, label);
        label.setText (text, juce::dontSendNotification);
        label.setColour (juce::Label::textColourId, juce::Colour (0xff151515));
        label.setFont (juce::Font (12.0f, juce::Font::bold));
        label.setJustificationType (justification);
    };

    // One row of the switch table. The members are references, so the copy captured by onClick
    // still points at the window's own label, button, LED and stored flag after the temporary list
    // is gone.
    struct Switch
    {
        juce::Label& label;
        juce::TextButton& button;
        juce::ImageComponent& led;
        bool& stored;
        const char* name;
        int nrpn;
    };
    for (auto s :
         { Switch { filterFeedbackLabel, filterFeedbackButton, filterFeedbackLed, filterFeedbackOn, "FILTER FEEDBACK",
                    2228 },
           Switch { filterBypassLabel, filterBypassButton, filterBypassLed, filterBypassOn, "FILTER BYPASS", 2337 },
           Switch { bpInvertLabel, bpInvertButton, bpInvertLed, bandpassInvertOn, "BP INVERT", 2609 } })
    {
        caption (s.label, s.name, juce::Justification::centredLeft);
        attachHidden (pageContent, s.button);
        setTextWhenDifferent (s.button, {});
        s.button.setLookAndFeel (panelButtonLookAndFeels[4].get());
        s.button.onClick = [this, s]
        {
            // The stored flag is flipped first because the button, the LED, the text and the
            // message all derive from it. With FILTER BYPASS off, a click stores true, lights the
            // LED and sends "FILTER BYPASS ON" on NRPN 2337 with value 1.
            s.stored = ! s.stored;
            // The button shows the stored flag instead of owning the state; without
            // dontSendNotification the change could be reported as another click.
            s.button.setToggleState (s.stored, juce::dontSendNotification);
            setSwitchLed (s.led, s.stored);
            const juce::String action (s.stored ? "ON" : "OFF");
            markProgramEdited();
            sendInterfaceNrpn (juce::String (s.name) + " " + action, s.nrpn, s.stored ? 1 : 0, true, action, {});
        };
        attachHidden (pageContent, s.led);
        s.led.setImage (layoutLedOffImage);
        s.led.setImagePlacement (juce::RectanglePlacement (64));
    }

    // One row of the menu table. The label caption may hold a line break, so the name sent with
    // the NRPN is a separate field. rawForItem turns the one-based menu item into the raw value
    // that is stored and sent.
    struct Selector
    {
        MenuBlock& block;
        const char* caption;
        const char* name;
        int nrpn;
        juce::StringArray items;
        int& stored;
        int (*rawForItem) (int) noexcept;
    };
    for (auto s : { Selector { filter2Input,
                               "FILTER 2 INPUT",
                               "FILTER 2 INPUT",
                               2465,
                               { "OFF", "MIX", "NOTCH", "BANDPASS" },
                               filter2InputRaw,
                               PanelRules::filter2InputRaw },
                    Selector { noiseExtSource,
                               "NOISE/\nEXT SOURCE",
                               "NOISE/EXT SOURCE",
                               2182,
                               { "OFF", "WHITE", "PINK", "RED", "EXTERNAL" },
                               noiseExtSourceRaw,
                               PanelRules::noiseExtSourceRaw } })
    {
        caption (s.block.captionLabel, s.caption, juce::Justification::centredLeft);
        auto& menu = s.block.menu;
        attachHidden (pageContent, menu);
        setA6LcdComboBoxColours (menu, true, palette);
        // Clearing first keeps a second run from adding the same items and ids twice.
        menu.clear (juce::dontSendNotification);
        // Ids start at 1 because a JUCE combo box uses 0 for no selection. In the noise menu OFF
        // is therefore 1 and EXTERNAL is 5.
        menu.addItemList (s.items, 1);
        menu.setSelectedId (1, juce::dontSendNotification);
        menu.onChange = [this, s]
        {
            // A menu change made while this flag is set comes from code and not from the user, so
            // it must not mark the program edited or send anything.
            if (updatingFilterRoutingControls)
                return;
            // With nothing selected the id is 0, which the clamp turns into item 1, OFF. Choosing
            // NOTCH gives item 3, and filter2InputRaw (3) supplies the value to store and send.
            const auto item = std::clamp (s.block.menu.getSelectedId(), 1, s.items.size());
            s.stored = s.rawForItem (item);
            markProgramEdited();
            sendInterfaceNrpn (s.name, s.nrpn, s.stored, true, s.block.menu.getText(), {});
        };
    }
    // Runs after the loop because both menus need their items before a stored value can be shown;
    // the selection of item 1 above is just a starting point.
    updateFilterRoutingControlsFromStoredValues();

    // The array is static, so the click callbacks can read it after this method returns and
    // without capturing it. Its order must match filterModButtons: three for filter 1, then three
    // for filter 2.
    static constexpr std::array<const char*, 6> tabs { "FILTER 1 MOD 1", "FILTER 1 MOD 2", "FILTER 1 MOD 3",
                                                       "FILTER 2 MOD 1", "FILTER 2 MOD 2", "FILTER 2 MOD 3" };
    for (size_t i = 0; i < filterModButtons.size(); ++i)
    {
        attachHidden (pageContent, filterModButtons[i]);
        setTextWhenDifferent (filterModButtons[i], {});
        filterModButtons[i].setLookAndFeel (panelButtonLookAndFeels[4].get());
        filterModButtons[i].onClick = [this, i] { toggleModOverlay (tabs[i], ModOverlayPanel::TabSet::filterMods); };
        // Numbers the buttons 1 to 3 within each filter: indices 0, 1, 2 give 1, 2, 3, and indices
        // 3, 4, 5 give 1, 2, 3 again.
        caption (filterModLabels[i], "MOD " + juce::String (i < 3 ? i + 1 : i - 2), juce::Justification::centred);
        attachHidden (pageContent, filterModLeds[i]);
        filterModLeds[i].setImage (layoutLedOffImage);
        filterModLeds[i].setImagePlacement (juce::RectanglePlacement (64));
    }
}

//==============================================================================
void MainComponent::showEnvelopeTab (int envelope)
{
    // Stored before the updates below, which work from it, and clamped to the three envelopes, so
    // 5 becomes 2. This method changes what is shown but leaves the mod overlay and the page
    // layout alone; selectEnvelopeTab() adds those.
    selectedEnvelopeIndex = std::clamp (envelope, 0, 2);
    updateEnvelopeTabButtons();
    updateEnvelopePanel();
    envelopePanel.setSelectedEnvelopeTabIndex (selectedEnvelopeIndex);
    // The trigger panels are shared in type with the LFO section, so their LFO tab index carries
    // the envelope number here.
    envelopeTriggerOverlay.triggerPanel.setSelectedLfoTabIndex (selectedEnvelopeIndex);
    envelopeRetriggerOverlay.triggerPanel.setSelectedLfoTabIndex (selectedEnvelopeIndex);
    envelopePanel.updateValueLabels();
    envelopePanel.updateGraph();
    envelopePanel.repaint();
}

// The full tab change behind a click: it shows the envelope, brings an open envelope mod tab
// along, lays the page out and schedules a later refresh.
void MainComponent::selectEnvelopeTab (int envelope)
{
    showEnvelopeTab (envelope);

    // An open envelope mod tab follows the envelope and keeps its route.
    const auto tabSet = modOverlay.currentTabSet;
    // The range test, like the addition further down, needs the three envelope tab sets to stay
    // consecutive and in envelope order. Overlays of the oscillators, LFOs or filters fall outside
    // it and stay as they are.
    if (modOverlay.isVisible() && tabSet >= ModOverlayPanel::TabSet::envelope1Mods
        && tabSet <= ModOverlayPanel::TabSet::envelope3Mods)
    {
        // Reads the mod number from the tab that is still selected, so it has to come before
        // setSelectedTab(). If the second mod of one envelope is open, the result names the second
        // mod of the new one.
        const auto tab =
            getEnvelopeModTabName (selectedEnvelopeIndex, getEnvelopeModIndexForTabName (modOverlay.selectedTabName));
        selectedHelpId = A6ParameterHelpPage::getParameterHelpIdForModTabName (tab);
        updateParameterHelpText();
        // The set is switched before the tab, since the new tab name belongs to the new set. With
        // index 2, envelope1Mods + 2 is envelope3Mods.
        modOverlay.setTabSet (ModOverlayPanel::TabSet::envelope1Mods + selectedEnvelopeIndex);
        modOverlay.setSelectedTab (tab);
        modOverlay.setVisible (true);
        resized();
        // False brings the overlay to the front without taking the keyboard focus.
        modOverlay.toFront (false);
    }
    resized();
    scheduleDeferredEnvelopePanelRefresh();
}

void MainComponent::configureEnvelopePanel()
{
    static constexpr std::array<const char*, 3> tabTexts { "ENV 1 (PITCH)", "ENV 2 (FILTER)", "ENV 3 (AMP)" };
    for (size_t e = 0; e < envelopeTabButtons.size(); ++e)
    {
        auto& tab = envelopeTabButtons[e];
        attachHidden (pageContent, tab);
        setTextWhenDifferent (tab, tabTexts[e]);
        tab.setClickingTogglesState (false);
        tab.setColour (juce::TextButton::textColourOffId, juce::Colours::white);
        tab.onClick = [this, e] { selectEnvelopeTab ((int) e); };

        auto& presets = envelopePresetButtons[e];
        attachHidden (pageContent, presets);
        // Visible names count from 1 while the callbacks keep the zero-based index, so button 0
        // reads ENV 1 and opens overlay 0.
        const auto n = juce::String (e + 1);
        presets.getProperties().set (a6LayoutExcludeFromLegacyOrderProperty, true);
        setTextWhenDifferent (presets, {});
        presets.setName ("ENV " + n + " User Presets");
        presets.setTooltip ("OPEN ENV " + n + " USER PRESETS");
        presets.setLookAndFeel (panelButtonLookAndFeels[1].get());
        presets.setColour (juce::TextButton::textColourOffId, juce::Colours::white);
        presets.setColour (juce::TextButton::textColourOnId, juce::Colours::white);
        presets.onClick = [this, e] { showEnvelopeUserPresetOverlay ((int) e); };
    }

    auto& panel = envelopePanel;
    attachHidden (pageContent, panel);
    // TRIGGER and RE-TRIGGER are black keys with their white caption on the
    // key (on the light round key the caption ran over a white oval); TEST
    // stays the light round key.
    for (auto* button : { &panel.triggerButton, &panel.retriggerButton })
        button->setLookAndFeel (panelButtonLookAndFeels[3].get());
    panel.testButton.setLookAndFeel (panelButtonLookAndFeels[4].get());
    for (auto& row : panel.stageRows)
    {
        row.timeKnob.setLookAndFeel (&imageKnobLookAndFeel);
        row.levelKnob.setLookAndFeel (&imageKnobLookAndFeel);
        row.timeSlider.setLookAndFeel (&imageSliderLookAndFeel);
        row.levelSlider.setLookAndFeel (&imageSliderLookAndFeel);
    }
    for (auto& group : panel.dynamicsGroups)
    {
        group.knob.setLookAndFeel (&imageKnobLookAndFeel);
        group.slider.setLookAndFeel (&imageSliderLookAndFeel);
    }
    panel.setLedImages (layoutLedOnImage, layoutLedOffImage);
    panel.setLayoutLedColorImages (layoutRedLedImage, layoutOrangeLedImage, layoutWhiteLedImage);

    // Edits of the panel's own controls refresh every other panel but not this one.
    const auto guarded = [this] (auto edit)
    {
        // Wraps an edit so that the flag is held for exactly as long as the edit runs, early
        // returns included. The edit is copied into the callback, which is why the lambdas passed
        // in capture the helpers below by value: those are locals that are gone when a gesture
        // arrives.
        return [this, edit] (auto... args)
        {
            const PanelUpdatingScope editing (envelopePanelEditActive);
            edit (args...);
        };
    };
    // The id is a temporary string that lives until the end of this statement, long enough for the
    // call. Keeping the pointer in a variable for a later line would leave it dangling.
    const auto rawField = [this] (const char* field, int raw)
    { setPanelParameterRawValue (envelopeParameterId (field, -1).toRawUTF8(), raw); };
    // For values picked from a menu, such as the loop count: they are in display units but come
    // from no knob, so no widget goes along.
    const auto displayField = [this] (const char* field, double value)
    {
        if (auto* control = findControlById (envelopeParameterId (field, -1)))
            control->setDisplayValueFromPanelUser (value);
    };
    // A knob's (and its fader's) steps: counted from the raw value held; the
    // offset's snap to zero gives zero itself.
    const auto steppedField = [this] (const char* field, double value, const juce::Slider& knob, bool caught)
    {
        if (auto* control = findControlById (envelopeParameterId (field, -1)))
            setFromPanelWidget (*control, value, knob, caught);
    };
    // Rounds first and clamps afterwards, so the result stays in the raw range: 12.5 gives 13,
    // 4095.6 rounds to 4096 and is held at 4095, and -3.2 gives 0.
    const auto rounded = [] (double value) { return std::clamp ((int) std::lround (value), 0, 4095); };

    // The same button opens and closes its overlay. The argument chooses which one opens: false
    // for trigger here, true for re-trigger below.
    panel.onTriggerPopupRequested = [this]
    {
        if (envelopeTriggerOverlay.isVisible())
            hideEnvelopeTriggerOverlays();
        else
            showEnvelopeTriggerOverlay (false);
    };
    panel.onRetriggerPopupRequested = [this]
    {
        if (envelopeRetriggerOverlay.isVisible())
            hideEnvelopeTriggerOverlays();
        else
            showEnvelopeTriggerOverlay (true);
    };
    panel.onModLedClicked = [this] (int envelope, int mod)
    {
        // Anything at or below 0 selects the first set and anything above 1 the third, so every
        // envelope number leads to a valid set.
        const auto tabSet = envelope <= 0   ? ModOverlayPanel::TabSet::envelope1Mods
                            : envelope == 1 ? ModOverlayPanel::TabSet::envelope2Mods
                                            : ModOverlayPanel::TabSet::envelope3Mods;
        toggleModOverlay (getEnvelopeModTabName (envelope, mod), tabSet);
    };
    panel.onStageTimeChanged = guarded (
        [this, rawField, rounded] (int stage, double value)
        {
            const auto* field = PanelRules::envelopeStageTimeField (stage);
            // An empty name means this stage has no time parameter. The rule function must return
            // an empty string for that and not null, because the first character is read.
            if (*field == 0)
                return;
            rawField (field, rounded (value));
            // The guard keeps this panel out of the refresh caused by its own edit, so a change to
            // stage 0 asks for a deferred one.
            if (stage == 0)
                scheduleDeferredEnvelopePanelRefresh();
        });
    panel.onStageLevelChanged = guarded (
        [&panel, rawField, steppedField, rounded] (int stage, double value)
        {
            const auto [field, isTime] = PanelRules::envelopeStageLevelField (stage);
            // This test also protects the row lookup below, so envelopeStageLevelField() has to
            // give an empty name for any stage that has no entry in stageRows.
            if (*field == 0)
                return;
            const auto& row = panel.stageRows[(size_t) stage];
            // On some stages the level control edits a time, which is written as a rounded raw
            // value. The others move in the level knob's display steps, and zero counts as caught
            // when the row's level is an offset.
            if (isTime)
                rawField (field, rounded (value));
            else
                steppedField (field, value, row.levelKnob, row.levelIsOffset && value == 0.0);
        });
    panel.onStageCurveChanged = [this] (int stage, EnvelopeCurveDisplay::Curve curve)
    {
        const auto raw = PanelRules::envelopeCurveRaw ((int) curve);
        // The bounds check comes before the array write. Stages other than 0 share the single
        // "shape" parameter, which holds one value at a time, so each stage's own curve is
        // remembered here.
        if (stage >= 0 && stage < 7)
            envelopeStageCurves[selectedEnvelopeIndex][stage] = (int) curve;
        // Stage 0 has its own parameter and takes the ordinary raw route; the steps spelled out
        // below are for "shape".
        if (stage == 0)
        {
            setPanelParameterRawValue (envelopeParameterId ("smoothslope", -1).toRawUTF8(), raw);
            return;
        }
        auto* control = findControlById (envelopeParameterId ("shape", -1));
        if (control == nullptr)
            return;
        // The silent setter leaves the follow-up to this callback: mark the program edited, show
        // the value, tell the host, send. Each of those reads getCurrentRaw() back, so they all
        // agree with what the control holds.
        control->setCurrentRawSilently (raw);
        markProgramEdited();
        updateSelectedParameterInfo (control->info, control->getCurrentRaw(), ParameterDetailsControlSource::app, true);
        // A user edit: the host hears of it once, unless the host made it.
        if (! applyingHostParameterChange && reportToHost != nullptr)
            reportToHost (control->info.id, control->getCurrentRaw());
        // With immediate sending off, the control and the host have the new shape but nothing is
        // sent to the synth from here.
        if (sendImmediatelyToggle.getToggleState())
            sendParameterValue (control->info, control->getCurrentRaw());
    };
    // Sends the stage's time again with its value unchanged. Nothing is edited, so the program is
    // not marked and the host is not told. Stage 0 is left out, as its curve does not use "shape",
    // and stage 4 returns early as well.
    panel.onCurveStageTouched = [this] (int stage)
    {
        // The synth applies a new shape to a stage when its time arrives again.
        if (stage != 1 && stage != 2 && stage != 3 && stage != 5 && stage != 6)
            return;
        auto* control = findControlById (envelopeParameterId (PanelRules::envelopeStageTimeField (stage), -1));
        if (control == nullptr || ! sendImmediatelyToggle.getToggleState())
            return;
        sendParameterValue (control->info, control->getCurrentRaw());
    };
    // The panel's menus report item numbers; the PanelRules functions turn them into raw or
    // display values, so a change to a menu's order has to be matched there.
    panel.onPolarityChanged =
        guarded ([rawField] (int item) { rawField ("polarity", PanelRules::envelopePolarityRaw (item)); });
    panel.onLoopStartChanged = guarded (
        [this, rawField] (int item)
        {
            rawField ("loopstart", PanelRules::envelopeLoopStartRaw (item));
            // As with the stage 0 time, the panel is shielded from its own edit and needs this
            // deferred refresh to follow a new loop start.
            scheduleDeferredEnvelopePanelRefresh();
        });
    panel.onLoopEndChanged =
        guarded ([rawField] (int item) { rawField ("loopend", PanelRules::envelopeLoopEndRaw (item)); });
    panel.onLoopCountChanged = guarded ([displayField] (int item)
                                        { displayField ("loopcount", PanelRules::envelopeLoopCountDisplay (item)); });
    panel.onLoopTypeChanged =
        guarded ([rawField] (int item) { rawField ("looptype", PanelRules::envelopeLoopTypeRaw (item)); });
    panel.onResetChanged = guarded ([rawField] (int item) { rawField ("reset", PanelRules::envelopeResetRaw (item)); });
    panel.onKeyBaseChanged =
        guarded ([displayField] (int item) { displayField ("keybase", PanelRules::envelopeKeyBaseDisplay (item)); });
    panel.onSustainPedalChanged = guarded ([rawField] (bool on) { rawField ("sustainpedal", on ? 4095 : 0); });
    panel.onDynamicsChanged = guarded (
        [&panel, steppedField] (int index, double value)
        {
            const auto* field = PanelRules::envelopeDynamicsField (index);
            // The index is checked against dynamicsCount before it reaches the array. These knobs
            // pass false for caught, so every value, zero included, is counted in knob steps.
            if (*field != 0 && index >= 0 && index < EnvelopePanel::dynamicsCount)
                steppedField (field, value, panel.dynamicsGroups[(size_t) index].knob, false);
        });
}
