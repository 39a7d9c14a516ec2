#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <mutex>
#include <utility>
#include <vector>

// While a Wedge preset is being sent, and for a few seconds after, the A6 echoes the
// values it receives. The guard recognises those echoes so that they do not come back
// into the effects page as if the user had turned the synth's knobs.
//
// Armed and extended on the message thread, queried from the MIDI input thread for every
// NRPN the synth sends: every member is touched only under the mutex. Times are wall-clock
// milliseconds (juce::Time::currentTimeMillis), the same clock on both sides.
class WedgePresetEchoGuard
{
public:
    static constexpr int selectionNrpn = 3603;
    static constexpr int firstGridNrpn = 3609;
    static constexpr int lastGridNrpn = 3638;
    static constexpr juce::int64 suppressAllMs = 1200;
    static constexpr juce::int64 matchExpectedMs = 5000;

    // Expects the selection value and the preset's grid settings back; every guarded NRPN
    // is suppressed for 1.2 s and a matching value for 5 s from nowMs.
    void arm (const std::vector<std::pair<int, int>>& settings, int selectionValue, juce::int64 nowMs);
    void disarm();
    // After a transfer ends: keeps suppressing for at least 1.2 s and 5 s from nowMs.
    void extendAfterTransfer (juce::int64 nowMs);

    bool shouldSuppressEcho (int nrpn, int value, juce::int64 nowMs) const;

    // Only 3603 and 3609..3638 are guarded; the CONFIG row (3604..3608) never is.
    static bool isGuardedNrpn (int nrpn) noexcept;

private:
    static int slotFor (int nrpn) noexcept;

    mutable std::mutex mutex;
    std::array<int, 31> expected = filledWithNone();
    juce::int64 suppressAllUntilMs = 0;
    juce::int64 matchExpectedUntilMs = 0;

    static constexpr std::array<int, 31> filledWithNone()
    {
        std::array<int, 31> slots {};
        slots.fill (-1);
        return slots;
    }
};
