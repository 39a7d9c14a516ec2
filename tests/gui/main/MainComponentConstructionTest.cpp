#include "AssertionWatch.h"
#include "MainComponentTestAccess.h"
#include "MainWindowFixture.h"
#include "data/params/A6StepSizes.h"

#include <gtest/gtest.h>

using Access = MainComponentTestAccess;

namespace
{
// Records what reaches the window's MIDI input entry point.
class RecordingWindow : public MainComponent
{
public:
    RecordingWindow()
        : MainComponent (true, {}, false, {})
    {
    }

    void handleIncomingMidiMessage (A6MidiInputPort* source, const juce::MidiMessage& message) override
    {
        received.emplace_back (source, message);
    }

    std::vector<std::pair<A6MidiInputPort*, juce::MidiMessage>> received;
};

class MainWindowConstruction : public MainWindowFixture
{
};
} // namespace

TEST_F (MainWindowConstruction, HostMidiTakesTheHardwareInputPathWithNoSource)
{
    RecordingWindow recorder;
    const auto message = juce::MidiMessage::controllerEvent (1, 99, 28);
    static_cast<a6::HostMidiInputSink&> (recorder).handleHostMidiMessage (message);

    ASSERT_EQ (recorder.received.size(), 1u);
    EXPECT_EQ (recorder.received[0].first, nullptr);
    EXPECT_EQ (recorder.received[0].second.getDescription(), message.getDescription());
}

TEST_F (MainWindowConstruction, StartsWithItsPumpRunningThePageAreaAndTheHiddenOverlays)
{
    auto& w = build();
    EXPECT_TRUE (w.isTimerRunning());
    EXPECT_EQ (w.getTimerInterval(), 33);
    // The page area and the page overlays (mod overlay, trigger pop-ups and
    // notices, hidden), the sidebar's details and help screens with the
    // expanded help view (hidden until it opens), the four progress overlays.
    // Their drawing order is the frame's (MainWindowFrameTest).
    const std::vector<juce::Component*> children {
        &Access::pageViewport (w),
        &Access::modOverlay (w),
        &Access::envelopeTriggerOverlay (w),
        &Access::envelopeRetriggerOverlay (w),
        &Access::sequencerOverlay (w),
        &Access::trackingOverlay (w),
        &Access::croutesOverlay (w),
        &Access::parameterDetailsDisplay (w),
        &Access::parameterHelpDisplay (w),
        &Access::parameterHelpExpandButton (w),
        &Access::parameterHelpDismissOverlay (w),
        &Access::parameterHelpBanner (w),
        &Access::parameterHelpDetailsDisplay (w),
        &Access::parameterHelpIllustration (w),
        &Access::parameterHelpCloseButton (w),
        &Access::syncProgressOverlay (w),
        &Access::bankTransferProgressOverlay (w),
        &Access::wedgeTransferProgressOverlay (w),
        &Access::effectReadbackProgressOverlay (w),
    };
    for (size_t i = 0; i < children.size(); ++i)
    {
        EXPECT_EQ (children[i]->getParentComponent(), &w) << i;
        const auto alwaysShown = i >= 7 && i <= 9; // the details and help screens and EXPAND
        if (i > 0 && ! alwaysShown)
        {
            EXPECT_FALSE (children[i]->isVisible()) << i;
        }
    }
    EXPECT_EQ (Access::envelopeTriggerOverlay (w).titleLabel.getText(), "TRIGGER");
    EXPECT_EQ (Access::envelopeRetriggerOverlay (w).titleLabel.getText(), "RE-TRIGGER");
    EXPECT_EQ (w.getWidth(), MainComponent::designWidth);
    EXPECT_EQ (w.getHeight(), MainComponent::designHeight);
    EXPECT_EQ (&w.getLookAndFeel(), &Access::paletteLookAndFeel (w));
    // The lower sidebar starts on MONITOR, so logging is on.
    EXPECT_TRUE (Access::logEnabled (w).load());
    // DEFAULT PAGE starts on EFFECTS.
    EXPECT_EQ (Access::currentPage (w), 6);
    EXPECT_EQ (Access::selectedPageTab (w), 5);
}

TEST_F (MainWindowConstruction, OscillatorPanelsStartWiredInThePageContent)
{
    auto& w = build();
    for (auto* tuning : { &Access::osc1TuningPanel (w), &Access::osc2TuningPanel (w) })
    {
        EXPECT_EQ (tuning->semitoneRaw, 2048);
        EXPECT_TRUE (tuning->onSemitoneChanged);
        EXPECT_EQ (tuning->getParentComponent(), &Access::pageContent (w));
    }
    for (auto* waves : { &Access::osc1WavesPanel (w), &Access::osc2WavesPanel (w) })
    {
        EXPECT_TRUE (waves->showNumberedModButtons);
        EXPECT_TRUE (waves->onModClicked);
    }
    for (auto* envPitch : { &Access::osc1EnvPitchPanel (w), &Access::osc2EnvPitchPanel (w) })
        EXPECT_FALSE (envPitch->envPitchEnabled);
    EXPECT_EQ (Access::oscModulationPanel (w).sourceComboBox.getSelectedId(), 1);
    EXPECT_EQ (Access::osc2ToOsc1FmPanel (w).assignValue, 0);
    EXPECT_TRUE (Access::osc2ToOsc1FmPanel (w).onAssignChanged);
    EXPECT_EQ (Access::oscSyncPanel (w).selectedSync, ModsPanel::noSync);
    EXPECT_EQ (Access::oscSyncPanel (w).defaultLayoutLedColor, "green");
}

