/*
 * Turns the rectangles of the window's layout targets into a list of ids with expected bounds,
 * then hands the store and that list to A6LayoutFiles::writeAndVerify, whose result picks between
 * a success report and a failure alert. Save As adds no writing of its own: it switches the
 * current file, runs the ordinary save and switches back when that fails. The Digital FX save goes
 * the same way with a list narrowed to one effect. Both capturing paths call
 * registerLayoutEditTargets first, because they loop over layoutStore.targets, which that call
 * clears and refills.
 */
#include "main/MainComponent.h"

#include "data/effects/A6DigitalEffects.h"
#include "data/layout/A6LayoutFiles.h"
#include "data/layout/A6WindowLayout.h"

// SAVE, SAVE AS and SAVE FX LAYOUT. In layout mode a save first takes what
// the window shows into the store, so the file holds exactly what the user
// sees; every save backs the previous file up and reads the new one back.

juce::String MainComponent::getLayoutFileBaseName (const juce::File& file)
{
    return A6LayoutFiles::getLayoutFileBaseName (file);
}

juce::File MainComponent::createLayoutSaveBackup (const juce::File& file) const
{
    return A6LayoutFiles::createSaveBackup (file, juce::Time (timeSource.currentTimeMillis()));
}

bool MainComponent::verifySavedLayoutTargets (const juce::File& file, const A6LayoutFiles::ExpectedTargets& expected,
                                              juce::String& failure, int& verifiedCount) const
{
    return A6LayoutFiles::verifySavedTargets (file, expected, failure, verifiedCount);
}

// Decides whether a target's present rectangle is worth recording. Hidden or empty components fail
// first, then the three editing panels and what they contain. Page content passes as it is, while
// items outside the page, such as the top bar, pass only if they already have a bounds or style
// override, so an untouched one does not gain an override from a save.
bool MainComponent::shouldCaptureLayoutTargetForSave (const A6LayoutOverrideStore::Target& target) const
{
    const auto* component = target.component;
    if (component == nullptr || ! component->isShowing() || component->getWidth() < 1 || component->getHeight() < 1)
        return false;
    for (const juce::Component* tool : { static_cast<const juce::Component*> (&layoutEditPanel),
                                         static_cast<const juce::Component*> (&layoutAttributesPanel),
                                         static_cast<const juce::Component*> (&parameterPropertiesPanel) })
        if (component == tool || tool->isParentOf (component))
            return false;
    if (component == &pageContent || pageContent.isParentOf (component))
        return true;
    return layoutStore.hasOverride (target.id) || layoutStore.hasStyleOverride (target.id);
}

void MainComponent::showLayoutSaveFailure (const juce::String& message)
{
    logFileProblem ("LAYOUT SAVE FAILED: " + message);
    showA6InfoAlert ("Layout Save Failed", message);
}

// The two panes show the same tools at different heights: an item placed in
// one pane is placed at the same spot of the other.
int MainComponent::getSidebarPaneContentOffset (bool fromTop) const
{
    // With a sidebar 810 high at scale 1.0 the gap is 10 and each half 400, so the bottom pane
    // starts 410 below the top one. Both contents sit 36 further down (title 28, margin 8), which
    // leaves an offset of 410.
    const auto frames = getLayoutFrames();
    const auto sidebar = frames.sidebarInner;
    const auto gap = juce::jmax (1, juce::roundToInt (10.0 * frames.scale));
    const auto half = juce::jmax (0, (sidebar.getHeight() - gap) / 2);
    const auto topHeight = juce::jmin (sidebar.getHeight(), half);
    const auto topY = sidebar.getY();
    const auto bottomY = sidebar.getY() + topHeight + juce::jmin (sidebar.getHeight() - topHeight, gap);
    const auto contentY = [] (int paneY, int paneHeight) {
        // In a pane lower than 36 the title and then the margin shrink to what is left, so the
        // content never starts below the pane's end.
        const auto title = juce::jmin (paneHeight, 28);
        return paneY + title + juce::jmin (paneHeight - title, 8);
    };
    const auto topContent = contentY (topY, topHeight);
    const auto bottomContent = contentY (bottomY, half);
    // The sign follows the direction of the copy: positive from top to bottom, negative from
    // bottom to top.
    return fromTop ? bottomContent - topContent : topContent - bottomContent;
}

