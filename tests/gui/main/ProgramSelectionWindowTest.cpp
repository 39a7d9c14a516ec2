/*
 * These tests drive a whole MainComponent by calling its buttons' callbacks and its test access,
 * then check the bytes it sends, the text of its log pane and the state of its widgets. Bytes are
 * read from sentToHost while no port is open, and from the fake MIDI devices or the emulated synth
 * once openA6Ports has run. Time is a clock the tests advance by hand, and window ticks are made
 * by calling timerCallback, so delays and deadlines can be checked to the millisecond. Steps
 * within a test build on each other: the selected bank and slot, the link's settings and the clock
 * carry over from one to the next.
 */
#include "Fixtures.h"
#include "MainComponentTestAccess.h"
#include "MainWindowFixture.h"
#include "data/sysex/A6Sysex.h"

// Program selection in the window: the selector's keys and the grid with
// what they send, selections the synth reports, the slot's Program put onto
// the controls, the card's names and tags, and the colours under LAYOUT
// COLOR. The rename and transfer timelines are ProgramTransferWindowTest's.

namespace
{
using Access = MainComponentTestAccess;
using Bytes = std::vector<uint8_t>;

// The two mode messages differ only in their seventh byte, 0x00 for Program and 0x01 for Mix. They
// are written out whole because sent messages are compared byte for byte.
const Bytes selectionProgramMode { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x0D, 0x00, 0xF7 };
const Bytes selectionMixMode { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x0D, 0x01, 0xF7 };
const Bytes selectionEditBufferRequest { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x03, 0x10, 0xF7 };

// The helpers keep no state of their own. Those that read sent messages also empty the record, so
// each check sees only what was sent since the previous read.
struct ProgramSelectionWindowTest : MainWindowFixture
{
    static juce::String log (MainComponent& w) { return Access::logPane (w).getText(); }

    // Counts matches so a test can prove that a line was logged once and not twice. The search
    // resumes one character after each hit, so overlapping matches count too: "aa" is found twice
    // in "aaa".
    static int countOf (const juce::String& text, const juce::String& part)
    {
        auto count = 0;
        for (auto at = text.indexOf (part); at >= 0; at = text.indexOf (at + 1, part))
            ++count;
        return count;
    }

    // Copies the bytes out and then clears the list. Tests also call it and ignore the result, to
    // discard messages that a setup step caused.
    std::vector<Bytes> takeSentToHost()
    {
        std::vector<Bytes> sent;
        for (const auto& message : sentToHost)
            sent.emplace_back (message.getRawData(), message.getRawData() + message.getRawDataSize());
        sentToHost.clear();
        return sent;
    }

    // The counterpart of takeSentToHost for an open port. It clears the devices' record as well,
    // so calling it twice in a row gives an empty second result.
    std::vector<Bytes> sentToSynthPort()
    {
        std::vector<Bytes> sent;
        for (const auto& message : midiDevices.getSentMessages())
            sent.push_back (message.bytes);
        midiDevices.clearSentMessages();
        return sent;
    }

    // The starting point for tests that read the log pane: the monitor tool is shown before the
    // first action.
    MainComponent& buildLogging()
    {
        auto& w = buildStill();
        Access::showMonitorTool (w);
        return w;
    }

    // Writes the selection straight into the library, bypassing the request path with its
    // question, sends and guard, so a test that needs the controls or displays to follow must ask
    // for that itself. The bank indices used here are 0 USER, 1 PRESET1, 2 PRESET2, 3 MIX (USER)
    // and 4 MIX (PRESET).
    static void select (MainComponent& w, int bank, int slot)
    {
        Access::library (w).selectedBankIndex = bank;
        Access::library (w).setSelectedProgramSlot (slot);
    }

    // Gives null when no question is open, so tests assert on it before they read the title.
    static A6AlertOverlay* openAlert (MainComponent& w) { return Access::alertOverlay (w).getOpenAlert(); }

    // The ASSERT ends only this helper: if no alert could be answered, the test is marked as
    // failed but its remaining lines still run. What a result number means depends on the
    // question.
    static void answer (MainComponent& w, int result) { ASSERT_TRUE (Access::answerOpenAlert (w, result)); }

    // Takes the payload of one real dump and gives it a new header for the wanted bank and slot.
    // Every slot filled this way therefore holds the same Program, which is why the logs below
    // name "Brain Activity" for different slots.
    static juce::MemoryBlock fixtureDump (int bank, int slot)
    {
        const auto& stored = Fixtures::realStoredDump();
        const auto payload = A6Sysex::unpackProgramDumpPayload (stored.data(), (int) stored.size());
        const auto dump = A6Sysex::buildProgramDumpWithHeader (payload, 0, bank, slot);
        return { dump.data(), dump.size() };
    }

