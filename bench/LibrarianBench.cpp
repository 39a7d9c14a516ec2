#include "BenchRunFolder.h"
#include "FullLibrary.h"
#include "data/library/A6DocumentTexts.h"
#include "data/library/A6DocumentWriter.h"
#include "data/library/A6ExchangeDocument.h"
#include "data/library/A6LibrarianDocumentReader.h"
#include "data/library/A6LibrarianLoad.h"
#include "data/util/JsonTextCheck.h"
#include "data/util/OneLineJson.h"
#include "data/util/OutsideFile.h"
#include "data/util/SafeFile.h"

#include <benchmark/benchmark.h>

#include <limits>
#include <memory>

// The environment of the largest library Orvane writes (FullLibrary.h).
// Saving it is measured against SafeFile writing the same bytes with the
// same backup, loading it against reading the same bytes; its counters are
// the figures the environment's reader limits are chosen from.
namespace
{
juce::File benchFolder()
{
    return benchRunFolder().getChildFile ("environment");
}

juce::File environmentFile()
{
    return benchFolder().getChildFile ("Default.a6x");
}

juce::MemoryBlock storedDump (int bank, int program)
{
    return FullLibrary::storedDump (bank, program);
}

A6Library& fullLibrary()
{
    static const auto library = FullLibrary::build();
    return *library;
}

const juce::MemoryBlock& environmentBytes()
{
    static const auto bytes = []
    {
        juce::MemoryOutputStream text;
        juce::JSON::writeToStream (text, A6Librarian::createCurrentExchangeDocument (fullLibrary(), {}), true, 15);
        return text.getMemoryBlock();
    }();
    return bytes;
}

void EnvironmentSave_baseline (benchmark::State& state)
{
    const auto& bytes = environmentBytes();
    for (auto _ : state)
        benchmark::DoNotOptimize (
            SafeFile::replaceWithData (environmentFile(), bytes.getData(), bytes.getSize(), true));
    state.counters["MB"] = (double) bytes.getSize() / 1.0e6;
}

void EnvironmentSave_saveCurrentExchangeEnvironment (benchmark::State& state)
{
    auto& library = fullLibrary();
    library.currentExchangeFile = environmentFile();
    for (auto _ : state)
        benchmark::DoNotOptimize (A6Librarian::saveCurrentExchangeEnvironment (library, {}, environmentFile()));
}

// The window's share of a save, the time it is held: the save taken and
// handed to the document writer. The write itself runs outside the timing,
// one save at a time, as the editor's saves follow each other.
void EnvironmentSave_messageThreadHold (benchmark::State& state)
{
    auto& library = fullLibrary();
    library.currentExchangeFile = environmentFile();
    A6DocumentWriter writer (
        [&library] (const A6Librarian::ExchangeSave& save)
        {
            return A6Librarian::writeExchangeSave (save, library.documentFileVersions,
                                                   library.exchangeSaveFailureReported);
        });
    for (auto _ : state)
    {
        if (auto save = A6Librarian::takeExchangeSave (library, {}, environmentFile()))
            writer.enqueue (std::move (*save));
        state.PauseTiming();
        writer.waitForPendingSaves();
        state.ResumeTiming();
    }
}

void EnvironmentLoad_baseline (benchmark::State& state)
{
    const auto& bytes = environmentBytes();
    SafeFile::replaceWithData (environmentFile(), bytes.getData(), bytes.getSize());
    for (auto _ : state)
    {
        juce::MemoryBlock read;
        benchmark::DoNotOptimize (environmentFile().loadFileAsData (read));
    }
}

// The figures a reader's limits are chosen from, then the start's read and
// load of the file, as often as the case runs.
void loadAtEachIteration (benchmark::State& state, const juce::File& file)
{
    const auto bytes = OutsideFile::read (file, std::numeric_limits<size_t>::max()).bytes;
    const auto counts = JsonTextCheck::check (static_cast<const char*> (bytes.getData()), bytes.getSize());
    state.counters["MB"] = (double) bytes.getSize() / 1.0e6;
    state.counters["values"] = counts.valuesInTotal;
    state.counters["mostMembers"] = counts.mostMembersInAnObject;
    state.counters["memberLookups"] = (double) counts.memberComparisons;
    for (auto _ : state)
    {
        // Loaded once, at start-up, into a library that holds nothing yet;
        // freeing it belongs to the end of the session, not to the load.
        auto library = std::make_unique<A6Library>();
        auto read = A6Librarian::readLibrarianDocument (file, A6Librarian::environmentDocumentLimits);
        if (! read.isObject())
            state.SkipWithError (read.problem.toRawUTF8());
        benchmark::DoNotOptimize (A6Librarian::loadExchangeDocument (*library, read.document));
        state.PauseTiming();
        read = {};
        library.reset();
        state.ResumeTiming();
    }
}

void EnvironmentLoad_readAndLoadExchangeDocument (benchmark::State& state)
{
    const auto& bytes = environmentBytes();
    SafeFile::replaceWithData (environmentFile(), bytes.getData(), bytes.getSize());
    loadAtEachIteration (state, environmentFile());
}
// A document at every limit of the environment's reader at once: objects of
// as many members as an object may hold up to the member lookups' limit, a
// list of small numbers up to the values' limit, and a text up to the byte
// limit. Its target: a ratio no higher than readAndLoadExchangeDocument's,
// the largest environment Orvane writes (0.9 x that in the runs the limits
// were chosen from).
const juce::File& environmentAtTheLimits()
{
    static const auto file = []
    {
        const auto& limits = A6Librarian::environmentDocumentLimits;
        const auto members = limits.json.membersPerObject;
        const auto objects = (int) (limits.json.memberComparisons / ((juce::int64) members * (members - 1) / 2));
        juce::MemoryOutputStream text;
        text << "{\"format\":\"A6Exchange\"";
        for (int o = 0; o < objects; ++o)
        {
            text << ",\"o" << o << "\":{";
            for (int m = 0; m < members; ++m)
                text << (m > 0 ? "," : "") << "\"m" << m << "\":0";
            text << "}";
        }
        const auto listed = limits.json.valuesInTotal - objects * (members + 1) - 16;
        text << ",\"list\":[";
        for (int i = 0; i < listed; ++i)
            text << (i > 0 ? ",0" : "0");
        text << "],\"text\":\"";
        const auto used = text.getDataSize() + 4;
        text.writeRepeatedByte ('x', limits.bytes > used ? limits.bytes - used : 0);
        text << "\"}";
        const auto written = benchFolder().getChildFile ("AtTheLimits.a6x");
        SafeFile::replaceWithData (written, text.getData(), text.getDataSize());
        return written;
    }();
    return file;
}

void EnvironmentLoad_atTheReaderLimits (benchmark::State& state)
{
    loadAtEachIteration (state, environmentAtTheLimits());
}

// What a save adds to make sure its reader takes the text: the reader's
// check of its bytes and counts (A6DocumentTexts::whyTheReaderWouldRefuse).
void EnvironmentSave_readersCheckAlone (benchmark::State& state)
{
    const auto document = A6Librarian::createCurrentExchangeDocument (fullLibrary(), {});
    const auto& bytes = environmentBytes();
    for (auto _ : state)
        if (const auto refused = A6DocumentTexts::whyTheReaderWouldRefuse (document, bytes); refused.isNotEmpty())
            state.SkipWithError (refused.toRawUTF8());
}

// What JUCE's own JSON writer and parser cost on the same document, for
// reading the two ratios above.
void EnvironmentSave_juceWriterAlone (benchmark::State& state)
{
    const auto document = A6Librarian::createCurrentExchangeDocument (fullLibrary(), {});
    for (auto _ : state)
    {
        juce::MemoryOutputStream text ((size_t) environmentBytes().getSize() + 1024);
        juce::JSON::writeToStream (text, document, true, 15);
    }
}

// The writer the saves use, on the same document: sized ahead as the JUCE
// case is, and (".unsized") growing from nothing as a save's does.
void EnvironmentSave_oneLineJsonAlone (benchmark::State& state, bool sized)
{
    const auto document = A6Librarian::createCurrentExchangeDocument (fullLibrary(), {});
    const auto expectedSize = sized ? (size_t) environmentBytes().getSize() + 1024 : 0;
    // Timed only when it writes JUCE's very bytes of the whole library.
    if (OneLineJson::write (document, expectedSize) != environmentBytes())
        state.SkipWithError ("the text differs from JUCE's writer's");
    for (auto _ : state)
        benchmark::DoNotOptimize (OneLineJson::write (document, expectedSize));
}

void EnvironmentLoad_juceParserAlone (benchmark::State& state)
{
    const auto& bytes = environmentBytes();
    const auto text = juce::String::fromUTF8 (static_cast<const char*> (bytes.getData()), (int) bytes.getSize());
    for (auto _ : state)
    {
        auto parsed = juce::JSON::parse (text);
        state.PauseTiming();
        parsed = juce::var();
        state.ResumeTiming();
    }
}
} // namespace

