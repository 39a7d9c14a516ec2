#include "data/util/XmlTextCheck.h"

#include "data/util/Utf8Check.h"

#include <cstring>
#include <limits>
#include <string_view>

namespace XmlTextCheck
{
namespace
{
constexpr auto npos = std::string_view::npos;

// White space as the parser skips it, within ASCII. It also skips what the
// locale calls white space beyond ASCII; the scan takes such a character
// for text, which is refused wherever only white space may stand.
bool isSpace (char c) { return c == ' ' || (c >= 9 && c <= 13); }

// The ASCII characters the parser takes into a name. It takes letters and
// digits beyond ASCII too, as the locale has them: the scan refuses those.
bool isNameCharacter (char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-'
           || c == '.' || c == ':';
}

int digitValue (char c, bool hex)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (hex && c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (hex && c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// One pass over the text, reading it as JUCE's XmlDocument does and taking
// only what that reading takes one way. Each step returns where the next
// starts, or npos where the scan ends: at the end of the text or of the root
// element (the parser reads no further; `problem` stays empty), or at
// something refused (`problem` says what).
class Scan
{
public:
    Scan (std::string_view textToScan, int limit, juce::int64 workLimit)
        : text (textToScan), nestingLimit (limit), entityWorkLimit (workLimit)
    {
    }

    juce::String problem()
    {
        auto at = beforeRoot (startsAt (0, "\xef\xbb\xbf") ? 3 : 0);
        if (at != npos)
            at = startTag (at);
        while (at != npos && depth > 0)
            at = contentItem (at);
        return found;
    }

    juce::int64 attributeEntityWork() const noexcept { return entityWork; }

private:
    const std::string_view text;
    const int nestingLimit;
    const juce::int64 entityWorkLimit;
    // The bytes the parser walks to append the references in attribute values.
    juce::int64 entityWork = 0;
    // Elements open, each a level of the parser's recursion.
    int depth = 0;
    // A processing instruction was the last thing in the content but white
    // space and comments: the parser loops for ever if text follows (it
    // skips the instruction to look for a tag, finds text, steps back to
    // read the text, and stops at the instruction's '<' without moving).
    bool afterInstruction = false;
    juce::String found;

    bool startsAt (size_t at, std::string_view marker) const { return text.substr (at, marker.size()) == marker; }

    bool startsTag (size_t at) const
    {
        return at + 1 < text.size() && text[at] == '<' && isNameCharacter (text[at + 1]);
    }

    size_t refuse (const char* what, size_t at)
    {
        found = juce::String ("the XML holds ") + what + " at byte " + juce::String ((juce::int64) at);
        return npos;
    }

    size_t skipSpace (size_t at) const
    {
        while (at < text.size() && isSpace (text[at]))
            ++at;
        return at;
    }

    size_t skipName (size_t at) const
    {
        while (at < text.size() && isNameCharacter (text[at]))
            ++at;
        return at;
    }

    // Past the first `marker` at or after `from`; a construct left open ends
    // the text for the parser too.
    size_t skipPast (size_t from, std::string_view marker) const
    {
        const auto end = text.find (marker, from);
        return end == npos ? npos : end + marker.size();
    }

    // '<' that is neither a tag the parser reads nor what it skips.
    size_t refuseMarkup (size_t at)
    {
        if (startsAt (at, "<!DOCTYPE"))
            return refuse ("a document type declaration", at);
        return refuse (startsAt (at, "<!") ? "a declaration" : "a '<' that starts no element", at);
    }

    // The parser skips white space, comments and processing instructions
    // before the root element; anything else but the root's start tag
    // leaves it without an element, or (a document type) with entities.
    size_t beforeRoot (size_t at)
    {
        for (;;)
        {
            at = skipSpace (at);
            if (at >= text.size() || startsTag (at))
                return at < text.size() ? at : npos;
            if (startsAt (at, "<!--"))
                at = skipPast (at + 4, "-->");
            else if (startsAt (at, "<?"))
                at = skipPast (at + 2, "?>");
            else if (text[at] == '<')
                return refuseMarkup (at);
            else
                return refuse ("text before its root element", at);
            if (at == npos)
                return npos;
        }
    }

    // The parser skips comments and processing instructions wherever it
    // skips white space, between a tag's name and attributes too, and it
    // reads anything up to a quote as a value once it has found '=': in a
    // tag only names, white space and quoted values are taken.
    size_t startTag (size_t at)
    {
        // Cut short, the tag is the parser's to report.
        const auto refuseInTag = [this] (size_t i)
        { return i >= text.size() ? npos : refuse (text[i] == '<' ? "markup inside a tag" : "a malformed tag", i); };

        for (auto i = skipName (at + 1);;)
        {
            i = skipSpace (i);
            if (i >= text.size())
                return npos;
            if (text[i] == '>')
            {
                if (++depth <= nestingLimit)
                    return i + 1;
                found = "the XML is nested more than " + juce::String (nestingLimit) + " elements deep";
                return npos;
            }
            if (startsAt (i, "/>"))
                return i + 2;
            if (! isNameCharacter (text[i]))
                return refuseInTag (i + (text[i] == '/' ? 1 : 0));

            i = skipSpace (skipName (i));
            if (i >= text.size() || text[i] != '=')
                return refuseInTag (i);
            i = skipSpace (i + 1);
            if (i >= text.size() || (text[i] != '"' && text[i] != '\''))
                return refuseInTag (i);
            if ((i = quotedValue (i)) == npos)
                return npos;
        }
    }

    // The parser appends each reference in a value with a walk over the
    // whole value read so far: a value of many references costs the square
    // of its length, counted here as the bytes of the value before each one.
    size_t quotedValue (size_t at)
    {
        const char stops[] { text[at], '&', 0 };
        for (auto i = at + 1;;)
        {
            const auto stop = text.find_first_of (stops, i);
            if (stop == npos)
                return npos;
            if (text[stop] != '&')
                return stop + 1;
            entityWork += (juce::int64) (stop - (at + 1));
            if (entityWork > entityWorkLimit)
            {
                found = "its values hold more escaped characters (entity references) than can be read quickly";
                return npos;
            }
            if ((i = reference (stop)) == npos)
                return npos;
        }
    }

    // The parser reads an unknown name up to the next ';' (anywhere in the
    // text) and parses it as markup when it starts with '<'; a character
    // reference that is not digits up to ';' swallows the character that
    // stops it, or reads on past the end of the text.
    size_t reference (size_t at)
    {
        const auto startsAtIgnoringCase = [this] (size_t i, std::string_view name)
        {
            if (text.size() - i < name.size())
                return false;
            for (size_t k = 0; k < name.size(); ++k)
            {
                const auto c = text[i + k];
                if ((c >= 'A' && c <= 'Z' ? (char) (c - 'A' + 'a') : c) != name[k])
                    return false;
            }
            return true;
        };
        for (const std::string_view name : { "amp;", "lt;", "gt;", "quot;", "apos;" })
            if (startsAtIgnoringCase (at + 1, name))
                return at + 1 + name.size();

        if (startsAt (at, "&#"))
        {
            auto i = at + 2;
            const auto hex = i < text.size() && (text[i] == 'x' || text[i] == 'X');
            i += hex ? 1 : 0;
            // No more digits than the parser reads before it gives up.
            const auto first = i;
            const size_t mostDigits = hex ? 8 : 12;
            while (i < text.size() && i - first < mostDigits && digitValue (text[i], hex) >= 0)
                ++i;
            if (i > first && i < text.size() && text[i] == ';')
                return i + 1;
        }
        return refuse ("a '&' that starts no character reference", at);
    }

    // One thing inside an element: text up to a '<' or '&', then what that
    // starts.
    size_t contentItem (size_t at)
    {
        const auto next = text.find_first_of ("<&", at);
        const auto textEnd = next == npos ? text.size() : next;
        if (afterInstruction && skipSpace (at) < textEnd)
            return refuse ("text after a processing instruction", skipSpace (at));
        if (next == npos)
            return npos;
        if (text[next] == '&')
        {
            if (afterInstruction)
                return refuse ("text after a processing instruction", next);
            return reference (next);
        }

        if (startsAt (next, "<!--"))
            return skipPast (next + 4, "-->");
        if (startsAt (next, "<?"))
        {
            afterInstruction = true;
            return skipPast (next + 2, "?>");
        }
        afterInstruction = false;
        if (startsAt (next, "<![CDATA["))
            return skipPast (next + 9, "]]>");
        if (startsAt (next, "</"))
        {
            // Whatever its name, a closing tag ends the element the parser
            // is in; without a '>' it ends every open one.
            const auto end = text.find ('>', next + 2);
            --depth;
            return end == npos ? npos : end + 1;
        }
        if (startsTag (next))
            return startTag (next);
        return refuseMarkup (next);
    }
};
} // namespace

namespace
{
// The parser reads up to a zero byte; so does the scan. An empty file's
// bytes may have no address at all.
std::string_view upToZero (const char* utf8, size_t numBytes)
{
    const auto* zero = numBytes > 0 ? static_cast<const char*> (std::memchr (utf8, 0, numBytes)) : nullptr;
    return { utf8, zero != nullptr ? (size_t) (zero - utf8) : numBytes };
}
} // namespace

juce::String problemWith (const char* utf8, size_t numBytes, int nestingLimit, juce::int64 attributeEntityWorkLimit)
{
    return Scan (upToZero (utf8, numBytes), nestingLimit, attributeEntityWorkLimit).problem();
}

juce::String problemWithBytes (const char* bytes, size_t numBytes, int nestingLimit,
                               juce::int64 attributeEntityWorkLimit)
{
    if (const auto wrong = Utf8Check::firstProblem (bytes, numBytes))
        return juce::String ("the text is not valid UTF-8 (") + wrong->what + " at byte "
               + juce::String ((juce::int64) wrong->at) + ")";
    return problemWith (bytes, numBytes, nestingLimit, attributeEntityWorkLimit);
}

juce::int64 attributeEntityWork (const char* utf8, size_t numBytes)
{
    Scan scan (upToZero (utf8, numBytes), std::numeric_limits<int>::max(), noEntityWorkLimit);
    scan.problem();
    return scan.attributeEntityWork();
}

juce::String textToParse (const char* bytes, size_t numBytes)
{
    if (numBytes >= 3 && std::memcmp (bytes, "\xef\xbb\xbf", 3) == 0)
    {
        bytes += 3;
        numBytes -= 3;
    }
    return juce::String::fromUTF8 (bytes, (int) numBytes);
}
} // namespace XmlTextCheck
