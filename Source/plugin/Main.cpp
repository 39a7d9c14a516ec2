#include "plugin/OrvaneScaledHost.h"
#include "data/util/PluginWindowState.h"

#include <juce_gui_extra/juce_gui_extra.h>

// The standalone app: a desktop window that holds the main window and opens the
// saved hardware MIDI ports itself, with no host behind it. It shows the main
// window through the same scaled surface as the plug-in, so it can be sized to
// a smaller screen in the design's 5:4 shape.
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
            setContentOwned (new OrvaneScaledHost (true, {}, true, {}), true);
            setResizable (true, false);
            setResizeLimits (PluginWindowState::minimumWidth, PluginWindowState::minimumHeight,
                             PluginWindowState::maximumWidth, PluginWindowState::maximumHeight);
            getConstrainer()->setFixedAspectRatio (1.25);

            auto size = PluginWindowState::designSize;
            if (const auto* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay())
            {
                const auto area = display->userArea;
                if (area.getWidth() < size.width || area.getHeight() < size.height)
                    size = PluginWindowState::constrainEditorSize (
                        juce::jmin (area.getWidth(), (int) (area.getHeight() * 1.25)));
            }
            centreWithSize (size.width, size.height);
            setVisible (true);
        }

        void closeButtonPressed() override { juce::JUCEApplication::getInstance()->systemRequestedQuit(); }

    private:
        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainWindow)
    };

    std::unique_ptr<MainWindow> mainWindow;
};

START_JUCE_APPLICATION (OrvaneApplication)
