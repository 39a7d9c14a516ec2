#include "data/util/OutsideXml.h"
#include "data/util/PluginStateChunk.h"
#include "data/util/PluginWindowState.h"
#include "data/util/SettingsFileText.h"
#include "data/util/Utf8Check.h"

#include <juce_core/juce_core.h>

#include <pthread.h>

#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>

// Feeds arbitrary bytes to every reader of XML from outside and to the
// settings file's writer:
// - as a text (the settings and window-state files, a host state's text),
//   OutsideXml's parse; the one-line text of what it read must read again
//   as the same line;
// - as a settings file, the real settings reader: whatever it reads, the
//   writer must write, and the file written must read back as the same
//   values (nothing read is refused on the way back out);
// - as a setting's value, and as the element of one in a file laid out as
//   JUCE's writer lays it out: written and read back as it was;
// - as a plug-in state, the state's decoder, given the bytes as a host hands
//   them over and framed as a state's text.
// Every input runs on a thread whose stack is 256 KB: a reader that recursed
// on the text's nesting would run off it (a guard page below it) long before
// an input of 64 KB nests that deep (21,000 levels).
namespace
{
void require (bool condition, const char* what)
{
    if (condition)
        return;
    std::fprintf (stderr, "XML fuzz finding: %s\n", what);
    std::abort();
}

// One thread, on a small stack of its own, that runs one step at a time.
class SmallStack
{
public:
    SmallStack()
    {
        pthread_attr_t attributes;
        pthread_attr_init (&attributes);
        require (pthread_attr_setstacksize (&attributes, 256 * 1024) == 0, "the small stack is refused");
        pthread_t thread;
        require (pthread_create (&thread, &attributes, &work, this) == 0, "no thread for the small stack");
        pthread_attr_destroy (&attributes);
    }

    void run (const std::function<void()>& step)
    {
        std::unique_lock lock (mutex);
        job = &step;
        changed.notify_all();
        changed.wait (lock, [this] { return job == nullptr; });
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    const std::function<void()>* job = nullptr;

    static void* work (void* self)
    {
        auto& stack = *static_cast<SmallStack*> (self);
        std::unique_lock lock (stack.mutex);
        for (;;)
        {
            stack.changed.wait (lock, [&stack] { return stack.job != nullptr; });
            lock.unlock();
            (*stack.job)();
            lock.lock();
            stack.job = nullptr;
            stack.changed.notify_all();
        }
        return nullptr;
    }
};

bool sameValues (const juce::StringPairArray& a, const juce::StringPairArray& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i)
        if (! b.containsKey (a.getAllKeys()[i]) || b[a.getAllKeys()[i]] != a.getAllValues()[i])
            return false;
    return true;
}

// What the settings reader takes of a text, its writer writes back, and the
// file written reads as the same values.
void readsBackWhatItRead (const juce::MemoryBlock& bytes)
{
    const auto stored = SettingsFileText::parse (bytes);
    if (stored.problem.isNotEmpty())
        return;
    require (SettingsFileText::sizeProblem (stored.properties).isEmpty(), "the writer refuses values the reader took");
    const auto again = SettingsFileText::parse (SettingsFileText::fileText (stored.properties));
    require (again.problem.isEmpty(), "the reader refuses the file written of values it read");
    require (sameValues (again.properties, stored.properties), "values read, written and read again differ");
}

void readAsAText (const char* bytes, size_t size)
{
    const auto document = OutsideXml::parse (bytes, size, 1 << 20);
    if (document->problem.isNotEmpty())
        return;
    const auto line = OutsideXml::oneLineText (document->root).toStdString();
    // A carriage return JUCE's writer keeps as it is reads as a line feed.
    if (line.find ('\r') != std::string::npos)
        return;
    const auto again = OutsideXml::parse (line.data(), line.size(), 1 << 20);
    require (again->problem.isEmpty(), "the one-line text of an element does not read");
    require (OutsideXml::oneLineText (again->root).toStdString() == line, "the one-line text reads as another line");
}

void readAsAFile (const char* bytes, size_t size)
{
    const juce::MemoryBlock file (bytes, size);
    readsBackWhatItRead (file);
    if (const auto editorSize = PluginWindowState::readText (file))
        require (*editorSize == PluginWindowState::constrainEditorSize (editorSize->width),
                 "the window-state file gives a size the editor cannot take");
}

void writeAsASetting (const char* bytes, size_t size)
{
    if (Utf8Check::firstProblem (bytes, size) || std::memchr (bytes, 0, size) != nullptr)
        return;
    juce::StringPairArray properties (false);
    properties.set ("value", juce::String::fromUTF8 (bytes, (int) size));
    const auto stored = SettingsFileText::parse (SettingsFileText::fileText (properties));
    require (stored.problem.isEmpty(), "the reader refuses the settings file written with a value");
    require (stored.properties["value"] == properties["value"], "a value written reads back as another");

    // The same bytes where JUCE's writer would put a value that is XML.
    const std::string element = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<PROPERTIES>\r\n  <VALUE name=\"v\">\r\n    "
                                + std::string (bytes, size) + "\r\n  </VALUE>\r\n</PROPERTIES>\r\n";
    readsBackWhatItRead (juce::MemoryBlock (element.data(), element.size()));
}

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
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    if (size > PluginStateChunk::maxChunkBytes)
        return 0;
    // Never destroyed: its thread waits for the next input until the process ends.
    static auto& stack = *new SmallStack();
    const auto* bytes = reinterpret_cast<const char*> (data);
    stack.run ([bytes, size]
               {
                   readAsAText (bytes, size);
                   readAsAFile (bytes, size);
                   writeAsASetting (bytes, size);
                   decodeAsAState (bytes, size);
               });
    return 0;
}
