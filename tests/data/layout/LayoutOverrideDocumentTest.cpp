/*
 * Exercises the JSON document side of LayoutOverrideModel: what a load accepts, cleans up or
 * refuses, what the writer emits, and what a failed load leaves behind. Many cases hand a fragment
 * of members to loaded, which wraps it through documentWith and parse before calling
 * loadFromDocument. The refusal cases compare the model with a freshly built
 * populatedDocumentModel through sameOverrides, so a partial change shows up. The disk cases set
 * layoutFile first and then call loadFromDisk, with paths mostly taken from a
 * LayoutDocumentFolder. Tests share no state, as each builds its own models.
 */
#include "DefaultShapedLayout.h"
#include "TemporaryFolder.h"
#include "data/layout/LayoutOverrideModel.h"

#include <gtest/gtest.h>

namespace
{
using Model = LayoutOverrideModel;

// Uses EXPECT rather than ASSERT because a fatal gtest assertion returns void and cannot stand in
// a function that returns a value. After bad JSON the test therefore goes on, with the offending
// text in the failure message.
juce::var parse (const juce::String& json)
{
    juce::var parsed;
    EXPECT_TRUE (juce::JSON::parse (json, parsed).wasOk()) << json;
    return parsed;
}

// A document around the given members, e.g. R"("targets": [...])".
juce::var documentWith (const juce::String& members, const juce::String& version = "8")
{
    // The version is pasted in as raw JSON, so "8" becomes a number while a string needs its own
    // quotes. The comma before the members means they must not be empty, or the text would not
    // parse.
    return parse (R"({"format": "A6LayoutOverrides", "version": )" + version + ", " + members + "}");
}

Model loaded (const juce::String& members, const juce::String& version = "8")
{
    Model model;
    EXPECT_TRUE (model.loadFromDocument (documentWith (members, version))) << members;
    return model;
}

// One of everything, for checking that a refused load leaves it all alone.
Model populatedDocumentModel()
{
    // Each of the seven collections that sameOverrides compares gets an entry here, because an
    // empty one could not reveal that a refused load had cleared it. The group member "b" has no
    // target entry, which does not stop the group from loading.
    return loaded (R"("targets": [{"x": 1, "y": 2, "width": 30, "height": 40, "id": "a", "type": "label"}],
                      "layerOrder": ["a"],
                      "styles": [{"id": "a", "type": "label", "fontSize": 12}],
                      "pageHeights": [{"id": "page0", "height": 700}],
                      "groups": [{"id": "g", "name": "G", "locked": true, "members": ["a", "b"]}])");
}

// Compares the loaded state only. Registered targets, the undo snapshot and layoutFile are left
// out, so a model that has a file or a snapshot can still equal one that has neither.
bool sameOverrides (const Model& a, const Model& b)
{
    return a.boundsOverrides == b.boundsOverrides && a.savedBoundsTypes == b.savedBoundsTypes
           && a.styleOverrides == b.styleOverrides && a.savedStyleTypes == b.savedStyleTypes
           && a.pageHeights == b.pageHeights && a.layerOrder == b.layerOrder && a.groups == b.groups;
}

// Holds one TemporaryFolder per instance. file() merely builds a path under its root and creates
// nothing, which lets a test ask for a file that does not exist.
class LayoutDocumentFolder
{
public:
    juce::File file (const juce::String& name) const { return folder.root.getChildFile (name); }

private:
    TemporaryFolder folder { "orvane-layout-test" };
};
} // namespace

TEST (LayoutOverrideDocument, VersionRules)
{
    struct Case
    {
        // Raw JSON for the version value; nullptr leaves the key out altogether, which is a
        // different case from a JSON null.
        const char* version;
        bool accepted;
    };
    // The accepted range is 1 to 8, and a missing or null version passes too. 8.7 is accepted
    // although it exceeds 8, as its whole part is 8, and the quoted "8" counts as a number while
    // "x" does not. 1e300 does not fit an int, so a plain cast would have no defined result.
    const Case cases[] = {
        { nullptr, true }, { "null", true }, { "1", true },   { "8", true },      { "\"8\"", true },  { "8.7", true },
        { "0", false },    { "9", false },   { "-1", false }, { "1e300", false }, { "\"x\"", false },
    };
    for (const auto& c : cases)
    {
        const juce::String head = R"({"format": "A6LayoutOverrides", )";
        // The version brings its own trailing comma, so leaving it out still gives valid JSON and
        // the load, not the parser, decides the outcome.
        const auto version = c.version != nullptr ? juce::String (R"("version": )") + c.version + ", " : juce::String();
        Model model;
        EXPECT_EQ (model.loadFromDocument (parse (head + version + R"("targets": []})")), c.accepted)
            << (c.version != nullptr ? c.version : "missing");
    }
}

