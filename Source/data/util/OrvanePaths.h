#pragma once

#include <juce_core/juce_core.h>

// Where Orvane keeps its files. On Linux settings and window state live in
// the "Orvane" folder of $XDG_CONFIG_HOME and the librarian's data in the
// "Orvane" folder of $XDG_DATA_HOME; a variable that is unset or not an
// absolute path counts as its default (~/.config, ~/.local/share), as the
// XDG rules ask. Elsewhere both are the "Orvane" folder of the user's
// application data.
namespace OrvanePaths
{
juce::File configFolder();
juce::File dataFolder();
// The user's documents folder itself (research reports go there): on Linux
// $XDG_DOCUMENTS_DIR when it is an absolute path, else the desktop's own
// setting (~/Documents by default).
juce::File documentsFolder();
} // namespace OrvanePaths
