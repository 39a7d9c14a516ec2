/*
 * Places the controls of five top-bar menus within the bounds of topBarExpansionPanel and raises
 * those of the open one. Each layout method gets its rectangles from A6TopBarMenuLayout, places
 * its controls, and returns early unless activeTopBarMenuIndex holds its own number, 0 to 4, and
 * the panel is visible. bringActiveTopBarExpansionLayerToFront builds the stack from the bottom
 * up: click catcher, panel, the active menu's controls, then the menu buttons. Each toFront puts a
 * component above the earlier ones, so the order of calls decides what is covered. The panel's
 * bounds must be set before any of these layouts run.
 */
#include "main/MainComponent.h"

#include "data/layout/A6TopBarMenuLayout.h"

// Where each top-bar menu puts its controls over the drop-down panel. Every
// layout runs on every relayout, open or not, so that a menu opens with its
// controls already in place; only the open menu brings its controls above
// the panel.

namespace
{
void place (MainComponent::MenuBlock& block, const A6TopBarMenuLayout::Cell& cell)
{
    place (block.captionLabel, cell.caption);
    place (block.menu, cell.control);
}

// Raises the components in list order, so the last one ends on top; false leaves the keyboard
// focus where it is. The pointers are used unchecked and must not be null.
void bringToFront (std::initializer_list<juce::Component*> components)
{
    for (auto* component : components)
        component->toFront (false);
}

// The PROGRAM SETTINGS captions: bold 11.5, centred; set only when they
// differ so that a relayout does not repaint them for nothing.
void styleCellCaption (juce::Label& caption)
{
    const juce::Font font (11.5f, juce::Font::bold);
    if (caption.getFont() != font || caption.getJustificationType() != juce::Justification::centred)
    {
        caption.setFont (font);
        caption.setJustificationType (juce::Justification::centred);
        caption.repaint();
    }
}
} // namespace

void MainComponent::layoutA6SettingsControls()
{
    // getBounds() is relative to the panel's parent, so the rectangles are in the parent's
    // coordinates. The controls lie over the panel as its siblings, not inside it, which is why an
    // open menu has to raise them.
    const auto p = A6TopBarMenuLayout::placeA6Settings (toLayoutRect (topBarExpansionPanel.getBounds()));
    place (a6HoverInfo, p.infoDisplay);
    place (a6SyncHeader, p.syncHeader);
    place (programSyncButton, p.programSync);
    place (bankSyncButton, p.bankSync);
    place (systemSyncButton, p.systemSync);
    place (a6EngineHeader, p.engineHeader);
    place (oscEngine.captionLabel, p.oscEngineLabel);
    place (oscEngine.menu, p.oscEngineBox);
    place (filterEngine.captionLabel, p.filterEngineLabel);
    place (filterEngine.menu, p.filterEngineBox);
    place (a6GlobalHeader, p.globalHeader);
    place (a6GlobalPanelInfo, p.globalPanelInfo);
    place (a6GlobalMidiInfo, p.globalMidiInfo);

    // Placement is complete by now. A closed menu stops here, so its controls do not rise over the
    // panel while another menu is open.
    if (activeTopBarMenuIndex != 0 || ! topBarExpansionPanel.isVisible())
        return;
    // This list is separate from the placing above. A control that is placed but missing here
    // would stay beneath the panel when the menu opens.
    bringToFront ({ &a6SyncHeader, &a6EngineHeader, &a6GlobalHeader, &a6HoverInfo, &programSyncButton, &bankSyncButton,
               &systemSyncButton, &oscEngine.captionLabel, &oscEngine.menu, &filterEngine.captionLabel,
               &filterEngine.menu, &a6GlobalPanelInfo, &a6GlobalMidiInfo });
}

