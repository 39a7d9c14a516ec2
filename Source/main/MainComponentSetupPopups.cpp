/*
 * Builds the window's overlays, sidebar tool panes and popups in separate phases: each phase gives
 * its components their first texts, looks, colours and visibility, then adds them as children and
 * points their callbacks at the window's handlers. The order of the add calls matters, because a
 * child added later lies above the earlier ones; click catchers are therefore added before the
 * panels they surround. Start values are set without notification, so building the window does not
 * run the change handlers. The callbacks capture the window itself and can only run while it
 * exists. Looks, palette colours and LED images are shared members, and a component borrows its
 * look without owning it.
 */
#include "main/MainComponent.h"

#include "data/library/A6DocumentTexts.h"

// Set-up of the overlays, sidebar panes and popups. Each phase is filled in by
// the subsystem it belongs to.

void MainComponent::configureOverlayCallbacks()
{
    // The mod overlay: hidden until a mod button or a mod message opens it.
    // Its settings handlers (which send the routing to the synth) join with
    // the mod overlay handlers of the window; closing works already.
    modOverlay.setVisible (false);
    // get() lends a plain pointer: a JUCE component does not own its look, so the entry in
    // panelButtonLookAndFeels has to stay alive for as long as the button uses it.
    modOverlay.enableButton.setLookAndFeel (panelButtonLookAndFeels[4].get());
    for (auto* knob : { &modOverlay.levelKnob, &modOverlay.offsetKnob })
        knob->setLookAndFeel (&imageKnobLookAndFeel);
    for (auto* fader : { &modOverlay.levelSlider, &modOverlay.offsetSlider })
        fader->setLookAndFeel (&imageSliderLookAndFeel);
    modOverlay.setAccentColour (getLayoutColourButtonColour());
    // The five images are assigned first and updateModEnableState runs once after them, so that
    // call already finds the complete set. handOutLedImages assigns the same five fields again.
    modOverlay.ledOnImage = layoutLedOnImage;
    modOverlay.ledOffImage = layoutLedOffImage;
    modOverlay.ledRedImage = layoutRedLedImage;
    modOverlay.ledOrangeImage = layoutOrangeLedImage;
    modOverlay.ledWhiteImage = layoutWhiteLedImage;
    modOverlay.updateModEnableState();
    modOverlay.onClose = [this] { hideModOverlay(); };
    // The overlay reports a change by tab name and the window's handler does the work, so the
    // overlay itself needs no knowledge of the window.
    modOverlay.onModTabEnabledChanged = [this] (const juce::String& tab, bool enabled)
    { handleModTabEnabledChanged (tab, enabled); };
    // Each report carries the tab's category, type, destination, level and offset together with
    // the field string, so the handler can work from its arguments alone. Category, type and
    // destination are three ints in a row: swapping two of them would still compile.
    modOverlay.onModSettingsChanged = [this] (const juce::String& tab, const juce::String& field, int category,
                                              int type, int destination, double level, double offset)
    { handleModSettingsChanged (tab, field, category, type, destination, level, offset); };

    // The trigger pop-ups: hidden until opened.
    configureEnvelopeTriggerOverlay();
    configureMixSettingsGroup();

    // The details and help screens and the expanded help view; the page shows
    // the TEMPO default until something is selected. The buttons' looks join
    // with the sidebar's construction.
    parameterDetailsDisplay.setTextStyle (12.5f, juce::Justification::topLeft, 14);
    parameterDetailsDisplay.setParameterDetailsLayout (true);
    parameterHelpDisplay.setTextStyle (13.0f, juce::Justification::topLeft, 18);
    parameterHelpDisplay.setParameterHelpLayout (true);
    parameterHelpDisplay.setTextPadding (12, 10);
    parameterHelpDetailsDisplay.setTextStyle (14.5f, juce::Justification::topLeft, 28);
    parameterHelpDetailsDisplay.setExpandedDetailsLayout (true);
    parameterHelpDetailsDisplay.setTextPadding (22, 18);
    // The expanded page takes clicks on itself but passes none to its children. While it lies
    // above the dismiss overlay, a click on the text therefore does not reach that overlay and
    // collapse the help.
    parameterHelpDetailsDisplay.setInterceptsMouseClicks (true, false);
    parameterDetailsDisplay.setText ("PARAMETER DETAILS\n\nTEMPO IS SELECTED BY DEFAULT. DETAILS WILL STAY ON THE LAST "
                                     "SELECTED PARAMETER UNTIL ANOTHER PARAMETER IS SELECTED.",
                                     juce::dontSendNotification);
    parameterHelpExpandButton.setButtonText ("EXPAND");
    parameterHelpExpandButton.setLookAndFeel (&topBarButtonLookAndFeel);
    parameterHelpExpandButton.onClick = [this] { expandParameterHelp(); };
    // A click on the dismiss overlay and the CLOSE button both end in collapseParameterHelp, so
    // the two ways out leave the same state behind.
    parameterHelpDismissOverlay.onDismiss = [this] { collapseParameterHelp(); };
    parameterHelpCloseButton.setButtonText ("CLOSE");
    parameterHelpCloseButton.setLookAndFeel (&topBarButtonLookAndFeel);
    parameterHelpCloseButton.setColour (juce::TextButton::buttonColourId, palette.a6TopBarButton);
    parameterHelpCloseButton.setColour (juce::TextButton::buttonOnColourId, palette.a6TopBarButtonActive);
    setWhiteButtonTexts (parameterHelpCloseButton);
    parameterHelpCloseButton.onClick = [this] { collapseParameterHelp(); };
    // The picture keeps its proportions and is shrunk to fit but never enlarged: a 400 x 200 image
    // in a 200 x 200 area is drawn at 200 x 100, and in an 800 x 800 area it stays 400 x 200 in
    // the middle.
    parameterHelpIllustration.setImagePlacement (juce::RectanglePlacement::centred
                                                 | juce::RectanglePlacement::onlyReduceInSize);
    // Neither the picture nor its children take clicks; a click on it goes to whatever lies
    // beneath.
    parameterHelpIllustration.setInterceptsMouseClicks (false, false);
    // The list names juce::Component* because its members are of different classes; a plain braced
    // list of their addresses would have no single type to deduce.
    for (auto* part : std::initializer_list<juce::Component*> { &parameterHelpDismissOverlay, &parameterHelpBanner,
                                                                &parameterHelpDetailsDisplay,
                                                                &parameterHelpIllustration, &parameterHelpCloseButton })
        part->setVisible (false);
    // Runs after the help displays have their styles, layouts and paddings, so the text is set
    // into displays that are already configured.
    updateParameterHelpText();

    configureCreditsPopup();
}

