/*
 * Builds the page's controls and turns their gestures into outgoing messages. Construction hangs a
 * callback on each key, menu, knob and slider; a gesture then changes the held state first,
 * refreshes the LEDs, texts and routing screens that read it, marks the program edited and sends
 * the raw value as an interface NRPN. Sliders that double a knob send nothing themselves: they
 * move the knob, and its callback does the rest. The last part reads the page out as pairs of
 * target id and raw value and takes such pairs back, the effect selection before the grid cells
 * that depend on it.
 */
#include "main/MainComponent.h"
#include "data/control/HostStartValues.h"

#include "data/effects/A6DigitalEffects.h"
#include "data/effects/A6EffectValueText.h"
#include "data/effects/A6SignalFlow.h"
#include "data/effects/A6WedgePresets.h"
#include "data/params/A6HostAutomationTargets.h"

// The EFFECTS page: the voice mix, the analog distortion and the digital
// effects block, built once, hidden, as children of the page content (the
// page layout places and shows them). None of these settings is a row of the
// parameter table: each leaves as an interface NRPN under a fixed send name.
// Only the user's gestures send; values from elsewhere move the controls
// without notification (MainComponentEffectsIncoming.cpp).

namespace
{
using A6EffectValueText::formatEffectAmountValue;
using A6EffectValueText::isDigitalEffectBlankParameterName;

const juce::Colour effectsCaptionColour { 0xff151515 };
// These three numbers are indices into panelButtonLookAndFeels, so they have to follow the order
// in which that array is filled.
constexpr int effectsSmallBlackKey = 3;
constexpr int effectsSmallLightGreyKey = 4;
constexpr int effectsLargeGreyKey = 1;

// The slider's own text box is switched off because the value is written in a separate label
// beside it. The velocity settings take effect when a drag runs in velocity mode, which holding
// Shift swaps in or out.
void setVelocityModes (juce::Slider& slider)
{
    slider.setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
    slider.setVelocityModeParameters (0.2, 1, 0.05, true, juce::ModifierKeys::shiftModifier);
}

// Range a..b in whole steps; the skew the slider had stays.
void setWholeStepRange (juce::Slider& slider, double minimum, double maximum)
{
    // Setting a range replaces the skew along with the limits, so the current skew factor is read
    // out and handed back in. The third number is the interval: 0 to 100 gives 101 positions.
    slider.setNormalisableRange ({ minimum, maximum, 1.0, slider.getSkewFactor() });
}

// A caption of the page: dark bold text; the window hears its presses when
// `listener` is given.
void configureEffectsCaption (juce::Component& page, juce::Label& label, const juce::String& text, float height,
                              juce::Justification justification, juce::MouseListener* listener)
{
    // addChildComponent leaves the label hidden, unlike addAndMakeVisible, so nothing shows up
    // before the layout has placed it.
    page.addChildComponent (label);
    label.setText (text, juce::dontSendNotification);
    label.setColour (juce::Label::textColourId, effectsCaptionColour);
    label.setFont (juce::Font (height, juce::Font::bold));
    label.setJustificationType (justification);
    if (listener != nullptr)
        label.addMouseListener (listener, false);
}

// A dropdown in the LCD palette, with its popup in the LCD colours.
void configureEffectsDropdown (juce::Component& page, juce::ComboBox& box, const A6Palette& palette)
{
    page.addChildComponent (box);
    setA6LcdComboBoxColours (box, true, palette);
    box.setColour (juce::PopupMenu::backgroundColourId, palette.a6LcdBackground);
    box.setColour (juce::PopupMenu::textColourId, palette.a6LcdText);
    box.setColour (juce::PopupMenu::highlightedBackgroundColourId, palette.a6LcdText.withAlpha ((juce::uint8) 0x38));
    box.setColour (juce::PopupMenu::highlightedTextColourId, palette.a6LcdText);
}

// A key without text in the page content; the window hears its presses.
void configureEffectsKey (juce::Component& page, juce::TextButton& button, juce::LookAndFeel& look,
                          juce::MouseListener& listener, std::function<void()> onClick)
{
    page.addChildComponent (button);
    button.setButtonText ({});
    // The button keeps a pointer to the look, not a copy, so the look has to live for as long as
    // the button uses it. The same holds for every setLookAndFeel call on this page.
    button.setLookAndFeel (&look);
    button.addMouseListener (&listener, false);
    button.onClick = std::move (onClick);
}

void configureEffectsLed (juce::Component& page, juce::ImageComponent& led, juce::MouseListener& listener)
{
    page.addChildComponent (led);
    // The LED image fills the bounds that the layout gives it, without keeping its proportions.
    led.setImagePlacement (juce::RectanglePlacement::stretchToFit);
    led.addMouseListener (&listener, false);
}
} // namespace

// Turns the 1-based choice into thirds of the 12-bit full scale: 1 gives 1365, 2 gives 2730, 3
// gives 4095. The index is clamped, so a choice of 0 gives 1365 and one of 7 gives 4095 rather
// than reading outside the array.
int MainComponent::effectVoiceProgramOutputRawValue (int choice)
{
    static constexpr std::array<int, 3> rawValues { 1365, 2730, 4095 };
    return rawValues[(size_t) juce::jlimit (0, 2, choice - 1)];
}

