#include "Fixtures.h"
#include "MainComponentTestAccess.h"
#include "MainWindowFixture.h"
#include "SentNrpns.h"

#include "data/control/A6MidiControlTargets.h"
#include "data/effects/A6DigitalEffects.h"
#include "data/effects/A6EffectValueText.h"
#include "data/params/A6ControlValues.h"
#include "data/params/A6HostAutomationTargets.h"
#include "data/sysex/A6ProgramDumpMappings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

// What the EFFECTS page holds: every grid cell, the CONFIG row and the page's
// own amounts keep the exact raw value they were given (a dump, the synth, a
// preset, the host) until the musician moves that knob, whatever steps the
// knob itself moves in. A relayout, a page change or an effect change that
// keeps the cell changes none of them, and everything that reads them (the
// value text, PARAMETER DETAILS, the host, presets, the Program document)
// reads that value. A saved Program holds every value the page shows, and an
// effect whose values never came shows what the program holds for it.

namespace
{
using Access = MainComponentTestAccess;

using FileDialogAnswer = std::function<void (const juce::File&)>;

constexpr int pingPongDelay = 13;

// A cell's default, the one its host parameter declares (by its place in the
// grid): where a new window starts it.
int defaultRawOfCell (size_t row, size_t column)
{
    const auto id = row == 0 ? "a6_fx_config_" + juce::String (column + 1)
                             : "a6_fx_grid_r" + juce::String (row) + "_c" + juce::String (column + 1);
    const auto index = HostAutomation::findRowForParameterId (id);
    return index >= 0 ? hostAutomationTargets[(size_t) index].defaultValue : -1;
}

// Raw values on both sides of the edges the value texts and the knobs' steps
// fall on: r / 16, r / 40, r / 81, r / 410, r / 820, the frequency table's
// ends, the pan centre and the knobs' whole percent (40.95 raw a step).
constexpr std::array<int, 27> edgeRaws { 0,    1,    15,   16,   39,   40,   41,   80,   409,
                                         410,  819,  820,  1229, 1230, 1231, 2038, 2047, 2048,
                                         2049, 3000, 4000, 4039, 4040, 4079, 4080, 4094, 4095 };

juce::String lineAfter (const juce::String& text, const juce::String& key)
{
    return text.fromFirstOccurrenceOf (key, false, false).upToFirstOccurrenceOf ("\n", false, false).trim();
}

// PARAMETER DETAILS' value and raw value.
juce::String detailsValue (const juce::String& details)
{
    return lineAfter (details, "VALUE:\n");
}

// A switch's raw value line names its state instead of the number.
bool detailsNameRaw (const juce::String& details, int raw)
{
    const auto line = lineAfter (details, "RAW VALUE: ");
    if (line == "ON" || line == "OFF")
        return line == detailsValue (details);
    return line.upToFirstOccurrenceOf (" ", false, false) == juce::String (raw);
}

int detailsRaw (const juce::String& details)
{
    return lineAfter (details, "RAW VALUE: ").upToFirstOccurrenceOf (" ", false, false).getIntValue();
}

// Shown on its page: the component and every parent up to the window.
bool isShownIn (const juce::Component& component, const juce::Component& window)
{
    for (auto* c = &component; c != nullptr && c != &window; c = c->getParentComponent())
        if (! c->isVisible() || c->getBounds().isEmpty())
            return false;
    return true;
}

struct Cell
{
    size_t row = 0, column = 0;
    juce::String label;
    int nrpn = -1;
};

struct EffectsHeldValues : MainWindowFixture
{
    MainComponent& buildOnTheEffectsPage()
    {
        auto& w = buildStill();
        clock.runPending();
        Access::selectPageTab (w, 5);
        return w;
    }

    static std::vector<Cell> activeCells (MainComponent& w)
    {
        std::vector<Cell> cells;
        const auto effect = Access::selectedDigitalEffectIndex (w).load();
        for (size_t row = 0; row < 6; ++row)
            for (size_t column = 0; column < 6; ++column)
            {
                const auto label = A6DigitalEffects::getCanonicalDigitalEffectParameterLabel (effect, row, column);
                if (! A6EffectValueText::isDigitalEffectBlankParameterName (label))
                    cells.push_back ({ row, column, label, Access::getDigitalEffectCellNrpn (w, row, column) });
            }
        return cells;
    }

    static Cell cellLabelled (MainComponent& w, const juce::String& label)
    {
        for (const auto& cell : activeCells (w))
            if (cell.label == label)
                return cell;
        ADD_FAILURE() << "no cell " << label;
        return {};
    }

    static juce::String targetIdOf (const Cell& cell)
    {
        return A6MidiControlTargets::getMidiControlEffectTargetId (cell.row, cell.column, cell.nrpn);
    }

    // What the window holds for a cell: the raw value its host target, its
    // saved state and its presets read.
    static int heldRaw (MainComponent& w, const Cell& cell)
    {
        return Access::getHostTargetCurrentRawValue (w, targetIdOf (cell)).value_or (-1);
    }

    static juce::String shownText (MainComponent& w, const Cell& cell)
    {
        return Access::digitalFxValueLabels (w)[cell.row][cell.column].getText();
    }

