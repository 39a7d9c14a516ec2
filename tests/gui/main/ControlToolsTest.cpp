#include "Fixtures.h"
#include "MainComponentTestAccess.h"
#include "MainWindowFixture.h"
#include "MouseEvents.h"
#include "SentNrpns.h"

#include "data/effects/A6DigitalEffects.h"
#include "data/library/A6DocumentTexts.h"
#include "data/menus/A6EditClipboard.h"
#include "data/params/A6ControlValues.h"
#include "data/sysex/A6Sysex.h"

// The control tools in the window: the MORPH KNOB (its knob, paced sends,
// presses and right-drags), the MACROS (turning, binding, mirrors), the
// control-pages document and its owner slot, NOTES scopes, copy and paste of
// tool settings, the sidebar dropdowns and the credits popup. Headless, on
// the simulated clock; the tests call the pump themselves.

namespace
{
using Access = MainComponentTestAccess;
using Source = A6ParameterDetails::ParameterDetailsControlSource;

struct ToolsClipboard : A6TextClipboard
{
    juce::String text;
    juce::String getText() override { return text; }
    void setText (const juce::String& t) override { text = t; }
};

juce::MouseEvent rightDragOn (juce::Component& target, float dx)
{
    return dragOn (target, juce::ModifierKeys::rightButtonModifier, dx);
}

struct ControlTools : MainWindowFixture
{
    MainComponent& buildTools()
    {
        auto& w = buildStill();
        Access::showMonitorTool (w);
        Access::textClipboard (w) = &clipboard;
        Access::morphRandomSource (w) = [this] (int count) { return random.nextInt (count); };
        return w;
    }

    static ParameterControl& control (MainComponent& w, const char* id) { return *Access::findControlById (w, id); }
    static juce::String log (MainComponent& w) { return Access::logPane (w).getText(); }
    static A6AlertOverlay* openAlert (MainComponent& w) { return Access::alertOverlay (w).getOpenAlert(); }

    static MorphSlot parameterSlot (const char* id, int low, int high)
    {
        return { MorphSlot::SourceKind::parameter, id, {}, -1, false, low, high, 0 };
    }

    // The NRPNs the window sent the host for one parameter, in order.
    std::vector<int> sentValuesOf (const char* id) const
    {
        std::vector<int> values;
        for (const auto& [nrpn, value] : SentNrpns::in (sentToHost))
            if (nrpn == findA6ParameterById (id)->nrpn)
                values.push_back (value);
        return values;
    }

    static void chooseTool (juce::ComboBox& box, int tool)
    {
        box.setSelectedId (tool, juce::sendNotificationSync);
    }

    ToolsClipboard clipboard;
    juce::Random random { 46 };
};

// A typeface that counts the characters it is asked to measure or lay out:
// the work a text editor does for its text, whatever the clock. It goes by
// the default typeface's name, which the relayout keeps on an editor.
struct CountingTypeface : juce::Typeface
{
    explicit CountingTypeface (juce::Typeface::Ptr realOne)
        : Typeface (juce::Font::getDefaultSansSerifFontName(), "Regular"), real (std::move (realOne))
    {
    }
    float getAscent() const override { return real->getAscent(); }
    float getDescent() const override { return real->getDescent(); }
    float getHeightToPointsFactor() const override { return real->getHeightToPointsFactor(); }
    float getStringWidth (const juce::String& text) override
    {
        counted += text.length();
        return real->getStringWidth (text);
    }
    void getGlyphPositions (const juce::String& text, juce::Array<int>& glyphs, juce::Array<float>& xOffsets) override
    {
        counted += text.length();
        real->getGlyphPositions (text, glyphs, xOffsets);
    }
    bool getOutlineForGlyph (int glyph, juce::Path& path) override { return real->getOutlineForGlyph (glyph, path); }
    juce::EdgeTable* getEdgeTableForGlyph (int glyph, const juce::AffineTransform& transform, float height) override
    {
        return real->getEdgeTableForGlyph (glyph, transform, height);
    }

    const juce::Typeface::Ptr real;
    juce::int64 counted = 0;
};

// A word of `length` characters: letters and digits, no space.
juce::String wordOfLength (int length)
{
    return juce::String::repeatedString ("Abcdefghij0123456789", length / 20 + 1).substring (0, length);
}
} // namespace

//==============================================================================
// MORPH KNOB

TEST_F (ControlTools, TheMorphKnobStartsAt50AndAnAssignedParameterTakesItsPositionAtOnce)
{
    auto& w = buildTools();
    auto& knob = Access::morphKnob (w);
    EXPECT_EQ (knob.getValue(), 50.0);
    EXPECT_EQ (knob.getParentComponent(), &w);

    // Knob at 25, a 0..127 parameter assigned by touch: round(31.75) = 32 is sent.
    knob.setValue (25.0, juce::dontSendNotification);
    auto& morph = Access::morphState (w);
    morph.assignMode = true;
    morph.waiting = true;
    morph.selectedSlotIndex = 2;
    auto& keybase = control (w, "env1.keybase");
    keybase.setCurrentRawSilently (100);
    sentToHost.clear();
    Access::updateSelectedParameterInfo (w, keybase.info, 100, Source::app, true);
    EXPECT_EQ (keybase.getCurrentRaw(), 32);
    EXPECT_EQ (sentValuesOf ("env1.keybase"), std::vector<int> { 32 });
    EXPECT_TRUE (log (w).contains ("Assigned MORPH slot 3 to ENV 1 Key Base (low 0, high 127).\n"));
    EXPECT_EQ (Access::morphSlotDisplays (w)[2].getText(), Access::getMorphSlotParameterText (w, 2));
    EXPECT_TRUE (Access::morphSlotDisplays (w)[2].getText().startsWith ("ENV 1 KEY BASE\n"));

    // Applying again at the same position sends nothing: the value is in force.
    sentToHost.clear();
    Access::handleMorphKnobValueChanged (w, false);
    EXPECT_TRUE (SentNrpns::in (sentToHost).empty());
}

