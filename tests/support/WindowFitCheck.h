#pragma once

#include "style/A6ButtonLookAndFeels.h"
#include "style/A6LookAndFeel.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdlib>
#include <cxxabi.h>
#include <functional>
#include <map>
#include <vector>

// Walks every visible component of a window and lists what a person could not
// read or reach: a child outside its parent, two controls on top of each
// other, a caption wider than the room its look gives it. Each fault names the
// component (its layout target id when it has one), its bounds and the bounds
// it collides with, so one run lists everything that is wrong.
namespace WindowFitCheck
{
// A pair of sibling controls that sit on top of each other on purpose, or a
// control whose text is shortened on purpose; matched by the names the check
// gives (see `nameOf`), either way round for pairs.
struct Exception
{
    juce::String first, second; // `second` empty for a text exception
    const char* reason;
};

struct Names
{
    std::map<const juce::Component*, juce::String> layoutIds;

    juce::String ownName (const juce::Component& c) const
    {
        if (auto found = layoutIds.find (&c); found != layoutIds.end())
            return found->second;
        if (c.getName().isNotEmpty())
            return c.getName();
        if (c.getComponentID().isNotEmpty())
            return c.getComponentID();
        if (auto* button = dynamic_cast<const juce::Button*> (&c); button != nullptr && button->getButtonText().isNotEmpty())
            return "button \"" + button->getButtonText() + "\"";
        if (auto* label = dynamic_cast<const juce::Label*> (&c); label != nullptr && label->getText().isNotEmpty())
            return "label \"" + label->getText() + "\"";
        if (auto* box = dynamic_cast<const juce::ComboBox*> (&c))
            return "combo \"" + box->getText() + "\"";
        return {};
    }

