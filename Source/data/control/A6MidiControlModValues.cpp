/*
 * Translates between one tab's stored routing and the raw number that a single control sends, in
 * both directions, and renders the same field as text. Writing takes the routing by value and
 * returns an updated copy, so the caller has to store the result; reading and text leave the
 * routing as it is. Nothing is kept between calls.
 */
#include "data/control/A6MidiControlModValues.h"

#include <tuple>

namespace A6MidiControlTargets
{
using Field = A6ModRouting::ControlField;

ModRouting applyRawToModField (const juce::String& tabName, Field field, int raw, ModRouting routing)
{
    // Enable tests the raw value before clamping, with the same outcome: -5 is off either way and
    // 5000 is on either way.
    const auto r = juce::jlimit (0, 4095, raw);
    switch (field)
    {
        case Field::enable:
            routing.enabled = raw > 0;
            break;
        case Field::source:
            std::tie (routing.sourceCategory, routing.sourceType) = A6ModRouting::getModSourceIdsForRawValue (tabName, r);
            break;
        case Field::destination:
            routing.destination = A6ModRouting::getModDestinationIdForRawValue (tabName, r);
            break;
        case Field::level:
            routing.level = A6ModRouting::getModLevelPercentForRawValue (r);
            break;
        case Field::offset:
            routing.offset = A6ModRouting::getModOffsetPercentForRawValue (r);
            break;
    }
    // The limits cover the whole routing, not just the field written, so a stored destination of 0
    // comes back as 1 even when only the level moved.
    routing.sourceCategory = juce::jmax (1, routing.sourceCategory);
    routing.sourceType = juce::jmax (1, routing.sourceType);
    routing.destination = juce::jmax (1, routing.destination);
    routing.level = juce::jlimit (-100.0, 100.0, routing.level);
    routing.offset = juce::jlimit (-100.0, 100.0, routing.offset);
    return routing;
}

std::optional<int> getModFieldRawValue (const juce::String& tabName, Field field, const ModRouting& routing)
{
    switch (field)
    {
        case Field::enable:
            return routing.enabled ? 1 : 0;
        case Field::source:
            return A6ModRouting::getModSourceRawValue (tabName, routing.sourceCategory, routing.sourceType);
        case Field::destination:
        {
            const auto raw = A6ModRouting::getModDestinationRawValue (tabName, routing.destination);
            // A negative raw value must not leave here as a number, since a caller would take it
            // for a control position.
            return raw >= 0 ? std::optional<int> (raw) : std::nullopt;
        }
        case Field::level:
            return A6ModRouting::getModLevelRawValue (routing.level);
        case Field::offset:
            return A6ModRouting::getModOffsetRawValue (routing.offset);
    }
    // Reached only when field holds none of the values handled above.
    return std::nullopt;
}

juce::String getModFieldValueText (const juce::String& tabName, Field field, const ModRouting& routing)
{
    switch (field)
    {
        case Field::enable:
            return routing.enabled ? "ON" : "OFF";
        case Field::source:
            return A6ModRouting::getModSourceText (routing.sourceCategory, routing.sourceType);
        case Field::destination:
            return A6ModRouting::getModDestinationTextForId (tabName, routing.destination);
        case Field::level:
            return juce::String (routing.level, 2);
        case Field::offset:
            return juce::String (routing.offset, 2);
    }
    return {};
}
} // namespace A6MidiControlTargets
