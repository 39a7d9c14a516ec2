#include "main/MainComponent.h"

// The details sidebar's selection. The sidebar itself (the details and help
// texts, the MIDI-control display, macro and morph mirrors and assignments)
// joins here with its subsystem; what the parameter controls rely on is
// built: the selection it records, the source of the last change, and that
// touching a parameter closes the mod overlay.

void MainComponent::updateSelectedParameterInfo (const A6ParameterInfo& info, int raw,
                                                 ParameterDetailsControlSource source, bool allowAssignment)
{
    juce::ignoreUnused (raw, allowAssignment);

    // A host change leaves the sidebar where the user put it; only the macro
    // and morph mirrors of the parameter (none exist yet) follow it.
    if (applyingHostParameterChange)
        return;

    hideModOverlay();

    selectedParameterId = info.id;
    selectedHelpId = info.id;
    if (source == ParameterDetailsControlSource::app || source == ParameterDetailsControlSource::a6Midi)
        selectedMidiControlTargetId = info.id;
    selectedParameterControlSource = source;
    selectedParameterDisplayName = A6ParameterDetails::getParameterDetailsDisplayName (info);
}
