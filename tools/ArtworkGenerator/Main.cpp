#include "ArtworkCommon.h"

#include <iostream>

// ArtworkGenerator <resources folder> <contact sheet file>
//
// Draws every image of the embedded resources at its exact size and format,
// writes each as PNG into the resources folder, and writes one contact sheet
// showing all of them for review. Two runs give the same bytes.
namespace
{
bool writePng (const juce::Image& image, const juce::File& file)
{
    // FileOutputStream appends to an existing file, so start from nothing.
    if (file.exists() && !file.deleteFile())
        return false;

    juce::FileOutputStream out (file);
    juce::PNGImageFormat png;
    return out.openedOk() && png.writeImageToStream (image, out) && out.getStatus().wasOk();
}

// The ground each image is shown on: plain diagrams on the yellow-green LCD,
// White diagrams on a dark screen, panel art on a checkerboard.
void paintCellGround (juce::Graphics& g, juce::Rectangle<int> cell, const juce::String& fileName)
{
    if (fileName.startsWith ("ParameterHelp"))
    {
        g.setColour (fileName.contains ("White") ? juce::Colour (0xff101418) : juce::Colour (0xffc9d900));
        g.fillRect (cell);
        return;
    }

    g.fillCheckerBoard (cell.toFloat(), 12.0f, 12.0f, juce::Colour (0xff6f7478), juce::Colour (0xff5d6266));
}

juce::Image makeContactSheet (const std::vector<std::pair<juce::String, juce::Image>>& images)
{
    constexpr int columns = 6;
    constexpr int cellWidth = 330;
    constexpr int thumbHeight = 220;
    constexpr int labelHeight = 40;
    constexpr int gap = 10;
    const auto rows = ((int) images.size() + columns - 1) / columns;

    juce::Image sheet (juce::Image::RGB, columns * (cellWidth + gap) + gap,
                       rows * (thumbHeight + labelHeight + gap) + gap, true);
    juce::Graphics g (sheet);
    g.fillAll (juce::Colour (0xff26292c));

    for (size_t i = 0; i < images.size(); ++i)
    {
        const auto& [name, image] = images[i];
        const auto column = (int) i % columns;
        const auto row = (int) i / columns;
        const juce::Rectangle<int> cell (gap + column * (cellWidth + gap),
                                         gap + row * (thumbHeight + labelHeight + gap), cellWidth, thumbHeight);

        paintCellGround (g, cell, name);
        g.drawImageWithin (image, cell.getX() + 4, cell.getY() + 4, cell.getWidth() - 8, cell.getHeight() - 8,
                           juce::RectanglePlacement::centred, false);

        g.setColour (juce::Colours::white);
        g.setFont (Artwork::plainFont (14.0f));
        g.drawFittedText (name + "  " + juce::String (image.getWidth()) + " x " + juce::String (image.getHeight()) +
                              (image.hasAlphaChannel() ? " RGBA" : " RGB"),
                          cell.getX(), cell.getBottom() + 2, cell.getWidth(), labelHeight - 4,
                          juce::Justification::centredLeft, 2);
    }
    return sheet;
}
} // namespace

int main (int argc, char* argv[])
{
    if (argc != 3)
    {
        std::cerr << "usage: ArtworkGenerator <resources folder> <contact sheet file>\n";
        return 2;
    }

    juce::ScopedJuceInitialiser_GUI libraryInitialiser;
    const juce::File folder (juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]));
    const juce::File contactSheet (juce::File::getCurrentWorkingDirectory().getChildFile (argv[2]));

    juce::String error;
    if (!Artwork::loadFonts (error))
    {
        std::cerr << error << "\n";
        return 1;
    }

    if (!folder.isDirectory())
    {
        std::cerr << "No such folder: " << folder.getFullPathName() << "\n";
        return 1;
    }

    std::vector<std::pair<juce::String, juce::Image>> drawn;

    for (const auto* list : {&Artwork::panelImages(), &Artwork::helpDiagrams()})
    {
        for (const auto& recipe : *list)
        {
            // A software image: the same pixels whatever display the machine has.
            juce::Image image (recipe.opaque ? juce::Image::RGB : juce::Image::ARGB, recipe.width, recipe.height, true,
                               juce::SoftwareImageType());
            recipe.paint (image);

            const auto file = folder.getChildFile (recipe.fileName);
            if (!writePng (image, file))
            {
                std::cerr << "Cannot write " << file.getFullPathName() << "\n";
                return 1;
            }
            std::cout << recipe.fileName << "  " << file.getSize() << " bytes\n";
            drawn.emplace_back (recipe.fileName, image);
        }
    }

    if (!writePng (makeContactSheet (drawn), contactSheet))
    {
        std::cerr << "Cannot write " << contactSheet.getFullPathName() << "\n";
        return 1;
    }
    std::cout << "contact sheet: " << contactSheet.getFullPathName() << "\n";
    return 0;
}