// Turns the 1-based type, which is also the menu's item id, into its raw value in steps of 1028: 1
// gives 1011, 2 gives 2039, 4 gives 4095. An id of 0, a menu without a selection, is clamped to
// the first type.
int MainComponent::analogDistortionTypeRawValue (int type)
{
    static constexpr std::array<int, 4> rawValues { 1011, 2039, 3067, 4095 };
    return rawValues[(size_t) juce::jlimit (0, 3, type - 1)];
}

//==============================================================================
// Construction.

void MainComponent::configureEffectsPageControls()
{
    // The order matters at the end: the LED, row and signal flow updates read the held values and
    // selections, so they run after the controls have their ranges and start values.
    for (auto* header : { &voiceMixHeader, &distortionHeader, &digitalFxHeader, &routingHeader })
    {
        pageContent.addChildComponent (*header);
        header->bannerColour = getLayoutColourButtonColour();
        header->repaint();
    }
    configureEffectsCaption (pageContent, voiceOutputLabel, "VOICE OUT", 12.0f, juce::Justification::centred, this);
    configureEffectOutputControls();
    // The page starts where the host parameters of a new instance already stand.
    const auto start = HostStartValues::effectsPageAtStart();
    configureEffectAmountControl (voiceLevel.captionLabel, voiceLevel.knob, voiceLevel.slider, voiceLevel.valueLabel,
                                  "LEVEL", 0.0, start.voiceMixLevelRaw, 100.0, false, 3072, "VOICE MIX LEVEL");
    // The pan differs from the level in two ways: its range is symmetrical around 0, and the flag
    // before the NRPN picks the pan conversion between raw value and position.
    configureEffectAmountControl (voicePan.captionLabel, voicePan.knob, voicePan.slider, voicePan.valueLabel, "PAN",
                                  -100.0, start.voiceMixPanRaw, 100.0, true, 3073, "VOICE MIX PAN");
    configureEffectModButton (voiceMod.button, voiceMod.captionLabel, voiceMod.led, "VOICE MIX MOD");
    configureEffectDistortionControls();
    configureEffectModButton (distortionMod.button, distortionMod.captionLabel, distortionMod.led,
                              "ANALOG DISTORTION MOD");
    configureDigitalEffectsControls();
    configureEffectModButton (digitalFxMod.button, digitalFxMod.captionLabel, digitalFxMod.led, "DIGITAL EFFECTS MOD");
    configureRoutingLcdLabel (analogRoutingDisplay, "ANALOG EFFECTS");
    configureRoutingLcdLabel (digitalRoutingDisplay, "DIGITAL EFFECTS");

    setSwitchLed (voiceOutputLed, effectVoiceOutputOn);
    updateEffectVoiceProgramOutputLeds();
    updateEffectDistortionRouteLeds();
    updateEffectParameterRows();
    updateSignalFlowDisplayValues();
}

// Sets up one amount as a knob, a slider and a value box that show the same value. The knob owns
// it as a raw number; the other two are derived from it. The callbacks below keep references to
// all three, so the arguments must be members that live as long as the page, never locals of the
// caller.
void MainComponent::configureEffectAmountControl (juce::Label& caption, A6RawValueKnob& knob, juce::Slider& slider,
                                                  juce::Label& valueBox, const juce::String& captionText,
                                                  double minimum, int initialRaw, double maximum, bool isPan, int nrpn,
                                                  const juce::String& sendName)
{
    configureEffectsCaption (pageContent, caption, captionText, 12.0f, juce::Justification::centred, this);

    // The cast gives both entries the same pointer type, which the braced list needs to be
    // iterated over.
    for (auto* control : { static_cast<juce::Slider*> (&knob), &slider })
    {
        pageContent.addChildComponent (*control);
        setWholeStepRange (*control, minimum, maximum);
        setVelocityModes (*control);
        control->addMouseListener (this, false);
    }
    knob.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    knob.setLookAndFeel (&imageKnobLookAndFeel);
    slider.setSliderStyle (juce::Slider::LinearHorizontal);
    slider.setLookAndFeel (&imageSliderLookAndFeel);
    knob.configureCustomRange (sendName, &slider);

    // The knob holds the raw value; its whole steps are what a gesture moves
    // through (a pan within half a step of the centre is the centre).
    knob.setRawScale (sendName,
                      { [isPan] (int raw) { return A6EffectValueText::effectAmountFromRaw (raw, isPan); },
                        [isPan] (double value) { return A6EffectValueText::effectAmountToRaw (value, isPan); } });
    // The start value is placed while onValueChange is still empty, so building the page cannot
    // send it. The slider then takes the position the knob reports for that raw value.
    knob.setHeldRaw (initialRaw);
    slider.setValue (knob.getHeldPosition(), juce::dontSendNotification);

    pageContent.addChildComponent (valueBox);
    valueBox.setText (A6EffectValueText::formatEffectAmountRawValue (initialRaw, isPan), juce::dontSendNotification);
    valueBox.setFont (juce::Font (14.0f, juce::Font::bold));
    valueBox.setJustificationType (juce::Justification::centred);
    setA6ValueBoxLabelColours (valueBox, true, palette);
    valueBox.setLookAndFeel (&valueBoxLabelLookAndFeel);
    valueBox.addMouseListener (this, false);

    // The knob is the only place an amount is sent; the slider moves the
    // knob, so a drag sends exactly like a turn.
    knob.onValueChange = [this, &knob, &slider, &valueBox, isPan, nrpn, sendName]
    {
        // Text and message both come from this one raw number, not from the rounded position, so a
        // held value that lies between two whole steps is shown and sent as it is.
        const auto raw = knob.getHeldRaw();
        // Without dontSendNotification the slider's callback would set the knob again from inside
        // the knob's own callback.
        slider.setValue (knob.getValue(), juce::dontSendNotification);
        valueBox.setText (A6EffectValueText::formatEffectAmountRawValue (raw, isPan), juce::dontSendNotification);
        updateSignalFlowDisplayValues();
        markProgramEdited();
        sendInterfaceNrpn (sendName, nrpn, raw, false, {}, {});
        refreshMidiControlDetailsForInterfaceNrpn (nrpn);
    };
    // The slider only computes a position and passes it on. For a pan, anything closer to the
    // centre than half a step counts as 0.
    slider.onValueChange = [&knob, &slider, isPan]
    {
        auto v = slider.getValue();
        if (isPan && std::abs (v) < 0.5)
            v = 0.0;
        // A JUCE slider set to the value it already has raises no callback, so in that case the
        // knob's handler would not run to put the slider in place; it is done here.
        if (knob.getValue() == v)
            slider.setValue (v, juce::dontSendNotification);
        // The synchronous notification runs the knob's handler before this call returns, so a
        // message sent during a drag falls between beginGesture and endGesture.
        knob.setValue (v, juce::sendNotificationSync);
    };
    // A drag of the slider is the knob's gesture.
    slider.onDragStart = [&knob] { knob.beginGesture(); };
    slider.onDragEnd = [&knob] { knob.endGesture(); };
}