    // Lit means any valid image other than the off image. JUCE compares images by the pixel data
    // they share and not by content, and the validity check keeps an empty image from counting as
    // lit.
    static bool ledLit (MainComponent& w, juce::ImageComponent& led)
    {
        return led.getImage() != Access::layoutLedOffImage (w) && led.getImage().isValid();
    }
};
} // namespace

//==============================================================================
// Requests and their sends.

TEST_F (ProgramSelectionWindowTest, ARequestSendsModeBankAndProgramAndArmsTheGuard)
{
    auto& w = buildLogging();
    auto& link = Access::midiLink (w);

    // PRESET2 127 before any Global dump: channel 1, bank-select type 0.
    select (w, 2, 0);
    Access::requestProgramSelectionFromApp (w, 127, "program browser");
    // The order matters as much as the bytes: mode first, then the bank, then the program change.
    // With type 0 the bank travels in controller 32 (0x20), here 0x02 for PRESET2, while
    // controller 0 is sent as zero; program 127 is 0x7F.
    EXPECT_EQ (takeSentToHost(), (std::vector<Bytes> { selectionProgramMode, { 0xB0, 0x00, 0x00 }, { 0xB0, 0x20, 0x02 },
                                                       { 0xC0, 0x7F } }));
    EXPECT_TRUE (log (w).contains ("Selected PRESET2 127 "));
    EXPECT_TRUE (log (w).contains ("Sent A6 Program select from program browser: ch=1 bank=2 program=127 "
                                   "bank-select-type=0.\n"));
    // The app's own send is enough to confirm the mode, as no synth answers in this test.
    EXPECT_TRUE (link.a6ModeConfirmed.load());
    EXPECT_EQ (link.appSelectionGuardBank.load(), 2);
    EXPECT_EQ (link.appSelectionGuardProgram.load(), 127);
    // The deadline counts from the moment of the send. The clock stands still between advances, so
    // an exact comparison holds.
    EXPECT_EQ (link.appSelectionGuardDeadlineMs.load(), clock.currentTimeMillis() + 8000);
    EXPECT_EQ (Access::numberDisplay (w).getText(), "127");
    // A slot without data says so once per selection.
    EXPECT_EQ (countOf (log (w), "No local Program data available for PRESET2 127;"), 1);

    // Bank up from PRESET2 5 with the Mix channel 3 and type 1.
    link.mixSelectChannel = 3;
    link.bankSelectType = 1;
    Access::requestProgramSelectionFromApp (w, 5, "program browser");
    takeSentToHost();
    // Moves to 100 ms before the deadline set by the PRESET2 005 request. If the bank button kept
    // the old deadline, the check further down would find only 100 ms left where it expects the
    // full 8000.
    clock.advanceBy (7900);
    Access::bankRightButton (w).onClick();
    // Bank index 3 is the first Mix bank, so the mode message changes and the bank number starts
    // again at 0. Channel 3 becomes the low nibble 2 in 0xB2 and 0xC2, and with type 1 the bank
    // goes out in controller 0 alone, with no controller 32. The program number 5 is kept.
    EXPECT_EQ (takeSentToHost(), (std::vector<Bytes> { selectionMixMode, { 0xB2, 0x00, 0x00 }, { 0xC2, 0x05 } }));
    EXPECT_TRUE (log (w).contains ("Bank button selected MIX (USER).\n"));
    EXPECT_EQ (countOf (log (w), "No local Program data available for MIX (USER) 005;"), 1);
    EXPECT_TRUE (log (w).contains ("Sent A6 Mix select from bank button: ch=3 bank=0 program=005 "
                                   "bank-select-type=1.\n"));
    EXPECT_EQ (Access::library (w).selectedBankIndex.load(), 3);
    EXPECT_EQ (Access::bankNameDisplay (w).getText(), "MIX (USER)");
    // The deadline is renewed from this send.
    EXPECT_EQ (link.appSelectionGuardDeadlineMs.load(), clock.currentTimeMillis() + 8000);
    EXPECT_TRUE (ledLit (w, Access::mixLed (w)));
    EXPECT_FALSE (ledLit (w, Access::programLed (w)));
    EXPECT_TRUE (Access::mixSettingsButton (w).isEnabled());

    // While the monitor shows MIDI, a Program bank's selection asks for the
    // edit buffer 450 ms later; a Mix bank's never does.
    link.midiOutputMonitorEnabled = true;
    // Waits out the whole delay while the Mix bank is selected, so a request that was still queued
    // would show up here and not be mistaken for the one tested next.
    clock.advanceBy (450);
    EXPECT_TRUE (takeSentToHost().empty());
    Access::bankLeftButton (w).onClick();
    // Discards the mode, bank and program messages of the step back to PRESET2, which leaves the
    // edit buffer request as the only thing the next checks can see.
    takeSentToHost();
    // Stopping at 449 ms and then adding 1 ms pins the delay from both sides: a request sent early
    // fails the first check, a late one the second.
    clock.advanceBy (449);
    EXPECT_TRUE (takeSentToHost().empty());
    clock.advanceBy (1);
    EXPECT_EQ (takeSentToHost(), (std::vector<Bytes> { selectionEditBufferRequest }));
    EXPECT_TRUE (log (w).contains ("Requested A6 Program edit buffer after bank button.\n"));
    EXPECT_TRUE (ledLit (w, Access::programLed (w)));
    EXPECT_FALSE (Access::mixSettingsButton (w).isEnabled());
}

