/*
 * Checks what the main window writes into its layout store as pages, tools and effects change:
 * target ids, display names, metadata, order and group presets. A case selects its state through
 * the access helpers, has the window lay itself out, and then reads the store, since that pass is
 * what renews the targets. The window is shared by the whole suite, so state left by one case
 * reaches the next; the fixture resets only the two sidebar tools before a case and checks the
 * refusal counters after it. The last case needs no window and registers single parameter controls
 * into a store of its own.
 */
#include "FakeA6MidiDevices.h"
#include "MainComponentTestAccess.h"
#include "ParameterRows.h"
#include "SimulatedTimeSource.h"
#include "StyleTestSupport.h"
#include "TemporaryXdgFolders.h"
#include "data/layout/LayoutTargetIds.h"
#include "panels/SectionPanelLooks.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// The named targets of the pages: which stage registers what on which page,
// under which names and metadata, and the group presets over them. One window
// serves the suite; each case selects its page and tools first.
namespace
{
using Access = MainComponentTestAccess;

// Member order matters: the device fake takes the clock, and the window is given the addresses of
// both, so they are declared before it and destroyed after it.
struct PageTargetsWindow
{
    PageTargetsWindow()
    {
        // Built in the constructor body, when the folders, clock and devices all exist. The link
        // services keep plain pointers to members, so this struct must stay at one address; the
        // suite holds it by unique_ptr.
        window = std::make_unique<MainComponent> (
            true, [] (const juce::MidiMessage&) {}, false, [] (const juce::String&, int) {},
            A6MidiLinkServices { &midiDevices, &clock });
        // With the timer stopped, no periodic callback can alter the window between a layout and
        // the checks on it.
        window->stopTimer();
        window->setSize (1280, 1024);
        Access::diagnosticMode (*window) = true;
    }

    TemporaryXdgFolders folders;
    SimulatedTimeSource clock;
    FakeA6MidiDevices midiDevices { clock };
    std::unique_ptr<MainComponent> window;
};

// The ids under the prefix that the stages before the bottom bar registered
// (the automatic ids of the pass come after it).
juce::StringArray pageTargetIdsStartingWith (const A6LayoutOverrideStore& store, const juce::String& prefix)
{
    juce::StringArray ids;
    // The list is read in registration order and left at the first "bottom." id. With "editor.a",
    // "bottom.x", "editor.b" and the prefix "editor.", only "editor.a" is returned.
    for (const auto& target : store.targets)
    {
        if (target.id.startsWith ("bottom."))
            break;
        if (target.id.startsWith (prefix))
            ids.add (target.id);
    }
    return ids;
}

// Gives the first preset with that id, or null. The pointer leads into the store's own list, so
// look the preset up again after another pass instead of keeping it.
const A6LayoutOverrideStore::GroupPreset* findPageTargetPreset (const A6LayoutOverrideStore& store,
                                                                const juce::String& id)
{
    for (const auto& preset : store.groupPresets)
        if (preset.id == id)
            return &preset;
    return nullptr;
}

// Every component below the parent shown, so one pass registers what each
// stage can name on the current page.
void showEveryPageTargetComponent (juce::Component& parent)
{
    // Goes depth first and shows a child before its own children. The parent passed in keeps its
    // visibility.
    for (auto* child : parent.getChildren())
    {
        child->setVisible (true);
        showEveryPageTargetComponent (*child);
    }
}
} // namespace

