/*
 * Draws the LFO page from boards that hold a wave, trigger, sync or sample and hold panel, some
 * under section headers. Panel state is written straight into public records and fields, after
 * which the panel's own refresh methods bring the controls, displays and LEDs into line. Combo
 * boxes and sliders set here directly are changed without notifications, so their change handlers
 * do not run. The looks are detached only after the sheet has been saved.
 */
#include "Gallery.h"
#include "PanelBoard.h"
#include "data/params/A6LfoValues.h"
#include "data/params/A6ModSources.h"
#include "panels/LfoSampleHoldPanel.h"
#include "panels/LfoSyncPanel.h"
#include "panels/LfoTriggerPanel.h"
#include "panels/LfoWavePanel.h"
#include "panels/SectionPanelLooks.h"

#include <cmath>

namespace
{
// The rate (hertz) at which the wave display shows `cycles` cycles.
double rateForCycles (double cycles)
{
    // Spreads 1 to 6 cycles evenly over the logarithm of the rate: 1 cycle gives minRateHz, 6
    // cycles give 25 Hz, and 2 cycles lie a fifth of the way between them on that scale.
    return A6LfoValues::minRateHz * std::exp ((cycles - 1.0) / 5.0 * std::log (25.0 / A6LfoValues::minRateHz));
}

// The wave panel as the main window's refresh leaves it: the three records
// written, the tab selected without storing.
void showWaves (LfoWavePanel& panel, int tab)
{
    panel.lfoWaveSettings[0] = { 1, 2, rateForCycles (2.0), 0.0, 100.0, 0.0, 0.0, 50.0 };
    panel.lfoWaveSettings[1] = { 2, 1, 1.0, 90.0, 80.0, 500.0, 0.0, 70.0 };
    panel.lfoWaveSettings[2] = { 6, 2, 4.0, 0.0, 100.0, 0.0, 0.0, 50.0 };
    // Each of the three blocks shows a different state. These are plain fields, so nothing changes
    // on screen until the refresh calls below.
    panel.displayBlocks[0].enabled = true;
    panel.displayBlocks[1].startMode = 1;
    panel.displayBlocks[2].modActive = true;
    panel.updateWaveDisplay();
    panel.refreshLeds();
    panel.setSelectedLfoTabIndexFromProgramRefresh (tab);
}

// The record is taken by value so that its free-run flag can be replaced; the freeRun argument
// wins over the flag inside the record. The result goes into slot 0, and tab 0 is then selected to
// show it.
void showTrigger (LfoTriggerPanel& panel, LfoTriggerPanel::LfoTriggerSettings record, bool freeRun)
{
    record.freeRun = freeRun;
    panel.lfoTriggerSettings[0] = record;
    panel.setSelectedLfoTabIndexFromProgramRefresh (0);
}
} // namespace

