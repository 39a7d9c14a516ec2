/*
 * Loads a VST3 plug-in from its bundle and plays the host around it, on a UI thread and an audio
 * thread that each work through a queue of tasks, with an optional further thread for the editors'
 * run loops. Public methods that call the plug-in hand the work to the fitting thread and wait for
 * it. A block goes in as MIDI, passes through the plug-in and comes back as MIDI, while edits and
 * output changes are recorded as calls. Loading must have succeeded before parameters, state,
 * processing or the editor are used.
 */
#include "SdkHost.h"
#include "X11TestInput.h"

#include <juce_core/juce_core.h>

// Only the SDK's interface headers: the SDK's sources are compiled once, with
// JUCE's audio processors module of this binary. The SDK's host classes come
// first, while the SDK's macros they use are still defined.
#include <public.sdk/source/vst/hosting/hostclasses.h>
#define JUCE_VST3HEADERS_INCLUDE_HEADERS_ONLY 1
#include <juce_audio_processors/format_types/juce_VST3Headers.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <dlfcn.h>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <utility>
#include <poll.h>

using namespace Steinberg;

// The SDK's interfaces have no virtual destructor by design: objects are
// released through their interface, never deleted through it.
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"

// The sanitizers' allocator calls these hooks on every allocation in the
// process, the plug-in's library included; declared weak, as a build without
// the sanitizers has no such allocator.
extern "C" int __sanitizer_install_malloc_and_free_hooks (void (*) (const volatile void*, std::size_t),
                                                         void (*) (const volatile void*)) __attribute__ ((weak));

namespace SdkHostDetail
{
// Where the allocations of this thread count while it runs the plug-in's
// process call; null elsewhere.
thread_local std::atomic<std::size_t>* allocationCount = nullptr;

// Threads that are not inside a counted scope have a null pointer here and add nothing. The hook
// must not allocate, as that would enter it again. Relaxed order is enough, since just the total
// matters.
void countAllocation (const volatile void*, std::size_t)
{
    if (auto* count = allocationCount)
        count->fetch_add (1, std::memory_order_relaxed);
}

// The two hooks are installed as a pair; frees are not counted.
void ignoreFree (const volatile void*) {}

bool allocationHooksInstalled()
{
    // The weak function's address is null where no sanitizer is linked, so it is tested before the
    // call. Being a local static, the installation runs once, and later calls return the first
    // answer.
    static const bool installed = __sanitizer_install_malloc_and_free_hooks != nullptr
                                  && __sanitizer_install_malloc_and_free_hooks (countAllocation, ignoreFree) != 0;
    return installed;
}

// Counts this thread's allocations into `count` while it lives; with null,
// stops counting (the host's own work inside a process call).
class AllocationsCountInto
{
public:
    // Keeping the former pointer lets scopes nest: during a process call it goes from the
    // instance's counter to null for an addEvent, and back to the counter when that returns.
    explicit AllocationsCountInto (std::atomic<std::size_t>* count)
        : previous (std::exchange (allocationCount, count))
    {
    }
    // The pointer belongs to the thread, so a scope must end on the thread that began it, inner
    // scopes before outer ones.
    ~AllocationsCountInto() { allocationCount = previous; }

private:
    std::atomic<std::size_t>* previous;
};

// A COM object living as long as its owner: the plug-in may take and drop
// references, but the host deletes it.
#define SDK_HOST_QUERY(queried, object, InterfaceIID, InterfaceName)   \
    if (::Steinberg::FUnknownPrivate::iidEqual (queried, InterfaceIID))  \
    {                                                                    \
        addRef();                                                        \
        *object = static_cast<InterfaceName*> (this);                    \
        return ::Steinberg::kResultOk;                                   \
    }

// The count starts at one for the owner, and release lowers it without deleting anything at zero.
// Objects with this macro can therefore be locals or plain members, and the plug-in must have let
// go of them before their owner goes.
#define SDK_HOST_OWNED_REFCOUNT                                     \
    uint32 PLUGIN_API addRef() override { return ++references; }    \
    uint32 PLUGIN_API release() override { return --references; }   \
    std::atomic<uint32> references { 1 };

// Runs tasks one at a time in the order they were posted. One of these serves as the UI thread,
// and a second one in each instance as its audio thread, so the plug-in meets the same thread for
// the same kind of work throughout.
class HostThread
{
public:
    HostThread()
        : thread ([this] { loop(); })
    {
    }

    // Quitting drops no work: the loop goes on until the queue is empty, so tasks already posted
    // still run before the join returns. It must not be called on the thread itself, which cannot
    // join itself.
    ~HostThread()
    {
        {
            const std::scoped_lock lock (mutex);
            quit = true;
        }
        wake.notify_all();
        thread.join();
    }

    std::thread::id getId() const { return thread.get_id(); }

    void run (const std::function<void()>& task)
    {
        // A task queued from this very thread would wait for itself, so nested calls run at once,
        // ahead of anything still in the queue.
        if (std::this_thread::get_id() == thread.get_id())
        {
            task();
            return;
        }
        std::promise<void> done;
        // Capturing by reference is enough here, as the caller stays in the wait below until the
        // task has run and set the promise.
        post ([&] {
            task();
            done.set_value();
        });
        done.get_future().wait();
    }

    // Returns without waiting, so whatever the task refers to must still exist when its turn
    // comes.
    void post (std::function<void()> task)
    {
        {
            const std::scoped_lock lock (mutex);
            tasks.push_back (std::move (task));
        }
        wake.notify_all();
    }

private:
    void loop()
    {
        for (;;)
        {
            std::function<void()> task;
            {
                std::unique_lock lock (mutex);
                wake.wait (lock, [this] { return quit || ! tasks.empty(); });
                // The wait ends for a task or for quit, so an empty queue here means quit. With
                // tasks left, the loop serves them first even after quit was set.
                if (tasks.empty())
                    return;
                task = std::move (tasks.front());
                tasks.pop_front();
            }
            // The lock is released by now, so a task may post further tasks, as the editor's loop
            // does with itself.
            task();
        }
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> tasks;
    bool quit = false;
    // Declared after the mutex, condition, queue and flag, since the new thread uses them as soon
    // as it is constructed.
    std::thread thread;
};

// One parameter's changes within a block, as pairs of sample offset and normalised value. The host
// fills such queues for the plug-in and reads back those the plug-in has added.
class ParameterQueue : public Vst::IParamValueQueue
{
public:
    explicit ParameterQueue (Vst::ParamID idIn)
        : id (idIn)
    {
    }
    virtual ~ParameterQueue() = default;

    Vst::ParamID PLUGIN_API getParameterId() override { return id; }
    int32 PLUGIN_API getPointCount() override { return (int32) points.size(); }

    // An index below zero or past the last point gives kResultFalse and leaves both out parameters
    // as they were.
    tresult PLUGIN_API getPoint (int32 index, int32& sampleOffset, Vst::ParamValue& value) override
    {
        if (index < 0 || index >= (int32) points.size())
            return kResultFalse;
        sampleOffset = points[(size_t) index].first;
        value = points[(size_t) index].second;
        return kResultOk;
    }

    // Points stay in the order they arrive, neither sorted by offset nor merged: two at the same
    // offset are both kept. `index` receives the place of the new one.
    tresult PLUGIN_API addPoint (int32 sampleOffset, Vst::ParamValue value, int32& index) override
    {
        // Growing the vector can allocate while the plug-in's process call is running on this
        // thread. Without this scope the host's storage would be counted as the plug-in's.
        const AllocationsCountInto hostsOwnWork (nullptr);
        index = (int32) points.size();
        points.emplace_back (sampleOffset, value);
        return kResultOk;
    }

    tresult PLUGIN_API queryInterface (const TUID queried, void** object) override
    {
        SDK_HOST_QUERY (queried, object, FUnknown::iid, Vst::IParamValueQueue)
        SDK_HOST_QUERY (queried, object, Vst::IParamValueQueue::iid, Vst::IParamValueQueue)
        *object = nullptr;
        return kNoInterface;
    }
    SDK_HOST_OWNED_REFCOUNT

