/*
 * Compares the embedded binary resources with a hand-kept table of names, file names, sizes and
 * formats. One test walks the table against the generated name lists and lookup functions, another
 * probes lookups with colliding and unknown names, and a third decodes the images. The last two
 * parse the embedded JSON documents, and the layout one also loads its text into an
 * A6LayoutOverrideStore. Table order matters, because rows are matched to the generated lists by
 * index.
 */
#include "BinaryData.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include "layout/A6LayoutOverrideStore.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace
{
// Selects the checks for a row: rgba and rgb rows are decoded as PNG and differ in the expected
// colour type and alpha channel, while json rows are skipped by the image test.
enum class Kind
{
    rgba,
    rgb,
    json
};

// One expected resource. ORVANE_RESOURCE builds the name, data pointer and size from a single
// identifier, so those three cannot disagree within a row; the file name, kind and dimensions are
// written by hand.
struct Resource
{
    const char* name;
    // Original file name with its dots, which the identifier replaces by underscores:
    // Default.layout.json is listed under Default_layout_json.
    const char* file;
    // Points at the embedded bytes themselves, so a lookup can be checked by comparing addresses.
    const char* data;
    int size;
    Kind kind;
    // Pixel size of the decoded image; json rows hold 0 for both dimensions, and no test reads
    // them.
    int width;
    int height;
};

// clang-format off
#define ORVANE_RESOURCE(id, file, kind, w, h) { #id, file, BinaryData::id, BinaryData::id##Size, kind, w, h }

// Every embedded resource in table order, with the pixel size each look-and-feel
// and the help page expect.
const Resource resources[] = {
    ORVANE_RESOURCE (LargeBlack_png, "LargeBlack.png", Kind::rgba, 512, 256),
    ORVANE_RESOURCE (LargeBlackDepressed_png, "LargeBlackDepressed.png", Kind::rgba, 512, 256),
    ORVANE_RESOURCE (LargeGrey_png, "LargeGrey.png", Kind::rgba, 512, 254),
    ORVANE_RESOURCE (LargeGreyDepressed_png, "LargeGreyDepressed.png", Kind::rgba, 512, 256),
    ORVANE_RESOURCE (SmallLightGreyButton_png, "SmallLightGreyButton.png", Kind::rgba, 510, 512),
    ORVANE_RESOURCE (SmallLightGreyButtonDepressed_png, "SmallLightGreyButtonDepressed.png", Kind::rgba, 510, 512),
    ORVANE_RESOURCE (SmallBlackButton_png, "SmallBlackButton.png", Kind::rgba, 510, 512),
    ORVANE_RESOURCE (SmallBlackButtonDepressed_png, "SmallBlackButtonDepressed.png", Kind::rgba, 510, 512),
    ORVANE_RESOURCE (SmallDarkGreyButton_png, "SmallDarkGreyButton.png", Kind::rgba, 510, 512),
    ORVANE_RESOURCE (SmallDarkGreyButtonDepressed_png, "SmallDarkGreyButtonDepressed.png", Kind::rgba, 510, 512),
    ORVANE_RESOURCE (A6LEDOn_png, "A6LEDOn.png", Kind::rgba, 126, 128),
    ORVANE_RESOURCE (A6LEDOff_png, "A6LEDOff.png", Kind::rgba, 126, 128),
    ORVANE_RESOURCE (A6LEDRed_png, "A6LEDRed.png", Kind::rgba, 126, 128),
    ORVANE_RESOURCE (A6LEDOrange_png, "A6LEDOrange.png", Kind::rgba, 126, 128),
    ORVANE_RESOURCE (A6LEDWhite_png, "A6LEDWhite.png", Kind::rgba, 126, 128),
    ORVANE_RESOURCE (A6KnobWhite_png, "A6KnobWhite.png", Kind::rgba, 512, 512),
    ORVANE_RESOURCE (A6KnobRed_png, "A6KnobRed.png", Kind::rgba, 512, 512),
    ORVANE_RESOURCE (A6Slider_png, "A6Slider.png", Kind::rgba, 189, 512),
    ORVANE_RESOURCE (BottomBarGreyTexture_png, "BottomBarGreyTexture.png", Kind::rgb, 1672, 941),
    ORVANE_RESOURCE (OrvaneLogo_png, "OrvaneLogo.png", Kind::rgba, 512, 241),
    ORVANE_RESOURCE (OrvaneLogoLimitedRed_png, "OrvaneLogoLimitedRed.png", Kind::rgba, 512, 241),
    ORVANE_RESOURCE (OrvaneLogoVarnBlack_png, "OrvaneLogoVarnBlack.png", Kind::rgba, 512, 241),
    ORVANE_RESOURCE (ParameterHelpBassBoost_png, "ParameterHelpBassBoost.png", Kind::rgba, 1222, 548),
    ORVANE_RESOURCE (ParameterHelpBassBoostWhite_png, "ParameterHelpBassBoostWhite.png", Kind::rgba, 1222, 548),
    ORVANE_RESOURCE (ParameterHelpDiffusion_png, "ParameterHelpDiffusion.png", Kind::rgba, 1222, 548),
    ORVANE_RESOURCE (ParameterHelpDiffusionWhite_png, "ParameterHelpDiffusionWhite.png", Kind::rgba, 1222, 548),
    ORVANE_RESOURCE (ParameterHelpEarlyReflections_png, "ParameterHelpEarlyReflections.png", Kind::rgba, 1400, 548),
    ORVANE_RESOURCE (ParameterHelpEarlyReflectionsWhite_png, "ParameterHelpEarlyReflectionsWhite.png", Kind::rgba, 1400, 548),
    ORVANE_RESOURCE (ParameterHelpPassFilter_png, "ParameterHelpPassFilter.png", Kind::rgba, 1222, 548),
    ORVANE_RESOURCE (ParameterHelpPassFilterWhite_png, "ParameterHelpPassFilterWhite.png", Kind::rgba, 1222, 548),
    ORVANE_RESOURCE (ParameterHelpTriggeredFlange_png, "ParameterHelpTriggeredFlange.png", Kind::rgba, 697, 548),
    ORVANE_RESOURCE (ParameterHelpTriggeredFlangeWhite_png, "ParameterHelpTriggeredFlangeWhite.png", Kind::rgba, 697, 548),
    ORVANE_RESOURCE (ParameterHelpChorusFlange_png, "ParameterHelpChorusFlange.png", Kind::rgba, 894, 533),
    ORVANE_RESOURCE (ParameterHelpChorusFlangeWhite_png, "ParameterHelpChorusFlangeWhite.png", Kind::rgba, 894, 533),
    ORVANE_RESOURCE (A6KnownProgramTags_json, "A6KnownProgramTags.json", Kind::json, 0, 0),
    ORVANE_RESOURCE (Default_layout_json, "Default.layout.json", Kind::json, 0, 0),
};

#undef ORVANE_RESOURCE
// clang-format on

constexpr unsigned char pngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

bool startsWithPngSignature (const char* data, int size)
{
    // The order of the tests matters: null and buffers shorter than the 8 signature bytes are
    // rejected before memcmp reads them.
    return data != nullptr && size >= (int) sizeof (pngSignature) &&
           std::memcmp (data, pngSignature, sizeof (pngSignature)) == 0;
}

// Takes the explicit byte count, so the result does not depend on a terminating zero. Text that
// fails to parse gives a void var, which the isObject() checks of the callers catch.
juce::var parseJson (const char* data, int size) { return juce::JSON::parse (juce::String::fromUTF8 (data, size)); }
} // namespace

