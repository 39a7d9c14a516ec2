/*
 * Keeps one expected value per guarded NRPN and two deadlines, which arm sets and disarm resets.
 * Until the first deadline shouldSuppressEcho drops every guarded NRPN, and until the second just
 * those whose value equals the expected one.
 */
#include "data/effects/WedgePresetEchoGuard.h"

#include <algorithm>

bool WedgePresetEchoGuard::isGuardedNrpn (int nrpn) noexcept
{
    return nrpn == selectionNrpn || (nrpn >= firstGridNrpn && nrpn <= lastGridNrpn);
}

int WedgePresetEchoGuard::slotFor (int nrpn) noexcept
{
    if (nrpn == selectionNrpn)
        return 0;
    // Valid for guarded numbers only: 3609 gives slot 1 and 3638 gives slot 30, the last of the
    // 31.
    return nrpn - (firstGridNrpn - 1);
}

void WedgePresetEchoGuard::arm (const std::vector<std::pair<int, int>>& settings, int selectionValue,
                                juce::int64 nowMs)
{
    const std::lock_guard<std::mutex> lock (mutex);
    expected = filledWithNone();
    expected[0] = selectionValue;
    // Slots the preset leaves out stay at -1, which no value from 0 up matches.
    for (const auto& [nrpn, value] : settings)
        if (isGuardedNrpn (nrpn))
            expected[static_cast<size_t> (slotFor (nrpn))] = value;
    suppressAllUntilMs = nowMs + suppressAllMs;
    matchExpectedUntilMs = nowMs + matchExpectedMs;
}

void WedgePresetEchoGuard::disarm()
{
    const std::lock_guard<std::mutex> lock (mutex);
    expected = filledWithNone();
    suppressAllUntilMs = 0;
    matchExpectedUntilMs = 0;
}

void WedgePresetEchoGuard::extendAfterTransfer (juce::int64 nowMs)
{
    const std::lock_guard<std::mutex> lock (mutex);
    // Taking the maximum means a deadline that already lies later is not shortened.
    suppressAllUntilMs = std::max (suppressAllUntilMs, nowMs + suppressAllMs);
    matchExpectedUntilMs = std::max (matchExpectedUntilMs, nowMs + matchExpectedMs);
}

bool WedgePresetEchoGuard::shouldSuppressEcho (int nrpn, int value, juce::int64 nowMs) const
{
    if (! isGuardedNrpn (nrpn))
        return false;
    const std::lock_guard<std::mutex> lock (mutex);
    if (suppressAllUntilMs > 0 && nowMs <= suppressAllUntilMs)
        return true;
    return matchExpectedUntilMs > 0 && nowMs <= matchExpectedUntilMs
           && expected[static_cast<size_t> (slotFor (nrpn))] == value;
}
