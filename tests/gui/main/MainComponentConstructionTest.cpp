/*
 * Pins down the state a MainComponent is in once its constructor returns: parents, visibility,
 * texts, wired callbacks and the size of its control arrays. Most tests get a window from the
 * fixture's build() and read its parts through MainComponentTestAccess. The host MIDI test instead
 * constructs a RecordingWindow, whose override keeps each message for inspection, and the
 * step-size table test needs no window at all. The LFO test also operates two controls, to prove
 * that their callbacks reach the right place. The last test lists the window's widgets group by
 * group and then checks in a single loop that each of them hangs somewhere inside the window.
 */
#include "AssertionWatch.h"
#include "MainComponentTestAccess.h"
#include "MainWindowFixture.h"
#include "data/params/A6Parameters.h"
#include "data/params/A6StepSizes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <type_traits>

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

    // Replaces the window's own handling, so a message that gets here is stored and nothing else
    // happens to it. The override works only while the window reaches this method by a virtual
    // call.
    void handleIncomingMidiMessage (A6MidiInputPort* source, const juce::MidiMessage& message) override
    {
        // The pair takes its own copy of the message, so the entry stays valid after the caller's
        // message is gone. The source pointer is stored as it came, null included.
        received.emplace_back (source, message);
    }

    // Entries are in order of arrival: first the port the message was said to come from, then the
    // message itself.
    std::vector<std::pair<A6MidiInputPort*, juce::MidiMessage>> received;
};

// Adds nothing to the fixture. It gives these tests a suite name of their own while they share
// build().
class MainWindowConstruction : public MainWindowFixture
{
};
} // namespace

TEST_F (MainWindowConstruction, HostMidiTakesTheHardwareInputPathWithNoSource)
{
    // Constructed directly, because the test needs this subclass with its override and not the
    // window that build() returns.
    RecordingWindow recorder;
    // Channel 1, controller 99, value 28. The test depends only on the same message coming out at
    // the other end.
    const auto message = juce::MidiMessage::controllerEvent (1, 99, 28);
    // Calls through the sink interface, so the test depends on that interface and not on how
    // MainComponent itself exposes the method.
    static_cast<a6::HostMidiInputSink&> (recorder).handleHostMidiMessage (message);

    // Must be an ASSERT, since the next lines index entry 0 and an empty vector has none. No
    // message loop runs in between, so the message has to arrive before the call above returns,
    // and exactly once.
    ASSERT_EQ (recorder.received.size(), 1u);
    EXPECT_EQ (recorder.received[0].first, nullptr);
    // MidiMessage has no equality operator, so the readable descriptions are compared. They cover
    // the controller, value and channel but not the time stamp.
    EXPECT_EQ (recorder.received[0].second.getDescription(), message.getDescription());
}

TEST_F (MainWindowConstruction, StartsWithItsPumpRunningThePageAreaAndTheHiddenOverlays)
{
    auto& w = build();
    EXPECT_TRUE (w.isTimerRunning());
    // The interval is in milliseconds: 1000 / 33 gives about 30 ticks a second.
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
    // The position in the list carries meaning here. Index 0 is the page viewport, 1 to 6 are the
    // page overlays, 7 to 9 the sidebar screens, 10 to 14 the expanded help view and 15 to 18 the
    // progress overlays.
    for (size_t i = 0; i < children.size(); ++i)
    {
        // Asks for the direct parent, which is stricter than the isParentOf check in the inventory
        // test: a child moved into a sub-panel would fail here. The index is printed because the
        // failure text would not otherwise tell which child it was.
        EXPECT_EQ (children[i]->getParentComponent(), &w) << i;
        // Tied to the order of the list above. Adding or removing an entry before index 10 means
        // changing these bounds too.
        const auto alwaysShown = i >= 7 && i <= 9; // the details and help screens and EXPAND
        // Leaves out the viewport and the three sidebar screens, so 15 of the 19 children are
        // required to be hidden. For the other four only the parent is checked.
        if (i > 0 && ! alwaysShown)
        {
            // isVisible reads the component's own flag, not whether it is on screen, so the result
            // does not depend on the window being shown on a desktop.
            EXPECT_FALSE (children[i]->isVisible()) << i;
        }
    }
    EXPECT_EQ (Access::envelopeTriggerOverlay (w).titleLabel.getText(), "TRIGGER");
    EXPECT_EQ (Access::envelopeRetriggerOverlay (w).titleLabel.getText(), "RE-TRIGGER");
    EXPECT_EQ (w.getWidth(), MainComponent::designWidth);
    EXPECT_EQ (w.getHeight(), MainComponent::designHeight);
    // Compares addresses. getLookAndFeel falls back to a parent's or the default one when none is
    // set, so equality proves that the window's own palette look-and-feel is in force.
    EXPECT_EQ (&w.getLookAndFeel(), &Access::paletteLookAndFeel (w));
    // The lower sidebar starts on MONITOR, so logging is on.
    EXPECT_TRUE (Access::logEnabled (w).load());
    // DEFAULT PAGE starts on EFFECTS.
    EXPECT_EQ (Access::currentPage (w), 6);
    // Page and tab numbers differ by one: page 6 goes with tab 5, the last of the six tab buttons
    // when counted from 0. A different start page changes both expectations.
    EXPECT_EQ (Access::selectedPageTab (w), 5);
}

