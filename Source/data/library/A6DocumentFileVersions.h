#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>
#include <map>
#include <mutex>

// The version of each document file that one library last read or wrote
// whole, judged by its bytes: a digest of what was read or written
// (ContentDigest), beside the device, inode, size and modification and change
// times of the file behind its path. A file whose bytes are no longer those
// was written by someone else since, whatever its times say: a sync tool may
// rewrite it in place and restore the time, and FAT keeps times to 2 s. A
// file touched, or replaced by the same bytes, is still the same version.
//
// Reading the file again is skipped only where it is sound: a file of another
// size has other bytes; and a file whose device, inode, size and both times
// are unchanged holds the bytes that were digested, once its change time was
// older, by a margin, than the moment they were read (nothing can set the
// change time back, and the margin covers file systems that keep it coarsely).
// A file Orvane has just written never qualifies: its change time is the
// write's, and another program could change it again within the same tick.
//
// Each library keeps its own: two instances sharing a data folder see each
// other's saves as another program's. The environment is written on the
// document writer's thread while the message thread writes Program and Bank
// files: each call is guarded, and no lock is held while a file is read.
class A6DocumentFileVersions
{
public:
    // What a file held when it was read or written.
    struct Version
    {
        // "<device>:<inode>:<size>:<modified>:<changed>" of the regular file
        // the path leads to (through links); empty when there was none.
        juce::String identity;
        juce::int64 size = 0;
        std::uint64_t digest = 0;
        // The identity alone vouches for the bytes (see above).
        bool identityVouches = false;

        bool isEmpty() const noexcept { return identity.isEmpty(); }
    };

    // How long before a reading the file's change time must lie for the
    // identity to vouch for the bytes read.
    static constexpr juce::int64 identityMarginSeconds = 5;

    // The version of the file as it is now: its bytes read (through
    // OutsideFile, up to the largest document's limit) and digested. Empty
    // when no regular file is there or it cannot be read whole. A reader takes
    // it before it reads and hands it in: a file replaced while it was read
    // then counts as another program's, never the reverse.
    static Version versionOf (const juce::File& file);

    // The version of a file just written with these bytes.
    static Version versionOfWritten (const juce::File& file, const void* bytes, size_t size);
    // The version of a file just made from the bytes of `sameBytes` (a file
    // renamed or copied to this path).
    static Version versionHolding (const juce::File& file, const Version& sameBytes);

    // The file still holds the bytes of `version`: false when it is missing,
    // is no regular file, or holds other bytes.
    static bool holds (const juce::File& file, const Version& version);

    void remember (const juce::File& file);
    void remember (const juce::File& file, const Version& version);
    void forget (const juce::File& file);
    // The remembered version; empty when there is none.
    Version rememberedVersionOf (const juce::File& file) const;

    // Remembered, and the file holds its bytes.
    bool isUnchanged (const juce::File& file) const;
    // Remembered, and a regular file with other bytes is there now.
    bool isChangedElsewhere (const juce::File& file) const;

private:
    mutable std::mutex lock;
    std::map<juce::String, Version> versions;
};