// MIX SETTINGS' overlay over its click catcher, then the three notices of the
// bottom bar; every way out of any of them closes the whole group. All start
// hidden: the bottom bar's buttons open them.
void MainComponent::configureMixSettingsGroup()
{
    // The click catcher has to be added before the four popups. Added after them it would lie on
    // top, and a click on a MIX SETTINGS control would close the group instead of reaching the
    // control.
    addAndMakeVisible (mixSettingsDismissOverlay);
    // addAndMakeVisible switches visibility on, so hiding has to come after it; in the opposite
    // order the catcher would start visible and take the clicks meant for the window.
    mixSettingsDismissOverlay.setVisible (false);
    mixSettingsDismissOverlay.onDismiss = [this] { closeMixSettingsGroup(); };

    for (auto* popup : std::initializer_list<juce::Component*> { &mixSettingsOverlay, &sequencerOverlay,
                                                                 &trackingOverlay, &croutesOverlay })
        addAndMakeVisible (popup);
    for (auto* popup : std::initializer_list<juce::Component*> { &mixSettingsOverlay, &sequencerOverlay,
                                                                 &trackingOverlay, &croutesOverlay })
        popup->setVisible (false);

    // LAYOUT COLOR has no items yet, so this is the CLASSIC BLUE accent; the
    // stored theme reaches them at the end of the start-up.
    const auto accent = getLayoutAccentColours().first;
    // getLayoutAccentColours returns a pair and the popups take only its first colour. The MORPH
    // buttons in configureToolPanes use both, the second one for their lit state.
    mixSettingsOverlay.setAccentColour (accent);
    for (auto* notice : { &sequencerOverlay, &trackingOverlay, &croutesOverlay })
        notice->setAccentColour (accent);

    // The key style doubles as the index into the array of looks, so the order of KeyStyle and the
    // order in which that array is filled must agree. One look serves both buttons of every row.
    auto* smallBlackKey = panelButtonLookAndFeels[(size_t) A6PanelButtonLookAndFeel::KeyStyle::smallBlack].get();
    for (auto& row : mixSettingsOverlay.rows)
    {
        row->useKeysButton.setLookAndFeel (smallBlackKey);
        row->enableButton.setLookAndFeel (smallBlackKey);
    }

    mixSettingsOverlay.onClose = [this] { closeMixSettingsGroup(); };
    // In these row callbacks the channel comes first and the new value second. Four of them pass
    // two ints, so exchanging the arguments would compile and silently change the wrong channel.
    mixSettingsOverlay.onLowKeyChanged = [this] (int channel, int key) { handleMixLowKeyChanged (channel, key); };
    mixSettingsOverlay.onHighKeyChanged = [this] (int channel, int key) { handleMixHighKeyChanged (channel, key); };
    mixSettingsOverlay.onMidiChannelChanged = [this] (int channel, int midiChannel)
    { handleMixMidiChannelChanged (channel, midiChannel); };
    mixSettingsOverlay.onOutputChanged = [this] (int channel, int output) { handleMixOutputChanged (channel, output); };
    mixSettingsOverlay.onUseKeysChanged = [this] (int channel, bool on) { handleMixUseKeysChanged (channel, on); };
    mixSettingsOverlay.onEnableChanged = [this] (int channel, bool on) { handleMixEnableChanged (channel, on); };

    for (auto* notice : { &sequencerOverlay, &trackingOverlay, &croutesOverlay })
        notice->onClose = [this] { closeMixSettingsGroup(); };
}

