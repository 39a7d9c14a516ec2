/*
 * Turns the scaled frames of a relayout into bounds, visibility and stacking order for the
 * window's controls. The layout methods follow one pattern: hand a frame to an A6WindowLayout
 * function, put the rectangles it returns on the components, then raise what must lie on top.
 * Which popup is open is mostly read from its own visible flag, and the dismiss overlays follow
 * that flag. The sidebar is driven by the tool ids its two dropdowns hold. Some calls depend on
 * earlier ones: the page area yields the viewport rectangle that the overlays and the help popup
 * take, and the help popup reads the state and bounds of controls that the sidebar places.
 */
#include "main/MainComponent.h"

#include "data/layout/A6WindowLayout.h"
#include "data/util/A6Preferences.h"

// The relayout of the bars, the page area, the sidebar panes and the popups
// and overlays that sit over them. Window coordinates; the frames are scaled,
// what is placed inside the bars is in design pixels.

namespace
{
// Bridges the two rectangle types: A6WindowLayout works on LayoutRect, while the frames and
// components use JUCE rectangles. Results go back through place or toRectangle.
LayoutRect rect (juce::Rectangle<int> r)
{
    return toLayoutRect (r);
}

} // namespace

//==============================================================================
// Top bar and the menu panel.

void MainComponent::layoutTopBar (const LayoutFrames& frames)
{
    const auto& logo = topLogo.getImage();
    const auto p = A6WindowLayout::placeTopBar (rect (frames.topBarInner), frames.scale, logo.getWidth(),
                                                logo.getHeight(), diagnosticMode);
    place (topLogo, p.logo);
    place (titleLabel, p.title);
    place (lastNrpnLabel, p.lastNrpn);
    place (layoutModeButton, p.layoutModeButton);
    updateLayoutModeButtonState();
    // Button i takes rectangle i, so the placement must hold at least as many entries as there are
    // menu buttons. The page tabs and the other indexed loops below rely on the same match.
    for (size_t i = 0; i < topBarMenuButtons.size(); ++i)
        place (topBarMenuButtons[i], p.menuButtons[i]);
}

// Opens and closes nothing itself: the panel's visible flag is set beforehand, and the overlay is
// made to agree with it here. The panel is placed even while hidden, so its bounds are already
// right when it opens.
void MainComponent::layoutTopBarMenuPanel (const LayoutFrames& frames)
{
    place (topBarExpansionPanel, A6WindowLayout::topBarMenuPanel (rect (frames.topBar), frames.scale, activeTopBarMenuIndex));

    const auto open = topBarExpansionPanel.isVisible();
    // While open, the overlay covers the whole window; when closed it is hidden and shrunk to
    // nothing, so no stale bounds remain after the window changes size.
    topBarDismissOverlay.setVisible (open);
    topBarDismissOverlay.setBounds (open ? getLocalBounds() : juce::Rectangle<int>());
    // Each toFront puts its component above the ones raised before it, so the order of calls is
    // the stacking order: overlay, panel, menu buttons, layout mode button. The false argument
    // leaves the keyboard focus where it is.
    if (open)
        topBarDismissOverlay.toFront (false);

    // The menu buttons stay clickable above the open panel and its overlay.
    topBarExpansionPanel.toFront (false);
    for (auto& button : topBarMenuButtons)
        button.toFront (false);
    if (layoutModeButton.isVisible())
        layoutModeButton.toFront (false);
}

//==============================================================================
// Page area.

juce::Rectangle<int> MainComponent::layoutPageArea (const LayoutFrames& frames)
{
    // The viewport must have its bounds before the page content is sized, because the content
    // takes its width from it, and the content must have its height before the scroll bar rule
    // compares the two.
    const auto p = A6WindowLayout::placePageArea (rect (frames.pageInner), frames.scale);
    for (size_t i = 0; i < pageTabButtons.size(); ++i)
        place (pageTabButtons[i], p.tabs[i]);
    place (pageViewport, p.viewport);

    resizePageContentTo (getCurrentPageContentHeight (p.viewport.height));
    applyPageScrollBarRule();
    // Handed back in window coordinates, as layoutPageOverlays and layoutParameterHelpPopup expect
    // it.
    return toRectangle (p.viewport);
}

// Gives the page content the viewport's width and the wanted height without moving it.
void MainComponent::resizePageContentTo (int contentHeight)
{
    // Inside a viewport the content's position is the scroll offset: a page scrolled down by 120
    // pixels has its content at y = -120. Keeping x and y therefore keeps the reader's place
    // through a relayout; setting them to 0 would jump to the top.
    const juce::Rectangle<int> wanted (pageContent.getX(), pageContent.getY(), pageViewport.getWidth(), contentHeight);
    if (pageContent.getBounds() != wanted)
        pageContent.setBounds (wanted);
}

