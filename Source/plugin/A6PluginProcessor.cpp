#include "plugin/A6PluginProcessor.h"

#include "data/control/EditorStateDocument.h"
#include "data/control/HostStartValues.h"
#include "data/params/A6HostAutomationTargets.h"
#include "data/params/HostAutomationState.h"
#include "data/util/A6Preferences.h"
#include "main/OrvaneSettingsFile.h"
#include "plugin/A6PluginEditor.h"
#include "plugin/HostSinks.h"
#include "plugin/OrvaneScaledHost.h"
#include "data/util/PluginStateChunk.h"

#include <limits>

namespace
{
constexpr int hostPumpPeriodMs = 33;
constexpr int outgoingQueueBytes = 8192;

// The processor setting one of its own parameters on this thread, while it
// does so. Only that thread's own change comes back as an echo; the host may
// automate from another thread at the same moment, and that change must still
// arrive.
thread_local const A6PluginProcessor* processorSettingItsParameters = nullptr;

// The SQUARE WIDTH FIX preference, which places the new window's two pulse
// widths, read without writing anything: the window owns the settings file.
double squareWidthCentreFromSettings()
{
    const auto file = OrvaneSettingsFile::location();
    if (! file.existsAsFile())
        return A6Preferences::read (nullptr).oscSquareWidthCenter52 ? 52.0 : 50.0;
    auto options = OrvaneSettingsFile::options();
    options.doNotSave = true;
    const juce::PropertiesFile settings (file, options);
    return A6Preferences::read (&settings).oscSquareWidthCenter52 ? 52.0 : 50.0;
}

void logRefusedState (const juce::String& problem)
{
    juce::Logger::writeToLog ("The host gave Orvane a saved state it cannot use (" + problem
                              + "); the plug-in keeps the state it had.");
}

std::unique_ptr<juce::Component> createScaledHost (A6PluginProcessor& processor)
{
    // Direct hardware ports stay allowed, but the plug-in does not reopen the
    // saved ones on its own: inside a host, MIDI normally travels through the
    // host's routing.
    return std::make_unique<OrvaneScaledHost> (
        true, [&processor] (const juce::MidiMessage& m) { processor.sendMidiToHost (m); }, false,
        [&processor] (const juce::String& targetId, int raw) { processor.reportToHost (targetId, raw); });
}
} // namespace

A6PluginProcessor::A6PluginProcessor()
    : A6PluginProcessor (createScaledHost)
{
}

A6PluginProcessor::A6PluginProcessor (SurfaceFactory factory)
    : AudioProcessor (BusesProperties().withOutput ("Output", juce::AudioChannelSet::stereo(), true))
    , surfaceFactory (std::move (factory))
    , automationInbox (hostAutomationTargetCount)
    , lastHostRaw ((size_t) hostAutomationTargetCount)
{
    for (auto& raw : lastHostRaw)
        raw.store (std::numeric_limits<int>::min());
    createHostParameters();
    setHostParametersToWindowStartValues();
    outgoingMidiQueue.ensureSize (outgoingQueueBytes);
    takenHostMidi.reserve ((size_t) HostMidiFifo::trimThreshold);
    takenAutomation.reserve ((size_t) hostAutomationTargetCount);
    startTimer (hostPumpPeriodMs);
}

A6PluginProcessor::~A6PluginProcessor()
{
    for (auto* parameter : hostParameters)
        parameter->removeListener (this);
    stopTimer();
    editorSurface.reset();
}

void A6PluginProcessor::createHostParameters()
{
    hostParameters.reserve ((size_t) hostAutomationTargetCount);
    hostParameterIndices.reserve ((size_t) hostAutomationTargetCount);

    for (const auto& row : hostAutomationTargets)
    {
        const juce::ParameterID id { row.parameterId, 1 };
        std::unique_ptr<juce::RangedAudioParameter> parameter;
        if (HostAutomation::isChoiceRow (row))
        {
            juce::StringArray labels;
            for (int i = 0; i < row.valueCount; ++i)
                labels.add (row.valueLabels[i]);
            parameter = std::make_unique<juce::AudioParameterChoice> (id, row.shortName, labels,
                                                                      HostAutomation::defaultHostValue (row));
        }
        else
        {
            parameter = std::make_unique<juce::AudioParameterInt> (id, row.shortName, row.min, row.max,
                                                                   HostAutomation::defaultHostValue (row));
        }

        auto* raw = parameter.get();
        addParameter (parameter.release());
        raw->addListener (this);
        hostParameters.push_back (raw);
        hostParameterIndices.push_back (raw->getParameterIndex());
    }
}

