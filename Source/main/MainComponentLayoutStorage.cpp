#include "main/MainComponent.h"

#include "BinaryData.h"
#include "data/layout/A6LayoutFiles.h"
#include "data/util/A6Preferences.h"
#include "data/util/SafeFile.h"

// The layout files and entering and leaving layout mode from the LAYOUT
// button. The store starts from the newest layout file that loads, so a
// user's saved layout wins over the default one.

juce::File MainComponent::getDefaultLayoutOverrideFile() const
{
    return A6LayoutFiles::getDefaultLayoutFile (getOrvaneDataDirectory());
}

juce::Array<juce::File> MainComponent::getAvailableLayoutFilesNewestFirst() const
{
    return A6LayoutFiles::listNewestFirst (getDefaultLayoutOverrideFile().getParentDirectory());
}

bool MainComponent::loadLayoutFileFromDisk (const juce::File& file, juce::String& error, bool makeCurrent)
{
    if (! A6LayoutFiles::loadInto (layoutStore, file, error))
        return false;
    if (makeCurrent || layoutFilePath.isEmpty())
    {
        layoutFilePath = file.getFullPathName();
        layoutStore.layoutFile = file;
    }
    return true;
}

// Nothing is applied to components here: the first relayout registers the
// targets and applies what was loaded. The older layouts' two migrations come
// with the layout files' own commands.
void MainComponent::initialiseLayoutStorage()
{
    const auto defaultFile = getDefaultLayoutOverrideFile();
    layoutFilePath = defaultFile.getFullPathName();
    layoutStore.layoutFile = defaultFile;

    // A failed write leaves the start with whatever loads below.
    if (! defaultFile.existsAsFile() && defaultFile.getParentDirectory().createDirectory())
        SafeFile::replaceWithData (defaultFile, BinaryData::Default_layout_json,
                                   (size_t) BinaryData::Default_layout_jsonSize);

    for (const auto& file : getAvailableLayoutFilesNewestFirst())
    {
        juce::String ignored;
        if (loadLayoutFileFromDisk (file, ignored, true))
            return;
    }
    layoutStore.loadFromDisk();
}

void MainComponent::enterLayoutModeFromDiagnosticButton()
{
    if (! diagnosticMode || isLayoutModeOn())
        return;
    savedSidebarTopTool = sidebarTopToolBox.getSelectedId();
    savedSidebarBottomTool = sidebarBottomToolBox.getSelectedId();
    layoutModeFromDiagnostic = true;
    rebuildSidebarToolBoxItems (sidebarTopToolBox, A6Preferences::layoutEditTool);
    updateSidebarToolAvailability();
    updateLayoutEditModeState();
    resized();
    appendLog ("Layout mode enabled.\n");
}

void MainComponent::exitLayoutModeFromDiagnosticButton()
{
    if (! isLayoutModeOn())
        return;
    // Tools that are no longer offered fall back to the details and the monitor.
    const auto offered = [this] (int tool) {
        return A6Preferences::isValidDefaultSidebarTool (tool, diagnosticMode) && tool != A6Preferences::layoutEditTool;
    };
    const auto top = offered (savedSidebarTopTool) ? savedSidebarTopTool : int (A6Preferences::parameterDetailsTool);
    auto bottom = offered (savedSidebarBottomTool) ? savedSidebarBottomTool : int (A6Preferences::monitorTool);
    if (bottom == top)
        bottom = top == A6Preferences::monitorTool ? A6Preferences::parameterDetailsTool : A6Preferences::monitorTool;
    layoutModeFromDiagnostic = false;
    rebuildSidebarToolBoxItems (sidebarTopToolBox, top);
    rebuildSidebarToolBoxItems (sidebarBottomToolBox, bottom);
    updateSidebarToolAvailability();
    updateLayoutEditModeState();
    resized();
    appendLog ("Layout mode disabled.\n");
}