// The page scrolls vertically only when it is more than 8 pixels taller than
// the viewport; a view scrolled down snaps back once it no longer is.
void MainComponent::applyPageScrollBarRule()
{
    const auto scrolls = A6WindowLayout::needsVerticalScrollBar (pageContent.getHeight(), pageViewport.getHeight());
    // The second argument rules out a horizontal bar. The last two stop the mouse wheel from
    // scrolling a page whose bars are hidden.
    pageViewport.setScrollBarsShown (scrolls, false, false, false);
    // Without this, a page that now fits could stay shifted upwards with no bar left to bring it
    // back.
    if (! scrolls && pageViewport.getViewPositionY() != 0)
        pageViewport.setViewPosition (pageViewport.getViewPositionX(), 0);
}

// Places the overlays whether they are open or not, so one that opens later already has its
// bounds, and then raises those that are visible. Must run after layoutPageArea, whose viewport
// rectangle it takes.
void MainComponent::layoutPageOverlays (const LayoutFrames& frames, juce::Rectangle<int> viewport)
{
    const auto pageInner = rect (frames.pageInner);
    place (modOverlay, A6WindowLayout::modOverlay (pageInner, modOverlay.activeTabCount));
    // The envelope trigger pop-ups stand at the top of the page area.
    for (auto* popup : { &envelopeTriggerOverlay, &envelopeRetriggerOverlay })
        popup->setBounds (viewport.withHeight (198));
    // The three notices share one rectangle, so if more than one were visible the last raised
    // would cover the others.
    for (auto* notice : { &sequencerOverlay, &trackingOverlay, &croutesOverlay })
        place (*notice, A6WindowLayout::constructionPanel (pageInner, viewport.getHeight()));
    place (mixSettingsOverlay, A6WindowLayout::mixSettingsOverlay (pageInner, viewport.getHeight()));

    const auto mixOpen = mixSettingsOverlay.isVisible();
    // This overlay has no state of its own: it is shown exactly while MIX SETTINGS is, so it has
    // to be brought into line on each relayout.
    mixSettingsDismissOverlay.setVisible (mixOpen);
    mixSettingsDismissOverlay.setBounds (mixOpen ? getLocalBounds() : juce::Rectangle<int>());

    // The performance page moves it onto its wheel section's banner.
    place (croutesButton, A6WindowLayout::croutesButton);
    // Shown on page 0 alone; the flag is set on each relayout, so a change of page needs one to
    // take effect.
    croutesButton.setVisible (currentPage == 0);

    // From here on the order of calls sets the stack, from back to front: the mod overlay, the
    // visible popups in array order, then the MIX SETTINGS group.
    if (modOverlay.isVisible())
        modOverlay.toFront (false);
    const std::array<juce::Component*, 5> popups { &envelopeTriggerOverlay, &envelopeRetriggerOverlay,
                                                   &sequencerOverlay, &trackingOverlay, &croutesOverlay };
    for (auto* popup : popups)
        if (popup->isVisible())
            popup->toFront (false);
    if (mixOpen)
    {
        // MIX SETTINGS closes its own overlay, so it stays above it.
        mixSettingsDismissOverlay.toFront (false);
        mixSettingsOverlay.toFront (false);
        mixSettingsButton.toFront (false);
    }
}

//==============================================================================
// Sidebar.

std::vector<juce::Component*> MainComponent::getSidebarToolComponents (int toolId)
{
    // Lists the controls that belong to a sidebar tool, as pointers to members that the window
    // still owns. layoutSidebar hides everything listed here before it fills the panes, so a
    // control added to a tool but left out of its list would stay on screen after another tool is
    // chosen. An id outside 1 to 11 gives an empty list.
    std::vector<juce::Component*> components;
    // Appends each element of an array of controls. It has to come after an assignment to
    // components, since the assignment replaces whatever the list already holds.
    const auto add = [&components] (auto& items)
    {
        for (auto& item : items)
            components.push_back (&item);
    };

    switch (toolId)
    {
        case 1:
            components = { &parameterDetailsDisplay };
            break;
        case 2:
            components = { &logPane,          &midiInMonitorButton, &midiInMonitorLed,    &midiOutMonitorButton,
                           &midiOutMonitorLed, &copyLogButton,       &clearLogButton,      &monitorCaptionLabel };
            break;
        case 3:
            components = { &morphKnob };
            add (morphLabels);
            add (morphSlotDisplays);
            add (morphSlotButtons);
            break;
        case 4:
            add (macroKnobs);
            add (macroLabels);
            // Inserted rather than assigned, as an assignment would throw away the knobs and
            // labels added just above.
            components.insert (components.end(),
                               { &macroAssignModeButton, &macroAssignLed, &macroClearButton, &macroInfoDisplay });
            break;
        case 5:
            components = { &notesCaptionLabel, &notesEditor };
            add (notesScopeButtons);
            break;
        case 6:
            components = { &parameterHelpDisplay, &parameterHelpExpandButton };
            break;
        case 7:
            components = { &midiControlTargetDisplay, &midiControlLearnButton, &midiControlClearButton,
                           &midiControlLearnLed, &midiControlNrpnDisplay };
            add (midiControlCaptionLabels);
            add (midiControlBoxes);
            break;
        case 8:
            // Tools 8, 9 and 10 consist of a single panel each, and layoutSidebarPane takes the
            // first entry of the list as that panel. Anything added to these lists must go behind
            // it.
            components = { &layoutEditPanel };
            break;
        case 9:
            components = { &layoutAttributesPanel };
            break;
        case 10:
            components = { &parameterPropertiesPanel };
            break;
        case 11:
            components = { &fxConfigEffect.captionLabel, &fxConfigEffect.menu, &saveFxLayoutButton,
                           &fxParameterInfoDisplay };
            break;
        default:
            break;
    }
    return components;
}

