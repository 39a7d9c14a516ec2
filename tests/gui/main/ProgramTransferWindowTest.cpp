/*
 * Drives the main window against a simulated synth and checks three things: the bytes that leave
 * for the synth with their send times, what the synth ends up storing, and what the log tells the
 * user. The fixture connects the window to the synth and then forgets the traffic of connecting,
 * so a test sees its own messages. A test notes the clock before it acts, steps the clock and the
 * window's timer together, and compares the messages sent at given offsets from that moment. The
 * document test works without synth ports and looks at the library and the alerts instead.
 */
#include "Fixtures.h"
#include "MainComponentTestAccess.h"
#include "MainWindowFixture.h"
#include "data/sysex/A6Sysex.h"

// Writing into the synth's USER bank from the window, on the simulated synth
// and clock: a Program renamed through the rename prompt, a loaded Program
// sent to the selected USER slot, the editor's values sent as NRPNs, and the
// documents LOAD PROGRAM and LOAD MIX read.

namespace
{
using Access = MainComponentTestAccess;
using Bytes = std::vector<uint8_t>;

// Expected at the head of every slot selection below, ahead of the two bank select controllers (CC
// 0 and CC 32) and the Program Change.
const Bytes transferProgramMode { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x0D, 0x00, 0xF7 };

struct ProgramTransferWindowTest : MainWindowFixture
{
    static juce::String log (MainComponent& w) { return Access::logPane (w).getText(); }

    static A6AlertOverlay* openAlert (MainComponent& w) { return Access::alertOverlay (w).getOpenAlert(); }

    static void answer (MainComponent& w, int result) { ASSERT_TRUE (Access::answerOpenAlert (w, result)); }

    // A logging window whose ports reach the simulated synth, with the
    // synth's mode known.
    MainComponent& buildOnSynth()
    {
        // The order matters: the ports must exist before they can be opened, and the sent messages
        // are cleared last so that anything opening them sent is not counted by a test.
        auto& w = buildStill();
        Access::showMonitorTool (w);
        addSynthPorts();
        EXPECT_TRUE (Access::openA6Ports (w, synthInputId, synthOutputId));
        Access::midiLink (w).a6ModeConfirmed = true;
        midiDevices.clearSentMessages();
        return w;
    }

    // What the window sent to the synth from `startMs` on, by time since then.
    std::vector<std::pair<double, Bytes>> sentSince (double startMs) const
    {
        std::vector<std::pair<double, Bytes>> sent;
        for (const auto& message : midiDevices.getSentMessages())
            if (message.timeMs >= startMs)
                sent.emplace_back (message.timeMs - startMs, message.bytes);
        return sent;
    }

    // Keeps the order of sending, so comparing the result with a list checks the sequence as well
    // as the content. The times are differences of doubles, hence the 0.01 ms tolerance instead of
    // equality.
    static std::vector<Bytes> at (const std::vector<std::pair<double, Bytes>>& sent, double ms)
    {
        std::vector<Bytes> found;
        for (const auto& [time, bytes] : sent)
            if (std::abs (time - ms) < 0.01)
                found.push_back (bytes);
        return found;
    }

    static juce::String storedName (const Bytes& payload) { return A6Sysex::readPatchName (payload); }

    // Rounds up to whole ticks: 3000 ms becomes 91 ticks, or 3003 ms. Sends expected at 220, 2020
    // and 2280 ms fall between ticks, so they come from work that runs while the clock advances,
    // not from the timer callback.
    void runPump (MainComponent& w, double milliseconds)
    {
        for (double t = 0; t < milliseconds; t += 33)
        {
            clock.advanceBy (33);
            w.timerCallback();
        }
    }
};
} // namespace

