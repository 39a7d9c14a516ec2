/*
 * Draws rotary and linear sliders from embedded pictures. A knob is fitted as a square into the
 * slider's box and its picture turned about the centre by an angle worked out from the slider's
 * proportion. A linear slider gets a painted slot and, over it, a cap centred on the position JUCE
 * supplies but kept inside the box. Placement is computed apart from the painting, and the
 * slider's properties can limit the size of knob and cap. Without a usable picture a knob becomes
 * a plain disc and a slider shows only its slot.
 */
#include "style/A6KnobLookAndFeels.h"

#include "data/layout/A6StyleProperties.h"
#include "BinaryData.h"
#include "style/A6EmbeddedImages.h"

#include <cmath>
#include <optional>

namespace
{
// Returns nothing for a missing, zero or negative size, which lets each caller choose: a knob then
// fills its box, a slider cap is limited to 48.
std::optional<float> visualSizeOf (const juce::NamedValueSet& properties)
{
    const auto size = A6StyleProperties::readNumber (properties, LayoutEditorStyleProperties::visualSize);
    if (size.has_value() && *size > 0.0)
        return (float) *size;
    return std::nullopt;
}

juce::Image embedded (const char* data, int size) { return decodeA6EmbeddedImage (data, (size_t) size); }
} // namespace

//==============================================================================
A6ImageKnobLookAndFeel::A6ImageKnobLookAndFeel()
    : A6ImageKnobLookAndFeel (embedded (BinaryData::A6KnobWhite_png, BinaryData::A6KnobWhite_pngSize),
                              embedded (BinaryData::A6KnobRed_png, BinaryData::A6KnobRed_pngSize))
{
}

A6ImageKnobLookAndFeel::A6ImageKnobLookAndFeel (juce::Image knob, juce::Image customRangeKnob)
    : knobImage (std::move (knob))
    , customRangeKnobImage (std::move (customRangeKnob))
{
}

juce::Rectangle<float> A6ImageKnobLookAndFeel::getKnobSquare (juce::Rectangle<int> box,
                                                              const juce::NamedValueSet& properties)
{
    const auto availableWidth = (float) juce::jmax (box.getWidth() - 2, 0);
    const auto availableHeight = (float) juce::jmax (box.getHeight() - 2, 0);
    auto size = juce::jmin (availableWidth, availableHeight);
    // The property can only shrink the knob, never push it beyond the box.
    if (const auto cap = visualSizeOf (properties))
        size = juce::jmin (size, *cap);

    // Centres the square inside a one pixel margin. A 60 x 40 box at the origin leaves 58 x 38;
    // with a visual size of 30 the square starts at (15, 5).
    return {(float) box.getX() + 1.0f + (availableWidth - size) / 2.0f,
            (float) box.getY() + 1.0f + (availableHeight - size) / 2.0f, size, size};
}

float A6ImageKnobLookAndFeel::getKnobAngle (float proportion, float rotaryStartAngle, float rotaryEndAngle)
{
    // NaN would pass through jlimit, since every comparison with it is false, and would spoil the
    // transform; it shows as the start angle instead. From 4.0 to 8.0 radians, a proportion of
    // 0.25 gives 5.0.
    const auto p = std::isfinite (proportion) ? juce::jlimit (0.0f, 1.0f, proportion) : 0.0f;
    return rotaryStartAngle + p * (rotaryEndAngle - rotaryStartAngle);
}

void A6ImageKnobLookAndFeel::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height,
                                               float sliderPosProportional, float rotaryStartAngle,
                                               float rotaryEndAngle, juce::Slider& slider)
{
    const auto& properties = slider.getProperties();
    const auto square = getKnobSquare ({x, y, width, height}, properties);
    const bool customRange = A6StyleProperties::readFlag (properties, A6KnobStyleProperties::customRangeActive, false);
    // When the custom range picture is invalid the normal knob is drawn, so the flag then has no
    // visible effect.
    const auto& image = customRange && customRangeKnobImage.isValid() ? customRangeKnobImage : knobImage;

    // Returning here also keeps the scale below from dividing by the zero width of an invalid
    // image.
    if (!image.isValid())
    {
        g.setColour (juce::Colour (0xff222222));
        g.fillEllipse (square);
        return;
    }

    const auto angle = getKnobAngle (sliderPosProportional, rotaryStartAngle, rotaryEndAngle);
    juce::Graphics::ScopedSaveState state (g);
    g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
    // Applies to everything drawn after it until the saved state is restored, so the picture is
    // first scaled and moved onto the square and then turned about its centre. A 200 pixel picture
    // on a 50 pixel square is scaled by 0.25.
    g.addTransform (juce::AffineTransform::rotation (angle, square.getCentreX(), square.getCentreY()));
    g.drawImageTransformed (image, juce::AffineTransform::scale (square.getWidth() / (float) image.getWidth(),
                                                                 square.getHeight() / (float) image.getHeight())
                                       .translated (square.getX(), square.getY()));
}

