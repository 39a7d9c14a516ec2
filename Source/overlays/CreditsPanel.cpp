#include "overlays/CreditsPanel.h"

const char* const CreditsPanel::creditText =
    " - editor and librarian for the A6 analog synthesizer. Built with JUCE.";

CreditsPanel::CreditsPanel()
{
    setInterceptsMouseClicks (true, false);
}

CreditsPanel::~CreditsPanel() = default;

void CreditsPanel::paint (juce::Graphics& g)
{
    const auto w = getWidth();
    const auto h = getHeight();

    const juce::Rectangle<float> card (0.5f, 0.5f, (float) juce::jmax (0, w - 1), (float) juce::jmax (0, h - 1));
    g.setColour (juce::Colour (0xff050607));
    g.fillRoundedRectangle (card, 8.0f);
    g.setColour (juce::Colours::white.withAlpha ((juce::uint8) 0x2e));
    g.drawRoundedRectangle (card, 8.0f, 1.0f);

    const auto contentWidth = juce::jmax (0, w - 52);
    const auto inner = juce::jmax (0, h - 48);
    const auto headingHeight = juce::jmin (inner, 36);
    const auto rest = inner - headingHeight;
    const auto gap = juce::jmin (rest, 8);

    g.setColour (juce::Colours::white);
    g.setFont (juce::Font (25.0f, juce::Font::bold));
    g.drawFittedText ("Orvane", 26, 24, contentWidth, headingHeight, juce::Justification::centred, 1);

    g.setFont (juce::Font (17.0f, juce::Font::plain));
    g.drawFittedText (creditsTitle + creditText, 26, 24 + headingHeight + gap, contentWidth, rest - gap,
                      juce::Justification::centred, 3, 0.0f);
}
