#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

// Points $XDG_CONFIG_HOME at a fresh folder for the whole test binary, and
// $XDG_DATA_HOME at its "data" child, so the plug-in's window-state file,
// settings and library (every window writes its environment at start-up)
// never touch the developer's own. The search for the source tree starts
// there too, so no window of the binary writes captures into the repository.
// Removing the returned folder removes them all.
inline std::filesystem::path useTemporaryConfigHome()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "orvane-config-XXXXXX").string();
    if (::mkdtemp (pattern.data()) == nullptr)
        std::abort();
    ::setenv ("XDG_CONFIG_HOME", pattern.c_str(), 1);
    ::setenv ("XDG_DATA_HOME", (std::filesystem::path (pattern) / "data").c_str(), 1);
    ::setenv ("ORVANE_DEVELOPMENT_TREE_START", pattern.c_str(), 1);
    return pattern;
}
