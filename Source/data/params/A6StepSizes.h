#pragma once

#include <array>
#include <string_view>

// The synth's LFO step sizes ("period sizes"): 51 musical lengths from a 32nd
// triplet to 124 bars, each with the raw value the synth uses for it. Row r
// (0..50) is step-size id r + 1 in the menus. One table for the LFO sync panel,
// the main window, the dump decoder and the value texts.
namespace A6StepSizes
{
inline constexpr int count = 51;
inline constexpr int quarterNoteId = 10;

const std::array<std::string_view, count>& labels();
const std::array<int, count>& rawValues();

// The raw value of a row; rows outside 0..50 are clamped.
int rawForRow (int row);

// The row whose raw value is nearest to raw, the lower row on a tie.
int nearestRowForRaw (int raw);
} // namespace A6StepSizes
