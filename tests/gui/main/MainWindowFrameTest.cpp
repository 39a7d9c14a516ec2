/*
 * Tests the assembled window frame from the outside and through Access, which hands out the
 * window's members. The expected child lists at the top are written by hand and compared with the
 * real z-order after the set-up phases have run on an emptied window. Tests that click put the
 * window on the desktop and send mouse events through its peer, so visibility and stacking decide
 * who receives them; the others call handlers directly. Stored settings have to be on disk before
 * build(), because the window reads them while it is constructed.
 */
#include "MainComponentTestAccess.h"
#include "MainWindowFixture.h"
#include "SentNrpns.h"
#include "WindowSnapshots.h"

#include "data/menus/A6MenuTexts.h"

#include <gtest/gtest.h>

#include <set>

// The window frame as the constructor assembles it: the drawing order of its
// children, the top-bar menus clicked through the window itself, the MIDI and
// A6 settings with what they restore and send, and the styling functions.

namespace
{
using Access = MainComponentTestAccess;
} // namespace

//==============================================================================
// The frame's children in their drawing order, as the three runs list them
// (run 1: the popups, header, page area and page overlays; run 2: sidebar,
// help and the DIGITAL FX CONFIG pane; run 3: the bottom bar), what the
// top-bar menus' phase adds (run 4) and what the Program Selection card's
// phase adds after it (run 5).

std::vector<juce::Component*> MainComponentTestAccess::frameChildrenRun (MainComponent& w, int run)
{
    // The vector runs from the bottom of the z-order upwards, the same direction as
    // getChildComponent's index. A new child of the window has to be entered here at the place
    // where its phase adds it, or every later position in the drawing-order test shifts.
    std::vector<juce::Component*> c;
    const auto add = [&c] (std::initializer_list<juce::Component*> list) { c.insert (c.end(), list); };
    // Takes the list by reference and stores the addresses of its elements, so the pointers are
    // those of the window's own members and can be compared with its children by identity.
    const auto addEach = [&c] (auto& list)
    {
        for (auto& item : list)
            c.push_back (&item);
    };
    // The caption goes in directly before its menu, so each block takes two neighbouring places.
    const auto addBlock = [&c] (MainComponent::MenuBlock& block) {
        c.insert (c.end(), { &block.captionLabel, &block.menu });
    };

    switch (run)
    {
        case 1:
            add ({ &w.midiScanButton, &w.midiOpenInputButton, &w.midiOpenOutputButton, &w.midiOpenControllerInputButton,
                   &w.clearLogButton });
            // Seven blocks give fourteen entries, caption and menu in turn.
            for (auto* block : { &w.midiInput, &w.midiInputChannel, &w.midiOutput, &w.midiOutputChannel,
                                 &w.midiControllerInput, &w.midiControllerChannel, &w.midiControllerMode })
                addBlock (*block);
            add ({ &w.followIncomingToggle, &w.sendImmediatelyToggle, &w.midiInMonitorButton, &w.midiOutMonitorButton,
                   &w.sendAllButton, &w.midiConnectionBanner, &w.midiBehaviorBanner, &w.midiHoverInfo });
            add ({ &w.programSyncButton, &w.bankSyncButton, &w.systemSyncButton });
            addBlock (w.oscEngine);
            addBlock (w.filterEngine);
            add ({ &w.a6SyncHeader, &w.a6EngineHeader, &w.a6GlobalHeader, &w.a6GlobalPanelInfo, &w.a6GlobalMidiInfo,
                   &w.a6HoverInfo });
            // Thirteen blocks, so twenty-six entries. The order is that of adding, which need not
            // be the order on the screen.
            for (auto* block :
                 { &w.oscSquareWidthFix, &w.envelopeTimeResponse, &w.defaultPageChoice, &w.digitalFxVisibility,
                   &w.layoutColorChoice, &w.lcdColorChoice, &w.lcdScreenTypeChoice, &w.programFontChoice,
                   &w.defaultLedColorChoice, &w.dropdownMenuColorChoice, &w.valueBoxColorChoice,
                   &w.defaultSidebarTopChoice, &w.defaultSidebarBottomChoice })
                addBlock (*block);
            for (auto* setting : { &w.diagnosticModeSetting, &w.unsavedWarningsSetting, &w.autoSaveToolsSetting })
                add ({ &setting->captionLabel, &setting->button });
            add (
                { &w.resetWarningsButton, &w.programDefaultsBanner, &w.programLookAndFeelBanner, &w.programHoverInfo });
            add ({ &w.librarianInfoDisplay, &w.librarianHeaderDisplay });
            addEach (w.librarianSectionBanners);
            addEach (w.librarianActionButtons);
            add ({ &w.generationInfoDisplay });
            addEach (w.generationCategoryButtons);
            add ({ &w.createTagHashFileButton, &w.captureBassReferenceButton, &w.captureFilterMapButton,
                   &w.captureProgramDumpVerificationButton, &w.captureDumpStepLabel, &w.captureExpectedParameterLabel,
                   &w.captureCurrentParameterLabel });
            // The option labels are listed one at a time because each comes before the controls of
            // its own group; addEach would put the three next to each other.
            add ({ &w.generationOptionLabels[0], &w.generationAnalogDistortionButton, &w.generationDigitalEffectsButton,
                   &w.generationOptionLabels[1], &w.generationForceMonoButton, &w.generationForcePolyButton,
                   &w.generationOptionLabels[2], &w.generationRangeSlider, &w.generationRangeLabel,
                   &w.feedbackTitleLabel, &w.feedbackSafeButton, &w.feedbackExperimentalButton, &w.feedbackBadButton,
                   &w.feedbackReasonLabel, &w.feedbackNotBassButton, &w.feedbackDoesNotPlayButton,
                   &w.feedbackTooExperimentalButton, &w.generationStatusLabel, &w.generationProgressBar });
            // The drawing-order test also pins the logo and the title by number, at indices 135
            // and 136, so an entry added above this line moves those two as well as the total of
            // 148.
            add ({ &w.pitchReadoutLabel, &w.pitchReadoutValueLabel, &w.topLogo, &w.titleLabel });
            addEach (w.pageTabButtons);
            // The viewport comes after the popups' controls, so these lie under the page area
            // until an open menu is raised. The three overlays follow it and so draw over the
            // pages.
            add ({ &w.lastNrpnLabel, &w.pageViewport, &w.modOverlay, &w.envelopeTriggerOverlay,
                   &w.envelopeRetriggerOverlay });
            break;
        case 2:
            add ({ &w.monitorCaptionLabel, &w.logPane, &w.copyLogButton, &w.sidebarTopToolBox,
                   &w.sidebarBottomToolBox });
            addEach (w.parameterInfoLabels);
            add ({ &w.parameterDetailsDisplay, &w.parameterHelpDisplay, &w.parameterHelpExpandButton,
                   &w.parameterHelpDismissOverlay, &w.parameterHelpBanner, &w.parameterHelpDetailsDisplay,
                   &w.parameterHelpIllustration, &w.parameterHelpCloseButton });
            add ({ &w.fxConfigEffect.captionLabel, &w.fxConfigEffect.menu, &w.saveFxLayoutButton,
                   &w.fxParameterInfoDisplay });
            break;
        // Numbered 6, but its place in the window is between runs 2 and 3; the cases are written
        // in drawing order, not in numeric order.
        case 6:
            add ({ &w.midiControlTargetDisplay, &w.midiControlLearnButton, &w.midiControlClearButton,
                   &w.midiControlLearnLed, &w.midiControlNrpnDisplay });
            addEach (w.midiControlCaptionLabels);
            addEach (w.midiControlBoxes);
            add ({ &w.morphKnob });
            addEach (w.morphLabels);
            addEach (w.morphSlotDisplays);
            addEach (w.morphSlotButtons);
            add ({ &w.notesCaptionLabel });
            addEach (w.notesScopeButtons);
            add ({ &w.notesEditor });
            addEach (w.macroKnobs);
            addEach (w.macroLabels);
            add ({ &w.macroAssignModeButton, &w.macroAssignLed, &w.macroClearButton, &w.macroInfoDisplay });
            break;
        case 3:
            add ({ &w.patchNameDisplay, &w.bankBadge, &w.bankNameDisplay, &w.bankLeftButton, &w.bankRightButton,
                   &w.programDownButton, &w.programUpButton, &w.programGroupBadge });
            addEach (w.programGroupButtons);
            addEach (w.programGroupLabels);
            add ({ &w.programNumberBadge });
            addEach (w.programDigitButtons);
            addEach (w.programDigitLabels);
            add ({ &w.numberEntryBadge, &w.numberDisplay, &w.mixCaptionLabel, &w.mixButton, &w.bottomExpandButton,
                   &w.mixSettingsButton, &w.sequencerButton, &w.trackingButton, &w.clearKnobsButton, &w.croutesButton,
                   &w.programLed, &w.programLedLabel, &w.mixLed, &w.mixLedLabel });
            break;
        // The dismiss overlay is added first and the panel over it, with the card's controls on
        // top of both. A click on the panel or a control therefore does not land on the overlay.
        case 5:
            add ({ &w.bottomBarDismissOverlay, &w.bottomBarExpansionPanel });
            addEach (w.programSlotButtons);
            add ({ &w.tagsHeader, &w.editTagsButton, &w.editTagsLabel, &w.editTagsLed, &w.tagNameEditor,
                   &w.tagNameLabel, &w.clearAllTagsBadge, &w.programNameLabel, &w.programNameEditor,
                   &w.bankNameLabel, &w.bankNameEditor });
            addEach (w.tagButtons);
            break;
        // Run 4, the top-bar menus. Any number without a case of its own ends here too, so a wrong
        // run number yields this list and not an empty one.
        default:
            addEach (w.topBarMenuButtons);
            add ({ &w.layoutModeButton, &w.topBarDismissOverlay, &w.topBarExpansionPanel });
            break;
    }
    return c;
}

