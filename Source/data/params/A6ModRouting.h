#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <optional>
#include <utility>

// The vocabulary of the synth's modulation routing and its conversions to and
// from the raw values of the mod NRPNs. The routing is shown as 47 mod tabs,
// each one routing slot of the synth with an on switch, a source (a category
// and a type within it, both 1-based), a destination (1-based, where the slot
// offers a choice), a level and an offset. Everywhere but inside the overlay a
// tab is addressed by its name.
namespace A6ModRouting
{
inline constexpr int tabCount = 47;
// Index = the tab's place in the overlay (button order, stored-settings slot).
extern const std::array<const char*, tabCount> tabNames;
// -1 for a name that is not a tab (compared exactly).
int getTabIndex (const juce::String& tabName);

// The ten groups the overlay shows, each a run of consecutive tabs.
enum TabSet : int
{
    oscillatorMods = 0,
    lfoMods,
    preFilterMixMods,
    filterMods,
    postFilterMixMods,
    envelope1Mods,
    envelope2Mods,
    envelope3Mods,
    effectsMods,
    performanceMods,
};
inline constexpr int tabSetCount = 10;

struct TabSetInfo
{
    const char* title;
    int firstTab;
    int tabCount;
};
// Any value outside the ten shows the oscillator tabs under "MODS".
TabSetInfo getTabSet (int tabSet);

// The five settings of a tab as MIDI control, macros and host automation
// address them; the numbers are stored in their target lists.
enum class ControlField : int
{
    enable = 1,
    source = 2,
    destination = 3,
    level = 4,
    offset = 5,
};
// "enable", "source", ...: the field part of a "__mod:" target id; empty for
// any other value.
juce::String getControlFieldName (ControlField field);

//==============================================================================
// Sources
inline constexpr int sourceCategoryCount = 12;
inline constexpr int maxSourceTypeCount = 21;
inline constexpr int sourceCount = 79;

juce::String getSourceCategoryName (int category);
// The number of types of a category; 0 outside 1..12.
int getSourceTypeCount (int category);
// The type's name; the category's name where the category has no such type;
// "UNKNOWN" outside categories 1..12 or types 1..21.
juce::String getModSourceText (int category, int type);

// The place of a source when the categories and their types are listed in
// order (0..78); nothing for a pair that is no source.
std::optional<int> getSourceIndex (int category, int type);
std::pair<int, int> getSourceIdsForIndex (int index);

// The sample-and-hold tab sends its source as the 79-source index spread
// over 0..4095; nothing (and nothing to send) for a pair that is no source.
std::optional<int> getSampleHoldModSourceRawValue (int category, int type);
// Out-of-range raw values are held to the ends.
std::pair<int, int> getSampleHoldModSourceIdsForRawValue (int raw);

inline const juce::String sampleHoldTabName{"S&H MOD"};
// The raw source value of any tab: the sample-and-hold coding for "S&H MOD",
// the synth's own source order for every other tab.
std::optional<int> getModSourceRawValue (const juce::String& tabName, int category, int type);
std::pair<int, int> getModSourceIdsForRawValue (const juce::String& tabName, int raw);

//==============================================================================
// Destinations
// How many destinations split 0..4095 evenly on this tab; 0 where the tab has
// no such list (names compared exactly).
int getProportionalModDestinationCount (const juce::String& tabName);
// The texts the overlay's destination menu lists, ids 1, 2, ...
juce::StringArray getModDestinationMenuTexts (const juce::String& tabName);
// The raw value of destination `index`, or -1 where the tab has none for it.
int getModDestinationRawValue (const juce::String& tabName, int index);
// The upper-case name of a destination for the details sidebar and the MIDI
// control displays; out-of-range ids show the tab's first destination.
juce::String getModDestinationTextForId (const juce::String& tabName, int index);
// The destination id that a received raw value (held to 0..4095) selects.
int getModDestinationIdForRawValue (const juce::String& tabName, int raw);
juce::String getModDestinationTextForRawValue (const juce::String& tabName, int raw);

//==============================================================================
// Level and offset: percentages -100.00..100.00 carried as 0..4095 with 2048
// as zero. The synth scales the two by different divisors, so each has its
// own pair of conversions.
inline constexpr int levelScaleDivisor = 65534;
inline constexpr int offsetScaleDivisor = 65535;

// The raw value whose percentage lies nearest the given one. A value that is
// not a number counts as 0.
int getModPercentRawValue (double percent, int scaleDivisor);
// The percentage a raw value (held to 0..4095) stands for, in hundredths.
int getModPercentHundredthsForRawValue (int raw, int scaleDivisor);

inline int getModLevelRawValue (double percent) { return getModPercentRawValue (percent, levelScaleDivisor); }
inline int getModOffsetRawValue (double percent) { return getModPercentRawValue (percent, offsetScaleDivisor); }
inline double getModLevelPercentForRawValue (int raw)
{
    return getModPercentHundredthsForRawValue (raw, levelScaleDivisor) / 100.0;
}
inline double getModOffsetPercentForRawValue (int raw)
{
    return getModPercentHundredthsForRawValue (raw, offsetScaleDivisor) / 100.0;
}
} // namespace A6ModRouting