// The click toggles the overlay on the tab called tabName, so that name has to match a tab of the
// effectsMods set. The LED starts with the off image, and neither it nor the caption passes its
// presses to the window.
void MainComponent::configureEffectModButton (juce::TextButton& button, juce::Label& caption, juce::ImageComponent& led,
                                              const juce::String& tabName)
{
    pageContent.addChildComponent (button);
    button.setButtonText ({});
    button.setLookAndFeel (panelButtonLookAndFeels[effectsSmallLightGreyKey].get());
    button.onClick = [this, tabName] { toggleModOverlay (tabName, ModOverlayPanel::TabSet::effectsMods); };
    configureEffectsCaption (pageContent, caption, "MOD", 12.0f, juce::Justification::centred, nullptr);
    pageContent.addChildComponent (led);
    led.setImage (layoutLedOffImage);
    led.setImagePlacement (juce::RectanglePlacement::stretchToFit);
}

void MainComponent::configureEffectOutputControls()
{
    configureEffectsKey (pageContent, voiceOutputButton, *panelButtonLookAndFeels[effectsSmallBlackKey], *this,
                         [this] { handleEffectVoiceOutputClicked(); });
    configureEffectsLed (pageContent, voiceOutputLed, *this);
    configureEffectsOutputBlock (voiceProgramOutputButton, voiceProgramOutputLabel, voiceProgramOutputLeds,
                                 voiceProgramOutputLedLabels, { "MAIN", "AUX", "OFF" },
                                 [this] { handleEffectProgramOutputClicked(); });
}

// Builds a key with a caption and three LEDs, where leds, labels and texts belong together by
// index. The block knows nothing of the meaning: the voice mix lights its LEDs for a choice of 1
// to 3, the distortion for three independent route bits, and the handler passed as onClick makes
// the difference.
void MainComponent::configureEffectsOutputBlock (juce::TextButton& button, juce::Label& caption,
                                                 std::array<juce::ImageComponent, 3>& leds,
                                                 std::array<juce::Label, 3>& labels,
                                                 const std::array<const char*, 3>& texts, std::function<void()> onClick)
{
    configureEffectsKey (pageContent, button, *panelButtonLookAndFeels[effectsSmallBlackKey], *this,
                         std::move (onClick));
    // The block's caption sits under its key in a band that runs below the
    // strip: its text goes at the band's top.
    configureEffectsCaption (pageContent, caption, "OUTPUT", 12.0f, juce::Justification::centredTop, this);
    for (size_t i = 0; i < leds.size(); ++i)
    {
        configureEffectsLed (pageContent, leds[i], *this);
        configureEffectsCaption (pageContent, labels[i], texts[i], 12.0f, juce::Justification::centredLeft, this);
    }
}

void MainComponent::configureEffectDistortionControls()
{
    const auto start = HostStartValues::effectsPageAtStart();
    configureEffectAmountControl (distortionSend.captionLabel, distortionSend.knob, distortionSend.slider,
                                  distortionSend.valueLabel, "SEND", 0.0, start.analogDistortionSendRaw, 100.0, false,
                                  3331, "ANALOG DISTORTION SEND");
    configureEffectAmountControl (distortionOutput.captionLabel, distortionOutput.knob, distortionOutput.slider,
                                  distortionOutput.valueLabel, "OUTPUT", 0.0, start.analogDistortionOutputRaw, 100.0,
                                  false, 3332, "ANALOG DISTORTION OUTPUT");
    configureEffectsCaption (pageContent, distortionType.captionLabel, "DIST. TYPE", 12.0f,
                             juce::Justification::centredLeft, this);
    auto& box = distortionType.menu;
    configureEffectsDropdown (pageContent, box, palette);
    // The ids run from 1 to 4 in this order, and analogDistortionTypeRawValue maps them by
    // position, so reordering the list changes what each name sends.
    box.addItemList ({ "EASY", "LIGHT", "HEAVY", "KILLER" }, 1);
    // The start type is selected silently and before onChange is assigned, so it is not sent.
    box.setSelectedId (start.analogDistortionTypeId, juce::dontSendNotification);
    // The second argument includes nested components: a combo box has a label of its own inside,
    // and presses that land on it would otherwise not reach the window.
    box.addMouseListener (this, true);
    box.onChange = [this] { handleDistortionTypeChanged(); };

    configureEffectsOutputBlock (distortionRouteButton, distortionRouteLabel, distortionRouteLeds,
                                 distortionRouteLedLabels, { "MAIN", "DFX1", "DFX2" },
                                 [this] { handleDistortionRouteClicked(); });
}

