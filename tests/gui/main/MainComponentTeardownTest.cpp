/*
 * Checks how the main window lets go of its look-and-feel objects before they are destroyed, since
 * JUCE asserts when a look dies while a component still refers to it. One test builds and destroys
 * the whole window repeatedly under an assertion watch. The others call single steps through
 * Access on a window that stays alive: the detach order, the clearing of value box looks in a
 * component tree and the reset of the navigation buttons.
 */
#include "AssertionWatch.h"
#include "MainComponentTestAccess.h"
#include "MainWindowFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using Access = MainComponentTestAccess;

namespace
{
// Counts the look-and-feel notifications it receives.
class CountingLabel : public juce::Label
{
public:
    void lookAndFeelChanged() override
    {
        ++notifications;
        juce::Label::lookAndFeelChanged();
    }
    int notifications = 0;
};

class MainWindowTeardown : public MainWindowFixture
{
};
} // namespace

TEST_F (MainWindowTeardown, BuildsAndTearsDownRepeatedlyWithoutAssertions)
{
    // Created before the first build, so it covers construction as well as teardown in all ten
    // rounds.
    AssertionWatch watch;
    for (int i = 0; i < 10; ++i)
    {
        auto& w = build();
        // Put the window's looks where the later phases put them, and a few
        // children in the tree, so the teardown has work to do.
        for (auto* component : Access::lookAndFeelDetachOrder (w))
        {
            component->setLookAndFeel (&Access::topBarButtonLookAndFeel (w));
            w.addChildComponent (component);
        }
        for (auto* button : Access::programNavigationButtons (w))
            button->setLookAndFeel (Access::panelButtonLookAndFeels (w)[2].get());
        auto& valueLabel = Access::voiceLevel (w).valueLabel;
        w.addAndMakeVisible (valueLabel);
        valueLabel.setLookAndFeel (&Access::valueBoxLabelLookAndFeel (w));
        // The window's destructor runs here, inside the watch's lifetime; fired() is read after
        // the tenth round.
        window.reset();
    }
    EXPECT_FALSE (watch.fired()) << watch.text();
}

TEST_F (MainWindowTeardown, DetachesEachListedComponentOnce)
{
    auto& w = build();
    const auto order = Access::lookAndFeelDetachOrder (w);
    // The listed 98 and the help pane's EXPAND and CLOSE, last.
    EXPECT_EQ (order.size(), 100u);
    EXPECT_EQ (order.back(), &Access::parameterHelpCloseButton (w));
    // A set drops duplicates, so equal sizes mean that no component is listed twice.
    EXPECT_EQ (std::set<juce::Component*> (order.begin(), order.end()).size(), order.size());
    EXPECT_EQ (order.front(), &Access::topBarMenuButtons (w)[0]);

    // The envelope dynamics presets button follows the section preset buttons,
    // the LFO wave panel's follows it.
    const auto presets = std::find (order.begin(), order.end(), &Access::envelopePanel (w).userPresetsButton);
    ASSERT_NE (presets, order.end());
    EXPECT_EQ (*(presets - 1), &Access::sectionPresetButtons (w).back());
    const auto wavePresets = std::find (order.begin(), order.end(), &Access::lfoWavePanel (w).userPresetsButton);
    ASSERT_NE (wavePresets, order.end());
    EXPECT_EQ (*(wavePresets - 1), &Access::envelopePanel (w).userPresetsButton);
    EXPECT_EQ (*(wavePresets + 1), &Access::librarianActionButtons (w).front());
}

TEST_F (MainWindowTeardown, ValueBoxLooksComeOffOnlyTheLabelsThatCarryThemInTheTree)
{
    auto& w = build();
    auto& valueBoxLook = Access::valueBoxLabelLookAndFeel (w);
    juce::LookAndFeel_V4 otherLook;

    // Three cases: the look set on the label itself, the same look reached through the parent, and
    // a different look set directly.
    CountingLabel ownLook, inherited, otherOwnLook;
    juce::Component valueBoxParent;
    valueBoxParent.setLookAndFeel (&valueBoxLook);
    valueBoxParent.addAndMakeVisible (inherited);
    w.addAndMakeVisible (valueBoxParent);
    w.addAndMakeVisible (ownLook);
    w.addAndMakeVisible (otherOwnLook);
    ownLook.setLookAndFeel (&valueBoxLook);
    otherOwnLook.setLookAndFeel (&otherLook);
    // A label outside the tree keeps its look until the look dies.
    juce::Label detachedMember;
    detachedMember.setLookAndFeel (&valueBoxLook);

    // Taken after the set-up, because setting a look already notifies the label.
    const auto before = std::array { ownLook.notifications, inherited.notifications, otherOwnLook.notifications };
    Access::clearValueBoxLabelLookAndFeels (w, w);

    // Without a look of its own a component takes the nearest one up its parent chain, here the
    // window's palette look.
    EXPECT_EQ (&ownLook.getLookAndFeel(), &Access::paletteLookAndFeel (w));
    EXPECT_EQ (ownLook.notifications, before[0] + 1);
    EXPECT_EQ (&inherited.getLookAndFeel(), &valueBoxLook);
    EXPECT_EQ (inherited.notifications, before[1]);
    EXPECT_EQ (&otherOwnLook.getLookAndFeel(), &otherLook);
    EXPECT_EQ (otherOwnLook.notifications, before[2]);
    EXPECT_EQ (&detachedMember.getLookAndFeel(), &valueBoxLook);

    detachedMember.setLookAndFeel (nullptr);
    valueBoxParent.setLookAndFeel (nullptr);
    otherOwnLook.setLookAndFeel (nullptr);
    // Detaches without deleting: the children are locals of this test, while the fixture keeps the
    // window.
    w.removeAllChildren();
}

TEST_F (MainWindowTeardown, ProgramNavigationButtonsLoseTheirKeyLook)
{
    auto& w = build();
    const auto buttons = Access::programNavigationButtons (w);
    ASSERT_EQ (buttons.size(), 28u);
    auto* key = Access::panelButtonLookAndFeels (w)[3].get();
    for (auto* button : buttons)
        button->setLookAndFeel (key);
    Access::resetA6ButtonLookAndFeel (w);
    // Holds for whichever look replaces the key look; what matters is that no button still refers
    // to it.
    for (auto* button : buttons)
        EXPECT_NE (&button->getLookAndFeel(), key);
}