TEST (EmbeddedResources, ListsEveryResourceInOrderUnderItsFileName)
{
    // Stops the test on a mismatch, since the loop below uses one index for both the generated
    // lists and this table.
    ASSERT_EQ (BinaryData::namedResourceListSize, (int) std::size (resources));

    for (int i = 0; i < BinaryData::namedResourceListSize; ++i)
    {
        SCOPED_TRACE (resources[i].name);
        EXPECT_STREQ (BinaryData::namedResourceList[i], resources[i].name);
        EXPECT_STREQ (BinaryData::originalFilenames[i], resources[i].file);
        EXPECT_STREQ (BinaryData::getNamedResourceOriginalFilename (resources[i].name), resources[i].file);

        // A size of -1 cannot be a real result, so the checks below prove that the lookup wrote
        // the value.
        int size = -1;
        // Both sides are const char*, so this compares addresses: the lookup has to return the
        // embedded array and not a copy of it.
        EXPECT_EQ (BinaryData::getNamedResource (resources[i].name, size), resources[i].data);
        EXPECT_EQ (size, resources[i].size);
        EXPECT_GT (size, 0);
    }
}

TEST (EmbeddedResources, LooksNamesUpByHashAndFileNamesByExactName)
{
    int size = -1;
    const auto* slider = BinaryData::getNamedResource ("A6Slider_png", size);
    EXPECT_EQ (slider, BinaryData::A6Slider_png);
    EXPECT_EQ (size, BinaryData::A6Slider_pngSize);
    EXPECT_TRUE (startsWithPngSignature (slider, size));

    // "_p" and "`Q" add the same to a 31-based hash, so this string finds the
    // slider too: the lookup does not compare the name again.
    size = -1;
    // Worked through: '_' and 'p' give 95 * 31 + 112 = 3057, and '`' and 'Q' give 96 * 31 + 81 =
    // 3057. The characters before and after are the same, so the whole hashes match.
    EXPECT_EQ (BinaryData::getNamedResource ("A6Slider`Qng", size), BinaryData::A6Slider_png);
    EXPECT_EQ (size, BinaryData::A6Slider_pngSize);
    // The file name lookup compares the full string, so the colliding name that found data above
    // finds nothing here.
    EXPECT_EQ (BinaryData::getNamedResourceOriginalFilename ("A6Slider`Qng"), nullptr);

    // Covers a file name used in place of an identifier, an empty name, a wrong letter case, a
    // name absent from the table and a null pointer.
    for (const char* unknown :
         {"A6Slider.png", "", "a6slider_png", "A6A4EqualsModel_bin", static_cast<const char*> (nullptr)})
    {
        SCOPED_TRACE (unknown == nullptr ? "null" : unknown);
        size = -1;
        EXPECT_EQ (BinaryData::getNamedResource (unknown, size), nullptr);
        // A failed lookup has to overwrite the -1 with 0, so a caller that ignores the null
        // pointer still sees an empty range.
        EXPECT_EQ (size, 0);
    }

    EXPECT_STREQ (BinaryData::getNamedResourceOriginalFilename ("Default_layout_json"), "Default.layout.json");
    // The lookup runs from identifier to file name; passing the file name itself is a miss.
    EXPECT_EQ (BinaryData::getNamedResourceOriginalFilename ("Default.layout.json"), nullptr);
    EXPECT_EQ (BinaryData::getNamedResourceOriginalFilename ("A6A4EqualsModel_bin"), nullptr);
}

