#pragma once

#include "layout/A6LayoutOverrideStore.h"

// The shared steps of the layout registration pass. They need the store, the
// window's seven button looks (a button's default style is read off which of
// them it wears, by identity) and the filter bypass LED; nothing else of the
// window, so they run on a handful of components in tests.
struct A6LayoutTargetLooks
{
    const juce::LookAndFeel* largeBlack = nullptr;
    const juce::LookAndFeel* largeGrey = nullptr;
    const juce::LookAndFeel* smallBlack = nullptr;
    const juce::LookAndFeel* smallDarkGrey = nullptr;
    const juce::LookAndFeel* smallLightGrey = nullptr;
    const juce::LookAndFeel* topBar = nullptr;
    const juce::LookAndFeel* macro = nullptr;
    const juce::Component* filterBypassLed = nullptr;
};

class A6LayoutTargetRegistrar
{
public:
    using TargetMetadata = A6LayoutOverrideStore::TargetMetadata;

    A6LayoutTargetRegistrar (A6LayoutOverrideStore& storeToFill, A6LayoutTargetLooks windowLooks)
        : store (storeToFill)
        , looks (windowLooks)
    {
    }

    // Completes the metadata from the component (button style, LED colour,
    // LCD text) and registers it. Flags are only ever added.
    void registerLayoutTarget (const juce::String& id, const juce::String& displayName, juce::Component& component,
                               bool resizable, TargetMetadata metadata);

    // The same, only for a component with a parent and its own visible flag.
    void registerVisibleLayoutTarget (const juce::String& id, const juce::String& displayName,
                                      juce::Component& component, bool resizable, TargetMetadata metadata);

    // Registers and returns the id as passed, refused or not.
    juce::String registerReturningId (const juce::String& id, const juce::String& displayName,
                                      juce::Component& component, TargetMetadata metadata);

    static TargetMetadata makeDefaultTargetMetadata (const juce::Component& component);

    // Metadata with a role, a visual-size caption and the four edit flags
    // (font size, visual size, text, bold); everything else at its start.
    static TargetMetadata makeMetadata (const char* role, const char* visualSizeLabel, bool font, bool visual,
                                        bool text, bool bold);
    // The same six fields set on metadata that already carries more.
    static void setRoleAndEditFlags (TargetMetadata& metadata, const juce::String& role,
                                     const juce::String& visualSizeLabel, bool font, bool visual, bool text, bool bold);

    // "blackRectangle", "topBar" ... by which window look the button wears;
    // "flat" for any other.
    juce::String defaultButtonStyleFor (const juce::Button& button) const;

    // Everything below the parent that no stage registered: ids from the
    // slugs of the component names, counted per parent and call; overrides
    // kept under the older index ids move to them.
    void registerAutoLayoutTargets (juce::Component& parent, const juce::String& legacyPrefix,
                                    const juce::String& idPrefix, const juce::String& displayPrefix);

    A6LayoutOverrideStore& store;
    const A6LayoutTargetLooks looks;
};
