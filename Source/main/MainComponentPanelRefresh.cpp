/*
 * Copies the held parameter values into the display state and widgets of the oscillator, LFO,
 * envelope and filter sections. Controls are looked up by id at each refresh; depending on the
 * section, a missing one ends the refresh before anything moves or is replaced by a fallback. In
 * the oscillator panels text shows the value held, while knobs and faders take the position the
 * user's steps left, so the two may differ. Envelope and LFO settings are stored for several tabs,
 * but widgets are loaded for the tab shown. Mod LEDs take a separate path, from routing flags by
 * tab name.
 */
#include "main/MainComponent.h"

#include "data/params/A6LfoValues.h"
#include "data/params/A6ModRouting.h"
#include "data/params/A6PanelValueRules.h"
#include "data/params/A6ParameterDetails.h"
#include "data/params/A6PitchEstimate.h"

#include <algorithm>

// The synth-page panels keep display copies of the stored values; these
// refreshes rewrite them from the parameter controls. Each raises the panel's
// own updating flag, moves widgets without notification, and so neither sends
// nor fires a callback. The MOD LEDs follow the mod overlay's stored routing.

namespace PanelRules = A6PanelValueRules;

namespace
{
// Needs the exact on value of the parameter: a raw value that lies between off and on counts as
// off.
bool isSwitchedOn (const ParameterControl& control)
{
    return control.getCurrentRaw() == control.info.onRaw;
}

// Where a panel's knob or fader in display units stands for the value held:
// where the user's steps left it while they count from that value, so the
// same steps back give it again. The panel's text reads the value itself.
double panelPositionOf (const ParameterControl& control, double lowest, double highest)
{
    // Keeps the position inside the range the caller gives for the widget: 104.5 with limits of
    // -100 and 100 gives 100.
    return std::clamp (control.getPanelDisplayPosition(), lowest, highest);
}

// A rate box written from the raw value its control holds: the value
// model's rate for that raw, rounded once to the box's decimals. The knob's
// own positions follow another curve, and a box written from the position
// the rate lands on rounds twice (77.67 Hz where the raw reads 77.66).
void showHeldRateInBox (LfoControlGroup& group, double hz)
{
    // With two decimals 77.656 reads 77.66; with none, 12.6 reads 13. The suffix is added after
    // the rounding.
    const auto text = group.decimals > 0 ? juce::String (hz, group.decimals) : juce::String (juce::roundToInt (hz));
    group.valueBox.setText (text + group.suffix, juce::dontSendNotification);
}
// What a panel refresh reads of the parameter controls by id: an empty or
// unknown id (a section without that parameter) gives the fallback. A knob's
// position is where the user's steps from the value held left it.
class HeldControls
{
public:
    // Built anew by each refresh around a lambda that captures the window, so it must not outlive
    // that window. It caches no control and no value: each read looks the id up again.
    explicit HeldControls (std::function<ParameterControl*(const juce::String&)> findByIdToUse)
        : findById (std::move (findByIdToUse))
    {
    }

    ParameterControl* find (const juce::String& id) const { return id.isEmpty() ? nullptr : findById (id); }

    int raw (const juce::String& id, int fallback) const
    {
        const auto* control = find (id);
        return control != nullptr ? control->getCurrentRaw() : fallback;
    }

    double display (const juce::String& id, double fallback) const
    {
        const auto* control = find (id);
        return control != nullptr ? control->rawToDisplay (control->getCurrentRaw()) : fallback;
    }

    // Can differ from display for the same id while steps are being counted, so this suits knobs
    // and display suits text. No range is applied here.
    double position (const juce::String& id, double fallback) const
    {
        const auto* control = find (id);
        return control != nullptr ? control->getPanelDisplayPosition() : fallback;
    }

private:
    std::function<ParameterControl*(const juce::String&)> findById;
};
} // namespace

//==============================================================================
void MainComponent::updateOscillatorPanels()
{
    // Fills both oscillators whichever of the two oscillator pages is open. A helper that lacks a
    // control returns on its own, and the ones after it still run.
    updatePitchReadoutsAndEffectiveRanges();
    updateOscTuningPanel (1, osc1TuningPanel);
    updateOscTuningPanel (2, osc2TuningPanel);
    updateOscWavePanel (1, osc1WavesPanel);
    updateOscWavePanel (2, osc2WavesPanel);
    updateOscEnvPitchPanel (1, osc1EnvPitchPanel);
    updateOscEnvPitchPanel (2, osc2EnvPitchPanel);
    updateOsc2ToOsc1FmPanel();
    updateOscModulationPanel();
}

