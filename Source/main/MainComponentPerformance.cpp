/*
 * Builds the page's controls, wires them to outgoing edits and brings them back in line with
 * stored state. Configuration runs once as a setup pass: groups are added hidden to pageContent,
 * menus are filled, callbacks are attached, and the switches are then drawn from the stored flags.
 * After that there are two opposite paths. A user gesture changes the control or flag, then
 * reaches either a ParameterControl or sendInterfaceNrpn. A refresh reads the controls and flags
 * and sets the widgets without notification, with updatingPerformanceControls raised around the
 * amount groups so that nothing shown there returns as an edit.
 */
#include "main/MainComponent.h"

#include "data/params/A6ParameterDetails.h"
#include "data/params/A6PerformanceRules.h"

// The PERFORMANCE page: purpose-made groups instead of parameter controls.
// An amount group edits its table parameter through that parameter's control,
// so a knob turn takes the whole road of an edit; the menus, switches, curve
// pickers and the arpeggiator trigger are interface settings of the synth and
// leave as interface NRPNs. The refreshes copy stored values onto the page and
// never send.

namespace PerformanceRules = A6PerformanceRules;

namespace
{
// Applied to dependants of a switch that is off; they stay visible but dimmed.
constexpr float performanceDisabledAlpha = 0.42f;
// This key and the next index panelButtonLookAndFeels, so they must keep matching the order in
// which those looks are stored.
constexpr auto triggerFreeRunKey = 2; // small dark grey
constexpr auto performanceSwitchKey = 3; // small black

// The disabled look: alpha and the component told only when they change.
void setPerformanceEnabled (juce::Component& component, bool enabled)
{
    if (component.isEnabled() != enabled)
        component.setEnabled (enabled);
    // The framework keeps alpha in 8 bits: compare in those.
    const auto alpha = enabled ? 1.0f : performanceDisabledAlpha;
    // For the disabled look, 0.42 * 255 = 107.1 is kept as 107, and getAlpha then returns about
    // 0.4196. Compared as floats the two would differ on each refresh; rounded, both give 107 and
    // the call is skipped.
    if (juce::roundToInt (component.getAlpha() * 255.0f) != juce::roundToInt (alpha * 255.0f))
        component.setAlpha (alpha);
}

// Serves both as the tail of a switch's label and as its value text, so the two cannot disagree.
juce::String onOffText (bool on)
{
    return on ? "ON" : "OFF";
}
} // namespace

//==============================================================================
void MainComponent::configurePerformanceTextLabel (juce::Label& label, const juce::String& text)
{
    label.setText (text, juce::dontSendNotification);
    label.setColour (juce::Label::textColourId, juce::Colour (0xff151515));
    label.setFont (juce::Font (12.5f, juce::Font::bold));
    label.setJustificationType (juce::Justification::centred);
    // The setup methods leave their parts hidden; showing them is a separate step that this setup
    // does not take.
    label.setVisible (false);
}

