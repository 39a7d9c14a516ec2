/*
 * Drives single parameter controls without the main window and checks their layout, values, LEDs,
 * SEND and custom ranges. Each test builds a bench, which makes controls from parameter rows,
 * gives them their looks and writes every callback into one list in the order it came. Tests then
 * move widgets, press buttons or call the control directly, and compare that list with the raw
 * value stored and with what the widgets show. Silent changes must leave the list empty, while
 * edits report a selection before the change. Controls report into the bench, so a bench has to
 * outlive the controls it made.
 */
#include "widgets/ParameterControl.h"
#include "AssertionWatch.h"
#include "MessagePump.h"
#include "MouseEvents.h"
#include "ParameterRows.h"
#include "StyleTestSupport.h"
#include "data/layout/A6StyleProperties.h"
#include "panels/SectionPanelLooks.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
using ParameterRows::row;

const juce::ModifierKeys controlRightClick (juce::ModifierKeys::rightButtonModifier);
// Ctrl with the left button has to count as a popup click just as the right button does.
const juce::ModifierKeys controlCtrlClick (juce::ModifierKeys::leftButtonModifier | juce::ModifierKeys::ctrlModifier);
const juce::ModifierKeys controlLeftClick (juce::ModifierKeys::leftButtonModifier);

// Controls finished as the main window finishes them, under a palette root,
// with every callback recorded in order.
struct ControlBench
{
    // Comes before the looks, which are built from its palette.
    PaletteWindow window;
    SectionPanelLookSet looks { window.palette };
    // One list for all controls of a bench. Order across controls can be compared, but a test with
    // several controls has to clear it to look at one of them.
    std::vector<juce::String> calls;

    // The caller owns the control, and the window only shows it. The centre matters to the pulse
    // width row, which starts at it.
    std::unique_ptr<ParameterControl> make (const char* id, double squareWidthCentre = 50.0)
    {
        auto control = std::make_unique<ParameterControl> (row (id), squareWidthCentre);
        finishParameterControl (*control, looks.parameterControlLooks (window.palette));
        record (*control);
        // Gives a width of 600, enough for the wide layout of the general rows; layout tests set
        // their own size afterwards.
        window.add (*control, { 0, 0, 600, control->getPreferredHeight() });
        return control;
    }

    void record (ParameterControl& control)
    {
        // These callbacks hold a pointer to the bench and write the raw value they are handed, not
        // the one the control stores, so a test can compare the two.
        control.onSelected = [this] (const A6ParameterInfo&, int raw)
        { calls.push_back ("selected " + juce::String (raw)); };
        control.onValueChanged = [this] (const A6ParameterInfo&, int raw)
        { calls.push_back ("changed " + juce::String (raw)); };
        control.onSendRequested = [this] (const A6ParameterInfo&, int raw)
        { calls.push_back ("send " + juce::String (raw)); };
        control.onModButtonClicked = [this] (const A6ParameterInfo&) { calls.push_back ("mod"); };
        control.onCustomRangeChanged = [this] { calls.push_back ("range"); };
    }

    // The looks are destroyed before the window, as members go in reverse order. Whatever is still
    // under the root must let go of its look and feel first, or it would be left with one that is
    // gone.
    ~ControlBench() { releaseLooks (window.root); }

    static void releaseLooks (juce::Component& root)
    {
        // Goes down the whole tree, since a look can be set on any component and not only on the
        // controls themselves.
        for (auto* child : root.getChildren())
        {
            child->setLookAndFeel (nullptr);
            releaseLooks (*child);
        }
    }
};

// Turns literals into the type of the bench's call list, so that the two compare directly.
std::vector<juce::String> vec (std::initializer_list<const char*> items)
{
    std::vector<juce::String> out;
    for (const auto* item : items)
        out.emplace_back (item);
    return out;
}

bool isControlLedLit (const juce::ImageComponent& led, const juce::Image& offImage)
{
    // Lit means any valid image but the off one, whatever its colour. juce::Image compares by
    // shared pixel data and not pixel by pixel, so the off image has to be the very one the
    // control was given.
    return led.getImage().isValid() && led.getImage() != offImage;
}

// Every CallOutBox under `parent`.
std::vector<juce::CallOutBox*> callOutBoxes (juce::Component& parent)
{
    std::vector<juce::CallOutBox*> boxes;
    // Looks at direct children only; a box deeper in the tree is not found.
    for (auto* child : parent.getChildren())
        if (auto* box = dynamic_cast<juce::CallOutBox*> (child))
            boxes.push_back (box);
    return boxes;
}
} // namespace