TEST_F (ControlTools, AFastDragIsPacedAndItsFinalPositionGoesOut)
{
    addSynthPorts();
    auto& w = buildTools();
    ASSERT_TRUE (Access::openA6Ports (w, synthInputId, synthOutputId));
    auto& morph = Access::morphState (w);
    const std::array<const char*, 4> ids { "filter1.frequency", "filter2.frequency", "osc1.pwm", "osc2.pwm" };
    for (size_t i = 0; i < ids.size(); ++i)
        morph.slots[i] = parameterSlot (ids[i], 0, 4095);
    auto& knob = Access::morphKnob (w);
    midiDevices.clearSentMessages();

    // 200 changes 5 ms apart, the pump ticking every 33 ms.
    double sinceTick = 0.0;
    for (int i = 0; i < 200; ++i)
    {
        clock.advanceBy (5.0);
        sinceTick += 5.0;
        knob.setValue (i % 2 == 0 ? 10.0 + i / 4 : 90.0 - i / 4, juce::sendNotificationSync);
        if (sinceTick >= 33.0)
        {
            sinceTick -= 33.0;
            w.timerCallback();
        }
    }
    size_t bytes = 0;
    for (const auto& sent : midiDevices.getSentMessages())
        bytes += sent.bytes.size();
    EXPECT_LE (bytes, 3125u) << "the synth's MIDI input takes 3,125 bytes a second";
    EXPECT_GT (bytes, 0u);

    // The last position reaches the synth at the next due tick.
    clock.advanceBy (33.0);
    w.timerCallback();
    const auto last = knob.getValue();
    for (const auto* id : ids)
        EXPECT_EQ (control (w, id).getCurrentRaw(), (int) std::lround (4095 * last / 100.0)) << id;
    SentNrpns decoded;
    for (const auto& sent : midiDevices.getSentMessages())
        decoded.take (sent.bytes);
    ASSERT_FALSE (decoded.get().empty());
    EXPECT_EQ (decoded.get().back().second, control (w, ids[3]).getCurrentRaw());

    // Nothing unchanged is sent again.
    midiDevices.clearSentMessages();
    for (int tick = 0; tick < 3; ++tick)
    {
        clock.advanceBy (33.0);
        w.timerCallback();
    }
    Access::handleMorphKnobValueChanged (w, false);
    EXPECT_TRUE (midiDevices.getSentMessages().empty());

    // A controller on the knob applies in every tick it moves.
    Access::midiControlAssignmentStore (w).assignments["__morph"] = { A6MidiControl::Assignment::sevenBitCc, 0, 30, 32 };
    for (int tick = 0; tick < 4; ++tick)
    {
        midiDevices.clearSentMessages();
        Access::midiControlQueues (w).queueEvent (A6MidiControl::makeEvent (
            A6MidiControl::Assignment::sevenBitCc, 1, 30, 32, 20 + 30 * tick, (20 + 30 * tick) * 128,
            clock.getMillisecondCounter()));
        clock.advanceBy (33.0);
        w.timerCallback();
        EXPECT_EQ (midiDevices.getSentMessages().size(), 16u) << "four slots, one NRPN each, tick " << tick;
    }
}

TEST_F (ControlTools, SlotPressesAssignModeAndRightDrags)
{
    auto& w = buildTools();
    auto& morph = Access::morphState (w);
    auto& buttons = Access::morphSlotButtons (w);
    auto& slots = Access::morphSlotDisplays (w);
    auto& boxes = Access::morphLabels (w);

    // ASSIGN, then a click on slot 2 arms it; the next touched continuous
    // parameter goes there.
    buttons[1].triggerClick();
    pumpMessagesFor (20);
    EXPECT_TRUE (morph.assignMode);
    EXPECT_EQ (buttons[0].getButtonText(), "CLEAR");
    EXPECT_EQ (buttons[2].getButtonText(), "RANDOM");
    w.mouseDown (pressOn (slots[1], juce::ModifierKeys::leftButtonModifier));
    EXPECT_TRUE (morph.hasWaitingSlot());
    EXPECT_EQ (slots[1].getText(), "SELECT PARAMETER");
    EXPECT_NEAR (slots[0].getAlpha(), 0.38f, 0.005f);
    Access::updateSelectedParameterInfo (w, control (w, "osc1.pwm").info, 0, Source::app, true);
    EXPECT_TRUE (morph.slots[1].isParameterSlotOf ("osc1.pwm"));
    EXPECT_FALSE (morph.waiting);

    // Out of assign mode: a right-drag on the slot's low endpoint, 21 pixels
    // right, adds three display steps; 3 pixels add nothing.
    buttons[1].triggerClick();
    pumpMessagesFor (20);
    EXPECT_FALSE (morph.assignMode);
    const auto& pwm = control (w, "osc1.pwm").info;
    ASSERT_GT (pwm.displayStep, 0.0);
    w.mouseDown (pressOn (boxes[1], juce::ModifierKeys::rightButtonModifier));
    EXPECT_EQ (morph.dragIndex, 1);
    const auto start = morph.dragStartDisplayValue;
    w.mouseDrag (rightDragOn (boxes[1], 3.0f));
    EXPECT_EQ (morph.slots[1].lowRaw, pwm.rawMin);
    w.mouseDrag (rightDragOn (boxes[1], 21.0f));
    EXPECT_EQ (morph.slots[1].lowRaw, A6ControlValues::displayToRaw (pwm, start + 3 * pwm.displayStep));
    w.mouseUp (releaseOn (boxes[1]));
    EXPECT_EQ (morph.dragIndex, -1);

    // FLIP, then a click on the slot flips it and logs it.
    const auto low = morph.slots[1].lowRaw;
    buttons[0].triggerClick();
    pumpMessagesFor (20);
    EXPECT_TRUE (morph.flipMode);
    EXPECT_EQ (slots[1].getText(), "CLICK TO\nFLIP SLOT");
    w.mouseDown (pressOn (slots[1], juce::ModifierKeys::leftButtonModifier));
    EXPECT_FALSE (morph.flipMode);
    EXPECT_EQ (morph.slots[1].highRaw, low);
    EXPECT_TRUE (log (w).contains ("Flipped MORPH slot 2 endpoints.\n"));

    // A typed endpoint that is no number restores the box; a number is stored.
    boxes[5].setText ("loud", juce::sendNotificationSync);
    EXPECT_EQ (boxes[5].getText(), Access::getMorphSlotEndpointText (w, 1, true));
    boxes[5].setText ("25", juce::sendNotificationSync);
    EXPECT_EQ (morph.slots[1].highRaw, A6ControlValues::displayToRaw (pwm, 25.0));

    // CLEAR in assign mode, then a click clears the slot with a log line.
    buttons[1].triggerClick();
    buttons[0].triggerClick();
    pumpMessagesFor (20);
    EXPECT_TRUE (morph.clearMode);
    w.mouseDown (pressOn (slots[1], juce::ModifierKeys::leftButtonModifier));
    EXPECT_FALSE (morph.slots[1].isAssigned());
    EXPECT_TRUE (log (w).contains ("Cleared MORPH slot 2.\n"));

    // RANDOM fills all four slots with different oscillator, filter, LFO or
    // effects rows.
    buttons[2].triggerClick();
    pumpMessagesFor (20);
    juce::StringArray picked;
    for (const auto& slot : morph.slots)
    {
        ASSERT_TRUE (slot.isParameterSlot());
        picked.addIfNotAlreadyThere (slot.parameterId);
    }
    EXPECT_EQ (picked.size(), 4);
}