// Sets up one knob, slider and readout as three views of a single parameter. The callbacks hold
// the group by reference, so it has to be a long-lived member and must not be moved afterwards.
void MainComponent::configurePerformanceAmountGroup (PerformanceAmountGroup& group, const juce::String& parameterId,
                                                     const juce::String& caption)
{
    group.parameterId = parameterId;
    for (auto* part : std::initializer_list<juce::Component*> { &group.captionLabel, &group.knob, &group.slider,
                                                                &group.valueLcd })
        pageContent.addChildComponent (part);
    configurePerformanceTextLabel (group.captionLabel, caption);

    // These values stand only when the id is not in the parameter table; otherwise the row
    // replaces all three.
    double minimum = 0.0, maximum = 100.0, interval = 1.0;
    if (const auto index = findA6ParameterIndexById (parameterId.toRawUTF8()); index >= 0)
    {
        const auto& row = a6Parameters[(size_t) index];
        minimum = row.displayMin;
        maximum = row.displayMax;
        interval = row.displayStep;
    }
    // BOTTOM RANGE runs from 0 down to -48: the sliders take it lower end
    // first, as a parameter control does; the value still maps through the
    // control, so display 0 stays raw 0.
    if (minimum > maximum)
        std::swap (minimum, maximum);
    // Written as a negated test so that zero, negative and NaN steps all end up as 0, which JUCE
    // takes as a continuous range without snapping.
    if (! (interval > 0.0))
        interval = 0.0;

    // The knob is cast because a braced list in a range-for needs elements of one type; knob and
    // slider then share the same range and drag settings.
    for (juce::Slider* slider : { static_cast<juce::Slider*> (&group.knob), &group.slider })
    {
        // The new range replaces the slider's skew as well, so the current one is read first and
        // handed back in.
        const auto skew = slider->getSkewFactor();
        slider->setNormalisableRange ({ minimum, maximum, interval, skew });
        // The built-in text box is off because valueLcd shows the value, formatted from the stored
        // raw number.
        slider->setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
        // With the swap flag set, holding shift switches the drag into velocity mode, and the
        // sensitivity, threshold and offset given here apply then.
        slider->setVelocityModeParameters (0.2, 1, 0.05, true, juce::ModifierKeys::shiftModifier);
        slider->setVisible (false);
    }
    group.knob.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    // JUCE does not take ownership of a look: the shared knob and slider looks must outlive the
    // controls that point at them.
    group.knob.setLookAndFeel (&imageKnobLookAndFeel);
    group.slider.setSliderStyle (juce::Slider::LinearHorizontal);
    group.slider.setLookAndFeel (&imageSliderLookAndFeel);

    group.knob.configureCustomRange (caption, &group.slider);

    group.valueLcd.setJustificationType (juce::Justification::centred);
    group.valueLcd.setUseLargeLcdText (false);
    setA6ValueBoxLabelColours (group.valueLcd, true, palette);
    group.valueLcd.setVisible (false);

    // Knob and slider mirror each other: the one that moved sets its partner, then passes the
    // value on with itself named as the source.
    group.knob.onValueChange = [this, &group]
    {
        if (updatingPerformanceControls)
            return;
        // Silent on purpose: a notification would run the slider's own callback and store the same
        // movement a second time.
        group.slider.setValue (group.knob.getValue(), juce::dontSendNotification);
        setPerformanceArpAmountDisplayValue (group, group.knob.getValue(), group.knob);
    };
    group.slider.onValueChange = [this, &group]
    {
        if (updatingPerformanceControls)
            return;
        // The same rule in the other direction; without it the knob's callback would answer the
        // slider's.
        group.knob.setValue (group.slider.getValue(), juce::dontSendNotification);
        setPerformanceArpAmountDisplayValue (group, group.slider.getValue(), group.slider);
    };
}

// Prepares the look only. The caller adds the items afterwards, and the change handler is attached
// once all menus are filled.
void MainComponent::configurePerformanceComboGroup (juce::Label& label, juce::ComboBox& combo,
                                                    const juce::String& caption)
{
    pageContent.addChildComponent (label);
    pageContent.addChildComponent (combo);
    configurePerformanceTextLabel (label, caption);
    setA6LcdComboBoxColours (combo, true, palette);
    combo.setColour (juce::PopupMenu::backgroundColourId, palette.a6LcdBackground);
    combo.setColour (juce::PopupMenu::textColourId, palette.a6LcdText);
    // The cast selects the 8-bit overload: 0x38 is 56 of 255, about 22 percent opacity. The float
    // overload expects 0 to 1.
    combo.setColour (juce::PopupMenu::highlightedBackgroundColourId, palette.a6LcdText.withAlpha ((juce::uint8) 0x38));
    combo.setColour (juce::PopupMenu::highlightedTextColourId, palette.a6LcdText);
    combo.setVisible (false);
}

// Builds a captioned switch whose lit state is drawn from a flag of the window, not kept by the
// button.
void MainComponent::configurePerformanceButtonLedGroup (juce::TextButton& button, juce::Label& label,
                                                        juce::ImageComponent& led, const juce::String& caption)
{
    for (juce::Component* part : { static_cast<juce::Component*> (&button), static_cast<juce::Component*> (&label),
                                   static_cast<juce::Component*> (&led) })
        pageContent.addChildComponent (part);
    button.setButtonText ({});
    // The look has to exist before this runs, since a null pointer makes JUCE fall back to the
    // inherited look. The button does not own it.
    button.setLookAndFeel (panelButtonLookAndFeels[performanceSwitchKey].get());
    // A click must not flip the button by itself. The handler changes the flag and the display
    // follows it, so button, LED and flag stay in step.
    button.setClickingTogglesState (false);
    configurePerformanceTextLabel (label, caption);
    led.setImagePlacement (juce::RectanglePlacement::stretchToFit);
    button.setVisible (false);
    led.setVisible (false);
}

// The ids are the contract with PerformanceRules::targetValue, which receives the selected id. For
// OSC1 and OSC2 they are 1 NONE, 2 OSC1, 3 OSC2 and 4 OSC1 + OSC2, so reordering the items would
// change what a choice sends.
void MainComponent::addPerformanceTargetComboItems (juce::ComboBox& combo, const juce::String& first,
                                                    const juce::String& second)
{
    combo.addItem ("NONE", 1);
    combo.addItem (first, 2);
    combo.addItem (second, 3);
    combo.addItem (first + " + " + second, 4);
    combo.setSelectedId (1, juce::dontSendNotification);
}