    const Vst::ParamID id;
    std::vector<std::pair<int32, Vst::ParamValue>> points;
};

// The changes of one block, with one queue for each parameter id. process makes one for each
// direction as a local, so pointers to it or to its queues end with the block.
class ParameterChanges : public Vst::IParameterChanges
{
public:
    ParameterChanges() = default;
    virtual ~ParameterChanges() = default;
    int32 PLUGIN_API getParameterCount() override { return (int32) queues.size(); }

    // Gives null for an index out of range.
    Vst::IParamValueQueue* PLUGIN_API getParameterData (int32 index) override
    {
        return index >= 0 && index < (int32) queues.size() ? queues[(size_t) index].get() : nullptr;
    }

    // An id that already has a queue gets the same one again, so ids 7, 9 and 7 added in turn give
    // the indices 0, 1 and 0.
    Vst::IParamValueQueue* PLUGIN_API addParameterData (const Vst::ParamID& id, int32& index) override
    {
        const AllocationsCountInto hostsOwnWork (nullptr);
        for (size_t i = 0; i < queues.size(); ++i)
            if (queues[i]->id == id)
            {
                index = (int32) i;
                return queues[i].get();
            }
        index = (int32) queues.size();
        // The vector holds pointers, so a queue handed out earlier keeps its address when more are
        // added.
        queues.push_back (std::make_unique<ParameterQueue> (id));
        return queues.back().get();
    }

    tresult PLUGIN_API queryInterface (const TUID queried, void** object) override
    {
        SDK_HOST_QUERY (queried, object, FUnknown::iid, Vst::IParameterChanges)
        SDK_HOST_QUERY (queried, object, Vst::IParameterChanges::iid, Vst::IParameterChanges)
        *object = nullptr;
        return kNoInterface;
    }
    SDK_HOST_OWNED_REFCOUNT

    std::vector<std::unique_ptr<ParameterQueue>> queues;
};

// The events of one block in the order they were added, together with the SysEx bytes they point
// to. For input, process fills the members directly; for output, the plug-in comes through
// addEvent.
class EventList : public Vst::IEventList
{
public:
    EventList() = default;
    virtual ~EventList() = default;
    int32 PLUGIN_API getEventCount() override { return (int32) events.size(); }

    // The copy of a SysEx event still points to the list's bytes, so it can be used no longer than
    // the list itself.
    tresult PLUGIN_API getEvent (int32 index, Vst::Event& e) override
    {
        if (index < 0 || index >= (int32) events.size())
            return kResultFalse;
        e = events[(size_t) index];
        return kResultOk;
    }

    tresult PLUGIN_API addEvent (Vst::Event& e) override
    {
        const AllocationsCountInto hostsOwnWork (nullptr);
        // The plug-in's data bytes live only as long as its process call.
        if (e.type == Vst::Event::kDataEvent)
        {
            sysexBytes.emplace_back (e.data.bytes, e.data.bytes + e.data.size);
            e.data.bytes = sysexBytes.back().data();
        }
        events.push_back (e);
        return kResultOk;
    }

    tresult PLUGIN_API queryInterface (const TUID queried, void** object) override
    {
        SDK_HOST_QUERY (queried, object, FUnknown::iid, Vst::IEventList)
        SDK_HOST_QUERY (queried, object, Vst::IEventList::iid, Vst::IEventList)
        *object = nullptr;
        return kNoInterface;
    }
    SDK_HOST_OWNED_REFCOUNT

    std::vector<Vst::Event> events;
    // Adding at the end of a deque leaves the vectors already in it where they are, so the byte
    // pointers in stored events stay valid for the life of the list.
    std::deque<std::vector<uint8>> sysexBytes;
};

// Host MIDI as the SDK's events: notes and SysEx as themselves, controllers,
// pitch bend, pressure and program changes as legacy MIDI CC events.
std::optional<Vst::Event> eventFor (const juce::MidiMessage& m, int sampleOffset,
                                    std::deque<std::vector<uint8>>& sysexStore)
{
    // Starts from a cleared event, as each branch below fills in just the fields of its own kind.
    Vst::Event e {};
    e.busIndex = 0;
    e.sampleOffset = sampleOffset;
    // JUCE numbers channels from 1 and gives 0 for a message without one, such as SysEx, while the
    // SDK numbers them from 0. Channel 10 becomes 9, and 0 becomes 0 instead of -1.
    const auto channel = (int16) (juce::jmax (1, m.getChannel()) - 1);
    // The second value is used for pitch bend alone, whose 14 bits are split into two halves of 7:
    // the centre, 8192, gives 0 and 64. Kinds that none of the branches takes, such as polyphonic
    // aftertouch, yield no event, and process leaves them out.
    const auto legacy = [&] (uint8 control, int8 value, int8 value2 = 0)
    {
        e.type = Vst::Event::kLegacyMIDICCOutEvent;
        e.midiCCOut.channel = (int8) channel;
        e.midiCCOut.controlNumber = control;
        e.midiCCOut.value = value;
        e.midiCCOut.value2 = value2;
    };

    // By default JUCE takes a note-on of velocity 0 as a note-off: it fails this test and passes
    // the next, so the plug-in gets a note-off event for it.
    if (m.isNoteOn())
    {
        e.type = Vst::Event::kNoteOnEvent;
        e.noteOn.channel = channel;
        e.noteOn.pitch = (int16) m.getNoteNumber();
        // MIDI's 0 to 127 becomes 0 to 1: 127 gives 1.0 and 64 about 0.504.
        e.noteOn.velocity = (float) m.getVelocity() / 127.0f;
        // -1 stands for a note without an id, so its note-off is matched by channel and pitch.
        e.noteOn.noteId = -1;
    }
    else if (m.isNoteOff())
    {
        e.type = Vst::Event::kNoteOffEvent;
        e.noteOff.channel = channel;
        e.noteOff.pitch = (int16) m.getNoteNumber();
        e.noteOff.velocity = (float) m.getVelocity() / 127.0f;
        e.noteOff.noteId = -1;
    }
    else if (m.isSysEx())
    {
        const auto* data = m.getSysExData();
        // The bytes are copied because the event holds a bare pointer and the message it comes
        // from is a temporary in process. JUCE leaves the start and end bytes of the SysEx out of
        // this data.
        sysexStore.emplace_back (data, data + m.getSysExDataSize());
        e.type = Vst::Event::kDataEvent;
        e.data.type = Vst::DataEvent::kMidiSysEx;
        e.data.bytes = sysexStore.back().data();
        e.data.size = (uint32) sysexStore.back().size();
    }
    else if (m.isController())
        legacy ((uint8) m.getControllerNumber(), (int8) m.getControllerValue());
    else if (m.isPitchWheel())
        legacy (Vst::kPitchBend, (int8) (m.getPitchWheelValue() & 0x7f), (int8) ((m.getPitchWheelValue() >> 7) & 0x7f));
    else if (m.isChannelPressure())
        legacy (Vst::kAfterTouch, (int8) m.getChannelPressureValue());
    else if (m.isProgramChange())
        legacy (Vst::kCtrlProgramChange, (int8) m.getProgramChangeNumber());
    else
        return std::nullopt;
    return e;
}

// The way back from eventFor, with channels counted from 1 again. Event types with no counterpart
// here give nullopt and do not appear in the block's output.
std::optional<juce::MidiMessage> messageFor (const Vst::Event& e)
{
    switch (e.type)
    {
        case Vst::Event::kNoteOnEvent:
            return juce::MidiMessage::noteOn (e.noteOn.channel + 1, e.noteOn.pitch, e.noteOn.velocity);
        case Vst::Event::kNoteOffEvent:
            return juce::MidiMessage::noteOff (e.noteOff.channel + 1, e.noteOff.pitch, e.noteOff.velocity);
        case Vst::Event::kDataEvent:
            // JUCE puts the start and end bytes around the data again, which eventFor had left
            // off.
            return juce::MidiMessage::createSysExMessage (e.data.bytes, (int) e.data.size);
        case Vst::Event::kLegacyMIDICCOutEvent:
        {
            const auto channel = e.midiCCOut.channel + 1;
            // Numbers up to 127 are MIDI's own controllers; the SDK's codes for pitch bend,
            // pressure and program change lie above them, so this test has to come first.
            if (e.midiCCOut.controlNumber <= 127)
                return juce::MidiMessage::controllerEvent (channel, e.midiCCOut.controlNumber, e.midiCCOut.value);
            // Joins the two halves that eventFor splits: 0 and 64 give 64 * 128 = 8192. The masks
            // keep the sign bits of a negative int8 out of the result.
            if (e.midiCCOut.controlNumber == Vst::kPitchBend)
                return juce::MidiMessage::pitchWheel (channel, (e.midiCCOut.value & 0x7f) | ((e.midiCCOut.value2 & 0x7f) << 7));
            if (e.midiCCOut.controlNumber == Vst::kAfterTouch)
                return juce::MidiMessage::channelPressureChange (channel, e.midiCCOut.value);
            if (e.midiCCOut.controlNumber == Vst::kCtrlProgramChange)
                return juce::MidiMessage::programChange (channel, e.midiCCOut.value);
            return std::nullopt;
        }
        default:
            return std::nullopt;
    }
}

// The host's context for the plug-in: its name, and the messages and
// attribute lists the plug-in asks it for (the component and controller talk
// through them once connected).
class HostContext : public Vst::IHostApplication
{
public:
    HostContext() = default;
    virtual ~HostContext() = default;

