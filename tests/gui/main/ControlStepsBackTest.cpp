/*
 * Drives wheel notches and mouse drags straight into the window's knobs and faders and compares
 * raw values before and after. A Stepped pairs a widget with a callback that reads the raw value
 * behind it; stepThereAndBack moves the widget out and back and adds to a shared fault list and
 * check counter. The first test pins known values of one loaded program, and the other two sweep
 * pages, effects and section panels. In the sweeps a raw value is put in place first, the panel is
 * refreshed where it needs it, and then the steps run. Faults are gathered and asserted at the
 * end, so one run names them together.
 */
#include "MainComponentTestAccess.h"
#include "MainWindowFixture.h"
#include "MouseEvents.h"
#include "SentNrpns.h"

#include "data/effects/A6DigitalEffects.h"
#include "data/effects/A6EffectValueText.h"

#include <gtest/gtest.h>

// A control's steps count from the raw value it holds: as many wheel notches
// or drag steps back as went one way give that raw value again, on every
// control a page shows, across gestures (every notch is one), and a drag that
// ends where it began changes nothing.

namespace
{
using Access = MainComponentTestAccess;

// The effect the loaded program must bring. The first test asserts it before it looks up cells,
// because a label's column depends on the selected effect.
constexpr int pingPongDelayIndex = 13;

// Notches of the wheel as the X server gives them to the framework (50/256
// of a unit each, up for positive counts), a tenth of a second apart.
void turnWheelOf (juce::Component& control, int notches)
{
    // Static, so event times keep rising from one call to the next, whichever control is turned.
    // The first notch of a run is stamped 1000100 ms, the second 1000200. This time is separate
    // from the fixture's clock.
    static juce::int64 milliseconds = 1000000;
    // The sign of the count picks the direction, and the loop below runs over its absolute value.
    // With 0 notches no event is sent.
    const juce::MouseWheelDetails wheel { 0.0f, notches > 0 ? 50.0f / 256.0f : -50.0f / 256.0f, false, false, false };
    const juce::Point<float> at (5.0f, 5.0f);
    for (int i = 0; i < std::abs (notches); ++i)
    {
        const juce::Time when (milliseconds += 100);
        const juce::MouseEvent event (juce::Desktop::getInstance().getMainMouseSource(), at, {},
                                      juce::MouseInputSource::defaultPressure,
                                      juce::MouseInputSource::defaultOrientation,
                                      juce::MouseInputSource::defaultRotation, juce::MouseInputSource::defaultTiltX,
                                      juce::MouseInputSource::defaultTiltY, &control, &control, when, at, when, 0,
                                      false);
        // Called on the component itself, with no hit test, so a hidden control would take the
        // notch too. That is why the sweeps check what is shown before they turn it.
        control.mouseWheelMove (event, wheel);
    }
}

// A press, drags through each of `heights` (pixels above the press), and a
// release: one gesture.
void dragThrough (juce::Component& control, std::initializer_list<float> heights)
{
    // Screen y grows downward, so a height is subtracted: from a press at y 40, height 4 is y 36
    // and height -4 is y 44.
    const juce::Point<float> down (5.0f, 40.0f);
    const auto left = juce::ModifierKeys::leftButtonModifier;
    control.mouseDown (mouseEventAt (control, left, down, down, 1, false));
    for (const auto height : heights)
        control.mouseDrag (mouseEventAt (control, left, down.translated (0.0f, -height), down, 1, true));
    // The button is let go at the last height of the list, with no modifiers held. The list must
    // hold at least one height, since its last element is read here.
    control.mouseUp (mouseEventAt (control, {}, down.translated (0.0f, -*(heights.end() - 1)), down, 1, true));
}

// What one control holds and how a test reaches it.
struct Stepped
{
    juce::String name;
    // Not owned: it points at a slider of the window, which must outlive this record.
    juce::Slider* widget = nullptr;
    // Reads the raw value at the moment of the call. It may ask something other than the widget,
    // such as the parameter behind a panel knob or the knob beside a fader, so a test sees whether
    // the widget's steps reached the value they stand for.
    std::function<int()> heldRaw;
    // False leaves out the two drag checks in stepThereAndBack, so a fader gets wheel notches
    // only.
    bool rotary = true;
};

// Shown on its page: the component and every parent up to the window.
bool isShownOnItsPage (const juce::Component& component, const juce::Component& window)
{
    // The parents matter because a control keeps its own visible flag while the page around it is
    // hidden. Empty bounds count as not shown, so a page has to be laid out before this is asked.
    // The window itself is not tested.
    for (auto* c = &component; c != nullptr && c != &window; c = c->getParentComponent())
        if (! c->isVisible() || c->getBounds().isEmpty())
            return false;
    return true;
}

// Has to be asked after the steps out and before the steps back. A widget that lands exactly on
// its minimum or maximum counts as being at an end too, even if no step was cut short.
bool standsAtAnEnd (const juce::Slider& widget)
{
    return widget.getValue() <= widget.getMinimum() || widget.getValue() >= widget.getMaximum();
}

// Every way of going there and back on the control from its raw value now:
// notches up and down, down and up, a drag up and back, and a drag up and a
// drag down again. Steps that met an end of the range cannot come back and
// are not counted.
void stepThereAndBack (const Stepped& control, juce::StringArray& faults, int& checked)
{
    // Read once: all the ways below are compared with this first value, not with the one the
    // gesture before them left.
    const auto start = control.heldRaw();
    // A way that met an end adds neither a fault nor a check, so the counter tells how many
    // comparisons were really made.
    const auto check = [&] (const char* how, bool metAnEnd)
    {
        if (metAnEnd)
            return;
        ++checked;
        if (control.heldRaw() != start)
            faults.add (control.name + " " + how + ": " + juce::String (start) + " -> "
                        + juce::String (control.heldRaw()));
    };

    for (const auto notches : { 3, -3, 1, -1 })
    {
        turnWheelOf (*control.widget, notches);
        const auto metAnEnd = standsAtAnEnd (*control.widget);
        turnWheelOf (*control.widget, -notches);
        check (notches > 0 ? "notches up and down" : "notches down and up", metAnEnd);
        // After a drift the later ways would start from another value and report the same fault
        // again. This also stops a control that met an end: if it is one step below its maximum,
        // three notches up are cut short, three down go past the start, and it leaves here without
        // a fault.
        if (control.heldRaw() != start)
            return;
    }
    if (! control.rotary)
        return;
    // One gesture with a single press: up 2, up 4, back to 2, back to the press.
    dragThrough (*control.widget, { 2.0f, 4.0f, 2.0f, 0.0f });
    // Counted even if the drag touched an end on its way, since a gesture that finishes at its
    // press height has to give the start value back.
    check ("a drag up and back", false);
    // Two gestures this time. The second has its own press, so it counts from the value the first
    // one left, and any rounding at the release or the new press would show as a drift.
    dragThrough (*control.widget, { 4.0f });
    const auto metAnEnd = standsAtAnEnd (*control.widget);
    dragThrough (*control.widget, { -4.0f });
    check ("a drag up, then a drag down", metAnEnd);
}

struct ControlStepsBack : MainWindowFixture
{
    MainComponent& buildWithTheRealProgram()
    {
        auto& w = buildStill();
        clock.runPending();
        chooseTheRealProgram (w);
        return w;
    }

