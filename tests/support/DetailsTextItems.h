#pragma once

#include <juce_core/juce_core.h>

#include <cstring>
#include <optional>
#include <vector>

// Splits a details text into its items the way the details screen reads it: "NAME:" and
// "VALUE:" stand alone with their content on the next line (VALUE with a raw-value line
// below), every other item is "KEY: content", and items are separated by blank lines.
// Nothing comes back when the text breaks that layout.
namespace DetailsTextItems
{
struct Item
{
    juce::String key;
    juce::String content;
    juce::String rawValueLine; // VALUE only
};

struct Parsed
{
    std::vector<Item> items;
    bool endsWithBlankLine = false;

    juce::StringArray keys() const
    {
        juce::StringArray result;
        for (const auto& item : items)
            result.add (item.key);
        return result;
    }

    const Item* find (const juce::String& key) const
    {
        for (const auto& item : items)
            if (item.key == key)
                return &item;
        return nullptr;
    }
};

inline std::optional<Parsed> parse (const juce::String& text)
{
    Parsed parsed;
    int position = 0;
    const auto length = text.length();

    // Reads up to the next occurrence of `separator` (or the end of the text).
    const auto readUpTo = [&] (const char* separator, bool& foundSeparator)
    {
        const auto end = text.indexOf (position, separator);
        foundSeparator = end >= 0;
        const auto stop = foundSeparator ? end : length;
        auto piece = text.substring (position, stop);
        position = foundSeparator ? stop + static_cast<int> (std::strlen (separator)) : length;
        return piece;
    };

    while (position < length)
    {
        Item item;
        bool separated = false;
        if (text.substring (position).startsWith ("NAME:\n"))
        {
            position += 6;
            item.key = "NAME";
            item.content = readUpTo ("\n\n", separated);
        }
        else if (text.substring (position).startsWith ("VALUE:\n"))
        {
            position += 7;
            item.key = "VALUE";
            bool lineEnded = false;
            item.content = readUpTo ("\n", lineEnded); // may be empty
            if (! lineEnded)
                return std::nullopt;
            item.rawValueLine = readUpTo ("\n\n", separated);
            if (! item.rawValueLine.startsWith ("RAW VALUE: "))
                return std::nullopt;
        }
        else
        {
            const auto piece = readUpTo ("\n\n", separated);
            const auto colon = piece.indexOf (": ");
            if (colon <= 0 || piece.contains ("\n"))
                return std::nullopt;
            item.key = piece.substring (0, colon);
            item.content = piece.substring (colon + 2);
        }
        if (item.key != item.key.toUpperCase())
            return std::nullopt;
        parsed.items.push_back (item);
        parsed.endsWithBlankLine = separated;
    }
    return parsed;
}
} // namespace DetailsTextItems
