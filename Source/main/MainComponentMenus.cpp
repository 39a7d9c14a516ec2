/*
 * At most one menu is open, and activeTopBarMenuIndex holds its number: 0 A6 settings, 1 program
 * settings, 2 MIDI, 3 librarian, 4 generation, or -1 for none. A button press shows that menu's
 * controls, hides the other four sets, then sizes and raises the shared panel and writes the
 * resting text; closeTopBarMenu undoes this. Hover help finds the row that holds a component and
 * returns the text at the same position in the menu's table, so rows and tables have to keep the
 * same order. For two menus those rows also supply most of the list of controls to show.
 */
#include "main/MainComponent.h"

#include "data/layout/A6WindowLayout.h"
#include "data/menus/A6MenuRules.h"

// The five top-bar menus: opening and closing, which controls each shows,
// the info screens with their hover help, the menus' dropdown colours and
// GEN RANGE. Where the controls sit is MainComponentLayoutMenus.cpp.

namespace
{
using Menu = A6MenuTexts::Menu;

// The pointers are used unchecked, so the lists must not hold a null.
void setVisibleAll (const std::vector<juce::Component*>& components, bool visible)
{
    for (auto* c : components)
        c->setVisible (visible);
}

// isParentOf looks through all levels, so the label inside a combo box still leads to the box's
// own help text.
bool isInside (const juce::Component* control, const juce::Component* component)
{
    return control == component || control->isParentOf (component);
}

// The text of the first row holding the component; rows and texts pair up in order.
juce::String findHoverText (const std::vector<std::vector<juce::Component*>>& rows,
                            std::span<const A6MenuTexts::HoverText> texts, const juce::Component* component)
{
    if (component == nullptr)
        return {};
    // Tables of unequal length stop a debug build here. Otherwise the loop ends at the shorter
    // one, and a row beyond it has no text.
    jassert (rows.size() == texts.size());
    for (size_t i = 0; i < rows.size() && i < texts.size(); ++i)
        for (const auto* control : rows[i])
            if (isInside (control, component))
                return texts[i].text;
    return {};
}
} // namespace

//==============================================================================
// Opening and closing.

void MainComponent::handleTopBarMenuButtonClicked (int menuIndex)
{
    // The index also picks an entry of menuFrames below, so it has to be in range.
    if (menuIndex < 0 || menuIndex >= A6MenuTexts::menuCount)
        return;

    hideModOverlay();

    // Pressing the open menu's button again closes it. The visibility test is needed because the
    // panel can be hidden while the index still names its menu; such a press should open the menu.
    if (activeTopBarMenuIndex == menuIndex && topBarExpansionPanel.isVisible())
    {
        closeTopBarMenu();
        return;
    }

    // Stored before the visibility and layout calls, so that whatever reads it during them sees
    // the menu being opened.
    activeTopBarMenuIndex = menuIndex;
    // All five calls run at each opening and exactly one receives true. That is how a change from
    // one menu straight to another hides the old controls without passing through closeTopBarMenu.
    setA6SettingsControlsVisible (menuIndex == 0);
    setProgramSettingsControlsVisible (menuIndex == 1);
    setMidiSettingsControlsVisible (menuIndex == 2);
    setLibrarianControlsVisible (menuIndex == 3);
    setGenerationCategoryButtonsVisible (menuIndex == 4);
    updateTopBarMenuButtonStates();
    collapseBottomBarExpansion();

    const auto frames = getLayoutFrames();
    // Worked out at each opening, because the rectangle depends on the menu as well as on the
    // present frames and scale.
    topBarExpansionPanel.setBounds (
        toRectangle (A6WindowLayout::topBarMenuPanel (toLayoutRect (frames.topBar), frames.scale, menuIndex)));

    const auto& frame = A6MenuTexts::menuFrames[(size_t) menuIndex];
    topBarExpansionPanel.titleLabel.setText (frame.panelTitle, juce::dontSendNotification);
    // The menus write into info displays of their own, so the panel's body text is emptied.
    topBarExpansionPanel.bodyLabel.setText ({}, juce::dontSendNotification);
    topBarExpansionPanel.setVisible (true);
    // The panel is raised first, without taking keyboard focus. Raised after the next call, it
    // would cover what that call brings to the front.
    topBarExpansionPanel.toFront (false);
    bringActiveTopBarExpansionLayerToFront();

    // Stacking the layer has laid the open menu's controls out already.
    showTopBarMenuRestingText (menuIndex);
}

