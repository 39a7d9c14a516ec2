#pragma once

#include "data/envelope/A6EnvelopeGraphGeometry.h"
#include "data/envelope/A6LoopPlaybackTimeline.h"
#include "panels/SectionPanel.h"
#include "widgets/A6CustomRangeSlider.h"
#include "widgets/A6Widgets.h"
#include "widgets/EnvelopeCurveDisplay.h"
#include "widgets/SectionHeader.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <functional>
#include <optional>

// The envelope page: the shape of the shown envelope, the same envelope
// unrolled in time with its loop passes, and the panel that edits the three
// envelopes one at a time.

// The high-resolution millisecond clock the envelope playback reads. Both
// displays and the panel's TEST button read it through their `clock`
// member, so a test can put the playback on a simulated clock and call the
// displays' timerCallback itself.
using EnvelopePlaybackClock = std::function<double()>;

//==============================================================================
// The envelope's shape on an LCD: seven stages from left to right, each as
// wide as its share of the time, levels from -100 at the bottom line to +100
// at the top. On top of the curve: the loop range, the stage or boundary
// being dragged, the reverse path of a loop that does not run forward, and
// the playback point while TEST is held and after it is released. It takes
// no input; the envelope panel writes its members and repaints it.
class EnvelopeGraphDisplay : public juce::Component, public juce::Timer
{
public:
    using StageState = A6EnvelopeStageState;
    using GraphGeometry = A6EnvelopeGraph::GraphGeometry;

    EnvelopeGraphDisplay();
    ~EnvelopeGraphDisplay() override;

    std::array<StageState, a6EnvelopeStageCount> stageStates;
    juce::String title { "ENV 1 (PITCH)" };
    int highlightedStage = -1;    // stage whose time is dragged; -1 none
    int highlightedBoundary = -1; // boundary whose level is dragged; -1 none
    int playbackMode = 0;         // 0 idle, 1 gate held, 2 gate released
    double gatePosition = 0.0;    // units since the gate went on
    double releasePosition = 0.0; // units since the gate went off
    double lastTickMs = 0.0;      // the clock at the last tick or gate change
    float offsetLevel = 0.0f;     // -1..1
    bool invertPolarity = false;
    bool loopEnabled = false;
    int loopStart = -1;                       // first looped stage, 0..4
    int loopEnd = -1;                         // last looped stage, 1..5
    int loopCount = 1;                        // loop count item id
    int loopType = 1;                         // 1 FORWARD, 2 REVERSE, 3 ROCK N' ROLL
    double smoothTime = 1.0;                  // the loop's return time, units
    juce::Colour markerColour { 0xff050505 }; // boundary marker and playback point
    EnvelopePlaybackClock clock { [] { return juce::Time::getMillisecondCounterHiRes(); } };

    void paint (juce::Graphics& g) override;
    void timerCallback() override;

    // The geometry of the present size and members.
    GraphGeometry getGeometry() const;
    juce::Point<float> getPointBetweenBoundaries (const GraphGeometry& g, int fromBoundary, int toBoundary,
                                                  double time) const;
    std::optional<juce::Point<float>> getLoopGatePlaybackPoint (const GraphGeometry& g, double gate) const;
    // The playback point of the present mode, or none.
    std::optional<juce::Point<float>> getPlaybackPoint (const GraphGeometry& g) const;
    A6EnvelopeLoop getLoop() const;

private:
    void paintStages (juce::Graphics& g, const GraphGeometry& geometry, juce::Colour text) const;
    void paintReversePath (juce::Graphics& g, const GraphGeometry& geometry) const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EnvelopeGraphDisplay)
};

