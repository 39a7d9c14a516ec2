/*
 * Sets up the desktop window around its content, picks a first size that fits the primary display,
 * and passes a close click on to the app.
 */
#include "plugin/OrvaneStandaloneWindow.h"

#include "data/util/PluginWindowState.h"

OrvaneStandaloneWindow::OrvaneStandaloneWindow (const juce::String& name, std::unique_ptr<juce::Component> content)
    : DocumentWindow (name, juce::Colours::black, DocumentWindow::allButtons)
{
    setUsingNativeTitleBar (true);
    setContentOwned (content.release(), true);
    setResizable (true, false);
    setResizeLimits (PluginWindowState::minimumWidth, PluginWindowState::minimumHeight, PluginWindowState::maximumWidth,
                     PluginWindowState::maximumHeight);
    // setResizeLimits has just installed the default constrainer; before that call
    // getConstrainer() would return null here.
    getConstrainer()->setFixedAspectRatio (1.25);

    auto size = PluginWindowState::designSize;
    if (const auto* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay())
    {
        const auto area = display->userArea;
        // A user area of 700 x 480, smaller than the design, offers min(700, 600) = 600 as the
        // width.
        if (area.getWidth() < size.width || area.getHeight() < size.height)
            size =
                PluginWindowState::constrainEditorSize (juce::jmin (area.getWidth(), (int) (area.getHeight() * 1.25)));
    }
    centreWithSize (size.width, size.height);
    setVisible (true);
}

void OrvaneStandaloneWindow::closeButtonPressed()
{
    // The app decides whether to quit, so the window neither hides nor deletes itself.
    if (auto* app = juce::JUCEApplicationBase::getInstance())
        app->systemRequestedQuit();
}

void OrvaneStandaloneWindow::showInFront()
{
    if (isMinimised())
        setMinimised (false);
    setVisible (true);
    toFront (true);
}
