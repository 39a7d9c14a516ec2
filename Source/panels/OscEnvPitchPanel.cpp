/*
 * Builds and lays out the pitch-envelope widgets and turns user edits into callbacks. The
 * constructor names, adds and styles the children, then installs handlers that read
 * updatingFromCode and the owner's callbacks at the moment of the event. A knob and its fader feed
 * the same callback and neither handler touches the other widget, so the pair agrees again only
 * once the owner has written the value back. On a resize the width is split into an enable column
 * and two groups, which layoutGroup fills alike.
 */
#include "panels/OscEnvPitchPanel.h"

#include "panels/SectionPanel.h"

namespace
{
constexpr float oscEnvPitchCaptionFontHeight = 12.5f;
constexpr float oscEnvPitchValueBoxFontHeight = 18.0f;
} // namespace

OscEnvPitchPanel::OscEnvPitchPanel()
{
    enableButton.setName ("Enable Button");
    enableLabel.setName ("Enable Label");
    levelKnob.setName ("Env 1 Level Knob");
    levelSlider.setName ("Env 1 Level Slider");
    levelLabel.setName ("Env 1 Level Label");
    levelValueBox.setName ("Env 1 Level Value Box");
    offsetKnob.setName ("Offset Knob");
    offsetSlider.setName ("Offset Slider");
    offsetLabel.setName ("Offset Label");
    offsetValueBox.setName ("Offset Value Box");

    addAndMakeVisible (enableButton);
    enableButton.setButtonText ({});

    for (auto* caption : { &enableLabel, &levelLabel, &offsetLabel })
        addAndMakeVisible (*caption);
    configureTextLabel (enableLabel, "ENABLE");
    configureTextLabel (levelLabel, "ENV 1 LEVEL");
    configureTextLabel (offsetLabel, "OFFSET");

    for (auto* valueBox : { &levelValueBox, &offsetValueBox })
    {
        addAndMakeVisible (*valueBox);
        SectionPanelStyle::styleValueBox (*valueBox, oscEnvPitchValueBoxFontHeight);
    }

    // Added one by one as knob, fader, knob, fader. Folding these calls into the loops by kind
    // below would change the child order, and the layout ids with it.
    addAndMakeVisible (levelKnob);
    addAndMakeVisible (levelSlider);
    addAndMakeVisible (offsetKnob);
    addAndMakeVisible (offsetSlider);
    for (auto* knob : { &levelKnob, &offsetKnob })
        SectionPanelStyle::configureSlider (*knob, juce::Slider::RotaryHorizontalVerticalDrag, -100.0, 100.0, 0.01);
    for (auto* slider : { &levelSlider, &offsetSlider })
        SectionPanelStyle::configureSlider (*slider, juce::Slider::LinearHorizontal, -100.0, 100.0, 0.01);

    levelKnob.configureCustomRange ("ENV 1 LEVEL", &levelSlider);
    offsetKnob.configureCustomRange ("OFFSET", &offsetSlider);

    // The request is the opposite of envPitchEnabled, which the click leaves alone. Until the
    // owner writes the new state, a second click asks for the same state again.
    enableButton.onClick = [this]
    {
        if (! updatingFromCode && onEnableChanged)
            onEnableChanged (! envPitchEnabled);
    };
    // Each returned handler refers to the panel's own widget and callback members, not to copies,
    // so it outlives this helper and sees a callback that the owner installs after construction.
    const auto reportFrom = [this] (juce::Slider& widget, std::function<void (double)>& callback)
    {
        return [this, &widget, &callback]
        {
            if (! updatingFromCode && callback)
                callback (widget.getValue());
        };
    };
    levelKnob.onValueChange = reportFrom (levelKnob, onLevelChanged);
    levelSlider.onValueChange = reportFrom (levelSlider, onLevelChanged);
    offsetKnob.onValueChange = reportFrom (offsetKnob, onOffsetChanged);
    offsetSlider.onValueChange = reportFrom (offsetSlider, onOffsetChanged);
}

OscEnvPitchPanel::~OscEnvPitchPanel() = default;

void OscEnvPitchPanel::configureTextLabel (juce::Label& label, const juce::String& text)
{
    SectionPanelStyle::styleCaption (label, text, oscEnvPitchCaptionFontHeight);
}

void OscEnvPitchPanel::resized()
{
    const auto height = getHeight();
    auto area = getLocalBounds();

    auto left = area.removeFromLeft (48);
    const auto columnWidth = left.getWidth();
    const auto captionHeight = left.removeFromTop (16).getHeight();
    enableLabel.setBounds (0, 0, columnWidth, captionHeight);
    // The button is centred in at most 34 pixels under the caption: at height 60 the strip is 34
    // and the button's top is 16 + 5 = 21. Under height 40 the offset turns negative and the
    // button rises into the caption.
    const auto strip = juce::jmin (34, height - captionHeight);
    enableButton.setBounds ((columnWidth - 24) / 2, captionHeight + (strip - 24) / 2, 24, 24);

    area.removeFromLeft (2);
    // At panel width 400, 350 pixels remain and each group gets (350 - 10) / 2 = 170. Under 10
    // remaining pixels the result would be negative, hence the floor of 0.
    const auto groupWidth = juce::jmax (0, juce::jmin (area.getWidth(), (area.getWidth() - 10) / 2));
    const auto levelGroup = area.removeFromLeft (groupWidth);
    area.removeFromLeft (10);
    layoutGroup (levelGroup, levelKnob, levelSlider, levelLabel, levelValueBox);
    layoutGroup (area, offsetKnob, offsetSlider, offsetLabel, offsetValueBox);
}

void OscEnvPitchPanel::layoutGroup (juce::Rectangle<int> group, juce::Slider& knob, juce::Slider& slider,
                                    juce::Label& caption, juce::Label& valueBox)
{
    const auto height = getHeight();
    const auto knobStrip = group.removeFromLeft (40);
    const juce::Rectangle<int> knobBounds (knobStrip.getX() + (knobStrip.getWidth() - 38) / 2, (height - 38) / 2, 38,
                                           38);
    knob.setBounds (knobBounds);
    // Wider than the knob by 34 pixels on both sides (34 + 38 + 34 = 106), so it stays centred
    // under it while reaching outside the group's left edge.
    caption.setBounds (knobBounds.getX() - 34, knobBounds.getY() + 37, 106, 16);

    const auto valueStrip = group.removeFromRight (54);
    valueBox.setBounds (valueStrip.getX() + (valueStrip.getWidth() - 54) / 2, (height - 26) / 2, 54, 26);
    group.removeFromRight (5);
    // The fader takes what is left between knob and box: 71 pixels of a 170-pixel group.
    slider.setBounds (group.getX(), (height - 38) / 2, group.getWidth(), 38);
}
