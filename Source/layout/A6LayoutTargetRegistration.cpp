/*
 * Completes the metadata of components from their class, look and properties, and registers them
 * as layout targets. The registration routes here end in registerLayoutTarget, which adds the
 * capabilities a caller need not know about before the store gets the target. The automatic walk
 * goes through a component tree, builds ids from names or types, and moves overrides saved under
 * position-based ids to the new ones. It leaves targets registered by earlier steps under their
 * ids, so explicit registrations have to run before it.
 */
#include "layout/A6LayoutTargetRegistration.h"

#include "data/layout/A6StyleProperties.h"
#include "data/layout/LayoutTargetIds.h"
#include "widgets/A6Widgets.h"

#include <map>

namespace
{
// A value box is a label carrying a marker property; a label without the property reads as false
// and stays a plain label.
bool isValueBoxLabel (const juce::Component& component)
{
    return dynamic_cast<const juce::Label*> (&component) != nullptr
           && static_cast<bool> (component.getProperties()[a6ValueBoxPaletteLabelProperty]);
}

// The key an unnamed child's slug is made from, and the type name its
// display name ends with.
std::pair<const char*, const char*> autoTypeOf (const juce::Component& component)
{
    // The first matching class wins. The key becomes part of the id of an unnamed child, so
    // changing one would part such elements from the overrides saved under their old ids.
    if (dynamic_cast<const juce::ComboBox*> (&component) != nullptr)
        return { "dropdown", "Dropdown" };
    if (dynamic_cast<const juce::TextButton*> (&component) != nullptr)
        return { "button", "Button" };
    if (dynamic_cast<const juce::TextEditor*> (&component) != nullptr)
        return { "text", "Text" };
    if (dynamic_cast<const juce::ImageComponent*> (&component) != nullptr)
        return { "image", "Image" };
    if (dynamic_cast<const juce::Slider*> (&component) != nullptr)
        return { "slider", "Slider/Knob" };
    // Has to come before the plain label test, which a value box would pass as well.
    if (isValueBoxLabel (component))
        return { "value", "Value Box" };
    if (dynamic_cast<const juce::Label*> (&component) != nullptr)
        return { "label", "Label" };
    return { "component", "Component" };
}

// A menu, slider or text editor builds its children itself (the menu's text
// label, the slider's value box) and replaces them whenever its look or
// colours change, which a relayout does after the pass: a target on one of
// them would point at a deleted component. Such a widget is one target.
bool hasFrameworkOwnedChildren (const juce::Component& component)
{
    return dynamic_cast<const juce::ComboBox*> (&component) != nullptr
           || dynamic_cast<const juce::Slider*> (&component) != nullptr
           || dynamic_cast<const juce::TextEditor*> (&component) != nullptr;
}

juce::String oneLine (const juce::String& text)
{
    // The pair "\r\n" goes first so that it gives one separator: "A\r\nB" becomes "A / B", where
    // replacing the single characters first would give two.
    return text.replace ("\r\n", " / ").replace ("\n", " / ").replace ("\r", " / ").trim();
}
} // namespace

// Finds the style by the address of the look in effect, which JUCE takes from a parent when the
// button has none of its own. A look matching no entry gives the flat style.
juce::String A6LayoutTargetRegistrar::defaultButtonStyleFor (const juce::Button& button) const
{
    using S = LayoutEditorStyleProperties;
    const auto* look = &button.getLookAndFeel();
    const std::pair<const juce::LookAndFeel*, const juce::String*> byLook[] = {
        { looks.largeBlack, &S::buttonStyleBlackRectangle },
        { looks.largeGrey, &S::buttonStyleGreyRectangle },
        { looks.smallBlack, &S::buttonStyleBlack },
        { looks.smallDarkGrey, &S::buttonStyleDarkGrey },
        { looks.smallLightGrey, &S::buttonStyleLightGrey },
        { looks.topBar, &S::buttonStyleTopBar },
        { looks.macro, &S::buttonStylePanel },
    };
    for (const auto& [candidate, style] : byLook)
        if (candidate != nullptr && candidate == look)
            return *style;
    return S::buttonStyleFlat;
}

