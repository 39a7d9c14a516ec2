#include "data/layout/A6LayoutFiles.h"

#include <gtest/gtest.h>

// The layout files of the data folder: which of them count, their order, and
// the checks a file passes before it replaces a store's overrides.

namespace
{
class LayoutFilesFolder
{
public:
    LayoutFilesFolder() { folder.createDirectory(); }
    ~LayoutFilesFolder() { folder.deleteRecursively(); }

    juce::File write (const juce::String& name, const juce::String& text, int ageSeconds = 0) const
    {
        const auto file = folder.getChildFile (name);
        EXPECT_TRUE (file.replaceWithText (text));
        EXPECT_TRUE (
            file.setLastModificationTime (juce::Time::getCurrentTime() - juce::RelativeTime::seconds (ageSeconds)));
        return file;
    }

    juce::File folder = juce::File::createTempFile ("orvane-layout-files");
};

const juce::String layoutFilesMinimalDocument = R"({"format":"A6LayoutOverrides","version":6,"targets":[]})";
} // namespace

TEST (LayoutFiles, OnlyTheFoldersOwnLayoutFilesNewestFirst)
{
    LayoutFilesFolder f;
    const auto older = f.write ("Default.layout.json", layoutFilesMinimalDocument, 100);
    const auto newer = f.write ("Mine.LAYOUT.JSON", layoutFilesMinimalDocument, 10);
    f.write ("notes.json", "{}");
    f.folder.getChildFile ("Backups").createDirectory();
    f.folder.getChildFile ("Backups/Default.backup-1.layout.json").replaceWithText (layoutFilesMinimalDocument);

    EXPECT_EQ (A6LayoutFiles::listNewestFirst (f.folder), (juce::Array<juce::File> { newer, older }));
    EXPECT_TRUE (A6LayoutFiles::listNewestFirst (f.folder.getChildFile ("missing")).isEmpty());
    EXPECT_EQ (A6LayoutFiles::getDefaultLayoutFile (f.folder),
               f.folder.getChildFile ("Layouts").getChildFile ("Default.layout.json"));
}

TEST (LayoutFiles, AFileThatFailsItsChecksLeavesTheStoreAlone)
{
    LayoutFilesFolder f;
    LayoutOverrideModel store;
    juce::String error;
    ASSERT_TRUE (A6LayoutFiles::loadInto (store,
                                          f.write ("Good.layout.json",
                                                   R"({"format":"A6LayoutOverrides","version":6,"targets":[],)"
                                                   R"("pageHeights":[{"id":"page0","height":644}]})"),
                                          error));
    EXPECT_TRUE (error.isEmpty());

    struct Case
    {
        const char* name;
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        { "NotJson.layout.json", "{ not json", "The selected file is not an A6 layout file: " },
        { "Array.layout.json", "[1, 2]", "The selected file is not an A6 layout file: " },
        { "Other.layout.json", R"({"format":"Other","version":6,"targets":[]})",
          "The selected file is not an A6 layout file: " },
        { "TargetsObject.layout.json", R"({"format":"A6LayoutOverrides","version":6,"targets":{}})",
          "The selected file is not an A6 layout file: " },
        // Without a format it passes the first check and the store refuses it.
        { "NoFormat.layout.json", R"({"version":6,"targets":[]})", "The selected layout file could not be read: " },
        { "Version9.layout.json", R"({"format":"A6LayoutOverrides","version":9,"targets":[]})",
          "The selected layout file could not be read: " },
    };
    for (const auto& c : cases)
    {
        const auto file = f.write (c.name, c.text);
        EXPECT_FALSE (A6LayoutFiles::loadInto (store, file, error)) << c.name;
        EXPECT_EQ (error, c.error + file.getFullPathName()) << c.name;
        EXPECT_EQ (store.pageHeights, (LayoutOverrideModel::IdMap<int> { { "page0", 644 } })) << c.name;
    }

    const auto missing = f.folder.getChildFile ("Gone.layout.json");
    EXPECT_FALSE (A6LayoutFiles::loadInto (store, missing, error));
    EXPECT_EQ (error, "The selected layout file does not exist: " + missing.getFullPathName());
}
