/*
 * Drives the assembled window through its buttons and access functions, then compares what the
 * user sees with what the store, the simulated synth and the preset folder hold. Presets are read
 * while the window is built, so a test that needs special files writes them first and builds
 * afterwards. Tests of MIDI traffic start from a connected window with empty records, let the
 * fixture's clock run after each load and decode what arrived. Tests of persistence destroy the
 * window and build a second one on the same folders. References into a window's preset store are
 * good only as long as that window lives.
 */
#include "MainComponentTestAccess.h"
#include "MainWindowFixture.h"
#include "SentNrpns.h"
#include "data/effects/A6DigitalEffects.h"
#include "data/params/A6Parameters.h"
#include "data/presets/A6FactoryUserPresets.h"
#include "data/util/A6Preferences.h"

#include <gtest/gtest.h>

#include <algorithm>

// The user presets in the window: the buttons that open the overlay, what a
// load sends (to the simulated synth), the delete confirmation above the
// overlay, the close on the next turn, LAYOUT COLOR, and the files a save
// writes and the next start reads.

namespace UserPresetsWindowTestFile
{
using Access = MainComponentTestAccess;
using Nrpns = std::vector<std::pair<int, int>>;

// Adds helpers for the preset folder, the traffic and the lists to the window fixture. It builds
// no window by itself: each test decides when to build, and so can prepare files beforehand.
struct UserPresetsWindow : MainWindowFixture
{
    // Only forms a path, so it can be used before the first build and after the folder has been
    // deleted. Nothing is created by getChildFile.
    juce::File presetRoot() const { return folders.orvaneDataFolder().getChildFile ("User Presets"); }

    // Counts files directly in the given folder, not in folders below it. The folder is relative
    // to the root, as in "Sections/portamento".
    int presetFileCount (const juce::String& folder) const
    {
        return presetRoot().getChildFile (folder).getNumberOfChildFiles (juce::File::findFiles, "*.a6preset");
    }

    // Feeds every recorded message in order to one fresh decoder, because a single NRPN change is
    // spread over several controller messages. The result covers everything since the last
    // clearRecords, so a test that loads twice has to clear in between.
    Nrpns nrpnsAtSynth()
    {
        SentNrpns decoded;
        for (const auto& message : synth().getReceived())
            decoded.take (message.bytes);
        return decoded.get();
    }

    // Returns a window that is connected to the simulated synth and has quiet records. The order
    // matters: the ports must exist before they are opened by id, and the traffic that opening
    // causes must have run out before the records are cleared, or it would show up in the test's
    // own list.
    MainComponent& buildWithSynth()
    {
        addSynthPorts();
        auto& w = build();
        // With the window's timer stopped, its callback can't change state or send while a test is
        // looking.
        w.stopTimer();
        EXPECT_TRUE (Access::openA6Ports (w, synthInputId, synthOutputId));
        clock.advanceBy (500);
        synth().clearRecords();
        return w;
    }

    // The id has to be a known parameter, since the lookup's result is dereferenced at once. The
    // number returned can be negative for a parameter the synth has no NRPN for; the envelope test
    // filters those out.
    static int nrpnOf (const char* id) { return findA6ParameterById (id)->nrpn; }

    // Reads the texts by position, counted from 0, while setSelectedId in the tests takes item ids
    // counted from 1. SMOOTH GLIDE is position 2 here and id 3 there.
    static juce::StringArray namesIn (EffectsUserPresetOverlay& overlay)
    {
        juce::StringArray names;
        for (int i = 0; i < overlay.presetList.getNumItems(); ++i)
            names.add (overlay.presetList.getItemText (i));
        return names;
    }
};
} // namespace UserPresetsWindowTestFile

using namespace UserPresetsWindowTestFile;

