/*
 * Checks the descriptive text built for interface parameters: the whole text in normal and
 * diagnostic mode, then its value, range, page and section wording, and the predicates that sort
 * parameters into kinds. Most tests build a text through one helper, pick an item out of it with
 * another and compare it with a table row. An NRPN of -1 stands for a parameter without one, which
 * is then recognised by name. The last tests sweep larger sets of parameters and tie the range
 * wording to the value wording at both ends.
 */
#include "data/help/A6ParameterHelpPage.h"
#include "data/help/ParameterHelp.h"
#include "data/params/A6ModRouting.h"
#include "data/params/A6ParameterDetails.h"

#include "DetailsTextItems.h"

#include <gtest/gtest.h>

// The file's own scope: its using-directives stay out of the other test files
// compiled with it in one batch.
namespace InterfaceParameterDetailsTestFile
{

using namespace A6ParameterDetails;

namespace
{
// Gives back the content of one item. A text that does not parse and a key that is absent both
// come back as "<missing>", so the comparison fails with a readable message instead of following a
// null pointer.
juce::String interfaceDetailsItem (const juce::String& text, const char* key)
{
    // The found item lives inside the parsed result, so that result must stay in scope until the
    // content has been copied into the returned string.
    const auto parsed = DetailsTextItems::parse (text);
    const auto* found = parsed.has_value() ? parsed->find (key) : nullptr;
    return found != nullptr ? found->content : juce::String ("<missing>");
}

// Builds the text with a fresh context that carries no mod routing from the caller. An empty value
// text leaves the wording to the builder's own rules, which is what most rows test; a non-empty
// one is taken as the caller's wording.
juce::String details (const char* name, int nrpn, int raw, int minRaw = 0, int maxRaw = 4095,
                      const char* valueText = "", bool diagnostic = false)
{
    DetailsContext context;
    context.diagnosticMode = diagnostic;
    return buildInterfaceParameterDetailsText (name, nrpn, raw, minRaw, maxRaw, valueText, context);
}
} // namespace

// Compares complete texts, so item order, blank lines between items and the absence of a trailing
// blank line are all fixed here. The other tests mostly look at single items and would miss a
// change in the layout.
TEST (InterfaceParameterDetails, WholeTextOfTheVoicePanWithItsModRoute)
{
    // The flags and settings are declared apart from the context because one flag is switched on
    // after the context has been filled. The second expectation holds only if the context looks at
    // these arrays rather than at copies, so they must outlive its use.
    std::array<bool, A6ModRouting::tabCount> enabled {};
    std::array<ModTabRouting, A6ModRouting::tabCount> settings {};
    const auto voiceMixMod = static_cast<std::size_t> (A6ModRouting::getTabIndex ("VOICE MIX MOD"));
    settings[voiceMixMod] = { 3, 2, 1 }; // LFO 2 on the main output pan

    DetailsContext context;
    context.modTabEnabled = enabled;
    context.modTabSettings = settings;

    // The part both modes share. Raw 2048 of 4095 is 50.01 percent, shown as 50%, while the pan
    // itself reads C for its centre.
    const juce::String head = "NAME:\nVOICE MIX PAN\n\n"
                              "VALUE:\nC\nRAW VALUE: 2048 (50%)\n\n"
                              "PAGE: EFFECTS\n\n"
                              "SECTION: VOICE MIX\n\n"
                              "MIDI: NRPN 3073\n\n";
    // Only the mod set varies between the two normal texts, so it is the one argument.
    const auto normal = [&] (const char* modSet)
    {
        return head
               + "CURRENT CONTROL: EDITOR\n\n"
                 "MOD CAPABLE: YES\n\n"
                 "MOD SET: "
               + modSet
               + "\n\n"
                 "RANGE: L 100.0 TO R 100.0\n\n"
                 "RAW RANGE: 0 TO 4095";
    };

    // The route already has its settings here but its tab is off, so the set reads NONE. Turning
    // the flag on, with nothing else changed, is what makes the route appear.
    EXPECT_EQ (buildInterfaceParameterDetailsText ("VOICE MIX PAN", 3073, 2048, 0, 4095, {}, context), normal ("NONE"));
    enabled[voiceMixMod] = true;
    EXPECT_EQ (buildInterfaceParameterDetailsText ("VOICE MIX PAN", 3073, 2048, 0, 4095, {}, context),
               normal ("VOICE MIX MOD BY LFO 2"));

    // The route is still enabled, yet diagnostic mode has no mod items: it names the control
    // differently and adds the mapping, the copy and paste state and an ID that ends in the NRPN.
    context.diagnosticMode = true;
    EXPECT_EQ (buildInterfaceParameterDetailsText ("VOICE MIX PAN", 3073, 2048, 0, 4095, {}, context),
               head
                   + "CONTROL: DIRECT EDIT\n\n"
                     "RANGE: L 100.0 TO R 100.0\n\n"
                     "RAW RANGE: 0 TO 4095\n\n"
                     "MAPPING: INTERFACE NRPN\n\n"
                     "COPY/PASTE: NOT AVAILABLE\n\n"
                     "ID: interface.nrpn.3073");

    // The level of the same strip has no mod route.
    EXPECT_EQ (interfaceDetailsItem (details ("VOICE MIX LEVEL", 3072, 4095), "MOD CAPABLE"), "NO");
    EXPECT_EQ (interfaceDetailsItem (details ("VOICE MIX LEVEL", 3072, 4095), "VALUE"), "100.0");
    // Without an NRPN the send is still found to be mod capable, so the name alone is enough for
    // it.
    EXPECT_EQ (interfaceDetailsItem (details ("ANALOG DISTORTION SEND", -1, 0), "MOD CAPABLE"), "YES");
}

// The route is a bit mask: 1 is MAIN, 2 is DFX1 and 4 is DFX2, joined in that order.
TEST (InterfaceParameterDetails, AnalogDistortionOutputRoutes)
{
    // Values outside 0 to 7 are held to that range, not cut down to their low bits. -1 becomes 0
    // and reads OFF although all its bits are set, and 9 becomes 7 and names all three outputs,
    // where its low three bits alone would give MAIN.
    const std::pair<int, const char*> masks[] = {
        { -1, "OFF" }, { 0, "OFF" },         { 1, "MAIN" },        { 2, "DFX1" },
        { 4, "DFX2" }, { 5, "MAIN + DFX2" }, { 6, "DFX1 + DFX2" }, { 9, "MAIN + DFX1 + DFX2" },
    };
    for (const auto& [mask, text] : masks)
        EXPECT_EQ (formatAnalogDistortionOutputRouteText (mask), text) << mask;

    // With no NRPN the MIDI item reads NOT WIRED and the diagnostic ID ends in "unwired" in place
    // of a number.
    const auto route = details ("ANALOG DISTORTION OUTPUT ROUTE", -1, 5, 0, 7, "");
    EXPECT_EQ (interfaceDetailsItem (route, "VALUE"), "MAIN + DFX2");
    EXPECT_EQ (interfaceDetailsItem (route, "RANGE"), "OFF TO MAIN + DFX1 + DFX2");
    EXPECT_EQ (interfaceDetailsItem (route, "SECTION"), "ANALOG DISTORTION");
    EXPECT_EQ (interfaceDetailsItem (route, "MIDI"), "NOT WIRED");
    EXPECT_TRUE (details ("ANALOG DISTORTION OUTPUT ROUTE", -1, 5, 0, 7, "", true).endsWith ("ID: interface.unwired"));
}

// The value texts by their rules; the label rules see the raw value held to the range.
TEST (InterfaceParameterDetails, ValueTexts)
{
    // The raw range belongs to the case because it changes the reading: raw 1 is ON in a 0 to 1
    // switch, and raw 9 in a 0 to 4 range is held to 4 and reads EXTERNAL.
    struct Case
    {
        const char* name;
        int nrpn, raw, minRaw, maxRaw;
        const char* value;
    };
    // Named choices take the nearest coded raw value, and 400, halfway between 0 and 800, goes to
    // the lower one, NEGATIVE. Mod offsets count from 2048 in steps of 100/2048: 2047 gives -0.05
    // and 4094 gives 2046/2048, or 99.90. The top value would work out at 99.95 but must read
    // 100.00. Levels share both ends and the centre yet follow another curve near the top, where
    // 4094 reads 99.91, so the two cannot share one formula.
    const Case cases[] = {
        { "VOICE MIX OUTPUT", 3078, 0, 0, 4095, "MAIN" }, // nearest 1365
        { "VOICE MIX OUTPUT", 3078, 4095, 0, 4095, "OFF" },
        { "ARP TRIGGER TYPE", 913, 400, 0, 4095, "NEGATIVE" }, // tie between 0 and 800
        { "ARP TRIGGER VOX", 915, 1024, 0, 4095, "FIRST" },
        { "ARP TRIGGER MODE", 916, 2047, 0, 4095, "NORMAL" }, // 2047 from 0, 2048 from 4095
        { "ARP TRIGGER SOURCE TYPE", 911, 580, 0, 4095, "LFO 1" },
        { "NOISE/EXT SOURCE", 2182, 3000, 0, 4095, "EXTERNAL" },
        { "NOISE/EXT SOURCE", 2227, 9, 0, 4, "EXTERNAL" },
        { "FILTER 2 INPUT", 2465, 1538, 0, 4095, "MIX" },
        { "ANALOG DISTORTION TYPE", 3333, 0, 0, 4095, "EASY" },
        { "ENV 1 CURVE SHAPE", -1, 685, 0, 4095, "EXP 1" }, // tie between 457 and 913
        // Switches: by NRPN, by name, or by a name that says ENABLE, BYPASS or INVERT.
        { "ARP RUN", 897, 0, 0, 4095, "OFF" },
        { "ARP RE-TRIGGER", 914, 1, 0, 1, "ON" },
        { "OSC1 MOD1 ENABLE", -1, 1, 0, 1, "ON" },
        { "ARP TRIGGER ENABLE", -1, 0, 0, 1, "OFF" },
        { "FILTER BYPASS", -1, 4095, 0, 4095, "ON" },
        { "ANALOG DISTORTION DFX1 OUTPUT", -1, 0, 0, 4095, "OFF" },
        { "ANALOG DISTORTION DFX1 OUTPUT", -1, 5000, 0, 4095, "ON" },
        // Mod routing values of the overlay's tabs.
        { "OSC1 MOD1 SOURCE", -1, 580, 0, 4095, "LFO 1" },
        { "S&H MOD SOURCE", -1, 0, 0, 4095, "OFFSET ONLY" },
        { "S&H MOD SOURCE", -1, 4095, 0, 4095, "ENV 3 END" }, // the sample-and-hold coding
        { "LFO 1 MOD DESTINATION", -1, 4095, 0, 4095, "OFFSET" },
        { "VOICE MIX MOD DESTINATION", -1, 4095, 0, 4095, "AUX OUT PAN" },
        { "OSC1 MOD1 LEVEL", -1, 0, 0, 4095, "-100.00" },
        { "OSC1 MOD1 LEVEL", -1, 2048, 0, 4095, "0.00" },
        { "OSC1 MOD1 LEVEL", -1, 4094, 0, 4095, "99.91" },
        { "OSC1 MOD1 LEVEL", -1, 4095, 0, 4095, "100.00" },
        { "OSC1 MOD1 LEVEL", -1, 9999, 0, 9999, "100.00" }, // held to 4095
        { "OSC1 MOD1 OFFSET", -1, 0, 0, 4095, "-100.00" },
        { "OSC1 MOD1 OFFSET", -1, 4094, 0, 4095, "99.90" },
        { "OSC1 MOD1 OFFSET", -1, 4095, 0, 4095, "100.00" },
        { "OSC1 MOD1 OFFSET", -1, 2047, 0, 4095, "-0.05" },
        { "LFO 2 MOD LEVEL", 1167, 2048, 0, 4095, "0.00" },
        { "OSC1 OSC2FM OFFSET", 1976, 0, 0, 4095, "-100.00" },
        // Effect amounts, and the percentage of anything else.
        { "ANALOG DISTORTION OUTPUT", 3332, 2048, 0, 4095, "50.0" },
        { "DIGITAL EFFECTS PARAMETER", 3631, 0, 0, 4095, "0.0" },
        { "VOICE MIX PAN", 3073, 0, 0, 4095, "L 100.0" },
        { "ARP TRIGGER LEVEL", 912, 1024, 0, 4095, "25%" },
        { "DIGITAL EFFECTS CATEGORY", -1, 0, 1, 8, "0%" }, // held to the minimum
        // Below its minimum a value is shown at the minimum.
        { "KEYBOARD START", -1, -30, 10, 20, "0%" },
    };
    for (const auto& c : cases)
    {
        // No value text is passed, so the wording comes from the builder's rules alone.
        const auto text = details (c.name, c.nrpn, c.raw, c.minRaw, c.maxRaw);
        EXPECT_EQ (interfaceDetailsItem (text, "VALUE"), c.value) << c.name << " at " << c.raw;
    }

    // The caller's own text wins, trimmed; the raw line follows its ON or OFF.
    const auto custom = details ("WEDGE PRESET", -1, -1, -1, 227, "  No Wedge preset assigned ");
    // The caller's text is put in upper case as well as trimmed.
    EXPECT_EQ (interfaceDetailsItem (custom, "VALUE"), "NO WEDGE PRESET ASSIGNED");
    // -1 is the minimum of this range, so it is shown as it is and counts as 0%, not as a value
    // below the range.
    EXPECT_TRUE (custom.contains ("\nRAW VALUE: -1 (0%)\n\n"));
    // The raw line drops its number and percentage once the value reads ON, even where that word
    // came from the caller in lower case.
    EXPECT_TRUE (details ("VOICE MIX VOICE OUTPUT", 3077, 1, 0, 1, "on").contains ("VALUE:\nON\nRAW VALUE: ON\n\n"));
    // The raw line shows the value after it was held to the range: -30 becomes 10, which is 0% of
    // 10 to 20.
    EXPECT_TRUE (details ("KEYBOARD START", -1, -30, 10, 20).contains ("VALUE:\n0%\nRAW VALUE: 10 (0%)\n\n"));

    // Nothing names a value whose raw range is empty: UNMAPPED, no percentage, numbers.
    const auto unmapped = details ("SOMETHING ELSE", 1234, 7, 7, 7);
    // A percentage would divide by the width of the range, and from 7 to 7 that is zero, so the
    // raw line carries the bare number.
    EXPECT_TRUE (unmapped.contains ("VALUE:\nUNMAPPED\nRAW VALUE: 7\n\n"));
    EXPECT_EQ (interfaceDetailsItem (unmapped, "RANGE"), "7 TO 7");
    EXPECT_EQ (interfaceDetailsItem (unmapped, "RAW RANGE"), "7 TO 7");
    // The same rule for a parameter whose NRPN has a meaning elsewhere: with equal ends it reads
    // as numbers, not as OFF TO ON.
    EXPECT_EQ (interfaceDetailsItem (details ("FILTER FEEDBACK", 2228, 0, 0, 0), "RANGE"),
               "0 TO 0"); // no switch without a range
}

// Calls the range formatter directly, without a current value. Parameters with named choices
// mostly show the first and last of them; the voice mix output and the distortion type list theirs
// with slashes instead.
TEST (InterfaceParameterDetails, RangeTexts)
{
    // The columns are name, NRPN, lowest raw, highest raw and expected range. A percentage is
    // relative to the raw range, so the preset's -1 to 227 still reads 0% TO 100%.
    const std::tuple<const char*, int, int, int, const char*> cases[] = {
        { "FILTER BYPASS", 2337, 0, 1, "OFF TO ON" },
        { "ENV 2 CURVE SHAPE", -1, 0, 4095, "LINEAR TO S-CURVE 2" },
        { "OSC1 MOD1 LEVEL", -1, 0, 4095, "-100.00 TO 100.00" },
        { "ENV 2 MOD 3 OFFSET", 2876, 0, 4095, "-100.00 TO 100.00" },
        { "VOICE MIX LEVEL", 3072, 0, 4095, "0.0 TO 100.0" },
        { "DIGITAL EFFECTS PAN", 3605, 0, 4095, "L 100.0 TO R 100.0" },
        { "ARP TRIGGER TYPE", 913, 0, 4095, "NEGATIVE TO ABSOLUTE POSITIVE" },
        { "NOISE/EXT SOURCE", 2227, 0, 4, "OFF TO EXTERNAL" },
        { "FILTER 2 INPUT", 2465, 0, 4095, "OFF TO BANDPASS" },
        { "VOICE MIX OUTPUT", 3078, 0, 4095, "MAIN / AUX / OFF" },
        { "ANALOG DISTORTION TYPE", 3333, 0, 4095, "EASY / LIGHT / HEAVY / KILLER" },
        { "OSC1 MOD1 SOURCE", -1, 0, 4095, "OFFSET ONLY TO MIDI CC H" },
        { "ARP TRIGGER LEVEL", 912, 0, 4095, "0% TO 100%" },
        { "DIGITAL EFFECTS SELECTION", 3603, 0, 4095, "0% TO 100%" },
        { "WEDGE PRESET", -1, -1, 227, "0% TO 100%" },
    };
    for (const auto& [name, nrpn, minRaw, maxRaw, range] : cases)
        EXPECT_EQ (formatInterfaceParameterRangeText (name, nrpn, minRaw, maxRaw), range) << name;
}

// Page and section come from the name or the NRPN, and the order of the rules matters. A name with
// ENGINE goes to the settings page before its filter NRPN is considered, and ARP TRIGGER ENABLE
// stays with the arpeggiator while other trigger names go to the trigger section.
TEST (InterfaceParameterDetails, PagesAndSections)
{
    // Short names such as VOX, SPEED and INPUT say nothing about their page, so those rows test
    // the NRPN. Rows with -1 test the name, two of them in mixed or lower case, which must be
    // matched too.
    const std::tuple<const char*, int, const char*, const char*> cases[] = {
        { "FILTER ENGINE", 2228, "A6 SETTINGS", "ENGINE OPTIMIZER" }, // whatever its NRPN
        { "OPTIMIZER", 1794, "A6 SETTINGS", "ENGINE OPTIMIZER" },
        { "ARP TRIGGER ENABLE", -1, "PERFORMANCE", "ARPEGGIATOR" },
        { "ARP TRIGGER ENABLE", 910, "PERFORMANCE", "ARPEGGIATOR" },
        { "ARP TRIGGER SOURCE TYPE", -1, "PERFORMANCE", "ARPEGGIATOR TRIGGER" },
        { "ARP RE-TRIGGER", -1, "PERFORMANCE", "ARPEGGIATOR TRIGGER" },
        { "TRIGGER VOX", 915, "PERFORMANCE", "ARPEGGIATOR TRIGGER" },
        { "ARP TYPE", -1, "PERFORMANCE", "ARPEGGIATOR" },
        { "CLOCK MOD ENABLE", -1, "PERFORMANCE", "CLOCK" },
        { "VOX", 643, "PERFORMANCE", "CLOCK" },
        { "KEYBOARD START", -1, "PERFORMANCE", "KEYBOARD MODE" },
        { "Portamento Mode", -1, "PERFORMANCE", "PORTAMENTO" },
        { "SPEED", 3981, "PERFORMANCE", "PORTAMENTO" },
        { "pitch wheel osc 1", -1, "PERFORMANCE", "PITCH WHEEL & MOD WHEEL ASSIGN" },
        { "MOD WHEEL CURVE", 4098, "PERFORMANCE", "PITCH WHEEL & MOD WHEEL ASSIGN" },
        { "POST FILTER OSC", 2611, "FILTERS", "POST FILTER MIX" },
        { "NOISE/EXT SOURCE", 2182, "FILTERS", "PRE-FILTER MIX" },
        { "FILTER FEEDBACK", -1, "FILTERS", "FILTERS" },
        { "BP INVERT", -1, "FILTERS", "FILTERS" },
        { "INPUT", 2465, "FILTERS", "FILTERS" },
        { "VOICE MIX VOICE OUTPUT", 3077, "EFFECTS", "VOICE MIX" },
        { "ANALOG DISTORTION DFX2 OUTPUT", 3335, "EFFECTS", "ANALOG DISTORTION" },
        { "DIGITAL EFFECTS CATEGORY", -1, "EFFECTS", "DIGITAL EFFECTS" },
        { "WEDGE PRESET", -1, "INTERFACE", "OPERATIONAL CONTROL" },
    };
    for (const auto& [name, nrpn, page, section] : cases)
    {
        // Raw 0 in the default range serves for all rows, since the value plays no part in what is
        // compared here.
        const auto text = details (name, nrpn, 0);
        EXPECT_EQ (interfaceDetailsItem (text, "PAGE"), page) << name;
        EXPECT_EQ (interfaceDetailsItem (text, "SECTION"), section) << name;
    }
}

// The predicates differ in how they treat letter case and in whether name or NRPN counts, so a
// caller cannot swap one for another without looking at these rows.
TEST (InterfaceParameterDetails, Predicates)
{
    // For portamento and wheels an NRPN, once given, outweighs the name: 3984 is accepted under
    // the name X, while PORTAMENTO with 3985 is refused. The name counts when the NRPN is -1.
    EXPECT_TRUE (isPerformancePortamentoInterfaceParameter ("portamento curve", -1));
    EXPECT_TRUE (isPerformancePortamentoInterfaceParameter ("X", 3984));
    EXPECT_FALSE (isPerformancePortamentoInterfaceParameter ("PORTAMENTO", 3985));
    EXPECT_TRUE (isPerformanceWheelInterfaceParameter ("Pitch Wheel Top Curve", -1));
    EXPECT_TRUE (isPerformanceWheelInterfaceParameter ("X", 4099));
    EXPECT_FALSE (isPerformanceWheelInterfaceParameter ("PITCH WHEEL", 4097));

    // Case-sensitive: the callers pass the name in upper case.
    EXPECT_TRUE (isOnOffInterfaceParameter ("ARP TRIGGER ENABLE", -1, 0, 1));
    // POST says nothing of a switch, so this one is recognised by its NRPN.
    EXPECT_TRUE (isOnOffInterfaceParameter ("POST", 2611, 0, 4095));
    EXPECT_FALSE (isOnOffInterfaceParameter ("arp trigger enable", -1, 0, 1));
    // BYPASS marks a switch by name, but a range from 1 to 1 leaves nothing to switch between.
    EXPECT_FALSE (isOnOffInterfaceParameter ("FILTER BYPASS", -1, 1, 1));

    // Letter case does not matter here, unlike in the switch predicate above.
    EXPECT_TRUE (isModAmountInterfaceParameter ("lfo 1 mod level"));
    EXPECT_TRUE (isModAmountInterfaceParameter ("OSC2 PWM OFFSET")); // the tab's name has no " MOD "
    // A tab's name without LEVEL or OFFSET behind it is no amount.
    EXPECT_FALSE (isModAmountInterfaceParameter ("OSC2 PWM"));
    EXPECT_FALSE (isModAmountInterfaceParameter ("OSC3 PWM LEVEL"));
    EXPECT_FALSE (isModAmountInterfaceParameter ("LFO 1 MOD"));
    // The suffix alone is not enough either: the tab is called VOICE MIX MOD, so the strip's own
    // level must not be taken for a mod amount and shown from -100 to 100.
    EXPECT_FALSE (isModAmountInterfaceParameter ("VOICE MIX LEVEL"));

    EXPECT_TRUE (isEffectAmountInterfaceParameter ("X", 3604));
    // 3631 is the last NRPN that counts, so the upper end is inclusive.
    EXPECT_TRUE (isEffectAmountInterfaceParameter ("X", 3631));
    EXPECT_FALSE (isEffectAmountInterfaceParameter ("X", 3632)); // grid cells have texts of their own
    // The route counts as an effect amount by its name, although its value is a mask. The wording
    // for masks therefore has to come before the one for amounts, or raw 5 would read as a number
    // instead of MAIN + DFX2.
    EXPECT_TRUE (isEffectAmountInterfaceParameter ("analog distortion output route", -1));
}

// The interface values the effects page describes, at their ends and in the middle, in
// both modes, split into the items in order; a normal text ends after the raw range.
TEST (InterfaceParameterDetails, EffectsPageValuesSplitIntoTheirItems)
{
    // The columns are name, NRPN, lowest raw and highest raw.
    const std::tuple<const char*, int, int, int> values[] = {
        { "VOICE MIX VOICE OUTPUT", 3077, 0, 1 },
        { "VOICE MIX LEVEL", 3072, 0, 4095 },
        { "VOICE MIX PAN", 3073, 0, 4095 },
        { "VOICE MIX OUTPUT", 3078, 0, 4095 },
        { "ANALOG DISTORTION SEND", 3331, 0, 4095 },
        { "ANALOG DISTORTION OUTPUT", 3332, 0, 4095 },
        { "ANALOG DISTORTION TYPE", 3333, 0, 4095 },
        { "ANALOG DISTORTION OUTPUT ROUTE", -1, 0, 7 },
        { "ANALOG DISTORTION MAIN OUTPUT", 3336, 0, 4095 },
        { "DIGITAL EFFECTS CATEGORY", -1, 1, 8 },
        { "WEDGE PRESET", -1, -1, 227 },
        { "DIGITAL EFFECTS SELECTION", 3603, 0, 4095 },
    };
    // The lists are compared in order, so a moved item fails just as a missing one does. RAW VALUE
    // has no key of its own because it is a line within the VALUE item.
    const juce::StringArray normalKeys { "NAME",        "VALUE",   "PAGE",  "SECTION",  "MIDI", "CURRENT CONTROL",
                                         "MOD CAPABLE", "MOD SET", "RANGE", "RAW RANGE" };
    // Diagnostic mode has one item more, 11 against 10: CONTROL replaces CURRENT CONTROL, the two
    // mod items go, and mapping, copy and paste, and ID follow the raw range.
    const juce::StringArray diagnosticKeys { "NAME",  "VALUE",     "PAGE",    "SECTION",    "MIDI", "CONTROL",
                                             "RANGE", "RAW RANGE", "MAPPING", "COPY/PASTE", "ID" };
    for (const bool diagnostic : { false, true })
        for (const auto& [name, nrpn, minRaw, maxRaw] : values)
            for (const int raw : { minRaw, (minRaw + maxRaw) / 2, maxRaw })
            {
                // The middle is an integer division: -1 and 227 give 113, 0 and 4095 give 2047,
                // and 0 and 1 give 0, so a two-way switch is read twice at its minimum.
                const auto text = details (name, nrpn, raw, minRaw, maxRaw, "", diagnostic);
                const auto parsed = DetailsTextItems::parse (text);
                // An assertion, not an expectation, because the lines below dereference the parsed
                // result; it ends the test at the first text that does not parse.
                ASSERT_TRUE (parsed.has_value()) << text;
                EXPECT_EQ (parsed->keys(), diagnostic ? diagnosticKeys : normalKeys) << text;
                EXPECT_FALSE (parsed->endsWithBlankLine) << text;
                // The key check above has no power to stop the test, so this lookup relies on the
                // text having a VALUE item.
                EXPECT_NE (parsed->find ("VALUE")->content, "UNMAPPED") << text;
            }
}

// Every interface value the window describes, as the window names it when it
// sends it: the RANGE item reads the value's first and last choice (or its
// numeric ends), and the value at each end of its raw range reads that
// choice.
TEST (InterfaceParameterDetails, EveryInterfaceTargetNamesItsOwnRange)
{
    // The raw values of the first and last choice are kept apart from the ends of the range,
    // because choices need not run in raw order or fill the range. ROTARY comes first but sits at
    // 4095 with LOWEST at 0, and OSC1 + OSC2 is already reached at 3072.
    struct Target
    {
        const char* name;
        int nrpn, minRaw, maxRaw;
        const char* first;
        const char* last;
        int firstRaw, lastRaw;
    };
    // Several names end in a choice, as in PORTAMENTO ENABLE ON. That ending must not decide the
    // reading: raw 0 still reads OFF and the range still runs from OFF to ON.
    const Target targets[] = {
        // The performance page's menus.
        { "CLOCK START NORMAL", 652, 0, 4095, "NORMAL", "KEYDOWN", 0, 4095 },
        { "CLOCK MOD VOX FIRST", 643, 0, 4095, "FIRST", "NEWEST", 0, 4095 },
        { "KEYBOARD POLYPHONY POLY", 3716, 0, 4095, "POLY", "MONO", 0, 4095 },
        { "KEYBOARD ASSIGN ROTARY", 3718, 0, 4095, "ROTARY", "LOWEST", 4095, 0 },
        { "PORTAMENTO OSC ENABLE NONE", 3978, 0, 4095, "NONE", "OSC1 + OSC2", 0, 3072 },
        { "PORTAMENTO FILTER ENABLE NONE", 3979, 0, 4095, "NONE", "FILT1 + FILT2", 0, 3072 },
        { "PORTAMENTO MODE NORMAL", 3980, 0, 4095, "NORMAL", "LEGATO 2", 0, 4095 },
        { "PORTAMENTO SPEED OCTAVE", 3981, 0, 4095, "OCTAVE", "1 SPEED", 0, 4095 },
        { "PORTAMENTO KEYBOARD LASTKEY", 3983, 0, 4095, "LASTKEY", "OLDEST", 0, 4095 },
        { "ARP TYPE", 903, 0, 4095, "UP", "RANDOM", 0, 4095 },
        { "ARP SYNC SOURCE", 907, 0, 4095, "LOCAL BPM", "MASTER CLOCK", 0, 4095 },
        // The switches.
        { "ARP RUN", 897, 0, 4095, "OFF", "ON", 0, 4095 },
        { "ARP TRIGGER ENABLE", 910, 0, 4095, "OFF", "ON", 0, 4095 },
        { "ARP RE-TRIGGER", 914, 0, 4095, "OFF", "ON", 0, 4095 },
        { "PORTAMENTO ENABLE ON", 3976, 0, 1, "OFF", "ON", 0, 1 },
        { "PITCH WHEEL OSC 1 ON", 3845, 0, 1, "OFF", "ON", 0, 1 },
        { "FILTER BYPASS", 2337, 0, 1, "OFF", "ON", 0, 1 },
        // The values with a vocabulary of their own.
        { "ARP TRIGGER SOURCE TYPE", 911, 0, 4095, "OFFSET ONLY", "MIDI CC H", 0, 4095 },
        { "ARP TRIGGER TYPE", 913, 0, 4095, "NEGATIVE", "ABSOLUTE POSITIVE", 0, 4095 },
        { "ARP TRIGGER VOX", 915, 0, 4095, "FIRST", "NEWEST", 0, 4095 },
        { "ARP TRIGGER MODE", 916, 0, 4095, "NORMAL", "ADVANCE", 0, 4095 },
        { "NOISE/EXT SOURCE", 2182, 0, 4095, "OFF", "EXTERNAL", 0, 4095 },
        { "NOISE/EXT SOURCE", 2227, 0, 4, "OFF", "EXTERNAL", 0, 4 },
        { "FILTER 2 INPUT", 2465, 0, 4095, "OFF", "BANDPASS", 0, 4095 },
        { "PORTAMENTO CURVE LINEAR", 3968, 0, 4095, "LINEAR", "S-CURVE 2", 0, 4095 },
        { "MOD WHEEL CURVE EXP 1", 4098, 0, 4095, "LINEAR", "S-CURVE 2", 0, 4095 },
        // Numeric ends.
        { "ARP TRIGGER LEVEL", 912, 0, 4095, "0%", "100%", 0, 4095 },
        { "VOICE MIX LEVEL", 3072, 0, 4095, "0.0", "100.0", 0, 4095 },
        { "VOICE MIX PAN", 3073, 0, 4095, "L 100.0", "R 100.0", 0, 4095 },
        { "ANALOG DISTORTION SEND", 3331, 0, 4095, "0.0", "100.0", 0, 4095 },
        { "ANALOG DISTORTION OUTPUT ROUTE", -1, 0, 7, "OFF", "MAIN + DFX1 + DFX2", 0, 7 },
    };
    for (const auto& t : targets)
    {
        // Each target finds its help entry.
        const auto helpId = A6ParameterHelpPage::getInterfaceParameterHelpId (t.name, t.nrpn);
        // The name and NRPN must lead to an ID with help content, so a new row here needs a help
        // entry as well.
        EXPECT_NE (ParameterHelp::findParameterHelpContent (helpId), nullptr) << t.name << " -> \"" << helpId << "\"";
        // Starting from a juce::String makes the plus signs join text; two plain character
        // pointers cannot be added.
        const auto range = juce::String (t.first) + " TO " + t.last;
        EXPECT_EQ (interfaceDetailsItem (details (t.name, t.nrpn, t.firstRaw, t.minRaw, t.maxRaw), "RANGE"), range)
            << t.name;
        // The display formatter gives an empty text where it has no wording for a parameter. The
        // fallback then takes over, and it needs the raw range for its percentages and switch
        // states.
        EXPECT_EQ (formatInterfaceParameterDisplayValueText (t.name, t.nrpn, t.firstRaw).isNotEmpty()
                       ? formatInterfaceParameterDisplayValueText (t.name, t.nrpn, t.firstRaw)
                       : formatInterfaceParameterFallbackValueText (t.name, t.nrpn, t.firstRaw, t.minRaw, t.maxRaw),
                   t.first)
            << t.name;
        // The same two steps at the other end, so a range text cannot name a last choice that its
        // own raw value does not read as.
        EXPECT_EQ (formatInterfaceParameterDisplayValueText (t.name, t.nrpn, t.lastRaw).isNotEmpty()
                       ? formatInterfaceParameterDisplayValueText (t.name, t.nrpn, t.lastRaw)
                       : formatInterfaceParameterFallbackValueText (t.name, t.nrpn, t.lastRaw, t.minRaw, t.maxRaw),
                   t.last)
            << t.name;
    }
}

} // namespace InterfaceParameterDetailsTestFile
