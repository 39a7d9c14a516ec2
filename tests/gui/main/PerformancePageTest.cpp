/*
 * Works the page's buttons, menus and knobs on a complete window and compares the parameter number
 * and value pairs that come out. The fixture builds the window for each test, stops its timer and
 * turns on the diagnostic log, so a gesture can be checked by its numbers and by its logged label.
 * Both readers empty their source as they read, so a check sees only what happened since the
 * previous one. The last test adds ports with a fake synth and moves the clock by hand to follow a
 * value out and back.
 */
#include "MainComponentTestAccess.h"
#include "MainWindowFixture.h"
#include "SentNrpns.h"

#include <gtest/gtest.h>

// The PERFORMANCE page on the whole window: what each gesture sends (read
// back from what the window hands the host as MIDI), what it greys out, and
// that refreshes and received values send nothing.

namespace
{
using Access = MainComponentTestAccess;
using Nrpns = std::vector<std::pair<int, int>>;

struct PerformancePage : MainWindowFixture
{
    // Initialised with the fixture, after its base class, so the window stands before a test body
    // starts. buildLogging() must not use members declared below this one.
    MainComponent& w = buildLogging();

    MainComponent& buildLogging()
    {
        auto& built = build();
        // With the timer stopped, no periodic callback can slip in between a gesture and its
        // check. The test that needs a tick calls timerCallback() itself.
        built.stopTimer();
        // The labels of the sends are read from the diagnostic log.
        Access::diagnosticMode (built) = true;
        Access::showMonitorTool (built);
        return built;
    }

    Nrpns takeSent()
    {
        // Decodes what has collected since the last call into pairs of parameter number and value.
        // Two sends before one call come back in order in a single list.
        auto nrpns = SentNrpns::in (sentToHost);
        sentToHost.clear();
        return nrpns;
    }

    // The action labels of the interface sends logged since the last call.
    juce::StringArray takeSentLabels()
    {
        juce::StringArray labels;
        // Lines of other kinds are skipped. From a matching line only the text between action="
        // and the next quote is kept.
        for (const auto& line : juce::StringArray::fromLines (Access::logPane (w).getText()))
            if (line.startsWith ("Sent interface NRPN"))
                labels.add (line.fromFirstOccurrenceOf ("action=\"", false, false).upToFirstOccurrenceOf ("\"", false, false));
        Access::logPane (w).clear();
        return labels;
    }

    bool ledLit (const juce::ImageComponent& led) const
    {
        // juce::Image equality compares the shared pixel data and not the picture, so this holds
        // only if the LED was given that very image.
        return led.getImage() == Access::getLayoutLedOnImageForComponent (*window, led);
    }

    // The portamento controls ENABLE switches, each with its look.
    std::vector<juce::Component*> portamentoDependants()
    {
        // Gathers 23 components: 8 from the two amount groups, 2 from the curve, 10 from the five
        // menu blocks and 3 from the mod switch. The ENABLE switch is left out because it has to
        // stay usable.
        std::vector<juce::Component*> dependants;
        for (auto* group : { &Access::lowerPortamentoTimeGroup (w), &Access::lowerPortamentoOffsetGroup (w) })
            dependants.insert (dependants.end(), { &group->captionLabel, &group->knob, &group->slider, &group->valueLcd });
        auto& curve = Access::portamentoCurveGroup (w);
        dependants.insert (dependants.end(), { &curve.captionLabel, &curve.curveDisplay });
        for (auto* block : { &Access::portamentoOscEnable (w), &Access::portamentoFilterEnable (w),
                             &Access::portamentoMode (w), &Access::portamentoSpeed (w),
                             &Access::portamentoKeyboard (w) })
            dependants.insert (dependants.end(), { &block->captionLabel, &block->menu });
        auto& mod = Access::portamentoMod (w);
        dependants.insert (dependants.end(), { &mod.button, &mod.captionLabel, &mod.led });
        return dependants;
    }

    void expectPortamentoControls (bool enabled)
    {
        for (auto* component : portamentoDependants())
        {
            EXPECT_EQ (component->isEnabled(), enabled);
            // A component keeps its alpha in eight bits, so 0.42 comes back as 107/255, about
            // 0.4196. An exact comparison would fail.
            EXPECT_NEAR (component->getAlpha(), enabled ? 1.0f : 0.42f, 0.003f);
        }
        // ENABLE must stay live in both states, or a player who switched portamento off could not
        // switch it on again.
        auto& enable = Access::portamentoEnable (w);
        EXPECT_TRUE (enable.button.isEnabled());
        EXPECT_FLOAT_EQ (enable.button.getAlpha(), 1.0f);
    }
};
} // namespace

