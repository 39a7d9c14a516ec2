/*
 * Builds the whole main window on a chosen settings file and checks what the user, the host and
 * the synth side would each notice. The fixture below adds ways to write that file before a start,
 * to read it back as text afterwards and to find a control by its id. A test that needs stored
 * preferences has to write them before build(), because the window takes them up while it is being
 * built. After that the tests drive controls and button handlers through Access and judge the
 * result by visibility, log text, sent NRPNs and the values reported to the host.
 */
#include "MainComponentTestAccess.h"
#include "MainWindowFixture.h"
#include "SentNrpns.h"

#include "data/util/A6Preferences.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

// The assembled window as it starts: the preferences it restores and writes,
// the page it opens on, the parameter controls it builds, the bottom bar's
// keys and the progress overlays' cancel.

namespace
{
using Access = MainComponentTestAccess;
namespace Keys = A6Preferences::Keys;

// Holds no state of its own. The helpers look at the fixture's folders, window and recorded
// traffic at the moment of the call, so a result kept in a local does not follow later changes.
struct MainWindowStart : MainWindowFixture
{
    // Both the preparing and the reading helper go through this path, so what is written before a
    // start and what is checked after it are the same file.
    juce::File settingsFile() const { return folders.orvaneConfigFolder().getChildFile ("Orvane.settings"); }

    // A settings file as an earlier run left it, written before the window starts.
    void prepareSettings (const std::map<juce::String, int>& values)
    {
        juce::PropertiesFile::Options options;
        options.storageFormat = juce::PropertiesFile::storeAsXML;
        // The constructor loads whatever the file already holds, so the new values are merged into
        // the old ones. A caller that wants only its own values must delete the file first.
        juce::PropertiesFile prepared (settingsFile(), options);
        for (const auto& [key, value] : values)
            prepared.setValue (key, value);
        // Saving here turns a write error into a test failure; the destructor would also write
        // pending changes but drop the result. A failing ASSERT leaves only this helper, so the
        // calling test still goes on.
        ASSERT_TRUE (prepared.save());
    }

    // The file's values by key, as text.
    std::map<juce::String, juce::String> storedValues() const
    {
        std::map<juce::String, juce::String> values;
        // PropertiesFile keeps each entry as a VALUE element with a name and a val attribute. A
        // missing or unreadable file gives no document and so an empty map, which fails a
        // comparison instead of crashing.
        if (auto xml = juce::parseXML (settingsFile()))
            for (auto* value : xml->getChildWithTagNameIterator ("VALUE"))
                values[value->getStringAttribute ("name")] = value->getStringAttribute ("val");
        return values;
    }

    // The id must belong to a control the window has built. ASSERT macros need a function that
    // returns void, so the check here is an EXPECT that prints the id.
    ParameterControl& control (const char* id)
    {
        auto* found = Access::findControlById (*window, id);
        EXPECT_NE (found, nullptr) << id;
        return *found;
    }

    // Each pair is the NRPN number followed by the raw value, decoded from the messages in
    // sentToHost.
    std::vector<std::pair<int, int>> sentNrpns() const { return SentNrpns::in (sentToHost); }
};
} // namespace

//==============================================================================
// The first start and the restores

