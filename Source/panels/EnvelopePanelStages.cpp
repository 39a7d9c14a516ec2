// EnvelopePanel: the stage rows, the dynamics groups and the display update.
#include "panels/EnvelopePanel.h"

#include "data/envelope/A6EnvelopeLoopRules.h"
#include "data/envelope/A6EnvelopeTimes.h"
#include "style/A6Palette.h"

#include <cmath>

namespace
{
constexpr float stageTitleFontHeight = 14.0f;
// Level steps of 0.01 match the two decimals the level and dynamics boxes show, so each step is
// visible.
constexpr double levelInterval = 0.01;
constexpr double offsetSnap = 5.0;
// Far below one level step of 0.01, so rounding noise in a clamped value does not count as a
// change.
constexpr double levelTolerance = 0.0001;

using Curve = EnvelopeCurveDisplay::Curve;

// The names the displays draw under the stages (not the row titles).
const char* const stageNames[EnvelopePanel::stageCount] = { "DELAY", "ATTACK", "D1", "D2", "SUSTAIN", "R1", "R2" };

// The graph boundary whose level a stage row's level knob sets.
int levelBoundaryOf (size_t stage)
{
    // For the rows that have one, the boundary is the stage index plus one, as in R1: stage 5
    // gives 6. DELAY, SUSTAIN and R2 fall through to -1, which configureStageRow takes as "no
    // boundary to highlight".
    switch (stage)
    {
        case 1:
            return 2;
        case 2:
            return 3;
        case 3:
            return 4;
        case 5:
            return 6;
        default:
            return -1;
    }
}
} // namespace

