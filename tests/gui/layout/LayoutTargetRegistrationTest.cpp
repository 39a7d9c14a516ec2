/*
 * Tests the registrar that turns components into targets of a layout override store, on small
 * component trees built by hand instead of the whole window. A test adds children to a parent,
 * sometimes registers a few of them by name or stores overrides under index-based ids, and then
 * runs the automatic pass over the parent. What counts afterwards is the store: the ids and their
 * order, the display names, the metadata, and the ids the overrides have moved to. The automatic
 * pass depends on what the store already holds, so explicit registrations and older overrides are
 * put in before it.
 */
#include "data/layout/A6StyleProperties.h"
#include "layout/A6LayoutTargetRegistration.h"
#include "style/A6ButtonLookAndFeels.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
// A parent with children added in order, owning them.
struct AutoRegistrationParent
{
    // Declared before the children and so destroyed after them: each child leaves a parent that
    // still exists.
    juce::Component parent;
    std::vector<std::unique_ptr<juce::Component>> children;

    template <typename ComponentType>
    ComponentType& add (const juce::String& name = {}, bool visible = true)
    {
        auto child = std::make_unique<ComponentType>();
        child->setName (name);
        auto& added = *child;
        // A hidden child is added like a visible one and keeps its place among the children;
        // visibility is set separately.
        parent.addChildComponent (added);
        added.setVisible (visible);
        children.push_back (std::move (child));
        // The reference stays valid when the vector grows, since only the owning pointers move.
        return added;
    }
};

// Keeps the order of registration, so comparisons with this list check the order too.
juce::StringArray registeredIds (const A6LayoutOverrideStore& store)
{
    juce::StringArray ids;
    for (const auto& target : store.targets)
        ids.add (target.id);
    return ids;
}
} // namespace

TEST (LayoutTargetRegistration, AutomaticIdsCountSlugsAndSkipTakenIds)
{
    AutoRegistrationParent page;
    for (int i = 0; i < 3; ++i)
        page.add<juce::Label>();
    A6LayoutOverrideStore store;
    A6LayoutTargetRegistrar registrar (store, {});
    registrar.registerAutoLayoutTargets (page.parent, "editor.auto.page1", "editor.page1", "Editor");
    // The first label gets the bare slug, and the numbering of further ones starts at 2.
    EXPECT_EQ (registeredIds (store), juce::StringArray ({ "editor.page1.label", "editor.page1.label.2",
                                                           "editor.page1.label.3" }));

    // "label.2" held elsewhere: the second label moves on to 3, the third to 4.
    store.clearRegistrations();
    juce::Label elsewhere;
    // Registered before the pass, so this id comes first in the list expected below.
    store.registerTarget ("editor.page1.label.2", "Elsewhere", elsewhere, true, {});
    registrar.registerAutoLayoutTargets (page.parent, "editor.auto.page1", "editor.page1", "Editor");
    EXPECT_EQ (registeredIds (store), juce::StringArray ({ "editor.page1.label.2", "editor.page1.label",
                                                           "editor.page1.label.3", "editor.page1.label.4" }));
    // The pass looks for a free id before it registers, so the store has had nothing to refuse.
    EXPECT_EQ (store.refusedDuplicateIdCount + store.refusedSecondIdCount, 0);
}

