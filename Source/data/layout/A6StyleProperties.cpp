/*
 * Turns what a property set or a layout file holds into values the surface can act on. The two
 * normalisers compare a trimmed id with the known spellings and return a current one or an empty
 * string; the three readers look a property up by pointer, which tells a missing one from a stored
 * one.
 */
#include "data/layout/A6StyleProperties.h"

#include "data/util/JsonNumbers.h"

juce::String LayoutEditorStyleProperties::normaliseLedColorId (const juce::String& id)
{
    const auto trimmed = id.trim();
    for (const auto* known : {&ledColorGreen, &ledColorRed, &ledColorOrange, &ledColorWhite})
        if (trimmed == *known)
            return trimmed;
    return {};
}

juce::String LayoutEditorStyleProperties::normaliseButtonStyleId (const juce::String& id)
{
    const auto trimmed = id.trim();

    struct Alias
    {
        const juce::String* stored;
        const juce::String* current;
    };
    // Each stored spelling stands beside the id it becomes: "largeBlack" gives "blackRectangle",
    // while "flat" gives itself. Matching is case-sensitive, and a new style needs a row here or
    // it is dropped as unknown.
    const Alias aliases[] = {
        {&buttonStyleLightGrey, &buttonStyleLightGrey},
        {&buttonStyleBlack, &buttonStyleBlack},
        {&buttonStyleSmallBlack, &buttonStyleBlack},
        {&buttonStyleDarkGrey, &buttonStyleDarkGrey},
        {&buttonStyleSmallGrey, &buttonStyleDarkGrey},
        {&buttonStyleBlackRectangle, &buttonStyleBlackRectangle},
        {&buttonStyleLargeBlack, &buttonStyleBlackRectangle},
        {&buttonStyleGreyRectangle, &buttonStyleGreyRectangle},
        {&buttonStyleLargeGrey, &buttonStyleGreyRectangle},
        {&buttonStyleFlat, &buttonStyleFlat},
        {&buttonStyleTopBar, &buttonStyleTopBar},
        {&buttonStylePanel, &buttonStylePanel},
    };
    for (const auto& alias : aliases)
        if (trimmed == *alias.stored)
            return *alias.current;
    return {};
}

namespace A6StyleProperties
{
bool readFlag (const juce::NamedValueSet& properties, const juce::Identifier& id, bool whenMissing)
{
    // whenMissing applies only when the property is absent; a stored void value converts to false.
    if (const auto* value = properties.getVarPointer (id))
        return static_cast<bool> (*value);
    return whenMissing;
}

std::optional<int> readInt (const juce::NamedValueSet& properties, const juce::Identifier& id)
{
    if (const auto* value = properties.getVarPointer (id))
        return JsonNumbers::toInt (*value);
    return std::nullopt;
}

std::optional<double> readNumber (const juce::NamedValueSet& properties, const juce::Identifier& id)
{
    if (const auto* value = properties.getVarPointer (id))
        return JsonNumbers::toNumber (*value);
    return std::nullopt;
}
} // namespace A6StyleProperties
