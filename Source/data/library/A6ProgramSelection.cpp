/*
 * Works out where a key press or step leads in the Program grid, and how its buttons look, from
 * the selection, tags, filter and colours the caller passes in. Nothing is stored between calls;
 * setTag and eraseTagFromBank change the caller's own tag lists. Moves treat an empty filter as
 * letting every slot through, and a filter with several tags asks for all of them. Tag lookups
 * ignore case.
 */
#include "A6ProgramSelection.h"

#include "data/util/A6LogText.h"

namespace A6ProgramSelection
{
namespace
{
int wrapSlot (int slot) noexcept
{
    // The remainder of a negative number is negative in C++, so the count is added and the
    // remainder taken again: -1 becomes the last slot.
    return ((slot % slotCount) + slotCount) % slotCount;
}

// Stops at the ends where wrapSlot goes round; it also makes a slot number fit to index the
// per-slot arrays.
int heldSlot (int slot) noexcept
{
    return juce::jlimit (0, slotCount - 1, slot);
}

bool passesFilter (const BankTags& tags, const juce::StringArray& filter, int slot)
{
    return filter.isEmpty() || slotCarriesEveryTag (tags[(size_t) slot], filter);
}

constexpr juce::uint32 filteredOutButton = 0xff6f7378;
constexpr juce::uint32 filteredOutText = 0xffc8c8c8;
constexpr juce::uint32 selectedButton = 0xffc9d900;
constexpr juce::uint32 selectedText = 0xff1a2200;
constexpr juce::uint32 blackThemeButton = 0xff090a0b;
constexpr juce::uint32 blackThemeOpenButton = 0xff202326;
constexpr juce::uint32 white = 0xffffffff;
} // namespace

int slotForGroupKey (int group, int selectedDigit) noexcept
{
    // Keeps the digit when the group changes, as far as the group reaches: group 40 with digit 5
    // gives 45, group 120 with digit 9 gives 120 + 7 = 127.
    return heldSlot (group + juce::jmin (selectedDigit, juce::jmax (127 - group, 0)));
}

int slotForDigitKey (int selectedGroup, int digit) noexcept
{
    return heldSlot (selectedGroup + digit);
}

int bankForCycle (int selectedBank, int delta) noexcept
{
    // The outer remainder covers steps back by more than one full round; -1 from bank 0 gives the
    // last bank.
    return (((delta + selectedBank + bankCount) % bankCount) + bankCount) % bankCount;
}

bool slotCarriesEveryTag (const juce::StringArray& slotTags, const juce::StringArray& filter)
{
    for (const auto& tag : filter)
        if (! slotTags.contains (tag, true))
            return false;
    return true;
}

bool isSlotFilteredOut (const juce::StringArray& slotTags, const juce::StringArray& filter, bool editingTags)
{
    // While tags are being edited no slot is filtered out, so Programs that lack the tag can still
    // be picked to receive it.
    return ! editingTags && ! filter.isEmpty() && ! slotCarriesEveryTag (slotTags, filter);
}

std::optional<int> stepTarget (int selectedSlot, int delta, const BankTags& tags, const juce::StringArray& filter)
{
    auto slot = heldSlot (selectedSlot);
    if (filter.isEmpty())
        return wrapSlot (slot + delta);

    // With a delta of 1 or -1 the last attempt comes back to the starting slot, so a sole match
    // returns itself. No value means none of the slots tried carries the whole filter.
    for (int attempt = 0; attempt < slotCount; ++attempt)
    {
        slot = wrapSlot (slot + delta);
        if (passesFilter (tags, filter, slot))
            return slot;
    }
    return std::nullopt;
}

std::optional<int> gridMoveTarget (int selectedSlot, int rowDelta, int columnDelta, const BankTags& tags,
                                   const juce::StringArray& filter)
{
    const auto start = heldSlot (selectedSlot);
    // Slots run down the columns, so slot = column * gridRows + row. Row and column wrap
    // separately: moving down from the bottom row returns to the top of the same column, and the
    // search stays in that column.
    auto row = start % gridRows;
    auto column = start / gridRows;
    for (int attempt = 0; attempt < slotCount; ++attempt)
    {
        row = (((row + rowDelta) % gridRows) + gridRows) % gridRows;
        column = (((column + columnDelta) % gridColumns) + gridColumns) % gridColumns;
        const auto candidate = column * gridRows + row;
        if (passesFilter (tags, filter, candidate))
            return candidate;
    }
    return std::nullopt;
}

juce::String formatProgramButtonText (int program, const BankNames& names)
{
    const auto slot = heldSlot (program);
    return A6LogText::threeDigits (slot) + "  " + names[(size_t) slot];
}

GridButtonStyle gridButtonStyle (bool filteredOut, bool selected, int layoutColour, const Colours& colours)
{
    // Tested before the selection, so a selected slot that the filter excludes is drawn as
    // filtered out.
    if (filteredOut)
        return { false, filteredOutButton, filteredOutText };
    if (selected)
        return { true, selectedButton, selectedText };
    const auto accent = layoutColour == 2 ? colours.limitedRed : layoutColour == 3 ? blackThemeButton : colours.panelBlue;
    return { true, accent, white };
}

juce::uint32 brightenLimitedRed (juce::uint32 argb) noexcept
{
    // Shrinks the distance to 255, so 0 becomes 38 (38.9 cut down) and 255 stays. The result never
    // leaves 0..255, which keeps each channel out of its neighbour's bits when they are joined
    // again.
    const auto brighten = [] (juce::uint32 c)
    { return (juce::uint32) (int) (255.0 - 0.8474576 * (255.0 - (double) c)); };
    const auto a = argb & 0xff000000u;
    const auto r = brighten ((argb >> 16) & 0xffu);
    const auto g = brighten ((argb >> 8) & 0xffu);
    const auto b = brighten (argb & 0xffu);
    return a | (r << 16) | (g << 8) | b;
}

juce::uint32 programBrowserButtonColour (int layoutColour, bool open, const Colours& colours)
{
    // Values outside 1..3 are held to the nearest end, so 0 gives the blue pair and 9 the black
    // one.
    switch (juce::jlimit (1, 3, layoutColour))
    {
        case 2:
            return open ? brightenLimitedRed (colours.limitedRed) : colours.limitedRed;
        case 3:
            return open ? blackThemeOpenButton : blackThemeButton;
        default:
            return open ? colours.panelBlueActive : colours.panelBlue;
    }
}

TagButtonState tagButtonState (const juce::String& name, bool editingTags, const juce::StringArray& filter,
                               const BankTags& bankTags, int selectedSlot)
{
    const auto inFilter = filter.contains (name, true);
    auto usedInBank = false;
    for (const auto& slotTags : bankTags)
        if (slotTags.contains (name, true))
        {
            usedInBank = true;
            break;
        }
    const auto onCurrent = bankTags[(size_t) heldSlot (selectedSlot)].contains (name, true);

    TagButtonState state;
    state.toggled = editingTags ? onCurrent : inFilter;
    // A tag in the filter stays enabled even when no slot of this bank carries it, for instance
    // after a bank change; otherwise it could not be switched off again.
    state.enabled = usedInBank || editingTags || inFilter;
    state.tooltip = ! editingTags ? "Use this tag to filter the Program list."
                    : onCurrent   ? "This tag is assigned to the current Program. Click to remove it."
                                  : "Click to assign this tag to the current Program.";
    return state;
}

ClearAllTagsBadge clearAllTagsBadge (bool editingTags)
{
    if (editingTags)
        return { "ERASE ALL TAGS", "Erase the selected tag from every Program in the current bank." };
    return { "CLEAR ALL TAGS", "Clear all selected tag filters and show every Program." };
}

void setTag (juce::StringArray& tags, const juce::String& tag, bool on)
{
    if (on)
        tags.addIfNotAlreadyThere (tag, false);
    else
        tags.removeString (tag, true);
}

int eraseTagFromBank (BankTags& tags, const juce::String& tag)
{
    auto changed = 0;
    for (auto& slotTags : tags)
    {
        // Comparing sizes counts slots, not removed strings: a slot that held both "Lead" and
        // "lead" adds one.
        const auto before = slotTags.size();
        slotTags.removeString (tag, true);
        changed += slotTags.size() != before ? 1 : 0;
    }
    return changed;
}
} // namespace A6ProgramSelection
