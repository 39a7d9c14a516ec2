/*
 * Turns what is open in the window, sidebar tool items and popups, into layout targets. Both kinds
 * pass the same gate first: a direct, visible child of the window with a size, whose component the
 * store does not hold yet. What gets through goes to the registrar, which completes the metadata
 * and hands it to the store. The sidebar pass then asks the store what it really took and builds
 * the pane's group preset from that, while the popup pass can also walk down into a panel's
 * descendants.
 */
#include "layout/A6LayoutPaneTargets.h"

namespace
{
// The rows are filled by position and the four flags are all bool, so a changed field order would
// still compile and swap capabilities silently.
struct SidebarKindRow
{
    A6SidebarItemKind kind;
    const char* role;
    const char* visualSizeLabel;
    bool font, visual, text, bold;
};

// A size label is given exactly where the visual flag is true. The role "LED" is also compared as
// text in registerLayoutTarget, which turns on the LED colour for it, so its spelling matters.
constexpr SidebarKindRow sidebarKindRows[] = {
    { A6SidebarItemKind::display, "Text Display", "", true, false, false, true },
    { A6SidebarItemKind::led, "LED", "DIAM", false, true, false, false },
    { A6SidebarItemKind::button, "Button", "SIZE", true, true, true, false },
    { A6SidebarItemKind::knob, "Slider/Knob", "SIZE", false, true, false, false },
    { A6SidebarItemKind::valueBox, "Value Box", "", true, false, false, true },
    { A6SidebarItemKind::label, "Label", "", true, false, true, true },
    { A6SidebarItemKind::liveLabel, "Label", "", true, false, false, true },
    { A6SidebarItemKind::textEditor, "Text Editor", "", true, false, true, true },
    { A6SidebarItemKind::dropdown, "Dropdown", "", true, false, false, false },
};

// The window's own children only, showing their own flag (not whether the
// window is on screen) and laid out.
bool isPlacedChildOfWindow (const juce::Component& component, const juce::Component& window)
{
    return component.isVisible() && component.getParentComponent() == &window && component.getWidth() > 0
           && component.getHeight() > 0;
}
} // namespace

// Looks the kind up row by row; a kind without a row comes back with default metadata. For
// example, knob gives the role "Slider/Knob", the size label "SIZE" and only the visual size flag
// set.
A6LayoutOverrideStore::TargetMetadata sidebarItemMetadata (A6SidebarItemKind kind)
{
    A6LayoutOverrideStore::TargetMetadata metadata;
    for (const auto& row : sidebarKindRows)
    {
        if (row.kind != kind)
            continue;
        metadata.role = row.role;
        metadata.visualSizeLabel = row.visualSizeLabel;
        metadata.supportsFont = row.font;
        metadata.supportsVisualSize = row.visual;
        metadata.supportsText = row.text;
        metadata.supportsBold = row.bold;
    }
    return metadata;
}

void A6SidebarPaneTargets::registerSidebarPaneTargets (int toolId, const juce::String& paneKey,
                                                       const juce::String& paneName, const juce::String& toolText,
                                                       const std::vector<A6SidebarPaneItem>& items)
{
    // The layout tools are the editor itself, not targets of it.
    if (toolId >= 8 && toolId <= 11)
        return;
    // State for this one call, read by registerSidebarPaneItem, so it must be set before the loop.
    // Clearing the members keeps the previous pane's ids out of this pane's preset. A tool id such
    // as 0 or 12 gets this far too, but registers no items and so no preset.
    key = paneKey;
    name = paneName;
    members.clear();
    if (toolId >= 1 && toolId <= 7)
        for (const auto& item : items)
            if (item.component != nullptr)
                registerSidebarPaneItem (item.suffix, item.name, *item.component, sidebarItemMetadata (item.kind));
    // The store keeps a preset only with two registered members.
    if (! members.empty())
        registrar.store.registerGroupPreset ("sidebar." + paneKey + "." + juce::String (toolId),
                                             paneName + " " + toolText, members);
}

void A6SidebarPaneTargets::registerSidebarPaneItem (const juce::String& suffix, const juce::String& itemName,
                                                    juce::Component& component,
                                                    const A6LayoutOverrideStore::TargetMetadata& metadata)
{
    if (! isPlacedChildOfWindow (component, window) || registrar.store.findTargetForComponent (&component) != nullptr)
        return;
    const auto id = "sidebar." + key + "." + suffix;
    registrar.registerLayoutTarget (id, name + " " + itemName, component, true, metadata);
    // The store may refuse the id, so membership is decided by reading the target back and
    // comparing ids. An item that an earlier step holds has already returned above and stays out
    // of the group too.
    if (const auto* target = registrar.store.findTargetForComponent (&component); target != nullptr && target->id == id)
        members.push_back (id);
}

void A6PopupTargets::registerPopupTarget (const juce::String& id, const juce::String& displayName,
                                          juce::Component& component, bool resizable,
                                          std::optional<A6LayoutOverrideStore::TargetMetadata> metadata)
{
    // Held already: the earlier id stands, and no second-id refusal arises.
    if (! isPlacedChildOfWindow (component, window) || registrar.store.findTargetForComponent (&component) != nullptr)
        return;
    registrar.registerLayoutTarget (id, displayName, component, resizable,
                                    metadata.has_value() ? *metadata
                                                         : A6LayoutTargetRegistrar::makeDefaultTargetMetadata (component));
}

void A6PopupTargets::registerPopupTargetTree (juce::Component& panel, const juce::String& id,
                                              const juce::String& displayName)
{
    // Looser than the gate in registerPopupTarget: the parent is not checked, so a panel nested
    // deeper is not registered itself but its descendants still are.
    if (! panel.isVisible() || panel.getWidth() <= 0 || panel.getHeight() <= 0)
        return;
    registerPopupTarget (id, displayName, panel, true);
    // The popup id serves as both the legacy and the new prefix, so an override saved under
    // position 2, id + ".2", moves to the id made from that child's name or type.
    registrar.registerAutoLayoutTargets (panel, id, id, displayName);
}
