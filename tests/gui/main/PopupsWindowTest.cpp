/*
 * Works the popups through clicks, mouse presses and a hand-moved clock, then checks sent bytes,
 * the cached Mix, visibility, bounds and colours. The row edit test starts from
 * buildWithMixOpen(), which gives the fake synth a known Mix and lets the window read it, so the
 * window's copy and the synth's copy can be compared after each round of edits. The other tests
 * need only a built window and reach its parts through the access class. Several checks are tables
 * of a name and a function, run in a loop with a scoped trace so that a failure names its entry.
 */
#include "A6MixPayloadBuilder.h"
#include "MainComponentTestAccess.h"
#include "MainWindowFixture.h"
#include "MouseEvents.h"

#include "data/menus/A6MenuTexts.h"

// The popups the window sets up over its pages, as the user reaches them: the
// mix settings overlay and its notices, the credits card, and the GENERATION
// menu's own controls with their colours under a theme change.

namespace
{
using Access = MainComponentTestAccess;
using PopupBytes = std::vector<uint8_t>;

const PopupBytes popupMixReadRequest { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x07, 0x00, 0xF7 };

// Builds the message expected for one channel edit. The channel is a zero-based index multiplied
// by 8: index 2 gives 16 and index 10 gives 80. SysEx data bytes stop at 127, so index 15 (120)
// still fits, and value must stay below 128 as well.
PopupBytes popupMixEdit (int parameter, int channel, int value)
{
    return { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x0E, 0x01, (uint8_t) parameter, (uint8_t) (channel * 8), 0x00,
             (uint8_t) value, 0xF7 };
}

// A click on a button as its own mouse handling makes it: the state
// toggles first when the button toggles on click.
void clickPopupButton (juce::Button& button)
{
    // The state is changed quietly, because a notified change would run the click handler too and
    // one click would count twice.
    if (button.getClickingTogglesState())
        button.setToggleState (! button.getToggleState(), juce::dontSendNotification);
    // Calling an empty std::function throws, so a button without a handler is passed over.
    if (button.onClick)
        button.onClick();
}

struct PopupsWindowTest : MainWindowFixture
{
    // A Mix slot selected, the synth on fake ports holding a known current
    // Mix, and MIX SETTINGS opened with its read answered.
    MainComponent& buildWithMixOpen()
    {
        auto& w = build();
        w.setSize (MainComponent::designWidth, MainComponent::designHeight);
        // The order counts here: the Mix bank and slot are chosen, the synth is given its Mix and
        // the ports are opened before the button is clicked, because the click starts the read
        // that needs them.
        Access::library (w).selectedBankIndex = 3;
        Access::library (w).setSelectedProgramSlot (12);
        synth().setCurrentMix (mix.defaultChannels().payload());
        addSynthPorts();
        EXPECT_TRUE (Access::openA6Ports (w, synthInputId, synthOutputId));
        clickPopupButton (Access::mixSettingsButton (w));
        // Moves the clock far enough for the read to be answered. The check on dataAvailable shows
        // that the Mix did arrive.
        clock.advanceBy (1000);
        EXPECT_TRUE (Access::mixSettingsOverlay (w).dataAvailable);
        // Drops the traffic of the opening, so a test counts only the messages of its own edits.
        midiDevices.clearSentMessages();
        return w;
    }

    // Copies the raw bytes without emptying the record. An index such as sentBytes()[1] therefore
    // counts from the last clearSentMessages().
    std::vector<PopupBytes> sentBytes() const
    {
        std::vector<PopupBytes> bytes;
        for (const auto& message : midiDevices.getSentMessages())
            bytes.push_back (message.bytes);
        return bytes;
    }

    A6MixPayloadBuilder mix;
};

juce::Colour buttonColour (const juce::Component& button)
{
    return button.findColour (juce::TextButton::buttonColourId);
}
} // namespace