// Opens the overlays one after another without closing them. The sections share one holder, while
// the envelopes and the effects have their own, so three overlays are open together at the end and
// their stacking can be compared.
TEST_F (UserPresetsWindow, EachButtonOpensItsTitledOverlay)
{
    auto& w = build();
    w.stopTimer();
    // The build alone put these files there. The search is recursive, so the 83 takes in the
    // effects, envelope and section folders together and changes with any factory preset added or
    // removed.
    EXPECT_EQ (presetRoot().findChildFiles (juce::File::findFiles, true, "*.a6preset").size(), 83);

    // The position in this list is the button's index. PORTAMENTO is 6, the number by which the
    // later tests click it.
    const juce::StringArray sectionTitles { "PRE-FILTER MIX",       "FILTER 2 (24dB)",
                                            "POST FILTER MIX",      "SAMPLE & HOLD",
                                            "ARPEGGIATOR SETTINGS", "PITCH WHEEL & MOD WHEEL ASSIGN",
                                            "PORTAMENTO" };
    for (size_t i = 0; i < 7; ++i)
    {
        auto& button = Access::sectionPresetButtons (w)[i];
        EXPECT_EQ (button.getParentComponent(), &Access::pageContent (w));
        EXPECT_EQ (button.getTooltip(), "OPEN " + sectionTitles[(int) i] + " USER PRESETS");
        EXPECT_EQ (&button.getLookAndFeel(), Access::panelButtonLookAndFeels (w)[1].get());
        button.onClick();
        auto* overlay = Access::sectionUserPresetOverlay (w).get();
        // Stops the test here on null, as the next lines dereference the overlay.
        ASSERT_NE (overlay, nullptr);
        EXPECT_EQ (overlay->getTitle(), sectionTitles[(int) i]);
        EXPECT_EQ (overlay->getParentComponent(), &w);
        EXPECT_EQ (overlay->getBounds(), w.getLocalBounds());
    }
    // The loop's last click left PORTAMENTO in the holder. The later tests pick from this list by
    // id: 3 is SMOOTH GLIDE and 5 is FILTER GLIDE.
    EXPECT_EQ (namesIn (*Access::sectionUserPresetOverlay (w)),
               (juce::StringArray { "PORTA OFF", "FAST LEGATO", "SMOOTH GLIDE", "SLOW SLIDE", "FILTER GLIDE" }));

    // Envelope indices count from 0, so button 1 belongs to ENV 2.
    Access::envelopePresetButtons (w)[1].onClick();
    ASSERT_NE (Access::envelopeUserPresetOverlay (w), nullptr);
    EXPECT_EQ (Access::envelopeUserPresetOverlay (w)->getTitle(), "ENV 2");
    EXPECT_EQ (namesIn (*Access::envelopeUserPresetOverlay (w)).size(), 6);

    Access::showEnvelopeTab (w, 2);
    // The button on the envelope panel opens its overlay in the section holder, not in the
    // envelope one, so the ENV 2 overlay stays open beside it.
    Access::envelopePanel (w).userPresetsButton.onClick();
    EXPECT_EQ (Access::sectionUserPresetOverlay (w)->getTitle(), "ENV 3 DYNAMICS");

    Access::selectLfoTab (w, 1);
    Access::lfoWavePanel (w).userPresetsButton.onClick();
    EXPECT_EQ (Access::sectionUserPresetOverlay (w)->getTitle(), "LFO 2 WAVE TYPE");
    Access::selectLfoTab (w, 3);
    // Remembered before the call below, so that comparing addresses can show that the holder was
    // neither emptied nor given another overlay.
    auto* waveOverlay = Access::sectionUserPresetOverlay (w).get();
    EXPECT_FALSE (Access::lfoWavePanel (w).userPresetsButton.isEnabled());
    // Calls the callback directly, past the disabled button, so that the check inside the callback
    // is tested too.
    Access::lfoWavePanel (w).onUserPresetsClicked();
    EXPECT_EQ (Access::sectionUserPresetOverlay (w).get(), waveOverlay) << "the S&H tab opens nothing";

    Access::effectsPresetButton (w).onClick();
    ASSERT_NE (Access::effectsUserPresetOverlay (w), nullptr);
    EXPECT_EQ (Access::effectsUserPresetOverlay (w)->getTitle(), "EFFECTS");
    EXPECT_EQ (namesIn (*Access::effectsUserPresetOverlay (w)),
               (juce::StringArray { "WARM HALL", "TIGHT ROOM", "SLAP DELAY", "WIDE CHORUS", "GRIT PLATE" }));

    // A relayout stacks them effects, envelope, section.
    w.resized();
    // The child index is the paint order: a higher one lies in front, and the last index is the
    // very top. The holder is taken by reference because a unique_ptr can't be copied.
    const auto indexOf = [&w] (std::unique_ptr<EffectsUserPresetOverlay>& overlay)
    { return w.getIndexOfChildComponent (overlay.get()); };
    EXPECT_LT (indexOf (Access::effectsUserPresetOverlay (w)), indexOf (Access::envelopeUserPresetOverlay (w)));
    EXPECT_LT (indexOf (Access::envelopeUserPresetOverlay (w)), indexOf (Access::sectionUserPresetOverlay (w)));
    EXPECT_EQ (indexOf (Access::sectionUserPresetOverlay (w)), w.getNumChildComponents() - 1);
}

