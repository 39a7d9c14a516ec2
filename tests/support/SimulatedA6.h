#pragma once

#include "SimulatedTimeSource.h"

#include <juce_core/juce_core.h>

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <vector>

// A stand-in for the synth on the other end of the MIDI cable: it holds
// programs and Mixes, answers the editor's requests with dumps in the synth's
// own format, assembles and stores NRPNs, follows bank selects and program
// changes, and can echo, speak unprompted and misbehave on request. Both
// directions are a serial wire at MIDI rate (3,125 bytes per second) on the
// simulated clock: a message arrives when its last byte does, and messages
// queue back to back behind each other. Needs juce_core and the data layer
// only. See README.md in this folder.
class SimulatedA6
{
public:
    using Bytes = std::vector<uint8_t>;

    static constexpr juce::int64 microsPerByte = 320; // 3,125 bytes per second
    static constexpr int programBankCount = 3;        // USER, PRESET1, PRESET2
    static constexpr int mixBankCount = 2;            // MIX (USER), MIX (PRESET)
    static constexpr int slotCount = 128;
    static constexpr size_t globalPayloadSize = 15850;

    enum class Mode
    {
        program,
        mix
    };

    // Anything that hears the synth's MIDI out (a fake hardware input, the
    // host attachment): the bytes of one wire delivery, at the simulated time
    // its last byte arrives. A delivery is a whole message unless a fault
    // split it.
    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void receiveWireBytes (const uint8_t* data, int size, double timeMs) = 0;
    };

    // The Global settings the synth reports and selects by.
    struct GlobalSettings
    {
        int programSelectChannel = 1; // 1..16
        int mixSelectChannel = 1;     // 1..16
        int bankSelectType = 0;       // 1 CC 0, 2 CC 32, otherwise CC 0 = 0 then CC 32
    };

    //==== Faults ============================================================
    // A rule picks messages and does one thing to each. Rules apply in the
    // order they were added; the first one that matches a message takes it.
    struct FaultRule
    {
        enum class Direction
        {
            toEditor, // what the synth sends
            toSynth,  // what the editor sends
        };

        enum class Select
        {
            nextMessages,   // the next `count` messages, whatever they are
            sysexOpcode,    // A6 SysEx with byte 5 == opcode
            nrpns,          // the controller messages of an NRPN (CC 99, 98, 6, 38)
            programChanges, // program changes
            storedProgram,  // a stored Program dump (opcode 00) of slot `slot`
        };

        enum class Action
        {
            drop,
            truncate,  // keep `truncateTo` bytes, with F7 appended when closeWithF7
            corrupt,   // byte `byteIndex`: top bit set, or replaced by `newValue` (0..127)
            delay,     // leave `delayMs` later
            reorder,   // swap with the next message on the same wire
            duplicate, // send twice
            split,     // deliver in chunks of `chunkSizes` (the rest in one last chunk)
            interrupt, // a status byte `interruptStatus` inserted before byte `byteIndex`
        };

        Direction direction = Direction::toEditor;
        Select select = Select::nextMessages;
        int opcode = -1;
        int slot = -1;
        // How many messages the rule takes before it retires; -1 for all.
        int count = 1;
        Action action = Action::drop;

        int truncateTo = 0;
        bool closeWithF7 = false;
        int byteIndex = 0;
        bool setTopBit = true;
        int newValue = 0;
        double delayMs = 0.0;
        std::vector<int> chunkSizes;
        bool realtimeByteInside = false; // an F8 at the start of the second chunk
        uint8_t interruptStatus = 0x90;
    };

    // What a rule did, for the test to assert.
    struct InjectedFault
    {
        FaultRule::Direction direction;
        FaultRule::Action action;
        double timeMs;
        Bytes original;
        // The byte runs put on the wire instead (empty for a drop).
        std::vector<Bytes> delivered;
    };

    //==== Inspection records ================================================
    struct Message
    {
        double timeMs = 0.0; // arrival at the synth, or the last byte's arrival at the editor
        Bytes bytes;
    };

    explicit SimulatedA6 (SimulatedTimeSource& clock);
    ~SimulatedA6();

    SimulatedTimeSource& getClock() noexcept { return clock; }
    // Moves the clock: every delivery and answer that falls due runs, on the
    // calling thread (or on the delivery thread, when that is running).
    void advanceBy (double milliseconds) { clock.advanceBy (milliseconds); }

    //==== Attachments =======================================================
    void addListener (Listener*);
    void removeListener (Listener*);

    // The editor's side of the cable into the synth: the message travels the
    // wire and is taken when its last byte arrives.
    void sendToSynth (const uint8_t* data, int size);
    void sendToSynth (const Bytes& message) { sendToSynth (message.data(), (int) message.size()); }

    //==== Behaviour =========================================================
    // Time from taking a request to the first byte of its answer.
    void setReactionDelayMs (double milliseconds);

    // Echo every complete NRPN back as the same four controller messages;
    // `onlyNrpns` empty for all of them, `replacementValue` to echo another
    // value, `delayMs` to echo later.
    void setNrpnEcho (bool enabled, std::set<int> onlyNrpns = {}, std::optional<int> replacementValue = {},
                      double delayMs = 0.0);
    void setProgramChangeEcho (bool enabled);

    void addFault (const FaultRule&);
    void clearFaults();
    std::vector<InjectedFault> getInjectedFaults() const;
    // A message a reorder rule holds until the next one; sent now instead.
    void releaseHeldMessages();

    //==== Unsolicited sends =================================================
    // A knob turned on the front panel: the four controller messages, and the
    // value stored as the synth's own.
    void sendFrontPanelNrpn (int channel, int nrpn, int value);
    // A program chosen on the front panel: bank select by the Global
    // bank-select type and a program change on the Program select channel.
    void sendProgramChangeWithBankSelect (int bank, int program);
    // The Program edit buffer, as if requested.
    void sendEditBuffer();
    void sendRawBytes (const Bytes& bytes);

    //==== State =============================================================
    Bytes getStoredProgram (int bank, int slot) const;
    void setStoredProgram (int bank, int slot, const Bytes& payload);
    Bytes getStoredMix (int bank, int slot) const;
    void setStoredMix (int bank, int slot, const Bytes& payload);
    Bytes getEditBuffer() const;
    void setEditBuffer (const Bytes& payload);
    Bytes getCurrentMix() const;
    void setCurrentMix (const Bytes& payload);

    Mode getMode() const;
    void setMode (Mode);
    int getCurrentBank() const;
    int getCurrentProgram() const;
    // Selects a stored program into the edit buffer, as the synth does.
    void selectProgram (int bank, int program);
    GlobalSettings getGlobalSettings() const;
    void setGlobalSettings (const GlobalSettings&);

    // The last value stored for an NRPN on a channel (1..16).
    std::optional<int> getParameterValue (int channel, int nrpn) const;
    // Every stored value, keyed by (channel, NRPN).
    std::map<std::pair<int, int>, int> getParameterStore() const;

    // Everything the synth took, in order, with its arrival time.
    std::vector<Message> getReceived() const;
    // What it took and did not understand (never answered).
    std::vector<Message> getUnknown() const;
    // What it put on the wire towards the editor (before faults), with the
    // time its last byte arrives.
    std::vector<Message> getSent() const;
    void clearRecords();

    // The dumps it answers with, built from the current state.
    Bytes makeEditBufferDump() const;
    Bytes makeStoredProgramDump (int bank, int slot) const;
    Bytes makeMixEditBufferDump() const;
    Bytes makeGlobalDump() const;

    //==== Delivery thread ===================================================
    // Deliveries to listeners then happen on a thread of the synth's own, as
    // a real MIDI input thread would call a port's callback. The clock still
    // decides when each is due.
    void startDeliveryThread();
    void stopDeliveryThread();
    // Blocks until every delivery due so far has been handed over.
    void waitUntilDelivered();