//==============================================================================
void EnvelopePanel::configureStageRow (size_t index, const juce::String& title, bool hasTime, bool hasLevel,
                                       bool hasShape, bool zeroTimeAllowed, double initialTime, double initialLevel)
{
    // The flags are kept in the row because the labels, the graph and the level ranges are later
    // worked out from them. levelIsSmoothTime is not set here but is read below, so it must
    // already hold its value when this runs.
    auto& row = stageRows[index];
    row.hasTime = hasTime;
    row.hasLevel = hasLevel;
    row.hasShape = hasShape;
    row.zeroTimeAllowed = zeroTimeAllowed;

    addAndMakeVisible (row.loopLed);
    row.loopLed.setImagePlacement (juce::RectanglePlacement::stretchToFit);
    row.loopLed.setImage (ledOffImage);

    for (auto* label : { &row.titleLabel, &row.timeLabel, &row.levelLabel })
        addAndMakeVisible (label);
    configureLabel (row.titleLabel, title);
    configureLabel (row.timeLabel, "TIME");
    configureLabel (row.levelLabel, "LEVEL");
    row.titleLabel.setJustificationType (juce::Justification::centredLeft);
    SectionPanelStyle::setBoldFont (row.titleLabel, stageTitleFontHeight);

    for (auto* slider :
         std::initializer_list<juce::Slider*> { &row.timeKnob, &row.timeSlider, &row.levelKnob, &row.levelSlider })
        addAndMakeVisible (slider);

    // A stage that may take no time at all starts at 0, the others at 1.
    // setEnvelopeTimeResponsiveness uses the same two minimums when it reshapes the knobs, so the
    // two places must agree.
    const auto minimum = zeroTimeAllowed ? 0.0 : 1.0;
    configureEnvelopeTimeSlider (row.timeKnob, minimum, true);
    configureEnvelopeTimeSlider (row.timeSlider, minimum, false);
    SectionPanelStyle::configureSlider (row.levelKnob, juce::Slider::RotaryHorizontalVerticalDrag, -100.0, 100.0,
                                        levelInterval);
    SectionPanelStyle::configureSlider (row.levelSlider, juce::Slider::LinearHorizontal, -100.0, 100.0, levelInterval);

    row.timeKnob.configureCustomRange (title + " TIME", &row.timeSlider);
    configureEnvelopeTimeCustomRange (row.timeKnob, zeroTimeAllowed);
    row.levelKnob.configureCustomRange (title + " LEVEL", &row.levelSlider);

    // The starting values are set silently and reach only the controls. The envelope records are
    // not written here.
    row.timeKnob.setValue (initialTime, juce::dontSendNotification);
    row.timeSlider.setValue (initialTime, juce::dontSendNotification);
    row.levelKnob.setValue (initialLevel, juce::dontSendNotification);
    row.levelSlider.setValue (initialLevel, juce::dontSendNotification);

    addAndMakeVisible (row.timeValueBox);
    addAndMakeVisible (row.levelValueBox);
    addAndMakeVisible (row.curveDisplay);
    setA6ValueBoxLabelColours (row.timeValueBox, true);
    setA6ValueBoxLabelColours (row.levelValueBox, true);

    // addAndMakeVisible has shown every widget above, so the parts this row lacks can only be
    // hidden after it.
    for (auto* widget :
         std::initializer_list<juce::Component*> { &row.timeLabel, &row.timeKnob, &row.timeSlider, &row.timeValueBox })
        widget->setVisible (hasTime);
    for (auto* widget : std::initializer_list<juce::Component*> { &row.levelLabel, &row.levelKnob, &row.levelSlider,
                                                                  &row.levelValueBox })
        widget->setVisible (hasLevel);
    // The smooth time row needs its curve display even without a shape of its own, because that
    // curve is used for the loop's smoothing.
    const auto shaped = hasShape || row.levelIsSmoothTime;
    row.curveDisplay.setVisible (shaped);
    row.curveDisplay.setClickable (shaped);
    row.curveDisplay.setInterceptsMouseClicks (shaped, false);

    // The callbacks capture the stage number and look the row up when they run. Knob and slider
    // share one handler, which tells them apart by the reference it is given.
    const auto stage = (int) index;
    row.timeKnob.onValueChange = [this, stage] { handleStageTime (stage, stageRows[(size_t) stage].timeKnob); };
    row.timeSlider.onValueChange = [this, stage] { handleStageTime (stage, stageRows[(size_t) stage].timeSlider); };
    row.levelKnob.onValueChange = [this, stage] { handleStageLevel (stage, stageRows[(size_t) stage].levelKnob); };
    row.levelSlider.onValueChange = [this, stage] { handleStageLevel (stage, stageRows[(size_t) stage].levelSlider); };
    row.curveDisplay.onClick = [this, stage] { handleCurveClick (stage); };
    row.curveDisplay.onCurveChanged = [this, stage] (Curve curve) { handleCurveChange (stage, curve); };

    if (hasTime)
    {
        for (auto* slider : std::initializer_list<juce::Slider*> { &row.timeKnob, &row.timeSlider })
        {
            slider->onDragStart = [this, stage] { handleTimeDragStart (stage); };
            slider->onDragEnd = [this] { handleDragEnd(); };
        }
    }
    // Only a level that sits on a graph boundary gets drag highlighting. An offset or smooth time
    // knob has no boundary, so dragging it lights nothing.
    if (const auto boundary = levelBoundaryOf (index); boundary >= 0 && hasLevel)
    {
        for (auto* slider : std::initializer_list<juce::Slider*> { &row.levelKnob, &row.levelSlider })
        {
            slider->onDragStart = [this, boundary] { handleLevelDragStart (boundary); };
            slider->onDragEnd = [this] { handleDragEnd(); };
        }
    }
}

void EnvelopePanel::configureDynamicsControlGroup (size_t index, const juce::String& title)
{
    // Dynamics controls are bipolar and start at zero. They get no drag callbacks, since they
    // correspond to no stage or boundary that the graph could highlight.
    auto& group = dynamicsGroups[index];
    for (auto* widget :
         std::initializer_list<juce::Component*> { &group.titleLabel, &group.knob, &group.slider, &group.valueBox })
        addAndMakeVisible (widget);
    setA6ValueBoxLabelColours (group.valueBox, true);
    configureLabel (group.titleLabel, title);

    SectionPanelStyle::configureSlider (group.knob, juce::Slider::RotaryHorizontalVerticalDrag, -100.0, 100.0,
                                        levelInterval);
    SectionPanelStyle::configureSlider (group.slider, juce::Slider::LinearHorizontal, -100.0, 100.0, levelInterval);
    group.knob.configureCustomRange (title, &group.slider);
    group.knob.setValue (0.0, juce::dontSendNotification);
    group.slider.setValue (0.0, juce::dontSendNotification);

    const auto g = (int) index;
    group.knob.onValueChange = [this, g] { handleDynamics (g, dynamicsGroups[(size_t) g].knob); };
    group.slider.onValueChange = [this, g] { handleDynamics (g, dynamicsGroups[(size_t) g].slider); };
}

