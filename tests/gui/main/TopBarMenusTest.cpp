/*
 * Drives a complete main window through its test access class and checks what the top-bar menus
 * show, store, log and send. A test builds the window with its menu boxes filled and preset,
 * changes a control without notification, and then calls the matching handler itself, so the
 * handler's work is checked apart from the widget's callback. The engine boxes are the exception:
 * there the callbacks are wired up and the notification itself is under test. Results are read
 * back from component state, from the settings store or the XML file on disk, from the log pane,
 * or from the messages collected in sentToHost. Because selections go in silently, a handler call
 * left out means that nothing happens at all.
 */
#include "MainComponentTestAccess.h"
#include "MainWindowFixture.h"
#include "MouseEvents.h"
#include "SentNrpns.h"

#include "data/menus/A6MenuRules.h"
#include "data/menus/A6MenuTexts.h"
#include "data/util/A6Preferences.h"

// The top-bar menus, PROGRAM SETTINGS, MIDI SETTINGS and A6 SETTINGS as the
// user works them. The menus' items are filled here as the frame fills them.

namespace
{
using Access = MainComponentTestAccess;
namespace Keys = A6Preferences::Keys;

// The second argument stays at its default value, because the tests vary just the component that
// the event is on.
juce::MouseEvent mouseOn (juce::Component& target)
{
    return mouseEventOn (target, {});
}

// Item ids count up from firstId, so three items get 1, 2 and 3. They start at 1 because JUCE
// reserves id 0 for "nothing selected". Clearing first keeps a second fill from adding the same
// ids twice.
void fill (juce::ComboBox& box, std::initializer_list<const char*> items, int firstId = 1)
{
    box.clear (juce::dontSendNotification);
    auto id = firstId;
    for (const auto* item : items)
        box.addItem (item, id++);
}

// OMNI takes id 1, so each channel's id is one higher than its number: CH 1 is id 2 and CH 16 is
// id 17. ChannelBoxesStoreTheirChannel relies on this offset.
void fillChannels (juce::ComboBox& box)
{
    box.clear (juce::dontSendNotification);
    box.addItem ("OMNI", 1);
    for (int channel = 1; channel <= 16; ++channel)
        box.addItem ("CH " + juce::String (channel), channel + 1);
}

// googletest creates a new fixture object for each TEST_F, so nothing held in its members carries
// over from one test to the next.
struct TopBarMenusTest : MainWindowFixture
{
    // A window whose PROGRAM SETTINGS boxes hold their items and defaults.
    MainComponent& buildWithMenus()
    {
        auto& w = build();
        fill (Access::oscSquareWidthFix (w).menu, { "50% (Normal)", "52% (Fixed)" });
        fill (Access::envelopeTimeResponse (w).menu, { "LINEAR", "LOGARITHMIC", "LOGARITHMIC+" });
        // In this box order and id differ: PERFORMANCE comes first in the list but has id 6, while
        // the pages below it have 1 to 5. Code that took the list index for the page would go
        // wrong here, since index 0 is page 6.
        auto& page = Access::defaultPageChoice (w).menu;
        page.clear (juce::dontSendNotification);
        page.addItem ("PERFORMANCE", 6);
        for (auto [id, text] :
             { std::pair { 1, "LFOs" }, { 2, "OSCILLATORS" }, { 3, "FILTERS" }, { 4, "ENVELOPES" }, { 5, "EFFECTS" } })
            page.addItem (text, id);
        // The window fills these two boxes itself because their items depend on its state: item 8
        // is there in diagnostic mode and gone again once that mode is left.
        Access::populateSidebarDefaultBox (w, Access::defaultSidebarTopChoice (w).menu);
        Access::populateSidebarDefaultBox (w, Access::defaultSidebarBottomChoice (w).menu);
        fill (Access::digitalFxVisibility (w).menu, { "REMOVAL", "GREYED OUT" });
        fill (Access::layoutColorChoice (w).menu, { "CLASSIC BLUE", "LIMITED RED", "VARN BLACK" });
        fill (Access::defaultLedColorChoice (w).menu, { "GREEN", "ORANGE", "RED", "WHITE" });
        for (auto* box : { &Access::lcdColorChoice (w).menu, &Access::valueBoxColorChoice (w).menu,
                           &Access::dropdownMenuColorChoice (w).menu })
            fill (*box, { "YELLOW", "BLUE", "BLACK" });
        fill (Access::lcdScreenTypeChoice (w).menu, { "FLAT", "REALISTIC" });
        fill (Access::programFontChoice (w).menu, { "A6 (ORIGINAL)", "A6 (NORMALIZED)", "COMPUTER FONT" });
        fill (Access::midiControllerMode (w).menu, { "AUTO", "7-BIT CC", "14-BIT CC", "NRPN", "RPN" });
        for (auto* box : { &Access::midiInputChannel (w).menu, &Access::midiOutputChannel (w).menu,
                           &Access::midiControllerChannel (w).menu })
            fillChannels (*box);
        // The numbers are item ids, not list positions: 3 is LOGARITHMIC+ for the envelope box and
        // 5 is EFFECTS for the page box. The items must be in the boxes by now, since a ComboBox
        // reports 0 as its selection when the chosen id has no item.
        const std::pair<juce::ComboBox*, int> defaults[] = {
            { &Access::oscSquareWidthFix (w).menu, 1 },
            { &Access::envelopeTimeResponse (w).menu, 3 },
            { &page, 5 },
            { &Access::defaultSidebarTopChoice (w).menu, 1 },
            { &Access::defaultSidebarBottomChoice (w).menu, 2 },
            { &Access::digitalFxVisibility (w).menu, 1 },
            { &Access::layoutColorChoice (w).menu, 1 },
            { &Access::defaultLedColorChoice (w).menu, 1 },
            { &Access::lcdColorChoice (w).menu, 1 },
            { &Access::lcdScreenTypeChoice (w).menu, 2 },
            { &Access::valueBoxColorChoice (w).menu, 1 },
            { &Access::dropdownMenuColorChoice (w).menu, 1 },
            { &Access::programFontChoice (w).menu, 1 },
            { &Access::midiControllerMode (w).menu, 1 },
            { &Access::midiInputChannel (w).menu, 1 },
            { &Access::midiOutputChannel (w).menu, 1 },
            { &Access::midiControllerChannel (w).menu, 1 },
        };
        // Silent selection keeps the setup from running change callbacks, so a test starts before
        // any choice has been handled.
        for (const auto& [box, id] : defaults)
            box->setSelectedId (id, juce::dontSendNotification);
        return w;
    }

