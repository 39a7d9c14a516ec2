/*
 * Draws sample pages of the synth's controls, one function per page, so that their looks can be
 * judged from still pictures. A page function fills a GallerySheet with components and then hands
 * the sheet to gallery.save. ButtonStates fakes mouse states by calling a look-and-feel's drawing
 * methods directly, while sliders and real buttons get theirs through setLookAndFeel. In both
 * cases the look is borrowed, not owned, so it has to live until the sheet has been saved. That is
 * why save comes before releaseLooks on the pages that call it, and why the shared looks are
 * declared before the sheet.
 */
#include "style/A6ButtonLookAndFeels.h"
#include "style/A6KnobLookAndFeels.h"
#include "widgets/A6SquareWaveDisplay.h"
#include "widgets/A6Widgets.h"
#include "BinaryData.h"
#include "widgets/EnvelopeCurveDisplay.h"
#include "Gallery.h"
#include "widgets/SectionHeader.h"
#include "widgets/TopBarExpansionPanel.h"

namespace
{
// Knobs on the surface sweep 300 degrees, from seven to five o'clock.
constexpr float knobStartAngle = -juce::MathConstants<float>::pi * 5.0f / 6.0f;
// JUCE measures rotary angles clockwise from twelve o'clock, so 5/6 of pi is 150 degrees, which is
// five o'clock, and the negative start angle is seven o'clock.
constexpr float knobEndAngle = juce::MathConstants<float>::pi * 5.0f / 6.0f;

// The look-and-feels a main window owns, alive for one page.
struct WindowLooks
{
    // Of the looks created here, the top bar's alone takes the palette. The others come from their
    // default member initialisers below.
    explicit WindowLooks (const A6Palette& palette)
        : topBar (palette)
    {
    }

    std::unique_ptr<A6PanelButtonLookAndFeel> largeBlack =
        A6PanelButtonLookAndFeel::create (A6PanelButtonLookAndFeel::KeyStyle::largeBlack);
    std::unique_ptr<A6PanelButtonLookAndFeel> largeGrey =
        A6PanelButtonLookAndFeel::create (A6PanelButtonLookAndFeel::KeyStyle::largeGrey);
    std::unique_ptr<A6PanelButtonLookAndFeel> smallDarkGrey =
        A6PanelButtonLookAndFeel::create (A6PanelButtonLookAndFeel::KeyStyle::smallDarkGrey);
    std::unique_ptr<A6PanelButtonLookAndFeel> smallBlack =
        A6PanelButtonLookAndFeel::create (A6PanelButtonLookAndFeel::KeyStyle::smallBlack);
    std::unique_ptr<A6PanelButtonLookAndFeel> smallLightGrey =
        A6PanelButtonLookAndFeel::create (A6PanelButtonLookAndFeel::KeyStyle::smallLightGrey);
    A6TopBarButtonLookAndFeel topBar;
    A6MacroButtonLookAndFeel macro;
    A6AlertButtonLookAndFeel alert;
    A6ImageKnobLookAndFeel knob;
    A6ImageSliderLookAndFeel fader;
};

// One button drawn side by side in fixed states, so that pressed, highlighted
// and disabled looks can be seen without a mouse.
class ButtonStates : public juce::Component
{
public:
    enum class State
    {
        up,
        highlighted,
        down,
        toggledOn,
        disabled,
    };

    // Keeps a reference to the look, so the caller must hold it until the last paint. The two
    // buttons are never added as children: they serve as models that paint() puts into one state
    // after another.
    ButtonStates (juce::LookAndFeel& lookToUse, juce::String text, int keyWidth, int keyHeight,
                  std::vector<State> statesToShow, juce::Colour backdropColour = juce::Colours::transparentBlack)
        : look (lookToUse)
        , states (std::move (statesToShow))
        , keySize (keyWidth, keyHeight)
        , backdrop (backdropColour)
    {
        key.setButtonText (text);
        key.setSize (keyWidth, keyHeight);
        toggle.setButtonText (text);
        toggle.setSize (keyWidth, keyHeight);
        // Counts the member, because the parameter has already been moved from. There is one gap
        // fewer than there are keys: four 72 x 36 keys give 4 * 86 - 14 + 12 = 342 wide and 36 +
        // 12 + 14 = 62 high.
        setSize ((int) states.size() * (keyWidth + gap) - gap + 2 * padding, keyHeight + 2 * padding + captionHeight);
    }

