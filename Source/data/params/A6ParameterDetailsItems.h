#pragma once

#include "data/params/A6ParameterDetails.h"

#include <juce_core/juce_core.h>

#include <vector>

// The item layout the three details texts share (table parameters, interface values and
// digital-effect cells), so the separators the details screen keys on are written once.
namespace A6ParameterDetails::Items
{
class Writer
{
public:
    Writer() { text.preallocateBytes (640); }

    // "NAME:\n" + content + "\n\n": the value stands on the line below its name.
    void heading (const char* name, const juce::String& content)
    {
        text += name;
        text += ":\n";
        text += content;
        text += "\n\n";
    }

    void item (const char* name, const juce::String& content)
    {
        text += name;
        text += ": ";
        text += content;
        text += "\n\n";
    }

    // The closing item of a text: nothing follows it.
    void lastItem (const char* name, const juce::String& content)
    {
        text += name;
        text += ": ";
        text += content;
    }

    // An item whose whole text is fixed ("MAPPING: INTERFACE NRPN").
    void fixedItem (const char* nameAndContent)
    {
        text += nameAndContent;
        text += "\n\n";
    }

    // "NRPN <n>", or "NOT WIRED" for no NRPN.
    void midiItem (int nrpn) { item ("MIDI", nrpn < 0 ? juce::String ("NOT WIRED") : "NRPN " + juce::String (nrpn)); }

    // Normal mode: who changed the value last and which mod routes reach it and are on.
    void controlSourceAndModItems (const DetailsContext& context, const std::vector<ParameterModTarget>& targets)
    {
        item ("CURRENT CONTROL", getControlSourceText (context.controlSource));
        item ("MOD CAPABLE", targets.empty() ? "NO" : "YES");
        item ("MOD SET", getModSetTextForTargets (targets, context));
    }

    // "0 TO 4095", with "-" before a negative end.
    static juce::String rawRange (int minRaw, int maxRaw)
    {
        return juce::String (minRaw) + " TO " + juce::String (maxRaw);
    }

    juce::String text;
};
} // namespace A6ParameterDetails::Items
