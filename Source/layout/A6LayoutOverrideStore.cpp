#include "layout/A6LayoutOverrideStore.h"

#include "data/layout/A6StyleProperties.h"
#include "widgets/A6Widgets.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <typeinfo>

namespace
{
using Props = LayoutEditorStyleProperties;

// These labels show the selected digital effect's texts, so their default is
// whatever they show now, not what they showed when first registered.
bool defaultTextFollowsTheEffect (const juce::String& role)
{
    return role == "Digital FX Row Label" || role == "Digital FX Parameter Label";
}

std::optional<juce::Font> fontOf (const juce::Component& component)
{
    if (const auto* label = dynamic_cast<const juce::Label*> (&component))
        return label->getFont();
    if (const auto* editor = dynamic_cast<const juce::TextEditor*> (&component))
        return editor->getFont();
    return std::nullopt;
}

bool isBoldFont (const juce::Font& font)
{
    return juce::StringArray::fromTokens (font.getTypefaceStyle(), " -_", "").contains ("bold", true);
}

// The classes whose font and text layout styles reach, looked up once per
// target: applyOverrides runs for every target on every relayout.
struct TextParts
{
    juce::Label* label = nullptr;
    juce::TextEditor* editor = nullptr;
    juce::TextButton* button = nullptr;

    TextParts() = default;
    explicit TextParts (juce::Component& component)
        : label (typeid (component) == typeid (juce::Label) ? static_cast<juce::Label*> (&component)
                                                            : dynamic_cast<juce::Label*> (&component))
        , editor (label == nullptr ? dynamic_cast<juce::TextEditor*> (&component) : nullptr)
        , button (label == nullptr && editor == nullptr ? dynamic_cast<juce::TextButton*> (&component) : nullptr)
    {
    }

    std::optional<juce::Font> font() const
    {
        if (label != nullptr)
            return label->getFont();
        if (editor != nullptr)
            return editor->getFont();
        return std::nullopt;
    }

    // A label keeps its typeface when only the size changes; an editor's text
    // is set in the plain default typeface at that size.
    void setFontHeight (float height) const
    {
        if (label != nullptr)
        {
            if (const auto current = label->getFont(); current.getHeight() != height)
                label->setFont (current.withHeight (height));
        }
        else if (editor != nullptr && ! isDefaultTypeface (editor->getFont(), height, juce::Font::plain))
        {
            editor->applyFontToAllText (juce::Font (height), true);
        }
    }

    // The default typeface at the current height, bold or plain.
    void setDefaultTypeface (bool bold) const
    {
        const auto current = font();
        const auto flags = bold ? juce::Font::bold : juce::Font::plain;
        if (! current || isDefaultTypeface (*current, current->getHeight(), flags))
            return;
        if (label != nullptr)
            label->setFont (juce::Font (current->getHeight(), flags));
        else
            editor->applyFontToAllText (juce::Font (current->getHeight(), flags), true);
    }

    juce::String text() const
    {
        if (label != nullptr)
            return label->getText();
        if (button != nullptr)
            return button->getButtonText();
        if (editor != nullptr)
            return editor->getText();
        return {};
    }

    void setText (const juce::String& text) const
    {
        if (label != nullptr)
        {
            if (label->getText() != text)
                label->setText (text, juce::dontSendNotification);
        }
        else if (button != nullptr && button->getButtonText() != text)
        {
            button->setButtonText (text);
            button->repaint();
        }
        else if (editor != nullptr && editor->getText() != text)
        {
            editor->setText (text, false);
        }
    }

