#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

// A VST3 host written on the SDK's interfaces alone, as hosts that are not
// built on JUCE are: it loads the bundle's shared library, creates the
// component and its edit controller from the factory, connects the two and
// hands the controller a component handler. It never synchronises the
// controller from the component unless asked to (setComponentState), so a
// test reads what such a host reads.
//
// The host has two threads of its own: a UI thread for every controller and
// state call, and an audio thread for setupProcessing, setActive and process.
// Another instance of the plug-in in the same host shares its UI thread (a
// host runs every plug-in's controller and editor on one) and processes on an
// audio thread of its own.
// A host may have a third, which calls the handlers of its run loop while
// the UI thread attaches and releases the views (Options::loopHandlers).
// Every call the plug-in makes into the host is recorded with the thread it
// came from and the time, as are the output parameter changes of each
// process call (which the host then hands to the controller on its UI
// thread, as hosts do).
class SdkHost
{
public:
    struct Parameter
    {
        std::uint32_t id = 0;
        juce::String title;
        double defaultValue = 0.0;
        int stepCount = 0;
        bool canAutomate = false;
        bool isBypass = false;
    };

    struct Call
    {
        enum class Kind
        {
            beginEdit,
            performEdit,
            endEdit,
            restartComponent,
            // A point in an output parameter queue of a process call.
            outputChange,
        };
        Kind kind;
        std::uint32_t parameterId = 0;
        double value = 0.0;
        int flags = 0;
        std::thread::id thread;
        // When the host heard it (juce::Time::getMillisecondCounterHiRes).
        double atMs = 0.0;
    };

    // How a host gives each frame of a plug-in's view a run loop: a loop of
    // its own per frame, made with the frame and freed with it, or one loop
    // (the same IRunLoop object) for every frame of every instance in the
    // host, as Ardour does.
    enum class RunLoops
    {
        onePerFrame,
        oneForEveryFrame,
    };

    // Which thread calls the handlers of the host's run loop (onFDIsSet,
    // onTimer): the UI thread, or a second thread of the host's own, the UI
    // thread still attaching, removing and releasing every view, as a host
    // that idles its plug-ins from its engine's runner does. Such a host
    // also runs a view's loop once on its UI thread as it hides the view's
    // window, and stops the second thread before it removes or deletes
    // plug-ins (stopLoopThread).
    enum class LoopHandlers
    {
        onTheUiThread,
        onASecondThread,
    };

    struct Options
    {
        // False: process() gets no output parameter list, as some hosts
        // give none; the plug-in's output changes then reach no one.
        bool outputParameterChanges = true;
        RunLoops runLoops = RunLoops::onePerFrame;
        LoopHandlers loopHandlers = LoopHandlers::onTheUiThread;
    };

    // Loads the bundle (the folder ending in .vst3) and creates, initialises
    // and connects the component and controller on the UI thread.
    explicit SdkHost (const juce::String& bundlePath);
    SdkHost (const juce::String& bundlePath, Options);
    // Another instance in the host of `sameHostAs`: on its UI thread, and
    // with its run loops and the thread that calls their handlers (the
    // `runLoops` and `loopHandlers` of these options are not read). It may
    // outlive `sameHostAs`.
    SdkHost (const juce::String& bundlePath, Options, SdkHost& sameHostAs);
    ~SdkHost();

    // Why the bundle could not be hosted; empty when it is.
    juce::String getLoadError() const;

    std::thread::id getUiThreadId() const;
    std::thread::id getAudioThreadId() const;
    // The second thread that calls the run loop's handlers; no thread's id
    // where the UI thread calls them.
    std::thread::id getLoopThreadId() const;
    bool isHostThread (std::thread::id) const;

    // The second thread that calls the run loop's handlers ends its turn of
    // the loop and stops for good, for every instance of the host, as a host
    // stops its runner before it removes or deletes plug-ins. Nothing where
    // the UI thread calls them.
    void stopLoopThread();

    //==== UI thread ==========================================================
    // The controller's parameters, as getParameterInfo gives them.
    std::vector<Parameter> getParameters();
    // getParamNormalized of each parameter, in the order of getParameters.
    std::vector<double> readEveryParameter();
    double readParameter (std::uint32_t id);
    // IComponent::getState.
    juce::MemoryBlock getComponentState();
    // IComponent::setState, then IEditController::setComponentState with
    // the same bytes, as a host restoring a project does.
    void restoreState (const juce::MemoryBlock&);
    // IEditController::setComponentState alone.
    void giveControllerComponentState (const juce::MemoryBlock&);
    // IComponent::setState alone: a host that never synchronises the
    // controller from the component.
    void restoreComponentStateOnly (const juce::MemoryBlock&);