    tresult PLUGIN_API getName (Vst::String128 name) override
    {
        const std::u16string text (u"Orvane test host");
        // The text has 16 characters, so the zeros left behind it in the 128 end the string.
        std::fill (name, name + 128, 0);
        std::copy (text.begin(), text.end(), name);
        return kResultOk;
    }

    // Creates an object just when the class and the interface asked for are the same, for messages
    // and attribute lists. The host keeps no pointer to it: the object belongs to the plug-in,
    // whose release ends it.
    tresult PLUGIN_API createInstance (TUID classId, TUID interfaceId, void** object) override
    {
        const auto wanted = [&] (const FUID& interfaceIid)
        { return FUnknownPrivate::iidEqual (classId, interfaceIid) && FUnknownPrivate::iidEqual (interfaceId, interfaceIid); };
        if (wanted (Vst::IMessage::iid))
            *object = static_cast<Vst::IMessage*> (new Vst::HostMessage());
        else if (wanted (Vst::IAttributeList::iid))
            *object = static_cast<Vst::IAttributeList*> (new Vst::HostAttributeList());
        else
        {
            *object = nullptr;
            return kResultFalse;
        }
        return kResultOk;
    }

    tresult PLUGIN_API queryInterface (const TUID queried, void** object) override
    {
        SDK_HOST_QUERY (queried, object, FUnknown::iid, Vst::IHostApplication)
        SDK_HOST_QUERY (queried, object, Vst::IHostApplication::iid, Vst::IHostApplication)
        *object = nullptr;
        return kNoInterface;
    }
    SDK_HOST_OWNED_REFCOUNT
};

// The host's run loop (IRunLoop), which the plug-in hands its file
// descriptors and timers to. The UI thread runs the loop (runOnce) while a
// view that has it is attached, so the plug-in's callbacks come on that
// thread, as in a host.
class RunLoop : public Linux::IRunLoop
{
public:
    RunLoop() = default;
    virtual ~RunLoop() = default;

    // The handler is kept as a bare pointer with no reference added, so the plug-in has to
    // unregister it before deleting it. One handler may be registered for several descriptors,
    // with an entry for each.
    tresult PLUGIN_API registerEventHandler (Linux::IEventHandler* handler, Linux::FileDescriptor fd) override
    {
        if (handler == nullptr)
            return kInvalidArgument;
        const std::scoped_lock lock (loopLock);
        handlers.push_back ({ handler, fd });
        return kResultTrue;
    }

    tresult PLUGIN_API unregisterEventHandler (Linux::IEventHandler* handler) override
    {
        const std::scoped_lock lock (loopLock);
        // Takes out the handler's entries for all its descriptors. A handler that was not
        // registered changes nothing, and the answer is the same.
        std::erase_if (handlers, [handler] (const auto& h) { return h.handler == handler; });
        return kResultTrue;
    }

    // An interval of zero is refused, since such a timer would be due at every turn. The first
    // call comes a full interval after the registration.
    tresult PLUGIN_API registerTimer (Linux::ITimerHandler* handler, Linux::TimerInterval milliseconds) override
    {
        if (handler == nullptr || milliseconds == 0)
            return kInvalidArgument;
        const std::scoped_lock lock (loopLock);
        timers.push_back ({ handler, milliseconds, juce::Time::getMillisecondCounterHiRes() + (double) milliseconds });
        return kResultTrue;
    }

    tresult PLUGIN_API unregisterTimer (Linux::ITimerHandler* handler) override
    {
        const std::scoped_lock lock (loopLock);
        std::erase_if (timers, [handler] (const auto& t) { return t.handler == handler; });
        return kResultTrue;
    }

    tresult PLUGIN_API queryInterface (const TUID queried, void** object) override
    {
        SDK_HOST_QUERY (queried, object, FUnknown::iid, Linux::IRunLoop)
        SDK_HOST_QUERY (queried, object, Linux::IRunLoop::iid, Linux::IRunLoop)
        *object = nullptr;
        return kNoInterface;
    }
    SDK_HOST_OWNED_REFCOUNT

    // One turn of the loop: waits up to maxWaitMs for a descriptor or the
    // next timer, then calls each handler whose descriptor is ready and each
    // timer that is due. A handler may (un)register others meanwhile; one
    // unregistered during the turn is not called.
    void runOnce (int maxWaitMs)
    {
        // The descriptors are copied so that the lock is free during the wait; otherwise a
        // registration from another thread would be held up until poll returned.
        std::vector<pollfd> fds;
        {
            const std::scoped_lock lock (loopLock);
            const auto now = juce::Time::getMillisecondCounterHiRes();
            // Shortens the wait to the nearest timer: with 5 ms allowed and a timer due in 2.3 ms,
            // it becomes 3, and an overdue timer makes it 0. Rounding down would end the wait just
            // before the timer is due.
            for (const auto& t : timers)
                maxWaitMs = juce::jlimit (0, maxWaitMs, (int) std::ceil (t.due - now));
            for (const auto& h : handlers)
                fds.push_back ({ h.fd, POLLIN, 0 });
        }
        // With no descriptors, poll is simply a sleep of that length. Hang-ups and errors count as
        // ready too, so that a handler learns of a closed descriptor.
        if (::poll (fds.data(), (nfds_t) fds.size(), maxWaitMs) > 0)
            for (const auto& fd : fds)
                if ((fd.revents & (POLLIN | POLLHUP | POLLERR)) != 0)
                    callHandlersFor (fd.fd);

        // The due timers are gathered under the lock and called after it is released, as onTimer
        // may register or unregister, which takes the same non-recursive lock.
        std::vector<Linux::ITimerHandler*> due;
        {
            const std::scoped_lock lock (loopLock);
            const auto now = juce::Time::getMillisecondCounterHiRes();
            for (auto& t : timers)
                if (t.due <= now)
                {
                    due.push_back (t.handler);
                    // Counts from now, not from the old due time, so missed calls are not made up:
                    // a 10 ms timer due at 100 and reached at 137 is called once and is next due
                    // at 147.
                    t.due = now + (double) t.interval;
                }
        }
        // An earlier handler of this turn may have unregistered a later one, which may be deleted
        // by then, so the list is asked again before each call.
        for (auto* handler : due)
            if (isTimerRegistered (handler))
                handler->onTimer();
    }

private:
    struct EventHandler
    {
        Linux::IEventHandler* handler;
        Linux::FileDescriptor fd;
    };
    struct Timer
    {
        Linux::ITimerHandler* handler;
        Linux::TimerInterval interval;
        double due;
    };

