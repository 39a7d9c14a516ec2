/*
 * Exercises the slider whose range a user can narrow and bend with a response curve, and the popup
 * that edits it. Text typed in the popup is parsed there, passed on as optional bounds, converted
 * from display to raw units and checked against the normal range; an empty string comes back for
 * success and an error text for refusal. The slider keeps one state per context, mirrors its range
 * to an optional twin and reports changes through callbacks. Slider tests go through a fixture
 * that counts those callbacks, while the popup is also tested alone with recording lambdas.
 */
#include "data/params/A6CustomRangeRules.h"
#include "widgets/A6CustomRangeSlider.h"
#include "data/layout/A6StyleProperties.h"
#include "AssertionWatch.h"
#include "MessagePump.h"
#include "MouseEvents.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

namespace
{
namespace rules = A6CustomRangeRules;

// Keeps the popups it is asked to show instead of opening desktop windows.
class RecordingSlider : public A6CustomRangeSlider
{
public:
    using A6CustomRangeSlider::A6CustomRangeSlider;
    // Takes ownership, so a popup stays alive for inspection. As a member of the derived class it
    // is destroyed before the slider base, so no popup outlives the slider it was made for.
    std::vector<std::unique_ptr<juce::Component>> popups;

protected:
    void launchCustomRangePopup (std::unique_ptr<juce::Component> popup) override
    {
        popups.push_back (std::move (popup));
    }
};

// A slider with counters for its two notifications. The callbacks capture this, so a Knob has to
// stay where it was built.
struct Knob
{
    RecordingSlider slider { "CUTOFF" };
    int valueChanges = 0;
    int rangeChanges = 0;

    explicit Knob (double start = 0.0, double end = 100.0, double interval = 0.0)
    {
        slider.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
        slider.setRange (start, end, interval);
        // Installed after setRange, so nothing that happens during the setup is counted.
        slider.onValueChange = [this] { ++valueChanges; };
        slider.setBounds (0, 0, 60, 60);
    }

    // Has to come after the range is set, because the range in force at this point is what the
    // tests then see as the normal one. The callback is attached last, which keeps rangeChanges at
    // 0 until a test makes a change.
    void configure (juce::Slider* twin = nullptr)
    {
        slider.configureCustomRange ("CUTOFF", twin);
        slider.onCustomRangeChanged = [this] { ++rangeChanges; };
    }

    // A property that was never set is a void var and converts to false, so an untouched knob
    // counts as unmarked.
    bool marked() const { return (bool) slider.getProperties()[A6KnobStyleProperties::customRangeActive]; }
};

const juce::ModifierKeys sliderRightClick (juce::ModifierKeys::rightButtonModifier);
// The left button with Ctrl held, tested apart from the right button because both must open the
// popup.
const juce::ModifierKeys sliderCtrlClick (juce::ModifierKeys::leftButtonModifier | juce::ModifierKeys::ctrlModifier);
const juce::ModifierKeys sliderLeftClick (juce::ModifierKeys::leftButtonModifier);
} // namespace

TEST (CustomRangeSlider, ABoundAtTheNormalEndClearsInsteadOfStoring)
{
    Knob knob;
    knob.configure();
    ASSERT_TRUE (knob.slider.setCustomRange (20.0, 80.0, A6KnobResponseCurve::linear).isEmpty());
    EXPECT_TRUE (knob.marked());
    EXPECT_EQ (knob.rangeChanges, 1);

    // 1.0e-8 is close enough to the normal minimum of 0 to count as equal to it. With no maximum
    // and a linear curve nothing custom is left, so the state is dropped, the exact minimum 0.0
    // returns and the clearing is reported as a second change.
    EXPECT_TRUE (knob.slider.setCustomRange (1.0e-8, std::nullopt, A6KnobResponseCurve::linear).isEmpty());
    EXPECT_FALSE (knob.slider.hasCustomState());
    EXPECT_FALSE (knob.marked());
    EXPECT_EQ (knob.slider.getMinimum(), 0.0);
    EXPECT_EQ (knob.slider.getMaximum(), 100.0);
    EXPECT_TRUE (knob.slider.savedContextStates.empty());
    EXPECT_EQ (knob.rangeChanges, 2);
}

