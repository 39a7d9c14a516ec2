/*
 * Checks what a freshly built main window shows, stores and sends. A test writes the settings it
 * needs, builds a window that starts from them, and looks inside through MainComponentTestAccess,
 * so prepareSettings has to come before build. Delays run on the fixture's simulated clock, which
 * moves only when a test advances it. Outgoing messages gather in sentToHost, which is cleared
 * just before a gesture is measured.
 */
#include "MainComponentTestAccess.h"
#include "MainWindowFixture.h"
#include "SentNrpns.h"

#include "data/effects/A6EffectValueText.h"
#include "data/params/A6PanelValueRules.h"
#include "data/util/A6Preferences.h"

#include <gtest/gtest.h>

#include <map>

// The last steps of construction and what they leave: the start page's
// selection, the stored theme on everything, immediate SEND, the ports
// reopened a second after start; the hover help of A6 HARDWARE SETUP, the
// re-send buttons, the LED images and the relayout's refreshes.

namespace
{
using Access = MainComponentTestAccess;
namespace Keys = A6Preferences::Keys;

struct StartupCompletionTest : MainWindowFixture
{
    // PropertiesFile loads an existing file when it is constructed, so a second call in one test
    // replaces the keys it names and keeps the others. ASSERT_TRUE returns from this helper only,
    // not from the test that called it.
    void prepareSettings (const std::map<juce::String, juce::var>& values)
    {
        juce::PropertiesFile::Options options;
        options.storageFormat = juce::PropertiesFile::storeAsXML;
        juce::PropertiesFile prepared (folders.orvaneConfigFolder().getChildFile ("Orvane.settings"), options);
        for (const auto& [key, value] : values)
            prepared.setValue (key, value);
        ASSERT_TRUE (prepared.save());
    }

    void TearDown() override
    {
        // The window is null after a test has reset it, and off the desktop unless the test put it
        // there. The native window goes before the base class tears down.
        if (window != nullptr && window->isOnDesktop())
            window->removeFromDesktop();
        MainWindowFixture::TearDown();
    }

    static juce::Colour buttonColour (juce::Component& button)
    {
        // findColour falls back to the look-and-feel when the button has no colour of its own, so
        // this is the colour in effect.
        return button.findColour (juce::TextButton::buttonColourId);
    }
};
} // namespace

TEST_F (StartupCompletionTest, TheStartPageSelectsItsDefaultParameter)
{
    // Page 5 is not in the table because its selection is checked below through the details text.
    const std::pair<int, const char*> cases[] {
        { 6, "performance.tempo" }, { 1, "lfo1.rate" },        { 2, "osc1.semitone" },
        { 3, "filter1.frequency" }, { 4, "env1.decay1time" },
    };
    for (const auto& [defaultPage, expected] : cases)
    {
        prepareSettings ({ { Keys::defaultPage, defaultPage } });
        auto& w = build();
        EXPECT_EQ (Access::selectedParameterId (w), juce::String (expected)) << defaultPage;
        // The old window goes before the next settings are written, so the two never work on the
        // settings file together.
        window.reset();
    }

    // EFFECTS shows the voice level as the knob holds it: 50 of 100 is
    // 2047.5, rounded away from zero.
    prepareSettings ({ { Keys::defaultPage, 5 } });
    auto& w = build();
    const auto atStart = Access::parameterDetailsDisplay (w).getText();
    EXPECT_TRUE (atStart.contains ("VOICE MIX LEVEL")) << atStart;
    EXPECT_TRUE (atStart.contains ("RAW VALUE: 4095")) << atStart;
    Access::voiceLevel (w).knob.setHeldRaw (A6EffectValueText::effectAmountToRaw (50.0, false));
    // Selecting again rewrites the details from the knob's held value. Half of 4095 is 2047.5;
    // cutting off the fraction would show 2047.
    Access::selectDefaultParameterForCurrentPage (w);
    const auto details = Access::parameterDetailsDisplay (w).getText();
    EXPECT_TRUE (details.contains ("VOICE MIX LEVEL")) << details;
    EXPECT_TRUE (details.contains ("2048")) << details;
}

