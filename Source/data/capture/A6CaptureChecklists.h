#pragma once

#include "data/capture/A6ReferenceCapture.h"

#include <optional>
#include <vector>

// The FX MAP and FILTER MAP checklists: fixed lists of single edits on the
// synth, each captured as the Program edit buffer that follows it, so that
// every capture differs from the baseline by one known setting. A cursor per
// window says which step comes next; it only moves forward.
namespace A6CaptureChecklists
{
struct CaptureStep
{
    juce::String id;
    juce::String group;
    juce::String target;
    juce::String instruction;
    int nrpn = -1; // -1: the baseline, which expects no NRPN
};

// Built once per process (137 and 29 steps with this build's effect grids).
const std::vector<CaptureStep>& getEffectMappingCaptureSteps();
const std::vector<CaptureStep>& getFilterMappingCaptureSteps();

// The three GENERATION checklist lines for a cursor; nothing for a negative
// cursor or an empty list (the lines are then left as they are).
struct StepLines
{
    juce::String dumpStep, expectedParameter, currentParameter;
};
std::optional<StepLines> effectMappingStepLines (int cursor);
std::optional<StepLines> filterMappingStepLines (int cursor);

// The FX MAP line after an interface NRPN was sent: "Last edit: NRPN <nrpn> =
// <value>", " / <name>" when there is a name, then " / MATCH" or " / CHECK
// TARGET" against the NRPN the step at the cursor expects (nothing for the
// baseline). Nothing once the checklist is complete or for a negative cursor.
std::optional<juce::String> effectMappingCurrentNrpnText (int cursor, const juce::String& name, int nrpn, int value);

// The outcome of one save attempt: the text for the log, whether the step's
// three files are on disk, and whether the checklist lines are to be
// refreshed (not after a refusal of a complete checklist).
struct CaptureAttempt
{
    juce::String text;
    bool saved = false;
    bool refreshLines = false;
};

// Saves the edit buffer as the step at the cursor into the intake root's
// "EffectMappingVerification" and moves the cursor on by one once the step's
// three files are written: a step that failed is offered again.
CaptureAttempt saveEffectMappingVerificationCapture (const juce::MemoryBlock& dump,
                                                     const A6ProgramDumpMappings::AppliedProgramControls& controls,
                                                     int& cursor, const juce::File& intakeRoot,
                                                     const A6Capture::CaptureContext& context);

// The same for FILTER MAP ("FilterMappingVerification"); afterwards the
// cursor also skips the steps whose reports are already in that folder.
CaptureAttempt saveFilterMappingVerificationCapture (const juce::MemoryBlock& dump,
                                                     const A6ProgramDumpMappings::AppliedProgramControls& controls,
                                                     int& cursor, const juce::File& intakeRoot,
                                                     const A6Capture::CaptureContext& context);
} // namespace A6CaptureChecklists
