#include "data/util/OutsideXml.h"

#include "data/util/Utf8Check.h"
#include "data/util/XmlEscapes.h"

#include <cstring>

namespace OutsideXml
{
namespace
{
// No document type, declaration, comment or instruction is kept in the tree
// (each is passed over), no entity but the five of XML is known, and no
// character reference is read as anything but its character.
constexpr unsigned int parseOptions = pugi::parse_escapes | pugi::parse_cdata | pugi::parse_eol;

bool isWhitespace (char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Text JUCE's reader keeps: CDATA always, other text when it holds more than
// white space once its references are read.
bool isKeptText (const pugi::xml_node& node)
{
    if (node.type() == pugi::node_cdata)
        return true;
    if (node.type() != pugi::node_pcdata)
        return false;
    for (const auto* c = node.value(); *c != 0; ++c)
        if (! isWhitespace (*c))
            return true;
    return false;
}

// The next node after `node` in document order that stays inside `top`
// (nullptr-like when the walk is done), without recursion. `entered` says
// whether to step into `node`'s children first.
pugi::xml_node nextInside (const pugi::xml_node& top, pugi::xml_node node, bool entered, int& depth)
{
    if (entered && node.first_child())
    {
        ++depth;
        return node.first_child();
    }
    while (node != top)
    {
        if (node.next_sibling())
            return node.next_sibling();
        node = node.parent();
        --depth;
    }
    return {};
}

pugi::xml_node keptFrom (pugi::xml_node node)
{
    while (node && node.type() != pugi::node_element && ! isKeptText (node))
        node = node.next_sibling();
    return node;
}

juce::String describeResult (const pugi::xml_parse_result& result, size_t skipped)
{
    return "its XML does not parse (" + juce::String (result.description()).toLowerCase() + " at byte "
           + juce::String ((juce::int64) result.offset + (juce::int64) skipped) + ")";
}

// The first string of the tree (a name, a value, a text) that is not UTF-8:
// the text was, so a character reference made it.
bool holdsOnlyUnicode (const pugi::xml_node& root)
{
    const auto valid = [] (const pugi::char_t* text) { return ! Utf8Check::firstProblem (text, std::strlen (text)); };
    int depth = 0;
    for (auto node = root; node; node = nextInside (root, node, true, depth))
    {
        if (! valid (node.value()))
            return false;
        for (const auto& a : node.attributes())
            if (! valid (a.value()))
                return false;
    }
    return true;
}

} // namespace

std::unique_ptr<Document> parse (const void* bytes, size_t numBytes, int nestingLimit)
{
    auto document = std::make_unique<Document>();
    const auto refuse = [&document] (const juce::String& problem)
    {
        document->problem = problem;
        document->root = {};
        return std::move (document);
    };
    if (bytes == nullptr || numBytes == 0)
        return refuse ("it is empty");
    const auto* text = static_cast<const char*> (bytes);
    const size_t skipped = numBytes >= 3 && std::memcmp (text, "\xef\xbb\xbf", 3) == 0 ? 3 : 0;
    if (const auto wrong = Utf8Check::firstProblem (text, numBytes))
        return refuse (juce::String ("it is not valid UTF-8 (") + wrong->what + " at byte "
                       + juce::String ((juce::int64) wrong->at) + ")");
    if (const auto* zero = static_cast<const char*> (std::memchr (text, 0, numBytes)))
        return refuse ("it holds a zero byte at byte " + juce::String ((juce::int64) (zero - text)));

    const auto result = document->tree.load_buffer (text + skipped, numBytes - skipped, parseOptions, pugi::encoding_utf8);
    if (! result)
        return refuse (describeResult (result, skipped));

    pugi::xml_node root;
    for (const auto& node : document->tree.children())
    {
        if (node.type() != pugi::node_element)
            continue;
        if (root)
            return refuse ("it holds more than one root element");
        root = node;
    }
    if (! root)
        return refuse ("its XML does not parse (no document element found)");

    int depth = 1;
    for (auto node = root; node; node = nextInside (root, node, true, depth))
        if (node.type() == pugi::node_element && depth > nestingLimit)
            return refuse ("it is nested more than " + juce::String (nestingLimit) + " elements deep");
    if (! holdsOnlyUnicode (root))
        return refuse ("a character reference in it names no Unicode character");

    document->root = root;
    return document;
}

juce::String toString (const pugi::char_t* text)
{
    return juce::String (juce::CharPointer_UTF8 (text));
}

juce::String attribute (const pugi::xml_node& element, const char* name)
{
    return toString (element.attribute (name).value());
}

bool hasTag (const pugi::xml_node& element, const char* tag)
{
    return element.type() == pugi::node_element && toString (element.name()).equalsIgnoreCase (tag);
}

juce::String allText (const pugi::xml_node& element)
{
    juce::MemoryOutputStream out;
    int depth = 0;
    for (auto node = element; node; node = nextInside (element, node, true, depth))
        if (isKeptText (node))
            out << node.value();
    return out.toUTF8();
}

pugi::xml_node firstContent (const pugi::xml_node& element)
{
    return keptFrom (element.first_child());
}

juce::String oneLineText (const pugi::xml_node& top)
{
    XmlEscapes::TextSink out;
    const auto put = [&out] (const char* text) { out.put (text, std::strlen (text)); };
    auto node = top;
    for (;;)
    {
        pugi::xml_node next;
        if (node.type() == pugi::node_element)
        {
            put ("<");
            put (node.name());
            for (const auto& a : node.attributes())
            {
                put (" ");
                put (a.name());
                put ("=\"");
                XmlEscapes::write (out, a.value(), true);
                put ("\"");
            }
            next = keptFrom (node.first_child());
            put (next ? ">" : "/>");
        }
        else
            XmlEscapes::write (out, node.value(), false);

        // Out of every element that holds nothing more, closing it.
        while (! next && node != top)
        {
            next = keptFrom (node.next_sibling());
            if (! next)
            {
                node = node.parent();
                put ("</");
                put (node.name());
                put (">");
            }
        }
        if (! next)
            return juce::String::fromUTF8 (out.text.data(), (int) out.text.size());
        node = next;
    }
}
} // namespace OutsideXml
