/*
 * Fills the palette from numbered LCD schemes and writes its colours into labels, text editors and
 * combo boxes. LCD elements, value boxes and drop-downs each have their own set of colours, so
 * each can follow a different scheme. The setters also record the role and active state in the
 * component's properties, and refreshA6PaletteMemberColours reads those marks back to recolour a
 * whole tree. Applying a scheme changes the palette alone: components hold copies of the colours
 * and keep the old ones until a setter or the refresh runs again.
 */
#include "style/A6Palette.h"

const juce::Colour A6Palette::limitedRedButtonColour{0xff8d2c4d};

A6Palette::LcdScheme A6Palette::lcdScheme (int id)
{
    // An id below 1 counts as 1 and one above lcdSchemeCount as the last scheme. Scheme 1 has no
    // case of its own and is served by the default branch.
    switch (juce::jlimit (1, lcdSchemeCount, id))
    {
        case 2:
            return {juce::Colour (0xff456af4), juce::Colour (0xffe8f6e0), juce::Colour (0xff18307f),
                    juce::Colour (0xff0a1f4a), juce::Colour (0xffe8f6e0), juce::Colour (0xff06142f)};
        case 3:
            return {juce::Colour (0xff000000), juce::Colour (0xffffffff), juce::Colour (0xffffffff),
                    juce::Colour (0xff787878), juce::Colour (0xffffffff), juce::Colour (0xff555555)};
        default:
            return {juce::Colour (0xffc9d900), juce::Colour (0xff1a2200), juce::Colour (0xff354000),
                    juce::Colour (0xff4f7a45), juce::Colour (0xff242624), juce::Colour (0xff2f312f)};
    }
}

namespace
{
// The targets are all plain colours, so the compiler cannot notice a swapped pair: callers must
// pass them in exactly this order, active before off and background, text, outline within each.
void assignScheme (const A6Palette::LcdScheme& scheme, juce::Colour& activeBackground, juce::Colour& activeText,
                   juce::Colour& activeOutline, juce::Colour& offBackground, juce::Colour& offText,
                   juce::Colour& offOutline)
{
    activeBackground = scheme.activeBackground;
    activeText = scheme.activeText;
    activeOutline = scheme.activeOutline;
    offBackground = scheme.offBackground;
    offText = scheme.offText;
    offOutline = scheme.offOutline;
}
} // namespace

void A6Palette::applyLcdScheme (int id)
{
    assignScheme (lcdScheme (id), a6LcdActiveBackground, a6LcdActiveText, a6LcdActiveOutline, a6LcdOffBackground,
                  a6LcdOffText, a6LcdOffOutline);
    // These two repeat the active colours, so they have to be copied after assignScheme has
    // written the new ones.
    a6LcdBackground = a6LcdActiveBackground;
    a6LcdText = a6LcdActiveText;
}

void A6Palette::applyValueBoxScheme (int id)
{
    assignScheme (lcdScheme (id), a6ValueBoxActiveBackground, a6ValueBoxActiveText, a6ValueBoxActiveOutline,
                  a6ValueBoxOffBackground, a6ValueBoxOffText, a6ValueBoxOffOutline);
}

void A6Palette::applyDropdownScheme (int id)
{
    assignScheme (lcdScheme (id), a6DropdownActiveBackground, a6DropdownActiveText, a6DropdownActiveOutline,
                  a6DropdownOffBackground, a6DropdownOffText, a6DropdownOffOutline);
}

const A6Palette& A6Palette::classic()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference, as A6ValueBoxLabelLookAndFeel does with its default argument.
    static const A6Palette palette;
    return palette;
}

const A6Palette& A6Palette::of (const juce::Component& component)
{
    // getLookAndFeel() already falls back to the parents' look, but a
    // component with a foreign look of its own (a combo look, say) must still
    // find the palette of the window above it.
    for (auto* c = &component; c != nullptr; c = c->getParentComponent())
        if (auto* source = dynamic_cast<const A6PaletteSource*> (&c->getLookAndFeel()))
            return source->getA6Palette();
    // Reached when neither the component nor a parent has a look that supplies a palette. A
    // component coloured before it is added to its window can end here and then needs a refresh
    // once it is in place.
    return classic();
}