// Before the host reads anything: the host holds from the start what a new
// window will show, so opening the editor changes none of it. Nothing is
// marked as agreed with the host, since the window may still load a Program
// at start; what it loads is reported as the window's edits are.
void A6PluginProcessor::setHostParametersToWindowStartValues()
{
    const auto raws = HostStartValues::windowStartRaws (squareWidthCentreFromSettings());
    const juce::ScopedValueSetter<const A6PluginProcessor*> setting (processorSettingItsParameters, this);
    for (size_t row = 0; row < raws.size() && row < hostParameters.size(); ++row)
        hostParameters[row]->setValueNotifyingHost (
            HostAutomation::hostValueFromRaw (hostAutomationTargets[row], raws[row]));
}

const juce::String A6PluginProcessor::getName() const { return "Orvane"; }
void A6PluginProcessor::prepareToPlay (double, int) {}
void A6PluginProcessor::releaseResources() {}

void A6PluginProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    juce::ScopedNoDenormals noDenormals;
    buffer.clear();

    if (! midi.isEmpty())
        hostMidiFifo.push (midi);
    midi.clear();

    // The sender may hold the lock for a moment; its messages then simply go
    // out with the next block instead of stalling this one.
    const juce::ScopedTryLock tryLock (outgoingMidiLock);
    if (tryLock.isLocked() && ! outgoingMidiQueue.isEmpty())
        midi.swapWith (outgoingMidiQueue);
}

void A6PluginProcessor::sendMidiToHost (const juce::MidiMessage& message)
{
    const juce::ScopedLock lock (outgoingMidiLock);
    outgoingMidiQueue.addEvent (message, 0);
}

double A6PluginProcessor::getTailLengthSeconds() const { return 0.0; }
bool A6PluginProcessor::acceptsMidi() const { return true; }
bool A6PluginProcessor::producesMidi() const { return true; }
bool A6PluginProcessor::isMidiEffect() const { return false; }

juce::AudioProcessorEditor* A6PluginProcessor::createEditor() { return new A6PluginEditor (*this); }
bool A6PluginProcessor::hasEditor() const { return true; }

int A6PluginProcessor::getNumPrograms() { return 1; }
int A6PluginProcessor::getCurrentProgram() { return 0; }
void A6PluginProcessor::setCurrentProgram (int) {}
const juce::String A6PluginProcessor::getProgramName (int) { return {}; }
void A6PluginProcessor::changeProgramName (int, const juce::String&) {}

bool A6PluginProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    const auto out = layouts.getMainOutputChannelSet();
    return out == juce::AudioChannelSet::mono() || out == juce::AudioChannelSet::stereo() || out.isDisabled();
}

//==============================================================================
void A6PluginProcessor::parameterValueChanged (int parameterIndex, float newValue)
{
    // A value the processor set itself comes straight back through here.
    if (processorSettingItsParameters == this)
        return;

    auto row = -1;
    if (juce::isPositiveAndBelow (parameterIndex, (int) hostParameterIndices.size())
        && hostParameterIndices[(size_t) parameterIndex] == parameterIndex)
        row = parameterIndex;
    else if (const auto found = std::find (hostParameterIndices.begin(), hostParameterIndices.end(), parameterIndex);
             found != hostParameterIndices.end())
        row = (int) std::distance (hostParameterIndices.begin(), found);

    if (row < 0 || row >= hostAutomationTargetCount)
        return;

    // JUCE's VST3 wrapper hands one host change over twice, from the host's
    // message thread and from the audio thread. When the window takes its
    // input between the two, the synth would be sent the same value twice.
    const auto raw = HostAutomation::rawFromHostValue (hostAutomationTargets[(size_t) row], newValue);
    if (lastHostRaw[(size_t) row].exchange (raw) == raw)
        return;

    automationInbox.post (row, raw);
}

void A6PluginProcessor::parameterGestureChanged (int, bool) {}

