/*
 * Gives tests compile-time access to the window's private state and operations through static
 * functions that take the window as their first argument, and keeps no state of its own. Two
 * macros generate the bulk of them: one returns a reference to a member, the other forwards a call
 * and its result; both are undefined at the end, so they stay out of the test files that include
 * this header. The hand-written helpers between them cover what a macro can't: lists of
 * components, runs of construction phases, and sequences that must happen in order. Those
 * sequences are select then apply for the appearance, scan then select then open for the MIDI
 * ports, and answer then pump for alerts. All of them act on the live window, so what a test
 * changes here stays changed for the rest of that window's life.
 */
#pragma once

#include "MessagePump.h"
#include "main/MainComponent.h"

// The one door through which tests reach the window's private members and
// operations. Add an accessor here when a test needs one.
#define ORVANE_WINDOW_MEMBER(name)                                                                                     \
    static auto& name (MainComponent& window)                                                                          \
    {                                                                                                                  \
        return window.name;                                                                                            \
    }

// A private operation, called with the window first.
#define ORVANE_WINDOW_OPERATION(name)                                                                                  \
    template <typename... Args>                                                                                        \
    static decltype (auto) name (MainComponent& window, Args&&... args)                                                \
    {                                                                                                                  \
        return window.name (std::forward<Args> (args)...);                                                             \
    }

// Access rests on MainComponent granting friendship to this struct by name, so renaming the struct
// or moving it into a namespace needs the same change there. The helpers below read window members
// directly rather than through the generated accessors. This matters for order: an accessor
// returns a deduced type, and a helper placed above it could not call it, because that type is
// unknown until the accessor's body has been read. Functions with a written return type, such as
// selectMidiDevice, may be called from above their declaration.
struct MainComponentTestAccess
{
    // The surface as a whole, for a test that walks many of its members.
    static MainComponentSurface& surface (MainComponent& window) { return window; }

    // Each use expands to a whole function definition, hence no semicolon. A member accessor
    // returns a reference, so a test can assign through it, while storing the result in a plain
    // auto variable makes a copy that no longer follows the window. These bodies are compiled
    // wherever the header is included, so renaming a window member breaks every such test until
    // its line here is renamed too. An operation is a template: changed parameters show up just
    // where a test calls it, and a braced list can't be passed to it, since its type can't be
    // deduced.
    ORVANE_WINDOW_MEMBER (palette)
    ORVANE_WINDOW_MEMBER (paletteLookAndFeel)
    ORVANE_WINDOW_MEMBER (panelButtonLookAndFeels)
    ORVANE_WINDOW_MEMBER (valueBoxLabelLookAndFeel)
    ORVANE_WINDOW_MEMBER (topBarButtonLookAndFeel)
    ORVANE_WINDOW_MEMBER (macroButtonLookAndFeel)
    ORVANE_WINDOW_MEMBER (imageKnobLookAndFeel)
    ORVANE_WINDOW_MEMBER (imageSliderLookAndFeel)
    ORVANE_WINDOW_MEMBER (tooltipWindow)
    ORVANE_WINDOW_MEMBER (oscSquareWaveDisplay)
    ORVANE_WINDOW_MEMBER (osc1TuningPanel)
    ORVANE_WINDOW_MEMBER (osc2TuningPanel)
    ORVANE_WINDOW_MEMBER (osc1WavesPanel)
    ORVANE_WINDOW_MEMBER (osc2WavesPanel)
    ORVANE_WINDOW_MEMBER (osc1EnvPitchPanel)
    ORVANE_WINDOW_MEMBER (osc2EnvPitchPanel)
    ORVANE_WINDOW_MEMBER (oscModulationPanel)
    ORVANE_WINDOW_MEMBER (osc2ToOsc1FmPanel)
    ORVANE_WINDOW_MEMBER (oscSyncPanel)
    ORVANE_WINDOW_MEMBER (envelopePanel)
    ORVANE_WINDOW_MEMBER (sectionPresetButtons)
    ORVANE_WINDOW_MEMBER (lfoWavePanel)
    ORVANE_WINDOW_MEMBER (lfoTriggerPanel)
    ORVANE_WINDOW_MEMBER (lfoSyncPanel)
    ORVANE_WINDOW_MEMBER (lfoSampleHoldPanel)
    ORVANE_WINDOW_MEMBER (arpTriggerPanel)
    ORVANE_WINDOW_MEMBER (librarianActionButtons)
    ORVANE_WINDOW_MEMBER (parameterHelpBanner)
    ORVANE_WINDOW_MEMBER (generationProgress)
    ORVANE_WINDOW_MEMBER (generationProgressBar)
    ORVANE_WINDOW_MEMBER (alertOverlay)
    ORVANE_WINDOW_MEMBER (digitalFxSliders)
    ORVANE_WINDOW_MEMBER (digitalFxValueLabels)
    ORVANE_WINDOW_MEMBER (digitalFxNameLabels)
    ORVANE_WINDOW_MEMBER (digitalFxCellBounds)
    ORVANE_WINDOW_MEMBER (tempoGroup)
    ORVANE_WINDOW_MEMBER (lowerPortamentoTimeGroup)
    ORVANE_WINDOW_MEMBER (portamentoTimeGroup)
    ORVANE_WINDOW_MEMBER (portamentoCurveGroup)
    ORVANE_WINDOW_MEMBER (wheelTopCurveGroup)
    ORVANE_WINDOW_MEMBER (settingsStore)
    ORVANE_WINDOW_MEMBER (startupLog)
    ORVANE_WINDOW_MEMBER (logEnabled)
    ORVANE_WINDOW_MEMBER (currentPage)
    ORVANE_WINDOW_MEMBER (selectedPageTab)
    ORVANE_WINDOW_MEMBER (voiceLevel)
    ORVANE_WINDOW_MEMBER (bankLeftButton)
    ORVANE_WINDOW_MEMBER (tagButtons)
    ORVANE_WINDOW_MEMBER (topBarMenuButtons)
    ORVANE_WINDOW_MEMBER (wedgePresetEchoGuard)
    ORVANE_WINDOW_MEMBER (layoutStore)
    ORVANE_WINDOW_MEMBER (layoutEditOverlay)
    ORVANE_WINDOW_MEMBER (layoutEditPanel)
    ORVANE_WINDOW_MEMBER (layoutAttributesPanel)
    ORVANE_WINDOW_MEMBER (parameterPropertiesPanel)
    ORVANE_WINDOW_MEMBER (layoutFilePath)
    ORVANE_WINDOW_MEMBER (layoutGestureUndoCaptured)
    ORVANE_WINDOW_MEMBER (layoutModeReturnTopTool)
    ORVANE_WINDOW_MEMBER (layoutModeReturnBottomTool)
    ORVANE_WINDOW_MEMBER (layoutModeReturnToolsValid)
    ORVANE_WINDOW_MEMBER (layoutSaveBeforeVerify)
    ORVANE_WINDOW_MEMBER (saveFxLayoutButton)
    ORVANE_WINDOW_OPERATION (handleLayoutModeButtonClicked)
    ORVANE_WINDOW_OPERATION (saveLayoutOverrides)
    ORVANE_WINDOW_OPERATION (revertLayoutOverrides)
    ORVANE_WINDOW_OPERATION (getSidebarPaneContentOffset)
    ORVANE_WINDOW_OPERATION (updateLayoutEditModeState)
    ORVANE_WINDOW_OPERATION (applyLibrarianStorageLocation)

    // The MIDI link and the log pane.
    ORVANE_WINDOW_MEMBER (midiLink)
    ORVANE_WINDOW_MEMBER (logPane)
    ORVANE_WINDOW_MEMBER (logCharacterCount)
    ORVANE_WINDOW_MEMBER (diagnosticMode)
    ORVANE_WINDOW_MEMBER (midiInput)
    ORVANE_WINDOW_MEMBER (midiOutput)
    ORVANE_WINDOW_MEMBER (midiControllerInput)
    ORVANE_WINDOW_MEMBER (midiControllerChannel)
    ORVANE_WINDOW_MEMBER (midiControllerMode)
    ORVANE_WINDOW_MEMBER (availableMidiInputs)
    ORVANE_WINDOW_MEMBER (availableMidiOutputs)
    ORVANE_WINDOW_MEMBER (a6MidiInput)
    ORVANE_WINDOW_MEMBER (a6MidiOutput)
    ORVANE_WINDOW_MEMBER (controllerMidiInput)
    ORVANE_WINDOW_MEMBER (a6InputOpen)
    ORVANE_WINDOW_MEMBER (a6OutputOpen)
    ORVANE_WINDOW_MEMBER (a6InputDeviceInfo)
    ORVANE_WINDOW_MEMBER (a6OutputDeviceInfo)
    ORVANE_WINDOW_MEMBER (startupSyncPromptShown)
    ORVANE_WINDOW_MEMBER (syncProgressOverlay)
    ORVANE_WINDOW_OPERATION (sendMidiMessageNow)
    ORVANE_WINDOW_OPERATION (sendNrpn)
    ORVANE_WINDOW_OPERATION (sendParameterValue)
    ORVANE_WINDOW_OPERATION (sendInterfaceNrpn)
    ORVANE_WINDOW_OPERATION (requestA6ProgramEditBufferRefresh)
    ORVANE_WINDOW_OPERATION (scanMidiDevices)
    ORVANE_WINDOW_OPERATION (openSelectedInput)
    ORVANE_WINDOW_OPERATION (openSelectedOutput)
    ORVANE_WINDOW_OPERATION (openSelectedControllerInput)
    ORVANE_WINDOW_OPERATION (findStoredA6MidiDeviceId)
    ORVANE_WINDOW_OPERATION (findStoredControllerInputDeviceId)
    ORVANE_WINDOW_OPERATION (hasStoredA6MidiEndpoint)
    ORVANE_WINDOW_OPERATION (getStoredA6MidiEndpointName)
    ORVANE_WINDOW_OPERATION (a6MidiDeviceMatchesStoredEndpoint)
    ORVANE_WINDOW_OPERATION (currentA6MidiConnectionMatchesStored)
    ORVANE_WINDOW_OPERATION (buildA6MidiConnectionChangeMessage)
    ORVANE_WINDOW_OPERATION (maybeShowStartupSyncPrompt)
    ORVANE_WINDOW_OPERATION (requestA6Sync)
    ORVANE_WINDOW_OPERATION (appendLogUnchecked)
    ORVANE_WINDOW_OPERATION (appendLog)
    ORVANE_WINDOW_OPERATION (setLogEnabled)
    ORVANE_WINDOW_OPERATION (appendQueuedMonitorLinesToLog)
    ORVANE_WINDOW_OPERATION (queueMonitorLine)
    ORVANE_WINDOW_OPERATION (makeMidiLogLine)
    ORVANE_WINDOW_OPERATION (makeDecodedNrpnLogLine)

