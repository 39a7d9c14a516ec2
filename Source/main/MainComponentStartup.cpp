#include "main/MainComponent.h"

#include <iostream>

// Start-up: the hover targets and layout tool, and the completion that seeds
// the factory presets, loads the default environment and starts the pump.
// The user presets are read in MainComponentUserPresets.cpp.

void MainComponent::configureHoverTargetsAndLayoutTool()
{
    // The layout tools stay hidden until layout mode shows them.
    for (juce::Component* tool : std::initializer_list<juce::Component*> {
             &layoutEditOverlay, &layoutEditPanel, &layoutAttributesPanel, &parameterPropertiesPanel })
    {
        addChildComponent (tool);
        tool->setVisible (false);
    }
    layoutEditOverlay.layoutStore = &layoutStore;
    layoutEditPanel.layoutStore = &layoutStore;
    layoutAttributesPanel.layoutStore = &layoutStore;
    parameterPropertiesPanel.layoutStore = &layoutStore;

    // The menus' hover help and dropdown colours.
    configureA6SettingsHoverTargets();
    configureProgramSettingsHoverTargets();
    configureMidiSettingsHoverTargets();
    configureTopBarComboBoxLookAndFeel();

    applyBottomBarKeyLooks();
    configureLayoutEditTool();

    // The page area shows the page content; the window keeps owning it.
    pageViewport.setViewedComponent (&pageContent, false);

    configureOscillatorResendButtons();

    // The synth pages' panels, the effects and performance pages.
    configureRecoveredPanelComponents();
    configureEffectsPageControls();
    configurePerformancePageControls();
    // The section preset buttons come after every page they sit on.
    configureSectionUserPresetButtons();
}

// Two "F" buttons beside OSC 1 put what the page shows back on the synth: one
// the semitone, the other the seven wave controls. The page geometry shows
// them on the OSC 1 page.
void MainComponent::configureOscillatorResendButtons()
{
    const auto configure = [this] (juce::TextButton& button, const char* tooltip)
    {
        pageContent.addAndMakeVisible (button);
        button.setButtonText ("F");
        button.setTooltip (tooltip);
        button.setLookAndFeel (panelButtonLookAndFeels[(size_t) A6PanelButtonLookAndFeel::KeyStyle::smallDarkGrey].get());
        button.setVisible (false);
    };

    configure (oscResendButtons[0], "Re-send OSC 1 Semitone to the A6.");
    oscResendButtons[0].onClick = [this]
    {
        if (auto* control = findControlById ("osc1.semitone"))
        {
            const auto raw = control->getCurrentRaw();
            updateSelectedParameterInfo (control->info, raw, ParameterDetailsControlSource::app, true);
            updatePitchReadoutsAndEffectiveRanges();
            sendParameterValue (control->info, raw);
        }
    };

    configure (oscResendButtons[2], "Re-send OSC 1 Waves controls to the A6.");
    oscResendButtons[2].onClick = [this]
    {
        for (const auto& control : parameterControls)
            if (control->info.page == 1 && juce::String (control->info.section) == "OSC 1 WAVES"
                && control->info.nrpn >= 0)
                sendParameterValue (control->info, control->getCurrentRaw());
    };
}