//==============================================================================
// Structure and layout

TEST (ParameterControlLayout, GeneralRowsGoCompactBelow560Pixels)
{
    ControlBench bench;
    auto detune = bench.make ("performance.detune");

    // The narrowest width that still gets the wide layout. SEND ends at the right edge: 560 - 70 =
    // 490.
    detune->setSize (560, 56);
    EXPECT_EQ (detune->nameLabel.getBounds(), juce::Rectangle<int> (0, 0, 210, 56));
    EXPECT_EQ (detune->sendButton.getBounds(), juce::Rectangle<int> (490, 0, 70, 56));
    EXPECT_EQ (detune->valueLabel.getWidth(), 175);
    // Knob cell 56 with a 4-pixel inset, then a gap of 8 before the slider.
    EXPECT_EQ (detune->knob.getBounds(), juce::Rectangle<int> (222, 4, 48, 48));
    EXPECT_EQ (detune->slider.getX(), 218 + 56 + 8);

    // One pixel less switches every width at once. With an inset of 3 the knob's cell is 44 wide
    // and begins at 155, five pixels after the name.
    detune->setSize (559, 56);
    EXPECT_EQ (detune->nameLabel.getWidth(), 150);
    EXPECT_EQ (detune->sendButton.getWidth(), 56);
    EXPECT_EQ (detune->valueLabel.getWidth(), 108);
    EXPECT_EQ (detune->knob.getBounds(), juce::Rectangle<int> (158, 3, 38, 50));
}

TEST (ParameterControlLayout, EveryLayoutStaysWithinItsSizesAtAnyWidth)
{
    ControlBench bench;
    // A choice of rows with different widgets: knobs and sliders, toggles, choice keys, source
    // LEDs and the pre-filter levels.
    const char* ids[] = { "performance.detune", "osc1.sine",           "osc1.saw",       "osc2.sync",
                          "lfo1.enable",        "postfilter.noiseext", "prefilter.osc1", "postfilter.osc2",
                          "filter1.frequency",  "filter2.resonance" };
    // Catches JUCE assertions that a layout sets off, which would not fail the test by themselves.
    AssertionWatch watch;
    for (const auto* id : ids)
    {
        auto control = bench.make (id);
        // Rows whose widgets take their widths from the room left never put
        // one outside the row; fixed-size keys and LEDs centre in their cells
        // and may stick out of a row too narrow for them.
        const auto sizedByRoom = juce::String (id) == "performance.detune" || juce::String (id) == "osc2.sync";
        // Goes through every width from 0, as sizes worked out by subtraction turn negative just
        // where the room runs out.
        for (int width = 0; width <= 600; ++width)
        {
            control->setSize (width, control->getPreferredHeight());
            for (auto* child : control->getChildren())
            {
                EXPECT_GE (child->getWidth(), 0) << id << " " << width;
                EXPECT_GE (child->getHeight(), 0) << id << " " << width;
                // Hidden or empty children take no part: a widget left out of a layout may keep
                // any position.
                if (sizedByRoom && child->isVisible() && ! child->getBounds().isEmpty())
                {
                    EXPECT_GE (child->getX(), 0) << id << " " << width << " " << child->getName();
                    EXPECT_LE (child->getRight(), width) << id << " " << width;
                }
            }
        }
    }
    EXPECT_FALSE (watch.fired()) << watch.text();

    // Narrower than its name, SEND and value: no room left for knob and slider.
    auto detune = bench.make ("performance.detune");
    // The compact name, SEND and value need 150 + 56 + 108 = 314 pixels. At 250 the knob and
    // slider must come out at zero width, not at a negative one.
    detune->setSize (250, 56);
    EXPECT_EQ (detune->knob.getWidth(), 0);
    EXPECT_EQ (detune->slider.getWidth(), 0);
}