    static juce::String modelText (MainComponent& w, const Cell& cell, int raw)
    {
        return A6EffectValueText::formatDigitalEffectParameterRawValue (Access::selectedDigitalEffectIndex (w).load(),
                                                                        cell.row, cell.label, raw, cell.nrpn);
    }

    static juce::String detailsOf (MainComponent& w, juce::Component& clicked)
    {
        Access::handleEffectParameterMouseSelection (w, &clicked);
        return Access::parameterDetailsDisplay (w).getText();
    }

    // The real Program (Brain Activity: PING PONG DELAY) in USER 000, chosen.
    void selectTheRealProgram (MainComponent& w)
    {
        chooseTheRealProgram (w);
        ASSERT_EQ (Access::selectedDigitalEffectIndex (w).load(), pingPongDelay);
    }

    // A relayout, and a page change there and back.
    void layOutAgain (MainComponent& w)
    {
        w.resized();
        Access::selectPageTab (w, 3);
        Access::selectPageTab (w, 5);
        clock.runPending();
    }
};
// A check that a box and PARAMETER DETAILS both read the value model's text
// (in any case), adding a line to `faults` where either does not.
auto agreementCheck (juce::StringArray& faults)
{
    return [&faults] (const juce::String& what, int raw, const juce::String& box, const juce::String& model,
                      const juce::String& detailsText)
    {
        if (! box.equalsIgnoreCase (model) || ! detailsText.equalsIgnoreCase (model))
            faults.add (what + " at " + juce::String (raw) + ": box " + box + ", details " + detailsText
                        + ", value model " + model);
    };
}
} // namespace

// Every cell of every effect, each given raw values on both sides of its
// steps' edges: after the grid is rebuilt (what every relayout does) the
// cell holds the raw value it was given and shows that value's text.
TEST_F (EffectsHeldValues, EveryCellOfEveryEffectKeepsTheRawItWasGivenThroughARelayout)
{
    auto& w = buildOnTheEffectsPage();
    juce::StringArray faults;
    for (int effect = 0; effect < A6DigitalEffects::numEffects; ++effect)
    {
        Access::selectDigitalEffectByOrderIndex (w, effect, false, true);
        clock.runPending();
        const auto cells = activeCells (w);
        for (size_t round = 0; round < edgeRaws.size(); ++round)
        {
            // Each cell a raw value of its own in a round, so a value that
            // lands in another cell shows.
            const auto rawOf = [round] (size_t i) { return edgeRaws[(round + i) % edgeRaws.size()]; };
            for (size_t i = 0; i < cells.size(); ++i)
                Access::updateEffectGridParameterFromIncoming (w, cells[i].row, cells[i].column, rawOf (i));
            if (round == 0)
                w.resized();
            else
                Access::updateEffectParameterRows (w);
            for (size_t i = 0; i < cells.size(); ++i)
            {
                const auto& cell = cells[i];
                const auto raw = rawOf (i);
                const auto held = heldRaw (w, cell);
                const auto shown = shownText (w, cell);
                if (held != raw || shown != modelText (w, cell, raw))
                    faults.add (juce::String (effect) + " " + cell.label + " given " + juce::String (raw) + ": holds "
                                + juce::String (held) + ", shows " + shown + " for " + modelText (w, cell, raw));
            }
        }
    }
    EXPECT_EQ (faults.size(), 0) << faults.size() << " of 15,309 cell values, first: "
                                 << faults.joinIntoString ("\n").substring (0, 2000);
}

// LOAD of the real dump: PING PONG DELAY's 10MS at raw 1230 reads 3, FDBK
// holds 2038 and LDAMP 4080, in the grid, in PARAMETER DETAILS and for the
// host, after a relayout and a page change; an effects preset saved then
// holds the dump's values.
TEST_F (EffectsHeldValues, TheRealDumpsCellsKeepTheirValuesAndAPresetSavedAfterLoadHoldsThem)
{
    auto& w = buildOnTheEffectsPage();
    selectTheRealProgram (w);
    layOutAgain (w);

    const auto tenMs = cellLabelled (w, "10MS");
    const auto feedback = cellLabelled (w, "FDBK");
    const auto lowDamp = cellLabelled (w, "LDAMP");
    EXPECT_EQ (shownText (w, tenMs), "3");
    EXPECT_EQ (heldRaw (w, tenMs), 1230);
    EXPECT_EQ (heldRaw (w, feedback), 2038);
    EXPECT_EQ (heldRaw (w, lowDamp), 4080);
    for (const auto& [cell, raw] :
         { std::pair { tenMs, 1230 }, std::pair { feedback, 2038 }, std::pair { lowDamp, 4080 } })
    {
        const auto details = detailsOf (w, Access::digitalFxSliders (w)[cell.row][cell.column]);
        EXPECT_EQ (detailsRaw (details), raw) << cell.label;
        EXPECT_EQ (detailsValue (details), shownText (w, cell).toUpperCase()) << cell.label;
    }

    Access::saveCurrentEffectsUserPreset (w, "AFTER LOAD");
    const auto& presets = Access::userPresets (w).effectsUserPresets;
    const auto preset =
        std::find_if (presets.begin(), presets.end(), [] (const auto& p) { return p.name == "AFTER LOAD"; });
    ASSERT_NE (preset, presets.end());
    std::map<int, int> stored (preset->parameters.begin(), preset->parameters.end());
    EXPECT_EQ (preset->digitalEffect, pingPongDelay);
    EXPECT_EQ (stored[tenMs.nrpn], 1230);
    EXPECT_EQ (stored[feedback.nrpn], 2038);
    EXPECT_EQ (stored[lowDamp.nrpn], 4080);
}

