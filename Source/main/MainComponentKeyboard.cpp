/*
 * Turns key presses into window commands, grid moves and value steps. A6KeyShortcuts and
 * A6MenuRules make the decisions from plain values gathered here, and this code carries them out.
 * A true result uses the key up, while false lets JUCE offer it to the parent component. The
 * diagnostic step both reads and writes midiLink's last NRPN, so repeated presses carry on from
 * each other.
 */
#include "main/MainComponent.h"

#include "data/menus/A6KeyShortcuts.h"
#include "data/menus/A6MenuRules.h"
#include "data/util/A6Preferences.h"

// The window's keys, for whatever the focused child did not take: Ctrl+C and
// Ctrl+V, Ctrl+L, the layout overlay in layout mode, then the arrows.

namespace
{
A6KeyShortcuts::Arrow arrowOf (const juce::KeyPress& key)
{
    const auto code = key.getKeyCode();
    // JUCE's key constants are not compile-time constants, so they cannot be case labels in a
    // switch.
    if (code == juce::KeyPress::upKey)
        return A6KeyShortcuts::Arrow::up;
    if (code == juce::KeyPress::downKey)
        return A6KeyShortcuts::Arrow::down;
    if (code == juce::KeyPress::leftKey)
        return A6KeyShortcuts::Arrow::left;
    if (code == juce::KeyPress::rightKey)
        return A6KeyShortcuts::Arrow::right;
    return A6KeyShortcuts::Arrow::none;
}

// With Ctrl held some keyboards deliver a control character as the text:
// the key code names the letter then.
int shortcutCharacter (const juce::KeyPress& key)
{
    // Ctrl+C can arrive as text 3, which is no letter, so the key code 'C' is returned. A plain c
    // returns 'c', so the result may be in either case.
    const auto text = (int) key.getTextCharacter();
    const auto isLetter = [] (int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    return isLetter (text) ? text : key.getKeyCode();
}
} // namespace

bool MainComponent::keyPressed (const juce::KeyPress& key)
{
    using Command = A6KeyShortcuts::CommandAction;
    const auto mods = key.getModifiers();
    const auto layoutMode = isLayoutModeOn();

    // JUCE's command key is Ctrl on Windows and Linux and Cmd on macOS.
    switch (A6KeyShortcuts::commandAction (mods.isCommandDown(), shortcutCharacter (key), diagnosticMode, layoutMode))
    {
        case Command::copy:
            copyFromKeyboard();
            return true;
        case Command::paste:
            pasteFromKeyboard();
            return true;
        case Command::enterLayoutMode:
            enterLayoutModeFromDiagnosticButton();
            return true;
        case Command::exitLayoutMode:
            exitLayoutModeFromDiagnosticButton();
            return true;
        // The key is used up without any action, so neither the layout overlay nor the arrows get
        // it.
        case Command::swallow:
            return true;
        case Command::none:
            break;
    }

    // The overlay has first call on the arrows in layout mode; what it does not take goes on to
    // the arrow rules.
    if (layoutMode && layoutEditOverlay.keyPressed (key))
        return true;

    // Ctrl and Cmd are separate keys on macOS, so both are tested.
    const auto anyModifier = mods.isShiftDown() || mods.isCtrlDown() || mods.isAltDown() || mods.isCommandDown();
    const auto action =
        A6KeyShortcuts::arrowAction (arrowOf (key), anyModifier, diagnosticMode, bottomBarExpansionPanel.isVisible());
    using Kind = A6KeyShortcuts::ArrowAction::Kind;
    switch (action.kind)
    {
        case Kind::nudgeLastNrpn:
            return runDiagnosticNrpnNudge (action.direction);
        case Kind::moveGrid:
            moveSelectedProgramInGrid (action.slotStep, action.groupStep);
            return true;
        case Kind::nudgeParameter:
            return nudgeSelectedParameter (action.direction);
        case Kind::notConsumed:
            break;
    }
    return false;
}

// Steps the last NRPN the synth sent and sends it back, so a parameter with
// no control can be explored from the keyboard.
bool MainComponent::runDiagnosticNrpnNudge (int direction)
{
    const auto nudge = A6MenuRules::planDiagnosticNudge (
        midiLink.lastReceivedNrpn.load(), midiLink.lastReceivedNrpnValue.load(), direction, isMidiOutputAvailable(),
        midiLink.a6OutputSendChannel.load(), midiLink.lastReceivedNrpnChannel.load());
    using Outcome = A6MenuRules::DiagnosticNudge::Outcome;
    if (nudge.outcome == Outcome::sent)
    {
        // The sent value is also stored as the last received one, so the next press steps on from
        // it: if a step is 1, a value of 100 goes to 101 and then 102.
        sendNrpn (nudge.channel, nudge.nrpn, nudge.value);
        midiLink.lastReceivedNrpnChannel.exchange (nudge.channel);
        midiLink.lastReceivedNrpn.exchange (nudge.nrpn);
        midiLink.lastReceivedNrpnValue.exchange (nudge.value);
        midiLink.lastSentNrpn.exchange (nudge.nrpn);
        midiLink.lastSentNrpnValue.exchange (nudge.value);
    }
    // A missing output is logged in any mode, the other outcomes only in diagnostic mode.
    if (nudge.outcome == Outcome::noOutput || diagnosticMode)
        appendLog (nudge.logLine);
    // The arrow counts as used even if nothing was sent.
    return true;
}

// Returns false without a selection, without a control for it, or for a momentary button, so the
// key stays free for others. Otherwise the control itself decides whether it took the step.
bool MainComponent::nudgeSelectedParameter (int direction)
{
    if (selectedParameterId.isEmpty())
        return false;
    auto* control = findControlById (selectedParameterId);
    if (control == nullptr || control->info.kind == A6EditClipboard::momentaryButtonKind)
        return false;
    return control->nudgeValueFromKeyboard (direction);
}