void MainComponent::layoutProgramSettingsControls()
{
    const auto p = A6TopBarMenuLayout::placeProgramSettings (toLayoutRect (topBarExpansionPanel.getBounds()));
    place (programHoverInfo, p.infoDisplay);
    place (programDefaultsBanner, p.defaultsBanner);
    place (defaultPageChoice, p.defaultPage);
    place (defaultSidebarTopChoice, p.sidebarTop);
    place (defaultSidebarBottomChoice, p.sidebarBottom);

    // These settings have a button instead of a menu, so they cannot join the boxes list below.
    // The table serves three steps: placing, caption style and raising.
    const std::pair<LabelledButton*, const A6TopBarMenuLayout::Cell*> switches[] = {
        { &diagnosticModeSetting, &p.diagnosticMode },
        { &unsavedWarningsSetting, &p.unsavedWarnings },
        { &autoSaveToolsSetting, &p.autoSaveTools },
    };
    for (const auto& [setting, cell] : switches)
    {
        place (setting->captionLabel, cell->caption);
        place (setting->button, cell->control);
    }
    place (resetWarningsButton, p.resetWarnings);
    place (programLookAndFeelBanner, p.lookAndFeelBanner);
    place (oscSquareWidthFix, p.squareWidthFix);
    place (envelopeTimeResponse, p.envelopeTimeResponse);
    place (layoutColorChoice, p.layoutColor);
    place (valueBoxColorChoice, p.valueBoxColor);
    place (lcdColorChoice, p.lcdColor);
    place (lcdScreenTypeChoice, p.lcdScreenType);
    place (dropdownMenuColorChoice, p.dropdownColor);
    place (programFontChoice, p.font);
    place (defaultLedColorChoice, p.defaultLedColor);
    place (digitalFxVisibility, p.digitalFxVisibility);

    // Drives the caption style and the raising, but not the placing, which is done one by one
    // above. A new menu setting therefore needs an entry in both places.
    MenuBlock* const boxes[] = { &defaultPageChoice,   &defaultSidebarTopChoice, &defaultSidebarBottomChoice,
                                 &oscSquareWidthFix,   &envelopeTimeResponse,    &layoutColorChoice,
                                 &valueBoxColorChoice, &lcdColorChoice,          &lcdScreenTypeChoice,
                                 &dropdownMenuColorChoice, &programFontChoice,   &defaultLedColorChoice,
                                 &digitalFxVisibility };
    // Styled before the check for the open menu, so the captions already look right when the menu
    // opens.
    for (auto* box : boxes)
        styleCellCaption (box->captionLabel);
    for (const auto& entry : switches)
        styleCellCaption (entry.first->captionLabel);

    if (activeTopBarMenuIndex != 1 || ! topBarExpansionPanel.isVisible())
        return;
    // Banners and info display are raised first, so the settings raised after them lie on top
    // wherever they meet.
    bringToFront ({ &programDefaultsBanner, &programLookAndFeelBanner, &programHoverInfo });
    for (auto* box : boxes)
        bringToFront ({ &box->captionLabel, &box->menu });
    for (const auto& entry : switches)
        bringToFront ({ &entry.first->captionLabel, &entry.first->button });
    resetWarningsButton.toFront (false);
}

void MainComponent::layoutMidiSettingsControls()
{
    const auto p = A6TopBarMenuLayout::placeMidiSettings (toLayoutRect (topBarExpansionPanel.getBounds()));
    place (midiHoverInfo, p.infoDisplay);
    place (midiConnectionBanner, p.connectionBanner);

    // Each entry joins a port's block and its channel's block with the one row that holds
    // rectangles for both. For the first entry, midiInput takes label and box, and
    // midiInputChannel takes channelLabel and channelBox.
    const std::pair<std::pair<MenuBlock*, MenuBlock*>, const A6TopBarMenuLayout::MidiPortRow*> rows[] = {
        { { &midiInput, &midiInputChannel }, &p.input },
        { { &midiOutput, &midiOutputChannel }, &p.output },
        { { &midiControllerInput, &midiControllerChannel }, &p.controller },
    };
    for (const auto& [blocks, row] : rows)
    {
        place (blocks.first->captionLabel, row->label);
        place (blocks.first->menu, row->box);
        place (blocks.second->captionLabel, row->channelLabel);
        place (blocks.second->menu, row->channelBox);
    }
    place (midiOpenControllerInputButton, p.openControllerInput);
    // The mode's caption and box come as two separate rectangles, so they are placed one at a time
    // and not as a cell.
    place (midiControllerMode.captionLabel, p.modeLabel);
    place (midiControllerMode.menu, p.modeBox);
    place (midiScanButton, p.scan);
    place (midiOpenInputButton, p.openInput);
    place (midiOpenOutputButton, p.openOutput);
    place (midiBehaviorBanner, p.behaviorBanner);
    place (followIncomingToggle, p.followIncoming);
    place (sendImmediatelyToggle, p.sendImmediately);
    place (sendAllButton, p.sendShownValues);

    if (activeTopBarMenuIndex != 2 || ! topBarExpansionPanel.isVisible())
        return;
    bringToFront ({ &midiConnectionBanner, &midiBehaviorBanner, &midiHoverInfo });
    // Repeats the six blocks of the table above and adds the controller mode, which has no channel
    // and so no row there.
    for (auto* block : { &midiInput, &midiInputChannel, &midiOutput, &midiOutputChannel, &midiControllerInput,
                         &midiControllerChannel, &midiControllerMode })
        bringToFront ({ &block->captionLabel, &block->menu });
    bringToFront ({ &midiOpenControllerInputButton, &midiScanButton, &midiOpenInputButton, &midiOpenOutputButton,
               &followIncomingToggle, &sendImmediatelyToggle, &sendAllButton });
}

