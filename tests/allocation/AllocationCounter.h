#pragma once

#include <cstddef>

// Counts the heap allocations made on the calling thread while a scope is
// open. The test binary that links AllocationCounter.cpp replaces the global
// operator new (forwarding to malloc), so link it into its own executable:
// every test in that binary runs with the replacement.
class CountAllocationsOnThisThread
{
public:
    CountAllocationsOnThisThread();
    ~CountAllocationsOnThisThread();

    // Allocations made on this thread since the scope opened.
    std::size_t count() const;

private:
    std::size_t countAtStart;
    bool wasCounting;
};