// Both dropdowns get the same handler, which looks at the two choices together instead of at the
// box that changed.
void MainComponent::configureSidebarToolBox (juce::ComboBox& box, int toolId)
{
    box.setLookAndFeel (&panelComboLookAndFeel);
    rebuildSidebarToolBoxItems (box, toolId);
    // The handler may rebuild the boxes' items itself. That does not call it again, because the
    // rebuild makes its changes without notification.
    box.onChange = [this] { handleSidebarToolBoxChanged(); };
}

// A tool chosen in either dropdown shows at once, and logging follows MONITOR.
void MainComponent::handleSidebarToolBoxChanged()
{
    // Runs first because it can replace a choice that is not on offer; the steps after it should
    // see the tools the boxes finally hold. The relayout comes last, once the other state has been
    // updated.
    updateSidebarToolAvailability();
    followMonitorToolForLogging();
    updateLayoutEditModeState();
    resized();
}

// Goes by the dropdowns' ids, so the answer is right as soon as a tool is chosen, even before its
// controls have been placed. A box with nothing selected has id 0 and matches no tool.
bool MainComponent::eitherSidebarToolIs (int toolId) const
{
    return sidebarTopToolBox.getSelectedId() == toolId || sidebarBottomToolBox.getSelectedId() == toolId;
}

// Open while a pane holds the tool where it is offered. Its controls' visible
// flags are no answer: they stay as the constructor left them until the
// first relayout, and each relayout sets them after it has placed the page.
bool MainComponent::isDigitalFxConfigPaneOpen() const
{
    return diagnosticMode && currentPage == 6 && eitherSidebarToolIs (A6Preferences::digitalFxConfigTool);
}

// Refills one dropdown for the current mode and page and selects toolId in it. The ids are what
// the rest of the sidebar code switches on, while the order of the calls is the order in the menu,
// which is why 7 stands between 2 and 3.
void MainComponent::rebuildSidebarToolBoxItems (juce::ComboBox& box, int toolId)
{
    // Clearing also loses the box's selection, so from here on eitherSidebarToolIs can find a tool
    // in the other box alone. That is why the caller passes the wanted tool in as toolId.
    box.clear (juce::dontSendNotification);
    box.addItem ("PARAMETER DETAILS", 1);
    box.addItem ("MONITOR", 2);
    box.addItem ("MIDI CONTROL", 7);
    box.addItem ("MORPH KNOB", 3);
    box.addItem ("MACROS", 4);
    box.addItem ("NOTES", 5);
    box.addItem ("PARAMETER HELP", 6);
    if (diagnosticMode)
    {
        box.addItem ("LAYOUT EDIT", 8);
        box.addItem ("PARAMETER ATTRIBUTES", 9);
        box.addItem ("PARAMETER PROPERTIES", 10);
        // The test of toolId == 11 keeps the item for the box that holds it, as its own selection
        // has just been cleared. The last test offers it here too while the other box holds it.
        if (currentPage == 6 && (toolId == 8 || toolId == 11 || isLayoutModeOn() || eitherSidebarToolIs (11)))
            box.addItem ("DIGITAL FX CONFIG", 11);
    }
    box.setSelectedId (toolId, juce::dontSendNotification);
    // Selecting an id that has no item leaves the box reporting 0. With toolId 9 outside
    // diagnostic mode, for example, no such item was added, so the box falls back to PARAMETER
    // DETAILS instead of standing empty.
    if (box.getSelectedId() == 0)
        box.setSelectedId (1, juce::dontSendNotification);
}