TEST_F (MainWindowConstruction, EnvelopePanelStartsWiredOnEnv1)
{
    auto& w = build();
    auto& envelope = Access::envelopePanel (w);
    EXPECT_EQ (envelope.selectedEnvelopeTabIndex, 0);
    EXPECT_EQ (envelope.graphDisplay.title, "ENV 1 (PITCH)");
    EXPECT_TRUE (envelope.onStageTimeChanged);
    // Its dynamics button opens the shown envelope's dynamics presets.
    EXPECT_TRUE (envelope.onUserPresetsRequested);
    EXPECT_EQ (envelope.getParentComponent(), &Access::pageContent (w));
    EXPECT_FALSE (envelope.graphDisplay.isTimerRunning());
}

TEST_F (MainWindowConstruction, LfoPagePanelsStartWiredInTheirInitialStates)
{
    auto& w = build();
    auto& wave = Access::lfoWavePanel (w);
    EXPECT_EQ (wave.selectedLfoTabIndex, 0);
    EXPECT_TRUE (wave.onRateChanged);
    EXPECT_EQ (wave.getParentComponent(), &Access::pageContent (w));
    EXPECT_EQ (wave.defaultLayoutLedColor, "green");

    for (auto* trigger : { &Access::lfoTriggerPanel (w), &Access::arpTriggerPanel (w) })
    {
        // The performance page puts its trigger into the arpeggiator form and wires it.
        const auto arpeggiator = trigger == &Access::arpTriggerPanel (w);
        EXPECT_FALSE (trigger->envelopeTriggerMode);
        EXPECT_EQ (trigger->arpeggiatorMode, arpeggiator);
        EXPECT_TRUE (trigger->onSourceChanged);
        EXPECT_EQ (trigger->sourceTypeBox.getText(), "OFFSET ONLY");
    }

    // The start put the selected slot's program on the controls: the sync
    // panel shows LFO 1's stored choices.
    auto& sync = Access::lfoSyncPanel (w);
    EXPECT_EQ (sync.stepSizeBox.getSelectedId(), sync.lfoSyncSettings[0].stepSizeId);
    EXPECT_EQ (sync.syncSourceBox.getSelectedId(), sync.lfoSyncSettings[0].syncSourceId);
    // A step-size change is kept by the panel and reaches LFO 1's period.
    sync.stepSizeBox.setSelectedId (15, juce::sendNotificationSync);
    EXPECT_EQ (sync.lfoSyncSettings[0].stepSizeId, 15);
    EXPECT_EQ (Access::findControlById (w, "lfo1.periodsize")->getCurrentRaw(), A6StepSizes::rawForRow (14));

    auto& sampleHold = Access::lfoSampleHoldPanel (w);
    EXPECT_EQ (sampleHold.sourceCategoryBox.getText(), "KEYBOARD / VOICE");
    EXPECT_EQ (sampleHold.offsetGroup.knob.getValue(), 0.0);
    EXPECT_FALSE (sampleHold.sampleHoldModActive);
    // MOD opens the sample-and-hold route; its LED follows the route, which is off.
    sampleHold.modButton.onClick();
    EXPECT_EQ (Access::modOverlay (w).selectedTabName, "S&H MOD");
    EXPECT_FALSE (sampleHold.sampleHoldModActive);
}