//==============================================================================
// Each edit of a row reaches the synth as its Mix channel edit and lands in the
// window's copy of the Mix, on both pages of the overlay.
TEST_F (PopupsWindowTest, EveryRowEditOfTheShownMixOverlayReachesTheSynthAndTheCachedMix)
{
    auto& w = buildWithMixOpen();
    auto& overlay = Access::mixSettingsOverlay (w);
    ASSERT_TRUE (overlay.isVisible());
    EXPECT_EQ (overlay.getParentComponent(), &w);

    // One row edit: the action, the parameter and value expected in the message, and the byte
    // inside the channel's block of the cached Mix with the content it must then have.
    struct Edit
    {
        const char* name;
        std::function<void (MixSettingsOverlayPanel::ChannelRow&)> make;
        int parameter, value, cacheByte, cached;
    };
    const auto choose = [] (juce::ComboBox& box, int id) { box.setSelectedId (id, juce::sendNotificationSync); };
    // Menu ids are one above the value sent, since a combo box keeps id 0 for no selection: id 37
    // sends 36 and id 101 sends 100. The parameter number says nothing about the place in the
    // cache: KBD LOW goes out as parameter 8 and is stored at byte 43.
    const Edit edits[] = {
        { "KBD LOW", [&] (auto& row) { choose (row.lowKeyBox, 37); }, 8, 36, 43, 36 },
        { "KBD HIGH", [&] (auto& row) { choose (row.highKeyBox, 101); }, 7, 100, 44, 100 },
        { "MIDI CHANNEL", [&] (auto& row) { choose (row.midiChannelBox, 10); }, 18, 9, 48, 9 },
        { "OUTPUT", [&] (auto& row) { choose (row.outputBox, 3); }, 14, 2, 45, 2 },
        { "ENABLE", [] (auto& row) { clickPopupButton (row.enableButton); }, 30, 1, 40, 1 },
    };

    for (const auto page : { 0, 8 })
    {
        // The second pass turns the page instead of picking another row. The same row object 2
        // then stands for channel index 10 and no longer for index 2, so an edit that ignored the
        // page would reach the wrong channel.
        if (page == 8)
            clickPopupButton (overlay.channelPageButton);
        const auto row = 2;
        const auto channel = page + row;
        for (const auto& edit : edits)
        {
            SCOPED_TRACE (juce::String (edit.name) + " on channel " + juce::String (channel + 1));
            // Cleared before each edit, so front() is the message of this edit and one message is
            // left when the loop ends.
            midiDevices.clearSentMessages();
            edit.make (*overlay.rows[(size_t) row]);
            ASSERT_FALSE (sentBytes().empty());
            EXPECT_EQ (sentBytes().front(), popupMixEdit (edit.parameter, channel, edit.value));
            // A channel takes 48 bytes of the payload, so KBD LOW of channel index 10 is found at
            // 10 x 48 + 43 = 523.
            EXPECT_EQ (Access::currentMixPayload (w)[(size_t) (channel * 48 + edit.cacheByte)], edit.cached);
        }
        // The switch edit is read back once, 350 ms later.
        clock.advanceBy (349);
        // Up to the last millisecond before the read-back, only the ENABLE edit is on record.
        EXPECT_EQ (sentBytes().size(), 1u);
        clock.advanceBy (1);
        ASSERT_EQ (sentBytes().size(), 2u);
        EXPECT_EQ (sentBytes()[1], popupMixReadRequest);
        // Gives the answer time to arrive before USE KEYS is clicked, so the reply and the next
        // edit do not overlap.
        clock.advanceBy (1000);

        // USE KEYS: the control page first, the switch 120 ms later.
        midiDevices.clearSentMessages();
        clickPopupButton (overlay.rows[(size_t) row]->useKeysButton);
        ASSERT_EQ (sentBytes().size(), 1u);
        EXPECT_EQ (sentBytes()[0], popupMixEdit (21, channel, 1));
        clock.advanceBy (120);
        ASSERT_EQ (sentBytes().size(), 2u);
        EXPECT_EQ (sentBytes()[1], popupMixEdit (29, channel, 1));
        // The switch is held in the top bit of byte 33, so the other bits are masked off. For
        // channel index 2 that byte is 2 x 48 + 33 = 129.
        EXPECT_NE (Access::currentMixPayload (w)[(size_t) (channel * 48 + 33)] & 0x80, 0);
        clock.advanceBy (1000);
        // The synth holds what was sent: the read-back kept every edit.
        for (const auto& edit : edits)
            EXPECT_EQ (synth().getCurrentMix()[(size_t) (channel * 48 + edit.cacheByte)], edit.cached) << edit.name;
        // Compares the complete payload, so a byte of another field or channel that changed in
        // only one of the two copies shows up as well.
        EXPECT_EQ (Access::currentMixPayload (w), synth().getCurrentMix());
    }
}

