#include "data/menus/A6EditClipboard.h"

#include <gtest/gtest.h>

// The file's own scope: its using-directives stay out of the other test files
// compiled with it in one batch.
namespace EditClipboardTestFile
{

namespace
{
using namespace A6EditClipboard;

TEST (EditClipboard, ToolResolutionPrefersThePressedToolWhileItIsShown)
{
    struct Case
    {
        int last, top, bottom, tool;
    };
    const Case cases[] = {
        { 3, 4, 3, 3 }, // MACROS above, MORPH below, a morph press: morph
        { 0, 4, 3, 4 }, // no press yet: the upper pane's tool
        { 5, 4, 3, 4 }, // pressed NOTES is no longer shown
        { 0, 1, 7, 7 }, // only the lower pane has a clipboard tool
        { 0, 1, 2, 0 }, // none: the parameter value path
        { 6, 6, 2, 0 }, // PARAMETER HELP is not a clipboard tool
    };
    for (const auto& c : cases)
        EXPECT_EQ (resolveTool (c.last, c.top, c.bottom), c.tool) << c.last << c.top << c.bottom;
}

TEST (EditClipboard, DocumentsCarryTheirPageAndOnlyMatchTheirTool)
{
    auto* settings = new juce::DynamicObject();
    settings->setProperty ("slots", 4);
    const auto morph = createToolDocument (morphKnobTool, juce::var (settings), 0, {});
    EXPECT_FALSE (morph.containsChar ('\n'));
    EXPECT_TRUE (morph.startsWith ("{\"format\": \"OrvaneSidebarSettings\", \"version\": 1, \"page\": \"morph\", "
                                   "\"label\": \"Morph Knob\", \"settings\": {"))
        << morph;
    ASSERT_TRUE (toolSettingsToPaste (morph, morphKnobTool).has_value());
    EXPECT_EQ ((int) toolSettingsToPaste (morph, morphKnobTool)->getProperty ("slots", 0), 4);
    EXPECT_FALSE (toolSettingsToPaste (morph, macrosTool).has_value());

    const auto macros = createToolDocument (macrosTool, juce::var (new juce::DynamicObject()), 0, {});
    EXPECT_FALSE (toolSettingsToPaste (macros, morphKnobTool).has_value());
    // Case matters, a settings object is required, and text that is no JSON object is refused.
    EXPECT_FALSE (toolSettingsToPaste (macros.replace ("OrvaneSidebarSettings", "orvanesidebarsettings"), macrosTool));
    EXPECT_FALSE (
        toolSettingsToPaste (R"({"format":"OrvaneSidebarSettings","page":"macros","settings":3})", macrosTool));
    EXPECT_FALSE (toolSettingsToPaste ("hello", macrosTool));
    EXPECT_FALSE (toolSettingsToPaste ("", macrosTool));
    EXPECT_FALSE (toolSettingsToPaste (juce::String::repeatedString ("[", 500), macrosTool));
}

TEST (EditClipboard, NotesPasteTakesDocumentTextOrPlainTextButNeverBlank)
{
    const auto bankNote = createToolDocument (notesTool, {}, 2, "bank note");
    EXPECT_TRUE (bankNote.contains ("\"scope\": \"bank\""));
    struct Case
    {
        juce::String clipboard;
        std::optional<juce::String> note;
    };
    const Case cases[] = {
        { bankNote, juce::String ("bank note") },
        { "plain words", juce::String ("plain words") },
        { "42", juce::String ("42") },
        { "{ not json", juce::String ("{ not json") },
        { createToolDocument (macrosTool, juce::var (new juce::DynamicObject()), 0, {}), std::nullopt },
        { "", std::nullopt },
        { "  \n\t", std::nullopt },
    };
    for (const auto& c : cases)
        EXPECT_EQ (notesTextToPaste (c.clipboard), c.note) << c.clipboard;
}

TEST (EditClipboard, ValuesPasteOntoParametersOfTheSameShapeOnly)
{
    const auto* attack1 = findA6ParameterById ("env1.attacktime");
    const auto* attack2 = findA6ParameterById ("env2.attacktime");
    const auto* shape = findA6ParameterById ("env1.shape");
    const auto* saw = findA6ParameterById ("osc1.saw");
    const auto* sync = findA6ParameterById ("osc2.sync");
    ASSERT_TRUE (attack1 && attack2 && shape && saw && sync);
    const A6ParameterInfo* otherRange = nullptr;
    for (const auto& row : a6Parameters)
        if (row.kind == 0 && row.rawMax != attack1->rawMax && otherRange == nullptr)
            otherRange = &row;
    ASSERT_NE (otherRange, nullptr);

    const auto copied = copyParameterValue (*attack1, "ENV 1 Attack Time", 1200);
    EXPECT_TRUE (isCompatible (copied, *attack2));
    EXPECT_TRUE (isCompatible (copied, *attack1));
    EXPECT_FALSE (isCompatible (copied, *otherRange));
    EXPECT_FALSE (isCompatible (copied, *shape)); // another display range
    EXPECT_FALSE (isCompatible (CopiedParameterValue {}, *attack2));

    const auto sawValue = copyParameterValue (*saw, "Saw", 2);
    EXPECT_TRUE (isCompatible (sawValue, *findA6ParameterById ("osc2.saw")));
    EXPECT_FALSE (isCompatible (sawValue, *sync)); // other choice labels
    auto outOfRange = sawValue;
    outOfRange.raw = 5;
    EXPECT_FALSE (isCompatible (outOfRange, *saw));
}
} // namespace

} // namespace EditClipboardTestFile
