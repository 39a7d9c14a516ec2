#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <optional>

// The rules of the bottom bar's Program selector and of the Program Selection
// card: which slot each key and arrow asks for, the tag filter, the grid
// buttons' texts and colours, and the tag buttons' states. Pure functions of
// the values handed in; colours are ARGB values, the palette's where the
// caller passes them.
namespace A6ProgramSelection
{
constexpr int slotCount = 128;
constexpr int bankCount = 5;
constexpr int gridRows = 16;
constexpr int gridColumns = 8;

using BankTags = std::array<juce::StringArray, slotCount>;
using BankNames = std::array<juce::String, slotCount>;

//==== Keys ====================================================================
// PROGRAM GROUP key `group` (0, 10, ..., 120) keeps the digit where it fits:
// group 120 with digit 9 gives 127.
int slotForGroupKey (int group, int selectedDigit) noexcept;
// PROGRAM NUMBER key `digit` in the selected group, held to 127.
int slotForDigitKey (int selectedGroup, int digit) noexcept;
// The bank a bank arrow asks for: the five banks in a ring.
int bankForCycle (int selectedBank, int delta) noexcept;

//==== The tag filter ==========================================================
// The slot carries every tag of the filter (ignoring case). A slot without
// tags never matches a filter that is not empty.
bool slotCarriesEveryTag (const juce::StringArray& slotTags, const juce::StringArray& filter);
// The grid hides a slot only outside EDIT TAGS and with a filter.
bool isSlotFilteredOut (const juce::StringArray& slotTags, const juce::StringArray& filter, bool editingTags);

// Program Up and Down: the next slot in the ring that passes the filter; none
// when no slot of the 128 does (the last candidate is the starting slot).
std::optional<int> stepTarget (int selectedSlot, int delta, const BankTags& tags, const juce::StringArray& filter);
// An arrow key on the grid (16 rows of 8 columns, column by column): rows and
// columns wrap on their own.
std::optional<int> gridMoveTarget (int selectedSlot, int rowDelta, int columnDelta, const BankTags& tags,
                                   const juce::StringArray& filter);

//==== The grid ================================================================
// "NNN  <name>": the slot held to 0..127, its name from the bank's names.
juce::String formatProgramButtonText (int program, const BankNames& names);

struct Colours
{
    juce::uint32 panelBlue = 0;
    juce::uint32 panelBlueActive = 0;
    juce::uint32 limitedRed = 0;
};

struct GridButtonStyle
{
    bool enabled = true;
    juce::uint32 buttonColour = 0;
    juce::uint32 textColour = 0;
};

// A filtered-out slot is grey and disabled, the selected one lime, every other
// one in the LAYOUT COLOR accent (2 limited red, 3 black, else blue).
GridButtonStyle gridButtonStyle (bool filteredOut, bool selected, int layoutColour, const Colours& colours);

// The card's EXPAND / COLLAPSE key: its colour by LAYOUT COLOR (held to 1..3)
// and whether the card is open. Limited red brightens when open.
juce::uint32 programBrowserButtonColour (int layoutColour, bool open, const Colours& colours);
juce::uint32 brightenLimitedRed (juce::uint32 argb) noexcept;

//==== The tag buttons =========================================================
struct TagButtonState
{
    bool toggled = false;
    bool enabled = false;
    juce::String tooltip;
};

// Button `name` in the mode given: EDIT TAGS shows whether the selected slot
// carries the tag, the filter mode whether it filters; a tag no slot of the
// bank carries is disabled unless editing or filtering with it.
TagButtonState tagButtonState (const juce::String& name, bool editingTags, const juce::StringArray& filter,
                               const BankTags& bankTags, int selectedSlot);

struct ClearAllTagsBadge
{
    juce::String text;
    juce::String tooltip;
};
ClearAllTagsBadge clearAllTagsBadge (bool editingTags);

// The tag lists edited: adds `tag` unless an identical entry exists, or
// removes every entry equal to it ignoring case.
void setTag (juce::StringArray& tags, const juce::String& tag, bool on);
// Removes `tag` (ignoring case) from every slot; the number of slots changed.
int eraseTagFromBank (BankTags& tags, const juce::String& tag);
} // namespace A6ProgramSelection