TEST_F (PerformancePage, EnableSendsOnThenOffAndSwitchesThePortamentoControls)
{
    auto& enable = Access::portamentoEnable (w);
    expectPortamentoControls (false); // off after start-up

    // Calling onClick directly skips the button's own mouse handling, so the new toggle state
    // checked below has to come from the handler.
    enable.button.onClick();
    EXPECT_EQ (takeSent(), (Nrpns { { 3976, 1 } }));
    EXPECT_EQ (takeSentLabels(), juce::StringArray ("PORTAMENTO ENABLE ON"));
    EXPECT_TRUE (enable.button.getToggleState());
    EXPECT_TRUE (ledLit (enable.led));
    expectPortamentoControls (true);

    enable.button.onClick();
    EXPECT_EQ (takeSent(), (Nrpns { { 3976, 0 } }));
    EXPECT_EQ (takeSentLabels(), juce::StringArray ("PORTAMENTO ENABLE OFF"));
    EXPECT_EQ (enable.led.getImage(), Access::layoutLedOffImage (w));
    expectPortamentoControls (false);
}

TEST_F (PerformancePage, SwitchesAndLedsKeepTheirOwnStateAndAnUnchangedLedKeepsItsImage)
{
    auto& osc1 = Access::wheelOsc1 (w);
    auto& osc2 = Access::wheelOsc2 (w);
    osc1.button.onClick();
    EXPECT_EQ (takeSent(), (Nrpns { { 3845, 1 } }));
    EXPECT_EQ (takeSentLabels(), juce::StringArray ("PITCH WHEEL OSC 1 ON"));
    EXPECT_TRUE (ledLit (osc1.led));
    // The neighbouring switch is checked in the stored flag and on its button, since either could
    // be changed by a handler tied to the wrong switch.
    EXPECT_FALSE (Access::pitchWheelOsc2On (w));
    EXPECT_FALSE (osc2.button.getToggleState());

    // A refresh that changes nothing leaves the LED's image as it was: the
    // same image object, so nothing was set or repainted.
    const auto before = osc1.led.getImage();
    Access::updatePerformancePagePanels (w);
    EXPECT_TRUE (osc1.led.getImage().getPixelData() == before.getPixelData());

    // The arpeggiator switches send 4095 / 0 without a value text.
    Access::arpChord (w).button.onClick();
    Access::arpChord (w).button.onClick();
    // Both clicks are read back together, which tests their order too: on first, then off.
    EXPECT_EQ (takeSent(), (Nrpns { { 899, 4095 }, { 899, 0 } }));

    // TRIG greys the trigger section, not itself.
    auto& trig = Access::arpTrigger (w);
    EXPECT_FALSE (Access::arpTriggerEnabled (w));
    for (juce::Component* c : { static_cast<juce::Component*> (&Access::arpTriggerHeader (w)),
                                static_cast<juce::Component*> (&Access::arpTriggerPanel (w)) })
    {
        EXPECT_FALSE (c->isEnabled());
        EXPECT_NEAR (c->getAlpha(), 0.42f, 0.003f);
    }
    EXPECT_TRUE (trig.button.isEnabled());
    trig.button.onClick();
    EXPECT_EQ (takeSent(), (Nrpns { { 910, 4095 } }));
    EXPECT_TRUE (Access::arpTriggerPanel (w).isEnabled());
    EXPECT_FLOAT_EQ (Access::arpTriggerHeader (w).getAlpha(), 1.0f);
}