TEST_F (MainWindowConstruction, OscillatorPanelsStartWiredInThePageContent)
{
    auto& w = build();
    // Both oscillators' panels go through the same checks, so a start value or a callback set on
    // only one of them fails.
    for (auto* tuning : { &Access::osc1TuningPanel (w), &Access::osc2TuningPanel (w) })
    {
        EXPECT_EQ (tuning->semitoneRaw, 2048);
        // A callback tests as true once something is assigned to it. This proves the wiring
        // without running the handler.
        EXPECT_TRUE (tuning->onSemitoneChanged);
        // The panel must sit directly in the scrolled page content, not in the window beside the
        // overlays.
        EXPECT_EQ (tuning->getParentComponent(), &Access::pageContent (w));
    }
    for (auto* waves : { &Access::osc1WavesPanel (w), &Access::osc2WavesPanel (w) })
    {
        EXPECT_TRUE (waves->showNumberedModButtons);
        EXPECT_TRUE (waves->onModClicked);
    }
    for (auto* envPitch : { &Access::osc1EnvPitchPanel (w), &Access::osc2EnvPitchPanel (w) })
        EXPECT_FALSE (envPitch->envPitchEnabled);
    // Combo box ids start at 1 because JUCE uses 0 for no selection, so this also proves that an
    // item is chosen.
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
    // The title must agree with tab index 0 checked above. The two are separate values, so each is
    // checked.
    EXPECT_EQ (envelope.graphDisplay.title, "ENV 1 (PITCH)");
    EXPECT_TRUE (envelope.onStageTimeChanged);
    // Its dynamics button opens the shown envelope's dynamics presets.
    EXPECT_TRUE (envelope.onUserPresetsRequested);
    EXPECT_EQ (envelope.getParentComponent(), &Access::pageContent (w));
    // Unlike the window's own timer, which runs from the start, the graph's timer must still be
    // idle after construction.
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

    // The two trigger panels share every start state except arpeggiatorMode, which the loop
    // derives from the panel's address: false for the LFO trigger and true for the arpeggiator's.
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
    // Compared with the stored setting and not with a fixed id, so the check holds whatever step
    // size the start program has. Index 0 is LFO 1.
    EXPECT_EQ (sync.stepSizeBox.getSelectedId(), sync.lfoSyncSettings[0].stepSizeId);
    EXPECT_EQ (sync.syncSourceBox.getSelectedId(), sync.lfoSyncSettings[0].syncSourceId);
    // A step-size change is kept by the panel and reaches LFO 1's period.
    sync.stepSizeBox.setSelectedId (15, juce::sendNotificationSync);
    // The synchronous notification runs the box's change handler before setSelectedId returns, so
    // the result can be read at once. JUCE sends nothing when the selection does not change, so id
    // 15 has to differ from the one the box started on.
    EXPECT_EQ (sync.lfoSyncSettings[0].stepSizeId, 15);
    // Ids count from 1 and table rows from 0, so id 15 is row 14. The expected raw value comes
    // from the shared table, which ties the control to it without repeating the number here.
    EXPECT_EQ (Access::findControlById (w, "lfo1.periodsize")->getCurrentRaw(), A6StepSizes::rawForRow (14));

    auto& sampleHold = Access::lfoSampleHoldPanel (w);
    EXPECT_EQ (sampleHold.sourceCategoryBox.getText(), "KEYBOARD / VOICE");
    EXPECT_EQ (sampleHold.offsetGroup.knob.getValue(), 0.0);
    EXPECT_FALSE (sampleHold.sampleHoldModActive);
    // MOD opens the sample-and-hold route; its LED follows the route, which is off.
    sampleHold.modButton.onClick();
    // The handler was called directly, so it has finished by now. A simulated click would be
    // posted to the message queue and would need a running message loop.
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
        // Colours are checked against the window's current palette, so a retuned palette needs no
        // change here, while a screen that missed the palette still fails.
        EXPECT_EQ (screen->findColour (juce::Label::backgroundColourId), Access::palette (w).a6LcdActiveBackground);
        EXPECT_EQ (screen->findColour (juce::Label::textColourId), Access::palette (w).a6LcdActiveText);
    }

    // Matched to the headers by position, so the order must be that of Access::sectionHeaders.
    // Titles alone do not identify a header: "SYNC" stands once for the oscillators and once for
    // the LFO.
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
    // Stops the test on a mismatch, because the loop uses one index for both lists and would run
    // past the end of the shorter one.
    ASSERT_EQ (headers.size(), titles.size());
    for (size_t i = 0; i < headers.size(); ++i)
    {
        EXPECT_EQ (headers[i]->title, juce::String (titles[i]));
        // The colour is written as alpha, red, green, blue. The leading ff makes the banner fully
        // opaque.
        EXPECT_EQ (headers[i]->bannerColour, juce::Colour (0xff17457d));
        EXPECT_FALSE (headers[i]->drawOutline);
        // An empty callback: a section header starts with no click action.
        EXPECT_FALSE (headers[i]->onClick);
    }

    // This display is built but never placed in the window, as the inventory test confirms, so its
    // state can only be read from the object itself.
    const auto& wave = Access::oscSquareWaveDisplay (w);
    EXPECT_FALSE (wave.isWaveActive());
    EXPECT_EQ (wave.getPulseWidthPercent(), 50.0);
    EXPECT_EQ (wave.getLevelPercent(), 50.0);

    // The start page (EFFECTS) selects the voice level.
    EXPECT_EQ (Access::parameterHelpBanner (w).parameterName, "VOICE MIX LEVEL");
    EXPECT_EQ (Access::generationProgress (w), 0.0);
    EXPECT_EQ (Access::alertOverlay (w).getOpenAlert(), nullptr);

    const auto& library = Access::library (w);
    // Banks are indexed from 0, so these are the fourth and fifth. Going through juce::String
    // makes this a comparison of text whatever type the array holds.
    EXPECT_EQ (juce::String (library.bankIds[3]), "MIX (USER)");
    EXPECT_EQ (juce::String (library.bankIds[4]), "MIX (PRESET)");
    const auto& tags = library.programTagNames;
    // One name for each of the 24 tag buttons counted in the inventory test. Checking the first
    // and last names as well catches a shifted list.
    EXPECT_EQ (tags.size(), 24u);
    EXPECT_EQ (tags.front(), "favorite");
    EXPECT_EQ (tags.back(), "custom");

    const auto& factory = library.defaultProgramNames;
    // The first index is the bank and the second the program, both from 0. The checks reach from
    // [0][0] to [4][127], the last of 128 programs in the fifth bank.
    EXPECT_EQ (factory[0][0], "Astrology Sweep");
    // The listing's 18 characters as the synth stores them: 16, trimmed.
    EXPECT_EQ (factory[0][25], "\"Boards, Eh?");
    EXPECT_EQ (factory[4][127], "Multitimbral Mix");

    for (auto& lookAndFeel : Access::panelButtonLookAndFeels (w))
    {
        // The entries are pointers and the next lines follow them, so a null one has to end the
        // test here.
        ASSERT_NE (lookAndFeel, nullptr);
        EXPECT_TRUE (lookAndFeel->normalImage.isValid());
        EXPECT_TRUE (lookAndFeel->pressedImage.isValid());
    }
    EXPECT_TRUE (Access::imageKnobLookAndFeel (w).knobImage.isValid());
    EXPECT_TRUE (Access::imageKnobLookAndFeel (w).customRangeKnobImage.isValid());
    EXPECT_TRUE (Access::imageSliderLookAndFeel (w).thumbImage.isValid());
    // The tooltip window has no parent component, which is why the inventory test does not list it
    // among the window's children.
    EXPECT_EQ (Access::tooltipWindow (w).getParentComponent(), nullptr);

    // The effects grid shows the first effect, Large Hall, without custom
    // ranges (its first row is the CONFIG row, SEND first): every cell has a
    // value text, "--" where it has no parameter.
    for (auto& row : Access::digitalFxSliders (w))
        for (auto& slider : row)
        {
            // Holds for all 36 cells of the six-by-six grid, including those without a parameter:
            // each has a normal range but neither a custom state nor any saved context.
            EXPECT_FALSE (slider.hasCustomState());
            EXPECT_TRUE (slider.normalRange.has_value());
            EXPECT_TRUE (slider.savedContextStates.empty());
        }
    for (auto& row : Access::digitalFxValueLabels (w))
        for (auto& label : row)
            EXPECT_TRUE (label.getText().isNotEmpty());
    // Indexed by row, then column, so [0][0] is the first cell of the CONFIG row.
    EXPECT_EQ (Access::digitalFxNameLabels (w)[0][0].getText(), "SEND");
    EXPECT_EQ (Access::digitalFxValueLabels (w)[0][0].getText(), "0.00");
    // The window opens on the effects page, so the grid's first cell is placed.
    EXPECT_FALSE (Access::digitalFxCellBounds (w)[1][0].isEmpty());

    // The performance page is configured by the constructor: each group is
    // bound to its own row or NRPN.
    EXPECT_EQ (Access::tempoGroup (w).parameterId, "performance.tempo");
    EXPECT_EQ (Access::portamentoTimeGroup (w).parameterId, "performance.portamento.time");
    EXPECT_EQ (Access::lowerPortamentoTimeGroup (w).parameterId, "performance.lowerportamento.time");
    // Curve groups are identified here by their NRPN number, while the amount groups above are
    // identified by a parameter id string.
    EXPECT_EQ (Access::portamentoCurveGroup (w).nrpn, 3968);
    EXPECT_EQ (Access::wheelTopCurveGroup (w).nrpn, 3842);
    EXPECT_TRUE (Access::wheelTopCurveGroup (w).curveDisplay.onClick);
}