    // Public so that a page can set colours and properties on the key after the sheet has taken
    // this component.
    juce::TextButton key;
    juce::ToggleButton toggle;
    // Chooses which button paint() draws. Colours and properties set on key have no effect on the
    // toggle.
    bool drawAsToggle = false;

    void paint (juce::Graphics& g) override
    {
        if (!backdrop.isTransparent())
        {
            g.setColour (backdrop);
            g.fillRoundedRectangle (getLocalBounds().toFloat(), 6.0f);
        }

        int x = padding;
        for (auto state : states)
        {
            // One button is drawn for all the states, so its toggle and enabled flags are set anew
            // on each pass; otherwise "on" would carry over into the key after it.
            juce::Button& button = drawAsToggle ? static_cast<juce::Button&> (toggle) : key;
            button.setToggleState (state == State::toggledOn, juce::dontSendNotification);
            button.setEnabled (state != State::disabled);
            // Hover and press are not stored in the button. They go to the look as arguments,
            // which is how they can be shown without a mouse.
            const bool highlighted = state == State::highlighted;
            const bool down = state == State::down;
            {
                // setOrigin adds to the current origin. Without restoring it at the end of this
                // block the shifts would pile up from key to key, and the caption below would be
                // moved as well.
                juce::Graphics::ScopedSaveState saved (g);
                g.setOrigin (x, padding);
                if (drawAsToggle)
                {
                    look.drawToggleButton (g, toggle, highlighted, down);
                }
                else
                {
                    // Picks the colour as juce::TextButton does when it paints itself. As the look
                    // is not installed on the key, findColour returns what was set on the key, or
                    // else the default look-and-feel's colour, never one from `look`.
                    look.drawButtonBackground (g, key,
                                               key.findColour (key.getToggleState() ? juce::TextButton::buttonOnColourId
                                                                                    : juce::TextButton::buttonColourId),
                                               highlighted, down);
                    look.drawButtonText (g, key, highlighted, down);
                }
            }
            // With a backdrop the caption is light grey, without one it is dark grey, to stay
            // readable on either.
            g.setColour (backdrop.isTransparent() ? juce::Colour (0xff4a4d50) : juce::Colour (0xffb8bbbd));
            g.setFont (juce::Font (10.0f));
            // The caption box reaches half a gap, 7 pixels, past the key on both sides, so a word
            // may be wider than a narrow key. Boxes of neighbouring keys meet without overlapping:
            // a 38 pixel key has a 52 pixel box.
            g.drawText (nameOf (state), x - gap / 2, padding + keySize.y + 2, keySize.x + gap, captionHeight - 2,
                        juce::Justification::centredTop);
            x += keySize.x + gap;
        }
    }

private:
    static constexpr int gap = 14;
    static constexpr int padding = 6;
    static constexpr int captionHeight = 14;

    static juce::String nameOf (State state)
    {
        // There is no default case, so a compiler that warns about switches can point to a new
        // state without a caption. The return below the switch gives such a state an empty one.
        switch (state)
        {
            case State::up:
                return "up";
            case State::highlighted:
                return "hover";
            case State::down:
                return "pressed";
            case State::toggledOn:
                return "on";
            case State::disabled:
                return "disabled";
        }
        return {};
    }

