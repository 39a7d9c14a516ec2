/*
 * Drives the main window through its test access class and checks what the parameter details and
 * parameter help panes show once something is selected. The window is built first, then a knob
 * press, a committed raw value, an incoming message or a direct call of an update function makes
 * the selection, and the tests compare selected ids, pane texts and the state of the mod overlay,
 * morph slots and macros. Expected details text comes from the A6ParameterDetails builders with
 * the window's own context, so those comparisons check which parameter, value and context reach
 * the builder rather than the wording. State written straight into a member is followed by an
 * explicit update or refresh call before the text is read.
 */
#include "MainComponentTestAccess.h"
#include "MainWindowFixture.h"
#include "MouseEvents.h"
#include "WindowSnapshots.h"

#include "data/control/A6MidiControlTargets.h"
#include "data/help/A6ParameterHelpPage.h"

#include <gtest/gtest.h>

namespace
{
using Access = MainComponentTestAccess;
using Source = A6ParameterDetails::ParameterDetailsControlSource;

// A help record with details for the bass boost of the large hall, so the
// expanded view has something to show whatever the prose says.
const ParameterHelpContent bassBoostHelp { "effects.digital.large_hall.1.boost", "Bass Boost",
                                           "Lifts the low end of the reverb.", "Raise it for a warmer hall.",
                                           "The boost raises a low shelf of the reverb tail below the bass "
                                           "frequency, so a hall sounds fuller without muddying the dry signal." };

// The helpers dereference the fixture's window, so build() or buildWithSidebar() has to run before
// any of them.
struct DetailsSidebar : MainWindowFixture
{
    ParameterControl& control (const char* id)
    {
        // The id has to name an existing control, since the result is dereferenced below.
        // ASSERT_NE isn't available in a function that returns a value, so EXPECT_NE records the
        // failure and prints the id.
        auto* found = Access::findControlById (*window, id);
        EXPECT_NE (found, nullptr) << id;
        return *found;
    }

    // A left click on the control's knob, as the user touches it.
    void clickKnob (const char* id)
    {
        // The handler is called directly with an event made for the knob, so its work is done on
        // return and no pump() is needed. It is a press alone, with no drag or release after it.
        auto& c = control (id);
        c.mouseDown (pressOn (c.knob, juce::ModifierKeys::leftButtonModifier));
    }

    juce::String detailsText() { return Access::parameterDetailsDisplay (*window).getText(); }
    juce::String helpText() { return Access::parameterHelpDisplay (*window).getText(); }

    // The details text the data layer gives with the window's state.
    juce::String expectedDetails (const char* id)
    {
        // Value and context are read at the time of the call, so call this after the change under
        // test. The window's own context goes into the expected text, so a wrong control source
        // there wouldn't show in a comparison with it; the tests therefore also look for literal
        // lines such as "CURRENT CONTROL: EDITOR".
        auto& c = control (id);
        return A6ParameterDetails::buildParameterDetailsText (c.info, c.getCurrentRaw(),
                                                              Access::getParameterDetailsContext (*window));
    }

    // The window with the frame's children, PARAMETER DETAILS in the top pane
    // and PARAMETER HELP in the bottom one, laid out at its design size.
    MainComponent& buildWithSidebar()
    {
        auto& w = build();
        // Selecting without a notification runs no change handler, so the resized() below is what
        // lays the window out for the two chosen tools.
        Access::sidebarTopToolBox (w).setSelectedId (1, juce::dontSendNotification);
        Access::sidebarBottomToolBox (w).setSelectedId (6, juce::dontSendNotification);
        w.resized();
        return w;
    }

    static void writePicture (juce::Component& component, const juce::String& name)
    {
        writeWindowSnapshot (component, "details-sidebar", name);
    }
};
} // namespace

