/*
 * Three tests click the generator's buttons through the access class and compare the label, log,
 * controls, feedback files and simulated synth with exact expected values. A click is posted, so a
 * test pumps the message loop before it looks at the result; simulated time moves separately,
 * through the fixture's clock. Applying a Program changes the controls at once, while the MIDI
 * transfer needs the clock to advance. The rating buttons work on the snapshot left by the latest
 * generation, so the order of generating and rating matters throughout.
 */
#include "MainComponentTestAccess.h"
#include "MainWindowFixture.h"
#include "WindowSnapshots.h"
#include "data/params/A6ValueCurves.h"

// The bass generator on a window, on the simulated clock (whose wall clock makes the
// seed 1700000000000): the GENERATION buttons' states, BASS with and without a MIDI
// output, the paced transfer into the simulated synth, and the ratings.

namespace
{
using Access = MainComponentTestAccess;

struct BassGeneratorWindowTest : MainWindowFixture
{
    static juce::String logOf (MainComponent& w) { return Access::logPane (w).getText(); }

    // Alpha is compared within 0.005 because a component may store its opacity more coarsely than
    // a float. The two dimmed levels used here, 0.45 and 0.55, stay far enough apart to be told
    // from each other.
    static void expectButton (juce::Button& button, bool enabled, float alpha, const char* what)
    {
        EXPECT_EQ (button.isEnabled(), enabled) << what;
        EXPECT_NEAR (button.getAlpha(), alpha, 0.005f) << what;
    }

    // The six feedback buttons and their expected state.
    static void expectFeedbackButtons (MainComponent& w, bool enabled, float alpha)
    {
        for (auto* button : Access::getBassGenerationFeedbackButtons (w))
            expectButton (*button, enabled, alpha, button->getButtonText().toRawUTF8());
    }

    // Index 0 is BASS. This only posts the click, so deliverClicks() has to follow before anything
    // is checked.
    static void clickBass (MainComponent& w) { Access::generationCategoryButtons (w)[0].triggerClick(); }

    // JUCE posts a button click; the message loop delivers it.
    static void deliverClicks() { pump (20); }

    // Moves the clock in 10 ms steps and looks at the status before each step, so it stops without
    // overshooting once the transfer ends. At the default limit it gives up after 500 steps
    // without failing, which is why the caller checks the status text afterwards.
    void runClockUntilReady (MainComponent& w, double limitMs = 5000.0)
    {
        for (double elapsed = 0.0; elapsed < limitMs; elapsed += 10.0)
        {
            if (Access::generationStatusLabel (w).getText() == "BASS ready to play.")
                return;
            clock.advanceBy (10.0);
        }
    }
};
} // namespace

// Walks one window through its button states in sequence: fresh, busy, idle again, exporting, then
// with the checklist finished. Each stage starts from what the previous one left, so the stages
// can't be reordered freely.
TEST_F (BassGeneratorWindowTest, TheMenusButtonsAreLabelledAndFollowBusyExportAndTheFxMapCursor)
{
    auto& w = buildStill();
    const auto& names = A6MenuTexts::generationCategoryNames;
    auto& categories = Access::generationCategoryButtons (w);
    for (std::size_t i = 0; i < categories.size(); ++i)
        EXPECT_EQ (categories[i].getButtonText(), names[i]);
    const char* feedbackTexts[] { "SAFE", "EXPERIMENTAL", "BAD", "NOT BASS", "DOESNT PLAY", "TOO EXPER." };
    const auto feedback = Access::getBassGenerationFeedbackButtons (w);
    for (std::size_t i = 0; i < feedback.size(); ++i)
        EXPECT_EQ (feedback[i]->getButtonText(), feedbackTexts[i]);

    // A new window, once the menu opens.
    Access::handleTopBarMenuButtonClicked (w, 4);
    expectButton (categories[0], true, 1.0f, "BASS");
    // The other categories look dimmed yet stay enabled, so alpha and the enabled state have to be
    // checked separately.
    for (std::size_t i = 1; i < categories.size(); ++i)
        expectButton (categories[i], true, 0.45f, names[i]);
    expectButton (Access::captureBassReferenceButton (w), true, 1.0f, "TAG REF");
    expectButton (Access::captureFilterMapButton (w), true, 1.0f, "CAPTURE FILTER MAP");
    expectButton (Access::captureProgramDumpVerificationButton (w), true, 1.0f, "CAPTURE FX MAP");
    // Before the first generation the ratings are dimmed but still clickable, which lets a click
    // answer with the reason it can't rate.
    expectFeedbackButtons (w, true, 0.45f);

    // Busy: everything refuses; BASS and the captures dimmed to 0.55.
    Access::showGenerationStatus (w, "busy", true, 0.0, juce::Colours::yellow);
    expectButton (categories[0], false, 0.55f, "BASS");
    expectButton (categories[5], false, 0.45f, "FX");
    expectButton (Access::captureBassReferenceButton (w), false, 0.55f, "TAG REF");
    expectButton (Access::captureProgramDumpVerificationButton (w), false, 0.55f, "CAPTURE FX MAP");
    expectFeedbackButtons (w, false, 0.45f);
    // Ends the busy state, and the text "idle" serves as a marker: if it is still there after the
    // BASS click below, that click started nothing.
    Access::showGenerationStatus (w, "idle", false, 1.0, juce::Colours::yellow);

    // An export running when the menu opens.
    Access::handleTopBarMenuButtonClicked (w, 4); // closes
    // The flag is set directly while the menu is closed, so the reopening has to work out the
    // button states from it.
    Access::tagHashExportActive (w) = true;
    Access::handleTopBarMenuButtonClicked (w, 4);
    expectButton (categories[0], false, 0.55f, "BASS during an export");
    expectFeedbackButtons (w, false, 0.45f);
    clickBass (w);
    deliverClicks();
    EXPECT_EQ (Access::generationStatusLabel (w).getText(), "idle");
    EXPECT_FALSE (Access::bassFeedbackSnapshot (w).valid);
    Access::tagHashExportActive (w) = false;

    // The FX MAP checklist done.
    Access::effectMappingCaptureStepIndex (w) = 137;
    // Writing the index alone doesn't touch the buttons; this call makes them follow it.
    Access::updateGenerationCategoryButtonInteractivity (w);
    expectButton (Access::captureProgramDumpVerificationButton (w), false, 0.55f, "CAPTURE FX MAP at 137");
    expectButton (categories[0], true, 1.0f, "BASS");
}