void EnvelopePanel::configureEnvelopeTimeSlider (juce::Slider& slider, double minimum, bool rotary)
{
    // An interval of 0.0 leaves the slider continuous, so times are not rounded to steps here.
    // This also runs again on live controls when the responsiveness changes, so it must stay
    // repeatable; the caller restores the value afterwards.
    SectionPanelStyle::configureSlider (
        slider, rotary ? juce::Slider::RotaryHorizontalVerticalDrag : juce::Slider::LinearHorizontal, minimum, 4095.0,
        0.0);
    // The skew depends on the minimum as well as the responsiveness, so knob and slider must be
    // given the same minimum to travel alike. The false asks for a skew from the low end, not one
    // symmetric about the middle.
    slider.setSkewFactor (A6EnvelopeTimes::responsivenessSkew (envelopeTimeResponsiveness, minimum), false);
}

// The custom-range popup of a time knob works in seconds; the knob keeps raw
// times.
void EnvelopePanel::configureEnvelopeTimeCustomRange (A6CustomRangeSlider& knob, bool zeroTimeAllowed)
{
    // The flag is captured by value because the knob keeps these functions after this call
    // returns. Both directions must use the same flag, or a bound typed in seconds would not
    // convert back to the same time.
    knob.valueToDisplay = [zeroTimeAllowed] (double value)
    { return A6EnvelopeTimes::knobValueToSeconds (value, zeroTimeAllowed); };
    knob.displayToValue = [zeroTimeAllowed] (double seconds)
    { return A6EnvelopeTimes::secondsToKnobValue (seconds, zeroTimeAllowed); };
    knob.displayDecimals = 3;
    knob.displayUnit = "SECONDS";
}

juce::String EnvelopePanel::formatTimeValue (double rawTime, bool zeroTimeAllowed)
{
    return A6EnvelopeTimes::formatKnobValue (rawTime, zeroTimeAllowed);
}

void EnvelopePanel::updateValueLabels()
{
    // The texts are read from the knobs, not from the sliders or the record, so a caller has to
    // bring the knobs up to date first.
    for (auto& row : stageRows)
    {
        if (row.hasTime)
        {
            const auto time = row.timeKnob.getValue();
            // A time at or under the zero threshold counts as switched off, and its box takes the
            // inactive colours. Rows that cannot be zero always stay active.
            const auto active = ! (row.zeroTimeAllowed && time <= A6EnvelopeTimes::zeroThreshold);
            row.timeValueBox.setText (formatTimeValue (time, row.zeroTimeAllowed), juce::dontSendNotification);
            setA6ValueBoxLabelColours (row.timeValueBox, active);
        }
        // The smooth time is tested first because its level knob holds a time. Taken as a level,
        // it would be printed as a plain number with two decimals.
        if (row.levelIsSmoothTime)
            row.levelValueBox.setText (formatTimeValue (row.levelKnob.getValue(), false), juce::dontSendNotification);
        else if (row.hasLevel || row.levelIsOffset)
            row.levelValueBox.setText (juce::String (row.levelKnob.getValue(), 2), juce::dontSendNotification);
    }
    for (auto& group : dynamicsGroups)
        group.valueBox.setText (juce::String (group.knob.getValue(), 2), juce::dontSendNotification);
}

void EnvelopePanel::clearArmedCurveStage()
{
    // -1 means that no stage is armed. Returning here spares the displays on every drag step after
    // the first, since the edit handlers call this each time.
    if (armedCurveStage < 0)
        return;
    armedCurveStage = -1;
    for (auto& row : stageRows)
        row.curveDisplay.setHighlighted (false);
}

//==============================================================================
void EnvelopePanel::handleStageTime (int stage, juce::Slider& moved)
{
    // Changes made while the panel rewrites its controls stop here, so they are neither stored nor
    // reported as user edits.
    if (updatingFromCode)
        return;
    clearArmedCurveStage();
    // The flag stays set until the method returns, which includes the owner's callback. If the
    // owner writes to the panel from there, the handlers ignore it instead of answering again.
    const PanelUpdatingScope scope (updatingFromCode);

    auto& row = stageRows[(size_t) stage];
    // The twin is whichever of the pair was not moved. The cast gives both branches the common
    // type juce::Slider&.
    auto& twin = &moved == &row.timeKnob ? static_cast<juce::Slider&> (row.timeSlider) : row.timeKnob;
    twin.setValue (moved.getValue(), juce::dontSendNotification);
    // The knob is read even when the slider was moved, so the record, the label and the owner all
    // get the value the knob accepted.
    shownRecord().stages[(size_t) stage].time = row.timeKnob.getValue();

    updateValueLabels();
    updateGraph();
    // The record keeps the knob value while the owner gets the raw time. The call comes last, when
    // record, labels and graph already agree.
    if (onStageTimeChanged)
        onStageTimeChanged (stage, A6EnvelopeTimes::knobValueToRaw (row.timeKnob.getValue(), row.zeroTimeAllowed));
}

