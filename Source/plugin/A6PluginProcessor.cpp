#include "plugin/A6PluginProcessor.h"

#include "data/control/EditorStateDocument.h"
#include "data/control/HostStartValues.h"
#include "data/params/A6HostAutomationTargets.h"
#include "data/params/HostAutomationState.h"
#include "data/util/A6Preferences.h"
#include "data/util/SettingsFileText.h"
#include "plugin/A6PluginEditor.h"
#include "plugin/HostSinks.h"
#include "plugin/HostX11Display.h"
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
// It is read as the window's store reads it (keys match case for case); a
// file the read refuses gives the defaults, as the window starts on them.
double squareWidthCentreFromSettings()
{
    juce::PropertySet settings (false);
    SettingsFileText::addAll (settings.getAllProperties(), SettingsFileText::read (SettingsFileText::location()).properties);
    return A6Preferences::read (&settings).oscSquareWidthCenter52 ? 52.0 : 50.0;
}

void logRefusedState (const juce::String& problem)
{
    juce::Logger::writeToLog ("The host gave Orvane a saved state it cannot use (" + problem
                              + "); the plug-in keeps the state it had.");
}

// An integer parameter that takes a value halfway between two of its steps
// to the upper one, as its row says (HostAutomation::snapToRangeStep); JUCE's
// own takes the even one. Everything else is JUCE's integer parameter.
class HalvesUpHostParameter final : public juce::AudioParameterInt
{
public:
    HalvesUpHostParameter (const juce::ParameterID& id, const HostAutomationTarget& row, int defaultRaw,
                           const juce::AudioParameterIntAttributes& attributes)
        : juce::AudioParameterInt (id, row.shortName, row.min, row.max, defaultRaw, attributes)
        , halvesUpRange (
              (float) row.min, (float) row.max,
              [] (float start, float end, float v) { return juce::jlimit (start, end, v * (end - start) + start); },
              [] (float start, float end, float v) { return juce::jlimit (0.0f, 1.0f, (v - start) / (end - start)); },
              [&row] (float, float, float v) { return HostAutomation::snapToRangeStep (row, v); })
    {
        halvesUpRange.interval = 1.0f;
    }

    const juce::NormalisableRange<float>& getNormalisableRange() const override { return halvesUpRange; }

private:
    juce::NormalisableRange<float> halvesUpRange;
};

// The host parameter of one row: the choices of a choice row, else every raw
// value of the range, named by the value the row's control holds for it.
std::unique_ptr<juce::RangedAudioParameter> createHostParameter (const HostAutomationTarget& row, int startRaw)
{
    const juce::ParameterID id { row.parameterId, 1 };
    if (HostAutomation::isChoiceRow (row))
    {
        juce::StringArray labels;
        for (int i = 0; i < row.valueCount; ++i)
            labels.add (row.valueLabels[i]);
        return std::make_unique<juce::AudioParameterChoice> (id, row.shortName, labels,
                                                             HostAutomation::hostValueForStart (row, startRaw));
    }
    const auto start = HostAutomation::hostValueForStart (row, startRaw);
    const auto attributes = juce::AudioParameterIntAttributes().withStringFromValueFunction (
        [&row] (int raw, int) { return juce::String (HostAutomation::heldRaw (row, raw)); });
    if (row.halvesRoundUp)
        return std::make_unique<HalvesUpHostParameter> (id, row, start, attributes);
    return std::make_unique<juce::AudioParameterInt> (id, row.shortName, row.min, row.max, start, attributes);
}

std::unique_ptr<juce::Component> createScaledHost (A6PluginProcessor& processor)
{
    // Direct hardware ports stay allowed, but the plug-in does not reopen the
    // saved ones on its own: inside a host, MIDI normally travels through the
    // host's routing.
    return std::make_unique<OrvaneScaledHost> (
        true, [&processor] (const juce::MidiMessage& m) { processor.sendMidiToHost (m); }, false,
        [&processor] (const juce::String& targetId, int raw, a6::HostReportOrigin origin)
        { processor.reportToHost (targetId, raw, origin); });
}
} // namespace