void MainComponent::updatePitchReadoutsAndEffectiveRanges()
{
    // Gives no estimate if one of the three controls is missing, so a readout is never worked out
    // from part of a tuning.
    const auto estimateFor = [this] (const char* prefix) -> std::optional<A6PitchEstimate>
    {
        const juce::String p (prefix);
        auto* semitone = findControlById (p + "semitone");
        auto* cents = findControlById (p + "cents");
        auto* fine = findControlById (p + "fine");
        if (semitone == nullptr || cents == nullptr || fine == nullptr)
            return std::nullopt;
        // Each control is read twice: in display units for the estimate itself, and as a raw value
        // for the predicted A4, which is computed from the raws.
        return makeA6PitchEstimate (
            semitone->rawToDisplay (semitone->getCurrentRaw()), cents->rawToDisplay (cents->getCurrentRaw()),
            fine->rawToDisplay (fine->getCurrentRaw()),
            predictA6A4EqualsFromRaw (semitone->getCurrentRaw(), cents->getCurrentRaw(), fine->getCurrentRaw()));
    };
    const auto first = estimateFor ("osc1.");
    const auto second = estimateFor ("osc2.");
    // Both readouts change or neither does, so they can't show tunings from two different
    // refreshes.
    if (! first.has_value() || ! second.has_value())
        return;
    osc1PitchReadout.setText (formatPitchEstimate ("OSC 1", *first), juce::dontSendNotification);
    osc1PitchReadout.setTooltip (formatPitchEstimateTooltip ("OSC 1", *first));
    osc2PitchReadout.setText (formatPitchEstimate ("OSC 2", *second), juce::dontSendNotification);
    osc2PitchReadout.setTooltip (formatPitchEstimateTooltip ("OSC 2", *second));
}

void MainComponent::updateOscTuningPanel (int page, Osc1TuningPanel& panel)
{
    // page is the oscillator's number, 1 or 2, and has to match the panel passed with it; nothing
    // here checks that pair.
    const auto prefix = PanelRules::oscillatorIdPrefix (page);
    auto* semitone = findControlById (prefix + "semitone");
    auto* cents = findControlById (prefix + "cents");
    auto* fine = findControlById (prefix + "fine");
    if (semitone == nullptr || cents == nullptr || fine == nullptr)
        return;

    // Raised after the null test, so an early return leaves the flag untouched. It stays up to the
    // end of the function and so covers updateA4Readout too.
    const PanelUpdatingScope updating (panel.updatingFromCode);
    panel.semitoneValue = std::clamp (semitone->rawToDisplay (semitone->getCurrentRaw()), -60.0, 60.0);
    panel.centsValue = std::clamp (cents->rawToDisplay (cents->getCurrentRaw()), -100.0, 100.0);
    panel.fineValue = std::clamp (fine->rawToDisplay (fine->getCurrentRaw()), -100.0, 100.0);
    // The raw copies are clamped to the 12-bit range, 0 to 4095, apart from the display values
    // above, which have limits in their own units.
    panel.semitoneRaw = std::clamp (semitone->getCurrentRaw(), 0, 4095);
    panel.centsRaw = std::clamp (cents->getCurrentRaw(), 0, 4095);
    panel.fineRaw = std::clamp (fine->getCurrentRaw(), 0, 4095);

    using Row = std::tuple<juce::Slider*, juce::Slider*, juce::Label*, double, double>;
    // Each row carries two numbers on purpose: the value held goes to the text, the position to
    // knob and fader. With 5 held and a position of 5.5, the box reads 5 while both widgets stand
    // at 5.5.
    for (auto [knob, slider, box, value, position] :
         { Row { &panel.semitoneKnob, &panel.semitoneSlider, &panel.semitoneValueBox, panel.semitoneValue,
                 panelPositionOf (*semitone, -60.0, 60.0) },
           Row { &panel.centsKnob, &panel.centsSlider, &panel.centsValueBox, panel.centsValue,
                 panelPositionOf (*cents, -100.0, 100.0) },
           Row { &panel.fineKnob, &panel.fineSlider, &panel.fineValueBox, panel.fineValue,
                 panelPositionOf (*fine, -100.0, 100.0) } })
    {
        knob->setValue (position, juce::dontSendNotification);
        slider->setValue (position, juce::dontSendNotification);
        box->setText (juce::String (value), juce::dontSendNotification);
    }
    // Comes after the value and raw copies are written, so that whatever it reads from the panel
    // is already new.
    panel.updateA4Readout();
}

void MainComponent::updateOscWavePanel (int page, Osc1WavesPanel& panel)
{
    const auto prefix = PanelRules::oscillatorIdPrefix (page);
    auto* square = findControlById (prefix + "square");
    auto* pwm = findControlById (prefix + "pwm");
    auto* level = findControlById (prefix + "env1level");
    auto* saw = findControlById (prefix + "saw");
    auto* triangle = findControlById (prefix + "triangle");
    auto* sine = findControlById (prefix + "sine");
    // All six controls are needed. If one is missing the panel keeps its former state as a whole
    // instead of mixing old and new waves.
    if (square == nullptr || pwm == nullptr || level == nullptr || saw == nullptr || triangle == nullptr
        || sine == nullptr)
        return;

    const auto squareOn = isSwitchedOn (*square);
    // These two values shape the square wave display, so their labels on the parameter controls
    // are enabled just while the square is on. This touches the controls and not the panel, which
    // is why it can run before the flag is raised.
    for (auto* control : { pwm, level })
    {
        control->valueLabel.setEnabled (squareOn);
        if (control->filterPageStyle)
            setA6ValueBoxLabelColours (control->valueLabel, squareOn, palette);
    }

    const PanelUpdatingScope updating (panel.updatingFromCode);
    panel.squareOn = squareOn;
    // Saw has three states, 0 to 2, where the other waves are on or off. The clamp maps a raw of 5
    // to 2.
    panel.sawState = std::clamp (saw->getCurrentRaw(), 0, 2);
    panel.triangleOn = isSwitchedOn (*triangle);
    panel.sineOn = isSwitchedOn (*sine);
    panel.widthValue = std::clamp (pwm->rawToDisplay (pwm->getCurrentRaw()), 0.0, 100.0);
    panel.levelValue = std::clamp (level->rawToDisplay (level->getCurrentRaw()), 0.0, 100.0);
    panel.widthKnob.setValue (panelPositionOf (*pwm, 0.0, 100.0), juce::dontSendNotification);
    panel.levelKnob.setValue (panelPositionOf (*level, 0.0, 100.0), juce::dontSendNotification);
    panel.squareWaveDisplay.setWaveActive (squareOn);
    // The picture is drawn from the values held, like the text boxes, and not from the knob
    // positions set just above.
    panel.squareWaveDisplay.setWaveShape (panel.widthValue, panel.levelValue);
    panel.updateLeds();
    panel.widthValueBox.setText (juce::String (panel.widthValue, 2), juce::dontSendNotification);
    panel.levelValueBox.setText (juce::String (panel.levelValue, 2), juce::dontSendNotification);
    // With the square off the boxes keep their numbers and change colour alone, so the settings
    // can still be read.
    setA6ValueBoxLabelColours (panel.widthValueBox, squareOn, palette);
    setA6ValueBoxLabelColours (panel.levelValueBox, squareOn, palette);
}

