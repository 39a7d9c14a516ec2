#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

// The card that drops down under the top bar when one of its menus opens, and
// the card the bottom bar expands into: a title, a body text and a Close
// button on a rounded card with a drop shadow, flat or over a texture.
class TopBarExpansionPanel : public juce::Component
{
public:
    TopBarExpansionPanel();
    ~TopBarExpansionPanel() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    // Where a background image of imageWidth x imageHeight is drawn on a card
    // of width x height: centred, covering the whole card, scaled up when the
    // card is larger but never shrunk.
    static juce::Rectangle<float> getBackgroundImageArea (int width, int height, int imageWidth, int imageHeight);

    juce::Label titleLabel;
    juce::Label bodyLabel;
    juce::TextButton closeButton{"Close"};
    juce::Image backgroundImage;
    juce::Colour backgroundColour{0xff080a0b};
    juce::Justification titleJustification{juce::Justification::centredLeft};
    // The title printed by paint() in the dot-matrix font; the owner then
    // hides titleLabel, which keeps the text and the bounds.
    bool drawBitmapTitle = false;
    // Called after the Close button has hidden the panel.
    std::function<void()> onClose;

private:
    void paintCard (juce::Graphics& g, juce::Rectangle<float> card) const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TopBarExpansionPanel)
};
