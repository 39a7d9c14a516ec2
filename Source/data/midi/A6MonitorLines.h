#pragma once

#include <juce_core/juce_core.h>

#include <atomic>
#include <cstdint>

// The MIDI monitor: a running commentary of the traffic with the synth, shown
// in the log pane while the MONITOR tool is. Any thread may produce a line (the
// MIDI input threads most of all); lines wait in a bounded queue that the
// window's pump moves into the log once per tick. Numbers are decimal, MIDI
// bytes two upper-case hexadecimal digits separated by spaces, channels 1..16.

// One NRPN received from the synth, as the monitor describes it.
struct A6DecodedNrpn
{
    bool complete = false;
    int channel = 1;
    int nrpn = -1;
    int value = -1;
    int dataMsb = -1;
    int dataLsb = -1;
};

// The queue between the producers and the pump. Only the newest 200 lines are
// kept; while logging is off, lines are dropped instead of kept for later.
class A6MonitorLineQueue
{
public:
    static constexpr int capacity = 200;

    explicit A6MonitorLineQueue (const std::atomic<bool>& logEnabled);

    // Safe on any thread. The lock is held only for the append and the trim.
    void queueMonitorLine (const juce::String& line);
    // Copies and empties the queue under its lock, then joins the lines in
    // order (each carries its own line break).
    juce::String takeJoinedLines();
    void clear();
    int size() const;
    // The lines the 200-line bound pushed out since the last call, so the
    // pump can say in the log that some were lost.
    int takeDroppedLineCount() noexcept;

private:
    const std::atomic<bool>& logEnabled;
    std::atomic<int> droppedLines { 0 };
    juce::CriticalSection monitorLineLock;
    juce::StringArray pendingMonitorLines;
};

namespace A6MonitorLines
{
// "<prefix>: <description> bytes=<bytes>\n" for any MIDI message.
juce::String makeMidiLogLine (const char* prefix, const uint8_t* bytes, int size);

// The line for a SysEx message that no handler took; with syncWaiting, the
// count of edit buffers the sync received so far and a second line saying
// that such messages do not advance the sync.
juce::String makeSyncSysExLogLine (const uint8_t* bytes, int size, bool syncWaiting, int syncEditBufferDumpCount);

// "Decoded NRPN: ..." with the NRPN's name, the envelope loop stage where it
// is one, and a mark when it repeats the last NRPN and value sent.
juce::String makeDecodedNrpnLogLine (const A6DecodedNrpn& decoded, int lastSentNrpn, int lastSentNrpnValue,
                                     int selectedDigitalEffect);

// A name for any A6 NRPN, empty when it names none: fixed envelope names, the
// parameter table, the mod-routing targets (the first field tried follows the
// value: source first for 2 or more, enable first for 0 and 1, which tells
// the two apart where a tab shares one NRPN for both), the effects-interface
// settings, then the selected digital effect's parameters (none while no
// effect is selected, -1).
juce::String getDiagnosticNameForNrpn (int nrpn, int value, int selectedDigitalEffect);

// The stage a loop setting of ENV 1..3 points at, for a raw value clamped to
// 0..4095: the nearest point wins, the lower one on a tie.
juce::String envelopeLoopStartLabelForRawValue (int raw);
juce::String envelopeLoopEndLabelForRawValue (int raw);
juce::String envelopeLoopTypeLabelForRawValue (int raw);

// Two upper-case hexadecimal digits per byte, separated by single spaces.
juce::String toHexBytes (const uint8_t* bytes, int size);
} // namespace A6MonitorLines