TEST_F (ProgramSelectionWindowTest, WithoutAnOutputTheSelectionMovesAndTheGuardHoldsButNothingIsSent)
{
    // Built directly instead of through the fixture's helpers, and no port is opened either, so a
    // selection finds no output at all. The timer is stopped by hand for the same reason: its
    // callback must not run between the steps.
    window = std::make_unique<MainComponent> (true, nullptr, false, nullptr, A6MidiLinkServices { &midiDevices, &clock });
    auto& w = *window;
    w.stopTimer();
    Access::showMonitorTool (w);

    // A step down from slot 000 wraps around to 127.
    Access::stepProgram (w, -1);
    EXPECT_EQ (Access::library (w).getSelectedProgramSlot(), 127);
    EXPECT_TRUE (log (w).contains ("No MIDI output is open. Cannot send A6 bank/program selection from program "
                                   "browser.\n"));
    // The guard is armed for the new slot even though nothing left the app. The mode stays
    // unconfirmed because it is the send that confirms it, and so the name display keeps asking
    // for a sync.
    EXPECT_TRUE (Access::midiLink (w).appSelectionGuardActive.load());
    EXPECT_EQ (Access::midiLink (w).appSelectionGuardProgram.load(), 127);
    EXPECT_FALSE (Access::midiLink (w).a6ModeConfirmed.load());
    EXPECT_EQ (Access::patchNameDisplay (w).getText(), "MODE UNKNOWN - PLEASE SYNC");
}

TEST_F (ProgramSelectionWindowTest, UnsavedEditsAskBeforeAnAppSelectionMoves)
{
    auto& w = buildLogging();
    // Setting the flag directly stands in for editing a control.
    Access::programHasUnsavedEdits (w) = true;

    Access::requestProgramSelectionFromApp (w, 4, "program browser");
    ASSERT_NE (openAlert (w), nullptr);
    EXPECT_EQ (openAlert (w)->getTitle(), "Unsaved Program Changes");
    // A second request while the question is open is dropped.
    Access::requestProgramSelectionFromApp (w, 9, "program browser");
    // Answer 0 keeps the current Program. The slot is still 0 and nothing was sent, which shows
    // that neither the first request for 4 nor the dropped one for 9 was carried out later.
    answer (w, 0);
    EXPECT_EQ (Access::library (w).getSelectedProgramSlot(), 0);
    EXPECT_TRUE (sentToHost.empty());
    EXPECT_TRUE (log (w).contains ("Program change cancelled; current program has unsaved local edits.\n"));

    // The edits are still marked as unsaved after the refusal, so the same request asks again.
    // Answer 1 gives the edits up, clears the flag and lets the selection go ahead.
    Access::requestProgramSelectionFromApp (w, 4, "program browser");
    answer (w, 1);
    EXPECT_EQ (Access::library (w).getSelectedProgramSlot(), 4);
    EXPECT_FALSE (Access::programHasUnsavedEdits (w));
    // Only the last message is compared, because the program change ends the sequence that starts
    // with the mode.
    EXPECT_EQ (takeSentToHost().back(), (Bytes { 0xC0, 0x04 }));
}