TEST (ParameterControlLayout, ThePreFilterSourceSelectorShowsOnlyItsSourcesAndMod)
{
    ControlBench bench;
    auto selector = bench.make ("postfilter.noiseext");
    // The row's own preferred height, 77 pixels, on which the MOD position below relies.
    selector->setSize (453, selector->getPreferredHeight());

    // The casts give the four different widget types one common type, which a braced list in a
    // range-for needs. Empty bounds are what keeps these widgets off the row.
    for (auto* hidden :
         { static_cast<juce::Component*> (&selector->sendButton), static_cast<juce::Component*> (&selector->knob),
           static_cast<juce::Component*> (&selector->slider), static_cast<juce::Component*> (&selector->valueLabel) })
        EXPECT_TRUE (hidden->getBounds().isEmpty());
    EXPECT_EQ (selector->nameLabel.getText(), "PRE-FILTER\nSOURCE");
    EXPECT_TRUE (selector->sourceCycleButton.isVisible());
    for (auto& led : selector->sourceLeds)
        EXPECT_TRUE (led.isVisible());
    EXPECT_TRUE (selector->modButton.isVisible());
    // Measured from the right and bottom edges: 453 - 110 = 343 across and 77 - 25 = 52 down.
    EXPECT_EQ (selector->modButton.getPosition(), juce::Point<int> (453 - 110, 77 - 25));
}

TEST (ParameterControlLayout, PreferredHeights)
{
    ControlBench bench;
    struct Case
    {
        const char* id;
        int height;
    };
    // Heights belong to the row and not to its kind of value: the second filter's frequency takes
    // 78 pixels, its resonance 46.
    const Case cases[] = {
        { "prefilter.osc1", 77 },     { "postfilter.osc2", 77 },   { "postfilter.noiseext", 77 },
        { "filter1.frequency", 78 },  { "filter2.frequency", 78 }, { "filter2.resonance", 46 },
        { "performance.detune", 56 }, { "osc1.sine", 40 },         { "osc2.sync", 40 },
        { "lfo1.enable", 40 },
    };
    for (const auto& c : cases)
        EXPECT_EQ (bench.make (c.id)->getPreferredHeight(), c.height) << c.id;
    // The noise and external selector is as tall as the mix levels but is not one of them, so
    // height cannot stand in for this question.
    EXPECT_TRUE (bench.make ("prefilter.osc1")->isPreFilterMixLevelControl());
    EXPECT_FALSE (bench.make ("postfilter.noiseext")->isPreFilterMixLevelControl());
}

TEST (ParameterControlMouse, APopupClickOnKnobOrSliderOpensTheRangePopupInsideTheWindow)
{
    ControlBench bench;
    auto detune = bench.make ("performance.detune");
    detune->setSize (600, 56);
    // The box takes the keyboard focus, which only a window on screen can give.
    bench.window.root.setVisible (true);
    bench.window.root.addToDesktop (0);
    // Set up once the window is on screen, so it watches the popups and not the making of the
    // window.
    AssertionWatch watch;

    // One widget with each kind of popup click, so both widgets and both modifiers are covered in
    // two rounds.
    for (auto [widget, mods] : { std::pair { static_cast<juce::Component*> (&detune->knob), controlRightClick },
                                 std::pair { static_cast<juce::Component*> (&detune->slider), controlCtrlClick } })
    {
        const auto before = detune->getCurrentRaw();
        // The press goes to the widget and then to the control, with the widget as the event's
        // component both times. Both have to leave the value alone: the widget must not start a
        // drag, and the control must open the popup and not select.
        widget->mouseDown (pressOn (*widget, mods));
        detune->mouseDown (pressOn (*widget, mods));
        widget->mouseUp (pressOn (*widget, mods));
        // The box is not expected right after the press; it comes once messages run.
        ASSERT_TRUE (pumpMessagesUntil ([&] { return ! callOutBoxes (bench.window.root).empty(); }));
        // The press moved nothing and selected nothing.
        EXPECT_EQ (detune->getCurrentRaw(), before);
        EXPECT_TRUE (bench.calls.empty());

        auto* box = callOutBoxes (bench.window.root).front();
        // A CallOutBox takes its content as its first child, which is how the popup is told from
        // any other box.
        EXPECT_NE (dynamic_cast<ParameterRangePopup*> (box->getChildComponent (0)), nullptr);
        // dismiss() only posts a message. Without the wait that follows, the next round would find
        // this box and take it for its own.
        box->dismiss();
        ASSERT_TRUE (pumpMessagesUntil ([&] { return callOutBoxes (bench.window.root).empty(); }));
    }

    // A plain click selects.
    detune->mouseDown (pressOn (detune->knob, controlLeftClick));
    // A selection carries the current raw value, here the untouched 2048, and no change is
    // reported with it.
    EXPECT_EQ (bench.calls, vec ({ "selected 2048" }));
    EXPECT_FALSE (watch.fired()) << watch.text();
    bench.window.root.removeFromDesktop();
}