TEST (EmbeddedResources, ImagesDecodeAtTheirSizeAndFormat)
{
    for (const auto& resource : resources)
    {
        if (resource.kind == Kind::json)
            continue;

        SCOPED_TRACE (resource.name);
        ASSERT_TRUE (startsWithPngSignature (resource.data, resource.size));

        // IHDR: 8-bit samples, colour type 6 (RGBA) or 2 (RGB).
        ASSERT_GT (resource.size, 26);
        // The offset follows from the PNG layout: 8 signature bytes, 4 for the chunk length, 4 for
        // its type, then 4 each for width and height put the bit depth at 24 and the colour type
        // at 25.
        EXPECT_EQ ((unsigned char) resource.data[24], 8);
        EXPECT_EQ ((unsigned char) resource.data[25], resource.kind == Kind::rgb ? 2 : 6);

        const auto image = juce::ImageFileFormat::loadFrom (resource.data, (size_t) resource.size);
        ASSERT_TRUE (image.isValid());
        EXPECT_EQ (image.getWidth(), resource.width);
        EXPECT_EQ (image.getHeight(), resource.height);
        // The decoder's view of alpha has to agree with the colour type byte read above.
        EXPECT_EQ (image.hasAlphaChannel(), resource.kind == Kind::rgba);
    }
}

