#include "main/MainComponent.h"

#include "data/library/A6DocumentTexts.h"
#include "data/menus/A6EditClipboard.h"

// Ctrl+C and Ctrl+V: the settings of a shown sidebar tool over the desktop's
// clipboard, or else the selected parameter's value over the window's own.

int MainComponent::getSidebarToolId (const juce::ComboBox& box) const
{
    return box.getSelectedId();
}

void MainComponent::refuseWithAlertSound (const juce::String& logLine)
{
    juce::LookAndFeel::getDefaultLookAndFeel().playAlertSound();
    appendLog (logLine);
}

// While a clipboard tool is shown its settings are what Ctrl+C and Ctrl+V
// move, over the desktop's clipboard; values are never copied past a tool.
void MainComponent::copyFromKeyboard()
{
    const auto tool = A6EditClipboard::resolveTool (lastClickedSidebarTool, getSidebarToolId (sidebarTopToolBox),
                                                    getSidebarToolId (sidebarBottomToolBox));
    if (tool == 0)
    {
        copySelectedParameterValue();
        return;
    }
    lastClickedSidebarTool = tool;

    juce::var settings;
    if (tool == A6EditClipboard::morphKnobTool)
        settings = createCurrentMorphControlStateDocument();
    else if (tool == A6EditClipboard::macrosTool)
        settings = createCurrentMacroControlStateDocument();
    else if (tool == A6EditClipboard::midiControlTool)
        settings = createCurrentMidiControlStateDocument();
    const auto* notes = getNotesForScope (notesScope);
    textClipboard->setText (A6EditClipboard::createToolDocument (tool, settings, notesScope,
                                                                 notes != nullptr ? *notes : juce::String()));
    appendLog ("Copied " + A6EditClipboard::labelForTool (tool) + " settings.\n");
}

void MainComponent::pasteFromKeyboard()
{
    const auto tool = A6EditClipboard::resolveTool (lastClickedSidebarTool, getSidebarToolId (sidebarTopToolBox),
                                                    getSidebarToolId (sidebarBottomToolBox));
    if (tool == 0)
    {
        pasteCopiedParameterValue();
        return;
    }
    lastClickedSidebarTool = tool;
    const auto label = A6EditClipboard::labelForTool (tool);
    const auto refuse = [this, &label]
    {
        refuseWithAlertSound ("Paste " + label
                              + " settings blocked. The clipboard does not contain matching settings.\n");
    };
    const auto text = textClipboard->getText();

    if (tool == A6EditClipboard::notesTool)
    {
        const auto notes = A6EditClipboard::notesTextToPaste (text);
        if (! notes.has_value())
        {
            refuse();
            return;
        }
        // The text replaces the notes of the scope shown, whatever scope the
        // clipboard names, and is stored at once, held to what a note holds
        // as the box holds typed text.
        int cutFrom = 0;
        const auto pasted = A6DocumentTexts::holdToNoteBound (*notes, &cutFrom);
        if (cutFrom > 0)
            appendLog ("The pasted notes hold " + juce::String (cutFrom) + " characters, more than the "
                       + juce::String (A6DocumentTexts::maxNoteCharacters) + " a note holds: the first "
                       + juce::String (A6DocumentTexts::maxNoteCharacters) + " were pasted.\n");
        {
            const juce::ScopedValueSetter<bool> loading (loadingNotesEditorText, true);
            notesEditor.setText (pasted, false);
        }
        notesPending = true;
        lastNotesEditMs = timeSource.getMillisecondCounter();
        savePendingNotesNow();
        updateNotesScopeButtons();
        syncNotesEditorTextFromSelectedScope();
        appendLog ("Pasted Notes settings.\n");
        return;
    }

    const auto settings = A6EditClipboard::toolSettingsToPaste (text, tool);
    if (! settings.has_value())
    {
        refuse();
        return;
    }
    if (tool == A6EditClipboard::morphKnobTool)
        applyMorphControlStateDocument (*settings);
    else if (tool == A6EditClipboard::macrosTool)
        applyMacroControlStateDocument (*settings);
    else
        applyMidiControlStateDocument (*settings);
    // Saving the environment captures the live state into its slot first.
    saveCurrentExchangeEnvironment();
    queueCurrentProgramToolsAutoSave ("pasted sidebar settings");
    resized();
    appendLog ("Pasted " + label + " settings.\n");
}

void MainComponent::copySelectedParameterValue()
{
    auto* control = selectedParameterId.isEmpty() ? nullptr : findControlById (selectedParameterId);
    if (control == nullptr || control->info.kind == A6EditClipboard::momentaryButtonKind)
    {
        refuseWithAlertSound ("Copy parameter value is unavailable. Select a copyable parameter first.\n");
        return;
    }
    const auto raw = control->getCurrentRaw();
    copiedParameterValue = A6EditClipboard::copyParameterValue (control->info, control->info.name, raw);
    appendLog ("Copied " + copiedParameterValue.name + " value " + juce::String (raw) + ".\n");
}

// The value lands silently, like a loaded one, and then goes where an edit
// goes: the synth (with Send immediately on) and the host's automation.
void MainComponent::pasteCopiedParameterValue()
{
    auto* control = selectedParameterId.isEmpty() ? nullptr : findControlById (selectedParameterId);
    if (control == nullptr)
    {
        refuseWithAlertSound ("Paste parameter value is unavailable. Select a compatible target parameter first.\n");
        return;
    }
    const auto& info = control->info;
    if (! A6EditClipboard::isCompatible (copiedParameterValue, info))
    {
        refuseWithAlertSound ("Paste parameter value blocked. Copied " + copiedParameterValue.name
                              + " is not compatible with " + juce::String (info.name) + ".\n");
        return;
    }

    const auto raw = juce::jlimit (info.rawMin, info.rawMax, copiedParameterValue.raw);
    if (raw != control->getCurrentRaw())
        control->setCurrentRawSilently (raw);

    markProgramEdited();
    updateSelectedParameterInfo (info, raw, ParameterDetailsControlSource::app, true);
    refreshPanelsAfterParameterEdit (true);
    if (sendImmediatelyToggle.getToggleState())
        sendParameterValue (info, raw);
    if (! applyingHostParameterChange && reportToHost != nullptr)
        reportToHost (info.id, raw);
    appendLog ("Pasted " + copiedParameterValue.name + " value " + juce::String (copiedParameterValue.raw) + " to "
               + juce::String (info.name) + ".\n");
}