TEST (LayoutTargetRegistration, HiddenChildrenKeepTheirIndexAndExcludedOnesTakeNone)
{
    AutoRegistrationParent page;
    page.add<juce::Label> ("Cutoff");
    page.add<juce::Label> ("Hidden", false);
    // This property takes the panel out of the count. The places are Cutoff 1, Hidden 2, Filter 3,
    // SEND 4 and the images 5 and 6, which is where "Item 5" and "Item 6" below come from.
    page.add<juce::Component> ("Panel").getProperties().set (a6LayoutExcludeFromLegacyOrderProperty, true);
    // The id gets a slug of the name, in lower case with a single hyphen for the run " / " and
    // without the outer spaces and the "!". The display name is only trimmed.
    page.add<juce::TextButton> ("  Filter / Bypass!  ");
    // Without a component name the id falls back to the type, "button", while the display name
    // takes the button's text with its line break shown as " / ".
    page.add<juce::TextButton>().setButtonText ("SEND\nALL");
    auto& image = page.add<juce::ImageComponent>();
    auto& secondImage = page.add<juce::ImageComponent>();

    A6LayoutOverrideStore store;
    // Kept under the index-based id of the fifth counted child, the first image. The pass has to
    // carry it over to "editor.page3.image".
    store.setOverride ("editor.auto.page3.5", juce::Rectangle<int> (10, 20, 30, 40), false);
    A6LayoutTargetRegistrar registrar (store, {});
    registrar.registerAutoLayoutTargets (page.parent, "editor.auto.page3", "editor.page3", "Editor");

    struct Expected
    {
        const char* id;
        const char* name;
    };
    const Expected expected[] = {
        { "editor.page3.cutoff", "Editor - Cutoff" },
        { "editor.page3.filter-bypass", "Editor - Filter / Bypass!" },
        { "editor.page3.button", "Editor - SEND / ALL Button" },
        { "editor.page3.image", "Editor Item 5 - Image" },
        { "editor.page3.image.2", "Editor Item 6 - Image" },
    };
    // Stops the test on a wrong count, as the loop would otherwise index past the end of a shorter
    // list.
    ASSERT_EQ (store.targets.size(), std::size (expected));
    for (size_t i = 0; i < std::size (expected); ++i)
    {
        EXPECT_EQ (store.targets[i].id, juce::String (expected[i].id));
        EXPECT_EQ (store.targets[i].displayName, juce::String (expected[i].name));
    }
    EXPECT_EQ (store.findTargetForComponent (&image)->metadata.role, juce::String ("Image"));
    EXPECT_EQ (store.findTargetForComponent (&secondImage)->metadata.visualSizeLabel, juce::String ("DIAM"));
    EXPECT_FALSE (store.hasOverride ("editor.auto.page3.5"));
    // Stops the test if the override did not arrive, because at() throws for a missing key.
    ASSERT_TRUE (store.hasOverride ("editor.page3.image"));
    EXPECT_EQ (store.boundsOverrides.at ("editor.page3.image").x, 10);
}

TEST (LayoutTargetRegistration, StageTargetsKeepTheirIdsAndLendThemToTheirChildren)
{
    AutoRegistrationParent page;
    page.add<juce::Label>();
    auto& control = page.add<juce::Component> ("Control");
    juce::Label inside;
    control.addAndMakeVisible (inside);
    auto& excluded = page.add<juce::Component>();
    // Excluded from the count but registered by name below: its children are still visited and get
    // ids that start with its own, as in "editor.panel.image".
    excluded.getProperties().set (a6LayoutExcludeFromLegacyOrderProperty, true);
    juce::ImageComponent insideExcluded;
    excluded.addAndMakeVisible (insideExcluded);

    A6LayoutOverrideStore store;
    // The label is child 1 and the control child 2, so "page0.2" is the control and "page0.2.1"
    // the label inside it. Both overrides must end up under the ids that build on
    // "param.osc1.level".
    store.setOverride ("editor.auto.page0.2", juce::Rectangle<int> (1, 2, 3, 4), false);
    store.setOverride ("editor.auto.page0.2.1", juce::Rectangle<int> (5, 6, 7, 8), false);
    A6LayoutTargetRegistrar registrar (store, {});
    // Named targets are registered ahead of the automatic pass, which then finds these components
    // taken, adds no second id for them and uses theirs as the prefix for what is inside.
    registrar.registerLayoutTarget ("param.osc1.level", "Osc 1 Level", control, true, {});
    registrar.registerLayoutTarget ("editor.panel", "Panel", excluded, true, {});
    registrar.registerAutoLayoutTargets (page.parent, "editor.auto.page0", "editor.page0", "Editor");

    EXPECT_EQ (registeredIds (store),
               juce::StringArray ({ "param.osc1.level", "editor.panel", "editor.page0.label",
                                    "param.osc1.level.label", "editor.panel.image" }));
    EXPECT_TRUE (store.hasOverride ("param.osc1.level"));
    EXPECT_TRUE (store.hasOverride ("param.osc1.level.label"));
    EXPECT_FALSE (store.hasOverride ("editor.auto.page0.2"));

    // The element older layouts of the OSCILLATORS tab moved by accident is
    // neither registered nor visited.
    AutoRegistrationParent oscillators;
    for (int i = 0; i < 12; ++i)
        oscillators.add<juce::Component>();
    // The last of twelve children; the case under test is the fifth child of this one on page2.
    auto& twelfth = *oscillators.children.back();
    juce::Component first, second, third, fourth, fifth;
    juce::Label belowFifth;
    for (auto* child : { &first, &second, &third, &fourth, &fifth })
        twelfth.addAndMakeVisible (child);
    // A child below the skipped element shows that the pass leaves out the whole branch, not just
    // its top.
    fifth.addAndMakeVisible (belowFifth);
    A6LayoutOverrideStore oscStore;
    A6LayoutTargetRegistrar oscRegistrar (oscStore, {});
    oscRegistrar.registerAutoLayoutTargets (oscillators.parent, "editor.auto.page2", "editor.page2", "Editor");
    EXPECT_EQ (oscStore.findTargetForComponent (&fifth), nullptr);
    EXPECT_EQ (oscStore.findTargetForComponent (&belowFifth), nullptr);
    EXPECT_NE (oscStore.findTargetForComponent (&fourth), nullptr);
    // The twelve direct children plus four of the five inside the twelfth make 16.
    EXPECT_EQ (oscStore.targets.size(), 12u + 4u);
}

