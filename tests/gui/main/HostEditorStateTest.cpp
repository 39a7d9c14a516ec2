#include "ControllerPerTarget.h"
#include "DamagedXmlTexts.h"
#include "MainComponentTestAccess.h"
#include "PluginHostFixture.h"
#include "ProgramValueEdits.h"
#include "RecordingSurface.h"
#include "SentNrpns.h"

#include "data/control/HostStartValues.h"
#include "data/effects/A6DigitalEffects.h"
#include "data/params/A6HostAutomationTargets.h"
#include "data/params/A6ModRouting.h"
#include "data/params/HostAutomationState.h"
#include "data/util/PluginStateChunk.h"

#include <functional>
#include <iostream>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include <gtest/gtest.h>

// The plug-in's side of host projects and host automation: the targets
// without a parameter control, and the editor state a project saves and
// restores.

namespace
{
using Access = MainComponentTestAccess;

struct HostEditorStateTest : PluginHostFixture
{
    OrvaneScaledHost& surface() { return *static_cast<OrvaneScaledHost*> (processor.getOrCreateEditorSurface()); }

    // Everything the window has queued for the host so far, taken.
    std::vector<std::pair<int, int>> takeSentNrpns()
    {
        runBlock();
        std::vector<juce::MidiMessage> messages;
        for (const auto& [sample, bytes] : lastOutput())
            messages.emplace_back (bytes.data(), (int) bytes.size());
        return SentNrpns::in (messages);
    }

    static juce::MemoryBlock save (A6PluginProcessor& p)
    {
        juce::MemoryBlock block;
        p.getStateInformation (block);
        return block;
    }
};

// A second plug-in instance, as a host restores a project into, recording
// what its window sends.
struct SecondInstance
{
    explicit SecondInstance (SimulatedTimeSource& clock, FakeA6MidiDevices& devices)
        : processor ([this, &clock, &devices] (A6PluginProcessor&) -> std::unique_ptr<juce::Component>
                     {
                         return std::make_unique<OrvaneScaledHost> (
                             true, [this] (const juce::MidiMessage& m) { sent.push_back (m); }, false,
                             [] (const juce::String&, int, a6::HostReportOrigin) {},
                             A6MidiLinkServices { &devices, &clock });
                     })
    {
    }

    MainComponent& window()
    {
        return static_cast<OrvaneScaledHost*> (processor.getOrCreateEditorSurface())->getMainComponent();
    }

    std::vector<juce::MidiMessage> sent;
    A6PluginProcessor processor;
};
} // namespace

TEST_F (HostEditorStateTest, AutomationReachesTheTargetsThatHaveNoParameterControl)
{
    auto& scaledHost = surface();
    auto& w = scaledHost.getMainComponent();
    takeSentNrpns();

    // The effect selection, by its NRPN's range: 142 of 4095 is effect 1,
    // 3954 and above the last one. It is selected after the change returns.
    for (const auto& [raw, effect] : { std::pair { 142, 1 }, std::pair { 3954, 28 } })
    {
        scaledHost.handleHostParameterChange ("__interface:3603", raw);
        clock.runPending();
        EXPECT_EQ (Access::selectedDigitalEffectIndex (w).load(), effect) << raw;
    }
    takeSentNrpns();

    // Not interface targets: a negative number, none, and one past the int
    // range, which must not wrap round onto a real NRPN.
    for (const auto* id : { "__interface:-5", "__interface:", "__interface:4294970899", "__interface:99999999999999" })
    {
        EXPECT_FALSE (w.applyHostParameterChangeToMidiControlTarget (id, 2000)) << id;
        scaledHost.handleHostParameterChange (id, 2000);
        clock.runPending();
        EXPECT_TRUE (takeSentNrpns().empty()) << id;
    }
    EXPECT_EQ (Access::selectedDigitalEffectIndex (w).load(), 28);

    // A grid cell only while the selected effect has that NRPN there.
    decltype (Access::getMidiControlEffectTarget (w, size_t {}, size_t {})) cell;
    for (size_t row = 0; row < 6 && ! cell; ++row)
        for (size_t column = 0; column < 6 && ! cell; ++column)
            cell = Access::getMidiControlEffectTarget (w, row, column);
    ASSERT_TRUE (cell.has_value());
    const auto cellId = "__effect:" + juce::String (cell->nrpn) + ":" + juce::String ((int) cell->row) + ":"
                        + juce::String ((int) cell->column);
    EXPECT_TRUE (w.applyHostParameterChangeToMidiControlTarget (cellId, 1234));
    const auto sent = takeSentNrpns();
    ASSERT_FALSE (sent.empty());
    EXPECT_EQ (sent.back().first, cell->nrpn);
    for (const auto& id : { "__effect:" + juce::String (cell->nrpn) + ":6:0",
                            "__effect:" + juce::String (cell->nrpn + 1) + ":" + juce::String ((int) cell->row) + ":"
                                + juce::String ((int) cell->column) })
        EXPECT_FALSE (w.applyHostParameterChangeToMidiControlTarget (id, 1234)) << id;

    // Mod routing fields, the field in any letter case; an unknown tab is none.
    EXPECT_TRUE (w.applyHostParameterChangeToMidiControlTarget ("__mod:FILTER 1 MOD 1:LEVEL", 3000));
    EXPECT_FALSE (w.applyHostParameterChangeToMidiControlTarget ("__mod:NO SUCH TAB:LEVEL", 3000));

    // A table parameter is no such target; the surface's fall-back sets it.
    EXPECT_FALSE (w.applyHostParameterChangeToMidiControlTarget ("performance.tempo", 300));
    scaledHost.handleHostParameterChange ("performance.tempo", 300);
    EXPECT_EQ (Access::findControlById (w, "performance.tempo")->getCurrentRaw(), 300);
    EXPECT_FALSE (w.applyingHostParameterChange);
}

