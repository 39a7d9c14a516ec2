#include "MainComponentTestAccess.h"
#include "MainWindowFixture.h"
#include "SentNrpns.h"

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
    for (const auto& c : cases)
    {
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
    const auto before = triggerEnable (3);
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

TEST_F (InterfaceEdits, OtherNrpnsReachTheAppliersWithTheClampedValue)
{
    // The performance applier takes these; -7 counts as 0 there as well.
    Access::applyGeneratedInterfaceEditToUi (w, 3976, 1, false);
    EXPECT_TRUE (Access::portamentoEnabled (w));
    EXPECT_TRUE (Access::portamentoEnable (w).button.getToggleState());
    Access::applyGeneratedInterfaceEditToUi (w, 3976, -7, false);
    EXPECT_FALSE (Access::portamentoEnabled (w));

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
    EXPECT_DOUBLE_EQ (panel.lfoTriggerSettings[(size_t) panel.selectedLfoTabIndex].level, -100.0);
    EXPECT_DOUBLE_EQ (panel.levelGroup.knob.getValue(), -100.0);

    Access::applyGeneratedInterfaceEditToUi (w, 3968, 3641, false);
    EXPECT_EQ (Access::portamentoCurveGroup (w).curveDisplay.getCurve(), EnvelopeCurveDisplay::Curve::sCurve2);
    expectNothingLeft();
}
