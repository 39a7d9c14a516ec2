#pragma once

#include "data/layout/LayoutRect.h"

#include <juce_core/juce_core.h>

#include <array>

// The EFFECTS page as pure geometry in the page content's coordinates: the
// voice mix and analog distortion strips, the banners, the two routing
// screens, the selector row and the six-by-six digital-effect grid, whose
// rows and cells follow the selected effect's labels.
namespace A6EffectsPageLayout
{
inline constexpr int gridSize = 6;
using GridLabels = std::array<std::array<juce::String, gridSize>, gridSize>;

// A label that names no parameter: empty, "-" to "----", or OFF in any case.
bool isBlankCellLabel (const juce::String& label);
// A label that contains SEND, ignoring case and surrounding spaces.
bool isSendParameterName (const juce::String& label);
// The column of the n-th CONFIG label (0 the first) that is not blank and
// contains OUT, ignoring case; -1 when there is none.
int findConfigOutputColumn (const std::array<juce::String, gridSize>& configLabels, int n);
// The six effects that run two effects side by side and have two outputs.
bool isDualEffect (int effectIndex);
bool rowHasActiveParameters (const GridLabels& labels, size_t row);

struct KnobGroup
{
    LayoutRect caption, knob, slider, valueBox;
};

struct ButtonColumn
{
    LayoutRect caption, button, led;
};

struct CaptionedDropdown
{
    LayoutRect caption, dropdown;
};

struct OutputBlock
{
    LayoutRect caption, button;
    std::array<LayoutRect, 3> leds, labels;
};

struct Cell
{
    bool shown = false;
    LayoutRect name, knob, valueBox;
};

struct GridInput
{
    int selectedEffect = 0;
    // Row 0 is the CONFIG row: its labels trimmed and upper-cased; the
    // others as the catalogue gives them.
    GridLabels labels;
    // Rows whose labels are all blank collapse (the REMOVAL preference).
    bool removeUnusedRows = true;
    // Layout editing places blank cells too, so that they can be moved.
    bool layoutEdit = false;
};

struct Page
{
    LayoutRect voiceBanner;
    ButtonColumn voiceOutput, voiceMod;
    KnobGroup voiceLevel, voicePan;
    OutputBlock programOutput;

    LayoutRect distortionBanner;
    KnobGroup distortionSend, distortionOutput;
    CaptionedDropdown distortionType;
    ButtonColumn distortionMod;
    OutputBlock distortionRoute;

    LayoutRect digitalBanner, digitalPresetsButton, routingBanner;
    // One line for the Wedge preset's notice, on the digital banner.
    LayoutRect wedgeNotice;
    LayoutRect analogRouting, digitalRouting;
    CaptionedDropdown wedgePreset, category, effect;
    ButtonColumn digitalMod;

    std::array<LayoutRect, gridSize> rowLabels; // empty for a removed row
    std::array<std::array<Cell, gridSize>, gridSize> cells;
    LayoutRect configSendSlider, configOutputSlider;
};

// The area loses the strips above the grid (310 pixels at full size); the
// grid and the routing screens do not take from it.
Page layoutPage (LayoutRect& area, const GridInput& grid);
} // namespace A6EffectsPageLayout
