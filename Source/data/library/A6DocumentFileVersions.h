#pragma once

#include <juce_core/juce_core.h>

#include <map>

// The version of each document file that one library last read or wrote
// whole: the device, inode, size and modification time of the file behind its
// path. A file replaced by rename (a sync tool, another instance's save) has
// another inode, and one edited in place another size or time, so a file that
// no longer matches was written by someone else since; one that matches need
// not be read again to know it is whole.
//
// Each library keeps its own: two instances sharing a data folder see each
// other's saves as another program's. Message thread only.
class A6DocumentFileVersions
{
public:
    // "<device>:<inode>:<size>:<seconds>.<nanoseconds>" of the regular file
    // the path leads to (through links); empty when there is none.
    static juce::String versionOf (const juce::File& file);

    // The file as it is now is the one this library read or wrote. A reader
    // takes the version before it reads and hands it in: a file replaced
    // while it was read then counts as another program's, never the reverse.
    void remember (const juce::File& file);
    void remember (const juce::File& file, const juce::String& version);
    void forget (const juce::File& file);

    // Remembered, and still that file.
    bool isUnchanged (const juce::File& file) const;
    // Remembered, and another file or other contents are there now.
    bool isChangedElsewhere (const juce::File& file) const;

private:
    juce::String rememberedVersionOf (const juce::File& file) const;

    std::map<juce::String, juce::String> versions;
};
