/*
 * Destroys linked GUI objects in the awkward order and then keeps using the survivor. Inner scopes
 * end the life of a knob before its twin slider or its popup, or of a twin before its knob, and
 * the alert test replaces an alert whose button click is still queued. Each test then calls into
 * what is left, so a pointer or callback kept by the survivor gets exercised.
 */
#include "overlays/A6AlertOverlay.h"
#include "widgets/A6CustomRangeSlider.h"
#include "MessagePump.h"

#include <gtest/gtest.h>

// These orders matter most under AddressSanitizer (scripts/test runs every test in an AddressSanitizer build),
// where touching a freed component fails the run.

namespace
{
// Swallows the popup content instead of showing it, so these tests open no call-out; the content
// is destroyed when the override returns.
class CountingSlider : public A6CustomRangeSlider
{
public:
    int popups = 0;

protected:
    void launchCustomRangePopup (std::unique_ptr<juce::Component>) override { ++popups; }
};
} // namespace

TEST (DestructionOrder, ATwinOutlivingItsKnobAndRelinkingAreSafe)
{
    juce::Component window;
    window.setSize (1280, 1024);
    juce::Slider twin (juce::Slider::LinearVertical, juce::Slider::NoTextBox);
    juce::Slider otherTwin;
    twin.setRange (0.0, 100.0);
    otherTwin.setRange (0.0, 100.0);
    window.addAndMakeVisible (twin);

    {
        // The inner scope destroys the knob first, while it is still a child of the window and
        // linked to the twin.
        CountingSlider knob;
        knob.setRange (0.0, 100.0);
        window.addAndMakeVisible (knob);
        knob.configureCustomRange ("LEVEL", &twin);
        ASSERT_TRUE (knob.setCustomRange (10.0, 90.0, A6KnobResponseCurve::linear).isEmpty());
        knob.configureCustomRange ("LEVEL", &otherTwin);
        EXPECT_EQ (otherTwin.getMaximum(), 100.0) << "relinking takes the new twin's range as its normal range";
        knob.configureCustomRange ("LEVEL", &twin);
    }

    // Changing the value notifies the twin's listeners, which would reach the dead knob if it were
    // still registered.
    twin.setValue (40.0);
    EXPECT_EQ (twin.getMinimum(), 10.0) << "the twin keeps the range it was given";
    window.removeAllChildren();
}

TEST (DestructionOrder, AKnobOutlivingItsTwinKeepsWorking)
{
    CountingSlider knob;
    knob.setSliderStyle (juce::Slider::RotaryVerticalDrag);
    knob.setRange (0.0, 100.0);
    {
        juce::Slider twin;
        twin.setRange (0.0, 100.0);
        knob.configureCustomRange ("LEVEL", &twin);
        ASSERT_TRUE (knob.setCustomRange (10.0, 90.0, A6KnobResponseCurve::linear).isEmpty());
    }
    // From here each call runs with the twin already destroyed; clearing the custom ranges must
    // bring back the knob's own maximum of 100.
    EXPECT_TRUE (knob.setCustomRange (20.0, 80.0, A6KnobResponseCurve::easeIn2).isEmpty());
    knob.setCustomRangeContext (1);
    knob.clearAllCustomRanges();
    knob.configureCustomRange ("LEVEL", nullptr);
    EXPECT_EQ (knob.getMaximum(), 100.0);
}

TEST (DestructionOrder, APopupOutlivingItsKnobAppliesNothing)
{
    std::unique_ptr<juce::Component> content;
    {
        A6CustomRangeSlider knob;
        knob.setRange (0.0, 100.0);
        knob.configureCustomRange ("LEVEL", nullptr);
        content = knob.createCustomRangePopup();
    }
    auto& popup = dynamic_cast<CustomRangePopup&> (*content);
    popup.minimumEditor.setText ("30");
    EXPECT_TRUE (popup.applyAndDismiss()) << "nothing to apply to: the popup just closes";
    popup.clearButton.onClick();
    content.reset();
}

TEST (DestructionOrder, AReplacedAlertWithAPendingClickIsGoneSafely)
{
    juce::Component window;
    window.setSize (1280, 1024);
    A6AlertHost host (window);
    std::vector<int> results;
    host.show ("FIRST", "M", { { "YES", 1 }, { "NO", 2 } }, [&] (int r) { results.push_back (r); }, false,
               juce::Colours::black);
    // triggerClick only posts a message, so the click on YES is still queued when the second alert
    // replaces the first. Had it been delivered, results would hold 1; the 0 is what the first
    // alert's callback gets on being replaced, since the second alert has no callback.
    host.getOpenAlert()->getButton (0).triggerClick();
    host.show ("SECOND", "M", { { "OK", 0 } }, nullptr, true, juce::Colours::black);

    // Wait for the first result however loaded the machine is, then give a
    // stray second delivery the chance to show up.
    EXPECT_TRUE (pumpMessagesUntil ([&] { return ! results.empty(); }));
    pumpMessagesFor (50);
    EXPECT_EQ (results, std::vector<int> { 0 }) << "the click never reached the deleted button";
    ASSERT_NE (host.getOpenAlert(), nullptr);
    EXPECT_EQ (host.getOpenAlert()->getTitle(), "SECOND");
}