    juce::LookAndFeel& look;
    std::vector<State> states;
    juce::Point<int> keySize;
    juce::Colour backdrop;
};

using State = ButtonStates::State;

// Returns the component that the sheet has taken over, so that the caller can still adjust it
// before saving.
ButtonStates& addStates (GallerySheet& sheet, const juce::String& caption, std::unique_ptr<ButtonStates> states)
{
    // The size is read before the move. Within a single call the arguments may be evaluated in any
    // order, and the pointer could already be empty.
    const auto width = states->getWidth(), height = states->getHeight();
    return sheet.add (caption, std::move (states), width, height);
}
const std::vector<State> keyStates{State::up, State::highlighted, State::down, State::toggledOn};
// The same states as for the panel keys, plus the disabled look.
const std::vector<State> flatStates{State::up, State::highlighted, State::down, State::toggledOn, State::disabled};

std::unique_ptr<juce::Slider> makeKnob (juce::LookAndFeel& look, double value)
{
    auto knob = std::make_unique<juce::Slider> (juce::Slider::RotaryHorizontalVerticalDrag, juce::Slider::NoTextBox);
    // A whole turn is added because JUCE expects angles that are not negative. The sweep becomes
    // 360 - 150 = 210 to 360 + 150 = 510 degrees, and a value of 50 lands on 360, which is twelve
    // o'clock.
    knob->setRotaryParameters (juce::MathConstants<float>::twoPi + knobStartAngle,
                               juce::MathConstants<float>::twoPi + knobEndAngle, true);
    // The range has to come before the value: a new slider runs from 0 to 10 and would clamp 50 or
    // 100 to 10.
    knob->setRange (0.0, 100.0);
    knob->setValue (value, juce::dontSendNotification);
    // The slider does not own the look, which must outlive it or be taken off it first.
    knob->setLookAndFeel (&look);
    return knob;
}

std::unique_ptr<juce::Slider> makeFader (juce::LookAndFeel& look, juce::Slider::SliderStyle style, double value)
{
    auto fader = std::make_unique<juce::Slider> (style, juce::Slider::NoTextBox);
    // Set before the value for the same reason as in makeKnob.
    fader->setRange (0.0, 100.0);
    fader->setValue (value, juce::dontSendNotification);
    fader->setLookAndFeel (&look);
    return fader;
}

// Several widgets in one row of the sheet, left to right.
class Row : public juce::Component
{
public:
    explicit Row (int gapBetween = 16)
        : gap (gapBetween)
    {
    }

    // A template, so that the caller gets the widget back in its own type and can go on to call
    // setCurve or getProperties on it.
    template <typename Widget>
    Widget& add (std::unique_ptr<Widget> widget, int width, int height)
    {
        // Taken before the pointer is moved away. It stays valid when `owned` grows, since the
        // vector moves the pointers and not the widgets.
        auto& placed = *widget;
        placed.setBounds (nextX, 0, width, height);
        addAndMakeVisible (placed);
        nextX += width + gap;
        // The row is always as wide as its widgets, without the gap after the last one, and as
        // high as the tallest. Four 64 pixel knobs with gaps of 24 start at 0, 88, 176 and 264,
        // and the row is 352 - 24 = 328 wide.
        setSize (nextX - gap, juce::jmax (getHeight(), height));
        owned.push_back (std::move (widget));
        return placed;
    }

private:
    int gap;
    int nextX = 0;
    // addAndMakeVisible does not take ownership of a component passed by reference, so the row
    // keeps its children alive here.
    std::vector<std::unique_ptr<juce::Component>> owned;
};

// Call this once the row is complete: its size is read here, and the caller's pointer is empty
// afterwards.
void addRow (GallerySheet& sheet, const juce::String& caption, std::unique_ptr<Row> row)
{
    const auto width = row->getWidth(), height = row->getHeight();
    sheet.add (caption, std::move (row), width, height);
}

// A caption printed on the panel under a control, as the synth's are.
std::unique_ptr<juce::Label> printedCaption (const juce::String& text, const A6Palette& palette)
{
    auto label = std::make_unique<juce::Label> (juce::String(), text);
    label->setFont (juce::Font (11.0f, juce::Font::bold));
    label->setColour (juce::Label::textColourId, palette.layoutTextColour());
    label->setJustificationType (juce::Justification::centred);
    // A JUCE label has a border of its own by default. Without it the text can use the full box,
    // which is just 14 pixels high on the panel page.
    label->setBorderSize ({});
    return label;
}
} // namespace

