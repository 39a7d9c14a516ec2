/*
 * Turns the appearance menus into palette schemes and look settings, then pushes the result into
 * the components. A menu choice is read through getAppearanceId, the palette is changed, and only
 * then are the components walked or listed, because they take their colours from the palette.
 * updateLayoutAppearanceForLayoutColor is the widest entry point and runs the button, banner, card
 * and label steps in turn. LCD, value box and dropdown colours have entry points of their own, and
 * the last two fall back on the LCD choice when their own menu has no selection. Several looks are
 * shared objects, so changing one affects all the components that use it once they repaint.
 */
#include "main/MainComponent.h"

#include "data/layout/A6StyleProperties.h"

// The colour themes: LAYOUT COLOR, LCD COLOR and SCREEN TYPE, VALUE BOX
// COLOR, DROPDOWN COLOR and FONT rewrite this window's palette and look
// settings and recolour what already exists by walking the window. Only this
// window's palette changes, so two instances in one host keep their own looks.
// Each step of the layout applier is a function of its own that answers what
// it coloured; widgets that later subsystems build join the step that names
// them.

namespace
{
// Gives one button the theme's off and on colours. Without withWhiteTexts the text colours stay as
// they were, for buttons whose text is coloured elsewhere or that show none.
void colourButton (juce::Button& button, juce::Colour accent, juce::Colour active, bool withWhiteTexts)
{
    button.setColour (juce::TextButton::buttonColourId, accent);
    button.setColour (juce::TextButton::buttonOnColourId, active);
    if (withWhiteTexts)
    {
        button.setColour (juce::TextButton::textColourOffId, juce::Colours::white);
        button.setColour (juce::TextButton::textColourOnId, juce::Colours::white);
    }
    button.repaint();
}

// HSB brightness: the largest channel.
float brightnessOf (juce::Colour colour)
{
    // Red 51, green 102 and blue 204 give 204 / 255 = 0.8. Alpha plays no part, so callers test
    // transparency themselves.
    return (float) juce::jmax (colour.getRed(), colour.getGreen(), colour.getBlue()) / 255.0f;
}

// Visits the root itself if it is a label, then its children, depth first. The visitor must not
// add or remove children, since the loop is running over the live child list.
template <typename Visit>
void forEachLabel (juce::Component& root, Visit&& visit)
{
    if (auto* label = dynamic_cast<juce::Label*> (&root))
        visit (*label);
    for (auto* child : root.getChildren())
        forEachLabel (*child, visit);
}
} // namespace

//==============================================================================
int MainComponent::getAppearanceId (const MenuBlock& block, int fallback, int maximum) const
{
    // A menu with nothing chosen reports 0 and takes the fallback, and the result is then held
    // within 1 to maximum. With fallback 1 and maximum 3, an id of 0 gives 1 and an id of 5 gives
    // 3.
    const auto id = block.menu.getSelectedId();
    return juce::jlimit (1, maximum, id == 0 ? fallback : id);
}

std::vector<SectionHeader*> MainComponent::getWindowSectionHeaders()
{
    // The pointers are borrowed from the window's members and owned by them. The list is built
    // anew on each call, so it includes whatever sectionHeaders holds at that moment.
    std::vector<SectionHeader*> headers {
        &oscModulationHeader, &osc2ToOsc1FmHeader, &oscSyncHeader,       &lfoWaveHeader,  &lfoTriggerHeader,
        &lfoSyncHeader,       &sampleHoldHeader,   &filtersHeader,       &filter1Header,  &filter2Header,
        &postFilterMixHeader, &clockHeader,        &keyboardHeader,      &portamentoHeader, &wheelHeader,
        &arpHeader,           &arpTriggerHeader,   &voiceMixHeader,      &distortionHeader, &digitalFxHeader,
        &routingHeader,
    };
    for (auto& header : sectionHeaders)
        headers.push_back (header.get());
    return headers;
}