    // Reads each control's own visible flag, which does not depend on whether its parents are
    // showing. An empty list counts as visible.
    static bool allVisible (MainComponent& w, int menu)
    {
        for (auto* c : Access::getTopBarMenuControls (w, menu))
            if (! c->isVisible())
                return false;
        return true;
    }

    // This is not the opposite of allVisible: a menu with some of its controls showing fails both
    // checks, so a half-finished switch is noticed.
    static bool noneVisible (MainComponent& w, int menu)
    {
        for (auto* c : Access::getTopBarMenuControls (w, menu))
            if (c->isVisible())
                return false;
        return true;
    }

    // Tests of what reaches the disk read this file directly; the others ask the window's settings
    // store, which would also answer from memory.
    juce::File settingsFile() const { return folders.configHome.getChildFile ("Orvane/Orvane.settings"); }

    // Parses the file anew on each call, so the result shows its content at that moment. It is
    // null when the file is missing or is not valid XML.
    std::unique_ptr<juce::XmlElement> storedSettings() const { return juce::parseXML (settingsFile()); }
};

// The menu numbers used throughout are 0 for A6 SETTINGS, 1 for PROGRAM SETTINGS, 2 for MIDI
// SETTINGS, 3 for the librarian and 4 for generation; -1 means that none is open. One click
// handler does three jobs depending on the active number: 1 with none open opens, 2 while 1 is
// open switches, and 2 while 2 is open closes.
TEST_F (TopBarMenusTest, OneMenuAtATimeWithItsTitleHeightAndRestingText)
{
    auto& w = buildWithMenus();
    auto& panel = Access::topBarExpansionPanel (w);

    Access::handleTopBarMenuButtonClicked (w, 1);
    EXPECT_TRUE (panel.isVisible());
    EXPECT_EQ (Access::activeTopBarMenuIndex (w), 1);
    EXPECT_TRUE (allVisible (w, 1));
    EXPECT_EQ (panel.titleLabel.getText(), "Program Settings");
    EXPECT_TRUE (Access::topBarDismissOverlay (w).isVisible());

    // Another button switches directly.
    Access::programHoverInfo (w).setText ("something else", juce::dontSendNotification);
    // No closing click comes between the two buttons, so the handler has to hide menu 1's controls
    // itself before or while it shows those of menu 2.
    Access::handleTopBarMenuButtonClicked (w, 2);
    EXPECT_EQ (Access::activeTopBarMenuIndex (w), 2);
    EXPECT_TRUE (allVisible (w, 2));
    for (int other : { 0, 1, 3, 4 })
        EXPECT_TRUE (noneVisible (w, other)) << other;
    EXPECT_EQ (panel.titleLabel.getText(), "MIDI Settings");
    EXPECT_EQ (panel.getHeight(), 370);

    // Reopening shows the resting text again, whatever was shown before.
    Access::midiHoverInfo (w).setText ("MIDI DEVICE SCAN\n...", juce::dontSendNotification);
    Access::handleTopBarMenuButtonClicked (w, 1);
    EXPECT_EQ (Access::programHoverInfo (w).getText(), "Hover over a Program setting to see what it changes.");
    Access::handleTopBarMenuButtonClicked (w, 2);
    EXPECT_TRUE (Access::midiHoverInfo (w).getText().startsWith ("MIDI SETUP\nChoose the A6 input"));

    // The same button closes; so does the overlay's press.
    Access::handleTopBarMenuButtonClicked (w, 2);
    EXPECT_FALSE (panel.isVisible());
    EXPECT_EQ (Access::activeTopBarMenuIndex (w), -1);
    EXPECT_TRUE (noneVisible (w, 2));

    Access::handleTopBarMenuButtonClicked (w, 3);
    EXPECT_TRUE (Access::librarianInfoDisplay (w).getText().startsWith ("ORVANE FILE STRUCTURE:"));
    // Closes without a button, the way out that leaves no menu number to compare with.
    Access::closeTopBarMenu (w);
    EXPECT_FALSE (panel.isVisible());
    EXPECT_FALSE (Access::topBarDismissOverlay (w).isVisible());
    // Hidden alone is not enough: with its bounds emptied too, the overlay covers no part of the
    // window even if something makes it visible before it is laid out again.
    EXPECT_TRUE (Access::topBarDismissOverlay (w).getBounds().isEmpty());
    EXPECT_TRUE (noneVisible (w, 3));
}

// Both components are shown by setting their flag directly, so it can only be the menu click that
// hides them again.
TEST_F (TopBarMenusTest, OpeningAMenuHidesTheModOverlayAndTheBottomExpansion)
{
    auto& w = buildWithMenus();
    Access::modOverlay (w).setVisible (true);
    Access::bottomBarExpansionPanel (w).setVisible (true);
    Access::handleTopBarMenuButtonClicked (w, 0);
    EXPECT_FALSE (Access::modOverlay (w).isVisible());
    EXPECT_FALSE (Access::bottomBarExpansionPanel (w).isVisible());
}

TEST_F (TopBarMenusTest, ClickingBesideAnOpenMenuAlsoClosesMixSettingsAndTheNotices)
{
    auto& w = buildWithMenus();
    auto& catcher = Access::topBarDismissOverlay (w);

    // A notice has no click catcher of its own: a menu opens over it.
    Access::trackingButton (w).onClick();
    // Unlike the mod overlay and the bottom expansion, a notice stays up when a menu opens. The
    // assertion matters for what follows: if the notice were already gone, the check after the
    // press would prove nothing.
    Access::handleTopBarMenuButtonClicked (w, 1);
    ASSERT_TRUE (Access::trackingOverlay (w).isVisible());
    // The press goes straight to the catcher's handler, so neither layout nor the stacking of
    // components decides the result.
    catcher.mouseDown (mouseOn (catcher));
    EXPECT_FALSE (Access::topBarExpansionPanel (w).isVisible());
    EXPECT_FALSE (Access::trackingOverlay (w).isVisible());

    // MIX SETTINGS (open on a Mix bank) goes with its catcher.
    Access::library (w).selectedBankIndex = 3;
    // This call toggles, so it opens the overlay just because it was closed before; the assertion
    // below confirms that.
    Access::toggleMixSettingsOverlay (w);
    Access::handleTopBarMenuButtonClicked (w, 0);
    ASSERT_TRUE (Access::mixSettingsOverlay (w).isVisible());
    catcher.mouseDown (mouseOn (catcher));
    EXPECT_FALSE (Access::topBarExpansionPanel (w).isVisible());
    EXPECT_FALSE (Access::mixSettingsOverlay (w).isVisible());
    EXPECT_FALSE (Access::mixSettingsDismissOverlay (w).isVisible());
}

TEST_F (TopBarMenusTest, HoverShowsTheControlsTextAndLeavingRestoresTheRestingText)
{
    auto& w = buildWithMenus();
    Access::handleTopBarMenuButtonClicked (w, 1);
    auto& box = Access::oscSquareWidthFix (w).menu;
    ASSERT_GT (box.getNumChildComponents(), 0);
    // JUCE keeps a ComboBox's text in a child label, and a mouse over the text is over that label.
    // The window therefore has to find the control from a component inside it, not just from the
    // box itself.
    auto& textArea = *box.getChildComponent (0);

    // The event is handed to the window itself, which is where the lookup of the hover text and
    // the choice of the menu's text screen take place.
    w.mouseEnter (mouseOn (textArea));
    EXPECT_TRUE (Access::programHoverInfo (w).getText().startsWith ("SQR WIDTH FIX\n50% (Normal) uses the published"));
    w.mouseExit (mouseOn (textArea));
    EXPECT_EQ (Access::programHoverInfo (w).getText(), "Hover over a Program setting to see what it changes.");

    // A component of no menu shows nothing and changes nothing.
    EXPECT_TRUE (Access::getHoverTextForMenu (w, 1, &Access::topLogo (w)).isEmpty());
    // The empty lookup result means "leave the screen as it is", not "show an empty text";
    // otherwise moving over the logo would blank the screen.
    w.mouseMove (mouseOn (Access::topLogo (w)));
    EXPECT_EQ (Access::programHoverInfo (w).getText(), "Hover over a Program setting to see what it changes.");

    // Leaving a PROGRAM SETTINGS control while MIDI SETTINGS is open still
    // restores the PROGRAM SETTINGS text.
    Access::programHoverInfo (w).setText ("stale", juce::dontSendNotification);
    // The order matters: menu 2 has to be active before the mouse leaves the box, so that the
    // window must pick the screen by the control's own menu and not by the open one.
    Access::handleTopBarMenuButtonClicked (w, 2);
    w.mouseExit (mouseOn (box));
    EXPECT_EQ (Access::programHoverInfo (w).getText(), "Hover over a Program setting to see what it changes.");
}

// The hover rows list for each menu the components that explain a setting. One row can hold
// several, such as a caption and its box, and they all have to lead to a text.
TEST_F (TopBarMenusTest, EveryMenuControlHasAHoverTextAndSomeReadVerbatim)
{
    auto& w = buildWithMenus();
    using Rows = std::vector<std::vector<juce::Component*>>;
    const std::pair<int, Rows> menus[] = {
        { 0, Access::getA6SettingsHoverRows (w) },   { 1, Access::getProgramSettingsHoverRows (w) },
        { 2, Access::getMidiSettingsHoverRows (w) }, { 3, Access::getLibrarianHoverRows (w) },
        { 4, Access::getGenerationHoverRows (w) },
    };
    // The loop below would pass without a single check if a row list came back empty, so the
    // targets of the two largest settings menus are counted as well.
    size_t programTargets = 0, midiTargets = 0;
    for (const auto& [menu, rows] : menus)
        for (const auto& row : rows)
            for (auto* c : row)
            {
                EXPECT_TRUE (Access::getHoverTextForMenu (w, menu, c).isNotEmpty()) << menu;
                programTargets += menu == 1 ? 1 : 0;
                midiTargets += menu == 2 ? 1 : 0;
            }
    // These totals count components, not rows. Adding a setting or another hover target to either
    // menu means raising its number here.
    EXPECT_EQ (programTargets, 33u);
    EXPECT_EQ (midiTargets, 21u);

    // From here whole texts are compared, line breaks included, so a change of wording in the menu
    // texts has to be repeated here.
    auto& categories = Access::generationCategoryButtons (w);
    EXPECT_EQ (Access::getHoverTextForMenu (w, 4, &categories[7]),
               "STRINGS / CHOIR\nCategory recipe button restored for visibility. It remains disabled until its safe "
               "generation recipe has been verified.");
    // The NRPN number in this text has to agree with the one the OSC ENGINE box really sends,
    // which EngineBoxesSendTheirInterfaceNrpnOnlyForTheUsersChoice checks as 1793.
    EXPECT_EQ (Access::getHoverTextForMenu (w, 0, &Access::oscEngine (w).captionLabel),
               "OSC ENGINE\nSelects the per-Program Engine Optimizer response for oscillator pitch and PWM/LFO "
               "transitions. NORMAL is the A6 default.\n\nChanges send NRPN 1793.");
    EXPECT_EQ (Access::getHoverTextForMenu (w, 3, &Access::librarianActionButtons (w)[10]),
               "SET STORAGE LOCATION\nChooses the default library folder used by the editor. The app will create "
               "Programs, Mixes, Banks, Environments, and Layouts subfolders there.");
    EXPECT_EQ (Access::getHoverTextForMenu (w, 2, &Access::midiControllerMode (w).captionLabel),
               "CONTROLLER MODE\nSelects how the external controller input is decoded: Auto, 7-bit CC, 14-bit CC, "
               "NRPN, or RPN.");
    // The lookup is tied to one menu: OSC ENGINE belongs to menu 0, so menu 1 has no text for it
    // even though the control exists.
    EXPECT_TRUE (Access::getHoverTextForMenu (w, 1, &Access::oscEngine (w).menu).isEmpty());
}

TEST_F (TopBarMenusTest, ResearchControlsShowOnlyInDiagnosticModeAndOnlyAfterReopening)
{
    auto& w = buildWithMenus();
    Access::handleTopBarMenuButtonClicked (w, 4);
    // The research controls are not part of the list that allVisible walks, so the menu can count
    // as fully open while they stay hidden.
    EXPECT_TRUE (allVisible (w, 4));
    for (auto* c : Access::getGenerationResearchControls (w))
        EXPECT_FALSE (c->isVisible());

    Access::diagnosticModeSetting (w).button.setToggleState (true, juce::dontSendNotification);
    // Switching the mode changes nothing in the menu that is already open, because the research
    // controls' visibility is settled when the menu opens.
    Access::handleDiagnosticModeChanged (w);
    for (auto* c : Access::getGenerationResearchControls (w))
        EXPECT_FALSE (c->isVisible());

    Access::handleTopBarMenuButtonClicked (w, 4); // closes
    // Two clicks are needed because the first one, on the open menu's own button, closes it; this
    // second one opens it with the mode on.
    Access::handleTopBarMenuButtonClicked (w, 4);
    for (auto* c : Access::getGenerationResearchControls (w))
        EXPECT_TRUE (c->isVisible());
}

// A value close to a quarter stop is pulled onto it: 48 is 2 away from 50 and becomes 50, and 74
// becomes 75, while 47 is 3 away and stays. The amount follows the settled value as a fraction, so
// 47 gives 0.47 and a drag to 48 gives 0.5.
TEST_F (TopBarMenusTest, GenerationRangeSnapsToTheQuarterStops)
{
    auto& w = buildWithMenus();
    auto& slider = Access::generationRangeSlider (w);
    // The range has to be set before any value: a JUCE slider still at its default range of 0 to
    // 10 would cut 48 down to 10.
    slider.setRange (0.0, 100.0);
    for (auto [dragged, settled] : { std::pair { 48.0, 50.0 }, { 47.0, 47.0 }, { 74.0, 75.0 } })
    {
        slider.setValue (dragged, juce::dontSendNotification);
        Access::handleGenerationRangeChanged (w);
        EXPECT_DOUBLE_EQ (slider.getValue(), settled);
        EXPECT_DOUBLE_EQ (Access::generationExperimentalAmount (w), settled / 100.0);
    }
}

TEST_F (TopBarMenusTest, DropdownColoursFollowTheLayoutColour)
{
    auto& w = buildWithMenus();
    auto& lf = Access::topBarComboLookAndFeel (w);
    const auto& palette = Access::palette (w);
    struct Case
    {
        // An item id of the layout box: 1 is CLASSIC BLUE, 2 LIMITED RED and 3 VARN BLACK.
        int layout;
        juce::Colour background, highlight;
    };
    // The colours are copied into the table before the loop, so the blue case is compared with the
    // palette as it stood when the test began.
    const Case cases[] = {
        { 1, palette.a6PanelBlue, palette.a6PanelBlueActive },
        { 2, A6Palette::limitedRedButtonColour, juce::Colour (0xff9e4c68) },
        { 3, juce::Colour (0xff090a0b), juce::Colour (0xff202326) },
    };
    for (const auto& c : cases)
    {
        Access::layoutColorChoice (w).menu.setSelectedId (c.layout, juce::dontSendNotification);
        // Reads the layout from the box's current selection, which is why the silent selection has
        // to come first.
        Access::configureTopBarComboBoxLookAndFeel (w);
        EXPECT_EQ (lf.findColour (juce::ComboBox::backgroundColourId), c.background) << c.layout;
        EXPECT_EQ (lf.findColour (juce::PopupMenu::backgroundColourId), c.background);
        EXPECT_EQ (lf.findColour (juce::PopupMenu::highlightedBackgroundColourId), c.highlight);
        // The outline is the same for every layout: white at 107 of 255, about 42 percent. The
        // cast picks the 8-bit overload of withAlpha; a plain int would be ambiguous between that
        // one and the float one, where 1.0 is opaque.
        EXPECT_EQ (lf.findColour (juce::ComboBox::outlineColourId),
                   juce::Colours::white.withAlpha ((juce::uint8) 0x6b));
    }
}

//==============================================================================
// PROGRAM SETTINGS.

TEST_F (TopBarMenusTest, EachChoiceIsWrittenAtOnceWithExactlyTheTwentyKeys)
{
    auto& w = buildWithMenus();
    // The monitor tool is opened first, as in the other tests here that read the log pane.
    Access::showMonitorTool (w);
    struct Case
    {
        juce::ComboBox* box;
        int id;
        // A plain function pointer is enough because the lambdas in the table capture nothing and
        // get the window as their argument.
        void (*handler) (MainComponent&);
        const char* key;
        // The value expected in the file, which need not be the item id: the square width box
        // stores 1 for id 2, as its key is a yes or no for the 52% centre. The other rows store
        // the id itself.
        int stored;
        // Null means that the case makes no claim about the log, not that the log has to stay
        // empty.
        const char* logLine;
    };
    // Each id differs from the default that buildWithMenus selected, so a handler that wrote the
    // old choice would not pass.
    const Case cases[] = {
        { &Access::oscSquareWidthFix (w).menu, 2, [] (MainComponent& m) { Access::handleSquareWidthFixChanged (m); },
          Keys::oscSquareWidthCenter52, 1,
          "OSC SQR WIDTH fix changed to 52% (Fixed); received Program and MIDI values remain unchanged.\n" },
        { &Access::envelopeTimeResponse (w).menu, 1,
          [] (MainComponent& m) { Access::handleEnvelopeTimeResponseChanged (m); }, Keys::envelopeTimeResponsiveness, 1,
          "Envelope time responsiveness changed to LINEAR.\n" },
        { &Access::defaultPageChoice (w).menu, 6, [] (MainComponent& m) { Access::handleDefaultPageChanged (m); },
          Keys::defaultPage, 6, nullptr },
        { &Access::digitalFxVisibility (w).menu, 2,
          [] (MainComponent& m) { Access::handleDigitalFxVisibilityChanged (m); },
          Keys::digitalEffectParameterVisibility, 2, nullptr },
        { &Access::layoutColorChoice (w).menu, 2, [] (MainComponent& m) { Access::handleLayoutColorChanged (m); },
          Keys::layoutColor, 2, "Layout color changed to LIMITED RED.\n" },
        { &Access::defaultLedColorChoice (w).menu, 4,
          [] (MainComponent& m) { Access::handleDefaultLedColorChanged (m); }, Keys::defaultLedColor, 4,
          "Default LED color changed to WHITE.\n" },
        { &Access::lcdColorChoice (w).menu, 3, [] (MainComponent& m) { Access::handleLcdColorChanged (m); },
          Keys::lcdColor, 3, nullptr },
        { &Access::lcdScreenTypeChoice (w).menu, 1, [] (MainComponent& m) { Access::handleLcdScreenTypeChanged (m); },
          Keys::lcdScreenType, 1, nullptr },
        { &Access::valueBoxColorChoice (w).menu, 2, [] (MainComponent& m) { Access::handleValueBoxColorChanged (m); },
          Keys::valueBoxColor, 2, nullptr },
        { &Access::dropdownMenuColorChoice (w).menu, 3,
          [] (MainComponent& m) { Access::handleDropdownColorChanged (m); }, Keys::dropdownMenuColor, 3, nullptr },
        { &Access::programFontChoice (w).menu, 3, [] (MainComponent& m) { Access::handleProgramFontChanged (m); },
          Keys::programFont, 3, nullptr },
        { &Access::midiControllerMode (w).menu, 4,
          [] (MainComponent& m) { Access::handleControllerDecodeModeChanged (m); }, Keys::controllerDecodeMode, 4,
          nullptr },
    };
    for (const auto& c : cases)
    {
        // The log is compared as a whole below, so lines from the previous case have to go first.
        Access::logPane (w).clear();
        c.box->setSelectedId (c.id, juce::dontSendNotification);
        c.handler (w);
        // The file is read right after the handler, without moving the clock, so a write put off
        // to a timer would fail here.
        const auto xml = storedSettings();
        ASSERT_NE (xml, nullptr) << c.key;
        // Copying the name and val attributes into a PropertySet gives number conversion and a
        // fallback. The fallback -99 is none of the expected values, so a missing key cannot pass
        // for a stored one.
        juce::PropertySet stored;
        for (auto* value : xml->getChildIterator())
            stored.setValue (value->getStringAttribute ("name"), value->getStringAttribute ("val"));
        EXPECT_EQ (stored.getIntValue (c.key, -99), c.stored) << c.key;
        if (c.logLine != nullptr)
        {
            EXPECT_EQ (Access::logPane (w).getText(), juce::String (c.logLine));
        }
    }

    // The file holds the twenty keys and nothing else of this writer.
    const auto xml = storedSettings();
    juce::StringArray names;
    for (auto* value : xml->getChildIterator())
        names.add (value->getStringAttribute ("name"));
    for (const auto* key : { Keys::oscSquareWidthCenter52,
                             Keys::envelopeTimeResponsiveness,
                             Keys::defaultPage,
                             Keys::defaultSidebarTop,
                             Keys::defaultSidebarBottom,
                             Keys::digitalEffectParameterVisibility,
                             Keys::layoutColor,
                             Keys::defaultLedColor,
                             Keys::lcdColor,
                             Keys::lcdScreenType,
                             Keys::dropdownMenuColor,
                             Keys::valueBoxColor,
                             Keys::programFont,
                             Keys::diagnosticMode,
                             Keys::unsavedProgramWarnings,
                             Keys::autoSaveTools,
                             Keys::inputListenChannel,
                             Keys::outputSendChannel,
                             Keys::controllerListenChannel,
                             Keys::controllerDecodeMode })
        EXPECT_TRUE (names.contains (key)) << key;
    // Beside them only the one-time sidebar marker and the factory presets'
    // seed version the first start wrote.
    EXPECT_TRUE (names.contains (Keys::sidebarDefaultsApplied));
    EXPECT_TRUE (names.contains (Keys::factoryPresetSeedVersion));
    // The twenty keys and the two named after them make 22. Since each is known to be present, the
    // total leaves no room for a further or repeated entry. A new setting has to be added to the
    // list and to this number.
    EXPECT_EQ (names.size(), 22);

    // The palette members follow VALUE BOX and DROPDOWN COLOR.
    EXPECT_EQ (Access::palette (w).a6ValueBoxOffBackground, juce::Colour (0xff0a1f4a));
    // The loop above left VALUE BOX on id 2, BLUE, and DROPDOWN on id 3, BLACK; these colours
    // belong to those two choices, so changing their rows in the table changes what is expected
    // here.
    EXPECT_EQ (Access::palette (w).a6ValueBoxActiveBackground, juce::Colour (0xff456af4));
    EXPECT_EQ (Access::palette (w).a6DropdownOffBackground, juce::Colour (0xff787878));
    EXPECT_EQ (Access::palette (w).a6DropdownActiveText, juce::Colours::white);
}

// The two sidebar halves may not show the same tool. The handler of the side that was just changed
// keeps its choice and moves the other side away: with both on 2, the top handler leaves top at 2
// and puts bottom on 1.
TEST_F (TopBarMenusTest, SidebarDefaultsStayUniqueTheChangedSideWinning)
{
    auto& w = buildWithMenus();
    auto& top = Access::defaultSidebarTopChoice (w).menu;
    auto& bottom = Access::defaultSidebarBottomChoice (w).menu;

    bottom.setSelectedId (2, juce::dontSendNotification);
    top.setSelectedId (2, juce::dontSendNotification);
    Access::handleDefaultSidebarTopChanged (w);
    EXPECT_EQ (top.getSelectedId(), 2);
    EXPECT_EQ (bottom.getSelectedId(), 1);

    // These silent selections first restore different tools, top 1 and bottom 2, and then make
    // bottom collide with top. The clash stands until the handler runs, and this time top has to
    // give way.
    bottom.setSelectedId (2, juce::dontSendNotification);
    top.setSelectedId (1, juce::dontSendNotification);
    bottom.setSelectedId (1, juce::dontSendNotification);
    Access::handleDefaultSidebarBottomChanged (w);
    EXPECT_EQ (top.getSelectedId(), 2);
    EXPECT_EQ (bottom.getSelectedId(), 1);
    EXPECT_EQ (Access::settingsStore (w)->getIntValue (Keys::defaultSidebarTop), 2);
}

TEST_F (TopBarMenusTest, LeavingDiagnosticModeResetsLayoutEditDefaultsAndOffersTheSyncLater)
{
    auto& w = buildWithMenus();
    Access::showMonitorTool (w);
    auto& button = Access::diagnosticModeSetting (w).button;
    auto& top = Access::defaultSidebarTopChoice (w).menu;

    button.setToggleState (true, juce::dontSendNotification);
    Access::handleDiagnosticModeChanged (w);
    EXPECT_EQ (button.getButtonText(), "ON");
    EXPECT_NEAR (button.getAlpha(), 1.0f, 0.005f);
    EXPECT_FALSE (Access::logPane (w).getText().contains ("Diagnostic mode disabled"));
    // Item 8 exists only while diagnostic mode is on; indexOfItemId gives -1 for an id that is not
    // in the box. It has to be selected and stored here so that leaving the mode has a default to
    // reset.
    EXPECT_GE (top.indexOfItemId (8), 0);
    top.setSelectedId (8, juce::dontSendNotification);
    Access::handleDefaultSidebarTopChanged (w);
    EXPECT_EQ (Access::settingsStore (w)->getIntValue (Keys::defaultSidebarTop), 8);

    // Ports ready, so the sync offer can come.
    addSynthPorts();
    ASSERT_TRUE (Access::openA6Ports (w, synthInputId, synthOutputId));
    // Both flags are raised by hand, so a cleared a6ModeConfirmed further down is the handler's
    // doing and not just its starting value.
    Access::diagnosticMode (w) = true;
    Access::midiLink (w).a6ModeConfirmed = true;

    button.setToggleState (false, juce::dontSendNotification);
    Access::handleDiagnosticModeChanged (w);
    EXPECT_EQ (button.getButtonText(), "OFF");
    // JUCE keeps a component's alpha in 8 bits, so 0.72 comes back as 184/255, about 0.7216. The
    // tolerance of 0.005 covers that rounding.
    EXPECT_NEAR (button.getAlpha(), 0.72f, 0.005f);
    // With item 8 gone, the top sidebar falls back to item 1, and the stored default follows;
    // otherwise the next start would ask for a tool that the box no longer offers.
    EXPECT_EQ (top.getSelectedId(), 1);
    EXPECT_LT (top.indexOfItemId (8), 0);
    EXPECT_EQ (Access::settingsStore (w)->getIntValue (Keys::defaultSidebarTop), 1);
    EXPECT_EQ (Access::settingsStore (w)->getIntValue (Keys::diagnosticMode), 0);
    EXPECT_FALSE (Access::midiLink (w).a6ModeConfirmed.load());
    EXPECT_TRUE (Access::logPane (w).getText().contains (
        "Diagnostic mode disabled. Initial A6 sync is required to establish Program mode and bank state.\n"));

    EXPECT_EQ (Access::alertOverlay (w).getOpenAlert(), nullptr);
    // The offer is delayed by 150 on the test clock. Checking at 0, 149 and 150 fixes the moment
    // exactly, without any real waiting.
    clock.advanceBy (149);
    EXPECT_EQ (Access::alertOverlay (w).getOpenAlert(), nullptr);
    clock.advanceBy (1);
    EXPECT_NE (Access::alertOverlay (w).getOpenAlert(), nullptr);
}

TEST_F (TopBarMenusTest, SquareWidthFixMovesTheWidthKnobsMidpointOnly)
{
    auto& w = buildWithMenus();
    auto* pwm = Access::findControlById (w, "osc1.pwm");
    ASSERT_NE (pwm, nullptr);
    // Taken before the change so it can be compared afterwards: the fix may alter the knob's scale
    // but not the raw value that the Program holds.
    const auto raw = pwm->getCurrentRaw();

    Access::oscSquareWidthFix (w).menu.setSelectedId (2, juce::dontSendNotification);
    Access::handleSquareWidthFixChanged (w);
    auto& knob = Access::osc1WavesPanel (w).widthKnob;
    const auto range = knob.getRange();
    // The middle of the knob's travel now stands for 52 percent of its range, which is 52 on a
    // range of 0 to 100. In JUCE such a midpoint is a skew factor of ln 0.5 / ln 0.52, about 1.06,
    // so the value passes through floating-point powers and is compared with a tolerance.
    EXPECT_NEAR (knob.proportionOfLengthToValue (0.5), range.getStart() + 0.52 * range.getLength(), 1e-6);
    EXPECT_DOUBLE_EQ (knob.getDoubleClickReturnValue(), 52.0);
    EXPECT_DOUBLE_EQ (pwm->squareWidthCenter, 52.0);
    EXPECT_EQ (pwm->getCurrentRaw(), raw);

    Access::oscSquareWidthFix (w).menu.setSelectedId (1, juce::dontSendNotification);
    Access::handleSquareWidthFixChanged (w);
    // A skew of 1 is a linear scale, which puts the midpoint back at exactly half of the range.
    EXPECT_DOUBLE_EQ (knob.getSkewFactor(), 1.0);
}

TEST_F (TopBarMenusTest, ResetWarningsForgetsTheDismissedBankSyncWarning)
{
    auto& w = buildWithMenus();
    Access::showMonitorTool (w);
    // The dismissal is written to the store directly, since no warning has been shown in this
    // test. Resetting has to remove the key and not just set it to false.
    Access::settingsStore (w)->setValue (Keys::bankSyncWarningDismissed, true);
    Access::handleResetWarningsClicked (w);
    EXPECT_FALSE (Access::settingsStore (w)->containsKey (Keys::bankSyncWarningDismissed));
    EXPECT_EQ (Access::logPane (w).getText(),
               "Warnings reset. Previously dismissed warning messages will be shown again.\n");
}

//==============================================================================
// MIDI SETTINGS and A6 SETTINGS.

TEST_F (TopBarMenusTest, ChannelBoxesStoreTheirChannel)
{
    auto& w = buildWithMenus();
    auto& input = Access::midiInputChannel (w).menu;
    input.setSelectedId (17, juce::dontSendNotification);
    EXPECT_EQ (input.getText(), "CH 16");
    // The handler is given the box and the link's channel value that goes with it, and stores the
    // id less one in both places: 17 becomes channel 16, and 1 becomes 0, which stands for OMNI.
    Access::handleMidiChannelBoxChanged (w, input, Access::midiLink (w).a6InputListenChannel);
    EXPECT_EQ (Access::midiLink (w).a6InputListenChannel.load(), 16);
    EXPECT_EQ (Access::settingsStore (w)->getIntValue (Keys::inputListenChannel), 16);

    input.setSelectedId (1, juce::dontSendNotification);
    Access::handleMidiChannelBoxChanged (w, input, Access::midiLink (w).a6InputListenChannel);
    EXPECT_EQ (Access::midiLink (w).a6InputListenChannel.load(), 0);
    // The fallback of -1 matters here: with the usual 0, a key that was not written would look
    // like a stored OMNI.
    EXPECT_EQ (Access::settingsStore (w)->getIntValue (Keys::inputListenChannel, -1), 0);
}

TEST_F (TopBarMenusTest, PortResultsShowOnlyInAnOpenMidiMenu)
{
    auto& w = buildWithMenus();
    midiDevices.addInput ("Keys", "keys-in");
    Access::handleScanMidiDevicesClicked (w);
    EXPECT_EQ (Access::availableMidiInputs (w).size(), 1);
    // No menu may answer for a null component, which is what a lookup gets when the mouse is over
    // nothing known.
    for (int menu = 0; menu < 5; ++menu)
        EXPECT_FALSE (Access::getHoverTextForMenu (w, menu, nullptr).isNotEmpty());
    // The closed menu's screen keeps its resting text.
    EXPECT_EQ (Access::midiHoverInfo (w).getText(), A6MenuTexts::restingText (A6MenuTexts::Menu::midiSettings));

    Access::handleTopBarMenuButtonClicked (w, 2);
    // The same scan as before, but now with the menu open, so its result replaces the resting
    // text. It counts one input, the device added above, and no outputs.
    Access::handleScanMidiDevicesClicked (w);
    EXPECT_EQ (Access::midiHoverInfo (w).getText(),
               "MIDI DEVICE SCAN\nDevice list refreshed.\n\nInputs found: 1\nOutputs found: 0\n\nSelect the A6 input "
               "and output above, then open each port when you are ready.");

    // Id 0 clears the selection, so there is no device to open. The failure has to be reported on
    // the screen and leave no input behind.
    Access::midiInput (w).menu.setSelectedId (0, juce::dontSendNotification);
    Access::handleOpenInputClicked (w);
    EXPECT_EQ (Access::midiHoverInfo (w).getText(),
               "MIDI INPUT\nCould not open the selected A6 input.\n\nCheck the selected device and try again.");
    EXPECT_EQ (Access::a6MidiInput (w), nullptr);
}

TEST_F (TopBarMenusTest, SendImmediatelySwitchesEveryControlAndTheLogSwitches)
{
    auto& w = buildWithMenus();
    Access::showMonitorTool (w);
    auto& toggle = Access::sendImmediatelyToggle (w);
    toggle.setToggleState (false, juce::dontSendNotification);
    Access::handleSendImmediatelyClicked (w);
    EXPECT_TRUE (Access::logPane (w).getText().endsWith ("Send slider changes immediately disabled.\n"));

    // With immediate sends off a knob move sends nothing.
    sentToHost.clear();
    auto* cutoff = Access::findControlById (w, "osc1.pwm");
    ASSERT_NE (cutoff, nullptr);
    cutoff->setDisplayValueFromUser (30.0, true);
    EXPECT_TRUE (SentNrpns::in (sentToHost).empty());

    auto& monitor = Access::midiInMonitorButton (w);
    monitor.setToggleState (true, juce::dontSendNotification);
    Access::handleMidiMonitorSwitchClicked (w, true);
    EXPECT_TRUE (Access::midiLink (w).midiInputMonitorEnabled.load());
    EXPECT_TRUE (Access::logPane (w).getText().endsWith ("MIDI input monitor enabled.\n"));

    // Keeps copied text in memory, so the test neither reads nor changes the system clipboard. It
    // starts as "old" so that copying an empty log, which must overwrite it with nothing, can be
    // told from not copying.
    struct MemoryClipboard : A6TextClipboard
    {
        juce::String text = "old";
        juce::String getText() override { return text; }
        void setText (const juce::String& t) override { text = t; }
    } clipboard;
    // The window gets a plain pointer and does not own the object, which has to live until the
    // last copy below.
    Access::textClipboard (w) = &clipboard;
    Access::handleCopyLogClicked (w);
    EXPECT_TRUE (clipboard.text.endsWith ("MIDI input monitor enabled.\n"));
    Access::handleClearLogClicked (w);
    EXPECT_EQ (Access::logPane (w).getText(), "");
    // The log's length is counted apart from its text, so clearing has to reset both.
    EXPECT_EQ (Access::logCharacterCount (w), 0);
    Access::handleCopyLogClicked (w);
    // The clipboard is empty although the log now holds a notice, so the text is copied before the
    // notice is written.
    EXPECT_EQ (clipboard.text, "");
    EXPECT_EQ (Access::logPane (w).getText(), "Log is empty; copied blank text to clipboard.\n");
}

TEST_F (TopBarMenusTest, EngineBoxesSendTheirInterfaceNrpnOnlyForTheUsersChoice)
{
    auto& w = buildWithMenus();
    auto& osc = Access::oscEngine (w).menu;
    auto& filter = Access::filterEngine (w).menu;
    for (auto [box, items] :
         { std::pair { &osc, A6MenuTexts::oscEngineItems }, std::pair { &filter, A6MenuTexts::filterEngineItems } })
    {
        box->clear (juce::dontSendNotification);
        for (size_t i = 0; i < items.size(); ++i)
            box->addItem (items[i], (int) i + 1);
    }
    // The boxes are wired up here because this test is about the path from the user's choice
    // through onChange to the message; the captures are references to locals of this test.
    osc.onChange = [&] { Access::handleEngineOptimizerChanged (w, osc, A6MenuRules::oscEngineNrpn, "OSC ENGINE"); };
    filter.onChange = [&]
    { Access::handleEngineOptimizerChanged (w, filter, A6MenuRules::filterEngineNrpn, "FILTER ENGINE"); };
    // Starts on the last item without sending, so choosing id 1 in the first round is a real
    // change. JUCE does not notify when the selected id stays the same.
    osc.setSelectedId (5, juce::dontSendNotification);

    // The five choices are spread evenly over 0 to 4095, at (id - 1) * 4095 / 4 rounded: 0,
    // 1023.75, 2047.5, 3071.25 and 4095.
    const int expected[] = { 0, 1024, 2048, 3071, 4095 };
    for (int id = 1; id <= 5; ++id)
    {
        sentToHost.clear();
        // Synchronous notification runs onChange before this call returns; with an asynchronous
        // one the list would still be empty at the next line.
        osc.setSelectedId (id, juce::sendNotificationSync);
        const auto sent = SentNrpns::in (sentToHost);
        ASSERT_EQ (sent.size(), 1u) << id;
        EXPECT_EQ (sent[0], std::make_pair (1793, expected[id - 1]));
    }

    sentToHost.clear();
    osc.setSelectedId (3, juce::sendNotificationSync);
    std::vector<uint8_t> bytes;
    for (const auto& m : sentToHost)
        bytes.insert (bytes.end(), m.getRawData(), m.getRawData() + m.getRawDataSize());
    // Four controller messages on channel 1, the parameter number first and then the value, each
    // high part before low part. 0x0E and 0x01 give 14 * 128 + 1 = 1793, and 0x10 and 0x00 give 16
    // * 128 = 2048, the value for id 3.
    EXPECT_EQ (bytes,
               (std::vector<uint8_t> { 0xB0, 0x63, 0x0E, 0xB0, 0x62, 0x01, 0xB0, 0x06, 0x10, 0xB0, 0x26, 0x00 }));
    EXPECT_TRUE (Access::programHasUnsavedEdits (w));

    sentToHost.clear();
    filter.setSelectedId (5, juce::sendNotificationSync);
    EXPECT_EQ (SentNrpns::in (sentToHost), (std::vector<std::pair<int, int>> { { 1794, 4095 } }));

    // A value from the synth moves the box and sends nothing back.
    Access::programHasUnsavedEdits (w) = false;
    sentToHost.clear();
    // 1024 is the second of the five values, so the box goes to id 2. Its onChange is still
    // connected, so the selection must be made without notification, or the value would go
    // straight back to the synth and mark the Program as edited.
    Access::applyGeneratedInterfaceEditToUi (w, 1794, 1024, false);
    EXPECT_EQ (filter.getSelectedId(), 2);
    EXPECT_TRUE (sentToHost.empty());
    EXPECT_FALSE (Access::programHasUnsavedEdits (w));
}
} // namespace