TEST_F (ControlTools, TheMorphButtonsKeepTheToolsLookAndWordsThroughARelayout)
{
    auto& w = buildTools();
    Access::rebuildSidebarToolBoxItems (w, Access::sidebarTopToolBox (w), 3);
    auto& buttons = Access::morphSlotButtons (w);
    const auto look = [&buttons]
    {
        juce::StringArray rows;
        for (size_t b = 0; b < 3; ++b)
        {
            auto& button = buttons[b];
            rows.add (button.getButtonText() + (button.isEnabled() ? " enabled" : " disabled")
                      + (button.getToggleState() ? " on " : " off ")
                      + button.findColour (juce::TextButton::buttonColourId).toDisplayString (true) + " "
                      + button.findColour (juce::TextButton::buttonOnColourId).toDisplayString (true) + " "
                      + button.findColour (juce::TextButton::textColourOffId).toDisplayString (true) + " "
                      + button.findColour (juce::TextButton::textColourOnId).toDisplayString (true));
        }
        return rows;
    };

    // No slot assigned: FLIP and SHUFFLE are greyed, the theme's button
    // colour taken 0.68 of the way toward grey, with light grey words.
    w.resized();
    const auto disabled = juce::Colour (0xff17457d).interpolatedWith (juce::Colour (0xff7d8084), 0.68f);
    for (const auto b : { 0, 2 })
    {
        EXPECT_FALSE (buttons[(size_t) b].isEnabled());
        EXPECT_EQ (buttons[(size_t) b].findColour (juce::TextButton::buttonColourId), disabled) << b;
        EXPECT_EQ (buttons[(size_t) b].findColour (juce::TextButton::textColourOffId), juce::Colours::lightgrey) << b;
    }

    // ASSIGN on: CLEAR (greyed while no slot is assigned), a highlighted
    // ASSIGN and RANDOM; a page tab and a relayout change none of it.
    buttons[1].triggerClick();
    pumpMessagesFor (20);
    const auto inAssignMode = look();
    EXPECT_TRUE (inAssignMode[0].startsWith ("CLEAR disabled")) << inAssignMode[0];
    EXPECT_TRUE (inAssignMode[2].startsWith ("RANDOM enabled")) << inAssignMode[2];
    EXPECT_FALSE (inAssignMode[1].contains ("ff17457d")) << "ASSIGN is highlighted: " << inAssignMode[1];
    Access::selectPageTab (w, 3);
    w.resized();
    EXPECT_EQ (look(), inAssignMode);
}

TEST_F (ControlTools, RandomDrawsTheEffectsSettingsBetweenTheParametersAndTheGridCells)
{
    auto& w = buildTools();
    int parameterCandidates = 0;
    for (const auto& info : a6Parameters)
        parameterCandidates += A6MorphSlots::isRandomParameterCandidate (info) ? 1 : 0;
    // Each draw takes the candidate right after the parameters.
    Access::morphRandomSource (w) = [parameterCandidates] (int) { return parameterCandidates; };
    auto& buttons = Access::morphSlotButtons (w);
    buttons[1].triggerClick();
    buttons[2].triggerClick();
    pumpMessagesFor (20);

    const auto& slots = Access::morphState (w).slots;
    const std::array<std::pair<int, const char*>, 4> expected { { { 3072, "VOICE MIX LEVEL" },
                                                                  { 3073, "VOICE MIX PAN" },
                                                                  { 3331, "ANALOG DISTORTION SEND" },
                                                                  { 3332, "ANALOG DISTORTION OUTPUT" } } };
    for (size_t s = 0; s < slots.size(); ++s)
    {
        EXPECT_EQ (slots[s].interfaceNrpn, expected[s].first) << s;
        EXPECT_EQ (slots[s].interfaceName, juce::String (expected[s].second)) << s;
        EXPECT_EQ (slots[s].interfaceUsesPanDisplay, s == 1) << s;
        EXPECT_EQ (slots[s].lowRaw, 0);
        EXPECT_EQ (slots[s].highRaw, 4095);
    }
}

TEST_F (ControlTools, AMorphSlotOnAnEffectCellDrivesOnlyTheEffectItWasTakenFrom)
{
    auto& w = buildTools();
    Access::selectDigitalEffectByOrderIndex (w, 1, false, true);
    const auto cell = A6DigitalEffects::getMidiControlEffectTarget (1, 1, 0, 0.0);
    ASSERT_TRUE (cell.has_value());
    auto& morph = Access::morphState (w);
    morph.slots[0] = { MorphSlot::SourceKind::interfaceNrpn, {}, cell->displayName, cell->nrpn, cell->isPan,
                       0, 4095, 0 };

    sentToHost.clear();
    Access::morphKnob (w).setValue (40.0, juce::dontSendNotification);
    Access::handleMorphKnobValueChanged (w, false);
    const auto sent = SentNrpns::in (sentToHost);
    ASSERT_FALSE (sent.empty());
    EXPECT_EQ (sent.back(), std::make_pair (cell->nrpn, 1638));

    // Another effect with another parameter on that NRPN: not driven.
    int other = -1;
    for (int effect = 0; effect < A6DigitalEffects::numEffects && other < 0; ++effect)
        for (size_t row = 0; row < 6; ++row)
            for (size_t column = 0; column < 6; ++column)
                if (const auto t = A6DigitalEffects::getMidiControlEffectTarget (effect, row, column, 0.0);
                    t.has_value() && t->nrpn == cell->nrpn && ! t->displayName.equalsIgnoreCase (cell->displayName))
                    other = effect;
    ASSERT_GE (other, 0);
    Access::selectDigitalEffectByOrderIndex (w, other, false, true);
    sentToHost.clear();
    Access::morphKnob (w).setValue (90.0, juce::dontSendNotification);
    Access::handleMorphKnobValueChanged (w, false);
    EXPECT_TRUE (SentNrpns::in (sentToHost).empty());
    EXPECT_EQ (Access::getMorphSlotParameterText (w, 0), "ASSIGNMENT NOT FOUND");
}

TEST_F (ControlTools, InterfaceValuesFromTheSynthReachTheMorphSlotsAndTheMacros)
{
    auto& w = buildTools();
    auto& morph = Access::morphState (w);
    morph.slots[1] = { MorphSlot::SourceKind::interfaceNrpn, {}, "VOICE MIX LEVEL", 3072, false, 0, 4095, 0 };
    Access::macroTargetIds (w)[2] = "__interface:3072";

    Access::applyIncomingEffectNrpn (w, 3072, 1024, false);
    EXPECT_EQ (morph.slots[1].currentRaw, 1024);
    EXPECT_NEAR (Access::macroKnobs (w)[2].getValue(), 25.0, 0.5);
    EXPECT_TRUE (Access::getMorphSlotParameterText (w, 1).endsWith ("\n25.0"));
}

//==============================================================================
// MACROS

TEST_F (ControlTools, MacrosDriveTheirTargetsWithOneSendAndFollowThem)
{
    auto& w = buildTools();
    auto& macros = Access::macroState (w);
    auto& knobs = Access::macroKnobs (w);
    macros.macroTargetIds[0] = "lfo1.enable"; // a switch: off 0, on 2049
    macros.macroTargetIds[1] = "osc1.saw";    // three choices
    macros.macroTargetIds[2] = "__effect:3610:1:0";
    macros.macroTargetIds[3] = "filter1.frequency";

    for (const auto immediate : { true, false })
    {
        Access::sendImmediatelyToggle (w).setToggleState (immediate, juce::dontSendNotification);
        sentToHost.clear();
        knobs[0].setValue (49.0, juce::sendNotificationSync);
        EXPECT_EQ (control (w, "lfo1.enable").getCurrentRaw(), 0);
        knobs[0].setValue (50.0, juce::sendNotificationSync);
        EXPECT_EQ (control (w, "lfo1.enable").getCurrentRaw(), 2049);
        EXPECT_EQ (sentValuesOf ("lfo1.enable"), (std::vector<int> { 0, 2049 })) << "one send per turn";
        // The mirror puts a switch at 0 or 100.
        EXPECT_EQ (knobs[0].getValue(), 100.0);
        knobs[0].setValue (0.0, juce::sendNotificationSync);
    }

    knobs[1].setValue (37.0, juce::sendNotificationSync);
    EXPECT_EQ (control (w, "osc1.saw").getCurrentRaw(), 1);
    Access::refreshAllMacroMirrors (w);
    EXPECT_EQ (knobs[1].getValue(), 50.0);
    EXPECT_EQ (Access::macroInfoDisplay (w).getText(), "SAW = POS");

    // A cell of an effect that is not selected: nothing is sent or queued.
    Access::autoSaveToolsEnabled (w) = true;
    sentToHost.clear();
    knobs[2].setValue (80.0, juce::sendNotificationSync);
    EXPECT_EQ (Access::macroInfoDisplay (w).getText(), "MACRO 3: ASSIGNMENT NOT FOUND.");
    EXPECT_TRUE (sentToHost.empty());
    EXPECT_FALSE (Access::toolsAutoSave (w).pending);
    Access::updateMacroControlVisuals (w);
    EXPECT_EQ (Access::macroLabels (w)[2].getText(), "NOT FOUND");
    EXPECT_EQ (Access::macroLabels (w)[3].getText(), "F1 FREQUENCY");

    // A bound macro turned: the tool state is queued with the live document.
    knobs[3].setValue (60.0, juce::sendNotificationSync);
    EXPECT_TRUE (Access::toolsAutoSave (w).pending);
    const auto stored = Access::library (w).currentProgramSlotControlPages[0][0];
    EXPECT_EQ (stored["macros"]["controls"][3]["parameterId"].toString(), "filter1.frequency");

    // Two macros on one parameter: turning one moves the other.
    macros.macroTargetIds[4] = "filter1.frequency";
    knobs[3].setValue (20.0, juce::sendNotificationSync);
    EXPECT_EQ (knobs[4].getValue(), knobs[3].getValue());
}