void MainComponent::configureDigitalEffectsControls()
{
    const auto [accent, accentActive] = getLayoutAccentColours();
    auto& presets = effectsPresetButton;
    pageContent.addChildComponent (presets);
    presets.getProperties().set (a6LayoutExcludeFromLegacyOrderProperty, true);
    presets.setButtonText ({});
    presets.setName ("Effects User Presets");
    presets.setTooltip ("OPEN EFFECTS USER PRESETS");
    presets.setLookAndFeel (panelButtonLookAndFeels[effectsLargeGreyKey].get());
    presets.setColour (juce::TextButton::buttonColourId, accent);
    presets.setColour (juce::TextButton::buttonOnColourId, accentActive);
    presets.setColour (juce::TextButton::textColourOffId, juce::Colours::white);
    presets.setColour (juce::TextButton::textColourOnId, juce::Colours::white);

    configureEffectsCaption (pageContent, wedgePreset.captionLabel, "WEDGE PRESET", 13.0f,
                             juce::Justification::centredLeft, nullptr);
    wedgePreset.captionLabel.getProperties().set (a6LayoutExcludeFromLegacyOrderProperty, true);
    auto& wedgeBox = wedgePreset.menu;
    configureEffectsDropdown (pageContent, wedgeBox, palette);
    wedgeBox.getProperties().set (a6LayoutExcludeFromLegacyOrderProperty, true);
    wedgeBox.addMouseListener (this, true);
    // This text stands in the box while the selected id is 0, which is the state set at the end of
    // the filling below.
    wedgeBox.setTextWhenNothingSelected ("SELECT PRESET");
    wedgeBox.setTooltip (A6WedgePresets::getDropdownTooltip());
    configureEffectsCaption (pageContent, fxCategory.captionLabel, "EFFECT CATEGORY", 13.0f,
                             juce::Justification::centredLeft, nullptr);
    configureEffectsDropdown (pageContent, fxCategory.menu, palette);
    fxCategory.menu.addMouseListener (this, true);
    configureEffectsCaption (pageContent, fxEffect.captionLabel, "EFFECT", 13.0f, juce::Justification::centredLeft,
                             nullptr);
    configureEffectsDropdown (pageContent, fxEffect.menu, palette);
    fxEffect.menu.addMouseListener (this, true);

    // The notice of a Wedge preset without captured settings, on the banner.
    pageContent.addChildComponent (wedgePresetNoticeLabel);
    wedgePresetNoticeLabel.setColour (juce::Label::textColourId, juce::Colours::white);
    wedgePresetNoticeLabel.setFont (juce::Font (11.5f, juce::Font::bold));
    wedgePresetNoticeLabel.setJustificationType (juce::Justification::centredRight);
    // A long notice is squeezed to 70 percent of its width before it is cut off with dots.
    wedgePresetNoticeLabel.setMinimumHorizontalScale (0.7f);
    // Clicks pass through the notice to whatever lies under it.
    wedgePresetNoticeLabel.setInterceptsMouseClicks (false, false);

    wedgeBox.clear (juce::dontSendNotification);
    fxCategory.menu.clear (juce::dontSendNotification);
    fxEffect.menu.clear (juce::dontSendNotification);
    // Headings and separators take no id and cannot be chosen. Items carry the id supplied by the
    // entry, not their position in the list, so adding a heading does not shift the ids.
    for (const auto& entry : A6WedgePresets::buildWedgePresetDropdownEntries())
    {
        switch (entry.kind)
        {
            case A6WedgePresets::DropdownEntry::Kind::heading:
                wedgeBox.addSectionHeading (entry.text);
                break;
            case A6WedgePresets::DropdownEntry::Kind::item:
                wedgeBox.addItem (entry.text, entry.itemId);
                break;
            case A6WedgePresets::DropdownEntry::Kind::separator:
                wedgeBox.addSeparator();
                break;
        }
    }
    wedgeBox.setSelectedId (0, juce::dontSendNotification);
    setA6LcdComboBoxColours (wedgeBox, false, palette);
    wedgeBox.onChange = [this] { handleWedgePresetSelected(); };

    const auto& filters = A6DigitalEffects::getA6DigitalEffectCategoryFilters();
    // Ids start at 1 because a combo box uses 0 for no selection. The category handler passes this
    // id on unchanged as the filter id.
    for (int i = 0; i < filters.size(); ++i)
        fxCategory.menu.addItem (filters[i].toUpperCase(), i + 1);
    fxCategory.menu.onChange = [this] { handleDigitalEffectCategoryChanged(); };
    fxEffect.menu.onChange = [this] { handleDigitalEffectBoxChanged(); };

    // These two sliders repeat cells of the CONFIG row, which is row 0 of the grid. They hold no
    // raw value; their callbacks look up the column that currently carries the send or the output.
    for (auto* mirror : { &fxConfigSendSlider, &fxConfigOutputSlider })
    {
        pageContent.addChildComponent (*mirror);
        setWholeStepRange (*mirror, 0.0, 100.0);
        mirror->setSliderStyle (juce::Slider::LinearHorizontal);
        setVelocityModes (*mirror);
        mirror->setLookAndFeel (&imageSliderLookAndFeel);
        mirror->addMouseListener (this, false);
    }
    fxConfigSendSlider.onValueChange = [this] { handleDigitalConfigSliderChanged (true); };
    fxConfigOutputSlider.onValueChange = [this] { handleDigitalConfigSliderChanged (false); };
    // A mirror's drag is the gesture of the CONFIG knob it moves.
    for (const auto sendSlider : { true, false })
    {
        auto& mirror = sendSlider ? fxConfigSendSlider : fxConfigOutputSlider;
        mirror.onDragStart = [this, sendSlider]
        {
            // The column is looked up when the drag begins, not when the page is built, and a
            // negative one means there is no knob to move, so no gesture is opened.
            if (const auto column = getDigitalConfigSliderColumn (sendSlider); column >= 0)
                digitalFxSliders[0][(size_t) column].beginGesture();
        };
        mirror.onDragEnd = [this]
        {
            // Ending the gesture on the whole CONFIG row avoids a second column lookup. If the
            // column were to change during the drag, the knob whose gesture was begun would still
            // be among those ended.
            for (auto& knob : digitalFxSliders[0])
                knob.endGesture();
        };
    }

    // Row 0 holds the CONFIG parameters and rows 1 to 5 the parameters of the effect. Row and
    // column are captured by value in the callbacks below, since the loop variables are gone by
    // the time they run.
    for (size_t row = 0; row < 6; ++row)
    {
        configureEffectsCaption (pageContent, digitalFxRowLabels[row], {}, 13.0f, juce::Justification::centredLeft,
                                 nullptr);
        for (size_t column = 0; column < 6; ++column)
        {
            auto& valueLabel = digitalFxValueLabels[row][column];
            pageContent.addChildComponent (valueLabel);
            valueLabel.setText ("0", juce::dontSendNotification);
            valueLabel.setFont (juce::Font (14.0f, juce::Font::bold));
            valueLabel.setJustificationType (juce::Justification::centred);
            setA6ValueBoxLabelColours (valueLabel, true, palette);
            valueLabel.setLookAndFeel (&valueBoxLabelLookAndFeel);
            valueLabel.addMouseListener (this, false);

            auto& knob = digitalFxSliders[row][column];
            pageContent.addChildComponent (knob);
            setWholeStepRange (knob, 0.0, 100.0);
            // A new window's cells hold their host parameters' defaults; the
            // rebuild for the selected effect gives each knob its scale.
            knob.setHeldRaw (HostStartValues::gridCellStartRaw (row, column));
            knob.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
            setVelocityModes (knob);
            knob.setLookAndFeel (&imageKnobLookAndFeel);
            // The name is given as a function because the label of a cell changes with the
            // selected effect; a fixed string would keep the name of an earlier one. A blank cell
            // falls back to a general name. The null pointer says there is no paired slider,
            // unlike the amount knobs.
            knob.configureCustomRange (
                [this, row, column]
                {
                    const auto label = getCanonicalDigitalEffectParameterLabel (row, column);
                    return isDigitalEffectBlankParameterName (label) ? juce::String ("DIGITAL EFFECT PARAMETER")
                                                                     : label;
                },
                nullptr);
            knob.addMouseListener (this, false);
            // Assigned after the start raw value has been set, so filling the grid sends nothing.
            knob.onValueChange = [this, row, column] { handleDigitalEffectKnobChanged (row, column); };

            configureEffectsCaption (pageContent, digitalFxNameLabels[row][column], {}, 12.0f,
                                     juce::Justification::centred, this);
        }
    }

    // The filter is chosen before the effect box is populated, as the entries of that box depend
    // on the category.
    setSelectedDigitalEffectCategoryFilterId (1);
    populateEffectNameBox (false);

    // Unlike the page's own effect box, this menu lists every effect whatever the category, so its
    // id is simply the effect index plus 1, and the handler subtracts 1 again.
    fxConfigEffect.menu.clear (juce::dontSendNotification);
    for (int effectIndex = 0; effectIndex < A6DigitalEffects::numEffects; ++effectIndex)
        fxConfigEffect.menu.addItem (juce::String (A6DigitalEffects::effectNames[(size_t) effectIndex]).toUpperCase(),
                                     effectIndex + 1);
    syncDigitalFxConfigEffectBoxToSelectedEffect();
}