TEST_F (ProgramSelectionWindowTest, TheSelectorKeysAndTheGridSelectOnTheSynthAndTheCardCommitsATypedName)
{
    auto& w = buildLogging();
    addSynthPorts();
    // With the ports open the selections reach the emulated synth, so this test can check what the
    // synth ends up playing instead of the single bytes.
    ASSERT_TRUE (Access::openA6Ports (w, synthInputId, synthOutputId));
    Access::diagnosticMode (w) = false;
    Access::midiLink (w).a6ModeConfirmed = true;
    // Drops what opening the ports has sent.
    sentToSynthPort();

    // Advances the clock by 100 ms before it looks at the synth, so each check also moves time on
    // for the steps after it.
    const auto synthPlays = [&] (int bank, int program)
    {
        clock.advanceBy (100);
        return synth().getCurrentBank() == bank && synth().getCurrentProgram() == program;
    };

    // A group key sets the tens and keeps the last digit, and a digit key does the reverse: slot 0
    // with group 3 gives 30, then digit 7 gives 37.
    Access::programGroupButtons (w)[3].onClick(); // 30
    EXPECT_TRUE (synthPlays (0, 30));
    Access::programDigitButtons (w)[7].onClick(); // 37
    EXPECT_TRUE (synthPlays (0, 37));
    Access::programUpButton (w).onClick();
    EXPECT_TRUE (synthPlays (0, 38));
    Access::programDownButton (w).onClick();
    Access::programDownButton (w).onClick();
    EXPECT_TRUE (synthPlays (0, 36));
    // Changing the bank keeps the program number: 36 in USER becomes 36 in PRESET1.
    Access::bankRightButton (w).onClick();
    EXPECT_TRUE (synthPlays (1, 36));
    EXPECT_TRUE (ledLit (w, Access::programLed (w)));
    EXPECT_FALSE (ledLit (w, Access::mixLed (w)));

    // Group 120 keeps the digit only where it fits.
    Access::programGroupButtons (w)[12].onClick();
    // 120 plus the kept digit 6 is 126, which still exists. Digit 9 would then make 129, past the
    // last slot, so the selection ends at 127.
    EXPECT_TRUE (synthPlays (1, 126));
    Access::programDigitButtons (w)[9].onClick();
    EXPECT_TRUE (synthPlays (1, 127));

    // The card: a grid click, then an arrow key moves one column right.
    Access::showProgramSelectionPanel (w);
    ASSERT_TRUE (Access::bottomBarExpansionPanel (w).isVisible());
    EXPECT_TRUE (Access::programSlotButtons (w)[0].isVisible());
    EXPECT_EQ (Access::bottomExpandButton (w).getButtonText(), "COLLAPSE");
    Access::bankLeftButton (w).onClick();
    Access::programSlotButtons (w)[17].onClick();
    EXPECT_TRUE (synthPlays (0, 17));
    // The grid runs down its columns with 16 slots in each, so one column to the right adds 16: 17
    // becomes 33.
    EXPECT_TRUE (w.keyPressed (juce::KeyPress (juce::KeyPress::rightKey)));
    EXPECT_TRUE (synthPlays (0, 33));
    // This lime colour marks the selected slot; the other tests look for the same value.
    EXPECT_EQ (Access::programSlotButtons (w)[33].findColour (juce::TextButton::buttonColourId),
               juce::Colour (0xffc9d900));

    // A name typed and not yet committed is committed when the card closes.
    auto& editor = Access::programNameEditor (w);
    EXPECT_FALSE (editor.isReadOnly());
    editor.setText ("Typed Name", true);
    // JUCE delivers a text editor's change notification through the message queue, so the loop has
    // to run before the window can know that something was typed.
    pumpMessagesFor (50);
    Access::collapseBottomBarExpansion (w);
    EXPECT_FALSE (Access::bottomBarExpansionPanel (w).isVisible());
    EXPECT_FALSE (Access::programSlotButtons (w)[0].isVisible());
    EXPECT_EQ (Access::bottomExpandButton (w).getButtonText(), "EXPAND");
    // Closing the card commits the name to the slot selected at that moment, USER 033. The library
    // and the slot's button change at once, while the rename itself is still pending.
    EXPECT_EQ (Access::library (w).currentProgramNames[0][33], "Typed Name");
    EXPECT_TRUE (log (w).contains ("Renamed USER 033 to Typed Name.\n"));
    EXPECT_TRUE (Access::pendingProgramRename (w).pending);
    EXPECT_EQ (Access::programSlotButtons (w)[33].getButtonText(), "033  Typed Name");
}