TEST_F (PopupsWindowTest, EveryWayOutOfTheMixSettingsGroupClosesAllOfIt)
{
    auto& w = build();
    w.setSize (MainComponent::designWidth, MainComponent::designHeight);
    // MIX SETTINGS stays open on a Mix bank only.
    Access::library (w).selectedBankIndex = 3;
    auto& overlay = Access::mixSettingsOverlay (w);
    auto& dismiss = Access::mixSettingsDismissOverlay (w);
    // The table of exits below picks notices by position, so this order must match its names: 0 is
    // SEQUENCER, 1 is TRACKING and 2 is CROUTES.
    const std::array<ConstructionOverlayPanel*, 3> notices { &Access::sequencerOverlay (w),
                                                             &Access::trackingOverlay (w),
                                                             &Access::croutesOverlay (w) };

    // The actions capture by reference and run later, inside the loop, after the group has been
    // opened again for that pass.
    const std::pair<const char*, std::function<void()>> exits[] = {
        { "a click outside the overlay", [&] { dismiss.mouseDown (pressOn (dismiss, juce::ModifierKeys::leftButtonModifier)); } },
        { "its CLOSE", [&] { clickPopupButton (overlay.closeButton); } },
        { "SEQUENCER's CLOSE", [&] { clickPopupButton (notices[0]->closeButton); } },
        { "TRACKING's CLOSE", [&] { clickPopupButton (notices[1]->closeButton); } },
        { "CROUTES' CLOSE", [&] { clickPopupButton (notices[2]->closeButton); } },
    };
    for (const auto& [name, close] : exits)
    {
        SCOPED_TRACE (name);
        // The previous pass closed the overlay, so each pass opens it anew. If an exit left it
        // open, the next pass would start from the wrong state.
        clickPopupButton (Access::mixSettingsButton (w));
        ASSERT_TRUE (overlay.isVisible());
        EXPECT_TRUE (dismiss.isVisible());
        // The dismiss layer has to fill the window, or a click on an uncovered part would not
        // close the group.
        EXPECT_EQ (dismiss.getBounds(), w.getLocalBounds());
        // The notices are shown directly, so each exit has the complete group to close and not
        // just the notice its button belongs to.
        for (auto* notice : notices)
            notice->setVisible (true);

        close();
        EXPECT_FALSE (overlay.isVisible());
        EXPECT_FALSE (dismiss.isVisible());
        // The layer gives up its area as well as its visibility, so its old bounds do not linger
        // after closing.
        EXPECT_TRUE (dismiss.getBounds().isEmpty());
        for (auto* notice : notices)
            EXPECT_FALSE (notice->isVisible());
    }
}

TEST_F (PopupsWindowTest, TheLogoOpensTheCreditsAboveEverythingAndAClickAroundThemClosesThem)
{
    auto& w = build();
    w.setSize (MainComponent::designWidth, MainComponent::designHeight);
    auto& card = Access::creditsPanel (w);
    auto& around = Access::creditsDismissOverlay (w);
    EXPECT_EQ (card.getParentComponent(), &w);
    EXPECT_FALSE (card.isVisible());
    EXPECT_EQ (card.creditsTitle, "Orvane v0.11.0");

    // The window hears the logo's press as its listener.
    w.mouseDown (pressOn (Access::topLogo (w), juce::ModifierKeys::leftButtonModifier));
    EXPECT_TRUE (card.isVisible());
    EXPECT_TRUE (around.isVisible());
    EXPECT_EQ (around.getBounds(), w.getLocalBounds());
    // JUCE paints children in index order, the last one on top. The card must come last with the
    // dismiss layer right below it: the other way round, the layer would cover the card and take
    // the clicks meant for it.
    const auto count = w.getNumChildComponents();
    EXPECT_EQ (w.getIndexOfChildComponent (&card), count - 1);
    EXPECT_EQ (w.getIndexOfChildComponent (&around), count - 2);

    around.mouseDown (pressOn (around, juce::ModifierKeys::leftButtonModifier));
    // The stored flag must fall together with the two components, or the window would still count
    // the credits as open.
    EXPECT_FALSE (Access::creditsVisible (w));
    EXPECT_FALSE (card.isVisible());
    EXPECT_FALSE (around.isVisible());
    EXPECT_TRUE (card.getBounds().isEmpty());
}