// Follows one section load from the list to the synth and back into the window's own state: the
// control, the curve display, the edit mark and the remembered list position.
TEST_F (UserPresetsWindow, APortamentoLoadSendsItsParametersThenItsInterfaceValues)
{
    auto& w = buildWithSynth();
    // Cleared first, so that the mark found set further down can only come from the load.
    Access::programHasUnsavedEdits (w) = false;
    Access::sectionPresetButtons (w)[6].onClick();
    auto& overlay = *Access::sectionUserPresetOverlay (w);
    // Id 3 is list position 2, the index expected below as the remembered one. No notification is
    // sent, so nothing happens until LOAD is pressed.
    overlay.presetList.setSelectedId (3, juce::dontSendNotification); // SMOOTH GLIDE
    overlay.loadButton.onClick();
    clock.advanceBy (500);

    // The raw time comes from the conversion the factory presets use, so the expectation follows
    // the parameter's range instead of repeating a raw number.
    const auto time = A6FactoryUserPresets::factoryRawForDisplayValue ("performance.lowerportamento.time", 0.55);
    // The vectors are compared as a whole, so order and count matter as much as the values: two
    // parameters, then the seven interface values, and nothing before, between or after them.
    const Nrpns expected { { nrpnOf ("performance.lowerportamento.time"), time },
                           { nrpnOf ("performance.lowerportamento.offset"),
                             A6FactoryUserPresets::factoryRawForDisplayValue ("performance.lowerportamento.offset", 0) },
                           { 3968, 3187 }, { 3976, 1 }, { 3978, 3072 }, { 3979, 3072 }, { 3980, 0 }, { 3981, 0 }, { 3983, 0 } };
    EXPECT_EQ (nrpnsAtSynth(), expected);
    // The list above shows what was sent; this asks the synth which value it ended up with for
    // each number.
    for (const auto& [nrpn, value] : expected)
        EXPECT_EQ (synth().getParameterValue (1, nrpn), value) << nrpn;

    EXPECT_EQ (Access::findControlById (w, "performance.lowerportamento.time")->getCurrentRaw(), time);
    EXPECT_TRUE (Access::portamentoEnabled (w));
    EXPECT_EQ (Access::portamentoCurveGroup (w).curveDisplay.getCurve(), A6EnvelopeCurve::sCurve1);
    EXPECT_TRUE (Access::programHasUnsavedEdits (w));
    EXPECT_EQ (Access::selectedSectionUserPresetIndices (w)["portamento"], 2);
    EXPECT_NE (Access::sectionUserPresetOverlay (w), nullptr) << "the overlay stays open after a load";

    // The same again sends every value again, changed or not.
    synth().clearRecords();
    overlay.loadButton.onClick();
    clock.advanceBy (500);
    EXPECT_EQ (nrpnsAtSynth(), expected);
}