TEST_F (HostEditorStateTest, AProjectComesBackWholeBeforeAndAfterTheEditorExists)
{
    auto& w = window();
    auto& library = Access::library (w);
    library.selectedBankIndex.store (1);
    library.setSelectedProgramSlot (5);
    library.setLiveSlotToSelection();
    library.currentWedgePresetAssignments[1][5] = 34;
    Access::selectPageTab (w, 5);
    w.setPanelParameterRawValueAndSend ("performance.tempo", 321);
    w.setPanelParameterRawValueAndSend ("filter1.frequency", 1234);
    Access::morphKnob (w).setValue (25.0, juce::dontSendNotification);
    Access::macroKnobs (w)[2].setValue (75.0, juce::dontSendNotification);
    const auto saved = save (processor);

    const auto check = [&] (SecondInstance& second, const char* when)
    {
        auto& restored = second.window();
        EXPECT_EQ (Access::selectedPageTab (restored), 5) << when;
        EXPECT_EQ (Access::library (restored).getSelectedBank(), 1) << when;
        EXPECT_EQ (Access::library (restored).getSelectedProgramSlot(), 5) << when;
        EXPECT_EQ (Access::library (restored).liveSlotBank, 1) << when;
        EXPECT_EQ (Access::library (restored).liveSlotProgram, 5) << when;
        EXPECT_EQ (Access::library (restored).currentWedgePresetAssignments[1][5], 34) << when;
        EXPECT_EQ (Access::findControlById (restored, "performance.tempo")->getCurrentRaw(), 321) << when;
        EXPECT_EQ (Access::findControlById (restored, "filter1.frequency")->getCurrentRaw(), 1234) << when;
        EXPECT_DOUBLE_EQ (Access::morphKnob (restored).getValue(), 25.0) << when;
        EXPECT_DOUBLE_EQ (Access::macroKnobs (restored)[2].getValue(), 75.0) << when;
        clock.runPending();
        EXPECT_TRUE (second.sent.empty()) << when;
        EXPECT_FALSE (Access::midiLink (restored).appSelectionGuardActive.load()) << when;
        // Saved again, the project is the same bytes.
        EXPECT_EQ (save (second.processor), saved) << when;
    };

    {
        SecondInstance before (clock, devices);
        before.processor.setStateInformation (saved.getData(), (int) saved.getSize());
        check (before, "restored before the editor");
    }
    {
        SecondInstance after (clock, devices);
        after.window();
        after.processor.setStateInformation (saved.getData(), (int) saved.getSize());
        check (after, "restored into an open editor");
    }
}