TEST_F (DetailsSidebar, StartsOnTheTempoDefault)
{
    // PERFORMANCE as the start page selects the tempo.
    {
        // The page choice has to be on disk before build(), because the start reads it. The block
        // ends the PropertiesFile before the window exists, and a failed save stops the test
        // instead of letting it judge some other start page.
        juce::PropertiesFile::Options options;
        options.storageFormat = juce::PropertiesFile::storeAsXML;
        juce::PropertiesFile settings (folders.orvaneConfigFolder().getChildFile ("Orvane.settings"), options);
        settings.setValue ("defaultPage", 6);
        ASSERT_TRUE (settings.save());
    }
    auto& w = build();
    // The start selects it as a touch would, with its help page.
    EXPECT_EQ (Access::selectedParameterId (w), "performance.tempo");
    EXPECT_TRUE (helpText().startsWith ("PARAMETER NAME:\nTEMPO\n\nDESCRIPTION:\n")) << helpText();
    EXPECT_TRUE (helpText().contains ("Sets the tempo of the program clock.")) << helpText();
    EXPECT_EQ (Access::parameterHelpBanner (w).parameterName, "TEMPO");
    EXPECT_EQ (Access::parameterHelpExpandButton (w).getButtonText(), "EXPAND");
    // The help display is a direct child of the window, not nested in another component.
    EXPECT_EQ (Access::parameterHelpDisplay (w).getParentComponent(), &w);

    // All twelve diagrams decode, each white one the size of its plain one.
    const auto& diagrams = Access::parameterHelpDiagrams (w);
    // Pictures come in pairs, plain at the even index and white at the odd one after it. Clearing
    // the lowest bit finds the plain one: 5 is compared with 4, while 4 is compared with itself.
    // Validity is asserted first because two images that failed to load would both have empty
    // bounds and pass the size check.
    for (size_t i = 0; i < diagrams.size(); ++i)
    {
        ASSERT_TRUE (diagrams[i].isValid()) << i;
        EXPECT_EQ (diagrams[i].getBounds(), diagrams[i & ~size_t (1)].getBounds()) << i;
    }
    // Fixed sizes for three of the plain drawings tie them to their index; the loop above has
    // already tied each white one to its partner.
    EXPECT_EQ (diagrams[0].getBounds(), juce::Rectangle<int> (1222, 548));
    EXPECT_EQ (diagrams[4].getBounds(), juce::Rectangle<int> (1400, 548));
    EXPECT_EQ (diagrams[10].getBounds(), juce::Rectangle<int> (894, 533));
}

TEST_F (DetailsSidebar, TouchingTheFilterFrequencyShowsItsDetailsAndHelp)
{
    auto& w = buildWithSidebar();
    ASSERT_TRUE (Access::parameterDetailsDisplay (w).isVisible());
    ASSERT_TRUE (Access::parameterHelpDisplay (w).isVisible());
    clickKnob ("filter1.frequency");

    // One press moves the parameter, the help page and the MIDI control target to the same id.
    // They are separate pieces of state and can part, as the macro and interface value tests show.
    EXPECT_EQ (Access::selectedParameterId (w), "filter1.frequency");
    EXPECT_EQ (Access::selectedHelpId (w), "filter1.frequency");
    EXPECT_EQ (Access::selectedMidiControlTargetId (w), "filter1.frequency");
    EXPECT_EQ (Access::selectedParameterControlSource (w), Source::app);
    EXPECT_EQ (Access::selectedParameterDisplayName (w),
               A6ParameterDetails::getParameterDetailsDisplayName (control ("filter1.frequency").info));
    EXPECT_EQ (detailsText(), expectedDetails ("filter1.frequency"));
    EXPECT_TRUE (detailsText().startsWith ("NAME:\n"));
    EXPECT_TRUE (detailsText().contains ("CURRENT CONTROL: EDITOR"));
    EXPECT_TRUE (helpText().startsWith ("PARAMETER NAME:\nF1 FREQUENCY\n\nDESCRIPTION:\n")) << helpText();
    EXPECT_EQ (Access::lastHelpId (w), "filter1.frequency");
    EXPECT_EQ (Access::captureCurrentParameterLabel (w).getText(),
               "Editing: Frequency / filter1.frequency / raw "
                   + juce::String (control ("filter1.frequency").getCurrentRaw()));

    writePicture (Access::parameterDetailsDisplay (w), "filter1-frequency-details");
    writePicture (Access::parameterHelpDisplay (w), "filter1-frequency-help");
    writePicture (w, "filter1-frequency-window");

    // A changed value shows at once.
    control ("filter1.frequency").commitRawValue (1234);
    EXPECT_EQ (detailsText(), expectedDetails ("filter1.frequency"));
    EXPECT_TRUE (detailsText().contains ("RAW VALUE: 1234"));
}

