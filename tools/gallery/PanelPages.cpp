/*
 * Puts the oscillators page together from real section panels and adds a second picture that
 * compares LED colours. The show functions copy a chosen state into a panel's fields and controls.
 * renderOscPanelsPage places panels on a PanelBoard row by row, with a running y as the top of the
 * next row. Each panel gets its looks after it is placed, and those with LEDs get their images
 * too. The boards are sized by hand once filled, then moved into the sheet. The look set is
 * created first, so it outlives the boards that use it.
 */
#include "Gallery.h"
#include "PanelBoard.h"
#include "data/params/A6ValueCurves.h"
#include "panels/Osc1TuningPanel.h"
#include "panels/Osc1WavesPanel.h"
#include "panels/Osc2ToOsc1FmPanel.h"
#include "panels/OscEnvPitchPanel.h"
#include "panels/OscModulationPanel.h"
#include "panels/SectionPanelLooks.h"

#include <tuple>

namespace
{
// The tuning panel as the main window's refresh leaves it.
void showTuning (Osc1TuningPanel& panel, double semitone, double cents, double fine)
{
    // Named so that it lives to the end of the function; an unnamed temporary would be gone before
    // the first write below.
    const PanelUpdatingScope refresh (panel.updatingFromCode);
    panel.semitoneValue = semitone;
    panel.centsValue = cents;
    panel.fineValue = fine;
    // The raw fields are worked out from the same display values, so the two forms of each setting
    // agree.
    panel.semitoneRaw = a6OscSemitoneDisplayToRaw (semitone);
    panel.centsRaw = a6OscCentsDisplayToRaw (cents);
    panel.fineRaw = a6OscFineDisplayToRaw (fine);
    // One row for each setting: knob, slider and value box must show the same number, so they are
    // written together from one value.
    const std::tuple<juce::Slider*, juce::Slider*, juce::Label*, double> rows[] = {
        { &panel.semitoneKnob, &panel.semitoneSlider, &panel.semitoneValueBox, semitone },
        { &panel.centsKnob, &panel.centsSlider, &panel.centsValueBox, cents },
        { &panel.fineKnob, &panel.fineSlider, &panel.fineValueBox, fine },
    };
    for (const auto& [knob, slider, box, value] : rows)
    {
        knob->setValue (value, juce::dontSendNotification);
        slider->setValue (value, juce::dontSendNotification);
        box->setText (Osc1TuningPanel::valueText (value), juce::dontSendNotification);
    }
    // Comes last, when the display and raw values of all three settings are in place.
    panel.updateA4Readout();
}

// Filled by position in the calls below, so the field order matters. A saw of 1 is the positive
// saw and 2 the negative one; mods counts from zero, so { false, true, false } lights MOD 2.
struct WaveState
{
    bool square;
    int saw;
    bool triangle, sine;
    double width, level;
    std::array<bool, 3> mods;
    bool pulseWidthMod;
};

void showWaves (Osc1WavesPanel& panel, const WaveState& state)
{
    const PanelUpdatingScope refresh (panel.updatingFromCode);
    panel.squareOn = state.square;
    panel.sawState = state.saw;
    panel.triangleOn = state.triangle;
    panel.sineOn = state.sine;
    panel.modLedOn = state.mods;
    panel.waveModLedOn = state.pulseWidthMod;
    panel.widthValue = state.width;
    panel.levelValue = state.level;
    panel.widthKnob.setValue (state.width, juce::dontSendNotification);
    panel.levelKnob.setValue (state.level, juce::dontSendNotification);
    panel.squareWaveDisplay.setWaveActive (state.square);
    panel.squareWaveDisplay.setWaveShape (state.width, state.level);
    // Takes no arguments, so the on/off fields have to be written before this call.
    panel.updateLeds();
    for (auto* box : { &panel.widthValueBox, &panel.levelValueBox })
    {
        // Two decimals, so a width of 35.0 reads "35.00".
        box->setText (juce::String (box == &panel.widthValueBox ? state.width : state.level, 2),
                      juce::dontSendNotification);
        // Both boxes follow the square wave alone: OSC 2 below has saw, triangle and sine on but
        // square off, and its boxes get the inactive colours.
        setA6ValueBoxLabelColours (*box, state.square);
    }
}

void showEnvPitch (OscEnvPitchPanel& panel, bool enabled, double level, double offset)
{
    const PanelUpdatingScope refresh (panel.updatingFromCode);
    panel.envPitchEnabled = enabled;
    panel.levelValue = level;
    panel.offsetValue = offset;
    panel.enableButton.setToggleState (enabled, juce::dontSendNotification);
    // The cast gives both entries the type juce::Slider*. A braced list in a range-for needs one
    // common type, and the knob has a class of its own.
    for (auto* slider : { static_cast<juce::Slider*> (&panel.levelKnob), &panel.levelSlider })
        slider->setValue (level, juce::dontSendNotification);
    for (auto* slider : { static_cast<juce::Slider*> (&panel.offsetKnob), &panel.offsetSlider })
        slider->setValue (offset, juce::dontSendNotification);
    panel.levelValueBox.setText (juce::String (level, 2), juce::dontSendNotification);
    panel.offsetValueBox.setText (juce::String (offset, 2), juce::dontSendNotification);
    // A disabled panel keeps its numbers and only changes colours: OSC 1 below still reads -12.50
    // and 40.00.
    setA6ValueBoxLabelColours (panel.levelValueBox, enabled);
    setA6ValueBoxLabelColours (panel.offsetValueBox, enabled);
}

} // namespace