void renderLfoPanelsPage (Gallery& gallery)
{
    const auto& palette = gallery.getPalette();
    SectionPanelLookSet looks (palette);
    GallerySheet sheet (1040);

    // Index 2 is the LFO 3 tab and index 3 the S&H tab. There is no fourth LFO, so jmin keeps the
    // header number at 3 for both.
    for (const auto tab : { 2, 3 })
    {
        auto board = std::make_unique<PanelBoard>();
        board->place (panelHeader ("LFO " + juce::String (juce::jmin (tab, 2) + 1) + " WAVE", palette),
                      { 0, 0, 908, 30 });
        // The header takes the top 30 pixels and the panel the next 290, which gives the board its
        // height of 320.
        auto& wave = board->place (std::make_unique<LfoWavePanel>(), { 0, 30, 908, 290 });
        applySectionPanelLooks (wave, looks.looks());
        // The LED images are handed over before showWaves, which refreshes the LEDs.
        looks.giveLeds (wave);
        showWaves (wave, tab);
        board->setSize (908, 320);
        sheet.add (tab == 2 ? "wave panel on LFO 3: LFO 1 SQUARE (two cycles), LFO 2 SAW, LFO 3 NOISE"
                            : "wave panel on the S&H tab: no block active, presets off",
                   std::move (board), 908, 320);
    }

    {
        auto board = std::make_unique<PanelBoard>();
        board->place (panelHeader ("TRIGGER", palette), { 0, 0, 900, 30 });
        auto& trigger = board->place (std::make_unique<LfoTriggerPanel>(), { 0, 30, 900, 120 });
        applySectionPanelLooks (trigger, looks.looks());
        looks.giveLeds (trigger);
        showTrigger (trigger, { 3, 1, 5, 1, 50.0, false }, true);
        board->setSize (900, 150);
        sheet.add ("trigger panel, LFO form: LFOS / LFO 1, ABSOLUTE BI-POLAR, level 50, FREERUN lit", std::move (board),
                   900, 150);
    }
    {
        auto board = std::make_unique<PanelBoard>();
        auto& trigger = board->place (std::make_unique<LfoTriggerPanel>(), { 0, 0, 1000, 120 });
        // The form is chosen before the looks and the record are applied. This board has no
        // header, so its height is just the panel's 120.
        trigger.enableEnvelopeTriggerMode();
        applySectionPanelLooks (trigger, looks.looks());
        looks.giveLeds (trigger);
        showTrigger (trigger, { 4, 2, 1, 5, 30.0, false }, false);
        board->setSize (1000, 120);
        sheet.add ("trigger panel, envelope form: ENVELOPE 2, POSITIVE, level 30, SUS-REL", std::move (board), 1000,
                   120);
    }
    {
        auto board = std::make_unique<PanelBoard>();
        auto& trigger = board->place (std::make_unique<LfoTriggerPanel>(), { 0, 0, 1000, 120 });
        trigger.enableArpeggiatorMode();
        applySectionPanelLooks (trigger, looks.looks());
        looks.giveLeds (trigger);
        showTrigger (trigger, { 10, 3, 2, 1, 50.0, false }, true);
        // The voice and mode choices are not part of the trigger record, so they are set on their
        // boxes after the record has been shown.
        trigger.triggerVoxBox.setSelectedId (2, juce::dontSendNotification);
        trigger.arpTriggerModeBox.setSelectedId (2, juce::dontSendNotification);
        board->setSize (1000, 120);
        sheet.add ("trigger panel, arpeggiator form: MIDI CLOCK, BI-POLAR, level 50, RE-TRIG lit, OLDEST, ADVANCE",
                   std::move (board), 1000, 120);
    }

    {
        auto board = std::make_unique<PanelBoard>();
        board->place (panelHeader ("SYNC", palette), { 0, 0, 223, 30 });
        // The second column starts at 239, which is the sync panel's 223 plus a gap of 16, and
        // ends at 239 + 669 = 908, the width of the wave boards.
        board->place (panelHeader ("SAMPLE & HOLD", palette), { 239, 0, 669, 30 });
        auto& sync = board->place (std::make_unique<LfoSyncPanel>(), { 0, 30, 223, 106 });
        sync.lfoSyncSettings[3] = { 3, 31 };
        sync.selectedLfoTabIndex = 3;
        {
            // Covers the menu filling and both selections, and ends with these braces. The source
            // menu is filled first because a combo box can only select an id that is among its
            // items.
            const PanelUpdatingScope refresh (sync.updatingFromCode);
            sync.populateSyncSourceMenu();
            sync.syncSourceBox.setSelectedId (sync.lfoSyncSettings[3].syncSourceId, juce::dontSendNotification);
            sync.stepSizeBox.setSelectedId (sync.lfoSyncSettings[3].stepSizeId, juce::dontSendNotification);
        }

        auto& sampleHold = board->place (std::make_unique<LfoSampleHoldPanel>(), { 239, 30, 669, 106 });
        applySectionPanelLooks (sampleHold, looks.looks());
        looks.giveLeds (sampleHold);
        const auto& source = A6ModSources::getSourceForRawValue (569);
        // The category has to be selected before the type menu is filled, since the types offered
        // depend on it. Only then can the type be selected.
        sampleHold.sourceCategoryBox.setSelectedId (source.sourceCategory, juce::dontSendNotification);
        sampleHold.populateTypeMenuForSelectedCategory();
        sampleHold.sourceTypeBox.setSelectedId (source.sourceType, juce::dontSendNotification);
        // Holds pointers, so the loop changes the panel's own groups. Level and offset are given
        // as shown, while the rate is converted from 6.58 Hz to the raw value its controls work
        // in.
        const std::pair<LfoSampleHoldPanel::ControlGroup*, double> values[] = {
            { &sampleHold.levelGroup, 75.0 },
            { &sampleHold.offsetGroup, -20.0 },
            { &sampleHold.rateGroup, A6LfoValues::sampleHoldRateHzToRaw (6.58) },
        };
        for (const auto& [group, value] : values)
        {
            // Knob and slider show the same value. Neither sends a notification here to update the
            // other or the label, so all three are set by hand.
            group->knob.setValue (value, juce::dontSendNotification);
            group->slider.setValue (value, juce::dontSendNotification);
            sampleHold.updateControlValueLabel (*group);
        }
        // Setting the flag does not change the picture by itself; updateLeds has to follow it.
        sampleHold.sampleHoldEnabled = true;
        sampleHold.updateLeds();
        board->setSize (908, 136);
        sheet.add ("sync panel on the S&H tab (MIDI CLOCK, 17 BARS); sample and hold: LFO 1, ENABLE lit",
                   std::move (board), 908, 136);
    }

    gallery.save (sheet);
    releaseLooks (sheet);
}
