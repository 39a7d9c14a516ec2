/*
 * Checks how an A6LayoutOverrideStore registers components, keeps overrides for them and writes
 * these to the components. A test registers targets through LayoutTestWindow or registerTarget,
 * sets overrides with the setters or directly in the store's maps, and calls applyOverrides before
 * looking at the component. Registration captures defaults that later serve to undo a style, so
 * the order of registering, changing and registering again decides what comes back. Each test
 * builds its own window and store, so nothing carries over between them.
 */
#include "data/layout/A6StyleProperties.h"
#include "layout/A6LayoutOverrideStore.h"
#include "layout/LayoutTestSupport.h"
#include "widgets/A6Widgets.h"

#include <gtest/gtest.h>

namespace
{
using Store = A6LayoutOverrideStore;
using Props = LayoutEditorStyleProperties;

// Offers font, text and bold but no visual size. The role is optional, as some roles change how a
// target is treated.
Store::TargetMetadata textMetadata (const juce::String& role = {})
{
    Store::TargetMetadata metadata;
    metadata.role = role;
    metadata.supportsFont = true;
    metadata.supportsText = true;
    metadata.supportsBold = true;
    return metadata;
}

// Asks whether the property exists at all, since a removed style must leave no entry behind and
// reading a missing one would just give an empty value.
bool hasProperty (const juce::Component& component, const juce::Identifier& id)
{
    return component.getProperties().contains (id);
}
} // namespace

TEST (LayoutOverrideStore, LabelStyleIsAppliedAndRemovedAgain)
{
    LayoutTestWindow window (false);
    auto& label = window.add ("param.cutoff.label", { 10, 10, 100, 20 }, textMetadata());
    label.setText ("Cutoff", juce::dontSendNotification);
    label.setFont (juce::Font (14.0f));
    // The label was already registered by add(), with its id as text and the default font. This
    // second registration must not replace those defaults with "Cutoff" and 14.
    window.store.registerTarget ("param.cutoff.label", "Cutoff", label, true, textMetadata());
    const auto& target = *window.store.findTarget ("param.cutoff.label");
    EXPECT_EQ (target.type, juce::String ("label"));
    ASSERT_EQ (target.defaultText, juce::String ("param.cutoff.label")) << "the text of the first registration";
    EXPECT_EQ (target.defaultFontSize, 15.0f) << "JUCE's label font, as first registered";

    Store::StyleOverride style;
    style.fontSize = 20.0f;
    style.text = "X";
    window.store.setStyleOverride ("param.cutoff.label", style, false);
    window.store.applyOverrides();
    EXPECT_EQ (label.getFont().getHeight(), 20.0f);
    EXPECT_EQ (label.getText(), juce::String ("X"));
    EXPECT_EQ ((double) label.getProperties()[Props::fontSize], 20.0);

    // An empty style removes the override. Font and text return by different routes: the font goes
    // to the registered default of 15, not to the 14 set later, while the text goes back to what
    // the label showed just before the override.
    window.store.setStyleOverride ("param.cutoff.label", {}, false);
    window.store.applyOverrides();
    EXPECT_EQ (label.getFont().getHeight(), 15.0f);
    EXPECT_EQ (label.getText(), juce::String ("Cutoff")) << "the text the override covered";
    EXPECT_FALSE (hasProperty (label, Props::fontSize));
}