    // Searches the list afresh after each handler, as that handler may have changed it while the
    // lock was free. `called` keeps a handler from being chosen twice, and the search ends when no
    // other handler is left for the descriptor.
    void callHandlersFor (Linux::FileDescriptor fd)
    {
        std::vector<Linux::IEventHandler*> called;
        for (;;)
        {
            Linux::IEventHandler* next = nullptr;
            {
                const std::scoped_lock lock (loopLock);
                for (const auto& h : handlers)
                    if (h.fd == fd && std::find (called.begin(), called.end(), h.handler) == called.end())
                    {
                        next = h.handler;
                        break;
                    }
            }
            if (next == nullptr)
                return;
            called.push_back (next);
            next->onFDIsSet (fd);
        }
    }

    bool isTimerRegistered (Linux::ITimerHandler* handler)
    {
        const std::scoped_lock lock (loopLock);
        return std::any_of (timers.begin(), timers.end(), [handler] (const auto& t) { return t.handler == handler; });
    }

    // Guards both lists. It is not held while a handler of the plug-in runs.
    std::mutex loopLock;
    std::vector<EventHandler> handlers;
    std::vector<Timer> timers;
};

// The frame a host gives the plug-in's view: it resizes the host's window
// when the view asks, and offers the host's run loop: a loop of the frame's
// own, or the one loop the host hands every frame.
class EditorFrame : public IPlugFrame
{
public:
    explicit EditorFrame (std::shared_ptr<RunLoop> loopIn)
        : loop (std::move (loopIn))
    {
    }
    virtual ~EditorFrame() = default;

    // The window gets its new size before the view is told of it. If the window has already been
    // destroyed, the view still receives the size.
    tresult PLUGIN_API resizeView (IPlugView* view, ViewRect* newSize) override
    {
        if (view == nullptr || newSize == nullptr)
            return kInvalidArgument;
        if (window != nullptr)
            window->resize (newSize->getWidth(), newSize->getHeight());
        view->onSize (newSize);
        return kResultTrue;
    }

    // A request for the run loop is passed on to the loop, so the reference it takes is counted
    // there and not on this frame.
    tresult PLUGIN_API queryInterface (const TUID queried, void** object) override
    {
        SDK_HOST_QUERY (queried, object, FUnknown::iid, IPlugFrame)
        SDK_HOST_QUERY (queried, object, IPlugFrame::iid, IPlugFrame)
        if (FUnknownPrivate::iidEqual (queried, Linux::IRunLoop::iid))
            return loop->queryInterface (queried, object);
        *object = nullptr;
        return kNoInterface;
    }
    SDK_HOST_OWNED_REFCOUNT

    void runOnce (int maxWaitMs) { loop->runOnce (maxWaitMs); }
    RunLoop& getLoop() const { return *loop; }

    // Borrowed from the instance, which owns the window. It has to be set to null before the
    // window is destroyed while the frame lives on, or resizeView would use a window that is gone.
    X11TestInput::HostWindow* window = nullptr;

private:
    // Shared, as one loop may serve the frames of several instances and has to last until the last
    // of them is gone.
    std::shared_ptr<RunLoop> loop;
};

// The host's second thread that calls the handlers of the run loops of
// every open view of every instance of the host, each loop once a turn, as a
// host idles its plug-ins from its engine's runner. A view's loop is taken
// off before the UI thread lets the view go, once the turn that runs it has
// ended; the thread stops for good before the host deletes its plug-ins.
class LoopThread
{
public:
    LoopThread()
        : thread ([this] { run(); })
    {
    }

    ~LoopThread() { stop(); }

    std::thread::id getId() const { return id; }

    // A loop shared by several views is added once for each, and each of these entries needs a
    // remove of its own.
    void add (RunLoop& loop)
    {
        const std::scoped_lock lock (mutex);
        loops.push_back (&loop);
    }

    // Waits for the turn in progress, since run holds the mutex for the whole of it; after this,
    // the removed entry starts no more calls. It must not be called from a handler that the loop
    // thread is running, which would wait for its own turn to end.
    void remove (RunLoop& loop)
    {
        // Raised before asking for the mutex, so that run stands back at its next turn. Otherwise
        // that thread could take the mutex again and again before this one gets it.
        ++waiting;
        {
            const std::scoped_lock lock (mutex);
            // Erases one entry, not all: when two views share a loop, closing the first leaves the
            // entry of the second, and the loop keeps running. A loop that is not listed is
            // ignored.
            if (const auto entry = std::find (loops.begin(), loops.end(), &loop); entry != loops.end())
                loops.erase (entry);
        }
        --waiting;
        wake.notify_all();
    }

    // May be called more than once: after the first join the thread is no longer joinable. The
    // thread does not start again, though loops may still be added and removed.
    void stop()
    {
        ++waiting;
        {
            const std::scoped_lock lock (mutex);
            stopped = true;
        }
        --waiting;
        wake.notify_all();
        if (thread.joinable())
            thread.join();
    }

private:
    void run()
    {
        std::unique_lock lock (mutex);
        for (;;)
        {
            // The UI thread's changes go first, as a runner leaves the
            // engine's lock between two turns.
            wake.wait (lock, [this] { return waiting == 0 || stopped; });
            if (stopped)
                return;
            if (loops.empty())
            {
                // add does not notify, so this limit is what brings a newly added loop into the
                // next turn, after about 5 ms at most.
                wake.wait_for (lock, std::chrono::milliseconds (5));
                continue;
            }
            // One entry for each loop, however many views share it: entries A, A and B make two
            // loops to run.
            std::vector<RunLoop*> distinct;
            for (auto* loop : loops)
                if (std::find (distinct.begin(), distinct.end(), loop) == distinct.end())
                    distinct.push_back (loop);
            // A single loop may wait 5 ms for its descriptors. With more, each waits 1 ms at most,
            // so that with three of them a loop is not kept from its turn for long by the waits of
            // the others.
            for (auto* loop : distinct)
                loop->runOnce (distinct.size() == 1 ? 5 : 1);
            // The mutex is free for a moment between turns, so that add, remove and stop can get
            // in.
            lock.unlock();
            std::this_thread::yield();
            lock.lock();
        }
    }

    std::mutex mutex;
    std::condition_variable wake;
    // Atomic, because it is raised and read by threads that do not hold the mutex at that time.
    std::atomic<int> waiting { 0 };
    std::vector<RunLoop*> loops;
    bool stopped = false;
    std::thread thread;
    // Taken once while the thread runs: after stop has joined it, thread.get_id() would give the
    // empty id, and earlier calls could no longer be matched to this thread.
    const std::thread::id id = thread.get_id();
};

// Reads up to the terminating zero, so the text must have one.
juce::String fromString128 (const Vst::String128 text)
{
    return juce::String (juce::CharPointer_UTF16 (reinterpret_cast<const juce::CharPointer_UTF16::CharType*> (text)));
}
} // namespace SdkHostDetail

using namespace SdkHostDetail;

// One plug-in instance with what the host keeps for it, and the handler its controller reports
// edits to. Loading, parameters, state and the editor belong to the UI thread, and processing to
// the audio thread; values that pass between them sit behind a lock or in an atomic.
struct SdkHost::Impl : public Vst::IComponentHandler
{
    Impl() = default;
    virtual ~Impl() = default;

    //==== IComponentHandler: every call recorded with its thread ============
    tresult PLUGIN_API beginEdit (Vst::ParamID id) override
    {
        record ({ Call::Kind::beginEdit, id, 0.0, 0, std::this_thread::get_id() });
        return kResultOk;
    }

    tresult PLUGIN_API performEdit (Vst::ParamID id, Vst::ParamValue value) override
    {
        record ({ Call::Kind::performEdit, id, value, 0, std::this_thread::get_id() });
        return kResultOk;
    }

