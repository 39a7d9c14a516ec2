#pragma once

#include "TemporaryFolder.h"

#include <juce_core/juce_core.h>

#include <cstdlib>
#include <optional>
#include <string>

// Points $XDG_CONFIG_HOME, $XDG_DATA_HOME and $XDG_DOCUMENTS_DIR at fresh
// folders for one test (or one picture or benchmark run, or a whole test
// process) and puts the previous values back afterwards, so every window
// starts from an empty settings store and data folder and never touches the
// developer's own. $ORVANE_DEVELOPMENT_TREE_START names the
// root too, so the window finds no source tree above it and keeps its
// captures in the data folder instead of the repository.
class TemporaryXdgFolders : public TemporaryFolder
{
public:
    TemporaryXdgFolders() : TemporaryFolder ("orvane-window-test")
    {
        configHome.createDirectory();
        dataHome.createDirectory();
        documents.createDirectory();
        previousConfig = replace ("XDG_CONFIG_HOME", configHome);
        previousData = replace ("XDG_DATA_HOME", dataHome);
        previousDocuments = replace ("XDG_DOCUMENTS_DIR", documents);
        previousTreeStart = replace ("ORVANE_DEVELOPMENT_TREE_START", root);
    }

    ~TemporaryXdgFolders()
    {
        restore ("XDG_CONFIG_HOME", previousConfig);
        restore ("XDG_DATA_HOME", previousData);
        restore ("XDG_DOCUMENTS_DIR", previousDocuments);
        restore ("ORVANE_DEVELOPMENT_TREE_START", previousTreeStart);
    }

    juce::File configHome = root.getChildFile ("config");
    juce::File dataHome = root.getChildFile ("data");
    juce::File documents = root.getChildFile ("documents");

    // Where the window keeps its settings and its data.
    juce::File orvaneConfigFolder() const { return configHome.getChildFile ("Orvane"); }
    juce::File orvaneDataFolder() const { return dataHome.getChildFile ("Orvane"); }

private:
    static std::optional<std::string> replace (const char* name, const juce::File& folder)
    {
        std::optional<std::string> previous;
        if (const auto* value = std::getenv (name))
            previous = value;
        ::setenv (name, folder.getFullPathName().toRawUTF8(), 1);
        return previous;
    }

    static void restore (const char* name, const std::optional<std::string>& previous)
    {
        if (previous)
            ::setenv (name, previous->c_str(), 1);
        else
            ::unsetenv (name);
    }

    std::optional<std::string> previousConfig, previousData, previousDocuments, previousTreeStart;
};