TEST_F (HostEditorStateTest, ADocumentIsReadFieldByFieldAndANewProjectWritesItsState)
{
    auto& w = window();
    const auto fresh = w.createEditorStateDocument();
    for (const auto* key : { "schema", "version", "selectedPageTabIndex", "selectedBankIndex", "selectedProgramIndex",
                             "parameters", "controlPages" })
        EXPECT_TRUE (fresh.hasProperty (key)) << key;
    EXPECT_EQ (fresh["parameters"].size(), (int) Access::parameterControls (w).size());
    EXPECT_FALSE (fresh.hasProperty ("wedgePreset"));

    auto* document = new juce::DynamicObject();
    const juce::var holder (document);
    document->setProperty ("selectedProgramIndex", 200);
    document->setProperty ("selectedBankIndex", -3);
    document->setProperty ("selectedPageTabIndex", 2.5);
    document->setProperty ("parameters", "not an array");
    document->setProperty ("wedgePreset", 7);
    EXPECT_TRUE (w.applyEditorStateDocument (holder));
    EXPECT_EQ (Access::library (w).getSelectedBank(), 0);
    EXPECT_EQ (Access::library (w).getSelectedProgramSlot(), 127);
    EXPECT_EQ (Access::selectedPageTab (w), 3);
    EXPECT_EQ (Access::library (w).currentWedgePresetAssignments[0][127], -1);

    EXPECT_FALSE (w.applyEditorStateDocument (juce::var ("text")));
    EXPECT_FALSE (w.applyEditorStateDocument (juce::var()));
}

TEST_F (HostEditorStateTest, AnIdleEditorRebuildsNoSnapshot)
{
    window();
    tick();
    const auto builds = processor.getNumEditorStateSnapshotBuilds();
    for (int i = 0; i < 100; ++i)
        tick();
    EXPECT_EQ (processor.getNumEditorStateSnapshotBuilds(), builds);

    window().setPanelParameterRawValueAndSend ("performance.tempo", 222);
    tick();
    EXPECT_EQ (processor.getNumEditorStateSnapshotBuilds(), builds + 1);
    // A control tool's change is part of the document too.
    Access::morphKnob (window()).setValue (40.0, juce::dontSendNotification);
    tick();
    EXPECT_EQ (processor.getNumEditorStateSnapshotBuilds(), builds + 2);
}

namespace
{
std::vector<float> hostValuesOf (A6PluginProcessor& p)
{
    std::vector<float> values;
    for (int row = 0; row < hostAutomationTargetCount; ++row)
        values.push_back (p.getParameters()[row]->getValue());
    return values;
}

juce::String hostValueDifferences (A6PluginProcessor& p, const std::vector<float>& expected)
{
    juce::StringArray lines;
    const auto values = hostValuesOf (p);
    for (size_t row = 0; row < values.size(); ++row)
        if (std::abs (values[row] - expected[row]) > 1.0e-6f)
            lines.add (juce::String (hostAutomationTargets[row].parameterId) + " expected "
                       + juce::String (expected[row], 6) + ", reads " + juce::String (values[row], 6));
    return lines.joinIntoString ("\n");
}
} // namespace

// The effect, its grid, the effects interface and the mod routing have no
// parameter control, yet a project keeps them: the host reads them back at
// once, and the window shows them when it opens, sending nothing.
TEST_F (HostEditorStateTest, AProjectBringsBackTheTargetsWithoutAControlForTheHostAndTheWindow)
{
    auto& scaledHost = surface();
    auto& w = scaledHost.getMainComponent();
    scaledHost.handleHostParameterChange ("__interface:3603", 142);
    clock.runPending();
    ASSERT_EQ (Access::selectedDigitalEffectIndex (w).load(), 1);

    juce::StringArray ids { "__interface:3603", "__interface:3072", "__interface:3333",
                            "__mod:FILTER 1 MOD 1:destination", "__mod:FILTER 1 MOD 1:level",
                            "__mod:FILTER 1 MOD 1:enable", "__mod:LFO 2 MOD:source" };
    for (size_t row = 0; row < 6; ++row)
        for (size_t column = 0; column < 6; ++column)
            if (const auto cell = Access::getMidiControlEffectTarget (w, row, column))
                ids.add ("__effect:" + juce::String (cell->nrpn) + ":" + juce::String ((int) row) + ":"
                         + juce::String ((int) column));
    ASSERT_GT (ids.size(), 8);

    juce::Random random (11);
    for (const auto& id : ids)
        if (id != "__interface:3603")
            scaledHost.handleHostParameterChange (id, random.nextInt (4096));
    clock.runPending();
    tick();

    std::map<juce::String, int> held;
    for (const auto& id : ids)
    {
        const auto raw = w.getHostTargetCurrentRawValue (id);
        ASSERT_TRUE (raw.has_value()) << id;
        held[id] = *raw;
    }
    const auto hostValues = hostValuesOf (processor);
    const auto saved = save (processor);

    SecondInstance reopened (clock, devices);
    reopened.processor.setStateInformation (saved.getData(), (int) saved.getSize());
    EXPECT_TRUE (hostValueDifferences (reopened.processor, hostValues).isEmpty())
        << "before the editor opens:\n" << hostValueDifferences (reopened.processor, hostValues);

    auto& restored = reopened.window();
    clock.runPending();
    for (const auto& [id, raw] : held)
        EXPECT_EQ (restored.getHostTargetCurrentRawValue (id), raw) << id;
    EXPECT_TRUE (hostValueDifferences (reopened.processor, hostValues).isEmpty())
        << "after the window took the project:\n" << hostValueDifferences (reopened.processor, hostValues);
    EXPECT_TRUE (reopened.sent.empty());
    EXPECT_EQ (save (reopened.processor), saved);
}