TEST (CustomRangeSlider, ACurveAloneShapesTheFullRange)
{
    Knob knob;
    knob.configure();
    ASSERT_TRUE (knob.slider.setCustomRange (std::nullopt, std::nullopt, A6KnobResponseCurve::easeIn2).isEmpty());
    EXPECT_TRUE (knob.marked());
    EXPECT_EQ (knob.slider.getMinimum(), 0.0);
    EXPECT_EQ (knob.slider.getMaximum(), 100.0);
    // Halfway along the travel easeIn2 gives 0.5 squared, 0.25 of the range 0 to 100.
    EXPECT_NEAR (knob.slider.proportionOfLengthToValue (0.5), 25.0, 1.0e-9);
}

TEST (CustomRangeSlider, RejectedRangesChangeNothing)
{
    Knob knob;
    knob.configure();
    knob.slider.setValue (50.0, juce::dontSendNotification);

    // Equal bounds are refused too, as the minimum must be strictly lower.
    EXPECT_EQ (knob.slider.setCustomRange (10.0, 10.0, A6KnobResponseCurve::linear), rules::minimumNotBelowMaximum);
    // Both bounds lie outside 0 to 100 here, and the error for the minimum is the one returned.
    EXPECT_EQ (knob.slider.setCustomRange (150.0, 200.0, A6KnobResponseCurve::linear),
               rules::minimumOutsideNormalRange);
    EXPECT_EQ (knob.slider.setCustomRange (10.0, 200.0, A6KnobResponseCurve::cosineS),
               rules::maximumOutsideNormalRange);
    EXPECT_FALSE (knob.slider.hasCustomState());
    EXPECT_EQ (knob.slider.getMaximum(), 100.0);
    // A refusal must be invisible to listeners: neither callback may fire, and the range stays as
    // it was.
    EXPECT_EQ (knob.rangeChanges, 0);
    EXPECT_EQ (knob.valueChanges, 0);
}

TEST (CustomRangeSlider, NarrowingMovesAValueOutsideToTheNearerBoundOnce)
{
    Knob knob;
    knob.configure();
    knob.slider.setValue (90.0, juce::dontSendNotification);
    ASSERT_TRUE (knob.slider.setCustomRange (20.0, 60.0, A6KnobResponseCurve::linear).isEmpty());
    // 90 lies above the new range, so it lands on 60, the nearer bound, with a single
    // notification.
    EXPECT_EQ (knob.slider.getValue(), 60.0);
    EXPECT_EQ (knob.valueChanges, 1);

    // Set silently, so the counter stays at 1. As 30 lies inside 25 to 60, the second range must
    // not move the value or notify.
    knob.slider.setValue (30.0, juce::dontSendNotification);
    ASSERT_TRUE (knob.slider.setCustomRange (25.0, 60.0, A6KnobResponseCurve::linear).isEmpty());
    EXPECT_EQ (knob.slider.getValue(), 30.0);
    EXPECT_EQ (knob.valueChanges, 1);
}

TEST (CustomRangeSlider, ContextsKeepTheirOwnStateAndSwitchSilently)
{
    Knob knob;
    knob.configure();
    ASSERT_TRUE (knob.slider.setCustomRange (20.0, 60.0, A6KnobResponseCurve::easeOut2).isEmpty());
    // Remembered because switching contexts is not an edit: the range and the mark follow the
    // context, but the change callback must stay quiet.
    const auto changesBefore = knob.rangeChanges;

    knob.slider.setCustomRangeContext (1);
    EXPECT_EQ (knob.slider.getMinimum(), 0.0);
    EXPECT_EQ (knob.slider.getMaximum(), 100.0);
    EXPECT_FALSE (knob.marked());

    knob.slider.setCustomRangeContext (0);
    EXPECT_EQ (knob.slider.getMinimum(), 20.0);
    EXPECT_EQ (knob.slider.getMaximum(), 60.0);
    EXPECT_EQ (knob.slider.responseCurve, A6KnobResponseCurve::easeOut2);
    EXPECT_TRUE (knob.marked());
    EXPECT_EQ (knob.rangeChanges, changesBefore);
    // The value began at 0 and was pushed up to 20 by the first range. Since 20 is valid in both
    // contexts, switching back and forth does not move it again.
    EXPECT_EQ (knob.valueChanges, 1) << "only the narrowing itself moved the value";

    knob.slider.setCustomRangeContext (1);
    // Called from context 1, which has no custom range of its own. The state stored for context 0
    // is removed as well, and that alone is reason for one notification.
    knob.slider.clearAllCustomRanges();
    EXPECT_EQ (knob.rangeChanges, changesBefore + 1) << "another context had a state";
    knob.slider.setCustomRangeContext (0);
    EXPECT_FALSE (knob.slider.hasCustomState());
}