void MainComponent::updateOscEnvPitchPanel (int page, OscEnvPitchPanel& panel)
{
    // The ids are built in two steps, the oscillator's prefix and then "env1pitch.", so both
    // oscillators share this function.
    const auto prefix = PanelRules::oscillatorIdPrefix (page) + "env1pitch.";
    auto* enable = findControlById (prefix + "enable");
    auto* amount = findControlById (prefix + "amount");
    auto* offset = findControlById (prefix + "offset");
    if (enable == nullptr || amount == nullptr || offset == nullptr)
        return;

    const PanelUpdatingScope updating (panel.updatingFromCode);
    panel.envPitchEnabled = isSwitchedOn (*enable);
    // The panel's level is the parameter whose id ends in "amount"; there is no "level" id in this
    // group.
    panel.levelValue = std::clamp (amount->rawToDisplay (amount->getCurrentRaw()), -100.0, 100.0);
    panel.offsetValue = std::clamp (offset->rawToDisplay (offset->getCurrentRaw()), -100.0, 100.0);
    panel.enableButton.setToggleState (panel.envPitchEnabled, juce::dontSendNotification);
    // The braced list compiles because both tuples have the same type. A row with another kind of
    // widget would need its own code.
    for (auto [knob, slider, control] : { std::tuple { &panel.levelKnob, &panel.levelSlider, amount },
                                          std::tuple { &panel.offsetKnob, &panel.offsetSlider, offset } })
    {
        const auto position = panelPositionOf (*control, -100.0, 100.0);
        knob->setValue (position, juce::dontSendNotification);
        slider->setValue (position, juce::dontSendNotification);
    }
    panel.levelValueBox.setText (juce::String (panel.levelValue, 2), juce::dontSendNotification);
    panel.offsetValueBox.setText (juce::String (panel.offsetValue, 2), juce::dontSendNotification);
    // Colours follow the enable switch, while the values above are written whether it is on or
    // off.
    setA6ValueBoxLabelColours (panel.levelValueBox, panel.envPitchEnabled, palette);
    setA6ValueBoxLabelColours (panel.offsetValueBox, panel.envPitchEnabled, palette);
}

// Unlike the other oscillator refreshes, this one doesn't stop at a missing control: an amount
// without a control shows 0, and the rest of the panel is still written.
void MainComponent::updateOsc2ToOsc1FmPanel()
{
    auto& panel = osc2ToOsc1FmPanel;
    {
        const PanelUpdatingScope updating (panel.updatingFromCode);
        // The box reads the value held; knob and fader stand where the
        // user's steps from it left them.
        const auto show = [this] (const char* id, juce::Slider& knob, juce::Slider& slider, juce::Label& box)
        {
            auto* control = findControlById (id);
            // Runs before the position is applied: it is given the held value together with all
            // three widgets, and knob and fader are then moved to the position. In the other order
            // the position would be lost.
            Osc2ToOsc1FmPanel::setSingleAmountValue (
                control != nullptr ? control->rawToDisplay (control->getCurrentRaw()) : 0.0, knob, slider, box);
            if (control == nullptr)
                return;
            const auto position = panelPositionOf (*control, 0.0, 100.0);
            knob.setValue (position, juce::dontSendNotification);
            slider.setValue (position, juce::dontSendNotification);
        };
        show ("osc2toosc1.linfm", panel.linearFmKnob, panel.linearFmSlider, panel.linearFmValueBox);
        show ("osc2toosc1.expfm", panel.exponentialFmKnob, panel.exponentialFmSlider, panel.exponentialFmValueBox);
        show ("osc2toosc1.pwm", panel.pwmKnob, panel.pwmSlider, panel.pwmValueBox);
        auto* assign = findControlById ("osc2toosc1.assign");
        // A missing control counts as raw 0, and a held one is kept within 0 to 4095 before the
        // LEDs are worked out from it.
        panel.assignValue = std::clamp (assign != nullptr ? assign->getCurrentRaw() : 0, 0, 4095);
        panel.updateAssignLeds();
    }
    // The sync choice belongs to another panel, so it is handled after the FM panel's flag is
    // down. Without the control the last selection stays.
    if (auto* sync = findControlById ("osc2.sync"))
    {
        oscSyncPanel.selectedSync = ModsPanel::selectionForSyncRaw (sync->getCurrentRaw());
        oscSyncPanel.updateLeds();
        oscSyncPanel.repaint();
    }
    repaintOsc2ToOsc1FmSection();
}