// Makes a clickable curve picture that holds its own state: the displayed curve is the current
// choice. The id becomes the start of the outgoing label and nrpn the number it is sent to, while
// rising only sets how the picture is drawn.
void MainComponent::configurePerformanceCurveGroup (PerformanceCurveGroup& group, const juce::String& caption,
                                                    const juce::String& id, int nrpn, bool rising)
{
    group.id = id;
    group.nrpn = nrpn;
    pageContent.addChildComponent (group.captionLabel);
    pageContent.addChildComponent (group.curveDisplay);
    configurePerformanceTextLabel (group.captionLabel, caption);

    auto& picker = group.curveDisplay;
    picker.setClickable (true);
    picker.setRising (rising);
    picker.setCurve (EnvelopeCurveDisplay::Curve::linear);
    picker.setVisible (false);
    // Each click moves one step from the curve now shown, so setting the display from elsewhere
    // also moves the starting point of the next click.
    picker.onClick = [this, &group]
    {
        auto& display = group.curveDisplay;
        // The enum is cast to an index and back, so EnvelopeCurveDisplay::Curve must keep the same
        // order as the curve indices in PerformanceRules.
        const auto next = PerformanceRules::nextCurveIndex (static_cast<int> (display.getCurve()));
        display.setCurve (static_cast<EnvelopeCurveDisplay::Curve> (next));
        const auto name = PerformanceRules::curveName (next);
        markProgramEdited();
        // Label, value and value text all come from the same index. For the portamento group the
        // label is "PORTAMENTO CURVE " followed by the curve's name.
        sendInterfaceNrpn (group.id + " " + name, group.nrpn, PerformanceRules::curveValue (next), true, name, {});
    };
}

// The common end of a knob or slider movement, for the tempo, keyboard, portamento and wheel
// groups as well as the arpeggiator ones. Without a control for the id it returns early: nothing
// is stored and the readout keeps its old text.
void MainComponent::setPerformanceArpAmountDisplayValue (PerformanceAmountGroup& group, double displayValue,
                                                          const juce::Slider& moved)
{
    auto* control = findControlById (group.parameterId);
    if (control == nullptr)
        return;
    control->setDisplayValueFromPanelUser (displayValue, &moved);
    // What was stored, clamped and quantised, not where the knob stands.
    showPerformanceReadout (group, *control);
}

// Formats the control's current raw value, so it has to be called after the value has been stored.
// An unchanged text is not set again.
void MainComponent::showPerformanceReadout (PerformanceAmountGroup& group, const ParameterControl& control)
{
    const auto text = A6ValueText::formatParameterDisplayValueText (
        control.info, control.getCurrentRaw(), [&control] (const A6ParameterInfo&, int raw)
        { return control.getDisplayTextForRawValue (raw).toUpperCase(); });
    if (group.valueLcd.getText() != text)
        group.valueLcd.setText (text, juce::dontSendNotification);
}

//==============================================================================
std::array<MainComponent::PerformanceAmountGroup*, 18> MainComponent::getPerformanceAmountGroups()
{
    // The array size is part of the return type. A new group needs both an entry here and a larger
    // size; a size raised without an entry leaves a null pointer, which
    // updatePerformancePagePanels would dereference.
    return { &tempoGroup,          &detuneGroup,           &unisonXGroup,     &monovoxGroup,
             &transposeGroup,      &portamentoTimeGroup,   &portamentoOffsetGroup,
             &lowerPortamentoTimeGroup, &lowerPortamentoOffsetGroup, &wheelTopRangeGroup,
             &wheelBottomRangeGroup,    &wheelScaleGroup,  &arpLocalBpmGroup, &arpLengthGroup,
             &arpOctaveGroup,      &arpProgressorGroup,    &arpProgMinGroup,  &arpProgMaxGroup };
}