// Looks the palette up from where the label sits at the moment of the call; the overload below
// takes one the caller already has.
void setA6LcdLabelColours (juce::Label& label, bool active)
{
    setA6LcdLabelColours (label, active, A6Palette::of (label));
}

void setA6LcdLabelColours (juce::Label& label, bool active, const A6Palette& palette)
{
    auto& properties = label.getProperties();
    properties.set (a6ValueBoxPaletteLabelProperty, false);
    properties.set (a6LcdPaletteLabelProperty, true);
    properties.set (a6LcdPaletteActiveProperty, active);
    label.setColour (juce::Label::backgroundColourId,
                     active ? palette.a6LcdActiveBackground : palette.a6LcdOffBackground);
    label.setColour (juce::Label::textColourId, active ? palette.a6LcdActiveText : palette.a6LcdOffText);
    label.setColour (juce::Label::outlineColourId, active ? palette.a6LcdActiveOutline : palette.a6LcdOffOutline);
}

void setA6ValueBoxLabelColours (juce::Label& label, bool active)
{
    setA6ValueBoxLabelColours (label, active, A6Palette::of (label));
}

void setA6ValueBoxLabelColours (juce::Label& label, bool active, const A6Palette& palette)
{
    auto& properties = label.getProperties();
    // A label has one role at a time. The refresh tests the LCD mark first, so if it stayed set, a
    // label turned into a value box would be painted in LCD colours again at the next refresh.
    properties.set (a6LcdPaletteLabelProperty, false);
    properties.set (a6ValueBoxPaletteLabelProperty, true);
    properties.set (a6ValueBoxPaletteActiveProperty, active);
    label.setColour (juce::Label::backgroundColourId,
                     active ? palette.a6ValueBoxActiveBackground : palette.a6ValueBoxOffBackground);
    label.setColour (juce::Label::textColourId, active ? palette.a6ValueBoxActiveText : palette.a6ValueBoxOffText);
    label.setColour (juce::Label::outlineColourId,
                     active ? palette.a6ValueBoxActiveOutline : palette.a6ValueBoxOffOutline);
}

void setA6LcdComboBoxColours (juce::ComboBox& box, bool active)
{
    setA6LcdComboBoxColours (box, active, A6Palette::of (box));
}

void setA6LcdComboBoxColours (juce::ComboBox& box, bool active, const A6Palette& palette)
{
    // The marks let the refresh find this box later and restore the same active state; a box
    // without them keeps its colours.
    box.getProperties().set (a6DropdownPaletteComboProperty, true);
    box.getProperties().set (a6DropdownPaletteActiveProperty, active);

    const auto background = active ? palette.a6DropdownActiveBackground : palette.a6DropdownOffBackground;
    const auto text = active ? palette.a6DropdownActiveText : palette.a6DropdownOffText;
    const auto outline = active ? palette.a6DropdownActiveOutline : palette.a6DropdownOffOutline;
    box.setColour (juce::ComboBox::backgroundColourId, background);
    box.setColour (juce::ComboBox::textColourId, text);
    box.setColour (juce::ComboBox::outlineColourId, outline);
    box.setColour (juce::ComboBox::arrowColourId, text);
    // The box's own drop-down list looks up its colours from the box.
    box.setColour (juce::PopupMenu::backgroundColourId, background);
    box.setColour (juce::PopupMenu::textColourId, text);
    box.setColour (juce::PopupMenu::highlightedBackgroundColourId, outline);
    box.setColour (juce::PopupMenu::highlightedTextColourId, text);
}

void setA6LcdTextEditorColours (juce::TextEditor& editor, bool active)
{
    setA6LcdTextEditorColours (editor, active, A6Palette::of (editor));
}