    // Whether the font is what juce::Font (height, flags) would make, without
    // making one.
    // (Font::getStyleFlags searches the style name for whole words; the style
    // name a plain or bold default font carries is compared as bytes instead.)
    static bool isDefaultTypeface (const juce::Font& font, float height, int flags)
    {
        return font.getHeight() == height && ! font.isUnderlined() && font.getHorizontalScale() == 1.0f
               && font.getExtraKerningFactor() == 0.0f
               && std::strcmp (font.getTypefaceStyle().toRawUTF8(),
                               (flags & juce::Font::bold) != 0 ? "Bold" : "Regular")
                      == 0
               && font.getTypefaceName() == juce::Font::getDefaultSansSerifFontName();
    }
};

// The style properties one target's flags reach, each set to its value or
// removed without one, in a single pass over the component's properties: they
// are visited for every target on every relayout.
class StylePropertyUpdate
{
public:
    template <typename Value>
    void add (const juce::Identifier& id, const std::optional<Value>& value)
    {
        add (id, value ? juce::var (*value) : juce::var());
    }

    void add (const juce::Identifier& id, const std::optional<float>& value)
    {
        add (id, value ? juce::var ((double) *value) : juce::var());
    }

    void add (const juce::Identifier& id, juce::var value)
    {
        jassert (count < maximumEntries);
        names[(size_t) count] = id.getCharPointer().getAddress();
        auto& entry = entries[(size_t) count++];
        entry.id = &id;
        entry.value = std::move (value);
    }

    // Starts the next target's list; the entries' storage is reused.
    void clear() noexcept { count = 0; }

    void applyTo (juce::NamedValueSet& properties) const
    {
        // Identifiers are pooled strings: equal names share one address, so
        // the scan compares pointers only.
        std::array<int, maximumEntries> found;
        found.fill (-1);
        int index = 0;
        for (const auto& property : properties)
        {
            const auto* name = property.name.getCharPointer().getAddress();
            for (int k = 0; k < count; ++k)
                if (names[(size_t) k] == name)
                    found[(size_t) k] = index;
            ++index;
        }

        // Changes in place first, then additions at the end, then removals by
        // name, so that the indices found stay valid while they are used.
        for (int k = 0; k < count; ++k)
        {
            const auto& [id, value] = entries[(size_t) k];
            if (found[(size_t) k] < 0 || value.isVoid())
                continue;
            auto* existing = properties.getVarPointerAt (found[(size_t) k]);
            if (! existing->equalsWithSameType (value))
                *existing = value;
        }
        for (int k = 0; k < count; ++k)
            if (found[(size_t) k] < 0 && ! entries[(size_t) k].value.isVoid())
                properties.set (*entries[(size_t) k].id, entries[(size_t) k].value);
        for (int k = 0; k < count; ++k)
            if (found[(size_t) k] >= 0 && entries[(size_t) k].value.isVoid())
                properties.remove (*entries[(size_t) k].id);
    }

private:
    static constexpr int maximumEntries = 9;