// The order matters: a menu is filled before its first item can be selected, and the switch states
// are shown last, when their buttons, LEDs and dependants have been set up.
void MainComponent::configurePerformancePageControls()
{
    const auto banner = getLayoutColourButtonColour();
    for (auto* header : { &clockHeader, &keyboardHeader, &portamentoHeader, &wheelHeader, &arpHeader })
    {
        pageContent.addChildComponent (*header);
        header->bannerColour = banner;
        header->repaint();
        header->setVisible (false);
    }

    // The id ties the group to its parameter; the caption is display text only. TIME and OFFSET
    // therefore appear twice below with different ids.
    configurePerformanceAmountGroup (tempoGroup, "performance.tempo", "TEMPO");
    configurePerformanceComboGroup (clockStart.captionLabel, clockStart.menu, "START");
    // Item ids count from 1 because JUCE uses id 0 for no selection. The number that fetches the
    // choices is the one the menu later sends to, so the two places must change together.
    clockStart.menu.addItemList (A6ParameterDetails::getInterfaceParameterChoices (652), 1);
    configurePerformanceComboGroup (clockModVox.captionLabel, clockModVox.menu, "MOD VOX");
    clockModVox.menu.addItemList (A6ParameterDetails::getInterfaceParameterChoices (643), 1);
    configurePerformanceButtonLedGroup (clockMod.button, clockMod.captionLabel, clockMod.led, "MOD");

    configurePerformanceAmountGroup (detuneGroup, "performance.detune", "DETUNE");
    configurePerformanceAmountGroup (unisonXGroup, "performance.unisonx", "UNISON X");
    configurePerformanceAmountGroup (monovoxGroup, "performance.monovox", "MONOVOX");
    configurePerformanceAmountGroup (transposeGroup, "performance.transpose", "TRANSPOSE");
    configurePerformanceComboGroup (polyphony.captionLabel, polyphony.menu, "POLYPHONY");
    polyphony.menu.addItemList (A6ParameterDetails::getInterfaceParameterChoices (3716), 1);
    configurePerformanceComboGroup (keyAssign.captionLabel, keyAssign.menu, "ASSIGN");
    keyAssign.menu.addItemList (A6ParameterDetails::getInterfaceParameterChoices (3718), 1);

    configurePerformanceAmountGroup (portamentoTimeGroup, "performance.portamento.time", "TIME");
    configurePerformanceAmountGroup (portamentoOffsetGroup, "performance.portamento.offset", "OFFSET");
    configurePerformanceAmountGroup (lowerPortamentoTimeGroup, "performance.lowerportamento.time", "TIME");
    configurePerformanceAmountGroup (lowerPortamentoOffsetGroup, "performance.lowerportamento.offset", "OFFSET");
    configurePerformanceButtonLedGroup (portamentoEnable.button, portamentoEnable.captionLabel, portamentoEnable.led,
                                        "ENABLE");
    configurePerformanceButtonLedGroup (portamentoMod.button, portamentoMod.captionLabel, portamentoMod.led, "MOD");
    configurePerformanceComboGroup (portamentoOscEnable.captionLabel, portamentoOscEnable.menu, "OSC ENABLE");
    // These two target menus have fixed items and select NONE themselves, which is why they are
    // absent from the loop that selects first items further down.
    addPerformanceTargetComboItems (portamentoOscEnable.menu, "OSC1", "OSC2");
    configurePerformanceComboGroup (portamentoFilterEnable.captionLabel, portamentoFilterEnable.menu,
                                    "FILTER ENABLE");
    addPerformanceTargetComboItems (portamentoFilterEnable.menu, "FILT1", "FILT2");
    configurePerformanceComboGroup (portamentoMode.captionLabel, portamentoMode.menu, "MODE");
    portamentoMode.menu.addItemList (A6ParameterDetails::getInterfaceParameterChoices (3980), 1);
    configurePerformanceComboGroup (portamentoSpeed.captionLabel, portamentoSpeed.menu, "SPEED");
    portamentoSpeed.menu.addItemList (A6ParameterDetails::getInterfaceParameterChoices (3981), 1);
    configurePerformanceComboGroup (portamentoKeyboard.captionLabel, portamentoKeyboard.menu, "MODE");
    portamentoKeyboard.menu.addItemList (A6ParameterDetails::getInterfaceParameterChoices (3983), 1);
    configurePerformanceCurveGroup (portamentoCurveGroup, "CURVE", "PORTAMENTO CURVE", 3968, true);

    configurePerformanceAmountGroup (wheelTopRangeGroup, "performance.wheel.toprange", "TOP RANGE");
    configurePerformanceAmountGroup (wheelBottomRangeGroup, "performance.wheel.bottomrange", "BOTTOM RANGE");
    configurePerformanceAmountGroup (wheelScaleGroup, "performance.wheel.scale", "SCALE");
    configurePerformanceCurveGroup (wheelTopCurveGroup, "TOP CURVE", "PITCH WHEEL TOP CURVE", 3842, true);
    // The only curve here set up as not rising; the other three pass true.
    configurePerformanceCurveGroup (wheelBottomCurveGroup, "BOTTOM CURVE", "PITCH WHEEL BOTTOM CURVE", 3844, false);
    configurePerformanceCurveGroup (modWheelCurveGroup, "MOD CURVE", "MOD WHEEL CURVE", 4098, true);
    configurePerformanceButtonLedGroup (wheelOsc1.button, wheelOsc1.captionLabel, wheelOsc1.led, "OSC 1");
    configurePerformanceButtonLedGroup (wheelOsc2.button, wheelOsc2.captionLabel, wheelOsc2.led, "OSC 2");

    configurePerformanceAmountGroup (arpLocalBpmGroup, "performance.arp.localbpm", "LOCAL BPM");
    configurePerformanceAmountGroup (arpLengthGroup, "performance.arp.length", "LENGTH");
    configurePerformanceAmountGroup (arpOctaveGroup, "performance.arp.octave", "OCTAVE");
    configurePerformanceAmountGroup (arpProgressorGroup, "performance.arp.progressor", "PROGRESSOR");
    configurePerformanceAmountGroup (arpProgMinGroup, "performance.arp.progmin", "PROG. MIN");
    configurePerformanceAmountGroup (arpProgMaxGroup, "performance.arp.progmax", "PROG. MAX");
    configurePerformanceComboGroup (arpType.captionLabel, arpType.menu, "TYPE");
    arpType.menu.addItemList (A6ParameterDetails::getInterfaceParameterChoices (903), 1);
    configurePerformanceComboGroup (arpSyncSource.captionLabel, arpSyncSource.menu, "SYNC SOURCE");
    arpSyncSource.menu.addItemList (A6ParameterDetails::getInterfaceParameterChoices (907), 1);
    configurePerformanceComboGroup (arpStepSize.captionLabel, arpStepSize.menu, "STEP SIZE");
    // The step sizes come from their own label table, and the fill also restores the selection, so
    // this menu is left out of the default loop too.
    fillPerformanceStepSizeMenu();
    for (auto [block, caption] : { std::pair { &arpChord, "CHORD" }, std::pair { &arpCenter, "CENTER" },
                                   std::pair { &arpLatch, "LATCH" }, std::pair { &arpRun, "RUN" },
                                   std::pair { &arpMod, "MOD" }, std::pair { &arpTrigger, "TRIG" } })
        configurePerformanceButtonLedGroup (block->button, block->captionLabel, block->led, caption);

    // Gives the menus filled from choice lists a starting entry, silently. Nothing is sent and the
    // Program is not marked as edited.
    for (auto* block : { &clockStart, &clockModVox, &polyphony, &keyAssign, &portamentoMode, &portamentoSpeed,
                         &portamentoKeyboard, &arpType, &arpSyncSource })
        block->menu.setSelectedId (1, juce::dontSendNotification);

    pageContent.addChildComponent (arpTriggerHeader);
    arpTriggerHeader.bannerColour = banner;
    arpTriggerHeader.repaint();
    arpTriggerHeader.setVisible (false);
    configurePerformanceArpTriggerPanel();

    configurePerformanceMenuCallbacks();
    configurePerformanceButtonCallbacks();

    // Draws the switches from the flags as they stand now, which also dims the portamento and
    // trigger parts whose switch is off.
    showPerformanceSwitchStates();
}

