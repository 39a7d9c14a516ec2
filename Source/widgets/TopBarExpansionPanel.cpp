/*
 * Lays out and paints a rounded card with a title, a body text and a close button. The constructor
 * styles the children, resized() places them, and paint() layers shadow, card, outline and top
 * strip beneath them. A valid background image switches the card from a flat fill to a picture
 * scaled to cover it, and also changes the outline and strip colours.
 */
#include "widgets/TopBarExpansionPanel.h"

#include "style/A6LookAndFeel.h"

namespace
{
constexpr float cornerRadius = 8.0f;

// One axis of the background placement: centred on the card, then pulled back
// so that the far edge never shows the card behind it.
float coveringStart (int cardLength, float drawnLength)
{
    auto start = juce::jmin (0.0f, (float) (cardLength / 2) - drawnLength / 2.0f);
    // The halved card length is an integer division, so an odd length can leave a gap: card 301
    // and drawn 301 give -0.5, ending at 300.5, and this moves the start to 0.
    if (start + drawnLength < (float) cardLength)
        start = (float) cardLength - drawnLength;
    return start;
}
} // namespace

TopBarExpansionPanel::TopBarExpansionPanel()
{
    titleLabel.setColour (juce::Label::textColourId, juce::Colours::white);
    titleLabel.setFont (juce::Font (18.0f, juce::Font::bold));
    titleLabel.setJustificationType (juce::Justification::centredLeft);

    bodyLabel.setColour (juce::Label::textColourId, juce::Colour (0xffd3d3d3));
    bodyLabel.setFont (juce::Font (14.0f, juce::Font::plain));
    bodyLabel.setJustificationType (juce::Justification::topLeft);

    closeButton.setColour (juce::TextButton::buttonColourId, juce::Colour (0xff090a0b));
    closeButton.setColour (juce::TextButton::buttonOnColourId, juce::Colour (0xff202326));
    closeButton.setColour (juce::TextButton::textColourOffId, juce::Colours::white);
    closeButton.setColour (juce::TextButton::textColourOnId, juce::Colours::white);
    closeButton.onClick = [this]
    {
        // Hidden before the callback runs, so onClose already finds the panel invisible and may
        // show it again.
        setVisible (false);
        if (onClose)
            onClose();
    };

    addAndMakeVisible (titleLabel);
    addAndMakeVisible (bodyLabel);
    addAndMakeVisible (closeButton);
}

TopBarExpansionPanel::~TopBarExpansionPanel() = default;

void TopBarExpansionPanel::resized()
{
    const auto contentWidth = juce::jmax (0, getWidth() - 32);
    const auto contentHeight = juce::jmax (0, getHeight() - 24);
    // Title first, then gap, then body share the height, so none goes negative: a panel 40 high
    // has 16 for the title and 0 for the rest.
    const auto titleHeight = juce::jmin (contentHeight, 28);
    const auto buttonWidth = juce::jmin (contentWidth, 64);
    const auto gap = juce::jmin (contentHeight - titleHeight, 8);

    closeButton.setBounds (16 + contentWidth - buttonWidth, 12, buttonWidth, titleHeight);
    // The title spans the full width and runs under the close button, which was added last and so
    // lies on top.
    titleLabel.setBounds (16, 12, contentWidth, titleHeight);
    bodyLabel.setBounds (16, 12 + titleHeight + gap, contentWidth, contentHeight - titleHeight - gap);
}

juce::Rectangle<float> TopBarExpansionPanel::getBackgroundImageArea (int width, int height, int imageWidth,
                                                                     int imageHeight)
{
    // Guards the divisions below.
    if (imageWidth <= 0 || imageHeight <= 0)
        return {};
    // The larger ratio covers both axes, and the floor of 1 means a big image is cropped, not
    // shrunk. A 200 x 50 image on a 400 x 200 card gets scale 4, is drawn 800 x 200 and starts at
    // x = -200.
    const auto scale = juce::jmax (1.0f, (float) width / (float) imageWidth, (float) height / (float) imageHeight);
    const auto drawnWidth = scale * (float) imageWidth;
    const auto drawnHeight = scale * (float) imageHeight;
    return {coveringStart (width, drawnWidth), coveringStart (height, drawnHeight), drawnWidth, drawnHeight};
}

void TopBarExpansionPanel::paintCard (juce::Graphics& g, juce::Rectangle<float> card) const
{
    if (!backgroundImage.isValid())
    {
        g.setColour (backgroundColour);
        g.fillRoundedRectangle (card, cornerRadius);
        return;
    }

    // This base colour shows through wherever the image is transparent.
    g.setColour (juce::Colour (0xffc9c9c5));
    g.fillRoundedRectangle (card, cornerRadius);

    // Restores the clip on return, so the rounded clip below doesn't affect what paint() draws
    // next.
    juce::Graphics::ScopedSaveState state (g);
    juce::Path shape;
    shape.addRoundedRectangle (card, cornerRadius);
    g.reduceClipRegion (shape);
    g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
    g.drawImage (
        backgroundImage,
        getBackgroundImageArea (getWidth(), getHeight(), backgroundImage.getWidth(), backgroundImage.getHeight()),
        juce::RectanglePlacement::stretchToFit);
}

void TopBarExpansionPanel::paint (juce::Graphics& g)
{
    const auto w = (float) getWidth(), h = (float) getHeight();
    const bool textured = backgroundImage.isValid();

    g.setColour (juce::Colours::black.withAlpha ((juce::uint8) 0x59));
    g.fillRoundedRectangle ({0.0f, 4.0f, w, h}, cornerRadius);

    paintCard (g, {0.0f, 0.0f, w, h});

    g.setColour (textured ? juce::Colour (0xff4a4a4a) : juce::Colours::white.withAlpha ((juce::uint8) 0x73));
    // The half pixel inset keeps the one pixel stroke inside the bounds.
    g.drawRoundedRectangle ({0.5f, 0.5f, juce::jmax (0.0f, w - 1.0f), juce::jmax (0.0f, h - 1.0f)}, cornerRadius, 1.0f);

    g.setColour (textured ? juce::Colour (0x598fd96d) : juce::Colours::white.withAlpha ((juce::uint8) 0x29));
    g.fillRoundedRectangle ({0.0f, 0.0f, w, juce::jmin (h, 3.0f)}, 2.0f);

    if (!drawBitmapTitle)
        return;

    // Text, place and colour come from titleLabel, so changes to the label carry over to the
    // bitmap title.
    A6LcdBitmapText::drawCaption (g, titleLabel.getText(), titleLabel.getBounds(),
                                  titleLabel.findColour (juce::Label::textColourId), titleJustification, 1.5f);
}
