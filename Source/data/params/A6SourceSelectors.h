#pragma once

#include <array>

// The raw values of the menus that choose a signal source or an input. Program
// dumps, received NRPNs, the panels, the host parameters and the value texts
// all read them from here, so a setting reads the same wherever it shows.
namespace A6SourceSelectors
{
// NOISE/EXT SOURCE of the pre-filter mix (NRPN 2182): off, white, pink, red, external.
inline constexpr std::array<int, 5> noiseExtSourceRaws { 0, 820, 1639, 2457, 3277 };

// FILTER 2 INPUT (NRPN 2465): off, mix, notch, band-pass.
inline constexpr std::array<int, 4> filter2InputRaws { 0, 1025, 2051, 3074 };

// The post-filter source ("postfilter.noiseext"), indexed by its mask of
// OSC 1 (bit 1), OSC 2 (bit 2) and RING MOD (bit 4).
inline constexpr std::array<int, 8> postFilterSourceRaws { 0, 600, 1200, 1800, 2400, 3000, 3600, 4095 };

// The SOURCE of the NZEXT oscillator modulation ("osc.nzext.source") and the
// names its menu and the host give the four sources.
inline constexpr std::array<int, 4> nzextSourceRaws { 0, 1026, 2052, 3075 };
inline constexpr std::array<const char*, 4> nzextSourceMenuTexts { "White Noise", "Pink Noise", "Red Noise", "OSC 1" };
} // namespace A6SourceSelectors
