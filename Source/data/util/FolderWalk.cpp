#include "data/util/FolderWalk.h"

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
} // namespace FolderWalk
