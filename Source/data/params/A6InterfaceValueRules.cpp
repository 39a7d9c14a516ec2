/*
 * Turns received integers into menu ids, raw values, levels and tab entries through functions that
 * keep no state. Menu ids start at 1, so a list index is raised by one before it is returned.
 * Scaled lookups clamp their input first, whereas the threshold chains let values beyond either
 * end fall into the first or last band. The post-filter setting is handled as a three-bit mask: a
 * raw value is decoded to a mask, changed by one bit and encoded again.
 */
#include "data/params/A6InterfaceValueRules.h"

#include "data/params/A6ModRouting.h"
#include "data/params/A6NearestValue.h"

#include <cmath>

namespace A6InterfaceValueRules
{
int limitWide (int value) noexcept
{
    return juce::jlimit (0, 16383, value);
}

int limitNarrow (int value) noexcept
{
    return juce::jlimit (0, 4095, value);
}

bool switchOn (int value) noexcept
{
    return value != 0;
}

int proportionalSelectorId (int itemCount, int value) noexcept
{
    if (itemCount <= 0)
        return 0;
    // Five items put 0 at index 0, 2048 at about 2.0005 and so index 2 (id 3), and 4095 at index 4
    // (id 5).
    const auto i = (int) std::round ((itemCount - 1) * juce::jlimit (0, 4095, value) / 4095.0);
    return i < 0 ? 1 : juce::jmin (i, itemCount - 1) + 1;
}

int nearestSelectorId (std::span<const int> rawValues, int value) noexcept
{
    return a6NearestValueIndex (rawValues, value) + 1;
}

int lowHighSelectorId (int value) noexcept
{
    return value < 2048 ? 1 : 2;
}

int keyboardAssignSelectorId (int value) noexcept
{
    return value < 2048 ? 2 : 1;
}

int portamentoEnableSelectorId (int value) noexcept
{
    // The limits lie midway between multiples of 1024, so each band takes the values nearest to 0,
    // 1024, 2048 or, for the last, 3072 and up.
    if (value < 512)
        return 1;
    if (value < 1536)
        return 2;
    if (value < 2560)
        return 3;
    return 4;
}

int arpTriggerTypeId (int value) noexcept
{
    // The tests must stay in ascending order, as each relies on the earlier ones having failed.
    // Rising values give the ids 3, 2, 1, 6, 5, 4, so the id cannot be computed from the band
    // number.
    if (value < 401)
        return 3;
    if (value < 1201)
        return 2;
    if (value < 2051)
        return 1;
    if (value < 2851)
        return 6;
    if (value < 3651)
        return 5;
    return 4;
}

double arpTriggerLevel (int value) noexcept
{
    // 0 gives -100, 4095 gives 100, and 2048 lands just above the centre at about 0.02.
    return juce::jlimit (-100.0, 100.0, juce::jmin (juce::jmax (value, 0), 4095) / 4095.0 * 200.0 - 100.0);
}

int arpTriggerMenuId (int itemCount, int value) noexcept
{
    // An empty menu also gives 1 here, unlike proportionalSelectorId, which gives 0.
    if (itemCount < 2)
        return 1;
    const auto i = (int) std::nearbyint ((itemCount - 1) * juce::jlimit (0, 4095, value) / 4095.0);
    return i < 0 ? 1 : juce::jmin (itemCount, i + 1);
}

int noiseExtSourceRaw (int value) noexcept
{
    return value >= 0 && value <= 4 ? noiseExtSourceRaws[(size_t) value] : value;
}

int filter2InputRaw (int value) noexcept
{
    // 4..7 repeat the entries of 0..3, so 5 reads entry 1. Anything outside 0..7 passes through
    // unchanged.
    return value >= 0 && value <= 7 ? filter2InputRaws[(size_t) (value % 4)] : value;
}

int postFilterSourceMaskForRaw (int raw) noexcept
{
    // Each mask step spans 585 raw units, so 1755 decodes to 3; raws in between go to the nearest
    // mask.
    return juce::jlimit (0, 7, (int) std::round (juce::jlimit (0, 4095, raw) * 7 / 4095.0));
}

int postFilterSourceRawValueForMask (int mask) noexcept
{
    return postFilterSourceRaws[(size_t) juce::jlimit (0, 7, mask)];
}

// The caller passes the present raw because one NRPN carries a single bit and the other two must
// survive. From 1755 (mask 3), NRPN 2611 with value 0 clears bit 2 and returns the raw for mask 1.
std::optional<int> postFilterSourceRawAfterBit (int currentRaw, int nrpn, int value) noexcept
{
    int bit = 0;
    switch (nrpn)
    {
        case 2610:
            bit = 1;
            break;
        case 2611:
            bit = 2;
            break;
        case 2612:
            bit = 4;
            break;
        default:
            return std::nullopt;
    }
    auto mask = postFilterSourceMaskForRaw (currentRaw);
    mask = value != 0 ? (mask | bit) : (mask & ~bit);
    return postFilterSourceRawValueForMask (mask);
}

std::optional<ModTabNrpn> findModTabForNrpn (int nrpn) noexcept
{
    struct Entry
    {
        int nrpn;
        ModTabNrpn tab;
    };
    // Each row is the NRPN, then tab name, tab set and page tab. 641 and 824 share one tab. The
    // names are string literals, so the pointer in a returned copy stays valid.
    static constexpr Entry entries[] {
        { 641, { "CLOCK MOD", 9, 0 } },
        { 824, { "CLOCK MOD", 9, 0 } },
        { 917, { "ARP MOD", 9, 0 } },
        { 3977, { "PORTAMENTO MOD", 9, 0 } },
        { 1033, { "LFO 1 MOD", 1, 1 } },
        { 1161, { "LFO 2 MOD", 1, 1 } },
        { 1289, { "LFO 3 MOD", 1, 1 } },
        { 1421, { "S&H MOD", 1, 1 } },
        { 1956, { "OSC1 OSC2FM", 0, 2 } },
        { 1958, { "OSC1 MOD1", 0, 2 } },
        { 1959, { "OSC1 MOD2", 0, 2 } },
        { 1960, { "OSC1 MOD3", 0, 2 } },
        { 2074, { "OSC2 MOD1", 0, 2 } },
        { 2075, { "OSC2 MOD2", 0, 2 } },
        { 2076, { "OSC2 MOD3", 0, 2 } },
        { 2197, { "OSC 1 LEVEL MOD", 2, 3 } },
        { 2198, { "OSC 2 LEVEL MOD", 2, 3 } },
        { 2199, { "SUB OSC 1 LEVEL MOD", 2, 3 } },
        { 2200, { "SUB OSC 2 LEVEL MOD", 2, 3 } },
        { 2201, { "RING MOD LEVEL MOD", 2, 3 } },
        { 2202, { "NOISE/EXTERNAL LEVEL MOD", 2, 3 } },
        { 2315, { "FILTER 1 MOD 1", 3, 3 } },
        { 2316, { "FILTER 1 MOD 2", 3, 3 } },
        { 2317, { "FILTER 1 MOD 3", 3, 3 } },
        { 2443, { "FILTER 2 MOD 1", 3, 3 } },
        { 2444, { "FILTER 2 MOD 2", 3, 3 } },
        { 2445, { "FILTER 2 MOD 3", 3, 3 } },
        { 2573, { "FILTER 1 LOW PASS MOD", 4, 3 } },
        { 2574, { "FILTER 1 HIGH PASS MOD", 4, 3 } },
        { 2575, { "FILTER 1 BAND PASS MOD", 4, 3 } },
        { 2576, { "FILTER 2 LOW PASS MOD", 4, 3 } },
        { 2577, { "PRE FILTER MOD", 4, 3 } },
        { 2707, { "ENV 1 MOD 1", 5, 4 } },
        { 2708, { "ENV 1 MOD 2", 5, 4 } },
        { 2709, { "ENV 1 MOD 3", 5, 4 } },
        { 2835, { "ENV 2 MOD 1", 6, 4 } },
        { 2836, { "ENV 2 MOD 2", 6, 4 } },
        { 2837, { "ENV 2 MOD 3", 6, 4 } },
        { 2963, { "ENV 3 MOD 1", 7, 4 } },
        { 2964, { "ENV 3 MOD 2", 7, 4 } },
        { 2965, { "ENV 3 MOD 3", 7, 4 } },
        { 3076, { "VOICE MIX MOD", 8, 5 } },
        { 3330, { "ANALOG DISTORTION MOD", 8, 5 } },
        { 3585, { "DIGITAL EFFECTS MOD", 8, 5 } },
    };
    for (const auto& entry : entries)
        if (entry.nrpn == nrpn)
            return entry.tab;
    return std::nullopt;
}

int digitalEffectIndexForSelectionValue (std::optional<int> value) noexcept
{
    // Only an absent value gives -1; a negative one that is present selects effect 0.
    if (! value.has_value())
        return -1;
    if (*value < 0)
        return 0;
    // Integer division cuts the range into 29 bands: 141 still gives 0 and 142 gives 1. Only 4095
    // reaches 29, which the outer limit brings back to 28.
    return juce::jmin (28, juce::jmin (*value, 4095) * 29 / 4095);
}
} // namespace A6InterfaceValueRules