//==============================================================================
void MainComponent::updateLcdAppearanceForLcdColor()
{
    // The palette is changed before any refresh below, since those steps read their colours from
    // it.
    palette.applyLcdScheme (getAppearanceId (lcdColorChoice, 1, 3));
    // With no SCREEN TYPE chosen the fallback 2 applies, so the realistic screen is the default.
    palette.a6UseRealisticLcdScreen = getAppearanceId (lcdScreenTypeChoice, 2, 2) >= 2;
    refreshLcdPaletteComponents (*this);
    updateHelpArtworkForAppearance();
    // The casts give the list one element type, which a braced list in a range loop needs when its
    // members may be of different label classes.
    for (auto* label : { static_cast<juce::Label*> (&patchNameDisplay), static_cast<juce::Label*> (&bankNameDisplay),
                         static_cast<juce::Label*> (&numberDisplay), static_cast<juce::Label*> (&captureDumpStepLabel),
                         static_cast<juce::Label*> (&generationStatusLabel) })
        setA6LcdLabelColours (*label, true, palette);
    // Recolours the value boxes from the palette as it now stands. Choosing their scheme is left
    // to applyValueBoxColourPreference.
    refreshValueBoxPaletteComponents (*this);
    repaint();
}

void MainComponent::updateHelpArtworkForAppearance()
{
    // White artwork goes with layout 3 or with LCD 2 and 3. Layout 1 with LCD 2 gives white, while
    // layout 2 with LCD 1 gives the plain variant. Both the layout and the LCD entry points call
    // this, because either choice can change the answer.
    const auto white = getAppearanceId (layoutColorChoice, 1, 3) == 3 || getAppearanceId (lcdColorChoice, 1, 3) >= 2;
    parameterHelpBanner.setUseWhiteName (white);
    // The shown help illustration again, in its white or plain variant.
    updateParameterHelpText();
}

void MainComponent::updateValueBoxFontSettings()
{
    // FONT 1 is the bitmap font in its authentic variant, 2 the bitmap font normalized, and 3
    // turns the bitmap font off. With 3 the variant is still set to authentic but useBitmapFont is
    // false.
    const auto font = getAppearanceId (programFontChoice, 1, 3);
    valueBoxLabelLookAndFeel.useBitmapFont = font < 3;
    valueBoxLabelLookAndFeel.fontVariant = font == 2 ? A6LcdLargeFont::normalized : A6LcdLargeFont::authentic;
    valueBoxLabelLookAndFeel.lcdTextShift = 0;
    // The routing screens' value boxes follow FONT too; each repaints only
    // when its own flags change.
    for (auto* view : { &analogRoutingDisplay, &digitalRoutingDisplay })
    {
        // The routing displays keep the variant as a number: 1 for normalized, 0 for authentic.
        const auto variant = font == 2 ? 1 : 0;
        if (view->useBitmapLcdFont == (font < 3) && view->lcdFontVariant == variant)
            continue;
        view->useBitmapLcdFont = font < 3;
        view->lcdFontVariant = variant;
        view->repaint();
    }
}

void MainComponent::applyValueBoxColourPreference()
{
    // The fallbacks are nested: the box's own choice comes first, then LCD COLOR, then 1. With no
    // value box choice and LCD COLOR 2, scheme 2 is used.
    palette.applyValueBoxScheme (getAppearanceId (valueBoxColorChoice, getAppearanceId (lcdColorChoice, 1, 3), 3));
    // The shared look gets its font settings before the value boxes are refreshed, so they do not
    // repaint with the old font.
    updateValueBoxFontSettings();
    refreshValueBoxPaletteComponents (*this);
    analogRoutingDisplay.repaint();
    digitalRoutingDisplay.repaint();
    repaint();
}

void MainComponent::applyDropdownColourPreference()
{
    // Follows the same chain as the value boxes: its own choice, then LCD COLOR, then 1.
    palette.applyDropdownScheme (
        getAppearanceId (dropdownMenuColorChoice, getAppearanceId (lcdColorChoice, 1, 3), 3));
    refreshDropdownPaletteComboBoxes (*this);
}