    tresult PLUGIN_API endEdit (Vst::ParamID id) override
    {
        record ({ Call::Kind::endEdit, id, 0.0, 0, std::this_thread::get_id() });
        return kResultOk;
    }

    // The flags are recorded and nothing more: no parameter is read again and processing is not
    // restarted.
    tresult PLUGIN_API restartComponent (int32 flags) override
    {
        record ({ Call::Kind::restartComponent, 0, 0.0, flags, std::this_thread::get_id() });
        return kResultOk;
    }

    tresult PLUGIN_API queryInterface (const TUID queried, void** object) override
    {
        SDK_HOST_QUERY (queried, object, FUnknown::iid, Vst::IComponentHandler)
        SDK_HOST_QUERY (queried, object, Vst::IComponentHandler::iid, Vst::IComponentHandler)
        *object = nullptr;
        return kNoInterface;
    }
    SDK_HOST_OWNED_REFCOUNT

    void record (Call call)
    {
        // Lasts to the end of the method, so allocations made by the hook are left out of the
        // count as well.
        const AllocationsCountInto hostsOwnWork (nullptr);
        call.atMs = juce::Time::getMillisecondCounterHiRes();
        // The hook is copied under the lock and called without it, so it may itself call getCalls
        // or clearCalls; the call is in the list by then. It runs on the thread that made the
        // call, which is held up until it returns.
        std::function<void (const Call&)> hook;
        {
            const std::scoped_lock lock (callsLock);
            calls.push_back (call);
            hook = callHook;
        }
        if (hook != nullptr)
            hook (call);
    }

    //==== Loading ============================================================
    // `oneLoop`: the run loop the host hands every frame, or null where each
    // frame has a loop of its own.
    void start (const juce::String& bundlePath, Options optionsIn, std::shared_ptr<HostThread> ui,
                std::shared_ptr<RunLoop> oneLoop, std::shared_ptr<LoopThread> loops)
    {
        // The hooks have to be in place before the first counted process call. The result is not
        // needed here: without them the count just stays at zero.
        allocationHooksInstalled();
        options = optionsIn;
        uiThread = std::move (ui);
        loopOfEveryFrame = std::move (oneLoop);
        loopThread = std::move (loops);
        // run waits for the load, so the error text is settled before the constructor returns.
        uiThread->run ([&] { loadError = load (bundlePath); });
    }

    // Stops at the first step that fails and returns a text naming it. What was obtained up to
    // then stays in the members, where unload finds it.
    juce::String load (const juce::String& bundlePath)
    {
        const auto bundle = juce::File (bundlePath);
        // The library is named after the bundle: for "Foo.vst3" this is
        // "Foo.vst3/Contents/x86_64-linux/Foo.so".
        const auto library = bundle.getChildFile ("Contents").getChildFile ("x86_64-linux")
                                 .getChildFile (bundle.getFileNameWithoutExtension() + ".so");
        // RTLD_NOW makes a missing symbol fail here instead of at some later call. RTLD_LOCAL
        // keeps the library's symbols from being used to resolve those of libraries loaded
        // afterwards.
        module = dlopen (library.getFullPathName().toRawUTF8(), RTLD_NOW | RTLD_LOCAL);
        if (module == nullptr)
            return "cannot open " + library.getFullPathName() + ": " + juce::String (dlerror());

        using Entry = bool (*) (void*);
        using Factory = IPluginFactory* (PLUGIN_API*) ();
        auto entry = reinterpret_cast<Entry> (dlsym (module, "ModuleEntry"));
        auto getFactory = reinterpret_cast<Factory> (dlsym (module, "GetPluginFactory"));
        if (entry == nullptr || getFactory == nullptr)
            return "the library has no ModuleEntry or GetPluginFactory";
        if (! entry (module))
            return "ModuleEntry failed";
        // Set after ModuleEntry has succeeded, as ModuleExit may be called just in that case.
        entered = true;

        factory = getFactory();
        if (factory == nullptr)
            return "GetPluginFactory returned nothing";

        // Takes the first class in the audio effect category and passes over the others, such as
        // the controller's class. Later audio effect classes in the same factory are not looked
        // at.
        for (int32 i = 0; i < factory->countClasses(); ++i)
        {
            PClassInfo info {};
            if (factory->getClassInfo (i, &info) != kResultOk
                || std::strcmp (info.category, kVstAudioEffectClass) != 0)
                continue;
            if (factory->createInstance (info.cid, Vst::IComponent::iid, reinterpret_cast<void**> (&component)) != kResultOk
                || component == nullptr)
                return "the factory did not create the component";
            break;
        }
        if (component == nullptr)
            return "the factory has no audio module class";

        if (component->initialize (&hostContext) != kResultOk)
            return "the component did not initialise";

        component->queryInterface (Vst::IAudioProcessor::iid, reinterpret_cast<void**> (&processor));
        if (processor == nullptr)
            return "the component is no audio processor";

        // A controller of its own class, as the SDK separates them; one
        // component that is its own controller as well is taken as such.
        TUID controllerId {};
        // The result of createInstance is not tested here: a controller that is still null leads
        // on to the component itself.
        if (component->getControllerClassId (controllerId) == kResultOk)
            factory->createInstance (controllerId, Vst::IEditController::iid, reinterpret_cast<void**> (&controller));
        // A controller found on the component is the same object, already initialised above, so
        // initialize is called here just for one the factory has created.
        if (controller == nullptr)
            component->queryInterface (Vst::IEditController::iid, reinterpret_cast<void**> (&controller));
        else if (controller->initialize (&hostContext) != kResultOk)
            return "the controller did not initialise";
        if (controller == nullptr)
            return "the plug-in has no edit controller";

        // Connection points are optional. A pointer left null means that side has none, and the
        // two are connected just when both exist, each being told of the other.
        component->queryInterface (Vst::IConnectionPoint::iid, reinterpret_cast<void**> (&componentConnection));
        controller->queryInterface (Vst::IConnectionPoint::iid, reinterpret_cast<void**> (&controllerConnection));
        if (componentConnection != nullptr && controllerConnection != nullptr)
        {
            componentConnection->connect (controllerConnection);
            controllerConnection->connect (componentConnection);
        }

        // Comes last, so edits are reported from a controller that is initialised and connected.
        // The handler is this object, which unload takes away again before it is deleted.
        controller->setComponentHandler (this);
        return {};
    }

    // Goes back through the steps of load. It also serves after a load that stopped half-way,
    // which is why each pointer is tested. The editor must be closed and processing stopped
    // before.
    void unload()
    {
        if (controller != nullptr)
            controller->setComponentHandler (nullptr);
        if (componentConnection != nullptr && controllerConnection != nullptr)
        {
            componentConnection->disconnect (controllerConnection);
            controllerConnection->disconnect (componentConnection);
        }
        if (componentConnection != nullptr)
            componentConnection->release();
        if (controllerConnection != nullptr)
            controllerConnection->release();

        const auto separateController = controller != nullptr
                                        && static_cast<FUnknown*> (controller) != static_cast<FUnknown*> (component);
        if (controller != nullptr)
        {
            if (separateController)
                controller->terminate();
            controller->release();
        }
        if (processor != nullptr)
            processor->release();
        if (component != nullptr)
        {
            component->terminate();
            component->release();
        }
        if (factory != nullptr)
            factory->release();

        // The library goes last, after the releases above, since the code they run lies in it.
        // ModuleExit must come before dlclose for the same reason.
        if (entered)
            if (auto exitModule = reinterpret_cast<bool (*)()> (dlsym (module, "ModuleExit")))
                exitModule();
        if (module != nullptr)
            dlclose (module);
    }

