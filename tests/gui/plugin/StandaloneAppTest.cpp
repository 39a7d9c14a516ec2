#include "MessagePump.h"
#include "TemporaryXdgFolders.h"
#include "data/util/OrvanePaths.h"
#include "plugin/OrvaneSingleInstance.h"
#include "plugin/OrvaneStandaloneWindow.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

// The standalone app's window and its guard against a second start. Two
// processes cannot meet in one test: a later start's knock and the running
// app's answer are checked here from both ends.

TEST (StandaloneApp, ShowingInFrontRaisesTheWindowOverAnother)
{
    auto content = std::make_unique<juce::Component>();
    content->setSize (1280, 1024);
    OrvaneStandaloneWindow window ("Orvane", std::move (content));
    ASSERT_TRUE (window.isVisible());
    juce::DocumentWindow other ("Other", juce::Colours::black, 0);
    other.setVisible (true);
    window.setVisible (false);

    auto& desktop = juce::Desktop::getInstance();
    const auto front = [&desktop] { return desktop.getComponent (desktop.getNumComponents() - 1); };
    ASSERT_EQ (front(), &other);
    window.showInFront();
    EXPECT_TRUE (window.isVisible());
    EXPECT_FALSE (window.isMinimised());
    EXPECT_EQ (front(), &window);
}

TEST (StandaloneApp, ALaterStartsKnockReachesTheRunningAppOnTheMessageThread)
{
    const TemporaryXdgFolders folders;
    const auto folder = OrvanePaths::configFolder();
    ASSERT_TRUE (folder.createDirectory());
    // The pipe a crashed run left behind is taken over.
    ASSERT_EQ (::mkfifo (OrvaneSingleInstance::pipeFile (folder).getFullPathName().toRawUTF8(), 0600), 0);
    {
        OrvaneSingleInstance running (folder);
        EXPECT_TRUE (running.isFirst());
        EXPECT_TRUE (OrvaneSingleInstance::lockFile (folder).existsAsFile());
        // Before the running app listens, a knock finds nobody.
        EXPECT_FALSE (OrvaneSingleInstance::knockOnFirstInstance (folder, 50));

        auto starts = 0;
        running.listen (
            [&starts]
            {
                JUCE_ASSERT_MESSAGE_THREAD
                ++starts;
            });
        EXPECT_TRUE (OrvaneSingleInstance::knockOnFirstInstance (folder, 1000));
        EXPECT_TRUE (OrvaneSingleInstance::knockOnFirstInstance (folder, 1000));
        EXPECT_TRUE (pumpMessagesUntil ([&starts] { return starts == 2; }));
        EXPECT_EQ (starts, 2);
    }
    // The app that quit leaves nobody to knock on.
    EXPECT_FALSE (OrvaneSingleInstance::knockOnFirstInstance (folder, 50));
}

TEST (StandaloneApp, APlainFileWhereThePipeBelongsIsLeftAlone)
{
    const TemporaryXdgFolders folders;
    const auto folder = OrvanePaths::configFolder();
    ASSERT_TRUE (folder.createDirectory());
    const auto pipe = OrvaneSingleInstance::pipeFile (folder);
    ASSERT_TRUE (pipe.replaceWithText ("notes"));
    {
        OrvaneSingleInstance running (folder);
        running.listen ([] {});
        EXPECT_FALSE (OrvaneSingleInstance::knockOnFirstInstance (folder, 50));
    }
    EXPECT_EQ (pipe.loadFileAsString(), "notes");
}

TEST (StandaloneApp, AFolderThatCannotHoldTheLockLetsTheAppStart)
{
    const TemporaryXdgFolders folders;
    const auto taken = OrvanePaths::configFolder();
    ASSERT_TRUE (taken.getParentDirectory().createDirectory());
    ASSERT_TRUE (taken.replaceWithText ("a plain file where the settings folder belongs"));
    OrvaneSingleInstance instance (taken);
    EXPECT_TRUE (instance.isFirst());
    instance.listen ([] {});
    EXPECT_FALSE (OrvaneSingleInstance::knockOnFirstInstance (taken, 50));
}