TEST (CustomRangeSlider, TheTwinFollowsTheRangeAndValue)
{
    Knob knob;
    juce::Slider twin;
    twin.setRange (0.0, 100.0);
    knob.configure (&twin);

    // The knob starts at 0, so this range also moves its value to 20, and the twin has to follow
    // both the bounds and that move.
    ASSERT_TRUE (knob.slider.setCustomRange (20.0, 60.0, A6KnobResponseCurve::linear).isEmpty());
    EXPECT_EQ (twin.getMinimum(), 20.0);
    EXPECT_EQ (twin.getMaximum(), 60.0);
    EXPECT_EQ (twin.getValue(), knob.slider.getValue());

    knob.slider.clearCustomRange();
    EXPECT_EQ (twin.getMinimum(), 0.0);
    EXPECT_EQ (twin.getMaximum(), 100.0);
}

TEST (CustomRangeSlider, PopupClicksOpenThePopupOnlyWhereTheyShould)
{
    Knob knob;
    juce::Slider twin (juce::Slider::LinearVertical, juce::Slider::NoTextBox);
    twin.setRange (0.0, 100.0);
    twin.setBounds (0, 0, 20, 100);
    knob.configure (&twin);

    const auto popupsAfter = [&] (juce::Component& target, juce::ModifierKeys mods)
    {
        // The event goes to the knob's handler even when it originated on the twin, so the handler
        // has to work out where the press happened. The count returned is cumulative: an unchanged
        // number means that the click opened nothing.
        knob.slider.mouseDown (pressOn (target, mods));
        return knob.slider.popups.size();
    };
    EXPECT_EQ (popupsAfter (knob.slider, sliderRightClick), 1u);
    EXPECT_EQ (popupsAfter (knob.slider, sliderCtrlClick), 2u) << "Ctrl-click counts as the popup click";
    EXPECT_EQ (popupsAfter (twin, sliderRightClick), 3u) << "right click on the linked twin";
    EXPECT_EQ (popupsAfter (twin, sliderCtrlClick), 4u);
    EXPECT_EQ (popupsAfter (knob.slider, sliderLeftClick), 4u);
    EXPECT_EQ (popupsAfter (twin, sliderLeftClick), 4u);
    EXPECT_NE (dynamic_cast<CustomRangePopup*> (knob.slider.popups.front().get()), nullptr);

    // Differs from the first knob in its slider style and in having no twin. The linear twin above
    // did open the popup, so the restriction concerns the custom slider's own style.
    Knob linear;
    linear.slider.setSliderStyle (juce::Slider::LinearHorizontal);
    linear.configure();
    linear.slider.mouseDown (pressOn (linear.slider, sliderRightClick));
    EXPECT_TRUE (linear.slider.popups.empty()) << "a plain linear slider keeps the ordinary behaviour";
}

TEST (CustomRangeSlider, PopupTextsUseTheDisplayUnits)
{
    // An envelope time: raw 0..1000 shown as 0..10 seconds.
    Knob knob (0.0, 1000.0, 1.0);
    // The two functions must be inverses of each other. Raw 1000 is displayed as 10.000, and a
    // typed 1.5 comes back as raw 150.
    knob.slider.valueToDisplay = [] (double raw) { return raw / 100.0; };
    knob.slider.displayToValue = [] (double seconds) { return seconds * 100.0; };
    knob.slider.displayDecimals = 3;
    knob.slider.displayUnit = "seconds";
    knob.configure();
    knob.slider.setValue (250.0, juce::dontSendNotification);

    auto component = knob.slider.createCustomRangePopup();
    // Casting to a reference throws if the component is of another type, so the test fails here
    // and not at some later access. The reference stays valid as long as component owns the popup.
    auto& popup = dynamic_cast<CustomRangePopup&> (*component);
    EXPECT_EQ (popup.titleLabel.getText(), "CUTOFF RANGE");
    EXPECT_EQ (popup.normalRangeLabel.getText(), "NORMAL RANGE  0.000  TO  10.000  SECONDS");
    EXPECT_EQ (popup.minimumEditor.getText(), "0.000");
    EXPECT_EQ (popup.maximumEditor.getText(), "10.000");

    popup.minimumEditor.setText ("1.5");
    EXPECT_TRUE (popup.applyAndDismiss());
    EXPECT_EQ (knob.slider.customMinimum, 150.0) << "typed seconds become raw time units";
    // The maximum field still shows 10.000, the normal end, which must not be stored as a custom
    // bound.
    EXPECT_FALSE (knob.slider.customMaximum.has_value()) << "an untouched field is no bound";

    // 11 seconds would be raw 1100, beyond the normal maximum of 1000.
    EXPECT_EQ (knob.slider.applyTypedRange (11.0, std::nullopt, A6KnobResponseCurve::linear),
               rules::minimumOutsideNormalRange);

    // A title of nothing but spaces counts as missing, and with an empty name as well the popup
    // falls back to the word KNOB.
    knob.slider.titleProvider = [] { return juce::String ("  "); };
    knob.slider.setName ("");
    auto untitled = knob.slider.createCustomRangePopup();
    EXPECT_EQ (dynamic_cast<CustomRangePopup&> (*untitled).titleLabel.getText(), "KNOB RANGE");
}