//==============================================================================
// Values

TEST (ParameterControlValues, AKnobGestureStoresNotifiesInOrderAndMovesBothWidgets)
{
    ControlBench bench;
    auto semitone = bench.make ("osc1.semitone");
    EXPECT_EQ (semitone->getCurrentRaw(), 2048);

    // The knob travels in raw steps, the slider in semitones.
    semitone->knob.setValue (2600.0, juce::sendNotificationSync);
    EXPECT_EQ (semitone->getCurrentRaw(), 2600);
    EXPECT_EQ (bench.calls, vec ({ "selected 2600", "changed 2600" }));
    // The slider holds the unrounded display value of raw 2600, while the label shows it as a
    // whole number of semitones.
    EXPECT_EQ (semitone->slider.getValue(), semitone->rawToDisplay (2600));
    EXPECT_EQ (semitone->valueLabel.getText(), "16");

    bench.calls.clear();
    semitone->slider.setValue (-12.0, juce::sendNotificationSync);
    // The raw value is read back and not spelled out: what counts is that it shows as exactly -12
    // again and that the knob stands on it.
    const auto raw = semitone->getCurrentRaw();
    EXPECT_EQ (semitone->rawToDisplay (raw), -12.0);
    EXPECT_EQ (semitone->knob.getValue(), (double) raw);
    EXPECT_EQ (bench.calls.size(), 2u);

    // While code moves the widgets nothing is reported.
    bench.calls.clear();
    // The result says whether the value changed, so the same call a second time returns false.
    EXPECT_TRUE (semitone->setCurrentRawSilently (100));
    EXPECT_FALSE (semitone->setCurrentRawSilently (100));
    EXPECT_EQ (semitone->knob.getValue(), 100.0);
    EXPECT_TRUE (bench.calls.empty());
}

TEST (ParameterControlValues, ButtonsCommitEvenWhenTheValueStays)
{
    ControlBench bench;
    auto sine = bench.make ("osc1.sine");
    // triggerClick() posts the click, so the two callbacks arrive only while messages are pumped.
    sine->toggleButton.triggerClick();
    ASSERT_TRUE (pumpMessagesUntil ([&] { return bench.calls.size() == 2; }));
    EXPECT_EQ (sine->getCurrentRaw(), row ("osc1.sine").onRaw);

    auto sync = bench.make ("osc2.sync");
    bench.calls.clear();
    // Calling onClick directly runs the handler at once but skips the button's own toggling. The
    // toggle states checked below are therefore set by the control.
    sync->choiceButtons[0].onClick();
    EXPECT_EQ (bench.calls, vec ({ "selected 0", "changed 0" }));
    sync->choiceButtons[2].onClick();
    EXPECT_EQ (sync->getCurrentRaw(), 2);
    EXPECT_TRUE (sync->choiceButtons[2].getToggleState());
    EXPECT_FALSE (sync->choiceButtons[0].getToggleState());

    auto saw = bench.make ("osc1.saw");
    // The saw key steps through its modes and wraps: from 0 to 1, then 2, back to 0, and 1 again.
    for (const auto expected : { 1, 2, 0, 1 })
    {
        saw->sawModeButton.onClick();
        EXPECT_EQ (saw->getCurrentRaw(), expected);
    }

    auto selector = bench.make ("postfilter.noiseext");
    selector->sourceCycleButton.onClick();
    // The raw value is decoded before it is compared, since this row stores its choice spread over
    // a wide raw range; raw 2340, for one, stands for the third source.
    EXPECT_EQ (A6ControlValues::getSourceCycleCode (selector->getCurrentRaw()), 1);

    auto scale = bench.make ("prefilter.osc1");
    bench.calls.clear();
    scale->modButton.onClick();
    // The MOD key reports itself alone: it neither selects the parameter nor changes its value.
    EXPECT_EQ (bench.calls, vec ({ "mod" }));
}

