/*
 * Keeps the table of which MIDI control drives which target, and turns incoming events into
 * targets and raw values. A learned control runs from getAssignmentFromEvent through
 * chooseLearnCandidate to assign, which removes whatever clashes with it; a played one runs from
 * coalesceEvents through findTargetForEvent to getEventFraction and the raw conversions. The store
 * has two maps: full assignments, and plain CC numbers without a channel, which assign keeps in
 * step for 7-bit CCs. Comparisons and lookups normalise stored assignments first, so entries need
 * not be in canonical form. The setting text is read back through assign, so loading obeys the
 * same clash rules as learning.
 */
#include "data/control/A6MidiControlAssignments.h"

#include "data/util/JsonNumbers.h"

#include <cmath>

namespace A6MidiControl
{
namespace
{
// A negative half means no parameter number is known. 127/127 is MIDI's null parameter, which
// deselects the current NRPN or RPN, so data entry after it belongs to nothing.
bool isValidDataEntryParameter (const std::optional<std::pair<int, int>>& parameter)
{
    return parameter.has_value() && parameter->first >= 0 && parameter->second >= 0
           && ! (parameter->first == 127 && parameter->second == 127);
}

// These words are the stored format of the setting text; changing one makes lines already saved
// under it unreadable.
const char* getCcAssignmentTypeWord (int inputType)
{
    switch (inputType)
    {
        case Assignment::fourteenBitCc:
            return "14bitCc";
        case Assignment::nrpn:
            return "nrpn";
        case Assignment::rpn:
            return "rpn";
        default:
            return "7bitCc";
    }
}

std::optional<int> getCcAssignmentTypeForWord (const juce::String& word)
{
    // Searches through the writer's own words, so reading and writing cannot drift apart. A new
    // type has to be added to this list as well as to the switch.
    for (const auto type : { Assignment::sevenBitCc, Assignment::fourteenBitCc, Assignment::nrpn, Assignment::rpn })
        if (word == getCcAssignmentTypeWord (type))
            return type;
    return std::nullopt;
}

// An optional sign and at least one digit, nothing else.
bool isCcAssignmentSettingNumber (const juce::String& field)
{
    const auto digits = field.startsWithChar ('-') || field.startsWithChar ('+') ? field.substring (1) : field;
    return digits.isNotEmpty() && digits.containsOnly ("0123456789");
}

// Channel 0 stands for all channels and so overlaps with every other.
bool midiControlChannelsAreCompatible (int a, int b) noexcept
{
    return a == 0 || b == 0 || a == b;
}

bool eraseMidiControlTarget (AssignmentStore& store, const juce::String& targetId)
{
    // Both erasures run before the results are combined; joined directly by ||, a hit in the first
    // map would skip the second.
    const auto erasedMain = store.assignments.erase (targetId) > 0;
    const auto erasedLegacy = store.legacyCcAssignments.erase (targetId) > 0;
    return erasedMain || erasedLegacy;
}
} // namespace

juce::String getInputTypeName (int inputType)
{
    // Shared texts: an event built on an input thread copies a reference.
    static const juce::String sevenBit ("CC 7-BIT"), fourteenBit ("CC 14-BIT"), nrpnName ("NRPN"), rpnName ("RPN");
    switch (inputType)
    {
        case Assignment::fourteenBitCc:
            return fourteenBit;
        case Assignment::nrpn:
            return nrpnName;
        case Assignment::rpn:
            return rpnName;
        default:
            return sevenBit;
    }
}

// A 14-bit pair or an NRPN also travels as ordinary CC messages, so the richer reading ranks above
// the plain one. An unknown type ranks below all of them.
int getPriorityForInputType (int inputType) noexcept
{
    switch (inputType)
    {
        case Assignment::sevenBitCc:
            return 1;
        case Assignment::fourteenBitCc:
            return 2;
        case Assignment::nrpn:
        case Assignment::rpn:
            return 3;
        default:
            return 0;
    }
}

PendingEvent makeEvent (int inputType, int channel, int controller, int controllerLsb, int dataMsb, int value,
                        juce::uint32 timeMs)
{
    PendingEvent event;
    event.inputType = inputType;
    event.inputTypeName = getInputTypeName (inputType);
    // An event has a concrete channel: 0, which means all channels in an assignment, becomes 1
    // here.
    event.channel = juce::jlimit (1, 16, channel);
    event.controller = juce::jlimit (0, 127, controller);
    event.controllerLsb = juce::jlimit (0, 127, controllerLsb);
    event.dataMsb = juce::jlimit (0, 127, dataMsb);
    event.value = juce::jlimit (0, 16383, value);
    // Both 7-bit halves joined into one number: 2 and 5 give 2 x 128 + 5 = 261. CC events carry
    // -1, as they have no parameter number.
    event.parameterNumber = inputType == Assignment::nrpn || inputType == Assignment::rpn
                                ? event.controller * 128 + event.controllerLsb
                                : -1;
    event.timeMs = timeMs;
    return event;
}

//==============================================================================
Assignment normalise (Assignment assignment) noexcept
{
    assignment.channel = juce::jlimit (0, 16, assignment.channel);
    // Any negative controller becomes -1, the mark for unassigned, rather than being clamped to CC
    // 0, which is a real controller.
    assignment.controller = assignment.controller < 0 ? -1 : juce::jmin (assignment.controller, 127);
    // MIDI pairs CC 0..31 with CC 32..63, so CC 7 without an LSB gets 39. This has to come before
    // the clamp below, which would turn the missing LSB into 0.
    if (assignment.inputType == Assignment::fourteenBitCc && assignment.controller < 32 && assignment.controllerLsb < 0)
        assignment.controllerLsb = assignment.controller + 32;
    assignment.controllerLsb = juce::jlimit (0, 127, assignment.controllerLsb);
    return assignment;
}

bool isSameAssignment (const Assignment& a, const Assignment& b) noexcept
{
    const auto x = normalise (a);
    const auto y = normalise (b);
    return x.inputType == y.inputType && x.channel == y.channel && x.controller == y.controller
           && x.controllerLsb == y.controllerLsb;
}

bool conflicts (const Assignment& a, const Assignment& b) noexcept
{
    const auto x = normalise (a);
    const auto y = normalise (b);
    // Beyond this test the channels overlap and the first numbers are equal. Two assignments of
    // the same type other than 7-bit then clash only if the second number matches too: NRPN 1/8
    // and NRPN 1/9 can coexist. Otherwise the first number decides, so CC 7 and the 14-bit pair
    // 7/39 clash.
    if (! midiControlChannelsAreCompatible (x.channel, y.channel) || x.controller != y.controller)
        return false;
    if (x.inputType == y.inputType && x.inputType != Assignment::sevenBitCc)
        return x.controllerLsb == y.controllerLsb;
    return true;
}

juce::String formatAssignmentText (const Assignment& assignment)
{
    const auto a = normalise (assignment);
    if (a.controller < 0)
        return "NONE";
    // Gives for example "CC 14-BIT CH 3 7 / 39", or "CC 7-BIT ALL 7" for a plain CC on all
    // channels.
    auto text = getInputTypeName (a.inputType) + " " + (a.channel == 0 ? juce::String ("ALL") : "CH " + juce::String (a.channel))
                + " " + juce::String (a.controller);
    if (a.inputType == Assignment::fourteenBitCc || a.inputType == Assignment::nrpn || a.inputType == Assignment::rpn)
        text << " / " << a.controllerLsb;
    return text;
}

bool assign (AssignmentStore& store, const juce::String& targetId, Assignment assignment)
{
    const auto a = normalise (assignment);
    // An unassigned control is refused before the store is touched, so it neither binds the target
    // nor removes its present binding.
    if (a.controller < 0)
        return false;

    auto changed = false;
    // Collected first and erased afterwards, because erasing inside the loops would invalidate the
    // iterator they stand on.
    std::vector<juce::String> losers;
    for (const auto& [id, other] : store.assignments)
        if (id != targetId && conflicts (a, other))
            losers.push_back (id);
    // A target known only by a plain CC number listens on every channel. One
    // that also has a main entry was judged above, by its channel: two
    // targets may share a CC on different channels.
    if (a.inputType == Assignment::sevenBitCc)
        for (const auto& [id, cc] : store.legacyCcAssignments)
            if (id != targetId && store.assignments.count (id) == 0 && juce::jlimit (-1, 127, cc) == a.controller)
                losers.push_back (id);
    // The erasure stands left of || so that it runs for each loser, even once `changed` is true.
    for (const auto& id : losers)
        changed = eraseMidiControlTarget (store, id) || changed;

    // Assigning the same control again leaves the entry alone, so the result is true only if
    // something in the store really changed.
    const auto existing = store.assignments.find (targetId);
    if (existing == store.assignments.end() || ! isSameAssignment (existing->second, a))
    {
        store.assignments[targetId] = a;
        changed = true;
    }

    // The plain map can express only a 7-bit CC. A number left there would keep the target
    // answering to its former CC in findTargetForEvent. The erasure again comes first, so
    // `changed` cannot skip it.
    if (a.inputType != Assignment::sevenBitCc)
        return store.legacyCcAssignments.erase (targetId) > 0 || changed;

    const auto legacy = store.legacyCcAssignments.find (targetId);
    if (legacy == store.legacyCcAssignments.end() || legacy->second != a.controller)
    {
        store.legacyCcAssignments[targetId] = a.controller;
        changed = true;
    }
    return changed;
}

std::optional<Assignment> getAssignmentForTarget (const AssignmentStore& store, const juce::String& targetId)
{
    // The full entry wins because it knows type and channel; the plain number is a fallback that
    // counts as a 7-bit CC on all channels.
    if (const auto found = store.assignments.find (targetId); found != store.assignments.end())
        return normalise (found->second);
    if (const auto legacy = store.legacyCcAssignments.find (targetId); legacy != store.legacyCcAssignments.end())
        return Assignment { Assignment::sevenBitCc, 0, juce::jlimit (0, 127, legacy->second), 32 };
    return std::nullopt;
}

juce::String createCcAssignmentsSettingText (const AssignmentStore& store,
                                             const std::function<bool (const juce::String&)>& isAssignable)
{
    // Being sorted by id, this map gives the same text for the same bindings, whichever of the two
    // maps they came from.
    std::map<juce::String, Assignment> lines;
    for (const auto& [id, cc] : store.legacyCcAssignments)
        lines[id] = Assignment { Assignment::sevenBitCc, 0, juce::jlimit (-1, 127, cc), 32 };
    // Runs second on purpose: a full assignment overwrites the line made from the plain number,
    // which would lose the channel.
    for (const auto& [id, assignment] : store.assignments)
        lines[id] = normalise (assignment);

    juce::String text;
    // A line reads like "id=14bitCc,3,7,39": type, channel, controller, LSB. Unassigned entries
    // and ids the caller rejects are left out.
    for (const auto& [id, a] : lines)
        if (a.controller >= 0 && isAssignable (id))
            text << id << "=" << getCcAssignmentTypeWord (a.inputType) << "," << a.channel << "," << a.controller << ","
                 << a.controllerLsb << "\n";
    return text;
}

AssignmentStore readCcAssignmentsSettingText (const juce::String& text,
                                              const std::function<bool (const juce::String&)>& isAssignable)
{
    AssignmentStore store;
    // A malformed line is skipped on its own and the rest is still read. If two lines claim
    // clashing controls, the later one wins, since assign removes the earlier target.
    for (const auto& line : juce::StringArray::fromLines (text))
    {
        // Ids hold no "=", but the fields never do either: the last one splits.
        const auto split = line.lastIndexOfChar ('=');
        // Covers both a line without "=" (-1) and one with nothing in front of it (0).
        if (split <= 0)
            continue;
        const auto id = line.substring (0, split).trim();
        juce::StringArray fields;
        fields.addTokens (line.substring (split + 1), ",", "");
        fields.trim();
        if (fields.size() != 4)
            continue;
        const auto type = getCcAssignmentTypeForWord (fields[0]);
        if (! type.has_value() || id.isEmpty() || ! isAssignable (id))
            continue;
        // One bad field, such as "7x", rejects the whole line. Numbers merely out of range pass
        // and are normalised by assign: channel 20 becomes 16, while a negative controller is
        // refused there.
        auto numbersValid = true;
        for (int field = 1; field < 4; ++field)
            numbersValid = numbersValid && isCcAssignmentSettingNumber (fields[field]);
        if (! numbersValid)
            continue;
        assign (store, id,
                Assignment { *type, JsonNumbers::leadingInteger (fields[1]), JsonNumbers::leadingInteger (fields[2]),
                             JsonNumbers::leadingInteger (fields[3]) });
    }
    return store;
}

std::optional<juce::String> findTargetForEvent (const AssignmentStore& store, const PendingEvent& event)
{
    // The first match in map order is returned. The LSB is compared for pairs and parameters only,
    // as a 7-bit CC has no second number that matters.
    for (const auto& [id, assignment] : store.assignments)
    {
        const auto a = normalise (assignment);
        if (a.inputType == event.inputType && a.controller == event.controller
            && (a.channel == 0 || a.channel == event.channel)
            && (event.inputType == Assignment::sevenBitCc || a.controllerLsb == event.controllerLsb))
            return id;
    }
    if (event.inputType == Assignment::sevenBitCc)
        for (const auto& [id, cc] : store.legacyCcAssignments)
            if (juce::jlimit (-1, 127, cc) == event.controller)
                return id;
    return std::nullopt;
}

//==============================================================================
Assignment getAssignmentFromEvent (const PendingEvent& event, const DecoderContext& context)
{
    const auto channel = juce::jlimit (1, 16, event.channel);
    Assignment a { event.inputType, channel, juce::jlimit (0, 127, event.controller),
                   juce::jlimit (0, 127, event.controllerLsb) };

    // Only a 7-bit CC can be part of something larger; the other types already name their control
    // in full.
    if (event.inputType == Assignment::sevenBitCc)
    {
        const auto controller = a.controller;
        // The decode mode numbers are the decoder's: 3 is 14-bit, 4 NRPN and 5 RPN.
        const auto fourteenBitMode = context.decodeMode == 3;
        // A context may leave any lookup unset; that counts as no parameter known.
        const auto parameterOf = [channel] (const auto& lookup) -> std::optional<std::pair<int, int>>
        { return lookup != nullptr ? lookup (channel) : std::nullopt; };

        // The pair tests come before data entry, so in 14-bit mode CC 6 and CC 38 are learned as
        // the pair 6/38 and never as an NRPN or RPN.
        if (fourteenBitMode && controller < 32)
        {
            a = { Assignment::fourteenBitCc, channel, controller, controller + 32 };
        }
        else if (controller >= 32 && controller < 64
                 && (fourteenBitMode || (context.msbSeen != nullptr && context.msbSeen (channel, controller - 32))))
        {
            // The LSB half names its pair by the MSB: CC 39 becomes 7/39. Outside 14-bit mode this
            // needs the MSB to have been seen on the channel, or a lone CC 39 would be mistaken
            // for half of a pair.
            a = { Assignment::fourteenBitCc, channel, controller - 32, controller };
        }
        else if (controller == 6 || controller == 38)
        {
            // CC 6 and CC 38 are MIDI's data entry MSB and LSB; what they control depends on the
            // parameter selected before them.
            const auto kind = context.dataEntryKind != nullptr ? context.dataEntryKind (channel) : 0;
            const auto controllerRpn = parameterOf (context.controllerRpnParameter);
            const auto controllerNrpn = parameterOf (context.controllerNrpnParameter);
            const auto synthNrpn = parameterOf (context.synthNrpnParameter);
            const auto use = [&a, channel] (int type, const std::pair<int, int>& parameter)
            { a = { type, channel, parameter.first, parameter.second }; };

            // The kind of data entry noted for the channel decides first, then the decode mode,
            // and last the NRPN known from the synth's side. If none offers a valid parameter, the
            // event stays a plain CC 6 or 38.
            if (kind == 2 && isValidDataEntryParameter (controllerRpn))
                use (Assignment::rpn, *controllerRpn);
            else if (kind == 1 && isValidDataEntryParameter (controllerNrpn))
                use (Assignment::nrpn, *controllerNrpn);
            else if (context.decodeMode == 5 && isValidDataEntryParameter (controllerRpn))
                use (Assignment::rpn, *controllerRpn);
            else if (context.decodeMode == 4 && isValidDataEntryParameter (controllerNrpn))
                use (Assignment::nrpn, *controllerNrpn);
            else if (isValidDataEntryParameter (synthNrpn))
                use (Assignment::nrpn, *synthNrpn);
        }
    }

    if (a.controller < 0)
        a.controller = -1;
    if (a.inputType == Assignment::fourteenBitCc && a.controller < 32 && a.controllerLsb < 0)
        a.controllerLsb = a.controller + 32;
    a.controllerLsb = juce::jlimit (0, 127, a.controllerLsb);
    return a;
}

LearnChoice chooseLearnCandidate (const std::vector<PendingLearnCandidate>& candidates, juce::uint32 nowMs)
{
    LearnChoice choice;
    const PendingLearnCandidate* best = nullptr;
    for (const auto& candidate : candidates)
    {
        if (candidate.assignment.controller < 0)
            continue;
        // Such a CC may soon be joined by its other half, so it waits instead of winning at once.
        // The unsigned difference stays right when the millisecond counter wraps round to 0.
        if (candidate.assignment.inputType == Assignment::sevenBitCc && candidate.mayBeFourteenBitHalf
            && nowMs - candidate.timeMs <= heldCandidateAgeMs)
        {
            choice.held.push_back (candidate);
            continue;
        }
        // Priority ranks first, then having a target hint, then the later time. On a full tie the
        // earlier entry of the list stays.
        if (best == nullptr || candidate.priority > best->priority)
        {
            best = &candidate;
            continue;
        }
        if (candidate.priority < best->priority)
            continue;
        const auto hasHint = candidate.targetHint.trim().isNotEmpty();
        const auto bestHasHint = best->targetHint.trim().isNotEmpty();
        if (hasHint != bestHasHint)
        {
            if (hasHint)
                best = &candidate;
        }
        else if (candidate.timeMs > best->timeMs)
        {
            best = &candidate;
        }
    }

    // One settled candidate is enough to choose; the held ones are then dropped, so a half still
    // waiting cannot be learned after it.
    if (best != nullptr)
    {
        choice.outcome = LearnChoice::Outcome::chosen;
        choice.best = *best;
        choice.held.clear();
    }
    else if (! choice.held.empty())
    {
        // Nothing is chosen yet: the held candidates go back to the caller, and become eligible
        // once they are older than heldCandidateAgeMs.
        choice.outcome = LearnChoice::Outcome::held;
    }
    return choice;
}

// Tells whether a fuller reading should replace a CC learned a moment too early. `learned` is
// taken to be a 7-bit CC; its type is not looked at.
bool upgradesSevenBitLearn (const Assignment& learned, const Assignment& proposed) noexcept
{
    const auto a = normalise (proposed);
    if (a.inputType == Assignment::sevenBitCc)
        return false;
    // A binding learned for all channels (0) can be upgraded from any channel, one for a single
    // channel only from its own.
    const auto learnedChannel = juce::jmin (learned.channel, 16);
    if (learnedChannel != 0 && learnedChannel != juce::jmin (a.channel, 16))
        return false;
    // Either half may have been learned first: both CC 7 and CC 39 are upgraded by the pair 7/39.
    // An NRPN or RPN needs no such match, since its numbers are not CC numbers.
    if (a.inputType == Assignment::fourteenBitCc)
        return learned.controller == a.controller || learned.controller == a.controllerLsb;
    return true;
}

//==============================================================================
void coalesceEvents (std::vector<PendingEvent>& events)
{
    // Only the newest event of each control survives, in the order of these last events: A=1, B=5,
    // A=2 leaves B=5, A=2.
    if (events.size() < 2)
        return;
    const auto sameControl = [] (const PendingEvent& a, const PendingEvent& b)
    {
        return a.inputType == b.inputType && a.channel == b.channel && a.controller == b.controller
               && (a.inputType == Assignment::sevenBitCc || a.controllerLsb == b.controllerLsb);
    };
    std::vector<PendingEvent> kept;
    kept.reserve (events.size());
    for (size_t i = 0; i < events.size(); ++i)
    {
        auto later = false;
        for (size_t j = i + 1; j < events.size() && ! later; ++j)
            later = sameControl (events[i], events[j]);
        // Moving the event out is harmless to the search, which only ever compares with entries
        // further on.
        if (! later)
            kept.push_back (std::move (events[i]));
    }
    events = std::move (kept);
}

double getEventFraction (const PendingEvent& event) noexcept
{
    // Each type is scaled by its own maximum so that both reach exactly 1.0. A 7-bit CC is read
    // from dataMsb, not from value: 64 gives 64 / 127, about 0.504.
    const auto fraction = event.inputType == Assignment::sevenBitCc
                              ? (double) juce::jlimit (0, 127, event.dataMsb) / 127.0
                              : (double) juce::jlimit (0, 16383, event.value) / 16383.0;
    return juce::jmin (1.0, fraction);
}

int getRawForFraction (int minimum, int maximum, double fraction) noexcept
{
    if (minimum >= maximum)
        return minimum;
    // Rounds to the nearest step, halves away from zero: 0.5 over 0..127 is 63.5 and gives 64. The
    // clamp that follows catches fractions outside 0..1.
    const auto raw = (int) std::lround ((double) minimum + fraction * (double) (maximum - minimum));
    return juce::jlimit (minimum, maximum, raw);
}

int getParameterRawForFraction (const A6ParameterInfo& info, double fraction) noexcept
{
    int raw = 0;
    const auto kind = static_cast<A6ParameterKind> (info.kind);
    if (kind == A6ParameterKind::toggle || kind == A6ParameterKind::latchedButton)
    {
        // For a 7-bit CC the switch point lies between 63 (about 0.496, off) and 64 (about 0.504,
        // on).
        raw = fraction >= 0.5 ? info.onRaw : info.offRaw;
    }
    else if (kind == A6ParameterKind::enumButtons && info.choiceCount > 0)
    {
        const auto count = juce::jmin (info.choiceCount, (int) info.choices.size());
        // The fraction picks a position in the row, not a raw value, so unevenly spaced raws still
        // get even shares around each choice: with 4 choices, 0.5 x 3 = 1.5 rounds to index 2.
        const auto choice = juce::jlimit (0, count - 1, (int) std::lround (fraction * (double) (count - 1)));
        raw = info.choices[(size_t) choice].raw;
    }
    else
    {
        raw = getRawForFraction (info.rawMin, info.rawMax, fraction);
    }
    return clampA6ParameterRaw (info, raw);
}
} // namespace A6MidiControl