// Tells the processor where the user's action in the window may have ended
// (a button released) and that the wheel turned. Listeners hear of an event
// after the control it reached, so a press has already moved its control:
// a value reported while a press of this window is held belongs to that
// press (see pressInOwnWindow).
class A6PluginProcessor::UserActionWatch final : public juce::MouseListener
{
public:
    explicit UserActionWatch (A6PluginProcessor& p)
        : processor (p)
    {
    }

    void mouseUp (const juce::MouseEvent&) override { processor.endEditGesturesOnceTheUserStops (false); }

    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override
    {
        processor.editGestures.wheelTurned (juce::Time::getMillisecondCounterHiRes());
    }

private:
    A6PluginProcessor& processor;
};

A6PluginProcessor::A6PluginProcessor()
    : A6PluginProcessor (createScaledHost)
{
}

A6PluginProcessor::A6PluginProcessor (SurfaceFactory factory)
    : AudioProcessor (BusesProperties().withOutput ("Output", juce::AudioChannelSet::stereo(), true))
    , surfaceFactory (std::move (factory))
    , automationInbox (hostAutomationTargetCount)
    , lastHostRaw ((size_t) hostAutomationTargetCount)
    , reportWaiting ((size_t) hostAutomationTargetCount)
    , rollOfLastHostChange ((size_t) hostAutomationTargetCount)
    , editGestures (hostAutomationTargetCount)
{
    for (auto& raw : lastHostRaw)
        raw.store (std::numeric_limits<int>::min());
    createHostParameters();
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
    if (editorSurface == nullptr)
        return;

    // The window goes as it came, with JUCE's message thread held: a host
    // may run the window's messages on another thread of its own meanwhile.
    // The wrapper lets the processor go holding it already, on the thread
    // that is the message thread then, so this never waits there.
    const juce::MessageManagerLock messageThreadHeld;
    if (userActionWatch != nullptr)
        editorSurface->removeMouseListener (userActionWatch.get());
    editorSurface.reset();
}

// Each parameter is declared with the value a new window starts with as its
// default, and starts there: a host that reads the edit controller before it
// hands over any state (JUCE's wrapper starts the controller's values at the
// declared defaults) reads what the window will show, and opening the editor
// changes nothing the host reads. Nothing is marked as agreed with the host,
// since the window may still load a Program at start; what it loads is
// reported as the window's edits are.
void A6PluginProcessor::createHostParameters()
{
    hostParameters.reserve ((size_t) hostAutomationTargetCount);
    hostParameterIndices.reserve ((size_t) hostAutomationTargetCount);
    windowStartRaws = HostStartValues::windowStartRaws (squareWidthCentreFromSettings());
    const auto& startRaws = windowStartRaws;

    for (size_t index = 0; index < (size_t) hostAutomationTargetCount; ++index)
    {
        const auto& row = hostAutomationTargets[index];
        const auto startRaw = index < startRaws.size() ? startRaws[index] : row.defaultValue;
        auto parameter = createHostParameter (row, startRaw);
        auto* raw = parameter.get();
        addParameter (parameter.release());
        raw->addListener (this);
        hostParameters.push_back (raw);
        hostParameterIndices.push_back (raw->getParameterIndex());
    }
}

int A6PluginProcessor::hostRawOfRow (size_t row, float value) const
{
    return HostAutomation::rawFromHostValue (hostAutomationTargets[row], value);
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

    followTheHostsTransport();
    deliverWaitingReports();

    // The sender may hold the lock for a moment; its messages then simply go
    // out with the next block instead of stalling this one.
    const juce::ScopedTryLock tryLock (outgoingMidiLock);
    if (tryLock.isLocked() && ! outgoingMidiQueue.isEmpty())
        midi.swapWith (outgoingMidiQueue);
}

// While the host bypasses the plug-in, its MIDI passes through as JUCE passes
// it, as though the plug-in were not there; the window hears none of it, and
// the window's own MIDI waits in its queue for the bypass to end. A bypassed
// editor does not play into the synth, and once the bypass ends the synth is
// brought to the values the window holds. The host still hears of the
// window's values, and goes on recording and saving them.
void A6PluginProcessor::processBlockBypassed (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    AudioProcessor::processBlockBypassed (buffer, midi);
    followTheHostsTransport();
    deliverWaitingReports();
}

