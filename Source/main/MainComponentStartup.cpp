#include "main/MainComponent.h"

#include <iostream>

// Start-up: the hover targets and layout tool, and the completion that seeds
// the factory presets, loads the default environment and starts the pump.
// The user presets are read in MainComponentUserPresets.cpp.

void MainComponent::configureHoverTargetsAndLayoutTool()
{
    // The menus' hover help and dropdown colours; the layout edit tool
    // arrives with its subsystem.
    configureProgramSettingsHoverTargets();
    configureMidiSettingsHoverTargets();
    configureTopBarComboBoxLookAndFeel();

    // The page area shows the page content; the window keeps owning it.
    pageViewport.setViewedComponent (&pageContent, false);

    // The synth pages' panels, the performance and effects pages; the re-send
    // buttons arrive with their pages. The section preset buttons come after
    // every page they sit on.
    configureRecoveredPanelComponents();
    configurePerformancePageControls();
    configureEffectsPageControls();
    configureSectionUserPresetButtons();
}

void MainComponent::completeStartup()
{
    // The factory presets need the parameter controls' value curves.
    seedFactoryUserPresetsIfNeeded();

    // Before the environment, whose stored control pages replace them.
    loadMidiControlCcAssignments();
    loadDefaultExchangeEnvironmentAtStartup();

    // The environment's tags on the tag buttons. The selected slot's control
    // pages and program data and the appearance preferences arrive with their
    // subsystems.
    updateTagButtonLabels();
    updateTagButtonsForCurrentMode();
    updateProgramMixLeds();

    // Every custom-range knob that exists now reports to CLEAR KNOBS.
    configureCustomRangeChangeCallbacks();

    // The pump runs from here until the destructor stops it first.
    startTimer (33);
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