void MainComponent::updateOscModulationPanel()
{
    // The order matters: entry 0 is the source, and entries 1 to 5 have to match the rows of the
    // amounts table below.
    static constexpr std::array<const char*, 6> ids { "osc.nzext.source",  "osc.nzext.osc1linfm", "osc.nzext.osc1expfm",
                                                      "osc.nzext.osc1pwm", "osc.nzext.osc2expfm", "osc.nzext.osc2pwm" };
    std::array<ParameterControl*, 6> controls {};
    // The assignment inside the test is intended. All six controls are collected before a widget
    // moves, so a missing one leaves the panel as it was.
    for (size_t i = 0; i < ids.size(); ++i)
        if ((controls[i] = findControlById (ids[i])) == nullptr)
            return;

    auto& panel = oscModulationPanel;
    const PanelUpdatingScope updating (panel.updatingFromCode);
    panel.sourceComboBox.setSelectedId (OscModulationPanel::sourceItemIdForRaw (controls[0]->getCurrentRaw()),
                                        juce::dontSendNotification);
    const std::array<std::pair<juce::Slider*, juce::Label*>, 5> amounts { {
        { &panel.osc1LinearFmKnob, &panel.osc1LinearFmValueBox },
        { &panel.osc1ExponentialFmKnob, &panel.osc1ExponentialFmValueBox },
        { &panel.osc1PwmKnob, &panel.osc1PwmValueBox },
        { &panel.osc2ExponentialFmKnob, &panel.osc2ExponentialFmValueBox },
        { &panel.osc2PwmKnob, &panel.osc2PwmValueBox },
    } };
    // Row i belongs to control i + 1, because the source takes place 0. Row 2, for example, reads
    // "osc.nzext.osc1pwm" and writes the oscillator 1 PWM knob and box.
    for (size_t i = 0; i < amounts.size(); ++i)
    {
        auto* control = controls[i + 1];
        amounts[i].first->setValue (panelPositionOf (*control, 0.0, 100.0), juce::dontSendNotification);
        // The box reads the value held, not the knob's step.
        const auto value = std::clamp (control->rawToDisplay (control->getCurrentRaw()), 0.0, 100.0);
        amounts[i].second->setText (OscModulationPanel::wholeNumberText (value), juce::dontSendNotification);
    }
}

