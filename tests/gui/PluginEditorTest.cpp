/*
 * Checks how the plugin editor picks, keeps and saves its window size, and how the surface inside
 * it scales a 1280 x 1024 design to that size. A size lives in two places, the processor's stored
 * size and a window state file shared by all instances, so each editor test first puts that file
 * into a known state. The editor tests then open an editor from a processor, resize it and compare
 * both places, pumping messages wherever delayed work has to run. The scaling tests go from the
 * bare placement arithmetic through a laid-out component to rendered pixels.
 */
#include "plugin/A6PluginEditor.h"
#include "MessagePump.h"
#include "WindowSnapshots.h"
#include "plugin/OrvaneScaledHost.h"
#include "data/util/PluginWindowState.h"

#include <gtest/gtest.h>

using PluginWindowState::EditorSize;

namespace
{
EditorSize sizeOf (const juce::Component& c) { return { c.getWidth(), c.getHeight() }; }

// Null leaves no file at all, which is how a test stands for a first run. The old file is deleted
// in either case, so nothing carries over from the test before.
void setWindowStateFile (const char* contents)
{
    const auto file = PluginWindowState::defaultFile();
    file.deleteFile();
    if (contents != nullptr)
    {
        file.getParentDirectory().createDirectory();
        file.replaceWithText (contents);
    }
}

// Empty when the file is missing or does not parse, which compares unequal to every size. A
// missing attribute reads as 0.
std::optional<EditorSize> fileSize()
{
    const auto xml = juce::XmlDocument::parse (PluginWindowState::defaultFile());
    if (xml == nullptr)
        return std::nullopt;
    return EditorSize { xml->getIntAttribute ("editorWidth"), xml->getIntAttribute ("editorHeight") };
}
} // namespace

// The stored size comes first, then the file, then 1280 x 1024. A stored size equal to that
// default counts as no choice, so the file wins over it. Height follows from width: 1000 * 1024 /
// 1280 = 800, whatever height was stored. A file width of 740 is refused outright, while 3000 is
// cut down to 2560 x 2048.
TEST (PluginEditor, ChoosesItsFirstSize)
{
    struct Case
    {
        const char* name;
        EditorSize stored;
        const char* file;
        EditorSize opened;
    };
    const Case cases[] {
        { "stored size, constrained by width", { 1000, 700 }, nullptr, { 1000, 800 } },
        { "stored default defers to the file", { 1280, 1024 }, R"(<OrvanePluginWindowState editorWidth="1600" editorHeight="1280"/>)", { 1600, 1280 } },
        { "file too narrow", { 0, 0 }, R"(<OrvanePluginWindowState editorWidth="740" editorHeight="600"/>)", { 1280, 1024 } },
        { "file too large", { 0, 0 }, R"(<OrvanePluginWindowState editorWidth="3000" editorHeight="2400"/>)", { 2560, 2048 } },
        { "nothing known", { 0, 0 }, nullptr, { 1280, 1024 } },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        setWindowStateFile (c.file);
        A6PluginProcessor processor;
        processor.setStoredEditorSize (c.stored);
        std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditor());
        EXPECT_EQ (sizeOf (*editor), c.opened);
        // Opening also writes the chosen size back to the processor, so a project saved now holds
        // what is on screen.
        EXPECT_EQ (processor.getStoredEditorSize(), c.opened);
    }
}