// Covers generation with nowhere to send, then follows the feedback record through a first rating,
// a changed rating and a second generation. The window is built here instead of by buildStill()
// because it needs its own constructor arguments.
TEST_F (BassGeneratorWindowTest, WithoutAnOutputBassStillChangesTheControlsAndTheRatingsAreSaved)
{
    // No hardware output and no host: no output path at all.
    window = std::make_unique<MainComponent> (
        true, nullptr, false, [this] (const juce::String& id, int raw) { reportedToHost.emplace_back (id, raw); },
        A6MidiLinkServices { &midiDevices, &clock });
    auto& w = *window;
    // Keeps the window's periodic callback from running while the message loop is pumped.
    w.stopTimer();
    Access::showMonitorTool (w);

    // Rating before any generation: the reason on the status line, nothing written.
    Access::getBassGenerationFeedbackButtons (w)[0]->triggerClick();
    deliverClicks();
    auto& status = Access::generationStatusLabel (w);
    EXPECT_EQ (status.getText(), "Generate a Program first, then rate it.");
    EXPECT_EQ (status.findColour (juce::Label::backgroundColourId), juce::Colour (0xFFE7A35A));
    const auto feedbackFolder = Access::getGenerationFeedbackDirectory (w, 0);
    EXPECT_EQ (feedbackFolder.getNumberOfChildFiles (juce::File::findFiles), 0);

    const auto before = Access::findControlById (w, "filter1.frequency")->getCurrentRaw();
    // A custom range narrows what the generated Program sets on that control.
    auto& oscLevel = *Access::findControlById (w, "prefilter.osc1");
    // An empty returned string means the range was accepted.
    ASSERT_TRUE (oscLevel.setCustomDisplayRange (20.0, 30.0, A6KnobResponseCurve::linear).isEmpty());
    // A macro on FILTER 1 FREQUENCY mirrors the generated value.
    Access::macroTargetIds (w)[0] = "filter1.frequency";
    // Brings the macro up to date first, so that macroBefore reflects the control's value before
    // generation.
    Access::refreshAllMacroMirrors (w);
    auto& macroKnob = Access::macroKnobs (w)[0];
    const auto macroBefore = macroKnob.getValue();
    const auto reportedBefore = reportedToHost;
    clickBass (w);
    deliverClicks();
    // The generated value is about 43.593, above the custom range of 20 to 30, so the control ends
    // at the upper limit, 30.
    EXPECT_EQ (oscLevel.getCurrentRaw(), oscLevel.displayToRaw (30.0));
    const auto macroAfter = macroKnob.getValue();
    EXPECT_NE (macroAfter, macroBefore);
    Access::refreshAllMacroMirrors (w);
    // The refresh changes nothing, which shows that the generation had already updated the macro
    // by itself.
    EXPECT_EQ (macroKnob.getValue(), macroAfter);
    EXPECT_EQ (status.getText(), "BASS applied to the editor; MIDI output is not open.");
    EXPECT_EQ (status.findColour (juce::Label::backgroundColourId), juce::Colour (0xFFE7A35A));
    EXPECT_FALSE (Access::generationBusy (w));
    EXPECT_NE (Access::findControlById (w, "filter1.frequency")->getCurrentRaw(), before);
    EXPECT_EQ (Access::findControlById (w, "performance.monovox")->getCurrentRaw(),
               a6DisplayValueToRaw (*findA6ParameterById ("performance.monovox"), 16.0));
    EXPECT_TRUE (Access::programHasUnsavedEdits (w));
    // Generation must not report control changes to the host. Listing each extra entry names the
    // parameter at fault, where comparing sizes would give only a count.
    for (std::size_t i = reportedBefore.size(); i < reportedToHost.size(); ++i)
        ADD_FAILURE() << "reported " << reportedToHost[i].first << " = " << reportedToHost[i].second;
    const auto log = logOf (w);
    EXPECT_TRUE (log.contains ("BASS GENERATOR seed=1700000000000 recipe=learned_moving_modulated_bass (learned "
                               "moving/modulated bass with gentle routed motion)\n  MIDI output is not open; UI values "
                               "will be applied but NRPNs will not be sent.\n"));
    EXPECT_TRUE (log.contains ("BASS GENERATOR complete: applied 259 NRPN values to the editor. Queued 259 sendable "
                               "NRPN values for the A6 transfer.\n"));
    expectFeedbackButtons (w, true, 1.0f);

    // This is a reference to the window's live record, which the next generation replaces. The
    // file path taken from it below is a separate value and keeps pointing at the first record.
    const auto& snapshot = Access::bassFeedbackSnapshot (w);
    ASSERT_TRUE (snapshot.valid);
    EXPECT_TRUE (snapshot.generationId.endsWith ("-learned-moving-modulated-bass-seed-1700000000000"));
    EXPECT_EQ (snapshot.channel, 1);

    Access::getBassGenerationFeedbackButtons (w)[0]->triggerClick();
    deliverClicks();
    EXPECT_EQ (status.getText(), "BASS feedback saved: SAFE.");
    EXPECT_EQ (status.findColour (juce::Label::backgroundColourId), Access::palette (w).a6LcdActiveBackground);
    const auto file = feedbackFolder.getChildFile (snapshot.generationId + ".json");
    ASSERT_TRUE (file.existsAsFile());
    EXPECT_EQ (feedbackFolder.getParentDirectory(), Access::getGeneratorIntakeDirectory (w));
    const auto text = file.loadFileAsString();
    EXPECT_FALSE (text.containsChar ('\n'));
    const auto document = juce::JSON::parse (text);
    EXPECT_EQ (document.getDynamicObject()->getProperties().size(), 35);
    EXPECT_EQ (document["rating"].toString(), "safe");
    EXPECT_EQ (document["generatedParameterEdits"].size(), 145);
    for (const auto& edit : *document["generatedParameterEdits"].getArray())
    {
        if (edit["parameterId"].toString() == "prefilter.osc1")
        {
            // The record keeps the generator's own value, while the control was held to 30 by its
            // custom range.
            EXPECT_NEAR ((double) edit["value"], 43.593, 0.001); // as generated
        }
    }
    EXPECT_TRUE (logOf (w).contains ("BASS FEEDBACK: saved SAFE for learned_moving_modulated_bass seed=1700000000000\n"));

    // NOT BASS rewrites the same file with its reason.
    Access::getBassGenerationFeedbackButtons (w)[3]->triggerClick();
    deliverClicks();
    EXPECT_EQ (status.getText(), "BASS feedback saved: BAD - NOT BASS.");
    // Parses the file again, since the document read earlier still holds the SAFE rating.
    EXPECT_EQ (juce::JSON::parse (file)["badReason"].toString(), "not-bass");
    EXPECT_EQ (feedbackFolder.getNumberOfChildFiles (juce::File::findFiles), 1);

    // A second generation, with MONO forced and both effects refused, reads
    // the options as they stand, replaces the record and starts a file of its own.
    for (auto* option : { &Access::generationForceMonoButton (w), &Access::generationAnalogDistortionButton (w),
                          &Access::generationDigitalEffectsButton (w) })
        option->triggerClick();
    deliverClicks();
    // The seed comes from the clock, so time has to pass for the second generation to get a
    // different one.
    clock.advanceBy (1500.0);
    clickBass (w);
    deliverClicks();
    // The new record has no file until it is rated, so the next rating can't overwrite the first
    // one.
    EXPECT_EQ (Access::bassFeedbackFile (w), juce::File());
    const auto& second = Access::bassFeedbackSnapshot (w);
    EXPECT_TRUE (second.seed != "1700000000000");
    EXPECT_EQ (second.voiceModePreference, "mono");
    EXPECT_EQ (second.voiceModeUsed, "mono");
    EXPECT_FALSE (second.analogDistortionAvailable);
    EXPECT_FALSE (second.analogDistortionUsed);
    EXPECT_FALSE (second.digitalEffectsAvailable);
    EXPECT_FALSE (second.digitalEffectsUsed);
    EXPECT_EQ (Access::findControlById (w, "performance.monovox")->getCurrentRaw(),
               a6DisplayValueToRaw (*findA6ParameterById ("performance.monovox"), 1.0));
    Access::getBassGenerationFeedbackButtons (w)[1]->triggerClick();
    deliverClicks();
    EXPECT_EQ (feedbackFolder.getNumberOfChildFiles (juce::File::findFiles), 2);
    // The first file still holds its own rating after the second record was rated EXPERIMENTAL.
    EXPECT_EQ (juce::JSON::parse (file)["rating"].toString(), "bad");
}

