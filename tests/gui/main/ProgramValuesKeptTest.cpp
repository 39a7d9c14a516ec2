#include "MainComponentTestAccess.h"
#include "MainWindowFixture.h"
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

struct Edit
{
    juce::String what;
    std::function<void (MainComponent&)> act;
};

// Another item than the one shown.
void chooseAnother (juce::ComboBox& box)
{
    const auto items = box.getNumItems();
    if (items < 2)
        return;
    const auto next = (std::max (0, box.getSelectedItemIndex()) + 1) % items;
    box.setSelectedItemIndex (next, juce::sendNotificationSync);
}

void turn (juce::Slider& slider, double value)
{
    slider.setValue (value, juce::sendNotificationSync);
}

// Every interface setting a Program holds, each changed as the musician
// changes it.
std::vector<Edit> interfaceSettingEdits()
{
    const auto click = [] (juce::Button& (*button) (MainComponent&) )
    { return [button] (MainComponent& w) { button (w).onClick(); }; };
    const auto choose = [] (juce::ComboBox& (*box) (MainComponent&) )
    { return [box] (MainComponent& w) { chooseAnother (box (w)); }; };
    return {
        { "PITCH WHEEL TOP CURVE", [] (MainComponent& w) { Access::wheelTopCurveGroup (w).curveDisplay.onClick(); } },
        { "PITCH WHEEL BOTTOM CURVE",
          [] (MainComponent& w) { Access::wheelBottomCurveGroup (w).curveDisplay.onClick(); } },
        { "MOD WHEEL CURVE", [] (MainComponent& w) { Access::modWheelCurveGroup (w).curveDisplay.onClick(); } },
        { "PITCH WHEEL OSC 1",
          click ([] (MainComponent& w) -> juce::Button& { return Access::wheelOsc1 (w).button; }) },
        { "PITCH WHEEL OSC 2",
          click ([] (MainComponent& w) -> juce::Button& { return Access::wheelOsc2 (w).button; }) },
        { "PORTAMENTO CURVE", [] (MainComponent& w) { Access::portamentoCurveGroup (w).curveDisplay.onClick(); } },
        { "PORTAMENTO ENABLE",
          click ([] (MainComponent& w) -> juce::Button& { return Access::portamentoEnable (w).button; }) },
        { "PORTAMENTO OSC ENABLE",
          choose ([] (MainComponent& w) -> juce::ComboBox& { return Access::portamentoOscEnable (w).menu; }) },
        { "PORTAMENTO FILTER ENABLE",
          choose ([] (MainComponent& w) -> juce::ComboBox& { return Access::portamentoFilterEnable (w).menu; }) },
        { "PORTAMENTO MODE",
          choose ([] (MainComponent& w) -> juce::ComboBox& { return Access::portamentoMode (w).menu; }) },
        { "PORTAMENTO SPEED",
          choose ([] (MainComponent& w) -> juce::ComboBox& { return Access::portamentoSpeed (w).menu; }) },
        { "PORTAMENTO KEYBOARD",
          choose ([] (MainComponent& w) -> juce::ComboBox& { return Access::portamentoKeyboard (w).menu; }) },
        { "ARP TYPE", choose ([] (MainComponent& w) -> juce::ComboBox& { return Access::arpType (w).menu; }) },
        { "ARP SYNC SOURCE",
          choose ([] (MainComponent& w) -> juce::ComboBox& { return Access::arpSyncSource (w).menu; }) },
        { "ARP STEP SIZE", choose ([] (MainComponent& w) -> juce::ComboBox& { return Access::arpStepSize (w).menu; }) },
        { "ARP CHORD", click ([] (MainComponent& w) -> juce::Button& { return Access::arpChord (w).button; }) },
        { "ARP CENTER", click ([] (MainComponent& w) -> juce::Button& { return Access::arpCenter (w).button; }) },
        { "ARP LATCH", click ([] (MainComponent& w) -> juce::Button& { return Access::arpLatch (w).button; }) },
        { "ARP RUN", click ([] (MainComponent& w) -> juce::Button& { return Access::arpRun (w).button; }) },
        { "ARP TRIGGER ENABLE",
          click ([] (MainComponent& w) -> juce::Button& { return Access::arpTrigger (w).button; }) },
        { "ARP TRIGGER SOURCE TYPE",
          choose ([] (MainComponent& w) -> juce::ComboBox& { return Access::arpTriggerPanel (w).sourceCategoryBox; }) },
        { "ARP TRIGGER LEVEL", [] (MainComponent& w) { turn (Access::arpTriggerPanel (w).levelGroup.knob, -35.0); } },
        { "ARP TRIGGER TYPE",
          choose ([] (MainComponent& w) -> juce::ComboBox& { return Access::arpTriggerPanel (w).triggerTypeBox; }) },
        { "ARP RE-TRIGGER",
          click ([] (MainComponent& w) -> juce::Button& { return Access::arpTriggerPanel (w).freeRunButton; }) },
        { "ARP TRIGGER VOX",
          choose ([] (MainComponent& w) -> juce::ComboBox& { return Access::arpTriggerPanel (w).triggerVoxBox; }) },
        { "ARP TRIGGER MODE",
          choose ([] (MainComponent& w) -> juce::ComboBox& { return Access::arpTriggerPanel (w).arpTriggerModeBox; }) },
        { "FILTER FEEDBACK",
          click ([] (MainComponent& w) -> juce::Button& { return Access::filterFeedbackButton (w); }) },
        { "FILTER BYPASS", click ([] (MainComponent& w) -> juce::Button& { return Access::filterBypassButton (w); }) },
        { "BP INVERT", click ([] (MainComponent& w) -> juce::Button& { return Access::bpInvertButton (w); }) },
        { "FILTER 2 INPUT",
          choose ([] (MainComponent& w) -> juce::ComboBox& { return Access::filter2Input (w).menu; }) },
        { "NOISE/EXT SOURCE",
          choose ([] (MainComponent& w) -> juce::ComboBox& { return Access::noiseExtSource (w).menu; }) },
        { "CLOCK START", choose ([] (MainComponent& w) -> juce::ComboBox& { return Access::clockStart (w).menu; }) },
        { "CLOCK MOD VOX", choose ([] (MainComponent& w) -> juce::ComboBox& { return Access::clockModVox (w).menu; }) },
        { "KEYBOARD POLYPHONY",
          choose ([] (MainComponent& w) -> juce::ComboBox& { return Access::polyphony (w).menu; }) },
        { "KEYBOARD ASSIGN", choose ([] (MainComponent& w) -> juce::ComboBox& { return Access::keyAssign (w).menu; }) },
        { "OSC ENGINE", choose ([] (MainComponent& w) -> juce::ComboBox& { return Access::oscEngine (w).menu; }) },
        { "FILTER ENGINE",
          choose ([] (MainComponent& w) -> juce::ComboBox& { return Access::filterEngine (w).menu; }) },
    };
}