// Audio thread, at the start of each block. The host's changes of a block
// arrive before the block itself, so a change in the first block of a roll
// still counts as made with the transport standing.
void A6PluginProcessor::followTheHostsTransport()
{
    auto rolling = false;
    if (auto* head = getPlayHead())
        if (const auto position = head->getPosition())
            rolling = position->getIsPlaying();
    if (rolling == (hostRoll.load (std::memory_order_relaxed) != 0))
        return;
    if (rolling && ++rollsStarted == 0)
        ++rollsStarted;
    hostRoll.store (rolling ? rollsStarted : 0);
}

// A host plays a row's lane by changing the row while its transport rolls;
// once the transport stands, no lane plays. Any thread.
bool A6PluginProcessor::hostPlaysRow (size_t row) const
{
    const auto roll = hostRoll.load();
    return roll != 0 && rollOfLastHostChange[row].load() == roll;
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

juce::AudioProcessorEditor* A6PluginProcessor::createEditor()
{
    // In the standalone app JUCE handles its display's errors itself.
    if (wrapperType == wrapperType_VST3)
        HostX11Display::prepareForWindows();
    return new A6PluginEditor (*this);
}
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

    rollOfLastHostChange[(size_t) row].store (hostRoll.load());

    // The host's own value stands: a value of the window's still waiting to
    // be delivered is not sent over it.
    reportWaiting[(size_t) row].store (false);

    // JUCE's VST3 wrapper hands one host change over twice, from the host's
    // message thread and from the audio thread. When the window takes its
    // input between the two, the synth would be sent the same value twice.
    // The parameter's own step here, on whatever thread the host uses; the
    // timer takes it to the value the row's control holds.
    const auto raw = HostAutomation::stepRawFromHostValue (hostAutomationTargets[(size_t) row], newValue);
    if (lastHostRaw[(size_t) row].exchange (raw) == raw)
        return;

    automationInbox.post (row, raw);
}

void A6PluginProcessor::parameterGestureChanged (int, bool) {}

// Where this instance's own editor is on the host's run loop and this is
// that loop's thread, the host hears the value at once as the user's edit
// (see editForTheUser); elsewhere the value is taken without a word to the
// host, which hears of it from the next audio block on its own audio thread
// (see deliverWaitingReports). A value that follows from the host's own
// change (a new effect's grid cells) is no edit of the user's and always goes
// the second way.
//
// A value the synth sent goes the same way: with the editor open it is an
// edit, recorded as hosts record a control surface (in Write, and in Touch or
// Latch once touched), since a knob turned on the synth is the user's hand on
// the sound as much as a drag in the window is, and an output change carries
// no gesture for a host in Touch or Latch to record it by. Only while the
// host plays the row's lane is it not reported at all: the synth's value of
// that row then repeats what the lane sent it (or a value the lane has moved
// on from), or is a knob turned against the lane, and reported it would be
// written into the lane that played it, to be played again. The lane's next
// value takes the window and the synth back to it.
void A6PluginProcessor::reportToHost (const juce::String& targetId, int raw, a6::HostReportOrigin origin)
{
    // The window's value for the row whose host change it is applying: the
    // host plays that value, and a report would fight its lane.
    const auto row = HostAutomation::findRowForTarget (targetId);
    if (row < 0 || row >= (int) hostParameters.size() || row == rowTheHostIsChanging)
        return;
    if (origin == a6::HostReportOrigin::synth && hostPlaysRow ((size_t) row))
        return;
    const auto asEdit = rowTheHostIsChanging < 0 && ownEditorIsOnTheHostsLoop();

    {
        // The window still shows what it showed before a restore that it has
        // not taken yet; the host already holds the restored values. Held
        // until the value is set, the lock makes a restore arriving on the
        // host's thread meanwhile wait for this report instead of being
        // overwritten by it.
        const juce::ScopedLock lock (editorStateLock);
        if (pendingEditorStateAwaitsApply)
            return;

        const auto& target = hostAutomationTargets[(size_t) row];
        const auto value = HostAutomation::hostValueFromRaw (target, raw);
        // A host value that already names this raw value stays as the host
        // has it: the lane's own value, not the window's spelling of it.
        if (HostAutomation::rawFromHostValue (target, hostParameters[(size_t) row]->getValue())
            == HostAutomation::rawFromHostValue (target, value))
            return;
        if (! asEdit)
        {
            holdForHost ((size_t) row, value);
            return;
        }
        // Told now, the row's value no longer waits for the audio block.
        const auto waited = reportWaiting[(size_t) row].exchange (false);
        if (! takeForHost ((size_t) row, value) && ! waited)
            return;
    }
    // No lock of Orvane's is held while the host is called.
    editForTheUser ((size_t) row);
}

