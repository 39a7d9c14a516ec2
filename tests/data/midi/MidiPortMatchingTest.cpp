/*
 * Checks how a remembered MIDI port, stored as an identifier plus a name, is found again among the
 * devices present. makeStoredEndpoint builds the stored pair, and the tests pass it to a list
 * search, a comparison with one device, and the functions that produce text for the user. Search
 * results are positions counted from 1, with 0 for no match. The list search may fall back from
 * identifier to name, while the single-device comparison does not.
 */
#include "data/midi/A6MidiPortMatching.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
struct Device
{
    juce::String name;
    juce::String identifier;
};

// Order matters, since the expected results are index plus 1. The last two names differ only in
// case, so a name search that ignores case can hit both and has to settle on the earlier one.
const std::vector<Device> devices {
    { "USB MIDI Interface", "usb-1" },
    { "A6 Port", "alsa-20:0" },
    { "a6 port", "alsa-24:0" },
};

using A6MidiPortMatching::makeStoredEndpoint;
using A6MidiPortMatching::StoredEndpoint;
} // namespace

TEST (MidiPortMatching, FindsTheStoredEndpointByIdentifierThenByName)
{
    struct Case
    {
        const char* label;
        std::optional<StoredEndpoint> stored;
        int position;
    };
    // In the first case the identifier belongs to the third device and the name to the first, and
    // the result is 3. In the second no device has the identifier, so "a6 PORT" is compared by
    // name and stops at position 2.
    const std::vector<Case> cases {
        { "identifier present wins over a name elsewhere", makeStoredEndpoint ("alsa-24:0", "USB MIDI Interface"), 3 },
        { "identifier gone, name in other case", makeStoredEndpoint ("alsa-99:0", "a6 PORT"), 2 },
        { "identifier only, gone", makeStoredEndpoint ("alsa-99:0", ""), 0 },
        { "name only", makeStoredEndpoint ("", "usb midi interface"), 1 },
        { "white space is trimmed", makeStoredEndpoint ("  usb-1 ", "  "), 1 },
        { "both empty", makeStoredEndpoint ("", ""), 0 },
        { "no settings store", std::nullopt, 0 },
    };
    for (const auto& c : cases)
        EXPECT_EQ (A6MidiPortMatching::findStoredDeviceId (devices, c.stored), c.position) << c.label;

    EXPECT_EQ (A6MidiPortMatching::findStoredDeviceId (std::vector<Device> {}, makeStoredEndpoint ("usb-1", "")), 0);
}

TEST (MidiPortMatching, OneDeviceMatchesByIdentifierWhenOneIsStored)
{
    const Device port { "A6 Port", "alsa-20:0" };
    EXPECT_TRUE (A6MidiPortMatching::deviceMatchesStoredEndpoint (port, makeStoredEndpoint ("alsa-20:0", "other")));
    // A stored identifier that differs is not rescued by the name.
    EXPECT_FALSE (A6MidiPortMatching::deviceMatchesStoredEndpoint (port, makeStoredEndpoint ("alsa-21:0", "A6 Port")));
    // The name decides only because the stored identifier is empty, and case is ignored here as
    // well.
    EXPECT_TRUE (A6MidiPortMatching::deviceMatchesStoredEndpoint (port, makeStoredEndpoint ("", "a6 port")));
    EXPECT_FALSE (A6MidiPortMatching::deviceMatchesStoredEndpoint (port, makeStoredEndpoint ("", "")));
    EXPECT_FALSE (A6MidiPortMatching::deviceMatchesStoredEndpoint (port, std::nullopt));
}

TEST (MidiPortMatching, StoredNamesFallBackToTheIdentifierThenNone)
{
    EXPECT_EQ (A6MidiPortMatching::getStoredEndpointName (makeStoredEndpoint (" id ", " Name ")), "Name");
    EXPECT_EQ (A6MidiPortMatching::getStoredEndpointName (makeStoredEndpoint (" id ", "")), "id");
    EXPECT_EQ (A6MidiPortMatching::getStoredEndpointName (makeStoredEndpoint ("", "")), "None");
    EXPECT_EQ (A6MidiPortMatching::getStoredEndpointName (std::nullopt), "None");

    EXPECT_TRUE (A6MidiPortMatching::hasStoredEndpoint (makeStoredEndpoint ("", "x")));
    // Blanks are trimmed before the test, so a pair made of spaces counts as nothing stored.
    EXPECT_FALSE (A6MidiPortMatching::hasStoredEndpoint (makeStoredEndpoint (" ", " ")));
    EXPECT_FALSE (A6MidiPortMatching::hasStoredEndpoint (std::nullopt));
}

TEST (MidiPortMatching, TheChangeMessageNamesBothPairs)
{
    EXPECT_EQ (A6MidiPortMatching::buildConnectionChangeMessage ("Old In", "New In", "Old Out", "New Out"),
               "The A6 MIDI connection is different from the last opened ports.\n\n"
               "Previous input: Old In\nCurrent input: New In\n\n"
               "Previous output: Old Out\nCurrent output: New Out");
}
