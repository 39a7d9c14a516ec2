/*
 * Converts the override maps of LayoutOverrideModel to a JSON document and back. On the way in,
 * loadFromDisk reads the file and hands the parsed value to loadFromDocument, which checks the
 * header first and only then clears the model and fills it section by section. Entries it can't
 * use are skipped one at a time rather than failing the load. On the way out, createDocument
 * builds the same sections from the maps and writeDocumentFile turns them into text. Both
 * directions share the names in Keys and the limits below, and style entries being read pass
 * through sanitiseStyle before they are stored.
 */
#include "data/layout/A6LayoutFiles.h"
#include "data/layout/A6StyleProperties.h"
#include "data/layout/LayoutOverrideModel.h"
#include "data/library/A6LibrarianDocumentReader.h"
#include "data/util/JsonNumbers.h"
#include "data/util/JsonTextCheck.h"
#include "data/util/OneLineJson.h"
#include "data/util/SafeFile.h"

#include <cmath>

// The layout-override document: one JSON object with "format", "version",
// "minimumEditorLayoutSchema", then the arrays "targets", "layerOrder",
// "styles", "pageHeights" and "groups".
//
// Format history (the "version" written; readers take 1..8, a missing version
// is 1):
//   6 and older  Digital FX row labels and cell names carried the texts of the
//                effect that happened to be selected when the file was saved.
//   7            Same rule for those texts.
//   8            Those texts are kept; older documents drop them on reading.
namespace
{
using Model = LayoutOverrideModel;

namespace Keys
{
// These spellings are the file format itself. Reader and writer share them, so renaming one keeps
// the two in step with each other but makes the member unreadable in files already saved.
const juce::Identifier format { "format" }, version { "version" }, minimumSchema { "minimumEditorLayoutSchema" },
    targets { "targets" }, layerOrder { "layerOrder" }, styles { "styles" }, pageHeights { "pageHeights" },
    groups { "groups" };
const juce::Identifier id { "id" }, type { "type" }, x { "x" }, y { "y" }, width { "width" }, height { "height" };
const juce::Identifier fontSize { "fontSize" }, visualSize { "visualSize" }, text { "text" }, bold { "bold" },
    buttonStyle { "buttonStyle" }, ledColor { "ledColor" }, lcdTextScale { "lcdTextScale" },
    lcdHorizontalInset { "lcdHorizontalInset" }, lcdVerticalInset { "lcdVerticalInset" },
    lcdVerticalShift { "lcdVerticalShift" }, textVerticalShift { "textVerticalShift" };
const juce::Identifier name { "name" }, locked { "locked" }, members { "members" };
} // namespace Keys

// Also the version assumed when the document gives none that reads as an integer.
constexpr int oldestVersion = 1;
// Whole numbers here, cast to float where sanitiseStyle applies them to the font size.
constexpr int minimumStyleFontSize = 6, maximumStyleFontSize = 48;
constexpr int minimumVisualSize = 4, maximumVisualSize = 240;
// The default scale of a Target, 0.88, lies inside this range, so storing the default as an
// override doesn't change it.
constexpr float minimumLcdTextScale = 0.45f, maximumLcdTextScale = 1.0f;
constexpr int maximumLcdInset = 24;
// Applied in both directions: shifts run from -12 to 12, while insets start at 0.
constexpr int maximumShift = 12;

// Only the version changes how a document reads: before 8, the row labels and
// cell names of the Digital FX grid (and the per-effect copies, whose ids embed
// the grid id) saved whichever effect's texts were showing.
bool dropsDigitalFxRowText (int version, const juce::String& id)
{
    // The id is searched with contains, not startsWith, because the per-effect copies carry the
    // grid id after a prefix of their own. With version 7, "editor.effects.digital.row.2.label"
    // loses its text; with version 8 it keeps it, and an id ending in anything but ".label" or
    // ".name" keeps it in every version.
    return version <= 7 && id.contains ("editor.effects.digital.row.")
           && (id.endsWith (".label") || id.endsWith (".name"));
}

// An unset field stays unset: clamping must not create an override where the element should show
// its default.
template <typename Number>
void clampField (std::optional<Number>& field, Number lowest, Number highest)
{
    if (field)
        field = juce::jlimit (lowest, highest, *field);
}

void clampFloatField (std::optional<float>& field, float lowest, float highest)
{
    // NaN compares false with both limits and would pass through jlimit unchanged; stored, it
    // would also make a StyleOverride unequal to itself. Infinity is dropped here too instead of
    // becoming the nearest limit.
    if (field && ! std::isfinite (*field))
        field.reset();
    clampField (field, lowest, highest);
}

// Replaces an id by its normalised form. An empty result unsets the field, so the element falls
// back to its default instead of holding a blank style id.
void normaliseIdField (std::optional<juce::String>& field, juce::String (*normalise) (const juce::String&))
{
    if (! field)
        return;
    field = normalise (*field);
    if (field->isEmpty())
        field.reset();
}

// Treats a JSON null like a missing member. Without this, reading "bold": null would store an
// explicit false, which overrides a default of true.
std::optional<juce::var> memberIfPresent (const juce::DynamicObject& object, const juce::Identifier& key)
{
    auto value = object.getProperty (key);
    if (value.isVoid() || value.isUndefined())
        return std::nullopt;
    return value;
}

// Reads one entry of "styles". Gives nothing when no field survives reading and sanitising, so the
// caller stores no empty override and the id stays free for a later entry.
std::optional<Model::StyleOverride> readStyleEntry (const juce::DynamicObject& entry, const juce::String& id,
                                                    int version)
{
    Model::StyleOverride style;
    // A member that is missing or doesn't convert leaves the field unset; the other fields of the
    // entry are still read.
    const auto readInt = [&] (const juce::Identifier& key, std::optional<int>& field)
    { field = JsonNumbers::toInt (entry.getProperty (key)); };
    const auto readFloat = [&] (const juce::Identifier& key, std::optional<float>& field)
    { field = JsonNumbers::toFloat (entry.getProperty (key)); };
    const auto readText = [&] (const juce::Identifier& key, std::optional<juce::String>& field)
    {
        if (const auto value = memberIfPresent (entry, key))
            field = value->toString();
    };

    readFloat (Keys::fontSize, style.fontSize);
    readInt (Keys::visualSize, style.visualSize);
    // Only the text is withheld from old documents. Font size, bold and the other fields of the
    // same row label are still taken.
    if (! dropsDigitalFxRowText (version, id))
        readText (Keys::text, style.text);
    if (const auto value = memberIfPresent (entry, Keys::bold))
        style.bold = static_cast<bool> (*value);
    readText (Keys::buttonStyle, style.buttonStyle);
    readText (Keys::ledColor, style.ledColor);
    readFloat (Keys::lcdTextScale, style.lcdTextScale);
    readInt (Keys::lcdHorizontalInset, style.lcdHorizontalInset);
    readInt (Keys::lcdVerticalInset, style.lcdVerticalInset);
    readInt (Keys::lcdVerticalShift, style.lcdVerticalShift);
    readInt (Keys::textVerticalShift, style.textVerticalShift);

    // Sanitising comes before the test for any field, because it can unset fields: an entry whose
    // only member is a button style that normalises to nothing ends up as no override.
    style = Model::sanitiseStyle (std::move (style));
    if (! style.hasAnyField())
        return std::nullopt;
    return style;
}

juce::String typeText (const juce::var& value)
{
    return value.isVoid() ? juce::String() : value.toString().trim();
}

// Keeps the order of the strings, which matters for the layer order.
juce::var stringArray (const std::vector<juce::String>& strings)
{
    juce::Array<juce::var> array;
    array.ensureStorageAllocated ((int) strings.size());
    for (const auto& s : strings)
        array.add (s);
    return array;
}

// The type written beside an override: the registered target's own type when
// the id is registered now, else the type the override was saved with.
juce::String typeForWriting (const Model& model, const juce::String& id, const Model::IdMap<juce::String>& savedTypes)
{
    // A registered target decides even when its type is empty; the saved type is consulted only
    // for ids that aren't registered, so saving while a popup is closed doesn't lose the type of
    // its elements.
    if (const auto* target = model.findTarget (id))
        return target->type;
    const auto saved = savedTypes.find (id);
    return saved != savedTypes.end() ? saved->second : juce::String();
}
} // namespace