namespace
{
// A value the window shows for the program, by its target id: an interface
// setting or a mod field as a Program holds it, else a host target or a
// control.
std::optional<int> programValueShown (MainComponent& w, const juce::String& id)
{
    for (const auto& value : MainComponentTestAccess::getProgramTargetValues (w))
        if (value.targetId == id)
            return value.raw;
    return w.getHostTargetCurrentRawValue (id);
}

juce::String idOfProgramValueNamed (MainComponent& w, const juce::String& name)
{
    for (const auto& value : MainComponentTestAccess::getProgramTargetValues (w))
        if (value.name == name)
            return value.targetId;
    return name;
}

// The editor-state document of a saved state, as text.
juce::String documentOf (const juce::MemoryBlock& state)
{
    const auto decoded = PluginStateChunk::decode (state.getData(), state.getSize());
    return decoded.restored.has_value() ? juce::JSON::toString (decoded.restored->editorStateDocument, true)
                                        : decoded.problem;
}

} // namespace

// A project holds every value the window shows for the program, the
// interface settings that neither a control nor a host row holds included:
// reopened, before or after its window exists, the window shows and keeps
// each (a relayout and a page change move none), sends nothing, as it sends
// none of the rest, and the host reads what it saved.
TEST_F (HostEditorStateTest, AProjectBringsBackEveryValueTheWindowShowedForTheProgram)
{
    auto& w = window();
    auto& library = Access::library (w);
    library.selectedBankIndex.store (2);
    library.setSelectedProgramSlot (17);
    library.setLiveSlotToSelection();
    clock.runPending();

    decltype (Access::getMidiControlEffectTarget (w, size_t {}, size_t {})) cell;
    for (size_t row = 1; row < 6 && ! cell; ++row)
        for (size_t column = 0; column < 6 && ! cell; ++column)
            cell = Access::getMidiControlEffectTarget (w, row, column);
    ASSERT_TRUE (cell.has_value());

    struct Edit
    {
        juce::String id;
        std::function<void (MainComponent&)> act;
    };
    // The values with a control or a host row first; the interface settings
    // last, each after the host's timer has taken the document: their edits
    // alone must reach the project.
    std::vector<Edit> edits {
        { "performance.tempo",
          [] (MainComponent& m) { m.setPanelParameterRawValueAndSend ("performance.tempo", 321); } },
        { A6MidiControlTargets::getMidiControlEffectTargetId (cell->row, cell->column, cell->nrpn),
          [&cell] (MainComponent& m)
          { Access::digitalFxSliders (m)[cell->row][cell->column].setValue (25.0, juce::sendNotificationSync); } },
        { idOfProgramValueNamed (w, "ARP MOD LEVEL"),
          [] (MainComponent& m)
          {
              Access::toggleModOverlay (m, "ARP MOD", ModOverlayPanel::TabSet::performanceMods);
              Access::modOverlay (m).levelKnob.setValue (37.0, juce::sendNotificationSync);
          } },
    };
    for (auto& edit : ProgramValueEdits::interfaceSettingEdits())
        edits.push_back ({ idOfProgramValueNamed (w, edit.what), std::move (edit.act) });

    for (const auto& edit : edits)
    {
        const auto before = programValueShown (w, edit.id);
        ASSERT_TRUE (before.has_value()) << edit.id;
        edit.act (w);
        clock.runPending();
        tick();
        EXPECT_NE (programValueShown (w, edit.id), before) << edit.id;
    }
    std::map<juce::String, int> shown;
    for (const auto& edit : edits)
        shown[edit.id] = programValueShown (w, edit.id).value_or (-1);
    const auto hostValues = hostValuesOf (processor);

    const auto withTheEditorOpen = [this]
    {
        const std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditor());
        return save (processor);
    };
    const auto saved = withTheEditorOpen();
    EXPECT_EQ (save (processor), saved) << "the editor closed";

    const auto check = [&] (SecondInstance& second, const char* when)
    {
        auto& restored = second.window();
        clock.runPending();
        EXPECT_EQ (Access::library (restored).getSelectedBank(), 2) << when;
        EXPECT_EQ (Access::library (restored).getSelectedProgramSlot(), 17) << when;
        for (int round = 0; round < 2; ++round)
        {
            for (const auto& [id, raw] : shown)
                EXPECT_EQ (programValueShown (restored, id), raw) << when << ": " << id << " round " << round;
            // A relayout and a page change, then the same values.
            restored.setSize (restored.getWidth() - 40, restored.getHeight() - 30);
            const auto page = Access::selectedPageTab (restored);
            Access::selectPageTab (restored, page == 3 ? 0 : 3);
            Access::selectPageTab (restored, page);
            clock.runPending();
        }
        EXPECT_TRUE (hostValueDifferences (second.processor, hostValues).isEmpty())
            << when << ":\n"
            << hostValueDifferences (second.processor, hostValues);
        EXPECT_TRUE (second.sent.empty()) << when;
        EXPECT_EQ (documentOf (save (second.processor)), documentOf (saved)) << when;
    };
    {
        SecondInstance before (clock, devices);
        before.processor.setStateInformation (saved.getData(), (int) saved.getSize());
        check (before, "restored before the editor");
    }
    {
        SecondInstance after (clock, devices);
        after.window();
        clock.runPending();
        after.processor.setStateInformation (saved.getData(), (int) saved.getSize());
        check (after, "restored into an open editor");
    }
}

