/*
 * Rebuilds the list of elements that the layout editor and the layout files can address, giving
 * each a stable id, a display name and metadata about what can be edited.
 * registerLayoutEditTargets drives the pass: it clears the old registrations, adds the top bar,
 * tabs and parameters, runs the page stages, then the bottom bar and sidebar, and leaves the
 * automatic naming of page content until the named stages are done. LayoutTargetStages borrows the
 * window and the registrar for one pass and is discarded afterwards. Stages also hand lists of ids
 * to layoutStore as group presets, so related elements can be picked together.
 */
#include "main/MainComponent.h"

#include "data/layout/LayoutTargetIds.h"
#include "data/layout/LegacyLayoutIdMigrations.h"
#include "layout/A6LayoutTargetRegistration.h"

#include <variant>

// The registration pass: every element of the window under its stable id. The
// ids are keys of the users' layout files; tests/fixtures/layout-target-ids.txt
// lists them, and an id changes only with a retired row there and a rename.

namespace
{
using TargetMetadata = A6LayoutOverrideStore::TargetMetadata;
using Surface = MainComponentSurface;

// The four flags are positional and easy to swap: font, visual, text, bold. A Value Box passes
// true, false, false, true, so it has font and bold set but neither visual nor text.
TargetMetadata makeMetadata (const char* role, const char* sizeLabel, bool font, bool visual, bool text, bool bold)
{
    return A6LayoutTargetRegistrar::makeMetadata (role, sizeLabel, font, visual, text, bold);
}

// Sets font, visual and text, with bold off. Only the size label differs between callers: the
// bottom bar passes captions such as "TRACKING" in place of the default "SIZE".
TargetMetadata buttonMetadata (const char* sizeLabel = "SIZE")
{
    return makeMetadata ("Button", sizeLabel, true, true, true, false);
}

// Has an empty size label and the visual flag off. It returns by value, so a caller can adjust its
// own copy, as the bottom bar does for labels whose text can be shifted.
TargetMetadata labelMetadata()
{
    return makeMetadata ("Label", "", true, false, true, true);
}

// The metadata kinds the page stages share.
namespace targetKind
{
// Carries nothing but the defaults of TargetMetadata. A const object without an initialiser
// compiles only while those defaults cover the members, so a new plain bool there needs a default
// value.
const TargetMetadata plain;
const auto sectionHeader = makeMetadata ("Section Header", "", true, false, true, true);
// Differs from button below in its font and text flags: this kind is for buttons that show their
// own words, such as the LFO and envelope tabs, the other for buttons where only the visual flag
// is set.
const auto textButton = buttonMetadata();
const auto button = makeMetadata ("Button", "SIZE", false, true, false, false);
const auto label = labelMetadata();
// An LED of this kind has no flag and no size label; sizedLed below adds "DIAM" and the visual
// flag. PERFORMANCE and the Digital FX Mod LED use the sized kind, the filter LEDs this one.
const auto led = makeMetadata ("LED", "", false, false, false, false);
const auto sizedLed = makeMetadata ("LED", "DIAM", false, true, false, false);
const auto knob = makeMetadata ("Slider/Knob", "SIZE", false, true, false, false);
const auto slider = makeMetadata ("Slider", "SIZE", false, true, false, false);
const auto valueBox = makeMetadata ("Value Box", "", true, false, false, true);
const auto dropdown = makeMetadata ("Dropdown", "", true, false, false, false);
const auto curveDisplay = makeMetadata ("Curve Display", "SIZE", false, true, false, false);
const auto panel = makeMetadata ("Panel", "", false, false, false, false);
// Same flags as textButton, but with a size label of its own. The PERFORMANCE table gives this
// kind to each row whose member is a bare TextButton, so a second such row would also get the
// CROUTES label.
const auto croutesButton = makeMetadata ("Button", "CROUTES", true, true, true, false);
} // namespace targetKind

// The section user-preset buttons, in the window's order.
const char* const sectionPresetTargetNames[] = {
    "Pre-Filter Mix",       "Filter 2",          "Post Filter Mix", "Sample & Hold",
    "Arpeggiator Settings", "Pitch & Mod Wheel", "Portamento"
};

// The PERFORMANCE page in registration order: the member type says which
// group of targets a row gives (a header, an amount group's four, a menu's
// two, a key's three, a curve's two, or one panel or button).
struct PerformanceRow
{
    // Follows "editor.performance." in the id and is therefore part of the keys in saved layouts.
    // For a group it is only the stem: "clock.tempo" grows into "clock.tempo.label",
    // "clock.tempo.knob" and so on.
    const char* suffix;
    // Display text only, placed after "Performance ". It need not be unique: two rows are called
    // "Portamento Time" and are told apart by their suffixes.
    const char* name;
    // A pointer to a member, not to a component, so the table can be constant and shared; the
    // component is found only when a pass applies the pointer to its surface. The alternative held
    // here also picks the lambda in registerPerformancePageTargets.
    std::variant<SectionHeader Surface::*, Surface::PerformanceAmountGroup Surface::*, Surface::MenuBlock Surface::*,
                 Surface::LedButtonBlock Surface::*, Surface::PerformanceCurveGroup Surface::*,
                 LfoTriggerPanel Surface::*, juce::TextButton Surface::*>
        member;
};

// The order of the rows is the order of the ids in the "editor.performance.page" preset. To add an
// element, append a row with a new suffix; no other code is needed as long as the member's type is
// already one of the variant's alternatives.
const PerformanceRow performanceRows[] = {
    { "clock", "Clock", &Surface::clockHeader },
    { "keyboard", "Keyboard Mode", &Surface::keyboardHeader },
    { "arpeggiator", "Arpeggiator Settings", &Surface::arpHeader },
    { "arpTrigger", "Arpeggiator Trigger", &Surface::arpTriggerHeader },
    { "wheel", "Pitch Wheel & Mod Wheel Assign", &Surface::wheelHeader },
    { "portamento", "Portamento", &Surface::portamentoHeader },
    { "clock.tempo", "Tempo", &Surface::tempoGroup },
    { "clock.start", "Clock Start", &Surface::clockStart },
    { "clock.modVox", "Clock Mod Vox", &Surface::clockModVox },
    { "clock.mod", "Clock Mod", &Surface::clockMod },
    { "keyboard.detune", "Detune", &Surface::detuneGroup },
    { "keyboard.unisonX", "Unison X", &Surface::unisonXGroup },
    { "keyboard.monovox", "Monovox", &Surface::monovoxGroup },
    { "keyboard.transpose", "Transpose", &Surface::transposeGroup },
    { "keyboard.polyphony", "Keyboard Polyphony", &Surface::polyphony },
    { "keyboard.assign", "Keyboard Assign", &Surface::keyAssign },
    { "portamento.time", "Portamento Time", &Surface::portamentoTimeGroup },
    { "portamento.offset", "Portamento Offset", &Surface::portamentoOffsetGroup },
    { "portamento.lowerTime", "Portamento Time", &Surface::lowerPortamentoTimeGroup },
    { "portamento.lowerOffset", "Portamento Offset", &Surface::lowerPortamentoOffsetGroup },
    { "portamento.enable", "Portamento Enable", &Surface::portamentoEnable },
    { "portamento.mod", "Portamento Mod", &Surface::portamentoMod },
    { "portamento.oscEnable", "Portamento Osc Enable", &Surface::portamentoOscEnable },
    { "portamento.filterEnable", "Portamento Filter Enable", &Surface::portamentoFilterEnable },
    { "portamento.mode", "Portamento Mode", &Surface::portamentoMode },
    { "portamento.speed", "Portamento Speed", &Surface::portamentoSpeed },
    { "portamento.keyboard", "Portamento Keyboard", &Surface::portamentoKeyboard },
    { "portamento.curve", "Portamento Curve", &Surface::portamentoCurveGroup },
    { "wheel.topRange", "Wheel Top Range", &Surface::wheelTopRangeGroup },
    { "wheel.bottomRange", "Wheel Bottom Range", &Surface::wheelBottomRangeGroup },
    { "wheel.scale", "Wheel Scale", &Surface::wheelScaleGroup },
    { "wheel.topCurve", "Wheel Top Curve", &Surface::wheelTopCurveGroup },
    { "wheel.bottomCurve", "Wheel Bottom Curve", &Surface::wheelBottomCurveGroup },
    { "wheel.modCurve", "Mod Wheel Curve", &Surface::modWheelCurveGroup },
    { "wheel.osc1", "Wheel Osc 1", &Surface::wheelOsc1 },
    { "wheel.osc2", "Wheel Osc 2", &Surface::wheelOsc2 },
    { "arp.localBpm", "Arp Local BPM", &Surface::arpLocalBpmGroup },
    { "arp.length", "Arp Length", &Surface::arpLengthGroup },
    { "arp.octave", "Arp Octave", &Surface::arpOctaveGroup },
    { "arp.progressor", "Arp Progressor", &Surface::arpProgressorGroup },
    { "arp.progMin", "Arp Prog. Min", &Surface::arpProgMinGroup },
    { "arp.progMax", "Arp Prog. Max", &Surface::arpProgMaxGroup },
    { "arp.type", "Arp Type", &Surface::arpType },
    { "arp.sync", "Arp Sync Source", &Surface::arpSyncSource },
    { "arp.step", "Arp Step Size", &Surface::arpStepSize },
    { "arp.chord", "Arp Chord", &Surface::arpChord },
    { "arp.center", "Arp Center", &Surface::arpCenter },
    { "arp.latch", "Arp Latch", &Surface::arpLatch },
    { "arp.run", "Arp Run", &Surface::arpRun },
    { "arp.mod", "Arp Mod", &Surface::arpMod },
    { "arp.trigger", "Arp Trigger", &Surface::arpTrigger },
    { "arpTrigger.panel", "Arpeggiator Trigger Panel", &Surface::arpTriggerPanel },
    { "croutes.button", "CROUTES Button", &Surface::croutesButton },
};

// Joins several lambdas into one object whose call operators form a single overload set, so
// std::visit can choose by the type held in the variant. A type added to the variant without a
// matching lambda is a compile error, not a row silently skipped.
template <typename... Callables>
struct StageVisitor : Callables...
{
    using Callables::operator()...;
};
// Lets the compiler work out the template arguments from the braces at the call; C++17 does not
// deduce them for an aggregate without this guide.
template <typename... Callables>
StageVisitor (Callables...) -> StageVisitor<Callables...>;

} // namespace

