/*
 * Applies a generated Program in two passes, interface edits first and parameter edits second, and
 * gathers the values that can be sent into a queue. The report starts with the head built here,
 * gains a line for each skipped edit and closes with the totals. The snapshot is filled after both
 * passes because it stores the queue size and the skip count. Its edit lists come from the Program
 * itself through the two export functions, so they show generated values and not what the controls
 * accepted.
 */
#include "data/generator/A6BassProgramApplication.h"

#include "data/library/A6LibrarianNames.h"
#include "data/library/A6Library.h"
#include "data/util/A6DocumentTime.h"

#include <algorithm>

namespace A6BassGenerator
{
juce::String makeBassGenerationReportHead (const BassProgram& program, int channel, bool outputAvailable)
{
    juce::String text;
    text << "BASS GENERATOR seed=" << juce::String (program.seed) << " recipe=" << program.recipeId << " ("
         << program.recipeDescription << ")\n";
    // A closed output only adds this line. The edits are still applied and the queue is still
    // filled.
    if (! outputAvailable)
        text << "  MIDI output is not open; UI values will be applied but NRPNs will not be sent.\n";

    const auto& effects = program.effects;
    // The unison count is printed as a single character, '0' plus the count, which gives a digit
    // for 0 to 9. The recipe choice yields 0 or 2.
    text << "  channel=" << channel << " experimental=" << juce::String (program.experimentalAmount, 2)
         << " edgeAudition=no voiceMode=" << program.voiceModeText << " voicePreference="
         << program.voicePreferenceText << " unison=" << juce::String::charToString ((juce::juce_wchar) ('0' + program.unisonVoices))
         << " analogDistortion=" << (effects.distortionUsed ? effects.distortionTypeText : juce::String ("off"))
         << " digitalEffect=" << (effects.effectUsed ? effects.effectName : juce::String ("off"))
         << " preTotal=" << juce::String (program.preFilterTotal, 1)
         << " postTotal=" << juce::String (program.postFilterTotal, 1)
         << " parameterEdits=" << (int) program.parameterEdits.size()
         << " interfaceEdits=" << (int) program.interfaceEdits.size() << "\n";

    // Without notes the heading is left out too.
    if (! program.notes.isEmpty())
    {
        text << "BASS GENERATOR guardrails:\n";
        for (const auto& note : program.notes)
            text << "  " << note << "\n";
    }
    return text;
}

// The time goes down to whole seconds, so two runs within one second differ in their ids only
// through the recipe or the seed.
juce::String makeBassGenerationId (const BassProgram& program, juce::Time time)
{
    return time.formatted ("%Y%m%d-%H%M%S") + "-" + A6Librarian::makeLibraryFileStem (program.recipeId, "bass") + "-seed-"
           + juce::String (program.seed);
}

juce::var exportGeneratedParameterEdit (const GeneratedParameterEdit& edit)
{
    // The object is reference-counted: the var returned at the end takes hold of it, and it is
    // deleted with the last var that refers to it.
    auto* object = new juce::DynamicObject();
    object->setProperty ("parameterId", edit.parameterId);
    object->setProperty ("valueKind", edit.isRaw() ? "raw" : "display");
    object->setProperty ("value", edit.value);
    // An id that the parameter table does not know still exports its id, kind and value. A reader
    // of the document must therefore accept objects without the fields below.
    if (const auto* row = findA6ParameterById (edit.parameterId.toStdString()))
    {
        object->setProperty ("nrpn", row->nrpn);
        object->setProperty ("displayName", juce::String (row->name));
        object->setProperty ("sectionName", juce::String (row->section));
        // Both ranges are written whatever the kind of the edit, so the value can be judged
        // against the one that matches "valueKind".
        object->setProperty ("rawMin", row->rawMin);
        object->setProperty ("rawMax", row->rawMax);
        object->setProperty ("displayMin", row->displayMin);
        object->setProperty ("displayMax", row->displayMax);
    }
    return juce::var (object);
}

juce::var exportGeneratedInterfaceEdit (const GeneratedInterfaceEdit& edit)
{
    auto* object = new juce::DynamicObject();
    object->setProperty ("label", edit.label);
    object->setProperty ("nrpn", edit.nrpn);
    object->setProperty ("rawValue", edit.rawValue);
    // Looks the row up by NRPN, as an interface edit carries a label and no parameter id. The id
    // is added only when a row is found.
    if (const auto* row = findA6ParameterByNrpn (edit.nrpn))
    {
        object->setProperty ("parameterId", juce::String (row->id));
        object->setProperty ("displayName", juce::String (row->name));
        object->setProperty ("sectionName", juce::String (row->section));
    }
    return juce::var (object);
}

// Each queue entry raises the applied count by one, so the two numbers agree at the end, and
// applied plus skipped equals the number of edits in the Program. When both lists address the same
// NRPN, the parameter edit stands later in the queue.
AppliedBassProgram applyGeneratedBassProgram (const BassProgram& program, const ApplicationContext& context,
                                              GeneratedProgramControls& controls)
{
    AppliedBassProgram result;
    auto report = makeBassGenerationReportHead (program, context.channel, context.outputAvailable);

    // Interface edits are never skipped; the window and the queue get the
    // value clamped, the export keeps it as generated.
    for (const auto& edit : program.interfaceEdits)
    {
        // 0 to 16383 is the 14-bit range of an NRPN value: 20000 becomes 16383 and -5 becomes 0.
        const auto value = std::clamp (edit.rawValue, 0, 16383);
        controls.applyInterfaceEdit (edit.nrpn, value);
        result.queue.push_back ({ edit.label, edit.nrpn, value });
        ++result.applied;
    }

    for (const auto& edit : program.parameterEdits)
    {
        const auto control = controls.findControl (edit.parameterId);
        // Either sign of a missing control ends this edit before anything changes, and row can be
        // dereferenced below.
        if (control.index < 0 || control.row == nullptr)
        {
            report << "  SKIP missing parameter " << edit.parameterId << "\n";
            ++result.skipped;
            continue;
        }

        const auto& row = *control.row;
        // Raw values are rounded and limited here. Display values go to the control as generated,
        // and the control's own range decides what it takes.
        if (edit.isRaw())
        {
            const auto raw = std::clamp (roundHalfAway (edit.value), row.rawMin, row.rawMax);
            // Keeps the promise made at setRawSilently that it is called only for a changed value.
            if (raw != controls.getCurrentRaw (control.index))
                controls.setRawSilently (control.index, raw);
        }
        else
        {
            controls.setDisplayValue (control.index, edit.value);
        }
        // Set before the NRPN check, because by now the control has been given its value even if
        // there is nothing to send.
        result.programEdited = true;

        // A negative number marks a parameter that cannot be sent. The edit counts as skipped
        // although it reached the control.
        if (row.nrpn < 0)
        {
            report << "  SKIP no NRPN " << edit.parameterId << "\n";
            ++result.skipped;
            continue;
        }
        // Reads the value back from the control, so the queue holds what the control accepted,
        // which can differ from the edit when its range is narrower.
        result.queue.push_back (
            { edit.parameterId, row.nrpn, std::clamp (controls.getCurrentRaw (control.index), row.rawMin, row.rawMax) });
        ++result.applied;
    }

    auto& snapshot = result.snapshot;
    snapshot = BassGenerationFeedbackSnapshot();
    snapshot.valid = true;
    snapshot.categoryIndex = 0;
    snapshot.category = "bass";
    snapshot.categoryLabel = "BASS";
    snapshot.generationId = makeBassGenerationId (program, context.now);
    // The document time text keeps the sign of offsets such as -00:30.
    snapshot.generatedAt = A6DocumentTime::format (context.now);
    snapshot.seed = juce::String (program.seed);
    snapshot.recipeId = program.recipeId;
    snapshot.recipeDescription = program.recipeDescription;
    snapshot.appProgramName = context.programName.trim();
    // The clamp keeps the array index valid, while the next field stores the index as selected: an
    // index of 7 gives the id of entry 4 and a bank number of 7.
    snapshot.appBank = A6Library::bankIds[(std::size_t) std::clamp (context.bankIndex, 0, 4)];
    snapshot.appBankNumber = context.bankIndex;
    snapshot.appProgram = std::clamp (context.programSlot, 0, 127);
    snapshot.channel = context.channel;
    snapshot.unisonVoices = program.unisonVoices;
    snapshot.voiceModePreference = program.voicePreferenceText;
    snapshot.voiceModeUsed = program.voiceModeText;
    snapshot.experimentalAmount = program.experimentalAmount;
    snapshot.experimentalEdgeAuditionMode = false;
    snapshot.parameterEditCount = (int) program.parameterEdits.size();
    snapshot.interfaceEditCount = (int) program.interfaceEdits.size();
    snapshot.sendableNrpnCount = (int) result.queue.size();
    snapshot.skippedCount = result.skipped;
    snapshot.preFilterTotal = program.preFilterTotal;
    snapshot.postFilterTotal = program.postFilterTotal;
    snapshot.analogDistortionAvailable = program.analogDistortionAllowed;
    snapshot.analogDistortionUsed = program.effects.distortionUsed;
    snapshot.analogDistortionType = program.effects.distortionTypeText;
    snapshot.digitalEffectsAvailable = program.digitalEffectsAllowed;
    snapshot.digitalEffectsUsed = program.effects.effectUsed;
    snapshot.digitalEffectName = program.effects.effectName;
    for (const auto& note : program.notes)
        snapshot.guardrailNotes.add (note);
    // Runs over the whole list, so edits that were skipped above are exported too.
    for (const auto& edit : program.parameterEdits)
        snapshot.generatedParameterEdits.add (exportGeneratedParameterEdit (edit));
    for (const auto& edit : program.interfaceEdits)
        snapshot.generatedInterfaceEdits.add (exportGeneratedInterfaceEdit (edit));

    report << "BASS GENERATOR complete: applied " << result.applied << " NRPN values to the editor";
    // The count covers both causes, a missing control and a missing NRPN.
    if (result.skipped > 0)
        report << ", skipped " << result.skipped << " unmapped/missing values";
    report << ". Queued " << (int) result.queue.size() << " sendable NRPN values for the A6 transfer.\n\n";
    result.report = report;
    return result;
}
} // namespace A6BassGenerator
