#include "data/control/EditorStateDocument.h"
#include "data/params/A6Parameters.h"
#include "data/util/PluginStateChunk.h"

#include <benchmark/benchmark.h>

// A host restoring a project: a state the size the plug-in writes, decoded and
// checked, against a damaged 2.7 MB one (a hundred thousand host values),
// which is refused on its size before any of it is parsed, and a hostile one
// within the size limit, 94,000 members of one object in 1 MB, which JUCE's
// parser would take seconds over and which is refused on its counts.
namespace
{
juce::MemoryBlock pluginStateWithHostValues (int hostValueCount)
{
    juce::MemoryOutputStream json;
    json << "{\"schema\": \"orvane.plugin-state.v1\", \"version\": 1, \"selectedPageTabIndex\": 0, "
            "\"selectedBankIndex\": 0, \"selectedProgramIndex\": 0, \"parameters\": [";
    for (size_t i = 0; i < a6Parameters.size(); ++i)
        json << (i > 0 ? ", " : "") << "{\"id\": \"" << a6Parameters[i].id << "\", \"rawValue\": " << (int) (i * 17 % 4096)
             << ", \"page\": " << a6Parameters[i].page << ", \"section\": \"" << a6Parameters[i].section << "\"}";
    json << "], \"controlPages\": {}, \"hostValues\": {";
    for (int i = 0; i < hostValueCount; ++i)
        json << (i > 0 ? ", " : "") << "\"a6_value_" << i << "\": " << i;
    json << "}}";
    juce::XmlElement root ("OrvanePluginState");
    root.setAttribute ("editorWidth", 1280);
    root.setAttribute ("editorHeight", 1024);
    root.createNewChildElement ("EditorStateJson")->addTextElement (json.toString());
    juce::MemoryOutputStream out;
    out.writeInt (0x21324356);
    out.writeInt (0);
    root.writeTo (out, juce::XmlElement::TextFormat().singleLine());
    out.writeByte (0);
    auto chunk = out.getMemoryBlock();
    const auto length = juce::ByteOrder::swapIfBigEndian ((juce::uint32) (chunk.getSize() - 9));
    chunk.copyFrom (&length, 4, sizeof (length));
    return chunk;
}

void PluginStateRestore_baseline (benchmark::State& state)
{
    const auto chunk = pluginStateWithHostValues (36);
    for (auto _ : state)
    {
        const auto decoded = PluginStateChunk::decode (chunk.getData(), chunk.getSize());
        benchmark::DoNotOptimize (EditorStateDocument::problemWith (decoded.restored->editorStateDocument));
    }
}

void PluginStateRestore_refuseDamaged2_7MB (benchmark::State& state)
{
    const auto chunk = pluginStateWithHostValues (100000);
    for (auto _ : state)
        benchmark::DoNotOptimize (PluginStateChunk::decode (chunk.getData(), chunk.getSize()).problem);
}

// Written by hand, as a hostile state would be: short members ("m1":0) and
// quotes the XML writer would have escaped fit 94,000 members into 1 MB.
juce::MemoryBlock pluginStateOfOneObject (int memberCount)
{
    juce::MemoryOutputStream text;
    text << R"(<OrvanePluginState editorWidth="1280" editorHeight="1024"><EditorStateJson>{)";
    for (int i = 0; i < memberCount; ++i)
        text << (i > 0 ? "," : "") << "\"m" << i << "\":0";
    text << "}</EditorStateJson></OrvanePluginState>";
    juce::MemoryOutputStream out;
    out.writeInt (0x21324356);
    out.writeInt ((int) text.getDataSize());
    out.write (text.getData(), text.getDataSize());
    out.writeByte (0);
    return out.getMemoryBlock();
}

void PluginStateRestore_refuse94000MembersIn1MB (benchmark::State& state)
{
    const auto chunk = pluginStateOfOneObject (94000);
    if (chunk.getSize() > PluginStateChunk::maxChunkBytes)
        state.SkipWithError ("the hostile state is larger than the size limit");
    for (auto _ : state)
        benchmark::DoNotOptimize (PluginStateChunk::decode (chunk.getData(), chunk.getSize()).problem);
}
} // namespace

BENCHMARK (PluginStateRestore_baseline)->Name ("PluginStateRestore/baseline");
BENCHMARK (PluginStateRestore_refuseDamaged2_7MB)->Name ("PluginStateRestore/refuseDamaged2_7MB");
BENCHMARK (PluginStateRestore_refuse94000MembersIn1MB)->Name ("PluginStateRestore/refuse94000MembersIn1MB");