TEST (LayoutOverrideDocument, TargetEntriesAreClampedSkippedOrKeptFirst)
{
    // Of these nine entries four survive. A missing or null height, a blank id and a non-object
    // each drop just that entry, not the document. Ids are trimmed before duplicates are looked
    // for, so " twice " and "twice" collide and the earlier rectangle stays.
    const auto model = loaded (R"("targets": [
        {"x": 1, "y": 2, "width": 2, "height": 50, "id": "narrow"},
        {"x": 30000, "y": -1e300, "width": 1e300, "height": 5, "id": "far", "type": " button "},
        {"x": 1, "y": 2, "width": 30, "id": "noHeight"},
        {"x": 1, "y": 2, "width": 30, "height": null, "id": "nullHeight"},
        {"x": 5, "y": 5, "width": 50, "height": 50, "id": " twice "},
        {"x": 6, "y": 6, "width": 60, "height": 60, "id": "twice"},
        {"x": 1, "y": 1, "width": 10, "height": 10, "id": "   "},
        {"x": "12abc", "y": 1.9, "width": 10, "height": 10, "id": "text"},
        "not an object"])");

    // Width 2 is raised to the minimum of 4, while the height of 50 is untouched.
    EXPECT_EQ (model.boundsOverrides.at ("narrow"), (LayoutRect { 1, 2, 4, 50 }));
    // Positions are held within -20000 to 20000 and sizes at 20000 at most, so x 30000 becomes
    // 20000 and y -1e300 becomes -20000.
    EXPECT_EQ (model.boundsOverrides.at ("far"), (LayoutRect { 20000, -20000, 20000, 5 }));
    EXPECT_EQ (model.savedBoundsTypes.at ("far"), juce::String ("button"));
    EXPECT_EQ (model.boundsOverrides.at ("twice"), (LayoutRect { 5, 5, 50, 50 }));
    // Text is read up to its first non-digit, so "12abc" gives 12, and the fraction of 1.9 is cut
    // off rather than rounded.
    EXPECT_EQ (model.boundsOverrides.at ("text"), (LayoutRect { 12, 1, 10, 10 }));
    EXPECT_EQ (model.boundsOverrides.size(), 4u);
    // Only "far" carried a type among the kept entries; an entry without one leaves no saved type
    // behind, not even an empty one.
    EXPECT_EQ (model.savedBoundsTypes.size(), 1u);
}

TEST (LayoutOverrideDocument, PageHeightsLayerOrderAndGroups)
{
    const auto model = loaded (R"("targets": [],
        "layerOrder": [" a ", "", "b", "a"],
        "pageHeights": [{"id": "page0", "height": 700}, {"id": "page0", "height": 800},
                        {"id": "page1"}, {"id": "page2", "height": 99999}, {"id": " ", "height": 500}],
        "groups": [{"id": "single", "members": ["a"]},
                   {"id": " ", "members": ["a", "b"]},
                   {"id": "pair", "name": " Pair ", "locked": true, "members": [" a ", "", "b"]},
                   {"id": "loose", "members": ["c", "c"]}])");

    // Layer ids are trimmed and blanks dropped, but the repeated "a" stays: the load does not make
    // the order unique.
    EXPECT_EQ (model.layerOrder, (std::vector<juce::String> { "a", "b", "a" }));
    // Unlike targets and styles, a repeated page id takes the last value, 800 over 700. A page
    // without a height is kept at 100 instead of being skipped, and 99999 is cut to 20000.
    EXPECT_EQ (model.pageHeights, (Model::IdMap<int> { { "page0", 800 }, { "page1", 100 }, { "page2", 20000 } }));
    ASSERT_EQ (model.groups.size(), 2u);
    // Blank members go before the count of at least two is checked: " a ", "", "b" leaves two,
    // whereas "single" has one and is dropped. Repeats do count, so "loose" passes with "c" twice,
    // and its missing name and lock become empty and false.
    EXPECT_EQ (model.groups[0], (Model::Group { "pair", "Pair", { "a", "b" }, true }));
    EXPECT_EQ (model.groups[1], (Model::Group { "loose", "", { "c", "c" }, false }));
}

