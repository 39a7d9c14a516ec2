#pragma once

#include "plugin/A6PluginProcessor.h"

// The host's editor window: resizable in the 5:4 shape of the design, showing
// the processor's surface as its only child without owning it. It remembers
// its size in the processor (which travels with the host's project) and in
// "PluginWindowState.xml" (which a new instance opens with).
class A6PluginEditor : public juce::AudioProcessorEditor, private juce::Timer
{
public:
    explicit A6PluginEditor (A6PluginProcessor&);
    ~A6PluginEditor() override;

    void visibilityChanged() override;
    void parentHierarchyChanged() override;
    void resized() override;
    void moved() override;
    void setScaleFactor (float) override;

    void persistCurrentEditorSize();
    void schedulePreferredEditorSizeRestore();

    // The window-state file is written once a size has held still this long.
    static constexpr int sizeFileQuietMs = 300;
    int getNumSizeFileWrites() const noexcept { return sizeFileWrites; }

private:
    void restorePreferredEditorSize();
    void timerCallback() override;
    void writeSizeFileIfPending();
    bool preferredSizeIsKnownAndNotDefault() const;

    A6PluginProcessor& pluginProcessor;
    juce::Component* editorSurface;
    int lastPersistedEditorWidth = -1, lastPersistedEditorHeight = -1;
    int preferredEditorWidth = 0, preferredEditorHeight = 0;
    int pendingSizeRestoreAttempts = 0;
    bool applyingPreferredSize = false;
    bool initialSizeApplied = false;
    bool sizeFilePending = false;
    int sizeFileWrites = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (A6PluginEditor)
};
