#pragma once

#include <juce_core/juce_core.h>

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

// `depth` elements, each inside the one before, the way JUCE's parser reads
// them: it skips a processing instruction inside a start tag as it skips
// white space, so each "<a<?></?>>" opens an element that the text seems to
// close at once ("</?>"), and none is closed.
inline std::string nestedThroughInstructionsInTags (const std::string& rootTag, int depth)
{
    std::string text = "<" + rootTag + "<?></?>>";
    text.reserve (text.size() + (size_t) depth * 10);
    for (int i = 0; i < depth; ++i)
        text += "<a<?></?>>";
    return text;
}

// A settings file that overflowed the stack of every start.
inline std::string settingsNestedThroughInstructionsInTags()
{
    return "<?xml version=\"1.0\"?>" + nestedThroughInstructionsInTags ("PROPERTIES", 100000);
}

// A settings file that held every start in a loop: the parser skips the
// instruction to look for a tag, finds text, steps back to read it as text,
// and stops at the instruction's '<' without moving on.
inline std::string settingsWithTextAfterAnInstruction()
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PROPERTIES>"
           "<VALUE name=\"a6.oscSquareWidthCenter52\" val=\"1\"/><?orvane?>text</PROPERTIES>\n";
}

inline std::string settingsWithInvalidUtf8()
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PROPERTIES>"
           "<VALUE name=\"a6.oscSquareWidthCenter52\" val=\"1\"/>"
           "<VALUE name=\"notes\" val=\"caf\xe9 au lait\"/></PROPERTIES>\n";
}

// JUCE's compressed settings form ("CPRP", then gzip) of one value named
// "notes" holding `valueLength` bytes of 'x'; it inflates to valueLength + 11
// bytes.
inline juce::MemoryBlock compressedSettingsOfOneNote (size_t valueLength)
{
    std::string body ("\x01\x00\x00\x00notes", 9);
    body += '\0' + std::string (valueLength, 'x') + '\0';
    juce::MemoryOutputStream compressed;
    compressed << "CPRP";
    {
        juce::GZIPCompressorOutputStream zipped (compressed);
        zipped.write (body.data(), body.size());
    }
    return compressed.getMemoryBlock();
}
} // namespace DamagedXmlTexts
