#include "data/util/OrvanePaths.h"
#include "plugin/OrvaneQuitSignals.h"
#include "plugin/OrvaneScaledHost.h"
#include "plugin/OrvaneSingleInstance.h"
#include "plugin/OrvaneStandaloneWindow.h"

#include <juce_gui_extra/juce_gui_extra.h>

#include <iostream>

// The standalone app: a desktop window that holds the main window and opens the
// saved hardware MIDI ports itself, with no host behind it. It shows the main
// window through the same scaled surface as the plug-in, so it can be sized to
// a smaller screen in the design's 5:4 shape.
class OrvaneApplication : public juce::JUCEApplication
{
public:
    const juce::String getApplicationName() override { return "Orvane"; }
    const juce::String getApplicationVersion() override { return JucePlugin_VersionString; }

#if JUCE_WINDOWS
    // JUCE's own guard passes a second start on to anotherInstanceStarted.
    bool moreThanOneInstanceAllowed() override { return false; }
#else
    // One app per settings folder, which OrvaneSingleInstance decides.
    bool moreThanOneInstanceAllowed() override { return true; }
#endif

    void initialise (const juce::String&) override
    {
        // From the start, a SIGTERM or SIGHUP quits as the window's close
        // does, once the message loop runs (the window is built by then).
        // A signal while a quit is under way (a close, an earlier signal)
        // starts no second one.
        quitSignals = std::make_unique<OrvaneQuitSignals> (
            [this]
            {
                if (! juce::MessageManager::getInstance()->hasStopMessageBeenSent())
                    systemRequestedQuit();
            });
#if ! JUCE_WINDOWS
        const auto folder = OrvanePaths::configFolder();
        instance = std::make_unique<OrvaneSingleInstance> (folder);
        if (! instance->isFirst())
        {
            OrvaneSingleInstance::bringFirstInstanceToFront (folder, 1000, std::cerr);
            quit();
            return;
        }
#endif

        // Listening starts before the window is built, which takes a while on
        // a first start: a copy started at the same moment then finds the pipe
        // within its wait. Its knock is handled once the window is up.
        if (instance != nullptr)
            instance->listen ([this] { anotherInstanceStarted ({}); });
        mainWindow = std::make_unique<OrvaneStandaloneWindow> (
            getApplicationName(), std::make_unique<OrvaneScaledHost> (true, MainComponent::HostMidiSend {}, true,
                                                                      a6::HostReport {}));
    }

    // A second start shows the running window instead of a second one.
    void anotherInstanceStarted (const juce::String&) override
    {
        if (mainWindow != nullptr)
            mainWindow->showInFront();
    }

    // The lock goes last: the window's teardown may still write settings.
    // The signals stay taken, changing nothing, until the process is gone:
    // one in the last milliseconds would otherwise end the process by that
    // signal after the saves were written.
    void shutdown() override
    {
        if (quitSignals != nullptr)
            quitSignals->takeUntilExit();
        mainWindow = nullptr;
        instance = nullptr;
    }
    void systemRequestedQuit() override { quit(); }

private:
    std::unique_ptr<OrvaneQuitSignals> quitSignals;
    std::unique_ptr<OrvaneSingleInstance> instance;
    std::unique_ptr<OrvaneStandaloneWindow> mainWindow;
};

START_JUCE_APPLICATION (OrvaneApplication)