TEST (LayoutOverrideStore, OnlyATextOverrideWritesATextAndItsRemovalBringsTheWindowsTextBack)
{
    LayoutTestWindow window (false);
    auto& store = window.store;
    auto& label = window.add ("macro.label", { 0, 0, 80, 20 }, textMetadata());
    juce::TextButton button ("FLIP");
    window.window.addAndMakeVisible (button);
    store.registerTarget ("morph.action", "Action", button, true, textMetadata());

    // No override: what the window set stays, the first registration's text
    // does not come back.
    label.setText ("CUTOFF", juce::dontSendNotification);
    // Both texts now differ from the ones first registered, so an apply that wrote defaults back
    // would show up here.
    button.setButtonText ("CLEAR");
    store.applyOverrides();
    EXPECT_EQ (label.getText(), juce::String ("CUTOFF"));
    EXPECT_EQ (button.getButtonText(), juce::String ("CLEAR"));

    Store::StyleOverride style;
    style.text = "BRIGHT";
    store.setStyleOverride ("macro.label", style, false);
    store.setStyleOverride ("morph.action", style, false);
    store.applyOverrides();
    EXPECT_EQ (label.getText(), juce::String ("BRIGHT"));
    EXPECT_EQ (button.getButtonText(), juce::String ("BRIGHT"));

    // The window moves on under the override; a changed override is written
    // over the one before, and neither is taken for the window's text.
    label.setText ("RESONANCE", juce::dontSendNotification);
    style.text = "DARK";
    // Only the button gets the new text; the label keeps BRIGHT, which must now cover RESONANCE.
    // For the button, the BRIGHT found on it is the store's own writing and must not replace CLEAR
    // as the remembered window text.
    store.setStyleOverride ("morph.action", style, false);
    store.applyOverrides();
    EXPECT_EQ (label.getText(), juce::String ("BRIGHT"));
    EXPECT_EQ (button.getButtonText(), juce::String ("DARK"));

    // The window's latest text comes back, also one it set over the
    // override since the last application.
    button.setButtonText ("RANDOM");
    store.clearOverride ("macro.label");
    store.clearOverride ("morph.action");
    store.applyOverrides();
    EXPECT_EQ (label.getText(), juce::String ("RESONANCE"));
    EXPECT_EQ (button.getButtonText(), juce::String ("RANDOM"));
    button.setButtonText ("FLIP");
    store.applyOverrides();
    EXPECT_EQ (button.getButtonText(), juce::String ("FLIP")) << "nothing is written once the override is gone";
}

TEST (LayoutOverrideStore, RegistrationRefusesSharedIdsAndSecondIds)
{
    LayoutTestWindow window (false);
    auto& first = window.add ("a", { 0, 0, 10, 10 });
    auto& second = window.add ("b", { 0, 20, 10, 10 });
    auto& store = window.store;

    // The id is trimmed to "a" and belongs to this very component, so the call updates name and
    // role and adds no target.
    store.registerTarget (" a ", "Again", first, true, textMetadata ("Role"));
    ASSERT_EQ (store.targets.size(), 2u);
    EXPECT_EQ (store.targets[0].displayName, juce::String ("Again")) << "the same pair refreshes its target";
    EXPECT_EQ (store.targets[0].metadata.role, juce::String ("Role"));
    EXPECT_EQ (first.getComponentID(), juce::String ("a"));

    // This breaks both rules, as the id is taken and the component already has the id b, but it is
    // counted once, as a duplicate id. The next call has a free id on a component that is already
    // registered, and the blank id is dropped without a count or a message.
    store.registerTarget ("a", "Thief", second, true, {});
    store.registerTarget ("c", "Alias", first, true, {});
    store.registerTarget ("   ", "Blank", first, true, {});
    EXPECT_EQ (store.targets.size(), 2u);
    EXPECT_EQ (store.targets[0].component, &first);
    EXPECT_EQ (store.refusedDuplicateIdCount, 1);
    EXPECT_EQ (store.refusedSecondIdCount, 1);
    EXPECT_EQ (store.registrationDiagnostics,
               juce::StringArray ({ "DUPLICATE ID: a", "COMPONENT HAS MULTIPLE IDS: a / c" }));
    EXPECT_EQ (second.getComponentID(), juce::String ("b"));
}

