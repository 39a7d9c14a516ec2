#include "main/MainComponent.h"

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
// move; the tools' state documents come with the control tools, so until
// then the keys do nothing there (values are never copied past a tool).
void MainComponent::copyFromKeyboard()
{
    const auto tool = A6EditClipboard::resolveTool (lastClickedSidebarTool, getSidebarToolId (sidebarTopToolBox),
                                                    getSidebarToolId (sidebarBottomToolBox));
    if (tool != 0)
    {
        lastClickedSidebarTool = tool;
        return;
    }
    copySelectedParameterValue();
}

void MainComponent::pasteFromKeyboard()
{
    const auto tool = A6EditClipboard::resolveTool (lastClickedSidebarTool, getSidebarToolId (sidebarTopToolBox),
                                                    getSidebarToolId (sidebarBottomToolBox));
    if (tool != 0)
    {
        lastClickedSidebarTool = tool;
        return;
    }
    pasteCopiedParameterValue();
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

    programHasUnsavedEdits = true;
    updateSelectedParameterInfo (info, raw, ParameterDetailsControlSource::app, true);
    refreshPanelsAfterParameterEdit (true);
    if (sendImmediatelyToggle.getToggleState())
        sendParameterValue (info, raw);
    if (! applyingHostParameterChange && reportToHost != nullptr)
        reportToHost (info.id, raw);
    appendLog ("Pasted " + copiedParameterValue.name + " value " + juce::String (copiedParameterValue.raw) + " to "
               + juce::String (info.name) + ".\n");
}