TEST_F (ProgramTransferWindowTest, ARenameThroughThePromptReachesTheSynthsUserSlot)
{
    auto& w = buildOnSynth();
    const auto& fixture = Fixtures::realStoredDump();
    const auto payload = A6Sysex::unpackProgramDumpPayload (fixture.data(), (int) fixture.size());
    // The synth's edit buffer and the library's cached slot start from the same dump, so the new
    // name is what should set the result apart.
    synth().setEditBuffer (payload);
    auto& library = Access::library (w);
    library.setProgramSlotRawSysEx (0, 0, juce::MemoryBlock (fixture.data(), fixture.size()));
    library.currentProgramNames[0][0] = "Brain Activity";

    Access::showCurrentProgramRenamePrompt (w);
    auto* overlay = Access::programRenameOverlay (w).get();
    ASSERT_NE (overlay, nullptr);
    EXPECT_FALSE (overlay->renameButton.isEnabled());
    EXPECT_EQ (overlay->validationLabel.getText(), "Enter 1 to 16 printable characters.");
    EXPECT_EQ (overlay->programLabel, "USER 000");
    // A trailing space does not make a new name. Passing false suppresses the editor's change
    // message, so the validation is run by hand after each text.
    overlay->newNameEditor.setText ("Brain Activity ", false);
    overlay->updateValidationState();
    EXPECT_FALSE (overlay->renameButton.isEnabled());
    EXPECT_EQ (overlay->validationLabel.getText(), "Enter a name different from the current name.");
    overlay->newNameEditor.setText ("Renamed Program", false);
    overlay->updateValidationState();
    EXPECT_TRUE (overlay->renameButton.isEnabled());

    // Return twice renames once, after the prompt has gone.
    EXPECT_TRUE (overlay->keyPressed (juce::KeyPress (juce::KeyPress::returnKey)));
    overlay->newNameEditor.onReturnKey();
    // Accepting the name does not close the prompt at once. It is still there after both Returns,
    // and the pending work run below closes it.
    EXPECT_NE (Access::programRenameOverlay (w), nullptr);
    // Taken before the pending work runs, so that a message sent by that work counts as sent at 0
    // ms.
    const auto committedAt = clock.nowMs();
    clock.runPending();
    EXPECT_EQ (Access::programRenameOverlay (w), nullptr);
    // Equal first and last positions mean there is no second line. They would also be equal, both
    // -1, if the line were missing, so the next check proves that it is there.
    EXPECT_EQ (log (w).indexOf ("Renamed USER 000 to Renamed Program"),
               log (w).lastIndexOf ("Renamed USER 000 to Renamed Program"));
    EXPECT_TRUE (log (w).contains ("Renamed USER 000 to Renamed Program and updated cached Program SysEx name.\n"));

    // The cached dump carries the new name, byte for byte the synth's own.
    const auto expected = Fixtures::loadBytes ("a6-program-user-000-renamed.syx");
    juce::MemoryBlock cached;
    ASSERT_TRUE (library.getCachedProgramDumpForSlot (0, 0, cached));
    EXPECT_EQ (cached, juce::MemoryBlock (expected.data(), expected.size()));
    // Exactly one message leaves at the moment of the commit. The renamed dump is not sent yet; it
    // follows while the pump runs.
    EXPECT_EQ (at (sentSince (committedAt), 0), (std::vector<Bytes> { { 0xF0, 0x00, 0x00, 0x0E, 0x1D, 0x03, 0x10, 0xF7 } }));

    // The edit buffer comes back; the synth stores the renamed dump and is
    // taken to the slot again.
    runPump (w, 6000);
    EXPECT_TRUE (log (w).contains ("Selected A6 USER 000 before sending renamed Program dump.\n"));
    EXPECT_TRUE (log (w).contains ("Sent renamed Program dump to A6 USER 000 as Renamed Program. A delayed Program "
                                   "Change refresh will reload the renamed slot on the A6.\n"));
    EXPECT_TRUE (log (w).contains ("Activated renamed Program on A6 USER 000 by briefly selecting USER 001 and "
                                   "returning to the transferred slot.\n"));
    EXPECT_EQ (storedName (synth().getStoredProgram (0, 0)), "Renamed Program");
    // The detour through USER 001 must end on slot 0, for the synth here and for the library's
    // selection in the next check.
    EXPECT_EQ (synth().getCurrentProgram(), 0);
    EXPECT_EQ (library.getSelectedProgramSlot(), 0);
}

