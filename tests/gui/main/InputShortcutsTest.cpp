/*
 * Feeds made-up key presses and mouse events straight into the main window's keyPressed and
 * mouseDown, then checks what came out. The evidence is the log pane's text, the MIDI gathered in
 * sentToHost, the parameter changes in reportedToHost and state read through Access. Tests start
 * with buildLogging, and those that need a selected parameter call touch before pressing a key.
 * Those records pile up within a test, so they are cleared just before a step whose exact output
 * is compared. The return value of keyPressed is checked as well, since it tells whether the
 * window consumed the key.
 */
#include "MainComponentTestAccess.h"
#include "MainWindowFixture.h"
#include "MouseEvents.h"
#include "SentNrpns.h"

#include "data/menus/A6EditClipboard.h"

// The window's keys, its press dispatch and copy and paste of parameter values.

namespace
{
using Access = MainComponentTestAccess;

// Builds the event as if it had landed on target. The tests hand it to the window's own mouseDown,
// so the window has to work out from the event which component was hit. A clicks value of 2 makes
// it a double click.
juce::MouseEvent press (juce::Component& target, int clicks,
                        juce::ModifierKeys mods = juce::ModifierKeys::leftButtonModifier)
{
    return mouseEventOn (target, mods, clicks);
}

// commandModifier is Ctrl on Windows and Linux and Cmd on macOS, so the same test fits each
// platform. The character serves both as key code and as typed text.
const juce::KeyPress ctrlKey (char c)
{
    return juce::KeyPress (c, juce::ModifierKeys::commandModifier, (juce::juce_wchar) c);
}

const juce::KeyPress upArrowKey { juce::KeyPress::upKey };
const juce::KeyPress downArrowKey { juce::KeyPress::downKey };

// Keeps text in memory so the tests neither read nor overwrite the desktop's clipboard. It starts
// empty, so text still empty after a copy shows that nothing was written to it.
struct ShortcutsClipboard : A6TextClipboard
{
    juce::String text;
    juce::String getText() override { return text; }
    void setText (const juce::String& t) override { text = t; }
};

struct InputShortcutsTest : MainWindowFixture
{
    // Shows the monitor tool and swaps in the fixture's clipboard before handing out the window,
    // so log comparisons and clipboard checks have something to read. The toggle is set without
    // notification, so no click handler runs.
    MainComponent& buildLogging()
    {
        auto& w = build();
        Access::showMonitorTool (w);
        Access::textClipboard (w) = &clipboard;
        // "Send immediately" is on at start.
        Access::sendImmediatelyToggle (w).setToggleState (true, juce::dontSendNotification);
        return w;
    }

    // Returns the whole pane, not the last line, so an exact comparison needs the pane cleared
    // after earlier messages.
    static juce::String log (MainComponent& w) { return Access::logPane (w).getText(); }
    static A6AlertOverlay* openAlert (MainComponent& w) { return Access::alertOverlay (w).getOpenAlert(); }

    // Closes the open alert, as its OK button does.
    static void dismissAlert (MainComponent& w)
    {
        if (auto* alert = openAlert (w))
        {
            alert->deliverResult (0);
            // Waits until the alert is really gone. Otherwise the next openAlert call could still
            // find the old one and a test would read its message by mistake.
            pumpMessagesUntil ([&] { return openAlert (w) == nullptr; });
        }
    }

    // Makes the control with this id the selected parameter, passing its raw value as it is now,
    // so a test that needs a certain value sets it first. A failed ASSERT leaves only this
    // function; the calling test carries on.
    void touch (MainComponent& w, const char* id)
    {
        auto* control = Access::findControlById (w, id);
        ASSERT_NE (control, nullptr) << id;
        Access::updateSelectedParameterInfo (w, control->info, control->getCurrentRaw(),
                                             A6ParameterDetails::ParameterDetailsControlSource::app, false);
    }