// Takes a delete through its question to the store, the folder and the open list, then checks that
// the same overlay follows a colour change and closes late.
TEST_F (UserPresetsWindow, DeleteAsksAboveTheOverlayAndTheOverlayClosesOnTheNextTurn)
{
    auto& w = build();
    w.stopTimer();
    Access::sectionPresetButtons (w)[6].onClick();
    auto* overlay = Access::sectionUserPresetOverlay (w).get();
    // The last entry is chosen because its position disappears with it: of positions 0 to 4,
    // number 4 goes, and the selection has to step back to 3.
    overlay->presetList.setSelectedId (5, juce::dontSendNotification); // FILTER GLIDE, the last
    overlay->deleteButton.onClick();

    auto* alert = Access::alertOverlay (w).getOpenAlert();
    ASSERT_NE (alert, nullptr);
    EXPECT_EQ (alert->getTitle(), "DELETE PORTAMENTO USER PRESET");
    EXPECT_EQ (alert->getMessage(), "ARE YOU SURE YOU WANT TO DELETE \"FILTER GLIDE\"?");
    w.resized();
    // Checked after a relayout because resized restacks the overlays and could otherwise bring the
    // preset overlay in front of the question.
    EXPECT_GT (w.getIndexOfChildComponent (alert), w.getIndexOfChildComponent (overlay));

    alert->getButton (1).onClick(); // DELETE
    // The question closes through the message loop, so the test pumps until it is gone. The extra
    // 20 afterwards gives work posted by the closing time to run before the results are compared.
    ASSERT_TRUE (pumpMessagesUntil ([&w] { return Access::alertOverlay (w).getOpenAlert() == nullptr; }));
    pumpMessagesFor (20);
    // Three places must agree on the four presets left: the store in memory, the files on disk and
    // the list on screen.
    EXPECT_EQ (Access::userPresets (w).sectionUserPresets.at ("portamento").size(), 4u);
    EXPECT_EQ (presetFileCount ("Sections/portamento"), 4);
    EXPECT_EQ (namesIn (*overlay).size(), 4);
    EXPECT_EQ (overlay->getSelectedPosition(), 3) << "the new last preset";

    // LAYOUT COLOR reaches the open overlay's title bar.
    Access::selectAppearance (w, 2, 1, 1, 1, 1);
    Access::applyAppearance (w);
    EXPECT_EQ (overlay->getAccentColour(), A6Palette::limitedRedButtonColour);
    // At scale 1.0 an image pixel is a component coordinate. The sampled point is counted from the
    // panel's corner, so it stays on the title bar wherever the panel lies in the overlay.
    const auto image = overlay->createComponentSnapshot (overlay->getLocalBounds(), true, 1.0f);
    const auto panel = overlay->getPanelBounds();
    EXPECT_EQ (image.getPixelAt (panel.getX() + 385, panel.getY() + 28), A6Palette::limitedRedButtonColour);

    // The click runs inside a button that the overlay owns, so destroying the overlay at once
    // would pull the object from under its own call. The close waits for runPending, after which
    // the local pointer is dead and only the holder may be asked.
    overlay->closeButton.onClick();
    EXPECT_NE (Access::sectionUserPresetOverlay (w), nullptr) << "never deleted inside its own callback";
    clock.runPending();
    EXPECT_EQ (Access::sectionUserPresetOverlay (w), nullptr);
}

TEST_F (UserPresetsWindow, ASavedPresetIsReadAtTheNextStartAndForeignValuesAreNotSent)
{
    // A hand-made file asking the portamento section for values of others.
    const auto foreign = presetRoot().getChildFile ("Sections/portamento/foreign.a6preset");
    // No window has been built yet to make this folder, and the file must be in place before the
    // build that reads it.
    foreign.getParentDirectory().createDirectory();
    foreign.replaceWithText (
        R"({"section":"portamento","name":"ODD","parameters":[{"id":"performance.lowerportamento.time","value":99999},)"
        R"({"id":"osc1.semitone","value":5}],"interface":[{"nrpn":903,"value":4095},{"nrpn":3976,"value":1}]})");

    auto& w = buildWithSynth();
    const auto& list = Access::userPresets (w).sectionUserPresets.at ("portamento");
    // One preset from the prepared file plus the five factory ones. The file's preset comes first,
    // which is why index 0 is the one applied below.
    ASSERT_EQ (list.size(), 6u);
    ASSERT_EQ (list[0].name, "ODD");
    Access::applySectionUserPreset (w, "portamento", 0);
    clock.advanceBy (500);
    const auto* time = findA6ParameterById ("performance.lowerportamento.time");
    // Two of the file's four entries get through: the time's 99999 comes down to rawMax, and 3976
    // is one of this section's interface values. The semitone and NRPN 903 belong elsewhere and
    // are left out.
    EXPECT_EQ (nrpnsAtSynth(), (Nrpns { { time->nrpn, time->rawMax }, { 3976, 1 } }));

    // The spaces around the name are trimmed and its letters kept, so both the file name and the
    // later search use "my glide". Six presets become seven.
    Access::saveCurrentSectionUserPreset (w, "portamento", "  my glide  ");
    EXPECT_EQ (Access::userPresets (w).sectionUserPresets.at ("portamento").size(), 7u);
    EXPECT_TRUE (presetRoot()
                     .getChildFile ("Sections/portamento")
                     .getChildFile (A6UserPresetFiles::makeUserPresetFileName ("my glide"))
                     .existsAsFile());
    // Saving adds a file of its own and leaves the prepared one alone, although part of that
    // file's content was not sent.
    EXPECT_TRUE (foreign.existsAsFile());

    // The first window goes before the second is built, so the second can know the preset only
    // from disk. The reference called list is dead from here on.
    window.reset();
    auto& again = build();
    const auto& reread = Access::userPresets (again).sectionUserPresets.at ("portamento");
    ASSERT_EQ (reread.size(), 7u);
    // Looked up by name, because the position after a fresh start follows the reading of the files
    // and not the moment of saving.
    const auto saved = std::find_if (reread.begin(), reread.end(), [] (const auto& p) { return p.name == "my glide"; });
    ASSERT_NE (saved, reread.end());
    // The save collects all seven interface values of the section, though the preset loaded before
    // it carried just one of them, 3976.
    EXPECT_EQ (saved->interfaceValues.size(), 7u);
}