    // Searches the effect selected now, so the effect must be chosen first. The first matching
    // column wins.
    static size_t columnLabelled (MainComponent& w, size_t row, const juce::String& label)
    {
        const auto effect = Access::selectedDigitalEffectIndex (w).load();
        for (size_t column = 0; column < 6; ++column)
            if (A6DigitalEffects::getCanonicalDigitalEffectParameterLabel (effect, row, column) == label)
                return column;
        // Marks the test failed but lets it run on with column 0, because a fatal assertion cannot
        // be used in a function that returns a value.
        ADD_FAILURE() << "no cell " << label;
        return 0;
    }

    // The callback holds a reference to the knob in the window's grid, so it reads the live value.
    // `rotary` keeps its default, and cells are therefore dragged as well as turned.
    static Stepped gridCell (MainComponent& w, size_t row, size_t column, const juce::String& name)
    {
        auto& knob = Access::digitalFxSliders (w)[row][column];
        return { name, &knob, [&knob] { return knob.getHeldRaw(); } };
    }

    // `knob` picks the widget and also fills `rotary`, so the slider is tested with the wheel
    // alone. Both widgets are judged by the parameter's raw value, not by their own position.
    static Stepped parameter (ParameterControl& control, bool knob)
    {
        return { juce::String (control.info.id) + (knob ? " knob" : " slider"), knob ? &control.knob : &control.slider,
                 [&control] { return control.getCurrentRaw(); }, knob };
    }
};
} // namespace

