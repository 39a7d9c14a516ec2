#pragma once

#include <map>
#include <string>

// Benchmarks are named "<group>/<case>"; the case called "baseline" is what the
// other cases of its group are divided by. A case "<name>" or "<name>.<detail>"
// is divided by the group's "baseline.<name>" instead when there is one, so one
// group can hold cases that need different baselines. A case without a
// baseline prints no ratio.
namespace BenchRatios
{
constexpr const char* baselineCase = "baseline";

inline bool isBaseline (const std::string& caseName)
{
    return caseName == baselineCase || caseName.rfind (std::string (baselineCase) + ".", 0) == 0;
}

inline std::string baselineFor (const std::string& caseName, const std::map<std::string, double>& cases)
{
    const auto own = std::string (baselineCase) + "." + caseName.substr (0, caseName.find ('.'));
    return cases.count (own) != 0 ? own : std::string (baselineCase);
}
} // namespace BenchRatios