//==============================================================================
void MainComponent::updateEnvelopePanel()
{
    auto& panel = envelopePanel;
    const HeldControls held ([this] (const juce::String& id) { return findControlById (id); });
    // The first pass stores times, levels and menu choices for each envelope, shown or not, so
    // that the state of a hidden tab is current as well.
    for (int e = 0; e < EnvelopePanel::envelopeCount; ++e)
    {
        // Ids count from 1 and the loop from 0: for e = 0 the name "attacktime" gives
        // "env1.attacktime".
        const auto id = [e] (const char* name) { return "env" + juce::String (e + 1) + "." + name; };
        const auto raw = [&held, &id] (const char* name, int fallback)
        { return (double) held.raw (id (name), fallback); };
        const auto display = [&held, &id] (const char* name, double fallback)
        { return held.display (id (name), fallback); };
        // The level knobs stand where the user's steps from the value held left them.
        const auto position = [&held, &id] (const char* name, double fallback)
        { return held.position (id (name), fallback); };
        // The fallback is already a menu item and skips the rule, unlike the fallback of raw,
        // which is a raw value and still goes through whatever rule is applied to it. The two
        // kinds must not be swapped.
        const auto rawItem = [this, &id] (const char* name, auto rule, int fallback)
        {
            auto* control = findControlById (id (name));
            return control != nullptr ? rule (control->getCurrentRaw()) : fallback;
        };

        auto& state = panel.envelopeTabStates[(size_t) e];
        // One place per stage row. Place 4 has no time parameter, and its 0.0 just keeps the later
        // places aligned.
        const std::array<double, 7> times {
            raw ("delaytime", 0),    raw ("attacktime", 1),  raw ("decay1time", 0), raw ("decay2time", 0), 0.0,
            raw ("release1time", 0), raw ("release2time", 1)
        };
        // Place 0 holds the smoothing time as a raw value, the others hold level positions. The
        // names run ahead of the times: place 2 pairs decay1time with decay2level, place 3
        // decay2time with sustainlevel, and place 5 release1time with release2level.
        const std::array<double, 7> levels { raw ("smoothtime", 1),
                                             position ("attacklevel", 100),
                                             position ("decay2level", 70),
                                             position ("sustainlevel", 45),
                                             0.0,
                                             position ("release2level", 18),
                                             position ("offsetlevel", 0) };
        for (size_t s = 0; s < state.stages.size(); ++s)
        {
            // The row's flags decide which numbers are taken over. A row without a time or level
            // leaves that field of the state as it is, so the fillers at place 4 need not mean
            // anything.
            const auto& row = panel.stageRows[s];
            if (row.hasTime)
                state.stages[s].time = PanelRules::clampEnvelopeStageTime (times[s], row.zeroTimeAllowed);
            // Smoothing time has its own range, so a raw 0 becomes 1. The true levels end at 100,
            // and their lower limit depends on both stage and envelope.
            if (row.levelIsSmoothTime)
                state.stages[s].level = std::clamp (levels[s], 1.0, 4095.0);
            else if (row.hasLevel || row.levelIsOffset)
                state.stages[s].level = std::clamp (levels[s], PanelRules::envelopeStageLevelLow ((int) s, e), 100.0);
        }

        // The order of the names is the order of dynamicsValues; moving one here would put its
        // value under another knob.
        const std::array dynamics { "keytrack", "leveltrack", "velocitymod", "releasemod" };
        for (size_t d = 0; d < dynamics.size(); ++d)
            state.dynamicsValues[d] = std::clamp (position (dynamics[d], 0), -100.0, 100.0);

        // The third envelope is fixed to item 1 and its polarity is not looked up. For the other
        // two the rule also gets the envelope's index.
        state.polarityId = e == 2 ? 1
                                  : rawItem (
                                      "polarity", [e] (int r) { return PanelRules::envelopePolarityItem (r, e); }, 1);
        // Item ids start at 1, as a JUCE ComboBox treats 0 as nothing selected. The clamps keep a
        // choice inside its menu.
        state.loopStartId = std::clamp (PanelRules::envelopeLoopStartItem ((int) raw ("loopstart", 0)), 1, 5);
        state.loopEndId = std::clamp (rawItem ("loopend", PanelRules::envelopeLoopEndItem, 4), 1, 6);
        // Loop count and key base go through their rules in display units, not as raw values.
        // Their fallbacks, 0 and 60, are therefore display values too.
        state.loopCountId = std::clamp (PanelRules::envelopeLoopCountItem (display ("loopcount", 0)), 1, 243);
        state.loopTypeId = std::clamp (rawItem ("looptype", PanelRules::envelopeLoopTypeItem, 1), 1, 3);
        state.resetId = rawItem ("reset", PanelRules::envelopeResetItem, 1);
        state.keyBaseId = std::clamp (PanelRules::envelopeKeyBaseItem (display ("keybase", 60)), 1, 128);
        state.sustainPedal = rawItem ("sustainpedal", PanelRules::envelopeSustainPedalOn, false);

        // The widgets belong to the tab shown, so the stored state is loaded into them for that
        // envelope alone, with the flag up just for this step.
        if (e == panel.selectedEnvelopeTabIndex)
        {
            const PanelUpdatingScope updating (panel.updatingFromCode);
            panel.restoreEnvelopeTabState (e);
        }
    }

    // The curves: the smoothing slope shapes DELAY, the one shape parameter
    // every timed stage after it, unless the program's own per-stage curves
    // are known. The shown tab's graph is drawn once, from the final curves.
    for (int e = 0; e < EnvelopePanel::envelopeCount; ++e)
    {
        // A missing control is read as raw 0 and still goes through the curve rule, so there is a
        // curve to store in either case.
        const auto curveOf = [this, e] (const char* name)
        {
            auto* control = findControlById ("env" + juce::String (e + 1) + "." + name);
            return PanelRules::envelopeCurveForRaw (control != nullptr ? control->getCurrentRaw() : 0);
        };
        auto& stages = panel.envelopeTabStates[(size_t) e].stages;
        stages[0].curve = curveOf ("smoothslope");
        const auto shape = curveOf ("shape");
        // Place 4 is left out, being the one without a time. Place 0 has its curve from the
        // smoothing slope already.
        for (auto s : { 1, 2, 3, 5, 6 })
            stages[(size_t) s].curve = shape;
        // Known per-stage curves replace all six set above, DELAY included, so this step has to
        // come after them. Each is clamped to 0 to 8 before it is stored and later cast to the
        // display's curve type.
        if (envelopeStageCurvesKnown)
            for (auto s : { 0, 1, 2, 3, 5, 6 })
                stages[(size_t) s].curve = std::clamp (envelopeStageCurves[(size_t) e][(size_t) s], 0, 8);

        if (e == panel.selectedEnvelopeTabIndex)
        {
            const PanelUpdatingScope updating (panel.updatingFromCode);
            // Writes the small curve displays before the graph is updated, and skips place 4, for
            // which no curve was set.
            for (size_t s = 0; s < stages.size(); ++s)
                if (s != 4)
                    panel.stageRows[s].curveDisplay.setCurve (
                        static_cast<EnvelopeCurveDisplay::Curve> (stages[s].curve));
            panel.updateGraph();
        }
    }
}

//==============================================================================
void MainComponent::updateLfoPanels()
{
    // The panels must hold the right tab index by now, since each refresh stores settings and then
    // loads widgets by that index. The page refresh and the deferred LFO group both set it first.
    updateLfoWavePanelFromControls();
    updateLfoTriggerPanelFromControls();
    updateLfoSyncPanelFromControls();
    updateSampleHoldPanelFromControls();
}

