#pragma once

#include "data/params/A6Parameters.h"

#include <juce_core/juce_core.h>

#include <array>
#include <optional>
#include <string_view>

// The rules of the window's 33 ms pump that need no window: which received
// values move while a program change settles, how a received value becomes a
// control's raw value, the envelope curve a raw value stands for, how long a
// received value stays highlighted, and when the window-size line is due.
// Message thread only.
namespace A6PumpRules
{
//==== Envelope stage curves =============================================
// The raw value of each curve shape, LINEAR (0) to S-CURVE 2 (8).
inline constexpr std::array<int, 9> curveAnchors { 0, 457, 913, 1367, 1820, 2276, 2732, 3187, 3641 };
inline constexpr int envelopeCount = 3;
inline constexpr int envelopeStageCount = 7; // DELAY, ATTACK, DECAY 1, DECAY 2, SUSTAIN, RELEASE 1, RELEASE 2
using EnvelopeStageCurves = int[envelopeCount][envelopeStageCount];

// The curve 0..8 a raw value stands for: the nearest anchor, the lower one
// on a tie; the raw value is held to 0..4095 first.
int curveForRaw (int raw) noexcept;

// Which stages of an envelope a setting drives: the smoothing slope drives
// the DELAY stage, the shape every stage but SUSTAIN.
enum class CurveSetting
{
    none,
    smoothSlope,
    shape,
};
// The setting and the envelope (0..2) an id of ENV 1..3 names; none for any
// other id.
CurveSetting curveSettingForId (std::string_view id, int& envelope) noexcept;
// Writes `curve` into the stages `setting` drives; SUSTAIN is never written.
void writeCurve (EnvelopeStageCurves& curves, int envelope, CurveSetting setting, int curve) noexcept;

//==== Received values ===================================================
// The seven loop, smoothing and shape settings of ENV 1..3: the only values
// that move while a program change settles.
bool movesWhileSettling (std::string_view id) noexcept;

// Whether a received value is applied to its control this tick: only with
// "Follow incoming" on, and while held, only the settling exceptions.
bool shouldApplyReceivedValue (bool follow, bool held, std::string_view id) noexcept;

// The raw value a received value leaves on a control: held to the row's
// range, and an "on" for a latched button that is already on turns it off.
int rawForReceivedValue (const A6ParameterInfo& row, int currentRaw, int received) noexcept;

//==== Highlighting ======================================================
inline constexpr int highlightTickCount = 8;

// One control's highlight of received values. A highlight lasts eight ticks
// after the last value; the name colour changes, and the control repaints,
// only when the highlight starts or ends.
struct HighlightCounter
{
    int ticks = 0;
    bool shown = false;

    // One tick: `valueArrived` and `requested` (the input side's flag) start
    // or renew the highlight when `highlight` allows it. True when the shown
    // state changed this tick.
    bool tick (bool valueArrived, bool requested, bool highlight) noexcept;
};

//==== The window-size line ==============================================
// A burst of resizes gives one line, 500 ms after the last of them, and
// only for a size other than the last one logged.
class WindowSizeLog
{
public:
    static constexpr juce::uint32 quietMs = 500;

    // Called by every relayout; arms the line only while logging.
    void sizeChanged (int width, int height, juce::uint32 nowMs, bool logging) noexcept;
    // The pump's step: the line when it is due, else nothing. With logging
    // off an armed line is dropped.
    std::optional<juce::String> takeDueLine (juce::uint32 nowMs, bool logging);

    bool isArmed() const noexcept { return armed; }

private:
    bool armed = false;
    juce::uint32 dueMs = 0;
    int pendingWidth = 0, pendingHeight = 0;
    int loggedWidth = -1, loggedHeight = -1;
};

// A quiet period of `quietMs` has passed since `lastChangeMs` (millisecond
// counter, wrap-safe).
bool quietPeriodPassed (juce::uint32 nowMs, juce::uint32 lastChangeMs, juce::uint32 quietMs) noexcept;

//==== Overflow reports ==================================================
juce::String describeDiscardedInterfaceValues (int count);
juce::String describeDiscardedMonitorLines (int count);
juce::String describeDiscardedControllerEvents (int count);
} // namespace A6PumpRules
