#include "MainWindowFixture.h"
#include "MainComponentTestAccess.h"
#include "data/layout/A6StyleProperties.h"

#include <array>

// The look of the button targets after a relayout and after LAYOUT COLOR:
// styles by the window's own looks, colours by the theme.
class LayoutAppearance : public MainWindowFixture
{
protected:
    using Access = MainComponentTestAccess;

    MainComponent& shownWindow()
    {
        auto& built = buildStill();
        built.setSize (1280, 1024);
        built.resized();
        return built;
    }

    static juce::Button& buttonOf (MainComponent& w, const char* id)
    {
        auto* target = Access::layoutStore (w).findTarget (id);
        EXPECT_NE (target, nullptr) << id;
        return *dynamic_cast<juce::Button*> (target->component);
    }
};

TEST_F (LayoutAppearance, LayoutColorSetsEveryButtonTargetsColours)
{
    auto& w = shownWindow();
    struct Row
    {
        int layoutColour;
        juce::uint32 button, on;
    };
    const Row rows[] = {
        { 0, 0xff17457d, 0xff1f5a9a },
        { 1, 0xff17457d, 0xff1f5a9a },
        { 2, 0xff8d2c4d, 0xff9e4c68 },
        { 3, 0xff090a0b, 0xff202326 },
        { 5, 0xff090a0b, 0xff202326 },
    };
    // One button in the macro look, by a style override.
    A6LayoutOverrideStore::StyleOverride panelStyle;
    panelStyle.buttonStyle = LayoutEditorStyleProperties::buttonStylePanel;
    Access::layoutStore (w).setStyleOverride ("bottom.programDown", panelStyle, false);
    w.resized();
    ASSERT_EQ (&buttonOf (w, "bottom.programDown").getLookAndFeel(), &Access::macroButtonLookAndFeel (w));
    for (const auto& row : rows)
    {
        // An id beyond the menu's three, as a later version's setting could
        // hold, counts as the last theme.
        auto& layoutMenu = Access::layoutColorChoice (w).menu;
        if (row.layoutColour > 3 && layoutMenu.indexOfItemId (row.layoutColour) < 0)
            layoutMenu.addItem ("LATER", row.layoutColour);
        Access::selectAppearance (w, row.layoutColour, 1, 1, 1, 1);
        ASSERT_EQ (layoutMenu.getSelectedId(), row.layoutColour);
        Access::applyAppearance (w);
        // A top-bar look, a panel-key look, the macro look and a flat one.
        for (const auto* id :
             { "bottom.programUp", "bottom.programGroup.button.3", "bottom.programDown", "bottom.mixSettings" })
        {
            auto& button = buttonOf (w, id);
            EXPECT_EQ (button.findColour (juce::TextButton::buttonColourId).getARGB(), row.button)
                << id << " colour " << row.layoutColour;
            EXPECT_EQ (button.findColour (juce::ToggleButton::tickColourId).getARGB(), row.on) << id;
            EXPECT_EQ (button.findColour (juce::TextButton::textColourOffId), juce::Colours::white) << id;
        }
        // A relayout keeps them.
        w.resized();
        EXPECT_EQ (buttonOf (w, "bottom.programUp").findColour (juce::TextButton::buttonOnColourId).getARGB(),
                   row.on);
    }
}

TEST_F (LayoutAppearance, ButtonStyleOverridesPickTheWindowsLooksAndSurviveRelayouts)
{
    auto& w = shownWindow();
    auto& store = Access::layoutStore (w);
    auto& looks = Access::panelButtonLookAndFeels (w);
    const auto id = juce::String ("bottom.programUp");
    auto& button = buttonOf (w, id.toRawUTF8());
    const auto* ownLook = &button.getLookAndFeel();
    const auto defaultStyle = store.findTarget (id)->metadata.defaultButtonStyle;

    const auto styled = [&] (std::optional<juce::String> style)
    {
        A6LayoutOverrideStore::StyleOverride override;
        override.buttonStyle = style;
        store.setStyleOverride (id, override, false);
        w.resized();
        return &button.getLookAndFeel();
    };
    // "smallGrey" is the older name of the small dark grey key.
    EXPECT_EQ (styled (juce::String ("smallGrey")), looks[2].get());
    EXPECT_EQ (styled (juce::String ("blackRectangle")), looks[0].get());
    EXPECT_EQ (styled (juce::String ("topBar")), &Access::topBarButtonLookAndFeel (w));
    EXPECT_EQ (styled (juce::String ("panel")), &Access::macroButtonLookAndFeel (w));
    // Flat clears the button's own look, so it wears its parent's.
    const auto* parentLook = &button.getParentComponent()->getLookAndFeel();
    EXPECT_EQ (styled (juce::String ("flat")), parentLook);
    // "default" and an unknown id name no style: the store keeps none, and
    // the button wears its own look again.
    EXPECT_EQ (styled (juce::String ("default")), ownLook);
    EXPECT_EQ (styled (juce::String ("no-such")), ownLook);
    // No style: the target's own default again.
    EXPECT_EQ (styled (juce::String ("panel")), &Access::macroButtonLookAndFeel (w));
    const auto* restored = styled (std::nullopt);
    if (defaultStyle == "flat")
    {
        EXPECT_EQ (restored, parentLook);
    }
    else
    {
        EXPECT_EQ (restored, ownLook) << defaultStyle;
    }
}