void MainComponent::completeStartup()
{
    removeStaleTemporaryFilesAtStartup();
    // The factory presets need the parameter controls' value curves.
    seedFactoryUserPresetsIfNeeded();

    // Every menu starts closed, before anything is applied: the menus'
    // controls were made visible as children, and an operation that asks
    // whether its menu is open reads their visible flags.
    setA6SettingsControlsVisible (false);
    setProgramSettingsControlsVisible (false);
    setMidiSettingsControlsVisible (false);
    setLibrarianControlsVisible (false);
    setGenerationCategoryButtonsVisible (false);

    selectDefaultParameterForCurrentPage();
    // Before the environment, whose stored control pages replace them.
    loadMidiControlCcAssignments();
    loadDefaultExchangeEnvironmentAtStartup();
    showMissingLibraryFolderAlert();

    // The environment's tags, and the selected slot's control pages and
    // program on the tools and controls.
    updateTagButtonLabels();
    updateTagButtonsForCurrentMode();
    adoptSelectedSlotControlPages (true);
    applySelectedProgramDumpToMappedControls();
    applyImmediateSendModeToControls();

    // The bars show the restored selection.
    updateSidebarToolAvailability();
    updateTopBarMenuButtonStates();
    updateProgramSelectionButtonState();
    updateSelectedProgramDisplay (false);
    updateProgramMixLeds();
    updateLcdAppearanceForLcdColor();

    // The stored themes reach everything built before the menus restored them.
    applyValueBoxColourPreference();
    applyDropdownColourPreference();
    repaint();
    updateLayoutAppearanceForLayoutColor();

    resetMidiHandOffToIdle();

    // Whatever size earlier phases gave it, the window starts at its design size.
    setSize (designWidth, designHeight);

    // Every custom-range knob that exists now reports to CLEAR KNOBS.
    configureCustomRangeChangeCallbacks();
    updatePitchReadoutsAndEffectiveRanges();

    // The first real layout needs the bounds the host gives the window after
    // construction, so the page and its panels are laid out once the message
    // loop runs.
    timeSource.postToMessageThread (
        [window = juce::Component::SafePointer<MainComponent> (this)]
        {
            if (window == nullptr)
                return;
            window->resized();
            window->refreshCustomPanelsForCurrentPage();
            window->scheduleDeferredCustomPanelRefreshForCurrentPage();
            window->refreshParameterDetailsDisplayForCurrentMode();
            window->pageContent.repaint();
        });

    // The pump runs from here until the destructor stops it first.
    startTimer (33);

    startHardwareMidiAfterConstruction();
}

// What the start page's details show before anything is touched.
void MainComponent::selectDefaultParameterForCurrentPage()
{
    if (currentPage == 6)
    {
        updateInterfaceParameterInfo ("VOICE MIX LEVEL", 3072, voiceLevel.knob.getHeldRaw(), 0, 4095, {}, {}, false);
    }
    else
    {
        static constexpr std::array<const char*, 6> defaults { "performance.tempo", "osc1.semitone",
                                                               "osc1.semitone",     "filter1.frequency",
                                                               "lfo1.rate",         "env1.decay1time" };
        if (currentPage >= 0 && currentPage < (int) defaults.size())
            if (auto* control = findControlById (defaults[(size_t) currentPage]))
                updateSelectedParameterInfo (control->info, control->getCurrentRaw(),
                                             ParameterDetailsControlSource::app, false);
    }
    oscSquareWaveDisplay.repaint();
}

void MainComponent::applyImmediateSendModeToControls()
{
    const auto immediate = sendImmediatelyToggle.getToggleState();
    for (const auto& control : parameterControls)
        control->setImmediateSendMode (immediate);
}

// No input is open yet, so nothing races these stores; they leave the state
// the input thread and the pump meet at as a fresh run has it.
void MainComponent::resetMidiHandOffToIdle()
{
    midiLink.resetHandOffToIdle();
    library.clearBankReadBuffer();
    incomingHighlights.fill ({});
}

// The stand-alone app reopens the saved ports a second after start, once the
// window is on screen; inside a host the log only says how to open them.
void MainComponent::startHardwareMidiAfterConstruction()
{
    if (directHardwareMidiAllowed && scanSavedPortsOnStart)
    {
        timeSource.callAfterDelay (1000,
                                   [window = juce::Component::SafePointer<MainComponent> (this)]
                                   {
                                       if (window != nullptr)
                                           window->scanMidiDevices();
                                   });
        return;
    }
    if (! logEnabled.load())
        return;
    if (directHardwareMidiAllowed)
        appendLogUnchecked ("Plugin mode: direct hardware MIDI ports are available as a manual fallback. Use MIDI "
                            "SETTINGS > SCAN only when you want the editor to talk to the hardware directly.\n\n");
    else
        appendLogUnchecked (
            "Plugin mode: direct hardware MIDI ports are disabled until the host MIDI transport is connected.\n\n");
}

// Start-up milestones are written whatever the logging setting says, so that a
// start that goes wrong can be read afterwards: to the start-up log, the log
// pane, and standard error, flushed at once in case the process does not live
// long.
void MainComponent::logStartupLine (const juce::String& message)
{
    const auto now = juce::Time::getMillisecondCounterHiRes();
    const auto elapsed = constructionStartMs > 0.0 ? now - constructionStartMs : 0.0;
    const auto line = "STARTUP: " + message + " at " + juce::String (elapsed, 1) + " ms.\n";
    startupLog << line;
    appendLogUnchecked (line);
    std::cerr << line.trimEnd() << std::endl;
}
