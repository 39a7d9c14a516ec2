#include "main/MainComponent.h"

#include "data/layout/A6WindowFrames.h"
#include "data/layout/A6WindowLayout.h"

// The relayout of the whole window and what it paints under its children.
//
// resized() is the one relayout: an operation that changes what the window
// shows changes its state and calls it, and it re-places every component from
// that state, registers the layout targets and applies the user's layout
// overrides last, so that the layout editor always starts from the geometry
// placed by code. Nothing of the layout is kept between calls.

MainComponent::LayoutFrames MainComponent::getLayoutFrames() const
{
    const auto f = A6WindowFrames::compute (getWidth(), getHeight());
    return { toRectangle (f.fullBounds),   toRectangle (f.designBox),   toRectangle (f.innerArea),
             toRectangle (f.topBar),       toRectangle (f.bottomBar),   toRectangle (f.sidebar),
             toRectangle (f.page),         toRectangle (f.topBarInner), toRectangle (f.bottomBarInner),
             toRectangle (f.sidebarInner), toRectangle (f.pageInner),   f.scale };
}

void MainComponent::resized()
{
    followMonitorToolForLogging();
    windowSizeLog.sizeChanged (getWidth(), getHeight(), timeSource.getMillisecondCounter(), logEnabled.load());

    const auto frames = getLayoutFrames();
    layoutTopBar (frames);
    layoutTopBarMenuPanel (frames);
    layoutProgressAndModalOverlays();

    layoutA6SettingsControls();
    layoutProgramSettingsControls();
    layoutMidiSettingsControls();
    layoutLibrarianControls();
    layoutGenerationCategoryButtons();

    const auto viewport = layoutPageArea (frames);
    layoutPageOverlays (frames, viewport);
    {
        auto content = juce::Rectangle<int> (0, 2, juce::jmax (0, pageContent.getWidth()),
                                             juce::jmax (0, pageContent.getHeight() - 4));
        layoutParameterArea (content);
    }

    layoutSidebar (frames);
    layoutBottomBar (frames);
    layoutProgramSelectionExpansion (frames);
    layoutParameterHelpPopup (frames, viewport);
    stackBottomBar();
    layoutCredits();

    correctLayoutAfterOverrides();
    fitPageContentToPlacedTargets (viewport.getHeight());
    refreshAppearanceAfterLayout();
    bringActiveTopBarExpansionLayerToFront();
    stackModalOverlaysLast();
}

void MainComponent::followMonitorToolForLogging()
{
    setLogEnabled (sidebarTopToolBox.getSelectedId() == 2 || sidebarBottomToolBox.getSelectedId() == 2);
}

void MainComponent::layoutProgressAndModalOverlays()
{
    const auto whole = getLocalBounds();
    for (auto* overlay : { &syncProgressOverlay, &bankTransferProgressOverlay, &wedgeTransferProgressOverlay,
                           &effectReadbackProgressOverlay })
    {
        overlay->setBounds (whole);
        if (overlay->isVisible())
            overlay->toFront (false);
    }

    // An open user-preset overlay covers the window, the section one on top;
    // the alert stays above them, so a delete confirmation is never hidden.
    for (auto* overlay : getOpenUserPresetOverlays())
    {
        overlay->setBounds (whole);
        overlay->toFront (false);
    }

    if (auto* alert = alertOverlay.getOpenAlert())
    {
        alert->setBounds (whole);
        alert->toFront (false);
    }
    if (programRenameOverlay != nullptr)
    {
        programRenameOverlay->setBounds (whole);
        programRenameOverlay->toFront (false);
    }
}

//==============================================================================
// After the overrides.

void MainComponent::correctLayoutAfterOverrides()
{
    updateEffectParameterRows();
    if (layoutRegistrationPassEnabled)
        registerLayoutEditTargets();
    seedSelectedDigitalFxLayoutTargetsFromBaseOverrides();

    // An override must not put the last-NRPN line over the logo: it goes back
    // to where the code placed it.
    const auto lastNrpnOverride = layoutStore.boundsOverrides.find ("top.lastNrpn");
    if (lastNrpnOverride != layoutStore.boundsOverrides.end()
        && A6WindowLayout::lastNrpnOverrideCoversLogo (lastNrpnOverride->second, toLayoutRect (topLogo.getBounds()),
                                                       toLayoutRect (lastNrpnLabel.getBounds())))
        layoutStore.setOverride ("top.lastNrpn", lastNrpnLabel.getBounds(), false);

    layoutStore.applyOverrides();
    // The selected effect's own bounds, then the rescue, which must come last:
    // the effect's overrides are applied once more on the way.
    applySelectedDigitalFxLayoutOverridesToRegisteredTargets();
    restoreShrunkenEffectGridLabels();
    placeUserPresetButtonsOnTheirAnchors();
    refreshEffectSelectionAfterLayout();
}

