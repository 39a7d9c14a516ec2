/*
 * Applies appearance choices to a real window and compares the colours that its components then
 * report. apply() selects five choices and runs the whole applier, while some tests change one
 * choice or call single steps to see how far they reach. The fixture hangs labels in known colour
 * states below the window, so a walk through its children meets active, inactive, dark, light and
 * transparent cases. The window's palette is shared by these steps, so the colours found depend on
 * the last choices applied.
 */
#include "MainComponentTestAccess.h"
#include "MainWindowFixture.h"
#include "data/layout/A6StyleProperties.h"
#include "data/util/A6Preferences.h"

#include <gtest/gtest.h>

// The colour themes on the real window: each applier writes this window's
// palette and recolours what exists, palette members keep their active or
// off state, and every step of the layout applier reports what it reached.

namespace
{
using Access = MainComponentTestAccess;
using juce::Colour;

struct ColourThemes : MainWindowFixture
{
    // Built by the member initialiser, after the base fixture is constructed and before SetUp()
    // runs, so SetUp() can already add to the window.
    MainComponent& w = buildStill();
    // A small tree of our own under the window, as a panel would hold it.
    juce::Component tree;
    // Declared after the tree and therefore destroyed before it. A JUCE component takes itself out
    // of its parent when it dies, and the parent still exists at that point.
    juce::Label lcdLabel, valueBox, offValueBox, darkLabel, lightGreyLabel, transparentLabel;
    A6LcdLabel lcdValueBox;

    void SetUp() override
    {
        // addChildComponent() does not make the tree visible. Being a child is enough for the
        // appliers to find the labels.
        w.addChildComponent (tree);
        // The cast gives the list one element type. Without it the A6LcdLabel pointer would differ
        // from the others and the list could not be deduced.
        for (auto* label : { &lcdLabel, &valueBox, &offValueBox, &darkLabel, &lightGreyLabel, &transparentLabel,
                             static_cast<juce::Label*> (&lcdValueBox) })
            tree.addAndMakeVisible (label);
        setA6LcdLabelColours (lcdLabel, true);
        setA6ValueBoxLabelColours (valueBox, true);
        setA6ValueBoxLabelColours (offValueBox, false);
        setA6ValueBoxLabelColours (lcdValueBox, true);
        // Three texts that belong to no palette role: dark, light grey, and dark but fully
        // transparent.
        darkLabel.setColour (juce::Label::textColourId, Colour (0xff303030));
        lightGreyLabel.setColour (juce::Label::textColourId, Colour (0xffd4d4d4)); // brightness 0.83
        transparentLabel.setColour (juce::Label::textColourId, Colour (0x00101010));
    }

    void TearDown() override
    {
        // Takes the tree out while the window can still be used; the labels stay the tree's
        // children, so the loop below still reaches them. The base clean-up goes last for that
        // reason.
        w.removeChildComponent (&tree);
        // The value-box look was given to our labels, which die before the window.
        for (auto* label : tree.getChildren())
            label->setLookAndFeel (nullptr);
        MainWindowFixture::TearDown();
    }

    // Takes the choices as menu ids counted from 1, in the order layout, LCD, value box, dropdown
    // and font. The selection comes first because the applier works from it. The underscore keeps
    // the parameter from hiding the valueBox member.
    void apply (int layout, int lcd, int valueBox_, int dropdown, int font)
    {
        Access::selectAppearance (w, layout, lcd, valueBox_, dropdown, font);
        Access::applyAppearance (w);
    }

    // findColour() falls back to the look-and-feel when the label has no colour of its own, so
    // these helpers give the colour in effect and not proof that it was set on the label.
    static Colour background (const juce::Label& label) { return label.findColour (juce::Label::backgroundColourId); }
    static Colour text (const juce::Label& label) { return label.findColour (juce::Label::textColourId); }
};
} // namespace