// Every host value names a raw value its target holds: a control with fewer
// values than its host parameter (whole percent, a pan, a mod tab's source
// and destination lists, a grid cell at its step for each effect) holds the
// value the host parameter names, so the window never has to correct the
// host. The window's own rule and the host's agree on every raw value.
TEST_F (HostEditorStateTest, EveryHostValueNamesAValueItsTargetHolds)
{
    auto& scaledHost = surface();
    auto& w = scaledHost.getMainComponent();
    const auto rawsEvery = [] (int stride)
    {
        std::vector<int> raws;
        for (int raw = 0; raw < 4096; raw += stride)
            raws.push_back (raw);
        for (const auto raw : { 1, 1228, 1229, 1364, 2047, 2048, 2049, 4094, 4095 })
            raws.push_back (raw);
        return raws;
    };

    const auto check = [&] (const HostAutomationTarget& row, int effect, const std::vector<int>& raws)
    {
        SCOPED_TRACE (juce::String (row.parameterId) + " with effect " + juce::String (effect));
        if (! w.getHostTargetCurrentRawValue (row.targetId).has_value())
            return;
        for (const auto raw : raws)
        {
            const auto held = HostAutomation::heldRaw (row, raw, effect);
            scaledHost.handleHostParameterChange (row.targetId, raw);
            ASSERT_EQ (w.getHostTargetCurrentRawValue (row.targetId), held) << "given " << raw;
            // What the host parameter names for the value it is told of.
            ASSERT_EQ (HostAutomation::rawFromHostValue (row, HostAutomation::hostValueFromRaw (row, raw), effect),
                       held)
                << "round trip of " << raw;
        }
        runBlock();
    };

    for (const auto& row : hostAutomationTargets)
        if (! HostAutomationState::isParameterTableRow (row) && ! HostAutomation::isChoiceRow (row)
            && ! juce::String (row.targetId).startsWith ("__effect:"))
            check (row, 0, rawsEvery (199));

    for (int effect = 0; effect < A6DigitalEffects::numEffects; ++effect)
    {
        scaledHost.handleHostParameterChange ("__interface:3603", A6DigitalEffects::digitalEffectSelectionRawForIndex (effect));
        clock.runPending();
        ASSERT_EQ (Access::selectedDigitalEffectIndex (w).load(), effect);
        for (const auto& row : hostAutomationTargets)
            if (juce::String (row.targetId).startsWith ("__effect:"))
                check (row, effect, rawsEvery (512));
    }
}