TEST (ParameterControlValues, ThePulseWidthStartsAtTheSquareCentreAndLoadsNeverPullIntoACustomRange)
{
    ControlBench bench;
    auto pwm = bench.make ("osc1.pwm", 52.0);
    EXPECT_EQ (pwm->rawToDisplay (pwm->getCurrentRaw()), 52.0);
    // This knob works in display units, unlike the semitone knob with its raw steps, so a double
    // click returns to 52.0 and not to a raw number.
    EXPECT_EQ (pwm->knob.getDoubleClickReturnValue(), 52.0);

    auto detune = bench.make ("performance.detune");
    // The result is the text of an error, so empty means the range was taken. Applying a range
    // reports too, which is why the list is cleared next.
    ASSERT_TRUE (detune->setCustomDisplayRange (20.0, 60.0, A6KnobResponseCurve::linear).isEmpty());
    bench.calls.clear();
    detune->setRawValueFromDisplayValue (90.0);
    // The stored value is the full 90, outside the range of 20 to 60: a loaded sound must not be
    // altered by a range set for the knob.
    EXPECT_EQ (detune->getCurrentRaw(), detune->displayToRaw (90.0));
    EXPECT_EQ (detune->valueLabel.getText(), "90");
    // Only the widgets stop at the range's end.
    EXPECT_EQ (detune->slider.getValue(), 60.0);
    EXPECT_TRUE (bench.calls.empty());
}

TEST (ParameterControlValues, KeyboardNudgesAreEdits)
{
    ControlBench bench;
    auto detune = bench.make ("performance.detune");
    detune->setCurrentRawSilently (4095);
    // Already at the top, the value stays at 4095, yet the nudge counts as an edit and reports
    // like one.
    EXPECT_TRUE (detune->nudgeValueFromKeyboard (1));
    EXPECT_EQ (detune->getCurrentRaw(), 4095);
    EXPECT_EQ (bench.calls, vec ({ "selected 4095", "changed 4095" }));
    EXPECT_TRUE (detune->nudgeValueFromKeyboard (-1));
    // One nudge is one raw step, not one unit of the display.
    EXPECT_EQ (detune->getCurrentRaw(), 4094);
    bench.calls.clear();
    // A nudge of zero steps is no edit: it returns false and reports nothing.
    EXPECT_FALSE (detune->nudgeValueFromKeyboard (0));
    EXPECT_TRUE (bench.calls.empty());
}

//==============================================================================
// LEDs and SEND

TEST (ParameterControlLeds, SawAndSourceLedsFollowTheValue)
{
    ControlBench bench;
    auto saw = bench.make ("osc1.saw");
    EXPECT_TRUE (saw->sawLedMode);
    // A copied juce::Image shares its pixel data, so it still compares equal to the off image in
    // the looks.
    const auto off = bench.looks.ledOff;
    // The value picks the LED: 0 lights neither, 1 the positive one and 2 the negative one.
    for (const auto& [raw, positive, negative] :
         { std::tuple { 0, false, false }, std::tuple { 1, true, false }, std::tuple { 2, false, true } })
    {
        saw->setCurrentRawSilently (raw);
        EXPECT_EQ (isControlLedLit (saw->sawPositiveLed, off), positive) << raw;
        EXPECT_EQ (isControlLedLit (saw->sawNegativeLed, off), negative) << raw;
    }

    auto selector = bench.make ("postfilter.noiseext");
    // Raw 2340 falls to the third source alone, while the top value 4095 lights every source.
    selector->setCurrentRawSilently (2340);
    EXPECT_FALSE (isControlLedLit (selector->sourceLeds[0], off));
    EXPECT_FALSE (isControlLedLit (selector->sourceLeds[1], off));
    EXPECT_TRUE (isControlLedLit (selector->sourceLeds[2], off));
    selector->setCurrentRawSilently (4095);
    for (auto& led : selector->sourceLeds)
        EXPECT_TRUE (isControlLedLit (led, off));
}

TEST (ParameterControlLeds, LitImagesFollowTheLedsOwnColourThenTheDefault)
{
    ControlBench bench;
    auto sine = bench.make ("osc1.sine");
    // Raw 1 switches the row on, so its LED shows a lit image; with no colour named that is the
    // default ledOn.
    sine->setCurrentRawSilently (1);
    EXPECT_EQ (sine->toggleLed.getImage(), bench.looks.ledOn);

    sine->setDefaultLayoutLedColor ("white");
    EXPECT_EQ (sine->toggleLed.getImage(), bench.looks.ledWhite);

    // A colour whose image is missing falls back to the green one.
    sine->whiteLedImage = {};
    // Taking an image away, or setting a property as below, does not touch what the LED shows
    // until the images are refreshed.
    sine->refreshStyledLedImages();
    EXPECT_EQ (sine->toggleLed.getImage(), bench.looks.ledOn);

    // The LED's own colour holds whatever the default says.
    sine->toggleLed.getProperties().set (LayoutEditorStyleProperties::ledColor, "red");
    sine->refreshStyledLedImages();
    EXPECT_EQ (sine->toggleLed.getImage(), bench.looks.ledRed);
    // Setting the default refreshes the images on its own, so this shows that the LED's red wins
    // even over a default set later.
    sine->setDefaultLayoutLedColor ("orange");
    EXPECT_EQ (sine->toggleLed.getImage(), bench.looks.ledRed);

    auto level = bench.make ("prefilter.osc1");
    // The MOD LED is switched by its own call and does not depend on the row's value.
    level->setModLedLit (true);
    EXPECT_EQ (level->modLed.getImage(), bench.looks.ledOn);
    level->setModLedLit (false);
    EXPECT_EQ (level->modLed.getImage(), bench.looks.ledOff);
}