// The dismiss overlay's press and the panel's Close button (which has hidden
// the panel already) both end here.
void MainComponent::closeTopBarMenu()
{
    // Each step sets a fixed state, so it makes no difference whether the panel was already hidden
    // or no menu was open.
    topBarExpansionPanel.setVisible (false);
    topBarDismissOverlay.setVisible (false);
    topBarDismissOverlay.setBounds ({});
    // -1 equals no button's index, so the next press on any of the five opens its menu.
    activeTopBarMenuIndex = -1;
    setA6SettingsControlsVisible (false);
    setProgramSettingsControlsVisible (false);
    setMidiSettingsControlsVisible (false);
    setLibrarianControlsVisible (false);
    setGenerationCategoryButtonsVisible (false);
    updateTopBarMenuButtonStates();
}

//==============================================================================
// The controls of each menu.

std::vector<juce::Component*> MainComponent::getTopBarMenuControls (int menuIndex)
{
    // Whatever is missing from this list is neither shown nor hidden with its menu. An index
    // outside 0 to 4 gives an empty list, on which setVisibleAll does nothing. The pointers refer
    // to members and hold only as long as this component lives.
    std::vector<juce::Component*> controls;
    switch (menuIndex)
    {
        case 0:
            controls = { &a6SyncHeader,           &a6EngineHeader,   &a6GlobalHeader,
                         &a6GlobalPanelInfo,      &a6GlobalMidiInfo, &a6HoverInfo,
                         &programSyncButton,      &bankSyncButton,   &systemSyncButton,
                         &oscEngine.captionLabel, &oscEngine.menu,   &filterEngine.captionLabel,
                         &filterEngine.menu };
            break;
        case 1:
            // The hover rows serve as the control list too, so a control added there is shown and
            // hidden without a change here. The banners and the info display have no help text and
            // are added by hand.
            for (const auto& row : getProgramSettingsHoverRows())
                controls.insert (controls.end(), row.begin(), row.end());
            controls.insert (controls.end(), { &programDefaultsBanner, &programLookAndFeelBanner, &programHoverInfo });
            break;
        case 2:
            for (const auto& row : getMidiSettingsHoverRows())
                controls.insert (controls.end(), row.begin(), row.end());
            controls.insert (controls.end(), { &midiConnectionBanner, &midiBehaviorBanner, &midiHoverInfo });
            break;
        case 3:
            controls = { &librarianInfoDisplay, &librarianHeaderDisplay };
            for (auto& banner : librarianSectionBanners)
                controls.push_back (&banner);
            for (auto& button : librarianActionButtons)
                controls.push_back (&button);
            break;
        case 4:
            controls = { &generationInfoDisplay,     &createTagHashFileButton,          &generationOptionLabels[0],
                         &generationOptionLabels[1], &generationOptionLabels[2],        &generationRangeLabel,
                         &generationRangeSlider,     &generationAnalogDistortionButton, &generationDigitalEffectsButton,
                         &generationForceMonoButton, &generationForcePolyButton };
            for (auto& button : generationCategoryButtons)
                controls.push_back (&button);
            break;
        default:
            break;
    }
    return controls;
}

// Kept out of getTopBarMenuControls because these depend on diagnosticMode as well as on the open
// menu. The buttons among them also have hover rows; the labels and the progress bar do not.
std::vector<juce::Component*> MainComponent::getGenerationResearchControls()
{
    return { &captureBassReferenceButton,
             &captureFilterMapButton,
             &captureProgramDumpVerificationButton,
             &captureDumpStepLabel,
             &captureExpectedParameterLabel,
             &captureCurrentParameterLabel,
             &feedbackTitleLabel,
             &feedbackReasonLabel,
             &feedbackSafeButton,
             &feedbackExperimentalButton,
             &feedbackBadButton,
             &feedbackNotBassButton,
             &feedbackDoesNotPlayButton,
             &feedbackTooExperimentalButton,
             &generationStatusLabel,
             &generationProgressBar };
}

// Showing the controls also puts the resting text back, so help from the last hover does not
// linger from an earlier opening.
void MainComponent::setA6SettingsControlsVisible (bool visible)
{
    setVisibleAll (getTopBarMenuControls (0), visible);
    if (visible)
        showTopBarMenuRestingText (0);
}

void MainComponent::setProgramSettingsControlsVisible (bool visible)
{
    setVisibleAll (getTopBarMenuControls (1), visible);
    if (visible)
        showTopBarMenuRestingText (1);
}