void A6PluginProcessor::reportToHost (const juce::String& targetId, int raw)
{
    // The window still shows what it showed before a restore that it has not
    // taken yet; the host already holds the restored values. The lock stays
    // held until the value is set, so a restore arriving on the host's thread
    // meanwhile waits for this report instead of being overwritten by it.
    const juce::ScopedLock lock (editorStateLock);
    if (pendingEditorStateAwaitsApply)
        return;

    const auto row = HostAutomation::findRowForTarget (targetId);
    if (row < 0 || row >= (int) hostParameters.size())
        return;

    auto* parameter = hostParameters[(size_t) row];
    const auto& target = hostAutomationTargets[(size_t) row];
    const auto value = HostAutomation::hostValueFromRaw (target, raw);
    lastHostRaw[(size_t) row].store (HostAutomation::rawFromHostValue (target, value));
    if (std::abs (parameter->getValue() - value) <= 1.0e-6f)
        return;

    const juce::ScopedValueSetter<const A6PluginProcessor*> setting (processorSettingItsParameters, this);
    parameter->beginChangeGesture();
    parameter->setValueNotifyingHost (value);
    parameter->endChangeGesture();
}

void A6PluginProcessor::setHostParameters (const std::vector<std::optional<int>>& raws)
{
    const juce::ScopedValueSetter<const A6PluginProcessor*> setting (processorSettingItsParameters, this);
    for (size_t row = 0; row < raws.size() && row < hostParameters.size(); ++row)
    {
        if (! raws[row].has_value())
            continue;
        const auto& target = hostAutomationTargets[row];
        const auto value = HostAutomation::hostValueFromRaw (target, *raws[row]);
        lastHostRaw[row].store (HostAutomation::rawFromHostValue (target, value));
        if (std::abs (hostParameters[row]->getValue() - value) > 1.0e-6f)
            hostParameters[row]->setValueNotifyingHost (value);
    }
}

std::vector<int> A6PluginProcessor::currentHostRaws() const
{
    std::vector<int> raws;
    raws.reserve (hostParameters.size());
    for (size_t row = 0; row < hostParameters.size(); ++row)
        raws.push_back (HostAutomation::rawFromHostValue (hostAutomationTargets[row], hostParameters[row]->getValue()));
    return raws;
}

//==============================================================================
void A6PluginProcessor::timerCallback()
{
    takeHostInput();
}

void A6PluginProcessor::takeHostInput()
{
    takenHostMidi.clear();
    takenAutomation.clear();
    hostMidiFifo.drainInto (takenHostMidi);
    automationInbox.drainInto (takenAutomation);

    applyPendingEditorState();
    // A restore may have come in since the drain: what the host changed
    // before it is not applied over the restored state. Changes the host made
    // after it stay, even when drained in this very tick.
    automationInbox.dropDiscarded (takenAutomation);

    // Automation brings the surface to life; MIDI alone never does. When both
    // arrive in one tick the surface exists before the MIDI is handed over,
    // so none of it is thrown away.
    if (! takenAutomation.empty())
        getOrCreateEditorSurface();

    if (auto* midiSink = dynamic_cast<a6::HostMidiInputSink*> (editorSurface.get()))
        for (const auto& message : takenHostMidi)
            midiSink->handleHostMidiMessage (message);

    if (auto* parameterSink = dynamic_cast<a6::HostParameterInputSink*> (editorSurface.get()))
        for (const auto& change : takenAutomation)
            parameterSink->handleHostParameterChange (hostAutomationTargets[(size_t) change.row].targetId,
                                                      change.raw);

    if (const auto drops = hostMidiFifo.getNumDropped(); drops != reportedHostMidiDrops)
    {
        juce::Logger::writeToLog ("Host MIDI arrived faster than the editor could take it: "
                                  + juce::String (drops - reportedHostMidiDrops)
                                  + " messages were dropped (when more than 2048 wait, only the newest 1024 are kept).");
        reportedHostMidiDrops = drops;
    }

    refreshEditorStateSnapshot();
}

