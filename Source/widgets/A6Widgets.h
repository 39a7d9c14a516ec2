#pragma once

#include "style/A6LookAndFeel.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

// An LCD readout: a screen with its text in the dot-matrix font, or in the
// label's own font. The layout editor may override the text geometry per
// element through the LayoutEditorStyleProperties lcd* properties, which win
// over the members below while they are present.
class A6LcdLabel : public juce::Label
{
public:
    A6LcdLabel();
    ~A6LcdLabel() override;

    void setLargeLcdTextInsets (int horizontal, int vertical);
    void setLargeLcdTextVerticalShift (int shift);
    void setUseLargeLcdText (bool shouldUse);
    void setLargeLcdFontVariant (A6LcdLargeFont::Variant variant);

    bool getUseLargeLcdText() const noexcept { return useLargeLcdText; }
    A6LcdLargeFont::Variant getLargeLcdFontVariant() const noexcept { return largeLcdFontVariant; }
    int getLargeLcdTextHorizontalInset() const noexcept { return largeLcdTextHorizontalInset; }
    int getLargeLcdTextVerticalInset() const noexcept { return largeLcdTextVerticalInset; }
    int getLargeLcdTextVerticalShift() const noexcept { return largeLcdTextVerticalShift; }

    // Where the bitmap text goes for the current size, members and layout
    // properties; the scale is the fraction of the largest dot size used.
    juce::Rectangle<int> getLargeLcdTextArea() const;
    float getLargeLcdTextScale() const;

    void paint (juce::Graphics& g) override;

private:
    bool useLargeLcdText = false;
    A6LcdLargeFont::Variant largeLcdFontVariant = A6LcdLargeFont::authentic;
    int largeLcdTextHorizontalInset = 4;
    int largeLcdTextVerticalInset = 3;
    int largeLcdTextVerticalShift = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (A6LcdLabel)
};

// A small rounded tag printed on a panel. Without a click callback it is
// transparent to the mouse, so it never steals a click from what lies under it.
class A6PanelBadgeLabel : public juce::Label
{
public:
    A6PanelBadgeLabel();
    ~A6PanelBadgeLabel() override;

    void setOnClick (std::function<void()> callback);

    void mouseUp (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;

    int textInsetLeft = 4;
    int textInsetRight = 4;
    int textInsetTop = 1;
    int textInsetBottom = 1;
    int textVerticalShift = 0;
    juce::Colour badgeColour{0xff17457d};

    // The text rectangle for the current size, insets and shift property.
    juce::Rectangle<int> getTextArea() const;

private:
    std::function<void()> onClick;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (A6PanelBadgeLabel)
};

// A caption printed in capitals with the normalized dot-matrix font straight
// onto whatever lies behind it.
class A6NormalizedHeaderLabel : public juce::Label
{
public:
    A6NormalizedHeaderLabel() = default;
    ~A6NormalizedHeaderLabel() override;

    void paint (juce::Graphics& g) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (A6NormalizedHeaderLabel)
};

// A combo box whose popup always reports the item the user picks, also the
// one already selected (a plain combo box ignores a choice of the same id):
// for choices that act each time they are made, like sending a preset again.
class A6ReselectableComboBox : public juce::ComboBox
{
public:
    A6ReselectableComboBox() = default;
    ~A6ReselectableComboBox() override;

    void showPopup() override;
    // What a pick in the popup does: selects the item, and runs onChange at
    // once even when it was selected already. 0 (dismissed) does nothing.
    void choose (int itemId);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (A6ReselectableComboBox)
};