// A value the host gives a cell, and one it gives an amount, stay what they
// were given: the host's text names them, a relayout keeps them.
TEST_F (EffectsHeldValues, TheHostsValuesOfTheCellsAndTheAmountsAreHeldAsGiven)
{
    auto& w = buildOnTheEffectsPage();
    selectTheRealProgram (w);
    const auto tenMs = cellLabelled (w, "10MS");
    ASSERT_TRUE (Access::applyHostParameterChangeToMidiControlTarget (w, targetIdOf (tenMs), 1231));
    ASSERT_TRUE (Access::applyHostParameterChangeToMidiControlTarget (w, "__interface:3072", 2838));
    layOutAgain (w);
    EXPECT_EQ (heldRaw (w, tenMs), 1231);
    EXPECT_EQ (shownText (w, tenMs), "3");
    EXPECT_EQ (Access::getHostTargetCurrentRawValue (w, "__interface:3072"), 2838);
    EXPECT_EQ (Access::voiceLevel (w).valueLabel.getText(), "69.3");
}

// A gesture moves in the knob's steps from the value held; a drag that ends
// where it began changes nothing.
TEST_F (EffectsHeldValues, AGestureStepsFromTheHeldValueAndADragBackToItsStartChangesNothing)
{
    auto& w = buildOnTheEffectsPage();
    selectTheRealProgram (w);
    const auto tenMs = cellLabelled (w, "10MS");
    auto& knob = Access::digitalFxSliders (w)[tenMs.row][tenMs.column];
    const auto start = knob.getValue();
    sentToHost.clear();

    knob.startedDragging();
    knob.setValue (start + 1.0, juce::sendNotificationSync);
    EXPECT_EQ (heldRaw (w, tenMs),
               A6EffectValueText::digitalEffectDisplayValueToRaw (
                   1, "10MS", A6EffectValueText::digitalEffectRawToDisplayValue (1, "10MS", 1230) + 1.0))
        << "a step from 30.04, not from the whole step 30 the knob shows it at";
    knob.setValue (start, juce::sendNotificationSync);
    knob.stoppedDragging();
    EXPECT_EQ (heldRaw (w, tenMs), 1230);
    EXPECT_EQ (shownText (w, tenMs), "3");
    const auto sent = SentNrpns::in (sentToHost);
    ASSERT_FALSE (sent.empty());
    EXPECT_EQ (sent.back(), (std::pair { tenMs.nrpn, 1230 })) << "the synth ends where the drag began";
}

