#include "MainComponentTestAccess.h"
#include "MessagePump.h"
#include "WindowManagerAtoms.h"
#include "data/layout/A6PageTabs.h"
#include "data/sysex/A6ProgramDumpMappings.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>

// Renders the main window as the standalone app builds it (no MIDI ports, no
// host), one 1280 x 1024 PNG per page tab and one per named state, into
// <output folder>/<nn>-<name>.png. Settings and data go to temporary folders
// that are removed afterwards, so the user's own files are never touched.
//
// Usage: orvane_pages [output folder] [name ...]; names are the page names
// ("performance", "lfos", "oscillators", "filters", "envelopes", "effects")
// and the states listed below. None renders everything.

namespace
{
using Access = MainComponentTestAccess;

// $XDG_CONFIG_HOME and $XDG_DATA_HOME in a fresh folder for the run.
class TemporaryHomes
{
public:
    TemporaryHomes()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "orvane-pages-XXXXXX").string();
        if (::mkdtemp (pattern.data()) == nullptr)
            std::abort();
        root = pattern;
        std::filesystem::create_directories (root / "config");
        std::filesystem::create_directories (root / "data");
        ::setenv ("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
        ::setenv ("XDG_DATA_HOME", (root / "data").c_str(), 1);
    }
    ~TemporaryHomes()
    {
        std::error_code ignored;
        std::filesystem::remove_all (root, ignored);
    }

private:
    std::filesystem::path root;
};

bool hasCallOutBox (juce::Component& parent)
{
    for (auto* child : parent.getChildren())
        if (dynamic_cast<juce::CallOutBox*> (child) != nullptr)
            return true;
    return false;
}

void closeCallOutBoxes (juce::Component& parent)
{
    for (auto* child : parent.getChildren())
        if (auto* box = dynamic_cast<juce::CallOutBox*> (child))
            box->dismiss();
    pumpMessagesUntil ([&] { return ! hasCallOutBox (parent); });
}

// The real dump from the synth, decoded as the window will receive it.
bool decodeFixtureProgram (A6ProgramDumpMappings::AppliedProgramControls& program)
{
    juce::MemoryBlock dump;
    const auto file = juce::File (ORVANE_FIXTURES_DIR).getChildFile ("a6-program-user-000.syx");
    if (! file.loadFileAsData (dump))
        return false;
    return A6ProgramDumpMappings::extractAppliedProgramControls (static_cast<const uint8_t*> (dump.getData()),
                                                                 static_cast<int> (dump.getSize()), program);
}

struct Renderer
{
    MainComponent& window;
    juce::File directory;
    juce::StringArray only;
    juce::StringArray written;
    bool failed = false;

    bool wanted (const juce::String& name) const { return only.isEmpty() || only.contains (name); }

    void save (int number, const juce::String& name)
    {
        const auto image = window.createComponentSnapshot (window.getLocalBounds(), true, 1.0f);
        const auto file = directory.getChildFile (juce::String (number).paddedLeft ('0', 2) + "-" + name + ".png");
        file.deleteFile();
        juce::FileOutputStream stream (file);
        juce::PNGImageFormat png;
        if (image.getWidth() != MainComponent::designWidth || image.getHeight() != MainComponent::designHeight
            || ! stream.openedOk() || ! png.writeImageToStream (image, stream))
        {
            std::cerr << "Could not write " << file.getFullPathName() << "\n";
            failed = true;
            return;
        }
        written.add (file.getFullPathName());
    }
};

// A page's name in the files: the tab's name in lower case.
juce::String pageName (int tab)
{
    return juce::String (A6PageTabs::getTabName (tab)).toLowerCase();
}

// The named states: something opened over a page. Later additions (a program
// loaded, the envelope trigger pop-ups, alerts) join this list.
struct NamedState
{
    const char* name;
    std::function<void (Renderer&)> render;
};

const NamedState states[] = {
    { "range-popup",
      [] (Renderer& r)
      {
          Access::selectPageTab (r.window, 3);
          auto* control = Access::findControlById (r.window, "filter1.frequency");
          control->showCustomRangePopup (control->knob);
          if (! pumpMessagesUntil ([&] { return hasCallOutBox (r.window); }))
              std::cerr << "The range popup did not open.\n";
          r.save (6, "range-popup");
          closeCallOutBoxes (r.window);
      } },
    { "mod-overlay",
      [] (Renderer& r)
      {
          Access::selectPageTab (r.window, 2);
          Access::toggleModOverlay (r.window, "OSC1 MOD1", ModOverlayPanel::TabSet::oscillatorMods);
          pumpMessagesFor (100);
          if (Access::modOverlay (r.window).getBounds().isEmpty())
              std::cerr << "Note: the window does not place the mod overlay yet; it is open but has no area.\n";
          r.save (7, "mod-overlay");
          Access::modOverlay (r.window).setVisible (false);
      } },
};
} // namespace

int main (int argc, char** argv)
{
    const TemporaryHomes homes;
    // Before JUCE opens the display, so the window can open on a bare X server.
    ensureWindowManagerAtoms();
    juce::ScopedJuceInitialiser_GUI gui;

    const auto directory = juce::File::getCurrentWorkingDirectory().getChildFile (argc > 1 ? argv[1] : "pages");
    if (! directory.createDirectory())
    {
        std::cerr << "Cannot create " << directory.getFullPathName() << "\n";
        return 1;
    }

    A6ProgramDumpMappings::AppliedProgramControls program;
    if (! decodeFixtureProgram (program))
    {
        std::cerr << "The program dump a6-program-user-000.syx could not be read or decoded.\n";
        return 1;
    }
    std::cerr << "Note: the program dump decodes (" << program.controls.size()
              << " control values), but the window cannot apply a decoded program yet: the pages show the "
                 "controls' starting values.\n";

    int status = 0;
    {
        MainComponent window (true, nullptr, false, nullptr);
        // On screen, as in the app: the range popup takes the keyboard focus.
        window.addToDesktop (0);
        window.setVisible (true);

        Renderer renderer { window, directory, {}, {}, false };
        for (int i = 2; i < argc; ++i)
            renderer.only.add (argv[i]);

        for (int tab = 0; tab < A6PageTabs::tabCount; ++tab)
        {
            if (! renderer.wanted (pageName (tab)))
                continue;
            Access::selectPageTab (window, tab);
            // The deferred panel refreshes, the oscillator waves' last one at 240 ms.
            pumpMessagesFor (300);
            renderer.save (tab, pageName (tab));
        }
        for (const auto& state : states)
            if (renderer.wanted (state.name))
                state.render (renderer);

        for (const auto& file : renderer.written)
            std::cout << file << "\n";
        if (renderer.failed || renderer.written.isEmpty())
            status = 1;
        window.removeFromDesktop();
    }
    // Delayed work the window posted (the last deferred refreshes) still
    // runs, finds the window gone and ends, as in the app's running loop.
    pumpMessagesFor (400);
    return status;
}