// Can be run again on a filled menu: the items are replaced and the selection is carried over by
// id, without calling the change handler.
void MainComponent::fillPerformanceStepSizeMenu()
{
    auto& menu = arpStepSize.menu;
    // Has to be read before the clear, which drops the selection. On the first fill it is 0, and
    // stepSizeMenuIdAfterRebuild decides which id that becomes.
    const auto remembered = menu.getSelectedId();
    menu.clear (juce::dontSendNotification);
    const auto& labels = getA6StepSizeLabels();
    // Row 0 becomes id 1, row 1 id 2 and so on; stepSizeValue is later given this id, not the row.
    // The length is passed with the characters, so a label needs no terminating zero.
    for (size_t row = 0; row < labels.size(); ++row)
        menu.addItem (juce::String (labels[row].data(), labels[row].size()), (int) row + 1);
    menu.setSelectedId (PerformanceRules::stepSizeMenuIdAfterRebuild (remembered), juce::dontSendNotification);
}

// One wiring routine serves all the menus; they differ only in the number and in two small
// functions, one building the label and one turning the selection into a value.
void MainComponent::configurePerformanceMenuCallbacks()
{
    // Each menu's selection is the stored state; its text is the value text.
    const auto wire = [this] (MenuBlock& block, std::function<juce::String (const juce::String& text)> label,
                              std::function<int (const juce::ComboBox&)> value, int nrpn)
    {
        // The handler keeps a reference to the menu itself, so the block must be a member that
        // lives as long as the handler.
        auto& menu = block.menu;
        menu.onChange = [this, &menu, label = std::move (label), value = std::move (value), nrpn]
        {
            // Read once and used for both the label and the value text, so one message describes
            // one choice.
            const auto text = menu.getText();
            markProgramEdited();
            sendInterfaceNrpn (label (text), nrpn, value (menu), true, text, {});
        };
    };
    // Works from the item count and the zero-based position, both read at the moment of the
    // change. A longer or shorter list can therefore alter the value sent for entries that were
    // already there.
    const auto spread = [] (const juce::ComboBox& menu)
    { return PerformanceRules::indexSpreadValue (menu.getNumItems(), menu.getSelectedItemIndex()); };
    // Works from the item id, so the entry with id 2 must stay the second one in its choice list.
    const auto idTwo = [] (const juce::ComboBox& menu) { return PerformanceRules::idTwoValue (menu.getSelectedId()); };
    const auto target = [] (const juce::ComboBox& menu) { return PerformanceRules::targetValue (menu.getSelectedId()); };
    const auto prefixed = [] (juce::String prefix)
    { return [prefix] (const juce::String& text) { return prefix + text; }; };
    const auto fixed = [] (juce::String name) { return [name] (const juce::String&) { return name; }; };
    // The label function receives only the text, so the menu's address is captured as well and the
    // id is looked up when the handler runs.
    const auto byIdTwo = [] (const juce::ComboBox* menu, juce::String two, juce::String other)
    { return [menu, two, other] (const juce::String&) { return menu->getSelectedId() == 2 ? two : other; }; };

    // Choosing the second entry gives id 2 and the label CLOCK START KEYDOWN; id 1 gives CLOCK
    // START NORMAL. The value comes separately, from idTwoValue of the same id.
    wire (clockStart, byIdTwo (&clockStart.menu, "CLOCK START KEYDOWN", "CLOCK START NORMAL"), idTwo, 652);
    wire (clockModVox, prefixed ("CLOCK MOD VOX "), spread, 643);
    wire (polyphony, byIdTwo (&polyphony.menu, "KEYBOARD POLYPHONY MONO", "KEYBOARD POLYPHONY POLY"), idTwo, 3716);
    wire (keyAssign, byIdTwo (&keyAssign.menu, "KEYBOARD ASSIGN LOWEST", "KEYBOARD ASSIGN ROTARY"),
          [] (const juce::ComboBox& menu) { return PerformanceRules::keyboardAssignValue (menu.getSelectedId()); }, 3718);
    wire (portamentoOscEnable, prefixed ("PORTAMENTO OSC ENABLE "), target, 3978);
    wire (portamentoFilterEnable, prefixed ("PORTAMENTO FILTER ENABLE "), target, 3979);
    wire (portamentoMode, prefixed ("PORTAMENTO MODE "), spread, 3980);
    wire (portamentoSpeed, byIdTwo (&portamentoSpeed.menu, "PORTAMENTO SPEED 1 SPEED", "PORTAMENTO SPEED OCTAVE"),
          idTwo, 3981);
    wire (portamentoKeyboard, prefixed ("PORTAMENTO KEYBOARD "), spread, 3983);
    // The arpeggiator menus keep one label whatever is chosen; the choice itself travels as the
    // value and the value text.
    wire (arpType, fixed ("ARP TYPE"), spread, 903);
    wire (arpSyncSource, fixed ("ARP SYNC SOURCE"), spread, 907);
    wire (arpStepSize, fixed ("ARP STEP SIZE"),
          [] (const juce::ComboBox& menu) { return PerformanceRules::stepSizeValue (menu.getSelectedId()); }, 908);
}

