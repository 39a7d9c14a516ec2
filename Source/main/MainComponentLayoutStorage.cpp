#include "main/MainComponent.h"

#include "BinaryData.h"
#include "data/layout/A6LayoutFiles.h"
#include "data/util/A6Preferences.h"

// The layout files: the start layout, LOAD and REVERT. The store starts from
// the newest layout file that loads, so a user's saved layout wins over the
// default one; every load is followed by the corrections older layouts need.

juce::File MainComponent::getDefaultLayoutOverrideFile() const
{
    return A6LayoutFiles::getDefaultLayoutFile (getOrvaneDataDirectory());
}

juce::Array<juce::File> MainComponent::getAvailableLayoutFilesNewestFirst() const
{
    return A6LayoutFiles::listNewestFirst (getDefaultLayoutOverrideFile().getParentDirectory());
}

bool MainComponent::loadLayoutFileFromDisk (const juce::File& file, juce::String& error, bool makeCurrent,
                                            int* targetCount, int* styleCount, int* pageHeightCount)
{
    A6LayoutFiles::LoadCounts counts;
    if (! A6LayoutFiles::loadInto (layoutStore, file, error, &counts))
        return false;
    if (makeCurrent || layoutFilePath.isEmpty())
    {
        layoutFilePath = file.getFullPathName();
        layoutStore.layoutFile = file;
    }
    migrateMacroSidebarLayoutOverrides();
    migrateRelease011LayoutOverrides();
    if (targetCount != nullptr)
        *targetCount = counts.targets;
    if (styleCount != nullptr)
        *styleCount = counts.styles;
    if (pageHeightCount != nullptr)
        *pageHeightCount = counts.pageHeights;
    return true;
}

void MainComponent::migrateMacroSidebarLayoutOverrides()
{
    A6LayoutFiles::migrateMacroSidebarLayoutOverrides (layoutStore);
}

void MainComponent::migrateMacroSidebarPaneLayoutOverrides (const juce::String& pane)
{
    A6LayoutFiles::migrateMacroSidebarPaneLayoutOverrides (layoutStore, pane);
}

void MainComponent::migrateRelease011LayoutOverrides()
{
    A6LayoutFiles::migrateRelease011LayoutOverrides (layoutStore);
}

// Nothing is applied to components here: the first relayout registers the
// targets and applies what was loaded.
void MainComponent::initialiseLayoutStorage()
{
    const auto defaultFile = getDefaultLayoutOverrideFile();
    layoutFilePath = defaultFile.getFullPathName();
    layoutStore.layoutFile = defaultFile;

    // A first start writes the default layout (see prepareDefaultFile); a
    // start that could not, or must not, starts from the built-in layout in
    // memory unless another layout file loads.
    const auto* embedded = BinaryData::Default_layout_json;
    const auto embeddedSize = (size_t) BinaryData::Default_layout_jsonSize;
    // A library folder whose name cannot be saved under is not read either:
    // a layout read from it could never be saved back.
    if (isLibraryFolderWithheldForItsName())
    {
        juce::String problem;
        layoutStore.loadFromDocument (
            LayoutOverrideModel::parseDocumentText (juce::String::fromUTF8 (embedded, (int) embeddedSize), problem));
        return;
    }
    const auto prepared = A6LayoutFiles::prepareDefaultFile (defaultFile, embedded, embeddedSize);
    logFileProblem (prepared.line);

    // A layout file that cannot be read is left as it is, and said so: the
    // layout it holds is not on the window. Every file here was written as a
    // layout, so one that does not read as one is damaged.
    for (const auto& file : getAvailableLayoutFilesNewestFirst())
    {
        juce::String error;
        if (loadLayoutFileFromDisk (file, error, true))
            return;
        logFileProblem ("The layout file " + file.getFullPathName()
                        + " is damaged and could not be read; it was kept as it is.");
    }
    if (prepared.builtInInMemory)
    {
        juce::String problem;
        layoutStore.loadFromDocument (
            LayoutOverrideModel::parseDocumentText (juce::String::fromUTF8 (embedded, (int) embeddedSize), problem));
    }
    else
    {
        layoutStore.loadFromDisk();
    }
    migrateMacroSidebarLayoutOverrides();
    migrateRelease011LayoutOverrides();
}

// What every load shows at once: the store on the components, the looks the
// overrides pick, and a selection that no longer points at stale items.
void MainComponent::refreshWindowAfterLayoutLoad()
{
    layoutGestureUndoCaptured = false;
    layoutEditOverlay.selectTarget ({});
    layoutEditPanel.setSelectedTargetId ({});
    refreshLayoutAttributesPanel();
    refreshParameterPropertiesPanel();
    resized();
    applyLayoutStylesWhereTheyAre();
    layoutEditOverlay.repaint();
    pageContent.repaint();
    repaint();
}

void MainComponent::chooseLayoutFileToLoad()
{
    chooseLibrarianFileToLoad ("Load Layout", getDefaultLayoutOverrideFile().getParentDirectory(), "*.json",
                               [this] (const juce::File& file) { loadChosenLayoutFile (file); });
}

// A backup is loaded for testing: SAVE keeps writing the current layout file,
// never over the backup.
void MainComponent::loadChosenLayoutFile (const juce::File& file)
{
    const auto backup = A6LayoutFiles::isBackupFile (file);
    juce::String error;
    int targets = 0, styles = 0, pageHeights = 0;
    if (! loadLayoutFileFromDisk (file, error, ! backup, &targets, &styles, &pageHeights))
    {
        appendLog ("LAYOUT LOAD FAILED: " + error + "\n");
        showA6InfoAlert ("Layout Load Failed", error);
        return;
    }
    refreshWindowAfterLayoutLoad();

    auto report = "Loaded layout file: " + file.getFullPathName() + ". Read " + juce::String (targets)
                  + " saved positions, " + juce::String (styles) + " style overrides, and "
                  + juce::String (pageHeights) + " page height overrides.";
    if (backup)
        report << " Loaded backup for testing; SAVE writes to " << getCurrentLayoutFile().getFullPathName() << ".";
    appendLog (report + "\n");
    showA6InfoAlert ("Layout Loaded", report);
}

juce::File MainComponent::getCurrentLayoutFile() const
{
    return layoutFilePath.isNotEmpty() ? juce::File (layoutFilePath) : getDefaultLayoutOverrideFile();
}

// A file that exists but is refused keeps the layout in memory: throwing it
// away would report a missing file that is not missing.
void MainComponent::revertLayoutOverrides()
{
    layoutGestureUndoCaptured = false;
    layoutStore.captureUndoState ("__revert");
    LayoutOverrideModel::DiskLoadReport report;
    const auto loaded = layoutStore.loadFromDisk (&report);
    migrateMacroSidebarLayoutOverrides();
    migrateRelease011LayoutOverrides();
    resized();
    if (loaded)
        appendLog ("Layout reverted to last saved layout.\n");
    else if (report.failure == LayoutOverrideModel::DiskLoadFailure::unreadable)
        appendLog ("The saved layout file could not be read, so the layout was not reverted: "
                   + layoutStore.layoutFile.getFullPathName() + "\n");
    else
        appendLog ("No saved layout file was found; layout overrides cleared.\n");
}