TEST_F (ColourThemes, LcdAndValueBoxSchemesAreSeparateAndKeepEachMembersState)
{
    apply (1, 3, 1, 1, 1); // LCD BLACK, VALUE BOX YELLOW
    EXPECT_EQ (background (lcdLabel), Colour (0xff000000));
    EXPECT_EQ (text (lcdLabel), Colour (0xffffffff));
    EXPECT_EQ (background (Access::patchNameDisplay (w)), Colour (0xff000000));
    EXPECT_EQ (background (valueBox), Colour (0xffc9d900));
    EXPECT_EQ (background (Access::tempoGroup (w).valueLcd), Colour (0xffc9d900));
    EXPECT_EQ (background (offValueBox), Colour (0xff4f7a45)) << "an inactive value box stays inactive";

    // Changes the selection without a notification, so the explicit call on the next line is what
    // recolours.
    Access::valueBoxColorChoice (w).menu.setSelectedId (2, juce::dontSendNotification);
    Access::applyValueBoxColourPreference (w);
    EXPECT_EQ (background (valueBox), Colour (0xff456af4));
    // The inactive box gets the new scheme's inactive shade, which shows that its state was
    // recognised and not just painted over.
    EXPECT_EQ (background (offValueBox), Colour (0xff0a1f4a));
    EXPECT_EQ (background (lcdLabel), Colour (0xff000000)) << "the LCD labels keep their scheme";

    // A box without a choice follows LCD COLOR, as a missing stored value does.
    Access::valueBoxColorChoice (w).menu.setSelectedId (0, juce::dontSendNotification);
    Access::applyValueBoxColourPreference (w);
    EXPECT_EQ (background (valueBox), Colour (0xff000000));
    auto& store = *Access::settingsStore (w);
    // The same fallback on the stored side: LCD colour 2 and no value-box entry must read back as
    // value-box colour 2.
    store.setValue (A6Preferences::Keys::lcdColor, 2);
    store.removeValue (A6Preferences::Keys::valueBoxColor);
    EXPECT_EQ (A6Preferences::read (&store).valueBoxColor, 2);

    // Two windows never restyle each other.
    EXPECT_EQ (A6Palette::classic().a6LcdActiveBackground, Colour (0xffc9d900));
}

TEST_F (ColourThemes, LayoutTextLabelsFollowTheThemeByDarknessOnce)
{
    apply (1, 1, 1, 1, 1);
    EXPECT_EQ (text (darkLabel), Colour (0xff161616));
    // The first pass leaves a mark on the labels it treats as layout text. Later passes rely on
    // it, as the last step of this test shows.
    EXPECT_TRUE ((bool) darkLabel.getProperties()[a6LayoutTextLabelProperty]);
    EXPECT_EQ (text (lightGreyLabel), Colour (0xffd4d4d4)) << "light grey is left alone under themes 1 and 2";
    EXPECT_EQ (text (valueBox), Access::palette (w).a6ValueBoxActiveText) << "palette members are skipped";
    EXPECT_EQ (text (transparentLabel).getAlpha(), 0);

    // Under theme 3 light grey turns white too, whereas the LCD label keeps its own text colour.
    apply (3, 1, 1, 1, 1);
    EXPECT_EQ (text (darkLabel), Colour (0xffffffff));
    EXPECT_EQ (text (lightGreyLabel), Colour (0xffffffff));
    EXPECT_EQ (text (lcdLabel), Colour (0xff1a2200));

    // The label is white now, so its darkness alone would no longer pick it out. The mark from the
    // first pass is what brings it back to 161616.
    apply (1, 1, 1, 1, 1);
    EXPECT_EQ (text (darkLabel), Colour (0xff161616)) << "a marked label keeps following the theme";
}

TEST_F (ColourThemes, BannersAndBlackKeyRimsFollowTheLayoutTheme)
{
    const auto expectBanners = [&] (Colour colour, bool outline)
    {
        const auto headers = Access::getWindowSectionHeaders (w);
        // Keeps the loop from passing on an empty or short list. A failure here leaves the lambda,
        // not the test.
        ASSERT_GT (headers.size(), 21u);
        for (auto* header : headers)
        {
            EXPECT_EQ (header->bannerColour, colour) << header->getName();
            EXPECT_EQ (header->drawOutline, outline);
        }
    };
    auto& looks = Access::panelButtonLookAndFeels (w);
    // Reads the two black-key looks afresh at each call, so the same lambda serves before and
    // after a theme change.
    const auto rims = [&] { return std::pair { looks[0]->outlineEnabled, looks[3]->outlineEnabled }; };

    apply (1, 1, 1, 1, 1);
    expectBanners (Colour (0xff17457d), false);
    EXPECT_EQ (rims(), std::pair (false, false));
    apply (3, 1, 1, 1, 1);
    expectBanners (Colour (0xff090a0b), true);
    EXPECT_EQ (rims(), std::pair (true, true));
    EXPECT_FALSE (looks[1]->outlineEnabled) << "grey keys get no rim";
    // Going back has to take the outline and the rims away again, not just change the banner
    // colour.
    apply (1, 1, 1, 1, 1);
    expectBanners (Colour (0xff17457d), false);
    EXPECT_EQ (rims(), std::pair (false, false));
}