// Attaches the click handlers. The three MOD buttons only open or close an overlay, while the
// others flip a stored flag, redraw, mark the Program as edited and send.
void MainComponent::configurePerformanceButtonCallbacks()
{
    // No flag is flipped here: the button and LED are drawn from clockModActive when the switches
    // are refreshed. The other two MOD buttons work the same way with their own flags.
    clockMod.button.onClick = [this] { toggleModOverlay ("CLOCK MOD", ModOverlayPanel::TabSet::performanceMods); };
    portamentoMod.button.onClick = [this]
    { toggleModOverlay ("PORTAMENTO MOD", ModOverlayPanel::TabSet::performanceMods); };
    arpMod.button.onClick = [this] { toggleModOverlay ("ARP MOD", ModOverlayPanel::TabSet::performanceMods); };

    // The page shows the new state first, so it is right even when nothing
    // could be sent.
    portamentoEnable.button.onClick = [this]
    {
        portamentoEnabled = ! portamentoEnabled;
        showPerformanceSwitch (portamentoEnable, portamentoEnabled);
        // Has to follow the flip, because it reads the flag to decide whether the dependent
        // controls are enabled.
        updatePerformancePortamentoEnabledState();
        markProgramEdited();
        // Switching on sends PORTAMENTO ENABLE ON with value 1, switching off the OFF text with 0.
        // The arpeggiator switches below use 4095 for on instead.
        sendInterfaceNrpn ("PORTAMENTO ENABLE " + onOffText (portamentoEnabled), 3976, portamentoEnabled ? 1 : 0, true,
                           onOffText (portamentoEnabled), {});
    };

    // Returns a handler that keeps a reference to the flag passed in, so only a member may be
    // given, never a local. The oscillator number is used for the label alone.
    const auto wheelSwitch = [this] (bool& member, int oscillator, int nrpn)
    {
        return [this, &member, oscillator, nrpn]
        {
            member = ! member;
            // Both wheel switches are redrawn from their flags, so one handler fits either button.
            showPerformanceSwitch (wheelOsc1, pitchWheelOsc1On);
            showPerformanceSwitch (wheelOsc2, pitchWheelOsc2On);
            markProgramEdited();
            sendInterfaceNrpn ("PITCH WHEEL OSC " + juce::String (oscillator) + " " + onOffText (member), nrpn,
                               member ? 1 : 0, true, onOffText (member), {});
        };
    };
    wheelOsc1.button.onClick = wheelSwitch (pitchWheelOsc1On, 1, 3845);
    wheelOsc2.button.onClick = wheelSwitch (pitchWheelOsc2On, 2, 3846);

    const auto arpSwitch = [this] (bool& member, int nrpn, const char* label)
    {
        // The label is kept as a bare pointer, so it must be a string literal or something else
        // that outlives the handler.
        return [this, &member, nrpn, label]
        {
            member = ! member;
            // Redraws the whole arpeggiator row and also enables or dims the trigger panel, so the
            // TRIG switch needs no handler of its own.
            updatePerformanceArpLeds();
            markProgramEdited();
            sendInterfaceNrpn (label, nrpn, member ? 4095 : 0, true, {}, {});
        };
    };
    arpChord.button.onClick = arpSwitch (arpChordOn, 899, "ARP CHORD");
    arpCenter.button.onClick = arpSwitch (arpCenterOn, 905, "ARP CENTER");
    arpLatch.button.onClick = arpSwitch (arpLatchOn, 901, "ARP LATCH");
    arpRun.button.onClick = arpSwitch (arpRunOn, 897, "ARP RUN");
    arpTrigger.button.onClick = arpSwitch (arpTriggerEnabled, 910, "ARP TRIGGER ENABLE");
}