TEST_F (StartupCompletionTest, AStoredThemeImmediateSendAndAnIdleHandOffAreThereAtStart)
{
    prepareSettings ({ { Keys::layoutColor, 2 } });
    auto& w = build();

    // The colour belonging to stored choice 2. The buttons and the badge below come from different
    // sections, so a section left out of the styling at start shows up.
    const juce::Colour red (0xff8d2c4d);
    EXPECT_EQ (buttonColour (Access::parameterHelpExpandButton (w)), red);
    EXPECT_EQ (buttonColour (Access::parameterHelpCloseButton (w)), red);
    EXPECT_EQ (buttonColour (Access::programGroupButtons (w)[3]), red);
    EXPECT_EQ (buttonColour (Access::bankLeftButton (w)), red);
    EXPECT_EQ (Access::bankBadge (w).badgeColour, red);

    // The keys wear their panel looks from construction on.
    using KeyStyle = A6PanelButtonLookAndFeel::KeyStyle;
    // The array is indexed by KeyStyle. Comparing addresses shows that a button uses this very
    // object, not just one that looks the same.
    const auto& looks = Access::panelButtonLookAndFeels (w);
    EXPECT_EQ (&Access::bankLeftButton (w).getLookAndFeel(), looks[(size_t) KeyStyle::largeBlack].get());
    EXPECT_EQ (&Access::programGroupButtons (w)[0].getLookAndFeel(), looks[(size_t) KeyStyle::largeGrey].get());

    // Nothing was stored for this toggle, so it is on by default. The tooltips below go with
    // immediate sending, hence the stop here if it is off.
    ASSERT_TRUE (Access::sendImmediatelyToggle (w).getToggleState());
    for (auto& control : Access::parameterControls (w))
        EXPECT_EQ (control->sendButton.getTooltip(), "Re-send this parameter's current value to the A6.")
            << control->info.id;

    // -1 marks a slot with no value waiting; 0 could not, being a valid raw value.
    for (const auto& value : Access::midiLink (w).pendingIncomingRawValues)
        EXPECT_EQ (value.load(), -1);
    EXPECT_EQ (w.getWidth(), MainComponent::designWidth);
    EXPECT_EQ (w.getHeight(), MainComponent::designHeight);
}

TEST_F (StartupCompletionTest, TheStandaloneReopensItsSavedPortsOneSecondAfterStart)
{
    addSynthPorts();
    prepareSettings ({ { Keys::a6InputIdentifier, synthInputId },
                       { Keys::a6InputName, synthInputName },
                       { Keys::a6OutputIdentifier, synthOutputId },
                       { Keys::a6OutputName, synthOutputName } });
    // The second argument selects the standalone; the plug-in test below passes false.
    auto& w = build (true, true);
    // The simulated clock makes the limit exact: nothing is listed or open at 999 ms, and both
    // ports are open at 1000 ms.
    clock.advanceBy (999);
    EXPECT_EQ (Access::midiInput (w).menu.getNumItems(), 0);
    EXPECT_FALSE (Access::a6OutputOpen (w));
    clock.advanceBy (1);
    EXPECT_TRUE (Access::a6InputOpen (w));
    EXPECT_TRUE (Access::a6OutputOpen (w));

    // A window that closes first leaves the scan nothing to run on.
    window.reset();
    build (true, true);
    window.reset();
    // Nothing is asserted after this: the step runs whatever is still due, and a callback that
    // kept the destroyed window would touch freed memory.
    clock.advanceBy (1000);
}

TEST_F (StartupCompletionTest, ThePluginWithMonitorHiddenLogsNoPluginModeLine)
{
    keepStartLog = true;
    // Only the bottom choice differs between the two windows: 7 leaves MONITOR hidden, 2 shows it.
    prepareSettings ({ { Keys::defaultSidebarTop, 1 }, { Keys::defaultSidebarBottom, 7 } });
    auto& hidden = build (true, false);
    ASSERT_FALSE (Access::logEnabled (hidden).load());
    EXPECT_FALSE (Access::logPane (hidden).getText().contains ("Plugin mode"));

    // With MONITOR shown the plug-in says how to reach the hardware ports.
    window.reset();
    prepareSettings ({ { Keys::defaultSidebarTop, 1 }, { Keys::defaultSidebarBottom, 2 } });
    auto& shown = build (true, false);
    EXPECT_TRUE (Access::logPane (shown).getText().contains (
        "Plugin mode: direct hardware MIDI ports are available as a manual fallback."));
}

TEST_F (StartupCompletionTest, HoveringTheHardwareSetupItemsShowsTheirHelp)
{
    auto& w = build();
    // The button counts as showing only inside a visible window with a native peer, and the
    // pointer event below is delivered through that peer.
    w.addToDesktop (0);
    w.setVisible (true);
    Access::handleTopBarMenuButtonClicked (w, 0);
    const auto resting = Access::a6HoverInfo (w).getText();

    // A real pointer move over BANK SYNC: only a listener hears it.
    auto& bankSync = Access::bankSyncButton (w);
    ASSERT_TRUE (bankSync.isShowing());
    auto* peer = w.getPeer();
    ASSERT_NE (peer, nullptr);
    // The peer takes positions relative to the window, so the button's centre is converted from
    // its own coordinates.
    const auto at = w.getLocalPoint (&bankSync, bankSync.getLocalBounds().getCentre()).toFloat();
    peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, at, juce::ModifierKeys(), 1.0f, 0.0f,
                            juce::Time::currentTimeMillis());
    EXPECT_NE (Access::a6HoverInfo (w).getText(), resting);
    EXPECT_TRUE (Access::a6HoverInfo (w).getText().containsIgnoreCase ("BANK SYNC"));
}

