/*
 * Checks the details text of a digital effect parameter, which is built from its label, row, NRPN,
 * raw value, value text, effect index and a context. Some tests compare whole texts or ranges
 * character by character, others parse the text into keyed items and look at one of them. The
 * context chooses between the normal and the diagnostic items and carries the modulation routes.
 * Two sweeps over the catalogue of mappings reach the cells that have no hand-written case.
 */
#include "data/effects/A6DigitalEffects.h"
#include "data/effects/A6EffectValueText.h"
#include "data/effects/A6ParameterDetailsDigitalEffects.h"
#include "data/params/A6ModRouting.h"

#include "DetailsTextItems.h"

#include <gtest/gtest.h>

// The file's own scope: its using-directives stay out of the other test files
// compiled with it in one batch.
namespace ParameterDetailsDigitalEffectsTestFile
{

using namespace A6ParameterDetails;

namespace
{
// Copies the visited mappings into a vector, so that tests can count them and loop over them more
// than once.
std::vector<DigitalEffectParameterMapping> effectDetailsCatalogue()
{
    std::vector<DigitalEffectParameterMapping> rows;
    ParameterHelp::forEachDigitalEffectParameterMapping ([&] (const auto& m) { rows.push_back (m); });
    return rows;
}

// Builds the text in two stages: the raw value is first formatted for its effect, row and label,
// and the result is then passed on as the value text. The builder does not format the value
// itself, which is why other tests can hand it any text they like.
juce::String cellText (const DigitalEffectParameterMapping& cell, int raw, const DetailsContext& context)
{
    const auto value = A6EffectValueText::formatDigitalEffectParameterRawValue (
        cell.effectIndex, static_cast<std::size_t> (cell.rowIndex), cell.label, raw, cell.nrpn);
    return buildDigitalEffectParameterDetailsText (cell.label, cell.row, cell.nrpn, raw, value, cell.effectIndex,
                                                   context);
}

// Gives the content of one item, or a marker when the text does not parse or lacks the key, so
// that a comparison fails with a readable message instead of following a null pointer. The content
// is returned by value because found points into the local parse result.
juce::String effectDetailsItem (const juce::String& text, const char* key)
{
    const auto parsed = DetailsTextItems::parse (text);
    const auto* found = parsed.has_value() ? parsed->find (key) : nullptr;
    return found != nullptr ? found->content : juce::String ("<missing>");
}
} // namespace

// Pins the complete layout for one parameter in both modes, including the blank lines between
// items and their absence at the end.
TEST (DigitalEffectDetails, WholeTextOfTheLargeHallDecay)
{
    DetailsContext context;
    const auto value = A6EffectValueText::formatDigitalEffectParameterRawValue (0, 1, "DECAY", 4095, 3609);
    ASSERT_EQ (value, "242.42s");

    // The part that both modes share. The value line is in capitals, 242.42S, while the range
    // further down keeps its small s; the row label PARAM1 appears as PG1.
    const juce::String head = "NAME:\nREVERB DECAY TIME\n\n"
                              "VALUE:\n242.42S\nRAW VALUE: 4095 (100%)\n\n"
                              "PAGE: EFFECTS\n\n"
                              "SECTION: DIGITAL EFFECTS\n\n"
                              "EFFECT: LARGE HALL\n\n"
                              "ROW: PG1\n\n"
                              "MIDI: NRPN 3609\n\n";

    EXPECT_EQ (buildDigitalEffectParameterDetailsText ("DECAY", "PARAM1", 3609, 4095, value, 0, context),
               head
                   + "CURRENT CONTROL: EDITOR\n\n"
                     "MOD CAPABLE: NO\n\n"
                     "MOD SET: NONE\n\n"
                     "RANGE: 1.33s TO 242.42s\n\n"
                     "RAW RANGE: 0 TO 4095");

    // Diagnostic mode drops the current control and both modulation items, and adds the control
    // kind, the mapping, the copy state and an ID that ends in the NRPN.
    context.diagnosticMode = true;
    EXPECT_EQ (buildDigitalEffectParameterDetailsText ("DECAY", "PARAM1", 3609, 4095, value, 0, context),
               head
                   + "CONTROL: DIGITAL EFFECT PARAMETER\n\n"
                     "RANGE: 1.33s TO 242.42s\n\n"
                     "RAW RANGE: 0 TO 4095\n\n"
                     "MAPPING: INTERFACE NRPN\n\n"
                     "COPY/PASTE: NOT AVAILABLE\n\n"
                     "ID: effects.digital.nrpn.3609");
}

TEST (DigitalEffectDetails, ValueLinesAndWiring)
{
    DetailsContext context;
    // Captures the context by reference, so a later change of diagnosticMode applies to the calls
    // that follow it.
    const auto text = [&] (int raw, const char* value, int nrpn = 3610)
    { return buildDigitalEffectParameterDetailsText ("BOOST", "PARAM1", nrpn, raw, value, 0, context); };

    // Raw values are held to 0..4095 before they are shown: 5000 reads 4095 (100%) and -1 reads 0
    // (0%). The value text x is put in capitals but not otherwise checked against the raw value.
    EXPECT_TRUE (text (5000, "x").contains ("VALUE:\nX\nRAW VALUE: 4095 (100%)\n\n"));
    EXPECT_TRUE (text (-1, "x").contains ("VALUE:\nX\nRAW VALUE: 0 (0%)\n\n"));
    // No UNMAPPED here: an empty value text leaves its line empty, and a switch keeps its number.
    EXPECT_TRUE (text (10, "").contains ("VALUE:\n\nRAW VALUE: 10 (0%)\n\n"));
    EXPECT_TRUE (text (4095, "ON").contains ("VALUE:\nON\nRAW VALUE: 4095 (100%)\n\n"));
    // An NRPN of -1 marks a parameter without a MIDI connection. The normal text says so in its
    // MIDI item, and the diagnostic ID ends in unwired instead of a number.
    EXPECT_EQ (effectDetailsItem (text (10, "", -1), "MIDI"), "NOT WIRED");

    context.diagnosticMode = true;
    EXPECT_TRUE (text (10, "", -1).endsWith ("\n\nID: effects.digital.unwired"));

    // An effect index out of range is held to the last effect.
    context.diagnosticMode = false;
    EXPECT_EQ (effectDetailsItem (buildDigitalEffectParameterDetailsText ("MIX", "PARAM1", 3609, 0, "", 40, context),
                                  "EFFECT"),
               "ROOM > DELAY");
}

// MOD CAPABLE depends on the parameter, MOD SET on the current routing. With the tab routed to the
// pan, the send is therefore still capable but has nothing set.
TEST (DigitalEffectDetails, SendsAndPansCarryTheirModRoutes)
{
    std::array<bool, A6ModRouting::tabCount> enabled {};
    std::array<ModTabRouting, A6ModRouting::tabCount> settings {};
    const auto dfxMod = static_cast<std::size_t> (A6ModRouting::getTabIndex ("DIGITAL EFFECTS MOD"));
    enabled[dfxMod] = true;
    settings[dfxMod] = { 2, 1, 4 }; // the mod wheel on the pan
    DetailsContext context;
    context.modTabEnabled = enabled;
    context.modTabSettings = settings;

    const auto send = buildDigitalEffectParameterDetailsText ("SEND", "CONFIG", 3604, 0, "", 3, context);
    EXPECT_EQ (effectDetailsItem (send, "MOD CAPABLE"), "YES");
    EXPECT_EQ (effectDetailsItem (send, "MOD SET"), "NONE");
    const auto pan = buildDigitalEffectParameterDetailsText ("PAN", "CONFIG", 3605, 0, "", 3, context);
    EXPECT_EQ (effectDetailsItem (pan, "MOD SET"), "DIGITAL EFFECTS MOD BY MOD WHEEL");

    // The context is not assigned again, yet the new destination must show up in the text. It
    // therefore has to refer to this array rather than hold a copy, and the array must outlive it.
    settings[dfxMod].destination = 3;
    EXPECT_EQ (effectDetailsItem (
                   buildDigitalEffectParameterDetailsText (" dly send ", "CONFIG", 3604, 0, "", 3, context), "MOD SET"),
               "DIGITAL EFFECTS MOD BY MOD WHEEL");
    EXPECT_EQ (effectDetailsItem (buildDigitalEffectParameterDetailsText ("1PAN", "PARAM2", 3615, 0, "", 19, context),
                                  "MOD SET"),
               "NONE");
    // The tab is still enabled and routed here, so NONE comes from the parameter being neither a
    // send nor a pan.
    const auto other = buildDigitalEffectParameterDetailsText ("DECAY", "PARAM1", 3609, 0, "", 3, context);
    EXPECT_EQ (effectDetailsItem (other, "MOD CAPABLE"), "NO");
    EXPECT_EQ (effectDetailsItem (other, "MOD SET"), "NONE");

    // Spaces around the name and its case do not matter, and a suffix such as L is accepted, but
    // the word SEND itself has to be there.
    EXPECT_TRUE (A6EffectValueText::isDigitalEffectSendParameterName ("  send l "));
    EXPECT_FALSE (A6EffectValueText::isDigitalEffectSendParameterName ("SND"));
}

TEST (DigitalEffectDetails, RowNames)
{
    // The label is trimmed and matched without regard to case, and a trailing number follows the
    // long name after a space: l-dly2 becomes Left Delay 2. Without a number that space remains,
    // so the expected texts for R-CHRS and ROOM end in one. PARAM only has its word replaced, and
    // an empty label stays empty.
    const std::pair<const char*, const char*> cases[] = {
        { "PARAM1", "PG1" },           { "PARAM 6", "PG 6" },     { "CONFIG", "CONFIG" }, { " l-dly2", "Left Delay 2" },
        { "R-CHRS", "Right Chorus " }, { "FLANG1", "Flanger 1" }, { "ROOM", "Room " },    { "", "" },
    };
    for (const auto& [rowLabel, expanded] : cases)
        EXPECT_EQ (expandDigitalEffectRowLabel (rowLabel), expanded) << rowLabel;
}

// A label alone does not settle a range. DECAY on effect 20 reads 1.000s TO 81.530s at NRPN 3615
// but 0.0 TO 100.0 at 3609, so the cases vary effect, NRPN and label.
TEST (DigitalEffectDetails, RangeTexts)
{
    struct Case
    {
        int effect, nrpn;
        const char* label;
        const char* range;
    };
    // Neighbouring cases often differ in one input only. LOCUT at 3614 has OFF at the top of its
    // range for effect 12 and at the bottom for effect 13, and DIR swaps its two words between
    // effects 11 and 12. The label XYZ matches no name, so its range has to come from effect 8 and
    // NRPN 3618. Units are compared as written, so 0 MS and 0ms are different results.
    const Case cases[] = {
        { 0, 3604, "SEND", "0.00 TO 100.00" },
        { 16, 3606, "OUT L", "0.00 TO 100.00" },
        { 0, 3609, "DECAY", "1.33s TO 242.42s" },
        { 1, 3609, "DECAY", "1.97s TO 143.98s" },
        { 0, 3615, "PDTIME", "0 MS TO 250 MS" },
        { 0, 3615, "PRE-DELAY", "0 MS TO 250 MS" },
        { 1, 3615, "PDTIME", "0 MS TO 500 MS" },
        { 1, 3611, "BASSF", "29 HZ TO 41.3 KHZ, THEN OFF" },
        { 0, 3618, "LDAMP", "OFF, THEN 29 HZ TO 41.3K" },
        { 1, 3623, "ELEVEL", "0 TO 100" },
        { 0, 3621, "SWIRL", "0 TO 50" },
        { 0, 3620, "TONE", "0.0 TO 100.0" },
        { 5, 3609, "DECAY", "0.650s TO 22.364s" },
        { 6, 3609, "DECAY", "0.567s TO 65.535s" },
        { 10, 3621, "DECAY", "1.97s TO 143.98s" },
        { 20, 3615, "DECAY", "1.000s TO 81.530s" },
        { 20, 3609, "DECAY", "0.0 TO 100.0" }, // no rule names this DECAY
        { 11, 3610, "TIME", "100ms TO 600ms" },
        { 11, 3611, "DIR", "REVERSE OR FORWARD" },
        { 12, 3611, "DIR", "FORWARD OR REVERSE" },
        { 19, 3609, "1SEMI", "-12 TO 12" },
        { 19, 3610, "1FINE", "-50 TO 50" },
        { 19, 3612, "1PAN", "-50 TO 50" },
        { 19, 3611, "1LEVEL", "0 TO 99" },
        { 12, 3609, "100MS", "0 TO 54" },
        { 13, 3609, "100MS", "0 TO 24" },
        { 13, 3610, "1MS", "0 TO 9" },
        { 14, 3609, "1TIME", "0ms TO 250ms" },
        { 14, 3620, "MFDBK", "0 TO 100" },
        { 14, 3615, "1FDBK", "0 TO 99" },
        { 14, 3605, "PAN", "L100.00 TO R100.00" },
        { 3, 3605, "PAN", "L100.00 TO R100.00" },
        { 13, 3612, "LFDBK", "-99 TO 99" },
        { 16, 3609, "RATE", "0.000Hz TO 6.470Hz" },
        { 20, 3621, "SPEED", "SLOW OR FAST" },
        { 12, 3614, "LOCUT", "29 HZ TO 41.3K, THEN OFF" },
        { 13, 3614, "LOCUT", "OFF, THEN 29 HZ TO 41.3K" },
        { 6, 3612, "HDAMP", "OFF, THEN 29 HZ TO 41.3K" },
        { 7, 3612, "HDAMP", "29 HZ TO 41.3K, THEN OFF" },
        { 8, 3618, "XYZ", "OFF, THEN 29 HZ TO 41.3K" },
        { 4, 3615, "PDTIME", "0ms TO 500ms" },
        { 2, 3615, "PDTIME", "0ms TO 250ms" },
        { 16, 3612, "RELEAS", "0 TO 255" },
        { 2, 3612, "RELEAS", "0ms TO 500ms" },
        { 22, 3614, "LDEPTH", "0 TO 255" },
        { 2, 3614, "LDEPTH", "0% TO 100%" },
        { 28, 3614, "DEPTH", "0ms TO 250ms" },
        { 17, 3614, "DEPTH", "0 TO 250" },
        { 20, 3616, "GATE", "0ms TO 500ms (10ms STEPS)" },
        { 24, 3616, "GATE", "OFF, THEN 1% TO 100%" },
        { 17, 3613, "WIDTH", "-99 TO 99" },
        { 27, 3613, "TRIG", "OFF OR ON" },
        { 16, 3613, "TRIG", "OFF, L, R, OR LR" },
        { 17, 3613, "LWAVE", "SINE OR TRIANGLE" },
        { 15, 3606, "MIX 1", "0% TO 100%" },
        { 15, 3613, "XOUT", "0.00 TO 100.00" },
        { 21, 3613, "PANR", "0.000Hz TO 6.470Hz" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (formatDigitalEffectParameterRangeText (c.effect, c.nrpn, c.label), c.range)
            << "effect " << c.effect << " " << c.label << " " << c.nrpn;

    // Over the whole catalogue: every send and output of the CONFIG row has the same range,
    // and every cell has a range.
    const auto cells = effectDetailsCatalogue();
    // Without a fixed count the loop below would also pass on an empty or shortened catalogue.
    // Adding or removing a mapping means changing this number.
    ASSERT_EQ (cells.size(), 567u);
    for (const auto& cell : cells)
    {
        const auto range = formatDigitalEffectParameterRangeText (cell.effectIndex, cell.nrpn, cell.label);
        EXPECT_TRUE (range.isNotEmpty()) << cell.effectName << " " << cell.label;
        const juce::String label (cell.label);
        // Row 0 is the CONFIG row. SEND has to be the whole label here, while OUT may be part of
        // one, as in RM OUT, so a label like DLY SEND is not held to this range.
        if (cell.rowIndex == 0 && (label.equalsIgnoreCase ("SEND") || label.containsIgnoreCase ("OUT")))
        {
            EXPECT_EQ (range, "0.00 TO 100.00") << cell.effectName << " " << cell.label;
        }
    }
}

// Every catalogue cell at both ends, in both modes, splits into the items in order.
TEST (DigitalEffectDetails, EveryCatalogueCellSplitsIntoItsItems)
{
    // The lists are compared in order, so moving an item in the builder fails the test just as
    // dropping one does. Normal texts have 12 items and diagnostic ones 13.
    const juce::StringArray normalKeys { "NAME", "VALUE",           "PAGE",        "SECTION", "EFFECT", "ROW",
                                         "MIDI", "CURRENT CONTROL", "MOD CAPABLE", "MOD SET", "RANGE",  "RAW RANGE" };
    const juce::StringArray diagnosticKeys { "NAME",    "VALUE", "PAGE",      "SECTION", "EFFECT",     "ROW", "MIDI",
                                             "CONTROL", "RANGE", "RAW RANGE", "MAPPING", "COPY/PASTE", "ID" };
    for (const bool diagnostic : { false, true })
    {
        DetailsContext context;
        context.diagnosticMode = diagnostic;
        // With 567 cells, two raw values and two modes this makes 2268 texts.
        for (const auto& cell : effectDetailsCatalogue())
            for (const int raw : { 0, 4095 })
            {
                const auto text = cellText (cell, raw, context);
                const auto parsed = DetailsTextItems::parse (text);
                // Ends the test on a text that does not parse, because the lines below dereference
                // the result.
                ASSERT_TRUE (parsed.has_value()) << text;
                EXPECT_EQ (parsed->keys(), diagnostic ? diagnosticKeys : normalKeys) << text;
                // The last item must not be followed by the blank line that separates the others.
                EXPECT_FALSE (parsed->endsWithBlankLine) << text;
                EXPECT_EQ (parsed->find ("EFFECT")->content,
                           juce::String (A6DigitalEffects::effectNames[(size_t) cell.effectIndex]).toUpperCase());
            }
    }
}

} // namespace ParameterDetailsDigitalEffectsTestFile