TEST_F (DetailsSidebar, MacroChangeReplacesTheDetailsButKeepsTheTarget)
{
    auto& w = build();
    clickKnob ("filter1.frequency");
    {
        // The setter holds the flag at true for this block and restores it at the end, so the
        // commit has to happen inside. The checks run after the flag is back, which means the
        // macro source must have been stored with the selection and not read from the flag later.
        const juce::ScopedValueSetter<bool> macro (Access::applyingMacro (w), true);
        control ("osc1.cents").commitRawValue (3000);
    }
    EXPECT_EQ (Access::selectedParameterId (w), "osc1.cents");
    EXPECT_EQ (Access::selectedMidiControlTargetId (w), "filter1.frequency");
    EXPECT_EQ (Access::selectedParameterControlSource (w), Source::macro);
    EXPECT_EQ (detailsText(), expectedDetails ("osc1.cents"));
    EXPECT_TRUE (detailsText().contains ("CURRENT CONTROL: MACRO"));
}

TEST_F (DetailsSidebar, InterfaceValuesTakeTheirTargetAndKeepModValuesInTheOverlay)
{
    auto& w = build();
    auto& overlay = Access::modOverlay (w);
    Access::toggleModOverlay (w, "OSC1 MOD1", ModOverlayPanel::TabSet::oscillatorMods);
    ASSERT_TRUE (overlay.isVisible());
    EXPECT_EQ (Access::selectedHelpId (w), "osc1_mod1");

    // A mod value has no parameter id, so it passes its target explicitly, with -1 as the number.
    // The overlay stays open and keeps its own help page, and the selected parameter id is empty.
    const auto modTarget =
        A6MidiControlTargets::getMidiControlModTargetId ("OSC1 MOD1", A6ModRouting::ControlField::level);
    Access::updateInterfaceParameterInfo (w, "OSC1 MOD1 LEVEL", -1, 3000, 0, 4095, juce::String(), modTarget, true);
    EXPECT_TRUE (overlay.isVisible());
    EXPECT_EQ (Access::selectedMidiControlTargetId (w), modTarget);
    EXPECT_EQ (Access::selectedHelpId (w), "osc1_mod1");
    EXPECT_TRUE (Access::selectedParameterId (w).isEmpty());

    // With an empty target and a number given, the target is formed from the number: 3072 becomes
    // "__interface:3072". This value doesn't belong to the mod overlay, so showing it closes the
    // overlay.
    Access::updateInterfaceParameterInfo (w, "VOICE MIX LEVEL", 3072, 2048, 0, 4095, juce::String(), juce::String(),
                                          true);
    EXPECT_FALSE (overlay.isVisible());
    EXPECT_EQ (Access::selectedMidiControlTargetId (w), "__interface:3072");
    EXPECT_EQ (Access::selectedHelpId (w), "effects.voiceLevel");
    EXPECT_EQ (detailsText(), A6ParameterDetails::buildInterfaceParameterDetailsText (
                                  "VOICE MIX LEVEL", 3072, 2048, 0, 4095, {}, Access::getParameterDetailsContext (w)));

    // A name no rule knows is its own help id; an unknown target is none.
    Access::updateInterfaceParameterInfo (w, "SOMETHING NEW", -1, 1, 0, 1, juce::String(), "__interface:1", true);
    EXPECT_EQ (Access::selectedHelpId (w), "SOMETHING NEW");
    EXPECT_TRUE (Access::selectedMidiControlTargetId (w).isEmpty());
}

