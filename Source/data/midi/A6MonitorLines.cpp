/*
 * Turns MIDI traffic into text lines and holds finished lines until they are taken as one string.
 * The queue and the text builders do not call each other; what ties them is that a built log line
 * ends in its own line break, because takeJoinedLines puts nothing between lines. A decoded NRPN
 * passes through two independent lookups, the naming chain and then the envelope loop labels, and
 * either may come back empty. The builders keep no state. In the queue the list is guarded by the
 * lock, while the logging flag and the drop count are atomics used without it.
 */
#include "data/midi/A6MonitorLines.h"

#include "data/control/A6MidiControlTargets.h"
#include "data/effects/A6DigitalEffects.h"
#include "data/params/A6ModRouting.h"
#include "data/params/A6Parameters.h"

#include <array>

A6MonitorLineQueue::A6MonitorLineQueue (const std::atomic<bool>& logEnabledFlag)
    : logEnabled (logEnabledFlag)
{
}

void A6MonitorLineQueue::queueMonitorLine (const juce::String& line)
{
    // Tested before the lock is taken, so with logging off a producer pays for one atomic load. A
    // line that has passed this test is still queued if the flag goes off right after.
    if (! logEnabled.load())
        return;

    const juce::ScopedLock lock (monitorLineLock);
    pendingMonitorLines.add (line);
    // Trimming follows each append, so the excess is at most 1: with 200 lines waiting, the new
    // one makes 201 and the oldest, at index 0, goes.
    const auto excess = pendingMonitorLines.size() - capacity;
    if (excess > 0)
    {
        pendingMonitorLines.removeRange (0, excess);
        // Relaxed order is enough because the number stands alone: no reader uses it to decide
        // whether other data is visible.
        droppedLines.fetch_add (excess, std::memory_order_relaxed);
    }
}

int A6MonitorLineQueue::takeDroppedLineCount() noexcept
{
    // Reading and zeroing are one step, so a line dropped meanwhile is counted in this call or the
    // next and never lost between the two.
    return droppedLines.exchange (0, std::memory_order_relaxed);
}

juce::String A6MonitorLineQueue::takeJoinedLines()
{
    juce::StringArray taken;
    {
        const juce::ScopedLock lock (monitorLineLock);
        // The swap exchanges the two arrays' storage, so the lock is held briefly and producers do
        // not wait while the text is joined below.
        taken.swapWith (pendingMonitorLines);
    }
    return taken.joinIntoString ({});
}

void A6MonitorLineQueue::clear()
{
    // Leaves droppedLines alone: lines removed here are not counted as dropped, and drops counted
    // earlier are still reported by the next takeDroppedLineCount.
    const juce::ScopedLock lock (monitorLineLock);
    pendingMonitorLines.clearQuick();
}

int A6MonitorLineQueue::size() const
{
    // The result is a snapshot; another thread may add or take lines as soon as the lock is
    // released.
    const juce::ScopedLock lock (monitorLineLock);
    return pendingMonitorLines.size();
}

namespace A6MonitorLines
{
namespace
{
struct LabelPoint
{
    int raw;
    const char* label;
};

template <size_t count>
juce::String nearestLabel (const std::array<LabelPoint, count>& points, int raw)
{
    // The strict comparison below keeps the earlier point when distances are equal, so the tables
    // must ascend for a tie to go to the lower one. In the loop type table raw 684 is 684 away
    // from both 0 and 1368 and gives FORWARD, while 685 gives REVERSE.
    raw = juce::jlimit (0, 4095, raw);
    const LabelPoint* best = &points[0];
    for (const auto& point : points)
        if (std::abs (raw - point.raw) < std::abs (raw - best->raw))
            best = &point;
    return best->label;
}

// The loop settings of the three envelopes sit at the same places of their
// NRPN blocks, 128 apart.
constexpr std::array<int, 3> loopStartNrpns { 2723, 2851, 2979 };
constexpr std::array<int, 3> loopEndNrpns { 2724, 2852, 2980 };
constexpr std::array<int, 3> loopTypeNrpns { 2726, 2854, 2982 };

// The position found is the envelope counted from 0: 2852 sits at index 1 of the loop end numbers,
// which the caller prints as ENV2.
int envelopeIndexIn (const std::array<int, 3>& nrpns, int nrpn)
{
    for (size_t i = 0; i < nrpns.size(); ++i)
        if (nrpns[i] == nrpn)
            return (int) i;
    return -1;
}

// No number occurs in two of the three tables, so the order of the tests does not matter. NRPN
// 2854 with value 1400 becomes "ENV2 Loop Type -> REVERSE", 1368 being the nearest point.
juce::String envelopeLoopAnnotation (int nrpn, int value)
{
    if (const auto env = envelopeIndexIn (loopStartNrpns, nrpn); env >= 0)
        return "ENV" + juce::String (env + 1) + " Loop Start -> " + envelopeLoopStartLabelForRawValue (value);
    if (const auto env = envelopeIndexIn (loopEndNrpns, nrpn); env >= 0)
        return "ENV" + juce::String (env + 1) + " Loop End -> " + envelopeLoopEndLabelForRawValue (value);
    if (const auto env = envelopeIndexIn (loopTypeNrpns, nrpn); env >= 0)
        return "ENV" + juce::String (env + 1) + " Loop Type -> " + envelopeLoopTypeLabelForRawValue (value);
    return {};
}

juce::String modTargetNameForNrpn (int nrpn, int value)
{
    using Field = A6ModRouting::ControlField;
    static constexpr std::array<Field, 5> sourceFirst { Field::source, Field::enable, Field::destination, Field::level,
                                                        Field::offset };
    static constexpr std::array<Field, 5> enableFirst { Field::enable, Field::source, Field::destination, Field::level,
                                                        Field::offset };
    const auto& order = value >= 2 ? sourceFirst : enableFirst;

    // Tabs form the outer loop, so the value-dependent order only decides between fields of one
    // tab. The first tab with a named match ends the search; a match with an empty display name is
    // passed over.
    for (const auto* tabName : A6ModRouting::tabNames)
    {
        for (const auto field : order)
        {
            const auto target = A6MidiControlTargets::getMidiControlModTarget (
                A6MidiControlTargets::getMidiControlModTargetId (tabName, field));
            if (target.has_value() && target->nrpn == nrpn && target->displayName.isNotEmpty())
                return target->displayName;
        }
    }
    return {};
}
} // namespace

juce::String toHexBytes (const uint8_t* bytes, int size)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    if (bytes == nullptr || size <= 0)
        return {};