TEST_F (ControlTools, MacrosDriveEffectsSettingsAndTheSelectedEffectsCells)
{
    auto& w = buildTools();
    Access::selectDigitalEffectByOrderIndex (w, 1, false, true);
    const auto cell = A6DigitalEffects::getMidiControlEffectTarget (1, 1, 0, 0.0);
    ASSERT_TRUE (cell.has_value());
    auto& macros = Access::macroState (w);
    auto& knobs = Access::macroKnobs (w);
    macros.macroTargetIds[0] = "__interface:3072"; // VOICE MIX LEVEL
    macros.macroTargetIds[1] = A6MidiControlTargets::getMidiControlEffectTargetId (1, 0, cell->nrpn);

    // Each turn sends its target once, through the target's own road.
    sentToHost.clear();
    knobs[0].setValue (25.0, juce::sendNotificationSync);
    EXPECT_EQ (SentNrpns::in (sentToHost), (std::vector<std::pair<int, int>> { { 3072, 1024 } }));
    EXPECT_EQ (Access::macroInfoDisplay (w).getText(), "VOICE MIX LEVEL = 25.0");
    sentToHost.clear();
    knobs[1].setValue (40.0, juce::sendNotificationSync);
    const auto sent = SentNrpns::in (sentToHost);
    ASSERT_EQ (sent.size(), 1u);
    EXPECT_EQ (sent.front().first, cell->nrpn);
    EXPECT_NEAR (sent.front().second, 1638, 41) << "the cell's slider keeps its own steps";
    EXPECT_TRUE (Access::macroInfoDisplay (w).getText().startsWith (cell->displayName.toUpperCase() + " = "));
    Access::updateMacroControlVisuals (w);
    EXPECT_EQ (Access::macroLabels (w)[0].getText(), "VOICE MIX LE");
    EXPECT_EQ (Access::macroLabels (w)[1].getText(),
               A6Macros::formatMacroSidebarLabelText (cell->displayName));

    // The knobs follow what the page shows.
    knobs[0].setValue (90.0, juce::dontSendNotification);
    knobs[1].setValue (90.0, juce::dontSendNotification);
    Access::refreshAllMacroMirrors (w);
    EXPECT_EQ (knobs[0].getValue(), 25.0);
    EXPECT_NEAR (knobs[1].getValue(), 40.0, 1.0);
}

// The macros are drawn again once the new slot's Program has landed: a macro
// on an effect cell of the effect shown before names nothing once the slot's
// own effect is on the page.
TEST_F (ControlTools, ASlotChangeRedrawsTheMacrosAfterItsProgramLands)
{
    auto& w = buildTools();
    auto& library = Access::library (w);
    const auto& stored = Fixtures::realStoredDump();
    const auto payload = A6Sysex::unpackProgramDumpPayload (stored.data(), (int) stored.size());
    const auto dump = A6Sysex::buildProgramDumpWithHeader (payload, 0, 0, 1);
    library.setProgramSlotRawSysEx (0, 1, juce::MemoryBlock (dump.data(), dump.size()));

    // The effect slot 1's Program brings.
    library.setSelectedProgramSlot (1);
    Access::updateSelectedProgramDisplay (w, false);
    const auto slotEffect = Access::selectedDigitalEffectIndex (w).load();
    library.setSelectedProgramSlot (0);
    Access::updateSelectedProgramDisplay (w, false);

    // A cell of another effect that the slot's effect does not have.
    std::optional<A6DigitalEffects::MidiControlEffectTarget> cell;
    int cellEffect = -1;
    for (int effect = 0; effect < A6DigitalEffects::numEffects && ! cell; ++effect)
        for (size_t row = 0; row < 6 && effect != slotEffect && ! cell; ++row)
            for (size_t column = 0; column < 6 && ! cell; ++column)
                if (const auto t = A6DigitalEffects::getMidiControlEffectTarget (effect, row, column, 0.0);
                    t.has_value()
                    && ! A6DigitalEffects::getMidiControlEffectTarget (slotEffect, row, column, 0.0).has_value())
                {
                    cell = t;
                    cellEffect = effect;
                }
    ASSERT_TRUE (cell.has_value());
    Access::selectDigitalEffectByOrderIndex (w, cellEffect, false, true);
    Access::macroTargetIds (w)[0] =
        A6MidiControlTargets::getMidiControlEffectTargetId (cell->row, cell->column, cell->nrpn);
    Access::updateMacroControlVisuals (w);
    ASSERT_EQ (Access::macroLabels (w)[0].getText(), A6Macros::formatMacroSidebarLabelText (cell->displayName));
    library.currentProgramSlotControlPages[0][1] = Access::createCurrentControlPagesStateDocument (w);

    library.setSelectedProgramSlot (1);
    Access::updateSelectedProgramDisplay (w, false);
    EXPECT_EQ (Access::selectedDigitalEffectIndex (w).load(), slotEffect);
    EXPECT_EQ (Access::macroTargetIds (w)[0],
               A6MidiControlTargets::getMidiControlEffectTargetId (cell->row, cell->column, cell->nrpn));
    EXPECT_EQ (Access::macroLabels (w)[0].getText(), "NOT FOUND");
}

