/*
 * Runs the alert overlay without a desktop window and checks its layout, its answers and their
 * timing. Each host test opens an alert with show(), answers it through a button or a key, then
 * pumps the message loop, because closing and the callback are deferred steps rather than part of
 * the click. Results are gathered in local variables captured by reference, so the extra pumping
 * after the first result gives an unwanted second answer time to appear. The sizing tests need no
 * message loop and read bounds directly.
 */
#include "overlays/A6AlertOverlay.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

namespace
{
// A main window stand-in at the design size.
struct AlertWindow
{
    // Declared before the host, which is built from a reference to it. Members are destroyed in
    // reverse order, so the window also outlives the host.
    juce::Component window;
    A6AlertHost host { window };

    AlertWindow() { window.setSize (1280, 1024); }
};

const juce::Colour titleBlue { 0xff17457d };
const juce::KeyPress escape (juce::KeyPress::escapeKey);

// The numbers are the results the callbacks receive: button index 0 answers 1 and index 1 answers
// 2. That leaves 0 free to mean closed without a choice.
std::vector<A6AlertButtonSpec> yesNo()
{
    return { { "YES", 1 }, { "NO", 2 } };
}

// A caption wide enough for the widest button.
const juce::String longCaption = "REPLACE EVERY PROGRAM OF THE BANK";
} // namespace

TEST (AlertOverlay, PanelAndButtonsAreSizedForTheWindow)
{
    AlertWindow w;
    w.host.show ("SAVE", "Save the changes?", yesNo(), nullptr, false, titleBlue);
    auto* normal = w.host.getOpenAlert();
    ASSERT_NE (normal, nullptr);
    EXPECT_EQ (normal->getBounds(), w.window.getLocalBounds());
    // The panel is centred: (1280 - 680) / 2 = 300 and (1024 - 196) / 2 = 414. The two buttons and
    // their gap take 86 + 10 + 86 = 182, so the row starts at 300 + (680 - 182) / 2 = 549 and the
    // second button at 645. Their bottom edge, 554 + 36 = 590, lies 20 above the panel's bottom at
    // 610.
    EXPECT_EQ (normal->getPanelBounds(), juce::Rectangle<int> (300, 414, 680, 196));
    EXPECT_EQ (normal->getButton (0).getBounds(), juce::Rectangle<int> (549, 554, 86, 36));
    EXPECT_EQ (normal->getButton (1).getBounds(), juce::Rectangle<int> (645, 554, 86, 36));

    w.host.show ("SAVE", "Save the changes?", yesNo(), nullptr, true, titleBlue);
    EXPECT_EQ (w.host.getOpenAlert()->getPanelBounds().getWidth(), 440);
    EXPECT_EQ (w.host.getOpenAlert()->getPanelBounds().getHeight(), 166);

    w.window.setSize (500, 700);
    // The host is told of the new size explicitly, and the open overlay then takes the window's
    // width.
    w.host.windowResized();
    EXPECT_EQ (w.host.getOpenAlert()->getWidth(), 500);
    w.host.show ("SAVE", "Save the changes?", yesNo(), nullptr, false, titleBlue);
    EXPECT_EQ (w.host.getOpenAlert()->getPanelBounds().getWidth(), 420) << "never below the normal minimum";

    EXPECT_EQ (A6AlertOverlay::getButtonWidth ("OK"), 86);
    EXPECT_EQ (A6AlertOverlay::getButtonWidth (longCaption), 205);
    // A caption between the two extremes must give a width strictly between 86 and 205, which
    // shows that the width follows the text there.
    const auto middle = A6AlertOverlay::getButtonWidth ("CANCEL AND KEEP");
    EXPECT_GT (middle, 86);
    EXPECT_LT (middle, 205);
}