// No row's control holds fewer values than its range but a choice row's:
// the effects page's amounts take every raw value of 0..4095, as the window
// holds it, and a host value between two of the knob's steps stays what it is.
TEST_F (HostEditorStateTest, EveryRowButAChoiceTakesEveryRawValueOfItsRange)
{
    for (const auto& row : hostAutomationTargets)
    {
        const auto& parameter = *processor.getParameters()[HostAutomation::findRowForParameterId (row.parameterId)];
        SCOPED_TRACE (row.parameterId);
        if (! HostAutomation::isChoiceRow (row))
        {
            EXPECT_FALSE (parameter.isDiscrete());
            EXPECT_EQ (parameter.getNumSteps(), row.max - row.min + 1);
        }
    }
    auto& level = parameterWithId (processor, "a6_fx_voice_level");
    level.setValueNotifyingHost (0.333f);
    EXPECT_EQ (level.getCurrentValueAsText(), "1364");
    EXPECT_FLOAT_EQ (level.getValue(), 1364.0f / 4095.0f);
}

namespace
{
std::vector<int> hostRawsOf (A6PluginProcessor& p)
{
    std::vector<int> raws;
    for (int row = 0; row < hostAutomationTargetCount; ++row)
        raws.push_back (HostAutomation::rawFromHostValue (hostAutomationTargets[(size_t) row],
                                                          p.getParameters()[row]->getValue()));
    return raws;
}
} // namespace

// A host reads every parameter of a new instance at once, long before anyone
// opens the editor: it must read there what the window will show, or opening
// the editor changes the host's values (and JUCE's host would not even hear of
// it). Both places of the two pulse widths are checked.
TEST_F (HostEditorStateTest, ANewInstanceHoldsWhatItsWindowWillShowBeforeTheEditorOpens)
{
    for (const auto centre52 : { false, true })
    {
        SCOPED_TRACE (centre52 ? "SQUARE WIDTH FIX 52" : "SQUARE WIDTH FIX 50");
        const TemporaryXdgFolders ownFolders;
        if (centre52)
        {
            juce::PropertiesFile::Options options;
            options.applicationName = "Orvane";
            juce::PropertiesFile prepared (ownFolders.orvaneConfigFolder().getChildFile ("Orvane.settings"), options);
            prepared.setValue ("a6.oscSquareWidthCenter52", 1);
            ASSERT_TRUE (prepared.saveIfNeeded());
        }

        std::vector<std::pair<juce::String, int>> reported;
        A6PluginProcessor fresh ([this, &reported] (A6PluginProcessor&) -> std::unique_ptr<juce::Component>
                                 {
                                     return std::make_unique<OrvaneScaledHost> (
                                         true, [] (const juce::MidiMessage&) {}, false,
                                         [&reported] (const juce::String& id, int raw, a6::HostReportOrigin)
                                         { reported.emplace_back (id, raw); },
                                         A6MidiLinkServices { &devices, &clock });
                                 });
        const auto before = hostRawsOf (fresh);
        EXPECT_EQ (before, HostStartValues::windowStartRaws (centre52 ? 52.0 : 50.0));

        auto& w = static_cast<OrvaneScaledHost*> (fresh.getOrCreateEditorSurface())->getMainComponent();
        clock.runPending();
        static_cast<juce::Timer&> (fresh).timerCallback();
        const auto shown = HostAutomationState::rawValuesNamedByEditor (w.createEditorStateDocument());
        int compared = 0;
        for (size_t row = 0; row < shown.size(); ++row)
        {
            if (! shown[row].has_value())
                continue;
            ++compared;
            const auto& target = hostAutomationTargets[row];
            EXPECT_EQ (HostAutomation::rawFromHostValue (target, HostAutomation::hostValueFromRaw (target, *shown[row])),
                       before[row])
                << target.parameterId;
        }
        EXPECT_GT (compared, 460) << "every row but the cells the first effect does not have";
        EXPECT_EQ (hostRawsOf (fresh), before) << "opening the editor changed what the host reads";
        EXPECT_TRUE (reported.empty());
    }
}