    struct Entry
    {
        const juce::Identifier* id = nullptr;
        juce::var value;
    };
    std::array<Entry, maximumEntries> entries;
    std::array<const char*, maximumEntries> names {};
    int count = 0;
};

// A default the component already publishes wins over measuring it again, so
// an element keeps the defaults of its first registration even after
// overrides changed its font or text.
double publishedOrMeasured (juce::NamedValueSet& properties, const juce::Identifier& id, double measured,
                            bool publish = true)
{
    if (const auto published = A6StyleProperties::readNumber (properties, id))
        return *published;
    if (publish)
        properties.set (id, measured);
    return measured;
}

int publishedOrMeasured (juce::NamedValueSet& properties, const juce::Identifier& id, int measured)
{
    if (const auto published = A6StyleProperties::readInt (properties, id))
        return *published;
    properties.set (id, measured);
    return measured;
}

void captureDefaultStyle (LayoutOverrideModel::Target& target, juce::Component& component)
{
    auto& properties = component.getProperties();
    const auto font = fontOf (component);
    const auto measuredFontSize = font ? (double) font->getHeight() : -1.0;
    target.defaultFontSize =
        (float) publishedOrMeasured (properties, Props::defaultFontSize, measuredFontSize, measuredFontSize > 0.0);

    const auto bounds = component.getBounds();
    target.defaultVisualSize =
        bounds.getWidth() >= 1 && bounds.getHeight() >= 1 ? juce::jmin (bounds.getWidth(), bounds.getHeight()) : -1;

    if (const auto* published = properties.getVarPointer (Props::defaultBold))
    {
        target.defaultBold = static_cast<bool> (*published);
    }
    else
    {
        target.defaultBold = font && isBoldFont (*font);
        properties.set (Props::defaultBold, target.defaultBold);
    }

    const bool lcdLabel = dynamic_cast<const A6LcdLabel*> (&component) != nullptr;
    const bool valueBox = ! lcdLabel && A6StyleProperties::readFlag (properties, a6ValueBoxPaletteLabelProperty, false);
    const auto scaleOverride = A6StyleProperties::readNumber (properties, Props::lcdTextScale).value_or (0.0);
    const auto measuredScale = scaleOverride > 0.0 ? scaleOverride : (valueBox ? (double) 0.84f : (double) 0.88f);
    target.defaultLcdTextScale = (float) publishedOrMeasured (properties, Props::defaultLcdTextScale, measuredScale);

    const auto measured = [&] (const juce::Identifier& overrideId, int fallback)
    { return A6StyleProperties::readInt (properties, overrideId).value_or (fallback); };
    target.defaultLcdHorizontalInset = publishedOrMeasured (properties, Props::defaultLcdHorizontalInset,
                                                            measured (Props::lcdHorizontalInset, valueBox ? 5 : 4));
    target.defaultLcdVerticalInset = publishedOrMeasured (properties, Props::defaultLcdVerticalInset,
                                                          measured (Props::lcdVerticalInset, valueBox ? 4 : 3));
    target.defaultLcdVerticalShift =
        publishedOrMeasured (properties, Props::defaultLcdVerticalShift, measured (Props::lcdVerticalShift, 0));
    target.defaultTextVerticalShift =
        publishedOrMeasured (properties, Props::defaultTextVerticalShift, measured (Props::textVerticalShift, 0));
}

// A text the window sets while it runs (a tool's mode, a bound macro's name,
// a menu's title, typed notes) is its own: without a text override the store
// leaves it alone. An override's text is written on every application; the
// text it covers is kept beside it (updated when the window set another one
// meanwhile) and comes back when the override is removed, unless the window
// has already replaced the override's text with a newer one of its own.
void applyTextOverride (const TextParts& parts, juce::NamedValueSet& properties,
                        const std::optional<juce::String>& overrideText)
{
    const auto* shownOverride = properties.getVarPointer (Props::overrideTextShown);
    if (overrideText.has_value())
    {
        const auto shown = parts.text();
        if (shownOverride == nullptr || shown != shownOverride->toString())
            properties.set (Props::textUnderOverride, shown);
        properties.set (Props::overrideTextShown, *overrideText);
        parts.setText (*overrideText);
        return;
    }
    if (shownOverride == nullptr)
        return;
    const auto stillShown = parts.text() == shownOverride->toString();
    const auto windowText = properties[Props::textUnderOverride].toString();
    properties.remove (Props::overrideTextShown);
    properties.remove (Props::textUnderOverride);
    if (stillShown)
        parts.setText (windowText);
}

juce::String captureDefaultText (const LayoutOverrideModel::TargetMetadata& metadata, juce::Component& component)
{
    if (! metadata.supportsText)
        return {};
    auto& properties = component.getProperties();
    if (! defaultTextFollowsTheEffect (metadata.role))
        if (const auto* published = properties.getVarPointer (Props::defaultText))
            return published->toString();
    // Under a text override the window's own text is the one it covers.
    auto text = currentTextOf (component);
    if (const auto* shownOverride = properties.getVarPointer (Props::overrideTextShown);
        shownOverride != nullptr && text == shownOverride->toString())
        text = properties[Props::textUnderOverride].toString();
    properties.set (Props::defaultText, text);
    return text;
}

void applyStyle (const LayoutOverrideModel::Target& target, const LayoutOverrideModel::StyleOverride& style,
                 StylePropertyUpdate& properties)
{
    auto& component = *target.component;
    const auto& supports = target.metadata;
    const auto reachesText = supports.supportsFont || supports.supportsText || supports.supportsBold;
    const auto parts = reachesText ? TextParts (component) : TextParts();

    properties.clear();
    if (supports.supportsFont)
        properties.add (Props::fontSize, style.fontSize);
    if (supports.supportsVisualSize)
        properties.add (Props::visualSize, style.visualSize);
    if (supports.supportsLcdStyle)
    {
        properties.add (Props::lcdTextScale, style.lcdTextScale);
        properties.add (Props::lcdHorizontalInset, style.lcdHorizontalInset);
        properties.add (Props::lcdVerticalInset, style.lcdVerticalInset);
        properties.add (Props::lcdVerticalShift, style.lcdVerticalShift);
    }
    if (supports.supportsTextShift)
        properties.add (Props::textVerticalShift, style.textVerticalShift);
    if (supports.supportsButtonStyle)
        properties.add (Props::buttonStyle, style.buttonStyle);
    if (supports.supportsLedColor)
        properties.add (Props::ledColor, style.ledColor);
    properties.applyTo (component.getProperties());

    if (supports.supportsFont)
    {
        if (style.fontSize)
            parts.setFontHeight (*style.fontSize);
        else if (target.defaultFontSize > 0.0f)
            parts.setFontHeight (target.defaultFontSize);
    }
    if (supports.supportsText)
        applyTextOverride (parts, component.getProperties(), style.text);
    if (supports.supportsBold)
        parts.setDefaultTypeface (style.bold.value_or (target.defaultBold));
    component.repaint();
}

// What applies to each target, found with one pass over each override map
// instead of a tree search per target and map; relayouts run this for every
// target.
struct TargetOverrides
{
    const LayoutRect* bounds = nullptr;
    const LayoutOverrideModel::StyleOverride* style = nullptr;
    bool savedTypeDiffers = false;
};

// Target indices by id in an open-addressed table: built once per
// application, it turns a search per target and map into one probe per
// stored override. Ids are hashed and compared as their UTF-8 bytes.
class TargetIndex
{
public:
    static constexpr auto none = std::numeric_limits<size_t>::max();