//==============================================================================
// The envelope unrolled in time as it plays while a key is held: the stages
// up to the loop end, the loop passes (shaded), then what follows the loop as
// far as fits, with the passes still to come or "CONTINUES" in its title. A
// playback point runs while TEST is held and after it is released. Without a
// loop it reads "LOOP PLAYBACK OFF".
class LoopPlaybackDisplay : public juce::Component, public juce::Timer
{
public:
    using Boundary = A6LoopTimeline::Boundary;
    using SegmentKind = A6LoopTimeline::SegmentKind;
    using TimelinePoint = A6LoopTimeline::TimelinePoint;
    using LoopBand = A6LoopTimeline::LoopBand;
    using Timeline = A6LoopTimeline::Timeline;

    LoopPlaybackDisplay();
    ~LoopPlaybackDisplay() override;

    std::array<EnvelopeGraphDisplay::StageState, a6EnvelopeStageCount> stageStates;
    float offsetLevel = 0.0f;
    bool invertPolarity = false;
    bool loopEnabled = false;
    int loopStart = -1;
    int loopEnd = -1;
    int loopCount = 1;
    int loopType = 1;
    double smoothTime = 1.0;
    int smoothCurve = 0;
    int playbackMode = 0;
    double gatePosition = 0.0;
    double releasePosition = 0.0;
    double lastTickMs = 0.0;
    juce::Colour markerColour { 0xff050505 };
    EnvelopePlaybackClock clock { [] { return juce::Time::getMillisecondCounterHiRes(); } };

    void paint (juce::Graphics& g) override;
    void timerCallback() override;

    // The timeline of the present members and width.
    Timeline makeTimeline() const;
    void addTravel (Timeline& timeline, const std::array<Boundary, a6EnvelopeBoundaryCount>& boundaries,
                    int fromBoundary, int toBoundary, SegmentKind kind) const;
    void addReturn (Timeline& timeline, float level, double smooth, EnvelopeCurveDisplay::Curve curve) const;
    double getLoopDurationForCount (const std::array<Boundary, a6EnvelopeBoundaryCount>& boundaries, int startBoundary,
                                    int endBoundary, int passes) const;

    // Whether the display shows a loop at all (else "LOOP PLAYBACK OFF").
    bool isLoopShown() const noexcept;
    A6LoopTimeline::Envelope getEnvelope() const;

    // Where the playback point is drawn, in component coordinates, or none.
    std::optional<juce::Point<float>> getPlaybackPoint() const;

private:
    struct Frame;
    Frame getFrame (double duration) const;
    void paintSegments (juce::Graphics& g, const Timeline& timeline, const Frame& frame, juce::Colour text) const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LoopPlaybackDisplay)
};

//==============================================================================
// The section panel of the envelopes page. It edits the three envelopes one
// at a time (the owner's ENV tab buttons call setSelectedEnvelopeTabIndex)
// and keeps the settings of all three, so that switching only reloads its
// widgets: the two displays with the MOD LEDs between them, the loop and
// polarity row, seven stage rows (time, level and curve of each stage) and
// the dynamics section. Every edit goes into the shown envelope's record
// first and is then reported through a callback, unless `updatingFromCode`
// is set (see SectionPanel.h); the owner writes received values into the
// records and widgets and calls the refresh operations.
class EnvelopePanel : public juce::Component, public SectionPanelLeds
{
public:
    static constexpr int envelopeCount = 3;
    static constexpr int stageCount = a6EnvelopeStageCount;
    static constexpr int dynamicsCount = 4;
    static constexpr int modCount = 3;

    // One stage: its title and loop LED, a time and a level (the DELAY row's
    // level slot holds the loop's smooth time, the R2 row's the offset), each
    // a knob with a linear twin and a value box, and its curve display.
    struct StageRow
    {
        juce::Label titleLabel;
        juce::ImageComponent loopLed;
        juce::Label timeLabel;
        A6CustomRangeSlider timeKnob;
        juce::Slider timeSlider;
        A6LcdLabel timeValueBox;
        juce::Label levelLabel;
        A6CustomRangeSlider levelKnob;
        juce::Slider levelSlider;
        A6LcdLabel levelValueBox;
        EnvelopeCurveDisplay curveDisplay;
        juce::Label curveLabel;
        bool hasTime = true;
        bool hasLevel = true;
        bool hasShape = true;
        bool zeroTimeAllowed = true; // the time knob reaches 0, "OFF"
        bool levelIsSmoothTime = false;
        bool levelIsOffset = false;
    };