TEST (CustomRangeSlider, DescendingRangesAreSortedWithoutAssertions)
{
    // Created first so that it covers everything in the test, and queried at the very end.
    AssertionWatch watch;

    // An owner with range logic of its own writes the range from its high end.
    Knob knob (-48.0, 0.0);
    knob.configure();
    knob.slider.setValue (-10.0, juce::dontSendNotification);
    // Written directly into the stored range after configure(), which leaves start above end.
    // getNormalBounds() has to return the two in ascending order, and later steps must not build a
    // range from the reversed pair.
    knob.slider.normalRange->start = 0.0;
    knob.slider.normalRange->end = -48.0;
    ASSERT_EQ (knob.slider.getNormalBounds(), juce::Range<double> (-48.0, 0.0));
    EXPECT_TRUE (knob.slider.setCustomRange (-30.0, -6.0, A6KnobResponseCurve::cosineS).isEmpty());
    EXPECT_EQ (knob.slider.getMinimum(), -30.0);
    EXPECT_EQ (knob.slider.getMaximum(), -6.0);
    EXPECT_EQ (knob.slider.getValue(), -10.0);
    knob.slider.clearCustomRange();
    EXPECT_EQ (knob.slider.getMinimum(), -48.0);
    EXPECT_EQ (knob.slider.getMaximum(), 0.0);

    // A display that falls as the value rises: raw 0..127 shown as 0 to -48 dB.
    Knob level (0.0, 127.0);
    level.slider.valueToDisplay = [] (double raw) { return -48.0 * raw / 127.0; };
    level.slider.displayToValue = [] (double db) { return -127.0 * db / 48.0; };
    level.slider.displayDecimals = 1;
    level.configure();
    auto component = level.slider.createCustomRangePopup();
    auto& popup = dynamic_cast<CustomRangePopup&> (*component);
    EXPECT_EQ (popup.normalRangeLabel.getText(), "NORMAL RANGE  0.0  TO  -48.0");

    // The same two numbers in either order must give the same raw range. -10 dB becomes raw 127 x
    // 10 / 48 = 26.46 and -40 dB becomes 105.83, so the number that is larger on the display is
    // the raw minimum.
    for (const auto& [typedMinimum, typedMaximum] : { std::pair { "-40", "-10" }, std::pair { "-10", "-40" } })
    {
        SCOPED_TRACE (typedMinimum);
        popup.minimumEditor.setText (typedMinimum);
        popup.maximumEditor.setText (typedMaximum);
        EXPECT_TRUE (popup.applyAndDismiss()) << popup.errorLabel.getText();
        EXPECT_NEAR (level.slider.getMinimum(), 127.0 * 10.0 / 48.0, 1.0e-9);
        EXPECT_NEAR (level.slider.getMaximum(), 127.0 * 40.0 / 48.0, 1.0e-9);
    }
    // -50 dB becomes raw 132.3, above the raw maximum of 127. The error still speaks of the
    // minimum, because it refers to the field the user typed in and not to the sorted raw bounds.
    popup.minimumEditor.setText ("-50");
    EXPECT_FALSE (popup.applyAndDismiss());
    EXPECT_EQ (popup.errorLabel.getText(), "MINIMUM MUST BE WITHIN THE NORMAL RANGE.");

    EXPECT_FALSE (watch.fired()) << watch.captured.str();
}

