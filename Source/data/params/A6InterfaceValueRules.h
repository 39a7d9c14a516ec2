#pragma once

#include "data/params/A6SourceSelectors.h"

#include <juce_core/juce_core.h>

#include <array>
#include <optional>
#include <span>

// How a received value of a setting that has no parameter control becomes
// what its menu, button or display shows: the pure half of the window's
// interface appliers. Values are held to the range each rule names first;
// "round" rounds halves away from zero.
namespace A6InterfaceValueRules
{
// Performance and mod values arrive as 0..16383, the rest as 0..4095.
int limitWide (int value) noexcept;   // 0..16383
int limitNarrow (int value) noexcept; // 0..4095

bool switchOn (int value) noexcept;

// A menu of `itemCount` items spread evenly over 0..4095; 0 (no change) for
// an empty menu.
int proportionalSelectorId (int itemCount, int value) noexcept;
// The menu id of the nearest listed raw value, the earlier on a tie.
int nearestSelectorId (std::span<const int> rawValues, int value) noexcept;

// Two-way menus split at 2048: CLOCK START, KEYBOARD POLYPHONY, PORTAMENTO
// SPEED give 1 below and 2 from it; KEYBOARD ASSIGN the other way round.
int lowHighSelectorId (int value) noexcept;
int keyboardAssignSelectorId (int value) noexcept;
// PORTAMENTO OSC ENABLE and FILTER ENABLE: four bands.
int portamentoEnableSelectorId (int value) noexcept;

// The arpeggiator trigger panel.
int arpTriggerTypeId (int value) noexcept;
double arpTriggerLevel (int value) noexcept;
// The VOX and MODE menus round halves to even.
int arpTriggerMenuId (int itemCount, int value) noexcept;
inline int arpRetriggerId (int value) noexcept { return value != 0 ? 3 : 1; }

// Filter routing.
using A6SourceSelectors::filter2InputRaws;
using A6SourceSelectors::noiseExtSourceRaws;
using A6SourceSelectors::postFilterSourceRaws;
// A small value 0..4 is an index into the source list; others are raws.
int noiseExtSourceRaw (int value) noexcept;
// A small value 0..7 is an index (mod 4) into the input list.
int filter2InputRaw (int value) noexcept;
int postFilterSourceMaskForRaw (int raw) noexcept;
int postFilterSourceRawValueForMask (int mask) noexcept;
// The post-filter source raw after NRPN 2610 (bit 1), 2611 (bit 2) or 2612
// (bit 4) received `value`; nothing for another NRPN.
std::optional<int> postFilterSourceRawAfterBit (int currentRaw, int nrpn, int value) noexcept;

// The mod tabs that NRPNs name: a value of 16383 shows the tab, 0 and 1
// switch it; page tab is the index of the page tab that shows it.
struct ModTabNrpn
{
    const char* tabName;
    int tabSet;
    int pageTab;
};
std::optional<ModTabNrpn> findModTabForNrpn (int nrpn) noexcept;

// The digital effect 0..28 a program's NRPN 3603 value selects; -1 when the
// program carries none (`value` negative).
int digitalEffectIndexForSelectionValue (std::optional<int> value) noexcept;
} // namespace A6InterfaceValueRules