TEST (LayoutTargetRegistration, DefaultMetadataFollowsTheComponentType)
{
    juce::Label valueBox;
    // The property is what separates a value box from an ordinary label of the same class: it
    // keeps font and bold but loses the text.
    valueBox.getProperties().set (a6ValueBoxPaletteLabelProperty, true);
    juce::Label label;
    juce::TextButton button;
    juce::TextEditor editor;
    juce::ImageComponent image;
    juce::Slider slider;
    juce::ComboBox combo;
    juce::Component other;
    struct Row
    {
        juce::Component* component;
        const char* role;
        const char* sizeLabel;
        // The flags in the rows below follow this order: font, visual size, text, bold.
        bool font, visual, text, bold;
    };
    const Row rows[] = {
        { &valueBox, "Value Box", "", true, false, false, true }, { &label, "Label", "", true, false, true, true },
        { &button, "Button", "SIZE", true, true, true, false },   { &editor, "Text", "", true, false, true, true },
        { &image, "Image", "DIAM", false, true, false, false },   { &slider, "Slider/Knob", "SIZE", false, true, false, false },
        { &combo, "Dropdown", "", true, false, false, false },    { &other, "Component", "", false, false, false, false },
    };
    for (const auto& row : rows)
    {
        const auto metadata = A6LayoutTargetRegistrar::makeDefaultTargetMetadata (*row.component);
        EXPECT_EQ (metadata.role, juce::String (row.role));
        EXPECT_EQ (metadata.visualSizeLabel, juce::String (row.sizeLabel)) << row.role;
        EXPECT_EQ (metadata.supportsFont, row.font) << row.role;
        EXPECT_EQ (metadata.supportsVisualSize, row.visual) << row.role;
        EXPECT_EQ (metadata.supportsText, row.text) << row.role;
        EXPECT_EQ (metadata.supportsBold, row.bold) << row.role;
        EXPECT_EQ (metadata.nrpn, -1);
        // Holds for the button too: button style support is not part of the defaults but is added
        // when the target is registered, as the next test shows.
        EXPECT_FALSE (metadata.supportsButtonStyle || metadata.supportsLedColor || metadata.supportsLcdStyle);
    }
}