// A meaningful grid label that an override shrank below 5 x 5 goes back to the
// place the effects layout gave it, so that it can never vanish.
void MainComponent::restoreShrunkenEffectGridLabels()
{
    if (currentPage != 6)
        return;
    normaliseActiveDigitalEffectGridLabels();

    const auto restore = [] (juce::Label& label, juce::Rectangle<int> recorded)
    {
        if (! label.isVisible() || recorded.isEmpty())
            return;
        if (label.getWidth() >= 5 && label.getHeight() >= 5)
            return;
        label.setBounds (recorded);
        label.repaint();
    };

    for (size_t row = 0; row < digitalFxRowLabels.size(); ++row)
    {
        auto& rowLabel = digitalFxRowLabels[row];
        const auto text = rowLabel.getText().trim();
        if (text.isNotEmpty() && text != "-")
            restore (rowLabel, effectGridRowLabelBounds (row));

        for (size_t column = 0; column < digitalFxNameLabels[row].size(); ++column)
            if (! A6EffectsPageLayout::isBlankCellLabel (getCanonicalDigitalEffectParameterLabel (row, column)))
                restore (digitalFxNameLabels[row][column], effectGridCellNameBounds (row, column));
    }
}

// The overrides may have moved the banners and tabs the user-presets buttons
// sit on; the buttons follow them.
void MainComponent::placeUserPresetButtonsOnTheirAnchors()
{
    // Section presets: 0 Pre-Filter Mix, 1 Filter 2, 2 Post Filter Mix,
    // 3 Sample & Hold, 4 Arpeggiator Settings, 5 Pitch & Mod Wheel, 6 Portamento.
    switch (currentPage)
    {
        case 0:
            placeSectionPresetsButton (sectionPresetButtons[4], arpHeader.getBounds());
            placeSectionPresetsButton (sectionPresetButtons[5], wheelHeader.getBounds());
            placeSectionPresetsButton (sectionPresetButtons[6], portamentoHeader.getBounds());
            break;
        case 3:
            if (! sectionHeaders.empty())
                placeSectionPresetsButton (sectionPresetButtons[0], sectionHeaders.front()->getBounds());
            placeSectionPresetsButton (sectionPresetButtons[1], filter2Header.getBounds());
            placeSectionPresetsButton (sectionPresetButtons[2], postFilterMixHeader.getBounds());
            break;
        case 4:
            placeSectionPresetsButton (lfoWavePanel.userPresetsButton, lfoWavePanel.waveTypeBadge.getBounds());
            placeSectionPresetsButton (sectionPresetButtons[3], sampleHoldHeader.getBounds());
            break;
        case 5:
            for (size_t i = 0; i < envelopeTabButtons.size(); ++i)
                placeSectionPresetsButton (envelopePresetButtons[i], envelopeTabButtons[i].getBounds());
            placeSectionPresetsButton (envelopePanel.userPresetsButton, envelopePanel.dynamicsHeader.getBounds());
            break;
        case 6:
            placeSectionPresetsButton (effectsPresetButton, digitalFxHeader.getBounds());
            break;
        default:
            break;
    }
}

// The overrides can move page elements below the page's own height; the
// content then grows so that they can be scrolled to.
void MainComponent::fitPageContentToPlacedTargets (int viewportHeight)
{
    resizePageContentTo (getCurrentPageContentHeight (viewportHeight));

    int lowest = 0;
    for (const auto& target : layoutStore.targets)
    {
        auto* component = target.component;
        if (component == nullptr || ! component->isVisible() || ! pageContent.isParentOf (component))
            continue;
        lowest = juce::jmax (
            lowest, pageContent.getLocalArea (component->getParentComponent(), component->getBounds()).getBottom());
    }

    resizePageContentTo (A6WindowLayout::contentHeightAfterOverrides (viewportHeight, lowest, getPageHeightOverride(),
                                                                      pageContent.getHeight()));
    applyPageScrollBarRule();
}

void MainComponent::refreshAppearanceAfterLayout()
{
    // Button styles and theme colours first: the tab and state updates below
    // colour their buttons by state on top of them.
    applyLayoutButtonAppearanceOverrides();
    updateTopBarMenuButtonStates();
    updateProgramTagButtonAppearance();
    updatePageTabButtons();
    updateLfoTabButtons();
    updateEnvelopeTabButtons();
    updateProgramSelectionButtonState();
    refreshProgramSelectionButtons();
    recolourMorphButtonsAfterAppearance();
    refreshLayoutLedImages (false);
    layoutEditPanel.refreshTargets();
    layoutEditPanel.updateFieldsFromSelection();
    updateLayoutEditModeState();
}

// Whatever the relayout brought up, a running progress overlay and a modal
// overlay end on top, and an open alert has the keyboard.
void MainComponent::stackModalOverlaysLast()
{
    for (auto* overlay : { &syncProgressOverlay, &bankTransferProgressOverlay, &wedgeTransferProgressOverlay,
                           &effectReadbackProgressOverlay })
        if (overlay->isVisible())
            overlay->toFront (false);
    for (auto* overlay : getOpenUserPresetOverlays())
        overlay->toFront (false);

    if (programRenameOverlay != nullptr)
        programRenameOverlay->toFront (false);
    if (auto* alert = alertOverlay.getOpenAlert())
    {
        alert->setBounds (getLocalBounds());
        alert->toFront (false);
        if (alert->isShowing())
            alert->grabKeyboardFocus();
    }
}