TEST_F (MainWindowConstruction, StepSizeTablesAreTheSharedOnes)
{
    // Labels and raw values are parallel tables: the same index must mean the same step in both.
    // Row 9, counted from 0, is the quarter note with raw value 1327.
    EXPECT_EQ (MainComponent::getA6StepSizeLabels()[9], "QUARTER NOTE");
    EXPECT_EQ (MainComponent::getA6StepSizeRawValues()[9], 1327);
    // Compares addresses, not contents. An equal copy of the table would fail, so the window
    // cannot drift away from the shared one.
    EXPECT_EQ (&MainComponent::getA6StepSizeRawValues(), &A6StepSizes::rawValues());
}

// The window's inventory, group by group: the counts its arrays fix, and every
// widget, panel and overlay hung into the window by the end of construction.
TEST_F (MainWindowConstruction, EveryGroupOfTheInventoryIsBuiltIntoTheWindow)
{
    using S = MainComponentSurface;
    // Reads the length from the array's type at compile time. The parameter is a reference and
    // tuple_size is not defined for references, hence remove_cvref_t.
    const auto count = [] (const auto& array) { return std::tuple_size_v<std::remove_cvref_t<decltype (array)>>; };
    auto& w = build();
    auto& s = Access::surface (w);

    // A named list of borrowed pointers. The window owns the widgets, and the name is there only
    // to make a failure readable.
    struct Group
    {
        const char* name;
        std::vector<juce::Component*> members;
    };
    std::vector<Group> groups;
    // Starts a group and returns its member list by reference. The next call may make the outer
    // vector reallocate and leave that reference dangling, so finish filling a group before
    // opening another. The explicit return type matters: without it the lambda would return a copy
    // and the group would stay empty.
    const auto open = [&groups] (const char* name) -> std::vector<juce::Component*>&
    { return groups.emplace_back (Group { name, {} }).members; };
    // Appends the address of each element, array after array in the order given. The arrays have
    // to live in the window's surface, since only pointers are kept.
    const auto all = [] (std::vector<juce::Component*>& into, auto&... arrays)
    { (std::for_each (arrays.begin(), arrays.end(), [&into] (auto& c) { into.push_back (&c); }), ...); };
    // Adds two members for each block, the caption and then the menu.
    const auto blocks = [] (std::vector<juce::Component*>& into, std::initializer_list<S::MenuBlock*> list)
    {
        for (auto* block : list)
            into.insert (into.end(), { &block->captionLabel, &block->menu });
    };
    // Adds three members for each block: button, caption and LED.
    const auto ledBlocks = [] (std::vector<juce::Component*>& into, std::initializer_list<S::LedButtonBlock*> list)
    {
        for (auto* block : list)
            into.insert (into.end(), { &block->button, &block->captionLabel, &block->led });
    };

    auto& midi = open ("MIDI settings popup");
    // Assigning replaces the whole list, so it has to come before the helpers append to it. The
    // same goes for the other groups below that start with an assignment.
    midi = { &s.midiScanButton, &s.midiOpenInputButton, &s.midiOpenOutputButton, &s.midiOpenControllerInputButton,
             &s.clearLogButton, &s.copyLogButton, &s.followIncomingToggle, &s.sendImmediatelyToggle,
             &s.midiInMonitorButton, &s.midiInMonitorLed, &s.midiOutMonitorButton, &s.midiOutMonitorLed,
             &s.sendAllButton, &s.midiConnectionBanner, &s.midiBehaviorBanner, &s.midiHoverInfo };
    blocks (midi, { &s.midiInput, &s.midiInputChannel, &s.midiOutput, &s.midiOutputChannel, &s.midiControllerInput,
                    &s.midiControllerChannel, &s.midiControllerMode });
    // 16 single widgets plus 7 blocks of 2 make 30. The size checks guard these lists themselves
    // against a dropped or doubled entry.
    EXPECT_EQ (midi.size(), 30u);
    // DIAGNOSTICS and its LED exist for the highlight flag, but no pane shows
    // them; nor does any show the square-wave display or the second and
    // fourth re-send buttons (the waves panels draw their own), so those stay
    // outside the window.
    for (juce::Component* unshown : std::initializer_list<juce::Component*> {
             &s.diagnosticsMonitorButton, &s.diagnosticsMonitorLed, &s.oscSquareWaveDisplay, &s.oscResendButtons[1],
             &s.oscResendButtons[3] })
        EXPECT_EQ (unshown->getParentComponent(), nullptr);

    auto& a6 = open ("A6 settings popup");
    a6 = { &s.programSyncButton, &s.bankSyncButton,    &s.systemSyncButton,  &s.a6SyncHeader, &s.a6EngineHeader,
           &s.a6GlobalHeader,    &s.a6GlobalPanelInfo, &s.a6GlobalMidiInfo, &s.a6HoverInfo };
    blocks (a6, { &s.oscEngine, &s.filterEngine });

    auto& program = open ("Program settings popup");
    blocks (program, { &s.oscSquareWidthFix, &s.envelopeTimeResponse, &s.defaultPageChoice, &s.digitalFxVisibility,
                       &s.layoutColorChoice, &s.defaultLedColorChoice, &s.programFontChoice, &s.lcdColorChoice,
                       &s.lcdScreenTypeChoice, &s.dropdownMenuColorChoice, &s.valueBoxColorChoice,
                       &s.defaultSidebarTopChoice, &s.defaultSidebarBottomChoice });
    for (auto* row : { &s.diagnosticModeSetting, &s.unsavedWarningsSetting, &s.autoSaveToolsSetting })
        program.insert (program.end(), { &row->captionLabel, &row->button });
    program.insert (program.end(), { &s.resetWarningsButton, &s.programDefaultsBanner, &s.programLookAndFeelBanner,
                                     &s.programHoverInfo });
    // 13 blocks of 2, 3 setting rows of 2 and 4 single widgets: 26 + 6 + 4 = 36.
    EXPECT_EQ (program.size(), 36u);

    auto& header = open ("Header");
    header = { &s.pitchReadoutLabel, &s.pitchReadoutValueLabel, &s.titleLabel, &s.topLogo, &s.lastNrpnLabel };
    all (header, s.pageTabButtons);
    // Checked by the compiler, so changing the number of page tabs stops the build and does not
    // wait for a test run.
    static_assert (std::tuple_size_v<decltype (S::pageTabButtons)> == 6);

    open ("Page area") = { &s.pageViewport, &s.pageContent };
    open ("Overlays of the pages") = { &s.modOverlay,         &s.envelopeTriggerOverlay, &s.envelopeRetriggerOverlay,
                                       &s.mixSettingsDismissOverlay, &s.mixSettingsOverlay, &s.sequencerOverlay,
                                       &s.trackingOverlay,    &s.croutesOverlay };

    auto& osc = open ("Oscillator pages");
    // Only re-send buttons 0 and 2 are listed, because 1 and 3 were just shown to have no parent.
    // The count below still covers all four.
    osc = { &s.osc1TuningPanel,     &s.osc2TuningPanel,     &s.osc1WavesPanel,     &s.osc2WavesPanel,
            &s.osc1EnvPitchPanel,   &s.osc2EnvPitchPanel,   &s.oscModulationHeader, &s.oscModulationPanel,
            &s.osc2ToOsc1FmHeader,  &s.osc2ToOsc1FmPanel,   &s.oscSyncHeader,      &s.oscSyncPanel,
            &s.oscResendButtons[0], &s.oscResendButtons[2] };
    EXPECT_EQ (count (s.oscResendButtons), 4u);

    auto& lfoEnvFilter = open ("LFO, envelope and filter pages");
    all (lfoEnvFilter, s.lfoTabButtons, s.envelopeTabButtons, s.envelopePresetButtons, s.sectionPresetButtons);
    lfoEnvFilter.insert (lfoEnvFilter.end(),
                         { &s.lfoWaveHeader, &s.lfoTriggerHeader, &s.lfoSyncHeader, &s.sampleHoldHeader,
                           &s.filtersHeader, &s.filter1Header, &s.filter2Header, &s.postFilterMixHeader,
                           &s.lfoWavePanel, &s.lfoTriggerPanel, &s.lfoSyncPanel, &s.lfoSampleHoldPanel,
                           &s.envelopePanel });
    // In order of insertion: LFO tabs, envelope tabs, envelope presets, section presets, headers
    // and panels, 30 in all.
    EXPECT_EQ (lfoEnvFilter.size(), 4u + 3u + 3u + 7u + 8u + 5u);

    auto& performance = open ("Performance page");
    const auto amounts = Access::getPerformanceAmountGroups (w);
    EXPECT_EQ (amounts.size(), 18u);
    for (auto* group : amounts)
        performance.insert (performance.end(), { &group->captionLabel, &group->knob, &group->slider, &group->valueLcd });
    for (auto* curve : { &s.portamentoCurveGroup, &s.wheelTopCurveGroup, &s.wheelBottomCurveGroup, &s.modWheelCurveGroup })
        performance.insert (performance.end(), { &curve->captionLabel, &curve->curveDisplay });
    blocks (performance, { &s.clockStart, &s.clockModVox, &s.polyphony, &s.keyAssign, &s.portamentoOscEnable,
                           &s.portamentoFilterEnable, &s.portamentoMode, &s.portamentoSpeed, &s.portamentoKeyboard,
                           &s.arpType, &s.arpSyncSource, &s.arpStepSize });
    ledBlocks (performance, { &s.clockMod, &s.portamentoEnable, &s.portamentoMod, &s.wheelOsc1, &s.wheelOsc2,
                              &s.arpChord, &s.arpCenter, &s.arpLatch, &s.arpRun, &s.arpMod, &s.arpTrigger });
    performance.insert (performance.end(), { &s.clockHeader, &s.keyboardHeader, &s.portamentoHeader, &s.wheelHeader,
                                             &s.arpHeader, &s.arpTriggerHeader, &s.arpTriggerPanel });
    // 18 amount groups of 4, 4 curves of 2, 12 menu blocks of 2, 11 LED blocks of 3 and 7 single
    // items: 72 + 8 + 24 + 33 + 7 = 144.
    EXPECT_EQ (performance.size(), 18u * 4u + 4u * 2u + 12u * 2u + 11u * 3u + 7u);

    auto& effects = open ("Effects page");
    effects = { &s.voiceMixHeader, &s.voiceOutputLabel, &s.voiceOutputButton, &s.voiceOutputLed,
                &s.voiceProgramOutputButton, &s.voiceProgramOutputLabel, &s.distortionHeader,
                &s.distortionRouteButton, &s.distortionRouteLabel, &s.digitalFxHeader, &s.effectsPresetButton,
                &s.wedgePreset.captionLabel, &s.wedgePreset.menu, &s.wedgePresetNoticeLabel, &s.saveFxLayoutButton,
                &s.fxParameterInfoDisplay, &s.fxConfigSendSlider, &s.fxConfigOutputSlider, &s.routingHeader,
                &s.analogRoutingDisplay, &s.digitalRoutingDisplay };
    for (auto* knob : { &s.voiceLevel, &s.voicePan, &s.distortionSend, &s.distortionOutput })
        effects.insert (effects.end(), { &knob->captionLabel, &knob->knob, &knob->slider, &knob->valueLabel });
    blocks (effects, { &s.distortionType, &s.fxCategory, &s.fxEffect, &s.fxConfigEffect });
    ledBlocks (effects, { &s.voiceMod, &s.distortionMod, &s.digitalFxMod });
    all (effects, s.voiceProgramOutputLeds, s.voiceProgramOutputLedLabels, s.distortionRouteLeds,
         s.distortionRouteLedLabels, s.digitalFxRowLabels);
    // The grids are arrays of rows, and the helper takes addresses of single widgets, so each row
    // is passed separately.
    for (size_t row = 0; row < 6; ++row)
        all (effects, s.digitalFxSliders[row], s.digitalFxValueLabels[row], s.digitalFxNameLabels[row]);
    // Backs the literal 6 in the loop above: an added row would otherwise be left out of the
    // inventory without notice. The next line fixes the width of a row in the same way.
    static_assert (std::tuple_size_v<decltype (S::digitalFxSliders)> == 6);
    static_assert (std::tuple_size_v<decltype (S::digitalFxSliders)::value_type> == 6);

    auto& filterExtras = open ("Filter page extras");
    filterExtras = { &s.filter2Input.captionLabel, &s.filter2Input.menu, &s.filterBypassButton, &s.filterBypassLed,
                     &s.filterBypassLabel, &s.filterFeedbackLabel, &s.filterFeedbackButton, &s.filterFeedbackLed,
                     &s.bpInvertLabel, &s.bpInvertButton, &s.bpInvertLed, &s.noiseExtSource.captionLabel,
                     &s.noiseExtSource.menu };
    all (filterExtras, s.filterModButtons, s.filterModLabels, s.filterModLeds);
    EXPECT_EQ (count (s.filterModButtons), 6u);

    auto& sidebar = open ("Sidebar, log, details and help");
    sidebar = { &s.monitorCaptionLabel, &s.logPane, &s.sidebarTopToolBox, &s.sidebarBottomToolBox,
                &s.parameterDetailsDisplay, &s.parameterHelpDisplay, &s.parameterHelpExpandButton,
                &s.parameterHelpDismissOverlay, &s.parameterHelpBanner, &s.parameterHelpDetailsDisplay,
                &s.parameterHelpIllustration, &s.parameterHelpCloseButton, &s.creditsDismissOverlay, &s.creditsPanel,
                &s.midiControlTargetDisplay, &s.midiControlLearnButton, &s.midiControlClearButton,
                &s.midiControlLearnLed, &s.midiControlNrpnDisplay };
    all (sidebar, s.parameterInfoLabels, s.midiControlCaptionLabels, s.midiControlBoxes);
    EXPECT_EQ (count (s.parameterInfoLabels), 7u);
    EXPECT_EQ (count (s.midiControlBoxes), 4u);

    auto& tools = open ("Sidebar tools");
    tools = { &s.morphKnob, &s.notesEditor, &s.macroAssignModeButton, &s.macroAssignLed, &s.macroClearButton,
              &s.macroInfoDisplay };
    all (tools, s.morphLabels, s.morphSlotDisplays, s.morphSlotButtons, s.notesScopeButtons, s.macroKnobs,
         s.macroLabels);
    // 6 single widgets, then the six arrays in the order they were passed: 42 members.
    EXPECT_EQ (tools.size(), 6u + 8u + 4u + 4u + 4u + 8u + 8u);

    auto& bottom = open ("Bottom bar");
    bottom = { &s.patchNameDisplay, &s.bankBadge,         &s.bankNameDisplay,    &s.bankLeftButton,
               &s.bankRightButton,  &s.programDownButton, &s.programUpButton,    &s.programGroupBadge,
               &s.programNumberBadge, &s.numberEntryBadge, &s.numberDisplay,     &s.mixCaptionLabel,
               &s.mixButton,        &s.bottomExpandButton, &s.mixSettingsButton, &s.croutesButton,
               &s.sequencerButton,  &s.trackingButton,    &s.clearKnobsButton,   &s.programLed,
               &s.programLedLabel,  &s.mixLed,            &s.mixLedLabel };
    all (bottom, s.programGroupButtons, s.programGroupLabels, s.programDigitButtons, s.programDigitLabels);
    EXPECT_EQ (count (s.programGroupButtons), 13u);
    EXPECT_EQ (count (s.programDigitButtons), 10u);

    auto& menus = open ("Top-bar menus and their popups");
    menus = { &s.layoutModeButton,         &s.generationInfoDisplay,      &s.librarianInfoDisplay,
              &s.librarianHeaderDisplay,   &s.generationRangeSlider,      &s.generationStatusLabel,
              &s.generationProgressBar,    &s.topBarDismissOverlay,       &s.bottomBarDismissOverlay,
              &s.topBarExpansionPanel,     &s.bottomBarExpansionPanel };
    all (menus, s.topBarMenuButtons, s.librarianSectionBanners, s.librarianActionButtons, s.generationCategoryButtons);
    EXPECT_EQ (count (s.topBarMenuButtons), 5u);
    EXPECT_EQ (count (s.librarianSectionBanners), 5u);
    EXPECT_EQ (count (s.librarianActionButtons), 11u);
    EXPECT_EQ (count (s.generationCategoryButtons), 12u);

    open ("Progress overlays") = { &s.syncProgressOverlay, &s.bankTransferProgressOverlay,
                                   &s.wedgeTransferProgressOverlay, &s.effectReadbackProgressOverlay };
    // The five owned slots are empty until something is shown.
    EXPECT_EQ (Access::alertOverlay (w).getOpenAlert(), nullptr);
    // The list holds pointers to the slots, so *slot is the slot itself. An empty slot has no
    // component to look for in the window, which is why these are checked here and not placed in a
    // group.
    for (auto* slot : { &s.effectsUserPresetOverlay, &s.envelopeUserPresetOverlay, &s.sectionUserPresetOverlay })
        EXPECT_EQ (*slot, nullptr);
    EXPECT_EQ (s.programRenameOverlay, nullptr);

    open ("Layout editing") = { &s.layoutEditOverlay, &s.layoutEditPanel, &s.layoutAttributesPanel,
                                &s.parameterPropertiesPanel };

    auto& selection = open ("Program selection popup");
    selection = { &s.tagsHeader,   &s.editTagsButton,  &s.editTagsLabel,    &s.editTagsLed,
                  &s.tagNameEditor, &s.tagNameLabel,   &s.clearAllTagsBadge, &s.programNameLabel,
                  &s.programNameEditor, &s.bankNameLabel, &s.bankNameEditor };
    all (selection, s.programSlotButtons, s.tagButtons);
    // One button for each of a bank's 128 programs. The number matches the last index, 127, read
    // from the factory names.
    EXPECT_EQ (count (s.programSlotButtons), 128u);
    EXPECT_EQ (count (s.tagButtons), 24u);

    EXPECT_EQ (count (s.panelButtonLookAndFeels), 5u);
    // Ties the number of controls to the parameter table's own count, so a table entry without a
    // control, or the reverse, shows up here.
    EXPECT_EQ (Access::parameterControls (w).size(), a6ParameterCount);

    // Runs last, when the groups are complete. isParentOf accepts any depth, so widgets inside
    // popups and panels count as well. Failures do not stop the loop, so one run reports every
    // stray widget. The number is the position in the list: in the MIDI group the single widgets
    // take 0 to 15, so member 16 is the caption of midiInput.
    for (const auto& group : groups)
        for (size_t i = 0; i < group.members.size(); ++i)
            EXPECT_TRUE (w.isParentOf (group.members[i])) << group.name << ", member " << i;
}
