#pragma once

#include "data/layout/LayoutRect.h"

#include <juce_core/juce_core.h>

#include <cstring>
#include <map>
#include <optional>
#include <vector>

namespace juce
{
class Component;
} // namespace juce

// The user's layout of the surface: every element the layout editor may move
// or restyle is registered as a target under a stable dotted id, and the
// overrides are kept per id (bounds, style, page heights, layer order, groups)
// with one level of undo. This is the part that needs no component: the
// plug-in's A6LayoutOverrideStore derives from it and adds registration and
// the application of overrides to live components.
//
// Overrides are keyed by id, not by target: ids that are not registered at the
// moment (a closed popup, another page) keep their overrides, which are saved
// and applied again once the id is registered. Every member is public because
// registration, the document, the overlay, the panels and the page geometry
// all read or write them directly.
class LayoutOverrideModel
{
public:
    // Ids in code point order, the order documents list them in. Compared as
    // UTF-8 bytes, which gives the same order at a fraction of the cost: the
    // maps are searched for every target on every relayout.
    struct IdOrder
    {
        bool operator() (const juce::String& a, const juce::String& b) const noexcept
        {
            return std::strcmp (a.getCharPointer().getAddress(), b.getCharPointer().getAddress()) < 0;
        }
    };

    template <typename Value>
    using IdMap = std::map<juce::String, Value, IdOrder>;

    struct TargetMetadata
    {
        juce::String role;
        juce::String associationId;
        juce::String associationLabel;
        juce::String note;
        std::vector<juce::String> extraAssociationIds;
        juce::String visualSizeLabel;
        juce::String pageText;
        int nrpn = -1;
        bool supportsFont = false;
        bool supportsVisualSize = false;
        bool supportsText = false;
        bool supportsBold = false;
        bool supportsButtonStyle = false;
        bool supportsLedColor = false;
        bool supportsLcdStyle = false;
        bool supportsTextShift = false;
        juce::String defaultButtonStyle;
        juce::String defaultLedColor;
    };

    // One registered element. The component is the live one (not owned); the
    // data layer never dereferences it. The defaults are what the element shows
    // without an override.
    struct Target
    {
        juce::String id;
        juce::String displayName;
        juce::String type;
        juce::Component* component = nullptr;
        bool resizable = false;
        TargetMetadata metadata;
        float defaultFontSize = -1.0f;
        int defaultVisualSize = -1;
        juce::String defaultText;
        bool defaultBold = false;
        float defaultLcdTextScale = 0.88f;
        int defaultLcdHorizontalInset = 4;
        int defaultLcdVerticalInset = 3;
        int defaultLcdVerticalShift = 0;
        int defaultTextVerticalShift = 0;
    };

    // Eleven optional fields; an unset field leaves the element's default.
    struct StyleOverride
    {
        std::optional<float> fontSize;
        std::optional<int> visualSize;
        std::optional<juce::String> text;
        std::optional<bool> bold;
        std::optional<juce::String> buttonStyle;
        std::optional<juce::String> ledColor;
        std::optional<float> lcdTextScale;
        std::optional<int> lcdHorizontalInset;
        std::optional<int> lcdVerticalInset;
        std::optional<int> lcdVerticalShift;
        std::optional<int> textVerticalShift;

        bool hasAnyField() const noexcept;
        bool operator== (const StyleOverride&) const = default;
    };

    struct Group
    {
        juce::String id;
        juce::String name;
        std::vector<juce::String> members;
        bool locked = false;

        bool operator== (const Group&) const = default;
    };

    // A predefined grouping offered by registration; never saved.
    struct GroupPreset
    {
        juce::String id;
        juce::String name;
        std::vector<juce::String> members;
    };

    // Exactly what UNDO restores: the saved types, the targets and the presets
    // are not part of it.
    struct StateSnapshot
    {
        IdMap<LayoutRect> boundsOverrides;
        IdMap<StyleOverride> styleOverrides;
        IdMap<int> pageHeights;
        std::vector<juce::String> layerOrder;
        std::vector<Group> groups;
    };

    // Why loadFromDisk gave false. With no file at all the overrides are
    // cleared (a revert to nothing is a revert); a file that exists but cannot
    // be read leaves everything as it was, so a damaged file never wipes the
    // layout in memory.
    enum class DiskLoadFailure
    {
        none,
        noFile,
        unreadable,
    };

    struct DiskLoadReport
    {
        DiskLoadFailure failure = DiskLoadFailure::none;
        juce::String problem;
    };

