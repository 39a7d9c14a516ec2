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
    };
    for (const auto& row : rows)
    {
        Access::selectAppearance (w, row.layoutColour, 1, 1, 1, 1);
        Access::applyAppearance (w);
        // A top-bar look, a panel-key look and a flat one.
        for (const auto* id : { "bottom.programUp", "bottom.programGroup.button.3", "bottom.mixSettings" })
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
    // "default" and an unknown id name no style: the store keeps no such
    // override, so the button wears its own default look again.
    const auto* parentLook = &button.getParentComponent()->getLookAndFeel();
    const auto* defaultLook = defaultStyle == "flat" ? parentLook : ownLook;
    EXPECT_EQ (styled (juce::String ("default")), defaultLook);
    EXPECT_FALSE (store.getStyleOverride (id).has_value());
    EXPECT_EQ (styled (juce::String ("panel")), &Access::macroButtonLookAndFeel (w));
    EXPECT_EQ (styled (juce::String ("no-such")), defaultLook);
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
