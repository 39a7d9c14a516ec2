#include "data/layout/A6PerformancePageLayout.h"

#include "data/layout/A6PageLayouts.h"
#include "data/layout/LayoutCuts.h"

#include <algorithm>

namespace A6PerformancePageLayout
{
using namespace LayoutCuts;

namespace
{
AmountCell amountCell (LayoutRect c, int knobColumn, int captionWidth, int valueWidth, bool wide)
{
    const auto g = c.width;
    const auto k = std::min (g, knobColumn);
    AmountCell a;
    a.knob = { c.x + (k - 38) / 2, c.y + (c.height - 38) / 2 - 6, 38, 38 };
    a.caption = { a.knob.x - (captionWidth - 38) / 2, c.y + (c.height - 38) / 2 + 30, captionWidth, 20 };
    const auto v = std::min (g - k, valueWidth);
    a.valueBox = { c.x + g - v - (valueWidth - v) / 2, c.y + (c.height - 28) / 2, valueWidth, 28 };
    if (wide)
    {
        const auto s = g - k - v;
        // 34 high (not 38): it ends where the caption begins.
        a.slider = { c.x + k, c.y + (c.height - 38) / 2 - 4, s - std::min (s, 8), 34 };
        a.sliderShown = true;
    }
    return a;
}

// The first cell of a row starts at the page's edge: its caption, centred
// under the knob, would begin left of the page.
void keepCaptionInRow (AmountCell& cell, int rowX)
{
    cell.caption.x = std::max (cell.caption.x, rowX);
}

// A caption over a control of at most controlHeight.
template <typename Cell>
Cell captionOver (LayoutRect c, int controlHeight)
{
    const auto caption = takeTop (c, 18);
    skipTop (c, 3);
    return { caption, takeTop (c, controlHeight) };
}

// Splits a body into two rows 8 apart; for 124 both are 58 high.
struct Rows
{
    LayoutRect upper, lower;
};

Rows bodyRows (LayoutRect body)
{
    Rows r;
    r.upper = takeTop (body, std::min (body.height, (body.height - 8) / 2));
    skipTop (body, 8);
    r.lower = body;
    return r;
}

// Cuts cells from the left of a row: each at most its nominal width.
class RowCutter
{
public:
    explicit RowCutter (LayoutRect r)
        : row (r)
    {
    }