// Every field of every mod tab, changed in the mod overlay: the enable, a
// source of another category, another destination where the tab has more
// than one, a level and an offset.
std::vector<Edit> modTabEdits()
{
    std::vector<Edit> edits;
    for (int set = 0; set < A6ModRouting::tabSetCount; ++set)
    {
        const auto info = A6ModRouting::getTabSet (set);
        for (int tab = info.firstTab; tab < info.firstTab + info.tabCount; ++tab)
        {
            const juce::String name (A6ModRouting::tabNames[(size_t) tab]);
            const auto open = [name, set] (MainComponent& w)
            {
                auto& overlay = Access::modOverlay (w);
                if (! overlay.isVisible() || overlay.selectedTabName != name)
                    Access::toggleModOverlay (w, name, (ModOverlayPanel::TabSet) set);
                return std::ref (overlay);
            };
            edits.push_back (
                { name + " ENABLE", [open] (MainComponent& w) { open (w).get().enableButton.onClick(); } });
            edits.push_back (
                { name + " SOURCE", [open] (MainComponent& w) { chooseAnother (open (w).get().categoryBox); } });
            if (A6ModRouting::getModDestinationMenuTexts (name).size() > 1)
                edits.push_back ({ name + " DESTINATION",
                                   [open] (MainComponent& w) { chooseAnother (open (w).get().destinationBox); } });
            edits.push_back ({ name + " LEVEL", [open] (MainComponent& w) { turn (open (w).get().levelKnob, 37.0); } });
            edits.push_back (
                { name + " OFFSET", [open] (MainComponent& w) { turn (open (w).get().offsetKnob, -21.0); } });
        }
    }
    return edits;
}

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
