#include "data/util/A6LogText.h"

#include "data/util/Utf8Check.h"

#include <cstring>

namespace A6LogText
{
Trim trim (const juce::String& wholeText)
{
    const auto length = wholeText.length();
    if (length <= trimThreshold)
        return { std::nullopt, length };

    const auto start = length < keptTail + 1 ? 0 : length - keptTail;

    // One pass over the UTF-8 text: indexing a juce::String by character
    // would walk it from the start for every step.
    auto cursor = wholeText.getCharPointer();
    cursor += start;
    auto cut = start;
    for (auto index = start; index < length; ++index, ++cursor)
    {
        if (*cursor == '\n')
        {
            cut = index + 1;
            break;
        }
    }
    if (cut >= length)
        cut = start;

    auto kept = juce::String (discardedMarker) + wholeText.substring (cut);
    const auto keptLength = kept.length();
    return { std::move (kept), keptLength };
}

juce::String shownPath (const juce::File& file)
{
    const auto* bytes = file.getFullPathName().toRawUTF8();
    return juce::String::fromUTF8 (Utf8Check::withReplacementCharacters (bytes, std::strlen (bytes)).c_str());
}
} // namespace A6LogText
