#include "main/MainComponent.h"

#include "data/effects/A6WedgePresets.h"

// The Wedge preset of the selected library slot, and the window's side of the
// two timed jobs of the effects page: the Wedge preset transfer and the
// digital-effect readback (their steps are WedgePresetTransfer's and
// DigitalEffectReadback's; the window gives them its output, log and
// overlays).

namespace
{
bool isPresetNumber (int index)
{
    return index >= 0 && index < A6WedgePresets::numPresets;
}
} // namespace

// A pick in the Wedge dropdown: the slot keeps the preset, the page shows it
// and the synth gets it, in timed steps. Picking the assigned preset again
// sends it again.
void MainComponent::handleWedgePresetSelected()
{
    const auto id = wedgePreset.menu.getSelectedId();
    if (id < 1)
        return;
    currentWedgePresetIndex = id <= A6WedgePresets::numPresets ? id - 1 : -1;

    const auto bank = library.selectedBankIndex.load();
    if (bank >= 0 && bank <= 4)
        library.currentWedgePresetAssignments[(size_t) bank]
                                             [(size_t) juce::jlimit (0, 127, library.getSelectedProgramSlot())] =
            currentWedgePresetIndex;
    setA6LcdComboBoxColours (wedgePreset.menu, true, palette);
    wedgePreset.menu.repaint();
    saveCurrentExchangeEnvironment();

    // A preset without captured settings is kept and saved, but nothing of it
    // is applied or sent, and a transfer that runs is left to finish.
    if (const auto* record = A6WedgePresets::findEmbeddedWedgeA6Preset (currentWedgePresetIndex))
    {
        wedgePresetTransfer.cancel();
        selectDigitalEffectByOrderIndex (record->effectOrderIndex, false, true);
        for (const auto& [nrpn, value] : record->settings)
            applyIncomingEffectNrpn (nrpn, value, false);
        // The page holds the preset now; its sends follow in timed steps.
        markProgramEdited();
        // The page no longer shows an effects user preset.
        selectedEffectsUserPresetIndex = -1;
        updateSignalFlowDisplayValues();
        pageContent.repaint();
        wedgePresetTransfer.start (*record);
    }
    else
    {
        appendLog (WedgePresetTransfer::noRecordLogLine (currentWedgePresetIndex));
    }
    updateWedgePresetNotice();

    updateInterfaceParameterInfo ("WEDGE PRESET", -1, currentWedgePresetIndex, -1, A6WedgePresets::numPresets - 1,
                                  A6WedgePresets::getWedgeProgramName (currentWedgePresetIndex), {}, true);
    timeSource.postToMessageThread (
        [window = juce::Component::SafePointer<MainComponent> (this)]
        {
            if (window != nullptr)
                window->refreshWedgePresetAssignmentForCurrentSelection();
        });
}

void MainComponent::clearCurrentWedgePresetAssignment (const juce::String& reason)
{
    const auto bank = library.selectedBankIndex.load();
    const auto slot = (size_t) juce::jlimit (0, 127, library.getSelectedProgramSlot());
    if (bank < 0 || bank > 4 || ! isPresetNumber (library.currentWedgePresetAssignments[(size_t) bank][slot]))
    {
        refreshWedgePresetAssignmentForCurrentSelection();
        return;
    }
    library.currentWedgePresetAssignments[(size_t) bank][slot] = -1;
    refreshWedgePresetAssignmentForCurrentSelection();
    saveCurrentExchangeEnvironment();
    if (diagnosticMode)
        appendLog ("Cleared current Program's Wedge preset assignment: " + reason + ".\n");
}

// Shows the slot's assignment without running the dropdown's handler.
void MainComponent::refreshWedgePresetAssignmentForCurrentSelection()
{
    const auto bank = library.selectedBankIndex.load();
    const auto assigned = bank >= 0 && bank <= 4 ? library.currentWedgePresetAssignments[(size_t) bank][(
                              size_t) juce::jlimit (0, 127, library.getSelectedProgramSlot())]
                                                 : -1;
    auto& box = wedgePreset.menu;
    box.setSelectedId (0, juce::dontSendNotification);
    currentWedgePresetIndex = isPresetNumber (assigned) ? assigned : -1;
    if (currentWedgePresetIndex >= 0 && box.indexOfItemId (currentWedgePresetIndex + 1) >= 0)
        box.setSelectedId (currentWedgePresetIndex + 1, juce::dontSendNotification);
    setA6LcdComboBoxColours (box, currentWedgePresetIndex >= 0, palette);
    box.repaint();
    updateWedgePresetNotice();
}