// Brings each set field into its permitted range and leaves unset ones alone. A font size of 60
// becomes 48, a visual size of 2 becomes 4 and a vertical shift of -20 becomes -12.
Model::StyleOverride LayoutOverrideModel::sanitiseStyle (StyleOverride style)
{
    clampFloatField (style.fontSize, (float) minimumStyleFontSize, (float) maximumStyleFontSize);
    clampField (style.visualSize, minimumVisualSize, maximumVisualSize);
    // The limit counts characters, not bytes: a text of 300 keeps its first 256. An empty text
    // stays set, unlike an empty style id, so an override can blank a label.
    if (style.text && style.text->length() > maximumStyleTextLength)
        style.text = style.text->substring (0, maximumStyleTextLength);
    normaliseIdField (style.buttonStyle, &LayoutEditorStyleProperties::normaliseButtonStyleId);
    normaliseIdField (style.ledColor, &LayoutEditorStyleProperties::normaliseLedColorId);
    clampFloatField (style.lcdTextScale, minimumLcdTextScale, maximumLcdTextScale);
    clampField (style.lcdHorizontalInset, 0, maximumLcdInset);
    clampField (style.lcdVerticalInset, 0, maximumLcdInset);
    clampField (style.lcdVerticalShift, -maximumShift, maximumShift);
    clampField (style.textVerticalShift, -maximumShift, maximumShift);
    return style;
}