    // The librarian.
    ORVANE_WINDOW_MEMBER (librarianFileDialogOverride)
    ORVANE_WINDOW_OPERATION (saveCurrentExchangeEnvironment)
    ORVANE_WINDOW_OPERATION (waitForPendingExchangeSaves)
    // A save written before it returns, for a test that looks at the file or
    // the log next.
    static void saveCurrentExchangeEnvironmentAndWait (MainComponent& window)
    {
        // The save has to come first: a wait made before it would cover just the saves already
        // pending and return without this one.
        window.saveCurrentExchangeEnvironment();
        // Blocks until the pending saves are through, which include any queued before this call. A
        // test that calls the plain save operation instead must make this wait itself before it
        // reads the file or the log.
        window.waitForPendingExchangeSaves();
    }
    ORVANE_WINDOW_OPERATION (loadDefaultExchangeEnvironmentAtStartup)
    ORVANE_WINDOW_MEMBER (environmentWriter)
    ORVANE_WINDOW_OPERATION (saveCurrentEnvironmentBackup)
    ORVANE_WINDOW_OPERATION (applyLibrarianParameterValueArray)
    ORVANE_WINDOW_OPERATION (chooseLibrarianSlotFileToSave)
    ORVANE_WINDOW_OPERATION (chooseLibrarianFileToLoad)
    ORVANE_WINDOW_OPERATION (chooseLibrarianStorageLocation)
    ORVANE_WINDOW_OPERATION (runLibrarianAction)
    ORVANE_WINDOW_MEMBER (librarianHeaderDisplay)
    ORVANE_WINDOW_OPERATION (ensureOrvaneLibraryDirectories)
    ORVANE_WINDOW_OPERATION (getOrvaneDataDirectory)

    // The pump and the application of received values and programs.
    ORVANE_WINDOW_MEMBER (followIncomingToggle)
    ORVANE_WINDOW_MEMBER (incomingHighlights)
    ORVANE_WINDOW_MEMBER (envelopeStageCurves)
    ORVANE_WINDOW_MEMBER (envelopeStageCurvesKnown)
    ORVANE_WINDOW_MEMBER (pendingProgramRename)
    ORVANE_WINDOW_MEMBER (patchNameDisplay)
    ORVANE_WINDOW_MEMBER (programSlotButtons)
    ORVANE_WINDOW_MEMBER (filterBypassButton)
    ORVANE_WINDOW_MEMBER (noiseExtSource)
    ORVANE_WINDOW_MEMBER (arpStepSize)
    ORVANE_WINDOW_MEMBER (wheelOsc1)
    ORVANE_WINDOW_OPERATION (handleA6ProgramEditBufferDump)
    ORVANE_WINDOW_OPERATION (handleA6ProgramEditBufferDumpFailure)
    ORVANE_WINDOW_MEMBER (generationStatusLabel)
    ORVANE_WINDOW_MEMBER (generationBusy)
    ORVANE_WINDOW_MEMBER (effectMappingCaptureStepIndex)
    ORVANE_WINDOW_MEMBER (filterMappingCaptureStepIndex)
    ORVANE_WINDOW_MEMBER (captureDumpStepLabel)
    ORVANE_WINDOW_MEMBER (captureFilterMapButton)
    ORVANE_WINDOW_OPERATION (getGeneratorIntakeDirectory)
    ORVANE_WINDOW_OPERATION (getDefaultExchangeFile)
    ORVANE_WINDOW_OPERATION (applyProgramControlsToMappedControls)
    ORVANE_WINDOW_OPERATION (runDeferredPanelRefresh)
    ORVANE_WINDOW_OPERATION (applyGeneratedInterfaceEditToUi)

    // Parameter controls and page wiring.
    ORVANE_WINDOW_MEMBER (parameterControls)
    ORVANE_WINDOW_MEMBER (pageViewport)
    ORVANE_WINDOW_MEMBER (pageContent)
    ORVANE_WINDOW_MEMBER (modOverlay)
    ORVANE_WINDOW_MEMBER (envelopePanelEditActive)
    ORVANE_WINDOW_MEMBER (selectedEnvelopeIndex)
    ORVANE_WINDOW_MEMBER (selectedLfoIndex)
    ORVANE_WINDOW_MEMBER (applyingMorph)
    ORVANE_WINDOW_MEMBER (applyingMacro)
    ORVANE_WINDOW_MEMBER (deferredPanelRefreshes)
    ORVANE_WINDOW_MEMBER (sendImmediatelyToggle)
    ORVANE_WINDOW_MEMBER (layoutColorChoice)
    ORVANE_WINDOW_MEMBER (defaultLedColorChoice)
    ORVANE_WINDOW_MEMBER (pageTabButtons)
    ORVANE_WINDOW_MEMBER (envelopeTabButtons)
    ORVANE_WINDOW_MEMBER (lfoTabButtons)
    ORVANE_WINDOW_MEMBER (titleLabel)
    ORVANE_WINDOW_MEMBER (filterBypassLed)
    ORVANE_WINDOW_MEMBER (filterFeedbackLed)
    ORVANE_WINDOW_MEMBER (layoutLedOnImage)
    ORVANE_WINDOW_MEMBER (layoutRedLedImage)
    ORVANE_WINDOW_MEMBER (layoutOrangeLedImage)
    ORVANE_WINDOW_MEMBER (layoutWhiteLedImage)
    ORVANE_WINDOW_MEMBER (selectedParameterId)
    ORVANE_WINDOW_MEMBER (selectedHelpId)
    ORVANE_WINDOW_MEMBER (selectedParameterControlSource)
    ORVANE_WINDOW_OPERATION (buildParameterControls)
    ORVANE_WINDOW_OPERATION (findControlById)
    ORVANE_WINDOW_OPERATION (setPanelParameterRawValue)
    ORVANE_WINDOW_OPERATION (setPanelToggleParameterValue)
    ORVANE_WINDOW_OPERATION (envelopeParameterId)
    ORVANE_WINDOW_OPERATION (lfoParameterId)
    ORVANE_WINDOW_OPERATION (toggleModOverlay)
    ORVANE_WINDOW_OPERATION (selectPageTab)
    ORVANE_WINDOW_OPERATION (registerLayoutEditTargets)
    ORVANE_WINDOW_MEMBER (layoutRegistrationPassEnabled)
    ORVANE_WINDOW_OPERATION (updatePageTabButtons)
    ORVANE_WINDOW_OPERATION (updateEnvelopeTabButtons)
    ORVANE_WINDOW_OPERATION (updateLfoTabButtons)
    ORVANE_WINDOW_OPERATION (getLayoutLedOnImageForComponent)
    ORVANE_WINDOW_OPERATION (scheduleDeferredOscWavePanelRefresh)
    ORVANE_WINDOW_OPERATION (scheduleDeferredEnvelopePanelRefresh)
    static auto& builtSectionHeaders (MainComponent& w) { return w.sectionHeaders; }