// The card names the build the host loaded; the logo opens it, a click
// anywhere around it closes it.
void MainComponent::configureCreditsPopup()
{
    // addChildComponent leaves the visibility as it is, unlike addAndMakeVisible. The dismiss
    // overlay goes in first so that the card lies above it and a click on the card does not count
    // as a click around it.
    addChildComponent (creditsDismissOverlay);
    addChildComponent (creditsPanel);

    // Both JucePlugin names are macros from the plugin's build settings. Starting with a
    // juce::String makes the + signs join text, since two bare literals cannot be added. A name of
    // "Synth" and a version of "1.2.0" give "Synth v1.2.0"; trim removes blanks at either end.
    const auto version = (juce::String (JucePlugin_Name) + " v" + JucePlugin_VersionString).trim();
    if (creditsPanel.creditsTitle != version)
    {
        // creditsTitle is assigned directly, so the panel is asked to repaint here; the comparison
        // above spares that when the title already matches.
        creditsPanel.creditsTitle = version;
        creditsPanel.repaint();
    }

    // The handler hides nothing itself. It clears creditsVisible and then runs the relayout, in
    // that order, so that the relayout already works with the new state.
    creditsDismissOverlay.onDismiss = [this]
    {
        creditsVisible = false;
        resized();
    };
    creditsDismissOverlay.setVisible (false);
    creditsPanel.setVisible (false);
}

// The DIGITAL FX CONFIG tool works on the effects page's digital effect: its
// dropdown shows an effect without sending it, and its screen reports the
// selected grid parameter and its help. The relayout shows them with the tool.
void MainComponent::configureDigitalFxConfigPane()
{
    auto& caption = fxConfigEffect.captionLabel;
    caption.setText ("DIGITAL FX EFFECT", juce::dontSendNotification);
    caption.setJustificationType (juce::Justification::centredLeft);
    caption.setFont (juce::Font (11.5f, juce::Font::bold));
    // The cast picks the 0..255 version of withAlpha; a bare int would be ambiguous between that
    // one and the 0..1 float version. 0xe0 is 224 of 255, about 88% opaque.
    caption.setColour (juce::Label::textColourId, juce::Colours::white.withAlpha ((juce::uint8) 0xe0));
    addAndMakeVisible (caption);

    auto& box = fxConfigEffect.menu;
    box.setLookAndFeel (&panelComboLookAndFeel);
    // A ComboBox also calls onChange for a selection made by code unless it is set with
    // dontSendNotification. Code that only brings this box in line with the current effect has to
    // pass that, or the handler runs as if the user had chosen.
    box.onChange = [this] { handleDigitalFxConfigEffectBoxChanged(); };
    addAndMakeVisible (box);

    // SAVE FX LAYOUT saves with the layout files.
    saveFxLayoutButton.setButtonText ("SAVE FX LAYOUT");
    saveFxLayoutButton.setLookAndFeel (&topBarButtonLookAndFeel);
    saveFxLayoutButton.setColour (juce::TextButton::buttonColourId, palette.a6TopBarButton);
    saveFxLayoutButton.setColour (juce::TextButton::buttonOnColourId, palette.a6TopBarButtonActive);
    saveFxLayoutButton.setColour (juce::TextButton::textColourOffId, juce::Colours::white);
    saveFxLayoutButton.setColour (juce::TextButton::textColourOnId, juce::Colours::white);
    addAndMakeVisible (saveFxLayoutButton);

    fxParameterInfoDisplay.setTextStyle (12.5f, juce::Justification::topLeft, 10);
    fxParameterInfoDisplay.setLargeLcdTextInsets (12, 9);
    fxParameterInfoDisplay.setText ("SELECT A DIGITAL FX PARAMETER.", juce::dontSendNotification);
    addAndMakeVisible (fxParameterInfoDisplay);
}

