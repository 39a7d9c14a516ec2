/*
 * Builds two ordered lists of capture steps, turns a cursor into display text and saves a Program
 * dump as the step at that cursor. The lists join literal rows with steps generated from the
 * digital effects or the filter routes. The caller owns the cursor: the text functions read it and
 * the save functions advance it. Both save functions describe their checklist in a
 * ChecklistCapture and share saveChecklistCapture, which passes a filled spec to A6Capture. A
 * step's position becomes part of its file name, so the order of a list matters beyond the screen.
 */
#include "data/capture/A6CaptureChecklists.h"

#include "data/capture/A6CaptureChecklistTables.h"
#include "data/effects/A6DigitalEffects.h"
#include "data/library/A6LibrarianNames.h"
#include "data/util/A6LogText.h"

namespace A6CaptureChecklists
{
namespace
{
constexpr int digitalEffectSelectionNrpn = 3603;
// Slot s has NRPN 3609 + s, so the 30 slots run from 3609 to 3638. With six columns they form five
// rows.
constexpr int firstDigitalGridNrpn = 3609;
constexpr int digitalGridSlots = 30;
constexpr int digitalGridColumns = 6;

template <size_t n>
void addRows (std::vector<CaptureStep>& steps, const std::array<ChecklistRow, n>& rows)
{
    for (const auto& row : rows)
        steps.push_back ({ row.id, row.group, row.target, row.instruction, row.nrpn });
}

// Expects text that is already trimmed; a label with spaces around its dashes would otherwise pass
// as a real parameter.
bool isPlaceholderLabel (const juce::String& trimmed)
{
    return trimmed.isEmpty() || trimmed == "-" || trimmed == "--" || trimmed == "---" || trimmed == "----"
           || trimmed.equalsIgnoreCase ("OFF");
}

// Each of the 30 grid slots is captured under the first effect, in effect
// order, that has a real parameter there.
void addDigitalParameterSteps (std::vector<CaptureStep>& steps)
{
    struct Slot
    {
        bool taken = false;
        juce::String effect, rowName, label;
    };
    std::array<Slot, digitalGridSlots> slots;

    for (const auto& definition : A6DigitalEffects::getEffectDefinitions())
    {
        if (definition.rows.size() < 2)
            continue;
        // Row 0 holds no parameters and column 0 of the other rows is the row's name, hence the
        // start at 1 and the c + 1 below. Row 2 with c = 3 gives slot 6 * 1 + 3 = 9, which is NRPN
        // 3618 and is shown as Param 10.
        for (size_t r = 1; r < definition.rows.size(); ++r)
            for (size_t c = 0; c < (size_t) digitalGridColumns; ++c)
            {
                const auto& label = definition.rows[r][c + 1];
                if (isPlaceholderLabel (label.trim()))
                    continue;
                const auto s = digitalGridColumns * (int) (r - 1) + (int) c;
                // The first effect to claim a slot keeps it, and rows beyond the fifth are dropped
                // because they would index past the array.
                if (s >= digitalGridSlots || slots[(size_t) s].taken)
                    continue;
                slots[(size_t) s] = { true, definition.name, definition.rows[r][0], label };
            }
    }

    // A second pass puts the steps in slot order, whichever effect claimed the slot. Slots that no
    // effect uses add no steps, so the length of the list depends on the effect definitions.
    for (int s = 0; s < digitalGridSlots; ++s)
    {
        const auto& slot = slots[(size_t) s];
        if (! slot.taken)
            continue;
        const auto n = juce::String (s + 1).paddedLeft ('0', 2);
        const auto target = "Param " + n + ": " + slot.effect + " " + slot.rowName + " " + slot.label;
        const auto instruction = "Select " + slot.effect + "; move " + slot.rowName + " " + slot.label;
        // The low and high steps share one NRPN and differ in id, target and instruction, so the
        // id is what tells their captures apart.
        steps.push_back ({ "digital-slot-" + n + "-low", "DFX PARAM", target + " LOW", instruction + " low",
                           firstDigitalGridNrpn + s });
        steps.push_back ({ "digital-slot-" + n + "-high", "DFX PARAM", target + " HIGH", instruction + " high",
                           firstDigitalGridNrpn + s });
    }
}

// The order here fixes each step's index, which saveChecklistCapture writes into file names.
// Inserting or moving a step renumbers those after it, and files saved earlier then carry the
// numbers of other steps.
std::vector<CaptureStep> buildEffectMappingSteps()
{
    std::vector<CaptureStep> steps;
    steps.push_back ({ "baseline", "BASELINE", "All effects neutral", "Save plain patch: effect sends low/off", -1 });
    addRows (steps, effectVoiceMixRows);
    addRows (steps, effectAnalogDistortionRows);
    for (int i = 0; i < A6DigitalEffects::numEffects; ++i)
    {
        const juce::String name (A6DigitalEffects::effectNames[(size_t) i]);
        // The id counts from zero, so index 7 becomes digital-effect-07. These steps all expect
        // the same selector NRPN, whichever effect is chosen.
        steps.push_back ({ "digital-effect-" + juce::String (i).paddedLeft ('0', 2), "DFX ALGORITHM", name,
                           "Select " + name, digitalEffectSelectionNrpn });
    }
    addRows (steps, effectDigitalConfigRows);
    addDigitalParameterSteps (steps);
    addRows (steps, effectModulationRows);
    return steps;
}

// Gives 1 baseline, 4 mix rows and 12 routes with two steps each, 29 in all. An on step comes
// directly before its off step, as the off instruction relies on the route having been switched
// on.
std::vector<CaptureStep> buildFilterMappingSteps()
{
    std::vector<CaptureStep> steps;
    steps.push_back ({ "baseline", "BASELINE", "Known neutral filter state",
                       "Save a plain reference Program before changing these filter targets.", -1 });
    addRows (steps, filterPostFilterMixRows);
    for (const auto& route : filterRoutes)
    {
        const juce::String target (route.target);
        steps.push_back ({ juce::String (route.id) + "-on", route.group, target + " ON",
                           "Turn " + target + " on. Leave the other filter MOD routes off if possible.", route.nrpn });
        steps.push_back ({ juce::String (route.id) + "-off", route.group, target + " OFF",
                           "Turn " + target + " off after capturing its ON state.", route.nrpn });
    }
    return steps;
}

std::optional<StepLines> stepLines (const std::vector<CaptureStep>& steps, int cursor, const juce::String& name,
                                    const juce::String& completeLine, const juce::String& noMoreLine,
                                    const juce::String& capturedNoun)
{
    const auto count = (int) steps.size();
    // Tested before the negative case, so a cursor equal to the count reads as complete, and so
    // does an empty list at cursor 0.
    if (cursor >= count)
        return StepLines { completeLine, noMoreLine,
                           "Captured " + juce::String (count) + " " + capturedNoun + " steps." };
    if (cursor < 0 || steps.empty())
        return std::nullopt;
    const auto& step = steps[(size_t) cursor];
    auto target = "Target: " + step.target;
    // The baseline carries -1 and gets no NRPN in its target line.
    if (step.nrpn >= 0)
        target << " / NRPN " << step.nrpn;
    // The number shown counts from one, while the index in the file name counts from zero: step 5
    // on screen is index 4 on disk.
    return StepLines { name + " " + A6LogText::threeDigits (cursor + 1) + "/" + A6LogText::threeDigits (count) + ": "
                           + step.group,
                       "Do: " + step.instruction, target };
}

// What tells the two checklists' captures apart.
struct ChecklistCapture
{
    const char* folderName;
    const char* logPrefix;
    const char* noun; // in the refusal texts
    const char* folderDescription;
    const char* schema;
    const char* type;
    const char* category;
    const char* fallbackStem;
    const char* stemPrefix;
};

// Saves the step at the cursor and moves the cursor on once the step is on
// disk, so a step whose files could not be written is offered again and a
// finished checklist has every step.
CaptureAttempt saveChecklistCapture (const ChecklistCapture& checklist, const std::vector<CaptureStep>& steps,
                                     const juce::MemoryBlock& dump,
                                     const A6ProgramDumpMappings::AppliedProgramControls& controls, int& cursor,
                                     const juce::File& intakeRoot, const A6Capture::CaptureContext& context)
{
    const juce::String prefix (checklist.logPrefix), noun (checklist.noun);
    // The two refusals differ in the last flag. A complete checklist leaves the displayed lines
    // alone, while a negative cursor asks for a refresh; in neither case is a file written or the
    // cursor moved.
    if (cursor >= (int) steps.size())
        return { prefix + ": " + noun + " mapping checklist is already complete. No capture was saved.\n\n", false,
                 false };
    const auto index = cursor;
    if (index < 0 || steps.empty())
        return { prefix + ": no " + noun + " mapping step was available. No capture was saved.\n\n", false, true };

    const auto& step = steps[(size_t) index];
    A6Capture::ProgramReferenceCaptureSpec spec;
    spec.folder = intakeRoot.getChildFile (checklist.folderName);
    spec.logPrefix = prefix;
    spec.folderDescription = checklist.folderDescription;
    spec.schema = checklist.schema;
    spec.type = checklist.type;
    spec.category = checklist.category;
    spec.fallbackStem = checklist.fallbackStem;
    // The prefix and the three-digit index are what saveFilterMappingVerificationCapture searches
    // for later, so a change to this pattern must be made there as well.
    spec.stemPrefix = checklist.stemPrefix + A6LogText::threeDigits (index) + "-"
                      + A6Librarian::makeLibraryFileStem (step.id, "step") + "-";
    spec.captureStepIndex = index;
    spec.captureStepId = step.id;
    spec.captureStepGroup = step.group;
    spec.captureStepTarget = step.target;
    spec.captureStepInstruction = step.instruction;
    spec.captureStepNrpn = step.nrpn;
    const auto result = A6Capture::saveProgramReferenceCapture (dump, controls, spec, context);
    // The cursor is the caller's own variable, so this increment is what offers the next step.
    if (result.written)
        ++cursor;
    return { result.text, result.written, true };
}
} // namespace

// The list is built on the first call and kept until the process ends, so references to it and its
// steps stay valid. Later changes to the effect definitions would not show in it.
const std::vector<CaptureStep>& getEffectMappingCaptureSteps()
{
    static const auto steps = buildEffectMappingSteps();
    return steps;
}

const std::vector<CaptureStep>& getFilterMappingCaptureSteps()
{
    static const auto steps = buildFilterMappingSteps();
    return steps;
}

std::optional<StepLines> effectMappingStepLines (int cursor)
{
    return stepLines (getEffectMappingCaptureSteps(), cursor, "FX MAP", "FX MAP COMPLETE",
                      "No more effect mapping captures are queued.", "FX map");
}

std::optional<StepLines> filterMappingStepLines (int cursor)
{
    return stepLines (getFilterMappingCaptureSteps(), cursor, "FILTER MAP", "FILTER MAP COMPLETE",
                      "No more filter mapping captures are queued.", "filter map");
}

std::optional<juce::String> effectMappingCurrentNrpnText (int cursor, const juce::String& name, int nrpn, int value)
{
    const auto& steps = getEffectMappingCaptureSteps();
    if (cursor < 0 || cursor >= (int) steps.size())
        return std::nullopt;
    juce::String text;
    text << "Last edit: NRPN " << nrpn << " = " << value;
    if (name.isNotEmpty())
        text << " / " << name;
    const auto expected = steps[(size_t) cursor].nrpn;
    // Only the NRPN number is compared. The value is shown but not judged, so MATCH cannot tell a
    // LOW step from its HIGH twin, or one effect selection from another.
    if (expected >= 0)
        text << (expected == nrpn ? " / MATCH" : " / CHECK TARGET");
    return text;
}

CaptureAttempt saveEffectMappingVerificationCapture (const juce::MemoryBlock& dump,
                                                     const A6ProgramDumpMappings::AppliedProgramControls& controls,
                                                     int& cursor, const juce::File& intakeRoot,
                                                     const A6Capture::CaptureContext& context)
{
    // The values are matched to the ChecklistCapture fields by position, so a field added or moved
    // there must be added or moved here and in the filter version. All are plain strings, so the
    // compiler would not notice a swap.
    static const ChecklistCapture effects { "EffectMappingVerification",
                                            "FX MAP",
                                            "effect",
                                            "effects mapping verification directory",
                                            "a6.effect-mapping-capture.v1",
                                            "effect-mapping-capture",
                                            "effects",
                                            "effect-mapping",
                                            "fxmap-" };
    return saveChecklistCapture (effects, getEffectMappingCaptureSteps(), dump, controls, cursor, intakeRoot, context);
}

CaptureAttempt saveFilterMappingVerificationCapture (const juce::MemoryBlock& dump,
                                                     const A6ProgramDumpMappings::AppliedProgramControls& controls,
                                                     int& cursor, const juce::File& intakeRoot,
                                                     const A6Capture::CaptureContext& context)
{
    static const ChecklistCapture filters { "FilterMappingVerification",
                                            "FILTER MAP",
                                            "filter",
                                            "filter mapping verification directory",
                                            "a6.filter-mapping-capture.v1",
                                            "filter-mapping-capture",
                                            "filters",
                                            "filter-mapping",
                                            "filtermap-" };
    const auto attempt =
        saveChecklistCapture (filters, getFilterMappingCaptureSteps(), dump, controls, cursor, intakeRoot, context);
    // A failed or refused save must return before the loop below, which could otherwise move the
    // cursor past the step that still has to be captured.
    if (! attempt.saved)
        return attempt;

    // Steps captured earlier (in this run or an earlier one) are not offered
    // again; only reports count, directly in the folder.
    const auto count = (int) getFilterMappingCaptureSteps().size();
    // Stops at the first step without a report. After step 4 is saved the cursor is 5; if reports
    // for 5 and 6 exist and 7 has none, it ends at 7. Reports beyond that gap are found when step
    // 7 is saved. If nothing is missing, the cursor ends at the count, which means complete.
    while (cursor < count)
    {
        const auto folder = intakeRoot.getChildFile (filters.folderName);
        // A folder that has vanished or has no path ends the search and leaves the cursor where it
        // is.
        if (folder.getFullPathName().isEmpty() || ! folder.isDirectory())
            break;
        // The leading wildcard allows for text before the prefix. A .syx or other file without its
        // .json does not count as a captured step.
        if (folder
                .findChildFiles (juce::File::findFiles, false,
                                 "*filtermap-" + A6LogText::threeDigits (cursor) + "-*.json")
                .isEmpty())
            break;
        ++cursor;
    }
    return attempt;
}
} // namespace A6CaptureChecklists
