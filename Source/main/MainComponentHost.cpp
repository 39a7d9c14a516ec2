#include "main/MainComponent.h"

// The main window's side of the host bridge. Host MIDI and host automation
// reach the window here; what they drive (the MIDI input handling, the
// parameter controls and the MIDI-control targets) is built in the files of
// those subsystems. A host change of a table parameter takes the panels'
// raw-and-send route (MainComponentParameters.cpp).

// A virtual call, so host MIDI takes exactly the path of MIDI from the synth's
// hardware input, with no source device.
void MainComponent::handleHostMidiMessage (const juce::MidiMessage& message)
{
    handleIncomingMidiMessage (nullptr, message);
}

bool MainComponent::applyHostParameterChangeToMidiControlTarget (const juce::String&, int)
{
    // No effects-interface, digital-effect or modulation target exists yet.
    return false;
}

// Until the window builds its document from its own controls and selection,
// it keeps the document a project restored, verbatim, so saving that project
// again loses nothing the user had.
juce::var MainComponent::createEditorStateDocument() const
{
    if (restoredEditorState.getDynamicObject() != nullptr)
        return restoredEditorState;

    auto* document = new juce::DynamicObject();
    document->setProperty ("schema", "orvane.plugin-state.v1");
    document->setProperty ("version", 1);
    return juce::var (document);
}

bool MainComponent::applyEditorStateDocument (const juce::var& document)
{
    if (document.getDynamicObject() == nullptr)
        return false;
    restoredEditorState = document.clone();
    return true;
}
