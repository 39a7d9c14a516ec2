#include "MainComponentTestAccess.h"
#include "MainWindowFixture.h"
#include "MessagePump.h"
#include "TemporaryXdgFolders.h"
#include "X11TestInput.h"
#include "data/menus/A6EditClipboard.h"
#include "data/util/A6Preferences.h"
#include "data/util/SettingsFileText.h"
#include "plugin/A6PluginProcessor.h"
#include "plugin/OrvaneQuitSignals.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

// SIGTERM and SIGHUP quit the standalone app as its window's close does. The
// real app binary is started on this test's own display in fresh folders,
// with NOTES in the upper sidebar; a note is typed into it and the signal
// sent before the note's quiet period is over (while nothing is written
// yet): the app exits as from a close, with the note on disk. The app died
// at once and the note was lost.

extern char** environ;

namespace StandaloneQuitTestFile
{
using Access = MainComponentTestAccess;

// The app's process: started with this process's environment (the XDG
// folders of the test and its display), its output kept in a file.
class AppProcess
{
public:
    explicit AppProcess (const juce::File& output)
    {
        std::string program (ORVANE_STANDALONE_APP);
        char* argv[] = { program.data(), nullptr };
        const auto fd = ::open (output.getFullPathName().toRawUTF8(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        pid = ::fork();
        if (pid == 0)
        {
            ::dup2 (fd, 1);
            ::dup2 (fd, 2);
            ::execve (program.c_str(), argv, environ);
            ::_exit (127);
        }
        ::close (fd);
    }

    ~AppProcess()
    {
        if (pid > 0 && ! ended)
        {
            ::kill (pid, SIGKILL);
            ::waitpid (pid, nullptr, 0);
        }
    }

    AppProcess (const AppProcess&) = delete;
    AppProcess& operator= (const AppProcess&) = delete;

    bool started() const { return pid > 0; }
    void send (int signal) const { ::kill (pid, signal); }

    // How the app ended, once it did within the time (0: now): "exit N"
    // or "signal N"; empty when it still runs.
    std::string waitForEnd (int seconds)
    {
        for (int waited = 0;; ++waited)
        {
            int status = 0;
            if (::waitpid (pid, &status, WNOHANG) == pid)
            {
                ended = true;
                return WIFEXITED (status) ? "exit " + std::to_string (WEXITSTATUS (status))
                                          : "signal " + std::to_string (WTERMSIG (status));
            }
            if (waited >= seconds * 100)
                return {};
            std::this_thread::sleep_for (std::chrono::milliseconds (10));
        }
    }

private:
    pid_t pid = -1;
    bool ended = false;
};

// Polls until `ready` holds or the seconds are up.
template <typename Ready>
bool waitUntil (int seconds, Ready ready)
{
    for (int waited = 0; waited < seconds * 50; ++waited)
    {
        if (ready())
            return true;
        std::this_thread::sleep_for (std::chrono::milliseconds (20));
    }
    return ready();
}

struct QuitCase
{
    const char* name;
    int signal;
    // More than one: the later ones come while the app quits; none: one
    // every 2 ms until the app is gone, the last ones in the last
    // milliseconds of its exit.
    int count;
};

class StandaloneQuit : public MainWindowFixture, public ::testing::WithParamInterface<QuitCase>
{
protected:
    // Where the NOTES editor lies in the design surface with NOTES above, as
    // a window built here in the same folders lays it out (the standalone
    // window shows the surface unscaled on a display as large as this one),
    // and what that window shows of the band of the note's first line, clear
    // of the caret, while the note is empty; that window also makes the
    // library the app then starts with.
    static juce::Rectangle<int> bandIn (juce::Rectangle<int> editorArea)
    {
        return { editorArea.getX() + 24, editorArea.getY() + 2, 40, 18 };
    }
    juce::Rectangle<int> notesEditorArea (std::vector<std::uint32_t>& emptyBand)
    {
        auto& w = build();
        w.setSize (MainComponent::designWidth, MainComponent::designHeight);
        pump (200);
        auto& editor = Access::notesEditor (w);
        const auto area = editor.isVisible() ? w.getLocalArea (&editor, editor.getLocalBounds()) : juce::Rectangle<int>();
        const auto band = bandIn (area);
        const auto image = w.createComponentSnapshot (band, true, 1.0f);
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                emptyBand.push_back (image.getPixelAt (x, y).getARGB() & 0xffffffu);
        window.reset();
        return area;
    }
};
} // namespace StandaloneQuitTestFile

using namespace StandaloneQuitTestFile;

// Every step waits on what the app shows or writes, never on a time the
// app is assumed to take.
TEST_P (StandaloneQuit, ASignalQuitsAsTheWindowsCloseDoesWithTheNoteJustTypedOnDisk)
{
    juce::StringPairArray settings (false);
    settings.set (A6Preferences::Keys::defaultSidebarTop, juce::String (A6EditClipboard::notesTool));
    settings.set (A6Preferences::Keys::sidebarDefaultsApplied, "1");
    ASSERT_TRUE (SettingsFileText::write (SettingsFileText::location(), settings));
    std::vector<std::uint32_t> emptyBand;
    const auto area = notesEditorArea (emptyBand);
    ASSERT_FALSE (area.isEmpty()) << "NOTES shows in the upper sidebar";

    const auto library = folders.orvaneDataFolder().getChildFile ("Environments/Default.a6x");
    const auto output = folders.root.getChildFile ("app output.txt");
    AppProcess app (output);
    ASSERT_TRUE (app.started());

    // The band of the note's first line as the app shows it, wherever its
    // window is now, at its full size (the surface unscaled).
    X11TestInput::ShownWindow shown;
    const auto band = [&]
    {
        shown = X11TestInput::findShownWindow ("Orvane");
        if (shown.width != MainComponent::designWidth || shown.height != MainComponent::designHeight)
            return std::vector<std::uint32_t>();
        const auto at = bandIn (area) + juce::Point<int> (shown.x, shown.y);
        auto pixels = X11TestInput::screenPixels (at.getX(), at.getY(), at.getWidth(), at.getHeight());
        for (auto& pixel : pixels)
            pixel &= 0xffffffu;
        return pixels;
    };
    // The app has painted the empty note where this window showed it.
    ASSERT_TRUE (waitUntil (120, [&] { return band() == emptyBand; }))
        << shown.width << " x " << shown.height << "\n"
        << output.loadFileAsString();

    // Typed until the app shows it: keys that came before it took them are
    // typed again (the note then holds the text twice, which changes
    // nothing here).
    const juce::String note ("noted before the signal");
    auto shows = false;
    for (int attempt = 0; attempt < 6 && ! shows; ++attempt)
    {
        const auto middle = area.getCentre() + juce::Point<int> (shown.x, shown.y);
        ASSERT_TRUE (X11TestInput::movePointer (middle.x, middle.y) && X11TestInput::pressButton (1, true)
                     && X11TestInput::pressButton (1, false));
        ASSERT_TRUE (X11TestInput::typeText (note.toRawUTF8()));
        shows = waitUntil (20,
                           [&]
                           {
                               const auto now = band();
                               return ! now.empty() && now != emptyBand;
                           });
    }
    ASSERT_TRUE (shows) << output.loadFileAsString();
    // The note waits out its quiet period before it is saved; a machine slow
    // enough to let it pass before the signal is sent still quits with it on
    // disk, but shows only that.
    if (library.loadFileAsString().contains (note))
        std::cout << "The note was saved before the signal was sent: its quiet period passed first.\n";

    const auto& quit = GetParam();
    std::string ended;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds (120);
    if (quit.count == 0)
        while (ended.empty() && std::chrono::steady_clock::now() < giveUp)
        {
            app.send (quit.signal);
            ended = app.waitForEnd (0);
            std::this_thread::sleep_for (std::chrono::milliseconds (2));
        }
    else
        for (int i = 0; i < quit.count; ++i)
        {
            app.send (quit.signal);
            std::this_thread::sleep_for (std::chrono::milliseconds (20));
        }
    if (ended.empty())
        ended = app.waitForEnd (120);
    EXPECT_EQ (ended, "exit 0") << output.loadFileAsString();
    EXPECT_TRUE (library.loadFileAsString().contains (note)) << output.loadFileAsString();
}

INSTANTIATE_TEST_SUITE_P (Signals, StandaloneQuit,
                          ::testing::Values (QuitCase { "Sigterm", SIGTERM, 1 }, QuitCase { "Sighup", SIGHUP, 1 },
                                             QuitCase { "SigtermThriceWhileQuitting", SIGTERM, 3 },
                                             QuitCase { "SigtermEveryTwoMillisecondsUntilTheEnd", SIGTERM, 0 }),
                          [] (const auto& test) { return std::string (test.param.name); });

// In this process: a signal taken reaches the message thread as a request to
// quit, a second one as well, and nothing else happens; once the object goes
// the signals act as before.
TEST (QuitSignals, ASignalBecomesARequestOnTheMessageThread)
{
    struct sigaction before {};
    ASSERT_EQ (::sigaction (SIGHUP, nullptr, &before), 0);
    {
        int asked = 0;
        const OrvaneQuitSignals signals (
            [&asked]
            {
                JUCE_ASSERT_MESSAGE_THREAD
                ++asked;
            });
        ASSERT_EQ (::raise (SIGTERM), 0);
        EXPECT_TRUE (pumpMessagesUntil ([&asked] { return asked == 1; }));
        ASSERT_EQ (::raise (SIGHUP), 0);
        EXPECT_TRUE (pumpMessagesUntil ([&asked] { return asked == 2; }));
        pumpMessagesFor (50);
        EXPECT_EQ (asked, 2);
    }
    struct sigaction after {};
    ASSERT_EQ (::sigaction (SIGHUP, nullptr, &after), 0);
    EXPECT_EQ (after.sa_handler, before.sa_handler);
}

// The plug-in leaves SIGTERM and SIGHUP to its host: neither its processor
// nor its editor takes them.
TEST (QuitSignals, ThePlugInLeavesThemToItsHost)
{
    const TemporaryXdgFolders folders;
    const auto handlers = []
    {
        std::vector<void (*) (int)> taken;
        for (const auto signal : { SIGTERM, SIGHUP })
        {
            struct sigaction action {};
            ::sigaction (signal, nullptr, &action);
            taken.push_back (action.sa_handler);
        }
        return taken;
    };
    const auto before = handlers();
    {
        A6PluginProcessor processor;
        const std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditor());
        pumpMessagesFor (100);
        EXPECT_EQ (handlers(), before);
    }
    EXPECT_EQ (handlers(), before);
}
