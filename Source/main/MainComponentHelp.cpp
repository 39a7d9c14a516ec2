/*
 * Carries the window's help fields through the functions of A6ParameterHelpPage and back. An
 * update copies the fields into a HelpState, has the page built from it, stores the state that
 * comes back and then fills the components. Expanding and collapsing take the same round trip with
 * their own state functions and lay the window out again. Diagrams are picked by an index into a
 * set of twelve decoded images, where a negative index means no picture.
 */
#include "main/MainComponent.h"

#include "BinaryData.h"
#include "style/A6EmbeddedImages.h"

// The PARAMETER HELP tool: the help page of the parameter touched last, and
// its expanded view with the longer details and, for some effect
// parameters, a diagram. The page itself is built by A6ParameterHelpPage;
// this file shows it and keeps its state.

A6ParameterHelpPage::HelpState MainComponent::getParameterHelpState() const
{
    A6ParameterHelpPage::HelpState state;
    state.selectedHelpId = selectedHelpId;
    state.selectedParameterId = selectedParameterId;
    state.helpExpanded = helpExpanded;
    state.expandedHelpId = expandedHelpId;
    state.expandedParameterId = expandedParameterId;
    state.lastHelpId = lastHelpId;
    state.lastHelpParameterId = lastHelpParameterId;
    state.currentWedgePresetIndex = currentWedgePresetIndex;
    return state;
}

void MainComponent::setParameterHelpState (const A6ParameterHelpPage::HelpState& state)
{
    // Only five of the eight fields return: the selected help id, the selected parameter id and
    // the Wedge preset index are input to the page, so a page build can't change the selection.
    helpExpanded = state.helpExpanded;
    expandedHelpId = state.expandedHelpId;
    expandedParameterId = state.expandedParameterId;
    lastHelpId = state.lastHelpId;
    lastHelpParameterId = state.lastHelpParameterId;
}

void MainComponent::updateParameterHelpText()
{
    // The expand button may sit in a disabled pane: then it counts as disabled.
    const auto* pane = parameterHelpExpandButton.getParentComponent();
    // A button without a parent counts as reachable.
    const auto reachable = pane == nullptr || pane->isEnabled();

    const auto displayName = [this] (const juce::String& parameterId) -> juce::String
    {
        if (const auto* control = findControlById (parameterId))
            return getParameterDetailsDisplayName (control->info);
        return {};
    };
    const auto page =
        A6ParameterHelpPage::buildHelpPage (getParameterHelpState(), parameterHelpLookup, displayName, reachable);
    // Stored on each update, since the next build, expand or collapse starts from these fields.
    setParameterHelpState (page.state);

    parameterHelpDisplay.setText (page.helpText, juce::dontSendNotification);
    parameterHelpBanner.setParameterName (page.bannerName);
    parameterHelpDetailsDisplay.setText (page.detailsText, juce::dontSendNotification);
    parameterHelpExpandButton.setEnabled (page.expandEnabled);

    currentHelpIllustration = getParameterHelpDiagramImage (page.diagram);
    // JUCE compares the shared pixel data of two images, not their pixels, so the same diagram
    // chosen again causes no new setImage.
    if (parameterHelpIllustration.getImage() != currentHelpIllustration)
    {
        parameterHelpIllustration.setImage (currentHelpIllustration);
        parameterHelpIllustration.repaint();
    }

    parameterHelpDisplay.repaint();
    parameterHelpBanner.repaint();
    parameterHelpDetailsDisplay.repaint();
    parameterHelpExpandButton.repaint();
}

juce::Image MainComponent::getParameterHelpIllustrationImage (const juce::String& helpId) const
{
    return getParameterHelpDiagramImage (A6ParameterHelpPage::chooseParameterHelpDiagram (helpId));
}

juce::Image MainComponent::getParameterHelpDiagramImage (A6ParameterHelpPage::Diagram diagram) const
{
    // The light-line drawings on the dark screens.
    const auto white = A6ParameterHelpPage::useWhiteParameterHelpDiagrams (lcdColorChoice.menu.getSelectedId(),
                                                                           layoutColorChoice.menu.getSelectedId());
    const auto index = A6ParameterHelpPage::getParameterHelpDiagramImageIndex (diagram, white);
    return index < 0 ? juce::Image() : parameterHelpDiagrams[(size_t) index];
}

void MainComponent::expandParameterHelp()
{
    // JUCE's isEnabled is also false while a parent is disabled, so a direct call does nothing
    // then.
    if (! parameterHelpExpandButton.isEnabled())
        return;
    const auto [state, expanded] = A6ParameterHelpPage::expandHelp (getParameterHelpState(), parameterHelpLookup);
    if (! expanded)
        return;
    // Must come before the update, which reads the fields afresh; the other way round the page
    // would be built from the unexpanded state.
    setParameterHelpState (state);
    updateParameterHelpText();
    resized();
}

void MainComponent::collapseParameterHelp()
{
    setParameterHelpState (A6ParameterHelpPage::collapseHelp (getParameterHelpState()));
    resized();
}

std::array<juce::Image, 12> MainComponentSurface::loadParameterHelpDiagrams()
{
    std::array<juce::Image, 12> diagrams;
    const auto& names = A6ParameterHelpPage::getParameterHelpDiagramResourceNames();
    for (size_t i = 0; i < diagrams.size(); ++i)
    {
        int size = 0;
        // A resource that isn't found leaves a null image in its slot, so the later diagrams keep
        // their indices.
        if (const auto* data = BinaryData::getNamedResource (names[i], size); data != nullptr && size > 0)
            diagrams[i] = decodeA6EmbeddedImage (data, (size_t) size);
    }
    return diagrams;
}