// The selector's keys say which way they step; their texts are the layout
// targets' defaults, so a relayout keeps them and a layout file's text wins.
TEST_F (ProgramSelectionWindowTest, TheSelectorKeysSayWhichWayTheyStepAndALayoutTextWins)
{
    auto& w = buildStill();
    // Gives the window a full size so that the texts are read after a layout pass.
    w.setSize (1280, 1024);
    auto& left = Access::bankLeftButton (w);
    auto& right = Access::bankRightButton (w);
    const std::pair<juce::TextButton*, const char*> keys[] = {
        { &Access::programDownButton (w), "-" }, { &Access::programUpButton (w), "+" }, { &left, "<" }, { &right, ">" }
    };
    for (const auto& [key, text] : keys)
        EXPECT_EQ (key->getButtonText(), text);
    EXPECT_TRUE (left.getTooltip().containsIgnoreCase ("previous bank")) << left.getTooltip();
    EXPECT_TRUE (right.getTooltip().containsIgnoreCase ("next bank")) << right.getTooltip();
    // Thirteen groups, 0 to 120, are needed to reach all 128 slots; the last one is only partly
    // filled.
    for (size_t group = 0; group < 13; ++group)
        EXPECT_EQ (Access::programGroupLabels (w)[group].getText(), juce::String ((int) group * 10));

    const auto& store = Access::layoutStore (w);
    ASSERT_NE (store.findTarget ("bottom.bankLeft"), nullptr);
    EXPECT_EQ (store.findTarget ("bottom.bankLeft")->defaultText, "<");
    // The layout target ids count from 1 while the groups in the window count from 0, so value.2
    // belongs to group index 1 and shows 10.
    EXPECT_EQ (store.findTarget ("bottom.programGroup.value.2")->defaultText, "10");

    const auto file = folders.orvaneDataFolder().getChildFile ("Layouts/Default.layout.json");
    // The file gives a text for one key only. The keys it does not mention must come back with
    // their default texts, which the last two checks confirm.
    ASSERT_TRUE (file.replaceWithText (R"({"format":"A6LayoutOverrides","version":6,"targets":[],)"
                                       R"("styles":[{"id":"bottom.bankLeft","text":"BANK DOWN"}]})"));
    // Reverting reads the layout file again, so the text written just above takes effect without
    // building a new window.
    Access::revertLayoutOverrides (w);
    EXPECT_EQ (left.getButtonText(), "BANK DOWN");
    EXPECT_EQ (right.getButtonText(), ">");
    EXPECT_EQ (Access::programUpButton (w).getButtonText(), "+");
}

//==============================================================================
// Selections the synth reports.

TEST_F (ProgramSelectionWindowTest, AReportedProgramChangeRedrawsAndAppliesAndABankSyncReportStartsTheRead)
{
    auto& w = buildLogging();
    addSynthPorts();
    ASSERT_TRUE (Access::openA6Ports (w, synthInputId, synthOutputId));
    // The synth and the link are both set to bank-select type 1, so that the two ends agree on how
    // the bank of the report is carried. The other global settings are read first and written back
    // unchanged.
    auto global = synth().getGlobalSettings();
    global.bankSelectType = 1;
    synth().setGlobalSettings (global);
    Access::midiLink (w).bankSelectType = 1;
    Access::showProgramSelectionPanel (w);

    synth().sendProgramChangeWithBankSelect (1, 3);
    // The report needs two steps to become visible: the clock lets the message arrive, and the
    // window takes it up on its next tick, which is run by hand.
    clock.advanceBy (50);
    w.timerCallback();
    EXPECT_EQ (Access::library (w).selectedBankIndex.load(), 1);
    EXPECT_EQ (Access::library (w).getSelectedProgramSlot(), 3);
    EXPECT_EQ (Access::bankNameDisplay (w).getText(), "PRESET1");
    EXPECT_EQ (Access::numberDisplay (w).getText(), "003");
    EXPECT_EQ (Access::programSlotButtons (w)[3].getButtonText(),
               "003  " + Access::library (w).currentProgramNames[1][3]);
    EXPECT_EQ (Access::programSlotButtons (w)[3].findColour (juce::TextButton::buttonColourId),
               juce::Colour (0xffc9d900));
    EXPECT_TRUE (log (w).contains ("SYNC: matched app to A6 Global state: PRESET1 003.\n\n"));
    // Applied once, by the display refresh.
    EXPECT_EQ (countOf (log (w), "No local Program data available for PRESET1 003;"), 1);

    // A USER report that asks for a Bank Sync puts the bank request on the wire.
    sentToSynthPort();
    // Published straight into the link, so the request to sync comes with the report and does not
    // depend on anything the synth does. The record was emptied before, so what is found
    // afterwards comes from this tick.
    Access::midiLink (w).publishIncomingSelection ({ 0, 5, true, false });
    w.timerCallback();
    const auto sent = sentToSynthPort();
    ASSERT_FALSE (sent.empty());
    // Only the last message is compared, so other messages may go out before the bank request.
    EXPECT_EQ (sent.back(), (Bytes { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x0A, 0x00, 0xF7 }));
}

