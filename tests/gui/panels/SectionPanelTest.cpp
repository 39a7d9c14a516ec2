/*
 * Checks the parts that section panels share: which image a lit LED shows, the scope that marks a
 * refresh from code, custom knob ranges kept per tab, and the common look of captions and value
 * boxes. The LED tests use a sync panel as a small example, where the selected sync mode decides
 * which of two LEDs is lit. They give each colour its own image, so comparing images tells which
 * colour was chosen.
 */
#include "PanelTestSupport.h"
#include "StyleTestSupport.h"
#include "panels/Osc2ToOsc1FmPanel.h"

#include <gtest/gtest.h>

namespace
{
// What a lit LED may show. There is no entry for green, because green is the standard lit image.
enum class Lit
{
    standard,
    red,
    orange,
    white,
};

juce::Image imageFor (Lit lit, const LedImageSet& images)
{
    switch (lit)
    {
        case Lit::red:
            return images.red;
        case Lit::orange:
            return images.orange;
        case Lit::white:
            return images.white;
        case Lit::standard:
            break;
    }
    return images.on;
}
} // namespace

// The lit-LED rule, on the HARD LED of a sync panel with HARD selected.
TEST (SectionPanelLeds, ALitLedShowsItsOwnColourElseTheDefaultColourElseTheStandardImage)
{
    // One row of the rule: the LED's own colour property, the panel's default colour, whether the
    // red, orange and white images were handed over, and the image expected from these.
    struct Case
    {
        const char* ledColour; // nullptr: no property
        const char* defaultColour;
        bool colouredImagesGiven;
        Lit shows;
    };
    const Case cases[] = {
        { " red ", "green", true, Lit::red },       // trimmed
        { " red ", "green", false, Lit::standard }, // no red image yet
        { "Red", "orange", true, Lit::orange },     // wrong case: no override
        { "purple", "orange", true, Lit::orange },  // unknown: no override
        { nullptr, "white", false, Lit::standard }, // default white, no white image yet
        { nullptr, "white", true, Lit::white },
        { "green", "red", true, Lit::standard },  // an override of green beats a red default
        { nullptr, "", true, Lit::standard },     // an empty default is green
        { nullptr, "blue", true, Lit::standard }, // so is an unknown one
    };
    // The images are shared by every row, but each row builds a new panel, so no colour or image
    // carries over from the row before.
    const LedImageSet images;
    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.ledColour != nullptr ? c.ledColour : "(none)") + " over " + c.defaultColour);
        ModsPanel panel;
        // Written straight into the field, which lights nothing yet. Own colour and default colour
        // follow, and the images come last, so the refresh they cause sees the complete state.
        panel.selectedSync = ModsPanel::hardSync;
        if (c.ledColour != nullptr)
            panel.syncLeds[0].getProperties().set (LayoutEditorStyleProperties::ledColor, c.ledColour);
        panel.setDefaultLayoutLedColor (c.defaultColour);
        if (c.colouredImagesGiven)
            images.giveTo (panel);
        else
            panel.setLedImages (images.on, images.off);

        EXPECT_TRUE (panel.syncLeds[0].getImage() == imageFor (c.shows, images));
        // The getter must give the same answer as the LED on show, and the unlit LED must keep the
        // off image whatever the colours are.
        EXPECT_TRUE (panel.getStyledLedOnImage (panel.syncLeds[0]) == imageFor (c.shows, images));
        EXPECT_TRUE (panel.syncLeds[1].getImage() == images.off);
    }
}

TEST (SectionPanelLeds, TheDefaultColourIsStoredNormalisedAndRefreshesOnlyWhenItChanges)
{
    const LedImageSet images;
    ModsPanel panel;
    // Soft sync lights the second LED, so index 1 is the one to watch throughout this test.
    panel.selectedSync = ModsPanel::softSync;
    images.giveTo (panel);
    EXPECT_EQ (panel.defaultLayoutLedColor, "green");

    // An unknown name is stored as green, never as given. A known one is stored trimmed, so "
    // orange " becomes "orange" and reaches the lit LED at once.
    panel.setDefaultLayoutLedColor ("blue");
    EXPECT_EQ (panel.defaultLayoutLedColor, "green");
    panel.setDefaultLayoutLedColor (" orange ");
    EXPECT_EQ (panel.defaultLayoutLedColor, "orange");
    EXPECT_TRUE (panel.syncLeds[1].getImage() == images.orange);

    // Had the same colour refreshed the LEDs, the LED would show orange again.
    const auto stranger = LedImageSet::plain (juce::Colours::hotpink);
    // Plants an image that no refresh would choose. If it is still there after the next call, that
    // call left the LEDs alone.
    panel.syncLeds[1].setImage (stranger);
    panel.setDefaultLayoutLedColor ("orange");
    EXPECT_TRUE (panel.syncLeds[1].getImage() == stranger);

    // A real change does refresh, and replaces the planted image.
    panel.setDefaultLayoutLedColor ("red");
    EXPECT_TRUE (panel.syncLeds[1].getImage() == images.red);
}

