// Prints the sidebar's details texts for review against the synth's own screens: every
// parameter-table row at its raw minimum, middle and maximum, the interface values the
// effects page describes, and every digital-effect catalogue cell at raw 0 and 4095, each
// in normal and in diagnostic mode. No mod route is on.
//
//     build/tools/orvane_print_details [rows|interface|effects]

#include "data/effects/A6DigitalEffects.h"
#include "data/effects/A6EffectValueText.h"
#include "data/effects/A6ParameterDetailsDigitalEffects.h"
#include "data/effects/A6WedgePresets.h"
#include "data/help/ParameterHelp.h"
#include "data/params/A6ParameterDetails.h"

#include <iostream>

namespace
{
using namespace A6ParameterDetails;

// A text that lacks a closing newline, an empty one included, gets it here; the last newline then
// makes the blank line between entries.
void printText (const juce::String& heading, const juce::String& text)
{
    std::cout << "==== " << heading << "\n" << text << (text.endsWithChar ('\n') ? "" : "\n") << "\n";
}

// Calls build twice, each time with a fresh context in which only diagnosticMode is set. Both
// calls are over before this function returns, so callers can pass lambdas that capture their loop
// variables by reference.
template <typename BuildText>
void printBothModes (const juce::String& heading, BuildText&& build)
{
    for (const bool diagnostic : { false, true })
    {
        DetailsContext context;
        context.diagnosticMode = diagnostic;
        printText (heading + (diagnostic ? "  [diagnostic]" : "  [normal]"), build (context));
    }
}

void printParameterRows()
{
    // The middle comes from an integer division: a range of 0 to 4095 gives 2047, and a range of 0
    // to 1 gives 0, which prints the minimum twice.
    for (const auto& info : a6Parameters)
        for (const int raw : { info.rawMin, (info.rawMin + info.rawMax) / 2, info.rawMax })
            printBothModes (juce::String (info.id) + " at raw " + juce::String (raw),
                            [&] (const DetailsContext& context)
                            { return buildParameterDetailsText (info, raw, context); });
}

struct InterfaceValue
{
    const char* name;
    // -1 for the controls listed without an NRPN; it is printed in the heading and passed on as it
    // stands.
    int nrpn;
    int minRaw;
    int maxRaw;
    std::vector<int> raws;
    // The value text the effects page passes for a raw value; none where the page passes none.
    std::function<juce::String (int raw)> valueText;
};

// The names, NRPNs and ranges under which the effects page describes its controls.
std::vector<InterfaceValue> effectsPageInterfaceValues()
{
    // Covers the range 0 to 7 in full, that is every combination of three bits.
    const auto routeMasks = std::vector<int> { 0, 1, 2, 3, 4, 5, 6, 7 };
    const auto ends = std::vector<int> { 0, 2048, 4095 };
    const auto switches = std::vector<int> { 0, 4095 };
    // The category lambda below still refers to this list after the function has returned, so the
    // list must outlive the call. Category ids start at 1: id 1 reads entry 0, and std::max keeps
    // the upper bound at 1 or more if the list is empty.
    const auto& categories = A6DigitalEffects::getA6DigitalEffectCategoryFilters();
    return {
        { "VOICE MIX VOICE OUTPUT", 3077, 0, 1, { 0, 1 }, nullptr },
        { "VOICE MIX LEVEL", 3072, 0, 4095, ends, nullptr },
        { "VOICE MIX PAN", 3073, 0, 4095, { 0, 1024, 2048, 4095 }, nullptr },
        { "VOICE MIX OUTPUT", 3078, 0, 4095, { 1365, 2730, 4095 }, nullptr },
        { "ANALOG DISTORTION SEND", 3331, 0, 4095, ends, nullptr },
        { "ANALOG DISTORTION OUTPUT", 3332, 0, 4095, ends, nullptr },
        { "ANALOG DISTORTION TYPE", 3333, 0, 4095, { 1011, 2039, 3067, 4095 }, nullptr },
        { "ANALOG DISTORTION OUTPUT ROUTE", -1, 0, 7, routeMasks, formatAnalogDistortionOutputRouteText },
        { "ANALOG DISTORTION MAIN OUTPUT", 3336, 0, 4095, switches, nullptr },
        { "ANALOG DISTORTION DFX1 OUTPUT", 3334, 0, 4095, switches, nullptr },
        { "ANALOG DISTORTION DFX2 OUTPUT", 3335, 0, 4095, switches, nullptr },
        { "DIGITAL EFFECTS CATEGORY",
          -1,
          1,
          std::max (1, categories.size()),
          { 1, 4, categories.size() },
          [&categories] (int id) { return categories[id - 1]; } },
        { "WEDGE PRESET",
          -1,
          -1,
          227,
          { -1, 0, 127, 227 },
          [] (int index) {
              // -1 stands for no preset and is answered here, so a negative index does not reach
              // the name lookup.
              return index < 0 ? juce::String ("No Wedge preset assigned")
                               : A6WedgePresets::getWedgeProgramName (index);
          } },
        { "DIGITAL EFFECTS SELECTION",
          3603,
          0,
          4095,
          { 0, A6DigitalEffects::digitalEffectSelectionRawForIndex (1), 4095 },
          nullptr },
    };
}

void printInterfaceValues()
{
    for (const auto& value : effectsPageInterfaceValues())
        for (const auto raw : value.raws)
            printBothModes (juce::String (value.name) + " (NRPN " + juce::String (value.nrpn) + ") at raw "
                                + juce::String (raw),
                            [&] (const DetailsContext& context)
                            {
                                // Calling an empty std::function throws, so the entries with
                                // nullptr get an empty text instead.
                                const auto text = value.valueText != nullptr ? value.valueText (raw) : juce::String();
                                return buildInterfaceParameterDetailsText (value.name, value.nrpn, raw, value.minRaw,
                                                                           value.maxRaw, text, context);
                            });
}

// Prints four texts for each mapping cell: two raw values, each in both modes.
void printDigitalEffectCells()
{
    ParameterHelp::forEachDigitalEffectParameterMapping (
        [] (const DigitalEffectParameterMapping& cell)
        {
            for (const int raw : { 0, 4095 })
            {
                // Formatted once, outside the lambda, as the value text does not depend on the
                // mode; both texts are built from the same one.
                const auto valueText = A6EffectValueText::formatDigitalEffectParameterRawValue (
                    cell.effectIndex, static_cast<std::size_t> (cell.rowIndex), cell.label, raw, cell.nrpn);
                printBothModes (juce::String (cell.effectName) + " " + cell.row + " " + cell.label + " at raw "
                                    + juce::String (raw),
                                [&] (const DetailsContext& context)
                                {
                                    return buildDigitalEffectParameterDetailsText (
                                        cell.label, cell.row, cell.nrpn, raw, valueText, cell.effectIndex, context);
                                });
            }
        });
}
} // namespace

int main (int argc, char** argv)
{
    const juce::String part = argc > 1 ? argv[1] : "";
    // Checked before anything is printed, so a misspelt part leaves the output empty and ends with
    // exit code 1. Just the first argument is read; further ones are ignored.
    if (part.isNotEmpty() && part != "rows" && part != "interface" && part != "effects")
    {
        std::cerr << "usage: orvane_print_details [rows|interface|effects]\n";
        return 1;
    }
    // An empty part, as when no argument is given, selects all three sections in this order; a
    // named part matches one of the three tests.
    if (part.isEmpty() || part == "rows")
        printParameterRows();
    if (part.isEmpty() || part == "interface")
        printInterfaceValues();
    if (part.isEmpty() || part == "effects")
        printDigitalEffectCells();
    return 0;
}