//==============================================================================
A6ImageSliderLookAndFeel::A6ImageSliderLookAndFeel()
    : A6ImageSliderLookAndFeel (embedded (BinaryData::A6Slider_png, BinaryData::A6Slider_pngSize))
{
}

A6ImageSliderLookAndFeel::A6ImageSliderLookAndFeel (juce::Image thumb)
    : thumbImage (std::move (thumb))
{
}

juce::Rectangle<float> A6ImageSliderLookAndFeel::getSlot (juce::Rectangle<int> box, juce::Slider::SliderStyle style)
{
    const auto b = box.toFloat();
    // The slot is 8 pixels thick and centred: in a box 30 wide it runs from 11 to 19. Any style
    // other than LinearVertical is laid out as horizontal.
    if (style == juce::Slider::LinearVertical)
        return {b.getX() + b.getWidth() / 2.0f - 4.0f, b.getY(), 8.0f, b.getHeight()};
    return {b.getX(), b.getY() + b.getHeight() / 2.0f - 4.0f, b.getWidth(), 8.0f};
}

juce::Rectangle<float> A6ImageSliderLookAndFeel::getCapArea (juce::Rectangle<int> box, float sliderPos,
                                                             juce::Slider::SliderStyle style, int imageWidth,
                                                             int imageHeight, const juce::NamedValueSet& properties)
{
    const auto b = box.toFloat();
    const auto limit = visualSizeOf (properties).value_or (48.0f);
    // The check avoids a division by zero; an image without height gives a cap with no length
    // along the slot.
    const auto aspect = imageHeight > 0 ? (float) imageWidth / (float) imageHeight : 0.0f;

    if (style == juce::Slider::LinearVertical)
    {
        // The artwork lies on its side here, so its long edge spans the slot.
        const auto capWidth = juce::jmin (b.getWidth(), limit);
        // A 60 x 120 picture has aspect 0.5, so in a box 40 wide the cap becomes 40 wide and 20
        // high.
        const auto capHeight = capWidth * aspect;
        const auto half = capHeight / 2.0f;
        // Keeps the whole cap in the box: with that 20 high cap in a box from 0 to 200, position 3
        // becomes 10 and 198 becomes 190. jlimit would assert when the box is shorter than the
        // cap, because its limits would cross; this form accepts that.
        const auto cy = sliderPos < b.getY() + half ? b.getY() + half : juce::jmin (sliderPos, b.getBottom() - half);
        return juce::Rectangle<float> (capWidth, capHeight).withCentre ({b.getCentreX(), cy});
    }

    // The picture is upright here, so its height spans the slot: a box 24 high turns the same
    // picture into a cap 24 high and 12 wide.
    const auto capHeight = juce::jmin (b.getHeight(), limit);
    const auto capWidth = capHeight * aspect;
    const auto half = capWidth / 2.0f;
    const auto cx = sliderPos < b.getX() + half ? b.getX() + half : juce::jmin (sliderPos, b.getRight() - half);
    return juce::Rectangle<float> (capWidth, capHeight).withCentre ({cx, b.getCentreY()});
}

void A6ImageSliderLookAndFeel::drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height,
                                                 float sliderPos, float, float, juce::Slider::SliderStyle style,
                                                 juce::Slider& slider)
{
    const juce::Rectangle<int> box (x, y, width, height);
    const auto slot = getSlot (box, style);
    g.setColour (juce::Colour (0xff212528));
    g.fillRoundedRectangle (slot, 4.0f);
    g.setColour (juce::Colour (0xff4b5155));
    g.drawRoundedRectangle (slot, 4.0f, 1.0f);

    if (!thumbImage.isValid())
        return;

    const auto cap =
        getCapArea (box, sliderPos, style, thumbImage.getWidth(), thumbImage.getHeight(), slider.getProperties());
    juce::Graphics::ScopedSaveState state (g);
    g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);

    if (style != juce::Slider::LinearVertical)
    {
        g.drawImage (thumbImage, cap, juce::RectanglePlacement::stretchToFit);
        return;
    }

    // Upright artwork of cap height x cap width around the centre, then a
    // quarter turn clockwise so that it covers the on-screen cap area.
    const auto centre = cap.getCentre();
    // Width and height are swapped on purpose: the 40 x 20 cap gives 20 x 40, the picture's own
    // proportions, so stretching does not distort it.
    const juce::Rectangle<float> upright (cap.getHeight(), cap.getWidth());
    const auto placed = upright.withCentre (centre);
    // Must come before drawImage, and must turn about the centre both rectangles share, or the cap
    // would land away from the slider's position.
    g.addTransform (juce::AffineTransform::rotation (juce::MathConstants<float>::halfPi, centre.x, centre.y));
    g.drawImage (thumbImage, placed, juce::RectanglePlacement::stretchToFit);
}
