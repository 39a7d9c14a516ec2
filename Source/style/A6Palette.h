#pragma once

#include "data/layout/A6StyleProperties.h"

#include <juce_gui_basics/juce_gui_basics.h>

// The colours the whole surface is painted from. Each main window owns one
// palette and hands it to its look-and-feels; the colour themes rewrite it in
// place. Keeping it per window means two plug-in instances in one host never
// restyle each other. Member names follow the roles the themes and the
// layout store use for them.
struct A6Palette
{
    juce::Colour a6PanelBlue{0xff17457d};
    juce::Colour a6PanelBlueActive{0xff1f5a9a};
    juce::Colour a6TopBarBlack{0xff080a0b};
    juce::Colour a6TopBarButton{0xff090a0b};
    juce::Colour a6TopBarButtonActive{0xff202326};
    juce::Colour a6LayoutTextDark{0xff161616};
    juce::Colour a6LayoutTextLight{0xffffffff};

    // a6LcdBackground and a6LcdText always equal the active LCD colours.
    juce::Colour a6LcdBackground{0xffc9d900};
    juce::Colour a6LcdText{0xff1a2200};
    juce::Colour a6LcdActiveBackground{0xffc9d900};
    juce::Colour a6LcdActiveText{0xff1a2200};
    juce::Colour a6LcdActiveOutline{0xff354000};
    juce::Colour a6LcdOffBackground{0xff4f7a45};
    juce::Colour a6LcdOffText{0xff242624};
    juce::Colour a6LcdOffOutline{0xff2f312f};

    juce::Colour a6DropdownActiveBackground{0xffc9d900};
    juce::Colour a6DropdownActiveText{0xff1a2200};
    juce::Colour a6DropdownActiveOutline{0xff354000};
    juce::Colour a6DropdownOffBackground{0xff4f7a45};
    juce::Colour a6DropdownOffText{0xff242624};
    juce::Colour a6DropdownOffOutline{0xff2f312f};

    juce::Colour a6ValueBoxActiveBackground{0xffc9d900};
    juce::Colour a6ValueBoxActiveText{0xff1a2200};
    juce::Colour a6ValueBoxActiveOutline{0xff354000};
    juce::Colour a6ValueBoxOffBackground{0xff4f7a45};
    juce::Colour a6ValueBoxOffText{0xff242624};
    juce::Colour a6ValueBoxOffOutline{0xff2f312f};

    // Glass look with glare and scan lines, else flat screens.
    bool a6UseRealisticLcdScreen = true;
    // Set under the dark layout theme: layout text is drawn light.
    bool a6UseLightLayoutText = false;

    // The LIMITED RED theme's button colour; no theme rewrites it.
    static const juce::Colour limitedRedButtonColour;

    // The three colour schemes that the LCD, value-box and dropdown palettes
    // choose from: 1 yellow-green, 2 blue, 3 monochrome.
    struct LcdScheme
    {
        juce::Colour activeBackground, activeText, activeOutline;
        juce::Colour offBackground, offText, offOutline;
    };
    static constexpr int lcdSchemeCount = 3;
    // Ids outside 1..3 take the nearest end.
    static LcdScheme lcdScheme (int id);

    void applyLcdScheme (int id);
    void applyValueBoxScheme (int id);
    void applyDropdownScheme (int id);

    juce::Colour layoutTextColour() const { return a6UseLightLayoutText ? a6LayoutTextLight : a6LayoutTextDark; }

    // The start-up look, never rewritten: what a component sees before it is
    // placed under a window that carries a palette.
    static const A6Palette& classic();

    // The palette of the window that `component` belongs to: the first
    // look-and-feel found from the component upwards that carries one.
    static const A6Palette& of (const juce::Component& component);
};

// Implemented by the look-and-feels that carry their window's palette, so
// that widgets can find it from their own place in the component tree.
class A6PaletteSource
{
public:
    virtual ~A6PaletteSource() = default;
    virtual const A6Palette& getA6Palette() const = 0;
};

// The look-and-feel a main window sets on itself: it hands the window's
// palette to every descendant that has no look of its own.
class A6PaletteLookAndFeel : public juce::LookAndFeel_V4, public A6PaletteSource
{
public:
    explicit A6PaletteLookAndFeel (const A6Palette& paletteToUse)
        : palette (paletteToUse)
    {
    }
    const A6Palette& getA6Palette() const override { return palette; }

private:
    const A6Palette& palette;
};

// Make a component a member of a palette and give it that palette's active
// or off colours. The forms without a palette use the component's own
// window palette (`A6Palette::of`). None of them repaints.
void setA6LcdLabelColours (juce::Label& label, bool active);
void setA6LcdLabelColours (juce::Label& label, bool active, const A6Palette& palette);
void setA6ValueBoxLabelColours (juce::Label& label, bool active);
void setA6ValueBoxLabelColours (juce::Label& label, bool active, const A6Palette& palette);
void setA6LcdComboBoxColours (juce::ComboBox& box, bool active);
void setA6LcdComboBoxColours (juce::ComboBox& box, bool active, const A6Palette& palette);
void setA6LcdTextEditorColours (juce::TextEditor& editor, bool active);
void setA6LcdTextEditorColours (juce::TextEditor& editor, bool active, const A6Palette& palette);

// Gives every palette member under `root` (itself included, depth first) the
// current colours of its palette again, keeping each member's active or off
// state; used after a palette changed or members moved under another window.
// Each recoloured member is repainted.
void refreshA6PaletteMemberColours (juce::Component& root);

// The palettes a walk refreshes; a theme changes one palette at a time.
enum class A6PaletteMembers
{
    lcd = 1,        // LCD labels and text editors
    valueBoxes = 2, // value-box labels
    dropdowns = 4,  // combo boxes
    all = 7,
};
// As above for the members of the chosen palettes only; `afterEach` sees
// each recoloured member before it is repainted.
void refreshA6PaletteMemberColours (juce::Component& root, A6PaletteMembers members,
                                    const std::function<void (juce::Component&)>& afterEach = nullptr);