// SAVE PROGRAM after EFFECTS edits holds them; LOAD PROGRAM of the file shows
// them and SEND EDITOR VALUES sends them; the unsaved mark goes only with a
// save that holds them.
TEST_F (EffectsHeldValues, SaveProgramHoldsTheEffectsEditsAndLoadShowsAndSendsThem)
{
    auto& w = buildOnTheEffectsPage();
    std::vector<FileDialogAnswer> dialogs;
    Access::librarianFileDialogOverride (w) =
        [&dialogs] (int, const juce::String&, const juce::File&, const juce::String&, FileDialogAnswer answer)
    { dialogs.push_back (std::move (answer)); };
    selectTheRealProgram (w);
    Access::programHasUnsavedEdits (w) = false;

    // 100MS from 2 to 6, VOICE MIX LEVEL to 50.3, the distortion to HEAVY.
    const auto hundredMs = cellLabelled (w, "100MS");
    ASSERT_EQ (shownText (w, hundredMs), "2");
    Access::digitalFxSliders (w)[hundredMs.row][hundredMs.column].setValue (25.0, juce::sendNotificationSync);
    ASSERT_EQ (shownText (w, hundredMs), "6");
    // The knob's 19 whole steps down from the dump's 69.26.
    Access::voiceLevel (w).knob.setValue (50.0, juce::sendNotificationSync);
    const auto levelRaw = Access::voiceLevel (w).knob.getHeldRaw();
    ASSERT_EQ (Access::voiceLevel (w).valueLabel.getText(), "50.3");
    Access::distortionType (w).menu.setSelectedId (3, juce::sendNotificationSync);
    EXPECT_TRUE (Access::programHasUnsavedEdits (w));

    Access::chooseLibrarianSlotFileToSave (w, false);
    ASSERT_EQ (dialogs.size(), 1u);
    const auto file = folders.root.getChildFile ("Edited.a6p");
    dialogs[0](file);
    ASSERT_TRUE (file.existsAsFile());
    EXPECT_FALSE (Access::programHasUnsavedEdits (w));

    // The page shows something else, then the file comes back.
    Access::applyIncomingEffectNrpn (w, hundredMs.nrpn, 0, false);
    Access::applyIncomingEffectNrpn (w, 3072, 4095, false);
    Access::applyIncomingEffectNrpn (w, 3333, 1011, false);
    sentToHost.clear();
    Access::loadLibrarianSlotFile (w, file, false, "Program");
    EXPECT_EQ (shownText (w, hundredMs), "6");
    EXPECT_EQ (heldRaw (w, hundredMs), 1024);
    EXPECT_EQ (Access::getHostTargetCurrentRawValue (w, "__interface:3072"), levelRaw);
    EXPECT_EQ (Access::distortionType (w).menu.getText(), "HEAVY");
    EXPECT_TRUE (SentNrpns::in (sentToHost).empty()) << "a load sends nothing until asked";

    ASSERT_TRUE (Access::openAlertButtonTexts (w).contains ("SEND EDITOR VALUES"));
    ASSERT_TRUE (Access::answerOpenAlert (w, 2));
    const auto sent = SentNrpns::in (sentToHost);
    const auto has = [&sent] (int nrpn, int value) {
        return std::find (sent.begin(), sent.end(), std::pair { nrpn, value }) != sent.end();
    };
    EXPECT_TRUE (has (hundredMs.nrpn, 1024));
    EXPECT_TRUE (has (3072, levelRaw));
    EXPECT_TRUE (has (3333, 3067));
    EXPECT_TRUE (
        has (A6DigitalEffects::selectionNrpn, A6DigitalEffects::digitalEffectSelectionRawForIndex (pingPongDelay)));

    // Another effect than the dump's (LARGE HALL, as an effects preset
    // brings it), its DECAY edited: the file holds that effect and value.
    Access::applyIncomingEffectNrpn (w, A6DigitalEffects::selectionNrpn,
                                     A6DigitalEffects::digitalEffectSelectionRawForIndex (0), false);
    const auto decay = cellLabelled (w, "DECAY");
    Access::digitalFxSliders (w)[decay.row][decay.column].setValue (40.0, juce::sendNotificationSync);
    const auto decayRaw = heldRaw (w, decay);
    EXPECT_TRUE (Access::programHasUnsavedEdits (w));
    Access::chooseLibrarianSlotFileToSave (w, false);
    ASSERT_EQ (dialogs.size(), 2u);
    const auto largeHall = folders.root.getChildFile ("LargeHall.a6p");
    dialogs[1] (largeHall);
    EXPECT_FALSE (Access::programHasUnsavedEdits (w));
    Access::loadLibrarianSlotFile (w, file, false, "Program");
    Access::answerOpenAlert (w, 0);
    ASSERT_EQ (Access::selectedDigitalEffectIndex (w).load(), pingPongDelay);
    Access::loadLibrarianSlotFile (w, largeHall, false, "Program");
    Access::answerOpenAlert (w, 0);
    EXPECT_EQ (Access::selectedDigitalEffectIndex (w).load(), 0) << "not the dump's effect";
    EXPECT_EQ (heldRaw (w, decay), decayRaw);
}

// After a selection whose effect data never came (no synth answers), the
// effect's own cells show what the program holds for the new effect, or the
// cells' defaults where it holds nothing, never the values of the effect
// before.
TEST_F (EffectsHeldValues, AnEffectWhoseDataNeverCameShowsWhatTheProgramHoldsForIt)
{
    auto& w = buildOnTheEffectsPage();
    selectTheRealProgram (w);
    const std::map<juce::String, int> programValues { { "10MS", 1230 }, { "FDBK", 2038 }, { "LDAMP", 4080 } };

    const auto selectFromTheHost = [&] (int effect)
    {
        ASSERT_TRUE (Access::applyHostParameterChangeToMidiControlTarget (
            w, "__interface:3603", A6DigitalEffects::digitalEffectSelectionRawForIndex (effect)));
        clock.runPending();
        clock.advanceBy (8000);
        ASSERT_EQ (Access::selectedDigitalEffectIndex (w).load(), effect);
        ASSERT_FALSE (Access::effectReadbackProgressOverlay (w).isVisible());
    };

    selectFromTheHost (15); // DELAY:DELAY
    juce::StringArray faults;
    for (const auto& cell : activeCells (w))
    {
        // The send and pan are the program's, not the effect's.
        if (cell.nrpn == 3604 || cell.nrpn == 3605)
            continue;
        const auto expected = defaultRawOfCell (cell.row, cell.column);
        if (heldRaw (w, cell) != expected || shownText (w, cell) != modelText (w, cell, expected))
            faults.add (cell.label + " holds " + juce::String (heldRaw (w, cell)) + " and shows "
                        + shownText (w, cell));
    }
    EXPECT_EQ (faults.joinIntoString ("\n"), "");

    selectFromTheHost (pingPongDelay);
    for (const auto& [label, raw] : programValues)
        EXPECT_EQ (heldRaw (w, cellLabelled (w, label)), raw) << label;
}