    // The synth-page panels in the window.
    ORVANE_WINDOW_MEMBER (osc1PitchReadout)
    ORVANE_WINDOW_MEMBER (osc2PitchReadout)
    ORVANE_WINDOW_MEMBER (envelopeTriggerOverlay)
    ORVANE_WINDOW_MEMBER (envelopeRetriggerOverlay)
    ORVANE_WINDOW_MEMBER (sequencerOverlay)
    ORVANE_WINDOW_MEMBER (trackingOverlay)
    ORVANE_WINDOW_MEMBER (croutesOverlay)
    ORVANE_WINDOW_MEMBER (filterFeedbackOn)
    ORVANE_WINDOW_MEMBER (filterBypassOn)
    ORVANE_WINDOW_MEMBER (filter2InputRaw)
    ORVANE_WINDOW_MEMBER (noiseExtSourceRaw)
    ORVANE_WINDOW_MEMBER (filter2Input)
    ORVANE_WINDOW_MEMBER (filterModLeds)
    ORVANE_WINDOW_MEMBER (envelopePresetButtons)
    ORVANE_WINDOW_MEMBER (applyingHostParameterChange)
    ORVANE_WINDOW_MEMBER (clockModActive)
    ORVANE_WINDOW_MEMBER (layoutLedOffImage)
    ORVANE_WINDOW_OPERATION (updateOscillatorPanels)
    ORVANE_WINDOW_OPERATION (updateEnvelopePanel)
    ORVANE_WINDOW_OPERATION (updateLfoPanels)
    ORVANE_WINDOW_OPERATION (updateLfoWavePanelFromControls)
    ORVANE_WINDOW_OPERATION (updateLfoTriggerPanelFromControls)
    ORVANE_WINDOW_OPERATION (updateSampleHoldPanelFromControls)
    ORVANE_WINDOW_OPERATION (updateOscWavePanel)
    ORVANE_WINDOW_OPERATION (updateOscEnvPitchPanel)
    ORVANE_WINDOW_OPERATION (updateOsc2ToOsc1FmPanel)
    ORVANE_WINDOW_OPERATION (updateOscModulationPanel)
    ORVANE_WINDOW_OPERATION (formatParameterDisplayValueText)
    ORVANE_WINDOW_OPERATION (updateModSourceLed)
    ORVANE_WINDOW_OPERATION (refreshAllModLedsFromStoredSettings)
    ORVANE_WINDOW_OPERATION (refreshFilterModLedsFromStoredSettings)
    ORVANE_WINDOW_OPERATION (updateFilterRoutingControlsFromStoredValues)
    ORVANE_WINDOW_OPERATION (handleModTabEnabledChanged)
    ORVANE_WINDOW_OPERATION (handleModSettingsChanged)
    ORVANE_WINDOW_OPERATION (showEnvelopeTriggerOverlay)
    ORVANE_WINDOW_OPERATION (selectEnvelopePageAndTabForIncomingButton)
    ORVANE_WINDOW_OPERATION (styleSectionPanelsForLayoutColour)
    // Every component the synth-page set-up attaches to the page content.
    static std::vector<juce::Component*> synthPageComponents (MainComponent& w)
    {
        // Thirty components are named one by one, and the button arrays follow below. The filter 2
        // input and the noise source are entered by their menu part, because the list holds
        // components to be found on the page rather than the blocks that group them. The pointers
        // are addresses of window members: none is null, the caller owns none of them, and they
        // are good as long as the window lives. A panel added to the synth page has to be added
        // here by hand.
        std::vector<juce::Component*> components {
            &w.osc1TuningPanel,  &w.osc2TuningPanel,    &w.osc1WavesPanel,   &w.osc2WavesPanel,
            &w.osc1EnvPitchPanel, &w.osc2EnvPitchPanel, &w.oscModulationHeader, &w.oscModulationPanel,
            &w.osc2ToOsc1FmHeader, &w.osc2ToOsc1FmPanel, &w.oscSyncHeader,     &w.oscSyncPanel,
            &w.lfoWaveHeader,    &w.lfoWavePanel,       &w.lfoTriggerHeader, &w.lfoTriggerPanel,
            &w.lfoSyncHeader,    &w.lfoSyncPanel,       &w.sampleHoldHeader, &w.lfoSampleHoldPanel,
            &w.filtersHeader,    &w.filter1Header,      &w.filter2Header,    &w.postFilterMixHeader,
            &w.filterFeedbackButton, &w.filterBypassButton, &w.bpInvertButton, &w.filter2Input.menu,
            &w.noiseExtSource.menu, &w.envelopePanel,
        };
        // The outer loop runs over a braced list that holds one pointer, so it makes a single
        // pass. Another button array could join the list if it had the same type, since the list's
        // element type is deduced from its entries.
        for (auto* buttons : { &w.lfoTabButtons })
            for (auto& b : *buttons)
                components.push_back (&b);
        // Taken by reference, here and in the loops around it, so that the address pushed is that
        // of the window's own button and not of a loop variable that is gone after the pass.
        for (auto& b : w.envelopeTabButtons)
            components.push_back (&b);
        // The arrays are walked whole instead of by a fixed count, so a change in the number of
        // preset buttons needs no change here.
        for (auto& b : w.envelopePresetButtons)
            components.push_back (&b);
        // These are the buttons themselves; the LEDs that go with the filter modulation have their
        // own accessor, filterModLeds, and are not part of this list.
        for (auto& b : w.filterModButtons)
            components.push_back (&b);
        // The vector is a snapshot of addresses. It tells nothing about whether a component is
        // attached or visible; a test has to ask each one, for instance for its parent.
        return components;
    }

    // The MIDI link's input side, the library and the Mix read.
    ORVANE_WINDOW_MEMBER (library)
    ORVANE_WINDOW_MEMBER (midiInputRouter)
    ORVANE_WINDOW_MEMBER (bankRightButton)
    ORVANE_WINDOW_MEMBER (programHasUnsavedEdits)
    ORVANE_WINDOW_MEMBER (unsavedChangePromptOpen)
    ORVANE_WINDOW_MEMBER (unsavedProgramWarningsEnabled)
    ORVANE_WINDOW_MEMBER (mixSettingsOverlay)
    ORVANE_WINDOW_MEMBER (mixSettingsDismissOverlay)
    ORVANE_WINDOW_MEMBER (currentMixPayload)
    ORVANE_WINDOW_MEMBER (currentMixBank)
    ORVANE_WINDOW_MEMBER (currentMixSlot)
    ORVANE_WINDOW_MEMBER (pendingA6MixFileSave)
    ORVANE_WINDOW_OPERATION (describeProgramSelection)
    ORVANE_WINDOW_OPERATION (applyPendingA6GlobalProgramSelection)
    ORVANE_WINDOW_OPERATION (toggleMixSettingsOverlay)
    ORVANE_WINDOW_OPERATION (updateProgramMixLeds)
    ORVANE_WINDOW_OPERATION (requestA6MixEditBufferRefresh)
    ORVANE_WINDOW_OPERATION (cacheA6MixPayloadForSlot)
    ORVANE_WINDOW_OPERATION (sendA6MixChannelEdit)
    ORVANE_WINDOW_OPERATION (handleMixLowKeyChanged)
    ORVANE_WINDOW_OPERATION (handleMixHighKeyChanged)
    ORVANE_WINDOW_OPERATION (handleMixMidiChannelChanged)
    ORVANE_WINDOW_OPERATION (handleMixOutputChanged)
    ORVANE_WINDOW_OPERATION (handleMixUseKeysChanged)
    ORVANE_WINDOW_OPERATION (handleMixEnableChanged)

    static std::vector<A6SettingsLcdTextDisplay*> settingsScreens (MainComponent& w) { return w.getSettingsScreens(); }

    // The first nine screens: the three of each settings popup.
    static std::vector<A6SettingsLcdTextDisplay*> popupSettingsScreens (MainComponent& w)
    {
        // Each row is one popup with its hover screen last, so a test can compute a position as
        // row times three plus column: the hover screen of the second popup is 1 * 3 + 2 = 5, and
        // the three hover screens sit at 2, 5 and 8. Keep three to a row and the rows in this
        // order when editing. The list is written out by hand, while settingsScreens asks the
        // window for its own, so the two can be compared with each other.
        return { &w.midiConnectionBanner,  &w.midiBehaviorBanner,       &w.midiHoverInfo,
                 &w.a6GlobalPanelInfo,     &w.a6GlobalMidiInfo,         &w.a6HoverInfo,
                 &w.programDefaultsBanner, &w.programLookAndFeelBanner, &w.programHoverInfo };
    }

    // The window has a member called sectionHeaders as well. Its accessor above is named
    // builtSectionHeaders because two functions with the same parameters can't share a name and
    // differ just in what they return. This one builds a fresh vector from the individual header
    // members and does not read that container.
    static std::vector<SectionHeader*> sectionHeaders (MainComponent& w)
    {
        // Twenty-one headers, from the oscillator section through to routing. Since the list does
        // not come from the window, it can serve as an independent expectation for the window's
        // own collections; the price is that a header added to or removed from the window must be
        // changed here too.
        return { &w.oscModulationHeader, &w.osc2ToOsc1FmHeader, &w.oscSyncHeader,       &w.lfoWaveHeader,
                 &w.lfoTriggerHeader,    &w.lfoSyncHeader,      &w.sampleHoldHeader,    &w.filtersHeader,
                 &w.filter1Header,       &w.filter2Header,      &w.postFilterMixHeader, &w.clockHeader,
                 &w.keyboardHeader,      &w.portamentoHeader,   &w.wheelHeader,         &w.arpHeader,
                 &w.arpTriggerHeader,    &w.voiceMixHeader,     &w.distortionHeader,    &w.digitalFxHeader,
                 &w.routingHeader };
    }

    // The 28 program-navigation buttons of the bottom bar, in detach order.
    static std::vector<juce::TextButton*> programNavigationButtons (MainComponent& w)
    {
        // These five come first and the two arrays follow. To reach the 28 of the whole row, the
        // group and digit buttons together supply the other 23.
        std::vector<juce::TextButton*> buttons { &w.bankLeftButton, &w.bankRightButton, &w.programDownButton,
                                                 &w.programUpButton, &w.mixButton };
        // The group buttons go before the digit buttons. Swapping the two loops would leave the
        // same set of buttons but break a comparison that goes position by position.
        for (auto& b : w.programGroupButtons)
            buttons.push_back (&b);
        // The digit buttons close the list, so its last element is the last digit button.
        for (auto& b : w.programDigitButtons)
            buttons.push_back (&b);
        // Returned by value, but the buttons still belong to the window. A test that destroys the
        // window must not use the pointers afterwards.
        return buttons;
    }