//==============================================================================
void renderKeysPage (Gallery& gallery)
{
    // Declared before the sheet and therefore destroyed after it.
    WindowLooks looks (gallery.getPalette());
    GallerySheet sheet (560);

    struct KeyRow
    {
        const char* caption;
        A6PanelButtonLookAndFeel* look;
        int w, h;
        const char* text;
    };
    const KeyRow rows[] = {
        {"large black (blackRectangle)", looks.largeBlack.get(), 72, 36, "SEND"},
        {"large grey (greyRectangle)", looks.largeGrey.get(), 72, 36, "STORE"},
        {"small dark grey (darkGrey)", looks.smallDarkGrey.get(), 38, 38, ""},
        {"small black (black)", looks.smallBlack.get(), 38, 38, ""},
        {"small light grey (lightGrey)", looks.smallLightGrey.get(), 38, 38, ""},
    };
    for (const auto& row : rows)
        addStates (sheet, row.caption, std::make_unique<ButtonStates> (*row.look, row.text, row.w, row.h, keyStates));

    auto& round = addStates (sheet, "round toggle key",
                             std::make_unique<ButtonStates> (*looks.smallLightGrey, "ON", 38, 38, keyStates));
    // Can be set after the sheet has taken the component, because paint() reads it at drawing
    // time.
    round.drawAsToggle = true;

    // The dark layout theme switches a rim on around the black keys.
    auto rimmedLarge = A6PanelButtonLookAndFeel::create (A6PanelButtonLookAndFeel::KeyStyle::largeBlack);
    // The rim is a flag of the look, and ButtonStates keeps a reference. Setting it on the looks
    // above could therefore rim the plain black rows too, so these rows get looks of their own.
    // They are destroyed before the sheet, which by then has been saved and no longer paints.
    auto rimmedSmall = A6PanelButtonLookAndFeel::create (A6PanelButtonLookAndFeel::KeyStyle::smallBlack);
    rimmedLarge->outlineEnabled = true;
    rimmedSmall->outlineEnabled = true;
    const juce::Colour darkPanel (0xff17191b);
    addStates (sheet, "rimmed, dark theme",
               std::make_unique<ButtonStates> (*rimmedLarge, "SEND", 72, 36, keyStates, darkPanel));
    addStates (sheet, "rimmed round, dark theme",
               std::make_unique<ButtonStates> (*rimmedSmall, "", 38, 38, keyStates, darkPanel));

    gallery.save (sheet);
    releaseLooks (sheet);
}

void renderFlatButtonsPage (Gallery& gallery)
{
    const auto& palette = gallery.getPalette();
    WindowLooks looks (palette);
    GallerySheet sheet (560);

    auto& topBar = addStates (
        sheet, "top bar, bar colour",
        std::make_unique<ButtonStates> (looks.topBar, "PROGRAMS", 96, 28, flatStates, palette.a6TopBarBlack));
    // Both colours are the same, so the "on" key gets the same base colour as "up", and a
    // difference between them has to come from the look.
    topBar.key.setColour (juce::TextButton::buttonColourId, palette.a6TopBarButton);
    topBar.key.setColour (juce::TextButton::buttonOnColourId, palette.a6TopBarButton);

    auto& active = addStates (
        sheet, "top bar, active colour",
        std::make_unique<ButtonStates> (looks.topBar, "LIBRARIAN", 96, 28, flatStates, palette.a6TopBarBlack));
    active.key.setColour (juce::TextButton::buttonColourId, palette.a6TopBarButtonActive);
    active.key.setColour (juce::TextButton::buttonOnColourId, palette.a6TopBarButtonActive);

    auto& direct =
        addStates (sheet, "top bar, direct colours",
                   std::make_unique<ButtonStates> (looks.topBar, "SYNC", 96, 28, flatStates, palette.a6TopBarBlack));
    // The property belongs to this one key. The two rows above share the look but do not carry it.
    direct.key.getProperties().set (a6UseDirectButtonColoursProperty, true);
    direct.key.setColour (juce::TextButton::buttonColourId, palette.a6PanelBlue);
    direct.key.setColour (juce::TextButton::buttonOnColourId, palette.a6PanelBlueActive);
    direct.key.setColour (juce::TextButton::textColourOffId, juce::Colours::white);
    direct.key.setColour (juce::TextButton::textColourOnId, juce::Colour (0xffc9d900));

    auto& macro =
        addStates (sheet, "panel (macro)", std::make_unique<ButtonStates> (looks.macro, "MACRO 1", 96, 28, flatStates));
    macro.key.setColour (juce::TextButton::buttonColourId, palette.a6PanelBlue);
    macro.key.setColour (juce::TextButton::buttonOnColourId, palette.a6PanelBlueActive);
    macro.key.setColour (juce::TextButton::textColourOffId, juce::Colours::white);
    macro.key.setColour (juce::TextButton::textColourOnId, juce::Colours::white);

    // No colours are set on this key, so the look is passed those of the default look-and-feel.
    addStates (sheet, "alert",
               std::make_unique<ButtonStates> (looks.alert, "CANCEL", 96, 30, flatStates, juce::Colour (0xff1b1f22)));

    gallery.save (sheet);
    releaseLooks (sheet);
}