TEST (AlertOverlay, WideButtonsWrapIntoRowsAndGrowThePanel)
{
    const std::vector<A6AlertButtonSpec> three = { { longCaption, 1 }, { longCaption, 2 }, { longCaption, 3 } };
    ASSERT_EQ (A6AlertOverlay::getButtonWidth (longCaption), 205);

    const juce::String message = "The bank on the synth differs from the bank in the editor. Reading it replaces "
                                 "every program of the bank in the editor, including the ones you edited.";
    A6AlertOverlay alert ("T", message, titleBlue, three, nullptr, false);
    A6AlertOverlay oneButton ("T", message, titleBlue, { { "OK", 0 } }, nullptr, false);
    // Three buttons need 635 of the 636 pixels available, so one row fits with a single pixel to
    // spare. At 420 only 376 remain, too few even for two buttons (420), hence three rows.
    EXPECT_EQ (alert.getRowCount (680), 1) << "205 + 10 + 205 + 10 + 205 fits in 680 - 44";
    EXPECT_EQ (alert.getRowCount (420), 3);
    // The long message must push the panel past 196 first. Otherwise the minimum height could
    // swallow part of the growth and the difference below would not be two full rows.
    ASSERT_GT (oneButton.getPanelHeight (420), 196);
    EXPECT_EQ (alert.getPanelHeight (420) - oneButton.getPanelHeight (420), 2 * A6AlertOverlay::rowPitch);

    // A width of 500 brings the panel down to 420, so the buttons stack in three rows, each
    // centred on x = 250.
    alert.setSize (500, 1024);
    const auto panel = alert.getPanelBounds();
    for (int i = 0; i < 3; ++i)
    {
        const auto button = alert.getButton (i).getBounds();
        EXPECT_EQ (button.getY(), panel.getBottom() - 3 * A6AlertOverlay::rowPitch - 10 + i * A6AlertOverlay::rowPitch);
        EXPECT_EQ (button.getX(), 250 - 205 / 2);
    }
    EXPECT_EQ (alert.getButton (2).getBottom(), panel.getBottom() - 20);

    // An empty button list still counts as one row.
    A6AlertOverlay noButtons ("T", "Only Escape closes this.", titleBlue, {}, nullptr, false);
    EXPECT_EQ (noButtons.getRowCount (680), 1);
}

TEST (AlertOverlay, AClickDeliversOnceAfterTheAlertIsGone)
{
    AlertWindow w;
    std::vector<int> results;
    // Starts at -1 so that the 0 expected later can only have come from the callback.
    int openWhenCalled = -1;
    w.host.show ("SAVE", "Save the changes?", yesNo(),
                 [&] (int r)
                 {
                     results.push_back (r);
                     openWhenCalled = w.window.getNumChildComponents();
                 },
                 false, titleBlue);

    auto* alert = w.host.getOpenAlert();
    // triggerClick() is asynchronous, so both clicks are queued before either is handled. The
    // first one, with result 2, must win and the second must add nothing.
    alert->getButton (1).triggerClick();
    alert->getButton (0).triggerClick();
    ASSERT_TRUE (pumpMessagesUntil ([&] { return ! results.empty(); }));
    pumpMessagesFor (30);

    EXPECT_EQ (results, std::vector<int> { 2 });
    EXPECT_EQ (openWhenCalled, 0) << "the callback runs after the overlay was removed";
    EXPECT_EQ (w.host.getOpenAlert(), nullptr);
}

TEST (AlertOverlay, EscapeAnswersZeroOnlyWithoutModifiersAndOnlyOnce)
{
    AlertWindow w;
    std::vector<int> results;
    w.host.show ("T", "M", yesNo(), [&] (int r) { results.push_back (r); }, false, titleBlue);
    auto* alert = w.host.getOpenAlert();

    EXPECT_FALSE (alert->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey, juce::ModifierKeys::shiftModifier, 0)));
    EXPECT_FALSE (alert->keyPressed (juce::KeyPress (juce::KeyPress::returnKey)));
    EXPECT_FALSE (alert->hasDeliveredResult());

    // Calling onClick directly answers at once, without the message loop, so Escape arrives while
    // the alert is still open but already answered. It is consumed, yet adds no 0 to the results.
    alert->getButton (0).onClick();
    EXPECT_TRUE (alert->keyPressed (escape)) << "still consumed while the close is pending";
    ASSERT_TRUE (pumpMessagesUntil ([&] { return w.host.getOpenAlert() == nullptr; }));
    pumpMessagesFor (30);
    EXPECT_EQ (results, std::vector<int> { 1 });
}