TEST_F (PerformancePage, MenusSendTheirValueRulesWithTheirLabels)
{
    // One menu choice: the item id to select, then the pair and the label that must go out for it.
    struct Case
    {
        juce::ComboBox* menu;
        int id;
        int nrpn, value;
        const char* label;
    };
    // Raw values follow a rule per menu, not the id itself. OSC ENABLE fits 1024 per item after
    // the first, so id 4 gives 3 x 1024 = 3072 and id 1 gives 0, while KEYBOARD ASSIGN runs the
    // other way, with id 1 at 4095 and id 2 at 0.
    const Case cases[] = {
        { &Access::portamentoMode (w).menu, 2, 3980, 2048, "PORTAMENTO MODE LEGATO" },
        { &Access::portamentoOscEnable (w).menu, 4, 3978, 3072, "PORTAMENTO OSC ENABLE OSC1 + OSC2" },
        { &Access::portamentoOscEnable (w).menu, 1, 3978, 0, "PORTAMENTO OSC ENABLE NONE" },
        { &Access::keyAssign (w).menu, 2, 3718, 0, "KEYBOARD ASSIGN LOWEST" },
        { &Access::keyAssign (w).menu, 1, 3718, 4095, "KEYBOARD ASSIGN ROTARY" },
        { &Access::portamentoSpeed (w).menu, 2, 3981, 4095, "PORTAMENTO SPEED 1 SPEED" },
        { &Access::portamentoKeyboard (w).menu, 3, 3983, 2730, "PORTAMENTO KEYBOARD CHORD" },
        { &Access::arpStepSize (w).menu, 17, 908, 1839, "ARP STEP SIZE" },
    };
    for (const auto& c : cases)
    {
        // A combo box reports only a change, so the order of the cases matters: selecting an id
        // the box already shows would send nothing. That is why KEYBOARD ASSIGN goes to 2 before
        // 1.
        c.menu->setSelectedId (c.id, juce::sendNotificationSync);
        EXPECT_EQ (takeSent(), (Nrpns { { c.nrpn, c.value } })) << c.label;
        EXPECT_EQ (takeSentLabels(), juce::StringArray (c.label));
    }
    EXPECT_EQ (Access::arpStepSize (w).menu.getNumItems(), 51);
}

TEST_F (PerformancePage, TargetItemsCurvePickerAndTheArpeggiatorTriggerLevel)
{
    juce::ComboBox combo;
    Access::addPerformanceTargetComboItems (w, combo, "OSC1", "OSC2");
    ASSERT_EQ (combo.getNumItems(), 4);
    const char* texts[] = { "NONE", "OSC1", "OSC2", "OSC1 + OSC2" };
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ (combo.getItemText (i), texts[i]);
        // JUCE reserves id 0 for no selection, so the item at index i carries id i + 1.
        EXPECT_EQ (combo.getItemId (i), i + 1);
    }
    EXPECT_EQ (combo.getSelectedId(), 1);

    // S-CURVE 2 wraps to LINEAR and sends raw 0.
    auto& picker = Access::wheelBottomCurveGroup (w).curveDisplay;
    EXPECT_FALSE (picker.isRising());
    // Puts the picker on the curve before the wrap, so one click is enough to test it. The single
    // pair read below shows that setCurve() itself sent nothing.
    picker.setCurve (EnvelopeCurveDisplay::Curve::sCurve2);
    picker.onClick();
    EXPECT_EQ (picker.getCurve(), EnvelopeCurveDisplay::Curve::linear);
    EXPECT_EQ (takeSent(), (Nrpns { { 3844, 0 } }));
    EXPECT_EQ (takeSentLabels(), juce::StringArray ("PITCH WHEEL BOTTOM CURVE LINEAR"));
    picker.onClick();
    EXPECT_EQ (takeSent(), (Nrpns { { 3844, 457 } }));

    auto& panel = Access::arpTriggerPanel (w);
    EXPECT_TRUE (panel.arpeggiatorMode);
    // The level is bipolar: -100 to 100 is spread over 0 to 4095, so the middle lands on 2048,
    // which is 2047.5 rounded up.
    for (const auto& [level, value] : { std::pair { -100.0, 0 }, std::pair { 0.0, 2048 }, std::pair { 100.0, 4095 } })
    {
        panel.onLevelChanged (level);
        EXPECT_EQ (takeSent(), (Nrpns { { 912, value } }));
    }
}