TEST_F (ProgramSelectionWindowTest, OpeningAPortShowsTheModeUnknownAndLocksMixSettings)
{
    auto& w = buildLogging();
    // MIX (USER) slot 2; the bank button then moves on to MIX (PRESET) and keeps the slot. That is
    // why the name checked at the end is the one in bank 4, slot 2.
    select (w, 3, 2);
    // Starts from a confirmed mode, so that the loss of the confirmation when the port opens can
    // be seen.
    Access::midiLink (w).a6ModeConfirmed = true;
    Access::updateSelectedProgramDisplay (w, false);
    Access::bankRightButton (w).onClick(); // MIX (PRESET), sent to the host
    EXPECT_TRUE (Access::mixSettingsButton (w).isEnabled());
    EXPECT_NE (Access::patchNameDisplay (w).getText(), "MODE UNKNOWN - PLEASE SYNC");

    addSynthPorts();
    Access::scanMidiDevices (w);
    const auto& inputs = Access::availableMidiInputs (w);
    // The input is found by its identifier, as its place in the list is not assumed. Menu ids are
    // the list index plus 1, because JUCE uses id 0 for "nothing selected", and the choice is made
    // silently so that only the call below opens the port.
    for (int i = 0; i < inputs.size(); ++i)
        if (inputs[i].identifier == synthInputId)
            Access::midiInput (w).menu.setSelectedId (i + 1, juce::dontSendNotification);
    ASSERT_TRUE (Access::openSelectedInput (w));
    // Opening an input alone is enough to withdraw the confirmation. The selection is not lost
    // with it: the editor still holds the slot's name and the Mix LED stays lit, but the Mix
    // settings are locked until the mode is known again.
    EXPECT_EQ (Access::patchNameDisplay (w).getText(), "MODE UNKNOWN - PLEASE SYNC");
    EXPECT_EQ (Access::programNameEditor (w).getText(), Access::library (w).currentProgramNames[4][2]);
    EXPECT_FALSE (Access::mixSettingsButton (w).isEnabled());
    EXPECT_TRUE (ledLit (w, Access::mixLed (w)));
}

//==============================================================================
// The slot's Program onto the controls.

TEST_F (ProgramSelectionWindowTest, TheSlotsProgramComesFromItsCacheItsCaptureItsValuesOrAMatchingDocument)
{
    auto& w = buildLogging();
    auto& library = Access::library (w);

    // The cache, with its envelope-loop report.
    library.setProgramSlotRawSysEx (0, 0, fixtureDump (0, 0));
    Access::applySelectedProgramDumpToMappedControls (w);
    EXPECT_TRUE (log (w).contains ("ENV LOOP MONITOR: cached Program dump USER 000 Brain Activity\n"));
    EXPECT_TRUE (log (w).contains ("Applied OSC1 tuning from cached Program dump: "));

    // "program-007.syx" in the bank's latest capture.
    const auto capture = Access::getLatestProgramBankCaptureDirectory (w, 1);
    ASSERT_TRUE (capture.createDirectory().wasOk());
    const auto dump = fixtureDump (1, 7);
    // The file name carries the slot number padded to three digits. Nothing was put into this
    // slot's cache, so the dump can come only from the file, yet the log reports it with the same
    // wording as a cached one.
    ASSERT_TRUE (capture.getChildFile ("program-007.syx").replaceWithData (dump.getData(), dump.getSize()));
    Access::logPane (w).clear();
    select (w, 1, 7);
    Access::applySelectedProgramDumpToMappedControls (w);
    EXPECT_TRUE (log (w).contains ("ENV LOOP MONITOR: cached Program dump PRESET1 007 Brain Activity\n"));

    // Stored values (the four oscillator shape values left out): the
    // controls and the panels show them.
    auto& cutoff = *Access::findControlById (w, "filter1.frequency");
    // Picks a value that is sure to differ from the current one, so that the check proves the
    // control moved. The remainder keeps it below 4000: 1000 becomes 1500, and 3800 becomes 300.
    const auto stored = (cutoff.getCurrentRaw() + 500) % 4000;
    // A full snapshot of the present values in which one entry is changed. The entries are shared
    // objects, so setting the property alters the array itself and nothing has to be written back.
    auto values = Access::createCurrentLibrarianParameterValueArray (w);
    for (auto& entry : *values.getArray())
        if (entry["id"].toString() == "filter1.frequency")
            entry.getDynamicObject()->setProperty ("rawValue", stored);
    library.currentProgramSlotParameterValues[2][4] = values;
    // Set to true first, so that finding it false afterwards shows that applying stored values
    // clears it.
    Access::envelopeStageCurvesKnown (w) = true;
    select (w, 2, 4);
    Access::applySelectedProgramDumpToMappedControls (w);
    EXPECT_TRUE (log (w).contains ("Applied 229 stored editor parameter values for PRESET2 004.\n"));
    EXPECT_EQ (cutoff.getCurrentRaw(), stored);
    EXPECT_FALSE (Access::envelopeStageCurvesKnown (w));
    // The control already has its new value, but the redraw of the filter panel is only queued at
    // this point.
    EXPECT_TRUE (Access::deferredPanelRefreshes (w).isPending (A6DeferredRefreshGroups::filter));

    // A USER slot without data takes a matching Program document.
    library.currentProgramNames[0][9] = "Brain Activity";
    // The plain pointer is not deleted here: the juce::var made when the file is written takes
    // ownership, and the object goes when that temporary ends. It must not be used after that
    // statement.
    auto* document = new juce::DynamicObject();
    document->setProperty ("type", "program");
    document->setProperty ("name", "Brain Activity");
    const auto documentDump = fixtureDump (0, 9);
    document->setProperty ("rawByteLength", (int) documentDump.getSize());
    document->setProperty ("sysexBase64", juce::Base64::toBase64 (documentDump.getData(), documentDump.getSize()));
    const auto programs = Access::getOrvaneDataDirectory (w).getChildFile ("Programs");
    ASSERT_TRUE (programs.getChildFile ("Brain-Activity.a6p")
                     .replaceWithText (juce::JSON::toString (juce::var (document), true)));
    select (w, 0, 9);
    Access::applySelectedProgramDumpToMappedControls (w);
    EXPECT_TRUE (log (w).contains ("Loaded cached Program data for USER 009 from Brain-Activity.a6p.\n"));
    EXPECT_TRUE (log (w).contains ("ENV LOOP MONITOR: cached Program dump USER 009 Brain Activity\n"));
    juce::MemoryBlock cached;
    // A dump found in a document is also put into the slot's cache, so the slot has its own data
    // from then on.
    EXPECT_TRUE (library.getCachedProgramDumpForSlot (0, 9, cached));

    // Nothing at all.
    select (w, 0, 10);
    Access::applySelectedProgramDumpToMappedControls (w);
    EXPECT_TRUE (log (w).contains ("No local Program data available for USER 010; mapped Program controls were not "
                                   "changed. Load/sync a Program dump or save editor parameter values for this "
                                   "slot.\n"));
}