void EnvelopePanel::handleStageLevel (int stage, juce::Slider& moved)
{
    if (updatingFromCode)
        return;
    clearArmedCurveStage();
    const PanelUpdatingScope scope (updatingFromCode);

    auto& row = stageRows[(size_t) stage];
    auto value = moved.getValue();
    // The offset snaps to zero within five either side.
    if (row.levelIsOffset && std::abs (value) <= offsetSnap)
    {
        // For example 3.7 and -5.0 become 0, while 5.01 stays. The moved control is set too, or it
        // would rest at 3.7 while its twin shows 0.
        value = 0.0;
        moved.setValue (0.0, juce::dontSendNotification);
    }
    auto& twin = &moved == &row.levelKnob ? static_cast<juce::Slider&> (row.levelSlider) : row.levelKnob;
    twin.setValue (value, juce::dontSendNotification);
    shownRecord().stages[(size_t) stage].level = value;

    updateValueLabels();
    updateGraph();
    // The level knob of the smooth time row carries a time, so it goes out converted to raw.
    // Levels and the offset go out as shown, from -100 to 100.
    if (onStageLevelChanged)
        onStageLevelChanged (stage,
                             row.levelIsSmoothTime ? (double) A6EnvelopeTimes::knobValueToRaw (value, false) : value);
}

// The first click on a curve display arms it (and asks the owner to send the
// stage's time again); further clicks on the armed display cycle its curve.
void EnvelopePanel::handleCurveClick (int stage)
{
    auto& display = stageRows[(size_t) stage].curveDisplay;
    if (armedCurveStage == stage)
    {
        // The remainder wraps the last curve back to curve 0.
        const auto next = (Curve) (((int) display.getCurve() + 1) % EnvelopeCurveDisplay::curveCount);
        // The new curve travels through the display's own callback, which configureStageRow tied
        // to handleCurveChange. That is where the record, the graph and the owner learn of it.
        display.setCurve (next);
        if (display.onCurveChanged)
            display.onCurveChanged (next);
        return;
    }

    // Arming leaves the curve as it is. The loop below lights this display and puts out the
    // others, so at most one is highlighted.
    armedCurveStage = stage;
    for (size_t i = 0; i < stageRows.size(); ++i)
        stageRows[i].curveDisplay.setHighlighted ((int) i == stage);
    if (! updatingFromCode && onCurveStageTouched)
        onCurveStageTouched (stage);
}

void EnvelopePanel::handleCurveChange (int stage, Curve curve)
{
    // The record and the graph follow even during an update from code; only the reports to the
    // owner are held back. The curve is reported before the touch, so the owner knows the new
    // curve when it is asked to send the time again.
    shownRecord().stages[(size_t) stage].curve = (int) curve;
    updateGraph();
    if (! updatingFromCode && onStageCurveChanged)
        onStageCurveChanged (stage, curve);
    if (! updatingFromCode && onCurveStageTouched)
        onCurveStageTouched (stage);
}

void EnvelopePanel::handleTimeDragStart (int stage)
{
    // A stage and a boundary are never highlighted together: each drag start sets one and clears
    // the other to -1.
    graphDisplay.highlightedStage = stage;
    graphDisplay.highlightedBoundary = -1;
    graphDisplay.repaint();
}

void EnvelopePanel::handleLevelDragStart (int boundary)
{
    graphDisplay.highlightedStage = -1;
    graphDisplay.highlightedBoundary = boundary;
    graphDisplay.repaint();
}

void EnvelopePanel::handleDragEnd()
{
    // Time and level drags both end here. A tab change may already have cleared the highlight in
    // mid-drag, and then there is nothing to repaint.
    if (graphDisplay.highlightedStage < 0 && graphDisplay.highlightedBoundary < 0)
        return;
    graphDisplay.highlightedStage = -1;
    graphDisplay.highlightedBoundary = -1;
    graphDisplay.repaint();
}

