/*
 * Turns a sidebar tool's state into clipboard text and back, and carries one parameter value with
 * enough of its shape to judge where it may be pasted. On copy, createToolDocument stamps the
 * format and page that documentMatchesTool later demands. On paste, notesTextToPaste and
 * toolSettingsToPaste both go through parseDocument and that match, and return nullopt when
 * nothing is to be applied. Parameter values skip the text form: copyParameterValue fills a struct
 * that isCompatible holds against a target. The functions keep no state and leave the system
 * clipboard itself to their callers.
 */
#include "data/menus/A6EditClipboard.h"

#include "data/util/JsonTextCheck.h"
#include "data/util/OneLineJson.h"

#include <cmath>

namespace A6EditClipboard
{
bool isClipboardTool (int toolId)
{
    return toolId == morphKnobTool || toolId == macrosTool || toolId == notesTool || toolId == midiControlTool;
}

// This name is written as "page" by createToolDocument and compared by documentMatchesTool, so
// changing one makes documents copied earlier unpasteable.
juce::String pageNameForTool (int toolId)
{
    switch (toolId)
    {
        case morphKnobTool:
            return "morph";
        case macrosTool:
            return "macros";
        case notesTool:
            return "notes";
        case midiControlTool:
            return "midiControl";
        default:
            return {};
    }
}

juce::String labelForTool (int toolId)
{
    switch (toolId)
    {
        case morphKnobTool:
            return "Morph Knob";
        case macrosTool:
            return "Macro";
        case notesTool:
            return "Notes";
        case midiControlTool:
            return "MIDI Control";
        default:
            return "Sidebar";
    }
}

int resolveTool (int lastClickedTool, int topPaneTool, int bottomPaneTool)
{
    // The last clicked tool counts only while a pane still shows it: with last 5, top 3 and bottom
    // 7 the answer is 3, but with bottom 5 it is 5.
    if (isClipboardTool (lastClickedTool) && (topPaneTool == lastClickedTool || bottomPaneTool == lastClickedTool))
        return lastClickedTool;
    if (isClipboardTool (topPaneTool))
        return topPaneTool;
    if (isClipboardTool (bottomPaneTool))
        return bottomPaneTool;
    return 0;
}

juce::String notesScopeName (int scope)
{
    switch (scope)
    {
        case 1:
            return "mix";
        case 2:
            return "bank";
        case 3:
            return "environment";
        default:
            return "program";
    }
}

juce::String createToolDocument (int toolId, const juce::var& settings, int notesScope, const juce::String& notesText)
{
    auto* object = new juce::DynamicObject();
    // The var takes a counted reference to the object, which frees it at the end; there must be no
    // delete here.
    juce::var document (object);
    object->setProperty ("format", documentFormat);
    object->setProperty ("version", 1);
    object->setProperty ("page", pageNameForTool (toolId));
    // The label and version are informative on paste: matching looks at format and page alone.
    object->setProperty ("label", labelForTool (toolId));
    if (toolId == notesTool)
    {
        object->setProperty ("scope", notesScopeName (notesScope));
        object->setProperty ("text", notesText);
    }
    else
    {
        object->setProperty ("settings", settings);
    }
    return OneLineJson::toString (document);
}

juce::var parseDocument (const juce::String& clipboardText)
{
    const auto check = JsonTextCheck::check (clipboardText);
    // Lists, bare numbers and plain text are turned away by their first significant character,
    // before the parser sees them.
    if (check.firstSignificant != '{' || check.problem.isNotEmpty())
        return {};
    juce::var parsed;
    if (juce::JSON::parse (clipboardText, parsed).failed() || ! parsed.isObject())
        return {};
    return parsed;
}

bool documentMatchesTool (const juce::var& document, int toolId)
{
    // The tool id has to be tested too: for an unknown id the expected page name is empty, and a
    // document with an empty page would otherwise match.
    if (! document.isObject() || ! isClipboardTool (toolId))
        return false;
    const auto& format = document.getProperty ("format", {});
    const auto& page = document.getProperty ("page", {});
    return format.isString() && format.toString() == documentFormat && page.isString()
           && page.toString() == pageNameForTool (toolId);
}

std::optional<juce::String> notesTextToPaste (const juce::String& clipboardText)
{
    // A blank clipboard is refused here, since the fall-through at the end would return it as the
    // new note.
    if (clipboardText.trim().isEmpty())
        return std::nullopt;
    const auto check = JsonTextCheck::check (clipboardText);
    if (check.firstSignificant == '{')
    {
        const auto document = parseDocument (clipboardText);
        if (document.isObject())
        {
            if (! documentMatchesTool (document, notesTool))
                return std::nullopt;
            // An empty string here is a real result, distinct from nullopt: a note copied while
            // empty pastes as an empty note.
            return document.getProperty ("text", {}).toString();
        }
    }
    // Plain text, a number, a list, or text that only looks like an object.
    return clipboardText;
}

std::optional<juce::var> toolSettingsToPaste (const juce::String& clipboardText, int toolId)
{
    if (toolId == notesTool)
        return std::nullopt;
    const auto document = parseDocument (clipboardText);
    if (! documentMatchesTool (document, toolId))
        return std::nullopt;
    // A missing "settings" reads as a void var, which the object test then refuses along with
    // strings, numbers and lists.
    const auto settings = document.getProperty ("settings", {});
    if (! settings.isObject())
        return std::nullopt;
    return settings;
}

// The shape is copied by value, so a later isCompatible needs only this struct and the target, not
// the source parameter's info.
CopiedParameterValue copyParameterValue (const A6ParameterInfo& info, const juce::String& displayName, int raw)
{
    CopiedParameterValue c;
    c.valid = true;
    c.id = info.id;
    c.name = displayName;
    c.kind = info.kind;
    c.curve = info.valueCurveKind;
    c.rawMin = info.rawMin;
    c.rawMax = info.rawMax;
    c.displayMin = info.displayMin;
    c.displayMax = info.displayMax;
    c.displayStep = info.displayStep;
    c.decimals = info.decimals;
    c.offRaw = info.offRaw;
    c.onRaw = info.onRaw;
    c.choiceCount = info.choiceCount;
    c.raw = raw;
    // Runs over the whole fixed array whatever choiceCount says, so unused entries are copied as
    // well; a null label becomes empty text.
    for (size_t i = 0; i < c.choiceRaws.size(); ++i)
    {
        c.choiceRaws[i] = info.choices[i].raw;
        c.choiceLabels[i] = info.choices[i].label != nullptr ? info.choices[i].label : "";
    }
    return c;
}

bool isCompatible (const CopiedParameterValue& copied, const A6ParameterInfo& target)
{
    // Display limits and steps are doubles and are compared within this tolerance; the raw limits
    // are integers and must be equal.
    constexpr double tolerance = 0.000001;
    // A momentary button is refused even when the copied kind is the same. Passing this test means
    // both raw ranges are equal, so the cases below need not compare them again.
    if (! copied.valid || target.kind == momentaryButtonKind || copied.kind != target.kind
        || copied.curve != target.valueCurveKind || copied.rawMin != target.rawMin || copied.rawMax != target.rawMax
        || std::abs (copied.displayMin - target.displayMin) >= tolerance
        || std::abs (copied.displayMax - target.displayMax) >= tolerance
        || std::abs (copied.displayStep - target.displayStep) >= tolerance || copied.decimals != target.decimals)
        return false;

    const auto withinRange = copied.raw >= target.rawMin && copied.raw <= target.rawMax;
    switch (target.kind)
    {
        case 1: // toggle
        case 3: // latched button
            return copied.offRaw == target.offRaw && copied.onRaw == target.onRaw;
        case 2: // choice buttons
            if (copied.choiceCount != target.choiceCount)
                return false;
            // Bounded by both the array and choiceCount: with two choices the third entry is not
            // compared, whatever it holds.
            for (size_t i = 0; i < copied.choiceRaws.size() && (int) i < target.choiceCount; ++i)
            {
                // Null is read as empty text, as in copyParameterValue, so an unlabelled choice
                // matches its own copy.
                const juce::String label (target.choices[i].label != nullptr ? target.choices[i].label : "");
                if (copied.choiceRaws[i] != target.choices[i].raw || copied.choiceLabels[i] != label)
                    return false;
            }
            return withinRange;
        default:
            return withinRange;
    }
}
} // namespace A6EditClipboard
