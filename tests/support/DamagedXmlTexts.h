#pragma once

#include <string>

// Settings and window-state files that JUCE's XML parser must never be given:
// it recurses once per nested element, and it steps over as many bytes as a
// lead byte announces without looking at them (a Latin-1 "caf\xe9 au lait"
// reads, the space and the 'a' swallowed; a quote or the end of the text
// swallowed, it reads on past them).
namespace DamagedXmlTexts
{
// `depth` elements, each inside the one before.
inline std::string nestedElements (int depth)
{
    std::string text;
    text.reserve ((size_t) depth * 7);
    for (int i = 0; i < depth; ++i)
        text += "<a>";
    for (int i = 0; i < depth; ++i)
        text += "</a>";
    return text;
}

// A settings file that asks for SQUARE WIDTH FIX at 52%, then damage: the
// file must be refused whole, so whoever reads it starts at 50%.
inline std::string settingsNested100000Deep()
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PROPERTIES>"
           "<VALUE name=\"a6.oscSquareWidthCenter52\" val=\"1\"/><VALUE name=\"deep\">"
           + nestedElements (100000) + "</VALUE></PROPERTIES>\n";
}

inline std::string settingsWithInvalidUtf8()
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PROPERTIES>"
           "<VALUE name=\"a6.oscSquareWidthCenter52\" val=\"1\"/>"
           "<VALUE name=\"notes\" val=\"caf\xe9 au lait\"/></PROPERTIES>\n";
}
} // namespace DamagedXmlTexts