// Dynamics edits neither redraw the graph nor disarm the curve stage.
void EnvelopePanel::handleDynamics (int group, juce::Slider& moved)
{
    if (updatingFromCode)
        return;
    const PanelUpdatingScope scope (updatingFromCode);

    auto& controls = dynamicsGroups[(size_t) group];
    auto& twin = &moved == &controls.knob ? static_cast<juce::Slider&> (controls.slider) : controls.knob;
    twin.setValue (moved.getValue(), juce::dontSendNotification);
    shownRecord().dynamicsValues[(size_t) group] = controls.knob.getValue();

    updateValueLabels();
    if (onDynamicsChanged)
        onDynamicsChanged (group, controls.knob.getValue());
}

//==============================================================================
void EnvelopePanel::updateGraph()
{
    // This must come first, because it may move the level knobs that are read below. On ENV 3, for
    // instance, a knob at -20 becomes 0 before the graph sees it.
    applyLevelRanges();

    std::array<EnvelopeGraphDisplay::StageState, stageCount> states;
    for (size_t i = 0; i < stageRows.size(); ++i)
    {
        const auto& row = stageRows[i];
        auto& state = states[i];
        state.name = stageNames[i];
        state.time =
            row.hasTime ? A6EnvelopeTimes::knobValueToUnits (row.timeKnob.getValue(), row.zeroTimeAllowed) : 0.0;
        // Without hasLevel the state gets 0, so that an offset or a smooth time held in a level
        // knob is not drawn as a stage level.
        state.level = row.hasLevel ? row.levelKnob.getValue() : 0.0;
        state.curve = row.curveDisplay.getCurve();
        state.hasLevel = row.hasLevel;
    }

    // The offset comes from the R2 row's level knob, scaled from percent to a fraction: 50 gives
    // 0.5.
    const auto offset = [this]
    { return juce::jlimit (-1.0f, 1.0f, (float) (stageRows[6].levelKnob.getValue() / 100.0)); };
    // Item 2 is the negative polarity. The combo is read rather than the record, so ENV 3, whose
    // combo is held at item 1, is never inverted.
    const auto negative = [this] { return polarityCombo.getSelectedId() == 2; };
    const auto handOver = [&] (auto& display)
    {
        display.stageStates = states;
        display.repaint();
        if (const auto o = offset(); std::abs (display.offsetLevel - o) >= 0.0001f)
        {
            display.offsetLevel = o;
            display.repaint();
        }
        if (const auto n = negative(); n != display.invertPolarity)
        {
            display.invertPolarity = n;
            display.repaint();
        }
    };
    handOver (graphDisplay);
    handOver (loopPlaybackDisplay);

    // A curve display falls when its stage ends below where it starts, after
    // the polarity.
    const auto sign = negative() ? -1.0 : 1.0;
    const auto level = [this, sign] (size_t row) { return stageRows[row].levelKnob.getValue() * sign; };
    stageRows[0].curveDisplay.setRising (true);
    stageRows[1].curveDisplay.setRising (level (1) >= 0.0);
    stageRows[2].curveDisplay.setRising (level (2) >= level (1));
    stageRows[3].curveDisplay.setRising (level (3) >= level (2));
    // SUSTAIN sets no level of its own, so R1 starts from the D2 level in row 3. R2 then runs from
    // the R1 level to zero, which makes it rise when R1 is at or below zero.
    stageRows[5].curveDisplay.setRising (level (5) >= level (3));
    stageRows[6].curveDisplay.setRising (level (5) <= 0.0);

    updateLoopPlaybackDisplay();
}

