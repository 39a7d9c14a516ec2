/*
 * Hands single NRPN values to a built main window and checks what it then shows. Each test first
 * puts the window in a state the call has to change, makes the call through the test access, and
 * reads back page tab, selected envelope or LFO, pop-ups and control values. One window serves all
 * steps of a test, so the order of the cases matters. The fixture's two recorders of outgoing
 * traffic are not cleared between steps, so a single check at the end covers the whole test.
 */
#include "MainComponentTestAccess.h"
#include "MainWindowFixture.h"
#include "SentNrpns.h"
#include "data/help/A6ParameterHelpPage.h"

#include <gtest/gtest.h>

// One interface value shown in the window, as the pump, MIDI control, a
// section preset or the generator hands it over: the envelope keys select
// their envelope and set its trigger, every other NRPN goes to the appliers,
// and nothing is ever sent or reported.

namespace
{
using Access = MainComponentTestAccess;

struct InterfaceEdits : MainWindowFixture
{
    MainComponent& w = buildStill();

    // The control ids count envelopes from 1, while selectedEnvelopeIndex counts from 0, so a
    // caller holding an index adds one: index 1 reads "env2.triggerenable".
    int triggerEnable (int envelope)
    {
        return Access::findControlById (w, "env" + juce::String (envelope) + ".triggerenable")->getCurrentRaw();
    }

    void expectNothingLeft()
    {
        EXPECT_TRUE (SentNrpns::in (sentToHost).empty());
        EXPECT_TRUE (reportedToHost.empty());
    }
};
} // namespace

TEST_F (InterfaceEdits, TheTriggerKeySelectsItsEnvelopeAndStoresOnlyZeroOrOne)
{
    struct Case
    {
        int nrpn, value, envelope, stored;
    };
    // The envelope comes from the NRPN; -7 counts as 0; any other value
    // leaves the stored trigger alone.
    const Case cases[] = {
        { 2834, 1, 1, 4095 }, { 2834, 0, 1, 0 },    { 2834, 1, 1, 4095 }, { 2834, -7, 1, 0 },
        { 2706, 1, 0, 4095 }, { 2706, 5, 0, 4095 }, { 2962, 1, 2, 4095 }, { 2962, 16383, 2, 4095 },
    };
    // Each envelope's key lies 128 above the one before: 2706, 2834, 2962. The cases build on each
    // other: 2834 goes 4095, 0, 4095, 0, so both ways of writing 0 start from a set trigger, and
    // the values 5 and 16383 come right after a 1 so that a stored 4095 shows they changed
    // nothing.
    for (const auto& c : cases)
    {
        // Another page and an open MOD overlay are set up again for every case; without them the
        // checks below could pass on what the previous case left.
        Access::selectPageTab (w, 0);
        Access::modOverlay (w).setVisible (true);
        Access::applyGeneratedInterfaceEditToUi (w, c.nrpn, c.value, false);
        EXPECT_EQ (Access::selectedPageTab (w), 4) << c.nrpn << " " << c.value;
        EXPECT_EQ (Access::selectedEnvelopeIndex (w), c.envelope);
        EXPECT_FALSE (Access::modOverlay (w).isVisible());
        EXPECT_TRUE (Access::envelopeTriggerOverlay (w).isVisible()) << "the TRIGGER pop-up opens";
        EXPECT_EQ (triggerEnable (c.envelope + 1), c.stored) << c.nrpn << " " << c.value;
    }
    expectNothingLeft();
}

TEST_F (InterfaceEdits, TheSecondKeyOnlySelectsItsEnvelopeAndClosesBothTriggerPopUps)
{
    // Envelope 3 here is the same one as index 2 below. Its trigger is read beforehand because the
    // key must leave it as it was, whatever that was.
    const auto before = triggerEnable (3);
    // All three pop-ups are opened first, so finding them hidden afterwards proves that the call
    // closed them.
    Access::modOverlay (w).setVisible (true);
    Access::envelopeTriggerOverlay (w).setVisible (true);
    Access::envelopeRetriggerOverlay (w).setVisible (true);
    Access::applyGeneratedInterfaceEditToUi (w, 2967, 16383, false);
    EXPECT_EQ (Access::selectedPageTab (w), 4);
    EXPECT_EQ (Access::selectedEnvelopeIndex (w), 2);
    EXPECT_FALSE (Access::modOverlay (w).isVisible());
    EXPECT_FALSE (Access::envelopeTriggerOverlay (w).isVisible());
    EXPECT_FALSE (Access::envelopeRetriggerOverlay (w).isVisible());
    EXPECT_EQ (triggerEnable (3), before);
    expectNothingLeft();
}

