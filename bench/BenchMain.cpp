#include "BenchRatios.h"

#include <benchmark/benchmark.h>

#if ORVANE_BENCH_NEEDS_JUCE_GUI
 #include <juce_gui_basics/juce_gui_basics.h>
#endif

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace
{
// Collects the mean real time per iteration of every run, then prints each
// case as a ratio against its group's baseline.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns (const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns (runs);
        for (const auto& run : runs)
        {
            if (run.run_type != Run::RT_Iteration || run.iterations == 0)
                continue;
            const auto name = run.benchmark_name();
            const auto slash = name.find ('/');
            if (slash == std::string::npos)
                continue;
            auto& group = groups[name.substr (0, slash)];
            // A case's own settings ("/min_time:3.000") are not part of its name.
            auto caseName = name.substr (slash + 1);
            caseName = caseName.substr (0, caseName.find ('/'));
            group.order.push_back (caseName);
            group.timePerIteration[caseName] = run.GetAdjustedRealTime();
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf ("\nRatios against each group's baseline (lower is faster):\n");
        for (const auto& [groupName, group] : groups)
        {
            for (const auto& caseName : group.order)
            {
                if (BenchRatios::isBaseline (caseName))
                    continue;
                const auto base = group.timePerIteration.find (BenchRatios::baselineFor (caseName, group.timePerIteration));
                if (base == group.timePerIteration.end() || base->second <= 0.0)
                    continue;
                std::printf ("  %-28s %-36s %10.2f x baseline\n", groupName.c_str(), caseName.c_str(),
                             group.timePerIteration.at (caseName) / base->second);
            }
        }
    }

private:
    struct Group
    {
        std::vector<std::string> order;
        std::map<std::string, double> timePerIteration;
    };
    std::map<std::string, Group> groups;
};
} // namespace

int main (int argc, char** argv)
{
    benchmark::Initialize (&argc, argv);
#if ORVANE_BENCH_NEEDS_JUCE_GUI
    // Processors and components need JUCE's runtime, and it must end before
    // static destruction begins: JUCE's own singletons go away then.
    juce::ScopedJuceInitialiser_GUI juceRuntime;
#endif
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks (&reporter);
    benchmark::Shutdown();
    return 0;
}