    juce::String text;
    // Three bytes for each input byte: two digits and a separator.
    text.preallocateBytes ((size_t) size * 3);
    for (int i = 0; i < size; ++i)
    {
        if (i > 0)
            text << ' ';
        text << digits[bytes[i] >> 4] << digits[bytes[i] & 0x0F];
    }
    return text;
}

juce::String makeMidiLogLine (const char* prefix, const uint8_t* bytes, int size)
{
    // Bytes beyond the end read as 0, so a truncated message can be described without reading
    // outside the buffer. With a size of 0 or less, bytes is never dereferenced.
    const auto byteAt = [bytes, size] (int i) { return i < size ? (int) bytes[i] : 0; };
    const auto status = byteAt (0);
    const auto kind = status & 0xF0;
    const auto channel = (status & 0x0F) + 1;

    // The order of the tests matters. A 0x90 message with velocity 0 fails the first note test and
    // falls through to Note Off, as MIDI defines it. SysEx is matched on the whole status byte,
    // since the masked kind would also catch messages such as F8, which end as "Other". Its count
    // leaves out the F0 and F7 bytes. Pitch wheel data arrives low byte first: E0 00 40 gives 64 *
    // 128 + 0 = 8192, the centre.
    juce::String description;
    if (size <= 0)
        description = "Other";
    else if (kind == 0x90 && byteAt (2) > 0)
        description << "Note On ch=" << channel << " note=" << byteAt (1)
                    << " velocity=" << juce::String ((double) byteAt (2), 3);
    else if (kind == 0x80 || kind == 0x90)
        description << "Note Off ch=" << channel << " note=" << byteAt (1)
                    << " velocity=" << juce::String ((double) byteAt (2), 3);
    else if (kind == 0xC0)
        description << "Program Change ch=" << channel << " program=" << byteAt (1);
    else if (kind == 0xB0)
        description << "CC ch=" << channel << " cc=" << byteAt (1) << " value=" << byteAt (2);
    else if (status == 0xF0)
        description << "SysEx bytes=" << juce::jmax (0, size - 2);
    else if (kind == 0xA0)
        description << "Aftertouch ch=" << channel << " note=" << byteAt (1) << " value=" << byteAt (2);
    else if (kind == 0xD0)
        description << "Channel Pressure ch=" << channel << " value=" << byteAt (1);
    else if (kind == 0xE0)
        description << "Pitch Wheel ch=" << channel << " value=" << (byteAt (2) * 128 + byteAt (1));
    else
        description = "Other";

    return juce::String (prefix) + ": " + description + " bytes=" + toHexBytes (bytes, size) + "\n";
}

