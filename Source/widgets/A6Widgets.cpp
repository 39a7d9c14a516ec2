/*
 * Paints three kinds of label and runs a combo box popup that reports repeated picks. The labels
 * work out their text rectangle at paint time from their size, their members and any layout
 * property that overrides them, so a changed property takes effect at the next repaint. The combo
 * box builds its own menu from its item list and passes the result to choose, which either changes
 * the selection or repeats the notification.
 */
#include "widgets/A6Widgets.h"

namespace
{
// Limits the vertical text shift of both the LCD label and the badge, in pixels either way.
constexpr int maximumTextShift = 12;
} // namespace

A6LcdLabel::A6LcdLabel()
{
    setJustificationType (juce::Justification::centred);
    setFont (juce::Font (18.0f, juce::Font::bold));
    setA6LcdLabelColours (*this, true);
}

A6LcdLabel::~A6LcdLabel() = default;

void A6LcdLabel::setLargeLcdTextInsets (int horizontal, int vertical)
{
    largeLcdTextHorizontalInset = juce::jmax (0, horizontal);
    largeLcdTextVerticalInset = juce::jmax (0, vertical);
    // The insets are published under the default* names, apart from the lcd* overrides that
    // getLargeLcdTextArea reads, so setting them here does not replace an override.
    getProperties().set (LayoutEditorStyleProperties::defaultLcdHorizontalInset, largeLcdTextHorizontalInset);
    getProperties().set (LayoutEditorStyleProperties::defaultLcdVerticalInset, largeLcdTextVerticalInset);
    repaint();
}

void A6LcdLabel::setLargeLcdTextVerticalShift (int shift)
{
    if (shift == largeLcdTextVerticalShift)
        return;
    // Stored and published as given; the limit is applied when the area is worked out. A shift of
    // 20 is kept as 20 but moves the text by 12.
    largeLcdTextVerticalShift = shift;
    getProperties().set (LayoutEditorStyleProperties::defaultLcdVerticalShift, shift);
    repaint();
}

void A6LcdLabel::setUseLargeLcdText (bool shouldUse)
{
    if (shouldUse == useLargeLcdText)
        return;
    useLargeLcdText = shouldUse;
    repaint();
}

void A6LcdLabel::setLargeLcdFontVariant (A6LcdLargeFont::Variant variant)
{
    if (variant == largeLcdFontVariant)
        return;
    largeLcdFontVariant = variant;
    repaint();
}

float A6LcdLabel::getLargeLcdTextScale() const
{
    const auto scale =
        A6StyleProperties::readNumber (getProperties(), LayoutEditorStyleProperties::lcdTextScale).value_or (0.0);
    // A missing, zero or negative property gives the built-in scale, so the text cannot vanish
    // through a scale of 0.
    return scale > 0.0 ? (float) scale : 0.88f;
}

juce::Rectangle<int> A6LcdLabel::getLargeLcdTextArea() const
{
    const auto& styling = getProperties();
    const auto horizontal =
        juce::jmax (0, A6StyleProperties::readInt (styling, LayoutEditorStyleProperties::lcdHorizontalInset)
                           .value_or (largeLcdTextHorizontalInset));
    const auto vertical =
        juce::jmax (0, A6StyleProperties::readInt (styling, LayoutEditorStyleProperties::lcdVerticalInset)
                           .value_or (largeLcdTextVerticalInset));
    const auto shift = juce::jlimit (-maximumTextShift, maximumTextShift,
                                     A6StyleProperties::readInt (styling, LayoutEditorStyleProperties::lcdVerticalShift)
                                         .value_or (largeLcdTextVerticalShift));
    // A 100 x 30 label with insets 4 and 3 and a shift of 2 gives {4, 5, 92, 24}. The shift moves
    // the area without shrinking it, and insets larger than the label leave a size of 0 instead of
    // a negative one.
    return {horizontal, vertical + shift, juce::jmax (0, getWidth() - 2 * horizontal),
            juce::jmax (0, getHeight() - 2 * vertical)};
}

void A6LcdLabel::paint (juce::Graphics& g)
{
    const bool realistic = A6Palette::of (*this).a6UseRealisticLcdScreen;
    // Only a label with neither bitmap text nor the realistic screen can use the stock painting;
    // the other cases need the screen drawn first and the text on top.
    if (!useLargeLcdText && !realistic)
    {
        juce::Label::paint (g);
        return;
    }

    drawA6LcdLabelScreen (g, *this, realistic);

    if (useLargeLcdText)
    {
        drawA6LcdLabelBitmapText (g, *this, getLargeLcdTextArea(), largeLcdFontVariant, getLargeLcdTextScale());
        return;
    }

    // Realistic screen with the label's own font: one line, squeezed to no less than 0.8 of its
    // width before it is shortened.
    g.setColour (a6LcdLabelTextColour (*this));
    g.setFont (getFont());
    g.drawFittedText (getText(), {4, 2, juce::jmax (0, getWidth() - 8), juce::jmax (0, getHeight() - 4)},
                      getJustificationType(), 1, 0.8f);
}

//==============================================================================
A6PanelBadgeLabel::A6PanelBadgeLabel()
{
    setJustificationType (juce::Justification::centred);
    setFont (juce::Font (13.0f, juce::Font::bold));
    setColour (textColourId, juce::Colours::white);
    setInterceptsMouseClicks (false, false);
}

