#include "data/util/PluginStateChunk.h"
#include "data/util/SettingsFileText.h"
#include "data/util/XmlTextCheck.h"

#include <juce_core/juce_core.h>

#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

// Feeds arbitrary bytes to the steps every reader of XML from outside takes:
// as a text (the settings and window-state files), the XML check and, for
// what it lets through, JUCE's parser; as a setting's value, the settings
// file's writer, whose file must pass the check again; as a plug-in state,
// the state's decoder, given the bytes as a host hands them over and given
// them framed as a state's text.
//
// JUCE's parser recurses once per element it opens, so nesting the check did
// not count shows as stack. Every input runs on a thread whose stack was
// painted beforehand; afterwards the paint shows how deep it reached, and the
// harness traps when that is deeper than the same steps reach on texts nested
// as deep as the check allows (measured at start-up) by more than a few
// levels: a path of the parser that recurses without making an element counts
// too. A run deeper than the whole stack meets a guard page and crashes. Where
// the parser hands a tree back, the harness also traps when the tree is
// deeper than the check counted, when the writer's text of it does not pass
// the check, and when the check accepted a text whose decoded form is not the
// bytes it read.
namespace
{
void require (bool condition, const char* what)
{
    if (condition)
        return;
    std::fprintf (stderr, "XML fuzz finding: %s\n", what);
    std::abort();
}

// A thread on a stack of its own that runs one step at a time: below the
// frame it waits in, the stack is painted before each step, and afterwards
// the paint shows how deep the step reached. (A thread for each step would
// cost more than the step under the sanitizers.)
class PaintedStack
{
public:
    PaintedStack()
    {
        const auto page = (size_t) sysconf (_SC_PAGESIZE);
        auto* mapped = mmap (nullptr, size + page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        require (mapped != MAP_FAILED, "no memory for the painted stack");
        // Below the stack, where a step deeper than all of it lands.
        require (mprotect (mapped, page, PROT_NONE) == 0, "no guard page below the painted stack");
        words = reinterpret_cast<std::uint64_t*> (static_cast<char*> (mapped) + page);

        pthread_attr_t attributes;
        pthread_attr_init (&attributes);
        require (pthread_attr_setstack (&attributes, words, size) == 0, "the painted stack is refused");
        pthread_t thread;
        require (pthread_create (&thread, &attributes, &work, this) == 0, "no thread for the painted stack");
        pthread_attr_destroy (&attributes);
    }

    // Runs `step` on the painted stack; the bytes of it the step used.
    size_t bytesUsedBy (const std::function<void()>& step)
    {
        std::unique_lock lock (mutex);
        job = &step;
        changed.notify_all();
        changed.wait (lock, [this] { return job == nullptr; });
        return used;
    }

private:
    static constexpr size_t size = 512 * 1024;
    static constexpr std::uint64_t paint = 0xa5c3a5c3a5c3a5c3ull;
    std::uint64_t* words = nullptr;
    std::mutex mutex;
    std::condition_variable changed;
    const std::function<void()>* job = nullptr;
    size_t used = 0;

    static void* work (void* self)
    {
        static_cast<PaintedStack*> (self)->runSteps();
        return nullptr;
    }

    void runSteps()
    {
        // The steps' frames start below this one; the calls that paint,
        // measure and wait stay within the margin.
        const char here = 0;
        const auto top = (size_t) (reinterpret_cast<const std::uint64_t*> (&here) - words) - 16 * 1024 / sizeof (std::uint64_t);
        paintBelow (0, top);
        std::unique_lock lock (mutex);
        for (;;)
        {
            changed.wait (lock, [this] { return job != nullptr; });
            lock.unlock();
            (*job)();
            const auto lowest = lowestUsed (top);
            paintBelow (lowest, top);
            lock.lock();
            used = (top - lowest) * sizeof (std::uint64_t);
            job = nullptr;
            changed.notify_all();
        }
    }

    // Neither checked nor followed by the fuzzer: the steps' frames are gone
    // (their shadow too), and comparing half a megabyte with the paint would
    // teach the fuzzer nothing at a great cost.
    __attribute__ ((no_sanitize ("address", "coverage"))) size_t lowestUsed (size_t top) const
    {
        size_t lowest = 0;
        while (lowest < top && words[lowest] == paint)
            ++lowest;
        return lowest;
    }

    __attribute__ ((no_sanitize ("address", "coverage"))) void paintBelow (size_t from, size_t top)
    {
        for (auto i = from; i < top; ++i)
            words[i] = paint;
    }
};

int deepestElement (const juce::XmlElement& root)
{
    int deepest = 0;
    std::vector<std::pair<const juce::XmlElement*, int>> waiting { { &root, 1 } };
    while (! waiting.empty())
    {
        const auto [element, depth] = waiting.back();
        waiting.pop_back();
        deepest = juce::jmax (deepest, depth);
        for (const auto* child : element->getChildIterator())
            if (! child->isTextElement())
                waiting.emplace_back (child, depth + 1);
    }
    return deepest;
}

bool passesTheCheck (const juce::String& text)
{
    const auto* bytes = text.toRawUTF8();
    return XmlTextCheck::problemWithBytes (bytes, std::strlen (bytes)).isEmpty();
}

// A text as the settings and window-state readers take it.
void readAsAFile (const char* bytes, size_t size)
{
    if (XmlTextCheck::problemWithBytes (bytes, size).isNotEmpty())
        return;
    const auto text = XmlTextCheck::textToParse (bytes, size);
    // The parser stops at a zero byte, and so does the check; a byte order
    // mark is taken off first.
    const auto skipped = size >= 3 && std::memcmp (bytes, "\xef\xbb\xbf", 3) == 0 ? 3u : 0u;
    const auto* zero = static_cast<const char*> (std::memchr (bytes + skipped, 0, size - skipped));
    const auto checked = (size_t) (zero != nullptr ? zero - bytes : (std::ptrdiff_t) size) - skipped;
    require (text.getNumBytesAsUTF8() == checked && std::memcmp (text.toRawUTF8(), bytes + skipped, checked) == 0,
             "the parser would read other bytes than the check read");

    juce::XmlDocument (text).getDocumentElement (true);
    const auto xml = juce::XmlDocument (text).getDocumentElement();
    if (xml == nullptr)
        return;
    // An element the check did not count as open is one without content.
    require (deepestElement (*xml) <= XmlTextCheck::maxNesting + 1, "the parser nested deeper than the check counted");
    require (passesTheCheck (xml->toString()), "the check refuses what JUCE's writer wrote of a text it accepted");
}

// A setting's value: the settings file written with it must read back.
void writeAsASetting (const char* bytes, size_t size)
{
    juce::StringPairArray properties (false);
    properties.set ("value", juce::String::fromUTF8 (bytes, (int) size));
    require (passesTheCheck (SettingsFileText::createDocument (properties)->toString()),
             "the check refuses the settings file written with a value");
}

// A plug-in state, as the host hands it over and framed around the bytes.
void decodeAsAState (const char* bytes, size_t size)
{
    PluginStateChunk::decode (bytes, size);
    if (size + 9 > PluginStateChunk::maxChunkBytes)
        return;
    juce::MemoryOutputStream chunk;
    chunk.write ("VC2!", 4);
    chunk.writeInt ((int) size);
    chunk.write (bytes, size);
    chunk.writeByte (0);
    PluginStateChunk::decode (chunk.getData(), chunk.getDataSize());
}

// A state nested `depth` deep both ways the ways above nest: its elements,
// which hold each kind of content there is at the bottom, and its editor
// document.
std::string probeNested (int depth)
{
    std::string text = R"(<?xml version="1.0"?><OrvanePluginState editorWidth="1000" editorHeight="800">)";
    text += "<EditorStateJson>{&quot;a&quot;:";
    for (int i = 1; i < depth; ++i)
        text += "[";
    for (int i = 1; i < depth; ++i)
        text += "]";
    text += "}</EditorStateJson>";
    for (int i = 1; i < depth; ++i)
        text += "<a b=\"&amp;&#233;\" c='x'>";
    text += "text &lt; &#x1F600;<![CDATA[<x>]]><!-- c --><?p?><b/>";
    for (int i = 1; i < depth; ++i)
        text += "</a>";
    return text + "</OrvanePluginState>";
}

// Each way of reading an input with the most stack it may take: what it
// takes on a text nested as deep as the check allows it, and a few levels
// more, measured at start-up as inputs are.
class StackGuard
{
public:
    StackGuard()
    {
        for (auto& way : ways)
        {
            const auto usedAt = [this, &way] (int depth)
            {
                const auto text = probeNested (depth);
                size_t most = 0;
                for (int i = 0; i < 3; ++i)
                    most = juce::jmax (most, stack.bytesUsedBy ([&text, &way] { way.read (text.data(), text.size()); }));
                return most;
            };
            const auto deepest = probeNested (way.nestingLimit);
            require (XmlTextCheck::problemWith (deepest.data(), deepest.size(), way.nestingLimit).isEmpty(),
                     "the check refuses the probe at its limit");
            const auto atTheLimit = usedAt (way.nestingLimit);
            const auto atHalf = usedAt (way.nestingLimit / 2);
            const auto perLevel = (atTheLimit - juce::jmin (atTheLimit, atHalf)) / (size_t) (way.nestingLimit - way.nestingLimit / 2);
            require (perLevel > 0, "the probe's stack does not grow with its nesting");
            way.mostBytes = atTheLimit + slackLevels * perLevel;
            std::fprintf (stderr, "XML fuzz: %s takes %zu bytes of stack at a nesting of %d, %zu a level; more than %zu is a finding\n",
                          way.name, atTheLimit, way.nestingLimit, perLevel, way.mostBytes);
        }
    }

    void readEveryWay (const char* bytes, size_t size)
    {
        for (const auto& way : ways)
            if (stack.bytesUsedBy ([&way, bytes, size] { way.read (bytes, size); }) > way.mostBytes)
            {
                std::fprintf (stderr, "XML fuzz finding: %s reached deeper into the stack than at the check's limit\n", way.name);
                std::abort();
            }
    }

private:
    static constexpr size_t slackLevels = 8;

    struct Way
    {
        const char* name;
        void (*read) (const char*, size_t);
        int nestingLimit;
        size_t mostBytes = 0;
    };

    PaintedStack stack;
    Way ways[3] {
        { "a text read as a file", readAsAFile, XmlTextCheck::maxNesting },
        // Inside PROPERTIES and VALUE.
        { "a setting's value", writeAsASetting, XmlTextCheck::maxNesting - 2 },
        { "a plug-in state", decodeAsAState, XmlTextCheck::maxNesting },
    };
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    if (size > PluginStateChunk::maxChunkBytes)
        return 0;
    // Never destroyed: its thread waits for the next input until the process ends.
    static auto& guard = *new StackGuard();
    guard.readEveryWay (reinterpret_cast<const char*> (data), size);
    return 0;
}