// Follows one transfer from click to completion, comparing message counts with the baselines taken
// before the click.
TEST_F (BassGeneratorWindowTest, BassReachesTheSynthInPacedChunksAndTheControlsHoldWhatItStores)
{
    auto& w = buildStill();
    addSynthPorts();
    ASSERT_TRUE (Access::openA6Ports (w, synthInputId, synthOutputId));
    Access::showMonitorTool (w);
    const auto sentBefore = midiDevices.getSentMessages().size();
    const auto sentToHostBefore = sentToHost.size();

    const auto clickMs = clock.nowMs();
    clickBass (w);
    deliverClicks();
    // Applying sends nothing and reports nothing: the first message leaves with the
    // first chunk, 25 ms on.
    EXPECT_EQ (Access::generationStatusLabel (w).getText(), "BASS sending NRPNs 0/259...");
    EXPECT_TRUE (Access::generationBusy (w));
    EXPECT_EQ (midiDevices.getSentMessages().size(), sentBefore);
    EXPECT_EQ (sentToHost.size(), sentToHostBefore);
    EXPECT_TRUE (reportedToHost.empty());
    expectFeedbackButtons (w, false, 0.45f);
    clock.advanceBy (30.0);
    const auto sent = midiDevices.getSentMessages();
    // One NRPN value takes four messages, so 16 messages are a first chunk of four values,
    // matching the 4/259 in the status below.
    ASSERT_EQ (sent.size(), sentBefore + 16);
    EXPECT_EQ (sent[sentBefore].timeMs, clickMs + 25.0);

    // BASS during the transfer does nothing.
    const auto snapshotId = Access::bassFeedbackSnapshot (w).generationId;
    // Calls the handler directly because the button is disabled during the transfer and a click
    // would not reach it.
    Access::handleGenerationCategoryClicked (w, 0);
    EXPECT_EQ (Access::bassFeedbackSnapshot (w).generationId, snapshotId);
    EXPECT_TRUE (Access::generationStatusLabel (w).getText().startsWith ("BASS sending NRPNs 4/259"));

    runClockUntilReady (w);
    EXPECT_EQ (Access::generationStatusLabel (w).getText(), "BASS ready to play.");
    EXPECT_FALSE (Access::generationBusy (w));
    EXPECT_TRUE (logOf (w).contains ("BASS GENERATOR transfer complete: sent 259 NRPN values. Ready to play.\n"));
    expectFeedbackButtons (w, true, 1.0f);
    // The transfer order is fixed at its end: this parameter goes out last.
    EXPECT_EQ (Access::midiLink (w).lastSentNrpn.load(), findA6ParameterById ("env3.polarity")->nrpn);

    // Every queued parameter's control holds what the synth now stores.
    const auto channel = Access::bassFeedbackSnapshot (w).channel;
    // Counting the comparisons keeps an empty or shortened edit list from passing unnoticed.
    auto checked = 0;
    for (const auto& edit : Access::bassFeedbackSnapshot (w).generatedParameterEdits)
    {
        const auto id = edit["parameterId"].toString();
        const auto* control = Access::findControlById (w, id);
        ASSERT_NE (control, nullptr) << id;
        EXPECT_EQ (synth().getParameterValue (channel, control->info.nrpn), control->getCurrentRaw()) << id;
        ++checked;
    }
    EXPECT_EQ (checked, 145);

    // LEAD does nothing.
    Access::generationCategoryButtons (w)[1].triggerClick();
    deliverClicks();
    EXPECT_EQ (Access::generationStatusLabel (w).getText(), "BASS ready to play.");
    EXPECT_EQ (Access::bassFeedbackSnapshot (w).generationId, snapshotId);
    // 259 values at four messages each make 1036, so neither the refused BASS call nor LEAD added
    // any traffic.
    EXPECT_EQ (midiDevices.getSentMessages().size(), sentBefore + 259 * 4);
    // Opens the menu so that the generator's buttons are showing in the snapshot.
    Access::handleTopBarMenuButtonClicked (w, 4);
    writeWindowSnapshot (w, "bass-generator", "ready-to-play");
}