A6PanelBadgeLabel::~A6PanelBadgeLabel() = default;

void A6PanelBadgeLabel::setOnClick (std::function<void()> callback)
{
    onClick = std::move (callback);
    // Tested after the move, so passing an empty function makes the badge transparent to the mouse
    // again.
    setInterceptsMouseClicks (onClick != nullptr, false);
}

void A6PanelBadgeLabel::mouseUp (const juce::MouseEvent&)
{
    // JUCE can still deliver the release to a disabled component, so the enabled state is checked
    // here too.
    if (isEnabled() && onClick != nullptr)
        onClick();
}

juce::Rectangle<int> A6PanelBadgeLabel::getTextArea() const
{
    const auto shift =
        juce::jlimit (-maximumTextShift, maximumTextShift,
                      A6StyleProperties::readInt (getProperties(), LayoutEditorStyleProperties::textVerticalShift)
                          .value_or (textVerticalShift));
    // Each subtraction is held at 0 in turn: a badge 6 wide with insets of 4 leaves 2, then 0.
    return {textInsetLeft, textInsetTop + shift,
            juce::jmax (0, juce::jmax (0, getWidth() - textInsetLeft) - textInsetRight),
            juce::jmax (0, juce::jmax (0, getHeight() - textInsetTop) - textInsetBottom)};
}

void A6PanelBadgeLabel::paint (juce::Graphics& g)
{
    const bool enabled = isEnabled();
    // The half-pixel inset centres the 1 pixel outline on whole pixels and keeps it inside the
    // bounds.
    const juce::Rectangle<float> badge (0.5f, 0.5f, juce::jmax (0.0f, (float) getWidth() - 1.0f),
                                        juce::jmax (0.0f, (float) getHeight() - 1.0f));
    g.setColour (enabled ? badgeColour : juce::Colour (0xff8b8d8f));
    g.fillRoundedRectangle (badge, 4.0f);
    g.setColour (enabled ? badgeColour.darker (0.35f) : juce::Colour (0xff626466));
    g.drawRoundedRectangle (badge, 4.0f, 1.0f);

    g.setColour (enabled ? findColour (textColourId) : juce::Colour (0xffd0d0d0));
    g.setFont (getFont());
    g.drawFittedText (getText(), getTextArea(), getJustificationType(), 1);
}

//==============================================================================
A6NormalizedHeaderLabel::~A6NormalizedHeaderLabel() = default;

void A6NormalizedHeaderLabel::paint (juce::Graphics& g)
{
    // The bitmap caption takes the label's text, colour and justification; the label's font plays
    // no part.
    A6LcdBitmapText::drawCaption (g, getText(), getLocalBounds(), findColour (textColourId), getJustificationType(),
                                  1.75f);
}

//==============================================================================
A6ReselectableComboBox::~A6ReselectableComboBox() = default;

void A6ReselectableComboBox::choose (int itemId)
{
    if (itemId == 0)
        return;
    if (itemId == getSelectedId())
    {
        // setSelectedId sends nothing when the id stays the same, so the callback is run by hand.
        // Only onChange hears of such a repeat, not the box's listeners.
        if (onChange != nullptr)
            onChange();
        return;
    }
    // Synchronous, so the callbacks have run by the time choose returns, as in the branch above.
    setSelectedId (itemId, juce::sendNotificationSync);
}

// As the framework's own popup, with the pick going through choose.
void A6ReselectableComboBox::showPopup()
{
    // A copy: the ticks and the placeholder entry below must not end up in the box's own item
    // list.
    auto menu = *getRootMenu();
    if (menu.getNumItems() > 0)
    {
        const auto selectedId = getSelectedId();
        // The true makes the iterator enter submenus, so nested items get their tick as well.
        // Entries with id 0, such as separators, are left alone.
        for (juce::PopupMenu::MenuItemIterator iterator (menu, true); iterator.next();)
        {
            auto& item = iterator.getItem();
            if (item.itemID != 0)
                item.isTicked = item.itemID == selectedId;
        }
    }
    else
    {
        // Added disabled, so the placeholder text can be read but not picked.
        menu.addItem (1, getTextWhenNoChoicesAvailable(), false, false);
    }

    // The look and feel needs the box's text label to place and size the popup. ComboBox keeps
    // that label private, so it is looked up among the children.
    juce::Label* shownText = nullptr;
    for (auto* child : getChildren())
        if ((shownText = dynamic_cast<juce::Label*> (child)) != nullptr)
            break;
    if (shownText == nullptr)
        return;

    auto& look = getLookAndFeel();
    menu.setLookAndFeel (&look);
    // The menu outlives this call and the box may be deleted while it is open; the safe pointer
    // then reads as null and the result is dropped.
    menu.showMenuAsync (look.getOptionsForComboBoxPopupMenu (*this, *shownText),
                        [safePointer = juce::Component::SafePointer<A6ReselectableComboBox> (this)] (int result)
                        {
                            if (safePointer == nullptr)
                                return;
                            // Runs for a dismissed menu too, since it clears the box's popup-open
                            // state, without which the popup could not be opened by the next
                            // click. It comes before choose, so callbacks find the popup closed.
                            safePointer->hidePopup();
                            safePointer->choose (result);
                        });
}