TEST (ParameterControlSend, SendReadsBackOnlyAWidgetThatMovedUnreported)
{
    ControlBench bench;

    // Raw travel on the knob: the semitone and filter frequency send the knob.
    for (const auto* id : { "osc1.semitone", "filter1.frequency" })
    {
        auto control = bench.make (id);
        // Without a notification the control does not hear of the move: its stored value is behind
        // the knob until SEND reads the knob.
        control->knob.setValue (3000.0, juce::dontSendNotification);
        bench.calls.clear();
        control->sendButton.onClick();
        // Only the send is reported, although the stored value moved to 3000 as well: SEND does
        // not count as an edit.
        EXPECT_EQ (bench.calls, vec ({ "send 3000" })) << id;
        EXPECT_EQ (control->getCurrentRaw(), 3000) << id;
    }

    // Others send what the slider shows.
    auto detune = bench.make ("performance.detune");
    detune->slider.setValue (25.0, juce::dontSendNotification);
    bench.calls.clear();
    detune->sendButton.onClick();
    // The slider's 25.0 is in display units, so it is turned back into a raw value before it is
    // stored.
    EXPECT_EQ (detune->getCurrentRaw(), detune->displayToRaw (25.0));

    // A stored value that the widgets show as they should is sent as it is,
    // even where the display cannot tell neighbouring raws apart or a custom
    // range stops the widgets short of it.
    detune->setCurrentRawSilently (1001);
    bench.calls.clear();
    detune->sendButton.onClick();
    EXPECT_EQ (bench.calls, vec ({ "send 1001" }));
    ASSERT_TRUE (detune->setCustomDisplayRange (10.0, 20.0, A6KnobResponseCurve::linear).isEmpty());
    // Set after the range, because applying a range moves a value outside it to the nearer end,
    // while a silent load is left where it is. The widgets stop at 20, and reading them back would
    // send that instead of 4000.
    detune->setCurrentRawSilently (4000);
    bench.calls.clear();
    detune->sendButton.onClick();
    EXPECT_EQ (bench.calls, vec ({ "send 4000" }));

    // An enum with no choice lit sends its first choice.
    auto sync = bench.make ("osc2.sync");
    sync->setCurrentRawSilently (2);
    // Puts the keys out without telling the control, which still stores 2. SEND goes by the keys
    // and so reports 0.
    for (auto& button : sync->choiceButtons)
        button.setToggleState (false, juce::dontSendNotification);
    bench.calls.clear();
    sync->sendButton.onClick();
    EXPECT_EQ (bench.calls, vec ({ "send 0" }));

    // The tooltip says whether edits already went out.
    sync->setImmediateSendMode (true);
    EXPECT_EQ (sync->sendButton.getTooltip(), "Re-send this parameter's current value to the A6.");
    EXPECT_EQ (sync->sendButton.getButtonText(), "SEND");
}

//==============================================================================
// Custom display range

