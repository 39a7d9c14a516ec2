#include "overlays/A6AlertOverlay.h"

#include <cmath>

namespace
{
constexpr int normalMinimumWidth = 420;
constexpr int normalMaximumWidth = 680;
constexpr int compactMinimumWidth = 360;
constexpr int compactMaximumWidth = 440;
constexpr int normalMinimumHeight = 196;
constexpr int compactMinimumHeight = 166;
constexpr int panelSideMargin = 140;
constexpr int panelVerticalMargin = 120;
// Buttons stay 22 pixels inside the panel on each side.
constexpr int buttonRowInset = 44;
constexpr int messageInset = 52;

const juce::Colour panelFill { 0xff050607 };

juce::Font alertBoldFont (float height)
{
    return juce::Font (height, juce::Font::bold);
}
} // namespace

A6AlertOverlay::A6AlertOverlay (juce::String titleToShow, juce::String messageToShow, juce::Colour titleColour,
                                std::vector<A6AlertButtonSpec> specs, std::function<void (int)> resultFunction,
                                bool useCompactForm)
    : title (std::move (titleToShow)),
      message (std::move (messageToShow)),
      titleBarColour (titleColour),
      buttonSpecs (std::move (specs)),
      onResult (std::move (resultFunction)),
      compact (useCompactForm)
{
    setInterceptsMouseClicks (true, true);
    setWantsKeyboardFocus (true);

    for (const auto& spec : buttonSpecs)
    {
        auto button = std::make_unique<juce::TextButton> (spec.text);
        button->setLookAndFeel (&buttonLookAndFeel);
        button->setColour (juce::TextButton::textColourOffId, juce::Colours::white);
        button->setColour (juce::TextButton::textColourOnId, juce::Colours::white);
        button->setTriggeredOnMouseDown (false);
        button->onClick = [this, result = spec.result] { deliverResult (result); };
        addAndMakeVisible (*button);
        buttons.push_back (std::move (button));
    }
}

A6AlertOverlay::~A6AlertOverlay()
{
    for (auto& button : buttons)
        button->setLookAndFeel (nullptr);
}

void A6AlertOverlay::deliverResult (int result)
{
    if (resultDelivered)
        return;
    resultDelivered = true;
    if (onResult)
        onResult (result);
}

int A6AlertOverlay::getButtonWidth (const juce::String& text)
{
    const auto w = (int) alertBoldFont (13.0f).getStringWidthFloat (text);
    if (w < 56)
        return 86;
    if (w < 175)
        return w + 30;
    return 205;
}

std::vector<std::vector<int>> A6AlertOverlay::layOutRows (int panelWidth) const
{
    std::vector<std::vector<int>> rows (1);
    int rowWidth = 0;
    for (int i = 0; i < (int) buttonSpecs.size(); ++i)
    {
        const auto w = getButtonWidth (buttonSpecs[(size_t) i].text);
        if (! rows.back().empty() && rowWidth + buttonGap + w > panelWidth - buttonRowInset)
        {
            rows.emplace_back();
            rowWidth = 0;
        }
        rowWidth = rows.back().empty() ? w : rowWidth + buttonGap + w;
        rows.back().push_back (i);
    }
    return rows;
}

int A6AlertOverlay::getRowCount (int panelWidth) const
{
    return (int) layOutRows (panelWidth).size();
}

juce::AttributedString A6AlertOverlay::getMessageText() const
{
    juce::AttributedString text;
    text.setJustification (juce::Justification::topLeft);
    text.setWordWrap (juce::AttributedString::byWord);
    text.append (message, alertBoldFont (16.0f), juce::Colours::white);
    return text;
}

int A6AlertOverlay::getPanelHeight (int panelWidth) const
{
    juce::TextLayout layout;
    layout.createLayoutWithBalancedLineLengths (getMessageText(), (float) juce::jmax (240, panelWidth - messageInset));
    const auto rows = getRowCount (panelWidth);
    return juce::jmax (rowPitch * rows + (int) std::ceil (layout.getHeight()) + 98,
                       compact ? compactMinimumHeight : normalMinimumHeight);
}

int A6AlertOverlay::getPanelWidth() const
{
    const auto minimum = compact ? compactMinimumWidth : normalMinimumWidth;
    const auto maximum = compact ? compactMaximumWidth : normalMaximumWidth;
    return juce::jmin (juce::jmax (getWidth() - panelSideMargin, minimum), maximum);
}

juce::Rectangle<int> A6AlertOverlay::getPanelBounds() const
{
    const auto pw = getPanelWidth();
    const auto ph = juce::jmin (getPanelHeight (pw), getHeight() - panelVerticalMargin);
    return { getWidth() / 2 - pw / 2, getHeight() / 2 - ph / 2, pw, ph };
}

void A6AlertOverlay::resized()
{
    const auto panel = getPanelBounds();
    const auto rows = layOutRows (panel.getWidth());

    auto y = panel.getBottom() - rowPitch * (int) rows.size() - buttonGap;
    for (const auto& row : rows)
    {
        int total = 0;
        for (const auto index : row)
            total += getButtonWidth (buttonSpecs[(size_t) index].text);
        total += buttonGap * juce::jmax (0, (int) row.size() - 1);

        auto x = getWidth() / 2 - total / 2;
        for (const auto index : row)
        {
            const auto w = getButtonWidth (buttonSpecs[(size_t) index].text);
            buttons[(size_t) index]->setBounds (x, y, w, buttonHeight);
            x += w + buttonGap;
        }
        y += rowPitch;
    }
}

