#pragma once

#include "data/sysex/A6ProgramDumpMappings.h"
#include "data/util/SafeFile.h"

#include <juce_core/juce_core.h>

// Research captures of a Program edit buffer: the dump as received, its
// unpacked payload and a JSON report of what the decoder made of it, written
// side by side under one time-stamped stem. The writers return the text for
// the log and log nothing themselves.
namespace A6Capture
{
// What the window shows when a capture is written: the selected slot and the
// bottom bar's Program name, and the moment of the capture; and how its files
// are written (empty: through SafeFile).
struct CaptureContext
{
    int selectedBank = 0;    // as stored, not clamped
    int selectedProgram = 0; // as stored, not clamped
    juce::String programNameLabel;
    juce::Time now;
    SafeFile::DataWriter writeFile;
};

// What a capture writer did: the text for the log, and whether every file of
// the capture is on disk.
struct CaptureResult
{
    juce::String text;
    bool written = false;
};

// `stem`, or, when a file of that stem with one of the extensions is already
// in the folder (an earlier capture in the same second), the first free of
// "<stem>-2", "<stem>-3" ...
juce::String makeUniqueCaptureStem (const juce::File& folder, const juce::String& stem,
                                    std::initializer_list<const char*> extensions);

// The description of one reference capture, filled by each saver.
struct ProgramReferenceCaptureSpec
{
    juce::File folder;
    juce::String logPrefix;
    juce::String folderDescription;
    juce::String schema;
    juce::String type;
    juce::String category;
    juce::String fallbackStem;
    juce::String stemPrefix;
    int captureStepIndex = -1;
    juce::String captureStepId;
    juce::String captureStepGroup;
    juce::String captureStepTarget;
    juce::String captureStepInstruction;
    int captureStepNrpn = -1;
};

// "USER" .. "MIX (PRESET)" for a selected bank clamped to 0..4.
juce::String bankIdForReport (int selectedBank);
// Round half away from zero of a 16-bit value onto 0..4095, both ways the
// synth scales a 16-bit field.
int raw4095FromUnsigned16 (int unsigned16);
int raw4095FromAsicControl (int unsigned16);

// Writes "<stem>.syx", "<stem>.unpacked.bin" and "<stem>.json" into the
// spec's folder and returns the log text (or the failure text when the
// folder cannot be made). A file that cannot be written is recorded in the
// report, does not stop the others and adds a line to the text.
CaptureResult saveProgramReferenceCapture (const juce::MemoryBlock& dump,
                                          const A6ProgramDumpMappings::AppliedProgramControls& controls,
                                          const ProgramReferenceCaptureSpec& spec, const CaptureContext& context);

// The bass generator's reference capture, in the intake root's "Bass".
CaptureResult saveBassReferenceCapture (const juce::MemoryBlock& dump,
                                       const A6ProgramDumpMappings::AppliedProgramControls& controls,
                                       const juce::File& intakeRoot, const CaptureContext& context);
} // namespace A6Capture
