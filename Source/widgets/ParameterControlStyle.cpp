/*
 * Applies looks, images and visibility to a control once its parameter is known. Steps common to
 * all rows come first, followed by those for continuous rows, page 3, LED toggle rows and saw
 * rows, so a later step can replace a look lent by an earlier one. The mode flags set here steer
 * how the control later draws its LEDs, sends its value and registers its layout parts.
 */
#include "widgets/ParameterControl.h"

#include "style/A6Palette.h"

#include <cstring>

// How the main window finishes each control for its page and mode.

namespace
{
// The ids are C strings, so they are compared by content with strcmp, which needs a non-null id.
bool isLedToggleRow (const A6ParameterInfo& info)
{
    // Only the latched wave switches; a row of another kind keeps its toggle.
    if (info.kind != static_cast<int> (A6ParameterKind::latchedButton))
        return false;
    for (const auto* id : { "osc1.sine", "osc1.triangle", "osc1.square", "osc1.filterfm", "osc2.sine", "osc2.triangle",
                            "osc2.square", "osc2.filterfm" })
        if (std::strcmp (info.id, id) == 0)
            return true;
    return false;
}

bool isSawRow (const A6ParameterInfo& info)
{
    return std::strcmp (info.id, "osc1.saw") == 0 || std::strcmp (info.id, "osc2.saw") == 0;
}

// A null look leaves the component's present one in place. JUCE does not take ownership of a look,
// so it has to live as long as the components that use it.
void lend (juce::Component& component, juce::LookAndFeel* look)
{
    if (look != nullptr)
        component.setLookAndFeel (look);
}
} // namespace

void finishParameterControl (ParameterControl& c, const ParameterControlLooks& looks)
{
    const auto& info = c.info;

    c.sendButton.setColour (juce::TextButton::buttonColourId, looks.layoutColour);
    lend (c.sendButton, looks.smallDarkGreyKey);

    // The coloured images are stored before the refresh because getStyledLedOnImage hands them to
    // the styling helper.
    c.redLedImage = looks.ledRed;
    c.orangeLedImage = looks.ledOrange;
    c.whiteLedImage = looks.ledWhite;
    c.refreshStyledLedImages();

    if (info.kind == static_cast<int> (A6ParameterKind::continuous))
    {
        lend (c.knob, looks.knob);
        lend (c.slider, looks.slider);
    }

    if (info.page == 3)
    {
        c.filterPageStyle = true;
        c.valueLabel.setJustificationType (juce::Justification::centred);
        const juce::Font valueFont (13.5f, juce::Font::bold);
        // Setting the font only when it differs avoids needless work if the control is finished
        // again.
        if (c.valueLabel.getFont() != valueFont)
            c.valueLabel.setFont (valueFont);
        if (looks.palette != nullptr)
            setA6ValueBoxLabelColours (c.valueLabel, c.valueLabel.isEnabled(), *looks.palette);
        else
            setA6ValueBoxLabelColours (c.valueLabel, c.valueLabel.isEnabled());
        lend (c.modButton, looks.smallLightGreyKey);
        lend (c.sawModeButton, looks.smallLightGreyKey);
        // These LEDs are set dark with the new images; updatePostFilterSourceLeds and setModLedLit
        // pick the lit ones afterwards.
        c.sourceLedOnImage = looks.ledOn;
        c.sourceLedOffImage = looks.ledOff;
        c.modLed.setImage (looks.ledOff);
        for (auto& led : c.sourceLeds)
            led.setImage (looks.ledOff);
        if (std::strcmp (info.id, "postfilter.noiseext") == 0)
            lend (c.sourceCycleButton, looks.smallBlackKey);
    }

    if (isLedToggleRow (info))
    {
        const auto isFilterFm = juce::String (info.id).endsWith (".filterfm");
        lend (c.toggleButton, isFilterFm ? looks.smallDarkGreyKey : looks.smallBlackKey);
        // From here on updateWidgetsFromCurrentRaw also drives the LED, which replaces the
        // button's text and caption.
        c.ledToggleMode = true;
        c.toggleButton.setButtonText ({});
        c.toggleLed.setVisible (true);
        c.toggleCaption.setVisible (false);
        lend (c.modButton, looks.smallLightGreyKey);
        lend (c.sawModeButton, looks.smallLightGreyKey);
        c.ledOnImage = looks.ledOn;
        c.ledOffImage = looks.ledOff;
        // Both images must be in place before this choice, since one of them is shown at once.
        c.toggleLed.setImage (isA6ParameterRawOn (info, c.getCurrentRaw())
                                  ? c.getStyledLedOnImage (c.toggleLed, c.ledOnImage)
                                  : c.ledOffImage);
    }

    if (isSawRow (info))
    {
        lend (c.sawModeButton, looks.smallBlackKey);
        c.sawModeButton.setVisible (true);
        // updateSawWaveLeds returns early while this flag is false, so the flag and both saw
        // images are set before the call below.
        c.sawLedMode = true;
        for (auto* component :
             { static_cast<juce::Component*> (&c.sawPositiveLed), static_cast<juce::Component*> (&c.sawNegativeLed),
               static_cast<juce::Component*> (&c.sawPositiveLabel),
               static_cast<juce::Component*> (&c.sawNegativeLabel) })
            component->setVisible (true);
        // The cycle button and two LEDs take over from the choice buttons, whose toggle states
        // sendCurrentValue then ignores.
        for (auto& button : c.choiceButtons)
            button.setVisible (false);
        c.sawLedOnImage = looks.ledOn;
        c.sawLedOffImage = looks.ledOff;
        c.updateSawWaveLeds();
    }
}