// Fits the trigger panel to the arpeggiator and routes its gestures out. The looks, LED images and
// panel mode are set before the callbacks, so the setup itself cannot send through them.
void MainComponent::configurePerformanceArpTriggerPanel()
{
    auto& panel = arpTriggerPanel;
    pageContent.addChildComponent (panel);
    panel.setVisible (false);
    // The mode is switched on only if the panel is not already in it, so a repeated setup does not
    // do it twice.
    if (! panel.arpeggiatorMode)
        panel.enableArpeggiatorMode();
    panel.levelGroup.knob.setLookAndFeel (&imageKnobLookAndFeel);
    panel.levelGroup.slider.setLookAndFeel (&imageSliderLookAndFeel);
    panel.freeRunButton.setLookAndFeel (panelButtonLookAndFeels[triggerFreeRunKey].get());
    panel.setLedImages (layoutLedOnImage, layoutLedOffImage);
    panel.setLayoutLedColorImages (layoutRedLedImage, layoutOrangeLedImage, layoutWhiteLedImage);

    // Every gesture on the panel is an edit of the Program's arpeggiator trigger.
    const auto edit = [this] (const char* name, int nrpn, int value, const juce::String& text)
    {
        markProgramEdited();
        sendInterfaceNrpn (name, nrpn, value, true, text, {});
    };
    // Each callback takes its own copy of the small edit function, which holds nothing but the
    // window pointer; it stays valid after this method returns.
    panel.onSourceChanged = [edit] (int raw) { edit ("ARP TRIGGER SOURCE TYPE", 911, raw, {}); };
    // The number sent and the text shown are both derived from the same level, so they describe
    // the same position.
    panel.onLevelChanged = [edit] (double level)
    {
        edit ("ARP TRIGGER LEVEL", 912, PerformanceRules::arpTriggerLevelValue (level),
              PerformanceRules::arpTriggerLevelText (level));
    };
    panel.onTriggerTypeChanged = [edit] (int raw) { edit ("ARP TRIGGER TYPE", 913, raw, {}); };
    // An on/off state leaves as 4095 or 0, like the arpeggiator switches; the type, source, vox
    // and mode callbacks pass the raw value through unchanged.
    panel.onFreeRunChanged = [edit] (bool on) { edit ("ARP RE-TRIGGER", 914, on ? 4095 : 0, {}); };
    panel.onTriggerVoxChanged = [edit] (int raw) { edit ("ARP TRIGGER VOX", 915, raw, {}); };
    panel.onArpTriggerModeChanged = [edit] (int raw) { edit ("ARP TRIGGER MODE", 916, raw, {}); };
}

//==============================================================================
void MainComponent::showPerformanceSwitch (LedButtonBlock& block, bool on)
{
    // Button and LED are set together, without notification, so that showing a state cannot act as
    // a click.
    block.button.setToggleState (on, juce::dontSendNotification);
    setSwitchLed (block.led, on);
}