// The page says so while the slot's preset has no captured settings, whether
// or not the log is shown.
void MainComponent::updateWedgePresetNotice()
{
    const auto recordless = isPresetNumber (currentWedgePresetIndex)
                            && A6WedgePresets::findEmbeddedWedgeA6Preset (currentWedgePresetIndex) == nullptr;
    const auto text = recordless ? "WEDGE " + A6WedgePresets::formatWedgePresetNumber (currentWedgePresetIndex)
                                       + ": NO CAPTURED A6 SETTINGS - NOTHING IS SENT"
                                 : juce::String();
    if (wedgePresetNoticeLabel.getText() != text)
        wedgePresetNoticeLabel.setText (text, juce::dontSendNotification);
    wedgePresetNoticeLabel.setVisible (recordless && wedgePreset.menu.isVisible());
}

void MainComponent::scheduleDigitalEffectParameterReadback (int effectIndex)
{
    digitalEffectReadback.schedule (effectIndex);
}

void MainComponent::finishDigitalEffectParameterReadbackOverlay (int requestId, bool ok, const juce::String& message)
{
    digitalEffectReadback.finish (requestId, ok, message);
}

//==============================================================================
bool MainComponentEffectsEnvironment::isMidiOutputAvailable() const
{
    return window.isMidiOutputAvailable();
}

void MainComponentEffectsEnvironment::sendInterfaceNrpn (const juce::String& name, int nrpn, int value)
{
    window.sendInterfaceNrpn (name, nrpn, value, false, {}, {});
}

void MainComponentEffectsEnvironment::sendMidiMessage (const uint8_t* bytes, int size)
{
    window.sendMidiMessageNow (juce::MidiMessage (bytes, size));
}

bool MainComponentEffectsEnvironment::isDiagnosticMode() const
{
    return window.diagnosticMode;
}

void MainComponentEffectsEnvironment::appendLog (const juce::String& text)
{
    window.appendLog (text);
}

void MainComponentEffectsEnvironment::showTransferOverlay (const juce::String& title)
{
    auto& overlay = window.wedgeTransferProgressOverlay;
    overlay.setTitle (title);
    overlay.cancelButton.setEnabled (false);
    overlay.cancelButton.setVisible (false);
    overlay.resized();
    overlay.setBounds (window.getLocalBounds());
    overlay.setVisible (true);
    overlay.toFront (false);
}

void MainComponentEffectsEnvironment::setTransferOverlayProgress (double fraction, const juce::String& status)
{
    window.wedgeTransferProgressOverlay.setProgress (fraction, status);
}

void MainComponentEffectsEnvironment::hideTransferOverlay()
{
    window.wedgeTransferProgressOverlay.setVisible (false);
}

void MainComponentEffectsEnvironment::showProgramValuesOfEffect (int effectIndex)
{
    window.showProgramValuesOfDigitalEffect (effectIndex);
}

int MainComponentEffectsEnvironment::getSelectedDigitalEffectIndex() const
{
    return window.selectedDigitalEffectIndex.load();
}

void MainComponentEffectsEnvironment::requestProgramEditBuffer (const juce::String& reason, int effectIndex,
                                                                int readbackId)
{
    window.requestA6ProgramEditBufferRefresh (reason, effectIndex, readbackId);
}

void MainComponentEffectsEnvironment::showReadbackOverlay (double fraction, const juce::String& status)
{
    auto& overlay = window.effectReadbackProgressOverlay;
    overlay.setTitle ("Getting Effect Data");
    overlay.setProgress (fraction, status);
    overlay.setBounds (window.getLocalBounds());
    overlay.setVisible (true);
    overlay.toFront (false);
    if (overlay.isShowing())
        overlay.grabKeyboardFocus();
}

bool MainComponentEffectsEnvironment::isReadbackOverlayVisible() const
{
    return window.effectReadbackProgressOverlay.isVisible();
}

void MainComponentEffectsEnvironment::setReadbackOverlayProgress (double fraction, const juce::String& status)
{
    auto& overlay = window.effectReadbackProgressOverlay;
    overlay.setProgress (fraction, status);
    overlay.toFront (false);
}

void MainComponentEffectsEnvironment::hideReadbackOverlay()
{
    window.effectReadbackProgressOverlay.setVisible (false);
    if (window.isShowing())
        window.grabKeyboardFocus();
}