// On the thread the host gave: VST3's beginEdit, performEdit and endEdit,
// which JUCE's wrapper makes of a gesture and a change notified on its
// message thread. The host records the value (Write, Latch, and Touch while
// the gesture lasts) and takes it as its own, so a host that saves the edit
// controller's values saves the window's. The gesture begins with the row's
// first value in the user's action and ends when the action is over, and no
// sooner than the shortest span after the host has heard its last value.
void A6PluginProcessor::editForTheUser (size_t row)
{
    auto* parameter = hostParameters[row];
    const juce::ScopedValueSetter<const A6PluginProcessor*> setting (processorSettingItsParameters, this);
    if (editGestures.beginsGesture ((int) row))
        parameter->beginChangeGesture();
    parameter->sendValueChangedMessageToListeners (parameter->getValue());
    editGestures.valueHeard ((int) row, juce::Time::getMillisecondCounterHiRes(), pressInOwnWindow());
}

// On a thread the host gave, for rows whose gestures have just left the open
// set: each ends now.
void A6PluginProcessor::endEditGestures (const std::vector<int>& rows)
{
    const juce::ScopedValueSetter<const A6PluginProcessor*> setting (processorSettingItsParameters, this);
    for (const auto row : rows)
        hostParameters[(size_t) row]->endChangeGesture();
}

// Gestures begin only while this instance's editor is on the host's run loop,
// and the editor ends what is still open as it goes, still on that loop.
// Off a thread the host gave (should JUCE's messages have left the host's
// loop all the same), the host is not called, and the open gestures stay
// open, rows and all, until a thread the host gave can end them: a row never
// leaves the open set without its end, so none begins twice either.
void A6PluginProcessor::endEditGesturesOnceTheUserStops (bool askTheDisplay)
{
    if (! editGestures.anyOpen() || ! onThreadTheHostGave())
        return;
    // While JUCE has a press of this window's held, a tick asks the display
    // itself: JUCE may not have taken a release yet that the display already
    // has (an event read off the connection by another call waits there
    // until the next one arrives). Only then: asking reads the connection
    // too, and a click that arrives meanwhile would wait in turn.
    auto press = pressInOwnWindow();
    if (askTheDisplay && press != 0 && ! juce::ModifierKeys::getCurrentModifiersRealtime().isAnyMouseButtonDown())
        press = 0;
    endEditGestures (editGestures.gesturesToEnd (juce::Time::getMillisecondCounterHiRes(), press));
}

// The press the user holds in this instance's window: a mouse button JUCE
// has down on the window's surface or on a control in it (JUCE keeps the
// control pressed as the control under the mouse until the release),
// numbered by JUCE's count of presses, so that each press has a number of its
// own; 0 when there is none. JUCE's button state is one for the whole
// process, every instance's window and the host's own included, so it alone
// says nothing of this window. Message thread.
int A6PluginProcessor::pressInOwnWindow() const
{
    if (editorSurface == nullptr)
        return 0;
    auto& desktop = juce::Desktop::getInstance();
    for (const auto& source : desktop.getMouseSources())
        if (source.isDragging())
            if (auto* pressed = source.getComponentUnderMouse();
                pressed != nullptr && (pressed == editorSurface.get() || editorSurface->isParentOf (pressed)))
                return juce::jmax (1, desktop.getMouseButtonClickCounter());
    return 0;
}