TEST (EmbeddedResources, KnownProgramTagTableHoldsNoEntries)
{
    const auto table = parseJson (BinaryData::A6KnownProgramTags_json, BinaryData::A6KnownProgramTags_jsonSize);
    // Has to hold before getDynamicObject() is dereferenced further down.
    ASSERT_TRUE (table.isObject());
    EXPECT_EQ (table["schema"].toString(), "a6.program-tag-associations.v1");
    EXPECT_EQ ((int) table["version"], 1);

    // A missing property also has size 0, so this loop accepts absent lists; of these four names,
    // the key list below contains just "programs".
    for (const auto* list : {"programs", "entries", "records", "banks"})
        EXPECT_EQ (table[list].size(), 0) << list;
    // Rules out the absent case for "programs": it has to be present as an array, and the loop has
    // shown it is empty.
    ASSERT_TRUE (table["programs"].isArray());

    const juce::StringArray expectedKeys{"schema",      "version",  "hashAlgorithm", "primaryHashTarget",
                                         "description", "programs", "exampleProgram"};
    juce::StringArray keys;
    for (const auto& property : table.getDynamicObject()->getProperties())
        keys.add (property.name.toString());
    // StringArray equality depends on order, so an added, dropped or moved key fails here.
    EXPECT_EQ (keys, expectedKeys);
}

// The default layout moves nothing; it gives the PERFORMANCE tab its page
// height and groups the digital effects grid.
TEST (EmbeddedResources, DefaultLayoutHoldsThePerformancePageHeightAndTheGridGroup)
{
    const auto text = juce::String::fromUTF8 (BinaryData::Default_layout_json, BinaryData::Default_layout_jsonSize);
    // The document is stored as a single line.
    EXPECT_FALSE (text.containsChar ('\n'));

    const auto layout = juce::JSON::parse (text);
    ASSERT_TRUE (layout.isObject());
    EXPECT_EQ (layout["format"].toString(), "A6LayoutOverrides");
    EXPECT_EQ ((int) layout["version"], 6);

    for (const auto* list : {"targets", "layerOrder", "styles", "pageHeights", "groups"})
        EXPECT_TRUE (layout[list].isArray()) << list;
    for (const auto* list : {"targets", "layerOrder", "styles"})
        EXPECT_EQ (layout[list].size(), 0) << list;

    A6LayoutOverrideStore store;
    juce::String problem;
    // Parsing and loading go through the store's own code, so this also shows that the shipped
    // text is accepted. On failure the message carries what the parser wrote to problem.
    ASSERT_TRUE (store.loadFromDocument (A6LayoutOverrideStore::parseDocumentText (text, problem))) << problem;
    // Compares the whole map, so a second page height would fail as well as a changed one.
    EXPECT_EQ (store.pageHeights, (A6LayoutOverrideStore::IdMap<int> { { "page0", 644 } }));
    EXPECT_TRUE (store.boundsOverrides.empty());
    EXPECT_TRUE (store.styleOverrides.empty());
    // Guards the groups[0] accesses that follow.
    ASSERT_EQ (store.groups.size(), 1u);
    EXPECT_EQ (store.groups[0].id, "association.effects.digital.grid");
    EXPECT_EQ (store.groups[0].name, "Digital FX Grid");
    EXPECT_FALSE (store.groups[0].locked);
    // Guards the indexed reads below. The first three entries and the last one then pin the member
    // order at both ends without listing all 115.
    ASSERT_EQ (store.groups[0].members.size(), 115u);
    EXPECT_EQ (store.groups[0].members[0], "editor.effects.digital.grid.header");
    EXPECT_EQ (store.groups[0].members[1], "editor.effects.digital.row.1.label");
    EXPECT_EQ (store.groups[0].members[2], "editor.effects.digital.row.1.slot.1.name");
    EXPECT_EQ (store.groups[0].members.back(), "editor.effects.digital.row.6.slot.6.value");
}