void MainComponent::updateLfoWavePanelFromControls()
{
    const HeldControls held ([this] (const juce::String& id) { return findControlById (id); });

    auto& wave = lfoWavePanel;
    // Settings are stored for all three LFOs; the widgets follow for the one that the panel has
    // selected.
    for (int i = 0; i < 3; ++i)
    {
        auto& settings = wave.lfoWaveSettings[(size_t) i];
        const auto findRaw = [&] (const char* name, int fallback)
        { return held.raw (lfoParameterId (i, name), fallback); };
        // The control is looked for first so that the rule isn't given a made-up raw value:
        // without the control the wave is simply 1. Polarity works the same way.
        settings.waveTypeId =
            held.find (lfoParameterId (i, "shape")) != nullptr ? PanelRules::lfoWaveNumber (findRaw ("shape", 0)) : 1;
        settings.polarityId = held.find (lfoParameterId (i, "polarity")) != nullptr
                                  ? PanelRules::lfoPolarityItem (findRaw ("polarity", 0))
                                  : 1;
        settings.rateHz = held.display (lfoParameterId (i, "rate"), 0.0076295);
        // The rate is kept both in Hz and raw. The raw is -1 when there is no control, which can't
        // be mistaken for a held 0.
        settings.rateRaw = findRaw ("rate", -1);
        settings.phase = held.position (lfoParameterId (i, "phase"), 0.0);
        settings.level = held.position (lfoParameterId (i, "level"), 100.0);
        settings.delay = held.position (lfoParameterId (i, "delay"), 0.0);
        settings.offset = held.position (lfoParameterId (i, "offset"), 0.0);
        settings.width = held.position (lfoParameterId (i, "wavewidth"), 50.0);
        if (i == wave.selectedLfoTabIndex)
        {
            // The flag covers loading, the width control's availability and the repaint of the
            // selected tab, and drops at the end of this block.
            const PanelUpdatingScope updating (wave.updatingFromCode);
            wave.loadSelectedSettings();
            wave.updatePwmWidthAvailability();
            wave.repaintSelectedControls();
        }
        wave.updateWaveDisplay();
    }
    // Follows the loop so that all three settings are new when the panel moves to the window's LFO
    // tab, which may not be the one loaded above.
    wave.setSelectedLfoTabIndexFromProgramRefresh (selectedLfoIndex);
    // The rate box is written last, over what the loading put there. The range test comes before
    // the array access, because the index may stand for a tab without wave settings.
    if (const auto shown = wave.selectedLfoTabIndex;
        shown >= 0 && shown < 3 && held.find (lfoParameterId (shown, "rate")) != nullptr)
        showHeldRateInBox (wave.rateGroup, wave.lfoWaveSettings[(size_t) shown].rateHz);

    for (int i = 0; i < 3; ++i)
    {
        auto& block = wave.displayBlocks[(size_t) i];
        const auto startsOn = held.find (lfoParameterId (i, "startson"));
        block.startMode = startsOn != nullptr ? PanelRules::lfoStartMode (startsOn->getCurrentRaw()) : 0;
        // A raw value above 0 counts as enabled, so this test is looser than the exact comparison
        // of isSwitchedOn.
        block.enabled = held.raw (lfoParameterId (i, "enable"), 0) > 0;
        wave.updateStartModeLeds();
        wave.updateEnableIcon();
    }
}

void MainComponent::updateLfoTriggerPanelFromControls()
{
    const HeldControls held ([this] (const juce::String& id) { return findControlById (id); });
    auto& trigger = lfoTriggerPanel;
    // Four tabs: 0 to 2 are the LFOs and 3 is sample and hold, whose ids start with "sh.". For t =
    // 3, "triggerlevel" gives "sh.triggerlevel".
    for (int t = 0; t < 4; ++t)
    {
        const auto id = [t] (const char* name)
        { return t == 3 ? "sh." + juce::String (name) : lfoParameterId (t, name); };
        auto& settings = trigger.lfoTriggerSettings[(size_t) t];
        // One raw value holds both menu choices, and the rule splits it into category and type.
        // The fallback raw goes through the same split.
        const auto [category, type] = PanelRules::lfoSourceIds (held.raw (id ("triggersource"), 53));
        settings.sourceCategoryId = category;
        settings.sourceTypeId = type;
        settings.triggerTypeId = PanelRules::lfoTriggerTypeItem (held.raw (id ("triggertype"), 1600));
        settings.level = held.position (id ("triggerlevel"), 100.0);
        // Free run decides the trigger mode of an LFO: 3 when on, 1 when off. Sample and hold
        // reads no such parameter and gets the fixed pair while its tab is shown.
        if (t < 3)
        {
            settings.freeRun = PanelRules::lfoFreeRun (held.raw (lfoParameterId (t, "freerun"), 0));
            settings.triggerModeId = settings.freeRun ? 3 : 1;
        }
        else if (t == trigger.selectedLfoTabIndex)
        {
            settings.freeRun = false;
            settings.triggerModeId = 1;
        }
        // Loads the widgets from the settings just stored, so it has to stay at the end of the
        // pass.
        if (t == trigger.selectedLfoTabIndex)
        {
            const PanelUpdatingScope updating (trigger.updatingFromCode);
            trigger.loadSelectedSettings();
        }
    }
}

void MainComponent::updateLfoSyncPanelFromControls()
{
    const HeldControls held ([this] (const juce::String& id) { return findControlById (id); });
    {
        // The ids follow the window's LFO index and the settings below follow the panel's own. The
        // two must agree, or one tab's values would be stored under another.
        const auto id = [this] (const char* name)
        { return selectedLfoIndex == 3 ? "sh." + juce::String (name) : lfoParameterId (selectedLfoIndex, name); };
        auto& sync = lfoSyncPanel;
        // Just one tab's settings are refreshed here, where the trigger refresh writes all four.
        // The clamp keeps the panel's index inside the four places.
        auto& settings = sync.lfoSyncSettings[(size_t) std::clamp (sync.selectedLfoTabIndex, 0, 3)];
        settings.syncSourceId = PanelRules::lfoSyncSourceItem (held.raw (id ("syncsource"), 0));
        settings.stepSizeId = PanelRules::lfoPeriodItem (held.raw (id ("periodsize"), 1327));
        const PanelUpdatingScope updating (sync.updatingFromCode);
        // The menu is filled before an id is selected, since a ComboBox can show just an item that
        // it contains.
        sync.populateSyncSourceMenu();
        sync.syncSourceBox.setSelectedId (settings.syncSourceId, juce::dontSendNotification);
        sync.stepSizeBox.setSelectedId (settings.stepSizeId, juce::dontSendNotification);
    }
}