    // Needs a loaded controller and the UI thread. A parameter whose info cannot be read is left
    // out, so the list can be shorter than the controller's count and its places need not match
    // the controller's indices.
    std::vector<Parameter> parameters()
    {
        std::vector<Parameter> result;
        for (int32 i = 0; i < controller->getParameterCount(); ++i)
        {
            Vst::ParameterInfo info {};
            if (controller->getParameterInfo (i, info) != kResultOk)
                continue;
            result.push_back ({ info.id, fromString128 (info.title), info.defaultNormalizedValue, info.stepCount,
                                (info.flags & Vst::ParameterInfo::kCanAutomate) != 0,
                                (info.flags & Vst::ParameterInfo::kIsBypass) != 0 });
        }
        return result;
    }

    //==== Processing =========================================================
    void startProcessing (double sampleRate, int blockSizeIn)
    {
        // Kept for process, which uses it as the length of each block and as the limit for event
        // offsets.
        blockSize = blockSizeIn;
        Vst::ProcessSetup setup { Vst::kRealtime, Vst::kSample32, blockSize, sampleRate };
        processor->setupProcessing (setup);

        // Cleared first, so a second start replaces the buffers of the first instead of adding to
        // them.
        outputBuses.clear();
        for (int32 bus = 0; bus < component->getBusCount (Vst::kAudio, Vst::kOutput); ++bus)
        {
            Vst::BusInfo info {};
            component->getBusInfo (Vst::kAudio, Vst::kOutput, bus, info);
            component->activateBus (Vst::kAudio, Vst::kOutput, bus, true);
            // One buffer of a full block for each channel: a stereo bus with blocks of 512 gets
            // two vectors of 512 zeros. process writes into these same buffers at every block.
            outputBuses.push_back (std::vector<std::vector<float>> ((size_t) info.channelCount,
                                                                    std::vector<float> ((size_t) blockSize)));
        }
        // Event buses are activated in both directions, as notes go in and the plug-in's MIDI
        // comes out. Of the audio buses just the outputs are activated; process passes no audio
        // in.
        for (const auto direction : { Vst::kInput, Vst::kOutput })
            for (int32 bus = 0; bus < component->getBusCount (Vst::kEvent, direction); ++bus)
                component->activateBus (Vst::kEvent, direction, bus, true);

        // The order matters: the setup and the buses are settled while the component is inactive,
        // then it is activated, and processing is switched on last.
        component->setActive (true);
        processor->setProcessing (true);
        processing = true;
    }

    // Undoes the start in reverse order. It does nothing where processing was not started, so the
    // destructor can call it in either case.
    void stopProcessing()
    {
        if (! processing)
            return;
        processor->setProcessing (false);
        component->setActive (false);
        processing = false;
    }

    // Runs one block of the fixed size on the audio thread. startProcessing must have come before,
    // as it makes the output buffers and settles the block size.
    juce::MidiBuffer process (const juce::MidiBuffer& input)
    {
        // When this grows, the inner vectors move but their heap storage does not, so the pointers
        // stored in `buffers` stay good until the method returns.
        std::vector<std::vector<float*>> channelPointers;
        std::vector<Vst::AudioBusBuffers> buffers (outputBuses.size());
        for (size_t bus = 0; bus < outputBuses.size(); ++bus)
        {
            auto& pointers = channelPointers.emplace_back();
            for (auto& channel : outputBuses[bus])
                pointers.push_back (channel.data());
            buffers[bus].numChannels = (int32) pointers.size();
            buffers[bus].channelBuffers32 = pointers.data();
        }

        ParameterChanges inputChanges, outputChanges;
        {
            // Each waiting value goes in as one point at the start of the block and is then
            // forgotten, so it is sent once. A parameter set to 0.2 and then 0.7 between two
            // blocks arrives as the single value 0.7.
            const std::scoped_lock lock (inputChangesLock);
            for (const auto& [id, value] : pendingInputChanges)
            {
                int32 index = 0, point = 0;
                inputChanges.addParameterData (id, index)->addPoint (0, value, point);
            }
            pendingInputChanges.clear();
        }

        EventList inputEvents, outputEvents;
        for (const auto metadata : input)
        {
            // Positions outside the block are moved to its edge: in a block of 512, an event at
            // 600 goes to 511 and one at -3 to 0.
            if (const auto e = eventFor (metadata.getMessage(), juce::jlimit (0, blockSize - 1, metadata.samplePosition),
                                         inputEvents.sysexBytes))
                inputEvents.events.push_back (*e);
        }

        Vst::ProcessContext context {};
        context.sampleRate = 48000.0;
        context.projectTimeSamples = samplesProcessed;
        // While stopped, the state stays zero, so neither the tempo nor the musical position is
        // marked as valid. The sample position is given in either case.
        if (playing)
        {
            context.state = Vst::ProcessContext::kPlaying | Vst::ProcessContext::kTempoValid
                            | Vst::ProcessContext::kTimeSigValid | Vst::ProcessContext::kProjectTimeMusicValid;
            context.tempo = tempo;
            context.timeSigNumerator = 4;
            context.timeSigDenominator = 4;
            // The position in quarter notes: 96000 samples at 48000 are 2 seconds, which at a
            // tempo of 120 make 4. It is worked out from sample zero with the present tempo, so a
            // change of tempo moves it.
            context.projectTimeMusic = (double) samplesProcessed / context.sampleRate * tempo / 60.0;
        }

        Vst::ProcessData data;
        data.processMode = Vst::kRealtime;
        data.symbolicSampleSize = Vst::kSample32;
        data.numSamples = blockSize;
        data.numOutputs = (int32) buffers.size();
        data.outputs = buffers.data();
        data.inputParameterChanges = &inputChanges;
        // With this option off, the plug-in gets a null pointer, as from a host that takes no
        // output changes, and the queues read below stay empty.
        data.outputParameterChanges = options.outputParameterChanges ? &outputChanges : nullptr;
        data.inputEvents = &inputEvents;
        data.outputEvents = &outputEvents;
        data.processContext = &context;
        {
            // The scope holds the plug-in's call alone, so the vectors and lists built by this
            // method are not counted. Allocations on the plug-in's other threads are not counted
            // either.
            const AllocationsCountInto counted (&allocationsInProcess);
            processor->process (data);
        }
        // Grows while the transport is stopped too, and is not reset by a new start.
        samplesProcessed += blockSize;

        // The host takes the plug-in's parameter changes here, and hands
        // their values to the controller on its UI thread.
        std::vector<std::pair<Vst::ParamID, double>> lastValues;
        // All points are recorded and passed on, not just the last of each queue. They reach the
        // controller in this order, so the last one for a parameter is the one that stays.
        for (const auto& queue : outputChanges.queues)
            for (const auto& point : queue->points)
            {
                record ({ Call::Kind::outputChange, queue->id, point.second, 0, std::this_thread::get_id() });
                lastValues.emplace_back (queue->id, point.second);
            }
        if (! lastValues.empty())
        {
            // While hand-backs are held, the values are gathered here until handBackWaitingChanges
            // passes them on. The lock is needed because the hold is changed from other threads.
            const std::scoped_lock lock (handBackLock);
            if (holdingHandBacks)
                waitingHandBacks.insert (waitingHandBacks.end(), lastValues.begin(), lastValues.end());
            else
                handBack (lastValues);
        }

        juce::MidiBuffer output;
        for (const auto& e : outputEvents.events)
            if (const auto message = messageFor (e))
                output.addEvent (*message, e.sampleOffset);
        return output;
    }

    // The host hands the plug-in's output changes to the controller on its
    // UI thread, as hosts do.
    void handBack (std::vector<std::pair<Vst::ParamID, double>> values)
    {
        // Posted, not run, so the audio thread does not wait for the UI thread, which may be busy
        // or waiting itself. The values move into the task because it outlives the caller's
        // vector.
        uiThread->post ([this, values = std::move (values)] {
            for (const auto& [id, value] : values)
                controller->setParamNormalized (id, value);
        });
    }

    // Passes on what has been held back and returns once the controller has it. The hold itself is
    // not lifted, so later changes gather again.
    void handBackWaitingChanges()
    {
        {
            const std::scoped_lock lock (handBackLock);
            if (! waitingHandBacks.empty())
                handBack (std::exchange (waitingHandBacks, {}));
        }
        // Tasks run in order, so when this empty one has run, so have the hand-backs posted before
        // it. On the UI thread itself it runs at once and waits for nothing.
        uiThread->run ([] {});
    }

