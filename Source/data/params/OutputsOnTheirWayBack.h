#pragma once

#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>

// The values of one host parameter that the plug-in sent the host as output
// parameter changes, and how many of them the host has handed back to the
// edit controller (JUCE's VST3 wrapper keeps one per parameter; see
// cmake/OrvaneVst3Wrapper.cmake). The audio thread adds, any thread takes;
// nothing locks or allocates. A host hands values back in the order they were
// sent, and may hand back only the last of several: the oldest waiting value
// that matches is the one handed back, and every value sent before it is past
// its turn. A value never handed back (a host that hands back nothing) waits
// until newer ones push it out.
//
// The slots are reused: a taker reads a slot, then reads the count again, and
// trusts the slot only while the writer cannot have begun to fill it again.
// The writer counts a value once it is in its slot, so while the count says
// `sent`, the slot of value sent - slots may already hold value sent: only
// the newest `kept` values are certain, and one slot more than that is kept.
class OutputsOnTheirWayBack
{
public:
    static constexpr std::uint32_t kept = 32;
    static constexpr std::uint32_t slots = kept + 1;

    // Audio thread: a value sent to the host.
    void add (float value) noexcept
    {
        add (value, [] {});
    }

    // The same, with `whileWriting` run once the value is in its slot and
    // before it is counted: where a taker on another thread may look.
    template <typename WhileWriting>
    void add (float value, WhileWriting&& whileWriting) noexcept
    {
        const auto count = sent.load (std::memory_order_relaxed);
        // A taker that reads this value from the slot also sees the count
        // that marks the slot as being filled again.
        std::atomic_thread_fence (std::memory_order_release);
        values[count % slots].store (value, std::memory_order_relaxed);
        whileWriting();
        sent.store (count + 1, std::memory_order_release);
    }

    // The host hands `value` back: true when it is one the plug-in sent and
    // the host has not handed back yet; it and every older value are taken.
    bool take (float value) noexcept
    {
        auto taken = handedBack.load (std::memory_order_relaxed);
        const auto count = sent.load (std::memory_order_acquire);
        const auto oldestTrusted = count - taken > kept ? count - kept : taken;
        for (auto i = oldestTrusted; i != count; ++i)
        {
            const auto candidate = values[i % slots].load (std::memory_order_relaxed);
            // The slot is read before the count that says whether it still
            // holds value i.
            std::atomic_thread_fence (std::memory_order_acquire);
            if (sent.load (std::memory_order_relaxed) - i > kept || std::abs (candidate - value) > 1.0e-6f)
                continue;

            while ((std::int32_t) (i + 1 - taken) > 0
                   && ! handedBack.compare_exchange_weak (taken, i + 1, std::memory_order_relaxed))
            {
            }
            return true;
        }
        return false;
    }

private:
    std::array<std::atomic<float>, slots> values {};
    std::atomic<std::uint32_t> sent { 0 }, handedBack { 0 };
};
