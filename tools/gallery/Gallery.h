#pragma once

#include "style/A6Palette.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <vector>

// One look of the surface: an LCD colour scheme (1 yellow-green, 2 blue,
// 3 monochrome) used for the LCD, value-box and dropdown palettes alike, and
// the screen type.
struct GalleryVariant
{
    const char* name;
    int lcdScheme;
    bool realisticScreen;
};

// A page of the gallery: widgets stacked in rows, each with a caption.
class GallerySheet : public juce::Component
{
public:
    static constexpr int captionWidth = 190;
    static constexpr int margin = 16;

    explicit GallerySheet (int widgetColumnWidth);
    ~GallerySheet() override;

    // Adds the widget in a new row, `width` x `height`, and returns it.
    template <typename Widget>
    Widget& add (const juce::String& caption, std::unique_ptr<Widget> widget, int width, int height)
    {
        auto& placed = *widget;
        addRow (caption, std::move (widget), width, height);
        return placed;
    }

    void paint (juce::Graphics& g) override;

private:
    void addRow (const juce::String& caption, std::unique_ptr<juce::Component> widget, int width, int height);

    int columnWidth;
    int nextY = margin;
    std::vector<std::unique_ptr<juce::Component>> owned;
};

// Detaches every look from the descendants of `root`, for a page whose looks
// die before its sheet does.
void releaseLooks (juce::Component& root);

// Renders pages for one variant into <directory>/<page>-<variant>.png.
class Gallery
{
public:
    Gallery (juce::File outputDirectory, const GalleryVariant& variantToRender);
    ~Gallery();

    const A6Palette& getPalette() const noexcept { return palette; }
    const GalleryVariant& getVariant() const noexcept { return variant; }

    // Runs one page; what it saves is named after the page.
    void renderPage (const juce::String& pageName, void (*render) (Gallery&));

    // Puts the sheet under this variant's palette, recolours its palette
    // members and writes it at twice the design size, as
    // <page>-<variant>.png. False when the file could not be written.
    bool save (juce::Component& sheet);

    const juce::StringArray& getWrittenFiles() const noexcept { return written; }

private:
    juce::File directory;
    GalleryVariant variant;
    juce::String currentPage;
    A6Palette palette;
    A6PaletteLookAndFeel lookAndFeel{palette};
    juce::StringArray written;
};

// A gallery page renders one widget family. Adding a widget to the gallery is
// writing one of these and listing it in GalleryMain.cpp.
using GalleryPage = void (*) (Gallery&);

void renderLcdFontPage (Gallery& gallery);
void renderLcdLabelPage (Gallery& gallery);
void renderValueBoxPage (Gallery& gallery);
void renderBadgePage (Gallery& gallery);
void renderDetailsLcdPage (Gallery& gallery);
void renderAlertPage (Gallery& gallery);
void renderProgressPage (Gallery& gallery);
void renderRangePopupPage (Gallery& gallery);
void renderSmallPanelsPage (Gallery& gallery);
void renderUserPresetOverlayPage (Gallery& gallery);
void renderKeysPage (Gallery& gallery);
void renderFlatButtonsPage (Gallery& gallery);
void renderKnobsPage (Gallery& gallery);
void renderHeadersPage (Gallery& gallery);
void renderDisplaysPage (Gallery& gallery);
void renderPanelPage (Gallery& gallery);
void renderOscPanelsPage (Gallery& gallery);
void renderParameterControlsPage (Gallery& gallery);
void renderModOverlayPage (Gallery& gallery);
void renderMixSettingsPage (Gallery& gallery);
void renderLayoutPanelsPage (Gallery& gallery);
void renderEnvelopePanelPage (Gallery& gallery);
void renderLfoPanelsPage (Gallery& gallery);
void renderRoutingPage (Gallery& gallery);