TEST (PluginEditor, RemembersAUserResizeAndIgnoresAHostSnappingBackToTheDefault)
{
    setWindowStateFile (R"(<OrvanePluginWindowState editorWidth="1600" editorHeight="1280"/>)");
    A6PluginProcessor processor;
    std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditor());
    ASSERT_EQ (sizeOf (*editor), (EditorSize { 1600, 1280 }));

    editor->setSize (1280, 1024); // a host forcing its default
    ASSERT_EQ (sizeOf (*editor), (EditorSize { 1280, 1024 }));
    // The jump to the default must reach neither the file nor the processor, or the restore below
    // would have no size left to return to.
    EXPECT_EQ (fileSize(), (EditorSize { 1600, 1280 }));
    EXPECT_EQ (processor.getStoredEditorSize(), (EditorSize { 1600, 1280 }));

    pumpMessagesFor (700); // the scheduled restore attempts
    EXPECT_EQ (sizeOf (*editor), (EditorSize { 1600, 1280 }));

    editor->setSize (1500, 1200); // the user's own resize
    EXPECT_EQ (processor.getStoredEditorSize(), (EditorSize { 1500, 1200 }));
    // Waits 200 ms past the quiet time, since the file is written only after resizing has paused
    // that long.
    pumpMessagesFor (A6PluginEditor::sizeFileQuietMs + 200);
    EXPECT_EQ (fileSize(), (EditorSize { 1500, 1200 }));

    // A new instance opens at the size the user chose last.
    editor.reset();
    A6PluginProcessor another;
    std::unique_ptr<juce::AudioProcessorEditor> second (another.createEditor());
    EXPECT_EQ (sizeOf (*second), (EditorSize { 1500, 1200 }));
}

// A drag resizes the window many times in a row: the project has each size at
// once, the file only the last one, written once the drag has stopped.
TEST (PluginEditor, ADragWritesTheSizeFileOnceWithTheLastSize)
{
    setWindowStateFile (nullptr);
    A6PluginProcessor processor;
    // The cast gives access to the write counter; the caller owns the editor that createEditor
    // returns.
    std::unique_ptr<A6PluginEditor> editor (static_cast<A6PluginEditor*> (processor.createEditor()));
    // Lets any write caused by opening finish first, so the baseline count covers only what came
    // before the drag.
    pumpMessagesFor (A6PluginEditor::sizeFileQuietMs + 200);
    const auto writesBefore = editor->getNumSizeFileWrites();

    for (int step = 1; step <= 20; ++step)
    {
        const auto width = 1280 + step * 10;
        // The height comes from the same constraint the editor applies, so each step is already a
        // valid size: 1290 gives 1032, and the last step, 1480, gives 1184.
        editor->setSize (width, PluginWindowState::constrainEditorSize (width).height);
        EXPECT_EQ (processor.getStoredEditorSize(), PluginWindowState::constrainEditorSize (width)) << step;
    }
    EXPECT_EQ (editor->getNumSizeFileWrites(), writesBefore);
    pumpMessagesFor (A6PluginEditor::sizeFileQuietMs + 200);
    EXPECT_EQ (editor->getNumSizeFileWrites(), writesBefore + 1);
    EXPECT_EQ (fileSize(), (EditorSize { 1480, 1184 }));

    // A size not yet written when the window closes is written then.
    editor->setSize (1500, 1200);
    editor.reset();
    EXPECT_EQ (fileSize(), (EditorSize { 1500, 1200 }));
}

TEST (PluginEditor, ShowsTheSurfaceScaledAndKeepsItWhenClosed)
{
    setWindowStateFile (nullptr);
    A6PluginProcessor processor;
    processor.setStoredEditorSize ({ 1000, 800 });
    // Fetched before the editor exists, so the same pointer can be compared while the editor is
    // open and after it has closed.
    auto* surface = processor.getOrCreateEditorSurface();
    {
        std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditor());
        ASSERT_EQ (sizeOf (*editor), (EditorSize { 1000, 800 }));
        EXPECT_EQ (surface->getParentComponent(), editor.get());
        EXPECT_EQ (surface->getBounds(), editor->getLocalBounds());

        auto& main = static_cast<OrvaneScaledHost*> (surface)->getMainComponent();
        // The main component keeps its design size and is shrunk by a transform alone: 1280 *
        // 0.78125 = 1000 and 1024 * 0.78125 = 800 appear only in the parent's coordinates.
        EXPECT_EQ (main.getBounds(), juce::Rectangle<int> (0, 0, 1280, 1024));
        EXPECT_EQ (main.getBoundsInParent(), juce::Rectangle<int> (0, 0, 1000, 800));
    }
    // The editor is gone here. It must detach the surface without deleting it, because the
    // processor hands out the same one again.
    EXPECT_EQ (surface->getParentComponent(), nullptr);
    EXPECT_EQ (processor.getOrCreateEditorSurface(), surface);
}