// The stages of the pass that name the pages' own elements. A member of the
// window so that it reaches its components; it keeps nothing between passes.
struct MainComponent::LayoutTargetStages
{
    // These members are filled by position where registerLayoutEditTargets builds the stages, so
    // their order must match that initialiser. They are references to a window and a registrar
    // owned elsewhere, and the object must not outlive the pass that made it.
    MainComponent& window;
    A6LayoutTargetRegistrar& registrar;
    // The same object as window, seen through the type that the member pointers in performanceRows
    // belong to.
    Surface& surface;

    // Shorthand shared by the stages, which keeps the fixed true argument in one place. Whether
    // the component is shown is left to the registrar, so callers need no test of their own.
    void visible (const juce::String& id, const juce::String& name, juce::Component& component,
                  const TargetMetadata& metadata)
    {
        registrar.registerVisibleLayoutTarget (id, name, component, true, metadata);
    }

    // One stem gives three targets: "editor.filters.bypass" becomes "editor.filters.bypass.label",
    // ".button" and ".led". The filters page uses it three times; the effects and PERFORMANCE
    // pages have their own versions with another order or another LED kind.
    void registerLabelButtonLedTargets (const juce::String& prefix, const juce::String& name, juce::Label& label,
                                        juce::TextButton& button, juce::ImageComponent& led)
    {
        visible (prefix + ".label", name + " Label", label, targetKind::label);
        visible (prefix + ".button", name + " Button", button, targetKind::button);
        visible (prefix + ".led", name + " LED", led, targetKind::led);
    }

