/*
 * Draws a centred progress card over a dimmed window and turns a button press or a plain Escape
 * into one cancel callback. Title, progress and status are plain state that paint reads afresh
 * each time. Both ways of cancelling go through cancel, which the button's visible and enabled
 * flags control, so an owner decides with those flags whether the operation can be stopped.
 */
#include "overlays/SyncProgressOverlay.h"

#include <cmath>

namespace
{
double sanitisedFraction (double fraction)
{
    // The finite test has to come first, because a clamp built on comparisons lets a NaN through.
    // Infinity also gives 0, not a full bar.
    return std::isfinite (fraction) ? juce::jlimit (0.0, 1.0, fraction) : 0.0;
}
} // namespace

SyncProgressOverlay::SyncProgressOverlay()
{
    // Takes clicks on the overlay itself as well as on its button, so the controls beneath stay
    // out of reach while it is shown.
    setInterceptsMouseClicks (true, true);
    setWantsKeyboardFocus (true);

    cancelButton.setColour (juce::TextButton::buttonColourId, juce::Colour (0xff17457d));
    cancelButton.setColour (juce::TextButton::buttonOnColourId, juce::Colour (0xff255f9f));
    cancelButton.setColour (juce::TextButton::textColourOffId, juce::Colours::white);
    cancelButton.setColour (juce::TextButton::textColourOnId, juce::Colours::white);
    cancelButton.onClick = [this] { cancel(); };
    // Added hidden: until an owner makes the button visible, neither cancel nor Escape does
    // anything.
    addChildComponent (cancelButton);
}

SyncProgressOverlay::~SyncProgressOverlay() = default;

void SyncProgressOverlay::setTitle (juce::String title)
{
    title = title.trim();
    progressTitle = title.isEmpty() ? juce::String ("A6 Progress") : title;
    repaint();
}

void SyncProgressOverlay::setProgress (double fraction, const juce::String& status)
{
    progress = sanitisedFraction (fraction);
    statusText = status;
    repaint();
}

void SyncProgressOverlay::cancel()
{
    if (! cancelButton.isVisible() || ! cancelButton.isEnabled())
        return;
    // Disabled before the callback runs, so a further cancel from inside it returns at once. The
    // button stays disabled until an owner enables it for the next run.
    cancelButton.setEnabled (false);
    if (onCancel)
        onCancel();
}

juce::Point<int> SyncProgressOverlay::getCardPosition() const
{
    return { (getWidth() - cardWidth) / 2, (getHeight() - cardHeight) / 2 };
}

float SyncProgressOverlay::getFilledBarWidth() const
{
    // Sanitised again because owners may write `progress` directly, without setProgress. A value
    // of 0.5 fills 191 of the 382 pixels.
    return (float) juce::jmax (0.0, sanitisedFraction (progress) * barWidth);
}

void SyncProgressOverlay::resized()
{
    const auto card = getCardPosition();
    // The offset of 160 centres the 110 pixel button on the 430 pixel card.
    cancelButton.setBounds (card.x + 160, card.y + 162, 110, 32);
}

void SyncProgressOverlay::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black.withAlpha ((juce::uint8) 0x6b));

    const auto card = getCardPosition();
    const auto px = (float) card.x;
    const auto py = (float) card.y;

    g.setColour (juce::Colour (0xff202020));
    g.fillRoundedRectangle (px, py, (float) cardWidth, (float) cardHeight, 8.0f);
    g.setColour (juce::Colour (0xffc9c9c5));
    g.drawRoundedRectangle (px + 0.5f, py + 0.5f, (float) cardWidth - 1.0f, (float) cardHeight - 1.0f, 8.0f, 1.0f);

    g.setColour (juce::Colours::white);
    g.setFont (juce::Font (20.0f, juce::Font::bold));
    g.drawFittedText (progressTitle, card.x + 24, card.y + 20, barWidth, 28, juce::Justification::centredLeft, 1);

    g.setColour (juce::Colour (0xff0f0f0f));
    g.fillRoundedRectangle (px + 24.0f, py + 60.0f, (float) barWidth, 24.0f, 4.0f);
    const auto filled = getFilledBarWidth();
    if (filled > 0.0f)
    {
        g.setColour (juce::Colour (0xffc9d900));
        // The corner radius is at most half the filled width, so a 3 pixel fill gets a radius of
        // 1.5 instead of 4.
        g.fillRoundedRectangle (px + 24.0f, py + 60.0f, filled, 24.0f, juce::jmin (4.0f, filled * 0.5f));
    }
    g.setColour (juce::Colours::white.withAlpha ((juce::uint8) 0x59));
    g.drawRoundedRectangle (px + 24.5f, py + 60.5f, (float) barWidth - 1.0f, 23.0f, 4.0f, 1.0f);

    g.setColour (juce::Colour (0xffd3d3d3));
    g.setFont (juce::Font (14.0f, juce::Font::plain));
    g.drawFittedText (statusText, card.x + 24, card.y + 96, barWidth, 38, juce::Justification::topLeft, 2);
}

bool SyncProgressOverlay::keyPressed (const juce::KeyPress& key)
{
    const auto modifiers = key.getModifiers();
    if (key.getKeyCode() != juce::KeyPress::escapeKey || modifiers.isShiftDown() || modifiers.isCtrlDown()
        || modifiers.isAltDown() || modifiers.isCommandDown())
        return false;

    // While the operation cannot be cancelled Escape belongs to the window.
    if (! cancelButton.isVisible())
        return false;

    // With the button visible but disabled this does nothing, yet Escape still counts as handled
    // and does not reach the window.
    cancel();
    return true;
}
