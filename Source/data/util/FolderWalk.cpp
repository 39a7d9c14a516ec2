/*
 * Lists the files or folders below a root through one shared recursive walk, and separately puts
 * into words why a folder cannot be listed. A root that is no directory gives an empty list, so a
 * caller needs problemListing to tell an empty folder from a refused one.
 */
#include "data/util/FolderWalk.h"

#include "data/util/OutsideFile.h"
#include "data/util/SafeFile.h"

#include <cerrno>

#include <dirent.h>
#include <sys/stat.h>

namespace FolderWalk
{
namespace
{
juce::RangedDirectoryIterator walk (const juce::File& root, const juce::String& wildcard, int whatToLookFor)
{
    // Told not to follow links, JUCE's walk still lists a link to a folder as
    // a folder; it only does not enter it.
    return juce::RangedDirectoryIterator (root, true, wildcard, whatToLookFor, juce::File::FollowSymlinks::no);
}
} // namespace

std::vector<Entry> filesBelow (const juce::File& root, const juce::String& wildcard)
{
    std::vector<Entry> files;
    if (root.isDirectory())
        for (const auto& entry : walk (root, wildcard, juce::File::findFiles))
            files.push_back ({ entry.getFile(), entry.getModificationTime(), entry.getFileSize() });
    return files;
}

std::vector<juce::File> foldersBelow (const juce::File& root)
{
    std::vector<juce::File> folders;
    if (root.isDirectory())
        for (const auto& entry : walk (root, "*", juce::File::findDirectories))
            if (! entry.getFile().isSymbolicLink())
                folders.push_back (entry.getFile());
    return folders;
}

juce::String problemListing (const juce::File& folder)
{
    const auto path = folder.getFullPathName();
    struct stat status {};
    if (path.isEmpty())
        return {};
    // stat follows links, so a link to a folder passes as a folder, and a link that leads nowhere
    // counts as nothing there.
    if (::stat (path.toRawUTF8(), &status) != 0)
    {
        // Copied at once, since later calls may change errno.
        const auto error = errno;
        if (error == ENOENT || error == ENOTDIR)
            return {};
        return "the system refused to look at it (" + SafeFile::reasonForError (error) + ")";
    }
    if (! S_ISDIR (status.st_mode))
        return "it is " + OutsideFile::describeKind (status.st_mode) + ", not a folder";

    // Only opening the folder shows whether it can be listed: stat also succeeds on a folder
    // without read permission.
    auto* listing = ::opendir (path.toRawUTF8());
    if (listing == nullptr)
        return "the system refused to list it (" + SafeFile::reasonForError (errno) + ")";
    ::closedir (listing);
    return {};
}
} // namespace FolderWalk