//==============================================================================
void MainComponent::refreshValueBoxPaletteComponents (juce::Component& root)
{
    // Two kinds of value box need different handling. An A6LcdLabel draws its own large text and
    // takes the font settings directly, while any other member gets them through the shared
    // valueBoxLabelLookAndFeel. JUCE keeps only a reference to that look, so it must outlive the
    // components using it.
    const auto font = getAppearanceId (programFontChoice, 1, 3);
    refreshA6PaletteMemberColours (root, A6PaletteMembers::valueBoxes,
                                   [this, font] (juce::Component& member)
                                   {
                                       if (auto* lcd = dynamic_cast<A6LcdLabel*> (&member))
                                       {
                                           lcd->setUseLargeLcdText (font < 3);
                                           lcd->setLargeLcdFontVariant (font == 2 ? A6LcdLargeFont::normalized
                                                                                  : A6LcdLargeFont::authentic);
                                           lcd->setLargeLcdTextInsets (4, 3);
                                           lcd->setLargeLcdTextVerticalShift (0);
                                       }
                                       else
                                       {
                                           member.setLookAndFeel (&valueBoxLabelLookAndFeel);
                                       }
                                   });
}

void MainComponent::refreshDropdownPaletteComboBoxes (juce::Component& root)
{
    refreshA6PaletteMemberColours (root, A6PaletteMembers::dropdowns);
}

// The root sets how far the recolouring reaches: the window passes itself, and a subtree can be
// passed to colour just that part.
void MainComponent::refreshLcdPaletteComponents (juce::Component& root)
{
    refreshA6PaletteMemberColours (root, A6PaletteMembers::lcd);
}

// Recolours the labels that carry ordinary layout text. A label is recognised once by its dark
// colour and then marked with a property, because after it turns white its colour no longer tells
// it apart from text meant to be white.
void MainComponent::refreshLayoutTextLabels (juce::Component& root)
{
    const auto blackTheme = getAppearanceId (layoutColorChoice, 1, 3) == 3;
    const auto target = palette.layoutTextColour();
    forEachLabel (root,
                  [&] (juce::Label& label)
                  {
                      // This header was set to black in configureProgramTagControls and is left
                      // out, so the layout text colour does not replace it.
                      if (&label == &tagsHeader)
                          return;
                      auto& props = label.getProperties();
                      // These labels belong to the LCD and value box schemes, which colour them
                      // separately, so they must not be taken for layout text.
                      if (A6StyleProperties::readFlag (props, a6LcdPaletteLabelProperty, false)
                          || A6StyleProperties::readFlag (props, a6ValueBoxPaletteLabelProperty, false))
                          return;

                      const auto text = label.findColour (juce::Label::textColourId);
                      // A grey of 22 in each channel has brightness 0.09 and counts as dark in
                      // every theme. A grey of 128 has 0.50 and counts only under the black theme,
                      // whose limit is 0.98. Pure white is 1.0 and is not picked up, nor is fully
                      // transparent text.
                      if (! A6StyleProperties::readFlag (props, a6LayoutTextLabelProperty, false))
                      {
                          // Dark for the theme: any dark text, or under the black
                          // theme anything but white.
                          const auto dark = text.getAlpha() > 0
                                            && brightnessOf (text) < (blackTheme ? 0.98f : 0.35f);
                          if (! dark)
                              return;
                          // From now on the label skips the brightness test and follows every
                          // later theme change.
                          props.set (a6LayoutTextLabelProperty, true);
                      }
                      // Only the hue and brightness change: a half transparent label stays half
                      // transparent.
                      const auto recoloured = target.withAlpha (text.getAlpha());
                      // Labels that already have the right colour are skipped, which saves a
                      // repaint each.
                      if (recoloured != text)
                      {
                          label.setColour (juce::Label::textColourId, recoloured);
                          label.repaint();
                      }
                  });
}

//==============================================================================
void MainComponent::updateLayoutAppearanceForLayoutColor()
{
    const auto black = getAppearanceId (layoutColorChoice, 1, 3) == 3;
    updateHelpArtworkForAppearance();
    // The top-bar logo of the theme joins here with the frame's top bar.
    updateBlackPanelKeyRims();
    updateLayoutButtonColoursForLayoutColor();
    updateSectionBannerColoursForLayoutColor();
    updateBottomBarCardForLayoutColor();
    // The flag goes into the palette before refreshLayoutTextLabels asks it for the layout text
    // colour.
    palette.a6UseLightLayoutText = black;
    refreshLayoutTextLabels (*this);
    // Comes after the label walk, so the captions end in the plain black or white chosen here even
    // if the walk has touched them.
    updateMidiControlCaptionColours();
    repaint();
}