    // Oscillators, LFOs, envelopes, the section presets and the filters
    // page, tried on every pass; only what is shown registers.
    void registerEditorPageTargets()
    {
        auto& s = surface;
        visible ("editor.osc1.tuning", "OSC 1 Tuning Panel", s.osc1TuningPanel, targetKind::plain);
        visible ("editor.osc2.tuning", "OSC 2 Tuning Panel", s.osc2TuningPanel, targetKind::plain);
        visible ("editor.osc1.waves", "OSC 1 Waves Panel", s.osc1WavesPanel, targetKind::plain);
        visible ("editor.osc2.waves", "OSC 2 Waves Panel", s.osc2WavesPanel, targetKind::plain);
        visible ("editor.osc1.envPitch", "OSC 1 Env Pitch Panel", s.osc1EnvPitchPanel, targetKind::plain);
        visible ("editor.osc2.envPitch", "OSC 2 Env Pitch Panel", s.osc2EnvPitchPanel, targetKind::plain);
        visible ("editor.osc.squareDisplay", "OSC Square Wave Display", s.oscSquareWaveDisplay, targetKind::plain);
        visible ("editor.osc.modHeader", "OSC Modulation Header", s.oscModulationHeader, targetKind::sectionHeader);
        visible ("editor.osc.modulation", "OSC Modulation Panel", s.oscModulationPanel, targetKind::plain);
        visible ("editor.osc.fmHeader", "OSC 2 TO OSC 1 FM Header", s.osc2ToOsc1FmHeader, targetKind::sectionHeader);
        visible ("editor.osc.fm", "OSC 2 TO OSC 1 FM Panel", s.osc2ToOsc1FmPanel, targetKind::plain);
        visible ("editor.osc.syncHeader", "Sync Header", s.oscSyncHeader, targetKind::sectionHeader);
        visible ("editor.osc.sync", "Sync Panel", s.oscSyncPanel, targetKind::plain);

        // Ids count from 1 while the array counts from 0, so lfoTabButtons[0] is
        // "editor.lfo.tab.1". Reordering the array would attach saved positions to other tabs.
        for (size_t i = 0; i < s.lfoTabButtons.size(); ++i)
            visible ("editor.lfo.tab." + juce::String (i + 1), "LFO Tab " + juce::String (i + 1), s.lfoTabButtons[i],
                     targetKind::textButton);
        visible ("editor.lfo.wave", "LFO Wave Panel", s.lfoWavePanel, targetKind::plain);
        // This button lives in the wave panel registered just above. With an id of its own it can
        // be moved apart from the panel, as can the Dynamics button of the envelope panel further
        // down.
        visible ("editor.lfo.wave.userPresets", "Wave Type User Presets Button", s.lfoWavePanel.userPresetsButton,
                 targetKind::button);
        visible ("editor.lfo.trigger", "LFO Trigger Panel", s.lfoTriggerPanel, targetKind::plain);
        visible ("editor.lfo.sync", "LFO Sync Panel", s.lfoSyncPanel, targetKind::plain);
        visible ("editor.lfo.sampleHold", "Sample/Hold Panel", s.lfoSampleHoldPanel, targetKind::plain);

        // The tab count drives the loop, and the preset buttons are read with the same index, so
        // there must be at least as many preset buttons as tabs.
        for (size_t i = 0; i < s.envelopeTabButtons.size(); ++i)
        {
            const juce::String n ((int) i + 1);
            visible ("editor.envelope.tab." + n, "Envelope Tab " + n, s.envelopeTabButtons[i], targetKind::textButton);
            visible ("editor.envelope.userPresets." + n, "ENV " + n + " User Presets Button",
                     s.envelopePresetButtons[i], targetKind::button);
        }
        visible ("editor.envelope.panel", "Envelope Panel", s.envelopePanel, targetKind::plain);
        visible ("editor.envelope.dynamics.userPresets", "Dynamics User Presets Button",
                 s.envelopePanel.userPresetsButton, targetKind::button);

        // Display names come from sectionPresetTargetNames by index while the ids hold only the
        // number. A further button needs a further name there, or the read runs past the seven
        // entries.
        for (size_t i = 0; i < s.sectionPresetButtons.size(); ++i)
            visible ("editor.section.userPresets." + juce::String (i + 1),
                     juce::String (sectionPresetTargetNames[i]) + " User Presets Button", s.sectionPresetButtons[i],
                     targetKind::button);

        // These three headers are named only while page 3 is current. The MOD, feedback, bypass
        // and other filter targets below have no page test and depend on the registrar's check of
        // what is shown.
        if (window.currentPage == 3)
        {
            visible ("editor.filters.filter1.header", "Filter 1 Header", s.filter1Header, targetKind::sectionHeader);
            visible ("editor.filters.filter2.header", "Filter 2 Header", s.filter2Header, targetKind::sectionHeader);
            visible ("editor.filters.postMix.header", "Post Filter Mix Header", s.postFilterMixHeader,
                     targetKind::sectionHeader);
        }
        // Button, label and LED come from three parallel arrays under one number: index 1 gives
        // "editor.filters.mod.2.button", "editor.filters.mod.2.label" and
        // "editor.filters.mod.2.led".
        for (size_t i = 0; i < s.filterModButtons.size(); ++i)
        {
            const auto base = "editor.filters.mod." + juce::String (i + 1);
            const auto name = "Filter MOD " + juce::String (i + 1);
            visible (base + ".button", name + " Button", s.filterModButtons[i], targetKind::button);
            visible (base + ".label", name + " Label", s.filterModLabels[i], targetKind::label);
            visible (base + ".led", name + " LED", s.filterModLeds[i], targetKind::led);
        }
        registerLabelButtonLedTargets ("editor.filters.feedback", "Filter Feedback", s.filterFeedbackLabel,
                                       s.filterFeedbackButton, s.filterFeedbackLed);
        registerLabelButtonLedTargets ("editor.filters.bypass", "Filter Bypass", s.filterBypassLabel,
                                       s.filterBypassButton, s.filterBypassLed);
        registerLabelButtonLedTargets ("editor.filters.bpInvert", "BP Invert", s.bpInvertLabel, s.bpInvertButton,
                                       s.bpInvertLed);
        // The caption and the menu of a block are separate targets, so either can be placed
        // without the other. The menu's id ends in ".box" here, not in ".dropdown" as on
        // PERFORMANCE, and must stay so to match saved layouts.
        visible ("editor.filters.filter2Input.label", "Filter 2 Input Label", s.filter2Input.captionLabel,
                 targetKind::label);
        visible ("editor.filters.filter2Input.box", "Filter 2 Input Menu", s.filter2Input.menu, targetKind::plain);
        visible ("editor.filters.noiseExtSource.label", "Noise/Ext Source Label", s.noiseExtSource.captionLabel,
                 targetKind::label);
        visible ("editor.filters.noiseExtSource.box", "Noise/Ext Source Menu", s.noiseExtSource.menu,
                 targetKind::plain);
    }

    //==== PERFORMANCE ========================================================
    std::vector<juce::String> performanceMembers;

    // Adds the page prefix to the id and the page name to the title, then records the id for the
    // page preset: "clock.tempo.knob" becomes "editor.performance.clock.tempo.knob", titled
    // "Performance Tempo Knob". The id is recorded without asking whether the registrar took the
    // component, so the preset can list an element that is not shown at the moment.
    void registerPerformanceTarget (const juce::String& suffix, const juce::String& name, juce::Component& component,
                                    const TargetMetadata& metadata)
    {
        const auto id = "editor.performance." + suffix;
        visible (id, "Performance " + name, component, metadata);
        performanceMembers.push_back (id);
    }