// Checks that a load for another envelope also switches the page to it, and that indices out of
// range are ignored by show, apply and save alike.
TEST_F (UserPresetsWindow, AnEnvelopeLoadShowsItsEnvelope)
{
    auto& w = buildWithSynth();
    // Starts on the first envelope, so that the later index 2 must come from the load.
    Access::showEnvelopeTab (w, 0);
    Access::applyEnvelopeUserPreset (w, 2, 5); // ENV 3 ORGAN GATE
    clock.advanceBy (500);
    EXPECT_EQ (Access::selectedEnvelopeIndex (w), 2);
    EXPECT_EQ (Access::envelopePanel (w).selectedEnvelopeTabIndex, 2);
    // Every pair the synth has an NRPN for, in the preset's order.
    Nrpns expected;
    // Taken from the store rather than written out, so this checks mapping and order, not the
    // preset's values. Entries with a negative NRPN can't be sent and are skipped.
    for (const auto& [id, raw] : Access::userPresets (w).envelopeUserPresets[2][5].parameters)
        if (const auto nrpn = nrpnOf (id.toRawUTF8()); nrpn >= 0)
            expected.emplace_back (nrpn, raw);
    EXPECT_EQ (nrpnsAtSynth(), expected);

    // Envelope indices outside 0..2 do nothing.
    Access::showEnvelopeUserPresetOverlay (w, 5);
    // The load above was applied without an overlay, so the holder has been empty throughout and
    // null shows that nothing was opened.
    EXPECT_EQ (Access::envelopeUserPresetOverlay (w), nullptr);
    synth().clearRecords();
    // 3 is the first index past the end and -1 the last one before the start, so the two calls
    // test both edges.
    Access::applyEnvelopeUserPreset (w, 3, 0);
    Access::saveCurrentEnvelopeUserPreset (w, -1, "X");
    clock.advanceBy (500);
    EXPECT_EQ (nrpnsAtSynth(), Nrpns {});
}

TEST_F (UserPresetsWindow, AnEffectsLoadSelectsItsEffectFirstAndAWedgePickForgetsIt)
{
    auto& w = buildWithSynth();
    // A visible assignment is planted first; without it the -1 expected after the load might have
    // been there all along.
    Access::library (w).currentWedgePresetAssignments[0][0] = 5;
    Access::effectsPresetButton (w).onClick();
    auto* overlay = Access::effectsUserPresetOverlay (w).get();
    ASSERT_NE (overlay, nullptr);
    // Id 2 is position 1, the same entry that is read from the store below.
    overlay->presetList.setSelectedId (2, juce::dontSendNotification); // TIGHT ROOM
    overlay->loadButton.onClick();
    clock.advanceBy (500);

    // NRPN 3603 with the effect, then the stored values back to back; the
    // settled re-sends of the grid values follow later.
    const auto& preset = Access::userPresets (w).effectsUserPresets[1];
    const auto sent = nrpnsAtSynth();
    // More may follow the stored values, so the length is only a lower bound. It also guards the
    // range cut out of the list below.
    ASSERT_GE (sent.size(), preset.parameters.size() + 1);
    EXPECT_EQ (sent.front(), (std::pair<int, int> { 3603, A6DigitalEffects::digitalEffectSelectionRawForIndex (3) }));
    EXPECT_EQ (Nrpns (sent.begin() + 1, sent.begin() + 1 + (std::ptrdiff_t) preset.parameters.size()), preset.parameters);
    EXPECT_EQ (Access::selectedDigitalEffectIndex (w).load(), 3);
    EXPECT_EQ (Access::selectedEffectsUserPresetIndex (w), 1);
    EXPECT_EQ (Access::library (w).currentWedgePresetAssignments[0][0], -1) << "the slot's Wedge preset is cleared";
    EXPECT_TRUE (Access::programHasUnsavedEdits (w)) << "the loaded values are the Program's now";

    // A save collects the page as it now stands: the distortion first.
    Access::saveCurrentEffectsUserPreset (w, "tight room");
    // The names match without regard to case, so the count stays at five, the entry keeps position
    // 1 and the new spelling replaces the old.
    ASSERT_EQ (Access::userPresets (w).effectsUserPresets.size(), 5u) << "the same name in other letters overwrites";
    const auto& saved = Access::userPresets (w).effectsUserPresets[1];
    EXPECT_EQ (saved.name, "tight room");
    EXPECT_EQ (saved.digitalEffect, 3);
    ASSERT_GE (saved.parameters.size(), 6u);
    EXPECT_EQ (Nrpns (saved.parameters.begin(), saved.parameters.begin() + 6), Nrpns (preset.parameters.begin(), preset.parameters.begin() + 6));

    // A Wedge preset chosen on the page: the list no longer remembers the
    // loaded preset and opens on its first entry.
    overlay->closeButton.onClick();
    clock.runPending();
    // The synchronous notification runs the menu's handler before the call returns, so its effect
    // can be checked on the next line.
    Access::wedgePreset (w).menu.setSelectedId (1, juce::sendNotificationSync); // 000 Concert Hall
    // -1 stands for no remembered preset, and the overlay opened next turns it into position 0.
    EXPECT_EQ (Access::selectedEffectsUserPresetIndex (w), -1);
    Access::effectsPresetButton (w).onClick();
    EXPECT_EQ (Access::effectsUserPresetOverlay (w)->getSelectedPosition(), 0);
}

