/*
 * Stores the send and the pan or blend in two optional slots indexed by NRPN minus 3604, clamped
 * on entry.
 */
#include "data/effects/DigitalEffectProgramValues.h"

#include <algorithm>

void DigitalEffectProgramValues::hold (int nrpn, int raw) noexcept
{
    if (isProgramValue (nrpn))
        values[(size_t) (nrpn - sendNrpn)] = std::clamp (raw, 0, 4095);
}

std::optional<int> DigitalEffectProgramValues::find (int nrpn) const noexcept
{
    return isProgramValue (nrpn) ? values[(size_t) (nrpn - sendNrpn)] : std::nullopt;
}