    // Adds ".header" to the suffix, which keeps the "clock" header apart from rows such as
    // "clock.start" that share its stem.
    void registerPerformanceHeaderTarget (const juce::String& suffix, const juce::String& name, SectionHeader& header)
    {
        registerPerformanceTarget (suffix + ".header", name + " Header", header, targetKind::sectionHeader);
    }

    // One table row becomes four targets, and the knob and the slider of the same amount are
    // placed independently. The value box uses the font and bold flags, the label also the text
    // flag.
    void registerPerformanceAmountTargets (const juce::String& suffix, const juce::String& name,
                                           Surface::PerformanceAmountGroup& group)
    {
        registerPerformanceTarget (suffix + ".label", name + " Label", group.captionLabel, targetKind::label);
        registerPerformanceTarget (suffix + ".knob", name + " Knob", group.knob, targetKind::knob);
        registerPerformanceTarget (suffix + ".slider", name + " Slider", group.slider, targetKind::slider);
        registerPerformanceTarget (suffix + ".value", name + " Value", group.valueLcd, targetKind::valueBox);
    }

    // Takes the label and the box apart from their block, so it does not depend on the MenuBlock
    // type; the lambda in registerPerformancePageTargets unpacks the block.
    void registerPerformanceComboTargets (const juce::String& suffix, const juce::String& name, juce::Label& label,
                                          juce::ComboBox& comboBox)
    {
        registerPerformanceTarget (suffix + ".label", name + " Label", label, targetKind::label);
        registerPerformanceTarget (suffix + ".dropdown", name + " Dropdown", comboBox, targetKind::dropdown);
    }

    // Registers the LED with the sized kind, so its diameter can be edited, unlike the LEDs of the
    // filters page.
    void registerPerformanceButtonLedTargets (const juce::String& suffix, const juce::String& name,
                                              juce::TextButton& button, juce::Label& label, juce::ImageComponent& led)
    {
        registerPerformanceTarget (suffix + ".button", name + " Button", button, targetKind::button);
        registerPerformanceTarget (suffix + ".label", name + " Label", label, targetKind::label);
        registerPerformanceTarget (suffix + ".led", name + " LED", led, targetKind::sizedLed);
    }

    void registerPerformanceCurveTargets (const juce::String& suffix, const juce::String& name,
                                          Surface::PerformanceCurveGroup& group)
    {
        registerPerformanceTarget (suffix + ".label", name + " Label", group.captionLabel, targetKind::label);
        registerPerformanceTarget (suffix + ".display", name + " Display", group.curveDisplay,
                                   targetKind::curveDisplay);
    }

    void registerPerformancePageTargets()
    {
        // Both ends of the stage empty the list. Without this one, ids left from an earlier run on
        // the same object would appear twice in the preset.
        performanceMembers.clear();
        for (const auto& row : performanceRows)
        {
            const juce::String suffix (row.suffix), name (row.name);
            // Calls the lambda whose parameter type matches the pointer held in the row. For the
            // "clock" row that is the SectionHeader one, and surface.*m then reads clockHeader
            // from the live window, giving "editor.performance.clock.header". The lambdas capture
            // by reference, which is fine as they run before the loop moves on.
            std::visit (
                StageVisitor {
                    [&] (SectionHeader Surface::*m) { registerPerformanceHeaderTarget (suffix, name, surface.*m); },
                    [&] (Surface::PerformanceAmountGroup Surface::*m)
                    { registerPerformanceAmountTargets (suffix, name, surface.*m); },
                    [&] (Surface::MenuBlock Surface::*m)
                    {
                        auto& block = surface.*m;
                        registerPerformanceComboTargets (suffix, name, block.captionLabel, block.menu);
                    },
                    [&] (Surface::LedButtonBlock Surface::*m)
                    {
                        auto& block = surface.*m;
                        registerPerformanceButtonLedTargets (suffix, name, block.button, block.captionLabel, block.led);
                    },
                    [&] (Surface::PerformanceCurveGroup Surface::*m)
                    { registerPerformanceCurveTargets (suffix, name, surface.*m); },
                    [&] (LfoTriggerPanel Surface::*m)
                    { registerPerformanceTarget (suffix, name, surface.*m, targetKind::panel); },
                    [&] (juce::TextButton Surface::*m)
                    { registerPerformanceTarget (suffix, name, surface.*m, targetKind::croutesButton); },
                },
                row.member);
        }
        // Comes after the loop because only then does the list hold the ids of the whole table.
        window.layoutStore.registerGroupPreset ("editor.performance.page", "Performance Page Controls",
                                                performanceMembers);
        performanceMembers.clear();
    }

    //==== EFFECTS ============================================================
    void registerLedLayoutTarget (const juce::String& id, const juce::String& name, juce::ImageComponent& led)
    {
        visible (id, name, led, targetKind::led);
    }

    // The effects counterpart of registerPerformanceAmountTargets, taking a full id rather than a
    // page suffix and recording nothing for a preset. The slider is registered with the knob kind,
    // so its role reads "Slider/Knob", not "Slider".
    void registerEffectAmountLayoutTargets (const juce::String& id, const juce::String& name, juce::Label& caption,
                                            juce::Slider& knob, juce::Slider& slider, juce::Label& value)
    {
        visible (id + ".label", name + " Label", caption, targetKind::label);
        visible (id + ".knob", name + " Knob", knob, targetKind::knob);
        visible (id + ".slider", name + " Slider", slider, targetKind::knob);
        visible (id + ".value", name + " Value", value, targetKind::valueBox);
    }

    // Unpacks a block into the overload above, so that callers such as Voice Level need to name
    // only the block.
    void registerEffectAmountLayoutTargets (const juce::String& id, const juce::String& name, Surface::KnobBlock& block)
    {
        registerEffectAmountLayoutTargets (id, name, block.captionLabel, block.knob, block.slider, block.valueLabel);
    }

    // Takes a full id and keeps the LED without a size label, where the PERFORMANCE version builds
    // its id from a suffix and allows a diameter.
    void registerEffectModButtonLayoutTargets (const juce::String& id, const juce::String& name,
                                               juce::TextButton& button, juce::Label& label, juce::ImageComponent& led)
    {
        visible (id + ".button", name + " Button", button, targetKind::button);
        visible (id + ".label", name + " Label", label, targetKind::label);
        registerLedLayoutTarget (id + ".led", name + " LED", led);
    }