// The real dump's values: 10MS 1230 ("3"), VOICE MIX LEVEL 2836 (69.3),
// CONFIG SEND 673 (16.43) and LFO 1 RATE 3261 come back after the same
// notches or drag back, and the synth is sent them again.
TEST_F (ControlStepsBack, TheRealDumpsValuesComeBackAfterTheSameStepsBack)
{
    auto& w = buildWithTheRealProgram();
    Access::selectPageTab (w, 5);
    clock.runPending();
    // Fatal, because the labels, columns and raw values below belong to this effect and would mean
    // nothing on another.
    ASSERT_EQ (Access::selectedDigitalEffectIndex (w).load(), pingPongDelayIndex);

    const auto tenMsColumn = columnLabelled (w, 1, "10MS");
    auto& tenMs = Access::digitalFxSliders (w)[1][tenMsColumn];
    ASSERT_EQ (tenMs.getHeldRaw(), 1230);
    std::vector<int> held;
    // Six separate turns, three up and three down, with the value noted after each one.
    for (const auto notches : { 1, 1, 1, -1, -1, -1 })
    {
        turnWheelOf (tenMs, notches);
        held.push_back (tenMs.getHeldRaw());
        EXPECT_EQ (Access::digitalFxValueLabels (w)[1][tenMsColumn].getText(), "3")
            << "each notch moves the raw value by a step of 0 to 100 within the text's 410 raw values";
    }
    EXPECT_EQ (held.back(), 1230);
    // held[0] to held[5] are the values after +1, +2, +3, +2, +1 and 0 notches in total. The way
    // down must therefore pass the same values as the way up: index 4 matches 0, and 3 matches 1.
    EXPECT_EQ (held[0], held[4]);
    EXPECT_EQ (held[1], held[3]);
    // Shows that the notches move the value at all; a stuck knob would satisfy the equalities
    // above.
    EXPECT_GT (held[2], held[1]);
    const auto sent = SentNrpns::in (sentToHost);
    ASSERT_FALSE (sent.empty());
    // The last NRPN sent must carry the value the knob came back to, or the synth would be left
    // one step away from what the window holds.
    EXPECT_EQ (sent.back(), (std::pair { Access::getDigitalEffectCellNrpn (w, 1, tenMsColumn), 1230 }));
    // A range typed from "2" to "5" holds "3": it changes no value, and the
    // knob's steps on that range's own grid count from 1230 as well.
    EXPECT_EQ (tenMs.applyTypedRange (2.0, 5.0, A6KnobResponseCurve::linear), "");
    EXPECT_EQ (tenMs.getHeldRaw(), 1230);
    turnWheelOf (tenMs, 2);
    EXPECT_NE (tenMs.getHeldRaw(), 1230);
    turnWheelOf (tenMs, -2);
    EXPECT_EQ (tenMs.getHeldRaw(), 1230);
    // Dropping the range has to leave the raw value alone as well, not move it onto the default
    // grid.
    tenMs.clearCustomRange();
    EXPECT_EQ (tenMs.getHeldRaw(), 1230);

    auto& level = Access::voiceLevel (w);
    ASSERT_EQ (level.knob.getHeldRaw(), 2836);
    turnWheelOf (level.knob, 2);
    EXPECT_NE (level.knob.getHeldRaw(), 2836);
    turnWheelOf (level.knob, -2);
    EXPECT_EQ (level.knob.getHeldRaw(), 2836);
    // 2836 of 4095 is 69.26 percent, shown with one decimal as 69.3.
    EXPECT_EQ (level.valueLabel.getText(), "69.3");

    const auto sendColumn = columnLabelled (w, 0, "SEND");
    auto& send = Access::digitalFxSliders (w)[0][sendColumn];
    ASSERT_EQ (send.getHeldRaw(), 673);
    turnWheelOf (send, 1);
    EXPECT_NE (send.getHeldRaw(), 673);
    turnWheelOf (send, -1);
    EXPECT_EQ (send.getHeldRaw(), 673);
    // 673 of 4095 is 16.43 percent; this cell shows two decimals.
    EXPECT_EQ (Access::digitalFxValueLabels (w)[0][sendColumn].getText(), "16.43");
    // The CONFIG row's SEND mirror moves the same knob.
    turnWheelOf (Access::fxConfigSendSlider (w), 2);
    turnWheelOf (Access::fxConfigSendSlider (w), -2);
    EXPECT_EQ (send.getHeldRaw(), 673);

    Access::selectPageTab (w, 1);
    Access::selectLfoTab (w, 0);
    clock.runPending();
    auto* rate = Access::findControlById (w, "lfo1.rate");
    ASSERT_NE (rate, nullptr);
    ASSERT_EQ (rate->getCurrentRaw(), 3261);
    // The panel's knob is a widget apart from the parameter's own control. It is dragged here
    // while the raw value is read from `rate`, which proves that the edit reaches the parameter.
    auto& rateKnob = Access::lfoWavePanel (w).rateGroup.knob;
    dragThrough (rateKnob, { 2.0f, 4.0f, 2.0f, 0.0f });
    EXPECT_EQ (rate->getCurrentRaw(), 3261) << "a drag 4 px up and back";
    // The box reads the value model's rate of the raw value held, the one
    // PARAMETER DETAILS reads (a straight line over the row's ranges), also
    // right after the panel's own edit.
    auto& rateBox = Access::lfoWavePanel (w).rateGroup.valueBox;
    EXPECT_EQ (rateBox.getText(), "19.91 Hz");
    dragThrough (rateKnob, { 4.0f });
    EXPECT_NE (rate->getCurrentRaw(), 3261);
    // The expected text is worked out from whatever raw value the drag reached, so the test does
    // not depend on how far 4 pixels go.
    EXPECT_EQ (rateBox.getText(), juce::String (rate->rawToDisplay (rate->getCurrentRaw()), 2) + " Hz");
    dragThrough (rateKnob, { -4.0f });
    EXPECT_EQ (rate->getCurrentRaw(), 3261) << "a drag 4 px up, then one 4 px down";
    EXPECT_EQ (rateBox.getText(), "19.91 Hz");

    Access::selectLfoTab (w, 3);
    clock.runPending();
    auto* sampleRate = Access::findControlById (w, "sh.rate");
    ASSERT_NE (sampleRate, nullptr);
    // Taken from the loaded program instead of a fixed number: only the return to it matters here.
    const auto sampleRateRaw = sampleRate->getCurrentRaw();
    auto& sampleRateGroup = Access::lfoSampleHoldPanel (w).rateGroup;
    turnWheelOf (sampleRateGroup.knob, 1);
    EXPECT_NE (sampleRate->getCurrentRaw(), sampleRateRaw);
    EXPECT_EQ (sampleRateGroup.valueBox.getText(),
               juce::String (sampleRate->rawToDisplay (sampleRate->getCurrentRaw()), 2) + " Hz");
    turnWheelOf (sampleRateGroup.knob, -1);
    EXPECT_EQ (sampleRate->getCurrentRaw(), sampleRateRaw);
}

