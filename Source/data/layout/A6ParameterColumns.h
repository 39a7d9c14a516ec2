#pragma once

#include "data/layout/LayoutRect.h"

#include <juce_core/juce_core.h>

#include <optional>
#include <vector>

// The page geometry that follows the parameter table: a generic column that
// stacks a page's controls under section banners, the oscillator columns in
// which section panels stand for groups of controls, and the content heights
// that follow from them. Pure: the controls are described by their table rows
// and preferred heights, and a layout returns a plan that the window applies.
namespace A6ParameterColumns
{
// One parameter control as the layout sees it; the index in the list is the
// control's position in the window's list of controls.
struct Row
{
    juce::String id;
    juce::String section;
    int page = 0;
    int kind = 0;
    int preferredHeight = 40;
};

using Rows = std::vector<Row>;

enum class Panel
{
    tuning,
    waves,
    envelopeToPitch,
};

// What a layout decided: banners (by their position among the window's
// generic banners), controls placed (they keep the visibility their page
// gives them) or hidden, and section panels, each with
// the page (1 or 2) whose oscillator it belongs to.
struct Plan
{
    struct Banner
    {
        int headerIndex = 0;
        juce::String title;
        LayoutRect bounds;
    };
    struct Control
    {
        size_t index = 0;
        LayoutRect bounds;
    };
    struct PanelPlacement
    {
        Panel panel = Panel::tuning;
        int page = 1;
        LayoutRect bounds;
    };

    std::vector<Banner> banners;
    std::vector<Control> placed;
    std::vector<size_t> hidden;
    std::vector<PanelPlacement> panels;
};

// The generic banners in use: the next one to place and how many the window
// has. A column asked for more places none of the extra banners.
struct HeaderCounter
{
    int next = 0;
    int available = 0;
};

std::optional<size_t> findRow (const Rows& rows, const juce::String& id);

// "osc2." on page 2, "osc1." on every other page; the envelope-to-pitch
// prefix likewise.
juce::String oscillatorPrefix (int page);
juce::String envelopeToPitchPrefix (int page);

bool isPerformanceArpeggiatorBridgeParameter (const Rows& rows, size_t index);
bool isEnvelopeParameterInSelectedTab (const Rows& rows, size_t index, int selectedEnvelopeTab);

bool isOscTuningSectionStart (const Rows& rows, size_t index, int page);
bool isOscWavesSectionStart (const Rows& rows, size_t index, int page);
bool isOscEnvPitchSectionStart (const Rows& rows, size_t index, int page);
std::optional<size_t> getOscWavesEndIndex (const Rows& rows, int page);
bool isCentsFinePairStart (const Rows& rows, size_t index, int page);
bool isOscWaveLevelPairStart (const Rows& rows, size_t index, int page);
bool isFiltersPairStart (const Rows& rows, size_t index, int page);
int getParameterRowGapAfter (const Rows& rows, size_t index, int page);

// The gap under a generic banner: none under a page's own tuning banner and
// the envelope-to-pitch banners, 6 otherwise.
int bannerGapAfter (const juce::String& title, int page);

void layoutParameterColumn (Plan& plan, const Rows& rows, LayoutRect area, int page, int selectedEnvelopeTab,
                            HeaderCounter& counter);
void layoutOscSectionHeader (Plan& plan, LayoutRect& area, int page, const juce::String& title, HeaderCounter& counter);
void layoutOscTopColumn (Plan& plan, const Rows& rows, LayoutRect column, int page, HeaderCounter& counter);
void layoutOscEnvPitchColumn (Plan& plan, const Rows& rows, LayoutRect column, int page, HeaderCounter& counter);
void layoutOscTuningSection (Plan& plan, const Rows& rows, LayoutRect& area, int page);
void layoutOscEnvPitchSection (Plan& plan, const Rows& rows, LayoutRect& area, int page);
void hideOscWavesBridgeControls (Plan& plan, const Rows& rows, int page);

// The OSCILLATORS page (both oscillators side by side): the columns go into
// the plan; the fixed sections come back here.
struct OscillatorsPagePlacement
{
    LayoutRect fmBanner, syncBanner, fmPanel, syncPanel, modulationBanner, modulationPanel;
};

OscillatorsPagePlacement layoutOscillatorsPage (Plan& plan, const Rows& rows, LayoutRect& area, HeaderCounter& counter);

//==== Content heights ========================================================
int getOscWavesSectionPreferredHeight (const Rows& rows, int page);
int getOscTopColumnPreferredHeight (const Rows& rows, int page);
int getOscEnvPitchColumnPreferredHeight (const Rows& rows, int page);
int getPagePreferredHeight (const Rows& rows, int page, int selectedEnvelopeTab);

// What each page takes without a height override (the sums of its strips).
int getDefaultPageContentHeight (const Rows& rows, int page, int selectedEnvelopeTab);

// The key of a page height override: "page" and the page tab, not the page.
juce::String pageHeightKey (int pageTab);
} // namespace A6ParameterColumns
