#pragma once

#include <juce_core/juce_core.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

#include <sys/stat.h>

// A folder of its own below the system's temporary folder, removed with this
// object: every file a test or a benchmark run writes goes below one. Test
// processes run side by side (CTest's parallel suites, two runs at once), so
// the name holds a UUID and the folder is made by one mkdir that fails when
// the name is taken: no two processes ever share a folder, and none deletes
// another's. A free name looked up first and created afterwards could be
// picked by two processes at the same moment.
class TemporaryFolder
{
public:
    explicit TemporaryFolder (const juce::String& prefix = "orvane-test") : root (claim (prefix)) {}
    ~TemporaryFolder() { root.deleteRecursively(); }

    TemporaryFolder (const TemporaryFolder&) = delete;
    TemporaryFolder& operator= (const TemporaryFolder&) = delete;

    juce::File root;

private:
    static juce::File claim (const juce::String& prefix)
    {
        const auto parent = juce::File::getSpecialLocation (juce::File::tempDirectory);
        for (int attempt = 0; attempt < 16; ++attempt)
        {
            const auto folder = parent.getChildFile (prefix + "-" + juce::Uuid().toDashedString());
            if (::mkdir (folder.getFullPathName().toRawUTF8(), 0700) == 0)
                return folder;
            if (errno != EEXIST)
                throw std::runtime_error ("Cannot create " + folder.getFullPathName().toStdString() + ": "
                                          + std::strerror (errno));
        }
        throw std::runtime_error ("No free folder name below " + parent.getFullPathName().toStdString());
    }
};