TEST (LayoutOverrideDocument, StyleEntriesAreSanitisedNormalisedAndKeptFirst)
{
    const juce::String longText = juce::String::repeatedString ("x", 300);
    const auto model = loaded (R"("targets": [], "styles": [
        {"id": "default", "buttonStyle": "default"},
        {"id": "small", "buttonStyle": "smallBlack", "type": "button"},
        {"id": "red", "ledColor": "Red"},
        {"id": "long", "text": ")"
                               + longText + R"("},
        {"id": "empty", "text": ""},
        {"id": "huge", "fontSize": 1e300, "visualSize": 1e300, "lcdTextScale": 0.1, "lcdVerticalShift": -40},
        {"id": "first", "fontSize": 10},
        {"id": "first", "fontSize": 20},
        {"id": "nothing", "fontSize": null}])");

    // The "default" button style means no setting, and a style left with no settings is not stored
    // at all.
    EXPECT_FALSE (model.hasStyleOverride ("default"));
    // Alternative button style names are replaced on load, here "smallBlack" by "black", so later
    // code meets one spelling.
    EXPECT_EQ (model.getStyleOverride ("small")->buttonStyle, juce::String ("black"));
    EXPECT_EQ (model.savedStyleTypes.at ("small"), juce::String ("button"));
    // Colour names are case-sensitive: "Red" is discarded, which empties this entry, while the
    // lower-case "red" used in the writer test is kept.
    EXPECT_FALSE (model.hasStyleOverride ("red"));
    EXPECT_EQ (*model.getStyleOverride ("long")->text, longText.substring (0, 256));
    // An empty text is a real override that blanks the label, so it must stay distinct from a text
    // that was never set.
    EXPECT_EQ (model.getStyleOverride ("empty")->text, juce::String());
    const auto huge = *model.getStyleOverride ("huge");
    // Out-of-range numbers move to the nearest limit instead of being dropped: 1e300 becomes 48
    // for the font and 240 for the visual size, 0.1 becomes 0.45, and -40 becomes -12.
    EXPECT_EQ (huge.fontSize, 48.0f);
    EXPECT_EQ (huge.visualSize, 240);
    EXPECT_EQ (huge.lcdTextScale, 0.45f);
    EXPECT_EQ (huge.lcdVerticalShift, -12);
    EXPECT_EQ (model.getStyleOverride ("first")->fontSize, 10.0f);
    EXPECT_FALSE (model.hasStyleOverride ("nothing"));
}

TEST (LayoutOverrideDocument, OlderVersionsDropDigitalFxRowTexts)
{
    // The slot's name and value ids share their whole prefix, so a rule that looked at the prefix
    // alone would also drop the value text that has to survive.
    const juce::String styles = R"("targets": [], "styles": [
        {"id": "effects.digital.effect.03.editor.effects.digital.row.2.label", "text": "DECAY", "fontSize": 13, "bold": true},
        {"id": "editor.effects.digital.row.2.slot.1.name", "text": "TIME"},
        {"id": "editor.effects.digital.row.2.slot.1.value", "text": "0.0"}])";
    const auto label = "effects.digital.effect.03.editor.effects.digital.row.2.label";

    const auto seven = loaded (styles, "7");
    const auto kept = *seven.getStyleOverride (label);
    // Only the text goes; the font size and bold flag in the same entry stay. An entry whose sole
    // setting was its text disappears completely, as the slot name below does.
    EXPECT_FALSE (kept.text.has_value());
    EXPECT_EQ (kept.fontSize, 13.0f);
    EXPECT_EQ (kept.bold, true);
    EXPECT_FALSE (seven.hasStyleOverride ("editor.effects.digital.row.2.slot.1.name")) << "nothing else was set";
    EXPECT_EQ (seven.getStyleOverride ("editor.effects.digital.row.2.slot.1.value")->text, juce::String ("0.0"));

    // The same fragment under version 8 keeps its texts, which shows that the version, and not the
    // ids alone, triggers the drop.
    const auto eight = loaded (styles, "8");
    EXPECT_EQ (eight.getStyleOverride (label)->text, juce::String ("DECAY"));
    EXPECT_EQ (eight.getStyleOverride ("editor.effects.digital.row.2.slot.1.name")->text, juce::String ("TIME"));
}

TEST (LayoutOverrideDocument, EmptyModelWritesEveryKeyInOrder)
{
    const auto document = Model().createDocument();
    // Compares the whole string, so a change in key order or a list omitted for being empty fails
    // here. The second argument asks for output on a single line.
    EXPECT_EQ (juce::JSON::toString (document, true),
               R"({"format": "A6LayoutOverrides", "version": 8, "minimumEditorLayoutSchema": 8, "targets": [], )"
               R"("layerOrder": [], "styles": [], "pageHeights": [], "groups": []})");
}