    // Program selection, names, tags and transfers.
    // Answers the open alert and runs the answer it posts; false when no
    // alert was open or it did not close. An answer may open the next alert.
    static bool answerOpenAlert (MainComponent& w, int result)
    {
        // The pointer is used for this one delivery and not again. Once the answer runs, the alert
        // may close, so the wait below asks the overlay anew instead of holding on to it.
        auto* alert = w.alertOverlay.getOpenAlert();
        // With nothing open there is nothing to answer, and the early return keeps the caller from
        // waiting in the pump. A test that expects an alert should therefore check the returned
        // value.
        if (alert == nullptr)
            return false;
        // Delivering a result does not finish the job: the answer is posted as a message, so its
        // effects show up once the message loop has run.
        alert->deliverResult (result);
        // Messages have to be dispatched on this thread for the posted answer to run. The result
        // of the pump is the result of the whole call, so false here means the condition below was
        // not met.
        return pumpMessagesUntil (
            [&w]
            {
                // Asked again on each check, because the overlay may by then hold no alert or a
                // different one from the alert that was answered.
                const auto* open = w.alertOverlay.getOpenAlert();
                // An alert that has delivered its result but is still open is the one just
                // answered, so the wait goes on. An open alert without a result is a follow-up
                // that the answer opened, and that ends the wait as well. If the test were for no
                // alert alone, a question that leads to a second question would never satisfy it,
                // as the second one stays open until the test answers it.
                return open == nullptr || ! open->hasDeliveredResult();
            });
    }
    // The open alert's button texts, "|" between them.
    static juce::String openAlertButtonTexts (MainComponent& w)
    {
        // Stays empty when no alert is open, so the function then returns an empty string. An open
        // alert without buttons gives the same text, so this is no way to tell whether an alert is
        // open.
        juce::StringArray texts;
        // The texts are collected in the alert's own button order, so an expected string checks
        // the order along with the wording.
        if (auto* alert = w.alertOverlay.getOpenAlert())
            for (int i = 0; i < alert->getNumButtons(); ++i)
                texts.add (alert->getButton (i).getButtonText());
        // The separator goes between the texts, not after the last: buttons reading YES and NO
        // give "YES|NO", and a single YES gives "YES".
        return texts.joinIntoString ("|");
    }
    ORVANE_WINDOW_MEMBER (programDownButton)
    ORVANE_WINDOW_MEMBER (programUpButton)
    ORVANE_WINDOW_MEMBER (programGroupButtons)
    ORVANE_WINDOW_MEMBER (programGroupLabels)
    ORVANE_WINDOW_MEMBER (programDigitButtons)
    ORVANE_WINDOW_MEMBER (bankNameDisplay)
    ORVANE_WINDOW_MEMBER (numberDisplay)
    ORVANE_WINDOW_MEMBER (programLed)
    ORVANE_WINDOW_MEMBER (mixLed)
    ORVANE_WINDOW_MEMBER (tagsHeader)
    ORVANE_WINDOW_MEMBER (editTagsButton)
    ORVANE_WINDOW_MEMBER (editTagsLabel)
    ORVANE_WINDOW_MEMBER (editTagsLed)
    ORVANE_WINDOW_MEMBER (tagNameEditor)
    ORVANE_WINDOW_MEMBER (tagNameLabel)
    ORVANE_WINDOW_MEMBER (clearAllTagsBadge)
    ORVANE_WINDOW_MEMBER (programNameLabel)
    ORVANE_WINDOW_MEMBER (programNameEditor)
    ORVANE_WINDOW_MEMBER (bankNameLabel)
    ORVANE_WINDOW_MEMBER (bankNameEditor)
    ORVANE_WINDOW_MEMBER (programRenameOverlay)
    ORVANE_WINDOW_MEMBER (activeTagFilter)
    ORVANE_WINDOW_MEMBER (loadedProgramSysEx)
    ORVANE_WINDOW_MEMBER (programDocumentIndex)
    ORVANE_WINDOW_OPERATION (showProgramSelectionPanel)
    ORVANE_WINDOW_OPERATION (collapseBottomBarExpansion)
    ORVANE_WINDOW_OPERATION (requestProgramSelectionFromApp)
    ORVANE_WINDOW_OPERATION (cycleBank)
    ORVANE_WINDOW_OPERATION (stepProgram)
    ORVANE_WINDOW_OPERATION (updateSelectedProgramDisplay)
    ORVANE_WINDOW_OPERATION (commitEditedProgramNameForSlot)
    ORVANE_WINDOW_OPERATION (promptToTransferLoadedDataToA6)
    ORVANE_WINDOW_OPERATION (transferCurrentMidiToA6)
    ORVANE_WINDOW_OPERATION (transferLoadedProgramSysExToA6)
    ORVANE_WINDOW_OPERATION (loadLibrarianSlotFile)
    ORVANE_WINDOW_OPERATION (chooseLibrarianSlotFileToLoad)
    ORVANE_WINDOW_OPERATION (handleClearAllTagsBadgeClicked)
    ORVANE_WINDOW_OPERATION (createCurrentLibrarianParameterValueArray)

    // The details sidebar and the help page.
    ORVANE_WINDOW_MEMBER (parameterDetailsDisplay)
    ORVANE_WINDOW_MEMBER (parameterHelpDisplay)
    ORVANE_WINDOW_MEMBER (parameterHelpExpandButton)
    ORVANE_WINDOW_MEMBER (parameterHelpDismissOverlay)
    ORVANE_WINDOW_MEMBER (parameterHelpDetailsDisplay)
    ORVANE_WINDOW_MEMBER (parameterHelpIllustration)
    ORVANE_WINDOW_MEMBER (parameterHelpCloseButton)
    ORVANE_WINDOW_MEMBER (parameterHelpDiagrams)
    ORVANE_WINDOW_MEMBER (selectedMidiControlTargetId)
    ORVANE_WINDOW_MEMBER (selectedParameterDisplayName)
    ORVANE_WINDOW_MEMBER (helpExpanded)
    ORVANE_WINDOW_MEMBER (expandedHelpId)
    ORVANE_WINDOW_MEMBER (lastHelpId)
    ORVANE_WINDOW_MEMBER (currentHelpIllustration)
    ORVANE_WINDOW_MEMBER (parameterHelpLookup)
    ORVANE_WINDOW_MEMBER (currentWedgePresetIndex)
    ORVANE_WINDOW_MEMBER (morphState)
    ORVANE_WINDOW_MEMBER (macroState)
    static auto& macroTargetIds (MainComponent& w) { return w.macroState.macroTargetIds; }
    // Written by hand because the flag sits inside macroState: the member macro uses one word both
    // as the function's name and as the member's, so it can't reach a nested field. The deduced
    // reference lets a test set the flag directly, without the visual update that a click on the
    // assign button may bring.
    static auto& macroAssignMode (MainComponent& w) { return w.macroState.macroAssignMode; }
    ORVANE_WINDOW_MEMBER (captureCurrentParameterLabel)
    ORVANE_WINDOW_MEMBER (lcdColorChoice)
    ORVANE_WINDOW_MEMBER (macroKnobs)
    ORVANE_WINDOW_OPERATION (updateSelectedParameterInfo)
    ORVANE_WINDOW_OPERATION (updateInterfaceParameterInfo)
    ORVANE_WINDOW_OPERATION (updateParameterHelpText)
    ORVANE_WINDOW_OPERATION (refreshParameterDetailsDisplayForCurrentMode)
    ORVANE_WINDOW_OPERATION (getParameterDetailsContext)
    ORVANE_WINDOW_OPERATION (getParameterHelpIllustrationImage)

    static std::vector<juce::Component*> lookAndFeelDetachOrder (MainComponent& w)
    {
        // Hands on the list the window itself supplies, so a test checks the real sequence and not
        // a copy of it. Order and completeness matter because a JUCE look-and-feel must be
        // detached from the components that use it before it is destroyed.
        return w.getLookAndFeelDetachOrder();
    }

    // The root is a plain Component reference, so a test can pass the window itself or any
    // component below it to narrow what is cleared. It is not tied to the window argument, which
    // just supplies the operation.
    static void clearValueBoxLabelLookAndFeels (MainComponent& w, juce::Component& root)
    {
        // Taking the root by reference also means that it can't be null; a test that holds a
        // pointer checks it before the call.
        w.clearValueBoxLabelLookAndFeels (root);
    }
    // Changes the live window: the buttons it resets stay that way, so a test that needs their
    // styling afterwards has to look first or apply it again.
    static void resetA6ButtonLookAndFeel (MainComponent& w) { w.resetA6ButtonLookAndFeel(); }