// Tests address these buttons by position as well as looping over them: index 0 is the MIDI scan
// button, and 5, 6 and 7 are the Program, Bank and System sync buttons. Append new ones at the
// end, or adjust those indices.
std::vector<juce::TextButton*> MainComponentTestAccess::frameStyledButtons (MainComponent& w)
{
    return { &w.midiScanButton, &w.midiOpenInputButton, &w.midiOpenOutputButton, &w.midiOpenControllerInputButton,
             &w.sendAllButton,  &w.programSyncButton,   &w.bankSyncButton,       &w.systemSyncButton,
             &w.clearLogButton, &w.copyLogButton,       &w.bottomExpandButton,   &w.mixSettingsButton,
             &w.croutesButton,  &w.sequencerButton,     &w.trackingButton,       &w.clearKnobsButton };
}

namespace
{
// Adds stored settings and real mouse clicks to the window fixture. The helpers that use ASSERT
// return early on failure, but GoogleTest then leaves only the helper and the calling test carries
// on.
struct MainWindowFrameTest : MainWindowFixture
{
    // Call this before build(): values written afterwards come too late for a window that has
    // already read its settings. The keys are the plain property names, such as "layoutColor".
    void writeSettings (std::initializer_list<std::pair<const char*, int>> values)
    {
        const auto file = folders.orvaneConfigFolder().getChildFile ("Orvane.settings");
        juce::PropertiesFile::Options options;
        options.storageFormat = juce::PropertiesFile::storeAsXML;
        juce::PropertiesFile prepared (file, options);
        for (const auto& [key, value] : values)
            prepared.setValue (key, value);
        // save() writes the file at once, so it is on disk when the window is built next.
        ASSERT_TRUE (prepared.save());
    }

    // The window on the desktop, so that a click takes the way a real one
    // takes: to the topmost visible component under the pointer.
    MainComponent& buildOnDesktop (int width = MainComponent::designWidth, int height = MainComponent::designHeight)
    {
        // addToDesktop creates the peer that click() needs, so a test that clicks has to start
        // here and not with build() alone. The size is set before the window is shown, which lets
        // the test measure its layout straight after this call.
        auto& w = build();
        w.setSize (width, height);
        w.addToDesktop (0);
        w.setVisible (true);
        return w;
    }

    void TearDown() override
    {
        // The window is null when a test has already reset it, and it is not on the desktop when
        // the test used build() alone. Taking it off comes before the base TearDown, while the
        // window still exists.
        if (window != nullptr && window->isOnDesktop())
            window->removeFromDesktop();
        MainWindowFixture::TearDown();
    }

