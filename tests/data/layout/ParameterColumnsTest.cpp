/*
 * Pins the arithmetic of the parameter columns to exact pixel numbers, mostly with rows taken from
 * the real parameter table. The height functions only add up what a page would need, while the
 * layout functions write into a Plan: banners, panels, placed controls and hidden rows. Banners
 * draw on a HeaderCounter, and a column that has none left closes up. Tests that need a missing or
 * unusual row copy the shared rows or build their own, because rows are addressed by index and an
 * index only fits the list it came from.
 */
#include "data/layout/A6ParameterColumns.h"
#include "data/params/A6Parameters.h"

#include "LayoutTestPrinting.h"

#include <gtest/gtest.h>

#include <algorithm>

// The file's own scope: its using-directives stay out of the other test files
// compiled with it in one batch.
namespace ParameterColumnsTestFile
{

namespace
{
using namespace A6ParameterColumns;

// The rows of the real parameter table. Outside the filters page a control
// asks for 56 pixels when continuous and 40 otherwise; the filter rows do not
// reach the generic column.
Rows tableRows()
{
    Rows rows;
    for (const auto& p : a6Parameters)
        rows.push_back ({ p.id, p.section, p.page, p.kind, p.kind == 0 ? 56 : 40 });
    return rows;
}

// Shared by the tests and const: a test that drops a row works on a copy, so the indices from
// indexOf keep fitting this list.
const Rows rows = tableRows();

// The id has to be in the full table, since value() offers no fallback row.
size_t indexOf (const char* id)
{
    return findRow (rows, id).value();
}

// Gives the first placement of a row, or null when the column gave it no place of its own. The
// pointer leads into plan.placed, so adding to the plan afterwards can leave it dangling.
const Plan::Control* placementOf (const Plan& plan, const char* id)
{
    const auto index = indexOf (id);
    const auto it =
        std::find_if (plan.placed.begin(), plan.placed.end(), [index] (const auto& c) { return c.index == index; });
    return it == plan.placed.end() ? nullptr : &*it;
}

// Hidden and placed are separate lists, and a row can be in both. Counting lets a row that was
// hidden twice still pass.
bool isHidden (const Plan& plan, const char* id)
{
    return std::count (plan.hidden.begin(), plan.hidden.end(), indexOf (id)) > 0;
}

TEST (PageContentHeights, DefaultsOfEveryPageWithTheParameterTable)
{
    EXPECT_EQ (getDefaultPageContentHeight (rows, 0, 0), 656);
    EXPECT_EQ (getDefaultPageContentHeight (rows, 1, 0), 670);
    EXPECT_EQ (getDefaultPageContentHeight (rows, 3, 0), 629);
    EXPECT_EQ (getDefaultPageContentHeight (rows, 4, 0), 620);
    // The envelope page is equally high whichever of its three tabs is selected.
    for (int tab = 0; tab < 3; ++tab)
        EXPECT_EQ (getDefaultPageContentHeight (rows, 5, tab), 668);
    EXPECT_EQ (getDefaultPageContentHeight (rows, 6, 0), 590);

    EXPECT_EQ (getOscTopColumnPreferredHeight (rows, 1), 328);
    EXPECT_EQ (getOscTopColumnPreferredHeight (rows, 2), 328);
    // 119 is the banner of 30 with no gap under it, the section of 84 and the 5 after it.
    EXPECT_EQ (getOscEnvPitchColumnPreferredHeight (rows, 1), 119);
    // Every envelope row is a bridge row of the envelope panel: nothing for the column.
    EXPECT_EQ (getPagePreferredHeight (rows, 5, 1), 0);
}

TEST (PageContentHeights, OscillatorTwoAloneSumsItsSectionsAndRows)
{
    // NZEXT banner 36 and two rows of 61; +6 and OSC 2 TUNING 30 (no gap),
    // the tuning section 118 + 5, the sync row 45; +6 and OSC 2 WAVES 36, the
    // waves panel 128 with no gap; +6 and the envelope-to-pitch banner 30,
    // its section 84 + 5.
    EXPECT_EQ (getPagePreferredHeight (rows, 2, 0), 36 + 122 + 36 + 123 + 45 + 42 + 128 + 36 + 89);
    // The sum is 657, and on this page the default is that same number.
    EXPECT_EQ (getDefaultPageContentHeight (rows, 2, 0), getPagePreferredHeight (rows, 2, 0));
}

TEST (PageContentHeights, WavesSectionNeedsAllFourOfItsControls)
{
    EXPECT_EQ (getOscWavesSectionPreferredHeight (rows, 1), 128);
    for (const auto* missing : { "osc2.square", "osc2.saw", "osc2.pwm", "osc2.env1level" })
    {
        // A new copy for each pass, so exactly one control is missing. indexOf searches the full
        // table, which still matches the copy at the moment of the erase.
        auto without = rows;
        without.erase (without.begin() + (long) indexOf (missing));
        EXPECT_EQ (getOscWavesSectionPreferredHeight (without, 2), 0) << missing;
        EXPECT_EQ (getOscWavesSectionPreferredHeight (without, 1), 128) << missing;
    }
    EXPECT_EQ (pageHeightKey (2), "page2");
}

TEST (ParameterRowPredicates, ArpeggiatorBridgeRowsAreTheSixArpRowsOfPageZero)
{
    std::vector<juce::String> bridge;
    for (size_t i = 0; i < rows.size(); ++i)
        if (isPerformanceArpeggiatorBridgeParameter (rows, i))
            bridge.push_back (rows[i].id);
    // The matches are collected in table order, so this list fixes the order of the six rows too.
    EXPECT_EQ (bridge, (std::vector<juce::String> { "performance.arp.localbpm", "performance.arp.length",
                                                    "performance.arp.octave", "performance.arp.progressor",
                                                    "performance.arp.progmin", "performance.arp.progmax" }));
    // An index one past the last row is allowed and answers false.
    EXPECT_FALSE (isPerformanceArpeggiatorBridgeParameter (rows, rows.size()));
}

TEST (ParameterRowPredicates, EnvelopeRowsOfTheSelectedTab)
{
    // With the real table the predicate is false for each row in each tab, so the positive cases
    // need the made-up rows below.
    for (size_t i = 0; i < rows.size(); ++i)
        for (int tab = 0; tab < 3; ++tab)
            EXPECT_FALSE (isEnvelopeParameterInSelectedTab (rows, i, tab)) << rows[i].id;

    // The first row is an ordinary match; the second matches by its id although its section says
    // nothing of envelopes; the third is ruled out by its bridge section and the fourth by page 4.
    // Tabs count from 0, so env2 belongs to tab 1.
    const Rows envelopeRows { { "env2.attack", "ENV 2 STAGES", 5, 0, 56 },
                              { "ENV3.decay", "whatever", 5, 0, 56 },
                              { "env2.release", "Envelope Bridge", 5, 0, 56 },
                              { "env2.hold", "ENV 2", 4, 0, 56 } };
    EXPECT_TRUE (isEnvelopeParameterInSelectedTab (envelopeRows, 0, 1));
    EXPECT_FALSE (isEnvelopeParameterInSelectedTab (envelopeRows, 0, 0));
    EXPECT_TRUE (isEnvelopeParameterInSelectedTab (envelopeRows, 1, 2)); // the id ignores case
    EXPECT_FALSE (isEnvelopeParameterInSelectedTab (envelopeRows, 2, 1));
    EXPECT_FALSE (isEnvelopeParameterInSelectedTab (envelopeRows, 3, 1));
    EXPECT_FALSE (isEnvelopeParameterInSelectedTab (envelopeRows, 9, 1));
}

TEST (ParameterRowPredicates, PairsGapsAndSections)
{
    // The page argument counts as well as the row: the same cents row starts a pair on page 1 but
    // not when asked for page 2.
    EXPECT_TRUE (isCentsFinePairStart (rows, indexOf ("osc1.cents"), 1));
    EXPECT_FALSE (isCentsFinePairStart (rows, indexOf ("osc1.cents"), 2));
    EXPECT_TRUE (isOscWaveLevelPairStart (rows, indexOf ("osc2.pwm"), 2));
    EXPECT_TRUE (isFiltersPairStart (rows, indexOf ("prefilter.osc1"), 3));
    // This row is the right half of the pair that prefilter.osc1 starts, so it must not start
    // another.
    EXPECT_FALSE (isFiltersPairStart (rows, indexOf ("prefilter.subosc1"), 3));
    EXPECT_EQ (getParameterRowGapAfter (rows, indexOf ("osc1.semitone"), 1), 0);
    EXPECT_EQ (getParameterRowGapAfter (rows, indexOf ("osc1.semitone"), 3), 5);
    EXPECT_EQ (getParameterRowGapAfter (rows, rows.size() - 1, 6), 5);
    // The section ends at the sine row, which is not among the four controls the section requires.
    EXPECT_EQ (getOscWavesEndIndex (rows, 2), indexOf ("osc2.sine"));
    EXPECT_EQ (bannerGapAfter ("OSC 1 TUNING", 1), 0);
    EXPECT_EQ (bannerGapAfter ("OSC 1 TUNING", 2), 6);
    EXPECT_EQ (bannerGapAfter ("ENV 1 TO OSC 2 PITCH", 1), 0);
    // Titles are compared with their case, unlike the envelope ids, so this one falls back to the
    // gap of 6.
    EXPECT_EQ (bannerGapAfter ("osc 1 tuning", 1), 6);
}

// The last panel ends at 555 + 84 = 639, or 644 with its gap of 5, not at the 657 of the height
// test. That sum puts 6 before each of the three later banners, where the layout puts nothing, and
// no 5 after the waves panel, where the layout does: 657 - 18 + 5 = 644.
TEST (GenericColumn, OscillatorTwoAloneStacksBannersRowsAndPanels)
{
    Plan plan;
    // Starts at header 0 with 19 to give; the layout advances the counter by one for each banner
    // it places.
    HeaderCounter counter { 0, 19 };
    layoutParameterColumn (plan, rows, { 0, 0, 922, 2000 }, 2, 0, counter);

    ASSERT_EQ (plan.banners.size(), 4u);
    EXPECT_EQ (plan.banners[0].title, "NZEXT OSCILLATOR MODULATION");
    EXPECT_EQ (plan.banners[0].bounds, (LayoutRect { 0, 0, 922, 30 }));
    EXPECT_EQ (plan.banners[1].title, "OSC 2 TUNING");
    EXPECT_EQ (plan.banners[1].bounds, (LayoutRect { 0, 158, 922, 30 }));
    EXPECT_EQ (plan.banners[2].bounds, (LayoutRect { 0, 356, 922, 30 }));
    EXPECT_EQ (plan.banners[3].title, "ENV 1 TO OSC 2 PITCH");
    EXPECT_EQ (plan.banners[3].bounds, (LayoutRect { 0, 525, 922, 30 }));
    EXPECT_EQ (counter.next, 4);

    EXPECT_EQ (placementOf (plan, "osc.nzext.osc2expfm")->bounds, (LayoutRect { 0, 36, 922, 56 }));
    EXPECT_EQ (placementOf (plan, "osc.nzext.osc2pwm")->bounds, (LayoutRect { 0, 97, 922, 56 }));
    // The tuning section hides the sync switch; the column still gives it its row.
    EXPECT_EQ (placementOf (plan, "osc2.sync")->bounds, (LayoutRect { 0, 311, 922, 40 }));
    EXPECT_TRUE (isHidden (plan, "osc2.sync"));
    for (const auto* id : { "osc2.semitone", "osc2.cents", "osc2.fine", "osc2.square", "osc2.sine",
                            "osc2.env1pitch.enable", "osc2.env1pitch.offset" })
    {
        EXPECT_TRUE (isHidden (plan, id)) << id;
        EXPECT_EQ (placementOf (plan, id), nullptr) << id;
    }

    // The tuning and pitch panels start right under their banners, 158 + 30 = 188 and 525 + 30 =
    // 555, while the waves panel keeps a gap: 356 + 30 + 6 = 392.
    ASSERT_EQ (plan.panels.size(), 3u);
    EXPECT_EQ (plan.panels[0].panel, Panel::tuning);
    EXPECT_EQ (plan.panels[0].page, 2);
    EXPECT_EQ (plan.panels[0].bounds, (LayoutRect { 0, 188, 922, 118 }));
    EXPECT_EQ (plan.panels[1].panel, Panel::waves);
    EXPECT_EQ (plan.panels[1].bounds, (LayoutRect { 0, 392, 922, 128 }));
    EXPECT_EQ (plan.panels[2].panel, Panel::envelopeToPitch);
    EXPECT_EQ (plan.panels[2].bounds, (LayoutRect { 0, 555, 922, 84 }));
}

TEST (GenericColumn, WithoutBannersToSpareTakesNeitherTheirStripNorTheirGap)
{
    Plan plan;
    // The one header goes to the first banner. The tuning panel then starts at 158, where its
    // banner stands in the test above, instead of 188.
    HeaderCounter counter { 0, 1 };
    layoutParameterColumn (plan, rows, { 0, 0, 922, 2000 }, 2, 0, counter);
    ASSERT_EQ (plan.banners.size(), 1u);
    EXPECT_EQ (counter.next, 1);
    // The tuning section follows the second NZ/EXT row directly.
    EXPECT_EQ (plan.panels[0].bounds.y, 158);
}

TEST (GenericColumn, PairsShareTheirRowAndSectionsOfOneNameShareABanner)
{
    const Rows pairRows { { "filter9.a", "SECTION", 3, 0, 30 },
                          { "prefilter.osc1", "SECTION", 3, 0, 77 },
                          { "prefilter.subosc1", "SECTION", 3, 0, 60 },
                          { "x.last", "SECTION", 3, 1, 40 } };
    Plan plan;
    HeaderCounter counter { 0, 5 };
    // The odd width shows which half gets the spare pixel: 101 less the gap of 10 is 91, so the
    // left half is 45 and the right 46, from x 10 + 45 + 10 = 65. A pair is as high as its taller
    // row, 77 here, and the next row starts at 71 + 77 + 5 = 153.
    layoutParameterColumn (plan, pairRows, { 10, 0, 101, 500 }, 3, 0, counter);
    EXPECT_EQ (plan.banners.size(), 1u);
    ASSERT_EQ (plan.placed.size(), 4u);
    EXPECT_EQ (plan.placed[0].bounds, (LayoutRect { 10, 36, 101, 30 }));
    EXPECT_EQ (plan.placed[1].bounds, (LayoutRect { 10, 71, 45, 77 }));
    EXPECT_EQ (plan.placed[2].bounds, (LayoutRect { 65, 71, 46, 77 }));
    EXPECT_EQ (plan.placed[3].bounds, (LayoutRect { 10, 153, 101, 40 }));
}

TEST (GenericColumn, WithoutAFineControlTheTuningSectionIsOrdinaryRows)
{
    Rows withoutFine = rows;
    withoutFine.erase (withoutFine.begin() + (long) indexOf ("osc2.fine"));
    Plan plan;
    LayoutRect area { 0, 0, 922, 2000 };
    // An incomplete section must leave both the plan and the area untouched, so that plain rows
    // can go on from the same y.
    layoutOscTuningSection (plan, withoutFine, area, 2);
    EXPECT_TRUE (plan.panels.empty());
    EXPECT_TRUE (plan.hidden.empty());
    EXPECT_EQ (area.y, 0);
}

TEST (OscillatorsPage, ColumnsFmAndSyncAndTheModulationPanel)
{
    Plan plan;
    HeaderCounter counter { 0, 19 };
    LayoutRect area { 0, 2, 922, 676 };
    const auto p = layoutOscillatorsPage (plan, rows, area, counter);

    // In order of placement: the whole column of oscillator 1, that of oscillator 2, then the two
    // pitch banners. The FM, sync and modulation banners are returned in p and are not in this
    // list.
    const juce::String titles[] = { "OSC 1 TUNING", "OSC 1 WAVES",          "OSC 2 TUNING",
                                    "OSC 2 WAVES",  "ENV 1 TO OSC 1 PITCH", "ENV 1 TO OSC 2 PITCH" };
    ASSERT_EQ (plan.banners.size(), 6u);
    for (size_t i = 0; i < 6; ++i)
    {
        EXPECT_EQ (plan.banners[i].title, titles[i]);
        EXPECT_EQ (plan.banners[i].headerIndex, (int) i);
    }
    EXPECT_EQ (plan.banners[0].bounds, (LayoutRect { 0, 2, 453, 30 }));
    EXPECT_EQ (plan.banners[1].bounds, (LayoutRect { 0, 161, 453, 30 }));
    EXPECT_EQ (plan.banners[2].bounds, (LayoutRect { 469, 2, 453, 30 }));
    EXPECT_EQ (plan.banners[4].bounds, (LayoutRect { 0, 450, 453, 30 }));

    // The width splits as 759 + 12 + 151 = 922. The strip starts at 336 = 2 + 328 + 6, where 328
    // is the preferred height of the top columns.
    EXPECT_EQ (p.fmBanner, (LayoutRect { 0, 336, 759, 30 }));
    EXPECT_EQ (p.syncBanner, (LayoutRect { 771, 336, 151, 30 }));
    EXPECT_EQ (p.fmPanel, (LayoutRect { 0, 366, 759, 84 }));
    EXPECT_EQ (p.syncPanel, (LayoutRect { 771, 366, 151, 84 }));
    EXPECT_EQ (p.modulationBanner, (LayoutRect { 0, 570, 922, 30 }));
    EXPECT_EQ (p.modulationPanel, (LayoutRect { 0, 600, 922, 72 }));
    // 670 is the default content height of page 1, counted from the area's top at 2.
    EXPECT_EQ (p.modulationPanel.getBottom(), 2 + 670);

    // Every oscillator control is stood for by a panel.
    for (size_t i = 0; i < rows.size(); ++i)
    {
        if (rows[i].page == 1 || rows[i].page == 2)
        {
            EXPECT_TRUE (std::count (plan.hidden.begin(), plan.hidden.end(), i) > 0) << rows[i].id;
        }
    }
    EXPECT_TRUE (plan.placed.empty());
}

TEST (OscillatorsPage, AShortAreaClampsEveryStrip)
{
    Plan plan;
    HeaderCounter counter { 0, 19 };
    LayoutRect area { 0, 0, 922, 400 };
    // With enough room the FM panel would end at 448, so a height of 400 cuts into it and leaves
    // nothing for the modulation panel.
    const auto p = layoutOscillatorsPage (plan, rows, area, counter);
    EXPECT_EQ (p.modulationPanel.height, 0);
    EXPECT_LE (p.fmPanel.getBottom(), 400);
    for (const auto& panel : plan.panels)
        EXPECT_LE (panel.bounds.getBottom(), 400);
}
} // namespace

} // namespace ParameterColumnsTestFile
