#pragma once

#include "data/layout/LayoutOverrideModel.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

// The layout model of the main window, with what needs the live components:
// registering them as targets (their type and default style read off the
// component) and pushing the stored overrides onto them. Every member and
// nested type of the model is reached through this class.
class A6LayoutOverrideStore : public LayoutOverrideModel
{
public:
    // Registers or refreshes one target. A component keeps the id it was first
    // registered with until clearRegistrations; an id held by another component
    // and a second id for one component are refused and counted.
    void registerTarget (juce::String id, juce::String displayName, juce::Component& component, bool resizable,
                         TargetMetadata metadata);

    // Bounds, fonts, texts, bold and the style properties of every target
    // whose saved type matches, then the layer order. Runs on every relayout,
    // after the components have been placed by code. A text is written only
    // by a text override, and when one is removed: what the window set is
    // never replaced by the text of the first registration.
    void applyOverrides() const;

    void setOverride (const juce::String& id, juce::Rectangle<int> bounds, bool recordUndo);

    // The registered members, with a component, of the first group holding the
    // id when that group is locked; empty otherwise.
    std::vector<const Target*> getLockedGroupTargetsForTarget (const juce::String& id) const;

    // "dropdown", "button", "slider", "label", "image", "textEditor" or
    // "component", by the component's class.
    static juce::String typeOfComponent (const juce::Component& component);
};

// The text a label, text button, text editor or dropdown shows; empty for
// anything else.
juce::String currentTextOf (const juce::Component& component);

// The text a layout panel's TEXT field offers for a target: its text
// override, or else what the element shows now (the window's own text, which
// may have changed since the element was first registered).
juce::String layoutTargetShownText (const LayoutOverrideModel::Target& target,
                                    const LayoutOverrideModel::StyleOverride& style);

juce::Rectangle<int> toRectangle (LayoutRect bounds);

// Puts a component where a computed layout says.
inline void place (juce::Component& component, LayoutRect bounds)
{
    component.setBounds (toRectangle (bounds));
}
LayoutRect toLayoutRect (juce::Rectangle<int> bounds);