//==============================================================================
// Painting.

bool MainComponent::isBlackLayoutTheme() const
{
    return getLayoutColourId() >= 3;
}

void MainComponent::paint (juce::Graphics& g)
{
    const auto panelColour = isBlackLayoutTheme() ? juce::Colours::black : juce::Colour (0xffc9c9c5);
    g.fillAll (juce::Colour (0xff181818));

    const auto f = getLayoutFrames();
    g.setColour (palette.a6TopBarBlack);
    g.fillRoundedRectangle (f.topBar.toFloat(), 8.0f);

    if (images.panelTexture.isValid())
        drawStaticPanelTexture (g, f.bottomBar, panelColour);
    else
    {
        g.setColour (juce::Colour (0xff252525));
        g.fillRoundedRectangle (f.bottomBar.toFloat(), 8.0f);
    }

    g.setColour (juce::Colour (0xff202020));
    g.fillRoundedRectangle (f.sidebar.toFloat(), 8.0f);
    const auto panes = A6WindowLayout::splitSidebar (toLayoutRect (f.sidebarInner), f.scale);
    drawStaticPanelTexture (g, toRectangle (panes.upper), panelColour);
    drawStaticPanelTexture (g, toRectangle (panes.lower), panelColour);

    drawStaticPanelTexture (g, f.page, panelColour);

    // The Program Selection card's lower shelf, under its name editors.
    if (bottomBarExpansionPanel.isVisible())
    {
        const auto b = bottomBarExpansionPanel.getBounds();
        const auto inner = juce::jmax (0, b.getHeight() - 24);
        const auto shelfHeight = juce::jmin (juce::jmax (0, inner - 36), 132);
        const juce::Rectangle<float> shelf ((float) b.getX() + 16, (float) (b.getY() + inner - shelfHeight + 12),
                                            (float) juce::jmax (0, b.getWidth() - 32), (float) shelfHeight);
        g.setColour (juce::Colour (0xff1a1a1a));
        g.fillRoundedRectangle (shelf, 6.0f);
        g.setColour (juce::Colour (0xff333333));
        g.drawRoundedRectangle (shelf.getX() + 0.5f, shelf.getY() + 0.5f, juce::jmax (0.0f, shelf.getWidth() - 1.0f),
                                juce::jmax (0.0f, shelf.getHeight() - 1.0f), 6.0f, 1.0f);
    }

    // The strip between the two panes, so that they read as two panels.
    const auto upperBottom = panes.upper.getBottom();
    g.setColour (juce::Colour (0xff181818));
    g.fillRect (f.sidebarInner.getX() - 12, upperBottom, f.sidebarInner.getWidth() + 24, panes.gap);
    if (f.sidebar.getWidth() > 16)
    {
        g.setColour (juce::Colour (0xff3a3a3a));
        const auto x0 = f.sidebar.getX() + 8;
        const auto width = f.sidebar.getWidth() - 16;
        g.fillRect (x0, upperBottom, width, 1);
        g.fillRect (x0, upperBottom + panes.gap, width, 1);
    }

    g.setColour (juce::Colours::white.withAlpha ((juce::uint8) 0xd1));
    g.drawRoundedRectangle (f.topBar.reduced (1).toFloat(), 8.0f, 2.0f);

    g.setColour (juce::Colour (0xff3a3a3a));
    for (const auto& frame : { f.sidebar, f.page, f.bottomBar })
        g.drawRoundedRectangle (frame.toFloat(), 8.0f, 1.0f);
}

// The texture covers the panel, centred on it, never shrunk below its own
// size, and clipped to the panel's rounded corners. The black theme shows the
// flat fill only.
void MainComponent::drawStaticPanelTexture (juce::Graphics& g, juce::Rectangle<int> area, juce::Colour fill) const
{
    const auto panel = area.toFloat();
    g.setColour (fill);
    g.fillRoundedRectangle (panel, 8.0f);

    const auto& texture = images.panelTexture;
    if (isBlackLayoutTheme() || ! texture.isValid())
        return;

    juce::Graphics::ScopedSaveState state (g);
    juce::Path clip;
    clip.addRoundedRectangle (panel, 8.0f);
    g.reduceClipRegion (clip);
    g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);

    const auto tw = (float) texture.getWidth();
    const auto th = (float) texture.getHeight();
    if (tw <= 0.0f || th <= 0.0f || g.getClipBounds().isEmpty())
        return;

    const auto s = juce::jmax (panel.getWidth() / tw, panel.getHeight() / th, 1.0f);
    const auto sw = tw * s;
    const auto sh = th * s;
    auto x = juce::jmin (panel.getCentreX() - sw / 2.0f, panel.getX());
    auto y = juce::jmin (panel.getCentreY() - sh / 2.0f, panel.getY());
    if (x + sw < panel.getRight())
        x = panel.getRight() - sw;
    if (y + sh < panel.getBottom())
        y = panel.getBottom() - sh;
    g.drawImageTransformed (texture, juce::AffineTransform::scale (sw / tw, sh / th).translated (x, y));
}
