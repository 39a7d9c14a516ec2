#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

// Points $XDG_CONFIG_HOME at a fresh folder for the whole test binary, so the
// plug-in's window-state file and settings never touch the developer's own.
inline std::filesystem::path useTemporaryConfigHome()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "orvane-config-XXXXXX").string();
    if (::mkdtemp (pattern.data()) == nullptr)
        std::abort();
    ::setenv ("XDG_CONFIG_HOME", pattern.c_str(), 1);
    return pattern;
}
