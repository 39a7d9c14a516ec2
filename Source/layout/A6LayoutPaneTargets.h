#pragma once

#include "layout/A6LayoutTargetRegistration.h"

#include <optional>
#include <vector>

// The registration steps of the sidebar panes and the popups. Both work only
// on direct children of the window that are showing their own visible flag
// with a size, and never take a component an earlier step already holds, so
// what they register follows exactly what is open at the moment of the pass.

// The kinds of sidebar tool item, each with its fixed metadata.
enum class A6SidebarItemKind
{
    display,
    led,
    button,
    knob,
    valueBox,
    label,
    liveLabel, // a caption the tool rewrites itself: no text override
    textEditor,
    dropdown,
};

A6LayoutOverrideStore::TargetMetadata sidebarItemMetadata (A6SidebarItemKind kind);

struct A6SidebarPaneItem
{
    juce::String suffix;
    juce::String name;
    A6SidebarItemKind kind;
    juce::Component* component = nullptr;
};

// One pane: the items of the tool it shows under "sidebar." + pane key, and
// the pane's group preset over them ("sidebar." + pane key + "." + tool id).
// The layout tools (ids 8 to 11) register nothing.
class A6SidebarPaneTargets
{
public:
    A6SidebarPaneTargets (A6LayoutTargetRegistrar& registrarToUse, const juce::Component& windowToUse)
        : registrar (registrarToUse)
        , window (windowToUse)
    {
    }

    void registerSidebarPaneTargets (int toolId, const juce::String& paneKey, const juce::String& paneName,
                                     const juce::String& toolText, const std::vector<A6SidebarPaneItem>& items);

private:
    void registerSidebarPaneItem (const juce::String& suffix, const juce::String& itemName,
                                  juce::Component& component, const A6LayoutOverrideStore::TargetMetadata& metadata);

    A6LayoutTargetRegistrar& registrar;
    const juce::Component& window;
    juce::String key, name;
    std::vector<juce::String> members;
};

// The popups: a panel with everything inside it, or one element laid over a
// popup as a direct child of the window.
class A6PopupTargets
{
public:
    A6PopupTargets (A6LayoutTargetRegistrar& registrarToUse, const juce::Component& windowToUse)
        : registrar (registrarToUse)
        , window (windowToUse)
    {
    }

    // Without metadata the component's default metadata is used.
    void registerPopupTarget (const juce::String& id, const juce::String& displayName, juce::Component& component,
                              bool resizable,
                              std::optional<A6LayoutOverrideStore::TargetMetadata> metadata = std::nullopt);

    // The panel itself, then its descendants by the automatic ids under the
    // popup's id, even when the panel itself was taken by an earlier step.
    void registerPopupTargetTree (juce::Component& panel, const juce::String& id, const juce::String& displayName);

    // An indexed family: prefix + n and name prefix + n, n counted from 1.
    template <typename Components>
    void registerPopupFamily (const juce::String& idPrefix, const juce::String& namePrefix, Components& components,
                              std::optional<A6LayoutOverrideStore::TargetMetadata> metadata = std::nullopt)
    {
        int n = 0;
        for (auto& component : components)
        {
            ++n;
            registerPopupTarget (idPrefix + juce::String (n), namePrefix + juce::String (n), component, true,
                                 metadata);
        }
    }

private:
    A6LayoutTargetRegistrar& registrar;
    const juce::Component& window;
};