// The scale is the smaller of width / 1280 and height / 1024, and the space left over is halved.
// For 2000 x 1000 that is 1000 / 1024 = 0.9765625, a width of 1250 and an x of 750 / 2 = 375. An
// empty size gives scale 1 at the origin. For 10 x 8 the ratio of about 0.0078 is raised to 0.01,
// and the offsets stay 0 although the result is slightly larger than the host.
TEST (OrvaneScaledHost, FitsTheDesignUniformlyAndCentred)
{
    struct Case
    {
        int width, height;
        float scale;
        int x, y;
    };
    const Case cases[] {
        { 1000, 1000, 0.78125f, 0, 100 },  { 2000, 1000, 0.9765625f, 375, 0 }, { 1280, 1024, 1.0f, 0, 0 },
        { 0, 0, 1.0f, 0, 0 },              { 10, 8, 0.01f, 0, 0 },             { 1000, 800, 0.78125f, 0, 0 },
    };
    for (const auto& c : cases)
    {
        const auto placement = OrvaneScaledHost::placementFor (c.width, c.height);
        EXPECT_FLOAT_EQ (placement.scale, c.scale) << c.width << " x " << c.height;
        EXPECT_EQ (placement.x, c.x) << c.width << " x " << c.height;
        EXPECT_EQ (placement.y, c.y) << c.width << " x " << c.height;
    }

    OrvaneScaledHost host (true, {}, false, {});
    host.setSize (2000, 1000);
    EXPECT_EQ (host.getMainComponent().getBoundsInParent(), juce::Rectangle<int> (375, 0, 1250, 1000));
}

// Rendered, not just laid out: the surface's margin colour shows where the
// scaled main window does not reach, and the window's page panel (its light
// texture) lies at the centre. ORVANE_SNAPSHOT_DIR, when set, receives the
// rendered images for a look.
TEST (OrvaneScaledHost, RendersTheMainWindowCentredBetweenMargins)
{
    const juce::Colour margin (0xff181818);
    struct Case
    {
        int width, height;
        juce::Point<int> marginPixel, mainPixel;
    };
    // The main pixels lie on the top bar, whose fill differs from the margin.
    for (const auto& c : { Case { 1000, 1000, { 500, 50 }, { 500, 150 } }, Case { 2000, 1000, { 300, 500 }, { 500, 50 } },
                           Case { 1000, 800, { 0, 0 }, { 500, 40 } } })
    {
        OrvaneScaledHost host (true, {}, false, {});
        host.setSize (c.width, c.height);
        // At scale 1.0 one image pixel is one component pixel, so the positions in the cases apply
        // directly.
        const auto image = host.createComponentSnapshot (host.getLocalBounds(), true, 1.0f);
        // 1000 x 800 has the design's own proportions and so no margin; its margin pixel is not
        // used.
        if (c.width != 1000 || c.height != 800)
        {
            EXPECT_EQ (image.getPixelAt (c.marginPixel.x, c.marginPixel.y), margin) << c.width << " x " << c.height;
            // The point mirrored through the centre lies in the opposite margin: (500, 50) becomes
            // (499, 949) in the 1000 x 1000 image. A window pushed to one side would fail one of
            // the two checks.
            EXPECT_EQ (image.getPixelAt (c.width - 1 - c.marginPixel.x, c.height - 1 - c.marginPixel.y), margin);
        }
        EXPECT_NE (image.getPixelAt (c.mainPixel.x, c.mainPixel.y), margin) << c.width << " x " << c.height;
        EXPECT_GT (image.getPixelAt (c.width / 2, c.height / 2).getBrightness(), 0.5f) << c.width << " x " << c.height;

        if (const auto folder = juce::SystemStats::getEnvironmentVariable ("ORVANE_SNAPSHOT_DIR", {}); folder.isNotEmpty())
        {
            const auto file = juce::File (folder).getChildFile ("surface-" + juce::String (c.width) + "x"
                                                                + juce::String (c.height) + ".png");
            EXPECT_TRUE (writeSnapshotPngFile (file, image)) << file.getFullPathName();
        }
    }
}