    // A left click at the centre of `target`, through the window's peer.
    void click (juce::Component& target)
    {
        // A window that is not on the desktop has no peer; the click is then reported as a failure
        // and not sent.
        auto* peer = window->getPeer();
        ASSERT_NE (peer, nullptr);
        // Converts from the target's coordinates to the window's, which also works for nested
        // targets such as the Close button inside the panel. The target supplies just the point:
        // if something visible lies over it, that component gets the click.
        const auto at = window->getLocalPoint (&target, target.getLocalBounds().getCentre()).toFloat();
        // Each click is stamped a further second ahead: the first at now, the second at now plus
        // 1000 ms, the third at now plus 2000 ms. Two quick calls are thus too far apart to be
        // taken for a double click.
        const auto time = juce::Time::currentTimeMillis() + (clickCount++) * 1000;
        peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, at,
                                juce::ModifierKeys::leftButtonModifier, 1.0f, 0.0f, time);
        // The release is the same event without a button held, 10 ms after the press. Both halves
        // are needed, since a JUCE button by default triggers when the mouse comes up.
        peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, at, juce::ModifierKeys(), 1.0f, 0.0f,
                                time + 10);
    }

    void clickMenu (int menu) { click (Access::topBarMenuButtons (*window)[(size_t) menu]); }

    // Not reset when a test builds a second window, so the time stamps keep moving forward across
    // windows.
    int clickCount = 0;
};

// Reads up to `count` children upwards from index `first`, for example indices 148 to 154 for
// first 148 and count 7. It stops at the last child, so a window with too few gives a shorter
// vector and a plain mismatch in place of null entries.
std::vector<juce::Component*> frameChildrenFrom (MainComponent& w, int first, size_t count)
{
    std::vector<juce::Component*> children;
    for (int i = first; i < first + (int) count && i < w.getNumChildComponents(); ++i)
        children.push_back (w.getChildComponent (i));
    return children;
}
} // namespace

TEST_F (MainWindowFrameTest, ChildrenAreAddedInTheDrawingOrderOfTheThreeRuns)
{
    // Every relayout raises the bottom bar and the menu buttons, so the order
    // of adding is read off the set-up phases run again on a bare window.
    auto& w = build();
    // Only detaches the children, which are members of the window and live on. The phases then add
    // them again from index 0, without the restacking that a relayout does.
    w.removeAllChildren();
    Access::runFramePhases (w);
    const auto first = Access::frameChildrenRun (w, 1);
    const auto sidebar = Access::frameChildrenRun (w, 2);
    const auto tools = Access::frameChildrenRun (w, 6);
    const auto bottom = Access::frameChildrenRun (w, 3);
    const auto menus = Access::frameChildrenRun (w, 4);
    // Run after the frame phases, so that its children land above the menus' run.
    Access::runProgramSelectionPopupPhase (w);
    const auto popup = Access::frameChildrenRun (w, 5);
    // The sizes are fixed first because the start positions below are sums of them. With a wrong
    // list the test stops here, before it compares ranges that are all shifted.
    ASSERT_EQ (first.size(), 148u);
    ASSERT_EQ (sidebar.size(), 24u);
    ASSERT_EQ (tools.size(), 56u);
    ASSERT_EQ (bottom.size(), 69u);

    // Run 1 from the bottom of the z-order, the logo at position 136 and the
    // title above it; then the overlay phase's popups (MIX SETTINGS over its
    // click catcher, the three notices, the credits over theirs), run 2, the
    // control tools' panes, run 3 and the menus' phase, each directly after
    // the one before.
    EXPECT_EQ (frameChildrenFrom (w, 0, first.size()), first);
    // The index counts from 0, so position 136 in the comment above is index 135 here.
    EXPECT_EQ (w.getIndexOfChildComponent (&Access::topLogo (w)), 135);
    EXPECT_EQ (w.getIndexOfChildComponent (&Access::titleLabel (w)), 136);
    const std::vector<juce::Component*> overlays { &Access::mixSettingsDismissOverlay (w),
                                                   &Access::mixSettingsOverlay (w),
                                                   &Access::sequencerOverlay (w),
                                                   &Access::trackingOverlay (w),
                                                   &Access::croutesOverlay (w),
                                                   &Access::creditsDismissOverlay (w),
                                                   &Access::creditsPanel (w) };
    EXPECT_EQ (frameChildrenFrom (w, 148, overlays.size()), overlays);
    // They lie above the page area, so one that started visible would cover the pages or take
    // their clicks.
    for (const auto* overlay : overlays)
        EXPECT_FALSE (overlay->isVisible());
    // With the sizes above the runs start at 155 for the sidebar, 148 + 7, then 179 for the tools,
    // 235 for the bottom bar and 304 for the menus.
    const auto sidebarStart = 148 + (int) overlays.size();
    EXPECT_EQ (frameChildrenFrom (w, sidebarStart, sidebar.size()), sidebar);
    const auto toolsStart = sidebarStart + (int) sidebar.size();
    EXPECT_EQ (frameChildrenFrom (w, toolsStart, tools.size()), tools);
    const auto bottomStart = toolsStart + (int) tools.size();
    EXPECT_EQ (frameChildrenFrom (w, bottomStart, bottom.size()), bottom);
    EXPECT_EQ (frameChildrenFrom (w, bottomStart + (int) bottom.size(), menus.size()), menus);
    // The Program Selection card's phase adds its children on top, hidden.
    const auto popupStart = bottomStart + (int) (bottom.size() + menus.size());
    ASSERT_EQ (popup.size(), 165u);
    EXPECT_EQ (frameChildrenFrom (w, popupStart, popup.size()), popup);
    for (const auto* child : popup)
        EXPECT_FALSE (child->isVisible());

    // The ranges above would not notice an extra child on top of the last run; the total does.
    EXPECT_EQ (w.getNumChildComponents(), popupStart + (int) popup.size());
}

