/*
 * Decision rules for incoming values, envelope curves, highlight timing and window-size logging,
 * with the texts that report discarded input. Time and switches arrive as arguments and no clock
 * is read here, so a result depends only on the arguments and, for the highlight counter and the
 * size log, on what earlier calls left in the object. The envelope rules share one id parser, and
 * the envelope and setting it leads to are what writeCurve takes.
 */
#include "data/midi/A6PumpRules.h"

#include "data/params/A6NearestValue.h"

namespace A6PumpRules
{
namespace
{
constexpr std::array<std::string_view, 7> settlingSettings { "loopstart", "loopend",     "loopcount", "looptype",
                                                             "smoothtime", "smoothslope", "shape" };

// The envelope 0..2 of an "env1." to "env3." id and the part after its
// first dot; -1 for any other id.
int envelopeOf (std::string_view id, std::string_view& setting) noexcept
{
    // The length test comes first so that id[3] and id[4] exist. "env2.shape" gives 1 and "shape";
    // on -1 setting is left untouched.
    if (id.size() < 5 || id.substr (0, 3) != "env" || id[4] != '.' || id[3] < '1' || id[3] > '3')
        return -1;
    setting = id.substr (5);
    return id[3] - '1';
}
} // namespace

int curveForRaw (int raw) noexcept
{
    return a6NearestValueIndex (curveAnchors, juce::jlimit (0, 4095, raw));
}

CurveSetting curveSettingForId (std::string_view id, int& envelope) noexcept
{
    std::string_view setting;
    // Set even when the result is none: "env2.loopend" yields envelope 1 and none, so callers must
    // test the returned setting.
    envelope = envelopeOf (id, setting);
    if (envelope < 0)
        return CurveSetting::none;
    if (setting == "smoothslope")
        return CurveSetting::smoothSlope;
    if (setting == "shape")
        return CurveSetting::shape;
    return CurveSetting::none;
}

void writeCurve (EnvelopeStageCurves& curves, int envelope, CurveSetting setting, int curve) noexcept
{
    if (envelope < 0 || envelope >= envelopeCount)
        return;
    // Smooth slope owns stage 0 and shape owns stages 1, 2, 3, 5 and 6. Stage 4 is written by
    // neither, and none changes nothing.
    if (setting == CurveSetting::smoothSlope)
        curves[envelope][0] = curve;
    else if (setting == CurveSetting::shape)
        for (const auto stage : { 1, 2, 3, 5, 6 })
            curves[envelope][stage] = curve;
}

bool movesWhileSettling (std::string_view id) noexcept
{
    std::string_view setting;
    if (envelopeOf (id, setting) < 0)
        return false;
    for (const auto name : settlingSettings)
        if (setting == name)
            return true;
    return false;
}

bool shouldApplyReceivedValue (bool follow, bool held, std::string_view id) noexcept
{
    // While the control is held, follow is ignored and only the settling envelope settings get
    // through.
    if (! held)
        return follow;
    return movesWhileSettling (id);
}

int rawForReceivedValue (const A6ParameterInfo& row, int currentRaw, int received) noexcept
{
    auto raw = clampA6ParameterRaw (row, received);
    // A latched button that is already on and receives its on value again switches off; from any
    // other current value the on value is kept. The comparison uses the clamped value.
    if (row.kind == (int) A6ParameterKind::latchedButton && raw == row.onRaw && currentRaw == row.onRaw)
        raw = row.offRaw;
    return raw;
}

bool HighlightCounter::tick (bool valueArrived, bool requested, bool highlight) noexcept
{
    // Turning highlight off only stops the count from being restarted; one already running still
    // finishes.
    if (highlight && (valueArrived || requested))
        ticks = highlightTickCount;

    // Read before the decrement, so the tick that starts the count is shown too, and a single
    // arrival shows for exactly highlightTickCount ticks. True is returned only when the state
    // flips.
    const auto show = ticks > 0;
    if (show)
        --ticks;
    const auto changed = show != shown;
    shown = show;
    return changed;
}

void WindowSizeLog::sizeChanged (int width, int height, juce::uint32 nowMs, bool logging) noexcept
{
    if (! logging)
        return;
    pendingWidth = width;
    pendingHeight = height;
    // Each further change pushes the due time back, so a continuous resize yields one line after
    // it stops. The sum may wrap around.
    dueMs = nowMs + quietMs;
    armed = true;
}

std::optional<juce::String> WindowSizeLog::takeDueLine (juce::uint32 nowMs, bool logging)
{
    if (! armed)
        return std::nullopt;
    if (! logging)
    {
        armed = false;
        return std::nullopt;
    }
    // The signed difference stays correct across the wrap: due at 5 and now 0xFFFFFFFE gives -7,
    // not yet due.
    if (static_cast<juce::int32> (nowMs - dueMs) < 0)
        return std::nullopt;

    armed = false;
    // A window resized and then returned to its last logged size produces no line.
    if (pendingWidth == loggedWidth && pendingHeight == loggedHeight)
        return std::nullopt;
    loggedWidth = pendingWidth;
    loggedHeight = pendingHeight;
    return "Window size: width=" + juce::String (loggedWidth) + " height=" + juce::String (loggedHeight) + ".\n";
}

bool quietPeriodPassed (juce::uint32 nowMs, juce::uint32 lastChangeMs, juce::uint32 quietMs) noexcept
{
    // Unsigned subtraction survives the counter's wrap: from 0xFFFFFFF0 to 0x10 is 32 ms.
    return nowMs - lastChangeMs >= quietMs;
}

juce::String describeDiscardedInterfaceValues (int count)
{
    return "MIDI input: discarded " + juce::String (count)
           + " queued A6 interface values because more than 256 were waiting.\n";
}

juce::String describeDiscardedMonitorLines (int count)
{
    return "MIDI monitor: discarded " + juce::String (count) + " lines because more than 200 arrived between two updates.\n";
}

juce::String describeDiscardedControllerEvents (int count)
{
    return "MIDI control: discarded " + juce::String (count)
           + " queued controller events because more than 128 were waiting.\n";
}
} // namespace A6PumpRules
