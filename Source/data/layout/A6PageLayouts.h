#pragma once

#include "data/layout/LayoutRect.h"

#include <array>

// The fixed strips of the FILTERS, LFOs and ENVELOPES pages and the small
// rules they share, as pure geometry in the page content's coordinates.
namespace A6PageLayouts
{
// A user-presets button on its banner: 44 x 20, 4 pixels from the banner's
// right end, centred vertically.
LayoutRect sectionPresetsButton (LayoutRect banner);

// Three cells 14 apart; the third takes what the first two leave.
std::array<LayoutRect, 3> threeControlRow (LayoutRect row);

//==== FILTERS ================================================================
struct ToggleGroup
{
    LayoutRect label, button, led;
};

struct SelectorGroup
{
    LayoutRect label, box;
};

struct FilterToggleRow
{
    ToggleGroup feedback, bypass, bandPassInvert;
    SelectorGroup filter2Input, noiseExtSource;
};

FilterToggleRow filterToggleRow (LayoutRect row);

struct FilterModCell
{
    LayoutRect button, label, led;
};

struct FilterColumn
{
    LayoutRect banner, frequency, resonance, keyTrack, envelopeAmount;
    std::array<FilterModCell, 3> modCells;
};

// A missing frequency control takes no room; a missing resonance control
// gives the key-track control the row.
FilterColumn filterColumn (LayoutRect column, bool hasFrequency, bool hasResonance);

struct FiltersPage
{
    LayoutRect preFilterBanner; // empty without a generic banner to spare
    LayoutRect preFilterRow1, preFilterRow2; // three-control rows
    FilterToggleRow toggles;
    FilterColumn filter1, filter2;
    LayoutRect postFilterBanner;
    LayoutRect postFilterRow1, postFilterRow2;
};

FiltersPage filtersPage (LayoutRect& area, bool hasPreFilterBanner, bool hasFrequency1, bool hasResonance1,
                         bool hasFrequency2, bool hasResonance2);

//==== LFOs ===================================================================
struct LfoPage
{
    std::array<LayoutRect, 4> tabs;
    LayoutRect wavePanel, triggerBanner, triggerPanel, syncBanner, sampleHoldBanner, syncPanel, sampleHoldPanel;
};

LfoPage lfoPage (LayoutRect& area);

//==== ENVELOPES ==============================================================
struct EnvelopePage
{
    std::array<LayoutRect, 3> tabs;
    std::array<LayoutRect, 3> presetButtons;
    LayoutRect panel;
};

// The area keeps what is left under the panel, for the generic column.
EnvelopePage envelopePage (LayoutRect& area);
} // namespace A6PageLayouts