TEST_F (PopupsWindowTest, TheHelpPanesButtonsTakeTheTopBarLook)
{
    auto& w = buildStill();
    auto& expand = Access::parameterHelpExpandButton (w);
    auto& close = Access::parameterHelpCloseButton (w);
    // Compares addresses, so the buttons must share the window's own look object and not merely
    // have one of the same kind.
    EXPECT_EQ (&expand.getLookAndFeel(), &Access::topBarButtonLookAndFeel (w));
    EXPECT_EQ (&close.getLookAndFeel(), &Access::topBarButtonLookAndFeel (w));
    EXPECT_EQ (close.getButtonText(), "CLOSE");
    EXPECT_EQ (close.findColour (juce::TextButton::textColourOffId), juce::Colours::white);
    EXPECT_EQ (close.findColour (juce::TextButton::textColourOnId), juce::Colours::white);
    // The start applies the stored theme to them as to the other accent keys.
    EXPECT_EQ (close.findColour (juce::TextButton::buttonOnColourId), Access::palette (w).a6PanelBlueActive);
    // A component has to let go of its LookAndFeel before that object is destroyed. Both buttons
    // must therefore be in the window's detach list; their position in it is not checked.
    const auto detached = Access::lookAndFeelDetachOrder (w);
    for (auto* button : { &expand, &close })
        EXPECT_NE (std::find (detached.begin(), detached.end(), button), detached.end());
}

//==============================================================================
TEST_F (PopupsWindowTest, GenerationShowsItsHelpCaptionsAndOptionsAndTheOptionsToggle)
{
    auto& w = buildStill();
    EXPECT_EQ (Access::generationInfoDisplay (w).getText(),
               A6MenuTexts::restingText (A6MenuTexts::Menu::generation));
    auto& labels = Access::generationOptionLabels (w);
    const std::pair<juce::Label*, const char*> captions[] = {
        { &labels[0], "RANDOMIZE" }, { &labels[1], "VOICE MODE" },
        { &labels[2], "SAFE" },      { &Access::generationRangeLabel (w), "EXPERIMENTAL" },
        { &Access::feedbackTitleLabel (w), "FEEDBACK" }, { &Access::feedbackReasonLabel (w), "BAD WHY" },
    };
    // The captions carry their texts while still hidden, so the menu need not be opened to check
    // them.
    for (const auto& [label, text] : captions)
    {
        EXPECT_EQ (label->getText(), text);
        EXPECT_FALSE (label->isVisible());
    }

    auto& analog = Access::generationAnalogDistortionButton (w);
    auto& digital = Access::generationDigitalEffectsButton (w);
    auto& mono = Access::generationForceMonoButton (w);
    auto& poly = Access::generationForcePolyButton (w);
    const auto& palette = Access::palette (w);
    // Which of ANALOG DIST, DIGITAL FX, MONO and POLY are lit, by their looks.
    const auto lit = [&]
    {
        std::vector<bool> states;
        for (auto* button : { &analog, &digital, &mono, &poly })
        {
            const auto on = button->getToggleState();
            EXPECT_EQ (buttonColour (*button), on ? palette.a6TopBarButtonActive : palette.a6TopBarButton)
                << button->getButtonText();
            // The alpha is kept in eight bits.
            EXPECT_NEAR (button->getAlpha(), on ? 1.0f : 0.72f, 0.005f) << button->getButtonText();
            states.push_back (on);
        }
        return states;
    };
    EXPECT_EQ (analog.getButtonText(), "ANALOG DIST");
    EXPECT_EQ (digital.getButtonText(), "DIGITAL FX");
    EXPECT_EQ (mono.getButtonText(), "MONO");
    EXPECT_EQ (poly.getButtonText(), "POLY");
    // At the start both effect kinds are allowed and no voice mode is forced.
    EXPECT_EQ (lit(), (std::vector<bool> { true, true, false, false }));

    // MONO sets the preference to 1, and a second click takes it back to 0, which forces neither
    // mode. The third click lights MONO again so that POLY has something to displace: the
    // preference goes to 2 and lit() then finds MONO dark.
    clickPopupButton (mono);
    EXPECT_EQ (Access::generationVoiceModePreference (w), 1);
    clickPopupButton (mono);
    EXPECT_EQ (Access::generationVoiceModePreference (w), 0);
    clickPopupButton (mono);
    clickPopupButton (poly);
    EXPECT_EQ (Access::generationVoiceModePreference (w), 2);
    EXPECT_EQ (lit(), (std::vector<bool> { true, true, false, true }));

    clickPopupButton (analog);
    EXPECT_FALSE (Access::generationAnalogDistortionAllowed (w));
    clickPopupButton (digital);
    EXPECT_FALSE (Access::generationDigitalEffectsAllowed (w));
    // Turning both effect kinds off leaves the voice mode as it was, with POLY still lit.
    EXPECT_EQ (lit(), (std::vector<bool> { false, false, false, true }));

    // GEN RANGE snaps near the quarter stops; elsewhere it stays.
    auto& slider = Access::generationRangeSlider (w);
    EXPECT_EQ (slider.getValue(), 0.0);
    EXPECT_EQ (slider.getTextBoxPosition(), juce::Slider::NoTextBox);
    // 49 is one away from the stop at 50, so it is pulled there, the slider is moved along and the
    // amount becomes 50 / 100 = 0.50. 47 is three away and stays, giving 0.47.
    slider.setValue (49.0, juce::sendNotificationSync);
    EXPECT_DOUBLE_EQ (Access::generationExperimentalAmount (w), 0.50);
    EXPECT_EQ (slider.getValue(), 50.0);
    slider.setValue (47.0, juce::sendNotificationSync);
    EXPECT_DOUBLE_EQ (Access::generationExperimentalAmount (w), 0.47);
    EXPECT_EQ (slider.getValue(), 47.0);

    EXPECT_EQ (Access::generationStatusLabel (w).getText(), "READY");
    EXPECT_FALSE (Access::generationStatusLabel (w).isVisible());
}