// Fixture over the shared window. Its helpers change that window directly, so a setting they don't
// cover, such as the selected digital effect, has to be put back by the case that changed it.
class LayoutPageTargets : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { shared = std::make_unique<PageTargetsWindow>(); }
    // Destroys the window at the end of the suite and not during static destruction, where the
    // order against other globals is hard to control.
    static void TearDownTestSuite() { shared.reset(); }

    void SetUp() override { showTools (1, 2); }

    // Runs after each case: no id may have been refused as a duplicate and no component refused a
    // second id. On failure the store's own diagnostics are printed.
    void TearDown() override
    {
        EXPECT_EQ (store().refusedDuplicateIdCount + store().refusedSecondIdCount, 0)
            << store().registrationDiagnostics.joinIntoString ("\n");
    }

    // Only swaps the tools' contents. A case that needs the store to follow calls resized()
    // afterwards, or showTab(), which does so itself.
    void showTools (int upper, int lower)
    {
        Access::rebuildSidebarToolBoxItems (w, Access::sidebarTopToolBox (w), upper);
        Access::rebuildSidebarToolBoxItems (w, Access::sidebarBottomToolBox (w), lower);
    }

    // Selects the page and then lays the window out, so the store describes the new page when this
    // returns.
    void showTab (int tab)
    {
        Access::selectPageTab (w, tab);
        w.resized();
    }

    A6LayoutOverrideStore& store() { return Access::layoutStore (w); }

    // A missing id fails the test but still returns an empty target, so the comparisons that
    // follow fail too instead of reading through null. The reference points into the store and
    // must not be used after another pass.
    const A6LayoutOverrideStore::Target& target (const juce::String& id)
    {
        const auto* found = store().findTarget (id);
        EXPECT_NE (found, nullptr) << id;
        static const A6LayoutOverrideStore::Target none {};
        return found != nullptr ? *found : none;
    }

    // Index in registration order, used to check neighbours. A missing id gives -1, and -1 + 1
    // could equal a real position 0, so the recorded failure is what keeps such a case from
    // passing.
    int positionOf (const juce::String& id)
    {
        for (size_t i = 0; i < store().targets.size(); ++i)
            if (store().targets[i].id == id)
                return (int) i;
        ADD_FAILURE() << id << " is not registered";
        return -1;
    }

    static inline std::unique_ptr<PageTargetsWindow> shared;
    // Bound when the fixture object is constructed, which GoogleTest does after SetUpTestSuite, so
    // the shared window already exists.
    MainComponent& w = *shared->window;
};

