#pragma once

#include "data/params/A6ParameterDetails.h"

#include <juce_core/juce_core.h>

#include <string>
#include <vector>

// The item layout the three details texts share (table parameters, interface values and
// digital-effect cells), so the separators the details screen keys on are written once.
namespace A6ParameterDetails::Items
{
// Collects the text in a std::string: appending to a juce::String measures the whole text
// on every append, and a details text is rebuilt on every value change of its parameter.
class Writer
{
public:
    Writer() { text.reserve (640); }

    // "NAME:\n" + content + "\n\n": the value stands on the line below its name.
    void heading (const char* name, const juce::String& content)
    {
        text += name;
        text += ":\n";
        append (content);
        text += "\n\n";
    }

    void item (const char* name, const juce::String& content)
    {
        lastItem (name, content);
        text += "\n\n";
    }

    // The closing item of a text: nothing follows it.
    void lastItem (const char* name, const juce::String& content)
    {
        text += name;
        text += ": ";
        append (content);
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

    juce::String toString() const { return juce::String::fromUTF8 (text.data(), static_cast<int> (text.size())); }

    // "0 TO 4095", with "-" before a negative end.
    static juce::String rawRange (int minRaw, int maxRaw)
    {
        return juce::String (minRaw) + " TO " + juce::String (maxRaw);
    }

private:
    void append (const juce::String& content) { text.append (content.toRawUTF8(), content.getNumBytesAsUTF8()); }

    std::string text;
};
} // namespace A6ParameterDetails::Items