// Both dropdowns hold offered tools, and never the same one unless both
// were chosen that way.
void MainComponent::updateSidebarToolAvailability()
{
    // Worked out before the rebuilds below, which clear the selections this reads. Tool 11 counts
    // as a reason for itself: once chosen it stays allowed without layout mode, until the page
    // changes or diagnostic mode ends.
    const auto fxAllowed = diagnosticMode && currentPage == 6 && (isLayoutModeOn() || eitherSidebarToolIs (11));
    // Ids 1 to 7 are always accepted, 8 to 10 need diagnostic mode, and 11 needs fxAllowed. An
    // empty selection, id 0, fails the range test and gets the default.
    const auto valid = [&] (int t)
    { return t >= 1 && t <= 11 && (diagnosticMode || t < 8 || t > 10) && (t != 11 || fxAllowed); };

    const auto top = sidebarTopToolBox.getSelectedId();
    const auto bottom = sidebarBottomToolBox.getSelectedId();
    // The defaults differ, 1 above and 3 below, so two rejected choices cannot clash with each
    // other.
    auto newTop = valid (top) ? top : 1;
    auto newBottom = valid (bottom) ? bottom : 3;
    // A clash is settled only if a default caused it, and the valid choice stays. If the top holds
    // 3 and the bottom is rejected, the bottom's default is 3 as well, so it becomes 2. If the
    // bottom holds 1 and the top is rejected, the top moves from 1 to 2. Two valid equal choices
    // pass through untouched.
    if (newTop == newBottom && (! valid (top) || ! valid (bottom)))
    {
        if (valid (top) || ! valid (bottom))
            newBottom = newTop == 2 ? 1 : 2;
        else
            newTop = newTop == 1 ? 2 : 1;
    }

    rebuildSidebarToolBoxItems (sidebarTopToolBox, newTop);
    rebuildSidebarToolBoxItems (sidebarBottomToolBox, newBottom);
    for (auto* box : { &sidebarTopToolBox, &sidebarBottomToolBox })
        for (const auto id : { 1, 2, 7, 3, 4, 5, 6, 8, 9, 10, 11 })
            box->setItemEnabled (id, true);
    // Each box greys out the tool the other one holds: with MONITOR above and MORPH KNOB below,
    // the lower menu disables MONITOR and the upper one MORPH KNOB. This must follow both
    // rebuilds, which add the items anew as enabled and settle the final ids.
    sidebarBottomToolBox.setItemEnabled (sidebarTopToolBox.getSelectedId(), false);
    sidebarTopToolBox.setItemEnabled (sidebarBottomToolBox.getSelectedId(), false);
}

// Starts from a blank sidebar: the controls of all tools are hidden first, and each pane then
// shows those of its own tool. The pane methods count on this, since for the most part they make
// controls visible and do not hide what is left over.
void MainComponent::layoutSidebar (const LayoutFrames& frames)
{
    // The upper bound is the highest tool id; a new tool beyond 11 has to raise it, or its
    // controls would not be hidden when another tool is chosen.
    for (int tool = 1; tool <= 11; ++tool)
        for (auto* component : getSidebarToolComponents (tool))
            component->setVisible (false);
    topSidebarPlaceholderLabel.setVisible (false);
    bottomSidebarPlaceholderLabel.setVisible (false);
    // Must come before the panes, which take the selected ids as they find them.
    updateSidebarToolAvailability();

    const auto panes = A6WindowLayout::splitSidebar (rect (frames.sidebarInner), frames.scale);
    // Shared by both panes, because a control can be in one place at a time. The upper pane is
    // laid out first and gets the tool; if the lower one holds the same tool it finds the flag set
    // and shows a note instead.
    bool detailsShown = false;
    bool monitorShown = false;
    layoutSidebarPane (toRectangle (panes.upper), sidebarTopToolBox, topSidebarPlaceholderLabel, detailsShown,
                       monitorShown);
    layoutSidebarPane (toRectangle (panes.lower), sidebarBottomToolBox, bottomSidebarPlaceholderLabel, detailsShown,
                       monitorShown);
}

void MainComponent::layoutSidebarPlaceholder (juce::Rectangle<int> area, juce::Label& label, const juce::String& title,
                                              const juce::String& body)
{
    // The label is hidden again at the start of the next layoutSidebar, so a note does not outlast
    // its reason.
    label.setVisible (true);
    label.setText (title + "\n\n" + body, juce::dontSendNotification);
    label.setBounds (area);
}

