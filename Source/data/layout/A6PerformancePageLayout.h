#pragma once

#include "data/layout/LayoutRect.h"

// The PERFORMANCE page: purpose-made groups (amounts, selectors, switches,
// curve pickers) in five bands, as pure geometry in the page content's
// coordinates. The arpeggiator's first row scales with the page width; the
// other columns derive their widths from the room they get.
namespace A6PerformancePageLayout
{
// A caption, a knob, a linear slider (wide cells only) and a value box.
struct AmountCell
{
    LayoutRect caption, knob, slider, valueBox;
    bool sliderShown = false;
};

struct SelectorCell
{
    LayoutRect caption, dropdown;
};

struct SwitchCell
{
    LayoutRect button, caption, led;
};

struct CurveCell
{
    LayoutRect caption, display;
};

AmountCell wideAmountCell (LayoutRect cell);
AmountCell narrowAmountCell (LayoutRect cell, int captionWidth = 74);
SelectorCell selectorCell (LayoutRect cell);
SwitchCell switchCell (LayoutRect cell);
CurveCell curveCell (LayoutRect cell);

struct Page
{
    // Clock and keyboard band.
    LayoutRect clockBanner, keyboardBanner;
    AmountCell tempo;
    SelectorCell clockStart, clockModVox;
    SwitchCell clockMod;
    AmountCell detune, unisonX, monovox, transpose;
    SelectorCell polyphony, keyAssign;

    // Arpeggiator.
    LayoutRect arpeggiatorBanner, arpeggiatorPresetsButton;
    SelectorCell arpSync, arpStep, arpType;
    AmountCell arpLocalBpm, arpLength, arpOctave, arpProgressor, arpProgMin, arpProgMax;
    SwitchCell arpLatch, arpRun, arpCenter, arpChord, arpMod, arpTrigger;
    LayoutRect arpTriggerBanner, arpTriggerPanel;

    // Wheel and portamento band.
    LayoutRect wheelBanner, wheelPresetsButton, portamentoBanner, portamentoPresetsButton;
    AmountCell wheelTopRange, wheelBottomRange, wheelScale;
    CurveCell wheelTopCurve, wheelBottomCurve, modWheelCurve;
    SwitchCell wheelOsc1, wheelOsc2;
    SwitchCell portamentoEnable, portamentoMod;
    AmountCell lowerPortamentoTime, lowerPortamentoOffset;
    SelectorCell portamentoSpeed, portamentoMode, portamentoOscEnable, portamentoFilterEnable, portamentoKeyboard;
    CurveCell portamentoCurve;
};

// 656 pixels when every band gets its full height; the area keeps the rest.
Page layoutPage (LayoutRect& area);
} // namespace A6PerformancePageLayout
