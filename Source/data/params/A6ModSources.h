#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <utility>
#include <vector>

// The synth's 79 modulation sources, in one table for every direction.
//
// The synth names a source in several ways, and the program names it by a
// pair (category 1..12, type within the category), the vocabulary of the
// source menus:
// - its own list of sources, each with a fixed raw value 0..4042: what the
//   trigger and sample-and-hold source menus send (`synthRaw`);
// - the 79 bands of the mod routing NRPNs, cutting 0..4095 evenly: what the
//   mod routing overlay sends (`raw`, the start of the band);
// - the program dump's source codes 1..79, the row number plus one.
// The two raw codings differ by up to two at every source, and the bands are
// not centred on the synth's values (its MOD WHEEL, 310, lies in the band of
// MIDI AFTERTOUCH). Whatever a source is sent as, a raw value read back (from
// the synth, the host, a dump) is the source whose synth raw lies nearest, the
// lower source on a tie: that reads both codings, and the program decoder's
// own, back as the source they were sent for.
struct A6NormalModSource
{
    int raw; // first raw value of the source's mod routing band
    int sourceCategory;
    int sourceType;
    int synthRaw; // the synth's own value for the source
    const char* name;
};

inline constexpr std::size_t a6NormalModSourceCount = 79;

// In the synth's order (rising `raw` and rising `synthRaw`).
extern const std::array<A6NormalModSource, a6NormalModSourceCount> a6NormalModSources;

// The start of the mod routing band of (category, type); -1 when no source has
// that pair.
int getA6NormalModSourceRawValue (int sourceCategory, int sourceType);
// The source a raw value reads as (the nearest synth raw, the lower on a tie;
// the raw is held to 0..4095).
std::pair<int, int> getA6NormalModSourceIdsForRawValue (int raw);

// The source menus of the trigger and sample-and-hold panels: a category menu
// and, for the category it shows, a type menu. The arpeggiator trigger offers
// smaller menus that keep the standard ids.
namespace A6ModSources
{
inline constexpr int categoryCount = 12;
inline constexpr int sourceCount = static_cast<int> (a6NormalModSourceCount);

enum class MenuForm
{
    standard,
    arpeggiator,
};

struct MenuItem
{
    juce::String text;
    int id;
    int raw; // the source's raw value in that form; 0 for categories and "OFF"
};

// "KEYBOARD / VOICE" ... "ENVELOPE STAGE GATES" for ids 1..12, else empty.
juce::String getCategoryName (int category);
// The number of sources of a category; 0 outside 1..12.
int getTypeCount (int category);

// The 12 categories (standard) or the six the arpeggiator offers, with their
// standard ids.
std::vector<MenuItem> getCategoryMenu (MenuForm form);
// The sources of the category named exactly `categoryText`, ids as the
// category's standard menu gives them. A text that names no category gives
// the single item "OFF" (id 1) in the standard form and no items in the
// arpeggiator form; so does a category the arpeggiator does not offer.
std::vector<MenuItem> getTypeMenu (const juce::String& categoryText, MenuForm form);
// The raw value of the source named exactly `sourceText`: its synth raw, except
// for the few sources the arpeggiator's menus send otherwise ("GLOBAL RANDOM"
// 1418). 0 for any other text ("OFF" and the empty text included).
int getRawValueForSourceText (const juce::String& sourceText, MenuForm form);

// Row lookups into a6NormalModSources; null where nothing matches.
const A6NormalModSource* findSource (int sourceCategory, int sourceType);
const A6NormalModSource* findSourceNamed (const juce::String& name);

// The row a raw value reads as: the nearest synth raw, the lower row on a tie,
// the raw held to 0..4095. In the arpeggiator form a raw that the arpeggiator's
// menus send for a source of their own ("GLOBAL RANDOM" 1418) reads as that
// source.
int getRowForRawValue (int raw, MenuForm form = MenuForm::standard);
const A6NormalModSource& getSourceForRawValue (int raw, MenuForm form = MenuForm::standard);

// The synth raw of the program dump's source code 1..79; codes outside that
// range name no source and read as 0, the raw of "OFFSET ONLY".
int getSynthRawForSourceCode (int code);
} // namespace A6ModSources