// The processor reads the settings file on the host's thread as it is
// constructed: a file the reader refuses gives the new instance the defaults,
// as the window starts on them with that file. A file JUCE's parser
// mishandled but that is well-formed reads; one holding a value JUCE's
// writer stored as an element after text (a MIDI port's name) crashed every
// host that loaded the plug-in.
TEST (HostStartSettings, ANewInstanceReadsTheSettingsFileOrStartsOnTheDefaults)
{
    const auto squareWidthFix = [] (const std::string& value)
    {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PROPERTIES>\n  <VALUE name=\"a6Midi.inputName\">" + value
               + "</VALUE>\n  <VALUE name=\"a6.oscSquareWidthCenter52\" val=\"1\"/>\n</PROPERTIES>\n";
    };
    for (const auto& [name, settings, centre] :
         { std::tuple { "nested 100,000 deep", DamagedXmlTexts::settingsNested100000Deep(), 50.0 },
           std::tuple { "nested 100,000 deep through instructions in its tags",
                        DamagedXmlTexts::settingsNestedThroughInstructionsInTags(), 50.0 },
           std::tuple { "not UTF-8", DamagedXmlTexts::settingsWithInvalidUtf8(), 50.0 },
           std::tuple { "text after an instruction", DamagedXmlTexts::settingsWithTextAfterAnInstruction(), 52.0 },
           std::tuple { "a port name of XML with text before an element", squareWidthFix ("<a>t<b><c/></b></a>"), 52.0 },
           std::tuple { "a port name of XML with a long attribute after text",
                        squareWidthFix ("<a>t<b first=\"" + std::string (64, 'x') + "\" second=\"y\"/></a>"), 52.0 } })
    {
        SCOPED_TRACE (name);
        const TemporaryXdgFolders ownFolders;
        const auto file = ownFolders.orvaneConfigFolder().getChildFile ("Orvane.settings");
        ASSERT_TRUE (file.getParentDirectory().createDirectory());
        ASSERT_TRUE (file.replaceWithData (settings.data(), settings.size()));

        RecordingProcessor fresh;
        EXPECT_EQ (hostRawsOf (fresh.processor), HostStartValues::windowStartRaws (centre));
        EXPECT_EQ (file.getSize(), (juce::int64) settings.size());
    }
}

// The limit on a restored state's size is set well above the largest state
// the window writes: every assignable target on a controller of its own,
// every morph slot and macro set, a Wedge preset, and a host value kept for
// every grid cell the window has none of.
TEST_F (HostEditorStateTest, TheLargestStateTheWindowWritesStaysWellInsideTheLimit)
{
    auto& w = window();
    auto& store = Access::midiControlAssignmentStore (w);
    ControllerPerTarget controllers;
    const auto assignEvery = [&] (const juce::String& id) { controllers.assign (store, id); };
    for (const auto& row : hostAutomationTargets)
        assignEvery (row.targetId);
    for (size_t row = 0; row < 6; ++row)
        for (size_t column = 0; column < 6; ++column)
            if (const auto cell = Access::getMidiControlEffectTarget (w, row, column))
                assignEvery (A6MidiControlTargets::getMidiControlEffectTargetId (row, column, cell->nrpn));

    juce::String longestId;
    for (const auto& row : hostAutomationTargets)
        if (juce::String (row.targetId).length() > longestId.length())
            longestId = row.targetId;
    for (auto& slot : Access::morphState (w).slots)
    {
        slot.sourceKind = MorphSlot::SourceKind::parameter;
        slot.parameterId = "performance.tempo";
        slot.lowRaw = 4095;
        slot.highRaw = 4095;
    }
    for (auto& id : Access::macroTargetIds (w))
        id = longestId;
    auto& library = Access::library (w);
    library.currentWedgePresetAssignments[(size_t) library.getSelectedBank()][(size_t) library.getSelectedProgramSlot()] = 227;

    // Every host parameter away from its default; the grid cells of other
    // effects keep the host's value in the state.
    for (int row = 0; row < hostAutomationTargetCount; ++row)
        processor.getParameters()[row]->setValueNotifyingHost (0.999f);
    tick();
    clock.runPending();
    tick();

    const auto state = save (processor);
    const auto decoded = PluginStateChunk::decode (state.getData(), state.getSize());
    ASSERT_TRUE (decoded.restored.has_value()) << decoded.problem;
    EXPECT_GT (decoded.restored->editorStateDocument["hostValues"].getDynamicObject()->getProperties().size(), 10);
    EXPECT_GT (juce::JSON::toString (decoded.restored->editorStateDocument["controlPages"]["midiControl"]).length(), 20000);
    std::cout << "largest state: " << state.getSize() << " bytes, limit " << PluginStateChunk::maxChunkBytes << "\n";
    EXPECT_LT (state.getSize() * 4, PluginStateChunk::maxChunkBytes) << state.getSize();

    // And the members of its document, which are limited apart from its size.
    const auto counts = JsonTextCheck::check (juce::JSON::toString (decoded.restored->editorStateDocument));
    const auto limits = PluginStateChunk::documentLimits;
    std::cout << "largest state: " << counts.mostMembersInAnObject << " members in one object (limit "
              << limits.membersPerObject << "), " << counts.valuesInTotal << " values (limit " << limits.valuesInTotal
              << ")\n";
    EXPECT_LT (counts.mostMembersInAnObject * 4, limits.membersPerObject);
    EXPECT_LT (counts.valuesInTotal * 4, limits.valuesInTotal);
}