void A6AlertOverlay::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black.withAlpha ((juce::uint8) 0x94));

    const auto panel = getPanelBounds();
    const auto pw = panel.getWidth();
    const auto ph = panel.getHeight();
    const auto left = (float) panel.getX();
    const auto top = (float) panel.getY();

    const juce::Rectangle<float> panelArea (left + 0.5f, top + 0.5f, (float) juce::jmax (0, pw - 1),
                                            (float) juce::jmax (0, ph - 1));
    g.setColour (panelFill);
    g.fillRoundedRectangle (panelArea, 6.0f);
    g.setColour (juce::Colours::white.withAlpha ((juce::uint8) 0x80));
    g.drawRoundedRectangle (panelArea, 6.0f, 1.6f);

    const auto th = juce::jmin (juce::jmax (ph - 36, 0), 34);
    const juce::Rectangle<float> titleBar (left + 22.0f, top + 18.0f, (float) (pw - 44), (float) th);
    g.setColour (titleBarColour);
    g.fillRoundedRectangle (titleBar, 5.0f);
    g.setColour (juce::Colours::white.withAlpha ((juce::uint8) 0x3d));
    g.drawRoundedRectangle (titleBar, 5.0f, 1.0f);

    g.setColour (juce::Colours::white);
    g.setFont (alertBoldFont (18.0f));
    g.drawFittedText (title, panel.getX() + 36, panel.getY() + 22, pw - 72, juce::jmax (th, 8) - 8,
                      juce::Justification::centredLeft, 1);

    const auto rows = getRowCount (pw);
    const auto body = juce::jmax (ph - 36, 0);
    const auto header = juce::jmin (body, 50);
    const auto rest = body - header;
    const auto buttonsBlock = juce::jmin (buttonGap * juce::jmax (rows, 1) + buttonHeight * rows + 12, rest);
    const juce::Rectangle<int> messageArea (panel.getX() + 26, panel.getY() + 18 + header, pw - messageInset,
                                            rest - buttonsBlock);

    if (compact)
    {
        g.setFont (alertBoldFont (16.0f));
        g.drawFittedText (message, messageArea, juce::Justification::centred, 2);
    }
    else
    {
        juce::TextLayout layout;
        layout.createLayoutWithBalancedLineLengths (getMessageText(), (float) (pw - messageInset));
        layout.draw (g, messageArea.toFloat());
    }
}

bool A6AlertOverlay::keyPressed (const juce::KeyPress& key)
{
    const auto modifiers = key.getModifiers();
    if (key.getKeyCode() == juce::KeyPress::escapeKey && ! modifiers.isShiftDown() && ! modifiers.isCtrlDown()
        && ! modifiers.isAltDown() && ! modifiers.isCommandDown())
    {
        deliverResult (0);
        return true;
    }
    return false;
}

//==============================================================================
A6AlertHost::A6AlertHost (juce::Component& windowToCover) : window (windowToCover) {}

A6AlertHost::~A6AlertHost() = default;

void A6AlertHost::show (juce::String title, juce::String message, std::vector<A6AlertButtonSpec> buttonSpecs,
                        std::function<void (int)> onResult, bool compact, juce::Colour titleBarColour)
{
    if (alertOverlay != nullptr)
    {
        // Its result function posts the caller's answer before the overlay goes.
        alertOverlay->deliverResult (0);
        alertOverlay.reset();
    }

    const auto serial = ++lastAlertSerial;
    auto deferred = [host = juce::WeakReference<A6AlertHost> (this), serial,
                     callback = std::move (onResult)] (int result)
    {
        // The caller hears back only after the overlay is gone, so its answer
        // may open the next alert; a window closed meanwhile hears nothing.
        juce::Timer::callAfterDelay (0, [host, serial, callback, result]
                                     {
                                         if (host == nullptr)
                                             return;
                                         host->closeDeliveredAlert (serial);
                                         if (callback)
                                             callback (result);
                                     });
    };

    alertOverlay = std::make_unique<A6AlertOverlay> (std::move (title), std::move (message), titleBarColour,
                                                     std::move (buttonSpecs), std::move (deferred), compact);
    openAlertSerial = serial;

    window.addAndMakeVisible (*alertOverlay);
    alertOverlay->setBounds (window.getLocalBounds());
    alertOverlay->toFront (false);
    if (alertOverlay->isShowing())
        alertOverlay->grabKeyboardFocus();
}

void A6AlertHost::showInfo (juce::String title, juce::String message, juce::Colour titleBarColour)
{
    show (std::move (title), std::move (message), { { "OK", 0 } }, nullptr, false, titleBarColour);
}

void A6AlertHost::closeDeliveredAlert (juce::uint32 alertSerial)
{
    // An alert opened after this one was answered stays open.
    if (alertOverlay != nullptr && openAlertSerial == alertSerial)
        alertOverlay.reset();
}

void A6AlertHost::windowResized()
{
    if (alertOverlay != nullptr)
        alertOverlay->setBounds (window.getLocalBounds());
}

juce::Colour A6AlertHost::titleBarColourFor (int layoutColourId, const A6Palette& palette)
{
    switch (juce::jlimit (1, 3, layoutColourId))
    {
        case 2:
            return A6Palette::limitedRedButtonColour;
        case 3:
            return juce::Colour (0xff090a0b);
        default:
            return palette.a6PanelBlue;
    }
}