    ShortcutsClipboard clipboard;
};

//==============================================================================
// Keys.

TEST_F (InputShortcutsTest, CtrlLOutsideDiagnosticModeIsSwallowed)
{
    auto& w = buildLogging();
    // The tool selections are noted before the keys, so the checks below compare with whatever the
    // window started with instead of fixed ids.
    const auto top = Access::sidebarTopToolBox (w).getSelectedId();
    const auto bottom = Access::sidebarBottomToolBox (w).getSelectedId();
    EXPECT_TRUE (w.keyPressed (ctrlKey ('l')));
    EXPECT_TRUE (w.keyPressed (
        juce::KeyPress ('L', juce::ModifierKeys::commandModifier | juce::ModifierKeys::shiftModifier, 'L')));
    // A control character as the text: the key code names the letter.
    EXPECT_TRUE (w.keyPressed (juce::KeyPress ('L', juce::ModifierKeys::commandModifier, 0x0c)));
    EXPECT_FALSE (Access::diagnosticMode (w));
    EXPECT_EQ (Access::sidebarTopToolBox (w).getSelectedId(), top);
    EXPECT_EQ (Access::sidebarBottomToolBox (w).getSelectedId(), bottom);
    EXPECT_EQ (log (w), "");
}

TEST_F (InputShortcutsTest, DiagnosticNudgeStepsTheLastNrpnOnTheRightChannel)
{
    auto& w = buildLogging();
    Access::diagnosticMode (w) = true;
    auto& link = Access::midiLink (w);

    // Nothing received yet: skipped, nothing sent, the key still taken.
    EXPECT_TRUE (w.keyPressed (upArrowKey));
    EXPECT_EQ (log (w), "Diagnostic NRPN nudge skipped: no last NRPN value is available.\n");
    EXPECT_TRUE (sentToHost.empty());

    struct Case
    {
        int sendChannel, receivedChannel, expectedChannel;
    };
    // A send channel of 0 means the nudge goes out on the channel last received on: 0 with 5 gives
    // 5. A non-zero send channel wins: 3 with 5 gives 3.
    for (const auto& c : { Case { 0, 5, 5 }, Case { 3, 5, 3 }, Case { 0, 1, 1 } })
    {
        link.a6OutputSendChannel = c.sendChannel;
        link.lastReceivedNrpnChannel = c.receivedChannel;
        link.lastReceivedNrpn = 1025;
        link.lastReceivedNrpnValue = 299;
        sentToHost.clear();
        Access::logPane (w).clear();
        EXPECT_TRUE (w.keyPressed (upArrowKey));
        // Fatal because element 0 is read next. One NRPN takes four controller messages: two for
        // the parameter number and two for the value.
        ASSERT_EQ (sentToHost.size(), 4u);
        EXPECT_EQ (sentToHost[0].getChannel(), c.expectedChannel);
        EXPECT_EQ (SentNrpns::in (sentToHost), (std::vector<std::pair<int, int>> { { 1025, 300 } }));
        // The nudge also updates the last received channel and value, not just the sent one, so a
        // further press would start from 300 rather than 299.
        EXPECT_EQ (link.lastReceivedNrpnChannel.load(), c.expectedChannel);
        EXPECT_EQ (link.lastReceivedNrpnValue.load(), 300);
        EXPECT_EQ (link.lastSentNrpnValue.load(), 300);
        // Each number is split into 7-bit halves: 1025 = 8 * 128 + 1 gives 99:8 and 98:1, and 300
        // = 2 * 128 + 44 gives 6:2 and 38:44.
        EXPECT_EQ (log (w), "Diagnostic NRPN nudge sent: ch=" + juce::String (c.expectedChannel)
                                + " parameter=1025 value=300 cc=[99:8 98:1 6:2 38:44]\n");
    }

    // At the top nothing goes out.
    link.lastReceivedNrpnValue = 16383;
    // 16383 is 127 * 128 + 127, the largest value two 7-bit halves can hold. The nudge must stop
    // there and not wrap to 0, yet the key is still consumed.
    sentToHost.clear();
    Access::logPane (w).clear();
    EXPECT_TRUE (w.keyPressed (upArrowKey));
    EXPECT_TRUE (sentToHost.empty());
    EXPECT_EQ (log (w), "Diagnostic NRPN nudge stopped at raw boundary: parameter=1025 value=16383\n");

    // Arrows with a modifier are not ours.
    EXPECT_FALSE (w.keyPressed (juce::KeyPress (juce::KeyPress::upKey, juce::ModifierKeys::shiftModifier, 0)));
    EXPECT_FALSE (w.keyPressed (juce::KeyPress (juce::KeyPress::downKey, juce::ModifierKeys::altModifier, 0)));
}

TEST_F (InputShortcutsTest, ArrowsNudgeTheSelectedParameterThroughTheEditRoad)
{
    auto& w = buildLogging();
    // Nothing selected: not consumed.
    EXPECT_FALSE (w.keyPressed (upArrowKey));

    touch (w, "env1.attacktime");
    auto* control = Access::findControlById (w, "env1.attacktime");
    const auto before = control->getCurrentRaw();
    // Cleared after the selection, so the single NRPN counted below can only come from the arrow
    // key.
    sentToHost.clear();
    EXPECT_TRUE (w.keyPressed (upArrowKey));
    EXPECT_EQ (control->getCurrentRaw(), before + 1);
    EXPECT_EQ (SentNrpns::in (sentToHost).size(), 1u);
    EXPECT_TRUE (w.keyPressed (downArrowKey));
    EXPECT_EQ (control->getCurrentRaw(), before);
    EXPECT_FALSE (w.keyPressed (juce::KeyPress (juce::KeyPress::leftKey)));
    EXPECT_FALSE (w.keyPressed (juce::KeyPress (juce::KeyPress::upKey, juce::ModifierKeys::commandModifier, 0)));
}

//==============================================================================
// Copy and paste of values.

TEST_F (InputShortcutsTest, ValuesPasteOntoTheSameShapeAndReachSynthAndHost)
{
    auto& w = buildLogging();

    // Before any copy the paste is refused with an empty name.
    touch (w, "env2.attacktime");
    // A refused paste still consumes the key. With no name to insert, the message below has two
    // spaces after "Copied".
    EXPECT_TRUE (w.keyPressed (ctrlKey ('v')));
    EXPECT_EQ (log (w), "Paste parameter value blocked. Copied  is not compatible with ENV 2 Attack Time.\n");

    auto* source = Access::findControlById (w, "env1.attacktime");
    auto* target = Access::findControlById (w, "env2.attacktime");
    source->setCurrentRawSilently (1234);
    touch (w, "env1.attacktime");
    Access::logPane (w).clear();
    EXPECT_TRUE (w.keyPressed (ctrlKey ('c')));
    EXPECT_EQ (log (w), "Copied ENV 1 Attack Time value 1234.\n");
    EXPECT_TRUE (clipboard.text.isEmpty()); // a value never goes to the desktop's clipboard

    touch (w, "env2.attacktime");
    Access::logPane (w).clear();
    sentToHost.clear();
    reportedToHost.clear();
    // Reset so that the check after the paste proves the paste itself marked the program as
    // edited.
    Access::programHasUnsavedEdits (w) = false;
    EXPECT_TRUE (w.keyPressed (ctrlKey ('v')));
    EXPECT_EQ (target->getCurrentRaw(), 1234);
    EXPECT_EQ (log (w), "Pasted ENV 1 Attack Time value 1234 to ENV 2 Attack Time.\n");
    EXPECT_TRUE (Access::programHasUnsavedEdits (w));
    // The value goes out under the target's NRPN number, not the source's, and exactly once; the
    // host report likewise names env2.
    EXPECT_EQ (SentNrpns::in (sentToHost), (std::vector<std::pair<int, int>> { { target->info.nrpn, 1234 } }));
    EXPECT_EQ (reportedToHost, (std::vector<std::pair<juce::String, int>> { { "env2.attacktime", 1234 } }));

    // Another shape refuses and changes nothing.
    const A6ParameterInfo* otherRange = nullptr;
    // Picks the first kind 0 parameter whose rawMax is not 4095 and which has a control in this
    // window, so the test does not depend on a fixed id. The nullptr test keeps later rows from
    // replacing the first match.
    for (const auto& row : a6Parameters)
        if (row.kind == 0 && row.rawMax != 4095 && otherRange == nullptr && Access::findControlById (w, row.id))
            otherRange = &row;
    ASSERT_NE (otherRange, nullptr);
    auto* other = Access::findControlById (w, otherRange->id);
    const auto otherRaw = other->getCurrentRaw();
    touch (w, otherRange->id);
    Access::logPane (w).clear();
    EXPECT_TRUE (w.keyPressed (ctrlKey ('v')));
    EXPECT_EQ (other->getCurrentRaw(), otherRaw);
    EXPECT_EQ (log (w), "Paste parameter value blocked. Copied ENV 1 Attack Time is not compatible with "
                            + juce::String (otherRange->name) + ".\n");

    // With Send immediately off the synth gets nothing, the host still does.
    Access::sendImmediatelyToggle (w).setToggleState (false, juce::dontSendNotification);
    // The refused paste left the copied value in place, so it can be pasted again here without a
    // new copy.
    touch (w, "env3.attacktime");
    sentToHost.clear();
    reportedToHost.clear();
    EXPECT_TRUE (w.keyPressed (ctrlKey ('v')));
    EXPECT_TRUE (sentToHost.empty());
    EXPECT_EQ (reportedToHost.size(), 1u);

    // Nothing selected: unavailable.
    Access::selectedParameterId (w) = {};
    Access::logPane (w).clear();
    EXPECT_TRUE (w.keyPressed (ctrlKey ('c')));
    EXPECT_EQ (log (w), "Copy parameter value is unavailable. Select a copyable parameter first.\n");
}

TEST_F (InputShortcutsTest, AShownToolTakesTheKeysFromTheValueClipboard)
{
    auto& w = buildLogging();
    auto& top = Access::sidebarTopToolBox (w);
    // A combo box reports an id as selected only if one of its items carries it, so the item is
    // added when the list lacks it.
    if (top.indexOfItemId (A6EditClipboard::macrosTool) < 0)
        top.addItem ("MACROS", A6EditClipboard::macrosTool);
    top.setSelectedId (A6EditClipboard::macrosTool, juce::dontSendNotification);
    touch (w, "env1.attacktime");
    EXPECT_TRUE (w.keyPressed (ctrlKey ('c')));
    // The key was consumed, but no parameter value was copied although one was selected: the shown
    // tool comes first. It also becomes the last clicked tool without any mouse press.
    EXPECT_FALSE (Access::copiedParameterValue (w).valid);
    EXPECT_EQ (Access::lastClickedSidebarTool (w), A6EditClipboard::macrosTool);
}

//==============================================================================
// Presses.

TEST_F (InputShortcutsTest, PressDispatch)
{
    auto& w = buildLogging();

    w.mouseDown (press (Access::macroKnobs (w)[3], 1, juce::ModifierKeys::rightButtonModifier));
    EXPECT_EQ (Access::lastClickedSidebarTool (w), A6EditClipboard::macrosTool);
    w.mouseDown (press (Access::morphSlotDisplays (w)[1], 1));
    EXPECT_EQ (Access::lastClickedSidebarTool (w), A6EditClipboard::morphKnobTool);
    w.mouseDown (press (Access::notesEditor (w), 1));
    EXPECT_EQ (Access::lastClickedSidebarTool (w), A6EditClipboard::notesTool);

    w.mouseDown (press (Access::topLogo (w), 1));
    EXPECT_TRUE (Access::creditsVisible (w));

    // The program readouts open Program Selection for the left button only.
    auto& card = Access::bottomBarExpansionPanel (w);
    for (auto* readout : std::initializer_list<juce::Component*> {
             &Access::patchNameDisplay (w), &Access::numberDisplay (w), &Access::bankNameDisplay (w) })
    {
        // The right button is tried first, while the card is still hidden; after a left press the
        // check would prove nothing. Collapsing at the end gives the next readout the same start.
        w.mouseDown (press (*readout, 1, juce::ModifierKeys::rightButtonModifier));
        EXPECT_FALSE (card.isVisible()) << readout->getName();
        w.mouseDown (press (*readout, 1));
        EXPECT_TRUE (card.isVisible()) << readout->getName();
        Access::collapseBottomBarExpansion (w);
    }

    // The rename refusals: the initial sync first, then the USER bank.
    Access::library (w).selectedBankIndex = 1;
    w.mouseDown (press (Access::patchNameDisplay (w), 2));
    ASSERT_NE (openAlert (w), nullptr);
    EXPECT_EQ (openAlert (w)->getTitle(), "Rename Program");
    EXPECT_EQ (openAlert (w)->getMessage(), "Initial Sync is required before renaming an A6 Program.");
    dismissAlert (w);

    // Diagnostic mode lifts the sync requirement, so the same double click now gets as far as the
    // bank check.
    Access::diagnosticMode (w) = true;
    w.mouseDown (press (Access::patchNameDisplay (w), 2));
    ASSERT_NE (openAlert (w), nullptr);
    EXPECT_EQ (openAlert (w)->getMessage(), "Only Programs in the USER bank can be renamed.");
    dismissAlert (w);

    // Slots count from 0 and are padded to three digits, so a bank's 128 programs run from 000 to
    // 127.
    EXPECT_EQ (Access::getProgramSlotLabel (w, 0, 0), "USER 000");
    EXPECT_EQ (Access::getProgramSlotLabel (w, 0, 127), "USER 127");
}
} // namespace
