/*
 * Builds a main window for each test and checks its parameter controls, from construction and
 * colours to edits, pages and overlays. An edit enters through a slider, a panel route or a host
 * change, is stored in the control, and may then leave as an NRPN in sentToHost and as a report in
 * reportedToHost; the tests tell these two exits apart. Build the window before using the
 * fixture's helpers, since they reach it through the shared window pointer. Re-sends and deferred
 * refreshes wait on the simulated clock, so they happen only when a test advances it.
 */
#include "AssertionWatch.h"
#include "MainComponentTestAccess.h"
#include "MainWindowFixture.h"
#include "SentNrpns.h"

#include <gtest/gtest.h>

namespace
{
using Access = MainComponentTestAccess;
using Source = A6ParameterDetails::ParameterDetailsControlSource;

struct ParameterControlsWindow : MainWindowFixture
{
    // Looks the row up on every call, so it finds the current control even after
    // buildParameterControls() has run again. The id must be one of the table's rows; the message
    // names the id that was not found.
    ParameterControl& control (const char* id)
    {
        auto* found = Access::findControlById (*window, id);
        EXPECT_NE (found, nullptr) << id;
        return *found;
    }

    // Turns the messages collected so far into pairs of NRPN number and value. Clear sentToHost
    // first to count only what follows.
    std::vector<std::pair<int, int>> sentNrpns() const { return SentNrpns::in (sentToHost); }

    // Sets the toggle without notifying its listeners, so the switch itself sends nothing that
    // could mix with the messages a test counts.
    void setImmediateSend (bool on)
    {
        Access::sendImmediatelyToggle (*window).setToggleState (on, juce::dontSendNotification);
    }

    // LAYOUT COLOR as its box will offer it, the ids a stored value may hold.
    void selectLayoutColour (int id)
    {
        auto& box = Access::layoutColorChoice (*window).menu;
        // A ComboBox does not report an id as selected when it has no item with that id, so the
        // missing ones are added first. Items already there keep their text.
        for (int item = 1; item <= 4; ++item)
            if (box.indexOfItemId (item) < 0)
                box.addItem ("COLOUR " + juce::String (item), item);
        // Chosen silently, so nothing is recoloured yet. The caller has to rebuild the controls or
        // select a page before it checks a colour.
        box.setSelectedId (id, juce::dontSendNotification);
    }
};
} // namespace

//==============================================================================
// Building