TEST_F (PerformancePage, AnAmountKnobEditsItsParameterOnceAndARefreshSendsNothing)
{
    Access::sendImmediatelyToggle (w).setToggleState (true, juce::dontSendNotification);
    auto& group = Access::detuneGroup (w);
    auto& control = *Access::findControlById (w, "performance.detune");
    // Empties both records first, so the counts below start at the knob edit.
    takeSent();
    reportedToHost.clear();

    // The slider follows the knob. If it answered that update with an edit of its own, a second
    // pair or a second report would appear below.
    group.knob.setValue (37.0, juce::sendNotificationSync);
    EXPECT_DOUBLE_EQ (group.slider.getValue(), 37.0);
    EXPECT_EQ (takeSent(), (Nrpns { { control.info.nrpn, control.getCurrentRaw() } }));
    EXPECT_EQ (reportedToHost, (std::vector<std::pair<juce::String, int>> { { "performance.detune", control.getCurrentRaw() } }));
    EXPECT_EQ (group.valueLcd.getText(), control.getDisplayTextForRawValue (control.getCurrentRaw()).toUpperCase());

    // A value stored elsewhere reaches the knobs and readout silently.
    reportedToHost.clear();
    control.setCurrentRawSilently (control.displayToRaw (80.0));
    Access::updatePerformancePagePanels (w);
    // The expected value is the stored raw value turned back into display units. It need not be
    // exactly 80, because the raw steps may not hit it.
    EXPECT_DOUBLE_EQ (group.knob.getValue(), control.rawToDisplay (control.getCurrentRaw()));
    EXPECT_DOUBLE_EQ (group.slider.getValue(), group.knob.getValue());
    EXPECT_TRUE (takeSent().empty());
    EXPECT_TRUE (reportedToHost.empty());

    // BOTTOM RANGE runs 0 to -48; its sliders take it lower end first.
    auto& bottom = Access::wheelBottomRangeGroup (w);
    EXPECT_DOUBLE_EQ (bottom.knob.getMinimum(), -48.0);
    EXPECT_DOUBLE_EQ (bottom.knob.getMaximum(), 0.0);
}

TEST_F (PerformancePage, ANestedRefreshLeavesTheGuardSetUntilTheOuterOneEnds)
{
    // Held by reference, so the lambda and the outer scope both read the live flag.
    auto& guard = Access::updatingPerformanceControls (w);
    std::vector<bool> seen;
    auto& group = Access::tempoGroup (w);
    // The first amount group's readout change runs a nested refresh.
    group.valueLcd.onTextChange = [&]
    {
        Access::updatePerformancePagePanels (w);
        seen.push_back (guard);
    };
    // A label that already shows a text reports no change when given it again. Emptying it quietly
    // leaves the refresh something to change.
    group.valueLcd.setText ({}, juce::dontSendNotification);
    {
        // Stands for an update already under way: the flag is true until the block ends and then
        // returns to its earlier value. A refresh that cleared the flag on its way out, instead of
        // restoring it, would record false at the push_back below.
        const juce::ScopedValueSetter<bool> outer (guard, true);
        Access::updatePerformancePagePanels (w);
        seen.push_back (guard);
    }
    EXPECT_FALSE (guard);
    for (const auto value : seen)
        EXPECT_TRUE (value);
}

TEST_F (PerformancePage, AClickIsSentOnceAndTheSynthsOwnValueShowsWithoutAnEcho)
{
    addSynthPorts();
    ASSERT_TRUE (Access::openA6Ports (w, synthInputId, synthOutputId));
    synth().clearRecords();
    reportedToHost.clear();
    const auto nrpnsAtSynth = [this]
    {
        // One decoder takes the messages in order, because an NRPN is spread over several
        // controller messages.
        SentNrpns decoded;
        for (const auto& message : synth().getReceived())
            decoded.take (message.bytes);
        return decoded.get();
    };

    Access::portamentoEnable (w).button.onClick();
    clock.advanceBy (50);
    EXPECT_EQ (nrpnsAtSynth(), (Nrpns { { 3976, 1 } }));
    EXPECT_EQ (reportedToHost.size(), 1u);

    // Sets the synth's own value well apart from the click. Clearing the records afterwards makes
    // the final empty check cover only what the window sends in answer to that value.
    clock.advanceBy (2000);
    synth().clearRecords();
    synth().sendFrontPanelNrpn (1, 3976, 0);
    clock.advanceBy (50);
    // The fixture stopped the timer, so the tick is run by hand, and again a second later to give
    // a delayed echo the chance to show up.
    w.timerCallback();
    clock.advanceBy (1000);
    w.timerCallback();

    EXPECT_FALSE (Access::portamentoEnabled (w));
    EXPECT_FALSE (Access::portamentoEnable (w).button.getToggleState());
    EXPECT_EQ (Access::portamentoEnable (w).led.getImage(), Access::layoutLedOffImage (w));
    expectPortamentoControls (false);
    EXPECT_TRUE (nrpnsAtSynth().empty());
}
