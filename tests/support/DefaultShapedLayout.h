#pragma once

#include <juce_core/juce_core.h>

#include <vector>

// A layout-override document of the shape a full default layout has: version
// 6, 3,099 target entries (none typed), 2,563 style entries (73 for ids
// without a target), one page height and the one 115-member group of the
// Digital FX grid. 603 of the styles carry a text on a Digital FX row label
// or cell name, which a version-6 document loses on reading; 1,058 further
// styles carry other texts. The coordinates are made up but stay inside the
// ranges such a layout uses. For the reader's tests and benchmark.
namespace DefaultShapedLayout
{
constexpr int targetCount = 3099;
constexpr int styleCount = 2563;
constexpr int droppedTextCount = 603;
constexpr int keptTextCount = 1058;
constexpr int groupMemberCount = 115;

inline juce::String gridHeaderId()
{
    return "editor.effects.digital.grid.header";
}

// The row labels, then each row's slot names, knobs and values: 114 ids.
inline std::vector<juce::String> gridCellIds()
{
    std::vector<juce::String> ids;
    for (int row = 1; row <= 6; ++row)
        ids.push_back ("editor.effects.digital.row." + juce::String (row) + ".label");
    for (const auto* cell : { ".name", ".knob", ".value" })
        for (int row = 1; row <= 6; ++row)
            for (int slot = 1; slot <= 6; ++slot)
                ids.push_back ("editor.effects.digital.row." + juce::String (row) + ".slot." + juce::String (slot)
                               + cell);
    return ids;
}

inline bool isRowTextId (const juce::String& id)
{
    return id.contains ("editor.effects.digital.row.") && (id.endsWith (".label") || id.endsWith (".name"));
}

inline std::vector<juce::String> targetIds()
{
    const auto grid = gridCellIds();
    std::vector<juce::String> ids;
    const auto addNumbered = [&] (const juce::String& prefix, int count)
    {
        for (int i = 0; i < count; ++i)
            ids.push_back (prefix + juce::String (i));
    };

    for (int k = 0; k < 1896; ++k)
        ids.push_back ("effects.digital.effect." + juce::String (k / (int) grid.size()).paddedLeft ('0', 2) + "."
                       + grid[(size_t) k % grid.size()]);
    addNumbered ("editor.auto.page0.", 678);
    addNumbered ("editor.performance.item.", 126);
    ids.insert (ids.end(), grid.begin(), grid.end());
    ids.push_back (gridHeaderId());
    addNumbered ("editor.effects.misc.", 10);
    ids.push_back ("editor.viewport");
    addNumbered ("editor.misc.", 33);
    addNumbered ("param.item.", 83);
    addNumbered ("popup.item.", 75);
    addNumbered ("sidebar.top.item.", 62);
    ids.push_back ("bottom.mixLed");
    addNumbered ("bottom.item.", 12);
    addNumbered ("top.item.", 7);
    return ids;
}

inline juce::var object (std::initializer_list<std::pair<const char*, juce::var>> properties)
{
    auto* o = new juce::DynamicObject();
    for (const auto& [key, value] : properties)
        o->setProperty (key, value);
    return juce::var (o);
}

inline juce::String makeText()
{
    const auto ids = targetIds();
    jassert ((int) ids.size() == targetCount);

    juce::Array<juce::var> targets;
    for (int k = 0; k < (int) ids.size(); ++k)
    {
        const bool telling = ids[(size_t) k] == "bottom.mixLed";
        targets.add (object ({ { "x", telling ? 1031 : -10 + (k * 37) % 1161 },
                               { "y", telling ? 970 : -8 + (k * 53) % 995 },
                               { "width", telling ? 20 : 15 + (k * 29) % 1210 },
                               { "height", telling ? 20 : 12 + (k * 31) % 680 },
                               { "id", ids[(size_t) k] } }));
    }

    std::vector<juce::String> rowTextIds, otherIds;
    for (const auto& id : ids)
        (isRowTextId (id) ? rowTextIds : otherIds).push_back (id);

    juce::Array<juce::var> styles;
    for (int k = 0; k < droppedTextCount; ++k)
        styles.add (object ({ { "id", rowTextIds[(size_t) k] },
                              { "fontSize", 14.0 },
                              { "text", "0.0" },
                              { "bold", true },
                              { "lcdTextScale", (double) 0.84f },
                              { "lcdHorizontalInset", 5 },
                              { "lcdVerticalInset", 4 },
                              { "lcdVerticalShift", 1 } }));
    for (int k = 0; k < keptTextCount; ++k)
        styles.add (object (
            { { "id", otherIds[(size_t) k] }, { "text", "ITEM " + juce::String (k) }, { "fontSize", 11.0 + k % 5 } }));

    // The button styles a full layout uses, in its counts, then visual sizes
    // and LCD settings; the last 73 name ids that have no target entry.
    std::vector<const char*> buttonStyles;
    buttonStyles.insert (buttonStyles.end(), 16, "black");
    buttonStyles.insert (buttonStyles.end(), 14, "blackRectangle");
    buttonStyles.insert (buttonStyles.end(), 13, "greyRectangle");
    buttonStyles.insert (buttonStyles.end(), 7, "lightGrey");
    const int untargeted = 73;
    const int plain = styleCount - droppedTextCount - keptTextCount - untargeted;
    for (int k = 0; k < plain; ++k)
    {
        const auto& id = otherIds[(size_t) (keptTextCount + k)];
        if (k < (int) buttonStyles.size())
            styles.add (object ({ { "id", id }, { "visualSize", 20 }, { "buttonStyle", buttonStyles[(size_t) k] } }));
        else
            styles.add (object ({ { "id", id }, { "visualSize", 12 + k % 40 } }));
    }
    for (int k = 0; k < untargeted; ++k)
        styles.add (object ({ { "id", "editor.auto.page4." + juce::String (k) }, { "visualSize", 18 } }));

    juce::Array<juce::var> groupMembers;
    groupMembers.add (gridHeaderId());
    for (int row = 1; row <= 6; ++row)
    {
        const auto rowId = "editor.effects.digital.row." + juce::String (row);
        groupMembers.add (rowId + ".label");
        for (int slot = 1; slot <= 6; ++slot)
            for (const auto* cell : { ".name", ".knob", ".value" })
                groupMembers.add (rowId + ".slot." + juce::String (slot) + cell);
    }

    const auto document = object ({
        { "format", "A6LayoutOverrides" },
        { "version", 6 },
        { "targets", targets },
        { "layerOrder", juce::Array<juce::var>() },
        { "styles", styles },
        { "pageHeights", juce::Array<juce::var> { object ({ { "id", "page0" }, { "height", 644 } }) } },
        { "groups", juce::Array<juce::var> { object ({ { "id", "association.effects.digital.grid" },
                                                       { "name", "Digital FX Grid" },
                                                       { "locked", false },
                                                       { "members", groupMembers } }) } },
    });
    return juce::JSON::toString (document, true);
}
} // namespace DefaultShapedLayout