// The level knobs run from m to 100: -100 for the offset, 0 for ATTACK and on
// ENV 3 (whose levels are unipolar), -100 otherwise. m..100 is the knob's
// normal range, written only when m changes, so that a custom range the user
// set on a level knob survives the edits that run this on every drag step.
void EnvelopePanel::applyLevelRanges()
{
    bool changed = false;
    for (size_t r = 0; r < stageRows.size(); ++r)
    {
        auto& row = stageRows[r];
        // The smooth time knob has a time range, which a range up to 100 would destroy.
        if (! (row.hasLevel || row.levelIsOffset) || row.levelIsSmoothTime)
            continue;

        double minimum = -100.0;
        if (! row.levelIsOffset && (r == 1 || selectedEnvelopeTabIndex == 2))
            minimum = 0.0;

        auto& knob = row.levelKnob;
        // The value is read before the range is rewritten, so the clamp below starts from what the
        // knob held.
        const auto before = knob.getValue();
        const auto normal = knob.getNormalBounds();
        if (! normal.has_value() || normal->getStart() != minimum || normal->getEnd() != 100.0)
        {
            const auto spanning = [minimum] (std::optional<juce::NormalisableRange<double>> range)
            {
                // The existing range is copied and only its ends and interval are replaced, which
                // keeps its other properties, such as the skew. The default serves a knob that has
                // no range yet.
                auto span = range.value_or (juce::NormalisableRange<double> (-100.0, 100.0, levelInterval));
                span.start = minimum;
                span.end = 100.0;
                span.interval = levelInterval;
                return span;
            };
            knob.normalRange = spanning (knob.normalRange);
            knob.linkedNormalRange = spanning (knob.linkedNormalRange);
            // A custom range keeps what lies inside the new normal range.
            const auto inside = [minimum] (std::optional<double> bound) -> std::optional<double>
            {
                // A bound on or beyond a limit restricts nothing and is dropped. When the minimum
                // goes from -100 to 0, a custom range of -50 to 60 keeps only its maximum of 60.
                if (! bound.has_value() || *bound <= minimum || *bound >= 100.0)
                    return std::nullopt;
                return bound;
            };
            knob.customMinimum = inside (knob.customMinimum);
            knob.customMaximum = inside (knob.customMaximum);
            // Bounds that meet or cross leave no usable range, so both are given up together.
            if (knob.customMinimum && knob.customMaximum && *knob.customMaximum <= *knob.customMinimum)
            {
                knob.customMinimum.reset();
                knob.customMaximum.reset();
            }
            knob.applyResolvedRange (false, false);
            knob.storeCurrentContextState();
        }

        // The clamp uses the knob's current limits, which may be a custom range narrower than the
        // normal one. The result goes only to the controls, not to the record: during a tab change
        // the knobs still hold the previous envelope's levels, and storing those would overwrite
        // the new envelope's.
        const auto clamped = juce::jlimit (knob.getMinimum(), knob.getMaximum(), before);
        if (std::abs (clamped - before) > levelTolerance
            || std::abs (row.levelSlider.getValue() - clamped) > levelTolerance)
            changed = true;
        knob.setValue (clamped, juce::dontSendNotification);
        row.levelSlider.setValue (clamped, juce::dontSendNotification);
    }
    if (changed)
        updateValueLabels();
}

void EnvelopePanel::updateLoopPlaybackDisplay()
{
    auto loop = A6EnvelopeLoopRules::loopForItems (loopStartCombo.getSelectedId(), loopEndCombo.getSelectedId(),
                                                   loopCountCombo.getSelectedId(), loopTypeCombo.getSelectedId());
    const auto& delay = stageRows[0];
    // The DELAY row's level knob holds the loop's smooth time. It is kept at one unit or more, so
    // the displays never receive a zero length.
    loop.smoothTime = juce::jmax (1.0, A6EnvelopeTimes::knobValueToUnits (delay.levelKnob.getValue(), false));
    loop.smoothCurve = (int) delay.curveDisplay.getCurve();

    // Only a real difference leads to a store and a repaint, so this can be called on every drag
    // step. The smooth time is compared with a tolerance because it is a converted floating-point
    // value.
    const auto differs = [&loop] (const auto& display)
    {
        return display.loopEnabled != loop.enabled || display.loopStart != loop.start || display.loopEnd != loop.end
               || display.loopCount != loop.count || display.loopType != loop.type
               || std::abs (display.smoothTime - loop.smoothTime) >= 0.0001;
    };
    const auto store = [&loop] (auto& display)
    {
        display.loopEnabled = loop.enabled;
        display.loopStart = loop.start;
        display.loopEnd = loop.end;
        display.loopCount = loop.count;
        display.loopType = loop.type;
        display.smoothTime = loop.smoothTime;
        display.repaint();
    };

    if (differs (graphDisplay))
        store (graphDisplay);
    // The smooth curve is compared and stored for this display alone. Setting it after store is in
    // time, because repaint only marks the component and the painting happens later.
    if (differs (loopPlaybackDisplay) || loopPlaybackDisplay.smoothCurve != loop.smoothCurve)
    {
        store (loopPlaybackDisplay);
        loopPlaybackDisplay.smoothCurve = loop.smoothCurve;
    }
}