TEST_F (ColourThemes, FontChoicesReachTheValueBoxLookAndTheLcdValueBoxes)
{
    // One look-and-feel object of the window serves the value boxes, so a font choice changes this
    // object and not the labels one by one. The address comparison below confirms that our label
    // uses it.
    auto& look = Access::valueBoxLabelLookAndFeel (w);
    apply (1, 1, 1, 1, 3); // COMPUTER FONT
    EXPECT_FALSE (look.useBitmapFont);
    EXPECT_FALSE (lcdValueBox.getUseLargeLcdText());
    EXPECT_EQ (&valueBox.getLookAndFeel(), &look);

    apply (1, 1, 1, 1, 2); // A6 (NORMALIZED)
    EXPECT_TRUE (look.useBitmapFont);
    EXPECT_EQ (look.fontVariant, A6LcdLargeFont::normalized);
    EXPECT_TRUE (lcdValueBox.getUseLargeLcdText());
    EXPECT_EQ (lcdValueBox.getLargeLcdFontVariant(), A6LcdLargeFont::normalized);

    apply (1, 1, 1, 1, 1);
    EXPECT_EQ (look.fontVariant, A6LcdLargeFont::authentic);
}

TEST_F (ColourThemes, TheHelpHeaderTurnsWhiteForDarkLcdsOrTheBlackTheme)
{
    auto& header = Access::parameterHelpBanner (w);
    apply (1, 1, 1, 1, 1);
    EXPECT_FALSE (header.useWhiteName);
    apply (1, 2, 1, 1, 1);
    EXPECT_TRUE (header.useWhiteName);
    apply (1, 1, 1, 1, 1);
    EXPECT_FALSE (header.useWhiteName);
    // Both reasons for white hold first, then the dark LCD is taken away. The black theme alone
    // must keep the name white.
    apply (3, 2, 1, 1, 1);
    apply (3, 1, 1, 1, 1);
    EXPECT_TRUE (header.useWhiteName);
}

TEST_F (ColourThemes, EachLayoutStepReportsWhatItColoured)
{
    // Selects theme 2 without applying it, so the steps below can be called one at a time and
    // their returned lists checked separately.
    Access::selectAppearance (w, 2, 1, 1, 1, 1);
    const auto red = A6Palette::limitedRedButtonColour;
    const auto redActive = red.brighter (0.18f);

    // The step returns the components it coloured. The total is exact, so a button added to or
    // dropped from one of these groups has to be carried into the sum below.
    const auto buttons = Access::updateMenuAndPaneButtonColours (w, red, redActive);
    // 26 + 14 fully coloured, 4 + 11 + 10 + 12 + 4 plainly.
    EXPECT_EQ (buttons.size(), 81u);
    for (auto* component : buttons)
    {
        EXPECT_EQ (component->findColour (juce::TextButton::buttonColourId), red);
        EXPECT_EQ (component->findColour (juce::TextButton::buttonOnColourId), redActive);
    }
    EXPECT_EQ (Access::clearKnobsButton (w).findColour (juce::TextButton::textColourOffId), Colour (0xffffffff));

    // The groups are kept as separate terms, 32 in all, to show which one a changed count belongs
    // to.
    EXPECT_EQ (Access::updateBottomBarKeyColours (w, red, redActive).size(), 5u + 13u + 10u + 4u);
    EXPECT_EQ (Access::updateOverlayAccentColours (w, red).size(), 5u);
    EXPECT_EQ (Access::modOverlay (w).accentColour, red);
    // The construction notices' CLOSE takes the accent, lit a little brighter.
    EXPECT_EQ (Access::croutesOverlay (w).closeButton.findColour (juce::TextButton::buttonColourId), red);
    EXPECT_EQ (Access::croutesOverlay (w).closeButton.findColour (juce::TextButton::buttonOnColourId), redActive);
    // One SEND button for each parameter, so this number follows the parameter table by itself.
    EXPECT_EQ (Access::updateParameterSendButtonColours (w, red).size(), (size_t) a6ParameterCount);
    EXPECT_EQ (Access::updateTopBarComboBoxes (w).size(), 25u);
    EXPECT_EQ (Access::updateMidiControlCaptionColours (w).size(), 4u);
    EXPECT_EQ (Access::updateBottomBarCardForLayoutColor (w).size(), 1u);

    // The whole applier under LIMITED RED: the tabs take the red theme.
    Access::applyAppearance (w);
    EXPECT_EQ (Access::getWindowSectionHeaders (w).front()->bannerColour, red);
}