// Each case runs for a few seconds: one load or save takes a few hundred
// milliseconds, and the first, on a heap that has not grown yet, is slower.
BENCHMARK (EnvironmentSave_baseline)->Name ("EnvironmentSave/baseline")->Unit (benchmark::kMillisecond)->MinTime (2);
BENCHMARK (EnvironmentSave_saveCurrentExchangeEnvironment)
    ->Name ("EnvironmentSave/saveCurrentExchangeEnvironment")
    ->Unit (benchmark::kMillisecond)
    ->MinTime (3);
// Before the writer, the window was held for the whole of
// saveCurrentExchangeEnvironment above; now only for this.
BENCHMARK (EnvironmentSave_messageThreadHold)
    ->Name ("EnvironmentSave/messageThreadHold")
    ->Unit (benchmark::kMillisecond)
    ->Iterations (8);
BENCHMARK (EnvironmentSave_readersCheckAlone)
    ->Name ("EnvironmentSave/readersCheckAlone")
    ->Unit (benchmark::kMillisecond)
    ->MinTime (2);
BENCHMARK (EnvironmentSave_juceWriterAlone)
    ->Name ("EnvironmentSave/juceWriterAlone")
    ->Unit (benchmark::kMillisecond)
    ->MinTime (2);
BENCHMARK_CAPTURE (EnvironmentSave_oneLineJsonAlone, sized, true)
    ->Name ("EnvironmentSave/oneLineJsonAlone")
    ->Unit (benchmark::kMillisecond)
    ->MinTime (2);