// The tool dropdown at the top of the pane and the tool below it.
void MainComponent::layoutSidebarPane (juce::Rectangle<int> pane, juce::ComboBox& toolBox,
                                       juce::Label& placeholderLabel, bool& detailsShown, bool& monitorShown)
{
    // Cuts the pane from the top: 28 pixels for the dropdown, 8 of gap, the rest for the tool. A
    // pane 400 high leaves 364 for the content; one 30 high leaves a gap of 2 and a content height
    // of 0, not a negative one.
    auto rest = pane;
    toolBox.setBounds (rest.removeFromTop (juce::jmin (rest.getHeight(), 28)));
    rest.removeFromTop (juce::jmin (rest.getHeight(), 8));
    const auto content = rest;
    const auto x = content.getX();
    const auto y0 = content.getY();
    const auto w = content.getWidth();
    const auto h = content.getHeight();

    const auto show = [] (juce::Component& component, juce::Rectangle<int> bounds)
    {
        component.setBounds (bounds);
        component.setVisible (true);
    };

    switch (toolBox.getSelectedId())
    {
        case 1:
            if (detailsShown)
            {
                layoutSidebarPlaceholder (content, placeholderLabel, "Parameter Details",
                                          "Parameter Details is already open in the other sidebar window.");
                break;
            }
            detailsShown = true;
            show (parameterDetailsDisplay, content);
            break;

        case 2:
        {
            if (monitorShown)
            {
                layoutSidebarPlaceholder (content, placeholderLabel, "Monitor",
                                          "Monitor is already open in the other sidebar window.");
                break;
            }
            monitorShown = true;
            // The 82 pixels are what the row needs besides its two buttons: 36 before each button,
            // which holds its lamp, and 10 at the right edge. At a width of 282 the buttons share
            // 200: the first spans 36 to 136, the second lamp starts at 146, and the second button
            // spans 172 to 272. Below 82 the buttons shrink to zero width.
            const auto innerWidth = juce::jmax (w, 82) - 82;
            const auto half = innerWidth / 2;
            // The second column takes the remainder, so an odd width loses no pixel.
            const auto other = innerWidth - half;
            // The header holds two rows of buttons, the second starting 32 below the first, and
            // the log begins 4 below the header, at 64. In a low pane the minima shrink in turn:
            // at a height of 40 the header takes all 40, the gap is 0 and the log gets height 0.
            const auto header = juce::jmin (h, 60);
            const auto rowHeight = juce::jmin (h, 24);
            const auto y2 = y0 + rowHeight + juce::jmin (header - rowHeight, 8);
            const auto gap = juce::jmin (h - header, 4);
            show (midiInMonitorLed, { x + 10, y0 + 2, 20, 20 });
            show (midiInMonitorButton, { x + 36, y0, half, 24 });
            show (midiOutMonitorLed, { x + half + 46, y0 + 2, 20, 20 });
            show (midiOutMonitorButton, { x + half + 72, y0, other, 24 });
            show (copyLogButton, { x + 36, y2, half, 24 });
            show (clearLogButton, { x + half + 72, y2, other, 24 });
            show (logPane, { x, y0 + header + gap, w, h - header - gap });
            break;
        }

        case 6:
        {
            // The button takes its height first and the text gets what remains: a content height
            // of 200 gives 32 for the button, 8 of gap and 160 for the text.
            // layoutParameterHelpPopup later reads this display's bounds and this button's visible
            // flag.
            const auto buttonHeight = juce::jmin (h, 32);
            const auto gap = juce::jmin (h - buttonHeight, 8);
            show (parameterHelpDisplay, { x, y0, w, h - buttonHeight - gap });
            const auto buttonWidth = juce::jmin (w, 96);
            show (parameterHelpExpandButton, { x + w - buttonWidth, y0 + h - buttonHeight, buttonWidth, buttonHeight });
            // The help page is brought up to date whenever its tool is laid out.
            updateParameterHelpText();
            break;
        }

        case 8:
        case 9:
        case 10:
        {
            auto* panel = getSidebarToolComponents (toolBox.getSelectedId()).front();
            // Two pixels are left free above and below. The maxima keep the size from going
            // negative when the content is less than 4 high.
            show (*panel, { x, y0 + 2, juce::jmax (w, 0), juce::jmax (h - 4, 0) });
            panel->toFront (false);
            // The report panels show the overlay's selection as it is now.
            if (toolBox.getSelectedId() == 9)
                refreshLayoutAttributesPanel();
            else if (toolBox.getSelectedId() == 10)
                refreshParameterPropertiesPanel();
            break;
        }

        case 11:
        {
            // Works down a column, each piece limited to the height still left. The fixed pieces
            // and gaps add up to 92, so a content height of 300 gives a column of 296 and leaves
            // 204 for the information display. In a short pane the lower pieces end up with height
            // 0.
            auto column = juce::Rectangle<int> (x, y0 + 2, juce::jmax (w, 0), juce::jmax (h - 4, 0));
            show (fxConfigEffect.captionLabel, column.removeFromTop (juce::jmin (column.getHeight(), 16)));
            column.removeFromTop (juce::jmin (column.getHeight(), 4));
            show (fxConfigEffect.menu, column.removeFromTop (juce::jmin (column.getHeight(), 28)));
            column.removeFromTop (juce::jmin (column.getHeight(), 10));
            show (saveFxLayoutButton, column.removeFromTop (juce::jmin (column.getHeight(), 24)));
            column.removeFromTop (juce::jmin (column.getHeight(), 10));
            show (fxParameterInfoDisplay, column);
            fxParameterInfoDisplay.setText (buildDigitalFxConfigStatusText(), juce::dontSendNotification);
            for (auto* component : getSidebarToolComponents (11))
                component->toFront (false);
            break;
        }

        case 3:
            layoutMorphPane (content);
            break;

        case 4:
            layoutMacrosPane (content);
            break;

        case 5:
        {
            updateNotesScopeButtons();
            const auto p = A6WindowLayout::placeNotesPane (rect (content));
            show (notesCaptionLabel, toRectangle (p.header));
            for (size_t scope = 0; scope < notesScopeButtons.size(); ++scope)
                show (notesScopeButtons[scope], toRectangle (p.scopeButtons[scope]));
            show (notesEditor, toRectangle (p.editor));
            // Typing that waits out its quiet period is newer than the stored
            // notes (every change of scope or slot stores it first): a
            // relayout meanwhile must not put the stored text back over it.
            if (! notesPending)
                syncNotesEditorTextFromSelectedScope();
            break;
        }

        case 7:
            layoutMidiControlPane (content);
            break;

        default:
        {
            const auto name = toolBox.getText();
            juce::String body = "Placeholder tool window.";
            if (name == "MORPH KNOB")
                body = "Placeholder for morph targets, source controls, and destination ranges.";
            else if (name == "MIDI CONTROL")
                body = "Shows incoming external controller data and whether it maps to an A6 parameter.";
            else if (name == "MACROS")
                body = "Placeholder for assignable macro controls and grouped performance moves.";
            else if (name == "NOTES")
                body = "Placeholder for patch notes, reminders, and sound design comments.";
            else if (name == "PARAMETER HELP")
                body = "Placeholder for contextual parameter guidance and usage notes.";
            layoutSidebarPlaceholder (content, placeholderLabel, name, body);
            break;
        }
    }
}

