#include "main/MainComponent.h"

#include "data/menus/A6MenuTexts.h"

// The LIBRARIAN menu: its screens, its eleven buttons and the one dispatch
// by which a button reaches its command. The button texts are the first
// column of the hover-help table, so a label and its help cannot drift apart.

namespace
{
constexpr int saveEnvironmentAction = 6;
constexpr int loadEnvironmentAction = 7;
} // namespace

void MainComponent::configureLibrarianMenu()
{
    librarianInfoDisplay.setTextStyle (12.5f, juce::Justification::topLeft, 8);
    updateLibrarianInfoScreenText();
    librarianHeaderDisplay.setTextStyle (13.0f, juce::Justification::centred, 1);
    librarianHeaderDisplay.setText ("ORVANE FILES", juce::dontSendNotification);

    const char* const sections[] = { "SETUP", "PROGRAMS", "MIXES", "BANKS", "ENVIRONMENT" };
    static_assert (std::size (sections) == std::tuple_size_v<decltype (librarianSectionBanners)>);
    for (size_t i = 0; i < librarianSectionBanners.size(); ++i)
    {
        auto& banner = librarianSectionBanners[i];
        banner.setTextStyle (13.0f, juce::Justification::centred, 1);
        banner.setText (sections[i], juce::dontSendNotification);
        banner.removeMouseListener (this);
        banner.addMouseListener (this, false);
        banner.setVisible (false);
    }

    const auto labels = A6MenuTexts::librarianHoverTexts();
    jassert (labels.size() == librarianActionButtons.size());
    for (size_t i = 0; i < librarianActionButtons.size(); ++i)
    {
        auto& button = librarianActionButtons[i];
        const auto index = (int) i;
        styleTopBarMenuButton (button, labels[i].control);
        // The environment is written by every librarian change and read at
        // start-up; no button saves or loads it.
        button.setEnabled (index != saveEnvironmentAction && index != loadEnvironmentAction);
        button.removeMouseListener (this);
        button.addMouseListener (this, false);
        button.onClick = [this, index] { runLibrarianAction (index); };
    }
}

void MainComponent::runLibrarianAction (int index)
{
    switch (index)
    {
        case 0:
            chooseLibrarianSlotFileToSave (false);
            break;
        case 1:
            chooseLibrarianSlotFileToLoad (false);
            break;
        case 2:
            chooseLibrarianSlotFileToSave (true);
            break;
        case 3:
            chooseLibrarianSlotFileToLoad (true);
            break;
        case 4:
            chooseLibrarianBankFileToSave();
            break;
        case 5:
            chooseLibrarianBankFileToLoad();
            break;
        case 8:
            chooseLibrarianSysexFileToImport();
            break;
        case 9:
            promptToExportLibrarianSysex();
            break;
        case 10:
            chooseLibrarianStorageLocation();
            break;
        default:
            break;
    }
}