void renderKnobsPage (Gallery& gallery)
{
    WindowLooks looks (gallery.getPalette());
    GallerySheet sheet (380);

    auto knobs = std::make_unique<Row> (24);
    for (const auto value : {0.0, 50.0, 100.0})
        knobs->add (makeKnob (looks.knob, value), 64, 64);
    // The mark is a property of this slider, so the three knobs before it, which share the look,
    // stay as they are.
    knobs->add (makeKnob (looks.knob, 70.0), 64, 64)
        .getProperties()
        .set (A6KnobStyleProperties::customRangeActive, true);
    addRow (sheet, "knob 0 / 50 / 100 %, custom range", std::move (knobs));

    auto sizes = std::make_unique<Row> (24);
    // The value is the same for all three, so that size is the one thing that differs.
    sizes->add (makeKnob (looks.knob, 30.0), 40, 40);
    sizes->add (makeKnob (looks.knob, 30.0), 102, 60);
    sizes->add (makeKnob (looks.knob, 30.0), 60, 60).getProperties().set (LayoutEditorStyleProperties::visualSize, 30);
    addRow (sheet, "40 x 40, 102 x 60, visual size 30", std::move (sizes));

    auto horizontal = std::make_unique<Row> (24);
    horizontal->add (makeFader (looks.fader, juce::Slider::LinearHorizontal, 0.0), 160, 40);
    horizontal->add (makeFader (looks.fader, juce::Slider::LinearHorizontal, 100.0), 160, 40);
    addRow (sheet, "horizontal fader at both ends", std::move (horizontal));

    auto vertical = std::make_unique<Row> (24);
    vertical->add (makeFader (looks.fader, juce::Slider::LinearVertical, 0.0), 40, 150);
    vertical->add (makeFader (looks.fader, juce::Slider::LinearVertical, 100.0), 40, 150);
    vertical->add (makeFader (looks.fader, juce::Slider::LinearVertical, 35.0), 40, 150);
    addRow (sheet, "vertical fader: bottom, top, 35 %", std::move (vertical));

    gallery.save (sheet);
    releaseLooks (sheet);
}

void renderHeadersPage (Gallery& gallery)
{
    // Lives longer than the sheet, because the close buttons of both cards point to it.
    A6TopBarButtonLookAndFeel topBarLook (gallery.getPalette());
    GallerySheet sheet (460);
    auto header = [] (const juce::String& title, juce::Colour colour, bool outline)
    {
        auto made = std::make_unique<SectionHeader>();
        made->title = title;
        made->bannerColour = colour;
        made->drawOutline = outline;
        return made;
    };
    sheet.add ("classic blue", header ("OSCILLATOR 1", gallery.getPalette().a6PanelBlue, false), 300, 30);
    sheet.add ("limited red", header ("FILTER 2", A6Palette::limitedRedButtonColour, false), 300, 30);
    sheet.add ("dark theme, outlined", header ("ENVELOPE 3", juce::Colour (0xff090a0b), true), 300, 30);
    // A title far too long for 160 pixels shows how the header copes with lack of room.
    sheet.add ("squeezed title",
               header ("A VERY LONG SECTION TITLE THAT WILL NOT FIT", gallery.getPalette().a6PanelBlue, false), 160,
               30);

    auto card = std::make_unique<TopBarExpansionPanel>();
    card->titleLabel.setText ("MIDI Settings", juce::dontSendNotification);
    card->bodyLabel.setText ("Choose the ports the A6 is connected to. Programs are received on the input "
                             "and edits are sent on the output.",
                             juce::dontSendNotification);
    card->closeButton.setLookAndFeel (&topBarLook);
    sheet.add ("top-bar card", std::move (card), 440, 130);

    auto bottom = std::make_unique<TopBarExpansionPanel>();
    bottom->backgroundImage = juce::ImageFileFormat::loadFrom (BinaryData::BottomBarGreyTexture_png,
                                                               (size_t) BinaryData::BottomBarGreyTexture_pngSize);
    bottom->titleJustification = juce::Justification::centred;
    bottom->titleLabel.setColour (juce::Label::textColourId, juce::Colour (0xff161616));
    bottom->bodyLabel.setColour (juce::Label::textColourId, juce::Colour (0xff303030));
    bottom->titleLabel.setText ("Log", juce::dontSendNotification);
    // The label keeps its text but is hidden, so it does not paint a second title beside the
    // bitmap one.
    bottom->titleLabel.setVisible (false);
    bottom->drawBitmapTitle = true;
    bottom->bodyLabel.setText ("Received program 42 from the A6.\nSent FILTER 1 CUTOFF = 2048.",
                               juce::dontSendNotification);
    bottom->closeButton.setLookAndFeel (&topBarLook);
    sheet.add ("bottom-bar card (texture)", std::move (bottom), 440, 130);

    gallery.save (sheet);
    releaseLooks (sheet);
}

