#include "MainWindowFixture.h"
#include "WindowManagerAtoms.h"
#include "data/menus/A6MenuTexts.h"

#include <functional>
#include <map>
#include <optional>


// Editing an element through the layout tool's panels as a musician does it
// (choose it in the target chooser, type into a field and press Return, click
// BOLD or APPLY) gives it a text override only when the TEXT field was typed
// into. Texts the window sets while it runs (the morph tool's modes, a bound
// macro's name, a menu's title, typed notes) then stay the window's through
// every relayout, and the saved layout file holds no text the user did not
// type.

namespace
{
using Access = MainComponentTestAccess;

class LayoutPanelTexts : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        ensureWindowManagerAtoms();
        auto& w = buildStill();
        Access::showMonitorTool (w);
        // The overlay edits only what is on screen.
        w.addToDesktop (0);
        w.setVisible (true);
        w.setSize (1280, 1024);
        Access::diagnosticModeSetting (w).button.setToggleState (true, juce::dontSendNotification);
        Access::handleDiagnosticModeChanged (w);
    }

    void TearDown() override
    {
        if (window != nullptr && window->isOnDesktop())
            window->removeFromDesktop();
        MainWindowFixture::TearDown();
    }

    MainComponent& w() { return *window; }
    A6LayoutOverrideStore& store() { return Access::layoutStore (w()); }
    A6LayoutEditPanel& panel() { return Access::layoutEditPanel (w()); }
    A6ParameterPropertiesPanel& properties() { return Access::parameterPropertiesPanel (w()); }

    // The LAYOUT / EXIT LAYOUT button.
    void clickLayoutButton (bool on)
    {
        Access::handleLayoutModeButtonClicked (w());
        ASSERT_EQ (Access::layoutEditOverlay (w()).layoutModeActive, on);
    }

    void chooseBottomTool (int tool)
    {
        Access::sidebarBottomToolBox (w()).setSelectedId (tool, juce::sendNotificationSync);
        ASSERT_EQ (Access::sidebarBottomToolBox (w()).getSelectedId(), tool);
    }

    // Types the id into the search field and picks it from the target
    // chooser; both panels then edit it.
    void chooseTarget (const juce::String& id)
    {
        auto& p = panel();
        p.searchField.setText (id, false);
        p.searchField.onTextChange();
        for (size_t n = 0; n < p.choiceTargetIndices.size(); ++n)
            if (store().targets[p.choiceTargetIndices[n]].id == id)
                p.targetChooser.setSelectedId ((int) n + 1, juce::sendNotificationSync);
        ASSERT_EQ (p.primaryTargetId, id);
        ASSERT_EQ (properties().primaryTargetId, id) << id;
        p.sizeTab.triggerClick();
        ASSERT_TRUE (pumpMessagesUntil ([&p] { return p.currentPage == A6LayoutEditPanel::sizePage; }));
    }

    // Typing and Return reach the panel through the message loop, as keys do.
    static void typeAndPressReturn (juce::TextEditor& field, const juce::String& text)
    {
        field.setText (text, false);
        field.keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
    }

    std::optional<A6LayoutOverrideStore::StyleOverride> styleOf (const juce::String& id)
    {
        return store().getStyleOverride (id);
    }

    bool storedStyleIs (const juce::String& id, const std::function<bool (const A6LayoutOverrideStore::StyleOverride&)>& holds)
    {
        return pumpMessagesUntil ([&] { const auto s = styleOf (id); return s.has_value() && holds (*s); });
    }

    // Each way of moving, resizing or restyling an item through the two
    // panels, none of them touching its TEXT field.
    void editWithoutTyping (const juce::String& id)
    {
        chooseTarget (id);
        auto& p = panel();
        const auto x = p.xField.getText().getIntValue() + 7;
        typeAndPressReturn (p.xField, juce::String (x));
        ASSERT_TRUE (pumpMessagesUntil ([&] { return store().hasOverride (id) && store().boundsOverrides.at (id).x == x; }))
            << id;
        if (p.boldButton.isEnabled())
        {
            const auto bold = ! p.boldButton.getToggleState();
            p.boldButton.triggerClick();
            ASSERT_TRUE (storedStyleIs (id, [bold] (const auto& s) { return s.bold == bold; })) << id;
        }
        if (p.fontField.isEnabled())
        {
            typeAndPressReturn (p.fontField, "13.5");
            ASSERT_TRUE (storedStyleIs (id, [] (const auto& s) { return s.fontSize == 13.5f; })) << id;
        }
        auto& props = properties();
        ASSERT_TRUE (props.fontSizeField.isVisible()) << id;
        props.fontSizeField.setText ("12.5", false);
        props.applyButton.triggerClick();
        ASSERT_TRUE (storedStyleIs (id, [] (const auto& s) { return s.fontSize == 12.5f; })) << id;
        EXPECT_FALSE (styleOf (id)->text.has_value()) << id;
    }

    // SAVE, then the styles of the saved layout file by id.
    std::map<juce::String, juce::var> saveAndReadStyles()
    {
        panel().saveButton.onClick();
        EXPECT_TRUE (Access::answerOpenAlert (w(), 0));
        const auto document = juce::JSON::parse (juce::File (Access::layoutFilePath (w())).loadFileAsString());
        std::map<juce::String, juce::var> styles;
        if (const auto* entries = document["styles"].getArray())
            for (const auto& entry : *entries)
                styles[entry["id"].toString()] = entry;
        return styles;
    }
};
} // namespace

