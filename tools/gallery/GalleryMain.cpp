/*
 * Renders the gallery pages in four variants and prints the path of each file written. Each
 * variant gets its own Gallery, which runs the selected pages in table order, whatever the order
 * of the arguments. The number of files over all variants decides the exit code.
 */
#include "Gallery.h"

#include <iostream>

namespace
{
// The name ends up in the file name, so it must be unique. The first and last entries share colour
// scheme 1 and differ in the screen type.
const GalleryVariant variants[] = {
    {"yellow", 1, true},
    {"blue", 2, true},
    {"black", 3, true},
    {"yellow-flat", 1, false},
};

struct NamedPage
{
    const char* name;
    GalleryPage render;
};

// The name is both what the command line selects by and the start of the file name.
const NamedPage pages[] = {
    {"lcd-font", renderLcdFontPage}, {"lcd-label", renderLcdLabelPage},     {"value-box", renderValueBoxPage},
    {"badge", renderBadgePage},      {"details-lcd", renderDetailsLcdPage},
    {"alert", renderAlertPage},      {"progress", renderProgressPage},      {"range-popup", renderRangePopupPage},
    {"small-panels", renderSmallPanelsPage},
    {"user-preset-overlay", renderUserPresetOverlayPage},
    {"keys", renderKeysPage},        {"flat-buttons", renderFlatButtonsPage}, {"knobs", renderKnobsPage},
    {"headers", renderHeadersPage},  {"displays", renderDisplaysPage},       {"panel", renderPanelPage},
    {"osc-panels", renderOscPanelsPage}, {"parameter-controls", renderParameterControlsPage},
    {"mod-overlay", renderModOverlayPage},
    {"mix-settings", renderMixSettingsPage},
    {"layout-panels", renderLayoutPanelsPage},
    {"envelope-panel", renderEnvelopePanelPage},
    {"lfo-panels", renderLfoPanelsPage},
    {"routing", renderRoutingPage},
};
} // namespace

// Usage: orvane_gallery [output folder] [page name ...]
int main (int argc, char** argv)
{
    // Declared first so that it is destroyed last, after the galleries and their components.
    juce::ScopedJuceInitialiser_GUI gui;

    // getChildFile also accepts an absolute path and then ignores the working directory.
    const auto directory = juce::File::getCurrentWorkingDirectory().getChildFile (argc > 1 ? argv[1] : "gallery");
    // Several renderers may create the folder at the same moment.
    if (!directory.createDirectory() && !directory.isDirectory())
    {
        std::cerr << "Cannot create " << directory.getFullPathName() << "\n";
        return 1;
    }

    // Page names start at the second argument, so the folder must be given to select pages. With
    // the single name "badge", the loop below can write badge-yellow.png, badge-blue.png,
    // badge-black.png and badge-yellow-flat.png.
    juce::StringArray only;
    for (int i = 2; i < argc; ++i)
        only.add (argv[i]);

    int written = 0;
    for (const auto& variant : variants)
    {
        Gallery gallery (directory, variant);
        for (const auto& page : pages)
            if (only.isEmpty() || only.contains (page.name))
                gallery.renderPage (page.name, page.render);
        for (const auto& file : gallery.getWrittenFiles())
            std::cout << file << "\n";
        written += gallery.getWrittenFiles().size();
    }

    // Also reached when the given names match no page, as names are compared exactly, including
    // case.
    if (written == 0)
    {
        std::cerr << "No page was written.\n";
        return 1;
    }
    return 0;
}
