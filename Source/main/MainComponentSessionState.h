#pragma once

#include "data/control/HostStartValues.h"
#include "data/layout/A6ParameterColumns.h"
#include "data/midi/A6MidiLinkState.h"
#include "data/midi/A6PumpRules.h"
#include "data/params/A6Parameters.h"

#include <juce_core/juce_core.h>

#include <array>
#include <atomic>
#include <functional>
#include <vector>

// What the main window tracks while it runs: the synth's current Mix, the
// page and tabs shown, the selected digital effect, the flags its edits raise
// and the pump's own state.
//
// MainComponent inherits it privately and reaches every member by name. As a
// base it is built before the window's own members and destroyed after them,
// so the MIDI input side, which reads the atomics, is stopped before they go.
// A member that a later change adds goes at the place its group gives it,
// never at the end.
struct MainComponentSessionState
{
    // The synth's current Mix as last read, and the slot it was read for;
    // empty and -1 while none is held. Patched by each channel edit, so a
    // Save Mix stores what the synth now holds.
    std::vector<uint8_t> currentMixPayload;
    int currentMixBank = -1;
    int currentMixSlot = -1;
    // Only the newest scheduled read-back after a switch edit runs.
    std::atomic<int> mixSettingsVerificationGeneration { 0 };
    // A Save Mix waiting for the current Mix to be read; run once at the end
    // of the read, successful or not.
    std::function<void (bool readSucceeded)> pendingA6MixFileSave;
    int currentPage = 1;           // an A6PageId; replaced by the DEFAULT PAGE preference
    int selectedPageTab = 0;       // the lit page tab 0..5
    int selectedEnvelopeIndex = 0; // the envelope tab shown, 0..2
    int selectedLfoIndex = 0;      // the LFO tab shown, 0..3 (3 sample-and-hold)
    // The digital effect of the effects page, 0..28: written on the message
    // thread, read by the MIDI input side for the monitor's parameter names.
    std::atomic<int> selectedDigitalEffectIndex { HostStartValues::effectsPageAtStart().selectedDigitalEffect };
    // The parameter rows as the page layouts read them, made once the
    // controls exist (they never change afterwards).
    std::vector<A6ParameterColumns::Row> parameterColumnRows;
    // Set while the envelope panel applies an edit of its own.
    bool envelopePanelEditActive = false;
    // Set while the morph knob, respectively a macro, writes values.
    bool applyingMorph = false;
    bool applyingMacro = false;
    // Set while the editor's values go to the synth as they stand: the
    // program's own effect values keep the slot's Wedge preset.
    bool transferringEditorValues = false;
    // Set while the pump shows a received value in the details: it has fed
    // the macro mirrors, a waiting macro and the capture line itself.
    bool receivedValueAlreadyMirrored = false;
    // Every tuning edit moves it on; a pending final re-send that finds it
    // moved was superseded.
    std::atomic<int> oscTuningResendGeneration { 0 };
    // The pump's own state: each control's highlight, the window-size line,
    // the interface values taken in one tick (kept to reuse its capacity).
    std::array<A6PumpRules::HighlightCounter, a6ParameterCount> incomingHighlights {};
    A6PumpRules::WindowSizeLog windowSizeLog;
    std::vector<A6MidiLinkState::PendingInterfaceNrpn> takenInterfaceNrpns =
        std::vector<A6MidiLinkState::PendingInterfaceNrpn> (A6MidiLinkState::pendingInterfaceNrpnCapacity);
    // The curve of each stage of ENV 1..3 (0..8), and whether it is known.
    A6PumpRules::EnvelopeStageCurves envelopeStageCurves {};
    bool envelopeStageCurvesKnown = false;
    // A USER-slot rename waiting for the edit buffer it asked for.
    struct PendingProgramRename
    {
        bool pending = false;
        int slot = -1;
        juce::String name;
        juce::uint32 requestedAtMs = 0;
    } pendingProgramRename;
};