TEST_F (InterfaceEdits, AModTabTheSynthShowsBringsUpItsLfoOrEnvelopeAndItsHelp)
{
    // A case names either an LFO or an envelope; -1 marks the selector that does not apply, and
    // the loop picks its group of checks by the sign of lfo.
    struct Case
    {
        int nrpn;
        const char* tab;
        int pageTab, lfo, envelope;
    };
    // Each case leaves the window on another LFO or envelope than it asks for.
    const Case cases[] = {
        { 1161, "LFO 2 MOD", 1, 1, -1 },   { 1421, "S&H MOD", 1, 3, -1 },     { 1033, "LFO 1 MOD", 1, 0, -1 },
        { 2836, "ENV 2 MOD 2", 4, -1, 1 }, { 2963, "ENV 3 MOD 1", 4, -1, 2 }, { 2708, "ENV 1 MOD 2", 4, -1, 0 },
    };
    auto& overlay = Access::modOverlay (w);
    for (const auto& c : cases)
    {
        EXPECT_TRUE (Access::applyIncomingModNrpn (w, c.nrpn, 16383));
        EXPECT_EQ (Access::selectedPageTab (w), c.pageTab) << c.tab;
        EXPECT_TRUE (overlay.isVisible()) << c.tab;
        EXPECT_EQ (overlay.selectedTabName, c.tab);
        // The sign is tested before the index is used, since -1 cast to size_t would be a huge
        // index into the tab buttons.
        if (c.lfo >= 0)
        {
            EXPECT_EQ (Access::selectedLfoIndex (w), c.lfo) << c.tab;
            EXPECT_TRUE (Access::lfoTabButtons (w)[(size_t) c.lfo].getToggleState()) << c.tab;
            EXPECT_EQ (Access::lfoWavePanel (w).selectedLfoTabIndex, c.lfo) << c.tab;
            EXPECT_EQ (Access::lfoTriggerPanel (w).selectedLfoTabIndex, c.lfo) << c.tab;
            EXPECT_EQ (Access::lfoSyncPanel (w).selectedLfoTabIndex, c.lfo) << c.tab;
        }
        else
        {
            EXPECT_EQ (Access::selectedEnvelopeIndex (w), c.envelope) << c.tab;
            EXPECT_TRUE (Access::envelopeTabButtons (w)[(size_t) c.envelope].getToggleState()) << c.tab;
            EXPECT_EQ (Access::envelopePanel (w).selectedEnvelopeTabIndex, c.envelope) << c.tab;
            // The trigger panel in the envelope pop-up keeps its tab in a field named for LFOs;
            // here it holds the envelope index.
            EXPECT_EQ (Access::envelopeTriggerOverlay (w).triggerPanel.selectedLfoTabIndex, c.envelope) << c.tab;
        }
        // The help follows the tab, as a MOD button's press makes it.
        EXPECT_EQ (Access::selectedHelpId (w), A6ParameterHelpPage::getParameterHelpIdForModTabName (c.tab));
        EXPECT_TRUE (Access::parameterHelpDisplay (w).getText().contains (c.tab))
            << Access::parameterHelpDisplay (w).getText();
    }
    expectNothingLeft();
}

TEST_F (InterfaceEdits, OtherNrpnsReachTheAppliersWithTheClampedValue)
{
    // The performance applier takes these; -7 counts as 0 there as well.
    Access::applyGeneratedInterfaceEditToUi (w, 3976, 1, false);
    EXPECT_TRUE (Access::portamentoEnabled (w));
    EXPECT_TRUE (Access::portamentoEnable (w).button.getToggleState());
    Access::applyGeneratedInterfaceEditToUi (w, 3976, -7, false);
    EXPECT_FALSE (Access::portamentoEnabled (w));

    // 20000 is above 16383, the largest value a 14-bit NRPN can carry, and has to act like a value
    // in range: oscillator 2 on, oscillator 1 off.
    Access::applyGeneratedInterfaceEditToUi (w, 3846, 20000, false);
    EXPECT_TRUE (Access::pitchWheelOsc2On (w));
    EXPECT_FALSE (Access::pitchWheelOsc1On (w));
    EXPECT_TRUE (Access::wheelOsc2 (w).button.getToggleState());

    Access::applyGeneratedInterfaceEditToUi (w, 910, 4095, false);
    EXPECT_TRUE (Access::arpTriggerEnabled (w));
    EXPECT_TRUE (Access::arpTrigger (w).button.getToggleState());
    EXPECT_TRUE (Access::arpTriggerPanel (w).isEnabled());

    // The arpeggiator trigger's level lands in the panel's shown tab.
    Access::applyGeneratedInterfaceEditToUi (w, 912, 0, false);
    auto& panel = Access::arpTriggerPanel (w);
    // The level is stored per tab, so it is looked up under the tab the panel shows. Raw 0 becomes
    // -100.0, and the stored setting and the knob must agree on it.
    EXPECT_DOUBLE_EQ (panel.lfoTriggerSettings[(size_t) panel.selectedLfoTabIndex].level, -100.0);
    EXPECT_DOUBLE_EQ (panel.levelGroup.knob.getValue(), -100.0);

    Access::applyGeneratedInterfaceEditToUi (w, 3968, 3641, false);
    EXPECT_EQ (Access::portamentoCurveGroup (w).curveDisplay.getCurve(), EnvelopeCurveDisplay::Curve::sCurve2);
    expectNothingLeft();
}