TEST (LayoutOverrideStore, DefaultsAreCapturedOnceAndReadBackAfterwards)
{
    LayoutTestWindow window (false);
    auto& label = window.add ("x", { 0, 0, 30, 50 });
    label.setFont (juce::Font (13.0f, juce::Font::bold));
    label.setText ("First", juce::dontSendNotification);
    window.store.clearRegistrations();
    // The defaults captured by add() are kept in the component's properties and outlive
    // clearRegistrations(). Clearing them too lets the next registration capture bold 13 and
    // "First" anew.
    label.getProperties().clear();
    window.store.registerTarget ("x", "X", label, true, textMetadata());
    // A copy, because registering x again updates the stored target, and these checks are about
    // the first capture.
    const auto first = *window.store.findTarget ("x");
    EXPECT_EQ (first.defaultFontSize, 13.0f);
    EXPECT_TRUE (first.defaultBold);
    EXPECT_EQ (first.defaultText, juce::String ("First"));
    // The visual size is the shorter side: 30 of 30 x 50 here, and 40 of 40 x 60 after the resize
    // below.
    EXPECT_EQ (first.defaultVisualSize, 30);

    label.setFont (juce::Font (22.0f));
    label.setText ("Changed", juce::dontSendNotification);
    label.setSize (40, 60);
    window.store.registerTarget ("x", "X", label, true, textMetadata());
    const auto& again = *window.store.findTarget ("x");
    EXPECT_EQ (again.defaultFontSize, 13.0f);
    EXPECT_TRUE (again.defaultBold);
    EXPECT_EQ (again.defaultText, juce::String ("First"));
    EXPECT_EQ (again.defaultVisualSize, 40) << "measured on every registration";

    // The labels of the Digital FX grid show the selected effect's texts.
    window.store.registerTarget ("x", "X", label, true, textMetadata ("Digital FX Row Label"));
    // For this role the default text is read again on registration, so it follows the label
    // instead of staying "First".
    EXPECT_EQ (window.store.findTarget ("x")->defaultText, juce::String ("Changed"));
}

TEST (LayoutOverrideStore, LcdDefaultsFollowTheKindOfLabel)
{
    LayoutTestWindow window (false);
    A6LcdLabel lcd;
    lcd.setLargeLcdTextInsets (6, 2);
    juce::Label valueBox, plain;
    valueBox.getProperties().set (a6ValueBoxPaletteLabelProperty, true);
    plain.getProperties().set (Props::lcdTextScale, 0.5);
    // The element type is spelled out because pointers to different classes give the list no
    // common type to deduce.
    for (auto* c : std::initializer_list<juce::Component*> { &lcd, &valueBox, &plain })
        window.window.addAndMakeVisible (*c);
    window.store.registerTarget ("lcd", "LCD", lcd, true, {});
    window.store.registerTarget ("box", "Box", valueBox, true, {});
    window.store.registerTarget ("plain", "Plain", plain, true, {});

    struct Expected
    {
        const char* id;
        float scale;
        int horizontal, vertical;
    };
    // The LCD label supplies its own insets of 6 and 2, the value box is recognised by its
    // property, and the plain label takes its scale from lcdTextScale and falls back to insets of
    // 4 and 3.
    for (const auto& e :
         { Expected { "lcd", 0.88f, 6, 2 }, Expected { "box", 0.84f, 5, 4 }, Expected { "plain", 0.5f, 4, 3 } })
    {
        const auto& t = *window.store.findTarget (e.id);
        EXPECT_EQ (t.defaultLcdTextScale, e.scale) << e.id;
        EXPECT_EQ (t.defaultLcdHorizontalInset, e.horizontal) << e.id;
        EXPECT_EQ (t.defaultLcdVerticalInset, e.vertical) << e.id;
        EXPECT_EQ (t.defaultFontSize, t.component == &lcd ? 18.0f : 15.0f) << e.id;
    }
    EXPECT_TRUE (window.store.findTarget ("lcd")->defaultBold);
    juce::TextButton button ("Go");
    window.store.registerTarget ("button", "Button", button, true, textMetadata());
    EXPECT_EQ (window.store.findTarget ("button")->type, juce::String ("button"));
    EXPECT_EQ (window.store.findTarget ("button")->defaultText, juce::String ("Go"));
    // A button has no font default, so -1 marks it as unknown and no font property is written to
    // the component.
    EXPECT_EQ (window.store.findTarget ("button")->defaultFontSize, -1.0f);
    EXPECT_FALSE (hasProperty (button, Props::defaultFontSize));
}