// Made visible in the page content, named and styled like an LCD; FONT
// chooses how its value boxes are written. The page shows it with the rest.
void MainComponent::configureRoutingLcdLabel (RoutingLcdDisplay& view, const juce::String& name)
{
    pageContent.addAndMakeVisible (view);
    view.setText (name, juce::dontSendNotification);
    // The name does more than label the view: it decides which flow is drawn. A name other than
    // these three leaves both flags off.
    view.showsSignalFlow = name == "SIGNAL FLOW" || name == "ANALOG EFFECTS";
    view.showsDigitalEffects = name == "DIGITAL EFFECTS";
    view.repaint();
    const juce::Font font (11.0f, juce::Font::bold);
    if (view.getFont() != font)
        view.setFont (font);
    const auto fontId = programFontChoice.menu.getSelectedId();
    // Ids 1 and 2 are bitmap fonts with variants 0 and 1; from 3 on the bitmap is off and the
    // variant is 0. With nothing selected the id is 0, which gives the same result as 1.
    const auto bitmap = fontId < 3;
    const auto variant = fontId == 2 ? 1 : 0;
    if (view.useBitmapLcdFont != bitmap || view.lcdFontVariant != variant)
    {
        view.useBitmapLcdFont = bitmap;
        view.lcdFontVariant = variant;
        view.repaint();
    }
    setA6LcdLabelColours (view, true, palette);
    // Hidden again after the setup, so the view waits for the page like the other controls.
    view.setVisible (false);
}

