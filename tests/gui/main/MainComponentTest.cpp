/*
 * Checks that a bare window opens at 1280 by 1024, and that the processor keeps one editor
 * surface, which an open editor adopts as a child and gives up when it is destroyed.
 */
#include "main/MainComponent.h"
#include "plugin/A6PluginProcessor.h"

#include <gtest/gtest.h>

TEST (MainComponent, HasTheFixedDesignSize)
{
    MainComponent window (true, {}, false, {});
    EXPECT_EQ (window.getWidth(), 1280);
    EXPECT_EQ (window.getHeight(), 1024);
}

TEST (A6PluginProcessor, KeepsOneSurfaceAcrossEditorOpenings)
{
    A6PluginProcessor processor;
    auto* surface = processor.getOrCreateEditorSurface();
    {
        std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditor());
        EXPECT_EQ (surface->getParentComponent(), editor.get());
    }
    EXPECT_EQ (surface->getParentComponent(), nullptr);
    EXPECT_EQ (processor.getOrCreateEditorSurface(), surface);
}