TEST (LayoutOverrideStore, OverridesApplyOnlyWhereTheSavedTypeMatches)
{
    // Saved types are compared without regard to case, so "LABEL" fits a label. A type that does
    // not fit leaves the bounds untouched, which keeps a layout saved for another kind of control
    // off this one.
    for (const auto& [savedType, applied] : { std::pair ("button", false), std::pair ("LABEL", true) })
    {
        LayoutTestWindow window (false);
        auto& label = window.add ("x", { 0, 0, 30, 30 });
        window.store.boundsOverrides["x"] = { 5, 6, 70, 80 };
        window.store.savedBoundsTypes["x"] = savedType;
        window.store.applyOverrides();
        EXPECT_EQ (label.getBounds() == juce::Rectangle<int> (5, 6, 70, 80), applied) << savedType;
    }

    // A style type alone is enough to hold the bounds back.
    {
        LayoutTestWindow window (false);
        auto& label = window.add ("x", { 0, 0, 30, 30 });
        window.store.boundsOverrides["x"] = { 5, 6, 70, 80 };
        window.store.savedStyleTypes["x"] = "slider";
        window.store.applyOverrides();
        EXPECT_EQ (label.getBounds(), juce::Rectangle<int> (0, 0, 30, 30));
    }

    // A loaded override without a type takes the type of its first registration.
    LayoutTestWindow window (false);
    // The override is there before its component, as after loading a file; add() then finds it
    // without a type and records "label".
    window.store.boundsOverrides["y"] = { 1, 2, 30, 40 };
    window.add ("y", { 0, 0, 10, 10 });
    EXPECT_EQ (window.store.savedBoundsTypes.at ("y"), juce::String ("label"));
}

TEST (LayoutOverrideStore, SetOverrideLooksUpTheComponentsBounds)
{
    LayoutTestWindow window (false);
    Store::TargetMetadata knob;
    knob.supportsVisualSize = true;
    auto& label = window.add ("knob", { 10, 10, 40, 40 }, knob);
    auto& store = window.store;

    // These are the bounds the component already has, so no override is stored and no undo step is
    // taken.
    store.setOverride ("knob", { 10, 10, 40, 40 }, true);
    EXPECT_FALSE (store.hasOverride ("knob"));
    EXPECT_FALSE (store.undoSnapshot.has_value());

    // A width of 0 is raised to 4, so an override cannot make the component vanish.
    store.setOverride ("knob", { 10, 10, 0, 40 }, true);
    EXPECT_EQ (store.boundsOverrides.at ("knob"), (LayoutRect { 10, 10, 4, 40 }));
    store.setOverride ("knob", { 0, 0, 300, 500 }, false);
    // A target with a visual size gets one along with its bounds: the shorter side of 300 x 500 is
    // 300, limited to 240. The bounds themselves are not limited, as the checks after
    // applyOverrides() show.
    EXPECT_EQ (store.getStyleOverride ("knob")->visualSize, 240);

    store.applyOverrides();
    EXPECT_EQ (label.getBounds(), juce::Rectangle<int> (0, 0, 300, 500));
    EXPECT_EQ ((int) label.getProperties()[Props::visualSize], 240);
}