TEST_F (MainWindowConstruction, MembersStartInTheirDocumentedStates)
{
    auto& w = build();

    // The nine settings screens of the three popups (their text styles are
    // the frame's, MainWindowFrameTest).
    for (auto* screen : Access::popupSettingsScreens (w))
    {
        EXPECT_TRUE (screen->getFont().isBold());
        EXPECT_TRUE (screen->isEnabled());
        EXPECT_EQ (screen->findColour (juce::Label::backgroundColourId), Access::palette (w).a6LcdActiveBackground);
        EXPECT_EQ (screen->findColour (juce::Label::textColourId), Access::palette (w).a6LcdActiveText);
    }

    const std::vector<std::string> titles { "NZEXT OSCILLATOR MODULATION",
                                            "OSC 2 TO OSC 1 FM",
                                            "SYNC",
                                            "LFO 1 WAVE",
                                            "TRIGGER",
                                            "SYNC",
                                            "SAMPLE & HOLD",
                                            "FILTERS",
                                            "FILTER 1 (12dB)",
                                            "FILTER 2 (24 dB)",
                                            "POST FILTER MIX",
                                            "CLOCK",
                                            "KEYBOARD MODE",
                                            "PORTAMENTO",
                                            "PITCH WHEEL & MOD WHEEL ASSIGN",
                                            "ARPEGGIATOR SETTINGS",
                                            "ARPEGGIATOR TRIGGER",
                                            "VOICE MIX",
                                            "ANALOG DISTORTION",
                                            "DIGITAL EFFECTS",
                                            "ROUTING" };
    const auto headers = Access::sectionHeaders (w);
    ASSERT_EQ (headers.size(), titles.size());
    for (size_t i = 0; i < headers.size(); ++i)
    {
        EXPECT_EQ (headers[i]->title, juce::String (titles[i]));
        EXPECT_EQ (headers[i]->bannerColour, juce::Colour (0xff17457d));
        EXPECT_FALSE (headers[i]->drawOutline);
        EXPECT_FALSE (headers[i]->onClick);
    }

    const auto& wave = Access::oscSquareWaveDisplay (w);
    EXPECT_FALSE (wave.isWaveActive());
    EXPECT_EQ (wave.getPulseWidthPercent(), 50.0);
    EXPECT_EQ (wave.getLevelPercent(), 50.0);

    // The start page (EFFECTS) selects the voice level.
    EXPECT_EQ (Access::parameterHelpBanner (w).parameterName, "VOICE MIX LEVEL");
    EXPECT_EQ (Access::generationProgress (w), 0.0);
    EXPECT_EQ (Access::alertOverlay (w).getOpenAlert(), nullptr);

    const auto& library = Access::library (w);
    EXPECT_EQ (juce::String (library.bankIds[3]), "MIX (USER)");
    EXPECT_EQ (juce::String (library.bankIds[4]), "MIX (PRESET)");
    const auto& tags = library.programTagNames;
    EXPECT_EQ (tags.size(), 24u);
    EXPECT_EQ (tags.front(), "favorite");
    EXPECT_EQ (tags.back(), "custom");

    const auto& factory = library.defaultProgramNames;
    EXPECT_EQ (factory[0][0], "Astrology Sweep");
    // The listing's 18 characters as the synth stores them: 16, trimmed.
    EXPECT_EQ (factory[0][25], "\"Boards, Eh?");
    EXPECT_EQ (factory[4][127], "Multitimbral Mix");

    for (auto& lookAndFeel : Access::panelButtonLookAndFeels (w))
    {
        ASSERT_NE (lookAndFeel, nullptr);
        EXPECT_TRUE (lookAndFeel->normalImage.isValid());
        EXPECT_TRUE (lookAndFeel->pressedImage.isValid());
    }
    EXPECT_TRUE (Access::imageKnobLookAndFeel (w).knobImage.isValid());
    EXPECT_TRUE (Access::imageKnobLookAndFeel (w).customRangeKnobImage.isValid());
    EXPECT_TRUE (Access::imageSliderLookAndFeel (w).thumbImage.isValid());
    EXPECT_EQ (Access::tooltipWindow (w).getParentComponent(), nullptr);

    // The effects grid shows the first effect, Large Hall, without custom
    // ranges (its first row is the CONFIG row, SEND first): every cell has a
    // value text, "--" where it has no parameter.
    for (auto& row : Access::digitalFxSliders (w))
        for (auto& slider : row)
        {
            EXPECT_FALSE (slider.hasCustomState());
            EXPECT_TRUE (slider.normalRange.has_value());
            EXPECT_TRUE (slider.savedContextStates.empty());
        }
    for (auto& row : Access::digitalFxValueLabels (w))
        for (auto& label : row)
            EXPECT_TRUE (label.getText().isNotEmpty());
    EXPECT_EQ (Access::digitalFxNameLabels (w)[0][0].getText(), "SEND");
    EXPECT_EQ (Access::digitalFxValueLabels (w)[0][0].getText(), "0.00");
    // The window opens on the effects page, so the grid's first cell is placed.
    EXPECT_FALSE (Access::digitalFxCellBounds (w)[1][0].isEmpty());

    // The performance page is configured by the constructor: each group is
    // bound to its own row or NRPN.
    EXPECT_EQ (Access::tempoGroup (w).parameterId, "performance.tempo");
    EXPECT_EQ (Access::portamentoTimeGroup (w).parameterId, "performance.portamento.time");
    EXPECT_EQ (Access::lowerPortamentoTimeGroup (w).parameterId, "performance.lowerportamento.time");
    EXPECT_EQ (Access::portamentoCurveGroup (w).nrpn, 3968);
    EXPECT_EQ (Access::wheelTopCurveGroup (w).nrpn, 3842);
    EXPECT_TRUE (Access::wheelTopCurveGroup (w).curveDisplay.onClick);
}

TEST_F (MainWindowConstruction, StepSizeTablesAreTheSharedOnes)
{
    EXPECT_EQ (MainComponent::getA6StepSizeLabels()[9], "QUARTER NOTE");
    EXPECT_EQ (MainComponent::getA6StepSizeRawValues()[9], 1327);
    EXPECT_EQ (&MainComponent::getA6StepSizeRawValues(), &A6StepSizes::rawValues());
}
