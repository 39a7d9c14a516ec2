#include "data/util/PluginWindowState.h"

#include <juce_gui_basics/juce_gui_basics.h>

// A window of the main window's size with nothing in it, built from the same
// compiled JUCE as the app. scripts/idle-cpu measures it beside the app: what
// it costs at rest (the toolkit's own repaint and timer threads) is the floor
// under any window, so the app's own share is the difference.
namespace
{
class EmptyWindowApplication : public juce::JUCEApplicationBase
{
public:
    const juce::String getApplicationName() override { return "Orvane empty window"; }
    const juce::String getApplicationVersion() override { return "1"; }
    bool moreThanOneInstanceAllowed() override { return true; }
    void anotherInstanceStarted (const juce::String&) override {}
    void suspended() override {}
    void resumed() override {}
    void unhandledException (const std::exception*, const juce::String&, int) override {}

    void initialise (const juce::String&) override
    {
        window = std::make_unique<juce::DocumentWindow> (getApplicationName(), juce::Colours::black,
                                                         juce::DocumentWindow::allButtons);
        window->setUsingNativeTitleBar (true);
        window->centreWithSize (PluginWindowState::designSize.width, PluginWindowState::designSize.height);
        window->setVisible (true);
    }

    void shutdown() override { window = nullptr; }
    void systemRequestedQuit() override { quit(); }

private:
    std::unique_ptr<juce::DocumentWindow> window;
};

juce::JUCEApplicationBase* createApplication()
{
    return new EmptyWindowApplication();
}
} // namespace

// The shared code is compiled as a plug-in, which leaves out JUCE's own main().
int main (int argc, char* argv[])
{
    juce::JUCEApplicationBase::createInstance = &createApplication;
    return juce::JUCEApplicationBase::main (argc, (const char**) argv);
}