void renderDisplaysPage (Gallery& gallery)
{
    GallerySheet sheet (600);

    auto waves = std::make_unique<Row> (16);
    const std::pair<double, double> shapes[] = {{50.0, 50.0}, {20.0, 90.0}, {85.0, 30.0}, {0.0, 100.0}};
    for (const auto& [width, level] : shapes)
    {
        auto& display = waves->add (std::make_unique<A6SquareWaveDisplay>(), 110, 56);
        display.setWaveActive (true);
        display.setWaveShape (width, level);
    }
    // Left as constructed, with neither setWaveActive nor setWaveShape called, to show the display
    // when it is off.
    waves->add (std::make_unique<A6SquareWaveDisplay>(), 110, 56);
    addRow (sheet, "pulse 50/50, 20/90, 85/30, 0/100, off", std::move (waves));

    auto firstCurves = std::make_unique<Row> (12);
    // The cast takes the curves in the order of the enumeration, 0 to 4 here and 5 upwards in the
    // next row. The row captions name the first and last curve by hand, so they must be changed if
    // that order changes.
    for (int i = 0; i < 5; ++i)
        firstCurves->add (std::make_unique<EnvelopeCurveDisplay>(), 104, 64).setCurve ((EnvelopeCurveDisplay::Curve) i);
    addRow (sheet, "LINEAR to LOG 1", std::move (firstCurves));

    auto lastCurves = std::make_unique<Row> (12);
    for (int i = 5; i < EnvelopeCurveDisplay::curveCount; ++i)
        lastCurves->add (std::make_unique<EnvelopeCurveDisplay>(), 104, 64).setCurve ((EnvelopeCurveDisplay::Curve) i);
    // S-CURVE 2 again, this time with normalising switched on.
    auto& stretched = lastCurves->add (std::make_unique<EnvelopeCurveDisplay>(), 104, 64);
    stretched.setCurve (EnvelopeCurveDisplay::Curve::sCurve2);
    stretched.setNormaliseArcsineCurve (true);
    addRow (sheet, "LOG 2 to S-CURVE 2, stretched", std::move (lastCurves));

    auto states = std::make_unique<Row> (12);
    states->add (std::make_unique<EnvelopeCurveDisplay>(), 126, 64).setHighlighted (true);
    auto& falling = states->add (std::make_unique<EnvelopeCurveDisplay>(), 126, 64);
    falling.setCurve (EnvelopeCurveDisplay::Curve::exp2);
    falling.setRising (false);
    auto& off = states->add (std::make_unique<EnvelopeCurveDisplay>(), 126, 64);
    off.setCurve (EnvelopeCurveDisplay::Curve::log1);
    off.setClickable (false);
    addRow (sheet, "selected, falling EXP 2, not clickable", std::move (states));

    // No look was installed on this page, so there is nothing to release.
    gallery.save (sheet);
}