//==============================================================================
// Gestures.

void MainComponent::refreshMidiControlDetailsForInterfaceNrpn (int nrpn)
{
    // Works out which target the NRPN belongs to and refreshes the details only when that target
    // is the selected one. An NRPN without a target gives an empty id, which must not match an
    // empty selection, hence the first test.
    const auto targetId = getMidiControlInterfaceTargetId (nrpn);
    if (targetId.isEmpty() || targetId != selectedMidiControlTargetId)
        return;
    refreshSelectedMidiControlTargetParameterDetails();
    updateMidiControlSelectedParameterDisplay();
}

// Flips the state before anything else, since the LED, the signal flow and the message all read
// the new value. On is sent as 4095 and off as 0.
void MainComponent::handleEffectVoiceOutputClicked()
{
    hideModOverlay();
    effectVoiceOutputOn = ! effectVoiceOutputOn;
    setSwitchLed (voiceOutputLed, effectVoiceOutputOn);
    updateSignalFlowDisplayValues();
    markProgramEdited();
    sendInterfaceNrpn ("VOICE MIX VOICE OUTPUT", 3077, effectVoiceOutputOn ? 4095 : 0, false, {}, {});
    refreshMidiControlDetailsForInterfaceNrpn (3077);
}

// Steps to the next of three exclusive outputs. The remainder is taken before adding 1, which
// keeps the choice within 1 to 3: 1 becomes 2, 2 becomes 3, and 3 % 3 + 1 is 1 again.
void MainComponent::handleEffectProgramOutputClicked()
{
    hideModOverlay();
    // Main, Aux, Off, Main ...
    effectVoiceProgramOutputChoice = effectVoiceProgramOutputChoice % 3 + 1;
    updateEffectVoiceProgramOutputLeds();
    updateSignalFlowDisplayValues();
    markProgramEdited();
    sendInterfaceNrpn ("VOICE MIX OUTPUT", 3078, effectVoiceProgramOutputRawValue (effectVoiceProgramOutputChoice),
                       false, {}, {});
    refreshMidiControlDetailsForInterfaceNrpn (3078);
}

// The type is not drawn by the signal flow, and the mod overlay stays.
void MainComponent::handleDistortionTypeChanged()
{
    // A menu without a selection reports 0, which the clamp turns into the first type.
    const auto type = juce::jlimit (1, 4, distortionType.menu.getSelectedId());
    markProgramEdited();
    sendInterfaceNrpn ("ANALOG DISTORTION TYPE", 3333, analogDistortionTypeRawValue (type), false, {}, {});
    refreshMidiControlDetailsForInterfaceNrpn (3333);
}

// The routes count through all eight sets: MAIN, DFX1, MAIN + DFX1, DFX2 ...
void MainComponent::handleDistortionRouteClicked()
{
    hideModOverlay();
    // The mask is a 3-bit counter: bit 1 is MAIN, 2 is DFX1 and 4 is DFX2. From 3, MAIN and DFX1,
    // the next click gives 4, DFX2 alone; from 7 it wraps to 0, where no route is on.
    effectDistortionRouteMask = (effectDistortionRouteMask + 1) & 7;
    updateEffectDistortionRouteLeds();
    updateSignalFlowDisplayValues();
    const auto on = [this] (int bit) { return (effectDistortionRouteMask & bit) != 0 ? 4095 : 0; };
    markProgramEdited();
    // One step of the counter can change several bits at once, from 3 to 4 all of them, so the
    // three routes are sent on each click rather than worked out one by one.
    sendInterfaceNrpn ("ANALOG DISTORTION MAIN OUTPUT", 3336, on (1), false, {}, {});
    sendInterfaceNrpn ("ANALOG DISTORTION DFX1 OUTPUT", 3334, on (2), false, {}, {});
    sendInterfaceNrpn ("ANALOG DISTORTION DFX2 OUTPUT", 3335, on (4), false, {}, {});
    // Refreshed without comparing ids, because the click may have changed any of three targets.
    refreshSelectedMidiControlTargetParameterDetails();
}