void setA6LcdTextEditorColours (juce::TextEditor& editor, bool active, const A6Palette& palette)
{
    // Editors have a role mark of their own but share the active mark's name with the LCD labels,
    // and they take the LCD colours.
    editor.getProperties().set (a6LcdPaletteTextEditorProperty, true);
    editor.getProperties().set (a6LcdPaletteActiveProperty, active);
    editor.setColour (juce::TextEditor::backgroundColourId,
                      active ? palette.a6LcdActiveBackground : palette.a6LcdOffBackground);
    editor.setColour (juce::TextEditor::textColourId, active ? palette.a6LcdActiveText : palette.a6LcdOffText);
    editor.setColour (juce::TextEditor::outlineColourId, active ? palette.a6LcdActiveOutline : palette.a6LcdOffOutline);
    // Only an active editor shows focus by a brighter outline; an inactive one looks the same with
    // and without focus.
    editor.setColour (juce::TextEditor::focusedOutlineColourId,
                      active ? palette.a6LcdActiveOutline.brighter (0.25f) : palette.a6LcdOffOutline);
}

void refreshA6PaletteMemberColours (juce::Component& root)
{
    refreshA6PaletteMemberColours (root, A6PaletteMembers::all);
}

// Handles the root itself and then its children, depth first. Each recoloured component looks up
// its own palette, so parts of the tree below different palette sources get different colours.
void refreshA6PaletteMemberColours (juce::Component& root, A6PaletteMembers members,
                                    const std::function<void (juce::Component&)>& afterEach)
{
    // The members are bit flags: a kind is wanted when it shares a bit with the set passed in.
    const auto wanted = [members] (A6PaletteMembers kind) { return ((int) members & (int) kind) != 0; };
    const auto& properties = root.getProperties();
    bool touched = false;
    if (auto* label = dynamic_cast<juce::Label*> (&root))
    {
        // The role is settled before the filter is asked. An LCD label is left alone when LCD
        // members are not wanted, and does not go on to the value-box test.
        if (A6StyleProperties::readFlag (properties, a6LcdPaletteLabelProperty, false))
        {
            if (wanted (A6PaletteMembers::lcd))
            {
                // A marked label without a recorded state counts as active.
                setA6LcdLabelColours (*label,
                                      A6StyleProperties::readFlag (properties, a6LcdPaletteActiveProperty, true));
                touched = true;
            }
        }
        else if (A6StyleProperties::readFlag (properties, a6ValueBoxPaletteLabelProperty, false))
        {
            if (wanted (A6PaletteMembers::valueBoxes))
            {
                setA6ValueBoxLabelColours (
                    *label, A6StyleProperties::readFlag (properties, a6ValueBoxPaletteActiveProperty, true));
                touched = true;
            }
        }
    }
    else if (auto* editor = dynamic_cast<juce::TextEditor*> (&root))
    {
        if (wanted (A6PaletteMembers::lcd)
            && A6StyleProperties::readFlag (properties, a6LcdPaletteTextEditorProperty, false))
        {
            setA6LcdTextEditorColours (*editor,
                                       A6StyleProperties::readFlag (properties, a6LcdPaletteActiveProperty, true));
            touched = true;
        }
    }
    else if (auto* box = dynamic_cast<juce::ComboBox*> (&root))
    {
        if (wanted (A6PaletteMembers::dropdowns)
            && A6StyleProperties::readFlag (properties, a6DropdownPaletteComboProperty, false))
        {
            setA6LcdComboBoxColours (*box,
                                     A6StyleProperties::readFlag (properties, a6DropdownPaletteActiveProperty, true));
            touched = true;
        }
    }
    if (touched)
    {
        // The callback may be empty, and calling an empty std::function throws. It must not add or
        // remove siblings of the component it is given, because the caller's loop may still be
        // walking the parent's list of children.
        if (afterEach)
            afterEach (root);
        root.repaint();
    }

    // Children are visited even when this component was not touched, so marked controls inside
    // plain panels are found. The filter and the callback go down unchanged.
    for (auto* child : root.getChildren())
        refreshA6PaletteMemberColours (*child, members, afterEach);
}
