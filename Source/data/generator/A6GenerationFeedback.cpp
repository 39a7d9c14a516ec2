/*
 * Turns the user's rating of a generated Program into a JSON document and stores it as one file
 * per generation. Saving passes through a row of checks, and each early exit returns an outcome
 * that tells the caller what to show and log. The caller's feedbackFile carries state between
 * calls: the first save fills it in, and later ratings rewrite the same file. To rate another
 * generation in a file of its own, the caller must pass an empty File again.
 */
#include "data/generator/A6GenerationFeedback.h"

#include "data/util/A6DocumentTime.h"
#include "data/util/OneLineJson.h"
#include "data/util/SafeFile.h"

namespace A6BassGenerator
{
juce::var makeBassGenerationFeedbackDocument (const BassGenerationFeedbackSnapshot& s, const juce::String& rating,
                                              const juce::String& badReason, const juce::String& badReasonLabel,
                                              juce::Time savedAt)
{
    // The returned var takes shared ownership of this object through its reference count, so it is
    // not deleted here.
    auto* d = new juce::DynamicObject();
    d->setProperty ("schema", feedbackSchema);
    d->setProperty ("feedbackSavedAt", A6DocumentTime::format (savedAt));
    d->setProperty ("category", s.category);
    d->setProperty ("categoryLabel", s.categoryLabel);
    d->setProperty ("rating", rating);
    // Without a reason both keys are absent, not empty, so a reader must test for them.
    if (badReason.isNotEmpty())
    {
        d->setProperty ("badReason", badReason);
        d->setProperty ("badReasonLabel", badReasonLabel);
    }
    d->setProperty ("generationId", s.generationId);
    d->setProperty ("generatedAt", s.generatedAt);
    d->setProperty ("seed", s.seed);
    d->setProperty ("recipeId", s.recipeId);
    d->setProperty ("recipeDescription", s.recipeDescription);
    d->setProperty ("appProgramName", s.appProgramName);
    d->setProperty ("appBank", s.appBank);
    d->setProperty ("appBankNumber", s.appBankNumber);
    d->setProperty ("appProgram", s.appProgram);
    d->setProperty ("channel", s.channel);
    d->setProperty ("unisonVoices", s.unisonVoices);
    d->setProperty ("voiceModePreference", s.voiceModePreference);
    d->setProperty ("voiceModeUsed", s.voiceModeUsed);
    d->setProperty ("experimentalAmount", s.experimentalAmount);
    d->setProperty ("experimentalEdgeAuditionMode", s.experimentalEdgeAuditionMode);
    // The totals come before the counts, unlike in the record.
    d->setProperty ("preFilterTotal", s.preFilterTotal);
    d->setProperty ("postFilterTotal", s.postFilterTotal);
    d->setProperty ("parameterEditCount", s.parameterEditCount);
    d->setProperty ("interfaceEditCount", s.interfaceEditCount);
    d->setProperty ("sendableNrpnCount", s.sendableNrpnCount);
    d->setProperty ("skippedCount", s.skippedCount);
    d->setProperty ("analogDistortionAvailable", s.analogDistortionAvailable);
    d->setProperty ("analogDistortionUsed", s.analogDistortionUsed);
    d->setProperty ("analogDistortionType", s.analogDistortionType);
    d->setProperty ("digitalEffectsAvailable", s.digitalEffectsAvailable);
    d->setProperty ("digitalEffectsUsed", s.digitalEffectsUsed);
    d->setProperty ("digitalEffectName", s.digitalEffectName);
    d->setProperty ("guardrailNotes", s.guardrailNotes);
    d->setProperty ("generatedParameterEdits", s.generatedParameterEdits);
    d->setProperty ("generatedInterfaceEdits", s.generatedInterfaceEdits);
    return juce::var (d);
}

namespace
{
// A refusal shows its status but reports nothing saved. With the default log text there is nothing
// to add to the log.
FeedbackOutcome refusal (const juce::String& status, const juce::String& log = {})
{
    return { true, status, false, log };
}

// Any rating other than the two tested words reads as bad. The label "TOO THIN" gives "BAD - TOO
// THIN.", while an empty label or plain "BAD" gives "BAD." to avoid saying it twice.
juce::String getRatingWord (const juce::String& rating, const juce::String& badReasonLabel)
{
    if (rating == "safe")
        return "SAFE.";
    if (rating == "experimental")
        return "EXPERIMENTAL.";
    if (badReasonLabel.isEmpty() || badReasonLabel == "BAD")
        return "BAD.";
    return "BAD - " + badReasonLabel + ".";
}
} // namespace

FeedbackOutcome saveBassGenerationFeedback (const BassGenerationFeedbackSnapshot& snapshot, juce::File& feedbackFile,
                                            const juce::File& folder, const juce::String& rating,
                                            const juce::String& badReason, const juce::String& badReasonLabel,
                                            juce::Time now, bool blocked)
{
    // Tested before the snapshot, so a click while something runs never
    // touches the status line that something shows.
    if (blocked)
        return {};
    // No log text goes with this refusal, since nothing was attempted on disk.
    if (! snapshot.valid)
        return refusal ("Generate a Program first, then rate it.");

    const auto& label = snapshot.categoryLabel;
    // Success is judged by whether the folder is there afterwards, so one that already existed
    // counts as well.
    SafeFile::makeFolder (folder);
    if (! folder.isDirectory())
        return refusal ("Could not create the feedback folder.",
                        label + " FEEDBACK: could not create " + folder.getFullPathName() + "\n\n");

    // Skipped once a file has been chosen, so a changed rating does not leave a second file
    // behind.
    if (feedbackFile == juce::File())
    {
        // The id is a time stamp, a file stem and a number, so the file lands
        // in the folder; a name that would not is refused, never followed.
        const auto chosen = folder.getChildFile (snapshot.generationId + ".json");
        // An id holding a separator or ".." would resolve to a file with another parent, which the
        // comparison catches. An empty id is tested separately because ".json" alone would still
        // have the right parent.
        if (snapshot.generationId.isEmpty() || chosen.getParentDirectory() != folder)
            return refusal ("Could not save feedback.",
                            label + " FEEDBACK: could not save " + chosen.getFullPathName() + "\n\n");
        // Set before the write, so after a failed save the next attempt goes to the same path.
        feedbackFile = chosen;
    }

    const auto document = makeBassGenerationFeedbackDocument (snapshot, rating, badReason, badReasonLabel, now);
    const auto text = OneLineJson::write (document);
    // The document is rebuilt in full for each rating and replaces the earlier content, so the
    // file holds the latest rating and not a history.
    if (const auto written = SafeFile::replaceWithData (feedbackFile, text.getData(), text.getSize());
        written.failed())
        return refusal ("Could not save feedback.",
                        SafeFile::failureLine (label + " FEEDBACK: could not save " + feedbackFile.getFullPathName(),
                                               written)
                            + "\n\n");

    FeedbackOutcome outcome;
    outcome.showStatus = true;
    outcome.saved = true;
    outcome.statusText = label + " feedback saved: " + getRatingWord (rating, badReasonLabel);
    outcome.logText << label << " FEEDBACK: saved " << rating.toUpperCase();
    // The reason is left out when it would just repeat the rating, matching the rule of the status
    // text.
    if (badReasonLabel.isNotEmpty() && badReasonLabel != "BAD")
        outcome.logText << " / " << badReasonLabel;
    // The recipe and seed identify the generation in the log, and the blank line at the end
    // separates this entry from the next, as in the refusals that log.
    outcome.logText << " for " << snapshot.recipeId << " seed=" << snapshot.seed << "\n"
                    << label << " FEEDBACK: JSON " << feedbackFile.getFullPathName() << "\n\n";
    return outcome;
}
} // namespace A6BassGenerator
