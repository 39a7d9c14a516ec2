/*
 * Saves ratings of a generated Program through saveBassGenerationFeedback and checks the returned
 * texts against what lands on disk in a temporary folder. The fixture holds the snapshot, the time
 * and the target file, and its helper hands them all to the save, which writes the path it chose
 * back into the fixture. State therefore carries over from one rating to the next within a test,
 * and the order of the steps matters. GoogleTest builds a new fixture for each test, so nothing
 * passes between tests.
 */
#include "TemporaryFolder.h"
#include "data/generator/A6GenerationFeedback.h"
#include "data/util/A6DocumentTime.h"
#include "data/util/JsonTextCheck.h"

#include <gtest/gtest.h>

// Rating the last generated Program: the document and its key order, the statuses and
// log texts of each outcome, and the one file all ratings of a generation rewrite.

namespace GenerationFeedbackTestFile
{
using namespace A6BassGenerator;

// Sets only some of the fields and leaves the others at the defaults of the struct. The seed is
// text: 1700000000000 would not fit a 32-bit int.
BassGenerationFeedbackSnapshot ratedSnapshot()
{
    BassGenerationFeedbackSnapshot snapshot;
    snapshot.valid = true;
    snapshot.generationId = "20240305-140709-learned-sub-bass-seed-1700000000000";
    snapshot.generatedAt = "2024-03-05T14:07:09.042Z";
    snapshot.seed = "1700000000000";
    snapshot.recipeId = "learned_sub_bass";
    snapshot.recipeDescription = "learned sub bass with a reinforced low fundamental";
    snapshot.appBank = "USER";
    snapshot.guardrailNotes.add ("audible pre-filter source repaired");
    return snapshot;
}

class GenerationFeedback : public ::testing::Test
{
protected:
    // The fixture's own file goes in, so the path chosen by one rating is there for the next one
    // and for the assertions. The last argument stands for something else running, which refuses
    // the rating.
    FeedbackOutcome rate (const juce::String& rating, const juce::String& reason = {},
                          const juce::String& label = {}, bool blocked = false)
    {
        return saveBassGenerationFeedback (snapshot, file, folder, rating, reason, label, now, blocked);
    }

    // Reads whichever file the last rating chose and holds the saved JSON to a single line. A
    // missing file loads as empty text and parses to a void value, so the comparisons of the
    // caller fail instead of crashing.
    juce::var readDocument() const
    {
        const auto text = file.loadFileAsString();
        EXPECT_FALSE (text.containsChar ('\n'));
        return juce::JSON::parse (text);
    }