TEST_F (MainWindowFrameTest, TheWindowStartsWithNoMenuOpen)
{
    auto& w = build();
    // The popups' controls start hidden under the page area; an open menu is
    // raised above it by the relayout.
    for (int menu = 0; menu < A6MenuTexts::menuCount; ++menu)
        for (auto* control : Access::getTopBarMenuControls (w, menu))
            EXPECT_FALSE (control->isVisible()) << menu << " " << control->getName();
    EXPECT_FALSE (Access::topBarExpansionPanel (w).isVisible());
    EXPECT_FALSE (Access::topBarDismissOverlay (w).isVisible());
    // Besides being hidden the overlay covers no area, so it has nowhere to catch a click before a
    // menu is opened.
    EXPECT_TRUE (Access::topBarDismissOverlay (w).getBounds().isEmpty());
    EXPECT_EQ (Access::activeTopBarMenuIndex (w), -1);
    EXPECT_TRUE (w.getWantsKeyboardFocus());

    // The oscillator engine menu stands in for the controls of menu 0, the one opened below.
    const auto page = w.getIndexOfChildComponent (&Access::pageViewport (w));
    EXPECT_LT (w.getIndexOfChildComponent (&Access::oscEngine (w).menu), page);
    // Calls the handler directly, since this window is not on the desktop and has no peer to click
    // through.
    Access::handleTopBarMenuButtonClicked (w, 0);
    // Both indices are read again: raising children moves the viewport's index too, so the value
    // held in `page` is out of date by now.
    EXPECT_GT (w.getIndexOfChildComponent (&Access::oscEngine (w).menu),
               w.getIndexOfChildComponent (&Access::pageViewport (w)));
}

TEST_F (MainWindowFrameTest, AClickOnTheLogoReachesTheWindowsMouseHandler)
{
    auto& w = buildOnDesktop();
    auto& logo = Access::topLogo (w);
    EXPECT_EQ (logo.getImagePlacement(), juce::RectanglePlacement (juce::RectanglePlacement::centred
                                                                   | juce::RectanglePlacement::onlyReduceInSize));
    // Each flag starts at the opposite of the value expected, so the checks pass only if the call
    // has really filled them in.
    bool clicksSelf = false, clicksChildren = true;
    logo.getInterceptsMouseClicks (clicksSelf, clicksChildren);
    EXPECT_TRUE (clicksSelf);
    EXPECT_FALSE (clicksChildren);
    // The click goes to the centre of the logo, which means nothing if the layout has left it
    // without an area.
    ASSERT_FALSE (logo.getBounds().isEmpty());

    EXPECT_FALSE (Access::creditsVisible (w));
    click (logo);
    EXPECT_TRUE (Access::creditsVisible (w));
}

TEST_F (MainWindowFrameTest, PanelDropdownsAndMenuDropdownsKeepTheirOwnColours)
{
    auto& w = build();
    auto& panel = Access::panelComboLookAndFeel (w);
    // Colours are written as alpha, red, green, blue: 0x6bffffff is white at 107 of 255, about 42
    // percent opaque, while the others are fully opaque.
    const std::pair<int, juce::Colour> expected[] = {
        { juce::ComboBox::backgroundColourId, juce::Colour (0xff090a0b) },
        { juce::ComboBox::textColourId, juce::Colours::white },
        { juce::ComboBox::outlineColourId, juce::Colour (0x6bffffff) },
        { juce::ComboBox::arrowColourId, juce::Colours::white },
        { juce::PopupMenu::backgroundColourId, juce::Colour (0xff090a0b) },
        { juce::PopupMenu::textColourId, juce::Colours::white },
        { juce::PopupMenu::highlightedBackgroundColourId, juce::Colour (0xff202326) },
        { juce::PopupMenu::highlightedTextColourId, juce::Colours::white },
    };
    for (const auto& [id, colour] : expected)
        EXPECT_EQ (panel.findColour (id), colour) << std::hex << id;

    // The menus' boxes: the top-bar look in the CLASSIC BLUE of the start.
    auto& mode = Access::midiControllerMode (w).menu;
    // Compares addresses, so it has to be the window's own look object and not merely one with
    // equal colours.
    EXPECT_EQ (&mode.getLookAndFeel(), &Access::topBarComboLookAndFeel (w));
    EXPECT_EQ (mode.findColour (juce::ComboBox::backgroundColourId), juce::Colour (0xff17457d));
}

//==============================================================================
// The menus clicked through the window, at two window sizes.

TEST_F (MainWindowFrameTest, MenuClicksOpenSwitchAndCloseAtTwoWindowScales)
{
    // The second size is three quarters of the first in both directions, 960 of 1280 and 768 of
    // 1024, so the aspect ratio stays the same while the scale changes.
    for (const auto size : { juce::Point<int> (1280, 1024), juce::Point<int> (960, 768) })
    {
        SCOPED_TRACE (size.toString());
        auto& w = buildOnDesktop (size.x, size.y);
        auto& panel = Access::topBarExpansionPanel (w);
        const auto frames = Access::getLayoutFrames (w);

        // Takes the window and its frames by reference, so it belongs to one pass of the loop. The
        // failing ASSERT leaves just this lambda, and the clicks after it still run.
        const auto expectOpen = [&] (int menu)
        {
            const auto& frame = A6MenuTexts::menuFrames[(size_t) menu];
            ASSERT_TRUE (panel.isVisible()) << menu;
            EXPECT_EQ (Access::activeTopBarMenuIndex (w), menu);
            EXPECT_EQ (panel.titleLabel.getText(), frame.panelTitle);
            // The panel overlaps the bottom edge of the top bar by 8 design pixels: 8 at scale 1,
            // 6 at scale 0.75. The lower limit of 1 keeps an overlap at very small scales.
            const auto raise = juce::jmax (1, juce::roundToInt (8.0 * frames.scale));
            // The top edge and the width follow the scaled top bar, whereas the height is the
            // menu's panelHeight as it stands, the same at both window sizes.
            EXPECT_EQ (panel.getBounds(), juce::Rectangle<int> (frames.topBar.getX(), frames.topBar.getBottom() - raise,
                                                                frames.topBar.getWidth(), frame.panelHeight));
            // Looks at the controls of all menus, so it catches both a missing control of the open
            // menu and one left visible by the menu before it.
            for (int other = 0; other < A6MenuTexts::menuCount; ++other)
                for (auto* control : Access::getTopBarMenuControls (w, other))
                    EXPECT_EQ (control->isVisible(), other == menu) << menu << " " << other;
        };

        // The same button closes its menu; another one switches.
        clickMenu (1);
        expectOpen (1);
        clickMenu (1);
        EXPECT_FALSE (panel.isVisible());
        EXPECT_EQ (Access::activeTopBarMenuIndex (w), -1);
        clickMenu (1);
        // Menu 1 is still open at this point; the click has to replace its contents without a
        // close in between.
        clickMenu (2);
        expectOpen (2);
        EXPECT_EQ (Access::midiHoverInfo (w).getText(), A6MenuTexts::restingText (A6MenuTexts::Menu::midiSettings));

        // A click beside the panel lands on the dismiss overlay and closes it.
        click (Access::patchNameDisplay (w));
        EXPECT_FALSE (panel.isVisible());
        EXPECT_FALSE (Access::topBarDismissOverlay (w).isVisible());

        // An open mod overlay goes first; an expanded bottom bar collapses.
        Access::modOverlay (w).setVisible (true);
        // Both are made visible directly to set up the state; the click on the menu then has to
        // clear them away.
        Access::bottomBarExpansionPanel (w).setVisible (true);
        clickMenu (0);
        expectOpen (0);
        EXPECT_FALSE (Access::modOverlay (w).isVisible());
        EXPECT_FALSE (Access::bottomBarExpansionPanel (w).isVisible());

        // The panel's Close button ends in the same close step.
        click (panel.closeButton);
        EXPECT_FALSE (panel.isVisible());
        EXPECT_EQ (Access::activeTopBarMenuIndex (w), -1);
        // Destroys the window so that the next size starts from a new one, with no menu open and
        // nothing left over from the clicks.
        window.reset();
    }
}

