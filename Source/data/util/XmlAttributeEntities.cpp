/*
 * Estimates how much walking the entity references in attribute values will cost, in one pass that
 * builds no tree. The scan jumps from '<' to '<', skips comments, CDATA, instructions,
 * declarations and closing tags whole, and looks for quoted values only in start tags. The total
 * is then held against the caller's limit.
 */
#include "data/util/XmlAttributeEntities.h"

#include <cstring>
#include <string_view>

namespace XmlTextCheck
{
juce::int64 attributeEntityWork (const char* utf8, size_t numBytes)
{
    const auto* zero = numBytes > 0 ? static_cast<const char*> (std::memchr (utf8, 0, numBytes)) : nullptr;
    const std::string_view text (utf8, zero != nullptr ? (size_t) (zero - utf8) : numBytes);
    const auto skipPast = [&text] (size_t from, std::string_view marker)
    {
        const auto found = text.find (marker, from);
        // An unclosed construct runs to the end of the text, which also ends the main loop.
        return found == std::string_view::npos ? text.size() : found + marker.size();
    };
    const auto startsAt = [&text] (size_t at, std::string_view marker) { return text.substr (at, marker.size()) == marker; };

    juce::int64 work = 0;
    for (auto i = text.find ('<'); i < text.size(); i = text.find ('<', i))
    {
        if (startsAt (i, "<!--"))
            i = skipPast (i + 4, "-->");
        else if (startsAt (i, "<![CDATA["))
            i = skipPast (i + 9, "]]>");
        else if (startsAt (i, "<?"))
            i = skipPast (i + 2, "?>");
        else if (startsAt (i, "</") || startsAt (i, "<!"))
            i = skipPast (i + 2, ">");
        else
        {
            // A start tag, to the first '>' outside a quoted value.
            ++i;
            // Index of the open value's first byte. In "xy&amp;&lt;" the references stand at
            // offsets 2 and 7, so the value adds 9.
            size_t valueStart = 0;
            for (char quote = 0; i < text.size(); ++i)
            {
                const auto c = text[i];
                if (quote == 0)
                {
                    // Tested only outside quotes, since a value may hold a '>' of its own.
                    if (c == '>')
                        break;
                    if (c == '"' || c == '\'')
                    {
                        quote = c;
                        valueStart = i + 1;
                    }
                }
                else if (c == quote)
                    quote = 0;
                else if (c == '&')
                    work += (juce::int64) (i - valueStart);
            }
        }
    }
    return work;
}

juce::String problemWithAttributeEntities (const char* utf8, size_t numBytes, juce::int64 workLimit)
{
    // Work equal to the limit still passes.
    if (attributeEntityWork (utf8, numBytes) <= workLimit)
        return {};
    return "its values hold more escaped characters (entity references) than can be read quickly";
}
} // namespace XmlTextCheck