// What the start reads from prepared preset folders, in the assembled window:
// the readers' rules, their order, the legacy value and the seeding after them.
TEST_F (UserPresetsWindow, TheStartReadsPreparedFoldersThenSeedsOnce)
{
    namespace Keys = A6Preferences::Keys;
    // The same text is used as a file and as the stored setting, which shows that the place
    // decides: as a file it is no preset, as the setting it is migrated.
    const juce::String array = R"([{"name":"LEGACY ONE","digitalEffect":3,"parameters":[{"nrpn":3604,"value":10}]}])";
    // An ASSERT inside a lambda leaves only the lambda. A failure here is recorded, but the test
    // itself goes on.
    const auto prepare = [this] (const char* relativePath, const juce::String& text)
    {
        const auto file = presetRoot().getChildFile (relativePath);
        ASSERT_TRUE (file.getParentDirectory().createDirectory());
        ASSERT_TRUE (file.replaceWithText (text));
    };
    // Writes the setting to disk before any window exists. The explicit save matters, because the
    // window reads the file and knows nothing of this object.
    const auto storeLegacyValue = [this, &array]
    {
        juce::PropertiesFile::Options options;
        options.storageFormat = juce::PropertiesFile::storeAsXML;
        juce::PropertiesFile settings (folders.orvaneConfigFolder().getChildFile ("Orvane.settings"), options);
        settings.setValue (Keys::legacyEffectsUserPresets, array);
        ASSERT_TRUE (settings.save());
    };
    const auto settingsValue = [] (MainComponent& w, const char* key)
    { return Access::settingsStore (w)->getValue (key); };
    using Pairs = std::vector<std::pair<int, int>>;
    struct Expected
    {
        juce::String name;
        int digitalEffect;
        Pairs parameters;
    };

    // File names in an order that only a case-blind sort gives: digits, then
    // letters whatever their case, then the underscore.
    prepare ("Effects/B.a6preset", R"({"name":"second","digitalEffect":-5})");
    prepare ("Effects/_z.a6preset", R"({"name":"fourth","digitalEffect":"7 rooms"})");
    prepare ("Effects/a.a6preset", R"({"name":"  ABCDEFGHIJKLMNOPQRSTUVWXYZ  ","digitalEffect":40,)"
                                   R"("parameters":[{"nrpn":-3,"value":5},{"nrpn":0,"value":9000},7,{"value":12}]})");
    prepare ("Effects/1.a6preset", R"({"name":"first","parameters":{"nrpn":3604}})");
    prepare ("Effects/array.a6preset", array);
    prepare ("Envelopes/ENV 2/ids.a6preset", R"({"name":"ENV 1 IDS","parameters":[{"id":"env1.attacktime","value":3}]})");
    storeLegacyValue();

    auto& w = buildStill();
    const auto& presets = Access::userPresets (w).effectsUserPresets;
    // Sorted 1, a, B, _z. Effect -5 becomes 0, 40 becomes 28, "7 rooms" reads as 7 and a missing
    // one is 0. The 26 letters are cut to 24 after trimming. Of the second file's parameters the
    // negative NRPN and the bare 7 are dropped, 9000 becomes 4095, and the entry without an NRPN
    // counts as 0. Parameters that are no array give none.
    const Expected expected[] {
        { "first", 0, {} },
        { "ABCDEFGHIJKLMNOPQRSTUVWX", 28, { { 0, 4095 }, { 0, 12 } } },
        { "second", 0, {} },
        { "fourth", 7, {} },
    };
    ASSERT_GT (presets.size(), std::size (expected));
    for (size_t i = 0; i < std::size (expected); ++i)
    {
        EXPECT_EQ (presets[i].name, expected[i].name) << i;
        EXPECT_EQ (presets[i].digitalEffect, expected[i].digitalEffect) << i;
        EXPECT_EQ (presets[i].parameters, expected[i].parameters) << i;
    }
    // The array file is no preset, and with presets in files the legacy value
    // is neither read nor removed.
    for (const auto& preset : presets)
        EXPECT_NE (preset.name, "LEGACY ONE");
    EXPECT_EQ (settingsValue (w, Keys::legacyEffectsUserPresets), array);

    const auto& env2 = Access::userPresets (w).envelopeUserPresets[1];
    ASSERT_FALSE (env2.empty());
    // The preset itself is kept, but its only value names a parameter of ENV 1 and is dropped in
    // the ENV 2 folder, which leaves an empty list.
    EXPECT_EQ (env2[0].name, "ENV 1 IDS");
    EXPECT_TRUE (env2[0].parameters.empty());

    // The factory presets come after what the readers found, and a second
    // start adds nothing.
    const auto sizesOf = [] (const UserPresetStore& store)
    {
        // Keeps one count per list instead of a sum, so a preset gained in one list can't hide one
        // lost in another.
        std::vector<size_t> sizes { store.effectsUserPresets.size() };
        for (const auto& list : store.envelopeUserPresets)
            sizes.push_back (list.size());
        for (const auto& [section, list] : store.sectionUserPresets)
            sizes.push_back (list.size());
        return sizes;
    };
    EXPECT_EQ (presets.size(), std::size (expected) + A6FactoryUserPresets::makeFactoryEffectsPresets().size());
    // Copied as plain numbers, because presets and env2 refer into the store that goes with the
    // window on the next line.
    const auto firstStart = sizesOf (Access::userPresets (w));
    window.reset();
    auto& again = buildStill();
    EXPECT_EQ (sizesOf (Access::userPresets (again)), firstStart);
    const auto& reread = Access::userPresets (again).effectsUserPresets;
    EXPECT_TRUE (std::any_of (reread.begin(), reread.end(),
                              [] (const auto& p) { return p.name == "ABCDEFGHIJKLMNOPQRSTUVWX"; }));
    // The window has to be gone before its folders are deleted and prepared anew.
    window.reset();

    // With no preset file in "Effects", the same array as the legacy value is
    // migrated into files and the key goes.
    presetRoot().deleteRecursively();
    prepare ("Effects/array.a6preset", array);
    // Opening a settings file loads what it already holds, so without this the first start's
    // settings would carry over into the new one.
    folders.orvaneConfigFolder().getChildFile ("Orvane.settings").deleteFile();
    storeLegacyValue();
    auto& migrated = buildStill();
    const auto& list = Access::userPresets (migrated).effectsUserPresets;
    ASSERT_FALSE (list.empty());
    EXPECT_EQ (list[0].name, "LEGACY ONE");
    EXPECT_EQ (list[0].digitalEffect, 3);
    EXPECT_EQ (list[0].parameters, (Pairs { { 3604, 10 } }));
    // With the key removed, a later start has nothing left to migrate a second time.
    EXPECT_FALSE (Access::settingsStore (migrated)->containsKey (Keys::legacyEffectsUserPresets));
    EXPECT_TRUE (presetRoot()
                     .getChildFile ("Effects")
                     .getChildFile (A6UserPresetFiles::makeUserPresetFileName ("LEGACY ONE"))
                     .existsAsFile());
}