TEST_F (ControlTools, AssignAndClearModesOfTheMacros)
{
    auto& w = buildTools();
    auto& macros = Access::macroState (w);
    auto& assign = Access::macroAssignModeButton (w);
    auto& clear = Access::macroClearButton (w);
    EXPECT_FALSE (clear.isEnabled());

    assign.triggerClick();
    pumpMessagesFor (20);
    EXPECT_TRUE (macros.macroAssignMode);
    EXPECT_EQ (Access::macroInfoDisplay (w).getText(), "SELECT MACRO TO ASSIGN");

    // Turning a knob in assign mode selects it and asks for a parameter.
    Access::macroKnobs (w)[5].setValue (30.0, juce::sendNotificationSync);
    EXPECT_EQ (macros.selectedMacroIndex, 5);
    EXPECT_EQ (Access::macroInfoDisplay (w).getText(), "SELECT PARAMETER");
    EXPECT_EQ (Access::selectedMidiControlTargetId (w), "__macro6");
    control (w, "filter2.frequency").commitRawValue (4095);
    EXPECT_EQ (macros.macroTargetIds[5], "filter2.frequency");
    EXPECT_EQ (Access::macroKnobs (w)[5].getValue(), 100.0);
    EXPECT_EQ (Access::macroLabels (w)[5].getText(), "F2 FREQUENCY");

    // A click on a macro's label selects it too; the next touch binds it.
    w.mouseDown (pressOn (Access::macroLabels (w)[1], juce::ModifierKeys::leftButtonModifier));
    control (w, "osc1.pwm").commitRawValue (0);
    w.mouseDown (pressOn (Access::macroKnobs (w)[2], juce::ModifierKeys::leftButtonModifier));
    control (w, "osc2.pwm").commitRawValue (0);
    EXPECT_TRUE (clear.isEnabled());

    // CLEAR with three bound macros: each click clears one; the last ends the mode.
    clear.triggerClick();
    pumpMessagesFor (20);
    EXPECT_EQ (Access::macroInfoDisplay (w).getText(), "SELECT A MACRO TO CLEAR");
    for (const auto macro : { 1, 2 })
    {
        Access::selectMacroControl (w, macro);
        EXPECT_TRUE (macros.macroClearMode);
        EXPECT_EQ (Access::macroKnobs (w)[(size_t) macro].getValue(), 0.0);
    }
    Access::selectMacroControl (w, 5);
    EXPECT_FALSE (macros.macroClearMode);
    EXPECT_FALSE (macros.anyMacroBound());
    EXPECT_FALSE (clear.isEnabled());
}

//==============================================================================
// The control-pages document and its owner slot

TEST_F (ControlTools, TheDocumentRoundTripsAndTheOwnerSlotKeepsItsTools)
{
    auto& w = buildTools();
    auto& morph = Access::morphState (w);
    morph.slots[0] = parameterSlot ("filter1.frequency", 100, 200);
    Access::macroTargetIds (w)[2] = "osc1.pwm";
    // A bound macro stands where its parameter is: that is what a document
    // brings back.
    Access::refreshAllMacroMirrors (w);
    Access::morphKnob (w).setValue (70.0, juce::dontSendNotification);
    const auto document = Access::createCurrentControlPagesStateDocument (w);
    EXPECT_TRUE (Access::getLiveControlPages (w).holdsAnyAssignment);

    // Slot 1 has nothing stored: moving there resets the tools.
    auto& library = Access::library (w);
    library.setSelectedProgramSlot (1);
    Access::moveControlPagesToSelectedSlot (w);
    EXPECT_EQ (Access::morphKnob (w).getValue(), 50.0);
    EXPECT_FALSE (morph.slots[0].isAssigned());
    EXPECT_TRUE (Access::macroTargetIds (w)[2].isEmpty());
    EXPECT_FALSE (Access::getLiveControlPages (w).holdsAnyAssignment);

    // Back to slot 0: its captured state comes back.
    library.setSelectedProgramSlot (0);
    Access::moveControlPagesToSelectedSlot (w);
    EXPECT_EQ (Access::morphKnob (w).getValue(), 70.0);
    EXPECT_TRUE (morph.slots[0].isParameterSlotOf ("filter1.frequency"));
    EXPECT_EQ (Access::macroTargetIds (w)[2], "osc1.pwm");
    EXPECT_EQ (juce::JSON::toString (Access::createCurrentControlPagesStateDocument (w)),
               juce::JSON::toString (document));

    // Applying a document raises the flag that keeps it from being queued.
    Access::autoSaveToolsEnabled (w) = true;
    auto* only = new juce::DynamicObject();
    only->setProperty ("macros", juce::JSON::parse (R"({"controls": [{"index": 7, "parameterId": "osc2.pwm"}]})"));
    EXPECT_TRUE (Access::applyControlPagesStateDocument (w, juce::var (only)));
    EXPECT_FALSE (Access::applyingControlPagesState (w));
    EXPECT_FALSE (Access::toolsAutoSave (w).pending);
    EXPECT_EQ (Access::macroTargetIds (w)[7], "osc2.pwm");
    EXPECT_TRUE (morph.slots[0].isAssigned()) << "a document with only macros leaves the morph alone";
}

TEST_F (ControlTools, AToolChangeJustBeforeASelectionChangeLandsInTheOldSlot)
{
    const auto oldFile = folders.root.getChildFile ("Old.a6p");
    const juce::String sysex ("8AAADh0AAQIDBAUGBwgJCgsMDQ4P9w==");
    const auto previous = R"({"schema":"a6.program.v1","name":"Old","sysexBase64":")" + sysex + R"("})";
    ASSERT_TRUE (oldFile.replaceWithText (previous));
    auto& w = buildTools();
    Access::autoSaveToolsEnabled (w) = true;
    auto& library = Access::library (w);
    library.currentLibrarianSourceFiles[0][0] = oldFile.getFullPathName();
    Access::macroTargetIds (w)[0] = "filter1.frequency";

    // The selection has moved, the display not yet: the turn is slot 0's.
    library.setSelectedProgramSlot (4);
    Access::macroKnobs (w)[0].setValue (75.0, juce::sendNotificationSync);
    EXPECT_TRUE (library.currentProgramSlotControlPages[0][4].isVoid());
    Access::moveControlPagesToSelectedSlot (w);

    const auto written = juce::JSON::parse (oldFile.loadFileAsString());
    EXPECT_EQ (written["controlPages"]["macros"]["controls"][0]["parameterId"].toString(), "filter1.frequency");
    EXPECT_EQ (written["name"].toString(), library.currentProgramNames[0][0]);
    EXPECT_TRUE (oldFile.loadFileAsString().contains ("\"sysexBase64\": \"" + sysex + "\""));
    EXPECT_EQ (oldFile.getSiblingFile ("Old.a6p.bak").loadFileAsString(), previous);
    EXPECT_TRUE (library.currentProgramSlotControlPages[0][4].isVoid());
    EXPECT_TRUE (Access::macroTargetIds (w)[0].isEmpty()) << "slot 4 has no tools of its own";
}

TEST_F (ControlTools, AFileAutoSaveSkipsIsShownOnceInAnAlert)
{
    const auto foreign = folders.root.getChildFile ("Foreign.a6p");
    const juce::String text (R"({"schema":"another.editor.v2","name":"Theirs"})");
    ASSERT_TRUE (foreign.replaceWithText (text));
    auto& w = buildTools();
    Access::hideMonitorTool (w);
    Access::autoSaveToolsEnabled (w) = true;
    Access::library (w).currentLibrarianSourceFiles[0][0] = foreign.getFullPathName();

    for (int change = 0; change < 2; ++change)
    {
        Access::queueCurrentProgramToolsAutoSave (w, "morph knob changed");
        clock.advanceBy (750);
        w.timerCallback();
        if (change == 0)
        {
            ASSERT_NE (openAlert (w), nullptr);
            EXPECT_TRUE (openAlert (w)->getMessage().contains ("Auto Save Tools skipped invalid Program file: "));
            openAlert (w)->deliverResult (0);
            pumpMessagesUntil ([&] { return openAlert (w) == nullptr; });
        }
    }
    EXPECT_EQ (openAlert (w), nullptr) << "the same file is not alerted twice";
    EXPECT_EQ (foreign.loadFileAsString(), text);
}