    // One bipolar dynamics amount, -100..100.
    struct DynamicsControlGroup
    {
        juce::Label titleLabel;
        A6CustomRangeSlider knob;
        juce::Slider slider;
        A6LcdLabel valueBox;
        bool showSlider = true;
    };

    struct StageValues
    {
        double time = 0.0;  // the raw stage time as the time knob holds it, 0..4095
        double level = 0.0; // the level slot's value (the raw smooth time on DELAY)
        int curve = 0;      // EnvelopeCurveDisplay::Curve
    };

    // The stored settings of one envelope; combo boxes by item id.
    struct EnvelopeTabState
    {
        std::array<StageValues, stageCount> stages {};
        std::array<double, dynamicsCount> dynamicsValues {}; // KEY TRACK, LEVEL TRACK, VELOCITY MOD, RELEASE MOD
        int polarityId = 1;
        int loopStartId = 2;
        int loopEndId = 4;
        int loopCountId = 1;
        int loopTypeId = 1;
        int resetId = 1;
        int keyBaseId = 61;
        bool sustainPedal = false;
    };

    EnvelopePanel();
    ~EnvelopePanel() override;

    //==========================================================================
    // Outgoing events, all empty after construction.
    std::function<void()> onTriggerPopupRequested;
    std::function<void()> onRetriggerPopupRequested;
    std::function<void (int envelope, int modIndex)> onModLedClicked;
    std::function<void (int stage, double value)> onStageTimeChanged;  // raw time 0..4095
    std::function<void (int stage, double value)> onStageLevelChanged; // level, raw smooth time or offset
    std::function<void (int stage, EnvelopeCurveDisplay::Curve curve)> onStageCurveChanged;
    std::function<void (int stage)> onCurveStageTouched;
    std::function<void (int comboId)> onPolarityChanged;
    std::function<void (int comboId)> onLoopStartChanged;
    std::function<void (int comboId)> onLoopEndChanged;
    std::function<void (int comboId)> onLoopCountChanged;
    std::function<void (int comboId)> onLoopTypeChanged;
    std::function<void (int comboId)> onResetChanged;
    std::function<void (int comboId)> onKeyBaseChanged;
    std::function<void (bool on)> onSustainPedalChanged;
    std::function<void (int group, double value)> onDynamicsChanged;
    std::function<void()> onUserPresetsRequested;

    //==========================================================================
    EnvelopeGraphDisplay graphDisplay;
    LoopPlaybackDisplay loopPlaybackDisplay;
    juce::Label polarityLabel;
    juce::ComboBox polarityCombo;
    juce::TextButton triggerButton;
    juce::Label testLabel;
    juce::TextButton testButton;
    juce::TextButton retriggerButton;
    juce::Label loopStartLabel;
    juce::ComboBox loopStartCombo;
    juce::Label loopEndLabel;
    juce::ComboBox loopEndCombo;
    std::array<juce::TextButton, modCount> modButtons;
    std::array<juce::Label, modCount> modLabels;
    std::array<juce::ImageComponent, modCount> modLeds;
    juce::Label loopCountLabel;
    juce::ComboBox loopCountCombo;
    juce::Label loopTypeLabel;
    juce::ComboBox loopTypeCombo;
    SectionHeader dynamicsHeader { "DYNAMICS" };
    juce::TextButton userPresetsButton;
    juce::Label resetLabel;
    juce::ComboBox resetCombo;
    juce::Label keyBaseLabel;
    juce::ComboBox keyBaseCombo;
    juce::Label sustainPedalLabel;
    juce::TextButton sustainPedalButton;
    juce::ImageComponent sustainPedalLed;
    std::array<DynamicsControlGroup, dynamicsCount> dynamicsGroups;
    juce::Label loopLabel;
    // The LED images and default LED colour are SectionPanelLeds'.
    std::array<StageRow, stageCount> stageRows;
    std::array<EnvelopeTabState, envelopeCount> envelopeTabStates;
    bool envelopeModActive[envelopeCount][modCount] = {};
    int selectedEnvelopeTabIndex = 0;
    int envelopeTimeResponsiveness = 3; // 1 LINEAR, 2 LOGARITHMIC, 3 LOGARITHMIC+
    int armedCurveStage = -1;
    bool sustainPedalLedOn = false;
    bool updatingFromCode = false;