TEST (SectionPanelLeds, WithoutImagesLedsShowNothing)
{
    ModsPanel panel;
    panel.selectedSync = ModsPanel::hardSync;
    // Updating before any image was handed over must be harmless: even the selected LED just gets
    // an invalid image.
    panel.updateLeds();
    EXPECT_FALSE (panel.syncLeds[0].getImage().isValid());
    EXPECT_FALSE (panel.syncLeds[1].getImage().isValid());
}

TEST (PanelUpdatingScope, NestedScopesKeepTheFlagUntilTheOutermostEnds)
{
    // The scope works on a reference to the caller's flag and puts back the value it found. The
    // inner scope found true, so its end leaves the flag true; the outer one found false, so only
    // its end clears it.
    bool updating = false;
    {
        const PanelUpdatingScope outer (updating);
        EXPECT_TRUE (updating);
        EXPECT_FALSE (outer.wasAlreadyUpdating());
        {
            const PanelUpdatingScope inner (updating);
            EXPECT_TRUE (inner.wasAlreadyUpdating());
        }
        EXPECT_TRUE (updating);
    }
    EXPECT_FALSE (updating);

    // An early way out restores it as well.
    const auto rewrite = [&updating] (bool leaveEarly)
    {
        // The destructor runs on whichever return is taken, so no path has to reset the flag
        // itself.
        const PanelUpdatingScope scope (updating);
        if (leaveEarly)
            return 1;
        return 2;
    };
    EXPECT_EQ (rewrite (true), 1);
    EXPECT_FALSE (updating);
}

TEST (SectionPanelStyle, ATabSwitchKeepsOneCustomRangePerTabAndReportsEachSwitch)
{
    A6CustomRangeSlider knob;
    knob.setRange (0.0, 100.0, 1.0);
    knob.configureCustomRange ("LEVEL", nullptr);
    int rangeChanges = 0;
    knob.onCustomRangeChanged = [&rangeChanges] { ++rangeChanges; };

    // An empty string means the range was accepted; otherwise the result has text. The test stops
    // on a refusal, because all that follows depends on this range.
    ASSERT_TRUE (knob.setCustomRange (10.0, 50.0, A6KnobResponseCurve::linear).isEmpty());
    // Starts the count afresh, so that only tab switches are counted from here on.
    rangeChanges = 0;

    // The knob begins in context 0, where 10 to 50 was just set. Context 1 has no custom range
    // yet, so the knob falls back to its full range with a maximum of 100.
    SectionPanelStyle::switchCustomRangeContext (knob, 1);
    EXPECT_EQ (rangeChanges, 1);
    EXPECT_FALSE (knob.hasCustomState());
    EXPECT_EQ (knob.getMaximum(), 100.0);

    // Switching to the current context changes nothing and must not report, so the count stays at
    // 1.
    SectionPanelStyle::switchCustomRangeContext (knob, 1); // already there
    EXPECT_EQ (rangeChanges, 1);

    // Going back restores the range stored for context 0, custom minimum 10 and maximum 50, and
    // reports once more.
    SectionPanelStyle::switchCustomRangeContext (knob, 0);
    EXPECT_EQ (rangeChanges, 2);
    EXPECT_EQ (knob.customMinimum, std::optional<double> (10.0));
    EXPECT_EQ (knob.getMaximum(), 50.0);

    // Without a callback the switch still happens.
    knob.onCustomRangeChanged = nullptr;
    SectionPanelStyle::switchCustomRangeContext (knob, 2);
    EXPECT_EQ (knob.currentContextKey, 2);
}

TEST (SectionPanelStyle, CaptionsAndValueBoxesTakeTheirPanelsLook)
{
    juce::Component panel;
    juce::Label caption, valueBox;
    SectionPanelStyle::addCaption (panel, caption, "ENV 1 LEVEL", 12.5f);
    EXPECT_EQ (caption.getParentComponent(), &panel);
    EXPECT_TRUE (caption.isVisible());
    EXPECT_EQ (caption.getText(), "ENV 1 LEVEL");
    EXPECT_EQ (caption.findColour (juce::Label::textColourId), juce::Colour (0xff161616));
    EXPECT_EQ (caption.getJustificationType(), juce::Justification (juce::Justification::centred));
    EXPECT_EQ (caption.getFont(), juce::Font (12.5f, juce::Font::bold));

    // The active colours of the palette of the window the box lives in.
    PaletteWindow window;
    // The order matters: the scheme is applied and the box placed in the window before it is
    // styled, because styling takes the colours from the palette of the window around the box.
    window.palette.applyValueBoxScheme (2);
    window.add (valueBox, { 0, 0, 54, 26 });
    SectionPanelStyle::styleValueBox (valueBox, 18.0f);
    // The two properties mark the box as a palette value box and as active; valueBoxIsActive()
    // reads the second one.
    EXPECT_TRUE (valueBox.getProperties()[a6ValueBoxPaletteLabelProperty]);
    EXPECT_TRUE (valueBox.getProperties()[a6ValueBoxPaletteActiveProperty]);
    EXPECT_EQ (valueBox.findColour (juce::Label::backgroundColourId), window.palette.a6ValueBoxActiveBackground);
    EXPECT_EQ (valueBox.getFont(), juce::Font (18.0f, juce::Font::bold));
    // Styling sets only the look. The text stays empty until someone writes a value.
    EXPECT_TRUE (valueBox.getText().isEmpty());
}