TEST_F (MainWindowStart, AFirstStartWritesEveryPreferenceAndOpensOnEffects)
{
    auto& w = build();

    // The whole map is compared, so a missing key and an additional key both fail. A preference
    // that the first start newly writes therefore needs a row here, with its value as text.
    const std::map<juce::String, juce::String> defaults {
        { Keys::sidebarDefaultsApplied, "1" },
        { Keys::oscSquareWidthCenter52, "0" },
        { Keys::envelopeTimeResponsiveness, "3" },
        { Keys::defaultPage, "5" },
        { Keys::defaultSidebarTop, "1" },
        { Keys::defaultSidebarBottom, "2" },
        { Keys::digitalEffectParameterVisibility, "1" },
        { Keys::layoutColor, "1" },
        { Keys::defaultLedColor, "1" },
        { Keys::lcdColor, "1" },
        { Keys::lcdScreenType, "2" },
        { Keys::dropdownMenuColor, "1" },
        { Keys::valueBoxColor, "1" },
        { Keys::programFont, "1" },
        { Keys::diagnosticMode, "0" },
        { Keys::unsavedProgramWarnings, "1" },
        { Keys::autoSaveTools, "0" },
        { Keys::inputListenChannel, "0" },
        { Keys::outputSendChannel, "0" },
        { Keys::controllerListenChannel, "0" },
        { Keys::controllerDecodeMode, "1" },
        { Keys::factoryPresetSeedVersion, "2" },
    };
    EXPECT_EQ (storedValues(), defaults);

    // The stored page, the tab and the page index are three separate numberings. Stored 5 gives
    // tab 5 and page 6 here, while in the restore test stored 0 gives tab 1 and page 4, and stored
    // 9 gives tab 0 and page 0. No fixed offset turns one into another.
    EXPECT_EQ (Access::selectedPageTab (w), 5);
    EXPECT_EQ (Access::currentPage (w), 6);
    EXPECT_TRUE (Access::pageTabButtons (w)[5].getToggleState());
    EXPECT_EQ (Access::titleLabel (w).getText(), "Alesis Andromeda Orvane - EFFECTS");
    EXPECT_EQ (Access::lastNrpnLabel (w).getText(), "Last NRPN: none");
    EXPECT_FALSE (Access::lastNrpnLabel (w).isVisible());
    // An index of -1 stands for no open top bar menu, which agrees with the hidden panel.
    EXPECT_EQ (Access::activeTopBarMenuIndex (w), -1);
    EXPECT_FALSE (Access::topBarExpansionPanel (w).isVisible());

    // Each list shows its default item.
    const std::pair<MainComponent::MenuBlock*, const char*> shown[] {
        { &Access::oscSquareWidthFix (w), "50% (Normal)" },
        { &Access::envelopeTimeResponse (w), "LOGARITHMIC+" },
        { &Access::defaultPageChoice (w), "EFFECTS" },
        { &Access::defaultSidebarTopChoice (w), "PARAMETER DETAILS" },
        { &Access::defaultSidebarBottomChoice (w), "MONITOR" },
        { &Access::digitalFxVisibility (w), "REMOVAL" },
        { &Access::layoutColorChoice (w), "CLASSIC BLUE" },
        { &Access::defaultLedColorChoice (w), "GREEN" },
        { &Access::lcdColorChoice (w), "YELLOW" },
        { &Access::lcdScreenTypeChoice (w), "REALISTIC" },
        { &Access::valueBoxColorChoice (w), "YELLOW" },
        { &Access::dropdownMenuColorChoice (w), "YELLOW" },
        { &Access::programFontChoice (w), "A6 (ORIGINAL)" },
    };
    // The rows share one EXPECT, so the block's caption is added to the message to tell which list
    // failed.
    for (const auto& [block, text] : shown)
        EXPECT_EQ (block->menu.getText(), text) << block->captionLabel.getText();
    EXPECT_EQ (Access::diagnosticModeSetting (w).button.getButtonText(), "OFF");
    EXPECT_EQ (Access::unsavedWarningsSetting (w).button.getButtonText(), "ON");
    EXPECT_EQ (Access::autoSaveToolsSetting (w).button.getButtonText(), "OFF");
    // The tool boxes use the stored numbers as item ids: the defaults 1 and 2 written above come
    // back here unchanged.
    EXPECT_EQ (Access::sidebarTopToolBox (w).getSelectedId(), 1);
    EXPECT_EQ (Access::sidebarBottomToolBox (w).getSelectedId(), 2);
}

