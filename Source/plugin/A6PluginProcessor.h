#pragma once

#include "plugin/HostInputQueues.h"
#include "plugin/HostSinks.h"
#include "data/params/HostEditGestures.h"
#include "data/util/PluginWindowState.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>

// The VST3 processor. It makes no sound: its job is to carry MIDI and host
// automation between the host's threads and the editor surface, which it owns
// for its whole life so that closing the host's window loses nothing.
class A6PluginProcessor : public juce::AudioProcessor,
                          public juce::AudioProcessorParameter::Listener,
                          public juce::Timer
{
public:
    // Builds the editor surface. The plug-in's own builds an OrvaneScaledHost;
    // tests hand in surfaces that record what reaches them.
    using SurfaceFactory = std::function<std::unique_ptr<juce::Component> (A6PluginProcessor&)>;

    A6PluginProcessor();
    explicit A6PluginProcessor (SurfaceFactory);
    ~A6PluginProcessor() override;

    const juce::String getName() const override;
    void prepareToPlay (double sampleRate, int samplesPerBlock) override;
    void releaseResources() override;
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    using AudioProcessor::processBlock;
    void processBlockBypassed (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    using AudioProcessor::processBlockBypassed;

    double getTailLengthSeconds() const override;
    bool acceptsMidi() const override;
    bool producesMidi() const override;
    bool isMidiEffect() const override;

    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override;

    int getNumPrograms() override;
    int getCurrentProgram() override;
    void setCurrentProgram (int) override;
    const juce::String getProgramName (int) override;
    void changeProgramName (int, const juce::String&) override;

    void getStateInformation (juce::MemoryBlock&) override;
    void setStateInformation (const void*, int) override;

    bool isBusesLayoutSupported (const BusesLayout&) const override;

    void parameterValueChanged (int parameterIndex, float newValue) override;
    void parameterGestureChanged (int parameterIndex, bool gestureIsStarting) override;

    // Message thread, every 33 ms: hands waiting host MIDI and automation to
    // the surface and keeps the saved-state snapshot current. Once a surface
    // with its own pump exists, that pump runs this step at the start of each
    // of its ticks and the processor's timer stops.
    void timerCallback() override;

    //==== The editor surface ================================================
    // The surface with its main window, created on first need. Message thread.
    juce::Component* getOrCreateEditorSurface();
    juce::Component* getEditorSurfaceIfCreated() const noexcept { return editorSurface.get(); }

    // The main window's MIDI output while no hardware port is open: queued,
    // then emitted at sample 0 of the next audio block.
    void sendMidiToHost (const juce::MidiMessage&);

    // A control's new raw value. While this instance's own editor is
    // attached to the host's run loop, and on that loop's thread, the host
    // hears it at once as the user's edit, inside a gesture that spans the
    // user's action and lasts for the shortest span of HostEditGestures
    // after its last value; otherwise as a parameter change from the next
    // audio block. A value the synth sent for a row whose lane the host plays
    // is not reported at all. Message thread.
    void reportToHost (const juce::String& targetId, int raw,
                       a6::HostReportOrigin origin = a6::HostReportOrigin::window);

    // The editor goes away: every edit gesture the host heard begin ends,
    // while JUCE's messages still run on the host's thread. Message thread.
    void endEveryEditGesture();

    //==== The editor window's size ==========================================
    // Zero by zero while unknown.
    PluginWindowState::EditorSize getStoredEditorSize() const noexcept;
    void setStoredEditorSize (PluginWindowState::EditorSize) noexcept;

    //==== Diagnostics =======================================================
    juce::uint64 getNumHostMidiMessagesDropped() const noexcept { return hostMidiFifo.getNumDropped(); }
    juce::uint64 getNumHostMidiMessagesWaiting() const noexcept { return hostMidiFifo.getNumWaiting(); }
    // How often the saved-state copy of the editor's document was rebuilt.
    int getNumEditorStateSnapshotBuilds() const noexcept { return editorStateSnapshotBuilds; }

private:
    void createHostParameters();
    void takeHostInput();
    void applyPendingEditorState();
    void refreshEditorStateSnapshot();
    juce::var editorStateDocumentForSave();
    // Sets each host parameter that has a raw value here, without the change
    // coming back as automation.
    void setHostParameters (const std::vector<std::optional<int>>& raws);
    std::vector<std::optional<int>> windowRawsTheHostHasNotChanged();
    void reportWindowValuesTheHostHasNotChanged();
    // The window's value of a row, taken by the host parameter at once and
    // delivered to the host from the next audio block.
    void holdForHost (size_t row, float value);
    bool takeForHost (size_t row, float value);
    void deliverWaitingReports();
    std::vector<int> currentHostRaws() const;
    bool onThreadTheHostGave() const;
    bool ownEditorIsOnTheHostsLoop() const;
    void followTheHostsTransport();
    bool hostPlaysRow (size_t row) const;
    void editForTheUser (size_t row);
    void endEditGestures (const std::vector<int>& rows);
    void endEditGesturesOnceTheUserStops (bool askTheDisplay);
    int pressInOwnWindow() const;
    class UserActionWatch;
    // The raw value the host's value of a row names.
    int hostRawOfRow (size_t row, float value) const;

    SurfaceFactory surfaceFactory;

    juce::CriticalSection outgoingMidiLock;
    juce::MidiBuffer outgoingMidiQueue;

    HostMidiFifo hostMidiFifo;
    std::vector<juce::MidiMessage> takenHostMidi;
    juce::uint64 reportedHostMidiDrops = 0;

    HostAutomationInbox automationInbox;
    std::vector<HostAutomationInbox::Change> takenAutomation;

    std::vector<juce::RangedAudioParameter*> hostParameters;
    // The raw values a new window starts with, which the host parameters
    // declare as their defaults and a restore gives the rows a state does not
    // name. Set once, before the host can call.
    std::vector<int> windowStartRaws;
    std::vector<int> hostParameterIndices;
    // Per row, the host parameter's own reading (the raw value of its step)
    // of the value the host and the window last agreed on: the host's last
    // change, or the window's last report as the host holds it.
    std::vector<std::atomic<int>> lastHostRaw;
    // The row whose host change the window is applying, -1 when none.
    // Message thread.
    int rowTheHostIsChanging = -1;
    // Per row, a value of the window's the host has not heard of yet.
    std::vector<std::atomic<bool>> reportWaiting;
    std::atomic<bool> anyReportWaiting { false };

    // The host's transport as the audio thread last saw it: 0 while it stands,
    // else the number of this roll (each start of the transport counts one).
    std::atomic<std::uint32_t> hostRoll { 0 };
    std::uint32_t rollsStarted = 0; // audio thread
    // Per row, the roll in which the host last changed the row (0 when it
    // last changed it with the transport standing): its lane plays the row.
    std::vector<std::atomic<std::uint32_t>> rollOfLastHostChange;

    // The window's edits the host hears as gestures, and where the user's
    // action in the window starts and ends. Message thread.
    HostEditGestures editGestures;
    std::unique_ptr<juce::MouseListener> userActionWatch;

    std::unique_ptr<juce::Component> editorSurface;

    // The host may save and restore on any thread. A restore is parsed where
    // it arrives and applied by the timer; a save away from the message
    // thread reads the snapshot that the timer keeps current. Documents are
    // never modified once built, so sharing them between threads is safe.
    juce::CriticalSection editorStateLock;
    juce::var pendingEditorState;
    bool pendingEditorStateAwaitsApply = false;
    juce::var editorStateSnapshot;
    bool surfaceCreated = false;
    // The surface's change count the snapshot was built at (message thread);
    // none after an apply, so the next refresh rebuilds.
    std::optional<juce::uint64> snapshotChangeCount;
    int editorStateSnapshotBuilds = 0;

    std::atomic<int> storedEditorWidth { 0 }, storedEditorHeight { 0 };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (A6PluginProcessor)
};