TEST (LayoutTargetRegistration, ButtonStylesComeFromTheLookByIdentityAndTheBypassLedIsOrange)
{
    const auto largeBlack = A6PanelButtonLookAndFeel::create (A6PanelButtonLookAndFeel::KeyStyle::largeBlack);
    // Built with the same key style but a different object, so a button using it is not recognised
    // and counts as "flat".
    const auto sameKind = A6PanelButtonLookAndFeel::create (A6PanelButtonLookAndFeel::KeyStyle::largeBlack);
    A6MacroButtonLookAndFeel macro;
    juce::ImageComponent bypassLed, otherLed;
    A6LayoutOverrideStore store;
    // The positions matter: the large black look comes first, the macro look seventh and the
    // bypass LED last. The looks between them are left null.
    A6LayoutTargetRegistrar registrar (store, { largeBlack.get(), nullptr, nullptr, nullptr, nullptr, nullptr,
                                                &macro, &bypassLed });

    juce::TextButton onLargeBlack, onSameKind, onMacro, plain, preset;
    onLargeBlack.setLookAndFeel (largeBlack.get());
    onSameKind.setLookAndFeel (sameKind.get());
    onMacro.setLookAndFeel (&macro);
    // A default style already present in the metadata wins: without it this button would become
    // "flat" like the plain one.
    A6LayoutOverrideStore::TargetMetadata keep;
    keep.defaultButtonStyle = "darkGrey";
    const std::tuple<juce::TextButton*, const char*, A6LayoutOverrideStore::TargetMetadata> buttons[] = {
        { &onLargeBlack, "blackRectangle", {} }, { &onSameKind, "flat", {} }, { &onMacro, "panel", {} },
        { &plain, "flat", {} },                  { &preset, "darkGrey", keep },
    };
    int n = 0;
    for (const auto& [button, style, metadata] : buttons)
        registrar.registerLayoutTarget ("b." + juce::String (++n), "B", *button, true, metadata);
    for (const auto& [button, style, metadata] : buttons)
    {
        const auto* target = store.findTargetForComponent (button);
        ASSERT_NE (target, nullptr);
        EXPECT_TRUE (target->metadata.supportsButtonStyle);
        EXPECT_EQ (target->metadata.defaultButtonStyle, juce::String (style));
        button->setLookAndFeel (nullptr);
    }

    // The role alone gives a target LED colour support, but without a default colour. The bypass
    // LED is recognised by its address, so it gets role, support and orange from empty metadata.
    A6LayoutOverrideStore::TargetMetadata ledRole;
    ledRole.role = "LED";
    registrar.registerLayoutTarget ("editor.filters.bypass.led", "Bypass", bypassLed, true, {});
    registrar.registerLayoutTarget ("other.led", "Other", otherLed, true, ledRole);
    const auto& bypass = store.findTarget ("editor.filters.bypass.led")->metadata;
    EXPECT_EQ (bypass.role, juce::String ("LED"));
    EXPECT_TRUE (bypass.supportsLedColor);
    EXPECT_EQ (bypass.defaultLedColor, juce::String ("orange"));
    EXPECT_TRUE (store.findTarget ("other.led")->metadata.supportsLedColor);
    EXPECT_TRUE (store.findTarget ("other.led")->metadata.defaultLedColor.isEmpty());

    // Hidden or parentless components are not registered by the visible form.
    juce::Component parent;
    juce::Label hidden, shown, orphan;
    parent.addChildComponent (hidden);
    parent.addAndMakeVisible (shown);
    // Visible but without a parent, whereas the hidden label has a parent but is not visible; each
    // fails one half of the condition. The parent is itself neither visible nor on a desktop, so
    // being really on screen is not required.
    orphan.setVisible (true);
    registrar.registerVisibleLayoutTarget ("v.hidden", "H", hidden, true, {});
    registrar.registerVisibleLayoutTarget ("v.shown", "S", shown, true, {});
    registrar.registerVisibleLayoutTarget ("v.orphan", "O", orphan, true, {});
    EXPECT_EQ (store.findTarget ("v.hidden"), nullptr);
    EXPECT_NE (store.findTarget ("v.shown"), nullptr);
    EXPECT_EQ (store.findTarget ("v.orphan"), nullptr);
}

TEST (LayoutTargetRegistration, AMenuSliderOrTextEditorIsOneTargetWithoutItsOwnParts)
{
    // Their inner label or value box is rebuilt with every change of look or
    // colour, so a target on it would outlive it.
    AutoRegistrationParent page;
    auto& menu = page.add<juce::ComboBox>();
    auto& slider = page.add<juce::Slider>();
    // A text box below the slider gives it an inner component that the pass could wrongly pick up.
    slider.setTextBoxStyle (juce::Slider::TextBoxBelow, false, 40, 16);
    page.add<juce::TextEditor>();
    // Without inner parts in at least one of the two, the test would prove nothing.
    ASSERT_GT (menu.getNumChildComponents() + slider.getNumChildComponents(), 0);

    A6LayoutOverrideStore store;
    A6LayoutTargetRegistrar registrar (store, {});
    registrar.registerAutoLayoutTargets (page.parent, "editor.auto.page4", "editor.page4", "Editor");
    EXPECT_EQ (registeredIds (store),
               juce::StringArray ({ "editor.page4.dropdown", "editor.page4.slider", "editor.page4.text" }));
    // The colour change comes after registration, so the loop reads the stored pointers once the
    // menu has reacted. A parent equal to the page shows that each target is the control itself
    // and not a part of it.
    menu.setColour (juce::ComboBox::textColourId, juce::Colours::red);
    for (const auto& target : store.targets)
        EXPECT_EQ (target.component->getParentComponent(), &page.parent) << target.id;
}