namespace
{
TEST_F (TopBarMenusTest, AnUnwritableSettingsFileKeepsTheChoiceAndSaysSoOnce)
{
    auto& w = buildWithMenus();
    Access::showMonitorTool (w);
    // A folder where the file should be: no write can replace it.
    settingsFile().deleteFile();
    ASSERT_TRUE (settingsFile().createDirectory());

    // Two changes fail in a row so that the second could repeat the message. The box keeps the new
    // choice both times, as a failed save must not undo what the user picked.
    for (auto id : { 2, 3 })
    {
        Access::lcdColorChoice (w).menu.setSelectedId (id, juce::dontSendNotification);
        Access::handleLcdColorChanged (w);
        EXPECT_EQ (Access::lcdColorChoice (w).menu.getSelectedId(), id);
    }
    const auto log = Access::logPane (w).getText();
    EXPECT_TRUE (log.startsWith ("Could not save the settings file " + settingsFile().getFullPathName()
                                 + ": a folder of that name is in the way. The changed setting applies until the "
                                   "editor closes.\n"))
        << log;
    // Equal first and last positions mean a single message. Both would also be equal at -1 with no
    // message at all, which the check of the log's beginning rules out.
    EXPECT_EQ (log.indexOf ("Could not save"), log.lastIndexOf ("Could not save"));
}
} // namespace
