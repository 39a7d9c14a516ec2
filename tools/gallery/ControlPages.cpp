/*
 * Draws two gallery pages, one of parameter controls and one of the modulation overlay. Both build
 * a look set from the gallery's palette, fill a sheet with captioned widgets that borrow those
 * looks, save the sheet and then detach the looks. The save has to come before the detaching,
 * because the picture is taken with the looks in place. Controls come mostly from tables of
 * parameter id, raw value and width, while overlays come from a lambda that sets up one tab.
 */
#include "Gallery.h"
#include "overlays/ModOverlayPanel.h"
#include "panels/SectionPanelLooks.h"
#include "widgets/ParameterControl.h"

#include <cstring>

namespace
{
// A control finished as the main window finishes it, holding `raw`.
std::unique_ptr<ParameterControl> makeControl (const char* id, int raw, SectionPanelLookSet& looks,
                                               const A6Palette& palette)
{
    // The id must exist in the parameter table. The assertion checks this in debug builds only,
    // and the row is dereferenced right after it.
    const auto* row = findA6ParameterById (id);
    jassert (row != nullptr);
    auto control = std::make_unique<ParameterControl> (*row, 50.0);

    finishParameterControl (*control, looks.parameterControlLooks (palette));
    control->setCurrentRawSilently (raw);
    return control;
}
} // namespace

// One control of each layout and mode, at page widths, as the builder
// finishes them.
void renderParameterControlsPage (Gallery& gallery)
{
    const auto& palette = gallery.getPalette();
    SectionPanelLookSet looks (palette);
    GallerySheet sheet (600);

    // One table line. It has no height, because addRows asks the finished control for its
    // preferred height.
    struct Row
    {
        const char* caption;
        const char* id;
        int raw;
        int width;
    };
    const Row rows[] = {
        { "general, 600 wide: Detune", "performance.detune", 1300, 600 },
        { "general, compact 420: Cents (bipolar centre)", "osc1.cents", 2048, 420 },
        { "general, compact 300: Transpose", "performance.transpose", 3000, 300 },
        { "semitone (knob in raw steps)", "osc1.semitone", 2600, 600 },
        { "pulse width at the square centre", "osc1.pwm", 2048, 600 },
        { "envelope attack time", "env1.attacktime", 1500, 600 },
        { "envelope delay at 0 (OFF)", "env1.delaytime", 0, 600 },
        { "portamento time at 0 (OFF)", "performance.lowerportamento.time", 0, 600 },
        { "LED toggle: OSC 1 sine on", "osc1.sine", 1, 600 },
        { "LED toggle: OSC 1 filter FM off", "osc1.filterfm", 0, 600 },
        { "saw LED mode: positive", "osc1.saw", 1, 600 },
        { "choice buttons: OSC 2 sync HARD", "osc2.sync", 1, 600 },
        { "latched toggle: LFO 1 enable", "lfo1.enable", 2049, 600 },
    };
    // Generic because the two tables are arrays of different lengths. Taking them by reference
    // keeps the array type, which the range loop needs to find the end.
    const auto addRows = [&] (const auto& table)
    {
        for (const Row& row : table)
        {
            auto control = makeControl (row.id, row.raw, looks, palette);
            // Compares the text, since the ids are C strings and == would compare pointers. This
            // one row also shows its modulation LED lit.
            if (std::strcmp (row.id, "prefilter.osc1") == 0)
                control->setModLedLit (true);
            // Read before the call below. Inside it, the control could already have been moved
            // from when the height was asked for, as the order in which arguments are evaluated is
            // not fixed.
            const auto height = control->getPreferredHeight();
            sheet.add (row.caption, std::move (control), row.width, height);
        }
    };
    addRows (rows);

    // Built outside the tables because it needs an extra call for its display range. Its height is
    // fixed at 56 and not taken from the control.
    auto custom = makeControl ("performance.wheel.scale", 3000, looks, palette);
    custom->setCustomDisplayRange (20.0, 60.0, A6KnobResponseCurve::linear);
    sheet.add ("custom range 20..60 on Scale (red knob; value outside shown as stored)", std::move (custom), 600, 56);

    const Row filterRows[] = {
        { "pre-filter source selector, code 5", "postfilter.noiseext", 2925, 453 },
        { "pre-filter mix level", "prefilter.osc1", 3100, 453 },
        { "post-filter mix level", "postfilter.osc2", 1024, 453 },
        { "filter 1 frequency", "filter1.frequency", 2400, 453 },
        { "filter 2 resonance", "filter2.resonance", 1700, 453 },
    };
    addRows (filterRows);

    gallery.save (sheet);
    releaseLooks (sheet);
}

// The mod overlay in the three heights the window gives it, with the looks
// and LED images the window lends it.
void renderModOverlayPage (Gallery& gallery)
{
    const auto& palette = gallery.getPalette();
    SectionPanelLookSet looks (palette);
    GallerySheet sheet (940);

    // Returns an overlay showing one tab. The tab set is chosen before the tab, and the tab's
    // record is written before the menus, controls and enable state are refreshed, so those calls
    // run with the record in place.
    const auto makeOverlay = [&] (int tabSet, const char* tab, bool enabled, double level, double offset)
    {
        auto overlay = std::make_unique<ModOverlayPanel>();
        // The overlay does not own these looks. They belong to the page's look set, which has to
        // live for as long as they are attached.
        overlay->enableButton.setLookAndFeel (looks.smallLightGreyKey.get());
        overlay->levelKnob.setLookAndFeel (&looks.knob);
        overlay->offsetKnob.setLookAndFeel (&looks.knob);
        overlay->levelSlider.setLookAndFeel (&looks.fader);
        overlay->offsetSlider.setLookAndFeel (&looks.fader);
        overlay->setAccentColour (palette.a6PanelBlue);
        overlay->ledOnImage = looks.ledOn;
        overlay->ledOffImage = looks.ledOff;
        overlay->ledRedImage = looks.ledRed;
        overlay->ledOrangeImage = looks.ledOrange;
        overlay->ledWhiteImage = looks.ledWhite;
        overlay->setTabSet (tabSet);
        overlay->setSelectedTab (tab);
        // The tab text must be a name that getTabIndex can resolve, because the result indexes
        // both arrays below directly.
        const auto index = A6ModRouting::getTabIndex (tab);
        overlay->tabEnabled[(size_t) index] = enabled;
        // The first three fields are the same for all the overlays on this page; the level and
        // offset come from the caller.
        overlay->tabSettings[(size_t) index] = { 2, 3, 2, level, offset };
        overlay->populateTestMenusForSelectedTab();
        overlay->loadSelectedModSettings();
        overlay->updateModEnableState();
        return overlay;
    };

    sheet.add ("OSCILLATOR MODS on OSC1 MOD1, enabled (9 tabs, 306 high)",
               makeOverlay (ModOverlayPanel::TabSet::oscillatorMods, "OSC1 MOD1", true, 12.5, -40.0), 922, 306);
    sheet.add ("PRE FILTER MIX MODS, disabled (6 tabs)",
               makeOverlay (ModOverlayPanel::TabSet::preFilterMixMods, "OSC 1 LEVEL MOD", false, 0.0, 25.0), 922, 306);
    // The LFO set with its 4 tabs is given 268 pixels, against 306 for the sets with 9 and 6 tabs
    // above.
    sheet.add ("LFO MODS (4 tabs, 268 high)",
               makeOverlay (ModOverlayPanel::TabSet::lfoMods, "S&H MOD", true, -100.0, 100.0), 922, 268);

    gallery.save (sheet);
    releaseLooks (sheet);
}
