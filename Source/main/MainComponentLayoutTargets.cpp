#include "main/MainComponent.h"

// The layout targets the relayout itself reads and corrects: the top bar, the
// page tabs, the bottom bar and the effects grid, under their stable ids.
// Registration of the rest of the window (section headers, parameter
// controls, panels, sidebar and popups, with their metadata and group
// presets, and the renaming of legacy ids) joins this pass with the layout
// target registration.

namespace
{
A6LayoutOverrideStore::TargetMetadata withRole (const char* role)
{
    A6LayoutOverrideStore::TargetMetadata metadata;
    metadata.role = role;
    return metadata;
}
} // namespace

void MainComponent::registerLayoutEditTargets()
{
    layoutStore.clearRegistrations();
    const auto add = [this] (const juce::String& id, const juce::String& name, juce::Component& component,
                             const char* role)
    { layoutStore.registerTarget (id, name, component, true, withRole (role)); };

    add ("top.logo", "Top Logo", topLogo, "");
    add ("top.lastNrpn", "Last NRPN Display", lastNrpnLabel, "Label");
    for (size_t i = 0; i < topBarMenuButtons.size(); ++i)
        add ("top.menu." + juce::String (i + 1), "Top Menu " + juce::String (i + 1), topBarMenuButtons[i], "Button");
    for (size_t i = 0; i < pageTabButtons.size(); ++i)
        add ("page.tab." + juce::String (i + 1), "Page Tab " + juce::String (i + 1), pageTabButtons[i], "Button");

    add ("bottom.programSelection", "Program Selection", bottomExpandButton, "Button");
    add ("bottom.programNumber", "Program Number", numberDisplay, "Label");
    add ("bottom.programNumber.entryLabel", "Program Number Entry Label", numberEntryBadge, "Label");
    add ("bottom.patchName", "Patch Name", patchNameDisplay, "Label");
    add ("bottom.bankLeft", "Bank Left Button", bankLeftButton, "Button");
    add ("bottom.bankRight", "Bank Right Button", bankRightButton, "Button");
    add ("bottom.mixSettings", "Mix Settings", mixSettingsButton, "Button");
    add ("bottom.sequencer", "Sequencer", sequencerButton, "Button");
    add ("bottom.tracking", "Tracking", trackingButton, "Button");
    add ("bottom.clearKnobs", "Clear Knobs", clearKnobsButton, "Button");
    add ("bottom.programGroup.label", "Program Group Label", programGroupBadge, "Label");
    for (size_t i = 0; i < programGroupButtons.size(); ++i)
    {
        const juce::String n (i + 1);
        add ("bottom.programGroup.button." + n, "Program Group Button " + n, programGroupButtons[i], "Button");
        add ("bottom.programGroup.value." + n, "Program Group Value " + n, programGroupLabels[i], "Label");
    }
    add ("bottom.programNumber.label", "Program Number Label", programNumberBadge, "Label");
    for (size_t i = 0; i < programDigitButtons.size(); ++i)
    {
        const juce::String n (i + 1);
        add ("bottom.programNumber.button." + n, "Program Number Button " + n, programDigitButtons[i], "Button");
        add ("bottom.programNumber.value." + n, "Program Number Value " + n, programDigitLabels[i], "Label");
    }
    add ("bottom.programLed", "Program LED", programLed, "LED");
    add ("bottom.programLedLabel", "Program LED Label", programLedLabel, "Label");
    add ("bottom.mixLed", "Mix LED", mixLed, "LED");
    add ("bottom.mixLedLabel", "Mix LED Label", mixLedLabel, "Label");
    add ("bottom.programUp", "Program Up", programUpButton, "Button");
    add ("bottom.programDown", "Program Down", programDownButton, "Button");

    if (currentPage != 6)
        return;

    // The grid of the digital effects: each effect keeps its own layout under
    // its own prefix, except while the layout editor works on the shared grid.
    const auto sharedGrid = eitherSidebarToolIs (8) && ! eitherSidebarToolIs (11) && ! fxConfigEffect.menu.isVisible();
    const auto prefix = sharedGrid ? juce::String() : getSelectedDigitalFxLayoutTargetPrefix();
    const auto addVisible = [&] (const juce::String& id, const juce::String& name, juce::Component& component,
                                 const char* role)
    {
        if (component.isVisible())
            add (prefix + id, name, component, role);
    };
    for (size_t row = 0; row < digitalFxRowLabels.size(); ++row)
    {
        const auto base = "editor.effects.digital.row." + juce::String (row + 1);
        const auto rowName = "Digital FX Row " + juce::String (row + 1);
        addVisible (base + ".label", rowName + " Row Label", digitalFxRowLabels[row], "Label");
        for (size_t column = 0; column < digitalFxNameLabels[row].size(); ++column)
        {
            const auto slot = base + ".slot." + juce::String (column + 1);
            const auto slotName = rowName + " Slot " + juce::String (column + 1);
            addVisible (slot + ".name", slotName + " Label", digitalFxNameLabels[row][column], "Label");
            addVisible (slot + ".knob", slotName + " Knob", digitalFxSliders[row][column], "Knob");
            addVisible (slot + ".value", slotName + " Value", digitalFxValueLabels[row][column], "Value Box");
        }
    }
}

// LAYOUT is a diagnostic-mode button; it reads EXIT LAYOUT while layout mode
// is on (either sidebar pane shows LAYOUT EDIT).
void MainComponent::updateLayoutModeButtonState()
{
    const auto layoutMode = eitherSidebarToolIs (8);
    layoutModeButton.setVisible (diagnosticMode);
    layoutModeButton.setButtonText (layoutMode ? "EXIT LAYOUT" : "LAYOUT");
    layoutModeButton.setToggleState (layoutMode, juce::dontSendNotification);
    layoutModeButton.setColour (juce::TextButton::buttonColourId, palette.a6TopBarButton);
    layoutModeButton.setColour (juce::TextButton::buttonOnColourId, palette.a6TopBarButtonActive);
    layoutModeButton.setColour (juce::TextButton::textColourOffId, juce::Colours::white);
    layoutModeButton.setColour (juce::TextButton::textColourOnId, juce::Colours::white);
}

// Layout mode follows the sidebar tool selectors: the edit overlay covers the
// window while either of them shows LAYOUT EDIT.
void MainComponent::updateLayoutEditModeState()
{
    const auto layoutMode = eitherSidebarToolIs (8);
    layoutEditOverlay.layoutModeActive = layoutMode;
    layoutEditOverlay.setBounds (layoutMode ? getLocalBounds() : juce::Rectangle<int>());
    layoutEditOverlay.setVisible (layoutMode);
    if (layoutMode)
        layoutEditOverlay.toFront (false);
    updateLayoutModeButtonState();
}