// The sidebar's control tools, in the order they become children: MIDI
// CONTROL, MORPH KNOB, NOTES, MACROS. The relayout shows the components of the
// tools the two panes show and hides the rest.
void MainComponent::configureToolPanes()
{
    // Registers the window for a component's mouse events, with true for those of its nested
    // children too, because parts such as a combo box's inner label receive the mouse themselves.
    // JUCE ignores a second registration of the same listener, including a different flag, so
    // removing it first makes this setting apply; removing a listener that is not registered does
    // nothing.
    const auto listen = [this] (juce::Component& component)
    {
        component.removeMouseListener (this);
        component.addMouseListener (this, true);
    };
    // A TextButton picks its text colour by its toggle state; setting both keeps the text white
    // whether the button is lit or not.
    const auto whiteTexts = [] (juce::Button& button)
    {
        button.setColour (juce::TextButton::textColourOffId, juce::Colours::white);
        button.setColour (juce::TextButton::textColourOnId, juce::Colours::white);
    };
    // The common behaviour of the morph and macro controls: whole steps from 0 to 100 with no text
    // box. It has to run before a start value is set, because a new slider covers only 0 to 10: a
    // value of 50 set first would be held at 10 and stay there.
    const auto knobLike = [] (juce::Slider& knob)
    {
        knob.setRange (0.0, 100.0, 1.0);
        knob.setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
        // A plain drag follows the mouse position; holding Shift swaps to velocity mode, where the
        // speed of the drag counts. Shift takes the place of JUCE's default swap keys.
        knob.setVelocityModeParameters (0.2, 1, 0.05, true, juce::ModifierKeys::shiftModifier);
    };

    //==== MIDI CONTROL
    midiControlTargetDisplay.setTextStyle (12.0f, juce::Justification::topLeft, 16);
    midiControlTargetDisplay.setLargeLcdTextInsets (10, 5);
    midiControlTargetDisplay.setText ("SELECTED PARAMETER:\nNO ASSIGNABLE PARAMETER SELECTED\n\nMIDI CONTROL: -",
                                      juce::dontSendNotification);
    addAndMakeVisible (midiControlTargetDisplay);
    midiControlLearnButton.setButtonText ("LEARN");
    midiControlLearnButton.setClickingTogglesState (true);
    midiControlLearnButton.setLookAndFeel (&topBarButtonLookAndFeel);
    // The button flips its toggle state before onClick runs, so the handler finds the new state:
    // on after the click that starts learning.
    midiControlLearnButton.onClick = [this] { handleMidiControlLearnClicked(); };
    addAndMakeVisible (midiControlLearnButton);
    midiControlClearButton.setButtonText ("CLEAR");
    midiControlClearButton.setLookAndFeel (&topBarButtonLookAndFeel);
    addAndMakeVisible (midiControlClearButton);
    midiControlLearnLed.setImagePlacement (juce::RectanglePlacement::stretchToFit);
    midiControlLearnLed.setImage (layoutLedOffImage);
    addAndMakeVisible (midiControlLearnLed);
    midiControlNrpnDisplay.setTextStyle (13.0f, juce::Justification::topLeft, 8);
    midiControlNrpnDisplay.setLargeLcdTextInsets (12, 10);
    midiControlNrpnDisplay.setText ("A6 NRPN: -\nCURRENT VALUE: -\nMAPPED: NO", juce::dontSendNotification);
    addAndMakeVisible (midiControlNrpnDisplay);
    // The position ties each text to its label: captions[2], CONTROLLER, goes to
    // midiControlCaptionLabels[2]. The loop runs over the texts, so there must be at least as many
    // labels.
    const std::array<const char*, 4> captions { "INPUT TYPE", "CHANNEL", "CONTROLLER", "CONTROLLER LSB" };
    for (size_t i = 0; i < captions.size(); ++i)
        addLayoutTextCaption (midiControlCaptionLabels[i], captions[i]);
    for (auto& box : midiControlBoxes)
    {
        box.setLookAndFeel (&topBarComboLookAndFeel);
        // The boxes are added without being shown, unlike this tool's displays and buttons.
        addChildComponent (box);
    }
    for (auto* part : std::initializer_list<juce::Component*> { &midiControlTargetDisplay, &midiControlLearnButton,
                                                                &midiControlClearButton, &midiControlLearnLed,
                                                                &midiControlNrpnDisplay })
        listen (*part);
    for (auto& label : midiControlCaptionLabels)
        listen (label);
    for (auto& box : midiControlBoxes)
        listen (box);

    //==== MORPH KNOB
    knobLike (morphKnob);
    morphKnob.setValue (A6MorphSlots::defaultKnobPosition, juce::dontSendNotification);
    morphKnob.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    morphKnob.setLookAndFeel (&imageKnobLookAndFeel);
    morphKnob.configureCustomRange ("MORPH", nullptr);
    listen (morphKnob);
    // Attached after the start value is set, a second guard beside dontSendNotification against
    // the handler running during set-up.
    morphKnob.onValueChange = [this] { handleMorphKnobValueChanged (true); };
    addAndMakeVisible (morphKnob);
    // The labels form two runs: the first slotCount entries start at 000, the rest at 100,
    // matching the ends of the knob's range. With 4 slots, labels 0 to 3 would read 000 and those
    // from 4 on 100. The handler receives this same running index.
    for (int e = 0; e < A6MorphSlots::endpointCount; ++e)
    {
        auto& box = morphLabels[(size_t) e];
        box.setText (e < A6MorphSlots::slotCount ? "000" : "100", juce::dontSendNotification);
        box.setJustificationType (juce::Justification::centred);
        box.setFont (juce::Font (15.0f, juce::Font::bold));
        // A single click does not edit, a double-click does, and the last false keeps what was
        // typed when the box loses the focus.
        box.setEditable (false, true, false);
        // The index is captured by value because the loop variable is gone by the time the text
        // changes. A Label also reports text set by code with notification, so a handler that
        // writes a corrected text back must do so silently or it calls itself.
        box.onTextChange = [this, e] { handleMorphEndpointTextChanged (e); };
        listen (box);
        addAndMakeVisible (box);
    }
    for (auto& display : morphSlotDisplays)
    {
        display.setText ("SELECT SLOT", juce::dontSendNotification);
        display.setTextStyle (13.0f, juce::Justification::centred, 3);
        display.setLargeLcdTextInsets (5, 5);
        listen (display);
        addAndMakeVisible (display);
    }
    const auto [accent, active] = getLayoutAccentColours();
    const std::array<const char*, 4> morphButtonTexts { "FLIP", "ASSIGN", "SHUFFLE", "RANDOM" };
    // The loop runs over the buttons but reads morphButtonTexts at the same index, so there may be
    // no more buttons than its four texts.
    for (size_t i = 0; i < morphSlotButtons.size(); ++i)
    {
        auto& button = morphSlotButtons[i];
        button.setButtonText (morphButtonTexts[i]);
        button.setLookAndFeel (&macroButtonLookAndFeel);
        button.setColour (juce::TextButton::buttonColourId, accent);
        button.setColour (juce::TextButton::buttonOnColourId, active);
        whiteTexts (button);
        listen (button);
        addAndMakeVisible (button);
    }
    // These fixed indices follow the order of morphButtonTexts: 0 is FLIP, 1 ASSIGN, 2 SHUFFLE.
    // Reordering the texts means reordering these lines too. ASSIGN alone stays pressed after a
    // click; the others spring back.
    morphSlotButtons[1].setClickingTogglesState (true);
    morphSlotButtons[0].onClick = [this] { handleMorphFlipClicked(); };
    morphSlotButtons[1].onClick = [this] { handleMorphAssignClicked(); };
    morphSlotButtons[2].onClick = [this] { handleMorphShuffleClicked(); };
    // Called once all labels, displays and buttons of the tool have been configured and added.
    updateMorphSlotVisuals();

    //==== NOTES
    // The header lies behind the scope buttons.
    notesCaptionLabel.setInterceptsMouseClicks (false, false);
    listen (notesCaptionLabel);
    addChildComponent (notesCaptionLabel);
    const std::array<const char*, 4> scopeTexts { "PROGRAM", "MIX", "BANK", "ENVIRONMENT" };
    // The index is also the scope number handed to the handler: 0 for PROGRAM, 1 for MIX, 2 for
    // BANK, 3 for ENVIRONMENT. Changing the order of scopeTexts would put a caption on a different
    // scope.
    for (size_t scope = 0; scope < notesScopeButtons.size(); ++scope)
    {
        auto& button = notesScopeButtons[scope];
        button.setButtonText (scopeTexts[scope]);
        // A toggle button clicked while lit switches itself off, and no radio group is set here,
        // so the buttons alone do not keep exactly one scope lit.
        button.setClickingTogglesState (true);
        button.setLookAndFeel (&macroButtonLookAndFeel);
        whiteTexts (button);
        button.onClick = [this, scope] { handleNotesScopeClicked ((int) scope); };
        listen (button);
        addAndMakeVisible (button);
    }
    notesEditor.setMultiLine (true);
    notesEditor.setReturnKeyStartsNewLine (true);
    // What the box takes is what every document holds of a note.
    notesEditor.setInputRestrictions (A6DocumentTexts::maxNoteCharacters);
    // A TextEditor's setText also reports a change unless told not to. Code that loads a note into
    // the box must suppress that, or the loaded text is handled like an edit.
    notesEditor.onTextChange = [this] { handleNotesEditorTextChanged(); };
    listen (notesEditor);
    addAndMakeVisible (notesEditor);
    updateNotesScopeButtons();

    //==== MACROS
    for (int macro = 0; macro < A6Macros::macroCount; ++macro)
    {
        auto& knob = macroKnobs[(size_t) macro];
        knobLike (knob);
        knob.setValue (0.0, juce::dontSendNotification);
        // The first six macros are rotary knobs and the rest horizontal sliders: index 5 becomes
        // the knob "MACRO 6", index 6 the first slider, labelled "MACRO 7" by the next loop.
        // Handlers count from 0, the visible names from 1.
        if (macro < 6)
        {
            knob.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
            knob.setLookAndFeel (&imageKnobLookAndFeel);
            knob.configureCustomRange ("MACRO " + juce::String (macro + 1), nullptr);
        }
        else
        {
            knob.setSliderStyle (juce::Slider::LinearHorizontal);
            knob.setLookAndFeel (&imageSliderLookAndFeel);
        }
        listen (knob);
        knob.onValueChange = [this, macro] { handleMacroControlValueChanged (macro); };
        addAndMakeVisible (knob);
    }
    // A loop of its own, so that every label is added after all the controls and lies above them;
    // merged into the loop before, a label could end up beneath a later control.
    for (int macro = 0; macro < A6Macros::macroCount; ++macro)
    {
        auto& label = macroLabels[(size_t) macro];
        label.setText ("MACRO " + juce::String (macro + 1), juce::dontSendNotification);
        label.setJustificationType (juce::Justification::centred);
        label.setFont (juce::Font (11.5f, juce::Font::bold));
        label.setColour (juce::Label::textColourId, juce::Colours::white);
        listen (label);
        addAndMakeVisible (label);
    }
    for (auto* button : { &macroAssignModeButton, &macroClearButton })
    {
        button->setLookAndFeel (&topBarButtonLookAndFeel);
        // setColour stores the colour's value. A later change of the palette does not reach these
        // buttons until their colours are set again.
        button->setColour (juce::TextButton::buttonColourId, palette.a6PanelBlue);
        button->setColour (juce::TextButton::buttonOnColourId, palette.a6PanelBlueActive);
        whiteTexts (*button);
    }
    macroAssignModeButton.setButtonText ("ASSIGN MODE");
    macroAssignModeButton.setClickingTogglesState (true);
    macroAssignModeButton.onClick = [this] { handleMacroAssignModeClicked(); };
    listen (macroAssignModeButton);
    addAndMakeVisible (macroAssignModeButton);
    macroAssignLed.setImagePlacement (juce::RectanglePlacement::stretchToFit);
    macroAssignLed.setImage (layoutLedOffImage);
    listen (macroAssignLed);
    addAndMakeVisible (macroAssignLed);
    macroClearButton.setButtonText ("CLEAR");
    // A disabled button does not call onClick, so the handler below cannot run until CLEAR is
    // enabled.
    macroClearButton.setEnabled (false);
    macroClearButton.onClick = [this] { handleMacroClearClicked(); };
    listen (macroClearButton);
    addAndMakeVisible (macroClearButton);
    macroInfoDisplay.setTextStyle (12.5f, juce::Justification::centred, 2);
    macroInfoDisplay.setText ("SELECT A MACRO.", juce::dontSendNotification);
    listen (macroInfoDisplay);
    addAndMakeVisible (macroInfoDisplay);

    //==== MIDI CONTROL's choosers and CLEAR
    configureMidiControlChoosers();
    updateMidiControlSelectedParameterDisplay();
    // The controller's messages, and the synth's NRPNs while learning, reach
    // MIDI control from the input side; no input runs yet.
    midiInputRouter.setControllerDecoder (&controllerMidiControlDecoder);
    // The router receives the address of the index, not a copy, so a later effect change is
    // visible through it without another call. The member has to outlive the router's use of it.
    midiInputRouter.setSelectedDigitalEffectSource (&selectedDigitalEffectIndex);
}

