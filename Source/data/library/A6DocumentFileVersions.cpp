#include "data/library/A6DocumentFileVersions.h"

#include <sys/stat.h>

juce::String A6DocumentFileVersions::versionOf (const juce::File& file)
{
    struct stat status {};
    if (file.getFullPathName().isEmpty() || ::stat (file.getFullPathName().toRawUTF8(), &status) != 0
        || ! S_ISREG (status.st_mode))
        return {};
    return juce::String ((juce::uint64) status.st_dev) + ":" + juce::String ((juce::uint64) status.st_ino) + ":"
           + juce::String ((juce::int64) status.st_size) + ":" + juce::String ((juce::int64) status.st_mtim.tv_sec)
           + "." + juce::String ((juce::int64) status.st_mtim.tv_nsec);
}

void A6DocumentFileVersions::remember (const juce::File& file)
{
    remember (file, versionOf (file));
}

void A6DocumentFileVersions::remember (const juce::File& file, const juce::String& version)
{
    if (version.isEmpty())
        forget (file);
    else
        versions[file.getFullPathName()] = version;
}

void A6DocumentFileVersions::forget (const juce::File& file)
{
    versions.erase (file.getFullPathName());
}

juce::String A6DocumentFileVersions::rememberedVersionOf (const juce::File& file) const
{
    const auto found = versions.find (file.getFullPathName());
    return found != versions.end() ? found->second : juce::String();
}

bool A6DocumentFileVersions::isUnchanged (const juce::File& file) const
{
    const auto remembered = rememberedVersionOf (file);
    return remembered.isNotEmpty() && remembered == versionOf (file);
}

bool A6DocumentFileVersions::isChangedElsewhere (const juce::File& file) const
{
    const auto remembered = rememberedVersionOf (file);
    if (remembered.isEmpty())
        return false;
    const auto now = versionOf (file);
    return now.isNotEmpty() && now != remembered;
}
