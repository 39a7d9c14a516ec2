#include "data/util/SafeFile.h"

namespace SafeFile
{
juce::File backupFileFor (const juce::File& target)
{
    return target.getSiblingFile (target.getFileName() + ".bak");
}

bool replaceWithWriter (const juce::File& target, const std::function<bool (juce::OutputStream&)>& writer,
                        bool keepBackup)
{
    if (target == juce::File() || target.isDirectory())
        return false;

    if (! target.getParentDirectory().createDirectory())
        return false;

    if (keepBackup && target.existsAsFile())
    {
        const auto backup = backupFileFor (target);
        if (! target.copyFileTo (backup))
            return false;
    }

    // TemporaryFile writes next to the target so the final move is a rename on
    // the same file system, never a copy that could be interrupted half-way.
    juce::TemporaryFile temp (target, juce::TemporaryFile::useHiddenFile);
    {
        // A large buffer: documents are written in many small pieces.
        juce::FileOutputStream out (temp.getFile(), 256 * 1024);
        if (out.failedToOpen())
            return false;
        if (! writer (out))
            return false;
        out.flush();
        if (out.getStatus().failed())
            return false;
    }
    return temp.overwriteTargetFileWithTemporary();
}

bool replaceWithData (const juce::File& target, const void* data, size_t numBytes, bool keepBackup)
{
    return replaceWithWriter (
        target, [data, numBytes] (juce::OutputStream& out) { return numBytes == 0 || out.write (data, numBytes); },
        keepBackup);
}

bool writeData (const DataWriter& writer, const juce::File& target, const void* data, size_t numBytes)
{
    return writer != nullptr ? writer (target, data, numBytes) : replaceWithData (target, data, numBytes);
}

bool writeText (const DataWriter& writer, const juce::File& target, const juce::String& text)
{
    const auto utf8 = text.toStdString();
    return writeData (writer, target, utf8.data(), utf8.size());
}

bool copyFile (const juce::File& source, const juce::File& target)
{
    if (! source.existsAsFile() || source == target)
        return false;

    juce::FileInputStream in (source);
    if (in.failedToOpen())
        return false;

    return replaceWithWriter (target,
                              [&in] (juce::OutputStream& out)
                              {
                                  const auto expected = in.getTotalLength();
                                  return out.writeFromInputStream (in, -1) == expected && ! in.getStatus().failed();
                              });
}

bool replaceWithText (const juce::File& target, const juce::String& text, bool keepBackup)
{
    const auto utf8 = text.toStdString();
    return replaceWithData (target, utf8.data(), utf8.size(), keepBackup);
}
} // namespace SafeFile