    static constexpr int coordinateLimit = 20000;
    static constexpr int minimumOverrideSize = 4;
    static constexpr int minimumPageHeight = 100;
    static constexpr int maximumStyleTextLength = 256;
    static constexpr int writtenDocumentVersion = 8;
    static inline const juce::String documentFormat { "A6LayoutOverrides" };

    //==== The layout ========================================================
    juce::File layoutFile;
    std::vector<Target> targets;
    IdMap<LayoutRect> boundsOverrides;
    IdMap<juce::String> savedBoundsTypes;
    IdMap<StyleOverride> styleOverrides;
    IdMap<juce::String> savedStyleTypes;
    IdMap<int> pageHeights;
    std::vector<juce::String> layerOrder;
    std::vector<Group> groups;
    std::vector<GroupPreset> groupPresets;
    std::optional<StateSnapshot> undoSnapshot;

    // Refused registrations: an id another component holds, a component that
    // already has another id. The lines start with "DUPLICATE ID: " and
    // "COMPONENT HAS MULTIPLE IDS: "; clearRegistrations starts them afresh, so
    // they describe the latest registration pass.
    int refusedDuplicateIdCount = 0;
    int refusedSecondIdCount = 0;
    juce::StringArray registrationDiagnostics;
    IdMap<size_t> targetIndexById;
    std::map<const juce::Component*, size_t> targetIndexByComponent;
    size_t targetsIndexed = 0;
    bool indexHoldsEveryTarget() const noexcept { return targetsIndexed == targets.size(); }

    //==== Targets and overrides =============================================
    // The first target with exactly this id, or null.
    const Target* findTarget (const juce::String& id) const;

    // The target holding the component, or null.
    const Target* findTargetForComponent (const juce::Component* component) const;

    // Records where registration put the last target, so a pass of thousands
    // of targets looks its ids and components up instead of scanning. Entries
    // are checked against the table on use, so a table changed by other means
    // only costs a scan. While every target came through here since the last
    // clearRegistrations, a miss is a miss: a registration pass, which looks
    // up each new id and component before adding it, stays linear.
    void indexLastTarget();

    // Starts a registration pass: no targets, no presets, no diagnostics.
    void clearRegistrations();

    bool savedTypeMatchesTarget (const Target& target) const;
    bool hasOverride (const juce::String& id) const;
    bool hasStyleOverride (const juce::String& id) const;
    std::optional<StyleOverride> getStyleOverride (const juce::String& id) const;

    // Stores a clamped bounds override. `componentBounds` are the current
    // bounds of the first target's component with this id (empty when there
    // is none): what the element shows when no override is stored yet, and the
    // size against which a resize sets the visual size.
    void setOverride (const juce::String& id, LayoutRect bounds, bool recordUndo, LayoutRect componentBounds);

    // A save's capture: the clamped bounds become the id's override even when
    // they equal what the element shows, without undo and without touching
    // its style; returns what was stored.
    LayoutRect captureBounds (const juce::String& id, LayoutRect bounds);

    void setStyleOverride (const juce::String& id, StyleOverride style, bool recordUndo);
    void clearOverride (const juce::String& id);

    // Bounds, saved types, styles, page heights, layer order and groups; the
    // targets, presets and undo snapshot stay.
    void clearAllOverrides();

    //==== Groups, layer order, undo and id migration ========================
    void captureUndoState (const juce::String& label);

    // The UNDO command's change of the store: false when there is nothing to
    // undo.
    bool restoreUndoState();

    void removeLayerOrderEntry (const juce::String& id);
    void removeGroupsTouchingMembers (const std::vector<juce::String>& ids);
    void registerGroupPreset (juce::String id, juce::String name, std::vector<juce::String> members);
    void migrateOverrideId (const juce::String& oldId, const juce::String& newId);

    //==== The layout-override document ======================================
    static StyleOverride sanitiseStyle (StyleOverride style);

    // Replaces every override with the document's; false, and nothing
    // changed, when the document is not a layout-override document.
    bool loadFromDocument (const juce::var& document);

    bool loadFromDisk (DiskLoadReport* report = nullptr);
    juce::var createDocument() const;

    // The document on one line, written through SafeFile.
    juce::Result writeDocumentFile (const juce::File& file) const;

    // Layout text checked by JsonTextCheck, then parsed; a void result with
    // the reason in `problem` when either refuses it.
    static juce::var parseDocumentText (const juce::String& text, juce::String& problem);
};

// Whether the target belongs to the association, by its own association id or
// one of its extra ones. A blank association belongs to nothing.
bool layoutTargetHasAssociation (const LayoutOverrideModel::Target& target, const juce::String& associationId);
