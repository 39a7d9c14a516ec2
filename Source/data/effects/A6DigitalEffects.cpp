/*
 * Turns the flat catalogue of effect parameter mappings into other views: titled rows per effect,
 * labels and NRPNs by grid place, and the order in which a program stores its effect bytes.
 * Definitions feed the labels, and labels together with NRPNs feed the control targets. The tables
 * are function-local statics, built on first call and only read afterwards, so pointers and
 * references into them stay valid while the program runs. The grid is 6 x 6 with CONFIG as row 0.
 * Grid lookups clamp a bad effect index, while the category and stored-mapping lookups answer it
 * with an empty string or nullptr.
 */
#include "data/effects/A6DigitalEffects.h"

#include "data/effects/A6EffectValueText.h"

#include <algorithm>

namespace A6DigitalEffects
{
namespace
{
// A negative index becomes the first effect and one past the end the last, so the result can index
// the per-effect tables directly.
int clampEffect (int index)
{
    return std::clamp (index, 0, numEffects - 1);
}

// Runs through the whole catalogue once per effect and collects that effect's labels by cell. The
// definitions come out in effect index order.
std::vector<EffectDefinition> buildDefinitions()
{
    std::vector<EffectDefinition> definitions;
    for (int index = 0; index < numEffects; ++index)
    {
        // Entry 0 of a row is its title and entries 1 to 6 are the labels of columns 0 to 5, which
        // is why readers of a definition add 1 to the column.
        std::array<std::array<juce::String, 7>, 6> rows;
        std::array<bool, 6> used {};
        ParameterHelp::forEachDigitalEffectParameterMapping (
            [&] (const DigitalEffectParameterMapping& m)
            {
                if (m.effectIndex != index || m.rowIndex < 0 || m.rowIndex > 5 || m.column < 0 || m.column > 5)
                    return;
                auto& row = rows[static_cast<size_t> (m.rowIndex)];
                // The first mapping with a title names the row, whereas for a cell mapped twice
                // the last label stays.
                if (row[0].isEmpty())
                    row[0] = m.row;
                row[static_cast<size_t> (m.column) + 1] = m.label;
                used[static_cast<size_t> (m.rowIndex)] = true;
            });

        EffectDefinition definition;
        definition.name = effectNames[static_cast<size_t> (index)];
        definition.category = getA6DigitalEffectCategoryForOrderIndex (index);
        int lastUsed = -1;
        for (int r = 0; r < 6; ++r)
            if (used[static_cast<size_t> (r)])
                lastUsed = r;
        // Rows after the last used one are dropped, but an unused row in between is kept with
        // empty texts, so that a position in the definition is still the grid row. With rows 0 and
        // 2 used, three rows are stored and the middle one is blank.
        for (int r = 0; r <= lastUsed; ++r)
            definition.rows.push_back (rows[static_cast<size_t> (r)]);
        definitions.push_back (std::move (definition));
    }
    return definitions;
}
} // namespace

juce::String getA6DigitalEffectCategoryForOrderIndex (int index)
{
    if (index < 0 || index >= numEffects)
        return {};
    return effectCategories[static_cast<size_t> (index)];
}

const juce::StringArray& getA6DigitalEffectCategoryFilters()
{
    static const juce::StringArray filters { "All",       "Single",      "Stereo",      "Parallel",
                                             "Dual Mono", "Multi Chain", "Triple Chain" };
    return filters;
}

const std::vector<EffectDefinition>& getEffectDefinitions()
{
    static const std::vector<EffectDefinition> definitions = buildDefinitions();
    return definitions;
}

// The result points into the list getEffectDefinitions keeps, so the caller must not delete it. It
// is nullptr only if that list is empty.
const EffectDefinition* getSelectedEffectDefinition (int selectedEffectIndex)
{
    // Each effect's definition, found by its name once.
    static const auto byEffect = []
    {
        std::array<const EffectDefinition*, numEffects> table {};
        const auto& definitions = getEffectDefinitions();
        for (size_t index = 0; index < table.size() && ! definitions.empty(); ++index)
        {
            const juce::String name (effectNames[index]);
            const auto found =
                std::find_if (definitions.begin(), definitions.end(),
                              [&name] (const EffectDefinition& d) { return d.name.equalsIgnoreCase (name); });
            // A name without a definition falls back to the first definition rather than leaving a
            // null entry.
            table[index] = found != definitions.end() ? &*found : &definitions.front();
        }
        return table;
    }();
    return byEffect[static_cast<size_t> (clampEffect (selectedEffectIndex))];
}

juce::String getCanonicalDigitalEffectRowLabel (int selectedEffectIndex, std::size_t row)
{
    if (const auto* definition = getSelectedEffectDefinition (selectedEffectIndex);
        definition != nullptr && row < definition->rows.size())
        if (const auto name = definition->rows[row][0].trim(); name.isNotEmpty())
            return name.toUpperCase();
    // Reached for a row past the definition's end or one with a blank title. The number counts
    // from 1 with CONFIG included, so row 2 reads "PARAM 3".
    return row == 0 ? juce::String ("CONFIG") : "PARAM " + juce::String (static_cast<int> (row) + 1);
}

namespace
{
// Takes the label from the definition in upper case, then, for effects 0 and 1 only, replaces
// certain compact labels by longer ones. A place outside the definition gives an empty label,
// which getMidiControlEffectTarget checks for blankness.
juce::String computeCanonicalParameterLabel (int selectedEffectIndex, std::size_t row, std::size_t column)
{
    juce::String label;
    if (const auto* definition = getSelectedEffectDefinition (selectedEffectIndex);
        definition != nullptr && row < definition->rows.size() && column + 1 < 7)
        label = definition->rows[row][column + 1].trim().toUpperCase();

    const int effect = clampEffect (selectedEffectIndex);
    if (effect > 1)
        return label;

    // The two hall effects spell out their compact labels.
    const auto key = A6EffectValueText::normaliseDigitalEffectParameterKey (label);
    if (key == "PDTIME")
        return "PRE-DELAY";
    if (key == "LDAMP")
        return "LOW DAMP";
    if (key == "HDAMP")
        return "HI DAMP";
    if (key == "RELEAS")
        return "RELEASE";
    // Renamed for effect 1 only; effect 0 keeps its label as it stands.
    if (key == "ELEVEL" && effect == 1)
        return "LEVEL";
    return label;
}
} // namespace

juce::String getCanonicalDigitalEffectParameterLabel (int selectedEffectIndex, std::size_t row, std::size_t column)
{
    // Every effect's 6 x 6 labels, worked out once.
    using Grid = std::array<std::array<juce::String, 6>, 6>;
    static const auto labels = []
    {
        std::array<Grid, numEffects> table;
        for (size_t effect = 0; effect < table.size(); ++effect)
            for (size_t r = 0; r < 6; ++r)
                for (size_t c = 0; c < 6; ++c)
                    table[effect][r][c] = computeCanonicalParameterLabel (static_cast<int> (effect), r, c);
        return table;
    }();
    // Checked before indexing, because only the effect index is clamped; a row or column outside
    // the grid has no label.
    if (row >= 6 || column >= 6)
        return {};
    return labels[static_cast<size_t> (clampEffect (selectedEffectIndex))][row][column];
}

// Below the CONFIG row the NRPN follows from the place alone, six to a row, whichever effect is
// selected. CONFIG NRPNs differ between effects and come from the catalogue.
int digitalEffectParameterNrpnForGridPosition (int selectedEffectIndex, std::size_t row, std::size_t column)
{
    if (row > 0)
        return selectionNrpn + 6 * static_cast<int> (row) + static_cast<int> (column);
    return digitalEffectConfigParameterNrpnForName (selectedEffectIndex, {}, column);
}

int digitalEffectConfigParameterNrpnForName (int selectedEffectIndex, const juce::String&, std::size_t column)
{
    // Every effect's CONFIG NRPNs from the catalogue, the first mapping of a
    // column counting; a column without one has 3604 + column.
    static const auto configNrpns = []
    {
        std::array<std::array<int, 6>, numEffects> table;
        // -1 marks a column that has no mapping yet. It makes the first mapping win below and
        // triggers the fallback in the return.
        for (auto& row : table)
            row.fill (-1);
        ParameterHelp::forEachDigitalEffectParameterMapping (
            [&table] (const DigitalEffectParameterMapping& m)
            {
                if (m.effectIndex < 0 || m.effectIndex >= numEffects || m.rowIndex != 0 || m.column < 0 || m.column > 5)
                    return;
                auto& nrpn = table[static_cast<size_t> (m.effectIndex)][static_cast<size_t> (m.column)];
                if (nrpn < 0)
                    nrpn = m.nrpn;
            });
        return table;
    }();
    const auto nrpn = column < 6 ? configNrpns[static_cast<size_t> (clampEffect (selectedEffectIndex))][column] : -1;
    return nrpn >= 0 ? nrpn : 3604 + static_cast<int> (column);
}

// Rounds e * 4095 / 29 up, so that digitalEffectIndexForSelectionRaw, which rounds down, gets the
// same index back. Effect 1 gives (4095 + 28) / 29 = 142, and 142 * 29 / 4095 is 1 again; rounded
// down it would be 141, which reads back as 0.
int digitalEffectSelectionRawForIndex (int index)
{
    const int e = clampEffect (index);
    return (e * 4095 + 28) / 29;
}

int digitalEffectIndexForSelectionRaw (int raw)
{
    const int r = std::clamp (raw, 0, 4095);
    // Raw 4095 gives exactly 29; the upper bound keeps the result a valid effect index.
    return std::min (r * 29 / 4095, numEffects - 1);
}

// Describes one grid cell at a given raw value. There is no target outside the grid or where the
// label counts as blank, so callers can try every place and skip the empty ones, as
// getDigitalEffectDiagnosticNameForNrpn does.
std::optional<MidiControlEffectTarget> getMidiControlEffectTarget (int selectedEffectIndex, std::size_t row,
                                                                   std::size_t column, int rawValue)
{
    using namespace A6EffectValueText;
    if (row >= 6 || column >= 6)
        return std::nullopt;
    const auto label = getCanonicalDigitalEffectParameterLabel (selectedEffectIndex, row, column);
    if (isDigitalEffectBlankParameterName (label))
        return std::nullopt;

    MidiControlEffectTarget target;
    target.parameterLabel = label;
    target.row = row;
    target.column = column;
    target.nrpn = digitalEffectParameterNrpnForGridPosition (selectedEffectIndex, row, column);
    target.isPan = isDigitalPanParameterName (label);
    // Clamped before the text is made, so that the raw value and the text agree: 5000 is stored
    // and formatted as 4095.
    target.rawValue = std::clamp (rawValue, 0, 4095);
    target.valueText =
        formatDigitalEffectParameterRawValue (selectedEffectIndex, row, label, target.rawValue, target.nrpn);
    target.displayName = getDigitalEffectParameterDisplayName (
        selectedEffectIndex, label, getCanonicalDigitalEffectRowLabel (selectedEffectIndex, row), target.nrpn);
    return target;
}

juce::String getDigitalEffectDiagnosticNameForNrpn (int selectedEffectIndex, int nrpn)
{
    // The raw value 0 passed here is arbitrary, since only the NRPN and name are used. Places are
    // tried row by row, so the first cell on a shared NRPN gives the name; an empty string means
    // no labelled cell matched.
    for (std::size_t row = 0; row < 6; ++row)
        for (std::size_t column = 0; column < 6; ++column)
            if (const auto target = getMidiControlEffectTarget (selectedEffectIndex, row, column, 0);
                target && target->nrpn == nrpn)
                return target->displayName;
    return {};
}

//==============================================================================
namespace
{
// A dump slot of Room > Flange that no grid parameter owns.
const DigitalEffectParameterMapping unusedRoomGate { 23, "Room > Flange", "UNUSED", "UNUSED ROOM GATE", -1, -1, -1 };

using MappingList = std::vector<DigitalEffectParameterMapping>;

constexpr const char* stereoRoomOrder[] = { "DECAY", "LPF",  "PDTIME", "PDMIX",  "DENS",  "DIFF", "LDAMP",
                                            "HDAMP", "GATE", "HOLD",   "RELEAS", "SWIRL", "WIDTH" };
constexpr const char* roomOrder[] = { "DECAY",  "LPF",   "PDTIME", "PDMIX", "DENS", "DIFF",   "LDAMP", "HDAMP",
                                      "SPREAD", "SHAPE", "ELEVEL", "GATE",  "HOLD", "RELEAS", "SWIRL", "DEPTH" };
constexpr const char* multiTapOrder[] = { "1TIME", "1LEVEL", "1PAN", "1FDBK",  "2TIME", "2LEVEL", "2PAN", "2FDBK",
                                          "3TIME", "3LEVEL", "3PAN", "3FDBK",  "LOCUT", "4TIME",  "4PAN", "4LEVEL",
                                          "4FDBK", "5TIME",  "5PAN", "5LEVEL", "MFDBK", "5FDBK",  "HICUT" };

// Puts the list in the given label order, or leaves it untouched. Each label takes the first entry
// of that name not taken yet, and a label with no entry is skipped.
void reorderByLabels (MappingList& a, std::span<const char* const> order)
{
    MappingList reordered;
    std::vector<bool> taken (a.size(), false);
    for (auto* label : order)
        for (size_t i = 0; i < a.size(); ++i)
            if (! taken[i] && juce::String (a[i].label).equalsIgnoreCase (label))
            {
                taken[i] = true;
                reordered.push_back (a[i]);
                break;
            }
    // A smaller result means some entry's label is not in the order. Taking it would lose that
    // entry and shift the stored positions after it, so the old order is kept.
    if (reordered.size() == a.size())
        a = std::move (reordered);
}

// Copies the mappings of rows minRow to maxRow, both included, in the order they already have.
void appendRows (MappingList& out, const MappingList& from, int minRow, int maxRow)
{
    for (const auto& m : from)
        if (m.rowIndex >= minRow && m.rowIndex <= maxRow)
            out.push_back (m);
}
} // namespace

// Lists an effect's mappings so that the position in the list is the stored index. List a takes
// the rows below CONFIG and b the CONFIG row; by default b follows a, and certain effects have
// their own order. A changed order or a dropped entry makes later bytes land in other cells.
std::vector<DigitalEffectParameterMapping> getDigitalEffectProgramStoredParameterMappings (int e)
{
    MappingList a, b;
    ParameterHelp::forEachDigitalEffectParameterMapping (
        [&] (const DigitalEffectParameterMapping& m)
        {
            if (m.effectIndex != e)
                return;
            // CONFIG mappings on these three NRPNs get no stored position, so they do not count
            // towards the sizes of b tested below.
            if (m.rowIndex > 0)
                a.push_back (m);
            else if (m.rowIndex == 0 && m.nrpn != 3603 && m.nrpn != 3604 && m.nrpn != 3605)
                b.push_back (m);
        });
    const auto byCell = [] (const DigitalEffectParameterMapping& x, const DigitalEffectParameterMapping& y)
    { return std::tie (x.rowIndex, x.column) < std::tie (y.rowIndex, y.column); };
    // Grid order, row first and then column, is the base every rearrangement below starts from.
    // The sort is stable, so two mappings of one cell keep their catalogue order.
    std::stable_sort (a.begin(), a.end(), byCell);
    std::stable_sort (b.begin(), b.end(), byCell);

    // An upper bound beyond the grid's rows, meaning all remaining rows.
    constexpr int anyRow = 1000;
    // The branches that place CONFIG entries themselves first test the size of b, which keeps
    // b[0], b[1] and b[2] in range; with another size the default order applies. They empty b
    // afterwards, or the insert at the end would add its entries twice.
    if (e == 2)
        reorderByLabels (a, stereoRoomOrder);
    else if (e == 3 || e == 4 || e == 5)
        reorderByLabels (a, roomOrder);
    else if (e == 14)
        reorderByLabels (a, multiTapOrder);
    else if ((e == 8 || e == 9 || e == 10 || e == 25 || e == 26 || e == 27 || e == 15 || e == 18) && b.size() == 2)
    {
        // Order here: rows 1 and 2, the first CONFIG entry, the rows from 3 on, the second CONFIG
        // entry.
        MappingList stored;
        appendRows (stored, a, 1, 2);
        stored.push_back (b[0]);
        appendRows (stored, a, 3, anyRow);
        stored.push_back (b[1]);
        a = std::move (stored);
        b.clear();
    }
    else if ((e == 20 || e == 21 || e == 22 || e == 23) && b.size() == 2)
    {
        // The last row stored before the first CONFIG entry: 1 for effect 20, 2 for effect 23, 3
        // for effects 21 and 22.
        const int split = e == 20 ? 1 : (e == 23 ? 2 : 3);
        MappingList stored;
        appendRows (stored, a, 1, split);
        // Holds a position without a cell, so that the entries after it keep their stored indices.
        // Its row of -1 makes getDigitalEffectProgramStoredParameterMapping return nullptr for it.
        if (e == 23)
            stored.push_back (unusedRoomGate);
        stored.push_back (b[0]);
        appendRows (stored, a, split + 1, anyRow);
        stored.push_back (b[1]);
        a = std::move (stored);
        b.clear();
    }
    else if (e == 28 && b.size() == 2)
    {
        MappingList stored;
        std::optional<DigitalEffectParameterMapping> release;
        for (const auto& m : a)
        {
            if (juce::String (m.label).equalsIgnoreCase ("RELEAS"))
            {
                if (! release)
                    release = m;
            }
            else
                stored.push_back (m);
        }
        // True only when exactly one release entry was found. With none, or with two where the
        // second was left out of stored, the grid order stays and nothing is lost.
        if (release && stored.size() + 1 == a.size())
        {
            // The release entry moves behind all other parameters, directly before the two CONFIG
            // entries.
            stored.push_back (*release);
            stored.push_back (b[0]);
            stored.push_back (b[1]);
            a = std::move (stored);
            b.clear();
        }
    }
    else if (e == 24 && b.size() == 3)
    {
        // Three CONFIG entries are spread out here: one after row 2, one after row 3 and one at
        // the very end.
        MappingList stored;
        appendRows (stored, a, 1, 2);
        stored.push_back (b[0]);
        appendRows (stored, a, 3, 3);
        stored.push_back (b[1]);
        appendRows (stored, a, 4, anyRow);
        stored.push_back (b[2]);
        a = std::move (stored);
        b.clear();
    }

    a.insert (a.end(), b.begin(), b.end());
    return a;
}

// Finds the mapping for one stored position in lists built once for all effects. The pointer
// refers to those lists and must not be deleted. It is nullptr for an index out of range and for
// an entry without a grid cell, so a non-null result has a row and column from 0 to 5.
const DigitalEffectParameterMapping* getDigitalEffectProgramStoredParameterMapping (int effectIndex, int storedIndex)
{
    static const auto mappings = []
    {
        std::array<MappingList, numEffects> all;
        for (int e = 0; e < numEffects; ++e)
            all[static_cast<size_t> (e)] = getDigitalEffectProgramStoredParameterMappings (e);
        return all;
    }();

    if (effectIndex < 0 || effectIndex >= numEffects)
        return nullptr;
    const auto& slots = mappings[static_cast<size_t> (effectIndex)];
    if (storedIndex < 0 || storedIndex >= static_cast<int> (slots.size()))
        return nullptr;
    const auto& m = slots[static_cast<size_t> (storedIndex)];
    if (m.rowIndex < 0 || m.rowIndex > 5 || m.column < 0 || m.column > 5)
        return nullptr;
    return &m;
}
} // namespace A6DigitalEffects