BENCHMARK_CAPTURE (EnvironmentSave_oneLineJsonAlone, unsized, false)
    ->Name ("EnvironmentSave/oneLineJsonAlone.unsized")
    ->Unit (benchmark::kMillisecond)
    ->MinTime (2);
BENCHMARK (EnvironmentLoad_baseline)->Name ("EnvironmentLoad/baseline")->Unit (benchmark::kMillisecond)->MinTime (2);
BENCHMARK (EnvironmentLoad_readAndLoadExchangeDocument)
    ->Name ("EnvironmentLoad/readAndLoadExchangeDocument")
    ->Unit (benchmark::kMillisecond)
    ->MinTime (3);
BENCHMARK (EnvironmentLoad_atTheReaderLimits)
    ->Name ("EnvironmentLoad/atTheReaderLimits")
    ->Unit (benchmark::kMillisecond)
    ->MinTime (3);
BENCHMARK (EnvironmentLoad_juceParserAlone)
    ->Name ("EnvironmentLoad/juceParserAlone")
    ->Unit (benchmark::kMillisecond)
    ->MinTime (2);

//==============================================================================
// The matcher over a "Programs" folder of 1,000 documents (a tenth of them in
// subfolders, each with a dump and 233 values): with its index warm, a
// selection costs the folder listing and nothing read again. Its target is
// at most 3 x the listing alone; reading every document again, as a matcher
// without an index would, is printed beside it.
namespace
{
juce::File matcherFolder()
{
    static const auto folder = []
    {
        const auto root = benchRunFolder().getChildFile ("Programs");
        const auto values = juce::JSON::toString (fullLibrary().currentProgramSlotParameterValues[0][0], true);
        const auto dump = storedDump (0, 0);
        const auto base64 = juce::Base64::toBase64 (dump.getData(), dump.getSize());
        for (int i = 0; i < 1000; ++i)
        {
            const auto folderOf = i % 10 == 0 ? root.getChildFile ("Sub " + juce::String (i / 100)) : root;
            folderOf.createDirectory();
            const auto name = "Program " + juce::String (i);
            const auto text = "{\"schema\":\"a6.program.v1\",\"type\":\"program\",\"name\":\"" + name
                              + "\",\"normalizedName\":\"" + name.toLowerCase() + "\",\"bankNumber\":0,\"program\":"
                              + juce::String (i % 128) + ",\"rawByteLength\":2350,\"sysexBase64\":\"" + base64
                              + "\",\"parameters\":" + values + "}";
            folderOf.getChildFile ("program-" + juce::String (i).paddedLeft ('0', 4) + ".a6p").replaceWithText (text);
        }
        return root;
    }();
    return folder;
}

void ProgramMatcher_baseline (benchmark::State& state)
{
    const auto folder = matcherFolder();
    for (auto _ : state)
    {
        int files = 0;
        for (const auto& entry : juce::RangedDirectoryIterator (folder, true, "*.a6p", juce::File::findFiles))
            files += entry.getFileSize() > 0 ? 1 : 0;
        benchmark::DoNotOptimize (files);
    }
}

void ProgramMatcher_warmIndex (benchmark::State& state)
{
    const auto folder = matcherFolder();
    A6LibrarianLoad::ProgramDocumentIndex index;
    index.refresh (folder);
    for (auto _ : state)
    {
        index.refresh (folder);
        benchmark::DoNotOptimize (index.findBestMatch ("program 500", 0, 116, "Program-500"));
    }
}

void ProgramMatcher_freshScan (benchmark::State& state)
{
    const auto folder = matcherFolder();
    for (auto _ : state)
        benchmark::DoNotOptimize (
            A6LibrarianLoad::findBestMatchByScanning (folder, "program 500", 0, 116, "Program-500"));
}
} // namespace

BENCHMARK (ProgramMatcher_baseline)->Name ("ProgramMatcher/baseline")->Unit (benchmark::kMillisecond);
BENCHMARK (ProgramMatcher_warmIndex)->Name ("ProgramMatcher/warmIndex")->Unit (benchmark::kMillisecond);
BENCHMARK (ProgramMatcher_freshScan)->Name ("ProgramMatcher/freshScan")->Unit (benchmark::kMillisecond);