    explicit TargetIndex (const std::vector<LayoutOverrideModel::Target>& targetsToIndex)
        : targets (targetsToIndex)
        , previousWithId (targetsToIndex.size(), none)
    {
        size_t capacity = 16;
        while (capacity < targets.size() * 2)
            capacity *= 2;
        slots.assign (capacity, none);
        for (size_t i = 0; i < targets.size(); ++i)
        {
            auto& slot = slots[find (targets[i].id.getCharPointer().getAddress())];
            previousWithId[i] = slot;
            slot = i;
        }
    }

    // The last registered target with the id, then the earlier ones through
    // previousWithId; none when no target has it.
    size_t lastWithId (const juce::String& id) const { return slots[find (id.getCharPointer().getAddress())]; }
    size_t previousWithSameId (size_t i) const { return previousWithId[i]; }

private:
    // Eight bytes at a time: ids are dotted paths of twenty characters and
    // more, and a relayout hashes every id several times.
    static size_t hash (const char* text) noexcept
    {
        const auto length = std::strlen (text);
        std::uint64_t h = 14695981039346656037ull ^ length;
        size_t i = 0;
        for (; i + 8 <= length; i += 8)
        {
            std::uint64_t word;
            std::memcpy (&word, text + i, 8);
            h = (h ^ word) * 1099511628211ull;
            h ^= h >> 29;
        }
        for (; i < length; ++i)
            h = (h ^ (unsigned char) text[i]) * 1099511628211ull;
        return (size_t) (h ^ (h >> 32));
    }

    // The slot holding the id, or the empty slot where it would go.
    size_t find (const char* id) const noexcept
    {
        const auto mask = slots.size() - 1;
        for (auto slot = hash (id) & mask;; slot = (slot + 1) & mask)
            if (slots[slot] == none || std::strcmp (targets[slots[slot]].id.getCharPointer().getAddress(), id) == 0)
                return slot;
    }