// The metadata is taken by value, so what is added here does not reach the caller's copy. Flags
// are only switched on, never off.
void A6LayoutTargetRegistrar::registerLayoutTarget (const juce::String& id, const juce::String& displayName,
                                                    juce::Component& component, bool resizable, TargetMetadata metadata)
{
    if (const auto* button = dynamic_cast<const juce::Button*> (&component))
    {
        metadata.supportsButtonStyle = true;
        if (metadata.defaultButtonStyle.isEmpty())
        {
            // A style passed by the caller wins, then the one kept in the button's properties, and
            // only then the current look. With a kept style the default does not depend on the
            // look the button wears during this pass.
            const auto kept = button->getProperties()[a6LayoutDefaultButtonStyleProperty].toString();
            metadata.defaultButtonStyle = kept.isNotEmpty() ? kept : defaultButtonStyleFor (*button);
        }
    }
    if (metadata.role == "LED")
        metadata.supportsLedColor = true;
    // Recognised by address, whatever role the caller gave. It sets the colour flag itself because
    // the role test above has already run.
    if (&component == looks.filterBypassLed)
    {
        metadata.role = "LED";
        metadata.supportsLedColor = true;
        metadata.defaultLedColor = LayoutEditorStyleProperties::ledColorOrange;
    }
    if (dynamic_cast<const A6LcdLabel*> (&component) != nullptr || isValueBoxLabel (component))
        metadata.supportsLcdStyle = true;
    store.registerTarget (id, displayName, component, resizable, std::move (metadata));
}

// Skips a component that has no parent or whose own visible flag is off. Unlike the gate for panes
// and popups, it tests neither the size nor whether the component is already held.
void A6LayoutTargetRegistrar::registerVisibleLayoutTarget (const juce::String& id, const juce::String& displayName,
                                                           juce::Component& component, bool resizable,
                                                           TargetMetadata metadata)
{
    if (component.getParentComponent() != nullptr && component.isVisible())
        registerLayoutTarget (id, displayName, component, resizable, std::move (metadata));
}

// Hands back the id as given, whether or not the store accepted it, so the result is no proof that
// a target exists.
juce::String A6LayoutTargetRegistrar::registerReturningId (const juce::String& id, const juce::String& displayName,
                                                           juce::Component& component, TargetMetadata metadata)
{
    registerLayoutTarget (id, displayName, component, true, std::move (metadata));
    return id;
}

A6LayoutTargetRegistrar::TargetMetadata A6LayoutTargetRegistrar::makeMetadata (const char* role,
                                                                               const char* visualSizeLabel, bool font,
                                                                               bool visual, bool text, bool bold)
{
    TargetMetadata metadata;
    setRoleAndEditFlags (metadata, role, visualSizeLabel, font, visual, text, bold);
    return metadata;
}

// Overwrites just these six fields; button style, LED and LCD settings already in the metadata
// stay as they are.
void A6LayoutTargetRegistrar::setRoleAndEditFlags (TargetMetadata& metadata, const juce::String& role,
                                                   const juce::String& visualSizeLabel, bool font, bool visual,
                                                   bool text, bool bold)
{
    metadata.role = role;
    metadata.visualSizeLabel = visualSizeLabel;
    metadata.supportsFont = font;
    metadata.supportsVisualSize = visual;
    metadata.supportsText = text;
    metadata.supportsBold = bold;
}

// Tests the value box before the label, as autoTypeOf does, since the first would otherwise become
// text-editable. A button that is not a TextButton ends as "Component" with no flags, yet
// registerLayoutTarget still gives it style support because it tests for any Button.
A6LayoutTargetRegistrar::TargetMetadata
A6LayoutTargetRegistrar::makeDefaultTargetMetadata (const juce::Component& component)
{
    if (isValueBoxLabel (component))
        return makeMetadata ("Value Box", "", true, false, false, true);
    if (dynamic_cast<const juce::Label*> (&component) != nullptr)
        return makeMetadata ("Label", "", true, false, true, true);
    if (dynamic_cast<const juce::TextButton*> (&component) != nullptr)
        return makeMetadata ("Button", "SIZE", true, true, true, false);
    if (dynamic_cast<const juce::TextEditor*> (&component) != nullptr)
        return makeMetadata ("Text", "", true, false, true, true);
    if (dynamic_cast<const juce::ImageComponent*> (&component) != nullptr)
        return makeMetadata ("Image", "DIAM", false, true, false, false);
    if (dynamic_cast<const juce::Slider*> (&component) != nullptr)
        return makeMetadata ("Slider/Knob", "SIZE", false, true, false, false);
    if (dynamic_cast<const juce::ComboBox*> (&component) != nullptr)
        return makeMetadata ("Dropdown", "", true, false, false, false);
    return makeMetadata ("Component", "", false, false, false, false);
}