TEST (CustomRangePopup, TypedTextsAreCheckedBeforeAnythingIsApplied)
{
    struct Applied
    {
        std::optional<double> minimum, maximum;
        A6KnobResponseCurve curve;
    };
    std::vector<Applied> applied;
    // Returned by the apply callback: empty means accepted, any other text is a refusal for the
    // popup to show. It is captured by reference, so the test can change the reply between
    // attempts.
    juce::String answer;
    int clears = 0;

    CustomRangePopup popup ("CUTOFF RANGE", "0", "100", "42", std::nullopt, juce::String ("80"), "", 
                            A6KnobResponseCurve::linear,
                            [&] (std::optional<double> mn, std::optional<double> mx, A6KnobResponseCurve c)
                            {
                                applied.push_back ({ mn, mx, c });
                                return answer;
                            },
                            [&] { ++clears; });
    EXPECT_EQ (popup.getBounds(), juce::Rectangle<int> (0, 0, 440, 360));
    // No custom minimum was passed, so the field shows the normal one.
    EXPECT_EQ (popup.minimumEditor.getText(), "0");
    EXPECT_EQ (popup.maximumEditor.getText(), "80") << "the custom bound in force";
    EXPECT_FALSE (popup.useDefaultCurveButton.isEnabled());

    struct Case
    {
        const char* minimum;
        const char* maximum;
        const char* error;
    };
    // Signs or percent marks without digits, inner spaces, doubled marks and trailing letters all
    // fail as a whole; no leading number is salvaged from them. In the last row both fields are
    // wrong and the minimum is reported.
    const Case rejected[] = {
        { "%", "80", rules::invalidMinimumText },   { "+", "80", rules::invalidMinimumText },
        { "1 2", "80", rules::invalidMinimumText }, { "5%%", "80", rules::invalidMinimumText },
        { "1.2.3", "80", rules::invalidMinimumText }, { "5-3", "80", rules::invalidMinimumText },
        { "10", "5abc", rules::invalidMaximumText }, { "1.2.3", "5-3", rules::invalidMinimumText },
    };
    for (const auto& c : rejected)
    {
        SCOPED_TRACE (juce::String (c.minimum) + " / " + c.maximum);
        popup.minimumEditor.setText (c.minimum);
        popup.maximumEditor.setText (c.maximum);
        EXPECT_FALSE (popup.applyAndDismiss());
        EXPECT_EQ (popup.errorLabel.getText(), juce::String (c.error));
    }
    // Unreadable text is stopped inside the popup, so the callback has not been called at all up
    // to here.
    EXPECT_TRUE (applied.empty());

    // Surrounding spaces and a single trailing percent sign are accepted. 40 above 12.5 is passed
    // on as typed, because comparing the bounds is left to the callback, whose refusal is then
    // displayed.
    popup.minimumEditor.setText ("  40  ");
    popup.maximumEditor.setText ("12.5%");
    answer = rules::minimumNotBelowMaximum;
    EXPECT_FALSE (popup.applyAndDismiss());
    EXPECT_EQ (popup.errorLabel.getText(), "MINIMUM MUST BE LESS THAN MAXIMUM.");
    EXPECT_EQ (popup.minimumEditor.getText(), "  40  ") << "what was typed stays";
    ASSERT_EQ (applied.size(), 1u);
    EXPECT_EQ (applied[0].minimum, 40.0);
    EXPECT_EQ (applied[0].maximum, 12.5);

    answer = {};
    // Empty fields are valid and mean no bound on that side, unlike text that cannot be read.
    popup.minimumEditor.setText ("");
    popup.maximumEditor.setText ("");
    EXPECT_TRUE (popup.applyAndDismiss());
    EXPECT_FALSE (applied.back().minimum.has_value());
    EXPECT_FALSE (applied.back().maximum.has_value());
    EXPECT_EQ (applied.back().curve, A6KnobResponseCurve::linear);

    popup.maximumEditor.setText ("70");
    // This button applies straight away: it fills in the current value, 42, and submits it with
    // whatever the other field holds, here 70.
    popup.useCurrentMinimumButton.onClick();
    EXPECT_EQ (popup.minimumEditor.getText(), "42");
    EXPECT_EQ (popup.maximumEditor.getText(), "70");
    EXPECT_EQ (applied.back().minimum, 42.0);
    EXPECT_EQ (applied.back().maximum, 70.0);

    popup.clearButton.onClick();
    EXPECT_EQ (clears, 1);
}