TEST_F (DetailsSidebar, DiagnosticModeRebuildsInterfaceDetailsThroughTheTarget)
{
    auto& w = build();
    clickKnob ("filter1.frequency");
    // The effects page's level holds raw 2048; its target is rebuilt from
    // the page, with the text the page shows.
    Access::voiceLevel (w).knob.setHeldRaw (2048);
    Access::updateInterfaceParameterInfo (w, "VOICE MIX LEVEL", 3072, 2048, 0, 4095, juce::String(), juce::String(),
                                          true);
    const auto normal = detailsText();

    Access::diagnosticMode (w) = true;
    Access::refreshParameterDetailsDisplayForCurrentMode (w);
    const auto diagnostic = detailsText();
    EXPECT_NE (diagnostic, normal);
    // The first call passed no display text, while the rebuilt one carries "50.0": raw 2048 lies
    // 50.0 percent of the way from 0 to 4095.
    EXPECT_EQ (diagnostic, A6ParameterDetails::buildInterfaceParameterDetailsText (
                               "VOICE MIX LEVEL", 3072, 2048, 0, 4095, "50.0", Access::getParameterDetailsContext (w)));
    // The filter frequency was clicked before the interface value, so the refresh must not fall
    // back to that older selection.
    EXPECT_FALSE (diagnostic.contains ("FILTER"));

    // A table parameter rebuilds from its control's current value.
    clickKnob ("filter1.frequency");
    // 77 is set after the click, with no selecting call in between, so the refresh has to read the
    // control itself to show it.
    control ("filter1.frequency").setCurrentRawSilently (77);
    Access::diagnosticMode (w) = false;
    Access::refreshParameterDetailsDisplayForCurrentMode (w);
    EXPECT_EQ (detailsText(), expectedDetails ("filter1.frequency"));
    EXPECT_TRUE (detailsText().contains ("RAW VALUE: 77"));
}

TEST_F (DetailsSidebar, ModSetReadsTheRoutingTheModOverlayKeeps)
{
    auto& w = build();
    clickKnob ("osc1.semitone");
    EXPECT_TRUE (detailsText().contains ("MOD SET: NONE")) << detailsText();

    // OSC1 MOD1 switched on towards the pitch, driven by LFO 1, as a received
    // program or mod message writes it; the refresh after it reads it.
    auto& overlay = Access::modOverlay (w);
    // The same index serves tabSettings and tabEnabled. Source category 3 with type 1 reads back
    // as LFO 1.
    const auto tab = (size_t) A6ModRouting::getTabIndex ("OSC1 MOD1");
    overlay.tabSettings[tab].sourceCategory = 3;
    overlay.tabSettings[tab].sourceType = 1;
    overlay.tabSettings[tab].destination = 1;
    overlay.tabEnabled[tab] = true;
    // The fields above are plain writes into the overlay, so the details text has to be rebuilt
    // explicitly.
    Access::refreshParameterDetailsDisplayForCurrentMode (w);
    // The newline in the expected text makes the line end right after the source, so a longer name
    // such as "LFO 10" wouldn't match.
    EXPECT_TRUE (detailsText().contains ("MOD SET: OSC1 MOD1 BY LFO 1\n")) << detailsText();

    // Only the switch is cleared; source and destination stay set. A tab that is off doesn't
    // count, whatever its routing says.
    overlay.tabEnabled[tab] = false;
    Access::refreshParameterDetailsDisplayForCurrentMode (w);
    EXPECT_TRUE (detailsText().contains ("MOD SET: NONE")) << detailsText();
}