TEST (AlertOverlay, ACallbackMayOpenTheNextAlert)
{
    AlertWindow w;
    bool secondAnswered = false;
    w.host.show ("FIRST", "M", yesNo(),
                 [&] (int)
                 { w.host.show ("SECOND", "M", yesNo(), [&] (int) { secondAnswered = true; }, false, titleBlue); },
                 false, titleBlue);
    w.host.getOpenAlert()->keyPressed (escape);

    ASSERT_TRUE (pumpMessagesUntil ([&] { return w.host.getOpenAlert() != nullptr
                                                && w.host.getOpenAlert()->getTitle() == "SECOND"; }));
    // The first alert's close has to finish without taking the second one with it, so the loop
    // runs on before the second is checked.
    pumpMessagesFor (30);
    ASSERT_NE (w.host.getOpenAlert(), nullptr);
    EXPECT_TRUE (w.host.getOpenAlert()->isVisible());
    EXPECT_FALSE (secondAnswered);
}

TEST (AlertOverlay, ANewAlertDuringThePendingCloseSurvivesIt)
{
    AlertWindow w;
    std::vector<int> first, second;
    w.host.show ("FIRST", "M", yesNo(), [&] (int r) { first.push_back (r); }, false, titleBlue);
    w.host.getOpenAlert()->getButton (1).onClick();

    // The first alert has its answer, 2, but its callback has not run yet. Replacing it now must
    // neither lose that answer nor let the pending close remove the new alert.
    w.host.show ("SECOND", "M", yesNo(), [&] (int r) { second.push_back (r); }, false, titleBlue);
    ASSERT_TRUE (pumpMessagesUntil ([&] { return ! first.empty(); }));
    pumpMessagesFor (30);

    EXPECT_EQ (first, std::vector<int> { 2 }) << "the answer given stands; no extra 0";
    ASSERT_NE (w.host.getOpenAlert(), nullptr);
    EXPECT_EQ (w.host.getOpenAlert()->getTitle(), "SECOND");
    EXPECT_EQ (w.window.getNumChildComponents(), 1);
    EXPECT_TRUE (second.empty());
}

TEST (AlertOverlay, ReplacingAnUnansweredAlertAnswersItWithZero)
{
    AlertWindow w;
    std::vector<int> first, second;
    w.host.show ("FIRST", "M", yesNo(), [&] (int r) { first.push_back (r); }, false, titleBlue);
    // Unlike an alert with a pending answer, this one was never answered, so replacing it delivers
    // 0. The overlay is swapped immediately, while the callback waits for the message loop.
    w.host.show ("SECOND", "M", yesNo(), [&] (int r) { second.push_back (r); }, false, titleBlue);

    EXPECT_EQ (w.window.getNumChildComponents(), 1);
    ASSERT_TRUE (pumpMessagesUntil ([&] { return ! first.empty(); }));
    pumpMessagesFor (30);
    EXPECT_EQ (first, std::vector<int> { 0 });
    ASSERT_NE (w.host.getOpenAlert(), nullptr);
    EXPECT_EQ (w.host.getOpenAlert()->getTitle(), "SECOND");
    EXPECT_TRUE (second.empty());
}

TEST (AlertOverlay, AWindowClosedBeforeTheDeferredStepHearsNothing)
{
    // Lives outside the inner scope, so a late callback would still write to a valid variable and
    // be noticed.
    bool called = false;
    {
        AlertWindow w;
        w.host.show ("T", "M", yesNo(), [&] (int) { called = true; }, false, titleBlue);
        w.host.getOpenAlert()->getButton (0).onClick();
    }
    pumpMessagesFor (50);
    EXPECT_FALSE (called);
}

TEST (AlertOverlay, TitleBarColourFollowsTheLayoutColour)
{
    A6Palette palette;
    // An unusual value, so a match shows that the colour is read from the palette and is not a
    // constant. Layout colours 0 and 1 use it, while 2 and 9 give fixed colours.
    palette.a6PanelBlue = juce::Colour (0xff123456);
    EXPECT_EQ (A6AlertHost::titleBarColourFor (1, palette), palette.a6PanelBlue);
    EXPECT_EQ (A6AlertHost::titleBarColourFor (0, palette), palette.a6PanelBlue);
    EXPECT_EQ (A6AlertHost::titleBarColourFor (2, palette), juce::Colour (0xff8d2c4d));
    EXPECT_EQ (A6AlertHost::titleBarColourFor (9, palette), juce::Colour (0xff090a0b));
}