private:
    struct WireUnit
    {
        std::vector<Bytes> chunks;
        double extraDelayMs = 0.0;
    };

    struct NrpnAssembly
    {
        int parameterMsb = -1;
        int parameterLsb = -1;
        int dataMsb = -1;
    };

    // Called with `stateLock` held; false for a message the synth does not understand.
    void seedState();
    bool handleMessageLocked (const Bytes& message);
    bool handleControllerLocked (int channel, int controller, int value);
    bool handleProgramChangeLocked (int channel, int program);
    bool handleSysexLocked (const Bytes& message);
    bool patchCurrentMixLocked (const Bytes& message);
    void selectProgramLocked (int bank, int program);
    void transmitLocked (FaultRule::Direction, Bytes message, double earliestStartMs);
    void answerLocked (Bytes message)
    {
        transmitLocked (FaultRule::Direction::toEditor, std::move (message), clock.nowMs() + reactionDelayMs);
    }
    void putOnWireLocked (FaultRule::Direction, const WireUnit&, double earliestStartMs);
    std::vector<WireUnit> applyFaultsLocked (FaultRule::Direction, const Bytes& message, bool& held);
    bool ruleSelects (const FaultRule&, const Bytes& message) const;
    Bytes makeEditBufferDumpLocked() const;
    Bytes makeGlobalDumpLocked() const;
    static std::vector<Bytes> makeNrpnMessages (int channel, int nrpn, int value);

    void deliver (const Bytes& chunk, double timeMs);
    void takeFromWire (const Bytes& message);
    void deliveryLoop();

    SimulatedTimeSource& clock;

    mutable std::mutex stateLock;
    std::array<std::array<Bytes, slotCount>, programBankCount> programs;
    std::array<std::array<Bytes, slotCount>, mixBankCount> mixes;
    Bytes editBuffer;
    Bytes currentMix;
    Mode mode = Mode::program;
    int currentBank = 0;
    int currentProgram = 0;
    int currentMixBank = 0;
    int currentMixSlot = 0;
    GlobalSettings global;
    std::array<NrpnAssembly, 16> nrpnAssembly;
    std::array<int, 16> pendingBankSelect;
    std::map<std::pair<int, int>, int> parameterStore;

    double reactionDelayMs = 0.0;
    bool nrpnEchoEnabled = false;
    std::set<int> nrpnEchoOnly;
    std::optional<int> nrpnEchoValue;
    double nrpnEchoDelayMs = 0.0;
    bool programChangeEchoEnabled = false;

    struct ActiveRule
    {
        FaultRule rule;
        int remaining;
    };
    std::vector<ActiveRule> faultRules;
    std::vector<InjectedFault> injectedFaults;
    std::array<std::optional<Bytes>, 2> heldForReorder;
    std::array<juce::int64, 2> wireFreeAtMicros { 0, 0 };

    std::vector<Message> received;
    std::vector<Message> unknown;
    std::vector<Message> sent;

    // Held while listeners are called, so a listener removed on another
    // thread is never called after its removal returns.
    std::recursive_mutex listenerLock;
    std::vector<Listener*> listeners;

    std::mutex deliveryLock;
    std::condition_variable deliveryChanged;
    std::deque<std::pair<Bytes, double>> deliveryQueue;
    bool deliveryThreadRunning = false;
    bool deliveryBusy = false;
    std::thread deliveryThread;

    // Wire deliveries already on the clock's schedule find the synth through
    // this, and do nothing once it is gone.
    std::shared_ptr<std::atomic<SimulatedA6*>> alive = std::make_shared<std::atomic<SimulatedA6*>> (this);
};