    LayoutRect next (int width, int gapBefore = 0)
    {
        skipLeft (row, gapBefore);
        return takeLeft (row, width);
    }

private:
    LayoutRect row;
};
} // namespace

AmountCell wideAmountCell (LayoutRect cell)
{
    return amountCell (cell, 50, 86, 74, true);
}

AmountCell narrowAmountCell (LayoutRect cell, int captionWidth)
{
    return amountCell (cell, 44, captionWidth, 56, false);
}

SelectorCell selectorCell (LayoutRect cell)
{
    return captionOver<SelectorCell> (cell, 30);
}

CurveCell curveCell (LayoutRect cell)
{
    return captionOver<CurveCell> (cell, 34);
}

SwitchCell switchCell (LayoutRect c)
{
    const auto g = c.width;
    const auto t = std::min (28, c.height);
    SwitchCell s;
    s.button = { c.x + (g - 24) / 2, c.y + (t - 24) / 2, 24, 24 };
    const auto captionWidth = std::min (g, std::max (g, 66) - 22);
    const auto captionHeight = std::min (19, c.height - t);
    s.caption = { c.x, c.y + t, captionWidth, captionHeight };
    const auto r = g - captionWidth;
    const auto gap = std::min (4, r);
    const auto q = std::min (18, r - gap);
    s.led = { c.x + captionWidth + gap - (18 - q) / 2, c.y + t + (captionHeight - 18) / 2, 18, 18 };
    return s;
}

Page layoutPage (LayoutRect& area)
{
    using A6PageLayouts::sectionPresetsButton;
    Page p;
    const auto width = area.width;

    // Clock and keyboard.
    {
        auto band = takeTop (area, 158);
        const auto banners = splitWithGap (takeTop (band, 28), 16);
        p.clockBanner = banners.left;
        p.keyboardBanner = banners.right;
        skipTop (band, 6);
        const auto columns = splitWithGap (takeTop (band, 124), 16);

        const auto clock = bodyRows (columns.left);
        p.tempo = wideAmountCell (RowCutter (clock.upper).next (std::min (columns.left.width, 260)));
        keepCaptionInRow (p.tempo, columns.left.x);
        RowCutter clockLower (clock.lower);
        p.clockStart = selectorCell (clockLower.next (112));
        p.clockModVox = selectorCell (clockLower.next (118, 8));
        p.clockMod = switchCell (clockLower.next (74, 8));

        const auto k = columns.right.width;
        const auto detuneWidth = std::min (k, std::min (240, k < 303 ? 176 : k - 126));
        const auto keyboard = bodyRows (columns.right);
        RowCutter keyboardUpper (keyboard.upper);
        p.detune = wideAmountCell (keyboardUpper.next (detuneWidth));
        p.unisonX = narrowAmountCell (keyboardUpper.next (118, 8));
        // Narrower than their nominal 128 and 118 (gaps 8), so TRANSPOSE ends
        // inside the page and each caption stays clear of the menu before it:
        // selectors 108, amounts 100, gaps before the amounts 12.
        RowCutter keyboardLower (keyboard.lower);
        p.polyphony = selectorCell (keyboardLower.next (108));
        p.monovox = narrowAmountCell (keyboardLower.next (100, 12));
        p.keyAssign = selectorCell (keyboardLower.next (108, 8));
        p.transpose = narrowAmountCell (keyboardLower.next (100, 12));
    }

    // The arpeggiator's first row scales with the page (822 is the width its
    // nominal cells need); every cell keeps a minimum width.
    {
        skipTop (area, 8);
        p.arpeggiatorBanner = takeTop (area, 28);
        p.arpeggiatorPresetsButton = sectionPresetsButton (p.arpeggiatorBanner);
        skipTop (area, 6);
        const auto body = bodyRows (takeTop (area, 124));

        const auto s = std::min (1.0, std::max (0, width - 36) / 822.0);
        const auto scaledWidth = [s] (int minimum, int nominal)
        { return std::max (minimum, roundHalfAwayFromZero (nominal * s)); };
        RowCutter upper (body.upper);
        p.arpSync = selectorCell (upper.next (scaledWidth (124, 142)));
        // 16 after the sync menu (not 8): room for the "LOCAL BPM" caption.
        p.arpLocalBpm = wideAmountCell (upper.next (scaledWidth (162, 184), 16));
        p.arpLength = wideAmountCell (upper.next (scaledWidth (192, 232), 8));
        p.arpOctave = narrowAmountCell (upper.next (scaledWidth (92, 112), 8));
        const auto switchWidth = scaledWidth (56, 76);
        p.arpLatch = switchCell (upper.next (switchWidth, 6));
        p.arpRun = switchCell (upper.next (switchWidth, 6));

        // The nominal row (selectors 142, switches 76) is 64 px wider than
        // the page: selectors 124 and switches 70 with 4 before each, so the
        // last MOD and its LED end inside.
        RowCutter lower (body.lower);
        p.arpStep = selectorCell (lower.next (124));
        p.arpCenter = switchCell (lower.next (70, 4));
        p.arpType = selectorCell (lower.next (124, 8));
        p.arpChord = switchCell (lower.next (70, 4));
        p.arpProgressor = narrowAmountCell (lower.next (112, 8));
        p.arpProgMin = narrowAmountCell (lower.next (112, 8));
        p.arpProgMax = narrowAmountCell (lower.next (112, 8));
        p.arpMod = switchCell (lower.next (70, 4));
        p.arpTrigger = switchCell (lower.next (70, 4));
    }

    skipTop (area, 8);
    p.arpTriggerBanner = takeTop (area, 28);
    skipTop (area, 6);
    p.arpTriggerPanel = takeTop (area, 124);

    // Wheels and portamento.
    {
        skipTop (area, 8);
        auto band = takeTop (area, 158);
        const auto banners = splitWithGap (takeTop (band, 28), 16);
        p.wheelBanner = banners.left;
        p.portamentoBanner = banners.right;
        p.wheelPresetsButton = sectionPresetsButton (p.wheelBanner);
        p.portamentoPresetsButton = sectionPresetsButton (p.portamentoBanner);
        skipTop (band, 6);
        const auto columns = splitWithGap (takeTop (band, 124), 16);

        const auto curveWidth = std::max (88, (columns.left.width - 164) / 3);
        const auto wheel = bodyRows (columns.left);
        RowCutter wheelUpper (wheel.upper);
        p.wheelTopRange = narrowAmountCell (wheelUpper.next (118));
        keepCaptionInRow (p.wheelTopRange, columns.left.x);
        // "BOTTOM RANGE" needs a caption of 90 (not 74), and 16 before its
        // cell (not 8) to keep that caption clear of TOP RANGE's value box.
        p.wheelBottomRange = narrowAmountCell (wheelUpper.next (130, 16), 90);
        p.wheelScale = wideAmountCell (wheelUpper.next (154, 8));
        RowCutter wheelLower (wheel.lower);
        p.wheelTopCurve = curveCell (wheelLower.next (curveWidth));
        p.wheelBottomCurve = curveCell (wheelLower.next (curveWidth, 8));
        p.modWheelCurve = curveCell (wheelLower.next (curveWidth, 8));
        p.wheelOsc1 = switchCell (wheelLower.next (66, 8));
        p.wheelOsc2 = switchCell (wheelLower.next (66, 8));

        const auto pw = columns.right.width;
        const auto modeWidth = std::max (86, (pw - 440) / 2);
        // At least 84 (not 86): the row's last LED ends inside the page.
        const auto enableWidth = std::max (84, (pw - 200) / 3);
        const auto portamento = bodyRows (columns.right);
        RowCutter portamentoUpper (portamento.upper);
        p.portamentoEnable = switchCell (portamentoUpper.next (66));
        p.lowerPortamentoTime = wideAmountCell (portamentoUpper.next (142, 8));
        p.portamentoSpeed = selectorCell (portamentoUpper.next (modeWidth, 8));
        p.portamentoMode = selectorCell (portamentoUpper.next (modeWidth, 8));
        p.portamentoCurve = curveCell (portamentoUpper.next (98, 8));
        RowCutter portamentoLower (portamento.lower);
        p.portamentoOscEnable = selectorCell (portamentoLower.next (enableWidth));
        p.portamentoFilterEnable = selectorCell (portamentoLower.next (enableWidth, 8));
        p.portamentoKeyboard = selectorCell (portamentoLower.next (enableWidth, 8));
        p.lowerPortamentoOffset = narrowAmountCell (portamentoLower.next (102, 8));
        p.portamentoMod = switchCell (portamentoLower.next (66, 8));
    }
    return p;
}
} // namespace A6PerformancePageLayout