    // The relayout and what it places.
    ORVANE_WINDOW_OPERATION (getLayoutFrames)
    ORVANE_WINDOW_OPERATION (getCurrentPageContentHeight)
    ORVANE_WINDOW_OPERATION (showA6Alert)
    ORVANE_WINDOW_MEMBER (topLogo)
    ORVANE_WINDOW_MEMBER (lastNrpnLabel)
    ORVANE_WINDOW_MEMBER (layoutModeButton)
    ORVANE_WINDOW_MEMBER (topBarExpansionPanel)
    ORVANE_WINDOW_MEMBER (topBarDismissOverlay)
    ORVANE_WINDOW_MEMBER (activeTopBarMenuIndex)
    ORVANE_WINDOW_MEMBER (croutesButton)
    ORVANE_WINDOW_MEMBER (bottomBarExpansionPanel)
    ORVANE_WINDOW_MEMBER (sequencerButton)
    ORVANE_WINDOW_MEMBER (trackingButton)
    ORVANE_WINDOW_MEMBER (clearKnobsButton)
    ORVANE_WINDOW_MEMBER (a6HoverInfo)
    ORVANE_WINDOW_MEMBER (programHoverInfo)
    ORVANE_WINDOW_MEMBER (midiHoverInfo)
    ORVANE_WINDOW_MEMBER (librarianInfoDisplay)
    ORVANE_WINDOW_MEMBER (generationInfoDisplay)
    ORVANE_WINDOW_MEMBER (defaultPageChoice)
    ORVANE_WINDOW_MEMBER (defaultSidebarTopChoice)
    ORVANE_WINDOW_MEMBER (defaultSidebarBottomChoice)
    ORVANE_WINDOW_MEMBER (librarianSectionBanners)
    ORVANE_WINDOW_MEMBER (generationCategoryButtons)
    ORVANE_WINDOW_MEMBER (osc2ToOsc1FmHeader)
    ORVANE_WINDOW_MEMBER (oscSyncHeader)
    ORVANE_WINDOW_MEMBER (digitalFxRowLabels)
    ORVANE_WINDOW_MEMBER (digitalFxVisibility)
    ORVANE_WINDOW_MEMBER (fxConfigSendSlider)
    ORVANE_WINDOW_MEMBER (fxConfigOutputSlider)
    ORVANE_WINDOW_MEMBER (selectedDigitalEffectIndex)
    ORVANE_WINDOW_MEMBER (sidebarTopToolBox)
    ORVANE_WINDOW_MEMBER (sidebarBottomToolBox)
    ORVANE_WINDOW_MEMBER (detuneGroup)
    ORVANE_WINDOW_MEMBER (arpSyncSource)
    ORVANE_WINDOW_MEMBER (arpHeader)


    // The top-bar menus, preferences, MIDI setup, mouse, keyboard and clipboard.
    ORVANE_WINDOW_OPERATION (handleTopBarMenuButtonClicked)
    ORVANE_WINDOW_OPERATION (closeTopBarMenu)
    ORVANE_WINDOW_OPERATION (getTopBarMenuControls)
    ORVANE_WINDOW_OPERATION (getGenerationResearchControls)
    ORVANE_WINDOW_OPERATION (getHoverTextForMenu)
    ORVANE_WINDOW_OPERATION (getProgramSettingsHoverRows)
    ORVANE_WINDOW_OPERATION (getMidiSettingsHoverRows)
    ORVANE_WINDOW_OPERATION (getA6SettingsHoverRows)
    ORVANE_WINDOW_OPERATION (getLibrarianHoverRows)
    ORVANE_WINDOW_OPERATION (getGenerationHoverRows)
    ORVANE_WINDOW_OPERATION (configureTopBarComboBoxLookAndFeel)
    ORVANE_WINDOW_OPERATION (handleGenerationRangeChanged)
    ORVANE_WINDOW_OPERATION (handleEngineOptimizerChanged)
    ORVANE_WINDOW_OPERATION (saveDefaultProgramSettings)
    ORVANE_WINDOW_OPERATION (populateSidebarDefaultBox)
    ORVANE_WINDOW_OPERATION (handleSquareWidthFixChanged)
    ORVANE_WINDOW_OPERATION (handleEnvelopeTimeResponseChanged)
    ORVANE_WINDOW_OPERATION (handleDefaultPageChanged)
    ORVANE_WINDOW_OPERATION (handleDefaultSidebarTopChanged)
    ORVANE_WINDOW_OPERATION (handleDefaultSidebarBottomChanged)
    ORVANE_WINDOW_OPERATION (handleDigitalFxVisibilityChanged)
    ORVANE_WINDOW_OPERATION (handleLayoutColorChanged)
    ORVANE_WINDOW_OPERATION (handleDefaultLedColorChanged)
    ORVANE_WINDOW_OPERATION (handleLcdColorChanged)
    ORVANE_WINDOW_OPERATION (handleLcdScreenTypeChanged)
    ORVANE_WINDOW_OPERATION (handleValueBoxColorChanged)
    ORVANE_WINDOW_OPERATION (handleDropdownColorChanged)
    ORVANE_WINDOW_OPERATION (handleProgramFontChanged)
    ORVANE_WINDOW_OPERATION (handleDiagnosticModeChanged)
    ORVANE_WINDOW_OPERATION (rebuildSidebarToolBoxItems)
    ORVANE_WINDOW_OPERATION (handleUnsavedWarningsChanged)
    ORVANE_WINDOW_OPERATION (handleAutoSaveToolsChanged)
    ORVANE_WINDOW_OPERATION (handleResetWarningsClicked)
    ORVANE_WINDOW_OPERATION (handleMidiChannelBoxChanged)
    ORVANE_WINDOW_OPERATION (handleControllerDecodeModeChanged)
    ORVANE_WINDOW_OPERATION (handleScanMidiDevicesClicked)
    ORVANE_WINDOW_OPERATION (handleOpenInputClicked)
    ORVANE_WINDOW_OPERATION (handleOpenOutputClicked)
    ORVANE_WINDOW_OPERATION (handleSendImmediatelyClicked)
    ORVANE_WINDOW_OPERATION (handleClearLogClicked)
    ORVANE_WINDOW_OPERATION (handleCopyLogClicked)
    ORVANE_WINDOW_OPERATION (handleMidiMonitorSwitchClicked)
    ORVANE_WINDOW_OPERATION (showCurrentProgramRenamePrompt)
    ORVANE_WINDOW_OPERATION (getProgramSlotLabel)
    ORVANE_WINDOW_MEMBER (oscSquareWidthFix)
    ORVANE_WINDOW_MEMBER (envelopeTimeResponse)
    // The performance page, interface edits, CLEAR KNOBS and the themes.
    ORVANE_WINDOW_MEMBER (clockMod)
    ORVANE_WINDOW_MEMBER (portamentoEnable)
    ORVANE_WINDOW_MEMBER (portamentoMod)
    ORVANE_WINDOW_MEMBER (wheelOsc2)
    ORVANE_WINDOW_MEMBER (arpChord)
    ORVANE_WINDOW_MEMBER (filterFeedbackButton)
    ORVANE_WINDOW_MEMBER (arpTrigger)
    ORVANE_WINDOW_MEMBER (arpTriggerHeader)
    ORVANE_WINDOW_MEMBER (wheelBottomCurveGroup)
    ORVANE_WINDOW_MEMBER (portamentoOscEnable)
    ORVANE_WINDOW_MEMBER (portamentoFilterEnable)
    ORVANE_WINDOW_MEMBER (portamentoMode)
    ORVANE_WINDOW_MEMBER (portamentoSpeed)
    ORVANE_WINDOW_MEMBER (portamentoKeyboard)
    ORVANE_WINDOW_MEMBER (keyAssign)
    ORVANE_WINDOW_MEMBER (clockStart)
    ORVANE_WINDOW_MEMBER (clockModVox)
    ORVANE_WINDOW_MEMBER (polyphony)
    ORVANE_WINDOW_MEMBER (modWheelCurveGroup)
    ORVANE_WINDOW_MEMBER (arpType)
    ORVANE_WINDOW_MEMBER (arpCenter)
    ORVANE_WINDOW_MEMBER (arpLatch)
    ORVANE_WINDOW_MEMBER (arpRun)
    ORVANE_WINDOW_MEMBER (bpInvertButton)
    ORVANE_WINDOW_MEMBER (lowerPortamentoOffsetGroup)
    ORVANE_WINDOW_MEMBER (wheelBottomRangeGroup)
    ORVANE_WINDOW_MEMBER (portamentoEnabled)
    ORVANE_WINDOW_MEMBER (pitchWheelOsc1On)
    ORVANE_WINDOW_MEMBER (pitchWheelOsc2On)
    ORVANE_WINDOW_MEMBER (arpTriggerEnabled)
    ORVANE_WINDOW_MEMBER (updatingPerformanceControls)
    ORVANE_WINDOW_MEMBER (morphKnob)
    ORVANE_WINDOW_MEMBER (lcdScreenTypeChoice)
    ORVANE_WINDOW_MEMBER (valueBoxColorChoice)
    ORVANE_WINDOW_MEMBER (dropdownMenuColorChoice)
    ORVANE_WINDOW_MEMBER (programFontChoice)
    ORVANE_WINDOW_MEMBER (diagnosticModeSetting)
    ORVANE_WINDOW_MEMBER (unsavedWarningsSetting)
    ORVANE_WINDOW_MEMBER (autoSaveToolsSetting)
    ORVANE_WINDOW_MEMBER (oscSquareWidthCenter52)
    ORVANE_WINDOW_MEMBER (autoSaveToolsEnabled)
    ORVANE_WINDOW_MEMBER (midiInputChannel)
    ORVANE_WINDOW_MEMBER (midiOutputChannel)
    ORVANE_WINDOW_MEMBER (controllerListenChannel)
    ORVANE_WINDOW_MEMBER (controllerDecodeMode)
    ORVANE_WINDOW_MEMBER (oscEngine)
    ORVANE_WINDOW_MEMBER (filterEngine)
    ORVANE_WINDOW_MEMBER (generationRangeSlider)
    ORVANE_WINDOW_MEMBER (generationExperimentalAmount)
    ORVANE_WINDOW_MEMBER (topBarComboLookAndFeel)
    ORVANE_WINDOW_MEMBER (midiInMonitorButton)
    ORVANE_WINDOW_MEMBER (creditsVisible)
    ORVANE_WINDOW_MEMBER (morphSlotDisplays)
    ORVANE_WINDOW_MEMBER (notesEditor)
    ORVANE_WINDOW_MEMBER (lastClickedSidebarTool)
    ORVANE_WINDOW_MEMBER (copiedParameterValue)
    ORVANE_WINDOW_MEMBER (textClipboard)
    ORVANE_WINDOW_OPERATION (addPerformanceTargetComboItems)
    ORVANE_WINDOW_OPERATION (updatePerformancePagePanels)
    ORVANE_WINDOW_OPERATION (updatePerformancePortamentoEnabledState)
    ORVANE_WINDOW_OPERATION (updatePerformanceArpLeds)
    ORVANE_WINDOW_OPERATION (hasAnyCustomKnobRangesExceptMorph)
    ORVANE_WINDOW_OPERATION (showClearCustomKnobRangesPrompt)
    ORVANE_WINDOW_OPERATION (configureCustomRangeChangeCallbacks)
    ORVANE_WINDOW_OPERATION (updateLcdAppearanceForLcdColor)
    ORVANE_WINDOW_OPERATION (updateLayoutAppearanceForLayoutColor)
    ORVANE_WINDOW_OPERATION (applyValueBoxColourPreference)
    ORVANE_WINDOW_OPERATION (applyDropdownColourPreference)
    ORVANE_WINDOW_OPERATION (refreshValueBoxPaletteComponents)
    ORVANE_WINDOW_OPERATION (refreshLayoutTextLabels)
    ORVANE_WINDOW_OPERATION (getWindowSectionHeaders)
    ORVANE_WINDOW_OPERATION (updateMenuAndPaneButtonColours)
    ORVANE_WINDOW_OPERATION (updateBottomBarKeyColours)
    ORVANE_WINDOW_OPERATION (updateOverlayAccentColours)
    ORVANE_WINDOW_OPERATION (updateParameterSendButtonColours)
    ORVANE_WINDOW_OPERATION (updateBottomBarCardForLayoutColor)
    ORVANE_WINDOW_OPERATION (updateMidiControlCaptionColours)
    ORVANE_WINDOW_OPERATION (updateTopBarComboBoxes)