    // A project as a host keeps it that saves the controller's values beside
    // the component's state, and sets them again after the state when it
    // reopens the project.
    struct Project
    {
        juce::MemoryBlock componentState;
        std::vector<std::pair<std::uint32_t, double>> values;
    };
    // getState, then getParamNormalized of every parameter.
    Project saveProject();
    // restoreState, then each saved value as setParameterFromHost sets it.
    void openProject (const Project&);

    // The plug-in's editor: createView ("editor") in a frame that offers the
    // host's run loop (IRunLoop: event handlers on file descriptors, timers;
    // the frame's own or the host's one, as Options::runLoops says),
    // attached to an X11 window of the host's at the top of the screen, its
    // left edge at screenX (the left of the screen by default). From then on
    // until closeEditor the UI thread runs that loop, so the plug-in's
    // messages run on the host's UI thread (or the second thread does, as
    // Options::loopHandlers says). False when there is no editor, it will
    // not attach, or one is open already.
    bool openEditor (int screenX = 0);
    // How a host lets a view go: removed() then setFrame (nullptr), as most
    // hosts do; setFrame (nullptr) then removed(), as the SDK's own editor
    // host does; or the view released with neither, as a host that shows a
    // plug-in's view in a window of its own may do.
    enum class ViewGoing
    {
        removedThenFrameCleared,
        frameClearedThenRemoved,
        releasedWithoutRemoved,
    };
    // The view let go as `going` says and released; then the host frees its
    // window and the frame, and with the frame a run loop of its own
    // (Options::runLoops), as a host frees the loop it made for a view.
    // Nothing when no editor is open.
    void closeEditor (ViewGoing going = ViewGoing::removedThenFrameCleared);
    // The host hides the editor's window, keeping the view attached (as a
    // host hides a plug-in window the user closed), or shows it again above
    // every other window. A host whose second thread calls the loop's
    // handlers runs the view's loop once on the UI thread after a hide.
    void showEditorWindow (bool shown);
    // The host destroys the editor's window before it lets the view go, and
    // the view's own window inside it goes with it.
    void destroyEditorWindow();
    // A user's change of a parameter in the host: setParamNormalized on the
    // controller, then the value in the next process call.
    void setParameterFromHost (std::uint32_t id, double value);

    // While held, the output parameter changes of each process call wait
    // instead of going to the controller, as they do in a host whose UI
    // thread is busy; handBackWaitingChanges hands them over, in the order
    // the plug-in made them, and returns once the controller has them.
    // Ending the hold hands back what waits.
    void holdHandBacks (bool held);
    void handBackWaitingChanges();

    //==== Audio thread =======================================================
    // setupProcessing, the buses, setActive and setProcessing.
    void startProcessing (double sampleRate = 48000.0, int blockSize = 512);
    // One process call with these MIDI messages on the event input; the
    // MIDI the plug-in sent is returned. Host parameter changes made since
    // the last block go in with it.
    juce::MidiBuffer processBlock (const juce::MidiBuffer& input = {});

    // The transport the process context tells of: while it plays (kPlaying,
    // with a tempo, a time signature and the position in quarter notes),
    // JUCE's wrapper applies the host's parameter changes on the audio thread
    // alone. Stopped, the context says nothing of a transport.
    void setTransport (bool playing, double tempo = 120.0);

    // Heap allocations made on the audio thread inside the plug-in's process
    // calls, the host's own work in them (the output lists it fills) left out.
    // The bundle is a library with a JUCE of its own, so they are counted in
    // the process's allocator: possible where the sanitizers' allocator runs
    // (the sanitizer tree), and canCountAllocations says so.
    static bool canCountAllocations();
    std::size_t getAllocationsInProcess() const;
    void resetAllocationsInProcess();

    //==== What the plug-in called ===========================================
    std::vector<Call> getCalls() const;
    void clearCalls();
    // Runs inside every call the plug-in makes into the component handler,
    // and for every output parameter change as the host takes it, on the
    // thread the call came on. For a test that plays a host with locks of
    // its own.
    void setCallHook (std::function<void (const Call&)>);

    // Runs a task on the host's UI thread and waits for it.
    void runOnUiThread (const std::function<void()>&);

    struct Impl;

private:
    std::unique_ptr<Impl> impl;

    JUCE_DECLARE_NON_COPYABLE (SdkHost)
};