TEST_F (MainWindowStart, RestoresWhatAnEarlierRunStored)
{
    // One start of the window: the name labels failures, the stored values become the settings
    // file, and the check runs on the window built from it.
    struct Case
    {
        const char* name;
        std::map<juce::String, int> stored;
        std::function<void (MainComponent&)> check;
    };
    // Adds the flag that a first start stores as 1, so the file looks like one whose sidebar
    // defaults have already been applied. The cases that check restored sidebar tools go through
    // it. The map is taken by value, so the caller's list stays as it was.
    const auto marked = [] (std::map<juce::String, int> values)
    {
        values[Keys::sidebarDefaultsApplied] = 1;
        return values;
    };
    const Case cases[] {
        { "default page 0 is LFOs",
          { { Keys::defaultPage, 0 } },
          [] (MainComponent& w)
          {
              EXPECT_EQ (Access::selectedPageTab (w), 1);
              EXPECT_EQ (Access::currentPage (w), 4);
              EXPECT_EQ (Access::titleLabel (w).getText(), "Alesis Andromeda Orvane - LFOs");
          } },
        { "default page 9 is PERFORMANCE",
          { { Keys::defaultPage, 9 } },
          [] (MainComponent& w)
          {
              EXPECT_EQ (Access::selectedPageTab (w), 0);
              EXPECT_EQ (Access::currentPage (w), 0);
              EXPECT_TRUE (Access::pageTabButtons (w)[0].getToggleState());
          } },
        { "sidebar top 9 outside diagnostic mode", marked ({ { Keys::defaultSidebarTop, 9 } }),
          [] (MainComponent& w)
          {
              // Tool 9 is on offer only in diagnostic mode. Without it the stored 9 falls back to
              // 1, in the settings list and in the sidebar itself; the next case stores the same 9
              // with the mode on and keeps it.
              EXPECT_EQ (Access::defaultSidebarTopChoice (w).menu.getSelectedId(), 1);
              EXPECT_EQ (Access::sidebarTopToolBox (w).getSelectedId(), 1);
          } },
        { "sidebar top 9 in diagnostic mode", marked ({ { Keys::defaultSidebarTop, 9 }, { Keys::diagnosticMode, 1 } }),
          [] (MainComponent& w)
          {
              EXPECT_EQ (Access::defaultSidebarTopChoice (w).menu.getText(), "PARAMETER ATTRIBUTES");
              EXPECT_EQ (Access::sidebarTopToolBox (w).getSelectedId(), 9);
              EXPECT_TRUE (Access::lastNrpnLabel (w).isVisible());
              EXPECT_EQ (Access::diagnosticModeSetting (w).button.getButtonText(), "ON");
          } },
        { "top and bottom both MONITOR", marked ({ { Keys::defaultSidebarTop, 2 }, { Keys::defaultSidebarBottom, 2 } }),
          [] (MainComponent& w)
          {
              // The two sidebars may not show the same tool, and the top one wins. Both are stored
              // as 2, so the top keeps 2 and the bottom moves to 1, although 2 is the bottom's own
              // default.
              EXPECT_EQ (Access::defaultSidebarTopChoice (w).menu.getSelectedId(), 2);
              EXPECT_EQ (Access::defaultSidebarBottomChoice (w).menu.getSelectedId(), 1);
              EXPECT_EQ (Access::sidebarTopToolBox (w).getSelectedId(), 2);
              EXPECT_EQ (Access::sidebarBottomToolBox (w).getSelectedId(), 1);
          } },
        { "value boxes follow a blue LCD",
          { { Keys::lcdColor, 2 } },
          [] (MainComponent& w)
          {
              // Only the LCD colour is stored in this case. The value box and menu colours have no
              // entry of their own, so they take the LCD's choice instead of the YELLOW that a
              // first start shows.
              EXPECT_EQ (Access::valueBoxColorChoice (w).menu.getText(), "BLUE");
              EXPECT_EQ (Access::dropdownMenuColorChoice (w).menu.getText(), "BLUE");
              EXPECT_EQ (Access::palette (w).a6ValueBoxActiveBackground, juce::Colour (0xff456af4));
              // A readout built before the restore shows the same blue LCD.
              EXPECT_NE (Access::palette (w).a6LcdActiveBackground, juce::Colour (0xffc9d900));
              EXPECT_EQ (Access::patchNameDisplay (w).findColour (juce::Label::backgroundColourId),
                         Access::palette (w).a6LcdActiveBackground);
          } },
        { "the fixed square-wave centre",
          { { Keys::oscSquareWidthCenter52, -1 } },
          [] (MainComponent& w) { EXPECT_EQ (Access::oscSquareWidthFix (w).menu.getText(), "52% (Fixed)"); } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // Each case needs a fresh file. Otherwise the diagnosticMode 1 of one case would still be
        // there for the case after it, and keys that a previous window wrote would hide the
        // fallbacks being tested.
        settingsFile().deleteFile();
        prepareSettings (c.stored);
        // The old window is destroyed before build() makes the next, so nothing held in memory can
        // stand in for a restored value.
        window.reset();
        c.check (build());
    }
}

//==============================================================================
// The parameter controls as the assembled window builds them

TEST_F (MainWindowStart, BuildsTheParameterControlsFromTheRestoredPreferences)
{
    // Any of the nonzero values used in these tests selects the 52 % centre: 1 here and -1 in the
    // restore case. The 0 of a first start shows as 50 %.
    prepareSettings ({ { Keys::oscSquareWidthCenter52, 1 } });
    auto& w = build();

    auto& controls = Access::parameterControls (w);
    // The loop indexes the parameter table with the controls' positions, so the sizes must agree
    // before it runs. It also fixes the order: control i belongs to table row i.
    ASSERT_EQ (controls.size(), a6ParameterCount);
    for (size_t i = 0; i < controls.size(); ++i)
    {
        EXPECT_STREQ (controls[i]->info.id, a6Parameters[i].id) << i;
        // The centre is handed to every control, not just to those that deal with a square wave.
        EXPECT_EQ (controls[i]->squareWidthCenter, 52.0) << i;
    }

    const char* titles[] { "CLOCK",
                           "KEYBOARD MODE",
                           "ARPEGGIATOR",
                           "PORTAMENTO",
                           "PITCH WHEEL & MOD WHEEL ASSIGN",
                           "OSC 1 TUNING",
                           "OSC 2 TO OSC 1 FM",
                           "NZEXT OSCILLATOR MODULATION",
                           "OSC 1 WAVES",
                           "ENV 1 TO OSC 1 PITCH",
                           "OSC 2 TUNING",
                           "OSC 2 WAVES",
                           "ENV 1 TO OSC 2 PITCH",
                           "PRE-FILTER MIX",
                           "FILTER 1 (12dB)",
                           "FILTER 2 (24 dB)",
                           "POST FILTER MIX",
                           "LFO Bridge",
                           "Envelope Bridge" };
    auto& headers = Access::builtSectionHeaders (w);
    // A differing count stops the test here, because the loop below would otherwise read past the
    // end of titles.
    ASSERT_EQ (headers.size(), std::size (titles));
    for (size_t i = 0; i < headers.size(); ++i)
        EXPECT_EQ (headers[i]->title, titles[i]) << i;

    EXPECT_TRUE (control ("osc1.saw").sawLedMode);
    EXPECT_EQ (control ("osc1.saw").info.kind, 2);

    // The colours of an unfilled box (id 0) and of an id above the list.
    auto& layoutColour = Access::layoutColorChoice (w).menu;
    // Looks the control up again on each call. buildParameterControls runs between the calls, and
    // a reference taken before it could belong to a control that has been replaced.
    const auto sendColour = [this]
    { return control ("osc2.sync").sendButton.findColour (juce::TextButton::buttonColourId); };
    // Selecting without a notification keeps the list's own change handler out of the way, so the
    // colours seen below come from the explicit rebuild.
    layoutColour.setSelectedId (0, juce::dontSendNotification);
    Access::buildParameterControls (w);
    // With nothing selected, the send buttons and banners fall back to the palette's panel blue
    // and the banner has no outline. Id 4 further down gives a fixed near-black and an outline
    // instead.
    EXPECT_EQ (sendColour(), Access::palette (w).a6PanelBlue);
    EXPECT_EQ (headers.front()->bannerColour, Access::palette (w).a6PanelBlue);
    EXPECT_FALSE (headers.front()->drawOutline);
    // A ComboBox reports 0 for an id that has no item. Without this added item, selecting 4 would
    // only repeat the unfilled case above.
    layoutColour.addItem ("ABOVE THE LIST", 4);
    layoutColour.setSelectedId (4, juce::dontSendNotification);
    Access::buildParameterControls (w);
    EXPECT_EQ (sendColour(), juce::Colour (0xff090a0b));
    EXPECT_EQ (headers.back()->bannerColour, juce::Colour (0xff090a0b));
    EXPECT_TRUE (headers.back()->drawOutline);
}

TEST_F (MainWindowStart, AnEditWaitsForSendWhileImmediateSendIsOffAndTheHostHearsNoEcho)
{
    auto& w = build();
    auto& resonance = control ("filter1.resonance");
    // Switched without a notification, so only the toggle's state changes and no handler runs
    // before the edit.
    Access::sendImmediatelyToggle (w).setToggleState (false, juce::dontSendNotification);

    // The synchronous notification runs the slider's callback before setValue returns, so the
    // results can be checked at once. The host is told of the edit straight away, even though the
    // NRPN is held back.
    resonance.slider.setValue (20.0, juce::sendNotificationSync);
    EXPECT_TRUE (sentNrpns().empty());
    EXPECT_EQ (reportedToHost,
               (std::vector<std::pair<juce::String, int>> { { "filter1.resonance", resonance.getCurrentRaw() } }));

    // The key sends the raw value that the control holds now, under the parameter's own NRPN. The
    // single pair also shows that the earlier edit left nothing queued to go out beside it.
    resonance.sendButton.onClick();
    EXPECT_EQ (sentNrpns(), (std::vector<std::pair<int, int>> { { resonance.info.nrpn, resonance.getCurrentRaw() } }));

    reportedToHost.clear();
    // The flag marks a change as coming from the host, and while it is set an edit is not reported
    // back. The list is cleared first because it still holds the report for 20.0, and the value
    // moves to 70.0 because a slider set to its present value notifies nobody.
    Access::applyingHostParameterChange (w) = true;
    resonance.slider.setValue (70.0, juce::sendNotificationSync);
    Access::applyingHostParameterChange (w) = false;
    EXPECT_TRUE (reportedToHost.empty());
}

//==============================================================================
// The bottom bar

TEST_F (MainWindowStart, TheBottomBarKeysOpenAndCloseTheirPopups)
{
    auto& w = build();
    Access::showMonitorTool (w);

    auto& expand = Access::bottomExpandButton (w);
    auto& card = Access::bottomBarExpansionPanel (w);
    // The same key opens and closes the card. The dismiss overlay must come and go with it; left
    // visible, it would remain over the window after the card had gone.
    expand.onClick();
    EXPECT_TRUE (card.isVisible());
    EXPECT_EQ (card.titleLabel.getText(), "Program Selection");
    EXPECT_TRUE (Access::bottomBarDismissOverlay (w).isVisible());
    expand.onClick();
    EXPECT_FALSE (card.isVisible());
    EXPECT_FALSE (Access::bottomBarDismissOverlay (w).isVisible());

    // MIX SETTINGS reads the Mix once as it opens; closing empties the
    // dismiss overlay's bounds. It opens on a Mix bank: a relayout on a
    // Program bank closes it.
    Access::library (w).selectedBankIndex = 3;
    auto& mixSettings = Access::mixSettingsButton (w);
    auto& overlay = Access::mixSettingsOverlay (w);
    // Shown by hand first, so that finding it hidden afterwards proves that MIX SETTINGS closed
    // it.
    Access::croutesOverlay (w).setVisible (true);
    mixSettings.onClick();
    EXPECT_TRUE (overlay.isVisible());
    EXPECT_FALSE (Access::croutesOverlay (w).isVisible());
    // Equal first and last positions mean that the line occurs at most once. Both are -1 when it
    // is absent, so the contains check that follows is needed to rule that out.
    EXPECT_EQ (Access::logPane (w).getText().indexOf ("Mix Settings: requested the current A6 Mix edit buffer."),
               Access::logPane (w).getText().lastIndexOf ("Mix Settings: requested the current A6 Mix edit buffer."));
    EXPECT_TRUE (Access::logPane (w).getText().contains ("Mix Settings: requested the current A6 Mix edit buffer."));
    mixSettings.onClick();
    EXPECT_FALSE (overlay.isVisible());
    EXPECT_TRUE (Access::mixSettingsDismissOverlay (w).getBounds().isEmpty());

    auto& mixLabel = Access::mixCaptionLabel (w);
    auto& mixSwitch = Access::mixButton (w);
    EXPECT_FALSE (mixLabel.isVisible());
    EXPECT_EQ (mixLabel.findColour (juce::Label::textColourId), juce::Colours::white);
    // triggerClick posts a message, so the click takes effect only when the message loop runs,
    // hence the pump. Calling onClick directly, as done for the keys above, would skip the
    // button's own handling of its toggle state.
    mixSwitch.triggerClick();
    pump (50);
    EXPECT_EQ (mixLabel.findColour (juce::Label::textColourId), juce::Colour (0xff90ee90));
    mixSwitch.triggerClick();
    pump (50);
    EXPECT_EQ (mixLabel.findColour (juce::Label::textColourId), juce::Colours::white);

    EXPECT_FALSE (Access::clearKnobsButton (w).isEnabled());
    EXPECT_EQ (Access::clearKnobsButton (w).getButtonText(), "CLEAR KNOBS");
}

TEST_F (MainWindowStart, CancellingASyncLogsWhatItHadAndDropsTheBankRead)
{
    auto& w = build();
    Access::showMonitorTool (w);
    auto& overlay = Access::syncProgressOverlay (w);
    EXPECT_EQ (overlay.progressTitle, "Syncing A6");

    // A Program Sync waiting for the synth.
    Access::requestA6Sync (w, true);
    ASSERT_TRUE (overlay.isVisible());
    overlay.cancel();
    EXPECT_FALSE (overlay.isVisible());
    EXPECT_TRUE (Access::logPane (w).getText().endsWith (
        "PROGRAM SYNC: cancelled by user. Late A6 responses will be ignored.\n\n"));
    // Hiding the overlay is not enough: the wait for the Global dump has to end as well, or the
    // sync would still count as running.
    EXPECT_FALSE (Access::midiLink (w).a6SyncAwaitingGlobal.load());

    // A Bank Sync three Programs in.
    auto& library = Access::library (w);
    // The request brings the overlay up again. The fields set next put the link into the middle of
    // a bank read by hand, without any dump coming from a synth.
    Access::requestA6Sync (w, true);
    Access::midiLink (w).bankReadMode = A6MidiLinkState::bankSync;
    Access::midiLink (w).bankReadInProgress = true;
    library.bankReadBank = 0;
    // Only the number of filed dumps matters here, not their bytes: slots 0, 1 and 2 make the 3 in
    // the log line below.
    for (int slot = 0; slot < 3; ++slot)
        library.fileBankReadDump (slot, juce::MemoryBlock (8), "NAME " + juce::String (slot), false);
    overlay.cancel();
    EXPECT_TRUE (Access::logPane (w).getText().endsWith (
        "BANK SYNC: cancelled by user after receiving 3 of 128 Programs in the current bank. Late A6 responses "
        "will be ignored.\n\n"));
    // The log line reports 3 while the count reads 0 afterwards, so the cancel has to take the
    // number before it resets it. Flags and dumps go too, so a later read does not start with part
    // of this bank.
    EXPECT_EQ (library.bankReadReceivedCount.load(), 0);
    EXPECT_FALSE (library.bankReadReceived[0]);
    EXPECT_TRUE (library.bankReadDumps[0].isEmpty());
    EXPECT_FALSE (Access::midiLink (w).bankReadInProgress.load());
    EXPECT_EQ (Access::midiLink (w).bankReadMode.load(), 0);

    // These overlays exist as children of the window from the start and stay hidden through both
    // cancels, since a sync uses only its own.
    for (auto* other : { &Access::bankTransferProgressOverlay (w), &Access::wedgeTransferProgressOverlay (w),
                         &Access::effectReadbackProgressOverlay (w) })
    {
        EXPECT_FALSE (other->isVisible());
        EXPECT_EQ (other->getParentComponent(), &w);
    }
    EXPECT_EQ (Access::bankTransferProgressOverlay (w).progressTitle, "Sending Bank to A6");
    EXPECT_EQ (Access::wedgeTransferProgressOverlay (w).progressTitle, "Sending Wedge Preset");
    EXPECT_EQ (Access::effectReadbackProgressOverlay (w).progressTitle, "Getting Effect Data");
}