// Switches the white rim of the two black key styles on or off. The rim is stored in the shared
// looks and no single component is coloured, so the returned list is empty. Keys show the change
// at their next repaint, which updateBottomBarKeyColours requests for the bottom bar.
std::vector<juce::Component*> MainComponent::updateBlackPanelKeyRims()
{
    const auto black = getAppearanceId (layoutColorChoice, 1, 3) == 3;
    for (auto style : { A6PanelButtonLookAndFeel::KeyStyle::largeBlack, A6PanelButtonLookAndFeel::KeyStyle::smallBlack })
    {
        auto& look = *panelButtonLookAndFeels[(size_t) style];
        look.outlineColour = juce::Colours::white;
        look.outlineThickness = 1.5f;
        look.outlineEnabled = black;
    }
    return {};
}

// Both branches set the same four things, background image, background colour, title and body, so
// a switch in either direction leaves nothing behind from the other theme. Anything added to one
// branch needs its counterpart in the other.
std::vector<juce::Component*> MainComponent::updateBottomBarCardForLayoutColor()
{
    auto& card = bottomBarExpansionPanel;
    if (getAppearanceId (layoutColorChoice, 1, 3) == 3)
    {
        card.backgroundImage = {};
        card.backgroundColour = juce::Colours::black;
        card.titleLabel.setColour (juce::Label::textColourId, juce::Colours::white);
        card.bodyLabel.setColour (juce::Label::textColourId, juce::Colour (0xffd3d3d3));
    }
    else
    {
        card.backgroundColour = palette.a6TopBarBlack;
        card.backgroundImage = images.panelTexture;
        card.titleLabel.setColour (juce::Label::textColourId, juce::Colour (0xff161616));
        card.bodyLabel.setColour (juce::Label::textColourId, juce::Colour (0xff303030));
    }
    card.repaint();
    return { &card };
}

std::vector<juce::Component*> MainComponent::updateMidiControlCaptionColours()
{
    const auto colour = getAppearanceId (layoutColorChoice, 1, 3) == 3 ? juce::Colours::white : juce::Colours::black;
    std::vector<juce::Component*> coloured;
    for (auto& label : midiControlCaptionLabels)
    {
        label.setColour (juce::Label::textColourId, colour);
        label.repaint();
        coloured.push_back (&label);
    }
    return coloured;
}

//==============================================================================
void MainComponent::updateLayoutButtonColoursForLayoutColor()
{
    // Both colours are fetched once, so all the steps below work with the same pair.
    const auto [accent, active] = getLayoutAccentColours();

    updateOverlayAccentColours (accent);
    updateTopBarComboBoxes();
    updateMenuAndPaneButtonColours (accent, active);
    updateBottomBarKeyColours (accent, active);
    updateParameterSendButtonColours (accent);
    // Placed after the general colouring steps, which would overwrite its colours if they ran
    // later.
    applyLayoutButtonAppearanceOverrides();
    updatePageTabButtons();
    updateLfoTabButtons();
    updateEnvelopeTabButtons();
    // The switches and the menu buttons show their state, not the accent.
    updateTopBarMenuButtonStates();
    updateGenerationOptionButtonStates();
    updateUnsavedWarningsButtonState();
    updateAutoSaveToolsButtonState();
    // The tag buttons are not in the accent lists. This call gives them top-bar colours and then
    // their state for the current mode.
    updateProgramTagButtonAppearance();
    updateMidiControlCaptionColours();
    refreshProgramSelectionButtons();
    updateProgramSelectionButtonState();
    // The control tools colour their buttons by their modes.
    updateMorphSlotVisuals();
    updateMacroControlVisuals();
    updateNotesScopeButtons();
    refreshLayoutLedImages (false);
    // User preset overlays are not fixed members in the overlay step above, so the ones open now
    // are fetched and coloured separately.
    for (auto* overlay : getOpenUserPresetOverlays())
    {
        overlay->setAccentColour (accent);
        overlay->repaint();
    }
    repaint();
}

