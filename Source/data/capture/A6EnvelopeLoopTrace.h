#pragma once

#include "data/capture/A6ReferenceCapture.h"

#include <functional>
#include <optional>

// How the synth stores the loop settings of its three envelopes, set beside
// what the decoder made of them and what the editor's loop controls show:
// a short monitor text for the log, and a trace of every received edit
// buffer ("EnvelopeLoopTrace" in the sync captures) that records the
// envelope bytes that changed since the previous trace.
namespace A6Capture
{
// A parameter control's state: its current raw and that raw's display value.
struct ControlState
{
    int raw = 0;
    double display = 0.0;
};
using ControlStateLookup = std::function<std::optional<ControlState> (const juce::String& parameterId)>;

// "editor n/a", or "editor <label>(raw <raw>)".
juce::String describeEnvelopeLoopControlState (const ControlStateLookup& controls, const juce::String& parameterId,
                                               bool loopType);

juce::String makeEnvelopeLoopMonitorReport (const juce::MemoryBlock& dump, const juce::String& source,
                                            const CaptureContext& context, const ControlStateLookup& controls);

struct EnvelopeTraceContext
{
    CaptureContext capture;
    int selectedEnvelopeTab = 0; // 0..2
    ControlStateLookup controls;
};

// Writes "<stem>.syx|.unpacked.bin|.json" and the three "latest" copies into
// `folder` and returns the log text.
juce::String saveEnvelopeLoopTraceCapture (const juce::MemoryBlock& dump,
                                           const A6ProgramDumpMappings::AppliedProgramControls& decoded,
                                           const juce::String& source, const juce::File& folder,
                                           const EnvelopeTraceContext& context);
} // namespace A6Capture