TEST_F (StartupCompletionTest, TheOscillatorResendButtonsSendWhatThePageShows)
{
    auto& w = build();
    auto& buttons = Access::oscResendButtons (w);
    EXPECT_EQ (buttons[0].getTooltip(), "Re-send OSC 1 Semitone to the A6.");
    EXPECT_EQ (buttons[2].getTooltip(), "Re-send OSC 1 Waves controls to the A6.");

    // The list is both the content and the order expected of the waves button. Values are read
    // before the click, and comparing whole vectors also catches an extra message.
    std::vector<std::pair<int, int>> expected;
    for (const auto* id :
         { "osc1.square", "osc1.pwm", "osc1.env1level", "osc1.filterfm", "osc1.saw", "osc1.triangle", "osc1.sine" })
    {
        auto* control = Access::findControlById (w, id);
        ASSERT_NE (control, nullptr) << id;
        expected.emplace_back (control->info.nrpn, control->getCurrentRaw());
    }
    sentToHost.clear();
    buttons[2].onClick();
    EXPECT_EQ (SentNrpns::in (sentToHost), expected);

    auto* semitone = Access::findControlById (w, "osc1.semitone");
    ASSERT_NE (semitone, nullptr);
    sentToHost.clear();
    buttons[0].onClick();
    EXPECT_EQ (SentNrpns::in (sentToHost),
               (std::vector<std::pair<int, int>> { { semitone->info.nrpn, semitone->getCurrentRaw() } }));
    // Re-sending also makes the parameter the selected one.
    EXPECT_EQ (Access::selectedParameterId (w), "osc1.semitone");
}

TEST_F (StartupCompletionTest, DefaultLedColorRedrawsEveryLedAtOnce)
{
    auto& w = build();
    auto& box = Access::defaultLedColorChoice (w).menu;
    // An id past the list (a newer settings file) reads as the last colour.
    box.addItem ("NEWER", 5);
    // The monitor LED has to be lit, since an unlit one would show the same image under any
    // colour.
    Access::midiInMonitorButton (w).setToggleState (true, juce::dontSendNotification);
    Access::midiInMonitorButton (w).onClick();

    // Id 0 means nothing is selected in the menu and reads as green, like id 1.
    const std::pair<int, const char*> cases[] {
        { 0, "green" }, { 1, "green" }, { 2, "orange" }, { 3, "red" }, { 4, "white" }, { 5, "white" },
    };
    for (const auto& [id, colour] : cases)
    {
        box.setSelectedId (id, juce::dontSendNotification);
        Access::handleDefaultLedColorChanged (w);
        const auto& image = juce::String (colour) == "green"    ? Access::layoutLedOnImage (w)
                            : juce::String (colour) == "orange" ? Access::layoutOrangeLedImage (w)
                            : juce::String (colour) == "red"    ? Access::layoutRedLedImage (w)
                                                                : Access::layoutWhiteLedImage (w);
        EXPECT_EQ (Access::osc1WavesPanel (w).defaultLayoutLedColor, colour) << id;
        // Two juce::Image objects are equal when they share the same pixel data, so the LED must
        // hold the window's own image.
        EXPECT_EQ (Access::midiInMonitorLed (w).getImage(), image) << id;
        for (auto& control : Access::parameterControls (w))
            EXPECT_EQ (control->defaultLedColour, colour) << id << " " << control->info.id;
    }
}

TEST_F (StartupCompletionTest, ARelayoutShowsTheStoredFilterModulation)
{
    prepareSettings ({ { Keys::defaultPage, 3 } });
    auto& w = build();
    // This first relayout fixes the unlit image to compare with, so the later change can only come
    // from the stored flag.
    w.resized();
    const auto tab = A6ModRouting::getTabIndex ("FILTER 1 MOD 2");
    ASSERT_GE (tab, 0);
    auto& led = Access::filterModLeds (w)[(size_t) A6PanelValueRules::getFilterModLedIndex ("FILTER 1 MOD 2")];
    const auto unlit = led.getImage();

    // Written straight into the overlay's store, past the code that handles a user's edit. The LED
    // therefore stays as it was until the relayout reads the flag.
    Access::modOverlay (w).tabEnabled[(size_t) tab] = true;
    EXPECT_EQ (led.getImage(), unlit);
    w.resized();
    EXPECT_NE (led.getImage(), unlit);
}