// The first two overlays are named singly and the other three are looped over, but all five get
// the accent and appear in the returned list.
std::vector<juce::Component*> MainComponent::updateOverlayAccentColours (juce::Colour accent)
{
    std::vector<juce::Component*> coloured { &modOverlay, &mixSettingsOverlay };
    modOverlay.setAccentColour (accent);
    mixSettingsOverlay.setAccentColour (accent);
    for (auto* notice : { &sequencerOverlay, &trackingOverlay, &croutesOverlay })
    {
        notice->setAccentColour (accent);
        coloured.push_back (notice);
    }
    return coloured;
}

// Returns all the boxes that belong to this step, including those whose look was already right and
// did not change.
std::vector<juce::Component*> MainComponent::updateTopBarComboBoxes()
{
    std::vector<juce::Component*> boxes;
    for (auto* block : { &midiInput, &midiInputChannel, &midiOutput, &midiOutputChannel, &midiControllerInput,
                         &midiControllerChannel, &midiControllerMode, &oscEngine, &filterEngine, &oscSquareWidthFix,
                         &envelopeTimeResponse, &digitalFxVisibility, &layoutColorChoice, &programFontChoice,
                         &lcdColorChoice, &lcdScreenTypeChoice, &dropdownMenuColorChoice, &valueBoxColorChoice,
                         &defaultPageChoice, &defaultSidebarTopChoice, &defaultSidebarBottomChoice })
        boxes.push_back (&block->menu);
    for (auto& box : midiControlBoxes)
        boxes.push_back (&box);
    // The shared top-bar combo look is filled by the frame's top bar; the
    // boxes keep using it whatever the theme.
    for (auto* box : boxes)
        if (&box->getLookAndFeel() != &topBarComboLookAndFeel)
            box->setLookAndFeel (&topBarComboLookAndFeel);
    return boxes;
}

std::vector<juce::Component*> MainComponent::updateMenuAndPaneButtonColours (juce::Colour accent, juce::Colour active)
{
    std::vector<juce::Component*> coloured;
    // Two helpers do the same work for two kinds of input: colourAll takes a written list of
    // single buttons, colourEach a container of buttons. Both record what they coloured, so a
    // button added to either list also reaches the returned result.
    const auto colourAll = [&] (std::initializer_list<juce::Button*> buttons, bool withWhiteTexts)
    {
        for (auto* button : buttons)
        {
            colourButton (*button, accent, active, withWhiteTexts);
            coloured.push_back (button);
        }
    };
    const auto colourEach = [&] (auto& buttons, bool withWhiteTexts)
    {
        for (auto& button : buttons)
        {
            colourButton (button, accent, active, withWhiteTexts);
            coloured.push_back (&button);
        }
    };

    // Buttons in this list also get white text in both states. A button with its own text colours
    // belongs in a call that passes false.
    colourAll ({ &midiScanButton, &midiOpenInputButton, &midiOpenOutputButton, &midiOpenControllerInputButton,
                 &copyLogButton, &clearLogButton, &parameterHelpExpandButton, &parameterHelpCloseButton, &sendAllButton,
                 &programSyncButton, &bankSyncButton, &systemSyncButton, &unsavedWarningsSetting.button,
                 &autoSaveToolsSetting.button, &resetWarningsButton, &bottomExpandButton, &mixSettingsButton,
                 &croutesButton, &sequencerButton, &trackingButton, &clearKnobsButton, &effectsPresetButton,
                 &midiControlLearnButton, &midiControlClearButton, &macroAssignModeButton, &macroClearButton },
               true);
    // Text colours are left untouched here. For editTagsButton the accent pair replaces the panel
    // blues given in configureProgramTagControls.
    colourAll ({ &midiInMonitorButton, &midiOutMonitorButton, &diagnosticsMonitorButton, &editTagsButton }, false);
    colourEach (librarianActionButtons, false);
    colourEach (envelopePresetButtons, false);
    colourEach (sectionPresetButtons, false);
    colourEach (generationCategoryButtons, false);
    colourAll ({ &createTagHashFileButton, &captureBassReferenceButton, &captureFilterMapButton,
                 &captureProgramDumpVerificationButton, &generationAnalogDistortionButton,
                 &generationDigitalEffectsButton, &generationForceMonoButton, &generationForcePolyButton,
                 &feedbackSafeButton, &feedbackExperimentalButton, &feedbackBadButton, &feedbackNotBassButton,
                 &feedbackDoesNotPlayButton, &feedbackTooExperimentalButton },
               true);
    colourEach (morphSlotButtons, false);
    return coloured;
}

