/*
 * Compares a file with the program's own copy through SafeFile, writes it again when it was cut
 * short, and words the outcome for the log.
 */
#include "data/util/CutShortFiles.h"

#include "data/util/SafeFile.h"

namespace CutShortFiles
{
Repair rewriteIfCutShort (const juce::File& file, const void* data, size_t numBytes, const juce::String& what)
{
    Repair repair;
    // With no bytes to restore, the file is neither compared nor replaced.
    if (numBytes == 0 || ! SafeFile::isCutShortCopyOf (file, data, numBytes))
        return repair;

    repair.wasCutShort = true;
    const auto cut = what + " " + file.getFullPathName() + " was cut short when it was first written";
    const auto written = SafeFile::replaceWithData (file, data, numBytes);
    repair.rewritten = written.wasOk();
    repair.line = repair.rewritten ? cut + "; it was written again whole"
                                   : SafeFile::failureLine (cut + " and could not be written again", written);
    return repair;
}
} // namespace CutShortFiles
