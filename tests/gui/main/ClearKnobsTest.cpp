#include "MainComponentTestAccess.h"
#include "MainWindowFixture.h"
#include "SentNrpns.h"

#include <gtest/gtest.h>

// CLEAR KNOBS follows every custom knob range of the window, panel knobs and
// parameter controls alike, and clears them all after asking; the morph
// knob's own range stands apart.

namespace
{
using Access = MainComponentTestAccess;

struct ClearKnobs : MainWindowFixture
{
    MainComponent& w = buildStill();

    juce::TextButton& button() { return Access::clearKnobsButton (w); }
    A6CustomRangeSlider& panelKnob() { return Access::envelopePanel (w).stageRows[0].timeKnob; }

    // Answers the prompt with the given button (0 CONFIRM, 1 CANCEL) or,
    // with -1, with Escape, and waits for the answer to be delivered.
    void answerPrompt (int buttonIndex)
    {
        Access::showClearCustomKnobRangesPrompt (w);
        auto* alert = Access::alertOverlay (w).getOpenAlert();
        ASSERT_NE (alert, nullptr);
        EXPECT_EQ (alert->getNumButtons(), 2);
        if (buttonIndex < 0)
            alert->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey));
        else
            alert->getButton (buttonIndex).onClick();
        // The answer arrives through a zero-delay timer, after the alert went.
        ASSERT_TRUE (pumpMessagesUntil ([&] { return Access::alertOverlay (w).getOpenAlert() == nullptr; }, 10000));
        pumpMessagesFor (50);
    }
};
} // namespace

TEST_F (ClearKnobs, TheButtonFollowsPanelKnobsAndContinuousControlsOnly)
{
    EXPECT_EQ (button().getButtonText(), "CLEAR KNOBS");
    EXPECT_FALSE (button().isEnabled()) << "no custom range after start-up";

    auto& knob = panelKnob();
    const auto normal = *knob.getNormalBounds();
    ASSERT_TRUE (knob.setCustomRange (normal.getStart(), normal.getStart() + normal.getLength() / 2.0,
                                      A6KnobResponseCurve::linear)
                     .isEmpty());
    EXPECT_TRUE (button().isEnabled());
    knob.clearCustomRange(); // the popup's CLEAR
    EXPECT_FALSE (button().isEnabled());

    // A non-continuous control never counts; a continuous one does.
    auto* choice = Access::findControlById (w, "osc1.square");
    ASSERT_NE (choice, nullptr);
    ASSERT_NE (choice->info.kind, (int) A6ParameterKind::continuous);
    choice->customDisplayMin = 1.0;
    EXPECT_FALSE (Access::hasAnyCustomKnobRangesExceptMorph (w));
    choice->customDisplayMin.reset();

    auto& resonance = *Access::findControlById (w, "filter1.resonance");
    ASSERT_TRUE (resonance.setCustomDisplayRange (10.0, 50.0, A6KnobResponseCurve::linear).isEmpty());
    EXPECT_TRUE (button().isEnabled());
    resonance.clearCustomDisplayRange();
    EXPECT_FALSE (button().isEnabled());
}

TEST_F (ClearKnobs, ARangeKeptForAnotherTabCountsAndConfirmClearsEverythingButTheMorphKnob)
{
    // A range on ENV 2's knob, kept while ENV 1 is shown.
    auto& knob = panelKnob();
    const auto normal = *knob.getNormalBounds();
    knob.setCustomRangeContext (1);
    ASSERT_TRUE (knob.setCustomRange (normal.getStart(), normal.getEnd() / 2.0, A6KnobResponseCurve::linear).isEmpty());
    knob.storeCurrentContextState();
    knob.setCustomRangeContext (0);
    EXPECT_FALSE (knob.hasCustomState());
    EXPECT_TRUE (Access::hasAnyCustomKnobRangesExceptMorph (w));

    // The morph knob, a child of the window from its start at 50.
    auto& morph = Access::morphKnob (w);
    ASSERT_EQ (morph.getParentComponent(), &w);
    EXPECT_EQ (morph.getValue(), 50.0);
    ASSERT_TRUE (morph.setCustomRange (20.0, 40.0, A6KnobResponseCurve::linear).isEmpty());

    auto& resonance = *Access::findControlById (w, "filter1.resonance");
    ASSERT_TRUE (resonance.setCustomDisplayRange (10.0, 50.0, A6KnobResponseCurve::linear).isEmpty());
    const auto rawBefore = resonance.getCurrentRaw();

    for (const auto answer : { 1, -1 }) // CANCEL, then Escape
    {
        answerPrompt (answer);
        EXPECT_TRUE (resonance.hasCustomDisplayRange());
        EXPECT_FALSE (knob.savedContextStates.empty());
        EXPECT_TRUE (button().isEnabled());
    }

    sentToHost.clear();
    reportedToHost.clear();
    answerPrompt (0); // CONFIRM
    EXPECT_FALSE (resonance.hasCustomDisplayRange());
    EXPECT_EQ (resonance.getCurrentRaw(), rawBefore);
    EXPECT_TRUE (knob.savedContextStates.empty());
    EXPECT_FALSE (button().isEnabled());
    EXPECT_TRUE (morph.hasCustomState()) << "the morph knob keeps its range";
    EXPECT_FALSE (Access::hasAnyCustomKnobRangesExceptMorph (w));
    EXPECT_TRUE (SentNrpns::in (sentToHost).empty());
    EXPECT_TRUE (reportedToHost.empty());
}