void A6PluginProcessor::endEveryEditGesture()
{
    if (editGestures.anyOpen() && onThreadTheHostGave())
        endEditGestures (editGestures.endAll());
}

// JUCE's VST3 wrapper on Linux runs JUCE's messages on the host's run loop,
// on the host's UI thread, once an editor is attached to a frame that offers
// one; otherwise on a message thread of its own, a juce::Thread, which the
// host knows nothing of.
bool A6PluginProcessor::onThreadTheHostGave() const
{
    if (wrapperType != wrapperType_VST3)
        return false;
    auto* messageManager = juce::MessageManager::getInstanceWithoutCreating();
    return messageManager != nullptr && messageManager->isThisTheMessageThread()
           && juce::Thread::getCurrentThread() == nullptr;
}

// The wrapper's run loop is shared by every instance in the process: JUCE's
// messages run on the host's thread for all of them while any one editor is
// attached, and leave it only once the last editor has gone. So the thread
// alone says nothing of this instance's own editor. The wrapper attaches an
// editor by handing the frame's run loop its descriptors and then putting the
// editor's window on the host's; it detaches it by deleting the editor (whose
// window is still on the host's then) before it takes the descriptors back.
// An editor with a window on the screen is attached; one the host has made
// but not attached yet has none. Message thread.
bool A6PluginProcessor::ownEditorIsOnTheHostsLoop() const
{
    if (! onThreadTheHostGave())
        return false;
    const auto* editor = getActiveEditor();
    return editor != nullptr && editor->getPeer() != nullptr;
}

// Under editorStateLock, with no restore waiting for the window.
void A6PluginProcessor::holdForHost (size_t row, float value)
{
    if (! takeForHost (row, value))
        return;
    reportWaiting[row].store (true);
    anyReportWaiting.store (true);
}

// The parameter takes the window's value without a word to anyone: neither
// this processor (no echo) nor JUCE's wrapper, which would call the host on
// this thread. False when it holds the value already.
bool A6PluginProcessor::takeForHost (size_t row, float value)
{
    auto* parameter = hostParameters[row];
    lastHostRaw[row].store (HostAutomation::stepRawFromHostValue (hostAutomationTargets[row], value));
    if (std::abs (parameter->getValue() - value) <= 1.0e-6f)
        return false;
    parameter->setValue (value);
    return true;
}

// Audio thread, at the start of each block. JUCE's VST3 wrapper hands a
// change made away from JUCE's message thread to the host as an output
// parameter change of this very process call, so every value of the
// window's reaches the host on the host's own audio thread. JUCE's message
// thread is no thread of the host's on Linux, where the host may give the
// plug-in no run loop: a host called there (to record automation, say) is
// called where it does not expect it. VST3 carries no gesture with an
// output change, so none is begun. The host hands each output change back to
// the edit controller, perhaps once the window has moved on; the wrapper
// knows it there for the plug-in's own and does not pass it back here as a
// change of the host's (see cmake/OrvaneVst3Wrapper.cmake).
void A6PluginProcessor::deliverWaitingReports()
{
    if (! anyReportWaiting.exchange (false))
        return;
    const juce::ScopedValueSetter<const A6PluginProcessor*> setting (processorSettingItsParameters, this);
    for (size_t row = 0; row < reportWaiting.size(); ++row)
        if (reportWaiting[row].exchange (false))
            hostParameters[row]->sendValueChangedMessageToListeners (hostParameters[row]->getValue());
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
        lastHostRaw[row].store (HostAutomation::stepRawFromHostValue (target, value));
        if (std::abs (hostParameters[row]->getValue() - value) > 1.0e-6f)
            hostParameters[row]->setValueNotifyingHost (value);
    }
}

std::vector<int> A6PluginProcessor::currentHostRaws() const
{
    std::vector<int> raws;
    raws.reserve (hostParameters.size());
    for (size_t row = 0; row < hostParameters.size(); ++row)
        raws.push_back (hostRawOfRow (row, hostParameters[row]->getValue()));
    return raws;
}

