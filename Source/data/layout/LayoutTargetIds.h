#pragma once

#include <juce_core/juce_core.h>

#include <vector>

// The ids the main window registers as layout targets are the keys of every
// layout file a user keeps. This holds the pure parts of forming them, and the
// committed list of ids that makes any change to them deliberate: an id may
// leave the list only through a retired row naming where its overrides go.
namespace LayoutTargetIds
{
// The slug of a component name for automatic ids: lower-case ASCII letters and
// digits; every other character (non-ASCII included) separates, each run of
// separators between kept characters becomes one "-", none at either end;
// empty gives "component"; at most 48 characters.
juce::String slug (const juce::String& name);

// "page" + the selected page tab index (not the page number).
juce::String pageKey (int pageTabIndex);

// Caption of the program group row i (0..12): "00", "10" ... "120".
juce::String programGroupCaption (int row);

// The digital effects grid names its targets by what its labels show. A row
// label's trimmed text, or "CONFIG" for row 1 and "PARAM <row>" for the others
// when it is empty (rows count from 1).
juce::String digitalFxRowTitle (int row, const juce::String& labelText);

// A name label's trimmed text, or "Slot <slot>" when it shows no parameter of
// its own: empty, "-" to "----", or "off" in any letter case.
juce::String digitalFxSlotTitle (int slot, const juce::String& nameText);

// The prefix under which the digital effect of the given order index keeps
// its own grid: "effects.digital.effect.07." (index clamped to 0..28).
juce::String digitalFxEffectPrefix (int effectOrderIndex);

// One line of the retired section: "retired <old> -> <new>", "-> cleared"
// when the old id's overrides are dropped, "-> ?" while no rename row exists.
struct RetiredId
{
    enum class Kind
    {
        renamed,
        cleared,
        unresolved
    };

    juce::String oldId;
    juce::String newId;
    Kind kind = Kind::renamed;
};

struct IdList
{
    juce::StringArray ids; // sorted by UTF-8 bytes, no duplicates
    std::vector<RetiredId> retired;
};

// Reads the committed list: "#" comments and blank lines are skipped, a line
// "retired <old> -> <target>" is a retired row, any other line one id. Lines
// that fit neither go to errors with their line number.
IdList parseIdList (const juce::String& text, juce::StringArray& errors);
juce::String formatIdList (const IdList& list);

// Sorted by UTF-8 bytes with duplicates and empty ids dropped.
juce::StringArray sortedIds (juce::StringArray ids);

// What a registration walk found against the committed list.
struct Changes
{
    juce::StringArray added;              // registered, not in the list
    juce::StringArray removed;            // in the list, not registered
    juce::StringArray removedWithoutRow;  // removed and no retired row names it
    juce::StringArray unresolved;         // retired rows still "-> ?"
    juce::StringArray retiredButRegistered; // a retired id registered again

    bool matches() const;
    juce::String describe() const;
};

Changes compare (const IdList& committed, const juce::StringArray& registered);

// The list rewritten for the registered ids: removed ids without a retired row
// get "retired <old> -> ?", which keeps the comparison failing until the row
// is filled in by hand.
IdList updated (const IdList& committed, const juce::StringArray& registered);
} // namespace LayoutTargetIds