void MainComponent::layoutLibrarianControls()
{
    const auto p = A6TopBarMenuLayout::placeLibrarian (toLayoutRect (topBarExpansionPanel.getBounds()));
    place (librarianInfoDisplay, p.infoDisplay);
    place (librarianHeaderDisplay, p.header);

    // The buttons in their construction order (SAVE PROGRAM 0 ... SET STORAGE
    // 10), by row: SYSEX, PROGRAM, MIX, BANK and ENVIRONMENT, LOAD or IMPORT left.
    static constexpr std::array<std::pair<size_t, size_t>, 5> rowButtons { { { 8, 9 }, { 1, 0 }, { 3, 2 }, { 5, 4 },
                                                                            { 7, 6 } } };
    // The first index of a pair goes left and the second right: row 0 puts button 8 left and 9
    // right, row 4 puts 7 left and 6 right. The pairs use 0 to 9 once each, which leaves button 10
    // to be placed after the loop. The table has five pairs, so p.rows must not be longer than
    // that.
    for (size_t row = 0; row < p.rows.size(); ++row)
    {
        place (librarianSectionBanners[row], p.rows[row].banner);
        place (librarianActionButtons[rowButtons[row].first], p.rows[row].leftButton);
        place (librarianActionButtons[rowButtons[row].second], p.rows[row].rightButton);
    }
    place (librarianActionButtons[10], p.setStorage);

    if (activeTopBarMenuIndex != 3 || ! topBarExpansionPanel.isVisible())
        return;
    bringToFront ({ &librarianHeaderDisplay });
    // All banners and buttons are raised, so unlike the other menus there is no list of single
    // controls to keep in step when the arrays grow.
    for (auto& banner : librarianSectionBanners)
        banner.toFront (false);
    librarianInfoDisplay.toFront (false);
    for (auto& button : librarianActionButtons)
        button.toFront (false);
}