// The oscillators page put together from its six panels at their default
// sizes, under their banners, with the main window's looks and LED images.
void renderOscPanelsPage (Gallery& gallery)
{
    const auto& palette = gallery.getPalette();
    SectionPanelLookSet looks (palette);
    GallerySheet sheet (940);

    auto page = std::make_unique<PanelBoard>();
    // Panel width plus the gap, 469. The second column then ends at 469 + 453 = 922, the page
    // width.
    const auto column = 453 + 16;
    int y = 0;

    for (int osc = 0; osc < 2; ++osc)
    {
        const auto prefix = juce::String ("OSC ") + juce::String (osc + 1);
        const auto x = osc * column;
        // Banners are 30 high, so the panel below each one starts at y + 30.
        page->place (panelHeader (prefix + " TUNING", palette), { x, y, 453, 30 });
        auto& tuning = page->place (std::make_unique<Osc1TuningPanel>(), { x, y + 30, osc == 0 ? 452 : 450, 140 });
        applySectionPanelLooks (tuning, looks.looks());
        if (osc == 0)
            showTuning (tuning, 7.0, -12.0, 35.0);
        else
            showTuning (tuning, -24.0, 0.0, 0.0);

        page->place (panelHeader (prefix + " WAVES", palette), { x, y + 176, 453, 30 });
        auto& waves = page->place (std::make_unique<Osc1WavesPanel>(), { x, y + 206, osc == 0 ? 454 : 453, 128 });
        applySectionPanelLooks (waves, looks.looks());
        looks.giveLeds (waves);
        waves.showNumberedModButtons = true;
        // place() has already sized the panel, and setting a plain field doesn't lay it out again,
        // so the layout is run by hand after the flag changes.
        waves.resized();
        if (osc == 0)
            showWaves (waves, { true, 1, false, false, 35.0, 80.0, { false, true, false }, false });
        else
            showWaves (waves, { false, 2, true, true, 50.0, 50.0, { false, false, false }, true });
    }
    // The waves panel ends at 206 + 128 = 334; with a gap of 5 the next row starts at 339.
    y += 334 + 5;

    page->place (panelHeader ("OSC 2 TO OSC 1 FM", palette), { 0, y, 759, 30 });
    // The FM panel's 759 plus a gap of 12 gives 771, and 771 + 151 ends at 922 like the other
    // rows.
    page->place (panelHeader ("SYNC", palette), { 771, y, 151, 30 });
    auto& fm = page->place (std::make_unique<Osc2ToOsc1FmPanel>(), { 0, y + 30, 759, 84 });
    applySectionPanelLooks (fm, looks.looks());
    fm.modLedOn = true;
    fm.assignValue = 3584;
    looks.giveLeds (fm);
    {
        const PanelUpdatingScope refresh (fm.updatingFromCode);
        Osc2ToOsc1FmPanel::setSingleAmountValue (64.0, fm.linearFmKnob, fm.linearFmSlider, fm.linearFmValueBox);
        Osc2ToOsc1FmPanel::setSingleAmountValue (64.0, fm.exponentialFmKnob, fm.exponentialFmSlider,
                                                 fm.exponentialFmValueBox);
        Osc2ToOsc1FmPanel::setSingleAmountValue (0.0, fm.pwmKnob, fm.pwmSlider, fm.pwmValueBox);
    }
    auto& sync = page->place (std::make_unique<ModsPanel>(), { 771, y + 30, 151, 68 });
    applySectionPanelLooks (sync, looks.looks());
    looks.giveLeds (sync);
    // The handler is called directly, after the LEDs have their images, to choose HARD.
    sync.syncButtons[ModsPanel::hardSync].onClick();
    // The row is as high as its taller panel, the FM one at 84; sync is only 68. The next row
    // starts at 339 + 114 = 453.
    y += 30 + 84;

    for (int osc = 0; osc < 2; ++osc)
    {
        const auto x = osc * column;
        page->place (panelHeader ("ENV 1 TO OSC " + juce::String (osc + 1) + " PITCH", palette), { x, y, 453, 30 });
        auto& envPitch = page->place (std::make_unique<OscEnvPitchPanel>(), { x, y + 30, 453, 84 });
        applySectionPanelLooks (envPitch, looks.looks());
        if (osc == 0)
            showEnvPitch (envPitch, false, -12.5, 40.0);
        else
            showEnvPitch (envPitch, true, 75.0, -20.0);
    }
    // Gives 453 + 120 = 573 as the top of the modulation row.
    y += 30 + 84 + 5 + 1;

    page->place (panelHeader ("NZEXT OSCILLATOR MODULATION", palette), { 0, y, 922, 30 });
    auto& modulation = page->place (std::make_unique<OscModulationPanel>(), { 0, y + 30, 922, 78 });
    applySectionPanelLooks (modulation, looks.looks());
    {
        const PanelUpdatingScope refresh (modulation.updatingFromCode);
        modulation.sourceComboBox.setSelectedId (OscModulationPanel::sourceItemIdForRaw (2052),
                                                 juce::dontSendNotification);
        // Unlike the other panels, the knobs here do notify. The synchronous form runs their
        // listeners before setValue returns, so still inside the updating scope; an asynchronous
        // one would arrive after it has closed.
        modulation.osc1LinearFmKnob.setValue (37.5, juce::sendNotificationSync);
        modulation.osc2PwmKnob.setValue (100.0, juce::sendNotificationSync);
    }
    y += 30 + 78;
    // Placing children doesn't size the board, so it takes the final y, 573 + 108 = 681, as its
    // height.
    page->setSize (922, y);
    const auto pageHeight = y;
    sheet.add ("oscillators page: OSC 1 square, positive saw, MOD 2; OSC 2 negative saw, TRI, SINE, PWM MOD; "
               "FM all assigned, MOD lit; sync HARD; ENV 1 pitch off / on",
               std::move (page), 922, pageHeight);

    // The four LED colours, as the default colour of a sync panel and as one
    // LED's own colour under a green default.
    auto colours = std::make_unique<PanelBoard>();
    const char* colourIds[] = { "green", "red", "orange", "white" };
    for (int i = 0; i < 4; ++i)
    {
        // Columns are 160 apart for panels 151 wide, which leaves a gap of 9.
        auto& byDefault = colours->place (std::make_unique<ModsPanel>(), { i * 160, 0, 151, 68 });
        applySectionPanelLooks (byDefault, looks.looks());
        // The default colour is set before giveLeds hands out the images, and so is the LED's own
        // colour in the lower row.
        byDefault.setDefaultLayoutLedColor (colourIds[i]);
        looks.giveLeds (byDefault);
        byDefault.syncButtons[ModsPanel::softSync].onClick();

        auto& ownColour = colours->place (std::make_unique<ModsPanel>(), { i * 160, 76, 151, 68 });
        applySectionPanelLooks (ownColour, looks.looks());
        // Set on the HARD LED alone, so the others in this panel keep the default. HARD is then
        // clicked to light the LED that carries the colour.
        ownColour.syncLeds[ModsPanel::hardSync].getProperties().set (LayoutEditorStyleProperties::ledColor,
                                                                     colourIds[i]);
        looks.giveLeds (ownColour);
        ownColour.syncButtons[ModsPanel::hardSync].onClick();
    }
    // The last column has no gap after it, so 640 - 9 = 631. The height is the second row's top
    // plus one panel, 76 + 68 = 144.
    colours->setSize (4 * 160 - 9, 144);
    sheet.add ("LED colours: green, red, orange, white as the default (SOFT) and as an LED's own colour (HARD)",
               std::move (colours), 4 * 160 - 9, 144);

    gallery.save (sheet);
    releaseLooks (sheet);
}