TEST (LayoutOverrideDocument, WriterOrdersEntriesAndKeysAndPrefersTheRegisteredType)
{
    // Input order is deliberately wrong in two ways: "b" comes before "a", and ledColor before
    // fontSize. The output must follow the writer's own order.
    auto model = loaded (R"("targets": [{"x": 1, "y": 2, "width": 30, "height": 40, "id": "b", "type": "label"},
                                        {"x": 5, "y": 6, "width": 70, "height": 80, "id": "a"}],
                            "styles": [{"id": "b", "type": "label", "ledColor": "red", "fontSize": 12, "bold": false}])");
    // Gives "b" a registered type of "button" against the saved "label". The writer has to emit
    // the registered one for both its target and its style.
    Model::Target registered;
    registered.id = "b";
    registered.type = "button";
    model.targets.push_back (registered);

    const auto text = juce::JSON::toString (model.createDocument(), true);
    EXPECT_TRUE (text.contains (R"("targets": [{"x": 5, "y": 6, "width": 70, "height": 80, "id": "a"}, )"
                                R"({"x": 1, "y": 2, "width": 30, "height": 40, "id": "b", "type": "button"}])"))
        << text;
    // The size 12 comes back as 12.0 because it is held as a float, and bold false is written
    // because a set false is not the same as unset.
    EXPECT_TRUE (text.contains (R"("styles": [{"id": "b", "type": "button", "fontSize": 12.0, "bold": false, )"
                                R"("ledColor": "red"}])"))
        << text;
}

// Written, saved to disk and read back into a fresh model: every collection
// compares equal, the float fields bit for bit.
TEST (LayoutOverrideDocument, RoundTripThroughAFileRestoresEveryCollection)
{
    Model original;
    // The values used here have to be ones a load leaves alone. A size under 4 or a scale under
    // 0.45 would be clamped on reading and break the comparison.
    original.boundsOverrides["bottom.mixLed"] = { 1031, 970, 20, 20 };
    original.savedBoundsTypes["bottom.mixLed"] = "component";
    Model::StyleOverride style;
    style.fontSize = 14.0f;
    // The line break must be escaped in the JSON, or the one-line check on the file below would
    // fail.
    style.text = "two\nlines";
    style.bold = true;
    style.lcdTextScale = 0.84f;
    style.lcdHorizontalInset = 5;
    style.lcdVerticalInset = 4;
    style.lcdVerticalShift = 1;
    style.textVerticalShift = -3;
    style.visualSize = 20;
    style.buttonStyle = "blackRectangle";
    style.ledColor = "orange";
    original.styleOverrides["editor.effects.digital.row.1.slot.1.value"] = style;
    original.savedStyleTypes["editor.effects.digital.row.1.slot.1.value"] = "label";
    original.pageHeights["page0"] = 644;
    original.layerOrder = { "bottom.mixLed" };
    original.groups = { { "association.effects.digital.grid", "Digital FX Grid", { "a", "b" }, true } };

    LayoutDocumentFolder folder;
    const auto file = folder.file ("Default.layout.json");
    ASSERT_TRUE (original.writeDocumentFile (file));
    EXPECT_EQ (file.loadFileAsString().indexOfChar ('\n'), -1) << "one line";

    Model restored;
    restored.layoutFile = file;
    Model::DiskLoadReport report;
    ASSERT_TRUE (restored.loadFromDisk (&report)) << report.problem;
    EXPECT_EQ (report.failure, Model::DiskLoadFailure::none);
    EXPECT_TRUE (sameOverrides (original, restored));
    EXPECT_EQ (restored.styleOverrides.at ("editor.effects.digital.row.1.slot.1.value").lcdTextScale, 0.84f);

    const auto written = juce::JSON::parse (file);
    const auto scale = written["styles"][0]["lcdTextScale"];
    EXPECT_TRUE (scale.isDouble());
    // The file has to carry enough digits for the widened float, roughly 0.83999997, and not a
    // tidied 0.84, which is a different double.
    EXPECT_EQ ((double) scale, (double) 0.84f);
}

