#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

// The trigger panel's preview: on an LCD screen, an example curve typical of
// the chosen modulation source, the trigger level as a dashed line (two, at
// plus and minus the level, for the absolute types) and a marker wherever the
// curve would fire a trigger of the chosen type. A caption names the source,
// the type and the number of triggers. The curve is illustrative, drawn from
// built-in shapes. The owner writes the members and repaints; the display has
// no input and no timer.
class LfoTriggerDisplay : public juce::Component
{
public:
    LfoTriggerDisplay();
    ~LfoTriggerDisplay() override;

    int triggerTypeCode = 0; // 0 POS, 1 NEG, 2 BI, 3 ABS POS, 4 ABS NEG, 5 ABS BI
    int sourceKind = 4;      // which example curve (kinds outside the list draw as 5)
    juce::String sourceName { "VOX KEY NUMBER" };
    double triggerLevel = 50.0; // percent, -100..100

    // One detected trigger: where the curve sample that fired is drawn.
    struct TriggerPoint
    {
        float x;
        float y;
        bool rising;
    };

    void paint (juce::Graphics& g) override;

    // What one paint draws at the present size, for checking without pixels.
    std::vector<TriggerPoint> findTriggerPoints() const;
    juce::Path makeCurvePath() const;
    juce::String getCaptionText() const;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LfoTriggerDisplay)
};