TEST_F (MainWindowFrameTest, TheLayoutButtonActsOnlyInDiagnosticMode)
{
    auto& w = buildOnDesktop();
    auto& button = Access::layoutModeButton (w);
    EXPECT_EQ (button.getTooltip(), "Enter or exit layout mode. Shortcut: Ctrl+L.");
    EXPECT_FALSE (button.getClickingTogglesState());
    EXPECT_EQ (&button.getLookAndFeel(), &Access::topBarButtonLookAndFeel (w));
    EXPECT_FALSE (button.isVisible());

    const auto topTool = Access::sidebarTopToolBox (w).getSelectedId();
    // Called directly, because a hidden button cannot be hit by a click through the peer. Outside
    // diagnostic mode the handler must leave the tool selection alone.
    button.onClick();
    EXPECT_EQ (Access::sidebarTopToolBox (w).getSelectedId(), topTool);
    // Without this the line above would prove nothing if the window happened to start with tool 8,
    // the one that layout mode selects.
    EXPECT_NE (Access::sidebarTopToolBox (w).getSelectedId(), 8);

    Access::diagnosticModeSetting (w).button.setToggleState (true, juce::dontSendNotification);
    // The toggle was set without a notification, so its handler has to be called by hand to show
    // the layout button.
    Access::handleDiagnosticModeChanged (w);
    ASSERT_TRUE (button.isVisible());
    const auto bottomTool = Access::sidebarBottomToolBox (w).getSelectedId();
    click (button);
    EXPECT_EQ (Access::sidebarTopToolBox (w).getSelectedId(), 8);
    EXPECT_EQ (button.getButtonText(), "EXIT LAYOUT");
    // The second click leaves layout mode and has to bring back the tool selected before the first
    // one, while the bottom tool box reads the same as before.
    click (button);
    EXPECT_EQ (Access::sidebarTopToolBox (w).getSelectedId(), topTool);
    EXPECT_EQ (Access::sidebarBottomToolBox (w).getSelectedId(), bottomTool);
    EXPECT_EQ (button.getButtonText(), "LAYOUT");
}

//==============================================================================
// MIDI SETTINGS and A6 SETTINGS: what they restore and what they send.

TEST_F (MainWindowFrameTest, TheMidiAndA6SettingsRestoreWhatIsStored)
{
    // The ids are those of the combo boxes, which for the channels are one more than the stored
    // value: stored 0 would be id 1, OMNI, and stored 3 is id 4. The mode is stored as its id,
    // without that offset.
    struct Case
    {
        const char* name;
        std::vector<std::pair<const char*, int>> stored;
        int inputId, outputId, controllerId, modeId;
        bool squareWidth52;
    };
    // Out-of-range values are brought to the nearest end: channel 40 becomes 16 and so id 17,
    // channel -3 becomes 0 and so id 1, mode 9 becomes 5 and mode 0 becomes 1. The square-width
    // flag counts as set for -1, not just for 1.
    const Case cases[] = {
        { "nothing stored", {}, 1, 1, 1, 1, false },
        { "channels past 16 and modes past RPN",
          { { "a6Midi.inputListenChannel", 17 },
            { "a6Midi.outputSendChannel", 40 },
            { "midiControl.controllerListenChannel", 16 },
            { "midiControl.controllerDecodeMode", 9 } },
          17,
          17,
          17,
          5,
          false },
        { "negative channels and a mode of 0",
          { { "a6Midi.inputListenChannel", -1 },
            { "a6Midi.outputSendChannel", -3 },
            { "midiControl.controllerListenChannel", 3 },
            { "midiControl.controllerDecodeMode", 0 },
            { "a6.oscSquareWidthCenter52", -1 } },
          1,
          1,
          4,
          1,
          true },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // The window of the previous case wrote its preferences to this folder, so without the
        // deletion those values would be read again here.
        folders.orvaneConfigFolder().deleteRecursively();
        // For the first case no file is made at all, so the window has to start from its defaults.
        if (! c.stored.empty())
        {
            const auto file = folders.orvaneConfigFolder().getChildFile ("Orvane.settings");
            juce::PropertiesFile::Options options;
            options.storageFormat = juce::PropertiesFile::storeAsXML;
            juce::PropertiesFile prepared (file, options);
            for (const auto& [key, value] : c.stored)
                prepared.setValue (key, value);
            ASSERT_TRUE (prepared.save());
        }

        auto& w = build();
        EXPECT_EQ (Access::midiInputChannel (w).menu.getSelectedId(), c.inputId);
        EXPECT_EQ (Access::midiOutputChannel (w).menu.getSelectedId(), c.outputId);
        EXPECT_EQ (Access::midiControllerChannel (w).menu.getSelectedId(), c.controllerId);
        EXPECT_EQ (Access::midiControllerMode (w).menu.getSelectedId(), c.modeId);
        // The values shared with the MIDI side hold the channel, 0 for OMNI and 1 to 16 otherwise,
        // which is the box's id less one. The decode mode below is held as the id itself.
        EXPECT_EQ (Access::midiLink (w).a6InputListenChannel.load(), c.inputId - 1);
        EXPECT_EQ (Access::midiLink (w).a6OutputSendChannel.load(), c.outputId - 1);
        EXPECT_EQ (Access::controllerListenChannel (w).load(), c.controllerId - 1);
        EXPECT_EQ (Access::controllerDecodeMode (w).load(), c.modeId);
        EXPECT_EQ (Access::midiInputChannel (w).menu.getText(),
                   c.inputId == 1 ? "OMNI" : "CH " + juce::String (c.inputId - 1));

        // The square-width centre is read before the controls are built.
        EXPECT_EQ (Access::oscSquareWidthCenter52 (w), c.squareWidth52);
        // The flag has to reach both oscillators' controls, not just the window's own field: 52
        // when it is set, 50 when it is not.
        for (const auto* id : { "osc1.pwm", "osc2.pwm" })
            EXPECT_EQ (Access::findControlById (w, id)->squareWidthCenter, c.squareWidth52 ? 52.0 : 50.0) << id;

        // None of these files holds the one-time sidebar marker, so the start
        // writes every preference once, as restored, beside the factory
        // presets' seed version.
        const auto stored = juce::parseXML (folders.orvaneConfigFolder().getChildFile ("Orvane.settings"));
        ASSERT_NE (stored, nullptr);
        // Counts the entries directly under the root, one for each stored property. The total is
        // 22 in all three cases, so the keys prepared above are overwritten in place and do not
        // add to it.
        EXPECT_EQ (stored->getNumChildElements(), 22);
        // Ends this window before the next case deletes the folder and writes new settings.
        window.reset();
    }
}

