#include "main/MainComponent.h"

#include "data/layout/A6StyleProperties.h"

#include <functional>

// What a layout does to the look of the window beyond bounds and fonts: each
// button target wears the look of its button style and the colours of the
// LAYOUT COLOR theme.

// The look of a normalised button style id; null for "flat" and empty.
static juce::LookAndFeel* lookForButtonStyle (const juce::String& style,
                                              const std::array<juce::LookAndFeel*, 7>& looks)
{
    using S = LayoutEditorStyleProperties;
    const juce::String* order[] = { &S::buttonStyleBlackRectangle, &S::buttonStyleGreyRectangle,
                                    &S::buttonStyleDarkGrey,       &S::buttonStyleBlack,
                                    &S::buttonStyleLightGrey,      &S::buttonStyleTopBar,
                                    &S::buttonStylePanel };
    for (size_t i = 0; i < looks.size(); ++i)
        if (style == *order[i])
            return looks[i];
    return nullptr;
}

void MainComponent::applyLayoutButtonAppearanceOverrides()
{
    // In the order of panelButtonLookAndFeels: large black, large grey, small
    // dark grey, small black, small light grey; then the top bar and macro.
    const std::array<juce::LookAndFeel*, 7> looks {
        panelButtonLookAndFeels[0].get(), panelButtonLookAndFeels[1].get(), panelButtonLookAndFeels[2].get(),
        panelButtonLookAndFeels[3].get(), panelButtonLookAndFeels[4].get(), &topBarButtonLookAndFeel,
        &macroButtonLookAndFeel
    };
    const auto [accent, active] = getLayoutAccentColours();

    // The window's live buttons, looked up in the store by address: a target
    // of the last pass may name a component that is gone since (a closed
    // popup), and it must never be touched.
    std::vector<juce::Button*> buttons;
    std::function<void (juce::Component&)> collect = [&] (juce::Component& parent)
    {
        for (auto* child : parent.getChildren())
        {
            if (auto* button = dynamic_cast<juce::Button*> (child))
                buttons.push_back (button);
            collect (*child);
        }
    };
    collect (*this);

    for (auto* button : buttons)
    {
        const auto* found = layoutStore.findTargetForComponent (button);
        if (found == nullptr || ! found->metadata.supportsButtonStyle)
            continue;
        const auto& target = *found;

        const auto style = layoutStore.getStyleOverride (target.id);
        const auto overridden = style.has_value() && style->buttonStyle.has_value();
        const auto styleId = LayoutEditorStyleProperties::normaliseButtonStyleId (
            overridden ? *style->buttonStyle : target.metadata.defaultButtonStyle);
        // The next registration must not take the override's look for the
        // button's own.
        auto& buttonProperties = button->getProperties();
        if (overridden && ! buttonProperties.contains (a6LayoutDefaultButtonStyleProperty))
            buttonProperties.set (a6LayoutDefaultButtonStyleProperty, target.metadata.defaultButtonStyle);
        else if (! overridden)
            buttonProperties.remove (a6LayoutDefaultButtonStyleProperty);
        if (auto* look = lookForButtonStyle (styleId, looks))
        {
            if (&button->getLookAndFeel() != look)
                button->setLookAndFeel (look);
        }
        else if (std::find (looks.begin(), looks.end(), &button->getLookAndFeel()) != looks.end())
        {
            // Flat: back to the parent's look. A button with a look of its own
            // (not one of the window's styles) keeps it, so only what a style
            // put there is taken away again.
            button->setLookAndFeel (nullptr);
        }

        button->setColour (juce::TextButton::buttonColourId, accent);
        button->setColour (juce::TextButton::buttonOnColourId, active);
        button->setColour (juce::ToggleButton::tickColourId, active);
        button->setColour (juce::TextButton::textColourOffId, juce::Colours::white);
        button->setColour (juce::TextButton::textColourOnId, juce::Colours::white);
        button->repaint();
    }
}