// All checks that can refuse the document stand before clearAllOverrides, which is what keeps the
// stored layout intact on false. A new check that returns false belongs above that call as well.
bool LayoutOverrideModel::loadFromDocument (const juce::var& document)
{
    const auto* root = document.getDynamicObject();
    if (root == nullptr || ! document.isObject())
        return false;
    if (! root->getProperty (Keys::format).isString() || root->getProperty (Keys::format).toString() != documentFormat)
        return false;
    // A missing version reads as 1, which also makes the old rule for Digital FX texts apply.
    // Version 9 or 0 is refused below.
    const auto version = JsonNumbers::toInt (root->getProperty (Keys::version)).value_or (oldestVersion);
    if (version < oldestVersion || version > writtenDocumentVersion)
        return false;
    // This array is the one required section, though it may be empty. The others are optional, and
    // a missing one leaves its part of the model cleared.
    const auto* targetEntries = root->getProperty (Keys::targets).getArray();
    if (targetEntries == nullptr)
        return false;

    // Accepted: from here on the document replaces everything stored.
    clearAllOverrides();

    for (const auto& entry : *targetEntries)
    {
        const auto* object = entry.getDynamicObject();
        if (object == nullptr)
            continue;
        // Ids are trimmed before they become map keys, so stray blanks in a file don't create a
        // second key for the same element.
        const auto id = object->getProperty (Keys::id).toString().trim();
        const auto x = JsonNumbers::toInt (object->getProperty (Keys::x));
        const auto y = JsonNumbers::toInt (object->getProperty (Keys::y));
        const auto width = JsonNumbers::toInt (object->getProperty (Keys::width));
        const auto height = JsonNumbers::toInt (object->getProperty (Keys::height));
        // All four numbers are needed, since a partial rectangle has no sensible default here. The
        // first usable entry for an id wins; one skipped for a bad number doesn't block a later
        // one with the same id.
        if (! x || ! y || ! width || ! height || id.isEmpty() || hasOverride (id))
            continue;
        // Clamped rather than refused: x 25000 becomes 20000 and width 0 becomes 4, so an element
        // can't vanish through a zero or negative size.
        boundsOverrides[id] = { juce::jlimit (-coordinateLimit, coordinateLimit, *x),
                                juce::jlimit (-coordinateLimit, coordinateLimit, *y),
                                juce::jlimit (minimumOverrideSize, coordinateLimit, *width),
                                juce::jlimit (minimumOverrideSize, coordinateLimit, *height) };
        // A blank type gets no map entry, so an id missing from savedBoundsTypes means that no
        // type was recorded.
        if (const auto type = typeText (object->getProperty (Keys::type)); type.isNotEmpty())
            savedBoundsTypes[id] = type;
    }

    // The sequence of the array is the layer order, so entries are appended as they come; only
    // blank ones are left out. Ids needn't be registered.
    if (const auto* order = root->getProperty (Keys::layerOrder).getArray())
        for (const auto& entry : *order)
            if (const auto id = entry.toString().trim(); id.isNotEmpty())
                layerOrder.push_back (id);

    if (const auto* styleEntries = root->getProperty (Keys::styles).getArray())
    {
        for (const auto& entry : *styleEntries)
        {
            const auto* object = entry.getDynamicObject();
            if (object == nullptr)
                continue;
            const auto id = object->getProperty (Keys::id).toString().trim();
            // As with bounds, the first entry that was stored for an id wins.
            if (id.isEmpty() || hasStyleOverride (id))
                continue;
            if (auto style = readStyleEntry (*object, id, version))
            {
                styleOverrides[id] = std::move (*style);
                if (const auto type = typeText (object->getProperty (Keys::type)); type.isNotEmpty())
                    savedStyleTypes[id] = type;
            }
        }
    }

    if (const auto* heights = root->getProperty (Keys::pageHeights).getArray())
    {
        for (const auto& entry : *heights)
        {
            const auto* object = entry.getDynamicObject();
            if (object == nullptr)
                continue;
            const auto id = object->getProperty (Keys::id).toString().trim();
            // A missing or unreadable height becomes 0, which the clamp below raises to the
            // minimum of 100. Here a later entry with the same id overwrites the earlier one.
            const auto height = JsonNumbers::toInt (object->getProperty (Keys::height)).value_or (0);
            if (id.isNotEmpty())
                pageHeights[id] = juce::jlimit (minimumPageHeight, coordinateLimit, height);
        }
    }

    if (const auto* groupEntries = root->getProperty (Keys::groups).getArray())
    {
        for (const auto& entry : *groupEntries)
        {
            const auto* object = entry.getDynamicObject();
            if (object == nullptr)
                continue;
            Group group;
            group.id = object->getProperty (Keys::id).toString().trim();
            group.name = object->getProperty (Keys::name).toString().trim();
            if (const auto locked = memberIfPresent (*object, Keys::locked))
                group.locked = static_cast<bool> (*locked);
            if (const auto* members = object->getProperty (Keys::members).getArray())
                for (const auto& member : *members)
                    if (const auto id = member.toString().trim(); id.isNotEmpty())
                        group.members.push_back (id);
            // Blank member ids were dropped above and don't count: a group listing "a" and a blank
            // has one member left and is discarded.
            if (group.id.isNotEmpty() && group.members.size() >= 2)
                groups.push_back (std::move (group));
        }
    }
    return true;
}