TEST_F (MainWindowFrameTest, MidiSettingsControlsAreWiredToTheirHandlers)
{
    auto& w = build();
    Access::showMonitorTool (w);

    // A channel choice is stored at once for the input thread and the file.
    auto& input = Access::midiInputChannel (w).menu;
    EXPECT_EQ (&input.getLookAndFeel(), &Access::topBarComboLookAndFeel (w));
    // The synchronous notification runs the box's handler inside this call, so the results can be
    // checked on the next line. Id 17 is CH 16, hence the 16 expected in both places.
    input.setSelectedId (17, juce::sendNotificationSync);
    EXPECT_EQ (Access::midiLink (w).a6InputListenChannel.load(), 16);
    EXPECT_EQ (Access::settingsStore (w)->getIntValue ("a6Midi.inputListenChannel"), 16);
    Access::midiControllerMode (w).menu.setSelectedId (4, juce::sendNotificationSync);
    EXPECT_EQ (Access::controllerDecodeMode (w).load(), 4);
    EXPECT_EQ (Access::settingsStore (w)->getIntValue ("midiControl.controllerDecodeMode"), 4);

    // The toggles start on; Send immediately switches every control's mode.
    EXPECT_TRUE (Access::followIncomingToggle (w).getToggleState());
    auto& immediate = Access::sendImmediatelyToggle (w);
    EXPECT_TRUE (immediate.getToggleState());
    // Sets the state silently and then calls onClick, which gives the handler the state it would
    // find after a real click without running it twice.
    immediate.setToggleState (false, juce::dontSendNotification);
    immediate.onClick();
    EXPECT_TRUE (Access::logPane (w).getText().endsWith ("Send slider changes immediately disabled.\n"));

    auto& monitor = Access::midiInMonitorButton (w);
    EXPECT_TRUE (monitor.getClickingTogglesState());
    EXPECT_FALSE (monitor.getToggleState());
    monitor.setToggleState (true, juce::dontSendNotification);
    monitor.onClick();
    EXPECT_TRUE (Access::midiLink (w).midiInputMonitorEnabled.load());

    // A scan with the menu closed shows no report.
    const auto resting = Access::midiHoverInfo (w).getText();
    // Index 0 of the styled buttons is the MIDI scan button.
    Access::frameStyledButtons (w)[0]->onClick();
    EXPECT_EQ (Access::midiHoverInfo (w).getText(), resting);
}

TEST_F (MainWindowFrameTest, EngineChoicesAndSendShownValuesReachTheHost)
{
    auto& w = build();
    auto& osc = Access::oscEngine (w).menu;
    auto& filter = Access::filterEngine (w).menu;
    ASSERT_EQ (osc.getNumItems(), 5);
    EXPECT_EQ (osc.getSelectedId(), 1);
    EXPECT_EQ (osc.getTooltip(), "Select the per-Program oscillator Engine Optimizer.");
    EXPECT_EQ (filter.getItemText (4), "Ultra Percussive");

    // Drops whatever was sent up to now, so that the comparison sees just the message caused by
    // the choice.
    sentToHost.clear();
    osc.setSelectedId (3, juce::sendNotificationSync);
    // The expected numbers fit five choices spread evenly over 0 to 4095: id 3 is two quarters of
    // the way, 2047.5 rounded to 2048, and id 5 in the filter check is the top, 4095.
    EXPECT_EQ (SentNrpns::in (sentToHost), (std::vector<std::pair<int, int>> { { 1793, 2048 } }));
    EXPECT_TRUE (Access::parameterDetailsDisplay (w).getText().containsIgnoreCase ("OSC ENGINE Smooth Pitch Changes"));
    EXPECT_TRUE (Access::programHasUnsavedEdits (w));
    sentToHost.clear();
    filter.setSelectedId (5, juce::sendNotificationSync);
    EXPECT_EQ (SentNrpns::in (sentToHost), (std::vector<std::pair<int, int>> { { 1794, 4095 } }));
    EXPECT_TRUE (
        Access::parameterDetailsDisplay (w).getText().containsIgnoreCase ("FILTER ENGINE Ultra Percussive"));

    // Send Shown Values: the OSCILLATORS tab shows both oscillator pages. What
    // it sends is each shown control's own send, in table order.
    for (const auto& [tab, pages] : { std::pair { 2, std::set<int> { 1, 2 } }, std::pair { 3, std::set<int> { 3 } } })
    {
        Access::selectPageTab (w, tab);
        sentToHost.clear();
        // Builds the expected messages by sending each shown control through the window's own send
        // function. The test therefore follows the parameter table and needs no list of its own;
        // what it checks is which controls are sent and in what order.
        for (const auto& control : Access::parameterControls (w))
            if (pages.count (control->info.page) > 0)
                Access::sendParameterValue (w, control->info, control->getCurrentRaw());
        const auto expected = SentNrpns::in (sentToHost);
        // Two empty lists would be equal, so the comparison below counts for something only once a
        // fair number of messages is known to exist.
        ASSERT_GT (expected.size(), 10u) << tab;

        // The expected messages went to the same list, so it has to be emptied before the button
        // is pressed.
        sentToHost.clear();
        Access::sendAllButton (w).onClick();
        EXPECT_EQ (SentNrpns::in (sentToHost), expected) << tab;
        auto& panel = Access::topBarExpansionPanel (w);
        EXPECT_TRUE (panel.isVisible());
        EXPECT_EQ (panel.titleLabel.getText(), "Send Shown Values");
        EXPECT_TRUE (panel.bodyLabel.getText().startsWith ("The editor sent every value currently shown"));
    }
}