    // Each digital effect keeps the grid and the CONFIG sliders under its
    // own prefix, except while the layout editor works on the shared grid.
    juce::String resolveDigitalFxLayoutTargetId (const juce::String& id) const
    {
        // A bare id means one position shared by the effects; a prefixed id belongs to the
        // selected effect. With a prefix P, row 1 slot 2's knob is P followed by
        // "editor.effects.digital.row.1.slot.2.knob". Grid and CONFIG ids must pass through here,
        // or one effect's placement would move another's.
        if (window.currentPage != 6 || window.isDigitalFxGridLayoutEditing())
            return id;
        return window.getSelectedDigitalFxLayoutTargetPrefix() + id;
    }

    // Builds ordinary metadata and then ties it to a larger group through the association id and
    // label, with a note describing the item. It is static because it needs nothing from the
    // window.
    static TargetMetadata gridMetadata (const char* role, const char* sizeLabel, bool font, bool visual, bool text,
                                        bool bold, const juce::String& association, const juce::String& label,
                                        const juce::String& note)
    {
        auto metadata = makeMetadata (role, sizeLabel, font, visual, text, bold);
        metadata.associationId = association;
        metadata.associationLabel = label;
        metadata.note = note;
        return metadata;
    }

    void registerEffectsPageTargets()
    {
        auto& s = surface;
        visible ("editor.effects.voice.header", "Voice Mix Header", s.voiceMixHeader, targetKind::sectionHeader);
        visible ("editor.effects.voice.output.label", "Voice Output Label", s.voiceOutputLabel, targetKind::label);
        visible ("editor.effects.voice.output.button", "Voice Output Button", s.voiceOutputButton, targetKind::button);
        registerLedLayoutTarget ("editor.effects.voice.output.led", "Voice Output LED", s.voiceOutputLed);
        registerEffectAmountLayoutTargets ("editor.effects.voice.level", "Voice Level", s.voiceLevel);
        registerEffectAmountLayoutTargets ("editor.effects.voice.pan", "Voice Pan", s.voicePan);
        registerEffectModButtonLayoutTargets ("editor.effects.voice.mod", "Voice MOD", s.voiceMod.button,
                                              s.voiceMod.captionLabel, s.voiceMod.led);
        visible ("editor.effects.voice.programOutput.button", "Voice Program Output Button", s.voiceProgramOutputButton,
                 targetKind::button);
        visible ("editor.effects.voice.programOutput.label", "Voice Program Output Label", s.voiceProgramOutputLabel,
                 targetKind::label);
        // The numbered ids sit beside the plain ones: "programOutput.label" is the caption of the
        // button, "programOutput.1.label" the text at the first LED. LEDs and their labels are
        // parallel arrays, and the LED count drives the loop.
        for (size_t i = 0; i < s.voiceProgramOutputLeds.size(); ++i)
        {
            const juce::String n ((int) i + 1);
            visible ("editor.effects.voice.programOutput." + n + ".label", "Voice Program Output " + n + " Label",
                     s.voiceProgramOutputLedLabels[i], targetKind::label);
            registerLedLayoutTarget ("editor.effects.voice.programOutput." + n + ".led",
                                     "Voice Program Output " + n + " LED", s.voiceProgramOutputLeds[i]);
        }

        visible ("editor.effects.distortion.header", "Analog Distortion Header", s.distortionHeader,
                 targetKind::sectionHeader);
        registerEffectAmountLayoutTargets ("editor.effects.distortion.send", "Distortion Send", s.distortionSend);
        registerEffectAmountLayoutTargets ("editor.effects.distortion.output", "Distortion Output", s.distortionOutput);
        visible ("editor.effects.distortion.type.label", "Distortion Type Label", s.distortionType.captionLabel,
                 targetKind::label);
        visible ("editor.effects.distortion.type.dropdown", "Distortion Type Dropdown", s.distortionType.menu,
                 targetKind::plain);
        registerEffectModButtonLayoutTargets ("editor.effects.distortion.mod", "Distortion MOD", s.distortionMod.button,
                                              s.distortionMod.captionLabel, s.distortionMod.led);
        visible ("editor.effects.distortion.route.button", "Distortion Route Button", s.distortionRouteButton,
                 targetKind::button);
        visible ("editor.effects.distortion.route.label", "Distortion Route Label", s.distortionRouteLabel,
                 targetKind::label);
        // Same scheme as the voice outputs: the number is the place in the array plus one, and
        // distortionRouteLedLabels must be at least as long as distortionRouteLeds.
        for (size_t i = 0; i < s.distortionRouteLeds.size(); ++i)
        {
            const juce::String n ((int) i + 1);
            visible ("editor.effects.distortion.route." + n + ".label", "Distortion Route " + n + " Label",
                     s.distortionRouteLedLabels[i], targetKind::label);
            registerLedLayoutTarget ("editor.effects.distortion.route." + n + ".led", "Distortion Route " + n + " LED",
                                     s.distortionRouteLeds[i]);
        }

        visible ("editor.effects.routing.header", "Effects Routing Header", s.routingHeader, targetKind::sectionHeader);
        visible ("editor.effects.routing.analog", "Analog Effects Routing Display", s.analogRoutingDisplay,
                 targetKind::plain);
        visible ("editor.effects.routing.digital", "Digital Effects Routing Display", s.digitalRoutingDisplay,
                 targetKind::plain);

        // The header and the CONFIG sliders use this id to join the grid's group. The grid's cells
        // name the same id as a literal in registerDigitalFxGridTargets, so a change has to be
        // made in both places.
        const juce::String grid ("effects.digital.grid"), gridName ("Digital FX Grid");
        // The header keeps a bare id for every effect, as do the category, wedge preset, effect
        // and mod controls below. Moving one of them therefore moves it whichever effect is
        // selected.
        visible ("editor.effects.digital.grid.header", "Digital FX Grid Header", s.digitalFxHeader,
                 gridMetadata ("Digital FX Grid", "", true, false, true, true, grid, gridName,
                               "Whole Digital FX parameter grid"));
        visible ("editor.effects.digital.userPresets.button", "Effects User Presets Button", s.effectsPresetButton,
                 targetKind::button);
        visible ("editor.effects.digital.category.label", "Digital FX Category Label", s.fxCategory.captionLabel,
                 targetKind::label);
        visible ("editor.effects.digital.category.dropdown", "Digital FX Category Dropdown", s.fxCategory.menu,
                 targetKind::dropdown);
        visible ("editor.effects.digital.wedgePreset.label", "Digital FX Wedge Preset Label",
                 s.wedgePreset.captionLabel, targetKind::label);
        visible ("editor.effects.digital.wedgePreset.dropdown", "Digital FX Wedge Preset Dropdown", s.wedgePreset.menu,
                 targetKind::dropdown);
        visible ("editor.effects.digital.effect.label", "Digital FX Effect Label", s.fxEffect.captionLabel,
                 targetKind::label);
        visible ("editor.effects.digital.effect.dropdown", "Digital FX Effect Dropdown", s.fxEffect.menu,
                 targetKind::dropdown);
        visible ("editor.effects.digital.mod.button", "Digital FX Mod Button", s.digitalFxMod.button,
                 targetKind::textButton);
        visible ("editor.effects.digital.mod.label", "Digital FX Mod Label", s.digitalFxMod.captionLabel,
                 targetKind::label);
        visible ("editor.effects.digital.mod.led", "Digital FX Mod LED", s.digitalFxMod.led, targetKind::sizedLed);
        // Both CONFIG sliders differ only in their note, so the rest of the metadata is fixed
        // here. The captures are references, and the lambda is used only within this function.
        const auto configSlider = [&] (const char* note)
        { return gridMetadata ("Digital FX Config Slider", "SIZE", false, true, false, false, grid, gridName, note); };
        // The CONFIG sliders, unlike the controls above, go through the resolver, so each effect
        // can keep its own placement for them.
        visible (resolveDigitalFxLayoutTargetId ("editor.effects.digital.config.send.slider"),
                 "Digital FX Config Send Slider", s.fxConfigSendSlider,
                 configSlider ("Digital FX SEND horizontal slider"));
        visible (resolveDigitalFxLayoutTargetId ("editor.effects.digital.config.output.slider"),
                 "Digital FX Config Output Slider", s.fxConfigOutputSlider,
                 configSlider ("Digital FX OUTPUT horizontal slider"));

        registerDigitalFxGridTargets();
    }