TEST_F (ParameterControlsWindow, BuildsOneControlPerRowAndOneHeaderPerSection)
{
    auto& w = build();
    auto& controls = Access::parameterControls (w);
    // Stops here on a mismatch, because the loop indexes both tables by the same number.
    ASSERT_EQ (controls.size(), a6ParameterCount);
    for (size_t i = 0; i < controls.size(); ++i)
    {
        EXPECT_STREQ (controls[i]->info.id, a6Parameters[i].id);
        EXPECT_EQ (controls[i]->getParentComponent(), &Access::pageContent (w));
    }

    // One banner per section as built; the OSCILLATORS page's relayout gives
    // the first six banners its own titles.
    const char* titles[] = { "OSC 1 TUNING",
                             "OSC 1 WAVES",
                             "OSC 2 TUNING",
                             "OSC 2 WAVES",
                             "ENV 1 TO OSC 1 PITCH",
                             "ENV 1 TO OSC 2 PITCH",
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
    // Tab 2 is the OSCILLATORS page, and selecting it runs the relayout that retitles the first
    // banners. That is why OSC 1 WAVES and others appear twice in the list: once as a new title,
    // once as built.
    Access::selectPageTab (w, 2);
    auto& headers = Access::builtSectionHeaders (w);
    ASSERT_EQ (headers.size(), std::size (titles));
    for (size_t i = 0; i < headers.size(); ++i)
    {
        EXPECT_EQ (headers[i]->title, titles[i]);
        EXPECT_EQ (headers[i]->getParentComponent(), &Access::pageContent (w));
    }
    EXPECT_EQ (Access::pageViewport (w).getViewedComponent(), &Access::pageContent (w));
}

// The first half reads settings at start-up; the second changes the colour in a running window and
// rebuilds its controls.
TEST_F (ParameterControlsWindow, LayoutColourAndSquareCentreComeFromThePreferences)
{
    {
        // The settings have to be on disk before build(), which reads them. The block ends the
        // life of this PropertiesFile before the window works with the same file.
        juce::PropertiesFile::Options options;
        options.storageFormat = juce::PropertiesFile::storeAsXML;
        juce::PropertiesFile prepared (folders.orvaneConfigFolder().getChildFile ("Orvane.settings"), options);
        prepared.setValue ("a6.oscSquareWidthCenter52", 1);
        ASSERT_TRUE (prepared.saveIfNeeded());
    }
    auto& w = build();
    EXPECT_EQ (control ("osc1.pwm").squareWidthCenter, 52.0);
    // Checked on a second, unrelated row to show that the setting is not limited to the pwm
    // control.
    EXPECT_EQ (control ("performance.detune").squareWidthCenter, 52.0);

    // The stored LAYOUT COLOR (none: CLASSIC BLUE) gives the blue look without outlines.
    const auto sendColour = [&]
    { return control ("osc2.sync").sendButton.findColour (juce::TextButton::buttonColourId); };
    EXPECT_EQ (sendColour(), juce::Colour (0xff17457d));
    EXPECT_EQ (Access::builtSectionHeaders (w).front()->bannerColour, juce::Colour (0xff17457d));
    EXPECT_FALSE (Access::builtSectionHeaders (w).front()->drawOutline);

    selectLayoutColour (4);
    Access::buildParameterControls (w);
    ASSERT_EQ (Access::parameterControls (w).size(), a6ParameterCount);
    // Id 4 shares its dark colour with id 3 in the tab colour test below. Of the three looks
    // checked here it alone draws outlines around the banners.
    EXPECT_EQ (sendColour(), juce::Colour (0xff090a0b));
    EXPECT_EQ (Access::builtSectionHeaders (w).back()->bannerColour, juce::Colour (0xff090a0b));
    EXPECT_TRUE (Access::builtSectionHeaders (w).back()->drawOutline);

    // Going back to a look without outlines shows that a rebuild also turns them off again.
    selectLayoutColour (2);
    Access::buildParameterControls (w);
    EXPECT_EQ (sendColour(), A6Palette::limitedRedButtonColour);
    EXPECT_FALSE (Access::builtSectionHeaders (w).back()->drawOutline);
}

// The wave switches show an LED in place of button text, and the saws show one mode button in
// place of their row of choices. The rows checked with EXPECT_FALSE guard against giving these
// styles to every control.
TEST_F (ParameterControlsWindow, WaveSwitchesAndSawsTakeTheirLedModes)
{
    build();
    for (const auto* id : { "osc1.sine", "osc1.triangle", "osc1.square", "osc1.filterfm", "osc2.sine", "osc2.triangle",
                            "osc2.square", "osc2.filterfm" })
    {
        auto& c = control (id);
        EXPECT_TRUE (c.ledToggleMode) << id;
        EXPECT_TRUE (c.toggleLed.isVisible()) << id;
        EXPECT_TRUE (c.toggleButton.getButtonText().isEmpty()) << id;
        EXPECT_TRUE (c.toggleLed.getImage().isValid()) << id;
    }
    EXPECT_FALSE (control ("lfo1.enable").ledToggleMode);

    for (const auto* id : { "osc1.saw", "osc2.saw" })
    {
        auto& c = control (id);
        EXPECT_TRUE (c.sawLedMode) << id;
        EXPECT_TRUE (c.sawModeButton.isVisible()) << id;
        for (auto& button : c.choiceButtons)
            EXPECT_FALSE (button.isVisible()) << id;
    }
    EXPECT_TRUE (control ("prefilter.osc1").filterPageStyle);
    EXPECT_FALSE (control ("performance.detune").filterPageStyle);
}

// The choice of lit image starts with green, takes the default colour when one is chosen, and
// gives way to an LED's own colour. Filter bypass stays orange whatever the default is.
TEST_F (ParameterControlsWindow, TheWindowLedRuleKnowsFilterBypassAndTheDefaultColour)
{
    auto& w = build();
    const auto& green = Access::layoutLedOnImage (w);
    // Image equality in JUCE compares the shared pixel data, so these checks ask for the very same
    // image and not for one that looks alike.
    EXPECT_EQ (Access::getLayoutLedOnImageForComponent (w, Access::filterFeedbackLed (w)), green);
    EXPECT_EQ (Access::getLayoutLedOnImageForComponent (w, Access::filterBypassLed (w)),
               Access::layoutOrangeLedImage (w));

    auto& defaultColour = Access::defaultLedColorChoice (w).menu;
    for (int id = 1; id <= 4; ++id)
        if (defaultColour.indexOfItemId (id) < 0)
            defaultColour.addItem ("LED " + juce::String (id), id);
    // Id 4 selects white. No notification is needed, since the rule reads the box each time it is
    // asked.
    defaultColour.setSelectedId (4, juce::dontSendNotification);
    EXPECT_EQ (Access::getLayoutLedOnImageForComponent (w, Access::filterFeedbackLed (w)),
               Access::layoutWhiteLedImage (w));
    EXPECT_EQ (Access::getLayoutLedOnImageForComponent (w, Access::filterBypassLed (w)),
               Access::layoutOrangeLedImage (w));

    // An LED's own colour wins; an invalid coloured image falls back to green.
    Access::filterFeedbackLed (w).getProperties().set (LayoutEditorStyleProperties::ledColor, "red");
    EXPECT_EQ (Access::getLayoutLedOnImageForComponent (w, Access::filterFeedbackLed (w)),
               Access::layoutRedLedImage (w));
    // An empty Image is not valid. The LED still asks for red, so only the fallback can give green
    // here.
    Access::layoutRedLedImage (w) = {};
    EXPECT_EQ (Access::getLayoutLedOnImageForComponent (w, Access::filterFeedbackLed (w)), green);
}

//==============================================================================
// The road of an edit

TEST_F (ParameterControlsWindow, AnEditIsReportedOnceAndSentOnlyWhenSendingImmediately)
{
    auto& w = build();
    auto& resonance = control ("filter1.resonance");

    setImmediateSend (true);
    // The synchronous notification runs the whole route before setValue returns, so the results
    // can be checked on the next lines without a message loop.
    resonance.slider.setValue (60.0, juce::sendNotificationSync);
    const auto raw = resonance.getCurrentRaw();
    EXPECT_EQ (sentNrpns(), (std::vector<std::pair<int, int>> { { resonance.info.nrpn, raw } }));
    EXPECT_EQ (reportedToHost, (std::vector<std::pair<juce::String, int>> { { "filter1.resonance", raw } }));
    EXPECT_TRUE (Access::programHasUnsavedEdits (w));
    EXPECT_EQ (Access::selectedParameterId (w), "filter1.resonance");

    sentToHost.clear();
    reportedToHost.clear();
    setImmediateSend (false);
    // With immediate sending off, the edit is still stored and reported to the host; only the NRPN
    // is held back.
    resonance.slider.setValue (20.0, juce::sendNotificationSync);
    EXPECT_TRUE (sentToHost.empty());
    EXPECT_EQ (reportedToHost.size(), 1u);

    // SEND sends what is stored, once, and reports nothing more.
    resonance.sendButton.onClick();
    EXPECT_EQ (sentNrpns(), (std::vector<std::pair<int, int>> { { resonance.info.nrpn, resonance.getCurrentRaw() } }));
    EXPECT_EQ (reportedToHost.size(), 1u);
}

// The flags say who is moving a control while it commits a value, and the parameter details show
// that source.
TEST_F (ParameterControlsWindow, MacroAndMorphEditsNameTheirSource)
{
    auto& w = build();
    auto& detune = control ("performance.detune");
    Access::applyingMacro (w) = true;
    detune.commitRawValue (100);
    EXPECT_EQ (Access::selectedParameterControlSource (w), Source::macro);
    // The macro flag is still on at this point, so this also shows that morph wins when both are
    // set.
    Access::applyingMorph (w) = true;
    detune.commitRawValue (200);
    EXPECT_EQ (Access::selectedParameterControlSource (w), Source::morph);
    Access::applyingMorph (w) = false;
    Access::applyingMacro (w) = false;
    detune.commitRawValue (300);
    EXPECT_EQ (Access::selectedParameterControlSource (w), Source::app);
}

// Panels set parameters by id, so these routes have to cope with values out of range and with ids
// that no row has.
TEST_F (ParameterControlsWindow, PanelRoutesClampAndAlwaysFire)
{
    auto& w = build();
    setImmediateSend (true);

    auto& trigger = control ("env1.triggermode");
    std::vector<int> seen;
    // The window's own handler is kept and called from the wrapper, so the edit still takes its
    // normal route while the test records the raw values.
    const auto previous = trigger.onValueChanged;
    trigger.onValueChanged = [&] (const A6ParameterInfo& info, int raw)
    {
        seen.push_back (raw);
        previous (info, raw);
    };
    // 99999 is stored as the row's rawMax, and the handler sees that clamped value, once.
    Access::setPanelParameterRawValue (w, "env1.triggermode", 99999);
    EXPECT_EQ (trigger.getCurrentRaw(), trigger.info.rawMax);
    EXPECT_EQ (seen, std::vector<int> { trigger.info.rawMax });
    Access::setPanelParameterRawValue (w, "no.such.row", 5);

    // A toggle set to the state it has still fires, and so sends again.
    sentToHost.clear();
    Access::setPanelToggleParameterValue (w, "osc1.sine", true);
    Access::setPanelToggleParameterValue (w, "osc1.sine", true);
    EXPECT_EQ (sentNrpns().size(), 2u);

    // It closes the mod overlay first, even for an unknown id.
    Access::toggleModOverlay (w, "OSC1 MOD1", ModOverlayPanel::TabSet::oscillatorMods);
    ASSERT_TRUE (Access::modOverlay (w).isVisible());
    // The id matches no row, so nothing is set, but the overlay opened above must be closed all
    // the same.
    Access::setPanelToggleParameterValue (w, "no.such.row", true);
    EXPECT_FALSE (Access::modOverlay (w).isVisible());

    EXPECT_EQ (Access::envelopeParameterId (w, "attacktime", 1), "env2.attacktime");
    // Index 2 is the third envelope. An index out of range, such as -1 or 7, falls back to this
    // selection, while the LFO lookup below returns an empty id for index 3.
    Access::selectedEnvelopeIndex (w) = 2;
    EXPECT_EQ (Access::envelopeParameterId (w, "attacktime", -1), "env3.attacktime");
    EXPECT_EQ (Access::envelopeParameterId (w, "attacktime", 7), "env3.attacktime");
    EXPECT_EQ (Access::lfoParameterId (w, 0, "rate"), "lfo1.rate");
    EXPECT_TRUE (Access::lfoParameterId (w, 3, "rate").isEmpty());
}

// This route sends even though immediate sending is off. Its values are clamped to the row's
// range, so 5000 becomes 4095 and -3 becomes 0.
TEST_F (ParameterControlsWindow, TheRawAndSendRouteStoresClampedSendsAlwaysAndReportsOnlyUserEdits)
{
    auto& w = build();
    setImmediateSend (false);
    auto& detune = control ("performance.detune");

    w.setPanelParameterRawValueAndSend ("performance.detune", 5000);
    EXPECT_EQ (detune.getCurrentRaw(), 4095);
    EXPECT_EQ (sentNrpns(), (std::vector<std::pair<int, int>> { { detune.info.nrpn, 4095 } }));
    EXPECT_EQ (reportedToHost, (std::vector<std::pair<juce::String, int>> { { "performance.detune", 4095 } }));
    EXPECT_TRUE (Access::programHasUnsavedEdits (w));

    w.setPanelParameterRawValueAndSend ("performance.detune", -3);
    EXPECT_EQ (detune.getCurrentRaw(), 0);

    // A host change: stored, shown and sent; not reported back, and the
    // details keep showing what they showed.
    Access::programHasUnsavedEdits (w) = false;
    const auto selected = Access::selectedParameterId (w);
    sentToHost.clear();
    reportedToHost.clear();
    {
        // The flag marks a change that came from the host. The setter restores it at the end of
        // the block, so later edits count as the user's again.
        const juce::ScopedValueSetter<bool> fromHost (w.applyingHostParameterChange, true);
        w.setPanelParameterRawValueAndSend ("filter1.resonance", 1234);
        w.setPanelParameterRawValueAndSend ("no.such.row", 1);
    }
    EXPECT_EQ (control ("filter1.resonance").getCurrentRaw(), 1234);
    EXPECT_EQ (sentNrpns(), (std::vector<std::pair<int, int>> { { control ("filter1.resonance").info.nrpn, 1234 } }));
    EXPECT_TRUE (reportedToHost.empty());
    EXPECT_EQ (Access::selectedParameterId (w), selected);
    // The flag was cleared before the block, so it was the host's change that marked the program
    // as edited.
    EXPECT_TRUE (Access::programHasUnsavedEdits (w));
}

// A tuning edit is sent at once and, when no other follows within 220 ms, once more with the same
// value.
TEST_F (ParameterControlsWindow, TheLastTuningValueIsSentOnceMore220MillisecondsLater)
{
    build();
    setImmediateSend (true);
    auto& cents = control ("osc1.cents");
    // The edits fall at 0, 50 and 100 ms, and the loop leaves the clock at 150. None of them has
    // waited 220 ms yet, so three messages are out.
    for (const auto value : { 10.0, 20.0, 30.0 })
    {
        cents.slider.setValue (value, juce::sendNotificationSync);
        clock.advanceBy (50.0);
    }
    const auto last = cents.getCurrentRaw();
    EXPECT_EQ (sentNrpns().size(), 3u);
    // Moves the clock to 370 ms, past 100 + 220 = 320. The first edit's own 220 ms would have
    // ended within this step as well, so a count of four shows that each edit replaced the wait
    // before it.
    clock.advanceBy (220.0);
    ASSERT_EQ (sentNrpns().size(), 4u);
    EXPECT_EQ (sentNrpns().back(), std::make_pair (cents.info.nrpn, last));

    // A fine edit within the 220 ms supersedes the cents re-send.
    sentToHost.clear();
    cents.slider.setValue (40.0, juce::sendNotificationSync);
    clock.advanceBy (100.0);
    auto& fine = control ("osc2.fine");
    fine.slider.setValue (-5.0, juce::sendNotificationSync);
    clock.advanceBy (400.0);
    const auto sent = sentNrpns();
    // One message for the cents edit, one for the fine edit and one re-send, which is the fine
    // value. The two rows belong to different oscillators, so the pending re-send is shared
    // between them.
    ASSERT_EQ (sent.size(), 3u);
    EXPECT_EQ (sent[2], std::make_pair (fine.info.nrpn, fine.getCurrentRaw()));

    // A load that changes the value meanwhile leaves nothing to re-send.
    sentToHost.clear();
    cents.slider.setValue (50.0, juce::sendNotificationSync);
    // Changes the stored value without sending. The re-send finds a value other than the one it
    // was meant to repeat and drops out, which leaves only the message of the edit itself.
    cents.setCurrentRawSilently (100);
    clock.advanceBy (400.0);
    EXPECT_EQ (sentNrpns().size(), 1u);
}

// The same button opens and closes the overlay, while the button of another row moves the open
// overlay to that row's tab.
TEST_F (ParameterControlsWindow, TheModButtonTogglesTheOverlayOnItsTab)
{
    auto& w = build();
    auto& overlay = Access::modOverlay (w);
    control ("prefilter.osc1").modButton.onClick();
    EXPECT_TRUE (overlay.isVisible());
    EXPECT_EQ (overlay.currentTabSet, ModOverlayPanel::TabSet::preFilterMixMods);
    EXPECT_EQ (overlay.selectedTabName, "OSC 1 LEVEL MOD");
    EXPECT_FALSE (Access::selectedHelpId (w).isEmpty());

    control ("prefilter.osc1").modButton.onClick();
    EXPECT_FALSE (overlay.isVisible());

    control ("prefilter.osc1").modButton.onClick();
    // The overlay is still open from the line above. It has to change its tabs and stay visible,
    // where a plain toggle would have closed it.
    control ("postfilter.osc1").modButton.onClick();
    EXPECT_TRUE (overlay.isVisible());
    EXPECT_EQ (overlay.currentTabSet, ModOverlayPanel::TabSet::postFilterMixMods);
    EXPECT_EQ (overlay.selectedTabName, A6ParameterDetails::getFilterPageModTabForParameter ("postfilter.osc1"));

    // Touching a parameter closes it; rows without a tab ignore their button.
    control ("performance.detune").commitRawValue (10);
    EXPECT_FALSE (overlay.isVisible());
    control ("filter1.resonance").modButton.onClick();
    EXPECT_FALSE (overlay.isVisible());

    // Opened directly, so that the close button is tested without any row's button taking part.
    overlay.setVisible (true);
    overlay.closeButton.onClick();
    EXPECT_FALSE (overlay.isVisible());
}

//==============================================================================
// Pages

TEST_F (ParameterControlsWindow, SelectingAPageClampsItsTabClosesTheOverlayAndLogsWhileLogging)
{
    auto& w = build();
    // Tab numbers are clamped to 0 and 5, so -3 selects the first tab and 9 the last.
    Access::selectPageTab (w, -3);
    EXPECT_EQ (Access::selectedPageTab (w), 0);
    EXPECT_EQ (Access::currentPage (w), 0);
    EXPECT_EQ (Access::titleLabel (w).getText(), "Alesis Andromeda Orvane - PERFORMANCE");
    Access::selectPageTab (w, 9);
    EXPECT_EQ (Access::selectedPageTab (w), 5);
    // Page and tab numbers are not the same thing: the last tab, 5, shows page 6.
    EXPECT_EQ (Access::currentPage (w), 6);

    Access::selectPageTab (w, 3);
    Access::toggleModOverlay (w, "OSC 1 LEVEL MOD", ModOverlayPanel::TabSet::preFilterMixMods);
    // Selecting the page already shown is a refresh and not a page change. It leaves the overlay
    // open and queues the filter group for later.
    Access::selectPageTab (w, 3);
    EXPECT_TRUE (Access::modOverlay (w).isVisible());
    EXPECT_TRUE (Access::deferredPanelRefreshes (w).isPending (A6DeferredRefreshGroups::filter));
    // MIX SETTINGS stays open on a Mix bank only.
    Access::library (w).selectedBankIndex = 3;
    Access::toggleMixSettingsOverlay (w);
    EXPECT_FALSE (Access::modOverlay (w).isVisible());
    // Opening MIX SETTINGS closed the mod overlay, so it is opened again on top. Both are then
    // visible when the next page is selected, and that one step has to close them.
    Access::toggleModOverlay (w, "OSC 1 LEVEL MOD", ModOverlayPanel::TabSet::preFilterMixMods);
    EXPECT_TRUE (Access::mixSettingsOverlay (w).isVisible());
    Access::selectPageTab (w, 1);
    EXPECT_FALSE (Access::modOverlay (w).isVisible());
    EXPECT_FALSE (Access::mixSettingsOverlay (w).isVisible());
    EXPECT_FALSE (Access::mixSettingsDismissOverlay (w).isVisible());

    auto& log = Access::logPane (w);
    Access::hideMonitorTool (w);
    // Emptied so that the later checks see only what the page changes below write; the last one
    // compares the whole text.
    log.clear();
    Access::selectPageTab (w, 4);
    EXPECT_TRUE (log.getText().isEmpty());
    // Logging follows the MONITOR tool, which the relayout reads.
    Access::showMonitorTool (w);
    Access::selectPageTab (w, 4);
    EXPECT_TRUE (Access::logEnabled (w).load());
    EXPECT_EQ (log.getText(), "Page changed to ENVELOPES.\n");
}

// Selecting the same page again must leave a pop-up or notice open, and selecting another must
// close it, so each round does both in that order.
TEST_F (ParameterControlsWindow, APageChangeClosesTheTriggerPopUpsAndTheNotices)
{
    auto& w = build();
    auto& trigger = Access::envelopeTriggerOverlay (w);
    auto& retrigger = Access::envelopeRetriggerOverlay (w);

    // ENVELOPES, TRIGGER: the page itself may be refreshed under it, another
    // page closes it, as it does RE-TRIGGER.
    Access::selectPageTab (w, 4);
    // The first round opens TRIGGER and leaves for tab 1; the second opens RE-TRIGGER and leaves
    // for tab 0. The flag chooses which of the two overlays is shown.
    for (auto [again, other] : { std::pair { false, 1 }, std::pair { true, 0 } })
    {
        auto& popUp = again ? retrigger : trigger;
        Access::selectPageTab (w, 4);
        Access::showEnvelopeTriggerOverlay (w, again, false);
        Access::selectPageTab (w, 4);
        EXPECT_TRUE (popUp.isVisible()) << again;
        Access::selectPageTab (w, other);
        EXPECT_FALSE (trigger.isVisible()) << again;
        EXPECT_FALSE (retrigger.isVisible()) << again;
    }

    // SEQUENCER, TRACKING and CROUTES do not stay over the next page either.
    Access::selectPageTab (w, 0);
    for (auto [button, notice] :
         { std::pair { &Access::sequencerButton (w), &Access::sequencerOverlay (w) },
           std::pair { &Access::trackingButton (w), &Access::trackingOverlay (w) },
           std::pair { &Access::croutesButton (w), &Access::croutesOverlay (w) } })
    {
        button->onClick();
        Access::selectPageTab (w, 0);
        EXPECT_TRUE (notice->isVisible()) << notice->getName();
        Access::selectPageTab (w, 3);
        EXPECT_FALSE (notice->isVisible()) << notice->getName();
        // Back to the first page, where the next round presses its button.
        Access::selectPageTab (w, 0);
    }
}

// The page, envelope and LFO rows share one base colour per theme but have two active colours, a
// darker one for the page tabs and a lighter one for the rows below.
TEST_F (ParameterControlsWindow, TabRowsTakeTheThemeColours)
{
    auto& w = build();
    // Selects the second envelope, so that its active button is not simply the first in the row.
    Access::selectedEnvelopeIndex (w) = 1;
    struct Case
    {
        int layoutColour;
        juce::uint32 pageActive, subActive, base;
    };
    const Case cases[] = { { 1, 0xff1f5a9a, 0xff5783b3, 0xff17457d },
                           { 2, 0xff9e4c68, 0xffb17086, 0xff8d2c4d },
                           { 3, 0xff202326, 0xff4b4e50, 0xff090a0b } };
    for (const auto& c : cases)
    {
        selectLayoutColour (c.layoutColour);
        Access::selectPageTab (w, 2);
        // The envelope and LFO rows are updated by calls of their own, so the new theme reaches
        // them before their colours are read.
        Access::updateEnvelopeTabButtons (w);
        Access::updateLfoTabButtons (w);
        const auto colour = [] (juce::TextButton& b)
        { return b.findColour (juce::TextButton::buttonColourId).getARGB(); };
        EXPECT_EQ (colour (Access::pageTabButtons (w)[2]), c.pageActive) << c.layoutColour;
        EXPECT_EQ (colour (Access::pageTabButtons (w)[0]), c.base) << c.layoutColour;
        EXPECT_TRUE (Access::pageTabButtons (w)[2].getToggleState());
        EXPECT_EQ (colour (Access::envelopeTabButtons (w)[1]), c.subActive) << c.layoutColour;
        EXPECT_EQ (colour (Access::envelopeTabButtons (w)[0]), c.base) << c.layoutColour;
        EXPECT_EQ (colour (Access::lfoTabButtons (w)[0]), c.subActive) << c.layoutColour;
        // Button 0 is the active one here. The fourth button still carries the active colour as
        // its colour for the on state.
        EXPECT_EQ (Access::lfoTabButtons (w)[3].findColour (juce::TextButton::buttonOnColourId).getARGB(), c.subActive);
    }
}

// Work waiting on the clock must not touch a window that has been destroyed. The test leaves a
// refresh and a tuning re-send pending, removes the window, and then lets their time pass.
TEST_F (ParameterControlsWindow, DeferredRefreshesOfAClosedWindowRunNothing)
{
    auto& w = build();
    // Created after the window is built, so an assertion during construction is not counted.
    AssertionWatch watch;
    Access::scheduleDeferredOscWavePanelRefresh (w);
    Access::scheduleDeferredEnvelopePanelRefresh (w);
    Access::selectPageTab (w, 2);
    clock.advanceBy (10.0);
    EXPECT_FALSE (Access::deferredPanelRefreshes (w).isPending (A6DeferredRefreshGroups::envelope));
    // This refresh still has to be waiting at 10 ms, or nothing of the panels would be left to run
    // after the window has gone.
    EXPECT_TRUE (Access::deferredPanelRefreshes (w).isPending (A6DeferredRefreshGroups::oscillatorWaves));

    // Also the tuning re-send: the window is gone before either runs.
    setImmediateSend (true);
    control ("osc1.fine").slider.setValue (12.0, juce::sendNotificationSync);
    // From here on the reference w and the controls refer to a destroyed window. Only the watch
    // and the clock may be used.
    window.reset();
    clock.advanceBy (1000.0);
    EXPECT_FALSE (watch.fired());
}

// One incoming NRPN carries an amount for several modulation targets, and the value held by the
// assign control decides which rows receive it.
TEST_F (ParameterControlsWindow, TheOsc2ToOsc1SoftAmountReachesTheTargetsTheAssignControlHolds)
{
    auto& w = build();
    auto& link = Access::midiLink (w);
    // Incoming values wait in an array indexed like the parameter table, so the id is turned into
    // its index first.
    const auto pending = [&] (const char* id)
    { return link.pendingIncomingRawValues[(size_t) findA6ParameterIndexById (id)].load(); };

    // 513 is LIN FM alone; then 3584 and above is all three.
    for (const auto& [assign, expFmExpected] : { std::pair { 513, false }, std::pair { 4095, true } })
    {
        // Set to -1, which is not the value sent below, so that the second round cannot pass on
        // what the first one left.
        for (const auto* id : { "osc2toosc1.linfm", "osc2toosc1.expfm" })
            link.pendingIncomingRawValues[(size_t) findA6ParameterIndexById (id)] = -1;
        // Stored silently, so setting up the assignment causes no traffic of its own.
        control ("osc2toosc1.assign").setCurrentRawSilently (assign);
        // An NRPN takes four controller messages, and their order matters: 99 and 98 select the
        // number, then 6 and 38 carry the value. Both are split into seven-bit halves, so 1932
        // goes as 15 and 12, and 2000 as 15 and 80.
        for (const auto& [controller, value] : { std::pair { 99, 1932 >> 7 }, std::pair { 98, 1932 & 127 },
                                                 std::pair { 6, 2000 >> 7 }, std::pair { 38, 2000 & 127 } })
            w.handleHostMidiMessage (juce::MidiMessage::controllerEvent (1, controller, value));

        EXPECT_EQ (pending ("osc2toosc1.linfm"), 2000) << assign;
        // With 513 the value must not reach this row, which then still holds -1. With 4095 it has
        // to arrive here as well.
        EXPECT_EQ (pending ("osc2toosc1.expfm") == 2000, expFmExpected) << assign;
    }
}
