#include "MainComponentTestAccess.h"
#include "TemporaryXdgFolders.h"
#include "data/library/A6DocumentTexts.h"
#include "data/library/A6ExchangeDocument.h"
#include "data/library/A6LibraryFolders.h"
#include "data/menus/A6EditClipboard.h"

#include <benchmark/benchmark.h>

// The window's start on an environment whose selected slot holds a note, to
// the NOTES tool shown and its editor painted at the top and at the end of
// the note. The baseline's note is empty; "bound" holds a note as long as
// one made in Orvane can be, of one word (the editor's hardest text to wrap);
// "longer" 2.5 MB of it that another program wrote, which the box shows cut.
namespace
{
using Access = MainComponentTestAccess;

juce::String wordOfLength (int length)
{
    return juce::String::repeatedString ("Abcdefghij0123456789", length / 20 + 1).substring (0, length);
}

void showNote (benchmark::State& state, const juce::String& note)
{
    const TemporaryXdgFolders folders;
    {
        A6Library library;
        A6Librarian::resetToGeneratedEnvironment (library);
        library.currentProgramNotes[0][0] = note;
        const auto file = A6Librarian::getDefaultExchangeFile ({ folders.dataHome.getChildFile ("Orvane"), {} });
        if (const auto said = A6Librarian::saveCurrentExchangeEnvironment (library, {}, file); said.isNotEmpty())
        {
            state.SkipWithError (said.toRawUTF8());
            return;
        }
    }
    for (auto _ : state)
    {
        MainComponent window (true, nullptr, false, nullptr);
        window.setSize (MainComponent::designWidth, MainComponent::designHeight);
        Access::sidebarTopToolBox (window).setSelectedId (A6EditClipboard::notesTool, juce::sendNotificationSync);
        auto& editor = Access::notesEditor (window);
        benchmark::DoNotOptimize (editor.createComponentSnapshot (editor.getLocalBounds()));
        editor.moveCaretToEnd();
        benchmark::DoNotOptimize (editor.createComponentSnapshot (editor.getLocalBounds()));
    }
}

void NoteFirstShow_baseline (benchmark::State& state)
{
    showNote (state, {});
}

void NoteFirstShow_bound (benchmark::State& state)
{
    showNote (state, wordOfLength (A6DocumentTexts::maxNoteCharacters));
}

void NoteFirstShow_longer (benchmark::State& state)
{
    showNote (state, wordOfLength (2500000));
}
} // namespace

BENCHMARK (NoteFirstShow_baseline)->Name ("NoteFirstShow/baseline")->Unit (benchmark::kMillisecond);
BENCHMARK (NoteFirstShow_bound)->Name ("NoteFirstShow/bound")->Unit (benchmark::kMillisecond);
BENCHMARK (NoteFirstShow_longer)->Name ("NoteFirstShow/longer")->Unit (benchmark::kMillisecond);