TEST_F (ProgramSelectionWindowTest, NamesAdoptedByABankSyncReachTheGrid)
{
    auto& w = buildLogging();
    auto& library = Access::library (w);
    {
        // The received flags, names and dumps of a bank read are guarded by this lock, and the
        // three entries for a slot are filled together under it. The block ends the lock before
        // the window's tick works on them.
        const juce::ScopedLock lock (library.programDumpLock);
        library.bankReadReceived[2] = true;
        library.bankReadNames[2] = "Adopted Name";
        library.bankReadDumps[2] = fixtureDump (0, 2);
    }
    library.bankReadBank = 0;
    // With the bank set and this flag raised, the next tick treats the read as complete and opens
    // its question. Answer 2 takes over the names that were read.
    Access::midiLink (w).bankCompareReady = true;
    w.timerCallback();
    answer (w, 2);
    EXPECT_EQ (library.currentProgramNames[0][2], "Adopted Name");
    EXPECT_EQ (Access::programSlotButtons (w)[2].getButtonText(), "002  Adopted Name");
}

//==============================================================================
// Tags and LAYOUT COLOR.

TEST_F (ProgramSelectionWindowTest, TagsFilterTheGridAndEraseActsOnTheSelectedBankOnly)
{
    auto& w = buildLogging();
    auto& library = Access::library (w);
    // The tags are chosen to tell the rules apart: slot 2 has both, slot 5 only one, and slot 7
    // both in another case and order. PRESET1 slot 1 shares "pad" to show that erasing stays
    // within one bank.
    library.currentProgramTags[0][2] = { "pad", "dark" };
    library.currentProgramTags[0][5] = { "pad" };
    library.currentProgramTags[0][7] = { "Dark", "Pad" };
    library.currentProgramTags[1][1] = { "pad" };
    Access::showProgramSelectionPanel (w);

    auto& tags = Access::tagButtons (w);
    // Calling onClick directly does not flip a toggle button as a mouse click would, so the state
    // is changed first, and silently, so that the handler runs just once.
    const auto click = [] (juce::TextButton& button)
    {
        button.setToggleState (! button.getToggleState(), juce::dontSendNotification);
        button.onClick();
    };
    // The steps below address the tags by index, so the test stops here if the buttons are in
    // another order.
    ASSERT_EQ (tags[3].getButtonText(), "pad");
    ASSERT_EQ (tags[16].getButtonText(), "dark");
    EXPECT_FALSE (tags[1].isEnabled()) << "no slot of the bank is tagged bass";
    click (tags[3]);
    click (tags[16]);
    std::vector<int> enabled;
    for (int slot = 0; slot < 128; ++slot)
        if (Access::programSlotButtons (w)[(size_t) slot].isEnabled())
            enabled.push_back (slot);
    // A slot must carry every tag of the filter, whatever the case: slot 5 lacks "dark" and is
    // left out, while slot 7 matches with "Dark" and "Pad".
    EXPECT_EQ (enabled, (std::vector<int> { 2, 7 }));
    EXPECT_EQ (Access::programSlotButtons (w)[3].findColour (juce::TextButton::buttonColourId),
               juce::Colour (0xff6f7378));

    // EDIT TAGS drops the filter.
    auto& editTags = Access::editTagsButton (w);
    click (editTags);
    EXPECT_TRUE (Access::activeTagFilter (w).isEmpty());
    EXPECT_TRUE (Access::programSlotButtons (w)[3].isEnabled());
    EXPECT_EQ (Access::clearAllTagsBadge (w).getText(), "ERASE ALL TAGS");

    // A tag clicked in EDIT TAGS is assigned to the selected slot and becomes
    // the one ERASE ALL TAGS erases: from the bank selected then, and from
    // the filter.
    click (tags[3]);
    // The selection has not moved since the window was built, so the tag goes to slot 0.
    EXPECT_EQ (library.currentProgramTags[0][0], juce::StringArray ({ "pad" }));
    // Uses another case for the tag to be erased and adds one that must survive, to show that the
    // filter is cleaned without regard to case and not simply emptied.
    Access::activeTagFilter (w) = { "Pad", "lead" };
    Access::handleClearAllTagsBadgeClicked (w);
    ASSERT_NE (openAlert (w), nullptr);
    EXPECT_EQ (openAlert (w)->getTitle(), "Erase Tags");
    answer (w, 1);
    for (const auto slot : { 0, 2, 5, 7 })
        EXPECT_FALSE (library.currentProgramTags[0][(size_t) slot].contains ("pad", true)) << slot;
    // Slot 7 loses only "Pad"; its other tag keeps its spelling.
    EXPECT_EQ (library.currentProgramTags[0][7], juce::StringArray ({ "Dark" }));
    EXPECT_EQ (library.currentProgramTags[1][1], juce::StringArray ({ "pad" }));
    EXPECT_EQ (Access::activeTagFilter (w), juce::StringArray ({ "lead" }));

    // Closing the card leaves EDIT TAGS.
    Access::collapseBottomBarExpansion (w);
    EXPECT_FALSE (editTags.getToggleState());
}