TEST_F (ControlTools, AutoSaveRewritesOnlyTheToolKeysOfASavedProgramFile)
{
    auto& w = buildTools();
    auto& library = Access::library (w);
    juce::MemoryBlock dump;
    ASSERT_TRUE (juce::File (ORVANE_FIXTURES_DIR).getChildFile ("a6-program-user-000-edit-buffer.syx").loadFileAsData (dump));
    ASSERT_TRUE (library.setProgramSlotRawSysEx (0, 0, dump));
    const auto file = folders.root.getChildFile ("Saved Lead.a6p");
    ASSERT_TRUE (Access::saveLibrarianDocumentToFile (w, file, Access::createCurrentLibrarianSlotDocument (w, false),
                                                      "Program"));
    const auto saved = file.loadFileAsString();
    // As a load of the file leaves it: the slot's source.
    library.currentLibrarianSourceFiles[0][0] = file.getFullPathName();

    // AUTO SAVE TOOLS on, a macro bound and turned, a second of quiet.
    Access::autoSaveToolsEnabled (w) = true;
    Access::macroTargetIds (w)[0] = "filter1.frequency";
    Access::macroKnobs (w)[0].setValue (30.0, juce::sendNotificationSync);
    for (int tick = 0; tick < 31; ++tick)
    {
        clock.advanceBy (33.0);
        w.timerCallback();
    }

    const auto before = juce::JSON::parse (saved);
    const auto after = juce::JSON::parse (file.loadFileAsString());
    ASSERT_TRUE (before.isObject() && after.isObject());
    const juce::StringArray toolKeys { "name", "normalizedName", "bank", "bankNumber", "program",
                                       "notes", "tags",  "controlPages" };
    for (const auto& property : before.getDynamicObject()->getProperties())
    {
        if (! toolKeys.contains (property.name.toString()))
        {
            EXPECT_EQ (juce::JSON::toString (property.value), juce::JSON::toString (after[property.name]))
                << property.name.toString();
        }
    }
    EXPECT_EQ (after["controlPages"]["macros"]["controls"][0]["parameterId"].toString(), "filter1.frequency");
    const auto sysexOf = [] (const juce::String& text)
    { return text.fromFirstOccurrenceOf ("\"sysexBase64\"", false, false).upToFirstOccurrenceOf (",", false, false); };
    ASSERT_TRUE (sysexOf (saved).isNotEmpty());
    EXPECT_EQ (sysexOf (file.loadFileAsString()), sysexOf (saved));
    EXPECT_EQ (file.getSiblingFile ("Saved Lead.a6p.bak").loadFileAsString(), saved);
}

TEST_F (ControlTools, SidebarAvailabilityFallsBackAsATable)
{
    auto& w = buildTools();
    auto& top = Access::sidebarTopToolBox (w);
    auto& bottom = Access::sidebarBottomToolBox (w);
    struct Case
    {
        bool diagnostic;
        int page;
        int top, bottom;
        int expectedTop, expectedBottom;
    };
    const Case cases[] = {
        { false, 3, 8, 9, 1, 3 },   // layout tools outside diagnostic mode
        { false, 3, 0, 1, 2, 1 },   // only the top is invalid and would match
        { false, 3, 0, 0, 1, 3 },   // both invalid
        { false, 3, 4, 0, 4, 3 },   // the bottom falls back to MORPH KNOB
        { false, 3, 3, 0, 3, 2 },   // ... unless the top shows it
        { true, 6, 8, 11, 8, 11 },  // DIGITAL FX CONFIG beside LAYOUT EDIT on the effects page
        { true, 3, 8, 11, 8, 3 },   // ... and not on another page
        { false, 3, 5, 5, 5, 5 },   // two valid, equal tools stay
    };
    for (const auto& c : cases)
    {
        Access::diagnosticMode (w) = c.diagnostic;
        Access::currentPage (w) = c.page;
        for (auto [box, id] : { std::pair { &top, c.top }, std::pair { &bottom, c.bottom } })
        {
            box->clear (juce::dontSendNotification);
            if (id > 0)
                box->addItem ("tool", id);
            box->setSelectedId (id, juce::dontSendNotification);
        }
        Access::updateSidebarToolAvailability (w);
        EXPECT_EQ (top.getSelectedId(), c.expectedTop) << c.top << "/" << c.bottom;
        EXPECT_EQ (bottom.getSelectedId(), c.expectedBottom) << c.top << "/" << c.bottom;
    }
}


TEST_F (ControlTools, ASelectionChangeAndAProgramFileLoadMoveTheToolsWithTheirSlot)
{
    auto& w = buildTools();
    auto& library = Access::library (w);
    Access::macroTargetIds (w)[4] = "osc2.pwm";
    Access::morphKnob (w).setValue (20.0, juce::dontSendNotification);

    // A mix bank: the slot there has no tools, and the notes show MIX.
    library.selectedBankIndex = 3;
    library.setSelectedProgramSlot (9);
    Access::updateSelectedProgramDisplay (w, false);
    EXPECT_TRUE (Access::macroTargetIds (w)[4].isEmpty());
    EXPECT_EQ (Access::morphKnob (w).getValue(), 50.0);
    EXPECT_EQ (Access::notesScope (w), 1);
    EXPECT_TRUE (Access::notesScopeButtons (w)[1].getToggleState());

    library.selectedBankIndex = 0;
    library.setSelectedProgramSlot (0);
    Access::updateSelectedProgramDisplay (w, false);
    EXPECT_EQ (Access::macroTargetIds (w)[4], "osc2.pwm");
    EXPECT_EQ (Access::morphKnob (w).getValue(), 20.0);
    EXPECT_EQ (Access::notesScope (w), 0);

    // A Program file with control pages: they go onto the tools and become
    // the slot's; the tools on screen before stay with the slot they had.
    const auto file = folders.root.getChildFile ("With Tools.a6p");
    ASSERT_TRUE (file.replaceWithText (
        R"({"schema":"a6.program.v1","type":"program","name":"With Tools","controlPages":{"version":1,)"
        R"("macros":{"controls":[{"index":0,"parameterId":"filter2.frequency","value":10}]}}})"));
    library.setSelectedProgramSlot (2);
    Access::loadLibrarianSlotFile (w, file, false, juce::String ("Program"));
    EXPECT_EQ (Access::macroTargetIds (w)[0], "filter2.frequency");
    EXPECT_TRUE (Access::macroTargetIds (w)[4].isEmpty()) << "the document's macros replace them all";
    EXPECT_EQ (library.liveSlotProgram, 2);
    EXPECT_EQ (library.currentProgramSlotControlPages[0][0]["macros"]["controls"][4]["parameterId"].toString(),
               "osc2.pwm");
    EXPECT_EQ (library.currentProgramSlotControlPages[0][2]["macros"]["controls"][0]["parameterId"].toString(),
               "filter2.frequency");
}