// Every control a page shows, at raw values off its steps: the parameter
// controls, every cell of every effect, the CONFIG mirrors and the EFFECTS
// amounts, each turned and dragged there and back.
TEST_F (ControlStepsBack, EveryControlAPageShowsGivesItsRawBackAfterTheSameStepsBack)
{
    auto& w = buildWithTheRealProgram();
    juce::StringArray faults;
    int checked = 0;

    // The parameter controls on the page that shows them.
    std::vector<ParameterControl*> stepped;
    for (int tab = 0; tab < 6; ++tab)
    {
        Access::selectPageTab (w, tab);
        // Lays the chosen page out, so that its controls have bounds when isShownOnItsPage asks
        // for them.
        w.resized();
        clock.runPending();
        for (auto& control : Access::parameterControls (w))
        {
            // Leaves out parameters that are not continuous, and those already stepped on an
            // earlier tab.
            if (control->info.kind != static_cast<int> (A6ParameterKind::continuous)
                || std::find (stepped.begin(), stepped.end(), control.get()) != stepped.end())
                continue;
            const auto span = control->info.rawMax - control->info.rawMin;
            for (const auto knob : { true, false })
            {
                // The knob and the slider are different types, so the cast gives both branches the
                // common type juce::Slider.
                if (! isShownOnItsPage (knob ? static_cast<juce::Slider&> (control->knob) : control->slider, w))
                    continue;
                // Recorded once a widget of it was found shown. A control hidden on this tab stays
                // off the list and is tried again on the next one.
                if (std::find (stepped.begin(), stepped.end(), control.get()) == stepped.end())
                    stepped.push_back (control.get());
                for (const auto share : { 0.31, 0.5, 0.77 })
                {
                    // With a range of 0 to 4095 the shares give 1270, 2048 and 3154: the product
                    // is cut to a whole number and 1 is added to leave the round positions. Short
                    // ranges get no extra 1, since it could land on the end: with a span of 4,
                    // 0.77 gives 3, and 1 more is the maximum.
                    control->setCurrentRawSilently (control->info.rawMin + (int) (span * share) + (span > 40 ? 1 : 0));
                    stepThereAndBack (parameter (*control, knob), faults, checked);
                }
            }
        }
    }
    // Counts different controls, not checks, and fails if the visibility test above left most of
    // them out.
    EXPECT_GE (stepped.size(), 19u) << "the FILTERS page's rows";

    // The PERFORMANCE page's amounts, and LFO RATE, at raw values their steps
    // do not fall on.
    Access::selectPageTab (w, 0);
    clock.runPending();
    for (auto* group : Access::getPerformanceAmountGroups (w))
    {
        auto* control = Access::findControlById (w, group->parameterId);
        if (control == nullptr || ! isShownOnItsPage (group->knob, w))
            continue;
        const auto span = control->info.rawMax - control->info.rawMin;
        for (const auto share : { 0.31, 0.5, 0.77 })
        {
            control->setCurrentRawSilently (control->info.rawMin + (int) (span * share) + (span > 40 ? 1 : 0));
            // The value was set on the parameter, so the panel is brought up to date before it is
            // turned; otherwise its knob would count from where it stood before.
            Access::updatePerformancePagePanels (w);
            // Captures the pointer by value and serves both calls below: knob and slider are
            // judged by the same parameter.
            const auto raw = [control] { return control->getCurrentRaw(); };
            stepThereAndBack ({ group->parameterId + " knob", &group->knob, raw }, faults, checked);
            stepThereAndBack ({ group->parameterId + " slider", &group->slider, raw, false }, faults, checked);
        }
    }
    Access::selectPageTab (w, 1);
    Access::selectLfoTab (w, 0);
    clock.runPending();
    if (auto* rate = Access::findControlById (w, "lfo1.rate"))
        for (const auto raw : { 673, 1230, 2038, 3261, 3300 })
        {
            rate->setCurrentRawSilently (raw);
            Access::updateLfoPanels (w);
            auto& group = Access::lfoWavePanel (w).rateGroup;
            const auto held = [rate] { return rate->getCurrentRaw(); };
            stepThereAndBack ({ "lfo1.rate knob", &group.knob, held }, faults, checked);
            stepThereAndBack ({ "lfo1.rate slider", &group.slider, held, false }, faults, checked);
        }

    Access::selectPageTab (w, 5);
    clock.runPending();
    for (int effect = 0; effect < A6DigitalEffects::numEffects; ++effect)
    {
        Access::selectDigitalEffectByOrderIndex (w, effect, false, true);
        clock.runPending();
        for (size_t row = 0; row < 6; ++row)
            for (size_t column = 0; column < 6; ++column)
            {
                const auto label = A6DigitalEffects::getCanonicalDigitalEffectParameterLabel (effect, row, column);
                // A blank name means that this effect has no parameter in the cell, so there is
                // nothing to turn.
                if (A6EffectValueText::isDigitalEffectBlankParameterName (label))
                    continue;
                for (const auto raw : { 673, 1230, 2038, 2836 })
                {
                    Access::updateEffectGridParameterFromIncoming (w, row, column, raw);
                    // The name puts the effect's index before the label, so a fault in the cell of
                    // the first test would begin "13 10MS".
                    stepThereAndBack (gridCell (w, row, column, juce::String (effect) + " " + label), faults, checked);
                }
            }
        for (auto* mirror : { &Access::fxConfigSendSlider (w), &Access::fxConfigOutputSlider (w) })
        {
            if (! mirror->isVisible())
                continue;
            for (size_t column = 0; column < 6; ++column)
            {
                const auto label = A6DigitalEffects::getCanonicalDigitalEffectParameterLabel (effect, 0, column);
                // Puts the named cells of the first row at one known raw value, so the mirror's
                // target starts there whichever column it is in.
                if (! A6EffectValueText::isDigitalEffectBlankParameterName (label))
                    Access::updateEffectGridParameterFromIncoming (w, 0, column, 1231);
            }
            // The whole row is compared, so the test need not know which cell a mirror stands for,
            // and a mirror that disturbs a neighbour is caught too. stepThereAndBack compares a
            // single int, which is why the steps are written out here.
            std::vector<int> before;
            for (auto& knob : Access::digitalFxSliders (w)[0])
                before.push_back (knob.getHeldRaw());
            const auto heldRow = [&w]
            {
                std::vector<int> now;
                for (auto& knob : Access::digitalFxSliders (w)[0])
                    now.push_back (knob.getHeldRaw());
                return now;
            };
            turnWheelOf (*mirror, 3);
            // Has to be read between the two turns. A mirror that moves nothing would otherwise
            // pass, since its row would still equal `before`.
            const auto moved = heldRow() != before;
            turnWheelOf (*mirror, -3);
            ++checked;
            if (! moved || heldRow() != before)
                faults.add (juce::String (effect) + " CONFIG mirror " + mirror->getName() + " notches up and down");
        }
    }

    struct Amount
    {
        const char* name;
        MainComponent::KnobBlock* block;
        // The number under which the loop below hands the window a raw value for this amount.
        int nrpn;
    };
    for (const auto& amount : { Amount { "VOICE MIX LEVEL", &Access::voiceLevel (w), 3072 },
                                Amount { "VOICE MIX PAN", &Access::voicePan (w), 3073 },
                                Amount { "ANALOG DISTORTION SEND", &Access::distortionSend (w), 3331 },
                                Amount { "ANALOG DISTORTION OUTPUT", &Access::distortionOutput (w), 3332 } })
        for (const auto raw : { 673, 1230, 2038, 2836 })
        {
            Access::applyIncomingEffectNrpn (w, amount.nrpn, raw, false);
            auto& knob = amount.block->knob;
            stepThereAndBack ({ juce::String (amount.name) + " knob", &knob, [&knob] { return knob.getHeldRaw(); } },
                              faults, checked);
            // The slider is turned but the knob's raw value is read, so this also checks that the
            // two widgets of a block stay together.
            stepThereAndBack ({ juce::String (amount.name) + " slider", &amount.block->slider,
                                [&knob] { return knob.getHeldRaw(); }, false },
                              faults, checked);
        }

    // Hidden controls, blank cells and ways that met an end are skipped without a fault, so an
    // empty fault list proves something only if enough checks ran. A knob adds at most six per raw
    // value, four by wheel and two by drag, and a fader at most four.
    EXPECT_GT (checked, 3000);
    // The message carries the first 3000 characters of the faults, which keeps a broad failure
    // readable.
    EXPECT_EQ (faults.size(), 0) << faults.size() << " of " << checked << ", first:\n"
                                 << faults.joinIntoString ("\n").substring (0, 3000);
}

