#include "Fixtures.h"
#include "MainComponentTestAccess.h"
#include "MessagePump.h"
#include "PaintCounter.h"
#include "TemporaryXdgFolders.h"
#include "data/sysex/A6ProgramDumpMappings.h"

#include <gtest/gtest.h>

// A whole program applied to a window on screen costs a few paint passes,
// not one per changed value: the apply itself and the deferred deliveries
// (at about 0, 80 and 240 ms), however many values changed.

namespace
{
using Access = MainComponentTestAccess;
using Program = A6ProgramDumpMappings::AppliedProgramControls;

Program decodeFixture()
{
    const auto bytes = Fixtures::loadBytes ("a6-program-user-000-edit-buffer.syx");
    Program program;
    EXPECT_TRUE (A6ProgramDumpMappings::extractAppliedProgramControls (bytes.data(), (int) bytes.size(), program));
    return program;
}

// The program with `count` of its raw table values moved.
Program withChangedValues (Program program, int count)
{
    for (auto& value : program.controls)
    {
        if (count == 0)
            break;
        // A display value moves by one unit, a raw value by one step.
        value.value = value.value > (value.isDisplayValue ? 0 : 2000) ? value.value - 1 : value.value + 1;
        --count;
    }
    EXPECT_EQ (count, 0);
    return program;
}
} // namespace

TEST (RepaintStorm, AWholeProgramCostsTheSameFewPaintPassesHoweverManyValuesChange)
{
    TemporaryXdgFolders folders;
    // The system's own clock, so the deferred deliveries happen in real time.
    MainComponent window (true, nullptr, false, nullptr);
    window.stopTimer(); // the pump's own relayouts and log would count as well
    window.setSize (MainComponent::designWidth, MainComponent::designHeight);
    window.addToDesktop (0);
    window.setVisible (true);
    Access::selectPageTab (window, 2); // OSCILLATORS: no animated display
    pumpMessagesFor (500);

    const auto base = decodeFixture();
    const auto oneChanged = withChangedValues (base, 1);
    const auto manyChanged = withChangedValues (base, 200);
    PaintCounter counter (window);

    // On a loaded machine a delivery can come late: each count starts and
    // ends once the window has painted nothing for a while, so no pass of one
    // apply is counted with the next.
    const auto untilQuiet = [&]
    {
        auto seen = counter.count();
        auto quietSince = juce::Time::getMillisecondCounter();
        pumpMessagesUntil ([&]
                           {
                               const auto now = juce::Time::getMillisecondCounter();
                               if (counter.count() != seen)
                               {
                                   seen = counter.count();
                                   quietSince = now;
                               }
                               return now - quietSince >= 300;
                           });
    };
    const auto passesFor = [&] (const Program& program)
    {
        untilQuiet();
        counter.take();
        Access::applyProgramControlsToMappedControls (window, program);
        pumpMessagesFor (400);
        untilQuiet();
        return counter.take();
    };

    passesFor (base);
    // The bound is the same for one changed value and for two hundred: an
    // apply and its deliveries repaint once each at most. Fewer passes come
    // when a slow apply lets the frames merge deliveries, so only the bound is
    // exact.
    for (const auto* program : { &oneChanged, &base, &manyChanged })
    {
        const auto passes = passesFor (*program);
        EXPECT_GE (passes, 1);
        EXPECT_LE (passes, 4);
    }
    window.removeFromDesktop();
    pumpMessagesFor (300);
}