// SEND and the pan or blend belong to the program, not to its effect: the
// dump keeps them outside the effect's block (words 1900 and 956), so an
// effect change the synth never answers keeps them, in every effect that has
// the cell, and SAVE PROGRAM holds them. The new effect's own cells show
// what the program holds for it, else their defaults.
TEST_F (EffectsHeldValues, AnEffectChangeWithoutAnAnswerKeepsTheProgramsSendAndPan)
{
    auto& w = buildOnTheEffectsPage();
    std::vector<FileDialogAnswer> dialogs;
    Access::librarianFileDialogOverride (w) =
        [&dialogs] (int, const juce::String&, const juce::File&, const juce::String&, FileDialogAnswer answer)
    { dialogs.push_back (std::move (answer)); };
    selectTheRealProgram (w);

    A6ProgramDumpMappings::AppliedProgramControls program;
    const auto& dump = Fixtures::realStoredDump();
    ASSERT_TRUE (A6ProgramDumpMappings::extractAppliedProgramControls (dump.data(), (int) dump.size(), program));
    std::optional<int> dumpPan;
    for (const auto& value : program.interfaceValues)
        if (value.kind == A6ProgramDumpMappings::InterfaceValueKind::nrpnValue && value.nrpn == 3605)
            dumpPan = value.value;
    ASSERT_TRUE (dumpPan.has_value());

    const auto send = cellLabelled (w, "SEND");
    ASSERT_EQ (heldRaw (w, send), 673);
    const auto sendText = shownText (w, send);

    // Chosen in the page's dropdown: sent, read back, never answered.
    const auto chooseUnanswered = [&] (int effect)
    {
        Access::queueDigitalEffectSelectionFromDropdown (w, effect, true, false);
        clock.runPending();
        clock.advanceBy (8000);
        clock.runPending();
        ASSERT_EQ (Access::selectedDigitalEffectIndex (w).load(), effect);
        ASSERT_FALSE (Access::effectReadbackProgressOverlay (w).isVisible());
    };

    chooseUnanswered (14); // MULTI TAP DELAY
    EXPECT_EQ (heldRaw (w, cellLabelled (w, "SEND")), 673);
    EXPECT_EQ (shownText (w, cellLabelled (w, "SEND")), sendText);
    const auto out = cellLabelled (w, "OUT");
    EXPECT_EQ (heldRaw (w, out), defaultRawOfCell (out.row, out.column)) << "the effect's own cell";

    chooseUnanswered (2); // STEREO ROOM: the program's pan, which no cell showed
    EXPECT_EQ (heldRaw (w, cellLabelled (w, "PAN")), *dumpPan);
    ASSERT_TRUE (Access::applyHostParameterChangeToMidiControlTarget (w, targetIdOf (cellLabelled (w, "PAN")), 1000));
    chooseUnanswered (0); // LARGE HALL: OUT where the pan was
    chooseUnanswered (17); // QUAD CHORUS
    EXPECT_EQ (heldRaw (w, cellLabelled (w, "PAN")), 1000);
    EXPECT_EQ (heldRaw (w, cellLabelled (w, "SEND")), 673);

    chooseUnanswered (0);
    Access::chooseLibrarianSlotFileToSave (w, false);
    ASSERT_EQ (dialogs.size(), 1u);
    const auto file = folders.root.getChildFile ("LargeHall.a6p");
    dialogs[0](file);
    ASSERT_TRUE (file.existsAsFile());

    // The value the file holds for an id, wherever its array is.
    std::function<std::optional<int> (const juce::var&, const juce::String&)> valueOf =
        [&valueOf] (const juce::var& v, const juce::String& id) -> std::optional<int>
    {
        if (auto* array = v.getArray())
            for (const auto& item : *array)
                if (const auto found = valueOf (item, id))
                    return found;
        if (auto* object = v.getDynamicObject())
        {
            if (object->getProperty ("id").toString() == id && object->hasProperty ("rawValue"))
                return (int) object->getProperty ("rawValue");
            for (const auto& property : object->getProperties())
                if (const auto found = valueOf (property.value, id))
                    return found;
        }
        return std::nullopt;
    };
    const auto saved = juce::JSON::parse (file.loadFileAsString());
    EXPECT_EQ (valueOf (saved, "__effect:3604:0:0"), std::optional<int> (673));
    EXPECT_EQ (valueOf (saved, "__interface:3603"),
               std::optional<int> (A6DigitalEffects::digitalEffectSelectionRawForIndex (0)));
}

