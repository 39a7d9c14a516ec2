#include "plugin/A6PluginEditor.h"

#include "data/util/PluginWindowState.h"

namespace
{
// Some hosts resize a new window to its default once or twice after showing
// it; re-applying the remembered size a few times wins over that.
constexpr int restoreDelaysMs[] { 50, 200, 600 };

PluginWindowState::EditorSize chooseInitialSize (A6PluginProcessor& processor)
{
    using namespace PluginWindowState;
    const auto stored = processor.getStoredEditorSize();
    if (stored.width >= 1 && stored.height >= 1)
    {
        const auto size = constrainEditorSize (stored.width);
        if (size != designSize)
            return size;
    }

    if (const auto fromFile = readFile (defaultFile()))
    {
        processor.setStoredEditorSize (*fromFile);
        return *fromFile;
    }
    return designSize;
}
} // namespace

A6PluginEditor::A6PluginEditor (A6PluginProcessor& p)
    : AudioProcessorEditor (p), pluginProcessor (p), editorSurface (p.getOrCreateEditorSurface())
{
    if (auto* previousParent = editorSurface->getParentComponent())
        previousParent->removeChildComponent (editorSurface);

    setResizable (true, true);
    setResizeLimits (PluginWindowState::minimumWidth, PluginWindowState::minimumHeight,
                     PluginWindowState::maximumWidth, PluginWindowState::maximumHeight);
    getConstrainer()->setFixedAspectRatio (1.25);

    const auto initial = chooseInitialSize (pluginProcessor);
    preferredEditorWidth = initial.width;
    preferredEditorHeight = initial.height;
    setBounds (getX(), getY(), initial.width, initial.height);
    initialSizeApplied = true;

    addAndMakeVisible (editorSurface);
    resized();

    // Every change of size, position, scale or visibility persists through its
    // own callback below; nothing polls, so an idle editor costs no wake-ups.
    persistCurrentEditorSize();
    schedulePreferredEditorSizeRestore();
}

A6PluginEditor::~A6PluginEditor()
{
    // Still on the thread the host gave, if it gave one: once the window has
    // gone, JUCE's messages may run on a thread the host knows nothing of.
    pluginProcessor.endEveryEditGesture();
    stopTimer();
    persistCurrentEditorSize();
    writeSizeFileIfPending();
    if (editorSurface->getParentComponent() == this)
        removeChildComponent (editorSurface);
}

bool A6PluginEditor::preferredSizeIsKnownAndNotDefault() const
{
    return preferredEditorWidth > 0 && preferredEditorHeight > 0
           && PluginWindowState::EditorSize { preferredEditorWidth, preferredEditorHeight }
                  != PluginWindowState::designSize;
}

void A6PluginEditor::persistCurrentEditorSize()
{
    // Setting the resize limits already resizes the empty window to the
    // minimum; that is not a size anybody chose.
    if (! initialSizeApplied)
        return;

    const auto w = getWidth(), h = getHeight();
    if (w < PluginWindowState::minimumWidth || h < PluginWindowState::minimumHeight)
        return;

    // A host that snaps a new window back to the default size must not
    // overwrite the size the user chose.
    if (! applyingPreferredSize && preferredSizeIsKnownAndNotDefault()
        && PluginWindowState::EditorSize { w, h } == PluginWindowState::designSize)
        return;

    if (w == lastPersistedEditorWidth && h == lastPersistedEditorHeight)
        return;

    // The project has the size at once; the file waits until a drag has
    // stopped, so a drag writes it once, not at every step.
    pluginProcessor.setStoredEditorSize (PluginWindowState::constrainEditorSize (w));
    sizeFilePending = true;
    startTimer (sizeFileQuietMs);

    preferredEditorWidth = lastPersistedEditorWidth = w;
    preferredEditorHeight = lastPersistedEditorHeight = h;
}

void A6PluginEditor::timerCallback()
{
    stopTimer();
    writeSizeFileIfPending();
}

// The size last persisted, which is the window's size after the last change.
void A6PluginEditor::writeSizeFileIfPending()
{
    if (! sizeFilePending)
        return;
    sizeFilePending = false;
    PluginWindowState::writeFile (PluginWindowState::defaultFile(), { lastPersistedEditorWidth, lastPersistedEditorHeight });
    ++sizeFileWrites;
}

void A6PluginEditor::schedulePreferredEditorSizeRestore()
{
    if (! preferredSizeIsKnownAndNotDefault() || pendingSizeRestoreAttempts > 0)
        return;

    pendingSizeRestoreAttempts = (int) std::size (restoreDelaysMs);
    for (const auto delay : restoreDelaysMs)
        juce::Timer::callAfterDelay (delay, [safeThis = juce::Component::SafePointer<A6PluginEditor> (this)]
                                     {
                                         if (safeThis != nullptr)
                                             safeThis->restorePreferredEditorSize();
                                     });
}

void A6PluginEditor::restorePreferredEditorSize()
{
    if (pendingSizeRestoreAttempts > 0)
        --pendingSizeRestoreAttempts;

    if (preferredEditorWidth <= 0 || preferredEditorHeight <= 0
        || (preferredEditorWidth == getWidth() && preferredEditorHeight == getHeight()))
        return;

    const juce::ScopedValueSetter<bool> applying (applyingPreferredSize, true);
    const juce::Rectangle<int> target (getX(), getY(), preferredEditorWidth, preferredEditorHeight);
    if (auto* windowConstrainer = getConstrainer())
        windowConstrainer->setBoundsForComponent (this, target, false, false, target.getHeight() != getHeight(),
                                            target.getWidth() != getWidth());
    else
        setBounds (target);
    persistCurrentEditorSize();
}

void A6PluginEditor::visibilityChanged()
{
    persistCurrentEditorSize();
    if (isShowing())
        schedulePreferredEditorSizeRestore();
}

void A6PluginEditor::parentHierarchyChanged()
{
    persistCurrentEditorSize();
    schedulePreferredEditorSizeRestore();
}

void A6PluginEditor::resized()
{
    persistCurrentEditorSize();
    if (editorSurface != nullptr && editorSurface->getParentComponent() == this)
        editorSurface->setBounds (getLocalBounds());
}

void A6PluginEditor::moved()
{
    persistCurrentEditorSize();
}

void A6PluginEditor::setScaleFactor (float newScale)
{
    AudioProcessorEditor::setScaleFactor (newScale);
    persistCurrentEditorSize();
}