    // MainWindowFrameTest.cpp: the frame's set-up and styling functions. The
    // children runs in their drawing order (1 to 3, and 4 for the menus'
    // phase) and the sixteen buttons of the styling pass are defined there.
    static std::vector<juce::Component*> frameChildrenRun (MainComponent& w, int run);
    // Declared here so that it shares the struct's access to private members, with its body in the
    // test file that needs it. A test program that calls it must also link that file, or the link
    // fails although everything compiles.
    static std::vector<juce::TextButton*> frameStyledButtons (MainComponent& w);
    ORVANE_WINDOW_MEMBER (panelComboLookAndFeel)
    ORVANE_WINDOW_MEMBER (sendAllButton)
    ORVANE_WINDOW_OPERATION (populateMidiChannelComboBox)
    ORVANE_WINDOW_OPERATION (styleTopBarMenuButton)
    ORVANE_WINDOW_OPERATION (styleMenuCaptionLabel)
    ORVANE_WINDOW_OPERATION (addLayoutTextCaption)
    // The construction phases up to the top-bar menus, as the constructor runs them.
    static void runFramePhases (MainComponent& w)
    {
        // The seven calls copy the constructor's sequence and have to change together with it.
        // JUCE draws children added later in front of earlier ones, so the order of the phases
        // that add children also decides what covers what. Nothing here checks whether a phase has
        // already run on the window.
        w.startLayoutStorageAndAddChildren();
        // Stands between two phases that add children, as the second step; a new phase belongs at
        // the place it has in the constructor, not at the end of this list.
        w.configureOverlayCallbacks();
        w.addSidebarChildren();
        w.configureDigitalFxConfigPane();
        // Before this phase the lower tool box can lack its full set of entries, which is why
        // showMonitorTool looks for its entry before it adds one and can be used on either side of
        // this call.
        w.configureToolPanes();
        w.addBottomBarChildren();
        // The last phase of this run. The Program Selection card has its own helper below, so a
        // test can look at the window between the two; running that helper first would reverse the
        // order of construction.
        w.configureTopBarMenus();
    }
    // The phase right after them: the Program Selection card.
    static void runProgramSelectionPopupPhase (MainComponent& w) { w.configureProgramSelectionPopup(); }

    // The six appearance boxes of PROGRAM SETTINGS with their items, as the
    // frame's menus will fill them, then the given ids selected.
    static void selectAppearance (MainComponent& w, int layout, int lcd, int valueBox, int dropdown, int font,
                                  int screen = 2)
    {
        // The block is taken by reference because the box in the window is what must change. The
        // items are a copy built from the braces at each call, and they are dropped unused when
        // the box already has entries.
        const auto fill = [] (MainComponent::MenuBlock& block, juce::StringArray items, int id)
        {
            // Fills an empty box and leaves a filled one alone, so the helper can be called
            // repeatedly and also after the menus have been set up; adding the items again would
            // repeat their ids. Numbering starts at 1 because JUCE keeps id 0 for "nothing
            // selected", so the first text has id 1, the second id 2.
            if (block.menu.getNumItems() == 0)
                block.menu.addItemList (items, 1);
            // Silent, so no change handler runs and nothing is restyled halfway through with some
            // boxes new and others old. The choice takes effect when applyAppearance or a single
            // applier is called. An id without an item leaves the box with nothing selected, so
            // the arguments have to stay within each list.
            block.menu.setSelectedId (id, juce::dontSendNotification);
        };
        // The arguments are item ids and not indexes. A call with 1, 2, 3, 1, 2 after the window
        // selects CLASSIC BLUE here, a BLUE LCD, a BLACK value box, a YELLOW dropdown and the
        // normalized font, with the screen left at its default.
        fill (w.layoutColorChoice, { "CLASSIC BLUE", "LIMITED RED", "VARN BLACK" }, layout);
        // This list and those of the value box and the dropdown have the same three colours in the
        // same order, so one id means one colour in all three boxes: 2 is BLUE in each. The layout
        // list is a different one, where 2 is LIMITED RED.
        fill (w.lcdColorChoice, { "YELLOW", "BLUE", "BLACK" }, lcd);
        // The screen type is filled third but passed last, since it is the parameter with a
        // default. That default, 2, is REALISTIC; a test of the flat screen passes 1 as the final
        // argument.
        fill (w.lcdScreenTypeChoice, { "FLAT", "REALISTIC" }, screen);
        fill (w.valueBoxColorChoice, { "YELLOW", "BLUE", "BLACK" }, valueBox);
        fill (w.dropdownMenuColorChoice, { "YELLOW", "BLUE", "BLACK" }, dropdown);
        // Three fonts, so valid ids run from 1 to 3. The position of a text decides its id, so
        // reordering the items here would silently change what the numbers in existing tests
        // select.
        fill (w.programFontChoice, { "A6 (ORIGINAL)", "A6 (NORMALIZED)", "COMPUTER FONT" }, font);
    }

    // The appliers in the start-up order: LCD, value boxes with the font,
    // dropdowns, layout.
    static void applyAppearance (MainComponent& w)
    {
        // The appliers are called directly because selectAppearance sets the boxes without
        // notification, which leaves their handlers unrun. Call this after the selection; the
        // other way round the window keeps the look of the earlier choices.
        w.updateLcdAppearanceForLcdColor();
        // Also carries the font, so a test that changed just the program font still needs this
        // step and not the LCD one alone.
        w.applyValueBoxColourPreference();
        w.applyDropdownColourPreference();
        // Kept last, as at start-up, so that where two appliers touch the same component the test
        // ends with the same winner as the running program.
        w.updateLayoutAppearanceForLayoutColor();
    }

    // Logging follows the MONITOR tool on every relayout: the lower sidebar
    // pane shows it (its menu holds only MONITOR until the tool panes are
    // configured), and logging is on at once.
    static void showMonitorTool (MainComponent& w)
    {
        // indexOfItemId gives -1 when the id is absent. The entry is added in that case alone,
        // because a second item with id 2 would make the selection below ambiguous once the tool
        // panes have filled the menu.
        if (w.sidebarBottomToolBox.indexOfItemId (2) < 0)
            w.sidebarBottomToolBox.addItem ("MONITOR", 2);
        // Selected silently, so the pane's change handler does not run. The selection is still
        // needed: the next relayout reads it, and with another tool chosen it would turn logging
        // off again.
        w.sidebarBottomToolBox.setSelectedId (2, juce::dontSendNotification);
        // Needed because the silent selection starts nothing by itself. Without it, lines logged
        // before the first relayout would be lost to the test.
        w.setLogEnabled (true);
    }

    // Scans the ports and opens the synth's input and output by their ids, as
    // the MIDI SETUP menu would, without the initial-sync question. True when
    // both opened.
    static bool openA6Ports (MainComponent& w, const char* inputId, const char* outputId)
    {
        // Set before the ports are opened, so that both opens already run with it. It is not put
        // back afterwards: the window stays in diagnostic mode for the rest of the test, unlike
        // after openA6Output or openControllerInput, which leave the flag as it is.
        w.diagnosticMode = true;
        // Has to precede the selections, since they look up the ids in the device lists that
        // belong to this scan. Ports a test creates must therefore exist before the call.
        w.scanMidiDevices();
        // The menu and the list must be a matching pair, because the position found in the list
        // becomes the item id in the menu. Passing the output list with the input menu would
        // compile and choose a wrong port.
        selectMidiDevice (w.midiInput.menu, w.availableMidiInputs, inputId);
        selectMidiDevice (w.midiOutput.menu, w.availableMidiOutputs, outputId);
        // Kept in a variable rather than returned at once, so that a failed input does not stop
        // the output from being tried.
        const auto inputOpened = w.openSelectedInput();
        // The open call stands on the left because && skips its right side when the left is false.
        // Written the other way round, a failed input would leave the output closed, and a test of
        // that very case would see a different window.
        return w.openSelectedOutput() && inputOpened;
    }