// Called by the timer on the message thread, or by the host's editor request.
// A VST3 host on Linux asks for the editor on its own thread while this
// plug-in's JUCE runs a message thread of its own; JUCE's wrapper then holds
// the message manager's lock for the call, which is what makes touching the
// surface there safe. Automation never creates the surface off that thread:
// it waits in the inbox for the timer.
juce::Component* A6PluginProcessor::getOrCreateEditorSurface()
{
    JUCE_ASSERT_MESSAGE_MANAGER_IS_LOCKED

    if (editorSurface != nullptr)
        return editorSurface.get();

    editorSurface = surfaceFactory (*this);
    jassert (editorSurface != nullptr);

    {
        const juce::ScopedLock lock (editorStateLock);
        surfaceCreated = true;
        pendingEditorStateAwaitsApply = (pendingEditorState.getDynamicObject() != nullptr);
    }
    applyPendingEditorState();
    // The host already holds what a new window starts from; a Program the
    // window loaded at start reaches it as the window's edits do, at once, on
    // the thread that asked for the editor (under the message manager's lock),
    // so that no host change stands between its new value and its arrival in
    // the inbox, where the report would overwrite it.
    reportWindowValuesToHost();

    if (auto* pumpSink = dynamic_cast<a6::HostInputPumpSink*> (editorSurface.get()))
    {
        pumpSink->runBeforeEachPumpTick ([this] { takeHostInput(); });
        stopTimer();
    }
    return editorSurface.get();
}

//==============================================================================
PluginWindowState::EditorSize A6PluginProcessor::getStoredEditorSize() const noexcept
{
    return { storedEditorWidth.load(), storedEditorHeight.load() };
}

void A6PluginProcessor::setStoredEditorSize (PluginWindowState::EditorSize size) noexcept
{
    storedEditorWidth = size.width;
    storedEditorHeight = size.height;
}

void A6PluginProcessor::getStateInformation (juce::MemoryBlock& destination)
{
    const auto stored = getStoredEditorSize();
    const auto size = (stored.width >= 1 && stored.height >= 1)
                          ? PluginWindowState::constrainEditorSize (stored.width)
                          : PluginWindowState::designSize;
    destination = PluginStateChunk::encode (size, editorStateDocumentForSave());
}

juce::var A6PluginProcessor::editorStateDocumentForSave()
{
    const auto onMessageThread = juce::MessageManager::existsAndIsCurrentThread();
    if (onMessageThread)
    {
        applyPendingEditorState();
        refreshEditorStateSnapshot();
    }

    juce::var snapshot;
    {
        const juce::ScopedLock lock (editorStateLock);
        // A restore the timer has not applied yet is the newest state there is.
        if (pendingEditorStateAwaitsApply || ! surfaceCreated)
            return pendingEditorState;
        snapshot = editorStateSnapshot;
    }
    // The host keeps values for rows the window has no value of (a grid cell
    // the selected effect does not have); they come back with the project.
    return HostAutomationState::withHostValuesForUnnamedRows (snapshot, currentHostRaws());
}

void A6PluginProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    // Checked whole before anything of it is applied: a state that is refused
    // changes nothing, neither the window nor the host's values nor the host
    // changes still on their way.
    const auto decoded = PluginStateChunk::decode (data, (size_t) juce::jmax (0, sizeInBytes));
    if (! decoded.restored.has_value())
    {
        logRefusedState (decoded.problem);
        return;
    }
    const auto& restored = *decoded.restored;
    juce::var document;
    if (restored.editorStateDocument.getDynamicObject() != nullptr)
    {
        if (const auto problem = EditorStateDocument::problemWith (restored.editorStateDocument); problem.isNotEmpty())
        {
            logRefusedState ("its editor document is damaged: " + problem);
            return;
        }
        document = EditorStateDocument::withKnownMembersOnly (restored.editorStateDocument);
    }

    setStoredEditorSize (restored.editorSize);
    // A state without a document (what an instance saves whose window never
    // existed) brings only the size: the window, the host's values and its
    // changes on their way all stay.
    if (document.getDynamicObject() == nullptr)
        return;

    // Marked before the restored document is published: a tick that sees the
    // document then also sees that every change made until now is void.
    automationInbox.discardAll();
    {
        const juce::ScopedLock lock (editorStateLock);
        pendingEditorState = document;
        pendingEditorStateAwaitsApply = true;
    }

    // The host reads every parameter back as soon as this returns, with or
    // without an editor: they take the restored values now, and whatever the
    // host changed before the restore is dropped rather than applied over it.
    const auto restoredRaws = HostAutomationState::rawValuesFromEditorState (document);
    setHostParameters ({ restoredRaws.begin(), restoredRaws.end() });

    if (juce::MessageManager::existsAndIsCurrentThread())
    {
        applyPendingEditorState();
        refreshEditorStateSnapshot();
    }
}

