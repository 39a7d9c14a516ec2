#pragma once

#include <juce_core/juce_core.h>

#include <vector>

// Every walk of ours through a folder and the folders below it. A walk never
// enters a symbolic link to a folder: links such as "A/up -> .." and
// "B/up -> .." would send it round for ever (JUCE's own walk follows them
// with no check for circles), and a link out of the folder would take it
// among files that are not ours. A link to a file is listed as the file,
// with the size and time of the file it leads to.
namespace FolderWalk
{
struct Entry
{
    juce::File file;
    juce::Time modified;
    juce::int64 size = 0;
};

// The files in `root` and the folders below it whose names match the
// wildcard, in the listing's order. `root` itself may be a link.
std::vector<Entry> filesBelow (const juce::File& root, const juce::String& wildcard);

// The folders below `root` (not `root` itself), in the listing's order.
std::vector<juce::File> foldersBelow (const juce::File& root);

// Why a folder whose files Orvane lists cannot be listed: something other
// than a folder stands where it belongs (a file, a FIFO), or the system
// refuses to list it. Such a folder lists as empty, which would hide what it
// holds without a word. Empty when it lists, and when nothing is there (a
// first start makes it; a missing parent is its own folder's to report).
juce::String problemListing (const juce::File& folder);
} // namespace FolderWalk