    //==== The editor =========================================================
    bool openEditor (int screenX)
    {
        // The view comes with a reference that belongs to the host; closeEditor releases it on all
        // paths, the failed ones included.
        view = controller->createView (Vst::ViewType::kEditor);
        if (view == nullptr)
            return false;
        ViewRect size {};
        // Asked before anything is built: the view must accept X11 embedding and must state a
        // size, which becomes that of the window.
        if (view->isPlatformTypeSupported (kPlatformTypeX11EmbedWindowID) != kResultTrue
            || view->getSize (&size) != kResultOk)
        {
            closeEditor (ViewGoing::removedThenFrameCleared);
            return false;
        }
        editorWindow = std::make_unique<X11TestInput::HostWindow> (screenX, 0, size.getWidth(), size.getHeight());
        frame = std::make_unique<EditorFrame> (loopOfEveryFrame != nullptr ? loopOfEveryFrame : std::make_shared<RunLoop>());
        frame->window = editorWindow.get();
        // The frame is set before the view is attached, as the view may ask it for the run loop or
        // a new size during attached.
        view->setFrame (frame.get());
        // An id of 0 means there is no window to attach to. After either failure editorAttached is
        // still false, so closeEditor leaves out removed for a view that was never attached.
        if (editorWindow->getId() == 0
            || view->attached (reinterpret_cast<void*> (editorWindow->getId()), kPlatformTypeX11EmbedWindowID) != kResultTrue)
        {
            closeEditor (ViewGoing::removedThenFrameCleared);
            return false;
        }
        editorAttached = true;
        // The loop is run either by the loop thread or by a task that posts itself again on the UI
        // thread, starting after this one.
        if (loopThread != nullptr)
            loopThread->add (frame->getLoop());
        else
            uiThread->post ([this] { runLoopWhileTheEditorIsOpen(); });
        return true;
    }

    void runLoopWhileTheEditorIsOpen()
    {
        // A turn posted before the editor closed can still be in the queue. It ends here, as the
        // frame is gone by then, and since it posts nothing more, the chain of turns ends too.
        if (! editorAttached)
            return;
        // A short wait: tasks posted to this thread meanwhile wait for it.
        frame->runOnce (5);
        // Posting the next turn, instead of looping, lets tasks that have come in meanwhile run in
        // between.
        uiThread->post ([this] { runLoopWhileTheEditorIsOpen(); });
    }

    // Lets the view go in the order asked for: the frame cleared before removed, the frame cleared
    // after it, or, for releasedWithoutRemoved, neither call and just the release. Without an open
    // view it does nothing.
    void closeEditor (ViewGoing going)
    {
        if (view == nullptr)
            return;
        // Comes before any call to the view, so that the loop thread calls no handler for it while
        // it is being taken apart.
        if (loopThread != nullptr && editorAttached)
            loopThread->remove (frame->getLoop());
        if (going == ViewGoing::frameClearedThenRemoved)
            view->setFrame (nullptr);
        if (editorAttached && going != ViewGoing::releasedWithoutRemoved)
            view->removed();
        editorAttached = false;
        if (going == ViewGoing::removedThenFrameCleared)
            view->setFrame (nullptr);
        // The window and the frame go after the view: the view may still use both during removed
        // and release, above all where its frame was not cleared.
        view->release();
        view = nullptr;
        editorWindow.reset();
        frame.reset();
    }

    // From here on the fields hold what load obtained, null until then; unload tests them to see
    // how far it came.
    void* module = nullptr;
    bool entered = false;
    IPluginFactory* factory = nullptr;
    HostContext hostContext;
    Vst::IComponent* component = nullptr;
    Vst::IAudioProcessor* processor = nullptr;
    Vst::IEditController* controller = nullptr;
    Vst::IConnectionPoint* componentConnection = nullptr;
    Vst::IConnectionPoint* controllerConnection = nullptr;
    juce::String loadError;

    int blockSize = 512;
    // Changed by process alone, on the audio thread.
    juce::int64 samplesProcessed = 0;
    bool processing = false;
    // By bus, then channel, then sample.
    std::vector<std::vector<std::vector<float>>> outputBuses;

    std::mutex inputChangesLock;
    // Values set by the host for the next block. Being a map, it keeps one value for each
    // parameter, the latest.
    std::map<Vst::ParamID, double> pendingInputChanges;

    // Guards the hold and the waiting values together, so a block sees either both as they were or
    // both as they have become.
    std::mutex handBackLock;
    bool holdingHandBacks = false;
    std::vector<std::pair<Vst::ParamID, double>> waitingHandBacks;

    // Set from the caller's thread and read by the audio thread without a lock.
    std::atomic<bool> playing { false };
    std::atomic<double> tempo { 120.0 };
    std::atomic<std::size_t> allocationsInProcess { 0 };
    Options options;
    std::shared_ptr<RunLoop> loopOfEveryFrame;
    std::unique_ptr<EditorFrame> frame;
    IPlugView* view = nullptr;
    std::unique_ptr<X11TestInput::HostWindow> editorWindow;
    // True from a successful attached until the view is let go. It decides whether removed is due
    // and whether the UI thread goes on running the loop.
    bool editorAttached = false;

    mutable std::mutex callsLock;
    std::vector<Call> calls;
    std::function<void (const Call&)> callHook;

