#pragma once

#include "data/layout/A6StyleProperties.h"
#include "widgets/A6CustomRangeSlider.h"

#include <juce_gui_basics/juce_gui_basics.h>

// What every synth section panel shares.
//
// A section panel is a juce::Component that owns its widgets as public
// members, keeps its own copy of what it shows, and talks to its owner (the
// main window) only through public std::function members, all empty after
// construction. It never holds a pointer to its owner. The owner writes stored
// values back into the panel's public members and then calls the panel's
// refresh operations.
//
// Callbacks. A widget handler first does the panel's own bookkeeping (the
// shown tab's record, LEDs, value boxes, displays), then calls its callback
// when the callback is set and the panel's `updatingFromCode` flag is clear.
// Handlers of plain action buttons (open a popup, an overlay) fire whatever
// the flag says. An empty callback is skipped.
//
// Updating scope. Whoever rewrites a panel's widgets from stored values (the
// panel restoring a tab, the main window refreshing it after a program load)
// does so inside a PanelUpdatingScope on the panel's `updatingFromCode`, so
// that the handlers the rewrite triggers report nothing.
//
// LEDs. Panels whose LEDs follow the layout LED colours derive from
// SectionPanelLeds as well as juce::Component: it holds the six image members,
// picks the image of a lit LED (by the rule of style/A6LedImages.h, shared
// with every other owner of LEDs) and re-runs the panel's own LED refresh,
// its override of refreshLeds(), when the images or the default colour
// change. A panel shows each LED through showLed().
//
// Looks. Panels load no artwork and set no look-and-feel of their own: the
// window lends its looks (panels/SectionPanelLooks.h says which widget takes
// which; a new panel adds its overload there). Captions, value boxes and
// knobs are set up through SectionPanelStyle below, with each panel's own
// font heights; value-box colours come from the palette of the window the
// box sits in.
//
// Per-tab panels (envelope, LFO) keep one custom knob range per tab: on a tab
// switch each A6CustomRangeSlider goes through
// SectionPanelStyle::switchCustomRangeContext before the new tab is loaded.
//
// Layout ids are formed from the panels' component names, child types and the
// order in which children are added, hidden ones included: a panel's
// constructor names and adds its children exactly as its design says, and
// nothing later adds, removes or reorders them except where that design
// brings a child to the front.

// Sets a panel's updating flag for the scope's life and puts back what it
// was on every way out, so nested rewrites keep the flag set until the
// outermost one ends.
class PanelUpdatingScope
{
public:
    explicit PanelUpdatingScope (bool& updatingFlag) noexcept
        : flag (updatingFlag)
        , previous (updatingFlag)
    {
        flag = true;
    }

    ~PanelUpdatingScope() { flag = previous; }

    // True when the scope opened inside another one (or while code had set the
    // flag): callbacks that the outermost rewrite may fire stay silent here.
    bool wasAlreadyUpdating() const noexcept { return previous; }

private:
    bool& flag;
    const bool previous;

    JUCE_DECLARE_NON_COPYABLE (PanelUpdatingScope)
};

// The LED images and colour rule of a panel with LEDs. The panel never loads
// images: the main window gives the lit and unlit images right after
// construction and the three coloured lit images whenever the layout's LED
// colours are refreshed; until then LEDs show nothing.
//
// A lit LED shows its own layout colour (the "layoutEditorLedColor" property)
// when it has one and that colour's image was given, else the panel's default
// colour's image when given, else `ledOnImage`. An unlit LED shows
// `ledOffImage`.
class SectionPanelLeds
{
public:
    SectionPanelLeds() = default;
    virtual ~SectionPanelLeds();

    juce::Image ledOnImage;           // the standard (green) lit image
    juce::Image ledOffImage;          // the unlit image
    juce::Image layoutLedRedImage;    // lit, red
    juce::Image layoutLedOrangeImage; // lit, orange
    juce::Image layoutLedWhiteImage;  // lit, white
    juce::String defaultLayoutLedColor { LayoutEditorStyleProperties::ledColorGreen };

    // The image `led` shows while lit.
    juce::Image getStyledLedOnImage (const juce::ImageComponent& led) const;

    // Store the images, then run the panel's LED refresh.
    void setLedImages (juce::Image on, juce::Image off);
    void setLayoutLedColorImages (juce::Image red, juce::Image orange, juce::Image white);

    // Store the default colour (normalised; anything but the four ids means
    // "green") and run the LED refresh, but only when it changed.
    void setDefaultLayoutLedColor (const juce::String& colourId);

    // The panel's LED refresh: shows every LED again from the panel's state.
    // Whoever assigns the image members directly calls it afterwards.
    virtual void refreshLeds() = 0;

protected:
    // Shows `led` lit or unlit. The image is replaced (and repainted) only
    // when it differs from what the LED shows.
    void showLed (juce::ImageComponent& led, bool lit) const;

private:
    JUCE_DECLARE_NON_COPYABLE (SectionPanelLeds)
};

// Shared set-up of the panels' widgets. Each panel passes its own font
// heights; the colours come from the window palette of the widget.
namespace SectionPanelStyle
{
// Printed captions are near-black on the light panel; the layout colour
// themes recolour them as layout text.
inline constexpr juce::uint32 captionTextColour = 0xff161616;

// Gives the label a bold font of `height`, replacing its font only when it
// differs (a replaced font repaints the label).
void setBoldFont (juce::Label& label, float height);

// A printed caption: text (without notification), caption colour, centred,
// bold. The first form also adds the label to `panel` and shows it.
void addCaption (juce::Component& panel, juce::Label& label, const juce::String& text, float fontHeight);
void styleCaption (juce::Label& label, const juce::String& text, float fontHeight);

// An LCD value box: centred, bold, and in the active value-box colours. It
// sets no text.
void styleValueBox (juce::Label& label, float fontHeight);

// A panel knob or fader: range and step (linear), `style`, no text box, and
// Shift switching the drag into velocity mode (sensitivity 0.2, threshold 1,
// offset 0.05) while a plain drag stays absolute.
void configureSlider (juce::Slider& slider, juce::Slider::SliderStyle style, double minimum, double maximum,
                      double interval);

// The tab switch of a custom-range knob: when its context differs from
// `context`, saves the present context's custom range, restores the one kept
// for `context` (or none) without firing anything, then calls the knob's
// range-changed callback when installed. Nothing happens when the knob is
// already in that context.
void switchCustomRangeContext (A6CustomRangeSlider& knob, int context);
} // namespace SectionPanelStyle