// The bank and program arrows and the Mix switch are large black keys, the
// 13 group keys large grey and the 10 number keys large black.
void MainComponent::forEachBottomBarKey (const std::function<void (juce::TextButton&, A6PanelButtonLookAndFeel&)>& visit)
{
    using KeyStyle = A6PanelButtonLookAndFeel::KeyStyle;
    // Both looks are dereferenced at once, so they must have been created before any bottom bar
    // key is visited.
    auto& black = *panelButtonLookAndFeels[(size_t) KeyStyle::largeBlack];
    auto& grey = *panelButtonLookAndFeels[(size_t) KeyStyle::largeGrey];
    for (auto* button : { &bankLeftButton, &bankRightButton, &programDownButton, &programUpButton, &mixButton })
        visit (*button, black);
    for (auto& button : programGroupButtons)
        visit (button, grey);
    for (auto& button : programDigitButtons)
        visit (button, black);
}

// Gives the keys their looks without touching colours, so it can also be used apart from a theme
// change. A key that already has its look is skipped.
void MainComponent::applyBottomBarKeyLooks()
{
    forEachBottomBarKey (
        [] (juce::TextButton& button, A6PanelButtonLookAndFeel& look)
        {
            if (&button.getLookAndFeel() != &look)
                button.setLookAndFeel (&look);
        });
}

std::vector<juce::Component*> MainComponent::updateBottomBarKeyColours (juce::Colour accent, juce::Colour active)
{
    std::vector<juce::Component*> coloured;
    applyBottomBarKeyLooks();
    // The look is handed to the visitor but not needed here, since this pass only sets colours.
    // With 5 arrow and Mix keys, 13 group keys and 10 number keys it adds 28 entries, and the four
    // badges below bring the list to 32.
    forEachBottomBarKey (
        [&] (juce::TextButton& button, A6PanelButtonLookAndFeel&)
        {
            colourButton (button, accent, active, true);
            coloured.push_back (&button);
        });
    for (auto* badge : { &bankBadge, &programGroupBadge, &programNumberBadge, &numberEntryBadge })
    {
        // The badge colour is a plain field, so changing it draws nothing until repaint is called.
        badge->badgeColour = accent;
        badge->repaint();
        coloured.push_back (badge);
    }
    return coloured;
}

std::vector<juce::Component*> MainComponent::updateParameterSendButtonColours (juce::Colour accent)
{
    std::vector<juce::Component*> coloured;
    for (auto& control : parameterControls)
    {
        // Only the off colour follows the accent here, and the on colour and text colours keep
        // their values.
        control->sendButton.setColour (juce::TextButton::buttonColourId, accent);
        coloured.push_back (&control->sendButton);
    }
    return coloured;
}

void MainComponent::updateSectionBannerColoursForLayoutColor()
{
    const auto layout = getAppearanceId (layoutColorChoice, 1, 3);
    const auto banner = getLayoutColourButtonColour();
    // The banner colour and outline are plain fields too, hence the repaint for each header. The
    // outline is drawn only with layout 3.
    for (auto* header : getWindowSectionHeaders())
    {
        header->bannerColour = banner;
        header->drawOutline = layout == 3;
        header->repaint();
    }

    // The badges of the LFO panel and the dynamics header of the envelope panel belong to those
    // panels and are not in getWindowSectionHeaders, so they are coloured one by one. A new banner
    // inside a panel needs its own lines here.
    for (auto& block : lfoWavePanel.displayBlocks)
    {
        block.titleBadge.badgeColour = banner;
        block.titleBadge.repaint();
    }
    lfoWavePanel.waveTypeBadge.badgeColour = banner;
    lfoWavePanel.waveTypeBadge.repaint();
    envelopePanel.dynamicsHeader.bannerColour = banner;
    envelopePanel.dynamicsHeader.drawOutline = layout == 3;
    envelopePanel.dynamicsHeader.repaint();
    repaint();
}