    // The component's own name, or its class under its nearest named parent.
    juce::String nameOf (const juce::Component& c) const
    {
        auto own = ownName (c);
        if (own.isNotEmpty() && layoutIds.count (&c) > 0)
            return own;
        juce::String path;
        for (auto* parent = c.getParentComponent(); parent != nullptr; parent = parent->getParentComponent())
            if (auto parentName = ownName (*parent); parentName.isNotEmpty())
            {
                path = parentName + " / ";
                break;
            }
        if (own.isEmpty())
        {
            int status = 0;
            auto* demangled = abi::__cxa_demangle (typeid (c).name(), nullptr, nullptr, &status);
            own = status == 0 ? juce::String (demangled) : juce::String (typeid (c).name());
            std::free (demangled);
        }
        return path + own;
    }
};

inline juce::String boundsText (juce::Rectangle<int> r)
{
    return "(" + juce::String (r.getX()) + "," + juce::String (r.getY()) + " " + juce::String (r.getWidth()) + "x"
           + juce::String (r.getHeight()) + ")";
}

// Whether the text can be drawn whole in `area` in `font` on at most
// `maximumLines` lines: no character cut off or elided. Text narrowed by the
// look down to `minimumScale` of its width (as drawFittedText does) is whole.
inline bool textFits (const juce::String& text, const juce::Font& font, juce::Rectangle<int> area, int maximumLines,
                      float minimumScale)
{
    if (text.trim().isEmpty())
        return true;
    if (area.isEmpty())
        return false;
    if (font.getStringWidthFloat (text) * minimumScale <= (float) area.getWidth() + 0.5f)
        return true;
    if (maximumLines <= 1 || (float) area.getHeight() < 2.0f * font.getHeight())
        return false;
    // Wrapped at word breaks (and at its own line breaks): every line inside
    // the width, all of them inside the height.
    juce::GlyphArrangement glyphs;
    glyphs.addJustifiedText (font, text, 0.0f, font.getAscent(), (float) area.getWidth(), juce::Justification::left);
    const auto box = glyphs.getBoundingBox (0, -1, true);
    const auto lines = juce::roundToInt (box.getHeight() / font.getHeight());
    return box.getRight() * minimumScale <= (float) area.getWidth() + 0.5f
           && box.getHeight() <= (float) area.getHeight() + 0.5f
           && lines <= maximumLines;
}

struct TextRoom
{
    juce::String text;
    juce::Font font;
    juce::Rectangle<int> area;
    int maximumLines = 1;
    float minimumScale = 0.7f; // drawFittedText's narrowest
};

// The caption a component draws and the room its look gives it; nothing for
// components that draw no text of their own or scale it to fit (the LCD
// value boxes).
inline std::optional<TextRoom> textRoomOf (juce::Component& c)
{
    auto& lookAndFeel = c.getLookAndFeel();
    if (auto* label = dynamic_cast<juce::Label*> (&c))
    {
        if (label->isBeingEdited() || dynamic_cast<A6ValueBoxLabelLookAndFeel*> (&lookAndFeel) != nullptr)
            return std::nullopt;
        const auto font = lookAndFeel.getLabelFont (*label);
        const auto area = lookAndFeel.getLabelBorderSize (*label).subtractedFrom (label->getLocalBounds());
        const auto scale = label->getMinimumHorizontalScale();
        return TextRoom { label->getText(), font, area,
                          juce::jmax (1, (int) ((float) area.getHeight() / font.getHeight())),
                          scale > 0.0f ? scale : 0.7f };
    }
    auto* button = dynamic_cast<juce::Button*> (&c);
    if (button == nullptr || button->getButtonText().isEmpty())
        return std::nullopt;
    if (auto* placer = dynamic_cast<A6CaptionPlacer*> (&lookAndFeel))
    {
        const auto placement = placer->getCaptionPlacement (*button);
        return TextRoom { button->getButtonText(), placement.font, placement.area, 1 };
    }
    if (auto* textButton = dynamic_cast<juce::TextButton*> (button))
    {
        // The default look's text area (LookAndFeel_V2::drawButtonText).
        const auto font = lookAndFeel.getTextButtonFont (*textButton, button->getHeight());
        const int yIndent = juce::jmin (4, button->proportionOfHeight (0.3f));
        const int cornerSize = juce::jmin (button->getHeight(), button->getWidth()) / 2;
        const int fontHeight = juce::roundToInt (font.getHeight() * 0.6f);
        const int leftIndent = juce::jmin (fontHeight, 2 + cornerSize / (button->isConnectedOnLeft() ? 4 : 2));
        const int rightIndent = juce::jmin (fontHeight, 2 + cornerSize / (button->isConnectedOnRight() ? 4 : 2));
        return TextRoom { button->getButtonText(), font,
                          { leftIndent, yIndent, button->getWidth() - leftIndent - rightIndent,
                            button->getHeight() - yIndent * 2 },
                          2 };
    }
    if (dynamic_cast<juce::ToggleButton*> (button) != nullptr)
    {
        // The default look's tick box and text (LookAndFeel_V4::drawToggleButton).
        const auto fontSize = juce::jmin (15.0f, (float) button->getHeight() * 0.75f);
        return TextRoom { button->getButtonText(), juce::Font (fontSize),
                          button->getLocalBounds().withTrimmedLeft (juce::roundToInt (fontSize * 1.1f) + 10)
                              .withTrimmedRight (2),
                          10 };
    }
    return std::nullopt;
}

inline bool isControl (const juce::Component& c)
{
    if (auto* label = dynamic_cast<const juce::Label*> (&c))
        return label->getText().trim().isNotEmpty();
    return dynamic_cast<const juce::Button*> (&c) != nullptr || dynamic_cast<const juce::Slider*> (&c) != nullptr
           || dynamic_cast<const juce::ComboBox*> (&c) != nullptr
           || dynamic_cast<const juce::TextEditor*> (&c) != nullptr;
}

// A component built into a JUCE control (a slider's text box, a combo box's
// label, a viewport's scroll bars): placed by JUCE, not by us.
inline bool isPartOfJuceControl (const juce::Component& c)
{
    auto* parent = c.getParentComponent();
    return dynamic_cast<const juce::Slider*> (parent) != nullptr
           || dynamic_cast<const juce::ComboBox*> (parent) != nullptr
           || dynamic_cast<const juce::Viewport*> (parent) != nullptr
           || dynamic_cast<const juce::TextEditor*> (parent) != nullptr;
}

// What a control covers in its parent: a label only its text (a caption box
// is often wider than its caption, centred under a knob), anything else its
// bounds.
inline juce::Rectangle<int> occupiedArea (juce::Component& c)
{
    auto* label = dynamic_cast<juce::Label*> (&c);
    if (label == nullptr || dynamic_cast<A6ValueBoxLabelLookAndFeel*> (&c.getLookAndFeel()) != nullptr)
        return c.getBounds();
    const auto room = textRoomOf (c);
    if (! room.has_value()
        || (room->maximumLines > 1 && room->font.getStringWidthFloat (room->text) > (float) room->area.getWidth()
            && room->text.trim().containsAnyOf (" \n")))
        return c.getBounds();
    const auto width = juce::jmin ((float) room->area.getWidth(), room->font.getStringWidthFloat (room->text));
    const auto height = juce::jmin ((float) room->area.getHeight(), room->font.getHeight());
    const auto text = label->getJustificationType().appliedToRectangle (
        juce::Rectangle<float> (width, height), room->area.toFloat());
    return text.getSmallestIntegerContainer() + c.getPosition();
}

struct Checker
{
    const Names& names;
    const std::vector<Exception>& exceptions;
    juce::String state;
    juce::StringArray faults;

    bool excepted (const juce::String& a, const juce::String& b) const
    {
        for (const auto& e : exceptions)
            if ((a.matchesWildcard (e.first, false) && b.matchesWildcard (e.second, false))
                || (b.isNotEmpty() && b.matchesWildcard (e.first, false) && a.matchesWildcard (e.second, false)))
                return true;
        return false;
    }

    // An overlay (a menu, a card, a popup: a panel, not a control) lying
    // between the two in z-order over all of their overlap hides the lower
    // one there on purpose.
    static bool coveredBetween (const std::vector<juce::Component*>& shown, size_t lower, size_t upper,
                                juce::Rectangle<int> overlap)
    {
        for (auto k = lower + 1; k < upper; ++k)
            if (! isControl (*shown[k]) && shown[k]->getBounds().contains (overlap))
                return true;
        return false;
    }