// The single path by which a grid cell leaves the page. It stores the raw value for the program,
// updates the text and the mirror slider, reports to the host and the macros, and then sends the
// NRPN. A cell that the selected effect leaves blank stops at the first test, so nothing is stored
// or sent for it.
void MainComponent::handleDigitalEffectKnobChanged (size_t row, size_t column)
{
    const auto label = getCanonicalDigitalEffectParameterLabel (row, column);
    if (isDigitalEffectBlankParameterName (label))
        return;

    const auto raw = digitalFxSliders[row][column].getHeldRaw();
    // The index is an atomic, so it is read once and clamped; the target lookup below then works
    // with one valid effect throughout.
    const auto effectIndex = juce::jlimit (0, A6DigitalEffects::numEffects - 1, selectedDigitalEffectIndex.load());
    const auto nrpn = getDigitalEffectCellNrpn (row, column);
    digitalEffectProgramValues.hold (nrpn, raw);
    digitalFxValueLabels[row][column].setText (getDigitalEffectCellValueText (row, column), juce::dontSendNotification);
    // Lets the CONFIG sliders follow when the knob itself was turned. It also runs when a slider
    // caused the change, after the knob has taken its new position.
    syncDigitalEffectConfigSliderFromGridValue (row, column, digitalFxSliders[row][column].getValue());

    // Only the effect's own parameters detach the page from the chosen Wedge preset; a change in
    // the CONFIG row keeps the assignment.
    if (row > 0)
        clearCurrentWedgePresetAssignment ("digital-effect parameter changed");

    if (const auto target = A6DigitalEffects::getMidiControlEffectTarget (effectIndex, row, column, raw))
    {
        const auto id = A6MidiControlTargets::getMidiControlEffectTargetId (row, column, target->nrpn);
        // The callback may be unset, and a cell may have no id; in both cases the host is not
        // told, while the NRPN further down is still sent.
        if (reportToHost != nullptr && id.isNotEmpty())
            reportToHost (id, raw);
        updateMacroMirrorForMidiControlTarget (id, raw, 0, 4095);
        if (id.isNotEmpty() && id == selectedMidiControlTargetId)
        {
            // The detail view is rebuilt only if it shows this very cell, which spares the work
            // during a drag on any other.
            refreshSelectedMidiControlTargetParameterDetails();
            updateMidiControlSelectedParameterDisplay();
        }
    }

    markProgramEdited();
    sendInterfaceNrpn (row == 0 ? "DIGITAL EFFECTS CONFIG PARAMETER" : "DIGITAL EFFECTS PARAMETER", nrpn, raw, false,
                       {}, {});
    updateSignalFlowDisplayValues();
}

// A mirror never sends itself: it moves its CONFIG knob, whose handler sends.
void MainComponent::handleDigitalConfigSliderChanged (bool sendSlider)
{
    // Moves the knob by the distance the slider travelled instead of setting it to the slider's
    // position. With a knob at 40.4 that moves in finer steps, the slider stands at 40; moved to
    // 41 it adds 1 and the knob goes to 41.4. Moved back, 41.4 snaps to 41, the distance is -1,
    // and the knob is at 40.4 again.
    const auto column = getDigitalConfigSliderColumn (sendSlider);
    if (column < 0)
        return;
    // The mirror may move in coarser steps than its knob: its steps move the
    // knob by as much from where the knob stands, so the knob's own count
    // from the value it holds goes on and the same steps back give that value.
    const auto& mirror = sendSlider ? fxConfigSendSlider : fxConfigOutputSlider;
    auto& knob = digitalFxSliders[0][(size_t) column];
    // Where the mirror stood: the knob's place in the mirror's own steps.
    const auto mirrorWas =
        juce::NormalisableRange<double> (mirror.getMinimum(), mirror.getMaximum(), mirror.getInterval())
            .snapToLegalValue (knob.getValue());
    // The knob's handler runs inside this call, so it stores and sends the value while the drag's
    // gesture is still open.
    knob.setValue (knob.getValue() + (mirror.getValue() - mirrorWas), juce::sendNotificationSync);
}

// While the DIGITAL FX CONFIG pane is open, a choice in the page's own menus changes the shown
// effect without sending it.
bool MainComponent::shouldSendDigitalEffectSelectionFromDropdown() const
{
    return ! isDigitalFxConfigPaneOpen();
}

void MainComponent::handleDigitalEffectCategoryChanged()
{
    // The menus are also refilled and set by the code itself; the flag keeps such changes from
    // being taken for a user's choice. The two handlers below start with the same test.
    if (updatingDigitalEffectControls)
        return;
    if (const auto id = fxCategory.menu.getSelectedId(); id > 0)
        setSelectedDigitalEffectCategoryFilterId (id);

    // Read before the effect box is refilled, because the test further down compares the box's new
    // selection with the effect that was active until now.
    const auto previous = juce::jlimit (0, A6DigitalEffects::numEffects - 1, selectedDigitalEffectIndex.load());
    digitalEffectCategoryChosenByUser = true;
    populateEffectNameBox (true);
    // A new category counts as a new effect only if the refilled box ends up on a different one.
    // If it still selects the former effect, or nothing at all, no selection is queued.
    if (const auto chosen = fxEffect.menu.getSelectedId();
        chosen > 0 && juce::jlimit (0, A6DigitalEffects::numEffects - 1, chosen - 1) != previous)
        queueDigitalEffectSelectionFromDropdown (chosen - 1, shouldSendDigitalEffectSelectionFromDropdown(), false);
    resized();
}

void MainComponent::handleDigitalEffectBoxChanged()
{
    if (updatingDigitalEffectControls)
        return;
    if (const auto chosen = fxEffect.menu.getSelectedId(); chosen > 0)
        queueDigitalEffectSelectionFromDropdown (chosen - 1, shouldSendDigitalEffectSelectionFromDropdown(), false);
}

// The DIGITAL FX CONFIG tool shows an effect without sending it.
void MainComponent::handleDigitalFxConfigEffectBoxChanged()
{
    if (updatingDigitalEffectControls)
        return;
    // Subtracting 1 turns the menu id back into an effect index. The first flag is the send flag
    // and is always false here, whatever pane is open.
    if (const auto chosen = fxConfigEffect.menu.getSelectedId(); chosen > 0)
        queueDigitalEffectSelectionFromDropdown (chosen - 1, false, true);
}

//==============================================================================
// The page's values as a Program, the environment and a host project keep them.