    const std::vector<LayoutOverrideModel::Target>& targets;
    std::vector<size_t> previousWithId;
    std::vector<size_t> slots;
};

std::vector<TargetOverrides> findTargetOverrides (const A6LayoutOverrideStore& store)
{
    const auto& targets = store.targets;
    const TargetIndex index (targets);
    std::vector<TargetOverrides> found (targets.size());
    const auto forTargetsWithId = [&] (const juce::String& id, auto&& apply)
    {
        for (auto i = index.lastWithId (id); i != TargetIndex::none; i = index.previousWithSameId (i))
            apply (found[i], targets[i]);
    };
    // The same rule as savedTypeMatchesTarget: a saved type that is not blank
    // must name the target's type, in any letter case.
    const auto checkSavedType = [] (const juce::String& type)
    {
        return [&type] (TargetOverrides& f, const LayoutOverrideModel::Target& t)
        { f.savedTypeDiffers |= type.isNotEmpty() && ! type.equalsIgnoreCase (t.type); };
    };

    // Each override map walks beside its saved-type map: both are in id
    // order and mostly hold the same ids, so a type usually needs no search.
    const auto walk =
        [&] (const auto& overrides, const LayoutOverrideModel::IdMap<juce::String>& savedTypes, auto&& record)
    {
        const LayoutOverrideModel::IdOrder before;
        auto type = savedTypes.begin();
        for (const auto& entry : overrides)
        {
            // Named references, not a structured binding: the lambda below captures `value`.
            const auto& id = entry.first;
            const auto& value = entry.second;
            for (; type != savedTypes.end() && before (type->first, id); ++type)
                forTargetsWithId (type->first, checkSavedType (type->second));
            const bool typed = type != savedTypes.end() && ! before (id, type->first);
            forTargetsWithId (id,
                              [&] (TargetOverrides& f, const LayoutOverrideModel::Target& t)
                              {
                                  record (f, value);
                                  if (typed)
                                      checkSavedType (type->second) (f, t);
                              });
            if (typed)
                ++type;
        }
        for (; type != savedTypes.end(); ++type)
            forTargetsWithId (type->first, checkSavedType (type->second));
    };
    walk (store.boundsOverrides, store.savedBoundsTypes,
          [] (TargetOverrides& f, const LayoutRect& bounds) { f.bounds = &bounds; });
    walk (store.styleOverrides, store.savedStyleTypes,
          [] (TargetOverrides& f, const LayoutOverrideModel::StyleOverride& style) { f.style = &style; });
    return found;
}
} // namespace

juce::String currentTextOf (const juce::Component& component)
{
    if (const auto* label = dynamic_cast<const juce::Label*> (&component))
        return label->getText();
    if (const auto* button = dynamic_cast<const juce::TextButton*> (&component))
        return button->getButtonText();
    if (const auto* editor = dynamic_cast<const juce::TextEditor*> (&component))
        return editor->getText();
    if (const auto* combo = dynamic_cast<const juce::ComboBox*> (&component))
        return combo->getText();
    return {};
}

juce::String layoutTargetShownText (const LayoutOverrideModel::Target& target,
                                   const LayoutOverrideModel::StyleOverride& style)
{
    if (style.text.has_value())
        return *style.text;
    return target.component != nullptr ? currentTextOf (*target.component) : target.defaultText;
}

juce::Rectangle<int> toRectangle (LayoutRect bounds)
{
    return { bounds.x, bounds.y, bounds.width, bounds.height };
}

LayoutRect toLayoutRect (juce::Rectangle<int> bounds)
{
    return { bounds.getX(), bounds.getY(), bounds.getWidth(), bounds.getHeight() };
}

juce::String A6LayoutOverrideStore::typeOfComponent (const juce::Component& component)
{
    if (dynamic_cast<const juce::ComboBox*> (&component) != nullptr)
        return "dropdown";
    if (dynamic_cast<const juce::Button*> (&component) != nullptr)
        return "button";
    if (dynamic_cast<const juce::Slider*> (&component) != nullptr)
        return "slider";
    if (dynamic_cast<const juce::Label*> (&component) != nullptr)
        return "label";
    if (dynamic_cast<const juce::ImageComponent*> (&component) != nullptr)
        return "image";
    if (dynamic_cast<const juce::TextEditor*> (&component) != nullptr)
        return "textEditor";
    return "component";
}