// Every control a page shows, at every raw value its range holds: the value
// box and PARAMETER DETAILS say the same value, the value model's, of the
// same raw. First the parameter controls whose value box a page shows.
TEST_F (EffectsHeldValues, EveryParameterValueBoxAndParameterDetailsAgreeWithTheValueModelAtEveryRaw)
{
    auto& w = buildOnTheEffectsPage();
    juce::StringArray faults;
    const auto check = agreementCheck (faults);

    // The parameter controls whose value box some page shows; the others'
    // values are shown by the section panels.
    std::vector<ParameterControl*> shown;
    for (int tab = 0; tab < 6; ++tab)
    {
        Access::selectPageTab (w, tab);
        w.resized();
        for (auto& control : Access::parameterControls (w))
            if (isShownIn (control->valueLabel, w)
                && std::find (shown.begin(), shown.end(), control.get()) == shown.end())
                shown.push_back (control.get());
    }
    Access::selectPageTab (w, 5);
    EXPECT_GE (shown.size(), 19u) << "the FILTERS page's rows";
    for (auto* control : shown)
    {
        const auto& info = control->info;
        for (auto raw = info.rawMin; raw <= info.rawMax; ++raw)
        {
            control->setCurrentRawSilently (raw);
            check (info.id, raw, control->valueLabel.getText(), A6ControlValues::getValueText (info, raw),
                   Access::formatParameterDisplayValueText (w, info, control->getCurrentRaw()));
        }
        // PARAMETER DETAILS as a selection writes it, and its raw value line.
        const auto raw = (info.rawMin + info.rawMax) / 2;
        control->setCurrentRawSilently (raw);
        Access::updateSelectedParameterInfo (w, info, control->getCurrentRaw(),
                                             A6ParameterDetails::ParameterDetailsControlSource::app, false);
        const auto details = Access::parameterDetailsDisplay (w).getText();
        check (info.id, raw, control->valueLabel.getText(), A6ControlValues::getValueText (info, raw),
               detailsValue (details));
        EXPECT_TRUE (detailsNameRaw (details, raw)) << info.id;
    }

    EXPECT_EQ (faults.size(), 0) << faults.size() << " disagree, first: "
                                 << faults.joinIntoString ("\n").substring (0, 3000);
}

// The EFFECTS page's amounts (VOICE MIX and ANALOG DISTORTION) at every raw.
TEST_F (EffectsHeldValues, EveryEffectsAmountBoxAndParameterDetailsAgreeWithTheValueModelAtEveryRaw)
{
    auto& w = buildOnTheEffectsPage();
    juce::StringArray faults;
    const auto check = agreementCheck (faults);
    struct Amount
    {
        MainComponent::KnobBlock* block;
        int nrpn;
        bool pan;
    };
    for (const auto& amount :
         { Amount { &Access::voiceLevel (w), 3072, false }, Amount { &Access::voicePan (w), 3073, true },
           Amount { &Access::distortionSend (w), 3331, false }, Amount { &Access::distortionOutput (w), 3332, false } })
    {
        for (int raw = 0; raw <= 4095; ++raw)
        {
            Access::applyIncomingEffectNrpn (w, amount.nrpn, raw, false);
            const auto target = Access::getMidiControlInterfaceTarget (w, amount.nrpn);
            check ("NRPN " + juce::String (amount.nrpn), raw, amount.block->valueLabel.getText(),
                   A6EffectValueText::formatEffectAmountValue (A6EffectValueText::effectAmountFromRaw (raw, amount.pan),
                                                               amount.pan),
                   target.has_value() ? target->valueText : juce::String ("(no target)"));
        }
        const auto details = detailsOf (w, amount.block->knob);
        EXPECT_EQ (detailsRaw (details), 4095) << amount.nrpn;
        EXPECT_EQ (detailsValue (details), amount.block->valueLabel.getText().toUpperCase()) << amount.nrpn;
    }

    EXPECT_EQ (faults.size(), 0) << faults.size() << " disagree, first: "
                                 << faults.joinIntoString ("\n").substring (0, 3000);
}

// Each cell of each effect at every raw.
TEST_F (EffectsHeldValues, EveryEffectCellBoxAndParameterDetailsAgreeWithTheValueModelAtEveryRaw)
{
    auto& w = buildOnTheEffectsPage();
    juce::StringArray faults;
    const auto check = agreementCheck (faults);
    // Every cell of every effect. A cell's box and the text PARAMETER
    // DETAILS is given for it are both written from the cell's text for the
    // raw value it holds: that text is read at every raw, the box at the
    // edges, and PARAMETER DETAILS through a selection once per cell.
    for (int effect = 0; effect < A6DigitalEffects::numEffects; ++effect)
    {
        Access::selectDigitalEffectByOrderIndex (w, effect, false, true);
        clock.runPending();
        for (const auto& cell : activeCells (w))
        {
            auto& knob = Access::digitalFxSliders (w)[cell.row][cell.column];
            for (int raw = 0; raw <= 4095; ++raw)
            {
                knob.setHeldRaw (raw);
                const auto text = Access::getDigitalEffectCellValueText (w, cell.row, cell.column);
                check (juce::String (effect) + " " + cell.label, raw, text, modelText (w, cell, raw), text);
            }
            for (const auto raw : edgeRaws)
            {
                Access::updateEffectGridParameterFromIncoming (w, cell.row, cell.column, raw);
                check (juce::String (effect) + " " + cell.label + " box", raw, shownText (w, cell),
                       modelText (w, cell, raw), modelText (w, cell, raw));
            }
            const auto details = detailsOf (w, knob);
            EXPECT_EQ (detailsRaw (details), 4095) << effect << " " << cell.label;
            EXPECT_EQ (detailsValue (details), shownText (w, cell).toUpperCase()) << effect << " " << cell.label;
        }
    }
    EXPECT_EQ (faults.size(), 0) << faults.size() << " disagree, first: "
                                 << faults.joinIntoString ("\n").substring (0, 3000);
}

