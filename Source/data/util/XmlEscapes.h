#pragma once

#include <juce_core/juce_core.h>

#include <charconv>
#include <cstddef>
#include <cstring>
#include <string>

// The escaping of JUCE's XML writer, byte for byte: letters, digits and
// " .,;:-()_+=?!$#@[]/|*%~{}'\" as themselves, the four names it knows for
// & " > <, line ends as themselves in text, and every other character
// (outside ASCII included) as "&#N;". The settings file's writer and the
// one-line text of an element read from outside write with it, so both give
// what JUCE's own writer gives without JUCE's writer's cost (it streams
// every byte on its own, and makes a string of each number it writes).
namespace XmlEscapes
{
struct AsItIs
{
    bool ascii[128] {};
    constexpr AsItIs()
    {
        for (int c = 0; c < 128; ++c)
            ascii[c] = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        for (const auto* c = " .,;:-()_+=?!$#@[]/|*%~{}'\\"; *c != 0; ++c)
            ascii[(int) *c] = true;
    }
};
inline constexpr AsItIs asItIs;

inline bool standsAsItIs (juce::juce_wchar c) noexcept
{
    return c < 128 && asItIs.ascii[c];
}

// Writes `utf8` (read up to its zero byte, as JUCE's writer decodes it)
// escaped into `sink`, which takes `put (const char*, size_t)`. Runs of
// characters written as they are go to the sink whole.
template <typename Sink>
void write (Sink& sink, const char* utf8, bool inAttribute)
{
    const auto* run = utf8;
    for (const auto* p = utf8;;)
    {
        const auto byte = (unsigned char) *p;
        if (byte != 0 && byte < 0x80 && asItIs.ascii[byte])
        {
            ++p;
            continue;
        }
        if (p != run)
            sink.put (run, (size_t) (p - run));
        if (byte == 0)
            return;
        juce::CharPointer_UTF8 t (p);
        const auto c = t.getAndAdvance();
        if (c == '&')
            sink.put ("&amp;", 5);
        else if (c == '"')
            sink.put ("&quot;", 6);
        else if (c == '>')
            sink.put ("&gt;", 4);
        else if (c == '<')
            sink.put ("&lt;", 4);
        else if ((c == '\n' || c == '\r') && ! inAttribute)
            sink.put (p, 1);
        else
        {
            char number[16] = "&#";
            auto* end = std::to_chars (number + 2, number + sizeof (number) - 1, (juce::uint32) c).ptr;
            *end++ = ';';
            sink.put (number, (size_t) (end - number));
        }
        p = t.getAddress();
        run = p;
    }
}

// Sinks: one that keeps the bytes, one that only counts them.
struct TextSink
{
    std::string text;
    void put (const char* bytes, size_t size) { text.append (bytes, size); }
};

struct CountSink
{
    size_t count = 0;
    void put (const char*, size_t size) noexcept { count += size; }
};
} // namespace XmlEscapes
