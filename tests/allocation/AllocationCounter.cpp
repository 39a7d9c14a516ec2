/*
 * Replaces the unaligned global operator new and delete with malloc and free, and lets a scope
 * object count the allocations of its own thread. The flag and the total are thread_local, so
 * other threads neither disturb a count nor need a lock.
 */
#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace
{
thread_local bool counting = false;
thread_local std::size_t allocations = 0;

void* allocate (std::size_t size)
{
    if (counting)
        ++allocations;
    // malloc may return null for zero bytes, but operator new must not, so a zero size asks for
    // one byte.
    if (auto* memory = std::malloc (size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void* allocateNoThrow (std::size_t size) noexcept
{
    if (counting)
        ++allocations;
    return std::malloc (size == 0 ? 1 : size);
}
} // namespace

// The aligned forms keep the library's own pair of new and delete.
void* operator new (std::size_t size)
{
    return allocate (size);
}
void* operator new[] (std::size_t size)
{
    return allocate (size);
}
void* operator new (std::size_t size, const std::nothrow_t&) noexcept
{
    return allocateNoThrow (size);
}
void* operator new[] (std::size_t size, const std::nothrow_t&) noexcept
{
    return allocateNoThrow (size);
}
void operator delete (void* memory) noexcept
{
    std::free (memory);
}
void operator delete[] (void* memory) noexcept
{
    std::free (memory);
}
void operator delete (void* memory, std::size_t) noexcept
{
    std::free (memory);
}
void operator delete[] (void* memory, std::size_t) noexcept
{
    std::free (memory);
}
void operator delete (void* memory, const std::nothrow_t&) noexcept
{
    std::free (memory);
}
void operator delete[] (void* memory, const std::nothrow_t&) noexcept
{
    std::free (memory);
}

// The total is never reset; each scope remembers where it stood, so nested scopes get their own
// differences.
CountAllocationsOnThisThread::CountAllocationsOnThisThread()
    : countAtStart (allocations)
    , wasCounting (counting)
{
    counting = true;
}

CountAllocationsOnThisThread::~CountAllocationsOnThisThread()
{
    // Restoring the earlier flag, not clearing it, keeps an outer scope counting after an inner
    // one closes.
    counting = wasCounting;
}

std::size_t CountAllocationsOnThisThread::count() const
{
    return allocations - countAtStart;
}