void MainComponent::setMidiSettingsControlsVisible (bool visible)
{
    setVisibleAll (getTopBarMenuControls (2), visible);
    if (visible)
        showTopBarMenuRestingText (2);
}

void MainComponent::setLibrarianControlsVisible (bool visible)
{
    setVisibleAll (getTopBarMenuControls (3), visible);
    if (visible)
        updateLibrarianInfoScreenText();
}

// The research controls show only in diagnostic mode, as the menu opens:
// switching the mode on while the menu is open shows them at the next opening.
void MainComponent::setGenerationCategoryButtonsVisible (bool visible)
{
    // Closing passes false to both calls, so the research controls disappear even if
    // diagnosticMode has changed since the menu was opened.
    setVisibleAll (getTopBarMenuControls (4), visible);
    setVisibleAll (getGenerationResearchControls(), visible && diagnosticMode);
    // The capture-step label joins with the capture tools.
    updateGenerationCategoryButtonInteractivity();
}

// The on and off states get the same colours, so a toggled button looks like the rest. The palette
// is read at the time of the call, so a new palette shows only after another call.
void MainComponent::updateTopBarMenuButtonStates()
{
    for (auto& button : topBarMenuButtons)
    {
        button.setColour (juce::TextButton::buttonColourId, palette.a6TopBarButton);
        button.setColour (juce::TextButton::buttonOnColourId, palette.a6TopBarButton);
        button.setColour (juce::TextButton::textColourOffId, juce::Colours::white);
        button.setColour (juce::TextButton::textColourOnId, juce::Colours::white);
    }
}

void MainComponent::updateLibrarianInfoScreenText()
{
    librarianInfoDisplay.setText (A6MenuTexts::librarianStructureText(), juce::dontSendNotification);
}

// Gives null for an index without a menu, -1 included, so callers have to test the result.
A6SettingsLcdTextDisplay* MainComponent::getTopBarMenuInfoDisplay (int menuIndex)
{
    switch (menuIndex)
    {
        case 0:
            return &a6HoverInfo;
        case 1:
            return &programHoverInfo;
        case 2:
            return &midiHoverInfo;
        case 3:
            return &librarianInfoDisplay;
        case 4:
            return &generationInfoDisplay;
        default:
            return nullptr;
    }
}

void MainComponent::showTopBarMenuRestingText (int menuIndex)
{
    // The librarian's resting text does not come from restingText, so this menu is dealt with
    // before the general case.
    if (menuIndex == 3)
    {
        updateLibrarianInfoScreenText();
        return;
    }
    // The cast relies on the Menu values running in the same order as the menu indexes. An index
    // without a display does not reach it.
    if (auto* display = getTopBarMenuInfoDisplay (menuIndex))
        display->setText (A6MenuTexts::restingText ((Menu) menuIndex), juce::dontSendNotification);
}

//==============================================================================
// Hover help: each menu's controls by the rows of its text table.

std::vector<MainComponent::HoverRow> MainComponent::getA6SettingsHoverRows()
{
    // The order is that of a6SettingsHoverTexts. A caption shares a row with its dropdown so that
    // both give the same help: pointing at filterEngine.menu matches row 4 and returns text 4.
    return { { &programSyncButton },
             { &bankSyncButton },
             { &systemSyncButton },
             { &oscEngine.captionLabel, &oscEngine.menu },
             { &filterEngine.captionLabel, &filterEngine.menu } };
}

std::vector<MainComponent::HoverRow> MainComponent::getProgramSettingsHoverRows()
{
    std::vector<HoverRow> rows;
    // Rows 0 to 12 are the dropdowns, 13 to 15 the switches and 16 the reset button. A block added
    // in the middle moves the later rows down by one, so its text has to go into the table at the
    // same place.
    for (auto* block :
         { &oscSquareWidthFix, &envelopeTimeResponse, &defaultPageChoice, &defaultSidebarTopChoice,
           &defaultSidebarBottomChoice, &digitalFxVisibility, &layoutColorChoice, &defaultLedColorChoice,
           &lcdColorChoice, &lcdScreenTypeChoice, &valueBoxColorChoice, &dropdownMenuColorChoice, &programFontChoice })
        rows.push_back ({ &block->captionLabel, &block->menu });
    for (auto* setting : { &diagnosticModeSetting, &unsavedWarningsSetting, &autoSaveToolsSetting })
        rows.push_back ({ &setting->captionLabel, &setting->button });
    rows.push_back ({ &resetWarningsButton });
    return rows;
}

