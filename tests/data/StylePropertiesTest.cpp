/*
 * Pins down how stored style data is read back: old style names map to current ones, identifier
 * texts stay fixed, and property readers handle missing or oddly typed values. The normalisers
 * take a raw stored string and return a known id or an empty string. The readers take a property
 * set and a key, and differ in how they report absence: the flag reader takes a fallback, while
 * the number readers return an empty optional.
 */
#include "data/layout/A6StyleProperties.h"

#include <gtest/gtest.h>

// Outer whitespace is trimmed before the lookup, so "  largeBlack \t" gives "blackRectangle".
// Matching is case-sensitive, which is why "LargeBlack" gives an empty string.
TEST (StyleProperties, ButtonStyleIdsNormaliseToTheCurrentNames)
{
    // Several old names can share one current name, and a current name maps to itself, so
    // normalising twice gives the same result as once. "default" and unknown names both become
    // empty.
    const std::pair<const char*, const char*> cases[] = {
        {"lightGrey", "lightGrey"},
        {"black", "black"},
        {"smallBlack", "black"},
        {"darkGrey", "darkGrey"},
        {"smallGrey", "darkGrey"},
        {"blackRectangle", "blackRectangle"},
        {"  largeBlack \t", "blackRectangle"},
        {"greyRectangle", "greyRectangle"},
        {"largeGrey", "greyRectangle"},
        {"flat", "flat"},
        {"topBar", "topBar"},
        {"panel", "panel"},
        {"default", ""},
        {"", ""},
        {"LargeBlack", ""},
        {"chrome", ""},
    };
    // The stored text is streamed into the failure message because the loop would otherwise not
    // tell which row broke.
    for (const auto& [stored, current] : cases)
        EXPECT_EQ (LayoutEditorStyleProperties::normaliseButtonStyleId (stored), juce::String (current)) << stored;
}

// Same contract as for button styles: trim, compare case-sensitively, and return an empty string
// for anything unknown.
TEST (StyleProperties, LedColourIdsKeepOnlyTheFourColours)
{
    EXPECT_EQ (LayoutEditorStyleProperties::normaliseLedColorId (" red "), "red");
    EXPECT_EQ (LayoutEditorStyleProperties::normaliseLedColorId ("white"), "white");
    EXPECT_EQ (LayoutEditorStyleProperties::normaliseLedColorId ("Green"), "");
    EXPECT_EQ (LayoutEditorStyleProperties::normaliseLedColorId ("blue"), "");
    EXPECT_EQ (LayoutEditorStyleProperties::normaliseLedColorId (""), "");
}

// Layout files and the layout store key on these texts.
TEST (StyleProperties, IdentifiersKeepTheirStoredTexts)
{
    using P = LayoutEditorStyleProperties;
    // Renaming a C++ constant is harmless here, but changing its text would leave previously saved
    // properties unfound under the new key.
    const std::pair<juce::Identifier, const char*> cases[] = {
        {P::defaultFontSize, "layoutEditorDefaultFontSize"},
        {P::fontSize, "layoutEditorFontSize"},
        {P::visualSize, "layoutEditorVisualSize"},
        {P::defaultText, "layoutEditorDefaultText"},
        {P::defaultBold, "layoutEditorDefaultBold"},
        {P::defaultLcdTextScale, "layoutEditorDefaultLcdTextScale"},
        {P::defaultLcdHorizontalInset, "layoutEditorDefaultLcdHorizontalInset"},
        {P::defaultLcdVerticalInset, "layoutEditorDefaultLcdVerticalInset"},
        {P::defaultLcdVerticalShift, "layoutEditorDefaultLcdVerticalShift"},
        {P::defaultTextVerticalShift, "layoutEditorDefaultTextVerticalShift"},
        {P::lcdTextScale, "layoutEditorLcdTextScale"},
        {P::lcdHorizontalInset, "layoutEditorLcdHorizontalInset"},
        {P::lcdVerticalInset, "layoutEditorLcdVerticalInset"},
        {P::lcdVerticalShift, "layoutEditorLcdVerticalShift"},
        {P::textVerticalShift, "layoutEditorTextVerticalShift"},
        {P::buttonStyle, "layoutEditorButtonStyle"},
        {P::buttonTextVerticalOffset, "layoutEditorButtonTextVerticalOffset"},
        {P::ledColor, "layoutEditorLedColor"},
        {P::resizeFromBottom, "layoutEditorResizeFromBottom"},
        {a6LcdPaletteLabelProperty, "a6LcdPaletteLabel"},
        {a6LcdPaletteTextEditorProperty, "a6LcdPaletteTextEditor"},
        {a6LcdPaletteActiveProperty, "a6LcdPaletteActive"},
        {a6DropdownPaletteComboProperty, "a6DropdownPaletteCombo"},
        {a6DropdownPaletteActiveProperty, "a6DropdownPaletteActive"},
        {a6ValueBoxPaletteLabelProperty, "a6ValueBoxPaletteLabel"},
        {a6ValueBoxPaletteActiveProperty, "a6ValueBoxPaletteActive"},
        {a6LayoutTextLabelProperty, "a6LayoutTextLabel"},
        {a6UseDirectButtonColoursProperty, "a6UseDirectButtonColours"},
        {a6LayoutExcludeFromLegacyOrderProperty, "a6LayoutExcludeFromLegacyOrder"},
        {A6KnobStyleProperties::customRangeActive, "a6CustomRangeActive"},
    };
    for (const auto& [id, text] : cases)
        EXPECT_EQ (id.toString(), juce::String (text));
}

TEST (StyleProperties, MissingPropertiesFallBackAndPresentOnesConvert)
{
    // The set starts empty, so the first four checks exercise the missing-property path.
    juce::NamedValueSet properties;
    const juce::Identifier flag ("flag"), number ("number");
    EXPECT_TRUE (A6StyleProperties::readFlag (properties, flag, true));
    EXPECT_FALSE (A6StyleProperties::readFlag (properties, flag, false));
    EXPECT_FALSE (A6StyleProperties::readInt (properties, number).has_value());
    EXPECT_FALSE (A6StyleProperties::readNumber (properties, number).has_value());

    // A stored false must beat a fallback of true; presence decides, not truthiness.
    properties.set (flag, false);
    EXPECT_FALSE (A6StyleProperties::readFlag (properties, flag, true));

    // The -1.0 fallback marks absence, so it cannot be confused with a converted value.
    properties.set (number, "0.5");
    EXPECT_DOUBLE_EQ (A6StyleProperties::readNumber (properties, number).value_or (-1.0), 0.5);
    // Text that is not a number converts to 0.0 rather than counting as missing, so callers cannot
    // use the optional to detect malformed values.
    properties.set (number, "text");
    EXPECT_DOUBLE_EQ (A6StyleProperties::readNumber (properties, number).value_or (-1.0), 0.0);
    // Conversion to int drops the fraction instead of rounding: 7.9 gives 7.
    properties.set (number, 7.9);
    EXPECT_EQ (A6StyleProperties::readInt (properties, number).value_or (-1), 7);
}