void renderPanelPage (Gallery& gallery)
{
    const auto& palette = gallery.getPalette();
    WindowLooks looks (palette);

    // One section of the surface put together: everything above on one panel.
    class Section : public juce::Component
    {
    public:
        void paint (juce::Graphics& g) override
        {
            g.setColour (juce::Colour (0xffc6c9cb));
            g.fillRoundedRectangle (getLocalBounds().toFloat(), 6.0f);
        }
    };

    GallerySheet sheet (620);
    auto section = std::make_unique<Section>();
    // Owns the controls, as the section merely refers to its children. It must last until the
    // sheet is saved. It is destroyed before the sheet, and a JUCE component takes itself out of
    // its parent when it is deleted.
    std::vector<std::unique_ptr<juce::Component>> parts;
    // Uses `section` by reference, so it must not be called after the section has been moved into
    // the sheet. It returns the base type, which is why some callers cast back to the type they
    // have just created.
    auto place = [&] (std::unique_ptr<juce::Component> part, juce::Rectangle<int> bounds) -> juce::Component&
    {
        auto& placed = *part;
        placed.setBounds (bounds);
        section->addAndMakeVisible (placed);
        parts.push_back (std::move (part));
        return placed;
    };

    auto header = std::make_unique<SectionHeader>();
    header->title = "OSCILLATOR 1";
    header->bannerColour = palette.a6PanelBlue;
    place (std::move (header), {8, 8, 584, 30});

    const char* knobNames[] = {"FREQUENCY", "FINE", "SHAPE", "LEVEL"};
    const double knobValues[] = {0.0, 50.0, 100.0, 62.0};
    for (int i = 0; i < 4; ++i)
    {
        auto& knob = place (makeKnob (looks.knob, knobValues[i]), {16 + i * 76, 50, 60, 60});
        if (i == 3)
            knob.getProperties().set (A6KnobStyleProperties::customRangeActive, true);
        // The caption is 20 pixels wider than the knob and starts 10 pixels further left, so both
        // share a centre: for the first knob 16 + 30 and 6 + 40 are both 46.
        place (printedCaption (knobNames[i], palette), {6 + i * 76, 112, 80, 14});
    }

    auto& wave =
        static_cast<A6SquareWaveDisplay&> (place (std::make_unique<A6SquareWaveDisplay>(), {330, 50, 120, 60}));
    wave.setWaveActive (true);
    wave.setWaveShape (35.0, 80.0);
    place (printedCaption ("SQUARE", palette), {330, 112, 120, 14});

    auto& curve =
        static_cast<EnvelopeCurveDisplay&> (place (std::make_unique<EnvelopeCurveDisplay>(), {462, 50, 126, 60}));
    curve.setCurve (EnvelopeCurveDisplay::Curve::log2);
    place (printedCaption ("RESPONSE", palette), {462, 112, 126, 14});

    auto& fader = place (makeFader (looks.fader, juce::Slider::LinearHorizontal, 30.0), {16, 144, 290, 40});
    juce::ignoreUnused (fader);
    place (printedCaption ("PULSE WIDTH", palette), {16, 186, 290, 14});

    struct KeySpec
    {
        A6PanelButtonLookAndFeel* look;
        juce::Rectangle<int> bounds;
        const char* text;
        const char* caption;
        bool on;
    };
    const KeySpec keys[] = {
        {looks.largeBlack.get(), {330, 146, 64, 32}, "SEND", "", false},
        {looks.largeGrey.get(), {404, 146, 64, 32}, "SYNC", "", true},
        {looks.smallBlack.get(), {478, 144, 36, 36}, "", "SAW", true},
        {looks.smallDarkGrey.get(), {518, 144, 36, 36}, "", "TRI", false},
        {looks.smallLightGrey.get(), {558, 144, 36, 36}, "", "SQR", false},
    };
    for (const auto& key : keys)
    {
        auto button = std::make_unique<juce::TextButton> (key.text);
        button->setClickingTogglesState (true);
        button->setToggleState (key.on, juce::dontSendNotification);
        // These are real buttons that paint themselves through the installed look, unlike the
        // models in ButtonStates.
        button->setLookAndFeel (key.look);
        place (std::move (button), key.bounds);
        // The large keys have their text on the key and leave the caption empty. For the others
        // the box is 6 pixels wider on both sides, so a key at 478 gets a caption from 472 to 520.
        if (juce::String (key.caption).isNotEmpty())
            place (printedCaption (key.caption, palette), {key.bounds.getX() - 6, 186, key.bounds.getWidth() + 12, 14});
    }

    section->setSize (600, 210);
    // From here on `section` is empty, so the returned reference is used to reach it.
    auto& placedSection = sheet.add ("a section of the panel", std::move (section), 600, 210);

    gallery.save (sheet);
    // Runs while `parts` still holds the controls, and before the looks they point to are
    // destroyed.
    releaseLooks (placedSection);
}