// The Program Selection card over its dismiss overlay, then the grid and its
// companions, each added on top and hidden until the card opens.
void MainComponent::configureProgramSelectionPopup()
{
    // Adds a component on top of those before it, then hides it; the order of the calls is thus
    // the stacking order from back to front.
    const auto addHidden = [this] (juce::Component& component)
    {
        addAndMakeVisible (component);
        component.setVisible (false);
    };

    addHidden (bottomBarDismissOverlay);
    bottomBarDismissOverlay.onDismiss = [this] { collapseBottomBarExpansion(); };
    addHidden (bottomBarExpansionPanel);
    bottomBarExpansionPanel.onClose = [this] { collapseBottomBarExpansion(); };

    for (size_t i = 0; i < programSlotButtons.size(); ++i)
    {
        auto& button = programSlotButtons[i];
        setFrameButtonText (button, formatProgramButtonText ((int) i));
        // A click only asks for a program and does not light the button by itself, so a request
        // that is not carried out leaves no wrong slot lit.
        button.setClickingTogglesState (false);
        button.setColour (juce::TextButton::buttonColourId, palette.a6PanelBlue);
        button.setColour (juce::TextButton::textColourOffId, juce::Colours::white);
        // The button's index is the program slot, counted from 0. The text names the origin of the
        // request, as "program group button" and "program number button" do for the selector keys
        // of the bottom bar, which go through the same method.
        button.onClick = [this, i] { requestProgramSelectionFromApp ((int) i, "program browser"); };
        addHidden (button);
    }

    configureProgramTagControls();
    configureProgramNameEditors();
    // Added after the slot buttons and therefore above them; the tag buttons follow and lie on top
    // of these.
    for (auto* component : std::initializer_list<juce::Component*> {
             &tagsHeader, &editTagsButton, &editTagsLabel, &editTagsLed, &tagNameEditor, &tagNameLabel,
             &clearAllTagsBadge, &programNameLabel, &programNameEditor, &bankNameLabel, &bankNameEditor })
        addHidden (*component);
    for (auto& button : tagButtons)
        addHidden (button);

    // The tags are reset first so that the three updates after it show the default state.
    resetCurrentProgramTagsToDefaults();
    updateTagButtonLabels();
    updateProgramTagButtonAppearance();
    updateEditTagsControls();
}