juce::String makeSyncSysExLogLine (const uint8_t* bytes, int size, bool syncWaiting, int syncEditBufferDumpCount)
{
    static constexpr uint8_t a6Header[] = { 0xF0, 0x00, 0x00, 0x0E, 0x1D };
    // Six bytes are the five header bytes plus the opcode, so the length test protects both the
    // comparison and the read of bytes[5] below.
    const auto isA6 = bytes != nullptr && size >= 6 && std::equal (std::begin (a6Header), std::end (a6Header), bytes);

    juce::String line ("SYNC: received SysEx");
    line << " bytes=" << size;
    if (syncWaiting)
        line << " response=" << syncEditBufferDumpCount;
    if (isA6)
    {
        line << " A6=yes opcode=0x" << toHexBytes (bytes + 5, 1);
        if (size >= 7)
            line << " sub=0x" << toHexBytes (bytes + 6, 1);
    }
    else
    {
        line << " A6=no";
    }
    // Caps the line for long messages: a 2350-byte dump shows its first 24 bytes and then " ...".
    line << " first-bytes=" << toHexBytes (bytes, juce::jmin (size, 24));
    if (size > 24)
        line << " ...";
    line << "\n";

    if (syncWaiting)
        line << "SYNC: unclassified SysEx logged during sync; edit-buffer progress is only advanced by parsed "
                "Program edit-buffer dumps.\n";
    return line;
}

juce::String makeDecodedNrpnLogLine (const A6DecodedNrpn& decoded, int lastSentNrpn, int lastSentNrpnValue,
                                     int selectedDigitalEffect)
{
    juce::String line ("Decoded NRPN: ");
    line << "ch=" << decoded.channel << " parameter=" << decoded.nrpn;

    if (const auto name = getDiagnosticNameForNrpn (decoded.nrpn, decoded.value, selectedDigitalEffect);
        name.isNotEmpty())
        line << " name=\"" << name << "\"";

    if (const auto loop = envelopeLoopAnnotation (decoded.nrpn, decoded.value); loop.isNotEmpty())
        line << " env-loop=\"" << loop << "\"";

    line << " value=" << decoded.value << " msb=" << decoded.dataMsb << " lsb=" << decoded.dataLsb;

    // Both the number and the value must match; the same NRPN coming back with another value is
    // logged without the mark.
    if (decoded.nrpn == lastSentNrpn && decoded.value == lastSentNrpnValue)
        line << "  confirmation-of-last-send";
    return line + "\n";
}

juce::String getDiagnosticNameForNrpn (int nrpn, int value, int selectedDigitalEffect)
{
    // The first step that knows the number wins, so these fixed names take precedence over the
    // parameter table. The value influences only the mod-routing step.
    switch (nrpn)
    {
        case 2706:
            return "ENV 1 Trigger";
        case 2711:
            return "ENV 1 Loop Settings";
        case 2834:
            return "ENV 2 Trigger";
        case 2839:
            return "ENV 2 Loop Settings";
        case 2962:
            return "ENV 3 Trigger";
        case 2967:
            return "ENV 3 Loop/Page";
        default:
            break;
    }

    // A row that is found ends the search, whatever its name holds; the later steps move on only
    // when their name is empty.
    if (const auto* row = findA6ParameterByNrpn (nrpn))
        return row->name;

    if (auto name = modTargetNameForNrpn (nrpn, value); name.isNotEmpty())
        return name;

    if (auto name = A6MidiControlTargets::getMidiControlInterfaceTargetName (nrpn); name.isNotEmpty())
        return name;

    // The effect lookup comes last because its answer depends on the current selection; a negative
    // selection ends the search without a name.
    if (selectedDigitalEffect < 0)
        return {};
    return A6DigitalEffects::getDigitalEffectDiagnosticNameForNrpn (selectedDigitalEffect, nrpn);
}

juce::String envelopeLoopStartLabelForRawValue (int raw)
{
    // The last two points carry the same label, so everything nearer to 3276 than to 2723 reads
    // SUSTAIN: 2999 is still DECAY 2, 3000 is SUSTAIN.
    static constexpr std::array<LabelPoint, 6> labels { {
        { 0, "DELAY" },
        { 829, "ATTACK" },
        { 1638, "DECAY 1" },
        { 2723, "DECAY 2" },
        { 3276, "SUSTAIN" },
        { 4095, "SUSTAIN" },
    } };
    return nearestLabel (labels, raw);
}

juce::String envelopeLoopEndLabelForRawValue (int raw)
{
    // Raw 0 means ATTACK here but DELAY in the loop start table, so the two tables cannot be
    // exchanged. The tie at 3680 goes to RELEASE 1, and 3681 is RELEASE 2.
    static constexpr std::array<LabelPoint, 6> labels { {
        { 0, "ATTACK" },
        { 822, "DECAY 1" },
        { 1641, "DECAY 2" },
        { 2458, "SUSTAIN" },
        { 3265, "RELEASE 1" },
        { 4095, "RELEASE 2" },
    } };
    return nearestLabel (labels, raw);
}

juce::String envelopeLoopTypeLabelForRawValue (int raw)
{
    // The table stops at 2673, so the last label covers the rest of the range: 2020 is REVERSE,
    // and 2021 to 4095 are ROCK N' ROLL.
    static constexpr std::array<LabelPoint, 3> labels { {
        { 0, "FORWARD" },
        { 1368, "REVERSE" },
        { 2673, "ROCK N' ROLL" },
    } };
    return nearestLabel (labels, raw);
}
} // namespace A6MonitorLines