// Fills the pane with the morph controls. Its own show also raises each control, so the knob,
// placed last, lies above the others.
void MainComponent::layoutMorphPane (juce::Rectangle<int> content)
{
    const auto p = A6WindowLayout::placeMorphPane (rect (content));
    const auto [accent, active] = getLayoutAccentColours();
    // The theme colours are set again on each layout of the pane, so a changed accent reaches
    // these buttons with the next relayout.
    for (auto& button : morphSlotButtons)
    {
        button.setColour (juce::TextButton::buttonColourId, accent);
        button.setColour (juce::TextButton::buttonOnColourId, active);
    }
    const auto show = [] (juce::Component& component, LayoutRect bounds)
    {
        place (component, bounds);
        component.setVisible (true);
        component.toFront (false);
    };
    for (size_t e = 0; e < morphLabels.size(); ++e)
        show (morphLabels[e], p.endpoints[e]);
    for (size_t s = 0; s < morphSlotDisplays.size(); ++s)
        show (morphSlotDisplays[s], p.slotDisplays[s]);
    // Bounded by the rectangles the placement provides, not by the number of buttons, because not
    // every button has a place in the pane.
    for (size_t b = 0; b < p.buttons.size(); ++b)
        show (morphSlotButtons[b], p.buttons[b]);
    // The fourth button (RANDOM) is what the third reads in assign mode.
    morphSlotButtons[3].setBounds ({});
    morphSlotButtons[3].setVisible (false);
    show (morphKnob, p.knob);
    updateMorphSlotVisuals();
}

// Fills the pane with the macro controls. Unlike the morph pane, its show leaves the stacking
// order alone.
void MainComponent::layoutMacrosPane (juce::Rectangle<int> content)
{
    const auto p = A6WindowLayout::placeMacrosPane (rect (content));
    const auto show = [] (juce::Component& component, LayoutRect bounds)
    {
        place (component, bounds);
        component.setVisible (true);
    };
    show (macroAssignLed, p.led);
    show (macroAssignModeButton, p.assignModeButton);
    show (macroClearButton, p.clearButton);
    show (macroInfoDisplay, p.info);
    // One index serves the knobs, their labels and both sets of rectangles, so all of them must
    // have an entry for each knob.
    for (size_t macro = 0; macro < macroKnobs.size(); ++macro)
    {
        show (macroLabels[macro], p.labels[macro]);
        show (macroKnobs[macro], p.knobs[macro]);
    }
    updateMacroControlVisuals();
    refreshMacroInfoDisplay();
    // Raised on its own at the end, as nothing above changed the order, so that no neighbouring
    // control can cover the lamp.
    macroAssignLed.toFront (false);
}

void MainComponent::layoutMidiControlPane (juce::Rectangle<int> content)
{
    // Read once, so that the button and its lamp show the same state even if the flag changes
    // during the layout.
    const auto armed = midiControlQueues.learnArmed.load();
    midiControlLearnButton.setToggleState (armed, juce::dontSendNotification);
    setSwitchLed (midiControlLearnLed, armed);
    updateMidiControlSelectedParameterDisplay();

    // The LSB chooser belongs to the two-number types: CC 14-BIT, NRPN, RPN.
    const auto lsbVisible = midiControlBoxes[0].getSelectedId() >= 2;
    const auto p = A6WindowLayout::placeMidiControlPane (rect (content), lsbVisible);
    // Collects what will be visible. The chooser pairs join in the loop below if they have been
    // given room.
    std::vector<juce::Component*> shown { &midiControlTargetDisplay, &midiControlNrpnDisplay, &midiControlLearnLed,
                                          &midiControlLearnButton, &midiControlClearButton };
    place (midiControlTargetDisplay, p.display);
    place (midiControlNrpnDisplay, p.information);
    place (midiControlLearnLed, p.learnLed);
    place (midiControlLearnButton, p.learnButton);
    place (midiControlClearButton, p.clearButton);
    for (size_t i = 0; i < midiControlBoxes.size(); ++i)
    {
        place (midiControlCaptionLabels[i], p.captions[i]);
        place (midiControlBoxes[i], p.choosers[i]);
        // A width of 0 means that the placement left this chooser out. It and its caption are then
        // not added to the list and stay hidden, as layoutSidebar left them.
        if (p.choosers[i].width > 0)
        {
            shown.push_back (&midiControlCaptionLabels[i]);
            shown.push_back (&midiControlBoxes[i]);
        }
    }
    for (auto* component : shown)
    {
        component->setVisible (true);
        component->toFront (false);
    }
}

//==============================================================================
// Bottom bar and the Program Selection card.