// The text check runs before the JUCE parser, so text beyond the limits never reaches it. The
// reason goes to `problem`, which is written only on refusal; callers should pass it in empty.
juce::var LayoutOverrideModel::parseDocumentText (const juce::String& text, juce::String& problem)
{
    if (const auto scan = JsonTextCheck::check (text, A6LayoutFiles::layoutDocumentLimits.json); scan.problem.isNotEmpty())
    {
        problem = scan.problem;
        return {};
    }
    juce::var parsed;
    if (const auto result = juce::JSON::parse (text, parsed); result.failed())
    {
        problem = result.getErrorMessage();
        return {};
    }
    return parsed;
}

// False doesn't mean the model is unchanged: with no file the overrides have been cleared, with an
// unreadable one they are kept. A caller that needs to tell these apart passes a report.
bool LayoutOverrideModel::loadFromDisk (DiskLoadReport* report)
{
    DiskLoadReport outcome;
    if (layoutFile == juce::File() || ! layoutFile.existsAsFile())
    {
        clearAllOverrides();
        outcome = { DiskLoadFailure::noFile, "no layout file at " + layoutFile.getFullPathName() };
    }
    else
    {
        // Read as its bytes; anything far beyond a layout's size is refused
        // before it is read.
        const auto read = A6Librarian::readLibrarianDocument (layoutFile, A6LayoutFiles::layoutDocumentLimits);
        auto problem = read.problem;
        // The document is tried only if reading gave no problem. One message covers every refusal
        // by loadFromDocument: wrong format name, version out of range or no "targets" array.
        if (problem.isEmpty() && ! loadFromDocument (read.document))
            problem = "not a layout-override document of a known version";
        if (problem.isNotEmpty())
            outcome = { DiskLoadFailure::unreadable, problem };
    }

    if (report != nullptr)
        *report = outcome;
    return outcome.failure == DiskLoadFailure::none;
}