TEST_F (DetailsSidebar, ModSetFollowsTheSynthsModMessages)
{
    auto& w = build();
    clickKnob ("osc1.semitone");
    auto& overlay = Access::modOverlay (w);
    const auto tab = (size_t) A6ModRouting::getTabIndex ("OSC1 MOD1");
    // The routing is prepared but the tab is not switched on here. No refresh is called in this
    // test, so the text can follow only if handling each message rebuilds it.
    overlay.tabSettings[tab].sourceCategory = 3;
    overlay.tabSettings[tab].sourceType = 1;
    overlay.tabSettings[tab].destination = 1;

    // The synth switches the tab on (its tab NRPN), then picks LFO 2 as the
    // source (a field NRPN), then switches it off.
    ASSERT_TRUE (Access::applyIncomingModNrpn (w, 1958, 1));
    EXPECT_TRUE (detailsText().contains ("MOD SET: OSC1 MOD1 BY LFO 1\n")) << detailsText();
    const auto spec = A6MidiControlTargets::getModNrpnSpecForTabName ("OSC1 MOD1");
    // The raw value for LFO 2 comes from the routing code, so the test doesn't repeat its
    // encoding. Both results are optional and are asserted before they are dereferenced.
    const auto lfo2 = A6ModRouting::getModSourceRawValue ("OSC1 MOD1", 3, 2);
    ASSERT_TRUE (spec.has_value() && lfo2.has_value());
    ASSERT_TRUE (Access::applyIncomingModNrpn (w, spec->sourceNrpn, *lfo2));
    EXPECT_TRUE (detailsText().contains ("MOD SET: OSC1 MOD1 BY LFO 2\n")) << detailsText();
    ASSERT_TRUE (Access::applyIncomingModNrpn (w, 1958, 0));
    EXPECT_TRUE (detailsText().contains ("MOD SET: NONE")) << detailsText();
}

TEST_F (DetailsSidebar, WaitingMorphSlotTakesAContinuousParameter)
{
    auto& w = build();
    Access::setLogEnabled (w, true);
    // These fields together leave the first slot waiting for a parameter. The index counts from 0,
    // while the log counts from 1 and calls it slot 1.
    auto& morph = Access::morphState (w);
    morph.assignMode = true;
    morph.waiting = true;
    morph.selectedSlotIndex = 0;

    // A switch is refused; its details still show.
    const A6ParameterInfo* toggle = nullptr;
    // Takes the first control that isn't continuous and has an NRPN, whichever that is, so the
    // test isn't bound to one switch. The pointer refers into the control's own info and is good
    // as long as the window keeps its controls.
    for (auto& c : Access::parameterControls (w))
        if (c->info.kind != static_cast<int> (A6ParameterKind::continuous) && c->info.nrpn >= 0)
        {
            toggle = &c->info;
            break;
        }
    ASSERT_NE (toggle, nullptr);
    control (toggle->id).commitRawValue (toggle->onRaw);
    EXPECT_TRUE (Access::logPane (w).getText().contains ("Morph assignment requires a continuous parameter.\n"));
    // A refusal doesn't use up the wait: the slot is still open for the next parameter.
    EXPECT_TRUE (morph.hasWaitingSlot());
    EXPECT_EQ (Access::selectedParameterId (w), toggle->id);

    // A value from the synth assigns nothing.
    {
        const auto& info = control ("filter1.frequency").info;
        // This is the same continuous parameter that the click below assigns, so the control
        // source alone makes the difference between the two outcomes.
        Access::updateSelectedParameterInfo (w, info, 100, Source::a6Midi, true);
        EXPECT_TRUE (morph.hasWaitingSlot());
    }

    clickKnob ("filter1.frequency");
    EXPECT_TRUE (Access::logPane (w).getText().contains ("Assigned MORPH slot 1 to Frequency (low 0, high 4095).\n"));
    // Taking a parameter ends the wait but leaves assign mode on. The slot starts out with the
    // parameter's full range as its low and high ends.
    EXPECT_FALSE (morph.waiting);
    EXPECT_TRUE (morph.assignMode);
    EXPECT_TRUE (morph.slots[0].isParameterSlotOf ("filter1.frequency"));
    EXPECT_EQ (morph.slots[0].lowRaw, 0);
    EXPECT_EQ (morph.slots[0].highRaw, 4095);
    // The morph knob at its start (50) drives the parameter to the middle of its range.
    EXPECT_EQ (control ("filter1.frequency").getCurrentRaw(), 2048);
}

