#include "data/util/XmlTextCheck.h"

#include "data/util/Utf8Check.h"

#include <cstring>
#include <string_view>

namespace XmlTextCheck
{
namespace
{
// Where `marker` next starts at or after `from`; the end when it does not.
size_t findFrom (std::string_view text, size_t from, std::string_view marker)
{
    const auto found = text.find (marker, from);
    return found == std::string_view::npos ? text.size() : found;
}
} // namespace

juce::String problemWith (const char* utf8, size_t numBytes, int nestingLimit)
{
    // The parser reads up to a zero byte; so does the scan. An empty file's
    // bytes may have no address at all.
    const auto* zero = numBytes > 0 ? static_cast<const char*> (std::memchr (utf8, 0, numBytes)) : nullptr;
    const std::string_view text (utf8, zero != nullptr ? (size_t) (zero - utf8) : numBytes);
    const auto startsAt = [&text] (size_t at, std::string_view marker) { return text.substr (at, marker.size()) == marker; };

    int depth = 0;
    for (size_t i = findFrom (text, 0, "<"); i < text.size(); i = findFrom (text, i, "<"))
    {
        if (startsAt (i, "<!--"))
        {
            i = findFrom (text, i + 4, "-->") + 3;
            continue;
        }
        if (startsAt (i, "<![CDATA["))
        {
            i = findFrom (text, i + 9, "]]>") + 3;
            continue;
        }
        if (startsAt (i, "<!"))
            return "the XML holds a document type declaration at byte " + juce::String ((juce::int64) i);
        if (startsAt (i, "<?"))
        {
            i = findFrom (text, i + 2, "?>") + 2;
            continue;
        }
        if (startsAt (i, "</"))
        {
            // Any closing tag ends the element the parser is in, whatever its name.
            depth = juce::jmax (0, depth - 1);
            i = findFrom (text, i + 2, ">") + 1;
            continue;
        }

        // A start tag: its end is the first '>' outside a quoted attribute value.
        auto end = i + 1;
        for (char quote = 0; end < text.size(); ++end)
        {
            const auto c = text[end];
            if (quote != 0)
                quote = c == quote ? 0 : quote;
            else if (c == '"' || c == '\'')
                quote = c;
            else if (c == '>')
                break;
        }
        const auto selfClosing = end < text.size() && text[end - 1] == '/';
        if (! selfClosing && ++depth > nestingLimit)
            return "the XML is nested more than " + juce::String (nestingLimit) + " elements deep";
        i = end + 1;
    }
    return {};
}

juce::String problemWithBytes (const char* bytes, size_t numBytes, int nestingLimit)
{
    if (const auto wrong = Utf8Check::firstProblem (bytes, numBytes))
        return juce::String ("the text is not valid UTF-8 (") + wrong->what + " at byte "
               + juce::String ((juce::int64) wrong->at) + ")";
    return problemWith (bytes, numBytes, nestingLimit);
}
} // namespace XmlTextCheck