// The section panels' knobs and faders stand for a parameter in its display
// units (or, for the rates and the envelope times, in raw positions of their
// own): their steps count from the raw value the parameter holds as well, and
// the refresh after each edit leaves them where the steps left them.
TEST_F (ControlStepsBack, EverySectionPanelKnobGivesItsRawBackAfterTheSameStepsBack)
{
    auto& w = buildWithTheRealProgram();
    juce::StringArray faults;
    int checked = 0;

    struct PanelKnob
    {
        juce::String id;
        juce::Slider* knob;
        juce::Slider* fader; // null where the panel has a knob only
    };
    // One state of the window and the knobs that can be reached in it. The list is built first and
    // walked later, so the callbacks must still work after the loops that made them have ended.
    struct Section
    {
        int page;
        std::function<void()> show; // the tab that shows the knobs
        // Brings the panel's widgets to the parameters' values after a value was set behind their
        // back.
        std::function<void()> refresh;
        std::vector<PanelKnob> knobs;
    };
    std::vector<Section> sections;

    const auto oscillators = [&w] { Access::updateOscillatorPanels (w); };
    // Here `page` is the oscillator's number and goes into the ids, as in "osc1.semitone". The tab
    // to open is the 2 given to push_back, the same for both oscillators.
    for (int page : { 1, 2 })
    {
        const juce::String p ("osc" + juce::String (page) + ".");
        auto& tuning = page == 1 ? Access::osc1TuningPanel (w) : Access::osc2TuningPanel (w);
        auto& waves = page == 1 ? Access::osc1WavesPanel (w) : Access::osc2WavesPanel (w);
        auto& envPitch = page == 1 ? Access::osc1EnvPitchPanel (w) : Access::osc2EnvPitchPanel (w);
        sections.push_back ({ 2,
                              [] {},
                              oscillators,
                              { { p + "semitone", &tuning.semitoneKnob, &tuning.semitoneSlider },
                                { p + "cents", &tuning.centsKnob, &tuning.centsSlider },
                                { p + "fine", &tuning.fineKnob, &tuning.fineSlider },
                                { p + "pwm", &waves.widthKnob, nullptr },
                                { p + "env1level", &waves.levelKnob, nullptr },
                                { p + "env1pitch.amount", &envPitch.levelKnob, &envPitch.levelSlider },
                                { p + "env1pitch.offset", &envPitch.offsetKnob, &envPitch.offsetSlider } } });
    }
    auto& modulation = Access::oscModulationPanel (w);
    auto& fm = Access::osc2ToOsc1FmPanel (w);
    sections.push_back ({ 2,
                          [] {},
                          oscillators,
                          { { "osc.nzext.osc1linfm", &modulation.osc1LinearFmKnob, nullptr },
                            { "osc.nzext.osc1expfm", &modulation.osc1ExponentialFmKnob, nullptr },
                            { "osc.nzext.osc1pwm", &modulation.osc1PwmKnob, nullptr },
                            { "osc.nzext.osc2expfm", &modulation.osc2ExponentialFmKnob, nullptr },
                            { "osc.nzext.osc2pwm", &modulation.osc2PwmKnob, nullptr },
                            { "osc2toosc1.linfm", &fm.linearFmKnob, &fm.linearFmSlider },
                            { "osc2toosc1.expfm", &fm.exponentialFmKnob, &fm.exponentialFmSlider },
                            { "osc2toosc1.pwm", &fm.pwmKnob, &fm.pwmSlider } } });

    // The three LFOs share these panels: the same knobs appear under "lfo1.", "lfo2." and "lfo3."
    // ids, and the selected LFO tab decides which parameter they drive. A section's `show` must
    // therefore run before its knobs are turned.
    auto& wave = Access::lfoWavePanel (w);
    auto& trigger = Access::lfoTriggerPanel (w);
    auto& sampleHold = Access::lfoSampleHoldPanel (w);
    const auto lfos = [&w] { Access::updateLfoPanels (w); };
    for (int lfo = 0; lfo < 3; ++lfo)
    {
        const juce::String p ("lfo" + juce::String (lfo + 1) + ".");
        std::vector<PanelKnob> knobs { { p + "triggerlevel", &trigger.levelGroup.knob, &trigger.levelGroup.slider } };
        for (auto [name, group] : { std::pair { "phase", &wave.phaseGroup }, std::pair { "level", &wave.levelGroup },
                                    std::pair { "delay", &wave.delayGroup }, std::pair { "offset", &wave.offsetGroup },
                                    std::pair { "wavewidth", &wave.widthGroup } })
            knobs.push_back ({ p + name, &group->knob, &group->slider });
        // `lfo` is captured by value because the callback runs after this loop has ended; a
        // reference would dangle by then.
        sections.push_back ({ 1, [&w, lfo] { Access::selectLfoTab (w, lfo); }, lfos, knobs });
    }
    // The fourth tab uses the trigger panel's level knob as well, this time for "sh.triggerlevel".
    sections.push_back ({ 1,
                          [&w] { Access::selectLfoTab (w, 3); },
                          lfos,
                          { { "sh.triggerlevel", &trigger.levelGroup.knob, &trigger.levelGroup.slider },
                            { "sh.level", &sampleHold.levelGroup.knob, &sampleHold.levelGroup.slider },
                            { "sh.offset", &sampleHold.offsetGroup.knob, &sampleHold.offsetGroup.slider },
                            { "sh.rate", &sampleHold.rateGroup.knob, &sampleHold.rateGroup.slider } } });

    auto& envelope = Access::envelopePanel (w);
    for (int e = 0; e < 3; ++e)
    {
        const juce::String p ("env" + juce::String (e + 1) + ".");
        std::vector<PanelKnob> knobs;
        // Both arrays run parallel to the panel's stage rows, and a null marks a slot that is not
        // tested. Six times and five levels remain.
        const std::array<const char*, 7> times { "delaytime", "attacktime", "decay1time", "decay2time",
                                                 nullptr,     "release1time", "release2time" };
        // DELAY's level slot (the loop's smooth time) is hidden on the panel.
        const std::array<const char*, 7> levels { nullptr, "attacklevel",   "decay2level", "sustainlevel",
                                                  nullptr, "release2level", "offsetlevel" };
        for (size_t s = 0; s < 7; ++s)
        {
            auto& row = envelope.stageRows[s];
            if (times[s] != nullptr)
                knobs.push_back ({ p + times[s], &row.timeKnob, &row.timeSlider });
            if (levels[s] != nullptr)
                knobs.push_back ({ p + levels[s], &row.levelKnob, &row.levelSlider });
        }
        // The number in each pair is the index into dynamicsGroups, so the order of the names has
        // to match the panel's.
        for (auto [name, group] : { std::pair { "keytrack", 0 }, std::pair { "leveltrack", 1 },
                                    std::pair { "velocitymod", 2 }, std::pair { "releasemod", 3 } })
            knobs.push_back ({ p + name, &envelope.dynamicsGroups[(size_t) group].knob,
                               &envelope.dynamicsGroups[(size_t) group].slider });
        sections.push_back ({ 4, [&w, e] { Access::showEnvelopeTab (w, e); }, [&w] { Access::updateEnvelopePanel (w); },
                              knobs });
    }

    size_t panelKnobs = 0;
    for (const auto& section : sections)
    {
        // The order counts: the page, then the tab inside it, then the layout and the pending
        // work, so that the shared knobs belong to this section's parameters before a value is
        // set.
        Access::selectPageTab (w, section.page);
        section.show();
        w.resized();
        clock.runPending();
        for (const auto& panelKnob : section.knobs)
        {
            auto* control = Access::findControlById (w, panelKnob.id);
            if (control == nullptr)
            {
                // An id that finds no control is a fault and is also missing from panelKnobs, so a
                // renamed parameter cannot drop out of the test unnoticed.
                faults.add (panelKnob.id + ": no control");
                continue;
            }
            ++panelKnobs;
            const auto span = control->info.rawMax - control->info.rawMin;
            // Away from the centres and zeros the panels catch a value on.
            for (const auto share : { 0.17, 0.31, 0.77 })
            {
                control->setCurrentRawSilently (control->info.rawMin + (int) (span * share) + (span > 40 ? 1 : 0));
                section.refresh();
                // Read after the refresh, so it is the value the parameter holds when the first
                // notch arrives.
                const auto start = control->getCurrentRaw();
                const auto held = [control] { return control->getCurrentRaw(); };
                // A notch moves it at all: a knob that does not reach its
                // parameter would pass every round trip.
                turnWheelOf (*panelKnob.knob, 1);
                if (control->getCurrentRaw() == start)
                    faults.add (panelKnob.id + " knob: a notch up leaves " + juce::String (start));
                turnWheelOf (*panelKnob.knob, -1);
                if (control->getCurrentRaw() != start)
                    faults.add (panelKnob.id + " knob notch up and down: " + juce::String (start) + " -> "
                                + juce::String (control->getCurrentRaw()));
                ++checked;
                // Takes its own start value, so if the single notch above drifted, these steps are
                // judged from where it ended.
                stepThereAndBack ({ panelKnob.id + " knob", panelKnob.knob, held }, faults, checked);
                // The raw value is not set again for the fader: it starts from what the knob's
                // steps left.
                if (panelKnob.fader != nullptr)
                    stepThereAndBack ({ panelKnob.id + " fader", panelKnob.fader, held, false }, faults, checked);
            }
        }
    }
    // Two oscillators with 7 knobs and 8 modulation amounts make 22, three LFOs with 6 and the
    // sample and hold's 4 make 22, and three envelopes with 15 (6 times, 5 levels, 4 dynamics)
    // make 45: 89 in all. Adding a knob to a section means raising this number.
    EXPECT_EQ (panelKnobs, 89u);
    EXPECT_GT (checked, 1000);
    EXPECT_EQ (faults.size(), 0) << faults.size() << " of " << checked << ", first:\n"
                                 << faults.joinIntoString ("\n").substring (0, 4000);
}