TEST (ParameterControlCustomRange, RejectionsComeInTheirOrderAndChangeNothing)
{
    ControlBench bench;
    auto detune = bench.make ("performance.detune");
    using Curve = A6KnobResponseCurve;
    // Both ends lie outside the normal range of 0 to 100 here, and the minimum is the one named:
    // it is checked first. With a valid minimum the maximum is named, and the order of the two is
    // judged only when both are within.
    EXPECT_EQ (detune->setCustomDisplayRange (-5.0, 200.0, Curve::linear), "Minimum must be within the normal range.");
    EXPECT_EQ (detune->setCustomDisplayRange (5.0, 200.0, Curve::linear), "Maximum must be within the normal range.");
    EXPECT_EQ (detune->setCustomDisplayRange (60.0, 40.0, Curve::linear), "Minimum must be less than maximum.");

    // Both ends on one raw value leave nothing to turn.
    auto semitone = bench.make ("osc1.semitone");
    // The ends differ on the display but fall on the same raw value, so the check has to be made
    // on raw values.
    EXPECT_EQ (semitone->setCustomDisplayRange (10.1, 10.2, Curve::linear),
               "Custom range must contain at least two parameter values.");

    // A descending row reads its bounds sorted.
    auto bottom = bench.make ("performance.wheel.bottomrange");
    // On this row the display falls as the raw value rises. The range still goes in as lower and
    // upper display value, and is kept that way round.
    EXPECT_TRUE (bottom->setCustomDisplayRange (-40.0, -10.0, Curve::linear).isEmpty());
    EXPECT_EQ (bottom->activeDisplayMin, -40.0);
    EXPECT_EQ (bottom->activeDisplayMax, -10.0);

    EXPECT_FALSE (detune->hasCustomDisplayRange());
    EXPECT_FALSE (semitone->hasCustomDisplayRange());
    // The rejections reported nothing; the accepted range moved the value
    // (0, outside it) to its nearer end.
    const auto moved = juce::String (bottom->displayToRaw (-10.0));
    // All three controls write to this list, so its holding just these three entries also shows
    // that the refused ranges stayed silent.
    EXPECT_EQ (bench.calls, (std::vector<juce::String> { "selected " + moved, "changed " + moved, "range" }));
}

TEST (ParameterControlCustomRange, AMaximumBelowTheValueMovesItAndReportsOnce)
{
    ControlBench bench;
    auto detune = bench.make ("performance.detune");
    detune->setCurrentRawSilently (4095);
    // A missing minimum leaves that end at the row's own limit; only the top is narrowed to 60.
    ASSERT_TRUE (detune->setCustomDisplayRange (std::nullopt, 60.0, A6KnobResponseCurve::linear).isEmpty());
    const auto moved = juce::String (detune->displayToRaw (60.0));
    // The value is moved and reported before the range is, each of them once.
    EXPECT_EQ (bench.calls, (std::vector<juce::String> { "selected " + moved, "changed " + moved, "range" }));
    // The knob carries the state as a property too, which has to go on and off together with the
    // range.
    EXPECT_TRUE ((bool) detune->knob.getProperties()[A6KnobStyleProperties::customRangeActive]);

    // Clearing restores the travel and leaves the value alone.
    bench.calls.clear();
    detune->clearCustomDisplayRange();
    EXPECT_EQ (bench.calls, vec ({ "range" }));
    // The value stays where the range had moved it, at 60; the earlier 4095 does not come back.
    EXPECT_EQ (juce::String (detune->getCurrentRaw()), moved);
    EXPECT_FALSE ((bool) detune->knob.getProperties()[A6KnobStyleProperties::customRangeActive]);

    // A full-range linear apply clears, and reports only when something was custom.
    bench.calls.clear();
    // No range was active any more after the clearing above, so this call succeeds with nothing to
    // report.
    EXPECT_TRUE (detune->setCustomDisplayRange (0.0, 100.0, A6KnobResponseCurve::linear).isEmpty());
    EXPECT_TRUE (bench.calls.empty());
}

TEST (ParameterControlCustomRange, ARangeThatHoldsTheValueNeverChangesIt)
{
    ControlBench bench;
    int applied = 0;
    for (const auto& info : a6Parameters)
    {
        if (info.kind != static_cast<int> (A6ParameterKind::continuous))
            continue;
        auto control = bench.make (info.id);
        // The two ends and the middle of each row: at an end the range can reach out to one side
        // only.
        for (const auto raw : { info.rawMin, (info.rawMin + info.rawMax) / 2, info.rawMax })
        {
            control->setCurrentRawSilently (raw);
            bench.calls.clear();

            // A window of 400 raw steps either way, held within the row. For 2048 in a row from 0
            // to 4095 it runs from 1648 to 2448.
            const auto below = juce::jmax (info.rawMin, raw - 400);
            const auto above = juce::jmin (info.rawMax, raw + 400);
            auto a = control->rawToDisplay (below);
            auto b = control->rawToDisplay (above);
            // On a row whose display falls as the raw value rises, the lower raw value gives the
            // higher display value.
            if (a > b)
                std::swap (a, b);
            const auto bounds = A6ControlValues::rowDisplayBounds (info);
            // An end that reaches the row's own limit is left open and not passed as a number.
            const auto minimum = a > bounds.lower ? std::optional<double> (a) : std::nullopt;
            const auto maximum = b < bounds.upper ? std::optional<double> (b) : std::nullopt;
            // The curve is not linear on purpose: where the window covers the whole row, a linear
            // range would count as clearing and report nothing. Rows that refuse the window are
            // skipped.
            if (! control->setCustomDisplayRange (minimum, maximum, A6KnobResponseCurve::easeOut2).isEmpty())
                continue;
            ++applied;
            EXPECT_EQ (control->getCurrentRaw(), raw) << info.id;
            control->clearCustomDisplayRange();
            EXPECT_EQ (control->getCurrentRaw(), raw) << info.id;
            // One report for the range applied and one for clearing it, with no selection or
            // change between them.
            EXPECT_EQ (bench.calls, vec ({ "range", "range" })) << info.id << " " << raw;
        }
    }
    // Nearly every row and value takes such a range (a few small raw ranges
    // leave one value only).
    EXPECT_GT (applied, 500);
}

