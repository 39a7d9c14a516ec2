#pragma once

#include "data/generator/A6BassFeedbackSnapshot.h"

// The user's rating of the last generated Program, saved as one JSON document
// with everything the generator decided. All ratings of one generation
// rewrite the same file, named by the generation id, in the feedback folder.
namespace A6BassGenerator
{
inline constexpr const char* feedbackSchema = "a6.generator-feedback.v2";

// The document: 37 keys in a fixed order ("badReason" and "badReasonLabel"
// only with a reason).
juce::var makeBassGenerationFeedbackDocument (const BassGenerationFeedbackSnapshot& snapshot,
                                              const juce::String& rating, const juce::String& badReason,
                                              const juce::String& badReasonLabel, juce::Time savedAt);

struct FeedbackOutcome
{
    // False when the click did nothing at all (something else was running).
    bool showStatus = false;
    juce::String statusText;
    bool saved = false; // the success colour, else amber
    juce::String logText;
};

// Rates the snapshot's generation. `feedbackFile` is the generation's file:
// chosen in `folder` by the first rating that finds the folder, kept for the
// later ones. `blocked` is a running generation, capture or tag-hash export:
// then nothing happens. The caller shows the status and logs the text.
FeedbackOutcome saveBassGenerationFeedback (const BassGenerationFeedbackSnapshot& snapshot, juce::File& feedbackFile,
                                            const juce::File& folder, const juce::String& rating,
                                            const juce::String& badReason, const juce::String& badReasonLabel,
                                            juce::Time now, bool blocked);
} // namespace A6BassGenerator