// The reverse of setPerformanceArpAmountDisplayValue: it reads the control and moves the widgets.
// A group without a control is left as it is.
void MainComponent::updatePerformanceArpAmountGroup (PerformanceAmountGroup& group)
{
    const auto* control = findControlById (group.parameterId);
    if (control == nullptr)
        return;
    // Where the user's steps left the knob while they count from the value
    // held; the readout reads the raw value.
    const auto display = control->getPanelDisplayPosition();
    // Both are set silently, so neither callback runs even when the position has changed.
    group.knob.setValue (display, juce::dontSendNotification);
    group.slider.setValue (display, juce::dontSendNotification);
    showPerformanceReadout (group, *control);
}

void MainComponent::updatePerformancePagePanels()
{
    // The setter puts back the previous value on leaving, not simply false, so a refresh nested
    // inside another does not lift the guard early.
    const juce::ScopedValueSetter<bool> guard (updatingPerformanceControls, true);
    for (auto* group : getPerformanceAmountGroups())
        updatePerformanceArpAmountGroup (*group);
    showPerformanceSwitchStates();
}

// The page's switches from the stored states, in the refresh order.
void MainComponent::showPerformanceSwitchStates()
{
    // Reads only the flags and sends nothing, so it can be called whenever they may have changed.
    // Portamento dependants and the trigger panel are brought up to date along with the switches.
    showPerformanceSwitch (clockMod, clockModActive);
    showPerformanceSwitch (portamentoEnable, portamentoEnabled);
    updatePerformancePortamentoEnabledState();
    showPerformanceSwitch (portamentoMod, portamentoModActive);
    showPerformanceSwitch (wheelOsc1, pitchWheelOsc1On);
    showPerformanceSwitch (wheelOsc2, pitchWheelOsc2On);
    updatePerformanceArpLeds();
}

// The narrower refresh for the arpeggiator: its six amount groups and its switches, under the same
// guard as the full page.
void MainComponent::updatePerformanceArpPanel()
{
    const juce::ScopedValueSetter<bool> guard (updatingPerformanceControls, true);
    for (auto* group : { &arpLocalBpmGroup, &arpLengthGroup, &arpOctaveGroup, &arpProgressorGroup, &arpProgMinGroup,
                         &arpProgMaxGroup })
        updatePerformanceArpAmountGroup (*group);
    updatePerformanceArpLeds();
}

// Follows the portamento switch. The ENABLE button and the first TIME and OFFSET groups are not in
// the list, so they keep working while it is off and the user can switch it on again.
void MainComponent::updatePerformancePortamentoEnabledState()
{
    const auto enabled = portamentoEnabled;
    // Held as base class pointers so that labels, knobs, menus and curve pictures can share one
    // list and one loop.
    std::vector<juce::Component*> dependants;
    for (auto* group : { &lowerPortamentoTimeGroup, &lowerPortamentoOffsetGroup })
        dependants.insert (dependants.end(), { &group->captionLabel, &group->knob, &group->slider, &group->valueLcd });
    dependants.insert (dependants.end(), { &portamentoCurveGroup.captionLabel, &portamentoCurveGroup.curveDisplay });
    for (auto* block : { &portamentoOscEnable, &portamentoFilterEnable, &portamentoMode, &portamentoSpeed,
                         &portamentoKeyboard })
        dependants.insert (dependants.end(), { &block->captionLabel, &block->menu });
    dependants.insert (dependants.end(), { &portamentoMod.button, &portamentoMod.captionLabel, &portamentoMod.led });

    for (auto* component : dependants)
        setPerformanceEnabled (*component, enabled);
}

void MainComponent::updatePerformanceArpLeds()
{
    // Pairs each block with its flag once, so the button and the LED take the same value. A new
    // arpeggiator switch needs an entry here to be drawn.
    const std::pair<LedButtonBlock*, bool> switches[] = {
        { &arpChord, arpChordOn }, { &arpCenter, arpCenterOn }, { &arpLatch, arpLatchOn },
        { &arpRun, arpRunOn },     { &arpMod, arpModActive },   { &arpTrigger, arpTriggerEnabled },
    };
    for (const auto& [block, on] : switches)
        block->button.setToggleState (on, juce::dontSendNotification);
    for (const auto& [block, on] : switches)
        setSwitchLed (block->led, on);

    // The TRIG button lies outside this header and panel and stays usable when they are off.
    // Disabling the panel also disables its children, since JUCE counts a component as enabled
    // only if its parents are.
    setPerformanceEnabled (arpTriggerHeader, arpTriggerEnabled);
    setPerformanceEnabled (arpTriggerPanel, arpTriggerEnabled);
}

// Redraws this one switch after a change of clockModActive, without touching the rest of the page.
void MainComponent::updatePerformanceClockModLed()
{
    showPerformanceSwitch (clockMod, clockModActive);
}

// The same for the portamento MOD switch; despite the method's name it is portamentoMod that is
// drawn.
void MainComponent::updatePerformanceLowerPortamentoLed()
{
    showPerformanceSwitch (portamentoMod, portamentoModActive);
}