// The section panels' value boxes, at every raw value of their controls:
// each box writes the value model's value for the raw its control holds,
// rounded once to the decimals the box writes ("0.02 Hz", "-89" where
// PARAMETER DETAILS writes 0.02 and -89.50), and PARAMETER DETAILS writes
// the value model's text.
TEST_F (EffectsHeldValues, EveryPanelValueBoxReadsTheValueOfTheRawItsControlHolds)
{
    auto& w = buildStill();
    clock.runPending();
    struct Box
    {
        const char* id;
        juce::Label* label;
        std::function<void()> refresh;
    };
    const auto wavePanel = [&w] { Access::updateLfoWavePanelFromControls (w); };
    const auto triggerPanel = [&w] { Access::updateLfoTriggerPanelFromControls (w); };
    const auto sampleHoldPanel = [&w] { Access::updateSampleHoldPanelFromControls (w); };
    const auto tuningPanel = [&w] { Access::updateOscTuningPanel (w, 1, Access::osc1TuningPanel (w)); };
    const auto wavesPanel = [&w] { Access::updateOscWavePanel (w, 1, Access::osc1WavesPanel (w)); };
    const auto envPitchPanel = [&w] { Access::updateOscEnvPitchPanel (w, 1, Access::osc1EnvPitchPanel (w)); };
    const auto fmPanel = [&w] { Access::updateOsc2ToOsc1FmPanel (w); };
    const auto modulationPanel = [&w] { Access::updateOscModulationPanel (w); };
    auto& sampleHold = Access::lfoSampleHoldPanel (w);
    auto& wave = Access::lfoWavePanel (w);
    auto& trigger = Access::lfoTriggerPanel (w);
    const std::vector<Box> boxes {
        { "sh.rate", &sampleHold.rateGroup.valueBox, sampleHoldPanel },
        { "sh.level", &sampleHold.levelGroup.valueBox, sampleHoldPanel },
        { "sh.offset", &sampleHold.offsetGroup.valueBox, sampleHoldPanel },
        { "lfo1.rate", &wave.rateGroup.valueBox, wavePanel },
        { "lfo1.phase", &wave.phaseGroup.valueBox, wavePanel },
        { "lfo1.level", &wave.levelGroup.valueBox, wavePanel },
        { "lfo1.offset", &wave.offsetGroup.valueBox, wavePanel },
        { "lfo1.wavewidth", &wave.widthGroup.valueBox, wavePanel },
        { "lfo1.triggerlevel", &trigger.levelGroup.valueBox, triggerPanel },
        { "osc1.semitone", &Access::osc1TuningPanel (w).semitoneValueBox, tuningPanel },
        { "osc1.cents", &Access::osc1TuningPanel (w).centsValueBox, tuningPanel },
        { "osc1.fine", &Access::osc1TuningPanel (w).fineValueBox, tuningPanel },
        { "osc1.pwm", &Access::osc1WavesPanel (w).widthValueBox, wavesPanel },
        { "osc1.env1level", &Access::osc1WavesPanel (w).levelValueBox, wavesPanel },
        { "osc1.env1pitch.amount", &Access::osc1EnvPitchPanel (w).levelValueBox, envPitchPanel },
        { "osc1.env1pitch.offset", &Access::osc1EnvPitchPanel (w).offsetValueBox, envPitchPanel },
        { "osc2toosc1.linfm", &Access::osc2ToOsc1FmPanel (w).linearFmValueBox, fmPanel },
        { "osc2toosc1.expfm", &Access::osc2ToOsc1FmPanel (w).exponentialFmValueBox, fmPanel },
        { "osc2toosc1.pwm", &Access::osc2ToOsc1FmPanel (w).pwmValueBox, fmPanel },
        { "osc.nzext.osc1linfm", &Access::oscModulationPanel (w).osc1LinearFmValueBox, modulationPanel },
        { "osc.nzext.osc1expfm", &Access::oscModulationPanel (w).osc1ExponentialFmValueBox, modulationPanel },
        { "osc.nzext.osc1pwm", &Access::oscModulationPanel (w).osc1PwmValueBox, modulationPanel },
        { "osc.nzext.osc2expfm", &Access::oscModulationPanel (w).osc2ExponentialFmValueBox, modulationPanel },
        { "osc.nzext.osc2pwm", &Access::oscModulationPanel (w).osc2PwmValueBox, modulationPanel },
    };
    const auto numberIn = [] (const juce::String& text)
    { return text.trim().initialSectionContainingOnly ("+-0123456789."); };
    std::map<juce::String, int> faultsPerBox;
    juce::StringArray firstFaults;
    for (const auto& box : boxes)
    {
        auto* control = Access::findControlById (w, box.id);
        if (control == nullptr)
        {
            ADD_FAILURE() << "no control " << box.id;
            continue;
        }
        const auto& info = control->info;
        for (auto raw = info.rawMin; raw <= info.rawMax; ++raw)
        {
            control->setCurrentRawSilently (raw);
            box.refresh();
            const auto shown = numberIn (box.label->getText());
            const auto decimals =
                shown.containsChar ('.') ? shown.fromFirstOccurrenceOf (".", false, false).length() : 0;
            const auto value = control->rawToDisplay (raw);
            const auto details = Access::formatParameterDisplayValueText (w, info, raw);
            // Rounded once: within half a unit of the box's last decimal.
            const auto boxRight = shown.containsAnyOf ("0123456789")
                                  && std::abs (shown.getDoubleValue() - value)
                                         <= 0.5 * std::pow (10.0, -decimals) + 1.0e-9;
            if ((! boxRight || details != A6ControlValues::getValueText (info, raw).toUpperCase())
                && ++faultsPerBox[box.id] <= 2)
                firstFaults.add (juce::String (box.id) + " at " + juce::String (raw) + ": box "
                                 + box.label->getText() + ", value " + juce::String (value, 6) + ", details "
                                 + details);
        }
    }
    juce::StringArray counts;
    for (const auto& [id, count] : faultsPerBox)
        counts.add (id + " " + juce::String (count));
    EXPECT_TRUE (faultsPerBox.empty()) << counts.joinIntoString (", ") << "\n" << firstFaults.joinIntoString ("\n");
}