    // The six rows of the selected effect's grid, named by what their labels
    // show, and the seventeen presets over them. The preset ids are the same
    // for every effect; their members follow the effect's own ids.
    void registerDigitalFxGridTargets()
    {
        auto& s = surface;
        // These lists cut across the rows, so they are filled during the loop and registered after
        // it. allRows takes row labels and cells, rowLabels only the row labels, and allLabels
        // both the row labels and the cells' name labels.
        std::vector<juce::String> allRows, rowLabels, allLabels, knobs, values;
        // Indexed directly by slot in the loop below, so a row may not have more than six slots.
        std::array<std::vector<juce::String>, 6> columns;
        for (size_t r = 0; r < s.digitalFxRowLabels.size(); ++r)
        {
            const auto n = (int) r + 1;
            // The title is made from the text the row label shows now and changes with the
            // selected effect. The row number goes in beside the text, and the ids are built from
            // the number alone, so a changed caption does not lose a saved position.
            const auto rowName =
                "Digital FX " + LayoutTargetIds::digitalFxRowTitle (n, s.digitalFxRowLabels[r].getText());
            const auto rowId = "effects.digital.row." + juce::String (n);
            const auto base = "editor.effects.digital.row." + juce::String (n);
            // Shared metadata for the cells of one row: the row is the main association and the
            // whole grid the extra one, so a cell belongs to both. It is defined inside the loop
            // because it captures this row's id and name.
            const auto member = [&] (const char* role, const char* sizeLabel, bool font, bool visual, bool text,
                                     bool bold, const juce::String& note)
            {
                auto metadata = gridMetadata (role, sizeLabel, font, visual, text, bold, rowId, rowName, note);
                metadata.extraAssociationIds = { "effects.digital.grid" };
                return metadata;
            };

            // Resolved once and reused for the target and the lists, so a preset refers to exactly
            // the id that was registered, prefixed or not.
            const auto labelId = resolveDigitalFxLayoutTargetId (base + ".label");
            visible (labelId, rowName + " Row Label", s.digitalFxRowLabels[r],
                     member ("Digital FX Row Label", "", true, false, true, true, "Digital FX row"));
            // The row's own list starts with its label and then gets three ids per slot. A row of
            // six slots ends with 1 + 6 × 3 = 19 ids.
            std::vector<juce::String> row { labelId };
            allRows.push_back (labelId);
            rowLabels.push_back (labelId);
            allLabels.push_back (labelId);

            for (size_t c = 0; c < s.digitalFxNameLabels[r].size(); ++c)
            {
                const auto slot = (int) c + 1;
                const auto slotName =
                    rowName + " " + LayoutTargetIds::digitalFxSlotTitle (slot, s.digitalFxNameLabels[r][c].getText());
                const auto note = "Digital FX row " + juce::String (n) + ", slot " + juce::String (slot);
                // Row index 1 and slot index 2 give "editor.effects.digital.row.2.slot.3", from
                // which the name, knob and value ids are made before the prefix is added.
                const auto slotBase = base + ".slot." + juce::String (slot);
                const auto nameId = resolveDigitalFxLayoutTargetId (slotBase + ".name");
                const auto knobId = resolveDigitalFxLayoutTargetId (slotBase + ".knob");
                const auto valueId = resolveDigitalFxLayoutTargetId (slotBase + ".value");
                // Three parallel tables are read with the same row and slot: name labels, sliders
                // and value labels. They must have the same shape, as only the name labels set the
                // loop's bounds.
                visible (nameId, slotName + " Label", s.digitalFxNameLabels[r][c],
                         member ("Digital FX Parameter Label", "", true, false, true, true, note));
                visible (knobId, slotName + " Knob", s.digitalFxSliders[r][c],
                         member ("Digital FX Parameter Knob", "SIZE", false, true, false, false, note));
                visible (valueId, slotName + " Value", s.digitalFxValueLabels[r][c],
                         member ("Digital FX Value Box", "", true, false, false, true, note));
                // The same three ids go to the row, to the list of all rows and to the slot's
                // column. Row 2, slot 3 thus lands in columns[2]; row labels are not part of a
                // column.
                for (auto* list : { &row, &allRows, &columns[c] })
                    list->insert (list->end(), { nameId, knobId, valueId });
                // Here the cell is split by kind, so that all names, all knobs or all value boxes
                // can be picked on their own.
                allLabels.push_back (nameId);
                knobs.push_back (knobId);
                values.push_back (valueId);
            }
            // The preset id "effects.digital.row.1" has neither the "editor." start nor the
            // effect's prefix, so it stays the same when another effect is selected, while the
            // list behind it changes.
            window.layoutStore.registerGroupPreset (rowId, rowName, row);
        }
        auto& store = window.layoutStore;
        // Six rows above, five lists here and six columns below make the seventeen presets. They
        // are registered anew on each pass over the effects page, since clearRegistrations dropped
        // the earlier ones.
        store.registerGroupPreset ("effects.digital.rows.all", "Digital FX All Rows", allRows);
        store.registerGroupPreset ("effects.digital.rowLabels", "Digital FX Row Labels", rowLabels);
        store.registerGroupPreset ("effects.digital.labels.all", "Digital FX All Labels", allLabels);
        store.registerGroupPreset ("effects.digital.knobs.all", "Digital FX All Knobs", knobs);
        store.registerGroupPreset ("effects.digital.values.all", "Digital FX All Value Boxes", values);
        for (size_t c = 0; c < columns.size(); ++c)
            store.registerGroupPreset ("effects.digital.column." + juce::String (c + 1),
                                       "Digital FX Column " + juce::String (c + 1), columns[c]);
    }
};

