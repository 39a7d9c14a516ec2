#pragma once

#include <juce_core/juce_core.h>

#include <optional>

// The component-property vocabulary of the surface. Styling is kept in each
// component's property set rather than in members, so that a theme change or
// a layout override can reach every element by walking the component tree,
// whatever its class and owner.

// Palette membership, stored as booleans. A missing membership flag reads as
// false, a missing active flag as true.
inline const juce::Identifier a6LcdPaletteLabelProperty{"a6LcdPaletteLabel"};
inline const juce::Identifier a6LcdPaletteTextEditorProperty{"a6LcdPaletteTextEditor"};
inline const juce::Identifier a6LcdPaletteActiveProperty{"a6LcdPaletteActive"};
inline const juce::Identifier a6DropdownPaletteComboProperty{"a6DropdownPaletteCombo"};
inline const juce::Identifier a6DropdownPaletteActiveProperty{"a6DropdownPaletteActive"};
inline const juce::Identifier a6ValueBoxPaletteLabelProperty{"a6ValueBoxPaletteLabel"};
inline const juce::Identifier a6ValueBoxPaletteActiveProperty{"a6ValueBoxPaletteActive"};
inline const juce::Identifier a6LayoutTextLabelProperty{"a6LayoutTextLabel"};
inline const juce::Identifier a6UseDirectButtonColoursProperty{"a6UseDirectButtonColours"};
inline const juce::Identifier a6LayoutExcludeFromLegacyOrderProperty{"a6LayoutExcludeFromLegacyOrder"};
// The default button style of a button whose look a style override changed:
// registration reads it instead of the look, so removing the override brings
// the button's own style back.
inline const juce::Identifier a6LayoutDefaultButtonStyleProperty{"a6LayoutDefaultButtonStyle"};

struct A6KnobStyleProperties
{
    // Set on a knob while a custom display range or a non-linear response
    // curve is in force; the knob look then draws the red knob.
    static inline const juce::Identifier customRangeActive{"a6CustomRangeActive"};
};

// Per-element styling that the layout editor writes while an override is in
// force, and the defaults that components publish about themselves.
struct LayoutEditorStyleProperties
{
    static inline const juce::Identifier defaultFontSize{"layoutEditorDefaultFontSize"};
    static inline const juce::Identifier fontSize{"layoutEditorFontSize"};
    static inline const juce::Identifier visualSize{"layoutEditorVisualSize"};
    static inline const juce::Identifier defaultText{"layoutEditorDefaultText"};
    static inline const juce::Identifier defaultBold{"layoutEditorDefaultBold"};
    static inline const juce::Identifier defaultLcdTextScale{"layoutEditorDefaultLcdTextScale"};
    static inline const juce::Identifier defaultLcdHorizontalInset{"layoutEditorDefaultLcdHorizontalInset"};
    static inline const juce::Identifier defaultLcdVerticalInset{"layoutEditorDefaultLcdVerticalInset"};
    static inline const juce::Identifier defaultLcdVerticalShift{"layoutEditorDefaultLcdVerticalShift"};
    static inline const juce::Identifier defaultTextVerticalShift{"layoutEditorDefaultTextVerticalShift"};
    static inline const juce::Identifier lcdTextScale{"layoutEditorLcdTextScale"};
    static inline const juce::Identifier lcdHorizontalInset{"layoutEditorLcdHorizontalInset"};
    static inline const juce::Identifier lcdVerticalInset{"layoutEditorLcdVerticalInset"};
    static inline const juce::Identifier lcdVerticalShift{"layoutEditorLcdVerticalShift"};
    static inline const juce::Identifier textVerticalShift{"layoutEditorTextVerticalShift"};
    static inline const juce::Identifier buttonStyle{"layoutEditorButtonStyle"};
    static inline const juce::Identifier buttonTextVerticalOffset{"layoutEditorButtonTextVerticalOffset"};
    static inline const juce::Identifier ledColor{"layoutEditorLedColor"};
    static inline const juce::Identifier resizeFromBottom{"layoutEditorResizeFromBottom"};
    // While a text override shows: the text the override last wrote, and the
    // text the window itself had set, which comes back when the override goes.
    static inline const juce::Identifier overrideTextShown{"layoutEditorOverrideTextShown"};
    static inline const juce::Identifier textUnderOverride{"layoutEditorTextUnderOverride"};

    // Button-style ids as layout files store them; the last four are older
    // spellings kept so that saved layouts still load.
    static inline const juce::String buttonStyleDefault{"default"};
    static inline const juce::String buttonStyleLightGrey{"lightGrey"};
    static inline const juce::String buttonStyleBlack{"black"};
    static inline const juce::String buttonStyleDarkGrey{"darkGrey"};
    static inline const juce::String buttonStyleBlackRectangle{"blackRectangle"};
    static inline const juce::String buttonStyleGreyRectangle{"greyRectangle"};
    static inline const juce::String buttonStyleFlat{"flat"};
    static inline const juce::String buttonStyleLargeBlack{"largeBlack"};
    static inline const juce::String buttonStyleLargeGrey{"largeGrey"};
    static inline const juce::String buttonStyleSmallBlack{"smallBlack"};
    static inline const juce::String buttonStyleSmallGrey{"smallGrey"};
    static inline const juce::String buttonStyleTopBar{"topBar"};
    static inline const juce::String buttonStylePanel{"panel"};

    static inline const juce::String ledColorGreen{"green"};
    static inline const juce::String ledColorRed{"red"};
    static inline const juce::String ledColorOrange{"orange"};
    static inline const juce::String ledColorWhite{"white"};

    // The trimmed id when it is one of the four LED colours, else empty (no
    // override: the default LED colour preference applies).
    static juce::String normaliseLedColorId (const juce::String& id);

    // The current id for a stored one: aliases mapped, blanks trimmed;
    // "default", the empty text and anything unknown give the empty text,
    // which means no look-and-feel override.
    static juce::String normaliseButtonStyleId (const juce::String& id);
};

// Readers of the property set that treat a missing property as "use your
// own default". Numbers and integers follow JsonNumbers: anything juce::var
// converts, saturated into range; a void or non-finite value reads as missing.
namespace A6StyleProperties
{
bool readFlag (const juce::NamedValueSet& properties, const juce::Identifier& id, bool whenMissing);
std::optional<int> readInt (const juce::NamedValueSet& properties, const juce::Identifier& id);
std::optional<double> readNumber (const juce::NamedValueSet& properties, const juce::Identifier& id);
} // namespace A6StyleProperties