void MainComponent::configureLibrarianAndGenerationMenus()
{
    configureLibrarianMenu();
    configureGenerationMenu();
}

// The GENERATION menu's own controls, its category and feedback buttons, then
// its research buttons. The options live in this window only: every new window
// starts from the defaults.
void MainComponent::configureGenerationMenu()
{
    // The counterpart of listen in configureToolPanes, but with false: only events on the
    // component itself are heard, not those of nested children.
    const auto listenTo = [this] (juce::Component& component)
    {
        component.removeMouseListener (this);
        component.addMouseListener (this, false);
    };

    generationInfoDisplay.setTextStyle (12.5f, juce::Justification::topLeft, 8);
    generationInfoDisplay.setText (A6MenuTexts::restingText (A6MenuTexts::Menu::generation),
                                   juce::dontSendNotification);

    // CREATE TAG HASH FILE.
    styleTopBarMenuButton (createTagHashFileButton, "CREATE TAG HASH FILE");
    // While the export is active, a sync cancelled by the user also ends it:
    // cancelRunningSyncByUser then calls finishTagHashFileExport.
    createTagHashFileButton.onClick = [this] { startTagHashFileExport(); };
    listenTo (createTagHashFileButton);

    for (auto [label, text] : { std::pair { &generationOptionLabels[0], "RANDOMIZE" },
                                std::pair { &generationOptionLabels[1], "VOICE MODE" },
                                std::pair { &generationOptionLabels[2], "SAFE" },
                                std::pair { &generationRangeLabel, "EXPERIMENTAL" },
                                std::pair { &feedbackTitleLabel, "FEEDBACK" },
                                std::pair { &feedbackReasonLabel, "BAD WHY" } })
    {
        styleMenuCaptionLabel (*label, text);
        listenTo (*label);
    }

    // MONO and POLY are two exclusive switches; with neither lit the
    // generator chooses.
    struct Option
    {
        juce::TextButton* button;
        const char* text;
        std::function<void()> change;
    };
    // One number holds the voice mode: 0 for neither, 1 for MONO, 2 for POLY, so both can never be
    // on. From 0, a click on MONO gives 1, a click on POLY then gives 2 and puts MONO out, and a
    // second click on POLY returns to 0.
    const Option options[] = {
        { &generationAnalogDistortionButton, "ANALOG DIST",
          [this] { generationAnalogDistortionAllowed = ! generationAnalogDistortionAllowed; } },
        { &generationDigitalEffectsButton, "DIGITAL FX",
          [this] { generationDigitalEffectsAllowed = ! generationDigitalEffectsAllowed; } },
        { &generationForceMonoButton, "MONO",
          [this] { generationVoiceModePreference = generationVoiceModePreference == 1 ? 0 : 1; } },
        { &generationForcePolyButton, "POLY",
          [this] { generationVoiceModePreference = generationVoiceModePreference == 2 ? 0 : 2; } },
    };
    for (const auto& option : options)
    {
        styleTopBarMenuButton (*option.button, option.text);
        // The function is copied into the handler because the options array is local and gone when
        // the method returns; a reference would dangle at the first click. The value changes
        // before the refresh, so the buttons are updated from the new state.
        option.button->onClick = [this, change = option.change]
        {
            change();
            updateGenerationOptionButtonStates();
        };
        // Their help shows on the menu's screen like every other item's.
        listenTo (*option.button);
    }

    // Shift switches the drag to velocity mode, as on the knobs.
    generationRangeSlider.setSliderStyle (juce::Slider::LinearHorizontal);
    generationRangeSlider.setRange (0.0, 100.0, 1.0);
    generationRangeSlider.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
    generationRangeSlider.setVelocityBasedMode (false);
    generationRangeSlider.setVelocityModeParameters (0.2, 1, 0.05, true, juce::ModifierKeys::shiftModifier);
    // The amount is kept as a fraction and shown in percent: 0.25 puts the slider at 25, and 0.254
    // snaps to 25 as well because the step is 1. The range must already be set, or the value would
    // be held to the slider's default limits.
    generationRangeSlider.setValue (generationExperimentalAmount * 100.0, juce::dontSendNotification);
    generationRangeSlider.setVisible (false);
    listenTo (generationRangeSlider);
    generationRangeSlider.onValueChange = [this] { handleGenerationRangeChanged(); };

    setA6LcdLabelColours (generationStatusLabel, true, palette);
    generationStatusLabel.setVisible (false);
    generationStatusLabel.setText ("READY", juce::dontSendNotification);

    // TAG REF, CAPTURE FX MAP, CAPTURE FILTER MAP and the checklist lines
    // (MainComponentCaptures.cpp).
    configureGenerationResearchTools();

    // No click has happened yet, so this first call makes the four switches show the default
    // options.
    updateGenerationOptionButtonStates();

    // GENERATION steps 2 and 7 (MainComponentGeneration.cpp).
    configureGenerationCategoryAndFeedbackButtons();
}