// Code that reads layoutStore.targets should call this first if the page or the shown elements may
// have changed, as the save functions do. Order matters inside: clearing comes first, and the
// automatic pass over pageContent follows the named page stages because it is meant for what they
// left unnamed.
void MainComponent::registerLayoutEditTargets()
{
    // Targets, presets and diagnostics start afresh; overrides, layer order,
    // groups and undo stay.
    layoutStore.clearRegistrations();
    // Everything in the braces is a borrowed pointer; the window keeps ownership. The list goes by
    // position and is not in array order, with look-and-feel 3 placed before 2, so it should not
    // be tidied into 0 to 4.
    A6LayoutTargetRegistrar registrar (layoutStore,
                                       { panelButtonLookAndFeels[0].get(), panelButtonLookAndFeels[1].get(),
                                         panelButtonLookAndFeels[3].get(), panelButtonLookAndFeels[2].get(),
                                         panelButtonLookAndFeels[4].get(), &topBarButtonLookAndFeel,
                                         &macroButtonLookAndFeel, &filterBypassLed });
    // The window is passed twice, once as itself and once as its surface, and the last braces
    // start performanceMembers empty. Stages and registrar are locals, so neither keeps state for
    // the next pass.
    LayoutTargetStages stages { *this, registrar, *this, {} };
    // Goes into the section and automatic ids, which therefore differ from page to page. It comes
    // from selectedPageTab, whereas the page tests below read currentPage.
    const auto pageKey = LayoutTargetIds::pageKey (selectedPageTab);

    // Top bar and page tabs, shown or not.
    registrar.registerLayoutTarget ("top.logo", "Top Logo", topLogo, true, {});
    // Registered with font and bold but without the text flag: the display's words are not meant
    // as editable text.
    registrar.registerLayoutTarget ("top.lastNrpn", "Last NRPN Display", lastNrpnLabel, true,
                                    makeMetadata ("Label", "", true, false, false, true));
    // Menu buttons and page tabs are numbered by their place, the first being 1. Inserting a
    // button in the middle shifts the later ids and with them the positions saved under those ids.
    for (size_t i = 0; i < topBarMenuButtons.size(); ++i)
        registrar.registerLayoutTarget ("top.menu." + juce::String (i + 1), "Top Menu " + juce::String (i + 1),
                                        topBarMenuButtons[i], true, buttonMetadata());
    for (size_t i = 0; i < pageTabButtons.size(); ++i)
        registrar.registerLayoutTarget ("page.tab." + juce::String (i + 1), "Page Tab " + juce::String (i + 1),
                                        pageTabButtons[i], true, buttonMetadata());

    // Section headers are numbered by their place in the whole list, so the
    // first one shown on a page need not be 1.
    for (size_t i = 0; i < sectionHeaders.size(); ++i)
        registrar.registerVisibleLayoutTarget ("editor." + pageKey + ".section." + juce::String (i + 1),
                                               "Section Header " + juce::String (i + 1), *sectionHeaders[i], true,
                                               targetKind::sectionHeader);

    // Every shown parameter control as a row, then its shown parts.
    for (auto& control : parameterControls)
    {
        // The parameter's id is the stem for the row and is handed on to the control for its
        // parts, so both depend on it staying the same. The display name may change freely.
        const auto prefix = "param." + juce::String (control->info.id);
        const juce::String name (control->info.name);
        // The row itself has no editing flags; it carries facts about the parameter instead: its
        // id as association, its page, its NRPN and its raw range.
        auto row = makeMetadata ("Parameter Row", "", false, false, false, false);
        row.associationId = control->info.id;
        row.associationLabel = name;
        // A parameter with raw limits 0 and 127 gets the note "Raw 0-127".
        row.note = "Raw " + juce::String (control->info.rawMin) + "-" + juce::String (control->info.rawMax);
        row.pageText = a6ParameterPageText (control->info.page);
        row.nrpn = control->info.nrpn;
        registrar.registerVisibleLayoutTarget (prefix, name, *control, true, row);
        // Parts are offered only when the control is attached to a parent and has its own visible
        // flag set. The flag says nothing about its ancestors; isShowing, used when saving, is the
        // stricter test.
        if (control->getParentComponent() != nullptr && control->isVisible())
            control->registerLayoutEditTargets (layoutStore, prefix, name);
    }

    stages.registerEditorPageTargets();
    // The effects stage resolves its ids against the selected effect, so it runs only on its own
    // page; elsewhere the presets of the grid do not exist after the clearing above.
    if (currentPage == 6)
        stages.registerEffectsPageTargets();
    // FILTERS: the filters page's older automatic ids come over here.
    if (currentPage == 3)
        LegacyLayoutIds::migrateLegacyFiltersLayoutOverrides (layoutStore);
    if (currentPage == 0)
        stages.registerPerformancePageTargets();
    // EFFECTS: the effects page's older ids come over here.
    if (currentPage == 6)
        LegacyLayoutIds::migrateLegacyEffectsLayoutOverrides (layoutStore);

    // Has no page test, as the bar is present on every page. The registrar is passed on so that
    // these targets join the same pass.
    registerBottomBarLayoutTargets (registrar);
    // The sidebar panes, top pane then bottom pane.
    registerSidebarPaneLayoutTargets (registrar);

    // Whatever no stage named on the current page, by the slugs of its names.
    registrar.registerAutoLayoutTargets (pageContent, "editor.auto." + pageKey, "editor." + pageKey, "Editor");
    // The open popups.
    registerPopupLayoutTargets (registrar);
    // The MIDI CONTROL variant's older ids, then PERFORMANCE's older automatic ids and CROUTES.
    LegacyLayoutIds::migrateMidiControlVariantLayoutOverridesIfNeeded (layoutStore);
    if (currentPage == 0)
        LegacyLayoutIds::migrateLegacyPerformanceLayoutOverrides (layoutStore);
}