void MainComponent::updateSampleHoldPanelFromControls()
{
    const HeldControls held ([this] (const juce::String& id) { return findControlById (id); });
    // The sample-and-hold panel has no updating flag: everything is moved
    // without notification.
    auto& sampleHold = lfoSampleHoldPanel;
    {
        const auto [category, type] = PanelRules::lfoSourceIds (held.raw ("sh.samplesource", 53));
        // The order counts: the category selects which types the next call puts in the menu, and
        // the type id can be found there only after that.
        sampleHold.sourceCategoryBox.setSelectedId (category, juce::dontSendNotification);
        sampleHold.populateTypeMenuForSelectedCategory();
        sampleHold.sourceTypeBox.setSelectedId (type, juce::dontSendNotification);
        // The knobs stand where the user's steps from the value held left
        // them; RATE's stand at the raw rate held, which its steps count in.
        for (auto [group, parameter] :
             { std::pair { &sampleHold.levelGroup, "sh.level" }, std::pair { &sampleHold.offsetGroup, "sh.offset" } })
        {
            const auto value = held.position (parameter, 0.0);
            group->knob.setValue (value, juce::dontSendNotification);
            group->slider.setValue (value, juce::dontSendNotification);
        }
        const auto* rate = held.find ("sh.rate");
        // The knob runs in raw units, 0 to 4095. Without a control the 0.02 Hz fallback is kept
        // within the rate limits and turned into a raw knob position by the rule.
        const auto position = rate != nullptr
                                  ? (double) std::clamp (rate->getCurrentRaw(), 0, 4095)
                                  : PanelRules::sampleHoldRateKnobRaw (std::clamp (held.display ("sh.rate", 0.02),
                                                                                   A6LfoValues::minSampleHoldRateHz,
                                                                                   A6LfoValues::maxSampleHoldRateHz));
        sampleHold.rateGroup.knob.setValue (position, juce::dontSendNotification);
        sampleHold.rateGroup.slider.setValue (position, juce::dontSendNotification);
        sampleHold.sampleHoldEnabled = PanelRules::lfoFreeRun (held.raw ("sh.enable", 0));
        sampleHold.updateControlValueLabel (sampleHold.levelGroup);
        sampleHold.updateControlValueLabel (sampleHold.offsetGroup);
        sampleHold.updateControlValueLabel (sampleHold.rateGroup);
        // Goes after the label updates above, so the held rate replaces the text that the rate
        // group's update wrote. Without a control that text stays.
        if (held.find ("sh.rate") != nullptr)
            showHeldRateInBox (sampleHold.rateGroup, held.display ("sh.rate", 0.02));
        sampleHold.updateLeds();
    }
}

//==============================================================================
int MainComponent::getEnvelopeIndexForModTabName (const juce::String& name)
{
    // A negative result means that the name is not an envelope tab; updateModSourceLed relies on
    // this to go on to its next test.
    return PanelRules::getEnvelopeIndexForModTabName (name);
}

int MainComponent::getEnvelopeModIndexForTabName (const juce::String& name)
{
    // The result is used directly as an array index, so ask for it after the name has been
    // recognised as an envelope tab.
    return PanelRules::getEnvelopeModIndexForTabName (name);
}

juce::String MainComponent::getEnvelopeModTabName (int envelope, int mod)
{
    return PanelRules::getEnvelopeModTabName (envelope, mod);
}