// Goes through the page three times: as it first appears, with every component forced visible, and
// after leaving it for another page.
TEST_F (LayoutPageTargets, PerformancePageRegistersItsControlsAndOffersThemAsOnePreset)
{
    showTab (0);
    const auto performance = pageTargetIdsStartingWith (store(), "editor.performance.");
    const auto* preset = findPageTargetPreset (store(), "editor.performance.page");
    ASSERT_NE (preset, nullptr);
    EXPECT_EQ (preset->name, juce::String ("Performance Page Controls"));
    // Registration order, the headers first; a hidden member is not listed.
    EXPECT_EQ (juce::StringArray (preset->members.data(), (int) preset->members.size()), performance);
    EXPECT_EQ (performance[0], juce::String ("editor.performance.clock.header"));
    // Index 5 is the last of the six headers, which fill places 0 to 5 ahead of the other
    // controls.
    EXPECT_EQ (performance[5], juce::String ("editor.performance.portamento.header"));

    EXPECT_EQ (target ("editor.performance.wheel.header").displayName,
               juce::String ("Performance Pitch Wheel & Mod Wheel Assign Header"));
    // The id says "lowerTime" while the shown name has only "Time", so neither can be derived from
    // the other.
    EXPECT_EQ (target ("editor.performance.portamento.lowerTime.knob").displayName,
               juce::String ("Performance Portamento Time Knob"));
    const auto& knob = target ("editor.performance.clock.tempo.knob").metadata;
    EXPECT_EQ (knob.role, juce::String ("Slider/Knob"));
    // A knob can be resized but has no font; the value display below is the one with font options,
    // and its text can't be replaced.
    EXPECT_TRUE (knob.supportsVisualSize && ! knob.supportsFont);
    const auto& value = target ("editor.performance.clock.tempo.value").metadata;
    EXPECT_TRUE (value.supportsFont && value.supportsBold && value.supportsLcdStyle);
    EXPECT_FALSE (value.supportsText);
    const auto& led = target ("editor.performance.arp.run.led").metadata;
    EXPECT_EQ (led.visualSizeLabel, juce::String ("DIAM"));
    EXPECT_TRUE (led.supportsLedColor && led.defaultLedColor.isEmpty());
    // Button, label and LED must be direct neighbours: with the button at position 40, the label
    // is at 41 and the LED at 42.
    EXPECT_EQ (positionOf ("editor.performance.arp.run.button") + 1, positionOf ("editor.performance.arp.run.label"));
    EXPECT_EQ (positionOf ("editor.performance.arp.run.label") + 1, positionOf ("editor.performance.arp.run.led"));
    const auto& croutes = target ("editor.performance.croutes.button").metadata;
    EXPECT_EQ (croutes.visualSizeLabel, juce::String ("CROUTES"));
    EXPECT_EQ (croutes.defaultButtonStyle.isNotEmpty(), true);
    EXPECT_EQ (performance[performance.size() - 1], juce::String ("editor.performance.croutes.button"));

    // With every element shown the list is whole: 6 headers, 18 amount
    // groups of four, 12 menus of two, 11 keys of three, 4 curves of two and
    // the trigger panel and CROUTES.
    showEveryPageTargetComponent (Access::pageContent (w));
    showEveryPageTargetComponent (w);
    // Registration is called directly, without a new layout, so it sees the components exactly as
    // they were just shown.
    Access::registerLayoutEditTargets (w);
    // The sum is 6 + 18 x 4 + 12 x 2 + 11 x 3 + 4 x 2 + 2 = 6 + 72 + 24 + 33 + 8 + 2 = 145. A
    // control added to this page changes both this number and the preset's size below.
    EXPECT_EQ (pageTargetIdsStartingWith (store(), "editor.performance.").size(), 145);
    // Searched for again, because the pointer from the start of the case belongs to the earlier
    // pass.
    ASSERT_NE (findPageTargetPreset (store(), "editor.performance.page"), nullptr);
    EXPECT_EQ (findPageTargetPreset (store(), "editor.performance.page")->members.size(), 145u);
    // The other pages' stages: what is page-bound stays away, what is tried
    // on every page comes with its names.
    EXPECT_TRUE (pageTargetIdsStartingWith (store(), "editor.effects.").isEmpty());
    EXPECT_TRUE (pageTargetIdsStartingWith (store(), "effects.digital.").isEmpty());
    // Absent although every component is now visible, so the selected page decides here and not
    // visibility.
    EXPECT_EQ (store().findTarget ("editor.filters.filter1.header"), nullptr);
    EXPECT_EQ (target ("editor.section.userPresets.4").displayName, juce::String ("Sample & Hold User Presets Button"));
    EXPECT_EQ (target ("editor.envelope.userPresets.2").displayName, juce::String ("ENV 2 User Presets Button"));
    const juce::StringArray envelopeOrder { "editor.envelope.tab.1", "editor.envelope.userPresets.1",
                                            "editor.envelope.tab.2", "editor.envelope.userPresets.2",
                                            "editor.envelope.tab.3", "editor.envelope.userPresets.3" };
    // Starts at 1 to compare each id with the one before it: six ids, five pairs, each tab
    // followed directly by its own user presets button.
    for (int i = 1; i < envelopeOrder.size(); ++i)
        EXPECT_EQ (positionOf (envelopeOrder[i - 1]) + 1, positionOf (envelopeOrder[i])) << envelopeOrder[i];
    // The order here is label, button, LED, unlike the arpeggiator's run key above, where the
    // button comes first.
    EXPECT_EQ (positionOf ("editor.filters.bypass.label") + 1, positionOf ("editor.filters.bypass.button"));
    EXPECT_EQ (positionOf ("editor.filters.bypass.button") + 1, positionOf ("editor.filters.bypass.led"));
    const auto& bypassLed = target ("editor.filters.bypass.led").metadata;
    // This LED names its own default colour and can't be resized. The feedback LED leaves the
    // default colour empty, as the run LED does.
    EXPECT_EQ (bypassLed.defaultLedColor, juce::String ("orange"));
    EXPECT_TRUE (bypassLed.visualSizeLabel.isEmpty() && ! bypassLed.supportsVisualSize);
    EXPECT_TRUE (target ("editor.filters.feedback.led").metadata.defaultLedColor.isEmpty());

    // Another page drops the whole set and the preset.
    showTab (1);
    EXPECT_TRUE (pageTargetIdsStartingWith (store(), "editor.performance.").isEmpty());
    EXPECT_EQ (findPageTargetPreset (store(), "editor.performance.page"), nullptr);
}

