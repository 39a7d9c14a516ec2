/*
 * Reads one raw value per host automation row out of an editor document and builds documents that
 * carry the host's values. A value can stand in three places: an entry of "parameters", a member
 * of targetValuesKey, or, by parameter id, a member of hostValuesKey. The first two are the
 * editor's own and win; host values fill the gaps, and rows still open take unnamedRaws or the
 * default. Vectors and spans are indexed by row of hostAutomationTargets. The functions that build
 * documents leave the given one unchanged and work on a shallow copy.
 */
#include "data/params/HostAutomationState.h"

#include "data/util/JsonNumbers.h"

#include <string>

namespace HostAutomationState
{
namespace
{
// Yields nothing for a value that does not convert to a number, so the row counts as unnamed
// instead of as zero.
std::optional<int> readRaw (const juce::var& value)
{
    if (const auto number = JsonNumbers::toNumber (value))
        return JsonNumbers::roundToSaturatedInt (*number);
    return std::nullopt;
}

// Each key feeds only its own kind of row, so a damaged document cannot move
// a value onto a row of the other kind.
std::vector<std::optional<int>> namedByEditor (juce::DynamicObject& document)
{
    // One slot per row, where an empty slot means that the editor does not name the row.
    std::vector<std::optional<int>> values ((size_t) hostAutomationTargetCount);

    if (const auto* parameters = document.getProperty ("parameters").getArray())
    {
        static const juce::Identifier idKey ("id"), rawValueKey ("rawValue");
        for (const auto& entry : *parameters)
        {
            const auto* object = entry.getDynamicObject();
            if (object == nullptr)
                continue;
            const auto row = HostAutomation::findRowForTarget (object->getProperty (idKey).toString());
            // The row test guards the index, as an unknown id gives -1. When an id occurs twice
            // the later readable value wins; an unreadable one leaves the earlier in place.
            if (row >= 0 && isParameterTableRow (hostAutomationTargets[(size_t) row]))
                if (const auto raw = readRaw (object->getProperty (rawValueKey)))
                    values[(size_t) row] = raw;
        }
    }

    if (auto* targets = document.getProperty (targetValuesKey).getDynamicObject())
        for (const auto& property : targets->getProperties())
        {
            const auto row = HostAutomation::findRowForTarget (property.name.toString());
            if (row >= 0 && ! isParameterTableRow (hostAutomationTargets[(size_t) row]))
                if (const auto raw = readRaw (property.value))
                    values[(size_t) row] = raw;
        }
    return values;
}
} // namespace

bool isParameterTableRow (const HostAutomationTarget& row)
{
    // Target ids starting with "__" lie outside the parameter table and are stored under
    // targetValuesKey; the rest are stored as entries of "parameters".
    return ! juce::String (row.targetId).startsWith ("__");
}

int defaultRaw (const HostAutomationTarget& row)
{
    // Sent through the host's scale and back, so the result is a value the host parameter can
    // hold. A choice row with raws 0, 800 and 1600 and a default of 790 gives choice 1, host value
    // 0.5 and raw 800.
    return HostAutomation::rawFromHostValue (row, HostAutomation::hostValueFromRaw (row, row.defaultValue));
}

std::vector<std::optional<int>> rawValuesNamedByEditor (const juce::var& document)
{
    if (auto* object = document.getDynamicObject())
        return namedByEditor (*object);
    // Still one slot per row, all empty, so callers can index it without a size check.
    // rawValuesFromEditorState returns an empty vector in this case.
    return std::vector<std::optional<int>> ((size_t) hostAutomationTargetCount);
}

namespace
{
int unnamedRaw (size_t row, std::span<const int> unnamedRaws)
{
    // unnamedRaws may be shorter than the table or empty; rows past its end use their default.
    return row < unnamedRaws.size() ? unnamedRaws[row] : defaultRaw (hostAutomationTargets[row]);
}

// A shallow copy: documents are never changed once built, so the copy may
// share its members with the original.
juce::DynamicObject* copyMembers (juce::DynamicObject& original, juce::var& holder)
{
    // The holder owns the new object by reference count. The returned pointer is a plain view of
    // it, valid while a var still holds the object.
    auto* copy = new juce::DynamicObject();
    holder = juce::var (copy);
    for (const auto& property : original.getProperties())
        copy->setProperty (property.name, property.value);
    return copy;
}

// A new object holding the members of the document's object member `key`
// (none when it has no such object).
juce::var copyOfObjectMember (juce::DynamicObject& document, const juce::Identifier& key)
{
    // Returns an object even when the member is missing, so callers can set properties without a
    // null test.
    juce::var copy (new juce::DynamicObject());
    if (auto* existing = document.getProperty (key).getDynamicObject())
        for (const auto& property : existing->getProperties())
            copy.getDynamicObject()->setProperty (property.name, property.value);
    return copy;
}

// A document made from another by changing its values: a shallow copy of the
// original (with none, a document of "schema" and "version" alone) whose
// "parameters" and "targetValues" are copies of their own, changed here and
// put in place by finish().
struct DerivedDocument
{
    explicit DerivedDocument (juce::DynamicObject* original)
    {
        if (original != nullptr)
            copy = copyMembers (*original, result);
        else
        {
            copy = new juce::DynamicObject();
            result = juce::var (copy);
            copy->setProperty ("schema", documentSchema);
            copy->setProperty ("version", documentVersion);
        }
        // Copying the array gives a list of its own, but the entry objects in it are still shared
        // with the original. Change an entry by putting a new object in its place.
        if (const auto* existing = copy->getProperty ("parameters").getArray())
            parameters = *existing;
        targetValuesVar = copyOfObjectMember (*copy, targetValuesKey);
    }