// Finds the LED behind a routing tab's name and switches it. The first match ends the chain, and a
// name that matches nothing causes no change beyond the page repaint. It sets display state alone
// and leaves the stored routing untouched.
void MainComponent::updateModSourceLed (const juce::String& tabName, bool enabled)
{
    const auto wavesRoute = [] (const juce::String& name, const char* oscillator) -> int
    {
        // Compares with the names of the oscillator's four routes and returns the place of the
        // match, 0 to 3, or -1.
        for (int m = 0; m < 4; ++m)
            if (name == PanelRules::getWavesModTabName (juce::String (oscillator) == "OSC2", m))
                return m;
        return -1;
    };
    const auto setWavesFlag = [enabled] (Osc1WavesPanel& panel, int route)
    {
        // Pulse width has a flag of its own; the other routes use the panel's LED array by route
        // number.
        if (route == Osc1WavesPanel::pulseWidthModIndex)
            panel.waveModLedOn = enabled;
        else
            panel.modLedOn[(size_t) route] = enabled;
        panel.updateLeds();
    };

    // A variable declared in an if condition stays in scope through the else branches, which is
    // why the second oscillator's result has another name.
    if (const auto route = wavesRoute (tabName, "OSC1"); route >= 0)
        setWavesFlag (osc1WavesPanel, route);
    else if (tabName == "OSC1 OSC2FM")
    {
        osc2ToOsc1FmPanel.modLedOn = enabled;
        osc2ToOsc1FmPanel.refreshLeds();
        osc2ToOsc1FmPanel.modLed.repaint();
    }
    else if (const auto route2 = wavesRoute (tabName, "OSC2"); route2 >= 0)
        setWavesFlag (osc2WavesPanel, route2);
    else if (tabName == "LFO 1 MOD" || tabName == "LFO 2 MOD" || tabName == "LFO 3 MOD")
    {
        // The LFO's number is the character at place 4: "LFO 2 MOD" gives 2, and so display block
        // 1.
        lfoWavePanel.displayBlocks[(size_t) tabName.substring (4, 5).getIntValue() - 1].modActive = enabled;
        lfoWavePanel.updateModIcon();
    }
    else if (tabName == A6ModRouting::sampleHoldTabName)
    {
        lfoSampleHoldPanel.sampleHoldModActive = enabled;
        lfoSampleHoldPanel.updateLeds();
    }
    else if (const auto envelope = getEnvelopeIndexForModTabName (tabName); envelope >= 0)
    {
        // The flag is stored for whichever envelope the tab names, but the images change just when
        // that envelope is shown.
        envelopePanel.envelopeModActive[envelope][getEnvelopeModIndexForTabName (tabName)] = enabled;
        if (envelope == envelopePanel.selectedEnvelopeTabIndex)
            envelopePanel.updateModLedImages();
    }
    else if (tabName.startsWith ("FILTER 1 MOD ") || tabName.startsWith ("FILTER 2 MOD "))
    {
        // The index rule is asked after the prefix test, because its result goes straight into the
        // LED array.
        auto& led = filterModLeds[(size_t) PanelRules::getFilterModLedIndex (tabName)];
        setSwitchLed (led, enabled);
        led.repaint();
    }
    else if (tabName == "VOICE MIX MOD")
        setSwitchLed (voiceMod.led, enabled);
    else if (tabName == "ANALOG DISTORTION MOD")
        setSwitchLed (distortionMod.led, enabled);
    else if (tabName == "DIGITAL EFFECTS MOD")
        setSwitchLed (digitalFxMod.led, enabled);
    else if (tabName == "CLOCK MOD")
    {
        // The flag is set before the update call, which takes no argument and so has to find the
        // state in the window.
        clockModActive = enabled;
        updatePerformanceClockModLed();
    }
    else if (tabName == "ARP MOD")
    {
        arpModActive = enabled;
        updatePerformanceArpLeds();
    }
    else if (tabName == "PORTAMENTO MOD")
    {
        portamentoModActive = enabled;
        updatePerformanceLowerPortamentoLed();
    }
    else if (const auto parameterId = A6ParameterDetails::getParameterForFilterPageModTab (tabName);
             parameterId.isNotEmpty())
    {
        if (auto* control = findControlById (parameterId))
        {
            control->modLedLit = enabled;
            // The lit image is styled for this LED, while the unlit one is used as it is.
            const auto image = enabled ? control->getStyledLedOnImage (control->modLed, control->sourceLedOnImage)
                                       : control->sourceLedOffImage;
            // JUCE compares images by the pixel data they share, not pixel by pixel, so this skips
            // setting the very same image again.
            if (control->modLed.getImage() != image)
                control->modLed.setImage (image);
            control->modLed.repaint();
        }
    }
    pageContent.repaint();
}

void MainComponent::refreshAllModLedsFromStoredSettings()
{
    // Names and enabled flags are parallel lists: place i of one belongs to place i of the other.
    // Each call also asks for a page repaint, which JUCE gathers into its next paint.
    for (size_t i = 0; i < A6ModRouting::tabNames.size(); ++i)
        updateModSourceLed (A6ModRouting::tabNames[i], modOverlay.tabEnabled[i]);
}

void MainComponent::refreshFilterModLedsFromStoredSettings()
{
    for (const auto* name :
         { "FILTER 1 MOD 1", "FILTER 1 MOD 2", "FILTER 1 MOD 3", "FILTER 2 MOD 1", "FILTER 2 MOD 2", "FILTER 2 MOD 3" })
    {
        // The place in the routing table and the LED's number come from separate rules. A name
        // missing from the table gives a negative place, and its LED is switched off instead of
        // reading outside the list.
        const auto tab = A6ModRouting::getTabIndex (name);
        setSwitchLed (filterModLeds[(size_t) PanelRules::getFilterModLedIndex (name)],
                      tab >= 0 && modOverlay.tabEnabled[(size_t) tab]);
    }
}

void MainComponent::updateFilterRoutingControlsFromStoredValues()
{
    // The flag belongs to the window, as do these switches and menus. Their values come from the
    // window's stored fields, not from parameter controls, so the fields must be up to date before
    // the call.
    const PanelUpdatingScope updating (updatingFilterRoutingControls);
    filterFeedbackButton.setToggleState (filterFeedbackOn, juce::dontSendNotification);
    filterBypassButton.setToggleState (filterBypassOn, juce::dontSendNotification);
    bpInvertButton.setToggleState (bandpassInvertOn, juce::dontSendNotification);
    setSwitchLed (filterFeedbackLed, filterFeedbackOn);
    setSwitchLed (filterBypassLed, filterBypassOn);
    setSwitchLed (bpInvertLed, bandpassInvertOn);
    // The stored raw values pass through rules that turn them into menu item ids; the raw itself
    // is not an id.
    filter2Input.menu.setSelectedId (PanelRules::filter2InputItem (filter2InputRaw), juce::dontSendNotification);
    noiseExtSource.menu.setSelectedId (PanelRules::noiseExtSourceItem (noiseExtSourceRaw), juce::dontSendNotification);
}