// A theme change paints the switches and the menu buttons as they stand, not
// in the theme's accent.
TEST_F (PopupsWindowTest, AThemeChangeLeavesSwitchesAndMenuButtonsShowingTheirStates)
{
    auto& w = buildStill();
    const auto& palette = Access::palette (w);
    auto& layoutColor = Access::layoutColorChoice (w).menu;
    auto& unsavedWarnings = Access::unsavedWarningsSetting (w).button;
    auto& autoSaveTools = Access::autoSaveToolsSetting (w).button;
    const auto expectStates = [&]
    {
        // The first four expected states are the ones a new window starts with. The last two are
        // read from the buttons themselves, so for those only the match between state and colour
        // is tested.
        const std::pair<juce::TextButton*, bool> switches[] = {
            { &Access::generationAnalogDistortionButton (w), true }, { &Access::generationDigitalEffectsButton (w), true },
            { &Access::generationForceMonoButton (w), false },        { &Access::generationForcePolyButton (w), false },
            { &unsavedWarnings, unsavedWarnings.getToggleState() },   { &autoSaveTools, autoSaveTools.getToggleState() },
        };
        for (const auto& [button, on] : switches)
        {
            EXPECT_EQ (button->getToggleState(), on) << button->getButtonText();
            EXPECT_EQ (buttonColour (*button), on ? palette.a6TopBarButtonActive : palette.a6TopBarButton)
                << button->getButtonText();
        }
        for (auto& menu : Access::topBarMenuButtons (w))
            EXPECT_EQ (buttonColour (menu), palette.a6TopBarButton) << menu.getButtonText();
    };

    // Runs through id 2 and then id 1, so the colours are also checked after changing back from 2.
    // Item texts are indexed from 0, hence id - 1 in the trace.
    for (const auto id : { 2, 1 })
    {
        SCOPED_TRACE (layoutColor.getItemText (id - 1));
        // The menu is set quietly and its handler is called by hand, so the change is handled once
        // and is finished before the colours are read.
        layoutColor.setSelectedId (id, juce::dontSendNotification);
        Access::handleLayoutColorChanged (w);
        expectStates();
    }
    // The accent itself did reach the buttons that wear it.
    layoutColor.setSelectedId (2, juce::dontSendNotification);
    Access::handleLayoutColorChanged (w);
    // The checks in the loop would also pass if a theme change did nothing at all. This one shows
    // that it does recolour a button.
    EXPECT_EQ (buttonColour (Access::mixSettingsButton (w)), A6Palette::limitedRedButtonColour);
}