// An EFFECTS cell's custom range popup, its morph slot and its macro speak in
// the cell's own values and units: 10MS reads 0 to 9 and takes typed bounds
// as such; LDAMP at the dump's 4080 reads as its box does, in the morph's
// slot and endpoints and in the macro's readout.
TEST_F (EffectsHeldValues, AnEffectsCellsRangePopupMorphAndMacroSpeakInTheCellsUnits)
{
    auto& w = buildOnTheEffectsPage();
    selectTheRealProgram (w);
    const auto tenMs = cellLabelled (w, "10MS");
    const auto lowDamp = cellLabelled (w, "LDAMP");
    ASSERT_EQ (heldRaw (w, lowDamp), 4080);

    auto& tenMsKnob = Access::digitalFxSliders (w)[tenMs.row][tenMs.column];
    {
        auto popup = tenMsKnob.createCustomRangePopup();
        auto* range = dynamic_cast<CustomRangePopup*> (popup.get());
        ASSERT_NE (range, nullptr);
        EXPECT_EQ (range->normalRangeLabel.getText(), "NORMAL RANGE  0  TO  9");
        EXPECT_EQ (range->minimumEditor.getText(), "0");
        EXPECT_EQ (range->maximumEditor.getText(), "9");
    }
    EXPECT_EQ (tenMsKnob.applyTypedRange (2.0, 5.0, A6KnobResponseCurve::linear), "");
    ASSERT_TRUE (tenMsKnob.customMinimum.has_value() && tenMsKnob.customMaximum.has_value());
    const auto textAt = [&w] (const Cell& cell, double position)
    {
        return modelText (w, cell, A6EffectValueText::digitalEffectDisplayValueToRaw (cell.row, cell.label, position));
    };
    EXPECT_EQ (textAt (tenMs, *tenMsKnob.customMinimum), "2");
    EXPECT_EQ (textAt (tenMs, *tenMsKnob.customMaximum), "5");
    EXPECT_NE (tenMsKnob.applyTypedRange (2.0, 12.0, A6KnobResponseCurve::linear), "") << "past 9";
    EXPECT_EQ (heldRaw (w, tenMs), 1230) << "a range changes no value";

    {
        auto& knob = Access::digitalFxSliders (w)[lowDamp.row][lowDamp.column];
        auto popup = knob.createCustomRangePopup();
        auto* range = dynamic_cast<CustomRangePopup*> (popup.get());
        ASSERT_NE (range, nullptr);
        EXPECT_TRUE (range->normalRangeLabel.getText().endsWith ("  HZ")) << range->normalRangeLabel.getText();
        EXPECT_TRUE (range->normalRangeLabel.getText().startsWith ("NORMAL RANGE  29  TO  "))
            << range->normalRangeLabel.getText();
    }

    const auto cellText = shownText (w, lowDamp).toUpperCase();
    ASSERT_EQ (cellText, "41.3K");
    const auto target = Access::getMidiControlEffectTarget (w, lowDamp.row, lowDamp.column);
    ASSERT_TRUE (target.has_value());
    auto& morph = Access::morphState (w);
    morph.slots[0] = { MorphSlot::SourceKind::interfaceNrpn, {}, target->displayName, target->nrpn, target->isPan,
                       0, 4095, 4080 };
    Access::updateMorphSlotVisuals (w);
    EXPECT_EQ (Access::getMorphSlotParameterText (w, 0), target->displayName.toUpperCase() + "\n" + cellText);
    EXPECT_EQ (Access::getMorphSlotEndpointText (w, 0, false), modelText (w, lowDamp, 0).toUpperCase());
    EXPECT_EQ (Access::getMorphSlotEndpointText (w, 0, true), modelText (w, lowDamp, 4095).toUpperCase());
    EXPECT_EQ (Access::morphSlotDisplays (w)[0].getText(), target->displayName.toUpperCase() + "\n" + cellText);

    auto& macros = Access::macroState (w);
    macros.macroTargetIds[0] = targetIdOf (lowDamp);
    macros.selectedMacroIndex = 0;
    Access::refreshMacroInfoDisplay (w);
    EXPECT_TRUE (Access::macroInfoDisplay (w).getText().endsWith (" = " + cellText))
        << Access::macroInfoDisplay (w).getText();
}
