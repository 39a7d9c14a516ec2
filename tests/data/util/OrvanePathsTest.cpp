/*
 * Checks that the folders OrvanePaths reports follow the XDG variables, and the home folder once
 * those are unset, for names in several scripts. Each pass makes a scratch folder, points the
 * process environment into it through a guard object, compares paths as strings, then saves a real
 * file to see where it lands. The environment is shared by the whole process, so the guard is
 * declared after the scratch folder: its destructor runs first and restores the old values before
 * the folder object goes.
 */
#include "data/util/OrvanePaths.h"
#include "TemporaryFolder.h"
#include "data/util/SafeFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace OrvanePathsTestFile
{
// Sets (or unsets) environment variables while it lives and puts the previous
// values back, byte for byte.
class ScopedEnvironment
{
public:
    ~ScopedEnvironment()
    {
        // Newest first matters when a name is changed twice, as XDG_CONFIG_HOME is below: its
        // oldest entry is replayed last, and that one holds the value from before the test.
        for (auto it = saved.rbegin(); it != saved.rend(); ++it)
        {
            if (it->second)
                ::setenv (it->first.c_str(), it->second->c_str(), 1);
            else
                ::unsetenv (it->first.c_str());
        }
    }

    void set (const char* name, const juce::String& value)
    {
        remember (name);
        ::setenv (name, value.toRawUTF8(), 1);
    }

    void unset (const char* name)
    {
        remember (name);
        ::unsetenv (name);
    }

private:
    void remember (const char* name)
    {
        // The text is copied because a later setenv may invalidate getenv's pointer. An empty
        // optional keeps "not set" apart from "set to an empty string".
        std::optional<std::string> previous;
        if (const auto* value = std::getenv (name))
            previous = value;
        saved.emplace_back (name, previous);
    }

    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

std::string pathOf (const juce::File& file)
{
    return file.getFullPathName().toStdString();
}

juce::StringArray folderNamesIn (const juce::File& folder)
{
    juce::StringArray names;
    for (const auto& child : folder.findChildFiles (juce::File::findDirectories, false, "*"))
        names.add (child.getFileName());
    // A directory scan promises no order, so the names are sorted to make the joined list
    // comparable.
    names.sort (false);
    return names;
}

// The musician's own folder, in several scripts; the system hands its name
// over as UTF-8 bytes.
const char* const homeNames[] = { "J\xc3\xbcrgen", "Jos\xc3\xa9", "\xc3\x86r\xc3\xb8", "\xe9\x9f\xb3\xe6\xa5\xbd",
                                  "My Music" };

TEST (OrvanePaths, FoldersNamedInAnyScriptAreTheUsersOwn)
{
    for (const auto* utf8 : homeNames)
    {
        const auto name = juce::String::fromUTF8 (utf8);
        SCOPED_TRACE (name);
        TemporaryFolder scratch ("orvane-paths");
        const auto home = scratch.root.getChildFile (name);
        ASSERT_TRUE (home.createDirectory());

        ScopedEnvironment environment;
        environment.set ("XDG_CONFIG_HOME", home.getChildFile ("config").getFullPathName());
        environment.set ("XDG_DATA_HOME", home.getChildFile ("data").getFullPathName());
        environment.set ("XDG_DOCUMENTS_DIR", home.getChildFile ("Documents").getFullPathName());
        EXPECT_EQ (pathOf (OrvanePaths::configFolder()), pathOf (home.getChildFile ("config/Orvane")));
        EXPECT_EQ (pathOf (OrvanePaths::dataFolder()), pathOf (home.getChildFile ("data/Orvane")));
        EXPECT_EQ (pathOf (OrvanePaths::documentsFolder()), pathOf (home.getChildFile ("Documents")));

        // What is saved there lands in the musician's folder, and nothing is
        // made beside it under a name read the wrong way.
        ASSERT_TRUE (
            SafeFile::replaceWithText (OrvanePaths::dataFolder().getChildFile ("Environments/Default.a6x"), "library"));
        // Read back through a path built from the home folder, not from OrvanePaths, so a wrongly
        // decoded name cannot cancel itself out.
        EXPECT_EQ (home.getChildFile ("data/Orvane/Environments/Default.a6x").loadFileAsString().toStdString(),
                   "library");
        // The scratch folder is new for each name, so a second folder would show up here as
        // "name|other".
        EXPECT_EQ (folderNamesIn (scratch.root).joinIntoString ("|").toStdString(), name.toStdString());

        // Unset, the folders follow the home folder.
        environment.set ("HOME", home.getFullPathName());
        environment.unset ("XDG_CONFIG_HOME");
        environment.unset ("XDG_DATA_HOME");
        EXPECT_EQ (pathOf (OrvanePaths::configFolder()), pathOf (home.getChildFile (".config/Orvane")));
        EXPECT_EQ (pathOf (OrvanePaths::dataFolder()), pathOf (home.getChildFile (".local/share/Orvane")));
    }
}
} // namespace OrvanePathsTestFile