TEST_F (LayoutPanelTexts, MovingOrRestylingThroughEitherPanelLeavesTheWindowsTextsToTheWindow)
{
    const juce::String flip ("sidebar.bottom.morph.action.1"), macro ("sidebar.bottom.macros.label.1"),
        title ("popup.topBar.label");
    auto& morphButtons = Access::morphSlotButtons (w());
    auto& macroLabel = Access::macroLabels (w())[0];
    auto& menuTitle = Access::topBarExpansionPanel (w()).titleLabel;

    // The MORPH KNOB tool below, LAYOUT, the FLIP button.
    chooseBottomTool (3);
    clickLayoutButton (true);
    ASSERT_EQ (morphButtons[0].getButtonText(), "FLIP");
    editWithoutTyping (flip);
    EXPECT_EQ (panel().textField.getText(), "FLIP");

    // The MACROS tool, macro 1's name while it is unbound.
    chooseBottomTool (4);
    const auto unboundName = macroLabel.getText();
    editWithoutTyping (macro);

    // The open menu's title.
    Access::handleTopBarMenuButtonClicked (w(), 0);
    w().resized();
    ASSERT_EQ (menuTitle.getText(), juce::String (A6MenuTexts::menuFrames[0].panelTitle));
    editWithoutTyping (title);

    // EXIT LAYOUT; the window sets its texts again: another menu's title,
    // the morph tool's ASSIGN mode, a bound macro's name.
    Access::closeTopBarMenu (w());
    chooseBottomTool (3);
    clickLayoutButton (false);
    Access::handleTopBarMenuButtonClicked (w(), 2);
    EXPECT_EQ (menuTitle.getText(), juce::String (A6MenuTexts::menuFrames[2].panelTitle));
    Access::closeTopBarMenu (w());
    chooseBottomTool (3);
    morphButtons[1].triggerClick(); // ASSIGN
    ASSERT_TRUE (pumpMessagesUntil ([this] { return Access::morphState (w()).assignMode; }));
    Access::macroTargetIds (w())[0] = "filter1.frequency";
    Access::updateMacroControlVisuals (w());
    ASSERT_NE (macroLabel.getText(), unboundName);
    const auto boundName = macroLabel.getText();

    // A relayout and another page keep them.
    for (const auto page : { 0, 3 })
    {
        Access::selectPageTab (w(), page);
        w().resized();
        EXPECT_EQ (morphButtons[0].getButtonText(), "CLEAR") << page;
        EXPECT_EQ (macroLabel.getText(), boundName) << page;
    }
    Access::handleTopBarMenuButtonClicked (w(), 2);
    w().resized();
    EXPECT_EQ (menuTitle.getText(), juce::String (A6MenuTexts::menuFrames[2].panelTitle));
    Access::closeTopBarMenu (w());

    // The saved layout keeps the edits and no text for any of them.
    const auto styles = saveAndReadStyles();
    for (const auto& id : { flip, macro, title })
    {
        ASSERT_EQ (styles.count (id), 1u) << id;
        EXPECT_EQ (styles.at (id)["fontSize"], juce::var (12.5)) << id;
        EXPECT_FALSE (styles.at (id).hasProperty ("text")) << id;
    }
}