// A Program file the window loaded, then replaced by another program (a sync
// tool bringing a laptop's edit): the auto-save keeps that version beside the
// file and the log says so before the update replaces it.
TEST_F (ControlTools, AutoSaveKeepsAProgramFileAnotherProgramReplacedSinceItWasLoaded)
{
    auto& w = buildTools();
    const auto file = folders.root.getChildFile ("Lead.a6p");
    ASSERT_TRUE (file.replaceWithText (R"({"schema":"a6.program.v1","type":"program","name":"Lead"})"));
    Access::loadLibrarianSlotFile (w, file, false, juce::String ("Program"));
    const juce::String theirs (R"({"schema":"a6.program.v1","type":"program","name":"Lead","notes":"laptop"})");
    ASSERT_TRUE (file.replaceWithText (theirs));

    Access::autoSaveToolsEnabled (w) = true;
    Access::queueCurrentProgramToolsAutoSave (w, "morph knob changed");
    clock.advanceBy (750);
    w.timerCallback();

    const auto kept = folders.root.findChildFiles (juce::File::findFiles, false, "Lead.a6p.other-version-*");
    ASSERT_EQ (kept.size(), 1);
    EXPECT_EQ (kept[0].loadFileAsString(), theirs);
    EXPECT_TRUE (log (w).contains ("The file " + file.getFullPathName() + " was changed by another program")
                 && log (w).contains (kept[0].getFullPathName()))
        << log (w);
    EXPECT_TRUE (juce::JSON::parse (file.loadFileAsString())["controlPages"].isObject());
}

//==============================================================================
// NOTES

TEST_F (ControlTools, NotesScopesFollowTheBankAndKeepTypedText)
{
    auto& w = buildTools();
    auto& buttons = Access::notesScopeButtons (w);
    auto& library = Access::library (w);
    auto& editor = Access::notesEditor (w);

    // MIX is refused while a program bank is selected.
    Access::handleNotesScopeClicked (w, 1);
    EXPECT_EQ (Access::notesScope (w), 0);
    EXPECT_TRUE (buttons[0].getToggleState());
    EXPECT_FALSE (buttons[1].getToggleState());
    EXPECT_FALSE (buttons[1].isEnabled());
    EXPECT_NEAR (buttons[1].getAlpha(), 0.45f, 0.005f);

    // Typed text goes to the scope it was typed in when the scope changes.
    editor.setText ("program text", false);
    editor.onTextChange();
    Access::handleNotesScopeClicked (w, 2);
    EXPECT_EQ (library.currentProgramNotes[0][0], "program text");
    EXPECT_TRUE (editor.getText().isEmpty());
    library.currentBankNotes[0] = "bank text";
    Access::handleNotesScopeClicked (w, 2);
    EXPECT_EQ (editor.getText(), "bank text");

    // A mix bank turns PROGRAM into MIX.
    Access::notesScope (w) = 0;
    library.selectedBankIndex = 3;
    Access::updateNotesScopeButtons (w);
    EXPECT_EQ (Access::notesScope (w), 1);
    EXPECT_TRUE (buttons[1].isEnabled());
    EXPECT_FALSE (buttons[0].isEnabled());

    // Typing every 500 ms keeps the notes from being stored.
    Access::notesScope (w) = 3;
    for (int i = 0; i < 6; ++i)
    {
        editor.setText ("typing " + juce::String (i), false);
        editor.onTextChange();
        clock.advanceBy (500);
        w.timerCallback();
        EXPECT_TRUE (Access::notesPending (w));
    }
    clock.advanceBy (250);
    w.timerCallback();
    EXPECT_EQ (library.currentEnvironmentNotes, "typing 5");
}

// A note of one long word (a file from someone else can hold one): the NOTES
// editor's wrap split such a word a line at a time, laying out all of the
// rest of it for each line, so the window took seconds to show 8,000
// characters and minutes for 250,000. Showing it takes work in proportion to
// its length, up to the longest note the box shows.
TEST_F (ControlTools, ALongNoteWithoutSpacesShowsInWorkOfItsLength)
{
    auto& w = buildTools();
    auto& editor = Access::notesEditor (w);
    auto& top = Access::sidebarTopToolBox (w);
    auto* counting = new CountingTypeface (editor.getFont().getTypefacePtr());
    const juce::Typeface::Ptr typeface (counting);
    editor.applyFontToAllText (juce::Font (typeface).withHeight (editor.getFont().getHeight()), true);

    const auto workToShow = [&] (int length)
    {
        chooseTool (top, A6EditClipboard::macrosTool);
        Access::library (w).currentProgramNotes[0][0] = wordOfLength (length);
        counting->counted = 0;
        chooseTool (top, A6EditClipboard::notesTool);
        EXPECT_EQ (editor.getFont().getTypefacePtr(), typeface);
        EXPECT_TRUE (editor.isVisible());
        EXPECT_GT (editor.getWidth(), 100);
        // Painted as the window paints it, scrolled to its end as well.
        editor.createComponentSnapshot (editor.getLocalBounds());
        editor.moveCaretToEnd();
        editor.createComponentSnapshot (editor.getLocalBounds());
        EXPECT_TRUE (editor.getText() == wordOfLength (length));
        EXPECT_GT (editor.getTextHeight(), length / 100 * (int) editor.getFont().getHeight()) << "wrapped over lines";
        return counting->counted;
    };
    const auto shorter = workToShow (A6DocumentTexts::maxNoteCharacters / 4),
               longer = workToShow (A6DocumentTexts::maxNoteCharacters);
    EXPECT_GT (shorter, A6DocumentTexts::maxNoteCharacters / 4);
    EXPECT_LT (longer, 6 * shorter) << "four times the characters take four times the work, not sixteen";
}

// A note longer than the box takes (another program's, an earlier build's):
// the box shows its first part and says so, the stored note stays whole
// until the box is edited, and an edit keeps what the box shows.
TEST_F (ControlTools, ANoteLongerThanTheBoxTakesShowsCutAndStaysWholeUntilEdited)
{
    auto& w = buildTools();
    auto& editor = Access::notesEditor (w);
    auto& library = Access::library (w);
    const auto bound = A6DocumentTexts::maxNoteCharacters;
    const auto note = wordOfLength (70000);
    library.currentProgramNotes[0][0] = note;
    chooseTool (Access::sidebarTopToolBox (w), A6EditClipboard::notesTool);
    EXPECT_TRUE (editor.getText() == note.substring (0, bound));
    const auto notice = "The note of USER 000 holds 70000 characters, more than the " + juce::String (bound)
                        + " a note holds in Orvane";
    EXPECT_TRUE (editor.getTooltip().startsWith (notice)) << editor.getTooltip();
    EXPECT_EQ (log (w).indexOf (notice), log (w).lastIndexOf (notice)) << "said once";
    EXPECT_TRUE (log (w).contains (notice)) << log (w);

    // Shown again, and saved, it stays whole.
    Access::handleNotesScopeClicked (w, 2);
    EXPECT_TRUE (editor.getTooltip().isEmpty());
    Access::handleNotesScopeClicked (w, 0);
    EXPECT_TRUE (library.currentProgramNotes[0][0] == note);
    EXPECT_FALSE (Access::notesPending (w));

    // An edit stores what the box holds.
    editor.setHighlightedRegion ({ bound - 10, bound });
    editor.insertTextAtCaret ("!");
    const auto edited = note.substring (0, bound - 10) + "!";
    EXPECT_TRUE (editor.getText() == edited);
    EXPECT_TRUE (pumpMessagesUntil ([&w] { return Access::notesPending (w); }));
    clock.advanceBy (1000);
    w.timerCallback();
    EXPECT_FALSE (Access::notesPending (w));
    EXPECT_TRUE (library.currentProgramNotes[0][0] == edited);
}

