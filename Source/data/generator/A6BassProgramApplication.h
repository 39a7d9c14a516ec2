#pragma once

#include "data/generator/A6BassFeedbackSnapshot.h"
#include "data/generator/A6BassGenerator.h"
#include "data/generator/A6GenerationTransfer.h"
#include "data/params/A6Parameters.h"

// Putting a generated Program into effect: the generation report, every edit
// applied to the controls without sending, the queue of NRPN values for the
// transfer and the feedback record. GUI-free: the window hands it its
// controls through the small interface below.
namespace A6BassGenerator
{
class GeneratedProgramControls
{
public:
    virtual ~GeneratedProgramControls() = default;

    struct Control
    {
        int index = -1;                      // the window's own handle, -1 when none
        const A6ParameterInfo* row = nullptr; // the control's copy of its row
    };

    // The first control with that parameter id.
    virtual Control findControl (const juce::String& parameterId) = 0;
    virtual int getCurrentRaw (int index) = 0;
    // A display value, silently, held to the range the control travels now
    // (a custom range narrows what a generated Program sets).
    virtual void setDisplayValue (int index, double display) = 0;
    // A raw value, silently; called only when it differs from the current one.
    virtual void setRawSilently (int index, int raw) = 0;
    // An interface value shown in the window without sending it.
    virtual void applyInterfaceEdit (int nrpn, int value) = 0;
};

struct ApplicationContext
{
    int channel = 1;
    bool outputAvailable = false;
    juce::Time now;            // a wall-clock reading, not the seed
    juce::String programName;  // the bottom bar's Program name
    int bankIndex = 0;         // as selected, not clamped
    int programSlot = 0;
};

struct AppliedBassProgram
{
    juce::String report; // the whole generation report, for one log write
    std::vector<PendingGenerationNrpnSend> queue;
    BassGenerationFeedbackSnapshot snapshot;
    int applied = 0;
    int skipped = 0;
    // A parameter edit found its control, so the Program now has unsaved edits.
    bool programEdited = false;
};

// The report's first lines: header, the no-output line when there is no
// output, the design summary and the guardrail notes.
juce::String makeBassGenerationReportHead (const BassProgram& program, int channel, bool outputAvailable);

// Local "%Y%m%d-%H%M%S", the recipe's file stem, "-seed-" and the seed.
juce::String makeBassGenerationId (const BassProgram& program, juce::Time time);

// The export objects of the feedback document.
juce::var exportGeneratedParameterEdit (const GeneratedParameterEdit& edit);
juce::var exportGeneratedInterfaceEdit (const GeneratedInterfaceEdit& edit);

AppliedBassProgram applyGeneratedBassProgram (const BassProgram& program, const ApplicationContext& context,
                                              GeneratedProgramControls& controls);
} // namespace A6BassGenerator