void MainComponent::layoutBottomBar (const LayoutFrames& frames)
{
    // Sets bounds and leaves both stacking and most visible flags alone; stackBottomBar does the
    // raising.
    const auto p = A6WindowLayout::placeBottomBar (rect (frames.bottomBarInner));
    place (bankNameDisplay, p.bankNameDisplay);
    place (bottomExpandButton, p.programBrowserButton);
    place (numberDisplay, p.programNumberDisplay);
    place (patchNameDisplay, p.patchNameDisplay);
    place (mixSettingsButton, p.mixSettingsButton);
    place (sequencerButton, p.sequencerButton);
    place (trackingButton, p.trackingButton);
    place (clearKnobsButton, p.clearKnobsButton);

    place (bankBadge, p.bankLabel);
    place (bankLeftButton, p.bankLeftButton);
    place (bankRightButton, p.bankRightButton);
    place (numberEntryBadge, p.programNumberEntryLabel);
    place (programGroupBadge, p.programGroupLabel);
    place (programNumberBadge, p.programNumberLabel);
    for (auto* label : { &bankBadge, &numberEntryBadge, &programGroupBadge, &programNumberBadge })
        label->setJustificationType (juce::Justification::centred);

    // Each button and the label with its value share an index, in the group row here and in the
    // digit row below.
    for (size_t i = 0; i < programGroupButtons.size(); ++i)
    {
        place (programGroupButtons[i], p.programGroupButtons[i]);
        place (programGroupLabels[i], p.programGroupValues[i]);
    }
    for (size_t i = 0; i < programDigitButtons.size(); ++i)
    {
        place (programDigitButtons[i], p.programNumberButtons[i]);
        place (programDigitLabels[i], p.programNumberValues[i]);
    }

    place (programLed, p.programLed);
    place (programLedLabel, p.programLedLabel);
    place (mixLed, p.mixLed);
    place (mixLedLabel, p.mixLedLabel);
    place (programUpButton, p.programUpButton);
    place (programDownButton, p.programDownButton);

    // The Mix switch and its retired caption have no place on the bar.
    mixButton.setBounds ({});
    mixCaptionLabel.setBounds ({});
}

// Places the Program Selection card and brings its overlay and buttons into line with the card's
// visible flag, in the same way as the menu panel of the top bar.
void MainComponent::layoutProgramSelectionExpansion (const LayoutFrames& frames)
{
    place (bottomBarExpansionPanel, A6WindowLayout::programSelectionExpansion (
                                        rect (frames.topBar), rect (frames.bottomBar), rect (frames.bottomBarInner)));
    bottomBarExpansionPanel.titleJustification = juce::Justification::centred;
    bottomBarExpansionPanel.titleLabel.setJustificationType (juce::Justification::centred);
    bottomBarExpansionPanel.bodyLabel.setJustificationType (juce::Justification::centred);

    const auto open = bottomBarExpansionPanel.isVisible();
    // The overlay is raised before the card, so the card lies above it. Swapping the two would let
    // the overlay cover the card and take its clicks.
    bottomBarDismissOverlay.setVisible (open);
    bottomBarDismissOverlay.setBounds (open ? getLocalBounds() : juce::Rectangle<int>());
    if (open)
        bottomBarDismissOverlay.toFront (false);
    bottomBarExpansionPanel.toFront (false);
    setProgramSelectionGridVisible (open);
    // Uses the card's bounds, so it must come after the card has been placed. It runs for a closed
    // card too.
    layoutProgramSelectionButtons (bottomBarExpansionPanel.getBounds());
    updateProgramTagButtonAppearance();
}

// Raises the bar's controls one after another, so the list runs from back to front and its last
// entry ends on top. A new control on the bar belongs in this list, or the ones raised here may
// cover it.
void MainComponent::stackBottomBar()
{
    std::vector<juce::Component*> order { &patchNameDisplay, &bankBadge,         &bankNameDisplay,
                                          &bankLeftButton,   &bankRightButton,   &programDownButton,
                                          &programUpButton,  &programGroupBadge };
    for (auto& button : programGroupButtons)
        order.push_back (&button);
    for (auto& label : programGroupLabels)
        order.push_back (&label);
    order.push_back (&programNumberBadge);
    for (auto& button : programDigitButtons)
        order.push_back (&button);
    for (auto& label : programDigitLabels)
        order.push_back (&label);
    order.insert (order.end(), { &numberEntryBadge, &numberDisplay, &bottomExpandButton, &mixSettingsButton,
                                 &sequencerButton, &trackingButton, &clearKnobsButton, &programLed, &programLedLabel,
                                 &mixLed, &mixLedLabel });
    for (auto* component : order)
        component->toFront (false);

    // The loop has just lifted the whole bar above an open MIX SETTINGS and its dismiss overlay.
    // The three are raised again in the order layoutPageOverlays uses, so the overlay covers the
    // bar once more, with the button that closes it on top.
    if (mixSettingsOverlay.isVisible())
    {
        mixSettingsDismissOverlay.toFront (false);
        mixSettingsOverlay.toFront (false);
        mixSettingsButton.toFront (false);
    }
}

//==============================================================================
// Popups.

