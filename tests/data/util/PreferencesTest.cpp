/*
 * Pins down how the menu preferences pass between a property store and the MenuPreferences struct.
 * Reading fills in absent keys, brings stored numbers into range and settles the two sidebar sides
 * together, since they may not show the same tool. Writing applies the ranges again before it
 * stores. The stores are built in memory, and a marker key in them decides whether the upper
 * sidebar side is taken as stored or reset.
 */
#include "data/util/A6Preferences.h"

#include <gtest/gtest.h>

namespace prefs = A6Preferences;

namespace
{
// The marker is set unless a test asks otherwise, because without it read ignores the stored upper
// sidebar value. Values are stored after the marker, so a list that named the marker's key would
// replace it.
juce::PropertySet storeWith (std::initializer_list<std::pair<const char*, juce::var>> values, bool sidebarMarker = true)
{
    juce::PropertySet store;
    if (sidebarMarker)
        store.setValue (prefs::Keys::sidebarDefaultsApplied, true);
    for (const auto& [key, value] : values)
        store.setValue (key, value);
    return store;
}
} // namespace

TEST (Preferences, DefaultsWithoutAStoreOrKeys)
{
    const juce::PropertySet empty;
    // No store at all and a store without keys must give the same defaults, so a caller may read
    // before any settings exist.
    for (const auto& p : { prefs::read (nullptr), prefs::read (&empty) })
    {
        EXPECT_FALSE (p.oscSquareWidthCenter52);
        EXPECT_EQ (p.envelopeTimeResponsiveness, 3);
        EXPECT_EQ (p.defaultPage, 5);
        EXPECT_EQ (p.defaultSidebarTop, 1);
        EXPECT_EQ (p.defaultSidebarBottom, 2);
        EXPECT_EQ (p.digitalEffectParameterVisibility, 1);
        EXPECT_EQ (p.layoutColor, 1);
        EXPECT_EQ (p.defaultLedColor, 1);
        EXPECT_EQ (p.lcdColor, 1);
        EXPECT_EQ (p.lcdScreenType, 2);
        EXPECT_EQ (p.valueBoxColor, 1);
        EXPECT_EQ (p.dropdownMenuColor, 1);
        EXPECT_EQ (p.programFont, 1);
        EXPECT_FALSE (p.diagnosticMode);
        EXPECT_TRUE (p.unsavedProgramWarnings);
        EXPECT_FALSE (p.autoSaveTools);
        EXPECT_EQ (p.inputListenChannel, 0);
        EXPECT_EQ (p.controllerDecodeMode, 1);
        // Neither store holds the marker, so the sidebar reset is reported as still to be done.
        EXPECT_TRUE (p.sidebarDefaultsPending);
    }
}