bool MainComponent::saveLayoutOverrides (const juce::String& successPrefix)
{
    A6LayoutFiles::ExpectedTargets expected;
    int mirroredCount = 0, popupCount = 0;
    if (isLayoutModeOn())
    {
        registerLayoutEditTargets();
        for (const auto& target : layoutStore.targets)
        {
            if (! shouldCaptureLayoutTargetForSave (target))
                continue;
            // The rectangle that captureBounds returns goes on the list, not the component's raw
            // bounds, so the check compares the file with what the store gave back.
            expected.emplace_back (target.id, layoutStore.captureBounds (target.id, toLayoutRect (target.component->getBounds())));
        }

        // An id mirrored twice keeps its last rectangle.
        std::vector<std::pair<juce::String, LayoutRect>> mirrored;
        const auto captured = expected;
        for (const auto& [id, rect] : captured)
        {
            const auto fromTop = id.startsWith ("sidebar.top.");
            if (! fromTop && ! id.startsWith ("sidebar.bottom."))
                continue;
            // The pane's part of the id is swapped and the rest kept: "sidebar.top.x" gives the
            // rest "x" and the other id "sidebar.bottom.x".
            const auto rest = id.fromFirstOccurrenceOf (fromTop ? "sidebar.top." : "sidebar.bottom.", false, false);
            const auto otherId = (fromTop ? "sidebar.bottom." : "sidebar.top.") + rest;
            auto moved = rect;
            moved.y += getSidebarPaneContentOffset (fromTop);
            const auto stored = layoutStore.captureBounds (otherId, moved);
            // A source without a style hands over an empty one, so an older style of the
            // counterpart does not outlive the mirroring.
            layoutStore.setStyleOverride (
                otherId, layoutStore.getStyleOverride (id).value_or (A6LayoutOverrideStore::StyleOverride {}), false);
            auto existing = std::find_if (mirrored.begin(), mirrored.end(), [&otherId] (const auto& p) { return p.first == otherId; });
            if (existing != mirrored.end())
                existing->second = stored;
            else
                mirrored.emplace_back (otherId, stored);
        }
        mirroredCount = (int) mirrored.size();
        expected.insert (expected.end(), mirrored.begin(), mirrored.end());

        // Popup items edited earlier are saved while their popup is closed.
        for (const auto& [id, rect] : layoutStore.boundsOverrides)
        {
            if (! id.startsWith ("popup."))
                continue;
            // The init-capture gives the lambda a real reference to hold, since capturing a
            // structured binding directly is not accepted by C++17.
            if (std::any_of (expected.begin(), expected.end(), [&id = id] (const auto& p) { return p.first == id; }))
                continue;
            expected.emplace_back (id, rect);
            ++popupCount;
        }

        // Popup items were added above, so a save with nothing but edited popups still goes
        // through.
        if (expected.empty())
        {
            showLayoutSaveFailure ("No visible layout items were captured, so the layout was not written.");
            return false;
        }
    }

    const auto target = getCurrentLayoutFile();
    // Outside layout mode the expected list is empty here: the store is written as it stands,
    // without a fresh capture.
    const auto result = A6LayoutFiles::writeAndVerify (
        layoutStore, { target, expected, juce::Time (timeSource.currentTimeMillis()), "layout", layoutSaveBeforeVerify });
    if (! result.saved)
    {
        showLayoutSaveFailure (result.failure);
        return false;
    }
    // An empty prefix asks for a quiet save: success shows no alert and adds no log line, while
    // the failures above are still shown.
    if (successPrefix.isEmpty())
        return true;

    auto report = successPrefix;
    if (! expected.empty())
    {
        report << " Verified " << result.verifiedCount << " visible layout items in " << target.getFullPathName() << ".";
        if (result.backup.existsAsFile())
            report << " Backup: " << result.backup.getFullPathName() << ".";
    }
    if (mirroredCount > 0)
        report << " Mirrored " << mirroredCount << " sidebar items to the other sidebar pane.";
    if (popupCount > 0)
        report << " Included " << popupCount << " edited popup items.";
    appendLog (report + "\n");
    showA6InfoAlert ("Layout Saved", report);
    return true;
}