TEST_F (MainWindowFrameTest, A6SettingsScreensAndHeadersCarryTheirTexts)
{
    auto& w = build();
    EXPECT_EQ (Access::a6HoverInfo (w).getText(), A6MenuTexts::restingText (A6MenuTexts::Menu::a6Settings));
    EXPECT_EQ (Access::programHoverInfo (w).getText(), "Hover over a Program setting to see what it changes.");
    EXPECT_EQ (Access::a6HoverInfo (w).getFont().getHeight(), 12.0f);
    EXPECT_EQ (Access::midiHoverInfo (w).getFont().getHeight(), 12.5f);
    EXPECT_EQ (Access::midiHoverInfo (w).getJustificationType(), juce::Justification (juce::Justification::topLeft));
    for (auto* banner : Access::popupSettingsScreens (w))
        EXPECT_FALSE (banner->getText().isEmpty());
    EXPECT_EQ (Access::popupSettingsScreens (w)[0]->getText(), "CONNECTION");
    EXPECT_EQ (Access::popupSettingsScreens (w)[0]->getJustificationType(),
               juce::Justification (juce::Justification::centred));

    // PROGRAM SYNC, BANK SYNC and SYSTEM SYNC with their tooltips, hidden.
    const auto buttons = Access::frameStyledButtons (w);
    // Indices 5 to 7 follow the order in frameStyledButtons: Program, Bank, System.
    EXPECT_EQ (buttons[5]->getButtonText(), "PROGRAM SYNC");
    EXPECT_EQ (buttons[6]->getTooltip(), A6MenuTexts::bankSyncTooltip);
    EXPECT_FALSE (buttons[7]->isVisible());
}

//==============================================================================
// The styling functions.

TEST_F (MainWindowFrameTest, MenuButtonStylingFollowsTheClampedLayoutColour)
{
    // A stored VARN BLACK reaches them at start.
    writeSettings ({ { "layoutColor", 3 } });
    // Built after the settings are written, so these colours come from the start of the window and
    // not from a later change of theme.
    auto& w = build();
    for (auto* button : Access::frameStyledButtons (w))
    {
        EXPECT_EQ (&button->getLookAndFeel(), &Access::topBarButtonLookAndFeel (w)) << button->getButtonText();
        EXPECT_EQ (button->findColour (juce::TextButton::buttonColourId), juce::Colour (0xff090a0b))
            << button->getButtonText();
        // The expand button shares the look and the base colour, but its remaining colours are not
        // held to the common values here.
        if (button == &Access::bottomExpandButton (w))
            continue;
        EXPECT_EQ (button->findColour (juce::TextButton::buttonOnColourId), juce::Colour (0xff202326));
        EXPECT_EQ (button->findColour (juce::TextButton::textColourOffId), juce::Colours::white);
    }

    auto& layout = Access::layoutColorChoice (w).menu;
    // A combo box can select just the ids it holds, so it is refilled with ids 1 to 5 to make id 5
    // selectable.
    layout.clear (juce::dontSendNotification);
    for (int id = 1; id <= 5; ++id)
        layout.addItem ("THEME " + juce::String (id), id);
    struct Case
    {
        int layoutColour;
        juce::uint32 colour, onColour;
    };
    // Id 0 means that nothing is selected and gives the same blue as the start theme. Id 5 lies
    // past the last theme and gives the same black as id 3. The two ends of the clamping are thus
    // covered along with the colours.
    for (const auto& c : { Case { 0, 0xff17457d, 0xff1f5a9a }, Case { 2, 0xff8d2c4d, 0xff9e4c68 },
                           Case { 3, 0xff090a0b, 0xff202326 }, Case { 5, 0xff090a0b, 0xff202326 } })
    {
        layout.setSelectedId (c.layoutColour, juce::dontSendNotification);
        juce::TextButton button;
        // Switched on beforehand, so that the check below shows the styling function turning it
        // off and not just the default of a new button.
        button.setClickingTogglesState (true);
        Access::styleTopBarMenuButton (w, button, "SAVE PROGRAM");
        EXPECT_EQ (button.getButtonText(), "SAVE PROGRAM");
        EXPECT_FALSE (button.getClickingTogglesState());
        EXPECT_FALSE (button.isVisible());
        EXPECT_EQ (button.findColour (juce::TextButton::buttonColourId), juce::Colour (c.colour)) << c.layoutColour;
        EXPECT_EQ (button.findColour (juce::TextButton::buttonOnColourId), juce::Colour (c.onColour)) << c.layoutColour;
        EXPECT_EQ (button.findColour (juce::TextButton::textColourOnId), juce::Colours::white);
        // The look belongs to the window and the button is a local, so the link is cut before the
        // button goes out of scope.
        button.setLookAndFeel (nullptr);
    }
}