TEST (Preferences, StoredValuesAreClampedOrReplacedByTheirFallbacks)
{
    struct Case
    {
        const char* key;
        int stored;
        // A pointer to member lets one table check many fields. It fits int fields only, which is
        // why the flag is tested on its own further down.
        int prefs::MenuPreferences::*field;
        int expected;
    };
    // A number out of range goes to the nearest end, not to the default. The default page is 5,
    // yet a stored 9 gives 6 and a stored 0 gives 1; the responsiveness default is 3, yet -1 gives
    // 1.
    const Case cases[] = {
        { prefs::Keys::defaultPage, 0, &prefs::MenuPreferences::defaultPage, 1 },
        { prefs::Keys::defaultPage, 9, &prefs::MenuPreferences::defaultPage, 6 },
        { prefs::Keys::inputListenChannel, 20, &prefs::MenuPreferences::inputListenChannel, 16 },
        { prefs::Keys::inputListenChannel, -3, &prefs::MenuPreferences::inputListenChannel, 0 },
        { prefs::Keys::outputSendChannel, 7, &prefs::MenuPreferences::outputSendChannel, 7 },
        { prefs::Keys::controllerDecodeMode, 0, &prefs::MenuPreferences::controllerDecodeMode, 1 },
        { prefs::Keys::controllerDecodeMode, 9, &prefs::MenuPreferences::controllerDecodeMode, 5 },
        { prefs::Keys::lcdScreenType, 0, &prefs::MenuPreferences::lcdScreenType, 1 },
        { prefs::Keys::lcdScreenType, 7, &prefs::MenuPreferences::lcdScreenType, 2 },
        { prefs::Keys::digitalEffectParameterVisibility, 5, &prefs::MenuPreferences::digitalEffectParameterVisibility,
          2 },
        { prefs::Keys::envelopeTimeResponsiveness, -1, &prefs::MenuPreferences::envelopeTimeResponsiveness, 1 },
        { prefs::Keys::defaultLedColor, 8, &prefs::MenuPreferences::defaultLedColor, 4 },
    };
    for (const auto& c : cases)
    {
        const auto store = storeWith ({ { c.key, c.stored } });
        EXPECT_EQ (prefs::read (&store).*c.field, c.expected) << c.key << " " << c.stored;
    }

    // The settings file is text: a digit run past the int range saturates, where
    // JUCE's reader wraps it round (2^32 + 3 read as channel 3).
    juce::PropertySet wrapped;
    wrapped.setValue (prefs::Keys::inputListenChannel, "4294967299");
    // This is -2^32 + 2, so wrapping would give 2, a valid page that no range check could catch.
    // Saturating keeps it negative, and it is then raised to 1.
    wrapped.setValue (prefs::Keys::defaultPage, "-4294967294");
    EXPECT_EQ (prefs::read (&wrapped).inputListenChannel, 16);
    EXPECT_EQ (prefs::read (&wrapped).defaultPage, 1);

    // A flag is on for -1 as well, not just for a stored 1.
    const auto squareWidth = storeWith ({ { prefs::Keys::oscSquareWidthCenter52, -1 } });
    EXPECT_TRUE (prefs::read (&squareWidth).oscSquareWidthCenter52);

    // Without their own keys the value boxes and menus follow the LCD colour.
    const auto blue = storeWith ({ { prefs::Keys::lcdColor, 2 } });
    // The fallback here is another stored value: LCD colour 2 gives 2, where an empty store gives
    // 1. A key of its own still wins, as the 3 below shows.
    EXPECT_EQ (prefs::read (&blue).valueBoxColor, 2);
    EXPECT_EQ (prefs::read (&blue).dropdownMenuColor, 2);
    const auto mixed = storeWith ({ { prefs::Keys::lcdColor, 2 }, { prefs::Keys::valueBoxColor, 3 } });
    EXPECT_EQ (prefs::read (&mixed).valueBoxColor, 3);
}

TEST (Preferences, SidebarDefaults)
{
    struct Case
    {
        int top, bottom;
        bool diagnostic, marker;
        int expectedTop, expectedBottom;
    };
    // A side that cannot stay goes to 1 for the upper and 2 for the lower, unless the other side
    // holds that number. With 4 and 4 the lower side takes 2, which is free; with 2 and 2 it is
    // taken, so the lower side gets 1. In the last row the lower 6 survives the reset of the upper
    // side.
    const Case cases[] = {
        { 9, 2, false, true, 1, 2 },                                // a diagnostic tool without diagnostic mode
        { 9, 2, true, true, 9, 2 },   { 2, 2, false, true, 2, 1 },  // both on MONITOR: the lower side moves
        { 4, 4, false, true, 4, 2 },  { 0, 11, false, true, 1, 2 }, // out of range and DIGITAL FX CONFIG
        { 5, 6, false, false, 1, 6 },                               // no marker yet: the upper side resets once
    };
    for (const auto& c : cases)
    {
        auto store = storeWith ({ { prefs::Keys::defaultSidebarTop, c.top },
                                  { prefs::Keys::defaultSidebarBottom, c.bottom },
                                  { prefs::Keys::diagnosticMode, c.diagnostic ? 1 : 0 } },
                                c.marker);
        const auto p = prefs::read (&store);
        EXPECT_EQ (p.defaultSidebarTop, c.expectedTop) << c.top << "/" << c.bottom;
        EXPECT_EQ (p.defaultSidebarBottom, c.expectedBottom) << c.top << "/" << c.bottom;
        // This depends on the marker alone, whatever the sides hold. read accepts a const store,
        // so it cannot set the marker itself and has to report that it is absent.
        EXPECT_EQ (p.sidebarDefaultsPending, ! c.marker);
    }

    // The side the user changed wins.
    const auto bottomWins = prefs::resolveSidebarDefaults (1, 1, false, false);
    // Here the lower side stays and the upper one moves, the reverse of what read does with a
    // clash. Two 1s become 2 and 1, and two 2s move the upper side to 1.
    EXPECT_EQ (bottomWins.top, 2);
    EXPECT_EQ (bottomWins.bottom, 1);
    const auto bottomWinsOnMonitor = prefs::resolveSidebarDefaults (2, 2, false, false);
    EXPECT_EQ (bottomWinsOnMonitor.top, 1);
}