void MainComponent::chooseLayoutFileToSaveAs()
{
    ensureOrvaneLibraryDirectories();
    auto base = getLayoutFileBaseName (getCurrentLayoutFile()).trim();
    if (base.isEmpty())
        base = "Layout";
    const auto suggested = getDefaultLayoutOverrideFile().getParentDirectory().getChildFile (
        base + " " + A6LayoutFiles::fileTimeStamp (juce::Time (timeSource.currentTimeMillis())) + ".layout.json");

    // Each request takes a new number. If dialog 4 is still open when number 5 is handed out, the
    // late answer of 4 no longer matches and is dropped.
    const auto generation = ++librarianFileDialogGeneration;
    auto finish = [window = juce::Component::SafePointer<MainComponent> (this), generation] (const juce::File& chosen)
    {
        // The window may be gone by the time the dialog answers; the SafePointer is null then, and
        // has to be tested before the counter is read.
        if (window == nullptr || window->librarianFileDialogGeneration != generation)
            return;
        window->librarianFileChooser.reset();
        // A cancelled chooser yields an empty file, which ends here without a save.
        if (chosen.getFullPathName().isNotEmpty())
            window->saveLayoutOverridesAs (chosen);
    };

    const auto flags = juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles;
    librarianFileChooser.reset();
    if (librarianFileDialogOverride)
    {
        librarianFileDialogOverride (flags, "Save Layout As", suggested, "*.layout.json", std::move (finish));
        return;
    }
    librarianFileChooser = std::make_unique<juce::FileChooser> ("Save Layout As", suggested, "*.layout.json", true);
    librarianFileChooser->launchAsync (flags, [finish = std::move (finish)] (const juce::FileChooser& chooser)
                                       { finish (chooser.getResult()); });
}

bool MainComponent::saveLayoutOverridesAs (const juce::File& chosen)
{
    const auto file = A6LayoutFiles::normaliseSaveAsFile (chosen);
    const auto previous = layoutFilePath;
    // Has to happen before the save, which finds its target through getCurrentLayoutFile and so
    // through this path.
    layoutFilePath = file.getFullPathName();
    layoutStore.layoutFile = file;
    if (saveLayoutOverrides ("Layout saved as " + file.getFileName() + "."))
        return true;
    // An empty previous path stood for the default file, so that file becomes the current one
    // after a failure.
    const auto back = previous.isNotEmpty() ? juce::File (previous) : getDefaultLayoutOverrideFile();
    layoutFilePath = back.getFullPathName();
    layoutStore.layoutFile = back;
    return false;
}

// Writes the whole store but checks only the selected effect's items.
void MainComponent::saveDigitalFxLayout()
{
    if (currentPage != 6)
    {
        showLayoutSaveFailure ("Open the Effects page before saving a Digital FX layout.");
        return;
    }
    // The index is read once and held to 0 to 28, so a stored 40 would name entry 28 rather than
    // read past the names.
    const auto effectIndex = juce::jlimit (0, 28, selectedDigitalEffectIndex.load());
    const juce::String name (A6DigitalEffects::effectNames[(size_t) effectIndex]);
    const auto prefix = getSelectedDigitalFxLayoutTargetPrefix();
    registerLayoutEditTargets();
    seedSelectedDigitalFxLayoutTargetsFromBaseOverrides();

    A6LayoutFiles::ExpectedTargets expected;
    for (const auto& target : layoutStore.targets)
    {
        // The grid and CONFIG sliders carry this prefix only while the shared grid is not being
        // edited; see resolveDigitalFxLayoutTargetId.
        if (! target.id.startsWith (prefix) || ! shouldCaptureLayoutTargetForSave (target))
            continue;
        expected.emplace_back (target.id, layoutStore.captureBounds (target.id, toLayoutRect (target.component->getBounds())));
    }
    if (expected.empty())
    {
        showLayoutSaveFailure ("No visible Digital FX controls were captured for " + name + ".");
        return;
    }

    const auto result = A6LayoutFiles::writeAndVerify (layoutStore, { getCurrentLayoutFile(), expected,
                                                                      juce::Time (timeSource.currentTimeMillis()),
                                                                      "Digital FX layout", layoutSaveBeforeVerify });
    if (! result.saved)
    {
        showLayoutSaveFailure (result.failure);
        return;
    }
    const auto report = "Digital FX layout saved for " + name.toUpperCase() + ". Verified "
                        + juce::String (result.verifiedCount) + " visible Digital FX items.";
    appendLog (report + "\n");
    showA6InfoAlert ("Digital FX Layout Saved", report);
}
