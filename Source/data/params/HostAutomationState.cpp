#include "data/params/HostAutomationState.h"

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

std::vector<int> rawValuesFromEditorState (const juce::var& document)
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
        values.push_back (named[row].value_or (defaultRaw (hostAutomationTargets[row])));
    return values;
}

juce::var withHostValuesForUnnamedRows (const juce::var& document, std::span<const int> hostRaws)
{
    auto* object = document.getDynamicObject();
    if (object == nullptr)
        return document;

    const auto named = namedByEditor (*object);
    auto* hostValues = new juce::DynamicObject();
    const juce::var hostValuesVar (hostValues);
    for (size_t row = 0; row < named.size() && row < hostRaws.size(); ++row)
        if (! named[row].has_value() && hostRaws[row] != defaultRaw (hostAutomationTargets[row]))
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
juce::var withRestoredValuesForUnnamedRows (const juce::var& document)
{
    auto* object = document.getDynamicObject();
    if (object == nullptr)
        return document;

    const auto named = namedByEditor (*object);
    const auto restored = rawValuesFromEditorState (document);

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