TEST_F (LayoutPageTargets, FiltersAndOscillatorPagesRegisterTheirOwnElements)
{
    showTab (3);
    EXPECT_EQ (target ("editor.filters.filter1.header").displayName, juce::String ("Filter 1 Header"));
    EXPECT_EQ (target ("editor.filters.postMix.header").metadata.role, juce::String ("Section Header"));
    EXPECT_EQ (target ("editor.filters.mod.4.button").displayName, juce::String ("Filter MOD 4 Button"));
    EXPECT_EQ (target ("editor.filters.noiseExtSource.box").displayName, juce::String ("Noise/Ext Source Menu"));
    // The same LED was also found on page 0 with the same colour, so this target doesn't depend on
    // the filters page.
    EXPECT_EQ (target ("editor.filters.bypass.led").metadata.defaultLedColor, juce::String ("orange"));

    showTab (2);
    // The header was registered on page 3 a moment ago; finding nothing now shows that the new
    // page's pass removed it.
    EXPECT_EQ (store().findTarget ("editor.filters.filter1.header"), nullptr);
    EXPECT_EQ (target ("editor.osc1.tuning").displayName, juce::String ("OSC 1 Tuning Panel"));
    EXPECT_EQ (target ("editor.osc.fmHeader").metadata.role, juce::String ("Section Header"));
    // A target may have no role at all; the sync control is one, next to a header that has one.
    EXPECT_TRUE (target ("editor.osc.sync").metadata.role.isEmpty());
}