std::vector<MainComponent::EffectsPageValue> MainComponent::getEffectsPageValues() const
{
    // Collects the interface settings first and the grid cells after them, the latter row by row.
    std::vector<EffectsPageValue> values;
    // Host targets that are not interface NRPNs, or that have no current interface target, are
    // passed over, so the list can be shorter than the table.
    for (const auto& row : hostAutomationTargets)
        if (const auto nrpn = A6MidiControlTargets::getNrpnForMidiControlInterfaceTargetId (row.targetId))
            if (const auto target = getMidiControlInterfaceTarget (*nrpn))
                values.push_back ({ row.targetId, target->name, *nrpn, target->currentRaw });
    // A cell without a target under the selected effect adds no entry. The row, the column and the
    // final true are filled in for cells alone and tell them apart from the interface settings.
    for (size_t row = 0; row < digitalFxSliders.size(); ++row)
        for (size_t column = 0; column < digitalFxSliders[row].size(); ++column)
            if (const auto cell = getMidiControlEffectTarget (row, column))
                values.push_back ({ A6MidiControlTargets::getMidiControlEffectTargetId (row, column, cell->nrpn),
                                    cell->displayName, cell->nrpn, cell->rawValue, row, column, true });
    return values;
}

// Goes through the list twice, so the caller need not put the effect selection ahead of the cells.
// Values equal to those already held are skipped in both passes.
void MainComponent::applyEffectsPageValues (const std::vector<std::pair<juce::String, int>>& values,
                                            bool reportCellsToHost)
{
    // A value the page holds already is no news to anyone: a window that
    // takes back what it just stored tells the host nothing.
    const auto holdsAlready = [this] (const juce::String& id, int raw)
    { return getHostTargetCurrentRawValue (id) == std::optional<int> (raw); };

    // The effect first: which cells the grid has depends on it. A page that
    // keeps its own effect (beside DIGITAL FX CONFIG) takes none of the cells.
    std::optional<int> keptEffect;
    for (const auto& [id, raw] : values)
        if (const auto nrpn = getNrpnForMidiControlInterfaceTargetId (id))
        {
            // Noted even when the page already holds this selection, since the check after the
            // loop needs the wanted effect in either case.
            if (*nrpn == A6DigitalEffects::selectionNrpn)
                keptEffect = A6DigitalEffects::digitalEffectIndexForSelectionRaw (raw);
            // An id with no current value never equals the raw number, so it is applied rather
            // than skipped.
            if (! holdsAlready (id, raw))
                applyIncomingEffectNrpn (*nrpn, raw, false);
        }
    // Compares the effect the values were stored for with the one the page has after the first
    // pass. If they differ, the cell values belong to another effect's grid and are left alone. A
    // list without a selection goes on with the effect in place.
    if (keptEffect.has_value() && *keptEffect != selectedDigitalEffectIndex.load())
        return;

    for (const auto& [id, raw] : values)
    {
        // The id is looked up against the grid as it is after the first pass, so ids that name no
        // cell of the current effect, the interface settings among them, drop out here.
        const auto cell = getMidiControlEffectTarget (id);
        if (! cell.has_value() || holdsAlready (id, raw))
            continue;
        if (reportCellsToHost)
            showIncomingEffectCellValue (cell->row, cell->column, raw);
        else
        {
            updateEffectGridParameterFromIncoming (cell->row, cell->column, raw);
            // On this branch the morph slots are brought in line explicitly, under the NRPN of the
            // cell just written.
            mirrorInterfaceValueToMorphSlots (cell->nrpn, raw);
        }
    }
    // Done once after the loop, not per cell, as it recomputes both screens from the whole page.
    updateSignalFlowDisplayValues();
}

//==============================================================================
// The routing screens' values, from the page's controls.

void MainComponent::updateSignalFlowDisplayValues()
{
    // Takes a snapshot of the page and lets both flows be computed from it, so the two screens
    // agree with each other. It reads the controls and the held choices directly, which is why
    // handlers call it after changing them.
    A6SignalFlow::PageSnapshot page;
    page.voiceMixLevel = voiceLevel.knob.getHeldPosition();
    page.voicePan = voicePan.knob.getHeldPosition();
    page.distortionSend = distortionSend.knob.getHeldPosition();
    page.distortionOutput = distortionOutput.knob.getHeldPosition();
    page.voiceProgramOutputChoice = effectVoiceProgramOutputChoice;
    page.distortionRouteMask = effectDistortionRouteMask;
    // Each CONFIG value travels with its label, because what a column stands for depends on the
    // selected effect and cannot be told from its position.
    for (size_t column = 0; column < page.config.size(); ++column)
        page.config[column] = { getCanonicalDigitalEffectParameterLabel (0, column),
                                digitalFxSliders[0][column].getHeldPosition() };
    // The clamp keeps the name lookup within the table whatever index is held.
    page.effectName = A6DigitalEffects::effectNames[(size_t) juce::jlimit (0, A6DigitalEffects::numEffects - 1,
                                                                           selectedDigitalEffectIndex.load())];

    analogRoutingDisplay.showAnalogFlow (A6SignalFlow::computeAnalogFlow (page));
    // Starts from a copy of the flow now on screen, since updateDigitalFlow changes it in place:
    // whatever it leaves untouched stays as shown. The analog flow, in contrast, is computed
    // afresh from the snapshot.
    auto digital = digitalRoutingDisplay.digital;
    A6SignalFlow::updateDigitalFlow (page, digital);
    digitalRoutingDisplay.showDigitalFlow (digital);
}
