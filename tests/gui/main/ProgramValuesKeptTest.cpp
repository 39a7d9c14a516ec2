#include "MainComponentTestAccess.h"
#include "MainWindowFixture.h"
#include "ProgramValueEdits.h"
#include "SentNrpns.h"

#include "data/params/A6ModRouting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

// What a Program file keeps of the values that neither a parameter control
// nor the EFFECTS page holds: the PERFORMANCE and FILTERS pages' interface
// settings, the engine optimizers and every field of every mod tab. Each edit
// marks the Program; SAVE PROGRAM holds the edit and clears the mark; a new
// window that loads the file shows the edited values over what the file's
// dump gives and SEND EDITOR VALUES sends them. A file an earlier build
// wrote, without them, shows what its dump gives.

namespace ProgramValuesKeptTestFile
{
using Access = MainComponentTestAccess;
using FileDialogAnswer = std::function<void (const juce::File&)>;

using namespace ProgramValueEdits;

using Values = std::map<juce::String, int>;

Values programTargetValues (MainComponent& w)
{
    Values values;
    for (const auto& value : Access::getProgramTargetValues (w))
        values[value.targetId] = value.raw;
    return values;
}

// What the mod overlay shows of every tab.
juce::String modTabsShown (MainComponent& w)
{
    juce::String text;
    const auto& overlay = Access::modOverlay (w);
    for (size_t tab = 0; tab < A6ModRouting::tabNames.size(); ++tab)
    {
        const auto& s = overlay.tabSettings[tab];
        text << A6ModRouting::tabNames[tab] << (overlay.tabEnabled[tab] ? " on " : " off ") << s.sourceCategory << "/"
             << s.sourceType << " dest " << s.destination << " level " << juce::String (s.level, 2) << " offset "
             << juce::String (s.offset, 2) << "\n";
    }
    return text;
}

struct ProgramValuesKept : MainWindowFixture
{
    MainComponent& buildWithTheRealProgram()
    {
        auto& w = buildStill();
        clock.runPending();
        Access::librarianFileDialogOverride (w) =
            [this] (int, const juce::String&, const juce::File&, const juce::String&, FileDialogAnswer answer)
        { dialogs.push_back (std::move (answer)); };
        chooseTheRealProgram (w);
        Access::programHasUnsavedEdits (w) = false;
        return w;
    }

    // A window started afresh on the same folders.
    MainComponent& startAgain()
    {
        window.reset();
        return buildWithTheRealProgram();
    }

    juce::File saveProgram (MainComponent& w, const juce::String& name)
    {
        const auto before = dialogs.size();
        Access::chooseLibrarianSlotFileToSave (w, false);
        EXPECT_EQ (dialogs.size(), before + 1);
        const auto file = folders.root.getChildFile (name + ".a6p");
        if (dialogs.size() > before)
            dialogs.back() (file);
        EXPECT_TRUE (file.existsAsFile());
        return file;
    }

    std::vector<FileDialogAnswer> dialogs;
};

TEST_F (ProgramValuesKept, EveryInterfaceSettingAndModFieldComesBackFromItsProgramFileOverItsDump)
{
    auto& w = buildWithTheRealProgram();
    const auto fromTheDump = programTargetValues (w);

    // Each edit marks the Program and changes its own value.
    auto edits = interfaceSettingEdits();
    for (auto& edit : modTabEdits())
        edits.push_back (std::move (edit));
    juce::StringArray unmarked;
    for (const auto& edit : edits)
    {
        Access::programHasUnsavedEdits (w) = false;
        edit.act (w);
        if (! Access::programHasUnsavedEdits (w))
            unmarked.add (edit.what);
    }
    EXPECT_EQ (unmarked.joinIntoString (", "), "");

    const auto edited = programTargetValues (w);
    const auto editedModTabs = modTabsShown (w);
    ASSERT_EQ (edited.size(), fromTheDump.size());
    juce::StringArray unchanged;
    for (const auto& [id, raw] : edited)
        if (fromTheDump.at (id) == raw)
            unchanged.add (id);
    // A tab with a single destination keeps it.
    for (const auto& id : unchanged)
        EXPECT_TRUE (id.endsWith (":destination")) << id;

    const auto file = saveProgram (w, "Edited");
    EXPECT_FALSE (Access::programHasUnsavedEdits (w));

    // A new window shows what the dump gives until the file is loaded.
    auto& again = startAgain();
    EXPECT_EQ (programTargetValues (again), fromTheDump);
    sentToHost.clear();
    Access::loadLibrarianSlotFile (again, file, false, "Program");
    EXPECT_EQ (programTargetValues (again), edited);
    EXPECT_EQ (modTabsShown (again), editedModTabs);
    EXPECT_FALSE (Access::programHasUnsavedEdits (again));
    EXPECT_TRUE (SentNrpns::in (sentToHost).empty()) << "a load sends nothing until asked";

    ASSERT_TRUE (Access::openAlertButtonTexts (again).contains ("SEND EDITOR VALUES"));
    ASSERT_TRUE (Access::answerOpenAlert (again, 2));
    const auto sent = SentNrpns::in (sentToHost);
    juce::StringArray notSent;
    for (const auto& value : Access::getProgramTargetValues (again))
        if (std::find (sent.begin(), sent.end(), std::pair { value.nrpn, value.raw }) == sent.end())
            notSent.add (value.targetId + "=" + juce::String (value.raw));
    EXPECT_EQ (notSent.joinIntoString (", "), "");

    // The file as an earlier build wrote it, without these entries: what its
    // dump gives over the window's edits, the others as the window had them.
    auto document = juce::JSON::parse (file);
    auto* parameters = document.getProperty ("parameters", {}).getArray();
    ASSERT_NE (parameters, nullptr);
    parameters->removeIf (
        [] (const juce::var& entry)
        {
            return entry["id"].toString().startsWith ("__mod:")
                   || (entry["id"].toString().startsWith ("__interface:")
                       && A6UserPresetCollection::programMayHoldInterfaceNrpn (
                           entry["id"].toString().fromFirstOccurrenceOf (":", false, false).getIntValue()));
        });
    const auto earlier = folders.root.getChildFile ("Earlier.a6p");
    ASSERT_TRUE (earlier.replaceWithText (juce::JSON::toString (document, true)));
    auto& third = startAgain();
    for (const auto& edit : edits)
        edit.act (third);
    ASSERT_EQ (programTargetValues (third), edited);
    Access::loadLibrarianSlotFile (third, earlier, false, "Program");
    Access::answerOpenAlert (third, 0);
    const auto loaded = programTargetValues (third);
    auto fromDump = 0;
    for (const auto& [id, raw] : fromTheDump)
    {
        EXPECT_TRUE (loaded.at (id) == raw || loaded.at (id) == edited.at (id)) << id;
        fromDump += loaded.at (id) == raw && raw != edited.at (id) ? 1 : 0;
    }
    for (const auto* id : { "__mod:LFO 1 MOD:level", "__mod:LFO 2 MOD:source", "__interface:2465", "__interface:3842" })
        EXPECT_EQ (loaded.at (id), fromTheDump.at (id)) << id;
    EXPECT_GT (fromDump, 0);
}
} // namespace ProgramValuesKeptTestFile