// LAYOUT COLOR and DEFAULT LED COLOR recolour the buttons and LEDs as they
// are chosen; a relayout keeps what the layout gives single buttons and LEDs.
// A per-LED colour reaches the LED only with the refresh that follows a
// change of per-LED colours, not with every relayout.
TEST_F (LayoutAppearance, ThemeAndLedColoursApplyAtOnceAndRelayoutsKeepPerTargetStyles)
{
    auto& w = shownWindow();
    auto& store = Access::layoutStore (w);
    Access::selectPageTab (w, 2);
    w.resized();
    auto& panel = Access::osc1WavesPanel (w);
    auto& overridden = panel.sineLed;
    auto& plain = panel.triangleLed;
    panel.sineOn = true;
    panel.triangleOn = true;
    panel.updateLeds();
    Access::refreshLayoutLedImages (w, true);
    const auto green = plain.getImage();
    const auto& red = Access::layoutRedLedImage (w);
    const auto& white = Access::layoutWhiteLedImage (w);
    ASSERT_TRUE (red.isValid());
    ASSERT_NE (green, red);
    ASSERT_EQ (overridden.getImage(), green);

    // A per-LED colour as a layout leaves it: the override under the LED's
    // id and, on an LED target, the colour property the store puts on it.
    const auto* ledTarget = store.findTargetForComponent (&overridden);
    ASSERT_NE (ledTarget, nullptr);
    A6LayoutOverrideStore::StyleOverride redLed;
    redLed.ledColor = LayoutEditorStyleProperties::ledColorRed;
    store.setStyleOverride (ledTarget->id, redLed, false);
    overridden.getProperties().set (LayoutEditorStyleProperties::ledColor, LayoutEditorStyleProperties::ledColorRed);
    w.resized();
    EXPECT_EQ (overridden.getImage(), green);
    Access::refreshLayoutLedImages (w, true);
    EXPECT_EQ (overridden.getImage(), red);

    A6LayoutOverrideStore::StyleOverride panelStyle;
    panelStyle.buttonStyle = LayoutEditorStyleProperties::buttonStylePanel;
    store.setStyleOverride ("bottom.programUp", panelStyle, false);
    w.resized();

    // LIMITED RED and WHITE, each through its own setting's handler.
    Access::selectAppearance (w, 2, 1, 1, 1, 1);
    Access::handleLayoutColorChanged (w);
    auto& ledChoice = Access::defaultLedColorChoice (w).menu;
    if (ledChoice.getNumItems() == 0)
        ledChoice.addItemList ({ "GREEN", "ORANGE", "RED", "WHITE" }, 1);
    ledChoice.setSelectedId (4, juce::dontSendNotification);
    Access::handleDefaultLedColorChanged (w);

    const auto expectStyled = [&] (const char* when)
    {
        SCOPED_TRACE (when);
        for (const auto* id : { "bottom.programUp", "bottom.programGroup.button.3" })
        {
            EXPECT_EQ (buttonOf (w, id).findColour (juce::TextButton::buttonColourId).getARGB(), 0xff8d2c4du) << id;
            EXPECT_EQ (buttonOf (w, id).findColour (juce::TextButton::buttonOnColourId).getARGB(), 0xff9e4c68u)
                << id;
        }
        EXPECT_EQ (&buttonOf (w, "bottom.programUp").getLookAndFeel(), &Access::macroButtonLookAndFeel (w));
        EXPECT_EQ (plain.getImage(), white);
        EXPECT_EQ (overridden.getImage(), red);
    };
    expectStyled ("chosen");
    w.resized();
    expectStyled ("after a relayout");

    // The LED images follow the relayout itself, not only the handlers.
    ledChoice.setSelectedId (2, juce::dontSendNotification);
    w.resized();
    EXPECT_EQ (plain.getImage(), Access::layoutOrangeLedImage (w));
    EXPECT_EQ (overridden.getImage(), red);
}