TEST (CustomRangePopup, CurveCyclesThroughAllNineAndOnlyApplyUsesIt)
{
    std::optional<A6KnobResponseCurve> applied;
    CustomRangePopup popup ("T", "0", "1", "0.5", std::nullopt, std::nullopt, "", A6KnobResponseCurve::easeOut6,
                            [&] (auto, auto, A6KnobResponseCurve c)
                            {
                                applied = c;
                                return juce::String();
                            },
                            nullptr);
    EXPECT_TRUE (popup.useDefaultCurveButton.isEnabled());
    // Nine steps lead back to the starting curve, so each curve is visited once. On the way the
    // default button must be enabled exactly while the curve is not linear.
    for (int i = 0; i < 9; ++i)
    {
        popup.cycleCurve();
        EXPECT_EQ (popup.useDefaultCurveButton.isEnabled(), popup.getSelectedCurve() != A6KnobResponseCurve::linear);
    }
    EXPECT_EQ (popup.getSelectedCurve(), A6KnobResponseCurve::easeOut6);
    // Cycling changes the popup's selection but must not reach the slider until the range is
    // applied.
    EXPECT_FALSE (applied.has_value());

    popup.useDefaultCurveButton.onClick();
    EXPECT_EQ (popup.getSelectedCurve(), A6KnobResponseCurve::linear);
    EXPECT_FALSE (popup.useDefaultCurveButton.isEnabled());
    // One step on from linear is easeIn2, which gives Apply a curve to deliver that differs from
    // both the initial and the default one.
    popup.cycleCurve();
    popup.applyButton.onClick();
    EXPECT_EQ (applied, A6KnobResponseCurve::easeIn2);
}

TEST (CustomRangePopup, EditorsRefuseForeignAndSurplusCharacters)
{
    CustomRangePopup popup ("T", "0", "1", "0", std::nullopt, std::nullopt, "", A6KnobResponseCurve::linear, nullptr,
                            nullptr);
    popup.minimumEditor.setText ("");
    // insertTextAtCaret passes through the editor's input filter as typing does, while setText
    // does not, which is how the other tests get letters into a field. The letters and the comma
    // are dropped one by one, leaving 1, 5 and 2, so an exponent cannot be entered.
    popup.minimumEditor.insertTextAtCaret ("1e5abc,2");
    EXPECT_EQ (popup.minimumEditor.getText(), "152");
    popup.minimumEditor.setText ("");
    popup.minimumEditor.insertTextAtCaret ("12345678901234567890");
    // Of the 20 digits the first 16 are kept.
    EXPECT_EQ (popup.minimumEditor.getText(), "1234567890123456");
}

TEST (CustomRangePopup, ASuccessfulApplyClosesTheCallOutBox)
{
    // On screen, as the window is: the call-out box takes the keyboard focus,
    // which only a showing component can.
    juce::Component parent;
    parent.setSize (1280, 1024);
    parent.addToDesktop (0);
    parent.setVisible (true);
    Knob knob;
    parent.addAndMakeVisible (knob.slider);
    knob.configure();

    auto content = knob.slider.createCustomRangePopup();
    // Taken before content is moved into the call-out box. It becomes null when the popup is
    // deleted, and that is how the test sees the box close.
    juce::Component::SafePointer<CustomRangePopup> popup (dynamic_cast<CustomRangePopup*> (content.get()));
    juce::CallOutBox::launchAsynchronously (std::move (content), knob.slider.getBounds(), &parent);
    ASSERT_NE (popup, nullptr);

    // 150 is above the normal maximum of 100. The loop is pumped before the check because a
    // dismissal would take effect asynchronously and could be missed right after the call.
    popup->minimumEditor.setText ("150");
    EXPECT_FALSE (popup->applyAndDismiss());
    pumpMessagesFor (30);
    ASSERT_NE (popup, nullptr) << "a rejected range keeps the popup open";

    popup->minimumEditor.setText ("30");
    EXPECT_TRUE (popup->applyAndDismiss());
    // Success is returned at once, but the box is taken down later by the message loop, hence the
    // wait for the pointer to clear.
    EXPECT_TRUE (pumpMessagesUntil ([&] { return popup == nullptr; }));
    EXPECT_EQ (knob.slider.getMinimum(), 30.0);
}