std::vector<MainComponent::HoverRow> MainComponent::getMidiSettingsHoverRows()
{
    std::vector<HoverRow> rows;
    // The seven dropdowns take rows 0 to 6 and the seven single controls below take rows 7 to 13.
    for (auto* block : { &midiInput, &midiInputChannel, &midiOutput, &midiOutputChannel, &midiControllerInput,
                         &midiControllerChannel, &midiControllerMode })
        rows.push_back ({ &block->captionLabel, &block->menu });
    // The element type is spelled out so that pointers to different component classes can stand in
    // one list.
    for (juce::Component* c : std::initializer_list<juce::Component*> {
             &midiScanButton, &midiOpenInputButton, &midiOpenOutputButton, &midiOpenControllerInputButton,
             &followIncomingToggle, &sendImmediatelyToggle, &sendAllButton })
        rows.push_back ({ c });
    return rows;
}

std::vector<MainComponent::HoverRow> MainComponent::getLibrarianHoverRows()
{
    // Button i takes its help from entry i of the table that also gave it its label in
    // configureLibrarianMenu, so the array order ties the two together.
    std::vector<HoverRow> rows;
    for (auto& button : librarianActionButtons)
        rows.push_back ({ &button });
    return rows;
}

std::vector<MainComponent::HoverRow> MainComponent::getGenerationHoverRows()
{
    // Only the first category button has a row; getGenerationHoverTextForComponent answers for the
    // others before it gets here. The research buttons are listed whether or not diagnosticMode
    // shows them, which keeps the row count fixed. The last four feedback buttons share one text.
    return { { &generationCategoryButtons[0] },
             { &createTagHashFileButton },
             { &generationRangeSlider, &generationOptionLabels[2], &generationRangeLabel },
             { &generationAnalogDistortionButton },
             { &generationDigitalEffectsButton },
             { &generationForceMonoButton },
             { &generationForcePolyButton },
             { &captureBassReferenceButton },
             { &captureFilterMapButton },
             { &captureProgramDumpVerificationButton },
             { &feedbackSafeButton },
             { &feedbackExperimentalButton },
             { &feedbackBadButton, &feedbackNotBassButton, &feedbackDoesNotPlayButton,
               &feedbackTooExperimentalButton } };
}

// This and the next three lookups differ only in the rows and table they pair. Rows matched with
// another menu's table would still compile, and only a difference in length would trip the
// assertion.
juce::String MainComponent::getA6SettingsHoverTextForComponent (const juce::Component* component)
{
    return findHoverText (getA6SettingsHoverRows(), A6MenuTexts::a6SettingsHoverTexts(), component);
}

juce::String MainComponent::getProgramSettingsHoverTextForComponent (const juce::Component* component)
{
    return findHoverText (getProgramSettingsHoverRows(), A6MenuTexts::programSettingsHoverTexts(), component);
}

juce::String MainComponent::getMidiSettingsHoverTextForComponent (const juce::Component* component)
{
    return findHoverText (getMidiSettingsHoverRows(), A6MenuTexts::midiSettingsHoverTexts(), component);
}

juce::String MainComponent::getLibrarianHoverTextForComponent (const juce::Component* component)
{
    return findHoverText (getLibrarianHoverRows(), A6MenuTexts::librarianHoverTexts(), component);
}

juce::String MainComponent::getGenerationHoverTextForComponent (const juce::Component* component)
{
    if (component == nullptr)
        return {};
    // BASS has its own text; the other categories share one after their name.
    for (size_t i = 1; i < generationCategoryButtons.size(); ++i)
        if (isInside (&generationCategoryButtons[i], component))
            return juce::String (A6MenuTexts::generationCategoryNames[i]) + A6MenuTexts::otherCategorySuffix();
    // Category button 0 is left out of the loop above and found here through the first row. The
    // loop reads generationCategoryNames by button position, so names and buttons must be in the
    // same order.
    return findHoverText (getGenerationHoverRows(), A6MenuTexts::generationHoverTexts(), component);
}

// Looks only at the given menu's rows: a component from another menu, or an index without a menu,
// gives an empty text.
juce::String MainComponent::getHoverTextForMenu (int menuIndex, const juce::Component* component)
{
    switch (menuIndex)
    {
        case 0:
            return getA6SettingsHoverTextForComponent (component);
        case 1:
            return getProgramSettingsHoverTextForComponent (component);
        case 2:
            return getMidiSettingsHoverTextForComponent (component);
        case 3:
            return getLibrarianHoverTextForComponent (component);
        case 4:
            return getGenerationHoverTextForComponent (component);
        default:
            return {};
    }
}