TEST_F (ProgramSelectionWindowTest, LayoutColourRecoloursTheOpenCardAtOnce)
{
    auto& w = buildLogging();
    // Fixes the appearance first, so that the starting colours do not depend on a default.
    Access::selectAppearance (w, 1, 1, 1, 1, 1);
    Access::showProgramSelectionPanel (w);
    auto& tag = Access::tagButtons (w)[0];
    // Paints one tag button in a colour no layout setting gives it here. The later check can pass
    // only if the change of layout colour really reaches the tags as well as the slots.
    tag.setColour (juce::TextButton::buttonColourId, juce::Colours::green);
    EXPECT_EQ (Access::programSlotButtons (w)[5].findColour (juce::TextButton::buttonColourId),
               Access::palette (w).a6PanelBlue);

    // The menu is set silently and the handler is called by hand, so the recolouring happens once
    // and at a known point.
    Access::layoutColorChoice (w).menu.setSelectedId (2, juce::dontSendNotification);
    Access::handleLayoutColorChanged (w);
    EXPECT_EQ (Access::programSlotButtons (w)[5].findColour (juce::TextButton::buttonColourId),
               A6Palette::limitedRedButtonColour);
    EXPECT_EQ (Access::programSlotButtons (w)[0].findColour (juce::TextButton::buttonColourId),
               juce::Colour (0xffc9d900))
        << "the selected slot stays lime";
    EXPECT_EQ (tag.findColour (juce::TextButton::buttonColourId), Access::palette (w).a6TopBarButton);

    Access::layoutColorChoice (w).menu.setSelectedId (3, juce::dontSendNotification);
    Access::handleLayoutColorChanged (w);
    EXPECT_EQ (Access::programSlotButtons (w)[5].findColour (juce::TextButton::buttonColourId),
               juce::Colour (0xff090a0b));
    // The second change checks a button outside the grid too, as the new colour has to reach the
    // bar around the card.
    EXPECT_EQ (Access::bottomExpandButton (w).findColour (juce::TextButton::buttonColourId),
               juce::Colour (0xff202326));
}