//==============================================================================
// The panes and menus the subsystems set up, over one assembled window: only
// what their own tests leave out.
TEST_F (PopupsWindowTest, ThePanesAndMenusOfTheAssembledWindow)
{
    auto& w = buildStill();
    // A named group of checks. The groups run in table order on one window, so a later group sees
    // the state an earlier one left.
    struct Check
    {
        const char* what;
        std::function<void()> check;
    };
    const Check checks[] = {
        { "MACROS: the first six are knobs with a custom range of their own, the last two plain faders",
          [&]
          {
              auto& knobs = Access::macroKnobs (w);
              for (size_t i = 0; i < knobs.size(); ++i)
              {
                  SCOPED_TRACE ("macro " + juce::String (i + 1));
                  auto& knob = knobs[i];
                  // Indices 0 to 5 expect the rotary style, a title and a normal range. From 6 on
                  // the title and normal range must be missing, while the range of 0 to 100 and
                  // the step of 1 are common to both kinds.
                  const auto rotary = i < 6;
                  EXPECT_EQ (knob.getSliderStyle(),
                             rotary ? juce::Slider::RotaryHorizontalVerticalDrag : juce::Slider::LinearHorizontal);
                  // The two look classes differ, so the cast gives both branches of the
                  // conditional a common pointer type.
                  EXPECT_EQ (&knob.getLookAndFeel(), rotary ? static_cast<juce::LookAndFeel*> (&Access::imageKnobLookAndFeel (w))
                                                            : &Access::imageSliderLookAndFeel (w));
                  // A missing titleProvider counts as an empty title, which is what a fader must
                  // have. Calling it unset would throw.
                  EXPECT_EQ (knob.titleProvider ? knob.titleProvider() : juce::String(),
                             rotary ? "MACRO " + juce::String (i + 1) : juce::String());
                  EXPECT_EQ (knob.normalRange.has_value(), rotary);
                  EXPECT_EQ (knob.getRange(), juce::Range<double> (0.0, 100.0));
                  EXPECT_EQ (knob.getInterval(), 1.0);
                  EXPECT_EQ (knob.getTextBoxPosition(), juce::Slider::NoTextBox);
                  EXPECT_EQ (Access::macroLabels (w)[i].getText(), "MACRO " + juce::String (i + 1));
              }
          } },
        { "DIGITAL FX CONFIG: its first item queues the first effect, no item queues nothing",
          [&]
          {
              auto& box = Access::fxConfigEffect (w).menu;
              // Starts from index 5, so a 0 read afterwards can only come from the box.
              Access::selectDigitalEffectByOrderIndex (w, 5, false, true);
              box.setSelectedId (1, juce::sendNotificationSync);
              // The box only queues its choice, so the pending work has to run before the
              // selection is read. Item id 1 then gives index 0.
              clock.runPending();
              EXPECT_EQ (Access::selectedDigitalEffectIndex (w).load(), 0);
              Access::selectDigitalEffectByOrderIndex (w, 5, false, true);
              // Id 0 means no item. Treated like the other ids it would become index -1, so the
              // selection has to stay at 5 even after the pending work has run.
              box.setSelectedId (0, juce::sendNotificationSync);
              clock.runPending();
              EXPECT_EQ (Access::selectedDigitalEffectIndex (w).load(), 5);
              EXPECT_EQ (&box.getLookAndFeel(), &Access::panelComboLookAndFeel (w));
              EXPECT_EQ (Access::fxConfigEffect (w).captionLabel.getText(), "DIGITAL FX EFFECT");
              EXPECT_EQ (Access::fxParameterInfoDisplay (w).getText(), "SELECT A DIGITAL FX PARAMETER.");
          } },
    };
    for (const auto& check : checks)
    {
        SCOPED_TRACE (check.what);
        check.check();
    }
}