    // Below a folder of the test's own, and not made up front: a refused
    // rating must leave it missing.
    TemporaryFolder scratch { "orvane-feedback-test" };
    juce::File root { scratch.root.getChildFile ("tree") };
    // Two levels below a root that does not exist yet, so a first successful save has to create
    // the whole chain.
    juce::File folder { root.getChildFile ("Generator Intake").getChildFile ("BassFeedback") };
    BassGenerationFeedbackSnapshot snapshot { ratedSnapshot() };
    juce::File file;
    // juce::Time counts months from 0, so the 2 means March: 5 March 2024, 14:08. The closing
    // false selects UTC, which keeps the time the same in every time zone.
    juce::Time now { 2024, 2, 5, 14, 8, 0, 0, false };
};

TEST_F (GenerationFeedback, TheDocumentHasItsKeysInOrderAndTheReasonKeysOnlyWithAReason)
{
    // The position in this list is part of the check, since the properties of a juce object keep
    // the order in which they were added.
    const char* keys[] { "schema",
                         "feedbackSavedAt",
                         "category",
                         "categoryLabel",
                         "rating",
                         "badReason",
                         "badReasonLabel",
                         "generationId",
                         "generatedAt",
                         "seed",
                         "recipeId",
                         "recipeDescription",
                         "appProgramName",
                         "appBank",
                         "appBankNumber",
                         "appProgram",
                         "channel",
                         "unisonVoices",
                         "voiceModePreference",
                         "voiceModeUsed",
                         "experimentalAmount",
                         "experimentalEdgeAuditionMode",
                         "preFilterTotal",
                         "postFilterTotal",
                         "parameterEditCount",
                         "interfaceEditCount",
                         "sendableNrpnCount",
                         "skippedCount",
                         "analogDistortionAvailable",
                         "analogDistortionUsed",
                         "analogDistortionType",
                         "digitalEffectsAvailable",
                         "digitalEffectsUsed",
                         "digitalEffectName",
                         "guardrailNotes",
                         "generatedParameterEdits",
                         "generatedInterfaceEdits" };

    const auto withReason = makeBassGenerationFeedbackDocument (snapshot, "bad", "not-bass", "NOT BASS", now);
    const auto& properties = withReason.getDynamicObject()->getProperties();
    // Stops the test on a wrong count, because the loop below asks for names by index and must not
    // run past the end.
    ASSERT_EQ (properties.size(), 37);
    for (int i = 0; i < 37; ++i)
        EXPECT_EQ (properties.getName (i).toString(), keys[i]) << i;
    EXPECT_EQ (withReason["schema"].toString(), "a6.generator-feedback.v2");
    EXPECT_EQ (withReason["feedbackSavedAt"].toString(), A6DocumentTime::format (now));
    EXPECT_EQ (withReason["seed"].toString(), "1700000000000");

    // An empty reason leaves both reason keys out altogether rather than writing them empty: 37 -
    // 2 = 35.
    const auto plain = makeBassGenerationFeedbackDocument (snapshot, "safe", {}, {}, now);
    EXPECT_EQ (plain.getDynamicObject()->getProperties().size(), 35);
    EXPECT_FALSE (plain.hasProperty ("badReason"));
    EXPECT_FALSE (plain.hasProperty ("badReasonLabel"));
}

// One generation is rated safe, bad with a reason, experimental, then bad without a reason, all
// into the same file.
TEST_F (GenerationFeedback, RatingsOfOneGenerationRewriteOneFileNamedByItsId)
{
    const auto safe = rate ("safe");
    EXPECT_TRUE (safe.showStatus);
    EXPECT_TRUE (safe.saved);
    EXPECT_EQ (safe.statusText, "BASS feedback saved: SAFE.");
    EXPECT_EQ (file, folder.getChildFile (snapshot.generationId + ".json"));
    EXPECT_EQ (safe.logText, "BASS FEEDBACK: saved SAFE for learned_sub_bass seed=1700000000000\nBASS FEEDBACK: JSON "
                                 + file.getFullPathName() + "\n\n");
    EXPECT_EQ (readDocument()["rating"].toString(), "safe");

    const auto tooExperimental = rate ("bad", "too-experimental", "TOO EXPERIMENTAL");
    EXPECT_EQ (tooExperimental.statusText, "BASS feedback saved: BAD - TOO EXPERIMENTAL.");
    EXPECT_TRUE (tooExperimental.logText.startsWith (
        "BASS FEEDBACK: saved BAD / TOO EXPERIMENTAL for learned_sub_bass seed=1700000000000\n"));
    auto document = readDocument();
    EXPECT_EQ (document["rating"].toString(), "bad");
    EXPECT_EQ (document["badReason"].toString(), "too-experimental");
    EXPECT_EQ (document["badReasonLabel"].toString(), "TOO EXPERIMENTAL");

    // The rating before this one wrote the reason keys. They have to be gone now, which shows that
    // the document is replaced and not merged into the old one.
    EXPECT_EQ (rate ("experimental").statusText, "BASS feedback saved: EXPERIMENTAL.");
    document = readDocument();
    EXPECT_EQ (document["rating"].toString(), "experimental");
    EXPECT_FALSE (document.hasProperty ("badReason"));
    EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFiles), 1);

    // Without a label both separators drop out too: no dash in the status and no slash in the log.
    const auto bad = rate ("bad");
    EXPECT_EQ (bad.statusText, "BASS feedback saved: BAD.");
    EXPECT_FALSE (bad.logText.contains (" / "));

    // The next generation starts a file of its own; the first keeps its last rating.
    snapshot.generationId = "20240305-141000-learned-sub-bass-seed-1700000000001";
    // An empty File makes the save choose a path again, this time from the new id.
    file = juce::File();
    rate ("safe");
    EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFiles), 2);
    EXPECT_EQ (juce::JSON::parse (folder.getChildFile ("20240305-140709-learned-sub-bass-seed-1700000000000.json"))
                   ["rating"]
                       .toString(),
               "bad");
}

// Each obstacle is put in place, met by a rating and cleared again. The two checks that the root
// is missing have to come first, because the later steps create folders themselves.
TEST_F (GenerationFeedback, RefusalsAndFailuresSayWhyAndWriteNothing)
{
    // Something running: nothing at all, not even a status.
    const auto blocked = rate ("safe", {}, {}, true);
    EXPECT_FALSE (blocked.showStatus);
    EXPECT_FALSE (root.exists());

    snapshot.valid = false;
    const auto early = rate ("safe");
    EXPECT_TRUE (early.showStatus);
    EXPECT_FALSE (early.saved);
    EXPECT_EQ (early.statusText, "Generate a Program first, then rate it.");
    EXPECT_TRUE (early.logText.isEmpty());
    EXPECT_FALSE (root.exists());
    snapshot.valid = true;

    // A plain file where the folder belongs.
    folder.getParentDirectory().createDirectory();
    folder.replaceWithText ("not a folder");
    const auto noFolder = rate ("safe");
    EXPECT_EQ (noFolder.statusText, "Could not create the feedback folder.");
    EXPECT_EQ (noFolder.logText, "BASS FEEDBACK: could not create " + folder.getFullPathName() + "\n\n");
    // A failure at the folder comes before any path is chosen, so the file stays empty here,
    // unlike in the next step.
    EXPECT_EQ (file, juce::File());
    folder.deleteFile();

    // A folder where the file belongs: the chosen path is kept for the next try.
    folder.getChildFile (snapshot.generationId + ".json").createDirectory();
    // Creating the blocking folder also made its parent again, so this rating gets past the folder
    // step and fails only at the file.
    const auto noFile = rate ("safe");
    EXPECT_EQ (noFile.statusText, "Could not save feedback.");
    EXPECT_EQ (noFile.logText,
               "BASS FEEDBACK: could not save " + file.getFullPathName() + ": a folder of that name is in the way\n\n");
    EXPECT_EQ (file, folder.getChildFile (snapshot.generationId + ".json"));
    file.deleteRecursively();
    // The same fixture saves as soon as the way is clear; the failures before it leave nothing
    // behind that needs a reset.
    EXPECT_TRUE (rate ("safe").saved);
}
} // namespace GenerationFeedbackTestFile
