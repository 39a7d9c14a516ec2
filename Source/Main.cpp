/*
 * Starts and ends the desktop program around one fixed-size window, with JUCE calling initialise
 * and shutdown.
 */
#include "MainComponent.h"

#include <juce_gui_extra/juce_gui_extra.h>

// The standalone app: a desktop window that holds the main window directly and
// opens the saved hardware MIDI ports itself, with no host behind it.
class OrvaneApplication : public juce::JUCEApplication
{
public:
    const juce::String getApplicationName() override { return "Orvane"; }
    const juce::String getApplicationVersion() override { return JucePlugin_VersionString; }
    bool moreThanOneInstanceAllowed() override { return false; }

    void initialise (const juce::String&) override
    {
        mainWindow = std::make_unique<MainWindow> (getApplicationName());
    }

    // The window must go before JUCE itself shuts down, so it is deleted here and not left to the
    // application's destructor.
    void shutdown() override { mainWindow = nullptr; }
    void systemRequestedQuit() override { quit(); }

private:
    class MainWindow : public juce::DocumentWindow
    {
    public:
        explicit MainWindow (const juce::String& name)
            : DocumentWindow (name, juce::Colours::black, DocumentWindow::allButtons)
        {
            setUsingNativeTitleBar (true);
            // The window owns the component, and the last argument makes it take the component's
            // size, which centreWithSize reads below.
            setContentOwned (new MainComponent (true, {}, true, {}), true);
            setResizable (false, false);
            centreWithSize (getWidth(), getHeight());
            setVisible (true);
        }

        // The close button does not delete the window. It asks the application to quit, and
        // shutdown then deletes it.
        void closeButtonPressed() override { juce::JUCEApplication::getInstance()->systemRequestedQuit(); }

    private:
        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainWindow)
    };

    std::unique_ptr<MainWindow> mainWindow;
};

START_JUCE_APPLICATION (OrvaneApplication)