TEST_F (LayoutPanelTexts, ATypedTextIsTheOneTextOverrideAndResetGivesTheWindowsTextBack)
{
    const juce::String flip ("sidebar.bottom.morph.action.1");
    auto& morphButtons = Access::morphSlotButtons (w());
    chooseBottomTool (3);
    clickLayoutButton (true);
    chooseTarget (flip);

    typeAndPressReturn (panel().textField, "TURN");
    ASSERT_TRUE (storedStyleIs (flip, [] (const auto& s) { return s.text == juce::String ("TURN"); }));
    EXPECT_EQ (morphButtons[0].getButtonText(), "TURN");
    // Further edits keep the typed text; the properties panel shows it.
    const auto x = panel().xField.getText().getIntValue() + 3;
    typeAndPressReturn (panel().xField, juce::String (x));
    ASSERT_TRUE (pumpMessagesUntil ([&] { return store().hasOverride (flip) && store().boundsOverrides.at (flip).x == x; }));
    EXPECT_EQ (styleOf (flip)->text, juce::String ("TURN"));
    EXPECT_EQ (properties().textField.getText(), "TURN");
    properties().fontSizeField.setText ("11", false);
    properties().applyButton.triggerClick();
    ASSERT_TRUE (storedStyleIs (flip, [] (const auto& s) { return s.fontSize == 11.0f; }));
    EXPECT_EQ (styleOf (flip)->text, juce::String ("TURN"));
    EXPECT_EQ (saveAndReadStyles().at (flip)["text"], juce::var ("TURN"));

    // RESET removes it, and the window's own text is back.
    panel().resetButton.triggerClick();
    ASSERT_TRUE (pumpMessagesUntil ([this, &flip] { return ! store().hasStyleOverride (flip); }));
    EXPECT_EQ (morphButtons[0].getButtonText(), "FLIP");
}

TEST_F (LayoutPanelTexts, TypedNotesSurviveAResizedNotesBoxAndALayoutTextForIt)
{
    const juce::String notesId ("sidebar.bottom.notes.editor");
    auto& notes = Access::notesEditor (w());
    auto& library = Access::library (w());
    notes.setText ("before the resize", false);
    notes.onTextChange();

    // The notes box offers no TEXT field in either panel.
    chooseBottomTool (5);
    clickLayoutButton (true);
    chooseTarget (notesId);
    EXPECT_FALSE (panel().textField.isEnabled());
    EXPECT_FALSE (properties().textField.isVisible());
    const auto height = panel().heightField.getText().getIntValue() - 40;
    typeAndPressReturn (panel().heightField, juce::String (height));
    ASSERT_TRUE (pumpMessagesUntil ([&] { return store().hasOverride (notesId) && notes.getHeight() == height; }));
    editWithoutTyping (notesId);
    chooseBottomTool (5);
    clickLayoutButton (false);
    chooseBottomTool (5);

    // What the user types next stays through relayouts and is stored as the
    // program's notes.
    notes.setText ("typed after the resize", false);
    notes.onTextChange();
    w().resized();
    EXPECT_EQ (notes.getText(), "typed after the resize");
    clock.advanceBy (1000);
    w().timerCallback();
    EXPECT_EQ (library.currentProgramNotes[0][0], "typed after the resize");

    // A layout file that gives the notes box a text (as an older version
    // saved it) does not write it over the notes.
    auto style = styleOf (notesId).value_or (A6LayoutOverrideStore::StyleOverride {});
    style.text = "before the resize";
    store().setStyleOverride (notesId, style, false);
    w().resized();
    EXPECT_EQ (notes.getText(), "typed after the resize");
}
