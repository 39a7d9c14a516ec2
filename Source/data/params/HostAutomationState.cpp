#include "data/params/HostAutomationState.h"

#include "data/control/A6MidiControlTargets.h"
#include "data/effects/A6DigitalEffects.h"
#include "data/util/JsonNumbers.h"

#include <string>

namespace HostAutomationState
{
namespace
{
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
    return ! juce::String (row.targetId).startsWith ("__");
}

int defaultRaw (const HostAutomationTarget& row)
{
    return HostAutomation::rawFromHostValue (row, HostAutomation::hostValueFromRaw (row, row.defaultValue));
}

std::vector<std::optional<int>> rawValuesNamedByEditor (const juce::var& document)
{
    if (auto* object = document.getDynamicObject())
        return namedByEditor (*object);
    return std::vector<std::optional<int>> ((size_t) hostAutomationTargetCount);
}

namespace
{
int unnamedRaw (size_t row, std::span<const int> unnamedRaws)
{
    return row < unnamedRaws.size() ? unnamedRaws[row] : defaultRaw (hostAutomationTargets[row]);
}
} // namespace

std::vector<int> rawValuesFromEditorState (const juce::var& document, std::span<const int> unnamedRaws)
{
    auto* object = document.getDynamicObject();
    if (object == nullptr)
        return {};

    auto named = namedByEditor (*object);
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

juce::var withHostValuesForUnnamedRows (const juce::var& document, std::span<const int> hostRaws,
                                       std::span<const int> unnamedRaws)
{
    auto* object = document.getDynamicObject();
    if (object == nullptr)
        return document;

    const auto named = namedByEditor (*object);
    auto* hostValues = new juce::DynamicObject();
    const juce::var hostValuesVar (hostValues);
    for (size_t row = 0; row < named.size() && row < hostRaws.size(); ++row)
        if (! named[row].has_value() && hostRaws[row] != unnamedRaw (row, unnamedRaws))
            hostValues->setProperty (hostAutomationTargets[row].parameterId, hostRaws[row]);

    // A shallow copy: documents are never changed once built, so the copy may
    // share its members with the original.
    auto* copy = new juce::DynamicObject();
    const juce::var result (copy);
    for (const auto& property : object->getProperties())
        copy->setProperty (property.name, property.value);
    if (hostValues->getProperties().isEmpty())
        copy->removeProperty (hostValuesKey);
    else
        copy->setProperty (hostValuesKey, hostValuesVar);
    return result;
}

namespace
{
// The digital effect the host's raw values select: a grid cell's raw value
// is held as that effect holds it, so a document value is compared with the
// host's under the same effect.
int selectedEffectIn (std::span<const int> hostRaws)
{
    static const auto effectRow = HostAutomation::findRowForTarget (
        A6MidiControlTargets::getMidiControlInterfaceTargetId (A6DigitalEffects::selectionNrpn));
    if (! juce::isPositiveAndBelow (effectRow, (int) hostRaws.size()))
        return 0;
    const auto& row = hostAutomationTargets[(size_t) effectRow];
    return HostAutomation::selectedEffectForHostValue (HostAutomation::hostValueFromRaw (row, hostRaws[(size_t) effectRow]));
}
} // namespace

juce::var withHostRaws (const juce::var& document, std::span<const int> hostRaws, std::span<const int> unnamedRaws)
{
    auto* object = document.getDynamicObject();
    const auto given = object != nullptr ? rawValuesFromEditorState (document, unnamedRaws) : std::vector<int>();
    const auto effect = selectedEffectIn (hostRaws);
    const auto asTheHostHoldsIt = [effect] (const HostAutomationTarget& row, int raw)
    { return HostAutomation::rawFromHostValue (row, HostAutomation::hostValueFromRaw (row, raw), effect); };

    std::vector<size_t> rows;
    for (size_t row = 0; row < hostRaws.size() && row < (size_t) hostAutomationTargetCount; ++row)
        if (object == nullptr || asTheHostHoldsIt (hostAutomationTargets[row], given[row]) != hostRaws[row])
            rows.push_back (row);
    if (rows.empty())
        return document;

    // Members are never changed once built: changed ones are replaced, the
    // rest shared with the original.
    auto* copy = new juce::DynamicObject();
    const juce::var result (copy);
    if (object != nullptr)
        for (const auto& property : object->getProperties())
            copy->setProperty (property.name, property.value);
    else
    {
        copy->setProperty ("schema", documentSchema);
        copy->setProperty ("version", documentVersion);
    }

    static const juce::Identifier idKey ("id"), rawValueKey ("rawValue");
    juce::Array<juce::var> parameters;
    if (const auto* existing = copy->getProperty ("parameters").getArray())
        parameters = *existing;
    auto* targetValues = new juce::DynamicObject();
    const juce::var targetValuesVar (targetValues);
    if (auto* existing = copy->getProperty (targetValuesKey).getDynamicObject())
        for (const auto& property : existing->getProperties())
            targetValues->setProperty (property.name, property.value);
    auto* hostValues = new juce::DynamicObject();
    const juce::var hostValuesVar (hostValues);
    if (auto* existing = copy->getProperty (hostValuesKey).getDynamicObject())
        for (const auto& property : existing->getProperties())
            hostValues->setProperty (property.name, property.value);

    for (const auto row : rows)
    {
        const auto& target = hostAutomationTargets[row];
        hostValues->removeProperty (target.parameterId);
        if (! isParameterTableRow (target))
        {
            targetValues->setProperty (target.targetId, hostRaws[row]);
            continue;
        }
        auto* entry = new juce::DynamicObject();
        const juce::var entryVar (entry);
        // The last entry of an id is the one a reader takes.
        auto index = -1;
        for (int i = parameters.size(); --i >= 0 && index < 0;)
            if (const auto* old = parameters.getReference (i).getDynamicObject();
                old != nullptr && old->getProperty (idKey).toString() == target.targetId)
                index = i;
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

    copy->setProperty ("parameters", parameters);
    copy->setProperty (targetValuesKey, targetValuesVar);
    if (hostValues->getProperties().isEmpty())
        copy->removeProperty (hostValuesKey);
    else
        copy->setProperty (hostValuesKey, hostValuesVar);
    return result;
}

juce::var withRestoredValuesForUnnamedRows (const juce::var& document, std::span<const int> unnamedRaws)
{
    auto* object = document.getDynamicObject();
    if (object == nullptr)
        return document;

    const auto named = namedByEditor (*object);
    const auto restored = rawValuesFromEditorState (document, unnamedRaws);

    juce::Array<juce::var> parameters;
    if (const auto* given = object->getProperty ("parameters").getArray())
        parameters = *given;
    auto* targets = new juce::DynamicObject();
    const juce::var targetsVar (targets);
    if (auto* given = object->getProperty (targetValuesKey).getDynamicObject())
        for (const auto& property : given->getProperties())
            targets->setProperty (property.name, property.value);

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
            parameters.add (juce::var (entry));
        }
        else
        {
            targets->setProperty (target.targetId, restored[row]);
        }
    }

    // A shallow copy: documents are never changed once built.
    auto* copy = new juce::DynamicObject();
    const juce::var result (copy);
    for (const auto& property : object->getProperties())
        copy->setProperty (property.name, property.value);
    copy->setProperty ("parameters", parameters);
    copy->setProperty (targetValuesKey, targetsVar);
    return result;
}
} // namespace HostAutomationState
