#include "AllocationCounter.h"
#include "MidiInputHarness.h"

#include <gtest/gtest.h>

// A dense NRPN stream from the synth must never wait for the allocator: with
// logging off, NRPNs for table parameters and interface values pass the
// input path without a single heap allocation.

namespace
{
TEST (MidiInputAllocation, TenThousandNrpnsForTableParametersAndInterfaceValuesAllocateNothing)
{
    MidiInputHarness input;

    // Mixed: table rows (an envelope row among them) and interface settings,
    // from the hardware input and from the host.
    const std::vector<int> nrpns { 2304, 2689, 640, 3712, 3072, 3073, 3603, 1932, 902, 2861 };
    std::vector<Bytes> messages;
    for (int i = 0; i < 10000; ++i)
    {
        const auto nrpn = MidiInputHarness::nrpnBytes (1 + i % 2, nrpns[(size_t) i % nrpns.size()], (i * 97) % 16384);
        for (size_t at = 0; at < nrpn.size(); at += 3)
            messages.emplace_back (nrpn.begin() + (long) at, nrpn.begin() + (long) at + 3);
    }

    // Then more distinct interface settings than the queue holds, so that
    // both of its ways of making room run.
    for (int nrpn = 4000, added = 0; added < 300; ++nrpn)
    {
        if (A6MidiInputRouter::findParameterRowForNrpn (nrpn) >= 0)
            continue;
        const auto bytes = MidiInputHarness::nrpnBytes (1, nrpn, added++);
        for (size_t at = 0; at < bytes.size(); at += 3)
            messages.emplace_back (bytes.begin() + (long) at, bytes.begin() + (long) at + 3);
    }

    // The first NRPN builds the input path's constant tables.
    input.sendNrpn (1, 2304, 1);

    std::size_t allocations = 0;
    {
        const CountAllocationsOnThisThread counter;
        for (size_t i = 0; i < messages.size(); ++i)
            input.send (messages[i], i % 8 < 4 ? A6MidiInputSource::synthInput : A6MidiInputSource::host);
        allocations = counter.count();
    }

    EXPECT_EQ (allocations, 0u);
    EXPECT_EQ (messages.size(), 41200u);
    // The values did arrive, and the queue stayed within its bound.
    EXPECT_NE (input.pendingRaw ("filter1.frequency"), -1);
    EXPECT_LE (input.interfaceQueue().size(), 257u);
    EXPECT_GT (input.link.interfaceNrpnsDiscarded.load(), 0);
}

TEST (MidiInputAllocation, TheCounterSeesAnAllocation)
{
    const CountAllocationsOnThisThread counter;
    auto* value = new int (5);
    EXPECT_EQ (counter.count(), 1u);
    delete value;
}
} // namespace