TEST_F (ProgramTransferWindowTest, SendToUserSlotWritesAndActivatesTheSlotAndTheEchoesAreDropped)
{
    auto& w = buildOnSynth();
    // With the echo on, the synth returns the Program Changes it is sent. An editor that followed
    // them would jump to USER 009 during the activation detour.
    synth().setProgramChangeEcho (true);
    Access::midiLink (w).midiInputMonitorEnabled = true;
    // An edit buffer from elsewhere, to be written into USER 010.
    const auto editBuffer = Fixtures::loadBytes ("a6-program-user-000-edit-buffer.syx");
    Access::loadedProgramSysEx (w) = juce::MemoryBlock (editBuffer.data(), editBuffer.size());
    Access::library (w).setSelectedProgramSlot (10);

    Access::promptToTransferLoadedDataToA6 (w, "Program", "x.a6p", "/x.a6p");
    ASSERT_NE (openAlert (w), nullptr);
    EXPECT_EQ (openAlert (w)->getTitle(), "Transfer Loaded Program");
    ASSERT_EQ (openAlert (w)->getNumButtons(), 3);
    EXPECT_EQ (openAlert (w)->getButton (0).getButtonText(), "SEND TO USER SLOT");
    // Read before answering, because the first selection goes out at once, at offset 0.
    const auto start = clock.nowMs();
    // Result 1 belongs to the first button, which has index 0. Result 0 is used further down to
    // dismiss an alert.
    answer (w, 1);
    runPump (w, 3000);

    const auto sent = sentSince (start);
    EXPECT_EQ (at (sent, 0), (std::vector<Bytes> { transferProgramMode, { 0xB0, 0x00, 0x00 }, { 0xB0, 0x20, 0x00 },
                                                   { 0xC0, 0x0A } }));
    const auto dump = at (sent, 220);
    ASSERT_EQ (dump.size(), 1u);
    ASSERT_EQ (dump[0].size(), 2350u);
    // The dump has to name its destination: the last of these three bytes is 0x0A, which is slot
    // 10, although the loaded data was an edit buffer.
    EXPECT_EQ ((Bytes (dump[0].begin() + 5, dump[0].begin() + 8)), (Bytes { 0x00, 0x00, 0x0A }));
    // Activation leaves the slot and comes back: 0x09 selects USER 009, and 260 ms later 0x0A
    // selects USER 010 again. The neighbour is the slot below, except that slot 0 in the rename
    // test uses USER 001.
    EXPECT_EQ (at (sent, 2020), (std::vector<Bytes> { transferProgramMode, { 0xB0, 0x00, 0x00 }, { 0xB0, 0x20, 0x00 },
                                                      { 0xC0, 0x09 } }));
    EXPECT_EQ (at (sent, 2280), (std::vector<Bytes> { transferProgramMode, { 0xB0, 0x00, 0x00 }, { 0xB0, 0x20, 0x00 },
                                                      { 0xC0, 0x0A } }));

    // The synth holds the program in USER 010 and plays it; the editor never
    // followed its echoes.
    const auto payload = A6Sysex::unpackProgramDumpPayload (editBuffer.data(), (int) editBuffer.size());
    EXPECT_EQ (synth().getStoredProgram (0, 10), payload);
    EXPECT_EQ (synth().getCurrentProgram(), 10);
    EXPECT_EQ (Access::library (w).getSelectedProgramSlot(), 10);
    EXPECT_FALSE (log (w).contains ("SYNC: matched app to A6 Global state"));
    EXPECT_TRUE (log (w).contains ("Ignored echoed A6 Program Change from loaded Program activation refresh: USER "
                                   "009.\n"));
    EXPECT_EQ (Access::loadedProgramSysEx (w).getSize(), 2350u) << "the dump that was sent";
    // The guard must be released once the transfer is over.
    EXPECT_FALSE (Access::midiLink (w).appSelectionGuardActive.load());

    // The editor's values: every parameter with an NRPN, the two portamento
    // settings without one left out, the EFFECTS page's values, the other
    // interface settings and the mod tabs' fields.
    Access::transferCurrentMidiToA6 (w);
    // The interface settings and the mod fields come in one list, told apart by isModField, so the
    // settings are the total less the mod fields. The 231 parameters are the 233 a loaded document
    // reports, less the two portamento settings.
    const auto others = Access::getProgramTargetValues (w);
    const auto modFields = std::count_if (others.begin(), others.end(), [] (const auto& v) { return v.isModField; });
    EXPECT_TRUE (log (w).contains ("Transferred current MIDI editor values to A6: 231 parameters, "
                                   + juce::String (Access::getEffectsPageValues (w).size()) + " EFFECTS page values, "
                                   + juce::String ((int) others.size() - (int) modFields) + " interface settings and "
                                   + juce::String ((int) modFields) + " mod routing values.\n"));

    // A PRESET bank cannot take the dump.
    Access::library (w).selectedBankIndex = 1;
    Access::transferLoadedProgramSysExToA6 (w);
    ASSERT_NE (openAlert (w), nullptr);
    EXPECT_TRUE (openAlert (w)->getMessage().startsWith ("Select the USER bank before sending"));
    answer (w, 0);
}