TEST (ParameterControlCustomRange, TheEnvelopeTimePopupWorksInSecondsAndOutlivesNothing)
{
    ControlBench bench;
    auto attack = bench.make ("env1.attacktime");
    auto popup = attack->createCustomRangePopup();
    EXPECT_EQ (popup->titleLabel.getText(), "ENV 1 Attack Time RANGE");
    EXPECT_EQ (popup->normalRangeLabel.getText(), "NORMAL RANGE  0.000  TO  131.070  SECONDS");

    popup->maximumEditor.setText ("1.5");
    EXPECT_TRUE (popup->applyAndDismiss());
    // The popup takes seconds, while the row counts 500 display units to the second: 1.5 seconds
    // is 750. The normal maximum of 131.070 seconds is 65535 units by the same measure.
    EXPECT_EQ (attack->customDisplayMax, 750.0);
    // The minimum was not edited, so it stays open and is not stored as zero.
    EXPECT_FALSE (attack->customDisplayMin.has_value());

    // A popup whose control is gone says so and stays open.
    auto orphan = attack->createCustomRangePopup();
    // A new popup starts from the range in force and turns the stored 750 back into 1.500 seconds.
    EXPECT_EQ (orphan->maximumEditor.getText(), "1.500");
    // Destroys the control while its popup lives on, as can happen when a panel goes away under an
    // open box. The popup must notice this before it applies anything.
    attack.reset();
    orphan->maximumEditor.setText ("2");
    EXPECT_FALSE (orphan->applyAndDismiss());
    EXPECT_EQ (orphan->errorLabel.getText(), "THE PARAMETER IS NO LONGER AVAILABLE.");
    orphan->clearButton.triggerClick();
}

TEST (ParameterControlCustomRange, EveryControlTakesItsWholeRangeAndACustomOneWithoutAssertions)
{
    ControlBench bench;
    AssertionWatch watch;
    // Takes rows of every kind here; those that are not continuous leave the loop after the
    // commit, as they have no range to set.
    for (const auto& info : a6Parameters)
    {
        auto control = bench.make (info.id);
        control->setSize (453, control->getPreferredHeight());
        for (const auto raw : { info.rawMin, (info.rawMin + info.rawMax) / 2, info.rawMax })
        {
            control->setCurrentRawSilently (raw);
            control->commitRawValue (raw);
            if (info.kind != static_cast<int> (A6ParameterKind::continuous))
                continue;
            // Pushes both widgets to opposite limits with their handlers running, where rounding
            // could carry a raw value past the row's ends.
            control->knob.setValue (control->knob.getMaximum(), juce::sendNotificationSync);
            control->slider.setValue (control->slider.getMinimum(), juce::sendNotificationSync);
            const auto bounds = A6ControlValues::rowDisplayBounds (info);
            const auto quarter = (bounds.upper - bounds.lower) / 4.0;
            // Leaves the middle half of the row: 0 to 100 becomes 25 to 75. The result is not
            // checked, because a row with few values may refuse it, and that must not assert
            // either.
            control->setCustomDisplayRange (bounds.lower + quarter, bounds.upper - quarter,
                                            A6KnobResponseCurve::cosineS);
            control->sendCurrentValue();
            // Clears before the next value, so each round starts from the row's normal travel.
            control->clearCustomDisplayRange();
        }
    }
    EXPECT_FALSE (watch.fired()) << watch.text();
}