void MainComponent::layoutParameterHelpPopup (const LayoutFrames& frames, juce::Rectangle<int> viewport)
{
    // These four appear and vanish together. The illustration is handled apart from them, since it
    // also depends on there being an image.
    juce::Component* const parts[] = { &parameterHelpDismissOverlay, &parameterHelpBanner, &parameterHelpDetailsDisplay, &parameterHelpCloseButton };
    // Also gives back the height reserved for the illustration, so the display does not keep an
    // empty strip from the last popup. helpExpanded is left as it is, which lets the popup return
    // by itself at a later relayout.
    const auto hide = [&]
    {
        for (auto* part : parts)
        {
            part->setVisible (false);
            part->setBounds ({});
        }
        parameterHelpIllustration.setVisible (false);
        parameterHelpIllustration.setBounds ({});
        parameterHelpDetailsDisplay.setReservedBottomHeight (0);
    };

    // The button is visible only while a pane shows PARAMETER HELP, so choosing another tool
    // closes the popup. For the same reason the sidebar must be laid out first, or this would read
    // the flags of the previous pass.
    const auto wanted = helpExpanded && parameterHelpExpandButton.isVisible() && parameterHelpExpandButton.isEnabled();
    if (! wanted)
    {
        hide();
        return;
    }

    // Brings the sidebar display's bounds into window coordinates. They are that already when the
    // window is its direct parent; inside another component they have to be converted.
    const auto sidebarDisplay =
        parameterHelpDisplay.getParentComponent() == this || parameterHelpDisplay.getParentComponent() == nullptr
            ? parameterHelpDisplay.getBounds()
            : getLocalArea (parameterHelpDisplay.getParentComponent(), parameterHelpDisplay.getBounds());
    const auto room = A6WindowLayout::helpPopupRoom (rect (frames.pageInner), frames.bottomBarInner.getY(),
                                                     viewport.getY(), rect (sidebarDisplay));
    // Too small a page hides the popup; it comes back with the room.
    if (! room.has_value())
    {
        hide();
        return;
    }

    // An invalid image has no size to scale from, so the height is asked for only when there is an
    // image and is 0 otherwise.
    const auto hasImage = currentHelpIllustration.isValid();
    const auto imageHeight = hasImage ? A6WindowLayout::helpPopupImageHeight (room->width, currentHelpIllustration.getWidth(),
                                                                               currentHelpIllustration.getHeight())
                                      : 0;
    std::vector<A6WindowLayout::HelpTextLine> lines;
    // The text is wrapped before the popup is placed, because its height helps to decide the
    // popup's. The padding is taken off both sides: a room 500 wide with a padding of 12 leaves
    // 476. At least 1 is kept for very narrow rooms.
    const auto textWidth = juce::jmax (1, room->width - 2 * parameterHelpDetailsDisplay.getTextPaddingHorizontal());
    for (const auto& line : parameterHelpDetailsDisplay.getExpandedDetailsLines (textWidth))
        lines.push_back ({ line.kind, line.continuation });
    const auto textHeight = A6WindowLayout::helpTextHeight (lines, parameterHelpDetailsDisplay.getTextPaddingVertical());

    const auto p = A6WindowLayout::placeHelpPopup (*room, textHeight, imageHeight, rect (sidebarDisplay));
    for (auto* part : parts)
        part->setVisible (true);
    parameterHelpIllustration.setVisible (hasImage);
    parameterHelpDismissOverlay.setBounds (getLocalBounds());
    place (parameterHelpBanner, p.header);
    place (parameterHelpCloseButton, p.closeButton);
    place (parameterHelpDetailsDisplay, p.display);
    place (parameterHelpIllustration, p.image);
    // Tells the display how much of its lower part the illustration takes, so that the text keeps
    // clear of it.
    parameterHelpDetailsDisplay.setReservedBottomHeight (p.reservedImageHeight);
    parameterHelpDetailsDisplay.repaint();

    // Not the order of parts: the illustration has to go above the display, and the banner and
    // close button above both. The casts give the list a single element type, which the loop
    // needs.
    for (auto* part : { static_cast<juce::Component*> (&parameterHelpDismissOverlay), static_cast<juce::Component*> (&parameterHelpDetailsDisplay),
                        static_cast<juce::Component*> (&parameterHelpIllustration), static_cast<juce::Component*> (&parameterHelpBanner),
                        static_cast<juce::Component*> (&parameterHelpCloseButton) })
        part->toFront (false);
}

// Here creditsVisible is the state and both components follow it, unlike the popups above, whose
// own visible flag is the state.
void MainComponent::layoutCredits()
{
    creditsDismissOverlay.setVisible (creditsVisible);
    creditsPanel.setVisible (creditsVisible);
    if (! creditsVisible)
    {
        creditsDismissOverlay.setBounds ({});
        creditsPanel.setBounds ({});
        return;
    }
    creditsDismissOverlay.setBounds (getLocalBounds());
    place (creditsPanel, A6WindowLayout::creditsPanel (getWidth(), getHeight()));
    // The overlay goes over everything raised so far and the panel over the overlay, so this must
    // run after the other layout steps for the credits to end on top.
    creditsDismissOverlay.toFront (false);
    creditsPanel.toFront (false);
}