    // Declared last: they stop first, before anything they use goes away. The
    // UI thread may be shared with other instances of the same host: every
    // task of this instance's is posted to it before its unload, so all have
    // run when the unload is done. The loop thread runs no loop of this
    // instance's once its editor has closed.
    std::shared_ptr<LoopThread> loopThread;
    std::shared_ptr<HostThread> uiThread;
    std::unique_ptr<HostThread> audioThread = std::make_unique<HostThread>();
};

SdkHost::SdkHost (const juce::String& bundlePath)
    : SdkHost (bundlePath, Options {})
{
}

SdkHost::SdkHost (const juce::String& bundlePath, Options options)
    : impl (std::make_unique<Impl>())
{
    // The first instance makes the threads and loops. A null loop gives each frame its own, and a
    // null loop thread leaves the loops to the UI thread.
    impl->start (bundlePath, options, std::make_shared<HostThread>(),
                 options.runLoops == RunLoops::oneForEveryFrame ? std::make_shared<RunLoop>() : nullptr,
                 options.loopHandlers == LoopHandlers::onASecondThread ? std::make_shared<LoopThread>() : nullptr);
}

SdkHost::SdkHost (const juce::String& bundlePath, Options options, SdkHost& sameHostAs)
    : impl (std::make_unique<Impl>())
{
    // Shares the other instance's UI thread, loop and loop thread, so the runLoops and
    // loopHandlers of these options have no effect. The pointers are shared, so either instance
    // may go first.
    impl->start (bundlePath, options, sameHostAs.impl->uiThread, sameHostAs.impl->loopOfEveryFrame,
                 sameHostAs.impl->loopThread);
}

SdkHost::~SdkHost()
{
    // The view has to go before the controller that made it. Processing is then stopped on the
    // audio thread, and the plug-in is unloaded on the UI thread after both.
    closeEditor();
    impl->audioThread->run ([this] {
        if (impl->processor != nullptr)
            impl->stopProcessing();
    });
    // Output changes still on their way to the controller go first.
    impl->uiThread->run ([this] { impl->unload(); });
    // Joins the audio thread, which belongs to this instance. The UI thread is just given up: it
    // ends with the last instance that shares it.
    impl->audioThread.reset();
    impl->uiThread.reset();
}

juce::String SdkHost::getLoadError() const { return impl->loadError; }
std::thread::id SdkHost::getUiThreadId() const { return impl->uiThread->getId(); }
std::thread::id SdkHost::getAudioThreadId() const { return impl->audioThread->getId(); }

// Gives the empty id where no loop thread was asked for.
std::thread::id SdkHost::getLoopThreadId() const
{
    return impl->loopThread != nullptr ? impl->loopThread->getId() : std::thread::id();
}

bool SdkHost::isHostThread (std::thread::id id) const
{
    // The loop thread is tested for first, as its empty id would otherwise make an empty `id`
    // count as one of the host's threads.
    return id == getUiThreadId() || id == getAudioThreadId() || (impl->loopThread != nullptr && id == getLoopThreadId());
}

// Stops the thread for all instances that share it, and their editors' handlers are then no longer
// called from it. A second call has no effect.
void SdkHost::stopLoopThread()
{
    if (impl->loopThread != nullptr)
        impl->loopThread->stop();
}

std::vector<SdkHost::Parameter> SdkHost::getParameters()
{
    std::vector<Parameter> result;
    impl->uiThread->run ([&] { result = impl->parameters(); });
    return result;
}

// The values come in the order of getParameters, all read within one task of the UI thread.
std::vector<double> SdkHost::readEveryParameter()
{
    std::vector<double> values;
    impl->uiThread->run ([&] {
        for (const auto& p : impl->parameters())
            values.push_back (impl->controller->getParamNormalized (p.id));
    });
    return values;
}

double SdkHost::readParameter (std::uint32_t id)
{
    double value = 0.0;
    impl->uiThread->run ([&] { value = impl->controller->getParamNormalized (id); });
    return value;
}

// A component that fails to give its state leaves the block empty.
juce::MemoryBlock SdkHost::getComponentState()
{
    juce::MemoryBlock state;
    impl->uiThread->run ([&] {
        MemoryStream stream;
        if (impl->component->getState (&stream) == kResultOk)
            state.append (stream.getData(), (size_t) stream.getSize());
    });
    return state;
}

// Gives the state to the component first and then to the controller, which has to follow it to
// show the same values.
void SdkHost::restoreState (const juce::MemoryBlock& state)
{
    impl->uiThread->run ([&] {
        MemoryStream forComponent (const_cast<void*> (state.getData()), (TSize) state.getSize());
        impl->component->setState (&forComponent);
        // A second stream over the same bytes, as the component has moved the reading position of
        // the first. The streams use the block's memory in place, and the cast is there because
        // their constructor takes a non-const pointer.
        MemoryStream forController (const_cast<void*> (state.getData()), (TSize) state.getSize());
        impl->controller->setComponentState (&forController);
    });
}

// Tells the controller of a state without giving it to the component.
void SdkHost::giveControllerComponentState (const juce::MemoryBlock& state)
{
    impl->uiThread->run ([&] {
        MemoryStream stream (const_cast<void*> (state.getData()), (TSize) state.getSize());
        impl->controller->setComponentState (&stream);
    });
}

// The controller has the value when this returns, but the processor gets it with the next
// processBlock. Setting the same parameter again before that replaces the waiting value.
void SdkHost::setParameterFromHost (std::uint32_t id, double value)
{
    impl->uiThread->run ([&] {
        impl->controller->setParamNormalized (id, value);
        const std::scoped_lock lock (impl->inputChangesLock);
        impl->pendingInputChanges[id] = value;
    });
}

void SdkHost::holdHandBacks (bool held)
{
    {
        // The lock ends with this block, as handBackWaitingChanges below takes it too and would
        // otherwise wait for it forever.
        const std::scoped_lock lock (impl->handBackLock);
        impl->holdingHandBacks = held;
    }
    if (! held)
        impl->handBackWaitingChanges();
}

// Useful during a hold as well: the changes gathered so far are delivered, and the hold stays.
void SdkHost::handBackWaitingChanges()
{
    impl->handBackWaitingChanges();
}

void SdkHost::startProcessing (double sampleRate, int blockSize)
{
    impl->audioThread->run ([&] { impl->startProcessing (sampleRate, blockSize); });
}

// The input is borrowed by reference, as the caller waits here until the block is done.
juce::MidiBuffer SdkHost::processBlock (const juce::MidiBuffer& input)
{
    juce::MidiBuffer output;
    impl->audioThread->run ([&] { output = impl->process (input); });
    return output;
}

void SdkHost::setTransport (bool playing, double tempo)
{
    // The tempo is set before the flag, so a block that sees the transport start also sees the new
    // tempo. Both take effect with the next block.
    impl->tempo = tempo;
    impl->playing = playing;
}

// Where this is false, the count stays at zero whatever the plug-in does, so a zero says something
// just where this is true.
bool SdkHost::canCountAllocations()
{
    return allocationHooksInstalled();
}

std::size_t SdkHost::getAllocationsInProcess() const
{
    return impl->allocationsInProcess.load();
}

void SdkHost::resetAllocationsInProcess()
{
    impl->allocationsInProcess = 0;
}

// Returns a copy made under the lock, as the plug-in may report further calls from other threads
// meanwhile.
std::vector<SdkHost::Call> SdkHost::getCalls() const
{
    const std::scoped_lock lock (impl->callsLock);
    return impl->calls;
}

void SdkHost::clearCalls()
{
    const std::scoped_lock lock (impl->callsLock);
    impl->calls.clear();
}

// An empty function takes the hook away. A call that had already copied the former hook may still
// run it after this returns, so what that hook uses must last a little longer.
void SdkHost::setCallHook (std::function<void (const Call&)> hook)
{
    const std::scoped_lock lock (impl->callsLock);
    impl->callHook = std::move (hook);
}

// Called from the UI thread itself, the task runs at once.
void SdkHost::runOnUiThread (const std::function<void()>& task)
{
    impl->uiThread->run (task);
}

bool SdkHost::openEditor (int screenX)
{
    auto opened = false;
    // A second editor is refused while one is open: the answer is false and the first stays as it
    // is.
    impl->uiThread->run ([&] { opened = impl->view == nullptr && impl->openEditor (screenX); });
    return opened;
}

void SdkHost::closeEditor (ViewGoing going)
{
    impl->uiThread->run ([this, going] { impl->closeEditor (going); });
}

// Does nothing without a window. Hiding it while a loop thread is in use also runs one turn of the
// view's loop on the UI thread, waiting up to 100 ms for something to be ready.
void SdkHost::showEditorWindow (bool shown)
{
    impl->uiThread->run ([this, shown] {
        if (impl->editorWindow == nullptr)
            return;
        impl->editorWindow->setVisible (shown);
        // The next of the plug-in's descriptors or timers to be ready, run
        // here (the plug-in's messages come many times a second).
        if (! shown && impl->loopThread != nullptr && impl->frame != nullptr)
            impl->frame->runOnce (100);
    });
}

// Takes the window away while the view is still attached to it. The frame's pointer is cleared
// first, so a later resizeView skips the window, and closeEditor can still be called afterwards.
void SdkHost::destroyEditorWindow()
{
    impl->uiThread->run ([this] {
        if (impl->frame != nullptr)
            impl->frame->window = nullptr;
        impl->editorWindow.reset();
    });
}

// Leaves the controller untold, so it keeps showing its former values until something else changes
// them.
void SdkHost::restoreComponentStateOnly (const juce::MemoryBlock& state)
{
    impl->uiThread->run ([&] {
        MemoryStream stream (const_cast<void*> (state.getData()), (TSize) state.getSize());
        impl->component->setState (&stream);
    });
}

// The state and the values are read in two separate tasks of the UI thread, so a change that falls
// between them shows in the values alone.
SdkHost::Project SdkHost::saveProject()
{
    Project project;
    project.componentState = getComponentState();
    impl->uiThread->run ([&] {
        for (const auto& p : impl->parameters())
            project.values.emplace_back (p.id, impl->controller->getParamNormalized (p.id));
    });
    return project;
}

// The state goes first, as the controller would otherwise take its values over those saved singly.
// The saved values then reach the controller at once and the processor with the next block.
void SdkHost::openProject (const Project& project)
{
    restoreState (project.componentState);
    for (const auto& [id, value] : project.values)
        setParameterFromHost (id, value);
}
