/*
 * Times two ways of putting one bank of Program dumps on disk, both fed from a single snapshot
 * built in memory from a fixture dump. Each case fetches the snapshot before its timed loop, so
 * loading the fixture and building the dumps are not measured. The cases write to separate
 * subfolders of one bench folder, and each deletes that whole folder when its loop ends.
 */
#include "BenchRunFolder.h"
#include "data/library/A6ProgramBankCapture.h"
#include "data/sysex/A6Sysex.h"
#include "data/util/SafeFile.h"

#include <benchmark/benchmark.h>

// The SYNC CAPTURE of a completed 128-Program bank (three files per slot and
// the manifest, with the payload readings of each report), against writing
// the same 128 dumps as 128 files through SafeFile. The message thread writes
// it twice per synced bank (the latest and the time-stamped folder). Target:
// below 6x.
namespace
{
juce::File bankCaptureBenchFolder()
{
    return benchRunFolder().getChildFile ("bank-capture");
}

const A6ProgramBankCapture::BankReadSnapshot& fullBankSnapshot()
{
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid and both cases write identical bytes.
    static const auto snapshot = []
    {
        juce::MemoryBlock fixture;
        juce::File (ORVANE_FIXTURES_DIR).getChildFile ("a6-program-user-000.syx").loadFileAsData (fixture);
        auto payload = A6Sysex::unpackProgramDumpPayload (static_cast<const uint8_t*> (fixture.getData()),
                                                          (int) fixture.getSize());
        A6ProgramBankCapture::BankReadSnapshot read;
        for (int slot = 0; slot < A6Library::slotCount; ++slot)
        {
            const auto name = "Bench " + juce::String (slot);
            // The one payload is renamed in place for each slot, so the name must be written
            // before the dump is built from it.
            A6Sysex::writeProgramName (payload, name.toStdString());
            const auto dump = A6Sysex::buildProgramDumpWithHeader (payload, 0, 0, slot);
            read.received[(size_t) slot] = true;
            read.names[(size_t) slot] = name;
            read.dumps[(size_t) slot] = juce::MemoryBlock (dump.data(), dump.size());
        }
        return read;
    }();
    return snapshot;
}

void BankCapture_baseline (benchmark::State& state)
{
    const auto& snapshot = fullBankSnapshot();
    const auto folder = bankCaptureBenchFolder().getChildFile ("dumps");
    folder.createDirectory();
    for (auto _ : state)
        for (int slot = 0; slot < A6Library::slotCount; ++slot)
        {
            const auto& dump = snapshot.dumps[(size_t) slot];
            // The files stay between iterations: the first pass creates them, later passes replace
            // them. Slot 7 goes to program-007.syx.
            benchmark::DoNotOptimize (SafeFile::replaceWithData (
                folder.getChildFile ("program-" + juce::String (slot).paddedLeft ('0', 3) + ".syx"), dump.getData(),
                dump.getSize()));
        }
    bankCaptureBenchFolder().deleteRecursively();
}

void BankCapture_saveToDirectory (benchmark::State& state)
{
    const auto& snapshot = fullBankSnapshot();
    const auto folder = bankCaptureBenchFolder().getChildFile ("capture");
    for (auto _ : state)
        benchmark::DoNotOptimize (A6ProgramBankCapture::saveToDirectory (snapshot, 0, folder, "now"));
    bankCaptureBenchFolder().deleteRecursively();
}
} // namespace

// The reporter pairs the cases by the text before the slash and divides their adjusted times, so
// both need the same unit: 12 ms against 3 ms prints 4.00 x baseline.
BENCHMARK (BankCapture_baseline)->Name ("BankCapture/baseline")->Unit (benchmark::kMillisecond);
BENCHMARK (BankCapture_saveToDirectory)->Name ("BankCapture/saveToDirectory")->Unit (benchmark::kMillisecond);