void MainComponent::layoutGenerationCategoryButtons()
{
    // diagnosticMode goes into the placement itself, so a change of the mode shows in the bounds
    // only after this method has run again.
    const auto p = A6TopBarMenuLayout::placeGeneration (toLayoutRect (topBarExpansionPanel.getBounds()), diagnosticMode);
    place (generationInfoDisplay, p.infoDisplay);
    for (size_t i = 0; i < generationCategoryButtons.size(); ++i)
        place (generationCategoryButtons[i], p.categoryButtons[i]);
    // The option labels are not indexed in the order they are placed: 2 belongs to the safe end of
    // the range, 0 to the options and 1 to the voice mode. The raising below uses the same
    // indices.
    place (generationOptionLabels[2], p.rangeSafeLabel);
    place (generationRangeSlider, p.rangeSlider);
    place (generationRangeLabel, p.rangeExperimentalLabel);
    place (generationOptionLabels[0], p.optionsLabel);
    place (generationAnalogDistortionButton, p.analogDistortion);
    place (generationDigitalEffectsButton, p.digitalEffects);
    place (generationOptionLabels[1], p.voiceModeLabel);
    place (generationForceMonoButton, p.forceMono);
    place (generationForcePolyButton, p.forcePoly);
    place (createTagHashFileButton, p.createTagHashFile);

    // The research controls; empty outside diagnostic mode.
    const std::pair<juce::Component*, LayoutRect> research[] = {
        { &feedbackTitleLabel, p.feedbackTitle },
        { &feedbackSafeButton, p.feedbackSafe },
        { &feedbackExperimentalButton, p.feedbackExperimental },
        { &feedbackBadButton, p.feedbackBad },
        { &feedbackReasonLabel, p.feedbackBadReason },
        { &feedbackNotBassButton, p.feedbackNotBass },
        { &feedbackDoesNotPlayButton, p.feedbackDoesNotPlay },
        { &feedbackTooExperimentalButton, p.feedbackTooExperimental },
        { &captureBassReferenceButton, p.captureBassReference },
        { &captureFilterMapButton, p.captureFilterMap },
        { &captureProgramDumpVerificationButton, p.captureProgramDumpVerification },
        { &captureDumpStepLabel, p.dumpStep },
        { &captureExpectedParameterLabel, p.expectedParameter },
        { &captureCurrentParameterLabel, p.currentParameter },
        { &generationProgressBar, p.progress },
        { &generationStatusLabel, p.status },
    };
    // Runs in either mode. Outside diagnostic mode the empty rectangles shrink these controls to
    // nothing, which also clears the bounds they had while the mode was on.
    for (const auto& [component, bounds] : research)
        place (*component, bounds);

    if (activeTopBarMenuIndex != 4 || ! topBarExpansionPanel.isVisible())
        return;
    generationInfoDisplay.toFront (false);
    for (auto& button : generationCategoryButtons)
        button.toFront (false);
    bringToFront ({ &generationOptionLabels[2], &generationRangeSlider, &generationRangeLabel, &generationOptionLabels[0],
               &generationAnalogDistortionButton, &generationDigitalEffectsButton, &generationOptionLabels[1],
               &generationForceMonoButton, &generationForcePolyButton, &createTagHashFileButton });
    // Outside diagnostic mode the research controls have no area, so there is nothing to raise.
    if (diagnosticMode)
        for (const auto& entry : research)
            entry.first->toFront (false);
}

// The open menu above the page and the click catcher, its controls above the
// panel, and the menu buttons above everything so that another menu can be
// chosen directly.
void MainComponent::bringActiveTopBarExpansionLayerToFront()
{
    // With the panel hidden the stacking stays as it is, and the click catcher's visibility is not
    // touched either.
    if (! topBarExpansionPanel.isVisible())
        return;

    // The catcher covers the whole window and is raised before the panel. Clicks beside the panel
    // land on it, while the panel and its controls stay reachable above.
    topBarDismissOverlay.setVisible (true);
    topBarDismissOverlay.setBounds (getLocalBounds());
    topBarDismissOverlay.toFront (false);
    topBarExpansionPanel.toFront (false);

    // Each layout places its controls again and, since the index matches and the panel is visible,
    // goes on to raise them. With index 3, only layoutLibrarianControls runs. It must follow the
    // panel's own toFront, or the panel would cover the controls. An index outside 0 to 4 leaves
    // the bare panel on top of the catcher.
    switch (activeTopBarMenuIndex)
    {
        case 0:
            layoutA6SettingsControls();
            break;
        case 1:
            layoutProgramSettingsControls();
            break;
        case 2:
            layoutMidiSettingsControls();
            break;
        case 3:
            layoutLibrarianControls();
            break;
        case 4:
            layoutGenerationCategoryButtons();
            break;
        default:
            break;
    }

    // Comes after the menu's controls and before the menu buttons, so whatever it restacks still
    // ends up below those buttons.
    if (isLayoutModeOn())
        updateLayoutEditModeState();

    // Raised last, because the click catcher spans the window and would otherwise take the clicks
    // meant for these buttons.
    for (auto& button : topBarMenuButtons)
        button.toFront (false);
    // The layout mode button gets the same treatment, but only while it is shown, so it can be
    // used with a menu open.
    if (layoutModeButton.isVisible())
        layoutModeButton.toFront (false);
}