    //==========================================================================
    void resized() override;
    void layoutStageRow (juce::Rectangle<int> bounds, StageRow& row);
    void layoutDynamicsControlGroup (juce::Rectangle<int> bounds, DynamicsControlGroup& group);

    void configureStageRow (size_t index, const juce::String& title, bool hasTime, bool hasLevel, bool hasShape,
                            bool zeroTimeAllowed, double initialTime, double initialLevel);
    void configureDynamicsControlGroup (size_t index, const juce::String& title);
    void configureEnvelopeTimeSlider (juce::Slider& slider, double minimum, bool rotary);
    void configureEnvelopeTimeCustomRange (A6CustomRangeSlider& knob, bool zeroTimeAllowed);

    // The text of a stage time: "OFF", whole milliseconds below a second,
    // else seconds with two decimals.
    static juce::String formatTimeValue (double rawTime, bool zeroTimeAllowed);

    void updateValueLabels();
    void clearArmedCurveStage();
    void updateGraph();
    void updateLoopPlaybackDisplay();

    void setSelectedEnvelopeTabIndex (int index);
    void restoreEnvelopeTabState (int index);
    void updateLoopControlsAvailability();
    void updateLoopEndAvailability();
    void updateLoopStageLeds();
    void updateModLedImages();
    void setEnvelopeTimeResponsiveness (int mode);

    // The panel's LED refresh: MOD LEDs, the sustain pedal LED, loop LEDs.
    void refreshLeds() override;

    // Puts both displays and the TEST button on another clock (tests drive a
    // simulated one).
    void setPlaybackClock (EnvelopePlaybackClock clock);

    // A panel that is hidden or leaves its window ends any TEST playback, so
    // a release that never arrives cannot keep two timers repainting.
    void visibilityChanged() override;
    void parentHierarchyChanged() override;

private:
    EnvelopeTabState& shownRecord();
    void configureLabel (juce::Label& label, const juce::String& text);
    void configureCurveCaption (juce::Label& label, const juce::String& text);
    void buildInitialRecords();

    void handleStageTime (int stage, juce::Slider& moved);
    void handleStageLevel (int stage, juce::Slider& moved);
    void handleCurveClick (int stage);
    void handleCurveChange (int stage, EnvelopeCurveDisplay::Curve curve);
    void handleTimeDragStart (int stage);
    void handleLevelDragStart (int boundary);
    void handleDragEnd();
    void handleDynamics (int group, juce::Slider& moved);

    void handleModClick (int modIndex);
    void handlePolarityChange();
    void handleLoopStartChange();
    void handleLoopEndChange();
    void handleLoopCountChange();
    void handleLoopTypeChange();
    void handleResetChange();
    void handleKeyBaseChange();
    void handleSustainPedalClick();
    void handleTestButtonStateChange();
    void reportSelection (const juce::ComboBox& combo, const std::function<void (int)>& callback) const;
    void stopPlayback();

    void applyLevelRanges();
    void updateSmoothAvailability();
    void updatePolarityAvailability();
    void updateGraphTitle();
    void showSustainPedalLed();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EnvelopePanel)
};