TEST_F (MainWindowFrameTest, LabelAndChannelStylingFunctions)
{
    auto& w = build();

    // The channel boxes: OMNI, then CH 1 .. CH 16 with ids 2 .. 17.
    juce::ComboBox box;
    Access::populateMidiChannelComboBox (w, box);
    // OMNI and sixteen channels. The id is the index plus one, since JUCE keeps id 0 for "nothing
    // selected"; CH 16 is therefore index 16 and id 17.
    ASSERT_EQ (box.getNumItems(), 17);
    EXPECT_EQ (box.getItemText (0), "OMNI");
    EXPECT_EQ (box.getItemId (0), 1);
    EXPECT_EQ (box.getItemText (16), "CH 16");
    EXPECT_EQ (box.getItemId (16), 17);
    EXPECT_EQ (&box.getLookAndFeel(), &Access::topBarComboLookAndFeel (w));
    box.setLookAndFeel (nullptr);

    // The engine captions: bold 12, right-aligned, white, hidden.
    const auto& caption = Access::oscEngine (w).captionLabel;
    EXPECT_EQ (caption.getText(), "OSC ENGINE:");
    EXPECT_EQ (caption.getFont().getHeight(), 12.0f);
    EXPECT_TRUE (caption.getFont().isBold());
    EXPECT_EQ (caption.getJustificationType(), juce::Justification (juce::Justification::centredRight));
    EXPECT_EQ (caption.findColour (juce::Label::textColourId), juce::Colours::white);
    EXPECT_FALSE (caption.isVisible());

    juce::Label menuCaption;
    Access::styleMenuCaptionLabel (w, menuCaption, "RANDOMIZE");
    EXPECT_EQ (menuCaption.getText(), "RANDOMIZE");
    EXPECT_EQ (menuCaption.getJustificationType(), juce::Justification (juce::Justification::centred));
    EXPECT_FALSE (menuCaption.isVisible());

    // A layout caption joins the window hidden, marked for the themes.
    juce::Label layoutCaption;
    Access::addLayoutTextCaption (w, layoutCaption, "CHANNEL");
    EXPECT_EQ (layoutCaption.getParentComponent(), &w);
    EXPECT_FALSE (layoutCaption.isVisible());
    // A property that was never set reads as false here, so this fails if the mark is missing.
    EXPECT_TRUE ((bool) layoutCaption.getProperties()["a6LayoutTextLabel"]);
    EXPECT_EQ (layoutCaption.findColour (juce::Label::textColourId), juce::Colour (0xff161616));
    EXPECT_EQ (layoutCaption.getFont().getHeight(), 10.5f);
    // The caption is a local of this test and the window outlives it, so it is taken out of the
    // window again.
    w.removeChildComponent (&layoutCaption);
}

TEST_F (MainWindowFrameTest, TriggerPopupsWriteTheirTriggerSelectFirst)
{
    auto& w = build();
    auto& trigger = Access::envelopeTriggerOverlay (w);
    auto& retrigger = Access::envelopeRetriggerOverlay (w);
    EXPECT_EQ (&trigger.triggerPanel.levelGroup.knob.getLookAndFeel(), &Access::imageKnobLookAndFeel (w));
    EXPECT_EQ (&retrigger.triggerPanel.levelGroup.slider.getLookAndFeel(), &Access::imageSliderLookAndFeel (w));

    // Returns the positions at which a parameter was reported to the host, in ascending order.
    // Comparing the first positions of two parameters tells which one was sent first; an empty
    // result means that it was not reported.
    const auto reportsOf = [this] (const char* id)
    {
        std::vector<int> order;
        for (size_t i = 0; i < reportedToHost.size(); ++i)
            if (reportedToHost[i].first == id)
                order.push_back ((int) i);
        return order;
    };

    // A level change on the re-trigger popup selects RE-TRIGGER (4095) first.
    reportedToHost.clear();
    retrigger.onTriggerLevelChanged (40.0);
    // front() on an empty vector is undefined, so both lists are checked before the comparison
    // below uses them.
    ASSERT_FALSE (reportsOf ("env1.trigselect").empty());
    ASSERT_FALSE (reportsOf ("env1.triggerlevel").empty());
    EXPECT_LT (reportsOf ("env1.trigselect").front(), reportsOf ("env1.triggerlevel").front());
    EXPECT_EQ (Access::findControlById (w, "env1.trigselect")->getCurrentRaw(), 4095);

    // The same change on the trigger popup selects TRIGGER (0) first.
    reportedToHost.clear();
    // The level now changes through the other popup, with the select still at 4095 from the step
    // before, so a popup that did not write its own select would leave that value standing.
    trigger.onTriggerLevelChanged (-20.0);
    ASSERT_FALSE (reportsOf ("env1.trigselect").empty());
    EXPECT_LT (reportsOf ("env1.trigselect").front(), reportsOf ("env1.triggerlevel").front());
    EXPECT_EQ (Access::findControlById (w, "env1.trigselect")->getCurrentRaw(), 0);

    // Trigger modes: ids 2 .. 7 step through the raws, any other id is 0.
    auto& mode = *Access::findControlById (w, "env1.triggermode");
    // The order of the pairs matters: id 1 comes after 4095 and id 8 after 700, so the 0 expected
    // for them has to be written and cannot be left over from the step before.
    for (const auto& [id, raw] :
         { std::pair { 7, 4095 }, std::pair { 1, 0 }, std::pair { 2, 700 }, std::pair { 8, 0 } })
    {
        trigger.onTriggerModeChanged (id);
        EXPECT_EQ (mode.getCurrentRaw(), raw) << id;
    }

    // Closing hides both and leaves the trigger select alone.
    trigger.setVisible (true);
    // Both are shown although just one of them is closed below, because closing either has to hide
    // the pair.
    retrigger.setVisible (true);
    // Emptied after the popups are shown, so the last check covers the closing alone.
    reportedToHost.clear();
    retrigger.onClose();
    EXPECT_FALSE (trigger.isVisible());
    EXPECT_FALSE (retrigger.isVisible());
    EXPECT_TRUE (reportsOf ("env1.trigselect").empty());
}

//==============================================================================
// Pictures of the window: the default start and each menu open.

TEST_F (MainWindowFrameTest, PicturesOfTheFrameWithEachMenuOpen)
{
    auto& w = buildOnDesktop();
    writeWindowSnapshot (w, "window-frame", "default-start");
    // Indexed by menu number, so a new menu needs its picture name here at the same position.
    const char* const names[] = { "menu-a6-settings", "menu-program-settings", "menu-midi-settings", "menu-librarian",
                                  "menu-generation" };
    for (int menu = 0; menu < A6MenuTexts::menuCount; ++menu)
    {
        // No menu is closed in between: each click switches straight from the menu before it.
        clickMenu (menu);
        // Stops the test before a picture of the wrong menu is written under this name.
        ASSERT_EQ (Access::activeTopBarMenuIndex (w), menu);
        writeWindowSnapshot (w, "window-frame", names[menu]);
    }
}