// The window hears the menu items' mouse events itself, for their help texts.
void MainComponent::listenToHoverRows (const std::vector<HoverRow>& rows)
{
    for (const auto& row : rows)
        for (auto* c : row)
        {
            // Removing first means a repeated configuration leaves one registration per control.
            // With false, events of a control's child components are not passed on.
            c->removeMouseListener (this);
            c->addMouseListener (this, false);
        }
}

// The librarian's buttons need no such method, since configureLibrarianMenu registers the listener
// for them itself.
void MainComponent::configureA6SettingsHoverTargets()
{
    listenToHoverRows (getA6SettingsHoverRows());
}

void MainComponent::configureProgramSettingsHoverTargets()
{
    listenToHoverRows (getProgramSettingsHoverRows());
}

void MainComponent::configureMidiSettingsHoverTargets()
{
    listenToHoverRows (getMidiSettingsHoverRows());
}

//==============================================================================
// Colours and GEN RANGE.

void MainComponent::configureTopBarComboBoxLookAndFeel()
{
    // The accent colours are read once per call, so a new layout colour reaches the dropdowns only
    // when this runs again.
    const auto [theme, highlight] = getLayoutAccentColours();

    auto& lf = topBarComboLookAndFeel;
    lf.setColour (juce::ComboBox::backgroundColourId, theme);
    lf.setColour (juce::ComboBox::textColourId, juce::Colours::white);
    // 0x6b is 107 of 255, about 42 percent opacity. The cast selects the overload that takes 0 to
    // 255 instead of the one that takes a fraction.
    lf.setColour (juce::ComboBox::outlineColourId, juce::Colours::white.withAlpha ((juce::uint8) 0x6b));
    lf.setColour (juce::ComboBox::arrowColourId, juce::Colours::white);
    // The opened list is a popup menu with colour ids of its own, so the box's colours have to be
    // set for it again.
    lf.setColour (juce::PopupMenu::backgroundColourId, theme);
    lf.setColour (juce::PopupMenu::textColourId, juce::Colours::white);
    lf.setColour (juce::PopupMenu::highlightedBackgroundColourId, highlight);
    lf.setColour (juce::PopupMenu::highlightedTextColourId, juce::Colours::white);
}

void MainComponent::handleGenerationRangeChanged()
{
    // Ends the call that could come from the handler's own setValue below.
    if (generationRangeSliderUpdating)
        return;
    const auto v = A6MenuRules::snapGenerationRange (generationRangeSlider.getValue());
    // The slider works in percent and the stored amount is a fraction: a snapped value of 40 is
    // kept as 0.4.
    generationExperimentalAmount = v / 100.0;
    // The slider is written back only if snapping really moved it. With v at 40, a slider at
    // 40.0004 is left alone and one at 40.2 is set to 40.
    if (std::abs (generationRangeSlider.getValue() - v) > 0.001)
    {
        const auto previous = generationRangeSliderUpdating;
        generationRangeSliderUpdating = true;
        generationRangeSlider.setValue (v, juce::dontSendNotification);
        generationRangeSliderUpdating = previous;
    }
}

// The options are drawn as switches, whatever the theme.
void MainComponent::updateGenerationOptionButtonStates()
{
    // Mono and poly read the same preference, so at most one of them can show as on; a value other
    // than 1 or 2 shows both off.
    const std::pair<juce::TextButton*, bool> options[] = {
        { &generationAnalogDistortionButton, generationAnalogDistortionAllowed },
        { &generationDigitalEffectsButton, generationDigitalEffectsAllowed },
        { &generationForceMonoButton, generationVoiceModePreference == 1 },
        { &generationForcePolyButton, generationVoiceModePreference == 2 },
    };
    for (const auto& [button, on] : options)
        showSwitchButtonState (*button, on);
}

//==============================================================================
// A6 SETTINGS: the engine optimizers.

void MainComponent::handleEngineOptimizerChanged (juce::ComboBox& box, int nrpn, const juce::String& engineName)
{
    markProgramEdited();
    const auto text = box.getText();
    // The value follows from the item's position and the number of items, not from its text, so
    // reordering or adding entries changes what is sent. With nothing selected, the index passed
    // on is -1.
    const auto value = A6MenuRules::engineOptimizerValue (box.getSelectedItemIndex(), box.getNumItems());
    // The name sent along joins both parts: an engineName of OSC and a chosen text of FAST give
    // OSC FAST.
    sendInterfaceNrpn (engineName + " " + text, nrpn, value, true, text, {});
}