    // Scans the ports and opens the one with that id as the synth's output,
    // respectively the controller's input, as MIDI SETUP would.
    static bool openA6Output (MainComponent& w, const char* outputId)
    {
        // Scans anew on each call, so a port that appeared since the last scan can be found. The
        // input side is neither selected nor opened here, which suits tests that only watch what
        // the window sends.
        w.scanMidiDevices();
        selectMidiDevice (w.midiOutput.menu, w.availableMidiOutputs, outputId);
        // The result speaks for the open alone. An id that was not found is not reported as such:
        // the open then works with whatever the menu had selected.
        return w.openSelectedOutput();
    }

    // Opens the separate input for a controller, with its own menu and its own open operation; the
    // synth's input and output are not touched, so it can be combined with either of the helpers
    // above.
    static bool openControllerInput (MainComponent& w, const char* inputId)
    {
        w.scanMidiDevices();
        // The controller menu is matched against the same list of inputs as the synth's input
        // menu, so the same identifier leads to the same item id in both.
        selectMidiDevice (w.midiControllerInput.menu, w.availableMidiInputs, inputId);
        return w.openSelectedControllerInput();
    }

    // Turns a device identifier into a menu selection. It relies on the menu listing the devices
    // in the order of the array with ids from 1, which is what ties an array position to an item.
    // When no identifier matches, the selection is left as it was, and the caller gets no sign of
    // it.
    static void selectMidiDevice (juce::ComboBox& box, const juce::Array<juce::MidiDeviceInfo>& devices,
                                  const char* id)
    {
        // Index i becomes id i + 1: the third device, at index 2, is item 3. The loop does not
        // stop at a match, so if two devices had the same identifier the later one would be
        // selected. The selection is silent, so no port opens until the caller asks for it.
        for (int i = 0; i < devices.size(); ++i)
            if (devices[i].identifier == id)
                box.setSelectedId (i + 1, juce::dontSendNotification);
    }

    // UserPresetsWindowTest.cpp: the preset lists, overlays and commands.
    ORVANE_WINDOW_MEMBER (userPresets)
    ORVANE_WINDOW_MEMBER (effectsPresetButton)
    ORVANE_WINDOW_MEMBER (effectsUserPresetOverlay)
    ORVANE_WINDOW_MEMBER (envelopeUserPresetOverlay)
    ORVANE_WINDOW_MEMBER (sectionUserPresetOverlay)
    ORVANE_WINDOW_MEMBER (selectedEffectsUserPresetIndex)
    ORVANE_WINDOW_MEMBER (selectedSectionUserPresetIndices)
    ORVANE_WINDOW_OPERATION (selectLfoTab)
    ORVANE_WINDOW_OPERATION (showEnvelopeTab)
    ORVANE_WINDOW_OPERATION (showSectionUserPresetOverlay)
    ORVANE_WINDOW_OPERATION (saveCurrentSectionUserPreset)
    ORVANE_WINDOW_OPERATION (applySectionUserPreset)
    ORVANE_WINDOW_OPERATION (requestDeleteSectionUserPreset)
    ORVANE_WINDOW_OPERATION (applyEffectsUserPreset)
    ORVANE_WINDOW_OPERATION (saveCurrentEffectsUserPreset)
    ORVANE_WINDOW_OPERATION (showEnvelopeUserPresetOverlay)
    ORVANE_WINDOW_OPERATION (saveCurrentEnvelopeUserPreset)
    ORVANE_WINDOW_OPERATION (applyEnvelopeUserPreset)

    // MainWindowStartTest.cpp: the bottom bar's keys and the progress overlays.
    ORVANE_WINDOW_MEMBER (bottomExpandButton)
    ORVANE_WINDOW_MEMBER (mixSettingsButton)
    ORVANE_WINDOW_MEMBER (mixButton)
    ORVANE_WINDOW_MEMBER (mixCaptionLabel)
    ORVANE_WINDOW_MEMBER (bottomBarDismissOverlay)
    ORVANE_WINDOW_MEMBER (bankTransferProgressOverlay)
    ORVANE_WINDOW_MEMBER (wedgeTransferProgressOverlay)
    ORVANE_WINDOW_MEMBER (effectReadbackProgressOverlay)
    ORVANE_WINDOW_MEMBER (midiControlQueues)
    ORVANE_WINDOW_MEMBER (midiControlAssignmentStore)
    ORVANE_WINDOW_MEMBER (recentSevenBitLearnTargetId)
    ORVANE_WINDOW_MEMBER (midiControlLearnButton)
    ORVANE_WINDOW_MEMBER (midiControlTargetDisplay)
    ORVANE_WINDOW_MEMBER (notesScope)
    ORVANE_WINDOW_MEMBER (notesPending)
    ORVANE_WINDOW_MEMBER (toolsAutoSave)

    // The control tools: morph, macros, notes scopes, the control-pages
    // document and the sidebar panes.
    ORVANE_WINDOW_MEMBER (morphLabels)
    ORVANE_WINDOW_MEMBER (morphSlotButtons)
    ORVANE_WINDOW_MEMBER (morphRandomSource)
    ORVANE_WINDOW_MEMBER (macroLabels)
    ORVANE_WINDOW_MEMBER (macroAssignModeButton)
    ORVANE_WINDOW_MEMBER (macroClearButton)
    ORVANE_WINDOW_MEMBER (macroAssignLed)
    ORVANE_WINDOW_MEMBER (macroInfoDisplay)
    ORVANE_WINDOW_MEMBER (notesScopeButtons)
    ORVANE_WINDOW_MEMBER (notesCaptionLabel)
    ORVANE_WINDOW_MEMBER (midiControlLearnLed)
    ORVANE_WINDOW_MEMBER (midiControlClearButton)
    ORVANE_WINDOW_MEMBER (midiControlNrpnDisplay)
    ORVANE_WINDOW_MEMBER (midiControlBoxes)
    ORVANE_WINDOW_MEMBER (midiControlCaptionLabels)
    ORVANE_WINDOW_MEMBER (applyingControlPagesState)
    ORVANE_WINDOW_MEMBER (toolsAutoSaveAlertedFiles)
    ORVANE_WINDOW_OPERATION (handleMacroControlValueChanged)
    ORVANE_WINDOW_OPERATION (selectMacroControl)
    ORVANE_WINDOW_OPERATION (handleMorphKnobValueChanged)
    ORVANE_WINDOW_OPERATION (applyPacedMorphKnobChange)
    ORVANE_WINDOW_OPERATION (updateMorphSlotVisuals)
    ORVANE_WINDOW_OPERATION (getMorphSlotParameterText)
    ORVANE_WINDOW_OPERATION (getMorphSlotEndpointText)
    ORVANE_WINDOW_OPERATION (refreshMacroInfoDisplay)
    ORVANE_WINDOW_OPERATION (getDigitalEffectCellValueText)
    ORVANE_WINDOW_OPERATION (refreshAllMacroMirrors)
    ORVANE_WINDOW_OPERATION (updateMacroControlVisuals)
    ORVANE_WINDOW_OPERATION (createCurrentControlPagesStateDocument)
    ORVANE_WINDOW_OPERATION (applyControlPagesStateDocument)
    ORVANE_WINDOW_OPERATION (getLiveControlPages)
    ORVANE_WINDOW_OPERATION (captureLiveSlotState)
    ORVANE_WINDOW_OPERATION (moveControlPagesToSelectedSlot)
    ORVANE_WINDOW_OPERATION (updateNotesScopeButtons)
    ORVANE_WINDOW_OPERATION (handleNotesScopeClicked)
    ORVANE_WINDOW_OPERATION (queueCurrentProgramToolsAutoSave)
    ORVANE_WINDOW_OPERATION (flushPendingAutoSaveTools)
    ORVANE_WINDOW_OPERATION (copyFromKeyboard)
    ORVANE_WINDOW_OPERATION (pasteFromKeyboard)
    ORVANE_WINDOW_OPERATION (updateSidebarToolAvailability)
    ORVANE_WINDOW_OPERATION (createCurrentLibrarianSlotDocument)
    ORVANE_WINDOW_OPERATION (saveLibrarianDocumentToFile)
    // MidiControlWindowTest.cpp: the MIDI CONTROL tool and the targets it drives.
    ORVANE_WINDOW_OPERATION (selectMidiControlTarget)
    ORVANE_WINDOW_OPERATION (assignMidiControlAssignmentToTarget)
    ORVANE_WINDOW_OPERATION (applyIncomingModNrpn)
    ORVANE_WINDOW_OPERATION (refreshSelectedMidiControlTargetParameterDetails)
    ORVANE_WINDOW_OPERATION (updateMidiControlSelectedParameterDisplay)
    ORVANE_WINDOW_OPERATION (getMidiControlInterfaceTarget)
    ORVANE_WINDOW_OPERATION (applyRawValueToInterfaceTarget)
    // The upper sidebar pane shows MIDI CONTROL.
    static void showMidiControlTool (MainComponent& w) { w.rebuildSidebarToolBoxItems (w.sidebarTopToolBox, 7); }

    // Logging off as the user turns it off: no sidebar pane shows MONITOR
    // (the window starts with it in the lower pane).
    static void hideMonitorTool (MainComponent& w)
    {
        // The panes are checked one by one, since either can show MONITOR, whose id is 2. A pane
        // with another tool keeps it. Unlike the silent selection in showMonitorTool, the change
        // goes through the window's own rebuild of the box, with the tool to show as its second
        // argument.
        if (w.sidebarTopToolBox.getSelectedId() == 2)
            w.rebuildSidebarToolBoxItems (w.sidebarTopToolBox, 1);
        // The replacement differs from the upper pane's, 6 here against 1 there, so the two panes
        // do not end up with the same tool when both have to give up MONITOR.
        if (w.sidebarBottomToolBox.getSelectedId() == 2)
            w.rebuildSidebarToolBoxItems (w.sidebarBottomToolBox, 6);
        // Comes after both panes have moved away. Turned off while one still showed MONITOR,
        // logging would be switched back on by the next relayout, which takes its state from the
        // panes.
        w.setLogEnabled (false);
    }