// Registers the visible children of one parent, then calls itself for each child that may have
// targets inside. Two ids run in parallel: the legacy one counts positions, the current one uses a
// slug of the name or type. Both grow by one part per level.
void A6LayoutTargetRegistrar::registerAutoLayoutTargets (juce::Component& parent, const juce::String& legacyPrefix,
                                                         const juce::String& idPrefix,
                                                         const juce::String& displayPrefix)
{
    // Counters start afresh for each parent. For each slug the map holds the highest number handed
    // out so far among these siblings.
    std::map<juce::String, int> slugCounts;
    auto index = 0;
    for (auto* child : parent.getChildren())
    {
        const auto* holder = store.findTargetForComponent (child);
        // An excluded child takes no index, so the siblings after it keep their legacy numbers:
        // with A, an excluded X and then B, B is 2, not 3. Its inside is walked only if it is
        // already a target itself.
        if (static_cast<bool> (child->getProperties()[a6LayoutExcludeFromLegacyOrderProperty]))
        {
            if (holder != nullptr && ! hasFrameworkOwnedChildren (*child))
            {
                // Copied because holder points into the store, to which the recursion adds
                // targets.
                const auto id = holder->id;
                const auto name = holder->displayName;
                registerAutoLayoutTargets (*child, {}, id, name);
            }
            continue;
        }

        const auto [typeKey, typeName] = autoTypeOf (*child);
        const auto componentName = child->getName().trim();
        const auto slug = LayoutTargetIds::slug (componentName.isNotEmpty() ? componentName : juce::String (typeKey));
        // Both counters advance before the visibility test, so hiding a sibling does not renumber
        // the others. With three unnamed buttons and the second hidden, the first gets "button"
        // and the third still gets "button.3".
        ++index;
        auto& count = slugCounts[slug];
        const auto previousCount = count;
        count = previousCount + 1;
        if (! child->isVisible())
            continue;

        const auto legacyId = legacyPrefix + "." + juce::String (index);
        // An element of the OSCILLATORS tab that older layouts moved by
        // accident; it keeps its place from code.
        if (legacyId == "editor.auto.page2.12.5")
            continue;

        // Prefers the component's name, then the text it shows, then its position. An unnamed
        // button showing "Save" under "Panel" becomes "Panel - Save Button"; a fourth child with
        // neither becomes "Panel Item 4 - Component".
        juce::String displayName;
        if (const auto named = oneLine (child->getName()); named.isNotEmpty())
            displayName = displayPrefix + " - " + named.substring (0, 48);
        else if (const auto text = oneLine (currentTextOf (*child)); text.isNotEmpty())
            displayName = displayPrefix + " - " + text.substring (0, 36) + " " + typeName;
        else
            displayName = displayPrefix + " Item " + juce::String (index) + " - " + typeName;

        juce::String id;
        if (holder != nullptr)
        {
            // Not registered again, but its legacy override is still moved to this id and its
            // children are named under it.
            id = holder->id;
        }
        else
        {
            id = idPrefix + "." + slug + (previousCount > 0 ? "." + juce::String (previousCount + 1) : juce::String());
            // Another target may already own the id, for instance by explicit registration. If
            // "p.button" is taken with count at 1, the loop tries "p.button.2", then "p.button.3".
            // As count refers into the map, the next sibling with this slug continues after the
            // number used here.
            while (store.findTarget (id) != nullptr)
            {
                const auto taken = count;
                count = taken + 1;
                id = idPrefix + "." + slug + "." + juce::String (taken + 1);
            }
            registerLayoutTarget (id, displayName, *child, true, makeDefaultTargetMetadata (*child));
        }
        // Needs the settled id, so it follows the loop above. It runs for children held earlier as
        // well, since their overrides may also be saved under a position.
        store.migrateOverrideId (legacyId, id);
        if (! hasFrameworkOwnedChildren (*child))
            registerAutoLayoutTargets (*child, legacyId, id, displayName);
    }
}