TEST_F (DetailsSidebar, WaitingMacroTakesTheTouchedParameter)
{
    auto& w = build();
    // Assign mode is on before the macro is selected, so the next touched parameter goes to that
    // macro. The index counts from 0.
    Access::macroAssignMode (w) = true;
    Access::selectMacroControl (w, 2);
    auto& knob = Access::macroKnobs (w)[2];
    // The value is in place before the click, so the assignment itself has to bring it to the
    // macro knob: 4095 of 4095 gives 100.0.
    control ("filter1.frequency").setCurrentRawSilently (4095);
    clickKnob ("filter1.frequency");
    EXPECT_EQ (Access::macroTargetIds (w)[2], "filter1.frequency");
    EXPECT_FALSE (Access::macroState (w).macroWaitingForAssignment);
    // The wait is over, but the macro stays selected.
    EXPECT_EQ (Access::macroState (w).selectedMacroIndex, 2);
    EXPECT_EQ (Access::macroInfoDisplay (w).getText(), "PARAMETER ASSIGNED.");
    EXPECT_DOUBLE_EQ (knob.getValue(), 100.0);

    // Its mirror follows every later change.
    control ("filter1.frequency").commitRawValue (0);
    EXPECT_DOUBLE_EQ (knob.getValue(), 0.0);
}

TEST_F (DetailsSidebar, ExpandedHelpShowsTheBassBoostDiagram)
{
    auto& w = buildWithSidebar();
    // The lookup answers the one id with the record above and passes the others to the real help
    // table. The record lives at namespace scope, so the pointer handed out stays valid for the
    // whole test.
    Access::parameterHelpLookup (w) = [] (const juce::String& id) -> const ParameterHelpContent*
    { return id == bassBoostHelp.id ? &bassBoostHelp : ParameterHelp::findParameterHelpContent (id); };

    // The effects page selects a grid cell by its help id.
    Access::selectedHelpId (w) = bassBoostHelp.id;
    Access::updateParameterHelpText (w);
    auto& expand = Access::parameterHelpExpandButton (w);
    // A disabled button ignores a triggered click, so this is asserted first.
    ASSERT_TRUE (expand.isEnabled());
    // triggerClick() only posts a message; pump() runs the message loop so that the click is
    // handled before the checks.
    expand.triggerClick();
    pump (50);

    EXPECT_TRUE (Access::helpExpanded (w));
    EXPECT_EQ (Access::expandedHelpId (w), bassBoostHelp.id);
    EXPECT_EQ (Access::parameterHelpBanner (w).parameterName, "BASS BOOST");
    EXPECT_EQ (Access::parameterHelpDetailsDisplay (w).getText(), "DETAILS:\n" + juce::String (bassBoostHelp.details));
    const auto& diagrams = Access::parameterHelpDiagrams (w);
    // Comparing juce::Image objects tests whether they share the same pixel data, not whether they
    // look alike, so this proves that the very picture at index 0 is in use.
    EXPECT_EQ (Access::currentHelpIllustration (w), diagrams[0]);
    EXPECT_EQ (Access::parameterHelpIllustration (w).getImage(), diagrams[0]);
    for (auto* part : std::initializer_list<juce::Component*> {
             &Access::parameterHelpDismissOverlay (w), &Access::parameterHelpBanner (w),
             &Access::parameterHelpDetailsDisplay (w), &Access::parameterHelpIllustration (w),
             &Access::parameterHelpCloseButton (w) })
    {
        EXPECT_TRUE (part->isVisible());
        EXPECT_FALSE (part->getBounds().isEmpty());
    }
    writePicture (w, "expanded-help-bass-boost");

    // The dark LCD colours take the white drawing.
    auto& lcd = Access::lcdColorChoice (w).menu;
    // The menu may not hold all three ids here, and a ComboBox reports 0 as its selected id when
    // the chosen one has no item, so missing entries are added first.
    for (int id = 1; id <= 3; ++id)
        if (lcd.indexOfItemId (id) < 0)
            lcd.addItem ("LCD " + juce::String (id), id);
    lcd.setSelectedId (2, juce::dontSendNotification);
    // Colour choice 2 turns index 0 into its white partner at index 1. The choice is then set back
    // to 1, so the rest of the test runs with the plain drawing.
    EXPECT_EQ (Access::getParameterHelpIllustrationImage (w, bassBoostHelp.id), diagrams[1]);
    lcd.setSelectedId (1, juce::dontSendNotification);

    // A selection without details closes the view.
    Access::selectedHelpId (w) = "osc1.cents";
    Access::parameterHelpLookup (w) = [] (const juce::String& id) -> const ParameterHelpContent*
    {
        // Static, because the lambda returns its address and the window uses the record after the
        // call. This lookup knows two ids and answers null for the others, without asking the real
        // table.
        static const ParameterHelpContent plain { "osc1.cents", "Cents", "Fine tuning.", "Small moves.", "" };
        return id == bassBoostHelp.id ? &bassBoostHelp : id == plain.id ? &plain : nullptr;
    };
    Access::updateParameterHelpText (w);
    EXPECT_FALSE (Access::helpExpanded (w));

    // Back to the boost and expanded again; the dismiss overlay closes it.
    Access::selectedHelpId (w) = bassBoostHelp.id;
    Access::updateParameterHelpText (w);
    expand.triggerClick();
    pump (50);
    ASSERT_TRUE (Access::helpExpanded (w));
    auto& dismiss = Access::parameterHelpDismissOverlay (w);
    // The overlay's handler is called directly, so the view is closed on return, unlike the posted
    // click of the expand button.
    dismiss.mouseDown (pressOn (dismiss, juce::ModifierKeys::leftButtonModifier));
    EXPECT_FALSE (Access::helpExpanded (w));
    EXPECT_FALSE (Access::parameterHelpBanner (w).isVisible());
    EXPECT_FALSE (Access::parameterHelpIllustration (w).isVisible());
    EXPECT_TRUE (Access::expandedHelpId (w).isEmpty());
    // Collapsing leaves the page as it was.
    EXPECT_EQ (Access::parameterHelpBanner (w).parameterName, "BASS BOOST");
}