TEST (LayoutOverrideStore, LayerOrderBringsTheLastListedIdToTheFront)
{
    LayoutTestWindow window (false);
    auto& a = window.add ("a", { 0, 0, 10, 10 });
    auto& b = window.add ("b", { 0, 0, 10, 10 });
    auto& c = window.add ("c", { 0, 0, 10, 10 });
    // Later entries end up further in front, and JUCE draws children with a higher index on top.
    // So a comes last, c lies above the unlisted b, and the unregistered ghost is skipped.
    window.store.layerOrder = { "c", "ghost", "a" };
    window.store.applyOverrides();
    const auto index = [&] (juce::Component& child) { return window.window.getIndexOfChildComponent (&child); };
    EXPECT_EQ (index (a), window.window.getNumChildComponents() - 1);
    EXPECT_GT (index (c), index (b));
}

TEST (LayoutOverrideStore, LockedGroupTargetsAreTheRegisteredMembersInOrder)
{
    LayoutTestWindow window (false);
    window.add ("a", { 0, 0, 10, 10 });
    window.add ("b", { 0, 0, 10, 10 });
    // The id a is in both groups, and the first one decides: it is open, so the locked second
    // group does not count for a.
    window.store.groups = { { "open", "Open", { "a", "b" }, false }, { "shut", "Shut", { "b", "a", "ghost" }, true } };
    EXPECT_TRUE (window.store.getLockedGroupTargetsForTarget ("a").empty()) << "only the first group holding it";

    // An unregistered id can still lead to its group. The result keeps the group's order, b before
    // a, and leaves ghost out because it has no component to return.
    const auto members = window.store.getLockedGroupTargetsForTarget ("ghost");
    ASSERT_EQ (members.size(), 2u);
    EXPECT_EQ (members[0]->id, juce::String ("b"));
    EXPECT_EQ (members[1]->id, juce::String ("a"));
}

// What a text editor holds was typed by the user or put there by the window
// (notes, names): its font follows the style, its text never does, even when
// the registration offers a text and a layout file carries one.
TEST (LayoutOverrideStore, EditorFontsAndButtonTextsFollowTheirStyleButAnEditorKeepsItsText)
{
    LayoutTestWindow window (false);
    juce::TextEditor editor;
    juce::TextButton button ("OK");
    window.window.addAndMakeVisible (editor);
    window.window.addAndMakeVisible (button);
    editor.setText ("typed");
    auto metadata = textMetadata();
    metadata.supportsButtonStyle = true;
    window.store.registerTarget ("editor", "Editor", editor, true, metadata);
    window.store.registerTarget ("button", "Button", button, true, metadata);

    Store::StyleOverride style;
    style.fontSize = 30.0f;
    style.bold = true;
    // Both targets get the same style, so the different outcome below comes from the kind of
    // component alone.
    style.text = "new";
    style.buttonStyle = "largeBlack";
    window.store.setStyleOverride ("editor", style, false);
    window.store.setStyleOverride ("button", style, false);
    window.store.applyOverrides();

    EXPECT_EQ (editor.getFont().getHeight(), 30.0f);
    EXPECT_TRUE (editor.getFont().isBold());
    EXPECT_EQ (editor.getText(), juce::String ("typed"));
    // Registration withdraws the text capability from an editor although the metadata offered it,
    // and captures no default text, so there is nothing a later apply could write over typed text.
    EXPECT_FALSE (window.store.findTarget ("editor")->metadata.supportsText);
    EXPECT_TRUE (window.store.findTarget ("editor")->defaultText.isEmpty());
    editor.setText ("typed later");
    window.store.applyOverrides();
    EXPECT_EQ (editor.getText(), juce::String ("typed later"));
    EXPECT_EQ (button.getButtonText(), juce::String ("new"));
    // The style name is translated before it is stored on the button: "largeBlack" becomes
    // "blackRectangle". Compare against the translated name when reading the property.
    EXPECT_EQ (button.getProperties()[Props::buttonStyle].toString(), juce::String ("blackRectangle"));

    // Removing the style restores the covered text and deletes the property, so the button is
    // drawn without any override.
    window.store.setStyleOverride ("button", {}, false);
    window.store.applyOverrides();
    EXPECT_EQ (button.getButtonText(), juce::String ("OK"));
    EXPECT_FALSE (hasProperty (button, Props::buttonStyle));
}