// Builds the document from the present state without changing the model. It carries version 8
// whatever version was loaded, so row texts set after loading an older file survive the next read.
juce::var LayoutOverrideModel::createDocument() const
{
    // The var takes a counted reference to the object at once, so it is released with the
    // document; the raw pointer is only for filling it in.
    auto* root = new juce::DynamicObject();
    juce::var document (root);
    root->setProperty (Keys::format, documentFormat);
    root->setProperty (Keys::version, writtenDocumentVersion);
    root->setProperty (Keys::minimumSchema, writtenDocumentVersion);

    juce::Array<juce::var> targetEntries;
    targetEntries.ensureStorageAllocated ((int) boundsOverrides.size());
    for (const auto& [id, bounds] : boundsOverrides)
    {
        auto* entry = new juce::DynamicObject();
        // Clamped again on writing because boundsOverrides is public and can be changed without
        // passing through the loader. JUCE objects keep properties in the order they are set, so
        // these calls also fix the order in the file.
        entry->setProperty (Keys::x, juce::jlimit (-coordinateLimit, coordinateLimit, bounds.x));
        entry->setProperty (Keys::y, juce::jlimit (-coordinateLimit, coordinateLimit, bounds.y));
        entry->setProperty (Keys::width, juce::jlimit (minimumOverrideSize, coordinateLimit, bounds.width));
        entry->setProperty (Keys::height, juce::jlimit (minimumOverrideSize, coordinateLimit, bounds.height));
        entry->setProperty (Keys::id, id);
        if (const auto type = typeForWriting (*this, id, savedBoundsTypes); type.isNotEmpty())
            entry->setProperty (Keys::type, type);
        targetEntries.add (juce::var (entry));
    }
    // Set even when there are no overrides: without this array loadFromDocument would refuse the
    // file.
    root->setProperty (Keys::targets, targetEntries);
    root->setProperty (Keys::layerOrder, stringArray (layerOrder));

    juce::Array<juce::var> styleEntries;
    styleEntries.ensureStorageAllocated ((int) styleOverrides.size());
    for (const auto& [id, style] : styleOverrides)
    {
        auto* entry = new juce::DynamicObject();
        entry->setProperty (Keys::id, id);
        if (const auto type = typeForWriting (*this, id, savedStyleTypes); type.isNotEmpty())
            entry->setProperty (Keys::type, type);
        // Floats go out as the double of the stored float, so a file read and
        // written again keeps every value bit for bit.
        if (style.fontSize)
            entry->setProperty (Keys::fontSize, (double) *style.fontSize);
        // Only set fields are written. Writing defaults for the rest would turn them into
        // overrides on the next load.
        if (style.visualSize)
            entry->setProperty (Keys::visualSize, *style.visualSize);
        if (style.text)
            entry->setProperty (Keys::text, *style.text);
        if (style.bold)
            entry->setProperty (Keys::bold, *style.bold);
        if (style.buttonStyle)
            entry->setProperty (Keys::buttonStyle, *style.buttonStyle);
        if (style.ledColor)
            entry->setProperty (Keys::ledColor, *style.ledColor);
        if (style.lcdTextScale)
            entry->setProperty (Keys::lcdTextScale, (double) *style.lcdTextScale);
        if (style.lcdHorizontalInset)
            entry->setProperty (Keys::lcdHorizontalInset, *style.lcdHorizontalInset);
        if (style.lcdVerticalInset)
            entry->setProperty (Keys::lcdVerticalInset, *style.lcdVerticalInset);
        if (style.lcdVerticalShift)
            entry->setProperty (Keys::lcdVerticalShift, *style.lcdVerticalShift);
        if (style.textVerticalShift)
            entry->setProperty (Keys::textVerticalShift, *style.textVerticalShift);
        styleEntries.add (juce::var (entry));
    }
    root->setProperty (Keys::styles, styleEntries);

    juce::Array<juce::var> heightEntries;
    for (const auto& [id, height] : pageHeights)
    {
        auto* entry = new juce::DynamicObject();
        entry->setProperty (Keys::id, id);
        entry->setProperty (Keys::height, height);
        heightEntries.add (juce::var (entry));
    }
    root->setProperty (Keys::pageHeights, heightEntries);

    // Groups go out in their stored order and as they stand; the minimum of two members is applied
    // on reading.
    juce::Array<juce::var> groupEntries;
    for (const auto& group : groups)
    {
        auto* entry = new juce::DynamicObject();
        entry->setProperty (Keys::id, group.id);
        entry->setProperty (Keys::name, group.name);
        entry->setProperty (Keys::locked, group.locked);
        entry->setProperty (Keys::members, stringArray (group.members));
        groupEntries.add (juce::var (entry));
    }
    root->setProperty (Keys::groups, groupEntries);
    return document;
}

// The serialised text lives in a local until the write returns, since SafeFile gets a pointer into
// it. The outcome of the write goes back to the caller as it is.
juce::Result LayoutOverrideModel::writeDocumentFile (const juce::File& file) const
{
    const auto text = OneLineJson::write (createDocument());
    return SafeFile::replaceWithData (file, text.getData(), text.getSize());
}