// Follows one effect's grid through three tool settings. The selected effect's ids begin with its
// own prefix, and the shared grid uses the same ids without it.
TEST_F (LayoutPageTargets, TheEffectsGridTakesTheSelectedEffectsIdsExceptWhileTheSharedGridIsEdited)
{
    showTab (5);
    // Order index 7 appears in the ids as the two digits "07", which is why the prefix below ends
    // in "effect.07.".
    Access::selectDigitalEffectByOrderIndex (w, 7, false, true);
    w.resized();
    const juce::String prefix ("effects.digital.effect.07.");
    const auto& rowLabel = target (prefix + "editor.effects.digital.row.1.label");
    // Built from the text the row's label shows now, through the title helper, so the effect's
    // wording isn't fixed here. Rows count from 1 in names and ids, while the label array counts
    // from 0.
    const auto rowName =
        "Digital FX " + LayoutTargetIds::digitalFxRowTitle (1, Access::digitalFxRowLabels (w)[0].getText());
    EXPECT_EQ (rowLabel.displayName, rowName + " Row Label");
    EXPECT_EQ (rowLabel.metadata.role, juce::String ("Digital FX Row Label"));
    // The association ids carry no effect prefix, unlike the target's own id. A row label belongs
    // to its row and, through the extra id, to the whole grid.
    EXPECT_EQ (rowLabel.metadata.associationId, juce::String ("effects.digital.row.1"));
    EXPECT_EQ (rowLabel.metadata.extraAssociationIds, std::vector<juce::String> { "effects.digital.grid" });
    const auto& knob = target (prefix + "editor.effects.digital.row.1.slot.1.knob");
    EXPECT_EQ (knob.metadata.note, juce::String ("Digital FX row 1, slot 1"));
    EXPECT_EQ (knob.metadata.role, juce::String ("Digital FX Parameter Knob"));
    EXPECT_EQ (target (prefix + "editor.effects.digital.config.send.slider").metadata.note,
               juce::String ("Digital FX SEND horizontal slider"));
    // The fixed targets never carry the prefix.
    EXPECT_NE (store().findTarget ("editor.effects.voice.header"), nullptr);
    EXPECT_NE (store().findTarget ("editor.effects.distortion.send.knob"), nullptr);
    EXPECT_NE (store().findTarget ("editor.effects.digital.mod.led"), nullptr);
    EXPECT_EQ (target ("editor.effects.digital.mod.led").metadata.visualSizeLabel, juce::String ("DIAM"));
    EXPECT_EQ (target ("editor.effects.digital.grid.header").metadata.associationId,
               juce::String ("effects.digital.grid"));

    // Seventeen presets over the grid, the ids the same for every effect, the
    // members the effect's own.
    const auto* row1 = findPageTargetPreset (store(), "effects.digital.row.1");
    ASSERT_NE (row1, nullptr);
    EXPECT_EQ (row1->name, rowName);
    // The row's label leads its members, and the member ids carry the effect's prefix although the
    // preset's id doesn't.
    EXPECT_EQ (row1->members.front(), prefix + "editor.effects.digital.row.1.label");
    for (const auto* id : { "effects.digital.rows.all", "effects.digital.rowLabels", "effects.digital.labels.all",
                            "effects.digital.knobs.all", "effects.digital.values.all", "effects.digital.column.1" })
        EXPECT_NE (findPageTargetPreset (store(), id), nullptr) << id;
    for (const auto& preset : store().groupPresets)
    {
        for (const auto& member : preset.members)
        {
            // Only grid row members are tested; members without "digital.row." in their id are
            // passed over. An unprefixed "editor.effects.digital.row.1.label" would fail here.
            if (member.contains ("digital.row."))
            {
                EXPECT_TRUE (member.startsWith (prefix)) << member;
            }
        }
    }

    // LAYOUT EDIT alone edits the shared grid; with DIGITAL FX CONFIG each
    // effect's own again.
    showTools (8, 2);
    w.resized();
    // The grid ids have lost their prefix, and the check below makes sure that no prefixed copy
    // stays beside them.
    EXPECT_NE (store().findTarget ("editor.effects.digital.row.1.label"), nullptr);
    EXPECT_NE (store().findTarget ("editor.effects.digital.row.1.slot.1.knob"), nullptr);
    EXPECT_TRUE (pageTargetIdsStartingWith (store(), "effects.digital.effect.").isEmpty());
    // Only the lower tool changes, from 2 to 11, and that alone brings the prefixed ids back and
    // removes the shared ones.
    showTools (8, 11);
    w.resized();
    EXPECT_NE (store().findTarget (prefix + "editor.effects.digital.row.1.label"), nullptr);
    EXPECT_EQ (store().findTarget ("editor.effects.digital.row.1.label"), nullptr);
    showTools (1, 2);
    // SetUp restores the tools for the next case but not the effect, so the effect is put back
    // here.
    Access::selectDigitalEffectByOrderIndex (w, 0, false, true);

    // Off the EFFECTS page no effects target and no grid preset.
    showTab (0);
    EXPECT_TRUE (pageTargetIdsStartingWith (store(), "editor.effects.").isEmpty());
    EXPECT_EQ (findPageTargetPreset (store(), "effects.digital.rows.all"), nullptr);
}

// The parts of single parameter controls, outside a window.
namespace
{
// Holds controls, their looks and a store without a main window. The looks take the window's
// palette, so the window is declared first; the controls come after both and are destroyed before
// them.
struct ParameterPartBench
{
    PaletteWindow window;
    SectionPanelLookSet looks { window.palette };
    std::vector<std::unique_ptr<ParameterControl>> controls;
    A6LayoutOverrideStore store;

