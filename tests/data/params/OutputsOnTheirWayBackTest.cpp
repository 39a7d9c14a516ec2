#include "data/params/OutputsOnTheirWayBack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
float sentValue (int n) { return (float) n / 100.0f; }
} // namespace

// What a host hands back is the plug-in's own value only while it is one the
// plug-in sent and the host has not handed back yet, in the order sent.
TEST (OutputsOnTheirWayBack, AHandBackIsTheOldestMatchingValueNotHandedBackYet)
{
    struct Case
    {
        const char* what;
        int sent;                     // values 0.00, 0.01, ... sent
        std::vector<int> handedBack;  // in this order
        std::string taken;            // per hand-back: "y" the plug-in's own, "n" not
    };
    const Case cases[] = {
        { "each value in turn", 3, { 0, 1, 2 }, "yyy" },
        { "only the last of several, then an older one", 3, { 2, 0 }, "yn" },
        { "the same value twice", 1, { 0, 0 }, "yn" },
        { "a value never sent", 2, { 7 }, "n" },
        { "the newest 32 of 40 sent are still waiting, the older ones are pushed out", 40, { 7, 8, 39 }, "nyy" },
    };
    for (const auto& c : cases)
    {
        OutputsOnTheirWayBack ring;
        for (int n = 0; n < c.sent; ++n)
            ring.add (sentValue (n));
        std::string taken;
        for (const auto n : c.handedBack)
            taken += ring.take (sentValue (n)) ? "y" : "n";
        EXPECT_EQ (taken, c.taken) << c.what;
    }
}

// The writer reuses the slot of the oldest value it keeps: while it is
// filling that slot (the new value there, not yet counted), a taker on
// another thread finds the new value where the old one was. It must not take
// it as the old value handed back: the new one has not even reached the host.
TEST (OutputsOnTheirWayBack, ASlotTheWriterIsFillingAgainIsNotTrusted)
{
    OutputsOnTheirWayBack ring;
    const auto newValue = 0.99f;
    // Every slot filled once: the next value goes where the first one is.
    for (int n = 0; n < (int) OutputsOnTheirWayBack::slots; ++n)
        ring.add (sentValue (n));

    auto takenWhileWriting = true;
    ring.add (newValue, [&] { takenWhileWriting = ring.take (newValue); });
    EXPECT_FALSE (takenWhileWriting) << "the slot being filled was read as the value it held before";
    // Once counted, it is on its way like any other.
    EXPECT_TRUE (ring.take (newValue));
}
