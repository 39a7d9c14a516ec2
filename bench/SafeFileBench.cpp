/*
 * Times two ways of writing one shared, bank-sized buffer to the same file, so that only the save
 * method differs.
 */
#include "BenchRunFolder.h"
#include "data/util/SafeFile.h"

#include <benchmark/benchmark.h>

// Saving a 128-program bank (300,800 bytes of SysEx) through the
// temporary-file-and-rename path, against writing the same bytes in place.
namespace
{
constexpr size_t bankBytes = 300800;

const std::vector<char>& bankData()
{
    static const std::vector<char> data (bankBytes, 0x55);
    return data;
}

juce::File benchFile()
{
    return benchRunFolder().getChildFile ("bank.syx");
}

void SafeFileBankSave_baseline (benchmark::State& state)
{
    for (auto _ : state)
    {
        juce::FileOutputStream out (benchFile());
        // A juce::FileOutputStream opens an existing file at its end, so without the rewind and
        // the truncate each iteration would append another 300,800 bytes. The stream closes at the
        // end of the iteration, inside the timed part.
        out.setPosition (0);
        out.truncate();
        out.write (bankData().data(), bankData().size());
    }
}

void SafeFileBankSave_replaceWithData (benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize (SafeFile::replaceWithData (benchFile(), bankData().data(), bankData().size()));
}
} // namespace

BENCHMARK (SafeFileBankSave_baseline)->Name ("SafeFileBankSave/baseline");
BENCHMARK (SafeFileBankSave_replaceWithData)->Name ("SafeFileBankSave/replaceWithData");