    void checkChildren (juce::Component& parent)
    {
        std::vector<juce::Component*> shown;
        for (auto* child : parent.getChildren())
            if (child->isVisible() && ! child->getBounds().isEmpty())
                shown.push_back (child);

        // A viewport's content is measured against itself, not against the
        // visible part of it.
        const auto isViewportContent = [&] (juce::Component& c)
        {
            auto* holder = c.getParentComponent();
            auto* viewport = holder != nullptr ? dynamic_cast<juce::Viewport*> (holder->getParentComponent()) : nullptr;
            return viewport != nullptr && viewport->getViewedComponent() == &c;
        };

        for (auto* child : shown)
        {
            const auto name = names.nameOf (*child);
            if (! isViewportContent (*child) && ! parent.getLocalBounds().contains (child->getBounds())
                && ! excepted (name, "outside"))
                faults.add (state + ": " + name + " " + boundsText (child->getBounds()) + " is not inside its parent "
                            + names.nameOf (parent) + " (0,0 " + juce::String (parent.getWidth()) + "x"
                            + juce::String (parent.getHeight()) + ")");

            const auto isComboText = dynamic_cast<juce::ComboBox*> (&parent) != nullptr;
            if (auto room = textRoomOf (*child); room.has_value() && (isComboText || ! isPartOfJuceControl (*child))
                                                 && ! textFits (room->text, room->font, room->area, room->maximumLines,
                                                              room->minimumScale)
                                                 && ! excepted (name, {}))
                faults.add (state + ": " + name + " " + boundsText (child->getBounds()) + " does not fit its text \""
                            + room->text + "\" (" + juce::String (room->font.getStringWidthFloat (room->text), 1)
                            + " px wide in " + juce::String (room->font.getHeight(), 1) + " px, room "
                            + juce::String (room->area.getWidth()) + "x" + juce::String (room->area.getHeight()) + ")");
        }

        for (size_t i = 0; i < shown.size(); ++i)
        {
            if (! isControl (*shown[i]) || isPartOfJuceControl (*shown[i]))
                continue;
            for (size_t j = i + 1; j < shown.size(); ++j)
            {
                if (! isControl (*shown[j]))
                    continue;
                const auto overlap = occupiedArea (*shown[i]).getIntersection (occupiedArea (*shown[j]));
                if (overlap.isEmpty() || coveredBetween (shown, i, j, overlap))
                    continue;
                const auto a = names.nameOf (*shown[i]), b = names.nameOf (*shown[j]);
                if (! excepted (a, b))
                    faults.add (state + ": " + a + " " + boundsText (shown[i]->getBounds()) + " overlaps " + b + " "
                                + boundsText (shown[j]->getBounds()) + " in " + names.nameOf (parent));
            }
        }

        for (auto* child : shown)
            checkChildren (*child);
    }
};

inline void collectControls (juce::Component& parent, std::vector<juce::Component*>& controls)
{
    for (auto* child : parent.getChildren())
        if (child->isVisible() && ! child->getBounds().isEmpty())
        {
            if (isControl (*child) && ! isPartOfJuceControl (*child))
                controls.push_back (child);
            collectControls (*child, controls);
        }
}

// Every fault of one state of the window, one line each. Besides siblings,
// a control of the window itself is checked against the controls inside each
// panel (the page viewport, the bars) below it.
inline juce::StringArray check (juce::Component& window, const Names& names, const std::vector<Exception>& exceptions,
                                const juce::String& state)
{
    Checker checker { names, exceptions, state, {} };
    checker.checkChildren (window);

    std::vector<juce::Component*> shown;
    for (auto* child : window.getChildren())
        if (child->isVisible() && ! child->getBounds().isEmpty())
            shown.push_back (child);
    for (size_t lower = 0; lower < shown.size(); ++lower)
    {
        if (isControl (*shown[lower]))
            continue;
        std::vector<juce::Component*> inside;
        collectControls (*shown[lower], inside);
        for (auto upper = lower + 1; upper < shown.size(); ++upper)
        {
            if (! isControl (*shown[upper]))
                continue;
            for (auto* control : inside)
            {
                auto area = window.getLocalArea (control, control->getLocalBounds());
                for (auto* p = control->getParentComponent(); p != nullptr && p != &window; p = p->getParentComponent())
                    area = area.getIntersection (window.getLocalArea (p, p->getLocalBounds()));
                const auto overlap = area.getIntersection (occupiedArea (*shown[upper]));
                if (overlap.isEmpty() || Checker::coveredBetween (shown, lower, upper, overlap))
                    continue;
                const auto a = names.nameOf (*shown[upper]), b = names.nameOf (*control);
                if (! checker.excepted (a, b))
                    checker.faults.add (state + ": " + a + " " + boundsText (shown[upper]->getBounds()) + " lies over "
                                        + b + " " + boundsText (area) + " (window coordinates)");
            }
        }
    }
    return checker.faults;
}
} // namespace WindowFitCheck