//==============================================================================
void A6PluginProcessor::timerCallback()
{
    takeHostInput();
}

void A6PluginProcessor::takeHostInput()
{
    // A release outside the window (a popup's) is noticed here, as is the
    // end of a wheel turn and of each gesture's shortest span.
    endEditGesturesOnceTheUserStops (true);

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
        {
            const juce::ScopedValueSetter<int> changing (rowTheHostIsChanging, change.row);
            const auto& row = hostAutomationTargets[(size_t) change.row];
            parameterSink->handleHostParameterChange (row.targetId, HostAutomation::heldRaw (row, change.raw));
        }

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
    userActionWatch = std::make_unique<UserActionWatch> (*this);
    editorSurface->addMouseListener (userActionWatch.get(), true);

    {
        const juce::ScopedLock lock (editorStateLock);
        surfaceCreated = true;
        pendingEditorStateAwaitsApply = (pendingEditorState.getDynamicObject() != nullptr);
    }
    applyPendingEditorState();
    // The host already holds what a new window starts from; a Program the
    // window loaded at start reaches it as the window's edits do, taken now,
    // on the thread that asked for the editor (under the message manager's
    // lock). Deferred to the message thread, the report could land between a
    // host change's new value and its arrival in the inbox, and overwrite it.
    reportWindowValuesTheHostHasNotChanged();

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

    juce::var snapshot, pending;
    auto windowHoldsTheValues = false;
    {
        const juce::ScopedLock lock (editorStateLock);
        // A restore the timer has not applied yet is the newest state there
        // is; without a window, the host's parameters hold the values.
        windowHoldsTheValues = ! pendingEditorStateAwaitsApply && surfaceCreated;
        snapshot = editorStateSnapshot;
        pending = pendingEditorState;
    }
    // What the host changed since (or, with nothing restored, since the
    // instance was created) is saved with it: the host's values are the
    // newest there are.
    if (! windowHoldsTheValues)
        return HostAutomationState::withHostRaws (pending, currentHostRaws(), windowStartRaws);
    // The host keeps values for rows the window has no value of (a grid cell
    // the selected effect does not have); they come back with the project.
    return HostAutomationState::withHostValuesForUnnamedRows (snapshot, currentHostRaws(), windowStartRaws);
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
    // A state without a document (what earlier builds saved for an instance
    // whose window never existed) brings only the size: the window, the
    // host's values and its changes on their way all stay.
    if (document.getDynamicObject() == nullptr)
        return;

    // Marked before the restored document is published: a tick that sees the
    // document then also sees that every change made until now is void.
    automationInbox.discardAll();
    {
        const juce::ScopedLock lock (editorStateLock);
        pendingEditorState = document;
        pendingEditorStateAwaitsApply = true;
        // The window's values not yet delivered are void as well.
        for (auto& waiting : reportWaiting)
            waiting.store (false);
    }

    // The host reads every parameter back as soon as this returns, with or
    // without an editor: they take the restored values now, and whatever the
    // host changed before the restore is dropped rather than applied over it.
    const auto restoredRaws = HostAutomationState::rawValuesFromEditorState (document, windowStartRaws);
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
        reportWindowValuesTheHostHasNotChanged();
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

// The window's values the host does not hold yet, reported as the window's
// edits are, except where the host has changed a value that the window has
// not taken yet: the host's own value stands there. A restore that came in
// meanwhile has set the host's values already and is not overwritten.
// Message thread, or the host's thread asking for the editor.
void A6PluginProcessor::reportWindowValuesTheHostHasNotChanged()
{
    const auto raws = windowRawsTheHostHasNotChanged();
    const juce::ScopedLock lock (editorStateLock);
    if (pendingEditorStateAwaitsApply)
        return;
    for (size_t row = 0; row < raws.size() && row < hostParameters.size(); ++row)
        if (raws[row].has_value() && ! automationInbox.isWaiting ((int) row))
            holdForHost (row, HostAutomation::hostValueFromRaw (hostAutomationTargets[row], *raws[row]));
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