TEST_F (ProgramTransferWindowTest, LoadingADocumentFillsTheSlotAndOffersTheTransfer)
{
    auto& w = buildStill();
    Access::showMonitorTool (w);
    Access::library (w).selectedBankIndex = 3; // a Mix bank: a Program goes to USER
    Access::library (w).setSelectedProgramSlot (12);

    // The raw pointer is owned by nobody until the juce::var below takes it. That temporary var
    // deletes the object at the end of its statement, so document must not be used after the file
    // is written.
    auto* document = new juce::DynamicObject();
    document->setProperty ("type", "program");
    document->setProperty ("name", "");
    document->setProperty ("tags", juce::Array<juce::var> { "Bass", "no such tag" });
    document->setProperty ("parameters", Access::createCurrentLibrarianParameterValueArray (w));
    const auto file = folders.root.getChildFile ("Round Bass.a6p");
    ASSERT_TRUE (file.replaceWithText (juce::JSON::toString (juce::var (document), true)));

    Access::loadLibrarianSlotFile (w, file, false, "Program");
    auto& library = Access::library (w);
    // The load moves from bank 3 to the USER bank, index 0, but keeps the selected slot number 12.
    EXPECT_EQ (library.selectedBankIndex.load(), 0);
    // The slot is named after the file without its extension. Of the tags, the known one is stored
    // in lower case and the unknown one is dropped.
    EXPECT_EQ (library.currentProgramNames[0][12], "Round Bass");
    EXPECT_EQ (library.currentProgramTags[0][12], juce::StringArray ({ "bass" }));
    EXPECT_EQ (library.currentLibrarianSourceFiles[0][12], file.getFullPathName());
    EXPECT_TRUE (log (w).contains ("Loaded Program file into USER 012: " + file.getFullPathName()
                                   + " (233 editor parameters)\n"));
    EXPECT_EQ (Access::programSlotButtons (w)[12].getButtonText(), "012  Round Bass");
    ASSERT_NE (openAlert (w), nullptr);
    EXPECT_EQ (openAlert (w)->getTitle(), "Transfer Loaded Program");
    // Two choices here, against three in the test above: this window has no synth ports and the
    // document carries editor parameters but no dump.
    ASSERT_EQ (openAlert (w)->getNumButtons(), 2);
    EXPECT_EQ (openAlert (w)->getButton (0).getButtonText(), "TRANSFER TO A6");
    answer (w, 0);
    EXPECT_TRUE (log (w).contains ("Loaded Program transfer to A6 skipped.\n"));

    // A Mix document that is not one changes nothing.
    const auto mix = folders.root.getChildFile ("Not A Mix.a6m");
    ASSERT_TRUE (mix.replaceWithText ("{\"type\":\"program\"}"));
    // The Program load left the USER bank selected, so the Mix bank is chosen again. Otherwise the
    // checks below could not tell a rejected file from one that had moved the selection.
    library.selectedBankIndex = 3;
    Access::loadLibrarianSlotFile (w, mix, true, "Mix");
    EXPECT_TRUE (log (w).contains ("Could not load Mix file: The selected file is not an Orvane Mix document. "
                                   + mix.getFullPathName() + "\n"));
    EXPECT_EQ (library.selectedBankIndex.load(), 3);
    EXPECT_EQ (library.currentProgramNames[3][12], library.defaultProgramNames[3][12]);
}
