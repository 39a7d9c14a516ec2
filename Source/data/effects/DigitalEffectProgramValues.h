#pragma once

#include <array>
#include <optional>

// The values of the digital-effect section that belong to the program, not
// to its effect: the send (NRPN 3604, dump word 1900) and the pan or blend
// (NRPN 3605, dump word 956). The dump keeps both outside the effect's block
// of stored bytes (1909..1938) and no effect's stored order holds them, so
// the synth keeps them when the effect changes. Every effect has SEND in its
// first CONFIG cell; the pan or blend only some effects show. What the page
// last held for each is kept here, so an effect change whose values never
// came shows them again in every effect that has their cell.
class DigitalEffectProgramValues
{
public:
    static constexpr int sendNrpn = 3604;
    static constexpr int panNrpn = 3605;

    // True for the NRPNs above: values outside the effect's block.
    static bool isProgramValue (int nrpn) noexcept { return nrpn == sendNrpn || nrpn == panNrpn; }

    // Keeps raw (0..4095) for a program value; any other NRPN is ignored.
    void hold (int nrpn, int raw) noexcept;
    // The value held for a program value, none before one was held.
    std::optional<int> find (int nrpn) const noexcept;

private:
    std::array<std::optional<int>, 2> values {};
};