    juce::DynamicObject& targetValues() { return *targetValuesVar.getDynamicObject(); }

    juce::var finish()
    {
        // Both members are written even when empty. Changes made to parameters after this call do
        // not reach the result.
        copy->setProperty ("parameters", parameters);
        copy->setProperty (targetValuesKey, targetValuesVar);
        return result;
    }

    juce::var result;
    // Points into the object that result owns.
    juce::DynamicObject* copy = nullptr;
    juce::Array<juce::var> parameters;
    juce::var targetValuesVar;
};
} // namespace

std::vector<int> rawValuesFromEditorState (const juce::var& document, std::span<const int> unnamedRaws)
{
    auto* object = document.getDynamicObject();
    if (object == nullptr)
        return {};

    auto named = namedByEditor (*object);
    // Fills just the rows that the editor's keys left empty, so a host value cannot replace an
    // edited one.
    if (auto* hostValues = object->getProperty (hostValuesKey).getDynamicObject())
        for (const auto& property : hostValues->getProperties())
        {
            const auto row = HostAutomation::findRowForParameterId (property.name.toString());
            if (row >= 0 && ! named[(size_t) row].has_value())
                named[(size_t) row] = readRaw (property.value);
        }

    std::vector<int> values;
    values.reserve (named.size());
    for (size_t row = 0; row < named.size(); ++row)
        values.push_back (named[row].value_or (unnamedRaw (row, unnamedRaws)));
    return values;
}

// Records the host's value for rows the editor does not name, and only where it differs from the
// fallback. With a fallback of 64, a host value of 64 is left out and 70 is stored. Reading the
// document back gives the same values only with the same unnamedRaws, since omitted rows take
// whatever fallback the reader passes.
juce::var withHostValuesForUnnamedRows (const juce::var& document, std::span<const int> hostRaws,
                                       std::span<const int> unnamedRaws)
{
    auto* object = document.getDynamicObject();
    if (object == nullptr)
        return document;

    const auto named = namedByEditor (*object);
    // Built anew, so host values already in the document are replaced and not merged.
    auto* hostValues = new juce::DynamicObject();
    const juce::var hostValuesVar (hostValues);
    for (size_t row = 0; row < named.size() && row < hostRaws.size(); ++row)
        if (! named[row].has_value() && hostRaws[row] != unnamedRaw (row, unnamedRaws))
            hostValues->setProperty (hostAutomationTargets[row].parameterId, hostRaws[row]);

    juce::var result;
    auto* copy = copyMembers (*object, result);
    if (hostValues->getProperties().isEmpty())
        copy->removeProperty (hostValuesKey);
    else
        copy->setProperty (hostValuesKey, hostValuesVar);
    return result;
}

// Writes the host's values under the editor's keys, but just for rows where the document disagrees
// with the host. Without an object as document a new one is made that names each row given.
juce::var withHostRaws (const juce::var& document, std::span<const int> hostRaws, std::span<const int> unnamedRaws)
{
    auto* object = document.getDynamicObject();
    const auto given = object != nullptr ? rawValuesFromEditorState (document, unnamedRaws) : std::vector<int>();
    // The comparison is made in values the host can hold. On a choice row with raws 0 and 800 a
    // document value of 790 becomes 800; a host value of 800 then counts as equal, and the
    // document keeps its 790.
    const auto asTheHostHoldsIt = [] (const HostAutomationTarget& row, int raw)
    { return HostAutomation::rawFromHostValue (row, HostAutomation::hostValueFromRaw (row, raw)); };

    std::vector<size_t> rows;
    // The null test must come first: given is empty without a document and must not be indexed.
    for (size_t row = 0; row < hostRaws.size() && row < (size_t) hostAutomationTargetCount; ++row)
        if (object == nullptr || asTheHostHoldsIt (hostAutomationTargets[row], given[row]) != hostRaws[row])
            rows.push_back (row);
    if (rows.empty())
        return document;

    DerivedDocument derived (object);
    auto& parameters = derived.parameters;
    const auto hostValuesVar = copyOfObjectMember (*derived.copy, hostValuesKey);
    auto* hostValues = hostValuesVar.getDynamicObject();

    static const juce::Identifier idKey ("id"), rawValueKey ("rawValue");
    for (const auto row : rows)
    {
        const auto& target = hostAutomationTargets[row];
        // The row is about to be named by the editor's keys, so its old host value would be a
        // stale leftover.
        hostValues->removeProperty (target.parameterId);
        if (! isParameterTableRow (target))
        {
            derived.targetValues().setProperty (target.targetId, hostRaws[row]);
            continue;
        }
        // A new object replaces the old entry, because the old one is shared with the original
        // document.
        auto* entry = new juce::DynamicObject();
        const juce::var entryVar (entry);
        // The last entry of an id is the one a reader takes.
        auto index = -1;
        for (int i = parameters.size(); --i >= 0 && index < 0;)
            if (const auto* old = parameters.getReference (i).getDynamicObject();
                old != nullptr && old->getProperty (idKey).toString() == target.targetId)
                index = i;
        // Carries over the entry's other members; id and raw value are then set on top.
        if (index >= 0)
            for (const auto& property : parameters.getReference (index).getDynamicObject()->getProperties())
                entry->setProperty (property.name, property.value);
        entry->setProperty (idKey, target.targetId);
        entry->setProperty (rawValueKey, hostRaws[row]);
        if (index >= 0)
            parameters.set (index, entryVar);
        else
            parameters.add (entryVar);
    }

    if (hostValues->getProperties().isEmpty())
        derived.copy->removeProperty (hostValuesKey);
    else
        derived.copy->setProperty (hostValuesKey, hostValuesVar);
    return derived.finish();
}

// Moves the values of unnamed rows, from hostValuesKey or the fallback, under the editor's own
// keys, so that a later read no longer depends on unnamedRaws for them. Rows already named keep
// their entries, and hostValuesKey stays in the copy, where the editor's keys outrank it.
juce::var withRestoredValuesForUnnamedRows (const juce::var& document, std::span<const int> unnamedRaws)
{
    auto* object = document.getDynamicObject();
    if (object == nullptr)
        return document;

    // Both vectors hold one element per row here, since the document is known to be an object.
    const auto named = namedByEditor (*object);
    const auto restored = rawValuesFromEditorState (document, unnamedRaws);

    DerivedDocument derived (object);
    static const juce::Identifier idKey ("id"), rawValueKey ("rawValue");
    for (size_t row = 0; row < named.size(); ++row)
    {
        if (named[row].has_value())
            continue;
        const auto& target = hostAutomationTargets[row];
        if (isParameterTableRow (target))
        {
            auto* entry = new juce::DynamicObject();
            entry->setProperty (idKey, juce::String (target.targetId));
            entry->setProperty (rawValueKey, restored[row]);
            // Appending is enough even if an unreadable entry of the same id exists, because the
            // later readable value wins when the document is read.
            derived.parameters.add (juce::var (entry));
        }
        else
        {
            derived.targetValues().setProperty (target.targetId, restored[row]);
        }
    }
    return derived.finish();
}
} // namespace HostAutomationState
