/*
 * Checks the number and decision rules behind the menus and keyboard shortcuts, along with the
 * fixed menu texts. The functions under test take plain values and return a value or a small plan,
 * so no window or MIDI port has to be opened. Many tests walk a table of inputs and expected
 * results and stream the input into the message, so that a failing row can be found.
 */
#include "data/menus/A6KeyShortcuts.h"
#include "data/menus/A6MenuRules.h"
#include "data/menus/A6MenuTexts.h"

#include <gtest/gtest.h>

#include <cmath>

// The file's own scope: its using-directives stay out of the other test files
// compiled with it in one batch.
namespace MenuRulesTestFile
{

namespace
{
using namespace A6MenuRules;

TEST (MenuRules, GenerationRangeSnapsWithinTwoOfTheQuarterStops)
{
    // Two away from a stop still snaps, three away does not: 48 and 52 go to 50, while 47 and 53
    // stay. Values beyond the ends are clamped, -5 to 0 and 140 to 100.
    const std::pair<double, double> cases[] = {
        { 48.0, 50.0 }, { 47.0, 47.0 }, { 52.0, 50.0 },   { 53.0, 53.0 }, { 23.0, 25.0 },
        { 77.0, 75.0 }, { -5.0, 0.0 },  { 140.0, 100.0 }, { 0.0, 0.0 },   { 100.0, 100.0 },
    };
    for (const auto& [in, out] : cases)
        EXPECT_DOUBLE_EQ (snapGenerationRange (in), out) << in;
}

TEST (MenuRules, LimitedRedHighlightBrightensEachChannelTowardWhite)
{
    // 0xff8d2c4d: 255 - 0.8474576 x (255 - c), truncated: 8d -> 0x9e, 2c -> 0x4c, 4d -> 0x68.
    EXPECT_EQ (brightenedLimitedRed (0xff8d2c4du), 0xff9e4c68u);
    // White stays as it is: 255 - c is 0 in each colour channel, so there is nothing left to
    // brighten.
    EXPECT_EQ (brightenedLimitedRed (0xffffffffu), 0xffffffffu);
}

TEST (MenuRules, EngineOptimizerValuesSpreadTheItemsOverTheRange)
{
    // Item i of 5 gets 4095 x i / 4, rounded to the nearest whole number: 1023.75 gives 1024,
    // 2047.5 gives 2048 and 3071.25 gives 3071.
    const std::array<int, 5> expected { 0, 1024, 2048, 3071, 4095 };
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ (engineOptimizerValue (i, 5), expected[(size_t) i]);
    // Indices outside the list are held at its ends, so -1 acts as the first item and 9 as the
    // last.
    EXPECT_EQ (engineOptimizerValue (-1, 5), 0);
    EXPECT_EQ (engineOptimizerValue (9, 5), 4095);
    // With one item the divisor, count - 1, would be 0; the value is 0 instead.
    EXPECT_EQ (engineOptimizerValue (0, 1), 0);
}

TEST (MenuRules, ChannelBoxIdsAreOmniOrChannels)
{
    // A box id is the channel plus one, with id 1 for omni, which is channel 0. Ids outside 1 to
    // 17 are clamped, so 40 gives channel 16 and -3 gives omni.
    const std::pair<int, int> cases[] = { { 1, 0 }, { 2, 1 }, { 17, 16 }, { 0, 0 }, { -3, 0 }, { 40, 16 } };
    for (const auto& [id, channel] : cases)
        EXPECT_EQ (channelForBoxId (id), channel) << id;
}

TEST (MenuRules, WidthKnobSkewPutsTheMidpointAtTheCentre)
{
    EXPECT_DOUBLE_EQ (widthKnobSkewForCentre (50.0, 0.0, 100.0), 1.0);
    // The midpoint p = 0.5 has to land on 0.52 of the range, so 0.5^(1 / skew) = 0.52 and skew =
    // ln 0.5 / ln 0.52, about 1.06.
    const auto skew = widthKnobSkewForCentre (52.0, 0.0, 100.0);
    // A JUCE skewed range maps proportion p to min + (max - min) x p^(1 / skew).
    EXPECT_NEAR (100.0 * std::pow (0.5, 1.0 / skew), 52.0, 1e-9);
    // The centre 52 lies below the range 60 to 100, where its proportion is negative and has no
    // logarithm; the skew is then the linear 1.
    EXPECT_DOUBLE_EQ (widthKnobSkewForCentre (52.0, 60.0, 100.0), 1.0);
}

TEST (MenuRules, DiagnosticNudgeOutcomesAndLines)
{
    using O = DiagnosticNudge::Outcome;
    struct Case
    {
        int nrpn, value, direction;
        bool output;
        // A send channel of 0 means the channel last received on, any other value wins over it:
        // with 5 received, the second row sends on 5 and the third on 3.
        int sendChannel, receivedChannel;
        O outcome;
        int channel, sentValue;
        // Null where the log text is not compared.
        const char* line;
    };
    // NRPN numbers and values travel as two 7-bit halves: 1025 = 8 x 128 + 1 gives 99:8 98:1, and
    // 300 = 2 x 128 + 44 gives 6:2 38:44. Values stop at 0 and 16383 and do not wrap round.
    const Case cases[] = {
        { 1025, 299, 1, true, 0, 1, O::sent, 1, 300,
          "Diagnostic NRPN nudge sent: ch=1 parameter=1025 value=300 cc=[99:8 98:1 6:2 38:44]\n" },
        { 1025, 299, -1, true, 0, 5, O::sent, 5, 298, nullptr },
        { 1025, 299, -1, true, 3, 5, O::sent, 3, 298, nullptr },
        { 7, 16383, 1, true, 0, 1, O::boundary, 1, 16383,
          "Diagnostic NRPN nudge stopped at raw boundary: parameter=7 value=16383\n" },
        { 7, 0, -1, true, 0, 1, O::boundary, 1, 0,
          "Diagnostic NRPN nudge stopped at raw boundary: parameter=7 value=0\n" },
        { -1, -1, 1, true, 0, 1, O::skipped, 1, -1,
          "Diagnostic NRPN nudge skipped: no last NRPN value is available.\n" },
        { 7, 10, 1, false, 0, 1, O::noOutput, 1, 10,
          "No MIDI output is open. Open the A6 MIDI output before using diagnostic NRPN nudges.\n" },
    };
    for (const auto& c : cases)
    {
        const auto nudge =
            planDiagnosticNudge (c.nrpn, c.value, c.direction, c.output, c.sendChannel, c.receivedChannel);
        EXPECT_EQ (nudge.outcome, c.outcome) << c.nrpn << " " << c.value;
        // Checked for every outcome: a plan that sends nothing hands back the value it was given,
        // even the -1 of the skipped row.
        EXPECT_EQ (nudge.value, c.sentValue);
        if (c.outcome == O::sent)
        {
            EXPECT_EQ (nudge.channel, c.channel);
        }
        if (c.line != nullptr)
        {
            EXPECT_EQ (nudge.logLine, juce::String (c.line));
        }
    }
}

TEST (MenuRules, MorphDragStepsEverySevenPixelsFromThePress)
{
    // The rows fit two roundings: dx to a whole pixel, a half going to the even one, and then a
    // seventh of that to the nearest step. So 3.5 becomes 4 and 4 / 7 gives 1, while 24.5 becomes
    // 24 and 24 / 7 = 3.43 gives 3. Rounding 24.5 / 7 = 3.5 in one go could give 4.
    const std::pair<double, int> cases[] = { { 20.0, 3 }, { 3.0, 0 },  { -20.0, -3 }, { 3.5, 1 },
                                             { 24.5, 3 }, { 25.5, 4 }, { -3.5, -1 },  { 0.0, 0 } };
    for (const auto& [dx, steps] : cases)
        EXPECT_EQ (morphDragSteps (dx), steps) << dx;
    EXPECT_DOUBLE_EQ (morphDragSteps (20.0) * morphDragStepSize (true, 0.5, 1), 1.5);
    // With an interval of 0 the step is a power of ten taken from the last argument: 2 gives 0.01,
    // 0 gives 1, and 9 is held at six places.
    EXPECT_DOUBLE_EQ (morphDragStepSize (true, 0.0, 2), 0.01);
    EXPECT_DOUBLE_EQ (morphDragStepSize (true, 0.0, 9), 0.000001);
    EXPECT_DOUBLE_EQ (morphDragStepSize (true, 0.0, 0), 1.0);
    // With false as the first argument the step is 1, although the same interval of 0.5 was used
    // above.
    EXPECT_DOUBLE_EQ (morphDragStepSize (false, 0.5, 1), 1.0);
}

TEST (KeyShortcuts, CommandKeysInTheirPrecedence)
{
    using A = A6KeyShortcuts::CommandAction;
    using A6KeyShortcuts::commandAction;
    EXPECT_EQ (commandAction (true, 'c', false, false), A::copy);
    EXPECT_EQ (commandAction (true, 'C', false, false), A::copy); // Shift held
    EXPECT_EQ (commandAction (true, 'v', true, true), A::paste);
    // L without the layout flags is swallowed, which is a result of its own and differs from the
    // none that an unknown letter gives.
    EXPECT_EQ (commandAction (true, 'l', false, false), A::swallow);
    EXPECT_EQ (commandAction (true, 'l', true, false), A::enterLayoutMode);
    EXPECT_EQ (commandAction (true, 'L', true, true), A::exitLayoutMode);
    EXPECT_EQ (commandAction (true, 'x', true, false), A::none);
    EXPECT_EQ (commandAction (false, 'c', false, false), A::none);
}

TEST (KeyShortcuts, ArrowsByModeAndPanel)
{
    using namespace A6KeyShortcuts;
    using K = ArrowAction::Kind;
    struct Case
    {
        Arrow arrow;
        bool modifier, diagnostic, grid;
        K kind;
        // Up raises a direction but lowers a slot step: the same arrow is 1 for a nudge and -1 for
        // a move in the grid.
        int direction, slotStep, groupStep;
    };
    // The rows show the order of the tests. A held modifier leaves the arrow alone, whatever else
    // is on. Diagnostic mode then claims up and down ahead of the grid, but left and right still
    // move the grid. With neither, up and down nudge the parameter and left and right are not
    // consumed.
    const Case cases[] = {
        { Arrow::up, false, true, true, K::nudgeLastNrpn, 1, 0, 0 },
        { Arrow::down, false, true, false, K::nudgeLastNrpn, -1, 0, 0 },
        { Arrow::left, false, true, true, K::moveGrid, 0, 0, -1 },
        { Arrow::right, false, false, true, K::moveGrid, 0, 0, 1 },
        { Arrow::up, false, false, true, K::moveGrid, 0, -1, 0 },
        { Arrow::down, false, false, true, K::moveGrid, 0, 1, 0 },
        { Arrow::up, false, false, false, K::nudgeParameter, 1, 0, 0 },
        { Arrow::down, false, false, false, K::nudgeParameter, -1, 0, 0 },
        { Arrow::left, false, false, false, K::notConsumed, 0, 0, 0 },
        { Arrow::up, true, false, false, K::notConsumed, 0, 0, 0 },
        { Arrow::up, true, true, true, K::notConsumed, 0, 0, 0 },
        { Arrow::none, false, true, true, K::notConsumed, 0, 0, 0 },
    };
    for (const auto& c : cases)
    {
        const auto a = arrowAction (c.arrow, c.modifier, c.diagnostic, c.grid);
        EXPECT_EQ (a.kind, c.kind) << (int) c.arrow << c.modifier << c.diagnostic << c.grid;
        // The numbers a kind does not use have to stay 0, so they are compared in every row.
        EXPECT_EQ (a.direction, c.direction);
        EXPECT_EQ (a.slotStep, c.slotStep);
        EXPECT_EQ (a.groupStep, c.groupStep);
    }
}

TEST (MenuTexts, EveryMenuHasItsTextsAndTheLongOnesStandAsWritten)
{
    EXPECT_EQ (A6MenuTexts::a6SettingsHoverTexts().size(), 5u);
    EXPECT_EQ (A6MenuTexts::programSettingsHoverTexts().size(), 17u);
    EXPECT_EQ (A6MenuTexts::midiSettingsHoverTexts().size(), 14u);
    EXPECT_EQ (A6MenuTexts::librarianHoverTexts().size(), 11u);
    EXPECT_EQ (A6MenuTexts::generationHoverTexts().size(), 13u);
    // EXPECT_STREQ compares the characters; EXPECT_EQ on two C strings would compare their
    // addresses. Index 16 is the last of the 17 entries.
    EXPECT_STREQ (A6MenuTexts::programSettingsHoverTexts()[16].text,
                  "RESET WARNINGS\nClears dismissed warning prompts so they can appear again.");
    EXPECT_STREQ (A6MenuTexts::midiSettingsHoverTexts()[8].text,
                  "OPEN SELECTED INPUT\nOpens the selected input port so the editor can follow incoming A6 changes.");
    // The space at the end belongs to the text, so trimming it would fail here.
    EXPECT_TRUE (juce::String (A6MenuTexts::panelTabChecklist()).endsWith ("depending on your usage. "));
    EXPECT_TRUE (
        juce::String (A6MenuTexts::librarianStructureText()).startsWith ("ORVANE FILE STRUCTURE:\n\nPROGRAMS:"));
    EXPECT_STREQ (A6MenuTexts::restingText (A6MenuTexts::Menu::programSettings),
                  "Hover over a Program setting to see what it changes.");
    EXPECT_STREQ (A6MenuTexts::restingText (A6MenuTexts::Menu::librarian), "");
}
} // namespace

} // namespace MenuRulesTestFile
