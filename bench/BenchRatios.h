#pragma once

// Benchmarks are named "<group>/<case>"; the case called "baseline" is what the
// other cases of its group are divided by. A group without a baseline prints
// no ratio.
namespace BenchRatios
{
constexpr const char* baselineCase = "baseline";
}