// The 66 targets of the bottom bar, on every page and shown or not, and the
// four group presets over them.
void MainComponent::registerBottomBarLayoutTargets (A6LayoutTargetRegistrar& registrar)
{
    // One list for each of the four presets registered at the end. The first argument of add
    // decides which list an element joins, independent of the order of the calls.
    std::vector<juce::String> bank, group, number, browser;
    const auto display = [] (const char* role) { return makeMetadata (role, "", true, false, false, true); };
    // A copy of the label metadata with text shifting turned on, used for the bank label and the
    // program number label; the other labels of the bar keep the plain version.
    auto shiftedLabel = labelMetadata();
    shiftedLabel.supportsTextShift = true;
    auto led = makeMetadata ("LED", "DIAM", false, true, false, false);
    // Font and visual are set but the text flag is not, unlike buttonMetadata. The program group
    // and digit buttons use it, with their captions in separate label targets beside them.
    const auto rowButton = makeMetadata ("Button", "SIZE", true, true, false, false);
    // Registers one element and, unless the list is null, adds it to a preset. A null list is a
    // valid choice for elements that belong to none of the four groups.
    const auto add = [&registrar] (std::vector<juce::String>* list, const juce::String& id, const juce::String& name,
                                   juce::Component& component, const TargetMetadata& metadata)
    {
        // The preset takes the id the registrar returns, not the one passed in, so it follows
        // whatever the registration reports.
        const auto registered = registrar.registerReturningId (id, name, component, metadata);
        if (list != nullptr)
            list->push_back (registered);
    };

    add (&browser, "bottom.programSelection", "Program Browser Button", bottomExpandButton, buttonMetadata());
    add (&browser, "bottom.mixSettings", "Mix Settings Button", mixSettingsButton, buttonMetadata ("MIX SETTINGS"));
    add (&browser, "bottom.sequencer", "Sequencer Button", sequencerButton, buttonMetadata ("SEQUENCER"));
    add (&browser, "bottom.tracking", "Tracking Button", trackingButton, buttonMetadata ("TRACKING"));
    add (&browser, "bottom.clearKnobs", "Clear Knobs Button", clearKnobsButton, buttonMetadata ("CLEAR KNOBS"));
    // Goes to the number list although it stands between browser elements. Its id is also the id
    // of the preset registered below, so the same text names a target in one call and a group in
    // the other.
    add (&number, "bottom.programNumber", "Program Number Display", numberDisplay, display ("Label"));
    add (&browser, "bottom.patchName", "Patch Name Display", patchNameDisplay, display ("Text"));
    add (&bank, "bottom.bankName", "Bank Name Display", bankNameDisplay, display ("Label"));
    add (&bank, "bottom.bankLabel", "Bank Label", bankBadge, shiftedLabel);
    add (&bank, "bottom.bankLeft", "Bank Left Button", bankLeftButton, buttonMetadata());
    add (&bank, "bottom.bankRight", "Bank Right Button", bankRightButton, buttonMetadata());
    add (&browser, "bottom.programLed", "Program LED", programLed, led);
    add (&browser, "bottom.programLedLabel", "Program LED Label", programLedLabel, labelMetadata());
    // The Mix LED and its label join no preset and can only be picked on their own, while the
    // Program LED and its label belong to the browser group.
    add (nullptr, "bottom.mixLed", "Mix LED", mixLed, led);
    add (nullptr, "bottom.mixLedLabel", "Mix LED Label", mixLedLabel, labelMetadata());
    add (&browser, "bottom.programUp", "Program Up Button", programUpButton, buttonMetadata());
    add (&browser, "bottom.programDown", "Program Down Button", programDownButton, buttonMetadata());
    add (&group, "bottom.programGroup.label", "Program Group Label", programGroupBadge, labelMetadata());
    // The id counts from 1 but the caption is looked up from 0: the first button is
    // "bottom.programGroup.button.1" with the caption of index 0. Each button has a label target
    // with the same number, taken from programGroupLabels.
    for (size_t i = 0; i < programGroupButtons.size(); ++i)
    {
        const juce::String n (i + 1);
        const auto caption = LayoutTargetIds::programGroupCaption ((int) i);
        add (&group, "bottom.programGroup.button." + n, "Program Group " + caption + " Button", programGroupButtons[i],
             rowButton);
        add (&group, "bottom.programGroup.value." + n, "Program Group " + caption + " Value", programGroupLabels[i],
             labelMetadata());
    }
    add (&number, "bottom.programNumber.label", "Program Number Label", programNumberBadge, shiftedLabel);
    add (&number, "bottom.programNumber.entryLabel", "Program Number Entry Label", numberEntryBadge, labelMetadata());
    // Here the number is the index itself, without the usual plus one, so the first button is
    // "bottom.programNumber.button.0". Adding one for uniformity would shift the saved position of
    // each digit.
    for (size_t d = 0; d < programDigitButtons.size(); ++d)
    {
        const juce::String n ((int) d);
        add (&number, "bottom.programNumber.button." + n, "Program Number " + n + " Button", programDigitButtons[d],
             rowButton);
        add (&number, "bottom.programNumber.value." + n, "Program Number " + n + " Value", programDigitLabels[d],
             labelMetadata());
    }

    // Registered last, when the lists are complete. Their order within a list is the order of the
    // add calls above.
    layoutStore.registerGroupPreset ("bottom.bank", "Bottom Bank Controls", bank);
    layoutStore.registerGroupPreset ("bottom.programGroup", "Bottom Program Group", group);
    layoutStore.registerGroupPreset ("bottom.programNumber", "Bottom Program Number", number);
    layoutStore.registerGroupPreset ("bottom.programBrowser", "Bottom Program Browser", browser);
}

// One spelling of the rule: layout mode is on while either sidebar pane shows
// LAYOUT EDIT.
bool MainComponent::isLayoutModeOn() const
{
    // saveLayoutOverrides relies on this to decide whether to capture the window first; when it is
    // false, the store is written without a new capture.
    return eitherSidebarToolIs (8);
}