// The host hears of the window's values only from processBlock, on the thread
// that runs it: JUCE's VST3 wrapper hands a change made there to the host as
// an output parameter change of that very process call. On JUCE's message
// thread (a thread of the plug-in's own on Linux) the host would be called
// where it does not expect it.
TEST_F (HostEditorStateTest, AWindowEditAndAWholeProgramReachTheHostOnlyFromTheAudioBlock)
{
    struct CallThreads : juce::AudioProcessorListener
    {
        void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override { add(); }
        void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override { add(); }
        void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int) override { add(); }
        void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int) override { add(); }
        void add()
        {
            const std::scoped_lock lock (mutex);
            threads.push_back (std::this_thread::get_id());
        }
        size_t count()
        {
            const std::scoped_lock lock (mutex);
            return threads.size();
        }
        std::mutex mutex;
        std::vector<std::thread::id> threads;
    };

    auto& w = window();
    tick();
    CallThreads calls;
    processor.addListener (&calls);
    std::set<std::thread::id> audioThreads;
    // The simulated wire and clock stay on this thread; only processBlock
    // runs on the host's audio thread.
    const auto runAudioBlock = [&]
    {
        host.runBlock (
            [&] (juce::MidiBuffer& midi)
            {
                std::thread audio (
                    [&]
                    {
                        juce::AudioBuffer<float> buffer (2, 512);
                        processor.processBlock (buffer, midi);
                    });
                audioThreads.insert (audio.get_id());
                audio.join();
            });
        tick();
    };
    const auto offTheAudioThread = [&]
    {
        const std::scoped_lock lock (calls.mutex);
        return std::count_if (calls.threads.begin(), calls.threads.end(),
                              [&] (std::thread::id id) { return audioThreads.count (id) == 0; });
    };

    {
        SCOPED_TRACE ("an edit in the window");
        auto* control = Access::findControlById (w, "filter1.resonance");
        ASSERT_NE (control, nullptr);
        Access::updateSelectedParameterInfo (w, control->info, control->getCurrentRaw(),
                                             A6ParameterDetails::ParameterDetailsControlSource::app, false);
        ASSERT_TRUE (w.keyPressed (juce::KeyPress (juce::KeyPress::upKey)));
        runAudioBlock();
        EXPECT_GE (calls.count(), 1u) << "the edit never reached the host";
        EXPECT_EQ (offTheAudioThread(), 0);
        const auto& resonance = parameterWithId (processor, "a6_filter1_resonance");
        EXPECT_EQ (HostAutomation::rawFromHostValue (hostAutomationTargets[(size_t) resonance.getParameterIndex()],
                                                     resonance.getValue()),
                   control->getCurrentRaw());
    }
    {
        SCOPED_TRACE ("a whole program from the synth");
        const auto before = calls.count();
        synth.selectProgram (1, 3);
        Access::requestA6ProgramEditBufferRefresh (w, "for a test", -1);
        for (int block = 0; block < 300 && calls.count() < before + 10; ++block)
            runAudioBlock();
        EXPECT_GE (calls.count(), before + 10) << "the program never reached the host";
        EXPECT_EQ (offTheAudioThread(), 0);
    }
    processor.removeListener (&calls);
}