// A refused document, and a file that cannot be read, leave everything as it
// was; only the absence of a file clears the layout.
TEST (LayoutOverrideDocument, RefusedDocumentsAndDamagedFilesChangeNothing)
{
    // Where a document has no version, that is not the reason for refusal, since a missing version
    // is accepted. Each fails on one thing: the root type, the format name including its case, the
    // version, or targets that are absent or not an array.
    const char* refused[] = {
        R"([])",
        R"({"format": "A6LayoutOverride", "targets": []})",
        R"({"format": "a6layoutoverrides", "targets": []})",
        R"({"targets": []})",
        R"({"format": "A6LayoutOverrides", "version": 9, "targets": []})",
        R"({"format": "A6LayoutOverrides", "targets": {}})",
        R"({"format": "A6LayoutOverrides"})",
    };
    for (const auto* json : refused)
    {
        auto model = populatedDocumentModel();
        EXPECT_FALSE (model.loadFromDocument (parse (json))) << json;
        EXPECT_TRUE (sameOverrides (model, populatedDocumentModel())) << json;
    }

    LayoutDocumentFolder folder;
    struct DamagedFile
    {
        const char* name;
        juce::String text;
    };
    // The 100,000 open brackets would exhaust the stack of a recursive parser without a depth
    // limit, so they must be turned away before that. An existing empty file counts as unreadable,
    // not as missing.
    const DamagedFile damaged[] = {
        { "truncated", R"({"format": "A6LayoutOverrides", "targets": [{"x": 1, )" },
        { "deeply nested", juce::String::repeatedString ("[", 100000) },
        { "10,000-digit number",
          R"({"format": "A6LayoutOverrides", "targets": [{"x": )" + juce::String::repeatedString ("9", 10000) + "}]}" },
        { "not a layout", R"({"format": "Other", "targets": []})" },
        { "empty", "" },
    };
    for (const auto& d : damaged)
    {
        auto model = populatedDocumentModel();
        model.layoutFile = folder.file ("damaged.layout.json");
        // The same file name is reused for each case, so a failed write has to end the test;
        // otherwise the load would read the previous case's text.
        ASSERT_TRUE (model.layoutFile.replaceWithText (d.text));
        Model::DiskLoadReport report;
        EXPECT_FALSE (model.loadFromDisk (&report)) << d.name;
        EXPECT_EQ (report.failure, Model::DiskLoadFailure::unreadable) << d.name;
        EXPECT_TRUE (report.problem.isNotEmpty()) << d.name;
        EXPECT_TRUE (sameOverrides (model, populatedDocumentModel())) << d.name;
    }

    // Three ways to have no file: a name never written, the folder itself (an empty child name),
    // and a default File with an empty path.
    for (const auto& missing : { folder.file ("missing.layout.json"), folder.file (""), juce::File() })
    {
        auto model = populatedDocumentModel();
        // Captured before the load so the last check can prove that clearing the layout leaves the
        // undo snapshot in place.
        model.captureUndoState ("before");
        model.layoutFile = missing;
        Model::DiskLoadReport report;
        EXPECT_FALSE (model.loadFromDisk (&report));
        EXPECT_EQ (report.failure, Model::DiskLoadFailure::noFile);
        EXPECT_TRUE (sameOverrides (model, Model())) << "a revert to no file is a revert to nothing";
        EXPECT_TRUE (model.undoSnapshot.has_value());
    }
}

TEST (LayoutOverrideDocument, DefaultShapedDocumentReadsInFull)
{
    Model model;
    juce::String problem;
    // Parsing and loading are checked together. If the text does not parse, the load is expected
    // to refuse the result and problem explains why.
    ASSERT_TRUE (model.loadFromDocument (Model::parseDocumentText (DefaultShapedLayout::makeText(), problem)))
        << problem;

    EXPECT_EQ ((int) model.boundsOverrides.size(), DefaultShapedLayout::targetCount);
    EXPECT_TRUE (model.savedBoundsTypes.empty());
    EXPECT_EQ (model.boundsOverrides.at ("bottom.mixLed"), (LayoutRect { 1031, 970, 20, 20 }));
    EXPECT_EQ ((int) model.styleOverrides.size(), DefaultShapedLayout::styleCount);
    EXPECT_EQ (model.pageHeights, (Model::IdMap<int> { { "page0", 644 } }));
    ASSERT_EQ (model.groups.size(), 1u);
    EXPECT_EQ ((int) model.groups[0].members.size(), DefaultShapedLayout::groupMemberCount);

    int rowStylesWithoutText = 0, otherTexts = 0;
    for (const auto& [id, style] : model.styleOverrides)
    {
        // Row ids must have lost their text yet still be present with a font size; texts under
        // other ids are counted separately to show the drop did not spread.
        if (DefaultShapedLayout::isRowTextId (id))
        {
            EXPECT_FALSE (style.text.has_value()) << id;
            rowStylesWithoutText += style.fontSize.has_value() ? 1 : 0;
        }
        else if (style.text)
        {
            ++otherTexts;
        }
    }
    // The exact counts keep the loop honest: with no row styles at all, its inner expectations
    // would never run and the test would pass for nothing.
    EXPECT_EQ (rowStylesWithoutText, DefaultShapedLayout::droppedTextCount);
    EXPECT_EQ (otherTexts, DefaultShapedLayout::keptTextCount);
}
