/*
 * Pins the digital effects catalogue and the lookups that go with it: which label sits in which
 * grid cell, which NRPN a cell answers to, which raw value selects an effect, and in what order a
 * stored program lists an effect's parameters. The tests call the enumerator or the query
 * functions and compare the answers with literal tables, so a moved, renamed or dropped parameter
 * shows up as a mismatch. Cells are addressed by effect 0 to 28, row and column; row 0 is the
 * CONFIG row, and the rows from 1 up carry NRPNs in blocks of six. Only constant tables and
 * helpers are shared, so the tests do not depend on their order.
 */
#include "data/effects/A6DigitalEffects.h"

#include <gtest/gtest.h>

#include <set>

// The file's own scope: its using-directives stay out of the other test files
// compiled with it in one batch.
namespace DigitalEffectsTestFile
{

using namespace A6DigitalEffects;

namespace
{
// Copies the rows in the order in which the enumerator visits them. That order matters, because
// the catalogue test pins the first and the last row.
std::vector<DigitalEffectParameterMapping> digitalEffectsCatalogue()
{
    std::vector<DigitalEffectParameterMapping> rows;
    ParameterHelp::forEachDigitalEffectParameterMapping ([&] (const auto& m) { rows.push_back (m); });
    return rows;
}

// The stored order by effect as "LABEL NRPN" items; "as effect n" repeats an earlier row
// and "placeholder" is the slot that no grid parameter owns.
struct StoredOrderRow
{
    // Effect index from 0 to 28; it also picks the name printed when the row fails.
    int effect;
    // Number of slots with the placeholder counted: effect 23 has 19 parameters and one
    // placeholder, which makes 20.
    int slots;
    // Compared as one whole string, so commas and spaces must match what describeStoredOrder
    // prints.
    const char* order;
};

// The order is not sorted by NRPN: effect 0 ends with OUT 3606, effect 2 has GATE 3624 before
// SWIRL 3621, and effect 14 has 4PAN 3629 before 4LEVEL 3628. A label can occur twice in one
// effect, as DECAY does in effect 8 at 3609 and 3621, so only the NRPN tells the two apart. SEND
// has no slot in any of these rows.
const StoredOrderRow expectedStoredOrder[] = {
    { 0, 16, "DECAY 3609, BOOST 3610, BASSF 3611, LPF 3612, DENS 3613, DIFF 3614, PDTIME 3615, PDMIX 3616, LDAMP 3618, HDAMP 3619, SWIRL 3621, DEPTH 3622, GATE 3624, HOLD 3625, RELEAS 3626, OUT 3606" },
    { 1, 19, "DECAY 3609, BOOST 3610, BASSF 3611, LPF 3612, DENS 3613, DIFF 3614, PDTIME 3615, PDMIX 3616, LDAMP 3617, HDAMP 3618, SWIRL 3619, DEPTH 3620, SPREAD 3621, SHAPE 3622, ELEVEL 3623, GATE 3624, HOLD 3625, RELEAS 3626, OUT 3606" },
    { 2, 14, "DECAY 3609, LPF 3610, PDTIME 3612, PDMIX 3613, DENS 3615, DIFF 3616, LDAMP 3618, HDAMP 3619, GATE 3624, HOLD 3625, RELEAS 3626, SWIRL 3621, WIDTH 3622, OUT 3606" },
    { 3, 17, "DECAY 3609, LPF 3610, PDTIME 3611, PDMIX 3612, DENS 3613, DIFF 3614, LDAMP 3615, HDAMP 3616, SPREAD 3618, SHAPE 3619, ELEVEL 3620, GATE 3624, HOLD 3625, RELEAS 3626, SWIRL 3621, DEPTH 3622, OUT 3607" },
    { 4, 17, "as effect 3" },
    { 5, 17, "as effect 3" },
    { 6, 16, "DECAY 3609, LSHELF 3610, HPF 3611, LPF 3612, DENS 3613, DIFF 3614, PDTIME 3615, PDMIX 3616, LDAMP 3618, HDAMP 3619, SWIRL 3621, DEPTH 3622, GATE 3624, HOLD 3625, RELEAS 3626, OUT 3607" },
    { 7, 16, "as effect 6" },
    { 8, 18, "DECAY 3609, LPF 3610, PDTIME 3612, PDMIX 3613, DENS 3615, DIFF 3616, LDAMP 3618, HDAMP 3619, RM OUT 3606, DECAY 3621, BOOST 3623, BASSF 3624, LPF 3626, DENS 3627, DIFF 3628, PDTIME 3630, PDMIX 3631, HL OUT 3607" },
    { 9, 20, "DECAY 3609, LPF 3610, PDTIME 3612, PDMIX 3613, DENS 3615, DIFF 3616, LDAMP 3618, HDAMP 3619, RM OUT 3606, DECAY 3621, LSHELF 3622, HPF 3623, LPF 3624, DENS 3625, DIFF 3626, PDTIME 3627, PDMIX 3628, LDAMP 3630, HDAMP 3631, PL OUT 3607" },
    { 10, 20, "DECAY 3609, LSHELF 3610, HPF 3611, LPF 3612, DENS 3613, DIFF 3614, PDTIME 3615, PDMIX 3616, LDAMP 3618, HDAMP 3619, PL OUT 3606, DECAY 3621, BOOST 3623, BFREQ 3624, LPF 3626, DENS 3627, DIFF 3628, PDTIME 3630, PDMIX 3631, HL OUT 3607" },
    { 11, 8, "TIME 3609, LPF 3610, PDTIME 3612, PDMIX 3613, DIR 3615, DENS 3617, DIFF 3618, OUT 3607" },
    { 12, 14, "100MS 3609, 10MS 3610, 1MS 3611, FDBK 3612, LOCUT 3613, HICUT 3614, DENS 3615, RATE 3616, DEPTH 3617, TREMR 3621, TREMD 3622, PANR 3624, PAND 3625, OUT 3607" },
    { 13, 8, "100MS 3609, 10MS 3610, 1MS 3611, FDBK 3612, LDAMP 3613, HDAMP 3614, DENS 3615, OUT 3607" },
    { 14, 24, "1TIME 3609, 1LEVEL 3610, 1PAN 3611, 1FDBK 3612, 2TIME 3615, 2LEVEL 3616, 2PAN 3617, 2FDBK 3618, 3TIME 3621, 3LEVEL 3622, 3PAN 3623, 3FDBK 3624, LOCUT 3626, 4TIME 3627, 4PAN 3629, 4LEVEL 3628, 4FDBK 3630, 5TIME 3633, 5PAN 3635, 5LEVEL 3634, MFDBK 3638, 5FDBK 3636, HICUT 3632, OUT 3607" },
    { 15, 20, "100MS 3609, 10MS 3610, 1MS 3611, FDBK 3612, LOCUT 3615, HICUT 3616, RATE 3617, DEPTH 3618, WAVE 3619, OUT L 3608, 100MS 3621, 10MS 3622, 1MS 3623, FDBK 3624, LOCUT 3627, HICUT 3628, RATE 3629, DEPTH 3630, WAVE 3631, OUT R 3609" },
    { 16, 13, "RATE 3609, DEPTH 3610, FDBK 3611, THRU0 3612, LPF 3613, FBHPF 3615, FBLPF 3616, PDLYL 3618, PDLYR 3619, TRIG 3621, ATTACK 3622, RELEAS 3623, OUT 3608" },
    { 17, 24, "1RATE 3609, 1DEPTH 3610, 1FDBK 3611, 1WAVE 3612, 1PDTIM 3613, 2RATE 3615, 2DEPTH 3616, 2FDBK 3617, 2WAVE 3618, 2PDTIM 3619, 3RATE 3621, 3DEPTH 3622, 3FDBK 3623, 3WAVE 3624, 3PDTIM 3625, 4RATE 3627, 4DEPTH 3628, 4FDBK 3629, 4WAVE 3630, 4PDTIM 3631, WIDTH 3633, 2LEVEL 3634, 3LEVEL 3635, OUT 3608" },
    { 18, 20, "RATE 3609, DEPTH 3610, FDBK 3611, PDTIM 3612, LPF 3615, FBHPF 3616, FBLPF 3617, WAVE 3618, THRU0 3619, OUT L 3608, RATE 3621, DEPTH 3622, FDBK 3623, PDTIM 3624, LPF 3627, FBHPF 3628, FBLPF 3629, WAVE 3630, THRU0 3631, OUT R 3609" },
    { 19, 21, "1SEMI 3609, 1FINE 3610, 1LEVEL 3611, 1PAN 3612, 1PDTIM 3613, 2SEMI 3615, 2FINE 3616, 2LEVEL 3617, 2PAN 3618, 2PDTIM 3619, 3SEMI 3621, 3FINE 3622, 3LEVEL 3623, 3PAN 3624, 3PDTIM 3625, 4SEMI 3627, 4FINE 3628, 4LEVEL 3629, 4PAN 3630, 4PDTIM 3631, OUT 3608" },
    { 20, 14, "MOTOR 3609, SPEED 3610, HIROT 3611, MIX 3606, DECAY 3615, LPF 3616, PDTIME 3618, PDMIX 3619, DENS 3621, DIFF 3622, LDAMP 3623, HDAMP 3624, GATE 3626, OUT 3608" },
    { 21, 22, "100MS 3609, 10MS 3610, 1MS 3611, FDBK 3612, LOCUT 3615, HICUT 3616, DENS 3618, RATE 3619, DEPTH 3620, TREMR 3621, TREMD 3622, PANR 3624, PAND 3625, MIX 3606, DECAY 3627, LPF 3628, DENS 3630, DIFF 3631, GATE 3633, HOLD 3634, RELEAS 3635, OUT 3608" },
    { 22, 20, "LRATE 3609, LDEPTH 3610, LFDBK 3611, LPDLY 3612, RRATE 3615, RDEPTH 3616, RFDBK 3617, RPDLY 3618, CLPF 3621, CFBHPF 3622, CFBLPF 3623, MIX 3606, DECAY 3627, RLPF 3628, PDTIME 3630, PDMIX 3631, DENS 3633, DIFF 3634, GATE 3636, OUT 3608" },
    { 23, 20, "DECAY 3609, LPF 3610, PDTIME 3612, PDMIX 3613, DENS 3615, DIFF 3616, placeholder, MIX 3606, RATE 3621, DEPTH 3622, FDBK 3623, PDTIME 3627, THRU0 3628, LPF 3629, FBHPF 3630, FBLPF 3631, TRIG 3633, ATTACK 3634, RELEAS 3635, OUT 3608" },
    { 24, 24, "RATE 3609, DEPTH 3610, FDBK 3611, PDTIME 3612, THRU0 3613, LPF 3614, FBHPF 3615, FBLPF 3616, TRIG 3618, ATTACK 3619, RELEAS 3620, MIX 1 3606, DELAY 3621, FDBK 3622, HICUT 3623, MIX 2 3607, DECAY 3627, LPF 3628, PDTIME 3629, PDMIX 3630, DENS 3633, DIFF 3634, GATE 3636, OUT 3608" },
    { 25, 22, "DECAY 3609, LPF 3610, DENS 3612, DIFF 3613, GATE 3615, HOLD 3616, RELEAS 3617, RM OUT 3606, 100MS 3621, 10MS 3622, 1MS 3623, FDBK 3624, LOCUT 3627, HICUT 3628, DENS 3629, RATE 3631, DEPTH 3632, TREMR 3633, TREMD 3634, PANR 3636, PAND 3637, DL OUT 3607" },
    { 26, 20, "DECAY 3609, LPF 3610, PDTIME 3612, PDMIX 3613, DENS 3615, DIFF 3616, HOLD 3618, RM OUT 3606, LRATE 3621, LDEPTH 3622, LFDBK 3623, LPDTIM 3624, RRATE 3627, RDEPTH 3628, RFDBK 3629, RPDTIM 3630, LPF 3633, FBHPF 3634, FBLPF 3635, CH OUT 3607" },
    { 27, 20, "DECAY 3609, LPF 3610, PDTIME 3612, PDMIX 3613, DENS 3615, DIFF 3616, HOLD 3618, RM OUT 3606, RATE 3621, DEPTH 3622, FDBK 3623, PDTIM 3624, THRU0 3625, LPF 3626, FBHPF 3627, FBLPF 3628, TRIG 3630, ATTACK 3631, RELEAS 3632, FL OUT 3607" },
    { 28, 24, "DECAY 3609, LPF 3610, PDTIME 3612, PDMIX 3613, DENS 3615, DIFF 3616, GATE 3618, HOLD 3619, 100MS 3621, 10MS 3622, 1MS 3623, FDBK 3625, LOCUT 3627, HICUT 3628, DENS 3630, RATE 3631, DEPTH 3632, TREMR 3633, TREMD 3634, PANR 3636, PAND 3637, RELEAS 3620, MIX 3606, OUT 3608" },
};

// Renders the live order in the notation of the table above, so a mismatch prints as two readable
// lists. A negative NRPN marks the slot without a parameter; it has to be printed as well, or the
// lists would no longer show at which position it sits.
juce::String describeStoredOrder (int effect)
{
    juce::StringArray items;
    for (const auto& m : getDigitalEffectProgramStoredParameterMappings (effect))
        items.add (m.nrpn < 0 ? juce::String ("placeholder") : juce::String (m.label) + " " + juce::String (m.nrpn));
    return items.joinIntoString (", ");
}
} // namespace

// The last row belongs to effect 24 although the indexes run to 28, so the catalogue is not sorted
// by effect. The set of indexes seen proves that all 29 effects occur.
TEST (DigitalEffectCatalogue, EnumeratesEveryRowWithItsEffect)
{
    const auto rows = digitalEffectsCatalogue();
    // A wrong count ends the test here, so front and back are never called on an empty vector.
    ASSERT_EQ (rows.size(), 567u);
    EXPECT_EQ (rows.front().effectIndex, 0);
    EXPECT_STREQ (rows.front().label, "SEND");
    EXPECT_EQ (rows.front().nrpn, 3604);
    EXPECT_EQ (rows.back().effectIndex, 24);
    EXPECT_STREQ (rows.back().row, "PARAM5");
    EXPECT_STREQ (rows.back().label, "GATE");
    EXPECT_EQ (rows.back().nrpn, 3636);

    std::set<int> effects;
    for (const auto& m : rows)
    {
        effects.insert (m.effectIndex);
        EXPECT_STREQ (m.effectName, effectNames[static_cast<size_t> (m.effectIndex)]);
        // Rows from 1 up follow a formula: row 1 column 0 gives 3603 + 6 + 0 = 3609, and row 5
        // column 5 gives 3603 + 30 + 5 = 3638. CONFIG cells do not, since OUT is 3606, 3607 or
        // 3608 depending on the effect, so only their range is checked. The range reaches up to
        // 3609 because OUT R of effects 15 and 18 lives there.
        if (m.rowIndex > 0)
            EXPECT_EQ (m.nrpn, 3603 + 6 * m.rowIndex + m.column) << m.effectName << " " << m.label;
        else
            EXPECT_TRUE (m.nrpn >= 3604 && m.nrpn <= 3609) << m.effectName << " " << m.label;
    }
    EXPECT_EQ (effects.size(), 29u);
}

// Effect 0 is compared cell by cell, and all effects by row count, name and category.
TEST (DigitalEffectCatalogue, DefinitionsFollowTheCatalogue)
{
    const auto& definitions = getEffectDefinitions();
    ASSERT_EQ (definitions.size(), 29u);

    // Index 0 of each row holds the row name, so catalogue column c sits at index c + 1. LDAMP at
    // index 4 of PARAM2 is therefore column 3, NRPN 3603 + 12 + 3 = 3618. An empty string keeps
    // the place of a gap: index 3 of PARAM2 is where 3617 would be, which effect 0 does not use.
    const std::array<std::array<const char*, 7>, 4> largeHall { {
        { "CONFIG", "SEND", "OUT", "", "", "", "" },
        { "PARAM1", "DECAY", "BOOST", "BASSF", "LPF", "DENS", "DIFF" },
        { "PARAM2", "PDTIME", "PDMIX", "", "LDAMP", "HDAMP", "" },
        { "PARAM3", "SWIRL", "DEPTH", "", "GATE", "HOLD", "RELEAS" },
    } };
    ASSERT_EQ (definitions[0].rows.size(), largeHall.size());
    for (size_t r = 0; r < largeHall.size(); ++r)
        for (size_t c = 0; c < 7; ++c)
            EXPECT_EQ (definitions[0].rows[r][c], juce::String (largeHall[r][c])) << r << "," << c;

    // The counts include the CONFIG row. Effect 11 has 3 because its highest NRPN, 3618, lies in
    // row 2; effect 14 has 6 because 3638 lies in row 5.
    const std::array<size_t, 29> rowCounts { 4, 4, 4, 4, 4, 4, 4, 4, 5, 5, 5, 3, 4, 3, 6, 5, 4, 6, 5, 5, 4, 6, 6, 6, 6, 6, 6, 5, 6 };
    for (size_t e = 0; e < 29; ++e)
    {
        EXPECT_EQ (definitions[e].rows.size(), rowCounts[e]) << effectNames[e];
        EXPECT_EQ (definitions[e].name, juce::String (effectNames[e]));
        EXPECT_EQ (definitions[e].category, juce::String (effectCategories[e]));
    }
    EXPECT_EQ (getA6DigitalEffectCategoryFilters().joinIntoString ("|"),
               "All|Single|Stereo|Parallel|Dual Mono|Multi Chain|Triple Chain");
    EXPECT_EQ (getA6DigitalEffectCategoryForOrderIndex (24), "Triple Chain");
    // One past the last effect gives an empty category, whereas the row label lookup clamps its
    // effect index.
    EXPECT_EQ (getA6DigitalEffectCategoryForOrderIndex (29), "");
}

// The arguments are effect, row and column. PDTIME becomes PRE-DELAY in effects 0 and 1 but stays
// PDTIME in effect 3. A gap, or a row past the grid, gives an empty label.
TEST (DigitalEffectGrid, CanonicalLabelsSpellOutOnlyTheHallEffects)
{
    EXPECT_EQ (getCanonicalDigitalEffectParameterLabel (1, 3, 2), "LEVEL");
    EXPECT_EQ (getCanonicalDigitalEffectParameterLabel (1, 2, 0), "PRE-DELAY");
    EXPECT_EQ (getCanonicalDigitalEffectParameterLabel (3, 2, 5), "ELEVEL");
    EXPECT_EQ (getCanonicalDigitalEffectParameterLabel (3, 1, 2), "PDTIME");
    EXPECT_EQ (getCanonicalDigitalEffectParameterLabel (0, 2, 0), "PRE-DELAY");
    EXPECT_EQ (getCanonicalDigitalEffectParameterLabel (0, 3, 2), ""); // ELEVEL spelled out for effect 1 only
    EXPECT_EQ (getCanonicalDigitalEffectParameterLabel (0, 3, 5), "RELEASE");
    EXPECT_EQ (getCanonicalDigitalEffectParameterLabel (0, 9, 0), "");

    EXPECT_EQ (getCanonicalDigitalEffectRowLabel (0, 0), "CONFIG");
    EXPECT_EQ (getCanonicalDigitalEffectRowLabel (0, 1), "PARAM1");
    // Effect 0 has only rows 0 to 3, so row 5 gets a generated name with a space and the number
    // row + 1, unlike the catalogue's own PARAM5.
    EXPECT_EQ (getCanonicalDigitalEffectRowLabel (0, 5), "PARAM 6");
    EXPECT_EQ (getCanonicalDigitalEffectRowLabel (40, 1), "PARAM1"); // clamped to effect 28
}

// In the CONFIG row the name counts for more than the column. Without a name, column 4 gives 3604
// + 4 = 3608, but OUT in column 1 gives 3606 or 3607 depending on the effect, not 3605.
TEST (DigitalEffectGrid, CellNrpns)
{
    EXPECT_EQ (digitalEffectParameterNrpnForGridPosition (0, 1, 0), 3609);
    EXPECT_EQ (digitalEffectParameterNrpnForGridPosition (0, 5, 5), 3638);
    EXPECT_EQ (digitalEffectConfigParameterNrpnForName (3, "OUT", 1), 3607);
    EXPECT_EQ (digitalEffectConfigParameterNrpnForName (0, "OUT", 1), 3606);
    EXPECT_EQ (digitalEffectConfigParameterNrpnForName (0, "", 4), 3608);
    EXPECT_EQ (digitalEffectParameterNrpnForGridPosition (15, 0, 3), 3609);
    EXPECT_EQ (digitalEffectParameterNrpnForGridPosition (2, 0, 1), 3605);
}

TEST (DigitalEffectGrid, CellTargetsDescribeTheSelectedEffect)
{
    // Row 2 column 2 is a gap in effect 0 and row 6 lies outside the grid. Both give an empty
    // optional, so a caller has to test it before reading the target.
    EXPECT_FALSE (getMidiControlEffectTarget (0, 2, 2, 2048).has_value());
    EXPECT_FALSE (getMidiControlEffectTarget (0, 6, 0, 2048).has_value());

    const auto lowDamp = getMidiControlEffectTarget (0, 2, 3, 0);
    ASSERT_TRUE (lowDamp.has_value());
    // The target carries the spelled-out label, not the catalogue's LDAMP.
    EXPECT_EQ (lowDamp->parameterLabel, "LOW DAMP");
    EXPECT_EQ (lowDamp->nrpn, 3618);
    EXPECT_EQ (lowDamp->displayName, "LOW DAMP FREQUENCY");
    EXPECT_EQ (lowDamp->valueText, "OFF");

    // The raw value the cell holds, and its text, as given.
    const auto pan = getMidiControlEffectTarget (2, 0, 1, 2047);
    ASSERT_TRUE (pan.has_value());
    EXPECT_TRUE (pan->isPan);
    EXPECT_EQ (pan->nrpn, 3605);
    EXPECT_EQ (pan->rawValue, 2047);
    // One raw step left of the centre 2048 is 1 / 2048 of 100, or 0.05 after rounding. The held
    // value is not snapped to the centre.
    EXPECT_EQ (pan->valueText, "L0.05");

    // Both dual effects carry OUT R on 3609, like row 1 column 0; the CONFIG row is searched first.
    for (int effect : { 15, 18 })
    {
        const auto outR = getMidiControlEffectTarget (effect, 0, 3, 0);
        ASSERT_TRUE (outR.has_value());
        EXPECT_EQ (getDigitalEffectDiagnosticNameForNrpn (effect, 3609), outR->displayName);
        EXPECT_EQ (outR->displayName, "EFFECT OUTPUT LEVEL");
    }
    // 3617 would be the gap in row 2 of effect 0, so no cell matches and the name stays empty.
    EXPECT_EQ (getDigitalEffectDiagnosticNameForNrpn (0, 3617), "");
}

// Each effect owns a stretch of raw values that starts at index * 4095 / 29, rounded up. Index 5
// gives 706.03, so 707 is sent, while 706 still selects effect 4.
TEST (DigitalEffectSelection, EveryIndexRoundTripsThroughItsRawValue)
{
    const int sent[] = { 0,    142,  283,  424,  565,  707,  848,  989,  1130, 1271, 1413, 1554, 1695, 1836, 1977,
                         2119, 2260, 2401, 2542, 2683, 2825, 2966, 3107, 3248, 3389, 3531, 3672, 3813, 3954 };
    for (int index = 0; index < 29; ++index)
    {
        EXPECT_EQ (digitalEffectSelectionRawForIndex (index), sent[index]);
        EXPECT_EQ (digitalEffectIndexForSelectionRaw (sent[index]), index);
        // Effect 0 has no lower neighbour: a raw value of -1 clamps to index 0 and does not give
        // -1.
        if (index > 0)
        {
            EXPECT_EQ (digitalEffectIndexForSelectionRaw (sent[index] - 1), index - 1);
        }
    }
    EXPECT_EQ (digitalEffectIndexForSelectionRaw (141), 0);
    EXPECT_EQ (digitalEffectIndexForSelectionRaw (4095), 28);
    // Values outside the range are clamped to the last or first effect, not rejected.
    EXPECT_EQ (digitalEffectIndexForSelectionRaw (9000), 28);
    EXPECT_EQ (digitalEffectIndexForSelectionRaw (-3), 0);
}

TEST (DigitalEffectStoredOrder, RegeneratedOrderMatchesTheKnownDumpLayout)
{
    for (const auto& row : expectedStoredOrder)
    {
        juce::String expected (row.order);
        // An alias row takes its expected text from the live order of the effect it names: "as
        // effect 3" leaves "3" after the last space. That proves only that the two orders agree;
        // the content is proved by the row of effect 3 itself, which is spelled out and checked
        // earlier in the loop.
        if (expected.startsWith ("as effect "))
            expected = describeStoredOrder (expected.fromLastOccurrenceOf (" ", false, false).getIntValue());
        EXPECT_EQ (describeStoredOrder (row.effect), expected) << effectNames[static_cast<size_t> (row.effect)];
        EXPECT_EQ (getDigitalEffectProgramStoredParameterMappings (row.effect).size(), static_cast<size_t> (row.slots));
    }
}

// A null answer has two meanings. Slot 6 of effect 23 exists but is the placeholder, and slot 7
// behind it still holds MIX, so a loop that stops at the first null would lose the rest of the
// program.
TEST (DigitalEffectStoredOrder, SlotLookupAnswersNullOutsideTheGrid)
{
    EXPECT_EQ (getDigitalEffectProgramStoredParameterMapping (23, 6), nullptr);
    const auto* mix = getDigitalEffectProgramStoredParameterMapping (23, 7);
    ASSERT_NE (mix, nullptr);
    EXPECT_STREQ (mix->label, "MIX");
    EXPECT_EQ (mix->nrpn, 3606);

    const auto* out = getDigitalEffectProgramStoredParameterMapping (0, 15);
    ASSERT_NE (out, nullptr);
    EXPECT_EQ (out->nrpn, 3606);
    // Effect 0 has 16 slots, so 15 is the last valid index and 16 the first one past the end.
    EXPECT_EQ (getDigitalEffectProgramStoredParameterMapping (0, 16), nullptr);
    EXPECT_EQ (getDigitalEffectProgramStoredParameterMapping (-1, 0), nullptr);
    EXPECT_EQ (getDigitalEffectProgramStoredParameterMapping (29, 0), nullptr);
    EXPECT_EQ (getDigitalEffectProgramStoredParameterMapping (0, -1), nullptr);
}

} // namespace DigitalEffectsTestFile
