#pragma once

#include "plugin/A6PluginProcessor.h"
#include "plugin/HostSinks.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

// An editor surface that records what the processor hands it, in order.
struct RecordingSurface : juce::Component,
                          a6::HostMidiInputSink,
                          a6::HostParameterInputSink,
                          a6::EditorStateSink
{
    void handleHostMidiMessage (const juce::MidiMessage& m) override { midi.push_back (m); }
    void handleHostParameterChange (const juce::String& targetId, int raw) override
    {
        changes.emplace_back (targetId, raw);
        midiCountAtChange.push_back (midi.size());
    }
    juce::var createEditorStateDocument() const override
    {
        if (onDocumentTaken)
            onDocumentTaken();
        return document;
    }
    bool applyEditorStateDocument (const juce::var& d) override
    {
        ++applyCalls;
        if (! acceptDocuments)
            return false;
        // A window takes some values otherwise than a document gives them.
        document = holdsAfterApply.isVoid() ? d : holdsAfterApply;
        return true;
    }

    std::vector<juce::MidiMessage> midi;
    std::vector<std::pair<juce::String, int>> changes;
    std::vector<size_t> midiCountAtChange;
    juce::var document;
    juce::var holdsAfterApply;
    // Runs each time the processor takes the window's document.
    std::function<void()> onDocumentTaken;
    bool acceptDocuments = true;
    int applyCalls = 0;
};

// A processor whose surface is a RecordingSurface.
struct RecordingProcessor
{
    RecordingSurface* surface = nullptr;
    int surfacesCreated = 0;
    bool nextSurfaceAcceptsDocuments = true;
    // What a new surface holds before anything reaches it (a window starts
    // from its own values).
    juce::var nextSurfaceDocument;

    A6PluginProcessor processor { [this] (A6PluginProcessor&)
                                  {
                                      auto created = std::make_unique<RecordingSurface>();
                                      created->acceptDocuments = nextSurfaceAcceptsDocuments;
                                      created->document = nextSurfaceDocument;
                                      surface = created.get();
                                      ++surfacesCreated;
                                      return created;
                                  } };

    // The processor's 33 ms tick, run now instead of waiting for the timer.
    void tick() { static_cast<juce::Timer&> (processor).timerCallback(); }
};

inline juce::RangedAudioParameter& parameterWithId (A6PluginProcessor& processor, const juce::String& id)
{
    for (auto* p : processor.getParameters())
        if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (p); ranged != nullptr && ranged->getParameterID() == id)
            return *ranged;
    throw std::runtime_error ("no parameter " + id.toStdString());
}