void A6PluginProcessor::applyPendingEditorState()
{
    if (editorSurface == nullptr)
        return;

    juce::var document;
    {
        const juce::ScopedLock lock (editorStateLock);
        if (! pendingEditorStateAwaitsApply)
            return;
        document = pendingEditorState;
    }

    auto applied = false;
    if (auto* sink = dynamic_cast<a6::EditorStateSink*> (editorSurface.get()))
        applied = sink->applyEditorStateDocument (document);
    // The window's document is taken before the restore stops waiting: a
    // save on the host's thread sees the restored document until then, and
    // the window's own from then on, never the one from before the restore.
    snapshotChangeCount.reset();
    refreshEditorStateSnapshot();

    auto superseded = false;
    {
        const juce::ScopedLock lock (editorStateLock);
        // A restore that arrived during the apply stays waiting for the next tick.
        superseded = pendingEditorState.getDynamicObject() != document.getDynamicObject();
        if (! superseded)
        {
            pendingEditorStateAwaitsApply = false;
            if (applied)
                pendingEditorState = juce::var();
        }
    }

    // The window may have taken a value otherwise than the document gave it
    // (held to a range, or a routing choice the synth has).
    if (applied && ! superseded)
        setHostParametersToWindowValues();
}

// The window's raw value per row, left empty for the rows the host changed in
// this tick: the host's own value stands there.
std::vector<std::optional<int>> A6PluginProcessor::windowRawsTheHostHasNotChanged()
{
    refreshEditorStateSnapshot();
    juce::var snapshot;
    {
        const juce::ScopedLock lock (editorStateLock);
        snapshot = editorStateSnapshot;
    }
    auto raws = HostAutomationState::rawValuesNamedByEditor (snapshot);
    for (const auto& change : takenAutomation)
        if (juce::isPositiveAndBelow (change.row, (int) raws.size()))
            raws[(size_t) change.row].reset();
    return raws;
}

// The host follows what the window holds, except where the host has changed
// a value that the window has not taken yet. Message thread.
void A6PluginProcessor::setHostParametersToWindowValues()
{
    auto raws = windowRawsTheHostHasNotChanged();
    for (size_t row = 0; row < raws.size(); ++row)
        if (automationInbox.isWaiting ((int) row))
            raws[row].reset();
    // A restore that came in meanwhile has set the host's values already.
    const juce::ScopedLock lock (editorStateLock);
    if (! pendingEditorStateAwaitsApply)
        setHostParameters (raws);
}

// The window's values the host does not hold yet, reported as the window's
// edits are: one gesture each, on the message thread. A value the host has
// changed and the window not taken yet stays the host's.
void A6PluginProcessor::reportWindowValuesToHost()
{
    const auto raws = windowRawsTheHostHasNotChanged();
    for (size_t row = 0; row < raws.size(); ++row)
        if (raws[row].has_value() && ! automationInbox.isWaiting ((int) row))
            reportToHost (hostAutomationTargets[row].targetId, *raws[row]);
}

void A6PluginProcessor::refreshEditorStateSnapshot()
{
    auto* sink = dynamic_cast<a6::EditorStateSink*> (editorSurface.get());
    if (sink == nullptr)
        return;

    // An idle editor costs the host nothing: the document is built again
    // only once something it holds has changed.
    if (auto* counter = dynamic_cast<a6::EditorStateChangeCounter*> (editorSurface.get()))
    {
        const auto count = counter->getEditorStateChangeCount();
        if (snapshotChangeCount == count)
            return;
        snapshotChangeCount = count;
    }

    auto document = sink->createEditorStateDocument();
    ++editorStateSnapshotBuilds;
    const juce::ScopedLock lock (editorStateLock);
    editorStateSnapshot = std::move (document);
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new A6PluginProcessor();
}