    ParameterControl& add (const A6ParameterInfo& info)
    {
        // Each control is allocated on its own, so the returned reference stays valid when the
        // vector grows.
        auto& control = *controls.emplace_back (std::make_unique<ParameterControl> (info, 50.0));
        finishParameterControl (control, looks.parameterControlLooks (window.palette));
        window.add (control, { 0, 0, 600, control.getPreferredHeight() });
        return control;
    }

    juce::StringArray suffixesOf (const juce::String& id) const
    {
        juce::StringArray suffixes;
        for (const auto& target : store.targets)
            if (target.id.startsWith ("param." + id + "."))
                suffixes.add (target.id.fromFirstOccurrenceOf ("param." + id + ".", false, false));
        // For "osc2.sine" the target "param.osc2.sine.toggle" gives "toggle". The dot after the id
        // keeps a longer id with the same beginning from matching.
        return suffixes;
    }

    // Runs before the members are destroyed, so no component still refers to a look when the look
    // set goes.
    ~ParameterPartBench() { releaseLooks (window.root); }

    static void releaseLooks (juce::Component& root)
    {
        for (auto* child : root.getChildren())
        {
            child->setLookAndFeel (nullptr);
            releaseLooks (*child);
        }
    }
};
} // namespace

TEST (LayoutParameterPartTargets, PartsCarryTheirNotesAndDefaultButtonStyles)
{
    ParameterPartBench bench;
    using ParameterRows::row;
    // The SEND button is shown by hand so that its part can be registered and checked below.
    for (const auto* id : { "osc2.sine", "osc1.filterfm", "osc1.saw", "filter1.frequency" })
        bench.add (row (id)).sendButton.setVisible (true);
    for (auto& control : bench.controls)
        control->registerLayoutEditTargets (bench.store, "param." + juce::String (control->info.id),
                                            control->info.name);

    const auto style = [&bench] (const char* id)
    {
        const auto* found = bench.store.findTarget (id);
        EXPECT_NE (found, nullptr) << id;
        return found != nullptr ? found->metadata.defaultButtonStyle : juce::String ("<none>");
    };
    EXPECT_EQ (style ("param.osc2.sine.toggle"), juce::String ("black"));
    // Both this part and the one above are toggles, yet their styles differ, so the part's name
    // alone doesn't settle the style.
    EXPECT_EQ (style ("param.osc1.filterfm.toggle"), juce::String ("darkGrey"));
    EXPECT_EQ (style ("param.osc1.saw.cycleButton"), juce::String ("black"));
    EXPECT_EQ (style ("param.filter1.frequency.send"), juce::String ("darkGrey"));

    const auto& sine = row ("osc2.sine");
    // The expected note is put together from the row's own numbers. A row with raw range 0 to 1,
    // off 0 and on 1 would read "Raw 0-1 / Off 0 / On 1".
    EXPECT_EQ (bench.store.findTarget ("param.osc2.sine.label")->metadata.note,
               "Raw " + juce::String (sine.rawMin) + "-" + juce::String (sine.rawMax) + " / Off "
                   + juce::String (sine.offRaw) + " / On " + juce::String (sine.onRaw));
    const auto& value = bench.store.findTarget ("param.filter1.frequency.value")->metadata;
    EXPECT_TRUE (value.supportsLcdStyle);
    EXPECT_EQ (bench.store.findTarget ("param.filter1.frequency.knob")->metadata.visualSizeLabel,
               juce::String ("DIAM"));

    // A kind outside the five known ones gets only its label, value and SEND.
    auto unknown = row ("filter1.resonance");
    // Changes a copy of the row, so the parameter table keeps its real kind.
    unknown.kind = 9;
    bench.add (unknown).sendButton.setVisible (true);
    // Only the new control registers; the store still holds the four earlier controls' parts,
    // which the id filter below leaves out.
    bench.controls.back()->registerLayoutEditTargets (bench.store, "param.filter1.resonance", "Resonance");
    EXPECT_EQ (bench.suffixesOf ("filter1.resonance"), juce::StringArray ({ "label", "value", "send" }));
}