    // BankReadSyncTest.cpp: bank reads, System Sync, captures, tag-hash export.
    ORVANE_WINDOW_OPERATION (startA6SystemSync)
    ORVANE_WINDOW_OPERATION (requestA6ProgramBankForEnvironmentCheck)
    ORVANE_WINDOW_OPERATION (startTagHashFileExport)
    ORVANE_WINDOW_OPERATION (cancelRunningSyncByUser)
    ORVANE_WINDOW_OPERATION (getSyncCapturesRootDirectory)
    ORVANE_WINDOW_OPERATION (getLatestProgramBankCaptureDirectory)
    ORVANE_WINDOW_OPERATION (applySelectedProgramDumpToMappedControls)
    ORVANE_WINDOW_MEMBER (tagHashExportActive)
    ORVANE_WINDOW_MEMBER (tagHashExportBanks)
    ORVANE_WINDOW_MEMBER (tagHashExportBankIndex)
    ORVANE_WINDOW_MEMBER (revealFile)

    // EffectsPageTest.cpp and EffectsTransfersTest.cpp: the effects page.
    ORVANE_WINDOW_MEMBER (voicePan)
    ORVANE_WINDOW_MEMBER (distortionSend)
    ORVANE_WINDOW_MEMBER (distortionOutput)
    ORVANE_WINDOW_MEMBER (voiceOutputButton)
    ORVANE_WINDOW_MEMBER (voiceOutputLed)
    ORVANE_WINDOW_MEMBER (voiceProgramOutputButton)
    ORVANE_WINDOW_MEMBER (voiceProgramOutputLeds)
    ORVANE_WINDOW_MEMBER (distortionType)
    ORVANE_WINDOW_MEMBER (distortionRouteButton)
    ORVANE_WINDOW_MEMBER (distortionRouteLeds)
    ORVANE_WINDOW_MEMBER (voiceMod)
    ORVANE_WINDOW_MEMBER (distortionMod)
    ORVANE_WINDOW_MEMBER (digitalFxMod)
    ORVANE_WINDOW_MEMBER (wedgePreset)
    ORVANE_WINDOW_MEMBER (wedgePresetNoticeLabel)
    ORVANE_WINDOW_MEMBER (fxCategory)
    ORVANE_WINDOW_MEMBER (fxEffect)
    ORVANE_WINDOW_MEMBER (fxConfigEffect)
    ORVANE_WINDOW_MEMBER (fxParameterInfoDisplay)
    ORVANE_WINDOW_MEMBER (analogRoutingDisplay)
    ORVANE_WINDOW_MEMBER (digitalRoutingDisplay)
    ORVANE_WINDOW_MEMBER (effectDistortionRouteMask)
    ORVANE_WINDOW_MEMBER (digitalEffectCategoryFilterId)
    ORVANE_WINDOW_MEMBER (digitalEffectReadback)
    ORVANE_WINDOW_MEMBER (digitalEffectRelayoutPending)
    ORVANE_WINDOW_OPERATION (refreshWedgePresetAssignmentForCurrentSelection)
    ORVANE_WINDOW_MEMBER (sendToHost)
    ORVANE_WINDOW_OPERATION (queueDigitalEffectSelectionFromDropdown)
    ORVANE_WINDOW_OPERATION (selectDigitalEffectByOrderIndex)
    ORVANE_WINDOW_OPERATION (scheduleDigitalEffectSelectionRelayout)
    ORVANE_WINDOW_OPERATION (applyIncomingEffectNrpn)
    ORVANE_WINDOW_OPERATION (handleEffectParameterMouseSelection)
    ORVANE_WINDOW_OPERATION (updateEffectGridParameterFromIncoming)
    ORVANE_WINDOW_OPERATION (updateEffectParameterRows)
    ORVANE_WINDOW_OPERATION (getHostTargetCurrentRawValue)
    ORVANE_WINDOW_OPERATION (applyHostParameterChangeToMidiControlTarget)
    ORVANE_WINDOW_OPERATION (getEffectsPageValues)
    ORVANE_WINDOW_OPERATION (getProgramTargetValues)
    ORVANE_WINDOW_OPERATION (buildDigitalFxConfigStatusText)
    ORVANE_WINDOW_OPERATION (updateValueBoxFontSettings)
    ORVANE_WINDOW_OPERATION (loadExchangeDocument)
    ORVANE_WINDOW_OPERATION (createCurrentExchangeDocument)
    ORVANE_WINDOW_OPERATION (getDigitalEffectCellNrpn)

    // Bank reads, sync buttons and bank files.
    ORVANE_WINDOW_MEMBER (bankSyncButton)
    ORVANE_WINDOW_MEMBER (systemSyncButton)
    ORVANE_WINDOW_MEMBER (createTagHashFileButton)
    ORVANE_WINDOW_MEMBER (captureBassReferenceButton)
    ORVANE_WINDOW_OPERATION (chooseLibrarianBankFileToSave)
    ORVANE_WINDOW_OPERATION (chooseLibrarianBankFileToLoad)
    ORVANE_WINDOW_OPERATION (syncCurrentEnvironmentNamesFromA6Bank)
    ORVANE_WINDOW_OPERATION (startLoadedProgramBankTransferToA6)
    ORVANE_WINDOW_OPERATION (refreshLibrarianSelectionDisplay)

    // BassGeneratorWindowTest.cpp: the bass generator and the GENERATION buttons.
    ORVANE_WINDOW_OPERATION (getBassGenerationFeedbackButtons)
    ORVANE_WINDOW_OPERATION (handleGenerationCategoryClicked)
    ORVANE_WINDOW_OPERATION (showGenerationStatus)
    ORVANE_WINDOW_OPERATION (updateGenerationCategoryButtonInteractivity)
    ORVANE_WINDOW_OPERATION (getGenerationFeedbackDirectory)
    ORVANE_WINDOW_MEMBER (captureProgramDumpVerificationButton)
    ORVANE_WINDOW_MEMBER (bassFeedbackSnapshot)
    ORVANE_WINDOW_MEMBER (bassFeedbackFile)

    // PopupsWindowTest.cpp: the overlay phase's popups and the GENERATION menu.
    ORVANE_WINDOW_MEMBER (creditsDismissOverlay)
    ORVANE_WINDOW_MEMBER (creditsPanel)
    ORVANE_WINDOW_MEMBER (generationOptionLabels)
    ORVANE_WINDOW_MEMBER (generationRangeLabel)
    ORVANE_WINDOW_MEMBER (feedbackTitleLabel)
    ORVANE_WINDOW_MEMBER (feedbackReasonLabel)
    ORVANE_WINDOW_MEMBER (generationAnalogDistortionButton)
    ORVANE_WINDOW_MEMBER (generationDigitalEffectsButton)
    ORVANE_WINDOW_MEMBER (generationForceMonoButton)
    ORVANE_WINDOW_MEMBER (generationForcePolyButton)
    ORVANE_WINDOW_MEMBER (generationAnalogDistortionAllowed)
    ORVANE_WINDOW_MEMBER (generationDigitalEffectsAllowed)
    ORVANE_WINDOW_MEMBER (generationVoiceModePreference)

    // CaptureRequestsTest.cpp: the GENERATION research buttons.
    ORVANE_WINDOW_MEMBER (captureExpectedParameterLabel)
    ORVANE_WINDOW_OPERATION (captureCurrentA6ProgramAsBassReference)
    ORVANE_WINDOW_OPERATION (captureCurrentA6ProgramAsEffectMappingVerification)
    ORVANE_WINDOW_OPERATION (captureCurrentA6ProgramAsFilterMappingVerification)
    ORVANE_WINDOW_OPERATION (getDevelopmentRepositoryDirectory)
    // StartupCompletionTest.cpp: the last construction steps, LED images,
    // the re-send buttons and the editor state.
    ORVANE_WINDOW_MEMBER (oscResendButtons)
    ORVANE_WINDOW_MEMBER (bankBadge)
    ORVANE_WINDOW_MEMBER (midiInMonitorLed)
    ORVANE_WINDOW_MEMBER (editorStateChangeCount)
    ORVANE_WINDOW_OPERATION (selectDefaultParameterForCurrentPage)
    ORVANE_WINDOW_OPERATION (getPerformanceAmountGroups)
    ORVANE_WINDOW_OPERATION (refreshLayoutLedImages)
    ORVANE_WINDOW_OPERATION (getEditorStateChangeCount)
    ORVANE_WINDOW_OPERATION (getMidiControlEffectTarget)
    // LayoutTargetIdWalk.h and LayoutPaneTargetsTest.cpp: opening and closing
    // each popup.
    ORVANE_WINDOW_OPERATION (hideModOverlay)
    ORVANE_WINDOW_OPERATION (hideEnvelopeTriggerOverlays)
    ORVANE_WINDOW_OPERATION (showBottomBarConstructionOverlay)
    ORVANE_WINDOW_OPERATION (hideMixSettingsAndNotices)
    ORVANE_WINDOW_OPERATION (expandParameterHelp)
    ORVANE_WINDOW_OPERATION (collapseParameterHelp)
};

#undef ORVANE_WINDOW_MEMBER
#undef ORVANE_WINDOW_OPERATION
