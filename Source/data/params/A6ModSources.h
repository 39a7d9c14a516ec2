#pragma once

#include <array>
#include <utility>

// The synth picks a modulation source with one 12-bit value: 0..4095 is cut into 79
// bands, one per source, in the synth's own order (not the order of the categories).
// The program names a source by (category 1..12, type within the category), the
// vocabulary of the mod-source menus; this table links the two.
struct A6NormalModSource
{
    int raw; // first raw value of the source's band
    int sourceCategory;
    int sourceType;
};

inline constexpr std::size_t a6NormalModSourceCount = 79;

extern const std::array<A6NormalModSource, a6NormalModSourceCount> a6NormalModSources;

// Start of the band of (category, type); -1 when no source has that pair.
int getA6NormalModSourceRawValue (int sourceCategory, int sourceType);
// The source whose band holds the raw value (clamped to 0..4095).
std::pair<int, int> getA6NormalModSourceIdsForRawValue (int raw);