// Typed or pasted, a note holds no more than every document keeps of it.
TEST_F (ControlTools, TheNotesBoxAndAPasteHoldANoteToItsBound)
{
    auto& w = buildTools();
    auto& editor = Access::notesEditor (w);
    auto& library = Access::library (w);
    const auto bound = A6DocumentTexts::maxNoteCharacters;
    chooseTool (Access::sidebarTopToolBox (w), A6EditClipboard::notesTool);

    editor.insertTextAtCaret (wordOfLength (bound + 1000));
    EXPECT_EQ (editor.getTotalNumChars(), bound);
    editor.insertTextAtCaret ("more");
    EXPECT_TRUE (editor.getText() == wordOfLength (bound));
    EXPECT_TRUE (pumpMessagesUntil ([&w] { return Access::notesPending (w); }));
    clock.advanceBy (1000);
    w.timerCallback();
    EXPECT_TRUE (library.currentProgramNotes[0][0] == wordOfLength (bound));

    // Text that is no JSON object pastes as the note itself.
    clipboard.text = wordOfLength (bound + 2000);
    Access::lastClickedSidebarTool (w) = A6EditClipboard::notesTool;
    Access::pasteFromKeyboard (w);
    EXPECT_TRUE (library.currentProgramNotes[0][0] == wordOfLength (bound));
    EXPECT_TRUE (log (w).contains ("The pasted notes hold " + juce::String (bound + 2000)
                                   + " characters, more than the " + juce::String (bound) + " a note holds"))
        << log (w);
    EXPECT_TRUE (log (w).contains ("Pasted Notes settings.\n"));
}

//==============================================================================
// Copy and paste, the dropdowns and the credits popup

TEST_F (ControlTools, ToolSettingsAreCopiedAndPastedPerTool)
{
    auto& w = buildTools();
    auto& top = Access::sidebarTopToolBox (w);
    chooseTool (top, A6EditClipboard::macrosTool);
    Access::macroTargetIds (w)[1] = "osc1.pwm";
    Access::copyFromKeyboard (w);
    EXPECT_TRUE (log (w).contains ("Copied Macro settings.\n"));
    EXPECT_TRUE (A6EditClipboard::documentMatchesTool (A6EditClipboard::parseDocument (clipboard.text),
                                                       A6EditClipboard::macrosTool));

    // Clearing the macro, then pasting, brings it back.
    Access::macroTargetIds (w)[1].clear();
    Access::pasteFromKeyboard (w);
    EXPECT_EQ (Access::macroTargetIds (w)[1], "osc1.pwm");
    EXPECT_TRUE (log (w).contains ("Pasted Macro settings.\n"));

    // Macro settings do not paste onto the morph knob.
    chooseTool (top, A6EditClipboard::morphKnobTool);
    Access::lastClickedSidebarTool (w) = A6EditClipboard::morphKnobTool;
    Access::pasteFromKeyboard (w);
    EXPECT_TRUE (log (w).contains (
        "Paste Morph Knob settings blocked. The clipboard does not contain matching settings.\n"));

    // Morph settings round-trip, knob position included.
    Access::morphState (w).slots[3] = parameterSlot ("osc2.pwm", 0, 9);
    Access::morphKnob (w).setValue (12.0, juce::dontSendNotification);
    Access::copyFromKeyboard (w);
    Access::morphState (w).slots[3] = {};
    Access::morphKnob (w).setValue (90.0, juce::dontSendNotification);
    Access::pasteFromKeyboard (w);
    EXPECT_TRUE (Access::morphState (w).slots[3].isParameterSlotOf ("osc2.pwm"));
    EXPECT_EQ (Access::morphKnob (w).getValue(), 12.0);

    // NOTES: plain text pastes into the scope shown; a document of another
    // tool is refused.
    chooseTool (top, A6EditClipboard::notesTool);
    Access::lastClickedSidebarTool (w) = 0;
    Access::notesScope (w) = 2;
    clipboard.text = "a plain note";
    Access::pasteFromKeyboard (w);
    EXPECT_EQ (Access::library (w).currentBankNotes[0], "a plain note");
    EXPECT_EQ (Access::notesEditor (w).getText(), "a plain note");
    Access::copyFromKeyboard (w);
    EXPECT_TRUE (clipboard.text.contains (R"("scope": "bank")"));
    clipboard.text = A6EditClipboard::createToolDocument (A6EditClipboard::macrosTool, juce::var(), 0, {});
    Access::pasteFromKeyboard (w);
    EXPECT_TRUE (log (w).contains ("Paste Notes settings blocked."));
    EXPECT_EQ (Access::library (w).currentBankNotes[0], "a plain note");
}

TEST_F (ControlTools, AToolChosenInADropdownShowsAtOnceAndMonitorSwitchesLogging)
{
    auto& w = build();
    auto& top = Access::sidebarTopToolBox (w);
    auto& bottom = Access::sidebarBottomToolBox (w);
    ASSERT_EQ (bottom.getSelectedId(), 2) << "MONITOR starts below";

    chooseTool (top, A6EditClipboard::morphKnobTool);
    EXPECT_TRUE (Access::morphKnob (w).isVisible());
    EXPECT_GT (Access::morphKnob (w).getWidth(), 0);
    EXPECT_EQ (Access::morphSlotButtons (w)[3].getWidth(), 0) << "the fourth button stays hidden";
    EXPECT_FALSE (bottom.isItemEnabled (A6EditClipboard::morphKnobTool));

    chooseTool (top, A6EditClipboard::notesTool);
    EXPECT_FALSE (Access::morphKnob (w).isVisible());
    EXPECT_TRUE (Access::notesEditor (w).isVisible());
    EXPECT_EQ (Access::notesScopeButtons (w)[0].getHeight(), 28);

    chooseTool (top, A6EditClipboard::macrosTool);
    EXPECT_TRUE (Access::macroKnobs (w)[7].isVisible());
    EXPECT_TRUE (Access::macroInfoDisplay (w).isVisible());

    chooseTool (top, A6EditClipboard::midiControlTool);
    EXPECT_TRUE (Access::midiControlLearnButton (w).isVisible());
    EXPECT_TRUE (Access::midiControlBoxes (w)[0].isVisible());
    EXPECT_FALSE (Access::midiControlBoxes (w)[3].isVisible()) << "no LSB chooser for a 7-bit CC";

    // MONITOR left: logging stops and queued lines are dropped; chosen
    // again above, logging starts.
    EXPECT_TRUE (Access::logEnabled (w).load());
    Access::midiLink (w).monitorLines.queueMonitorLine ("queued line");
    chooseTool (bottom, A6EditClipboard::macrosTool);
    EXPECT_FALSE (Access::logEnabled (w).load());
    EXPECT_TRUE (Access::midiLink (w).monitorLines.takeJoinedLines().isEmpty());
    chooseTool (top, 2);
    EXPECT_TRUE (Access::logEnabled (w).load());
}