void A6LayoutOverrideStore::registerTarget (juce::String id, juce::String displayName, juce::Component& component,
                                            bool resizable, TargetMetadata metadata)
{
    id = id.trim();
    if (id.isEmpty())
        return;

    auto* existing = const_cast<Target*> (findTarget (id));
    if (existing != nullptr && existing->component != &component)
    {
        ++refusedDuplicateIdCount;
        registrationDiagnostics.add ("DUPLICATE ID: " + id);
        return;
    }
    const auto* holder = findTargetForComponent (&component);
    if (holder != nullptr && holder->id != id)
    {
        ++refusedSecondIdCount;
        registrationDiagnostics.add ("COMPONENT HAS MULTIPLE IDS: " + holder->id + " / " + id);
        return;
    }

    // What a text editor holds was typed by the user or put there by the
    // window (notes, names): never a layout text, whatever the caller offers.
    if (dynamic_cast<const juce::TextEditor*> (&component) != nullptr)
        metadata.supportsText = false;

    Target target;
    target.defaultText = captureDefaultText (metadata, component);
    target.type = typeOfComponent (component);
    captureDefaultStyle (target, component);
    component.setComponentID (id);

    // Overrides read from a document that carried no type belong to the kind
    // of element first registered under their id.
    if (hasOverride (id) && savedBoundsTypes.find (id) == savedBoundsTypes.end())
        savedBoundsTypes[id] = target.type;
    if (hasStyleOverride (id) && savedStyleTypes.find (id) == savedStyleTypes.end())
        savedStyleTypes[id] = target.type;

    target.id = id;
    target.displayName = std::move (displayName);
    target.component = &component;
    target.resizable = resizable;
    target.metadata = std::move (metadata);
    if (existing != nullptr)
    {
        *existing = std::move (target);
        return;
    }
    targets.push_back (std::move (target));
    indexLastTarget();
}

void A6LayoutOverrideStore::applyOverrides() const
{
    const StyleOverride noStyle;
    const auto found = findTargetOverrides (*this);
    StylePropertyUpdate properties;
    for (size_t i = 0; i < targets.size(); ++i)
    {
        const auto& target = targets[i];
        if (target.component == nullptr || found[i].savedTypeDiffers)
            continue;
        if (found[i].bounds != nullptr)
            target.component->setBounds (toRectangle (*found[i].bounds));
        applyStyle (target, found[i].style != nullptr ? *found[i].style : noStyle, properties);
    }

    if (layerOrder.empty())
        return;
    IdMap<juce::Component*> firstComponentById;
    for (const auto& target : targets)
        if (target.component != nullptr)
            firstComponentById.emplace (target.id, target.component);
    for (const auto& id : layerOrder)
        if (const auto first = firstComponentById.find (id); first != firstComponentById.end())
            first->second->toFront (false);
}

void A6LayoutOverrideStore::setOverride (const juce::String& id, juce::Rectangle<int> bounds, bool recordUndo)
{
    const auto* target = findTarget (id.trim());
    const auto shown = target != nullptr && target->component != nullptr ? toLayoutRect (target->component->getBounds())
                                                                         : LayoutRect {};
    LayoutOverrideModel::setOverride (id, toLayoutRect (bounds), recordUndo, shown);
}

std::vector<const LayoutOverrideModel::Target*>
A6LayoutOverrideStore::getLockedGroupTargetsForTarget (const juce::String& id) const
{
    const auto group = std::find_if (groups.begin(), groups.end(),
                                     [&] (const Group& g)
                                     { return std::find (g.members.begin(), g.members.end(), id) != g.members.end(); });
    if (group == groups.end() || ! group->locked)
        return {};

    std::vector<const Target*> members;
    for (const auto& member : group->members)
        if (const auto* target = findTarget (member); target != nullptr && target->component != nullptr)
            members.push_back (target);
    return members;
}