TEST_F (DetailsSidebar, WedgePresetPageExpandsOnlyWithADescription)
{
    auto& w = build();
    // The name alone leads to the page, as neither a number nor a target is given. No preset has
    // been chosen yet, so the page has its general title and can't be expanded.
    Access::updateInterfaceParameterInfo (w, "WEDGE PRESET", -1, 0, 0, 227, juce::String(), juce::String(), true);
    EXPECT_EQ (Access::selectedHelpId (w), "effects.wedgePreset");
    EXPECT_EQ (Access::parameterHelpBanner (w).parameterName, "WEDGE PRESET");
    EXPECT_FALSE (Access::parameterHelpExpandButton (w).isEnabled());

    // Another write through a reference, so the help text has to be updated by hand. The banner
    // then begins with the index padded to three digits, 5 becoming "005 ".
    Access::currentWedgePresetIndex (w) = 5;
    Access::updateParameterHelpText (w);
    EXPECT_TRUE (Access::parameterHelpBanner (w).parameterName.startsWith ("005 "));
    ASSERT_TRUE (Access::parameterHelpExpandButton (w).isEnabled());
    Access::parameterHelpExpandButton (w).triggerClick();
    pump (50);
    EXPECT_TRUE (Access::helpExpanded (w));
    // The close button is a further way out of the expanded view beside the dismiss overlay; its
    // click is posted too, so the loop has to run before the check.
    Access::parameterHelpCloseButton (w).triggerClick();
    pump (50);
    EXPECT_FALSE (Access::helpExpanded (w));
}
