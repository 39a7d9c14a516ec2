#pragma once

#include <juce_core/juce_core.h>

#include <array>

// What the PERFORMANCE page sends for its menus, its curve pickers and the
// arpeggiator trigger level: the synth's interface values (0..4095) for a
// setting that has no parameter row. Pure rules; the window's callbacks only
// read their menus and hand the result to the send.
namespace A6PerformanceRules
{
// A menu of `itemCount` items spread evenly over 0..4095 by the 0-based
// selected index (-1 when none is selected counts as 0); halves round away
// from zero. Fewer than two items send 0.
int indexSpreadValue (int itemCount, int selectedIndex) noexcept;

// The two-item menus: the value depends only on whether item id 2 is chosen.
// KEYBOARD ASSIGN is the one inverted menu (LOWEST, id 2, sends 0).
inline int idTwoValue (int selectedId) noexcept { return selectedId == 2 ? 4095 : 0; }
inline int keyboardAssignValue (int selectedId) noexcept { return selectedId == 2 ? 0 : 4095; }

// OSC ENABLE and FILTER ENABLE: NONE, first, second, both as (id - 1) x 1024;
// any other id sends 0.
int targetValue (int selectedId) noexcept;

// STEP SIZE: the raw of row min(max(id - 1, 0), 50).
int stepSizeValue (int selectedId) noexcept;
// The id a rebuilt STEP SIZE menu selects: the remembered one while it is a
// step size, else QUARTER NOTE.
int stepSizeMenuIdAfterRebuild (int rememberedId) noexcept;

// The arpeggiator trigger LEVEL (-100..100) as sent, and its value text (the
// level to the nearest whole number).
int arpTriggerLevelValue (double level) noexcept;
juce::String arpTriggerLevelText (double level);

// The nine curves a curve picker steps through: the name shown and sent as
// the value text, and the raw value sent.
inline constexpr int curveCount = 9;
juce::String curveName (int index);
int curveValue (int index) noexcept;
// The curve a click moves to: the next one, S-CURVE 2 wrapping to LINEAR; an
// index outside the table counts as LINEAR.
int nextCurveIndex (int index) noexcept;
} // namespace A6PerformanceRules