TEST (Preferences, TheWriterStoresExactlyTheTwentyMenuKeysClamped)
{
    // Fields not assigned below keep the struct's own defaults, which is where the 3 for
    // envelopeTimeResponsiveness in the table comes from.
    prefs::MenuPreferences values;
    values.defaultPage = 12;
    values.inputListenChannel = 30;
    values.outputSendChannel = -4;
    values.controllerDecodeMode = 0;
    values.lcdScreenType = 5;
    values.defaultSidebarTop = 9; // not valid without diagnostic mode
    values.diagnosticMode = false;
    values.oscSquareWidthCenter52 = true;

    juce::PropertySet store;
    prefs::writeMenuPreferences (store, values);

    const auto& stored = store.getAllProperties();
    // The count and the twenty different names below together prove that no further key is
    // written, the sidebar marker included.
    EXPECT_EQ (stored.size(), 20);
    // The keys are spelled out instead of taken from prefs::Keys, so renaming a constant's text
    // fails here; values already stored under the old name would no longer be found. The numbers
    // are those after clamping: page 12 becomes 6, channel 30 becomes 16 and channel -4 becomes 0.
    const std::pair<const char*, int> expected[] = {
        { "a6.oscSquareWidthCenter52", 1 },
        { "envelopeTimeResponsiveness", 3 },
        { "defaultPage", 6 },
        { "defaultSidebarTop", 1 },
        { "defaultSidebarBottom", 2 },
        { "digitalEffectParameterVisibility", 1 },
        { "layoutColor", 1 },
        { "defaultLedColor", 1 },
        { "lcdColor", 1 },
        { "lcdScreenType", 2 },
        { "dropdownMenuColor", 1 },
        { "valueBoxColor", 1 },
        { "programFont", 1 },
        { "diagnosticMode", 0 },
        { "warnings.unsavedPrograms.enabled", 1 },
        { "tools.autoSave", 0 },
        { "a6Midi.inputListenChannel", 16 },
        { "a6Midi.outputSendChannel", 0 },
        { "midiControl.controllerListenChannel", 0 },
        { "midiControl.controllerDecodeMode", 1 },
    };
    for (const auto& [key, value] : expected)
    {
        // getIntValue gives 0 for an absent key, which would pass for entries that expect 0, so
        // presence is checked separately.
        EXPECT_TRUE (store.containsKey (key)) << key;
        EXPECT_EQ (store.getIntValue (key), value) << key;
    }

    // What the writer stores reads back unchanged.
    store.setValue (prefs::Keys::sidebarDefaultsApplied, true);
    // The marker had to be added by hand, since the writer leaves it out; without it this read
    // would reset the upper side again.
    const auto reread = prefs::read (&store);
    EXPECT_EQ (reread.defaultPage, 6);
    EXPECT_EQ (reread.inputListenChannel, 16);
    EXPECT_TRUE (reread.oscSquareWidthCenter52);
}
