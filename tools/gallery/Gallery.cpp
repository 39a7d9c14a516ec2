/*
 * Stacks captioned widgets on a sheet that grows with them, and writes finished sheets as PNG
 * files. Gallery::renderPage stores the page name and runs the page function, which builds a sheet
 * and passes it to save. The file name comes from that stored name, so save belongs inside a
 * renderPage call, and a second save on the same page replaces the first picture.
 */
#include "Gallery.h"

GallerySheet::GallerySheet (int widgetColumnWidth)
    : columnWidth (widgetColumnWidth)
{
    setSize (captionWidth + columnWidth + 2 * margin, 2 * margin);
}

GallerySheet::~GallerySheet() { setLookAndFeel (nullptr); }

void releaseLooks (juce::Component& root)
{
    for (auto* child : root.getChildren())
    {
        child->setLookAndFeel (nullptr);
        releaseLooks (*child);
    }
}

// Places the caption and widget at nextY, then moves nextY down by the row height (at least 20)
// plus a gap of 12. A first row 56 high starts at 16 and leaves nextY at 84; the sheet height
// becomes 84 + 16 - 12 = 88, which is the row with a margin above and below.
void GallerySheet::addRow (const juce::String& caption, std::unique_ptr<juce::Component> widget, int width, int height)
{
    auto label = std::make_unique<juce::Label> (juce::String(), caption);
    label->setColour (juce::Label::textColourId, juce::Colour (0xff161616));
    label->setFont (juce::Font (13.0f));
    label->setJustificationType (juce::Justification::centredLeft);
    label->setBounds (margin, nextY, captionWidth - 8, juce::jmax (height, 20));
    addAndMakeVisible (*label);

    widget->setBounds (margin + captionWidth, nextY, width, height);
    addAndMakeVisible (*widget);

    // addAndMakeVisible does not take ownership, so the sheet keeps both objects here. Moving the
    // pointers leaves the objects where they are, and the reference returned by add stays valid.
    owned.push_back (std::move (label));
    owned.push_back (std::move (widget));
    nextY += juce::jmax (height, 20) + 12;
    setSize (juce::jmax (getWidth(), margin * 2 + captionWidth + width), nextY + margin - 12);
}

void GallerySheet::paint (juce::Graphics& g)
{
    // The light grey of the synth's front panel, so labels read as they will
    // on the pages.
    g.fillAll (juce::Colour (0xffd9dbdc));
}

Gallery::Gallery (juce::File outputDirectory, const GalleryVariant& variantToRender)
    : directory (std::move (outputDirectory))
    , variant (variantToRender)
{
    palette.applyLcdScheme (variant.lcdScheme);
    palette.applyValueBoxScheme (variant.lcdScheme);
    palette.applyDropdownScheme (variant.lcdScheme);
    palette.a6UseRealisticLcdScreen = variant.realisticScreen;
}

Gallery::~Gallery() = default;

void Gallery::renderPage (const juce::String& pageName, void (*render) (Gallery&))
{
    currentPage = pageName;
    render (*this);
}

bool Gallery::save (juce::Component& sheet)
{
    sheet.setLookAndFeel (&lookAndFeel);
    refreshA6PaletteMemberColours (sheet);
    const auto image = sheet.createComponentSnapshot (sheet.getLocalBounds(), true, 2.0f);
    sheet.setLookAndFeel (nullptr);

    const auto file = directory.getChildFile (currentPage + "-" + variant.name + ".png");
    // A FileOutputStream on an existing file appends to it, so an older picture has to be removed
    // first.
    file.deleteFile();
    juce::FileOutputStream stream (file);
    juce::PNGImageFormat png;
    if (!stream.openedOk() || !png.writeImageToStream (image, stream))
        return false;
    written.add (file.getFullPathName());
    return true;
}
